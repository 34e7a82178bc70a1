#!/usr/bin/env bash
# Load run of brightvault-server: builds the server and the load client (release build in
# build-bench/), then runs REQUESTS signed posts over CONNECTIONS keep-alive connections against
# fresh servers on 127.0.0.1 and checks that nothing acknowledged was lost.
# Usage: server/bench/run.sh [REQUESTS=200000] [CONNECTIONS=8] [SERVERS=1] [sqlite|postgres]
#                            [none|kill|db-restart]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" brightvault-server bench_server >/dev/null
exec "$build/server/bench_server" "${1:-200000}" "${2:-8}" "${3:-1}" "${4:-sqlite}" "${5:-none}"
