/*
 * Runs the screen where a provisional exit of animals is typed, reopened, imported or saved.
 * Header and animal fields pass through LPVerifCampo. An accepted ear tag goes to
 * fCompruebaAnimal, which fills the animal's fields from the census, and pAnadeAnimalSalida then
 * turns those fields into a grid row, updating the counters and the costs. The grid is the store
 * of the document's lines: fDocumento reads it back when LPBoton saves, after which the document
 * is printed or made definitive. The Excel import feeds the same path, with m_excel changing how
 * weights are handled. Saving ends in pNuevaSalida, which readies the window for another document.
 */
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/ui/ABajas.h"

#include <QApplication>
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
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/ui/frmCapImpVenta.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/modConverNumLetra.h"
#include "economics/clsConsulGastos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "herd/TramosAltBaja.h"
#include "masters/Comprobaciones.h"
#include "movements/salidas/BajaLector.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/clsBajas.h"
#include "movements/salidas/ui/AActuBaj.h"
#include "movements/salidas/ui/CamposSalida.h"
#include "movements/salidas/ui/frmCapPesoPrecDSOA.h"
#include "movements/salidas/ui/frmContadorBaja.h"
#include "movements/salidas/ui/frmMuesM90.h"
#include "platform/LibroCalculo.h"
#include "platform/ui/DialogosFichero.h"
#include "platform/ui/Medidas.h"
#include "reports/ui/frmCRViwer.h"
#include "common/clsRegistroVentanas.h"
#include "registers/cadena/DocCadAlimentaria.h"
#include "platform/TextoFuente.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
// The session's own format wins. The fixed pattern with two decimals is used when the session has
// none, so callers get a usable format in either case.
QString fFormatoCantidad() {
    return gSesion().formatoCantidad.isEmpty() ? S("###,###,##0.00") : gSesion().formatoCantidad;
}
QString fFormatoImporte() {
    return gSesion().formatoImporte.isEmpty() ? S("###,###,##0.00") : gSesion().formatoImporte;
}
void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }
bool fPregunta(const QString& m, const QString& titulo = S("ATENCIÓN")) {
    return fMuestraMensaje(m, titulo, Icono::Aviso, QString(), QString(), Boton::SiNo) == Boton::Si;
}

// The order is that of the grid's columns. The headers in pConstruye and the value arrays in
// pAnadeAnimalSalida and pReabre are filled by position, so a column added or moved here must be
// changed in those places too.
enum Col { cCodigo, cAlta, cNac, cSexo, cRaza, cCorral, cEdad, cCerti, cPeso };
// What the exit window's "Borrar" and "Modificar Certificación" read.
clsVentanaSalida::tRejillaSalida fRejilla() { return {cCodigo, cSexo, cCerti, S("Eliminar linea")}; }

// The position in the array is the field number used throughout the class: text 3 labels Campo[3],
// the destination, and text 16 labels Campo[16], the weight. The 17 given to pCabezaSalida is the
// number of entries here.
const char* kEtiquetas[] = {"Nº. Provisional:", "Fecha de Baja:", "Causa.............:", "Destino...........:",
                            "Num. Identificativo", "F .Alta", "F. Nac", "Sexo", "Raza", "Corral",
                            "Cliente............:", "Texto..............:", "Observaciones..............:",
                            "Nº D.U.A.", "Fecha Expedición..:", "Hora..:", "Peso"};

}  // namespace

// Returns a reference to one string shared by the whole program, so a caller can assign it. It
// starts empty and LPBoton hands it to the print of the provisional document.
QString& ABajas::sRutaExporta() {
    static QString r;
    return r;
}

// Holds the function that asks for the workbook, returned by reference so that it can be replaced.
// The default shows a file dialog, and an empty path from it means that nothing is imported.
std::function<QString(QWidget*)>& ABajas::sEligeLibro() {
    static std::function<QString(QWidget*)> f = [](QWidget* padre) {
        return fPideFicheroAbrir(padre, S("Excel"), S("Importar fichero Excel"), S("Libros (*.xls *.xlsx)"));
    };
    return f;
}

ABajas::ABajas(QWidget* parent) : clsVentanaSalida(S("ABajas"), fRejilla(), parent) { pConstruye(); }

