#!/usr/bin/env bash
# Tests of the test display's start (display.sh).
#
#   display_start_test.sh serves xvfb|xwayland
#       The display as display.sh starts it, before any window manager, serves
#       every client while others come and go (tools/displaytest/x-client-check.py).
#   display_start_test.sh <fault> xvfb|xwayland run-on-display|run-desktop
#       The display's server fails its first start in the given way
#       (tools/displaytest/faulty-x-server.py): refuse and end must lead to a
#       second start and a passing test, and never to a failing test with its
#       reason after three starts.
set -u
here=$(cd "$(dirname "$0")" && pwd)
tools="$here/../../tools/displaytest"
case=${1:?case}
kind=${2:?xvfb or xwayland}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-display-test.XXXXXX")
fail() {
  echo "display_start_test $case $kind: $1" >&2
  [ -f "$tmp/out" ] && { echo "--- what the script said:" >&2; cat "$tmp/out" >&2; }
  exit 1
}

if [ "$case" = serves ]; then
  display_who=display_start_test
  display_dir=$tmp
  # shellcheck source=display.sh
  source "$here/display.sh"
  trap 'display_stop; rm -rf "$tmp"' EXIT
  if [ "$kind" = xvfb ]; then
    display_xvfb_server || fail "$display_reason"
  else
    display_try_xwayland || fail "$display_reason"
  fi
  python3 "$tools/x-client-check.py" || fail "the display did not serve every client"
  exit 0
fi

trap 'rm -rf "$tmp"' EXIT
script=${3:?run-on-display or run-desktop}
fault=$case
# The scripts run with these in their environment (this shell's own has
# them not), so every process they start carries them.
# The stand-in takes the place of the display's server.
if [ "$kind" = xvfb ]; then
  server=xvfb variable=TAVRIN_DISPLAY_XVFB
else
  server=weston variable=TAVRIN_DISPLAY_WESTON
fi
printf '#!/bin/sh\nexec python3 "%s" %s "$@"\n' "$tools/faulty-x-server.py" "$server" >"$tmp/$server"
chmod +x "$tmp/$server"
faulty=(env TAVRIN_FAULT="$fault" TAVRIN_FAULT_COUNT="$tmp/starts" "$variable=$tmp/$server")
# The test run on the display: its server must answer, and on xvfb openbox
# must hold the screen.
check='xdpyinfo >/dev/null && { [ "$0" = xwayland ] || xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; } && echo "the test ran on $DISPLAY"'
if [ "$script" = run-desktop ]; then
  [ "$kind" = xvfb ] || fail "run-desktop runs on xvfb only"
  "${faulty[@]}" bash "$here/run-desktop.sh" sh /nonexistent-sim -c "$check" "$kind" >"$tmp/out" 2>&1
else
  "${faulty[@]}" bash "$here/run-on-display.sh" "$kind" sh -c "$check" "$kind" >"$tmp/out" 2>&1
fi
status=$?
starts=$(cat "$tmp/starts" 2>/dev/null || echo 0)
case "$fault" in
  refuse | end)
    [ "$status" -eq 0 ] || fail "the test failed (status $status) where a second start was due"
    [ "$starts" -eq 2 ] || fail "the server was started $starts times, not 2"
    grep -q "the display is started again" "$tmp/out" || fail "the retry was not reported"
    grep -q "the test ran on :" "$tmp/out" || fail "the test did not run"
    ;;
  never)
    [ "$status" -ne 0 ] || fail "a display that never started passed the test"
    [ "$starts" -eq 3 ] || fail "the server was started $starts times, not 3"
    grep -q "display could not be started in 3 starts" "$tmp/out" || fail "the failure gave no reason"
    grep -q "a fault made for the test" "$tmp/out" || fail "the server's own message was not shown"
    grep -q "the test ran on" "$tmp/out" && fail "the test ran without a display"
    ;;
  *) fail "unknown fault" ;;
esac
# Nothing the runs started is left.
left=$(grep -lsz "^TAVRIN_FAULT_COUNT=$tmp/starts\$" /proc/[0-9]*/environ | cut -d/ -f3)
[ -z "$left" ] || fail "what the display's start ran outlived the test: $(ps -o pid=,args= -p "$(echo $left | tr ' ' ,)")"
echo "display_start_test $fault $kind $script: passed ($starts starts)"
cat "$tmp/out"
