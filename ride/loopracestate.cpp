/*
 * Holds the race state of a lap race, where distances of arriving positions start again at 0 on
 * each lap. A drop in distance is taken as crossing the line: the crossing is interpolated into
 * the history and its index noted, and the rider's own fastest lap is copied out as the history of
 * a pacer. Recorded competitors and the pacer run on clocks of their own; localTimeOf converts
 * race time to those clocks, and positionOf, passageAtDistance and fillPositionsAt convert back.
 * The ranker gets its positions and passages through callbacks and holds its own set of
 * competitors, which has to match the keys of m_data.
 */
#include "ride/loopracestate.h"

#include "core/logging.h"
#include "core/timeformat.h"
#include "model/fuzzycompare.h"

#include <cmath>
#include <limits>

namespace velorin::ride {

using model::CompetitorRacePosition;
using model::RacePosition;
using model::RacePositions;
using util::time::DurationType;
using util::time::TimestampType;

// The ranker's initialiser reads m_lapLength, which therefore has to be declared before it. Its
// callbacks capture this, so the object must stay where it was built.
LoopRaceState::LoopRaceState(const RealLifeVideo& route, const Competitor& fastestLapPacer)
    : m_route(route), m_lapLength(route.totalDistance()), m_fastestLapPacer(fastestLapPacer),
      m_ranker(
          m_lapLength, [this](const Competitor& c, TimestampType t) { return positionOf(c, t); },
          [this](const CompetitorRacePosition& ref, double x, TimestampType t) { return passageAtDistance(ref, x, t); })
{
}

LoopRaceState::~LoopRaceState() = default;

void LoopRaceState::setStartTime(TimestampType startTime)
{
    AbstractRaceState::setStartTime(startTime);
    // The rider's first lap is timed from the race start until a crossing moves this on.
    m_riderLapStart = startTime;
}

void LoopRaceState::addRacePosition(const Competitor& competitor, const RacePosition& position)
{
    auto held = m_data.find(competitor);
    if (held == m_data.end()) {
        // The ranker ranks only competitors it was told of, so a new one is registered together
        // with its first position.
        m_ranker.addCompetitor(competitor);
    } else if (competitor.isCoach() && held->first.power() != competitor.power()) {
        // m_data[competitor] would find the entry but keep the key with the old power.
        replaceCompetitor(held->first, competitor);
    }

    LoopCompetitorData& data = m_data[competitor];
    RacePositions& positions = data.positions;
    const std::size_t n = positions.size();
    if (n == 0) {
        positions.push_back(position);
        return;
    }
    if (n == 1) {
        // With a single position there is nothing to interpolate a crossing from; only the
        // lap start is noted.
        if (positions.back().distance() > position.distance()) {
            // Index 1 is the slot the position takes in the push_back below.
            data.lapStartIndexes.push_back(1);
            // The rider set off just short of the line: the lap starts here, untimed.
            if (competitor.isSelf())
                m_riderLapStart = position.timestamp();
        }
        positions.push_back(position);
        return;
    }

    // Any drop in distance counts as a crossing, so positions fed in must not fall back for
    // another reason. completeLap appends the crossing, which makes it the last element for the
    // thinning that follows.
    if (positions.back().distance() > position.distance())
        completeLap(competitor, data, position);
    // Thinned against the history as it stands now: a crossing just inserted within the
    // interval is overwritten by the new position, whose index then starts the lap.
    if (position.timestamp() - positions[positions.size() - 2].timestamp() <= thinningInterval
        || model::fuzzyEqual(positions.back().distance(), position.distance())) {
        positions.back() = position;
        return;
    }
    positions.push_back(position);
}

void LoopRaceState::completeLap(const Competitor& competitor, LoopCompetitorData& data, const RacePosition& position)
{
    const RacePosition crossing = lapCrossing(data.positions.back(), position);
    // Has to be read before the new index is pushed, after which the list is never empty.
    const bool firstCrossing = data.lapStartIndexes.empty();
    data.positions.push_back(crossing);
    data.lapStartIndexes.push_back(data.positions.size() - 1);

    // For the others the noted index is enough: passageAtDistance uses it to tell one lap from the
    // next.
    if (!competitor.isSelf())
        return;

    // A ride started part-way round the loop reaches the line first after a short stretch,
    // which would always be the fastest lap and keep the pacer far ahead: it only starts the
    // first lap.
    if (firstCrossing && data.positions.front().distance() > startLineTolerance) {
        m_riderLapStart = crossing.timestamp();
        return;
    }

    // Measured before m_riderLapStart moves on. The start moves even if the lap is no record,
    // because the pacer's clock restarts from it on every lap.
    const DurationType lapTime = crossing.timestamp() - m_riderLapStart;
    m_riderLapStart = crossing.timestamp();
    // An equal time does not replace the pacer's lap, so the earlier of two equal laps stays.
    if (lapTime >= m_fastestLapTime)
        return;

    qCDebug(lcRide) << "New fastest lap detected" << util::time::formatDurationTicks(lapTime)
                    << util::time::toMilliseconds(lapTime);
    m_fastestLapTime = lapTime;

    // The lap just ridden, moved to start at time 0 so the pacer can restart it every lap.
    const auto& starts = data.lapStartIndexes;
    // The crossing just noted is the last index, so the one before it began the lap now completed.
    // With starts of 40 and 95 the lap begins at 40; with a single start it begins at the first
    // position held.
    const std::size_t from = starts.size() >= 2 ? static_cast<std::size_t>(starts[starts.size() - 2]) : 0;
    const TimestampType origin = data.positions[from].timestamp();
    RacePositions lap;
    lap.reserve(data.positions.size() - from);
    for (std::size_t i = from; i < data.positions.size(); ++i) {
        const RacePosition& p = data.positions[i];
        // Samples stamped 100, 160 and 220 become 0, 60 and 120, which is the clock localTimeOf
        // uses for the pacer.
        lap.push_back(p.withTimestamp(util::time::timestampFromTicks(0) + (p.timestamp() - origin)));
    }
    // Adds an entry to m_data while data still refers to another one. That works because inserting
    // into a std::map leaves references to its other elements valid. The pacer joins the ranking
    // here, with the first lap that counts.
    setRacePositions(m_fastestLapPacer, lap);
}

RacePosition LoopRaceState::lapCrossing(const RacePosition& last, const RacePosition& next) const
{
    // Unwrapped, the new position lies a lap further on; the crossing is where the line
    // between the two meets the lap length, and starts the new lap at 0.
    const RacePosition unwrapped = next.withDistance(next.distance() + m_lapLength);
    // With a lap of 1000, going from 990 at 10 s to 30 at 14 s is unwrapped to 1030. The line lies
    // 10 of the 40 units on, so the crossing falls at 11 s.
    return RacePosition::interpolateAtDistance(last, unwrapped, m_lapLength).withDistance(0.0);
}

void LoopRaceState::setRacePositions(const Competitor& competitor, const RacePositions& positions)
{
    if (m_data.find(competitor) == m_data.end())
        m_ranker.addCompetitor(competitor);
    // A fresh record replaces the old one whole, so lap starts noted for the former history do not
    // outlive it.
    LoopCompetitorData record;
    record.positions = positions;
    if (competitor.isRecorded())
        record.lapTime = recordedLapTime(positions);
    m_data[competitor] = std::move(record);
}

DurationType LoopRaceState::recordedLapTime(const RacePositions& positions) const
{
    const auto undeterminable = [] {
        qCWarning(lcRide) << "Unable to determine lap time for recorded competitor, defaulting to MAX_VALUE";
        return noLapTime;
    };
    if (positions.empty())
        return undeterminable();

    const RacePosition& first = positions.front();
    // An activity that starts at or beyond the lap line has no crossing to time its lap from;
    // a lap time of about zero would replay it in a blur.
    if (first.distance() >= m_lapLength)
        return undeterminable();

    // A recorded history is searched for the lap length itself, so its distances are expected to
    // run on past the line rather than wrap. The check above rules out the first position as the
    // match, so std::prev(q) exists.
    const auto q = std::find_if(positions.begin(), positions.end(),
                                [&](const RacePosition& p) { return p.distance() >= m_lapLength; });
    DurationType lapTime;
    if (q != positions.end()) {
        lapTime = RacePosition::interpolateAtDistance(*std::prev(q), *q, m_lapLength).timestamp() - first.timestamp();
    } else if (positions.size() < 2) {
        return undeterminable();
    } else {
        // It never reaches the line: the rest of the lap at the pace of its last two positions.
        const RacePosition& last = positions.back();
        const RacePosition& previous = positions[positions.size() - 2];
        const double seconds = static_cast<double>((last.timestamp() - previous.timestamp()).count())
            / static_cast<double>(util::time::ticksPerSecond);
        // With a lap of 1000 and last positions of 880 at 176 s and 900 at 180 s, the speed is 5
        // and the missing 100 take 20 s. If the history began at 0 s, the lap time is 200 s.
        const double speed = (last.distance() - previous.distance()) / seconds;
        // Two equal distances give 0, or NaN if the timestamps are equal too; neither yields a
        // time to the line.
        if (speed == 0.0 || std::isnan(speed))
            return undeterminable();
        const double toGo = (m_lapLength - last.distance()) / speed * static_cast<double>(util::time::ticksPerSecond);
        // Converting a double that does not fit the integer is undefined in C++. The bound of half
        // the range also leaves room for adding the time already ridden.
        if (!std::isfinite(toGo) || std::abs(toGo) >= static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2))
            return undeterminable();
        lapTime = DurationType(static_cast<std::int64_t>(toGo)) + (last.timestamp() - first.timestamp());
    }
    // The result is used as a divisor when the lap is replayed, so what leaves here is either
    // positive or noLapTime.
    if (lapTime <= DurationType::zero())
        return undeterminable();
    return lapTime;
}

