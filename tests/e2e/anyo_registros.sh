# The year's annex sheets of the farm book and field registers (sourced by jornada.sh after the
# hand-held exchange, with its helpers): a line of each annex sheet (incidents, feed bought,
# medicines bought, medicine waste handed over, by-products out) and of each field register
# (fertilisation, biocides, origin of the means, destination of the production), each typed
# in its record window from its consultation, the masters it needs made through F5 from its
# field, and seen in the consultation's grid as soon as the record window closes. Ends with
# Salir; then the farm file and the shared tables hold what was typed, to the decimal.
ESCENARIO_ANTES=$ESCENARIO
ESCENARIO=$ESCENARIO-registros
entraRecordado "the annex sheets and field registers"
# the farm at work (the last one of the year), by its code in the main window's title
FINCA=$(xdotool getwindowname "$principal" | sed -nE 's/.* ES([0-9]{2})[0-9]{10}$/\1/p')
[ -n "$FINCA" ] || falla "no farm code in the main window's title"
# an animal of the farm's history with an entry line: the incident's animal
CROTAL=$(sql "Fiches$FINCA" "SELECT MIN(Codigo) FROM HistGana WHERE Alta_Baja = 'A' AND IdExp = '$FINCA'")
[ -n "$CROTAL" ] || falla "no animal in the history of farm $FINCA"
captura inicio

