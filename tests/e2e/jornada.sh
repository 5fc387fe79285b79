#!/usr/bin/env bash
# A farm's working day, driven through the windows under Xvfb with xdotool as a new user
# drives them: the first start on an empty program folder, the masters the day needs, the
# default farm renamed and a second farm (07), a purchase guide of 5 animals entered and
# incorporated, an exit document of 2 completed as a sale, an exit document of 1 transferred
# to farm 07, the register book of both farms generated and finally updated, a pen transfer,
# the guide query, Salir with the histories restructured. Afterwards the data files hold the
# values typed, to the decimal, and the PDFs exported read as the references beside this script
# (referencias/, pdftotext -layout, today's date written as DD/MM/AAAA). Screenshots of every
# window go to the output folder.
#
#   tests/e2e/jornada.sh BUILD_DIR [OUTPUT_DIR]
#
# PRADOMAR_E2E_WM=openbox runs the same path under that window manager. Exit 77: a tool is
# missing (the test is skipped). PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the references from the
# PDFs of the run. The harness is in comun.sh.
#
# PRADOMAR_E2E_PARTES lists the year's parts to run (default: all; see below).
#
# PRADOMAR_E2E_MOTOR=pg runs the day on a PostgreSQL server: a database of its own on the server
# that PRADOMAR_TEST_PG names (scripts/pg.sh starts one), dropped afterwards. The program folder
# gets a new configuration record whose data location is that database (no window offers it to
# a new installation); the first start makes the installation there, and the day goes on as on
# the embedded files. The data checks read the same values from the server's schemas.
MOTOR="${PRADOMAR_E2E_MOTOR:-sqlite}"
ESCENARIO=jornada
if [ "$MOTOR" = pg ]; then
  ESCENARIO=jornada-pg
  if [ -z "${PRADOMAR_TEST_PG:-}" ]; then
    # under CI or scripts/test.sh the server's day is never skipped
    case "${CI:-}" in ""|false|0) ;; *) echo "FAIL: no PostgreSQL server (PRADOMAR_TEST_PG) under CI"; exit 1 ;; esac
    [ "${PRADOMAR_EXIGE_SERVIDOR:-}" != 1 ] || { echo "FAIL: no PostgreSQL server (PRADOMAR_TEST_PG)"; exit 1; }
    echo "SKIP: no PostgreSQL server (PRADOMAR_TEST_PG)"; exit 77
  fi
  command -v psql >/dev/null || { echo "SKIP: psql is not installed"; exit 77; }
fi
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
# The day the run began: a run that passes midnight holds papers and rows of either day.
HOY_INICIO=$(date +%F)
# today's date, and the day the run began, written as a mark (ISO in rows, dd/mm/yyyy in papers)
hoyComoMarca() {
  local d
  for d in "$HOY_INICIO" "$(date +%F)"; do
    set -- "$@" -e "s|$d|AAAA-MM-DD|g" -e "s|$(date -d "$d" +%d/%m/%Y)|DD/MM/AAAA|g"
  done
  sed "$@"
}
REFERENCIAS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/referencias"
DATOS="$PRADOMAR_HOME/BDatos"
EXPORTA="$TRABAJO/exporta"
if [ "$MOTOR" = pg ]; then
  SERVIDOR="$(sed -E 's/(^|[[:space:]])dbname=[^[:space:]]*//g' <<<"$PRADOMAR_TEST_PG")"
  BASE="pradomar_e2e_$$_$RANDOM"
  psql "$PRADOMAR_TEST_PG" -qAt -v ON_ERROR_STOP=1 -c "CREATE DATABASE $BASE" >/dev/null ||
    falla "the database $BASE could not be made on the server"
  FINALES+=("psql \"\$PRADOMAR_TEST_PG\" -qAt -c 'DROP DATABASE IF EXISTS $BASE WITH (FORCE)' >/dev/null 2>&1")
  CONEXION="$SERVIDOR dbname=$BASE"
  "$BUILD/tests/e2e_ubicacion" "$PRADOMAR_HOME" "pgsql:$CONEXION" || falla "no configuration record"
fi

# ---- helpers of the day ----

