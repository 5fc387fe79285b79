/*
 * Searches the dams by 34 fields and several option groups, shows them in a tree and lists the
 * calves of the chosen one. pDameCrite runs LPVerifCampo over the fields, and fFiltro then gathers
 * them into the one set of criteria that the tree, the calf list and the printouts use. Choosing a
 * node stores its key in mClave, which decides whether calves are loaded and which record a task
 * link opens. The field numbers tie the layout, the checks and fFiltro together, so a change to
 * one has to be made in all three.
 */
#include "breeding/ui/frmConsMadres.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "masters/Comprobaciones.h"
#include "breeding/BajasMadres.h"
#include "breeding/ConsultaMadres.h"
#include "masters/AyudasGanado.h"
#include "breeding/ui/frmMantMadres.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
// Campo(0) ... Campo(33) of the filter panel
constexpr int kCampos = frmConsMadres::kCampos;

// The pictures of the tree and the calf list, by their index.
enum Imagen { ImgMadre = 1, ImgFechas, ImgRaza, ImgAlta, ImgGuia, ImgParto, ImgRaiz, ImgCria, ImgCriaBaja, ImgMadreBaja };
// Indexed by Imagen, which starts at 1, so the empty first entry keeps the positions aligned:
// ImgCria is 8 and takes HISTORICOCROTAL. A new picture needs its place in both lists.
const char* const kImagenes[] = {"",         "FICHAMADRE",       "Fechas",          "Razas",
                                 "SinParto", "DOCCOMPRA_16",     "FICHAMADRE",      "MDF_NDF_DBFILES",
                                 "HISTORICOCROTAL", "MASDEEDADPARTO", "CANCELA_16_2"};
QIcon fImagen(int i) { return fIconoRecurso(S(kImagenes[i])); }

// The first number is the field the lookup belongs to. Fields 15 and 23 are missing because
// fAyudaCampo builds their queries itself.
const clsAyudaFiltro kAyudas[] = {
    {0, "CabMadres", "CabMadres", 3},
    {4, "Razas", "Razas", 2},
    {8, "Procedencias", "Procedencias", 2},
    {19, "Razas", "Razas", 2},
    {24, "TipoCubricion", "TipoCubricion", 2},
    {32, "RazaTra", "RazaTra", 2},
    {33, "TipoAnimal", "TipoAnimal", 2},
};

// An invalid date gives an empty text, which pDetalleMadreArbol uses to leave the line out.
QString fDia(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }

// The calf list's items sort by the value under the text (dates as dates, weights as numbers).
class clsItemCria : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Columns 1, 5, 6 and 7 carry a value in UserRole and are compared by it; the other columns
    // carry none and fall back to their text. By value a weight of 9 comes before 10, while as
    // text it would come after.
    bool operator<(const QTreeWidgetItem& otro) const override {
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant a = data(c, Qt::UserRole), b = otro.data(c, Qt::UserRole);
        if (a.isValid() && b.isValid()) return QVariant::compare(a, b) == QPartialOrdering::Less;
        return text(c) < otro.text(c);
    }
};
}  // namespace

frmConsMadres::frmConsMadres(QWidget* parent) : clsVentanaMadres(S("frmConsMadres"), parent) { pConstruye(); }

