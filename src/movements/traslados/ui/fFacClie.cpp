/*
 * Edits one customer document: header, free-text lines and totals. LPCargaDatos fills the form
 * from a stored document. Typed data passes through LPVerifCampo, which formats each field and,
 * when the amount field is left, has pPasaLineaGrid move the entry fields into the grid. The grid
 * texts are the working copy of the lines: pMuestraBruto sums them into the gross, pCalculaTotales
 * derives the remaining totals from it, and fGraba reads both back into a clsFactura. Nothing is
 * stored until fGraba runs, so line edits and removals stay on screen until then. m_editando and
 * m_propuesto carry state between these steps.
 */
#include "movements/traslados/ui/fFacClie.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "framework/ui/CabezaVentana.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

// An empty session format falls back to two decimals with thousands separators, so the callers can
// pass the session value unchecked.
QString fFormato(const QString& f) { return f.isEmpty() ? S("###,###,##0.00") : f; }
QString fFormatoImporte() { return fFormato(gSesion().formatoImporte); }
QString fFormatoCantidad() { return fFormato(gSesion().formatoCantidad); }
const QString kPrecio = QStringLiteral("###,###,###,##0.000");
const QString kDos = QStringLiteral("###,###,###,##0.00");
const QString kEntero = QStringLiteral("###,##0");
void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }

// Captions by field index, 0 to 18. An empty entry belongs to a field shown without a caption: the
// line being entered (3, 4, 5, 11, 12) and the two hidden fields.
const char* kEtiquetas[19] = {"Año..:", "Cliente.............................:", "Fecha Factura.................:",
                              "", "", "", "Dto. Especial..:", "% I.V.A.................:", "Total Documento....:",
                              "Total Bruto.......:", "Num. Factura....................:", "", "",
                              "Importe I.V.A.........:", "Total Base I.V.A....:", "% Retención.........:",
                              "Importe Reten.......:", "", ""};

}  // namespace

// One path shared by all windows of this class. The reference lets a caller assign it, and the
// value holds until it is assigned again.
QString& fFacClie::sRutaExporta() {
    static QString r;
    return r;
}

fFacClie::fFacClie(QWidget* parent) : clsVentanaDatos(S("fFacClie"), parent) { pConstruye(); }

