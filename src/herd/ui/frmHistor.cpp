/*
 * Shows, edits, deletes and prints one animal's line of the history table HistGana. pCarga opens
 * the row set and either fills the card through LPCargaDatos or empties it for a new line through
 * LPIniciaTodo. LPVerifCampo holds the rules of the fields and serves loading, leaving a field and
 * saving, told apart by its Tipo. pGraba and pBorra identify the stored line by the keys that
 * fLineaLeida takes from the open row, not by what is on screen. The fields are addressed by
 * number throughout, so the numbers in the constructor, the checks and the save must agree.
 */
#include "certification/clsCertifica.h"
#include "framework/ui/DialogosNucleo.h"
#include "herd/ui/frmHistor.h"
#include "framework/ui/CabezaVentana.h"
#include "herd/ui/CuerpoFichaAnimal.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "breeding/clsMadres.h"
#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/ConsultasCatalogo.h"
#include "framework/NumeroLlano.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/PiezasFicha.h"
#include "framework/ui/TitulosBarra.h"
#include "framework/ui/VerificaCampo.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "book/ServiciosLibro.h"
#include "masters/Comprobaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsEtiquetaNombre.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "masters/AyudasGanado.h"
#include "platform/TextoFuente.h"

using namespace FichaHistor;

namespace {

QString fFarm() { return gConfiguracion().Explotacion; }
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

// A number as the user would type it: the locale's decimal mark, no thousands marks.
QString fLlano(double v) { return fNumeroLlano(v); }

bool fEsNumero(const QString& t, double& v) { return fNumeroTecleado(t, v); }

// Where this card keeps what the card body reads and writes.
const clsFormaFicha kForma = {
    /*pesoCopia*/ 33, /*ganancia*/ 34, /*pesoSalida*/ 35, /*fechaEstimada*/ 50, /*gananciaReal*/ 48,
    /*desviacion*/ 49, /*razaTrabajo*/ 39, /*explotacion*/ 37, fNumeroLlano, fNumeroLlano,
    {"Opciones", "Acciones a realizar"}, /*tablasAsociadas*/ 8, /*bGrupoPesos*/ true, /*bHabilitaEnganches*/ false,
    /*bFinEsBaja*/ true, /*bCorralDialogo*/ true};

}  // namespace

