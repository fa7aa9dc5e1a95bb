#pragma once

#include "sensors/productinformation.h"

#include <QMetaType>
#include <QString>

namespace velorin::model {

// What the rider and the equipment add to an activity, and what the maker's service
// receives with it. The database keeps all of it but the rider, the course and the
// workout time, which come from the activity's own rows (or not at all) when it is read.
class ActivityMetaData {
public:
    ActivityMetaData() = default;

    // The rider's account id at the service.
    int riderId() const { return m_riderId; }
    ActivityMetaData& setRiderId(int id);
    int courseId() const { return m_courseId; }
    ActivityMetaData& setCourseId(int id);
    bool favorite() const { return m_favorite; }
    ActivityMetaData& setFavorite(bool favorite);
    int rating() const { return m_rating; }
    ActivityMetaData& setRating(int rating);
    // Power worked out from the trainer's wheel speed.
    bool virtualPower() const { return m_virtualPower; }
    ActivityMetaData& setVirtualPower(bool virtualPower);
    // The ride used the fixed-power setting instead of measured power.
    bool fixedPower() const { return m_fixedPower; }
    ActivityMetaData& setFixedPower(bool fixedPower);
    int elevationCorrectionPercentage() const { return m_elevationCorrectionPercentage; }
    ActivityMetaData& setElevationCorrectionPercentage(int percentage);
    const ant::ProductInformation& trainer() const { return m_trainer; }
    ActivityMetaData& setTrainer(const ant::ProductInformation& trainer);
    const QString& videoCodec() const { return m_videoCodec; }
    ActivityMetaData& setVideoCodec(const QString& codec);
    // Width of the video in pixels.
    int resolution() const { return m_resolution; }
    ActivityMetaData& setResolution(int width);
    // The video server the video came from.
    int serverId() const { return m_serverId; }
    ActivityMetaData& setServerId(int id);
    // The training-plan session the ride was ridden as; 0 for none, also for a negative id.
    int trainingSessionId() const { return m_trainingSessionId; }
    ActivityMetaData& setTrainingSessionId(int id);
    // 0 for none, also for a negative time.
    int workoutSeconds() const { return m_workoutSeconds; }
    ActivityMetaData& setWorkoutSeconds(int seconds);

    friend bool operator==(const ActivityMetaData&, const ActivityMetaData&) = default;

private:
    int m_riderId = 0;
    int m_courseId = 0;
    bool m_favorite = false;
    int m_rating = 0;
    bool m_virtualPower = false;
    bool m_fixedPower = false;
    int m_elevationCorrectionPercentage = 0;
    ant::ProductInformation m_trainer;
    QString m_videoCodec;
    int m_resolution = 0;
    int m_serverId = 0;
    int m_trainingSessionId = 0;
    int m_workoutSeconds = 0;
};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::ActivityMetaData)
