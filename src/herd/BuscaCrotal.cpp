/*
 * Looks for an ear tag, or a part of one, farm by farm, and writes what it finds as text blocks.
 * Each turn of the loop opens its own visit to a farm, builds one condition on the code, and runs
 * it against the exit lines and against the census. The option decides which findings are written,
 * not which tables are read. A farm that cannot be read goes into the list of unreadable ones and
 * the search goes on.
 */
#include "herd/BuscaCrotal.h"

#include <QVector>

#include "common/Globales.h"
#include "framework/CondicionesConsulta.h"
#include "masters/Explotaciones.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
const QString kSalto = S("\r\n");

// A line of a block, left out when its value is null.
void pLinea(QString& bloque, const char* rotulo, const QVariant& valor, bool fecha) {
    // A null leaves out the whole line, label included; an empty text still writes its label.
    if (valor.isNull()) return;
    const QString t = fecha ? fFechaDeValor(valor).toString(S("dd/MM/yyyy")) : valor.toString().trimmed();
    bloque += S(rotulo) + t + kSalto;
}
}  // namespace

bool fBuscaCrotalExplotaciones(const QString& codigo, int opcion, clsBusquedaCrotal& r, QString& error,
                               const std::function<void(int, int)>& progreso) {
    // The result is reset first, so a failure to list the farms returns an empty one and not the
    // blocks of an earlier search.
    r = clsBusquedaCrotal();
    QStringList granjas;
    if (!fExplotacionesRecorrido(true, true, granjas, error)) return false;
    const bool bajas = opcion == BuscaCrotal::Bajas || opcion == BuscaCrotal::Ambas;
    const bool altas = opcion == BuscaCrotal::Altas || opcion == BuscaCrotal::Ambas;
    int hechas = 0;
    for (const QString& granja : granjas) {
        // Declared inside the loop, so each farm's visit ends before the next one is opened.
        clsVisitaExplotacion visita;
        if (!visita.fAbre(granja)) {
            // The farm did not open: it is named as unreadable if its file exists, and passed over
            // in silence if there is none.
            if (fExisteBaseExplotacion(granja)) r.ilegibles << granja;
        } else {
            clsConexionBD& con = visita.fConexion();
            clsCondicionesConsulta c(con);
            c.pContiene(S("Codigo"), codigo);
            QString condicion;
            c.pUneCondiciones(condicion);
            // The farm goes first because "IdExp = ?" stands before the appended condition in both
            // queries; the values must follow the order of the marks.
            const QVariantList valores = QVariantList{granja} + c.fValores();
            QVector<QVariant> salida, censo;
            bool haySalida = false, hayCenso = false;
            // both reads run whatever is shown: a farm that cannot be read is named either way
            if (!con.fPrimeraFila(S("SELECT FechaAlta, GuiaAlta, FechaBaja, GuiaBaja, Codigo FROM HistGana "
                                    "WHERE Alta_Baja = 'B' AND IdExp = ?") + condicion,
                                  valores, salida, haySalida) ||
                !con.fPrimeraFila(S("SELECT FechaAlt, GuiaAlta, Codigo FROM Ganado WHERE IdExp = ?") + condicion,
                                  valores, censo, hayCenso)) {
                // Either failed read drops the farm's blocks altogether, even if the exit lines
                // had already given a row.
                r.ilegibles << granja;
            } else {
                // The indexes follow the SELECT: 0 and 1 the entry date and document, 2 and 3
                // those of the exit, 4 the code. A farm can give both blocks, the exit first.
                if (bajas && haySalida) {
                    QString b = kSalto + S("Crotal se dió de Baja en Explotación...: ") + granja + kSalto;
                    pLinea(b, "Nº de Crotal .......: ", salida.value(4), false);
                    pLinea(b, "Con Fecha de Alta...: ", salida.value(0), true);
                    pLinea(b, "Guia de Alta .......: ", salida.value(1), false);
                    pLinea(b, "Fecha de Baja.......: ", salida.value(2), true);
                    pLinea(b, "Guia de Baja .......: ", salida.value(3), false);
                    r.texto += b + kSalto;
                    r.hallado = true;
                }
                if (altas && hayCenso) {
                    QString b = S("Crotal se encuentra en la Explotación...: ") + granja + kSalto;
                    pLinea(b, "Nº de Crotal .......: ", censo.value(2), false);
                    pLinea(b, "Con Fecha de Alta...: ", censo.value(0), true);
                    pLinea(b, "Guia de Alta .......: ", censo.value(1), false);
                    r.texto += b + kSalto;
                    r.hallado = true;
                }
            }
        }
        // Skipped and unreadable farms count as done too, so the progress reaches the total.
        ++hechas;
        if (progreso) progreso(hechas, int(granjas.size()));
    }
    return true;
}
