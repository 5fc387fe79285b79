/*
 * Runs the list window of an annex sheet from its description. The constructor gives the base
 * window its callbacks and lays out the filters, kind options, order list and grid columns. From
 * then on a reload goes through LPRellenaGrid, which takes the filters from fFiltro and refills
 * the grid's model, and the listing print takes them from the same place. The description is held
 * by reference and must outlive the window.
 */
#include "registers/anexos/ui/clsConsultaAnexo.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "registers/anexos/ui/OpcionesHoja.h"
#include "registers/anexos/ui/clsFichaAnexo.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
}  // namespace

clsConsultaAnexo::clsConsultaAnexo(const clsDefHojaAnexo& hoja, QWidget* parent)
    : clsConsultaRegistro(hoja.ventanaConsulta, hoja.captionConsulta, hoja.tituloConsulta,
                          static_cast<int>(hoja.filtros.size()), hoja.accionAnexo, parent),
      m_hoja(hoja) {
    mCargaAlActivar = false;
    // "Borrar" opens the record window on the focused row, which deletes it
    mAcciones.ficha = [this] { return new clsFichaAnexo(m_hoja); };
    mAcciones.elCodigoNuevo = [] { return fElCodigoNuevoHoja(); };
    mAcciones.elCodigoFila = [this](int fila) { return fElCodigoFilaHoja(*elGrid->fModelo(), fila); };
    mAcciones.imprimeSeleccion = [this] { pImprimeListado(); };
    mAcciones.libroPeriodo = [this](const QDate& desde, const QDate& hasta) { pImprimeAnexo(desde, hasta); };
    mAcciones.campoSinRecarga = 0;
    QGridLayout* g = mRejillaFiltros;
    int fila = 0;
    // Field 1 shares the row of field 0 and does not advance the row count: the six filters of the
    // incidents take rows 0 to 4, and Desc goes on row 5.
    for (int i = 0; i < hoja.filtros.size(); ++i) {
        const clsFiltroHojaDef& f = hoja.filtros[i];
        Campo[i]->setMaxLength(f.largo);
        if (i == 1) continue;  // beside the date from
        if (i == 0) pPonFiltro(g, fila++, 0, f.etiqueta, Campo[0], Campo[1]);
        else pPonFiltro(g, fila++, 0, f.etiqueta, Campo[i]);
    }
    Desc = fNombrado<QLabel>("Desc", SSPanel1);
    g->addWidget(Desc, fila, 0, 1, 3);
    // The clicked option itself is ignored: the reload finds the checked button again through
    // fFiltro.
    if (!hoja.opciones.isEmpty())
        g->addWidget(fGrupoOpcionesHoja(hoja.tituloOpciones, hoja.opciones, SSPanel1, RadioButton1,
                                        [this](const clsOpcionHoja&) { pRefresca(); }),
                     0, 3, 2, 1);
    // "Orden del Listado" under the listing's title
    auto* orden = new QLabel(S("Orden del Listado"), panelDetalle);
    cmbOrden = fNombrado<QComboBox>("cmbOrden", panelDetalle);
    pCargaOrden();
    if (QLayout* l = panelDetalle->layout()) {
        l->addWidget(orden);
        l->addWidget(cmbOrden);
    }
    pPonColumnasHoja(hoja, *elGrid->fModelo());
    elGrid->pRedibuja();
    pFormateaGrid(elGrid);
    pMenuImprimeGrid(this, elGrid, S("Impresión"), txtTitulo);
    pCierraCampos();
}

void clsConsultaAnexo::pCargaOrden() {
    // Items go in the order of the description's list, because pImprimeListado passes the combo's
    // index as the index of the order.
    for (const clsOrdenHoja& o : m_hoja.ordenes) cmbOrden->addItem(o.caption);
    cmbOrden->setCurrentIndex(0);
}

void clsConsultaAnexo::pCarga() {
    int error = 0;
    QString descripcion;
    // The repair runs before the load so that the grid shows the repaired rows; when it fails, the
    // error is shown and the rows are loaded all the same.
    if (!fReparaHoja(m_hoja, error, descripcion)) pMensajeErrorBD(error, windowTitle(), descripcion);
    clsConsultaRegistro::pCarga();
}

