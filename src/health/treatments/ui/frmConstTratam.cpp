/*
 * Builds the treatment query window: a panel of filters, a grid of animals and beside it a grid
 * with the current animal's treatments. Control runs from fFiltro, which reads the widgets, to
 * pCargaAnimalesTratados, which fills elGrid, and from there each change of current row runs
 * pCargaTratamientosAnimal, which fills lGrid. Printing and the sheet commands take their animals
 * and sheet numbers from the grids, not from a new search, so the column order of both grids is
 * shared by the code that fills them and the code that reads them. The constructor must run before
 * pCarga, which fills the lists, sets the defaults and hands the detail panel to the task panel.
 */
#include "health/treatments/ui/frmConstTratam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "masters/Comprobaciones.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "health/treatments/ui/PanelCapturaAnimales.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/EnlacesPanel.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/ui/OpcionesTratamientos.h"
#include "health/treatments/ui/frmManTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "health/treatments/ConsultasTratamientos.h"
#include "masters/AyudasGanado.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

// Campo(0) ... Campo(16) and Campo(23): the mass capture's animal filters; Campo(17) ...
// Campo(22): the treatment's (medicine, nature, supplier, prescription, dates)
constexpr int kCampos = 24;
// the animal grid's cells
enum { cCodigo, cFecNac, cSexo, cRaza, cEdad, cHojaAlta, cHojaBaja, cAnimales };
// the treatment grid's cells
enum { tIcono, tFecha, tProducto, tNaturaleza, tCantidad, tReceta, tHoja, tCodigo, tTratamientos };

// Same order as the cCodigo... enum, whose last value sizes the array. The two sheet columns have
// width 0: they are there for pComando, which reads the sheet numbers from them.
const clsColumnaConsulta kColAnimales[cAnimales] = {
    {"Num. Identificativo", 100}, {"F. Nac", 80}, {"Sexo", 80}, {"Raza", 200}, {"Edad", 50}, {"Hoja Alta", 0},
    {"Hoja Baja", 0}};
// Same order as the tIcono... enum. The last column has width 0 and carries the medicine code,
// which the double click needs to build the treatment's key.
const clsColumnaConsulta kColTratamientos[tTratamientos] = {
    {"", 20, false}, {"F. Tratamiento", 80}, {"Producto", 120}, {"Naturaleza", 120}, {"Cantidad", 50, true, true},
    {"Receta", 90}, {"Nº Hoja", 50}, {"Codigo", 0}};

// The first number of each entry is the Campo index. Fields 2 and 7 share Causas, and 5 and 13
// share Procedencias. Fields 0 and 23 are not listed because fAyudaCampo answers them with their
// own queries.
const clsAyudaFiltro kAyudas[] = {
    {2, "Causas", "Causas", 2},
    {3, "Razas", "Razas", 2},
    {4, "Lotes", "Lotes", 2},
    {5, "Procedencias", "Procedencias", 2},
    {7, "Causas", "Causas", 2},
    {8, "Claves", "Claves", 2},
    {13, "Procedencias", "Procedencias", 2},
    {17, "Medicamentos", "Medicamentos", 2},
    {18, "Naturaleza", "Naturaleza", 2},
    {19, "Proveedor", "Proveedor", 2},
};
// the "from" field of each "to" field
int fDesde(int hasta) {
    // The result indexes Campo, so -1 must not reach it: LPVerifCampo calls this for 10, 12, 15
    // and 22 alone, the four cases mapped here. A new date pair needs its case both here and
    // there.
    switch (hasta) {
    case 10: return 9;
    case 12: return 11;
    case 15: return 14;
    case 22: return 21;
    default: return -1;
    }
}
}  // namespace

