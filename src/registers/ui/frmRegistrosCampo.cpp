#include "registers/ui/frmRegistrosCampo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

clsDefRegistro fDefProBio() {
    clsDefRegistro d;
    d.ventana = S("frmRegProBio");
    d.caption = S("Ficha de Registro de Productos Biocidas.");
    d.titulo = S("Mantenimiento de Registro de Productos Biocidas.");
    d.comentario = S("Introduzca los datos del Registro de Productos Biocidas.");
    d.tabla = S("RegProBio");
    d.contexto = d.titulo;
    d.ancho = 6840;
    d.alto = 3480;
    d.ultimo = 2;
    d.clave = {0};
    return d;
}

clsDefRegistro fDefOriMed() {
    clsDefRegistro d;
    d.ventana = S("frmOriMed");
    d.caption = S("Ficha de Origen de Medios para la Producción.");
    d.titulo = S("Mantenimiento de O.M. de la Produccion");
    d.comentario = S("Introduzca los datos de los O.M. de la Produccion");
    d.tabla = S("OriMed");
    d.contexto = d.titulo;
    d.ancho = 6840;
    d.alto = 4110;
    d.ultimo = 5;
    d.clave = {0, 1, 2};
    d.botones = {0, 2, 3, 7};
    return d;
}

clsDefRegistro fDefDestiPro() {
    clsDefRegistro d;
    d.ventana = S("frmDestiPro");
    d.caption = S("Ficha de Destino de la Producción.");
    d.titulo = S("Mantenimiento de Destino de la Producción.");
    d.comentario = S("Introduzca los datos de los Destino de la Producción.");
    d.tabla = S("DestinoPro");
    d.contexto = d.titulo;
    d.ancho = 6840;
    d.alto = 3735;
    d.ultimo = 4;
    d.clave = {0, 1};
    d.botones = {0, 2, 3, 7};
    return d;
}

// A lookup list of a master of the shared-tables file.
bool fAyudaMaestro(clsVentanaDatos* f, const QString& tabla) {
    f->SQLAyuda = S("Select * From ") + tabla;
    f->TablaAyuda = tabla;
    f->TipoHelp = 2;
    return true;
}
}  // namespace

// ---- biocides --------------------------------------------------------------------------------

frmRegProBio::frmRegProBio(QWidget* parent) : clsFichaRegistro(fDefProBio(), parent) {
    auto* cuerpo = new QWidget;
    auto* g = new QGridLayout(cuerpo);
    fCampoEn(g, 0, 0, S("Codigo"), S("Nº de Registro........................:"), 20);
    g->addWidget(new QLabel(S("Nombre Comercial..................:"), cuerpo), 1, 0);
    lblProducto = fEtiquetaNombre(g, 1, 1, S("lblProducto"));
    fCampoEn(g, 2, 0, S("Finalidad"), S("Finalidad.................................:"), 60);
    fCampoEn(g, 3, 0, S("Composicion"), S("Composición..........................:"), 60);
    pMonta(cuerpo);
}

void frmRegProBio::LPIniciaTodo() {
    clsFichaRegistro::LPIniciaTodo();
    lblProducto->clear();
}

bool frmRegProBio::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro.clear();
    return Index == 0 && fAyudaMaestro(this, S("Biocida"));
}

void frmRegProBio::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    // the locked code of a loaded line is still looked up, so that its name shows
    if (!c || (!c->isEnabled() && Tipo != QLatin1String("Carga"))) return;
    if (Index == 0)
        pVerificaMaestro(Tipo, Index, S("Select Descripcion From biocida Where codigo = ?"), lblProducto,
                         S("Este producto no existe"), Ack);
    else
        pVerificaObligatorio(Tipo, Index, false, S("Este dato es obligatorio"), Ack);
}

// ---- origin of the means of production -------------------------------------------------------

frmOriMed::frmOriMed(QWidget* parent) : clsFichaRegistro(fDefOriMed(), parent) {
    auto* cuerpo = new QWidget;
    auto* g = new QGridLayout(cuerpo);
    fCampoEn(g, 0, 0, S("Fecha"), S("Fecha.....................................:"), 10);
    fCampoEn(g, 1, 0, S("Orden"), S("Orden......................................:"), 10);
    fCampoEn(g, 2, 0, S("Producto"), S("Tipo de producto Adquirido....:"), 4);
    lblProducto = fEtiquetaNombre(g, 2, 2, S("lblProducto"));
    fCampoEn(g, 3, 0, S("Cantidad"), S("Cantidad.................................:"), 0)->setAlignment(Qt::AlignRight);
    fCampoEn(g, 4, 0, S("Fabricante"), S("Fabricante / Nº Autorización..:"), 4);
    lblFabricante = fEtiquetaNombre(g, 4, 2, S("lblFabricante"));
    fCampoEn(g, 5, 0, S("Proveedor"), S("Proveedor..............................:"), 4);
    lblProveedor = fEtiquetaNombre(g, 5, 2, S("lblProveedor"));
    pMonta(cuerpo);
}