// Texts are taken in field order, since the conditions look them up by filter position. The option
// stays -1 while no button is checked, which differs from a checked option with an empty value
// only in the index: neither names a kind to select.
clsFiltroHoja clsConsultaAnexo::fFiltro() const {
    clsFiltroHoja f;
    for (QLineEdit* c : Campo) f.campos << c->text();
    for (int i = 0; i < RadioButton1.size(); ++i)
        if (RadioButton1[i]->isChecked()) f.opcion = i;
    return f;
}

void clsConsultaAnexo::LPRellenaGrid() {
    int n = 0, error = 0;
    QString descripcion;
    // The lambda fills n, error and descripcion by reference, so they are read only after the call
    // returns.
    const bool ok = fCargaConProgreso([&](const std::function<void(int, int)>& progreso) {
        return fCargaHoja(m_hoja, *elGrid->fModelo(), fFiltro(), n, error, descripcion, progreso);
    });
    // a failed reload leaves the grid empty, said
    if (!ok) pMensajeErrorBD(error, windowTitle(), descripcion);
    pFinCarga(ok, n, descripcion);
}

bool clsConsultaAnexo::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro.clear();
    // value() gives a default Texto filter for an index out of range, which ends below with no
    // lookup.
    const clsFiltroHojaDef f = m_hoja.filtros.value(Index);
    if (f.tipo == FiltroHoja::Maestro)
        return fPonAyuda(*this, f.maestro.sqlAyuda, f.maestro.tablaAyuda, f.maestro.tipoHelp);
    if (f.tipo != FiltroHoja::CodigoAlta) return false;
    return fPonAyuda(*this, fConsultaCodigosHistorico(S("Codigo,GuiaAlta,GuiaBaja,FechaAlta,FechaBaja ")),
                     S("HistGana"), 3);
}

void clsConsultaAnexo::pVerificaFiltro(const QString&, int Index, bool& Ack) {
    QLineEdit* c = Campo[Index];
    QString mensaje;
    if (Index == 0) {
        if (!fVerificaFechaDesde(c, mensaje)) pFalla(mensaje, Ack);
        return;
    }
    if (Index == 1) {
        // The date to is checked together with the date from, so field 0 is passed as well.
        if (!fVerificaFechaHasta(Campo[0], c, mensaje)) pFalla(mensaje, Ack);
        return;
    }
    const clsFiltroHojaDef& f = m_hoja.filtros[Index];
    if (f.tipo == FiltroHoja::Maestro) {
        c->setText(c->text().toUpper());
        const QString t = c->text().trimmed();
        // An empty code is accepted as no filter and leaves Desc as it was.
        if (t.isEmpty()) return;
        QString nombre, error;
        if (fNombreMaestroHoja(f.maestro, t, nombre, &error)) {
            Desc->setText(f.maestro.prefijo + nombre.left(29).toUpper());
            return;
        }
        Desc->clear();
        // a master that cannot be read refuses the filter with its reason, not as a code it lacks
        pFalla(error.isEmpty() ? f.maestro.mensaje : error, Ack);
        return;
    }
    if (f.tipo != FiltroHoja::CodigoAlta) return;
    const QString t = c->text().trimmed();
    if (t.isEmpty()) return;
    // Only a code with an entry line passes, the same set the lookup list of this field offers.
    if (fCodigoEnHistorico(t, true)) {
        Desc->setText(m_hoja.prefijoCodigo + t.left(29).toUpper());
        return;
    }
    Desc->clear();
    pFalla(m_hoja.mensajeCodigoFiltro, Ack);
}

void clsConsultaAnexo::pImprimeListado() {
    fSacaListado([&](QString& error) {
        // The filters are read when printing, so the listing follows the fields as they stand,
        // even if the grid was loaded with others.
        return fImprimeListadoHoja(m_hoja, fFiltro(), cmbOrden->currentIndex(), txtTitulo->text(), error, mRutaExporta);
    });
}

void clsConsultaAnexo::pImprimeAnexo(const QDate& desde, const QDate& hasta) {
    fSacaListado([&](QString& error) { return fImprimeAnexoHoja(m_hoja, desde, hasta, error, mRutaExporta); });
}
