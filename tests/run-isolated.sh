#!/usr/bin/env bash
# Runs one test executable headless, with a fresh temporary home, data and
# config location that is removed afterwards, so no test touches the real home.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/data" "$tmp/config" "$tmp/cache" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home"
export XDG_DATA_HOME="$tmp/data"
export XDG_CONFIG_HOME="$tmp/config"
export XDG_CACHE_HOME="$tmp/cache"
export XDG_RUNTIME_DIR="$tmp/runtime"
export QT_QPA_PLATFORM=offscreen
export TAVRIN_TEST_TMP="$tmp"
"$@"
