/*
 * Searches the animals of the working farm by their own data and by the treatments given to them,
 * shows them in a grid with their treatments as child rows, and records a new treatment for a
 * group of them. The fields live in one Campo array: fFiltro reads the filters by number, while 30
 * and 31 serve only the capture. The flag m_listo keeps the lists and buttons from starting
 * searches until pCarga has set the starting state. Search results go into the grid model, and
 * printing, capture and the record forms then read the animals from there.
 */
#include "health/treatments/ui/frmConsTratamientos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "masters/Comprobaciones.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/clsEnlaceRegistro.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/ui/OpcionesTratamientos.h"
#include "herd/ui/CatalogosHistorico.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "health/treatments/ConsultasTratamientos.h"
#include "masters/AyudasGanado.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kCampos = 32;  // 0 to 29 the filters, 30 and 31 the capture's date and medicine
// Column numbers of the grid model. kColumnas and the two lists of each row added in
// pMuestraTratados follow this order, so a new column has to be inserted at the same place in all
// of them. cTotal, last, gives the number of columns: 12.
enum { cMarca, cCodigo, cFecNac, cSexo, cRaza, cFechaAlta, cNumAbre, cEdad, cFechaBaja, cMedicamento, cFechaTrat,
       cReceta, cTotal };
const clsColumnaConsulta kColumnas[cTotal] = {
    {"", 18, false},         {"Codigo", 100},  {"F. Nac", 80},           {"Sexo", 25},
    {"Raza", 100},           {"F.Alta", 80},   {"N. Abre", 80},          {"Edad", 50, true, true},
    {"F. Baja", 80},         {"Medicamento", 300}, {"F. Tratamiento", 80}, {"Nº Receta", 100}};

// Each row starts with a field number, followed by the lookup's table and type. One catalogue can
// serve two fields: 2 and 12 share Causas, 5 and 13 share procedencias, and 7 and 31 share
// Medicamentos, once as a filter and once for the capture. Fields 0 and 22 are not here because
// fAyudaCampo gives them queries of their own.
const clsAyudaFiltro kAyudas[] = {
    {2, "Causas", "Causas", 2},          {12, "Causas", "Causas", 2},
    {3, "Razas", "Razas", 2},            {4, "Lotes", "Lotes", 2},
    {5, "procedencias", "procedencias", 2}, {13, "procedencias", "procedencias", 2},
    {7, "Medicamentos", "Medicamentos", 2}, {31, "Medicamentos", "Medicamentos", 2},
    {8, "Claves", "Claves", 2},
    {25, "Granjas", "Granjas", 2},       {26, "RazaTra", "RazaTra", 2},
    {27, "TipoAnimal", "TipoAnimal", 2},
};
// The window starts with the first title; chkNot switches between the two. The printed report
// takes the title in force at that moment from windowTitle.
constexpr const char* kTitulo = "Consulta de Tratamientos Administrados";
constexpr const char* kTituloNo = "Consulta de Tratamientos no Administrados";

void pRechazo(const QString& m) { fMuestraMensaje(m, S("ATENCIÓN"), Icono::Error, QString(), QString(), Boton::Aceptar); }
}  // namespace

