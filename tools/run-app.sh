#!/usr/bin/env bash
# Installs what is missing, builds the utility and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/setup.sh"
build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target tavrin -j"$(nproc)"
exec "$build/bin/tavrin" "$@"
