#!/usr/bin/env bash
# Processor time of the GUI thread for a start of the whole program on the
# simulator with one keyboard: first with no profile file (the program makes
# a fresh one), then again with that fresh file, then with a profile file of
# ten full profiles put in place of it; the last two are measured. The GUI thread's time is read after the given wall time, once start-up,
# identification and loading are over. Use a Release build.
#
#   tools/startbench.sh <build dir> [seconds] (default 12) [runs] (default 3)
set -euo pipefail
build=${1:?build directory with bin/tavrin-sim and bin/pagebench}
seconds=${2:-12}
runs=${3:-3}
program="$build/bin/tavrin-sim"
hz=$(getconf CLK_TCK)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/runtime" && chmod 700 "$tmp/runtime"

# GUI thread (the main thread) processor time of one start, in ms.
start_once() {
  local pid t
  HOME="$tmp" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" \
    QT_QPA_PLATFORM=offscreen TAVRIN_SIM_DEVICES=KBD101RGB "$program" >/dev/null 2>&1 &
  pid=$!
  sleep "$seconds"
  t=$(awk '{print $14 + $15}' "/proc/$pid/task/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $((t * 1000 / hz))
}

"$build/bin/pagebench" --make-file "$tmp/full.xml" >/dev/null
for run in $(seq "$runs"); do
  rm -rf "$tmp/data" "$tmp/config"
  start_once >/dev/null # makes the settings and a fresh profile file
  file=$(find "$tmp/data" -name tavrinProFile.xml | head -n 1)
  [ -n "$file" ] || { echo "no profile file was made"; exit 1; }
  size=$(stat -c %s "$file")
  fresh=$(start_once)
  cp "$tmp/full.xml" "$file"
  full=$(start_once)
  echo "run $run: GUI thread start-up: fresh file ($size bytes) ${fresh} ms," \
    "10-profile file ($(stat -c %s "$tmp/full.xml") bytes) ${full} ms"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
