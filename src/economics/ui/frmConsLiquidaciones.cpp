/*
 * Shows the settlement of a chosen lot in a grid and can copy that grid to a spreadsheet. A new
 * clsLiquida writes each settlement into the grid's model, and the export reads that same model,
 * so it reproduces what is on screen without calculating again. Red text marks a cell whose
 * carcass weight is missing; the delegate and the mouse tracking both turn it into a tooltip.
 * pCarga has to run before the window is used, since it adds the bar's buttons and the grid's
 * columns, and pColocaControles places the controls by hand.
 */
#include "economics/ui/frmConsLiquidaciones.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "economics/clsConsulGastos.h"
#include "economics/clsLiquida.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "platform/clsConexionBD.h"
#include "platform/clsExcell.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kColumnas = 15;
// pCarga multiplies these by 15 to get twips, so 80 becomes 1200 and 200 becomes 3000. kAncho is
// also the limit in pMuestraEnExcel between columns fitted to their words and columns that keep
// their grid width.
constexpr int kAncho = 80, kAnchoLote = 200;  // pixels
const char* const kTipCanal = "No se ha introducido el peso canal, se tomará el peso en vida.";

// A cell without a colour of its own yields an invalid QColor, which is ruled out before the
// numbers are compared.
bool fEsRojo(const QVariant& v) {
    const QColor c = v.value<QColor>();
    return c.isValid() && fNumeroColor(c) == ColorLiquida::Rojo;
}

// Solid lines round every cell, and the carcass tooltip on the red cells.
class clsDelegadoLiquida : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base paints first so that the line stays on top of the background. A one-pixel outline
    // reaches one pixel beyond the rectangle's width and height, so an 80 by 20 cell is drawn as
    // 79 by 19 to keep the right and bottom lines inside it. Save and restore keep the pen from
    // leaking into other cells.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyledItemDelegate::paint(p, o, i);
        p->save();
        p->setPen(QPen(QColor(192, 192, 192), 1, Qt::SolidLine));
        p->drawRect(o.rect.adjusted(0, 0, -1, -1));
        p->restore();
    }
    bool helpEvent(QHelpEvent* e, QAbstractItemView* v, const QStyleOptionViewItem& o, const QModelIndex& i) override {
        if (e->type() == QEvent::ToolTip && i.isValid() && fEsRojo(i.data(Qt::ForegroundRole))) {
            QToolTip::showText(e->globalPos(), S(kTipCanal), v);
            return true;
        }
        return QStyledItemDelegate::helpEvent(e, v, o, i);
    }
};

// The colour number of a cell's colour as text, "-1" for none.
QString fTextoColor(const QColor& c) { return c.isValid() ? QString::number(fNumeroColor(c)) : S("-1"); }
}  // namespace

frmConsLiquidaciones::frmConsLiquidaciones(QWidget* parent) : clsVentanaDatos(S("frmConsLiquidaciones"), parent) {
    setWindowTitle(S("Consulta de Liquidaciones"));
    xpMenuSupKlimo1 = new xpMenuSupKlimo(this);
    xpMenuSupKlimo1->setObjectName(S("xpMenuSupKlimo1"));
    GroupBox1 = new QGroupBox(S("Nº de Lote a Liquidar"), this);
    GroupBox1->setObjectName(S("GroupBox1"));
    auto* h = new QHBoxLayout(GroupBox1);
    auto* Label1 = new QLabel(S("Nº de Lote a liquidar....:"), GroupBox1);
    cmbLote = new QComboBox(GroupBox1);
    cmbLote->setObjectName(S("cmbLote"));
    cmbLote->setMinimumWidth(fPixeles(1800));
    chkExcluye = new QCheckBox(S("Excluir Temporales"), GroupBox1);
    chkExcluye->setObjectName(S("chkExcluye"));
    h->addWidget(Label1);
    h->addWidget(cmbLote);
    h->addWidget(chkExcluye);
    h->addStretch(1);
    elGrid = new clsReportControl(this);
    elGrid->setObjectName(S("elGrid"));
    // A view doesn't take ownership of its delegate; passing the grid as parent is what gets it
    // deleted.
    elGrid->setItemDelegate(new clsDelegadoLiquida(elGrid));
    // Without tracking, move events arrive only while a mouse button is held, and pTipCanal would
    // not follow the pointer. The filter goes on the viewport because that is the widget that
    // receives them.
    elGrid->viewport()->setMouseTracking(true);
    elGrid->viewport()->installEventFilter(this);
    setMinimumSize(fPixeles(6000), fPixeles(4000));
}

