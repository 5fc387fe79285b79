/*
 * Builds the filtered list of nurse cows and keeps its grid, totals and fertility index in step
 * with the filter panel. The constructor creates and connects the widgets, pCarga fills the combos
 * and sets bListo, and the first activation reads the first rows. From then on a reload gathers
 * the panel into a clsFiltroNodrizas, turns it into one query for the dams and one for their
 * calves, fills the grid with the first and counts with the second. The print starts from the same
 * filter object but as a report formula, and the bulk sanitation date works on the rows marked in
 * the grid. Cards are opened by ear tag, an empty one meaning a new dam.
 */
#include "breeding/ui/frmMantMadres.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "masters/Comprobaciones.h"
#include "breeding/BajasMadres.h"
#include "masters/AyudasGanado.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
// Campo(0) ... Campo(30) of the filter panel
constexpr int kCampos = frmMantMadres::kCampos;

// The first number is the Campo index. Fields 0 and 7 are not in this table because fAyudaCampo
// builds their look-ups from queries bound to the working farm.
const clsAyudaFiltro kAyudas[] = {
    {2, "Causas", "Causas", 2},        {3, "Razas", "Razas", 2},
    {4, "Lotes", "Lotes", 2},          {5, "Procedencias", "Procedencias", 2},
    {8, "Claves", "Claves", 2},        {19, "TipoCubricion", "TipoCubricion", 2},
    {29, "RazaTra", "RazaTra", 2},     {30, "TipoAnimal", "TipoAnimal", 2},
};

// One field whose code must exist in a catalogue: the Campo index, the table and column to read,
// and the text shown when the code is not found. LPVerifCampo walks these rows, so a new catalogue
// check needs a row and no new branch.
struct Catalogo {
    int campo;
    const char* tabla;
    const char* columna;
    const char* mensaje;
};
// Field 4 is labelled "Corral" on the panel but its code belongs to Lotes; the field labelled
// "Lote" is 28, which LPVerifCampo checks against the census instead. TipoCubricion is read by
// Descripcion where the other tables use Nombre.
const Catalogo kCatalogos[] = {
    {2, "Causas", "Nombre", "Código de Causa no Existe"},   {3, "Razas", "Nombre", "Código de Raza no Existe"},
    {4, "Lotes", "Nombre", "Código de Lote no Existe"},     {5, "Procedencias", "Nombre", "Código de Procedencia no Existe"},
    {8, "Claves", "Nombre", "Clave no Existe"},             {19, "TipoCubricion", "Descripcion", "Tipo de Cubrición no existe"},
};

// The entries follow the order of CeldaNodriza, the indexes by which the rest of the window reads
// the cells. Adding or moving a column means changing both together, or a row would give the wrong
// cell as its ear tag.
const clsColumnaConsulta kColumnas[CeldaNodriza::Total] = {
    {"", 18, false, false},          {"Codigo", 100, true, false},   {"F. Nac", 70, true, false},
    {"Sexo", 50, true, false},       {"Raza", 150, true, false},     {"F.Alta", 70, true, false},
    {"Procedencia", 150, true, false}, {"Guia Alta", 100, true, false}, {"N. Abre", 50, true, false},
    {"Edad", 50, true, true},        {"F.Baja", 0, false, true},     {"F.U.Parto", 70, false, true},
    {"Cod Aso1", 100, true, true},   {"Cod Aso2", 100, true, true},
};

}  // namespace

// No data is read here: the rows wait for pCarga and the first activation.
frmMantMadres::frmMantMadres(QWidget* parent) : clsVentanaMadres(S("frmMantMadres"), parent, Boton::No) {
    pConstruye();
}

