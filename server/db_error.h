#pragma once
// The one error type of both databases. `Conflict` marks a transaction the database rolled back
// because it collided with another (a serialisation failure or a deadlock): running it again is
// safe. `Unavailable` marks a database that cannot be reached (down, restarting, locked by
// another process): requests are told so, and may be sent again later. Any other failure may or
// may not have committed, and is reported as it is.
#include <stdexcept>
#include <string>

namespace bv::server {

class DatabaseError : public std::runtime_error {
 public:
  enum class Kind { Failed, Conflict, Unavailable };

  explicit DatabaseError(const std::string& message, Kind kind = Kind::Failed)
      : std::runtime_error(message), kind_(kind) {}
  bool retryable() const { return kind_ == Kind::Conflict; }
  bool unavailable() const { return kind_ == Kind::Unavailable; }

 private:
  Kind kind_;
};

}  // namespace bv::server
