/*
 * Asks for symptoms, measures, veterinarian and kind in a modal dialog and hands the four texts
 * back through references. pPrepara creates the window, pInicia empties it and loads the
 * veterinarian list, and LPBoton fills the answer members on acceptance or empties them on cancel.
 * pPrepara copies those members when cerrada is emitted, since the window deletes itself on
 * closing. The veterinarian is picked in a combo box, but the code is kept and checked in the
 * hidden Campo[2].
 */
#include "health/diseases/ui/frmCapEnfer.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/ui/RotuloNegrita.h"
#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/VerificaCampo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Stands between code and name in the veterinarian list. The combo's handler cuts at the bar and
// drops the one blank before it, so the two must change together.
const QString kSeparador = QStringLiteral(" | ");

}  // namespace

frmCapEnfer::frmCapEnfer(QWidget* parent)
    : clsDialogoSanidad(QStringLiteral("frmCapEnfer"), S("Captura Enfermedades"), S("      Cancelar"), S("      Aceptar"),
                        parent) {

    auto* raiz = new QVBoxLayout(Fondo);
    raiz->addWidget(fRotuloNegrita(S("Captura Enfermedades"), Fondo, S("Label1")));
    auto* guia = new QLabel(S("Incluya la Sintomatología y las medidas adoptadas"), Fondo);
    guia->setObjectName(S("Label2"));
    raiz->addWidget(guia);
    Label3 = fRotuloNegrita(QString(), Fondo, S("Label3"));
    raiz->addWidget(Label3);

    for (int i = 0; i <= 2; ++i) fAnadeCampo();
    Campo[2]->setMaxLength(4);
    auto* formulario = new QFormLayout;
    formulario->addRow(S("Sintomatología..............:"), Campo[0]);
    formulario->addRow(S("Medidas Adoptadas.....:"), Campo[1]);
    cmbColegiados = new QComboBox(Fondo);
    cmbColegiados->setObjectName(S("cmbColegiados"));
    formulario->addRow(S("Colegiado...................:"), cmbColegiados);
    raiz->addLayout(formulario);
    // the veterinarian's code stays out of sight
    Campo[2]->hide();

    auto* grupo = new QGroupBox(S("  Enfermedad  "), Fondo);
    grupo->setObjectName(S("Frame1"));
    auto* capaGrupo = new QVBoxLayout(grupo);
    auto* botones = new QButtonGroup(this);
    const char* textos[3] = {"Enfermedad infecciosa", "Enfermedad Parasitaria", "Otras"};
    for (int i = 0; i < 3; ++i) {
        lblEnferme[i] = new QRadioButton(S(textos[i]), grupo);
        lblEnferme[i]->setObjectName(S("lblEnferme%1").arg(i));
        botones->addButton(lblEnferme[i], i);
        capaGrupo->addWidget(lblEnferme[i]);
    }
    raiz->addWidget(grupo);
    raiz->addStretch();
    pCierraCampos();
    raiz->addWidget(ElUltimo);
    ElUltimo->setFixedSize(1, 1);

    // a field left for the veterinarian list is checked, as leaving it for a later field is;
    // leaving the list checks the veterinarian
    pPonCadena({Campo[0], Campo[1], cmbColegiados, lblEnferme[0], lblEnferme[1], lblEnferme[2], ElUltimo},
               {cmbColegiados, lblEnferme[0], lblEnferme[1], lblEnferme[2]}, {cmbColegiados}, {{cmbColegiados, 2}});

    connect(cmbColegiados, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Item 0 is the blank entry and -1 means no item; both leave the veterinarian's code
        // empty.
        if (i <= 0) {
            Campo[2]->clear();
            return;
        }
        const QString texto = cmbColegiados->itemText(i);
        const int barra = texto.indexOf(QLatin1Char('|'));
        // For "0012 | Name" the bar is at position 5: left(5) gives "0012 " and chopped(1) takes
        // off the separator's blank, leaving "0012".
        Campo[2]->setText(barra < 0 ? texto : texto.left(barra).chopped(1));
    });
    setFixedSize(fPixeles(6765), fPixeles(5415));
}

