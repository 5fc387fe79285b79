/*
 * Shows the feed imputed to animals for a set of filters and reloads the grid as the user moves
 * through the fields. The constructor builds the window, and pCarga creates the columns and makes
 * the first load. After that LPVerifCampo checks a field and pTrasCampo decides whether
 * pPonTotalesTipoPienso runs again with the filter as it then stands. The model behind elGrid
 * holds the result, grouped by date and feed type.
 */
#include "feeding/ui/frmConsTipoPienso.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "framework/ui/ProgresoTotal.h"
#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/ConsultaTipoPienso.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

// Indices into Campo, in the order in which the constructor creates the fields. Each range keeps
// its end right after its start, because the check of an end looks at Index - 1. kCampos closes
// the list and so gives the number of fields.
enum { kCodigo, kLote, kCorral, kFechaDesde, kFechaHasta, kDocDesde, kDocHasta, kDocumento, kProveedor, kTipo, kCampos };

// The lot and pen lookups are missing here because fAyudaCampo gives them queries of their own.
constexpr clsAyudaFiltro kAyudas[] = {
    {kProveedor, "Proveedor", "Proveedor", 2},
    {kTipo, "TipoPienso", "TipoPienso", 2},
};

// a filter left forward is checked, then the grid reloads; Esc is the standard key
constexpr clsDisenoConsulta kDiseno{.preguntaSalir = false};
}  // namespace

frmConsTipoPienso::frmConsTipoPienso(QWidget* parent)
    : clsVentanaConsultaBase(S("frmConsTipoPienso"), kDiseno, parent) {
    setWindowTitle(S("Consulta de Imputación de Piensos"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    QWidget* filtros = nullptr;
    QGridLayout* rejilla = fRejillaFiltros(this, filtros);
    // In the order of the enum, so a new field needs its length at the same position: kLote, for
    // example, is 1 and takes 18.
    const int largos[kCampos] = {20, 18, 4, 10, 10, 10, 10, 20, 4, 4};
    for (int i = 0; i < kCampos; ++i) {
        QLineEdit* c = fAnadeCampo();
        c->setObjectName(S("Campo") + QString::number(i));
        c->setMaxLength(largos[i]);
        c->setParent(filtros);
    }
    pPonFiltro(rejilla, 0, 0, S("Código...............:"), Campo[kCodigo]);
    pPonFiltro(rejilla, 1, 0, S("Lote.............:"), Campo[kLote]);
    pPonFiltro(rejilla, 2, 0, S("Corral.........:"), Campo[kCorral]);
    pPonFiltro(rejilla, 0, 2, S("Fecha..:"), Campo[kFechaDesde], Campo[kFechaHasta]);
    pPonFiltro(rejilla, 1, 2, S("Fec.Docu..........:"), Campo[kDocDesde], Campo[kDocHasta]);
    pPonFiltro(rejilla, 2, 2, S("Documento..:"), Campo[kDocumento]);
    pPonFiltro(rejilla, 0, 4, S("Proveedor..:"), Campo[kProveedor]);
    pPonFiltro(rejilla, 1, 4, S("Tipo de Pienso..:"), Campo[kTipo]);
    CampoLabel8 = fNombrado<QLabel>("CampoLabel8", filtros);
    rejilla->addWidget(CampoLabel8, 0, 6);
    CampoLabel9 = fNombrado<QLabel>("CampoLabel9", filtros);
    rejilla->addWidget(CampoLabel9, 1, 6);
    // Progreso and lblTotal are assigned by this call, and the load below needs both.
    pPonProgresoTotal(filtros, rejilla, 3, 0, 3, 3, 1, Progreso, lblTotal);
    rejilla->setColumnStretch(6, 1);
    raiz->addWidget(filtros);

    fPonCuerpo(raiz, QString());
    m_panelDetalle = fPanelTitulo(this, txtTitulo);

    pBotonesOcultosConsulta(this, rejilla, 3, 5, filtros);
    pMenuImprimirGrid(this, elGrid, [this] { pImprimeGrid(); }, S("Impresión"));
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) {
        // only "Salir" acts in this window
        if (posicion == 7)
            if (QWidget* m = fMarco()) m->close();
    });
}

// The columns are created first, since the widths and the hiding refer to them. The load comes
// last, when the grid and the panel are ready, so the window opens with data for the filters as
// they stand.
void frmConsTipoPienso::pCarga() {
    pCreaColumnasTipoPienso(*elGrid->fModelo());
    elGrid->pRedibuja();
    pFormateaGrid(elGrid);
    // the farm's column is 0 wide (the group captions start in it), the totals line is a group's
    elGrid->header()->setMinimumSectionSize(0);
    elGrid->setColumnWidth(CeldaTipoPienso::Explotacion, 0);
    // Hiding affects just the view; the totals column remains in the model.
    elGrid->setColumnHidden(CeldaTipoPienso::Totales, true);
    pCreaPanelAcciones(TaskPanel, m_panelDetalle, QString());
    // Switches off the first four links of the panel's group 0, which have no action in this
    // window.
    for (int posicion = 1; posicion <= 4; ++posicion) TaskPanel->pHabilitaEnlace(0, posicion, false);
    pMaximizaForm(this);
    pPonTotalesTipoPienso();
}

void frmConsTipoPienso::pPrimeraActivacion() { pPrimeraActivacionConsulta(*this, kCodigo); }

