/*
 * Keeps one list of routes as rows for Qt views, in parallel vectors of routes, search names and
 * cached figures that share one row index and must stay equal in length. A load empties the list
 * and fills it again, announcing both steps as row changes. Live rider counts sit apart in a map
 * keyed by ride id, so they outlive a reload and may come in before their route does. Changes to a
 * single ride look up the first row with its id and announce that row alone.
 */
#include "dadozarev/catalogue/videolistmodel.h"

#include "core/logging.h"

#include <array>
#include <cmath>

namespace {

// What each of the replaced characters becomes. No replacement holds a replaced character,
// so one pass over the name gives what replacing class by class would.
struct Replacement {
    char16_t character;
    const char16_t* text;
};

// Each key must be below 256, because the table is written by key without a bounds check: U+0153
// (339) would land outside it. An empty text drops the character.
constexpr Replacement replacements[] = {
    {u':', u"-"},      {u'/', u"-"},      {u'$', u"s"},      {u'(', u""},       {u')', u""},
    {u'\u00C1', u"A"}, {u'\u00C0', u"A"}, {u'\u00C4', u"Ae"}, {u'\u00DC', u"U"}, {u'\u00DB', u"U"},
    {u'\u00D9', u"U"}, {u'\u00D6', u"Oe"}, {u'\u00E1', u"a"}, {u'\u00E0', u"a"}, {u'\u00E4', u"ae"},
    {u'\u00E7', u"c"}, {u'\u00EB', u"e"}, {u'\u00EA', u"e"}, {u'\u00E9', u"e"}, {u'\u00E8', u"e"},
    {u'\u00EF', u"i"}, {u'\u00F1', u"n"}, {u'\u00F3', u"o"}, {u'\u00F6', u"oe"}, {u'\u00FB', u"u"},
    {u'\u00F9', u"u"}, {u'\u00FC', u"ue"},
};

// Indexed by the Latin-1 code of a character; null for a character that stays.
const std::array<const char16_t*, 256>& replacementTable()
{
    // Built on the first call and kept. The braces start all 256 slots as null, so a character not
    // listed above stays as it is.
    static const std::array<const char16_t*, 256> table = [] {
        std::array<const char16_t*, 256> made{};
        for (const Replacement& replacement : replacements)
            made[replacement.character] = replacement.text;
        return made;
    }();
    return table;
}

const char16_t* replacementFor(QChar character)
{
    // Null means "keep the character", which is not the same as the empty text that '(' yields.
    // Codes from 256 up must not reach the table.
    return character.unicode() < 256 ? replacementTable()[character.unicode()] : nullptr;
}

} // namespace

RouteFigures RouteFigures::of(const RealLifeVideo& route)
{
    // The exact gain is kept beside the rounded one: 512.5 metres is held as 512.5 and 513.
    const double gain = route.profile().totalElevationGain();
    return {gain, std::round(gain), route.totalDistance()};
}

VideoListModel::VideoListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int VideoListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : int(m_videos.size());
}

