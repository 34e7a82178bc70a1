#pragma once
// The open connections of a server, for its caps: at most `total` at once and `per_address` from
// one remote address. A new connection beyond a cap takes the place of the connection that has
// been idle longest (a keep-alive connection waiting for its next request) if there is one;
// otherwise it is refused at once rather than queued. Shared by every thread of the server.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace bv::server {

class ConnectionRegistry {
 public:
  using Clock = std::chrono::steady_clock;
  using Closer =
      std::function<void()>;  // asks a connection to close; may be called from any thread

  ConnectionRegistry(std::size_t total, std::size_t per_address);

  struct Admission {
    std::uint64_t id = 0;         // 0 when refused
    std::vector<Closer> evicted;  // to call, outside the registry's lock
  };
  Admission admit(const std::string& address, Closer close, Clock::time_point now = Clock::now());
  void set_idle(std::uint64_t id, bool idle, Clock::time_point now = Clock::now());
  void remove(std::uint64_t id);
  // Forgets every connection and refuses new ones from now on; returns their closers.
  std::vector<Closer> close_all();
  std::size_t size() const;

 private:
  struct Entry {
    std::string address;
    Closer close;
    bool idle = false;
    Clock::time_point idle_since;
  };
  // The longest idle connection, from `address` when it is not empty.
  std::unordered_map<std::uint64_t, Entry>::iterator longest_idle(const std::string& address);
  void forget(std::unordered_map<std::uint64_t, Entry>::iterator entry);

  std::size_t total_;
  std::size_t per_address_;
  mutable std::mutex mutex_;
  bool closed_ = false;
  std::uint64_t next_id_ = 1;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::unordered_map<std::string, std::size_t> per_address_count_;
};

}  // namespace bv::server