frmConstTratam::frmConstTratam(QWidget* parent) : clsVentanaDatos(S("frmConstTratam"), parent) {
    setWindowTitle(S("Consulta de Tratamientos"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    // One length per field, in index order and not in screen order: the first 20 belongs to Campo
    // 0, the 60 to Campo 20 (prescription number) and the closing 18 to Campo 23 (lot).
    static const int longitudes[kCampos] = {20, 10, 4, 4, 4, 4, 18, 4, 4, 10, 10, 10, 10,
                                            4,  10, 10, 18, 4, 4, 4, 60, 10, 10, 18};
    const clsPanelCriterios p = fPanelCriterios(*this, longitudes);
    p.panel->setObjectName(S("ctlFlatBtn1"));
    // Each entry gives row, column, label and field, with a second field when the criterion is a
    // range: {2, 0, ..., 9, 10} puts the birth dates from and to at row 2, column 0. Row 3 has no
    // entry because the year and month lists go there.
    static const clsCriterioFiltro criterios[] = {
        {0, 0, "Código..:", 0},          {0, 2, "Num Abre.:", 1},        {0, 4, "Causa Alta.:", 2},
        {0, 6, "Raza...:", 3},           {1, 0, "Corral..:", 4},         {1, 2, "Procedencia...:", 5},
        {1, 4, "Guía Alta..:", 6},       {1, 6, "Clav. Control..:", 8},  {2, 0, "Fecha Nacimiento D/H.:", 9, 10},
        {2, 2, "Fecha Alta D/H.:", 11, 12}, {2, 4, "Lote..:", 23},       {4, 0, "Destino.....:", 13},
        {4, 2, "Causa Baja.:", 7},       {4, 4, "Fecha Baja D/H.:", 14, 15}, {4, 6, "Guía de Baja..:", 16},
        {5, 0, "Medicamiento...:", 17},  {5, 2, "Naturaleza..:", 18},    {5, 4, "Proveedor..:", 19},
        {5, 6, "Nº Receta..:", 20},      {6, 0, "Fecha Tratamiento (D/H)", 21, 22},
    };
    p.pPonCampos(criterios);
    QHBoxLayout* listas = p.fPonFilaListas(3, 0, 8);
    CmbAnio = p.fPonLista(listas, "Año Alta..:", "CmbAnio");
    CmbMes = p.fPonLista(listas, "Mes Alta..:", "CmbMes");
    cmbAnioB = p.fPonLista(listas, "Año de Baja.:", "cmbAnioB");
    cmbMesB = p.fPonLista(listas, "Mes de Baja.:", "cmbMesB");
    p.rejilla->addWidget(fGrupoSexo(p.panel, chkMacho, chkHembras, chkTodos, false), 6, 2, 1, 2);
    chkHembras->setText(S("Hembras"));
    p.rejilla->addWidget(fGrupoOpciones(p.panel, "", "Picture1",
                                        {{&chkSupresion, "chkSupresion", "En fecha Supresión"},
                                         {&chkFin, "chkFin", "Fin Supresión"},
                                         {&chkTodosSupre, "chkTodosSupre", "Todos"}},
                                        true),
                         6, 4, 1, 2);
    QGroupBox* medicacion = fGrupoMedicacion(p.panel, rdoMedicacion);
    p.rejilla->addWidget(medicacion, 7, 0, 1, 3);
    chkHistor = fNombrado<QCheckBox>("chkHistor", S("Datos del Histórico.:"), p.panel);
    p.rejilla->addWidget(chkHistor, 7, 4, 1, 2);
    auto* libro = new QHBoxLayout;
    chk20 = fNombrado<QCheckBox>("chk20", S("Libro con 20 registro por hoja"), p.panel);
    chkAnimal = fNombrado<QCheckBox>("chkAnimal", S("Mostrar registro por animal"), p.panel);
    libro->addWidget(chk20);
    libro->addWidget(chkAnimal);
    p.rejilla->addLayout(libro, 8, 0, 1, 4);
    pPonTotalProgreso(p.panel, p.rejilla, 8, 4, 3, lblTotal, Progreso);
    pListasEnteras(p.panel);
    raiz->addWidget(p.panel);

    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, S("Consulta de Tratamientos"));
    TaskPanel = cuerpo.TaskPanel;
    captionTitle = cuerpo.captionTitle;
    elGrid = cuerpo.elGrid;
    // the treatment grid beside the animal grid
    auto* grids = new QHBoxLayout;
    // The shared body has already placed elGrid in this layout, and a widget can belong to one
    // layout at a time, so it is taken out before it joins the horizontal one.
    cuerpo.derecha->removeWidget(elGrid);
    grids->addWidget(elGrid, 10);
    lGrid = fNombrado<clsReportControl>("lGrid", this);
    // Stretch 10 against 11: of 2100 free pixels the animals get about 1000 and the treatments
    // about 1100.
    grids->addWidget(lGrid, 11);
    cuerpo.derecha->addLayout(grids, 1);

    // This panel is built here but enters no layout of the window; pCarga puts it inside the first
    // group of the task panel.
    m_panelDetalle = fNombrado<QWidget>("panelDetalle", this);
    auto* capa = new QVBoxLayout(m_panelDetalle);
    capa->setContentsMargins(2, 2, 2, 2);
    QCheckBox* graficos = nullptr;
    pPonDetallesListado(m_panelDetalle, capa, txtTitulo, cmbOrden, graficos);
    graficos->hide();
    // The orders the shared helper may have put in are replaced by those of this listing. The
    // index chosen goes as it is to pImprimeListaTratamientos, so the position of each text in the
    // list matters.
    cmbOrden->clear();
    cmbOrden->addItems(fOrdenesListaTratamientos());
    cmbOrden->setCurrentIndex(1);

    pBotonesOcultosConsulta(this, p.rejilla, 8, 8, p.panel);
    // Follows the screen row by row, not the numbering: 23 (lot) comes after the entry dates and 7
    // (leaving cause) after 13 (destination). Moving a criterion in the table above calls for the
    // same move here.
    pOrdenCampos({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 23, 13, 7, 14, 15, 16, 17, 18, 19, 20, 21, 22});

    pAjustaOpciones(this);
    connect(chkHistor, &QCheckBox::toggled, this, [this](bool m) { pHistorico(m); });
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int g, int pos) { pAccion(g, pos); });
    // The link is to the selection model that elGrid has now. In Qt a view that is given another
    // model gets a new selection model, and the link would then have to be made again.
    connect(elGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { pCargaTratamientosAnimal(); });
    // The treatment is identified by data from both grids: the animal's code from the current row
    // of elGrid, and the medicine and date from the row clicked. The date is taken as a value, not
    // parsed back from its dd/MM/yyyy text.
    connect(lGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        const int fila = lGrid->fModelo()->fFilaDe(i);
        const int animal = elGrid->fFilaActual();
        if (fila < 0 || animal < 0) return;
        const clsModeloReport* m = lGrid->fModelo();
        tClaveTratamiento clave;
        clave.numIden = elGrid->fModelo()->fTexto(animal, cCodigo).trimmed();
        clave.medicamento = m->fTexto(fila, tCodigo);
        clave.fecha = m->fValor(fila, tFecha).toDate();
        frmManTratamiento::fAbre(this, clave, m->fTexto(fila, tReceta));
    });
    for (clsReportControl* g : {elGrid, lGrid}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // Both grids share pMenu; g is captured by value, so each connection keeps its own grid,
        // and the comparison with lGrid tells the menu where it was opened.
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& pos) { pMenu(g, g == lGrid, pos); });
    }
}