frmConsTratamientos::frmConsTratamientos(QWidget* parent) : clsConsultaSanidad(S("frmConsTratamientos"), parent) {
    setWindowTitle(S(kTitulo));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    // Lengths by field number, 16 to a line: position 0, the animal code, takes 20 characters,
    // positions 23 and 24, the ages, take 4, and position 31, the medicine to capture, takes 4.
    static const int longitudes[kCampos] = {20, 10, 4, 4, 4, 4, 18, 4, 4, 10, 10, 18, 4, 4, 10, 10,
                                            10, 10, 20, 20, 20, 20, 18, 4, 4, 4, 4, 4, 10, 10, 10, 4};
    const clsPanelCriterios p = fPanelCriterios(*this, longitudes);
    p.panel->setObjectName(S("SSPanel1"));
    // Fields 7, 28, 29, 30 and 31 are absent because they are placed by hand in the treatment box
    // and the capture panel. Two field numbers in an entry make a from/to pair.
    static const clsCriterioFiltro criterios[] = {
        {0, 0, "Código..:", 0},                {0, 2, "Num Abre", 1},               {0, 4, "Causa Alt..:", 2},
        {0, 6, "Raza..:", 3},                  {1, 0, "Corral..:", 4},              {1, 2, "Procedencia..:", 5},
        {1, 4, "Guia Alta.......:", 6},        {1, 6, "Clav. Control...:", 8},      {2, 0, "Fecha Baja D/H....:", 9, 10},
        {2, 2, "Guia Baja...:", 11},           {2, 4, "Causa Baja..:", 12},         {2, 6, "Destino........:", 13},
        {3, 0, "Fecha Alta D/H...:", 14, 15},  {3, 2, "Fecha Nacimiento D/H...:", 16, 17},
        {3, 4, "Nº Lidia....................:", 18}, {3, 6, "Cod. Asoc. 1.:", 19},
        {4, 0, "Cod. Asoc. 2............:", 20}, {4, 2, "Cod. Explotación Origen..:", 21},
        {4, 4, "Lote..:", 22},                 {4, 6, "Edad..:", 23, 24},           {5, 0, "Granja.:", 25},
        {5, 2, "Raza de Trabajo..:", 26},      {5, 4, "Tipo de Animal..:", 27},
    };
    p.pPonCampos(criterios);
    QHBoxLayout* listas = p.fPonFilaListas(6, 0, 8);
    CmbAnio = p.fPonLista(listas, "Año de Alta...:", "CmbAnio");
    CmbMes = p.fPonLista(listas, "Meses de Alta...:", "CmbMes");
    cmbAnioBaj = p.fPonLista(listas, "Año de Baja..:", "cmbAnioBaj");
    cmbMesBaj = p.fPonLista(listas, "Meses de Baja..:", "cmbMesBaj");
    // the treatments
    auto* grupoTrat = new QGroupBox(S("& Datos correspondiente a tratamientos "), p.panel);
    auto* rTrat = new QGridLayout(grupoTrat);
    rTrat->setContentsMargins(4, 2, 4, 2);
    // These three fields belong to the same Campo array as the other filters but are shown inside
    // this box, so they change parent before its layout takes them.
    for (int i : {7, 28, 29}) Campo[i]->setParent(grupoTrat);
    pPonFiltro(rTrat, 0, 0, S("Medicamento..:"), Campo[7]);
    pPonFiltro(rTrat, 0, 2, S("Fecha Tratamiento D/H...:"), Campo[28], Campo[29]);
    QGroupBox* medicacion = fGrupoMedicacion(grupoTrat, rdoMedicacion);
    rTrat->addWidget(medicacion, 0, 4);
    chkNot = new QCheckBox(S("Not"), grupoTrat);
    chkNot->setObjectName(S("chkNot"));
    rTrat->addWidget(chkNot, 0, 5);
    p.rejilla->addWidget(grupoTrat, 7, 0, 1, 8);
    p.rejilla->addWidget(fGrupoOpciones(p.panel, "Animales a procesar ", "", {"Solo Altas", "Solo Bajas", "Todos"},
                                        chkRagistros, "chkRagistros"),
                         8, 0, 1, 3);
    p.rejilla->addWidget(fGrupoSexo(p.panel, chkMacho, chkHembras, chkTodos, false), 8, 3, 1, 2);
    chkHembras->setText(S("Hembras"));
    Desc = fPonDesc(p.rejilla, 8, 5);
    pPonTotalProgreso(p.panel, p.rejilla, 9, 0, 5, lblTotal, Progreso);
    pListasEnteras(p.panel);
    raiz->addWidget(p.panel);

    pPonCuerpo(raiz, S(kTitulo), false);

    // the listing panel
    m_panelListado = new QWidget(this);
    // This panel is put in no layout here. pCreaPanel hands it to the action group of the task
    // panel, and does the same with panelTratam in a group of its own.
    m_panelListado->setObjectName(S("panelListado"));
    auto* capaListado = new QVBoxLayout(m_panelListado);
    capaListado->setContentsMargins(2, 2, 2, 2);
    chkMantener = new QCheckBox(S("Mantener registros en pantalla"), m_panelListado);
    chkMantener->setObjectName(S("chkMantener"));
    capaListado->addWidget(chkMantener);
    capaListado->addWidget(new QLabel(S("Tipo de consulta"), m_panelListado));
    // the two kinds side by side and the capture's button beside its caption: the panel's
    // controls stay in sight in a window of the screen's height
    rdTipo[0] = new QRadioButton(S("Resumida"), m_panelListado);
    rdTipo[1] = new QRadioButton(S(" Detallada"), m_panelListado);
    auto* tipos = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        rdTipo[i]->setObjectName(S("rdTipo") + QString::number(i));
        tipos->addWidget(rdTipo[i]);
    }
    tipos->addStretch(1);
    capaListado->addLayout(tipos);
    // the capture panel
    panelTratam = new QWidget(this);
    panelTratam->setObjectName(S("panelTratam"));
    auto* capaTrat = new QGridLayout(panelTratam);
    capaTrat->setContentsMargins(2, 2, 2, 2);
    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(new QLabel(S("Datos de Tratamientos"), panelTratam));
    // The date and medicine of the capture move to its panel, away from the filters; fFiltro does
    // not read them, so they never narrow a search.
    for (int i : {30, 31}) Campo[i]->setParent(panelTratam);
    pPonFiltro(capaTrat, 1, 0, S("Fecha.............:"), Campo[30]);
    pPonFiltro(capaTrat, 2, 0, S("Medicamento..:"), Campo[31]);
    PushButton1 = new QPushButton(S("Iniciar"), panelTratam);
    PushButton1->setObjectName(S("PushButton1"));
    cabeza->addWidget(PushButton1, 1);
    capaTrat->addLayout(cabeza, 0, 0, 1, 2);

    pBotonesOcultosConsulta(this, p.rejilla, 9, 7, p.panel);
    ElUltimo->setObjectName(S("elUltimo"));
    // Field 7 comes after 27 rather than after 6, because it sits in the treatment box next to 28
    // and 29. The capture fields close the order.
    pOrdenCampos({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                  27, 7, 28, 29, 30, 31});

    pAjustaOpciones(this);
    connect(PushButton1, &QPushButton::clicked, this, [this] { pIniciaCaptura(); });
    // The button's position picks a letter of "ABT": 0 gives A, 1 gives B, 2 gives T. Choosing one
    // only stores the kind; the search waits for "Mostrar Datos" or another control that starts
    // it.
    for (int i = 0; i < 3; ++i)
        connect(chkRagistros[i], &QRadioButton::clicked, this, [this, i] { m_tipo = QLatin1Char("ABT"[i]); });
    for (QRadioButton* b : {chkMacho, chkHembras, chkTodos})
        connect(b, &QRadioButton::clicked, this, [this] {
            if (m_listo) pMuestraTratados();
        });
    // currentIndexChanged also fires when code fills or changes a list, so without the m_listo
    // test pCarga would launch searches while filling the four lists.
    for (QComboBox* c : {CmbAnio, CmbMes, cmbAnioBaj, cmbMesBaj})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (m_listo) pMuestraTratados();
        });
    // Ticking the box changes titles but does not search; fFiltro picks the state up at the next
    // search.
    connect(chkNot, &QCheckBox::toggled, this, [this](bool no) {
        setWindowTitle(S(no ? kTituloNo : kTitulo));
        // The title is also set on the surrounding frame, when there is one and it is not this
        // form itself.
        if (QWidget* m = fMarco(); m && m != this) m->setWindowTitle(windowTitle());
        captionTitle->setText(windowTitle());
    });
    pAbreAlDobleClic([this](int fila) { pAbreFicha(fila); });
    pMenuImprimirGrid(this, elGrid, [this] { pImprimeGrid(); }, S("Impresion"));
}

