#pragma once

#include "core/clock.h"
#include "dadozarev/common/backendservices.h"
#include "services/userprofile.h"
#include "services/velorinapiclient.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the shell's web pages (home, challenges) do alike: their requests to the service,
// figures in the rider's unit system and the default locale, dates, facts joined in one line,
// and the one kind of link those pages open.
namespace velorin::dadozarev {

inline constexpr int pageRequestTimeoutMs = 10000;

// A GET of the path through the web-API client, its reply of the given kind a child of the
// owner (so that it goes with the owner, unheard). The reply is handed to ended once, with the
// owner as context: when it finished, or abandoned when its transfer went away first.
template <typename Reply>
Reply* sendPageRequest(network::VelorinApiClient& api, const QString& path, QObject* owner,
                       std::function<void(Reply* reply, bool abandoned)> ended)
{
    auto* reply = new Reply(api.get(api.createRequest(path), pageRequestTimeoutMs));
    reply->setParent(owner);
    QObject::connect(reply, &network::NetworkReply::finished, owner, [reply, ended] { ended(reply, false); });
    QObject::connect(reply, &network::NetworkReply::abandoned, owner, [reply, ended] { ended(reply, true); });
    return reply;
}

// How fresh a page's data from the service is. The page asks again only when nothing was
// accepted, a saved ride made the data stale, or it is older than the page's limit; a failure
// is shown only while nothing was accepted, so a failed reload keeps the old data on screen.
class PageFreshness {
public:
    explicit PageFreshness(int maxAgeMs) : m_maxAgeMs(maxAgeMs) { }

    bool loaded() const { return m_loaded; }
    bool failedWithNothingShown() const { return m_failed && !m_loaded; }
    bool isDue(const util::time::Clock& clock) const;

    void markStale() { m_stale = true; }
    // The request for it goes out now.
    void clearStale() { m_stale = false; }
    void accepted(const util::time::Clock& clock);
    void markFailed() { m_failed = true; }
    // Nothing accepted yet, as at the start; for a change of rider.
    void forget();

private:
    int m_maxAgeMs;
    bool m_loaded = false;
    bool m_failed = false;
    bool m_stale = false;
    // Steady time of the last accepted data.
    std::optional<util::time::DurationType> m_acceptedAt;
};

// Whether the pages' account handler holds a signed-in rider.
bool isSignedIn(const BackendServices& services);

// The rider whose data a page holds: the account id of a signed-in profile, else 0.
inline int signedInRiderId(const services::FullUserProfile& profile)
{
    return profile.isLoggedIn() ? profile.userId() : 0;
}

// Facts inside one text are joined with two blanks, a middle dot and two blanks.
QString joinedFacts(const QStringList& facts);

// A number text of the C form ("1234.50", "-3") written again in the default locale, with its
// digit grouping, decimal separator and as many decimals as the text had; any other text is
// only trimmed.
QString localisedNumberText(const QString& text);

// "1,234.50 km" or "767.10 mi": a distance given in kilometres, in the rider's large unit with
// two decimals.
QString distanceText(double kilometres);
// "850 m" or "2,789 ft": an elevation given in metres, whole, in the rider's display unit.
QString elevationText(double metres);

// "3 Mar 2026" in the default locale ("3. März 2026" in German); empty for an invalid date.
QString pageDateText(const QDate& date);

// Opens the text as a page of the maker's web site when it is an https link to the site's
// host or one of its sub-domains (hosts matched as openOutsideLink matches them); any other
// text is ignored without a word, and then nothing opens.
void openMakerSitePage(const BackendServices& services, const QString& text);

} // namespace velorin::dadozarev
