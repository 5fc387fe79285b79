/*
 * Searches the farm's animals by the typed criteria, lists them with tick boxes and passes the
 * ticked ones to the capture windows. LPVerifCampo checks single criteria and fFiltro gathers them
 * all for pMuestraDatos, which fills the grid together with m_lineas, the details of each animal
 * by code. A click on the task panel reaches pAccion, where a capture action builds its collection
 * from the ticked rows, opens its window and releases the collection. Once a search has run, these
 * actions follow the mode of that search and not the present state of the history box.
 */
#include "economics/ui/frmCapGastExtra.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "economics/ui/CamposFiltroGastos.h"
#include "economics/ui/frmCapGasIni.h"
#include "economics/ui/frmConsGastComunes.h"
#include "economics/ui/frmGastosDia.h"
#include "economics/ui/frmGastosFecha.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "framework/ConsultasCatalogo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "masters/AyudasGanado.h"
#include "masters/Comprobaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"
#include "economics/ui/FichaAnimalGastos.h"

namespace {
// Read from the configuration at each use, so no copy of the working farm is held here.
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }
QString fHoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

// The panel's fields and where each animal criterion is typed.
constexpr int kCampos = 18;
// These numbers are positions in Campo. The same ones appear in the panel layout, the tab order,
// kAyudas and the switch of LPVerifCampo, so moving a field means changing them all. Pairs such as
// {9, 10} are the from and to dates of one criterion.
const clsCamposAnimalGastos kCamposFiltro{.codigo = 0, .numAbre = 1, .causaAlta = 2, .raza = 3, .corral = 4,
                                          .procedencia = 5, .guiaAlta = 6, .clavControl = 8, .nac = {9, 10},
                                          .alta = {11, 12}, .serieLote = 17, .causaBaja = 7, .destino = 13,
                                          .guiaBaja = 16, .baja = {14, 15}};

// The exit criteria, enabled only in history mode.
const int kCamposBaja[] = {7, 13, 14, 15, 16};

// The lookups of the criteria on the shared tables.
const clsAyudaFiltro kAyudas[] = {
    {2, "Causas", "Causas"},
    {7, "Causas", "Causas"},
    {3, "Razas", "Razas"},
    {4, "Lotes", "Lotes"},
    {5, "Procedencias", "Procedencias"},
    {13, "Procedencias", "Procedencias"},
    {8, "Claves", "Claves"},
};

// A capture action's collection: emptied, then one item per ticked animal under its code;
// false when the grid has no record.
template <class T, class F>
bool fLlenaColeccion(const clsModeloReport& modelo, clsColeccion<T>& coleccion, F pon) {
    // Emptied before the row test, so a false result also leaves no items of an earlier capture.
    coleccion.pVacia();
    // Rows are counted here, not ticks: five rows with none ticked give true and an empty
    // collection, and the capture window still opens.
    if (modelo.fNumFilas() == 0) return false;
    for (const QString& codigo : fCodigosMarcados(modelo)) {
        T item;
        pon(item, codigo);
        coleccion.fAnade(item, codigo);
    }
    return true;
}
}  // namespace

frmCapGastExtra::frmCapGastExtra(QWidget* parent) : clsVentanaDatos(S("frmCapGastExtra"), parent) { pConstruye(); }

