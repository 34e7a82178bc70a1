#pragma once
// Tells systemd (Type=notify) what the server is doing: "READY=1" once it listens,
// "RELOADING=1" while SIGHUP's reload runs, "STOPPING=1" when it stops. One datagram to the
// socket in NOTIFY_SOCKET; nothing when the variable is unset (not run by systemd).
#include <string_view>

namespace bv::server {

// Returns false when there is a socket and the datagram could not be sent.
bool notify_service(std::string_view state);

}  // namespace bv::server
