/*
 * Finds a handler by exact path and method, then, for GETs only, by prefix. Dispatch times that
 * call and hands the finished reply to the observer, error replies included. The tables have no
 * lock, so all routes and the observer must be set before threads start to dispatch.
 */
#include "server/router.h"

#include "engine/log/log.h"

namespace bv::server {

void Router::post(const std::string& path, RouteHandler handler) {
  routes_[{path, "POST"}] = std::move(handler);
}

void Router::get(const std::string& path, RouteHandler handler) {
  routes_[{path, "GET"}] = std::move(handler);
}

void Router::get_prefix(const std::string& prefix, RouteHandler handler) {
  get_prefixes_.emplace_back(prefix, std::move(handler));
}

Reply Router::dispatch(const HttpRequest& request) const {
  const auto started = std::chrono::steady_clock::now();
  Reply reply = route(request);
  if (observer_) observer_(request, reply, std::chrono::steady_clock::now() - started);
  return reply;
}

const RouteHandler* Router::find(const HttpRequest& request) const {
  if (auto route = routes_.find({request.path, request.method}); route != routes_.end()) {
    return &route->second;
  }
  if (request.method != "GET") return nullptr;
  // Prefixes are tried in the order they were added and the first match wins, so a longer prefix
  // has to be added before a shorter one that it begins with.
  for (const auto& [prefix, handler] : get_prefixes_) {
    if (request.path.starts_with(prefix)) return &handler;
  }
  return nullptr;
}

Reply Router::route(const HttpRequest& request) const {
  const RouteHandler* handler = find(request);
  if (!handler) {
    // The empty method sorts before any real one, so this lands on the path's first route whatever
    // its method: a GET of a path that has only a POST route gets 405.
    auto same_path = routes_.lower_bound({request.path, ""});
    bool known = same_path != routes_.end() && same_path->first.first == request.path;
    return known ? error_reply(405, "method not allowed") : error_reply(404, "not found");
  }
  try {
    return (*handler)(request);
  } catch (const std::exception& error) {
    Log::error(std::string("request failed: ") + error.what());
    return error_reply(500, "server error");
  }
}

}  // namespace bv::server
