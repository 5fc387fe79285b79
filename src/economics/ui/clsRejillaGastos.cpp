/*
 * Lets the user type into the grid's cells through a single line edit laid over the current cell.
 * A key or a double click leads to pEditaCelda, which remembers the cell in m_fila and m_col; the
 * event filter then takes the editor's keys, and pConfirmaEdicion writes the text back as a
 * formatted amount or a checked text. An m_fila of -1 means that no edit waits to be stored, and
 * both commit and cancel set it before they move the focus.
 */
#include "economics/ui/clsRejillaGastos.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"

clsRejillaGastos::clsRejillaGastos(const QStringList& cabeceras, const QList<int>& anchosTwips,
                                   const QSet<int>& columnasImporte, const QSet<int>& columnasTexto, QWidget* padre)
    : QTableWidget(0, cabeceras.size(), padre), m_importes(columnasImporte), m_textos(columnasTexto) {
    QFont negrita = horizontalHeader()->font();
    negrita.setBold(true);
    horizontalHeader()->setFont(negrita);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->hide();
    pFijaColumnas(cabeceras, anchosTwips);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A child of the viewport, so the rectangle visualRect gives in pEditaCelda, in viewport
    // coordinates, fits it unchanged.
    m_editor = new QLineEdit(viewport());
    m_editor->setObjectName(QStringLiteral("ElEdit"));
    m_editor->hide();
    m_editor->installEventFilter(this);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int f, int c) {
        setCurrentCell(f, c);
        if (fEditable(c)) pEditaCelda(fTexto(f, c), true);
    });
}

// Drops all the rows. Widths are divided by 15, the twips in a pixel at 96 dpi, so 1500 becomes
// 100; columns without a width given keep the one they have.
void clsRejillaGastos::pFijaColumnas(const QStringList& cabeceras, const QList<int>& anchosTwips) {
    setRowCount(0);
    setColumnCount(cabeceras.size());
    setHorizontalHeaderLabels(cabeceras);
    for (int i = 0; i < anchosTwips.size() && i < cabeceras.size(); ++i) setColumnWidth(i, anchosTwips[i] / 15);
}

// Each column gets an item even when celdas is shorter, because pPonTexto writes nothing where
// there is no item.
void clsRejillaGastos::pAnadeFila(const QStringList& celdas) {
    const int f = rowCount();
    insertRow(f);
    for (int c = 0; c < columnCount(); ++c) {
        auto* item = new QTableWidgetItem(c < celdas.size() ? celdas[c] : QString());
        if (m_importes.contains(c)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(f, c, item);
    }
}

QString clsRejillaGastos::fTexto(int fila, int col) const {
    const QTableWidgetItem* i = item(fila, col);
    return i ? i->text() : QString();
}

void clsRejillaGastos::pPonTexto(int fila, int col, const QString& texto) {
    if (QTableWidgetItem* i = item(fila, col)) i->setText(texto);
}

double clsRejillaGastos::fImporte(int fila, int col) const { return fValorNumero(fTexto(fila, col)); }

QString clsRejillaGastos::fFormatoImporte(double valor) { return fFormatoNumero(valor, gSesion().formatoImporte); }

bool clsRejillaGastos::fEditando() const { return m_editor->isVisible(); }

// The cell is remembered here so that the text later goes to it even if a click has made another
// cell current.
void clsRejillaGastos::pEditaCelda(const QString& inicial, bool seleccionar) {
    m_fila = currentRow();
    m_col = currentColumn();
    if (m_fila < 0 || !fEditable(m_col)) return;
    m_editor->setGeometry(visualRect(model()->index(m_fila, m_col)));
    m_editor->setAlignment(m_importes.contains(m_col) ? Qt::AlignRight : Qt::AlignLeft);
    m_editor->setText(inicial);
    m_editor->show();
    m_editor->setFocus();
    if (seleccionar) m_editor->selectAll();
    else m_editor->setCursorPosition(inicial.size());
}

void clsRejillaGastos::pConfirmaEdicion() {
    if (!fEditando() || m_fila < 0) return;
    const QString texto = m_editor->text();
    const int fila = m_fila;
    // Must come before setFocus: the editor's FocusOut calls this method again while the editor is
    // still visible, and the -1 makes that second call return at once.
    m_fila = -1;
    // the focus back on the grid before the editor goes: a focused editor that hides hands the
    // focus on as a Tab does, and the grid would move its current cell
    setFocus();
    m_editor->hide();
    if (m_importes.contains(m_col)) {
        pPonTexto(fila, m_col, fFormatoImporte(fValorNumero(texto)));
        return;
    }
    // fCompruebaTexto may change valor, and a false from it leaves the cell's old text. When it is
    // not set, the text is stored as typed.
    QString valor = texto;
    if (!fCompruebaTexto || fCompruebaTexto(fila, m_col, valor)) pPonTexto(fila, m_col, valor);
}

void clsRejillaGastos::pMueve(int paso) {
    // At the first or last row the move is dropped, and the column stays the same.
    const int destino = currentRow() + paso;
    if (destino >= 0 && destino < rowCount()) setCurrentCell(destino, currentColumn());
}

bool clsRejillaGastos::pTeclaEdicion(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        emit escape();
        return true;
    }
    const int col = currentColumn();
    if (currentRow() >= 0 && fEditable(col)) {
        const QString t = e->text();
        // A character above code 32 starts a new value in place of the old one. The space is code
        // 32, so it falls to the test below and opens the editor with the cell's text selected.
        // Ctrl combinations are left to the table.
        if (!t.isEmpty() && t.at(0).unicode() > 32 && !(e->modifiers() & Qt::ControlModifier)) {
            pEditaCelda(t, false);
            return true;
        }
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space ||
            e->key() == Qt::Key_F2) {
            pEditaCelda(fTexto(currentRow(), col), true);
            return true;
        }
    }
    return false;
}

void clsRejillaGastos::keyPressEvent(QKeyEvent* e) {
    if (!pTeclaEdicion(e)) QTableWidget::keyPressEvent(e);
}

bool clsRejillaGastos::eventFilter(QObject* o, QEvent* e) {
    if (o == m_editor && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Escape:
            m_fila = -1;  // the value being typed is dropped
            setFocus();
            m_editor->hide();
            emit escape();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pConfirmaEdicion();
            return true;
        case Qt::Key_Up:
            pConfirmaEdicion();
            pMueve(-1);
            return true;
        case Qt::Key_Down:
            pConfirmaEdicion();
            pMueve(1);
            return true;
        default:
            break;
        }
        const QString t = k->text();
        if (m_importes.contains(m_col) && (t == QLatin1String(".") || t == QLatin1String(","))) {
            // the text so far, without what the key replaces, reads as a number: the locale's mark
            QString antes = m_editor->text();
            // With 123 in the editor and its 3 selected, this leaves 12, which is a number; insert
            // then replaces the 3 with the decimal mark, whichever of the two keys was pressed.
            if (m_editor->hasSelectedText()) antes.remove(m_editor->selectionStart(), m_editor->selectedText().size());
            if (fEsNumero(antes)) {
                m_editor->insert(QString(fMarcaDecimal()));
                return true;
            }
        }
    }
    if (o == m_editor && e->type() == QEvent::FocusOut && fEditando()) {
        // a click elsewhere keeps what was typed
        pConfirmaEdicion();
    }
    return QTableWidget::eventFilter(o, e);
}
