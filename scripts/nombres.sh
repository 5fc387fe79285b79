#!/usr/bin/env bash
# Checks the documented names against the sources: for the chosen sections of the design documents,
# lists the routine, class and window names written between backticks that no source under src/
# holds as a word (comments are left out of the search).
#
# Usage: scripts/nombres.sh DIR FILE SECTION... [FILE SECTION...]...
#   DIR      the folder of the documents
#   FILE     a document's file name in DIR (ends in .md); the sections after it are read from it
#   SECTION  a section number (6.131) or a range within one group (6.101-6.133); "todas" takes
#            every section of the file
# Options (before DIR): -v also lists the names found; -r ROOT the project (default: this one).
# Prints one line per missing name: FILE SECTION NAME; then a count. Exit 0 always (a report).
set -u
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VERBOSO=0
while [ $# -gt 0 ]; do
  case "$1" in
    -v) VERBOSO=1; shift ;;
    -r) ROOT="$2"; shift 2 ;;
    *) break ;;
  esac
done
[ $# -ge 3 ] || { sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 2; }
DIR="$1"; shift
[ -d "$DIR" ] || { echo "nombres: no folder $DIR"; exit 2; }
[ -d "$ROOT/src" ] || { echo "nombres: no src/ in $ROOT"; exit 2; }

exec /usr/bin/python3 - "$ROOT" "$DIR" "$VERBOSO" "$@" <<'PY'
import os, re, sys

root, docs, verboso, args = sys.argv[1], sys.argv[2], sys.argv[3] == "1", sys.argv[4:]

# The words of the sources, comments taken out (strings stay: windows are registered by name).
comentario = re.compile(r'//[^\n]*|/\*.*?\*/|("(?:\\.|[^"\\])*")', re.S)
palabras = set()
for base, _, ficheros in os.walk(os.path.join(root, "src")):
    for f in ficheros:
        if f.endswith((".cpp", ".h", ".ui", ".qrc", ".xml")):
            with open(os.path.join(base, f), encoding="utf-8", errors="replace") as fh:
                texto = comentario.sub(lambda m: m.group(1) or " ", fh.read())
            palabras.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", texto))

cabecera = re.compile(r"^# Part (\d+)\.(\d+):", re.M)

def secciones(fichero):
    with open(os.path.join(docs, fichero), encoding="utf-8") as fh:
        texto = fh.read()
    marcas = list(cabecera.finditer(texto))
    res = {}
    for i, m in enumerate(marcas):
        fin = marcas[i + 1].start() if i + 1 < len(marcas) else len(texto)
        res[(int(m.group(1)), int(m.group(2)))] = texto[m.start():fin]
    return res

# A backticked span that is a name: dotted identifiers, optionally followed by an argument list.
span = re.compile(r"`([^`\n]+)`")
nombre = re.compile(r"^([A-Za-z_]\w*(?:\.[A-Za-z_]\w*)*)(?:\s*\(.*\))?$")
rutina = re.compile(r"^(?:p|f|fn|LP|GP|sb|m|b|bo)[A-Z0-9]\w*$")
clase = re.compile(r"^(?:cls|frm|mod|mdl|t)[A-Z]\w*$")
# Window names without a prefix are taken from the words before them.
antes_ventana = re.compile(r"(?:window|windows|dialog|card|form|Window|Dialog|Card|Form)\s*$")

def nombres(texto):
    vistos = []
    for m in span.finditer(texto):
        n = nombre.match(m.group(1).strip())
        if not n:
            continue
        ventana = antes_ventana.search(texto[max(0, m.start() - 12):m.start()]) is not None
        for parte in n.group(1).split("."):
            if rutina.match(parte) or clase.match(parte) or (ventana and parte[:1].isupper()):
                if parte not in vistos:
                    vistos.append(parte)
    return vistos

pedidas = []   # (file, section key)
fichero, cache = None, {}
for a in args:
    if a.endswith(".md"):
        fichero = a
        if fichero not in cache:
            if not os.path.isfile(os.path.join(docs, fichero)):
                sys.exit(f"nombres: no file {fichero} in {docs}")
            cache[fichero] = secciones(fichero)
        continue
    if fichero is None:
        sys.exit("nombres: name a file before its sections")
    todas = cache[fichero]
    if a == "todas":
        pedidas += [(fichero, k) for k in sorted(todas)]
        continue
    r = re.match(r"^(\d+)\.(\d+)(?:-(\d+)\.(\d+))?$", a)
    if not r:
        sys.exit(f"nombres: not a section: {a}")
    desde = (int(r.group(1)), int(r.group(2)))
    hasta = (int(r.group(3)), int(r.group(4))) if r.group(3) else desde
    elegidas = [k for k in sorted(todas) if desde <= k <= hasta]
    if not elegidas:
        sys.exit(f"nombres: no section {a} in {fichero}")
    pedidas += [(fichero, k) for k in elegidas]

total = faltan = 0
for fichero, k in pedidas:
    for n in nombres(cache[fichero][k]):
        total += 1
        seccion = f"{k[0]}.{k[1]}"
        if n in palabras:
            if verboso:
                print(f"{fichero} {seccion} {n} ok")
        else:
            faltan += 1
            print(f"{fichero} {seccion} {n}")
print(f"{faltan} of {total} names missing")
PY
