/*
 * Shows the records of a clsModeloReport as a tree and prints them line by line on any paged
 * device. The model holds columns, records, groups and footer texts; its signals drive the view,
 * so a reset or an insertion measures the texts and sets column widths, and a reset also spans and
 * unfolds the group rows. Printing reads the same model but keeps its own position and page count,
 * and runs twice when the footer shows the number of pages. Screen widths are in pixels, while
 * printed ones share out the page by the columns' twips.
 */
#include "platform/ui/clsReportControl.h"

#include <QBuffer>
#include <QPdfWriter>

#include <QHash>
#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The room a footer text takes: the footer shows in the grid's face, in bold.
int fAnchoPie(QFont fuente, const QString& texto) {
    // An empty footer text asks for no room at all, not even the 12 spare pixels, so it cannot
    // widen its column. The font comes by value, so the bold set here stays out of the caller's.
    if (texto.isEmpty()) return 0;
    fuente.setBold(true);
    return QFontMetrics(fuente).horizontalAdvance(texto) + 12;
}

// The width of a cell's text in a face: the sum of its letters' advances, each measured once
// per face (a grid measures thousands of cells at each load, and shaping every one of them
// costs more than the load's reads). A text with a letter past the Latin ones is shaped whole.
class clsAnchoTextos {
public:
    explicit clsAnchoTextos(const QFont& fuente) : m_fm(fuente), m_letras(fTabla(fuente)) {}
    // Only the total is rounded up: three letters of 6.4 pixels give 19.2 and so 20, where
    // rounding each letter would give 21. A letter from kLetras on drops the partial sum and
    // measures the whole text.
    int fAncho(const QString& texto) {
        qreal ancho = 0;
        for (const QChar ch : texto) {
            const char16_t u = ch.unicode();
            if (u >= kLetras) return static_cast<int>(std::ceil(m_fm.horizontalAdvance(texto)));
            qreal& a = (*m_letras)[u];
            // Negative marks a letter not yet measured; zero is a real advance and is not measured
            // again.
            if (a < 0) a = m_fm.horizontalAdvance(ch);
            ancho += a;
        }
        return static_cast<int>(std::ceil(ancho));
    }

private:
    static constexpr char16_t kLetras = 0x180;
    using Tabla = std::array<qreal, kLetras>;
    // One table per font key, kept for the life of the program and shared by the objects made for
    // that font, so a later load finds its letters measured. The hash may move its entries as it
    // grows, but the shared_ptr keeps each table at its address, and no entry is removed: that is
    // what keeps the raw pointer in m_letras valid.
    static Tabla* fTabla(const QFont& fuente) {
        static QHash<QString, std::shared_ptr<Tabla>> tablas;
        std::shared_ptr<Tabla>& t = tablas[fuente.key()];
        if (!t) {
            t = std::make_shared<Tabla>();
            t->fill(-1);
        }
        return t.get();
    }
    QFontMetricsF m_fm;
    Tabla* m_letras;
};

// The room a column's texts take: its heading with the sort mark, the texts of the records
// `desde` to `hasta` and the footer's.
int fAnchoTextos(const clsModeloReport* m, int c, int desde, int hasta, clsAnchoTextos& celdas,
                 clsAnchoTextos& cabecera, const QFont& fuente) {
    int ancho = cabecera.fAncho(m->fColumnas()[c].caption) + 24;
    // With an empty range (`hasta` not past `desde`) just the heading and the footer count.
    for (int f = qMax(0, desde); f < hasta; ++f) ancho = qMax(ancho, celdas.fAncho(m->fTexto(f, c)) + 12);
    if (m->fHayPie()) ancho = qMax(ancho, fAnchoPie(fuente, m->fPie(c)));
    return ancho;
}

// In a grouped grid the column shown first holds the records one indentation step in per level,
// and one more for the branch marks of the top rows (a grouped grid always shows them).
int fSangria(const QTreeView* g, const clsModeloReport* m, int c) {
    const int niveles = int(m->fColumnasGrupo().size());
    if (niveles == 0) return 0;
    // Walks the columns in the order shown, not the model's, to find the first visible one. With
    // two group levels and an indentation of 20 that column gets 60 pixels more and the others 0.
    for (int v = 0; v < g->header()->count(); ++v) {
        const int l = g->header()->logicalIndex(v);
        if (!g->isColumnHidden(l)) return l == c ? g->indentation() * (niveles + 1) : 0;
    }
    return 0;
}

}  // namespace

