/*
 * Fills the plain records that tests hand to the save routines, with fixed farm, cause and guide
 * codes. Apart from the register-book line, which takes its code from the caller, the animals are
 * named through fCodigoDocumentoPrueba, so entry lines, their costs and sale rows built for the
 * same count speak of the same animals. Only the definitive exit calls a save itself, and the
 * treatment helper installs a hook that answers in place of a dialog.
 */
#include "DocumentosPrueba.h"

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "movements/salidas/clsBajas.h"

// Zero-padded to 12 digits, so i = 7 gives "ES000000000007" and text order follows number order.
QString fCodigoDocumentoPrueba(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// The totals grow with the count: 3 animals give 900 kg and an amount of 1800.
tCabeceraAlta fCabeceraAltaPrueba(int animales) {
    tCabeceraAlta c;
    c.Granja = QStringLiteral("G001");
    c.FechaAlt = QStringLiteral("05/03/2024");
    c.SerieLote = QStringLiteral("G001/05-03-24/0001");
    c.Procedencia = QStringLiteral("01");
    c.CausaAlt = QStringLiteral("01");
    c.PesoTotal = 300.0 * animales;
    c.Importe = 600.0 * animales;
    c.Definitiva = true;
    c.PrimeraPesada = true;
    return c;
}

void pLineasAltaPrueba(int animales, const QString& idExp, double gasto, QVector<tLineaAlta>& lineas,
                       clsColeccion<clsGastosComunes>& gastos) {
    for (int i = animales - 1; i >= 0; --i) {
        tLineaAlta l;
        l.Codigo = fCodigoDocumentoPrueba(i);
        l.FechaNac = QStringLiteral("01/01/2024");
        l.Sexo = i % 2 ? QStringLiteral("HEMBRA") : QStringLiteral("MACHO");
        l.Raza = QStringLiteral("01");
        l.NumLote = QStringLiteral("L1");
        // The last four digits of the code: animal 12 gets "0012", and the numbers repeat from
        // 10,000 animals on.
        l.NumAbre = l.Codigo.right(4);
        l.GuiaAlta = QStringLiteral("GUIA1");
        l.IdExp = idExp;
        lineas << l;
        clsGastosComunes g;
        g.mNumIden = l.Codigo;
        g.mIdExp = l.IdExp;
        g.mCodigo = QStringLiteral("GC1");
        g.dImpor = gasto;
        // Keyed by the animal's code, the link between a cost and its line.
        gastos.fAnade(g, l.Codigo);
    }
}

bool fBajaDefinitivaPrueba(const QString& numero, int animales) {
    clsBajas b;
    b.mNumBajas = numero;
    b.mFecBaja = QStringLiteral("10/05/2024");
    b.iNumAni = animales;
    clsAvisos avisos;
    return b.fBajaDefi(avisos);
}

clsVentaDefinitiva fVentaPrueba(const QString& numero, const QString& guia, int animales) {
    clsVentaDefinitiva v;
    v.numero = numero;
    v.fechaBaja = QDate(2024, 5, 12);
    v.causa = v.destino = QStringLiteral("01");
    v.guia = guia;
    v.cabezas = animales;
    for (int i = 0; i < animales; ++i) {
        clsFilaVenta f;
        f.codigo = fCodigoDocumentoPrueba(i);
        // Weights and price go in as text, as the row's fields hold them.
        f.peso = QStringLiteral("450");
        f.precio = QStringLiteral("2");
        f.pesoVivo = QStringLiteral("460");
        f.certi = QStringLiteral("N");
        v.filas << f;
    }
    return v;
}

tTraspaso fTraspasoPrueba(const QString& numero, int animales) {
    tTraspaso t;
    t.NumProvi = numero;
    t.CausaBaja = QStringLiteral("05");
    t.GuiaBaja = QStringLiteral("GT-1");
    t.Destino = QStringLiteral("06");
    t.Explotacion = QStringLiteral("02");
    t.CausaAlta = QStringLiteral("02");
    t.Corral = QStringLiteral("L2");
    t.Procedencia = QStringLiteral("03");
    t.PesoTotal = 450.0 * animales;
    t.PrecioKilo = 2;
    return t;
}

void pRespondeLotesTratamientoPrueba() {
    // The counter lives in the installed function, so successive batches get R1, R2 and so on, and
    // installing the hook again starts over at R1. The parameters left unnamed are not touched.
    gEnganches().fCapCantiRecNew = [n = 0](const QString&, double& cantidad, QString& receta, const QString&,
                                           QString& colegiado, QString&, QString&, QString& excep, QString& fin,
                                           const QString& fecha, QString& adq, QString& prov, QString&, double& env,
                                           const QString&, const QString&, QString&, bool&) mutable {
        receta = QStringLiteral("R%1").arg(++n);
        cantidad = 2;
        colegiado = QStringLiteral("V001");
        excep = QStringLiteral("N");
        fin = adq = fecha;
        prov = QStringLiteral("P001");
        env = 1;
    };
}

tLineaHistorico fLineaAltaPrueba(const QString& codigo, const QDate& alta, const QString& guia) {
    tLineaHistorico l;
    l.Codigo = codigo;
    l.FechaAlta = alta;
    l.AltaBaja = QStringLiteral("A");
    l.Sexo = QStringLiteral("M");
    l.Raza = QStringLiteral("01");
    l.GuiaAlta = guia;
    return l;
}
