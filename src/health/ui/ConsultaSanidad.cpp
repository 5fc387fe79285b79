/*
 * Gives the query windows their common parts: filter fields, task panel, grid, search and prints.
 * A derived window calls the building methods first, and pPonCuerpo has to come before whatever
 * touches the grid or the task panel, because it creates both. Field checks and lookups are driven
 * by tables handed over once, and task panel clicks by a map from group and position to an action.
 * A search runs a loader supplied by the window and reports its progress through the bar. Much of
 * the detailed work is passed on to free functions that receive the window or its controls.
 */
#include "health/ui/ConsultaSanidad.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/ProgresoTotal.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

clsConsultaSanidad::clsConsultaSanidad(const QString& nombre, QWidget* parent) : clsVentanaDatos(nombre, parent) {}

void clsConsultaSanidad::LPBoton(int Index) { pBotonConsulta(*this, Index, int(Campo.size()) - 1); }

void clsConsultaSanidad::LPTecla(int tecla) { pTeclaConsulta(*this, tecla); }

void clsConsultaSanidad::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = fCampoConsulta(Tipo, Index, Ack);
    // A field of a date range ends here whether accepted or refused, so its text is never looked
    // up as a code.
    if (!c || fVerificaRango(Index, std::span<const int>(m_desdes), Ack)) return;
    const QString t = c->text().trimmed();
    // An empty code is accepted without a lookup.
    if (const clsCatalogoFiltro* k = fCatalogoFiltro(Index, m_catalogos))
        if (!t.isEmpty() && !fExisteCatalogo(S(k->tabla), t)) pRechaza(Ack, S(k->mensaje));
}

bool clsConsultaSanidad::fAyudaCampo(int Index) {
    // What the previous lookup left is cleared first, so that it can't carry over to a field that
    // sets none of it.
    mTipoFiltro.clear();
    TipoAyuda.clear();
    return fPonAyudaFiltro(*this, Index, m_ayudas);
}

// The numbers in desdes are copied, but the two spans merely point at the caller's tables. Those
// tables must outlive the window, as static arrays do; a local array would leave the checks
// reading freed memory.
void clsConsultaSanidad::pPonComprobaciones(std::initializer_list<int> desdes,
                                            std::span<const clsCatalogoFiltro> catalogos,
                                            std::span<const clsAyudaFiltro> ayudas) {
    m_desdes.assign(desdes);
    m_catalogos = catalogos;
    m_ayudas = ayudas;
}

void clsConsultaSanidad::pPonColumnas(const std::function<void(clsModeloReport&)>& columnas) {
    columnas(*elGrid->fModelo());
    elGrid->pRedibuja();
    pFormateaGrid(elGrid);
}

void clsConsultaSanidad::pPrimeraActivacion() { pPrimeraActivacionConsulta(*this, 0); }

clsPanelCriterios clsConsultaSanidad::fPonFiltros(std::span<const int> largos,
                                                  std::span<const clsCriterioFiltro> criterios) {
    const clsPanelCriterios p = fPanelCriterios(*this, largos);
    p.panel->setObjectName(S("SSPanel1"));
    for (int i = 0; i < Campo.size(); ++i) Campo[i]->setObjectName(S("Campo") + QString::number(i));
    p.pPonCampos(criterios);
    return p;
}

// With conTitulo false, m_panelDetalle stays null and pImprimeGrid falls back on the window's
// title.
void clsConsultaSanidad::pPonCuerpo(QBoxLayout* raiz, const QString& titulo, bool conTitulo) {
    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, titulo);
    TaskPanel = cuerpo.TaskPanel;
    captionTitle = cuerpo.captionTitle;
    elGrid = cuerpo.elGrid;
    if (conTitulo) m_panelDetalle = fPanelTitulo(this, txtTitulo);
    // The action is looked up at the time of the click, so the panel can be cleared and refilled
    // without connecting again. A link with no entry, or with an empty function, does nothing.
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) {
        if (const auto a = m_acciones.constFind({grupo, posicion}); a != m_acciones.cend() && *a) (*a)();
    });
}

// The grid layout must already belong to a widget, as its parentWidget is passed on.
void clsConsultaSanidad::pPonProgreso(QGridLayout* rejilla, int fila, int anchoProgreso, int anchoTotal) {
    pPonProgresoTotal(rejilla->parentWidget(), rejilla, fila, 0, anchoProgreso, anchoProgreso, anchoTotal, Progreso, lblTotal);
}

