#include "platform/ui/Medidas.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTableView>

void pAjustaAlArea(QWidget* marco) {
    if (!marco) return;
    QRect zona;
    auto* sub = qobject_cast<QMdiSubWindow*>(marco);
    if (sub && sub->mdiArea()) {
        if (sub->isMaximized() || sub->isMinimized()) return;
        zona = QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size());
    } else if (marco->isWindow()) {
        QScreen* pantalla = marco->screen() ? marco->screen() : QGuiApplication::primaryScreen();
        if (!pantalla) return;
        zona = pantalla->availableGeometry();
    } else {
        return;
    }
    if (zona.width() <= 0 || zona.height() <= 0) return;
    const QSize minimo = marco->minimumSizeHint().expandedTo(marco->minimumSize());
    QSize tam = marco->size().boundedTo(zona.size()).expandedTo(minimo);
    if (tam != marco->size()) marco->resize(tam);
    QPoint p = marco->pos();
    if (p.x() + tam.width() > zona.right() + 1) p.setX(zona.right() + 1 - tam.width());
    if (p.y() + tam.height() > zona.bottom() + 1) p.setY(zona.bottom() + 1 - tam.height());
    p.setX(qMax(p.x(), zona.left()));
    p.setY(qMax(p.y(), zona.top()));
    if (p != marco->pos()) marco->move(p);
}

void pAjustaColumnas(QTableView* grid, const QVector<int>& minimos, int maximo) {
    if (!grid || !grid->model()) return;
    QHeaderView* cabecera = grid->horizontalHeader();
    grid->setTextElideMode(Qt::ElideRight);
    cabecera->setResizeContentsPrecision(200);
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        int ancho = qMax(cabecera->sectionSizeHint(c), static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(c)) + 6;
        ancho = qMin(ancho, maximo);
        ancho = qMax(ancho, minimos.value(c, 0));
        grid->setColumnWidth(c, ancho);
    }
}

void pCabeTexto(QAbstractButton* boton) {
    if (!boton) return;
    QString texto = boton->text();
    if (texto.isEmpty()) return;
    const QString limpio = QString(texto).remove(QLatin1Char('&'));
    const int margen = boton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, boton) * 2 + 4;
    const int icono = boton->icon().isNull() ? 0 : boton->iconSize().width() + 4;
    if (boton->fontMetrics().horizontalAdvance(limpio) + icono + margen <= boton->width()) return;
    if (!boton->icon().isNull()) {
        const QKeySequence tecla = QKeySequence::mnemonic(texto);
        boton->setText(QString());
        if (!tecla.isEmpty()) boton->setShortcut(tecla);
        if (boton->toolTip().isEmpty()) boton->setToolTip(limpio);
        boton->setAccessibleName(limpio);
        return;
    }
    boton->resize(qMax(boton->width(), boton->sizeHint().width()), boton->height());
}
