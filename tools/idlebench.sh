#!/usr/bin/env bash
# Idle cost of the whole program: starts the simulator build of the program
# (tavrin-sim) headless with no device, one keyboard and four devices, lets
# it settle, and reports its processor time over a wall interval as a
# percentage of one core. Use a Release build on a quiet machine.
#
#   tools/idlebench.sh <build dir> [seconds] (default 30)
set -euo pipefail
build=${1:?build directory with bin/tavrin-sim}
seconds=${2:-30}
program="$build/bin/tavrin-sim"
hz=$(getconf CLK_TCK)

measure() {
  local devices=$1 tmp pid t0 t1
  tmp=$(mktemp -d)
  mkdir -p "$tmp/runtime" && chmod 700 "$tmp/runtime"
  HOME="$tmp" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" \
    QT_QPA_PLATFORM=offscreen TAVRIN_SIM_DEVICES="$devices" "$program" >/dev/null 2>&1 &
  pid=$!
  sleep 15 # start-up, identification and loading
  t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$tmp"
  awk -v d="$((t1 - t0))" -v hz="$hz" -v s="$seconds" -v n="${devices:-none}" \
    'BEGIN { printf "idle, devices %s: %.2f%% of one core over %d s\n", n, d * 100 / hz / s, s }'
}

# One program at a time: a second instance would hand over to the first.
measure ""
measure "KBD101RGB"
measure "KBD101RGB,KBD100RGB,KBD156BTRGB,MSD001"
