/*
 * Runs the card of one census animal: it builds the form, reads the animal's row into numbered
 * fields, checks what is typed, and stores, deletes or prints the record. A field is known by its
 * number everywhere, and kCamposFicha ties that number to a record member, so loading and saving
 * follow one table. LPVerifCampo holds the field checks and is reached in three modes: "Carga" on
 * loading, "LostFocus" when the focus leaves a field, "Verif" before saving. It answers through
 * Ack and through m_vuelta, the field the focus must go to next. Loading also keeps the former
 * dam, sex, pen and registration, which fFicha hands over beside the new ones, so they must be
 * refreshed after each load or save.
 */
#include "herd/ui/fGanado.h"
#include "framework/ui/DialogosNucleo.h"
#include "herd/ui/CuerpoFichaAnimal.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsEtiquetaNombre.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "certification/clsCertifica.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsPeriodosConta.h"
#include "breeding/clsMadres.h"
#include "common/NumeroGeneral.h"
#include "framework/RutinasForm.h"
#include "masters/Comprobaciones.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/PiezasFicha.h"
#include "framework/ui/VerificaCampo.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "book/ServiciosLibro.h"
#include "herd/TramosAltBaja.h"
#include "book/ValoresHistorico.h"
#include "masters/Explotaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/TiposBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "masters/AyudasGanado.h"
#include "platform/TextoFuente.h"

// Q_INIT_RESOURCE declares an external function and cannot be used inside a namespace, so this
// wrapper stands outside the anonymous one below.
static void pIniciaRecursosRebano() { Q_INIT_RESOURCE(herd); }

namespace {

// The mark written in column 4 of the weighings grid. LPCargaGrid and pSelPesada both take it from
// here so that the two ways of marking a row give the same text.
const QString kPrimera = QStringLiteral("Primera Pesada");

constexpr int kCamposGanado = fGanado::kCamposGanado;
// The record field each of the card's fields holds, by its number (nullptr: shown only).
using F = clsFichaGanado;
// The position in the list is the field number, so an entry can't be inserted or moved without
// renumbering the card: 16 is the sex code, 22 the purchase weight. The nullptr places (34 to 36,
// 38, 39, 43 and 44) are skipped when the record is filled in fFicha and when the row is loaded.
const tCampoFicha kCamposFicha[kCamposGanado] = {
    &F::codigo, &F::numAbre, &F::fechaNac, &F::raza, &F::clavControl, &F::fechaAlt, &F::guiaAlta, &F::causaAlt,
    &F::procedencia, &F::fechaBaj, &F::guiaBaja, &F::causaBaj, &F::destino, &F::numLote, &F::fechaLote, &F::observa,
    &F::macho, &F::numHojCens, &F::provisional, &F::seCertifica, &F::numReg, &F::fecCerti, &F::pesoCompra,
    &F::precioCompra, &F::codMadre, &F::transporte, &F::codPadre, &F::numLidia, &F::codAsoc1, &F::codAsoc2,
    &F::explotaOrigen, &F::pesoCopia, &F::ganancia, &F::pesoSalida, nullptr, nullptr, nullptr, &F::explotaNacimiento,
    nullptr, nullptr, &F::granja, &F::idExp, &F::serieLote, nullptr, nullptr, &F::razaTrabajo, &F::tipoAnimal};
// The Ganado column field `i` shows ("" for one shown only).
QString fColumnaCampo(int i) { return kCamposFicha[i] ? fColumnaGanado(kCamposFicha[i]) : QString(); }

// The captions beside the fields.
const char* const kEtiquetas[kCamposGanado] = {
    "Numero Identificativo.:", "Nº Abreviado.:", "Fecha de Nacimiento.:", "Raza..........................:",
    "Clave de Control........:", "Fecha de Alta.:", "Num. Doc Sanitario....:", "Causa.............:",
    "Procedencia...:", "Fecha de Baja..:", "Num. Doc Sanitario....:", "Causa.............:", "Destino...........:",
    "Número..........:", "Fecha Corral:", "Observaciones:", "", "Num. Hoja Censo.:", "Provisional/Actualizado..:",
    "Certificado S/N).........:", "Num. Com. Alta:", "Fec. Comuni....:", "Peso Compra..:", "Importe Compra...:",
    "Código de la Madre.............:", "Transporte......:", "Código del Padre..:", "Nº de Lidia.................:",
    "", "", "Código Explotación Origen..:", "Peso Compra..................:", "Ganancia Media Diaria...:",
    "Peso Final Estimado.......:", "Fecha Estimada Baja...:", "Fecha Pesada..:", "Pesada...:",
    "Código Explotación Nac...:", "Fecha Piensos..:", "Piensos...:", "Granja..:", "Explotacion..:", "Lote.....:",
    "Desviación..:", "Ganacia Media Diaria...:", "Raza..:", "Tipo de Animal.:"};

// The name of a master row, upper case and cut to 29 characters; false when there is none.
bool fNombreMaestro(const char* tabla, const QString& codigo, QString& nombre) {
    // Emptied before the lookup, so a caller that gets false is left with no name rather than an
    // earlier one.
    nombre.clear();
    QString leido;
    // The code is looked up in upper case, whatever case the caller passes.
    if (!fValorCatalogo(S(tabla), S("Nombre"), codigo.toUpper(), leido)) return false;
    nombre = leido.toUpper().left(29);
    return true;
}

QString fFarm() { return gConfiguracion().Explotacion; }

bool fEsNumeroTexto(const QString& t, double& v) { return fNumeroTecleado(t.trimmed(), v); }

QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

QString fDesviacionGanado(double v) { return fFormatoNumero(v, S("0.##########")); }

// Where this card keeps what the card body reads and writes.
const clsFormaFicha kForma = {
    /*pesoCopia*/ 31, /*ganancia*/ 32, /*pesoSalida*/ 33, /*fechaEstimada*/ 34, /*gananciaReal*/ 44,
    /*desviacion*/ 43, /*razaTrabajo*/ 45, /*explotacion*/ 41, fNumeroGeneral, fDesviacionGanado,
    {"Acciones a realizar", "Opciones"}, /*tablasAsociadas*/ 10, /*bGrupoPesos*/ false, /*bHabilitaEnganches*/ true,
    /*bFinEsBaja*/ false, /*bCorralDialogo*/ false};

}  // namespace

fGanado::fGanado(QWidget* parent)
    : clsVentanaFichaAnimal(QStringLiteral("fGanado"), kForma, parent) {
    // The static is initialised on the first card only, so the resources are registered once
    // however many cards are opened; the comma expression just gives it a value.
    static const bool recursos = (pIniciaRecursosRebano(), true);
    Q_UNUSED(recursos);
    setWindowTitle(S("Maestro de Control Censo de Ganado."));
    pConstruye();
}

fGanado::~fGanado() = default;

