// The browser build's stand-in for app/launch/local_server.cpp: the page is always served by a
// game server (server_url is the page's origin), so there is no machine's own server to start.
#include "app/launch/local_server.h"

namespace bv::app {

std::vector<config::Spec> local_server_specs() {
  return {};
}

void start_local_server(const config::Settings& /*settings*/) {}

void stop_local_server() {}

}  // namespace bv::app
