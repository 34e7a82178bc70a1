#pragma once
// Routes a request to the handler of its method and path. An unknown path gets 404, a known
// path asked with another method 405, and a handler that throws 500; all with an ERROR body.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "server/http_message.h"
#include "server/protocol.h"

namespace bv::server {

using RouteHandler = std::function<Reply(const HttpRequest&)>;

class Router {
 public:
  void post(const std::string& path, RouteHandler handler);
  void get(const std::string& path, RouteHandler handler);

  Reply dispatch(const HttpRequest& request) const;

 private:
  std::map<std::pair<std::string, std::string>, RouteHandler> routes_;  // (path, method)
};

}  // namespace bv::server