// The order matters: the fields and option lists must exist before the signals are connected, and
// pEnlazaFiltro comes last because it binds to those finished widgets.
void frmMantMadres::pConstruye() {
    setWindowTitle(S("Mantenimiento de Vacas Nodrizas"));
    // The position is the Campo index: 16 values in the first line for fields 0 to 15, 15 in the
    // second for 16 to 30. The date fields 9 to 18 and 20 to 25 have 10, enough for dd/mm/yyyy,
    // and the service type at 19 has 3. A value inserted in the middle shifts the lengths of all
    // the fields after it.
    static const int longitudes[kCampos] = {20, 10, 4, 4, 4, 4, 20, 20, 4, 10, 10, 10, 10, 10, 10, 10,
                                            10, 10, 10, 3, 10, 10, 10, 10, 10, 10, 20, 20, 18, 4, 4};
    QVBoxLayout* raiz = nullptr;
    QWidget* SSPanel1 = nullptr;
    QGridLayout* rejilla = fPonPanelFiltros(raiz, SSPanel1, longitudes);
    // the criteria of the panel, a row of the panel a line
    static const clsCriterioFiltro criterios[] = {
        {0, 0, "Código..:", 0}, {0, 2, "Num Abre..:", 1}, {0, 4, "Causas....:", 2}, {0, 6, "Raza..:", 3},
        {1, 0, "Corral....:", 4}, {1, 2, "Procedencia..:", 5}, {1, 4, "Guia Alta......:", 6}, {1, 6, "Macho..:", 7},
        {2, 0, "Clav. Control...:", 8}, {2, 2, "Fecha Nacimiento D/H", 9, 10}, {2, 4, "Fecha Alta D/H", 11, 12},
        // the date pairs in the first three columns only, so that each shows its whole dates in a
        // screen's width; the short service type in the fourth
        {6, 4, "Fec Sanea D/H", 13, 14},
        {3, 0, "Fec Prima D/H", 15, 16}, {3, 2, "Fecha Cubrición..:", 17, 18}, {3, 6, "Tipo de Cubrición..:", 19},
        {3, 4, "Fecha Aborto..:", 20, 21},
        {4, 0, "Fecha Control..:", 22, 23}, {4, 2, "Fecha Parto...:", 24, 25}, {4, 4, "Cod. Asoc. 1.:", 26},
        {4, 6, "Cod. Asoc. 2.:", 27},
        {5, 0, "Lote..:", 28}, {5, 2, "Raza de Trabajo..:", 29}, {5, 4, "Tipo Animal..........:", 30}};
    // Each criterion gives grid row, grid column, label and Campo index, with a second index when
    // it is a from/to pair. The place on the panel is independent of the index, so a field can be
    // moved without touching the checks or the filter.
    clsPanelCriterios{this, SSPanel1, rejilla}.pPonCampos(criterios);
    // The year and month combos are not Campo fields. They take row 6, columns 0 and 2, beside the
    // sanitation dates at column 4, so those two places must stay free in the criteria table.
    CmbAnio = fNombrado<QComboBox>("CmbAnio", SSPanel1);
    pPonFiltro(rejilla, 6, 0, S("Año de Alta...:"), CmbAnio);
    CmbMes = fNombrado<QComboBox>("CmbMes", SSPanel1);
    pPonFiltro(rejilla, 6, 2, S("Meses de Alta..:"), CmbMes);
    // Labels stand in the even columns and inputs in the odd ones; only the inputs take up the
    // spare width.
    for (int col = 1; col <= 7; col += 2) rejilla->setColumnStretch(col, 1);
    raiz->addWidget(SSPanel1);

    // the options, in two rows to fit a narrow screen
    auto* opciones = new QWidget(this);
    auto* capaFilas = new QVBoxLayout(opciones);
    capaFilas->setContentsMargins(2, 0, 2, 0);
    capaFilas->setSpacing(2);
    auto* capaOpc = new QHBoxLayout;
    auto* capaOpc2 = new QHBoxLayout;
    capaFilas->addLayout(capaOpc);
    capaFilas->addLayout(capaOpc2);
    capaOpc->addWidget(fGrupoSexo(opciones, chkMacho, chkHembras, chkTodos, false));
    chkTodos->setChecked(true);
    // The whole button list of each group is kept, since it is used twice: below to connect every
    // button to the reload, and in pEnlazaFiltro to bind the group to one member of the filter.
    chkCrias = fOpciones(opciones, capaOpc, "chkCrias", {S("Sin Crias"), S("Con Crias"), S("Todas")});
    chkCubri = fOpciones(opciones, capaOpc, "chkCubri", {S("Llena"), S("Vacía"), S("Todas")});
    capaOpc->addStretch(1);
    chkPartos = fOpciones(opciones, capaOpc2, "chkPartos",
                          {S("Vivos"), S("Muertos"), S("Adoptados"), S("Retirados"), S("Todos")});
    chkVida = fOpciones(opciones, capaOpc2, "chkVida", {S("En Vida"), S("Baja"), S("Todas")});
    chkCalc = fNombrado<QCheckBox>("chkCalc", S("Solo Calculo"), opciones);
    capaOpc2->addWidget(chkCalc);
    capaOpc2->addStretch(1);
    raiz->addWidget(opciones);

    // the indicators
    auto* indicadores = new QWidget(this);
    auto* capaInd = new QHBoxLayout(indicadores);
    capaInd->setContentsMargins(2, 0, 2, 0);
    lblMadres = fNombrado<QLabel>("lblMadres", S("Total Madres 0"), indicadores);
    lblNacidos = fNombrado<QLabel>("lblNacidos", S("Total Nacidos 0"), indicadores);
    lblIndice = fNombrado<QLabel>("lblIndice", S("Indice de Fertilidad....: 0"), indicadores);
    for (auto* l : {lblMadres, lblNacidos, lblIndice}) capaInd->addWidget(l);
    capaInd->addStretch(1);
    lblDiasExplo = fPonMediaDia(indicadores, capaInd, XpGraphicalPButton1, lblDias);
    lblDiasExplo->setObjectName(S("lblDiasExplo"));
    pPonProgreso(indicadores, capaInd, Progreso);
    pPonTotal(indicadores, capaInd, 90);
    raiz->addWidget(indicadores);

    fPonCuerpo(raiz, S("Mantenimiento de Vacas Nodrizas"));

    // the detail panel the task panel hosts
    panelDetalle = fNombrado<QWidget>("panelDetalle", this);
    auto* pd = new QVBoxLayout(panelDetalle);
    pd->setContentsMargins(2, 2, 2, 2);
    pd->addWidget(new QLabel(S("Saneamientos"), panelDetalle));
    auto* sanea = new QHBoxLayout;
    teSaneamientos = fNombrado<QLineEdit>("teSaneamientos", panelDetalle);
    teSaneamientos->setMaxLength(10);
    sanea->addWidget(teSaneamientos);
    btSaneamientos = fNombrado<QPushButton>("btSaneamientos", S("Generar"), panelDetalle);
    btSaneamientos->setToolTip(S("Inicia la generación de saneamientos"));
    btSaneamientos->setFocusPolicy(Qt::NoFocus);
    sanea->addWidget(btSaneamientos);
    pd->addLayout(sanea);
    grupoTipo = fNombrado<QGroupBox>("grupoTipo", S(" Tipo "), panelDetalle);
    // two a line, so that the panel's controls stay in sight in a window of the screen's height
    auto* capaTipo = new QGridLayout(grupoTipo);
    capaTipo->setContentsMargins(4, 2, 4, 2);
    auto* botonesTipo = new QButtonGroup(grupoTipo);
    for (const char* t : {"Novilla", "Novilla Gestante", "Vaca", "Todas"}) {
        auto* b = fNombrado<QRadioButton>("rdoTipo", S(t), grupoTipo);
        botonesTipo->addButton(b);
        // The list size before the append is the position of the new button: 0 goes to row 0
        // column 0, 1 to row 0 column 1, 2 to row 1 column 0 and 3 to row 1 column 1. The append
        // must therefore stay after this line.
        capaTipo->addWidget(b, int(rdoTipo.size()) / 2, int(rdoTipo.size()) % 2);
        rdoTipo << b;
    }
    // "Todas" is the last text of the loop, so the list starts without a limit on the type; a type
    // added after it would become the default.
    rdoTipo.last()->setChecked(true);
    pd->addWidget(grupoTipo);
    pPonDetallesListado(panelDetalle, pd, txtTitulo, cmbOrden, chkGraficos);
    auto* marcas = new QHBoxLayout;
    cmdTodos = fNombrado<QPushButton>("cmdTodos", panelDetalle);
    cmdTodos->setToolTip(S("Seleccionar Todas"));
    cmdDesSelec = fNombrado<QPushButton>("cmdDesSelec", panelDetalle);
    cmdDesSelec->setToolTip(S("Deseleccionar Todas"));
    for (auto* b : {cmdTodos, cmdDesSelec}) {
        b->setFocusPolicy(Qt::NoFocus);
        marcas->addWidget(b);
    }
    pd->addLayout(marcas);

    pCierraCamposConAyuda(*this, capaInd);

    pMenuImprimeGrid(this, elGrid, S("Impresión"), txtTitulo);
    // Only the item's position within its group is used, and pAccion gives it its meaning; the
    // group number is dropped.
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) { pAccion(posicion); });
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreFicha(fila); });
    connect(cmdTodos, &QPushButton::clicked, this, [this] { pMarcaTodas(true); });
    connect(cmdDesSelec, &QPushButton::clicked, this, [this] { pMarcaTodas(false); });
    connect(XpGraphicalPButton1, &QPushButton::clicked, this, [this] { pCalculaMediaMadres(); });
    connect(btSaneamientos, &QPushButton::clicked, this, [this] { pSaneamientos(); });
    // The signal activated comes only from a choice of the user, so filling the combos in pCarga
    // does not start a reload. currentIndexChanged would fire during the filling too.
    connect(CmbAnio, QOverload<int>::of(&QComboBox::activated), this, [this](int) { pCargaGridNodrizas(); });
    connect(CmbMes, QOverload<int>::of(&QComboBox::activated), this, [this](int) { pCargaGridNodrizas(); });
    QVector<QAbstractButton*> recargan = {chkMacho, chkHembras, chkTodos, chkCalc};
    for (const auto* grupo : {&chkCrias, &chkCubri, &chkPartos, &chkVida, &rdoTipo})
        for (QRadioButton* b : *grupo) recargan << b;
    // The signal clicked is not emitted by setChecked, so the defaults set above cause no reload.
    // It does come when the user clicks a radio button that is already checked, which simply reads
    // the rows again.
    for (QAbstractButton* b : recargan) connect(b, &QAbstractButton::clicked, this, [this] { pCargaGridNodrizas(); });
    pEnlazaFiltro();
}

