/*
 * Paints a laid-out listing and writes it out as PDF or xlsx. The pages come from the kept
 * vectors, or from a source that lays them out again from the first at each call and hands them to
 * a callback, which answers whether to go on. Painting goes through pPinta, which turns
 * millimetres into device units by the factors kx and ky and shares one set of made fonts through
 * a job. Both exports write a temporary file beside the target, which replaces it only once the
 * writing has succeeded.
 */
#include "platform/report/clsDocumentoInforme.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <vector>
#include <QMap>
#include <algorithm>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <xlsxwriter.h>

#include "platform/report/clsFormulaInforme.h"

namespace {
// Pages kept around the one a viewer asks for: a few before it, more after it (reading order).
constexpr int kCacheAntes = 2, kCacheDespues = 6;
// The finished temporary file takes the place of `ruta`.
bool fSustituyeFichero(const QString& temporal, const QString& ruta, QString& error) {
    // QFile::rename does not overwrite, so the old file has to go first. If it cannot be removed
    // the rename fails too, and the temporary file is deleted instead of being left behind.
    QFile::remove(ruta);
    if (QFile::rename(temporal, ruta)) return true;
    QFile::remove(temporal);
    error = QStringLiteral("No se puede escribir el fichero %1").arg(ruta);
    return false;
}
}  // namespace

void clsDocumentoInforme::pPonFuente(clsFuentePaginas fuente, int numPaginas) {
    paginas.clear();
    filas.clear();
    m_cache.clear();
    // From here on m_fuente is the one to test, since `fuente` has been moved from. An empty
    // function leaves the document in its kept mode, with no pages.
    m_fuente = std::move(fuente);
    m_numPaginas = m_fuente ? numPaginas : 0;
}

// The reference points into `paginas` or into the cache. A later call that misses the cache clears
// it, so a caller that needs the page for longer must copy it.
const clsPaginaInforme& clsDocumentoInforme::fPagina(int pagina) const {
    static const clsPaginaInforme vacia;
    if (!m_fuente) return pagina >= 0 && pagina < paginas.size() ? paginas[pagina] : vacia;
    if (pagina < 0 || pagina >= m_numPaginas) return vacia;
    auto it = m_cache.constFind(pagina);
    if (it != m_cache.constEnd()) return it.value();
    // A miss lays the listing out again from page 0. For page 10, pages 0 to 7 are dropped, 8 to
    // 16 are kept and the source is stopped at 16, so that asking next for 9 or 11 costs no
    // layout.
    m_cache.clear();
    const int desde = pagina - kCacheAntes, hasta = pagina + kCacheDespues;
    QString error;
    m_fuente(false,
             [&](int n, clsPaginaInforme& pg) {
                 if (n >= desde) m_cache.insert(n, std::move(pg));
                 return n < hasta;
             },
             error);
    // The source may have ended or failed before reaching the page, so it is looked up again; the
    // error text goes no further and the caller gets the empty page.
    it = m_cache.constFind(pagina);
    return it != m_cache.constEnd() ? it.value() : vacia;
}

// A font is made, and its metrics asked, once for a painting: a page's texts change font
// at almost every object (labels in bold, values not), and a new font's first metrics cost
// far more than the text they place.
struct clsDocumentoInforme::tFuentes {
    struct tFuente {
        QString nombre;
        double tamano;
        bool negrita, cursiva, subrayado;
        QFont font;
        QFontMetricsF metricas;
        double ascenso;
    };
    std::vector<tFuente> hechas;
    const tFuente& fDe(const clsOpDibujo& op, const QPaintDevice* dispositivo) {
        // The size compared is the one the operation asks for, not the one used: a size of 0 is
        // drawn at 9 points, yet is stored as 0 and so found again the next time.
        for (const tFuente& f : hechas)
            if (f.tamano == op.tamano && f.negrita == op.negrita && f.cursiva == op.cursiva &&
                f.subrayado == op.subrayado && f.nombre == op.fuente)
                return f;
        QFont font(op.fuente);
        font.setPointSizeF(op.tamano > 0 ? op.tamano : 9);
        font.setBold(op.negrita);
        font.setItalic(op.cursiva);
        font.setUnderline(op.subrayado);
        // The metrics are taken for the device being painted, as widths and ascents depend on its
        // resolution; a tFuentes must therefore serve one device only.
        QFontMetricsF metricas(font, dispositivo);
        const double ascenso = metricas.ascent();
        // Adding a font can move the whole vector, so a reference returned earlier ends here.
        // pPinta holds just the latest one and replaces it at each call.
        hechas.push_back({op.fuente, op.tamano, op.negrita, op.cursiva, op.subrayado, font, metricas, ascenso});
        return hechas.back();
    }
};

