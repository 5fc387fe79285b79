#pragma once
// The period prompt ("Cálculo por periodos."): a from and a to date, preset to a month.

#include <QDialog>
#include <QVector>

#include "framework/ui/ClasesQt.h"

class FFechas : public QDialog {
    Q_OBJECT
public:
    explicit FFechas(QWidget* parent = nullptr);

    // Shows the prompt modally for the month `mes` ("1" to "12") of the year `anio` and returns
    // the two dates as dd-mm-yyyy; both empty when the user closes it without accepting.
    void DameFechas(const QString& anio, const QString& mes, QString& fecha1, QString& fecha2);
    // Prepares the prompt without showing it (DameFechas does it; tests drive it shown).
    void pPrepara(const QString& anio, const QString& mes);

    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack);

    QVector<QLineEdit*> Campo;
    QLineEdit* ElUltimo = nullptr;
    QPushButton* Command1 = nullptr;
    QString mFecha1, mFecha2;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pAcepta();
    void pCambioFoco(QWidget* antes, QWidget* ahora);
};