QWidget* clsConsultaSanidad::fPonCambio(const char* nombre, const QStringList& columnas, int campoValor,
                                        std::function<void()> inicia) {
    auto* panel = new QWidget(this);
    panel->setObjectName(S(nombre));
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(2, 2, 2, 2);
    capa->addWidget(new QLabel(S("Modificación Masiva"), panel));
    cmdCambio = new QComboBox(panel);
    cmdCambio->setObjectName(S("cmdCambio"));
    cmdCambio->addItems(columnas);
    // Adding items to an empty combo box selects the first, so the selection is cleared after they
    // are added.
    cmdCambio->setCurrentIndex(-1);
    capa->addWidget(cmdCambio);
    // the value and its button on one line, so that the panel's links below stay in sight
    auto* valor = new QHBoxLayout;
    // The field is one of those in Campo, so it must exist by now. It moves into this panel but
    // keeps its index, and so the checks tied to that index.
    Campo[campoValor]->setParent(panel);
    valor->addWidget(Campo[campoValor], 1);
    Command1 = new QPushButton(S("Iniciar"), panel);
    Command1->setObjectName(S("Command1"));
    valor->addWidget(Command1);
    capa->addLayout(valor);
    connect(Command1, &QPushButton::clicked, this, std::move(inicia));
    return panel;
}

void clsConsultaSanidad::pAbreAlDobleClic(std::function<void(int)> abre) {
    connect(elGrid, &QAbstractItemView::doubleClicked, this, [this, abre = std::move(abre)](const QModelIndex& i) {
        // A negative row means that the index clicked has no row to open, and it is ignored.
        if (const int fila = elGrid->fModelo()->fFilaDe(i); fila >= 0) abre(fila);
    });
}

// Links and actions are cleared together. An action left behind would answer to a new link that
// got the same group and position.
void clsConsultaSanidad::pBorraPanel() {
    TaskPanel->pBorra();
    m_acciones.clear();
}

// The position given by the task panel is the key of the action, so links made here need no
// numbering by the caller.
int clsConsultaSanidad::fPonEnlace(int grupo, const QString& texto, const QString& icono, std::function<void()> accion) {
    const int posicion = TaskPanel->fAnadeEnlace(grupo, texto, fIconoRecurso(icono));
    m_acciones.insert({grupo, posicion}, std::move(accion));
    return posicion;
}

int clsConsultaSanidad::fPonGrupoAcciones(std::function<void(int)> abre, std::function<void()> borra,
                                          std::function<void()> imprime, QWidget* panelCambio) {
    // This wipes whatever was on the panel, so a window must add its own links after this call,
    // using the group returned.
    pBorraPanel();
    const int g = fAnadeGrupoAcciones(TaskPanel);
    // The keys 1 to 4 must match the positions of the links that fAnadeGrupoAcciones creates;
    // reordering them there would make a link run another's action.
    m_acciones.insert({g, 1}, [abre] { abre(-1); });
    // The row is read at the time of the click; with none focused nothing is opened.
    m_acciones.insert({g, 2}, [this, abre] {
        if (const int fila = elGrid->fFilaActual(); fila >= 0) abre(fila);
    });
    m_acciones.insert({g, 3}, std::move(borra));
    m_acciones.insert({g, 4}, std::move(imprime));
    TaskPanel->fAnadeTexto(g, S("Detales del Listado:"));
    TaskPanel->fAnadeControl(g, m_panelDetalle);
    if (panelCambio) {
        TaskPanel->fAnadeTexto(g, S("Modificaciones Masivas:"));
        TaskPanel->fAnadeControl(g, panelCambio);
    }
    return g;
}

void clsConsultaSanidad::pCierraPanel(int grupoSalir) {
    if (grupoSalir >= 0) fPonEnlace(grupoSalir, S("Salir"), S("CANCELA_16"), [this] { pSalir(); });
    pCierraPanelConsulta(*this, TaskPanel);
}

void clsConsultaSanidad::pVaciaGrid() {
    elGrid->fModelo()->pBorraFilas();
    elGrid->pRedibuja();
}

// It is the frame around this widget that gets closed; without a frame the call does nothing.
void clsConsultaSanidad::pSalir() {
    if (QWidget* m = fMarco()) m->close();
}

bool clsConsultaSanidad::fVerificaTodos() { return fVerificaCamposConsulta(*this, int(Campo.size())); }

