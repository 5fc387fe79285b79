/*
 * Filters the working farm's animals by entry and exit criteria and lists their imputed costs and
 * incomes, removes a selected cost, or shows and prints the cost structure lot by lot. The shared
 * base window builds numbered fields from a layout table and reads them through a map of roles, so
 * checks, lookups and the filter ask for a role's index instead of fixing the number. On loading,
 * a window calls pCargaOpciones first and pCargaTablas last; PrimeraVez stays true between the
 * two. Clicks on the task panel return through pAccion, which finds the stored action by its
 * position. Removal and opening an animal rely on the request saved by the last listing, not on
 * what the criteria say now.
 */
#include "economics/ui/frmConsModiGastos.h"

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
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/ConsultasCatalogo.h"
#include "framework/ui/CabezaVentana.h"
#include "masters/AyudasGanado.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "economics/clsConsulGastos.h"
#include "economics/ui/CamposFiltroGastos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "masters/Comprobaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"
#include "economics/ui/FichaAnimalGastos.h"

namespace {
// Read from the configuration at each call and not kept, so a query uses the farm that is current
// when it runs.
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

// The lookups of the working breed, animal type and carcass type (imputed costs and structure).
const clsAyudaFiltro kAyudasTipos[] = {
    {18, "RazaTra", "RazaTra"},
    {19, "TipoAnimal", "TipoAnimal"},
    {20, "TipoCanal", "TipoCanal"},
};

// The fields are left as in every data window; Esc asks before closing.
clsDisenoConsulta fDisenoGastos() {
    clsDisenoConsulta d;
    d.verificaAlAvanzar = false;
    return d;
}
}  // namespace

// Builds the panel from top to bottom: criteria, entry lists, exit lists, sex and progress, then
// the grid. The map is copied into m_mapa because every later check and lookup needs it, while the
// layout is used only here.
clsVentanaConsultaGastos::clsVentanaConsultaGastos(const QString& nombre, const QString& titulo,
                                                   const clsDisenoCriteriosGastos& diseno,
                                                   const clsMapaCriteriosGastos& mapa, bool vaciaBaja, QWidget* parent)
    : clsVentanaConsultaBase(nombre, fDisenoGastos(), parent), m_mapa(mapa), m_vaciaBaja(vaciaBaja) {
    setWindowTitle(titulo);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    const clsPanelCriterios criterios = fPanelCriterios(*this, diseno.longitudes);
    QGridLayout* rejilla = criterios.rejilla;
    // four criteria a row with their long captions: close together, to fit a 1024-pixel screen
    rejilla->setHorizontalSpacing(3);
    criterios.pPonCampos(diseno.criterios);
    // The lists take two grid rows from here. With filaListas 6, the entry lists and chkBenef
    // share row 6, and the exit lists, the sex group and the progress bar share row 7, so a
    // derived window can add its own widgets from row 8.
    const int fila = diseno.filaListas;
    QHBoxLayout* altas = criterios.fPonFilaListas(fila, 0, 4);
    CmbAnio = criterios.fPonLista(altas, "Año Alta..:", "CmbAnio");
    CmbMes = criterios.fPonLista(altas, "Mes Alta..:", "CmbMes");
    chkBenef = fNombrado<QCheckBox>("chkBenef", S("Mostar Beneficios..:"), criterios.panel);
    rejilla->addWidget(chkBenef, fila, 4, 1, 2);
    QHBoxLayout* bajas = criterios.fPonFilaListas(fila + 1, 0, 4);
    cmbAnioB = criterios.fPonLista(bajas, "Año de Baja..:", "cmbAnioB");
    cmbMesB = criterios.fPonLista(bajas, "Mes de Baja.:", "cmbMesB");
    rejilla->addWidget(fGrupoSexo(criterios.panel, chkMacho, chkHembras, chkTodos, false), fila + 1, 4, 1, 2);
    chkTodos->setChecked(true);
    QHBoxLayout* barra = new QHBoxLayout;
    pPonProgreso(criterios.panel, barra, Progreso, 1);
    rejilla->addLayout(barra, fila + 1, 6, 1, 2);
    pListasEnteras(criterios.panel);
    raiz->addWidget(criterios.panel);
    pCierraCampos();
    pOrdenCampos(diseno.orden);
    // Connected once cmbAnioB and cmbMesB exist, since pBeneficios uses both on every toggle.
    connect(chkBenef, &QCheckBox::toggled, this, [this](bool on) { pBeneficios(on); });
    pBotonAyudaOculto(*this);
    m_derecha = fPonCuerpo(raiz, titulo).derecha;
    pPonTotal(this, m_derecha);
}

