#!/usr/bin/env bash
# The scale run: one, two and four servers sharing one PostgreSQL (fsync on), each server with
# CONNECTIONS keep-alive connections of its own (more servers serve more players), beside one
# server with SQLite; then the fault runs (one of two servers killed mid-load, PostgreSQL stopped
# and started mid-load). The PostgreSQL runs go 1, 2, 4, 4, 2, 1 servers, so that a drift in the
# machine's load falls on every count alike. PostgreSQL runs on DB_CPUS (0-3), server i on the
# i-th of SERVER_CPUS (4/5/6/7), the load clients on CLIENT_CPUS (8-14), as taskset -c takes them.
# Each run checks its books; the end shows two and four servers' requests per second against
# one's (the sums of their two runs).
# Usage: server/bench/scale.sh [REQUESTS=100000] [CONNECTIONS=16]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" brightvault-server bench_server >/dev/null
requests="${1:-100000}"
connections="${2:-16}"
cores=(--db-cpus="${DB_CPUS:-0-3}" --server-cpus="${SERVER_CPUS:-4/5/6/7}"
  --client-cpus="${CLIENT_CPUS:-8-14}")
rows="$(mktemp)"
status=0
trap 'rm -f "$rows"' EXIT
run() {
  local servers="$1"
  shift
  echo "== $servers server(s), $*"
  out="$("$build/server/bench_server" "$((requests * servers))" "$((connections * servers))" hmac \
    "$servers" "$@" "${cores[@]}" 2>&1)" || status=1
  echo "$out"
  grep '^| ' <<<"$out" >>"$rows" || true
}
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
run 1 sqlite
for servers in 1 2 4 4 2 1; do run "$servers" postgres; done
run 2 postgres kill
run 2 postgres db-restart
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| database | protocol | servers | connections | requests/s | p50 | p99 | failed | books balance |"
echo "|---|---|---|---|---|---|---|---|---|"
cat "$rows"
# The PostgreSQL rows without a fault are the second to the seventh.
awk -F'|' 'NR >= 2 && NR <= 7 { rate[$4 + 0] += $6 }
  END { printf "two servers: %.2fx one server'"'"'s requests/s, four: %.2fx\n", rate[2] / rate[1], rate[4] / rate[1] }' "$rows"
exit "$status"
