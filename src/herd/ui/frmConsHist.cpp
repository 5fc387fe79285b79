/*
 * Turns the filter panel into a query over exit lines, shows the result in the grid, and works on
 * its rows. pConstruye builds and connects the widgets, then pCarga fills them and sets bListo;
 * until that moment the query text stays empty and a reload leaves the grid alone. A filter change
 * goes through fFiltro, pDameSQLHistorico and pCargaGridHistorico. Opening a card uses a single
 * row, while the bulk change and the print both take the ticked rows from fLineasMarcadas. Field
 * indexes are shared by the layout, the checks, the lookups and fFiltro, so they must change
 * together.
 */
#include "herd/ui/frmConsHist.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "masters/AyudasGanado.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "masters/Comprobaciones.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/Formularios.h"
#include "herd/ConsultaCenso.h"
#include "herd/ui/CatalogosHistorico.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {
// Indexes run from 0 to 29. The length table in pConstruye is sized by this, so a larger count
// without a new entry there gives the added field a length of zero.
constexpr int kCampos = 30;  // Campo(7) is the bulk change's value
constexpr int kValorCambio = 7;

// The lookups of the filter fields on the shared tables.
const clsAyudaFiltro kAyudas[] = {
    {2, "Causas", "Causas"},         {3, "Razas", "Razas"},
    {4, "Lotes", "Lotes"},           {5, "Procedencias", "Procedencias"},
    {8, "Claves", "Claves"},         {12, "Causas", "Causas"},
    {13, "Procedencias", "Procedencias"}, {25, "Granjas", "Granjas"},
    {26, "RazaTra", "RazaTra"},      {27, "TipoAnimal", "TipoAnimal"},
};

// The grid's columns: caption, width, resizable (all but the mark), on the right.
const clsColumnaConsulta kColumnas[CeldaHist::Total] = {
    {"", 18, false, false}, {"Codigo", 100, true, false}, {"F. Nac", 80, true, false}, {"Sexo", 25, true, false},
    {"Raza", 100, true, false}, {"F.Alta", 80, true, false}, {"Procedencia", 100, true, false},
    {"Causa", 100, true, false}, {"Guia Alta", 100, true, false}, {"N. Abre", 80, true, false},
    {"Edad", 50, true, true}, {"F. Baja", 80, true, false}, {"Destino", 100, true, false},
    {"Causa Baj", 100, true, false}, {"Guia Baja", 100, true, false}, {"Codigo 1º", 100, true, false},
    {"Codigo 2º", 100, true, false}, {"H. Alta", 40, true, true}, {"H. Baja", 40, true, true},
    {"Cod. Explot. Origen", 80, true, true}, {"Nº de Lote", 80, true, true}, {"Rdto %", 40, true, true},
    {"Categoría", 50, true, true},
};

// Read from the configuration at each call, so lookups and checks follow the working farm as it is
// at that moment.
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }
}  // namespace

frmConsHist::frmConsHist(QWidget* parent) : clsVentanaConsulta(S("frmConsHist"), parent, "ATENCIÓN", Icono::Aviso) { pConstruye(); }