void frmConstTratam::pCarga() {
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pLlenaAniosMeses(cmbAnioB, cmbMesB);
    chkTodos->setChecked(true);
    chkTodosSupre->setChecked(true);
    rdoMedicacion[2]->setChecked(true);
    chk20->setChecked(true);
    chkAnimal->setChecked(true);
    // QCheckBox emits toggled only when its state changes. Ticking and then unticking makes sure
    // that pHistorico(false) runs and disables the leaving fields, even if the box was already
    // unticked.
    chkHistor->setChecked(true);
    chkHistor->setChecked(false);
    pPonCabeceraGrid(elGrid, kColAnimales, -1);
    elGrid->fModelo()->pBorraFilas();
    elGrid->pRedibuja();
    pPonColumnas(lGrid, kColTratamientos);
    lGrid->pRedibuja();
    pFormateaGrid(lGrid);
    TaskPanel->pBorra();
    // The order of these links is the contract with pAccion, which knows them by position alone.
    const int g = fPonGrupoEnlaces(TaskPanel, "Opciones", "Acciones a realizar",
                                   {{"Mostar Datos", "COMPUTER_16"}, {"Eliminar Datos", "CANCELA_16_2"},
                                    {"Borrar Línea", "Borrar_16"}, {"Imprimir Listado", "PRINT_16"}});
    TaskPanel->fAnadeTexto(g, S("Detales del Listado:"));
    TaskPanel->fAnadeControl(g, m_panelDetalle);
    // The text and the control added above take positions 5 and 6, so this link is number 7, the
    // one that closes the window in pAccion.
    pPonEnlaces(TaskPanel, g, {{"Salir", "CANCELA_16"}});
    fPonGrupoEnlaces(TaskPanel, "Tablas Asociadas", "Tablas Asociadas",
                     {{"Medicamentos", "TRATAMIENTO"}, {"Naturaleza", "Causas"}, {"Proveedores", "Procedencias"},
                      {"Ir Ficha Crotal", "REFBARH"}});
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
    pMaximizaForm(this);
}

