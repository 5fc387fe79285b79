/*
 * Lets a layout squeeze the label to its minimum width, then shortens the text while painting to
 * the width it really got.
 */
#include "platform/ui/clsEtiquetaNombre.h"

#include <QPainter>
#include <QStyle>

clsEtiquetaNombre::clsEtiquetaNombre(QWidget* parent) : QLabel(parent) {}

QSize clsEtiquetaNombre::minimumSizeHint() const {
    return {minimumWidth(), QLabel::minimumSizeHint().height()};
}

void clsEtiquetaNombre::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    const QRect zona = contentsRect().adjusted(margin() + qMax(0, indent()), margin(), -margin(), -margin());
    const QString texto = text();
    const QString visible = fontMetrics().elidedText(texto, Qt::ElideRight, zona.width());
    // Decided at each paint, so it follows resizes and new texts; a text that fits whole clears
    // the tooltip.
    setToolTip(visible == texto ? QString() : texto);
    style()->drawItemText(&p, zona, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), visible, foregroundRole());
}
