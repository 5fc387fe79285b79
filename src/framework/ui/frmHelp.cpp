/*
 * Shows the rows of a lookup query in a grid, narrows them as the user types and writes the code
 * of the chosen row into the field of the data window that asked. The query, the field index and
 * the asking window are only read here, so they must be set before pMuestra, which loads the list,
 * places the window and starts its unrolling. Showing the window sizes the columns once, or closes
 * it when the list has no rows. The search works on rows held in memory when it can and otherwise
 * runs the query again with a condition. Choosing a row and leaving with Escape both hand the
 * focus back before closing.
 */
#include "framework/ui/frmHelp.h"
#include "platform/ui/Medidas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include "framework/ui/CabezaVentana.h"
#include "platform/clsModeloReport.h"
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/ConsultasCatalogo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/ColoresCampo.h"
#include "framework/ui/clsVentanaDatos.h"
#include "common/Globales.h"
#include "schema/NombresColumnas.h"

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("AYUDA DE ..........."));
    m_modelo = new clsModeloReport(this);
    linAyu = fNombrado<QTableView>("linAyu", this);
    linAyu->setModel(m_modelo);
    pRejillaLectura(linAyu);
    linAyu->installEventFilter(this);
    connect(linAyu, &QTableView::doubleClicked, this, [this] { pElige(); });
    Label1 = fNombrado<QLabel>("Label1", QStringLiteral("Descripción Contiene....:"), this);
    Campo = fNombrado<QLineEdit>("Campo", this);
    Campo->installEventFilter(this);
    connect(Campo, &QLineEdit::textEdited, this, &frmHelp::pBusca);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    raiz->addWidget(linAyu, 1);
    auto* fila = new QHBoxLayout;
    fila->addWidget(Label1);
    fila->addWidget(Campo, 1);
    raiz->addLayout(fila);
    // Each tick adds 800 twips to the height and qMin stops it at the final one: from 50 to 6000
    // twips takes about eight ticks. The tick after that finds nothing left to add and stops the
    // timer.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // the window unrolls to its height
        if (m_alto < m_altoFinal) {
            m_alto = qMin(m_altoFinal, m_alto + fPixeles(800));
            fMarco()->resize(fMarco()->width(), m_alto);
        } else {
            Timer1->stop();
        }
    });
}

// Moves, resizes and closes go to this widget: inside the MDI area the sub-window is the frame the
// user sees, and acting on the inner widget would leave that frame behind.
QWidget* frmHelp::fMarco() {
    if (QMdiSubWindow* sub = fMarcoMdi(this)) return sub;
    return this;
}

// Null when the asking window had its own connection and is gone; the callers test for it before
// using the result.
clsConexionBD* frmHelp::fConexion() const {
    // the asking window's own connection lives as long as that window
    if (mConexion) return mVentana ? mConexion : nullptr;
    return &fConexionAyuda(inTipoAyu);
}

// False has two meanings that m_fallida tells apart: it starts true so that the early returns
// count as failures, and ends false when the query ran and merely found nothing.
bool frmHelp::hayReg() {
    m_fallida = true;
    clsConexionBD* con = fConexion();
    if (!con || !con->fEstaAbierta() || stQuery.trimmed().isEmpty()) return false;
    // An error left by an earlier command would otherwise be taken for a failure of this query.
    con->pLimpiaError();
    const bool hay = con->fExiste(stQuery);
    m_fallida = !hay && con->fUltimoError() != 0;
    return hay;
}

int frmHelp::fFilas() const { return m_modelo->rowCount(); }