int clsVentanaConsultaGastos::pCargaOpciones(const QVector<clsAccion>& acciones) {
    // Keeps pBeneficios from moving the focus to an exit field while the box is toggled below;
    // pCargaTablas sets it back to false.
    PrimeraVez = true;
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pLlenaAniosMeses(cmbAnioB, cmbMesB);
    // Both calls are needed. QCheckBox emits toggled only when its state changes, so clearing a
    // box that is already clear would do nothing and leave the exit criteria enabled. Ticking it
    // first makes the second call run pBeneficios(false).
    chkBenef->setChecked(true);
    chkBenef->setChecked(false);
    // Must keep the same order as the links added below, because a click brings only a position:
    // position 1 runs m_acciones[0], position 2 runs m_acciones[1].
    m_acciones = acciones;
    const int opciones = TaskPanel->fAnadeGrupo(S("Opciones"), S("Opciones"));
    for (const clsAccion& a : acciones) TaskPanel->fAnadeEnlace(opciones, S(a.texto), fIconoRecurso(S(a.icono)));
    return opciones;
}

// Enables or disables all the exit criteria together: the fields listed in m_mapa.bajas and the
// two exit lists. With m_vaciaBaja false, clearing the box only disables them, and their text is
// there again when the box is ticked.
void clsVentanaConsultaGastos::pBeneficios(bool marcado) {
    for (int i : m_mapa.bajas) {
        // A slot of -1 stands for no field and must not be used to index Campo.
        if (i < 0) continue;
        Campo[i]->setEnabled(marcado);
        if (!marcado && m_vaciaBaja) Campo[i]->clear();
    }
    cmbAnioB->setEnabled(marcado);
    cmbMesB->setEnabled(marcado);
    if (!marcado && m_vaciaBaja) {
        // The last entry of each list is the one that restricts nothing. On an empty list, count()
        // - 1 gives -1, which Qt takes as no selection.
        cmbAnioB->setCurrentIndex(cmbAnioB->count() - 1);
        cmbMesB->setCurrentIndex(cmbMesB->count() - 1);
    }
    // Only a tick by the user moves the focus, not the one made during loading. With kMapa27 it
    // goes to field 15, the first exit field in the tab order.
    if (marcado && !PrimeraVez) Campo[m_mapa.guiaBaja]->setFocus(Qt::OtherFocusReason);
}