void frmConsMadres::pConstruye() {
    setWindowTitle(S("Consulta de Madres"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    raiz->setSpacing(3);
    for (int i = 0; i < kCampos; ++i) fAnadeCampo();
    for (int i = 0; i < kCampos; ++i) Campo[i]->setMaxLength(20);
    // These are exactly the eighteen date fields; ten characters hold a date as dd/MM/yyyy.
    for (int i : {1, 2, 6, 7, 9, 10, 11, 12, 16, 17, 21, 22, 25, 26, 27, 28, 29, 30}) Campo[i]->setMaxLength(10);

    auto* madre = new QGroupBox(S("Datos Madre"), this);
    auto* rm = new QGridLayout(madre);
    rm->setContentsMargins(2, 2, 2, 2);
    rm->setVerticalSpacing(2);
    // Places one caption with its field, or with two fields when campo2 is given, as for a from/to
    // pair.
    const auto fPon = [&](QGridLayout* r, int fila, int col, const char* rotulo, int campo, int campo2 = -1) {
        pPonFiltro(r, fila, col, S(rotulo), Campo[campo], campo2 >= 0 ? Campo[campo2] : nullptr);
    };
    fPon(rm, 0, 0, "Código..:", 0);
    fPon(rm, 0, 2, "Fecha Nac D/H", 1, 2);
    fPon(rm, 0, 4, "Nº Abrev.", 3);
    fPon(rm, 0, 6, "Raza...", 4);
    fPon(rm, 1, 0, "Guia Alt.:", 5);
    fPon(rm, 1, 2, "Fecha Alt. D/H", 6, 7);
    fPon(rm, 1, 4, "Procedencia..:", 8);
    // the date pairs in the first three columns, so that each shows its whole dates in a
    // screen's width
    fPon(rm, 1, 6, "Macho..:", 23);
    fPon(rm, 2, 0, "Fec Prima D/H", 11, 12);
    fPon(rm, 2, 2, "Meses sin Parto D/H..:", 13, 14);
    fPon(rm, 2, 4, "Lote..:", 31);
    fPon(rm, 2, 6, "Raza de Trabajo..:", 32);
    fPon(rm, 3, 0, "Tipo Animal....:", 33);
    fPon(rm, 3, 2, "Fecha Cubrición..:", 21, 22);
    fPon(rm, 3, 4, "Fec Sanea D/H", 9, 10);
    fPon(rm, 3, 6, "Tipo de Cubrición..:", 24);
    fPon(rm, 4, 0, "Fecha Control..:", 25, 26);
    fPon(rm, 4, 2, "Fecha Parto...:", 27, 28);
    fPon(rm, 4, 4, "Fecha Aborto..:", 29, 30);
    // The captions are all placed at even columns, so the odd ones between them take the spare
    // width.
    for (int col = 1; col <= 7; col += 2) rm->setColumnStretch(col, 1);
    raiz->addWidget(madre);
    auto* crias = new QGroupBox(S("Datos Crias"), this);
    auto* rc = new QGridLayout(crias);
    rc->setContentsMargins(2, 2, 2, 2);
    fPon(rc, 0, 0, "Código..:", 15);
    fPon(rc, 0, 2, "Fecha Destete..:", 16, 17);
    fPon(rc, 0, 4, "Nº Abrev.", 18);
    fPon(rc, 0, 6, "Raza", 19);
    // the calves' five criteria on one line, so that the task panel below has room for its links
    fPon(rc, 0, 8, "Guia Alt.:", 20);
    for (int col = 1; col <= 9; col += 2) rc->setColumnStretch(col, 1);
    raiz->addWidget(crias);

    auto* opciones = new QWidget(this);
    auto* capaOpc = new QGridLayout(opciones);
    capaOpc->setContentsMargins(2, 0, 2, 0);
    capaOpc->setVerticalSpacing(2);
    // three rows, to fit a narrow screen
    auto* fila1 = new QHBoxLayout;
    auto* fila2 = new QHBoxLayout;
    auto* fila3 = new QHBoxLayout;
    capaOpc->addLayout(fila1, 0, 0);
    capaOpc->addLayout(fila2, 1, 0);
    capaOpc->addLayout(fila3, 2, 0);
    chkSaneada = fOpciones(opciones, fila1, "chkSaneada", {S("Saneada"), S("No Saneada"), S("Todas")});
    chkPrima = fOpciones(opciones, fila1, "chkPrima", {S("Si Prima"), S("No Prima"), S("Todas")});
    chkCrias = fOpciones(opciones, fila1, "chkCrias", {S("Sin Crias"), S("Con Crias"), S("Todas")});
    chkVida = fOpciones(opciones, fila2, "chkVida", {S("En Vida"), S("Baja"), S("Todas")});
    chkSexo = fOpciones(opciones, fila2, "chkSexo", {S("Machos"), S("Hembras"), S("Todas")});
    chkCubri = fOpciones(opciones, fila2, "chkCubri", {S("Llena"), S("Vacía"), S("Todas")});
    chkPartos = fOpciones(opciones, fila3, "chkPartos",
                          {S("Vivos"), S("Muertos"), S("Adoptados"), S("Retirados"), S("Todos")});
    auto* tipo = new QGroupBox(S(" Tipo "), opciones);
    auto* capaTipo = new QHBoxLayout(tipo);
    capaTipo->setContentsMargins(4, 0, 4, 0);
    rdoTipo = fOpciones(tipo, capaTipo, "rdoTipo", {S("Novilla"), S("Novilla Gestante"), S("Vaca"), S("Todas")});
    fila3->addWidget(tipo);
    for (auto* f : {fila1, fila2, fila3}) f->addStretch(1);
    raiz->addWidget(opciones);

    auto* estado = new QHBoxLayout;
    lblTotal = new QLabel(S("Total Madres = 0"), this);
    lblTotal->setObjectName(S("lblTotal"));
    estado->addWidget(lblTotal);
    pPonProgreso(this, estado, Progreso, 1);
    auto* leyenda1 = new QLabel(this);
    leyenda1->setPixmap(fImagen(ImgMadreBaja).pixmap(16, 16));
    estado->addWidget(leyenda1);
    estado->addWidget(new QLabel(S("Madres dadas de Baja"), this));
    auto* leyenda2 = new QLabel(this);
    leyenda2->setPixmap(fImagen(ImgCriaBaja).pixmap(16, 16));
    estado->addWidget(leyenda2);
    estado->addWidget(new QLabel(S("Crias dadas de Baja"), this));
    fPonMediaDia(this, estado, XpGraphicalPButton1, lblDias);
    raiz->addLayout(estado);

    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);
    TaskPanel = new clsTaskPanel(this);
    TaskPanel->setObjectName(S("TaskPanel"));
    TaskPanel->setMinimumWidth(fPixeles(3300));
    cuerpo->addWidget(TaskPanel);
    auto* division = new QSplitter(Qt::Horizontal, this);
    treLista = new QTreeWidget(division);
    treLista->setObjectName(S("treLista"));
    treLista->setHeaderHidden(true);
    lLista = new QTreeWidget(division);
    lLista->setObjectName(S("lLista"));
    pCabeceraLista();
    division->setStretchFactor(0, 1);
    division->setStretchFactor(1, 2);
    cuerpo->addWidget(division, 1);

    pCierraCamposConAyuda(*this, estado);
    // the tab order: the dam's fields as the panel shows them, then the calves'
    pOrdenCampos({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 31, 32, 33, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                  15, 16, 17, 18, 19, 20});

    // pAccion expects the group counted from 1 and takes the one off again, while the link numbers
    // pass through unchanged.
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int g, int i) { pAccion(g + 1, i); });
    // a node is chosen by a click or by the arrow keys
    connect(treLista, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* n, QTreeWidgetItem*) { pEligeNodo(n); });
    connect(XpGraphicalPButton1, &QPushButton::clicked, this,
            [this] { pMediaMadres(this, lblDias, Progreso, QString(), QString()); });
    connect(lLista->header(), &QHeaderView::sectionClicked, this, [this](int c) {
        // descending the first time, ascending on the same header again, and so on
        m_ascendente = c == m_columnaOrden ? !m_ascendente : false;
        m_columnaOrden = c;
        // This orders the rows present at the click. Automatic sorting is off, so the calves of
        // the next dam appear in the order they were read.
        lLista->sortItems(c, m_ascendente ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
}

// The window opens with an empty tree; no dams are read until the user asks for the data.
void frmConsMadres::pCarga() {
    pActualizaBajasMadres();
    pCreaPanelMadres();
    pBorra();
    lblTotal->setText(S("Total Madres = 0"));
    pMaximizaForm(this);
}

void frmConsMadres::pCreaPanelMadres() {
    // Emptying the panel first lets it be built again without doubling its groups.
    TaskPanel->pBorra();
    static const char* const kIconos[] = {"applications_16", "COMPUTER_16", "CANCELA_16_2", "PRINT_16", "PRINT_16_2",
                                          "paste_16", "mdf_ndf_dbfiles", "Causas", "Procedencias", "Razas", "Claves",
                                          "Comunes", "Variable", "Extraordinario", "MYDOCSDROPTARGET(.MYDOCS)",
                                          "FichaMadre", "HistoricoMadre", "HistoricoCrotal"};
    QVector<QIcon> iconos;
    // The blank icon at 0 makes the numbers below count from 1: iconos[2] is COMPUTER_16, the
    // second name in kIconos.
    iconos << QIcon();
    for (const char* n : kIconos) iconos << fIconoRecurso(S(n));
    m_grupoOpciones = TaskPanel->fAnadeGrupo(S("Opciones"), S("Opciones"));
    // pAccion knows the links only by their position in the group, starting at 1. Inserting or
    // reordering a link here changes what the ones after it do.
    TaskPanel->fAnadeEnlace(m_grupoOpciones, S("Mostrar Datos"), iconos[2]);
    // Despite its caption this link only empties the tree and the calf list on screen, through
    // pBorra; the filter fields keep their contents.
    TaskPanel->fAnadeEnlace(m_grupoOpciones, S("Eliminar Todo"), iconos[3]);
    TaskPanel->fAnadeEnlace(m_grupoOpciones, S("Imprimir Madres"), iconos[4]);
    TaskPanel->fAnadeEnlace(m_grupoOpciones, S("Imprimir Sin Partos"), iconos[5]);
    m_grupoTablas = TaskPanel->fAnadeGrupo(S("Tablas Asociadas"), S("Tablas Asociadas"));
    // The order of these five links has to match kComandos in pAccion.
    TaskPanel->fAnadeEnlace(m_grupoTablas, S("Corrales/Lotes"), iconos[7]);
    TaskPanel->fAnadeEnlace(m_grupoTablas, S("Causas"), iconos[8]);
    TaskPanel->fAnadeEnlace(m_grupoTablas, S("Procedencias"), iconos[9]);
    TaskPanel->fAnadeEnlace(m_grupoTablas, S("Razas"), iconos[10]);
    TaskPanel->fAnadeEnlace(m_grupoTablas, S("Claves"), iconos[11]);
    m_grupoFichas = TaskPanel->fAnadeGrupo(S("Fichas Maestras"), S("Fichas Maestras"));
    TaskPanel->fAnadeEnlace(m_grupoFichas, S("Ficha de Madres"), iconos[16]);
    TaskPanel->fAnadeEnlace(m_grupoFichas, S("Ficha Madre (Historico) "), iconos[17]);
    TaskPanel->fAnadeEnlace(m_grupoFichas, S("Ficha Crotal (Historico) "), iconos[18]);
    pColoresPanel();
}

// ---- keys and fields ----

void frmConsMadres::LPBoton(int Index) {
    // Closes the frame and not just the content inside it. The other buttons go to the standard
    // handling without a table, since this window edits no record.
    if (Index == 0) fMarco()->close();
    else pBotonEstandar(this, nullptr, Index, 20);
}

bool frmConsMadres::fAyudaCampo(int Index) {
    // Cleared first so that the kind of lookup set for an earlier field doesn't carry over to this
    // one.
    TipoAyuda.clear();
    if (Index == 23) {
        // the sires of the farm's services
        return fPonAyuda(*this, fAyudaMachosPartos(gConfiguracion().Explotacion.trimmed()), S("HistPartos"), 3);
    }
    if (Index == 15) return fPonAyuda(*this, fAyudaCriasMadres(), S("LinMadres"), 3);
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

// Checks one field and puts its text in upper case. Ack starts as true and turns false when a
// check fails; an empty field mostly passes, because it sets no condition. It's called both when a
// field is left and, with Actua, from pDameCrite for all the fields.
void frmConsMadres::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // Lets pending events run before the check, but keeps keys and clicks waiting until it's over.
    if (Tipo == S("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    c->setText(c->text().toUpper());
    const QString t = c->text().trimmed();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    static const QVector<int> desdes = {1, 6, 9, 11, 16, 21, 25, 27, 29};
    // Each "to" field is its "from" field plus one, for example 21 and 22, and the check below
    // relies on that to find the partner at Index - 1.
    static const QVector<int> hastas = {2, 7, 10, 12, 17, 22, 26, 28, 30};
    QString mensaje;
    if (desdes.contains(Index)) {
        if (!fVerificaFechaDesde(c, mensaje)) pFalla(mensaje, Ack);
        return;
    }
    if (hastas.contains(Index)) {
        // a "to" date alone stays alone: it makes no condition
        if (c->text().trimmed().isEmpty()) return;
        if (!fVerificaFechaHasta(Campo[Index - 1], c, mensaje)) pFalla(mensaje, Ack);
        return;
    }
    // Field 14 goes on even when empty, because it may take its value from field 13.
    if (t.isEmpty() && Index != 14) return;
    switch (Index) {
    case 0:
        if (!fExisteEnFicheros({.valor = t, .idExp = farm, .contiene = true, .tabla = S("CabMadres")}))
            pFalla(S("Código Incorrecto"), Ack);
        return;
    case 4:
    case 19:
    case 8:
        // Fields 4 and 19 are the breeds of the dam and of the calf and share one catalogue; field
        // 8 has its own.
        if (!fExisteEnCatalogo(Index == 8 ? S("Procedencias") : S("Razas"), t))
            pFalla(S("Código no Existe"), Ack);
        return;
    case 13:
    case 14: {
        double desde = 0, hasta = 0;
        // An empty upper limit copies the lower one, so 6 in field 13 alone becomes the range 6 to
        // 6. With both empty there's no condition.
        if (Index == 14 && t.isEmpty()) {
            if (Campo[13]->text().trimmed().isEmpty()) return;
            c->setText(Campo[13]->text().trimmed());
        }
        // The number goes into the limit that belongs to the field being checked; the other one is
        // still 0 at this point.
        if (!fNumeroTecleado(c->text().trimmed(), Index == 13 ? desde : hasta)) {
            pFalla(S("Este dato debe ser numérico"), Ack);
            return;
        }
        // The limits are compared only from field 14: 12 and 6 are refused, 6 and 6 pass. Field 13
        // on its own is only checked for being a number.
        if (Index == 14 && fNumeroTecleado(Campo[13]->text().trimmed(), desde) && desde > hasta)
            pFalla(S("El mes Desde debe ser menor o igual que el mes hasta"), Ack);
        return;
    }
    case 15:
        if (!fExisteEnFicheros({.columna = S("CodHijo"), .valor = t, .idExp = farm, .tabla = S("LinMadres")}))
            pFalla(S("Código Incorrecto"), Ack);
        return;
    case 24:
        if (!fExisteEnCatalogo(S("TipoCubricion"), t))
            pFalla(S("Código Incorrecto"), Ack);
        return;
    case 31:
        if (!fExisteEnFicheros({.columna = S("SerieLote"), .valor = t, .idExp = farm, .altaBaja = S("A")}))
            pFalla(S("Lote NO Existe"), Ack);
        return;
    // Fields 3, 5, 18, 20, 23, 32 and 33 end here: they're put in upper case but not looked up,
    // even those that offer a lookup list.
    default:
        return;
    }
}

// ---- criteria ----

clsFiltroMadres frmConsMadres::fFiltro() const {
    clsFiltroMadres f;
    const auto t = [this](int i) { return Campo[i]->text(); };
    const auto dia = [this](int i) { return fFechaDeTexto(Campo[i]->text().trimmed()); };
    f.codigo = t(0);
    f.nacDesde = dia(1);
    f.nacHasta = dia(2);
    f.numAbre = t(3);
    f.raza = t(4);
    f.dsoa = t(5);
    f.altaDesde = dia(6);
    f.altaHasta = dia(7);
    f.procedencia = t(8);
    f.saneaDesde = dia(9);
    f.saneaHasta = dia(10);
    f.primaDesde = dia(11);
    f.primaHasta = dia(12);
    f.sinPartoDesde = fNumeroFiltro(t(13));
    f.sinPartoHasta = fNumeroFiltro(t(14));
    f.codHijo = t(15);
    f.desteteDesde = dia(16);
    f.desteteHasta = dia(17);
    f.finCodHijo = t(18);
    f.razaCria = t(19);
    f.dsoaCria = t(20);
    f.cubricionDesde = dia(21);
    f.cubricionHasta = dia(22);
    f.macho = t(23);
    f.tipoCubricion = t(24);
    f.controlDesde = dia(25);
    f.controlHasta = dia(26);
    f.partoDesde = dia(27);
    f.partoHasta = dia(28);
    f.abortoDesde = dia(29);
    f.abortoHasta = dia(30);
    f.serieLote = t(31);
    f.razaTrabajo = t(32);
    f.tipoAnimal = t(33);
    f.saneada = fElegido(chkSaneada);
    f.prima = fElegido(chkPrima);
    f.crias = fElegido(chkCrias);
    f.sexo = fElegido(chkSexo);
    f.vida = fElegido(chkVida);
    f.partos = fElegido(chkPartos);
    f.cubri = fElegido(chkCubri);
    f.tipo = fElegido(rdoTipo);
    f.hoy = mHoy;
    return f;
}

// Checks every field in ascending order and stops at the first refusal, leaving the focus there.
// The order matters for the pairs, as the second field of each is judged against the first.
bool frmConsMadres::pDameCrite(bool impresion, bool detalle) {
    for (int i = 0; i < kCampos; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) {
            Campo[i]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Only a call with both flags false reloads the tree. Printing doesn't need it, and loading
    // the calves must not do it, since that would remove the node just chosen.
    if (!impresion && !detalle) pCargaArbolMadres();
    return true;
}

// condiciones is filled only when all the fields are accepted; on false it keeps what it held.
bool frmConsMadres::pDameCriteCrystal(QString& condiciones) {
    if (!pDameCrite(true, false)) return false;
    condiciones = fFormulaMadres(fFiltro());
    return true;
}

// ---- the tree and the calves ----

void frmConsMadres::pCabeceraLista() {
    lLista->setRootIsDecorated(false);
    lLista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lLista->setHeaderLabels({S("Codigo"), S("Fecha Nac"), S("Sexo"), S("Guia"), S("Raza"), S("Peso Nac"),
                             S("Fecha Destete"), S("Peso Destete")});
    const int anchos[] = {1635, 900, 300, 1110, 1635, 800, 900, 800};
    // The eight widths go with the eight headers above, with 20 pixels added to each.
    for (int c = 0; c < 8; ++c) lLista->setColumnWidth(c, fPixeles(anchos[c]) + 20);
    // The sorting handler depends on this, as the header reports clicks only while its sections
    // are clickable.
    lLista->header()->setSectionsClickable(true);
    lLista->header()->setSortIndicatorShown(true);
}

void frmConsMadres::pBorra() {
    treLista->clear();
    lLista->clear();
    // The key goes with the tree. If it stayed, the record links would still act on the earlier
    // dam after a new search.
    mClave.clear();
}

void frmConsMadres::pDetalleMadreArbol(QTreeWidgetItem* n, const clsMadreArbol& m, int fila) {
    // The icons are loaded for the first dam and kept for the rest, instead of being fetched again
    // for every line of the tree.
    if (m_iconos.isEmpty())
        for (int i = 0; i <= ImgMadreBaja; ++i) m_iconos << (i > 0 ? fImagen(i) : QIcon());
    const QString numero = QString::number(fila);
    const auto fDetalle = [&](const char* prefijo, const char* texto, const QString& valor, int imagen) {
        if (valor.isEmpty()) return;
        auto* d = new QTreeWidgetItem(n, {S(texto) + valor});
        // The dam's row number closes the key, so two dams of the same breed get different ones:
        // breed X under the third dam gives RZX3. None of the prefixes starts with M, the letter
        // that marks a dam.
        d->setData(0, Qt::UserRole, S(prefijo) + valor + numero);
        d->setIcon(0, m_iconos[imagen]);
    };
    fDetalle("FN", "Fecha Nacimiento ", fDia(m.fechaNac), ImgFechas);
    fDetalle("RZ", "Raza ", m.raza, ImgRaza);
    fDetalle("FA", "Fecha Alta ", fDia(m.fechaAlta), ImgAlta);
    fDetalle("GU", "Guía Alta ", m.guia, ImgGuia);
    fDetalle("FU", "Fecha Ult. Parto ", fDia(m.ultParto), ImgParto);
}

// Rebuilds the tree from the present criteria. The root and a total of 0 are set before reading,
// so a failed read leaves an empty but consistent window.
void frmConsMadres::pCargaArbolMadres() {
    pBorra();
    auto* raiz = new QTreeWidgetItem(treLista, {S("Relacción de Madres")});
    raiz->setData(0, Qt::UserRole, S("ri"));
    raiz->setIcon(0, fImagen(ImgRaiz));
    raiz->setExpanded(true);
    lblTotal->setText(S("Total Madres = 0"));
    QVector<clsMadreArbol> madres;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fLeeArbolMadres(fFiltro(), madres, error, [this](int hechas, int total) {
        // One more than the total, so the bar isn't full until pTerminaProgreso closes it.
        Progreso->setMaximum(total + 1);
        Progreso->setValue(hechas);
        // Repaints the bar during the read while holding back keys and clicks, so the user can't
        // start another search in the middle of this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Restored before the result is looked at, so an error message doesn't appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    pTerminaProgreso(Progreso, ok);
    if (!ok) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    const QIcon madre = fImagen(ImgMadre), baja = fImagen(ImgMadreBaja);
    // Painting is suspended while the dams are added, which spares a repaint for each node.
    treLista->setUpdatesEnabled(false);
    int fila = 0;
    for (const clsMadreArbol& m : madres) {
        auto* n = new QTreeWidgetItem(raiz, {m.codigo});
        // The M in front tells pEligeNodo and pAccion that the rest of the key is a dam's code.
        n->setData(0, Qt::UserRole, S("M") + m.codigo);
        n->setIcon(0, m.enCenso ? madre : baja);
        pDetalleMadreArbol(n, m, ++fila);
    }
    treLista->setUpdatesEnabled(true);
    lblTotal->setText(S("Total Madres = ") + QString::number(madres.size()));
}

void frmConsMadres::pEligeNodo(QTreeWidgetItem* nodo) {
    // The tree also reports a change when it's left without a current node, as when it's emptied.
    if (!nodo) return;
    // The key is kept for detail lines too. Choosing one leaves the calf list as it was, but the
    // dam links then do nothing, because the key no longer starts with M.
    mClave = nodo->data(0, Qt::UserRole).toString();
    if (mClave.startsWith(QLatin1Char('M'))) pCargaCriasMadre(mClave.mid(1));
}

// Lists the calves of one dam under the same criteria as the tree. The list is emptied before the
// checks, so a refused field leaves it blank and never showing another dam's calves.
void frmConsMadres::pCargaCriasMadre(const QString& madre) {
    lLista->clear();
    if (!pDameCrite(false, true)) return;
    QVector<clsCriaMadre> crias;
    QString error;
    if (!fLeeCriasMadre(fFiltro(), madre, crias, error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    const QIcon viva = fImagen(ImgCria), baja = fImagen(ImgCriaBaja);
    const QString formato = S("###,##0.00");
    // With sorting on, a row could change place while its columns are still being filled.
    lLista->setSortingEnabled(false);
    for (const clsCriaMadre& c : crias) {
        // The list owns the item from here on and deletes it when it's cleared.
        auto* it = new clsItemCria(lLista);
        // A weaning date of 1920 or earlier counts as none: 01/01/1900 shows as blank. The real
        // value still goes under column 6, so such rows sort as the earliest.
        const QString destete = c.fechaDestete.isValid() && c.fechaDestete.year() > 1920 ? fDia(c.fechaDestete) : QString();
        const QStringList textos = {c.codigo, fDia(c.fechaNac), c.sexo, c.guia, c.raza,
                                    fFormatoNumero(c.pesoNac, formato), destete, fFormatoNumero(c.pesoDestete, formato)};
        for (int i = 0; i < textos.size(); ++i) it->setText(i, textos[i]);
        it->setData(1, Qt::UserRole, c.fechaNac);
        it->setData(5, Qt::UserRole, c.pesoNac);
        it->setData(6, Qt::UserRole, c.fechaDestete);
        it->setData(7, Qt::UserRole, c.pesoDestete);
        for (int i : {5, 7}) it->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        it->setIcon(0, c.enCenso ? viva : baja);
    }
}

// ---- actions ----

void frmConsMadres::pAccion(int grupo, int item) {
    const int g = grupo - 1;
    if (g == m_grupoOpciones) {
        if (item == 1) pDameCrite(false, false);
        else if (item == 2) pBorra();
        else if (item == 3 || item == 4) pImprimeMadres(item - 2);
        return;
    }
    if (g == m_grupoTablas) {
        static const long kComandos[] = {1057, 1059, 1060, 1056, 1058};
        // The link's position picks the command, so the first one sends 1057. Nothing happens when
        // no handler has been set for the menu options.
        if (item >= 1 && item <= 5 && gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(kComandos[item - 1]);
        return;
    }
    if (g != m_grupoFichas || treLista->topLevelItemCount() == 0 || treLista->topLevelItem(0)->childCount() == 0)
        return;
    if (item == 1 && mClave.startsWith(QLatin1Char('M'))) {
        fAbreVentanaRegistrada(S("frmMadres"), mClave.mid(1), this);
    } else if (item == 2 && mClave.startsWith(QLatin1Char('M'))) {
        pAbreHistorico(mClave.mid(1));
    } else if (item == 3 && lLista->topLevelItemCount() > 0) {
        const QList<QTreeWidgetItem*> elegidas = lLista->selectedItems();
        // Several calves can be selected, but only the first in the selection is opened; with none
        // selected the window opens with an empty code.
        pAbreHistorico(elegidas.isEmpty() ? QString() : elegidas.first()->text(0));
    }
}

void frmConsMadres::pAbreHistorico(const QString& codigo) {
    fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaHistoricoAnimal(codigo), this);
}

void frmConsMadres::pImprimeMadres(int tipo) {
    QString condiciones;
    // A refused field stops the printout before anything is produced, with the focus left on that
    // field.
    if (!pDameCriteCrystal(condiciones)) return;
    // The criteria are gathered when the report is run. The lambda holds tipo by reference, so it
    // has to be called before this method returns.
    fSacaListado([&](QString& error) { return fImprimeMadres(tipo, fFiltro(), error, mRutaExporta); });
}
