/*
 * Builds a filter form over a grid of animals and hands the ticked ones to the weighing and feed
 * dialogs. A fill copies the panel into a clsFiltroCaptura, loads the grid's model and keeps the
 * criteria in mCriterio and the mode in mModoMostrado. A command then travels from a task panel
 * link through pAccion and pDialogoTarea to pEjecutaNumero, which loads a collection from the
 * ticked rows, passes it on and empties it. pCarga must run after construction, since it lays out
 * the grid's columns and the task links.
 */
#include "feeding/ui/frmCapPesadas.h"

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

#include "framework/ui/EnlacesPanel.h"
#include "framework/ui/GrupoOpciones.h"
#include "framework/ui/VerificaCampo.h"
#include "masters/AyudasGanado.h"
#include "masters/Comprobaciones.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "feeding/ui/frmPesadas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {
// Campo(0) ... Campo(16) of the filter panel (7 is not used)
constexpr int kCampos = 17;
// Trimmed so that it can be compared directly with the trimmed farm cells of the grid, as
// pAbreAnimal and pIrFicha do.
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

// The pen code of a "Corral" item: its text before the first blank.
QString fCodigoCorral(const QString& item) {
    // Trimming first keeps a leading blank from giving an empty code: " C12 Norte" and "C12 Norte"
    // both give "C12". Without a blank the whole text is the code.
    const QString t = item.trimmed();
    const int blanco = t.indexOf(QLatin1Char(' '));
    return blanco < 0 ? t : t.left(blanco);
}

// The lookups of the criteria that need no working values.
const clsAyudaFiltro kAyudas[] = {
    {2, "Causas", "Causas"},
    {3, "Razas", "Razas"},
    {4, "Lotes", "Lotes"},
    {5, "Procedencias", "Procedencias"},
    {8, "Claves", "Claves"},
    {14, "Tolvas", "Tolvas"},
};
}  // namespace

// The four hooks start empty. An empty one drops its button in fDialogoInterno, and it is tested
// again before the call because calling an empty std::function throws.
std::function<void(const QVector<clsPiensos>&, const clsCriterioCaptura&, const QString&, bool)>
    frmCapPesadas::pAbrePiensosTolva;
std::function<void(const QVector<clsPiensos>&, const QVector<clsPesadas>&, const QString&, const QString&,
                   const clsCriterioCaptura&)>
    frmCapPesadas::pAbrePiensoPesadas;
std::function<void(const QVector<clsPesadas>&)> frmCapPesadas::pAbrePesoPiensoIndiv;
std::function<void(const QVector<clsPiensos>&, bool, const QString&, const QString&, const clsCriterioCaptura&)>
    frmCapPesadas::pAbrePiensos;

frmCapPesadas::frmCapPesadas(QWidget* parent) : clsVentanaDatos(S("frmCapPesadas"), parent) { pConstruye(); }