void frmMantMadres::pCarga() {
    // the exit dates first, so that "Baja" and the indicators see the current exits
    pActualizaBajasMadres();
    pLlenaAniosMeses(CmbAnio, CmbMes);
    // Until this is set pDameCriteNodrizas returns empty queries and pCargaGridNodrizas leaves the
    // grid as it is. It is set once the year and month combos are filled, as fFiltro reads both.
    bListo = true;
    pCreaPanel(this, QString());
    cmdTodos->setIcon(fIconoRecurso(S("COMPUTER_16")));
    cmdDesSelec->setIcon(fIconoRecurso(S("CANCELA_16")));
    pCargaComboOrden();
    pCabeceraGridNodrizas();
}

// The position in this combo, not its text, is what pImprimeNodrizas hands to the report, so the
// order of fOrdenesNodrizas must agree with the orders the report knows. Clearing first keeps a
// second call from doubling the entries.
void frmMantMadres::pCargaComboOrden() {
    cmbOrden->clear();
    cmbOrden->addItems(fOrdenesNodrizas());
    cmbOrden->setCurrentIndex(1);  // "Codigo"
}

void frmMantMadres::pPrimeraActivacion() {
    clsVentanaDatos::pPrimeraActivacion();
    pCargaGridNodrizas();
    pMaximizaForm(this);
}

