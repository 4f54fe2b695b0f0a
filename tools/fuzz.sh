#!/usr/bin/env bash
# Long local fuzzing runs: builds the fuzz targets with clang (build/fuzz),
# writes their seed corpora and runs each target for the given seconds
# (default 600), at most four at a time. Findings land in
# build/fuzz/findings/<target>/, logs in build/fuzz/logs/<target>.log.
#
#   tools/fuzz.sh [seconds] [target...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
build="$here/build/fuzz"
jobs=${FUZZ_JOBS:-4}

cmake -S "$here" -B "$build" -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=Fuzz -DTAVRIN_FUZZ=ON -DTAVRIN_BUILD_TESTS=OFF >/dev/null
mkdir -p "$build/logs"
cmake --build "$build" -j"$jobs" >"$build/logs/build.log" 2>&1 || { tail -30 "$build/logs/build.log"; exit 1; }
python3 "$here/tests/fuzz/make-corpus.py" "$build/corpus"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for bin in "$build"/bin/fuzz_*; do targets+=("$(basename "$bin")"); done
fi

# Leaks of system libraries are not ours (see tests/lsan.supp).
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
mkdir -p "$build/logs"
run() {
  local target=$1
  local corpus="$build/long/$target" findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  local extra=()
  [ -f "$here/tests/fuzz/$target.dict" ] && extra+=("-dict=$here/tests/fuzz/$target.dict")
  # The reports are 64 bytes; files are kept small so that runs stay fast.
  "$build/bin/$target" -max_total_time="$seconds" -max_len="$(bash "$here/tests/fuzz/max-len.sh" "$target")" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$findings/" "${extra[@]}" "$corpus" "$build/corpus/$target" \
    >"$build/logs/$target.log" 2>&1 || echo "$target: failed, see $build/logs/$target.log"
  grep -E "stat::number_of_executed_units|cov:" "$build/logs/$target.log" | tail -2 | sed "s/^/$target: /"
}

running=0
for target in "${targets[@]}"; do
  run "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
