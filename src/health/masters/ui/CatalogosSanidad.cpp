/*
 * Holds the definitions of the plain health catalogue windows as rows of one constant table, and
 * the messages that stop a delete. A window's class asks fDefinicionSanidad for its row by name.
 * For deletes, fExisteMovMedicamento runs the test over the medicines and passes the outcome to
 * fMuestraUso, which tells the user and answers whether the delete must stop.
 */
#include "health/masters/ui/CatalogosSanidad.h"

#include "common/Mensajes.h"
#include "platform/TextoFuente.h"

namespace {

using C = clsCatalogoSimple;

// The rows are filled by position, so two texts swapped within a row still compile. The first text
// is the window's class name, the key its class passes in; the third-last part lists the fields
// with their column, label and maximum length, and the last one combines the behaviour flags, 0
// for none.
constexpr clsCatalogoSimple kCatalogos[] = {
    // the code is tested for a duplicate only when it is left forward; a save reached without
    // leaving it meets the table's key
    {"frmTipEnferme", "Tipo de Enfermedades", "Mantenimiento de Tipo de Enfermedades",
     "Introduzca las diferentes Enfermedades", "TipEnfermedades", "LTipEnferme", "Mantenimiento Tipo de Enfermedades",
     3285, 5250,
     {{{"Codigo", "Código..............:", 4}, {"Nombre", "Nombre.............:", 40, true},
       {"Abreviatura", "Abreviatura.......:", 15, true}}}, 0},
    {"frmViaAdmin", "Vías de Administración", "Mantenimiento Vías Administración", "Introduzca los Datos de las Vías",
     "ViasAdmin", "LViasAdmin", "Mantenimiento ViasAdmin", 3000, 5250,
     {{{"Codigo", "Código...............:", 3}, {"Nombre", "Nombre..............:", 150, true}}},
     C::CodigoSiempre | C::SaltaDeshabilitados | C::FocoAlFallar},
    // the route window's design on its own table
    {"frmLaboratorios", "Laboratios", "Mantenimiento de Laboratorios", nullptr, "Laboratorios", "LLaboratorios",
     "Mantenimiento Laboratorios", 3000, 5250,
     {{{"Codigo", "Código...............:", 3}, {"Nombre", "Nombre..............:", 150, true}}},
     C::CodigoSiempre | C::SaltaDeshabilitados | C::FocoAlFallar},
    // no free code: a category needs one typed
    {"frmCategoriaMedica", "Categorías Medicamento", "Mantenimiento de Categorías Medicamento", nullptr,
     "CategoriaMed", nullptr, "Mantenimiento Categorías", 3000, 5250,
     {{{"Codigo", "Código...............:", 4}, {"Descripcion", "Descripción........:", 40, true}}},
     C::CodigoObligatorio | C::CodigoSiempre | C::SaltaDeshabilitados | C::FocoAlFallar},
    // the duplicate test only when the code is left forward
    {"frmNaturaleza", "Naturaleza de productos", "Mantenimiento de Naturalezas",
     "Introduzca los Datos de las Naturalezas", "Naturaleza", "LNaturaleza", "Mantenimiento naturaleza", 3000, 5250,
     {{{"Codigo", "Código...............:", 4}, {"Descripcion", "Descripción.......:", 35, true, true}}},
     C::DuplicadoSinTilde | C::CierraTrasBorrar},
};

}  // namespace

// A window passes its own class name: "frmCategoriaMedica" stands for the fourth row.
clsDefFicha fDefinicionSanidad(const char* ventana) { return fDefinicionSimple(kCatalogos, ventana); }

// True means the caller must not delete. A failed test counts as in use, so a code is not deleted
// while it is unknown whether something still names it; a free code shows nothing.
bool fMuestraUso(UsoMaestro uso, const QString& mensaje, const QString& error) {
    if (uso == UsoMaestro::Libre) return false;
    if (uso == UsoMaestro::EnUso)
        fMuestraMensaje(mensaje, S("Atención"), Icono::Error, QString(), QString(), Boton::Aceptar);
    else
        fMuestraMensaje(error, S("Atención"), Icono::Error, S("ExisteMov"), QString(), Boton::Aceptar);
    return true;
}

bool fExisteMovMedicamento(const QString& columna, const QString& codigo, const QString& inicio) {
    QString descripcion, error;
    // Must run before the message is put together, because it fills both descripcion and error.
    // The message is built even for a free code, and fMuestraUso then leaves it unused.
    const UsoMaestro uso = fMedicamentoQueNombra(columna, codigo, descripcion, error);
    return fMuestraUso(uso,
                       inicio + descripcion + S(", Cambie este dato en la ficha del mismo y vuelva a intentarlo"),
                       error);
}
