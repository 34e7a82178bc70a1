#pragma once
// Routes a request to the handler of its method and path. An unknown path gets 404, a known
// path asked with another method 405, and a handler that throws 500; all with an ERROR body.
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/http_message.h"
#include "server/protocol.h"

namespace bv::server {

using RouteHandler = std::function<Reply(const HttpRequest&)>;

class Router {
 public:
  // The request, its reply and how long the handler took.
  using Observer =
      std::function<void(const HttpRequest&, const Reply&, std::chrono::duration<double>)>;

  void post(const std::string& path, RouteHandler handler);
  void get(const std::string& path, RouteHandler handler);
  // GETs of every path that starts with `prefix` and has no route of its own.
  void get_prefix(const std::string& prefix, RouteHandler handler);
  // Sees every request and its reply, routed or not (the metrics count them).
  void observe(Observer observer) { observer_ = std::move(observer); }

  Reply dispatch(const HttpRequest& request) const;

 private:
  const RouteHandler* find(const HttpRequest& request) const;
  Reply route(const HttpRequest& request) const;

  std::map<std::pair<std::string, std::string>, RouteHandler> routes_;  // (path, method)
  std::vector<std::pair<std::string, RouteHandler>> get_prefixes_;
  Observer observer_;
};

}  // namespace bv::server
