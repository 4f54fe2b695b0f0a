#!/usr/bin/env bash
# Runs one desktop test on a virtual X display of its own (Xvfb, which picks a
# free display number itself, so tests can run side by side) with the openbox
# window manager, and a fresh temporary home, data and config location that
# is removed afterwards. The test starts tavrin-sim itself
# (TAVRIN_SIM_PROGRAM) and drives it with real X input through xdotool.
#
#   tests/desktop/run-desktop.sh <test program> <tavrin-sim> [test function...]
set -u
program=${1:?test program}
sim=${2:?path of tavrin-sim}
shift 2
for tool in Xvfb openbox xdotool xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run-desktop: $tool is missing (tools/setup.sh installs it)" >&2
    exit 1
  fi
done
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-desktop.XXXXXX")
xvfb=""
wm=""
finish() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap finish EXIT
mkdir -p "$tmp/tmp" "$tmp/home" "$tmp/config" "$tmp/cache" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home"
export XDG_CONFIG_HOME="$tmp/config"
export XDG_CACHE_HOME="$tmp/cache"
export XDG_RUNTIME_DIR="$tmp/runtime"
export TMPDIR="$tmp/tmp"
export TAVRIN_SIM_PROGRAM="$sim"
# Leaks of the X libraries are not this suite's business; the other tests
# check the program's own.
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
unset QT_QPA_PLATFORM

# Waits up to 20 s for a command to succeed.
await() {
  local what=$1
  shift
  for _ in $(seq 1 400); do
    "$@" && return 0
    sleep 0.05
  done
  echo "run-desktop: $what within 20 s" >&2
  exit 1
}

# Xvfb writes the display number it took once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
await "Xvfb did not start" grep -q '[0-9]' "$tmp/display"
export DISPLAY=":$(tr -dc '0-9' <"$tmp/display")"

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
await "openbox did not take the screen" wm_ready

"$program" "$@"
