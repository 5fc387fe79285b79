/*
 * Lays picture buttons out in a row and turns their Qt events into signals. A map sorted by index
 * gives a new button its place in the row and tells the event filter which objects are the bar's
 * own.
 */
#include "platform/ui/xpMenuSupKlimo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

xpMenuSupKlimo::xpMenuSupKlimo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("xpMenuSupKlimo"));
    m_capa = new QHBoxLayout(this);
    m_capa->setContentsMargins(2, 2, 2, 2);
    m_capa->setSpacing(2);
    // The stretch stays last, since buttons are inserted before it, and so keeps them to the left.
    m_capa->addStretch(1);
}

void xpMenuSupKlimo::pAnadeBoton(const QIcon& imagen, const QString& texto, int indice) {
    // Taken out before the count below: with 1, 3 and 5 present, a new 3 lands at position 1.
    if (QToolButton* viejo = m_botones.take(indice)) delete viejo;
    auto* b = new QToolButton(this);
    b->setIcon(imagen);
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setProperty("texto", texto);
    b->setAccessibleName(texto);
    b->installEventFilter(this);
    connect(b, &QToolButton::clicked, this, [this, indice] { emit PulsaBoton(indice); });
    // buttons stand in the order of their indexes
    int posicion = 0;
    for (auto it = m_botones.cbegin(); it != m_botones.cend() && it.key() < indice; ++it) ++posicion;
    m_capa->insertWidget(posicion, b);
    m_botones.insert(indice, b);
}

bool xpMenuSupKlimo::eventFilter(QObject* obj, QEvent* ev) {
    if (auto* b = qobject_cast<QToolButton*>(obj); b && m_botones.values().contains(b)) {
        if (ev->type() == QEvent::Enter) emit EntraBoton(true, b, b->property("texto").toString());
        else if (ev->type() == QEvent::Leave) emit SaleBoton();
    }
    return QWidget::eventFilter(obj, ev);
}
