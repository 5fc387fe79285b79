#!/usr/bin/python3
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
# an FTP server on the loopback for one user: the port it listens on goes to argv[1]; the user
# argv[2] with the password argv[3] works in the folder argv[4]; it serves until it is ended
usuarios = DummyAuthorizer()
usuarios.add_user(sys.argv[2], sys.argv[3], sys.argv[4], perm='elradfmw')
FTPHandler.authorizer = usuarios
FTPHandler.passive_ports = None
logging.basicConfig(level=logging.INFO)
servidor = FTPServer(('127.0.0.1', 0), FTPHandler)
open(sys.argv[1] + '.tmp', 'w').write(str(servidor.socket.getsockname()[1]))
import os; os.replace(sys.argv[1] + '.tmp', sys.argv[1])
servidor.serve_forever()
