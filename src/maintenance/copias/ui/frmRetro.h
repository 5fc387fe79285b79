#pragma once
// The roll-back window (command 1199, refused while other windows are open): the working farm
// taken back to the date typed after a safety copy, and the restore panel that puts one of the
// safety copies back.

#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmRetro : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmRetro(QWidget* parent = nullptr);
    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;

    // A click on ssBoton(indice): 0 closes, 1 rolls back, 2 opens the restore panel.
    void pRetrocedeExplotacion(int indice);
    // The restore panel's list of copies.
    void pCargaCopiasLibro();
    // The frame grows to the restore panel when it shows.
    void pCabePanel();
    // The copy selected put back (the panel's "Restaurar").
    void pRestauraCopiaLibro();
    bool fTrabajando() const { return m_trabajando; }

    QVector<QPushButton*> ssBoton;   // 0 "Salir", 1 "Retroceder", 2 " Restaurar"
    QFrame* ssProceso = nullptr;
    QProgressBar* Proceso = nullptr;
    QGroupBox* ssRestaura = nullptr;
    QTreeWidget* Lista = nullptr;
    QVector<QPushButton*> ssComand;  // 0 "Salir", 1 "Restaurar"

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    void pRetrocede();
    void pTrabajando(bool si);
    bool m_trabajando = false;
};
