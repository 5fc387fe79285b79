#pragma once
// Census animals, weighings, entry lines and farms for the exit estimate tests, on the two
// farms of clsGranjaGastos (01 working, 02).

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <QMap>
#include <QString>
#include <QVariant>

#include "clsGranjaGastos.h"
#include "common/Globales.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace salidas {

inline QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// The handle of a farm's file for the fixture's writes.
struct clsFicheroGranja {
    clsConexionBD propia;
    clsConexionBD* con = nullptr;
    clsFicheroGranja(clsGranjaGastos& g, const QString& farm) {
        if (farm == S("01")) {
            con = &gConFiches();
        } else {
            propia.fAbreBDSobre(gConFiches(), g.fDatos().fRuta(S("Fiches") + farm + S(".db")));
            con = &propia;
        }
    }
};

// A census animal with its entry line; `mas` gives further census columns.
inline bool fAnimal(clsGranjaGastos& g, const QString& farm, const QString& codigo, double compra, double ganancia,
                    double salida, const QDate& alta, const QMap<QString, QVariant>& mas = {}) {
    clsFicheroGranja f(g, farm);
    QString columnas = S("Codigo, NumAbre, IdExp, FechaAlt, PesoCompra, Ganancia, PesoSalida");
    QString marcas = S("?, ?, ?, ?, ?, ?, ?");
    QVariantList v{codigo, codigo.right(6), farm, alta.isValid() ? QVariant(alta) : QVariant(), compra, ganancia, salida};
    for (auto it = mas.begin(); it != mas.end(); ++it) {
        columnas += S(", ") + it.key();
        marcas += S(", ?");
        v << it.value();
    }
    if (!f.con->fEjecuta(S("INSERT INTO Ganado (") + columnas + S(") VALUES (") + marcas + S(")"), v)) {
        qWarning() << f.con->fUltimaDescripcion();
        return false;
    }
    static int hoja = 1000;
    ++hoja;
    return f.con->fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, PesoCompra, "
                             "Ganancia, PesoSalida, GuiaAlta, SerieLote, RazaTrabajo, Sexo, FecNac) "
                             "VALUES (?, 1, ?, ?, 'A', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {hoja, codigo, farm, alta.isValid() ? QVariant(alta) : QVariant(), compra, ganancia, salida,
                            mas.value(S("GuiaAlta")), mas.value(S("SerieLote")), mas.value(S("RazaTrabajo")),
                            mas.value(S("Macho")), mas.value(S("FechaNac"))});
}

inline bool fPesada(clsGranjaGastos& g, const QString& farm, const QString& codigo, const QDate& fecha, double kilos) {
    clsFicheroGranja f(g, farm);
    return f.con->fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Lote) VALUES (?, ?, ?, ?, 'NO')"),
                           {farm, codigo, fecha, kilos});
}

// Farms 01 and 02 in the farms file, the working breeds and carcass types of the tests.
inline bool fPreparaMaestros() {
    clsConexionBD& e = gConEmpresas();
    clsConexionBD& t = gConTablas();
    bool ok = e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2', '01', '02')")) &&
              e.fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre, Provincia, Localidad, NombreTitular) VALUES "
                           "('1', 'GRANJA UNO', 'LEON', 'VALENCIA DE DON JUAN', 'ANA PRADO'), "
                           "('2', 'GRANJA DOS', 'ZAMORA', 'TORO', 'LUIS MAR')")) &&
              e.fEjecuta(S("DELETE FROM Empresa WHERE Codigo IN ('01', '02')")) &&
              e.fEjecuta(S("INSERT INTO Empresa (Codigo, Nombre) VALUES ('01', 'EMPRESA UNO'), ('02', 'EMPRESA DOS')"));
    ok = ok && t.fEjecuta(S("DELETE FROM RazaTra WHERE Codigo IN ('RT1', 'RT2')")) &&
         t.fEjecuta(S("DELETE FROM TipoCanal WHERE Codigo IN ('TC1')")) &&
         t.fEjecuta(S("INSERT INTO TipoCanal (Codigo, Nombre) VALUES ('TC1', 'CANAL EXTRA')")) &&
         t.fEjecuta(S("INSERT INTO RazaTra (Codigo, Nombre, TipoCanal) VALUES ('RT1', 'CRUCE', 'TC1'), "
                      "('RT2', 'SIN CANAL', NULL)")) &&
         t.fEjecuta(S("DELETE FROM Razas WHERE Codigo IN ('01', '02', '03')")) &&
         t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'LIMUSIN'), ('02', 'CHAROLES'), "
                      "('03', 'FRISONA')"));
    return ok;
}

