#pragma once
// The treatments of an animal still in withdrawal on its exit date ("Tratamientos en fechas de
// supresión"), shown modally by the withdrawal check before the exit window asks whether to go on.

#include <QDialog>
#include <QStringList>
#include <QVector>

#include "framework/ui/ClasesQt.h"

class frmMuesTratam : public QDialog {
    Q_OBJECT
public:
    explicit frmMuesTratam(QWidget* parent = nullptr);

    // Copies the rows (treatment date, withdrawal date, medicine, nature, prescription) into
    // the grid and shows the window modally; returns when it is closed.
    static void pPrepara(const QVector<QStringList>& filas);
    // The same without showing it (tests drive it shown).
    void pCarga(const QVector<QStringList>& filas);

    QTableWidget* Grid = nullptr;
    QPushButton* Cerrar = nullptr;

protected:
    void showEvent(QShowEvent* ev) override;
};
