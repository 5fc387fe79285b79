/*
 * Builds a clsFiltroAnimalGastos from the widgets of a cost window's panel. Two tables pair the
 * members of the criteria with field positions; the pairs whose field exists are bound to an
 * enlace, which reads them in one pass, and the sex, years and months are then set directly.
 */
#include "economics/ui/CamposFiltroGastos.h"

#include <utility>

#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/clsEnlaceRegistro.h"

clsFiltroAnimalGastos fFiltroAnimalGastos(const QVector<QLineEdit*>& campo, const clsCamposAnimalGastos& d,
                                          const QString& sexo, const QComboBox* anio, const QComboBox* mes,
                                          const QComboBox* anioBaja, const QComboBox* mesBaja) {
    using A = clsFiltroAnimalGastos;
    const std::pair<QString A::*, int> textos[] = {
        {&A::codigo, d.codigo},         {&A::numAbre, d.numAbre},         {&A::causaAlta, d.causaAlta},
        {&A::raza, d.raza},             {&A::corral, d.corral},           {&A::procedencia, d.procedencia},
        {&A::guiaAlta, d.guiaAlta},     {&A::clavControl, d.clavControl}, {&A::serieLote, d.serieLote},
        {&A::causaBaja, d.causaBaja},   {&A::destino, d.destino},         {&A::guiaBaja, d.guiaBaja}};
    const std::pair<QDate A::*, int> fechas[] = {{&A::nacDesde, d.nac[0]},   {&A::nacHasta, d.nac[1]},
                                                 {&A::altaDesde, d.alta[0]}, {&A::altaHasta, d.alta[1]},
                                                 {&A::bajaDesde, d.baja[0]}, {&A::bajaHasta, d.baja[1]}};
    // A position of -1, or one past the end of campo, is not bound. With 10 fields, positions 0 to
    // 9 pass and 10 is skipped, so that criterion keeps its default and campo[i] is never read out
    // of range.
    const auto hay = [&](int i) { return i >= 0 && i < campo.size(); };
    clsEnlaceRegistro<A> enlace;
    for (const auto& [miembro, i] : textos)
        if (hay(i)) enlace.texto(miembro, campo[i]);
    for (const auto& [miembro, i] : fechas)
        if (hay(i)) enlace.fecha(miembro, campo[i]);
    A f;
    enlace.pLeeDeVentana(f);
    f.sexo = sexo;
    f.anio = fAnioElegido(anio);
    f.mes = fMesElegido(mes);
    f.anioBaja = fAnioElegido(anioBaja);
    f.mesBaja = fMesElegido(mesBaja);
    return f;
}