// pCamposRotulados has to run before anything touches Campo or Label by index, since the rest of
// the method just places and configures the fields it made.
void fFacClie::pConstruye() {
    setWindowTitle(S("Entrada de Albaranes....."));
    pCreaBarras({0, 2, 3, 6, 7}, false);
    // Column names for fields 0 to 11. The entries of the line fields (3, 4, 5, 11) are empty
    // because those values belong to a line and not to the header.
    const char* columnas[12] = {"Anio", "Cliente", "Fecha", "", "", "", "TotalDto1", "IVA", "TotalFactura", "TotalBase",
                                "NroFactura", ""};
    pCamposRotulados(*this, kEtiquetas, 19, columnas, 12);
    Campo[0]->setMaxLength(4);
    Campo[1]->setMaxLength(3);
    Campo[10]->setMaxLength(9);
    Campo[12]->setMaxLength(255);
    for (int i : {3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16}) Campo[i]->setAlignment(Qt::AlignRight);
    // Total, VAT amount and VAT base are results of pCalculaTotales, so typing in them is blocked.
    Campo[8]->setReadOnly(true);
    Campo[13]->setReadOnly(true);
    Campo[14]->setReadOnly(true);
    auto* raiz = new QVBoxLayout(Fondo);
    auto* cab = new QGridLayout;
    raiz->addLayout(cab);
    cab->addWidget(Label[10], 0, 0);
    cab->addWidget(Campo[10], 0, 1);
    cab->addWidget(Label[0], 0, 2);
    cab->addWidget(Campo[0], 0, 3);
    cab->addWidget(Label[2], 1, 0);
    cab->addWidget(Campo[2], 1, 1);
    cab->addWidget(Label[1], 2, 0);
    cab->addWidget(Campo[1], 2, 1);
    DescClie = new QLabel(Fondo);
    DescDirec = new QLabel(Fondo);
    DescPobla = new QLabel(Fondo);
    DescNIF = new QLabel(Fondo);
    DescPostal = new QLabel(Fondo);
    DescClie->setObjectName(S("DescClie"));
    DescDirec->setObjectName(S("DescDirec"));
    DescPobla->setObjectName(S("DescPobla"));
    DescNIF->setObjectName(S("DescNIF"));
    DescPostal->setObjectName(S("DescPostal"));
    cab->addWidget(DescClie, 2, 2, 1, 2);
    cab->addWidget(DescDirec, 3, 1, 1, 3);
    cab->addWidget(DescPobla, 4, 1, 1, 3);
    cab->addWidget(new QLabel(S("N.I.F.:"), Fondo), 5, 0);
    cab->addWidget(DescNIF, 5, 1);
    cab->addWidget(new QLabel(S("Cod. Postal....................:"), Fondo), 5, 2);
    cab->addWidget(DescPostal, 5, 3);
    // the line being entered: number, article, price, quantity, amount
    auto* linea = new QHBoxLayout;
    raiz->addLayout(linea);
    linea->addWidget(Campo[11], 1);
    linea->addWidget(Campo[12], 5);
    linea->addWidget(Campo[3], 2);
    linea->addWidget(Campo[4], 2);
    linea->addWidget(Campo[5], 2);
    Grid = fNombrado<QTableWidget>("Grid", 1, 5, Fondo);
    Grid->horizontalHeader()->hide();
    pRejillaLectura(Grid);
    Grid->horizontalHeader()->setStretchLastSection(false);
    raiz->addWidget(Grid, 1);
    auto* pie = new QGridLayout;
    raiz->addLayout(pie);
    BotonDesel = fNombrado<QPushButton>("BotonDesel", S("Borrar Línea"), Fondo);
    BotonDesel->setEnabled(false);
    chkReten = fNombrado<QCheckBox>("chkReten", S("Retención Sobre la Base"), Fondo);
    chkLogo = fNombrado<QCheckBox>("chkLogo", S("Mostrar Logotipo"), Fondo);
    pie->addWidget(BotonDesel, 0, 0);
    pie->addWidget(chkReten, 1, 0);
    pie->addWidget(chkLogo, 2, 0);
    // Two blocks of four rows, each a caption and its field. For k = 5 the field is 15, placed in
    // row 1 with its caption in column 3 and the field in column 4.
    const int orden[] = {9, 6, 14, 7, 13, 15, 16, 8};
    for (int k = 0; k < 8; ++k) {
        pie->addWidget(Label[orden[k]], k % 4, 1 + (k / 4) * 2);
        pie->addWidget(Campo[orden[k]], k % 4, 2 + (k / 4) * 2);
    }
    // the stored withholding mode and the farm code are kept out of sight
    for (int k : {17, 18}) {
        Campo[k]->setVisible(false);
        Label[k]->setVisible(false);
    }
    for (int k : {3, 4, 5, 11, 12, 17, 18}) Label[k]->setVisible(false);
    pCierraCampos();
    // the header from the year down, a line through number, article, price, quantity and
    // amount, then the totals that can be typed
    pOrdenCampos({0, 10, 2, 1, 11, 12, 3, 4, 5, 9, 6, 7, 15, 16});
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { pEditaLinea(fila); });
    connect(BotonDesel, &QPushButton::clicked, this, [this] { pBorraLinea(); });
    // clicked is not emitted by setChecked, so restoring the box during a load starts no
    // calculation; LPCargaDatos runs its own once all values are in.
    connect(chkReten, &QCheckBox::clicked, this, [this] { pCalculaTotales(); });
}

