#!/usr/bin/env bash
# Builds everything and runs the whole test suite through ctest. A private PostgreSQL
# server is started for the server back-end tests and stopped at the end; when it cannot
# be started the run fails, and every test program fails when it finds no server
# (PRADOMAR_EXIGE_SERVIDOR), so the suite never passes with its server half unrun.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$ROOT/scripts/pg.sh"
# The suite's temporary files in a folder of its own, removed at the end: a child process a test
# kills in the middle of its work (all-or-nothing, two writers) cannot remove its own.
PRUEBAS_TMP="$(mktemp -d /tmp/pradomar-pruebas.XXXXXX)"
termina() {
  pg_stop
  rm -rf "$PRUEBAS_TMP"
}
trap termina EXIT
export TMPDIR="$PRUEBAS_TMP"
if ! pg_start; then
  echo "PostgreSQL could not be started: the server back-end tests cannot run." >&2
  exit 1
fi
export PRADOMAR_EXIGE_SERVIDOR=1
cd "$BUILD"
# The suite's time at the end: the wall time, and the time of every program summed.
inicio=$(date +%s.%N)
set +e
# One test program a processor, and the end-to-end scenarios beside them: these spend nearly all
# their time waiting for a window (a sixth of a processor each), so ctest runs four tests more
# than there are processors (PRADOMAR_PRUEBAS_JOBS sets the number itself).
jobs="${PRADOMAR_PRUEBAS_JOBS:-$((${PRADOMAR_JOBS:-$(nproc)} + 4))}"
ctest --output-on-failure -j"$jobs" "$@" 2>&1 | tee "$BUILD/ctest-ultima.log"
rc=${PIPESTATUS[0]}
set -e
fin=$(date +%s.%N)
awk -v inicio="$inicio" -v fin="$fin" '
  / Test +#[0-9]+: / { for (i = 2; i <= NF; i++) if ($i == "sec") { suma += $(i - 1); n++ } }
  END { printf "Suite time: %.1f s of test time summed over %d tests, %.1f s wall\n", suma, n, fin - inicio }' \
  "$BUILD/ctest-ultima.log"
exit "$rc"
