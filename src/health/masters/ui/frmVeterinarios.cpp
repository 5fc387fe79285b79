/*
 * Runs the veterinarian form over the generic catalogue window and adds a button and a bar label
 * under its fields. The button joins code and collegiate number, has a fingerprint computed from
 * them, encodes it as Code 128 text and writes that into field 12. The label follows field 12 by
 * signal, so a loaded and a newly made fingerprint are drawn the same way. A flag records changes
 * of the postal code and is read when that field loses the focus.
 */
#include "health/masters/ui/frmVeterinarios.h"

#include <QLineEdit>
#include <QPushButton>

#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "health/masters/MaestrosSanidad.h"
#include "health/masters/ui/CatalogosSanidad.h"
#include "health/masters/clsHuellaDigital.h"
#include "health/masters/ui/clsEtiquetaHuella.h"
#include "platform/report/CodigoBarras.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmVeterinarios::frmVeterinarios(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    PushButton1 = new QPushButton(S("Obtención de Huella Digital"));
    PushButton1->setObjectName(S("PushButton1"));
    PushButton1->setFocusPolicy(Qt::NoFocus);
    connect(PushButton1, &QPushButton::clicked, this, &frmVeterinarios::pObtenHuella);
    pAnadeDebajo(PushButton1);
    lblHuella = new clsEtiquetaHuella;
    lblHuella->setObjectName(S("lblHuella"));
    pAnadeDebajo(lblHuella);
    // every change of the postal code, typed or loaded, asks for the town again
    connect(Campo[5], &QLineEdit::textChanged, this, [this] { m_cambioCodPos = true; });
    // Field 12 is the single source of the bars: code that changes the fingerprint writes the
    // field and never the label.
    connect(Campo[12], &QLineEdit::textChanged, lblHuella, &clsEtiquetaHuella::setText);
}

clsDefFicha frmVeterinarios::fDefinicion() {
    clsDefFicha d(S("frmVeterinarios"), S("Tabla de Veterinarios"), S("Mantenimiento de Veterinarios"),
                  S("Introduzca los datos de los Veterinarios"), S("Veterinarios"), S("LVeter"),
                  S("Mantenimiento Veterinarios"), 5340, 6030);
    // Positions count from 0 and are used as plain numbers elsewhere. The address group takes 2 to
    // 8, with the postal code at 5, which puts NumColeg at 10 and Huella at 12; a change in that
    // group moves the later ones.
    d.campos << fDefCampo(S("Codigo"), S("Código........................:"), 4)
             << fDefCampo(S("Nombre"), S("Nombre.......................:"), 40) << fCamposDomicilio(60, 4, 2)
             << fDefCampo(S("Telefono"), S("Teléfono......................:"), 12)
             << fDefCampo(S("NumColeg"), S("Nº Colegiado...............:"), 11, true)
             << fDefCampo(S("ProvColeg"), S("Provincia Colegiación..:"), 11)
             << fDefCampo(S("Huella"), S("Huella Digital..............:"), 32);
    d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    d.cierraTrasBorrar = true;
    return d;
}

void frmVeterinarios::pIniciaExtra() {
    m_cambioCodPos = false;
    // The label is made in the constructor body, after the base class is built, hence the test for
    // null.
    if (lblHuella) lblHuella->clear();
}

void frmVeterinarios::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    switch (Index) {
    case 2:
        pVerificaAbrePostal(Tipo, Index, Ack);
        return;
    case 5:
        // The last condition holds only when the field is being left and its text has changed
        // since the flag was reset, so other kinds of check, or leaving an untouched postal code,
        // pass false.
        pVerificaCodigoPostal(Tipo, 5, 6, 7, 8, S("ES"), Tipo == QLatin1String("LostFocus") && m_cambioCodPos, Ack);
        return;
    default:
        return;
    }
}

void frmVeterinarios::pObtenHuella() {
    // a field holding only blanks counts as filled
    if (fTexto(0).isEmpty() || fTexto(10).isEmpty()) {
        fMuestraMensaje(S("No puede tener el código o el Nº de Colegiado en blanco"), S("ATENCIÓN"), Icono::Error,
                        S("Rellene los diferentes campos"), QString(), Boton::Aceptar);
        return;
    }
    clsHuellaDigital huella;
    QString error;
    // Both parts are trimmed and joined without a separator: code " 12" with number "345" gives
    // "12345". Changing either field later does not recompute the fingerprint; the button has to
    // be pressed again.
    const QString codigo = huella.fDameHuellaDigitalCadena(fTexto(0).trimmed() + fTexto(10).trimmed(), error);
    if (!error.isEmpty())
        fMuestraMensaje(error, S("Atención"), Icono::Error, QString(), QString(), Boton::Aceptar);
    // An empty fingerprint is not encoded, which also keeps the second message for the case where
    // a fingerprint was made but its bars could not be.
    const QString texto = codigo.isEmpty() ? QString() : fTextoCode128(codigo);
    if (!codigo.isEmpty() && texto.isEmpty())
        fMuestraMensaje(S("No se pudo generar la huella digital consulte con su proveedor"), S("ATENCIÓN"), Icono::Aviso,
                        QString(), QString(), Boton::Aceptar);
    // Runs after a failure too: the field is then emptied, so no earlier fingerprint remains, and
    // the label is updated through the signal.
    pPonTexto(12, texto);
}

bool frmVeterinarios::fAntesDeBorrar() {
    QString error;
    // Prescriptions are searched by the code in field 0, not by the collegiate number.
    const UsoMaestro uso = fVeterinarioEnRecetas(fTexto(0), error);
    return !fMuestraUso(
        uso, S("Código de Veterinario se encuentra registrado en movimientos de recetas, Imposible su borrado"), error);
}
