#pragma once

#include "sensors/trainercontrol.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace velorin::test {

// Recording stand-ins for the three trainer links a ride's resistance talks to. Every
// call is written as one line ("ant slope 1700 4 0.004 0.58", "ftms control", "fec
// surface 3") into the journal the links share, so a test sees the order across links.
// The ANT+ link is a plain sensor hub as well: a test emits its readings and sensorFound,
// and names in feCDevices the device numbers it has already heard as FE-C trainers.
class RecordingAntTrainerLink final : public sensor::AntTrainerControl {
public:
    explicit RecordingAntTrainerLink(QStringList& journal) : m_journal(journal) {}

    bool hasFeCDevice(int deviceNumber) const override { return feCDevices.contains(deviceNumber); }

    void pairWithDevice(int deviceNumber) override { write(QStringLiteral("pair %1").arg(deviceNumber)); }
    void unpairFromDevice(int deviceNumber) override { write(QStringLiteral("unpair %1").arg(deviceNumber)); }
    void setWeight(int deviceNumber, double cyclistWeightInKilograms, double bikeWeightInKilograms) override
    {
        write(QStringLiteral("weight %1 %2 %3").arg(deviceNumber).arg(cyclistWeightInKilograms).arg(bikeWeightInKilograms));
    }
    void setSlope(int deviceNumber, double slopeInPercent, model::crr rollingResistanceCoefficient,
                  double frontalArea) override
    {
        write(QStringLiteral("slope %1 %2 %3 %4")
                  .arg(deviceNumber)
                  .arg(slopeInPercent)
                  .arg(rollingResistanceCoefficient.value())
                  .arg(frontalArea));
    }
    void setRoadSurface(int deviceNumber, model::RoadSurface roadSurface) override
    {
        write(QStringLiteral("surface %1 %2").arg(deviceNumber).arg(int(roadSurface)));
    }
    void setTargetPower(int deviceNumber, double powerInWatts) override
    {
        write(QStringLiteral("power %1 %2").arg(deviceNumber).arg(powerInWatts));
    }

    QSet<int> feCDevices;

private:
    void write(const QString& line) { m_journal.append(QStringLiteral("ant ") + line); }

    QStringList& m_journal;
};

// A Bluetooth trainer link; with FE-C it also takes the weights and the road surface.
// Its control problem is what the test last set through setControlProblem, which also
// signals it as the real links do.
class RecordingBleTrainerLink : public sensor::BleTrainerControl {
public:
    RecordingBleTrainerLink(QStringList& journal, const QString& tag) : m_journal(journal), m_tag(tag) {}

    bool controlProblem() const override { return m_controlProblem; }
    void requestControl() override { write(QStringLiteral("control")); }
    void setSimulationParameters(double gradePercent) override { write(QStringLiteral("slope %1").arg(gradePercent)); }
    void setTargetPower(int watts) override { write(QStringLiteral("power %1").arg(watts)); }
    void stop() override { write(QStringLiteral("stop")); }

    void setControlProblem(bool problem)
    {
        m_controlProblem = problem;
        emit controlProblemChanged(problem);
    }

protected:
    void write(const QString& line) { m_journal.append(m_tag + QLatin1Char(' ') + line); }

private:
    QStringList& m_journal;
    QString m_tag;
    bool m_controlProblem = false;
};

class RecordingFitnessMachineLink final : public RecordingBleTrainerLink {
public:
    explicit RecordingFitnessMachineLink(QStringList& journal) : RecordingBleTrainerLink(journal, QStringLiteral("ftms")) {}
};

class RecordingFecTrainerLink final : public RecordingBleTrainerLink, public sensor::FecTrainerSettings {
public:
    explicit RecordingFecTrainerLink(QStringList& journal) : RecordingBleTrainerLink(journal, QStringLiteral("fec")) {}

    void setUserConfiguration(double userWeightKg, double bikeWeightKg) override
    {
        write(QStringLiteral("user %1 %2").arg(userWeightKg).arg(bikeWeightKg));
    }
    void setRoadSurface(model::RoadSurface surface) override { write(QStringLiteral("surface %1").arg(int(surface))); }
};

} // namespace velorin::test