void frmCapGastExtra::pConstruye() {
    setWindowTitle(S("Capturas de gastos, ingresos y pesos de entrada/salida"));
    auto* raiz = new QVBoxLayout(this);
    // One length per Campo index, not per place on the screen: entries 9 to 12, 14 and 15 are 10,
    // the size of a dd/MM/yyyy date.
    const int longitudes[kCampos] = {20, 10, 4, 4, 4, 4, 18, 4, 4, 10, 10, 10, 10, 4, 10, 10, 18, 20};
    const clsPanelCriterios criterios = fPanelCriterios(*this, longitudes);
    QWidget* filtro = criterios.panel;
    QGridLayout* rejilla = criterios.rejilla;
    // the criteria by rows of the panel
    static const clsCriterioFiltro kCriterios[] = {
        {0, 0, "Código..:", 0}, {0, 2, "Num Abre.:", 1}, {0, 4, "Causa Alta.:", 2}, {0, 6, "Raza...:", 3},
        {1, 0, "Corrales..:", 4}, {1, 2, "Procedencia...:", 5}, {1, 4, "Guía alta..:", 6},
        {1, 6, "Clav. Control..:", 8},
        {2, 0, "Fecha Nacimiento D/H.:", 9, 10}, {2, 2, "Fecha Alta D/H.:", 11, 12}, {2, 4, "Lote..:", 17},
        {4, 0, "Destino.....:", 13}, {4, 2, "Causa Baja.:", 7}, {4, 4, "Fecha Baja D/H.:", 14, 15},
        {4, 6, "Guía de Baja..:", 16}};
    // An entry holds row, column, label and one field index, or two for a date range: the birth
    // dates sit in row 2, column 0, and use fields 9 and 10.
    criterios.pPonCampos(kCriterios);
    CmbAnio = criterios.fPonLista(2, 6, "Año Alta..:", "CmbAnio");
    CmbMes = criterios.fPonLista(3, 0, "Mes Alta..:", "CmbMes");
    chkHistor = fNombrado<QCheckBox>("chkHistor", S("Datos del Histórico.:"), filtro);
    chkHistor->setFocusPolicy(Qt::StrongFocus);
    rejilla->addWidget(chkHistor, 3, 2, 1, 2);
    cmbAnioB = criterios.fPonLista(5, 0, "Año de Baja.:", "cmbAnioB");
    cmbMesB = criterios.fPonLista(5, 2, "Mes de Baja.:", "cmbMesB");

    auto* sexo = fNombrado<QGroupBox>("GroupBox1", filtro);
    auto* gs = new QHBoxLayout(sexo);
    chkTodos = fNombrado<QRadioButton>("chkTodos", S("Todos"), sexo);
    chkHembras = fNombrado<QRadioButton>("chkHembras", S("Hembras"), sexo);
    chkMacho = fNombrado<QRadioButton>("chkMacho", S("Machos"), sexo);
    for (auto* b : {chkTodos, chkHembras, chkMacho}) gs->addWidget(b);
    // The starting choice adds no sex criterion, as fFiltro sends an empty text for it.
    chkTodos->setChecked(true);
    rejilla->addWidget(sexo, 5, 4, 1, 2);
    auto* progreso = fNombrado<QGroupBox>("fraProgreso", filtro);
    auto* gp = new QHBoxLayout(progreso);
    Progreso = fNombrado<QProgressBar>("Progreso", progreso);
    Progreso->setValue(0);
    gp->addWidget(Progreso);
    rejilla->addWidget(progreso, 5, 6, 1, 2);
    raiz->addWidget(filtro);

    // the tab order of the criteria: the entry criteria, then the exit ones
    pCierraCampos();
    // Follows the rows of the panel rather than the indexes: 17 closes the entry criteria, and
    // destination 13 comes before exit cause 7 because row 4 shows them that way.
    pOrdenCampos({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 17, 13, 7, 14, 15, 16});
    connect(chkHistor, &QCheckBox::toggled, this, [this](bool on) { pHistorico(on); });

    pBotonAyudaOculto(*this);

    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, S("Capturas de gastos, ingresos y pesos"));
    TaskPanel = cuerpo.TaskPanel;
    elGrid = cuerpo.elGrid;
    // Gives cmdTodos and cmdDesSelec their buttons, so it has to come before the connections that
    // use them.
    QHBoxLayout* botones = fBotonesMarca(this, cmdTodos, cmdDesSelec);
    lblTotal = fNombrado<QLabel>("lblTotal", S("Total 0"), this);
    botones->addWidget(lblTotal);
    cuerpo.derecha->addLayout(botones);
    connect(cmdTodos, &QPushButton::clicked, this, [this] { pMarcaTodas(true); });
    connect(cmdDesSelec, &QPushButton::clicked, this, [this] { pMarcaTodas(false); });
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreAnimal(fila); });
}

