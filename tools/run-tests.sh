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
# The fuzz targets need their own clang build of the input readers; the test
# suite runs each for a few seconds (tests/fuzz). Without clang they are skipped.
if command -v clang++-14 >/dev/null 2>&1 \
  && compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  fuzz="$here/build/fuzz"
  cmake -S "$here" -B "$fuzz" -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=Fuzz -DTAVRIN_FUZZ=ON -DTAVRIN_BUILD_TESTS=OFF >/dev/null
  cmake --build "$fuzz" -j"$(nproc)"
fi
# Sanitizer options are set per test by tests/run-isolated.sh.
(cd "$build" && ctest --output-on-failure -j"$(nproc)" "$@")
# The device transport and device link tests once more under ThreadSanitizer
# (label tsan), in a build of their own that makes only those programs, when
# the compiler can build with it and its programs run here (some kernels'
# address layouts refuse them); TAVRIN_TSAN_TESTS=0 leaves them out. Qt's own
# locking is invisible to it: the code it checks says where Qt orders a
# hand-over (hid/ThreadHandOver.h, tests/tsan/).
tsan_probe() {
  local dir status
  dir=$(mktemp -d)
  echo 'int main() { return 0; }' >"$dir/probe.cpp"
  c++ -fsanitize=thread -o "$dir/probe" "$dir/probe.cpp" >/dev/null 2>&1 && "$dir/probe" >/dev/null 2>&1
  status=$?
  rm -rf "$dir"
  return $status
}
if [ "${TAVRIN_TSAN_TESTS:-1}" != 0 ]; then
  if tsan_probe; then
    tsan="$here/build/tsan"
    cmake -S "$here" -B "$tsan" -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_WERROR=ON -DTAVRIN_TSAN=ON \
      -DTAVRIN_BUILD_TESTS=ON >/dev/null
    cmake --build "$tsan" -j"$(nproc)" --target tavrin_tsan_tests
    (cd "$tsan" && ctest --output-on-failure -j"$(nproc)" -L tsan "$@")
  else
    echo "ThreadSanitizer tests (label tsan) skipped: the compiler cannot build or run a ThreadSanitizer program here"
  fi
fi