void frmConsHist::pConstruye() {
    setWindowTitle(S("Consultas de Historico."));
    // The position in the list is the field's index in Campo, not its place on the screen: entry
    // 7, the 100, belongs to the bulk change's value.
    static const int longitudes[kCampos] = {20, 10, 4, 4, 4, 4, 18, 100, 10, 10, 10, 18, 4, 4, 10,
                                            10, 10, 10, 20, 20, 20, 20, 18, 4, 4, 4, 4, 4, 4, 4};
    QVBoxLayout* raiz = nullptr;
    QWidget* SSPanel1 = nullptr;
    QGridLayout* rejilla = fPonPanelFiltros(raiz, SSPanel1, longitudes);
    // Puts the caption in one column and its field in the next. A range and any extra widget share
    // that second cell through an inner row layout, so they take no grid columns of their own.
    const auto fPon = [&](int fila, int col, const char* rotulo, int campo, int campo2 = -1, QWidget* extra = nullptr) {
        auto* l = fNombrado<QLabel>("Label1", S(rotulo), SSPanel1);
        rejilla->addWidget(l, fila, col);
        auto* par = new QHBoxLayout;
        par->setSpacing(2);
        par->addWidget(Campo[campo]);
        if (campo2 >= 0) par->addWidget(Campo[campo2]);
        if (extra) par->addWidget(extra);
        rejilla->addLayout(par, fila, col + 1);
    };
    // Made before the loop below, which hands it to fPon; made later, the loop would pass a null
    // pointer and the box would have no place in the layout.
    chNotFecBaja = fNombrado<QCheckBox>("chNotFecBaja", S("Not"), SSPanel1);
    // The filters four to a row, each a caption and its field (and the second of a range); the
    // "Not" box goes after the exit dates.
    struct tFiltro {
        const char* rotulo;
        // Entries with two values keep -1 here, which fPon takes as no second field: "Lote..:"
        // gives just 22, while "Edad..:" gives 23 and 24.
        int campo, campo2 = -1;
    };
    // Moving an entry changes only where the filter stands, since the indexes stay the same; the
    // tab order below is a separate list and has to be moved with it.
    static const tFiltro filtros[6][4] = {
        {{"Código..:", 0}, {"Num Abre", 1}, {"Causa Alt..:", 2}, {"Raza..:", 3}},
        {{"Corral..:", 4}, {"Procedencia..:", 5}, {"Guia Alta.......:", 6}, {"Clav. Control...:", 8}},
        {{"Fecha Nacimiento D/H...:", 16, 17}, {"Fecha Alta D/H...:", 14, 15}, {"Causa Baja..:", 12}, {"Destino........:", 13}},
        {{"Fecha Baja D/H:", 9, 10}, {"Guia Baja:", 11}, {"Nº Lidia....................:", 18}, {"Cod. Asoc. 1.:", 19}},
        {{"Cod. Asoc. 2............:", 20}, {"Cod. Explot. Origen..:", 21}, {"Lote..:", 22}, {"Edad..:", 23, 24}},
        {{"Granja.:", 25}, {"Raza de Trabajo..:", 26}, {"Tipo de Animal..:", 27}, {"Meses en Explotación.:", 28, 29}},
    };
    for (int fila = 0; fila < 6; ++fila)
        for (int k = 0; k < 4; ++k) {
            const tFiltro& f = filtros[fila][k];
            // Each filter takes two grid columns: k = 0 puts its caption in column 0 and its field
            // in 1, and k = 3 uses 6 and 7. Field 9 starts the exit date range, so its cell also
            // receives the "Not" box.
            fPon(fila, k * 2, f.rotulo, f.campo, f.campo2, f.campo == 9 ? chNotFecBaja : nullptr);
        }
    for (int i : {0, 11, 21}) pAnchoCrotal(Campo[i]);
    // the year and month lists go on a row of their own under the fields: in the fields' columns
    // their widths and the long captions pass a 1024-pixel screen
    auto* listas = new QHBoxLayout;
    listas->setSpacing(4);
    // Row 6 is the first one free after the six filter rows, and the span of 8 covers all their
    // caption and field columns.
    rejilla->addLayout(listas, 6, 0, 1, 8);
    const auto fCombo = [&](const char* nombre, const char* rotulo, bool editable) {
        auto* c = new QComboBox(SSPanel1);
        c->setObjectName(S(nombre));
        if (editable) {
            c->setEditable(true);
            // Without this, pressing Enter on typed text would add that text to the list as a new
            // entry.
            c->setInsertPolicy(QComboBox::NoInsert);
        }
        listas->addWidget(new QLabel(S(rotulo), SSPanel1));
        listas->addWidget(c, 1);
        return c;
    };
    CmbAnio = fCombo("CmbAnio", "Año de Alta...:", false);
    CmbMes = fCombo("CmbMes", "Meses de Alta...:", true);
    cmbAnioBaj = fCombo("cmbAnioBaj", "Año de Baja..:", true);
    cmbMesBaj = fCombo("cmbMesBaj", "Meses de Baja..:", true);
    // The odd columns hold the fields, so spare width goes to them and not to the captions.
    for (int col = 1; col <= 7; col += 2) rejilla->setColumnStretch(col, 1);
    raiz->addWidget(SSPanel1);

    const clsFilasOpciones opciones = fPanelOpciones();
    QWidget* ssBotones = opciones.panel;
    // The three buttons have this box as their parent, so Qt makes them exclusive among themselves
    // and independent of radio buttons elsewhere in the panel.
    auto* muertes = new QGroupBox(ssBotones);
    auto* capaMuertes = new QHBoxLayout(muertes);
    capaMuertes->setContentsMargins(4, 0, 4, 0);
    // This order fixes the positions in rdoMuertes: pCarga ticks 0 as the default, and fFiltro
    // reads 1 and 2.
    for (const char* t : {"Todos", "Muertes", "No Muertes"}) {
        auto* b = fNombrado<QRadioButton>("rdoMuertes", S(t), muertes);
        capaMuertes->addWidget(b);
        rdoMuertes << b;
    }
    opciones.arriba->addWidget(muertes);
    // the select buttons go on the second row: with the check boxes they pass a 1024-pixel screen
    pPonMarcas(opciones, opciones.abajo);
    pCierraPanelOpciones(raiz, opciones);

    pConstruyeCuerpo(raiz, this, S("Historico de Ganado"), S("Impresion"), true);

    // the tab order: the filter panel's fields as they stand, then the bulk change's value
    pPonOrdenTab({0, 1, 2, 3, 4, 5, 6, 8, 16, 17, 14, 15, 12, 13, 9, 10, 11, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                  28, 29, kValorCambio});

    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) { pAccion(posicion); });
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreFicha(fila); });
    for (QComboBox* c : {CmbAnio, CmbMes, cmbAnioBaj, cmbMesBaj}) {
        // activated comes only from a choice made by the user, so filling or setting these lists
        // from code starts no query.
        connect(c, QOverload<int>::of(&QComboBox::activated), this, [this](int) { pCargaGridHistorico(); });
        if (c->isEditable())
            connect(c, &QComboBox::editTextChanged, this, [this, c](const QString&) {
                // The text also changes when a list entry is chosen or code sets it. isModified is
                // true only after typing, so a choice does not reload a second time here, while
                // each typed change does.
                if (c->lineEdit() && c->lineEdit()->isModified()) pCargaGridHistorico();
            });
    }
    // clicked, unlike toggled, is not sent by setChecked, so the default set in pCarga causes no
    // reload.
    for (QRadioButton* b : rdoMuertes) connect(b, &QRadioButton::clicked, this, [this] { pCargaGridHistorico(); });
}

