/*
 * Offers a window's fields in a combo box beside one text for the value, and turns the pair into
 * an SQL condition with its bound values. The constructor fills the combo with captions and keeps
 * each column name as the item's data. fPide runs the dialog and, on each acceptance, has
 * fCondicion read both controls; the column's type and the typed text then go to fCondicionFiltro,
 * whose answer says whether there is a condition.
 */
#include "framework/ui/clsDialogoFiltro.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "framework/CondicionesConsulta.h"
#include "framework/RutinasForm.h"
#include "platform/clsTablaBD.h"
#include "common/Mensajes.h"

clsDialogoFiltro::clsDialogoFiltro(QWidget* ventana, const QVector<clsCampoFiltro>& campos, clsTablaBD* tabla)
    : QDialog(ventana), m_tabla(tabla) {
    setObjectName(QStringLiteral("frmFiltro"));
    setWindowTitle(QStringLiteral("Filtro"));
    cmbCampos = new QComboBox(this);
    txtValor = new QLineEdit(this);
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const clsCampoFiltro& campo : campos) {
        const QString& columna = campo.columna;
        // The column name goes into the SQL text and cannot be bound as the value is, so just
        // plain identifiers get in: FECHA_1 is offered, while 1FECHA and A.B are skipped.
        if (columna.isEmpty() || !identificador.match(columna).hasMatch()) continue;
        cmbCampos->addItem(campo.rotulo.trimmed().isEmpty() ? columna : campo.rotulo, columna);
    }
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* capa = new QFormLayout(this);
    capa->addRow(QStringLiteral("Campo :"), cmbCampos);
    capa->addRow(QStringLiteral("Valor :"), txtValor);
    capa->addRow(botones);
}

bool clsDialogoFiltro::fCondicion(QString& condicion, QVariantList& valores) const {
    const QString columna = cmbCampos->currentData().toString();
    if (columna.isEmpty()) return false;
    return fCondicionFiltro(columna, fTipoColumna(m_tabla, columna), txtValor->text(), condicion, valores);
}

bool clsDialogoFiltro::fPide(QString& condicion, QVariantList& valores) {
    if (cmbCampos->count() == 0) return false;
    // A refused value brings the message and then the same dialog again, with the field and text
    // as the user left them; Cancelar ends the loop.
    while (exec() == QDialog::Accepted) {
        if (fCondicion(condicion, valores)) return true;
        fMuestraMensaje(QStringLiteral("Valor no válido para el campo ") + cmbCampos->currentText(),
                        QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    }
    return false;
}
