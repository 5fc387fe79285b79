#pragma once
// The pages of a laid-out listing, one under another, in a scrolled view. Only the pages in
// sight are painted, each from the document when it comes into view; a few painted pages are
// kept for scrolling back and forth, so a listing of thousands of pages costs what a few
// pages cost. Zoom to the width, to the whole page or to a factor (1 = the page's real size).

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>
#include <QPair>

class clsDocumentoInforme;

class clsVistaPaginas : public QAbstractScrollArea {
    Q_OBJECT
public:
    // CienOAncho: the page at 100 %, or as wide as the view when it is wider than that
    enum ModoZoom { Personalizado, FitToWidth, FitInView, CienOAncho };

    explicit clsVistaPaginas(QWidget* parent = nullptr);

    // The document shown (kept by the caller); nullptr shows nothing.
    void pPonDocumento(const clsDocumentoInforme* documento);
    // The document's pages were laid out again: sizes, count and painted pages renewed.
    void updatePreview();

    int pageCount() const;
    // The page at the top of the view, from 1 (0 with no pages).
    int currentPage() const;
    void setCurrentPage(int pagina);

    ModoZoom zoomMode() const { return m_modo; }
    void setZoomMode(ModoZoom modo);
    double zoomFactor() const { return m_zoom; }
    void setZoomFactor(double factor);
    void zoomIn(double paso = 1.25);
    void zoomOut(double paso = 1.25);
    void fitToWidth() { setZoomMode(FitToWidth); }
    void fitInView() { setZoomMode(FitInView); }

    // Painted pages held now (the tests look that it stays small).
    int fPaginasPintadas() const { return int(m_pintadas.size()); }

signals:
    // The pages were laid out again, or the page at the top changed.
    void previewChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

public:
    QSizeF fTamanoPaginaMm() const;  // the page as drawn, in millimetres

private:
    double fPixelesPorMm() const;  // at zoom 1
    QSize fTamanoPagina() const;   // at the current zoom, in pixels
    int fAltoPaso() const;         // a page and the gap below it
    void pRecalcula();
    const QImage& fImagen(int pagina);

    const clsDocumentoInforme* m_doc = nullptr;
    ModoZoom m_modo = FitToWidth;
    double m_zoom = 1.0;
    int m_ultimaPagina = 0;
    QList<QPair<int, QImage>> m_pintadas;  // most recent first
};
