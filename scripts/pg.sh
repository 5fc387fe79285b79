# Starts a throw-away PostgreSQL server on a private port and folder for the tests,
# and exports PRADOMAR_TEST_PG with its connection string.
PG_PORT="${PRADOMAR_PG_PORT:-55439}"  # read again by pg_start
PG_DIR=""
pg_bin() { ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1; }
pg_start() {
  PG_PORT="${PRADOMAR_PG_PORT:-$PG_PORT}"
  local bin; bin="$(pg_bin)"
  [ -n "$bin" ] && [ -x "$bin/initdb" ] || return 1
  PG_DIR="$(mktemp -d /tmp/pradomar-pg.XXXXXX)"
  local runas=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres:postgres "$PG_DIR" || return 1
    runas=(runuser -u postgres --)
  fi
  "${runas[@]}" "$bin/initdb" -D "$PG_DIR/data" -U pradomar --auth=trust -E UTF8 >"$PG_DIR/initdb.log" 2>&1 || { cat "$PG_DIR/initdb.log"; return 1; }
  "${runas[@]}" "$bin/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/server.log" -w \
      -o "-p $PG_PORT -k $PG_DIR -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null || { cat "$PG_DIR/server.log"; return 1; }
  export PRADOMAR_TEST_PG="host=127.0.0.1 port=$PG_PORT user=pradomar dbname=postgres"
  echo "PostgreSQL test server on port $PG_PORT"
}
pg_stop() {
  local bin; bin="$(pg_bin)"
  if [ -n "$PG_DIR" ] && [ -d "$PG_DIR/data" ]; then
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$bin/pg_ctl" -D "$PG_DIR/data" -m fast stop >/dev/null 2>&1 || true
    else "$bin/pg_ctl" -D "$PG_DIR/data" -m fast stop >/dev/null 2>&1 || true; fi
    rm -rf "$PG_DIR"
  fi
}
