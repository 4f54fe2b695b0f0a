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
  # The display goes under the lock its start took (below): a server that
  # ends removes its display's socket and lock file.
  exec 9>>/tmp/tavrin-display-start.lock
  flock -w 300 9
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  flock -u 9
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

# What the display's programs said, for a start that failed.
report() {
  echo "run-desktop: $1" >&2
  echo "--- Xvfb (display ${DISPLAY:-none}):" >&2
  cat "$tmp/xvfb.log" >&2
  echo "--- openbox:" >&2
  cat "$tmp/openbox.log" >&2 2>/dev/null
  exit 1
}

# Waits up to 30 s by the clock (a loaded machine slows each try) for a
# command to succeed; stops early when the process given as second argument
# has ended.
await() {
  local process=$1
  shift
  local deadline=$(($(date +%s) + 30))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    "$@" && return 0
    kill -0 "$process" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# An X server takes its display number in two steps (its sockets, then the
# lock file /tmp/.X<n>-lock), and weston's X server in the other order: a
# display started beside another one can find its number taken in between,
# and its server ends or its clients cannot connect. The test scripts start
# their displays one at a time, each until its server answers.
exec 9>>/tmp/tavrin-display-start.lock
flock -w 300 9 || report "another test's display start held the lock for 5 minutes"

# Xvfb writes the display number it took once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" 9>&- &
xvfb=$!
await "$xvfb" grep -q '[0-9]' "$tmp/display" || report "Xvfb did not start"
export DISPLAY=":$(tr -dc '0-9' <"$tmp/display")"

# The window manager has taken the screen once it names its check window. One
# that ended before that is started again, twice at most.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for attempt in 1 2 3; do
  openbox --sm-disable >>"$tmp/openbox.log" 2>&1 9>&- &
  wm=$!
  await "$wm" wm_ready && break
  kill -0 "$wm" 2>/dev/null && report "openbox did not take the screen within 30 s"
  echo "(openbox ended, start $attempt)" >>"$tmp/openbox.log"
  wm=""
done
[ -n "$wm" ] || report "openbox ended three times before it took the screen"
flock -u 9
exec 9>&-

"$program" "$@"
