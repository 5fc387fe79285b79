#pragma once
// A yes/no answer of the documents that go with an exit to slaughter: two option buttons, "SI"
// first and "NO" second, that store "S" or "N" in the answer's hidden field. Both buttons may
// stand cleared (no answer: the field empty). A click of the user emits `elegido`, on which the
// window applies the answer's rule (its dependent field); setting the answer from the program
// emits nothing.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "framework/ui/ClasesQt.h"

class QButtonGroup;

class clsParSiNo : public QWidget {
    Q_OBJECT
public:
    // campo: the hidden field that holds the answer (may be null).
    explicit clsParSiNo(QLineEdit* campo, QWidget* parent = nullptr);

    QRadioButton* optSi = nullptr;
    QRadioButton* optNo = nullptr;

    // "S", "N", or empty when neither button is chosen.
    QString fValor() const;
    bool fEsSi() const;
    bool fEsNo() const;
    // "S" chooses SI, "N" NO; anything else clears both.
    void pPonValor(const QString& valor);
    // "S" chooses SI, anything else NO (a stored answer).
    void pPonValorSiNo(const QString& valor) { pPonValor(valor == QLatin1String("S") ? valor : QStringLiteral("N")); }
    void pLimpia() { pPonValor(QString()); }
    // The hidden field of the answer.
    QLineEdit* fCampo() const { return m_campo; }
    // Another pair that shows the same answer: a choice in either is shown by both.
    void pEnlaza(clsParSiNo* otro);

signals:
    void elegido(bool si);

private:
    void pEligeUsuario(bool si);
    QButtonGroup* m_grupo;
    QPointer<QLineEdit> m_campo;
    QPointer<clsParSiNo> m_enlace;
};