void clsDocumentoInforme::pPintaPagina(QPainter& p, int pagina, double kx, double ky) const {
    if (pagina < 0 || pagina >= fNumPaginas()) return;
    tFuentes fuentes;
    pPinta(p, fPagina(pagina), kx, ky, fuentes);
}

// Draws the operations in their order, later ones over earlier ones. The font and pen are changed
// only when an operation needs another, so each branch that touches the pen has to keep
// `colorActual` true to it.
void clsDocumentoInforme::pPinta(QPainter& p, const clsPaginaInforme& pagina, double kx, double ky, tFuentes& fuentes) {
    auto rect = [&](const QRectF& r) { return QRectF(r.x() * kx, r.y() * ky, r.width() * kx, r.height() * ky); };
    // An invalid colour differs from each valid one, so the first text sets its own pen.
    QColor colorActual;
    p.setPen(colorActual);
    const tFuentes::tFuente* actual = nullptr;
    for (const clsOpDibujo& op : pagina.ops) {
        switch (op.tipo) {
        case clsOpDibujo::Texto: {
            if (!actual || op.fuente != actual->nombre || op.tamano != actual->tamano || op.negrita != actual->negrita ||
                op.cursiva != actual->cursiva || op.subrayado != actual->subrayado) {
                actual = &fuentes.fDe(op, p.device());
                p.setFont(actual->font);
            }
            if (op.color != colorActual) {
                p.setPen(op.color);
                colorActual = op.color;
            }
            const QRectF r = rect(op.r);
            if (op.texto.contains(QLatin1Char('\n'))) {
                const int alin = (op.alineacion == 1 ? Qt::AlignHCenter : op.alineacion == 2 ? Qt::AlignRight : Qt::AlignLeft) |
                                 Qt::AlignTop;
                p.drawText(r, alin | Qt::TextWordWrap, op.texto);
            } else {
                // One line from its baseline: much cheaper than laying the text out in a box.
                double x = r.left();
                if (op.alineacion != 0) {
                    const double ancho = actual->metricas.horizontalAdvance(op.texto);
                    // In a box from 100 to 200, a text 40 wide starts at 160 when aligned right
                    // and at 130 when centred. A text wider than its box overflows it on the left
                    // or on both sides.
                    x = op.alineacion == 2 ? r.right() - ancho : r.left() + (r.width() - ancho) / 2;
                }
                // drawText at a point takes the baseline, while the box gives the top of the line;
                // the ascent is the distance between them.
                p.drawText(QPointF(x, r.top() + actual->ascenso), op.texto);
            }
            break;
        }
        case clsOpDibujo::Linea: {
            // The line's pen replaces the text's, so the remembered colour is forgotten and the
            // next text sets its pen again, even when its colour is the one used before.
            colorActual = QColor();
            QPen pen(op.color);
            // The least width of 0.05 mm keeps the pen from reaching 0, which Qt draws as a
            // one-pixel line at any scale.
            pen.setWidthF(qMax(0.05, op.grosor) * kx);
            p.setPen(pen);
            p.drawLine(QPointF(op.r.left() * kx, op.r.top() * ky), QPointF(op.r.right() * kx, op.r.bottom() * ky));
            break;
        }
        case clsOpDibujo::Caja: {
            colorActual = QColor();
            if (op.grosor > 0) {
                QPen pen(op.color);
                pen.setWidthF(op.grosor * kx);
                p.setPen(pen);
            } else {
                p.setPen(Qt::NoPen);
            }
            p.setBrush(op.relleno.isValid() ? QBrush(op.relleno) : QBrush(Qt::NoBrush));
            p.drawRect(rect(op.r));
            p.setBrush(Qt::NoBrush);
            break;
        }
        case clsOpDibujo::Imagen:
            if (!op.imagen.isNull()) p.drawImage(rect(op.r), op.imagen);
            break;
        }
    }
}

