// Control point indications come from the trainer, answering requests or not: any
// sequence of them must leave the control state and the rider's warning consistent.
#include "fuzz/blenotifications.h"
#include "sensors/ble/blefitnessmachinesensor.h"

using namespace velorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Trainer = ble::BleFitnessMachineSensor;
    fuzz::FedDevice<Trainer> fed;
    Trainer& trainer = fed.device;

    // The warning is raised and cleared in turn, never twice the same way.
    bool warned = false;
    QObject::connect(&trainer, &Trainer::controlProblemChanged, [&warned](bool problem) {
        fuzz::require(problem != warned);
        warned = problem;
    });
    bool granted = false;
    QObject::connect(&trainer, &Trainer::controlGranted, [&granted] { granted = true; });
    QObject::connect(&trainer, &Trainer::controlDenied, [&granted](const QString& reason) {
        fuzz::require(!reason.isEmpty());
        granted = false;
    });

    fed.feed(data, size, [&](const QByteArray& payload) {
        trainer.handleControlPointResponse(payload);
        fuzz::require(trainer.controlProblem() == warned);
        fuzz::require(trainer.isControlGranted() == granted);
    });
    return 0;
}