void frmCapEnfer::pInicia(const QString& nombreEnfermedad) {
    for (QLineEdit* c : Campo) c->clear();
    mSintoma.clear();
    mMedida.clear();
    mColegiado.clear();
    mInfeccion.clear();
    {
        // Clearing and refilling the list would emit currentIndexChanged at each step. The handler
        // is not needed here, as Campo[2] has been emptied above.
        QSignalBlocker bloqueo(cmbColegiados);
        cmbColegiados->clear();
        cmbColegiados->addItem(QString());
        for (const auto& f : fListaCatalogo(S("Veterinarios"))) cmbColegiados->addItem(f.first + kSeparador + f.second);
        cmbColegiados->setCurrentIndex(0);
    }
    for (QRadioButton* b : lblEnferme) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment; otherwise a kind chosen earlier would stay.
        b->group()->setExclusive(false);
        b->setChecked(false);
        b->group()->setExclusive(true);
    }
    Label3->setText(S("--- Enfermedad ") + nombreEnfermedad.toUpper() + S(" ---"));
    PrimeraVez = true;
}

void frmCapEnfer::pPrepara(QString& sintoma, QString& medida, const QString& nombreEnfermedad, QString& colegiado,
                           QString& infeccion) {
    // a window of its own: it goes when it closes, and nothing it is parented to can take it
    // away while it is open
    QPointer<frmCapEnfer> w = new frmCapEnfer();
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->pInicia(nombreEnfermedad);
    QString r[4];
    // The answers are copied while the window still exists, into r, which outlives it. r is
    // captured by reference, so pEsperaModal has to hold this method until the window has closed.
    // A close without acceptance brings back the empty texts that pInicia left.
    connect(w.data(), &clsVentanaDatos::cerrada, w.data(), [&r, w] {
        r[0] = w->mSintoma;
        r[1] = w->mMedida;
        r[2] = w->mColegiado;
        r[3] = w->mInfeccion;
    });
    pCentraForm(w);
    pEsperaModal(w);
    sintoma = r[0];
    medida = r[1];
    colegiado = r[2];
    infeccion = r[3];
}

void frmCapEnfer::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    (void)Tipo;
    Ack = true;
    QString mensaje;
    if (Index == 0 || Index == 1) {
        if (Campo[Index]->text().isEmpty()) mensaje = S("este dato debe ser obligatorio");
    } else if (Index == 2) {
        const QString codigo = Campo[2]->text();
        QString nombre;
        // An empty code passes, so the table is read only once a veterinarian is chosen; symptoms
        // and measures, in contrast, are refused when empty.
        if (!codigo.isEmpty() &&
            !fValorCatalogo(S("Veterinarios"), S("Nombre"), codigo, nombre))
            mensaje = S("Colegiado no exite en la tabla");
    }
    if (mensaje.isEmpty()) return;
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    Ack = false;
}

void frmCapEnfer::LPBoton(int Index) {
    if (Index == 0) {
        mSintoma.clear();
        mMedida.clear();
        mColegiado.clear();
        mInfeccion.clear();
        close();
        return;
    }
    if (Index != 2) return;
    // Accepting checks fields 0 to 2 again, and a refusal keeps the dialog open. A refused
    // veterinarian sends the focus to the combo box, because Campo[2] is hidden and cannot take
    // it.
    if (const int rechazado = fPrimerCampoRechazado(*this, 2); rechazado >= 0) {
        QWidget* foco = rechazado == 2 ? static_cast<QWidget*>(cmbColegiados) : Campo[rechazado];
        foco->setFocus(Qt::OtherFocusReason);
        return;
    }
    mSintoma = Campo[0]->text();
    mMedida = Campo[1]->text();
    mColegiado = Campo[2]->text();
    // With no kind chosen the answer is N, the same as for "Otras".
    mInfeccion = lblEnferme[0]->isChecked() ? S("I") : lblEnferme[1]->isChecked() ? S("P") : S("N");
    close();
}
