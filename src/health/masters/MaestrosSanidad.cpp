#include "health/masters/MaestrosSanidad.h"

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "masters/Comprobaciones.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "platform/TextoFuente.h"

namespace {

UsoMaestro fUsoEnTodas(const QString& tabla, const QString& columna, const QString& valor, QString& error) {
    QStringList explotaciones;
    if (!fExplotacionesRecorrido(true, true, explotaciones, error)) return UsoMaestro::Error;
    for (const QString& codigo : explotaciones) {
        clsVisitaExplotacion visita;
        // a farm without a file has no rows
        if (!visita.fAbre(codigo)) continue;
        const UsoMaestro uso = fUsoEnExplotacion(visita.fConexion(), tabla, columna, valor, error);
        if (uso != UsoMaestro::Libre) return uso;
    }
    return UsoMaestro::Libre;
}

bool fError(clsConexionBD& con, int& error, QString& descripcion) {
    error = con.fUltimoError() ? con.fUltimoError() : 3146;
    descripcion = con.fUltimaDescripcion();
    return false;
}
}  // namespace

UsoMaestro fUsoEnExplotacion(clsConexionBD& con, const QString& tabla, const QString& columna, const QString& valor,
                             QString& error) {
    bool ok = false;
    QSqlQuery q = con.fConsulta(S("SELECT 1 FROM ") + tabla + S(" WHERE ") + columna + S(" = ?"), {valor}, ok);
    if (!ok) {
        error = con.fUltimaDescripcion();
        return UsoMaestro::Error;
    }
    return q.next() ? UsoMaestro::EnUso : UsoMaestro::Libre;
}

UsoMaestro fMedicamentoEnTratamientos(const QString& medicamento, QString& error) {
    return fUsoEnTodas(S("Tratamientos"), S("Medicamento"), medicamento, error);
}

UsoMaestro fVeterinarioEnRecetas(const QString& veterinario, QString& error) {
    return fUsoEnTodas(S("Recetas"), S("Colegiado"), veterinario, error);
}

UsoMaestro fMedicamentoQueNombra(const QString& columna, const QString& codigo, QString& descripcion, QString& error) {
    bool ok = false;
    QSqlQuery q = gConTablas().fConsulta(S("SELECT Descripcion FROM Medicamentos WHERE ") + columna + S(" = ?"),
                                         {codigo}, ok);
    if (!ok) {
        error = gConTablas().fUltimaDescripcion();
        return UsoMaestro::Error;
    }
    if (!q.next()) return UsoMaestro::Libre;
    descripcion = q.value(0).toString().trimmed();
    return UsoMaestro::EnUso;
}

namespace {
const char* const kLineas =
    "SELECT Medicamentos.Codigo, Medicamentos.Descripcion, Medicamentos.Naturaleza, Naturaleza.Descripcion, "
    "Medicamentos.DiasEspera FROM Medicamentos INNER JOIN Naturaleza ON Medicamentos.Naturaleza = Naturaleza.Codigo ";

clsLineaGrupoMed fLinea(const QVector<QVariant>& f) {
    clsLineaGrupoMed l;
    l.codigo = f.value(0).toString().trimmed();
    l.descripcion = f.value(1).toString().trimmed();
    l.naturaleza = f.value(2).toString().trimmed() + S(" | ") + f.value(3).toString().trimmed();
    l.diasEspera = f.value(4);
    return l;
}
}  // namespace

bool fAbreGruposMedicamentos(std::unique_ptr<clsTablaBD>& registros, const QString& elCodigo, clsErrorBD& error) {
    if (fAbreFilasTabla(registros, gConTablas(), S("GrupoMed"), elCodigo)) return true;
    error = registros ? clsErrorBD::fCon(registros->fUltimoError(), registros->fUltimaDescripcion())
                      : fErrorConexion(gConTablas());
    return false;
}

bool fLineaGrupoMed(const QString& medicamento, clsLineaGrupoMed& linea) {
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!gConTablas().fDameMatriz(S(kLineas) + S("WHERE Medicamentos.Codigo = ?"), {medicamento}, m, n) || n <= 0)
        return false;
    linea = fLinea(m[0]);
    return true;
}