void frmCapPesadas::pConstruye() {
    setWindowTitle(S("Captura de Pesadas y Piensos Masivas"));
    auto* raiz = new QVBoxLayout(this);
    // Lengths by field index, so Campo[6] gets 18 and Campo[13] gets 20; entry 7 is a placeholder
    // that keeps the later ones in step.
    const int longitudes[kCampos] = {20, 10, 4, 4, 4, 4, 18, 0, 4, 10, 10, 10, 10, 20, 4, 10, 10};
    const clsPanelCriterios criterios = fPanelCriterios(*this, longitudes);
    QWidget* filtro = criterios.panel;
    QGridLayout* rejilla = criterios.rejilla;
    // the criteria by rows of the panel
    static const clsCriterioFiltro kCriterios[] = {
        {0, 0, "Código..:", 0}, {0, 2, "Num Abre.....:", 1}, {0, 4, "Causa Alta..:", 2}, {0, 6, "Raza..:", 3},
        {1, 0, "Corral..:", 4}, {1, 2, "Procedencia..:", 5}, {1, 4, "Guía de alta.......:", 6},
        {1, 6, "Clav. Control..:", 8},
        {2, 0, "Fec. Nacimiento D/H.:", 9, 10}, {2, 2, "Fecha Alta D/H..........:", 11, 12}, {2, 4, "Lote..:", 13},
        {2, 6, "Tolva..:", 14},
        {3, 0, "Fecha de estancia en Corral (D/H).:", 15, 16}};
    // An entry gives row, column, label and field, plus a second field for a from/to pair: {2, 0,
    // ..., 9, 10} puts Campo[9] and Campo[10] behind one label. LPVerifCampo relies on the same
    // pairs.
    criterios.pPonCampos(kCriterios);
    CmbAnio = criterios.fPonLista(3, 2, "Año Alta..:", "CmbAnio");
    CmbMes = criterios.fPonLista(3, 4, "Mes Alta..:", "CmbMes");
    // The field still exists so that indexes 8 to 16 keep their meaning; hidden and disabled, it
    // takes no input.
    Campo[7]->hide();
    Campo[7]->setEnabled(false);

    QRadioButton* optTodosSexo = nullptr;
    rejilla->addWidget(fGrupoOpciones(filtro, "", "GroupBox1",
                                      {{&optMachos, "", "Machos"}, {&optHembras, "", "Hembras"},
                                       {&optTodosSexo, "", "Todos"}}),
                       4, 0, 1, 2);
    // The button can stay a local because fFiltro reads "neither Machos nor Hembras checked" as
    // both sexes.
    optTodosSexo->setChecked(true);
    QGroupBox* modo = fGrupoOpciones(filtro, "Animales a imputar   ", "fraModo",
                                     {{&optAltas, "", "Solo Altas"}, {&optBajas, "", "Solo Bajas"},
                                      {&optTodos, "", "Todos"}});
    // Checked before the handlers are connected, so it doesn't pass through them; mModo already
    // starts as "T" in the class.
    optTodos->setChecked(true);
    // A change of choice emits toggled twice, off for the old button and on for the new one; the
    // test lets just the new one write mModo. The grid is not refilled.
    connect(optAltas, &QRadioButton::toggled, this, [this](bool on) { if (on) mModo = S("A"); });
    connect(optBajas, &QRadioButton::toggled, this, [this](bool on) { if (on) mModo = S("B"); });
    connect(optTodos, &QRadioButton::toggled, this, [this](bool on) { if (on) mModo = S("T"); });
    rejilla->addWidget(modo, 4, 2, 1, 3);
    chkGranja = new QCheckBox(S("Toda la Granja"), filtro);
    chkGranja->setObjectName(S("chkGranja"));
    rejilla->addWidget(chkGranja, 4, 5);
    // Ticking refills at once, while unticking leaves the rows as they are until the next "Mostrar
    // Datos". PrimeraVez holds the fill back while pCarga is running.
    connect(chkGranja, &QCheckBox::toggled, this, [this](bool on) {
        if (on && !PrimeraVez) pMuestraDatos();
    });
    Progreso = new QProgressBar(filtro);
    Progreso->setObjectName(S("Progreso"));
    Progreso->setValue(0);
    rejilla->addWidget(Progreso, 4, 6);
    lblTotal = new QLabel(S("Total 0"), filtro);
    lblTotal->setObjectName(S("lblTotal"));
    rejilla->addWidget(lblTotal, 4, 7);
    raiz->addWidget(filtro);

    // the tab order of the fields
    const int orden[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    QVector<int> tab(std::begin(orden), std::end(orden));
    pCierraCampos();
    pOrdenCampos(tab);

    pBotonAyudaOculto(*this);

    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, S("Captura de Pesadas y Piensos Masivas"));
    TaskPanel = cuerpo.TaskPanel;
    elGrid = cuerpo.elGrid;
    cuerpo.derecha->addLayout(fBotonesMarca(this, cmdTodos, cmdDesSelec));
    connect(cmdTodos, &QPushButton::clicked, this, [this] { pMarcaTodas(true); });
    connect(cmdDesSelec, &QPushButton::clicked, this, [this] { pMarcaTodas(false); });
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreAnimal(fila); });
}

