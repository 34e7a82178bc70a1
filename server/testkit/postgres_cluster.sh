#!/usr/bin/env bash
# Starts or stops a throwaway PostgreSQL server for the tests and the load runs: a fresh cluster in
# a temporary folder, on 127.0.0.1 and a free port, with a random password for the user "bv".
# PostgreSQL refuses to run as root, so as root it runs as the "postgres" account the Debian
# package creates. STATE is a folder that receives "uri" (for dbname postgres), "password" and
# "data" (the cluster's folder).
# Usage: postgres_cluster.sh start|stop|restart|down|up STATE   (FSYNC=on for durable commits,
#        CPUS=LIST to keep the server on those cores, as taskset -c takes them)
set -euo pipefail
action="${1:?usage: postgres_cluster.sh start|stop|restart|down|up STATE}"
state="${2:?usage: postgres_cluster.sh start|stop|restart|down|up STATE}"

fail() {
  echo "postgres_cluster: $*" >&2
  exit 1
}

bindir=""
if command -v pg_config >/dev/null && [ -x "$(pg_config --bindir)/pg_ctl" ]; then
  bindir="$(pg_config --bindir)"
else
  bindir="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)"
fi
[ -n "$bindir" ] && [ -x "$bindir/initdb" ] && [ -x "$bindir/pg_ctl" ] ||
  fail "initdb and pg_ctl not found: install the postgresql package (scripts/install-deps)"

if [ "$(id -u)" -eq 0 ] && ! getent passwd postgres >/dev/null; then
  fail "running as root and there is no postgres account to run PostgreSQL as"
fi

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# pg_ctl_on DATA [taskset -c LIST] ARGS...: the postmaster and every backend inherit the cores.
pg_ctl_on() {
  local data="$1"
  shift
  local pin=()
  if [ "${1:-}" = taskset ]; then
    pin=("$1" "$2" "$3")
    shift 3
  fi
  as_owner "${pin[@]}" "$bindir/pg_ctl" -D "$data/cluster" -l "$data/server.log" -w -t 60 "$@"
}

start_server() {
  local data="$1" port="$2" pin=()
  if [ -s "$data/cpus" ]; then pin=(taskset -c "$(cat "$data/cpus")"); fi
  pg_ctl_on "$data" "${pin[@]}" -o "-p $port -k $data -c listen_addresses=127.0.0.1 -c fsync=$(cat "$data/fsync") \
    -c max_connections=400 -c shared_buffers=128MB" start >/dev/null ||
    fail "PostgreSQL did not start; its log ($data/server.log):
$(tail -n 20 "$data/server.log" 2>/dev/null)"
}

case "$action" in
  start)
    [ -f "$state/data" ] && "$0" stop "$state"
    mkdir -p "$state"
    data="$(mktemp -d /tmp/bv-postgres.XXXXXX)"
    chmod 755 "$data"
    password="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    printf '%s\n' "$password" >"$data/pwfile"
    if [ "$(id -u)" -eq 0 ]; then chown -R postgres: "$data"; fi
    as_owner "$bindir/initdb" -D "$data/cluster" -U bv --pwfile="$data/pwfile" -E UTF8 \
      --locale=C --auth-local=trust --auth-host=scram-sha-256 >"$data/initdb.log" 2>&1 ||
      fail "initdb failed: $(tail -n 20 "$data/initdb.log")"
    rm -f "$data/pwfile"
    port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"
    echo "$port" >"$data/port"
    echo "${FSYNC:-off}" >"$data/fsync"
    if [ -n "${CPUS:-}" ]; then echo "$CPUS" >"$data/cpus"; fi
    start_server "$data" "$port"
    printf '%s\n' "$data" >"$state/data"
    printf '%s\n' "$password" >"$state/password"
    chmod 600 "$state/password"
    printf 'postgresql://bv@127.0.0.1:%s/postgres\n' "$port" >"$state/uri"
    echo "postgres_cluster: PostgreSQL on 127.0.0.1:$port, data in $data"
    ;;
  down | up | restart)
    data="$(cat "$state/data")"
    if [ "$action" != up ]; then pg_ctl_on "$data" -m fast stop >/dev/null; fi
    if [ "$action" != down ]; then start_server "$data" "$(cat "$data/port")"; fi
    ;;
  stop)
    [ -f "$state/data" ] || exit 0
    data="$(cat "$state/data")"
    pg_ctl_on "$data" -m fast stop >/dev/null 2>&1 || true
    rm -rf "$data"
    rm -f "$state/data" "$state/password" "$state/uri"
    ;;
  *) fail "unknown action $action" ;;
esac