void ABajas::pConstruye() {
    setWindowTitle(S("Salidas por D.S.O.A."));
    pCreaBarras({0, 2, 7}, false);
    if (Boton.value(2)) Boton[2]->setText(S("Aceptar"));
    if (Boton.value(0)) Boton[0]->setText(S("Cancelar"));
    if (Boton.value(7)) Boton[7]->setText(S("Ayuda"));
    auto* raiz = new QHBoxLayout(Fondo);
    auto* izquierda = new QVBoxLayout;
    izquierda->setSpacing(3);
    raiz->addLayout(izquierda, 1);
    pCabezaSalida(*this, izquierda, S("Salidas por D.S.O.A."), kEtiquetas, 17);
    auto* rejilla = new QGridLayout;
    rejilla->setVerticalSpacing(2);
    izquierda->addLayout(rejilla);
    // Puts a field's label and its edit box side by side in a grid row. The second argument is the
    // field number, which need not match the row: fila(4, 10) shows the customer on the fifth
    // line.
    auto fila = [&](int r, int campo, int col = 0) {
        rejilla->addWidget(Label[campo], r, col);
        rejilla->addWidget(Campo[campo], r, col + 1);
    };
    Pendientes = fNombrado<QComboBox>("Pendientes", Fondo);
    fila(0, 0);
    rejilla->addWidget(new QLabel(S("Nº Pendientes."), Fondo), 0, 2);
    rejilla->addWidget(Pendientes, 0, 3);
    fila(1, 1);
    fila(2, 2);
    fila(3, 3);
    fila(4, 10);
    // Name labels 0 and 1 go beside the cause and the destination in rows 2 and 3. Label 2 belongs
    // to the customer, whose field stands in row 4, which is where i + 2 also leads.
    for (int i = 0; i < 3; ++i) {
        lblNombre[i] = new QLabel(Fondo);
        rejilla->addWidget(lblNombre[i], i == 2 ? 4 : i + 2, 2, 1, 2);
    }
    fila(5, 11);
    fila(6, 12);
    ExteNom = fNombrado<QLineEdit>("ExteNom", Fondo);
    ExteNom->hide();
    connect(ExteNom, &QLineEdit::editingFinished, this, [this] {
        // after the focus change that ended the editing has run
        QTimer::singleShot(0, this, [this] { pCierraEditorTexto(); });
    });
    auto* operador = fNombrado<QGroupBox>("grpOperador", S(" Operador de Transporte "), Fondo);
    auto* og = new QGridLayout(operador);
    cmbOperador = fNombrado<QComboBox>("cmbOperador", operador);
    og->addWidget(cmbOperador, 0, 0, 1, 6);
    // the document, its date and hour on one line under the operator: the grid below keeps
    // room for its rows
    for (int k = 0; k < 3; ++k) {
        // The fields become children of the group box, so disabling the group closes them together
        // with the operator list, whatever their own enabled state.
        Campo[13 + k]->setParent(operador);
        Label[13 + k]->setParent(operador);
        og->addWidget(Label[13 + k], 1, 2 * k);
        og->addWidget(Campo[13 + k], 1, 2 * k + 1);
    }
    og->setColumnStretch(1, 1);
    Campo[14]->setFixedWidth(fAnchoParaCaracteres(Campo[14], 10));
    Campo[15]->setFixedWidth(fAnchoParaCaracteres(Campo[15], 8));
    // The group stays closed until LPVerifCampo accepts a destination that is not blank.
    operador->setEnabled(false);
    rejilla->addWidget(operador, 7, 0, 1, 4);
    // the animal being entered
    auto* animal = new QGridLayout;
    izquierda->addLayout(animal);
    for (int k = 4; k <= 9; ++k) {
        animal->addWidget(Label[k], 0, k - 4);
        animal->addWidget(Campo[k], 1, k - 4);
    }
    lblEdad = fNombrado<QLabel>("lblEdad", Fondo);
    lblCerti = fNombrado<QLabel>("lblCerti", Fondo);
    animal->addWidget(new QLabel(S("Edad"), Fondo), 0, 6);
    animal->addWidget(lblEdad, 1, 6);
    animal->addWidget(new QLabel(S("Certi"), Fondo), 0, 7);
    animal->addWidget(lblCerti, 1, 7);
    animal->addWidget(Label[16], 0, 8);
    animal->addWidget(Campo[16], 1, 8);
    // One label serves both the breed and the yard: the name of whichever code was checked last is
    // shown under the animal's fields.
    lblNombre[3] = new QLabel(Fondo);
    animal->addWidget(lblNombre[3], 2, 0, 1, 9);
    Campo[7]->setToolTip(S("M=Macho / H=Hembra"));
    pAnchoCrotal(Campo[4]);
    // the entry and birth dates show whole
    for (int k : {5, 6}) Campo[k]->setMinimumWidth(fAnchoParaCaracteres(Campo[k], 10));
    // The nine columns are those of the Col enumeration, in the same order.
    Grid = fNombrado<QTableWidget>("Grid", 0, 9, Fondo);
    Grid->setHorizontalHeaderLabels({S("Num. Identificativo"), S("F .Alta"), S("F. Nac"), S("Sexo"), S("Raza"),
                                     S("Corral"), S("Edad"), S("Certi"), S("Peso")});
    pRejillaLectura(Grid, false);
    Grid->setTabKeyNavigation(false);  // Tab goes on to the next control, not through the cells
    // the ear tag's column holds a whole tag
    Grid->setColumnWidth(0, qMax(Grid->horizontalHeader()->sectionSizeHint(0),
                                 Grid->fontMetrics().horizontalAdvance(S("ES01234567890123")) + 16));
    izquierda->addWidget(Grid, 1);
    auto* pie = new QHBoxLayout;
    izquierda->addLayout(pie);
    lblHembras = new QLabel(S("0"), Fondo);
    lblMachos = new QLabel(S("0"), Fondo);
    lblTotal = new QLabel(S("0"), Fondo);
    pie->addWidget(new QLabel(S("Total Hembras..:"), Fondo));
    pie->addWidget(lblHembras);
    pie->addWidget(new QLabel(S("Total Machos...:"), Fondo));
    pie->addWidget(lblMachos);
    pie->addWidget(new QLabel(S("Total.................:"), Fondo));
    pie->addWidget(lblTotal);
    BotonDesel = fNombrado<QPushButton>("BotonDesel", S("Borrar"), Fondo);
    BotonDesel->setEnabled(false);
    ssCerti = fNombrado<QPushButton>("ssCerti", S("Modificar Certificación"), Fondo);
    pie->addWidget(BotonDesel);
    pie->addWidget(ssCerti);
    // the side panel: options, costs, tables
    auto* lado = new QVBoxLayout;
    raiz->addLayout(lado);
    chkCon = new QCheckBox(S("Sin suprimir símbolos"), Fondo);
    chkPesada = new QCheckBox(S("Incluir Peso de Salida"), Fondo);
    chkCodBarras = new QCheckBox(S("Listado con Códigos de Barras"), Fondo);
    chkCodBarras->setChecked(true);
    chkBajaTotal = new QCheckBox(S("Generar Baja Definitiva"), Fondo);
    chkBajaTotal->setToolTip(S("Si casilla activa genera la baja definitiva"));
    chkAnexoXI = new QCheckBox(S("Documento Especies Destinadas a Sacrificio"), Fondo);
    chkAnexoXI->setChecked(true);
    for (QCheckBox* c : {chkCon, chkPesada, chkCodBarras, chkBajaTotal, chkAnexoXI}) lado->addWidget(c);
    chkCon->setObjectName(S("chkCon"));
    chkPesada->setObjectName(S("chkPesada"));
    chkCodBarras->setObjectName(S("chkCodBarras"));
    chkBajaTotal->setObjectName(S("chkBajaTotal"));
    chkAnexoXI->setObjectName(S("chkAnexoXI"));
    auto* gastos = new QGroupBox(S("Gastos Imputados"), Fondo);
    auto* gg = new QGridLayout(gastos);
    const char* nombres[] = {"Gastos Compra..............:", "Gastos Entrada..............:",
                             "Gastos Animal/Día........:", "Gastos por Fecha..........:",
                             "Pienso, Transporte........:", "Total..............................:"};
    for (int i = 0; i < 6; ++i) {
        gg->addWidget(new QLabel(S(nombres[i]), gastos), i, 0);
        lblGastos[i] = new QLabel(gastos);
        lblGastos[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gg->addWidget(lblGastos[i], i, 1);
    }
    lado->addWidget(gastos);
    auto enlace = [&](const QString& texto, std::function<void()> accion) {
        connect(fEnlacePanel(lado, Fondo, texto), &QPushButton::clicked, this, std::move(accion));
    };
    lado->addWidget(new QLabel(S("Opciones"), Fondo));
    enlace(S("Importar fichero Excel"), [this] { pPideExcel(); });
    lado->addWidget(new QLabel(S("Tablas Asociadas"), Fondo));
    pEnlacesComandos(lado, Fondo,
                     {{"Corrales/Lotes", 1057}, {"Causas", 1059}, {"Procedencias", 1060}, {"Razas", 1056},
                      {"Cientes", 1054}});
    enlace(S("Contadores"), [this] { pAbreContadores(); });
    lado->addStretch(1);
    pCierraCampos();
    // the header in the order it stands on the screen (customer, text and observations after the
    // destination), then the animal being entered
    pOrdenCampos({0, 1, 2, 3, 10, 11, 12, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16});
    // the pending list just before the number field (Shift+Tab from it): choosing one gives the
    // number field the focus, and Tab from the number goes on to the date
    QWidget* antes = Campo[0]->previousInFocusChain();
    while (antes != Campo[0] && !(antes->focusPolicy() & Qt::TabFocus)) antes = antes->previousInFocusChain();
    // The loop above walks back from the number field to the nearest widget that takes Tab, and
    // the list is placed right after it. If the walk finds none it comes round to the number field
    // itself and stops there.
    setTabOrder(antes, Pendientes);

    connect(BotonDesel, &QPushButton::clicked, this, [this] { pBorraFila(); });
    connect(ssCerti, &QPushButton::clicked, this, [this] { pCambiaCertificacion(); });
    // The activated signal comes from a choice by the user, not from code, so refilling the list
    // in pCargaPendientes does not touch the number field. The chosen number is not loaded here:
    // it is put in the field, and the field's own check reopens the document.
    connect(Pendientes, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (i < 0) return;
        Campo[0]->setText(Pendientes->itemText(i));
        Campo[0]->setEnabled(true);
        Campo[0]->setFocus();
    });
    // Entry 0 stands for no operator. Choosing it empties and closes the document, date and hour
    // fields, while a later entry opens them and moves on to the document number.
    connect(cmbOperador, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        const bool hay = i > 0;
        for (int k = 13; k <= 15; ++k) {
            Campo[k]->setEnabled(hay);
            if (!hay) Campo[k]->clear();
        }
        if (hay) Campo[13]->setFocus();
    });
}