frmHistor::frmHistor(QWidget* parent)
    : clsVentanaFichaAnimal(QStringLiteral("frmHistor"), kForma, parent) {
    setWindowTitle(S("Maestro de Control Histórico de Ganado."));
    pCreaBarras({0, 2, 3, 6, 7}, false);
    pTitulosBarra(BarraSup, 4000, S("Mantenimiento deAnimales Histórico de Ganado"), S("HISTORICO"), S("lblBadge"));
    setToolTip(S("Introduzca los datos correspondientes para los Animales"));

    auto* raiz = new QHBoxLayout(Fondo);
    auto* izquierda = new QVBoxLayout;
    raiz->addLayout(izquierda, 1);
    auto* principal = new QGridLayout;
    izquierda->addLayout(principal);
    elTab = fNombrado<QTabWidget>("elTab", Fondo);
    izquierda->addWidget(elTab, 1);
    QVector<QGridLayout*> paginas;
    for (const QString& p : fPaginas()) {
        auto* w = new QWidget(elTab);
        auto* g = new QGridLayout(w);
        paginas << g;
        elTab->addTab(w, p);
    }
    TaskPanel = fNombrado<clsTaskPanel>("TaskPanel", Fondo);
    TaskPanel->setMinimumWidth(fPixeles(3000));
    raiz->addWidget(TaskPanel);

    // Slots 0 and 1 stay null; only 2 to 6 get a label, so that the index used here is the one
    // LPVerifCampo uses.
    Label1.fill(nullptr, 7);
    auto descripcion = [this](const char* nombre) {
        QLabel* l = new clsEtiquetaNombre(Fondo);
        l->setObjectName(S(nombre));
        pCajaHundida(l, 1800, false);
        return l;
    };
    lblRaza = descripcion("lblRaza");
    lblClave = descripcion("lblClave");
    lblRazaTra = descripcion("lblRazaTra");
    lblTipoAinimal = descripcion("lblTipoAinimal");
    for (int i = 2; i <= 6; ++i) Label1[i] = descripcion("Label1");
    // Links a field number to the label that shows its description. Fields 11 and 12 use Label1[5]
    // and Label1[4], in crossed order, and LPVerifCampo picks them the same way; change both
    // together.
    QHash<int, QLabel*> descripciones{{3, lblRaza},     {4, lblClave},     {7, Label1[2]},     {8, Label1[3]},
                                      {11, Label1[5]},  {12, Label1[4]},   {13, Label1[6]},    {39, lblRazaTra},
                                      {40, lblTipoAinimal}};

    GroupBox1 = fNombrado<QGroupBox>("GroupBox1", S(" Datos del Romaneo "), Fondo);
    auto* romaneo = new QGridLayout(GroupBox1);

    // Each grid holds two fields a row (label, field, description, twice), in reading order,
    // so that the card fits a screen of 768 lines: a slot is half a row; a wide item takes a
    // whole row.
    int ranuraPrincipal = 0;
    QVector<int> ranuraPagina(5, 0);
    int ranuraRomaneo = 0;
    auto fila = [](int ranura) { return ranura / 2; };
    // An even slot starts at column 0 and an odd one at column 3: slot 5 lands in row 2, column 3.
    auto columna = [](int ranura) { return (ranura % 2) * 3; };
    // Takes the next free full row and moves the counter past it. From slot 3 it rounds up to 4,
    // returns row 2 and leaves the counter at 6; from slot 4 it gives the same row without
    // skipping half of one.
    auto filaEntera = [](int& ranura) {
        ranura += ranura % 2;
        const int f = ranura / 2;
        ranura += 2;
        return f;
    };
    for (const clsCampo& c : fCampos()) {
        // Fields numbered above UltimoGrabado are created without a column name. The edits must be
        // added in the order of fCampos, because the rest of the class reaches them as
        // Campo[number].
        QLineEdit* e = fAnadeCampo(c.indice <= UltimoGrabado ? S(c.columna) : QString());
        auto* etiqueta = fNombrado<QLabel>("Label", S(c.etiqueta), Fondo);
        Label.append(etiqueta);
        QGridLayout* g = principal;
        int* ranura = &ranuraPrincipal;
        // The slaughter fields 42 to 47 go into GroupBox1, with their own slot counter; the others
        // go to their page, or to the upper part when they have none.
        if (c.indice >= 42 && c.indice <= 47) {
            g = romaneo;
            ranura = &ranuraRomaneo;
        } else if (c.pagina >= 0) {
            g = paginas[c.pagina];
            ranura = &ranuraPagina[c.pagina];
        }
        if (c.indice == 15) {
            // the remarks take a whole row
            const int f = filaEntera(*ranura);
            g->addWidget(etiqueta, f, 0);
            g->addWidget(e, f, 1, 1, 5);
            continue;
        }
        const int f = fila(*ranura), k = columna(*ranura);
        ++*ranura;
        // Field 16 keeps its edit, hidden, because checks, loading and saving read the code from
        // there. The combo is only what the user sees and works with.
        if (c.indice == 16) {
            // the sex code stands behind the combo
            e->hide();
            etiqueta->setText(S("Sexo...............:"));
            CmbSexo = clsCuerpoFicha::fComboSexo(Fondo, this);
            // activated is raised by a choice of the user and not by setting the combo from code,
            // so loading a card does not run pSexoCombo.
            connect(CmbSexo, QOverload<int>::of(&QComboBox::activated), this,
                    [this](int) { pSexoCombo(S("Error en Sexo")); });
            g->addWidget(etiqueta, f, k);
            g->addWidget(CmbSexo, f, k + 1);
            continue;
        }
        g->addWidget(etiqueta, f, k);
        g->addWidget(e, f, k + 1);
        // value() gives null for a field that is not in the map, so fields without a description
        // get no label.
        if (QLabel* d = descripciones.value(c.indice)) g->addWidget(d, f, k + 2);
        if (c.indice == 25) {
            Label3 = fNombrado<QLabel>("Label3", S("Euros/Kilo"), Fondo);
            g->addWidget(Label3, f, k + 2);
        }
        // The group box is given a whole row of page 4 once field 41 has been placed.
        if (c.indice == 41) paginas[4]->addWidget(GroupBox1, filaEntera(ranuraPagina[4]), 0, 1, 6);
        // These four are results worked out by the program, so they can be read but not typed
        // over.
        if (c.indice == 46 || (c.indice >= 48 && c.indice <= 50)) e->setReadOnly(true);
    }
    Campo[15]->setMinimumHeight(fPixeles(600));
    // what is typed fits the history line; the ear tag and the dam take a reader's whole string,
    // and the communication number shows the certification body's number as it comes
    clsCuerpoFicha::pAnchosDeColumnas(Campo, [this](int i) { return fDataField(i); }, S("HistGana"), {0, 20, 27});
    // the ear tags (animal, dam, sire) and the farm of origin show whole
    for (int i : {0, 27, 28, 32}) pAnchoCrotal(Campo[i]);
    // and the lot code (farm, date and number: "G001/03-02-25/0001")
    Campo[38]->setMinimumWidth(fAnchoParaCaracteres(Campo[38], 18));
    Campo[18]->setStyleSheet(S("color: red;"));
    lblEdad = fNombrado<QLabel>("lblEdad", Fondo);
    lblDiasEstancia = fNombrado<QLabel>("lblDiasEstancia", Fondo);
    const int filaEdad = filaEntera(ranuraPrincipal);
    principal->addWidget(lblEdad, filaEdad, 0, 1, 3);
    principal->addWidget(lblDiasEstancia, filaEdad, 3, 1, 3);

    auto* grupoPesadas = new QGroupBox(S(" Pesadas  "), Fondo);
    auto* lp = new QGridLayout(grupoPesadas);
    elGrid = fNombrado<clsReportControl>("elGrid", grupoPesadas);
    lp->addWidget(elGrid, 0, 0, 1, 2);
    BotLinea = fNombrado<QPushButton>("BotLinea", S("Eliminar Línea"), grupoPesadas);
    SelPesada = fNombrado<QPushButton>("SelPesada", S("Seleccionar"), grupoPesadas);
    lp->addWidget(BotLinea, 1, 0);
    lp->addWidget(SelPesada, 1, 1);
    // The row is kept because the stretch loop below gives this page's spare height to the
    // weighings instead of to the space after the last field.
    const int filaPesadas = filaEntera(ranuraPagina[2]);
    paginas[2]->addWidget(grupoPesadas, filaPesadas, 0, 1, 6);
    // the height a page has to spare goes below its fields (to the weighings on theirs)
    for (int p = 0; p < paginas.size(); ++p)
        paginas[p]->setRowStretch(p == 2 ? filaPesadas : paginas[p]->rowCount(), 1);
    connect(BotLinea, &QPushButton::clicked, this, &frmHistor::pBotLinea);
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int g, int i) { pAccionPanel(g + 1, i); });
    // A click on a tab also puts the cursor in a field of that page. The last page has -1 and is
    // left to the tab's normal behaviour. On page 3 the cursor goes to field 19 when field 9 is
    // disabled. The page is switched before the focus, so the field is visible when it gets it.
    connect(elTab, &QTabWidget::tabBarClicked, this, [this](int p) {
        static const int primero[] = {5, 32, 34, 9, -1};
        if (p < 0 || p > 4 || primero[p] < 0) return;
        int destino = primero[p];
        if (p == 3 && !Campo[9]->isEnabled()) destino = 19;
        elTab->setCurrentIndex(p);
        Campo[destino]->setFocus(Qt::OtherFocusReason);
    });
    pCierraCampos();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        // walking the pages with the keyboard
        const int dejado = fIndiceCampo(antes);
        const int llega = fIndiceCampo(ahora);
        struct Paso { int deja, llega, pagina, foco; };
        // Each step reads: field left, field reached, page to open, field to focus. Going from 26
        // to 15, for example, opens page 1 and moves on to field 32. The targets 15 and 31 never
        // appear as a field left, so the focus change made here does not match another step.
        static const Paso pasos[] = {{26, 15, 1, 32}, {14, 15, 2, 34}, {35, 15, 3, 9},
                                     {9, 31, 2, 34},  {34, 31, 1, 32}, {32, 31, 0, 5}};
        for (const Paso& p : pasos)
            if (p.deja == dejado && p.llega == llega) {
                elTab->setCurrentIndex(p.pagina);
                Campo[p.foco]->setFocus(Qt::OtherFocusReason);
                return;
            }
    });
    // textChanged is also raised when code writes the field, so loading a card sets this mark too;
    // pCarga clears it at the end.
    connect(Campo[3], &QLineEdit::textChanged, this, [this] { m_refrescoGanancia = true; });
    connect(Campo[16], &QLineEdit::textChanged, this, [this] { m_refrescoGanancia = true; });
}

