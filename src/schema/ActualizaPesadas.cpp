/*
 * Brings tables of the farm, shared and farms files up to the present layout, in steps that can
 * each be called alone. Most steps pass a column list to one helper, which applies it to several
 * tables of a file; the weighing step also widens primary keys and keeps the catalogue in line
 * with them.
 */
#include "schema/ActualizaPesadas.h"

#include "schema/OperacionesEsquema.h"
#include "platform/TextoFuente.h"

namespace {


// The columns each table lacks, table by table.
void pAnade(char fichero, std::initializer_list<const char*> tablas, const QVector<clsColumnaDecl>& columnas) {
    for (const char* t : tablas) fAnadeColumnasEn(fichero, S(t), columnas);
}

}  // namespace

void pCreaPesadasPiensos() {
    clsConexionBD* f = fConexionFichero(Fichero::Explotacion);
    if (!f) return;
    if (!fAseguraTabla(S("Pesadas"))) return;
    // Every weighing table gets the pen in its key.
    for (const QString& tabla : fTablasBD(*f)) {
        // The match is on any name containing PESADAS, in upper or lower case, not only on the
        // table made above.
        if (!tabla.toUpper().contains(QLatin1String("PESADAS"))) continue;
        const QStringList clave = fCamposIndiceBD(*f, tabla, S("PrimaryKey"));
        if (clave.isEmpty() || clave.join(QLatin1Char(';')).toUpper().contains(QLatin1String("LOTE"))) continue;
        const QStringList nueva = QStringList(clave) << S("Lote");
        // A failed change ends the step, so the catalogue still states the old key, and the
        // remaining tables and Piensos wait for another run.
        if (!fCambiaClave(*f, tabla, nueva)) return;
        // A key A;B gives A;B;Lote here and ;A;B;Lote as the last argument below.
        const QString pk = nueva.join(QLatin1Char(';'));
        fActualizaClaveCatalogo(tabla, pk, QLatin1Char(';') + pk);
    }
    fAseguraTabla(S("Piensos"));
}

void pAnadeObservacionesProducto() { pAnade(Fichero::Tablas, {"Producto"}, {cT("Observaciones", 100)}); }

void pAnadeCamposCabMadres() {
    pAnade(Fichero::Explotacion, {"CabMadres"}, {cT("CodAsoc1", 20), cT("CodAsoc2", 20)});
    pAnade(Fichero::Explotacion, {"CabMadres"}, {cT("SerieLote", 18), cT("Granja", 4)});
    pAnade(Fichero::Explotacion, {"Ganado"}, {cD("UltPeso")});
}

void pCreaTolvas() {
    fAseguraTabla(S("Tolvas"));
    pAnade(Fichero::Tablas, {"Lotes"}, {cT("Tolva", 4)});
    pAnade(Fichero::Explotacion, {"GastoComun", "GastoVariable", "GastoExtraordinario", "ImpGastComun"},
           {cM("Observaciones")});
}

void pCreaGranjas() {
    fAseguraTabla(S("Granjas"));
    pAnade(Fichero::Explotacion, {"HistGana", "Ganado"}, {cT("SerieLote", 18)});
    pAnade(Fichero::Explotacion, {"HistGana", "Ganado"}, {cT("Granja", 4)});
    pAnade(Fichero::Empresas, {"Explotaciones"}, {cT("Granja", 4)});
    pAnade(Fichero::Explotacion, {"DetOperador"}, {cT("Hora", 5)});
}
