# The year's breeding, health, feeding and costs in farm 07 (sourced by jornada.sh after the day,
# with its helpers): a second purchase of mixed animals typed line by line, with a new breed made
# through F5; a mass treatment with its prescription, the treatment book and the treated-animals
# query with the withdrawal date; a disease seen in its query; the dam parameters, a dam card, a
# service and a calving whose calf enters the census; a mass weighing and a pen's feed with the
# indices worked out by hand; a period cost, an animal's economic statement and a lot settlement
# against the sums of the files. Ends with Salir; then the files and the papers are checked.
ESCENARIO="$ESCENARIO-crianza"
entraRecordado "the breeding year"
espera 'Explotación: FINCA EL OLIVAR"  ES070000000007$' 20
captura inicio

# A small record window opened by F5 on a lookup field: its code and name typed, Aceptar (Alt+A).
nuevoCodigo() {
  FOCO=$(campoFoco)                     # the field F5 is pressed on
  tecla F5
  esperaOtroFoco "$FOCO" 50 || falla "F5 opened no record window for $1"
  teclea "$1"; tecla Tab; teclea "$2"
  captura "nuevo-$1"
  tecla alt+a; sleep 1
}
# The calendar of a window moved to a day by keys: months back from today's month with Page Up,
# the first of the month with Home, then the days with the right arrow.
calendario() {
  local dia=$1 mes=$2 anyo=$3 atras i teclas=()
  atras=$(( ($(date +%Y) * 12 + 10#$(date +%m)) - (anyo * 12 + 10#$mes) ))
  for ((i = 0; i < atras; i++)); do teclas+=(Prior); done
  teclas+=(Home)
  for ((i = 1; i < 10#$dia; i++)); do teclas+=(Right); done
  tecla "${teclas[@]}"
}

# ---- 1. a second purchase into farm 07 (1250): 4 animals of two breeds, both sexes ----
menu 185 215 117
esperaFoco si 100 || falla "the entry window did not open"
teclea G001; tecla Tab                  # farm unit
teclea 01/04/2025; tecla Tab            # date
tecla Tab                               # batch, as proposed
teclea 01; tecla Tab                    # origin
teclea 01; tecla Tab                    # cause
teclea 1000; tecla Tab                  # total weight
teclea 3; tecla Tab                     # price per kilo
tecla Tab                               # amount, as computed
teclea 90; tecla Tab                    # transport
teclea GA2025002; tecla Tab             # entry guide
teclea 07; tecla Tab                    # farm of the lines
captura compra-cabecera
# the first line typed whole; the next ones carry its data over, each field selected as it is
# reached, so that what is typed replaces it
teclea ES071111111101; tecla Tab; teclea 10/01/2025; tecla Tab; teclea M; tecla Tab; teclea LI; tecla Tab
teclea L2; tecla Tab Tab Tab Tab Tab Tab
teclea ES450000000001; tecla Tab
pesos
# a female of a breed not in the table yet: Charolesa made through F5 from the breed field
teclea ES071111111102; tecla Tab; sleep 0.3
teclea 20/06/2024; tecla Tab; teclea H; tecla Tab
esperaFoco || falla "no breed field"
teclea CH; tecla F5
esperaOtroFoco "$FOCO" 50 || falla "F5 on the breed opened no breed record"
captura raza-nueva
teclea CH; tecla Tab; teclea Charolesa; tecla Tab; teclea CHA; tecla Tab
teclea 1,3; tecla Tab; teclea 600; tecla Tab; teclea 1,1; tecla Tab; teclea 500
tecla alt+a
espera '^Actualizar Pesos$'               # the animals without weight: none, answered No
enfoca "$ID"; tecla Escape
desaparece '^Actualizar Pesos$'
vuelve
sleep 0.5
captura raza-devuelta
[ "$(textoCampo)" = CH ] || falla "the new breed was not handed back to the line"
tecla Tab Tab Tab Tab Tab Tab Tab Tab
pesos
teclea ES071111111103; tecla Tab; sleep 0.3
teclea 05/09/2024; tecla Tab; teclea M; tecla Tab Tab Tab Tab Tab Tab Tab Tab Tab
pesos
teclea ES071111111104; tecla Tab; sleep 0.3
teclea 12/11/2024; tecla Tab; teclea H; tecla Tab; teclea LI; tecla Tab Tab Tab Tab Tab Tab Tab Tab
pesos
captura compra-lineas
clic "$principal" 97 99
responde '^ATENCIÓN$' Return            # "Va a incorporar en el Censo 4 Animales"
responde '^ATENCIÓN$' Return            # "Está Seguro de la Incorporación"
responde '^ATENCIÓN$' Return            # "¿Desea ver listado de altas?"
espera '^Visor de Listados$' 60; visor=$ID
sleep 1.5
captura compra-listado
exportaVisor "$visor" "$EXPORTA/CrianzaAltas.pdf"
vuelve
clic "$principal" 22 99
cerrada entry
# its incorporation (1078)
menu 185 215 51
esperaFoco si 100 || falla "the incorporation window did not open"
teclea GA2025002; tecla Tab
sleep 1
clic "$principal" 97 99
responde '^ATENCIÓN$' Return            # "Va a incorporal en el Histórico 4 Animales"
responde '^ATENCIÓN$' Return            # "Está Seguro de la Incorporación"
responde '^ATENCIÓN$' Escape            # "¿Desea ver listado de altas?": No
cerrada incorporation

# ---- 2. a mass treatment (1086) of the purchase with its prescription ----
menu 574 600 161
abierta "mass treatment"
sleep 1
captura tratamiento
# the medicine made from the window's own tables: its supplier, nature, laboratory and route of
# administration each made through F5 from its field
clic "$principal" 88 510                # "Medicamentos"
esperaColor "$principal" 600 400 '#FFFFFF' 100 || falla "the medicine table did not open"
sleep 0.5
clic "$principal" 45 130                # "Nuevo"
esperaFoco si 50 || falla "no medicine record"
teclea M01; tecla Tab; teclea Oxitetraciclina; tecla Tab; teclea 28; tecla Tab
teclea P01; tecla F5
esperaOtroFoco "$FOCO" 50 || falla "F5 on the supplier opened no supplier record"
captura proveedor
teclea P01
clic "$principal" 524 305; teclea "Farmacia Rural"   # name
clic "$principal" 524 529; teclea B06123456          # tax code
tecla alt+a; sleep 1
tecla Tab
teclea N01; nuevoCodigo N01 Antibiotico
tecla Tab Tab; teclea 10; tecla Tab     # no dose, 10 per pack
teclea LB1; nuevoCodigo LB1 "Laboratorios Norte"
tecla Tab
teclea IM; nuevoCodigo IM Intramuscular
tecla Tab
captura medicamento
tecla alt+a; sleep 1
captura medicamentos
enfoca "$principal"; tecla Escape
responde '^ATENCIÓN$' Return            # "¿Desea Salir (S/N)?": the tree has the medicine
sleep 1
clic "$principal" 710 120; teclea GA2025002; tecla Tab   # the purchase's guide
clic "$principal" 86 331                # "Mostrar Datos"
sleep 1.5
clic "$principal" 767 292; sleep 0.5    # the medicines unfolded, the new one ticked
clic "$principal" 859 310; sleep 0.3
clic "$principal" 825 570               # the calendar: 15/04/2025
calendario 15 04 2025
sleep 0.5
captura tratamiento-animales
clic "$principal" 88 389                # "Iniciar Captura"
espera '^Captura Cantidad/receta de tratamientos$' 20
captura tratamiento-lote
teclea 2,5; tecla Tab                   # quantity per animal
teclea R0001; tecla Tab                 # prescription
tecla Tab
teclea 17/04/2025; tecla Tab            # end of the treatment
teclea 10/04/2025; tecla Tab            # purchase of the medicine
teclea ALB-77; tecla Tab                # its document
captura tratamiento-receta
clic "$principal" 400 41                # "Grabar"
responde '^ATENCIÓN$' Return            # "Proceso finalizado correctamente"
captura tratamiento-hecho
clic "$principal" 58 447
cerrada "mass treatment"
# the treatment book (1112): generated and printed
menu 574 600 293
esperaFoco si 100 || sleep 1
hijo "treatment book"
captura libro-tratamientos
# a line per animal, 17 to a sheet (the boxes start ticked on the server, unticked on the files)
if [ "$MOTOR" = pg ]; then clicHijo 18 118; else clicHijo 18 144; fi
sleep 0.3
captura libro-tratamientos-casillas
clicHijo 130 246                        # "Generar"
responde '^ATENCIÓN$' Return            # "¿Desea Imprimir el Libro (S/N)?"
espera '^Visor de Listados$' 60; visor=$ID
sleep 1.5
captura libro-tratamientos-impreso
exportaVisor "$visor" "$EXPORTA/CrianzaLibroTratamientos.pdf"
vuelve
sleep 0.5
clicHijo 302 246                        # "Cancelar"
cerrada "treatment book"
# the treatment query (1144): the medicine's animals, the first one's treatment opened, its
# withdrawal date read from the form
menu 574 600 249
abierta "treatment query"
sleep 1
clic "$principal" 202 266; teclea M01; tecla Tab   # "Medicamento"
clic "$principal" 80 446                # "Mostrar Datos"
sleep 1.5
clic "$principal" 370 467; sleep 1      # the first animal
dobleClic "$principal" 730 471          # its treatment
esperaFoco si 50 || falla "the treatment form did not open"
hijo "treatment form"
sleep 0.5
captura tratados
clicHijo 198 286; sleep 0.3             # "Fecha Supresión"
SUPRESION=$(textoCampo)
ESPERA_M01=$(sql Tablas "SELECT DiasEspera FROM Medicamentos WHERE Codigo = 'M01'" | enteros)
[ "$SUPRESION" = "$(date -d "2025-04-15 + ${ESPERA_M01%.*} days" +%d/%m/%Y)" ] ||
  falla "withdrawal date shown: \"$SUPRESION\", the treatment of 15/04/2025 plus $ESPERA_M01 days"
clicHijo 43 37                          # "Cancelar"
sleep 0.5
clic "$principal" 47 581                # "Salir"
cerrada "treatment query"

# ---- 3. a disease (1226) of one animal, seen in the disease query (1227) right after ----
menu 574 600 317 400 339
abierta "disease capture"
sleep 1
captura enfermedad
clic "$principal" 88 510                # "Enfermedades": the disease type
esperaColor "$principal" 600 400 '#FFFFFF' 100 || falla "the disease types did not open"
sleep 0.5
clic "$principal" 45 130                # "Nuevo"
esperaFoco si 50 || falla "no disease type record"
teclea E01; tecla Tab; teclea Neumonia; tecla Tab; teclea NEU
tecla alt+a; sleep 1
enfoca "$principal"; tecla Escape
responde '^ATENCIÓN$' Return            # "¿Desea Salir (S/N)?"
clic "$principal" 80 539                # "Veterinarios": the one who saw it
esperaColor "$principal" 600 400 '#FFFFFF' 100 || falla "the veterinarians did not open"
sleep 0.5
clic "$principal" 45 130                # "Nuevo"
esperaFoco si 50 || falla "no veterinarian record"
hijo "veterinarian record"
teclea V01; tecla Tab; teclea "Luis Pardo"
clicHijo 275 344; teclea 06-1234        # "Nº Colegiado"
captura veterinario
tecla alt+a; sleep 1
enfoca "$principal"; tecla Escape
responde '^ATENCIÓN$' Return            # "¿Desea Salir (S/N)?": the tree has the disease
sleep 1
clic "$principal" 221 96; teclea ES071111111102; tecla Tab
clic "$principal" 86 331                # "Mostrar Datos"
sleep 1.5
clic "$principal" 767 274; sleep 0.5    # the diseases unfolded, the new one ticked
clic "$principal" 845 292; sleep 0.3
clic "$principal" 825 570               # the calendar: 20/04/2025
calendario 20 04 2025
sleep 0.5
clic "$principal" 88 389                # "Iniciar Captura"
espera '^Captura Enfermedades$' 20
teclea "Tos y fiebre"; tecla Tab        # symptoms
teclea "Aislada en L1"                  # measures
clic "$principal" 580 301; sleep 0.5    # the veterinarian, from the list
clic "$principal" 520 324; sleep 0.3
clic "$principal" 308 357               # "Enfermedad infecciosa"
captura enfermedad-datos
clic "$principal" 440 147               # "Aceptar"
responde '^ATENCIÓN$' Return            # "Proceso finalizado correctamente"
clic "$principal" 58 447
cerrada "disease capture"
menu 574 600 317 400 361
abierta "disease query"
sleep 1
clic "$principal" 82 612                # "Mostrar Datos"
sleep 1.5
captura enfermedades
clic "$principal" 65 467                # "Imprimir"
espera '^Visor de Listados$' 60; visor=$ID
sleep 1.5
exportaVisor "$visor" "$EXPORTA/CrianzaEnfermedades.pdf"
vuelve
enfoca "$principal"; tecla Escape
responde '^ATENCIÓN$' Return            # "¿Desea Salir (S/N)?"
cerrada "disease query"

# ---- 4. the dam parameters (1157), the dam file (1158), a dam card, its service and calving ----
menu 505 540 75 700 97
esperaFoco si 100 || falla "the dam parameters did not open"
captura parametros-madres
teclea 8; tecla Tab                     # minimum age of a dam, months
teclea 01/01/2025; tecla Tab            # sanitation date
teclea 01/01/2025; tecla Tab            # premium date
teclea 9                                # minimum months between calvings
tecla alt+a
responde '^ATENCIÓN$' Return            # "Proceso finalizado correctamente"
cerrada "dam parameters"
menu 505 540 75 700 117
abierta "dam file"
sleep 1
clic "$principal" 58 389                # "Nuevo": a dam card
esperaFoco si 100 || falla "the dam card did not open"
hijo "dam card"
teclea ES071111111102; tecla Tab        # the census female: her data filled in
sleep 1
captura ficha-madre
clicHijo 95 37                          # saved, the card emptied for the next one
sleep 1
clicHijo 20 37                          # the card closed
sleep 1
clic "$principal" 180 276               # the list read again ("Todos")
sleep 1.5
captura madres
dobleClic "$principal" 380 409          # the dam's card
esperaFoco si 100 || falla "the dam card did not open from the list"
hijo "dam card"
TARJETA="$TX $TY"
sleep 1
clicHijo 833 170                        # "Nueva Fecundación"
espera 'Explotación: FINCA EL OLIVAR' 5
sleep 1.5
hijo "calving"
captura parto
teclea 01/05/2025; tecla Tab            # service date; then the bull, left empty
tecla Tab
teclea 01; tecla Tab                    # service type: natural
tecla Tab                               # the calving date proposed
teclea 15/06/2025; tecla Tab            # the pregnancy check
teclea 05/02/2026; tecla Tab            # the calving
teclea 1; tecla Tab Tab Tab Tab         # one born alive
teclea CH; tecla Tab                    # breed of the calving
teclea 100; tecla Tab                   # purity
teclea ES071111111105; tecla Tab; teclea M; tecla Tab   # the calf
teclea DS0001; tecla Tab; teclea 40; tecla Tab Tab Tab  # its sanitary document, birth weight
sleep 0.5
captura parto-datos
clicHijo 95 37                          # saved
responde '^Incluir Censo$' Return       # "¿Desea Incluir estas crias en el Censo Actual?"
sleep 1.5
captura parto-grabado
read -r TX TY <<<"$TARJETA"
clicHijo 20 37                          # the dam card closed
sleep 1
enfoca "$principal"; tecla Escape       # the dam file
responde '^ATENCIÓN$' Return            # "¿Desea Salir (S/N)?"
cerrada "dam file"

# ---- 5. a mass weighing and a feed entry of the pen (1241); the indices (1242) ----
# the purchase's 4 animals in pen L2 weighed 1000 kg at the entry of 01/04/2025; the pen gets
# 800 kg of feed that day and the 4 weigh 1180 kg on 16/05/2025
menu 185 215 229 555 229
abierta "weighing capture"
sleep 1
clic "$principal" 266 131; teclea L2; tecla Tab   # the pen
clic "$principal" 88 361                # "Mostrar Datos"
sleep 1.5
captura pesadas
clic "$principal" 63 394                # "Pesos"
responde '^Captura de Pesadas y Piensos$' Return   # "Pesada Masiva"
esperaColor "$principal" 640 376 '#00FFFF' 100 || falla "no weighing dialog"
teclea 16/05/2025; tecla Tab; teclea 1180; tecla Tab
captura pesada-masiva
clic "$principal" 421 297               # saved
responde '^ATENCIÓN$' Return            # "¿Conforme con los datos (S/N)?"
responde '^CORRECTO$' Return
clic "$principal" 69 411                # "Piensos"
espera '^Captura de Pesadas y Piensos$' 20
clic "$principal" 526 365               # "Piensos por Corral"
vuelve
esperaColor "$principal" 600 358 '#00FFFF' 100 || falla "no feed dialog"
teclea 01/04/2025; tecla Tab; tecla Tab; teclea 800; tecla Tab   # date, hopper left, kilos
captura pienso
clic "$principal" 464 260               # saved
responde '^ATENCIÓN$' Return            # "¿Conforme con los datos (S/N)?"
# the kilos shared among feed types, asked while kilos are left: no types here, closed
esperaColor "$principal" 582 301 '#00FFFF' 100 || falla "no feed type dialog"
captura pienso-tipos
clic "$principal" 342 223
sleep 1
captura pesadas-hechas
clic "$principal" 60 462                # "Salir"
cerrada "weighing capture"
# the indices by entry lot, printed: the figures of the weighing day and of the whole period
menu 185 215 229 555 251
abierta "weighing consultation"
sleep 1
clic "$principal" 786 303               # "Indice Transf. Lote"
sleep 0.5
clic "$principal" 88 406                # "Mostrar Datos"
sleep 1.5
captura indices
clic "$principal" 140 464               # "Imprimir Indices Transformacion"
espera '^Visor de Listados$' 60; visor=$ID
sleep 1.5
exportaVisor "$visor" "$EXPORTA/CrianzaIndices.pdf"
vuelve
clic "$principal" 60 435                # "Salir"
cerrada "weighing consultation"
# by hand: each animal weighed 1000/4 kg on 01/04/2025 and 1180/4 on 16/05/2025, and ate
# 800/4 kg in between
DIAS_IT=$(( ($(date -d 2025-05-16 +%s) - $(date -d 2025-04-01 +%s)) / 86400 ))
GANANCIA_MANO=$(awk 'BEGIN { print 1180 / 4 - 1000 / 4 }')
GMD_MANO=$(awk -v g="$GANANCIA_MANO" -v d="$DIAS_IT" 'BEGIN { printf "%.2f", g / d }' | tr . ,)
IT_MANO=$(awk -v g="$GANANCIA_MANO" 'BEGIN { printf "%.2f", (800 / 4) / g }' | tr . ,)
# the period's summary prints the figures as the grid shows them, amounts with the decimals of
# the installation (none in a new one)
IT_MOSTRADO=$(awk -v g="$GANANCIA_MANO" 'BEGIN { printf "%.2f", int((800 / 4) / g + 0.5) }' | tr . ,)
INDICES=$(pdftotext -layout "$EXPORTA/CrianzaIndices.pdf" - 2>/dev/null)
# the weighing day's row and the period's summary row: I.T. and G.M.D. are the two columns
# before the last
read -r IT_DIA GMD_DIA < <(awk '$1 == "16/05/2025" { print $(NF-2), $(NF-1) }' <<<"$INDICES")
read -r DIAS_PERIODO GANANCIA_PERIODO IT_PERIODO GMD_PERIODO < <(awk 'f { print $1, $2, $(NF-2), $(NF-1); exit } /^Difer\. Fechas/ { f = 1 }' <<<"$INDICES")
[ "$IT_DIA|$GMD_DIA" = "$IT_MANO|$GMD_MANO" ] ||
  falla "the indices of 16/05/2025: I.T. $IT_DIA, G.M.D. $GMD_DIA; by hand $IT_MANO and $GMD_MANO"
[ "$DIAS_PERIODO|$GANANCIA_PERIODO|$IT_PERIODO|$GMD_PERIODO" = "$DIAS_IT|$GANANCIA_MANO,00|$IT_MOSTRADO|$GMD_MANO" ] ||
  falla "the period's summary: $DIAS_PERIODO days, $GANANCIA_PERIODO kg, I.T. $IT_PERIODO, G.M.D. $GMD_PERIODO; by hand $DIAS_IT, $GANANCIA_MANO, $IT_MOSTRADO and $GMD_MANO"

# ---- 6. two period costs (1272), their concept, group and subgroup made through F5 ----
menu 673 700 139
esperaFoco si 100 || falla "the period costs window did not open"
sleep 0.5
captura gastos
clic "$principal" 58 238                # "Nuevo"
esperaFoco si 50 || falla "no period cost record"
hijo "period cost record"
teclea GF1; tecla F5                    # the concept, a by-date cost
esperaOtroFoco "$FOCO" 50 || falla "F5 on the concept opened no concept record"
teclea GF1; tecla Tab; teclea Electricidad; tecla Tab
teclea G1; tecla F5                     # its subgroup
esperaOtroFoco "$FOCO" 50 || falla "F5 on the subgroup opened no subgroup record"
teclea G1; tecla F5                     # the subgroup's group
esperaOtroFoco "$FOCO" 50 || falla "F5 on the group opened no group record"
teclea G1; tecla Tab; teclea Generales; tecla Tab; teclea 1
clic "$principal" 372 434               # a cost group ("Gasto")
captura gastos-grupo
tecla alt+a; sleep 1
tecla Tab; teclea S1; tecla Tab; teclea Suministros; tecla Tab; teclea 1
captura gastos-subgrupo
tecla alt+a; sleep 1
teclea S1                               # the concept's subgroup, in place of the group typed
clic "$principal" 372 411               # "Gasto Fijo"
clic "$principal" 372 478               # "Temporal"
captura gastos-concepto
tecla alt+a; sleep 1
tecla Tab
for gasto in "30/04/2025|360,50" "31/05/2025|420,25"; do
  teclea "${gasto%|*}"; tecla Tab; teclea "${gasto#*|}"; tecla Tab
  teclea G1; tecla Tab; teclea S1; tecla Tab
  responde '^ATENCIÓN$' Return          # "¿Conforme con los datos (S/N)?"
  [ "$gasto" = "30/04/2025|360,50" ] && { teclea GF1; tecla Tab; }
done
clicHijo 60 260                         # "Cancelar": the record closed
sleep 0.5
clic "$principal" 82 412                # "Mostrar Datos"
sleep 1.5
captura gastos-lista
clic "$principal" 65 325                # "Imprimir"
espera '^Visor de Listados$' 60; visor=$ID
sleep 1.5
exportaVisor "$visor" "$EXPORTA/CrianzaGastos.pdf"
vuelve
clic "$principal" 53 441                # "Salir"
esperaFoco no 50 || falla "the period costs window stayed open"
# the listing's total against the sum of the file
SUMA_GASTOS=$(sql Fiches07 "SELECT SUM(Importe) FROM GastosFecha WHERE IdExp = '07'")
TOTAL_GASTOS=$(pdftotext -layout "$EXPORTA/CrianzaGastos.pdf" - 2>/dev/null | awk '/IMPORTE TOTAL/ { print $NF }')
[ "$TOTAL_GASTOS" = "$(awk -v s="$SUMA_GASTOS" 'BEGIN { printf "%.2f", s }' | tr . ,)" ] ||
  falla "the period costs listed total $TOTAL_GASTOS, the file sums $SUMA_GASTOS"

# ---- Salir ----
captura final
sal "the breeding year"

# ---- the data files: the values typed, to the decimal ----
compara "the second purchase and the calf in the census of farm 07" \
  "$(sql Fiches07 "SELECT Codigo, Macho, Raza, NumLote, date(FechaNac), date(FechaAlt), GuiaAlta, CausaAlt, Procedencia, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, transporte, Ganancia, PesoSalida, ExplotaOrigen, CodMadre, IdExp FROM Ganado WHERE Codigo LIKE 'ES0711%' ORDER BY Codigo")" \
"ES071111111101|M|LI|L2|2025-01-10|2025-04-01|GA2025002|01|01|250.0|750.0|1000.0|3000.0|22.5|1.4|550.0|ES450000000001||07
ES071111111102|H|CH|L2|2024-06-20|2025-04-01|GA2025002|01|01|250.0|750.0|1000.0|3000.0|22.5|1.1|500.0|ES450000000001||07
ES071111111103|M|CH|L2|2024-09-05|2025-04-01|GA2025002|01|01|250.0|750.0|1000.0|3000.0|22.5|1.3|600.0|ES450000000001||07
ES071111111104|H|LI|L2|2024-11-12|2025-04-01|GA2025002|01|01|250.0|750.0|1000.0|3000.0|22.5|1.15|480.0|ES450000000001||07
ES071111111105|M|CH||2026-02-05|2026-02-05|DS0001|||0.0|0.0|0.0|0.0|0.0|0.0|0.0|ES070000000007|ES071111111102|07"
compara "the entry lines of farm 07's history" \
  "$(sql Fiches07 "SELECT Codigo, Sexo, Alta_Baja, date(Fecha), CausaAlta, Procedencia, GuiaAlta, Raza, NumLote, PesoCompra, IdExp FROM HistGana WHERE Codigo LIKE 'ES0711%' ORDER BY Codigo")" \
"ES071111111101|M|A|2025-04-01|01|01|GA2025002|LI|L2|250.0|07
ES071111111102|H|A|2025-04-01|01|01|GA2025002|CH|L2|250.0|07
ES071111111103|M|A|2025-04-01|01|01|GA2025002|CH|L2|250.0|07
ES071111111104|H|A|2025-04-01|01|01|GA2025002|LI|L2|250.0|07
ES071111111105|M|A|2026-02-05||ES07|DS0001|CH||0.0|07"
compara "the breeds" "$(sql Tablas "SELECT Codigo, Nombre, Abreviatura, GananciaM, GananciaH, PesoSalidaM, PesoSalidaH FROM Razas ORDER BY Codigo")" \
"CH|Charolesa|CHA|1.3|1.1|600.0|500.0
LI|Limusina|LIM|1.4|1.15|550.0|480.0"
compara "the medicine and its supplier" \
  "$(sql Tablas "SELECT m.Codigo, m.Descripcion, m.DiasEspera, m.Proveedor, p.Nombre, p.CIF, m.Naturaleza, m.TotalEnvase, m.Laboratorio, m.Via FROM Medicamentos m JOIN Proveedor p ON p.Codigo = m.Proveedor")" \
  "M01|Oxitetraciclina|28.0|P01|Farmacia Rural|B06123456|N01|10.0|LB1|IM"
compara "the treatments, their withdrawal and book sheet" \
  "$(sql Fiches07 "SELECT NumIden, Medicamento, date(FechaTratamiento), date(FechaFintrata), DiasSupresion, date(FecSupresion), Cantidad, NumReceta, NumHoja, NumOrden, IdExp FROM Tratamientos ORDER BY NumIden")" \
"ES071111111101|M01|2025-04-15|2025-04-17|28.0|2025-05-13|2.5|R0001|1.0|1.0|07
ES071111111102|M01|2025-04-15|2025-04-17|28.0|2025-05-13|2.5|R0001|1.0|2.0|07
ES071111111103|M01|2025-04-15|2025-04-17|28.0|2025-05-13|2.5|R0001|1.0|3.0|07
ES071111111104|M01|2025-04-15|2025-04-17|28.0|2025-05-13|2.5|R0001|1.0|4.0|07"
compara "the disease" \
  "$(sql Fiches07 "SELECT Codigo, TipEnfermedad, date(Fecha), Sintomas, Medidas, Veterinario, Infeciosa, IdExp FROM MantEnferme")" \
  "ES071111111102|E01|2025-04-20|Tos y fiebre|Aislada en L1|V01|I|07"
compara "the dam parameters" \
  "$(sql Fiches07 "SELECT Codigo, EdadMadre, date(FecSanea), date(FecPrima), EdadParto, IdExp FROM ParamMadres")" \
  "07|8|2025-01-01|2025-01-01|9|07"
compara "the dam card" \
  "$(sql Fiches07 "SELECT Codigo, date(FechaNac), Raza, Lote, Sexo, MadeSN, date(FecUltParto), IdExp FROM CabMadres")" \
  "ES071111111102|2024-06-20|CH|L2|H|S|2026-02-05|07"
compara "the service and calving" \
  "$(sql Fiches07 "SELECT NumMadre, date(FecCubricion), TipoCubricion, date(FecParto), date(FecControl), Vivos, Muertos, date(FecPrevParto), Raza, Pureza, IdExp FROM HistPartos")" \
  "ES071111111102|2025-05-01|01|2026-02-05|2025-06-15|1|0|2026-02-05|CH|100|07"
compara "the weighings of the pen" \
  "$(sql Fiches07 "SELECT CodAnimal, date(Fecha), Kilos, Descripcion, Cod, Lote FROM Pesadas ORDER BY Fecha, CodAnimal")" \
"ES041234567802|2025-02-03|246.9|Primera Pesada|0002|L1
ES041234567802|2025-03-15|300.0|Cambio de Explotacion|0006|L1
ES071111111101|2025-04-01|250.0|Primera Pesada|0007|L2
ES071111111102|2025-04-01|250.0|Primera Pesada|0008|L2
ES071111111103|2025-04-01|250.0|Primera Pesada|0009|L2
ES071111111104|2025-04-01|250.0|Primera Pesada|0010|L2
ES071111111101|2025-05-16|295.0||0011|L2
ES071111111102|2025-05-16|295.0||0011|L2
ES071111111103|2025-05-16|295.0||0011|L2
ES071111111104|2025-05-16|295.0||0011|L2"
compara "the period costs" \
  "$(sql Fiches07 "SELECT NumReg, Codigo, date(Fecha), Importe, Grupo, SubGrupo, IdExp FROM GastosFecha ORDER BY NumReg")" \
"1.0|GF1|2025-04-30|360.5|G1|S1|07
2.0|GF1|2025-05-31|420.25|G1|S1|07"
compara "the feed of the pen" \
  "$(sql Fiches07 "SELECT CodAnimal, date(Fecha), Acumulado, Pienso, Cod FROM Piensos ORDER BY CodAnimal")" \
"ES071111111101|2025-04-01|0.0|200.0|L2
ES071111111102|2025-04-01|0.0|200.0|L2
ES071111111103|2025-04-01|0.0|200.0|L2
ES071111111104|2025-04-01|0.0|200.0|L2"

# ---- the PDFs exported against their references ----
for pdf in CrianzaAltas CrianzaLibroTratamientos CrianzaEnfermedades CrianzaIndices CrianzaGastos; do
  comparaPdf "$pdf" "$EXPORTA/$pdf.pdf"
done