// Defaulted here, where clsLiquida and clsExcell are complete types, as deleting them through a
// unique_ptr requires.
frmConsLiquidaciones::~frmConsLiquidaciones() = default;

void frmConsLiquidaciones::pCarga() {
    // the bar's buttons
    xpMenuSupKlimo1->pAnadeBoton(fIconoRecurso(S("CANCELA_16_2")), S("Salir"), 0);
    xpMenuSupKlimo1->pAnadeBoton(fIconoRecurso(S("cancela_16")), S("Eliminar Datos"), 1);
    xpMenuSupKlimo1->pAnadeBoton(fIconoRecurso(S("COMPUTER_16")), S("Mostrar Datos"), 2);
    xpMenuSupKlimo1->pAnadeBoton(fIconoRecurso(S("Excel")), S("Mostrar en Excell"), 3);
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::PulsaBoton, this, &frmConsLiquidaciones::pBoton);
    pGlobosBarra(xpMenuSupKlimo1);
    pCargaLotesLiquidables();
    // the grid: 15 columns without caption, centred and wrapped, the lot's wider
    for (int c = 0; c < kColumnas; ++c)
        elGrid->fAnadeColumna(QString(), (c == 1 ? kAnchoLote : kAncho) * 15, true, Qt::AlignCenter);
    elGrid->setWordWrap(true);
    QFont f = elGrid->font();
    f.setFamily(S("Tahoma"));
    elGrid->setFont(f);
    resize(fPixeles(12000), fPixeles(8000));
    // Needed besides resizeEvent, because Qt delays the resize event of a widget that is still
    // hidden until it is shown.
    pColocaControles();
}

void frmConsLiquidaciones::pCargaLotesLiquidables() {
    cmbLote->clear();
    // a failure ends the list where it got
    for (const QString& lote : fLotesLiquidables(fExplotacionGastos()))
        if (!lote.trimmed().isEmpty()) cmbLote->addItem(lote);
    // With no item selected the current text is empty, which pMuestraLiquidacion takes as no lot
    // chosen; blank lots are left out of the list above.
    cmbLote->setCurrentIndex(-1);
}

// The index is the number each button was given in pCarga.
void frmConsLiquidaciones::pBoton(int indice) {
    switch (indice) {
    case 0: fMarco()->close(); break;
    case 1:
        // Empties the rows on screen only; nothing stored is deleted.
        elGrid->pBorraFilas();
        elGrid->pRedibuja();
        break;
    case 2: pMuestraLiquidacion(); break;
    case 3:
        if (elGrid->fModelo()->fNumFilas() > 0) pMuestraEnExcel();
        break;
    default: break;
    }
}

