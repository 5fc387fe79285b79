#!/usr/bin/env bash
# The layering check on small trees: a clean tree passes; each kind of wrong include fails and
# names the file and the header.
set -u
CHECK="$1"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
fallos=0
pasados=0

# arbol NAME: a clean tree of every layer in $tmp/NAME
arbol() {
  local d="$tmp/$1"
  mkdir -p "$d"/src/{platform,common,schema,framework/ui,reports,masters,herd,movements,shell/ui,app}
  echo '#pragma once' > "$d/src/platform/Base.h"
  printf '#include "platform/Base.h"\n#include <QString>\n' > "$d/src/common/Comun.h"
  printf '#include "common/Comun.h"\n' > "$d/src/schema/Esquema.cpp"
  printf '#include "schema/Esquema.h"\n#include <QWidget>\n#include "framework/ui/Otra.h"\n' > "$d/src/framework/ui/Ventana.cpp"
  printf '#include "masters/Fichas.h"\n#include "common/Enganches.h"\n' > "$d/src/herd/Ganado.cpp"
  printf '#include "herd/Ganado.h"\n' > "$d/src/shell/Comandos.cpp"
  printf '#include <QApplication>\n#include "shell/ui/MPrincipal.h"\n' > "$d/src/app/main.cpp"
  printf '# Architecture\n\n## Includes between task subsystems\n\n- `movements` → `herd`\n\n## Data\n' > "$d/ARCHITECTURE.md"
  echo "$d"
}

# caso NAME EXPECTED-RC PATTERN: runs the check on $tmp/NAME
caso() {
  local out rc
  out="$(bash "$CHECK" "$tmp/$1" 2>&1)"; rc=$?
  if [ "$rc" -ne "$2" ] || ! grep -qE -- "$3" <<<"$out"; then
    echo "FAIL: $1: rc $rc (expected $2), output:"; echo "$out"; fallos=$((fallos+1))
  else
    echo "PASS: $1"; pasados=$((pasados+1))
  fi
}

arbol limpio >/dev/null
caso limpio 0 'every include follows'

d=$(arbol hacia_arriba); printf '#include "shell/Comandos.h"\n' >> "$d/src/common/Comun.h"
caso hacia_arriba 1 'src/common/Comun.h:3: includes "shell/Comandos.h" of layer .shell., above its own layer .common.'

d=$(arbol esquema_sobre_masters); printf '#include "masters/Fichas.h"\n' >> "$d/src/schema/Esquema.cpp"
caso esquema_sobre_masters 1 'src/schema/Esquema.cpp:2: .*layer .masters.'

d=$(arbol widgets_en_nucleo); printf '#include <QMessageBox>\n' >> "$d/src/masters/Fichas.cpp"
caso widgets_en_nucleo 1 'src/masters/Fichas.cpp:1: core code includes <QMessageBox>'

d=$(arbol ventana_en_nucleo); printf '#include "framework/ui/Otra.h"\n' >> "$d/src/reports/Informe.cpp"
caso ventana_en_nucleo 1 'src/reports/Informe.cpp:1: core code includes the window header "framework/ui/Otra.h"'

d=$(arbol tareas_sin_par); printf '#include "movements/Guia.h"\n' >> "$d/src/herd/Ganado.cpp"
caso tareas_sin_par 1 "src/herd/Ganado.cpp:3: task subsystem 'herd' includes \"movements/Guia.h\""

d=$(arbol par_nombrado); printf '#include "herd/Ganado.h"\n' > "$d/src/movements/Guia.cpp"
caso par_nombrado 0 'every include follows'

# the register-book services sit between the masters and the task subsystems
d=$(arbol libro_bajo_tareas); mkdir -p "$d/src/book"; printf '#include "masters/Fichas.h"\n' > "$d/src/book/Libro.cpp"
printf '#include "book/Libro.h"\n' > "$d/src/movements/Guia.cpp"
caso libro_bajo_tareas 0 'every include follows'

d=$(arbol libro_sobre_tareas); mkdir -p "$d/src/book"; printf '#include "herd/Ganado.h"\n' > "$d/src/book/Libro.cpp"
caso libro_sobre_tareas 1 'src/book/Libro.cpp:1: includes "herd/Ganado.h" of layer .herd., above its own layer .book.'