void frmConstTratam::pPrimeraActivacion() {
    pMaximizaForm(this);
    PrimeraVez = false;
    Campo[0]->setFocus(Qt::OtherFocusReason);
}

void frmConstTratam::pHistorico(bool marcado) {
    // These are the criteria about the animal leaving: cause, destination, dates and guide.
    // Unticking disables them and the two lists but does not empty them, so a leaving year or
    // month already chosen still reaches fFiltro, together with historico set to false.
    for (int i : {7, 13, 14, 15, 16}) Campo[i]->setEnabled(marcado);
    cmbAnioB->setEnabled(marcado);
    cmbMesB->setEnabled(marcado);
    if (marcado) {
        // The focus can go here only after the loop above, since a disabled widget does not accept
        // it.
        Campo[13]->setFocus(Qt::OtherFocusReason);
        // Takes the suppression filter back to 0 in fFiltro, so a history search starts without
        // it. The user can still choose another option afterwards.
        chkTodosSupre->setChecked(true);
    }
}

void frmConstTratam::pAccion(int grupo, int posicion) {
    // Group 0 is the actions and any other group is treated as the associated tables. Positions
    // count from 1 and include the items that are not links.
    if (grupo == 0) {
        switch (posicion) {
        case 1: pCargaAnimalesTratados(); break;
        case 2:
            // Empties both grids and the total; the filters keep what the user wrote, so the same
            // query can be run again.
            elGrid->fModelo()->pBorraFilas();
            elGrid->pRedibuja();
            lGrid->fModelo()->pBorraFilas();
            lGrid->pRedibuja();
            lblTotal->setText(S("Total 0"));
            break;
        case 3: pBorraLin(); break;
        case 4:
            // With no animals there is no listing. The rows are read back from the grid, so a line
            // removed with "Borrar Línea" is not printed, while fFiltro is read at this moment and
            // carries the criteria as they stand now, even if they changed after the search.
            if (elGrid->fModelo()->fNumFilas() > 0) {
                QVector<tAnimalTratado> animales;
                const clsModeloReport* m = elGrid->fModelo();
                for (int i = 0; i < m->fNumFilas(); ++i) {
                    tAnimalTratado a;
                    a.codigo = m->fTexto(i, cCodigo);
                    a.fecNac = m->fValor(i, cFecNac).toDate();
                    a.sexo = m->fTexto(i, cSexo);
                    a.raza = m->fTexto(i, cRaza);
                    a.edad = m->fValor(i, cEdad).toInt();
                    animales << a;
                }
                // The lambda captures the local list by reference, so fSacaListado has to run it
                // before returning.
                fSacaListado([&](QString& error) {
                    return pImprimeListaTratamientos(fFiltro(), animales, cmbOrden->currentIndex(), error,
                                                     mRutaExporta);
                });
            }
            break;
        case 7:
            if (QWidget* m = fMarco()) m->close();
            break;
        default: break;
        }
        return;
    }
    switch (posicion) {
    case 1:
    case 2:
    case 3:
        // The window does not open these screens itself: it passes a command number to the hook,
        // for example position 3 (suppliers) gives 1061. If no hook is installed, the click does
        // nothing.
        if (gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(posicion == 1 ? 1084 : posicion == 2 ? 1085 : 1061);
        break;
    case 4: {
        const int fila = elGrid->fFilaActual();
        if (fila < 0) return;
        // The row may hold a blank code; after trimming, an empty one opens no card.
        const QString codigo = elGrid->fModelo()->fTexto(fila, cCodigo).trimmed();
        if (!codigo.isEmpty()) fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaHistorico(codigo), nullptr);
        break;
    }
    default: break;
    }
}

