#pragma once
// The report grid of list windows: a tree view over clsModeloReport (columns with widths in
// twips, widened to their heading and contents; a check column, group rows that fold, coloured
// rows, sorting by a column) with its own print and print preview.

#include <QString>
#include <QStringList>
#include <QTreeView>

#include "platform/clsModeloReport.h"

class QPagedPaintDevice;
class QPrinter;

class clsReportControl : public QTreeView {
    Q_OBJECT
public:
    explicit clsReportControl(QWidget* parent = nullptr);

    clsModeloReport* fModelo() const { return m_modelo; }
    int fAnadeColumna(const QString& caption, int anchoTwips, bool redimensionable = true,
                      Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter);
    int fAnadeFila(const QVector<QVariant>& valores, const QVector<QString>& textos = {}) {
        return m_modelo->fAnadeFila(valores, textos);
    }
    void pBorraFilas() { m_modelo->pBorraFilas(); }
    // Redraws after rows added between pInicia and pPuebla of the model.
    void pRedibuja();
    void pAgrupa(int columna);
    void pAgrupa(const QVector<int>& columnas);
    // Every group row folded or unfolded; or the groups of the first `abiertos` levels
    // unfolded and those below folded.
    void pPliegaGrupos(bool plegar);
    void pPliegaNiveles(int abiertos);
    // The record under the current row, -1 for none or a group row.
    int fFilaActual() const;
    void pSeleccionaFila(int fila);

    // Title printed above the grid.
    QString mTitulo;
    // Lines printed in bold at the top of every page, above the title.
    QStringList mCabecera;
    // The page footer: "&p" becomes the page's number, "&P" the number of pages (empty: none).
    QString mPie;
    // Paints the grid on a paged device (the printer or a PDF writer); returns the pages.
    int fPinta(QPagedPaintDevice& dispositivo) const;
    void pImprime(QPrinter& impresora) const;
    void pVistaPrevia();

signals:
    void filaActivada(int fila);

protected:
    void changeEvent(QEvent* e) override;

private:
    void pAplicaAnchos();
    // fPinta with the number of pages the footer shows.
    int fPintaPaginas(QPagedPaintDevice& dispositivo, int totalPaginas) const;
    // A column is never narrower than its heading or the texts of its rows (the first
    // kFilasMedidas from `desde`), up to kAnchoMaximo pixels: a whole ear tag, a whole code.
    void pAnchoContenido(int desde, int hasta);
    static constexpr int kFilasMedidas = 500;
    static constexpr int kAnchoMaximo = 400;
    // Group rows span the whole row, at every level under `padre`.
    void pExtiendeGrupos(const QModelIndex& padre = QModelIndex());
    clsModeloReport* m_modelo;
};
