#pragma once
// The ear-tag picker ("Elección de Crotal"), modal: the census animals of the working farm whose
// tag ends with a given text; the user picks one of them or cancels.

#include <QDate>
#include <QDialog>
#include <QVector>

#include "framework/ui/ClasesQt.h"

class frmEleccCrotal : public QDialog {
    Q_OBJECT
public:
    explicit frmEleccCrotal(QWidget* parent = nullptr);

    // Shows the dialog for the ending mCodigo; the tag chosen comes back in mConver and bAck
    // says whether one was chosen.
    void pPrepara(const QString& mCodigo, QString& mConver, bool& bAck);
    // The header row and the widths of the grid.
    void pPonIniGrid();
    // The rows of the animals whose tag ends with the ending.
    void pPonCrotales();

    QLabel* lblTitulo = nullptr;
    QTableWidget* elGrid = nullptr;
    QPushButton* Boton2 = nullptr;  // "Aceptar"
    QPushButton* Boton0 = nullptr;  // "Cancelar"
    QDate mHoy = QDate::currentDate();

private:
    void pElige();
    QString m_codigo, m_elegido;
    bool m_aceptado = false;
};