// Sets the starting state: both sexes, the third medication option, animals of any kind and the
// summary view. Lists and buttons are set before m_listo turns true, so none of these changes can
// start a search.
void frmConsTratamientos::pCarga() {
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pLlenaAniosMeses(cmbAnioBaj, cmbMesBaj);
    chkTodos->setChecked(true);
    rdoMedicacion[2]->setChecked(true);
    chkRagistros[2]->setChecked(true);
    rdTipo[0]->setChecked(true);
    m_listo = true;
    pCreaPanel(this, QString());
    // Set by hand because setChecked does not emit clicked, so the handler that stores the letter
    // did not run when chkRagistros[2] was checked above. The two must agree: position 2 is T.
    m_tipo = QLatin1Char('T');
    pPonCabeceraGrid(elGrid, kColumnas, cMarca);
    pVaciaGrid();
    pMaximizaForm(this);
}

// Both arguments are ignored. The old panel is removed first, so a further call builds the groups
// afresh instead of adding them twice.
void frmConsTratamientos::pCreaPanel(QWidget*, const QString&) {
    pBorraPanel();
    const int g = TaskPanel->fAnadeGrupo(S("Acciones"), S("Acciones a realizar"));
    fPonEnlace(g, S("Mostrar Datos"), S("COMPUTER_16"), [this] { pMuestraTratados(); });
    fPonEnlace(g, S("Eliminar Todo"), S("CANCELA_16_2"), [this] { pVaciaGrid(); });
    fPonEnlace(g, S("Imprimir"), S("PRINT_16"), [this] { pImprimeTratados(); });
    fPonEnlace(g, S("Salir"), S("CANCELA_16"), [this] { pSalir(); });
    TaskPanel->fAnadeControl(g, m_panelListado);
    const int c = TaskPanel->fAnadeGrupo(S("Capturar tratamientos"), S("Capturar tratamientos"));
    TaskPanel->fAnadeControl(c, panelTratam);
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
}