// Puts the window in its starting state: fields empty, the stored declaration text back in its
// field, costs at zero and both lists loaded. The options that depend on the configuration or on
// an installed subsystem are settled here as well.
void ABajas::pCarga() {
    pIniciaForm(this, 9900, 13275);
    Tag = 0;
    for (QLineEdit* c : Campo) c->clear();
    Campo[11]->setText(fTextoBaja());
    pCargaPendientes();
    for (int i = 0; i < 6; ++i) m_gastos[i] = 0;
    pMuestraCostes();
    pCargaComboOperadores(cmbOperador);
    for (int k = 13; k <= 15; ++k) Campo[k]->setEnabled(false);
    // Direct definitive exits are offered when the setting holds S. LPBoton tests the setting
    // again besides the box, so a hidden box that is ticked has no effect.
    chkBajaTotal->setVisible(gConfiguracion().BajasSinProvisionales.trimmed() == S("S"));
    chkPesada->setChecked(false);
    // the food-chain document is offered once its subsystem is installed
    chkAnexoXI->setEnabled(static_cast<bool>(gEnganches().frmDocCadAlimenta));
    if (!gEnganches().frmDocCadAlimenta) chkAnexoXI->setChecked(false);
    pCuentas();
}

// Brings the cursor back after another window has blocked this one. On being disabled it notes the
// field held in IndexAyu, and on being enabled again it returns the focus to that field.
void ABajas::changeEvent(QEvent* ev) {
    clsVentanaDatos::changeEvent(ev);
    if (ev->type() != QEvent::EnabledChange) return;
    if (!isEnabled()) {
        m_campoVuelta = IndexAyu.value(0, -1);
        return;
    }
    const int campo = m_campoVuelta;
    // The noted field is used up at once, so a later enabling with no field noted does not move
    // the focus.
    m_campoVuelta = -1;
    if (campo < 0 || campo >= Campo.size()) return;
    // after the window that closes has gone
    QPointer<QLineEdit> destino(Campo[campo]);
    // The pointer is guarded because the field may be destroyed before the timer fires. The
    // enabled states are tested again for the same reason: they can change between the event and
    // the delayed call.
    QTimer::singleShot(0, this, [this, destino] {
        if (!destino || !isEnabled() || !destino->isEnabled()) return;
        fMarco()->activateWindow();
        destino->setFocus(Qt::OtherFocusReason);
    });
}

// Refilled on loading, after a document is annulled and after a save, so that the list follows the
// stored documents. With nothing pending the list is closed.
void ABajas::pCargaPendientes() {
    const QStringList p = fSalidasPendientes();
    Pendientes->clear();
    Pendientes->addItems(p);
    Pendientes->setEnabled(!p.isEmpty());
}

// The total is worked out from the two counters instead of being kept apart, so code that changes
// m_machos or m_hembras has to call this to refresh the three labels.
void ABajas::pCuentas() {
    lblMachos->setText(QString::number(m_machos));
    lblHembras->setText(QString::number(m_hembras));
    lblTotal->setText(QString::number(m_machos + m_hembras));
}

void ABajas::pMuestraCostes() {
    // Entry 5 is the total and is rebuilt from the other five on each call. Callers change entries
    // 0 to 4 and leave this one alone.
    m_gastos[5] = m_gastos[0] + m_gastos[1] + m_gastos[2] + m_gastos[3] + m_gastos[4];
    for (int i = 0; i < 6; ++i) lblGastos[i]->setText(fFormatoNumero(m_gastos[i], fFormatoImporte()));
}

