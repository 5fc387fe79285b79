#include "shell/ui/Splash.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>

#include "shell/Inicio.h"

namespace {
QPixmap fImagenSplash() {
    QPixmap px(480, 260);
    QPainter p(&px);
    QLinearGradient g(0, 0, 0, px.height());
    g.setColorAt(0, QColor(64, 100, 176));
    g.setColorAt(1, QColor(20, 45, 100));
    p.fillRect(px.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 50, px.width(), 70), Qt::AlignCenter, QStringLiteral("Pradomar"));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 120, px.width(), 30), Qt::AlignCenter,
               QStringLiteral("Pradomar V.") + fVersionPrograma());
    p.drawText(QRect(0, 150, px.width(), 30), Qt::AlignCenter, QStringLiteral("Estelar Klimo, S.L."));
    return px;
}
}  // namespace

Splash::Splash() : QSplashScreen(fImagenSplash()) {
    setObjectName(QStringLiteral("Splash"));
    pPonTexto(QStringLiteral("Cargando..."));
}

void Splash::pPonTexto(const QString& texto) {
    showMessage(texto, Qt::AlignBottom | Qt::AlignHCenter, Qt::white);
}

void Splash::Display() {
    show();
    QApplication::processEvents();
}
