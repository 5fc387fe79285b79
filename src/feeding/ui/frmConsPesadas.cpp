/*
 * Lets the user query weighings, feed entries and transformation indices from one filter panel,
 * then correct or print what the grid shows. Each load reads the filter fields and the checked
 * view button afresh into a clsFiltroPesadas. Index views first regenerate their work table and
 * then fill the grid, while the weighing and feed views go straight to the grid. Corrections start
 * from the grid's current row, ask for confirmation and end by reloading. The constructor builds
 * the widgets that pCarga later fills with years, months, panel links and columns, so pCarga
 * relies on a fully built window.
 */
#include "feeding/ui/frmConsPesadas.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "feeding/ui/frmPesosDialogos.h"
#include "framework/ui/EnlacesPanel.h"
#include "framework/ui/GrupoOpciones.h"
#include "framework/ui/VerificaCampo.h"
#include "masters/Comprobaciones.h"
#include "framework/ConsultasCatalogo.h"
#include "masters/AyudasGanado.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "feeding/CorreccionesPesadas.h"
#include "feeding/GridIndices.h"
#include "feeding/ImprimeIndices.h"
#include "feeding/IndiceTransf.h"
#include "feeding/ui/PliegaIndices.h"
#include "feeding/ui/frmPesadas.h"
#include "feeding/ui/frmPiensos.h"
#include "framework/NumeroLlano.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
// Campo(0) ... Campo(20) of the filter panel (7 is not used)
constexpr int kCampos = 21;
// Read from the configuration at each call and not cached, so the lookups, checks and corrections
// below work with the farm set at that moment.
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

namespace GrupoTarea {
// The group numbers that ItemClick reports and that pMuestraGrupo takes. pCargaTaskPanel adds the
// groups in this same order, so a new group has to be placed alike in both.
constexpr int General = 0, Pesadas = 1, Piensos = 2;
}

// The lookups of the filter fields (farm file for the code and the entry lot).
const clsAyudaFiltro kAyudas[] = {
    {3, "Razas", "Razas", 2},
    {4, "Lotes", "Lotes", 2},
    {5, "Procedencias", "Procedencias", 2},
    {8, "Claves", "Claves", 2},
    {20, "Medicamentos", "Medicamentos", 2},
};

// The master tables a field is checked against, the caption before the name, the refusal.
const clsCatalogoFiltro kCatalogos[] = {
    {3, "Razas", "Raza..: ", "Código de Raza no Existe"},
    {4, "Lotes", "Corral....: ", "Código de Corral no Existe"},
    {5, "Procedencias", "Procedencia...: ", "Código de Procedencia no Existe"},
    {8, "Claves", "Clave Control....: ", "Clave no Existe"},
};

// A typed quantity: a number with the locale's marks; false when the text is none.
bool fCantidad(const QString& texto, double& numero) { return fNumeroTecleado(texto.trimmed(), numero); }
}  // namespace

frmConsPesadas::frmConsPesadas(QWidget* parent) : clsVentanaDatos(S("frmConsPesadas"), parent) { pConstruye(); }

// m_indices is a plain pointer owned by this window and works on the grid's model. Deleting it
// here, in the destructor's body, happens before the QWidget base destroys the child widgets, so
// the model is still alive. The header merely declares clsGridIndices, which is why the destructor
// is defined where the full type is included.
frmConsPesadas::~frmConsPesadas() { delete m_indices; }

