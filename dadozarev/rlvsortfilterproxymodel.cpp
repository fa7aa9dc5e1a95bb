/*
 * Filters and sorts the route list for display. Each filter setter stores its criterion and has
 * the rows tested again, while setSortField swaps the comparison function and sorts anew. Both the
 * row test and the comparison have two ways to their data: directly from a VideoListModel when
 * that is the source, or through model roles and freshly computed figures for another source.
 * Either way they end in the same accepts or comparator call, so the rules exist once. Ride times
 * come from the estimator's cache and download states from the pre-download manager, and both of
 * these may be null.
 */
#include "dadozarev/rlvsortfilterproxymodel.h"

#include "dadozarev/videolistmodel.h"
#include "importer/rideetaestimator.h"
#include "video/predownloadmanager.h"

#include <limits>

namespace {

// Compared with a route's bikeKind() in accepts, when the search text contains "gravel".
constexpr int gravelBikeKind = 2;

bool isPatternWhitespace(char16_t c)
{
    // What \s matches in a pattern without Unicode properties.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isAsciiLetterOrDigit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Every character but ASCII letters, digits and white space becomes an optional blank, so
// the result is always a valid pattern and typed accents or punctuation never need to match.
QString searchPattern(const QString& text)
{
    // Compatibility decomposition splits an accented letter into its base letter and a combining
    // mark, so "Èze" becomes E, mark, z, e and ends as the pattern "E\s?ze".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString pattern;
    pattern.reserve(decomposed.size() * 2);
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const char16_t c = decomposed[i].unicode();
        if (isAsciiLetterOrDigit(c) || isPatternWhitespace(c)) {
            pattern += QChar(c);
            continue;
        }
        // A character beyond the first plane is one character to the pattern, not two.
        if (QChar::isHighSurrogate(c) && i + 1 < decomposed.size() && decomposed[i + 1].isLowSurrogate())
            ++i;
        // The blank is optional, so "Col-Nord" gives "Col\s?Nord", which finds both "Col Nord" and
        // "ColNord".
        pattern += QLatin1String("\\s?");
    }
    return pattern;
}

qint64 releaseDay(const RealLifeVideo& route)
{
    const QDate date = route.releaseDate();
    // A route without a valid date gets the smallest possible day, which puts it behind all dated
    // routes when the newest come first.
    return date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::min();
}

} // namespace