void frmMantMadres::pCreaPanel(QWidget*, const QString&) {
    const int g = fNuevoGrupoAcciones();
    pPonGrupoDetalles(g);
    pColoresPanel();
}

void frmMantMadres::pCabeceraGridNodrizas() {
    pPonCabeceraGrid(elGrid, kColumnas, CeldaNodriza::Marca);
    // The column is hidden, not removed, so the CeldaNodriza indexes after it keep their places.
    elGrid->setColumnHidden(CeldaNodriza::FechaBaja, true);
}

// ---- keys and fields ----

void frmMantMadres::LPBoton(int Index) {
    if (Index == 0) fMarco()->close();
    else if (Index == 7) pBotonEstandar(this, nullptr, 7, fUltimoCampo());
}

bool frmMantMadres::fAyudaCampo(int Index) {
    // Cleared first, so that nothing of the previous field's look-up remains when this field has
    // none.
    TipoAyuda.clear();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    if (Index == 0) return fPonAyuda(*this, fAyudaAltasHistoricoExplotacion(farm), S("HistGana"), 3);
    if (Index == 7) return fPonAyuda(*this, fAyudaAltasMachosHistorico(farm), S("HistGana"), 3);
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

// Leaving a field normally reloads the grid at once: the "from" service date in 17, for instance,
// does not wait for 18.
void frmMantMadres::pTrasCampo(int i) {
    // the "from" dates of birth and entry take effect with their "to" date
    if (i != 9 && i != 11) pCargaGridNodrizas();
}

// The index picks one kind of check and the first branch that fits ends the method. A refused
// value leaves with Ack false; an empty code is accepted, since it means no criterion.
void frmMantMadres::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // Pending events are handled before the check, while keys and clicks stay queued, so the user
    // cannot change another field in the middle of it.
    if (Tipo == S("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QLineEdit* c = fCampoVerificado(Index, Ack);
    if (!c) return;
    const QString t = c->text();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    if (Index == 0 || Index == 7) {
        if (t.isEmpty()) return;
        // A French tag shorter than 12 characters is refused before any search: "FR12345678" has
        // 10 and stops here, while "FR1234567890" has 12 and goes on to be looked up. The length
        // is that of the text as typed, blanks included.
        if (t.startsWith(S("FR")) && t.size() < 12) {
            fMuestraMensaje(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"), S("ATENCIÓN"), Icono::Aviso,
                            S("Error en D.I.B"), QString(), Boton::Aceptar);
            Ack = false;
            return;
        }
        QString lectura = t.trimmed(), codigo, fecha, sexo, raza, resto;
        fLeeCrotalVentana(lectura, codigo, fecha, sexo, raza, false, resto);
        // each code field is looked for with its own text
        if (!fExisteEnFicheros({.valor = t, .idExp = farm, .altaBaja = S("A"), .contiene = true}))
            pFalla(S("Código no exite"), Ack);
        return;
    }
    if (Index == 1) {
        // An empty short number is proposed from the end of the ear tag: "ES012345678901" in field
        // 0 gives "8901". A number already typed is kept, and with field 0 empty this one stays
        // empty.
        if (t.isEmpty()) c->setText(Campo[0]->text().trimmed().right(4));
        return;
    }
    for (const Catalogo& k : kCatalogos) {
        if (k.campo != Index) continue;
        if (t.trimmed().isEmpty()) return;
        QVariant nombre;
        // Only whether the code exists counts here; the name read into nombre is not shown.
        if (!fValorCatalogo(S(k.tabla), S(k.columna), t.trimmed(), nombre))
            pFalla(S(k.mensaje), Ack);
        return;
    }
    if (Index == 6 || Index == 28) {
        if (t.trimmed().isEmpty()) return;
        // These two have no catalogue table: a value is valid when the farm's census holds it in
        // the given column.
        const QString columna = Index == 6 ? S("GuiaAlta") : S("SerieLote");
        if (!fEnCenso(farm, t.trimmed(), columna))
            pFalla(Index == 6 ? S("Guia de Alta no exite") : S("Lote NO Existe"), Ack);
        return;
    }
    static const QVector<int> desdes = {9, 11, 13, 15, 17, 20, 22, 24};
    static const QVector<int> hastas = {10, 12, 14, 16, 18, 21, 23, 25};
    QString mensaje;
    if (desdes.contains(Index)) {
        if (!fVerificaFechaDesde(c, mensaje)) pFalla(mensaje, Ack);
    } else if (hastas.contains(Index)) {
        // Each "to" field comes right after its "from" field, so 18 is checked against 17 and 21
        // against 20. The lists jump over 19 because it is the service type; a new pair must keep
        // its two indexes together.
        if (!fVerificaFechaHasta(Campo[Index - 1], c, mensaje)) pFalla(mensaje, Ack);
    }
}

// ---- the grid ----

void frmMantMadres::pEnlazaFiltro() {
    using F = clsFiltroNodrizas;
    // Member names and panel labels do not always match: dsoa is fed by field 6, "Guia Alta", lote
    // by field 4, "Corral", and serieLote by field 28, "Lote". Go by the index when changing a
    // criterion.
    const std::pair<QString F::*, int> textos[] = {
        {&F::codigo, 0},       {&F::numAbre, 1},    {&F::raza, 3},           {&F::lote, 4},
        {&F::procedencia, 5},  {&F::dsoa, 6},       {&F::macho, 7},          {&F::tipoCubricion, 19},
        {&F::codAsoc1, 26},    {&F::codAsoc2, 27},  {&F::serieLote, 28},     {&F::razaTrabajo, 29},
        {&F::tipoAnimal, 30}};
    for (const auto& [campo, i] : textos) m_enlaceFiltro.texto(campo, Campo[i]);
    const std::pair<QDate F::*, int> fechas[] = {
        {&F::nacDesde, 9},        {&F::nacHasta, 10},       {&F::altaDesde, 11},   {&F::altaHasta, 12},
        {&F::cubricionDesde, 17}, {&F::cubricionHasta, 18}, {&F::abortoDesde, 20}, {&F::abortoHasta, 21},
        {&F::controlDesde, 22},   {&F::controlHasta, 23},   {&F::partoDesde, 24},  {&F::partoHasta, 25}};
    for (const auto& [campo, i] : fechas) m_enlaceFiltro.fecha(campo, Campo[i]);
    m_enlaceFiltro.opcion(&F::crias, chkCrias)
        .opcion(&F::cubri, chkCubri)
        .opcion(&F::partos, chkPartos)
        .opcion(&F::vida, chkVida)
        .opcion(&F::tipo, rdoTipo)
        .marca(&F::soloCalculo, chkCalc);
}

// A new filter is read from the widgets at each call, so it holds what the window shows at that
// moment. Sex, year, month and the reference day are set by hand because pEnlazaFiltro does not
// bind them.
clsFiltroNodrizas frmMantMadres::fFiltro() const {
    clsFiltroNodrizas f;
    m_enlaceFiltro.pLeeDeVentana(f);
    f.sexo = fSexoElegido();
    f.anio = fAnioElegido(CmbAnio);
    f.mes = fMesElegido(CmbMes);
    f.hoy = mHoy;
    return f;
}

void frmMantMadres::pDameCriteNodrizas(QString& sqlMadres, QVariantList& valoresMadres, QString& sqlCrias,
                                       QVariantList& valoresCrias) const {
    // The outputs are emptied before the readiness check, so an early return never hands back
    // criteria of an earlier call. The empty dam query is what tells the caller to stop.
    sqlMadres.clear();
    sqlCrias.clear();
    valoresMadres.clear();
    valoresCrias.clear();
    if (!bListo) return;
    pDameSQLNodrizas(fFiltro(), sqlMadres, valoresMadres, sqlCrias, valoresCrias);
}

void frmMantMadres::pDameCriteCrystalNodrizas(QString& condiciones) const {
    // Before the window is ready the condition is a single blank, not an empty text.
    condiciones = bListo ? fFormulaNodrizas(fFiltro()) : S(" ");
}

void frmMantMadres::pCargaGridNodrizas() {
    QString sqlMadres, sqlCrias;
    QVariantList valoresMadres, valoresCrias;
    pDameCriteNodrizas(sqlMadres, valoresMadres, sqlCrias, valoresCrias);
    // Not ready yet: the rows and totals stay as they are.
    if (sqlMadres.isEmpty()) return;
    clsModeloReport* m = elGrid->fModelo();
    m->pBorraFilas();
    QString error;
    const bool ok = fLeeConProgreso([&](const std::function<void(int, int)>& progreso) {
        return fLeeGridNodrizas(sqlMadres, valoresMadres, mHoy, *m, error, progreso);
    });
    // a failed reload leaves no rows that do not answer the filter
    if (!ok) m->pBorraFilas();
    // Redrawn and counted after a failed read has been emptied, so the screen and the total agree
    // with the model in both cases.
    elGrid->pRedibuja();
    lblTotal->setText(S("Total ") + QString::number(m->fNumFilas()));
    if (!ok) {
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        // With no calf query the count is taken as 0 without another read, so the user gets one
        // error message and not two.
        pCalculaFertilidad(QString(), {});
    } else {
        pCalculaFertilidad(sqlCrias, valoresCrias);
    }
    // The daily mean is calculated only on request, so a reload puts it back to zero.
    lblDias->setText(S("0,00"));
}

void frmMantMadres::pCalculaFertilidad(const QString& sqlCrias, const QVariantList& valoresCrias) {
    // The number of dams is the number of grid rows, so this must run after the grid has been
    // filled.
    const int madres = elGrid->fModelo()->fNumFilas();
    int nacidos = 0;
    QString error;
    // An empty query short-circuits the read and counts as a success with 0 calves.
    const bool leidos = sqlCrias.isEmpty() || fCuentaCrias(sqlCrias, valoresCrias, nacidos, error);
    QString indice, textoNacidos, textoMadres;
    pTextosFertilidad(madres, nacidos, indice, textoNacidos, textoMadres);
    // Set before the failure exit below, because the dams are known from the grid even when the
    // calves cannot be counted.
    lblMadres->setText(textoMadres);
    if (!leidos) {
        // calves that could not be counted are no calves: no figure, and the reason
        lblNacidos->setText(S("Total Nacidos"));
        lblIndice->setText(S("Indice de Fertilidad....:"));
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    lblIndice->setText(indice);
    lblNacidos->setText(textoNacidos);
}

// The button's form: with both dates empty pMediaMadres asks the user for the period. The overload
// below passes the caller's dates.
void frmMantMadres::pCalculaMediaMadres() { pMediaMadres(this, lblDias, Progreso, QString(), QString()); }

void frmMantMadres::pCalculaMediaMadres(const QString& desde, const QString& hasta) {
    pMediaMadres(this, lblDias, Progreso, desde, hasta);
}

void pMediaMadres(QWidget* ventana, QLabel* lblDias, QProgressBar* progreso, QString desde, QString hasta) {
    // Zero is shown first and replaced only at the end, so each early return leaves "0,00" and not
    // the mean of an earlier period.
    lblDias->setText(S("0,00"));
    // The prompt opens only when both dates are empty. With just one of them given nothing is
    // asked, and the validity check below decides.
    if (desde.isEmpty() && hasta.isEmpty()) {
        // the period asked, from the first to the last day of the current month
        const QDate hoy = QDate::currentDate();
        FFechas prompt(ventana);
        prompt.DameFechas(QString::number(hoy.year()), QString::number(hoy.month()), desde, hasta);
    }
    const QDate d = fFechaDeTexto(desde.trimmed()), h = fFechaDeTexto(hasta.trimmed());
    if (!d.isValid() || !h.isValid()) return;
    double media = 0;
    QString error;
    // Both ends count: 1 to 31 January is 30 days apart, plus 1 gives 31 steps. The minimum of 1
    // covers a period whose end precedes its start, as a maximum of 0 would turn the bar into a
    // busy indicator.
    progreso->setMaximum(qMax(1, int(d.daysTo(h)) + 1));
    progreso->setValue(0);
    const bool ok = fMediaMadresDia(d, h, media, error, [progreso](int hechos, int) {
        progreso->setValue(hechos);
        // The window is refreshed every 30 steps to keep the cost low. User input is held back, so
        // a second calculation cannot be started while this one runs.
        if (hechos % 30 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    pTerminaProgreso(progreso, ok);
    if (!ok) {
        // a count that could not be read is no mean of 0: the reason is said
        fMuestraMensaje(error.trimmed().isEmpty() ? S("No se ha podido calcular la media de madres por día") : error,
                        S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    lblDias->setText(fFormatoNumero(media, S("###,##0.00")));
}

// ---- the bulk sanitation date ----

void frmMantMadres::pSaneamientos() {
    // The confirmation comes before the date is looked at; any answer but yes ends here with
    // nothing changed.
    if (fMuestraMensaje(S("¿Está seguro de generar los saneamientos a los crotales seleccionados (S/N)?"), S("Atención"),
                        Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    if (teSaneamientos->text().trimmed().isEmpty()) {
        fMuestraMensaje(S("Debe introducir una fecha de saneamiento"), S("Atención"), Icono::Aviso,
                        S("Una vez introducida se marcarán con dicha fecha todos los crotales seleccionados en ela "
                          "consulta"),
                        QString(), Boton::Aceptar);
        return;
    }
    QString fecha = teSaneamientos->text().trimmed();
    if (!fFechaValida(fecha, "Formato de fecha no válido", "Atención")) return;
    // Written back because pGeneraSaneamientos takes the date from this field and not as an
    // argument, so both work with the text that passed the check.
    teSaneamientos->setText(fecha);
    pGeneraSaneamientos();
}

void frmMantMadres::pGeneraSaneamientos() {
    const QDate fecha = fFechaDeTexto(teSaneamientos->text().trimmed());
    const clsModeloReport* m = elGrid->fModelo();
    // The tag and short number of each marked row are copied out first, so the generation works on
    // a plain list and not on the grid.
    QVector<QPair<QString, QString>> madres;
    for (int f : fFilasMarcadas())
        madres.append({m->fTexto(f, CeldaNodriza::Codigo).trimmed(), m->fTexto(f, CeldaNodriza::NumAbre).trimmed()});
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fGeneraSaneamientos(madres, fecha, error);
    // Override cursors are stacked, so each set needs its restore. It is done before either
    // message, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        fMuestraMensaje(S("No se han podido generar los saneamientos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    fMuestraMensaje(S("Proceso finalizado correctamente"), S("Atención"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
}

// ---- the card and the print ----

void frmMantMadres::pAbreFicha(int fila) {
    // A negative row leaves the code empty, which opens a new card. A row past the end, or one
    // without an ear tag, opens nothing, so that it is not mistaken for a request for a new dam.
    QString codigo;
    if (fila >= 0) {
        const clsModeloReport* m = elGrid->fModelo();
        if (fila >= m->fNumFilas()) return;
        codigo = m->fTexto(fila, CeldaNodriza::Codigo).trimmed();
        if (codigo.isEmpty()) return;
    }
    pAbreVentana(S("frmMadres"), codigo);
}

void frmMantMadres::pAccion(int posicion) {
    switch (posicion) {
    case 1: pAbreFicha(-1); break;
    // Both positions open the current row's card. The check for a current row is needed because a
    // row of -1 passed to pAbreFicha would open an empty new card.
    case 2:
    case 3:
        // the delete itself is made in the card
        if (elGrid->fModelo()->fNumFilas() > 0 && elGrid->fFilaActual() >= 0) pAbreFicha(elGrid->fFilaActual());
        break;
    case 4: pImprimeNodrizas(); break;
    default: break;
    }
}

void frmMantMadres::pImprimeNodrizas() {
    QString condiciones;
    // The condition comes from the panel as it is now, not from the rows on screen. A "from" birth
    // date typed in field 9 without leaving field 10 has not reloaded the grid, yet it already
    // counts in the print.
    pDameCriteCrystalNodrizas(condiciones);
    fSacaListado([&](QString& error) {
        return fImprimeNodrizas(condiciones, cmbOrden->currentIndex(), txtTitulo->text(), chkGraficos->isChecked(),
                                error, mRutaExporta);
    });
}