// Builds the filter panel first and then the body with the grid. The Campo fields are all created
// before the first one is placed, because the rest of the class addresses them by fixed index.
void frmConsPesadas::pConstruye() {
    setWindowTitle(S("Consulta de Pesadas y Piensos"));
    auto* raiz = new QVBoxLayout(this);
    auto* filtro = new QWidget(this);
    filtro->setObjectName(S("ctlFlatBtn1"));
    auto* rejilla = new QGridLayout(filtro);
    rejilla->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < kCampos; ++i) fAnadeCampo();
    // One maximum length for each field, in index order. Zero leaves the length untouched and
    // stands at position 7, the field that is not placed in the panel; it keeps the later entries
    // aligned with their fields.
    const int longitudes[kCampos] = {20, 10, 10, 4, 4, 4, 18, 0, 4, 10, 10,
                                                       10, 10, 12, 12, 12, 12, 12, 12, 20, 10};
    for (int i = 0; i < kCampos; ++i)
        if (longitudes[i]) Campo[i]->setMaxLength(longitudes[i]);
    // Places a caption with one or two fields and hands the caption back by asking the grid for
    // the widget at that cell. It relies on pPonFiltro putting the caption exactly at (fila, col).
    const auto fPon = [&](int fila, int col, const char* rotulo, QWidget* w, QWidget* w2 = nullptr) {
        pPonFiltro(rejilla, fila, col, S(rotulo), w, w2);
        return qobject_cast<QLabel*>(rejilla->itemAtPosition(fila, col)->widget());
    };
    // three filters a row: the codes, the masters, the dates and the quantities
    fPon(0, 0, "Código..:", Campo[0]);
    fPon(0, 2, "Fec. Pesada/Pienso D/H..:", Campo[1], Campo[2]);
    fPon(0, 4, "Raza..:", Campo[3]);
    fPon(1, 0, "Corral..:", Campo[4]);
    fPon(1, 2, "Procedencia..:", Campo[5]);
    fPon(1, 4, "Guía Alta..:", Campo[6]);
    fPon(2, 0, "Clav. Control..:", Campo[8]);
    fPon(2, 2, "Lote..:", Campo[19]);
    fPon(2, 4, "Medicamento..:", Campo[20]);
    fPon(3, 0, "Fec. Nac D/H.:", Campo[9], Campo[10]);
    fPon(3, 2, "Fec. Alta D/H..:", Campo[11], Campo[12]);
    // These three captions are kept because pEligeVista greys them together with their fields; the
    // other captions are not needed again.
    lblKilos = fPon(3, 4, "Kilos D/H:", Campo[13], Campo[14]);
    lblPiensos = fPon(4, 0, "Piensos D/H:", Campo[15], Campo[16]);
    lblAcumulados = fPon(4, 2, "Acumulados D/H:", Campo[17], Campo[18]);
    CmbAnio = new QComboBox(filtro);
    CmbAnio->setObjectName(S("CmbAnio"));
    CmbMes = new QComboBox(filtro);
    CmbMes->setObjectName(S("CmbMes"));
    auto* anioMes = new QHBoxLayout;
    auto* rotuloAnio = new QLabel(S("Año:"), filtro);
    rotuloAnio->setBuddy(CmbAnio);
    auto* rotuloMes = new QLabel(S("Mes:"), filtro);
    rotuloMes->setBuddy(CmbMes);
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloAnio, CmbAnio, rotuloMes, CmbMes}) anioMes->addWidget(w);
    rejilla->addLayout(anioMes, 4, 4, 1, 2);
    // Field 7 exists just to keep the numbering of the others. Hidden and disabled, it can neither
    // be seen nor take the focus.
    Campo[7]->hide();
    Campo[7]->setEnabled(false);
    Desc = new QLabel(filtro);
    Desc->setObjectName(S("Desc"));
    rejilla->addWidget(Desc, 5, 0, 1, 3);
    DescMed = new QLabel(filtro);
    DescMed->setObjectName(S("DescMed"));
    rejilla->addWidget(DescMed, 5, 3, 1, 3);

    rejilla->addWidget(fGrupoOpciones(filtro, "", "fraSexo",
                                      {{&chkMacho, "", "Machos"}, {&chkHembras, "", "Hembras"},
                                       {&chkTodos, "", "Todos"}}),
                       6, 0, 1, 2);
    chkTodos->setChecked(true);
    auto* vistas = new QGroupBox(filtro);
    vistas->setObjectName(S("fraVistas"));
    auto* gv = new QGridLayout(vistas);
    optPesada = new QRadioButton(S("Pesadas"), vistas);
    optPienso = new QRadioButton(S("Piensos"), vistas);
    optIndices = new QRadioButton(S("Indice Transf. Det."), vistas);
    optFecha = new QRadioButton(S("Indice Transf. Fecha"), vistas);
    optAgrupado = new QRadioButton(S("Indice Transf. Agrupado"), vistas);
    optLote = new QRadioButton(S("Indice Transf. Lote"), vistas);
    // The position in this array is the view number: it goes to pEligeVista and is compared with
    // the VistaPesadas constants. fVista repeats the same order, so both arrays and the constants
    // must change together.
    QRadioButton* const opciones[] = {optPesada, optPienso, optIndices, optFecha, optAgrupado, optLote};
    const char* const nombres[] = {"optPesada", "optPienso", "optIndices", "optFecha", "optAgrupado", "optLote"};
    for (int v = 0; v < 6; ++v) {
        QRadioButton* b = opciones[v];
        b->setObjectName(S(nombres[v]));
        // Two rows of three: view 4 goes to row 1, column 1.
        gv->addWidget(b, v / 3, v % 3, Qt::AlignLeft);
        // The signal is clicked, not toggled, so a choice made from code does not start
        // pEligeVista. That matters just below, where optPesada is checked while captionTitle is
        // still null. A click on the button already checked does arrive, and for an index view it
        // makes the indices again.
        connect(b, &QRadioButton::clicked, this, [this, v] { pEligeVista(v); });
    }
    optPesada->setChecked(true);
    rejilla->addWidget(vistas, 6, 2, 1, 4);
    chkPesada = new QCheckBox(S("Solor Bajas"), filtro);
    chkPesada->setObjectName(S("chkPesada"));
    // fFiltro reads this flag and not the box, so the two have to be kept in step here.
    connect(chkPesada, &QCheckBox::toggled, this, [this](bool on) { mAltaBaja = on ? S("B") : S("A"); });
    rejilla->addWidget(chkPesada, 7, 0, 1, 2, Qt::AlignLeft);
    Progreso = new QProgressBar(filtro);
    Progreso->setObjectName(S("Progreso"));
    Progreso->setValue(0);
    rejilla->addWidget(Progreso, 7, 2, 1, 2);
    lblTotal = new QLabel(S("Total 0"), filtro);
    lblTotal->setObjectName(S("lblTotal"));
    rejilla->addWidget(lblTotal, 7, 4, 1, 2);
    raiz->addWidget(filtro);

    // the panel's order: code, dates, breed, pen, origin, guide, key, lot, births, entries, kilos,
    // medicine, feed, accumulated
    const QVector<int> orden = {0, 1, 2, 3, 4, 5, 6, 8, 19, 9, 10, 11, 12, 13, 14, 20, 15, 16, 17, 18};
    // the lookup button that F1 presses, out of view
    pBotonAyudaOculto(*this);
    pCierraCampos();
    pOrdenCampos(orden);

    // Must precede the lines below: the index loader, the print menu and the row activation all
    // need elGrid, which is null until this call.
    pColocaControles(raiz);
    m_indices = new clsGridIndices(*elGrid->fModelo());
    // "Impresión" / "Imprimir Report": the grid as shown, through its own preview
    pMenuImprimirGrid(this, elGrid, [this] { elGrid->pVistaPrevia(); }, S("Impresión"));
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreFicha(fila); });
}

