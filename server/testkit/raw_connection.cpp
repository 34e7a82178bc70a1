/*
 * Wraps a blocking loopback socket whose sends and receives share one closed_ flag: once either
 * meets the peer's end or an error, later calls do no more I/O.
 */
#include "server/testkit/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace bv::server::testkit {

RawConnection::RawConnection(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    if (fd_ >= 0) ::close(fd_);
    throw std::runtime_error("cannot connect to 127.0.0.1:" + std::to_string(port));
  }
}

RawConnection::~RawConnection() {
  ::close(fd_);
}

bool RawConnection::send(std::string_view bytes) {
  while (!closed_ && !bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that would
    // end the test process. The call may take only part of the bytes; the loop sends the rest.
    ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) {
      closed_ = true;
    } else {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
  }
  return !closed_;
}

std::string RawConnection::receive(std::chrono::milliseconds timeout) {
  std::string text;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!closed_) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd poll_fd{fd_, POLLIN, 0};
    // Polled at least once, so a zero timeout still sees what has arrived.
    if (::poll(&poll_fd, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) break;
    char buffer[4096];
    ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    // 0 is the peer's orderly end, a negative value an error such as a reset.
    if (n <= 0) {
      closed_ = true;
    } else {
      text.append(buffer, static_cast<std::size_t>(n));
    }
  }
  return text;
}

bool RawConnection::closed_within(std::chrono::milliseconds timeout) {
  // Data that arrived before the close has to be read first, as the end of the stream shows only
  // behind it.
  receive(timeout);
  return closed_;
}

}  // namespace bv::server::testkit
