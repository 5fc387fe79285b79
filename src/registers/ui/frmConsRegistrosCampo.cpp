/*
 * Sets up the biocide consultation and, with a single class, the two consultations of movements:
 * origin of means of production and destination of production. What differs between those two
 * comes from a clsDefConsultaMovimiento, built once for each register and copied into m_def; it
 * drives the boxes, labels, lookups, checks and the register passed on to loading, deleting and
 * printing. In both classes the constructor fills mAcciones with callbacks, which read the boxes
 * through fFiltro when they run. pVerificaFiltro refuses a bad box through Ack.
 */
#include "registers/ui/frmConsRegistrosCampo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "registers/ui/frmRegistrosCampo.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
}  // namespace

// ---- biocides --------------------------------------------------------------------------------

frmConsRegProBio::frmConsRegProBio(QWidget* parent)
    : clsConsultaRegistro(S("frmConsRegProBio"), S("Consultas de Registro de Productos Biocidas."),
                          S("Registro de Productos Biocidas"), RegProBio::NumFiltros,
                          S("Imprimir Libro productos biocidas"), parent) {
    QGridLayout* g = mRejillaFiltros;
    Campo[RegProBio::Codigo]->setMaxLength(20);
    pPonFiltro(g, 0, 0, S("Nº de Registro.....:"), Campo[RegProBio::Codigo]);
    Campo[RegProBio::Nombre]->setMaxLength(60);
    pPonFiltro(g, 0, 2, S("Nombre Comercial.....:"), Campo[RegProBio::Nombre]);
    Campo[RegProBio::Finalidad]->setMaxLength(60);
    pPonFiltro(g, 1, 0, S("Finalidad..............:"), Campo[RegProBio::Finalidad]);
    Campo[RegProBio::Composicion]->setMaxLength(60);
    pPonFiltro(g, 1, 2, S("Composicion..:"), Campo[RegProBio::Composicion]);
    pPonCabecerasRegProBio(*elGrid->fModelo());
    elGrid->pRedibuja();
    pFormateaGrid(elGrid);
    pCierraCampos();
    mAcciones.carga = [this](clsModeloReport& modelo, int& n, QString& error, const ProgresoCarga& p) {
        return pRefrescaRegProBio(modelo, fFiltro(), n, error, p);
    };
    mAcciones.ficha = [] { return new frmRegProBio; };
    mAcciones.elCodigoNuevo = [] { return fElCodigoNuevoRegProBio(); };
    pAccionesPorClave(fClaveFilaRegProBio, fElCodigoRegProBio, fBorraRegProBio);
    mAcciones.imprimeSeleccion = [this] {
        fSacaListado([&](QString& error) {
            return pImprimeSeleccionRegProBio(fFiltro(), txtTitulo->text(), error, mRutaExporta);
        });
    };
    // Set as libro and not as libroPeriodo, so no dates are passed in; the filter is not passed on
    // either, and what is typed in the boxes does not narrow the book.
    mAcciones.libro = [this] {
        fSacaListado([&](QString& error) { return pImprimeLibroRegProBio(error, mRutaExporta); });
    };
    // An entry gives the field, the list to choose from and the table. The name has a list of its
    // own, from fAyudaNombresBiocida, because the value wanted there is a name and not a code.
    mAcciones.ayudas = {{RegProBio::Codigo, S("Biocida"), S("Biocida")},
                        {RegProBio::Nombre, fAyudaNombresBiocida(), S("Biocida")}};
}

clsFiltroRegistroCampo frmConsRegProBio::fFiltro() const {
    clsFiltroRegistroCampo f;
    // Appending in index order makes position i of campos the filter i; leaving a box out would
    // shift the ones after it. The texts are not trimmed, so blanks typed in the registration
    // number reach the load.
    for (int i = 0; i < RegProBio::NumFiltros; ++i) f.campos << Campo[i]->text();
    return f;
}

void frmConsRegProBio::pVerificaFiltro(const QString&, int Index, bool& Ack) {
    // Both checks look in the same table but in different columns, Codigo for the number and
    // Descripcion for the name. Purpose and composition are not checked and leave Ack as it came.
    if (Index == RegProBio::Codigo)
        pVerificaExiste(Index, S("Biocida"), S("Codigo"), S("Código de Biocida no Existe"), Ack);
    else if (Index == RegProBio::Nombre)
        pVerificaExiste(Index, S("Biocida"), S("Descripcion"), S("Código de Biocida no Existe"), Ack);
}

