#!/usr/bin/env bash
# Builds and runs the benchmarks of bench/ (not part of the test suite).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
for b in "$BUILD"/bench/bench_*; do [ -x "$b" ] && QT_QPA_PLATFORM=offscreen "$b" "$@"; done
