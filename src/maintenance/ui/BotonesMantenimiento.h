#pragma once
// The pieces of the maintenance windows that run one task: their captions, their fixed size and
// their button row, and the window base most of them stand on.

#include <QString>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

// The button row: "Aceptar" as Boton(2) and "Cancelar" as Boton(0), each passed to the window's
// LPBoton.
QHBoxLayout* fBotonesAceptarCancelar(clsVentanaDatos* w, const QString& aceptar, const QString& cancelar);
// A caption named `nombre` added to `raiz`: bold for a heading, over several lines when `ajusta`.
QLabel* fRotuloTarea(QVBoxLayout* raiz, QWidget* padre, const QString& nombre, const QString& texto, bool negrita,
                     bool ajusta = false);
// The task's warning, "Label1", over several lines from the top left, taking the room left in `raiz`.
QLabel* fAvisoTarea(QVBoxLayout* raiz, QWidget* padre, const QString& texto);
// The task's progress, added to `capa`: the step's text "Descripcion" over the bar "Progreso", at 0.
void pPonAvanceTarea(QVBoxLayout* capa, QWidget* padre, QLabel*& descripcion, QProgressBar*& progreso);
// The window at its size in twips, centred on its parent, the end of its tab order out of sight.
void pFijaVentanaTarea(clsVentanaDatos* w, long alto, long ancho);
// The close of a window whose task is running is refused (true, the event ignored).
bool fCierreRehusado(QCloseEvent* ev, bool trabajando);

// A window that runs one task, told by a small table: its name, its caption, the size it keeps
// (twips) and whether Esc closes it (else Esc does what it does in every data window).
struct clsDisenoTarea {
    const char* nombre;
    const char* titulo;
    long alto;
    long ancho;
    bool escCierra = false;
};

class clsVentanaTarea : public clsVentanaDatos {
    Q_OBJECT
public:
    // The window named and captioned as the table says, its layout mRaiz still empty.
    clsVentanaTarea(const clsDisenoTarea& diseno, QWidget* parent);

    // The window at its size (pFijaVentanaTarea).
    void pCarga() override;
    void LPTecla(int tecla) override;
    // The window's frame closed.
    void pCierra();

protected:
    // Not closed while its task runs (m_trabajando).
    void closeEvent(QCloseEvent* ev) override;

    QVBoxLayout* mRaiz = nullptr;
    bool m_trabajando = false;

private:
    clsDisenoTarea m_diseno;
};
