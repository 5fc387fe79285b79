#!/usr/bin/python3
# A mail server for the tests, on 127.0.0.1 only: takes every message (login without TLS, one
# user and password given on the command line) and keeps each in a folder of its own under the
# folder given: mensaje.eml (as received), sobre.txt (sender, then one recipient a line),
# asunto.txt and cuerpo.txt (decoded), and each attachment under its file name in adjuntos/.
# Prints the port it listens on, then runs until its standard input closes.
#   servidor_smtp.py <folder> <user> <password>
import asyncio, email, email.policy, os, socket, sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

carpeta, usuario, clave = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(carpeta, exist_ok=True)


class Guarda:
    def __init__(self):
        self.n = 0

    async def handle_DATA(self, server, session, envelope):
        self.n += 1
        d = os.path.join(carpeta, "%04d" % self.n)
        os.makedirs(os.path.join(d, "adjuntos"))
        with open(os.path.join(d, "mensaje.eml"), "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(os.path.join(d, "sobre.txt"), "w") as f:
            f.write("\n".join([envelope.mail_from] + list(envelope.rcpt_tos)) + "\n")
        m = email.message_from_bytes(envelope.original_content or envelope.content, policy=email.policy.default)
        with open(os.path.join(d, "asunto.txt"), "w") as f:
            f.write(str(m["subject"] or ""))
        cuerpo = m.get_body(preferencelist=("plain",))
        with open(os.path.join(d, "cuerpo.txt"), "w") as f:
            f.write(cuerpo.get_content() if cuerpo is not None else "")
        for parte in m.iter_attachments():
            with open(os.path.join(d, "adjuntos", os.path.basename(parte.get_filename())), "wb") as f:
                f.write(parte.get_payload(decode=True))
        return "250 OK"


def autentica(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword) and auth_data.login.decode() == usuario and auth_data.password.decode() == clave:
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)


s = socket.socket()
s.bind(("127.0.0.1", 0))
puerto = s.getsockname()[1]
s.close()
c = Controller(Guarda(), hostname="127.0.0.1", port=puerto, authenticator=autentica, auth_require_tls=False,
               auth_required=True)
c.start()
print(puerto, flush=True)
try:
    sys.stdin.read()
finally:
    c.stop()
