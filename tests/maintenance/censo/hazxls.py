# Writes the small BIFF8 workbook (.xls, inside an OLE compound file) of the census-import tests
# from a list of cells [row, column, value] (from 0): /usr/bin/python3 hazxls.py censo.json censo.xls
import struct, sys

def rec(t, data): return struct.pack('<HH', t, len(data)) + data

def xls(cells, sheet='Hoja1'):
    strings = []; idx = {}
    for (r, c, v) in cells:
        if isinstance(v, str) and v not in idx:
            idx[v] = len(strings); strings.append(v)
    def bof(dt): return rec(0x0809, struct.pack('<HHHHII', 0x0600, dt, 0x0DBB, 0x07CC, 0, 0x06))
    fonts = b''.join(rec(0x0031, struct.pack('<HHHHHBBBB', 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + struct.pack('<BB', 5, 0) + b'Arial') for _ in range(5))
    xfs = b''
    for i in range(16): xfs += rec(0x00E0, struct.pack('<HHHBBBBIIH', 0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0))
    xfs += rec(0x00E0, struct.pack('<HHHBBBBIIH', 0, 0, 0x0001, 0x20, 0, 0, 0, 0, 0, 0x20C0))
    sst = struct.pack('<II', len(strings), len(strings))
    for s in strings:
        b = s.encode('latin-1'); sst += struct.pack('<HB', len(b), 0) + b
    name = sheet.encode('latin-1')
    def globals_(off):
        return (bof(5) + rec(0x0042, struct.pack('<H', 1252)) + rec(0x0022, struct.pack('<H', 0)) + fonts + xfs +
                rec(0x0085, struct.pack('<IHBB', off, 0, len(name), 0) + name) + rec(0x00FC, sst) + rec(0x000A, b''))
    g = globals_(0); g = globals_(len(g))
    rows = [r for r, c, v in cells]; cols = [c for r, c, v in cells]
    body = bof(0x10) + rec(0x0200, struct.pack('<IIHHH', min(rows), max(rows) + 1, min(cols), max(cols) + 1, 0))
    for (r, c, v) in sorted(cells):
        if isinstance(v, str): body += rec(0x00FD, struct.pack('<HHHI', r, c, 16, idx[v]))
        else: body += rec(0x0203, struct.pack('<HHHd', r, c, 16, float(v)))
    body += rec(0x000A, b'')
    stream = g + body
    size = len(stream)
    if size < 4096:
        stream += b'\0' * (4096 - size); size = 4096
    nsec = (size + 511) // 512
    stream += b'\0' * (nsec * 512 - len(stream))
    # sector 0 FAT, sector 1 directory, sectors 2.. the workbook
    fat = [0xFFFFFFFD, 0xFFFFFFFE] + [2 + i + 1 for i in range(nsec - 1)] + [0xFFFFFFFE]
    fat += [0xFFFFFFFF] * (128 - len(fat))
    fatb = struct.pack('<128I', *fat)
    def entry(nm, typ, start, sz, child=0xFFFFFFFF):
        n = nm.encode('utf-16-le') + b'\0\0'
        return (n.ljust(64, b'\0') + struct.pack('<HBB', len(n), typ, 1) + struct.pack('<III', 0xFFFFFFFF, 0xFFFFFFFF, child) +
                b'\0' * 16 + struct.pack('<I', 0) + b'\0' * 16 + struct.pack('<IIII', start, sz, 0, 0)[:8] + b'\0' * 4)
    d = entry('Root Entry', 5, 0xFFFFFFFE, 0, child=1) + entry('Workbook', 2, 2, size)
    d += b'\0' * (512 - len(d))
    # unused entries: empty names, type 0, siblings none
    hdr = (bytes.fromhex('D0CF11E0A1B11AE1') + b'\0' * 16 + struct.pack('<HHHHH', 0x3E, 3, 0xFFFE, 9, 6) + b'\0' * 6 +
           struct.pack('<IIIIIIIII', 0, 1, 1, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0) + struct.pack('<I', 0) +
           struct.pack('<108I', *([0xFFFFFFFF] * 108)))
    assert len(hdr) == 512, len(hdr)
    return hdr + fatb + d + stream

if __name__ == '__main__':
    import json
    cells = json.load(open(sys.argv[1]))
    open(sys.argv[2], 'wb').write(xls([tuple(c) for c in cells]))
