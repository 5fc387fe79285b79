/*
 * Asks for a sheet number and the male and female totals of the sheet before it, and has the book
 * counters regenerated from them. The constructor builds both faces of the window, the
 * instructions and the panel of fields, and `m_panel` tells which one "Aceptar" acts on.
 * LPVerifCampo checks one field, and is called both when the focus moves forward and again for all
 * three fields before a run, so a field that was never left is checked too.
 */
#include "maintenance/ui/ARegConta.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Mensajes.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "maintenance/ContadoresLibro.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "platform/TextoFuente.h"

namespace {
// The window: its name, caption and the size it keeps (twips).
const clsDisenoTarea kDiseno{"ARegConta", "Regeneración de contadores....", 4965, 5370};
}  // namespace

ARegConta::ARegConta(QWidget* parent) : clsVentanaTarea(kDiseno, parent) {
    lblDescrip = new QLabel(this);
    lblDescrip->setObjectName(S("lblDescrip"));
    lblDescrip->setWordWrap(true);
    lblDescrip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescrip->setText(QStringList{S("¡¡ATENCIÓN!!"), S("Antes de iniciar esta opción vaya al histórico de hojas"),
                                    S("Si la hoja por la cual va a regularizar los contadores es distinta "),
                                    S("de la Nº 1, saque la anterior a la que vaya a digitar, tome nota "),
                                    S("de el total machos y total hembras del último registro de dicha hoja "),
                                    S("Estos datos se tendrán que introducir posteriormente."),
                                    S("Si por el contrario la hoja es la nº 1 cuando se pida el total machos "),
                                    S("y total hembras deberá digitar '0' y '0'")}
                            .join(QLatin1Char('\r')));
    mRaiz->addWidget(lblDescrip, 1);
    SSPanel = new QFrame(this);
    SSPanel->setObjectName(S("SSPanel"));
    SSPanel->setFrameShape(QFrame::StyledPanel);
    auto* rejilla = new QGridLayout(SSPanel);
    const char* const etiquetas[3] = {
        "Nº de Hoja desde la cual se procede a regularizar.................:",
        "Total Machos de hoja anterior, en su defecto '0'.........................:",
        "Total Hembras de hoja anterior, en su defecto '0'.........................:"};
    // Only the first three boxes join `Campo`, in order, so an index into `Campo` is also the
    // index into `txtDatos`. pSalidaDeCampo relies on this when it passes its `i` to LPVerifCampo.
    for (int i = 0; i < 6; ++i) {
        txtDatos[i] = new QLineEdit(SSPanel);
        txtDatos[i]->setObjectName(S("txtDatos%1").arg(i));
        if (i < 3) {
            auto* l = new QLabel(S(etiquetas[i]), SSPanel);
            l->setWordWrap(true);
            l->setBuddy(txtDatos[i]);
            rejilla->addWidget(l, i, 0);
            rejilla->addWidget(txtDatos[i], i, 1);
            txtDatos[i]->installEventFilter(this);
            pColorCampo(txtDatos[i]);
            Campo.append(txtDatos[i]);
        } else {
            // in the panel, no part in the regeneration
            txtDatos[i]->setVisible(false);
        }
    }
    rejilla->setColumnStretch(0, 1);
    mRaiz->addWidget(SSPanel, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const char* const textos[2] = {"Cancelar", "Aceptar"};
    // "Aceptar" is created first, which puts it to the left and earlier in the tab order, while
    // the indexes stay 0 for cancelling and 1 for accepting.
    for (int i : {1, 0}) {
        auto* b = new QPushButton(S(textos[i]), this);
        b->setObjectName(S("Boton%1").arg(i));
        Boton[i] = b;
        botones->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { LPBoton(i); });
    }
    mRaiz->addLayout(botones);
    pCierraCampos();
}

void ARegConta::pCarga() {
    clsVentanaTarea::pCarga();
    SSPanel->setVisible(false);
}

void ARegConta::pPrimeraActivacion() {
    PrimeraVez = false;
    // The fields are still hidden with their panel and could not take the focus.
    Boton[1]->setFocus();
}

void ARegConta::LPBoton(int Index) {
    if (Index == 0) {
        pCierra();
        return;
    }
    if (Index != 1) return;
    // Nothing sets `m_panel` back to false, so after the first "Aceptar" each further one goes
    // straight to the checks and the run.
    if (!m_panel) {
        m_panel = true;
        lblDescrip->setVisible(false);
        SSPanel->setVisible(true);
        txtDatos[0]->setFocus();
        return;
    }
    // the three checks first, the focus on the field that fails
    for (int i = 0; i < 3; ++i) {
        // Set to true for each field because LPVerifCampo only ever changes it to false. The first
        // field that fails ends the run before anything is written.
        bool ok = true;
        LPVerifCampo(S("Verif"), i, ok);
        if (!ok) {
            txtDatos[i]->setFocus();
            return;
        }
    }
    clsAvisos avisos;
    const bool escritos =
        pRegeneraContadores(txtDatos[0]->text(), txtDatos[1]->text(), txtDatos[2]->text(), fPreguntasDialogo(), avisos);
    pMuestraAvisos(avisos);
    // the book generation of the farm's region, once the counters are written
    if (escritos && gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(1138);
}

// The text is put back in upper case before it is checked, so the regeneration later reads the
// same text that passed. An index outside 0 to 2 leaves `Ack` as it came.
void ARegConta::LPVerifCampo(const QString&, int Index, bool& Ack) {
    if (Index < 0 || Index > 2) return;
    txtDatos[Index]->setText(txtDatos[Index]->text().toUpper());
    const QString error = fErrorCampoContadores(Index, txtDatos[Index]->text());
    if (error.isEmpty()) return;
    fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    Ack = false;
}

void ARegConta::pSalidaDeCampo(int i, QWidget* ahora) {
    // checked when the focus goes on to a later field or past the last; the last one leads to
    // the button that runs
    if (!ahora || !isAncestorOf(ahora)) return;
    pColorCampo(Campo[i]);
    const int destino = fIndiceCampo(ahora);
    // From field 1, moving to field 2 runs the check, while moving back to field 0 does not. A
    // widget that is no field skips it too, unless it is ElUltimo, so a wrong value does not hold
    // the user back from "Cancelar".
    if (destino >= 0 ? destino <= i : ahora != ElUltimo) return;
    bool ok = true;
    LPVerifCampo(S("LostFocus"), i, ok);
    // Returning the focus to the failed field is a move backwards, so it does not set off a check
    // of the field it comes from.
    if (!ok) Campo[i]->setFocus(Qt::OtherFocusReason);
    else if (ahora == ElUltimo) Boton[1]->setFocus(Qt::OtherFocusReason);
}