frmHistor::~frmHistor() = default;

// The order counts: the row set is opened first, the grid gets its columns before LPCargaDatos
// adds weighings, and the two marks are cleared last. A failed open is reported and the card
// carries on; LPCargaDatos returns at once when there are no rows.
void frmHistor::pCarga() {
    fMarco()->resize(fPixeles(12405), fPixeles(9930));
    pCentraForm(this);
    fAbreRazas(m_ayuda);
    if (clsErrorBD error; !fAbreFichaHistorico(m_tabla, ElCodigo, GuiaAltaCons, error))
        pMensajeErrorBD(error, S("Maestro Control Histórico"));
    pPreparaPanelTareas();
    if (leLlaman && fForm) fForm->setEnabled(false);
    LPPreparaGrid();
    // A selection in ElCodigo means an existing line. Without one the card starts with the Alta
    // bit in Tag, which pGraba and fLineaLeida later read as a new line.
    if (!ElCodigo.isEmpty()) {
        Tag = 0;
        LPCargaDatos();
    } else {
        Tag = EstadoTag::Alta;
        LPIniciaTodo();
    }
    elTab->setCurrentIndex(0);
    // Filling fields 3 and 16 above has set the mark. Left on, it would look up the gain on
    // leaving the breed of an animal nobody has changed.
    m_refrescoGanancia = false;
    m_primeraPesada = false;
}

void frmHistor::LPIniciaTodo() {
    for (int i = 0; i <= UltimoGrabado; ++i) Campo[i]->clear();
    // Both registration numbers go together: pGraba swaps one for the other, and a leftover pair
    // could put the previous animal's number into the new line.
    m_numRegLinea.clear();
    m_numeroCertificacion.clear();
    for (QLabel* l : {Label1[2], Label1[3], Label1[4], Label1[5], Label1[6], lblRaza, lblClave, lblRazaTra,
                      lblTipoAinimal, lblEdad, lblDiasEstancia})
        if (l) l->clear();
    if (CmbSexo) CmbSexo->setCurrentIndex(-1);
    Campo[22]->clear();
    Campo[23]->clear();
    // LPCargaDatos locks the tag; a new line needs it open again.
    Campo[0]->setEnabled(true);
}

// Takes the keys and the former values from the open row, so a save or a deletion finds the stored
// line even after the user has changed the fields. With no table, no rows or the set at its end,
// the line counts as new whatever Tag says.
FichaHistor::clsLineaLeida frmHistor::fLineaLeida() {
    clsLineaLeida l;
    l.nueva = fTieneBit(Tag, EstadoTag::Alta);
    if (!m_tabla || !m_tabla->fHayRegistros() || m_tabla->fEsFin()) {
        l.nueva = true;
        return l;
    }
    l.numHoja = m_tabla->fValor(S("NumHoja"));
    l.numRegis = m_tabla->fValor(S("NumRegis"));
    l.idExp = m_tabla->fValor(S("IdExp"));
    l.codigo = m_tabla->fValor(S("Codigo"));
    l.alta_Baja = m_tabla->fValor(S("Alta_Baja")).toString();
    l.guiaBaja = m_tabla->fValor(S("GuiaBaja")).toString();
    l.codMadre = m_tabla->fValor(S("CodMadre")).toString();
    l.fechaAlta = m_tabla->fValor(S("FechaAlta"));
    return l;
}