// Keeps the pointers to the panel, title and grid that fCuerpoConsulta creates; the other methods
// reach those widgets through these members.
void frmConsPesadas::pColocaControles(QVBoxLayout* raiz) {
    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, S("CONSULTA DE PESADAS"));
    TaskPanel = cuerpo.TaskPanel;
    captionTitle = cuerpo.captionTitle;
    elGrid = cuerpo.elGrid;
}

// The order of the links in each group is their meaning, since the handlers receive just a
// position counted from 1. Both correction groups follow one scheme that pCorreccion relies on: 1
// deletes the whole entry, 2 deletes one animal, 3 modifies. The connection is made here too, so a
// second call would run each action twice per click.
void frmConsPesadas::pCargaTaskPanel() {
    fPonGrupoEnlaces(TaskPanel, "General", "General",
                     {{"Mostrar Datos", "COMPUTER_16"}, {"Salir", "CANCELA_16"},
                      {"Imprimir Indices Transformacion", "PRINT_16"}});
    fPonGrupoEnlaces(TaskPanel, "Pesadas", "Pesadas",
                     {{"Eliminar toda la Pesada", "CANCELA_16_2"}, {"Eliminar un Animal de la Pesada", "Borrar_16"},
                      {"Modificar Pesada", "comunes"}});
    fPonGrupoEnlaces(TaskPanel, "Piensos", "Piensos",
                     {{"Eliminar toda la Introducción de Pienso", "CANCELA_16_2"},
                      {"Eliminar un Animal de la Introducción de Pienso", "Borrar_16"}, {"Modificar Piensos", "comunes"}});
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) { pAccion(grupo, posicion); });
}

