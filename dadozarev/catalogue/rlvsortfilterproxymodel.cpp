#include "dadozarev/catalogue/rlvsortfilterproxymodel.h"

#include "dadozarev/catalogue/videolistmodel.h"
#include "importer/rideetaestimator.h"
#include "video/predownloadmanager.h"

#include <algorithm>
#include <limits>

namespace {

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
        pattern += QLatin1String("\\s?");
    }
    return pattern;
}

// Only ASCII letters, digits and blanks: such a pattern is the text itself, and a plain
// search finds what its regular expression would.
bool isPlainPattern(const QString& pattern)
{
    return std::all_of(pattern.begin(), pattern.end(), [](QChar c) {
        return isAsciiLetterOrDigit(c.unicode()) || isPatternWhitespace(c.unicode());
    });
}

// A character as a caseless match compares it. The few letters beyond ASCII whose case
// folds into it (the Kelvin sign, the long s) match as they do in the expression.
char16_t folded(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    return QChar::toCaseFolded(c);
}

// Whether the name holds the folded text anywhere.
bool containsFolded(const QString& name, const QString& foldedText)
{
    const qsizetype last = name.size() - foldedText.size();
    for (qsizetype start = 0; start <= last; ++start) {
        qsizetype i = 0;
        while (i < foldedText.size() && folded(name[start + i].unicode()) == foldedText[i].unicode())
            ++i;
        if (i == foldedText.size())
            return true;
    }
    return false;
}

qint64 releaseDay(const RealLifeVideo& route)
{
    const QDate date = route.releaseDate();
    return date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::min();
}

} // namespace

RlvSortFilterProxyModel::RlvSortFilterProxyModel(velorin::video::PreDownloadManager* preDownloadManager,
                                                 velorin::util::RideEtaEstimator* rideEtaEstimator, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_preDownloadManager(preDownloadManager)
    , m_rideEtaEstimator(rideEtaEstimator)
{
    // Held ride times follow the estimator's memo through its revision, which moves as soon
    // as the memo is emptied. Rows already in place are not compared again on their own, so
    // a list in ride-time order is sorted anew when the settings that make the times change.
    setSortField(ReleaseDate);
    if (m_rideEtaEstimator) {
        connect(m_rideEtaEstimator, &velorin::util::RideEtaEstimator::cleared, this, [this] {
            if (m_sortField == RideTime)
                invalidate();
        });
    }
    if (m_preDownloadManager) {
        // The list it carries is not needed: each row asks the manager itself.
        connect(m_preDownloadManager, &velorin::video::PreDownloadManager::preDownloadsChanged, this,
                [this] { invalidateRowsFilter(); });
    }
}

RlvSortFilterProxyModel::~RlvSortFilterProxyModel() = default;

void RlvSortFilterProxyModel::setSourceModel(QAbstractItemModel* sourceModel)
{
    if (QAbstractItemModel* previous = this->sourceModel())
        disconnect(previous, nullptr, this, nullptr);
    dropHeldRideTimes();
    m_videos = qobject_cast<VideoListModel*>(sourceModel);
    QSortFilterProxyModel::setSourceModel(sourceModel);
    if (!sourceModel)
        return;
    // Held ride times are by row: rows that move take them along no longer, and a changed
    // row may hold another route.
    const auto drop = [this] { dropHeldRideTimes(); };
    connect(sourceModel, &QAbstractItemModel::dataChanged, this, drop);
    connect(sourceModel, &QAbstractItemModel::rowsAboutToBeInserted, this, drop);
    connect(sourceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, drop);
    connect(sourceModel, &QAbstractItemModel::rowsAboutToBeMoved, this, drop);
    connect(sourceModel, &QAbstractItemModel::modelAboutToBeReset, this, drop);
    connect(sourceModel, &QAbstractItemModel::layoutAboutToBeChanged, this, drop);
}

void RlvSortFilterProxyModel::setSortField(int field)
{
    m_sortField = field;
    m_comparator = comparatorFor(field);
    invalidate();
    sort(0, Qt::AscendingOrder);
}

RlvSortFilterProxyModel::Comparator RlvSortFilterProxyModel::comparatorFor(int field)
{
    switch (field) {
    case ReleaseDate:
        return [](const SortRow& a, const SortRow& b) { return releaseDay(b.route) < releaseDay(a.route); };
    case Difficulty:
        return [](const SortRow& a, const SortRow& b) { return a.route.difficulty() < b.route.difficulty(); };
    case RideTime:
        return [this](const SortRow& a, const SortRow& b) {
            return rideTimeAt(a.sourceRow, a.route) < rideTimeAt(b.sourceRow, b.route);
        };
    case Elevation:
        return [](const SortRow& a, const SortRow& b) { return a.figures.elevationGain < b.figures.elevationGain; };
    case Distance:
        return [](const SortRow& a, const SortRow& b) { return a.figures.distance < b.figures.distance; };
    case Popularity:
        return [](const SortRow& a, const SortRow& b) { return b.route.popularity() < a.route.popularity(); };
    case Rating:
        return [](const SortRow& a, const SortRow& b) { return b.route.rating() < a.route.rating(); };
    default:
        return [](const SortRow& a, const SortRow& b) {
            return QString::compare(a.route.name(), b.route.name(), Qt::CaseSensitive) < 0;
        };
    }
}

void RlvSortFilterProxyModel::setTextFilter(const QString& text, bool wordStart)
{
    const QString pattern = searchPattern(text);
    m_textFilter = QRegularExpression(wordStart ? QLatin1String("\\b") + pattern : pattern,
                                      QRegularExpression::CaseInsensitiveOption);
    m_hasTextFilter = !m_textFilter.pattern().isEmpty();
    const QString lowered = pattern.toLower();
    m_plainText = !wordStart && isPlainPattern(pattern) ? lowered : QString();
    if (lowered.contains(QLatin1String("gravel")))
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

int RlvSortFilterProxyModel::rideTimeAt(int sourceRow, const RealLifeVideo& route) const
{
    if (!m_rideEtaEstimator)
        return 0;
    if (m_heldRevision != m_rideEtaEstimator->memoRevision())
        m_heldRideTimes.clear();
    if (m_heldRideTimes.empty() && sourceModel() && sourceModel()->rowCount() > 0) {
        m_heldRideTimes.assign(std::size_t(sourceModel()->rowCount()), -1);
        m_heldRevision = m_rideEtaEstimator->memoRevision();
    }
    if (sourceRow < 0 || std::size_t(sourceRow) >= m_heldRideTimes.size())
        return m_rideEtaEstimator->cachedEstimateSeconds(route);
    int& held = m_heldRideTimes[std::size_t(sourceRow)];
    if (held < 0)
        held = m_rideEtaEstimator->cachedEstimateSeconds(route);
    return held;
}

void RlvSortFilterProxyModel::dropHeldRideTimes() const
{
    m_heldRideTimes.clear();
}

bool RlvSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_videos && !sourceParent.isValid()) {
        return accepts(sourceRow, m_videos->videos()[std::size_t(sourceRow)], m_videos->normalizedNameAt(sourceRow),
                       m_videos->figuresAt(sourceRow), m_videos->nrOfLiveRidersAt(sourceRow));
    }
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const RealLifeVideo route = index.data(VideoListModel::RlvRole).value<RealLifeVideo>();
    return accepts(sourceRow, route, index.data(VideoListModel::NormalizedNameRole).toString(),
                   RouteFigures::of(route), index.data(VideoListModel::NrOfLiveRidersRole).toInt());
}

