/*
 * Builds the prescriptions query window, fills its grid from eight filter fields and prints two
 * reports. The constructor lays out the fields, the body and the listing options, and pCarga then
 * sets the grid columns and the links of the task panel. Both the search and the listing take
 * their criteria from fFiltro, after fVerificaTodos has accepted the fields. The prescriptions
 * report works instead from the rows already in the grid, so a search has to come first for it to
 * have something to print.
 */
#include "health/prescriptions/ui/frmConsRecetas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "health/prescriptions/ConsultaRecetas.h"
#include "health/prescriptions/MaestroRecetas.h"
#include "health/prescriptions/ui/frmManRecetas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {
namespace C = CeldaConsReceta;
// These values index Campo, and largos is written in the same order, so a new field needs its
// place in both. kCampos stays last because it gives the size: eight fields, 0 to 7.
enum { kAnimal, kDesde, kHasta, kColegiado, kMedicamento, kNumero, kCompraDesde, kCompraHasta, kCampos };

// Each row ties a field to the catalogue that must hold its code and to the text told when it does
// not.
const clsCatalogoFiltro kCatalogos[] = {
    {kColegiado, "Veterinarios", "", "Código de Colegiado no existe"},
    {kMedicamento, "Medicamentos", "", "Medicamento no existe"},
};

// Icon n (1 to 10) of the grid's icon strip.
QIcon fIconoTira(int n) {
    // The icons sit side by side, 16 pixels wide: icon 7 starts at (7 - 1) * 16 = 96. A strip that
    // cannot be loaded gives an empty icon, not a failure.
    const QPixmap tira(S(":/temas/bmreport.bmp"));
    if (tira.isNull()) return QIcon();
    return QIcon(tira.copy((n - 1) * 16, 0, 16, 16));
}
}  // namespace

