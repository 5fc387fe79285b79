#include "certification/ui/frmGenComuMontaraz.h"

#include <QApplication>
#include <QProgressBar>
#include <QRadioButton>

#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/LibroDestino.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmGenComuMontaraz::frmGenComuMontaraz(QWidget* parent)
    : clsVentanaHistorico(S("frmGenComuMontaraz"), S("Generación de Comunicaciones"), S("Seleccione los criterios a Tratar"),
                          S("Datos a Tratar...."), {S("Altas"), S("Bajas"), S("Muertes")}, parent) {
    setWindowTitle(S("Exportación datos a Excel"));
    pPieVentana(S("Aceptar"));
}

QChar frmGenComuMontaraz::fTipo() const {
    if (optAltasBajas[1]->isChecked()) return QLatin1Char('B');
    if (optAltasBajas[2]->isChecked()) return QLatin1Char('M');
    return QLatin1Char('A');
}

void frmGenComuMontaraz::pGeneraComunicacion(bool& correcto) {
    pLeeCriterios();
    tGeneracionComunicacion g;
    g.tipo = fTipo();
    g.sexo = fSexoElegido();
    g.condiciones = fCondicionesComunicacion(mCriterios, g.tipo, g.valores);
    g.progreso = fProgreso();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoComunicacion r = fGeneraComunicacion(g);
    QApplication::restoreOverrideCursor();
    g.progreso = nullptr;
    mUltima = g;
    correcto = r != ResultadoComunicacion::Fallo;
    pTerminaProgreso(Proceso, correcto);
}

void frmGenComuMontaraz::pImprime() {
    bool correcto = false;
    pGeneraComunicacion(correcto);
    pAvisaFinProceso(correcto, mUltima.error);
}