// Fills the card in layers: the row's columns, the checks that format them and find the
// descriptions, then the values from certification, weighings and slaughter. Later layers
// overwrite earlier ones, so their order matters.
void frmHistor::LPCargaDatos() {
    if (!m_tabla || !m_tabla->fHayRegistros()) return;
    m_cargando = true;
    // Null values and dates that are not valid become empty text; decimals are written without
    // thousands marks, as the user would type them.
    auto texto = [this](const clsCampo& c) -> QString {
        const QVariant v = m_tabla->fValor(S(c.columna));
        if (v.isNull() || !v.isValid()) return QString();
        if (c.tipo == TipoBD::Fecha) {
            const QDate d = fFechaDeValor(v);
            return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
        }
        if (c.tipo == TipoBD::Doble) return fLlano(v.toDouble());
        return v.toString();
    };
    for (const clsCampo& c : fCampos())
        if (c.indice <= UltimoGrabado && c.tipo) pPon(c.indice, texto(c));
    // Run for its side effects: formats, descriptions and default values. The result in ack is
    // dropped, so a stored line that breaks a rule can still be opened.
    for (int i = 0; i <= UltimoGrabado; ++i) {
        bool ack = true;
        LPVerifCampo(S("Carga"), i, ack);
    }
    // Weight before price: the check of 25 reads field 24 to work out the price per kilo.
    for (int i : {24, 25}) {
        pPon(i, texto(fCampos()[i]));
        bool ack = true;
        LPVerifCampo(S("Carga"), i, ack);
    }
    // Field 33 is skipped because the check of field 24 has just copied the weight into it.
    for (int i = 27; i <= 40; ++i)
        if (i != 33) pPon(i, texto(fCampos()[i]));
    Campo[0]->setEnabled(false);

    const QDate nacido = fFechaDeTexto(fT(2));
    const QDate baja = fFechaDeTexto(fT(9));
    // Age and days of stay are counted up to the exit date, or up to today while the animal has
    // none.
    const QDate fin = baja.isValid() ? baja : QDate::currentDate();
    if (nacido.isValid())
        lblEdad->setText(S("Edad..: ") + QString::number(fMesesEntre(fin, nacido)) + S(" meses"));
    // communications of the certification body: its batch line when the animal has one, else
    // the entry line's date and number
    clsCertifica certifica;
    certifica.mCodigo = fT(0);
    QDate fecCerti;
    QVariant numReg;
    // The line's own number is saved before the certification number may cover it in field 20;
    // pGraba puts it back.
    m_numRegLinea = fT(20);
    m_numeroCertificacion.clear();
    // With a valid certificate its numbers and dates fill fields 20 to 23. Otherwise only 22 and
    // 23 are filled, and only with the parts the entry line has, so 20 and 21 keep the row's
    // values.
    if (certifica.fHayCertVald()) {
        const QString numero = certifica.fDameNumTramel();
        m_numeroCertificacion = numero;
        pPon(23, numero);
        pPon(22, certifica.fDameFechaAlta());
        pPon(20, numero);
        pPon(21, certifica.fDameFechaBaja());
    } else if (fCertificadoEntrada(fT(0), fFarm(), fFechaDeTexto(fT(5)), fecCerti, numReg)) {
        if (fecCerti.isValid()) pPon(22, fecCerti.toString(S("dd/MM/yyyy")));
        if (!numReg.isNull()) pPon(23, numReg.toString());
    }
    for (const QString& e : certifica.pSueltaErrores())
        fMuestraMensaje(e, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    const QDate alta = fFechaDeTexto(fT(5));
    if (alta.isValid())
        lblDiasEstancia->setText(clsCuerpoFicha::fTextoEstancia(alta, fin));
    BDatosGrid();
    pGananciaReal();
    // Starts from an empty record, so no figures of an animal shown before remain if nothing is
    // found for this one.
    m_romaneo = clsDatosRomaneo();
    m_romaneo.mCodigo = fT(0);
    clsAvisos avisosRomaneo;
    // The loading hook is optional. Without it the test is false and the slaughter fields stay as
    // they are.
    const bool romaneo = gEnganches().pCargaRomaneo && gEnganches().pCargaRomaneo(m_romaneo, avisosRomaneo);
    pMuestraAvisos(avisosRomaneo);
    if (romaneo && !m_romaneo.mFecha.isEmpty()) {
        pPon(44, m_romaneo.mCategoria);
        pPon(42, m_romaneo.mNumero);
        pPon(41, m_romaneo.mFecha);
        pPon(43, fLlano(m_romaneo.dPesoCanal));
        pPon(47, fLlano(m_romaneo.dOreo));
        pPon(46, fLlano(m_romaneo.dRendimiento));
        pPon(45, fLlano(m_romaneo.dPesoSalida));
    }
    m_cargando = false;
}

// Tells whether the code exists in the catalogue and shows its name, cut to 29 characters and in
// capitals. An empty code counts as missing, so callers that allow a blank must test for it first.
// The label is cleared when nothing is found, so an old name never stands beside a wrong code.
bool frmHistor::fDescripcion(const char* tabla, const QString& codigo, QLabel* destino) {
    QString nombre;
    const bool hay = !codigo.isEmpty() && fExisteCatalogo(S(tabla), codigo);
    if (hay) fNombreCatalogo(S(tabla), codigo, nombre);
    if (destino) destino->setText(hay ? nombre.left(29).toUpper() : QString());
    return hay;
}

// "Carga" eases some required fields so that old lines can be opened. "LostFocus" adds the steps
// meant for a user who is typing: lookups, proposals and focus moves. Other kinds, such as the
// "Verif" of pGraba, apply the rules without those extras. A field's failure is noted through
// falla and shown once by pMuestra at the end, so the cases must leave with break and not with
// return.
void frmHistor::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    clsVerificaCampo v(Campo.value(Index), Ack);
    if (!v.fCampo()) return;
    const bool carga = Tipo == QLatin1String("Carga");
    const bool sale = Tipo == QLatin1String("LostFocus");
    auto falla = [&](const char* m) { v.pFalla(S(m)); };
    auto mayus = [&] { return v.fMayus(); };
    auto fecha = [&](const char* m) {
        QString t = fT(Index).trimmed();
        bool ok = true;
        pValidaFecha(t, ok);
        if (!ok || (!t.isEmpty() && !fFechaDeTexto(t).isValid())) falla(m);
        else pPon(Index, t);
    };
    // An empty field counts as zero and is rewritten in the given format. Text that is not a
    // number is left as typed, and the false result makes the caller skip whatever would use the
    // value.
    auto numero = [&](const QString& formato, double& v) {
        QString t = mayus();
        if (t.isEmpty()) t = S("0");
        if (!fEsNumero(t, v)) {
            falla("Este dato debe ser numérico");
            return false;
        }
        pPon(Index, fFormatoNumero(v, formato));
        return true;
    };
    // A cause of exit in field 11 needs an exit date in field 9; a card with neither passes.
    auto reglaCausaBaja = [&] {
        if (!fT(11).trimmed().isEmpty() && fT(9).trimmed().isEmpty()) falla("Campo fecha de Baja no introducido");
    };
    switch (Index) {
    case 2:
    case 5: {
        const QString t = mayus();
        const QString nacimiento = fT(2).trimmed();
        // A plain dd/MM/yyyy date has ten characters, so only something longer that starts with a
        // digit is taken as a combined string and split into date, sex and breed.
        if (!t.isEmpty() && nacimiento.size() > 10 && nacimiento[0].isDigit()) {
            QString f, sexo, raza;
            bool correcto = true;
            pDesglosaFechaSexoRazaVentana(nacimiento, f, sexo, raza, correcto);
            pPon(Index, f);
            if (sexo.toUpper() == S("M")) {
                pPon(16, S("M"));
                CmbSexo->setCurrentText(S("MACHO"));
            } else if (sexo.toUpper() == S("F")) {
                // The split text marks a female with F, while the card and the book use H. The
                // hidden field and the combo are set together so that they agree.
                pPon(16, S("H"));
                CmbSexo->setCurrentText(S("HEMBRA"));
            }
            if (!raza.isEmpty()) pPon(3, raza);
        }
        // A missing birth date is an error, but a missing entry date is filled with today's.
        if (fT(Index).trimmed().isEmpty()) {
            if (Index == 2) falla("La Fecha de Nacimiento es un campo Obligatorio");
            else pPon(5, fHoy());
            break;
        }
        fecha("Formato de Fecha Invalido");
        break;
    }
    case 3:
        // The gain is looked up only for a breed that exists, on leaving the field, and only if
        // breed or sex has changed since the last lookup.
        if (!fDescripcion("Razas", mayus(), lblRaza)) falla("Código de Raza no Existe");
        else if (sale && m_refrescoGanancia) pGananciaLookup();
        break;
    case 4: {
        const QString t = mayus();
        if (!t.isEmpty() && !fDescripcion("Claves", t, lblClave)) falla("Código de clave no Existe");
        if (t.isEmpty()) lblClave->clear();
        break;
    }
    case 6:
        // Required when typing and saving, but a stored line without it can still be loaded.
        if (mayus().isEmpty() && !carga) falla("Número de Documento Sanitario debe rellenarse ");
        break;
    case 7: {
        const QString t = mayus();
        if (t.isEmpty()) {
            falla("Código de Causa alta no Existe");
            Label1[2]->clear();
            break;
        }
        if (!fDescripcion("Causas", t, Label1[2])) falla("Código de Causa no Existe");
        reglaCausaBaja();
        break;
    }
    case 8:
        if (!fDescripcion("Procedencias", mayus(), Label1[3])) falla("Código de Procedencia, Destino no Existe");
        break;
    case 9:
    case 14:
    case 21:
        if (!mayus().isEmpty()) fecha("Formato de Fecha Invalido");
        break;
    case 10:
        // Exit document and exit date go in pairs: either one without the other is refused.
        // Loading skips the rule.
        if (carga) break;
        mayus();
        if (!fT(9).trimmed().isEmpty() && fT(10).trimmed().isEmpty())
            falla("Número de Documento Sanitario de Baja debe rellenarse ");
        else if (!fT(10).trimmed().isEmpty() && fT(9).trimmed().isEmpty())
            falla("Campo fecha de Baja no introducido");
        break;
    case 11:
    case 12: {
        // the exit cause and the destination: needed once the exit document is typed; a cause
        // wants the exit date even when it does not exist, a destination only when it does
        const bool causa = Index == 11;
        QLabel* nombre = Label1[causa ? 5 : 4];
        const QString t = mayus();
        if (t.isEmpty()) {
            nombre->clear();
            if (!fT(10).trimmed().isEmpty()) falla(causa ? "Código de Causa de Baja no Existe" : "Código Destino no Existe");
            break;
        }
        const bool existe = fDescripcion(causa ? "Causas" : "Procedencias", t, nombre);
        if (!existe) falla(causa ? "Código de Causa no Existe" : "Código de Procedencia, Destino no Existe");
        if ((existe || causa) && fT(9).trimmed().isEmpty()) falla("Campo fecha de Baja no introducido");
        break;
    }
    case 13: {
        const QString t = mayus();
        if (t.isEmpty()) Label1[6]->clear();
        else if (!fDescripcion("Lotes", t, Label1[6])) falla("Código de Corral no Existe");
        break;
    }
    case 16: {
        const QString antes = mayus();
        clsCuerpoFicha::pMuestraSexo(CmbSexo, antes);
        // With no code in the hidden field, the one behind the combo's text is used. The field is
        // refused only when that gives nothing either.
        if (antes.isEmpty()) {
            const QString codigo = clsCuerpoFicha::fCodigoSexo(CmbSexo->currentText().trimmed().toUpper());
            if (!codigo.isEmpty()) pPon(16, codigo);
            if (fT(16).isEmpty()) falla("El Campo Sexo Es Obligatorio");
            break;
        }
        bool correcto = true;
        QString m;
        pCompruebaSexoLibro(antes, correcto, m);
        if (!correcto) v.pFalla(m);
        break;
    }
    case 19: {
        const QString t = mayus();
        // Blank means not certified, so N is written and the field never stays empty.
        if (t.isEmpty()) pPon(19, S("N"));
        else if (t != S("S") && t != S("N")) falla("Debe ser S-> Certificado ó N-> No Certificado");
        break;
    }
    case 24: {
        double v = 0;
        if (!numero(S("###,###,##0.000"), v)) break;
        // Field 33 repeats the weight. LPCargaDatos counts on this and does not load 33 from the
        // row.
        pPon(33, fT(24));
        // Offers to record a first weighing only when the user leaves the field with a weight
        // other than zero, not while loading or saving.
        if (sale && v != 0) pPropuestaPrimeraPesada();
        break;
    }
    case 25: {
        double v = 0;
        if (!numero(S("###,###,##0.00"), v)) break;
        const double peso = fValorNumero(fT(24));
        // The price per kilo needs both amounts; when either is zero the label keeps its text.
        if (v != 0 && peso != 0 && Label3) pPonEurosKilo(Label3, v, peso);
        break;
    }
    case 26: {
        double v = 0;
        numero(S("###,###,##0.00"), v);
        break;
    }
    case 27: {
        const QString t = mayus();
        // the dam's field takes a reader's whole string, so its width is checked here and not by its length
        if (const QString largo = clsCuerpoFicha::fExcedeAncho(S("HistGana"), fDataField(27), t); !largo.isEmpty()) {
            v.pFalla(largo);
            break;
        }
        // The census search and the questions about the dam belong to leaving the field. Loading
        // and saving stop here, after the width check.
        if (!sale || t.isEmpty()) break;
        if (!fEnCenso(fFarm(), t)) {
            falla("CÓDIGO NO EXISTE");
            break;
        }
        clsMadres madre;
        madre.mCodMadre = t;
        madre.mFecAlta = fT(5);
        // The check may put questions to the user through the dialogs it is given. Its errors are
        // shown here directly, so a refusal only has to clear Ack.
        const bool admite = madre.fCompruebaMadre(fPreguntasDialogo());
        pMuestraErrores(madre.pSueltaErrores());
        if (!admite) Ack = false;
        break;
    }
    case 35: {
        const QString t = mayus();
        if (t.isEmpty()) break;
        double v = 0;
        if (!fEsNumero(t, v)) falla("Este valor debe ser numerico");
        else pFechaEstimadaBaja();
        break;
    }
    case 39: {
        const QString t = mayus();
        if (t.isEmpty()) {
            lblRazaTra->clear();
            break;
        }
        if (!fDescripcion("RazaTra", t, lblRazaTra)) falla("Raza de Trabajo no Existe");
        else if (sale && m_refrescoGanancia) pGananciaLookup();
        break;
    }
    case 40: {
        const QString t = mayus();
        if (t.isEmpty()) lblTipoAinimal->clear();
        else if (!fDescripcion("TipoAnimal", t, lblTipoAinimal)) falla("Tipo de Animal no Existe");
        break;
    }
    case 41: {
        if (mayus().isEmpty()) {
            // Without a slaughter date the rest of the group has no meaning: 41 to 47 are emptied
            // and the box is disabled.
            for (int i = 41; i <= 47; ++i) Campo[i]->clear();
            GroupBox1->setEnabled(false);
            break;
        }
        GroupBox1->setEnabled(true);
        fecha("Formato de fecha no valido");
        if (!Ack) break;
        // Slaughter may fall on the exit day but not before it. With an exit on 10/03/2025,
        // 10/03/2025 passes and 09/03/2025 is refused; with no exit date there is no limit.
        const QDate baja = fFechaDeTexto(fT(9));
        if (baja.isValid() && fFechaDeTexto(fT(41)) < baja)
            falla("La fecha de romaneo no puede ser menor a la fecha de baja");
        else if (sale)
            Campo[42]->setFocus(Qt::OtherFocusReason);
        break;
    }
    case 43:
    case 45:
    case 47: {
        double v = 0;
        if (!numero(gSesion().formatoImporte.isEmpty() ? S("###,###,##0.00") : gSesion().formatoImporte, v)) break;
        if (Index == 43) m_romaneo.dPesoCanal = v;
        if (Index == 45) m_romaneo.dPesoSalida = v;
        // Field 47 is read again when another of the three changes, so the yield is worked out
        // with what is on screen. If it is blank then, the value already in m_romaneo stands.
        if (Index == 47 || !fT(47).trimmed().isEmpty()) m_romaneo.dOreo = fValorNumero(fT(47));
        // The yield comes from an optional hook that works on m_romaneo. Without the hook, field
        // 46 shows the yield the record already had.
        if (gEnganches().pDameRendimiento) {
            clsAvisos avisos;
            gEnganches().pDameRendimiento(m_romaneo, avisos);
            pMuestraAvisos(avisos);
        }
        pPon(46, fLlano(m_romaneo.dRendimiento));
        if (Index == 45) pFechaEstimadaBaja();
        break;
    }
    default:
        break;
    }
    v.pMuestra();
}

