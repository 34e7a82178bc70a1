#pragma once
// The one error type of both databases. `retryable` marks a transaction the database rolled
// back because it collided with another (a serialisation failure or a deadlock): running it again
// is safe. Any other failure may or may not have committed, and is reported as it is.
#include <stdexcept>
#include <string>

namespace bv::server {

class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(const std::string& message, bool retryable = false)
      : std::runtime_error(message), retryable_(retryable) {}
  bool retryable() const { return retryable_; }

 private:
  bool retryable_;
};

}  // namespace bv::server
