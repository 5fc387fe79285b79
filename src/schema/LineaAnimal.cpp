#include "schema/LineaAnimal.h"

#include <algorithm>
#include <iterator>

namespace {

// One line an attribute: its column in Ganado, HistGana and CLineGan. The first ones each table
// declares in its own place; an attribute added later is one line here with its type (and, when
// the census query shows or filters it, its heading and caption): every table that carries it
// declares it, the upgrade adds it to the files, the copies carry it and the query shows it.
constexpr clsColumnaAnimal kColumnas[] = {
    {"Codigo", "Codigo", "Codigo"},
    {"FechaNac", "FecNac", "FechaNac"},
    {"Macho", "Sexo", "Sexo"},
    {"Raza", "Raza", "Raza"},
    {"FechaAlt", "FechaAlta", "FechaAlt"},
    {"Procedencia", "Procedencia", "Procedencia"},
    {"CausaAlt", "CausaAlta", "CausaAlt"},
    {"GuiaAlta", "GuiaAlta", "GuiaAlta"},
    {"FechaBaj", "FechaBaja", "FechaBaj"},
    {"Destino", "Destino", "Destino"},
    {"CausaBaj", "CausaBaja", "CausaBaj"},
    {"GuiaBaja", "GuiaBaja", "GuiaBaja"},
    {"ClavControl", "ClavControl", "ClavControl"},
    {"Observa", "Observa", "Observa"},
    // the sheet of the census the animal entered on; its exit line keeps it as NumUltHoj
    {"NumHojCens", nullptr, "NumHojCens"},
    {"NumLote", "NumLote", "NumLote"},
    {"FechaLote", "FechaLote", "FechaLote"},
    {"NumAbre", "NumAbre", "NumAbre"},
    {"CausaCerti", "CausaCerti", "CausaCerti"},
    {"FecCerti", "FecCerti", "FecCerti"},
    {"NumReg", "NumReg", "NumReg"},
    {"seCertifica", "seCertifica", "seCertifica"},
    {"PesoCompra", "PesoCompra", "PesoCompra"},
    {"PrecioCompra", "PrecioCompra", "PrecioCompra"},
    {"TotalPeso", "TotalPeso", "TotalPeso"},
    {"TotalImpor", "TotalImpor", "TotalImpor"},
    {"CodMadre", "CodMadre", "CodMadre"},
    {"Transporte", "Transporte", "Transporte"},
    {"CodPadre", "CodPadre", "CodPadre"},
    {"NumLidia", "NumLidia", "NumLidia"},
    {"CodAsoc1", "CodAsoc1", "CodAsoc1"},
    {"CodAsoc2", "CodAsoc2", "CodAsoc2"},
    {"ExplotaOrigen", "ExplotaOrigen", "ExplotaOrigen"},
    {"ExplotaNacimiento", "ExplotaNacimiento", "ExplotaNacimiento"},
    {"Ganancia", "Ganancia", "Ganancia"},
    {"PesoSalida", "PesoSalida", "PesoSalida"},
    {"IdExp", "IdExp", "IdExp"},
    {"SerieLote", "SerieLote", "SerieLote"},
    {"Granja", "Granja", "Granja"},
    {"RazaTrabajo", "RazaTrabajo", "RazaTrabajo"},
    {"TipoAnimal", "TipoAnimal", "TipoAnimal"},
};

constexpr clsTablaLineaAnimal kTablas[] = {
    {"Ganado", TablaAnimal::Censo},
    {"HistGana", TablaAnimal::Historico},
    {"CLineGan", TablaAnimal::Documento},
    {"TempOrden", TablaAnimal::Historico},
};

}  // namespace

const QVector<clsColumnaAnimal>& fColumnasAnimal() {
    static const QVector<clsColumnaAnimal> columnas(std::begin(kColumnas), std::end(kColumnas));
    return columnas;
}

const QVector<clsTablaLineaAnimal>& fTablasLineaAnimal() {
    static const QVector<clsTablaLineaAnimal> tablas(std::begin(kTablas), std::end(kTablas));
    return tablas;
}

void pDeclaraColumnasAnimal(QVector<clsColumnaDecl>& columnas, TablaAnimal nombres,
                            const QVector<clsColumnaAnimal>& linea) {
    for (const clsColumnaAnimal& a : linea) {
        const char* nombre = a.fNombre(nombres);
        if (!nombre || !a.tipo) continue;
        const QString n = QString::fromLatin1(nombre);
        const bool declarada = std::any_of(columnas.cbegin(), columnas.cend(), [&](const clsColumnaDecl& c) {
            return c.nombre.compare(n, Qt::CaseInsensitive) == 0;
        });
        if (declarada) continue;
        clsColumnaDecl c = a.tipo == TipoCampo::Memo    ? cM(n)
                           : a.tipo == TipoCampo::Fecha ? cF(n)
                           : a.tipo == TipoCampo::Doble ? cD(n)
                           : a.tipo == TipoCampo::Entero ? cI(n)
                           : a.tipo == TipoCampo::Booleano ? cB(n)
                                                           : cT(n, a.tamano);
        columnas.append(c.despues());
    }
}

QVector<clsColumnaAnimal> fColumnasAnimalGrid() {
    QVector<clsColumnaAnimal> l;
    for (const clsColumnaAnimal& a : fColumnasAnimal())
        if (a.censo && a.titulo) l << a;
    return l;
}

QVector<clsColumnaAnimal> fColumnasAnimalFiltro() {
    QVector<clsColumnaAnimal> l;
    for (const clsColumnaAnimal& a : fColumnasAnimal())
        if (a.censo && a.rotulo && a.filtro != FiltroAnimalColumna::Ninguno) l << a;
    return l;
}
