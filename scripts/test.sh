#!/usr/bin/env bash
# Builds everything and runs the whole test suite through ctest. A private PostgreSQL
# server is started for the server back-end tests and stopped at the end.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$ROOT/scripts/pg.sh"
if pg_start; then
  trap pg_stop EXIT
else
  echo "PostgreSQL could not be started: the server back-end tests will be skipped."
fi
cd "$BUILD"
# The suite's time at the end: the wall time, and the time of every program summed.
inicio=$(date +%s.%N)
set +e
ctest --output-on-failure -j"${PRADOMAR_JOBS:-$(nproc)}" "$@" 2>&1 | tee "$BUILD/ctest-ultima.log"
rc=${PIPESTATUS[0]}
set -e
fin=$(date +%s.%N)
awk -v inicio="$inicio" -v fin="$fin" '
  / Test +#[0-9]+: / { for (i = 2; i <= NF; i++) if ($i == "sec") { suma += $(i - 1); n++ } }
  END { printf "Suite time: %.1f s of test time summed over %d tests, %.1f s wall\n", suma, n, fin - inicio }' \
  "$BUILD/ctest-ultima.log"
exit "$rc"