void frmCapPesadas::pCreaPanelTareas() {
    // pAccion recognises a link by its place in the group, counted from 1: "Borrar Línea" is sixth
    // here and so is case 6 there. Inserting or moving an entry means changing that switch and the
    // positions enabled below.
    const int acciones = fPonGrupoEnlaces(TaskPanel, "Acciones", "Acciones a realizar",
                                          {{"Mostrar Datos", "COMPUTER_16"}, {"Eliminar Todo", "CANCELA_16_2"},
                                           {"Pesos", "Peso_16"}, {"Piensos", "PROJECT_WIZ_VB7"},
                                           {"Piensos y Pesadas", "mdf_ndf_dbfiles"}, {"Borrar Línea", "Borrar_16"},
                                           {"Salir", "CANCELA_16"}});
    fPonGrupoEnlaces(TaskPanel, "Tablas", "Tablas Asociadas",
                     {{"Corrales", "mdf_ndf_dbfiles"}, {"Causas", "Causas"},
                      {"Procedencias", "Procedencias"}, {"Razas", "Razas"},
                      {"Claves", "Claves"},             {"Gastos Entrada", "comunes"},
                      {"Gastos Animal/Día", "Variable"}, {"Gastos por Fecha", "Extraordinario"},
                      {"Ir Ficha Crotal", "REFBARH"}});
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
    // the feed dialogs are offered once they exist
    TaskPanel->pHabilitaEnlace(acciones, 4, !fDialogoInterno(S("Dialog002")).botonesPropios.isEmpty());
    TaskPanel->pHabilitaEnlace(acciones, 5, !fDialogoInterno(S("Dialog004")).botonesPropios.isEmpty());
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) { pAccion(grupo, posicion); });
}

void frmCapPesadas::pPreparaGrid() {
    static const clsColumnaConsulta columnas[CeldaCaptura::Total] = {
        {"Codigo", 300}, {"F. Nac", 200},    {"Sexo", 100},    {"Raza", 300},  {"F.Alta", 200},  {"Procedencia", 300},
        {"Corral", 300}, {"Guia Alta", 200}, {"N. Abre", 100}, {"Edad", 100},  {"", 18, false}, {"Explotacion", 0, false}};
    // The rest of the class reads cells by CeldaCaptura index, so the table must keep that order.
    // Explotacion has width 0 yet stays in the model, where the grouping and the farm checks read
    // it.
    pPonColumnas(elGrid, columnas, 15, {CeldaCaptura::Edad});
    elGrid->fModelo()->pColumnaCasilla(CeldaCaptura::Marca);
    pFormateaGrid(elGrid);
    elGrid->pAgrupa(CeldaCaptura::Explotacion);
}

void frmCapPesadas::pCarga() {
    // Raised until the end so that the chkGranja handler can't start a query while the grid is
    // still being prepared.
    PrimeraVez = true;
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pCreaPanelTareas();
    pPreparaGrid();
    // Written directly as well, since setChecked on a button already checked emits no toggled and
    // the handler wouldn't run.
    mModo = S("T");
    optTodos->setChecked(true);
    lblTotal->setText(S("Total 0"));
    pMaximizaForm(this);
    PrimeraVez = false;
}

