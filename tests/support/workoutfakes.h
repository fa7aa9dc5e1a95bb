#pragma once

#include "tests/support/sensordialogfakes.h"

#include <QVariantList>

namespace velorin::test {

// The workouts pane's backend as the pane and the workout chooser page read it: the pane's
// `t` on the training page and in the chooser, and the chooser window's "wcd". It holds the
// members both backends offer the pane (`workouts`, `ftp`, `myWorkoutsFolder`, the action
// `rideWorkout`) and the chooser's own (`explanationHtml`, `requestReject`), opening with a
// few generated workouts; the test puts the rows it needs.
class FakeWorkoutChooser : public FakeDialogBackend {
    Q_OBJECT

public:
    explicit FakeWorkoutChooser(QObject* parent = nullptr);

    static QVariantMap opened();

    // Rows of the backends' shape, made up from their number alone: names, types, tags,
    // times, TSS, IF and a stepped power profile at the FTP given; every tenth one of the
    // rider's own files (no type, TSS or IF), as the backends deliver those.
    Q_INVOKABLE static QVariantList generatedRows(int count, int ftp = 250);

    Q_INVOKABLE void rideWorkout(const QString& key) { recordCall(QStringLiteral("rideWorkout(%1)").arg(key)); }
    Q_INVOKABLE void requestReject() { recordCall(QStringLiteral("requestReject()")); }
};

} // namespace velorin::test
