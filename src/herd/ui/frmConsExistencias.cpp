/*
 * Lists the stock of animals by farm in a grouped grid, filtered by the upper panel, and prints
 * the rows shown. The constructor builds the controls, pCarga fills combos, task panel and columns
 * and then sets m_listo, and the first activation runs the first query. Each query goes through
 * pCalculaExistencias: fFiltro gathers the panel, fLeeExistencias fills m_filas, pPonTotales works
 * on those rows and pPonFilas puts them in the grid. Printing reads the grid rather than m_filas,
 * so it follows the order on screen. Field numbers link the layout, the lookups, the checks and
 * the filter.
 */
#include "herd/ui/frmConsExistencias.h"

#include <QApplication>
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

#include "framework/ui/CabezaVentana.h"
#include "masters/AyudasGanado.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "masters/Comprobaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
namespace C = CeldaExistencias;

constexpr int kCampos = 16;  // Campo(14) only catches the focus
// The grid's widths are given in the units of the original grid, taken at 20 twips each (as the
// census query's grid).
constexpr int kTwipsColumna = 20;

// The lookups of the filter fields: query, table, connection (2 shared tables, 3 farm file).
const clsAyudaFiltro kAyudas[] = {
    {15, "Granjas", "Granjas", 2},          {2, "Razas", "Razas", 2},
    {3, "Procedencias", "Procedencias", 2}, {4, "Claves", "Claves", 2},
    {5, "Lotes", "Lotes", 2},               
    {10, "razaTra", "RazaTra", 2},          {11, "Tipoanimal", "TipoAnimal", 2},
};

// The catalogue fields and their refusals (no name is shown).
const clsCatalogoFiltro kCatalogos[] = {
    {2, "Razas", "", "Código de Raza no Existe"},         {3, "Procedencias", "", "Código de Procedencia no Existe"},
    {4, "Claves", "", "Clave no Existe"},                 {5, "Lotes", "", "Código de Corral no Existe"},
    {10, "RazaTra", "", "Raza de trabajo no Existe"},     {11, "TipoAnimal", "", "Tipo de animal no Existe"},
    {12, "TipoCanal", "", "Tipo de Canal no Existe"},
};
}  // namespace

frmConsExistencias::frmConsExistencias(QWidget* parent)
    : clsVentanaConsultaBase(S("frmConsExistencias"),
                             {.verificaAlAvanzar = false, .preguntaSalir = false, .tituloFalla = "Error"}, parent) {
    pConstruye();
}

