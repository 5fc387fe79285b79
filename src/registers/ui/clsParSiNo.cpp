/*
 * Keeps two option buttons, a hidden field and an optional linked pair showing one answer. Every
 * change, by the user or the program, goes through pPonValor, which sets the buttons, then the
 * field, then the linked pair.
 */
#include "registers/ui/clsParSiNo.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "framework/ui/CabezaVentana.h"

clsParSiNo::clsParSiNo(QLineEdit* campo, QWidget* parent) : QWidget(parent), m_campo(campo) {
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    optSi = fNombrado<QRadioButton>("optSi", QStringLiteral("SI"), this);
    optNo = fNombrado<QRadioButton>("optNo", QStringLiteral("NO"), this);
    capa->addWidget(optSi);
    capa->addWidget(optNo);
    capa->addStretch(1);
    m_grupo = new QButtonGroup(this);
    m_grupo->addButton(optSi, 0);
    m_grupo->addButton(optNo, 1);
    connect(optSi, &QRadioButton::clicked, this, [this] { pEligeUsuario(true); });
    connect(optNo, &QRadioButton::clicked, this, [this] { pEligeUsuario(false); });
}

QString clsParSiNo::fValor() const {
    if (optSi->isChecked()) return QStringLiteral("S");
    if (optNo->isChecked()) return QStringLiteral("N");
    return QString();
}

bool clsParSiNo::fEsSi() const { return optSi->isChecked(); }
bool clsParSiNo::fEsNo() const { return optNo->isChecked(); }

void clsParSiNo::pPonValor(const QString& valor) {
    const QString v = valor.trimmed().toUpper();
    if (v == QLatin1String("S")) {
        optSi->setChecked(true);
    } else if (v == QLatin1String("N")) {
        optNo->setChecked(true);
    } else {
        // an exclusive group keeps one button: both are cleared with the group open
        m_grupo->setExclusive(false);
        optSi->setChecked(false);
        optNo->setChecked(false);
        m_grupo->setExclusive(true);
    }
    // The field gets the value read back from the buttons, not the text received: " s " is stored
    // as "S" and "x" as an empty text.
    if (m_campo) m_campo->setText(fValor());
    // The comparison ends the exchange between linked pairs: the second one takes the value, finds
    // the first already equal and stops.
    if (m_enlace && m_enlace->fValor() != fValor()) m_enlace->pPonValor(fValor());
}

void clsParSiNo::pEnlaza(clsParSiNo* otro) {
    m_enlace = otro;
    // Links the other side back; the test stops the two calls from repeating without end.
    if (otro && otro->m_enlace != this) otro->pEnlaza(this);
}

void clsParSiNo::pEligeUsuario(bool si) {
    // The answer is stored before elegido is emitted, so its receivers already read the new value.
    // A linked pair changes without emitting its own signal.
    pPonValor(si ? QStringLiteral("S") : QStringLiteral("N"));
    emit elegido(si);
}