void frmOriMed::LPIniciaTodo() {
    clsFichaRegistro::LPIniciaTodo();
    lblProducto->clear();
    lblFabricante->clear();
    lblProveedor->clear();
}

bool frmOriMed::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro.clear();
    switch (Index) {
    case 2: return fAyudaMaestro(this, S("Producto"));
    case 3: mTipoFiltro = S("N"); return false;
    case 4: return fAyudaMaestro(this, S("Fabricante"));
    case 5: return fAyudaMaestro(this, S("Proveedor"));
    default: return false;
    }
}

void frmOriMed::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c || !c->isEnabled()) return;
    switch (Index) {
    case 0: pVerificaFecha(Tipo, Index, Ack); return;
    case 1: pVerificaObligatorio(Tipo, Index, true, S("Este campo no puede ser vacio"), Ack); return;
    case 2:
        pVerificaMaestro(Tipo, Index, S("Select Descripcion From Producto Where codigo = ?"), lblProducto,
                         S("Este producto no existe"), Ack);
        return;
    case 3: pVerificaNumero(Tipo, Index, S("###,##0.00"), false, Ack); return;
    case 4:
        pVerificaMaestro(Tipo, Index, S("Select Descripcion From Fabricante Where codigo = ?"), lblFabricante,
                         S("Este codigo no existe"), Ack);
        return;
    case 5:
        pVerificaMaestro(Tipo, Index, S("Select nombre From Proveedor Where codigo = ?"), lblProveedor,
                         S("Este codigo no existe"), Ack);
        return;
    default: return;
    }
}

// ---- destination of the production -----------------------------------------------------------

frmDestiPro::frmDestiPro(QWidget* parent) : clsFichaRegistro(fDefDestiPro(), parent) {
    auto* cuerpo = new QWidget;
    auto* g = new QGridLayout(cuerpo);
    fCampoEn(g, 0, 0, S("Fecha"), S("Fecha.....................................:"), 10);
    fCampoEn(g, 1, 0, S("Orden"), S("Orden......................................:"), 10);
    fCampoEn(g, 2, 0, S("TipoProd"), S("Tipo de Producción................:"), 4);
    lblProducto = fEtiquetaNombre(g, 2, 2, S("lblProducto"));
    fCampoEn(g, 3, 0, S("Cantidad"), S("Producción Total (Tm)............:"), 0)->setAlignment(Qt::AlignRight);
    fCampoEn(g, 4, 0, S("Destinatario"), S("Destinatario Producción........:"), 4);
    lblDestinatario = fEtiquetaNombre(g, 4, 2, S("lblDestinatario"));
    pMonta(cuerpo);
}

void frmDestiPro::LPIniciaTodo() {
    clsFichaRegistro::LPIniciaTodo();
    lblProducto->clear();
    lblDestinatario->clear();
}

bool frmDestiPro::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro.clear();
    switch (Index) {
    case 2: return fAyudaMaestro(this, S("TipoProd"));
    case 4: return fAyudaMaestro(this, S("Destinatario"));
    default: return false;
    }
}

void frmDestiPro::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c || !c->isEnabled()) return;
    switch (Index) {
    case 0: pVerificaFecha(Tipo, Index, Ack); return;
    case 1: pVerificaObligatorio(Tipo, Index, true, S("Este campo no puede ser vacio"), Ack); return;
    case 2:
        pVerificaMaestro(Tipo, Index, S("Select Descripcion From TipoProd Where codigo = ?"), lblProducto,
                         S("Este producto no existe"), Ack);
        return;
    case 3: pVerificaNumero(Tipo, Index, S("###,##0.00"), false, Ack); return;
    case 4:
        pVerificaMaestro(Tipo, Index, S("Select Descripcion From Destinatario Where codigo = ?"), lblDestinatario,
                         S("Este codigo no existe"), Ack);
        return;
    default: return;
    }
}
