#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrlQuery>

// The browser's visit to the loopback listener after an OAuth sign-in: reading its
// request line and writing the page it gets back.
namespace velorin::network::oauth {

// No more than this much of a request is ever read; a request line longer than that
// counts as missing.
inline constexpr qsizetype callbackRequestLimit = 8192;

struct CallbackRequest {
    enum class Kind {
        // The request line has not arrived in full yet.
        Incomplete,
        // Nothing before the first line end, or no line end within the limit.
        NoRequestLine,
        // A request line without a target.
        Malformed,
        // A request line with a target; query holds its query items.
        Target,
    };
    Kind kind = Kind::Incomplete;
    QString requestLine;
    QUrlQuery query;
};

// Reads what has arrived so far (at most callbackRequestLimit bytes of it are looked at).
CallbackRequest readCallbackRequest(QByteArrayView received);

// The request line as it may be logged: without the query of its target, which
// carries the code and the state.
QString requestLineForLog(const QString& requestLine);

// The whole answer: status line, server line, then the page resource's lines (a header
// block, an empty line and the HTML) each trimmed, with inner white space runs reduced
// to one blank, and ended with CR LF; then a final CR LF.
QByteArray callbackAnswer(const QByteArray& pageResource);

// The pages, as resources of the program; an unreadable page is a broken build.
QByteArray readPageResource(const QString& path);
inline constexpr char failedPagePath[] = ":/network/oauth_auth_failed.html";

// x-www-form-urlencoded body: every value fully percent-encoded (UTF-8), items in order.
QByteArray formBody(const QList<QPair<QString, QString>>& items);

} // namespace velorin::network::oauth