// Checks a field when it is left. Ack starts true and is handed to pFalla along with the message
// when a check fails; fields with no rule here accept what was typed.
void clsVentanaConsultaGastos::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = fCampoMayusculas(*this, Tipo, Index);
    if (!c) return;
    const clsMapaCriteriosGastos& k = m_mapa;
    const QString t = c->text().trimmed();
    bool hasta = false;
    // True when Index is the upper end of one of the three date ranges; with kMapa27 those are
    // fields 9, 11 and 17.
    for (const auto& r : k.fechas) hasta = hasta || r[1] == Index;
    // An empty field passes at once, with two exceptions: the abbreviated number, which is filled
    // in from the code further down, and an upper date, which is still checked together with its
    // lower one.
    if (t.isEmpty() && Index != k.numAbre && !hasta) return;
    const auto fExisteTablas = [&](const char* tabla, const char* mensaje) {
        if (!fExisteCatalogo(S(tabla), t)) pFalla(S(mensaje), Ack);
    };
    QString mensaje;
    // The chain compares the index with each role in turn. A role the panel lacks is -1 in the
    // map, so it matches no real field and its check is skipped.
    if (Index == k.codigo) {
        // A code starting with FR and shorter than 12 characters is refused before any reading or
        // lookup: "FR12345", with 7, stops here, while one of 12 goes on to be looked up in the
        // farm's files.
        if (t.startsWith(QLatin1String("FR")) && t.size() < 12) {
            pFalla(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"), Ack, S("Error en D.I.B"));
            return;
        }
        // a reading of the bar-code reader: its own messages may show; its outputs are not used
        QString lectura = t, codigo = t, nac, sexo, raza, resto;
        fLeeCrotalVentana(lectura, codigo, nac, sexo, raza, false, resto);
        if (!fExisteEnFicheros({.valor = t, .idExp = fFarm()}))
            pFalla(S("Código no exite"), Ack);
    } else if (Index == k.numAbre) {
        // Proposes the last four characters of the code: "AB00123456" gives "3456", and a code
        // shorter than four is taken whole. A number typed by the user is left alone.
        if (t.isEmpty()) c->setText(Campo[k.codigo]->text().trimmed().right(4));
    } else if (Index == k.causaAlta || Index == k.causaBaja) {
        fExisteTablas("Causas", "Código de Causa no Existe");
    } else if (Index == k.raza) {
        fExisteTablas("Razas", "Código de Raza no Existe");
    } else if (Index == k.corral) {
        fExisteTablas("Lotes", "Código de Corral no Existe");
    } else if (Index == k.procedencia || Index == k.destino) {
        fExisteTablas("Procedencias", "Código de Procedencia no Existe");
    } else if (Index == k.clave) {
        fExisteTablas("Claves", "Clave no Existe");
    } else if (Index == k.lote) {
        // The lot has to appear in this farm's files on a line with altaBaja "A"; a lot found only
        // on other lines is refused.
        if (!fExisteEnFicheros({.columna = S("SerieLote"), .valor = t, .idExp = fFarm(), .altaBaja = S("A")}))
            pFalla(S("Lote NO Existe"), Ack);
    } else {
        // Finds the range the field belongs to. Leaving field 11 matches the second pair {10, 11},
        // so Campo[10] and the field itself are compared; leaving field 10 checks that date on its
        // own.
        for (const auto& r : k.fechas) {
            if (Index == r[0] && !fVerificaFechaDesde(c, mensaje)) pFalla(mensaje, Ack);
            if (Index == r[1] && !fVerificaFechaHasta(Campo[r[0]], c, mensaje)) pFalla(mensaje, Ack);
        }
    }
    // the guides, the working breed, the types and the cost ranges take any text
}

// Chooses the lookup for a field by its role and returns false when it has none. Codes and lots
// come from the farm's history, the other roles from their own catalogue tables.
bool clsVentanaConsultaGastos::fAyudaCampo(int Index) {
    // Cleared before any branch, so that a field without a lookup does not keep the settings of
    // the previous one.
    TipoAyuda.clear();
    mTipoFiltro.clear();
    const clsMapaCriteriosGastos& k = m_mapa;
    if (Index == k.codigo)
        return fPonAyuda(*this, fAyudaAltasCodigosExplotacion(fFarm()), S("HistGana"), 3);
    if (Index == k.lote)
        return fPonAyuda(*this, fAyudaSeriesCensoOrdenadas(), S("HistGana"), 3);
    if (Index == k.causaAlta || Index == k.causaBaja) return fPonAyuda(*this, S("Causas"), S("Causas"), 2);
    if (Index == k.raza) return fPonAyuda(*this, S("Razas"), S("Razas"), 2);
    if (Index == k.corral) return fPonAyuda(*this, S("Lotes"), S("Lotes"), 2);
    if (Index == k.procedencia || Index == k.destino)
        return fPonAyuda(*this, S("Procedencias"), S("Procedencias"), 2);
    if (Index == k.clave) return fPonAyuda(*this, S("Claves"), S("Claves"), 2);
    // Reached only by fields with no role above. kAyudasTipos answers for 18, 19 and 20, and only
    // in a panel whose map sets tipos.
    if (k.tipos) return fPonAyudaFiltro(*this, Index, kAyudasTipos);
    return false;
}

void clsVentanaConsultaGastos::LPBoton(int Index) { pBotonEstandar(this, nullptr, Index, m_mapa.ultimo); }

