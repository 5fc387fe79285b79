#!/usr/bin/env bash
# The installed program's first start as a new user meets it, under Xvfb: the notice that
# there are no users, the first-user window left with Esc, the login window left with Alt+C
# ("Cancelar" by its key); the program ends with exit code 0 and its data are in the user's
# data folder (XDG), not beside the program.
#
#   tests/paquete/arranque.sh PROGRAM_DIR [OUTPUT_DIR]     (PROGRAM_DIR holds pradomar)
ESCENARIO=paquete
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/comun.sh"
unset PRADOMAR_HOME   # the default data folder of the user

arranca
espera '^ATENCIÓN$' 120; id=$ID          # "Debe definir los usuarios de la aplicación"
enfoca "$id"; tecla Return
espera '^Mantenimiento de Usuarios$'; id=$ID
enfoca "$id"; tecla Escape
desaparece '^Mantenimiento de Usuarios$'
espera '^Introduzca Password$'; id=$ID
captura login
enfoca "$id"; tecla alt+c
termina "Alt+C at the login"
[ -f "$HOME/.local/share/Pradomar/Pradomar/BDatos/Empresas.db" ] || falla "no data in the user's data folder"
echo "PASS (first start)"
