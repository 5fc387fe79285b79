/*
 * Edits one movement of animals: its heading, the table of animals and the figures worked out from
 * both. LPCargaDatos brings in a stored document by the code inside ElCodigo; in a new one,
 * leaving the crotal field adds an animal. m_costes is the running sum of the costs of the rows in
 * elGrid, so the two must change together. Recalculation goes costs, margins, minimum price,
 * because pMargenesMovimiento writes in Campo[11] the weight that pPrecioMinimoMovimiento reads.
 * The Alta bit of Tag tells a new document from a stored one.
 */
#include "movements/traslados/ui/frmSalida.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ConsultasCatalogo.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
// A session without a format of its own falls back to two decimals, so the callers never format
// with an empty string.
QString fFormato(const QString& f) { return f.isEmpty() ? S("###,###,##0.00") : f; }
QString fFormatoImporte() { return fFormato(gSesion().formatoImporte); }
QString fFormatoCantidad() { return fFormato(gSesion().formatoCantidad); }
QString fFormatoPrecio() { return fFormato(gSesion().formatoPrecio); }
// Counts the characters after the point: "###,###,##0.00" has 14 characters with the point at
// index 11, so 14 - 11 - 1 = 2. A format without a point gives 0.
int fDecimales(const QString& formato) {
    const int p = static_cast<int>(formato.indexOf(QLatin1Char('.')));
    return p < 0 ? 0 : static_cast<int>(formato.size()) - p - 1;
}
void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }
bool fPregunta(const QString& m) {
    return fMuestraMensaje(m, S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) == Boton::Si;
}
// Reads a figure back from its label, so the result carries the rounding of the text on screen.
double fValor(const QLabel* l) { return fNumeroDeTexto(l->text()); }

// The position here is the index of Label and Campo throughout the class: 0 to 4 are the heading,
// 5 to 10 the animal being entered, 11 the corrected weight. Moving a text means changing the
// indexes in the layout, the checks and the saving.
const char* kEtiquetas[] = {"Cod. Movimiento..:", "Fec. Movimiento..:", "Motivo de Movimiento ...........:",
                            "Peso total...........:", "Precio Kilo..........:", "Num. Identificativo", "F. Nac",
                            "Sexo", "Raza", "Guía Entrada", "Edad", "Peso Rectificado"};

}  // namespace

// Returned by reference to a single static string, so an assignment to the result changes the
// destination for all windows of this class.
QString& frmSalida::sRutaExporta() {
    static QString r;
    return r;
}

frmSalida::frmSalida(QWidget* parent) : clsVentanaDatos(S("frmSalida"), parent) { pConstruye(); }

