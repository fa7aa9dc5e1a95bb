// Stored search answers are read straight into the walk's form. What the reader takes must be
// JSON the library reads too, and read alike; anything else it must leave to the library.
#include "core/jsonwalk.h"
#include "core/jsonwalkform.h"
#include "tests/support/jsonwalktext.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QByteArray> form = velorin::util::jsonWalkFormOf(json);
    if (!form)
        return 0;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        std::abort();  // taken, though the library refuses it
    const std::optional<QByteArray> read = velorin::test::walkText(*form);
    if (!read || read != velorin::test::walkText(velorin::util::JsonWalk::cborOf(document)))
        std::abort();  // read otherwise than the library reads it
    return 0;
}