void frmConsExistencias::pConstruye() {
    setWindowTitle(S("Existencias por granjas"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);

    auto* ctlFlatBtn1 = fNombrado<QWidget>("ctlFlatBtn1", this);
    auto* rejilla = new QGridLayout(ctlFlatBtn1);
    rejilla->setContentsMargins(2, 2, 2, 2);
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(2);
    // All fields are created before any is placed, so that Campo numbers follow creation and not
    // position on screen. Campo[15], for example, is the second field of the first row.
    for (int i = 0; i < kCampos; ++i) fAnadeCampo();
    // One length per field, by its number; 0 sets no limit, as for Campo[1] (the entry guide) and
    // Campo[14].
    const int longitudes[kCampos] = {20, 0, 4, 4, 4, 4, 10, 10, 10, 10, 4, 4, 4, 18, 0, 4};
    for (int i = 0; i < kCampos; ++i)
        if (longitudes[i] > 0) Campo[i]->setMaxLength(longitudes[i]);
    // Puts a label in the given column and its field in the next one. A second field shares that
    // same cell, so each call takes exactly two columns: col 4 uses columns 4 and 5.
    const auto fPon = [&](int fila, int col, const char* rotulo, QWidget* campo, QWidget* campo2 = nullptr) {
        rejilla->addWidget(new QLabel(S(rotulo), ctlFlatBtn1), fila, col);
        if (campo2) {
            auto* par = new QHBoxLayout;
            par->setSpacing(2);
            par->addWidget(campo);
            par->addWidget(campo2);
            rejilla->addLayout(par, fila, col + 1);
        } else {
            rejilla->addWidget(campo, fila, col + 1);
        }
    };
    fPon(0, 0, "Código..:", Campo[0]);
    fPon(0, 2, "Granja.:", Campo[15]);
    fPon(0, 4, "Guía Alta..:", Campo[1]);
    fPon(0, 6, "Raza..:", Campo[2]);
    fPon(1, 0, "Procedencia..:", Campo[3]);
    fPon(1, 2, "Clav. Control..:", Campo[4]);
    fPon(1, 4, "Corral...:", Campo[5]);
    fPon(1, 6, "Lote..:", Campo[13]);
    // the birth-date "to" stays in the tab order, out of sight
    fPon(2, 0, "Fec. Nac D/H.:", Campo[6], Campo[7]);
    Campo[7]->setFixedSize(1, 1);
    Campo[7]->setFrame(false);
    fPon(2, 2, "Fecha Alta D/H..:", Campo[8], Campo[9]);
    fPon(2, 4, "Raza de Trabajo..:", Campo[10]);
    fPon(2, 6, "Tipo de animal....:", Campo[11]);
    fPon(3, 0, "Tipo Canal.:", Campo[12]);
    pAnchoCrotal(Campo[0]);
    CmbAnio = fNombrado<QComboBox>("CmbAnio", ctlFlatBtn1);
    fPon(3, 2, "Año Alta.........:", CmbAnio);
    CmbMes = fNombrado<QComboBox>("CmbMes", ctlFlatBtn1);
    fPon(3, 4, "Mes Alta..:", CmbMes);
    // the focus catcher after the last field
    Campo[14]->setToolTip(S("Este campo para recoger el ultimo foco"));
    Campo[14]->setFixedSize(1, 1);
    Campo[14]->setFrame(false);
    rejilla->addWidget(Campo[14], 3, 7);
    // Labels stand in the even columns and fields in the odd ones, so only 1, 3, 5 and 7 take up
    // the spare width.
    for (int col = 1; col <= 7; col += 2) rejilla->setColumnStretch(col, 1);
    raiz->addWidget(ctlFlatBtn1);

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(fGrupoSexo(this, chkMacho, chkHembras, chkTodos, false, "Hembras"));
    GroupBox2 = fNombrado<QGroupBox>("GroupBox2", this);
    auto* capaExp = new QHBoxLayout(GroupBox2);
    capaExp->setContentsMargins(4, 0, 4, 0);
    optExp[0] = new QRadioButton(S("Explotación Actual"), GroupBox2);
    optExp[1] = new QRadioButton(S("Todas"), GroupBox2);
    for (int i = 0; i < 2; ++i) {
        optExp[i]->setObjectName(S("optExp_") + QString::number(i));
        capaExp->addWidget(optExp[i]);
    }
    opciones->addWidget(GroupBox2);
    opciones->addStretch(1);
    pPonProgreso(this, opciones, Progreso, 1);
    pPonTotal(this, opciones, 90);
    raiz->addLayout(opciones);
    Label3 = fNombrado<QLabel>("Label3",
                               S("Los registros coloreados de color rojo son aquellos que no se han introducido la "
                                 "ganancia media diaria"),
                               this);
    raiz->addWidget(Label3);

    fPonCuerpo(raiz, S("Existencias por granjas"));

    // Built without a place in the window's own layout; pPreparaPanelExistencias hands it to the
    // task panel, as it does panelDetalle.
    panelOrden = fNombrado<QWidget>("panelOrden", this);
    auto* po = new QVBoxLayout(panelOrden);
    po->setContentsMargins(2, 2, 2, 2);
    po->addWidget(new QLabel(S("Orden"), panelOrden));
    cmbOrden = fNombrado<QComboBox>("cmbOrden", panelOrden);
    po->addWidget(cmbOrden);
    panelDetalle = fPanelTitulo(this, txtTitulo);

    // the lookup button (F1 reaches it), out of sight
    auto* ayuda = fNombrado<QPushButton>("Boton", this);
    // Without focus of its own, the button leaves the cursor in the field whose lookup is wanted.
    ayuda->setFocusPolicy(Qt::NoFocus);
    ayuda->setFixedSize(1, 1);
    ayuda->setFlat(true);
    ayuda->setEnabled(false);
    ayuda->setToolTip(S("Ayuda"));
    connect(ayuda, &QPushButton::clicked, this, [this] { LPBoton(7); });
    Boton[7] = ayuda;
    opciones->addWidget(ayuda);
    pCierraCampos();
    ElUltimo->setParent(this);
    opciones->addWidget(ElUltimo);
    // The tab order follows the screen and not the field numbers: 15 comes right after 0, and 13
    // between 5 and 6. The focus catcher, 14, must stay last. A new field needs its place here
    // too.
    pOrdenCampos({0, 15, 1, 2, 3, 4, 5, 13, 6, 7, 8, 9, 10, 11, 12, 14});

    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) { pAccion(posicion); });
    // The activated signal comes only from a choice by the user, so filling the combo in
    // pPreparaPanelExistencias starts no query.
    connect(cmbOrden, QOverload<int>::of(&QComboBox::activated), this, [this](int) { pCalculaExistencias(); });
}

