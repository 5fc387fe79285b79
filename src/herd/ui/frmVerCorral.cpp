/*
 * Shows the pens one animal has been through, a row for each period, with the rows of a given pen
 * in red. pTomaCrie fills the grid and notes in m_filaArriba the row to bring to the top, and
 * pSubeFila does the scrolling. Because scrolling depends on the size of the grid, it is repeated
 * when the window is first shown and again once the event loop runs.
 */
#include "herd/ui/frmVerCorral.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QVector>

#include "common/Globales.h"
#include "book/ValoresHistorico.h"
#include "framework/ConsultasCatalogo.h"
#include "framework/ui/CabezaVentana.h"
#include "herd/clsCorrales.h"
#include "masters/Comprobaciones.h"

namespace {
// Twips to pixels at the usual 15 twips a pixel.
int fPixeles(int twips) { return twips / 15; }
}  // namespace

frmVerCorral::frmVerCorral(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmVerCorral"));
    setWindowTitle(QStringLiteral("Seguimiento de Corral"));
    auto* capa = new QVBoxLayout(this);
    auto* panel = new QHBoxLayout;
    auto* cerrar = fNombrado<QPushButton>("cmdSalir", QStringLiteral("Salir"), this);
    connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
    panel->addWidget(cerrar);
    panel->addStretch();
    capa->addLayout(panel);
    m_rejilla = fNombrado<QTableWidget>("Rejilla", this);
    m_rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rejilla->verticalHeader()->hide();
    capa->addWidget(m_rejilla, 1);
}

void frmVerCorral::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The first time, the whole width of the screen at its top left corner.
    if (m_activada) return;
    m_activada = true;
    if (QScreen* s = screen() ? screen() : QApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // Takes the larger of the present height and half the screen: with 1080 pixels available,
        // a height of 400 becomes 540 and one of 700 is kept.
        setGeometry(r.left(), r.top(), r.width(), qMax(height(), r.height() / 2));
    }
    pSubeFila();
}

void frmVerCorral::pTomaCrie(const QString& codigo, const QString& lote) {
    const QString explotacion = gConfiguracion().Explotacion.trimmed();
    tBuscaFicheros linea;
    linea.valor = codigo;
    linea.idExp = explotacion;
    // An animal not found for the current farm leaves the title and the grid as they were.
    if (!fExisteEnFicheros(linea)) return;
    setWindowTitle(QStringLiteral("Seguimiento de Corrales del Crotal :   ") + codigo);

    m_rejilla->clear();
    // clear() empties cells and headers but keeps the row count, so the old rows are removed
    // separately and the headers set again below.
    m_rejilla->setRowCount(0);
    m_rejilla->setColumnCount(4);
    m_rejilla->setHorizontalHeaderLabels({QStringLiteral("Num Lote"), QStringLiteral("Descripcion"),
                                          QStringLiteral("F. Alta"), QStringLiteral("F. Baja")});
    QFont cabecera = m_rejilla->horizontalHeader()->font();
    cabecera.setBold(true);
    cabecera.setPointSize(8);
    m_rejilla->horizontalHeader()->setFont(cabecera);
    const int anchos[4] = {1000, 4000, 1200, 1200};
    // The widths are in twips and the division drops the remainder: 1000 gives 66 pixels, 4000
    // gives 266.
    for (int i = 0; i < 4; ++i) m_rejilla->setColumnWidth(i, fPixeles(anchos[i]));

    QVector<tPeriodoCorral> periodos;
    // Forgets the row of the previous animal, so that nothing is scrolled when no period matches.
    m_filaArriba = -1;
    if (!fPeriodosCorral(codigo, explotacion, periodos))
        return;  // the grid stays hidden as the filling did not end
    m_rejilla->hide();
    const QColor fondo = palette().color(QPalette::Window), alterno(235, 240, 240);
    const QColor rojo(255, 0, 0), normal = palette().color(QPalette::ButtonText);
    for (const tPeriodoCorral& p : periodos) {
        const int fila = m_rejilla->rowCount();
        m_rejilla->insertRow(fila);
        const QString pen = p.lote.trimmed();
        QString nombre;
        // A pen without a catalogue name still gets its row, with the description blank.
        if (!fNombreCatalogo(QStringLiteral("Lotes"), pen, nombre)) nombre.clear();
        const QStringList textos = {pen, nombre.trimmed(), fTextoFecha(p.alta), fTextoFecha(p.baja)};
        const bool actual = pen == lote.trimmed();
        // The last match wins: for pens 3, 5, 3 and lote 3, rows 0 and 2 are red and row 2 goes to
        // the top.
        if (actual) m_filaArriba = fila;
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            item->setBackground(fila % 2 == 0 ? fondo : alterno);
            item->setForeground(actual ? rojo : normal);
            m_rejilla->setItem(fila, c, item);
        }
    }
    m_rejilla->show();
    pSubeFila();
    // once more when the grid shown again has its size
    QTimer::singleShot(0, this, &frmVerCorral::pSubeFila);
}

void frmVerCorral::pSubeFila() {
    // Does nothing without a matching row or when the grid no longer has it.
    if (m_filaArriba >= 0 && m_rejilla->item(m_filaArriba, 0))
        m_rejilla->scrollToItem(m_rejilla->item(m_filaArriba, 0), QAbstractItemView::PositionAtTop);
}