inline bool fVaciaGranjas(clsGranjaGastos& g) {
    for (const char* farm : {"01", "02"}) {
        clsFicheroGranja f(g, S(farm));
        for (const char* t : {"Ganado", "HistGana", "Pesadas"})
            if (!f.con->fEjecuta(S("DELETE FROM ") + S(t))) return false;
    }
    return true;
}

// A value as the figures tests write it: numbers to the last bit, dates dd/mm/yyyy, Null "~".
inline QString fTextoCifra(const QVariant& v) {
    if (v.isNull()) return S("~");
    const int tipo = v.typeId();
    if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong)
        return QString::number(v.toDouble(), 'g', 17);
    if (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime) return fFechaDeValor(v).toString(S("dd/MM/yyyy"));
    return v.toString();
}

// Every row of a session's work table, each as its values by fTextoCifra joined with "|", in
// sorted order; {"error"} when the table cannot be read.
inline QStringList fFilasTablaCifras(const QString& tabla) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConFiches2().fDameMatriz(S("SELECT * FROM ") + tabla, {}, m, n)) return {S("error")};
    QStringList filas;
    for (const auto& f : m) {
        QStringList c;
        for (const auto& v : f) c << fTextoCifra(v);
        filas << c.join(S("|"));
    }
    filas.sort();
    return filas;
}

