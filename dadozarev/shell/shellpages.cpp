/*
 * Helpers the shell's web pages share: when their data must be fetched again, how figures are
 * written in the rider's units and locale, and which links they may open. The figure functions
 * pass through localisedNumberText, which turns the printer's plain number text into the locale's
 * form. PageFreshness keeps its state between calls and takes the time from the clock it is given.
 */
#include "dadozarev/shell/shellpages.h"

#include "dadozarev/common/datetexts.h"
#include "model/quantityprinter.h"
#include "services/velorinaccounthandler.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

namespace velorin::dadozarev {

bool isSignedIn(const BackendServices& services)
{
    return services.accountHandler && services.accountHandler->userProfile().isLoggedIn();
}

bool PageFreshness::isDue(const util::time::Clock& clock) const
{
    if (!m_loaded || m_stale || !m_acceptedAt)
        return true;
    // Data exactly as old as the limit still counts as fresh: with a limit of 60000 ms, the page
    // is due from 60001 ms.
    return util::time::toMilliseconds(clock.steadyNow() - *m_acceptedAt) > m_maxAgeMs;
}

void PageFreshness::accepted(const util::time::Clock& clock)
{
    // The stale mark is left alone: a ride saved while the request was under way keeps the page
    // due, as this reply may not include it.
    m_loaded = true;
    m_failed = false;
    m_acceptedAt = clock.steadyNow();
}

void PageFreshness::forget()
{
    *this = PageFreshness(m_maxAgeMs);
}

QString joinedFacts(const QStringList& facts)
{
    return facts.join(QStringLiteral("  \u00b7  "));
}

QString localisedNumberText(const QString& text)
{
    static const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+(?:\\.([0-9]+))?$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = plainNumber.match(trimmed);
    bool ok = false;
    const double value = match.hasMatch() ? QLocale::c().toDouble(trimmed, &ok) : 0.0;
    if (!ok)
        return trimmed;
    return QLocale().toString(value, 'f', int(match.capturedLength(1)));
}

QString distanceText(double kilometres)
{
    const double metres = kilometres * 1000.0;
    return QStringLiteral("%1 %2").arg(
        localisedNumberText(QuantityPrinter::distanceValueString(metres, QuantityPrinter::LargeUnit, 5)),
        QuantityPrinter::distanceUnitString(QuantityPrinter::LargeUnit, metres));
}

QString elevationText(double metres)
{
    return QStringLiteral("%1 %2").arg(localisedNumberText(QuantityPrinter::altitudeValueString(metres)),
                                       QuantityPrinter::altitudeUnitString());
}

QString pageDateText(const QDate& date)
{
    return localDateText(date, DateForm::DayMonthYear);
}

void openMakerSitePage(const BackendServices& services, const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    // The shared check also lets plain http through; these pages open the secure site only.
    if (url.scheme() != QLatin1String("https") || !isOpenableOutsideLink(url, LinkSite::MakerWebsite))
        return;
    openOutsideLink(services, url, LinkSite::MakerWebsite);
}

} // namespace velorin::dadozarev
