#pragma once

#include "importer/trackbuilder.h"
#include "importer/videoinformationfunction.h"
#include "model/reallifevideo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QUrl>

#include <array>
#include <optional>
#include <vector>

namespace velorin::importer {

// What a control file's body holds: the track points (times one second apart from the epoch,
// as the body carries no times) and the road-surface sections in the file's order.
struct ControlFileBody {
    track::TrackPoints trackPoints;
    std::vector<RoadSurfaceSection> surfaceSections;
};

// The geographic track of a web route with bearings, and its road surfaces: what a slim
// cached route lacks.
struct RehydratedTrack {
    std::vector<GeoPosition> positions;
    std::vector<RoadSurfaceSection> surfaceSections;
};

// Reads the service's control files (".vlrt"): a secret box (libsodium, XSalsa20-Poly1305)
// around a small little-endian body of track points and road-surface sections, and turns
// them into a route through the same build step as a GPX track. The catalogue also seals
// its cached search responses with encrypt() and opens them with decrypt().
//
// The key comes from the build settings and is never logged. A parser without a usable key
// or crypto library answers every call with an empty result. Every other failure gives an
// empty or invalid result and one warning in the importer's log. One parser object serves
// one thread at a time; separate parsers may run side by side.
class VlrtFileParser : public QObject {
    Q_OBJECT

public:
    static constexpr int keyLength = 32;
    static constexpr int nonceLength = 24;
    static constexpr int macLength = 16;
    static constexpr int minimumEnvelopeLength = nonceLength + macLength;

    static constexpr quint32 magic = 0x54524C56;   // "VLRT" read little-endian
    static constexpr int formatVersion = 1;
    static constexpr int headerLength = 20;
    static constexpr int recordLength = 12;

    // Uses the control-file key of this build.
    VlrtFileParser(std::vector<QUrl> videoFiles, VideoInformationFunction videoInformationReader,
                   QObject* parent = nullptr);
    // Uses the given key, which must be keyLength bytes; any other length leaves the parser
    // unusable.
    VlrtFileParser(QByteArrayView key, std::vector<QUrl> videoFiles, VideoInformationFunction videoInformationReader,
                   QObject* parent = nullptr);
    ~VlrtFileParser() override;

    // The crypto library is up and a key of the right length is in place.
    bool isReady() const { return m_sodiumReady && m_hasKey; }

    // A fresh envelope (random nonce, then the box) of the bytes; empty on failure.
    QByteArray encrypt(QByteArrayView plain) const;
    // The bytes sealed in an envelope; empty when it is too short, was sealed under another
    // key or was altered in any bit.
    QByteArray decrypt(QByteArrayView envelope) const;

    static bool isValidVlrtHeader(const char* data, qsizetype length);
    // The decoded body; nothing when its header or its length is wrong. Zero rolling
    // resistance and speed fields take the surface's defaults for the route's bike kind.
    static std::optional<ControlFileBody> parseBody(QByteArrayView body, const RideInformation& information);

    // The route of a web route's control file, or the invalid route on any failure.
    RealLifeVideo parseControlFile(const RideInformation& information, QByteArrayView envelope,
                                   const std::vector<VideoInformation>& videoInformations) const;
    // The positions (with cumulative distance and bearings) and sections of a control file.
    std::optional<RehydratedTrack> rehydrate(QByteArrayView envelope, const RideInformation& information) const;
    // The route of a control file lying on disk beside its video, or the invalid route.
    RealLifeVideo parseLocalVlrtFile(const QUrl& controlFile) const;

private:
    // The first candidate video whose name before its first dot equals the control file's.
    QUrl findVideoUrl(const QString& controlFileBaseName) const;
    void initialise(QByteArrayView key);

    std::vector<QUrl> m_videoFiles;
    VideoInformationFunction m_videoInformationReader;
    bool m_sodiumReady = false;
    bool m_hasKey = false;
    std::array<unsigned char, keyLength> m_key{};
};

// The 32 key bytes of a text of 64 hexadecimal digits (surrounding blanks allowed);
// nothing for any other text.
std::optional<QByteArray> controlFileKeyFromHex(QByteArrayView hex);

} // namespace velorin::importer
