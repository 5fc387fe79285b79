# The year's economics of farm 99 (sourced by jornada.sh after the exits, with its helpers): the
# farm's cost structure made in its tables (a cost group with the purchase and its carriage, an
# income group with the sale), the settlement of the lot whose five animals left alive sent to a
# workbook, and the economic statement of one of them from its history card; their figures
# against the sums of the farm file. Ends with Salir.
ESCENARIO_ANTES=$ESCENARIO
ESCENARIO=$ESCENARIO-economia
# the settlement goes to the desktop's spreadsheet program: here a stand-in that keeps a copy of
# the workbook it is handed
mkdir -p "$TRABAJO/bin" "$TRABAJO/libros"
cat >"$TRABAJO/bin/xdg-open" <<EOF
#!/bin/sh
f=\${1#file://}
cp "\$f" "$TRABAJO/libros/" && echo "\$f" >>"$TRABAJO/libros/abiertos"
EOF
chmod +x "$TRABAJO/bin/xdg-open"
export PATH="$TRABAJO/bin:$PATH"
entraRecordado "the year's economics"
espera 'Explotación: FINCA LA DEHESA"  ES990000000001$' 20

# A record of a cost table: the option of its kind clicked at ($1, $2), then its fields ("a|b|c")
# typed with Tab, saved with F4 and Yes; the record window stays open, emptied, for the next one.
registroGasto() {
  local v i ultimo
  IFS='|' read -ra v <<<"$3"
  ultimo=$((${#v[@]} - 1))
  for ((i = 0; i < ultimo; i++)); do teclea "${v[$i]}"; tecla Tab; done
  teclea "${v[$ultimo]}"
  clicHijo "$1" "$2"
  captura "gasto-${v[0]}"
  tecla F4
  responde '^ATENCIÓN$' Return            # "¿Conforme con los datos (S/N)?"
  esperaFoco si 50 || falla "the record window of ${v[0]} did not come back"
}
# A cost table of Gastos/Beneficios > Tablas de Gastos, its item at y $1, opened with a new record.
abreTablaGastos() {
  menu 673 700 229 460 "$1"
  esperaColor "$principal" 100 400 '#CDDEF5' 300 || falla "the cost table at $1 did not open"
  clic "$principal" 45 130                # "Nuevo"
  esperaFoco si 50 || falla "no record window of the cost table at $1"
  hijo "record of the cost table at $1"
}
# Its record window closed with "Cancelar" at ($1, $2), then the list with Esc and Yes.
cierraTablaGastos() {
  clicHijo "$1" "$2"
  esperaFoco no 50 || falla "the record window of a cost table stayed open"
  sleep 0.5
  captura gastos-lista
  enfoca "$principal"; tecla Escape
  responde '^ATENCIÓN$' Return            # "¿Desea Salir (S/N)?"
  esperaColor "$principal" 100 400 '#FFFFFF' 100 || falla "a cost table stayed open"
}

# ---- the cost structure (1257, 1258): the groups, then their subgroups and how each is obtained ----
abreTablaGastos 295
registroGasto 39 200 "G9|Costes del Lote|1"       # "Gasto"
registroGasto 105 200 "I9|Ventas del Lote|2"      # "Ingreso"
cierraTablaGastos 60 243
abreTablaGastos 317
registroGasto 114 228 "G9|A1|Compra|1"            # "Altas"
registroGasto 316 228 "G9|E1|Portes de Entrada|2" # "Port. Altas"
registroGasto 175 228 "I9|B1|Venta|1"             # "Bajas"
cierraTablaGastos 80 272
compara "the cost structure of farm 99" \
  "$(sql Fiches99 "SELECT g.Codigo, g.Descripcion, g.Orden, g.GastoIngreso, s.SubCodigo, s.Descripcion, s.Orden, s.SeObtiene FROM GrupoGastos g JOIN SubGrupoGastos s ON s.Codigo = g.Codigo AND s.IdExp = g.IdExp WHERE g.IdExp = '99' ORDER BY g.Orden, s.Orden")" \
"G9|Costes del Lote|01|G|A1|Compra|01|A
G9|Costes del Lote|01|G|E1|Portes de Entrada|02|E
I9|Ventas del Lote|02|I|B1|Venta|01|B"

# ---- the lot settlement (1269) of the day's purchase lot, sent to a workbook ----
menu 673 700 183
# (its grid is white where other windows are not: the window is seen by its bar)
esperaOtroColor "$principal" 600 100 '#FFFFFF' 150 || falla "the lot settlement did not open"
sleep 0.5
clic "$principal" 223 156; sleep 0.5    # the lots that left alive: the only one chosen
tecla Down Return; sleep 0.3
clic "$principal" 90 98                 # "Mostrar Datos"
sleep 1.5
captura liquidacion
clic "$principal" 121 98                # "Mostrar en Excell"
for ((i = 0; i < 100; i++)); do [ -s "$TRABAJO/libros/abiertos" ] && break; sleep 0.1; done
[ -s "$TRABAJO/libros/abiertos" ] || falla "the settlement was not handed to the spreadsheet program"
clic "$principal" 22 98                 # "Salir"
esperaColor "$principal" 600 100 '#FFFFFF' 100 || falla "the lot settlement stayed open"
# ---- the economic statement of one of the lot's animals: the guide query (1148) of the
# slaughter, the animal's history card, its "Situación Actual" ("Balance Económico") ----
menu 317 340 73
esperaFoco si 100 || falla "the guide query window did not open"
clic "$principal" 240 151               # the guide field
teclea GS2025001; tecla Tab
sleep 1
clic "$principal" 370 253               # the guide in the tree: its animals in the grid
sleep 1
FOCO=$(campoFoco)
dobleClic "$principal" 550 245          # the first animal: its history card
esperaOtroFoco "$FOCO" 50 || falla "the history card did not open from the guide query"
hijo "history card"
sleep 0.5
clicHijo 807 382                        # "Situación Actual" of "Balance Económico"
# (a window of the main window: seen by the band colour of its first group)
esperaColor "$principal" 20 205 '#2FF8FF' 100 || falla "the economic statement did not open"
sleep 0.3
captura balance
# the amounts column read cell by cell (click, copy)
BALANCE=""
for y in 212 242 272 422 542; do
  clic "$principal" 610 "$y"; sleep 0.2
  BALANCE+="$(copiaCelda)|"
done
clic "$principal" 648 710               # "Aceptar"
esperaOtroColor "$principal" 20 205 '#2FF8FF' 100 || falla "the economic statement stayed open"
captura balance-cerrado
# the history card and the guide query closed by their frames' close button, the one in front
# first (the card falls behind the guide query when the statement closes)
for ((i = 0; i < 6; i++)); do
  [ "$(color "$principal" 100 300)" = '#FFFFFF' ] && [[ $(cajaBarra) == 0x0* ]] && break
  barraActiva 10 && cierraHijo; sleep 0.7
done
cerrada "history card and guide query"

captura final
sal "the year's economics"

# ---- the workbook's totals against the farm file ----
# the sheet's rows as text, cells separated by "|" (the grid's column 0 is sheet column A)
LIBRO=$(ls "$TRABAJO"/libros/*.xlsx | head -1)
/usr/bin/python3 - "$LIBRO" >"$SALIDA/$ESCENARIO-liquidacion.txt" <<'PYEOF'
import re, sys, zipfile
import xml.etree.ElementTree as ET
n = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
compartidas = []
if 'xl/sharedStrings.xml' in z.namelist():
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).iter(n + 'si'):
        compartidas.append(''.join(t.text or '' for t in si.iter(n + 't')))
hoja = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
for fila in hoja.iter(n + 'row'):
    celdas = {}
    for c in fila.iter(n + 'c'):
        col = 0
        for letra in re.match(r'[A-Z]+', c.get('r')).group(0):
            col = col * 26 + ord(letra) - 64
        t, v = c.get('t'), c.find(n + 'v')
        if t == 'inlineStr':
            texto = ''.join(x.text or '' for x in c.iter(n + 't'))
        elif t == 's':
            texto = compartidas[int(v.text)]
        else:
            texto = v.text if v is not None else ''
        celdas[col] = texto
    ancho = max(celdas) if celdas else 0
    print('|'.join(celdas.get(i, '') for i in range(1, ancho + 1)))
PYEOF
# the grid's cell $2 of the first row whose cell 1 (sheet column B) is $1
celda() { awk -F'|' -v r="$1" -v c="$2" '$2 == r { print $(c + 1); exit }' "$SALIDA/$ESCENARIO-liquidacion.txt"; }
# an amount as a new installation shows it: whole euros, points between thousands; in the
# settlement followed by "€"
importe() { awk -v v="$1" 'BEGIN { s = sprintf("%.0f", v); while (s ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]($|\.)/, ".&", s); print s }'; }
euros() { echo "$(importe "$1")€"; }
# the animals of the lot that left alive (causes of the shared tables that are not a death)
MUERTES=$(sql Tablas "SELECT Codigo FROM Causas WHERE EsMuerte = 'S'" | sed "s/.*/'&'/" | paste -sd, -)
VIVAS="FROM HistGana WHERE Alta_Baja = 'B' AND IdExp = '99' AND SerieLote = 'G001/03-02-25/0001' AND CausaBaja NOT IN (${MUERTES:-''})"
IFS='|' read -r N_VIVAS COMPRA PORTES < <(sql Fiches99 "SELECT count(*), SUM(PrecioCompra), SUM(Transporte) $VIVAS")
# the sale of a lot is valued at the mean carcass price of its exits times its carcass kilos
PRECIO_CANAL=$(sql Fiches99 "SELECT AVG(p.PrecioKiloC) FROM PesosSalida p JOIN HistGana h ON h.Codigo = p.Codigo AND h.GuiaBaja = p.GuiaBaja AND h.IdExp = '99' WHERE h.Alta_Baja = 'B' AND h.SerieLote = 'G001/03-02-25/0001' AND h.CausaBaja NOT IN (${MUERTES:-''})")
# (the carcass kilos: cell 9 of the exit block's total row, the first row after its heading
# without a lot)
KILOS_CANAL=$(awk -F'|' 'f && $2 == "" { print $10; exit } $3 == "FECHA SALIDA" { f = 1 }' "$SALIDA/$ESCENARIO-liquidacion.txt")
COSTES=$(awk -v a="$COMPRA" -v b="$PORTES" 'BEGIN { print a + b }')
INGRESOS=$(awk -v p="$PRECIO_CANAL" -v k="$KILOS_CANAL" 'BEGIN { print p * k }')
compara "the lot settlement against the farm file" \
  "$(for r in "SACRIFICADOS|4" "IMPORTE DE COMPRA|7" "IMPORTE PORTE DE ENTRADA|7" "TOTAL COSTES|5" "TOTAL COSTES|7" "IMPORTE DE BAJA|7" "DIFERENCIAS GASTOS-INGRESOS|3"; do
       echo "${r%|*}: $(celda "${r%|*}" "${r#*|}")"; done)" \
"SACRIFICADOS: $N_VIVAS
IMPORTE DE COMPRA: $(euros "$COMPRA")
IMPORTE PORTE DE ENTRADA: $(euros "$PORTES")
TOTAL COSTES: $(euros "$(awk -v c="$COSTES" -v n="$N_VIVAS" 'BEGIN { print c / n }')")
TOTAL COSTES: $(euros "$COSTES")
IMPORTE DE BAJA: $(euros "$INGRESOS")
DIFERENCIAS GASTOS-INGRESOS: $(euros "$(awk -v i="$INGRESOS" -v c="$COSTES" 'BEGIN { print i - c }')")"
# the animal's statement: its purchase and entry carriage (its history line), their sum as a
# cost, its sale (carcass kilos at the carcass price, else live kilos at the live price), the profit
IFS='|' read -r COMPRA_A PORTES_A < <(sql Fiches99 "SELECT PrecioCompra, Transporte FROM HistGana WHERE Codigo = 'ES041234567803' AND Alta_Baja = 'B' AND GuiaBaja = 'GS2025001'")
VENTA_A=$(sql Fiches99 "SELECT CASE WHEN PrecioKiloC * PesoCanal <> 0 THEN PrecioKiloC * PesoCanal ELSE PrecioKilo * PesoVivo END FROM PesosSalida WHERE Codigo = 'ES041234567803' AND GuiaBaja = 'GS2025001'")
compara "the economic statement of ES041234567803 against the farm file" "$BALANCE" \
  "$(importe "$COMPRA_A")|$(importe "$PORTES_A")|$(importe "$(awk -v a="$COMPRA_A" -v b="$PORTES_A" 'BEGIN { print -(a + b) }')")|$(importe "$VENTA_A")|$(importe "$(awk -v v="$VENTA_A" -v a="$COMPRA_A" -v b="$PORTES_A" 'BEGIN { print v - a - b }')")|"
ESCENARIO=$ESCENARIO_ANTES
