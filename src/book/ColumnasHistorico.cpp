#include "book/ColumnasHistorico.h"

#include <QByteArray>
#include <QHash>

#include "platform/TiposBD.h"
#include "schema/ColumnasAnimal.h"
#include "schema/Esquema.h"

QVector<clsCampoTrabajo> fColumnasLineaHistorico(const char* primera, int largoRazaTrabajo) {
    // the names as texts of the run, one copy each
    static QHash<QString, QByteArray> nombres;
    const clsTablaDecl* libro = fTablaDeclarada(fTablaAnimal(TablaAnimal::Historico));
    QVector<clsCampoTrabajo> campos{{primera, TipoJet::Doble, 0}};
    if (!libro) return campos;
    for (qsizetype i = 1; i < libro->columnas.size(); ++i) {
        const clsColumnaDecl& c = libro->columnas[i];
        auto it = nombres.find(c.nombre);
        if (it == nombres.end()) it = nombres.insert(c.nombre, c.nombre.toLatin1());
        const bool raza = c.nombre == QLatin1String("RazaTrabajo");
        campos.append({it->constData(), c.tipo, raza ? largoRazaTrabajo : c.tamano});
    }
    return campos;
}
