#include "certification/ui/frmExportMontarez.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "certification/ComunicacionesMontaraz.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/LibroDestino.h"
#include "platform/ui/DialogosFichero.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmExportMontarez::frmExportMontarez(QWidget* parent) : QDialog(parent) {
    setObjectName(S("frmExportMontarez"));
    setWindowTitle(S("Exportación de Datos"));
    auto* raiz = new QVBoxLayout(this);
    fTituloVentana(raiz, this, S("Exportar Datos a Fichero Excel"), S("Seleccione los criterios a Exportar"));
    pFilaLibroDestino(this, raiz, txtDatos, Directorio);
    chkBorra = new QCheckBox(S("Borrar Todos los Registros "), this);
    chkBorra->setObjectName(S("chkBorra"));
    raiz->addWidget(chkBorra);
    Proceso = new QProgressBar(this);
    Proceso->setObjectName(S("Proceso"));
    Proceso->setValue(0);
    Proceso->setMaximumHeight(12);
    raiz->addWidget(Proceso);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    Boton[2] = new QPushButton(S("&Aceptar"), this);
    Boton[0] = new QPushButton(S("&Salir"), this);
    for (int i : {2, 0}) {
        Boton[i]->setObjectName(S("Boton%1").arg(i));
        Boton[i]->setAutoDefault(false);
        botones->addWidget(Boton[i]);
        connect(Boton[i], &QPushButton::clicked, this, [this, i] { LPBoton(i); });
    }
    raiz->addLayout(botones);
    connect(Directorio, &QPushButton::clicked, this, &frmExportMontarez::pDirectorio);
    resize(fPixeles(5415), fPixeles(3375));
}

void frmExportMontarez::pPrepara(const QString& numero) {
    mNumero = numero;
    exec();
}

void frmExportMontarez::pDirectorio() {
    fEligeLibroDestino(this, S("LibroMontaraz"), S("Exportación de Datos"), txtDatos);
}

void frmExportMontarez::pExportaComunicacion(bool& correcto) {
    mError.clear();
    Proceso->setMaximum(1);
    Proceso->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoExportacion r =
        fExportaComunicacion(mNumero, txtDatos->text().trimmed(), chkBorra->isChecked(), mError);
    QApplication::restoreOverrideCursor();
    correcto = r != ResultadoExportacion::Fallo;
    pTerminaProgreso(Proceso, correcto);
}

void frmExportMontarez::LPBoton(int indice) {
    if (indice == 0) {
        close();
        return;
    }
    if (indice != 2) return;
    if (!fHayLibroDestino(txtDatos)) return;
    bool correcto = false;
    pExportaComunicacion(correcto);
    pAvisaFinProceso(correcto, mError);
}