// Leaves the window ready with the weighing columns and no query run; the rows come when the user
// asks for them. PrimeraVez stays true while the controls are being filled.
void frmConsPesadas::pCarga() {
    PrimeraVez = true;
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pCargaTaskPanel();
    // The columns must exist before pFormateaGrid works on the grid.
    m_indices->pCargaColumnasGrid(VistaPesadas::Pesadas);
    pFormateaGrid(elGrid);
    // the weighing view's fields
    for (int i = 13; i <= 18; ++i) Campo[i]->setEnabled(i <= 14);
    // The feed captions start greyed like fields 15 to 18, which agrees with optPesada being the
    // button checked at construction.
    lblPiensos->setEnabled(false);
    lblAcumulados->setEnabled(false);
    // The box's toggled signal comes just on a change, so the flag is set from the state the box
    // has now.
    mAltaBaja = chkPesada->isChecked() ? S("B") : S("A");
    // Nothing has been loaded yet, so there is no entry to correct; pMuestraDatos brings back the
    // group that fits its rows.
    pOcultaGruposTaskPanel();
    lblTotal->setText(S("Total 0"));
    pMaximizaForm(this);
    PrimeraVez = false;
}

void frmConsPesadas::pOcultaGruposTaskPanel() {
    TaskPanel->pMuestraGrupo(GrupoTarea::Pesadas, false);
    TaskPanel->pMuestraGrupo(GrupoTarea::Piensos, false);
}

// Gives the position of the checked button, which is the view number, and falls back to the
// weighings if none is checked.
int frmConsPesadas::fVista() const {
    const QRadioButton* const opciones[] = {optPesada, optPienso, optIndices, optFecha, optAgrupado, optLote};
    for (int v = 0; v < 6; ++v)
        if (opciones[v]->isChecked()) return v;
    return VistaPesadas::Pesadas;
}

// Takes a snapshot of the panel. It reads all the ranges whatever the view, so a range that does
// not belong to the view has to be cleared beforehand, as pEligeVista does.
clsFiltroPesadas frmConsPesadas::fFiltro() const {
    clsFiltroPesadas f;
    const auto t = [this](int i) { return Campo[i]->text(); };
    const auto dia = [this](int i) { return fFechaDeTexto(Campo[i]->text().trimmed()); };
    // a range's end as the person typed it
    const auto numero = [this](int i) -> std::optional<double> {
        const QString texto = Campo[i]->text().trimmed();
        // An empty end stays without a value, which is different from a typed 0: the range is then
        // open on that side.
        if (texto.isEmpty()) return std::nullopt;
        return fValorNumero(texto);
    };
    // Runs first, so the assignments that follow win for any member set by both.
    pLeeFiltroLineas(Campo, f);
    f.desde = dia(1);
    f.hasta = dia(2);
    f.kilosDesde = numero(13);
    f.kilosHasta = numero(14);
    f.piensoDesde = numero(15);
    f.piensoHasta = numero(16);
    f.acumuladoDesde = numero(17);
    f.acumuladoHasta = numero(18);
    f.serieLote = t(19);
    f.medicamento = t(20);
    f.sexo = chkMacho->isChecked() ? S("M") : chkHembras->isChecked() ? S("H") : QString();
    f.anio = fAnioElegido(CmbAnio);
    f.mes = fMesElegido(CmbMes);
    f.soloBajas = mAltaBaja == QLatin1String("B");
    f.vista = fVista();
    return f;
}

void frmConsPesadas::pProgreso(int hecho, int total) { pAvanzaProgreso(Progreso, hecho, total); }

