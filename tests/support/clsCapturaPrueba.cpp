/*
 * Puts known masters, animals, feed rows and weighing codes into the databases of the cost
 * fixture, and reads tables back as sorted text for comparison. fSesionCaptura comes first in a
 * test, since it builds the fixture whose data folder and session the other functions rely on.
 * Farm 01 is reached through the session's own handle, another farm through a clsFicheroGranja
 * made for the duration of the call. The functions that write return false at the first statement
 * that fails and skip the rest.
 */
#include "clsCapturaPrueba.h"

#include "clsFilasPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "feeding/clsPesadas.h"
#include "platform/UnidadTrabajo.h"
#include "feeding/ui/frmPesoMax.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

// For farm 01 nothing is opened, so the session must already be on that farm; for "02" the file is
// Fiches02.db in the fixture's data folder. In that second case con points into this same object,
// so it must not be used after the object ends, and a copied object would still point at the
// handle of the first.
clsFicheroGranja::clsFicheroGranja(clsGranjaGastos& g, const QString& farm) {
    if (farm == S("01")) {
        con = &gConFiches();
    } else {
        propia.fAbreBDSobre(gConFiches(), g.fDatos().fRuta(S("Fiches") + farm + S(".db")));
        con = &propia;
    }
}

bool fAnimalPrueba(clsGranjaGastos& g, const clsAnimalPrueba& a) {
    clsFicheroGranja f(g, a.farm);
    // Kept for the whole run and shared by both farms, so no two history lines get the same
    // NumRegis. Emptying the tables does not restart it: a HistGana dump taken after refilling
    // shows higher numbers.
    static int registro = 0;
    // Without a number of its own the animal takes the last four characters of its code:
    // "ES0123456789" gives "6789".
    const QString abre = a.numAbre.isEmpty() ? a.codigo.right(4) : a.numAbre;
    const auto linea = [&](const char* ab, const QDate& fecha) {
        ++registro;
        return f.con->fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, "
                                 "FechaBaja, GuiaAlta, NumLote, Sexo, Raza, NumAbre, FecNac, PesoCompra) VALUES "
                                 "(1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                               {registro, a.codigo, a.farm, S(ab), fecha, a.alta,
                                a.baja.isValid() ? QVariant(a.baja) : QVariant(), a.guia, a.corral, a.sexo, a.raza,
                                abre, a.nacido});
    };
    // An animal with an exit date gets two history lines, "A" and "B", both carrying that date in
    // FechaBaja, and no Ganado row. Without one it gets the "A" line, with FechaBaja null, and its
    // Ganado row.
    if (!linea("A", a.alta)) return false;
    if (a.baja.isValid()) return linea("B", a.baja);
    return f.con->fEjecuta(S("INSERT INTO Ganado (Codigo, IdExp, FechaAlt, NumLote, Macho, NumAbre, GuiaAlta, Raza, "
                             "PesoCompra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                           {a.codigo, a.farm, a.alta, a.corral, a.sexo, abre, a.guia, a.raza});
}

bool fAnimalPrueba(clsGranjaGastos& g, const QString& codigo, const QString& corral, const QDate& baja,
                   const QString& farm) {
    clsAnimalPrueba a;
    a.codigo = codigo;
    a.corral = corral;
    a.baja = baja;
    a.farm = farm;
    return fAnimalPrueba(g, a);
}

bool fPienso(clsConexionBD& con, const QString& farm, const QString& codigo, const QDate& fecha, double acumulado,
             double pienso, const QString& corral) {
    return con.fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES (?, ?, ?, ?, ?, ?)"),
                        {farm, codigo, fecha, acumulado, pienso, corral});
}

