#!/usr/bin/env bash
# The long run: SECONDS of signed posts (hmac) over CONNECTIONS connections to one SQLite server,
# long enough for the replay guard to prune every second many times over, with the requests per
# second, p50, p99 and the server's memory of every minute; then the server idles past the replay
# window (65 s) and its memory is shown again. Not part of CI. The server runs on SERVER_CPUS
# (0-2), the load clients on CLIENT_CPUS (3-8).
# Usage: server/bench/long.sh [SECONDS=600] [CONNECTIONS=32]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" brightvault-server bench_server >/dev/null
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/server/bench_server" "${1:-600}s" "${2:-32}" hmac 1 sqlite none --idle=65 \
  --server-cpus="${SERVER_CPUS:-0-2}" --client-cpus="${CLIENT_CPUS:-3-8}"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
