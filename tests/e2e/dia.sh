# The working day of jornada.sh (sourced by it, with its helpers): the first start on an empty
# program folder, the masters, the two farms, the purchase and its incorporation, the sale, the
# transfer, the register books, the pen transfer, the guide query and Salir; then the data files
# and the PDFs checked.
# ---- first start on an empty program folder ----
primerArranque
captura principal

# ---- the masters of the day ----
maestro 383 granjas "G001|Granja Prueba"
maestro 141 lotes "L1|Corral Uno|CU1|" "L2|Corral Dos|CD2|"
maestro 185 causas "01|Compra|C" "02|Venta|V" "03|Traslado|T"
maestro 207 procedencias "01|Mercado Central|MC" "02|Carnes del Sur|CS"
maestro 119 razas +pesos "LI|Limusina|LIM|1,4|550|1,15|480"

# ---- the farms: the default one renamed, farm 07 made (Fichas > Maestros) ----
# a farm of the list: its code, official code, name, then the farm unit; saved with the disk
ficha() {
  esperaFoco si 100 || falla "the farm window did not open"
  hijo farm
  if [ -n "$1" ]; then teclea "$1"; tecla Tab; fi
  teclea "$2"; tecla Tab
  teclea "$3"
  clicHijo 629 290; sleep 0.3             # the farm unit
  teclea "$4"; tecla Tab
  captura explotacion
  clicHijo 95 37
  esperaColor "$principal" 380 168 '#FFFFFF' 50 || sleep 1
}
menu 93 150 29
esperaColor "$principal" 100 400 "#CFE1F8" 300 || falla "the farm list did not open"
captura explotaciones
dobleClic "$principal" 380 168
ficha "" ES990000000001 "Finca La Dehesa" G001
espera 'Explotación: FINCA LA DEHESA"  ES990000000001$' 10
clic "$principal" 65 135
ficha 07 ES070000000007 "Finca El Olivar" G001
sleep 1
captura explotaciones
enfoca "$principal"; tecla Escape
responde '^ATENCIÓN$' Return              # "¿Desea Salir (S/N)?"
compara "farms" "$(sql Empresas "SELECT Id, Codigo_oficial, Nombre, Granja, TotalMachos, TotalHembras FROM Explotaciones ORDER BY Id")" \
"7|ES070000000007|FINCA EL OLIVAR|G001|0.0|0.0
99|ES990000000001|FINCA LA DEHESA|G001|0.0|0.0"
hayFichero Fiches07 || falla "no file of farm 07"

# ---- entry by purchase (1250): guide GA2025001 of 5 animals, 3 males and 2 females ----
menu 185 215 117
esperaFoco si 100 || falla "the entry window did not open"
captura entrada
teclea G001; tecla Tab                  # farm unit
teclea 03/02/2025; tecla Tab            # date
tecla Tab                               # batch, as proposed
teclea 01; tecla Tab                    # origin
teclea 01; tecla Tab                    # cause
teclea 1234,5; tecla Tab                # total weight
teclea 2,85; tecla Tab                  # price per kilo
tecla Tab                               # amount, as computed
teclea 150; tecla Tab                   # transport
teclea GA2025001; tecla Tab             # entry guide
teclea 99; tecla Tab                    # farm of the lines
captura entrada-cabecera
# the first animal typed whole: ear tag, birth, sex, breed, pen, then up to the farm of origin
teclea ES041234567801; tecla Tab; teclea 15/03/2024; tecla Tab; teclea M; tecla Tab; teclea LI; tecla Tab
teclea L1; tecla Tab Tab Tab Tab Tab Tab
teclea ES450000000001; tecla Tab
pesos
captura entrada-linea
# the other males: the ear tag, then the last line's data, each selected as it is reached,
# confirmed field by field up to the farm of origin
for crotal in ES041234567802 ES041234567803; do
  teclea "$crotal"; tecla Tab; sleep 0.3
  tecla Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
  pesos
done
# the females: with "Validación de Líneas" off the ear tag proposes the last line, and the
# user goes through it to change the sex
clic "$principal" 20 506; sleep 0.3
clic "$principal" 60 411; sleep 0.3
teclea ES041234567804; tecla Tab; sleep 0.3
tecla Tab; teclea H; tecla Tab Tab Tab Tab Tab Tab Tab Tab Tab
pesos
teclea ES041234567805; tecla Tab; sleep 0.3
tecla Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
pesos
captura entrada-lineas
clic "$principal" 97 99
responde '^ATENCIÓN$' Return            # "Va a incorporar en el Censo 5 Animales"
responde '^ATENCIÓN$' Return            # "Está Seguro de la Incorporación"
responde '^ATENCIÓN$' Return            # "¿Desea ver listado de altas?"
espera '^Visor de Listados$' 60; visor=$ID
sleep 1.5
captura listado-altas
exportaVisor "$visor" "$EXPORTA/LAltaComp.pdf"
vuelve
captura entrada-grabada
clic "$principal" 22 99                 # the window's exit button
cerrada entry