frmConsRecetas::frmConsRecetas(QWidget* parent) : clsConsultaSanidad(S("frmConsRecetas"), parent) {
    setWindowTitle(S("Consulta de Recetas"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    // Lengths in the order of the enum: 20 for kAnimal, 60 for kNumero, 10 for each date and 4 for
    // the two codes.
    static const int largos[kCampos] = {20, 10, 10, 4, 4, 60, 10, 10};
    static const clsCriterioFiltro criterios[] = {
        {0, 0, "Nº Crotal......:", kAnimal},      {1, 0, "Fecha tratamiento", kDesde, kHasta},
        {0, 2, "Colegiado....:", kColegiado},    {1, 2, "Medicamento..:", kMedicamento},
        {0, 4, "Nº Receta.....:", kNumero},       {1, 4, "Fecha Adquisición", kCompraDesde, kCompraHasta},
    };
    const clsPanelCriterios p = fPonFiltros(largos, criterios);
    // a date field wide enough for its whole date
    for (int i : {kDesde, kHasta, kCompraDesde, kCompraHasta}) Campo[i]->setMinimumWidth(Campo[i]->fontMetrics().horizontalAdvance(S("00/00/00000")));
    p.rejilla->setColumnStretch(6, 1);
    raiz->addWidget(p.panel);
    pPonCuerpo(raiz, S("Consulta de Recetas"), false);

    // Built here once, while the task panel takes it later in pCarga. The order and the title are
    // therefore ready before any link can print the listing.
    m_panelDetalle = new QWidget(this);
    m_panelDetalle->setObjectName(S("panelDetalle"));
    auto* capa = new QVBoxLayout(m_panelDetalle);
    capa->setContentsMargins(2, 2, 2, 2);
    capa->addWidget(new QLabel(S("Orden del Listado"), m_panelDetalle));
    cmbOrden = new QComboBox(m_panelDetalle);
    cmbOrden->setObjectName(S("cmbOrden"));
    cmbOrden->addItems(fOrdenesConsRecetas());
    cmbOrden->setCurrentIndex(0);
    capa->addWidget(cmbOrden);
    capa->addWidget(new QLabel(S("Título del Listado"), m_panelDetalle));
    txtTitulo = new QLineEdit(m_panelDetalle);
    txtTitulo->setObjectName(S("txtTitulo"));
    capa->addWidget(txtTitulo);

    pBotonesOcultosConsulta(this, p.rejilla, 2, 5, p.panel);
    pOrdenCampos({kAnimal, kDesde, kHasta, kColegiado, kMedicamento, kNumero, kCompraDesde, kCompraHasta});
    pPonComprobaciones({kDesde, kCompraDesde}, kCatalogos);

    pAbreAlDobleClic([this](int fila) {
        // the row's prescription (the grid holds no animal to open a treatment on)
        const QString numero = elGrid->fModelo()->fTexto(fila, C::Numero).trimmed();
        // A row without a number must stop here, because fAbre takes an empty number as the order
        // to start a new prescription.
        if (!numero.isEmpty()) frmManRecetas::fAbre(this, numero);
    });
}

void frmConsRecetas::pCarga() {
    // The shared column definition comes first, then this window adds its own mark: a cell of the
    // Icono column holding 1 is drawn with icon 7 of the strip.
    pPonColumnas([](clsModeloReport& m) {
        pColumnasConsRecetas(m);
        m.pMarcaColumna(C::Icono, 1, fIconoTira(7), QString());
    });
    // The panel is emptied before its group is built, so that loading again does not leave the
    // links twice.
    pBorraPanel();
    const int g = TaskPanel->fAnadeGrupo(S("Acciones"), S("Acciones a realizar"));
    fPonEnlace(g, S("Nueva Receta"), S("HISTORICOCROTAL"), [this] { frmManRecetas::fAbre(this, QString()); });
    fPonEnlace(g, S("Mostar Datos"), S("COMPUTER_16"), [this] { pMuestraDatos(); });
    fPonEnlace(g, S("Eliminar Datos"), S("CANCELA_16_2"), [this] { pVaciaGrid(); });
    fPonEnlace(g, S("Imprimir Listado"), S("PRINT_16"), [this] { pImprimeListado(); });
    TaskPanel->fAnadeTexto(g, S("Detales del Listado:"));
    TaskPanel->fAnadeControl(g, m_panelDetalle);
    fPonEnlace(g, S("Imprimir Recetas"), S("DOCCOMPRA_16"), [this] { pImprimeRecetas(); });
    pCierraPanel(g);
}

bool frmConsRecetas::fAyudaCampo(int Index) {
    // What the lookup of another field left is dropped first; a field without a lookup returns
    // false with both texts empty.
    mTipoFiltro.clear();
    TipoAyuda.clear();
    switch (Index) {
    case kColegiado: return fPonAyuda(*this, fAyudaVeterinariosRecetas(), S("Veterinarios"), 2);
    case kMedicamento: return fPonAyuda(*this, fAyudaMedicamentosRecetas(), S("Medicamentos"), 2);
    case kNumero:
        // the farm's own prescriptions
        return fPonAyuda(*this,
                         fAyudaRecetasExplotacion(fExplotacionActual()),
                         S("Recetas"), 3);
    default: return false;
    }
}

tFiltroConsRecetas frmConsRecetas::fFiltro() const {
    // Built anew from the fields at each call, so it follows what is typed now and not what the
    // grid was filled with. Dates are trimmed and converted; the other texts pass as they were
    // typed.
    tFiltroConsRecetas f;
    f.numIden = Campo[kAnimal]->text();
    f.desde = fFechaDeTexto(Campo[kDesde]->text().trimmed());
    f.hasta = fFechaDeTexto(Campo[kHasta]->text().trimmed());
    f.colegiado = Campo[kColegiado]->text();
    f.medicamento = Campo[kMedicamento]->text();
    f.numero = Campo[kNumero]->text();
    f.compraDesde = fFechaDeTexto(Campo[kCompraDesde]->text().trimmed());
    f.compraHasta = fFechaDeTexto(Campo[kCompraHasta]->text().trimmed());
    return f;
}

void frmConsRecetas::pMuestraDatos() {
    if (!fVerificaTodos()) return;
    QString error;
    // The loader reports the number of rows and its error through n and e; the progress callback
    // is not used by this query. The error text is shown only when the search fails.
    if (!fBusca([this](int& n, QString& e, const fnProgreso&) { return fCargaConsRecetas(*elGrid->fModelo(), fFiltro(), n, e); },
                error))
        pError(error);
}

void frmConsRecetas::pImprimeListado() {
    if (!fVerificaTodos()) return;
    QString tabla, campo;
    // The position in the combo picks the table and field to sort by, so the entries of
    // fOrdenesConsRecetas and the cases of pOrdenConsRecetas must keep the same order.
    pOrdenConsRecetas(cmbOrden->currentIndex(), tabla, campo);
    // The listing is selected by the filter and not by the grid: if a date is changed after a
    // search, the paper follows the new date while the grid still shows the old rows.
    pImprimeInforme(S("LLisRecetas.RPT"), fFormulaConsRecetas(fFiltro()), mRutaExporta, {S("Empresa"), S("Titulo")},
                    {QString(gConfiguracion().NombreExplotacion).trimmed(), txtTitulo->text()}, {tabla}, {campo}, {1});
}

void frmConsRecetas::pImprimeRecetas() {
    clsErrorBD error;
    // The report reads a work table, which has to be filled from the grid's prescriptions before
    // it is printed.
    if (!fLlenaTempRecetas(fRecetasConsulta(*elGrid->fModelo()), error)) pErrorTemporal(error);
    // The values come back in the order of the names asked for: e[0] the person, e[1] the address,
    // e[2] the town. The 3 must match the number of names.
    const QStringList e = fDatosExplotacion(S("NombreResp, Direccion_1, Localidad"), 3);
    // the numbers of the work table are the working farm's
    pImprimeInforme(S("LRecetas.RPT"), S("{Recetas.IdExp} = ") + fEntreComillas(fExplotacionActual()), mRutaRecetas,
                    {S("Propietario"), S("Direccion"), S("Localidad"), S("Explotacion"), S("Especie")},
                    {e[0], e[1], e[2], QString(gConfiguracion().NombreExplotacion).trimmed(), S("Vacuna")});
}
