# What the end-to-end scenarios share, sourced by each of them: the private Xvfb at 1024x768
# (an optional window manager), an empty program folder of their own, the program started and
# waited for, the windows found by their titles, keys and clicks sent with xdotool, screenshots,
# and the failure report (the screen, the windows, the program's output and where it stands).
#
#   source comun.sh BUILD_DIR [OUTPUT_DIR]     (from the scenario script; ESCENARIO names it)
#
# Exit 77: a tool is missing (the scenario is skipped).
set -uo pipefail

BUILD="$(cd "${1:?build folder}" && pwd)"
SALIDA="${2:-$BUILD/e2e}"
PROGRAMA="$BUILD/pradomar"
ESCENARIO="${ESCENARIO:-e2e}"

for herramienta in xvfb-run xdotool import sqlite3 pdftotext; do
  command -v "$herramienta" >/dev/null || { echo "SKIP: $herramienta is not installed"; exit 77; }
done
[ -x "$PROGRAMA" ] || { echo "FAIL: $PROGRAMA not built"; exit 1; }

# Without a display of our own, the scenario runs again inside a private Xvfb at 1024x768. The
# free display is looked for from a random number up, so that scenarios started at the same
# moment (other suites on the machine) do not race for the same one.
if [ -z "${PRADOMAR_E2E_DENTRO:-}" ]; then
  export PRADOMAR_E2E_DENTRO=1
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$BUILD" "$SALIDA"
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
VIGIA=""
FINALES=()  # more clean-up steps of a scenario, run at the end
fin() {
  [ -n "$VIGIA" ] && { pkill -P "$VIGIA" 2>/dev/null; kill "$VIGIA" 2>/dev/null; }
  [ -n "$PID" ] && kill "$PID" 2>/dev/null
  [ -n "$WM" ] && kill "$WM" 2>/dev/null
  local paso
  for paso in "${FINALES[@]}"; do eval "$paso"; done
  rm -rf "$TRABAJO"
}
trap fin EXIT

falla() {
  exec 1>&2
  echo "FAIL ($ESCENARIO): $*"
  import -window root "$SALIDA/$ESCENARIO-fallo.png" 2>/dev/null
  echo "windows on screen:"; xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sed 's/^/  /'
  [ -f "$TRABAJO/programa.log" ] && { echo "program output:"; sed 's/^/  /' "$TRABAJO/programa.log"; }
  if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null && command -v gdb >/dev/null; then
    echo "where the program stands:"
    timeout 60 gdb -p "$PID" -batch -ex "thread apply all bt 25" 2>/dev/null | grep -E '^(#|Thread)' | head -120
  fi
  exit 1
}

# PRADOMAR_E2E_PLAZO: seconds after which the scenario stops itself and reports where it stands
# (the screen, the windows, the program's output and its threads), before the runner's own time
# limit would kill it without a word.
if [ -n "${PRADOMAR_E2E_PLAZO:-}" ]; then
  trap 'falla "still running after $PRADOMAR_E2E_PLAZO s"' USR1
  # away from the output the runner reads (a sleep left behind would keep it open)
  ( sleep "$PRADOMAR_E2E_PLAZO" && kill -USR1 $$ ) </dev/null >/dev/null 2>&1 &
  VIGIA=$!
fi

# A screenshot of the whole screen, numbered in the scenario's order.
CAPTURAS=0
captura() {
  CAPTURAS=$((CAPTURAS + 1))
  import -window root "$SALIDA/$(printf '%s-%02d-%s.png' "$ESCENARIO" "$CAPTURAS" "$1")" 2>/dev/null
}