TimestampType LoopRaceState::localTimeOf(const Competitor& competitor, const LoopCompetitorData& data,
                                         TimestampType t) const
{
    if (competitor.isRecorded() && !data.positions.empty()) {
        // A zero lap time would make the remainder below undefined; the competitor then runs on
        // race time.
        if (data.lapTime == DurationType::zero())
            return t;
        // Replays the lap over and over: with a start of 1000 and a lap of 300, t = 1700 is 700
        // in, the remainder is 100 and the result 1100. The stored timestamps must therefore count
        // from the race start.
        return startTime() + (t - startTime()) % data.lapTime.count();
    }
    if (competitor.isFastestLapPacer())
        return util::time::timestampFromTicks(0) + (t - m_riderLapStart);
    return t;
}

RacePosition LoopRaceState::positionOf(const Competitor& competitor, TimestampType t) const
{
    const auto found = m_data.find(competitor);
    if (found == m_data.end() || found->second.positions.empty())
        return RacePosition();
    const RacePositions& positions = found->second.positions;
    // The search runs on the competitor's own clock, but the result is stamped with t, so callers
    // see race time throughout.
    const TimestampType u = localTimeOf(competitor, found->second, t);
    const auto current = model::findRacePositionAtOrBefore(positions, u);
    // Beyond the stored history the last position is held; nothing is extrapolated here.
    if (std::next(current) == positions.end())
        return current->withTimestamp(t);
    return RacePosition::interpolateAtTime(*current, *std::next(current), u).withTimestamp(t);
}