# ---- its incorporation (1078) ----
menu 185 215 51
esperaFoco si 100 || falla "the incorporation window did not open"
teclea GA2025001; tecla Tab
sleep 1
captura incorporacion
clic "$principal" 97 99
responde '^ATENCIÓN$' Return            # "Va a incorporal en el Histórico 5 Animales"
responde '^ATENCIÓN$' Return            # "Está Seguro de la Incorporación"
responde '^ATENCIÓN$' Escape            # "¿Desea ver listado de altas?": No
captura incorporada
cerrada incorporation

# ---- two provisional exit documents (1079): 2 animals for sale, 1 for the transfer ----
# a document: the proposed number, date, cause, destination, then its animals by ear tag
documento() {
  tecla Tab; sleep 0.5                  # the number proposed, the focus on to the date
  teclea "$1"; tecla Tab; teclea "$2"; tecla Tab; teclea "$3"; tecla Tab
  tecla Tab Tab Tab                     # no customer; the text and the observations as they are
  sleep 0.5
  shift 3
  local crotal
  for crotal in "$@"; do teclea "$crotal"; tecla Tab; sleep 0.8; done
  captura salida
  clicHijo 95 37                        # save: the document's print is previewed
  espera '^Visor de Listados$' 60; visor=$ID
  sleep 1.5
  captura salida-impresa
}
# The food-chain document that the exit window opens beside a saved document's print (its
# box "Documento Especies Destinadas a Sacrificio" is ticked): left with "Cancelar". Its left
# margin lies over the exit window's grid, empty and white for the next document (the grid is
# shorter under a window manager's title bar: the point is in it either way).
cadena() {
  esperaOtroColor "$principal" 178 645 '#FFFFFF' 100 || falla "the food-chain document did not open"
  sleep 0.5
  captura cadena
  clic "$principal" 443 684
  esperaColor "$principal" 178 645 '#FFFFFF' 100 || falla "the food-chain document stayed open"
  # the exit window gets back the focus it had, the ear-tag field: the next document starts
  # with a click on its number
  clicHijo 346 115; sleep 0.3
}
menu 185 215 251 600 251
esperaFoco si 100 || falla "the exit window did not open"
hijo exit
captura salidas
documento 10/03/2025 02 02 ES041234567801 ES041234567804
exportaVisor "$visor" "$EXPORTA/SalidaProvisional.pdf"
vuelve
cadena
esperaFoco si 50 || falla "the exit window is not ready for another document"
documento 15/03/2025 03 01 ES041234567802
enfoca "$visor"; tecla Escape
desaparece '^Visor de Listados$'
vuelve
cadena
clicHijo 20 37
cerrada exit
compara "provisional exit documents" \
  "$(sql Fiches99 "SELECT h.NumProvi || '|' || h.Fecha || '|' || h.Causa || '|' || h.Destino || '|' || h.Situacion || '|' || l.Codigo FROM CCabeGan h JOIN CLineGan l ON l.NumProvi = h.NumProvi ORDER BY l.Codigo")" \
"000000000000000001|2025-03-10 00:00:00|02|02|P|ES041234567801
000000000000000002|2025-03-15 00:00:00|03|01|P|ES041234567802
000000000000000001|2025-03-10 00:00:00|02|02|P|ES041234567804"

# ---- the sale of the first document completed (1134) by its total weight and price ----
menu 185 215 251 600 295
abierta "sale completion"
sleep 1
captura venta
clic "$principal" 330 194; sleep 1     # the list of provisional documents, the first clicked
clic "$principal" 250 212
esperaFoco si 50 || falla "no document was loaded"
sleep 0.5
captura venta-documento
teclea 12/03/2025; tecla Tab            # exit date
tecla Tab Tab Tab Tab Tab Tab           # cause and destination as the document has them, no
                                        # client, slaughterhouse, line or tax type
teclea GB2025001; tecla Tab             # the exit guide: the total-weight mode is proposed
sleep 0.5
teclea 900,5; tecla Tab                 # total weight
tecla Tab                               # live weight
teclea 3,10
captura venta-datos
tecla Tab
responde '^ATENCIÓN$' Return            # "¿Conforme con los datos (S/N)?"
espera '^Visor de Listados$' 60; visor=$ID
sleep 1.5
captura venta-impresa
exportaVisor "$visor" "$EXPORTA/SalidaVenta.pdf"
vuelve
captura venta-grabada
clic "$principal" 22 99
cerrada "sale completion"

