/*
 * Runs the medicine form on top of the generic catalogue window: the static definition lists the
 * fields, and the constructor adds five name boxes and two option buttons to them. Each check of a
 * coded field goes through one lookup, which fills the name box or refuses the field. The
 * preventive or curative choice lives in field 7, and the buttons only mirror it, so code that
 * writes the field must mark the buttons again afterwards. Before a delete, the treatments are
 * searched for the medicine.
 */
#include "health/masters/ui/frmMedicamentos.h"

#include <QLineEdit>
#include <QRadioButton>

#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "health/masters/MaestrosSanidad.h"
#include "health/masters/ui/CatalogosSanidad.h"
#include "masters/ui/OpcionesFicha.h"
#include "platform/TextoFuente.h"

namespace {
// Preventive or curative, kept in the hidden field 7.
const clsOpcionesLetra kUsos = {{"Preventivo", "Curativo"}, {"S", "N"}};
}  // namespace

// The base constructor receives the definition first, so the fields that the name boxes and the
// option row attach to are there when this body runs. The numbers are positions in the
// definition's field list: 3 supplier, 4 nature, 8 laboratory, 9 route, 10 category.
frmMedicamentos::frmMedicamentos(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    lblProvee = fEtiqueta(3, "lblProvee");
    lblNaturaleza = fEtiqueta(4, "lblNaturaleza");
    lblLaboratorio = fEtiqueta(8, "lblLaboratorio");
    lblAdminstracion = fEtiqueta(9, "lblAdminstracion");
    lblCategoria = fEtiqueta(10, "lblCategoria");
    pAnadeDebajo(fFilaOpcionesLetra(this, "fraPreventivo", kUsos, 7, optOpcion));
}

QLineEdit* frmMedicamentos::fEtiqueta(int campo, const char* nombre) {
    auto* e = new QLineEdit;
    e->setObjectName(S(nombre));
    // Read-only and without focus, since the name is derived from the code beside it and the
    // keyboard should pass from field to field without stopping here.
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // a name longer than the box shows its beginning (the text's end is where a typed text leaves it)
    connect(e, &QLineEdit::textChanged, e, [e] { e->setCursorPosition(0); });
    pPonJunto(campo, e);
    return e;
}

clsDefFicha frmMedicamentos::fDefinicion() {
    clsDefFicha d(S("frmMedicamentos"), S("Tabla de medicamentos"), S("Mantenimiento de medicamentos"),
                  S("Introduzca los datos de los medicamentos"), S("Medicamentos"), S("LMedica"),
                  S("Mantenimiento Medicamentos"), 5280, 5955);
    // Fields that differ from a plain one only by the "N" filter, made here so that the list below
    // stays one expression.
    auto numero = [](const char* columna, const char* etiqueta) {
        clsDefCampo c = fDefCampo(S(columna), S(etiqueta), 0);
        c.filtro = S("N");
        return c;
    };
    clsDefCampo preventivo = fDefCampo(S("Preventivo"), QString(), 1);
    preventivo.oculto = true;
    // The order of this list fixes the index of each field, counted from 0: Codigo is 0,
    // DiasEspera 2, Preventivo 7, Categoria 10 and Miligramos 11. The checks, the name boxes and
    // the option row use these numbers, so a field inserted in the middle shifts them all.
    d.campos << fDefCampo(S("Codigo"), S("Código...............:"), 4)
             << fDefCampo(S("Descripcion"), S("Descripción........:"), 30, true)
             << fDefCampo(S("DiasEspera"), S("Días de espera...:"), 0)
             << fConAyuda(fDefCampo(S("Proveedor"), S("Proveedor..........:"), 4), "Proveedor", "Proveedor")
             << fConAyuda(fDefCampo(S("Naturaleza"), S("Naturaleza.........:"), 4), "Naturaleza",
                          "Naturaleza")
             << numero("Administrar", "Administrar..........:") << numero("TotalEnvase", "Total Envase..:") << preventivo
             << fConAyuda(fDefCampo(S("Laboratorio"), S("Laboratorio........:"), 4), "Laboratorios",
                          "Laboratorios")
             << fConAyuda(fDefCampo(S("Via"), S("Via Adminstración:"), 4), "ViasAdmin", "ViasAdmin")
             << fConAyuda(fDefCampo(S("Categoria"), S("Categoría...........:"), 4), "CategoriaMed",
                          "CategoriaMed")
             << numero("Miligramos", "mgs.:");
    // the code of a new medicine is tested whenever it is checked
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.conDataMov = true;
    d.reemplaza = true;
    return d;
}