bool fMaestrosCaptura() {
    clsConexionBD& e = gConEmpresas();
    clsConexionBD& t = gConTablas();
    // Each delete precedes its insert so that the function can be called again over its own rows.
    // The ids '01' and '02' are deleted too but not put back.
    return e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2', '01', '02')")) &&
           e.fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('1', 'GRANJA UNO'), ('2', 'GRANJA DOS')")) &&
           t.fEjecuta(S("DELETE FROM Razas WHERE Codigo = 'R1'")) &&
           t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('R1', 'RETINTA')")) &&
           t.fEjecuta(S("DELETE FROM Lotes WHERE Codigo IN ('C1', 'C2', 'C3', 'C4', 'C5')")) &&
           t.fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre, Tolva) VALUES ('C1', 'CORRAL UNO', 'T1'), "
                        "('C2', 'CORRAL DOS', 'T1'), ('C3', 'CORRAL TRES', 'T2'), ('C4', 'CORRAL CUATRO', 'T3'), "
                        "('C5', 'CORRAL CINCO', '')")) &&
           t.fEjecuta(S("DELETE FROM Tolvas WHERE Codigo IN ('T1', 'T2', 'T3', 'T9')")) &&
           t.fEjecuta(S("INSERT INTO Tolvas (Codigo, Descripcion) VALUES ('T1', 'tolva uno'), ('T2', 'TOLVA DOS'), "
                        "('T3', 'TOLVA TRES'), ('T9', 'TOLVA NUEVE')"));
}

QStringList fVolcadoTablas(clsConexionBD& con, const QStringList& tablas, const QString& prefijo) {
    QStringList r;
    for (const QString& t : tablas)
        for (const QStringList& fila : fFilasTexto(con, S("SELECT * FROM %1").arg(t))) r << prefijo + t + S(": ") + fila.join(S("|"));
    // The SELECT has no ORDER BY, so the engine may give the rows in any order; sorting the texts
    // makes two dumps comparable.
    r.sort();
    return r;
}

QString fSesionCaptura(std::unique_ptr<clsGranjaGastos>& granja, MotorBD motor, clsAnfitrionPrueba& anfitrion) {
    QLocale::setDefault(QLocale(S("es_ES")));
    granja = std::make_unique<clsGranjaGastos>(motor);
    // An invalid fixture with no error text still gets a message, because an empty result means
    // success to the caller.
    if (!granja->fValida()) return granja->fError().isEmpty() ? S("fixture not valid") : granja->fError();
    gSesion().formatoCantidad = S("###,###,##0.00");
    pInstalaAnfitrion(&anfitrion);
    pRegistraVentanasAlimentacion();
    gEnganches().fPideClaveAcceso = [] { return true; };
    return QString();
}

bool fVaciaGranjas(clsGranjaGastos& g, const QStringList& tablas) {
    // This changes the configured farm code only; gConFiches() is not reopened and must already be
    // on farm 01's file.
    gConfiguracion().Explotacion = S("01");
    for (const char* farm : {"01", "02"}) {
        clsFicheroGranja f(g, S(farm));
        for (const QString& t : tablas)
            if (!f.con->fEjecuta(S("DELETE FROM ") + t)) return false;
    }
    return true;
}

QStringList fVolcadoGranjas(clsGranjaGastos& g, const QStringList& tablas) {
    clsFicheroGranja otra(g, S("02"));
    // The two dumps are sorted separately and joined, so the lines of farm 01 come before those
    // marked "02 ".
    return fVolcadoTablas(gConFiches(), tablas) + fVolcadoTablas(*otra.con, tablas, S("02 "));
}

QVector<clsPiensos> fElementosPienso(const QStringList& codigos, const QString& fecha, const QString& alta,
                                     const QString& farm) {
    QVector<clsPiensos> r;
    for (const QString& c : codigos) {
        clsPiensos e;
        e.mIdExp = farm;
        e.mCodAnimal = c;
        e.mCod = S("C1");
        e.mFecAlta = alta;
        e.mFecha = fecha;
        r << e;
    }
    return r;
}

bool fOcupaCodigosPesada(const QString& primero) {
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return false;
    // Row i takes the code i padded to four digits and the date i days after 01/01/2020: the first
    // is "0001" on 02/01/2020. fConfirma is reached only when every insert has succeeded.
    for (int i = 1; i <= clsPesadas::kCodigosPesada; ++i)
        if (!gConFiches().fSentencia(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Cod, Lote) "
                                       "VALUES ('01', ?, ?, 1, ?, 'C1')"),
                                     {i == 1 && !primero.isEmpty() ? primero : S("X"), QDate(2020, 1, 1).addDays(i),
                                      QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))}))
            return false;
    return unidad.fConfirma();
}
