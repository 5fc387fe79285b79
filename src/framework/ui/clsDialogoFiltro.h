#pragma once
// The filter of the navigation bar: the user picks one of the window's fields and a value;
// the condition comes back as SQL text over the field's column with the value bound.

#include <QDialog>
#include <QVariantList>
#include <QVector>

#include "framework/ui/ClasesQt.h"

class clsTablaBD;

// A field of the window as the filter offers it: its caption and the column it shows.
struct clsCampoFiltro {
    QString rotulo, columna;
};

class clsDialogoFiltro : public QDialog {
    Q_OBJECT
public:
    // The window's fields in their order; a field with no column (or none that is a plain name)
    // is not offered. `tabla`: the window's table, whose column types decide the comparison.
    clsDialogoFiltro(QWidget* ventana, const QVector<clsCampoFiltro>& campos, clsTablaBD* tabla);

    // Shows the dialog modally; false when the user gives no condition.
    bool fPide(QString& condicion, QVariantList& valores);

    QComboBox* cmbCampos = nullptr;
    QLineEdit* txtValor = nullptr;

private:
    bool fCondicion(QString& condicion, QVariantList& valores) const;
    clsTablaBD* m_tabla;
};
