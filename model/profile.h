#pragma once

#include "model/distanceindexedlist.h"
#include "model/quantities.h"

#include <QMetaType>

#include <cstdint>
#include <vector>

// One point of the altitude profile. Up to the next point the road rises along `slope`.
struct ProfileEntry {
    ProfileEntry() = default;
    // Note the order: route files give slope before altitude.
    ProfileEntry(double distance, double slope, double altitude)
        : distance(distance), altitude(altitude), slope(slope)
    {
    }

    double distance = 0.0;  // m
    double altitude = 0.0;  // m
    double slope = 0.0;     // %

    friend bool operator==(const ProfileEntry&, const ProfileEntry&) = default;
};

inline double distanceKey(const ProfileEntry& entry) { return entry.distance; }

class Profile {
public:
    // Kind 1 is a slope profile (altitude and slope by distance), the only kind the local
    // route import keeps.
    Profile() = default;
    Profile(int kind, std::vector<ProfileEntry> entries);

    int kind() const { return m_kind; }
    const DistanceIndexedList<ProfileEntry>& entries() const { return m_entries; }

    double totalDistance() const;
    // Not clamped: before the first and after the last entry the altitude runs on along
    // that entry's slope. An empty profile is flat at 0 m.
    double altitudeAt(double distance) const;
    double slopeAt(double distance) const;
    // Rises between the entry points from the entry at a up to the entry at b; falls and
    // the partial stretches at either end add nothing.
    double elevationGainBetween(double a, double b) const;
    double totalElevationGain() const;
    // The lowest and highest altitude from a to b (both held to the route), the ends and
    // every entry between counted; (0, 0) for an empty profile.
    Range altitudeRange(double a, double b) const;
    Range altitudeRange() const { return altitudeRange(0.0, totalDistance()); }

private:
    int m_kind = 1;
    DistanceIndexedList<ProfileEntry> m_entries;
};

// Which video frame shows which distance, and how far the video moves per frame from here on.
struct DistanceMappingEntry {
    DistanceMappingEntry() = default;
    DistanceMappingEntry(double distance, std::uint32_t frame, double metresPerFrame)
        : distance(distance), frame(frame), metresPerFrame(metresPerFrame)
    {
    }

    double distance = 0.0;
    std::uint32_t frame = 0;
    double metresPerFrame = 0.0;

    friend bool operator==(const DistanceMappingEntry&, const DistanceMappingEntry&) = default;
};

inline double distanceKey(const DistanceMappingEntry& entry) { return entry.distance; }

using DistanceMapping = DistanceIndexedList<DistanceMappingEntry>;

Q_DECLARE_METATYPE(std::vector<ProfileEntry>)