// Fields first, then layout, then tab order, and the signals last. The handlers reach for fields,
// grids and flags all over the card, so none is connected until the widgets they use exist.
void fGanado::pConstruye() {
    pCreaBarras({0, 2, 3, 6, 7}, false);
    auto* raiz = new QHBoxLayout(Fondo);
    auto* izquierda = new QVBoxLayout;
    raiz->addLayout(izquierda, 1);
    auto* cabecera = fNombrado<QLabel>("lblTitulo", S("Mantenimiento deAnimales Censo Actual"), Fondo);
    // the heading and its hint on one line
    auto* titulos = new QHBoxLayout;
    titulos->addWidget(cabecera);
    titulos->addSpacing(12);
    titulos->addWidget(new QLabel(S("Introduzca los datos correspondientes para los Animales"), Fondo));
    titulos->addStretch(1);
    izquierda->addLayout(titulos);

    // All the fields are created in number order before any layout is made, because the pages
    // below pick them by number and in an order of their own.
    for (int i = 0; i < kCamposGanado; ++i) fAnadeCampo(fColumnaCampo(i));
    for (int i = 0; i < kCamposGanado; ++i) Campo[i]->setObjectName(S("Campo%1").arg(i));
    // what is typed fits the census row; the ear tag and the dam take a reader's whole string
    clsCuerpoFicha::pAnchosDeColumnas(Campo, [this](int i) { return fDataField(i); }, S("Ganado"), {0, 24});
    // the ear tags (animal, dam, sire) and the farms' official codes show whole
    for (int i : {0, 24, 26, 30, 37}) pAnchoCrotal(Campo[i]);
    auto etiqueta = [this](int i) { return new QLabel(S(kEtiquetas[i]), Fondo); };
    auto nombre = [this](const char* n) {
        QLabel* l = new clsEtiquetaNombre(Fondo);
        l->setObjectName(S(n));
        l->setMinimumWidth(90);
        return l;
    };
    lblRaza = nombre("lblRaza");
    lblClave = nombre("lblClave");
    lblRazaTra = nombre("lblRazaTra");
    lblTipoAinimal = nombre("lblTipoAinimal");
    // Places 0 and 1 stay null, which is why the loops over Label1 run from 2 to 6.
    Label1.fill(nullptr, 7);
    for (int i = 2; i <= 6; ++i) Label1[i] = nombre("Label1");
    Label3 = nombre("Label3");
    lblEdad = nombre("lblEdad");
    lblDiasEstancia = nombre("lblDiasEstancia");

    CmbSexo = clsCuerpoFicha::fComboSexo(Fondo, this);
    CmbSexo->lineEdit()->installEventFilter(this);
    // activated comes from a choice made by the user, not from texts set by code, so loading a
    // card does not pass through here. The check is marked as done so that leaving the combo does
    // not show the same refusal a second time.
    connect(CmbSexo, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        pPon(16, CmbSexo->currentText() == QLatin1String("HEMBRA") ? S("H") : S("M"));
        fCompruebaSexo(S("Error en Sexo"));
        m_sexoComprobado = true;
    });
    // Field 16 holds the code M or H while the combo shows the word. It stays hidden but is the
    // one that is checked and put in the record, so whatever changes the combo must also write
    // here.
    Campo[16]->setVisible(false);

    // head
    auto* head = new QGridLayout;
    head->setVerticalSpacing(4);
    izquierda->addLayout(head);
    // A head column `c` takes three grid columns: caption, field and an optional name. With c = 1
    // these are 3, 4 and 5, which is why the sex caption and its combo are placed by hand at 3 and
    // 4.
    auto fila = [&](int r, int c, int campo, QWidget* extra = nullptr) {
        head->addWidget(etiqueta(campo), r, c * 3);
        head->addWidget(Campo[campo], r, c * 3 + 1);
        if (extra) head->addWidget(extra, r, c * 3 + 2);
    };
    fila(0, 0, 0);
    fila(0, 1, 1);
    fila(1, 0, 2, lblEdad);
    head->addWidget(new QLabel(S("Sexo..:"), Fondo), 1, 3);
    head->addWidget(CmbSexo, 1, 4);
    fila(2, 0, 3, lblRaza);
    fila(2, 1, 4, lblClave);
    fila(3, 0, 27);
    auto* asociados = new QGroupBox(S("Códigos Asociados"), Fondo);
    auto* la = new QHBoxLayout(asociados);
    la->addWidget(Campo[28]);
    la->addWidget(Campo[29]);
    head->addWidget(asociados, 3, 3, 1, 3);

    // tabs
    elTab = fNombrado<QTabWidget>("elTab", Fondo);
    izquierda->addWidget(elTab, 1);
    // Each page holds two fields a row (label and field, twice), in reading order, so that the
    // card fits a screen of 768 lines; what follows the fields takes whole rows.
    struct Pagina {
        QGridLayout* rejilla;
        int fila;
        // a whole row; `crece`: it takes the height the page has to spare (else the last row does)
        void pFila(QWidget* w, bool crece = false) {
            // The stretch must be set before the widget is added, since adding it moves `fila` on
            // to the next row.
            if (crece) rejilla->setRowStretch(fila, 1);
            rejilla->addWidget(w, fila++, 0, 1, 4);
        }
        // By now `fila` is the empty row after the last one; giving it the stretch keeps the rows
        // above together at the top.
        void pFin() { rejilla->setRowStretch(fila, 1); }
    };
    // Adds a tab with the given fields and returns its grid and next free row, so the caller can
    // go on adding whole rows below them. `alLado` gives the extra widget to put beside a field,
    // such as the farm button beside field 30.
    auto pagina = [this](const QString& titulo, std::initializer_list<int> campos,
                         const QHash<int, QWidget*>& alLado = {}) {
        auto* w = new QWidget;
        auto* g = new QGridLayout(w);
        g->setVerticalSpacing(4);
        int k = 0;
        for (int i : campos) {
            QWidget* derecha = Campo[i];
            QLabel* l = nullptr;
            // The fields whose code has its name shown beside it. The two exit fields cross over:
            // the destination (12) uses Label1[4] and the cause (11) Label1[5], and LPVerifCampo
            // and pGraba count on the same pairing.
            switch (i) {
            case 7: l = Label1[2]; break;
            case 8: l = Label1[3]; break;
            case 12: l = Label1[4]; break;
            case 11: l = Label1[5]; break;
            case 13: l = Label1[6]; break;
            default: break;
            }
            QWidget* extra = alLado.value(i, nullptr);
            if (l || extra) {
                // Field, name and button are wrapped in one widget so that together they take the
                // single grid cell kept for the field.
                auto* h = new QWidget;
                auto* hl = new QHBoxLayout(h);
                hl->setContentsMargins(0, 0, 0, 0);
                Campo[i]->setParent(h);
                hl->addWidget(Campo[i]);
                if (l) hl->addWidget(l, 1);
                if (extra) hl->addWidget(extra);
                derecha = h;
            }
            auto* rotulo = new QLabel(S(kEtiquetas[i]));
            rotulo->setBuddy(Campo[i]);
            g->addWidget(rotulo, k / 2, (k % 2) * 2);
            g->addWidget(derecha, k / 2, (k % 2) * 2 + 1);
            ++k;
        }
        elTab->addTab(w, titulo);
        // Rounded up, so that a half-filled last row counts as used: 12 fields fill rows 0 to 5
        // and the next is 6, while 7 fields end halfway along row 3 and the next is 4.
        return Pagina{g, (k + 1) / 2};
    };
    btExplotacion[0] = fNombrado<QPushButton>("btExplotacion", S("..."));
    btExplotacion[1] = fNombrado<QPushButton>("btExplotacion", S("..."));
    for (QPushButton* b : btExplotacion) b->setMaximumWidth(b->fontMetrics().horizontalAdvance(S("...")) + 16);
    Pagina p0 = pagina(S("Alta"), {5, 6, 7, 8, 22, 23, 25, 17, 40, 41, 42, 30}, {{30, btExplotacion[0]}});
    {
        auto* textos = new QWidget;
        auto* h = new QHBoxLayout(textos);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(Label3);
        h->addWidget(lblDiasEstancia);
        p0.pFila(textos);
        p0.pFin();
    }
    Pagina p1 = pagina(S("Corral y Padres"), {37, 24, 26, 18, 13, 14}, {{37, btExplotacion[1]}});
    chkPiensos = fNombrado<QCheckBox>("chkPiensos", S("Piensos"));
    p1.pFila(chkPiensos);
    p1.pFin();
    Pagina p2 = pagina(S("Pesos y Ganancia"), {32, 33, 31, 34, 44, 43, 35, 36});
    elGrid = new clsReportControl;
    elGrid->setObjectName(S("elGrid"));
    p2.pFila(elGrid, true);
    BotLinea = fNombrado<QPushButton>("BotLinea", S("Eliminar Linea"));
    SelPesada = fNombrado<QPushButton>("SelPesada", S("Primera Pesada"));
    auto* botones = new QWidget;
    auto* hb = new QHBoxLayout(botones);
    hb->setContentsMargins(0, 0, 0, 0);
    hb->addWidget(BotLinea);
    hb->addWidget(SelPesada);
    hb->addStretch(1);
    p2.pFila(botones);
    Pagina p3 = pagina(S("Baja y Piensos"), {9, 10, 11, 12, 19, 38, 39});
    elGridPiensos = new clsReportControl;
    elGridPiensos->setObjectName(S("elGridPiensos"));
    p3.pFila(elGridPiensos, true);
    for (int i : {38, 39}) Campo[i]->setEnabled(false);
    // Read-only and not disabled, so they can still take the focus and be copied from. Code fills
    // them: 31, for one, repeats the purchase weight whenever field 22 is checked.
    for (int i : {31, 34, 43, 44}) Campo[i]->setReadOnly(true);

    // below the tabs
    auto* pie = new QGridLayout;
    pie->setVerticalSpacing(4);
    izquierda->addLayout(pie);
    pie->addWidget(etiqueta(15), 0, 0);
    pie->addWidget(Campo[15], 0, 1, 1, 5);
    auto* trabajo = new QGroupBox(S("Datos de Trabajo"), Fondo);
    auto* lt = new QFormLayout(trabajo);
    lt->setVerticalSpacing(4);
    auto conNombre = [](QLineEdit* c, QLabel* l) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        c->setParent(w);
        h->addWidget(c);
        h->addWidget(l);
        return w;
    };
    lt->addRow(S(kEtiquetas[45]), conNombre(Campo[45], lblRazaTra));
    lt->addRow(S(kEtiquetas[46]), conNombre(Campo[46], lblTipoAinimal));
    pie->addWidget(trabajo, 1, 0, 1, 3);
    auto* certi = new QGroupBox(S("Certificación"), Fondo);
    auto* lc = new QFormLayout(certi);
    lc->setVerticalSpacing(4);
    lc->addRow(S(kEtiquetas[20]), Campo[20]);
    lc->addRow(S(kEtiquetas[21]), Campo[21]);
    pie->addWidget(certi, 1, 3, 1, 3);
    // These show the certificate that LPCargaDatos finds, which may differ from what the row
    // holds.
    for (int i : {20, 21}) Campo[i]->setReadOnly(true);
    Progreso = fNombrado<QProgressBar>("Progreso", Fondo);
    Progreso->setVisible(false);
    izquierda->addWidget(Progreso);

    elPanel = fNombrado<clsTaskPanel>("elPanel", Fondo);
    elPanel->setMinimumWidth(230);
    raiz->addWidget(elPanel);

    QPalette rojo = Campo[18]->palette();
    rojo.setColor(QPalette::Text, Qt::red);
    Campo[18]->setPalette(rojo);

    // the tab order: the head, the associated codes, the four tabs, then the remarks and the
    // working data
    m_orden = {Campo[0], Campo[1], Campo[2], CmbSexo, Campo[3], Campo[4], Campo[27], Campo[28], Campo[29]};
    // m_orden serves twice: it sets the tab order here, and fOrden reads it to tell a move forward
    // from a move back. Each field but the hidden 16 is in it; a field left out would get -1 and
    // count as coming before all the others.
    for (int i : {5, 6, 7, 8, 22, 23, 25, 17, 40, 41, 42, 30, 37, 24, 26, 18, 13, 14, 32, 33, 31, 34, 44, 43, 35, 36, 9,
                  10, 11, 12, 19, 38, 39, 15, 45, 46, 20, 21})
        m_orden << Campo[i];
    pCierraCampos();
    // ElUltimo closes the chain. Reaching it means that the user has gone past the last field, and
    // pSalidaDeCampo answers with the window's configured key.
    m_orden << ElUltimo;
    for (int i = 1; i < m_orden.size(); ++i) setTabOrder(m_orden[i - 1], m_orden[i]);

    // textChanged also fires when code sets the text, so loading or blanking the card can raise
    // this flag too. Both lower it again once the fields are filled.
    connect(Campo[10], &QLineEdit::textChanged, this,
            [this](const QString& t) { bSalidaTecleada = !t.trimmed().isEmpty(); });
    // A change of breed, sex or working breed only raises the flag; the gain is worked out again
    // when field 3 or 45 is left.
    for (int i : {3, 16, 45})
        connect(Campo[i], &QLineEdit::textChanged, this, [this] { bRecalculaGanancia = true; });
    // Connected after the pages are added, because adding the first tab already emits
    // currentChanged. The list is built at each change of page since the last entry depends on the
    // moment: field 9 is disabled until the animal is stored, and the focus then goes to 19.
    connect(elTab, &QTabWidget::currentChanged, this, [this](int tab) {
        const int primero[] = {5, 37, 32, Campo[9]->isEnabled() ? 9 : 19};
        if (tab >= 0 && tab < 4) Campo[primero[tab]]->setFocus(Qt::OtherFocusReason);
    });
    // Puts the official code of the current farm in the origin field (30) from the first button
    // and in the birth field (37) from the second.
    for (int k = 0; k < 2; ++k)
        connect(btExplotacion[k], &QPushButton::clicked, this, [this, k] {
            QString oficial;
            fCodigoOficialExplotacion(fIdExplotacion(fFarm()), oficial);
            pPon(k == 0 ? 30 : 37, oficial);
        });
    connect(BotLinea, &QPushButton::clicked, this, &fGanado::pBotLinea);
    connect(SelPesada, &QPushButton::clicked, this, &fGanado::pSelPesada);
    connect(elPanel, &clsTaskPanel::ItemClick, this, [this](int g, int i) { pAccionPanel(g + 1, i); });
}