void frmSalida::pConstruye() {
    setWindowTitle(S("Movimiento de Animales"));
    pCreaBarras({0, 1, 2, 3, 6, 7}, true);
    auto* raiz = new QVBoxLayout(Fondo);
    fTituloVentana(raiz, Fondo, S("Mantenimiento de Movimiento de Animales"), S("Introduzca los datos del movimiento"));
    const char* columnas[] = {"Codigo", "Fecha", "Motivo", "Peso", "Precio"};
    pCamposRotulados(*this, kEtiquetas, 12, columnas, 5);
    // The program fills this field in pMargenesMovimiento; the minimum price takes its weight from
    // it.
    Campo[11]->setReadOnly(true);
    Campo[0]->setMaxLength(6);
    Campo[2]->setMaxLength(255);
    Campo[5]->setMaxLength(30);
    auto* cabecera = new QGridLayout;
    raiz->addLayout(cabecera);
    cabecera->addWidget(Label[0], 0, 0);
    cabecera->addWidget(Campo[0], 0, 1);
    cabecera->addWidget(Label[1], 0, 2);
    cabecera->addWidget(Campo[1], 0, 3);
    cabecera->addWidget(Label[2], 1, 0);
    cabecera->addWidget(Campo[2], 1, 1, 1, 3);
    cabecera->addWidget(Label[3], 2, 0);
    cabecera->addWidget(Campo[3], 2, 1);
    cabecera->addWidget(Label[4], 2, 2);
    cabecera->addWidget(Campo[4], 2, 3);
    auto* linea = new QGridLayout;
    raiz->addLayout(linea);
    for (int k = 5; k <= 10; ++k) {
        linea->addWidget(Label[k], 0, k - 5);
        linea->addWidget(Campo[k], 1, k - 5);
    }
    lblRazaHijo = fNombrado<QLabel>("lblRazaHijo", Fondo);
    linea->addWidget(lblRazaHijo, 2, 0, 1, 6);
    elGrid = fNombrado<QTableWidget>("elGrid", 0, 7, Fondo);
    elGrid->horizontalHeader()->hide();
    pRejillaLectura(elGrid);
    // Seven widths for the seven columns that pAnadeLineaMovimiento fills, in the same order.
    const int anchos[] = {147, 82, 54, 32, 170, 120, 32};
    for (int c = 0; c < 7; ++c) elGrid->setColumnWidth(c, anchos[c]);
    raiz->addWidget(elGrid, 1);
    auto* botones = new QHBoxLayout;
    raiz->addLayout(botones);
    cmdVer = fNombrado<QPushButton>("cmdVer", S("Ver"), Fondo);
    cmdVer->setToolTip(S("Ver la ficha del animal"));
    cmdVer->installEventFilter(this);
    auto* cmdBorrar = fNombrado<QPushButton>("cmdBorrar", S("Borrar"), Fondo);
    chkCodBarras = fNombrado<QCheckBox>("chkCodBarras", S("Imprimir con Códigos de Barras"), Fondo);
    botones->addWidget(cmdVer);
    botones->addWidget(cmdBorrar);
    botones->addWidget(chkCodBarras);
    botones->addStretch(1);
    // Adds a row with a fixed text and a value label. The label pointer comes by reference, so the
    // member itself is set; the starting "0" lets fValor read a number before any calculation.
    auto etiqueta = [&](QGridLayout* g, int fila, const char* texto, QLabel*& valor, const char* nombre) {
        g->addWidget(new QLabel(S(texto), Fondo), fila, 0);
        valor = new QLabel(S("0"), Fondo);
        valor->setObjectName(S(nombre));
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(valor, fila, 1);
    };
    auto* paneles = new QHBoxLayout;
    raiz->addLayout(paneles);
    auto* gastos = new QGroupBox(S("Gastos Imputados"), Fondo);
    auto* gg = new QGridLayout(gastos);
    etiqueta(gg, 0, "Gastos Compra..............:", lblIniciales, "lblIniciales");
    etiqueta(gg, 1, "Gastos Entrada..............:", lblComunes, "lblComunes");
    etiqueta(gg, 2, "Gastos Animal/Día........:", lblVariables, "lblVariables");
    etiqueta(gg, 3, "Gastos por Fecha..........:", lblExtra, "lblExtra");
    etiqueta(gg, 4, "Total..............................:", lblTotal, "lblTotal");
    paneles->addWidget(gastos);
    auto* calculos = new QGroupBox(S("Cálculos Mínimos"), Fondo);
    auto* gc = new QGridLayout(calculos);
    etiqueta(gc, 0, "Peso total......:", lblPeso, "lblPeso");
    etiqueta(gc, 1, "Precio Kilo.....:", lblPrecio, "lblPrecio");
    etiqueta(gc, 2, "Total............................:", lblTotMargen, "lblTotMargen");
    etiqueta(gc, 3, "Precio Mínimo de Venta...:", lblPrecMin, "lblPrecMin");
    gc->addWidget(Label[11], 4, 0);
    gc->addWidget(Campo[11], 4, 1);
    paneles->addWidget(calculos);
    auto* margenes = new QGroupBox(S("Márgenes"), Fondo);
    auto* gm = new QGridLayout(margenes);
    etiqueta(gm, 0, "Unitario...........................................", lblUni, "lblUni");
    etiqueta(gm, 1, "Total...............................................", lblMarTotal, "lblMarTotal");
    paneles->addWidget(margenes);
    pCierraCampos();
    connect(cmdVer, &QPushButton::clicked, this, [this] { pVerAnimal(); });
    connect(cmdBorrar, &QPushButton::clicked, this, [this] { pBorraLinea(); });
}

