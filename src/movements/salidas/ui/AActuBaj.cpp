/*
 * Turns a provisional exit document into a definitive livestock sale. Choosing a document in the
 * list fills the header fields, the grid of animals and the cost panels. After that the user
 * either ticks rows and edits them one by one in the animal fields, or gives one weight and price
 * for the whole lot. The field checks run when focus moves forward, write the row being edited
 * back to the grid and recompute the margins. Saving copies the window into a plain record and
 * hands it to fGrabaVenta. Two members tie this together: m_fila, the row the animal fields belong
 * to (-1 for none), and m_cargando, raised while code changes widgets so that their signals are
 * ignored.
 */
#include "movements/salidas/ui/AActuBaj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "economics/clsConsulGastos.h"
#include "framework/NumeroLlano.h"
#include "framework/RutinasForm.h"
#include "framework/ui/ColoresCampo.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/clsEnlaceRegistro.h"
#include "masters/Comprobaciones.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/ui/CamposSalida.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsEtiquetaNombre.h"
#include "platform/TextoFuente.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
// A session without a format of its own falls back to thousands separators and two decimals, so a
// figure is never formatted with a blank pattern.
QString fFormato(const QString& f) { return f.trimmed().isEmpty() ? S("###,###,##0.00") : f; }
QString fCantidad(double v) { return fFormatoNumero(v, fFormato(gSesion().formatoCantidad)); }
QString fImporte(double v) { return fFormatoNumero(v, fFormato(gSesion().formatoImporte)); }
// Two decimals whatever the session's formats say; the 2 per cent weight and the rectified weight
// of a loaded row are shown this way.
QString fDosDecimales(double v) { return fFormatoCampo(v, S("###,##0.00")); }
// A value typed in a field, shown in its format without losing a decimal typed.
QString fCampoCantidad(double v) { return fFormatoCampo(v, fFormato(gSesion().formatoCantidad)); }
QString fCampoPrecio(double v) { return fFormatoCampo(v, fFormato(gSesion().formatoPrecio)); }
// Only tells whether the text reads as a number; the value read is dropped, and callers take it
// again with fValorNumero.
bool fNumerico(const QString& t) {
    double n = 0;
    return fNumeroTecleado(t.trimmed(), n);
}
// The weight rounded to the quantity decimals, as its plain text: field 9 reads it back as typed.
QString fPlano(double v) {
    // A negative number of decimals in the configuration counts as 0, so the weight is then
    // rounded to whole units.
    pRedondea(v, qMax<int>(0, gConfiguracion().DecimalesCantidad));
    return fNumeroLlano(v);
}

// The window's width never follows the values it shows: every field, name and figure that
// changes while the user works keeps the room of its widest value, given here as a sample.
int fAnchoTexto(const QWidget* w, const QString& muestra) { return w->fontMetrics().horizontalAdvance(muestra) + 8; }
void pAnchoFijo(QLabel* l, const QString& muestra) { l->setFixedWidth(fAnchoTexto(l, muestra)); }
// A line edit needs more than its text: the style is asked how large the whole field must be for
// the sample, frame included, so the width holds under any style.
void pAnchoFijo(QLineEdit* c, const QString& muestra) {
    QStyleOptionFrame opcion;
    opcion.initFrom(c);
    const QSize texto(c->fontMetrics().horizontalAdvance(muestra), c->fontMetrics().height());
    c->setFixedWidth(c->style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, texto, c).width() + 4);
}
// a name's room: about 18 characters of the font; a longer name is shortened with "…"
const char* const kMuestraNombre = "CARNES DEL SUR, S";
const char* const kMuestraCifra = "-9.999.999,99";

// The order is that of the headers in pPreparaGrid and, from cCodigo on, of the texts in
// pAnadeLineaGrid; a column added or moved here must be moved there too. fRejilla also gives some
// of these positions to the base class.
enum Col { cTick, cCodigo, cNac, cSexo, cRaza, cLote, cPeso, cSacrif, cPrecio, cVivo, cCerti };
// What the exit window's "Borrar" and "Modificar Certificación" read.
clsVentanaSalida::tRejillaSalida fRejilla() { return {cCodigo, cSexo, cCerti, S("ATENCIÓN")}; }

// The position is the field number: caption i belongs to Campo[i], the number that the checks, the
// tab order and the layout all use.
const char* kEtiquetas[18] = {"Nº. Provisional:",
                              "Fecha de Baja...............:",
                              "Causa............................:",
                              "Destino..........................:",
                              "Cliente...........................:",
                              "Matadero.......................:",
                              "Linea de Sacrificio.........:",
                              "Tipo de Impuesto...........:",
                              "Doc. S. O. A.:",
                              "Peso en Kgms...:",
                              "Nº. Sacrificio.....:",
                              "Eur/Kgms..........:",
                              "Descuento Eur.:",
                              "Observaciones..............:",
                              "Peso vivo.........:",
                              "Fecha....:",
                              "Nº D.U.A.",
                              "Hora..:"};

}  // namespace

// One path shared by all windows of this class, returned by reference so that a caller can set it
// before saving; it starts empty and LPBoton passes it on to fGrabaVenta.
QString& AActuBaj::sRutaExporta() {
    static QString r;
    return r;
}

AActuBaj::AActuBaj(QWidget* parent) : clsVentanaSalida(S("AActuBaj"), fRejilla(), parent) { pConstruye(); }

