/*
 * Builds a filter form over the treatments of the working farm and runs searches, deletes, mass
 * changes and a printed listing from it. The constructor lays out the fields, and pCarga then sets
 * the grid columns and the action links. LPVerifCampo checks one field at a time, and fFiltro
 * turns the checked fields into the record that both the search and the listing use. Delete and
 * mass change work on the ticked grid rows and, when they succeed, run the search again so that
 * the grid shows what is now stored.
 */
#include "health/treatments/ui/frmConsTratamIndiv.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ui/CampoFiltro.h"
#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/MaestroTratamientos.h"
#include "health/treatments/ui/frmManTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "health/treatments/ConsultasTratamientos.h"
#include "platform/TextoFuente.h"

namespace {
namespace C = CeldaTratamiento;
// These are positions in Campo, and the field lengths in the constructor follow the same order.
// Each "Hasta" must come straight after its "Desde", because LPVerifCampo reaches the start of a
// range as Campo[Index - 1]: kAltaHasta is 10 and its start kAltaDesde is 9. kValor is not a
// filter; it holds the new value of the mass change.
enum {
    kAnimal, kDesde, kHasta, kReceta, kMedicamento, kNaturaleza, kProveedor, kAbreviado, kValor, kAltaDesde,
    kAltaHasta, kFinDesde, kFinHasta, kCampos
};

}  // namespace

