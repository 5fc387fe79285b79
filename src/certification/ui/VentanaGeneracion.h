#pragma once
// The base of the generation windows (the certification registrations, the veterinary reports):
// the date fields 0 to the last one checked and left as a generation window does (the last one
// left forward asks to go on and runs the generation), "Aceptar" (2) runs it and the close (0)
// closes; while a run goes on no button answers and the window does not close.

#include <functional>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class clsVentanaGeneracion : public clsVentanaDatos {
    Q_OBJECT
public:
    // `genera` is the window's run; `ultimaFecha` its last date field.
    clsVentanaGeneracion(const QString& nombre, int ultimaFecha, std::function<void()> genera, QWidget* parent);

    // 0 closes, 2 generates.
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

protected:
    // A run starts or ends: every button disabled while it goes on.
    virtual void pTrabajando(bool si);
    // A run's progress on `barra`: `hechas` of `total`; every 64 and at the end the window
    // repaints, taking no input while the run writes.
    void pAvanza(QProgressBar* barra, int hechas, int total);
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void closeEvent(QCloseEvent* ev) override;

    bool m_trabajando = false;

private:
    int m_ultimaFecha;
    std::function<void()> m_genera;
};
