# The year's exits in farm 99 (sourced by jornada.sh after the day, with its helpers): the
# program started again on the same data, farm 99 made the working farm, its two animals sent to
# slaughter with their food-chain document, the sale completed with a slaughter number and a
# weight per animal, their slaughter-premium application with carcass weights typed with
# decimals; then Salir, the data files checked to the decimal and the papers against their
# references.
ESCENARIO_DIA=$ESCENARIO
ESCENARIO=$ESCENARIO_DIA-salidas
# PRADOMAR_E2E_ANYO=servidor: only what the server does apart, the backup and its restore
ANYO_ENTERO=1
[ "${PRADOMAR_E2E_ANYO:-1}" = servidor ] && ANYO_ENTERO=0

# A listing viewer on top exported as $EXPORTA/$1.pdf, then closed (a print of several papers
# opens one viewer each, one above the other: the top one is the last paper).
exportaArriba() {
  espera '^Visor de Listados$' 60
  sleep 1.5
  captura "$1"
  exportaVisor "$ID" "$EXPORTA/$1.pdf"
}
# A record of a master table opened through F5 from a lookup field: its code and name typed,
# saved with F4 and Yes; the code comes back to the field.
altaF5() {
  local i
  tecla F5
  esperaOtroFoco "$FOCO" 50 || falla "no record window for $1 after F5"
  captura "alta-$1"
  teclea "$1"; tecla Tab; teclea "$2"
  tecla F4
  responde '^ATENCIÓN$' Return            # "¿Conforme con los datos (S/N)?"
  for ((i = 0; i < 50; i++)); do
    [ "$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)" -le 1 ] && break
    sleep 0.1
  done
  esperaFoco si 50 || falla "the field of $1 did not get the focus back"
}