// Builds the window once. The bars and the heading come first, because the layouts that follow
// place the fields and captions found in Campo and Label; the signals are connected last.
void AActuBaj::pConstruye() {
    setWindowTitle(S("Factura de Venta. (Actualización de Salida de Ganado)."));
    pCreaBarras({0, 2, 7}, false);
    auto* raiz = new QHBoxLayout(Fondo);
    auto* izquierda = new QVBoxLayout;
    izquierda->setSpacing(2);
    raiz->addLayout(izquierda, 1);
    pCabezaSalida(*this, izquierda, S("Actualización de Salidas"), kEtiquetas, 18);
    // the observation field holds several lines
    Campo[13]->setProperty("multilinea", true);
    auto* arriba = new QHBoxLayout;
    izquierda->addLayout(arriba);
    auto* provisionales = new QGroupBox(S("Datos Provisionales:  "), Fondo);
    auto* pg = new QGridLayout(provisionales);
    CombGuia = fNombrado<QComboBox>("CombGuia", provisionales);
    CombGuia->setEditable(true);
    // the list of documents, where the number is typed or chosen, is the first box after its
    // caption; the chosen number, never typed, stands beside it
    pg->addWidget(CombGuia, 0, 1);
    // as wide as a whole document number, whatever the list holds
    CombGuia->addItem(QString(18, QLatin1Char('0')));
    pAnchoLista(CombGuia);
    CombGuia->clear();
    pg->addWidget(Campo[0], 0, 2, Qt::AlignLeft);
    // Indexed by field number: a null entry is a field without a name beside it (0, 1 and 6). The
    // others point at the member that receives the new label, so entry 4 fills lblclien, shown
    // next to the client code.
    QLabel** nombres[] = {nullptr, nullptr, &lblCausa, &lblDestino, &lblclien, &lblMatadero, nullptr, &lblTipoImp};
    const char* objetos[] = {"", "", "lblCausa", "lblDestino", "lblclien", "lblMatadero", "", "lblTipoImp"};
    for (int i = 0; i <= 7; ++i) {
        pg->addWidget(Label[i], i, 0);
        if (i > 0) pg->addWidget(Campo[i], i, 1);
        if (nombres[i]) {
            *nombres[i] = new clsEtiquetaNombre(provisionales);
            (*nombres[i])->setObjectName(S(objetos[i]));
            pAnchoFijo(*nombres[i], S(kMuestraNombre));
            pg->addWidget(*nombres[i], i, 2);
        }
    }
    // the fields as wide as a date (the document's whole number is in the list)
    for (int i = 0; i <= 7; ++i) pAnchoFijo(Campo[i], S("00/00/00000"));
    // rows close together, so that the grid below shows five animals on a screen 768 high
    pg->setVerticalSpacing(2);
    pg->setContentsMargins(3, 2, 3, 2);
    arriba->addWidget(provisionales, 1);
    auto* derecha = new QGridLayout;
    derecha->setVerticalSpacing(2);
    arriba->addLayout(derecha);
    QPalette pal = Label[8]->palette();
    pal.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    Label[8]->setPalette(pal);
    pRotulaCamposSalida(derecha, *this, {8, 12, 13}, 0);
    CheckPeso = fNombrado<QCheckBox>("CheckPeso", S("Peso total."), Fondo);
    chkPesada = fNombrado<QCheckBox>("chkPesada", S("Incluir Pesos como \"Ultima Pesada\""), Fondo);
    derecha->addWidget(CheckPeso, 3, 0, 1, 2);
    derecha->addWidget(chkPesada, 4, 0, 1, 2);
    GroupBox1 = fNombrado<QGroupBox>("GroupBox1", S(" Operador Exportador"), Fondo);
    auto* og = new QGridLayout(GroupBox1);
    og->setVerticalSpacing(2);
    og->setContentsMargins(3, 2, 3, 2);
    cmbOperador = fNombrado<QComboBox>("cmbOperador", GroupBox1);
    og->addWidget(cmbOperador, 0, 0, 1, 2);
    int r = 1;
    for (int k : {15, 16, 17}) {
        og->addWidget(Label[k], r, 0);
        og->addWidget(Campo[k], r, 1);
        ++r;
    }
    derecha->addWidget(GroupBox1, 5, 0, 1, 2);
    // the official data of the animal being edited
    auto* oficiales = new QGroupBox(S("Datos Oficiales: "), Fondo);
    auto* og2 = new QGridLayout(oficiales);
    og2->setVerticalSpacing(2);
    og2->setContentsMargins(6, 2, 6, 2);
    lblIden = new clsEtiquetaNombre(oficiales);
    lblIden->setObjectName(S("lblIden"));
    pAnchoFijo(lblIden, S("ES012345678901"));
    // three pairs a row: the animal, its weight and slaughter number; the 2 per cent weight,
    // live weight and price; the rectified weight
    og2->addWidget(new QLabel(S("Nº. Identificativo:"), oficiales), 0, 0);
    og2->addWidget(lblIden, 0, 1);
    // Row and column of each caption, taken in the order 9, 10, 14, 11, with the field one column
    // further right: field 14 is third, so its caption is at row 1, column 2 and its edit box at
    // column 3.
    const int sitio[4][2] = {{0, 2}, {0, 4}, {1, 2}, {1, 4}};
    int n = 0;
    for (int k : {9, 10, 14, 11}) {
        pAnchoFijo(Campo[k], S("99.999,999"));
        og2->addWidget(Label[k], sitio[n][0], sitio[n][1]);
        og2->addWidget(Campo[k], sitio[n][0], sitio[n][1] + 1);
        ++n;
    }
    lbl2Por = fNombrado<QLabel>("lbl2Por", oficiales);
    lblRecti = fNombrado<QLabel>("lblRecti", oficiales);
    pAnchoFijo(lbl2Por, S(kMuestraCifra));
    pAnchoFijo(lblRecti, S(kMuestraCifra));
    // the 2 per cent weight and the rectified weight share the second row, under the animal
    auto* dos = new QHBoxLayout;
    dos->addWidget(new QLabel(S("2 %:"), oficiales));
    dos->addWidget(lbl2Por);
    dos->addStretch(1);
    og2->addLayout(dos, 1, 0);
    auto* recti = new QHBoxLayout;
    recti->addWidget(new QLabel(S("Rectif."), oficiales));
    recti->addWidget(lblRecti);
    recti->addStretch(1);
    og2->addLayout(recti, 1, 1);
    og2->setColumnStretch(6, 1);
    izquierda->addWidget(oficiales);
    // the grid
    Grid = fNombrado<QTableWidget>("Grid", 0, 11, Fondo);
    pPreparaGrid();
    izquierda->addWidget(Grid, 1);
    auto* pie = new QHBoxLayout;
    izquierda->addLayout(pie);
    const char* cuentas[] = {"Machos....:", "Hembras..:", "Total .......:"};
    for (int i = 0; i < 3; ++i) {
        pie->addWidget(new QLabel(S(cuentas[i]), Fondo));
        Label3[i] = new QLabel(S("0"), Fondo);
        Label3[i]->setObjectName(S("Label3_%1").arg(i));
        pAnchoFijo(Label3[i], S("99999"));
        pie->addWidget(Label3[i]);
    }
    BotonDesel = fNombrado<QPushButton>("BotonDesel", S("Borrar"), Fondo);
    ssCerti = fNombrado<QPushButton>("ssCerti", S("Modificar Certificación"), Fondo);
    pie->addWidget(BotonDesel);
    pie->addWidget(ssCerti);
    Progreso = fNombrado<QProgressBar>("Progreso", Fondo);
    Progreso->setValue(0);
    izquierda->addWidget(Progreso);
    // side panels
    auto* lado = new QVBoxLayout;
    raiz->addLayout(lado);
    struct Fila {
        const char* caption;
        QLabel** label;
        const char* nombre;
    };
    // Builds one side panel and stores each figure's label through the pointer given in its row,
    // so a member is usable only after its panel has been made.
    auto panel = [&](const char* titulo, const QVector<Fila>& filas) {
        auto* g = new QGroupBox(S(titulo), Fondo);
        auto* gl = new QGridLayout(g);
        int i = 0;
        for (const Fila& p : filas) {
            gl->addWidget(new QLabel(S(p.caption), g), i, 0);
            *p.label = new QLabel(S("0"), g);
            (*p.label)->setObjectName(S(p.nombre));
            (*p.label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pAnchoFijo(*p.label, S(kMuestraCifra));
            gl->addWidget(*p.label, i++, 1);
        }
        lado->addWidget(g);
    };
    panel("Gastos Imputados", {{"Gastos Compra..............:", &lblIniciales, "lblIniciales"},
                               {"Gastos Entrada..............:", &lblComunes, "lblComunes"},
                               {"Gastos Animal/Día........:", &lblVariables, "lblVariables"},
                               {"Gastos por Fecha..........:", &lblExtra, "lblExtra"},
                               {"Pienso, Transporte........:", &lblPienso, "lblPienso"},
                               {"Total..............................:", &lblTotal, "lblTotal"}});
    panel("Cálculos Mínimos", {{"Peso total......:", &lblPeso, "lblPeso"},
                               {"Precio Kilo.....:", &lblPrecio, "lblPrecio"},
                               {"Total............................:", &lblTotMargen, "lblTotMargen"},
                               {"Precio Mínimo de Venta...:", &lblPrecMin, "lblPrecMin"}});
    panel("Márgenes", {{"Unitario", &lblUni, "lblUni"}, {"Total", &lblMarTotal, "lblMarTotal"}});
    pCreaPanelTablas(lado);
    lado->addStretch(1);
    // tab order: 0 to 8, then 13, 9, 10, 14, 11, 12 and ElUltimo
    pCierraCampos();
    QWidget* anterior = Campo[0];
    // Each field is chained to the one before it. pSalidaDeCampo keeps the same order in its rank
    // table, so a change here must be made there as well.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 13, 9, 10, 14, 11, 12}) {
        setTabOrder(anterior, Campo[k]);
        anterior = Campo[k];
    }
    setTabOrder(anterior, ElUltimo);
    anterior = ElUltimo;
    for (QWidget* w : std::initializer_list<QWidget*>{CombGuia, CheckPeso, Grid, BotonDesel, ssCerti, Campo[15],
                                                     Campo[17], Campo[16], cmbOperador, chkPesada}) {
        setTabOrder(anterior, w);
        anterior = w;
    }

    connect(BotonDesel, &QPushButton::clicked, this, [this] { pBorraFila(); });
    connect(ssCerti, &QPushButton::clicked, this, [this] { pCambiaCertificacion(); });
    // A document is chosen by a click in the list, by the arrow keys or by Return on its typed
    // number: each of them ends in `activated`, after the list has shown the choice.
    CombGuia->setInsertPolicy(QComboBox::NoInsert);
    connect(CombGuia, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        const QString numero = CombGuia->itemText(i);
        // Choosing the document already on screen does nothing; loading it again would throw away
        // the weights and prices entered in the grid.
        if (!numero.isEmpty() && numero.trimmed() == Campo[0]->text().trimmed()) return;
        pEligeDocumento(numero);
    });
    // Only what the user types empties the document shown; the text the list shows for a choice
    // is no typing. The typed text and the list stay as they are, so the number can be finished
    // and taken with Return.
    connect(CombGuia->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
        // Typing over the number leaves no data of the previous document behind: fields, rows and
        // panels are emptied and the fields closed until a document is chosen. Only the
        // observations, field 13, are kept.
        if (m_cargando) return;
        m_cargando = true;
        for (int i = 0; i <= 14; ++i)
            if (i != 13) {
                Campo[i]->clear();
                Campo[i]->setEnabled(false);
            }
        lblIden->clear();
        lbl2Por->clear();
        lblRecti->clear();
        Grid->setRowCount(0);
        // The rows have just gone, so a row number kept here would point at an animal of the next
        // document.
        m_fila = -1;
        pVaciaPaneles();
        m_cargando = false;
    });
    connect(CheckPeso, &QCheckBox::clicked, this, [this](bool) { pClickPeso(); });
    connect(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // itemChanged also fires when code writes a cell. Without the flag, filling the grid or
        // clearing the ticks would run pMarcaFila and change the animal fields.
        if (m_cargando || !it || it->column() != cTick) return;
        pMarcaFila(it->row(), it->checkState() == Qt::Checked);
    });
}