void frmSalida::pCarga() {
    // the catalogue must know both tables; without them the window does not open
    clsAvisos avisos;
    const bool registradas = fRegistraTablasMovimiento(avisos);
    pMuestraAvisos(avisos);
    if (!registradas) {
        // The close is queued so that it happens once control is back in the event loop, not while
        // the window is still being loaded.
        QMetaObject::invokeMethod(this, [this] { fMarco()->close(); }, Qt::QueuedConnection);
        return;
    }
    pIniciaForm(this, 10185, 8205);
    if (fTieneBit(Tag, EstadoTag::Alta)) pModoCancelar(this);
}

// Empties the form and leaves Tag alone: a caller that starts a new document sets Alta afterwards.
// The table and m_costes are cleared together, since costs left over from removed rows would be
// added to the next document.
void frmSalida::LPIniciaTodo() {
    // LPCargaDatos locks the number and the date of a stored document, so they are unlocked here
    // for the next use.
    Campo[0]->setEnabled(true);
    Campo[1]->setEnabled(true);
    for (QLineEdit* c : Campo) c->clear();
    lblRazaHijo->clear();
    elGrid->setRowCount(0);
    m_costes = clsCostesMovimiento();
    m_propuesto = false;
    for (QLabel* l : {lblIniciales, lblComunes, lblVariables, lblExtra, lblTotal, lblPeso, lblPrecio, lblTotMargen,
                      lblPrecMin, lblUni, lblMarTotal})
        l->setText(S("0"));
    lblTotMargen->setStyleSheet(S("color: black"));
}