clsReportControl::clsReportControl(QWidget* parent) : QTreeView(parent), m_modelo(new clsModeloReport(this)) {
    setModel(m_modelo);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(true);
    header()->setSortIndicatorShown(true);
    header()->setSectionsClickable(true);
    // Turning sorting on sorts at once by the header's current mark; column -1 takes the mark away
    // and asks the model for its natural order.
    sortByColumn(-1, Qt::AscendingOrder);
    // A group row has no record number (fFilaDe gives a negative one), so activating it emits
    // nothing.
    connect(this, &QTreeView::activated, this, [this](const QModelIndex& i) {
        const int fila = m_modelo->fFilaDe(i);
        if (fila >= 0) emit filaActivada(fila);
    });
    // Connected after setModel, so the view's own reset runs first. That reset forgets which rows
    // were unfolded or spanned, which is why both are set again here.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] {
        // emptied (most often to be filled again at once): the columns keep their widths
        if (m_modelo->fNumFilas() > 0) pAplicaAnchos();
        // grouped on the model itself as well as through pAgrupa
        setRootIsDecorated(m_modelo->fColumnaGrupo() >= 0);
        if (m_modelo->fColumnaGrupo() >= 0) {
            pExtiendeGrupos();
            pPliegaGrupos(false);
        }
    });
    // The row numbers of the signal are places in the view, so only their count is used: 3 rows
    // inserted that leave 10 records mean records 7 to 9 are measured.
    connect(m_modelo, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& padre, int desde, int hasta) {
        // the records appended (each insertion is of the latest ones)
        if (!padre.isValid()) pAnchoContenido(m_modelo->fNumFilas() - (hasta - desde + 1), m_modelo->fNumFilas());
    });
    // a footer text set once the footer row stands
    connect(m_modelo, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& desde, const QModelIndex& hasta) {
        // Only the last top-level row, and only while there is a footer, is of interest here;
        // changes in other rows leave the widths alone.
        if (!m_modelo->fHayPie() || desde.parent().isValid() || desde.row() != m_modelo->rowCount() - 1) return;
        for (int c = desde.column(); c <= hasta.column(); ++c) {
            const int ancho = qMin(fAnchoPie(font(), m_modelo->fPie(c)), kAnchoMaximo);
            if (!isColumnHidden(c) && ancho > columnWidth(c)) setColumnWidth(c, ancho);
        }
    });
}

// Only widens, unlike pAplicaAnchos, so a column the user has made wider keeps its width. Hidden
// columns and those declared with no width are passed over.
void clsReportControl::pAnchoContenido(int desde, int hasta) {
    const auto& columnas = m_modelo->fColumnas();
    clsAnchoTextos celdas(font()), cabecera(header()->font());
    hasta = qMin(hasta, desde + kFilasMedidas);
    for (int c = 0; c < columnas.size(); ++c) {
        if (isColumnHidden(c) || columnas[c].anchoTwips <= 0) continue;
        const int ancho =
            qMin(fAnchoTextos(m_modelo, c, desde, hasta, celdas, cabecera, font()) + fSangria(this, m_modelo, c), kAnchoMaximo);
        if (ancho > columnWidth(c)) setColumnWidth(c, ancho);
    }
}

// A larger font widens the columns that need it; a smaller one does not narrow them.
void clsReportControl::changeEvent(QEvent* e) {
    QTreeView::changeEvent(e);
    if (e->type() == QEvent::FontChange) pAnchoContenido(0, m_modelo->fNumFilas());
}

int clsReportControl::fAnadeColumna(const QString& caption, int anchoTwips, bool redimensionable,
                                    Qt::Alignment alineacion) {
    const int c = m_modelo->fAnadeColumna(caption, anchoTwips, redimensionable, alineacion);
    pAplicaAnchos();
    return c;
}