// The grids get their columns before pIniciaForm starts the card. The two flags are lowered after
// it, since any text set in fields 3, 16 or 45 raises bRecalculaGanancia.
void fGanado::pCarga() {
    mTabla = nullptr;
    NomListado = S("LGanado");
    bSalidaTecleada = false;
    pCreaPanel();
    LPPreparaGrid();
    LPPreparaGridPiensos();
    pIniciaForm(this, 9630, 12555);
    bRecalculaGanancia = false;
    bPrimeraPesada = false;
    elTab->setCurrentIndex(0);
}

// The feed tick can be used only when the pPiensosTraspaso hook is set; pGraba tests the same hook
// before calling it.
void fGanado::pCreaPanel() {
    m_cuerpo->pPreparaPanel(elPanel);
    chkPiensos->setEnabled(static_cast<bool>(gEnganches().pPiensosTraspaso));
}

// Leaves the card ready for a new animal. It also runs when LPCargaDatos finds no row and after
// pGraba has stored a new one, so all that belongs to the previous animal must be emptied here,
// the remembered values and the flags included.
void fGanado::LPIniciaTodo() {
    for (int i = 0; i < kCamposGanado; ++i) Campo[i]->clear();
    for (QLabel* l : {lblRaza, lblClave, lblRazaTra, lblTipoAinimal, lblEdad, lblDiasEstancia}) l->clear();
    for (int i = 2; i <= 6; ++i) Label1[i]->clear();
    CmbSexo->setCurrentIndex(-1);
    CmbSexo->setEditText(QString());
    Label3->setText(S("Euros/Kilo"));
    Boton[3]->setEnabled(false);
    Boton[6]->setEnabled(false);
    // The exit fields stay closed until the animal exists; LPCargaDatos opens them once a row has
    // been read.
    for (int i = 9; i <= 12; ++i) Campo[i]->setEnabled(false);
    CmbSexo->setEnabled(true);
    Campo[0]->setEnabled(true);
    Campo[17]->setEnabled(false);
    Campo[18]->setEnabled(false);
    // A new animal starts as "P"; pGraba turns it into "A" when the user chooses to pass it
    // straight to the census sheets.
    pPon(18, S("P"));
    Campo[19]->setEnabled(true);
    pPon(41, fFarm());
    Campo[36]->setEnabled(false);
    // With no stored row there are no former values; leaving the last animal's here would send
    // them along with the new one in fFicha.
    m_codMadreAnt.clear();
    m_machoAnt.clear();
    m_numLoteAnt.clear();
    m_numRegAnt.clear();
    m_numeroCertificacion.clear();
    m_numHojCensAnt = 0;
    if (elGrid) elGrid->pBorraFilas();
    if (elGridPiensos) elGridPiensos->pBorraFilas();
    bSalidaTecleada = false;
    bPrimeraPesada = false;
}

bool fGanado::fLeeFila(QVector<QVariant>& fila, QStringList& columnas) {
    return fLeeFilaGanado(ElCodigo, fila, columnas);
}