// Weighings and feed just prepare their own range fields and wait for "Mostrar Datos", leaving the
// rows of the grid as they were. The four index views empty the grid and calculate at once.
void frmConsPesadas::pEligeVista(int vista) {
    using namespace VistaPesadas;
    if (vista == Pesadas || vista == Piensos) {
        const bool pesada = vista == Pesadas;
        for (int i = 13; i <= 18; ++i) {
            // fFiltro would still pick up a range typed for the other view, so all six fields are
            // emptied before the switch.
            Campo[i]->clear();
            // Enabled when both sides agree. For weighings, field 14 gives true == true and is
            // enabled, and 15 gives true == false and is not; for feed the result is the reverse.
            Campo[i]->setEnabled(pesada == (i <= 14));
        }
        lblKilos->setEnabled(pesada);
        lblPiensos->setEnabled(!pesada);
        lblAcumulados->setEnabled(!pesada);
        // Comes after the enabling, because a disabled field cannot take the focus.
        Campo[pesada ? 13 : 15]->setFocus();
        captionTitle->setText(pesada ? S("Consulta de Pesadas") : S("Consulta de Piensos"));
        return;
    }
    elGrid->pBorraFilas();
    elGrid->pRedibuja();
    // Lets the emptied grid be painted before the long calculation blocks the window. User input
    // is held back so that a click cannot start another load in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    static const char* const titulos[] = {"Consulta Indices de Transformacion Detallado",
                                          "Consulta Indices de Transformacion Agrupado por Fecha",
                                          "Consulta Indices de Transformacion Agrupado",
                                          "Consulta Indices de Transformacion por Lotes"};
    // Counts from the first index view, so the four index constants must be consecutive and in the
    // order of these titles.
    captionTitle->setText(S(titulos[vista - Indices]));
    pOcultaGruposTaskPanel();
    // The table has to be made before the grid is loaded, as the load takes it as it stands.
    pGeneraIndices();
    pCargaGridIndices();
}

// Reports its own failure and returns nothing, so the callers go on to load the grid in either
// case.
void frmConsPesadas::pGeneraIndices() {
    clsErrorBD error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = pGeneraIndiceTransf(fFiltro(), error, [this](int hecho, int total) { pProgreso(hecho, total); });
    // Restored before any message box, so the user answers it with the normal cursor. Override
    // cursors stack, so each one set needs its own restore.
    QApplication::restoreOverrideCursor();
    if (!ok) pMensajeErrorBD(error, S("pGeneraIndiceTransf"));
}

// Serves all six views, not just the indices. After a correction it reloads the rows without
// making the index table again.
void frmConsPesadas::pCargaGridIndices() {
    // One copy of the filter serves both the load and the folding of groups, so both work on the
    // same view.
    const clsFiltroPesadas f = fFiltro();
    QString total;
    clsErrorBD error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = m_indices->pCargaGridIndices(f, total, error, [this](int hecho, int n) { pProgreso(hecho, n); });
    QApplication::restoreOverrideCursor();
    if (!ok) pMensajeErrorBD(error, S("pCargaGridIndices"));
    pFormateaGrid(elGrid);
    // Groups are folded just when the load succeeded; the format, the total and the progress bar
    // are brought up to date either way.
    if (ok) pPliegaGrupos(f.vista, *elGrid);
    lblTotal->setText(total);
    pTerminaProgreso(Progreso, ok);
}

// The grid is emptied and painted first, so old rows are not left on show during the load. Index
// views make their table again, while the other two show the correction group that belongs to
// their rows.
void frmConsPesadas::pMuestraDatos() {
    elGrid->pBorraFilas();
    elGrid->pRedibuja();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const int vista = fVista();
    pOcultaGruposTaskPanel();
    if (fEsVistaIndice(vista)) {
        pGeneraIndices();
    } else {
        TaskPanel->pMuestraGrupo(vista == VistaPesadas::Pesadas ? GrupoTarea::Pesadas : GrupoTarea::Piensos, true);
    }
    pCargaGridIndices();
}

// Positions count from 1. Anything outside "General" goes to pCorreccion, which checks both group
// and position itself.
void frmConsPesadas::pAccion(int grupo, int posicion) {
    if (grupo == GrupoTarea::General) {
        switch (posicion) {
        case 1: pMuestraDatos(); break;
        case 2: fMarco()->close(); break;
        case 3: pImprimeIndices(); break;
        default: break;
        }
        return;
    }
    pCorreccion(grupo, posicion);
}

// Works for the grouped and entry-lot views and does nothing in the others. The rows are copied
// from the grid's model, so it is the last load that counts, not later changes to the filter
// fields.
void frmConsPesadas::pImprimeIndices() {
    const int vista = fVista();
    if (vista != VistaPesadas::Agrupado && vista != VistaPesadas::Lote) return;
    int numero = 0;
    QString error;
    if (!pVuelcaGridIndice(*elGrid->fModelo(), vista, numero, error)) {
        // A failure that brings no database number leaves numero at 0, and the unknown-error code
        // takes its place.
        pMensajeErrorBD(numero ? numero : ErrorBD::Desconocido, S("pVuelcaGridIndice"), error);
        return;
    }
    clsErrorBD errorImpresion;
    // The lambda captures by reference: errorImpresion is filled inside it and read after
    // fSacaListado returns.
    const bool impreso = fSacaListado([&](QString& errorListado) {
        // The entry-lot print receives the lot field (19) and the grouped one the pen field (4).
        return vista == VistaPesadas::Lote
                   ? pImprimeIndiceLote(Campo[19]->text(), errorImpresion, errorListado, mRutaExporta)
                   : pImprimeIndice(Campo[4]->text(), errorImpresion, errorListado, mRutaExporta);
    });
    // Both conditions are needed: a listing that was not produced, but without a database error,
    // gives no message from here.
    if (!impreso && errorImpresion.fHay()) pMensajeErrorBD(errorImpresion, S("Tablas"));
}

