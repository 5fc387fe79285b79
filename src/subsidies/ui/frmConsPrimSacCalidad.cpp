/*
 * Adapts the slaughter-premium history to the quality-beef applications by overriding a few hooks
 * of CPrimSac, and supplies the dialog that asks for the attached documents. pReimprime hands the
 * reprint a callback that opens this dialog when the documents are needed. Accepting the dialog
 * stores its boxes in gAdjuntos, which lives as long as the program, and dameValores reads the
 * answer from there.
 */
#include "subsidies/ui/frmConsPrimSacCalidad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "platform/TextoFuente.h"

namespace {

// The documents of the session, as the last "Aceptar" left them (BovSac, HojaAper, Certif,
// CopiaCert, CarCal, CertIndi).
bool gAdjuntos[6] = {false, false, false, false, false, false};
}  // namespace

frmConsPrimSacCalidad::frmConsPrimSacCalidad(QWidget* parent)
    : CPrimSac(fPrimaCalidad(), S("frmConsPrimSacCalidad"),
               S("Relación de Lotes enviados a la Solicitud de Ayudas al Sacrificio Carne de Calidad"), parent) {}

void frmConsPrimSacCalidad::pCarga() {
    fMarco()->resize(fPixeles(7620), fPixeles(5955));
    CPrimSac::pCarga();
}

void frmConsPrimSacCalidad::pFormatos() {
    CmbFormato->addItem(S("Castilla-La Mancha"));
    CmbFormato->setCurrentIndex(0);
}

int frmConsPrimSacCalidad::fIconoReimpresion() const { return Icono::Aviso; }
int frmConsPrimSacCalidad::fDefectoPreguntas() const { return Boton::No; }

void frmConsPrimSacCalidad::pReimprime(const clsReimpresion& datos) {
    // Works on a copy because the received data are const.
    clsReimpresion r = datos;
    // Index 0 is the only entry that pFormatos offers.
    r.formato = 0;
    r.pideAdjuntos = [this] {
        // Each QVector<bool> element is a real bool, so it can be passed as bool&; the packed
        // std::vector<bool> would not allow this.
        QVector<bool> v(6, false);
        frmPrimSacCalidadAdjunt::dameValores(v[0], v[1], v[2], v[3], v[4], v[5], this);
        return v;
    };
    r.pAvisos = [](clsAvisos& avisos) { pMuestraAvisos(avisos); };
    pReimprimeCalidad(r);
}

// ---- the documents dialog ----

frmPrimSacCalidadAdjunt* frmPrimSacCalidadAdjunt::sAbierto = nullptr;

void frmPrimSacCalidadAdjunt::pReinicia() {
    for (bool& b : gAdjuntos) b = false;
}

frmPrimSacCalidadAdjunt::frmPrimSacCalidadAdjunt(QWidget* parent) : QDialog(parent) {
    setObjectName(S("frmPrimSacCalidadAdjunt"));
    setWindowTitle(S("Documentos Adjuntos"));
    auto* capa = new QVBoxLayout(this);
    auto* marco = new QGroupBox(S("Documentos Adjuntos"), this);
    // Creates the check boxes, so it must come before the loop that disables four of them.
    pCrea(marco, new QGridLayout(marco), 1);
    capa->addWidget(marco);
    cmdAceptar = new QPushButton(S("Aceptar"), this);
    cmdAceptar->setObjectName(S("cmdAceptar"));
    capa->addWidget(cmdAceptar, 0, Qt::AlignRight);
    // the four documents wait for the kind of application
    for (QCheckBox* c : {chkHojaAper, chkCertif, chkCopiaCert, chkCertIndi}) c->setEnabled(false);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { pAcepta(); });
    // centred on the main window's working area
    adjustSize();
    if (QWidget* principal = parent ? parent->window() : nullptr) {
        const long altoPrincipal = fTwips(principal->height()), anchoPrincipal = fTwips(principal->width());
        const long alto = fTwips(height()), ancho = fTwips(width());
        // With a main window 8000 high and a dialog 3000 high, the first test gives 2480, so the
        // top is (8000 - 3000 - 400) / 2 = 2300. If the heights differ by 200, the test passes
        // with 80 but the top would be -100, which qMax raises to 0.
        const long arriba = (altoPrincipal - alto - 40) / 2 > 0 ? qMax(0L, (altoPrincipal - alto - 400) / 2) : 0;
        const long izquierda = (anchoPrincipal - ancho - 120) / 2 > 0 ? (anchoPrincipal - ancho - 120) / 2 : 0;
        move(principal->mapToGlobal(QPoint(fPixeles(izquierda), fPixeles(arriba))));
    }
}

void frmPrimSacCalidadAdjunt::pAcepta() {
    const QVector<QCheckBox*> c = fCajas();
    // fCajas must return the boxes in the order of gAdjuntos. Closing the dialog in another way
    // skips this and leaves the earlier flags.
    for (int i = 0; i < 6; ++i) gAdjuntos[i] = c[i]->isChecked();
    accept();
}

void frmPrimSacCalidadAdjunt::dameValores(bool& bBovSac, bool& bHojaAper, bool& bCertif, bool& bCopiaCert,
                                          bool& bCarCal, bool& bCertIndi, QWidget* parent) {
    {
        // The block destroys the dialog before the flags are read, and sAbierto points to it only
        // while exec runs.
        frmPrimSacCalidadAdjunt d(parent);
        sAbierto = &d;
        d.exec();
        sAbierto = nullptr;
    }
    bBovSac = gAdjuntos[0];
    bHojaAper = gAdjuntos[1];
    bCertif = gAdjuntos[2];
    bCopiaCert = gAdjuntos[3];
    bCarCal = gAdjuntos[4];
    bCertIndi = gAdjuntos[5];
}
