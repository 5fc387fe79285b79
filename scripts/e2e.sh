#!/usr/bin/env bash
# Runs the end-to-end scenarios N times in a row on the built program and says how many runs
# passed; exit 0 only when all did. A run is every scenario: the breeds' table
# (tests/e2e/e2e.sh) and a farm's working day (tests/e2e/jornada.sh) on the embedded files,
# and the same day on a private PostgreSQL server (scripts/pg.sh) when one can be started.
# Screenshots and the PDFs go to build/e2e/, each run's logs to build/e2e-N-SCENARIO.log.
#   scripts/e2e.sh [N]       (PRADOMAR_E2E_WM=openbox for runs under a window manager)
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${PRADOMAR_BUILD:-$ROOT/build}"
N="${1:-1}"
[ -x "$BUILD/pradomar" ] && [ -x "$BUILD/tests/e2e_ubicacion" ] || source "$ROOT/scripts/setup.sh"
ESCENARIOS=(razas:e2e.sh jornada:jornada.sh)
source "$ROOT/scripts/pg.sh"
if pg_start; then
  trap pg_stop EXIT
  ESCENARIOS+=(jornada-pg:jornada.sh)
else
  echo "PostgreSQL could not be started: the day on the server is not run."
fi
bien=0
for ((i = 1; i <= N; i++)); do
  inicio=$(date +%s)
  fallos=()
  for escenario in "${ESCENARIOS[@]}"; do
    nombre=${escenario%%:*}
    log="$BUILD/e2e-$i-$nombre.log"
    motor=sqlite
    [[ "$nombre" == *-pg ]] && motor=pg
    PRADOMAR_E2E_MOTOR=$motor bash "$ROOT/tests/e2e/${escenario#*:}" "$BUILD" "$BUILD/e2e" >"$log" 2>&1
    rc=$?
    if [ "$rc" -ne 0 ]; then
      fallos+=("$nombre")
      echo "run $i, $nombre: FAIL (exit $rc), log in $log"
      tail -n 20 "$log"
    fi
  done
  if [ ${#fallos[@]} -eq 0 ]; then
    bien=$((bien + 1))
    echo "run $i: PASS ($(($(date +%s) - inicio)) s)"
  else
    echo "run $i: FAIL ($(($(date +%s) - inicio)) s): ${fallos[*]}"
  fi
done
echo "$bien passed, $((N - bien)) failed"
[ "$bien" -eq "$N" ]