void frmConstTratam::LPBoton(int Index) {
    if (Index == 0) {
        if (QWidget* m = fMarco()) m->close();
        return;
    }
    if (Index == 7) pBotonEstandar(this, nullptr, Index, 12);
}

void frmConstTratam::LPTecla(int tecla) { pTeclaEstandar(this, tecla); }

bool frmConstTratam::fAyudaCampo(int Index) {
    // What the help of the previous field left is cleared first, so it cannot be applied to this
    // one.
    mTipoFiltro.clear();
    TipoAyuda.clear();
    if (Index == 0) return fPonAyuda(*this, fAyudaAltasCodigosHistorico(), S("HistGana"), 3);
    if (Index == 23) return fPonAyuda(*this, fAyudaSeriesCenso(), S("Ganado"), 3);
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

void frmConstTratam::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // The field is accepted unless a check below says otherwise; a null field from the next call
    // also leaves it accepted.
    Ack = true;
    QLineEdit* c = fCampoMayusculas(*this, Tipo, Index);
    if (!c) return;
    const QString t = c->text().trimmed();
    const auto falla = [&](const QString& m) {
        fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        Ack = false;
    };
    // Fields with a catalogue are settled here and never reach the switch, whether the code exists
    // or not. An empty field is valid, since it means no filter.
    if (const clsCatalogoFiltro* cat = fCatalogoFiltro(Index, fCatalogosCaptura())) {
        if (!t.isEmpty() && !fExisteCatalogo(S(cat->tabla), t)) falla(S(cat->mensaje));
        return;
    }
    // The column and the "A" or "B" mark travel together: entry guide and lot are looked up with
    // "A", the leaving guide with "B".
    const auto existeLinea = [&](const char* columna, const char* altaBaja) {
        return fExisteEnFicheros({.columna = S(columna), .valor = t, .altaBaja = S(altaBaja)});
    };
    QString mensaje;
    switch (Index) {
    case 0: {
        if (t.isEmpty()) return;
        // A French tag needs at least 12 characters with its prefix: "FR12345678" (10) is refused
        // here, while one of 12 goes on to the search below.
        if (t.startsWith(S("FR")) && t.size() < 12) {
            fMuestraMensaje(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"), S("ATENCIÓN"),
                            Icono::Informacion, QString(), QString(), Boton::Aceptar);
            Ack = false;
            return;
        }
        // the reading rules, for their own messages only
        QString lectura = t, codigo = t, fechaNac, sexo, raza, resto;
        // The values it returns are discarded: the existence check that follows uses t, the text
        // as typed, and not the code that was read.
        fLeeCrotalVentana(lectura, codigo, fechaNac, sexo, raza, false, resto);
        if (!fExisteEnFicheros({.valor = t})) falla(S("Código no exite"));
        return;
    }
    case 1:
        // An empty short number is completed with the last four characters of field 0:
        // "ES001234567890" gives "7890". If field 0 is empty too, it stays empty, and a number
        // typed by the user is not touched.
        if (t.isEmpty()) c->setText(Campo[0]->text().trimmed().right(4));
        return;
    case 6:
        if (!t.isEmpty() && !existeLinea("GuiaAlta", "A")) falla(S("Guia de Alta no exite"));
        return;
    case 16:
        if (!t.isEmpty() && !existeLinea("GuiaBaja", "B")) falla(S("Guia de Baja no exite"));
        return;
    case 23:
        if (!t.isEmpty() && !existeLinea("SerieLote", "A")) falla(S("Lote NO Existe"));
        return;
    case 9:
    case 11:
    case 14:
    case 21:
        if (!fVerificaFechaDesde(c, mensaje)) falla(mensaje);
        return;
    case 10:
    case 12:
    case 15:
    case 22:
        // The upper date is checked against its lower one: for field 22, fDesde gives 21 and
        // Campo[21] is passed.
        if (!fVerificaFechaHasta(Campo[fDesde(Index)], c, mensaje)) falla(mensaje);
        return;
    default: return;
    }
}

