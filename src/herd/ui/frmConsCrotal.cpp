/*
 * Searches the farms for one ear tag and shows the text found in a scrollable, selectable label.
 * The accept button goes through LPBoton to pBuscaCrotalExplotaciones, which turns the ticked
 * option into a search mode, runs the search under a wait cursor and then reports failures,
 * unreadable farm files and a missing tag by separate messages. The option buttons are addressed
 * by position, so their order is tied to the BuscaCrotal values.
 */
#include "herd/ui/frmConsCrotal.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "herd/BuscaCrotal.h"
#include "platform/ui/Medidas.h"
#include "platform/TextoFuente.h"

namespace {
// The window keeps this size (twips).
constexpr long kAlto = 6150, kAncho = 5895;
}  // namespace

frmConsCrotal::frmConsCrotal(QWidget* parent) : clsVentanaDatos(S("frmConsCrotal"), parent) {
    setWindowTitle(S("Consulta de Crotales"));
    auto* raiz = new QVBoxLayout(this);
    fTituloVentana(raiz, this, S("Consulta de Crotales"), S("Introduzca Código de Animal y pulse buscar"), S("Label1"),
                   S("Label2"));
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(S("Código de Crotal......:"), this));
    QLineEdit* codigo = fAnadeCampo();
    codigo->setMaxLength(20);
    pAnchoCrotal(codigo);
    fila->addWidget(codigo, 1);
    raiz->addLayout(fila);
    auto* opciones = new QHBoxLayout;
    // The position in rdBusca is passed to the search as its mode, and pCarga indexes the list
    // with BuscaCrotal::Altas, so reordering these texts would change what each option searches.
    for (const char* t : {"Altas", "Bajas", "Ambas"}) {
        auto* b = fNombrado<QRadioButton>("rdBusca", S(t), this);
        opciones->addWidget(b);
        rdBusca << b;
    }
    opciones->addStretch(1);
    raiz->addLayout(opciones);
    auto* contenedor = fNombrado<QScrollArea>("contenedor", this);
    contenedor->setWidgetResizable(true);
    lblDescrip = fNombrado<QLabel>("lblDescrip", contenedor);
    lblDescrip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets the user mark the result with the mouse and copy it.
    lblDescrip->setTextInteractionFlags(Qt::TextSelectableByMouse);
    contenedor->setWidget(lblDescrip);
    raiz->addWidget(contenedor, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    Boton[2] = fBotonVentana(*this, this, botones, 2, S("   Aceptar"), S("Boton2"), Qt::StrongFocus);
    Boton[0] = fBotonVentana(*this, this, botones, 0, S("   Cancelar"), S("Boton0"), Qt::StrongFocus);
    raiz->addLayout(botones);
    pCierraCampos();
}

void frmConsCrotal::pCarga() {
    rdBusca[BuscaCrotal::Altas]->setChecked(true);
    setFixedSize(fPixeles(kAncho), fPixeles(kAlto));
    pCentraForm(this);
    // the sentinel out of sight
    ElUltimo->move(ElUltimo->x(), fPixeles(15000));
    lblDescrip->clear();
}

void frmConsCrotal::LPBoton(int Index) {
    if (Index == 0) {
        // The window may have no frame to close, hence the test.
        if (QWidget* m = fMarco()) m->close();
    } else if (Index == 2) {
        pBuscaCrotalExplotaciones();
    }
}

void frmConsCrotal::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Q_UNUSED(Tipo);
    Q_UNUSED(Index);
    // No check is made on leaving the field; a code that does not exist is reported only after the
    // search.
    Ack = true;
}

void frmConsCrotal::LPTecla(int tecla) {
    // Esc takes the same path as the cancel button; other keys keep the base window's handling.
    if (tecla == Tecla::Esc) LPBoton(0);
    else clsVentanaDatos::LPTecla(tecla);
}

void frmConsCrotal::pBuscaCrotalExplotaciones() {
    lblDescrip->clear();
    int opcion = BuscaCrotal::Altas;
    for (int i = 0; i < rdBusca.size(); ++i)
        if (rdBusca[i]->isChecked()) opcion = i;
    clsBusquedaCrotal r;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The progress callback ignores its counts and only lets pending events run, so the window
    // keeps repainting. User input is excluded, so a second click on accept cannot start another
    // search inside this one.
    const bool ok = fBuscaCrotalExplotaciones(Campo[0]->text().trimmed(), opcion, r, error, [](int, int) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    // Set before the outcome is tested, so whatever text the search returned is visible behind the
    // messages below.
    lblDescrip->setText(r.texto);
    if (!ok) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    // Unreadable farm files do not end the query: the text from the others stays, and if the tag
    // was not found either, the second message follows this one.
    if (!r.ilegibles.isEmpty())
        fMuestraMensaje(S("No se han podido leer los ficheros de las explotaciones: ") + r.ilegibles.join(S(", ")),
                        S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    if (!r.hallado)
        fMuestraMensaje(S("Nº crotal no existe"), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}