void frmCapGastExtra::pCreaPanelTareas() {
    const int acciones = TaskPanel->fAnadeGrupo(S("Acciones"), S("Acciones a realizar"));
    const char* const items[][2] = {
        {"Mostrar Datos", "COMPUTER_16"},      {"Eliminar Todo", "CANCELA_16_2"},   {"Gast. por Fecha", "PROJECT_WIZ_VB7"},
        {"Gast. Entrada", "PROJECT_WIZ_VB7"},  {"Gast. Compra", "PROJECT_WIZ_VB7"}, {"Gast. Animal/Día", "PROJECT_WIZ_VB7"},
        {"Ingreso Varios", "Ingresos"},        {"Importe Venta", "Ingresos"},       {"Pesos", "Peso_16"},
        {"Borrar Línea", "Borrar_16"},         {"Salir", "CANCELA_16"}};
    // The order of the list is the contract with pAccion, which counts from 1: "Mostrar Datos"
    // arrives as 1 and "Salir" as 11. An item put in the middle shifts the case of each one after
    // it.
    for (const auto& it : items) TaskPanel->fAnadeEnlace(acciones, S(it[0]), fIconoRecurso(S(it[1])));
    const int tablas = TaskPanel->fAnadeGrupo(S("Tablas Asociadas"), S("Tablas Asociadas"));
    const char* const asociadas[][2] = {{"Corrales/Lotes", "mdf_ndf_dbfiles"}, {"Causas", "Causas"},
                                        {"Procedencias", "Procedencias"},       {"Razas", "Razas"},
                                        {"Claves", "Claves"},                   {"Gastos de Entrada", "comunes"},
                                        {"Gastos Animal/Día", "Variable"},      {"Gastos por Fecha", "Extraordinario"},
                                        {"Ir Ficha Crotal", "REFBARH"}};
    // Positions count from 1 here too, so "Ir Ficha Crotal", the ninth, is the 9 that pAccion
    // tests for itself.
    for (const auto& it : asociadas) TaskPanel->fAnadeEnlace(tablas, S(it[0]), fIconoRecurso(S(it[1])));
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) { pAccion(grupo, posicion); });
}

void frmCapGastExtra::pPreparaGrid() {
    static const clsColumnaConsulta columnas[CeldaGastos::Total] = {
        {"Codigo", 300}, {"F. Nac", 200},    {"Sexo", 100},    {"Raza", 300},  {"F.Alta", 200},  {"Procedencia", 300},
        {"Causa", 300},  {"Guia Alta", 200}, {"N. Abre", 100}, {"Edad", 100},  {"", 18, false}};
    pPonColumnas(elGrid, columnas, 15, {CeldaGastos::Edad});
    // This column decides which animals a capture receives; pMarcaTodas writes the same cell for
    // all rows at once.
    elGrid->fModelo()->pColumnaCasilla(CeldaGastos::Marca);
    pFormateaGrid(elGrid);
}

void frmCapGastExtra::pCarga() {
    // While this is set, pHistorico leaves the focus alone, so the loading steps below do not send
    // the cursor to the destination field.
    PrimeraVez = true;
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pLlenaAniosMeses(cmbAnioB, cmbMesB);
    // set and cleared, so the same enabling runs: census mode, the exit criteria disabled
    chkHistor->setChecked(true);
    // The toggled signal comes only with a change of state. Clearing a box that is already clear
    // would call nothing, so the tick just before is what makes this line reach pHistorico(false).
    chkHistor->setChecked(false);
    pCreaPanelTareas();
    pPreparaGrid();
    lblTotal->setText(S("Total 0"));
    pMaximizaForm(this);
    PrimeraVez = false;
}