void clsReportControl::pAplicaAnchos() {
    // each column at its own width, widened to what it holds; a header section is touched only
    // when it changes (each change costs the header a layout)
    const auto& columnas = m_modelo->fColumnas();
    clsAnchoTextos celdas(font()), cabecera(header()->font());
    const int hasta = qMin(m_modelo->fNumFilas(), kFilasMedidas);
    for (int c = 0; c < columnas.size(); ++c) {
        const auto modo = columnas[c].redimensionable ? QHeaderView::Interactive : QHeaderView::Fixed;
        if (header()->sectionResizeMode(c) != modo) header()->setSectionResizeMode(c, modo);
        // 15 twips make a pixel at 96 dots per inch, so 1500 twips are 100 pixels. A text that
        // needs 130 widens that column to 130, and one that needs 600 to kAnchoMaximo, 400. The
        // cap holds for the contents alone: a column declared at 450 pixels stays at 450.
        int ancho = columnas[c].anchoTwips / 15;
        if (!isColumnHidden(c) && columnas[c].anchoTwips > 0)
            ancho = qMax(ancho, qMin(fAnchoTextos(m_modelo, c, 0, hasta, celdas, cabecera, font()) + fSangria(this, m_modelo, c),
                                     kAnchoMaximo));
        if (columnWidth(c) != ancho) setColumnWidth(c, ancho);
    }
}

void clsReportControl::pRedibuja() { m_modelo->pPuebla(); }

void clsReportControl::pAgrupa(int columna) { pAgrupa(columna >= 0 ? QVector<int>{columna} : QVector<int>{}); }

// The model regroups first, since spans and folding are set on the rows it then has. A negative
// column in the other overload arrives here as an empty list, which removes the grouping.
void clsReportControl::pAgrupa(const QVector<int>& columnas) {
    m_modelo->pAgrupa(columnas);
    setRootIsDecorated(!columnas.isEmpty());
    pExtiendeGrupos();
    pPliegaGrupos(false);
}

// Goes down through the group rows only; a record has a negative level and ends the descent.
void clsReportControl::pExtiendeGrupos(const QModelIndex& padre) {
    for (int r = 0; r < m_modelo->rowCount(padre); ++r) {
        const QModelIndex i = m_modelo->index(r, 0, padre);
        if (m_modelo->fNivelGrupo(i) < 0) {
            // a record with a preview line shows it across the row
            if (m_modelo->fHayPrevias()) {
                const int fila = m_modelo->fFilaDe(i);
                if (fila >= 0 && !m_modelo->fPrevia(fila).isEmpty()) setFirstColumnSpanned(r, padre, true);
            }
            continue;
        }
        setFirstColumnSpanned(r, padre, true);
        pExtiendeGrupos(i);
    }
}

void clsReportControl::pPliegaGrupos(bool plegar) {
    // A group opens when its level is below the number given, so 0 folds them all and the number
    // of levels unfolds them all.
    pPliegaNiveles(plegar ? 0 : static_cast<int>(m_modelo->fColumnasGrupo().size()));
}

void clsReportControl::pPliegaNiveles(int abiertos) {
    const std::function<void(const QModelIndex&)> pliega = [&](const QModelIndex& padre) {
        for (int r = 0; r < m_modelo->rowCount(padre); ++r) {
            const QModelIndex i = m_modelo->index(r, 0, padre);
            const int nivel = m_modelo->fNivelGrupo(i);
            if (nivel < 0) continue;
            // With `abiertos` at 1, level 0 opens and level 1 folds. Groups inside a folded one
            // are set too, so they show the right state once their parent is opened by hand.
            setExpanded(i, nivel < abiertos);
            pliega(i);
        }
    };
    pliega(QModelIndex());
}

int clsReportControl::fFilaActual() const { return m_modelo->fFilaDe(currentIndex()); }

void clsReportControl::pSeleccionaFila(int fila) {
    // A record without a valid index leaves the current row as it was.
    const QModelIndex i = m_modelo->fIndiceDe(fila, 0);
    if (!i.isValid()) return;
    setCurrentIndex(i);
    scrollTo(i);
}