// Returns false before touching the model when the query cannot run, so the rows already listed
// stay. After that the order matters: columns first, then pInicia, the rows, and pPuebla once all
// are in.
bool frmHelp::fCargaFilas(const QString& sql, const QVariantList& valores) {
    clsConexionBD* con = fConexion();
    if (!con || !con->fEstaAbierta()) return false;
    bool ok = false;
    QSqlQuery q = con->fConsulta(sql, valores, ok);
    if (!ok) return false;
    const QSqlRecord rec = q.record();
    m_modelo->pBorraColumnas();
    QStringList nombres;
    for (int c = 0; c < rec.count(); ++c) nombres << rec.fieldName(c);
    // the headings read alike on both back-ends
    for (const QString& n : fNombresColumnas(*con, sql, nombres)) m_modelo->fAnadeColumna(n, 1500);
    m_modelo->pInicia();
    // each cell's text is its value's own, made when it is shown
    const int columnas = rec.count();
    while (q.next()) {
        const clsModeloReport::Celdas fila = m_modelo->fNuevaFila(columnas);
        for (int c = 0; c < columnas; ++c) fila.pValor(c, q.value(c));
    }
    m_modelo->pPuebla();
    return true;
}

void frmHelp::pMuestra() {
    // geometry: the main window's height less 3500 twips, unrolled from 50 twips
    long altoPrincipal = gSesion().altoPrincipal;
    if (altoPrincipal <= 0) {
        if (QScreen* s = QGuiApplication::primaryScreen()) altoPrincipal = fTwips(s->availableGeometry().height());
    }
    // A main window of 10000 twips gives 6500; one of 5000 would give 1500 and is raised to the
    // minimum of 3000.
    m_altoFinal = qMax(fPixeles(altoPrincipal - 3500), fPixeles(3000));
    m_alto = fPixeles(50);
    setWindowTitle(fTituloAyuda(stQuery));
    // the quick-search column of the catalogue
    const QString tabla = fTablaDeConsulta(stQuery).trimmed();
    QString rapido;
    if (fCampoRapido(tabla, rapido)) {
        m_rapido = rapido.trimmed();
        Label1->setText(m_rapido + QStringLiteral(".....: "));
    }
    // Forgets what an earlier search prepared, as its keys belong to the rows of the list it was
    // built from.
    m_enMemoria = 0;
    m_columnaBusqueda = -1;
    // The result is not tested here: with no rows in the model, showEvent closes the window.
    fCargaFilas(stQuery, {});
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // The quick-search column goes into the search query as a column, so only a plain name is
    // taken: "Nombre" passes, "A.Nombre" does not. Failing that, the first heading NOMBRE or
    // DESCRIPCION is used; with neither, m_columna is not set here, and while it is empty typing
    // does not search.
    if (!m_rapido.isEmpty() && identificador.match(m_rapido).hasMatch()) {
        m_columna = m_rapido;
    } else {
        for (int c = 0; c < m_modelo->columnCount(); ++c) {
            const QString n = m_modelo->fColumnas()[c].caption.toUpper();
            if (n == QLatin1String("NOMBRE") || n == QLatin1String("DESCRIPCION")) {
                m_columna = m_modelo->fColumnas()[c].caption;
                break;
            }
        }
    }
    QWidget* marco = this;
    if (clsVentanaDatos* v = fVentana()) {
        if (QMdiSubWindow* sub = fMarcoMdi(v); sub && sub->mdiArea()) {
            // The constructor made this a top-level window; it becomes a plain widget so that the
            // MDI sub-window can hold it.
            setWindowFlags(Qt::Widget);
            marco = sub->mdiArea()->addSubWindow(this);
        } else {
            // Changing the parent hides a widget, so this has to come before the calls to show.
            setParent(v->window(), Qt::Window);
        }
    }
    marco->move(0, 0);
    marco->resize(fPixeles(5025), m_alto);
    marco->show();
    show();
    marco->activateWindow();
    Timer1->start();
}

void frmHelp::pAjustaColumnas() {
    int suma = 0;
    // Limits the measuring on long lists; a longer text further down does not widen its column.
    const int muestra = qMin(m_modelo->rowCount(), 2000);  // the widest of the first rows
    for (int c = 0; c < m_modelo->columnCount(); ++c) {
        const QString nombre = m_modelo->fColumnas()[c].caption;
        int tamano = 0;
        for (int r = 0; r < muestra; ++r) tamano = qMax(tamano, static_cast<int>(m_modelo->fTexto(r, c).size()));
        const int ancho = fAnchoColumnaAyuda(nombre, tamano);
        linAyu->setColumnWidth(c, fPixeles(ancho));
        suma += ancho;
    }
    const int rejilla = fAnchoRejillaAyuda(suma);
    linAyu->setMinimumWidth(fPixeles(rejilla));
    fMarco()->resize(fPixeles(rejilla + 60), fMarco()->height());
}