void AActuBaj::pPreparaGrid() {
    Grid->setColumnCount(11);
    Grid->setHorizontalHeaderLabels({QString(), S("Num. Identificativo"), S("F. Nac"), S("Sexo"), S("Raza"), S("Lote"),
                                     S("Peso"), S("Nº Sacrif."), S("€/kg"), S("Peso V."), S("Cert.")});
    const int anchos[] = {20, 135, 66, 54, 58, 61, 62, 62, 62, 62, 34};
    // The widths are scaled by one and a half in whole numbers: 20 becomes 30, and 135 becomes
    // 202.
    for (int k = 0; k < 11; ++k) Grid->setColumnWidth(k, anchos[k] * 3 / 2);
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    pRejillaLectura(Grid, false);
}

void AActuBaj::pCreaPanelTablas(QVBoxLayout* lado) {
    lado->addWidget(new QLabel(S("Tablas Asociadas"), Fondo));
    pEnlacesComandos(lado, Fondo,
                     {{"Matadero", 1055}, {"Causas", 1059}, {"Procedencias", 1060}, {"Lineas Sacrificio", 1042},
                      {"Cientes", 1054}});
}

// Writes a cell, creating its item when there is none, without setting off the tick handler. The
// flag goes back to its earlier value instead of to false, so a caller that had already raised it
// stays protected.
void AActuBaj::pPonTexto(int fila, int col, const QString& t) {
    const bool antes = m_cargando;
    m_cargando = true;
    if (QTableWidgetItem* it = Grid->item(fila, col)) it->setText(t);
    else Grid->setItem(fila, col, new QTableWidgetItem(t));
    m_cargando = antes;
}