# A menu item: the menu bar title at x $1, then the items at (x $2, y $3) and, for a submenu,
# (x $4, y $5). Items are 22 pixels apart from y 29; a separator adds 2.
menu() {
  enfoca "$principal"
  clic "$principal" "$1" 8; sleep 0.6
  clic "$principal" "$2" "$3"; sleep 0.6
  if [ $# -ge 5 ]; then clic "$principal" "$4" "$5"; sleep 0.6; fi
}
# A task window of the main window is open while the point (100, 300) of the main window is
# not the white of its empty area, or an active child's title bar is seen (a window centred
# away from that point): waits for it to open ($1 names it), or to close.
abierta() {
  local i c
  for ((i = 0; i < 150; i += 2)); do
    c=$(color "$principal" 100 300)
    [ -n "$c" ] && [ "$c" != '#FFFFFF' ] && return 0
    [[ $(cajaBarra) =~ x1\+ ]] && return 0
    sleep 0.2
  done
  falla "the $1 window did not open"
}
cerrada() {
  local i
  for ((i = 0; i < 100; i += 2)); do
    [ "$(color "$principal" 100 300)" = '#FFFFFF' ] && [[ $(cajaBarra) == 0x0* ]] && return 0
    sleep 0.2
  done
  falla "the $1 window stayed open"
}
# A message box titled $1 answered with the keys that follow.
responde() {
  local titulo=$1
  shift
  espera "$titulo" 60
  enfoca "$ID"
  captura mensaje
  tecla "$@"
  sleep 0.3
  vuelve
}
# Without a window manager nobody gives the focus back to the main window when a dialog goes.
vuelve() {
  local i
  for ((i = 0; i < 20; i++)); do
    [ "$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)" -le 1 ] && { enfoca "$principal"; return 0; }
    sleep 0.1
  done
}
# The value of a query on a data file ($1: Empresas, Tablas, Fiches99 ...), rows as "a|b|c";
# on the server the file is its schema (empresas, tablas, f99 ...).
sql() {
  if [ "$MOTOR" = pg ]; then
    local esquema=${1,,}
    esquema=${esquema/#fiches/f}
    psql "$CONEXION" -qAt -F '|' -v ON_ERROR_STOP=1 -c "SET search_path TO $esquema, public" \
      -c "SET extra_float_digits = 0" -c "$2"
  else
    sqlite3 -separator '|' "$DATOS/$1.db" "$2"
  fi
}
# The embedded files print a whole number stored as a real as "1.0", the server as "1": both
# are compared as the server prints them (its reals with 15 digits, as the embedded files).
enteros() { sed -E 's/\.0(\||$)/\1/g'; }
compara() {
  local obtenido esperado
  obtenido=$(enteros <<<"$2" | hoyComoMarca)
  esperado=$(enteros <<<"$3" | hoyComoMarca)
  [ "$obtenido" = "$esperado" ] || falla "$1: expected
$esperado
got
$obtenido"
}
# True when the farm file ($1: Fiches07 ...) is there.
hayFichero() {
  if [ "$MOTOR" = pg ]; then
    [ "$(sql Empresas "SELECT count(*) FROM information_schema.schemata WHERE schema_name = '$(sed 's/^Fiches/f/' <<<"$1")'")" = 1 ]
  else
    [ -f "$DATOS/$1.db" ]
  fi
}
# A PDF's text against its reference (today's date, or the day the run began, as DD/MM/AAAA).
comparaPdf() {
  local nombre=$1 texto
  texto=$(pdftotext -layout "$2" - 2>/dev/null | hoyComoMarca)
  cp "$2" "$SALIDA/$ESCENARIO-$nombre.pdf"
  if [ -n "${PRADOMAR_ESCRIBE_REFERENCIAS:-}" ]; then
    mkdir -p "$REFERENCIAS"
    printf '%s\n' "$texto" >"$REFERENCIAS/$nombre.txt"
  fi
  [ -f "$REFERENCIAS/$nombre.txt" ] || falla "no reference $REFERENCIAS/$nombre.txt"
  diff -u "$REFERENCIAS/$nombre.txt" <(printf '%s\n' "$texto") >"$TRABAJO/$nombre.diff" ||
    falla "the PDF $nombre differs from its reference:
$(head -40 "$TRABAJO/$nombre.diff")"
}

# A table of Fichas > Fichas Comunes (its item at y $1, a name for the screenshots $2): each
# further argument a new record, its field values separated by "|", typed field after field
# with Tab and saved with F4 and Yes; $3 may be "+pesos" first for the breeds' weights question
# that follows a save. The list is closed with Esc and Yes.
maestro() {
  local y=$1 nombre=$2 pesos="" registro v ultimo i
  shift 2
  [ "${1:-}" = "+pesos" ] && { pesos=1; shift; }
  menu 93 150 75 380 "$y"
  esperaColor "$principal" 100 400 '#CDDEF5' 300 || falla "the $nombre window did not open"
  captura "$nombre"
  for registro in "$@"; do
    clic "$principal" 45 130
    esperaFoco si 50 || { clic "$principal" 45 130; esperaFoco; } || falla "no record window in $nombre"
    IFS='|' read -ra v <<<"$registro"
    ultimo=$((${#v[@]} - 1))
    for ((i = 0; i < ultimo; i++)); do teclea "${v[$i]}"; tecla Tab; done
    teclea "${v[$ultimo]}"
    captura "$nombre-registro"
    tecla F4
    responde '^ATENCIÓN$' Return          # "¿Conforme con los datos (S/N)?"
    if [ -n "$pesos" ]; then
      espera '^Actualizar Pesos$'          # the animals without weight: none, answered No
      enfoca "$ID"; tecla Escape
      desaparece '^Actualizar Pesos$'
    fi
    esperaFoco no 50 || falla "the record window of $nombre stayed open"
  done
  enfoca "$principal"; tecla Escape
  responde '^ATENCIÓN$' Return            # "¿Desea Salir (S/N)?"
  esperaColor "$principal" 100 400 '#FFFFFF' 100 || falla "the $nombre window stayed open"
}

# The clipboard's text (the system python3's tkinter reads it); the text of the focused field (select all,
# copy) or of the current cell of a grid (copy).
PORTAPAPELES_PY='import tkinter
r = tkinter.Tk()
r.withdraw()
try:
    print(r.clipboard_get())
except tkinter.TclError:
    print("")'
portapapeles() {
  /usr/bin/python3 -c 'import tkinter' 2>/dev/null || falla "/usr/bin/python3 with tkinter (python3-tk) is needed to read the fields"
  timeout 10 /usr/bin/python3 -c "$PORTAPAPELES_PY" 2>/dev/null
}
textoCampo() { tecla ctrl+a ctrl+c; sleep 0.3; portapapeles; }
copiaCelda() { tecla ctrl+c; sleep 0.3; portapapeles; }

# The weights prompt of a purchase line: the breed's gain and weight proposed, accepted
pesos() {
  espera '^Captura Pesos$' 20
  enfoca "$ID"
  captura pesos
  tecla Tab Tab
  responde '^ATENCIÓN$' Return          # "¿Conforme con los datos (S/N)?"
  desaparece '^Captura Pesos$'
  vuelve
}

# ---- the day, or a program folder saved after it ----
# PRADOMAR_E2E_DESDE=DIR (embedded files only) starts from the program folder and home that an earlier run
# saved with PRADOMAR_E2E_GUARDA=DIR at the end of the day, so that the year's parts can be
# worked on without the day; PRADOMAR_E2E_ANYO=0 runs the day alone.
DIR_E2E="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -n "${PRADOMAR_E2E_DESDE:-}" ]; then
  [ "$MOTOR" = sqlite ] || falla "PRADOMAR_E2E_DESDE is for the embedded files only"
  cp -a "$PRADOMAR_E2E_DESDE"/programa/. "$PRADOMAR_HOME"/ && cp -a "$PRADOMAR_E2E_DESDE"/casa/. "$HOME"/ ||
    falla "no program folder in $PRADOMAR_E2E_DESDE"
  # the saved record and settings name the folders of the run that saved them
  "$BUILD/tests/e2e_ubicacion" --conserva "$PRADOMAR_HOME" "$DATOS" || falla "the saved record was not moved"
  sed -i "s|/tmp/pradomar-e2e\.[A-Za-z0-9]*/|$TRABAJO/|g" "$HOME"/.config/Pradomar/Pradomar.conf "$HOME"/.config/QtProject.conf 2>/dev/null
  sed -i "s|^Exportacion=.*|Exportacion=$EXPORTA|" "$HOME/.config/Pradomar/Pradomar.conf" 2>/dev/null
else
  source "$DIR_E2E/dia.sh"
  if [ -n "${PRADOMAR_E2E_GUARDA:-}" ] && [ "$MOTOR" = sqlite ]; then
    rm -rf "$PRADOMAR_E2E_GUARDA"; mkdir -p "$PRADOMAR_E2E_GUARDA"
    cp -a "$PRADOMAR_HOME" "$PRADOMAR_E2E_GUARDA"/programa && cp -a "$HOME" "$PRADOMAR_E2E_GUARDA"/casa
  fi
fi

# ---- the rest of the year: each part starts the program again on the same data and ends
# with Salir; PRADOMAR_E2E_ANYO=servidor runs only the backup and restore of the exits' part ----
case "${PRADOMAR_E2E_ANYO:-1}" in
  1) PARTES="crianza salidas economia intercambio registros" ;;
  servidor) PARTES="salidas" ;;
  *) PARTES="" ;;
esac
PARTES="${PRADOMAR_E2E_PARTES:-$PARTES}"  # PRADOMAR_E2E_PARTES="crianza intercambio": only those parts, in that order
for parte in $PARTES; do
  [ -f "$DIR_E2E/anyo_$parte.sh" ] && source "$DIR_E2E/anyo_$parte.sh"
done
echo "PASS: a farm's working day through the windows"