// The mark is cleared before the sex is tested, so the message about a missing sex comes once per
// change and not each time the user leaves the field. Only M and H go on to the lookup.
void frmHistor::pGananciaLookup() {
    m_refrescoGanancia = false;
    const QString sexo = fT(16).trimmed().toUpper();
    if (sexo != S("M") && sexo != S("H")) {
        fMuestraMensaje(S("No introdujo el Sexo del Animal"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    m_cuerpo->fPonGananciaRaza(sexo);
}

void frmHistor::pFechaEstimadaBaja() { m_cuerpo->pFechaEstimada(); }

void frmHistor::LPPreparaGrid() { clsCuerpoFicha::pColumnasPesadas(elGrid); }

// Adds the animal's weighings after the rows already there. It does not empty the grid, so whoever
// reloads must call pBorraFilas first, as pGraba does.
void frmHistor::BDatosGrid() {
    for (const QStringList& f : fPesadas(fT(0))) {
        QVector<QVariant> v;
        QVector<QString> t;
        for (const QString& s : f) {
            v << s;
            t << s;
        }
        elGrid->fAnadeFila(v, t);
        elGrid->pRedibuja();
    }
}

// m_primeraPesada records that a first weighing was accepted but waits for the save. It is only
// switched on here; pGraba stores the weighing and switches it off.
void frmHistor::pPropuestaPrimeraPesada() {
    if (m_cuerpo->fPropuestaPrimeraPesada(elGrid, fLlano(fValorNumero(fT(24))), [this] { BDatosGrid(); },
                                          m_primeraPesada))
        m_primeraPesada = true;
}

void frmHistor::pBotLinea() { clsCuerpoFicha::pEliminaLinea(elGrid); }

// Copies the combo's sex into hidden field 16 and checks that field against the book's rule. A
// combo text without a code leaves the field as it was, and the old value is checked. segundo is
// the second text of the error message.
void frmHistor::pSexoCombo(const QString& segundo) {
    const QString codigo = clsCuerpoFicha::fCodigoSexo(CmbSexo->currentText().trimmed().toUpper());
    if (!codigo.isEmpty()) pPon(16, codigo);
    bool correcto = true;
    QString m;
    pCompruebaSexoLibro(fT(16), correcto, m);
    if (!correcto) fMuestraMensaje(m, S("ERROR"), Icono::Error, segundo, QString(), Boton::Aceptar);
}

bool frmHistor::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == CmbSexo) {
        if (ev->type() == QEvent::FocusOut) {
            // The choice is stored when the combo loses the focus, and the event still goes on to
            // the combo through the return false below.
            pSexoCombo(QString());
        } else if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            // Alt+Down and Alt+Up open and close the list, as in any combo; F4 is the window's
            if (k->modifiers() & Qt::AltModifier) return false;
            if (k->key() == Qt::Key_F4) {
                LPTecla(fCodigoTecla(k->key()));
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) {
                // If the typed sex is not accepted the key is swallowed and the focus stays on the
                // combo.
                if (!clsCuerpoFicha::fSexoDigitado(CmbSexo)) return true;
                pSexoCombo(S("error en sexo"));
                focusNextChild();
                return true;
            }
            // Up moves to the previous field, as elsewhere on the card, instead of changing the
            // sex chosen in the list.
            if (k->key() == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
        return false;
    }
    // Keys in the remarks field go straight to the field and skip the handling of the base window.
    if (Campo.value(15) && obj == Campo[15] && ev->type() == QEvent::KeyPress) return false;
    return clsVentanaDatos::eventFilter(obj, ev);
}

bool frmHistor::LPDataMov(int) { return false; }

bool frmHistor::fAyudaCampo(int Index) {
    static const QHash<int, const char*> tablas{{3, "Razas"},         {4, "Claves"}, {7, "Causas"},
                                                {11, "Causas"},       {8, "Procedencias"}, {12, "Procedencias"},
                                                {13, "Lotes"},        {39, "RazaTra"}, {40, "TipoAnimal"}};
    // For these numeric fields the filter type is set to N, and the call then ends in false
    // because none of them has a help table.
    if (Index == 24 || Index == 25 || Index == 26 || Index == 34 || Index == 35 || Index == 43 || Index == 45 ||
        Index == 47)
        mTipoFiltro = S("N");
    // The dam is chosen from a query of the farm's females in the census, not from a whole
    // catalogue table.
    if (Index == 27) return fPonAyuda(*this, fAyudaHembrasCenso(fFarm()), S("Ganado"), 3);
    if (!tablas.contains(Index)) return false;
    const QString tabla = S(tablas.value(Index));
    return fPonAyuda(*this, tabla, tabla, 2);
}

void frmHistor::pPrimeraActivacion() { pFocoPrimerCampo(this, UltimoGrabado); }


// Checks the card, gathers fields, keys and slaughter data into one record and lets fGraba store
// it. The first weighing follows only once that has succeeded. Afterwards a new card is emptied
// for the next animal, while an existing one reopens its row.
void frmHistor::pGraba() {
    if (!fVerificaCamposConFoco(*this, UltimoGrabado + 1, 0, S("Verif"))) return;
    clsGrabacion g;
    // All the fields are passed, the calculated ones too, so that the position in the list equals
    // the field number.
    for (int i = 0; i < NumCampos; ++i) g.campos << fT(i);
    // the certification body's number is shown, not stored: the line keeps its own (a number of
    // the body is wider than the line's column, and the card could not be saved at all)
    if (!m_numeroCertificacion.isEmpty() && fT(20) == m_numeroCertificacion) g.campos[20] = m_numRegLinea;
    g.linea = fLineaLeida();
    g.romaneo = m_romaneo;
    // fGraba receives the check as a function, so it can run the field rules itself at the point
    // where it needs them.
    g.fVerificaActua = [this] { return fVerificaCamposConFoco(*this, UltimoGrabado + 1); };
    QString error;
    clsAvisos avisos;
    const Resultado r = fGraba(g, error, avisos);
    pMuestraAvisos(avisos);
    // A rejection ends without a further message, as the notices shown just above are the only
    // explanation; an error brings its own text.
    if (r == Resultado::Rechazado) return;
    if (r == Resultado::Error) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    m_romaneo = g.romaneo;
    fMuestraMensaje(S("Recuerde que debe regenerar el Libro nuevamente") + QLatin1Char('\r') +
                        S("siempre y cuando haya variado Fechas"),
                    S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Aceptar);
    // the first weighing, after the commit
    clsModeloReport* m = elGrid->fModelo();
    if (m_primeraPesada) {
        // A first weighing was accepted earlier: the first five cells of the top row are stored
        // together with the pen in field 13. If the user has removed the row, nothing is stored.
        if (m->fNumFilas() > 0) {
            QStringList fila;
            for (int c = 0; c < 5; ++c) fila << m->fTexto(0, c);
            clsAvisos avisosPesada;
            pGrabaPrimeraPesada(fila, fT(13), avisosPesada);
            pMuestraAvisos(avisosPesada);
        }
    } else if (m->fNumFilas() > 0 && fAlineaPrimeraPesada(m->fTexto(0, 1), fT(24))) {
        // The stored first weighing was brought into line with the weight in field 24, so the grid
        // is emptied and read again to show it.
        elGrid->pBorraFilas();
        BDatosGrid();
    }
    // stored: a later save of the card, or of the next line, aligns it rather than adds it again
    m_primeraPesada = false;
    // the set follows the stored line
    const QString seleccion = ElCodigo.isEmpty() ? fSeleccionFichaHistoricoAnimal(fT(0)) : ElCodigo;
    // A new card stays in entry mode: it is cleared, the cursor returns to the tag and no row is
    // reopened.
    if (fTieneBit(Tag, EstadoTag::Alta)) {
        LPIniciaTodo();
        Campo[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    clsErrorBD leida;
    // Reads the line again, so that the next save or deletion takes its keys from the row as it is
    // now stored.
    fAbreFichaHistorico(m_tabla, seleccion, GuiaAltaCons, leida);
}

void frmHistor::pBorra() {
    // The keys are taken before the question, while the row is still the one on screen.
    const clsLineaLeida linea = fLineaLeida();
    if (fMuestraMensaje(S(" ¿Desea Borrar esta Ficha ? "), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) != Boton::Si)
        return;
    // A line that was never stored has nothing to delete, so the card stays open as it is.
    if (linea.nueva) return;
    QString error;
    if (!fBorra(linea, error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    // a filtered set left without rows drops its filter mark
    if (m_tabla) {
        bool ok = true;
        // Running the same query again shows whether the deletion has emptied the set.
        m_tabla->pReabre(m_tabla->mSQL, ok);
        if (ok && !m_tabla->fQuedanRegistros()) Tag = fSinBit(Tag, EstadoTag::Filtro);
    }
    fMuestraMensaje(S("Recuerde que debe regenerar el Libro nuevamente"), S("ATENCIÓN"), Icono::Aviso, QString(),
                    QString(), Boton::Aceptar);
    fMarco()->close();
}

void frmHistor::pImprime() {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LFicHist.RPT");
    informe.pExportaPDF(mRutaExporta);
    // Narrows the report to one line of the history: the tag, the exit mark 'B', the sheet number
    // of field 18 and the working farm. The tag alone would not do, since the same animal may have
    // more than one line.
    informe.mFormula = S("{HistGana.Codigo} = ") + fEntreComillas(fT(0).trimmed()) + S(" And {HistGana.Alta_Baja} = 'B' ") +
                       S(" And {HistGana.NumHoja} = ") + clsConexionBD::fNumeroSQL(fValorNumero(fT(18))) +
                       S("  And {HistGana.IdExp} = ") + fEntreComillas(fFarm());
    fSacaListado([&](QString& error) {
        // Names and values are paired by position, so an addition to one list needs its partner at
        // the same place in the other.
        return informe.fnCRView(
            {S("Empresa"), S("NumHoja"), S("NumComAlta"), S("FecAomalta")},
            {gConfiguracion().NombreExplotacion.trimmed(), fT(17).trimmed(), fT(23).trimmed(), fT(22).trimmed()},
            error);
    });
}

void frmHistor::pPreparaPanelTareas() { m_cuerpo->pPreparaPanel(TaskPanel); }

