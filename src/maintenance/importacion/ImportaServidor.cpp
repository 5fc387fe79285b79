/*
 * Copies a source installation into the server's tables, one table at a time. fTraspasaExplot puts
 * the questions and calls pCopiaFicheroServidor for each accepted file; that method prepares the
 * file, attaches it to a scratch connection, and moves rows from there to the server connection
 * through bound values, since the two sides are separate databases. Each table has its own unit,
 * so a failure costs that table alone. Results and messages gather in one tResultadoServidor that
 * is passed along the whole run.
 */
#include "maintenance/importacion/ImportaServidor.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "common/Globales.h"
#include "common/Preguntas.h"
#include "common/tConfiguracion.h"
#include "maintenance/importacion/ImportaInstalacion.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TextoFuente.h"

namespace {
const QChar CR(QLatin1Char('\r'));
const QString kTitulo = QStringLiteral("¡¡¡¡ ATENCIÓN !!!!!");

// The table's message, handed to the window at once when it takes them.
void pMensajeTabla(tResultadoServidor& r, const tAvanceServidor& avance, const QString& nn, const QString& tabla) {
    // The message is added to the result first and the whole list is then offered to the callback,
    // by a reference it may change; without a callback the messages simply pile up.
    r.avisos.pAnade(S("Ocurrio un Error en el traspaso de la Explotacion ") + nn + CR + S("En la Tabla ") + tabla,
                    S("ATENCIÓN"), Icono::Error);
    if (avance.avisos) avance.avisos(r.avisos);
}

// The fields of the table that the source has too, in the destination's order, as quoted
// identifiers into `columnas` and joined by commas ("" when none). `conExp` says whether the
// destination's table has IdExp, `conExpOrigen` whether the list holds it.
QString fListaCampos(clsConexionBD& destino, const clsTablaDecl& d, const QStringList& deOrigen, QStringList& columnas,
                     bool& conExp, bool& conExpOrigen) {
    // Walks the destination's fields, so `columnas`, the SELECT and the bound values share one
    // order. If the destination has IdExp, Uno, Dos and the source has dos, idexp, the list is
    // IdExp, Dos and both flags become true. The flags are only ever raised, so the caller must
    // pass them as false.
    for (const clsInfoCampo& c : destino.fCampos(d.nombre)) {
        const bool exp = c.nombre.compare(S("IdExp"), Qt::CaseInsensitive) == 0;
        conExp = conExp || exp;
        if (deOrigen.contains(c.nombre, Qt::CaseInsensitive)) {
            columnas << fIdentificador(d.fColumna(c.nombre) ? d.fColumna(c.nombre)->nombre : c.nombre);
            conExpOrigen = conExpOrigen || exp;
        }
    }
    return columnas.join(S(", "));
}
}  // namespace

