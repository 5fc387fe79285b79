/*
 * Builds three record forms of the field registers: one class for biocides and one shared by the
 * origin of production means and the destination of production. The shared class is driven by a
 * Forma, which gives the register's definition, its code fields with their lookups and messages,
 * and how the quantity is treated. Fields are known by the order in which they are created, and
 * fIndiceCodigo turns a field number into a position in the list of codes. Lookup and checks both
 * go through it, so the layout and that function have to change together.
 */
#include "registers/ui/frmRegistrosCampo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "registers/RegistrosCampo.h"
#include "platform/TextoFuente.h"

namespace {

// The last index is 2, for Codigo, Finalidad and Composicion. The trade name is a label filled
// from the code, so it has no number.
clsDefRegistro fDefProBio() {
    return fDefRegistro(S("frmRegProBio"), S("Ficha de Registro de Productos Biocidas."),
                        S("Mantenimiento de Registro de Productos Biocidas."),
                        S("Introduzca los datos del Registro de Productos Biocidas."),
                        S("RegProBio"), 6840, 3480, 2, {0});
}

// The order of the codes fixes the field numbers: Producto becomes field 2, Fabricante 4 and
// Proveedor 5, with the quantity between them as 3. That is why the last index given is 5. The
// supplier's name is read from the column nombre, the other two from Descripcion.
clsFichaMovimiento::Forma fFormaOriMed() {
    return {fDefRegistro(S("frmOriMed"), S("Ficha de Origen de Medios para la Producción."),
                         S("Mantenimiento de O.M. de la Produccion"),
                         S("Introduzca los datos de los O.M. de la Produccion"),
                         S("OriMed"), 6840, 4110, 5, {0, 1, 2}, {0, 2, 3, 7}),
            {{S("Producto"), S("Tipo de producto Adquirido....:"), S("Producto"),
              fConsultaNombreMaestro(S("Producto"), S("Descripcion")), S("Este producto no existe")},
             {S("Fabricante"), S("Fabricante / Nº Autorización..:"), S("Fabricante"),
              fConsultaNombreMaestro(S("Fabricante"), S("Descripcion")), S("Este codigo no existe")},
             {S("Proveedor"), S("Proveedor..............................:"), S("Proveedor"),
              fConsultaNombreMaestro(S("Proveedor"), S("nombre")), S("Este codigo no existe")}},
            S("Cantidad.................................:"),
            true};
}

// With two codes the fields end at 4, Destinatario. The closing false leaves the quantity without
// the typing filter that the other register has.
clsFichaMovimiento::Forma fFormaDestiPro() {
    return {fDefRegistro(S("frmDestiPro"), S("Ficha de Destino de la Producción."),
                         S("Mantenimiento de Destino de la Producción."),
                         S("Introduzca los datos de los Destino de la Producción."),
                         S("DestinoPro"), 6840, 3735, 4, {0, 1}, {0, 2, 3, 7}),
            {{S("TipoProd"), S("Tipo de Producción................:"), S("TipoProd"),
              fConsultaNombreMaestro(S("TipoProd"), S("Descripcion")), S("Este producto no existe")},
             {S("Destinatario"), S("Destinatario Producción........:"), S("Destinatario"),
              fConsultaNombreMaestro(S("Destinatario"), S("Descripcion")), S("Este codigo no existe")}},
            S("Producción Total (Tm)............:"),
            false};
}

// A lookup list of a master of the shared-tables file.
bool fAyudaMaestro(clsVentanaDatos* f, const QString& tabla) {
    // Returns true in all cases, so that a caller can end with it and report that the field has a
    // list.
    f->SQLAyuda = tabla;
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
    mNombres << lblProducto;
    fCampoEn(g, 2, 0, S("Finalidad"), S("Finalidad.................................:"), 60);
    fCampoEn(g, 3, 0, S("Composicion"), S("Composición..........................:"), 60);
    pMonta(cuerpo);
}

bool frmRegProBio::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro.clear();
    // The test on Index comes first, so for the other fields the lookup members are left as they
    // were.
    return Index == 0 && fAyudaMaestro(this, S("Biocida"));
}