// Fills e from the grid's current row. The answer is false with an empty grid, with no current row
// or when the date cell holds no valid date. In that last case e is already partly filled, so it
// may be used just when the answer is true.
bool frmConsPesadas::fEntradaSeleccionada(clsEntradaPesadas& e) const {
    const clsModeloReport* m = elGrid->fModelo();
    if (m->fNumFilas() == 0) return false;
    const int fila = elGrid->fFilaActual();
    if (fila < 0 || fila >= m->fNumFilas()) return false;
    e.farm = fFarm();
    e.corral = m->fTexto(fila, CeldaPesada::Corral);
    e.fecha = fFechaDeValor(m->fValor(fila, CeldaPesada::Fecha));
    e.animal = m->fTexto(fila, CeldaPesada::Codigo).trimmed();
    return e.fecha.isValid();
}

// Runs one correction on the selected entry: it checks that it applies, asks, acts and reloads.
// Positions 1 and 2 delete and position 3 opens the capture dialog.
void frmConsPesadas::pCorreccion(int grupo, int posicion) {
    const int vista = fVista();
    // Changing between the weighing and feed buttons does not hide the group already on show, so
    // the group clicked may not fit the button now checked; the click is then ignored. The limits
    // on posicion also keep the index into preguntas valid.
    if ((grupo == GrupoTarea::Pesadas && vista != VistaPesadas::Pesadas) ||
        (grupo == GrupoTarea::Piensos && vista != VistaPesadas::Piensos) || posicion < 1 || posicion > 3)
        return;
    clsEntradaPesadas e;
    if (!fEntradaSeleccionada(e)) return;
    const QString corral = e.corral, fecha = e.fecha.toString(S("dd/MM/yyyy")), codigo = e.animal;
    struct clsPregunta {
        const char* titulo;
        const char* pregunta;
        QString texto;
    };
    const bool pesadas = grupo == GrupoTarea::Pesadas;
    // Indexed by group and by position less one: deleting one animal from a feed entry (position
    // 2) uses preguntas[1][1].
    const clsPregunta preguntas[2][3] = {
        {{"Eliminar Pesada", "¿Esta seguro de querer eliminar esta pesada por completo?",
          S("Pesada del Corral: ") + corral + S(" con Fecha: ") + fecha},
         {"Eliminar Pesada", "¿Esta seguro de querer eliminar este Animal de la Pesada?",
          S("Cod Anim. ") + codigo + S(" Corral: ") + corral + S(" Fecha: ") + fecha},
         {"Modificar Pesada", "¿Esta seguro de querer modificar esta Pesada?",
          S(" Corral: ") + corral + S(" Fecha: ") + fecha}},
        {{"Eliminar Entrada Piensos", "¿Esta seguro de querer eliminar esta Entrada de Piensos por completo?",
          S("Corral: ") + corral + S(" Fecha: ") + fecha},
         {"Eliminar Animal Entrada Piensos", "¿Esta seguro de querer eliminar este Animal de la Entrada de Pienso?",
          S("Cod Anim. ") + codigo + S(" Corral: ") + corral + S(" Fecha: ") + fecha},
         {"Modificar Entrada Piensos", "¿Esta seguro de querer modificar esta Entrada de Pienso?",
          S(" Corral: ") + corral + S(" Fecha: ") + fecha}}};
    const clsPregunta& p = preguntas[pesadas ? 0 : 1][posicion - 1];
    const QString titulo = S(p.titulo);
    if (fMuestraMensaje(S(p.pregunta), titulo, Icono::Aviso, p.texto, QString(), Boton::SiNo) != Boton::Si) return;
    // Both deletions need a second yes because they can alter the transformation index; a
    // modification goes on after the first.
    if (posicion < 3 &&
        fMuestraMensaje(S("Esta acción puede acarrear cambios en el Indice de Transformación..."), titulo, Icono::Aviso,
                        S("¿Desea Continuar?"), QString(), Boton::SiNo) != Boton::Si)
        return;
    clsFalloCorreccion fallo;
    bool ok = true;
    if (posicion == 3) {
        // the capture dialog in modification mode takes its own copy of the entry's objects
        if (pesadas) {
            // No dialog opens if the read failed or found nothing. A failed read has already shown
            // its error, so ok stays true and the message at the end is not repeated.
            if (pCargaColeccionPesadas(corral, e.fecha))
                frmPesadas::pPrepara(mColPesadas.fElementos(), true, S("T"), QString(), clsCriterioCaptura(), false);
            // Emptied whether or not the dialog was opened, so no objects remain from one
            // modification to the next.
            mColPesadas.pVacia();
        } else {
            if (pCargaColeccionPiensos(corral, e.fecha))
                frmPiensos::pPrepara(mColPiensos.fElementos(), true, S("T"), corral, clsCriterioCaptura());
            mColPiensos.pVacia();
        }
    } else if (pesadas) {
        ok = posicion == 1 ? fEliminaPesadaCompleta(e, fallo) : fEliminaAnimalPesada(e, fallo);
    } else {
        ok = posicion == 1 ? fEliminaEntradaPiensos(e, fallo) : fEliminaAnimalPiensos(e, fallo);
    }
    if (!ok) pMensajeErrorBD(fallo.numero ? fallo.numero : ErrorBD::Desconocido, titulo, fallo.texto);
    // Reached after a failure too, so the grid shows what the database holds and not what was
    // expected.
    pCargaGridIndices();
}