// Adds an animal's costs to the panel with signo 1 and takes them off with -1. With 100 of
// purchase and 20 of transport, entry 0 rises by 120 and later falls by 120. The figures are
// worked out anew on each call up to the exit date in the field, so the two cancel out when that
// date is the same both times.
void ABajas::pCostes(const QString& codigo, const QString& fechaAlta, double signo) {
    clsConsulGastos g;
    g.mCodigo = codigo;
    g.mFecIni = fechaAlta;
    g.mFecFin = Campo[1]->text().trimmed();
    m_gastos[0] += signo * (g.fValorCompra() + g.fValorTransp());
    m_gastos[1] += signo * g.fValorGastComun();
    m_gastos[2] += signo * g.fValorGastVari();
    m_gastos[3] += signo * g.fValorGastExtra();
    m_gastos[4] += signo * (g.fValorPienso() + g.fValorTranspPienso());
    pMuestraCostes();
}

// A blank code is reported as not existing without a lookup. A name that is found comes back in
// capitals and cut to 29 characters, and existe tells a missing code from a found one.
QString ABajas::fNombre(const QString& tabla, const QString& codigo, bool& existe) {
    QString nombre;
    existe = !codigo.trimmed().isEmpty() && fValorCatalogo(tabla, S("Nombre"), codigo.trimmed(), nombre);
    return existe ? nombre.toUpper().left(29) : QString();
}

// The code fields search the table of their own catalogue, while the ear tag field lists the
// animals of the working farm that fAyudaPresentesBaja selects. False means that the field has no
// help here.
bool ABajas::fAyudaCampo(int Index) {
    static const QHash<int, QString> tablas = {
        {2, S("Causas")}, {3, S("Procedencias")}, {8, S("Razas")}, {9, S("Lotes")}, {10, S("Clientes")}};
    if (tablas.contains(Index)) {
        return fPonAyuda(*this, tablas[Index], tablas[Index], 2);
    }
    if (Index == 4) {
        return fPonAyuda(*this, fAyudaPresentesBaja(fExplo()), S("Ganado"), 3);
    }
    return false;
}

// Checks a field and completes it. Ack starts as true and a case sets it to false to refuse the
// content. Some cases do more than check: the number can reopen a document, and the ear tag, the
// yard and the weight can add the animal to the grid.
void ABajas::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const QString t = c->text().trimmed();
    switch (Index) {
    case 0: {
        QString numero = c->text();
        clsAvisos avisos;
        // Three outcomes follow. A failure refuses the field, a reopening loads the stored
        // document, and the remaining one starts a new document. The number is written back to the
        // field in the last two, so the text shown is the one the check left.
        const ResultadoNumero r = fCompruebaNumeroProvisional(numero, m_propuesto, fPreguntasDialogo(), avisos);
        pMuestraAvisos(avisos);
        if (r == ResultadoNumero::Falla) {
            Ack = false;
            return;
        }
        // An accepted number ends the state left by an earlier import, so animals typed from now
        // on are not treated as rows of a workbook.
        m_excel = false;
        c->setText(numero);
        if (r == ResultadoNumero::Reabre) {
            // Forgetting the last new number means that typing it after a reopened document counts
            // as a fresh start and clears the form.
            m_numeroNuevo.clear();
            pReabre(numero);
            return;
        }
        m_reabierta = false;
        // a new document goes on at the exit date; leaving the number of the document being
        // typed again keeps what it already holds
        if (numero == m_numeroNuevo && !m_numeroNuevo.isEmpty()) return;
        m_numeroNuevo = numero;
        // Clearing starts at field 1 so that the number just accepted stays.
        pLimpiaSalida(1);
        return;
    }
    case 1:
        Ack = fVerificaFechaSalida(c);
        return;
    case 2:
    case 3:
    case 10: {
        const CodigoSalida tipo =
            Index == 2 ? CodigoSalida::Causa : Index == 3 ? CodigoSalida::Destino : CodigoSalida::Cliente;
        // The name goes to the label of its own field: index 2 uses label 0, index 3 uses label 1
        // and the customer, index 10, uses label 2.
        Ack = fVerificaCodigoSalida(tipo, c, lblNombre[Index == 10 ? 2 : Index - 2]);
        // A blank code can be accepted, but it does not open the operator group below.
        if (!Ack || t.isEmpty()) return;
        if (Index == 3)
            if (QWidget* g = findChild<QWidget*>(S("grpOperador"))) g->setEnabled(true);
        return;
    }
    case 4:
        fCompruebaAnimal(Tipo, Ack);
        return;
    case 6: {
        if (t.isEmpty()) {
            Ack = false;
            pError(S("La Fecha de Nacimiento es un campo Obligatorio"));
            return;
        }
        if (!fCompletaFechaSalida(c)) Ack = false;
        return;
    }
    case 7: {
        // Blank counts as male, and the one-letter forms are spelt out: "h" becomes HEMBRA and "m"
        // becomes MACHO. The full words matter because pAnadeAnimalSalida compares the field with
        // MACHO to choose the counter.
        QString s = t.toUpper();
        if (s.isEmpty() || s == S("M")) s = S("MACHO");
        if (s == S("H")) s = S("HEMBRA");
        c->setText(s);
        if (s != S("MACHO") && s != S("HEMBRA")) {
            Ack = false;
            pError(S("Sexo Incorrecto"));
        }
        return;
    }
    case 8:
    case 9: {
        if (t.isEmpty()) {
            // Leaving the yard ends the entry of an animal, even with a blank yard. The ear tag
            // must be present, and since adding the row clears it, the same animal is not added
            // again by this path. An empty Tipo checks the field without adding anything.
            if (Index == 9 && !Tipo.isEmpty() && !Campo[4]->text().trimmed().isEmpty()) pAnadeAnimalSalida();
            return;
        }
        bool existe = false;
        lblNombre[3]->setText(fNombre(Index == 8 ? S("Razas") : S("Lotes"), t, existe));
        if (!existe) {
            Ack = false;
            pError(Index == 8 ? S("Código de Raza Incorrecta") : S("Código de Lote Incorrecta"));
            return;
        }
        if (Index == 9 && !Tipo.isEmpty() && !Campo[4]->text().trimmed().isEmpty()) pAnadeAnimalSalida();
        return;
    }
    case 14: {
        // With an operator chosen, a blank issue date takes the exit date. Without one it may stay
        // blank.
        if (t.isEmpty() && cmbOperador->currentIndex() > 0) {
            c->setText(Campo[1]->text());
            return;
        }
        if (t.isEmpty()) return;
        if (!fCompletaFechaSalida(c)) Ack = false;
        return;
    }
    case 15:
        // The current time is offered when there is an issue date but no hour. An hour already
        // typed is kept.
        if (!Campo[14]->text().trimmed().isEmpty() && t.isEmpty())
            c->setText(QTime::currentTime().toString(S("HH:mm")));
        return;
    case 16: {
        // A blank weight counts as 0 and does not stop the entry.
        if (t.isEmpty()) c->setText(S("0"));
        bool ok = false;
        const double v = fNumeroDeTexto(c->text().trimmed(), &ok);
        if (!ok || !fEsNumero(c->text().trimmed())) {
            Ack = false;
            pError(S("Este dato debe ser numérico"));
            return;
        }
        c->setText(fFormatoCampo(v, fFormatoCantidad()));
        // This is the last step for an animal that fCompruebaAnimal left waiting for its weight.
        // With no ear tag in the field there is no animal waiting, and the weight is just
        // formatted.
        if (!Campo[4]->text().trimmed().isEmpty()) pAnadeAnimalSalida();
        return;
    }
    default:
        return;
    }
}

