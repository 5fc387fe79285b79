/*
 * Draws the pages of a document as a column of images whose position follows from the zoom and the
 * scroll bars. pRecalcula is the centre: it derives the zoom from the mode, sets the scroll ranges
 * and goes back to the page in m_ultimaPagina, so callers set that field first. paintEvent then
 * asks fImagen for the pages in sight, which paints them or takes them from m_pintadas. Page
 * numbers run from 1 in the navigation methods and from 0 in painting and in the image list.
 */
#include "reports/ui/clsVistaPaginas.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/report/clsDocumentoInforme.h"

namespace {
constexpr int kMargen = 12;         // around the pages, in pixels
constexpr int kMaxPintadas = 6;     // painted pages kept
constexpr double kZoomMinimo = 0.1, kZoomMaximo = 8.0;
}  // namespace

clsVistaPaginas::clsVistaPaginas(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

// Only the address is stored: the document must stay alive until another one, or nullptr, is set.
void clsVistaPaginas::pPonDocumento(const clsDocumentoInforme* documento) {
    m_doc = documento;
    updatePreview();
}

void clsVistaPaginas::updatePreview() {
    // pRecalcula drops the images only when the zoom changes; here the contents may have changed
    // at the same zoom.
    m_pintadas.clear();
    pRecalcula();
    viewport()->update();
    emit previewChanged();
}

int clsVistaPaginas::pageCount() const { return m_doc ? m_doc->fNumPaginas() : 0; }

// With no document an A4 sheet stands in, so pRecalcula still has a page size to divide by.
QSizeF clsVistaPaginas::fTamanoPaginaMm() const {
    // the document's page size is already the one of its orientation (a sheet across is wider
    // than it is high): turning it again drew a page across as an upright one, cut at the right
    if (!m_doc) return QSizeF(210, 297);
    return m_doc->tamanoPagina;
}

// The horizontal resolution serves both axes, which keeps the page's proportions; 96 dpi gives
// about 3.78 pixels a millimetre.
double clsVistaPaginas::fPixelesPorMm() const { return logicalDpiX() / 25.4; }

QSize clsVistaPaginas::fTamanoPagina() const {
    const QSizeF mm = fTamanoPaginaMm();
    const double k = fPixelesPorMm() * m_zoom;
    // At 96 dpi and zoom 1 an A4 page is 794 x 1123 pixels; the minimum of 1 keeps the image from
    // being empty at any zoom.
    return QSize(qMax(1, qRound(mm.width() * k)), qMax(1, qRound(mm.height() * k)));
}

int clsVistaPaginas::fAltoPaso() const { return fTamanoPagina().height() + kMargen; }

void clsVistaPaginas::pRecalcula() {
    const QSizeF mm = fTamanoPaginaMm();
    const QSize vista = viewport()->size();
    const double base = fPixelesPorMm();
    // A view 1024 pixels wide leaves 1000 between the margins; over the 793.7 of an A4 page at 96
    // dpi that is a zoom of about 1.26.
    const double zoomAncho = (vista.width() - 2.0 * kMargen) / (mm.width() * base);
    const double zoomAlto = (vista.height() - 2.0 * kMargen) / (mm.height() * base);
    const double anterior = m_zoom;
    if (m_modo == FitToWidth) m_zoom = zoomAncho;
    else if (m_modo == FitInView) m_zoom = qMin(zoomAncho, zoomAlto);
    else if (m_modo == CienOAncho) m_zoom = qMin(1.0, zoomAncho);
    // A view narrower than its two margins gives a negative zoom, which ends here as 0.1.
    m_zoom = qBound(kZoomMinimo, m_zoom, kZoomMaximo);
    if (!qFuzzyCompare(anterior, m_zoom)) m_pintadas.clear();
    // keep the page at the top where it was
    const int pagina = qMax(1, m_ultimaPagina);
    const QSize p = fTamanoPagina();
    const int n = pageCount();
    // The margin above the first page plus one step a page: three pages of 1123 pixels take 12 + 3
    // * 1135 = 3417.
    const int alto = n > 0 ? kMargen + n * fAltoPaso() : 0;
    const int ancho = p.width() + 2 * kMargen;
    verticalScrollBar()->setPageStep(vista.height());
    horizontalScrollBar()->setPageStep(vista.width());
    // A smaller range can move the bar and so call scrollContentsBy, which rewrites
    // m_ultimaPagina; that is why pagina was read before.
    verticalScrollBar()->setRange(0, qMax(0, alto - vista.height()));
    horizontalScrollBar()->setRange(0, qMax(0, ancho - vista.width()));
    // The document may now have fewer pages than before, hence the limit to n.
    if (n > 0 && m_ultimaPagina > 0) verticalScrollBar()->setValue((qMin(pagina, n) - 1) * fAltoPaso());
}

int clsVistaPaginas::currentPage() const {
    const int n = pageCount();
    if (n == 0) return 0;
    // the page whose band holds the upper third of the view
    const int y = verticalScrollBar()->value() + viewport()->height() / 3;
    // With steps of 1135, a view 900 high scrolled to 900 gives 1200 / 1135 + 1 = 2: page 2 counts
    // as current although the foot of page 1 is still in sight.
    return qBound(1, y / fAltoPaso() + 1, n);
}

void clsVistaPaginas::setCurrentPage(int pagina) {
    const int n = pageCount();
    if (n == 0) return;
    // Callers may ask for one page before the first or after the last; the bound keeps them on the
    // end page.
    pagina = qBound(1, pagina, n);
    verticalScrollBar()->setValue((pagina - 1) * fAltoPaso());
    // Set after the scroll, since scrollContentsBy may have stored another page when the bar
    // stopped at its end.
    m_ultimaPagina = pagina;
    emit previewChanged();
}

void clsVistaPaginas::setZoomMode(ModoZoom modo) {
    const int pagina = currentPage();
    m_modo = modo;
    m_ultimaPagina = pagina;
    pRecalcula();
    viewport()->update();
}

void clsVistaPaginas::setZoomFactor(double factor) {
    // Read before m_zoom changes: currentPage divides the scroll position by the page step of the
    // zoom in force.
    const int pagina = currentPage();
    m_modo = Personalizado;
    m_zoom = factor;
    // pRecalcula compares against m_zoom, which already holds the new factor, and would find no
    // change.
    m_pintadas.clear();
    m_ultimaPagina = pagina;
    pRecalcula();
    viewport()->update();
}

void clsVistaPaginas::zoomIn(double paso) { setZoomFactor(m_zoom * paso); }
void clsVistaPaginas::zoomOut(double paso) { setZoomFactor(m_zoom / paso); }

// Looks the page up, moving it to the front when found, or paints it and drops the one longest
// unused beyond six. The reference points into m_pintadas and is good only until the list changes.
const QImage& clsVistaPaginas::fImagen(int pagina) {
    for (int i = 0; i < m_pintadas.size(); ++i) {
        if (m_pintadas[i].first != pagina) continue;
        if (i > 0) m_pintadas.move(i, 0);
        return m_pintadas.first().second;
    }
    const QSize tam = fTamanoPagina();
    const double k = fPixelesPorMm() * m_zoom;  // pixels a millimetre
    QImage imagen(tam, QImage::Format_RGB32);
    // the image's resolution is the zoom's, so that type sizes in points scale with it
    imagen.setDotsPerMeterX(qRound(k * 1000));
    imagen.setDotsPerMeterY(qRound(k * 1000));
    imagen.fill(Qt::white);
    {
        // The inner block ends the painter before the image is moved into the list.
        QPainter p(&imagen);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        m_doc->pPintaPagina(p, pagina, k, k);
    }
    m_pintadas.prepend({pagina, std::move(imagen)});
    while (m_pintadas.size() > kMaxPintadas) m_pintadas.removeLast();
    return m_pintadas.first().second;
}

void clsVistaPaginas::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const int n = pageCount();
    if (n == 0 || !m_doc) return;
    const QSize tam = fTamanoPagina();
    const int paso = fAltoPaso();
    const int y0 = verticalScrollBar()->value();
    const int alto = viewport()->height();
    // A page narrower than the view is centred: 794 pixels in a view of 1000 start at 12 + (1000 -
    // 794 - 24) / 2 = 103. A wider one starts at the margin, less the horizontal scroll.
    const int x = kMargen - horizontalScrollBar()->value() +
                  qMax(0, (viewport()->width() - tam.width() - 2 * kMargen) / 2);
    // First page that can be in sight, from 0: scrolled to 2400 with steps of 1135, (2400 - 12) /
    // 1135 = 2, whose top lies at y = -118.
    const int primera = qMax(0, (y0 - kMargen) / paso);
    for (int i = primera; i < n; ++i) {
        const int y = kMargen + i * paso - y0;
        if (y >= alto) break;
        const QRect r(QPoint(x, y), tam);
        p.fillRect(r.translated(3, 3), QColor(0, 0, 0, 80));
        p.drawImage(r.topLeft(), fImagen(i));
        p.setPen(Qt::gray);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void clsVistaPaginas::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // 0 means that no page has been noted yet; without one pRecalcula would not set the scroll
    // position.
    if (m_ultimaPagina == 0) m_ultimaPagina = currentPage();
    pRecalcula();
}

void clsVistaPaginas::scrollContentsBy(int, int) {
    // The whole view is repainted, as the painted pages are at hand in m_pintadas.
    viewport()->update();
    const int pagina = currentPage();
    if (pagina != m_ultimaPagina) {
        m_ultimaPagina = pagina;
        emit previewChanged();
    }
}

void clsVistaPaginas::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageDown:
        setCurrentPage(currentPage() + 1);
        return;
    case Qt::Key_PageUp:
        setCurrentPage(currentPage() - 1);
        return;
    case Qt::Key_Home:
        // Home and End without Ctrl go on to the base class.
        if (e->modifiers() & Qt::ControlModifier) return setCurrentPage(1);
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) return setCurrentPage(pageCount());
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(e);
}