// Translates the map into the positions fFiltroAnimalGastos expects and hands it the fields and
// lists to read. The date pairs are taken by row, so a map must keep them in the order birth,
// entry, exit: with kMapa27 these are 8 and 9, 10 and 11, 16 and 17.
clsFiltroConsultaGastos clsVentanaConsultaGastos::fFiltro() const {
    const clsMapaCriteriosGastos& k = m_mapa;
    // the entry guide is field 6 in every panel
    const clsCamposAnimalGastos donde{.codigo = k.codigo, .numAbre = k.numAbre, .causaAlta = k.causaAlta, .raza = k.raza,
                                      .corral = k.corral, .procedencia = k.procedencia, .guiaAlta = 6,
                                      .clavControl = k.clave, .nac = {k.fechas[0][0], k.fechas[0][1]},
                                      .alta = {k.fechas[1][0], k.fechas[1][1]}, .serieLote = k.lote,
                                      .causaBaja = k.causaBaja, .destino = k.destino, .guiaBaja = k.guiaBaja,
                                      .baja = {k.fechas[2][0], k.fechas[2][1]}};
    clsFiltroConsultaGastos f;
    f.animal = fFiltroAnimalGastos(Campo, donde, fSexoElegido(), CmbAnio, CmbMes, cmbAnioB, cmbMesB);
    return f;
}

// Must run once per window, after the options are in place: a second call would connect ItemClick
// again and run each click twice. Its group has to be the second one added, since pAccion treats
// group 0 as the options.
void clsVentanaConsultaGastos::pCargaTablas(std::function<void()> irFicha, bool comunes) {
    const int tablas = TaskPanel->fAnadeGrupo(S("Tablas Asociadas"), S("Tablas Asociadas"));
    const char* const asociadas[][2] = {{"Corrales/Lotes", "mdf_ndf_dbfiles"}, {"Causas", "Causas"},
                                        {"Procedencias", "Procedencias"},       {"Razas", "Razas"},
                                        {"Claves", "Claves"},                   {"Gastos Entrada", "comunes"},
                                        {"Gastos Animal/Día", "Variable"},      {"Gastos por Fecha", "Extraordinario"}};
    const char* const kComunes[] = {"Gastos Comunes", "Gastos Variables", "Gastos Extraordinarios"};
    int i = 0;
    for (const auto& it : asociadas) {
        // The cost tables are the last three of the eight, at i = 5, 6 and 7, and take
        // kComunes[0], [1] and [2] when `comunes` is set. Only the text changes; the positions
        // stay the same.
        const char* texto = comunes && i >= 5 ? kComunes[i - 5] : it[0];
        TaskPanel->fAnadeEnlace(tablas, S(texto), fIconoRecurso(S(it[1])));
        ++i;
    }
    m_irFicha = std::move(irFicha);
    // Comes after the eight tables and so gets position 9, the number pAccion tests for. A table
    // added above would shift it.
    if (m_irFicha) TaskPanel->fAnadeEnlace(tablas, S("Ir Ficha Crotal"), fIconoRecurso(S("REFBARH")));
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) { pAccion(grupo, posicion); });
    lblTotal->setText(S("Total 0"));
    pMaximizaForm(this);
    // Last step of the load: from here a tick of chkBenef moves the focus.
    PrimeraVez = false;
}

void clsVentanaConsultaGastos::pAccion(int grupo, int posicion) {
    if (grupo == 0) {
        // Positions count from 1 and the vector from 0. In frmConsModiGastos, position 2 runs
        // m_acciones[1], the removal. A position outside the list does nothing.
        if (posicion >= 1 && posicion <= m_acciones.size()) m_acciones[posicion - 1].ejecuta();
        return;
    }
    // The associated tables are tried first, and position 9 counts only when they do not take it.
    // The test on m_irFicha matters because calling an empty std::function throws.
    if (!fTablaAsociada(posicion) && posicion == 9 && m_irFicha) m_irFicha();
}

bool clsVentanaConsultaGastos::fTablaAsociada(int posicion) { return fEjecutaTablaCaptura(posicion); }

