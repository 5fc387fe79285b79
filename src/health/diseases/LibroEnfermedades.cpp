/*
 * Gathers the working farm's infectious and parasitic records into groups, writes them to a work
 * table of the session and prints the sheet from that table. Filling has to come before printing,
 * because the print reads LibroEnfermedad and fills nothing itself. The fill takes every date, and
 * the period is applied only by the report's formula, so one fill can serve several periods.
 * Groups are read through gConFiches(), while the work table is written through gConFiches2().
 */
#include "health/diseases/LibroEnfermedades.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

// The groups of the farm's infectious and parasitic records. A missing disease name, measure or
// veterinarian groups as an empty text, as the line shows it.
const char* const kGrupos =
    "SELECT MantEnferme.Fecha, COUNT(*) AS Total, COALESCE(TipEnfermedades.Nombre, ''), COALESCE(MantEnferme.Medidas, ''), "
    "COALESCE(Veterinarios.Nombre, ''), COALESCE(Veterinarios.NumColeg, '') "
    "FROM (MantEnferme LEFT OUTER JOIN TipEnfermedades ON MantEnferme.TipEnfermedad = TipEnfermedades.Codigo) "
    "LEFT OUTER JOIN Veterinarios ON Veterinarios.Codigo = MantEnferme.Veterinario "
    "WHERE MantEnferme.Codigo <> '' AND MantEnferme.IdExp = ? "
    "AND (MantEnferme.Infeciosa = 'I' OR MantEnferme.Infeciosa = 'P') "
    "GROUP BY MantEnferme.Fecha, COALESCE(TipEnfermedades.Nombre, ''), COALESCE(MantEnferme.Medidas, ''), "
    "COALESCE(Veterinarios.Nombre, ''), COALESCE(Veterinarios.NumColeg, '') "
    "ORDER BY MantEnferme.Fecha, COALESCE(TipEnfermedades.Nombre, '')";

// The order is that of the values appended for each row in fLlenaLibroEnfermedades; the two lists
// pair by position.
const QStringList kColumnas = {S("Fecha"), S("NumAnimales"), S("Diagnostico"), S("Medidas"),
                               S("Veterinario"), S("NumColeg"), S("IdExp")};

// The work table anew: the columns of the file's table, its key taking in the measures and the
// veterinarian, so that no group of a day and disease is lost to another.
bool fCreaLibroEnfermedad(clsConexionBD& con) {
    // The column types are written for the engine of this connection. The texts of the key cannot
    // be null in standard SQL, which the COALESCE calls in kGrupos take care of.
    const MotorBD m = con.fMotor();
    return con.fCreaTablaSesion(S("LibroEnfermedad"),
                                {fDefinicionColumna(m, S("Fecha"), TipoJet::Fecha, 0, false, false),
                                 fDefinicionColumna(m, S("NumAnimales"), TipoJet::Largo, 0, false, false),
                                 fDefinicionColumna(m, S("Diagnostico"), TipoJet::Texto, 60, false, false),
                                 fDefinicionColumna(m, S("Medidas"), TipoJet::Memo, 0, false, false),
                                 fDefinicionColumna(m, S("Veterinario"), TipoJet::Texto, 50, false, false),
                                 fDefinicionColumna(m, S("NumColeg"), TipoJet::Texto, 50, false, false),
                                 fDefinicionColumna(m, S("IdExp"), TipoJet::Texto, 3, false, false),
                                 S("PRIMARY KEY (Fecha, Diagnostico, Medidas, Veterinario, NumColeg, IdExp)")});
}
}  // namespace

bool fLlenaLibroEnfermedades(int& lineas, int& error, QString& descripcion) {
    // Stays 0 when the read fails or finds nothing. Once groups are read it holds their count,
    // even if the writing then fails, so it means something only together with the result.
    lineas = 0;
    clsConexionBD& f = gConFiches();
    const QString farm = fExplotacionActual();
    QVector<QVector<QVariant>> grupos;
    long n = 0;
    // A false result alone is not taken as a failure: without an error on the connection the code
    // goes on to the test for no groups.
    if (!f.fDameMatriz(S(kGrupos), {farm}, grupos, n) && f.fUltimoError() != ErrorBD::Ninguno) {
        error = f.fUltimoError();
        descripcion = f.fUltimaDescripcion();
        return false;
    }
    // Returns before the work table is made anew, so lines of an earlier fill stay in it; `lineas`
    // at 0 is how the caller can tell.
    if (grupos.isEmpty()) return true;
    lineas = int(grupos.size());
    QVector<QVector<QVariant>> filas;
    filas.reserve(grupos.size());
    for (const auto& g : grupos) {
        const QDate dia = fFechaDeValor(g[0]);
        // The date is part of the table's key, so a group without a valid one is left out.
        // `lineas` still counts it: 12 groups with one undated give `lineas` 12 and 11 rows.
        if (!dia.isValid()) continue;
        filas.append({dia, g[1].isNull() ? 0 : g[1].toLongLong(), g[2].toString().trimmed(), g[3].toString(),
                      g[4].toString().trimmed(), g[5].toString().trimmed(), farm});
    }
    clsConexionBD& sesion = gConFiches2();
    QString texto;
    // The fill runs only when the table could be created, because the second call is skipped if
    // the first one fails.
    if (!fCreaLibroEnfermedad(sesion) || !fLlenaTablaSesion(sesion, S("LibroEnfermedad"), kColumnas, filas, error, texto)) {
        // No text means the fill reported nothing, as when the creation failed and it never ran;
        // number and text then come from the session's connection.
        if (texto.isEmpty()) {
            error = sesion.fUltimoError();
            texto = sesion.fUltimaDescripcion();
        }
        descripcion = texto;
        return false;
    }
    return true;
}

bool fImprimeLibroEnfermedades(const QDate& desde, const QDate& hasta, QString& error, const QString& rutaExporta) {
    if (!desde.isValid() || !hasta.isValid()) return false;
    QString oficial;
    // The farm is text in the disease records but a number in Explotaciones, hence the conversion:
    // "003" becomes 3 and is bound as "3".
    gConEmpresas().fDameValor(S("SELECT Codigo_oficial FROM Explotaciones WHERE Id = ?"),
                              {QString::number(fExplotacionActual().toInt())}, oficial);
    clsCrystal11 informe;
    // The formula set below names the farm as well as the period, so lines left in the work table
    // by a fill for another farm are not printed.
    informe.mListado = fCarpetaPrograma().trimmed() + S("/LLibroEnfermedades.RPT");
    // the period as dates of the formula, which the engine binds on both back-ends
    informe.mFormula = S(" {LibroEnfermedad.IdExp} = ") + fEntreComillas(fExplotacionActual()) +
                       S(" And ({LibroEnfermedad.Fecha}>=") + fFechaCrystal(desde) + S(" AND {LibroEnfermedad.Fecha}<=") +
                       fFechaCrystal(hasta) + S(")");
    informe.pExportaPDF(rutaExporta);
    // Name and value pair by position: the official code for CodExplotacion and the region for
    // Comunidad.
    return informe.fnCRView({S("CodExplotacion"), S("Comunidad")}, {oficial.trimmed(), fDameComunidad()}, error);
}