void ABajas::pSalidaDeCampo(int i, QWidget* ahora) {
    // the head of the declaration is remembered whichever way its field is left
    if (i == 11) fGuardaCabezaTexto(Campo[11]->text());
    clsVentanaSalida::pSalidaDeCampo(i, ahora);
}

// A double click on the declaration text opens the wide editor. Returning true keeps the click
// from the field itself, while other events follow the base class.
bool ABajas::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == Campo.value(11) && ev->type() == QEvent::MouseButtonDblClick && Campo[11]->isEnabled()) {
        // the whole text in a wider editor over the field
        const QPoint p = Campo[11]->mapTo(Fondo, QPoint(0, 0));
        // The editor starts at the field's left edge and reaches to 6 pixels from the right edge
        // of the background. It is never narrower than the field it covers.
        ExteNom->setGeometry(p.x(), p.y(), qMax(Campo[11]->width(), Fondo->width() - p.x() - 6), Campo[11]->height());
        ExteNom->setText(Campo[11]->text());
        ExteNom->show();
        ExteNom->raise();
        ExteNom->setFocus();
        return true;
    }
    return clsVentanaSalida::eventFilter(obj, ev);
}

void ABajas::pCierraEditorTexto() {
    // The line edit reports the end of editing on Enter and again on losing the focus, which
    // hiding it can cause. The second call finds it hidden and leaves, so the text is stored once.
    if (!ExteNom->isVisible()) return;
    Campo[11]->setText(ExteNom->text());
    ExteNom->hide();
    Campo[4]->setFocus();
    fGuardaCabezaTexto(Campo[11]->text());
    // If storing fails the error is shown, but the text stays in the field for the current
    // document.
    if (clsErrorBD error; !fGuardaTextoBaja(Campo[11]->text(), error)) pMensajeErrorBD(error, S("Texto de la Baja"));
}

// Takes the tag through its checks in order: reading, census, duplicates, treatment, age and stay
// limits, certification. A refusal sets Ack to false and returns false with no row added. A
// question answered with No also refuses, and puts the cursor back on the tag.
bool ABajas::fCompruebaAnimal(const QString& Tipo, bool& Ack) {
    Q_UNUSED(Tipo);
    QLineEdit* c = Campo[4];
    c->setText(c->text().toUpper());
    const QString texto = c->text().trimmed();
    auto falla = [&](const QString& m) {
        Ack = false;
        pError(m);
        return false;
    };
    if (texto.isEmpty()) return falla(S("Este campo no puede ser vacio"));
    // 2. the reading
    QString lectura = c->text(), codigo = lectura, nac, sexo, raza, resto;
    // When the reading gives no code, the typed text itself is looked up, so a plain number typed
    // by hand still works.
    if (!fLeeCrotalVentana(lectura, codigo, nac, sexo, raza, chkCon->isChecked(), resto) || codigo.trimmed().isEmpty())
        codigo = texto;
    codigo = codigo.trimmed();
    // 3, 4. the census
    QVector<QVariant> censo;
    QString errorLectura;
    // The places of censo used below are 0 birth date, 1 sex, 2 breed, 3 yard, 4 entry date and 5
    // state. A reading error takes the place of the message that the code does not exist.
    if (!fCensoLineaSalida(codigo, censo, errorLectura))
        return falla(!errorLectura.isEmpty() ? errorLectura : S("¡¡Error!!. Codigo no Existe.- ") + codigo +
                     S("\r\n Si el código tiene espacios o símbolos distintos de caracteres \r\n elija el Check de no "
                       "suprimir símbolos."));
    if (censo[5].toString().trimmed() == S("P"))
        return falla(S("Nº de Identificación en estado Provisional\r\nActualice la entrada y vuelva a intentarlo"));
    // 5, 6. already in the grid, or on another document (this one wins)
    bool enRejilla = false;
    // Codes are compared trimmed and in capitals, so a difference in case or in outer spaces does
    // not hide a duplicate.
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (Grid->item(r, cCodigo)->text().trimmed().toUpper() == codigo.toUpper()) enRejilla = true;
    QString otra;
    const bool enOtra = fSalidaProvisionalDelAnimal(texto, otra, errorLectura);
    // a document that cannot be read is no proof the animal is on none
    if (!errorLectura.isEmpty()) return falla(errorLectura);
    if (enOtra)
        return falla(S("¡¡Codigo ya Introducido en la guia....") + otra.trimmed() +
                     S("\r\nInserte otro denuevo."));
    if (enRejilla) return falla(S("¡¡Codigo ya Introducido en la salida!!.\r\nInserte otro denuevo."));
    // 7. the census data
    c->setText(codigo);
    auto fecha = [](const QVariant& v) {
        const QDate d = fFechaDeValor(v);
        return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
    };
    Campo[6]->setText(fecha(censo[0]));
    // Whatever the census holds other than H is taken as male.
    Campo[7]->setText(censo[1].toString().trimmed() == S("H") ? S("HEMBRA") : S("MACHO"));
    Campo[8]->setText(censo[2].toString());
    Campo[9]->setText(censo[3].toString());
    Campo[5]->setText(fecha(censo[4]));
    const QDate salida = fFechaDeTexto(Campo[1]->text().trimmed());
    // Age and stay are counted up to the exit date, not to today, so the limits below depend on
    // the date typed in the header.
    const double edad = fMesesEntre(salida, fFechaDeValor(censo[0]));
    const double estancia = fMesesEntre(salida, fFechaDeValor(censo[4]));
    // The age shown and stored is cut to whole months: 23.9 gives 23. The limits below still
    // compare the uncut value.
    m_edad = QString::number(static_cast<int>(edad));
    // Used when the user answers No. It shows no message, since the question itself gave the
    // reason.
    auto vuelve = [&]() {
        Ack = false;
        c->setFocus();
        return false;
    };
    // 8. withdrawal
    if (gEnganches().fTieneFechaSupresion && gEnganches().fTieneFechaSupresion(codigo, Campo[1]->text().trimmed(), true) &&
        !fPregunta(S("Crotal en Tratamiento. Desea continuar (S/N)?")))
        return vuelve();
    // 9. limits
    tTramosAltBaja lim;
    const bool conTramos = fLeeTramosAltBaja(fExplo(), lim);
    // Starts blank and stays so when the destination certifies but the farm's limits could not be
    // read, because neither branch below then sets it.
    m_certi.clear();
    if (conTramos) {
        // Going over a limit is not refused outright: the user may go on. The three questions are
        // independent, so one animal can raise more than one of them.
        if (fSuperaMaximoBaja(lim, edad) &&
            !fPregunta(S("Atención Crotal con edad igual o superior a ") + lim.ContaBaja +
                       S(" meses. ¿Desea Continuar (S/N)?")))
            return vuelve();
        if (fBajoMinimoBaja(lim, edad) &&
            !fPregunta(S("Atención crotral con edad inferior a la establecida para Bajas ") + lim.MesesMinBaja +
                       S(" meses. ¿Desea Continuar (S/N)?")))
            return vuelve();
        if (fBajoRetencion(lim, estancia) &&
            !fPregunta(S("Atención Crotal tiempo de retención inferior a ") + lim.ContaReten +
                       S(" meses. ¿Desea Continuar (S/N)?")))
            return vuelve();
    }
    // 10. certification mark
    if (!fDestinoCertifica(Campo[3]->text().trimmed())) {
        m_certi = S("N");
    } else if (conTramos) {
        if (fBajoRetencionCerti(lim, estancia)) {
            // A stay too short for certification does not stop the exit. If the user goes on, the
            // animal leaves marked N.
            m_certi = S("N");
            if (!fPregunta(S("Atención Crotal tiempo de retención Para Certificación inferior a ") + lim.ContaCerti +
                           S(" meses. ¿Desea Continuar (S/N)?")))
                return vuelve();
        } else {
            m_certi = S("S");
        }
    }
    lblEdad->setText(m_edad);
    lblCerti->setText(m_certi);
    // 11. with the exit weight asked, the animal waits for its weight
    if (chkPesada->isChecked() && !m_excel) {
        // The row is not added yet: the check of the weight field does it. An imported animal
        // skips this wait because its weight is already in the field.
        Campo[16]->setFocus();
        return true;
    }
    pAnadeAnimalSalida();
    return true;
}