RlvSortFilterProxyModel::RlvSortFilterProxyModel(velorin::video::PreDownloadManager* preDownloadManager,
                                                 velorin::util::RideEtaEstimator* rideEtaEstimator, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_preDownloadManager(preDownloadManager)
    , m_rideEtaEstimator(rideEtaEstimator)
{
    // Gives m_comparator a value before a source model can arrive, because lessThan calls it
    // without checking.
    setSortField(ReleaseDate);
    if (m_preDownloadManager) {
        // The list it carries is not needed: each row asks the manager itself.
        connect(m_preDownloadManager, &velorin::video::PreDownloadManager::preDownloadsChanged, this,
                [this] { invalidateRowsFilter(); });
    }
}

RlvSortFilterProxyModel::~RlvSortFilterProxyModel() = default;

void RlvSortFilterProxyModel::setSourceModel(QAbstractItemModel* sourceModel)
{
    // Set before the base class takes the model, so rows tested from then on use the matching
    // path. The cast gives null for another kind of model, and the role-based path then applies.
    m_videos = qobject_cast<VideoListModel*>(sourceModel);
    QSortFilterProxyModel::setSourceModel(sourceModel);
}

void RlvSortFilterProxyModel::setSortField(int field)
{
    m_comparator = comparatorFor(field);
    // The sort call below returns early when column and order are unchanged, so this is what makes
    // a new comparator take effect. The sort call matters the first time, as a proxy starts out
    // unsorted.
    invalidate();
    sort(0, Qt::AscendingOrder);
}

// The proxy sorts in ascending order throughout, so fields that show the largest value first swap
// their operands: with ratings 5 and 3, b.rating() < a.rating() puts the 5 first. Each function
// must stay a strict "less than", false for equal keys.
RlvSortFilterProxyModel::Comparator RlvSortFilterProxyModel::comparatorFor(int field)
{
    switch (field) {
    case ReleaseDate:
        return [](const RealLifeVideo& a, const RouteFigures&, const RealLifeVideo& b, const RouteFigures&) {
            return releaseDay(b) < releaseDay(a);
        };
    case Difficulty:
        return [](const RealLifeVideo& a, const RouteFigures&, const RealLifeVideo& b, const RouteFigures&) {
            return a.difficulty() < b.difficulty();
        };
    case RideTime:
        // Reads the estimator's cache during the sort. Without an estimator both times are 0, so
        // the routes count as equal.
        return [this](const RealLifeVideo& a, const RouteFigures&, const RealLifeVideo& b, const RouteFigures&) {
            return rideTimeOf(a) < rideTimeOf(b);
        };
    case Elevation:
        return [](const RealLifeVideo&, const RouteFigures& a, const RealLifeVideo&, const RouteFigures& b) {
            return a.elevationGain < b.elevationGain;
        };
    case Distance:
        return [](const RealLifeVideo&, const RouteFigures& a, const RealLifeVideo&, const RouteFigures& b) {
            return a.distance < b.distance;
        };
    case Popularity:
        return [](const RealLifeVideo& a, const RouteFigures&, const RealLifeVideo& b, const RouteFigures&) {
            return b.popularity() < a.popularity();
        };
    case Rating:
        return [](const RealLifeVideo& a, const RouteFigures&, const RealLifeVideo& b, const RouteFigures&) {
            return b.rating() < a.rating();
        };
    default:
        // Any unlisted field value sorts by name. The comparison is by character code, so "Z"
        // comes before "a".
        return [](const RealLifeVideo& a, const RouteFigures&, const RealLifeVideo& b, const RouteFigures&) {
            return QString::compare(a.name(), b.name(), Qt::CaseSensitive) < 0;
        };
    }
}

void RlvSortFilterProxyModel::setTextFilter(const QString& text, bool wordStart)
{
    const QString pattern = searchPattern(text);
    // The pattern holds no alternation, so the word boundary in front applies to the whole search
    // text: "alp" then finds "Alp Road" but not "Scalp Road".
    m_textFilter = QRegularExpression(wordStart ? QLatin1String("\\b") + pattern : pattern,
                                      QRegularExpression::CaseInsensitiveOption);
    // Searching for "gravel" also admits routes of that bike kind whose names lack the word;
    // accepts treats the two as alternatives. Any other text clears the kind again.
    if (pattern.toLower().contains(QLatin1String("gravel")))
        m_bikeKindFilter = gravelBikeKind;
    else
        m_bikeKindFilter.reset();
    invalidateRowsFilter();
}

void RlvSortFilterProxyModel::setCountryFilter(const QString& country)
{
    m_countryFilter = country;
    invalidateRowsFilter();
}

void RlvSortFilterProxyModel::setDifficultyRange(int lo, int hi)
{
    m_difficultyLo = lo;
    m_difficultyHi = hi;
    invalidateRowsFilter();
}

void RlvSortFilterProxyModel::setElevationGainRange(double lo, double hi)
{
    m_elevationGainLo = lo;
    m_elevationGainHi = hi;
    invalidateRowsFilter();
}

void RlvSortFilterProxyModel::setRideTimeRange(int lo, int hi)
{
    m_rideTimeLo = lo;
    m_rideTimeHi = hi;
    invalidateRowsFilter();
}

void RlvSortFilterProxyModel::setCompletedOption(int option)
{
    m_completedOption = option;
    invalidateRowsFilter();
}

void RlvSortFilterProxyModel::setOnlyPreDownloaded(bool on)
{
    m_onlyPreDownloaded = on;
    invalidateRowsFilter();
}

void RlvSortFilterProxyModel::setOnlyWithOtherRiders(bool on)
{
    m_onlyWithOtherRiders = on;
    invalidateRowsFilter();
}

int RlvSortFilterProxyModel::rideTimeOf(const RealLifeVideo& route) const
{
    // Used by both the range filter and the sort, so they agree on a route's time. With no
    // estimator it is 0, which passes only a range that includes 0.
    return m_rideEtaEstimator ? m_rideEtaEstimator->cachedEstimateSeconds(route) : 0;
}

bool RlvSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_videos && !sourceParent.isValid()) {
        // Top-level source rows index the video list directly, which avoids wrapping and copying a
        // route through QVariant for each test.
        return accepts(m_videos->videos()[std::size_t(sourceRow)], m_videos->normalizedNameAt(sourceRow),
                       m_videos->figuresAt(sourceRow), m_videos->nrOfLiveRidersAt(sourceRow));
    }
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const RealLifeVideo route = index.data(VideoListModel::RlvRole).value<RealLifeVideo>();
    return accepts(route, index.data(VideoListModel::NormalizedNameRole).toString(), RouteFigures::of(route),
                   index.data(VideoListModel::NrOfLiveRidersRole).toInt());
}