void frmConsLiquidaciones::pMuestraLiquidacion() {
    // Each run starts with a new object, so notices from an earlier settlement can't show up
    // again. The grid is cleared before the lot is checked, so asking without a lot leaves it
    // empty.
    m_liquida = std::make_unique<clsLiquida>();
    clsModeloReport& grid = *elGrid->fModelo();
    grid.pBorraFilas();
    elGrid->pRedibuja();
    const QString lote = cmbLote->currentText();
    if (lote.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_liquida->mLiquida = chkExcluye->isChecked() ? S("S") : S("N");
    m_liquida->pLiquida(grid, lote);
    elGrid->pRedibuja();
    // Restored before the notices, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    pMuestraAvisos(m_liquida->fAvisos());
}

// The workbook object is a member, so it lives on after this method and is replaced at the next
// export. Model rows and columns count from 0 and the sheet's from 1.
void frmConsLiquidaciones::pMuestraEnExcel() {
    m_libro = std::make_unique<clsExcell>();
    clsExcell& x = *m_libro;
    x.fLeeNumero = fNumeroTecleado;
    x.mSinAviso = true;  // the window tells a failure itself
    x.LPNuevoLibro();
    const clsModeloReport& m = *elGrid->fModelo();
    for (int r = 0; r < m.fNumFilas(); ++r) {
        const int fila = r + 1;
        int mayor = 0;
        for (int c = 0; c < kColumnas; ++c) {
            const int col = c + 1;
            const int w = c < m.fColumnas().size() ? fPixeles(m.fColumnas()[c].anchoTwips) : kAncho;
            const QString texto = m.fTexto(r, c);
            const clsEstiloCelda e = m.fEstiloCelda(r, c);
            // Narrow columns are fitted to their words, one per line. "Kilos Rendimiento" gives k
            // = 1, so the row gets the height of 2 lines, and its longest word, 11 letters,
            // exceeds 6 and sets the column width. A single word or an empty text gives k = 0 and
            // changes neither.
            if (w <= kAncho) {
                const QStringList palabras = texto.trimmed().split(QLatin1Char(' '));
                const int k = static_cast<int>(palabras.size()) - 1;
                int larga = 0;
                if (k > 0)
                    for (const QString& p : palabras) larga = qMax(larga, static_cast<int>(p.size()));
                // mayor holds the largest k met so far in this row, so a later cell with fewer
                // words can't reduce the height.
                if (k > 0 && k >= mayor) {
                    x.LPTamanoAltoCelda(fila, k + 1);
                    mayor = k;
                }
                if (larga > 6) x.LPTamanoAnchoCeldaPorPalabra(col, larga);
            } else {
                x.LPTamanoAnchoCelda(col, w + 1);
            }
            // Codes for the workbook: 0 left, 1 centre, 2 right, and -1 when the cell has no
            // horizontal alignment.
            int alineacion = -1;
            if (e.alineacion & Qt::AlignLeft) alineacion = 0;
            else if (e.alineacion & Qt::AlignHCenter) alineacion = 1;
            else if (e.alineacion & Qt::AlignRight) alineacion = 2;
            x.LPPonValor(fila, col, texto);
            x.LPFormatoTexto(fila, col, fTextoColor(e.texto), e.negrita, alineacion);
            x.LPFormatoCelda(fila, col, fTextoColor(e.fondo));
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = x.LPMuestraLibro();
    QApplication::restoreOverrideCursor();
    if (!ok)
        fMuestraMensaje(x.fError(), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

void frmConsLiquidaciones::showEvent(QShowEvent* ev) {
    clsVentanaDatos::showEvent(ev);
    // each activation fills the main window's area and places the grid
    pSigueActivacion(this, m_marco, [this] {
        pMaximizaForm(this);
        pColocaControles();
    });
}

void frmConsLiquidaciones::resizeEvent(QResizeEvent* ev) {
    clsVentanaDatos::resizeEvent(ev);
    pColocaControles();
}

// Stacks the bar, the lot box and the grid, with 5 pixels above the grid: a bar of 30 and a box of
// 50 put it at 85. The lower limit of 0 prevents negative sizes when the window is smaller than
// that.
void frmConsLiquidaciones::pColocaControles() {
    const int barra = xpMenuSupKlimo1->sizeHint().height();
    xpMenuSupKlimo1->setGeometry(0, 0, width(), barra);
    const int grupo = GroupBox1->sizeHint().height();
    GroupBox1->setGeometry(0, barra, qMax(GroupBox1->sizeHint().width(), width() / 2), grupo);
    const int arriba = barra + grupo + 5;
    elGrid->setGeometry(0, arriba, qMax(0, width() - fPixeles(200)), qMax(0, height() - arriba - fPixeles(400)));
}

bool frmConsLiquidaciones::eventFilter(QObject* o, QEvent* ev) {
    // Only observes the movement; the event still goes on to the base class. Its position is
    // relative to the viewport, as indexAt expects.
    if (o == elGrid->viewport() && ev->type() == QEvent::MouseMove)
        pTipCanal(static_cast<QMouseEvent*>(ev)->position().toPoint());
    return clsVentanaDatos::eventFilter(o, ev);
}

// Renews the viewport's tooltip on every move, and an empty text removes it. Below the rows the
// first row's cell decides; columnAt returns -1 beyond the last column, which is raised to column
// 0.
void frmConsLiquidaciones::pTipCanal(const QPoint& pos) {
    const clsModeloReport& m = *elGrid->fModelo();
    if (m.fNumFilas() == 0) return;
    QModelIndex i = elGrid->indexAt(pos);
    // off the rows: the first row's cell of that column
    if (!i.isValid()) i = m.fIndiceDe(0, qMax(0, elGrid->columnAt(pos.x())));
    elGrid->viewport()->setToolTip(fEsRojo(i.data(Qt::ForegroundRole)) ? S(kTipCanal) : QString());
}

void pRegistraVentanaLiquidaciones() { pRegistraConCarga<frmConsLiquidaciones>("frmConsLiquidaciones"); }