// ElCodigo gets its default before pIniciaForm: "IS NULL" when year and number are both empty,
// "Anio" as soon as one of them is given. A value set beforehand is kept.
void fFacClie::pCarga() {
    if (ElCodigo.isEmpty()) ElCodigo = (mAnio.isEmpty() && mAlba.isEmpty()) ? S("IS NULL") : S("Anio");
    pIniciaForm(this, 9165, 11340);
    // a stored document keeps its key
    const bool nuevo = fTieneBit(Tag, EstadoTag::Alta);
    Campo[0]->setEnabled(nuevo);
    Campo[10]->setEnabled(nuevo);
}

// Until this has run, LPVerifCampo skips field 11 unless Tipo is "Actua", and pPasaLineaGrid does
// not send the focus back to the entry line.
void fFacClie::pPrimeraActivacion() {
    m_activada = true;
    pFocoPrimerCampo(this, 11);
}

// Counts rows with text in at least one of the five cells. The grid keeps a blank row when it has
// no lines, so rowCount() can be 1 while this gives 0; use this one to ask whether there are
// lines.
int fFacClie::fLineas() const {
    int n = 0;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        bool hay = false;
        for (int c = 0; c < 5 && !hay; ++c) hay = Grid->item(r, c) && !Grid->item(r, c)->text().isEmpty();
        if (hay) ++n;
    }
    return n;
}

void fFacClie::LPIniciaTodo() {
    for (int i = 0; i <= 15; ++i) Campo[i]->clear();
    for (QLabel* l : {DescClie, DescDirec, DescPobla, DescNIF, DescPostal}) l->clear();
    Grid->clearContents();
    // One blank row stays as the place of the first line; pPasaLineaGrid writes into it instead of
    // appending.
    Grid->setRowCount(1);
    m_editando = false;
    m_propuesto = false;
    BotonDesel->setEnabled(false);
}

// The form is cleared before reading, so a failed read leaves it blank and not showing the
// previous document. Header and stored totals go in first, then the lines, and the totals are
// recalculated last.
void fFacClie::LPCargaDatos() {
    LPIniciaTodo();
    clsFactura f;
    if (clsErrorBD error; !fLeeFactura(mAnio, mAlba, f, error)) {
        pMensajeErrorBD(error, S("Albaranes"));
        return;
    }
    const QString fc = fFormatoCantidad();
    Campo[0]->setText(f.anio);
    Campo[1]->setText(f.cliente);
    Campo[2]->setText(f.fecha);
    Campo[6]->setText(fFormatoNumero(f.dto, fc));
    Campo[7]->setText(fFormatoNumero(f.iva, fc));
    Campo[8]->setText(fFormatoNumero(f.totalFactura, fc));
    Campo[9]->setText(fFormatoNumero(f.totalBase, fc));
    Campo[10]->setText(f.numero);
    for (int i = 0; i <= 10; ++i) {
        bool ack = true;
        if (i >= 3 && i <= 5) continue;  // no line is being entered
        LPVerifCampo(S("Carga"), i, ack);
    }
    // The checks of fields 6 and 7 in the loop have already run pCalculaTotales, with this field
    // empty and turned into 0. The stored percentage and mode therefore go in after the loop, and
    // the calculation at the end replaces those interim totals.
    Campo[15]->setText(fFormatoNumero(f.reten, fFormatoImporte()));
    Campo[17]->setText(f.retenBase ? S("S") : S("N"));
    chkReten->setChecked(f.retenBase);
    Grid->clearContents();
    Grid->setRowCount(f.lineas.isEmpty() ? 1 : static_cast<int>(f.lineas.size()));
    Grid->setUpdatesEnabled(false);
    double bruto = 0;
    for (int r = 0; r < f.lineas.size(); ++r) {
        const clsLineaFactura& l = f.lineas[r];
        const QString textos[5] = {fFormatoNumero(l.fecha, kEntero), l.articulo, fFormatoNumero(l.pvp, kPrecio),
                                   fFormatoNumero(l.cantidad, fFormatoCantidad()),
                                   fFormatoNumero(l.importe, fFormatoImporte())};
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem(textos[c]);
            if (c != 1) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Grid->setItem(r, c, it);
        }
        // The gross adds the rounded text and not l.importe, so it matches what the user can add
        // up and what pMuestraBruto gives later. With two decimals, two lines of 10.004 show 10.00
        // each and sum to 20.00, where the raw values would give 20.01.
        bruto += fNumeroDeTexto(textos[4]);
    }
    Grid->setUpdatesEnabled(true);
    // A document without lines keeps its stored gross; with lines, their sum replaces it.
    if (!f.lineas.isEmpty()) Campo[9]->setText(fFormatoNumero(bruto, fFormatoImporte()));
    bool ack = true;
    LPVerifCampo(S("Carga"), 9, ack);
    pCalculaTotales();
    BotonDesel->setEnabled(fLineas() > 0);
}

