#include "exchange/ui/frmExporExcel.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "masters/GruposHistorico.h"
#include "masters/ui/FilasHistorico.h"
#include "platform/ui/DialogosFichero.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
constexpr long kAlto = 7515, kAncho = 7920;
}  // namespace

frmExporExcel::frmExporExcel(QWidget* parent)
    : clsVentanaCriterios(S("frmExporExcel"), fGruposHistorico(), kCamposHistorico, parent) {
    setWindowTitle(S("Exportación datos a Excel"));
    QVBoxLayout* raiz = fCabecera(S("Exportar Datos a Fichero Excel"), S("Seleccione los criterios a Exportar"));
    fRejillaCriterios(raiz, fFilasHistorico());
    pOrdenCriterios();
    raiz->addWidget(NomGen);

    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    auto* datos = new QGroupBox(S("Datos a Exportar...."), this);
    auto* d = new QHBoxLayout(datos);
    const char* tipos[] = {"Altas", "Bajas"};
    for (int i = 0; i < 2; ++i) {
        optAltasBajas[i] = new QRadioButton(S(tipos[i]), datos);
        optAltasBajas[i]->setObjectName(S("optAltasBajas_") + QString::number(i));
        d->addWidget(optAltasBajas[i]);
        connect(optAltasBajas[i], &QRadioButton::clicked, this, [this] { pCambiaTipo(); });
    }
    optAltasBajas[0]->setChecked(true);
    opciones->addWidget(datos);
    auto* sexo = new QGroupBox(this);
    auto* s = new QHBoxLayout(sexo);
    const char* sexos[] = {"Machos", "Hembras", "Todos"};
    for (int i = 0; i < 3; ++i) {
        optSexo[i] = new QRadioButton(S(sexos[i]), sexo);
        optSexo[i]->setObjectName(S("optSexo_") + QString::number(i));
        s->addWidget(optSexo[i]);
    }
    optSexo[1]->setChecked(true);
    opciones->addWidget(sexo);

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

    Proceso = new QProgressBar(this);
    Proceso->setObjectName(S("Proceso"));
    Proceso->setValue(0);
    Proceso->setMaximumHeight(12);
    raiz->addWidget(Proceso);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    raiz->addLayout(botones);
    pCreaBotones(botones, S("Aceptar"));
}

void frmExporExcel::pCarga() {
    PrimeraVez = true;
    pIniciaCriterios();
    // entries at opening: the exit guide and the exit date are closed
    pLeeCriterios();
    pAbreGrupo(25, 4, false);
    pAbreGrupo(36, 2, false);
    pAplicaCriterios();
    pFijaTamanoForm(this, kAlto, kAncho);
    pCentraForm(this);
    if (fMarco() != this) pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)));
}

void frmExporExcel::pAbreGrupo(int k, int n, bool abierto) {
    for (int i = k; i <= k + n; ++i) {
        mCriterios.mCampo[i].clear();
        mCriterios.mActivo[i] = abierto && i == k;
    }
}

void frmExporExcel::pCambiaTipo() {
    pLeeCriterios();
    const bool altas = optAltasBajas[0]->isChecked();
    pAbreGrupo(25, 4, !altas);
    pAbreGrupo(36, 2, !altas);
    pAbreGrupo(39, 4, altas);
    pAplicaCriterios();
    if (!altas) Campo[25]->setFocus(Qt::OtherFocusReason);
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
    e.sexo = optSexo[0]->isChecked() ? S("M") : optSexo[1]->isChecked() ? S("H") : QString();
    e.condiciones = fCondicionesExportaCenso(mCriterios, e.altas, e.valores);
    e.anadir = chkAnadir->isChecked();
    e.ruta = txtDatos->text().trimmed();
    QPointer<frmExporExcel> yo(this);
    e.progreso = [this, yo](int hechas, int total) {
        if (!yo) return;
        Proceso->setMaximum(qMax(1, total));
        Proceso->setValue(hechas);
        if (hechas % 100 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    correcto = fExportaCenso(e);
    QApplication::restoreOverrideCursor();
    e.progreso = nullptr;
    if (yo) Proceso->setValue(0);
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