# ID: the visible window whose title matches the pattern, waiting up to $2 seconds. The search
# is asked again until the time is up: one search can end early with nothing when a window it
# is looking at goes away under it (a progress window, a window manager's frame).
# A wait ends at once when the program has ended under it (a crash at start-up waits no longer
# than it takes to see it): the caller fails with the exit code and the program's output.
ID=""
termino() { [ -n "$PID" ] && [ -s "$TRABAJO/programa.rc" ]; }
porQueNo() {
  if termino; then echo "the program had ended, exit code $(cat "$TRABAJO/programa.rc")"
  else echo "after $1 s"; fi
}
ventana() {
  local hasta=$((SECONDS + ${2:-20}))
  while :; do
    ID=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
    [ -n "$ID" ] && return 0
    ((SECONDS >= hasta)) && return 1
    termino && return 1
    sleep 0.25
  done
}
espera() { ventana "$1" "${2:-20}" || falla "no window \"$1\": $(porQueNo "${2:-20}")"; }
# A click at x y ($2 $3) in the window that matches the pattern $1, asked again while that window
# stays: a click that comes while the window is still blocked by a message box that has just
# gone from the screen (its modality is let go a moment later, on a loaded machine) is dropped.
clicHastaQueSeVaya() {
  local intento i
  for ((intento = 0; intento < 3; intento++)); do
    ventana "$1" 1 || return 0
    clic "$ID" "$2" "$3"
    for ((i = 0; i < 50; i++)); do
      xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
      sleep 0.2
    done
  done
  falla "window \"$1\" still open after three clicks at $2,$3"
}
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
    termino && return 1
    sleep 0.2
  done
  return 1
}
# Waits until that pixel has another colour than $4.
esperaOtroColor() {
  local i c
  for ((i = 0; i < ${5:-150}; i += 2)); do
    c=$(color "$1" "$2" "$3")
    [ -n "$c" ] && [ "$c" != "$4" ] && return 0
    termino && return 1
    sleep 0.2
  done
  return 1
}
# The child window of the main window that is active, found by its title bar wherever the work
# area put it (the area's children are no windows of the display: no title to search for).
# cajaBarra: the box (WxH+X+Y) of the active frame's blue below the tool bar, "0x0..." with none;
# barraActiva waits up to $1 tenths of a second for a bar ($2 pixels long, if given) and gives
# TX TY, the left end of its top line, and TW its length; returns 1 if none came. hijo waits for
# it ($1 names the window, $2 the bar's length) and fails without it; clicHijo and dobleClicHijo
# click at x y from the left end of that bar, cierraHijo on the frame's close button.
cajaBarra() {
  import -window "$principal" -depth 8 png:- 2>/dev/null |
    convert - -crop +0+57 +repage -alpha off -fill black +opaque '#3499D8' -format '%@' info: 2>/dev/null
}
barraActiva() {
  local i caja
  for ((i = 0; i < ${1:-150}; i += 2)); do
    caja=$(cajaBarra)
    if [[ $caja =~ ^([0-9]+)x1\+([0-9]+)\+([0-9]+)$ ]] && [[ -z "${2:-}" || "${BASH_REMATCH[1]}" = "$2" ]]; then
      TW=${BASH_REMATCH[1]}; TX=${BASH_REMATCH[2]}; TY=$((BASH_REMATCH[3] + 57))
      return 0
    fi
    termino && return 1
    sleep 0.2
  done
  return 1
}
hijo() { barraActiva 150 "${2:-}" || falla "the $1 window did not open"; }
clicHijo() { clic "$principal" $((TX + $1)) $((TY + $2)); }
dobleClicHijo() { dobleClic "$principal" $((TX + $1)) $((TY + $2)); }
cierraHijo() { clic "$principal" $((TX + TW - 14)) $((TY + 8)); }
# The focused field of the main window's child windows is painted cyan (light orange when it
# has a lookup): waits until one is (or, with $1 "no", until none is).
FOCO=""
campoFoco() {
  import -window "$principal" png:- 2>/dev/null |
    convert - -fill '#FF00FF' -opaque '#00FFFF' -opaque '#FFDDA6' -fill black +opaque '#FF00FF' \
      -format '%@' info: 2>/dev/null
}
esperaFoco() {
  local i g
  for ((i = 0; i < ${2:-100}; i++)); do
    g=$(campoFoco)
    if [ "${1:-si}" = no ]; then [[ -z "$g" || "$g" == 0x0* ]] && return 0
    else [[ -n "$g" && "$g" != 0x0* ]] && { FOCO=$g; return 0; }; fi
    termino && return 1
    sleep 0.2
  done
  return 1
}
# Waits until the focused field is another one than $1 (a geometry of campoFoco).
esperaOtroFoco() {
  local i g
  for ((i = 0; i < ${2:-100}; i++)); do
    g=$(campoFoco)
    [[ -n "$g" && "$g" != 0x0* && "$g" != "$1" ]] && { FOCO=$g; return 0; }
    termino && return 1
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
dobleClic() { xdotool mousemove --window "$1" "$2" "$3" click --repeat 2 --delay 80 1; }
vivo() { kill -0 "$PID" 2>/dev/null || falla "the program ended on its own ($*)"; }

# The program runs under a small shell of its own that writes its exit code to a file when it
# ends: the code is read from there, whatever this shell has already reaped.
arranca() {
  rm -f "$TRABAJO/programa.pid" "$TRABAJO/programa.rc"
  ( "$PROGRAMA" >"$TRABAJO/programa.log" 2>&1 &
    echo $! >"$TRABAJO/programa.pid"
    wait $!
    echo $? >"$TRABAJO/programa.rc.tmp" && mv "$TRABAJO/programa.rc.tmp" "$TRABAJO/programa.rc" ) &
  local i
  for ((i = 0; i < 200; i++)); do [ -s "$TRABAJO/programa.pid" ] && break; sleep 0.05; done
  PID=$(cat "$TRABAJO/programa.pid" 2>/dev/null)
  [ -n "$PID" ] || falla "the program did not start"
}
termina() {
  local rc i
  for ((i = 0; i < 3000; i++)); do [ -s "$TRABAJO/programa.rc" ] && break; sleep 0.1; done
  rc=$(cat "$TRABAJO/programa.rc" 2>/dev/null)
  [ -n "$rc" ] || falla "the program did not end ($1)"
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

# The first start on the empty program folder: the first user (ana, Clave.1), the login with
# the year 2025, the printer notice, the main window ($principal).
primerArranque() {
  local id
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
}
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
# "¿Desea restructurar los históricos (S/N)?" ("Atención"), asked at the farm switch and at
# closing: $1 "si" answers Yes (Tab from the default No to "Sí", space) and waits for the
# restructuring window to go; anything else takes the default No. $2 names the screenshots.
restructura() {
  local id
  espera '^Atención$' 60; id=$ID
  [ -n "${2:-}" ] && captura "$2"
  enfoca "$id"
  if [ "$1" = si ]; then
    tecla Tab
    [ -n "${2:-}" ] && captura "$2-si"
    tecla space
    desaparece '^Atención$'
    if ventana '^Regeneranción de Histórico$' 10; then
      [ -n "${2:-}" ] && captura "$2-regenera"
      desaparece '^Regeneranción de Histórico$' 3000
    fi
  else
    tecla Return
    desaparece '^Atención$'
  fi
}
# Escritorio > Salir, the restructuring question answered $2 (default No), a screenshot of it
# named $3.
sal() {
  enfoca "$principal"
  clic "$principal" 35 8; sleep 0.5
  tecla Up Return
  restructura "${2:-no}" "${3:-}"
  termina "$1"
}
# "Exportar PDF" of the listing viewer ($1) into the file $2, then that viewer closed. Several
# viewers may stand one above the other: this one is raised for the click, and the Escape waits
# until it holds the focus itself (when the export dialog closes, the program hands the focus
# back to a viewer on its own, and that can come after ours).
exportaVisor() {
  local visor=$1 i
  xdotool windowraise "$visor" 2>/dev/null
  enfoca "$visor"
  clic "$visor" 123 40
  espera '^Exportar listado$'
  enfoca "$ID"
  tecla ctrl+a; teclea "$2"; tecla Return
  desaparece '^Exportar listado$'
  for ((i = 0; i < 100; i++)); do [ -s "$2" ] && break; sleep 0.1; done
  [ -s "$2" ] || falla "no PDF $2"
  for ((i = 0; i < 20; i++)); do
    enfoca "$visor"
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$visor" ] && break
    sleep 0.2
  done
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$visor" ] || falla "the viewer of $2 did not take the focus"
  tecla Escape
  for ((i = 0; i < 100; i++)); do
    xdotool search --onlyvisible --name '^Visor de Listados$' 2>/dev/null | grep -qx "$visor" || return 0
    sleep 0.1
  done
  falla "the viewer of $2 stayed open"
}