bool clsDocumentoInforme::fPinta(QPagedPaintDevice& d, QString& error, int desde, int hasta) const {
    // A negative or too high `hasta` means the last page. With no pages it becomes -1 and no page
    // is painted.
    if (hasta < 0 || hasta >= fNumPaginas()) hasta = fNumPaginas() - 1;
    QPainter p;
    if (!p.begin(&d)) {
        error = QStringLiteral("No se puede iniciar la impresión del listado");
        return false;
    }
    const QRectF pag = d.pageLayout().fullRectPixels(d.logicalDpiX());
    // Device units per millimetre: an A4 sheet at 300 dpi is about 2480 pixels wide, and 2480 /
    // 210 gives about 11.8.
    const double kx = pag.width() / tamanoPagina.width();
    const double ky = pag.height() / tamanoPagina.height();
    // The device paints from its printable area: the template's positions are on the paper.
    const QRectF util = d.pageLayout().paintRectPixels(d.logicalDpiX());
    p.translate(-util.left(), -util.top());
    tFuentes fuentes;
    if (!m_fuente) {
        for (int i = desde; i <= hasta; ++i) {
            // The device opens with its first page ready, so a new one is asked for only before
            // the second and later pages.
            if (i > desde && !d.newPage()) {
                error = QStringLiteral("No se puede añadir la página %1 del listado").arg(i + 1);
                return false;
            }
            pPinta(p, paginas[i], kx, ky, fuentes);
        }
        p.end();
        return true;
    }
    // Each page painted as soon as it is laid out, then released.
    bool ok = true;
    // The source starts at page 0 whatever the range, so the pages before `desde` are laid out and
    // passed over. The callback answers false both at the normal end and when the device refuses a
    // page; `ok` tells the two apart, and `hecho` carries the source's own failure.
    const bool hecho = m_fuente(false,
                                [&](int n, clsPaginaInforme& pg) {
                                    if (n < desde) return true;
                                    if (n > hasta) return false;
                                    if (n > desde && !d.newPage()) {
                                        error = QStringLiteral("No se puede añadir la página %1 del listado").arg(n + 1);
                                        ok = false;
                                        return false;
                                    }
                                    pPinta(p, pg, kx, ky, fuentes);
                                    return n < hasta;
                                },
                                error);
    p.end();
    return ok && hecho;
}

