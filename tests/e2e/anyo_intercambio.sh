# The hand-held exchange of the year (sourced by jornada.sh after the economics, with its
# helpers): the hand-held folder set in "Datos para Interfaces", the FTP settings file prepared
# by hand as the README says (the password in ~/.netrc), and the send of every farm's files to an
# FTP server of this machine: each file the program wrote arrives there whole. Ends with Salir.
ESCENARIO_ANTES=$ESCENARIO
ESCENARIO=$ESCENARIO-intercambio
PYTHON_FTP=/usr/bin/python3
"$PYTHON_FTP" -c 'import pyftpdlib' 2>/dev/null || falla "/usr/bin/python3 with pyftpdlib (python3-pyftpdlib) is needed for the FTP server"
mkdir -p "$TRABAJO/pda" "$TRABAJO/ftp/TPV"
rm -f "$TRABAJO/ftp.puerto"
"$PYTHON_FTP" "$DIR_E2E/servidor_ftp.py" "$TRABAJO/ftp.puerto" granja01 Pda.2025 "$TRABAJO/ftp" >"$TRABAJO/ftp.log" 2>&1 &
SERVIDOR_FTP=$!
FINALES+=("kill $SERVIDOR_FTP 2>/dev/null")
for ((i = 0; i < 100; i++)); do [ -s "$TRABAJO/ftp.puerto" ] && break; sleep 0.1; done
[ -s "$TRABAJO/ftp.puerto" ] || falla "the FTP server did not start"
printf '127.0.0.1:%s\ngranja01\n' "$(cat "$TRABAJO/ftp.puerto")" >"$PRADOMAR_HOME/URLFtp.Cab"
printf 'machine 127.0.0.1 login granja01 password Pda.2025\n' >"$HOME/.netrc"
chmod 600 "$HOME/.netrc"
entraRecordado "the hand-held exchange"

# ---- the hand-held folder (1211): "Envio de Ficheros PDA's" ----
menu 93 150 97 380 141
esperaFoco si 100 || falla "the interface folders did not open"
hijo "interface folders"
clicHijo 398 165; teclea "$TRABAJO/pda"
captura interfaces
clicHijo 436 276                         # "Grabar"
esperaFoco no 50 || falla "the interface folders stayed open"

# ---- the send (1212) of every farm by FTP ----
# "ENVIO DE DATOS": 5700 x 4800 twips (380 x 320 pixels, a title bar of 376), centred in the
# work area: its left edge (15360 - 5700 - 180) / 2 twips = 316 pixels
menu 862 880 163 670 163
barraActiva 150 376 || falla "the hand-held send did not open"
compara "where the hand-held send opens: its left edge (316)" "$TX" 318
sleep 0.5
clicHijo 187 79; sleep 0.5               # the farms: "TODAS LAS EXPLOTACIONES"
tecla Home Return; sleep 0.3
clicHijo 18 216                          # "Enviar vía FTP"
captura envio
clicHijo 238 291                         # "Enviar"
# each file is uploaded right after it is written: the send is over when every file written is
# on the server as it is here, and nothing more comes
enviados() { (cd "$1" && for f in *; do [ -f "$f" ] && echo "$f $(stat -c %s "$f")"; done); }
anterior=""
for ((i = 0; i < 200; i++)); do
  sleep 0.3
  local_=$(enviados "$TRABAJO/pda"); remoto=$(enviados "$TRABAJO/ftp/TPV")
  if [ -n "$local_" ] && [ "$local_" = "$remoto" ] && [ "$remoto" = "$anterior" ] && grep -q '^GANADO99.DAT ' <<<"$remoto"; then break; fi
  anterior=$remoto
done
((i < 200)) || falla "the hand-held files did not all reach the FTP server:
$(diff <(echo "$local_") <(echo "$remoto"))"
captura envio-hecho
clicHijo 324 291                         # "Salir"
for ((i = 0; i < 50; i++)); do [[ $(cajaBarra) == 0x0* ]] && break; sleep 0.2; done
((i < 50)) || falla "the hand-held send stayed open"
captura final
sal "the hand-held exchange"

# ---- what the server received: every file the program wrote, byte for byte ----
compara "the hand-held files received by FTP" "$(enviados "$TRABAJO/ftp/TPV" | cut -d' ' -f1)" "$(enviados "$TRABAJO/pda" | cut -d' ' -f1)"
for f in "$TRABAJO"/pda/*; do
  cmp -s "$f" "$TRABAJO/ftp/TPV/${f##*/}" || falla "the file ${f##*/} received by FTP differs from the one written"
done
ls "$TRABAJO/ftp/TPV" >"$SALIDA/$ESCENARIO-recibidos.txt"
# the census of farm 07 is in its file: the ear tags, one 122-byte record each
compara "the census of farm 07 sent to the hand-helds" \
  "$(LC_ALL=C awk '{ print substr($0, 1, 20) }' "$TRABAJO/pda/GANADO07.DAT" | sed 's/ *$//' | sort)" \
  "$(sql Fiches07 "SELECT Codigo FROM Ganado ORDER BY Codigo")"
ESCENARIO=$ESCENARIO_ANTES
