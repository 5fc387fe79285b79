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
ctest --output-on-failure -j"${PRADOMAR_JOBS:-$(nproc)}" "$@"