void clsVentanaConsultaGastos::pAvisaLectura(bool ok, const QString& error) {
    // an empty grid would read as nothing matching the criteria
    if (!ok)
        fMuestraMensaje(error.isEmpty() ? S("No se han podido leer los datos") : error, S("ERROR"), Icono::Error,
                        QString(), QString(), Boton::Aceptar);
}

// ---- frmConsModiGastos ----

namespace {
// Indexed by field number. An empty caption belongs to the upper end of a range, which shares the
// caption of the field before it: 8 names both 8 and 9.
const char* const kRotulosModi[27] = {
    "Código................:", "Num Abrev..:", "Causa Alta....:", "Raza...............................:",
    "Corrales..:", "Procedencia..:", "Guía de Alta.......:", "Clav. Control...:", "Fecha Nac D/H..:", "",
    "Fecha de Alta D/H..........:", "", "Lote....:", "Causa Baja..:", "Destino...............:",
    "Guía de Baja...............................:", "Fecha Baja D/H..:", "", "Raza Trabajo..:", "Tipo Animal..:",
    "Tipo Canal......:", "T. Gasto Entrada D/H.....:", "", "T Gasto Animal/Día D/H.............:", "",
    "T Gasto por Fecha D/H...:", ""};
// Follows the same field order as kRotulosModi, since fCriterios27 lays out both.
const char* const kRotulosEstruc[27] = {
    "Código..:", "Num Abre.:", "Causa Alta.:", "Raza...:", "Corrales..:", "Procedencia...:", "Guía de alta..:",
    "Clav. Control..:", "Fecha Nacimiento D/H.:", "", "Fecha Alta D/H.:", "", "Lote......:", "Causa Baja.:",
    "Destino..:", "Guía de Baja..:", "Fecha Baja D/H.:", "", "Raza de Trabajo..:", "Tipo Animal.:", "Tipo Canal...:",
    "T. Gasto Entrada D/H.:", "", "T Gasto Animal/Día D/H.:", "", "T Gasto por Fecha D/H.:", ""};

// The panel of both windows: the entry criteria, the working breed and types, the cost ranges,
// then the exit criteria (the exit document's long caption in the column of the long cost
// captions, so that the panel fits a 1024-pixel screen).
const int kLongitudes27[27] = {20, 10, 4, 4, 4, 4, 18, 4, 10, 10, 10, 10, 20, 4,
                                                             4,  18, 10, 10, 4, 4, 4, 10, 10, 10, 10, 10, 10};
// The values are positional, in the member order of clsMapaCriteriosGastos: the fourth, 13, is
// causaBaja and the eighth, 14, is destino. Reordering the struct without this line would give
// fields the wrong roles while still compiling.
const clsMapaCriteriosGastos kMapa27 = {0, 1, 2, 13, 3, 4, 5, 14, 7, 12, {{8, 9}, {10, 11}, {16, 17}},
                                        {13, 14, 15, 16, 17}, 15, 23, true};
// Each entry holds the row, the column, the caption, the field and, for a range, its second field:
// {2, 0, r[8], 8, 9} puts fields 8 and 9 in row 2 under one caption. The parameter type makes a
// caption table of any length but 27 fail to compile.
std::vector<clsCriterioFiltro> fCriterios27(const char* const (&r)[27]) {
    return {{0, 0, r[0], 0},       {0, 2, r[1], 1},        {0, 4, r[2], 2},   {0, 6, r[3], 3},   {1, 0, r[4], 4},
            {1, 2, r[5], 5},       {1, 4, r[6], 6},        {1, 6, r[7], 7},   {2, 0, r[8], 8, 9}, {2, 2, r[10], 10, 11},
            {2, 4, r[12], 12},     {3, 0, r[18], 18},      {3, 2, r[19], 19}, {3, 4, r[20], 20}, {4, 0, r[21], 21, 22},
            {4, 2, r[23], 23, 24}, {4, 4, r[25], 25, 26},  {5, 0, r[13], 13}, {5, 2, r[15], 15}, {5, 4, r[14], 14},
            {5, 6, r[16], 16, 17}};
}
// Kept at namespace level because the layout holds only a span over the criteria; a vector local
// to fDiseno27 would be gone when the window's constructor reads it.
const std::vector<clsCriterioFiltro> kCriteriosModi = fCriterios27(kRotulosModi);
const std::vector<clsCriterioFiltro> kCriteriosEstruc = fCriterios27(kRotulosEstruc);
// The third value is the tab order, with each field from 0 to 26 once. The exit fields come last
// and start at 15, where pBeneficios sets the focus. The final 6 is filaListas, the first row free
// after the criteria in rows 0 to 5.
clsDisenoCriteriosGastos fDiseno27(const std::vector<clsCriterioFiltro>& c) {
    return {kLongitudes27, c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19, 20, 21, 22, 23, 24, 25, 26, 15, 14, 13, 16, 17},
            6};
}
}  // namespace