bool fFacClie::fAyudaCampo(int Index) {
    IndexAyu = {Index};
    TipoAyuda.clear();
    // The filter is set to "S" for the price, quantity and amount fields and emptied for the rest,
    // so it does not linger from an earlier request. Help opens for the customer field; other
    // fields return false.
    mTipoFiltro = (Index == 3 || Index == 4 || Index == 5) ? S("S") : QString();
    if (Index == 1) {
        return fPonAyuda(*this, S("Clientes"), S("Clientes"), 2);
    }
    return false;
}

void fFacClie::pSalidaDeCampo(int i, QWidget* ahora) { clsVentanaDatos::pSalidaDeCampo(i, ahora); }

// Ack is written on failure and otherwise left as it came, so the caller sets it to true first.
// Tipo tells why the check runs: just "LostFocus" moves the focus or posts the line, so the
// "Carga" checks made while loading do neither.
void fFacClie::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    auto falla = [&](const QString& m) {
        Ack = false;
        pError(m);
    };
    if (Index != 12) c->setText(c->text().toUpper());
    const QString texto = c->text().trimmed();
    switch (Index) {
    case 0: {
        if (texto.isEmpty()) {
            c->setText(QString::number(QDate::currentDate().year()));
            break;
        }
        // The year is tested by building a full date: 2024 becomes 01/01/2024. The date is then
        // dropped and the field keeps the text as typed.
        QString f = S("01/01/") + texto;
        bool ok = false;
        pValidaFecha(f, ok);
        if (!ok) falla(S("Formato de Fecha Invalido"));
        break;
    }
    case 1: {
        clsDatosCliente d;
        const bool hay = fDatosCliente(texto, d);
        // The labels are written before the result is judged, so a wrong code does not stay beside
        // the details of the customer shown before.
        DescClie->setText(d.nombre);
        DescDirec->setText(d.direccion);
        DescPobla->setText(hay ? d.poblacion : QString());
        DescNIF->setText(d.nif);
        DescPostal->setText(d.postal);
        if (!hay) falla(S("Cliente incorrecto"));
        break;
    }
    case 2:
        if (!fFechaOHoy(c)) falla(S("Formato de Fecha Invalido"));
        break;
    case 10: {
        // An empty number on a new document is filled with the next one and flagged as proposed.
        // On a stored document it is left empty.
        if (texto.isEmpty()) {
            if (fTieneBit(Tag, EstadoTag::Alta)) {
                c->setText(fSiguienteFactura());
                m_propuesto = true;
            }
            break;
        }
        const QString numero = fFormatoNumeroFactura(texto);
        // The proposed flag is dropped when formatting changes the text. It matters again in
        // fGraba, which hands it to fGrabaFactura.
        if (numero != c->text()) m_propuesto = false;
        c->setText(numero);
        // The duplicate test is limited to new documents, because a stored one would find itself.
        // A number still flagged as proposed is not tested here.
        if (fTieneBit(Tag, EstadoTag::Alta) && !m_propuesto && fExisteFactura(Campo[0]->text(), numero))
            falla(S("Este Albarán ya existe"));
        break;
    }
    case 11:
        if (!m_activada && Tipo != QLatin1String("Actua")) break;
        if (texto.isEmpty()) {
            c->setText(S("0"));
            // Leaving the line number empty ends the line entry: the focus jumps to the gross,
            // past the other line fields. An empty article does the same.
            if (Tipo == QLatin1String("LostFocus")) Campo[9]->setFocus(Qt::OtherFocusReason);
            break;
        }
        if (!fEsNumero(texto)) {
            falla(S("Este Dato debeSer Numérico"));
            break;
        }
        c->setText(fFormatoNumero(fNumeroDeTexto(texto), kEntero));
        break;
    case 12:
        c->setText(c->text().toUpper());
        if (texto.isEmpty() && Tipo == QLatin1String("LostFocus")) Campo[9]->setFocus(Qt::OtherFocusReason);
        break;
    case 3:
        c->setText(fFormatoNumero(fNumeroDeTexto(texto), kPrecio));
        break;
    case 4:
        c->setText(fFormatoNumero(fNumeroDeTexto(texto), kDos));
        // The quantity comes after the price in the tab order, so the amount is worked out here:
        // 2.500 by 4 gives 10.00. The user can still type over it in the next field.
        Campo[5]->setText(fFormatoNumero(fNumeroDeTexto(Campo[3]->text()) * fNumeroDeTexto(c->text()), kDos));
        break;
    case 5:
        c->setText(fFormatoNumero(fNumeroDeTexto(texto), kDos));
        // The amount is the last field of the line, so leaving it posts the line to the grid.
        if (Tipo == QLatin1String("LostFocus")) pPasaLineaGrid();
        break;
    case 9:
        c->setText(fFormatoNumero(fNumeroDeTexto(texto), kDos));
        break;
    case 6:
    case 7:
    case 15:
    case 16:
        pCalculaTotales();
        break;
    default:
        break;
    }
}

