#!/usr/bin/env bash
# Shows the home page filled with two keyboard records under Xvfb with the
# openbox window manager and saves a screenshot of the screen. Then checks that
# a QR bubble opened by a real click closes on a click outside it.
#
#   tools/home-screenshot.sh [build-dir] [output.png]
#
# The build directory defaults to build/demo and is configured and built as
# needed (target tavrin_homeshow; the pictures are drawn by the build).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/demo}
out=${2:-$build/home-screenshot.png}
program=$build/bin/tavrin_homeshow

if [ ! -x "$program" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target tavrin_homeshow
fi

# A private home, so the program's data directories stay out of the real one.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME=$tmp/home XDG_DATA_HOME=$tmp/home/.local/share XDG_CONFIG_HOME=$tmp/home/.config
export XDG_RUNTIME_DIR=$tmp/runtime
# A sanitizer build reports the desktop libraries' leaks at exit; not ours to judge here.
export ASAN_OPTIONS=detect_leaks=0
inner=$tmp/inner.sh
cat >"$inner" <<'INNER'
set -u
program=$1
out=$2
openbox >/dev/null 2>&1 &
wm=$!
log=$(mktemp)
"$program" >"$log" 2>&1 &
app=$!
# Wait until the page has been shown and painted.
for _ in $(seq 1 100); do
  grep -q '^ready' "$log" && break
  sleep 0.1
done
status=0
if grep -q '^ready' "$log"; then
  import -window root "$out"
  echo "screenshot: $out"
else
  echo "the home page did not come up:" >&2
  cat "$log" >&2
  status=1
fi
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
if [ $status -eq 0 ]; then
  "$program" --check-bubble || status=1
fi
kill "$wm" 2>/dev/null
rm -f "$log"
exit $status
INNER
xvfb-run -a -s "-screen 0 1280x860x24" bash "$inner" "$program" "$out"