// Ack goes out true unless a check rejects the field. The catalogue and guide checks let an empty
// field through.
void frmCapPesadas::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = fCampoMayusculas(*this, Tipo, Index);
    if (!c) return;
    const QString t = c->text().trimmed();
    const auto fExisteTablas = [&](const char* tabla, const char* mensaje) {
        if (t.isEmpty()) return;
        if (!fExisteCatalogo(S(tabla), t)) pRechazaCampo(S(mensaje), Ack);
    };
    QString mensaje;
    // The list holds the first index of each from/to pair: 9 with 10, 11 with 12, 15 with 16. A
    // true result means the date was dealt with here, so the switch is skipped; a non-empty
    // message means rejection.
    if (fFechaDePares(Campo, Index, {9, 11, 15}, mensaje)) {
        if (!mensaje.isEmpty()) pRechazaCampo(mensaje, Ack);
        return;
    }
    switch (Index) {
    case 1:
        // Left blank, the field takes the last four characters of the code: "ES0123456789" gives
        // "6789". A code of four characters or fewer is copied whole.
        if (t.isEmpty()) c->setText(Campo[0]->text().trimmed().right(4));
        return;
    case 2: fExisteTablas("Causas", "Código de Causa no Existe"); return;
    case 3: fExisteTablas("Razas", "Código de Raza no Existe"); return;
    case 4: fExisteTablas("Lotes", "Código de Corral no Existe"); return;
    case 5: fExisteTablas("Procedencias", "Código de Procedencia no Existe"); return;
    case 6:
        // The guide is looked for under the working farm, whether or not chkGranja is ticked.
        if (!t.isEmpty() &&
            !fExisteEnFicheros({S("GuiaAlta"), t, fFarm(), S("A")}))
            pRechazaCampo(S("Guia de Alta no exite"), Ack);
        return;
    case 8: fExisteTablas("Claves", "Clave no Existe"); return;
    default: return;
    }
}

bool frmCapPesadas::fAyudaCampo(int Index) {
    // Cleared first so that nothing set for an earlier field carries over to this one.
    TipoAyuda.clear();
    mTipoFiltro.clear();
    switch (Index) {
    case 0:
        // Mode "B" asks for the 'B' lines; "A" and "T" both ask for 'A'.
        SQLAyuda = fAyudaLineasHistorico(QLatin1Char(mModo == QLatin1String("B") ? 'B' : 'A'), fFarm());
        TablaAyuda = S("HistGana");
        TipoHelp = 3;
        return true;
    case 13: return fPonAyuda(*this, fAyudaSeriesHistorico(), S("HistGana"), 3);
    default: return fPonAyudaFiltro(*this, Index, kAyudas);
    }
}

void frmCapPesadas::LPBoton(int Index) { pBotonEstandar(this, nullptr, Index, 14); }

void frmCapPesadas::LPTecla(int tecla) {
    if (!fTeclaSalida(*this, tecla)) pTeclaEstandar(tecla);
}

void frmCapPesadas::pAccion(int grupo, int posicion) {
    if (grupo == 0) {
        switch (posicion) {
        case 1: pMuestraDatos(); break;
        case 2:
            // Empties the grid alone: mCriterio and mModoMostrado keep the values of the last
            // fill.
            elGrid->pBorraFilas();
            pEscribeTotal();
            break;
        case 3: pDialogoTarea(S("Dialog003")); break;
        // The dialog numbers don't follow the link order: link 4 opens Dialog002 and link 5 opens
        // Dialog004.
        case 4: pDialogoTarea(S("Dialog002")); break;
        case 5: pDialogoTarea(S("Dialog004")); break;
        case 6: pBorraLin(); break;
        case 7: fMarco()->close(); break;
        default: break;
        }
        return;
    }
    // fEjecutaTablaCaptura gets the first try at the table links; position 9 opens the card when
    // it reports the link as not handled.
    if (!fEjecutaTablaCaptura(posicion) && posicion == 9) pIrFicha();
}

clsFiltroCaptura frmCapPesadas::fFiltro() const {
    clsFiltroCaptura f;
    const auto t = [this](int i) { return Campo[i]->text(); };
    const auto dia = [this](int i) { return fFechaDeTexto(Campo[i]->text().trimmed()); };
    pLeeFiltroLineas(Campo, f);
    f.numAbre = t(1);
    f.causaAlta = t(2);
    f.serieLote = t(13);
    f.tolva = t(14);
    f.estanciaDesde = dia(15);
    f.estanciaHasta = dia(16);
    f.sexo = optMachos->isChecked() ? S("M") : optHembras->isChecked() ? S("H") : QString();
    f.anio = fAnioElegido(CmbAnio);
    f.mes = fMesElegido(CmbMes);
    f.modo = mModo;
    f.todaLaGranja = chkGranja->isChecked();
    return f;
}