// ---- origin and destination ------------------------------------------------------------------

clsConsultaMovimiento::clsConsultaMovimiento(RegistroMovimiento r, QWidget* parent)
    : clsConsultaMovimiento(fDefConsultaMovimiento(r), parent) {}

// The base is built before m_def exists, so it gets its texts and its number of boxes from def.
// The callbacks below run later and use m_def, the window's own copy.
clsConsultaMovimiento::clsConsultaMovimiento(const clsDefConsultaMovimiento& def, QWidget* parent)
    : clsConsultaRegistro(def.nombre, def.caption, def.titulo, def.campos, def.accion, parent), m_def(def) {
    mCargaAlActivar = false;
    mFiltroTipoVacio = def.filtraTeclas;
    QGridLayout* g = mRejillaFiltros;
    Campo[0]->setMaxLength(10);
    Campo[1]->setMaxLength(10);
    pPonFiltro(g, 0, 0, S("Fecha D/H...:"), Campo[0], Campo[1]);
    Campo[2]->setMaxLength(20);
    for (int i = 2; i < def.campos; ++i) {
        // The date pair takes the first slot, so the other boxes start at slot 1, two slots to a
        // grid row. Box 2 gives k = 1, row 0 and column 2; box 3 gives k = 2, row 1 and column 0.
        // The label is taken with value(), which yields an empty text instead of failing if the
        // list is too short.
        const int k = i - 1;
        pPonFiltro(g, k / 2, (k % 2) * 2, def.rotulos.value(i - 2), Campo[i]);
    }
    pAnadeAniosMeses(0, 4, S("Año de Alta....:"), S("Meses de Alta.......:"));
    pPonCabecerasMovimiento(def.registro, *elGrid->fModelo());
    elGrid->pRedibuja();
    pFormateaGrid(elGrid);
    pCierraCampos();
    mAcciones.carga = [this](clsModeloReport& modelo, int& n, QString& error, const ProgresoCarga& p) {
        return pRefrescaMovimiento(m_def.registro, modelo, fFiltro(), n, error, p);
    };
    // A local copy of the register lets the callbacks for the record form and for the rows hold
    // the plain value and not depend on the window.
    const RegistroMovimiento r = def.registro;
    mAcciones.ficha = [r] { return new clsFichaMovimiento(r); };
    mAcciones.elCodigoNuevo = [] { return fElCodigoNuevoMovimiento(); };
    pAccionesPorClave(
        fClaveFilaMovimiento, [r](const clsClaveMovimiento& k) { return fElCodigoMovimiento(r, k); },
        [r](const clsClaveMovimiento& k, int& error, QString& descripcion) {
            return fBorraMovimiento(r, k, error, descripcion);
        });
    mAcciones.imprimeSeleccion = [this] {
        fSacaListado([&](QString& error) {
            return pImprimeSeleccionMovimiento(m_def.registro, fFiltro(), txtTitulo->text(), error, mRutaExporta);
        });
    };
    // The period comes in as arguments, apart from the date boxes, so the filter on screen does
    // not limit the book.
    mAcciones.libroPeriodo = [this](const QDate& desde, const QDate& hasta) {
        fSacaListado(
            [&](QString& error) { return pImprimeLibroMovimiento(m_def.registro, desde, hasta, error, mRutaExporta); });
    };
    mAcciones.campoSinRecarga = 0;
    // The same list feeds the lookups here and the existence checks in pVerificaFiltro, so one new
    // entry in a definition brings both.
    for (const auto& m : m_def.maestros) mAcciones.ayudas.append({m.campo, m.ayuda, m.tabla});
}

clsFiltroRegistroCampo clsConsultaMovimiento::fFiltro() const {
    clsFiltroRegistroCampo f;
    // The two dates take positions 0 and 1 of campos, and the labelled boxes follow from position
    // 2 in the order of rotulos.
    for (int i = 0; i < m_def.campos; ++i) f.campos << Campo[i]->text();
    f.anio = fAnioElegido(CmbAnio);
    f.mes = fMesElegido(CmbMes);
    return f;
}