void frmConsExistencias::pCarga() {
    // opening writes nothing: a daily gain of 0 is estimated with 0.001 in the query alone
    pLlenaAniosMeses(CmbAnio, CmbMes);
    chkTodos->setChecked(true);
    optExp[0]->setChecked(true);
    pPreparaPanelExistencias();
    // The columns must exist before the first query fills the grid.
    pCabeceraGridExistencias();
    // The choice between the current farm and all of them is offered on SQL Server only; fFiltro
    // tests the same condition, so a hidden button cannot widen the query.
    if (!fEsSqlServer()) GroupBox2->hide();
    // Set once combos, panel and columns are ready. Until then pCalculaExistencias returns false
    // without touching the grid.
    m_listo = true;
    pMaximizaForm(this);
}

// The first query runs here and not in pCarga. It needs m_listo already set, otherwise the grid
// would stay empty.
void frmConsExistencias::pPrimeraActivacion() {
    clsVentanaDatos::pPrimeraActivacion();
    pMaximizaForm(this);
    pCalculaExistencias();
}

QIcon frmConsExistencias::pDameIcono(const QString& nombre) { return fIconoRecurso(nombre); }

// The order of the additions matters: pAccion identifies the links by position, and the order
// panel counts as the first item. "Mostrar Datos" is therefore 2, "Salir" 3 and "Imprimir" 4;
// inserting an item above them shifts those numbers.
void frmConsExistencias::pPreparaPanelExistencias() {
    TaskPanel->pBorra();
    const int g = TaskPanel->fAnadeGrupo(S("General"), S("General"));
    TaskPanel->fAnadeControl(g, panelOrden);
    TaskPanel->fAnadeEnlace(g, S("Mostrar Datos"), pDameIcono(S("COMPUTER_16")));
    TaskPanel->fAnadeEnlace(g, S("Salir"), pDameIcono(S("CANCELA_16")));
    TaskPanel->fAnadeEnlace(g, S("Imprimir "), pDameIcono(S("PRINT_16")));
    TaskPanel->fAnadeControl(g, panelDetalle);
    pColoresPanel();
    // Emptied first so that a second call does not duplicate the entries. The index chosen goes to
    // the query and to the listing as a number, so it must keep to the order of
    // fOrdenesExistencias.
    cmbOrden->clear();
    cmbOrden->addItems(fOrdenesExistencias());
    cmbOrden->setCurrentIndex(0);
}

