#include "services/vlnxliveclient.h"

namespace velorin::network {

VlNxLiveClient::~VlNxLiveClient() = default;

} // namespace velorin::network

#include "moc_vlnxliveclient.cpp"
