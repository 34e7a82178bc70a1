#!/usr/bin/env bash
# Load run of brightvault-server: builds the server and the load clients (release build in
# build-bench/), then runs REQUESTS signed posts over CONNECTIONS keep-alive connections against
# fresh servers on 127.0.0.1 under PROTOCOL and checks that nothing acknowledged was lost; then the
# slow-client run (64 trickling and 900 idle connections beside an ordinary client for 10 s) and
# the connection flood (10,000 one-byte connections from 20 addresses, renewed every second, for
# 20 s, beside a client that opens a fresh connection for each request).
# The scale and fault runs (SERVERS on one database, FAULT injected) are server/bench/scale.sh.
# Usage: server/bench/run.sh [REQUESTS=200000] [CONNECTIONS=8] [PROTOCOL=hmac] [SERVERS=1]
#                            [sqlite|postgres] [none|kill|db-restart]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" brightvault-server bench_server bench_slow_clients bench_connection_flood >/dev/null
"$build/server/bench_server" "${1:-200000}" "${2:-8}" "${3:-hmac}" "${4:-1}" "${5:-sqlite}" "${6:-none}"
echo
"$build/server/bench_slow_clients" 64 900 10
echo
"$build/server/bench_connection_flood" 10000 20 20