// The loader runs to its end within this call. The count starts at 0 and is shown even after a
// failure, so the label then tells whatever the loader had set.
bool clsConsultaSanidad::fBusca(const std::function<bool(int&, QString&, const fnProgreso&)>& carga, QString& error) {
    int n = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = carga(n, error, [this](int hechas, int previstas) {
        // Windows that never called pPonProgreso have no bar, and their searches run without one.
        if (!Progreso) return;
        // A bar whose minimum and maximum are both 0 turns into a busy indicator, hence at least
        // 1. The maximum goes before the value because a value out of range is ignored: 150 of 200
        // would be lost against a maximum of 100.
        Progreso->setMaximum(qMax(1, previstas));
        Progreso->setValue(hechas);
        // Lets the bar repaint during the load while holding back clicks and keys, which could
        // otherwise start a second search inside this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Override cursors stack, so this must match the one set above whether the load succeeded or
    // not.
    QApplication::restoreOverrideCursor();
    pTerminaProgreso(Progreso, ok);
    elGrid->pRedibuja();
    if (lblTotal) lblTotal->setText(S("Total..: ") + QString::number(n));
    return ok;
}

bool clsConsultaSanidad::fConfirmaBorrado() {
    // With an empty grid there is no question and the answer is no.
    if (elGrid->fModelo()->fNumFilas() == 0) return false;
    return fMuestraMensaje(S("¿  DESEA ELIMINAR LOS REGISTROS SELECCIONADOS (S/N)? "), S("ATENCIÓN"), Icono::Aviso,
                           QString(), QString(), Boton::SiNo) == Boton::Si;
}

// An empty value or an empty grid returns false without a message here, while a value refused by
// its check has already shown its own. "Actua" is passed to the check in place of "LostFocus".
bool clsConsultaSanidad::fCambioListo(int campoValor) {
    if (Campo[campoValor]->text().trimmed().isEmpty()) return false;
    bool ok = true;
    LPVerifCampo(S("Actua"), campoValor, ok);
    return ok && elGrid->fModelo()->fNumFilas() > 0;
}

void clsConsultaSanidad::pAvisoCambio(bool regenerarLibro) {
    pAvisoFinalizado(S("Proceso Finalizado Correctamente"));
    if (regenerarLibro)
        pAvisoFinalizado(S("Recuerde que para que estos cambios surjan efectos,") + QLatin1Char('\r') +
                         S("deberá abrir y volver a regenerar el libro."));
}

void clsConsultaSanidad::pAvisoFinalizado(const QString& texto) {
    fMuestraMensaje(texto, S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
}

void clsConsultaSanidad::pError(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

QLineEdit* clsConsultaSanidad::fCampoConsulta(const QString& Tipo, int Index, bool& Ack) {
    // Checks start out accepted, so the code that follows has to touch Ack only to refuse.
    Ack = true;
    return fCampoMayusculas(*this, Tipo, Index);
}

bool clsConsultaSanidad::fVerificaRango(int Index, std::initializer_list<int> desdes, bool& Ack) {
    // The span points into the list's own array, which lives until this call returns; it must not
    // be stored.
    return fVerificaRango(Index, std::span<const int>(desdes.begin(), desdes.size()), Ack);
}

// True means that the field belongs to a range, not that it was accepted; that is told by Ack.
// With desdes {0, 4}, fields 0 and 4 are checked as "from", 1 and 5 as "to", and field 2 returns
// false for the caller to check otherwise.
bool clsConsultaSanidad::fVerificaRango(int Index, std::span<const int> desdes, bool& Ack) {
    QString mensaje;
    for (const int desde : desdes) {
        if (Index == desde) {
            if (!fVerificaFechaDesde(Campo[desde], mensaje)) pRechaza(Ack, mensaje);
            return true;
        }
        if (Index == desde + 1) {
            QLineEdit* hasta = Campo[Index];
            // An empty "to" leaves the range open and is accepted, whereas the "from" is handed to
            // its check even when empty.
            if (!hasta->text().trimmed().isEmpty() && !fVerificaFechaHasta(Campo[desde], hasta, mensaje))
                pRechaza(Ack, mensaje);
            return true;
        }
    }
    return false;
}

void clsConsultaSanidad::pRechaza(bool& Ack, const QString& mensaje) {
    pError(mensaje);
    Ack = false;
}

void clsConsultaSanidad::pErrorTemporal(const clsErrorBD& error) {
    pError(S("Ha ocurrido un error al General el Temporal.") + QLatin1Char('\r') + S("Error Nº..: ") +
           QString::number(error.numero) + QLatin1Char(' ') + error.descripcion);
}

void clsConsultaSanidad::pImprimeInforme(const QString& plantilla, const QString& formula, const QString& ruta,
                                         const QStringList& nombres, const QVariantList& valores,
                                         const QStringList& tablasOrden, const QStringList& camposOrden,
                                         const QVector<int>& tiposOrden) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + QLatin1Char('/') + plantilla;
    informe.mFormula = formula;
    informe.pExportaPDF(ruta);
    // The lambda refers to the local report and to the arguments, so it is valid only while this
    // method runs.
    fSacaListado([&](QString& error) {
        return informe.fnCRView(nombres, valores, error, tablasOrden, camposOrden, tiposOrden);
    });
}

void clsConsultaSanidad::pImprimeGrid() {
    // The title is read at the time of printing, so what the user has typed by then is used.
    pImprimeGridConsulta(elGrid, txtTitulo ? txtTitulo->text() : windowTitle(), mRutaGrid, this);
}
