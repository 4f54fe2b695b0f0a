#!/usr/bin/env bash
# Installs what is missing, builds the test build (warnings as errors,
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs the whole suite.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/setup.sh"
build="$here/build/test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_WERROR=ON -DTAVRIN_SANITIZE=ON \
  -DTAVRIN_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
# Sanitizer options are set per test by tests/run-isolated.sh.
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
