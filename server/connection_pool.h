#pragma once
// A bounded pool of database connections for the readers: a query leases one, and hands it back
// when done. At most `size` connections exist; a query that finds them all busy waits for one. A
// connection whose query failed is dropped rather than handed back, so a database that restarted
// gets fresh connections.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace bv::server {

template <class Connection>
class ConnectionPool {
 public:
  using Factory = std::function<std::unique_ptr<Connection>()>;

  ConnectionPool(int size, Factory open) : size_(size), open_(std::move(open)) {}

  // Runs `query` on a leased connection and returns its result.
  template <class Query>
  auto with(Query query) {
    std::unique_ptr<Connection> connection = acquire();
    try {
      auto result = query(*connection);
      release(std::move(connection));
      return result;
    } catch (...) {
      release(nullptr);
      throw;
    }
  }

 private:
  std::unique_ptr<Connection> acquire() {
    {
      std::unique_lock lock(mutex_);
      freed_.wait(lock, [this] { return !idle_.empty() || open_count_ < size_; });
      if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
      }
      ++open_count_;
    }
    try {
      return open_();
    } catch (...) {
      release(nullptr);
      throw;
    }
  }

  // A null connection gives its place back for a fresh one.
  void release(std::unique_ptr<Connection> connection) {
    {
      std::lock_guard lock(mutex_);
      if (connection) {
        idle_.push_back(std::move(connection));
      } else {
        --open_count_;
      }
    }
    freed_.notify_one();
  }

  const int size_;
  Factory open_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<Connection>> idle_;
  int open_count_ = 0;
};

}  // namespace bv::server
