#pragma once

#include <QColor>
#include <QDate>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One rider in a race: the rider, a recorded activity, a live rider or a pacer. Competitors
// are the keys of every race map, so their identity is the id alone: a renamed coach pacer
// or a live rider with a new name is still the same competitor.
class Competitor {
public:
    enum Type : std::int32_t {
        Self = 0,
        Recorded = 1,
        Live = 2,
        CoachPacer = 3,
        FastestLapPacer = 4,
        Unset = 5,
    };

    // The ids the race gives the competitors it makes itself; recorded ones count from 1.
    // Live ones lie above all of these: the live-session manager hands them out from
    // firstLiveId upward, one per session, since the server's 64-bit session ids would meet
    // ours or wrap if they were turned into ids.
    static constexpr std::int32_t selfId = 99999;
    static constexpr std::int32_t fastestLapPacerId = 99998;
    static constexpr std::int32_t coachPacerId = 99997;
    static constexpr std::int32_t firstLiveId = 100000;

    // Unset, with weight -1 and today's date.
    Competitor();
    Competitor(std::int32_t id, QString name, double weight, QDate date, QColor colour, std::int32_t type);

    std::int32_t id() const { return m_id; }
    const QString& name() const { return m_name; }
    double weight() const { return m_weight; }
    QDate date() const { return m_date; }
    QColor colour() const { return m_colour; }
    std::int32_t type() const { return m_type; }
    // The coach pacer's current power in W; 0 for every other competitor.
    std::int32_t power() const { return m_power; }

    Competitor withPower(std::int32_t power) const;

    // The name as the ranking and the rider markers show it: "Jan van Dijk" becomes
    // "Jv Dijk", the coach pacer "Coach W200"; the fastest-lap pacer keeps its name.
    QString shortName() const;

    bool isSelf() const { return m_type == Self; }
    bool isRecorded() const { return m_type == Recorded; }
    bool isLive() const { return m_type == Live; }
    bool isCoach() const { return m_type == CoachPacer; }
    bool isFastestLapPacer() const { return m_type == FastestLapPacer; }
    bool hasType() const { return m_type != Unset; }

    friend bool operator==(const Competitor& a, const Competitor& b) { return a.m_id == b.m_id; }
    friend bool operator!=(const Competitor& a, const Competitor& b) { return a.m_id != b.m_id; }
    friend bool operator<(const Competitor& a, const Competitor& b) { return a.m_id < b.m_id; }

private:
    std::int32_t m_id = 0;
    QString m_name;
    double m_weight = -1.0;
    QDate m_date;
    QColor m_colour;
    std::int32_t m_type = Unset;
    std::int32_t m_power = 0;
};

Q_DECLARE_METATYPE(Competitor)
