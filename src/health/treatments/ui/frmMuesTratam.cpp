/*
 * Shows rows of text in a read-only five-column grid, in a dialog that blocks its caller. The
 * static entry builds the window on the stack, has the grid filled before the window appears, and
 * returns when it closes, reporting nothing back. The rows pass through fFilasSupresion on the way
 * in, so the grid shows that function's result and not the rows as given.
 */
#include "health/treatments/ui/frmMuesTratam.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "health/treatments/ConsultasTratamientos.h"

// Without a parent the active window is taken, so the dialog opened by pPrepara belongs to the
// window the user was in.
frmMuesTratam::frmMuesTratam(QWidget* parent) : QDialog(parent ? parent : QApplication::activeWindow()) {
    setObjectName(QStringLiteral("frmMuesTratam"));
    setWindowTitle(QStringLiteral("Tratamientos en fechas de supresión"));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = fNombrado<QLabel>("Titulo", QStringLiteral("Tratamientos en periodos de Supresión"), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titulo->setFont(f);
    auto* explica = new QLabel(QStringLiteral("Incluye todos los tratamientos administrados que deben de estar durante "
                                              "un periodo de supresión del mismo."),
                               this);
    explica->setObjectName(QStringLiteral("Explicacion"));
    explica->setWordWrap(true);
    Grid = fNombrado<QTableWidget>("Grid", 0, 5, this);
    Grid->setHorizontalHeaderLabels({QStringLiteral("F. Tratam"), QStringLiteral("F. Fin"), QStringLiteral("Producto"),
                                     QStringLiteral("Naturaleza"), QStringLiteral("Nº Receta")});
    Grid->verticalHeader()->hide();
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { font-weight: bold; color: white; background: #3c5a8c; }"));
    // The widths add up to 8800, just under the 9000 units the window is given at the end;
    // widening a column means widening the window too.
    const int anchos[5] = {1200, 1200, 2400, 2400, 1600};
    for (int c = 0; c < 5; ++c) Grid->setColumnWidth(c, fPixeles(anchos[c]));
    Cerrar = fNombrado<QPushButton>("Cerrar", QStringLiteral("Cerrar"), this);
    connect(Cerrar, &QPushButton::clicked, this, &QDialog::accept);
    raiz->addWidget(titulo);
    raiz->addWidget(explica);
    raiz->addWidget(Grid, 1);
    raiz->addWidget(Cerrar, 0, Qt::AlignRight);
    resize(fPixeles(9000) + 40, fPixeles(4000));
}

void frmMuesTratam::pCarga(const QVector<QStringList>& filas) {
    const QVector<QStringList> conTextos = fFilasSupresion(filas);
    // Dropping the old rows first lets this be called again without piling them up; the header
    // labels stay.
    Grid->setRowCount(0);
    for (const QStringList& fila : conTextos) {
        const int r = Grid->rowCount();
        Grid->insertRow(r);
        for (int c = 0; c < 5; ++c) {
            // value() gives an empty text past the end of the list, so a row of three texts leaves
            // its last two cells blank, and texts after the fifth are ignored.
            auto* celda = new QTableWidgetItem(fila.value(c));
            celda->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            Grid->setItem(r, c, celda);
        }
    }
}

void frmMuesTratam::pPrepara(const QVector<QStringList>& filas) {
    frmMuesTratam w;
    w.pCarga(filas);
    w.exec();
}

void frmMuesTratam::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    // The zero timer puts the focus on the button after the show event has been handled. With
    // Cerrar as its context, the call is dropped if the button is destroyed first.
    QTimer::singleShot(0, Cerrar, [this] { Cerrar->setFocus(Qt::OtherFocusReason); });
}