// Reads the widgets afresh on every call, with nothing kept between searches. The search, the
// detail of each animal and the prints therefore see the criteria of the moment they run.
tFiltroConsTratam frmConstTratam::fFiltro() const {
    tFiltroConsTratam f;
    // 23 is the index of the lot field, which lies apart from the other animal filters and has to
    // be pointed out.
    f.animal = fFiltroAnimalDeCampos(Campo, 23);
    f.medicamento = Campo[17]->text();
    f.naturaleza = Campo[18]->text();
    f.proveedor = Campo[19]->text();
    f.numReceta = Campo[20]->text();
    f.tratadoDesde = fFechaDeTexto(Campo[21]->text().trimmed());
    f.tratadoHasta = fFechaDeTexto(Campo[22]->text().trimmed());
    // An empty sex means both.
    f.sexo = chkMacho->isChecked() ? S("M") : chkHembras->isChecked() ? S("H") : QString();
    // 1 is within the suppression period, 2 its end and 0 no condition. The medication below
    // counts differently: there 2 is the value when neither of the first two buttons is ticked.
    f.supresion = chkSupresion->isChecked() ? 1 : chkFin->isChecked() ? 2 : 0;
    f.medicacion = rdoMedicacion[0]->isChecked() ? 0 : rdoMedicacion[1]->isChecked() ? 1 : 2;
    f.anioAlta = fAnioElegido(CmbAnio);
    f.mesAlta = fMesElegido(CmbMes);
    f.anioBaja = fAnioElegido(cmbAnioB);
    f.mesBaja = fMesElegido(cmbMesB);
    f.historico = chkHistor->isChecked();
    return f;
}

