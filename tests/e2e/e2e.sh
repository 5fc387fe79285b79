#!/usr/bin/env bash
# The program as a new user meets it, driven through its windows under Xvfb with xdotool:
# an empty program folder, the first user, the login, the main window, the Razas table from
# the menu (a new breed saved), its listing previewed and exported to PDF, Salir; then a
# second start that logs in with the remembered user and quits. Checks the breed's row in
# Tablas.db, the PDF's text and the exit codes; leaves screenshots in the output folder.
#
#   tests/e2e/e2e.sh BUILD_DIR [OUTPUT_DIR]
#
# PRADOMAR_E2E_WM=openbox runs the same path under that window manager. Exit 77: a tool is
# missing (the test is skipped).
set -uo pipefail

BUILD="$(cd "${1:?build folder}" && pwd)"
SALIDA="${2:-$BUILD/e2e}"
PROGRAMA="$BUILD/pradomar"

for herramienta in xvfb-run xdotool import sqlite3 pdftotext; do
  command -v "$herramienta" >/dev/null || { echo "SKIP: $herramienta is not installed"; exit 77; }
done
[ -x "$PROGRAMA" ] || { echo "FAIL: $PROGRAMA not built"; exit 1; }

# Without a display of our own, the same script runs again inside a private Xvfb at 1024x768.
if [ -z "${PRADOMAR_E2E_DENTRO:-}" ]; then
  export PRADOMAR_E2E_DENTRO=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "${BASH_SOURCE[0]}" "$BUILD" "$SALIDA"
fi

mkdir -p "$SALIDA"
TRABAJO="$(mktemp -d "${TMPDIR:-/tmp}/pradomar-e2e.XXXXXX")"
export PRADOMAR_HOME="$TRABAJO/programa"
export HOME="$TRABAJO/casa" XDG_CONFIG_HOME="$TRABAJO/casa/.config" XDG_RUNTIME_DIR="$TRABAJO/run"
mkdir -p "$PRADOMAR_HOME" "$HOME/Documentos" "$XDG_RUNTIME_DIR" "$TRABAJO/exporta"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM  # the real window system, not the test suite's offscreen one
export LC_ALL=C.UTF-8

PID=""
WM=""
fin() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null
  [ -n "$WM" ] && kill "$WM" 2>/dev/null
  rm -rf "$TRABAJO"
}
trap fin EXIT

falla() {
  exec 1>&2
  echo "FAIL: $*"
  import -window root "$SALIDA/fallo.png" 2>/dev/null
  echo "windows on screen:"; xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sed 's/^/  /'
  [ -f "$TRABAJO/programa.log" ] && { echo "program output:"; sed 's/^/  /' "$TRABAJO/programa.log"; }
  if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null && command -v gdb >/dev/null; then
    echo "where the program stands:"
    timeout 60 gdb -p "$PID" -batch -ex "thread apply all bt 25" 2>/dev/null | grep -E '^(#|Thread)' | head -120
  fi
  exit 1
}

# ID: the visible window whose title matches the pattern, waiting up to $2 seconds.
ID=""
ventana() {
  ID=$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -1)
  [ -n "$ID" ]
}
espera() { ventana "$1" "${2:-20}" || falla "no window \"$1\" after ${2:-20} s"; }
# Waits until no visible window matches the pattern.
desaparece() {
  local i
  for ((i = 0; i < ${2:-100}; i++)); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  falla "window \"$1\" still open"
}
# Child windows of the main window are not windows of the display: they are waited for by a
# pixel of the main window taking their colour (returns 1 after about $5 tenths of a second).
color() { import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}'; }
esperaColor() {
  local i
  for ((i = 0; i < ${5:-150}; i += 2)); do
    [ "$(color "$1" "$2" "$3")" = "$4" ] && return 0
    sleep 0.2
  done
  return 1
}
enfoca() {
  if [ -n "$WM" ]; then timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  else xdotool windowfocus "$1"; fi
  sleep 0.2
}
teclea() { xdotool type --delay 25 "$1"; }
tecla() { xdotool key --delay 60 "$@"; }
clic() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
vivo() { kill -0 "$PID" 2>/dev/null || falla "the program ended on its own ($*)"; }

arranca() {
  "$PROGRAMA" >"$TRABAJO/programa.log" 2>&1 &
  PID=$!
}
termina() {
  local rc
  wait "$PID"
  rc=$?
  PID=""
  [ "$rc" -eq 0 ] || falla "exit code $rc ($1)"
}

# The printer notice comes after the login on a machine without printers.
hayImpresora() { command -v lpstat >/dev/null && lpstat -e 2>/dev/null | grep -q .; }
avisoImpresora() {
  local id
  if hayImpresora; then
    ventana '^ATENCIÓN$' 3 || return 0
    id=$ID
  else
    espera '^ATENCIÓN$' 30; id=$ID
  fi
  enfoca "$id"; tecla Return
  desaparece '^ATENCIÓN$'
}

if [ -n "${PRADOMAR_E2E_WM:-}" ]; then
  command -v "$PRADOMAR_E2E_WM" >/dev/null || { echo "SKIP: $PRADOMAR_E2E_WM is not installed"; exit 77; }
  "$PRADOMAR_E2E_WM" >/dev/null 2>&1 &
  WM=$!
  sleep 1
fi

# A start with the user the last login left: the password, the printer notice, the main window.
entraRecordado() {
  arranca
  espera '^Introduzca Password$' 60
  enfoca "$ID"
  teclea "Clave.1"; tecla Tab Return
  desaparece '^Introduzca Password$' 200
  avisoImpresora
  sleep 1
  vivo "after the login ($1)"
  espera '^Pradomar V'; principal=$ID
  enfoca "$principal"
}
# Escritorio > Salir; the history restructuring is offered ("Atención"), answered with its
# default No.
sal() {
  enfoca "$principal"
  clic "$principal" 35 8; sleep 0.5
  tecla Up Return
  espera '^Atención$'; id=$ID
  [ -n "${2:-}" ] && import -window root "$SALIDA/$2.png"
  enfoca "$id"; tecla Return
  termina "$1"
}