// Turns the animal's fields into a grid row and leaves them ready for another animal. The checks
// must have been made before, as nothing is tested here. New rows go on top, so the latest animal
// is the one in view.
void ABajas::pAnadeAnimalSalida() {
    Grid->insertRow(0);
    const QString valores[] = {Campo[4]->text().trimmed(), Campo[5]->text(), Campo[6]->text(), Campo[7]->text(),
                               Campo[8]->text(), Campo[9]->text(), m_edad, m_certi, Campo[16]->text()};
    for (int k = 0; k < 9; ++k) {
        auto* it = new QTableWidgetItem(valores[k]);
        if (k == cEdad || k == cPeso) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The grid takes ownership of the item, so it is not deleted here.
        Grid->setItem(0, k, it);
    }
    if (Campo[7]->text() == S("MACHO")) ++m_machos;
    else ++m_hembras;
    pCuentas();
    pCostes(valores[0], valores[1], 1);
    // Clearing the tag also marks the animal as finished: the yard and weight checks add a row
    // while a tag is present.
    for (int k : {4, 5, 6, 7, 8, 9, 16}) Campo[k]->clear();
    m_edad.clear();
    m_certi.clear();
    lblEdad->clear();
    lblCerti->clear();
    BotonDesel->setEnabled(true);
    Campo[4]->setFocus();
}

// Takes the animal's costs off the panel. It reads the code and the entry date from the row, so it
// has to run while the row is still in the grid.
void ABajas::pQuitaFila(int fila) { pCostes(fTexto(fila, cCodigo), fTexto(fila, cAlta), -1); }


// Loads a stored document into the form and then asks what to do with it. No to the first question
// leaves it open for changes. Yes followed by Yes annuls it, and Yes followed by No clears the
// form without touching what is stored.
void ABajas::pReabre(const QString& numero) {
    clsSalidaProvisional d;
    clsAvisos avisos;
    const bool cargada = pCargaSalidaProvisional(numero, d, avisos);
    pMuestraAvisos(avisos);
    if (!cargada) return;
    // The number is closed so that the document on screen cannot be renamed. pLimpiaSalida(0) and
    // pNuevaSalida open it again.
    Campo[0]->setEnabled(false);
    Grid->setRowCount(0);
    m_machos = m_hembras = 0;
    Campo[1]->setText(d.fecha);
    Campo[2]->setText(d.causa);
    Campo[3]->setText(d.destino);
    Campo[10]->setText(d.cliente);
    Campo[12]->setText(d.observa);
    for (const clsLineaSalida& l : d.lineas) {
        const int r = Grid->rowCount();
        Grid->insertRow(r);
        const QString v[] = {l.codigo, l.fechaAlta, l.fechaNac, l.sexo, l.raza, l.corral, l.edad, l.certi, l.peso};
        for (int k = 0; k < 9; ++k) Grid->setItem(r, k, new QTableWidgetItem(v[k]));
        if (l.sexo == S("MACHO")) ++m_machos;
        else ++m_hembras;
    }
    pCuentas();
    for (int i : {1, 2, 3, 10}) {
        // The result is not looked at. The checks are run for what they leave behind: the names
        // beside the codes and the operator group opened by the destination.
        bool ack = true;
        LPVerifCampo(S("Combo"), i, ack);
    }
    BotonDesel->setEnabled(Grid->rowCount() > 0);
    // fDocumento passes this flag on, so the save is told that the number belongs to a document
    // that already exists.
    m_reabierta = true;
    pMuestraOperadorGuia(numero, cmbOperador, Campo[13], Campo[14], Campo[15]);
    if (!fPregunta(S("¡¡Número Provisional Existe!!. Si desea Eliminar Nº Provisional pulse SI, si desea Modificar "
                     "pulse No")))
        return;
    if (!fPregunta(S("¿¿¿Está Seguro???"))) {
        m_reabierta = false;
        pLimpiaSalida(0);
        return;
    }
    // If the annulment fails, the warnings are shown and the document stays on screen as reopened.
    const bool anulada = fAnulaDocumentoSalida(numero, d.fecha, avisos);
    pMuestraAvisos(avisos);
    if (anulada) {
        pLimpiaSalida(0);
        m_reabierta = false;
        lblTotal->setText(S("0"));
        pCargaPendientes();
    }
}