void frmSalida::LPCargaDatos() {
    // Takes the code out of the selection text in ElCodigo. A quote inside the code is doubled
    // there: Codigo = 'A''1' captures A''1, which becomes A'1 before the document is read.
    static const QRegularExpression codigo(S("Codigo\\s*=\\s*'((?:[^']|'')*)'"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = codigo.match(ElCodigo);
    clsDocumentoMovimiento d;
    if (!m.hasMatch() || !fLeeMovimiento(m.captured(1).replace(S("''"), S("'")), d)) {
        pError(S("Se ha producido un error en la carga de datos"));
        return;
    }
    // The document is read before anything is cleared, so a failed read leaves the fields as they
    // were.
    LPIniciaTodo();
    // Must come before the checks below: with Alta still set, the check of field 0 would look up
    // the stored number and report it as already existing.
    Tag = 0;
    Campo[0]->setEnabled(false);
    Campo[1]->setEnabled(false);
    Campo[0]->setText(d.codigo);
    Campo[1]->setText(d.fecha);
    Campo[2]->setText(d.motivo);
    Campo[3]->setText(fFormatoNumero(d.peso, fFormatoCantidad()));
    // With two decimals a stored price of 1.236 is written here as 1.24; the comparison after the
    // checks sees the difference and puts 1.236 back.
    Campo[4]->setText(fFormatoNumero(d.precio, fFormatoCantidad()));
    // The ordinary checks bring the heading to its usual format. The table is still empty, so the
    // margins are not worked out yet.
    for (int i = 0; i <= 4; ++i) {
        bool ack = true;
        LPVerifCampo(S("Carga"), i, ack);
    }
    // a stored price comes back as it was typed, whatever the decimals of the amounts
    if (fNumeroDeTexto(Campo[4]->text()) != d.precio) Campo[4]->setText(QLocale().toString(d.precio, 'f', QLocale::FloatingPointShortest));
    elGrid->setUpdatesEnabled(false);
    QStringList crotales;
    for (const clsLineaMovimiento& l : d.lineas) {
        pAnadeLineaMovimiento(l);
        crotales << l.crotal;
    }
    elGrid->setUpdatesEnabled(true);
    // The costs of all the animals are asked for in one call, up to the document's date.
    // LPIniciaTodo left m_costes at zero, so adding them gives the sum of the document.
    const clsCostesMovimiento costes = fCostesLineasMovimiento(crotales, d.fecha);
    if (!costes.error.isEmpty()) {
        // figures without the costs would show a margin the batch does not have
        pError(S("Se ha producido un error en la carga de datos") + QLatin1Char('\r') + costes.error);
        m_cargado = true;
        return;
    }
    m_costes.pSuma(costes);
    pMuestraCostes();
    pMargenesMovimiento();
    pPrecioMinimoMovimiento();
    m_cargado = true;
}

// Opens a lookup for the crotal and the breed. For other fields it returns false and just sets the
// filter type, "N" for the numeric weight and price.
bool frmSalida::fAyudaCampo(int Index) {
    IndexAyu = {Index};
    TipoAyuda.clear();
    if (Index == 5) {
        return fPonAyuda(*this, fSqlAyudaCensoMovimiento(), S("Ganado"), 3);
    }
    if (Index == 8) {
        return fPonAyuda(*this, S("Razas"), S("Razas"), 2);
    }
    mTipoFiltro = (Index == 3 || Index == 4) ? S("N") : QString();
    return false;
}

bool frmSalida::eventFilter(QObject* obj, QEvent* ev) {
    // the tip of cmdVer as a balloon, once until the mouse leaves the button
    if (obj == cmdVer) {
        if (ev->type() == QEvent::Enter && !m_globo) {
            m_globo = true;
            pMuestraGlobo(cmdVer, cmdVer->toolTip());
        } else if (ev->type() == QEvent::Leave) {
            m_globo = false;
        }
        // Returning false lets the button go on to handle the event itself; true would swallow its
        // hover effects.
        return false;
    }
    return clsVentanaDatos::eventFilter(obj, ev);
}

void frmSalida::pSalidaDeCampo(int i, QWidget* ahora) {
    const bool alUltimo = ahora && ahora == ElUltimo;
    // When the focus goes anywhere but ElUltimo, the base class does the whole job. On ElUltimo
    // the focus is sent back to the crotal, or kept on the field when its check fails.
    if (!alUltimo) {
        clsVentanaDatos::pSalidaDeCampo(i, ahora);
        return;
    }
    // the end of the tab order: the field is checked and the next animal begins
    pColorCampo(Campo[i]);
    bool ack = true;
    LPVerifCampo(S("LostFocus"), i, ack);
    if (!ack) {
        Campo[i]->setFocus(Qt::OtherFocusReason);
        return;
    }
    Campo[5]->setFocus(Qt::OtherFocusReason);
}

// Checks a field and normalises its text. Tipo says why it is called, and some checks depend on
// it. Ack is only ever set to false here, so the caller must pass it in as true.
void frmSalida::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    auto falla = [&](const QString& m) {
        Ack = false;
        pError(m);
        // The focus is moved just for the "Actua" checks and never to a disabled field, such as
        // the locked number of a stored document.
        if (Tipo == QLatin1String("Actua") && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
    };
    // The data of an animal make no sense without its crotal, so leaving one of these fields sends
    // the user back to field 5.
    if (Index >= 6 && Index <= 10 && Tipo == QLatin1String("LostFocus") && Campo[5]->text().trimmed().isEmpty()) {
        Ack = false;
        pError(S("Debe digitar primero un Nº de Crotal"));
        Campo[5]->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString texto = c->text().trimmed();
    switch (Index) {
    case 0:
        if (texto.isEmpty()) {
            // An empty number gets the next free one, and m_propuesto remembers that the program
            // chose it. fGraba passes the flag on to the saving.
            c->setText(fSiguienteMovimiento());
            m_propuesto = true;
        } else if (fTieneBit(Tag, EstadoTag::Alta)) {
            const QString numero = fFormatoMovimiento(texto);
            // If normalising changes the text, the number no longer counts as proposed. While the
            // flag holds, the existence check is skipped.
            if (c->text() != numero) m_propuesto = false;
            c->setText(numero);
            if (!m_propuesto && fExisteMovimiento(numero)) falla(S("Nº de Movimiento ya existe"));
        }
        break;
    case 1:
    case 6:
        if (!fFechaOHoy(c)) falla(S("Formato de Fecha Incorrecto"));
        break;
    case 3:
    case 4: {
        if (texto.isEmpty()) c->setText(S("0"));
        bool ok = false;
        const double v = fNumeroDeTexto(c->text(), &ok);
        if (!ok || !fEsNumero(c->text())) {
            falla(S("Este campo debe ser numérico"));
            break;
        }
        if (Index == 3) {
            c->setText(fFormatoNumero(v, fFormatoCantidad()));
        } else {
            // the price keeps what was typed; shown with at least the decimals of the amounts
            const QString mostrado = fFormatoNumero(v, fFormatoImporte());
            c->setText(fNumeroDeTexto(mostrado) == v ? mostrado : QLocale().toString(v, 'f', QLocale::FloatingPointShortest));
            pMargenesMovimiento();
        }
        pPrecioMinimoMovimiento();
        break;
    }
    case 5:
        // Leaving the field is what adds the animal. In the other kinds of check nothing may
        // happen here, or loading and saving would add lines.
        if (Tipo != QLatin1String("LostFocus")) break;
        c->setText(c->text().toUpper());
        if (texto.isEmpty()) {
            falla(S("Debe digitar un Nº de Crotal"));
            break;
        }
        pAnadeLinea();
        break;
    case 7: {
        QString s = texto.toUpper();
        if (s.isEmpty()) {
            falla(S("Debe especificar el sexo del animal"));
            break;
        }
        // The first letter is enough: "m" is upper-cased to "M" and completed to "MACHO", "h" to
        // "HEMBRA".
        if (s.startsWith(QLatin1Char('M'))) s = S("MACHO");
        else if (s.startsWith(QLatin1Char('H'))) s = S("HEMBRA");
        c->setText(s);
        if (!S("MACHOHEMBRA").contains(s)) falla(S("Debe ser MACHO ó HEMBRA"));
        break;
    }
    case 8: {
        if (texto.isEmpty()) {
            lblRazaHijo->clear();
            falla(S("Debe especificar la raza del animal"));
            break;
        }
        bool existe = false;
        const QString nombre = fNombreRazaMovimiento(texto, existe);
        lblRazaHijo->setText(nombre);
        if (!existe) falla(S("Código de Raza no Existe"));
        break;
    }
    case 10:
        if (!texto.isEmpty() && !fEsNumero(texto)) falla(S("este campo debe ser numérico"));
        break;
    default:
        break;
    }
}

// Adds the animal whose crotal is in field 5. All refusals come before the first change to the
// table or the sums, so a rejected animal leaves both as they were.
void frmSalida::pAnadeLinea() {
    bool buscaConversion = false;
    const QString crotal = pLeeCrotalMovimiento(Campo[5]->text(), buscaConversion);
    // A missing breed conversion is reported but does not stop the line from being added.
    if (buscaConversion && !fHayConversionRazas())
        pError(S("No se prodrán realizar la conversión de Raza.") + QLatin1Char('\r') +
               S("No se ha encontrado el fichero de Conversiones."));
    Campo[5]->setText(crotal);
    // The same animal twice would count its costs twice. The message gives the row from 1, as the
    // user counts them.
    for (int r = 0; r < elGrid->rowCount(); ++r) {
        QTableWidgetItem* it = elGrid->item(r, 0);
        if (it && it->text().trimmed() == crotal) {
            pError(S("Nº de Crotal ya introducido en la línea nº ") + S(" ") + QString::number(r + 1));
            return;
        }
    }
    clsLineaMovimiento l;
    switch (pCargaDatosAnimal(crotal, Campo[1]->text(), l)) {
    case DatosAnimalMovimiento::NoExiste: pError(S("Código no existe")); return;
    case DatosAnimalMovimiento::SinHistorico: pError(S("Error en el Histórico de Ganado")); return;
    case DatosAnimalMovimiento::Bien: break;
    }
    // a line whose costs cannot be read is not added: the sums would leave it out
    const clsCostesMovimiento costes = fCostesAnimalMovimiento(crotal, Campo[1]->text());
    if (!costes.error.isEmpty()) {
        pError(costes.error);
        return;
    }
    pAnadeLineaMovimiento(l);
    for (int k = 5; k <= 10; ++k) Campo[k]->clear();
    lblRazaHijo->clear();
    // The row is already in the table at this point, so the margins are worked out with the new
    // number of animals and the new costs.
    m_costes.pSuma(costes);
    pMuestraCostes();
    pMargenesMovimiento();
    pPrecioMinimoMovimiento();
    // Queued because this runs while field 5 is losing the focus; the move back waits until that
    // change is over.
    QMetaObject::invokeMethod(this, [this] { Campo[5]->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

// The column order is shared with fLineaDeFila, which reads the cells back by position, and with
// the widths set in pConstruye.
void frmSalida::pAnadeLineaMovimiento(const clsLineaMovimiento& l) {
    const int r = elGrid->rowCount();
    elGrid->insertRow(r);
    const QString textos[] = {l.crotal, l.fechaNac, l.sexo, l.raza, l.nombreRaza, l.dsoa, QString::number(l.edad)};
    for (int c = 0; c < 7; ++c) elGrid->setItem(r, c, new QTableWidgetItem(textos[c]));
}

// Rebuilds a line from the texts of its row; a missing cell counts as empty. fGraba saves what
// this returns, so the table is the one record of the document's lines.
clsLineaMovimiento frmSalida::fLineaDeFila(int fila) const {
    auto t = [&](int c) {
        QTableWidgetItem* it = elGrid->item(fila, c);
        return it ? it->text().trimmed() : QString();
    };
    return clsLineaMovimiento{t(0), t(1), t(2), t(3), t(4), t(5), static_cast<int>(fNumeroDeTexto(t(6)))};
}

// The costs are read again with the movement date, not remembered per row. On an error it returns
// before touching m_costes, so the caller can still abandon its change.
bool frmSalida::fCostes(const QString& crotal, double signo) {
    const clsCostesMovimiento costes = fCostesAnimalMovimiento(crotal, Campo[1]->text());
    if (!costes.error.isEmpty()) {
        pError(costes.error);
        return false;
    }
    m_costes.pSuma(costes, signo);
    pMuestraCostes();
    return true;
}

void frmSalida::pMuestraCostes() {
    const QString f = fFormatoImporte();
    lblIniciales->setText(fFormatoNumero(m_costes.compra, f));
    lblComunes->setText(fFormatoNumero(m_costes.comunes, f));
    lblVariables->setText(fFormatoNumero(m_costes.variables, f));
    lblExtra->setText(fFormatoNumero(m_costes.extra, f));
    lblTotal->setText(fFormatoNumero(m_costes.fTotal(), f));
}

void frmSalida::pMargenesMovimiento() {
    const int n = elGrid->rowCount();
    // Without animals the labels stay as they are; this is the usual case while LPCargaDatos
    // checks the heading.
    if (n == 0) return;
    for (QLabel* l : {lblPeso, lblPrecio, lblTotMargen, lblUni, lblMarTotal}) l->setText(S("0"));
    lblTotMargen->setStyleSheet(S("color: black"));
    if (Campo[3]->text().trimmed().isEmpty()) Campo[3]->setText(S("0"));
    if (Campo[4]->text().trimmed().isEmpty()) Campo[4]->setText(S("0"));
    double precio = fNumeroDeTexto(Campo[4]->text());
    // The calculation uses the price rounded to the decimals of the quantities: with two of them
    // 1.236 counts as 1.24, though the field goes on showing 1.236.
    pRedondea(precio, fDecimales(fFormatoCantidad()));
    clsAvisos avisos;
    const clsMargenesMovimiento m =
        fMargenesMovimiento(fNumeroDeTexto(Campo[3]->text()), precio, n, m_costes.fTotal(), avisos);
    pMuestraAvisos(avisos);
    Campo[11]->setText(fFormatoNumero(m.pesoCorregido, fFormatoCantidad()));
    // The colour was put back to black above, so a batch that covers its costs again loses the
    // red.
    if (m.bajoCostes) lblTotMargen->setStyleSheet(S("color: red"));
    const QString f = fFormatoImporte();
    lblPeso->setText(fFormatoNumero(m.pesoCorregido, f));
    lblPrecio->setText(fFormatoNumero(m.precio, f));
    lblTotMargen->setText(fFormatoNumero(m.valor, f));
    lblMarTotal->setText(fFormatoNumero(m.margenTotal, f));
    lblUni->setText(fFormatoNumero(m.margenUnitario, f));
}

void frmSalida::pPrecioMinimoMovimiento() {
    lblPrecMin->setText(S("0"));
    if (Campo[11]->text().trimmed().isEmpty()) Campo[11]->setText(S("0"));
    const double peso = fNumeroDeTexto(Campo[11]->text());
    // Without weight there is no price per kilo, and the label keeps the "0" set above.
    if (peso == 0) return;
    lblPrecMin->setText(fFormatoNumero(fPrecioMinimoMovimiento(m_costes.fTotal(), peso, fDecimales(fFormatoPrecio())),
                                       fFormatoImporte()));
}

bool frmSalida::fGraba() {
    if (!fVerificaCamposConsulta(*this, 5)) return false;
    // Read before saving because it decides what follows: a new document offers printing and
    // clears the form for the next one, a stored one stays on screen.
    const bool nuevo = fTieneBit(Tag, EstadoTag::Alta);
    clsDocumentoMovimiento d;
    d.codigo = Campo[0]->text().trimmed();
    d.fecha = Campo[1]->text().trimmed();
    d.motivo = Campo[2]->text();
    d.peso = fNumeroDeTexto(Campo[3]->text());
    d.precio = fNumeroDeTexto(Campo[4]->text());
    for (int r = 0; r < elGrid->rowCount(); ++r) d.lineas.append(fLineaDeFila(r));
    clsAvisos avisos;
    const GrabaMovimiento grabado = fGrabaMovimiento(d, nuevo, m_propuesto, avisos);
    pMuestraAvisos(avisos);
    if (grabado != GrabaMovimiento::Grabado) return false;
    // The number is copied back from the document after saving, so the field and the print that
    // may follow use the one it was saved under.
    Campo[0]->setText(d.codigo);
    if (nuevo) {
        // Printing must come before LPIniciaTodo, since pImprime takes the number and the figures
        // from the form.
        if (fPregunta(S("Desea imprimir el documento (S/N)"))) pImprime();
        if (fForm)
            if (auto* g = qobject_cast<clsVentanaDatos*>(fForm.data())) g->pActualizaGrid();
        LPIniciaTodo();
        Tag = EstadoTag::Alta;
        Campo[0]->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void frmSalida::LPBoton(int Index) {
    switch (Index) {
    case 0: fMarco()->close(); return;
    case 1:
        // The same button starts a new document or gives one up. Giving up reloads the document in
        // ElCodigo; if that selection contains NULL there is none to go back to and nothing
        // happens.
        if (!fTieneBit(Tag, EstadoTag::Alta)) {
            LPIniciaTodo();
            Tag = EstadoTag::Alta;
            pModoCancelar(this);
            Campo[0]->setFocus(Qt::OtherFocusReason);
        } else if (!ElCodigo.contains(S("NULL"), Qt::CaseInsensitive)) {
            pModoNuevo(this);
            LPCargaDatos();
        }
        return;
    case 2: fGraba(); return;
    case 3: {
        if (Fondo && !Fondo->isEnabled()) return;
        // A document still being entered has not been stored, so there is nothing to delete.
        if (fTieneBit(Tag, EstadoTag::Alta)) return;
        if (!fPregunta(S(" ¿Desea Borrar esta Ficha ? "))) return;
        clsAvisos avisos;
        const bool borrado = fBorraMovimiento(Campo[0]->text().trimmed(), avisos);
        pMuestraAvisos(avisos);
        if (borrado) {
            LPIniciaTodo();
            fMarco()->close();
        }
        return;
    }
    case 6:
        if (!fTieneBit(Tag, EstadoTag::Alta)) pImprime();
        return;
    default: pBotonEstandar(this, nullptr, Index, 4); return;
    }
}

void frmSalida::pImprime() {
    // The figures are filled by position and come from the labels, so the print matches the
    // screen. lblVariables and lblExtra go last, not next to the other costs.
    const clsCifrasMovimiento c{fValor(lblIniciales), fValor(lblComunes),   fValor(lblTotal), fValor(lblPeso),
                                fValor(lblPrecio),    fValor(lblTotMargen), fValor(lblUni),   fValor(lblMarTotal),
                                fValor(lblVariables), fValor(lblExtra)};
    fSacaListado([&](QString& error) {
        return fImprimeMovimiento(Campo[0]->text().trimmed(), chkCodBarras->isChecked(), c, error, sRutaExporta());
    });
}

// Moves to the first (0), previous (1), next (4) or last (5) document; other indexes do nothing.
// The list is read again at each move, so it includes documents saved meanwhile.
bool frmSalida::LPDataMov(int Index) {
    if (Index != 0 && Index != 1 && Index != 4 && Index != 5) return true;
    const QStringList codigos = fCodigosMovimientos();
    if (codigos.isEmpty()) return true;
    int i = static_cast<int>(codigos.indexOf(Campo[0]->text().trimmed()));
    switch (Index) {
    case 0: i = 0; break;
    case 1: i = i < 0 ? 0 : qMax(0, i - 1); break;
    // The ends hold: with three documents, next from position 2 gives min(2, 3) = 2. A number not
    // in the list gives -1, and both previous and next then go to the first.
    case 4: i = i < 0 ? 0 : qMin(static_cast<int>(codigos.size()) - 1, i + 1); break;
    default: i = static_cast<int>(codigos.size()) - 1; break;
    }
    // Must be set before LPCargaDatos, which finds the document through this text.
    ElCodigo = fSeleccionDelCodigo(codigos.at(i));
    pModoNuevo(this);
    LPIniciaTodo();
    LPCargaDatos();
    return true;
}

void frmSalida::pVerAnimal() {
    if (elGrid->rowCount() == 0) return;
    // With no current row, the first one is taken.
    const int fila = elGrid->currentRow() < 0 ? 0 : elGrid->currentRow();
    const QString crotal = fLineaDeFila(fila).crotal;
    clsPeticionVentana p;
    p.ventana = S("fGanado");
    p.ElCodigo = fSeleccionFichaCensoSalida(crotal, fExplo());
    QObject* o = clsRegistroVentanas::fCrea(p);
    if (auto* v = qobject_cast<clsVentanaDatos*>(o)) {
        // The census window is told who called it before it is shown, and this one is disabled so
        // that the document is not edited behind it.
        v->fForm = this;
        v->leLlaman = true;
        setEnabled(false);
        v->pMuestra();
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
        w->show();
    }
}

void frmSalida::pBorraLinea() {
    if (elGrid->rowCount() == 0) return;
    const int fila = elGrid->currentRow() < 0 ? 0 : elGrid->currentRow();
    if (!fPregunta(S("¿Está seguro de la eliminación de este línea (S/N)?"))) return;
    // the line stays while its costs cannot be taken off the sums
    if (!fCostes(fLineaDeFila(fila).crotal, -1)) return;
    elGrid->removeRow(fila);
    // After the row is gone, so that the number of animals and the costs belong to the same set of
    // lines.
    pMargenesMovimiento();
    pPrecioMinimoMovimiento();
    // On a stored document the deletion is saved at once; on a new one it waits for the save
    // button.
    if (!fTieneBit(Tag, EstadoTag::Alta)) fGraba();
}

void pRegistraVentanaSalida() {
    // The cast gives the lambda the base pointer as its return type.
    pRegistraVentana(S("frmSalida"), [] { return static_cast<clsVentanaDatos*>(new frmSalida); });
}
