#pragma once
// One HTTP request as the routes see it, and the limits every request is read under. The body
// is cut at max_body_bytes while it is read, however it is framed (length, chunks), so no client
// can make the server hold more than the limits allow.
#include <chrono>
#include <cstddef>
#include <string>

namespace bv::server {

// What one event-driven listener holds cheaply: a connection waiting for bytes costs a socket
// and a small buffer (the open-file limit is raised to match at start).
inline constexpr std::size_t kDefaultMaxConnections = 20000;

struct HttpLimits {
  std::size_t max_body_bytes = 4096;
  std::size_t max_header_bytes = 8192;
  // From a request's first byte to its last (and for the TLS handshake of a connection):
  // a client that trickles its headers or body is closed when this runs out.
  std::chrono::milliseconds request_timeout{5000};
  // From a request's first byte to the end of its headers: a client that sends a byte now and
  // then holds its connection no longer than this.
  std::chrono::milliseconds header_timeout{2000};
  // How long a keep-alive connection may wait for its next request. An idle connection is closed
  // sooner when a new connection needs its place.
  std::chrono::milliseconds idle_timeout{2000};
  std::size_t max_connections = kDefaultMaxConnections;
  std::size_t max_connections_per_address = 100;
};

struct HttpRequest {
  std::string method;
  std::string path;   // the target up to '?'
  std::string query;  // after '?', without it
  std::string content_type;
  std::string body;
  std::string remote_address;
};

}  // namespace bv::server
