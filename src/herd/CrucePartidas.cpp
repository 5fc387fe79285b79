/*
 * Checks the ear tags read from files against HistGana and records the result of each in
 * TempCruce. Two connections share the work: gConFiches answers the history queries, while
 * gConFiches2 holds the work table and its units of work. pCreaTempCruce has to run before
 * fCruzaFicheros, which only inserts; fFicherosAltas supplies the paths to go through.
 */
#include "herd/CrucePartidas.h"

#include <QDir>
#include <QFileInfo>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/LecturaCrotal.h"
#include "exchange/FicherosLector.h"
#include "framework/RutinasForm.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

bool pCreaTempCruce(QString& error) {
    clsConexionBD& con = gConFiches2();
    // The check below reads the connection's last error, so one left by an earlier statement would
    // make a good creation look failed.
    con.pLimpiaError();
    pCreaTablaTrabajo(S("TempCruce"), con, {S("Codigo"), S("Fecha"), S("NomFichero"), S("Alta"), S("Baja")},
                      {TipoBD::Texto, TipoBD::Texto, TipoBD::Texto, TipoBD::Texto, TipoBD::Texto}, {20, 10, 50, 1, 1});
    // The creation call gives no result here, so both tests are needed: an old table that outlives
    // a failed rebuild passes the first but not the second.
    if (!con.fExisteTabla(S("TempCruce")) || con.fUltimoError() != 0) {
        error = S("Ha ocurrido un error al General el Temporal.") + QLatin1Char('\r') + S("Error Nº..: ") +
                QString::number(con.fUltimoError()) + QLatin1Char(' ') + con.fUltimaDescripcion();
        return false;
    }
    return true;
}

QStringList fFicherosAltas(const QString& explotacion) {
    QString base;
    const QString carpeta = fCreaCarpetasLector(explotacion, base);
    if (carpeta.isEmpty()) return {};
    const QString altas = QDir(carpeta).filePath(S("FicAltas"));
    QStringList r;
    for (const QString& n : fFicherosLector(altas)) r << QDir(altas).filePath(n);
    return r;
}

bool fCruzaFicheros(const QStringList& ficheros, const QDate& desde, const QDate& hasta,
                    const std::function<void(int)>& avance, QString& error) {
    clsConexionBD& fiches = gConFiches();
    clsConexionBD& destino = gConFiches2();
    int hechos = 0;
    for (const QString& ruta : ficheros) {
        const QDate dia = fFechaFicheroLector(ruta);
        // Both end days count. A file without a valid day is skipped without error, yet still
        // advances the progress count.
        if (dia.isValid() && dia >= desde && dia <= hasta) {
            QStringList codigos;
            if (!fCodigosLector(ruta, codigos)) {
                error = S("No se puede leer el fichero ") + QFileInfo(ruta).fileName();
                return false;
            }
            const QString fecha = dia.toString(S("dd/MM/yyyy"));
            const QString nombre = QFileInfo(ruta).fileName();
            // One unit of work per file: a failure part way through a file does not touch the rows
            // of the files already confirmed.
            UnidadTrabajo unidad(destino, UnidadTrabajo::SoloSesion{});
            if (!unidad.fValida()) {
                error = destino.fUltimaDescripcion();
                return false;
            }
            for (const QString& leido : codigos) {
                QString crotal;
                pCrotalPaisLetras(leido, crotal);
                QVector<QVariant> fila;
                bool hayAlta = false, hayBaja = false;
                // The exit line is looked up only when an entry line was found, so a code with
                // nothing but an exit line is written as "N", "N". An animal still on the farm
                // gives "S", "N", and one that has left gives "S", "S".
                if (!fiches.fPrimeraFila(S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'A'"),
                                    {crotal.isNull() ? S("") : crotal}, fila, hayAlta) ||
                    (hayAlta && !fiches.fPrimeraFila(S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'B'"),
                                                {crotal.isNull() ? S("") : crotal}, fila, hayBaja))) {
                    error = fiches.fUltimaDescripcion();
                    return false;
                }
                if (!destino.fSentencia(S("INSERT INTO TempCruce (Codigo, Fecha, NomFichero, Alta, Baja) VALUES (?, ?, ?, ?, ?)"),
                                      {crotal.isNull() ? S("") : crotal, fecha, nombre, hayAlta ? S("S") : S("N"), hayBaja ? S("S") : S("N")})) {
                    error = destino.fUltimaDescripcion();
                    return false;
                }
            }
            if (!unidad.fConfirma()) {
                error = destino.fUltimaDescripcion();
                return false;
            }
        }
        if (avance) avance(++hechos);
    }
    return true;
}
