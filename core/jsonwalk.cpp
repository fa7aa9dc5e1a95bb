#include "core/jsonwalk.h"

#include <QAbstractEventDispatcher>
#include <QCborArray>
#include <QCborMap>
#include <QCborStreamWriter>
#include <QCborValue>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace velorin::util {

namespace {

// Takes the writer's many small pieces into one buffer that doubles when it runs out: the
// library's own buffer device grew its array for every piece, which cost as much as the rest.
class GrowingSink : public QIODevice {
public:
    GrowingSink() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    QByteArray take()
    {
        m_bytes.truncate(m_size);
        return std::move(m_bytes);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_size + length > m_capacity) {
            m_bytes.resize(std::max(2 * m_capacity, m_size + length + 65536));
            m_capacity = m_bytes.size();
            m_data = m_bytes.data();
        }
        std::memcpy(m_data + m_size, data, size_t(length));
        m_size += length;
        return length;
    }

private:
    QByteArray m_bytes;
    char* m_data = nullptr;
    qsizetype m_capacity = 0;
    qsizetype m_size = 0;
};

QByteArray cborOfValue(const QCborValue& value)
{
    GrowingSink sink;
    QCborStreamWriter writer(&sink);
    value.toCbor(writer);
    return sink.take();
}

// The array converted last on this thread and its CBOR. The import stores a live answer and
// reads its records in the same turn of the event loop, in either order, and a large answer
// costs more to convert than to read: the second walk takes the first one's conversion. Both
// are dropped when the thread's event loop turns, so an answer is kept no longer than its turn.
struct LastConversion {
    QJsonArray array;
    QByteArray cbor;
    bool dropPosted = false;
};
thread_local LastConversion lastConversion;

// Whether two arrays are one storage, the one case the conversion is kept for (an answer
// stored and read in the same turn). An array is its storage's shared pointer alone, which Qt
// keeps so for all of Qt 6. Equality would walk every element of another array of the same
// size: for an equal one, such as the same cache file read twice, nearly as long as converting
// it again.
bool sharesStorage(const QJsonArray& a, const QJsonArray& b)
{
    static_assert(sizeof(QJsonArray) == sizeof(void*));
    return std::memcmp(&a, &b, sizeof(QJsonArray)) == 0;
}

} // namespace

QByteArray JsonWalk::cborOf(const QJsonArray& array)
{
    LastConversion& last = lastConversion;
    if (!last.cbor.isEmpty() && sharesStorage(last.array, array))
        return last.cbor;
    // The CBOR array shares the JSON array's storage: nothing is converted before the write.
    QByteArray cbor = cborOfValue(QCborArray::fromJsonArray(array));
    QAbstractEventDispatcher* const loop = QAbstractEventDispatcher::instance();
    if (!loop)
        return cbor;
    last.array = array;
    last.cbor = cbor;
    if (!last.dropPosted) {
        last.dropPosted = true;
        QMetaObject::invokeMethod(
            loop, [] { lastConversion = {}; }, Qt::QueuedConnection);
    }
    return cbor;
}

QByteArray JsonWalk::cborOf(const QJsonObject& object)
{
    return cborOfValue(QCborMap::fromJsonObject(object));
}

QByteArray JsonWalk::cborOf(const QJsonDocument& document)
{
    if (document.isArray())
        return cborOf(document.array());
    return document.isObject() ? cborOf(document.object()) : QByteArray();
}

bool JsonWalk::read(int length, quint64& value)
{
    if (m_end - m_at < length)
        return false;
    value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | quint8(m_at[i]);
    m_at += length;
    return true;
}

JsonWalk::Item JsonWalk::broken()
{
    m_at = m_end;
    return {};
}

JsonWalk::Item JsonWalk::nextInFull()
{
    if (m_at == m_end)
        return broken();
    const quint8 initial = quint8(*m_at++);
    const int major = initial >> 5;
    const int info = initial & 0x1f;
    if (major == 7) {
        Item item;
        quint64 bits = 0;
        switch (info) {
        case 20:
        case 21:
        case 22:
        case 23: {
            static constexpr Kind simple[] = {Kind::False, Kind::True, Kind::Null, Kind::Undefined};
            item.kind = simple[info - 20];
            return item;
        }
        case 25:
            if (!read(2, bits))
                return broken();
            {
                const int exponent = int(bits >> 10) & 0x1f;
                const int mantissa = int(bits) & 0x3ff;
                item.real = exponent == 0 ? std::ldexp(mantissa, -24)
                    : exponent == 31
                    ? (mantissa ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity())
                    : std::ldexp(mantissa + 1024, exponent - 25);
                if (bits & 0x8000)
                    item.real = -item.real;
            }
            break;
        case 26: {
            if (!read(4, bits))
                return broken();
            float single;
            const quint32 word = quint32(bits);
            std::memcpy(&single, &word, sizeof single);
            item.real = double(single);
            break;
        }
        case 27:
            if (!read(8, bits))
                return broken();
            std::memcpy(&item.real, &bits, sizeof item.real);
            break;
        default:
            return broken();
        }
        item.kind = Kind::Double;
        return item;
    }
    quint64 argument = quint64(info);
    if (info >= 24) {
        if (info > 27 || !read(1 << (info - 24), argument))
            return broken();
    }
    Item item;
    switch (major) {
    case 0:
    case 1:
        if (argument > quint64(std::numeric_limits<qint64>::max()))
            return broken();
        item.kind = Kind::Integer;
        item.integer = major == 0 ? qint64(argument) : -1 - qint64(argument);
        return item;
    case 3:
        if (argument > quint64(m_end - m_at))
            return broken();
        item.kind = Kind::Text;
        item.text = QByteArrayView(m_at, qsizetype(argument));
        m_at += argument;
        return item;
    case 4:
    case 5:
        // Every element takes a byte at least: a longer count cannot be true.
        if (argument > quint64(m_end - m_at))
            return broken();
        item.kind = major == 4 ? Kind::Array : Kind::Object;
        item.count = qsizetype(argument);
        return item;
    default:
        // Byte strings, tags and the library's other forms hold no JSON value.
        return broken();
    }
}

bool JsonWalk::skipContents(const Item& container)
{
    const qsizetype values = container.kind == Kind::Object ? 2 * container.count
        : container.kind == Kind::Array                     ? container.count
                                                            : 0;
    for (qsizetype i = 0; i < values; ++i) {
        if (!skip())
            return false;
    }
    return true;
}

bool JsonWalk::skip()
{
    const Item item = next();
    return item.kind != Kind::Broken && skipContents(item);
}

bool JsonWalk::exactText(QByteArrayView utf8)
{
    const char* at = utf8.data();
    const char* const end = at + utf8.size();
    if (std::memchr(at, '?', size_t(end - at)))
        return false;
    // U+FFFD, which the library may also write for a unit it cannot encode.
    while ((at = static_cast<const char*>(std::memchr(at, '\xef', size_t(end - at))))) {
        if (end - at >= 3 && at[1] == '\xbf' && at[2] == '\xbd')
            return false;
        ++at;
    }
    return true;
}

QJsonValue JsonWalk::scalar(const Item& item)
{
    switch (item.kind) {
    case Kind::Integer:
        return QJsonValue(item.integer);
    case Kind::Double:
        return QJsonValue(item.real);
    case Kind::False:
        return QJsonValue(false);
    case Kind::True:
        return QJsonValue(true);
    case Kind::Null:
        return QJsonValue(QJsonValue::Null);
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

} // namespace velorin::util