frmConsModiGastos::frmConsModiGastos(QWidget* parent)
    : clsVentanaConsultaGastos(S("frmConsModiGastos"), S("Consulta y Modificacion de Gastos e Ingresos"),
                               fDiseno27(kCriteriosModi), kMapa27, true, parent) {
    // The base constructor keeps no pointer to the criteria panel, so it is found by its object
    // name. Without it or its grid layout, the radio buttons still exist with their defaults, but
    // the two groups are not placed.
    auto* filtro = findChild<QWidget*>(S("ctlFlatBtn1"));
    auto* rejilla = filtro ? qobject_cast<QGridLayout*>(filtro->layout()) : nullptr;
    auto* clases = fNombrado<QGroupBox>("optGasto", filtro);
    auto* gc = new QHBoxLayout(clases);
    // The order is tied to ClaseImputacion: fPeticion converts the index of the checked button
    // straight into that type.
    const char* const kClases[] = {"Gastos por Fecha", "Gastos Entrada", "Gastos Animal / Dia", "Ingresos Varios",
                                   "Ing. Animal/dia"};
    for (int i = 0; i < 5; ++i) {
        optGasto[i] = new QRadioButton(S(kClases[i]), clases);
        optGasto[i]->setObjectName(S("optGasto") + QString::number(i));
        gc->addWidget(optGasto[i]);
    }
    optGasto[1]->setChecked(true);
    // A separate group box, because Qt makes radio buttons exclusive among those with the same
    // parent; the list type can thus be chosen independently of the cost kind.
    auto* listas = fNombrado<QGroupBox>("optConsulta", filtro);
    auto* gl = new QHBoxLayout(listas);
    optResumida = fNombrado<QRadioButton>("optResumida", S("Lista Resumida"), listas);
    optDetallada = fNombrado<QRadioButton>("optDetallada", S("Lista Detallada"), listas);
    gl->addWidget(optResumida);
    gl->addWidget(optDetallada);
    optResumida->setChecked(true);
    if (rejilla) {
        // Row 8 follows the two rows of lists. The groups share its eight columns, 0 to 4 and 5 to
        // 7.
        rejilla->addWidget(clases, 8, 0, 1, 5);
        rejilla->addWidget(listas, 8, 5, 1, 3);
    }
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreAnimal(fila); });
}

void frmConsModiGastos::pCarga() {
    const int opciones = pCargaOpciones({{"Mostrar Datos", "COMPUTER_16", [this] { pMuestraGastos(); }},
                                         {"Eliminar el Gasto Seleccionado", "CANCELA_16_2", [this] { pEliminaGasto(); }},
                                         {"Salir", "CANCELA_16", [this] { fMarco()->close(); }}});
    auto* panel = new QWidget(TaskPanel);
    // the caption beside its list, on one line of the panel: the links below keep their room
    auto* capa = new QHBoxLayout(panel);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(new QLabel(S("Agrupacion"), panel));
    cmbAgrupa = fNombrado<QComboBox>("cmbAgrupa", panel);
    // The order is tied to AgrupaImputacion, as fPeticion converts the current index into it.
    cmbAgrupa->addItems({S("Lote"), S("Fecha Alta"), S("Guia Alta"), S("Corral"), S("Raza Trabajo")});
    capa->addWidget(cmbAgrupa, 1);
    TaskPanel->fAnadeControl(opciones, panel);
    pCargaTablas([this] { pIrFicha(); });
}