void frmCapGastExtra::pHistorico(bool historico) {
    // The exit fields are switched but not emptied: a text typed there is still present after
    // going back to census mode.
    for (int i : kCamposBaja) Campo[i]->setEnabled(historico);
    cmbAnioB->setEnabled(historico);
    cmbMesB->setEnabled(historico);
    // Has to follow the enabling, because a disabled widget does not accept the focus.
    if (historico && !PrimeraVez) Campo[13]->setFocus(Qt::OtherFocusReason);
}

void frmCapGastExtra::pFalla(const QString& mensaje, bool& Ack) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    Ack = false;
}

void frmCapGastExtra::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    // When no field comes back there is nothing to check, and Ack stays true.
    QLineEdit* c = fCampoMayusculas(*this, Tipo, Index);
    if (!c) return;
    const QString t = c->text().trimmed();
    // An empty criterion needs no check, with four exceptions: field 1 can be filled from the
    // code, and 10, 12 and 15 are the closing dates of their ranges, which go on to fFechaDePares
    // even when empty.
    if (t.isEmpty() && Index != 1 && Index != 10 && Index != 12 && Index != 15) return;
    const auto fExisteTablas = [&](const char* tabla, const char* mensaje) {
        if (!fExisteCatalogo(S(tabla), t)) pFalla(S(mensaje), Ack);
    };
    // The letter chooses the kind of line searched: "A" for the entry guide and the lot, "B" for
    // the exit guide.
    const auto fExisteLinea = [&](const char* columna, const char* altaBaja, const char* mensaje) {
        if (!fExisteEnFicheros({.columna = S(columna), .valor = t, .idExp = fFarm(), .altaBaja = S(altaBaja)}))
            pFalla(S(mensaje), Ack);
    };
    QString mensaje;
    // The list names the first field of each pair, so 9 covers 9 and 10. A true result means the
    // field was a date and is dealt with here; an empty message means it was accepted.
    if (fFechaDePares(Campo, Index, {9, 11, 14}, mensaje)) {
        if (!mensaje.isEmpty()) pFalla(mensaje, Ack);
        return;
    }
    switch (Index) {
    case 0: {
        // Length is tested only for codes starting with FR: "FR12345678" has 10 characters and is
        // refused, while "FR1234567890" has 12 and goes on to the search.
        if (t.startsWith(QLatin1String("FR")) && t.size() < 12) {
            pFalla(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"), Ack);
            return;
        }
        // a reading of the bar-code reader: its own messages may show; its outputs are not used
        QString lectura = t, codigo = t, nac, sexo, raza, resto;
        fLeeCrotalVentana(lectura, codigo, nac, sexo, raza, false, resto);
        if (!fExisteEnFicheros({.valor = t, .idExp = fFarm()}))
            pFalla(S("Código no exite"), Ack);
        return;
    }
    case 1:
        // Takes the last four characters of the code, so "ES0123456789" gives "6789". A number
        // already typed is kept, and a code shorter than four characters is copied whole.
        if (t.isEmpty()) c->setText(Campo[0]->text().trimmed().right(4));
        return;
    case 2:
    case 7: fExisteTablas("Causas", "Código de Causa no Existe"); return;
    case 3: fExisteTablas("Razas", "Código de Raza no Existe"); return;
    case 4: fExisteTablas("Lotes", "Código de Lote no Existe"); return;
    case 5:
    case 13: fExisteTablas("Procedencias", "Código de Procedencia no Existe"); return;
    case 6: fExisteLinea("GuiaAlta", "A", "Guia de Alta no existe"); return;
    case 8: fExisteTablas("Claves", "Clave no Existe"); return;
    case 16: fExisteLinea("GuiaBaja", "B", "Guia de Baja no existe"); return;
    case 17: fExisteLinea("SerieLote", "A", "Lote NO Existe"); return;
    default: return;
    }
}

