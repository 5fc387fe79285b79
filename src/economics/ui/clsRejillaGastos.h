#pragma once
// The capture grid of the cost windows: a table whose editable cells are typed through a text
// box laid over the cell. A printable key opens it with that character; a double click, Enter
// or the space bar open it on the cell's text, all selected. Enter commits; Up and Down commit
// and move one line (never past the first or the last). A "." or "," typed into a number
// becomes the locale's decimal mark. Amount cells take the number the text reads as, formatted
// with the amount format (0 for a text that is no number). Esc anywhere asks the window to
// close without saving.

#include <QSet>
#include <QTableWidget>
#include <functional>

#include "framework/ui/ClasesQt.h"

class clsRejillaGastos : public QTableWidget {
    Q_OBJECT
public:
    // headers with their widths in twips; columnasImporte are amounts, columnasTexto free text
    clsRejillaGastos(const QStringList& cabeceras, const QList<int>& anchosTwips, const QSet<int>& columnasImporte,
                     const QSet<int>& columnasTexto, QWidget* padre = nullptr);

    // The columns (headers with their widths in twips), only the header row left.
    void pFijaColumnas(const QStringList& cabeceras, const QList<int>& anchosTwips);
    // Adds a line; the cells are given as texts.
    void pAnadeFila(const QStringList& celdas);
    QString fTexto(int fila, int col) const;
    void pPonTexto(int fila, int col, const QString& texto);
    // The amount of a cell (0 when it reads as no number).
    double fImporte(int fila, int col) const;
    // The text shown for an amount.
    static QString fFormatoImporte(double valor);

    QLineEdit* fEditor() const { return m_editor; }
    // No cell can be edited while it is set.
    void pSoloLectura(bool solo) { m_soloLectura = solo; }
    // Checks a free-text cell's text as it is committed (it may complete it); false keeps the
    // cell's previous value.
    std::function<bool(int fila, int col, QString& texto)> fCompruebaTexto;
    bool fEditando() const;
    // Writes the editor's value back into its cell and closes it.
    void pConfirmaEdicion();

signals:
    void escape();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // A key on the grid itself: a printable character, Enter, space or F2 on an editable cell
    // opens the editor; Esc asks to close. True when taken.
    bool pTeclaEdicion(QKeyEvent* e);
    void pEditaCelda(const QString& inicial, bool seleccionar);
    bool fEditable(int col) const { return !m_soloLectura && (m_importes.contains(col) || m_textos.contains(col)); }
    void pMueve(int paso);

    QLineEdit* m_editor;
    QSet<int> m_importes, m_textos;
    int m_fila = -1, m_col = -1;
    bool m_soloLectura = false;
};