bool frmCapPesadas::pMuestraDatos() {
    // The panel is read once, before the query, so the whole fill works from one set of values.
    const clsFiltroCaptura f = fFiltro();
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fLlenaCaptura(f, *elGrid->fModelo(), mCriterio, error, [this](int hecho, int total) {
        // A maximum of 0 would turn the bar into a busy indicator and a value above the maximum
        // would be ignored, hence both limits: 0 of 0 gives maximum 1 and value 0, and 12 of 10
        // gives 10.
        Progreso->setMaximum(qMax(1, total));
        Progreso->setValue(qMin(hecho, total));
    });
    // Restored before the error message, so the box doesn't appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    // mModo goes on following the radio buttons; this copy keeps the mode the rows were asked for
    // with, which command 5 hands to the hopper dialog.
    mModoMostrado = mModo;
    elGrid->pPliegaGrupos(false);
    pTerminaProgreso(Progreso, ok);
    pEscribeTotal();
    if (!ok) {
        pMensajeErrorBD(ErrorBD::Desconocido, S("Error Pienso"), error);
        return false;
    }
    return true;
}

// Counts the model's rows, ticked or not, so it tells an empty grid but not an empty selection.
int frmCapPesadas::fNumAnimales() const { return elGrid->fModelo()->fNumFilas(); }

void frmCapPesadas::pEscribeTotal() { lblTotal->setText(S("Total ") + QString::number(fNumAnimales()) + S(" ")); }

// The result holds model row numbers, which no longer fit once a row is deleted, so use them
// straight away. Rows with a blank code are left out even if ticked.
QVector<int> frmCapPesadas::fFilasMarcadas() const {
    elGrid->pPliegaGrupos(false);
    const clsModeloReport* m = elGrid->fModelo();
    QVector<int> r;
    for (int fila : m->fFilasOrdenadas())
        if (m->fValor(fila, CeldaCaptura::Marca).toBool() && !m->fTexto(fila, CeldaCaptura::Codigo).trimmed().isEmpty())
            r << fila;
    return r;
}

void frmCapPesadas::pMarcaTodas(bool marca) {
    elGrid->pPliegaGrupos(false);
    clsModeloReport* m = elGrid->fModelo();
    // Walks the model directly, so rows with a blank code are ticked too; fFilasMarcadas drops
    // them later.
    for (int fila = 0; fila < m->fNumFilas(); ++fila)
        m->pPonValor(fila, CeldaCaptura::Marca, marca, marca ? S("1") : QString());
    elGrid->pRedibuja();
}

QVector<frmCapPesadas::clsLineaMarcada> frmCapPesadas::fLineasMarcadas() const {
    const clsModeloReport* m = elGrid->fModelo();
    QVector<clsLineaMarcada> r;
    // The braces fill clsLineaMarcada by position and its members share one type, so a swapped
    // pair would still compile. The pen is cut to its code: "C12 Norte" is stored as "C12".
    for (int fila : fFilasMarcadas())
        r.append({m->fTexto(fila, CeldaCaptura::Explotacion).trimmed(), m->fTexto(fila, CeldaCaptura::Codigo).trimmed(),
                  fCodigoCorral(m->fTexto(fila, CeldaCaptura::Corral)), m->fTexto(fila, CeldaCaptura::FechaAlta),
                  m->fTexto(fila, CeldaCaptura::GuiaAlta).trimmed()});
    return r;
}

