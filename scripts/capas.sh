#!/usr/bin/env bash
# Layering check: no file includes a header of a layer above its own, and no code outside a
# ui/ folder includes a window header or QtWidgets. The layers, lowest first:
#   platform → common → schema → framework → reports → masters → book → task subsystems → shell → app
# A task subsystem includes another task subsystem's header only through the hooks
# (common/Enganches.h), or where ARCHITECTURE.md names the pair in a line of the form
#   - `movements` → `herd`
# under its heading "Includes between task subsystems".
# No circle between files either: a file and its header count as one (ABajas.cpp and ABajas.h),
# and two such files that need each other, directly or round a ring, are refused; what both
# need goes below them. Every circle fails.
# Usage: scripts/capas.sh [ROOT]   (ROOT holds src/ and ARCHITECTURE.md; default: the project)
set -u
ROOT="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$ROOT" || exit 2
[ -d src ] || { echo "capas: no src/ in $ROOT"; exit 2; }

declare -A RANGO=([platform]=0 [common]=1 [schema]=2 [framework]=3 [reports]=4 [masters]=5 [book]=6
  [herd]=7 [movements]=7 [breeding]=7 [feeding]=7 [health]=7 [economics]=7 [certification]=7
  [subsidies]=7 [registers]=7 [exchange]=7 [maintenance]=7 [shell]=8 [app]=9)
TAREA=7
# Headers of QtWidgets and QtPrintSupport that core code must not include.
WIDGETS='^(QtWidgets|QtPrintSupport)(/|$)|^Q(Widget|Dialog|MainWindow|MessageBox|Application|LineEdit|Label|PushButton|TableView|TableWidget|TreeView|TreeWidget|ComboBox|CheckBox|MdiArea|MdiSubWindow|Menu|MenuBar|ToolBar|FileDialog|Printer|PrintDialog|PrintPreviewWidget|AbstractButton|Frame|ScrollArea|StatusBar|TabWidget|TextEdit|SpinBox|DateEdit|GroupBox|BoxLayout|GridLayout|HBoxLayout|VBoxLayout|FormLayout|Splitter|ProgressBar|ProgressDialog|InputDialog|HeaderView|ListWidget|ListView|RadioButton|ToolButton|StyledItemDelegate|Completer|CalendarWidget|Action)$'

# Pairs of task subsystems that ARCHITECTURE.md allows.
declare -A PAR
if [ -f ARCHITECTURE.md ]; then
  while IFS= read -r par; do PAR["$par"]=1; done < <(
    awk '/^#+ .*Includes between task subsystems/{dentro=1; next} /^#/{dentro=0} dentro' ARCHITECTURE.md |
      sed -n 's/^- *`\([a-z]*\)` *→ *`\([a-z]*\)`.*/\1 \2/p')
fi