# A consultation of Otros Procesos: its submenu at y $1 (annex sheets 119, field registers 141),
# its item at ($2, $3); open when its first filter field has the focus ($CONSULTA).
CONSULTA=""
abreConsulta() {
  menu 862 880 "$1" "$2" "$3"
  esperaFoco si 100 || falla "the consultation at $3 of the submenu at $1 did not open"
  CONSULTA=$FOCO
}
# The record window of a new line: "Nuevo" of the task panel at (58, $1).
nuevaLinea() {
  clic "$principal" 58 "$1"
  esperaOtroFoco "$CONSULTA" 50 || falla "no record window from the consultation ($2)"
}
# Field values separated by "|", each typed and left with Tab (the field's check runs as it is
# left); the last one is typed and not left.
campos() {
  local v i ultimo
  IFS='|' read -ra v <<<"$1"
  ultimo=$((${#v[@]} - 1))
  for ((i = 0; i < ultimo; i++)); do
    [ -n "${v[$i]}" ] && teclea "${v[$i]}"
    tecla Tab; sleep 0.3
  done
  [ -n "${v[$ultimo]}" ] && teclea "${v[$ultimo]}"
}
# A master made by F5 from the focused lookup field: its record window's fields ("a|b|c"),
# a click at ($2, $3) when given, Aceptar (Alt+A); the focus back in the field, which holds the
# new code.
maestroF5() {
  local campo i
  campo=$(campoFoco)
  tecla F5
  esperaOtroFoco "$campo" 50 || falla "F5 opened no record window for $1"
  campos "$1"
  [ $# -ge 3 ] && clic "$principal" "$2" "$3"
  captura "nuevo-$(tr / - <<<"${1%%|*}")"
  tecla alt+a
  for ((i = 0; i < 50; i++)); do [ "$(campoFoco)" = "$campo" ] && break; sleep 0.2; done
  ((i < 50)) || falla "the record window of ${1%%|*} made through F5 stayed open"
}
# The record window saved with F4 and Yes; back in the consultation when its first filter
# field has the focus again.
guarda() {
  captura "$1"
  tecla F4
  responde '^ATENCIÓN$' Return            # "¿Conforme con los datos (S/N)?"
  local i
  for ((i = 0; i < 50; i++)); do [ "$(campoFoco)" = "$CONSULTA" ] && break; sleep 0.2; done
  ((i < 50)) || falla "the record window of $1 stayed open"
}
# The cell at ($2, $3) of the consultation's grid, clicked and copied, is $4 right after the save
# ($1 names the sheet); a short wait only for the grid to be painted.
enLaRejilla() {
  local i texto=""
  for ((i = 0; i < 10; i++)); do
    clic "$principal" "$2" "$3"; sleep 0.2
    texto=$(copiaCelda)
    [ "$texto" = "$4" ] && break
    sleep 0.3
  done
  captura "$1-rejilla"
  [ "$texto" = "$4" ] || falla "the line of $1 is not in its consultation's grid after its save: \"$texto\", expected \"$4\""
}
# The consultation closed with Esc and Yes.
cierraConsulta() {
  enfoca "$principal"; tecla Escape
  responde '^ATENCIÓN$' Return            # "¿Desea Salir (S/N)?"
  cerrada "$1"
}

# ---- the annex sheets (Otros Procesos > Hojas Anexas del Libro) ----
# VI incidents (1224): a change of the animal's data, the kind as the window proposes it
abreConsulta 119 400 185
nuevaLinea 323 incidencias
campos "10/06/2025|1|$CROTAL|$CROTAL|INC-0001"
guarda incidencia
enLaRejilla incidencias 400 330 10/06/2025
cierraConsulta incidents
# VII feed bought (1222): the feed type made through F5, the supplier of the medicine
abreConsulta 119 400 141
nuevaLinea 284 alimentos
campos "12/06/2025|P1"
maestroF5 "P1|Pienso Cebo" 337 386      # "Pienso Normal"
tecla Tab; sleep 0.3
campos "1250,5|ALB-0001|P01"
guarda alimento
enLaRejilla alimentos 560 291 12/06/2025
cierraConsulta "feed purchases"
# VIII medicines bought (1223): the medicine of the year's treatment
abreConsulta 119 400 163
nuevaLinea 256 medicamentos
campos "14/06/2025|R0001|M01"
guarda medicamento
enLaRejilla medicamentos 500 263 14/06/2025
cierraConsulta "medicine purchases"
# IX medicine waste (1229): the waste manager made through F5 (its tax code is required)
abreConsulta 119 400 207
nuevaLinea 256 residuos
campos "20/06/2025|G1"
maestroF5 "G1|Recogidas Sanitarias||B06999999"
tecla Tab; sleep 0.3
campos "Albaran RS-0055"
guarda residuo
enLaRejilla residuos 490 263 20/06/2025
cierraConsulta "medicine waste"
# XIII by-products out (1232): the nature made through F5
abreConsulta 119 400 229
nuevaLinea 256 subproductos
campos "25/06/2025|N1"
maestroF5 "N1|Estiercol|EST"
tecla Tab; sleep 0.3
campos "3,75|DC-0007"
guarda subproducto
enLaRejilla subproductos 530 263 25/06/2025
cierraConsulta "by-products"

# ---- the field registers (Otros Procesos > Condicionalidad) ----
# fertilisation (1101): the plot, the crop, organic manure at sowing and mineral at sowing; the
# top-dressing types left empty (their dose and date are then skipped)
abreConsulta 141 500 251
nuevaLinea 381 fertilizacion
campos "6|15|0|0|12|345|2|CEBADA|S|12,5|15/10/2025|EB|2500|01/10/2025"
tecla Tab; sleep 0.3; tecla Tab; sleep 0.3
campos "15|250,5|20/10/2025"
guarda fertilizacion
enLaRejilla fertilizacion 750 388 CEBADA
cierraConsulta fertilisation
# biocides (1100): the biocide made through F5
abreConsulta 141 500 229
nuevaLinea 208 biocidas
campos ES/0001
maestroF5 "ES/0001|Zotal Z"
tecla Tab; sleep 0.3
campos "Desinfeccion de establos|Cresoles 10%"
guarda biocida
enLaRejilla biocidas 350 215 ES/0001
cierraConsulta biocides
# origin of the means (1098): the product and its maker made through F5, the supplier of the year
abreConsulta 141 500 185
nuevaLinea 264 origen
campos "05/03/2025|PED-01|PR1"
maestroF5 "PR1|Semilla de cebada"
tecla Tab; sleep 0.3
campos "1250,75|F1"
maestroF5 "F1|Semillas del Sur"
tecla Tab; sleep 0.3
campos P01
guarda origen
enLaRejilla origen 510 271 PED-01
cierraConsulta "origin of the means"
# destination of the production (1099): the production type and the recipient made through F5
abreConsulta 141 500 207
nuevaLinea 236 destino
campos "30/11/2025|VEN-01|TP1"
maestroF5 "TP1|Terneros de cebo"
tecla Tab; sleep 0.3
campos "12,35|D1"
maestroF5 "D1|Cebadero Norte|B10111222"
guarda destino
enLaRejilla destino 450 243 VEN-01
cierraConsulta "destination of the production"

captura final
sal "the annex sheets and field registers"

# ---- what the files hold ----
F="Fiches$FINCA"
compara "the incidents sheet" \
  "$(sql "$F" "SELECT Id, date(Fecha), Incidencia, NumAnimales, CodAnte, CodActu, Documento, IdExp FROM Incidencias WHERE IdExp = '$FINCA' ORDER BY Id")" \
  "1|2025-06-10|a|1|$CROTAL|$CROTAL|INC-0001|$FINCA"
compara "the feed bought" \
  "$(sql "$F" "SELECT Id, date(Fecha), Producto, Cantidad, Documento, Proveedor, IdExp FROM Compras WHERE IdExp = '$FINCA' ORDER BY Id")" \
  "1|2025-06-12|P1|1250.5|ALB-0001|P01|$FINCA"
compara "the medicines bought" \
  "$(sql "$F" "SELECT Id, date(Fecha), Receta, Medicamento, IdExp FROM ComprasMedica WHERE IdExp = '$FINCA' ORDER BY Id")" \
  "1|2025-06-14|R0001|M01|$FINCA"
compara "the medicine waste handed over" \
  "$(sql "$F" "SELECT Id, date(Fecha), Gestor, Observaciones, IdExp FROM ResiMedico WHERE IdExp = '$FINCA' ORDER BY Id")" \
  "1|2025-06-20|G1|Albaran RS-0055|$FINCA"
compara "the by-products out" \
  "$(sql "$F" "SELECT Id, date(Fecha), Naturaleza, Cantidad, Documento, IdExp FROM SaliSubProd WHERE IdExp = '$FINCA' ORDER BY Id")" \
  "1|2025-06-25|N1|3.75|DC-0007|$FINCA"
compara "the fertilisation register" \
  "$(sql "$F" "SELECT Prov, Mun, Agre, Zona, Pol, Par, Rec, Cultivo, Secano, Superficie, date(FechaSie), Tiseao, Doseao, date(Feseao), Ticoao, Docoao, Fecoao, Tiseam, Doseam, date(Feseam), Ticoam, Docoam, Fecoam, IdExp FROM RegFerti WHERE IdExp = '$FINCA'")" \
  "6|15|0|0|12|345|2|CEBADA|S|12.5|2025-10-15|EB|2500|2025-10-01||||15|250.5|2025-10-20||||$FINCA"
compara "the biocide register" \
  "$(sql "$F" "SELECT Codigo, Finalidad, Composicion, IdExp FROM RegProBio WHERE IdExp = '$FINCA'")" \
  "ES/0001|Desinfeccion de establos|Cresoles 10%|$FINCA"
compara "the origin of the means" \
  "$(sql "$F" "SELECT date(Fecha), Orden, Producto, Cantidad, Fabricante, Proveedor, IdExp FROM OriMed WHERE IdExp = '$FINCA'")" \
  "2025-03-05|PED-01|PR1|1250.75|F1|P01|$FINCA"
compara "the destination of the production" \
  "$(sql "$F" "SELECT date(Fecha), Orden, TipoProd, Cantidad, Destinatario, IdExp FROM DestinoPro WHERE IdExp = '$FINCA'")" \
  "2025-11-30|VEN-01|TP1|12.35|D1|$FINCA"
compara "the masters made through F5" \
  "$(sql Tablas "SELECT 'TipoPienso', Codigo, Descripcion, Tipo FROM TipoPienso WHERE Codigo = 'P1'
                 UNION ALL SELECT 'GestorResi', Codigo, Nombre, CIF FROM GestorResi
                 UNION ALL SELECT 'NaturalezaSalidas', Codigo, Nombre, Abreviatura FROM NaturalezaSalidas
                 UNION ALL SELECT 'Biocida', Codigo, Descripcion, '' FROM Biocida
                 UNION ALL SELECT 'Producto', Codigo, Descripcion, '' FROM Producto
                 UNION ALL SELECT 'Fabricante', Codigo, Descripcion, '' FROM Fabricante
                 UNION ALL SELECT 'TipoProd', Codigo, Descripcion, '' FROM TipoProd
                 UNION ALL SELECT 'Destinatario', Codigo, Descripcion, CIF FROM Destinatario ORDER BY 1, 2")" \
"Biocida|ES/0001|Zotal Z|
Destinatario|D1|Cebadero Norte|B10111222
Fabricante|F1|SEMILLAS DEL SUR|
GestorResi|G1|Recogidas Sanitarias|B06999999
NaturalezaSalidas|N1|Estiercol|EST
Producto|PR1|Semilla de cebada|
TipoPienso|P1|Pienso Cebo|N
TipoProd|TP1|Terneros de cebo|"
ESCENARIO=$ESCENARIO_ANTES