namespace {
// The ticked animals into `coleccion`, keyed by farm and code: each one's farm, code, stay's entry
// date and guide, and its pen into `corral`.
template <class Registro, class Lineas>
void pLlenaConMarcadas(clsColeccion<Registro>& coleccion, const Lineas& lineas, QString Registro::*corral) {
    for (const auto& l : lineas) {
        Registro r;
        r.mIdExp = l.farm;
        r.mCodAnimal = l.codigo;
        // The pen's member differs by record type, mLote in clsPesadas and mCod in clsPiensos, so
        // the caller names it with a pointer to member.
        r.*corral = l.corral;
        r.mFecAlta = l.alta;
        r.mGuiaAlta = l.guia;
        // Farm and code are joined because "Toda la Granja" brings several farms together, where a
        // code alone might not be unique: "F1" and "0042" give "F10042".
        coleccion.fAnade(r, l.farm + l.codigo);
    }
}
}  // namespace

bool frmCapPesadas::pCargaColeccionPesadas(const QString&) {
    // Emptied before the test, so even a false return leaves no animals from an earlier command.
    mColPesadas.pVacia();
    if (fNumAnimales() == 0) return false;
    pLlenaConMarcadas(mColPesadas, fLineasMarcadas(), &clsPesadas::mLote);
    return true;
}

bool frmCapPesadas::pCargaPesadas() { return pCargaColeccionPesadas(QString()); }

bool frmCapPesadas::pCargaColeccionPiensos(const QString&) {
    mColPiensos.pVacia();
    if (fNumAnimales() == 0) return false;
    pLlenaConMarcadas(mColPiensos, fLineasMarcadas(), &clsPiensos::mCod);
    return true;
}

clsDialogo frmCapPesadas::fDialogoInterno(const QString& nombre) const {
    clsDialogo d;
    d.titulo = S("Captura de Pesadas y Piensos");
    d.icono = Icono::Informacion;
    if (nombre == QLatin1String("Dialog003")) {
        d.mensaje = S("Captura de Pesadas");
        d.texto = S("Elija el tipo de pesada de los animales seleccionados");
        // The numbers are the commands pEjecutaNumero switches on, so the two must change
        // together.
        d.botonesPropios = {{2, S("Pesada Masiva")}, {4, S("Pesadas Individuales")}};
    } else if (nombre == QLatin1String("Dialog002")) {
        d.mensaje = S("Captura de Piensos");
        d.texto = S("Elija el tipo de entrada de piensos de los animales seleccionados");
        // A button appears when its hook is set; with neither set the list stays empty, which is
        // what makes pCreaPanelTareas disable the link.
        if (pAbrePiensosTolva) d.botonesPropios << qMakePair(5, S("Piensos por Tolva"));
        if (pAbrePiensos) d.botonesPropios << qMakePair(16, S("Piensos por Corral"));
    } else if (nombre == QLatin1String("Dialog004")) {
        d.mensaje = S("Captura de Piensos y Pesadas");
        d.texto = S("Elija el tipo de captura de los animales seleccionados");
        if (pAbrePiensoPesadas) d.botonesPropios << qMakePair(9, S("Piensos y Pesada Masiva"));
        if (pAbrePesoPiensoIndiv) d.botonesPropios << qMakePair(10, S("Pesos y Piensos Individuales"));
    }
    return d;
}

void frmCapPesadas::pDialogoTarea(const QString& nombre) {
    if (fNumAnimales() == 0) return;
    const clsDialogo interno = fDialogoInterno(nombre);
    // The internal dialog goes along as the fallback and also lends its title when the one
    // returned has none.
    clsDialogo d = fDialogoTarea(nombre, interno);
    if (d.titulo.isEmpty()) d.titulo = interno.titulo;
    d.botones = Boton::Cancelar;
    IMensajes* mensajes = fMensajesInstalados();
    // Without an installed message handler the number is 0, for which pEjecutaNumero does nothing.
    const int numero = mensajes ? mensajes->fMuestra(d) : 0;
    pEjecutaNumero(numero);
}

