/*
 * Lets the user pick a tables file, lists the inscription numbers found in it and imports the
 * chosen one into mNumInsc. The path can come from the browse button or be typed; both ways end in
 * pCargaNumReg, which refills cmbNumReg and notes the path in m_cargado. CmdImportar_Click then
 * builds a tImportacionAyudas from the path, the number shown and the target, and runs
 * fImportaAyudas. An empty list stops the import before it starts.
 */
#include "subsidies/ui/frmImporPliegos.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogoModal.h"
#include "platform/ui/DialogosFichero.h"
#include "subsidies/AyudasPliego.h"
#include "platform/TextoFuente.h"

namespace {
void pError(const QString& texto, const char* titulo = "ERROR") {
    fMuestraMensaje(texto, S(titulo), Icono::Error, QString(), QString(), Boton::Aceptar);
}
}  // namespace

frmImporPliegos::frmImporPliegos(QWidget* parent) : QDialog(parent) {
    pPreparaDialogo(*this, S("frmImporPliegos"), S("Importar datos externos"));
    auto* raiz = new QVBoxLayout(this);
    fTituloVentana(raiz, this, S("Asistente importación Pliegos de otras explotaciones externas"), S("Nombre de archivo"));
    auto* fila = new QHBoxLayout;
    CampoTExto = fNombrado<QLineEdit>("CampoTExto_0", S("Tablas.mdb"), this);
    fila->addWidget(CampoTExto, 1);
    cmdFichero = fNombrado<QPushButton>("cmdFichero", S("..."), this);
    // Push buttons in a QDialog are auto-default, so Enter in the path field would press one of
    // them. With this off, Enter just ends the editing and loads the numbers.
    cmdFichero->setAutoDefault(false);
    fila->addWidget(cmdFichero);
    raiz->addLayout(fila);
    lblCarpeta = fNombrado<QLabel>("lblCarpeta", fCarpetaPrograma(), this);
    raiz->addWidget(lblCarpeta);
    auto* marco = new QGroupBox(S("Elija el Nº de inscripción"), this);
    auto* m = new QVBoxLayout(marco);
    auto* numero = new QHBoxLayout;
    numero->addWidget(new QLabel(S("Nº de Registro Inscripcion..:"), marco));
    cmbNumReg = fNombrado<QComboBox>("cmbNumReg", marco);
    numero->addWidget(cmbNumReg, 1);
    m->addLayout(numero);
    Progreso = fNombrado<QProgressBar>("Progreso", marco);
    Progreso->setValue(0);
    m->addWidget(Progreso);
    raiz->addWidget(marco);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    CmdImportar = fNombrado<QPushButton>("CmdImportar", S("Importar"), this);
    cmdSalir = fNombrado<QPushButton>("cmdSalir", S("Salir"), this);
    for (QPushButton* b : {CmdImportar, cmdSalir}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    raiz->addLayout(botones);
    connect(cmdFichero, &QPushButton::clicked, this, &frmImporPliegos::pEligeFichero);
    // editingFinished comes on Enter and again on leaving the field; comparing with m_cargado
    // avoids reading the same file twice.
    connect(CampoTExto, &QLineEdit::editingFinished, this, [this] {
        if (CampoTExto->text().trimmed() != m_cargado) pCargaNumReg();
    });
    connect(CmdImportar, &QPushButton::clicked, this, &frmImporPliegos::CmdImportar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    // The fixed size grows to what the layout needs, so larger fonts do not cut the controls.
    setFixedSize(QSize(fPixeles(4860), fPixeles(3000)).expandedTo(minimumSizeHint()));
}

void frmImporPliegos::pEligeFichero() {
    const QString ruta = fPideFicheroAbrir(this, S("TablasPliegos"), S("Importar datos externos"),
                                           S("Tablas (Tablas.mdb Tablas.db);;Todos (*)"), fCarpetaPrograma());
    if (ruta.isEmpty()) return;
    CampoTExto->setText(ruta);
    // setText does not emit editingFinished, so the load is called here.
    pCargaNumReg();
}

void frmImporPliegos::pCargaNumReg() {
    const QString ruta = CampoTExto->text().trimmed();
    // Noted before anything can fail: an error box takes the focus from the field, and the
    // editingFinished this may cause then finds the path already handled instead of showing the
    // error again.
    m_cargado = ruta;
    // Emptied first, so a file that is refused or cannot be read leaves no numbers of the previous
    // one to import.
    cmbNumReg->clear();
    lblCarpeta->setText(QFileInfo(ruta).absolutePath());
    if (!fEsFicheroTablas(ruta)) {
        pError(fMensajeNoTablas());
        return;
    }
    QStringList numeros;
    QString error;
    if (!fNumerosOrigenAyudas(ruta, numeros, error)) {
        pError(error);
        return;
    }
    cmbNumReg->addItems(numeros);
    if (!numeros.isEmpty()) cmbNumReg->setCurrentIndex(0);
}

void frmImporPliegos::CmdImportar_Click() {
    if (cmbNumReg->currentText().trimmed().isEmpty()) return;
    const QString ruta = CampoTExto->text().trimmed();
    // Checked again because the path is read afresh from the field, not taken from m_cargado.
    if (!fEsFicheroTablas(ruta)) {
        pError(fMensajeNoTablas(), "ATENCIÓN");
        return;
    }
    tImportacionAyudas im;
    im.ruta = ruta;
    im.origen = cmbNumReg->currentText().trimmed();
    im.destino = mNumInsc;
    QPointer<frmImporPliegos> yo(this);
    im.progreso = [this, yo](int hechas, int total) {
        if (!yo) return;
        Progreso->setMaximum(qMax(1, total));
        Progreso->setValue(hechas);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fImportaAyudas(im);
    QApplication::restoreOverrideCursor();
    im.progreso = nullptr;
    if (!yo) return;
    pTerminaProgreso(Progreso, ok);
    if (ok)
        fMuestraMensaje(S("PROCESO FINALIZADO"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    else
        pError(im.error);
    // Reached after a failed import as well, so the dialog's accepted result does not mean that
    // lines were added.
    accept();
}
