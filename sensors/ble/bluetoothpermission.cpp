/*
 * Reports and requests Bluetooth permission through Qt's permission API from Qt 6.5 on, and with
 * an older Qt answers Granted without asking. Either variant is compiled under the alias
 * PlatformPermission, which lets platform() stay the same for both. Callers read status() at once,
 * but get the result of request() through a callback.
 */
#include "sensors/ble/bluetoothpermission.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QPermissions>
#endif

namespace velorin::ble {

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)

// Checking and requesting both use this object, so they always concern the same mode; Access does
// not cover advertising.
QBluetoothPermission accessPermission()
{
    QBluetoothPermission permission;
    permission.setCommunicationModes(QBluetoothPermission::Access);
    return permission;
}

BluetoothPermission::Status statusOf(Qt::PermissionStatus status)
{
    switch (status) {
    case Qt::PermissionStatus::Granted:
        return BluetoothPermission::Status::Granted;
    case Qt::PermissionStatus::Denied:
        return BluetoothPermission::Status::Denied;
    case Qt::PermissionStatus::Undetermined:
        // Undetermined leaves the switch for the final return, which also gives an unlisted value
        // a defined result.
        break;
    }
    return BluetoothPermission::Status::Undetermined;
}

class QtBluetoothPermission final : public BluetoothPermission {
public:
    // Needs an existing application object, since qApp is null without one.
    Status status() const override { return statusOf(qApp->checkPermission(accessPermission())); }

    void request(QObject* context, std::function<void(Status)> answer) override
    {
        qApp->requestPermission(accessPermission(), context,
                                [answer = std::move(answer)](const QPermission& permission) {
                                    answer(statusOf(permission.status()));
                                });
    }
};

using PlatformPermission = QtBluetoothPermission;

#else

// Qt before 6.5 has no permission API, and BlueZ needs none: the user who may open
// the system bus may use the adapter.
class GrantedBluetoothPermission final : public BluetoothPermission {
public:
    Status status() const override { return Status::Granted; }

    void request(QObject* context, std::function<void(Status)> answer) override
    {
        QPointer<QObject> guard(context);
        // Queued although the answer is already known, so the callback runs from the event loop of
        // the context's thread and never inside this call.
        QMetaObject::invokeMethod(
            context, [guard, answer = std::move(answer)] {
                if (guard)
                    answer(Status::Granted);
            },
            Qt::QueuedConnection);
    }
};

using PlatformPermission = GrantedBluetoothPermission;

#endif

} // namespace

BluetoothPermission& BluetoothPermission::platform()
{
    // Created on the first call and shared by all later callers, who get a reference and must not
    // delete it.
    static PlatformPermission permission;
    return permission;
}

} // namespace velorin::ble