void frmConsTratamientos::LPBoton(int Index) {
    // Only button 7 is passed on, together with the number of the last field, 31; other indexes do
    // nothing here.
    if (Index == 7) pBotonEstandar(this, nullptr, Index, kCampos - 1);
}

void frmConsTratamientos::LPTecla(int tecla) {
    // A key taken by fTeclaSalida must not reach the standard handling as well, hence the return.
    if (fTeclaSalida(*this, tecla)) return;
    pTeclaEstandar(this, tecla);
}

bool frmConsTratamientos::fAyudaCampo(int Index) {
    mTipoFiltro.clear();
    TipoAyuda.clear();
    // The animal and the lot are looked up through queries on HistGana, with type 3, and the
    // animal query is limited to the working farm. Other fields go through kAyudas.
    if (Index == 0) return fPonAyuda(*this, fAyudaBajasCodigosHistorico(fExplotacionActual()), S("HistGana"), 3);
    if (Index == 22) return fPonAyuda(*this, fAyudaSeriesAltasHistorico(), S("HistGana"), 3);
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

void frmConsTratamientos::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // A field counts as correct until a check fails: falla shows the message and sets Ack to
    // false. The paths that simply return therefore accept the field, empty ones included.
    Ack = true;
    QLineEdit* c = fCampoMayusculas(*this, Tipo, Index);
    if (!c) return;
    const QString t = c->text().trimmed();
    const auto falla = [&](const QString& m) {
        pRechazo(m);
        Ack = false;
    };
    // Fields backed by a catalogue are settled here from a shared table and never reach the
    // switch, which deals with the rest. A code that is found puts its name in Desc.
    if (const clsCatalogoFiltro* cat = fCatalogoFiltro(Index, fCatalogosFiltroHistorico())) {
        if (t.isEmpty()) return;
        QString nombre;
        if (!fNombreCatalogo(S(cat->tabla), t, nombre)) {
            // Desc is cleared so that the name of an earlier code does not stay on screen next to
            // a refused one.
            Desc->clear();
            falla(S(cat->mensaje));
            return;
        }
        // Only the breed name is shortened: a name of 35 characters is shown with its first 29.
        if (Index == 3) nombre = nombre.left(29);
        Desc->setText(S(cat->prefijo) + nombre.toUpper());
        return;
    }
    QString mensaje;
    switch (Index) {
    case 0: {
        if (t.isEmpty()) return;
        // A code starting with FR needs at least 12 characters. "FR123" has 5 and is refused
        // before any search in the files.
        if (t.startsWith(S("FR")) && t.size() < 12) {
            falla(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"));
            return;
        }
        QString lectura = t, codigo = t, fechaNac, sexo, raza, resto;
        fLeeCrotalVentana(lectura, codigo, fechaNac, sexo, raza, false, resto);
        // only animals with an exit line in the farm; the typed text taken literally
        if (!fExisteEnFicheros({.valor = t, .idExp = fExplotacionActual(), .altaBaja = S("B"), .contiene = true}))
            falla(S("Código no exite"));
        return;
    }
    case 1:
        // An empty short number is filled from the end of the animal code in field 0: "ABC0012345"
        // gives "2345". A code under four characters is copied whole, and an empty one leaves the
        // field empty.
        if (t.isEmpty()) c->setText(Campo[0]->text().trimmed().right(4));
        return;
    case 6:
        if (t.isEmpty()) return;
        if (!fExisteEnFicheros({.columna = S("GuiaAlta"), .valor = t})) {
            Desc->clear();
            falla(S("Guia de Alta no exite"));
        } else {
            // A guide has no name to show, so its own number goes into Desc.
            Desc->setText(t);
        }
        return;
    case 7:
    case 31: {
        if (t.isEmpty()) return;
        QString nombre;
        if (!fValorCatalogo(S("Medicamentos"), S("Descripcion"), t, nombre)) {
            Desc->clear();
            falla(S("Medicamento no Existe"));
            return;
        }
        Desc->setText(S("Medicamento....: ") + nombre.toUpper());
        return;
    }
    // Start dates of the ranges, and the capture date in field 30, which has no end date and so
    // needs just this check.
    case 9:
    case 14:
    case 16:
    case 28:
    case 30:
        if (!fVerificaFechaDesde(c, mensaje)) falla(mensaje);
        return;
    case 10:
    case 15:
    case 17:
    case 29: {
        // The start of a range is the field just before its end: 9 for 10, 14 for 15, 16 for 17
        // and 28 for 29. Renumbering the fields must keep these pairs together.
        QLineEdit* desde = Campo[Index - 1];
        // An empty start is filled with the current day before the pair is checked, whatever the
        // end field holds.
        if (desde->text().trimmed().isEmpty()) desde->setText(QDate::currentDate().toString(S("dd/MM/yyyy")));
        if (!fVerificaFechaHasta(desde, c, mensaje)) falla(mensaje);
        return;
    }
    default: return;
    }
}

// Reads the whole window into a filter record. Each text and date filter is a pair of member and
// field number, so adding one takes a new row in the right table; ages, options and year and month
// lists are read separately below.
tFiltroTratados frmConsTratamientos::fFiltro() const {
    using F = tFiltroTratados;
    const std::pair<QString F::*, int> textos[] = {
        {&F::codigo, 0},      {&F::numAbre, 1},        {&F::causaAlta, 2},   {&F::raza, 3},
        {&F::corral, 4},      {&F::procedencia, 5},    {&F::guiaAlta, 6},    {&F::medicamento, 7},
        {&F::clavControl, 8}, {&F::guiaBaja, 11},      {&F::causaBaja, 12},  {&F::destino, 13},
        {&F::numLidia, 18},   {&F::codAsoc1, 19},      {&F::codAsoc2, 20},   {&F::explotaOrigen, 21},
        {&F::serieLote, 22},  {&F::granja, 25},        {&F::razaTrabajo, 26}, {&F::tipoAnimal, 27}};
    const std::pair<QDate F::*, int> fechas[] = {{&F::bajaDesde, 9},     {&F::bajaHasta, 10}, {&F::altaDesde, 14},
                                                 {&F::altaHasta, 15},    {&F::nacDesde, 16},  {&F::nacHasta, 17},
                                                 {&F::tratadoDesde, 28}, {&F::tratadoHasta, 29}};
    // The loops only register which field feeds which member; the values are read in one go by
    // pLeeDeVentana.
    clsEnlaceRegistro<F> enlace;
    for (const auto& [miembro, i] : textos) enlace.texto(miembro, Campo[i]);
    for (const auto& [miembro, i] : fechas) enlace.fecha(miembro, Campo[i]);
    tFiltroTratados f;
    enlace.pLeeDeVentana(f);
    // the ages: a number typed, none otherwise
    for (const auto& [miembro, i] : {std::pair{&F::edadDesde, 23}, {&F::edadHasta, 24}}) {
        const QString t = Campo[i]->text().trimmed();
        double n = 0;
        // An empty or non-numeric age leaves the member as the record was created, so it is not
        // mistaken for an age of 0.
        if (!t.isEmpty() && fNumeroTecleado(t, n)) f.*miembro = n;
    }
    f.tipo = m_tipo;
    // An empty text stands for both sexes. For the medication below, the value is the position of
    // the chosen button, with 2 when neither of the first two is checked.
    f.sexo = chkMacho->isChecked() ? S("M") : chkHembras->isChecked() ? S("H") : QString();
    f.medicacion = rdoMedicacion[0]->isChecked() ? 0 : rdoMedicacion[1]->isChecked() ? 1 : 2;
    f.no = chkNot->isChecked();
    pPonAniosMeses(f, CmbAnio, CmbMes, cmbAnioBaj, cmbMesBaj);
    return f;
}

void frmConsTratamientos::pMuestraTratados() {
    if (!m_listo) return;
    clsModeloReport* m = elGrid->fModelo();
    // With chkMantener ticked the earlier rows stay and the new animals are added to them, which
    // lets the user build one group from several searches.
    if (!chkMantener->isChecked()) m->pBorraFilas();
    // Not const, because the load may change the kind of animals in it; the code after the load
    // compares it with m_tipo.
    tFiltroTratados f = fFiltro();
    const bool detallada = rdTipo[1]->isChecked();
    QVector<tAnimalConsulta> animales;
    QString error;
    // Qt stacks override cursors, so this one needs exactly one restore on each way out: one in
    // the failure branch and one after the rows are added.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fCargaTratados(f, detallada, animales, error);
    // When the load has changed the kind, the window follows it. m_tipo is assigned directly
    // because setChecked does not run the clicked handler; otherwise the next search would still
    // use the old letter.
    if (f.tipo != m_tipo) {
        m_tipo = f.tipo;
        chkRagistros[1]->setChecked(true);
    }
    if (!ok) {
        QApplication::restoreOverrideCursor();
        elGrid->pRedibuja();
        return;
    }
    // Counts the animals of this search, so with chkMantener ticked it can be lower than the
    // number of rows on screen.
    lblTotal->setText(S("Total ") + QString::number(animales.size()));
    // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, so a search
    // without results uses 1.
    Progreso->setMaximum(qMax(1, int(animales.size())));
    const QColor rojo(255, 0, 0);
    // An invalid date becomes an empty value here and an empty text in the next helper, so the
    // cell stays blank in both lists of the row.
    const auto dia = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    const auto texto = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    m->pInicia();
    for (const tAnimalConsulta& a : animales) {
        // The first list holds the typed values, which printing and capture read back later, and
        // the second the texts to show. Both have 12 entries in enum order. The leading true means
        // a new animal arrives ticked; its three treatment cells stay empty because child rows
        // carry them.
        const int fila = m->fAnadeFila({true, a.codigo, dia(a.fecNac), a.sexo, a.raza, dia(a.fechaAlta), a.numAbre, a.edad,
                                        dia(a.fechaBaja), QVariant(), QVariant(), QVariant()},
                                       {QString(), a.codigo, texto(a.fecNac), a.sexo, a.raza, texto(a.fechaAlta), a.numAbre,
                                        QString::number(a.edad), texto(a.fechaBaja), QString(), QString(), QString()});
        for (const tTratamientoTratado& t : a.tratamientos) {
            // A child row fills just medicine, date and prescription and leaves the other nine
            // cells null, including the animal code.
            QVector<QVariant> v(cTotal);
            v[cMedicamento] = t.medicamento;
            v[cFechaTrat] = texto(t.fecha);
            v[cReceta] = t.receta;
            m->fAnadeHija(fila, v, {}, rojo);
        }
    }
    m->pPuebla();
    QApplication::restoreOverrideCursor();
    pTerminaProgreso(Progreso, true);
    elGrid->pRedibuja();
    if (detallada) elGrid->expandAll();
}

void frmConsTratamientos::pImprimeTratados() {
    const clsModeloReport* m = elGrid->fModelo();
    QStringList codigos;
    // Takes the rows that are ticked and have a code. The codes come from the grid and not from a
    // new search, so rows kept from earlier searches are printed too.
    for (int i = 0; i < m->fNumFilas(); ++i)
        if (m->fValor(i, cMarca).toBool() && !m->fTexto(i, cCodigo).trimmed().isEmpty()) codigos << m->fTexto(i, cCodigo);
    // The leading :: in the call below is required: without it the name would resolve to this
    // method, which takes no arguments. Notices gathered while printing are shown together at the
    // end.
    clsAvisos avisos;
    ::pImprimeTratados(rdTipo[1]->isChecked(), codigos, windowTitle(), avisos, mRutaExporta);
    pMuestraAvisos(avisos);
}

void frmConsTratamientos::pAbreFicha(int fila) {
    const clsModeloReport* m = elGrid->fModelo();
    const QString codigo = m->fTexto(fila, cCodigo).trimmed();
    if (codigo.isEmpty()) return;
    const QString farm = fExplotacionActual();
    // An animal still in the census opens in the census form. Otherwise the history form opens,
    // and its exit date goes along with the code to select the record.
    if (fEnCenso(farm, codigo)) {
        fAbreVentanaRegistrada(S("fGanado"), fSeleccionCenso(codigo, farm), this);
        return;
    }
    const QDate baja = m->fValor(fila, cFechaBaja).toDate();
    fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaTratadoHistorico(codigo, baja, farm), this);
}

