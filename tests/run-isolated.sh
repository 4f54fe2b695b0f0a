#!/usr/bin/env bash
# Runs one test executable headless, with a fresh temporary home, data and
# config location that is removed afterwards, so no test touches the real home.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# Sanitizer settings. Allocation stacks come from the quick frame-pointer
# walk: the full walk doubled the time of the widget tests, and the known
# leaks of system libraries are matched by the frame inside the library.
export ASAN_OPTIONS="fast_unwind_on_malloc=1:detect_stack_use_after_return=0:${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# ThreadSanitizer build: any report fails the test.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/tmp" "$tmp/home" "$tmp/data" "$tmp/config" "$tmp/cache" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home"
export XDG_DATA_HOME="$tmp/data"
export XDG_CONFIG_HOME="$tmp/config"
export XDG_CACHE_HOME="$tmp/cache"
export XDG_RUNTIME_DIR="$tmp/runtime"
export QT_QPA_PLATFORM=offscreen
# Qt Test ends a test function after five minutes by default; beside other
# work a sanitizer build can come near that, so only a hang reaches the limit.
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-900000}"
export TAVRIN_TEST_TMP="$tmp"
# Local sockets and temporary files of the program under test stay private too.
export TMPDIR="$tmp/tmp"
"$@"