bool frmCapGastExtra::fAyudaCampo(int Index) {
    // Cleared first so that the lookup of the previous field cannot carry over into this one.
    TipoAyuda.clear();
    mTipoFiltro.clear();
    switch (Index) {
    case 0: return fPonAyuda(*this, fAyudaAltasCodigosExplotacion(fFarm()), S("HistGana"), 3);
    case 17:
        // Looks at the box itself and not at fHistorico, because the lot being chosen belongs to
        // the next search and not to the rows on display.
        return fPonAyuda(*this,
                         chkHistor->isChecked() ? fAyudaSeriesBajasHistorico(fFarm()) : fAyudaSeriesCensoOrdenadas(),
                         S("HistGana"), 3);
    default: return fPonAyudaFiltro(*this, Index, kAyudas);
    }
}

void frmCapGastExtra::LPBoton(int Index) { pBotonEstandar(this, nullptr, Index, 12); }

void frmCapGastExtra::LPTecla(int tecla) {
    // The standard handling gets only the keys that fTeclaSalida did not take.
    if (!fTeclaSalida(*this, tecla)) pTeclaEstandar(tecla);
}

bool frmCapGastExtra::fHistorico() const { return m_mostrado ? m_historicoMostrado : chkHistor->isChecked(); }

bool frmCapGastExtra::fSoloHistoricos() {
    if (fHistorico()) return false;
    fMuestraMensaje(S("Esta opción es válida solo para Históricos"), S("ERROR"), Icono::Error, QString(), QString(),
                    Boton::Aceptar);
    return true;
}

namespace {
// A capture action over the collection of the ticked animals: its window opened when the
// collection was loaded, the collection released once the window has returned.
template <class C, class F>
void pCapturaColeccion(bool cargada, C& coleccion, F&& abre) {
    // The collection has been filled by now, since the call that loads it is evaluated as the
    // argument. The function passed in must return only when its window has finished, because the
    // items are released straight after it.
    if (!cargada) return;
    abre();
    // Chosen at compile time: the clsColeccion types have pVacia, while the sale and weight
    // collections are QVector and use clear.
    if constexpr (requires { coleccion.pVacia(); })
        coleccion.pVacia();
    else
        coleccion.clear();
}

// The by-date items of the ticked animals, dated today.
template <class T>
bool fLlenaColeccionHoy(const clsModeloReport& modelo, clsColeccion<T>& coleccion) {
    // Read once, so all items carry the same date even if midnight passes during the loop.
    const QString hoy = fHoy();
    return fLlenaColeccion(modelo, coleccion, [&](T& g, const QString& c) {
        g.mNumIden = c;
        g.mFecha = hoy;
    });
}

// A by-date window over several animals' collection (no stored items of one animal).
template <class V, class C>
void pConsultaVarios(QWidget* padre, C& coleccion) {
    V v(padre);
    v.esUno = false;
    v.fPrepara(coleccion, QString());
}
}  // namespace

void frmCapGastExtra::pAccion(int grupo, int posicion) {
    if (grupo == 0) {
        switch (posicion) {
        case 1: pMuestraDatos(); return;
        case 2:
            elGrid->pBorraFilas();
            elGrid->pRedibuja();
            m_lineas.clear();
            // With no search on display, fHistorico goes back to following the box. The grid and
            // m_lineas are emptied together because the collections look up the grid's codes in
            // m_lineas.
            m_mostrado = false;
            pEscribeTotal();
            return;
        case 3:
            pCapturaColeccion(pCargaColeccionExtra(), mColExtra,
                              [this] { pConsultaVarios<frmConsGastExtra>(this, mColExtra); });
            return;
        case 4:
            pCapturaColeccion(pCargaColeccionComun(), mColComun, [this] {
                frmConsGastComunes v(this);
                v.esUno = false;
                v.mIdExp = fFarm();
                v.fPrepara(mColComun, QString(), 0);
            });
            return;
        case 5: pCapturaColeccion(pCargaColeccionIni(), mColIni, [this] { frmCapGasIni::pPrepara(mColIni); }); return;
        case 6:
            // Tested before loading, so in census mode the message appears and no collection is
            // built.
            if (fSoloHistoricos()) return;
            pCapturaColeccion(pCargaColeccionVari(), mColVari, [this] {
                frmCapGastVariables v(this);
                v.fPrepara(mColVari);
            });
            return;
        case 7:
            pCapturaColeccion(pCargaColeccionIngresos(), mColIngresos,
                              [this] { pConsultaVarios<frmConsIngresosFecha>(this, mColIngresos); });
            return;
        case 8:
            if (fSoloHistoricos()) return;
            pCapturaColeccion(pCargaColeccionVenta(), mColVenta, [this] {
                // The sale window is reached through a hook; while none is installed nothing
                // opens, and the collection is released all the same.
                if (gEnganches().frmCapImpVenta) gEnganches().frmCapImpVenta(mColVenta);
            });
            return;
        case 9:
            // The flag passed to the window is true for census. It comes from the same fHistorico
            // that decided which guide pCargaColeccionPesos put in the items.
            pCapturaColeccion(pCargaColeccionPesos(), mColPesos,
                              [this] { frmCapPesos::pPrepara(mColPesos, !fHistorico()); });
            return;
        case 10: pBorraLin(); return;
        case 11: fMarco()->close(); return;
        default: return;
        }
    }
    // The shared table shortcuts get the first chance; position 9 opens the animal's card only if
    // they did not take it.
    if (!fEjecutaTablaCaptura(posicion) && posicion == 9) pIrFicha();
}

