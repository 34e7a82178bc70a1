#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, running on its own thread for one test.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/http/http_client.h"

namespace bv::testing {

class LocalServer {
 public:
  explicit LocalServer(
      std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {}
  ~LocalServer() {
    stopping_ = true;
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server& routes() { return *server_; }
  // Binds and starts serving; returns the port.
  int start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
  }
  std::string url(const std::string& path, const std::string& scheme = "http",
                  const std::string& host = "127.0.0.1") const {
    return scheme + "://" + host + ":" + std::to_string(port_) + path;
  }
  // For slow handlers, so the server can stop without waiting them out.
  bool stopping() const { return stopping_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> stopping_ = false;
  int port_ = 0;
};

// Polls like the frame loop until the request is done or `limit` has passed.
inline bool poll_until_done(HttpClient& client, const HttpRequest& request,
                            std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!request.done() && std::chrono::steady_clock::now() < end) {
    client.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return request.done();
}

}  // namespace bv::testing