namespace {
// The objects of a pen and day read by `lee` into `coleccion`; a failed read shows its error.
template <class T>
bool fCargaColeccion(bool (*lee)(const clsEntradaPesadas&, clsColeccion<T>&, clsFalloCorreccion&), const QString& mLote,
                     const QDate& mFecha, clsColeccion<T>& coleccion, const char* rutina) {
    clsFalloCorreccion fallo;
    // The animal is passed empty because the read is for the pen and day, not for one animal.
    if (!lee({fFarm(), mLote, mFecha, QString()}, coleccion, fallo)) {
        pMensajeErrorBD(fallo.numero ? fallo.numero : ErrorBD::Desconocido, S(rutina), fallo.texto);
        return false;
    }
    // An entry without objects also answers false, but with no message.
    return !coleccion.isEmpty();
}
}  // namespace

// The reader and the collection share the type from which the template deduces T, so weighings and
// feed cannot be mixed.
bool frmConsPesadas::pCargaColeccionPesadas(const QString& mLote, const QDate& mFecha) {
    return fCargaColeccion(&fLeeColeccionPesadas, mLote, mFecha, mColPesadas, "pCargaColeccionPesadas");
}

bool frmConsPesadas::pCargaColeccionPiensos(const QString& mLote, const QDate& mFecha) {
    return fCargaColeccion(&fLeeColeccionPiensos, mLote, mFecha, mColPiensos, "pCargaColeccionPiensos");
}

void frmConsPesadas::pAbreFicha(int fila) {
    const clsModeloReport* m = elGrid->fModelo();
    // Guards the cell read below against an activation that carries no valid row.
    if (fila < 0 || fila >= m->fNumFilas()) return;
    const QString codigo = m->fValor(fila, 0).toString().trimmed();
    fAbreVentanaRegistrada(S("fGanado"), fSeleccionDelCodigo(codigo), this);
}

