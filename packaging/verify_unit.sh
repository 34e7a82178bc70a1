#!/bin/sh
# The server's unit as systemd reads it: `systemd-analyze verify` must pass without a word.
# ExecStart names the built server (systemd checks that it exists). Skipped (77) without systemd.
# Usage: verify_unit.sh UNIT SERVER_BINARY
set -eu
unit=$1 binary=$2
command -v systemd-analyze >/dev/null 2>&1 || { echo "systemd-analyze not installed"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sed "s#^ExecStart=[^ ]*#ExecStart=$binary#" "$unit" > "$dir/brightvault-server.service"
if ! out=$(systemd-analyze verify --man=no "$dir/brightvault-server.service" 2>&1); then
  echo "$out"
  exit 1
fi
if [ -n "$out" ]; then
  echo "$out"
  exit 1
fi
echo "unit verified"
