#pragma once
// What the backup and restore windows share: the location of the backups (a folder typed or
// chosen, starting on the backup folder of the exchange-folders file, else the home folder),
// the farm list, the progress bar and the two buttons (0 closes, 1 runs). While a run goes on
// the buttons are disabled and the window does not close.

#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

struct clsErrorCopia;

// The head of the backup-folder windows (this base's and the repair's): the heading, bold and two
// points larger, and the hint under it.
void pCabeceraCopias(QVBoxLayout* raiz, QWidget* padre, const QString& cabecera, const QString& pista);
// A field and its "..." button on one row under their caption `etiqueta` (added to `raiz`, the
// field's buddy): the field the window's next Campo, named `nombreCampo`, the button named
// `nombreBoton`. The row is not yet added to `raiz`.
QHBoxLayout* fFilaEleccion(clsVentanaDatos* v, QVBoxLayout* raiz, QLabel* etiqueta, const QString& nombreCampo,
                           QLineEdit*& campo, const QString& nombreBoton, QToolButton*& boton);
// Their foot: "Cancelar" and the window's action, named cmbBoton_0 and cmbBoton_1 and kept in
// `cmbBoton`, each passed to the window's LPBoton.
QHBoxLayout* fBotonesCopias(clsVentanaDatos* v, QVector<QPushButton*>& cmbBoton, const QString& accion);

class clsVentanaCopias : public clsVentanaDatos {
    Q_OBJECT
public:
    clsVentanaCopias(const QString& nombre, const QString& titulo, const QString& cabecera, const QString& textoUnidad,
                     const QString& textoEmpresas, const QString& textoAccion, QWidget* parent = nullptr);

    QLineEdit* Unidad = nullptr;          // the location (Campo(0))
    QToolButton* cmdUnidad = nullptr;     // the folder dialog
    QComboBox* cmbEmpre = nullptr;
    QProgressBar* Progreso = nullptr;
    QVector<QPushButton*> cmbBoton;       // 0 "Cancelar", 1 the run

    void LPBoton(int Index) override;
    bool fTrabajando() const { return m_trabajando; }

    // The location a window starts on: where the last backup went, else a folder "Copias" beside
    // the data.
    static QString fUbicacionInicial();
    // The message of a failed backup or restore: the number, " Error al generar la copia de
    // seguridad", the hint for a missing medium or path, and the description.
    static QString fTextoError(const clsErrorCopia& error);

protected:
    virtual void pEjecuta() = 0;
    // A new location was typed or chosen.
    virtual void pUnidadCambiada() {}
    // Sets the location without counting it as a change.
    void pPonUnidad(const QString& ubicacion);
    void pHabilita(bool si);
    void pAvance(int hechos, int total);
    void closeEvent(QCloseEvent* ev) override;
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void pPrimeraActivacion() override;
    bool m_cargada = true;  // false: the window closes when it is first shown

private:
    bool m_trabajando = false;
    QString m_ultima;
};
