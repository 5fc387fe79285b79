// Per-farm limits and texts of the shared-tables file: maximum weights, feeds and the fixed
// text that the exit documents of each farm print.

#include "schema/TablasOpciones.h"

void pDeclaraTablasOpciones(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    tablas.append(fTabla(QStringLiteral("PesoMaximo"), Tablas, {cT("Explotacion", 2), cD("PesoMax")},
                         {"Explotacion"}, QStringLiteral("Explotacion")));
    tablas.append(fTabla(QStringLiteral("Alimentacion"), Tablas,
                         {cT("Codigo", 4), cT("Marca", 35), cT("Descripcion", 100), cD("PrecioRef")},
                         {"Codigo", "Marca"}, QStringLiteral("Marca")));
    tablas.append(fTabla(QStringLiteral("TextoBaja"), Tablas, {cT("Explotacion", 2), cM("Descripcion")},
                         {"Explotacion"}, QStringLiteral("Explotacion")));
}

QString fTextoBajaDefecto() {
    return QString::fromUtf8("Los animales cuyas Procedencias y Números de Documentos ") +
           QString::fromUtf8("Sanitarios, que están  reflejados en la Relacción precedente, ") +
           QString::fromUtf8("proceden de explotaciones Oficialmente Indemnes de B.S.E. ,  ") +
           QString::fromUtf8("según consta en los certifcados que obran en poder: ");
}