# An include line: its opening delimiter and the header named.
INCLUDE='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
fallos=0
while IFS= read -r -d '' f; do
  rel="${f#src/}"
  capa="${rel%%/*}"
  [ -n "${RANGO[$capa]+x}" ] || { echo "$f: folder '$capa' is not a layer (add it to scripts/capas.sh and ARCHITECTURE.md)"; fallos=$((fallos+1)); continue; }
  esui=0; [[ "/$rel" == */ui/* || "$capa" == app ]] && esui=1
  n=0
  while IFS= read -r linea; do
    n=$((n+1))
    [[ "$linea" =~ $INCLUDE ]] || continue
    delim="${BASH_REMATCH[1]}"; inc="${BASH_REMATCH[2]}"
    if [ "$delim" = "<" ]; then
      if ((!esui)) && [[ "$inc" =~ $WIDGETS ]]; then
        echo "$f:$n: core code includes <$inc> (widgets belong in a ui/ folder)"; fallos=$((fallos+1))
      fi
      continue
    fi
    otra="${inc%%/*}"
    [ "$otra" != "$inc" ] || continue            # a header beside the file
    [ -n "${RANGO[$otra]+x}" ] || continue       # not one of ours
    if ((!esui)) && [[ "/${inc#*/}" == */ui/* ]]; then
      echo "$f:$n: core code includes the window header \"$inc\""; fallos=$((fallos+1)); continue
    fi
    [ "$otra" = "$capa" ] && continue
    if (( RANGO[$otra] > RANGO[$capa] )); then
      echo "$f:$n: includes \"$inc\" of layer '$otra', above its own layer '$capa'"; fallos=$((fallos+1))
    elif (( RANGO[$otra] == TAREA && RANGO[$capa] == TAREA )) && [ -z "${PAR["$capa $otra"]+x}" ]; then
      echo "$f:$n: task subsystem '$capa' includes \"$inc\" of task subsystem '$otra' (use the hooks, or name the pair in ARCHITECTURE.md)"; fallos=$((fallos+1))
    fi
  done < "$f"
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

# The files' includes as an edge list "FILE HEADER" (both without extension, from src/), then
# the strongly connected sets of that graph of more than one file.
circulos="$(find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 -r awk '
  FNR == 1 { m = FILENAME; sub(/^src\//, "", m); sub(/\.(h|cpp)$/, "", m)
             dir = m; if (!sub(/\/[^\/]*$/, "", dir)) dir = "" }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    s = $0; sub(/^[^"]*"/, "", s); sub(/".*/, "", s); sub(/\.h$/, "", s)
    if (s !~ /\//) s = (dir == "" ? s : dir "/" s)
    if (s != m && !((m, s) in visto)) { visto[m, s] = 1; n[m]++; ady[m, n[m]] = s; nodo[m] = 1; nodo[s] = 1 }
  }
  function visita(v,   i, w, c) {
    orden[v] = bajo[v] = ++contador; pila[++alto] = v; enpila[v] = 1
    for (i = 1; i <= n[v]; i++) {
      w = ady[v, i]
      if (!(w in orden)) { visita(w); if (bajo[w] < bajo[v]) bajo[v] = bajo[w] }
      else if (enpila[w] && orden[w] < bajo[v]) bajo[v] = orden[w]
    }
    if (bajo[v] == orden[v]) {
      c = ""; k = 0
      do { w = pila[alto--]; enpila[w] = 0; c = c " " w; k++ } while (w != v)
      if (k > 1) print substr(c, 2)
    }
  }
  END { for (v in nodo) if (!(v in orden)) visita(v) }')"
while IFS= read -r circulo; do
  [ -n "$circulo" ] || continue
  echo "include circle between files: $(tr ' ' '\n' <<<"$circulo" | sort | paste -sd ' ' | sed 's/ / <-> /g') (move what they share below them)"
  fallos=$((fallos+1))
done <<<"$circulos"

# No SQL text in a window, in any case of its words: a source under a ui/ folder asks its subsystem's core, which runs the
# query. The windows that still hold SQL are listed in scripts/capas-sql-ui.txt, a list that may
# only shrink: a file not listed that holds SQL fails, and so does a listed file that no longer
# holds any (take it off the list).
SQL_UI='"([^"\\]|\\.)*\b(SELECT|INSERT INTO|UPDATE [A-Za-z_0-9]+ SET|DELETE FROM|WHERE|ORDER BY|GROUP BY|INNER JOIN|LEFT JOIN|CREATE TABLE|DROP TABLE|ALTER TABLE)\b'
# A condition fragment is SQL text too: a quoted text holding "and|or|where <column>" and a
# comparison (=, <>, <, >, LIKE, IN, IS), a LIKE, or a comparison with a bound mark ("= ?"). It is
# looked for outside comments, whose prose may say "and a = b"; the system's messages hold none.
SQL_TROZO='"([^"\\]|\\.)*(\b(and|or|where)[[:space:]]+[A-Za-z_][A-Za-z_0-9.]*[[:space:]]*(=|<>|<|>|like\b|in\b|is\b)|\blike\b|[=<>][[:space:]]*\?)'
# The file with its comments blanked (strings and char literals kept; one line a line).
sin_comentarios() {
  awk '{ s = ""; cad = 0; n = length($0)
         for (i = 1; i <= n; i++) {
           c = substr($0, i, 1); d = substr($0, i, 2)
           if (bloque) { if (d == "*/") { bloque = 0; i++ } continue }
           if (cad) { s = s c; if (c == "\\") { s = s substr($0, i + 1, 1); i++ } else if (c == cad) cad = 0; continue }
           if (d == "//") break
           if (d == "/*") { bloque = 1; i++; continue }
           if (c == "\"" || c == "\047") cad = c
           s = s c
         }
         print s }' "$1"
}
declare -A SQL_CONOCIDO=()
if [ -f scripts/capas-sql-ui.txt ]; then
  while IFS= read -r f; do [[ -z "$f" || "$f" == \#* ]] || SQL_CONOCIDO["$f"]=1; done < scripts/capas-sql-ui.txt
fi
declare -A SQL_VISTO=()
while IFS= read -r -d '' f; do
  linea="$(grep -niE -m1 "$SQL_UI" "$f" | cut -d: -f1)"
  [ -n "$linea" ] || linea="$(sin_comentarios "$f" | grep -niE -m1 "$SQL_TROZO" | cut -d: -f1)"
  [ -n "$linea" ] || continue
  SQL_VISTO["$f"]=1
  [ -n "${SQL_CONOCIDO[$f]+x}" ] && continue
  echo "$f:$linea: a window source holds SQL text (the query belongs in its subsystem's core)"; fallos=$((fallos+1))
done < <(find src -path '*/ui/*' -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
for f in "${!SQL_CONOCIDO[@]}"; do
  [ -n "${SQL_VISTO[$f]+x}" ] && continue
  echo "$f: listed in scripts/capas-sql-ui.txt but holds no SQL text now (take it off the list)"; fallos=$((fallos+1))
done

# Two more rules with lists that may only shrink, checked alike: a window names no connection
# (it calls its subsystem's core, which reads and writes), and core code shows no dialog (it
# returns its result with the error, and the window shows it).
# pListaQueMengua RULE LIST MESSAGE PATTERN FILES...: a file of FILES whose text outside its
# comments matches PATTERN fails unless LIST names it; a listed file that no longer matches fails.
pListaQueMengua() {
  local regla="$1" lista="$2" mensaje="$3" patron="$4"; shift 4
  local -A conocido=() visto=()
  local f linea
  if [ -f "$lista" ]; then
    while IFS= read -r f; do [[ -z "$f" || "$f" == \#* ]] || conocido["$f"]=1; done < "$lista"
  fi
  for f in "$@"; do
    linea="$(sin_comentarios "$f" | grep -nE -m1 "$patron" | cut -d: -f1)"
    [ -n "$linea" ] || continue
    visto["$f"]=1
    [ -n "${conocido[$f]+x}" ] && continue
    echo "$f:$linea: $mensaje ($regla)"; fallos=$((fallos+1))
  done
  for f in "${!conocido[@]}"; do
    [ -n "${visto[$f]+x}" ] && continue
    echo "$f: listed in $lista but $regla holds no more there (take it off the list)"; fallos=$((fallos+1))
  done
}
mapfile -d '' VENTANAS < <(find src -path '*/ui/*' -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
mapfile -d '' NUCLEO < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) -not -path '*/ui/*' -not -path 'src/app/*' \
  -not -path 'src/common/Mensajes.*' -print0 | sort -z)
pListaQueMengua "a connection named in a window" scripts/capas-conexion-ui.txt \
  "a window source names a connection (its subsystem's core reads and writes)" \
  '\bg(ConFiches2?|ConTablas|ConEmpresas|ConDatos|ConOtraExplotacion)[[:space:]]*\(' "${VENTANAS[@]}"
pListaQueMengua "a dialog shown by core code" scripts/capas-dialogo-nucleo.txt \
  "core code shows a dialog (return the result with its error; the window shows it)" \
  '(^|[^>.[:alnum:]_])(fMuestraMensaje|fCajaMensaje|pMensajeErrorBD|pMuestraAvisos|pMuestraErrores)[[:space:]]*\(' "${NUCLEO[@]}"

if ((fallos)); then
  echo "capas: $fallos include(s) against the layer order or in a circle, SQL or a connection in a window, or a dialog in core code"
  exit 1
fi
echo "capas: every include follows the layer order, with no circle between files"