// Button 0 closes the window and 7 gets the standard treatment, with kTipo as the last field;
// other numbers are ignored.
void frmConsTipoPienso::LPBoton(int Index) {
    if (Index == 0) {
        if (QWidget* m = fMarco()) m->close();
        return;
    }
    if (Index == 7) pBotonEstandar(this, nullptr, Index, kTipo);
}

void frmConsTipoPienso::LPTecla(int tecla) {
    // F5 and F6 are swallowed here, so they do not reach the standard handling.
    if (tecla == Tecla::F5 || tecla == Tecla::F6) return;
    pTeclaEstandar(this, tecla);
}

bool frmConsTipoPienso::fAyudaCampo(int Index) {
    mTipoFiltro.clear();
    TipoAyuda.clear();
    if (Index == kLote) return fPonAyuda(*this, fAyudaLotesTipoPienso(), S("Ganado"), 3);
    if (Index == kCorral) return fPonAyuda(*this, fAyudaCorralesTipoPienso(), S("DatosTipoPienso"), 3);
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

// Built anew at each load and kept nowhere, so a load reflects the text in the fields at that
// moment.
tFiltroTipoPienso frmConsTipoPienso::fFiltro() const {
    tFiltroTipoPienso f;
    f.codigo = Campo[kCodigo]->text();
    f.lote = Campo[kLote]->text();
    f.corral = Campo[kCorral]->text();
    const auto dia = [this](int i) { return fFechaDeTexto(Campo[i]->text().trimmed()); };
    f.fechaDesde = dia(kFechaDesde);
    f.fechaHasta = dia(kFechaHasta);
    f.docDesde = dia(kDocDesde);
    f.docHasta = dia(kDocHasta);
    f.documento = Campo[kDocumento]->text();
    f.proveedor = Campo[kProveedor]->text();
    f.tipo = Campo[kTipo]->text();
    return f;
}

// Ack starts as accepted and is handed to pFalla on a refusal, so each early return without a
// failure leaves the field valid.
void frmConsTipoPienso::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = fCampoMayusculas(*this, Tipo, Index);
    if (!c) return;
    QString mensaje;
    if (Index == kFechaDesde || Index == kDocDesde) {
        // A wrong start date gets this fixed text, while an end date shows the message its own
        // check returns, since that one also looks at the start.
        if (!fVerificaFechaDesde(c, mensaje)) pFalla(S("Formato de Fecha no Válido"), Ack);
        return;
    }
    if (Index == kFechaHasta || Index == kDocHasta) {
        // The start is the field just before: kFechaHasta is 4 and looks at 3, kDocHasta is 6 and
        // looks at 5.
        if (!fVerificaFechaHasta(Campo[Index - 1], c, mensaje)) pFalla(mensaje, Ack);
        return;
    }
    if (Index == kProveedor || Index == kTipo) {
        QLabel* etiqueta = Index == kProveedor ? CampoLabel8 : CampoLabel9;
        // Cleared before the lookup, so neither an emptied field nor a refused code leaves the
        // previous name beside it.
        etiqueta->clear();
        const QString codigo = c->text().trimmed();
        if (codigo.isEmpty()) return;
        QVariant nombre;
        const bool hay = Index == kProveedor ? fValorCatalogo(S("Proveedor"), S("Nombre"), codigo, nombre)
                                             : fValorCatalogo(S("TipoPienso"), S("Descripcion"), codigo, nombre);
        if (!hay) {
            pFalla(Index == kProveedor ? S("Proveedor no Existe") : S("Tipode Pienso NO Existe"), Ack);
            return;
        }
        etiqueta->setText(nombre.toString().trimmed());
    }
}

// Leaving a start date does not reload, because the range is still half typed; the reload comes
// when its end is left. Any other field reloads at once, even if its text has not changed.
void frmConsTipoPienso::pTrasCampo(int i) {
    if (i != kFechaDesde && i != kDocDesde) pPonTotalesTipoPienso();
}

// Refills the model for the current filter and then restores the state of the groups, since each
// load brings new ones.
void frmConsTipoPienso::pPonTotalesTipoPienso() {
    clsModeloReport* m = elGrid->fModelo();
    int filas = 0;
    clsErrorBD error;
    Progreso->setValue(0);
    // The :: is needed: the member has the same name and would hide the free function that does
    // the work.
    const bool ok = ::pPonTotalesTipoPienso(*m, fFiltro(), filas, error, [this](int hechas, int total) {
        Progreso->setMaximum(total);
        Progreso->setValue(hechas);
    });
    pTerminaProgreso(Progreso, ok);
    // The total and the grid are refreshed before the error is looked at, so the window already
    // shows the outcome when a message appears.
    lblTotal->setText(S("Total ") + QString::number(filas));
    elGrid->pRedibuja();
    if (!ok) {
        pMensajeErrorBD(error, S("Consulta de Imputación de Piensos"));
        return;
    }
    // the dates open, the feed types inside them folded: one totals line a type
    elGrid->collapseAll();
    for (int g = 0; g < m->fNumGrupos(); ++g) elGrid->expand(m->index(g, 0));
}

// Prints under the title now shown in the window and passes on mRutaGrid as the path.
void frmConsTipoPienso::pImprimeGrid() { pImprimeGridConsulta(elGrid, txtTitulo->text(), mRutaGrid, this); }