clsPeticionImputaciones frmConsModiGastos::fPeticion() const {
    clsPeticionImputaciones p;
    for (int i = 0; i < 5; ++i)
        if (optGasto[i]->isChecked()) p.clase = ClaseImputacion(i);
    p.resumida = optResumida->isChecked();
    // Before pCarga there is no list, and a list without a selection gives -1; both end as 0, the
    // first grouping. The upper limit 4 is the last of the five entries.
    p.agrupa = AgrupaImputacion(qBound(0, cmbAgrupa ? cmbAgrupa->currentIndex() : 0, 4));
    p.filtro = fFiltro();
    return p;
}

bool frmConsModiGastos::pMuestraGastos() {
    // Saved because the grid's rows make sense only with the request that filled them. Changing a
    // radio button or a criterion afterwards does not alter what pEliminaGasto and fCodigoFila
    // work with until the next listing.
    m_mostrada = fPeticion();
    m_hayMostrada = true;
    int datos = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fLlenaImputaciones(m_mostrada, *elGrid->fModelo(), datos, error,
                                       [this](int hecho, int total) { pProgreso(hecho, total); });
    // Override cursors stack in Qt, so each set needs its own restore. It is done before
    // pAvisaLectura, so that the message does not appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    elGrid->pRedibuja();
    elGrid->pPliegaGrupos(true);
    // the label counts the data rows shown
    lblTotal->setText(S("Total  ") + QString::number(datos));
    pTerminaProgreso(Progreso, ok);
    pAvisaLectura(ok, error);
    return ok;
}

