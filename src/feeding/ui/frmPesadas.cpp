/*
 * Captures animal weights in two ways: frmPesadas takes one total for a group of animals, and
 * frmPesadaIndiv takes one weight per animal in a grid. pPrepara opens either window on its own
 * copy of the collection, and a failed save leaves the window open. The free functions at the end
 * build, fill, edit and read the weights grid, and rely on row i standing for element i of the
 * collection. clsEditorPeso edits the weight column and signals Enter and the arrow keys through
 * mueve, which leads back to pEditaFilaPeso.
 */
#include "feeding/ui/frmPesadas.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "platform/TextoFuente.h"

namespace {

void pError(const QString& mensaje, const QString& texto = QString()) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, texto, QString(), Boton::Aceptar);
}

}  // namespace

// ------------------------------------------------------------------ frmPesadas

frmPesadas::frmPesadas() : clsVentanaDatos(S("frmPesadas")) {
    QVBoxLayout* raiz = fDialogoCaptura(this, S("Captura de Pesadas"), {0, 2});
    fCamposDialogo(this, raiz, S("Imputación Masiva de Pesadas"), S("Introduzca los diferentes datos"),
                   {{"Fecha Pesada...............................:", 10},
                    {"Peso Total Animales......................:", 20}});
    lblTotal = new QLabel(S("Número Total de Animales: 0"), Fondo);
    lblTotal->setObjectName(S("lblTotal"));
    raiz->addWidget(lblTotal);
    raiz->addStretch(1);
    pCierraCampos();
}

// mModificado chooses the working mode for the life of the window: true edits the weighings passed
// in, false creates new ones for the animals that fPresentes finds.
frmPesadas* frmPesadas::pPrepara(const QVector<clsPesadas>& mColet, bool bModificado, const QString& m_AltaBaja,
                                 const QString& m_Lote, const clsCriterioCaptura& m_Query, bool b_FecCorral) {
    auto* f = new frmPesadas;
    f->mColeccion = mColet;
    f->mModificado = bModificado;
    f->mModo = m_AltaBaja;
    f->mLote = m_Lote;
    f->mCriterio = m_Query;
    // Overwrites the flag in the window's own copy of the criteria; the caller's object is const
    // and keeps its value.
    f->mCriterio.corral = b_FecCorral;
    f->lblTotal->setText(S("Número Total de Animales: ") + QString::number(mColet.size()));
    if (bModificado) {
        f->Campo[0]->setText(mColet.isEmpty() ? QString() : mColet.first().mFecha);
        // When weighings are modified their date is shown but cannot be changed, and LPVerifCampo
        // skips the disabled field.
        f->Campo[0]->setEnabled(false);
    }
    pMuestraFijo(f, 3330, 4095);
    return f;
}

bool frmPesadas::fAyudaCampo(int Index) {
    mTipoFiltro = Index == 1 ? S("N") : QString();
    return false;
}

// Gives the codes of the animals to weigh: those of the collection when modifying, otherwise those
// that fAnimalesPresentes finds for the date in the field. It shows its own message and returns
// false on an error or when nobody is found, so callers add none.
bool frmPesadas::fPresentes(QStringList& codigos) {
    codigos.clear();
    if (mModificado) {
        for (const clsPesadas& e : mColeccion) codigos << e.mCodAnimal;
        return true;
    }
    QString error;
    if (!fAnimalesPresentes(mModo, fFechaDeTexto(Campo[0]->text().trimmed()), mCriterio, codigos, error)) {
        pError(error);
        return false;
    }
    if (codigos.isEmpty()) {
        fMuestraMensaje(S("Atención, no existen animales para procesar con estas condiciones"), S("Atención"),
                        Icono::Error, QString(), QString(), Boton::Aceptar);
        return false;
    }
    return true;
}

// The result is ignored on purpose of the label: whatever list comes back is counted, so a date
// without animals shows its message and then a total of 0.
void frmPesadas::pCuenta() {
    QStringList codigos;
    fPresentes(codigos);
    lblTotal->setText(S("Número Total de Animales: ") + QString::number(codigos.size()));
}

