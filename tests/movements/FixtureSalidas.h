#pragma once
// Census animals, weighings, entry lines and farms for the exit estimate tests, on the two
// farms of clsGranjaGastos (01 working, 02).

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>

#include "clsGranjaGastos.h"
#include "common/Globales.h"
#include "platform/clsConexionBD.h"

namespace salidas {

inline QString S(const char* t) { return QString::fromUtf8(t); }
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

}  // namespace salidas
