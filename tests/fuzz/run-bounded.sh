#!/usr/bin/env bash
# Runs one fuzz target for a few seconds: first every seed and every input
# that once made it fail, then new inputs. Exits 77 (skipped) when the
# target was not built.
#
#   run-bounded.sh <fuzz build folder> <target> [seconds]
set -euo pipefail
build=$1
target=$2
seconds=${3:-${TAVRIN_FUZZ_SECONDS:-5}}
here=$(cd "$(dirname "$0")" && pwd)
binary="$build/bin/$target"
if [ ! -x "$binary" ]; then
  echo "$target: not built (no clang fuzz build in $build), skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/make-corpus.py" "$work/seeds" >/dev/null
mkdir -p "$work/new" "$work/seeds/$target"
extra=()
[ -f "$here/$target.dict" ] && extra+=("-dict=$here/$target.dict")
# Leaks of system libraries are not ours (see tests/lsan.supp).
export LSAN_OPTIONS="suppressions=$here/../lsan.supp:print_suppressions=0"
# New inputs go to a folder of their own; the seeds are only read.
exec "$binary" -max_total_time="$seconds" -max_len="$(bash "$(dirname "$0")/max-len.sh" "$target")" -timeout=60 -rss_limit_mb=4096 \
  -artifact_prefix="$work/" "${extra[@]}" "$work/new" "$work/seeds/$target"
