/*
 * Fills three grids with an animal's costs, sale and profit, and registers the windows, plus a
 * hook that opens one of them. Two windows share a frame class: their prepare methods store the
 * data, set the columns, add the rows and only then open the window. The order matters, because a
 * row is cut to the columns that already exist. Those two get finished rows from fFilasBalance and
 * fFilasEstadoGastos and add colour, alignment and joined cells, while the per-pen dialog adds up
 * its totals itself.
 */
#include "economics/ui/VentanasEstadoGastos.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/ui/DialogosNucleo.h"
#include "common/clsRegistroVentanas.h"
#include "economics/clsConsulGastos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/RotuloNegrita.h"
#include "platform/ui/Medidas.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

constexpr Qt::Alignment kIzq = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDer = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;

// An invalid QColor keeps the grid's own background or text colour, so callers pass QColor() for a
// plain cell. The table the item is set into owns it.
QTableWidgetItem* fCelda(const QString& texto, const QColor& fondo, const QColor& color, bool negrita,
                         Qt::Alignment alineacion) {
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (fondo.isValid()) i->setBackground(fondo);
    if (color.isValid()) i->setForeground(color);
    if (negrita) {
        QFont f = i->font();
        f.setBold(true);
        i->setFont(f);
    }
    i->setTextAlignment(alineacion);
    return i;
}

// anchos needs a width for each title, as it is indexed without a check. Grid->clear() also drops
// the header items, so this has to run after it.
void pCabeceraGrid(QTableWidget* g, const QStringList& titulos, const QVector<int>& anchos) {
    g->setColumnCount(int(titulos.size()));
    for (int c = 0; c < titulos.size(); ++c) {
        auto* i = new QTableWidgetItem(titulos[c]);
        QFont f = i->font();
        f.setBold(true);
        i->setFont(f);
        i->setForeground(QColor(255, 255, 255));
        i->setTextAlignment(kCentro);
        g->setHorizontalHeaderItem(c, i);
        g->setColumnWidth(c, fPixeles(anchos[c]));
    }
    g->horizontalHeader()->setStyleSheet(S("QHeaderView::section { background-color: rgb(107,147,213); color: white; "
                                           "font-weight: bold; }"));
}
}  // namespace

// ---- the frame ----

