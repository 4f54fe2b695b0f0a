#!/usr/bin/env bash
# Runs one test program as run-isolated.sh does (fresh home, data and config,
# the same sanitizer settings), but on real windows of an X server of its own
# through Qt's X11 platform:
#   xvfb      a virtual X server (Xvfb) with the openbox window manager;
#   xwayland  the X server a Wayland desktop gives a Qt 5 program: a rootless
#             Xwayland under a headless Wayland compositor (weston) started
#             here with a runtime folder of its own.
# The display is started for the run and taken down after it, so runs can go
# side by side; a display that cannot be started fails the run.
#
#   tests/desktop/run-on-display.sh xvfb|xwayland <test program> [arguments...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
kind=${1:-}
shift || true
case "$kind" in
  xvfb) tools="Xvfb openbox xprop" ;;
  xwayland) tools="weston Xwayland xdpyinfo" ;;
  *)
    echo "run-on-display: the display is xvfb or xwayland, not '$kind'" >&2
    exit 1
    ;;
esac
if [ $# -lt 1 ]; then
  echo "run-on-display: no test program given" >&2
  exit 1
fi
for tool in $tools; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run-on-display: $tool is missing (tools/setup.sh installs it)" >&2
    exit 1
  fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-display.XXXXXX")
server="" # Xvfb or weston
wm=""
# True while the process runs (a process that ended but is not yet waited for
# does not count).
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [ -n "$state" ] && [ "${state:0:1}" != Z ]
}
# A process's children, each as "pid:start time", so that one can be told
# from a later process given the same id.
children_of() {
  local pid
  for pid in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    echo "$pid:$(ps -o lstart= -p "$pid" 2>/dev/null | tr -d ' ')"
  done
}
# Ends a process started here, at once if a polite request is not heard
# within 10 s.
end_process() {
  local pid=$1 deadline
  kill "$pid" 2>/dev/null || return 0
  deadline=$(($(date +%s) + 10))
  while running "$pid" && [ "$(date +%s)" -lt "$deadline" ]; do
    sleep 0.05
  done
  running "$pid" && kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
finish() {
  # A server that ends removes its display's socket and lock file, and an X
  # server of weston's may do so after weston has let go of the number: the
  # display is taken down under the lock its start took (below), and every
  # server of it has ended before another display may start.
  exec 9>>/tmp/tavrin-display-start.lock
  flock -w 300 9
  [ -n "$wm" ] && end_process "$wm"
  if [ -n "$server" ]; then
    # weston ends the Xwayland and the shell programs it started; any that
    # outlives it is ended here by its id.
    local started entry pid deadline
    started=$(children_of "$server")
    end_process "$server"
    for entry in $started; do
      pid=${entry%%:*}
      same() { [ "$(ps -o lstart= -p "$pid" 2>/dev/null | tr -d ' ')" = "${entry#*:}" ]; }
      same || continue
      kill "$pid" 2>/dev/null
      deadline=$(($(date +%s) + 10))
      while same && running "$pid" && [ "$(date +%s)" -lt "$deadline" ]; do
        sleep 0.05
      done
      same && running "$pid" && kill -9 "$pid" 2>/dev/null
    done
  fi
  flock -u 9
  rm -rf "$tmp"
}
trap finish EXIT

# What the display's programs said, for a start that failed.
report() {
  echo "run-on-display: $1" >&2
  for log in "$tmp"/*.log; do
    [ -f "$log" ] || continue
    echo "--- $(basename "$log" .log):" >&2
    cat "$log" >&2
  done
  exit 1
}

# Waits up to 30 s by the clock (a loaded machine slows each try) for a
# command to succeed; stops early when the process given as first argument
# has ended.
await() {
  local process=$1
  shift
  local deadline=$(($(date +%s) + 30))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    "$@" && return 0
    running "$process" || return 1
    sleep 0.05
  done
  return 1
}

unset WAYLAND_DISPLAY WAYLAND_SOCKET
# An X server takes its display number in two steps (its sockets, then the
# lock file /tmp/.X<n>-lock), and weston's X server in the other order: a
# display started beside another one can find its number taken in between,
# and its server ends or its clients cannot connect. The test scripts start
# their displays one at a time, each until its server answers.
exec 9>>/tmp/tavrin-display-start.lock
flock -w 300 9 || report "another test's display start held the lock for 5 minutes"
if [ "$kind" = xvfb ]; then
  # Xvfb writes the display number it took once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" 9>&- &
  server=$!
  await "$server" grep -q '[0-9]' "$tmp/display" || report "Xvfb did not start"
  export DISPLAY=":$(tr -dc '0-9' <"$tmp/display")"
  # The window manager has taken the screen once it names its check window.
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 9>&- &
  wm=$!
  await "$wm" wm_ready || report "openbox did not take the screen"
else
  # weston makes the X server's socket in /tmp/.X11-unix but not the folder
  # (Xvfb does).
  if [ ! -d /tmp/.X11-unix ]; then
    mkdir -p -m 1777 /tmp/.X11-unix 2>"$tmp/folder.log" || report "cannot make /tmp/.X11-unix"
  fi
  mkdir -m 700 "$tmp/wayland"
  XDG_RUNTIME_DIR="$tmp/wayland" weston --backend=headless-backend.so --xwayland --socket=tavrin \
    --width=1600 --height=1000 --idle-time=0 >"$tmp/weston.log" 2>&1 9>&- &
  server=$!
  # weston names the X display once it listens for X clients; Xwayland
  # starts at the first of them.
  listening() { grep -q 'xserver listening on display :[0-9]' "$tmp/weston.log"; }
  await "$server" listening || report "weston did not offer an X display"
  export DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$tmp/weston.log" | head -n 1)
  x_ready() { timeout 10 xdpyinfo >"$tmp/xdpyinfo.out" 2>&1; }
  await "$server" x_ready || report "Xwayland did not answer on $DISPLAY"
fi
flock -u 9
exec 9>&-

# Leaks of the X libraries are not this run's business; the offscreen runs of
# the same programs check the program's own.
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
"$here/../run-isolated.sh" env QT_QPA_PLATFORM=xcb "$@"