// The farms of the figures tests: entered together and apart, a lower-case code and batch, an
// animal with two stays, an entry line written at a time of day, weights missing, weighings
// in another case and at a time of day, an animal weighed with its last weight missing, one
// weighed twice on the same day, and
// rows of farm 02 left in farm 01's file (which neither farm's run may read).
inline bool fGranjasBordes(clsGranjaGastos& g) {
    const QMap<QString, QVariant> p1{{S("SerieLote"), S("P1")}, {S("GuiaAlta"), S("G-1")}, {S("FechaNac"), D("01/01/2024")},
                                     {S("Raza"), S("01")}, {S("RazaTrabajo"), S("RT1")}, {S("Macho"), S("M")},
                                     {S("Granja"), S("G1")}};
    const QMap<QString, QVariant> p1b{{S("SerieLote"), S("p1")}, {S("GuiaAlta"), S("g-1")},
                                      {S("FechaNac"), D("01/01/2024")}, {S("RazaTrabajo"), S("RT1")},
                                      {S("Macho"), S("H")}};
    const QMap<QString, QVariant> p2{{S("SerieLote"), S("P2")}, {S("GuiaAlta"), S("G-2")}, {S("FechaNac"), D("17/12/2023")},
                                     {S("Raza"), S("02")}, {S("RazaTrabajo"), S("RT2")}, {S("Macho"), S("M")}};
    bool ok = fAnimal(g, S("01"), S("ES0000000201"), 300, 1.3, 500, D("01/03/2024"), p1) &&
              fAnimal(g, S("01"), S("es0000000202"), 300, 1.3, 500, D("01/03/2024"), p1b) &&
              fAnimal(g, S("01"), S("ES0000000203"), 280, 1.1, 520, D("05/03/2024"), p2) &&
              fAnimal(g, S("01"), S("ES0000000204"), 300, 1.3, 500, D("01/03/2024"), p1) &&
              fAnimal(g, S("01"), S("ES0000000205"), 300, 1.3, 500, D("01/03/2024"), p1) &&
              fAnimal(g, S("01"), S("ES0000000206"), 300, 1.3, 500, D("01/03/2024"), p1) &&
              fAnimal(g, S("01"), S("ES0000000207"), 300, 1.3, 500, D("01/03/2024"), p1) &&
              fAnimal(g, S("01"), S("ES0000000208"), 150, 1.5, 500, D("01/03/2024"), p2) &&
              fAnimal(g, S("01"), S("ES0000000209"), 160, 1.2, 480, D("10/02/2024"), p2) &&
              fAnimal(g, S("01"), S("ES0000000210"), 300, 1.3, 500, QDate(), p2) &&
              fAnimal(g, S("01"), S("ES0000000211"), 250, 0.9, 0, D("20/03/2024"), p1) &&
              fAnimal(g, S("02"), S("ES0000000301"), 300, 1.3, 500, D("01/03/2024"), p1) &&
              fAnimal(g, S("02"), S("es0000000302"), 150, 1.5, 500, D("01/03/2024"), p1b);
    if (!ok) return false;
    clsFicheroGranja f(g, S("01"));
    clsConexionBD& c = *f.con;
    const QDateTime aLas(D("01/03/2024"), QTime(10, 30));
    ok = c.fEjecuta(S("UPDATE HistGana SET FechaAlta = ? WHERE Codigo = 'ES0000000204'"), {aLas}) &&
         c.fEjecuta(S("UPDATE Ganado SET PesoCompra = NULL WHERE Codigo = 'ES0000000205'")) &&
         c.fEjecuta(S("UPDATE HistGana SET PesoCompra = NULL WHERE Codigo = 'ES0000000205'")) &&
         c.fEjecuta(S("UPDATE Ganado SET PesoSalida = NULL WHERE Codigo = 'ES0000000206'")) &&
         c.fEjecuta(S("UPDATE HistGana SET PesoSalida = NULL WHERE Codigo = 'ES0000000206'")) &&
         c.fEjecuta(S("UPDATE Ganado SET Ganancia = NULL WHERE Codigo = 'ES0000000207'")) &&
         c.fEjecuta(S("UPDATE HistGana SET Ganancia = NULL WHERE Codigo = 'ES0000000207'"));
    // the earlier stay of ES0000000203, and a second entry line on the day of its present one
    const QString linea = S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, PesoCompra, "
                            "Ganancia, PesoSalida, GuiaAlta, SerieLote, RazaTrabajo, Sexo, FecNac) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'M', ?)");
    ok = ok &&
         c.fEjecuta(linea, {900, 1, S("ES0000000203"), S("01"), S("A"), D("01/10/2023"), 280, 1.1, 520, S("G-2"),
                            S("P2"), S("RT2"), D("17/12/2023")}) &&
         c.fEjecuta(linea, {900, 2, S("ES0000000203"), S("01"), S("B"), D("01/12/2023"), 280, 1.1, 520, S("G-2"),
                            S("P2"), S("RT2"), D("17/12/2023")}) &&
         c.fEjecuta(linea, {901, 1, S("ES0000000203"), S("01"), S("A"), D("05/03/2024"), 280, 1.1, 520, S("G-2"),
                            S("P2"), S("RT2"), D("17/12/2023")});
    // farm 02's rows left in farm 01's file: a card, an entry line of batch P1, a weighing
    ok = ok &&
         c.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, PesoCompra, Ganancia, PesoSalida, "
                      "SerieLote) VALUES ('ES0000000298', '000298', '02', ?, 300, 1.3, 500, 'P1')"),
                    {D("01/03/2024")}) &&
         c.fEjecuta(linea, {902, 1, S("ES0000000298"), S("02"), S("A"), D("01/03/2024"), 300, 1.3, 500, S("G-1"),
                            S("P1"), S("RT1"), D("01/01/2024")});
    // weighings: another case, a time of day, a last weight missing, another farm's
    const auto fPesa = [&](const char* farm, const char* codigo, const QVariant& fecha, const QVariant& kilos) {
        return c.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Lote) VALUES (?, ?, ?, ?, 'NO')"),
                          {S(farm), S(codigo), fecha, kilos});
    };
    ok = ok && fPesa("01", "ES0000000202", D("01/03/2024"), 150) && fPesa("01", "ES0000000202", D("21/03/2024"), 190) &&
         fPesa("01", "es0000000208", D("02/03/2024"), 152) &&
         fPesa("01", "ES0000000208", QDateTime(D("12/03/2024"), QTime(8, 0)), 171) &&
         fPesa("01", "ES0000000209", D("10/02/2024"), 160) && fPesa("01", "ES0000000209", D("20/02/2024"), 175) &&
         fPesa("01", "ES0000000209", D("01/03/2024"), QVariant(QMetaType(QMetaType::Double))) &&
         fPesa("02", "ES0000000201", D("01/03/2024"), 100) && fPesa("02", "ES0000000201", D("11/03/2024"), 180) &&
         fPesa("01", "ES0000000204", D("01/04/2024"), 320) &&
         fPesa("01", "ES0000000204", QDateTime(D("01/04/2024"), QTime(15, 0)), 335);
    clsFicheroGranja f2(g, S("02"));
    return ok && f2.con->fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Lote) VALUES "
                                    "('02', 'ES0000000302', ?, 150, 'NO'), ('02', 'ES0000000302', ?, 180, 'NO')"),
                                  {D("01/03/2024"), D("16/03/2024")});
}

// Compares a text with the reference of the same name; a difference leaves the text beside it
// in a folder kept for the reader.
inline void pComparaReferencia(const QString& nombre, const QString& texto) {
    QFile f(S(":/movements/") + nombre);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(nombre));
    if (texto == QString::fromUtf8(f.readAll())) return;
    QTemporaryDir salida;
    salida.setAutoRemove(false);
    QFile fuera(QDir(salida.path()).filePath(nombre));
    QVERIFY(fuera.open(QIODevice::WriteOnly));
    fuera.write(texto.toUtf8());
    QFAIL(qPrintable(S("differs: ") + fuera.fileName()));
}

}  // namespace salidas
