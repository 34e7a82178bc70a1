#pragma once
// The operators' routes: GET /healthz for a load balancer (200 "OK" when the database answers,
// else 503), and GET /metrics with the server's counters in the Prometheus text format.
#include "server/metrics.h"
#include "server/router.h"
#include "server/storage.h"

namespace bv::server {

inline constexpr const char* kHealthPath = "/healthz";
inline constexpr const char* kMetricsPath = "/metrics";

void install_health_route(Router& router, ReadStore& reads);
void install_metrics_route(Router& router, const Metrics& metrics, ReadStore& reads);

}  // namespace bv::server