bool clsDocumentoInforme::fGuardaPdf(const QString& ruta, QString& error) const {
    const QString temporal = ruta + QStringLiteral(".tmp");
    {
        QPdfWriter w(temporal);
        w.setTitle(titulo);
        w.setCreator(QStringLiteral("Pradomar"));
        w.setResolution(300);
        QPageLayout pl(QPageSize(tamanoPagina, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
        // Full page mode without margins makes the printable area the whole sheet, so the shift in
        // fPinta is zero here. The enclosing block destroys the writer, and so closes the file,
        // before it is renamed.
        pl.setMode(QPageLayout::FullPageMode);
        w.setPageLayout(pl);
        if (fNumPaginas() == 0) {
            QPainter p(&w);  // an empty listing still gives one blank page
        } else if (!fPinta(w, error)) {
            QFile::remove(temporal);
            return false;
        }
    }
    return fSustituyeFichero(temporal, ruta, error);
}

// Turns the bands' cells into a grid in four steps: gather the rows, cut them into lines by
// height, take the columns from the left edges of the records, and write each line. libxlsxwriter
// writes the file when the workbook is closed, which is why each way out after the workbook is
// made goes through workbook_close.
bool clsDocumentoInforme::fGuardaXlsx(const QString& ruta, QString& error) const {
    const QString temporal = ruta + QStringLiteral(".tmp");
    const QByteArray rutaLocal = QFile::encodeName(temporal);
    lxw_workbook* wb = workbook_new(rutaLocal.constData());
    if (!wb) {
        error = QStringLiteral("No se puede crear el fichero %1").arg(ruta);
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* fFecha = workbook_add_format(wb);
    format_set_num_format(fFecha, "dd/mm/yyyy");
    // One workbook format for each number format text, made at its first use and shared by the
    // cells after it.
    QMap<QString, lxw_format*> formatos;

    // The rows: kept, or gathered from the pages laid out again.
    QVector<clsFilaInforme> reunidas;
    if (m_fuente) {
        QString e;
        const bool ok = m_fuente(true,
                                 [&](int, clsPaginaInforme& pg) {
                                     reunidas += std::move(pg.filas);
                                     return true;
                                 },
                                 e);
        if (!ok) {
            // Closing frees the workbook but also leaves a file, so the removal has to come
            // second.
            workbook_close(wb);
            QFile::remove(temporal);
            error = e;
            return false;
        }
    }
    // This hides the member of the same name: from here on `filas` is whichever set of rows
    // applies.
    const QVector<clsFilaInforme>& filas = m_fuente ? reunidas : this->filas;

    // The sheet reads as the listing: the report and page header texts, one row per line of
    // them, above the column header row; then the records; then the totals. A band's objects
    // at different heights are lines of their own (within a millimetre they are one line).
    struct Linea {
        // These point into `filas`, which must stay unchanged until the last cell is written.
        QVector<const clsCeldaInforme*> celdas;
        bool detalle = false;
    };
    QVector<Linea> lineas;
    for (const auto& f : filas) {
        QVector<const clsCeldaInforme*> orden;
        for (const auto& c : f.celdas) orden << &c;
        // A stable sort, so that cells at the same height keep the order they were printed in.
        std::stable_sort(orden.begin(), orden.end(), [](const clsCeldaInforme* a, const clsCeldaInforme* b) { return a->y < b->y; });
        double arriba = 0;
        for (int i = 0; i < orden.size(); ++i) {
            // The height is measured from the first cell of the line, not from the previous cell.
            // Tops at 0, 0.6 and 1.4 give two lines: 0.6 joins the first, and 1.4 opens another
            // although it is only 0.8 below its neighbour.
            if (i == 0 || orden[i]->y - arriba > 1.0) {
                lineas.append(Linea());
                lineas.last().detalle = f.detalle;
                arriba = orden[i]->y;
            }
            lineas.last().celdas << orden[i];
        }
    }
    for (Linea& l : lineas)
        std::stable_sort(l.celdas.begin(), l.celdas.end(), [](const clsCeldaInforme* a, const clsCeldaInforme* b) { return a->x < b->x; });

    // Columns: the left edges of the records' objects, to the millimetre (of every object when
    // the listing has no records). Any other text goes to the column it starts in, or the next
    // free one of its row.
    QVector<int> bordes;
    for (const Linea& l : lineas)
        if (l.detalle)
            for (const clsCeldaInforme* c : l.celdas) bordes << qRound(c->x);
    if (bordes.isEmpty())
        for (const Linea& l : lineas)
            for (const clsCeldaInforme* c : l.celdas) bordes << qRound(c->x);
    std::sort(bordes.begin(), bordes.end());
    bordes.erase(std::unique(bordes.begin(), bordes.end()), bordes.end());
    // The column is the last edge not to the right of x. With edges 10, 40 and 90, an x of 55
    // gives column 1, and an x of 5, left of them all, gives 0. x is rounded as the edges were, or
    // 39.6 would miss the column at 40.
    auto columnaDe = [&](double x) {
        const auto it = std::upper_bound(bordes.cbegin(), bordes.cend(), qRound(x));
        return it == bordes.cbegin() ? 0 : int(it - bordes.cbegin()) - 1;
    };
    QVector<int> anchos;  // characters, for the column widths

    lxw_row_t fila = 0;
    for (const Linea& l : lineas) {
        QVector<bool> ocupada;
        bool escrita = false;
        for (const clsCeldaInforme* c : l.celdas) {
            const QVariant& v = c->valor;
            // A null or blank value is skipped before it takes a column, so it neither pushes its
            // neighbours to the right nor counts as a written row.
            if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())) continue;
            int k = columnaDe(c->x);
            while (k < ocupada.size() && ocupada[k]) ++k;
            // A crowded header line can run past the last record column; the vectors grow to
            // follow it.
            if (k >= ocupada.size()) ocupada.resize(k + 1);
            ocupada[k] = true;
            escrita = true;
            if (k >= anchos.size()) anchos.resize(k + 1);
            const lxw_col_t col = lxw_col_t(k);
            if (clsFormulaInforme::fEsNumero(v)) {
                lxw_format* fm = nullptr;
                if (!c->formato.isEmpty()) {
                    fm = formatos.value(c->formato, nullptr);
                    if (!fm) {
                        fm = workbook_add_format(wb);
                        format_set_num_format(fm, c->formato.toUtf8().constData());
                        formatos.insert(c->formato, fm);
                    }
                }
                worksheet_write_number(ws, fila, col, v.toDouble(), fm);
                anchos[k] = qMax(anchos[k], 12);
            } else if (clsFormulaInforme::fEsFecha(v)) {
                const QDateTime d = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
                lxw_datetime dt{d.date().year(), d.date().month(), d.date().day(), d.time().hour(), d.time().minute(),
                                double(d.time().second())};
                worksheet_write_datetime(ws, fila, col, &dt, fFecha);
                anchos[k] = qMax(anchos[k], 11);
            } else {
                const QString t = v.toString();
                worksheet_write_string(ws, fila, col, t.toUtf8().constData(), nullptr);
                // the long titles of the header lines may run over the next cells
                if (l.detalle) anchos[k] = qMax(anchos[k], int(t.size()));
                else if (!bordes.isEmpty()) anchos[k] = qMax(anchos[k], qMin(int(t.size()), 12));
            }
        }
        if (escrita) ++fila;  // a line whose texts are all blank leaves no empty row
    }
    // Two characters of margin, held between 8 and 60: a longest text of 3 gives 8, one of 20
    // gives 22 and one of 80 gives 60.
    for (int k = 0; k < anchos.size(); ++k)
        worksheet_set_column(ws, lxw_col_t(k), lxw_col_t(k), qBound(8, anchos[k] + 2, 60), nullptr);
    // Failures to write the file, such as a full disk or a folder without permission, show up here
    // rather than in the calls that write the cells.
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) {
        QFile::remove(temporal);
        error = QStringLiteral("No se puede escribir el fichero %1: %2").arg(ruta, QString::fromUtf8(lxw_strerror(e)));
        return false;
    }
    return fSustituyeFichero(temporal, ruta, error);
}

// A page without text still adds an empty string, so that the index in the list is the page
// number. A source that fails leaves the list short, with no error given.
QStringList clsDocumentoInforme::fTextoPaginas() const {
    QStringList r;
    auto texto = [&r](const clsPaginaInforme& p) {
        QStringList t;
        for (const auto& op : p.ops)
            if (op.tipo == clsOpDibujo::Texto && !op.texto.isEmpty()) t << op.texto;
        r << t.join(QLatin1Char('\n'));
    };
    if (!m_fuente) {
        for (const auto& p : paginas) texto(p);
        return r;
    }
    QString error;
    m_fuente(false,
             [&](int, clsPaginaInforme& pg) {
                 texto(pg);
                 return true;
             },
             error);
    return r;
}
