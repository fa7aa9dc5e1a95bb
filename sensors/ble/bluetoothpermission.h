#pragma once

#include <functional>

class QObject;

namespace velorin::ble {

// The platform's leave to use Bluetooth. Desktop Linux asks nobody; other platforms
// ask the user once and remember the answer.
class BluetoothPermission {
public:
    enum class Status { Undetermined, Granted, Denied };

    virtual ~BluetoothPermission() = default;

    virtual Status status() const = 0;
    // Asks the user. The answer arrives on the context's thread, and not at all once
    // the context is gone.
    virtual void request(QObject* context, std::function<void(Status)> answer) = 0;

    static BluetoothPermission& platform();
};

} // namespace velorin::ble