void frmConstTratam::pCargaAnimalesTratados() {
    clsModeloReport* m = elGrid->fModelo();
    // Both grids are emptied before the search, so the treatments of an earlier animal are not
    // left beside a new list.
    m->pBorraFilas();
    lGrid->fModelo()->pBorraFilas();
    lGrid->pRedibuja();
    QVector<tAnimalTratado> animales;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fCargaAnimalesTratados(fFiltro(), animales, error, [this](int hechas, int total) {
        // The maximum goes first: QProgressBar ignores a value outside its range, and a total
        // larger than the previous one would otherwise lose steps.
        Progreso->setMaximum(total);
        Progreso->setValue(hechas);
    });
    m->pInicia();
    for (const tAnimalTratado& a : animales) {
        // Written without decimals or exponent: 1234567.0 gives "1234567", and a null sheet gives
        // an empty text. The leaving sheet is stored as this text, while the entry sheet keeps its
        // original value, which is why pComando reads one with fTexto and the other with fValor.
        const QString hojaBaja = a.hojaBaja.isNull() ? QString() : QString::number(a.hojaBaja.toDouble(), 'f', 0);
        // Two parallel lists: first the values, then the texts, both in the order of the
        // cCodigo... enum. A new column has to be added to both, to the enum and to kColAnimales.
        m->fAnadeFila({a.codigo, a.fecNac.isValid() ? QVariant(a.fecNac) : QVariant(), a.sexo, a.raza, a.edad,
                       a.hojaAlta, hojaBaja},
                      {a.codigo, a.fecNac.isValid() ? a.fecNac.toString(S("dd/MM/yyyy")) : QString(), a.sexo, a.raza,
                       QString::number(a.edad), a.hojaAlta.isNull() ? QString() : QString::number(a.hojaAlta.toDouble(), 'f', 0),
                       hojaBaja});
    }
    m->pPuebla();
    // Undoes the wait cursor set above. Override cursors stack in Qt, so a return added between
    // the two calls would leave the application with the wait cursor.
    QApplication::restoreOverrideCursor();
    elGrid->pRedibuja();
    lblTotal->setText(S("Total ") + QString::number(m->fNumFilas()));
    pTerminaProgreso(Progreso, ok);
    // a failed search says so, and shows what it read
    if (!ok) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    // When this makes the first row current, the selection link fills the treatment grid, so the
    // search does not load it directly.
    if (m->fNumFilas() > 0) elGrid->pSeleccionaFila(0);
}

void frmConstTratam::pCargaTratamientosAnimal() {
    clsModeloReport* t = lGrid->fModelo();
    t->pBorraFilas();
    const int fila = elGrid->fFilaActual();
    // Without a current animal the treatment grid stays empty, and it is still redrawn so that the
    // old lines disappear from view.
    if (fila < 0) {
        lGrid->pRedibuja();
        return;
    }
    QString error;
    fCargaTratamientosAnimal(elGrid->fModelo()->fTexto(fila, cCodigo), fFiltro(), m_tratamientos, error);
    t->pInicia();
    const QIcon icono[2] = {fIconoRecurso(S("TRATAMIENTO")), fIconoRecurso(S("PeriodoSupre"))};
    for (const tTratamientoAnimal& r : m_tratamientos) {
        const QString hoja = r.hoja.isNull() ? QString() : QString::number(r.hoja.toDouble(), 'f', 0);
        // The first cell holds a number, not an icon: 2 for a treatment in suppression and 1 for
        // the rest. The two pMarcaColumna calls below turn each number into its picture.
        const int n = t->fAnadeFila({r.enSupresion ? 2 : 1, r.fecha, r.producto, r.naturaleza, r.cantidad, r.receta, r.hoja,
                                     r.medicamento},
                                    {QString(), r.fecha.toString(S("dd/MM/yyyy")), r.producto, r.naturaleza,
                                     fFormatoNumero(r.cantidad, S("###,##0.000")), r.receta, hoja, r.medicamento});
        (void)n;
    }
    t->pPuebla();
    t->pMarcaColumna(tIcono, 1, icono[0], QString());
    t->pMarcaColumna(tIcono, 2, icono[1], QString());
    lGrid->pRedibuja();
}

void frmConstTratam::pBorraLin() {
    clsModeloReport* m = elGrid->fModelo();
    const int fila = elGrid->fFilaActual();
    if (m->fNumFilas() == 0 || fila < 0) return;
    // The row leaves the grid and nothing else: no stored data is touched here, and a new search
    // can bring the animal back. The listing and the commands over totals work without it from now
    // on.
    m->pBorraFila(fila);
    elGrid->pRedibuja();
    lblTotal->setText(S("Total ") + QString::number(m->fNumFilas()));
}

