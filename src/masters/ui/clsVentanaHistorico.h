#pragma once
// The base of the windows that choose the farm's entry or exit lines by the ten history
// criterion groups (masters/GruposHistorico.h): the heading, the rows of the groups, the label
// NomGen, the kind options (the first is the entries: the exit guide and exit date closed, the
// provisional guide open; any other the reverse) and the sex options ("Hembras" chosen), then
// what the window adds, the progress bar and the buttons.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaCriterios.h"

class clsVentanaHistorico : public clsVentanaCriterios {
    Q_OBJECT
public:
    // tipos: the kind options under `marcoTipos`, the first one chosen.
    clsVentanaHistorico(const QString& nombre, const QString& titulo, const QString& segunda,
                        const QString& marcoTipos, const QStringList& tipos, QWidget* parent = nullptr);

    void pCarga() override;
    // The option click of the kind: the criteria of the other kind's movements closed.
    void pCambiaTipo();
    // "M", "H", or empty for both.
    QString fSexoElegido() const;

    QVector<QRadioButton*> optAltasBajas;
    QRadioButton* optSexo[3] = {};
    QProgressBar* Proceso = nullptr;

protected:
    // The window's own controls go here, under the options.
    QVBoxLayout* fCuerpo() const { return m_raiz; }
    // The progress bar and the buttons, after the window's own controls.
    void pPieVentana(const QString& imprimir);
    // The progress of a long run into Proceso, the window repainted every hundred steps; safe
    // once the window is gone.
    std::function<void(int, int)> fProgreso();

private:
    void pAbreGrupo(int k, int n, bool abierto);
    QVBoxLayout* m_raiz = nullptr;
};
