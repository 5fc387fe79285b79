#pragma once
// The columns of an exit line of the register book (HistGana) as the listings' work tables
// hold them, named as in HistGana. The remark is kept whole (the register book's remark is a
// memo; a long one must not cost the listing).

#include <array>

#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"

inline constexpr int kColumnasLineaHistorico = 49;

// The work table's columns: the number `primera` first (the listing names it), then the line's
// own; the work breed a text of `largoRazaTrabajo`.
constexpr std::array<clsCampoTrabajo, kColumnasLineaHistorico> fColumnasLineaHistorico(const char* primera,
                                                                                      int largoRazaTrabajo) {
    return {{{primera, TipoJet::Doble, 0},         {"FechaAlta", TipoJet::Fecha, 0},
             {"CausaAlta", TipoJet::Texto, 4},      {"Destino", TipoJet::Texto, 4},
             {"Codigo", TipoJet::Texto, 20},        {"FecNac", TipoJet::Fecha, 0},
             {"Sexo", TipoJet::Texto, 1},           {"Raza", TipoJet::Texto, 4},
             {"Alta_Baja", TipoJet::Texto, 1},      {"FechaBaja", TipoJet::Fecha, 0},
             {"CausaBaja", TipoJet::Texto, 4},      {"Procedencia", TipoJet::Texto, 4},
             {"NumLinea", TipoJet::Doble, 0},       {"NumRegis", TipoJet::Doble, 0},
             {"Explotacion", TipoJet::Texto, 5},    {"NumLote", TipoJet::Texto, 4},
             {"FechaLote", TipoJet::Fecha, 0},      {"Observa", TipoJet::Memo, 0},
             {"NumUltHoj", TipoJet::Doble, 0},      {"Fecha", TipoJet::Fecha, 0},
             {"Machos", TipoJet::Doble, 0},         {"Hembras", TipoJet::Doble, 0},
             {"ClavControl", TipoJet::Texto, 10},   {"GuiaAlta", TipoJet::Texto, 18},
             {"GuiaBaja", TipoJet::Texto, 18},      {"NumAbre", TipoJet::Texto, 18},
             {"CausaCerti", TipoJet::Texto, 1},     {"FecCerti", TipoJet::Fecha, 0},
             {"NumReg", TipoJet::Texto, 5},         {"seCertifica", TipoJet::Texto, 1},
             {"PesoCompra", TipoJet::Doble, 0},     {"PrecioCompra", TipoJet::Doble, 0},
             {"TotalPeso", TipoJet::Doble, 0},      {"TotalImpor", TipoJet::Doble, 0},
             {"CodMadre", TipoJet::Texto, 20},      {"Transporte", TipoJet::Doble, 0},
             {"NumLidia", TipoJet::Texto, 20},      {"CodPadre", TipoJet::Texto, 20},
             {"CodAsoc1", TipoJet::Texto, 20},      {"CodAsoc2", TipoJet::Texto, 20},
             {"Ganancia", TipoJet::Doble, 0},       {"PesoSalida", TipoJet::Doble, 0},
             {"ExplotaOrigen", TipoJet::Texto, 20}, {"ExplotaNacimiento", TipoJet::Texto, 20},
             {"IdExp", TipoJet::Texto, 3},          {"SerieLote", TipoJet::Texto, 18},
             {"Granja", TipoJet::Texto, 4},         {"RazaTrabajo", TipoJet::Texto, largoRazaTrabajo},
             {"TipoAnimal", TipoJet::Texto, 4}}};
}
