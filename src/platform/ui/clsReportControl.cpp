#include "platform/ui/clsReportControl.h"

#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <functional>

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
    sortByColumn(-1, Qt::AscendingOrder);
    connect(this, &QTreeView::activated, this, [this](const QModelIndex& i) {
        const int fila = m_modelo->fFilaDe(i);
        if (fila >= 0) emit filaActivada(fila);
    });
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] {
        pAplicaAnchos();
        pAnchoContenido(0, m_modelo->fNumFilas());
        if (m_modelo->fColumnaGrupo() >= 0) {
            pExtiendeGrupos();
            pPliegaGrupos(false);
        }
    });
    connect(m_modelo, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& padre, int desde, int hasta) {
        // the records appended (each insertion is of the latest ones)
        if (!padre.isValid()) pAnchoContenido(m_modelo->fNumFilas() - (hasta - desde + 1), m_modelo->fNumFilas());
    });
}

void clsReportControl::pAnchoContenido(int desde, int hasta) {
    const auto& columnas = m_modelo->fColumnas();
    const QFontMetrics fm(font());
    const QFontMetrics fmCabecera(header()->font());
    hasta = qMin(hasta, desde + kFilasMedidas);
    for (int c = 0; c < columnas.size(); ++c) {
        if (isColumnHidden(c) || columnas[c].anchoTwips <= 0) continue;
        // the heading, with room for the sort mark
        int ancho = fmCabecera.horizontalAdvance(columnas[c].caption) + 24;
        for (int f = qMax(0, desde); f < hasta; ++f) ancho = qMax(ancho, fm.horizontalAdvance(m_modelo->fTexto(f, c)) + 12);
        ancho = qMin(ancho, kAnchoMaximo);
        if (ancho > columnWidth(c)) setColumnWidth(c, ancho);
    }
}

void clsReportControl::changeEvent(QEvent* e) {
    QTreeView::changeEvent(e);
    if (e->type() == QEvent::FontChange) pAnchoContenido(0, m_modelo->fNumFilas());
}

int clsReportControl::fAnadeColumna(const QString& caption, int anchoTwips, bool redimensionable,
                                    Qt::Alignment alineacion) {
    const int c = m_modelo->fAnadeColumna(caption, anchoTwips, redimensionable, alineacion);
    pAplicaAnchos();
    pAnchoContenido(0, m_modelo->fNumFilas());
    return c;
}

void clsReportControl::pAplicaAnchos() {
    const auto& columnas = m_modelo->fColumnas();
    for (int c = 0; c < columnas.size(); ++c) {
        header()->setSectionResizeMode(c, columnas[c].redimensionable ? QHeaderView::Interactive : QHeaderView::Fixed);
        setColumnWidth(c, columnas[c].anchoTwips / 15);
    }
}

void clsReportControl::pRedibuja() { m_modelo->pPuebla(); }

void clsReportControl::pAgrupa(int columna) { pAgrupa(columna >= 0 ? QVector<int>{columna} : QVector<int>{}); }

void clsReportControl::pAgrupa(const QVector<int>& columnas) {
    m_modelo->pAgrupa(columnas);
    setRootIsDecorated(!columnas.isEmpty());
    pExtiendeGrupos();
    pPliegaGrupos(false);
}

void clsReportControl::pExtiendeGrupos(const QModelIndex& padre) {
    for (int r = 0; r < m_modelo->rowCount(padre); ++r) {
        const QModelIndex i = m_modelo->index(r, 0, padre);
        if (m_modelo->fNivelGrupo(i) < 0) continue;
        setFirstColumnSpanned(r, padre, true);
        pExtiendeGrupos(i);
    }
}

void clsReportControl::pPliegaGrupos(bool plegar) {
    pPliegaNiveles(plegar ? 0 : static_cast<int>(m_modelo->fColumnasGrupo().size()));
}

void clsReportControl::pPliegaNiveles(int abiertos) {
    const std::function<void(const QModelIndex&)> pliega = [&](const QModelIndex& padre) {
        for (int r = 0; r < m_modelo->rowCount(padre); ++r) {
            const QModelIndex i = m_modelo->index(r, 0, padre);
            const int nivel = m_modelo->fNivelGrupo(i);
            if (nivel < 0) continue;
            setExpanded(i, nivel < abiertos);
            pliega(i);
        }
    };
    pliega(QModelIndex());
}

int clsReportControl::fFilaActual() const { return m_modelo->fFilaDe(currentIndex()); }

void clsReportControl::pSeleccionaFila(int fila) {
    const QModelIndex i = m_modelo->fIndiceDe(fila, 0);
    if (!i.isValid()) return;
    setCurrentIndex(i);
    scrollTo(i);
}

int clsReportControl::fPinta(QPagedPaintDevice& dispositivo) const {
    QPainter p(&dispositivo);
    if (!p.isActive()) return 0;
    const auto& columnas = m_modelo->fColumnas();
    const QRect pagina(0, 0, p.viewport().width(), p.viewport().height());
    // column widths in proportion to the grid's, to the page's width
    double total = 0;
    for (const auto& c : columnas) total += c.anchoTwips;
    if (total <= 0) total = 1;
    QVector<int> x(columnas.size() + 1, 0);
    for (int c = 0; c < columnas.size(); ++c) x[c + 1] = x[c] + int(pagina.width() * columnas[c].anchoTwips / total);
    QFont fuente = font();
    p.setFont(fuente);
    const int alto = p.fontMetrics().height() + 4;
    int paginas = 1;
    int y = 0;
    auto cabecera = [&] {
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
    auto linea = [&](const std::function<void()>& dibuja) {
        if (y + alto > pagina.height()) {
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
            for (int c = 0; c < columnas.size(); ++c) {
                QString t = f.textos.value(c);
                if (columnas[c].casilla) t = f.valores.value(c).toBool() ? QStringLiteral("[X]") : QStringLiteral("[ ]");
                p.drawText(QRect(x[c] + 2, y, x[c + 1] - x[c] - 4, alto), int(columnas[c].alineacion), t);
            }
            p.setPen(Qt::black);
        });
    };
    if (m_modelo->fColumnaGrupo() < 0) {
        for (int fila : m_modelo->fFilasOrdenadas()) filaDatos(fila);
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
            const int hijos = m_modelo->rowCount(g);
            for (int r = 0; r < hijos; ++r) {
                const QModelIndex h = m_modelo->index(r, 0, g);
                if (m_modelo->fNivelGrupo(h) >= 0) {
                    grupo(h);
                } else if (const int fila = m_modelo->fFilaDe(h); fila >= 0) {
                    filaDatos(fila);
                } else {
                    const QString pie = h.data().toString();
                    linea([&] { p.drawText(QRect(2, y, pagina.width(), alto), Qt::AlignLeft | Qt::AlignVCenter, pie); });
                }
            }
        };
        for (int g = 0; g < m_modelo->rowCount(); ++g) grupo(m_modelo->index(g, 0));
    }
    return paginas;
}

void clsReportControl::pVistaPrevia() {
    QPrinter impresora(QPrinter::HighResolution);
    QPrintPreviewDialog vista(&impresora, this);
    vista.setWindowTitle(QStringLiteral("Vista previa"));
    connect(&vista, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pr) { fPinta(*pr); });
    vista.exec();
}

void clsReportControl::pImprime(QPrinter& impresora) const { fPinta(impresora); }