int clsReportControl::fPinta(QPagedPaintDevice& dispositivo) const {
    int total = 0;
    // The search minds case: a footer with only "&p" needs no total and is painted in a single
    // pass.
    if (mPie.contains(QLatin1String("&P"))) {
        // the pages counted first on a writer of the same page and resolution
        QBuffer memoria;
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter ensayo(&memoria);
        // Page size and resolution decide how many lines fit, so the count holds only if the trial
        // shares both with the real device.
        ensayo.setPageLayout(dispositivo.pageLayout());
        ensayo.setResolution(dispositivo.logicalDpiY());
        total = fPintaPaginas(ensayo, 0);
    }
    return fPintaPaginas(dispositivo, total);
}

int clsReportControl::fPintaPaginas(QPagedPaintDevice& dispositivo, int totalPaginas) const {
    QPainter p(&dispositivo);
    // A device that cannot be painted on gives 0 pages.
    if (!p.isActive()) return 0;
    const auto& columnas = m_modelo->fColumnas();
    const QRect pagina(0, 0, p.viewport().width(), p.viewport().height());
    // column widths in proportion to the grid's, to the page's width
    double total = 0;
    for (const auto& c : columnas) total += c.anchoTwips;
    if (total <= 0) total = 1;
    QVector<int> x(columnas.size() + 1, 0);
    // x holds the left edge of each column plus the right edge of the last. Columns of 1000 and
    // 3000 twips on a page 800 wide give 0, 200 and 800.
    for (int c = 0; c < columnas.size(); ++c) x[c + 1] = x[c] + int(pagina.width() * columnas[c].anchoTwips / total);
    QFont fuente = font();
    p.setFont(fuente);
    const int alto = p.fontMetrics().height() + 4;
    int paginas = 1;
    int y = 0;
    // The last line of the page is kept for the footer. With a height of 1000 and lines of 20 the
    // limit is 980: a line at 960 still fits, the next one goes to a new page.
    const int limite = pagina.height() - (mPie.isEmpty() ? 0 : alto);
    auto piePagina = [&] {
        if (mPie.isEmpty()) return;
        QString t = mPie;
        t.replace(QLatin1String("&p"), QString::number(paginas));
        // In the trial pass the total is 0, so the pages so far stand in for it.
        t.replace(QLatin1String("&P"), QString::number(qMax(totalPaginas, paginas)));
        p.setFont(fuente);
        p.drawText(QRect(0, pagina.height() - alto, pagina.width(), alto), Qt::AlignHCenter | Qt::AlignVCenter, t);
    };
    auto cabecera = [&] {
        for (const QString& l : mCabecera) {
            QFont t = fuente;
            t.setBold(true);
            p.setFont(t);
            p.drawText(QRect(0, y, pagina.width(), alto), Qt::AlignLeft | Qt::AlignVCenter, l);
            y += alto;
        }
        if (!mTitulo.isEmpty()) {
            QFont t = fuente;
            t.setBold(true);
            p.setFont(t);
            p.drawText(QRect(0, y, pagina.width(), alto), Qt::AlignLeft | Qt::AlignVCenter, mTitulo);
            y += alto;
        }
        QFont n = fuente;
        n.setBold(true);
        p.setFont(n);
        for (int c = 0; c < columnas.size(); ++c)
            p.drawText(QRect(x[c] + 2, y, x[c + 1] - x[c] - 4, alto), Qt::AlignLeft | Qt::AlignVCenter, columnas[c].caption);
        y += alto;
        p.drawLine(0, y, pagina.width(), y);
        p.setFont(fuente);
    };
    // Every line after the first heading goes through here. The footer is painted before newPage,
    // as a page left behind cannot be painted on again. `dibuja` runs after the possible break, so
    // it must read `y` and set its font inside itself, not before the call.
    auto linea = [&](const std::function<void()>& dibuja) {
        if (y + alto > limite) {
            piePagina();
            dispositivo.newPage();
            ++paginas;
            y = 0;
            cabecera();
        }
        dibuja();
        y += alto;
    };
    cabecera();
    auto filaDatos = [&](int fila) {
        linea([&] {
            const clsFilaReport& f = m_modelo->fFila(fila);
            if (f.fondo.isValid()) p.fillRect(QRect(0, y, pagina.width(), alto), f.fondo);
            p.setPen(f.texto.isValid() ? f.texto : QColor(Qt::black));
            const QString previa = m_modelo->fPrevia(fila);
            if (!previa.isEmpty()) {
                // a record with a preview line shows it across its row, as the grid does
                p.drawText(QRect(2, y, pagina.width() - 4, alto), Qt::AlignLeft | Qt::AlignVCenter, previa);
            } else {
                for (int c = 0; c < columnas.size(); ++c) {
                    QString t = f.textos.value(c);
                    if (columnas[c].casilla) t = f.valores.value(c).toBool() ? QStringLiteral("[X]") : QStringLiteral("[ ]");
                    // the cell's own looks over the column's
                    const clsEstiloCelda e = m_modelo->fEstiloCelda(fila, c);
                    const QRect celda(x[c] + 2, y, x[c + 1] - x[c] - 4, alto);
                    // Painted after the record's own background, so the cell's colour covers it.
                    if (e.fondo.isValid()) p.fillRect(celda, e.fondo);
                    if (e.negrita) {
                        QFont n = fuente;
                        n.setBold(true);
                        p.setFont(n);
                    }
                    p.drawText(celda, int(e.alineacion ? e.alineacion : columnas[c].alineacion), t);
                    if (e.negrita) p.setFont(fuente);
                }
            }
            // Back to black, or the record's colour would pass to the next heading or page footer,
            // which set a font but no pen.
            p.setPen(Qt::black);
        });
    };
    auto pie = [&] {
        if (!m_modelo->fHayPie()) return;
        linea([&] {
            QFont n = fuente;
            n.setBold(true);
            p.setFont(n);
            for (int c = 0; c < columnas.size(); ++c)
                p.drawText(QRect(x[c] + 2, y, x[c + 1] - x[c] - 4, alto), int(m_modelo->fAlineacionPie(c)),
                           m_modelo->fPie(c));
            p.setFont(fuente);
        });
    };
    if (m_modelo->fColumnaGrupo() < 0) {
        for (int fila : m_modelo->fFilasOrdenadas()) filaDatos(fila);
        pie();
    } else {
        // each group's caption, then what it holds: its groups, or its records and footer
        const std::function<void(const QModelIndex&)> grupo = [&](const QModelIndex& g) {
            const int nivel = m_modelo->fNivelGrupo(g);
            const QString caption = g.data().toString();
            linea([&] {
                QFont n = fuente;
                n.setBold(true);
                p.setFont(n);
                p.drawText(QRect(2 + nivel * 12, y, pagina.width(), alto), Qt::AlignLeft | Qt::AlignVCenter, caption);
                p.setFont(fuente);
            });
            // Walks the model, not the view, so records inside folded groups are printed too. A
            // child is a group, a record, or, with neither a level nor a record number, the
            // group's footer.
            const int hijos = m_modelo->rowCount(g);
            for (int r = 0; r < hijos; ++r) {
                const QModelIndex h = m_modelo->index(r, 0, g);
                if (m_modelo->fNivelGrupo(h) >= 0) {
                    grupo(h);
                } else if (const int fila = m_modelo->fFilaDe(h); fila >= 0) {
                    filaDatos(fila);
                } else {
                    const QString pieGrupo = h.data().toString();
                    linea([&] { p.drawText(QRect(2, y, pagina.width(), alto), Qt::AlignLeft | Qt::AlignVCenter, pieGrupo); });
                }
            }
        };
        // Counts the groups and not the top-level rows, because the grid's footer is also a
        // top-level row and is printed by pie().
        for (int g = 0; g < m_modelo->fNumGrupos(); ++g) grupo(m_modelo->index(g, 0));
        pie();
    }
    // Page breaks paint the footer of the page they close, so the last page needs its own here.
    piePagina();
    return paginas;
}

void clsReportControl::pVistaPrevia() {
    QPrinter impresora(QPrinter::HighResolution);
    QPrintPreviewDialog vista(&impresora, this);
    vista.setWindowTitle(QStringLiteral("Vista previa"));
    // The dialog asks for the pages again when its settings change, so each request paints the
    // whole report anew.
    connect(&vista, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pr) { fPinta(*pr); });
    vista.exec();
}

void clsReportControl::pImprime(QPrinter& impresora) const { fPinta(impresora); }