// Checks the field being left, in three steps: fields with a master table, then date pairs, then
// the cases with rules of their own. The first step that recognises the index ends the check. A
// refusal goes through pRechazaCampo, which is handed Ack.
void frmConsPesadas::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = fCampoEnVerificacion(this, Tipo, Index, Ack);
    if (!c) return;
    c->setText(c->text().toUpper());
    const QString t = c->text().trimmed();
    if (const clsCatalogoFiltro* k = fCatalogoFiltro(Index, kCatalogos)) {
        // An empty code is accepted, since the filter is optional; the last description stays on
        // show.
        if (t.isEmpty()) return;
        QString nombre;
        if (!fNombreCatalogo(S(k->tabla), t, nombre)) {
            Desc->clear();
            pRechazaCampo(S(k->mensaje), Ack);
            return;
        }
        QString texto = S(k->prefijo) + nombre.trimmed().toUpper();
        // The breed text is cut to 29 characters. The caption takes 8 of them, which leaves 21 for
        // the name.
        if (Index == 3) texto = texto.left(29);
        Desc->setText(texto);
        return;
    }
    QString mensaje;
    // The numbers are the first fields of the pairs 1-2, 9-10 and 11-12. An empty mensaje means
    // the date was accepted.
    if (fFechaDePares(Campo, Index, {1, 9, 11}, mensaje)) {
        if (!mensaje.isEmpty()) pRechazaCampo(mensaje, Ack);
        return;
    }
    switch (Index) {
    case 6:
        if (t.isEmpty()) return;
        if (!fExisteEnFicheros({S("GuiaAlta"), t, fFarm(), S("A")})) {
            Desc->clear();
            pRechazaCampo(S("Guia de Alta no exite"), Ack);
            return;
        }
        Desc->setText(t);
        return;
    // Kept apart from kCatalogos because its name goes to DescMed, so a medicine and a master's
    // name can be on show together.
    case 20: {
        if (t.isEmpty()) return;
        QVariant v;
        // A medicine found with a null description is refused as well.
        if (!fValorCatalogo(S("Medicamentos"), S("Descripcion"), t, v) || v.isNull()) {
            DescMed->clear();
            pRechazaCampo(S("Medicamento NO Existe"), Ack);
            return;
        }
        DescMed->setText(S("Medicamento....: ") + v.toString().trimmed().toUpper());
        return;
    }
    // The low end is just checked as a number and rewritten in plain form. The comparison with the
    // high end waits until that field is left.
    case 13:
    case 15:
    case 17: {
        if (t.isEmpty()) return;
        double v = 0;
        if (!fCantidad(t, v)) {
            pRechazaCampo(S("Dato no numérico"), Ack);
            return;
        }
        c->setText(fNumeroLlano(v));
        return;
    }
    case 14:
    case 16:
    case 18: {
        // Each high end follows its low end: 14 looks at 13, 16 at 15 and 18 at 17.
        QLineEdit* desde = Campo[Index - 1];
        // A single typed end fills the other. With 250 in field 13 and nothing in 14, leaving 14
        // makes the range 250 to 250. If both are empty, both stay so and the check ends below.
        if (t.isEmpty() && !desde->text().trimmed().isEmpty()) c->setText(desde->text().trimmed());
        else if (!t.isEmpty() && desde->text().trimmed().isEmpty()) desde->setText(t);
        const QString hasta = c->text().trimmed();
        if (hasta.isEmpty()) return;
        double h = 0, d = 0;
        if (!fCantidad(hasta, h) || !fCantidad(desde->text(), d)) {
            pRechazaCampo(S("Dato no numérico"), Ack);
            return;
        }
        c->setText(fNumeroLlano(h));
        // Equal ends pass; 300 to 250 is refused.
        if (h < d) pRechazaCampo(S("Cantidad DESDE debe ser menor o igual que Cantidad HASTA"), Ack);
        return;
    }
    default: return;
    }
}

// Prepares the lookup for a field and answers whether there is one. TipoAyuda and mTipoFiltro are
// set anew each time, so nothing stays from the field asked about before.
bool frmConsPesadas::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro = Index >= 13 && Index <= 18 ? S("N") : QString();
    if (Index == 0) {
        SQLAyuda = fAyudaAltasCodigosPesadas(fFarm());
        TablaAyuda = S("HistGana");
        TipoHelp = 3;
        return true;
    }
    // Codes and entry lots are looked up in the farm's own records, so they need a query built
    // with the farm; the other fields go by kAyudas.
    if (Index == 19) return fPonAyuda(*this, fAyudaSeriesHistoricoExplotacion(fFarm()), S("HistGana"), 3);
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

// 20 is the index of the last field, so it has to follow kCampos if fields are added.
void frmConsPesadas::LPBoton(int Index) { pBotonEstandar(this, nullptr, Index, 20); }

// The exit keys are tried first; a key they do not take goes on to the standard handling.
void frmConsPesadas::LPTecla(int tecla) {
    if (!fTeclaSalida(*this, tecla)) pTeclaEstandar(tecla);
}

void pRegistraConsultaPesadas() {
    pRegistraConCarga<frmConsPesadas>("frmConsPesadas");
}