// The lists and default marks are set while bListo is still false, so a reload they might trigger
// ends without a query. It asks for no rows itself.
void frmConsHist::pCarga() {
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pLlenaAniosMeses(cmbAnioBaj, cmbMesBaj);
    chkTodos->setChecked(true);
    rdoMuertes[0]->setChecked(true);
    bListo = true;
    pCreaPanel(this, QString());
    pCargaCombosHistorico();
    pCabeceraGridHistorico();
    pMaximizaForm(this);
}

void frmConsHist::pCreaPanel(QWidget*, const QString&) {
    // Emptied first, so that a second call rebuilds the panel instead of adding the group again.
    // The order of the three links has to agree with positions 1 to 3 in pAccion.
    TaskPanel->pBorra();
    pCierraPanelAcciones(fGrupoEnlaces(TaskPanel, S("Acciones"), S("Acciones a realizar"),
                                       {{"Modificar", fIconoRecurso(S("MDF_NDF_DBFILES"))},
                                        {"Borrar", fIconoRecurso(S("BORRAR_16"))},
                                        {"Imprimir", fIconoRecurso(S("PRINT_16"))}}));
}

void frmConsHist::pCargaCombosHistorico() {
    // The bulk change passes on the index chosen in the list of changes, not its caption, so the
    // order of those entries carries meaning.
    pCargaListas(fEntradasCambioHistorico(), fOrdenesHistorico());
}

void frmConsHist::pCabeceraGridHistorico() {
    pPonCabeceraGrid(elGrid, kColumnas, CeldaHist::Marca);
}

// ---- fields ----

bool frmConsHist::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    if (Index == kValorCambio) return fAyudaCambio(fAyudaCambioHistorico);
    // These two lookups depend on the working farm, so they are built at the time of the call and
    // cannot stand in the constant table kAyudas.
    if (Index == 0 || Index == 22)
        return fPonAyuda(*this,
                         Index == 0 ? fAyudaBajasCodigosHistorico(fFarm()) : fAyudaSeriesBajasHistorico(fFarm()),
                         S("HistGana"), 3);
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

