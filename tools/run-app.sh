#!/usr/bin/env bash
# Installs what is missing, builds the utility and starts it.
#
#   tools/run-app.sh [arguments of the program]
#   tools/run-app.sh --demo   the utility on the device simulator, with a
#                             keyboard, a receiver with its keyboard and a
#                             mouse plugged in; no hardware needed
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/setup.sh"
build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BUILD_TESTS=OFF >/dev/null

if [ "${1:-}" = "--demo" ]; then
  shift
  cmake --build "$build" --target tavrin-sim -j"$(nproc)"
  # The simulated devices keep their profiles apart from the real ones.
  export XDG_DATA_HOME="$build/demo-data"
  mkdir -p "$XDG_DATA_HOME"
  export TAVRIN_SIM_DEVICES="${TAVRIN_SIM_DEVICES:-KBD101RGB,Dongle+KBD155BTRGB,MSD001}"
  exec "$build/bin/tavrin-sim" "$@"
fi

cmake --build "$build" --target tavrin -j"$(nproc)"
exec "$build/bin/tavrin" "$@"