// The two collections are scratch space: a command fills what it needs, hands it over and empties
// it again. A number without a case is ignored.
void frmCapPesadas::pEjecutaNumero(int numero) {
    switch (numero) {
    case 2:
        if (!pCargaColeccionPesadas(QString())) return;
        // The pen comes from the criteria of the last fill, not from Campo[4], which may have been
        // edited since, while mModo is the current radio choice.
        frmPesadas::pPrepara(mColPesadas.fElementos(), false, mModo, QString(), mCriterio, mCriterio.corral);
        mColPesadas.pVacia();
        return;
    case 4:
        if (!pCargaPesadas()) return;
        frmPesadaIndiv::pPrepara(mColPesadas.fElementos());
        mColPesadas.pVacia();
        return;
    case 5:
        if (Campo[14]->text().trimmed().isEmpty()) {
            fMuestraMensaje(S("Debe Rellenar el Campo Tolva"), S("Campo Tolva Vacio"), Icono::Aviso,
                            S("Debe Rellenar el Campo Tolva y Pulsar ''Mostrar Datos''"), QString(), Boton::Aceptar);
            return;
        }
        if (!pCargaColeccionPiensos(QString())) return;
        // With Campo[15], the start of the stay, filled in, the mode goes as an empty string;
        // otherwise it is the mode of the last fill.
        if (pAbrePiensosTolva)
            pAbrePiensosTolva(mColPiensos.fElementos(), mCriterio,
                              Campo[15]->text().trimmed().isEmpty() ? mModoMostrado : QString(), chkGranja->isChecked());
        mColPiensos.pVacia();
        return;
    case 9:
        // Both collections are loaded from the same ticked rows, so they cover the same animals.
        if (fNumAnimales() == 0 || !pCargaColeccionPiensos(QString()) || !pCargaColeccionPesadas(QString())) return;
        if (pAbrePiensoPesadas)
            pAbrePiensoPesadas(mColPiensos.fElementos(), mColPesadas.fElementos(), mModo, QString(), mCriterio);
        mColPiensos.pVacia();
        mColPesadas.pVacia();
        return;
    case 10:
        if (!pCargaPesadas()) return;
        if (pAbrePesoPiensoIndiv) pAbrePesoPiensoIndiv(mColPesadas.fElementos());
        mColPesadas.pVacia();
        return;
    case 16: pEntradaCorral(); return;
    default: return;
    }
}

QString frmCapPesadas::pCompruebaLote() {
    // A valid start-of-stay date bypasses the comparison: the pen typed in Campo[4] is returned as
    // it stands, possibly empty.
    if (fFechaDeTexto(Campo[15]->text().trimmed()).isValid()) return Campo[4]->text().trimmed();
    const clsModeloReport* m = elGrid->fModelo();
    QString primero;
    bool hayPrimero = false;
    // Shows the message and returns the empty string, so a failed check can report and leave in
    // one statement.
    const auto falla = [](const char* mensaje, const char* titulo) {
        fMuestraMensaje(S(mensaje), S(titulo), Icono::Error,
                        S("Asigne a todos los animales el mismo Corral si desea emplear esta opción "), QString(),
                        Boton::Aceptar);
        return QString();
    };
    for (int fila : fFilasMarcadas()) {
        QString corral;
        bool hallado = false;
        // a pen that could not be read is told as such, not as a line not found
        if (clsErrorBD error; !fCorralAnimal(m->fTexto(fila, CeldaCaptura::Codigo), corral, hallado, error)) {
            pMensajeErrorBD(error, S("Error Pienso"));
            return QString();
        }
        if (!hallado) return falla("En su selección hay animales que tienen distinto Corral", "Corral Diferente");
        if (corral.isEmpty())
            return falla("En su selección hay animales que no tienen asignado ningun Corral", "Sin Corral Asignado");
        // The first pen found is the reference for the rest, ignoring case: "C12" and "c12" pass
        // and give "C12", while "C12" and "C14" fail.
        if (!hayPrimero) {
            primero = corral;
            hayPrimero = true;
        } else if (corral.compare(primero, Qt::CaseInsensitive) != 0) {
            return falla("En su selección hay animales con distinto Corral", "Corral Diferente");
        }
    }
    return primero;
}

