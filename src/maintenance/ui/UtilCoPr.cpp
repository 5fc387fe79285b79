#include "maintenance/ui/UtilCoPr.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "maintenance/ContadoresPrimas.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "platform/TextoFuente.h"

namespace {
// The window: its name, caption and the size it keeps (twips), closed by Esc.
const clsDisenoTarea kDiseno{"UtilCoPr", "Generación de Contadores para Primas", 4740, 5640, true};
}  // namespace

UtilCoPr::UtilCoPr(QWidget* parent) : clsVentanaTarea(kDiseno, parent) {
    fRotuloTarea(mRaiz, this, S("lblTitulo"), S("Generar Contadores para primas nuevos ejercicios"), true);
    fRotuloTarea(mRaiz, this, S("lblPista"), S("Pulse generar para continuar"), false);
    fAvisoTarea(mRaiz, this,
                S("¡¡Atención!!") + QLatin1Char('\n') +
                    S("ES OBLIGATORIO  EJECUTAR ESTE PROCESO CUANDO SE PRODUZCA CAMBIO DE EJERCICIO. Esta "
                      "aplicación genera contadores para la solicitud de Primas en el año actual. Se puede "
                      "pasar sin problemas secundarios."));
    auto* marco = new QGroupBox(this);
    marco->setObjectName(S("Frame1"));
    auto* enMarco = new QVBoxLayout(marco);
    pPonAvanceTarea(enMarco, marco, Descripcion, Progreso);
    mRaiz->addWidget(marco);
    mRaiz->addLayout(fBotonesAceptarCancelar(this, S("   Aceptar"), S("   Cancelar")));
    pCierraCampos();
}

void UtilCoPr::pCarga() {
    clsVentanaTarea::pCarga();
    unsetCursor();
}

void UtilCoPr::LPBoton(int Index) {
    if (Index == 2 &&
        fMuestraMensaje(S("¿Quiere generar los contadores de Expedientes de Primas del Año actual?"), S("ATENCIÓN"),
                        Icono::Aviso, S("Utilidad B.D. Primas"), QString(), Boton::SiNo) == Boton::Si &&
        pGeneraContadoresPrimas())
        fMuestraMensaje(S("Proceso Finalizado......"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    pCierra();
}

bool UtilCoPr::pGeneraContadoresPrimas() {
    const QStringList farms = fExplotacionesContadoresPrimas();
    const QString anio = QString::number(QDate::currentDate().year());
    Progreso->setRange(0, qMax(1, int(farms.size())));
    Progreso->setValue(0);
    int creadas = 0;
    QString error;
    const bool ok = fGeneraContadoresPrimas(fTablasContadoresPrimas(), farms, anio,
                                            [this](const QString&, const QString& codigo, int hechas, int) {
                                                Progreso->setValue(hechas);
                                                Descripcion->setText(codigo);
                                                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                            },
                                            creadas, error);
    pTerminaProgreso(Progreso, ok);
    if (!ok)
        fMuestraMensaje(S("Error en Tabla de Contadores de Expedientes de Primas"), S("ERROR"), Icono::Error, error,
                        QString(), Boton::Aceptar);
    return ok;
}