frmConsTratamIndiv::frmConsTratamIndiv(QWidget* parent) : clsConsultaSanidad(S("frmConsTratamIndiv"), parent) {
    setWindowTitle(S("Maestro de Tratamientos (individual)"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    // One length per field in enum order, so a field added to the enum needs its length at the
    // same position. Position 3 (kReceta) and position 8 (kValor) take 60 characters, the six
    // dates take 10.
    static const int largos[kCampos] = {20, 10, 10, 60, 4, 4, 4, 4, 60, 10, 10, 10, 10};
    // Each entry gives row, column, caption and one field, or two for a from/to range. kValor is
    // missing on purpose: it is placed in the change panel below, not among the filters.
    static const clsCriterioFiltro criterios[] = {
        {0, 0, "Nº identificación..: ", kAnimal},       {1, 0, "F. Tratamiento (D/H)", kDesde, kHasta},
        {2, 0, "Nº Receta..:", kReceta},                 {0, 2, "Medicamiento...:", kMedicamento},
        {1, 2, "Naturaleza..:", kNaturaleza},            {2, 2, "Proveedor..:", kProveedor},
        {0, 4, "Nº Abreviado", kAbreviado},              {1, 4, "Fecha de Alta: (D/H)", kAltaDesde, kAltaHasta},
        {2, 4, "Fecha Fin(D/H)", kFinDesde, kFinHasta},
    };
    const clsPanelCriterios p = fPonFiltros(largos, criterios);
    pPonProgreso(p.rejilla, 3, 3, 1);
    p.rejilla->setColumnStretch(6, 1);
    raiz->addWidget(p.panel);
    pPonCuerpo(raiz, S("Maestro de Tratamientos (individual)"));
    // the mass change: the column, the value (Campo(8)) and "Iniciar"
    m_panelCambio = fPonCambio("panelCambio", fTextosCambioTratamiento(), kValor, [this] { pCambioMasivoTratamientos(); });

    pBotonesOcultosConsulta(this, p.rejilla, 3, 5, p.panel);
    // The order differs from the enum: kValor, number 8, goes last, after the filters it does not
    // belong to.
    pOrdenCampos({kAnimal, kDesde, kHasta, kReceta, kMedicamento, kNaturaleza, kProveedor, kAbreviado, kAltaDesde,
                  kAltaHasta, kFinDesde, kFinHasta, kValor});

    pMenuImprimirGrid(this, elGrid, [this] { pImprimeGrid(); });
    pAbreAlDobleClic([this](int fila) { pAbreFicha(fila); });
}

void frmConsTratamIndiv::pCarga() {
    pPonColumnas(pColumnasTratamientos);
    // m_panelCambio goes into the action group here, so the constructor must have created it
    // before pCarga runs. The returned group number is what the three further links are attached
    // to, before pCierraPanel gets it.
    const int g = fPonGrupoAcciones([this](int fila) { pAbreFicha(fila); }, [this] { pBorraMarcados(); },
                                    [this] { pImprimeListadoTratamientos(); }, m_panelCambio);
    fPonEnlace(g, S("Marcar Todos"), S("TICK"), [this] { pMarcaTodos(true); });
    fPonEnlace(g, S("Desmarcar Todos"), S("NOTICK"), [this] { pMarcaTodos(false); });
    fPonEnlace(g, S("Mostrar Datos"), S("COMPUTER_16"), [this] { pMuestraTratamientos(); });
    pCierraPanel(g);
}

// The answer travels in members: SQLAyuda, TablaAyuda and TipoHelp describe the lookup, and the
// return value tells whether the field has one. The first two lines drop the filter and type left
// by an earlier lookup.
bool frmConsTratamIndiv::fAyudaCampo(int Index) {
    mTipoFiltro.clear();
    TipoAyuda.clear();
    QString tabla;
    // The animal lookup runs a query limited to the working farm and uses type 3. The catalogues
    // further down give just their table name, with type 2.
    if (Index == kAnimal) {
        SQLAyuda = fAyudaAltasRazasTratamientos(fExplotacionActual());
        TablaAyuda = S("HistGana");
        TipoHelp = 3;
        return true;
    }
    if (Index == kMedicamento) tabla = S("Medicamentos");
    if (Index == kNaturaleza) tabla = S("Naturaleza");
    if (Index == kProveedor) tabla = S("Proveedor");
    // The lookup for the new value depends on the column chosen in cmdCambio. Dates and the
    // quantity have no catalogue, so tabla stays empty for them and the method returns false.
    if (Index == kValor) {
        const int c = cmdCambio->currentIndex();
        if (c == int(CambioTratamiento::Medicamento)) tabla = S("Medicamentos");
        if (c == int(CambioTratamiento::Naturaleza)) tabla = S("Naturaleza");
        if (c == int(CambioTratamiento::Proveedor)) tabla = S("Proveedor");
    }
    if (tabla.isEmpty()) return false;
    SQLAyuda = tabla;
    TablaAyuda = tabla;
    TipoHelp = 2;
    return true;
}

// Checks a single field and reports a refusal through Ack. An empty filter passes, since it sets
// no condition, while an empty new value in kValor is either refused or replaced by a default.
void frmConsTratamIndiv::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = fCampoFiltro(*this, Tipo, Index, Ack);
    if (!c) return;
    const QString t = c->text().trimmed();
    const auto falla = [&](const QString& m) { pRechaza(Ack, m); };
    const auto existe = [](const char* tabla, const QString& codigo) {
        return fExisteEnCatalogo(S(tabla), codigo);
    };
    // A date has to pass pValidaFecha and also convert to a valid QDate. Only then is the text
    // written back to the field; a refused text stays as typed so the user can correct it.
    const auto fecha = [&](QLineEdit* campo, const QString& mensaje) {
        QString texto = campo->text().trimmed();
        bool correcto = false;
        pValidaFecha(texto, correcto);
        if (!correcto || !fFechaDeTexto(texto).isValid()) {
            falla(mensaje);
            return false;
        }
        campo->setText(texto);
        return true;
    };
    switch (Index) {
    case kAnimal:
        if (!t.isEmpty() && !fExisteEnFicheros({.valor = t, .idExp = fExplotacionActual(), .altaBaja = S("A")}))
            falla(S("Código no existe"));
        return;
    case kDesde:
    case kAltaDesde:
    case kFinDesde:
        if (!t.isEmpty()) fecha(c, S("Formato de Fecha no Válido"));
        return;
    case kHasta:
    case kAltaHasta:
    case kFinHasta: {
        // Returning when fecha fails avoids a second message about the range, since fecha has
        // already reported the bad date.
        if (t.isEmpty() || !fecha(c, S("Formato de Fecha no Válido"))) return;
        // A start that is empty or not a date leaves the range open and skips the comparison.
        // Equal dates pass, so a range of a single day is allowed.
        const QDate desde = fFechaDeTexto(Campo[Index - 1]->text());
        if (desde.isValid() && fFechaDeTexto(c->text()) < desde)
            falla(S("Fecha desde debe ser menor o igual que fecha hasta"));
        return;
    }
    case kMedicamento:
        if (!t.isEmpty() && !existe("Medicamentos", t)) falla(S("Código de Medicamento no existe"));
        return;
    case kNaturaleza:
        if (!t.isEmpty() && !existe("Naturaleza", t)) falla(S("Naturaleza no existe"));
        return;
    case kProveedor:
        if (!t.isEmpty() && !existe("Proveedor", t)) falla(S("Proveedor no existe"));
        return;
    case kValor:
        // The combo position is cast straight to CambioTratamiento, so the captions of cmdCambio
        // must keep the order of that enum. With nothing chosen the index is -1, which falls to
        // the default and is not checked here.
        switch (CambioTratamiento(cmdCambio->currentIndex())) {
        case CambioTratamiento::Medicamento:
        case CambioTratamiento::Naturaleza:
        case CambioTratamiento::Proveedor: {
            const int i = cmdCambio->currentIndex();
            const char* tabla = i == int(CambioTratamiento::Medicamento) ? "Medicamentos"
                                : i == int(CambioTratamiento::Naturaleza) ? "Naturaleza"
                                                                          : "Proveedor";
            // Unlike the catalogue filters, an empty code is refused here, because it would be the
            // value written to the ticked rows.
            if (t.isEmpty() || !existe(tabla, t)) falla(S("Codigo Incorrecto"));
            return;
        }
        case CambioTratamiento::FechaTratamiento:
        case CambioTratamiento::FechaFinTrata:
        case CambioTratamiento::FechaAdquisicion:
            if (t.isEmpty()) c->setText(QDate::currentDate().toString(S("dd/MM/yyyy")));
            fecha(c, S("Formato de Fecha Incorrecto"));
            return;
        case CambioTratamiento::Cantidad: {
            double v = 0;
            // An empty quantity becomes zero before it is parsed, so it never counts as
            // non-numeric. An accepted number is written back with three decimals: a typed 2 is
            // shown as two with three zeros after the decimal sign.
            if (t.isEmpty()) c->setText(fFormatoNumero(0, S("#,##0.000")));
            if (!fNumeroTecleado(c->text(), v)) return falla(S("Este dato debe ser numérico"));
            c->setText(fFormatoNumero(v, S("#,##0.000")));
            return;
        }
        default: return;
        }
    default:
        return;
    }
}

// Copies the fields without checking them, so callers run fVerificaTodos first. kValor is left out
// because it is not a search condition.
tFiltroTratamientos frmConsTratamIndiv::fFiltro() const {
    tFiltroTratamientos f;
    f.numIden = Campo[kAnimal]->text();
    f.desde = fFechaDeTexto(Campo[kDesde]->text().trimmed());
    f.hasta = fFechaDeTexto(Campo[kHasta]->text().trimmed());
    f.receta = Campo[kReceta]->text();
    f.medicamento = Campo[kMedicamento]->text();
    f.naturaleza = Campo[kNaturaleza]->text();
    f.proveedor = Campo[kProveedor]->text();
    f.abreviado = Campo[kAbreviado]->text();
    f.altaDesde = fFechaDeTexto(Campo[kAltaDesde]->text().trimmed());
    f.altaHasta = fFechaDeTexto(Campo[kAltaHasta]->text().trimmed());
    f.finDesde = fFechaDeTexto(Campo[kFinDesde]->text().trimmed());
    f.finHasta = fFechaDeTexto(Campo[kFinHasta]->text().trimmed());
    return f;
}

// If a field is refused, the method stops before touching the grid, and the rows of the last
// search stay. The loader passed to fBusca builds the filter when it is called, and a failed load
// shows its error text.
void frmConsTratamIndiv::pMuestraTratamientos() {
    if (!fVerificaTodos()) return;
    QString error;
    if (!fBusca([this](int& n, QString& e, const fnProgreso& progreso) {
            return fCargaTratamientos(*elGrid->fModelo(), fFiltro(), n, e, progreso);
        }, error))
        fMuestraMensaje(error, S("Atencion"), Icono::Error, S("pRellenaGrid"), QString(), Boton::Aceptar);
}

void frmConsTratamIndiv::pMarcaTodos(bool marca) {
    clsModeloReport* m = elGrid->fModelo();
    for (int i = 0; i < m->fNumFilas(); ++i) m->pPonValor(i, C::Marca, marca);
    // The repaint is requested once, after the loop, rather than for each row.
    elGrid->viewport()->update();
}

void frmConsTratamIndiv::pBorraMarcados() {
    if (!fConfirmaBorrado()) return;
    int error = 0;
    QString descripcion;
    // On failure the database error is shown and the grid is left alone, ticks included, so the
    // user can try again. After a success the search is repeated, which takes the deleted rows off
    // the screen.
    if (!fBorraTratamientos(fFilasMarcadas(*elGrid->fModelo()), error, descripcion)) {
        pMensajeErrorBD(error, S("Borrado de Tratamientos"), descripcion);
        return;
    }
    pAvisoFinalizado();
    pMuestraTratamientos();
}

void frmConsTratamIndiv::pCambioMasivoTratamientos() {
    if (!fCambioListo(kValor)) return;
    const int columna = cmdCambio->currentIndex();
    int error = 0;
    QString descripcion;
    // The test for a negative column comes first, so an index of -1 is never cast to the enum or
    // sent to the change.
    if (columna < 0 || !fCambioMasivoTratamientos(CambioTratamiento(columna), Campo[kValor]->text(),
                                                  fFilasMarcadas(*elGrid->fModelo()), error, descripcion)) {
        pError(S("La Actualización no ha sido posible"));
        return;
    }
    pAvisoCambio(columna == int(CambioTratamiento::FechaTratamiento));
    // The search runs with the same filters as before, so a changed row may no longer meet them
    // and drop out of the grid, for instance when the medicine is both the filter and the changed
    // column.
    pMuestraTratamientos();
}

// The listing follows the filters and not the ticks: its selection formula is built from fFiltro,
// whatever the grid shows at that moment. The two lists at the end pair by position, parameter
// name with value, so they must be changed together.
void frmConsTratamIndiv::pImprimeListadoTratamientos() {
    if (!fVerificaTodos()) return;
    QString oficial, responsable;
    pOficialResponsable(oficial, responsable);
    pImprimeInforme(S("LLisTratamAni.RPT"), fFormulaTratamientos(fFiltro()), mRutaExporta,
                    {S("Explotcion"), S("CodigoExp"), S("Responsable"), S("Titulo")},
                    {QString(gConfiguracion().NombreExplotacion).trimmed(), oficial, responsable, txtTitulo->text()});
}

void frmConsTratamIndiv::pAbreFicha(int fila) {
    // A negative row means a new treatment, so the record form gets an empty key and no
    // prescription. A row past the end is ignored further down.
    if (fila < 0) {
        frmManTratamiento::fAbre(this, tClaveTratamiento{}, QString());
        return;
    }
    const clsModeloReport* m = elGrid->fModelo();
    if (fila >= m->fNumFilas()) return;
    tClaveTratamiento clave;
    clave.numIden = m->fValor(fila, C::NumIden).toString();
    const QString medicamento = m->fValor(fila, C::Medicamento).toString();
    // The medicine cell holds the code, " | " and a name, and the key needs the code alone: "12 |
    // Name" has the separator at position 2 and gives "12". Without a separator indexOf returns
    // -1, and left(-1) keeps the whole text.
    clave.medicamento = medicamento.left(medicamento.indexOf(S(" | "))).trimmed();
    clave.fecha = m->fValor(fila, C::Fecha).toDate();
    frmManTratamiento::fAbre(this, clave, m->fValor(fila, C::Receta).toString());
}