void frmConsExistencias::pCabeceraGridExistencias() {
    clsModeloReport* m = elGrid->fModelo();
    // Columns are added in the order of CeldaExistencias, since rows, grouping and printing
    // address them by those constants. A width of 80 in the table becomes 80 * 20 = 1600 twips.
    for (int c = 0; c < C::Total; ++c) {
        const clsColumnaExistencias& k = kColumnasExistencias[c];
        elGrid->fAnadeColumna(S(k.caption), k.ancho * kTwipsColumna, k.redimensiona,
                              (k.derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    pFormateaGrid(elGrid);
    QFont f = elGrid->font();
    f.setFamily(S("Tahoma"));
    elGrid->setFont(f);
    Q_UNUSED(m);
}

void frmConsExistencias::pAccion(int posicion) {
    switch (posicion) {
    case 2:
        // Replaces the total left by pCalculaExistencias, which adds the group count, with the
        // number of rows alone. After a failed query the label is not touched.
        if (pCalculaExistencias()) lblTotal->setText(S("Total ") + QString::number(elGrid->fModelo()->fNumFilas()) + S(" "));
        break;
    case 3: fMarco()->close(); break;
    case 4: pImprime(); break;
    default: break;
    }
}

void frmConsExistencias::LPBoton(int Index) { pBotonEstandar(this, nullptr, Index, 13); }

void frmConsExistencias::LPTecla(int tecla) {
    // The exit keys are tried first; only a key not handled there reaches the standard handling.
    if (fTeclaSalida(*this, tecla)) return;
    pTeclaEstandar(this, tecla);
}

// ---- fields ----

bool frmConsExistencias::fAyudaCampo(int Index) {
    // Cleared first so that a field without a lookup does not keep the one of the field before.
    TipoAyuda.clear();
    if (Index == 0) {
        // Animal codes are offered for the configured farm only, the same farm LPVerifCampo checks
        // them against.
        return fPonAyuda(*this, fAyudaCensoExplotacion(gConfiguracion().Explotacion.trimmed()), S("Ganado"), 3);
    }
    if (Index == 13) return fPonAyuda(*this, fAyudaSeriesCenso(), S("Ganado"), 3);
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

void frmConsExistencias::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // Lets events already queued run before the field is examined; user input stays out, so no key
    // or click can slip in halfway.
    if (Tipo == S("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QLineEdit* c = fCampoVerificado(Index, Ack);
    if (!c) return;
    const QString t = c->text().trimmed();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    // Fields listed in kCatalogos finish here and never reach the switch. Empty is accepted as no
    // filter; a code that is not found is refused with the message of its entry. The name read
    // serves only the check.
    if (const clsCatalogoFiltro* k = fCatalogoFiltro(Index, kCatalogos)) {
        QString nombre;
        if (!t.isEmpty() && !fNombreCatalogo(S(k->tabla), t, nombre)) pFalla(S(k->mensaje), Ack);
        return;
    }
    switch (Index) {
    case 0: {
        if (t.isEmpty()) return;
        // A code starting with FR must have at least 12 characters: "FR12345678" has 10 and is
        // refused before any reading or search.
        if (t.startsWith(S("FR")) && t.size() < 12) {
            fMuestraMensaje(S("Crotal Incorrecto"), S("Error en D.I.B"), Icono::Error, S("Compruebe el D.I.B. antes de continuar"),
                            QString(), Boton::Aceptar);
            Ack = false;
            return;
        }
        // Both lectura and codigo start as the typed text. If the reading succeeds, the field
        // takes the code extracted from it; date, sex, breed and remainder are discarded.
        QString lectura = t, codigo = t, fecha, sexo, raza, resto;
        if (fLeeCrotalVentana(lectura, codigo, fecha, sexo, raza, false, resto)) c->setText(codigo);
        // Reads the field again instead of t, because the line above may have replaced its text.
        if (!fExisteEnFicheros({.valor = c->text().trimmed(), .idExp = farm}))
            pFalla(S("Código no exite"), Ack);
        return;
    }
    case 1:
        if (t.isEmpty()) return;
        if (!fExisteEnFicheros({.columna = S("GuiaAlta"), .valor = t, .idExp = farm, .altaBaja = S("A")}))
            pFalla(S("Guia de Alta no exite"), Ack);
        return;
    case 13:
        if (t.isEmpty()) return;
        if (!fExisteEnFicheros({.columna = S("SerieLote"), .valor = t, .altaBaja = S("A")}))
            pFalla(S("Numero Lote NO Existe"), Ack);
        return;
    // Fields 6 and 8 open the birth and entry ranges; 7 and 9 close them and are checked against
    // the field just before, so 7 goes with 6 and 9 with 8. The pairs must keep consecutive
    // numbers.
    case 6:
    case 8: pVerificaFechaDesde(c, Ack); return;
    case 7:
    case 9: pVerificaFechaHasta(Campo[Index - 1], c, false, Ack, false); return;
    default:
        return;
    }
}

// ---- the grid ----

clsFiltroExistencias frmConsExistencias::fFiltro() const {
    clsFiltroExistencias f;
    // Texts go to the filter exactly as typed, whereas dates are trimmed before they are
    // converted.
    const auto t = [this](int i) { return Campo[i]->text(); };
    const auto d = [this](int i) { return fFechaDeTexto(Campo[i]->text().trimmed()); };
    f.codigo = t(0);
    f.guiaAlta = t(1);
    f.raza = t(2);
    f.procedencia = t(3);
    f.clavControl = t(4);
    f.lote = t(5);
    f.nacDesde = d(6);
    f.nacHasta = d(7);
    f.altaDesde = d(8);
    f.altaHasta = d(9);
    f.razaTrabajo = t(10);
    f.tipoAnimal = t(11);
    f.tipoCanal = t(12);
    f.serieLote = t(13);
    f.granja = t(15);
    f.sexo = fSexoElegido();
    f.anio = fAnioElegido(CmbAnio);
    f.mes = fMesElegido(CmbMes);
    // The server test is repeated here because hiding the group does not change which button is
    // ticked.
    f.todas = fEsSqlServer() && optExp[1]->isChecked();
    f.orden = cmbOrden->currentIndex();
    f.hoy = mHoy;
    return f;
}

// Rebuilds the grid from the list received. Rows are added between pInicia and pPuebla, and
// grouping comes last, once the rows are in place.
void frmConsExistencias::pPonFilas(const QVector<clsFilaExistencias>& filas) {
    clsModeloReport* m = elGrid->fModelo();
    m->pBorraFilas();
    m->pInicia();
    for (const clsFilaExistencias& f : filas) {
        const int n = m->fAnadeFila(f.valores, f.textos);
        // The red rows are those the note under the filter explains: animals with no daily gain
        // entered.
        if (f.roja) m->pColorFila(n, QColor(), QColor(255, 0, 0));
        if (!f.previa.isEmpty()) m->pPonPrevia(n, f.previa);
    }
    m->pPuebla();
    // Groups by province, or removes the grouping with -1 when there are no rows.
    elGrid->pAgrupa(filas.isEmpty() ? -1 : C::Provincia);
}

bool frmConsExistencias::pCalculaExistencias() {
    // Covers calls that arrive before pCarga has finished.
    if (!m_listo) return false;
    clsModeloReport* m = elGrid->fModelo();
    // Grid, grouping and m_filas are emptied before reading, so a failed query cannot leave the
    // previous result on screen as if it were the new one.
    m->pBorraFilas();
    elGrid->pAgrupa(-1);
    m_filas.clear();
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fLeeExistencias(fFiltro(), m_filas, error, [this](int hechas, int total) {
        // With a total of 0 the maximum becomes 1, since a QProgressBar whose minimum and maximum
        // are both 0 shows a busy animation instead of progress.
        Progreso->setMaximum(qMax(1, total));
        Progreso->setValue(hechas);
        // Events run once every 50 records, so 149 records give pauses at 50 and 100. This keeps
        // the bar moving at little cost, and excluding user input prevents a second query from
        // starting inside this one.
        if (hechas % 50 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    // Totals are computed only on a complete read, and before pPonFilas, which copies the values
    // and texts of m_filas into the grid; later changes to the list would not be shown.
    if (ok) pPonTotales();
    pPonFilas(m_filas);
    // After a failure the rows read so far remain listed, but without the grouping that pPonFilas
    // has just applied.
    if (!ok) elGrid->pAgrupa(-1);
    pTerminaProgreso(Progreso, ok);
    if (!ok) {
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return false;
    }
    lblTotal->setText(S("Total ") + QString::number(m->fNumFilas() + m->fNumGrupos()) + S(" "));
    return true;
}

// The leading "::" reaches the free function. Without it the name would find this member, which
// takes no arguments, and the call would not compile.
void frmConsExistencias::pPonTotales() { ::pPonTotales(m_filas); }

// ---- printing ----

void frmConsExistencias::pImprime() {
    const clsModeloReport* m = elGrid->fModelo();
    QVector<QVector<QVariant>> lotes;
    // Walks the rows in the grid's current order, so the listing comes out as the user sees it.
    for (int f : m->fFilasOrdenadas()) {
        // Rows showing just a dot in the farm total column are left out of the listing.
        if (m->fTexto(f, C::TotalGranja) == S(".")) continue;
        lotes << m->fFila(f).valores;
    }
    QString error;
    // The temporary data must be filled before fSacaListado runs; if that fails, the error is
    // shown and nothing is printed.
    if (!fRellenaTempExistencias(lotes, error)) {
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    // The lambda's own error hides the outer one, so a printing failure is reported to
    // fSacaListado. The order index goes along with the panel's title to the report.
    fSacaListado([&](QString& error) {
        return fImprimeExistencias(txtTitulo->text(), cmbOrden->currentIndex(), error, mRutaExporta);
    });
}