void frmHelp::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    if (m_modelo->rowCount() == 0) {
        // The close waits for the event loop so that it does not run inside the show event, and it
        // is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] { fMarco()->close(); });
        return;
    }
    if (m_primera) {
        m_primera = false;
        pAjustaColumnas();
    }
    Campo->setFocus(Qt::OtherFocusReason);
    pSeleccionaFila(0);
}

void frmHelp::pSeleccionaFila(int fila) {
    if (fila < 0 || fila >= m_modelo->rowCount()) return;
    linAyu->selectRow(fila);
    linAyu->setCurrentIndex(m_modelo->index(fila, 0));
    linAyu->scrollTo(m_modelo->index(fila, 0), QAbstractItemView::PositionAtTop);
}

// m_enMemoria keeps the answer: 0 not tried yet, 1 keys ready, -1 search by query. It is set to -1
// before the checks so that every early return is remembered and the rows are not walked again at
// each keystroke.
bool frmHelp::fPreparaBusquedaEnMemoria() {
    if (m_enMemoria) return m_enMemoria > 0;
    // the most rows a list narrows in memory; a larger one is narrowed by its query
    constexpr int kMaxFilasEnMemoria = 250000;
    m_enMemoria = -1;
    clsConexionBD* con = fConexion();
    const int filas = m_modelo->fNumFilas();
    if (!con || filas > kMaxFilasEnMemoria) return false;
    for (int c = 0; c < m_modelo->columnCount() && m_columnaBusqueda < 0; ++c)
        if (m_modelo->fColumnas()[c].caption.compare(m_columna, Qt::CaseInsensitive) == 0) m_columnaBusqueda = c;
    if (m_columnaBusqueda < 0) return false;
    m_soloAscii = fPliegaSoloAscii(*con);
    m_claves.resize(filas);
    m_nulas.resize(filas);
    for (int r = 0; r < filas; ++r) {
        const QVariant v = m_modelo->fValor(r, m_columnaBusqueda);
        m_nulas[r] = v.isNull();
        // The key of a null row stays empty, and an empty key would match an empty search text;
        // m_nulas is what keeps such rows out.
        if (m_nulas[r]) continue;
        // a number or a date is written as text by each engine in its own way: its query says
        if (v.typeId() != QMetaType::QString) {
            m_claves.clear();
            m_nulas.clear();
            return false;
        }
        // The typed text is folded with the same m_soloAscii in pBusca; keys and text must be
        // folded alike or they would not match.
        m_claves[r] = fPliegaBusqueda(v.toString(), m_soloAscii);
    }
    m_enMemoria = 1;
    return true;
}

void frmHelp::pBusca(const QString& texto) {
    if (m_columna.isEmpty()) return;
    if (fPreparaBusquedaEnMemoria()) {
        const QString buscado = fPliegaBusqueda(texto, m_soloAscii);
        m_modelo->pFiltra([this, buscado](int fila) { return !m_nulas[fila] && m_claves[fila].contains(buscado); });
    } else {
        QVariantList valores;
        // Built from stQuery each time, not from the last search, so deleting characters widens
        // the list again.
        const QString sql = fConsultaConBusqueda(stQuery, m_columna, texto, valores);
        // a failed search leaves the list as it was
        if (!fCargaFilas(sql, valores)) return;
    }
    if (m_modelo->rowCount() > 0) pSeleccionaFila(0);
}

// Without mVentana, the first data window whose objectName is strForm is taken; null when there is
// none.
clsVentanaDatos* frmHelp::fVentana() const {
    if (mVentana) return mVentana;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<clsVentanaDatos*>(w); v && v->objectName() == strForm) return v;
    return nullptr;
}

