#!/usr/bin/env bash
# Layering check: no file includes a header of a layer above its own, and no code outside a
# ui/ folder includes a window header or QtWidgets. The layers, lowest first:
#   platform → common → schema → framework → reports → masters → book → task subsystems → shell → app
# A task subsystem includes another task subsystem's header only through the hooks
# (common/Enganches.h), or where ARCHITECTURE.md names the pair in a line of the form
#   - `movements` → `herd`
# under its heading "Includes between task subsystems".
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

if ((fallos)); then
  echo "capas: $fallos include(s) against the layer order"
  exit 1
fi
echo "capas: every include follows the layer order"