void frmPesadas::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = fCampoEnVerificacion(this, Tipo, Index, Ack);
    if (!c) return;
    if (Index == 0) {
        if (!c->isEnabled()) return;
        if (!fFechaCampo(c)) {
            Ack = false;
            pError(S("Formato de Fecha no válido"));
            return;
        }
        // The animals depend on the date, so the total is counted again each time a valid date is
        // checked.
        pCuenta();
        return;
    }
    if (Index == 1 && !fImporteCampo(c)) {
        Ack = false;
        pError(S("Dato no numérico"));
    }
}

void frmPesadas::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index != 2 || !fVerificaCampos(this, 0, 1)) return;
    const QString fecha = Campo[0]->text().trimmed();
    const double total = fNumeroDeTexto(Campo[1]->text());
    QVector<clsPesadas> elementos = mColeccion;
    if (mModificado) {
        // Guards the division below, which needs at least one animal.
        if (elementos.isEmpty()) return;
        for (clsPesadas& e : elementos) {
            e.mFecha = fecha;
            // The total is shared equally: 1000 kilos over 8 animals store 125 for each.
            e.dKilos = total / elementos.size();
            e.mDescripcion.clear();
        }
    } else {
        QStringList presentes;
        // The animals are looked up again at saving time, so the split does not rest on the total
        // shown in the label.
        if (!fPresentes(presentes)) return;
        fRepartePesada(elementos, presentes, fecha, total);
    }
    clsPesadas pesada;
    // Loads the working list into the object before either bulk operation runs.
    if (!pesada.fPesadas(elementos)) {
        pError(S("Ocurrió un error cargando los Pesadas iniciales"));
        return;
    }
    clsAvisos avisos;
    const bool ok = mModificado ? pesada.pModificaPesadasMasiva(elementos, avisos)
                                : pesada.pInsertaPesadaMasiva(elementos, fPreguntasDialogo(), avisos);
    pMuestraAvisos(avisos);
    // a failed bulk operation has had its error shown: the dialog stays open with what was typed
    if (!ok) return;
    // The window's collection takes the new values only after the save has succeeded; until then
    // the changes live in elementos.
    mColeccion = elementos;
    fMuestraMensaje(S("El Proceso Termino Satisfactoriamente"), S("CORRECTO"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
    fMarco()->close();
}

void frmPesadas::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        fMarco()->close();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

// ------------------------------------------------------------------ the weight editor

QWidget* clsEditorPeso::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The delegate filters the keys of its own editor. createEditor is const and
        // installEventFilter needs a non-const object, hence the cast.
        e->installEventFilter(const_cast<clsEditorPeso*>(this));
    }
    return w;
}

