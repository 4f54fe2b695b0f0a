# The X display a test runs on: started for the test, checked to answer a
# client, and taken down after it. Sourced by run-desktop.sh and
# run-on-display.sh:
#
#   display_who=run-desktop          # names the script in what it reports
#   display_dir=$tmp                 # a folder of the test's own, for the logs
#   source display.sh
#   display_start xvfb|xwayland      # exports DISPLAY, or fails the script
#   ...                              # display_stop runs when the script exits
#
#   xvfb      a virtual X server (Xvfb) with the openbox window manager;
#   xwayland  the X server a Wayland desktop gives a Qt 5 program: a rootless
#             Xwayland under a headless Wayland compositor (weston) with a
#             runtime folder of its own.
#
# Each display picks a free number itself, so tests run side by side: the
# kernel's abstract socket /tmp/.X11-unix/X<n>, which every X server here
# binds first, keeps two servers off one number.
#
# Xvfb runs with -noreset. Without it, Xvfb resets itself when its last
# set-up client leaves, and the reset
#  - closes every connection that is not yet through its set-up: a window
#    manager whose connection was accepted while the start's short-lived
#    check client was leaving is dropped, and says that it failed to open the
#    display;
#  - makes its listening socket anew when the socket's file is gone (a
#    neighbouring server that ends can remove it), and the next client is
#    then never served.
# Xwayland never resets under weston: weston's own window manager stays
# connected.
#
# A start whose display does not answer its first client, or whose server or
# window manager ends on the way, is taken down and made again, three starts
# at most; each retry says why in the test's output. A display that cannot be
# started fails the test with what its programs said.
#
# The waits for a start are long: beside other work (many tests at once) an
# Xvfb that names its display in half a second alone has taken more than
# 30 s, while a program that fails ends, which is seen at once; only one that
# hangs waits out a deadline. A server that named its display listens, so its
# first client waits for it rather than being refused: refused clients are
# retried for a short while only.
#
# Xvfb runs with -r (no key repeat): a key that XTest presses and lets go is
# one key press, however long the machine keeps the release from the server.
#
# TAVRIN_DISPLAY_XVFB and TAVRIN_DISPLAY_WESTON name another program to start
# in place of Xvfb or weston (the tests of this file give a faulty one).
#
# display_screen, when the caller sets it, is Xvfb's screen (1600x1000x24 when
# not set).

display_pids=""   # "pid:start time" of every process a start ran
display_last=""   # the process display_spawn started last
display_reason="" # why the last start failed

# True while the process runs (one that ended but is not yet waited for does
# not count).
display_running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [ -n "$state" ] && [ "${state:0:1}" != Z ]
}

# When a process started (empty once it is gone), so that it can be told from
# a later one given the same id.
display_started() {
  ps -o lstart= -p "$1" 2>/dev/null | tr -d ' '
}

# "pid:start time".
display_stamp() {
  echo "$1:$(display_started "$1")"
}

# A process's children, stamped.
display_children() {
  local pid
  for pid in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    display_stamp "$pid"
  done
}

