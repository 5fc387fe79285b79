#pragma once
// The filter of the navigation bar: the user picks one of the window's fields and a value;
// the condition comes back as SQL text over the field's column with the value bound.

#include <QDialog>
#include <QVariantList>

class QComboBox;
class QLineEdit;
class clsVentanaDatos;

class clsDialogoFiltro : public QDialog {
    Q_OBJECT
public:
    explicit clsDialogoFiltro(clsVentanaDatos* ventana);

    // Shows the dialog modally; false when the user gives no condition.
    bool fPide(QString& condicion, QVariantList& valores);

    QComboBox* cmbCampos = nullptr;
    QLineEdit* txtValor = nullptr;

private:
    bool fCondicion(QString& condicion, QVariantList& valores) const;
    clsVentanaDatos* m_ventana;
};