// Removes the cost on the current row after three checks: something is listed, a row is selected,
// and that row is neither a group header nor a cost title.
void frmConsModiGastos::pEliminaGasto() {
    clsModeloReport* m = elGrid->fModelo();
    if (!m_hayMostrada || m->fNumFilas() == 0) return;
    // Tested apart from the negative row below, so that having nothing selected ends quietly and
    // only a group header gets the message.
    if (!elGrid->currentIndex().isValid()) return;
    const int fila = elGrid->fFilaActual();
    if (fila < 0) {
        fMuestraMensaje(S("Ha seleccionado una Cabecera"), S("Error Seleccion"), Icono::Informacion,
                        S("Debe seleccionar un animal o grupo de animales"), QString(), Boton::Aceptar);
        return;
    }
    if (fEsCabeceraImputacion(*m, fila, m_mostrada.resumida)) {
        fMuestraMensaje(S("Ha seleccionado un Titulo de Gastos"), S("Error Seleccion"), Icono::Informacion,
                        S("Debe seleccionar un animal o grupo de animales"), QString(), Boton::Aceptar);
        return;
    }
    if (fMuestraMensaje(S("Los Gastos seleccionados seran eliminados"), S("¿ELIMINAR?"), Icono::Aviso,
                        S("Esta accion eliminara los Gastos de los Animales ¿Desea Continuar?"), QString(), Boton::SiNo,
                        0) != Boton::Si)
        return;
    int borradas = 0;
    QString error;
    // The row number is read against m_mostrada, the request that filled this grid. On failure the
    // list is not read again and the method ends after the message.
    if (!fEliminaImputacion(m_mostrada, *m, fila, borradas, error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    // the list read again, without the rows removed
    const clsPeticionImputaciones p = m_mostrada;
    int datos = 0;
    // Uses the request already on screen and not the current criteria, so the user sees the same
    // list after the removal even if the panel has been edited.
    fLlenaImputaciones(p, *m, datos, error);
    elGrid->pRedibuja();
    elGrid->pPliegaGrupos(true);
    lblTotal->setText(S("Total  ") + QString::number(datos));
}

QString frmConsModiGastos::fCodigoFila(int fila) const {
    const clsModeloReport* m = elGrid->fModelo();
    // A summary list has no animal per row, so it gives an empty code. The range test also covers
    // the negative row fFilaActual can return when pIrFicha asks.
    if (!m_hayMostrada || m_mostrada.resumida || fila < 0 || fila >= m->fNumFilas()) return QString();
    return m->fTexto(fila, CeldaDetalle::Codigo).trimmed();
}

void frmConsModiGastos::pAbreAnimal(int fila) {
    const QString codigo = fCodigoFila(fila);
    // A row whose first cell is blank opens nothing, even when it carries a code.
    if (codigo.isEmpty() || elGrid->fModelo()->fTexto(fila, 0).trimmed().isEmpty()) return;
    // The second argument tells whether the farm's files hold a line with altaBaja "B" for this
    // code.
    pAbreFichaAnimal(codigo, fExisteEnFicheros({.valor = codigo, .idExp = fFarm(), .altaBaja = S("B")}), this);
}

void frmConsModiGastos::pIrFicha() { pIrFichaCrotal(fCodigoFila(elGrid->fFilaActual())); }

// ---- frmConsGastosEstruc ----

frmConsGastosEstruc::frmConsGastosEstruc(QWidget* parent)
    : clsVentanaConsultaGastos(S("frmConsGastosEstruc"), S("Consulta  Gastos/Ingresos"), fDiseno27(kCriteriosEstruc),
                               kMapa27, false, parent) {
    // The columns have to exist before pMuestraEstructuraLote groups by the first one.
    pColumnasEstructuraLote(*elGrid->fModelo());
}

void frmConsGastosEstruc::pCarga() {
    pCargaOpciones({{"Mostrar Datos", "COMPUTER_16", [this] { pMuestraEstructuraLote(); }},
                    {"Eliminar Todo", "CANCELA_16_2",
                     [this] {
                         // Works on the grid, its count and the label only, unlike the removal in
                         // frmConsModiGastos.
                         m_cuenta = 0;
                         elGrid->pBorraFilas();
                         elGrid->pRedibuja();
                         lblTotal->setText(S("Total  0"));
                     }},
                    {"Imprimir", "PRINT_16", [this] { pImprimeEstructuraLote(); }},
                    {"Salir", "CANCELA_16", [this] { fMarco()->close(); }}});
    // Without a function there is no ninth link, and pAccion ignores position 9.
    pCargaTablas(nullptr);
}

bool frmConsGastosEstruc::pMuestraEstructuraLote() {
    QString error;
    clsAvisos avisos;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    clsModeloReport* m = elGrid->fModelo();
    // Rows are added between pInicia and pPuebla. pPuebla also runs after a failed read, so the
    // pair is closed either way.
    m->pInicia();
    const bool ok = fMuestraEstructuraLote(fFiltro(), *m, m_cuenta, error, avisos, QDate::currentDate(),
                                           [this](int hecho, int total) { pProgreso(hecho, total); });
    m->pPuebla();
    QApplication::restoreOverrideCursor();
    pMuestraAvisos(avisos);
    // Groups by the first column only when no grouping is set; one already in place survives a new
    // search.
    if (m->fColumnaGrupo() < 0) elGrid->pAgrupa(0);
    elGrid->pRedibuja();
    // the label counts the sub-groups shown
    lblTotal->setText(S("Total  ") + QString::number(m_cuenta));
    pTerminaProgreso(Progreso, ok);
    pAvisaLectura(ok, error);
    return ok;
}

void frmConsGastosEstruc::pImprimeEstructuraLote(const QString& rutaPdf) {
    const QString titulo = S("INFORME DE GASTOS E INGRESOS");
    // Set again at each print, so the farm's name and the date are current, and before the branch,
    // so the preview and the PDF find the same header on the grid.
    elGrid->mCabecera = {gConfiguracion().NombreExplotacion.trimmed(), titulo,
                         S("Fecha..: ") + QDate::currentDate().toString(S("dd/MM/yyyy"))};
    elGrid->mPie = S("Pág &p de &P");
    if (rutaPdf.isEmpty()) {
        elGrid->mTitulo.clear();
        elGrid->pVistaPrevia();
        return;
    }
    pImprimeGridConsulta(elGrid, QString(), rutaPdf, this);
}

void pRegistraVentanasConsultaGastos() {
    // The names match the object names the constructors pass to the base window.
    pRegistraConCarga<frmConsModiGastos>("frmConsModiGastos");
    pRegistraConCarga<frmConsGastosEstruc>("frmConsGastosEstruc");
}
