#pragma once
// One form post in flight. HttpClient::poll fills in the reply on the main thread and then marks
// it done; until done() is true the other fields are empty. A routine waits for it with
// `co_await until([req] { return req->done(); })`.
#include <string>

namespace bv {

class HttpRequest {
 public:
  bool done() const { return done_; }

  // The reply body of a 2xx reply; empty whenever `error` is set, so a failed request never
  // passes for a reply (an error page starting "OK", say).
  std::string text;
  // Empty on success; "HTTP <status>" for a reply outside 2xx; else libcurl's reason (no
  // connection, timeout, certificate rejected, ...).
  std::string error;
  // The HTTP status of the reply; 0 when none arrived.
  long status = 0;

 private:
  friend class HttpClient;
  bool done_ = false;
};

}  // namespace bv