void pCopiaFicheroServidor(clsOrigenInstalacion& origen, const QString& base, tResultadoServidor& r,
                           const tAvanceServidor& avance) {
    const bool granja = base.startsWith(S("Fiches"), Qt::CaseInsensitive);
    // "Fiches03" gives "03"; the companies and shared tables have no farm and go under "00".
    const QString nn = granja ? base.right(2) : S("00");
    const char letra = granja ? Fichero::Explotacion : base.compare(S("Tablas"), Qt::CaseInsensitive) == 0 ? Fichero::Tablas
                                                                                                           : Fichero::Empresas;
    QString ruta, error;
    if (!origen.fPrepara(base, ruta, error)) return;  // a file that cannot be read is passed over
    // the source read through a scratch file of its own, attached read-only
    QTemporaryDir trabajo;
    // Declared after the folder and before the attachment on purpose: locals are destroyed in
    // reverse, so the source is detached first, then the connection closes its file, and only then
    // is the folder removed.
    clsConexionBD lectura;
    if (!trabajo.isValid() || !lectura.fCreaBD(trabajo.filePath(S("lectura.db")))) return;
    clsAdjuntoLectura fuente(lectura, ruta);
    if (!fuente.fValido()) return;
    const QString a = fuente.fAlias();
    QStringList tablas;
    {
        QVector<QVector<QVariant>> filas;
        long n = 0;
        if (lectura.fDameMatriz(S("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY rowid").arg(a), filas, n))
            for (const auto& f : filas) tablas << f.value(0).toString();
    }
    // the destination: the server's schema of that file
    clsConexionBD propia;
    // Stays null for a farm file until its own connection has been opened below.
    clsConexionBD* destino = letra == Fichero::Tablas ? &gConTablas() : letra == Fichero::Empresas ? &gConEmpresas() : nullptr;
    if (granja) {
        // When the farm's schema cannot be opened, each table that would have been copied is
        // reported as failed, so that the result names what is missing, and nothing is written.
        if (!propia.fAbreBDSobre(gConFiches(), fRutaDatos(fCarpetaDatos(), base + S(".db")))) {
            for (const QString& t : tablas)
                if (const clsTablaDecl* d = fTablaDeclarada(t); d && (d->fichero == letra || d->fichero == Fichero::Trabajo)) {
                    pMensajeTabla(r, avance, nn, t);
                    r.fallidas << nn + QLatin1Char('.') + d->nombre;
                }
            return;
        }
        destino = &propia;
    }
    int hechas = 0;
    for (const QString& t : tablas) {
        // Counts the skipped tables too, so that the bar reaches its total.
        if (avance.tablas) avance.tablas(++hechas, int(tablas.size()));
        const clsTablaDecl* d = fTablaDeclarada(t);
        // only the tables the schema declares for this file
        if (!d || !(d->fichero == letra || (granja && d->fichero == Fichero::Trabajo))) continue;
        const QString tabla = d->nombre;
        const auto fFalla = [&] {
            pMensajeTabla(r, avance, nn, tabla);
            r.fallidas << nn + QLatin1Char('.') + tabla;
        };
        // Checked before the unit opens, so the message can be shown with no transaction waiting.
        if (!destino->fExisteTabla(tabla)) {
            fFalla();
            continue;
        }
        const QStringList deOrigen = fColumnasTabla(lectura, a, t);
        QStringList columnas;
        bool conExp = false, conExpOrigen = false;
        const QString lista = fListaCampos(*destino, *d, deOrigen, columnas, conExp, conExpOrigen);
        // No field in common: the table is passed over without a message, and the server's rows
        // stay.
        if (columnas.isEmpty()) continue;
        // Decides how much is replaced. For "Fiches03" a table with IdExp loses and receives only
        // the rows of '03'; one without it is replaced whole, as no row can be told apart by farm.
        const bool porGranja = granja && conExp;
        QStringList marcas;
        for (int i = 0; i < columnas.size(); ++i) marcas << S("?");
        const QString insercion =
            S("INSERT INTO %1 (%2) VALUES (%3)").arg(fIdentificador(tabla), lista, marcas.join(S(", ")));
        UnidadTrabajo unidad(*destino);
        bool ok = unidad.fValida();
        ok = ok && (porGranja ? destino->fEjecuta(S("DELETE FROM %1 WHERE IdExp = ?").arg(fIdentificador(tabla)), {nn})
                              : destino->fEjecuta(S("DELETE FROM %1").arg(fIdentificador(tabla))));
        long filas = 0;
        // If the destination has IdExp but the source does not, no source row can be matched to
        // this farm, so only the delete of its rows is confirmed.
        if (ok && (!porGranja || conExpOrigen)) {
            bool leido = false;
            QSqlQuery q = lectura.fConsulta(S("SELECT %1 FROM %2.%3%4")
                                                .arg(lista, a, fIdentificador(tabla), porGranja ? S(" WHERE IdExp = ?") : QString()),
                                            porGranja ? QVariantList{nn} : QVariantList{}, leido);
            ok = leido;
            QVariantList valores;
            while (ok && q.next()) {
                valores.clear();
                for (int i = 0; i < columnas.size(); ++i) valores << q.value(i);
                // The text of the INSERT is the same for each row, so the prepared statement can
                // be reused. The first row refused ends the loop, and with it the table.
                ok = destino->fEjecutaEnCache(insercion, valores);
                ++filas;
            }
            // a source that fails part of the way is no end of its rows: the table stays as it was
            if (ok && q.lastError().isValid()) ok = false;
            // Ends the read here, because SQLite does not detach a database that a statement is
            // still reading.
            q.finish();
        }
        if (ok) ok = unidad.fConfirma();
        if (!ok) {
            // Undone before the failure is told: the callback may show a window, and no unit
            // should stay open while the user reads it.
            unidad.pAnula();
            fFalla();
            continue;
        }
        // Added only once the unit is confirmed, so rows of a table that was undone are never
        // counted.
        r.filas += filas;
        r.copiadas << nn + QLatin1Char('.') + tabla;
    }
}

tResultadoServidor fTraspasaExplot(const QString& carpeta, IPreguntas& preguntas, const tAvanceServidor& avance) {
    const auto fPregunta = [&preguntas](const QString& texto) {
        return preguntas.fPregunta({kTitulo + S("   ") + texto, kTitulo, Icono::Aviso}) == Boton::Si;
    };
    tResultadoServidor r;
    clsOrigenInstalacion origen(carpeta);
    const QString trabajo = gConfiguracion().Explotacion.trimmed();
    // The warning appears only if the server already holds animals of the farm in work; otherwise
    // the run goes straight to the questions on each part. Declining returns an empty result.
    if (gConFiches().fExiste(S("SELECT IdExp FROM Ganado WHERE IdExp = ?"), {trabajo}) &&
        preguntas.fPregunta({kTitulo + S("   ESTA UTILIDAD BORRARÁ TODOS LOS DATOS QUE TENGA INTRODUCIDOS "), kTitulo,
                             Icono::Aviso, S("¿ESTA VD SEGURO DE CONTINUAR?")}) != Boton::Si)
        return r;
    int paso = 0;
    const auto fPaso = [&] {
        if (avance.partes) avance.partes(++paso);
    };
    if (fPregunta(S("DESEA INCLUIR LAS EMPRESAS (S/N)?"))) {
        paso = 0;
        fPaso();
        pCopiaFicheroServidor(origen, S("Empresas"), r, avance);
    }
    if (fPregunta(S("DESEA INCLUIR LAS TABLAS (S/N)?"))) {
        paso = 0;
        fPaso();
        pCopiaFicheroServidor(origen, S("Tablas"), r, avance);
    }
    // A no here still returns what the earlier parts copied.
    if (!fPregunta(S("DESEA INCLUIR LAS TABLAS DE FICHAS (S/N)?"))) return r;
    paso = 0;
    for (const QString& nn : origen.fExplotaciones()) {
        // Steps before the question, so a declined farm moves the bar as well.
        fPaso();
        if (fPregunta(S("DESEA INCLUIR LA EXPLOTACIÓN ") + nn + S(" (S/N)?")))
            pCopiaFicheroServidor(origen, S("Fiches") + nn, r, avance);
    }
    return r;
}