// Sums the amount column, skipping missing cells, and overwrites field 9, a typed gross included.
// Field 9 has to be set before pCalculaTotales, which starts from it.
void fFacClie::pMuestraBruto(const QString& formato) {
    double bruto = 0;
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (QTableWidgetItem* it = Grid->item(r, 4)) bruto += fNumeroDeTexto(it->text());
    Campo[9]->setText(fFormatoNumero(bruto, formato));
    pCalculaTotales();
}

// Picks the target row in this order: the row being edited, the blank row of an empty grid, or a
// new row at the end. The entry fields are then copied, the totals refreshed and the fields
// emptied for the next line.
void fFacClie::pPasaLineaGrid() {
    int fila = -1;
    // The edited row is taken from the grid's current cell, which pEditaLinea set; the flag alone
    // does not say which row it is.
    if (m_editando && Grid->currentRow() >= 0) {
        fila = Grid->currentRow();
    } else if (fLineas() == 0) {
        fila = 0;  // the empty row a removal of the only line left
        if (Grid->rowCount() == 0) Grid->setRowCount(1);
    } else {
        // The limit applies to added lines, as an edited row took the first branch. On refusal the
        // typed values stay in the entry fields and the grid is unchanged.
        if (fLineas() >= kMaxLineasFactura) {
            pError(S("Un documento no puede tener más de 999 líneas."));
            return;
        }
        fila = Grid->rowCount();
        Grid->insertRow(fila);
    }
    const QString textos[5] = {fFormatoNumero(fNumeroDeTexto(Campo[11]->text()), kEntero), Campo[12]->text(),
                               fFormatoNumero(fNumeroDeTexto(Campo[3]->text()), kPrecio),
                               fFormatoNumero(fNumeroDeTexto(Campo[4]->text()), fFormatoCantidad()),
                               fFormatoNumero(fNumeroDeTexto(Campo[5]->text()), fFormatoImporte())};
    for (int c = 0; c < 5; ++c) {
        auto* it = new QTableWidgetItem(textos[c]);
        if (c != 1) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table owns the item and deletes the one it replaces, so an edited row needs no
        // clearing first.
        Grid->setItem(fila, c, it);
    }
    pMuestraBruto(fFormatoImporte());
    for (int k : {3, 4, 5, 11, 12}) Campo[k]->clear();
    m_editando = false;
    BotonDesel->setEnabled(fLineas() > 0);
    // This runs while field 5 is losing the focus. The queued call waits until that focus change
    // is over; set directly, the focus could be taken away again by the move under way.
    if (m_activada)
        QMetaObject::invokeMethod(this, [this] { Campo[11]->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

// Copies the row into the entry fields and leaves it in the grid, so an edit that is not completed
// loses nothing. The row is rewritten when pPasaLineaGrid finds m_editando set.
void fFacClie::pEditaLinea(int fila) {
    if (fila < 0 || fila >= Grid->rowCount()) return;
    m_editando = true;
    Grid->setCurrentCell(fila, 0);
    // Entry field for each grid column: number, article, price, quantity, amount. pPasaLineaGrid
    // writes the columns in the same order, so a change here has to be made there too.
    const int campos[5] = {11, 12, 3, 4, 5};
    for (int c = 0; c < 5; ++c) Campo[campos[c]]->setText(Grid->item(fila, c) ? Grid->item(fila, c)->text() : QString());
    Campo[11]->setFocus(Qt::OtherFocusReason);
}

void fFacClie::pBorraLinea() {
    const int fila = Grid->currentRow();
    if (fila < 0 || fila >= Grid->rowCount()) return;
    const QString articulo = Grid->item(fila, 1) ? Grid->item(fila, 1)->text() : QString();
    if (fMuestraMensaje(S("Desea realmente anular codigo ") + articulo, S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) != Boton::Si)
        return;
    if (Grid->rowCount() > 1) {
        Grid->removeRow(fila);
    } else {
        // The last row is emptied and not removed, which keeps row 0 for the next line and for the
        // test in fGraba. takeItem hands over the item, so it has to be deleted here; a null from
        // an empty cell does no harm.
        for (int c = 0; c < 5; ++c) delete Grid->takeItem(fila, c);
    }
    // The row under edit may be gone or have moved up. With the flag left on, the next line
    // entered would overwrite whichever row is current.
    m_editando = false;
    pMuestraBruto(kDos);
    fMuestraMensaje(S("Recuerde que para ser efectiva esta operación ") + S("\r\n") + S("Debe de actualizar la ficha"),
                    S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
    BotonDesel->setEnabled(fLineas() > 0);
}

// Turns empty discount, VAT and withholding percentages into 0 and reformats them, then takes the
// arithmetic from fCalculaTotalesFactura. The withholding mode is read from the check box, not
// from hidden field 17. The values are set with setText and no field check is called, so the call
// from LPVerifCampo does not loop.
void fFacClie::pCalculaTotales() {
    const QString fi = fFormatoImporte();
    for (int k : {6, 7, 15}) {
        if (Campo[k]->text().trimmed().isEmpty()) Campo[k]->setText(S("0"));
        Campo[k]->setText(fFormatoNumero(fNumeroDeTexto(Campo[k]->text()), fi));
    }
    const clsTotalesFactura t =
        fCalculaTotalesFactura(fNumeroDeTexto(Campo[9]->text()), fNumeroDeTexto(Campo[6]->text()),
                               fNumeroDeTexto(Campo[7]->text()), fNumeroDeTexto(Campo[15]->text()), chkReten->isChecked(), fi);
    Campo[14]->setText(fFormatoNumero(t.base, fi));
    Campo[13]->setText(fFormatoNumero(t.importeIva, fi));
    Campo[16]->setText(fFormatoNumero(t.importeReten, fi));
    Campo[8]->setText(fFormatoNumero(t.total, kDos));
}

// Returns true when the document was stored. A failed field check or a refused save returns false
// and leaves the form as it was, ready for another try.
bool fFacClie::fGraba() {
    if (Grid->rowCount() == 0) return false;
    if (!fVerificaCamposConFoco(*this, 12)) return false;
    const bool nuevo = fTieneBit(Tag, EstadoTag::Alta);
    clsFactura f;
    f.anio = Campo[0]->text().trimmed();
    f.numero = Campo[10]->text().trimmed();
    f.cliente = Campo[1]->text().trimmed();
    f.fecha = Campo[2]->text().trimmed();
    // Amounts are read from the formatted texts, so what is stored is the rounded value on screen.
    f.dto = fNumeroDeTexto(Campo[6]->text());
    f.iva = fNumeroDeTexto(Campo[7]->text());
    f.totalFactura = fNumeroDeTexto(Campo[8]->text());
    f.totalBase = fNumeroDeTexto(Campo[9]->text());
    f.reten = fNumeroDeTexto(Campo[15]->text());
    f.retenBase = chkReten->isChecked();
    // A posted line has text in its first cell, because an empty number is formatted as 0. An
    // empty first cell in row 0 thus marks the blank row, and the document is saved without lines.
    const bool hayLineas = Grid->item(0, 0) && !Grid->item(0, 0)->text().isEmpty();
    for (int r = 0; hayLineas && r < Grid->rowCount(); ++r) {
        auto t = [&](int c) { return Grid->item(r, c) ? Grid->item(r, c)->text() : QString(); };
        clsLineaFactura l;
        // The fecha member of a line carries the number of column 0, the same way LPCargaDatos
        // reads it.
        l.fecha = fNumeroDeTexto(t(0));
        l.articulo = t(1);
        l.pvp = fNumeroDeTexto(t(2));
        l.cantidad = fNumeroDeTexto(t(3));
        l.importe = fNumeroDeTexto(t(4));
        f.lineas.append(l);
    }
    clsAvisos avisos;
    const GrabaFactura grabada = fGrabaFactura(f, nuevo, m_propuesto, avisos);
    // Shown before the result is tested, so the messages of a refused save appear as well.
    pMuestraAvisos(avisos);
    if (grabada != GrabaFactura::Grabada) return false;
    if (nuevo) {
        // The form is emptied for the next new document before the print question, so the printing
        // below takes year and number from f and not from the fields.
        LPIniciaTodo();
        Tag = EstadoTag::Alta;
        if (fMuestraMensaje(S("Desea Imprimir el Documento (S/N)?"), S("ATENCIÓN"), Icono::Informacion, QString(),
                            QString(), Boton::SiNo) == Boton::Si)
            fSacaListado([&](QString& error) {
                return fImprimeFactura(f.anio, f.numero, chkLogo->isChecked(), error, sRutaExporta());
            });
        Campo[0]->setFocus(Qt::OtherFocusReason);
    } else {
        Campo[10]->setText(f.numero);
    }
    return true;
}

void fFacClie::LPBoton(int Index) {
    switch (Index) {
    case 2: fGraba(); return;
    case 3: {
        // A new document has no stored record to delete.
        if (fTieneBit(Tag, EstadoTag::Alta)) return;
        // both questions first: a No to either changes nothing
        if (fMuestraMensaje(S("Primeramente va a borrar todas las líneas ¿¿ESTÁ SEGURO??"), S("ATENCIÓN"),
                            Icono::Informacion, QString(), QString(), Boton::SiNo) != Boton::Si)
            return;
        if (fMuestraMensaje(S("¿Desea Borrar esta Ficha (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                            Boton::SiNo) != Boton::Si)
            return;
        clsAvisos avisos;
        const bool borrada = fBorraFactura(Campo[0]->text(), Campo[10]->text(), avisos);
        pMuestraAvisos(avisos);
        // If the deletion fails the window stays open with its data, after the messages.
        if (borrada) fMarco()->close();
        return;
    }
    case 6:
        // Printing receives the key and the logo choice, not the grid, so the lines on screen are
        // not handed to it.
        fSacaListado([&](QString& error) {
            return fImprimeFactura(Campo[0]->text(), Campo[10]->text(), chkLogo->isChecked(), error, sRutaExporta());
        });
        return;
    default: pBotonEstandar(this, nullptr, Index, 11); return;
    }
}

void pRegistraVentanaFacClie() {
    pRegistraVentana(S("fFacClie"), [] { return static_cast<clsVentanaDatos*>(new fFacClie); });
}