// Empties the grid, the counters and the fields from desde to 10. With 1 the number survives, as a
// new document needs. With 0 it goes too, together with the memory of the last new number. The
// first field cleared is opened and gets the cursor.
void ABajas::pLimpiaSalida(int desde) {
    if (desde == 0) m_numeroNuevo.clear();
    Grid->setRowCount(0);
    for (int i = desde; i <= 10; ++i) Campo[i]->clear();
    m_machos = m_hembras = 0;
    pCuentas();
    Campo[desde]->setEnabled(true);
    Campo[desde]->setFocus();
}

// Readies the window for another document after a save. The declaration text in field 11 is not
// cleared, so it carries over to the following exit.
void ABajas::pNuevaSalida() {
    m_numeroNuevo.clear();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 12}) Campo[i]->clear();
    m_machos = m_hembras = 0;
    Grid->setRowCount(0);
    pCuentas();
    for (QLabel* l : {lblNombre[0], lblNombre[1], lblNombre[2]}) l->clear();
    pCargaPendientes();
    for (double& g : m_gastos) g = 0;
    pMuestraCostes();
    Campo[0]->setEnabled(true);
    if (cmbOperador->count()) cmbOperador->setCurrentIndex(0);
    m_pesoExcel = 0;
    m_reabierta = false;
    BotonDesel->setEnabled(false);
    Campo[0]->setFocus();
}

// Takes a copy of the form and the grid as they stand, without checking anything. The operator is
// left empty at entry 0 of the list.
clsSalidaProvisional ABajas::fDocumento() const {
    clsSalidaProvisional d;
    d.numero = Campo[0]->text().trimmed();
    d.fecha = Campo[1]->text().trimmed();
    d.causa = Campo[2]->text();
    d.destino = Campo[3]->text();
    d.cliente = Campo[10]->text();
    d.observa = Campo[12]->text();
    d.operador = cmbOperador->currentIndex() > 0 ? cmbOperador->currentText() : QString();
    d.dua = Campo[13]->text();
    d.fechaExpedicion = Campo[14]->text();
    d.hora = Campo[15]->text();
    d.reabierta = m_reabierta;
    d.propuesto = m_propuesto;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        clsLineaSalida l;
        // The cells are read without testing for a missing item, so code that adds a row must fill
        // its nine columns, as pAnadeAnimalSalida and pReabre do.
        l.codigo = Grid->item(r, cCodigo)->text();
        l.fechaAlta = Grid->item(r, cAlta)->text();
        l.fechaNac = Grid->item(r, cNac)->text();
        l.sexo = Grid->item(r, cSexo)->text();
        l.raza = Grid->item(r, cRaza)->text();
        l.corral = Grid->item(r, cCorral)->text();
        l.edad = Grid->item(r, cEdad)->text();
        l.certi = Grid->item(r, cCerti)->text();
        l.peso = Grid->item(r, cPeso)->text();
        d.lineas << l;
    }
    return d;
}

// Opens the food-chain document if its box is ticked and the subsystem is installed. Number and
// date are read from the fields, so it has to be called before pNuevaSalida empties them.
void ABajas::ImprimeAnexoXI(int edadMedia, int numAnimales) {
    if (!chkAnexoXI->isChecked() || !gEnganches().frmDocCadAlimenta) return;
    const QString numero = Campo[0]->text().trimmed(), fecha = Campo[1]->text().trimmed();
    const QString elCodigo = fSeleccionDocCadAlimentaria(numero, fFechaDeTexto(fecha));
    const QString animales = fNumeroEnLetra(QString::number(numAnimales));
    // The values are captured by copy because the call may come long after this method has
    // returned, when the fields already belong to another document. The subsystem is tested again
    // for the same reason.
    const auto abre = [=] {
        if (gEnganches().frmDocCadAlimenta) gEnganches().frmDocCadAlimenta(numero, fecha, animales, edadMedia, elCodigo);
    };
    // the exit's listing left on screen stands above the program's windows: the document, which
    // the user goes on to fill in, opens in front once that listing is closed
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* vista = qobject_cast<frmCRViwer*>(w); vista && vista->isVisible() && !vista->isModal()) {
            // The queued connection opens the document from the event loop, after the viewer has
            // finished being destroyed. Having this window as receiver drops the call if the
            // window goes first.
            connect(vista, &QObject::destroyed, this, abre, Qt::QueuedConnection);
            return;
        }
    abre();
}

