#!/usr/bin/python3
"""The pages a save wrote, by the table or index that owns them: the farm file before and after
one save (bench_altas with PRADOMAR_BENCH_PAGINAS=<folder> leaves antes<N>.db and despues<N>.db
there), compared page by page, each changed page named by the file's own page list (dbstat).

    /usr/bin/python3 bench/paginas_cambiadas.py <folder>/antes100000.db <folder>/despues100000.db
"""
import collections
import sqlite3
import sys


def main(antes, despues):
    con = sqlite3.connect(despues)
    tamano = con.execute("PRAGMA page_size").fetchone()[0]
    duenos = {pagina: (nombre, tipo) for nombre, pagina, tipo in con.execute("SELECT name, pageno, pagetype FROM dbstat")}
    with open(antes, "rb") as f:
        a = f.read()
    with open(despues, "rb") as f:
        d = f.read()
    cuenta = collections.Counter()
    for p in range(max(len(a), len(d)) // tamano):
        if a[p * tamano:(p + 1) * tamano] != d[p * tamano:(p + 1) * tamano]:
            cuenta[duenos.get(p + 1, ("(free list)", ""))] += 1
    print(f"{sum(cuenta.values())} of {len(d) // tamano} pages changed")
    for (nombre, tipo), n in cuenta.most_common():
        print(f"{n:6d}  {nombre} {tipo}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