# ---- the second document transferred to farm 07 (1137) ----
menu 185 215 95
abierta transfer
hijo transfer
sleep 1
captura traspaso
tecla alt+Down; sleep 0.6; tecla Return # the only document, chosen by keys
sleep 1
teclea GT2025001; tecla Tab             # exit guide
tecla Tab                               # destination, as the document has it
teclea 7; tecla Tab                     # destination farm
teclea 03; tecla Tab                    # entry cause
teclea L2; tecla Tab                    # destination pen
teclea 01; tecla Tab                    # origin
teclea 300; tecla Tab                   # total weight
teclea 2,5; tecla Tab                   # price per kilo; no tax type
sleep 0.5
captura traspaso-datos
clicHijo 95 37
espera '^Visor de Listados$' 60; visor=$ID
sleep 1.5
captura traspaso-impreso
exportaVisor "$visor" "$EXPORTA/SalidaTraspaso.pdf"
vuelve
captura traspaso-hecho
clicHijo 20 37
cerrada transfer

# ---- the register book of farm 99 (1138): generated, printed, finally updated ----
# libro NAME: Generar, the original listing exported as NAME.pdf, Salir with the final update
libro() {
  abierta "register book"
  sleep 1
  captura libro
  clic "$principal" 88 369                # "Generar"
  responde '^INFORME A LISTAR$' Return    # "Listado Original"
  espera '^Visor de Listados$' 60; visor=$ID
  sleep 1.5
  captura libro-impreso
  exportaVisor "$visor" "$EXPORTA/$1.pdf"
  vuelve
  sleep 0.5
  clic "$principal" 245 369               # "Salir": the final update
  responde '^ATENCIÓN$' Return            # "Desea Actualizar el Censo definitivamente. (s/n)?"
  responde '^ATENCIÓN$' Return            # "Está seguro de la actulización definitiva ..."
  cerrada "register book"
}
menu 429 460 161
libro Libro99

# ---- farm 07 made the working farm (1074): its code typed, Grabar, the history
# restructuring refused ----
menu 185 215 139
esperaFoco si 100 || falla "the farm switch window did not open"
hijo "farm switch"
captura turno
teclea 07; tecla Tab
sleep 0.5
captura turno-07
clicHijo 137 39                         # "Grabar"
restructura no turno-restructurar
vuelve
espera 'Explotación: FINCA EL OLIVAR"  ES070000000007$' 20
cerrada "farm switch"

# ---- the register book of farm 07 ----
menu 429 460 161
libro Libro07

# ---- a pen transfer in farm 07 (1136): the transferred animal from L2 to L1 ----
menu 185 215 73
esperaFoco si 100 || falla "the pen transfer window did not open"
hijo "pen transfer"
teclea L1; tecla Tab                    # destination pen
teclea 20/03/2025; tecla Tab            # date
teclea ES041234567802; tecla Tab        # the animal
sleep 0.8
captura corrales
clicHijo 95 37
responde '^ATENCIÓN$' Return            # "Traspaso realizado."
espera '^Visor de Listados$' 60; visor=$ID
sleep 1.5
captura corrales-impreso
exportaVisor "$visor" "$EXPORTA/TraspasoCorrales.pdf"
vuelve
clicHijo 20 37
cerrada "pen transfer"

# ---- the guide query (1148): the transfer's guide, its animal, the list printed ----
menu 317 340 73
esperaFoco si 100 || falla "the guide query window did not open"
captura guias
clic "$principal" 240 151               # the guide field
teclea GT2025001; tecla Tab
sleep 1
clic "$principal" 370 253               # the guide in the tree: its animals in the grid
sleep 1
captura guias-guia
clic "$principal" 60 257                # "Imprimir" of the task panel
espera '^Visor de Listados$' 60; visor=$ID
sleep 1.5
captura guias-impresa
exportaVisor "$visor" "$EXPORTA/ConsultaGuia.pdf"
vuelve
clic "$principal" 47 338                # "Salir" of the task panel
cerrada "guide query"

# ---- Salir: at the end of the day the histories restructured ----
captura final
sal "the day" si restructurar

# ---- the data files: the values typed, to the decimal ----
compara "farms: book sheet, males, females" \
  "$(sql Empresas "SELECT Id, Codigo_oficial, Nombre, UltimoNumeroPagina, TotalMachos, TotalHembras, Granja FROM Explotaciones ORDER BY Id")" \
"7|ES070000000007|FINCA EL OLIVAR|1.0|1.0|0.0|G001
99|ES990000000001|FINCA LA DEHESA|1.0|1.0|1.0|G001"
compara "book counters" \
  "$(sql Tablas "SELECT Explotacion, Anio, UltHoja, NumLinea, NumOrden FROM ContadorHojas ORDER BY Explotacion")" \
