#pragma once
// "C.D.P.S": the documents that go with a slaughter-premium application of region 2, shown
// modally before its forms. The user ticks the documents, types their counts and the year, and
// "Aceptar" prints LAnexoCDPS; "Cancelar" closes it without printing.

#include <QDialog>
#include <QVector>

#include "framework/ui/ClasesQt.h"

class frmCDPS : public QDialog {
    Q_OBJECT
public:
    explicit frmCDPS(QWidget* parent = nullptr);

    // Always true: a blank enabled count becomes "0", a blank year the current one.
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack);

    QVector<QLineEdit*> Campo;  // 0-4 the counts, 5 the year
    QCheckBox *chkA = nullptr, *chkA2 = nullptr, *chkB = nullptr, *chkB2 = nullptr, *chkC = nullptr, *chkC2 = nullptr,
              *chkD = nullptr;
    // The marks "S"/"N" of the boxes, in the order A, A2, B, B2, C, C2, D.
    QStringList mMarcas;
    QPushButton* Boton[8] = {};

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void pAcepta();
    void pImprimeAnexoCDPS(const QString& listado);
};