bool RlvSortFilterProxyModel::accepts(int sourceRow, const RealLifeVideo& route, const QString& normalizedName,
                                      const RouteFigures& figures, int liveRiders) const
{
    if (m_hasTextFilter
        && !(m_plainText.isEmpty() ? m_textFilter.match(normalizedName).hasMatch()
                                   : containsFolded(normalizedName, m_plainText))
        && !(m_bikeKindFilter && *m_bikeKindFilter == route.bikeKind()))
        return false;
    if (!m_countryFilter.isEmpty() && m_countryFilter != route.country())
        return false;
    if (route.difficulty() < m_difficultyLo || route.difficulty() > m_difficultyHi)
        return false;
    if (figures.roundedElevationGain < m_elevationGainLo || figures.roundedElevationGain > m_elevationGainHi)
        return false;
    const int rideTime = rideTimeAt(sourceRow, route);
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
    default:
        break;
    }
    if (m_onlyPreDownloaded && !(m_preDownloadManager && m_preDownloadManager->hasPreDownload(route)))
        return false;
    return !m_onlyWithOtherRiders || liveRiders > 0;
}

bool RlvSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Equal keys compare false both ways; the framework then keeps such routes in the order
    // of the source list.
    if (m_videos && !left.parent().isValid()) {
        const auto& videos = m_videos->videos();
        return m_comparator({videos[std::size_t(left.row())], m_videos->figuresAt(left.row()), left.row()},
                            {videos[std::size_t(right.row())], m_videos->figuresAt(right.row()), right.row()});
    }
    const RealLifeVideo a = left.data(VideoListModel::RlvRole).value<RealLifeVideo>();
    const RealLifeVideo b = right.data(VideoListModel::RlvRole).value<RealLifeVideo>();
    const RouteFigures figuresA = RouteFigures::of(a);
    const RouteFigures figuresB = RouteFigures::of(b);
    return m_comparator({a, figuresA, left.row()}, {b, figuresB, right.row()});
}

#include "moc_rlvsortfilterproxymodel.cpp"