// Trims and capitalises the stored letter before comparing it, so " s" marks Preventivo just as
// "S" does.
void frmMedicamentos::pMarcaOpcion() { pMarcaOpcionLetra(optOpcion, kUsos, fTexto(7).trimmed().toUpper()); }

void frmMedicamentos::pIniciaExtra() {
    // The option buttons are created last in the constructor; until they exist there is nothing to
    // reset or mark.
    if (!optOpcion[0]) return;
    for (QLineEdit* e : {lblProvee, lblNaturaleza, lblLaboratorio, lblAdminstracion, lblCategoria}) e->clear();
    // The letter must be written before the marking, which reads it back from field 7. A new
    // medicine therefore starts as preventive.
    pPonTexto(7, S("S"));
    pMarcaOpcion();
}

void frmMedicamentos::pCargaExtra() {
    if (!optOpcion[0]) return;
    // a stored medicine without the mark is preventive
    if (fTexto(7).trimmed().isEmpty()) pPonTexto(7, S("S"));
    pMarcaOpcion();
}

void frmMedicamentos::pBusca(const QString& Tipo, int Index, const char* tabla, const char* columna, QLineEdit* etiqueta,
                             const char* noExiste, bool& Ack) {
    QString nombre;
    // On success the name box gets the trimmed name in capitals and Ack is left alone. On failure
    // the box is emptied first, so that the name of an earlier code does not stay beside a refused
    // one.
    if (fValorCatalogo(S(tabla), S(columna), fTexto(Index), nombre)) {
        etiqueta->setText(nombre.trimmed().toUpper());
        return;
    }
    etiqueta->clear();
    pFalla(Tipo, Index, S(noExiste), Ack);
}

void frmMedicamentos::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    switch (Index) {
    case 2: {
        const QString t = fTexto(2).trimmed();
        bool ok = true;
        // An empty text counts as 0 and keeps ok true, so leaving the days blank is accepted and
        // the field then shows a formatted zero. Only a text that cannot be read as a number is
        // refused.
        const double v = t.isEmpty() ? 0.0 : fNumeroDeTexto(t, &ok);
        if (!ok) {
            pFalla(Tipo, Index, S("Este dato debe ser numérico"), Ack);
            return;
        }
        // The session's price format wins; the fixed one with two decimals serves when the session
        // has none.
        const QString formato = gSesion().formatoPrecio.isEmpty() ? S("###,##0.00") : gSesion().formatoPrecio;
        pPonTexto(2, fFormatoCampo(v, formato));
        return;
    }
    case 3:
    case 4:
        // Supplier and nature are tested for blanks before the lookup, so that the user reads that
        // the code is mandatory and not that it does not exist.
        if (fTexto(Index).trimmed().isEmpty()) {
            pFalla(Tipo, Index, S("Este dato es obligatorio"), Ack);
            return;
        }
        if (Index == 3)
            pBusca(Tipo, Index, "Proveedor", "Nombre", lblProvee, "Proveedor no existe", Ack);
        else
            pBusca(Tipo, Index, "Naturaleza", "Descripcion", lblNaturaleza,
                   "Naturaleza no existe", Ack);
        return;
    case 8:
        // an empty laboratory or route finds no row and is refused the same way
        pBusca(Tipo, Index, "Laboratorios", "Nombre", lblLaboratorio, "Laboratorio no existe",
               Ack);
        return;
    case 9:
        pBusca(Tipo, Index, "ViasAdmin", "Nombre", lblAdminstracion,
               "Vía de administración no existe", Ack);
        return;
    case 10:
        // The category is the one looked-up code that may stay blank: its name is cleared and the
        // field passes.
        if (fTexto(10).trimmed().isEmpty()) {
            lblCategoria->clear();
            return;
        }
        pBusca(Tipo, Index, "CategoriaMed", "Descripcion", lblCategoria, "Categoría no existe",
               Ack);
        return;
    default:
        return;
    }
}

bool frmMedicamentos::fAntesDeBorrar() {
    QString error;
    const UsoMaestro uso = fMedicamentoEnTratamientos(fTexto(0), error);
    // The result is inverted: when the use is reported to the user, this returns false and the
    // delete stops. The error text travels along so that a failed search can be reported in the
    // same call.
    return !fMuestraUso(uso, S("Medicamento se encuentra en un movimiento de tratamientos, imposible su borrado"), error);
}