void ABajas::LPBoton(int Index) {
    // a save clicked with the focus still in the declaration keeps its head as leaving it would
    if (Index == 2) fGuardaCabezaTexto(Campo[11]->text());
    // False means that there is nothing left to do here, and the code below is the save.
    if (!fBotonSalida(*this, Index, QString(), 1, 3)) return;
    // The button is closed while the save runs and its warnings are shown, so a second click
    // cannot start another save of the same document.
    Boton[2]->setEnabled(false);
    clsSalidaProvisional d = fDocumento();
    const int animales = d.lineas.size();
    int edadMedia = 0;
    clsAvisos avisos;
    const bool grabada = fGrabaSalidaProvisional(d, edadMedia, avisos);
    pMuestraAvisos(avisos);
    Boton[2]->setEnabled(true);
    if (!grabada) return;
    // A document saved without animals has nothing to print or to make definitive, so the form
    // goes straight to a new one.
    if (animales == 0) {
        pNuevaSalida();
        return;
    }
    // The number held by the saved document goes back to the field, where ImprimeAnexoXI reads it.
    Campo[0]->setText(d.numero);
    if (gConfiguracion().BajasSinProvisionales.trimmed() == S("S") && chkBajaTotal->isChecked()) {
        clsBajas b;
        // The total weight comes from the workbook. For an exit typed by hand it is passed as 0.
        b.dPeso = m_excel ? m_pesoExcel : 0;
        b.mNumBajas = d.numero;
        b.iNumAni = static_cast<qint16>(animales);
        b.mFecBaja = d.fecha;
        b.bPesoAnimal = chkPesada->isChecked();
        clsAvisos avisos;
        const bool definitiva = b.fBajaDefi(avisos);
        pMuestraAvisos(avisos);
        // The provisional document was saved earlier, so a failure here leaves it in place and the
        // user is told so.
        if (!definitiva)
            pError(S("No se pudo dar de baja definitivo este documento.\r\nSe quedará como provisional"));
        if (m_excel && gEnganches().pInserta_Fichero_Romaneo) {
            int indice = 0;
            clsAvisos romaneo;
            gEnganches().pInserta_Fichero_Romaneo(d.numero, m_rutaExcel, indice, romaneo);
            pMuestraAvisos(romaneo);
        }
        ImprimeAnexoXI(edadMedia, animales);
        pNuevaSalida();
        return;
    }
    // The import state ends with the save, so the following document starts as one typed by hand.
    m_excel = false;
    fImprimeProvisionalConAvisos(d.numero, Campo[11]->text(), Campo[12]->text(), chkCodBarras->isChecked(),
                              sRutaExporta());
    ImprimeAnexoXI(edadMedia, animales);
    pNuevaSalida();
}

void ABajas::pAbreContadores() {
    auto* v = new frmContadorBaja;
    v->leLlaman = true;
    v->fForm = this;
    v->ElCodigo = fSeleccionContadorBaja(fExplo());
    v->pColocaEnArea();
    v->pCarga();
    v->pMuestra();
}

void ABajas::pPideExcel() {
    // Number, date, cause and destination are needed first because the check of each imported
    // animal uses the header: ages are counted to the exit date and the destination decides the
    // certification mark.
    for (int i = 0; i <= 3; ++i)
        if (Campo[i]->text().trimmed().isEmpty()) {
            fMuestraMensaje(S("Debe rellenar previamente los datos generales a la baja"), S("Atención"), Icono::Aviso,
                            QString(), QString(), Boton::Aceptar);
            Campo[0]->setFocus();
            return;
        }
    m_excel = false;
    // With no picker set, the path is empty and the import ends quietly, just as when the user
    // cancels.
    const QString ruta = sEligeLibro() ? sEligeLibro()(this) : QString();
    if (ruta.isEmpty()) return;
    pImportaExcelSalida(ruta);
}

// Feeds the workbook's rows through the same check as a tag typed by hand. If the book cannot be
// opened, the method leaves before changing the window's state.
void ABajas::pImportaExcelSalida(const QString& ruta) {
    QString error;
    std::unique_ptr<clsLibroCalculo> libro = clsLibroCalculo::fAbre(ruta, &error);
    if (!libro) {
        fMuestraMensaje(S("Ocurrió un error en la captura de ficheros"), S("Atención"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    // Must be set before the rows are read. The weight box is ticked just below, and without this
    // flag fCompruebaAnimal would stop at the weight field instead of adding the animal.
    m_excel = true;
    chkPesada->setChecked(true);
    m_rutaExcel = ruta;
    // Row 7, column 2 holds the weight of the whole exit, which LPBoton hands to the definitive
    // exit.
    m_pesoExcel = fNumeroDeTexto(libro->fTexto(7, 2));
    double peso = 0;
    // Animals start at row 13, and the first row with a blank first column ends the list. Row 1000
    // is the last one looked at.
    for (int fila = 13; fila <= 1000 && !libro->fTexto(fila, 1).trimmed().isEmpty(); ++fila) {
        const QVariant f = libro->fCelda(fila, 6);
        // A row without a weight takes the last one read: with 250 in row 13 and nothing in row
        // 14, both animals get 250. Before a first weight appears the value is 0.
        if (f.isValid()) peso = f.toDouble();
        // The weight goes in before the tag is checked, because an accepted tag adds the row at
        // once and takes the weight from this field.
        Campo[16]->setText(fFormatoNumero(peso, fFormatoCantidad()));
        Campo[4]->setText(libro->fTexto(fila, 3));
        bool ack = true;
        // A refused animal shows its message and the loop goes on with the following row, so one
        // bad tag does not end the import.
        LPVerifCampo(S("LostFocus"), 4, ack);
    }
    fMuestraMensaje(S("Proceso finalizado"), S("Atención"), Icono::Informacion, S("Proceso finalizado correctamente"),
                    QString(), Boton::Aceptar);
}

// Registers the exit windows and fills the hooks through which other code asks for sale data
// without knowing these windows. It has to run before those windows or hooks are used.
void pRegistraVentanasSalidas() {
    pRegistraConCarga<ABajas>("ABajas");
    pRegistraVentana(S("frmContadorBaja"), [] { return static_cast<clsVentanaDatos*>(new frmContadorBaja); });
    // The values are passed by reference, so what the capture window leaves in them reaches
    // clsBajas.
    clsBajas::sPideDatos() = [](double& peso, double& precio, double& canal, double& precioCanal, bool& ultima) {
        frmCapPesoPrecDSOA::pPrepara(peso, precio, canal, precioCanal, ultima);
    };
    pRegistraVentanaActuBaj();
    pRegistraVentanaMuesM90();
    // the cost capture's sale amounts, one item per animal and exit guide
    gEnganches().frmCapImpVenta = [](const QVector<QPair<QString, QString>>& animales) {
        clsColeccion<clsImpVenta> coleccion;
        for (const auto& a : animales) {
            clsImpVenta v;
            v.mCodigo = a.first;
            v.mGuiaB = a.second;
            // The key joins the code and the guide, so the same animal under two guides makes two
            // separate items.
            coleccion.fAnade(v, a.first + a.second);
        }
        frmCapImpVenta::pPrepara(coleccion);
    };
}