void frmConstTratam::pMenu(clsReportControl* grid, bool desdeTratamientos, const QPoint& p) {
    QMenu menu(S("Popup"), this);
    menu.setObjectName(S("Popup"));
    QAction* a1 = menu.addAction(S("Imprimir Hoja de Explotación"));
    QAction* a2 = menu.addAction(desdeTratamientos ? S("Imprimir Hoja de Tratamientos") : S("Imprimir Hojas de Tratamientos"));
    menu.addSeparator();
    QAction* a3 = menu.addAction(S("Imprimir Hojas de Medicaciones de totales"));
    // The fourth command exists only in the animals' menu. In the other one a4 is null, and it
    // cannot match the chosen action because a null choice returns before the comparison.
    QAction* a4 = desdeTratamientos ? nullptr : menu.addAction(S("Imprimir Hojas de Explotación de totales"));
    QAction* elegida = menu.exec(grid->viewport()->mapToGlobal(p));
    if (!elegida) return;
    pComando(desdeTratamientos, elegida == a1 ? 1 : elegida == a2 ? 2 : elegida == a3 ? 3 : elegida == a4 ? 4 : 0);
}

void frmConstTratam::pComando(bool desdeTratamientos, int comando) {
    const clsModeloReport* m = elGrid->fModelo();
    const int animal = elGrid->fFilaActual();
    // The current animal is required by every command, even by those that go through the whole
    // grid.
    if (m->fNumFilas() == 0 || animal < 0) return;
    const clsModeloReport* t = lGrid->fModelo();
    const bool libro20 = chk20->isChecked(), porAnimal = chkAnimal->isChecked();
    switch (comando) {
    case 1:
        fSacaListado([&](QString& error) {
            return pImprimeHojasExplotacion(
                fFormulaHojasAnimal(m->fValor(animal, cHojaAlta), m->fTexto(animal, cHojaBaja)), error, mRutaExporta);
        });
        break;
    case 2: {
        QVector<double> hojas;
        // From the treatment grid one sheet is printed, that of its current row; from the animal
        // grid, those of all the treatments on show. Null sheets are skipped, so 12, null and 15
        // print 12 and 15.
        if (desdeTratamientos) {
            const int fila = lGrid->fFilaActual();
            if (fila >= 0 && !t->fValor(fila, tHoja).isNull()) hojas << t->fValor(fila, tHoja).toDouble();
        } else {
            for (int i = 0; i < t->fNumFilas(); ++i)
                if (!t->fValor(i, tHoja).isNull()) hojas << t->fValor(i, tHoja).toDouble();
        }
        clsAvisos avisos;
        pImprimeHojasTratamiento(hojas, libro20, porAnimal, avisos);
        pMuestraAvisos(avisos);
        break;
    }
    case 3: {
        QStringList codigos;
        // The same split for medication: the current animal's code, or the codes of all the
        // animals in the grid. The sheets are then worked out from those codes and the present
        // filter.
        if (desdeTratamientos) codigos << m->fTexto(animal, cCodigo);
        else
            for (int i = 0; i < m->fNumFilas(); ++i) codigos << m->fTexto(i, cCodigo);
        clsAvisos avisos;
        pImprimeHojasTratamiento(fHojasMedicacionTotales(fFiltro(), codigos), libro20, porAnimal, avisos);
        pMuestraAvisos(avisos);
        break;
    }
    case 4: {
        QVector<tAnimalTratado> animales;
        for (int i = 0; i < m->fNumFilas(); ++i) {
            // Just the two sheet numbers are filled in; the other data of the animal stay at their
            // defaults, so fHojasExplotacionGrid must not depend on them.
            tAnimalTratado a;
            a.hojaAlta = m->fValor(i, cHojaAlta);
            a.hojaBaja = m->fTexto(i, cHojaBaja);
            animales << a;
        }
        fSacaListado([&](QString& error) {
            return pImprimeHojasExplotacion(fHojasExplotacionGrid(animales), error, mRutaExporta);
        });
        break;
    }
    default: break;
    }
}