// Hands the grid over as a plain list: rows with a code are included whether ticked or not, with
// the tick in marcado, so the validation and the capture see both kinds. Rows with a blank code
// are skipped.
void frmConsTratamientos::pIniciaCaptura() {
    const clsModeloReport* m = elGrid->fModelo();
    QVector<tAnimalCaptura> animales;
    for (int i = 0; i < m->fNumFilas(); ++i) {
        tAnimalCaptura a;
        a.codigo = m->fTexto(i, cCodigo);
        if (a.codigo.trimmed().isEmpty()) continue;
        a.fecNac = m->fValor(i, cFecNac).toDate();
        a.fechaBaja = m->fValor(i, cFechaBaja).toDate();
        a.marcado = m->fValor(i, cMarca).toBool();
        animales << a;
    }
    clsAvisos avisos;
    // Date and medicine are passed as typed, in fields 30 and 31. If the validation refuses them
    // or the animals, its notices are shown and nothing is recorded.
    if (!pValidaCaptura(Campo[30]->text(), Campo[31]->text(), animales, avisos)) {
        pMuestraAvisos(avisos);
        return;
    }
    Campo[0]->setFocus(Qt::OtherFocusReason);
    // The capture reports through the callback, which shows the notices it is given. The grid is
    // not loaded again here, so the new treatments appear as child rows only after another search.
    fCapturaTratamientos(Campo[30]->text(), Campo[31]->text(), animales,
                         [](clsAvisos& dados) { pMuestraAvisos(dados); });
}
