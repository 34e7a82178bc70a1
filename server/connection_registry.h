#pragma once
// The open connections of a server, for its caps: at most `total` at once and `per_address` from
// one remote address. A new connection beyond a cap is always admitted: it takes the place of
// the connection that has gone longest without progress (no byte arrived, or idle since its last
// reply), so one that sends a byte now and then cannot keep a newer one out; a connection whose
// request is being handled is never shed. Only when every one is being handled is the new one
// refused. Shared by every thread of the server.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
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
  // Bytes of a request arrived.
  void progress(std::uint64_t id, Clock::time_point now = Clock::now());
  // Between a request read whole and its reply written the connection is not shed.
  void set_handling(std::uint64_t id, bool handling, Clock::time_point now = Clock::now());
  void remove(std::uint64_t id);
  // Forgets every connection and refuses new ones from now on; returns their closers.
  std::vector<Closer> close_all();
  std::size_t size() const;
  // Connections shed to make room so far.
  std::uint64_t shed() const;

 private:
  using Order = std::set<std::pair<Clock::time_point, std::uint64_t>>;  // last progress, id
  struct Entry {
    std::string address;
    Closer close;
    bool handling = false;
    Clock::time_point last_progress;
  };
  using Entries = std::unordered_map<std::uint64_t, Entry>;

  // Sheds the connection of `order` that has gone longest without progress; false if none.
  bool shed_from(Order& order, Admission& admission);
  void order(Entries::iterator entry);
  void unorder(Entries::iterator entry);
  void forget(Entries::iterator entry);

  std::size_t total_;
  std::size_t per_address_;
  mutable std::mutex mutex_;
  bool closed_ = false;
  std::uint64_t next_id_ = 1;
  std::uint64_t shed_ = 0;
  Entries entries_;
  Order sheddable_;
  std::unordered_map<std::string, Order> sheddable_by_address_;
  std::unordered_map<std::string, std::size_t> per_address_count_;
};

}  // namespace bv::server
