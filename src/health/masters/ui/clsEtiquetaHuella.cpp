/*
 * Draws a text as bars: setText keeps the text and asks for a repaint, and paintEvent works the
 * bars out again from it at the label's current size.
 */
#include "health/masters/ui/clsEtiquetaHuella.h"

#include <QPainter>

#include "platform/report/CodigoBarras.h"

clsEtiquetaHuella::clsEtiquetaHuella(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(32);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void clsEtiquetaHuella::setText(const QString& texto) {
    m_texto = texto;
    setToolTip(texto);
    update();
}

QSize clsEtiquetaHuella::sizeHint() const { return QSize(320, 40); }

void clsEtiquetaHuella::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // a quiet zone of ten modules either side is left by the margins
    const QRectF caja = QRectF(rect()).adjusted(8, 4, -8, -4);
    // No outline, since a pen would widen the bars and narrow the gaps between them.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRectF& barra : fRectangulosCode128(m_texto, caja)) p.drawRect(barra);
}