void frmHelp::pElige() {
    const QModelIndex actual = linAyu->currentIndex();
    if (!actual.isValid()) {
        Campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // the code column of the list: the one named Codigo, else the first moved by the offset; a
    // list of short numbers (NumAbre first, the animal's code beside it) gives the short number
    int columna = -1;
    // In such a list the search for Codigo is skipped, columna stays -1 and the offset decides.
    const bool numeros = m_modelo->columnCount() > 0 &&
                         m_modelo->fColumnas()[0].caption.compare(QLatin1String("numabre"), Qt::CaseInsensitive) == 0;
    for (int c = 0; c < m_modelo->columnCount() && !numeros; ++c)
        if (m_modelo->fColumnas()[c].caption.compare(QLatin1String("codigo"), Qt::CaseInsensitive) == 0) {
            columna = c;
            break;
        }
    // Kept within the list: an offset of 3 in a list of two columns gives column 1.
    if (columna < 0) columna = qMin(fDesplazamientoAyuda(stQuery, strForm), m_modelo->columnCount() - 1);
    // The grid's row is translated by fFilaDe, since a filtered list no longer shows its rows at
    // their loaded positions.
    const QString codigo = m_modelo->fTexto(m_modelo->fFilaDe(actual), columna).trimmed();
    if (clsVentanaDatos* v = fVentana()) {
        if (QLineEdit* destino = v->Campo.value(inCampo, nullptr)) {
            // A disabled field cannot take the focus given below. The text goes in before the
            // focus, so the field is entered with the code already in it.
            if (!destino->isEnabled()) destino->setEnabled(true);
            destino->setText(codigo);
            m_elegido = true;
            v->fMarco()->activateWindow();
            destino->setFocus(Qt::OtherFocusReason);
        }
    }
    fMarco()->close();
}

// With alCampoSiguiente, a disabled field passes the focus to the next one: field 4 disabled gives
// field 5. If there is no next field, only the window is activated.
void frmHelp::pDevuelveFoco(bool alCampoSiguiente) {
    clsVentanaDatos* v = fVentana();
    if (!v) return;
    v->fMarco()->activateWindow();
    QLineEdit* destino = v->Campo.value(inCampo, nullptr);
    if (alCampoSiguiente && destino && !destino->isEnabled()) destino = v->Campo.value(inCampo + 1, nullptr);
    if (destino) destino->setFocus(Qt::OtherFocusReason);
}

bool frmHelp::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (obj == Campo) {
            // The focus stays in the search box while the arrows move the grid's selection, so the
            // user can go on typing. With no current row fila is -1, and Down then selects row 0.
            const int fila = linAyu->currentIndex().isValid() ? linAyu->currentIndex().row() : -1;
            switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter on an empty search box chooses nothing, but the key is still consumed.
                if (!Campo->text().isEmpty()) {
                    linAyu->setFocus(Qt::OtherFocusReason);
                    pElige();
                }
                return true;
            case Qt::Key_Up:
                if (fila > 0) pSeleccionaFila(fila - 1);
                return true;
            case Qt::Key_Down:
                if (m_modelo->rowCount() == 1) pSeleccionaFila(0);
                else if (m_modelo->rowCount() > 1 && fila + 1 < m_modelo->rowCount()) pSeleccionaFila(fila + 1);
                return true;
            default:
                break;
            }
        } else if (obj == linAyu && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            pElige();
            return true;
        }
    } else if (obj == Campo && ev->type() == QEvent::FocusIn) {
        pColorFoco(Campo);
        Campo->selectAll();
    } else if (obj == Campo && ev->type() == QEvent::FocusOut) {
        pColorCampo(Campo);
    }
    return QWidget::eventFilter(obj, ev);
}

void frmHelp::keyPressEvent(QKeyEvent* ev) {
    if (ev->key() == Qt::Key_F2) {
        Campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ev->key() == Qt::Key_Escape) {
        // The focus goes back while this window still exists, as closing it also deletes it.
        pDevuelveFoco(true);
        fMarco()->close();
        return;
    }
    QWidget::keyPressEvent(ev);
}

void frmHelp::closeEvent(QCloseEvent* ev) {
    Timer1->stop();
    // After a choice pElige has already activated the asking window and focused its field; any
    // other way of closing activates that window here.
    if (!m_elegido) {
        if (clsVentanaDatos* v = fVentana()) v->fMarco()->activateWindow();
    }
    QWidget::closeEvent(ev);
}