// Opening state: the pending documents are listed, fields 0 to 14 except the observations are
// closed until one is chosen, and the counts and costs show zero.
void AActuBaj::pCarga() {
    pMaximizaForm(this);
    Tag = 0;
    pCargaLista();
    if (CombGuia->count() == 0) {
        fMuestraMensaje(S("No existen Documentos de Actualización"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
        // With nothing to update the window is only marked for closing; the rest of the setup
        // still runs and pPrimeraActivacion does the closing.
        m_cerrar = true;
    }
    for (int i = 0; i <= 14; ++i)
        if (i != 13) Campo[i]->setEnabled(false);
    CheckPeso->setEnabled(false);
    // The price offered for the first row that has none; pMueveFila replaces it with the price of
    // each row it stores.
    m_ultimoPrecio = S("0");
    m_machos = m_hembras = 0;
    pCuentas();
    pCargaComboOperadores(cmbOperador);
    BotonDesel->setEnabled(false);
    pMuestraGastos();
}

// Runs when the window is first shown: it closes a window that pCarga found without documents, and
// otherwise puts the cursor in the document list.
void AActuBaj::pPrimeraActivacion() {
    PrimeraVez = false;
    if (m_cerrar) {
        fMarco()->close();
        return;
    }
    CombGuia->setFocus();
}

void AActuBaj::pCargaLista() {
    const bool antes = m_cargando;
    m_cargando = true;
    CombGuia->clear();
    for (const QString& numero : fSalidasPendientes(false)) CombGuia->addItem(numero);
    // The first item added to an empty combo box becomes its current one. Without this the list
    // would show a document that nobody chose and whose data is not loaded.
    CombGuia->setCurrentIndex(-1);
    CombGuia->setEditText(QString());
    m_cargando = antes;
}

// Empties fields 0 to 14, the observations among them, reads the list again and resets the panels.
// The grid rows and m_fila are left to the caller.
void AActuBaj::pInicializaPantalla() {
    for (int i = 0; i <= 14; ++i) Campo[i]->clear();
    pCargaLista();
    pVaciaPaneles();
}

// Resets what depends on the document outside the grid: names, head counts, the animal fields,
// costs and margins. It neither removes rows nor changes m_fila, so callers that drop the rows do
// both themselves.
void AActuBaj::pVaciaPaneles() {
    for (QLabel* l : {lblIden, lblMatadero, lblCausa, lblDestino, lblclien, lblTipoImp}) l->clear();
    m_machos = m_hembras = 0;
    pCuentas();
    for (int k : {9, 10, 11, 14}) {
        Campo[k]->clear();
        Campo[k]->setEnabled(false);
    }
    CheckPeso->setChecked(false);
    CheckPeso->setEnabled(false);
    lbl2Por->clear();
    // The total-weight mode disables the grid; once its box is unticked, the grid has to be usable
    // again.
    Grid->setEnabled(true);
    // pAnadeLineaGrid adds each animal's costs to these sums, so they must be zero before another
    // document is loaded.
    for (double& g : m_gastos) g = 0;
    pMuestraGastos();
    for (QLabel* l : {lblPeso, lblPrecio, lblTotMargen, lblUni, lblMarTotal, lblPrecMin}) l->setText(S("0"));
    lblTotMargen->setStyleSheet(QString());
    // the rectified weight belongs to the animal that was being edited
    lblRecti->clear();
}

// Full reset before a document is loaded. The rows and m_fila go together, so that m_fila never
// refers to a row that has been removed.
void AActuBaj::pLimpiaDocumento() {
    Grid->setRowCount(0);
    m_fila = -1;
    for (int i = 0; i <= 14; ++i) Campo[i]->clear();
    pInicializaPantalla();
}

// Besides showing the counts, this sets the total that fVenta reads back from the third label as
// the number of heads, so it must run after every change to m_machos or m_hembras.
void AActuBaj::pCuentas() {
    Label3[0]->setText(QString::number(m_machos));
    Label3[1]->setText(QString::number(m_hembras));
    Label3[2]->setText(QString::number(m_machos + m_hembras));
}

// Entry 5 is the sum of entries 0 to 4 and is worked out here only. The price and margin
// calculations take it as the total cost, so they rely on this having run after the last change.
void AActuBaj::pMuestraGastos() {
    m_gastos[5] = m_gastos[0] + m_gastos[1] + m_gastos[2] + m_gastos[3] + m_gastos[4];
    QLabel* l[] = {lblIniciales, lblComunes, lblVariables, lblExtra, lblPienso, lblTotal};
    for (int i = 0; i < 6; ++i) l[i]->setText(fImporte(m_gastos[i]));
}

// Loads a document in a fixed order: clean up, number, operator, header, animals, checks and
// finally the minimum price. The header comes before the animals because their costs depend on the
// exit date in field 1. An empty number only clears and closes the fields.
void AActuBaj::pEligeDocumento(const QString& numero) {
    if (numero.trimmed().isEmpty()) {
        for (int i = 1; i <= 14; ++i)
            if (i != 13) {
                Campo[i]->clear();
                Campo[i]->setEnabled(false);
            }
        for (QLabel* l : {lblCausa, lblDestino, lblclien, lblMatadero, lblTipoImp, lblIden, lbl2Por, lblRecti})
            l->clear();
        return;
    }
    const QString elegido = numero.trimmed();
    m_cargando = true;
    pLimpiaDocumento();
    // the list, read again, shows the chosen document as its choice
    const int enLista = CombGuia->findText(elegido);
    // Setting the index from code does not emit activated, so this does not start the load again.
    // A number that is not in the list is shown as plain text.
    if (enLista >= 0) CombGuia->setCurrentIndex(enLista);
    else CombGuia->setEditText(elegido);
    m_cargando = false;
    // Written after the cleaning, which empties field 0. The list handler compares against this
    // text to recognise the document already loaded.
    Campo[0]->setText(elegido);
    pMuestraOperadorGuia(elegido, cmbOperador, Campo[16], Campo[15], Campo[17]);
    QVector<QVariant> cab;
    // Without a header the fields stay closed, but the animal lines are still read.
    if (fCabeceraSalidaProvisional(elegido, cab)) {
        for (int i = 1; i <= 9; ++i) Campo[i]->setEnabled(true);
        const QDate f = fFechaDeValor(cab[0]);
        Campo[1]->setText(f.isValid() ? f.toString(S("dd/MM/yyyy")) : QString());
        // Fields 2 to 5 take header values 1 to 4, one position lower: the client in field 4 comes
        // from cab[3]. Value 0 is the date and value 5 the observations.
        for (int i = 2; i <= 5; ++i) Campo[i]->setText(cab[i - 1].toString().trimmed());
        Campo[13]->setText(cab[5].toString());
    }
    QVector<QVector<QVariant>> lineas;
    m_machos = m_hembras = 0;
    if (!fLineasSalidaProvisional(elegido, lineas)) {
        fMuestraMensaje(S("Error al Abrir Fichero de Lineas de Ganado"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
    } else {
        clsCifrasAnimales cifras;
        // The figures are read once for the whole document and every line is worked out from them,
        // instead of being read again for each animal.
        pLeeCifrasDocumento(elegido, fExplo(), cifras);
        for (const auto& l : lineas) pAnadeLineaGrid(l, cifras);
    }
    BotonDesel->setEnabled(Grid->rowCount() > 0);
    Campo[1]->setFocus();
    // In "Combo" mode the checks fill in the names of cause, destination and client and put today
    // in an empty date. Fields 5 to 7 are passed over, and a refusal shows its message without
    // stopping the load.
    for (int i = 0; i <= 7; ++i) {
        bool ack = true;
        LPVerifCampo(S("Combo"), i, ack);
    }
    // the checks wrote the date again: it is selected, as entering a field leaves it
    Campo[1]->selectAll();
    pCalculaPrecioMinimo();
}

// Adds one animal: its row, its place in the head count and its share of the costs. The weight may
// be missing and is then left blank; slaughter number, price and live weight start blank for the
// user to fill in.
void AActuBaj::pAnadeLineaGrid(const QVector<QVariant>& l, const clsCifrasAnimales& cifras) {
    m_cargando = true;
    const int r = Grid->rowCount();
    Grid->insertRow(r);
    auto* tick = new QTableWidgetItem;
    tick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    tick->setCheckState(Qt::Unchecked);
    Grid->setItem(r, cTick, tick);
    const QDate nac = fFechaDeValor(l[1]);
    // Any sex other than "M" is shown and counted as female.
    const bool macho = l[2].toString().trimmed() == S("M");
    // Text k goes to column k + 1, since column 0 holds the tick: the lot, at k = 4, lands in
    // column 5. Line value 6 is the certification; value 7, the entry date, has no column and
    // serves only the costs.
    const QString v[] = {l[0].toString().trimmed(),
                         nac.isValid() ? nac.toString(S("dd/MM/yyyy")) : QString(),
                         macho ? S("MACHO") : S("HEMBRA"),
                         l[3].toString().trimmed(),
                         l[4].toString().trimmed(),
                         l[5].isNull() ? QString() : fCantidad(l[5].toDouble()),
                         QString(),
                         QString(),
                         QString(),
                         l[6].toString()};
    for (int k = 0; k < 10; ++k) Grid->setItem(r, k + 1, new QTableWidgetItem(v[k]));
    m_cargando = false;
    if (macho) ++m_machos;
    else ++m_hembras;
    pCuentas();
    const QDate alta = fFechaDeValor(l[7]);
    // The costs run from the entry date to the exit date now in field 1. They are added up when
    // the row is created, and the later calculations use these sums.
    const clsCifrasAnimal g =
        cifras.fCifras(v[0], alta.isValid() ? alta.toString(S("dd/MM/yyyy")) : QString(), Campo[1]->text(), false);
    // Two of the panel's lines join two figures each: purchase with its transport, and feed with
    // its carriage.
    m_gastos[0] += g.compra + g.transporte;
    m_gastos[1] += g.comun;
    m_gastos[2] += g.variable;
    m_gastos[3] += g.extra;
    m_gastos[4] += g.pienso + g.portesPienso;
    pMuestraGastos();
}

// Copies the window into a record without changing it, so the calculations and the save never
// touch a widget. Rows go in as the text of their cells, while weights, price and discount are
// also read as numbers from their fields.
clsVentaDefinitiva AActuBaj::fVenta() const {
    clsVentaDefinitiva v;
    using V = clsVentaDefinitiva;
    clsEnlaceRegistro<V> enlace;
    enlace.texto(&V::numero, Campo[0]).fecha(&V::fechaBaja, Campo[1]).texto(&V::causa, Campo[2]);
    enlace.texto(&V::destino, Campo[3]).texto(&V::cliente, Campo[4]).texto(&V::matadero, Campo[5]);
    enlace.texto(&V::lineaSacrificio, Campo[6]).texto(&V::tipoImpuesto, Campo[7]).texto(&V::guia, Campo[8]);
    enlace.texto(&V::descuentoTecleado, Campo[12]).texto(&V::observaciones, Campo[13]);
    enlace.fecha(&V::fechaOperador, Campo[15]).texto(&V::dua, Campo[16]).texto(&V::hora, Campo[17]);
    enlace.pLeeDeVentana(v);
    // the weights, price and discount as typed
    for (const auto& [miembro, i] : {std::pair{&V::peso, 9}, {&V::precio, 11}, {&V::descuento, 12}, {&V::pesoVivo, 14}})
        v.*miembro = fValorNumero(Campo[i]->text());
    v.operador = cmbOperador->currentText();
    // A tick in a disabled box does not count: the sale goes by total weight only when the mode is
    // both chosen and available.
    v.pesoTotal = CheckPeso->isChecked() && CheckPeso->isEnabled();
    v.ultimaPesada = chkPesada->isChecked();
    v.lblPeso = lblPeso->text();
    v.lblPrecio = lblPrecio->text();
    // Taken from the total shown by pCuentas, males plus females, and not from the number of grid
    // rows.
    v.cabezas = Label3[2]->text().toInt();
    for (int r = 0; r < Grid->rowCount(); ++r) {
        clsFilaVenta f;
        f.marcada = Grid->item(r, cTick) && Grid->item(r, cTick)->checkState() == Qt::Checked;
        f.codigo = fTexto(r, cCodigo);
        f.fechaNac = fTexto(r, cNac);
        f.sexo = fTexto(r, cSexo);
        f.raza = fTexto(r, cRaza);
        f.lote = fTexto(r, cLote);
        f.peso = fTexto(r, cPeso);
        f.sacrificio = fTexto(r, cSacrif);
        f.precio = fTexto(r, cPrecio);
        f.pesoVivo = fTexto(r, cVivo);
        f.certi = fTexto(r, cCerti);
        v.filas << f;
    }
    return v;
}

// The common path of both calculations: it takes a fresh copy of the window, runs the function
// given with the 2 per cent weight and the total cost, and shows its notices before returning the
// figures.
clsPanelesVenta AActuBaj::fPanelesVenta(void (*calcula)(const clsVentaDefinitiva&, const QString&, double,
                                                         clsPanelesVenta&, clsAvisos&)) {
    clsPanelesVenta p;
    clsAvisos avisos;
    calcula(fVenta(), lbl2Por->text(), m_gastos[5], p, avisos);
    pMuestraAvisos(avisos);
    return p;
}

// The leading :: picks the free function of the same name instead of this method. The price is set
// to 0 first, so no old figure stands behind a notice shown during the calculation.
void AActuBaj::pCalculaPrecioMinimo() {
    lblPrecMin->setText(S("0"));
    const clsPanelesVenta p = fPanelesVenta(::pCalculaPrecioMinimo);
    lblRecti->setText(fCantidad(p.rectificado));
    lblPrecMin->setText(fImporte(p.precioMinimo));
}

// Recomputes the margin panels; without rows it leaves them as they are.
void AActuBaj::pCalculaMargenes() {
    if (Grid->rowCount() == 0) return;
    lblTotMargen->setStyleSheet(QString());
    // This has to come before fPanelesVenta: fVenta reads lblPeso and lblPrecio into the record,
    // and the calculation would otherwise receive the results of the previous run.
    for (QLabel* l : {lblUni, lblMarTotal, lblPeso, lblPrecio, lblTotMargen}) l->setText(S("0"));
    const clsPanelesVenta p = fPanelesVenta(::pCalculaMargenes);
    lblRecti->setText(fCantidad(p.rectificado));
    // the lines of a total-weight sale take these two: they keep every decimal typed
    lblPeso->setText(fCampoCantidad(p.peso));
    lblPrecio->setText(fCampoPrecio(p.precio));
    lblTotMargen->setText(fImporte(p.total));
    if (p.rojo) lblTotMargen->setStyleSheet(S("color: red"));
    lblMarTotal->setText(fImporte(p.margen));
    lblUni->setText(fImporte(p.unitario));
}

// Unticks every row with the signals ignored. Through the tick handler each row would go to
// pMarcaFila, which empties the animal fields, and a sale by total weight would lose what was
// typed in them.
void AActuBaj::pDesmarcaLineas() {
    m_cargando = true;
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (QTableWidgetItem* t = Grid->item(r, cTick)) t->setCheckState(Qt::Unchecked);
    m_cargando = false;
}

// Copies a row into the animal fields without enabling them; callers do that. A blank weight or
// live weight becomes 0, in the grid as well as in the field.
void AActuBaj::pCargaFilaEnCampos(int fila) {
    lblIden->setText(fTexto(fila, cCodigo));
    if (fTexto(fila, cPeso).trimmed().isEmpty()) pPonTexto(fila, cPeso, S("0"));
    const double peso = fValorNumero(fTexto(fila, cPeso));
    // For a slaughter sale the grid holds the weight after the 2 per cent, while field 9 expects
    // the weight before it, so the stored value goes through fPesoRestituido. A live sale is told
    // apart by its empty slaughterhouse.
    Campo[9]->setText(fPlano(fPesoRestituido(peso, !Campo[5]->text().trimmed().isEmpty())));
    lblRecti->setText(fDosDecimales(peso));
    Campo[10]->setText(fTexto(fila, cSacrif));
    // A row without a price is offered the last one stored, so animals sold at the same price need
    // it typed only once.
    Campo[11]->setText(fTexto(fila, cPrecio).isEmpty() ? m_ultimoPrecio : fTexto(fila, cPrecio));
    if (fTexto(fila, cVivo).trimmed().isEmpty()) pPonTexto(fila, cVivo, S("0"));
    Campo[14]->setText(fTexto(fila, cVivo));
}

// Ticking a row makes it the one being edited. Ticking another does not untick the first, so
// several ticks may stand while m_fila follows the latest. Unticking any row empties and closes
// the fields, but m_fila is reset only when it was that row.
void AActuBaj::pMarcaFila(int fila, bool marcada) {
    if (fila < 0 || fila >= Grid->rowCount()) return;
    if (!marcada) {
        lblIden->clear();
        for (int k : {9, 10, 11, 14}) {
            Campo[k]->clear();
            Campo[k]->setEnabled(false);
        }
        lblRecti->clear();
        if (m_fila == fila) m_fila = -1;
        return;
    }
    m_fila = fila;
    Grid->setCurrentCell(fila, cCodigo);
    pCargaFilaEnCampos(fila);
    for (int k : {9, 10, 11, 14}) Campo[k]->setEnabled(true);
    Campo[9]->setFocus();
}

// Switches between one weight for the whole lot and a weight for each animal. It expects the box
// to hold its new state already, as it does when clicked is emitted.
void AActuBaj::pClickPeso() {
    if (Grid->rowCount() == 0) {
        CheckPeso->setChecked(!CheckPeso->isChecked());  // a click does nothing without rows
        return;
    }
    if (CheckPeso->isChecked()) {
        // A name in lblIden means an animal is being edited; its tick goes, because from here the
        // fields belong to the whole document.
        if (!lblIden->text().isEmpty()) pDesmarcaLineas();
        m_fila = -1;
        lblIden->clear();
        // The slaughter number, field 10, is left out because it belongs to a single animal.
        // Weight, price and live weight start again at 0.
        for (int k : {9, 11, 14}) {
            Campo[k]->setEnabled(true);
            Campo[k]->setText(S("0"));
        }
        // With the grid disabled no row can be ticked, so the fields cannot be filled from an
        // animal while they hold the totals.
        Grid->setEnabled(false);
        Campo[9]->setFocus();
    } else {
        for (int k : {9, 11, 14}) {
            Campo[k]->setEnabled(false);
            Campo[k]->clear();
        }
        Grid->setEnabled(true);
    }
}

// Takes the window out of the total-weight mode and closes its box. Changing the tick from code
// does not emit clicked, so pClickPeso is called by hand to release the grid and the fields.
void AActuBaj::pQuitaPesoTotal() {
    if (CheckPeso->isChecked()) {
        CheckPeso->setChecked(false);
        pClickPeso();
    }
    CheckPeso->setEnabled(false);
}

// Stores the animal fields in the row being edited and recomputes the panels; it does nothing when
// no row is being edited. The weight comes from the 2 per cent label, where the check of field 9
// left it, and not from field 9 itself.
void AActuBaj::pMueveFila() {
    const int f = m_fila;
    if (f < 0 || f >= Grid->rowCount()) return;
    pPonTexto(f, cPeso, lbl2Por->text().trimmed());
    pPonTexto(f, cSacrif, Campo[10]->text());
    pPonTexto(f, cPrecio, Campo[11]->text());
    pPonTexto(f, cVivo, Campo[14]->text());
    m_ultimoPrecio = fTexto(f, cPrecio);
    // the row has its data: the emptied fields serve no row until the next one is ticked
    m_fila = -1;
    lbl2Por->clear();
    for (int k : {9, 10, 11, 14}) Campo[k]->clear();
    // Run once the row holds its data and the fields are empty, so both calculations find this
    // animal in the grid and not in the fields as well.
    pCalculaMargenes();
    pCalculaPrecioMinimo();
}

// Keeps m_fila on the same animal when a row is removed. With m_fila at 5, removing row 2 makes it
// 4, removing row 7 leaves it at 5, and removing row 5 makes it -1.
void AActuBaj::pQuitaFila(int fila) {
    if (m_fila == fila) m_fila = -1;
    else if (m_fila > fila) --m_fila;
}

// Opens the search for the fields that hold a code. The table is found at Index - 2, so field 4
// uses "Clientes". Other fields return false, although the filter type is set for every call.
bool AActuBaj::fAyudaCampo(int Index) {
    static const char* tablas[] = {"Causas", "Procedencias", "Clientes", "Mataderos", "Sacrificio", "TipoImp"};
    mTipoFiltro = Index == 12 ? S("N") : QString();
    if (Index >= 2 && Index <= 7) {
        return fPonAyuda(*this, S(tablas[Index - 2]), S(tablas[Index - 2]), 2);
    }
    return false;
}

// Looks up a code and returns its name in capitals. When the code is not found the name comes back
// empty, so callers can show it without testing first.
bool AActuBaj::fNombre(const QString& tabla, const QString& codigo, QString& nombre, const QString& columna) {
    nombre.clear();
    if (!fValorCatalogo(tabla, columna, codigo, nombre)) return false;
    nombre = nombre.toUpper();
    return true;
}

// Checks a field when the focus leaves it, but only on the way forward, so the user can go back to
// correct an earlier field without being stopped by the current one.
void AActuBaj::pSalidaDeCampo(int i, QWidget* ahora) {
    // forward follows the tab order of the window, not the field numbers
    static const int rango[18] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 9, 12, 15, 17, 16};
    // Nothing is checked when the focus goes to nowhere or outside this window; a message box or
    // another window must not set off a check.
    if (!ahora || !isAncestorOf(ahora)) return;
    pColorCampo(Campo[i]);
    // A field that has been closed is not checked, whatever took the focus from it.
    if (!Campo[i]->isEnabled()) return;
    const int destino = fIndiceCampo(ahora);
    const bool alUltimo = ahora == ElUltimo;
    // Forward means a rank equal or higher, the closing widget or the grid. Going from field 13
    // (rank 9) to field 9 (rank 10) is forward although the number drops; the opposite way is back
    // and checks nothing.
    const bool adelante = (destino >= 0 && rango[destino] >= rango[i]) || alUltimo || ahora == Grid ||
                          Grid->isAncestorOf(ahora);
    if (!adelante) return;
    bool ack = true;
    // The check processes events and may open a message, and the window can be destroyed
    // meanwhile. The guarded pointer then turns null and nothing more is touched.
    QPointer<QLineEdit> vuelta(Campo[i]);
    LPVerifCampo(S("LostFocus"), i, ack);
    if (!vuelta) return;
    if (!ack) {
        Campo[i]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Reaching the closing widget with a valid field counts as finishing: the focus returns to the
    // field and the configured key is passed on, as if the user had pressed it there.
    if (alUltimo) {
        Campo[i]->setFocus(Qt::OtherFocusReason);
        pTeclaEstandar(this, gConfiguracion().Teclas(1));
    }
}

// Checks one field and normalises its text. Tipo tells when: "LostFocus" on leaving it, "Combo"
// while a document is loaded, "Actua" when saving. Ack ends false if the value is refused. The
// message waits until the end, after labels and fields have been updated; the used guide shows its
// own.
void AActuBaj::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // The window paints what is pending; the user's own input waits: a click that moved the focus
    // here (a tick box of the grid) must reach its target after the press that began it.
    if (Tipo == S("LostFocus")) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Ack = true;
    // A number without a field gives null and ends the check as accepted.
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const QString t = c->text().trimmed();
    const bool matadero = !Campo[5]->text().trimmed().isEmpty();
    QString mensaje;
    // A code that must be given: its name (at most 29 characters) beside it, else the message.
    const auto fCodigoObligatorio = [&](const QString& tabla, QLabel* etiqueta, const char* error) {
        QString n;
        // An empty code is refused without a lookup. The label is written in both cases, so a
        // wrong code also removes the name of the previous one.
        const bool existe = !t.isEmpty() && fNombre(tabla, t, n);
        if (!existe) {
            Ack = false;
            mensaje = QString::fromUtf8(error);
        }
        etiqueta->setText(n.left(29));
        return existe;
    };
    switch (Index) {
    case 1: {
        // An empty date is accepted and becomes today's.
        if (t.isEmpty()) {
            c->setText(QDate::currentDate().toString(S("dd/MM/yyyy")));
            break;
        }
        QString f = t;
        bool ok = false;
        // The date goes in as typed and is written back as pValidaFecha leaves it.
        pValidaFecha(f, ok);
        if (!ok) {
            Ack = false;
            mensaje = S("Formato de Fecha Invalido");
        } else {
            c->setText(f);
        }
        break;
    }
    case 2:
        fCodigoObligatorio(S("Causas"), lblCausa, "Código de Causa Incorrecta");
        break;
    case 3:
        if (fCodigoObligatorio(S("Procedencias"), lblDestino, "Código de Procedencia Incorrecta"))
            GroupBox1->setEnabled(true);
        break;
    case 4: {
        // The client is optional. While a document is loading, an empty code leaves the label
        // alone.
        if (t.isEmpty()) {
            if (Tipo != S("Combo")) lblclien->clear();
            break;
        }
        QString n;
        if (!fNombre(S("Clientes"), t, n)) {
            Ack = false;
            mensaje = S("Código de Cliente Incorrecto");
        }
        lblclien->setText(n);
        break;
    }
    case 5: {
        // The slaughterhouse is checked only on leaving its field: the step below drops the
        // total-weight mode, which neither loading nor saving should do.
        if (Tipo == S("Combo") || Tipo == S("Actua")) break;
        if (t.isEmpty()) {
            lblMatadero->clear();
        } else {
            QString n;
            if (!fNombre(S("Mataderos"), t, n)) {
                Ack = false;
                mensaje = S("Código de Matadoer Incorrecto");
            }
            lblMatadero->setText(n);
        }
        if (Ack) {
            // Going to or from a slaughter sale changes how weights are taken, so the total-weight
            // mode is left each time this field is accepted.
            pQuitaPesoTotal();
            // a live sale with its guide may take the total-weight mode again
            CheckPeso->setEnabled(t.isEmpty() && !Campo[8]->text().trimmed().isEmpty() && Grid->rowCount() > 0);
        }
        break;
    }
    case 6: {
        // The slaughter line is optional and has no name label; only the existence of the code
        // matters.
        if (Tipo == S("Combo") || t.isEmpty()) break;
        QString n;
        if (!fNombre(S("Sacrificio"), c->text(), n)) {
            Ack = false;
            mensaje = S("Codigo Erróneo");
        }
        break;
    }
    case 7: {
        if (Tipo == S("Combo")) break;
        // Without a tax type there is no discount: field 12 stays closed until a valid code opens
        // it.
        if (t.isEmpty()) {
            Campo[12]->setEnabled(false);
            lblTipoImp->clear();
            break;
        }
        QString n;
        if (!fNombre(S("TipoImp"), t, n, S("Descripcion"))) {
            Ack = false;
            mensaje = S("Código de Impuesto Incorrecto");
            lblTipoImp->clear();
        } else {
            lblTipoImp->setText(n);
            Campo[12]->setEnabled(true);
        }
        break;
    }
    case 8: {
        // The exit guide is required. Without it the grid, the animal fields and the total-weight
        // box are closed, so no animal can be edited first.
        if (t.isEmpty()) {
            Grid->setEnabled(false);
            for (int k : {9, 10, 11, 14}) Campo[k]->setEnabled(false);
            CheckPeso->setEnabled(false);
            Ack = false;
            mensaje = S("La guía de baja no puede ser vacío");
            break;
        }
        // Only on leaving the field is the guide looked up among those used and the total-weight
        // mode started. When saving, the branch below just opens the controls and keeps what was
        // entered.
        if (Tipo == S("LostFocus")) {
            if (fGuiaBajaUsada(t)) {
                Ack = false;
                fMuestraMensaje(S("Guía de Baja ya ha sido utilizado anteriormente."), S("ERROR"), Icono::Error,
                                S("Utilice Otro....."), QString(), Boton::Aceptar);
                break;
            }
            Grid->setEnabled(true);
            // a slaughter sale is saved animal by animal (weight, slaughter number, price): it
            // never starts in the total-weight mode, whose values its save would not take
            if (matadero) {
                pQuitaPesoTotal();
                break;
            }
            CheckPeso->setEnabled(true);
            // A live sale with animals starts in total-weight mode. pClickPeso is called only when
            // the box was not ticked, because it sets weight, price and live weight to 0 and would
            // erase totals already typed.
            if (!CheckPeso->isChecked() && Grid->rowCount() > 0) {
                CheckPeso->setChecked(true);
                pClickPeso();
            } else {
                CheckPeso->setChecked(true);
            }
        } else if (Tipo == S("Actua")) {
            Grid->setEnabled(true);
            CheckPeso->setEnabled(!matadero);
        }
        break;
    }
    case 9: {
        if (!t.isEmpty()) {
            if (!fNumerico(t)) {
                Ack = false;
                mensaje = S("Este campo debe ser numérico");
            } else {
                const double v = fValorNumero(t);
                c->setText(fCampoCantidad(v));
                // The label holds the weight that counts: reduced by fPesoMenosDos for a slaughter
                // sale, as typed for a live one. pMueveFila stores this label in the row.
                lbl2Por->setText(fDosDecimales(matadero ? fPesoMenosDos(v) : v));
                // A slaughter weight enters its row at once, so the minimum price calculated below
                // already includes it. In a live sale the row gets its weight when the price is
                // accepted.
                if (matadero && !CheckPeso->isChecked() && m_fila >= 0)
                    pPonTexto(m_fila, cPeso, lbl2Por->text());
            }
        }
        pCalculaPrecioMinimo();
        break;
    }
    case 11: {
        // In this mode the price belongs to the whole document and no row receives it, so only the
        // margins are recomputed.
        if (CheckPeso->isChecked()) {
            pCalculaMargenes();
            break;
        }
        // leaving the emptied price of a row already moved checks nothing
        if (m_fila < 0) break;
        // a live sale's price is refused as a slaughter sale's is
        bool numerico = true;
        if (!fNumerico(t)) {
            numerico = false;
            Ack = false;
            mensaje = S("Este campo debe ser numérico");
        } else {
            c->setText(fCampoPrecio(fValorNumero(t)));
        }
        // The price is the last animal field in the tab order (9, 10, 14, 11), so accepting it
        // completes the row. A refused price leaves the row open for correction.
        if (numerico) pMueveFila();
        else pCalculaMargenes();
        break;
    }
    case 14: {
        if (t.isEmpty()) {
            c->setText(fCantidad(0));
        } else if (!fNumerico(t)) {
            Ack = false;
            mensaje = S("Este campo debe ser numérico");
        } else {
            c->setText(fCampoCantidad(fValorNumero(t)));
        }
        break;
    }
    case 17:
        // The hour is filled in only when the operator's date has been given; without that date it
        // may stay empty.
        if (!Campo[15]->text().trimmed().isEmpty() && t.isEmpty())
            c->setText(QTime::currentTime().toString(S("HH:mm")));
        break;
    default:
        break;
    }
    Grid->viewport()->update();
    if (!Ack && !mensaje.isEmpty())
        fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

// Saves the sale. It goes on only when fBotonSalida returns true. Then it takes one copy of the
// window, saves it while showing progress, and according to the result goes to the failing row,
// returns to the guide, leaves everything as it is or prepares for the next document.
void AActuBaj::LPBoton(int Index) {
    if (!fBotonSalida(*this, Index, S("Actua"), 0, 8)) return;
    // Discount, weight and price left blank are sent as 0.
    for (int k : {12, 9, 11})
        if (Campo[k]->text().trimmed().isEmpty()) Campo[k]->setText(S("0"));
    // Done before the copy is taken, so every row goes into the record unticked and no half-edited
    // row is left pending.
    pDesmarcaLineas();
    m_fila = -1;
    // A progress bar whose minimum and maximum are both 0 shows a busy animation, so the maximum
    // is at least 1 even without rows.
    Progreso->setMaximum(qMax(1, Grid->rowCount()));
    Progreso->setValue(0);
    // Stays disabled until fGrabaVenta returns, so the save is not offered again while events are
    // processed between rows.
    if (Boton.value(2)) Boton[2]->setEnabled(false);
    const clsVentaDefinitiva v = fVenta();
    clsResultadoVenta r = fGrabaVenta(
        v,
        [this](int hechas, int) {
            // The bar is repainted between rows, but the user's keys and clicks wait, so the
            // window cannot be changed in the middle of the save.
            Progreso->setValue(hechas);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        sRutaExporta());
    pMuestraAvisos(r.avisos);
    if (Boton.value(2)) Boton[2]->setEnabled(true);
    pTerminaProgreso(Progreso, r.resultado == ResultadoVenta::Hecha);
    if (r.resultado == ResultadoVenta::Lineas && r.filaFallida >= 0) {
        // the failing row in the animal fields, each of them open to the keyboard and the mouse
        const int f = r.filaFallida;
        // Set before the fields are filled, so that accepting the price again stores the
        // correction in this row.
        m_fila = f;
        Grid->setCurrentCell(f, cCodigo);
        pCargaFilaEnCampos(f);
        for (int k : {9, 10, 11, 14}) Campo[k]->setEnabled(true);
        Campo[9]->setFocus();
        return;
    }
    // The guide was found used while saving: the data stays on screen and only another number is
    // needed.
    if (r.resultado == ResultadoVenta::GuiaUsada) {
        Campo[8]->setFocus();
        return;
    }
    // Any other failure also keeps the document as it was entered, so the user can try again.
    if (r.resultado != ResultadoVenta::Hecha) return;
    // The list of pending documents is read again here, after the save, so that it reflects the
    // present state.
    pInicializaPantalla();
    Grid->setRowCount(0);
    // back to the opening state: no row to remove, the next document chosen from the list
    m_fila = -1;
    BotonDesel->setEnabled(false);
    // the print took the focus from the last field: no field stays painted as focused
    for (QLineEdit* c : Campo) pColorCampo(c);
    CombGuia->setFocus(Qt::OtherFocusReason);
}

// Registers the window under the same name its constructor gives to the base class.
void pRegistraVentanaActuBaj() {
    pRegistraConCarga<AActuBaj>("AActuBaj");
}
