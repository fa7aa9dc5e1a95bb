#pragma once

#include "model/profile.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

class QXmlStreamReader;

// Steps shared by the two XML route readers, whose files differ in names but not in
// how a video is found or how altitudes become a slope profile.
namespace velorin::importer {

struct AltitudeSample {
    double distance = 0.0; // m
    double altitude = 0.0; // m
};

// The whole file as text: UTF-8 unless a UTF-16 or UTF-32 byte-order mark says
// otherwise; the encoding named in the XML declaration is not consulted.
QString readRouteXmlText(const QString& path, QString* errorText);

// The candidate whose file name equals name, ignoring case, nearest the route file when
// several do. The whole text is compared: a name with a folder or surrounding blanks finds
// nothing.
QUrl findVideoFileNamed(const std::vector<QUrl>& candidates, const QString& name, const QUrl& routeFile);

// One entry per sample carrying the slope up to the next sample, and one closing entry
// with the slope before it. Two samples at the same distance have no slope between
// them; such a pair adds no entry. A sample whose height lies out of all reason (beyond
// track::maximumAltitudeMetres) is left out, and so is every sample that keeps the others
// from running forwards: of the rest, the most whose distances never fall are kept (the
// earlier ones where two choices keep as many), so a single damaged distance is the one
// sample refused. One warning for all of them.
std::vector<ProfileEntry> profileEntriesFromAltitudes(const std::vector<AltitudeSample>& samples);

// A frame position truncated toward zero to a frame number; nothing when it is not a
// number or lies outside the frames a video can have.
std::optional<std::uint32_t> wholeFrameNumber(double frame);

// The attribute of that name, in any letter case, of the element the reader stands on,
// read as a number; a missing or unreadable one, "nan" and "inf" among them, reads as 0.
double numberAttribute(const QXmlStreamReader& reader, const QString& name);

// The text of the element the reader stands on; an element without text reads as a
// null text, as if it were absent.
QString readTextOrNull(QXmlStreamReader& reader);

} // namespace velorin::importer