# Ends a stamped process if it is still that process: at once if a polite
# request is not heard within 10 s.
display_end() {
  local pid=${1%%:*} started=${1#*:} deadline
  same() { [ "$(display_started "$pid")" = "$started" ]; }
  same || return 0
  kill "$pid" 2>/dev/null
  deadline=$(($(date +%s) + 10))
  while same && display_running "$pid" && [ "$(date +%s)" -lt "$deadline" ]; do
    sleep 0.05
  done
  if same && display_running "$pid"; then
    kill -9 "$pid" 2>/dev/null
    # Gone for good before the caller goes on (a killed process takes a
    # moment to end, more on a busy machine).
    deadline=$(($(date +%s) + 30))
    while same && display_running "$pid" && [ "$(date +%s)" -lt "$deadline" ]; do
      sleep 0.05
    done
  fi
  wait "$pid" 2>/dev/null
  return 0
}

# Takes down what the last start ran, the last started first, with the
# children a server started (weston's Xwayland and shell programs), which
# may outlive it.
display_stop() {
  local entry children="" list=""
  for entry in $display_pids; do
    list="$entry $list"
  done
  for entry in $list; do
    children="$children $(display_children "${entry%%:*}")"
    display_end "$entry"
  done
  for entry in $children; do
    display_end "$entry"
  done
  display_pids=""
}

# Runs a program in the background as part of the display, and stamps it.
display_spawn() {
  "$@" &
  display_last=$!
  display_pids="$display_pids $(display_stamp "$display_last")"
}

# Waits up to the given number of seconds by the clock (a loaded machine
# slows each try) for a command to succeed while the process given runs; a
# success counts only if that process still runs after it (a number that its
# server let go of may already be another display's).
display_await() {
  local seconds=$1 process=$2 deadline
  shift 2
  deadline=$(($(date +%s) + seconds))
  while :; do
    if "$@"; then
      display_running "$process"
      return
    fi
    display_running "$process" || return 1
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# A client that connects and reads the server's description.
display_answers() {
  timeout 60 xdpyinfo >"$display_dir/xdpyinfo.log" 2>&1
}

# What a start's programs said.
display_logs() {
  local log
  for log in "$display_dir"/*.log; do
    [ -f "$log" ] || continue
    echo "--- $(basename "$log" .log):"
    cat "$log"
  done
}

# Ends a start that failed, saying why.
display_failed() {
  display_reason=$1
  return 1
}

# Starts an Xvfb and waits until it answers its first client.
display_xvfb_server() {
  : >"$display_dir/display"
  display_spawn "${TAVRIN_DISPLAY_XVFB:-Xvfb}" -displayfd 3 -noreset -r -screen 0 "${display_screen:-1600x1000x24}" \
    -nolisten tcp 3>"$display_dir/display" 2>"$display_dir/xvfb.log"
  local server=$display_last
  # Xvfb writes the number it took once it accepts clients.
  if ! display_await 120 "$server" grep -q '[0-9]' "$display_dir/display"; then
    if display_running "$server"; then
      display_failed "Xvfb named no display within 120 s"
    elif grep -q '[0-9]' "$display_dir/display"; then
      display_failed "Xvfb ended just after it named :$(tr -dc '0-9' <"$display_dir/display")"
    else
      display_failed "Xvfb ended before it named its display"
    fi
    return
  fi
  export DISPLAY=":$(tr -dc '0-9' <"$display_dir/display")"
  display_await 10 "$server" display_answers || display_not_answered Xvfb "$server"
}

# Says why a server that named its display did not answer its first client.
display_not_answered() {
  if display_running "$2"; then
    display_failed "$1 on $DISPLAY did not answer its first client"
  else
    display_failed "$1 on $DISPLAY ended before it answered its first client"
  fi
}

# One start of an Xvfb with openbox.
display_try_xvfb() {
  display_xvfb_server || return
  # The window manager has taken the screen once it names its check window.
  display_spawn openbox --sm-disable >"$display_dir/openbox.log" 2>&1
  local wm=$display_last
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  if ! display_await 120 "$wm" wm_ready; then
    if display_running "$wm"; then
      display_failed "openbox did not take the screen of $DISPLAY within 120 s"
    else
      display_failed "openbox ended before it took the screen of $DISPLAY"
    fi
    return
  fi
}

# One start of a headless weston with Xwayland.
display_try_xwayland() {
  # weston makes the X server's socket in /tmp/.X11-unix but not the folder
  # (Xvfb does).
  if [ ! -d /tmp/.X11-unix ] && ! mkdir -p -m 1777 /tmp/.X11-unix 2>"$display_dir/folder.log"; then
    display_failed "cannot make /tmp/.X11-unix"
    return
  fi
  rm -rf "$display_dir/wayland"
  mkdir -m 700 "$display_dir/wayland"
  XDG_RUNTIME_DIR="$display_dir/wayland" display_spawn "${TAVRIN_DISPLAY_WESTON:-weston}" \
    --backend=headless-backend.so --xwayland --socket=tavrin --width=1600 --height=1000 \
    --idle-time=0 >"$display_dir/weston.log" 2>&1
  local server=$display_last
  # weston names the X display once it listens for X clients; Xwayland
  # starts at the first of them.
  listening() { grep -q 'xserver listening on display :[0-9]' "$display_dir/weston.log"; }
  offered() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$display_dir/weston.log" | head -n 1; }
  if ! display_await 120 "$server" listening; then
    if display_running "$server"; then
      display_failed "weston offered no X display within 120 s"
    elif listening; then
      display_failed "weston ended just after it offered $(offered)"
    else
      display_failed "weston ended before it offered an X display"
    fi
    return
  fi
  DISPLAY=$(offered)
  export DISPLAY
  display_await 30 "$server" display_answers || display_not_answered "weston's Xwayland" "$server"
}

# Starts the display, three times at most; fails the script when none
# answered. The caller's exit trap calls display_stop.
display_start() {
  local kind=$1 attempt reasons=""
  unset WAYLAND_DISPLAY WAYLAND_SOCKET
  for attempt in 1 2 3; do
    rm -f "$display_dir"/*.log
    if display_try_"$kind"; then
      [ "$attempt" -gt 1 ] && echo "$display_who: $DISPLAY answered at start $attempt" >&2
      return 0
    fi
    reasons="$reasons
  start $attempt: $display_reason"
    if [ "$attempt" -lt 3 ]; then
      {
        echo "$display_who: $display_reason; the display is started again"
        display_logs
      } >&2
    fi
    display_stop
  done
  {
    echo "$display_who: the $kind display could not be started in 3 starts:$reasons"
    display_logs
  } >&2
  exit 1
}
