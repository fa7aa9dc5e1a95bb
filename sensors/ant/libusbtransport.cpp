/*
 * Finds the first attached USB device whose ids match, claims its first interface and moves bytes
 * over one bulk IN and one bulk OUT endpoint. A successful open sets the handle, endpoint
 * addresses and packet size that write, read and clearStall share; without a handle those three
 * only report failure. close drops the handle and the strings but keeps the libusb context, so a
 * later open reuses it until the destructor ends it. Transfer results are turned into the
 * transport's status, so callers never handle libusb codes.
 */
#include "sensors/ant/libusbtransport.h"

#include "core/logging.h"

#include <libusb.h>

#include <algorithm>

namespace velorin::ant {

namespace {

using Status = AntUsbTransport::Status;

// Reads ask for whole packets, so a transfer never overflows.
constexpr int packetsPerRead = 8;
constexpr int stringBufferSize = 256;

// A libusb result as the transport's status.
Status statusOf(int result)
{
    switch (result) {
    case LIBUSB_SUCCESS:
        return Status::Ok;
    case LIBUSB_ERROR_TIMEOUT:
        return Status::TimedOut;
    case LIBUSB_ERROR_PIPE:
        return Status::Stalled;
    // Both codes count as a lost device, the same status write and read give when no handle is
    // open.
    case LIBUSB_ERROR_NO_DEVICE:
    case LIBUSB_ERROR_NOT_FOUND:
        return Status::Gone;
    default:
        return Status::Failed;
    }
}

QByteArray stringDescriptor(libusb_device_handle* handle, std::uint8_t index)
{
    // Index 0 in a device descriptor means the device has no such string, so it is not asked for
    // one.
    if (index == 0)
        return {};
    unsigned char text[stringBufferSize] = {};
    const int length = libusb_get_string_descriptor_ascii(handle, index, text, sizeof text);
    // A negative length is a libusb error and gives an empty array.
    return length > 0 ? QByteArray(reinterpret_cast<const char*>(text), length) : QByteArray();
}

bool matches(const libusb_device_descriptor& descriptor, std::span<const AntUsbTransport::UsbId> ids)
{
    return std::any_of(ids.begin(), ids.end(), [&](const AntUsbTransport::UsbId& id) {
        return descriptor.idVendor == id.vendorId && descriptor.idProduct == id.productId;
    });
}

} // namespace

LibUsbTransport::~LibUsbTransport()
{
    // The handle has to be closed before the context it was opened in is ended.
    close();
    if (m_context)
        libusb_exit(m_context);
}

bool LibUsbTransport::open(std::span<const UsbId> ids, bool resetFirst)
{
    // The earlier link is dropped before the search, so an open that fails leaves no old handle
    // behind.
    close();
    if (!m_context) {
        // A failed initialisation is remembered: later calls return false at once, without a new
        // try or a second warning.
        if (m_initFailed)
            return false;
        const int result = libusb_init(&m_context);
        if (result != LIBUSB_SUCCESS) {
            m_context = nullptr;
            m_initFailed = true;
            qCWarning(lcAnt) << "ANT: USB is not available:" << libusb_error_name(result);
            return false;
        }
    }

    libusb_device** devices = nullptr;
    const ssize_t count = libusb_get_device_list(m_context, &devices);
    libusb_device* stick = nullptr;
    // A negative count is an error code and skips the loop; otherwise the search ends at the first
    // match.
    for (ssize_t i = 0; i < count && !stick; ++i) {
        libusb_device_descriptor descriptor{};
        // The extra reference keeps the chosen device alive when freeing the list takes one
        // reference off each entry.
        if (libusb_get_device_descriptor(devices[i], &descriptor) == LIBUSB_SUCCESS && matches(descriptor, ids))
            stick = libusb_ref_device(devices[i]);
    }
    if (count > 0)
        libusb_free_device_list(devices, 1);
    if (!stick)
        return false;

    // The way out for failures after a stick was found: it closes the handle if there is one and
    // gives back the device reference. The warning depends on the code alone, so the same code
    // twice in a row is logged once even if the step differs, while an access error followed by a
    // busy error logs both.
    const auto fail = [&](const char* step, int result) {
        if (result != m_lastOpenError) {
            qCWarning(lcAnt) << "ANT: the USB stick was found but could not be opened:" << step
                             << libusb_error_name(result)
                             << (result == LIBUSB_ERROR_ACCESS ? "(is the udev rule installed?)" : "");
            m_lastOpenError = result;
        }
        if (m_handle)
            libusb_close(m_handle);
        m_handle = nullptr;
        libusb_unref_device(stick);
        return false;
    };

    int result = libusb_open(stick, &m_handle);
    if (result != LIBUSB_SUCCESS) {
        m_handle = nullptr;
        return fail("open", result);
    }
    libusb_device_descriptor descriptor{};
    libusb_get_device_descriptor(stick, &descriptor);
    if (resetFirst) {
        // A reset that makes the device enumerate anew leaves this handle dead; the
        // next attempt finds the device again.
        result = libusb_reset_device(m_handle);
        if (result != LIBUSB_SUCCESS)
            return fail("reset", result);
    }

    libusb_config_descriptor* configuration = nullptr;
    result = libusb_get_active_config_descriptor(stick, &configuration);
    if (result != LIBUSB_SUCCESS)
        return fail("configuration", result);
    // Zero stands for "not found", as address 0 is the control endpoint, which no interface
    // descriptor lists. Clearing both keeps the addresses of an earlier device from passing the
    // check below.
    m_inEndpoint = 0;
    m_outEndpoint = 0;
    if (configuration->bNumInterfaces > 0 && configuration->interface[0].num_altsetting > 0) {
        const libusb_interface_descriptor& interface = configuration->interface[0].altsetting[0];
        m_interface = interface.bInterfaceNumber;
        for (int i = 0; i < interface.bNumEndpoints; ++i) {
            const libusb_endpoint_descriptor& endpoint = interface.endpoint[i];
            if ((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) != LIBUSB_TRANSFER_TYPE_BULK)
                continue;
            // The top bit of the address is the direction: 0x81 is IN endpoint 1, 0x01 is OUT
            // endpoint 1. Of several bulk endpoints in one direction the last one listed is kept.
            if ((endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_IN) {
                m_inEndpoint = endpoint.bEndpointAddress;
                // At least 1, so that read never asks for an empty buffer.
                m_inPacketSize = std::max<int>(endpoint.wMaxPacketSize, 1);
            } else {
                m_outEndpoint = endpoint.bEndpointAddress;
            }
        }
    }
    // The values needed are copied by now, so freeing here also covers the failure return that
    // follows.
    libusb_free_config_descriptor(configuration);
    if (m_inEndpoint == 0 || m_outEndpoint == 0)
        return fail("bulk endpoints", LIBUSB_ERROR_NOT_SUPPORTED);

    // Only 1 means a kernel driver holds the interface, which would make the claim fail. 0 and
    // negative codes, such as "not supported" on some platforms, go straight on to the claim.
    if (libusb_kernel_driver_active(m_handle, m_interface) == 1) {
        result = libusb_detach_kernel_driver(m_handle, m_interface);
        if (result != LIBUSB_SUCCESS)
            return fail("detach kernel driver", result);
    }
    result = libusb_claim_interface(m_handle, m_interface);
    if (result != LIBUSB_SUCCESS)
        return fail("claim", result);

    m_product = stringDescriptor(m_handle, descriptor.iProduct);
    m_serial = stringDescriptor(m_handle, descriptor.iSerialNumber);
    // After a success the next failure is logged again, even with the code seen before.
    m_lastOpenError = 0;
    libusb_unref_device(stick);
    return true;
}

AntUsbTransport::Status LibUsbTransport::write(QByteArrayView bytes, std::chrono::milliseconds timeout)
{
    if (!m_handle)
        return Status::Gone;
    int transferred = 0;
    // libusb takes one non-const pointer for both directions; an OUT transfer only reads from it.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    const int result = libusb_bulk_transfer(m_handle, m_outEndpoint, data, int(bytes.size()), &transferred,
                                            unsigned(timeout.count()));
    // A short transfer is a failure even if libusb reports success: 8 of 13 bytes sent gives
    // Failed.
    if (result == LIBUSB_SUCCESS && transferred != bytes.size())
        return Status::Failed;
    return statusOf(result);
}

AntUsbTransport::Status LibUsbTransport::read(QByteArray& bytes, std::chrono::milliseconds timeout)
{
    // With 64-byte packets this is 512 bytes. The array is cut to the received length afterwards,
    // so earlier contents of bytes do not survive the call.
    bytes.resize(qsizetype(m_inPacketSize) * packetsPerRead);
    if (!m_handle) {
        bytes.clear();
        return Status::Gone;
    }
    int transferred = 0;
    const int result = libusb_bulk_transfer(m_handle, m_inEndpoint, reinterpret_cast<unsigned char*>(bytes.data()),
                                            int(bytes.size()), &transferred, unsigned(timeout.count()));
    bytes.resize(transferred);
    // A time-out may still have brought bytes.
    if (result == LIBUSB_ERROR_TIMEOUT && transferred > 0)
        return Status::Ok;
    return statusOf(result);
}

bool LibUsbTransport::clearStall(Direction direction)
{
    return m_handle
        && libusb_clear_halt(m_handle, direction == Direction::In ? m_inEndpoint : m_outEndpoint) == LIBUSB_SUCCESS;
}

void LibUsbTransport::close()
{
    // Makes a repeated close harmless, which open and the destructor rely on.
    if (!m_handle)
        return;
    libusb_release_interface(m_handle, m_interface);
    libusb_close(m_handle);
    m_handle = nullptr;
    m_product.clear();
    m_serial.clear();
}

} // namespace velorin::ant
