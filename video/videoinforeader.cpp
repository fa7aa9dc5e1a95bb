#include "video/videoinforeader.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "video/unreadablevideolist.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
}

#include <memory>

namespace {

const QString unknownCodec = QStringLiteral("UNKNOWN_CODEC");

// The names earlier imports gave these codecs; they are kept in the route cache, so a
// route read again must not come back with another name for the same video.
QString codecName(AVCodecID codec)
{
    switch (codec) {
    case AV_CODEC_ID_MPEG1VIDEO: return QStringLiteral("MPEG1");
    case AV_CODEC_ID_MPEG2VIDEO: return QStringLiteral("MPEG2");
    case AV_CODEC_ID_MPEG4: return QStringLiteral("MPEG4");
    case AV_CODEC_ID_H264: return QStringLiteral("H264");
    case AV_CODEC_ID_HEVC: return QStringLiteral("H265");
    case AV_CODEC_ID_VP8: return QStringLiteral("VP8");
    case AV_CODEC_ID_VP9: return QStringLiteral("VP9");
    case AV_CODEC_ID_AV1: return QStringLiteral("AV1");
    case AV_CODEC_ID_THEORA: return QStringLiteral("Theora");
    case AV_CODEC_ID_WMV3: return QStringLiteral("WMV");
    case AV_CODEC_ID_MJPEG: return QStringLiteral("MotionJPEG");
    default: return QStringLiteral("Unspecified");
    }
}

// FFmpeg writes a line to stderr for every odd file it meets, warnings included; an import
// over a large folder would bury the program's own log. Errors stay visible, and a level a
// user set lower already is kept.
void keepLibraryLogToErrors()
{
    static const bool done = [] {
        if (av_log_get_level() > AV_LOG_ERROR)
            av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    Q_UNUSED(done);
}

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

bool isPositive(AVRational rate)
{
    return rate.num > 0 && rate.den > 0;
}

struct CloseFormatContext {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using FormatContext = std::unique_ptr<AVFormatContext, CloseFormatContext>;

// What the container says about its video, or why it could not be opened at all.
struct ContainerProbe {
    QString error;
    QString codec; // empty without a video stream
    double frameRate = 0.0;
    std::int64_t durationMs = 0;
    std::int64_t frameCount = -1;
};

// A cover picture stored beside an audio track is a video stream of one frame, not a video.
const AVStream* videoStreamOf(const AVFormatContext& context)
{
    for (unsigned int i = 0; i < context.nb_streams; ++i) {
        const AVStream* stream = context.streams[i];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            return stream;
    }
    return nullptr;
}

// MP4 and AVI headers state the rate, length and frame count; reading on into the packets
// and decoding the first frames is only needed where the header leaves one of them open.
bool headerTellsEnough(const AVFormatContext& context)
{
    if (context.ctx_flags & AVFMTCTX_NOHEADER)
        return false;
    const AVStream* stream = videoStreamOf(context);
    return stream && stream->codecpar->codec_id != AV_CODEC_ID_NONE && isPositive(stream->avg_frame_rate)
        && stream->duration != AV_NOPTS_VALUE && stream->duration > 0;
}

ContainerProbe probeContainer(const QString& path)
{
    keepLibraryLogToErrors();
    ContainerProbe probe;
    // An absolute path never reads as a protocol name, whatever colons the file name holds.
    const QByteArray fileName = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    AVFormatContext* opened = nullptr;
    if (const int result = avformat_open_input(&opened, fileName.constData(), nullptr, nullptr); result < 0) {
        probe.error = errorText(result);
        return probe;
    }
    const FormatContext context(opened);
    if (!headerTellsEnough(*context)) {
        if (const int result = avformat_find_stream_info(context.get(), nullptr); result < 0) {
            probe.error = errorText(result);
            return probe;
        }
    }
    if (context->nb_streams == 0) {
        probe.error = QStringLiteral("no streams in the file");
        return probe;
    }
    const AVStream* stream = videoStreamOf(*context);
    if (!stream)
        return probe;

    probe.codec = codecName(stream->codecpar->codec_id);
    const AVRational rate = isPositive(stream->avg_frame_rate) ? stream->avg_frame_rate : stream->r_frame_rate;
    if (!isPositive(rate))
        return probe;
    probe.frameRate = av_q2d(rate);

    // The video stream's own length where the container gives it: an audio track that runs
    // on after the picture adds no frames.
    std::int64_t length = 0;
    AVRational lengthUnit = AV_TIME_BASE_Q;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        length = stream->duration;
        lengthUnit = stream->time_base;
    } else if (context->duration != AV_NOPTS_VALUE && context->duration > 0) {
        length = context->duration;
    }

    // Length times rate, in whole rationals: 2.002 s at 30000/1001 frames per second is 60
    // frames, which a product in floating point can round down to 59. Where the container
    // also counts the frames, the smaller figure holds: an AVI cut short still claims every
    // frame in its header, and a container's length covers an audio track running longer.
    if (length > 0)
        probe.frameCount = av_rescale_q_rnd(length, lengthUnit, av_inv_q(rate), AV_ROUND_DOWN);
    if (stream->nb_frames > 0 && (probe.frameCount < 0 || stream->nb_frames < probe.frameCount))
        probe.frameCount = stream->nb_frames;
    if (length > 0)
        probe.durationMs = av_rescale_q(length, lengthUnit, AVRational{1, 1000});
    else if (probe.frameCount > 0)
        probe.durationMs = av_rescale_q(probe.frameCount, av_inv_q(rate), AVRational{1, 1000});
    return probe;
}

} // namespace

VideoInfoReader::VideoInfoReader(QObject* parent) : VideoInfoReader(UnreadableVideoList::instance(), parent)
{
}

VideoInfoReader::VideoInfoReader(UnreadableVideoList& unreadableVideos, QObject* parent)
    : QObject(parent), m_unreadableVideos(unreadableVideos)
{
}

VideoInformation VideoInfoReader::readVideoInformation(const QUrl& videoUrl)
{
    const VideoInformation bare = VideoInformation::fromUrl(videoUrl);
    // Opening a streamed video would download it: only local files are probed.
    if (!videoUrl.isLocalFile())
        return bare;

    const QString path = videoUrl.toLocalFile();
    const QFileInfo info(path);
    const std::int64_t size = info.size();
    const std::int64_t mtime = info.lastModified().toMSecsSinceEpoch();
    if (m_unreadableVideos.isKnownUnreadable(path, size, mtime)) {
        qCDebug(lcImporter) << "VideoInfoReader: skipping known-unreadable" << info.fileName();
        return VideoInformation::fromUrlAndDetails(videoUrl, 0.0, unknownCodec, -1, size);
    }

    const ContainerProbe probe = probeContainer(path);
    if (!probe.error.isEmpty()) {
        qCWarning(lcImporter) << "VideoInfoReader: could not read" << velorin::network::urlForLog(videoUrl) << "-"
                              << probe.error;
        m_unreadableVideos.addUnreadable(path, size, mtime);
        return bare;
    }

    if (probe.frameRate > 0.0 && probe.durationMs > 0) {
        m_unreadableVideos.clearUnreadable(path);
    } else {
        qCWarning(lcImporter).nospace() << "VideoInfoReader: no usable metadata for " << info.fileName()
                                        << " (fps=" << probe.frameRate << " durationMs=" << probe.durationMs
                                        << ") -- marking unreadable";
        m_unreadableVideos.addUnreadable(path, size, mtime);
    }
    qCInfo(lcImporter).nospace() << "VideoInfoReader: " << info.fileName() << " fps=" << probe.frameRate
                                 << " frames=" << probe.frameCount << " durationMs=" << probe.durationMs
                                 << " codec=" << probe.codec;

    return VideoInformation::fromUrlAndDetails(videoUrl, probe.frameRate,
                                               probe.codec.isEmpty() ? unknownCodec : probe.codec,
                                               probe.frameCount, size);
}

#include "moc_videoinforeader.cpp"
