#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

class BuildVersion;

namespace velorin::util {

// A release version as an update feed writes it: one to four dot-separated numbers,
// the missing ones 0, compared number by number like the program's own version.
struct ReleaseVersion {
    std::array<int, 4> numbers{};

    static std::optional<ReleaseVersion> fromText(const QString& text);
    static ReleaseVersion of(const BuildVersion& version);
    QString toString() const;

    friend auto operator<=>(const ReleaseVersion&, const ReleaseVersion&) = default;
};

// What an update feed says: the newest release it offers, or why it could not be read.
struct AppcastReading {
    std::optional<ReleaseVersion> newest;
    QString error;   // empty when newest is set
};

// Reads a Sparkle appcast (RSS 2.0 with the Sparkle namespace): every item's release
// version, from its enclosure's version attribute or else the item's own version
// element. An item without either is a note, not a release. The feed comes from the
// network: a version that cannot be read, XML that is not well formed or a feed that
// offers no release at all is an error, never a guess.
AppcastReading readAppcast(const QByteArray& feed);

} // namespace velorin::util
