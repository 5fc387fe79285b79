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
# missing (the test is skipped). The harness is in comun.sh.
ESCENARIO=razas
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"

# ---- first start on an empty program folder ----
primerArranque

# Fichas > Fichas Comunes > Razas
enfoca "$principal"
clic "$principal" 93 8; sleep 0.5
tecla Down Down Down Right; sleep 0.3; tecla r
# the window "Razas": its actions panel
esperaColor "$principal" 100 400 '#CDDEF5' 300 || falla "the Razas window did not open"
sleep 0.5
# "Nuevo": the record window "Tabla de Razas", centred in the area, its first field focused
# (cyan)
antes=$(campoFoco)
clic "$principal" 45 130
esperaOtroFoco "$antes" 30 || { clic "$principal" 45 130; esperaOtroFoco "$antes" 100; } || falla "the record window did not open"
teclea "77"; tecla Tab; teclea "Morucha Prueba"; tecla Tab; teclea "MOR"; tecla Tab
teclea "1,25"; tecla Tab; teclea "520"; tecla Tab
tecla F4
espera '^ATENCIÓN$'          # "¿Conforme con los datos (S/N)?"
tecla Return
espera '^Actualizar Pesos$'   # the animals without weight: none, answered No
tecla Escape
desaparece '^Actualizar Pesos$'
sleep 1
captura razas

fila=$(sqlite3 "$PRADOMAR_HOME/BDatos/Tablas.db" \
  "SELECT Codigo || '|' || Nombre || '|' || Abreviatura || '|' || GananciaM || '|' || PesoSalidaM FROM Razas WHERE Codigo = '77'")
[ "$fila" = "77|Morucha Prueba|MOR|1.25|520.0" ] || falla "row in Tablas.db: '$fila'"

# "Imprimir": the ordering question (No), then the preview
clic "$principal" 50 214
espera '^Atención$'
tecla Escape
espera '^Visor de Listados$' 30; visor=$ID
sleep 1.5
captura visor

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

sal "first start, Salir" no restructurar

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
espera '^Introduzca Password$'
clicHastaQueSeVaya '^Introduzca Password$' 261 181   # "Cancelar"
termina "Cancelar at the login"

# ---- under a window manager: the main window closed from its title bar ----
if [ -n "$WM" ]; then
  entraRecordado "window manager"
  tecla alt+F4
  restructura no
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
espera '^Introduzca Password$'
clicHastaQueSeVaya '^Introduzca Password$' 261 181
termina "Cancelar at the first-user window"
[ -z "$(sqlite3 "$PRADOMAR_HOME/BDatos/Empresas.db" "SELECT Login FROM Usuarios")" ] || falla "a user was created"

echo "PASS"