void frmRegProBio::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    // the locked code of a loaded line is still looked up, so that its name shows
    if (!c || (!c->isEnabled() && Tipo != QLatin1String("Carga"))) return;
    if (Index == 0)
        pVerificaMaestro(Tipo, Index, fConsultaNombreMaestro(S("biocida"), S("Descripcion")), lblProducto,
                         S("Este producto no existe"), Ack);
    else
        pVerificaObligatorio(Tipo, Index, false, S("Este dato es obligatorio"), Ack);
}

// ---- origin and destination ------------------------------------------------------------------

clsFichaMovimiento::clsFichaMovimiento(RegistroMovimiento r, QWidget* parent)
    : clsFichaMovimiento(r == RegistroMovimiento::OriMed ? fFormaOriMed() : fFormaDestiPro(), parent) {}

// Needs at least two codes in the form, because the quantity field is created along with the
// second one.
clsFichaMovimiento::clsFichaMovimiento(const Forma& forma, QWidget* parent)
    : clsFichaRegistro(forma.def, parent), m_codigos(forma.codigos), m_filtraCantidad(forma.filtraCantidad) {
    const QList<Codigo>& codigos = forma.codigos;
    auto* cuerpo = new QWidget;
    auto* g = new QGridLayout(cuerpo);
    fCampoEn(g, 0, 0, S("Fecha"), S("Fecha.....................................:"), 10);
    fCampoEn(g, 1, 0, S("Orden"), S("Orden......................................:"), 10);
    for (int k = 0; k < codigos.size(); ++k) {
        // the product's code before the quantity, the others after it
        const int fila = k == 0 ? 2 : k + 3;
        if (k == 1)
            fCampoEn(g, 3, 0, S("Cantidad"), forma.rotuloCantidad, 0)->setAlignment(Qt::AlignRight);
        fCampoEn(g, fila, 0, codigos[k].columna, codigos[k].rotulo, 4);
        // One label is added per code, so m_etiquetas[k] belongs to m_codigos[k]; LPVerifCampo
        // counts on that. The first is called lblProducto in both registers, the others after
        // their table, such as lblFabricante.
        m_etiquetas << fEtiquetaNombre(g, fila, 2, k == 0 ? S("lblProducto") : S("lbl") + codigos[k].tabla);
        mNombres << m_etiquetas.last();
    }
    pMonta(cuerpo);
}

// Field 2 is code 0; from 4 on the quantity in between is skipped, so 5 gives 2. With two codes 5
// gives -1, as do the date, the order and the quantity.
int clsFichaMovimiento::fIndiceCodigo(int Index) const {
    if (Index == 2) return 0;
    return Index >= 4 && Index - 3 < m_codigos.size() ? Index - 3 : -1;
}

bool clsFichaMovimiento::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro.clear();
    // The filter is set again on each call, since it was cleared just above; it applies only to
    // the register whose form asks for it.
    if (Index == 3 && m_filtraCantidad) mTipoFiltro = S("N");
    const int k = fIndiceCodigo(Index);
    return k >= 0 && fAyudaMaestro(this, m_codigos[k].tabla);
}

void clsFichaMovimiento::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    // A disabled field is accepted as it stands, with Ack left true.
    if (!c || !c->isEnabled()) return;
    if (Index == 0) {
        pVerificaFecha(Tipo, Index, Ack);
    } else if (Index == 1) {
        pVerificaObligatorio(Tipo, Index, true, S("Este campo no puede ser vacio"), Ack);
    } else if (Index == 3) {
        // The format is fixed here with two decimals and does not depend on filtraCantidad, which
        // affects only the typing filter.
        pVerificaNumero(Tipo, Index, S("###,##0.00"), false, Ack);
    } else if (const int k = fIndiceCodigo(Index); k >= 0) {
        // The same k picks the query, the message and the label for the name, so one branch serves
        // the codes of both registers.
        pVerificaMaestro(Tipo, Index, m_codigos[k].busqueda, m_etiquetas[k], m_codigos[k].mensaje, Ack);
    }
}
