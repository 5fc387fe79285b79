#pragma once
// The register-book check over every farm (command 1205): after a question, each farm's book,
// census and confirmed exit documents are compared in its own file, read only; the farms in error
// are shown one by one, printed on the default printer and written to ErrorExplota.txt, and
// named again at the end. The window closes after the run.

#include <QPagedPaintDevice>
#include <functional>
#include <memory>

#include "maintenance/ui/BotonesMantenimiento.h"
#include "maintenance/CompruebaLibro.h"
#include "framework/ui/ClasesQt.h"

class LibroCOK : public clsVentanaTarea {
    Q_OBJECT
public:
    explicit LibroCOK(QWidget* parent = nullptr);
    ~LibroCOK() override;

    // 0 closes; 2 asks, runs the check and closes.
    void LPBoton(int Index) override;
    // The check itself, after the question. False when the farms could not be read (the window
    // then stays open).
    bool pComprueba();

    QLabel* Descripcion = nullptr;
    QProgressBar* Progreso = nullptr;
    // The device the listing is printed on (the default printer when not set).
    std::function<QPagedPaintDevice*()> fImpresora;

private:
    clsListadoErrores m_listado;
    std::unique_ptr<QPrinter> m_impresora;
};