// Fills the card from the row of ElCodigo. The order matters: the fields first, then the former
// values taken from the row itself, then the checks, which put the names beside the codes and may
// rewrite a field, and at the end the flags that all this filling has raised.
void fGanado::LPCargaDatos() {
    QVector<QVariant> fila;
    QStringList columnas;
    if (!fLeeFila(fila, columnas)) {
        LPIniciaTodo();
        return;
    }
    // The column names are expected in lower case. A name that is not in the list gives index -1
    // and so an invalid value, which `texto` turns into an empty string.
    auto valor = [&](const QString& columna) { return fila.value(columnas.indexOf(columna.toLower())); };
    auto texto = [&](const QString& columna) -> QString {
        const QVariant v = valor(columna);
        if (v.isNull() || !v.isValid()) return QString();
        const QString c = columna.toLower();
        // Date columns are known by their name: those beginning with "fecha", and "feccerti". A
        // new date column named otherwise would be shown as plain text.
        if (c.startsWith(S("fecha")) || c == QLatin1String("feccerti")) {
            return fTextoFecha(fFechaPuesta(fFechaDeValor(v)));
        }
        // a number as plain text in the installation's marks: the field's check reads it as typed
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            return fNumeroGeneral(v.toDouble());
        return v.toString().trimmed();
    };
    for (int i = 0; i < kCamposGanado; ++i) {
        const QString c = fColumnaCampo(i);
        if (!c.isEmpty()) pPon(i, texto(c));
    }
    // Taken from the row and not from the fields, because the checks further down can complete or
    // reformat what a field shows.
    m_codMadreAnt = texto(S("CodMadre"));
    m_machoAnt = texto(S("Macho"));
    m_numLoteAnt = texto(S("NumLote"));
    m_numRegAnt = texto(S("NumReg"));
    m_numHojCensAnt = valor(S("NumHojCens")).toDouble();
    Campo[0]->setEnabled(false);
    Campo[17]->setEnabled(false);
    Campo[18]->setEnabled(false);
    Campo[36]->setEnabled(false);
    for (int i = 9; i <= 12; ++i) Campo[i]->setEnabled(true);
    Boton[3]->setEnabled(true);
    Boton[6]->setEnabled(true);
    // The checks run here for what they do on the way, such as names, formats and the price per
    // kilo. Their answer is dropped: a stored animal is shown even if one of its values would be
    // refused today.
    for (int i = 0; i < kCamposGanado; ++i) {
        if (fColumnaCampo(i).isEmpty()) continue;
        bool ack = true;
        LPVerifCampo(S("Carga"), i, ack);
    }
    for (int i : {46, 45, 22, 23}) {
        bool ack = true;
        LPVerifCampo(S("Carga"), i, ack);
    }
    const QDate nacimiento = fFechaDeTexto(fT(2).trimmed());
    lblEdad->setText(S("Edad..: ") + QString::number(fMesesEntre(QDate::currentDate(), nacimiento), 'g', 10) +
                     S(" meses"));
    // certification
    clsCertifica certifica;
    certifica.mCodigo = fT(0).trimmed();
    m_numeroCertificacion.clear();
    // A certificate in force covers the row's own registration number and date. The number is kept
    // in m_numeroCertificacion so that fFicha can recognise it and not store it in the row.
    if (certifica.fHayCertVald()) {
        m_numeroCertificacion = certifica.fDameNumTramel();
        pPon(20, m_numeroCertificacion);
        pPon(21, certifica.fDameFechaAlta());
    } else {
        QDate fecCerti;
        QVariant numReg;
        pPon(20, QString());
        pPon(21, QString());
        // Without a certificate in force, the one the animal entered with is looked for by code,
        // farm and entry date. Both fields stay empty if there is none.
        if (fCertificadoEntrada(fT(0).trimmed(), fFarm(), fFechaDeTexto(fT(5).trimmed()), fecCerti, numReg)) {
            pPon(20, numReg.toString().trimmed());
            pPon(21, fTextoFecha(fecCerti));
        }
    }
    for (const QString& e : certifica.pSueltaErrores())
        fMuestraMensaje(e, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    // Loading field 10 has raised the flag through textChanged; only what the user types from now
    // on should count.
    bSalidaTecleada = false;
    const QDate alta = fFechaDeTexto(fT(5).trimmed());
    if (alta.isValid()) {
        const QDate baja = fFechaDeTexto(fT(9).trimmed());
        // The stay is counted up to the exit date, or up to today while there is none.
        const QDate fin = baja.isValid() ? baja : QDate::currentDate();
        lblDiasEstancia->setText(clsCuerpoFicha::fTextoEstancia(alta, fin));
    }
    BDatosGrid();
    BDatosGridPiensos();
    pGananciaReal();
    // Last of all, since the checks above may have changed the fields that raise it.
    bRecalculaGanancia = false;
}

// Prepares the lookup for the focused field and answers whether it has one. bAyudaCenso starts
// false each time and is raised only for the dam and the sire, which are picked from the census
// and not from a master table.
bool fGanado::fAyudaCampo(int Index) {
    struct Ayuda {
        int campo;
        const char* sql;
        const char* tabla;
        int tipo;
    };
    static const Ayuda ayudas[] = {{3, "Razas", "Razas", 2},
                                   {4, "Claves", "Claves", 2},
                                   {7, "Causas", "Causas", 2},
                                   {11, "Causas", "Causas", 2},
                                   {8, "Procedencias", "Procedencias", 2},
                                   {12, "Procedencias", "Procedencias", 2},
                                   {13, "Lotes", "Lotes", 2},
                                   {45, "RazaTra", "RazaTra", 2},
                                   {46, "TipoAnimal", "TipoAnimal", 2}};
    bAyudaCenso = false;
    for (const Ayuda& a : ayudas) {
        if (a.campo != Index) continue;
        return fPonAyuda(*this, S(a.sql), S(a.tabla), a.tipo);
    }
    // The dam (24) is chosen among the females of the current farm and the sire (26) among its
    // males.
    if (Index == 24 || Index == 26) {
        SQLAyuda = Index == 24 ? fAyudaHembrasCenso(fFarm()) : fAyudaMachosCenso(fFarm());
        TablaAyuda = S("Ganado");
        TipoHelp = 3;
        bAyudaCenso = true;
        return true;
    }
    // Number fields have no list: the filter type is set and the answer is still false.
    if (Index == 22 || Index == 23 || Index == 32 || Index == 33 || Index == 36) mTipoFiltro = S("N");
    return false;
}

// Gives -1 for a widget that is not in the tab order.
int fGanado::fOrden(QWidget* w) const { return static_cast<int>(m_orden.indexOf(w)); }

// Decides what happens when the focus goes from field `i` to `ahora`: whether the field is
// checked, whether another page opens and where the focus ends up. Going back is mostly free;
// going forward checks the field.
void fGanado::pSalidaDeCampo(int i, QWidget* ahora) {
    QLineEdit* campo = Campo[i];
    pColorCampo(campo);
    // No check when the focus leaves for another window or for none, nor for a disabled field,
    // which the user could not correct.
    if (!ahora || !isAncestorOf(ahora) || !campo->isEnabled()) return;
    const int destino = fIndiceCampo(ahora);
    auto comprueba = [&]() {
        bool ack = true;
        // The check lets pending events run and may open message boxes, so the field can be
        // destroyed meanwhile. The QPointer tells, and in that case nothing more of the card is
        // touched.
        QPointer<QLineEdit> vuelta(campo);
        m_vuelta = nullptr;
        LPVerifCampo(S("LostFocus"), i, ack);
        if (!vuelta) return false;
        // Two ways of staying: the check refuses the field, or it accepts it but names this same
        // field in m_vuelta.
        if (!ack || m_vuelta == campo) {
            campo->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // The field is accepted, but the check wants the focus elsewhere: a valid weighing date
        // (35) sends it to the weight (36).
        if (m_vuelta) m_vuelta->setFocus(Qt::OtherFocusReason);
        return true;
    };
    // the page jumps: leaving field `deja` for `llega` opens page `pagina` on field `foco` (with
    // `vacio`, only when the field left is empty)
    struct Salto {
        int deja, llega, pagina, foco;
        bool vacio;
    };
    // Tab skips the fields of pages that are not showing. Going back from the first field of a
    // page therefore lands on 29, the last one above the tabs, and going forward from its last
    // field lands on 15, the first one below. These entries turn such a landing into a change of
    // page: from 30 to 15 opens page 1 on 37, from 37 to 29 opens page 0 on 5.
    static const Salto saltos[] = {{9, 29, 2, 32, true},   {32, 29, 1, 37, false}, {37, 29, 0, 5, false},
                                   {30, 15, 1, 37, false}, {14, 15, 2, 32, false}, {34, 15, 3, 9, false},
                                   {35, 15, 3, 9, true}};
    auto salta = [&] {
        for (const Salto& s : saltos) {
            if (s.deja != i || s.llega != destino || (s.vacio && !fT(i).trimmed().isEmpty())) continue;
            elTab->setCurrentIndex(s.pagina);
            Campo[s.foco]->setFocus(Qt::OtherFocusReason);
            return;
        }
    };
    if (destino >= 0) {
        // Going back, only the first fields of pages 3, 2 and 1 (9, 32 and 37) are checked,
        // because only they may have to open the page before. Any other field can be left
        // backwards with a wrong value, and pGraba will check it again.
        const bool atras = fOrden(ahora) < fOrden(campo);
        if (atras) {
            if (i != 9 && i != 32 && i != 37) return;
            salta();
            comprueba();
            return;
        }
        // This check decides the way on. With a valid date it opens field 36 and sends the focus
        // there, and the jump does not apply; with no date, 36 is closed, Tab lands on 15 and the
        // jump opens page 3 on field 9.
        if (i == 35) {
            // the weighing date is checked before the focus moves on
            if (comprueba()) salta();
            return;
        }
        salta();
        comprueba();
        return;
    }
    // The sentinel and the sex combo are not numbered fields but still count as moving on, so the
    // field is checked. Going to a button or a grid checks nothing. From the sentinel the focus
    // goes back to the field before the key is sent, so it does not stay on a widget that is only
    // a marker.
    if (ahora == ElUltimo || ahora == CmbSexo || CmbSexo->isAncestorOf(ahora)) {
        if (comprueba() && ahora == ElUltimo) {
            campo->setFocus(Qt::OtherFocusReason);
            pTeclaEstandar(this, gConfiguracion().Teclas(1));
        }
    }
}

bool fGanado::eventFilter(QObject* obj, QEvent* ev) {
    // The combo is editable, so its events come either from itself or from its inner line edit;
    // both are handled alike.
    const bool enCombo = CmbSexo && (obj == CmbSexo || obj == CmbSexo->lineEdit());
    if (enCombo && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // Alt+Down and Alt+Up open and close the list, as in any combo; F4 is the window's
        if (k->modifiers() & Qt::AltModifier) return clsVentanaDatos::eventFilter(obj, ev);
        if (k->key() == Qt::Key_F4) {
            LPTecla(fCodigoTecla(k->key()));
            return true;
        }
        // Enter and Down accept what is typed. If it is no recognised sex, the focus stays;
        // otherwise the code goes to field 16 and the focus moves on only when the check accepts
        // it.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) {
            if (!clsCuerpoFicha::fSexoDigitado(CmbSexo)) {
                CmbSexo->setFocus(Qt::OtherFocusReason);
                return true;
            }
            pPon(16, clsCuerpoFicha::fCodigoSexo(CmbSexo->currentText()));
            // Raised before the check and the move, since the FocusOut that follows would
            // otherwise check again and repeat the message.
            m_sexoComprobado = true;
            if (fCompruebaSexo(S("ERROR"))) focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    // Each visit to the combo starts unchecked, so leaving it by mouse or Tab still checks it
    // once.
    if (enCombo && ev->type() == QEvent::FocusIn) m_sexoComprobado = false;
    if (enCombo && ev->type() == QEvent::FocusOut && !m_sexoComprobado) {
        // A text that is no known sex gives an empty code; field 16 then keeps what it had and
        // nothing is asked.
        const QString codigo = clsCuerpoFicha::fCodigoSexo(CmbSexo->currentText().trimmed().toUpper());
        if (!codigo.isEmpty()) {
            pPon(16, codigo);
            m_sexoComprobado = true;
            fCompruebaSexo(S("ERROR"));
        }
    }
    // the remarks take Enter and every key
    if (obj == Campo.value(15) && ev->type() == QEvent::KeyPress) return QWidget::eventFilter(obj, ev);
    // value() is used and not [] because events can arrive while the fields are still being
    // created; it then gives null, which matches no object.
    if (obj == Campo.value(15) && ev->type() == QEvent::FocusIn) {
        const bool r = clsVentanaDatos::eventFilter(obj, ev);
        // The filter runs before the field itself handles the event, and entering by Tab selects
        // the whole text. Waiting for the next turn of the event loop puts the cursor at the end
        // with nothing selected, so the first key does not wipe the remarks.
        QTimer::singleShot(0, Campo[15], [c = Campo[15]] { c->end(false); });
        return r;
    }
    return clsVentanaDatos::eventFilter(obj, ev);
}

// The check for the paths that do not go through LPVerifCampo: a choice in the combo, Enter in it,
// or leaving it. It shows its own message, with the title given.
bool fGanado::fCompruebaSexo(const QString& titulo) {
    bool correcto = true;
    QString mensaje;
    pCompruebaSexoLibro(fT(16).trimmed().toUpper(), correcto, mensaje);
    if (!correcto)
        fMuestraMensaje(mensaje, titulo, Icono::Error, QString(), QString(), Boton::Aceptar);
    return correcto;
}

// The gain depends on the sex, so nothing is worked out unless field 16 holds M or H. The flag is
// lowered either way, until the breed, sex or working breed changes again.
void fGanado::pValoresGanancia() {
    const QString sexo = fT(16).trimmed().toUpper();
    if (sexo == QLatin1String("M") || sexo == QLatin1String("H")) m_cuerpo->fPonGananciaRaza(sexo);
    bRecalculaGanancia = false;
}

void fGanado::pFechaEstimada() { m_cuerpo->pFechaEstimada(); }

// Checks field `Index` and completes it: defaults, formats, names beside codes. "LostFocus" adds
// what makes sense only while typing, such as adding a weighing or proposing the first one;
// "Carga" leaves out what holds only for new input, such as the duplicate code. Ack comes back
// false on refusal, and m_vuelta may name the field to go to.
void fGanado::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    if (Index < 0 || Index >= kCamposGanado) return;
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents();
    const bool carga = Tipo == QLatin1String("Carga");
    const bool saliendo = Tipo == QLatin1String("LostFocus");
    const bool nuevo = fTieneBit(Tag, EstadoTag::Alta);
    clsVerificaCampo v(Campo[Index], Ack);
    QLineEdit* c = v.fCampo();
    v.fMayus();
    auto falla = [&](const QString& m) { v.pFalla(m); };
    // For refusals shown on the spot; the cases that use it return at once and do not reach
    // v.pMuestra at the end.
    auto alInstante = [&](const QString& m) {
        Ack = false;
        fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    };
    // Looks up a code in a master table and shows its name in `l`. An empty code is accepted, so a
    // field that is required tests for it beforehand, as case 7 does. `vacioVacia` tells whether
    // an empty or unknown code also empties the label.
    auto maestro = [&](const char* tabla, QLabel* l, const char* noExiste, bool vacioVacia) {
        const QString t = c->text().trimmed();
        if (t.isEmpty()) {
            if (vacioVacia && l) l->clear();
            return true;
        }
        QString nombre;
        if (!fNombreMaestro(tabla, t, nombre)) {
            if (vacioVacia && l) l->clear();
            falla(S(noExiste));
            return false;
        }
        if (l) l->setText(nombre);
        return true;
    };
    const QString t = c->text().trimmed();
    // Writes the date back as pValidaFecha leaves it, but only when it is valid, so a wrong entry
    // stays as typed for the user to correct. The `v` inside is the text and hides the checker of
    // the same name.
    auto fechaValida = [&](int i, bool& ok) {
        QString v = Campo[i]->text().trimmed();
        pValidaFecha(v, ok);
        if (ok) Campo[i]->setText(v);
        return fFechaDeTexto(v);
    };
    auto lecturaNacimiento = [&](int destino) {
        const QString nac = fT(2).trimmed();
        // A typed date such as 05/03/2020 takes ten characters at most. Something longer that
        // begins with a digit is taken as a reader's string holding date, sex and breed, and is
        // split among fields `destino`, 16 and 3.
        if (nac.size() > 10 && nac.at(0).isDigit()) {
            QString fecha, sexo, raza;
            bool correcto = true;
            pDesglosaFechaSexoRazaVentana(nac, fecha, sexo, raza, correcto);
            pPon(destino, fecha);
            // The reader gives F for a female, while the card stores H.
            pPon(16, sexo == QLatin1String("F") ? S("H") : sexo);
            if (sexo == QLatin1String("M")) CmbSexo->setEditText(S("MACHO"));
            else if (sexo == QLatin1String("F")) CmbSexo->setEditText(S("HEMBRA"));
            pPon(3, raza);
        }
    };
    switch (Index) {
    case 0: {
        if (t.isEmpty()) {
            falla(S("Este campo no puede ser vacio"));
            break;
        }
        // A code beginning with FR needs at least 12 characters: FR and nine digits make 11 and
        // are refused, FR and ten digits pass.
        if (t.startsWith(QLatin1String("FR")) && t.size() < 12) {
            alInstante(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"));
            return;
        }
        // From here on it concerns only a new animal being typed or saved. A stored one has this
        // field closed, and its own code would be found in the census.
        if (!nuevo || carga) break;
        QString lectura = t, codigo = t, fecha, sexo, raza, resto;
        fLeeCrotalVentana(lectura, codigo, fecha, sexo, raza, false, resto);
        // The census is searched for the code taken out of the reading, not for the whole string,
        // and before any other field is touched. As pGraba comes through here too, a code entered
        // in the census meanwhile is caught on saving.
        if (fEnCenso(fFarm(), codigo)) {
            falla(S("Este código ya existe"));
            break;
        }
        pPon(0, codigo);
        if (!fecha.isEmpty()) pPon(2, fecha);
        if (!raza.isEmpty()) {
            pPon(3, raza);
            QString nombre;
            if (fNombreMaestro("Razas", raza, nombre)) lblRaza->setText(nombre);
            else falla(S("Código de Raza no Existe"));
        }
        if (!resto.isEmpty()) pPon(24, resto);
        // The sex as the reading gives it: 01 becomes M, 02 and 04 become H, and any other value
        // leaves the sex for the user to choose.
        if (sexo == QLatin1String("01")) {
            CmbSexo->setEditText(S("MACHO"));
            pPon(16, S("M"));
        } else if (sexo == QLatin1String("02") || sexo == QLatin1String("04")) {
            CmbSexo->setEditText(S("HEMBRA"));
            pPon(16, S("H"));
        }
        break;
    }
    case 1:
        // An empty short number takes the last four characters of the code: a code ending in
        // 456789 gives 6789.
        if (t.isEmpty()) pPon(1, fT(0).trimmed().right(4));
        break;
    case 2: {
        lecturaNacimiento(2);
        if (fT(2).trimmed().isEmpty()) {
            falla(S("La Fecha de Nacimiento es un campo Obligatorio"));
            break;
        }
        bool ok = true;
        fechaValida(2, ok);
        if (!ok) falla(S("Formato de Fecha Invalido"));
        break;
    }
    case 5: {
        lecturaNacimiento(5);
        // Without an entry date the animal is taken to have entered on the day it was born.
        if (fT(5).trimmed().isEmpty()) pPon(5, fT(2).trimmed());
        bool ok = true;
        const QDate alta = fechaValida(5, ok);
        if (!ok) {
            falla(S("Formato de Fecha Invalido"));
            break;
        }
        bool okNac = true;
        // The birth date is checked on a copy, so this case does not rewrite field 2.
        QString nacTexto = fT(2).trimmed();
        pValidaFecha(nacTexto, okNac);
        const QDate nac = fFechaDeTexto(nacTexto);
        if (nac.isValid() && alta.isValid() && alta < nac) {
            falla(S("Fecha de alta inferior a fecha de nacimiento"));
            break;
        }
        // The question about the age limits is for new animals with both dates valid; a stored
        // animal was already accepted. A refusal goes through m_vuelta, which keeps the focus in
        // this field.
        if (!nuevo || carga || !nac.isValid() || !alta.isValid()) break;
        if (!fConfirmaLimitesAlta(fFarm(), fMesesEntre(alta, nac), fPreguntasDialogo(), S("ERROR"), Icono::Error))
            m_vuelta = c;
        break;
    }
    case 3:
    case 45: {
        const bool raza = Index == 3;
        if (!maestro(raza ? "Razas" : "RazaTra", raza ? lblRaza : lblRazaTra,
                     raza ? "Código de Raza no Existe" : "Raza de Trabajo no Existe", false))
            break;
        // The gain is worked out again only on leaving the field and only if breed, sex or working
        // breed has changed, so passing through does not overwrite a gain typed by hand.
        if (saliendo && bRecalculaGanancia) {
            const QString sexo = fT(16).trimmed().toUpper();
            if (sexo != QLatin1String("M") && sexo != QLatin1String("H")) {
                // Lowered before refusing, so the message is shown once and the user can leave the
                // field to go and choose the sex.
                bRecalculaGanancia = false;
                falla(S("No introdujo el Sexo del Animal"));
                break;
            }
            pValoresGanancia();
        }
        break;
    }
    case 4:
        maestro("Claves", lblClave, "Código de clave no Existe", false);
        break;
    case 7:
        if (t.isEmpty()) {
            Label1[2]->clear();
            falla(S("Código de Causa alta no Existe"));
            break;
        }
        if (!maestro("Causas", Label1[2], "Código de Causa no Existe", true)) break;
        if (!fT(11).trimmed().isEmpty() && fT(9).trimmed().isEmpty()) falla(S("Campo fecha de Baja no introducido"));
        break;
    case 8:
        maestro("Procedencias", Label1[3], "Código de Procedencia, Destino no Existe", false);
        break;
    case 9:
    case 14: {
        // A pen with no date takes today's; with neither, the date stays empty and is accepted.
        if (Index == 14 && t.isEmpty() && !fT(13).trimmed().isEmpty()) pPon(14, fHoy());
        if (fT(Index).trimmed().isEmpty()) break;
        bool ok = true;
        const QDate d = fechaValida(Index, ok);
        if (!ok) {
            alInstante(S("Formato de Fecha Invalido"));
            if (saliendo) m_vuelta = c;
            return;
        }
        const QDate alta = fFechaDeTexto(fT(5).trimmed());
        // The dates must run entry, pen, exit, and equal days are accepted. With entry on 10/03
        // and exit on 20/03, a pen date from 10/03 to 20/03 passes, while 09/03 and 21/03 are
        // refused. A date that is missing sets no limit.
        if (Index == 9) {
            if (alta.isValid() && d < alta) falla(S("Fecha de Baja inferior a fecha de Alta"));
        } else {
            const QDate baja = fFechaDeTexto(fT(9).trimmed());
            if (alta.isValid() && d < alta) falla(S("Fecha de Lote inferior a fecha de Alta"));
            else if (baja.isValid() && d > baja) falla(S("Fecha de Baja inferior a fecha de Lote"));
        }
        break;
    }
    case 10: {
        if (carga) break;
        // Exit date and exit document go together: either one without the other is refused. A
        // document number is then looked for among those already used on the farm.
        const bool hayFecha = !fT(9).trimmed().isEmpty();
        if (hayFecha && t.isEmpty()) {
            falla(S("Número de Documento Sanitario de Baja debe rellenarse "));
        } else if (!t.isEmpty() && !hayFecha) {
            falla(S("Campo fecha de Baja no introducido"));
        } else if (!t.isEmpty() &&
                   fNumeroBajaUsado(t, fFarm())) {
            alInstante(S("Numero ya ha sido utilizado anteriormente.\rUtilice Otro....."));
            return;
        }
        break;
    }
    case 11:
    case 12: {
        // the exit cause and the destination: needed once the exit document is typed
        const bool causa = Index == 11;
        QLabel* nombre = Label1[causa ? 5 : 4];
        if (t.isEmpty()) {
            nombre->clear();
            if (!fT(10).trimmed().isEmpty())
                falla(causa ? S("Código de Causa de Baja no Existe") : S("Código Destino no Existe"));
            break;
        }
        if (!maestro(causa ? "Causas" : "Procedencias", nombre,
                     causa ? "Código de Causa no Existe" : "Código de Procedencia, Destino no Existe", true))
            break;
        // A cause or destination means that the animal has left, so it is refused until the exit
        // date is given.
        if (fT(9).trimmed().isEmpty()) falla(S("Campo fecha de Baja no introducido"));
        break;
    }
    case 13:
        maestro("Lotes", Label1[6], "Código de Lote no Existe", true);
        break;
    case 16: {
        clsCuerpoFicha::pMuestraSexo(CmbSexo, t);
        // With no code, one is sought from the word in the combo, and the field is refused only if
        // that gives none either.
        if (t.isEmpty()) {
            const QString codigo = clsCuerpoFicha::fCodigoSexo(CmbSexo->currentText().trimmed().toUpper());
            if (!codigo.isEmpty()) pPon(16, codigo);
            if (fT(16).isEmpty()) {
                falla(S("El Campo Sexo Es Obligatorio"));
                break;
            }
        }
        bool correcto = true;
        QString m;
        pCompruebaSexoLibro(fT(16).trimmed(), correcto, m);
        if (!correcto) falla(m);
        break;
    }
    case 19:
        if (t.isEmpty()) pPon(19, S("N"));
        // The length has to be tested as well, since contains() would also accept "SN" and an
        // empty text.
        if (fT(19).trimmed().size() != 1 || !S("SN").contains(fT(19).trimmed()))
            falla(S("Debe ser S-> Certificado ó N-> No Certificado"));
        break;
    case 22:
    case 23:
    case 25: {
        // An empty amount counts as zero, so the record gets a number from these three fields.
        if (t.isEmpty()) pPon(Index, S("0"));
        double v = 0;
        if (!fEsNumeroTexto(fT(Index), v)) {
            falla(S("Este dato debe ser numérico"));
            break;
        }
        // shown in the field's format, never with fewer decimals than the value holds: the
        // save reads the field again
        if (Index == 22) {
            pPon(22, fFormatoCampo(v, S("###,###,##0.000")));
            // Field 31 follows the purchase weight at every check, loading included, where this
            // replaces what the row had put in it.
            pPon(31, fFormatoCampo(v, S("###,###,##0.00")));
            // The proposal to use this weight as the first weighing comes only when the user
            // leaves the field with a weight in it, never on loading or saving.
            if (v != 0 && saliendo) pPesoCompraComoPrimera();
        } else {
            pPon(Index, fFormatoCampo(v, S("###,###,##0.00")));
        }
        if (Index == 23 || Index == 22) {
            const double importe = fValorNumero(fT(23));
            const double peso = fValorNumero(fT(22));
            // The price per kilo needs both figures; with either at zero, Label3 keeps what it
            // shows.
            if (importe != 0 && peso != 0) pPonEurosKilo(Label3, importe, peso);
        }
        break;
    }
    case 24: {
        // the dam's field takes a reader's whole string, so its width is checked here and not by its length
        if (const QString largo = clsCuerpoFicha::fExcedeAncho(S("Ganado"), fDataField(24), t); !largo.isEmpty()) {
            falla(largo);
            break;
        }
        // The dam is looked into only when the field is left, and only if she is in the farm's
        // census and differs from the one stored. A dam from outside the census is accepted as
        // typed.
        if (!saliendo || t.isEmpty()) break;
        if (!fEnCenso(fFarm(), t)) break;
        if (t == m_codMadreAnt.trimmed()) break;
        clsMadres madres;
        madres.mCodMadre = t;
        madres.mFecAlta = fT(5).trimmed();
        madres.mCodHijo = fT(0).trimmed();
        // The second check may put questions to the user; thanks to the && it does not run once
        // the first has found that the animal already has a dam.
        const bool admite = !madres.fYaTieneMadre() && madres.fCompruebaMadre(fPreguntasDialogo());
        pMuestraErrores(madres.pSueltaErrores());
        // Ack is set directly and not through `falla`, because the reasons have just been shown.
        if (!admite) Ack = false;
        break;
    }
    case 32:
        pGananciaReal();
        break;
    case 33: {
        double v = 0;
        if (!t.isEmpty() && !fEsNumeroTexto(t, v)) falla(S("Este valor debe ser numerico"));
        else if (!t.isEmpty()) pFechaEstimada();
        break;
    }
    case 35: {
        // With no weighing date the weight makes no sense, so field 36 is emptied and closed; a
        // valid date opens it again.
        if (t.isEmpty()) {
            Campo[36]->clear();
            Campo[36]->setEnabled(false);
            break;
        }
        bool ok = true;
        fechaValida(35, ok);
        if (!ok) {
            falla(S("Formato de Fecha Invalido"));
            break;
        }
        Campo[36]->setEnabled(true);
        // The focus goes to the weight wherever the user was heading, since a date alone adds no
        // weighing.
        if (saliendo) m_vuelta = Campo[36];
        break;
    }
    case 36: {
        if (!saliendo && t.isEmpty()) pPon(36, S("0"));
        if (saliendo && !t.isEmpty() && fT(35).trimmed().isEmpty()) {
            falla(S("El campo fecha de Pesada esta vacio"));
            break;
        }
        double v = 0;
        if (c->isEnabled() && !fEsNumeroTexto(fT(36), v)) {
            falla(S("Este dato debe ser numérico"));
            break;
        }
        if (!fT(36).trimmed().isEmpty()) pPon(36, fFormatoNumero(fValorNumero(fT(36)), S("###,###,##0.000")));
        // Leaving the weight with a value is what adds the row. `t` is the text found on entry, so
        // an empty field adds none.
        if (saliendo && !t.isEmpty()) LPCargaGrid();
        break;
    }
    case 46:
        maestro("TipoAnimal", lblTipoAinimal, "Tipo de Animal no Existe", false);
        break;
    default:
        break;
    }
    // The refusals handed to `falla` are shown here, after the case has ended.
    v.pMuestra();
}

// ---- grids ----

void fGanado::LPPreparaGrid() { clsCuerpoFicha::pColumnasPesadas(elGrid); }

// The three key columns have width 0 but still keep their places, so the date is column 3, as
// BDatosGridPiensos expects.
void fGanado::LPPreparaGridPiensos() {
    clsCuerpoFicha::pColumnas(elGridPiensos, {{"IdExp", 0},
                                              {"Lote", 0},
                                              {"Codigo", 0},
                                              {"Fecha", 150 * 15},
                                              {"Acumulado", 150 * 15},
                                              {"Pienso", 200 * 15}});
}

namespace {

// The text of a cell of the card's grids: the column `fecha` a date, the columns from `numeros`
// on numbers (up to `hasta`), the rest as stored.
QString fCeldaGrid(int k, const QVariant& v, int fecha, int numeros, int hasta, QString (*numero)(double)) {
    // The date column goes before the null test, so an empty date is left to the date functions;
    // any other null cell is shown empty.
    if (k == fecha) return fTextoFecha(fFechaDeValor(v));
    if (v.isNull()) return QString();
    return k >= numeros && k <= hasta ? numero(v.toDouble()) : v.toString();
}

QString fKilos(double v) { return fFormatoNumero(v, S("###,###,##0.000")); }

}  // namespace

// If the weighings can't be read, the grid is left as it was. In these rows column 2 is the date
// and column 3 the kilos.
void fGanado::BDatosGrid() {
    QVector<QVector<QVariant>> m;
    if (!fPesadasFicha(fT(0).trimmed(), fFarm(), m)) return;
    clsCuerpoFicha::pAnadeFilas(elGrid, m, [](int k, const QVariant& v) { return fCeldaGrid(k, v, 2, 3, 3, fKilos); });
}

void fGanado::BDatosGridPiensos() {
    QVector<QVector<QVariant>> m;
    if (!fPiensosFicha(fT(0).trimmed(), fFarm(), m)) return;
    clsCuerpoFicha::pAnadeFilas(elGridPiensos, m,
                                [](int k, const QVariant& v) { return fCeldaGrid(k, v, 3, 4, 99, fNumeroGeneral); });
}

// Adds the weighing typed in fields 35 and 36 to the grid. The question about the first weighing
// comes only with an empty grid, as the && skips it otherwise.
void fGanado::LPCargaGrid() {
    QString descripcion;
    if (elGrid->fModelo()->fNumFilas() == 0 &&
        fMuestraMensaje(S("¿Desea Incluir este Peso como ''Primera Pesada''?"), S("¿Incluir?"), Icono::Informacion,
                        QString(), QString(), Boton::SiNo) == Boton::Si)
        descripcion = kPrimera;
    // The order is that of the grid's columns: farm, code, date, kilos, description. fFicha reads
    // them back by the same positions 0 to 4.
    const QVector<QString> t = {fFarm(), fT(0), fT(35), fT(36), descripcion};
    elGrid->fAnadeFila(QVector<QVariant>(t.cbegin(), t.cend()), t);
    elGrid->pRedibuja();
    Campo[35]->clear();
    Campo[36]->clear();
    // The focus goes back to the date, ready for another weighing.
    m_vuelta = Campo[35];
}

void fGanado::pPesoCompraComoPrimera() {
    // The flag is only raised here, never lowered, so a later refusal does not undo an accepted
    // proposal; loading, blanking or saving the card lowers it.
    if (m_cuerpo->fPropuestaPrimeraPesada(elGrid, fT(22), [this] { BDatosGrid(); }, bPrimeraPesada))
        bPrimeraPesada = true;
}

void fGanado::pBotLinea() { clsCuerpoFicha::pEliminaLinea(elGrid); }

void fGanado::pSelPesada() {
    const int fila = clsCuerpoFicha::fConfirmaLinea(elGrid, S("¿Desea Seleccionar esta Linea como Primera Pesada?"),
                                                    S("Seleccionar Linea Linea?"));
    if (fila < 0) return;
    clsModeloReport* m = elGrid->fModelo();
    // The mark is cleared from all the rows before it is set on the chosen one, so that no more
    // than one weighing carries it.
    for (int i = 0; i < m->fNumFilas(); ++i) m->pPonValor(i, 4, QString(), QString());
    m->pPonValor(fila, 4, kPrimera, kPrimera);
    elGrid->pRedibuja();
}

// ---- task panel ----


// ---- toolbar ----


clsFichaGanado fGanado::fFicha() const {
    // Gathers the whole card into one record for saving and deleting, the texts just as shown. It
    // checks nothing, so pGraba runs the checks first.
    clsFichaGanado f;
    for (int i = 0; i < kCamposGanado; ++i)
        if (kCamposFicha[i]) f.*kCamposFicha[i] = fT(i);
    f.sexoCombo = CmbSexo->currentText();
    f.bNuevo = fTieneBit(Tag, EstadoTag::Alta);
    f.bSalidaTecleada = bSalidaTecleada;
    f.bPrimeraPesada = bPrimeraPesada;
    f.bPiensos = chkPiensos->isChecked();
    // The values as last loaded or saved travel beside the new ones, which lets whoever stores the
    // record see what has changed.
    f.mCodMadreAnt = m_codMadreAnt;
    f.mMachoAnt = m_machoAnt;
    f.mNumLoteAnt = m_numLoteAnt;
    f.mNumRegAnt = m_numRegAnt;
    // the certification body's number is shown, not stored: the row keeps its own (a number of
    // the body is wider than the row's column, and the card could not be saved at all)
    if (!m_numeroCertificacion.isEmpty() && f.numReg == m_numeroCertificacion) f.numReg = m_numRegAnt;
    f.dNumHojCensAnt = m_numHojCensAnt;
    clsModeloReport* m = elGrid->fModelo();
    // Only the first row of the grid goes into the record; with an empty grid these members keep
    // their defaults.
    f.bHayPesadas = m->fNumFilas() > 0;
    if (f.bHayPesadas) {
        f.pesIdExp = m->fTexto(0, 0);
        f.pesCodigo = m->fTexto(0, 1);
        f.pesFecha = m->fTexto(0, 2);
        f.pesKilos = m->fTexto(0, 3);
        f.pesDescripcion = m->fTexto(0, 4);
    }
    return f;
}

// Checks, asks, stores, and then brings the card into line with what was stored. Nothing is
// written until all the fields have been accepted, and when storing fails the card keeps what was
// typed.
void fGanado::pGraba() {
    // All the fields are checked, those on hidden pages too, and the first refusal ends the save.
    for (int i = 0; i < kCamposGanado; ++i) {
        bool ack = true;
        LPVerifCampo(S("Verif"), i, ack);
        if (!ack) return;
    }
    for (int i : {22, 23}) {
        bool ack = true;
        LPVerifCampo(S("Verif"), i, ack);
        if (!ack) return;
    }
    // The word in the combo has the last say over the code in field 16, so it must be settled
    // before fFicha reads the fields.
    const QString combo = CmbSexo->currentText().trimmed();
    if (combo == QLatin1String("HEMBRA")) pPon(16, S("H"));
    else if (combo == QLatin1String("MACHO")) pPon(16, S("M"));
    clsFichaGanado f = fFicha();
    if (f.bNuevo) {
        f.bPasaHistorico = fMuestraMensaje(S("Desea pasar esta Guía directamente a las hojas de Censo(HISTORICO) (S/N)"),
                                           S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) == Boton::Si;
        // Changed only in the record for now. Field 18 follows after the animal has been stored,
        // so a failed save leaves the card as it was.
        if (f.bPasaHistorico) f.provisional = S("A");
    }
    const QString aviso = fAvisoSexoGanado(f);
    // Only a warning: the save goes on after it.
    if (!aviso.isEmpty()) fMuestraMensaje(aviso, S("Atención"), Icono::Aviso, S("Abra el libro"), QString(), Boton::Aceptar);
    clsResultadoGanado r;
    const bool grabado = fGrabaGanado(f, r);
    // The notices are shown whether or not the record was stored, since they may explain why it
    // was not.
    pMuestraAvisos(r.avisos);
    if (!grabado) return;
    if (f.bPasaHistorico) pPon(18, S("A"));
    // A pen named in the result, old or new, is passed to the feed hook with the pen date. This
    // has to come before the card is blanked below, as the date is read from field 14.
    if (!r.loteNuevo.isEmpty() || !r.loteViejo.isEmpty()) {
        if (gEnganches().pPiensosTraspaso)
            gEnganches().pPiensosTraspaso(r.loteViejo, r.loteNuevo, fFechaDeTexto(fT(14).trimmed()), 1);
    }
    // A message left by other code in the global; it is emptied once shown so that it does not
    // appear again.
    if (!gMensajePendiente.isEmpty()) {
        fMuestraMensaje(gMensajePendiente, S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
        gMensajePendiente.clear();
    }
    if (f.bNuevo) {
        LPIniciaTodo();
        Campo[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The card is read again from the stored row. LPCargaDatos also renews the remembered values,
    // so the rest of the method is not needed.
    if (r.bBajaDirecta) {
        Label1[5]->clear();
        Label1[4]->clear();
        LPCargaDatos();
        return;
    }
    // the stored animal: the card follows what was stored
    m_codMadreAnt = fT(24).trimmed();
    // Without these, a second save from the same card would give as former values those from
    // before the first save.
    m_machoAnt = fT(16).trimmed();
    m_numLoteAnt = fT(13).trimmed();
    bSalidaTecleada = false;
    if (r.bRecargaPesadas) {
        elGrid->pBorraFilas();
        BDatosGrid();
    }
    // The proposal has been stored; if the flag stayed up, the next save would send it again.
    bPrimeraPesada = false;
    if (!r.loteNuevo.isEmpty() || !r.loteViejo.isEmpty()) {
        elGridPiensos->pBorraFilas();
        BDatosGridPiensos();
    }
}

// Deletes the animal after a question, showing progress meanwhile, and closes the window or not
// according to the outcome.
void fGanado::pBorra() {
    // While the panel is disabled the button goes to its standard handling, and nothing is deleted
    // here.
    if (Fondo && !Fondo->isEnabled()) {
        pBotonEstandar(this, nullptr, 3, kCamposGanado - 1);
        return;
    }
    if (fMuestraMensaje(S(" ¿Desea Borrar esta Ficha ? "), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) != Boton::Si)
        return;
    Progreso->setValue(0);
    Progreso->setVisible(true);
    const clsResultadoBorrado r =
        fBorraGanado(fFicha(), [this](int valor, int maximo) { pAvanzaProgreso(Progreso, valor, maximo); });
    pMuestraAvisos(r.avisos);
    Progreso->setVisible(false);
    // The question about making the farm book again comes only when the deletion asks for it.
    if (r.bPreguntaNet &&
        fMuestraMensaje(S("Recuerde volver a generar nuevamente el libro de explotación correspondiente\r\n¿Desea generar "
                          "nuevamente el libro (S/N)?"),
                        S("Atención"), Icono::Aviso, QString(), QString(), Boton::SiNo) == Boton::Si) {
        int ejecuta = 1;
        QString error;
        clsPeriodosConta().bExisteNet(ejecuta, error);
        if (!error.isEmpty()) fMuestraMensaje(error, S("Atención"), Icono::Error, QString(), QString(), Boton::Aceptar);
    }
    // Two outcomes close the window: the animal deleted, and a refusal that asks for closing.
    // After the other two the card stays open.
    switch (r.estado) {
    case ResultadoBorrado::Borrado:
    case ResultadoBorrado::RechazadoCierra:
        fMarco()->close();
        break;
    case ResultadoBorrado::SoloCenso:
    case ResultadoBorrado::Rechazado:
        break;
    }
}

// Prints the card of the animal shown, picked by code and farm so that the same code on another
// farm is left out.
void fGanado::pImprime() {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LFicCens.RPT");
    // Names and values are matched by position, so both lists must grow together. The
    // certificate's number and date come from the card because the row may hold others.
    const QStringList nombres = {S("Empresa"), S("NumComAlta"), S("FecAomalta")};
    const QVariantList valores = {gConfiguracion().NombreExplotacion.trimmed(), fT(20).trimmed(), fT(21).trimmed()};
    informe.mFormula = S("{Ganado.Codigo} = ") + fEntreComillas(fT(0).trimmed()) + S(" And {Ganado.IdExp} = ") +
                       fEntreComillas(fFarm().trimmed());
    informe.pExportaPDF(mRutaExporta);
    fSacaListado([&](QString& error) { return informe.fnCRView(nombres, valores, error); });
}
