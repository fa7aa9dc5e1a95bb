/*
 * Decides which outside links may open and runs the windows the main window may have left unset.
 * openOutsideLink passes an address to openBrowser only after isOpenableOutsideLink accepts it. A
 * missing course window or workout chooser gives the same empty result as a cancelled one, so
 * callers handle both alike.
 */
#include "dadozarev/common/backendservices.h"

#include "core/logging.h"
#include "dadozarev/common/linkopener.h"
#include "services/velorinapiclient.h"

namespace velorin::dadozarev {

const util::time::Clock& BackendServices::clockOrCurrent() const
{
    return clock ? *clock : util::time::currentClock();
}

bool isOpenableOutsideLink(const QUrl& address, LinkSite site)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    // "https://www.site@elsewhere/" shows the site's name and leads elsewhere.
    if (!address.userInfo().isEmpty())
        return false;
    if (site == LinkSite::AnyWebPage)
        return true;
    const QString websiteHost = QUrl(network::siteUrl(QString())).host().toLower();
    const QString host = address.host().toLower();
    return !websiteHost.isEmpty()
        && (host == websiteHost || host.endsWith(QLatin1Char('.') + websiteHost));
}

bool openOutsideLink(const BackendServices& services, const QUrl& address, LinkSite site)
{
    if (!isOpenableOutsideLink(address, site)) {
        // The address may have been refused for its user name or password, so these stay out of
        // the log. Unlike a link that failed to open, a refused one is not passed to
        // reportUnopened.
        qCWarning(lcGui).noquote() << "Outside link refused:" << address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        return false;
    }
    if (!services.openBrowser) {
        // The check has already turned away user info, so only the query is removed.
        qCWarning(lcGui).noquote() << "No browser to open" << address.toDisplayString(QUrl::RemoveQuery);
        LinkOpener::reportUnopened(address);
        return false;
    }
    if (!services.openBrowser(address)) {
        LinkOpener::reportUnopened(address);
        return false;
    }
    return true;
}

std::optional<NewCourse> runCourseWindow(const BackendServices& services, const RealLifeVideo& rlv)
{
    // Calling an empty std::function would throw, so each runner is tested first.
    if (!services.runCourseWindow) {
        qCInfo(lcGui) << "No course window in this program -- course creation cancelled";
        return std::nullopt;
    }
    return services.runCourseWindow(rlv, services.thumbnailer);
}

std::optional<model::Workout> runWorkoutChooser(const BackendServices& services, const WorkoutChoice& choice)
{
    if (!services.runWorkoutChooser) {
        qCInfo(lcGui) << "No workout chooser in this program -- workout choice cancelled";
        return std::nullopt;
    }
    return services.runWorkoutChooser(choice);
}

void runCompetitorFile(const BackendServices& services, const RealLifeVideo& rlv, const model::Course& course)
{
    if (!services.runCompetitorFile) {
        qCInfo(lcGui) << "No competitor file window in this program -- loading a competitor cancelled";
        return;
    }
    services.runCompetitorFile(rlv, course);
}

} // namespace velorin::dadozarev