// Fields backed by a catalogue are settled first, and the switch handles those with rules of their
// own. A field in neither group passes without a check here. Failures are reported through Ack.
void frmConsHist::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // Lets pending events finish before the check when focus leaves a field. Keys and clicks stay
    // queued, so the user cannot start another action in the middle of it.
    if (Tipo == S("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QLineEdit* c = fCampoVerificado(Index, Ack);
    if (!c) return;
    const QString t = c->text();
    if (fVerificaCatalogo(Index, t, fCatalogosFiltroHistorico(), Ack)) return;
    switch (Index) {
    case 0: {
        if (t.trimmed().isEmpty()) return;
        // A short code beginning with FR is refused before the search: "FR12345678" has 10
        // characters and fails, while one of 12 goes on to the search.
        if (t.length() < 12 && t.startsWith(S("FR"))) {
            pFalla(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"), Ack);
            return;
        }
        // an exit line of the farm whose code holds the text typed, whatever its case
        if (!fExisteEnFicheros({.valor = t, .idExp = fFarm(), .altaBaja = S("B"), .contiene = true}))
            pFalla(S("Código no exite"), Ack);
        return;
    }
    case 1:
        // A blank field takes the last four characters of the code in field 0: "ES0123456789"
        // gives "6789". A shorter code is taken whole, an empty one leaves the field empty, and
        // text already typed is kept.
        if (t.isEmpty()) c->setText(Campo[0]->text().trimmed().right(4));
        return;
    case 6:
        if (t.trimmed().isEmpty()) return;
        // This search names its column and gives neither farm nor exit mark, unlike the one for
        // field 0.
        if (fExisteEnFicheros({.columna = S("GuiaAlta"), .valor = t.trimmed()}))
            Desc->setText(t.trimmed());
        else
            pFalla(S("Guia de Alta no exite"), Ack);
        return;
    case 9:
    case 14:
    // fRecargaTrasCampo leaves out these three start dates, so the reload after a field waits for
    // the end of the range.
    case 16: pVerificaFechaDesde(c, Ack); return;
    case 10:
    case 15:
    // Each end date sits one index after its start, so Index - 1 finds the partner: 9 for 10, 14
    // for 15 and 16 for 17.
    case 17: pVerificaFechaHasta(Campo[Index - 1], c, true, Ack); return;
    case 23:
    case 24:
    case 28:
    case 29: pVerificaNumero(t, Ack); return;
    case kValorCambio: pVerificaCambio(fValidaCambioHistorico, c, Ack); return;
    default:
        return;
    }
}

// ---- the grid ----

clsFiltroHistorico frmConsHist::fFiltro() const {
    // Maps the filters on the animal to their field indexes, so that pLeeFiltroAnimal can read
    // them without knowing this window's layout. The filters on the exit are read one by one
    // afterwards.
    static constexpr clsCamposAnimal campos{
        .codigo = 0, .numAbre = 1, .causaAlta = 2, .raza = 3, .corral = 4, .procedencia = 5, .guiaAlta = 6,
        .clavControl = 8, .nacDesde = 16, .nacHasta = 17, .altaDesde = 14, .altaHasta = 15, .numLidia = 18,
        .codAsoc1 = 19, .codAsoc2 = 20, .explotaOrigen = 21, .serieLote = 22, .razaTrabajo = 26, .tipoAnimal = 27,
        .granja = 25, .edadDesde = 23, .edadHasta = 24, .mesesDesde = 28, .mesesHasta = 29};
    clsFiltroHistorico f;
    pLeeFiltroAnimal(campos, CmbAnio, CmbMes, f);
    f.bajaDesde = fFechaFiltro(9);
    f.bajaHasta = fFechaFiltro(10);
    f.guiaBaja = fTextoFiltro(11);
    f.causaBaja = fTextoFiltro(12);
    f.destino = fTextoFiltro(13);
    f.notFecBaja = chNotFecBaja->isChecked();
    f.anioBaja = fAnioElegido(cmbAnioBaj);
    f.mesBaja = fMesElegido(cmbMesBaj);
    f.muertes = rdoMuertes[1]->isChecked() ? S("S") : rdoMuertes[2]->isChecked() ? S("N") : QString();
    return f;
}

// Both results are cleared first, so a call before bListo returns an empty text, which the reload
// takes as nothing to do. The :: in the last call picks the free function; without it the name
// would mean this method.
void frmConsHist::pDameSQLHistorico(QString& sql, QVariantList& valores) const {
    sql.clear();
    valores.clear();
    if (!bListo) return;
    ::pDameSQLHistorico(fFiltro(), sql, valores);
}

void frmConsHist::pCargaGridHistorico() {
    QString sql;
    QVariantList valores;
    pDameSQLHistorico(sql, valores);
    // Leaves before the rows are cleared, so a call during loading does not disturb the grid.
    if (sql.isEmpty()) return;
    clsModeloReport* m = elGrid->fModelo();
    if (!chkMantaner->isChecked()) m->pBorraFilas();
    QString error;
    int leidas = 0;
    // The reader adds its rows straight into the grid's model and reports its advance through the
    // callback that fLeeConProgreso supplies.
    const bool ok = fLeeConProgreso([&](const std::function<void(int, int)>& progreso) {
        return fLeeGridHistorico(sql, valores, *m, leidas, error, progreso);
    });
    // Clearing here also drops rows kept from earlier queries, even with chkMantaner ticked.
    if (!ok) {
        // a failed reload leaves no half list behind
        m->pBorraFilas();
        elGrid->pRedibuja();
        lblTotal->setText(S("Total 0"));
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    elGrid->pRedibuja();
    // Counts all the rows in the grid, not just those read now: 40 kept and 10 new show as 50.
    lblTotal->setText(S("Total ") + QString::number(m->fNumFilas()));
}

void frmConsHist::pAbreFicha(int fila) {
    const clsModeloReport* m = elGrid->fModelo();
    // Covers a call with no current row, given as a negative number, and one past the end. The
    // blank row left by the headings is stopped by the test on the code below.
    if (fila < 0 || fila >= m->fNumFilas()) return;
    const QString codigo = m->fTexto(fila, CeldaHist::Codigo).trimmed();
    if (codigo.isEmpty()) return;
    // The exit guide goes along with the code so that the card opens on this exit line and not
    // merely on the animal.
    pAbreVentana(S("frmHistor"), fSeleccionFichaGuiaBajaHistorico(codigo, m->fTexto(fila, CeldaHist::GuiaBaja)));
}

void frmConsHist::pAccion(int posicion) {
    switch (posicion) {
    // Both positions only open the card of the current row; choosing "Borrar" deletes nothing at
    // this point.
    case 1:
    case 2:
        if (elGrid->fModelo()->fNumFilas() > 0) pAbreFicha(elGrid->fFilaActual());
        break;
    case 3: pImprimeHistorico(); break;
    case 8: fMarco()->close(); break;
    default: break;
    }
}

QVector<clsLineaCambioHist> frmConsHist::fLineasMarcadas() const {
    const clsModeloReport* m = elGrid->fModelo();
    QVector<clsLineaCambioHist> r;
    // The entry date is taken from the cell's value, not its displayed text, so it does not depend
    // on how the grid formats dates. With no ticks the list is empty.
    for (int f : fFilasMarcadas())
        r.append({m->fTexto(f, CeldaHist::Codigo).trimmed(), m->fValor(f, CeldaHist::FechaAlta).toDate(),
                  m->fTexto(f, CeldaHist::GuiaBaja)});
    return r;
}

// ---- bulk change ----

void frmConsHist::pModificacionMasivaHistorico() {
    QLineEdit* valor = Campo[kValorCambio];
    const int entrada = cmdCambio->currentIndex();
    // An empty value ends the change without a message, so this path cannot be used to blank a
    // field.
    if (valor->text().isEmpty()) return;
    if (fEsFechaCambioHistorico(entrada)) {
        QString f = valor->text();
        if (!fFechaValida(f, "Formato de Fecha Incorrecto", "ATENCIÓN")) return;
        // The check works on a copy, and the field is written only once it passes. The text for
        // the change is read from the field further down, so it is the checked date that gets
        // stored.
        valor->setText(f);
    }
    if (!fCambioAceptado()) return;
    // The ticks are read once, after acceptance, so the count given to fEjecutaCambio and the
    // lines changed come from the same list.
    const QVector<clsLineaCambioHist> lineas = fLineasMarcadas();
    const QString texto = valor->text();
    if (!fEjecutaCambio(int(lineas.size()), [&](bool& cuentaFallida, QString& error, const auto& hechas) {
            return fModificaHistorico(entrada, texto, lineas, cuentaFallida, error, hechas);
        }))
        return;
    fMuestraMensaje(S("Proceso Finalizado Correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
    fMuestraMensaje(S("Recuerde que para que estos cambios surjan efectos,\rdeberá abrir y volver a regenerar el libro."),
                    S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
}

// ---- printing ----

void frmConsHist::pRellenaTempCensoHist(bool& ok) {
    pRellenaTemp(ok, [this](bool& hecho, QString& error) {
        QVector<QPair<QString, QString>> pares;
        // The work table needs just the code and the exit guide of each ticked line; the entry
        // date serves the bulk change only.
        for (const clsLineaCambioHist& l : fLineasMarcadas()) pares.append({l.codigo, l.guiaBaja});
        pCreaTempCensoHist(S("TempCensoHist"), hecho, pares, &error);
    });
}

void frmConsHist::pImprimeHistorico() {
    // The listing depends on the work table, so it is started only if the fill leaves ok true.
    bool ok = true;
    pRellenaTempCensoHist(ok);
    if (ok)
        pImprimeListado(
            [](bool barras, int orden, const QString& titulo, bool graficos, QString& error, const QString& ruta) {
                return fImprimeHistorico(barras, orden, titulo, graficos, error, ruta);
            });
}