RacePosition LoopRaceState::passageAtDistance(const CompetitorRacePosition& ref, double x, TimestampType t) const
{
    const auto found = m_data.find(ref.competitor);
    if (found == m_data.end())
        return RacePosition();
    const LoopCompetitorData& data = found->second;
    const RacePositions& positions = data.positions;
    // On a loop, a distance greater than the present one was last passed during the lap before.
    const bool notYetThisLap = x > ref.racePosition.distance();

    if (ref.competitor.isRecorded()) {
        const RacePosition p = model::positionAtDistance(positions, x);
        if (!p.isValid())
            return p;
        std::int64_t laps = 0;
        if (data.lapTime != DurationType::zero() && data.lapTime != noLapTime) {
            // Moves the stored moment into the right replay. With a start of 0, a lap of 300 and t
            // = 700, two laps are complete: a distance stored at 40 was last passed at 640, while
            // one stored at 250 is still ahead in this lap and was last passed at 550. Without a
            // usable lap time the shift stays zero.
            laps = (t - startTime()) / data.lapTime;
            if (notYetThisLap)
                laps -= 1;
        }
        return p.withTimestamp(p.timestamp() + laps * data.lapTime);
    }
    if (ref.competitor.isFastestLapPacer()) {
        const RacePosition p = model::positionAtDistance(positions, x);
        if (!p.isValid())
            return p;
        // The pacer's lap is stored from time 0, so its time since the epoch is the offset into
        // the rider's current lap.
        return p.withTimestamp(m_riderLapStart + p.timestamp().time_since_epoch());
    }

    // The same distance comes up again on every lap, so the search is confined to one lap's slice.
    // With starts of 40 and 95 among 130 positions, the current lap is 95 to 129 and the one
    // before it 40 to 94.
    const auto& starts = data.lapStartIndexes;
    std::size_t from = 0;
    std::size_t to = positions.size();
    if (notYetThisLap) {
        // It was last at that distance one lap ago, which it has only ridden after a crossing.
        if (starts.empty())
            return RacePosition();
        from = starts.size() >= 2 ? static_cast<std::size_t>(starts[starts.size() - 2]) : 0;
        to = static_cast<std::size_t>(starts.back());
    } else if (!starts.empty()) {
        from = static_cast<std::size_t>(starts.back());
    }
    // Clamped so that the iterators below form a valid range within the history, empty at worst.
    to = std::min(to, positions.size());
    from = std::min(from, to);
    return model::positionAtDistance(positions.begin() + static_cast<std::ptrdiff_t>(from),
                                     positions.begin() + static_cast<std::ptrdiff_t>(to), x);
}

