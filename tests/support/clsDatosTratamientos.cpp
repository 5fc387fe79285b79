/*
 * Prepares the cost fixture for treatment tests and answers queries on the session's farm file.
 * The constructor builds the fixture, adds farms 1 and 2 where missing and calls fLimpia, which
 * empties the tables and puts back a fixed set of masters; calling it again returns to that state.
 */
#include "clsDatosTratamientos.h"

#include "common/Globales.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

clsDatosTratamientos::clsDatosTratamientos(MotorBD motor) : m_granja(std::make_unique<clsGranjaGastos>(motor)) {
    if (!m_granja->fValida()) {
        m_error = m_granja->fError();
        return;
    }
    for (const char* id : {"1", "2"})
        if (!gConEmpresas().fExiste(S("SELECT 1 FROM Explotaciones WHERE Id = ?"), {S(id)}))
            gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre, Codigo_oficial, NombreResp) "
                                      "VALUES (?, ?, ?, ?)"),
                                    {S(id), S("GRANJA ") + S(id), S("ES00000") + S(id), S("TITULAR ") + S(id)});
    m_valida = fLimpia();
}

// Qualifies a table of farm 02 so that one statement on the session's handle can reach it. Recetas
// becomes f02.Recetas on the server, where the farm is a schema; otherwise Fiches02.db is attached
// and its alias goes in front.
QString clsDatosTratamientos::fTabla02(const QString& tabla) {
    if (gConFiches().fMotor() == MotorBD::PostgreSQL) return S("f02.") + tabla;
    QString alias;
    gConFiches().fAdjunta(fRutaEnCarpeta(fCarpetaDatos(), S("Fiches02.db")), &alias);
    return alias + QLatin1Char('.') + tabla;
}

bool clsDatosTratamientos::fLimpia() {
    clsConexionBD& f = gConFiches();
    bool ok = true;
    for (const char* t : {"Tratamientos", "ComprasMedica", "Recetas", "HistGana"}) {
        // The call stands before && ok so that every statement runs even after one has failed.
        ok = f.fEjecuta(S("DELETE FROM ") + S(t)) && ok;
        ok = f.fEjecuta(S("DELETE FROM ") + fTabla02(S(t))) && ok;
    }
    clsConexionBD& t = gConTablas();
    for (const char* tabla : {"Medicamentos", "Naturaleza", "Proveedor", "Veterinarios"})
        ok = t.fEjecuta(S("DELETE FROM ") + S(tabla)) && ok;
    // The masters include edge cases: M002 has no waiting days and a null Administrar, V002 an
    // empty province, V003 null number and province, and V001 and V002 share the number 1234.
    ok = t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza, Administrar) "
                      "VALUES ('M001', 'Antibiotico largo', 10, 'P001', 'N001', 2.5), "
                      "('M002', 'Vitamina', 0, 'P001', 'N002', NULL), ('M005', 'Cinco dias', 5, 'P002', 'N001', 1)")) &&
         ok;
    ok = t.fEjecuta(S("INSERT INTO Naturaleza (Codigo, Descripcion) VALUES ('N001', 'Antibiótico'), ('N002', 'Vitaminas')")) &&
         ok;
    ok = t.fEjecuta(S("INSERT INTO Proveedor (Codigo, Nombre, AbrePostal, Direccion, Numero) VALUES "
                      "('P001', 'Farmacia Norte', 'CL', 'Mayor', '3'), ('P002', 'Cooperativa', 'AV', 'Sol', '12')")) &&
         ok;
    ok = t.fEjecuta(S("INSERT INTO Veterinarios (Codigo, Nombre, NumColeg, Provincia) VALUES "
                      "('V001', 'Ana Vet', '1234', 'Valladolid'), ('V002', 'Sin provincia', '1234', ''), "
                      "('V003', 'Sin nada', NULL, NULL)")) &&
         ok;
    if (!ok) m_error = f.fUltimaDescripcion() + t.fUltimaDescripcion();
    return ok;
}

// A query with no value counts as 0, because "<ninguno>" does not convert to a number.
int clsDatosTratamientos::fCuenta(const QString& sql, const QVariantList& valores) { return fValor(sql, valores).toInt(); }

QString clsDatosTratamientos::fValor(const QString& sql, const QVariantList& valores) {
    QString v;
    // The marker tells a query that gave no value from one that gave an empty text.
    if (!gConFiches().fDameValor(sql, valores, v)) return S("<ninguno>");
    return v;
}
