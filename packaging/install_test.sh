#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks the installed copy on its own: with the
# build and source folders hidden (a private mount namespace lays empty folders over them), the
# installed game runs a headless script into the game scene, the installed server prints its
# help and serves with the installed default settings; the desktop
# entry and the AppStream metadata validate, and each manual page names every setting --help
# lists.
#   install_test.sh BUILD_DIR SOURCE_DIR PREFIX DESKTOP_FILE_VALIDATE APPSTREAMCLI
set -euo pipefail
build=$1 source=$2 prefix=$3 desktop_validate=$4 appstream=$5

fail() {
  echo "install test: $*" >&2
  exit 1
}

work=$(mktemp -d /tmp/brightvault-install-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
root=$work/root
DESTDIR=$root cmake --install "$build" >"$work/install.log" || fail "cmake --install failed"
bin=$root$prefix/bin
share=$root$prefix/share
for file in "$bin/brightvault" "$bin/brightvault-server" \
  "$share/applications/brightvault.desktop" "$share"/metainfo/*.metainfo.xml \
  "$share/man/man6/brightvault.6.gz" "$share/man/man8/brightvault-server.8.gz" \
  "$root$prefix/lib/systemd/system/brightvault-server.service"; do
  [ -f "$file" ] || fail "not installed: ${file#"$root"}"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/brightvault.png
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "no ${size}px icon: $icon"
done

"$desktop_validate" "$share/applications/brightvault.desktop" || fail "desktop entry invalid"
"$appstream" validate --no-net --pedantic "$share"/metainfo/*.metainfo.xml ||
  fail "AppStream metadata invalid"

# Every setting --help lists has its entry in the manual page.
check_man_page() {
  local help=$1 page=$2
  local keys
  keys=$(sed -n 's/^  \([a-z_0-9]*\) (.*default.*/\1/p' <<<"$help")
  [ -n "$keys" ] || fail "no settings in the help of ${page##*/}"
  for key in $keys; do
    zcat "$page" | grep -q "^\\\\fB${key}\\\\fR (" || fail "${page##*/} lacks the setting $key"
  done
}
check_man_page "$("$bin/brightvault" --help)" "$share/man/man6/brightvault.6.gz"
check_man_page "$("$bin/brightvault-server" --help)" "$share/man/man8/brightvault-server.8.gz"

# The rest runs with the build and the sources out of sight.
hide='mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@"'
namespace=(--mount)
if ! unshare "${namespace[@]}" sh -c "$hide" hide "$build" "$source" true 2>/dev/null; then
  namespace=(--map-root-user --mount)
  if ! unshare "${namespace[@]}" sh -c "$hide" hide "$build" "$source" true 2>/dev/null; then
    echo "install test: cannot hide the build folder (no mount namespace); skipped" >&2
    exit 77
  fi
fi
hidden_run() {
  unshare "${namespace[@]}" sh -c "$hide" hide "$build" "$source" "$@"
}
hidden_run sh -c '[ ! -e "$1/CMakeCache.txt" ]' - "$build" || fail "the build folder is not hidden"

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
state=$(printf 'seconds 3\nstate\n' | hidden_run "$bin/brightvault" --headless --seed 7) ||
  fail "the installed game failed: $state"
grep -q '"scene":"GameScene"' <<<"$state" || fail "the installed game did not reach the game scene: $state"

help=$(hidden_run "$bin/brightvault-server" --help) || fail "brightvault-server --help failed"
grep -q "^Usage: brightvault-server" <<<"$help" || fail "unexpected server help: $help"

config=$root$(sed -n 's/^ExecStart=.*--config //p' \
  "$root$prefix/lib/systemd/system/brightvault-server.service")
[ -f "$config" ] || fail "the unit's settings file is not installed: $config"
# The unit's settings as installed, the database in the scratch folder.
unshare "${namespace[@]}" sh -c "$hide" hide "$build" "$source" \
  "$bin/brightvault-server" --config "$config" --set port=0 --set db="$work/server.db" \
  >"$work/server.out" 2>&1 &
server=$!
for _ in $(seq 100); do
  grep -q "listening on http://127.0.0.1:" "$work/server.out" && break
  sleep 0.1
done
grep -q "listening on http://127.0.0.1:" "$work/server.out" || {
  kill "$server" 2>/dev/null || true
  fail "the installed server did not start: $(cat "$work/server.out")"
}
kill -TERM "$server"
wait "$server" || fail "the installed server did not stop cleanly: $(cat "$work/server.out")"
# With hmac_secret left empty the first start makes the secret, for the owner's eyes only.
[ "$(stat -c %a "$work/server.db.hmac-secret" 2>/dev/null)" = 600 ] ||
  fail "no owner-only hmac secret beside the database"
echo "install test: passed (prefix $prefix)"