# ---- first start on an empty program folder ----
arranca
espera '^ATENCIÓN$' 300; id=$ID          # "Debe definir los usuarios de la aplicación"
enfoca "$id"; tecla Return
espera '^Mantenimiento de Usuarios$'; id=$ID
enfoca "$id"
teclea "ana"; tecla Tab; teclea "Clave.1"; tecla Tab; teclea "Clave.1"; tecla Return
desaparece '^Mantenimiento de Usuarios$'
espera '^Introduzca Password$'; id=$ID
enfoca "$id"
# focus on the password: back to the year, then the password again
tecla shift+Tab shift+Tab; teclea "2025"; tecla Tab Tab; teclea "Clave.1"; tecla Tab Return
desaparece '^Introduzca Password$' 200
avisoImpresora
sleep 1
vivo "after the login"
espera '^Pradomar V'; principal=$ID

# Fichas > Fichas Comunes > Razas
enfoca "$principal"
clic "$principal" 93 8; sleep 0.5
tecla Down Down Down Right; sleep 0.3; tecla r
# the window "Razas": its actions panel
esperaColor "$principal" 100 400 '#CDDEF5' 300 || falla "the Razas window did not open"
sleep 0.5
# "Nuevo": the record window "Tabla de Razas", its first field focused (cyan)
clic "$principal" 45 130
esperaColor "$principal" 260 150 '#00FFFF' 60 || { clic "$principal" 45 130; esperaColor "$principal" 260 150 '#00FFFF' 200; } ||
  falla "the record window did not open"
teclea "77"; tecla Tab; teclea "Morucha Prueba"; tecla Tab; teclea "MOR"; tecla Tab
teclea "1,25"; tecla Tab; teclea "520"; tecla Tab
tecla F4
espera '^ATENCIÓN$'          # "¿Conforme con los datos (S/N)?"
tecla Return
espera '^Actualizar Pesos$'   # the animals without weight: none, answered No
tecla Escape
desaparece '^Actualizar Pesos$'
sleep 1
import -window root "$SALIDA/razas.png"

fila=$(sqlite3 "$PRADOMAR_HOME/BDatos/Tablas.db" \
  "SELECT Codigo || '|' || Nombre || '|' || Abreviatura || '|' || GananciaM || '|' || PesoSalidaM FROM Razas WHERE Codigo = '77'")
[ "$fila" = "77|Morucha Prueba|MOR|1.25|520.0" ] || falla "row in Tablas.db: '$fila'"

# "Imprimir": the ordering question (No), then the preview
clic "$principal" 50 214
espera '^Atención$'
tecla Escape
espera '^Visor de Listados$' 30; visor=$ID
sleep 1.5
import -window root "$SALIDA/visor.png"

# "Exportar PDF" into a folder of our own
enfoca "$visor"
clic "$visor" 123 40
espera '^Exportar listado$'; dialogo=$ID
enfoca "$dialogo"
tecla ctrl+a; teclea "$TRABAJO/exporta/LRazas.pdf"; tecla Return
desaparece '^Exportar listado$'
for ((i = 0; i < 50; i++)); do [ -s "$TRABAJO/exporta/LRazas.pdf" ] && break; sleep 0.1; done
texto=$(pdftotext -layout "$TRABAJO/exporta/LRazas.pdf" - 2>/dev/null)
for esperado in "EXPLOTACIÓN 99" "Listado de Razas" "Morucha Prueba" "MOR" "1,250" "520,00" "Razas:"; do
  grep -qF -- "$esperado" <<<"$texto" || falla "the PDF lacks \"$esperado\""
done
cp "$TRABAJO/exporta/LRazas.pdf" "$SALIDA/LRazas.pdf"

enfoca "$visor"; tecla Escape
desaparece '^Visor de Listados$'

sal "first start, Salir" restructurar

# ---- second start: the remembered user ----
entraRecordado "second start"
sal "second start, Salir"

# ---- a wrong password, then "Cancelar" at the login ----
arranca
espera '^Introduzca Password$' 60; id=$ID
enfoca "$id"
teclea "Mala"; tecla Tab Return
espera '^ATENCIÓN$'                     # "Password incorrecto"
tecla Return
desaparece '^ATENCIÓN$'
espera '^Introduzca Password$'; id=$ID
clic "$id" 261 181                      # "Cancelar"
termina "Cancelar at the login"

# ---- under a window manager: the main window closed from its title bar ----
if [ -n "$WM" ]; then
  entraRecordado "window manager"
  tecla alt+F4
  espera '^Atención$'; enfoca "$ID"; tecla Return
  termina "main window closed"
fi

# ---- another empty program folder: "Cancelar" at the first-user window, then at the login ----
export PRADOMAR_HOME="$TRABAJO/otro"
mkdir -p "$PRADOMAR_HOME"
arranca
espera '^ATENCIÓN$' 300; id=$ID
enfoca "$id"; tecla Return
espera '^Mantenimiento de Usuarios$'; id=$ID
enfoca "$id"; tecla Escape
desaparece '^Mantenimiento de Usuarios$'
espera '^Introduzca Password$'; id=$ID
clic "$id" 261 181
termina "Cancelar at the first-user window"
[ -z "$(sqlite3 "$PRADOMAR_HOME/BDatos/Empresas.db" "SELECT Login FROM Usuarios")" ] || falla "a user was created"

echo "PASS"
