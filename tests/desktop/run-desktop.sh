#!/usr/bin/env bash
# Runs one desktop test on a virtual X display of its own with the openbox
# window manager, with a fresh temporary home, data and config location that
# is removed afterwards. The test starts tavrin-sim itself (TAVRIN_SIM_PROGRAM)
# and drives it with real X input through xdotool.
#
#   tests/desktop/run-desktop.sh <test program> <tavrin-sim> [test function...]
set -u
program=${1:?test program}
sim=${2:?path of tavrin-sim}
shift 2
for tool in xvfb-run openbox xdotool xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run-desktop: $tool is missing (tools/setup.sh installs it)" >&2
    exit 1
  fi
done
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-desktop.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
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

cat > "$tmp/session.sh" <<'SESSION'
#!/usr/bin/env bash
# The window manager first; the test begins once it has taken the screen.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
ready=0
for _ in $(seq 1 400); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    ready=1
    break
  fi
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
if [ "$ready" -ne 1 ]; then
  echo "run-desktop: openbox did not take the screen within 20 s" >&2
  exit 1
fi
"$@"
status=$?
kill "$wm" 2>/dev/null
exit $status
SESSION
xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" bash "$tmp/session.sh" "$program" "$@"
