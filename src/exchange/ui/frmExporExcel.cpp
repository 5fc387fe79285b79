/*
 * Turns the criteria on screen into a tExportaCenso and lets fExportaCenso write the workbook.
 * LPBoton and pImprime both refuse a missing path; pImprime then runs pExportaExcel and shows its
 * outcome, taking the error text from mUltima.
 */
#include "exchange/ui/frmExporExcel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/LibroDestino.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmExporExcel::frmExporExcel(QWidget* parent)
    : clsVentanaHistorico(S("frmExporExcel"), S("Exportar Datos a Fichero Excel"), S("Seleccione los criterios a Exportar"),
                          S("Datos a Exportar...."), {S("Altas"), S("Bajas")}, parent) {
    setWindowTitle(S("Exportación datos a Excel"));
    QVBoxLayout* raiz = fCuerpo();
    chkAnadir = new QCheckBox(S("Añadir Datos al Fichero"), this);
    chkAnadir->setObjectName(S("chkAnadir"));
    raiz->addWidget(chkAnadir);
    pFilaLibroDestino(this, raiz, txtDatos, Directorio);
    connect(Directorio, &QPushButton::clicked, this, &frmExporExcel::pDirectorio);

    pPieVentana(S("Aceptar"));
}

void frmExporExcel::pDirectorio() {
    // Focus moves to the first criterion only when a workbook was chosen; after a cancelled choice
    // it stays where it was.
    if (fEligeLibroDestino(this, S("ExportaCenso"), S("Exportación datos a Excel"), txtDatos))
        Campo[0]->setFocus(Qt::OtherFocusReason);
}

void frmExporExcel::LPBoton(int Index) {
    if (Index == 2 && !fHayLibroDestino(txtDatos)) return;
    clsVentanaCriterios::LPBoton(Index);
}

void frmExporExcel::pExportaExcel(bool& correcto) {
    // The criteria must be read from the fields first, since the conditions below are built from
    // mCriterios.
    pLeeCriterios();
    tExportaCenso e;
    e.altas = optAltasBajas[0]->isChecked();
    e.sexo = fSexoElegido();
    // altas has to be set before this call, because the conditions depend on whether entries or
    // exits are exported.
    e.condiciones = fCondicionesExportaCenso(mCriterios, e.altas, e.valores);
    e.anadir = chkAnadir->isChecked();
    e.ruta = txtDatos->text().trimmed();
    e.progreso = fProgreso();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    correcto = fExportaCenso(e);
    QApplication::restoreOverrideCursor();
    // The callback is dropped before the copy is kept, so mUltima holds the results without a link
    // to the progress display.
    e.progreso = nullptr;
    pTerminaProgreso(Proceso, correcto);
    mUltima = e;
}

void frmExporExcel::pImprime() {
    // Checked here as well, so the export is refused without a path even when it is not started
    // through button 2.
    if (!fHayLibroDestino(txtDatos)) return;
    bool correcto = false;
    pExportaExcel(correcto);
    pAvisaFinProceso(correcto, mUltima.error);
}

void pRegistraVentanaExporExcel() { pRegistraConCarga<frmExporExcel>("frmExporExcel"); }
