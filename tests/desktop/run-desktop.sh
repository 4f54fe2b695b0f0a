#!/usr/bin/env bash
# Runs one desktop test on a virtual X display of its own (Xvfb with the
# openbox window manager, started by display.sh, so tests can run side by
# side) and a fresh temporary home, data and config location that is removed
# afterwards. The test starts tavrin-sim itself (TAVRIN_SIM_PROGRAM) and
# drives it with real X input through xdotool.
#
#   tests/desktop/run-desktop.sh <test program> <tavrin-sim> [test function...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
program=${1:?test program}
sim=${2:?path of tavrin-sim}
shift 2
for tool in Xvfb openbox xdotool xprop xdpyinfo; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run-desktop: $tool is missing (tools/setup.sh installs it)" >&2
    exit 1
  fi
done
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-desktop.XXXXXX")
display_who=run-desktop
display_dir=$tmp
# shellcheck source=display.sh
source "$here/display.sh"
trap 'display_stop; rm -rf "$tmp"' EXIT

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
# A flow drives a sanitizer build through many steps, each waited on: beside
# other work one can take minutes. Qt Test's own limit of a test function
# (5 minutes) is raised to stay under the suite's limit of the test.
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-540000}"
unset QT_QPA_PLATFORM

# The window manager, too, keeps its settings and cache in the fresh home.
display_start xvfb
"$program" "$@"