bool fLineasGrupoMed(const QString& grupo, QVector<clsLineaGrupoMed>& lineas, clsErrorBD& error) {
    lineas.clear();
    QVector<QVector<QVariant>> m;
    long n = 0;
    // every member row, its medicine or nature gone too: the save rewrites the group from these
    // lines, and a member left out of them would be dropped from it
    clsConexionBD& con = gConTablas();
    if (!con.fDameMatriz(S("SELECT GrupoMed.CodMed, Medicamentos.Descripcion, Medicamentos.Naturaleza, "
                           "Naturaleza.Descripcion, Medicamentos.DiasEspera FROM GrupoMed "
                           "LEFT JOIN Medicamentos ON Medicamentos.Codigo = GrupoMed.CodMed "
                           "LEFT JOIN Naturaleza ON Naturaleza.Codigo = Medicamentos.Naturaleza "
                           "WHERE GrupoMed.Codigo = ? ORDER BY GrupoMed.CodMed"),
                         {grupo}, m, n) &&
        con.fUltimoError() != ErrorBD::Ninguno) {
        error = fErrorConexion(con);
        return false;
    }
    for (const auto& f : m) lineas.append(fLinea(f));
    return true;
}

ResultadoGrupoMed fGuardaGrupoMed(const QString& codigo, const QString& descripcion, const QStringList& medicamentos,
                                  bool nuevo, int& error, QString& descripcionError) {
    error = 0;
    descripcionError.clear();
    clsConexionBD& con = gConTablas();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        fError(con, error, descripcionError);
        return ResultadoGrupoMed::Error;
    }
    if (nuevo) {
        bool ok = false;
        QSqlQuery q = con.fConsulta(S("SELECT Codigo FROM GrupoMed WHERE Codigo = ?"), {codigo}, ok);
        if (!ok) {
            fError(con, error, descripcionError);
            return ResultadoGrupoMed::Error;
        }
        if (q.next()) return ResultadoGrupoMed::CodigoExiste;
    }
    if (!con.fEjecuta(S("DELETE FROM GrupoMed WHERE Codigo = ?"), {codigo})) {
        fError(con, error, descripcionError);
        return ResultadoGrupoMed::Error;
    }
    for (const QString& medicamento : medicamentos)
        if (!con.fEjecuta(S("INSERT INTO GrupoMed (Codigo, Descripcion, CodMed) VALUES (?, ?, ?)"),
                          {codigo, descripcion, medicamento})) {
            fError(con, error, descripcionError);
            return ResultadoGrupoMed::Error;
        }
    if (!unidad.fConfirma()) {
        fError(con, error, descripcionError);
        return ResultadoGrupoMed::Error;
    }
    return ResultadoGrupoMed::Correcto;
}

bool fBorraGrupoMed(const QString& codigo, int& error, QString& descripcionError) {
    error = 0;
    descripcionError.clear();
    clsConexionBD& con = gConTablas();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida() || !con.fEjecuta(S("DELETE FROM GrupoMed WHERE Codigo = ?"), {codigo}) ||
        !unidad.fConfirma())
        return fError(con, error, descripcionError);
    return true;
}

bool fLeeMedicamento(const QString& codigo, tDatosMedicamento& m) {
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConTablas().fPrimeraFila(
            QStringLiteral("SELECT Medicamentos.Descripcion, Medicamentos.Naturaleza, Medicamentos.Proveedor, "
                           "Medicamentos.DiasEspera, ViasAdmin.Nombre FROM Medicamentos LEFT OUTER JOIN "
                           "ViasAdmin ON ViasAdmin.Codigo = Medicamentos.Via WHERE Medicamentos.Codigo = ?"),
            {codigo}, fila, hay) ||
        !hay)
        return false;
    m.descripcion = fila.value(0).toString();
    m.naturaleza = fila.value(1).toString();
    m.proveedor = fila.value(2).toString();
    m.diasEspera = fila.value(3).toDouble();
    m.via = fila.value(4);
    return true;
}