bool RlvSortFilterProxyModel::accepts(const RealLifeVideo& route, const QString& normalizedName,
                                      const RouteFigures& figures, int liveRiders) const
{
    // An empty pattern skips the text test. Otherwise a route needs a matching name or, if a bike
    // kind is set, that kind.
    if (!m_textFilter.pattern().isEmpty() && !m_textFilter.match(normalizedName).hasMatch()
        && !(m_bikeKindFilter && *m_bikeKindFilter == route.bikeKind()))
        return false;
    if (!m_countryFilter.isEmpty() && m_countryFilter != route.country())
        return false;
    // Both ends of this and the following ranges are inclusive: with a range of 2 to 4,
    // difficulties 2 and 4 stay in the list.
    if (route.difficulty() < m_difficultyLo || route.difficulty() > m_difficultyHi)
        return false;
    // The range is tested on the rounded gain, whereas sorting by elevation uses the unrounded
    // one.
    if (figures.roundedElevationGain < m_elevationGainLo || figures.roundedElevationGain > m_elevationGainHi)
        return false;
    const int rideTime = rideTimeOf(route);
    if (rideTime < m_rideTimeLo || rideTime > m_rideTimeHi)
        return false;
    switch (m_completedOption) {
    case NotCompleted:
        if (route.alreadyCompleted())
            return false;
        break;
    case Completed:
        if (!route.alreadyCompleted())
            return false;
        break;
    case Favorites:
        if (!route.isFavorite())
            return false;
        break;
    case Scheduled:
        if (!route.scheduled())
            return false;
        break;
    // Any other option value leaves completion, favourites and schedule out of the decision.
    default:
        break;
    }
    // With this filter on and no manager present, no route passes.
    if (m_onlyPreDownloaded && !(m_preDownloadManager && m_preDownloadManager->hasPreDownload(route)))
        return false;
    return !m_onlyWithOtherRiders || liveRiders > 0;
}

bool RlvSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Equal keys compare false both ways; the framework then keeps such routes in the order
    // of the source list.
    if (m_videos && !left.parent().isValid()) {
        // The indexes passed in belong to the source model, so their rows can be used on the video
        // list without mapping.
        const auto& videos = m_videos->videos();
        return m_comparator(videos[std::size_t(left.row())], m_videos->figuresAt(left.row()),
                            videos[std::size_t(right.row())], m_videos->figuresAt(right.row()));
    }
    const RealLifeVideo a = left.data(VideoListModel::RlvRole).value<RealLifeVideo>();
    const RealLifeVideo b = right.data(VideoListModel::RlvRole).value<RealLifeVideo>();
    return m_comparator(a, RouteFigures::of(a), b, RouteFigures::of(b));
}

#include "moc_rlvsortfilterproxymodel.cpp"
