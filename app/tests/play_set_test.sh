#!/usr/bin/env bash
# make play's own footprint: its package set holds no database server, no clang or LLVM, no
# packaging checker and no test library, and the build configures without the test libraries
# (as on a machine where only that set is installed) with the game and the server to build.
# Usage: play_set_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"

forbidden='^(postgresql.*|clang.*|llvm.*|libclang.*|lintian|libgtest-dev|libgmock-dev|libbenchmark-dev|libcpp-httplib-dev|wrk|xvfb)$'
if "$source/scripts/install-deps" --list play | grep -E "$forbidden"; then
  echo "FAIL: make play's set holds the packages above" >&2
  exit 1
fi

cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
targets="$(ninja -C "$work/build" -t targets all)"
for program in app/brightvault server/brightvault-server; do
  grep -q "^$program:" <<<"$targets" || { echo "FAIL: no target $program" >&2; exit 1; }
done
if grep -q "test_" <<<"$targets"; then
  echo "FAIL: test targets without the test libraries" >&2
  exit 1
fi
echo "ok: make play's set and a build without the test libraries"
