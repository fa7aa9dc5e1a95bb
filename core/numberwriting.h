#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// Numbers written into documents built as bytes. The text is exactly what QString::number
// gives for the same arguments, so a document written this way equals, byte for byte, one
// written through the framework's strings, without a string allocated per number.
namespace velorin::util {

class NumberText {
public:
    // QString::number(value, format, precision) for format 'g' or 'f'. Halves round away
    // from zero as the framework rounds them ("122390.5" to six digits is "122391"); "-0"
    // is written "0"; "nan", "inf" and "-inf" as the framework writes them.
    NumberText(double value, char format, int precision);
    // QString::number(value).
    explicit NumberText(std::int64_t value);

    QByteArrayView view() const { return m_long.isNull() ? QByteArrayView(m_text, m_size) : QByteArrayView(m_long); }

private:
    void setSignificant(double value, int precision);
    bool setFixed(double value, int precision);
    void setThroughFramework(double value, char format, int precision);
    void put(char c) { m_text[m_size++] = c; }
    void put(const char* text, int size);

    // Room for every text but the framework's, which goes to m_long.
    char m_text[48];
    int m_size = 0;
    QByteArray m_long;
};

} // namespace velorin::util
