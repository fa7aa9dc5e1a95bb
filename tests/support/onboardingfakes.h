#pragma once

#include "tests/support/sensordialogfakes.h"

namespace velorin::test {

// The sign-in dialog's backend ("loginDialog") as a new one opens: nothing running, no note.
class FakeLoginDialog : public FakeDialogBackend {
    Q_OBJECT

public:
    explicit FakeLoginDialog(QObject* parent = nullptr);

    static QVariantMap opened();

    Q_INVOKABLE void signInWithGoogle() { recordCall(QStringLiteral("signInWithGoogle()")); }
    Q_INVOKABLE void signInWithApple() { recordCall(QStringLiteral("signInWithApple()")); }
    Q_INVOKABLE void requestClose() { recordCall(QStringLiteral("requestClose()")); }
    Q_INVOKABLE void copySignInAddress() { recordCall(QStringLiteral("copySignInAddress()")); }
};

// The terms backend ("tac") as the start-up sequence makes it: a short terms text with a link,
// not agreed.
class FakeTerms : public FakeDialogBackend {
    Q_OBJECT

public:
    explicit FakeTerms(QObject* parent = nullptr);

    static QVariantMap opened();

    Q_INVOKABLE void accept() { recordCall(QStringLiteral("accept()")); }
    Q_INVOKABLE void requestReject() { recordCall(QStringLiteral("requestReject()")); }
    // The start-up sequence's answer to the question after Cancel; the page never calls it.
    Q_INVOKABLE void confirmReject(bool disagree)
    {
        recordCall(QStringLiteral("confirmReject(%1)").arg(disagree ? QStringLiteral("true") : QStringLiteral("false")));
    }
};

// The first-run wizard's backend ("wizard") for a metric rider of 75 kg on an 8 kg bike, with
// one saved sensor configuration and the network figures of a fresh home. Like the backend it
// holds the weights in kilograms: a change of the unit system reports the weights and their
// bounds in the new unit (before the change is announced), and a weight written in pounds is
// kept in kilograms.
class FakeWizard : public FakeDialogBackend {
    Q_OBJECT
    // The rider's and the bike's weights the backend holds, in kilograms, whatever the unit
    // shown; set as a stored profile would set them, reported in the current unit.
    Q_PROPERTY(QVariantList heldKilograms READ heldKilograms WRITE holdKilograms)

public:
    explicit FakeWizard(QObject* parent = nullptr);

    static QVariantMap opened();

    QVariantList heldKilograms() const { return {m_riderKilograms, m_bikeKilograms}; }
    void holdKilograms(const QVariantList& kilograms);

    Q_INVOKABLE void persistRiderProfile() { recordCall(QStringLiteral("persistRiderProfile()")); }
    Q_INVOKABLE void persistRideDisplay() { recordCall(QStringLiteral("persistRideDisplay()")); }
    Q_INVOKABLE void finishWizard() { recordCall(QStringLiteral("finishWizard()")); }
    Q_INVOKABLE void cancelWizard() { recordCall(QStringLiteral("cancelWizard()")); }
    Q_INVOKABLE void requestConfigureSensors() { recordCall(QStringLiteral("requestConfigureSensors()")); }
    Q_INVOKABLE void requestRunNetworkTest() { recordCall(QStringLiteral("requestRunNetworkTest()")); }

protected:
    QVariant updateValue(const QString& key, const QVariant& input) override;

private:
    bool imperial() const;
    double shown(double kilograms) const;
    void reportUnits(bool imperial);

    double m_riderKilograms = 75.0;
    double m_bikeKilograms = 8.0;
};

} // namespace velorin::test
