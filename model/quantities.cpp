/*
 * Looks up difficulty names and colours in one table by level, and writes a Range to a debug
 * stream.
 */
#include "model/quantities.h"

#include <QDebug>

#include <array>

namespace {

struct DifficultyTexts {
    const char* name;
    const char* color;
};

// The order must follow the levels of difficultyLevelForScore: a score of 800 gives level 2, so
// Hard.
constexpr std::array<DifficultyTexts, 5> difficultyTexts{{
    {"Easy", "#2fb344"},
    {"Moderate", "#f6ad00"},
    {"Hard", "#f76707"},
    {"Very Hard", "#e63f3f"},
    {"Extreme", "#7c3aed"},
}};

QString difficultyText(int level, const char* DifficultyTexts::*member)
{
    // Tested before the cast, which would turn -1 into a huge index.
    if (level < 0 || level >= int(difficultyTexts.size()))
        return {};
    return QString::fromLatin1(difficultyTexts[std::size_t(level)].*member);
}

} // namespace

QString difficultyName(int level)
{
    return difficultyText(level, &DifficultyTexts::name);
}

QString difficultyColor(int level)
{
    return difficultyText(level, &DifficultyTexts::color);
}

QDebug operator<<(QDebug debug, const Range& range)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << '[' << range.minimum() << ", " << range.maximum() << ')';
    return debug;
}

#include "moc_quantities.cpp"
