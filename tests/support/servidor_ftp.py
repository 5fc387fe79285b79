#!/usr/bin/python3
# An FTP server for the tests, on 127.0.0.1 only: one user whose home is the folder given (a
# folder TPV made in it), passive transfers, no TLS. The password comes in the environment
# variable PRADOMAR_FTP_CLAVE (never on the command line). Prints the port it listens on, then
# runs until its standard input closes. Every command received is written, one a line, to the
# log file given (the password's argument left out).
#   servidor_ftp.py <folder> <user> <log>
import logging, os, sys, threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

carpeta, usuario, registro = sys.argv[1], sys.argv[2], sys.argv[3]
clave = os.environ.get("PRADOMAR_FTP_CLAVE", "")
os.makedirs(os.path.join(carpeta, "TPV"), exist_ok=True)
logging.basicConfig(level=logging.WARNING)


class Manejador(FTPHandler):
    def pre_process_command(self, line, cmd, arg):
        with open(registro, "a") as f:
            f.write((cmd if cmd == "PASS" else line) + "\n")
        super().pre_process_command(line, cmd, arg)


autorizador = DummyAuthorizer()
autorizador.add_user(usuario, clave, carpeta, perm="elradfmwMT")
Manejador.authorizer = autorizador
Manejador.banner = "servidor de pruebas"
servidor = FTPServer(("127.0.0.1", 0), Manejador)
print(servidor.socket.getsockname()[1], flush=True)
hilo = threading.Thread(target=servidor.serve_forever, kwargs={"timeout": 0.2, "blocking": True}, daemon=True)
hilo.start()
sys.stdin.read()
servidor.close_all()