clsVentanaEstado::clsVentanaEstado(const QString& nombre, const QString& titulo, QWidget* parent)
    : clsVentanaDatos(nombre, parent) {
    setWindowTitle(titulo);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QWidget(this);
    barra->setObjectName(S("Titulo"));
    barra->setAutoFillBackground(true);
    auto* hb = new QHBoxLayout(barra);
    lblTitulo = new QLabel(titulo, barra);
    QFont f = lblTitulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    lblTitulo->setFont(f);
    lblNumIden = new QLabel(barra);
    lblNumIden->setObjectName(S("lblNumIden"));
    lblNumIden->setFont(f);
    auto* imagen = new QLabel(barra);
    imagen->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
    hb->addWidget(lblTitulo);
    hb->addSpacing(20);
    hb->addWidget(lblNumIden, 1);
    hb->addWidget(imagen);
    v->addWidget(barra);
    Grid = new QTableWidget(this);
    Grid->setObjectName(S("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->setWordWrap(false);
    v->addWidget(Grid, 1);
    // fFilaBotones receives the addresses of the two button members and fills them, so the
    // connects below must come after it.
    QHBoxLayout* tira = fFilaBotones(
        this, {{&cmdImprimir, S("Imprimir"), S("cmdImprimir")}, {&cmdAceptar, S("Aceptar"), S("cmdAceptar")}}, false);
    tira->addSpacing(fPixeles(900));
    v->addLayout(tira);
    // pImprime is virtual and is called at the click, so a derived window's override runs; without
    // one the button does nothing.
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { pImprime(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { fMarco()->close(); });
}

void clsVentanaEstado::pAbre(int anchoTwips) {
    lblNumIden->setText(mNumIden);
    pMuestra();
    // as high as the main window less 300 twips, at its top and 10 twips from its left
    long alto = 0, ancho = 0;
    pAreaPrincipal(this, alto, ancho);
    // A height under 3000 twips is raised to that: an area of 12000 gives 11700, while one of 3100
    // gives 3000 and not 2800.
    fMarco()->resize(fPixeles(anchoTwips), fPixeles(qMax(alto - 300, 3000L)));
    fMarco()->move(fPixeles(10), 0);
    pAjustaAlArea(fMarco());
}

// Texts past the last column are dropped. The two vectors may be shorter than the row: a missing
// entry means not bold and left-aligned, so an empty list for both gives a plain row.
void clsVentanaEstado::pPonFila(const QStringList& textos, const QColor& fondo, const QColor& texto,
                                const QVector<bool>& negrita, const QVector<Qt::Alignment>& alineacion) {
    const int f = Grid->rowCount();
    Grid->insertRow(f);
    for (int c = 0; c < textos.size() && c < Grid->columnCount(); ++c)
        Grid->setItem(f, c, fCelda(textos[c], fondo, texto, negrita.value(c), alineacion.value(c, kIzq)));
}

// ---- "Balance Económico" ----

frmEstadoGastosEstructurados::frmEstadoGastosEstructurados(QWidget* parent)
    : clsVentanaEstado(S("frmEstadoGastosEstructurados"), S("Balance Económico"), parent) {
    Grid->horizontalHeader()->hide();
}

// The fields are set first because pPreparaGastos reads the lines from mMiColeccion and pAbre
// takes the animal's code from mNumIden.
void frmEstadoGastosEstructurados::pPreparaEstructura(const clsColeccion<clsEstructuraGastos>& lineas, qint32 dias,
                                                      const QString& numIden) {
    mMiColeccion = lineas;
    lTotDias = dias;
    mNumIden = numIden;
    pPrepara();
}

void frmEstadoGastosEstructurados::pPrepara() {
    pPoncabecera();
    pPreparaGastos();
    pAbre(11300);
}

void frmEstadoGastosEstructurados::pPoncabecera() {
    Grid->clear();
    // clear() empties the cells but keeps the rows; without this a second filling would go below
    // the old ones, as pPonFila appends.
    Grid->setRowCount(0);
    Grid->setColumnCount(4);
    const int anchos[] = {2500, 3000, 3000, 1200};
    for (int c = 0; c < 4; ++c) Grid->setColumnWidth(c, fPixeles(anchos[c]));
}

void frmEstadoGastosEstructurados::pPreparaGastos() {
    QVector<clsFilaBalance> filas;
    QString error;
    // filas may hold rows even when ok is false. They are drawn all the same, and the message
    // comes before pAbre shows the window.
    const bool ok = fFilasBalance(mMiColeccion, filas, error);
    for (const clsFilaBalance& f : filas) {
        const Qt::Alignment a = f.cabecera ? kCentro : kIzq;
        pPonFila({f.celdas[0], f.celdas[1], f.celdas[2], f.celdas[3]}, f.fondo, f.texto,
                 {true, f.negrita, f.negrita, f.negrita}, {a, a, a, f.cabecera ? kCentro : kDer});
    }
    pUneCeldas();
    // a statement cut short says so
    if (!ok) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

// Works in two passes: along each row, then down each column, leaving out cells already joined
// sideways so that no two spans overlap. Blank cells are never joined. Take four rows with A, A,
// A, B in the first column and X, X, Y, Y in the second: the first joins rows 0 to 2, the second
// joins rows 0 and 1, and the two Y stay apart because row 3 is outside the group of A.
void frmEstadoGastosEstructurados::pUneCeldas() {
    const int filas = Grid->rowCount(), columnas = Grid->columnCount();
    const auto fTexto = [&](int f, int c) {
        const QTableWidgetItem* i = Grid->item(f, c);
        return i ? i->text() : QString();
    };
    QVector<QVector<bool>> unida(filas, QVector<bool>(columnas, false));
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas;) {
            const QString t = fTexto(f, c);
            int n = 1;
            while (!t.trimmed().isEmpty() && c + n < columnas && fTexto(f, c + n) == t) ++n;
            if (n > 1) {
                Grid->setSpan(f, c, 1, n);
                for (int k = c; k < c + n; ++k) unida[f][k] = true;
            }
            c += n;
        }
    // down a column, within the rows the column before joins
    QVector<int> grupoAnterior(filas, -1);
    for (int c = 0; c < columnas; ++c) {
        // For each row, the first row of the vertical run it belongs to in this column, or -1 when
        // it is joined to nothing.
        QVector<int> grupo(filas, -1);
        for (int f = 0; f < filas;) {
            const QString t = fTexto(f, c);
            int n = 1;
            // After the first column a run grows only while the column before has both rows in one
            // group. A -1 there stops it, so a row left single in one column stays single in the
            // columns to its right.
            if (!unida[f][c] && !t.trimmed().isEmpty())
                while (f + n < filas && !unida[f + n][c] && fTexto(f + n, c) == t &&
                       (c == 0 || (grupoAnterior[f] >= 0 && grupoAnterior[f + n] == grupoAnterior[f])))
                    ++n;
            if (n > 1) Grid->setSpan(f, c, n, 1);
            for (int k = f; k < f + n; ++k) grupo[k] = n > 1 ? f : -1;
            f += n;
        }
        grupoAnterior = grupo;
    }
}

// ---- "Estado de Gasto Actual" ----

frmEstadoGastos::frmEstadoGastos(QWidget* parent)
    : clsVentanaEstado(S("frmEstadoGastos"), S("Estado de Gasto Actual"), parent) {
    lblTitulo->setText(S("Estado de Gastos de Animales"));
}

void frmEstadoGastos::pPreparaEstado(const clsDatosEstadoGastos& datos) {
    mDatos = datos;
    mNumIden = datos.mNumIden;
    lTotDias = datos.lTotDias;
    pPrepara(datos.compra, datos.transporte, datos.entrada, datos.diarios, datos.fecha, datos.venta);
}

void frmEstadoGastos::pPrepara(double compra, double transporte, double entrada, double diarios, double fecha,
                               double venta) {
    mDatos.compra = compra;
    mDatos.transporte = transporte;
    mDatos.entrada = entrada;
    mDatos.diarios = diarios;
    mDatos.fecha = fecha;
    mDatos.venta = venta;
    // With nothing to show, the window gives itself up unopened. deleteLater waits for the event
    // loop, so this method and its caller can still finish; the object must have been made with
    // new, as fVentanaEstado does.
    if (mDatos.fTodoCero()) {
        deleteLater();
        return;
    }
    pPoncabecera();
    pPreparaGastos();
    pAbre(8770);
}

void frmEstadoGastos::pPoncabecera() {
    Grid->clear();
    Grid->setRowCount(0);
    pCabeceraGrid(Grid, {S("Descripción"), S("Importe")}, {5600, 2000});
}

// tipo picks the look: V is an empty spacer row, T and S are bold blue on a light ground, G is
// bold white on blue, N is plain blue text. Another value adds no row.
void frmEstadoGastos::pAnade(const QString& codigo, const QString& descripcion, const QString& importe,
                             const QString& tipo) {
    (void)codigo;
    const QColor claro(230, 244, 255), azul(107, 147, 213), blanco(255, 255, 255);
    if (tipo == QLatin1String("V")) pPonFila({QString(), QString()}, QColor(), QColor(), {}, {});
    else if (tipo == QLatin1String("T") || tipo == QLatin1String("S"))
        pPonFila({descripcion, importe}, claro, azul, {true, true}, {kIzq, kDer});
    else if (tipo == QLatin1String("G"))
        pPonFila({descripcion, importe}, azul, blanco, {true, true}, {kIzq, kDer});
    else if (tipo == QLatin1String("N"))
        pPonFila({descripcion, importe}, QColor(), azul, {false, false}, {kIzq, kDer});
}

void frmEstadoGastos::pPreparaGastos() {
    QVector<clsFilaEstado> filas;
    QString error;
    const bool ok = fFilasEstadoGastos(mDatos, filas, error);
    for (const clsFilaEstado& f : filas) pAnade(f.codigo, f.descripcion, f.importe, f.tipo);
    if (!ok) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

// Prints from the amounts kept in mDatos, not from the grid's cells, so a change to the drawn rows
// does not reach the list.
void frmEstadoGastos::pImprime() {
    fSacaListado([&](QString& error) { return fImprimeEstadoGastos(mDatos, error, mRutaExporta); });
}

// ---- "Estado de Gastos" (per pen) ----

frmMuesGastos::frmMuesGastos(QWidget* parent) : QDialog(parent ? parent : QApplication::activeWindow()) {
    setObjectName(S("frmMuesGastos"));
    setWindowTitle(S("Estado de Gastos"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* titulo = fRotuloNegrita(S("Estado de Gastos de Animales"), this);
    lblNumIden = new QLabel(this);
    lblNumIden->setObjectName(S("lblNumIden"));
    lblNumIden->setFont(titulo->font());
    auto* h = new QHBoxLayout;
    h->addWidget(titulo);
    h->addWidget(lblNumIden, 1);
    v->addLayout(h);
    Grid = new QTableWidget(this);
    Grid->setObjectName(S("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    v->addWidget(Grid, 1);
    auto* aceptar = new QPushButton(S("Aceptar"), this);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(aceptar);
    v->addLayout(b);
    resize(fPixeles(8500), fPixeles(6000));
}

// Returns only when the dialog closes, because exec() runs its own event loop; the rows must be
// loaded before it.
void frmMuesGastos::pPrepara(const MatrizGastos& vGastos, qint32 lReg, const QString& mIden) {
    m_matriz = vGastos;
    m_lReg = lReg;
    m_iden = mIden;
    pCarga();
    exec();
}

void frmMuesGastos::pCarga() {
    lblNumIden->setText(m_iden);
    Grid->clear();
    Grid->setRowCount(0);
    pCabeceraGrid(Grid, {S("Corral"), S("€ Consumo"), S("€ Gasto"), S("Total")}, {3500, 1500, 1500, 1500});
    const QColor azul(107, 147, 213), negro(0, 0, 0), blanco(255, 255, 255), claro(230, 244, 255), oscuro(0, 45, 134);
    // Missing texts in t read as empty, so {} makes a blank row. negritaPrimera turns only the
    // first cell bold and blue; negritaTodo overrides it and makes the whole row bold in the given
    // colour.
    const auto fFila = [&](const QStringList& t, const QColor& fondo, const QColor& color, bool negritaTodo,
                           bool negritaPrimera) {
        const int f = Grid->rowCount();
        Grid->insertRow(f);
        for (int c = 0; c < 4; ++c)
            Grid->setItem(f, c, fCelda(t.value(c), fondo, c == 0 && !negritaTodo && negritaPrimera ? azul : color,
                                       negritaTodo || (c == 0 && negritaPrimera), c == 0 ? kIzq : kDer));
    };
    double total = 0;
    // m_lReg is the index of the last row to show, not a count: 2 shows rows 0, 1 and 2, and the
    // initial -1 shows none. The size test stops an index past the end.
    for (int r = 0; r <= m_lReg && r < m_matriz.size(); ++r) {
        const QVector<QVariant>& fila = m_matriz[r];
        // A column missing from the row reads as an empty text or 0. An empty pen code skips the
        // name lookup and the space before it.
        const QString corral = fila.value(0).toString();
        fFila({corral.isEmpty() ? QString() : corral + S(" ") + fNombreCorral(corral), fTextoImporte(fila.value(1).toDouble()),
               fTextoImporte(fila.value(2).toDouble()), fTextoImporte(fila.value(3).toDouble())},
              QColor(), negro, false, true);
        total += fila.value(3).toDouble();
    }
    const clsResumenGastos r = fResumenGastos(m_iden);
    total += r.compra;
    fFila({}, QColor(), negro, false, false);
    fFila({}, QColor(), negro, false, false);
    const double consumo = r.gastoDia * r.dias;
    fFila({S("Consumo Diario ") + fTextoImporte(r.gastoDia) + S(" €/Día X ") + QString::number(r.dias) + S(" Días"), {}, {},
           fTextoImporte(consumo)},
          QColor(), negro, false, false);
    fFila({S("Importe de Compra...."), {}, {}, fTextoImporte(r.compra)}, QColor(), negro, false, false);
    total += consumo;
    const auto fBloque = [&](const QString& etiqueta, double importe, bool beneficio) {
        fFila({}, claro, negro, false, false);
        fFila({etiqueta, {}, {}, fTextoImporte(importe)}, beneficio ? oscuro : azul, blanco, beneficio, false);
    };
    // By now total holds the pens, the purchase and the daily consumption: pens of 100 and 50, a
    // purchase of 300 and 30 days at 2 give 150 + 300 + 60 = 510.
    fBloque(S("TOTAL GASTO ACTUAL............:  "), total, false);
    if (r.hayVenta) fBloque(S("TOTAL VENTA.................:  "), r.venta, false);
    // Without a sale the profit is the whole cost as a negative: a total of 510 gives -510, while
    // a sale of 600 gives 90.
    fBloque(S("TOTAL BENEFICIO.........: "), (r.hayVenta ? r.venta : 0.0) - total, true);
}

// ---- registration ----

namespace {
// A statement opens over the card the user asked it from (the window with the keys), which
// comes back in front when the statement closes; the card does not wait for it.
template <class T>
QObject* fVentanaEstado(const clsPeticionVentana& p) {
    auto* v = new T;
    // A request without a window falls back to the active one. An object that is no widget leaves
    // fForm null, as qobject_cast then returns null.
    v->fForm = p.fForm ? qobject_cast<QWidget*>(p.fForm.data()) : clsVentanaDatos::fVentanaActiva();
    return v;
}
}  // namespace

void pRegistraVentanasEstadoGastos() {
    clsRegistroVentanas::pRegistra(S("frmEstadoGastosEstructurados"), fVentanaEstado<frmEstadoGastosEstructurados>);
    clsRegistroVentanas::pRegistra(S("frmEstadoGastos"), fVentanaEstado<frmEstadoGastos>);
    // A plain QDialog has no fForm to set, so it does not go through fVentanaEstado. It is created
    // empty; pPrepara fills and shows it.
    clsRegistroVentanas::pRegistra(S("frmMuesGastos"), [](const clsPeticionVentana&) -> QObject* {
        return new frmMuesGastos(QApplication::activeWindow());
    });
    // The warnings are shown after the lines are collected, since c gathers them on the way, and
    // before the statement opens. With no lines no statement opens, and any warnings are all the
    // user sees.
    gEnganches().pEstadoActualEstructuraGastos = [](const QString& codigo, const QString& fecIni, const QString& fecFin,
                                                    const QString& guiaAlta) {
        clsConsulGastos c;
        c.mCodigo = codigo.trimmed();
        c.mFecIni = fecIni;
        c.mFecFin = fecFin;
        c.mGuia_Alta = guiaAlta;
        c.bEsHistor = false;
        const clsColeccion<clsEstructuraGastos> lineas = c.fLineasEstadoActual(codigo);
        pMuestraAvisos(c.fAvisos());
        if (!lineas.isEmpty()) c.pEstadoActualEstructuraGastos(lineas, codigo);
    };
}
