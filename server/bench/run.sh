#!/usr/bin/env bash
# Load run of brightvault-server: builds the server and the load clients (release build in
# build-bench/). With at most one argument, the two protocols side by side on one SQLite server:
# md5 and hmac at 8 and at 32 connections, REQUESTS posts each, three times each in the order md5,
# hmac, hmac, md5, md5, hmac so that a drift in the machine's load falls on both alike, then
# hmac's share of md5's requests per second (the sums of their three runs).
# With more arguments, that one run. Then the slow-client run (64 trickling and 900 idle
# connections beside an ordinary client for 10 s) and the connection flood (10,000 one-byte
# connections from 20 addresses, renewed every second, for 20 s, beside a client that opens a
# fresh connection for each request). The server runs on SERVER_CPUS (0-2), the load
# clients on CLIENT_CPUS (3-8), as taskset -c takes them.
# The scale and fault runs (SERVERS on one database, FAULT injected) are server/bench/scale.sh,
# the ten-minute run server/bench/long.sh.
# Usage: server/bench/run.sh [REQUESTS=50000]
#        server/bench/run.sh REQUESTS CONNECTIONS [PROTOCOL=hmac] [SERVERS=1] [sqlite|postgres]
#                            [none|kill|db-restart]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" brightvault-server bench_server bench_slow_clients bench_connection_flood >/dev/null
cores=(--server-cpus="${SERVER_CPUS:-0-2}" --client-cpus="${CLIENT_CPUS:-3-8}")
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ $# -ge 2 ]; then
  "$build/server/bench_server" "$1" "$2" "${3:-hmac}" "${4:-1}" "${5:-sqlite}" "${6:-none}" "${cores[@]}"
else
  requests="${1:-50000}"
  rows="$(mktemp)"
  status=0
  trap 'rm -f "$rows"' EXIT
  for connections in 8 32; do
    for protocol in md5 hmac hmac md5 md5 hmac; do
      echo "== $protocol, $connections connections"
      out="$("$build/server/bench_server" "$requests" "$connections" "$protocol" 1 sqlite none \
        "${cores[@]}" 2>&1)" || status=1
      echo "$out"
      grep '^| ' <<<"$out" >>"$rows" || true
    done
  done
  echo
  echo "| database | protocol | servers | connections | requests/s | p50 | p99 | failed | books balance |"
  echo "|---|---|---|---|---|---|---|---|---|"
  cat "$rows"
  # Columns of a row: 3 protocol, 5 connections, 6 requests/s.
  awk -F'|' '{ sum[$3 "," $5] += $6 }
    END { for (c in sum) if (c ~ /hmac/) { split(c, k, ","); m = sum[" md5 ," k[2]];
          printf "hmac at %d connections: %.0f %% of md5'"'"'s requests/s\n", k[2], 100 * sum[c] / m } }' \
    "$rows" | sort -t' ' -k3n
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
"$build/server/bench_slow_clients" 64 900 10 || status=1
echo
"$build/server/bench_connection_flood" 10000 20 20 || status=1
exit "${status:-0}"
