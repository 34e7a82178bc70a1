#!/usr/bin/env bash
# The scale run: the same load on one, two and four servers sharing one PostgreSQL (fsync on),
# and on one server with SQLite, then the fault runs (one of two servers killed mid-load,
# PostgreSQL stopped and started mid-load). Each run checks its books.
# Usage: server/bench/scale.sh [REQUESTS=50000] [CONNECTIONS=16]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" brightvault-server bench_server >/dev/null
requests="${1:-50000}"
connections="${2:-16}"
run() { "$build/server/bench_server" "$requests" "$connections" hmac "$@"; }
run 1 sqlite
for servers in 1 2 4; do run "$servers" postgres; done
run 2 postgres kill
run 2 postgres db-restart