d=$(arbol carpeta_desconocida); mkdir -p "$d/src/varios"; echo '' > "$d/src/varios/X.cpp"
caso carpeta_desconocida 1 "folder 'varios' is not a layer"

# circles between files: a file and its header are one; a header beside the file counts too
d=$(arbol circulo_directo); printf '#include "masters/Fichas.h"\n' > "$d/src/masters/Precios.cpp"
printf '#include "masters/Precios.h"\n' >> "$d/src/masters/Fichas.cpp"
caso circulo_directo 1 '^include circle between files: masters/Fichas <-> masters/Precios '

d=$(arbol circulo_en_anillo); printf '#include "Dos.h"\n' > "$d/src/framework/ui/Uno.cpp"
printf '#include "framework/ui/Tres.h"\n' > "$d/src/framework/ui/Dos.h"
printf '#include "framework/ui/Uno.h"\n' > "$d/src/framework/ui/Tres.cpp"
caso circulo_en_anillo 1 'circle between files: framework/ui/Dos <-> framework/ui/Tres <-> framework/ui/Uno '

d=$(arbol sin_circulo); printf '#include "masters/Fichas.h"\n' > "$d/src/masters/Precios.cpp"
printf '#include "masters/Fichas.h"\n#include "masters/Precios.h"\n' > "$d/src/masters/Listas.cpp"
caso sin_circulo 0 'with no circle between files'

# a circle the tree once held (and the check once accepted) fails like any other, and so does
# the same circle grown by another file
conocido() {
  local d; d=$(arbol "$1"); mkdir -p "$d/src/subsidies"
  printf '#include "subsidies/SolicitudPrimas.h"\n' > "$d/src/subsidies/PrimaCyL.cpp"
  printf '#include "subsidies/PrimaCyL.h"\n' > "$d/src/subsidies/SolicitudPrimas.cpp"
  echo "$d"
}
conocido circulo_conocido >/dev/null
caso circulo_conocido 1 '^include circle between files: subsidies/PrimaCyL <-> subsidies/SolicitudPrimas '
d=$(conocido circulo_conocido_crece); printf '#include "subsidies/Pliego.h"\n' >> "$d/src/subsidies/SolicitudPrimas.cpp"
printf '#include "subsidies/PrimaCyL.h"\n' > "$d/src/subsidies/Pliego.cpp"
caso circulo_conocido_crece 1 'circle between files: subsidies/Pliego <-> subsidies/PrimaCyL <-> subsidies/SolicitudPrimas '

# SQL text in a window fails, unless the window is on the list of those still to empty; a
# listed window without SQL fails too, so that the list only shrinks. SQL in core code passes.
d=$(arbol sql_en_ventana)
printf 'void f() { q.exec(S("SELECT Codigo FROM Ganado WHERE Raza = ?")); }\n' >> "$d/src/framework/ui/Ventana.cpp"
caso sql_en_ventana 1 'src/framework/ui/Ventana.cpp:4: a window source holds SQL text'
mv "$d" "$tmp/sql_en_ventana_conocida"; d="$tmp/sql_en_ventana_conocida"
mkdir -p "$d/scripts"; echo "src/framework/ui/Ventana.cpp" > "$d/scripts/capas-sql-ui.txt"
caso sql_en_ventana_conocida 0 'every include follows'
# a lookup written in mixed case is SQL text too
d=$(arbol sql_minusculas_en_ventana)
printf 'void f() { SQLAyuda = S("Select * From Ganado Where Macho = \x27H\x27"); }\n' >> "$d/src/framework/ui/Ventana.cpp"
caso sql_minusculas_en_ventana 1 'src/framework/ui/Ventana.cpp:4: a window source holds SQL text'
# a condition fragment handed to the core is SQL text too, in any case; the same words in a
# comment's prose or in a message are not. Each case: its name, the code added to a window,
# the expected result and the output's pattern.
while IFS='|' read -r nombre codigo rc patron; do
  d=$(arbol "$nombre"); printf '%s\n' "$codigo" >> "$d/src/framework/ui/Ventana.cpp"
  caso "$nombre" "$rc" "$patron"