"07|$(date +%Y)|1.0|1.0|1.0
99|$(date +%Y)|1.0|8.0|8.0"
compara "census of farm 99 with its purchase data" \
  "$(sql Fiches99 "SELECT Codigo, Macho, Raza, NumLote, date(FechaAlt), GuiaAlta, CausaAlt, Procedencia, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, transporte, Ganancia, PesoSalida, ExplotaOrigen, Granja, IdExp FROM Ganado ORDER BY Codigo")" \
"ES041234567803|M|LI|L1|2025-02-03|GA2025001|01|01|246.9|703.665|1234.5|3518.325|30.0|1.4|550.0|ES450000000001|G001|99
ES041234567805|H|LI|L1|2025-02-03|GA2025001|01|01|246.9|703.665|1234.5|3518.325|30.0|1.15|480.0|ES450000000001|G001|99"
HISTORIA="SELECT NumHoja, NumLinea, NumRegis, Codigo, Sexo, Alta_Baja, date(Fecha), CausaAlta, Procedencia, CausaBaja, Destino, GuiaAlta, GuiaBaja, Machos, Hembras, NumLote, PesoCompra, PrecioCompra, Ganancia, PesoSalida, Explotacion, IdExp FROM HistGana ORDER BY NumLinea"
compara "history of farm 99" "$(sql Fiches99 "$HISTORIA")" \
"1.0|1.0|1.0|ES041234567801|M|A|2025-02-03|01|01|||GA2025001||1.0|0.0|L1|246.9|703.665|1.4|550.0|99|99
1.0|2.0|2.0|ES041234567802|M|A|2025-02-03|01|01|||GA2025001||2.0|0.0|L1|246.9|703.665|1.4|550.0|99|99
1.0|3.0|3.0|ES041234567803|M|A|2025-02-03|01|01|||GA2025001||3.0|0.0|L1|246.9|703.665|1.4|550.0|99|99
1.0|4.0|4.0|ES041234567804|H|A|2025-02-03|01|01|||GA2025001||3.0|1.0|L1|246.9|703.665|1.15|480.0|99|99
1.0|5.0|5.0|ES041234567805|H|A|2025-02-03|01|01|||GA2025001||3.0|2.0|L1|246.9|703.665|1.15|480.0|99|99
1.0|6.0|6.0|ES041234567801|M|B|2025-03-12|01|01|02|02|GA2025001|GB2025001|2.0|2.0|L1|246.9|703.665|1.4|550.0|99|99
1.0|7.0|7.0|ES041234567804|H|B|2025-03-12|01|01|02|02|GA2025001|GB2025001|2.0|1.0|L1|246.9|703.665|1.15|480.0|99|99
1.0|8.0|8.0|ES041234567802|M|B|2025-03-15|01|01|03|01|GA2025001|GT2025001|1.0|1.0|L1|246.9|703.665|1.4|550.0|99|99"
compara "exit documents of farm 99: headers" \
  "$(sql Fiches99 "SELECT NumProvi, Situacion, date(Fecha), Causa, Destino, TipoImp, TotalBase, TotalIva, TotalFac, TotPeso, PtaKilo, IdExp FROM CCabeGan ORDER BY NumProvi")" \
"GB2025001|A|2025-03-12|02|02||2791.55|0.0|2791.55|900.5|3.1|99
GT2025001|A|2025-03-15|03|01||750.0|0.0|750.0|300.0|2.5|99"
compara "exit documents of farm 99: lines" \
  "$(sql Fiches99 "SELECT NumProvi, Codigo, Situacion, date(FechaBaj), GuiaBaja, Peso, PtsKilo FROM CLineGan ORDER BY NumProvi, Codigo")" \
"GB2025001|ES041234567801|A|2025-03-12|GB2025001|450.25|3.1
GB2025001|ES041234567804|A|2025-03-12|GB2025001|450.25|3.1
GT2025001|ES041234567802|A|2025-03-15|GT2025001|300.0|2.5"
compara "census of farm 07" \
  "$(sql Fiches07 "SELECT Codigo, Macho, Raza, NumLote, date(FechaLote), date(FechaAlt), GuiaAlta, CausaAlt, Procedencia, IdExp FROM Ganado")" \
"ES041234567802|M|LI|L1|2025-03-20|2025-03-15|GT2025001|03|01|07"
compara "history of farm 07" "$(sql Fiches07 "$HISTORIA")" \
"1.0|1.0|1.0|ES041234567802|M|A|2025-03-15|03|01|||GT2025001||1.0|0.0|L1|246.9|703.665|1.4|550.0|7|07"

# ---- the PDFs exported against their references ----
for pdf in LAltaComp SalidaProvisional SalidaVenta SalidaTraspaso Libro99 Libro07 TraspasoCorrales ConsultaGuia; do
  comparaPdf "$pdf" "$EXPORTA/$pdf.pdf"
done
