/*
 * Drives a QPainter straight on a paged device scaled to twips, so that positions and font sizes
 * share one unit. The device pointer marks an open job: without it, text and page breaks do
 * nothing.
 */
#include "platform/report/HojaTwips.h"

#include <QFont>
#include <QFontMetricsF>

bool clsHojaTwips::fEmpieza(QPagedPaintDevice* dispositivo) {
    if (!dispositivo || !m_p.begin(dispositivo)) return false;
    // At 600 dpi the factor is 600 / 1440, so 1440 twips span 600 dots.
    m_p.scale(dispositivo->logicalDpiX() / 1440.0, dispositivo->logicalDpiY() / 1440.0);
    m_dispositivo = dispositivo;
    return true;
}

void clsHojaTwips::pFuente(int puntos, bool negrita) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(puntos * 20);  // points in twips
    f.setBold(negrita);
    f.setItalic(false);
    m_p.setFont(f);
}

void clsHojaTwips::pTexto(double x, double y, const QString& texto) {
    if (!m_dispositivo || texto.isEmpty()) return;
    m_p.drawText(QPointF(x, y + QFontMetricsF(m_p.font()).ascent()), texto);
}

void clsHojaTwips::pNuevaPagina() {
    if (m_dispositivo) m_dispositivo->newPage();
}

bool clsHojaTwips::fTermina() {
    if (!m_dispositivo) return false;
    m_dispositivo = nullptr;
    return m_p.end();
}