done <<'CASOS'
trozo_clave|void f() { abre(S(" And Codigo = ") + fEntreComillas(c)); }|1|src/framework/ui/Ventana.cpp:4: a window source holds SQL text
trozo_marca|void f() { sql += S(" AND Ganado.Macho = ?"); }|1|src/framework/ui/Ventana.cpp:4: a window source holds SQL text
trozo_like|void f() { c = S("LOWER(") + col + S(") like LOWER(?)"); }|1|src/framework/ui/Ventana.cpp:4: a window source holds SQL text
trozo_in|void f() { c = S(" or Raza in ('01')"); }|1|src/framework/ui/Ventana.cpp:4: a window source holds SQL text
prosa_comentario|// the "Lote" field and Corral = the pen, or Raza in the list|0|every include follows
prosa_tras_codigo|void f() { ver(S("Sexo")); }  // the "M" and Macho = ? as before|0|every include follows
prosa_bloque|/* the "M" and Macho = ? */ void f() { ver(S("¿Desea Borrar esta Ficha ? ")); }|0|every include follows
CASOS
d=$(arbol sql_lista_vieja); mkdir -p "$d/scripts"
printf '# still to empty\nsrc/shell/ui/MPrincipal.cpp\n' > "$d/scripts/capas-sql-ui.txt"
printf 'void g() {}\n' > "$d/src/shell/ui/MPrincipal.cpp"
caso sql_lista_vieja 1 'src/shell/ui/MPrincipal.cpp: listed in scripts/capas-sql-ui.txt but holds no SQL'
d=$(arbol sql_en_nucleo)
printf 'void f() { q.exec(S("DELETE FROM Ganado WHERE Codigo = ?")); }\n' >> "$d/src/herd/Ganado.cpp"
printf 'void h() { etiqueta("Seleccione el animal"); }\n' > "$d/src/shell/ui/Textos.cpp"
caso sql_en_nucleo 0 'every include follows'

# A window that names a connection fails unless listed; core code that shows a dialog fails
# unless listed; a listed file that no longer does it fails too; a comment saying so passes.
d=$(arbol conexion_en_ventana)
printf 'void f() { gConFiches().fEjecuta(x); }\n' >> "$d/src/framework/ui/Ventana.cpp"
caso conexion_en_ventana 1 'src/framework/ui/Ventana.cpp:4: a window source names a connection'
mv "$d" "$tmp/conexion_conocida"; d="$tmp/conexion_conocida"
mkdir -p "$d/scripts"; echo "src/framework/ui/Ventana.cpp" > "$d/scripts/capas-conexion-ui.txt"
caso conexion_conocida 0 'every include follows'
d=$(arbol dialogo_en_nucleo)
printf 'void f() { fMuestraMensaje(S("Hecho"), S("ATENCIÓN"), 1, {}, {}, 1); }\n' >> "$d/src/herd/Ganado.cpp"
caso dialogo_en_nucleo 1 'src/herd/Ganado.cpp:3: core code shows a dialog'
d=$(arbol avisos_en_nucleo)
printf 'void f(clsAvisos& a) { pMuestraAvisos(a); }\n' >> "$d/src/herd/Ganado.cpp"
caso avisos_en_nucleo 1 'src/herd/Ganado.cpp:3: core code shows a dialog'
d=$(arbol avisos_al_anfitrion)
printf 'void f(clsAvisos& a) { gAnfitrion->pAvisosDelComando(a); a.pAnade(b); }\n' >> "$d/src/herd/Ganado.cpp"
caso avisos_al_anfitrion 0 'every include follows'
d=$(arbol dialogo_en_ventana)
printf 'void f() { fMuestraMensaje(S("Hecho"), S("ATENCIÓN"), 1, {}, {}, 1); }\n' >> "$d/src/framework/ui/Ventana.cpp"
printf '// the window calls fMuestraMensaje( with the core result\n' >> "$d/src/herd/Ganado.cpp"
caso dialogo_en_ventana 0 'every include follows'
d=$(arbol dialogo_lista_vieja); mkdir -p "$d/scripts"
printf '# still to empty\nsrc/herd/Ganado.cpp\n' > "$d/scripts/capas-dialogo-nucleo.txt"
caso dialogo_lista_vieja 1 'src/herd/Ganado.cpp: listed in scripts/capas-dialogo-nucleo.txt but'

echo "$pasados passed, $fallos failed"
[ "$fallos" -eq 0 ]
