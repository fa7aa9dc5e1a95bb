#include "services/upload/oauthcallback.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

// The pages live in a static library, whose resource initialiser the linker would drop
// unless something refers to it; the macro has to be used outside any namespace.
static void registerUploadResources()
{
    Q_INIT_RESOURCE(upload);
}

namespace velorin::network::oauth {

CallbackRequest readCallbackRequest(QByteArrayView received)
{
    CallbackRequest request;
    const QByteArrayView bounded = received.first(std::min(received.size(), callbackRequestLimit));
    const qsizetype lineEnd = bounded.indexOf(QByteArrayView("\r\n"));
    if (lineEnd < 0) {
        request.kind = received.size() >= callbackRequestLimit ? CallbackRequest::Kind::NoRequestLine
                                                               : CallbackRequest::Kind::Incomplete;
        return request;
    }
    request.requestLine = QString::fromUtf8(bounded.first(lineEnd));
    if (request.requestLine.isEmpty()) {
        request.kind = CallbackRequest::Kind::NoRequestLine;
        return request;
    }
    // Split at every single white-space character, as the line is read by the client.
    const QStringList parts = request.requestLine.split(QRegularExpression(QStringLiteral("\\s")));
    if (parts.size() < 2) {
        request.kind = CallbackRequest::Kind::Malformed;
        return request;
    }
    request.kind = CallbackRequest::Kind::Target;
    request.query = QUrlQuery(QUrl(parts.at(1)));
    return request;
}

QString requestLineForLog(const QString& requestLine)
{
    const qsizetype query = requestLine.indexOf(QLatin1Char('?'));
    return query < 0 ? requestLine : requestLine.left(query);
}

QByteArray callbackAnswer(const QByteArray& pageResource)
{
    QByteArray answer = "HTTP/1.0 200 OK\r\nServer: Velo Rin Indoor Video Cycling\r\n";
    // The resource's lines end in CR LF: its separator line is a lone CR, which survives
    // the split and goes out as the empty line between the header and the HTML.
    const QStringList lines = QString::fromUtf8(pageResource).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        answer += line.simplified().toUtf8() + "\r\n";
    answer += "\r\n";
    return answer;
}

QByteArray readPageResource(const QString& path)
{
    registerUploadResources();
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly))
        qFatal("unable to read response data");
    return page.readAll();
}

QByteArray formBody(const QList<QPair<QString, QString>>& items)
{
    QByteArray body;
    for (const auto& [key, value] : items) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

} // namespace velorin::network::oauth
