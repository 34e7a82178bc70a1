/*
 * Both routes probe the database by reading the pots, and a failure becomes an empty optional:
 * health then answers 503, while metrics still answers 200 with the database marked down. The
 * handlers hold references, so the store and the metrics must outlive the router.
 */
#include "server/monitoring_routes.h"

#include "engine/log/log.h"
#include "server/outage_log.h"

namespace bv::server {
namespace {

std::optional<Pots> stored_pots(ReadStore& reads) {
  try {
    return reads.pots();
  } catch (const std::exception& error) {
    // Outages go through the throttled log; other failures are logged each time.
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    if (database && database->unavailable()) {
      log_unavailable(*database);
    } else {
      Log::warn(std::string("database check failed: ") + error.what());
    }
    return std::nullopt;
  }
}

}  // namespace

void install_health_route(Router& router, ReadStore& reads) {
  router.get(kHealthPath, [&reads](const HttpRequest&) {
    return stored_pots(reads) ? Reply{200, "OK"} : error_reply(503, "database unavailable");
  });
}

void install_metrics_route(Router& router, const Metrics& metrics, ReadStore& reads) {
  router.get(kMetricsPath, [&metrics, &reads](const HttpRequest&) {
    return Reply{200, metrics.render(stored_pots(reads))};
  });
}

}  // namespace bv::server
