#!/usr/bin/env bash
# Longest input worth trying per target: a settings byte and a few 64-byte
# reports, or a file of the size the reader meets.
case "$1" in
  fuzz_linkreports) echo 1025 ;;
  fuzz_identify) echo 289 ;;
  fuzz_intelhex) echo 4096 ;;
  fuzz_layouts) echo 65536 ;;
  fuzz_lcdimage) echo 16384 ;;
  *) echo 8192 ;;
esac
