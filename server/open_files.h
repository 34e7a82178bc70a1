#pragma once
// The open-file limit, raised at start: each connection holds a descriptor, and the default
// soft limit (often 1024) would cap the server far below what its event loops hold.
#include <cstddef>

namespace bv::server {

// Raises the soft limit to the hard one; returns the limit now in force.
std::size_t raise_open_file_limit();

// Descriptors kept for the database, the logs and the listeners beside the connections.
inline constexpr std::size_t kReservedFiles = 64;

}  // namespace bv::server