QVariant VideoListModel::data(const QModelIndex& index, int role) const
{
    // The row accessors used below index their vectors unchecked, so a stale or foreign index has
    // to be turned away here.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= int(m_videos.size()))
        return {};
    const RealLifeVideo& route = m_videos[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return route.name();
    case RlvRole:
        return QVariant::fromValue(route);
    case NormalizedNameRole:
        return normalizedNameAt(index.row());
    case NrOfLiveRidersRole:
        return nrOfLiveRidersAt(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> VideoListModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {RlvRole, "rlv"},
            {NormalizedNameRole, "normalizedName"},
            {NrOfLiveRidersRole, "nrOfLiveRiders"}};
}

int VideoListModel::nrOfLiveRidersAt(int row) const
{
    // A ride without an entry has no riders. Using find instead of operator[] also keeps the
    // lookup from adding entries.
    const auto found = m_nrOfSessionsPerRide.find(m_videos[std::size_t(row)].id());
    return found == m_nrOfSessionsPerRide.end() ? 0 : found->second;
}

const RouteFigures& VideoListModel::figuresAt(int row) const
{
    // The cache is mutable, so this const accessor can fill it. The returned reference points into
    // it and must not be held across setVideos, clear or an onVideoChanged for this route.
    std::optional<RouteFigures>& figures = m_figures[std::size_t(row)];
    if (!figures)
        figures = RouteFigures::of(m_videos[std::size_t(row)]);
    return *figures;
}

QString VideoListModel::normalizedName(const QString& name)
{
    // Looks for the first character to replace, so that a plain name is returned without building
    // a new string. "Köln (A/B)" stops at index 1 and ends as "Koeln A-B".
    qsizetype first = 0;
    while (first < name.size() && !replacementFor(name[first]))
        ++first;
    if (first == name.size())
        return name;
    QString normalized = name.left(first);
    // The extra 8 leaves room for letters that grow to two, such as 'ä'. It only spares
    // reallocations; a name that grows further still fits.
    normalized.reserve(name.size() + 8);
    for (qsizetype i = first; i < name.size(); ++i) {
        if (const char16_t* replacement = replacementFor(name[i]))
            normalized += QStringView(replacement);
        else
            normalized += name[i];
    }
    return normalized;
}

void VideoListModel::setVideos(const RealLifeVideoList& rlvs)
{
    // The views must hear of every row they lose, also when a caller forgot to clear first.
    clear();
    // An empty list would give a last row of -1 below, which is no valid range to insert.
    if (rlvs.empty())
        return;
    // The last row is inclusive: three routes announce rows 0 to 2. The vectors must all be filled
    // before endInsertRows, since views and proxies may read the new rows as soon as it signals.
    beginInsertRows(QModelIndex(), 0, int(rlvs.size()) - 1);
    m_videos = rlvs;
    m_normalizedNames.reserve(rlvs.size());
    for (const RealLifeVideo& route : m_videos)
        m_normalizedNames.push_back(normalizedName(route.name()));
    m_figures.assign(m_videos.size(), std::nullopt);
    endInsertRows();
}

void VideoListModel::setNrOfSessionsPerRideMap(const std::unordered_map<int, int>& nrOfSessionsPerRide)
{
    // Takes the whole map, so a ride missing from the new one counts 0 from now on. No dataChanged
    // goes out from here.
    if (&nrOfSessionsPerRide != &m_nrOfSessionsPerRide)
        m_nrOfSessionsPerRide = nrOfSessionsPerRide;
}

void VideoListModel::updateNrOfSessionsPerRideMap(int rideId, int count)
{
    // Stored before the row is looked up, so a count for a ride that is not listed yet shows once
    // its route is loaded.
    m_nrOfSessionsPerRide[rideId] = count;
    const int row = firstRowOf(rideId);
    if (row < 0) {
        qCInfo(lcGui).noquote() << QStringLiteral("Live riders: ride %1 -> %2 (not in the loaded catalog)")
                                       .arg(rideId)
                                       .arg(count);
        return;
    }
    qCInfo(lcGui).noquote() << QStringLiteral("Live riders: \"%1\" (%2) -> %3")
                                   .arg(m_videos[std::size_t(row)].name())
                                   .arg(rideId)
                                   .arg(count);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {NrOfLiveRidersRole});
}

void VideoListModel::markRideCompleted(int rideId)
{
    const int row = firstRowOf(rideId);
    // A ride already marked sends no second signal.
    if (row < 0 || m_videos[std::size_t(row)].alreadyCompleted())
        return;
    m_videos[std::size_t(row)].setAlreadyCompleted(true);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {RlvRole, Qt::DisplayRole});
}

void VideoListModel::refreshRide(int rideId)
{
    const int row = firstRowOf(rideId);
    if (row < 0)
        return;
    // Nothing in the model changes here; the signal makes the views read the route again. The
    // cached search name and figures stay.
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {RlvRole, Qt::DisplayRole});
}

void VideoListModel::clear()
{
    // With no rows there is nothing to announce, and a last row of -1 would be an invalid range.
    if (m_videos.empty()) {
        m_normalizedNames.clear();
        m_figures.clear();
        return;
    }
    beginRemoveRows(QModelIndex(), 0, int(m_videos.size()) - 1);
    // The vectors are emptied together between the begin and end calls, so no view sees them at
    // different lengths. The live rider counts are kept.
    m_videos.clear();
    m_normalizedNames.clear();
    m_figures.clear();
    endRemoveRows();
}

void VideoListModel::onVideoChanged(const RealLifeVideo& rlv)
{
    // The route changed in place, for every holder of it. A row holding another copy of it
    // (the list was loaded again since) keeps the copy it holds: the older one must not come
    // back over it.
    for (std::size_t row = 0; row < m_videos.size(); ++row) {
        // The loop runs on after a match, as more than one row may share the route's data. The
        // figures are worked out again at the next figuresAt.
        if (m_videos[row].sharesDataWith(rlv))
            m_figures[row].reset();
    }
}

int VideoListModel::firstRowOf(int rideId) const
{
    // With duplicate ids the lowest row wins, so later copies get no signal.
    for (std::size_t row = 0; row < m_videos.size(); ++row) {
        if (m_videos[row].id() == rideId)
            return int(row);
    }
    return -1;
}

#include "moc_videolistmodel.cpp"
