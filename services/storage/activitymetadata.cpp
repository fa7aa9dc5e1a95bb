/*
 * Each setter overwrites one field and returns the same object, so calls can be chained in any
 * order; values are kept as given, except that negative training session ids and workout times
 * become 0.
 */
#include "services/storage/activitymetadata.h"

#include <algorithm>

namespace velorin::model {

ActivityMetaData& ActivityMetaData::setRiderId(int id)
{
    m_riderId = id;
    // This refers to the object itself, not a copy: after chaining on a temporary, copy the
    // result, since a reference to it dangles once the full expression ends.
    return *this;
}

ActivityMetaData& ActivityMetaData::setCourseId(int id)
{
    m_courseId = id;
    return *this;
}

ActivityMetaData& ActivityMetaData::setFavorite(bool favorite)
{
    m_favorite = favorite;
    return *this;
}

ActivityMetaData& ActivityMetaData::setRating(int rating)
{
    m_rating = rating;
    return *this;
}

ActivityMetaData& ActivityMetaData::setVirtualPower(bool virtualPower)
{
    m_virtualPower = virtualPower;
    return *this;
}

ActivityMetaData& ActivityMetaData::setFixedPower(bool fixedPower)
{
    m_fixedPower = fixedPower;
    return *this;
}

ActivityMetaData& ActivityMetaData::setElevationCorrectionPercentage(int percentage)
{
    m_elevationCorrectionPercentage = percentage;
    return *this;
}

ActivityMetaData& ActivityMetaData::setTrainer(const ant::ProductInformation& trainer)
{
    m_trainer = trainer;
    return *this;
}

ActivityMetaData& ActivityMetaData::setVideoCodec(const QString& codec)
{
    m_videoCodec = codec;
    return *this;
}

ActivityMetaData& ActivityMetaData::setResolution(int width)
{
    m_resolution = width;
    return *this;
}

ActivityMetaData& ActivityMetaData::setServerId(int id)
{
    m_serverId = id;
    return *this;
}

ActivityMetaData& ActivityMetaData::setTrainingSessionId(int id)
{
    // Both -1 and 0 end up as 0, so objects differing only in that input compare equal; 42 stays
    // 42.
    m_trainingSessionId = std::max(id, 0);
    return *this;
}

ActivityMetaData& ActivityMetaData::setWorkoutSeconds(int seconds)
{
    // Replaces the earlier time rather than adding to it: 600 then 300 leaves 300, and -5 leaves
    // 0.
    m_workoutSeconds = std::max(seconds, 0);
    return *this;
}

} // namespace velorin::model