# every row of every table of a data file, sorted (the backups' log apart: it records the
# backup after the copy is made, so the copy never holds its own row)
volcado() {
  local tabla
  if [ "$MOTOR" = pg ]; then
    local esquema=${1,,}; esquema=${esquema/#fiches/f}
    for tabla in $(psql "$CONEXION" -qAt -c "SELECT table_name FROM information_schema.tables WHERE table_schema = '$esquema' AND table_type = 'BASE TABLE' AND lower(table_name) <> 'copias' ORDER BY 1"); do
      echo "== $tabla"; sql "$1" "SELECT * FROM \"$tabla\"" | sort
    done
  else
    for tabla in $(sqlite3 "$DATOS/$1.db" "SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) <> 'copias' ORDER BY 1"); do
      echo "== $tabla"; sql "$1" "SELECT * FROM \"$tabla\"" | sort
    done
  fi
}

# ---- the program again on the data of the day; farm 99 the working farm (1074) ----
entraRecordado "the year's exits"
menu 185 215 139
esperaFoco si 100 || falla "the farm switch window did not open"
hijo "farm switch"
teclea 99; tecla Tab
sleep 0.5
clicHijo 137 39                         # "Grabar"
restructura no
vuelve
espera 'Explotación: FINCA LA DEHESA"  ES990000000001$' 20
cerrada "farm switch"

if [ "$ANYO_ENTERO" = 1 ]; then
# ---- the farm's first certification registration (1181): its census of two animals ----
# generar: the certification generation with the date range $1-$2 ("" for the initial
# registration of the census, its box ticked), answered Yes, its print exported as $3
generar() {
  menu 770 845 51
  esperaFoco si 100 || falla "the certification generation window did not open"
  if [ -n "$1" ]; then
    teclea "$1"; tecla Tab; teclea "$2"
    captura "certifica-$3"
    tecla Tab                               # past the last field: "¿Conforme con los Datos (S/N)?"
  else
    clic "$principal" 32 170                # "primera vez que va a generar la Certificación"
    sleep 0.3
    captura "certifica-$3"
    clic "$principal" 231 416               # "Generar": "¿Conforme con los Datos (S/N)?"
  fi
  responde '^ATENCIÓN$' Return
  if [ -n "$1" ]; then responde '^ATENCIÓN$' Return; fi   # "Proceso finalizado Correctamente"
  responde '^ATENCIÓN$' Tab space           # "¿Desea Imprimir el Imforme (S/N)?": No
  clic "$principal" 317 416                 # "Salir"
  cerrada "certification generation"
}
generar "" "" inicial
# ---- the exit to slaughter (1079): both animals, with the food-chain document ----
menu 185 215 251 600 251
esperaFoco si 100 || falla "the exit window did not open"
hijo exit
tecla Tab; sleep 0.5                    # the number proposed
teclea 10/06/2025; tecla Tab; teclea 02; tecla Tab; teclea 02; tecla Tab
tecla Tab Tab Tab                       # no customer; the text and the observations as they are
sleep 0.5
for crotal in ES041234567803 ES041234567805; do teclea "$crotal"; tecla Tab; sleep 0.8; done
captura sacrificio
clicHijo 95 37                          # save: the provisional document is previewed
espera '^Visor de Listados$' 60
sleep 1
enfoca "$ID"; tecla Escape
desaparece '^Visor de Listados$'
vuelve
# the food-chain document of the exit: its document, the person in charge, the ID and the post
esperaOtroColor "$principal" 178 645 '#FFFFFF' 100 || falla "the food-chain document did not open"
esperaFoco si 50 || falla "the food-chain document has no focused field"
teclea REMO0001; tecla Tab; teclea "Juan Gomez"; tecla Tab; teclea 12345678Z; tecla Tab; teclea Titular; tecla Tab
captura cadena
clic "$principal" 529 684               # "Aceptar"
responde '^ATENCIÓN$' Return            # "¿Desea Imprimir esta ficha?"
exportaArriba CadenaAlimentaria
vuelve
esperaColor "$principal" 178 645 '#FFFFFF' 100 || falla "the food-chain document stayed open"
clicHijo 20 37
cerrada exit
# the food-chain history (1218) lists it
# (its grid is white where other windows are not: the window is seen by its headings' row)
menu 820 850 119 300 119
esperaOtroColor "$principal" 500 139 '#FFFFFF' 150 || falla "the food-chain history did not open"
sleep 0.5
captura cadena-historico
clic "$principal" 28 103                # "Salir"
esperaColor "$principal" 500 139 '#FFFFFF' 100 || falla "the food-chain history stayed open"
compara "food-chain document" \
  "$(sql Fiches99 "SELECT date(Fecha), NumRegistro, Documento, Titular, DNIRespon, CargoRespon, Especie, NumAnimales, EdadAprox, DocTraslado, IdExp FROM CadAlimentaria")" \
  "2025-06-10|000000000000000003|REMO0001|Juan Gomez|12345678Z|Titular|BOVINO|DOS|14|000000000000000003|99"
# the Annex XI history (1133): no declaration yet, the exit document offered for its first one
menu 185 215 251 600 273
esperaOtroColor "$principal" 500 139 '#FFFFFF' 150 || falla "the Annex XI history did not open"
sleep 0.5
captura anexoxi-historico
clic "$principal" 28 103                # "Salir"
esperaColor "$principal" 500 139 '#FFFFFF' 100 || falla "the Annex XI history stayed open"
compara "Annex XI declarations" "$(sql Fiches99 "SELECT count(*) FROM HistAnexoXI")" "0"

# ---- the sale completed (1134): slaughterhouse and slaughter line made through F5, a weight, a
# slaughter number, a live weight and a price typed for each animal ----
menu 185 215 251 600 295
abierta "sale completion"
sleep 1
clic "$principal" 330 194; sleep 1     # the list of provisional documents, the only one clicked
clic "$principal" 250 212
esperaFoco si 50 || falla "no document was loaded"
sleep 0.5
teclea 15/06/2025; tecla Tab            # exit date
tecla Tab Tab Tab                       # cause, destination, no client
esperaFoco si 20
teclea M01; altaF5 M01 "Matadero Norte"
tecla Tab                               # the slaughterhouse's name shown
esperaFoco si 20
altaF5 S1 "Linea Uno"
tecla Tab Tab                           # no tax type
teclea GS2025001; tecla Tab             # the exit guide: a slaughter sale stays per animal
sleep 0.5
captura venta-sacrificio
# animal: its row's tick box at y $1, then weight, slaughter number, live weight and price
animal() {
  FOCO=$(campoFoco)
  clic "$principal" 24 "$1"
  esperaOtroFoco "$FOCO" 50 || falla "the row at $1 did not open its animal fields"
  teclea "$2"; tecla Tab; teclea "$3"; tecla Tab; teclea "$4"; tecla Tab; teclea "$5"
  captura "venta-animal"
  tecla Tab                             # past the price: "¿Conforme con los datos (S/N)?"
}
animal 507 320,5 1001 560 4,25
responde '^ATENCIÓN$' Tab space         # No: the next animal
animal 537 290,25 1002 510 4,1
responde '^ATENCIÓN$' Return            # Yes: saved and printed
exportaArriba SalidaSacrificio
vuelve
captura venta-sacrificio-grabada
clic "$principal" 22 99
cerrada "sale completion"
compara "the slaughter sale: lines" \
  "$(sql Fiches99 "SELECT NumProvi, Codigo, Situacion, date(FechaBaj), Matadero, Peso, NumSacrif, PtsKilo FROM CLineGan WHERE NumProvi = 'GS2025001' ORDER BY Codigo")" \
"GS2025001|ES041234567803|A|2025-06-15|M01|314.09|1001|4.25
GS2025001|ES041234567805|A|2025-06-15|M01|284.445|1002|4.1"
compara "the slaughter sale: header" \
  "$(sql Fiches99 "SELECT Situacion, Matadero, LineaSacrif, TotalBase, TotalFac, TotPeso, PtaKilo FROM CCabeGan WHERE NumProvi = 'GS2025001'")" \
  "A|M01|S1|2501.107|2501.107|598.535|4.175"
compara "the slaughter sale: exit weights" \
  "$(sql Fiches99 "SELECT Codigo, PesoCanal, PesoVivo, NumSacri, PrecioKilo FROM PesosSalida WHERE GuiaBaja = 'GS2025001' ORDER BY Codigo")" \
"ES041234567803|314.09|560|1001|4.25
ES041234567805|284.445|510|1002|4.1"
compara "the masters made through F5" \
  "$(sql Tablas "SELECT 'M', Codigo, Nombre FROM Mataderos UNION ALL SELECT 'S', Codigo, Nombre FROM Sacrificio ORDER BY 1")" \
"M|M01|Matadero Norte
S|S1|LINEA UNO"

# ---- the slaughter-premium application (1130) with carcass weights typed with decimals ----
# The farm's age groups (Fichas > Fichas Auxiliares > Grupos para Primas, 1207): group 03 from
# 19 months, group 02, the one that takes a carcass weight, up to 18 to hold the animals' 15.
grupo() {
  clic "$principal" 300 "$1"; sleep 0.3
  clic "$principal" 53 158                # "Modificar": the focus in "Mes Desde"
  esperaFoco si 50 || falla "no record window of the age group at $1"
  [ "$2" = hasta ] && tecla Tab
  teclea "$3"
  tecla F4
  responde '^ATENCIÓN$' Return            # "¿Conforme con los datos (S/N)?"
  esperaFoco no 50 || falla "the age group's record window stayed open"
}
menu 93 150 97 380 163
clic "$principal" 700 187; sleep 0.6      # "Grupos para Primas por Sacrificio"
esperaColor "$principal" 100 400 '#CDDEF5' 300 || falla "the premium age groups did not open"
# (the list follows the table's order: on the server an edited row goes last, so the last
# row, 03, is edited first)
grupo 248 desde 19
grupo 218 hasta 18
captura grupos-prima
enfoca "$principal"; tecla Escape
responde '^ATENCIÓN$' Return              # "¿Desea Salir (S/N)?"
esperaColor "$principal" 100 400 '#FFFFFF' 100 || falla "the premium age groups stayed open"
compara "premium age groups of farm 99" \
  "$(sql Tablas "SELECT Codigo, MesDesde, MesHasta FROM GrupoPrimaSacri WHERE Empresa = '99' ORDER BY Codigo")" \
"01|1|4
02|5|18
03|19|999"
menu 429 460 29
esperaFoco si 100 || falla "the slaughter-premium window did not open"
teclea T; tecla Tab; teclea T; tecla Tab; teclea T; tecla Tab   # every breed, destination, cause
tecla Tab; teclea 01/06/2025; tecla Tab; teclea 30/06/2025; tecla Tab
tecla Tab                                 # the file number: the farm's next
teclea "Primas Junio"
captura prima
tecla Tab                                 # past the title: "¿Conforme con los datos (S/N)?"
responde '^ATENCIÓN$' Return
responde '^ATENCIÓN$' Return              # "¿Conforme con los datos?": the animals listed
responde '^ATENCIÓN$' Tab space           # "¿Quiere listar los animales que tiene en pantalla?": not yet
# the carcass weight of the row at y $1: "Añadir Peso Canal", Yes, the weight, "Aceptar"
pesoCanal() {
  clic "$principal" 60 "$1"; sleep 0.5
  clic "$principal" 823 228
  responde '^ATENCIÓN$' Return            # "¿Quiere Introducir el Peso Canal del Animal Seleccionado?"
  sleep 0.5
  teclea "$2"
  clic "$principal" 866 649
  sleep 0.5
}
pesoCanal 462 310,75
pesoCanal 476 285,4
captura prima-pesos
clic "$principal" 795 282                 # "Imprimir": the listing and the save
responde '^ATENCIÓN$' Return              # "¿Quiere listar los animales que tiene en pantalla?"
espera '^Nº de Documentos$' 30            # the identity documents it accredits: one per animal
enfoca "$ID"; tecla Return
desaparece '^Nº de Documentos$'
# four papers: the register-book sheets on top, the annex list, the two copies of the form
exportaArriba PrimaLibro
exportaArriba PrimaRelacion
exportaArriba PrimaSolicitud1
exportaArriba PrimaSolicitud0
vuelve
clic "$principal" 704 687                 # "Cancelar"
ventana '^ATENCIÓN$' 3 && { enfoca "$ID"; tecla Return; desaparece '^ATENCIÓN$'; }
vuelve
cerrada "slaughter premium"
compara "the slaughter-premium application" \
  "$(sql Fiches99 "SELECT Expediente, Codigo, Edad, Grupo, Peso, date(FechaD), date(FechaH), GuiaBaja, IdExp FROM HistSacriGana ORDER BY Codigo")" \
"000000000000000001|ES041234567803|15|02|310.75|2025-06-01|2025-06-30|GS2025001|99
000000000000000001|ES041234567805|15|02|285.4|2025-06-01|2025-06-30|GS2025001|99"

# ---- certification: the exits registered (1181), the farm in the certification programme
# (its parameters, 1184, and its box "Certifica" in the farm master), the selective listing
# (1185) with every criterion "T" ----
generar 01/01/2025 31/12/2025 anual
menu 770 845 29
esperaColor "$principal" 100 400 '#CDDEF5' 300 || falla "the certification parameters did not open"
clic "$principal" 45 130                  # "Nuevo"
esperaFoco si 50 || falla "no record window of the certification parameters"
teclea 99; tecla Tab; teclea "Juan Gomez"; tecla Tab; teclea "Certificacion de Carne"; tecla Tab
teclea "Finca La Dehesa"; tecla Tab; teclea CIA1; tecla Tab; teclea 1; tecla Tab; teclea ES990000000001
captura certifica-parametros
tecla F4
responde '^ATENCIÓN$' Return              # "¿Conforme con los datos (S/N)?"
esperaFoco no 50 || falla "the parameters' record window stayed open"
enfoca "$principal"; tecla Escape
responde '^ATENCIÓN$' Return              # "¿Desea Salir (S/N)?"
esperaColor "$principal" 100 400 '#FFFFFF' 100 || falla "the certification parameters stayed open"
menu 93 150 29
esperaColor "$principal" 100 400 "#CFE1F8" 300 || falla "the farm list did not open"
# farm 99's row: the list follows the table's order, which the server keeps its own way
fila=$(sql Empresas "SELECT * FROM Explotaciones" | cut -d"|" -f1 | grep -n "^99$" | cut -d: -f1)
dobleClic "$principal" 380 $((168 + (fila - 1) * 14))
esperaFoco si 100 || falla "the farm window did not open"
hijo farm
clicHijo 29 582                           # "Certifica(S/N)"
captura certifica-explotacion
clicHijo 95 37
esperaColor "$principal" 380 168 '#FFFFFF' 50 || sleep 1
enfoca "$principal"; tecla Escape
responde '^ATENCIÓN$' Return              # "¿Desea Salir (S/N)?"
menu 770 845 117
esperaFoco si 100 || falla "the selective certification listing did not open"
hijo "selective certification listing"
for ((i = 0; i < 16; i++)); do teclea T; tecla Tab; done
responde '^ATENCIÓN$' Return              # past the last criterion: "¿Conforme con los datos (S/N)?"
exportaArriba Certificaciones
vuelve
clicHijo 287 567                          # "Cancelar"
cerrada "selective certification listing"
compara "certification marks of farm 99's history" \
  "$(sql Fiches99 "SELECT Codigo, Alta_Baja, CausaCerti, date(FecCerti), NumReg FROM HistGana ORDER BY NumLinea")" \
"ES041234567801|A|I|$(date +%F)|INI
ES041234567802|A|I|$(date +%F)|INI
ES041234567803|A|A|$(date +%F)|00001
ES041234567804|A|I|$(date +%F)|INI
ES041234567805|A|A|$(date +%F)|00001
ES041234567801|B|I|$(date +%F)|INI
ES041234567804|B|I|$(date +%F)|INI
ES041234567802|B|I|$(date +%F)|INI
ES041234567803|B|B|2025-06-15|00002
ES041234567805|B|B|2025-06-15|00002"
compara "certificate exit lines" \
  "$(sql Fiches99 "SELECT date(Fecha), NumReg, Codigo, Guia, DestiProce, Meses FROM LineBajCerti ORDER BY Codigo")" \
"2025-06-15|00002|ES041234567803|GS2025001|02|4
2025-06-15|00002|ES041234567805|GS2025001|02|4"
compara "farm 99 in the certification programme" \
  "$(sql Empresas "SELECT Id, CertificaSN FROM Explotaciones ORDER BY Id")" "7|N
99|S"


# ---- a workbook of the farm's folder mailed (1206) through an SMTP server of this machine: the
# attachment arrives whole ----
# the workbook the user keeps in the program's workbook folder (XLS), a small .xlsx
mkdir -p "$PRADOMAR_HOME/XLS"
/usr/bin/python3 - "$PRADOMAR_HOME/XLS/Censo99.xlsx" <<'PYEOF'
import sys, zipfile
x = 'xmlns="http://schemas.openxmlformats.org/'
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('[Content_Types].xml', '<?xml version="1.0"?><Types ' + x + 'package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>')
    z.writestr('_rels/.rels', '<?xml version="1.0"?><Relationships ' + x + 'package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    z.writestr('xl/workbook.xml', '<?xml version="1.0"?><workbook ' + x + 'spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Censo" sheetId="1" r:id="rId1"/></sheets></workbook>')
    z.writestr('xl/_rels/workbook.xml.rels', '<?xml version="1.0"?><Relationships ' + x + 'package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>')
    z.writestr('xl/worksheets/sheet1.xml', '<?xml version="1.0"?><worksheet ' + x + 'spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>ES041234567803</t></is></c></row></sheetData></worksheet>')
PYEOF
rm -f "$TRABAJO/smtp.puerto" "$TRABAJO/correo.eml"
/usr/bin/python3 "$DIR_E2E/sumidero_smtp.py" "$TRABAJO/smtp.puerto" "$TRABAJO/correo.eml" >"$TRABAJO/smtp.log" 2>&1 &
SUMIDERO=$!
FINALES+=("kill $SUMIDERO 2>/dev/null")
for ((i = 0; i < 50; i++)); do [ -s "$TRABAJO/smtp.puerto" ] && break; sleep 0.1; done
[ -s "$TRABAJO/smtp.puerto" ] || falla "the SMTP sink did not start"
menu 944 975 249
hijo mail
sleep 0.5
teclea "veterinario@example.com"; tecla Tab; teclea "Censo de la Dehesa"; tecla Tab; teclea "Adjunto el censo."
clicHijo 108 307                          # the workbook in "Ficheros Adjuntos", chosen
captura correo
clicHijo 311 397                          # "Enviar": no account yet, its dialog first
espera '^Cuenta de correo$' 20
enfoca "$ID"
teclea "127.0.0.1:$(cat "$TRABAJO/smtp.puerto")"; tecla Tab; teclea "dehesa@example.com"; tecla Tab
captura correo-cuenta
tecla Tab space                           # no user: "Aceptar"
desaparece '^Cuenta de correo$'
responde '^ATENCIÓN$' Return              # "Proceso Finalizado"
cerrada mail
wait "$SUMIDERO"
compara "the message received" "$(/usr/bin/python3 - "$TRABAJO/correo.eml" "$PRADOMAR_HOME/XLS/Censo99.xlsx" <<'PYEOF'
import email, sys
m = email.message_from_bytes(open(sys.argv[1], 'rb').read())
print(m['From'], m['To'], m['Subject'], sep='|')
libro = open(sys.argv[2], 'rb').read()
for p in m.walk():
    if p.get_filename():
        print(p.get_filename(), 'whole' if p.get_payload(decode=True) == libro else 'differs', sep='|')
PYEOF
)" "dehesa@example.com|veterinario@example.com|Censo de la Dehesa
Censo99.xlsx|whole"

# ---- a roll-back of farm 99 to 01/06/2025 (1199): the slaughter undone; then its safety copy
# put back from the window's restore panel: the farm as before the roll-back ----
volcado Fiches99 >"$TRABAJO/antes-retroceso.txt"
CONTADORES="SELECT Explotacion, UltHoja, NumLinea, NumOrden FROM ContadorHojas WHERE Explotacion = '99'"
contadores=$(sql Tablas "$CONTADORES")
menu 944 975 95
esperaFoco si 100 || falla "the roll-back window did not open"
hijo roll-back
teclea 01/06/2025
captura retroceso
clicHijo 232 344                          # "Retroceder"
responde '^ATENCIÓN$' Return              # "Se Creará un copia de la base de datos a fecha actual"
responde '^ATENCIÓN$' Return              # "Proceso Finalizado correctamente"
abierta "register book after the roll-back"
sleep 1
captura retroceso-libro
clic "$principal" 245 369                 # the register book's "Salir"
ventana '^ATENCIÓN$' 3 && { enfoca "$ID"; tecla Escape; desaparece '^ATENCIÓN$'; vuelve; }
cerrada "register book after the roll-back"
compara "census of farm 99 after the roll-back" "$(sql Fiches99 "SELECT Codigo FROM Ganado ORDER BY Codigo")" \
"ES041234567803
ES041234567805"
compara "history of farm 99 after the roll-back" "$(sql Fiches99 "SELECT count(*), max(date(FechaBaja)) FROM HistGana")" "8|2025-03-15"
menu 944 975 95
esperaFoco si 100 || falla "the roll-back window did not open"
hijo roll-back
clicHijo 319 344                          # " Restaurar": the panel of the safety copies
sleep 1
captura retroceso-copias
tecla alt+u                               # the panel's "Restaurar", on the newest copy
responde '^ATENCIÓN$' Tab space           # "Se sustituirán los datos actuales de la explotación 99 ...": Yes
responde '^ATENCIÓN$' Return              # "Proceso Finalizado correctamente"
barraActiva 20 || falla "the roll-back window is not the active one"
cierraHijo                                # closed by its frame (the panel made it larger)
cerrada "roll-back"
diff -u "$TRABAJO/antes-retroceso.txt" <(volcado Fiches99) >"$TRABAJO/retroceso.diff" ||
  falla "farm 99 after the restore of its safety copy:
$(head -30 "$TRABAJO/retroceso.diff")"
compara "farm 99's book counters after the restore" "$(sql Tablas "$CONTADORES")" "$contadores"
fi
# ---- a backup of every farm (1116), a change (a pen), the restore (1198): the change gone,
# every other row as it was ----
menu 944 975 29
esperaFoco si 100 || falla "the backup window did not open"
hijo backup
captura copia
clicHijo 278 291                          # "Generar"
responde '^ATENCIÓN$' Return              # "Generando Copia de Seguridad"
responde '^ATENCIÓN$' Return              # "Copia generada"
clicHijo 192 291                          # "Cancelar"
cerrada backup
for f in Empresas Tablas Fiches99 Fiches07; do volcado "$f" >"$TRABAJO/antes-$f.txt"; done
maestro 141 lotes "L3|Corral Tres|CT3|"
compara "the pen made after the backup" "$(sql Tablas "SELECT Codigo FROM Lotes WHERE Codigo = 'L3'")" "L3"
menu 944 975 73
esperaFoco si 100 || falla "the restore window did not open"
hijo restore
captura restaura
clicHijo 278 291                          # "Restaurar"
responde '^ATENCIÓN$' Tab space           # "Se sustituirán los datos actuales ... ¿Desea continuar (S/N)?": Yes
responde '^ATENCIÓN$' Return              # "Restaurando Copia de Seguridad"
responde '^ATENCIÓN$' Return              # "Copia Restaurada"
clicHijo 192 291                          # "Cancelar"
cerrada restore
compara "the pen made after the backup, after the restore" "$(sql Tablas "SELECT count(*) FROM Lotes WHERE Codigo = 'L3'")" "0"
for f in Empresas Tablas Fiches99 Fiches07; do
  diff -u "$TRABAJO/antes-$f.txt" <(volcado "$f") >"$TRABAJO/restaura-$f.diff" ||
    falla "the restore changed $f:
$(head -30 "$TRABAJO/restaura-$f.diff")"
done

# ---- Salir, and a second start on the same data ----
captura final
sal "the year's exits"
entraRecordado "the second start"
espera 'Explotación: FINCA LA DEHESA"  ES990000000001$' 20
captura segundo-arranque
sal "the second start"

if [ "$ANYO_ENTERO" = 1 ]; then
  for pdf in CadenaAlimentaria SalidaSacrificio PrimaRelacion PrimaSolicitud0 Certificaciones; do
    comparaPdf "$pdf" "$EXPORTA/$pdf.pdf"
  done
fi
ESCENARIO=$ESCENARIO_DIA