void clsConsultaMovimiento::pVerificaFiltro(const QString&, int Index, bool& Ack) {
    QString mensaje;
    if (Index == 0) {
        if (!fVerificaFechaDesde(Campo[0], mensaje)) pFalla(mensaje, Ack);
        return;
    }
    if (Index == 1) {
        if (!fVerificaFechaHasta(Campo[0], Campo[1], mensaje)) pFalla(mensaje, Ack);
        return;
    }
    // A box without an entry in maestros, such as the quantity, passes without a check.
    for (const auto& m : m_def.maestros)
        if (m.campo == Index) pVerificaExiste(Index, m.tabla, m.columna, m.mensaje, Ack);
}

namespace {
clsDefConsultaMovimiento fDefConsOriMed() {
    clsDefConsultaMovimiento d;
    d.nombre = S("frmConsOriMedPro");
    d.caption = S("Consultas de Origen de Medios para la Producción.");
    d.titulo = S("Origen de Medios para la Producción");
    d.accion = S("Imprimir Libro Origen de Medios para la producción");
    d.campos = OriMed::NumFiltros;
    // The first label belongs to box 2, after the dates: "Orden..:" names Campo[2] and
    // "Producto..:" names Campo[3]. The order must therefore follow the filter positions of the
    // register.
    d.rotulos = {S("Orden..:"), S("Producto..:"), S("Cantidad..:"), S("Fabricante..:"), S("Proveedor..:"),
                 S("CIF Proveedor..:")};
    // The supplier's table serves two boxes: one is looked for in its Codigo column, the other in
    // its CIF column with a lookup list of its own.
    d.maestros = {
        {OriMed::Producto, S("Producto"), S("Producto"), S("Codigo"),
         S("Código de Producto no Existe")},
        {OriMed::Fabricante, S("Fabricante"), S("Fabricante"),
         S("Codigo"), S("Código de Fabricante no Existe")},
        {OriMed::Proveedor, S("Proveedor"), S("Proveedor"), S("Codigo"),
         S("Código de Proveedor no Existe")},
        {OriMed::CIF,
         fAyudaCIFProveedor(),
         S("Proveedor"), S("CIF"), S("CIF de Proveedor no Existe")}};
    // a point or a comma stays as typed
    d.filtraTeclas = false;
    d.registro = RegistroMovimiento::OriMed;
    return d;
}

// filtraTeclas is left at its default of true, so mFiltroTipoVacio is set in this window and not
// in its twin.
clsDefConsultaMovimiento fDefConsDesPro() {
    clsDefConsultaMovimiento d;
    d.nombre = S("frmConsDesPro");
    d.caption = S("Consultas de Destino de la Produccion.");
    d.titulo = S("Destino de la Producción");
    d.accion = S("Imprimir Libro Destino para la producción");
    d.campos = DesPro::NumFiltros;
    d.rotulos = {S("Orden..:"), S("Tipo producción..:"), S("Producción Total (tm)..:"), S("Destinatario"),
                 S("CIF Destinatario..:")};
    d.maestros = {
        {DesPro::TipoProd, S("TipoProd"), S("TipoProd"), S("Codigo"),
         S("Código de Tipo de Producto no Existe")},
        {DesPro::Destinatario, S("Destinatario"), S("Destinatario"),
         S("Codigo"), S("Código de Destinatario no Existe")},
        {DesPro::CIF, fAyudaCIFDestinatario(), S("Destinatario"),
         S("CIF"), S("CIF de Destinatario no Existe")}};
    d.registro = RegistroMovimiento::DesPro;
    return d;
}
}  // namespace

const clsDefConsultaMovimiento& fDefConsultaMovimiento(RegistroMovimiento r) {
    // Both definitions are built at the first call and live until the program ends, so the
    // reference returned stays valid. A register other than OriMed gets the destination
    // definition.
    static const clsDefConsultaMovimiento oriMed = fDefConsOriMed(), desPro = fDefConsDesPro();
    return r == RegistroMovimiento::OriMed ? oriMed : desPro;
}
