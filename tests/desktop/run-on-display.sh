#!/usr/bin/env bash
# Runs one test program as run-isolated.sh does (fresh home, data and config,
# the same sanitizer settings), but on real windows of an X server of its own
# through Qt's X11 platform:
#   xvfb      a virtual X server (Xvfb) with the openbox window manager;
#   xwayland  the X server a Wayland desktop gives a Qt 5 program: a rootless
#             Xwayland under a headless Wayland compositor (weston).
# The display (display.sh) is started for the run and taken down after it, so
# runs can go side by side; a display that cannot be started fails the run.
#
#   tests/desktop/run-on-display.sh xvfb|xwayland <test program> [arguments...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
kind=${1:-}
shift || true
case "$kind" in
  xvfb) tools="Xvfb openbox xprop xdpyinfo" ;;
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
display_who=run-on-display
display_dir=$tmp
# shellcheck source=display.sh
source "$here/display.sh"
trap 'display_stop; rm -rf "$tmp"' EXIT
display_start "$kind"

# Leaks of the X libraries are not this run's business; the offscreen runs of
# the same programs check the program's own.
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
"$here/../run-isolated.sh" env QT_QPA_PLATFORM=xcb "$@"
