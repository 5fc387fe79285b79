/*
 * Deletes an entry or exit guide, or a single code, and then opens the book window. Checking
 * either field settles which kind of deletion applies and enables the matching button. The pressed
 * button repeats the guide check, runs the deletion, shows its messages and, when it succeeded,
 * places the book window in the same MDI area. The kind is not kept in a member: the enabled state
 * of the two deletion buttons holds it.
 */
#include "movements/traslados/ui/frmBorGuia.h"
#include "framework/ui/CabezaVentana.h"
#include "platform/ui/Medidas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmBorGuia::frmBorGuia(QWidget* parent) : clsVentanaDatos(S("frmBorGuia"), parent) {
    setWindowTitle(S("Borrado de Guia Alta/Baja"));
    auto* v = new QVBoxLayout(this);
    Fondo = new QWidget(this);
    v->addWidget(Fondo);
    auto* f = new QVBoxLayout(Fondo);
    auto* titulo = new QLabel(S("Utilidad de Borrado de Guia de Alta/Baja ó Codigos Específicos"), Fondo);
    titulo->setWordWrap(true);
    pNegrita(titulo);
    f->addWidget(titulo);
    auto* rejilla = new QGridLayout;
    f->addLayout(rejilla);
    const char* etiquetas[] = {"Guia de Alta/Baja...:", "Código....................:"};
    for (int i = 0; i < 2; ++i) {
        QLineEdit* c = fAnadeCampo();
        auto* l = new QLabel(S(etiquetas[i]), Fondo);
        l->setBuddy(c);
        Label << l;
        rejilla->addWidget(l, i, 0);
        rejilla->addWidget(c, i, 1);
    }
    auto* botones = new QHBoxLayout;
    f->addStretch(1);
    f->addLayout(botones);
    const char* textos[] = {"Salir", "Anulación Guía de Alta o Código", "Anulación Guía de Baja o Código"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(S(textos[i]), Fondo);
        b->setObjectName(S("ssBoton_%1").arg(i));
        ssBoton << b;
        botones->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { pBoton(i); });
    }
    pCierraCampos();
    // No field has been checked yet, so both deletion buttons start disabled.
    pEstadoBotones(TipoGuiaBorrado::Ninguna);
}

void frmBorGuia::pCarga() {
    pCentraForm(this);
    pFijaTamanoForm(this, 4350, 4875);
}

// Enables at most one deletion button. LPVerifCampo reads this state back as the current kind, so
// enabling a button elsewhere would change what the next check works with.
void frmBorGuia::pEstadoBotones(TipoGuiaBorrado tipo) {
    ssBoton[1]->setEnabled(tipo == TipoGuiaBorrado::Alta);
    ssBoton[2]->setEnabled(tipo == TipoGuiaBorrado::Baja);
}

void frmBorGuia::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Q_UNUSED(Tipo);
    Ack = true;
    if (Index < 0 || Index > 1) return;
    QString guia = Campo[0]->text();
    const QString codigo = Campo[1]->text().trimmed().toUpper();
    Campo[1]->setText(codigo);
    TipoGuiaBorrado tipo = ssBoton[2]->isEnabled()   ? TipoGuiaBorrado::Baja
                           : ssBoton[1]->isEnabled() ? TipoGuiaBorrado::Alta
                                                     : TipoGuiaBorrado::Ninguna;
    QString mensaje;
    if (Index == 0) {
        const bool vacia = guia.trimmed().isEmpty();
        mensaje = fCompruebaGuiaBorrado(guia, codigo, tipo);
        Campo[0]->setText(guia.trimmed());
        // An empty guide that raises no message leaves the buttons alone. A kind settled by the
        // code alone thus survives the repeated check in pBoton. A refused guide disables both.
        if (!vacia || !mensaje.isEmpty()) pEstadoBotones(mensaje.isEmpty() ? tipo : TipoGuiaBorrado::Ninguna);
    } else {
        mensaje = fCompruebaCodigoBorrado(guia, codigo, tipo);
        // An empty code changes neither the guide nor the buttons, so passing through this field
        // keeps what the guide settled.
        if (!codigo.isEmpty()) {
            Campo[0]->setText(guia.trimmed());
            pEstadoBotones(mensaje.isEmpty() ? tipo : TipoGuiaBorrado::Ninguna);
        }
    }
    if (!mensaje.isEmpty()) {
        Ack = false;
        fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    }
}

void frmBorGuia::LPBoton(int Index) {
    if (Index == 0) fMarco()->close();
}

void frmBorGuia::pBoton(int indice) {
    if (indice == 0) {
        fMarco()->close();
        return;
    }
    // The guide is checked again because its text may have changed since the button was enabled; a
    // refusal stops before anything is deleted.
    bool ack = true;
    LPVerifCampo(S("Verif"), 0, ack);
    if (!ack) return;
    const QString guia = Campo[0]->text().trimmed(), codigo = Campo[1]->text().trimmed();
    clsAvisos avisos;
    const bool hecho = indice == 1 ? pBorraGuiaAlta(guia, codigo, avisos) : pBorraGuiaBaja(guia, codigo, avisos);
    pMuestraAvisos(avisos);
    // A failed deletion ends here, with its messages shown and the fields kept.
    if (!hecho) return;
    QString error;
    const QString ventana = fVentanaLibroTrasBorrado(error);
    // An error is shown but does not end the method; an empty window name does.
    if (!error.isEmpty()) fMuestraMensaje(error, S("Atención"), Icono::Error, QString(), QString(), Boton::Aceptar);
    if (ventana.isEmpty()) return;
    // the book window, in the same area as this one
    clsPeticionVentana peticion;
    peticion.ventana = ventana;
    auto* w = qobject_cast<QWidget*>(clsRegistroVentanas::fCrea(peticion));
    // The cast gives null when nothing was created or it is not a widget, and then no window is
    // opened.
    if (!w) return;
    QMdiArea* area = nullptr;
    // Climbs the parents up to the nearest MDI area. If there is none, marco stays null and the
    // new window is shown without a frame.
    for (QWidget* x = this; x && !area; x = x->parentWidget()) area = qobject_cast<QMdiArea*>(x);
    QMdiSubWindow* marco = area ? area->addSubWindow(w) : nullptr;
    if (marco) marco->show();
    w->show();
    if (marco) pAjustaAlArea(marco);
}
