#!/usr/bin/python3
import socket, sys
# a one-message SMTP sink on the loopback: the port it listens on goes to argv[1], the message
# (its DATA, dot-unstuffed) to argv[2]; it serves one connection and ends, or gives up after 120 s
srv = socket.socket(); srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
srv.bind(('127.0.0.1', 0)); srv.listen(1); srv.settimeout(120)
open(sys.argv[1], 'w').write(str(srv.getsockname()[1]))
c, _ = srv.accept(); c.settimeout(60)
f = c.makefile('rb'); w = lambda t: (c.sendall(t.encode() + b'\r\n'))
w('220 sink ESMTP'); datos = []
while True:
    l = f.readline()
    if not l: break
    orden = l.strip().upper()
    if orden.startswith((b'EHLO', b'HELO')): w('250 sink')
    elif orden.startswith((b'MAIL', b'RCPT', b'RSET', b'NOOP')): w('250 OK')
    elif orden == b'DATA':
        w('354 go on')
        while True:
            d = f.readline()
            if not d or d in (b'.\r\n', b'.\n'): break
            datos.append(d[1:] if d.startswith(b'..') else d)
        open(sys.argv[2], 'wb').write(b''.join(datos)); w('250 queued')
    elif orden == b'QUIT': w('221 bye'); break
    else: w('502 no')
c.close()
