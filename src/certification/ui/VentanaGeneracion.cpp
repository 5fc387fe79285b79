#include "certification/ui/VentanaGeneracion.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QProgressBar>

#include "certification/ui/CuerpoCertificados.h"

clsVentanaGeneracion::clsVentanaGeneracion(const QString& nombre, int ultimaFecha, std::function<void()> genera,
                                           QWidget* parent)
    : clsVentanaDatos(nombre, parent), m_ultimaFecha(ultimaFecha), m_genera(std::move(genera)) {}

void clsVentanaGeneracion::LPVerifCampo(const QString&, int Index, bool& Ack) {
    Ack = Index < 0 || Index > m_ultimaFecha || fVerificaFechaGeneracion(this, Index);
}

void clsVentanaGeneracion::pSalidaDeCampo(int i, QWidget* ahora) {
    pSalidaCampoGeneracion(this, i, ahora, m_ultimaFecha, m_genera);
}

void clsVentanaGeneracion::LPBoton(int Index) {
    if (m_trabajando) return;
    if (Index == 0) {
        if (QWidget* m = fMarco()) m->close();
        return;
    }
    if (Index == 2) m_genera();
}

void clsVentanaGeneracion::pTrabajando(bool si) {
    m_trabajando = si;
    for (QAbstractButton* b : Boton)
        if (b) b->setEnabled(!si);
}

void clsVentanaGeneracion::pAvanza(QProgressBar* barra, int hechas, int total) {
    barra->setMaximum(qMax(1, total));
    barra->setValue(qMin(hechas, qMax(1, total)));
    if (hechas % 64 == 0 || hechas >= total) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void clsVentanaGeneracion::closeEvent(QCloseEvent* ev) {
    // a farm's run ends before its window
    if (m_trabajando) {
        ev->ignore();
        return;
    }
    clsVentanaDatos::closeEvent(ev);
}
