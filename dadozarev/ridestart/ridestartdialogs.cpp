/*
 * Puts three callbacks into the services record, each running one modal-style QML dialog, so that
 * the ride start code can open them through the record alone; cancelled course and workout choices
 * come back as an empty optional.
 */
#include "dadozarev/ridestart/ridestartdialogs.h"

#include "core/logging.h"
#include "dadozarev/ridestart/createnewcoursedialogbackend.h"
#include "dadozarev/ridestart/loadcompetitorfromtcxdialogbackend.h"
#include "dadozarev/workouts/workoutchooserdialogbackend.h"
#include "importer/workoutitemmodel.h"
#include "services/velorinaccounthandler.h"

namespace velorin::dadozarev {

// The service pointers must be in the record before this call, since they are read here once.
void fillRideStartDialogRunners(BackendServices& record)
{
    record.runCourseWindow = [](const RealLifeVideo& rlv, Thumbnailer* thumbnailer) -> std::optional<NewCourse> {
        NewCourse course;
        if (!runCreateNewCourseDialogQml(rlv, thumbnailer, nullptr, &course.startDistance, &course.endDistance,
                                         &course.name))
            return std::nullopt;
        return course;
    };

    // Copied to a local so the lambda holds the pointer itself and no reference to the record,
    // which may be copied or go away.
    util::WorkoutManager* workoutManager = record.workoutManager;
    record.runWorkoutChooser = [workoutManager](const WorkoutChoice& choice) -> std::optional<model::Workout> {
        auto* library = qobject_cast<util::WorkoutItemModel*>(choice.workouts);
        // A null table passes silently; one of another type is logged, and the chooser still opens
        // with a null library.
        if (choice.workouts && !library)
            qCWarning(lcGui) << "Workout chooser: the table handed over is no workout library -- it shows no workouts";
        model::Workout chosen;
        if (!runWorkoutChooserDialogQml(choice.rlv, choice.course, choice.tags, library, choice.workoutsFolder,
                                        choice.ftp, choice.parent, &chosen, workoutManager))
            return std::nullopt;
        return chosen;
    };

    VelorinSettings* settings = record.settings;
    services::VelorinAccountHandler* account = record.accountHandler;
    ride::ActivityDatabase* database = record.activityDatabase;
    record.runCompetitorFile = [settings, account, database](const RealLifeVideo& rlv, const model::Course& course) {
        // Read on every call, so a change of rider is picked up; without an account handler the
        // profile is a default one.
        const services::FullUserProfile rider = account ? account->userProfile() : services::FullUserProfile();
        runLoadCompetitorFromTcxDialogQml(rlv, course, settings, rider, database, nullptr);
    };
}

} // namespace velorin::dadozarev