bool clsEditorPeso::eventFilter(QObject* editor, QEvent* event) {
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (e && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const int clave = k->key();
        // Point and comma both insert the locale's decimal mark, so with a comma locale typing
        // 12.5 gives 12,5. Returning true stops the original character from being inserted too.
        if (clave == Qt::Key_Period || clave == Qt::Key_Comma) {
            e->insert(QString(QLocale().decimalPoint()));
            return true;
        }
        if (clave == Qt::Key_Return || clave == Qt::Key_Enter || clave == Qt::Key_Down || clave == Qt::Key_Up) {
            // The text is committed before the editor closes, otherwise the typed weight would be
            // lost. Only then is the move announced: -1 for Up, +1 for Down, Return and Enter.
            emit commitData(e);
            emit closeEditor(e, QAbstractItemDelegate::NoHint);
            emit mueve(clave == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

// ------------------------------------------------------------------ frmPesadaIndiv

frmPesadaIndiv::frmPesadaIndiv() : clsVentanaDatos(S("frmPesadaIndiv")) {
    QVBoxLayout* raiz = fDialogoCaptura(this, S("Captura de Pesadas Individuales"), {0, 2});
    raiz->addWidget(fRotuloDialogo(S("Pesadas Individuales"), Fondo, true));
    raiz->addWidget(fRotuloDialogo(S("Haga Click en la celda para editar los pesos"), Fondo, false));
    auto* fila = new QHBoxLayout;
    raiz->addLayout(fila);
    auto* l = new QLabel(S("Fecha......:"), Fondo);
    Label.append(l);
    QLineEdit* fecha = fAnadeCampo();
    fecha->setMaxLength(10);
    l->setBuddy(fecha);
    fila->addWidget(l);
    fila->addWidget(fecha);
    // Added right after the date, so it becomes Campo[1], the index that eventFilter looks for.
    fila->addWidget(fCampoPaso(this));
    fila->addStretch(1);
    // The lambda reads elGrid when a key is pressed, not now, so it may refer to the member that
    // this same line assigns.
    elGrid = fRejillaPesos(Fondo, [this](int paso) { pEditaFila(elGrid->currentRow() + paso); });
    raiz->addWidget(elGrid, 1);
    pCierraCampos();
}

frmPesadaIndiv* frmPesadaIndiv::pPrepara(const QVector<clsPesadas>& mColet) {
    auto* f = new frmPesadaIndiv;
    f->mColeccion = mColet;
    f->pLlenaGrid();
    pMuestraFijo(f, 6870, 5280);
    return f;
}

void frmPesadaIndiv::pLlenaGrid() { pLlenaRejillaPesos(elGrid, mColeccion); }

void frmPesadaIndiv::pEditaFila(int fila) { pEditaFilaPeso(elGrid, fila); }

bool frmPesadaIndiv::eventFilter(QObject* obj, QEvent* ev) {
    // Returning false lets the field process its focus event as usual; the jump into the grid is
    // only scheduled. Campo.value(1) gives null while the field does not exist yet, which
    // fEntraEnRejilla accepts.
    if (fEntraEnRejilla(obj, ev, Campo.value(1), elGrid)) return false;
    return clsVentanaDatos::eventFilter(obj, ev);
}

void frmPesadaIndiv::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    if (Index != 0) return;
    QLineEdit* c = Campo[0];
    if (fFechaCampo(c)) return;
    Ack = false;
    pError(S("Fecha incorrecta"));
    if (Tipo == QLatin1String("Actua") && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
}

void frmPesadaIndiv::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    // Buttons 1 and 2 both save.
    if (Index != 1 && Index != 2) return;
    bool ack = true;
    LPVerifCampo(S("Actu"), 0, ack);
    if (!ack) return;
    QVector<double> kilos;
    // The date is checked first and the weights next; either refusal stops before anything is
    // written.
    if (!fLeePesos(elGrid, mColeccion, kilos)) return;
    QString error;
    clsAvisos avisos;
    const bool grabadas = fGrabaPesadasIndividuales(mColeccion, kilos, Campo[0]->text().trimmed(), error, avisos);
    pMuestraAvisos(avisos);
    if (!grabadas) {
        clsAvisos sinCodigos;
        // When fAvisoSiSinCodigos recognises the error, the user gets its notice instead of the
        // error box. An empty error text opens no box.
        if (!error.isEmpty() && !clsPesadas::fAvisoSiSinCodigos(error, sinCodigos))
            pError(S("Ocurrió un error en la captura de pesos "), error);
        pMuestraAvisos(sinCodigos);
        return;
    }
    fMarco()->close();
}

void frmPesadaIndiv::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        fMarco()->close();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

// ------------------------------------------------------------------ the weights grid

QTableWidget* fRejillaPesos(QWidget* padre, const std::function<void(int)>& mueve) {
    // Builds the grid empty, with the code in column 0 and the weight in column 1;
    // pLlenaRejillaPesos adds the rows.
    auto* grid = new QTableWidget(0, 2, padre);
    grid->setObjectName(S("elGrid"));
    grid->setHorizontalHeaderLabels({S("Cod. Animal"), S("Peso")});
    QFont negrita = grid->horizontalHeader()->font();
    negrita.setBold(true);
    grid->horizontalHeader()->setFont(negrita);
    grid->setColumnWidth(0, 160);
    grid->setColumnWidth(1, 100);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    auto* editor = new clsEditorPeso(grid);
    grid->setItemDelegateForColumn(1, editor);
    // The connection is queued so that the move to another row runs after the editor's key event
    // has finished and its closing has been handled. With grid as context, the callback goes away
    // with the grid.
    QObject::connect(editor, &clsEditorPeso::mueve, grid, mueve, Qt::QueuedConnection);
    return grid;
}

// Fills one row per element, in the same order, and starts each weight at 0. Weights already
// stored in the elements are not shown.
void pLlenaRejillaPesos(QTableWidget* grid, const QVector<clsPesadas>& elementos) {
    grid->setRowCount(static_cast<int>(elementos.size()));
    for (int i = 0; i < elementos.size(); ++i) {
        auto* codigo = new QTableWidgetItem(elementos[i].mCodAnimal);
        // Without the editable flag the code can be selected but not changed.
        codigo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        codigo->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setItem(i, 0, codigo);
        auto* peso = new QTableWidgetItem(S("0"));
        peso->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(i, 1, peso);
    }
}

// Adds a field of one pixel that only serves as a stop in the tab order: v filters its events, and
// when focus reaches it the grid takes over.
QLineEdit* fCampoPaso(clsVentanaDatos* v) {
    QLineEdit* paso = v->fAnadeCampo();
    paso->setFixedSize(1, 1);
    paso->installEventFilter(v);
    return paso;
}

bool fEntraEnRejilla(QObject* obj, QEvent* ev, QLineEdit* paso, QTableWidget* grid) {
    if (!paso || obj != paso || ev->type() != QEvent::FocusIn) return false;
    // Opening the cell waits for the next turn of the event loop, because moving focus inside a
    // focus event would disturb the change still under way. With grid as context, the call is
    // dropped if the grid is destroyed first.
    QTimer::singleShot(0, grid, [grid] { pEditaFilaPeso(grid, 0); });
    return true;
}

void pEditaFilaPeso(QTableWidget* grid, int fila) {
    if (grid->rowCount() == 0) return;
    // A step past either end stays on the last valid row: with 5 rows, -1 becomes 0 and 5 becomes
    // 4. The empty grid has returned already, so the upper bound is not negative.
    fila = qBound(0, fila, grid->rowCount() - 1);
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentCell(fila, 1);
    QWidget* foco = QApplication::focusWidget();
    // Focus on a widget inside the grid means a cell editor is already open, and a second one is
    // not requested.
    const bool editando = foco && foco != grid && grid->isAncestorOf(foco);
    if (grid->item(fila, 1) && !editando) grid->editItem(grid->item(fila, 1));
}

// Puts one weight per element into kilos, in the order of elementos. On the first text that is not
// a number it names the animal, reopens that cell and returns false; kilos then holds only the
// rows before it and must not be used.
bool fLeePesos(QTableWidget* grid, const QVector<clsPesadas>& elementos, QVector<double>& kilos) {
    kilos.clear();
    // a weight being typed counts as typed
    QWidget* foco = QApplication::focusWidget();
    // Moving the current cell to the code column makes the view commit and close the open editor,
    // so the loop below reads the new text from the item.
    if (foco && grid->isAncestorOf(foco)) grid->setCurrentCell(grid->currentRow(), 0);
    for (int i = 0; i < elementos.size(); ++i) {
        const QTableWidgetItem* celda = grid->item(i, 1);
        const QString t = celda ? celda->text().trimmed() : QString();
        bool numero = true;
        // An empty or missing cell counts as 0 and is not an error.
        const double v = t.isEmpty() ? 0 : fNumeroDeTexto(t, &numero);
        if (!numero) {
            pError(S("Dato no numérico"), elementos[i].mCodAnimal);
            pEditaFilaPeso(grid, i);
            return false;
        }
        kilos << v;
    }
    return true;
}

// Copies the filter fields of a window into f by their position, so the window must create its
// fields in this order. Positions 1, 2 and 7 are not read here, and a position missing from the
// list reads as empty text.
void pLeeFiltroLineas(const QVector<QLineEdit*>& campo, clsFiltroLineasPesadas& f) {
    const auto t = [&](int i) { return campo.value(i) ? campo[i]->text() : QString(); };
    const auto dia = [&](int i) { return fFechaDeTexto(t(i).trimmed()); };
    f.codigo = t(0);
    f.raza = t(3);
    f.corral = t(4);
    f.procedencia = t(5);
    f.guiaAlta = t(6);
    f.clavControl = t(8);
    f.nacDesde = dia(9);
    f.nacHasta = dia(10);
    f.altaDesde = dia(11);
    f.altaHasta = dia(12);
}