void frmCapPesadas::pEntradaCorral() {
    if (fNumAnimales() == 0) {
        fMuestraMensaje(S("No selecciono ningun animal"), S("Sin Animales"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    const QString corral = pCompruebaLote();
    // An empty pen covers a failed check, an empty selection and a blank Campo[4]; none of them
    // goes further.
    if (corral.isEmpty()) return;
    // the mode handed on (the window's own stays as it is)
    QString modo = mModo;
    int numero = 0;
    if (fFechaDeTexto(Campo[15]->text().trimmed()).isValid()) {
        // With a stay date the count is set equal to the grid's, so the question below is not
        // asked, and the mode is handed on empty.
        numero = fNumAnimales();
        modo.clear();
    } else if (clsErrorBD error; !fCuentaCorral(mModo, corral, numero, error)) {
        pMensajeErrorBD(error, S("Error Pienso"));
        return;
    }
    // Asked when the counts differ, for example 40 in the pen against 35 lines in the grid. An
    // answer other than Boton::Si leaves before the collection is loaded.
    if (numero != fNumAnimales() &&
        fMuestraMensaje(S("En su selección hay menos animales que el Corral total"), S("Corral Incompleto"), Icono::Error,
                        S("Los Cambios de ''Piensos'' se aplicaran a todo el Corral, ¿Desea Continuar?"), QString(),
                        Boton::SiNo) != Boton::Si)
        return;
    if (!pCargaColeccionPiensos(QString())) return;
    if (pAbrePiensos) pAbrePiensos(mColPiensos.fElementos(), false, modo, corral, mCriterio);
    mColPiensos.pVacia();
}

void frmCapPesadas::pBorraLin() {
    clsModeloReport* m = elGrid->fModelo();
    if (m->fNumFilas() == 0) return;
    const int fila = elGrid->fFilaActual();
    if (fila < 0) return;
    // Takes the line out of the grid's model, nothing else; the total is rewritten afterwards
    // because it comes from the row count.
    m->pBorraFila(fila);
    elGrid->pRedibuja();
    pEscribeTotal();
}

void frmCapPesadas::pAbreAnimal(int fila) {
    const clsModeloReport* m = elGrid->fModelo();
    if (fila < 0 || fila >= m->fNumFilas()) return;
    const QString farm = m->fTexto(fila, CeldaCaptura::Explotacion).trimmed();
    const QString codigo = m->fTexto(fila, CeldaCaptura::Codigo).trimmed();
    // With "Toda la Granja" the grid can also hold lines of other farms; activating one of those
    // does nothing.
    if (codigo.isEmpty() || farm != fFarm()) return;
    if (fEnCenso(farm, codigo))
        fAbreVentanaRegistrada(S("fGanado"), fSeleccionFichaCensoExplotacion(codigo, farm), this);
    else
        fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaBajaHistorico(codigo, farm), this);
}

void frmCapPesadas::pIrFicha() {
    const clsModeloReport* m = elGrid->fModelo();
    const int fila = elGrid->fFilaActual();
    if (fila < 0 || fila >= m->fNumFilas()) return;
    const QString codigo = m->fTexto(fila, CeldaCaptura::Codigo).trimmed();
    if (codigo.isEmpty() || m->fTexto(fila, CeldaCaptura::Explotacion).trimmed() != fFarm()) return;
    // Goes straight to the history window without asking fEnCenso, unlike pAbreAnimal.
    fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaHistorico(codigo), nullptr);
}

void pRegistraVentanasCaptura() {
    // The string matches the name the constructor gives to clsVentanaDatos.
    pRegistraConCarga<frmCapPesadas>("frmCapPesadas");
}