std::vector<Competitor> LoopRaceState::competitors() const
{
    std::vector<Competitor> result;
    result.reserve(m_data.size());
    for (const auto& entry : m_data)
        result.push_back(entry.first);
    return result;
}

bool LoopRaceState::hasCompetitor(const Competitor& competitor) const
{
    return m_data.find(competitor) != m_data.end();
}

void LoopRaceState::removeCompetitor(const Competitor& competitor)
{
    // The ranker follows only if an entry was really erased, which keeps the two sets of
    // competitors equal.
    if (m_data.erase(competitor) > 0)
        m_ranker.removeCompetitor(competitor);
}

const RacePositions& LoopRaceState::racePositions(const Competitor& competitor) const
{
    const auto found = m_data.find(competitor);
    return found == m_data.end() ? emptyPositions() : found->second.positions;
}

void LoopRaceState::fillPositionsAt(TimestampType t, CompetitorPositionList& into) const
{
    std::size_t told = 0;
    for (const auto& [competitor, data] : m_data) {
        const RacePositions& positions = data.positions;
        if (positions.empty())
            continue;
        // The entry is looked up on the competitor's own clock, and the shift below undoes the
        // conversion: for t = 1700 and u = 1100 it is 600, so a sample stamped 1090 is told as
        // 1690.
        const TimestampType u = localTimeOf(competitor, data, t);
        auto current = std::prev(positions.end());
        if (!(arrivesLive(competitor) && t >= positions.back().timestamp()))
            current = model::findRacePositionAtOrBefore(positions, u);
        const RacePosition next = nextPosition(competitor, current, positions);
        // Both move from the competitor's own clock onto race time.
        const auto shift = t - u;
        putEntry(into, told++, competitor, current->withTimestamp(current->timestamp() + shift),
                 next.isValid() ? next.withTimestamp(next.timestamp() + shift) : next);
    }
    endFill(into, told);
}

RacePosition LoopRaceState::nextPosition(const Competitor& competitor, RacePositions::const_iterator current,
                                         const RacePositions& positions) const
{
    if (competitor.isLive() || competitor.isCoach()) {
        const auto carriedOn = extrapolate(*current, current->timestamp() + extrapolationLimit, m_route);
        // If extrapolation is refused, the next position equals the current one and the competitor
        // stands still.
        return carriedOn ? *carriedOn : *current;
    }
    return storedPositionAfter(current, positions);
}

Ranking LoopRaceState::ranking(const Competitor& rider, TimestampType t) const
{
    return m_ranker.ranking(rider, t);
}

std::optional<RacePosition> LoopRaceState::currentPosition(const Competitor& competitor, TimestampType t) const
{
    if (!hasCompetitor(competitor))
        return std::nullopt;
    return positionOf(competitor, t);
}

void LoopRaceState::replaceCompetitor(const Competitor& held, const Competitor& updated)
{
    // A copy: callers may pass the map's own key, which is rewritten below.
    const Competitor old = held;
    auto node = m_data.extract(old);
    // For an unknown competitor the ranker must stay untouched too, or it would gain one without
    // data.
    if (!node)
        return;
    node.key() = updated;
    // If the updated key is already taken, the node is dropped and the data held under that key
    // stays. The ranker's set then still holds it once.
    m_data.insert(std::move(node));
    m_ranker.removeCompetitor(old);
    m_ranker.addCompetitor(updated);
}

DurationType LoopRaceState::lapTime(const Competitor& competitor) const
{
    const auto found = m_data.find(competitor);
    // An unknown competitor gives noLapTime, the same value as a recorded one whose lap could not
    // be timed.
    return found == m_data.end() ? noLapTime : found->second.lapTime;
}

const std::vector<std::uint64_t>& LoopRaceState::lapStartIndexes(const Competitor& competitor) const
{
    // Static, so that the returned reference stays valid after the call. The indexes refer to the
    // list racePositions returns for the same competitor.
    static const std::vector<std::uint64_t> none;
    const auto found = m_data.find(competitor);
    return found == m_data.end() ? none : found->second.lapStartIndexes;
}

} // namespace velorin::ride
