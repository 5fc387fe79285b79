/*
 * Shows the code and description pairs held in gParametrosAyuda as a two-column grid and hands
 * back the code of the row chosen. The grid is filled once, in the constructor, so
 * gParametrosAyuda must be set before the dialog is made. A double click and Enter both lead to
 * pElige, which stores the code through the virtual pPonEleccion, so that a derived dialog can
 * send it elsewhere.
 */
#include "framework/ui/GAyudaI2.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "common/Globales.h"
#include "framework/ui/CabezaVentana.h"

GAyudaI2::GAyudaI2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GAyudaI2"));
    Grid = fNombrado<QTableWidget>("Grid", this);
    Grid->setColumnCount(2);
    Grid->setColumnWidth(0, fPixeles(1125));
    Grid->setColumnWidth(1, fPixeles(3270));
    pRejillaLectura(Grid);
    // The focused grid receives the key presses before the dialog does, so Enter has to be caught
    // here, through eventFilter.
    Grid->installEventFilter(this);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { pElige(); });
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Grid);
    const QVector<QPair<QString, QString>> filas = fLeeOpcionesAyuda(gParametrosAyuda);
    if (!filas.isEmpty()) Grid->setHorizontalHeaderLabels({filas[0].first, filas[0].second});
    // The first pair gives the headings, so 4 pairs make 3 rows; with no pairs at all qMax turns
    // -1 into 0.
    Grid->setRowCount(qMax(0, static_cast<int>(filas.size()) - 1));
    for (int i = 1; i < filas.size(); ++i) {
        Grid->setItem(i - 1, 0, new QTableWidgetItem(filas[i].first));
        Grid->setItem(i - 1, 1, new QTableWidgetItem(filas[i].second));
    }
    resize(fPixeles(1125 + 3270 + 400), fPixeles(3000));
    long alto = gSesion().altoPrincipal, ancho = gSesion().anchoPrincipal;
    // Without a usable size in the session the screen's free area stands in for it, converted to
    // twips because the centring is worked out in twips.
    if ((alto <= 0 || ancho <= 0) && QGuiApplication::primaryScreen()) {
        alto = fTwips(QGuiApplication::primaryScreen()->availableGeometry().height());
        ancho = fTwips(QGuiApplication::primaryScreen()->availableGeometry().width());
    }
    move(fPixeles(fIzquierdaCentrada(ancho, fTwips(width()), 180)),
         fPixeles(fArribaCentrada(alto, fTwips(height()), 1500, 120)));
}

void GAyudaI2::pPonEleccion(const QString& codigo) { gValorAyuda = codigo; }

void GAyudaI2::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (Grid->rowCount() == 0) {
        // An empty list closes itself, but only from the event loop, once the showing under way
        // has finished.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    Grid->setFocus(Qt::OtherFocusReason);
    Grid->setCurrentCell(0, 0);
    Grid->selectRow(0);
    Grid->scrollToTop();
    unsetCursor();
}

void GAyudaI2::pElige() {
    const int fila = Grid->currentRow();
    // currentRow is -1 when no cell is current; the dialog then stays open and nothing is stored.
    if (fila < 0 || !Grid->item(fila, 0)) return;
    pPonEleccion(Grid->item(fila, 0)->text());
    gEstadoAyuda = 2;
    accept();
}

bool GAyudaI2::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == Grid && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            pElige();
            return true;
        }
    }
    return QDialog::eventFilter(obj, ev);
}
