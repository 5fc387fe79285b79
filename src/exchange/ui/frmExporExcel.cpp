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
#include "platform/ui/DialogosFichero.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
}  // namespace

frmExporExcel::frmExporExcel(QWidget* parent)
    : clsVentanaHistorico(S("frmExporExcel"), S("Exportar Datos a Fichero Excel"), S("Seleccione los criterios a Exportar"),
                          S("Datos a Exportar...."), {S("Altas"), S("Bajas")}, parent) {
    setWindowTitle(S("Exportación datos a Excel"));
    QVBoxLayout* raiz = fCuerpo();
    chkAnadir = new QCheckBox(S("Añadir Datos al Fichero"), this);
    chkAnadir->setObjectName(S("chkAnadir"));
    raiz->addWidget(chkAnadir);
    raiz->addWidget(new QLabel(S("Camino del fichero a Exportar......"), this));
    auto* fila = new QHBoxLayout;
    txtDatos = new QLineEdit(this);
    txtDatos->setObjectName(S("txtDatos"));
    fila->addWidget(txtDatos, 1);
    Directorio = new QPushButton(S("..."), this);
    Directorio->setObjectName(S("Directorio"));
    fila->addWidget(Directorio);
    raiz->addLayout(fila);
    connect(Directorio, &QPushButton::clicked, this, &frmExporExcel::pDirectorio);

    pPieVentana(S("Aceptar"));
}

void frmExporExcel::pDirectorio() {
    const QString ruta = fPideFicheroAbrir(this, S("ExportaCenso"), S("Exportación datos a Excel"),
                                           S("Libros de cálculo (*.xlsx *.xls)"), fCarpetaPrograma());
    if (ruta.trimmed().isEmpty()) {
        fMuestraMensaje(S("Debe elegir un fichero Excel"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    txtDatos->setText(ruta);
    Campo[0]->setFocus(Qt::OtherFocusReason);
}

bool frmExporExcel::fRutaElegida() {
    if (!txtDatos->text().trimmed().isEmpty()) return true;
    fMuestraMensaje(S("Debe elegir el fichero destino"), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    return false;
}

void frmExporExcel::LPBoton(int Index) {
    if (Index == 2 && !fRutaElegida()) return;
    clsVentanaCriterios::LPBoton(Index);
}

void frmExporExcel::pExportaExcel(bool& correcto) {
    pLeeCriterios();
    tExportaCenso e;
    e.altas = optAltasBajas[0]->isChecked();
    e.sexo = fSexoElegido();
    e.condiciones = fCondicionesExportaCenso(mCriterios, e.altas, e.valores);
    e.anadir = chkAnadir->isChecked();
    e.ruta = txtDatos->text().trimmed();
    e.progreso = fProgreso();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    correcto = fExportaCenso(e);
    QApplication::restoreOverrideCursor();
    e.progreso = nullptr;
    Proceso->setValue(0);
    mUltima = e;
}

void frmExporExcel::pImprime() {
    if (!fRutaElegida()) return;
    bool correcto = false;
    pExportaExcel(correcto);
    if (correcto)
        fMuestraMensaje(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    else
        fMuestraMensaje(S("Proceso finalizado con errores"), S("ERROR"), Icono::Error, mUltima.error, QString(),
                        Boton::Aceptar);
}

void pRegistraVentanaExporExcel() { pRegistraConCarga<frmExporExcel>("frmExporExcel"); }
