# Starts a throw-away PostgreSQL server on a private port and folder for the tests,
# and exports PRADOMAR_TEST_PG with its connection string. The port asked for
# (PRADOMAR_PG_PORT, else 55439) is tried first; when something else holds it, the
# server goes to a free port of its own. pg_start fails when the installed server
# cannot be started at all.
PG_PORT="${PRADOMAR_PG_PORT:-55439}"  # read again by pg_start
PG_DIR=""
pg_bin() { ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1 || true; }
# True when something answers on that port of 127.0.0.1.
pg_puerto_ocupado() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
# The ports to try: the one asked for, then others picked at random from a range the
# system does not hand out to outgoing connections.
pg_puertos() {
  echo "$1"
  local i
  for ((i = 0; i < 40; i++)); do echo $((20000 + RANDOM % 12000)); done
}
pg_start() {
  PG_PORT="${PRADOMAR_PG_PORT:-$PG_PORT}"
  local bin; bin="$(pg_bin)"
  [ -n "$bin" ] && [ -x "$bin/initdb" ] && [ -x "$bin/pg_ctl" ] && [ -x "$bin/postgres" ] ||
    { echo "PostgreSQL is not installed (no initdb, pg_ctl and postgres under /usr/lib/postgresql)" >&2; return 1; }
  PG_DIR="$(mktemp -d /tmp/pradomar-pg.XXXXXX)"
  local runas=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres:postgres "$PG_DIR" || return 1
    runas=(runuser -u postgres --)
  fi
  "${runas[@]}" "$bin/initdb" -D "$PG_DIR/data" -U pradomar --auth=trust -E UTF8 >"$PG_DIR/initdb.log" 2>&1 || { cat "$PG_DIR/initdb.log"; return 1; }
  local puerto
  for puerto in $(pg_puertos "$PG_PORT"); do
    pg_puerto_ocupado "$puerto" && continue
    # another program may take the port between the look and the start: then the next one
    if "${runas[@]}" "$bin/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/server.log" -w \
        -o "-p $puerto -k $PG_DIR -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null; then
      PG_PORT="$puerto"
      export PRADOMAR_TEST_PG="host=127.0.0.1 port=$PG_PORT user=pradomar dbname=postgres"
      echo "PostgreSQL test server on port $PG_PORT"
      return 0
    fi
  done
  cat "$PG_DIR/server.log"
  return 1
}
pg_stop() {
  local bin; bin="$(pg_bin)"
  if [ -n "$PG_DIR" ] && [ -d "$PG_DIR/data" ]; then
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$bin/pg_ctl" -D "$PG_DIR/data" -m fast stop >/dev/null 2>&1 || true
    else "$bin/pg_ctl" -D "$PG_DIR/data" -m fast stop >/dev/null 2>&1 || true; fi
    rm -rf "$PG_DIR"
  fi
}
