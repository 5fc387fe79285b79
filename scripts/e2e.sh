#!/usr/bin/env bash
# Runs the end-to-end test (tests/e2e/e2e.sh) N times in a row on the built program and says
# how many passed; exit 0 only when all did. Screenshots and the last PDF go to build/e2e/.
#   scripts/e2e.sh [N]       (PRADOMAR_E2E_WM=openbox for a run under a window manager)
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${PRADOMAR_BUILD:-$ROOT/build}"
N="${1:-1}"
[ -x "$BUILD/pradomar" ] || source "$ROOT/scripts/setup.sh"
bien=0
for ((i = 1; i <= N; i++)); do
  inicio=$(date +%s)
  if bash "$ROOT/tests/e2e/e2e.sh" "$BUILD" "$BUILD/e2e" >"$BUILD/e2e-$i.log" 2>&1; then
    bien=$((bien + 1))
    echo "run $i: PASS ($(( $(date +%s) - inicio )) s)"
  else
    echo "run $i: FAIL ($(( $(date +%s) - inicio )) s), log in $BUILD/e2e-$i.log"
    tail -n 20 "$BUILD/e2e-$i.log"
  fi
done
echo "$bien passed, $((N - bien)) failed"
[ "$bien" -eq "$N" ]
