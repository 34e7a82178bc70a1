#pragma once
// A bare TCP connection to 127.0.0.1, for clients that misbehave on purpose: trickled headers,
// endless chunked bodies, connections that never send.
#include <chrono>
#include <string>
#include <string_view>

namespace bv::server::testkit {

class RawConnection {
 public:
  // Throws std::runtime_error when the connection cannot be made.
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // False once the server has closed or reset the connection.
  bool send(std::string_view bytes);
  // What arrives until the server closes the connection or `timeout` passes.
  std::string receive(std::chrono::milliseconds timeout);
  // Whether the server closes the connection within `timeout` (what it sent is dropped).
  bool closed_within(std::chrono::milliseconds timeout);

 private:
  int fd_ = -1;
  bool closed_ = false;
};

}  // namespace bv::server::testkit