clsFiltroGastos frmCapGastExtra::fFiltro() const {
    clsFiltroGastos f;
    f.animal = fFiltroAnimalGastos(Campo, kCamposFiltro,
                                   chkMacho->isChecked() ? S("M") : chkHembras->isChecked() ? S("H") : QString(),
                                   CmbAnio, CmbMes, cmbAnioB, cmbMesB);
    f.historico = chkHistor->isChecked();
    return f;
}

bool frmCapGastExtra::pMuestraDatos() {
    // Taken once before the search, so the mode stored afterwards is the one that was really
    // queried.
    const clsFiltroGastos f = fFiltro();
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fLlenaSeleccionGastos(f, *elGrid->fModelo(), m_lineas, error, [this](int hecho, int total) {
        // A maximum of 0 would turn the bar into a busy indicator, hence at least 1. The value is
        // capped in the same way: 12 done out of 10 shows as 10.
        Progreso->setMaximum(qMax(1, total));
        Progreso->setValue(qMin(hecho, total));
        // Lets the bar repaint during the search. User input is held back so that a click cannot
        // start a second search or close the window while the grid is being filled.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Restored before any error message, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    // Set after a failed search too, so the mode then comes from the search just tried.
    m_mostrado = true;
    m_historicoMostrado = f.historico;
    elGrid->pRedibuja();
    pTerminaProgreso(Progreso, ok);
    pEscribeTotal();
    // a search that could not be read says so: an empty grid would read as no animal matching
    if (!ok)
        fMuestraMensaje(error.isEmpty() ? S("No se han podido leer los animales") : error, S("ERROR"), Icono::Error,
                        QString(), QString(), Boton::Aceptar);
    return ok;
}

int frmCapGastExtra::fNumAnimales() const { return elGrid->fModelo()->fNumFilas(); }

void frmCapGastExtra::pEscribeTotal() { lblTotal->setText(S("Total ") + QString::number(fNumAnimales())); }

void frmCapGastExtra::pMarcaTodas(bool marca) {
    clsModeloReport* m = elGrid->fModelo();
    if (m->fNumFilas() == 0) return;
    for (int fila = 0; fila < m->fNumFilas(); ++fila) m->pPonValor(fila, CeldaGastos::Marca, marca, marca ? S("1") : QString());
    // One repaint after the loop serves all the rows.
    elGrid->pRedibuja();
}

bool frmCapGastExtra::pCargaColeccionExtra() { return fLlenaColeccionHoy(*elGrid->fModelo(), mColExtra); }

bool frmCapGastExtra::pCargaColeccionComun() {
    return fLlenaColeccion(*elGrid->fModelo(), mColComun, [](clsGastosComunes& g, const QString& c) {
        g.mNumIden = c;
        g.mIdExp = fFarm();
    });
}

bool frmCapGastExtra::pCargaColeccionIni() {
    return fLlenaColeccion(*elGrid->fModelo(), mColIni, [](clsGastosIni& g, const QString& c) { g.mNumIden = c; });
}

bool frmCapGastExtra::pCargaColeccionVari() {
    return fLlenaColeccion(*elGrid->fModelo(), mColVari, [](clsGastoVariable& g, const QString& c) { g.mNumIden = c; });
}

bool frmCapGastExtra::pCargaColeccionIngresos() { return fLlenaColeccionHoy(*elGrid->fModelo(), mColIngresos); }

bool frmCapGastExtra::pCargaColeccionVenta() {
    mColVenta.clear();
    if (fNumAnimales() == 0) return false;
    // An animal with no entry in m_lineas still goes in, with the guide of a default line, because
    // value() returns a default instead of failing.
    for (const QString& c : fCodigosMarcados(*elGrid->fModelo())) mColVenta.append({c, m_lineas.value(c).guiaBaja});
    return true;
}

bool frmCapGastExtra::pCargaColeccionPesos() {
    mColPesos.clear();
    if (fNumAnimales() == 0) return false;
    // Read once so that all the items of a collection are built for the same mode.
    const bool historico = fHistorico();
    for (const QString& c : fCodigosMarcados(*elGrid->fModelo())) {
        const clsLineaGastos l = m_lineas.value(c);
        clsPesos p;
        p.mCodigo = c;
        // History items carry the exit guide and exit date, census items the entry guide. The
        // entry date and the pen are filled in both modes.
        if (historico) {
            p.mGuiaB = l.guiaBaja;
            p.mFechaBaja = l.fechaBaja;
        } else {
            p.mGuiaA = l.guiaAlta;
        }
        p.mFecha = l.fechaAlta;
        p.mCorral = l.corral;
        mColPesos.append(p);
    }
    return true;
}

void frmCapGastExtra::pBorraLin() {
    clsModeloReport* m = elGrid->fModelo();
    if (m->fNumFilas() == 0) return;
    const int fila = elGrid->fFilaActual();
    if (fila < 0) return;
    // The code must be read before the row goes: after pBorraFila the same index would mean the
    // following row.
    m_lineas.remove(m->fTexto(fila, CeldaGastos::Codigo).trimmed());
    m->pBorraFila(fila);
    elGrid->pRedibuja();
    pEscribeTotal();
}

QString frmCapGastExtra::fCodigoFila(int fila) const {
    const clsModeloReport* m = elGrid->fModelo();
    // Callers may pass the current row without testing it. With three rows, 0 to 2 are valid, and
    // -1 or 3 gives an empty code.
    if (fila < 0 || fila >= m->fNumFilas()) return QString();
    return m->fTexto(fila, CeldaGastos::Codigo).trimmed();
}

void frmCapGastExtra::pAbreAnimal(int fila) {
    const QString codigo = fCodigoFila(fila);
    // The census is asked at the moment of opening, whatever mode the list was made in, so the
    // card matches where the animal is now.
    if (!codigo.isEmpty()) pAbreFichaAnimal(codigo, !fEnCenso(fFarm(), codigo), this);
}

void frmCapGastExtra::pIrFicha() { pIrFichaCrotal(fCodigoFila(elGrid->fFilaActual())); }

// Has to run before an animal card asks for its by-date costs, since the hook the card calls is
// installed here.
void pRegistraVentanasCapturaGastos() {
    pRegistraConCarga<frmCapGastExtra>("frmCapGastExtra");
    // the animal cards' by-date costs: one animal, or its stored items shown only
    gEnganches().frmConsGastExtra = [](const QString& codigo, bool consulta) {
        // The hook receives no parent window, so the active one is used. The code and the
        // display-only flag are set before fMuestra, which takes no arguments.
        frmConsGastExtra v(QApplication::activeWindow());
        v.mCodigo = codigo.trimmed();
        v.bConsul = consulta;
        v.fMuestra();
    };
}
