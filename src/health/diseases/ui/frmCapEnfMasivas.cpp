/*
 * Lets the user gather animals in a grid, tick disease types in a tree and record the ticked types
 * for the marked animals on one date. The filters, grid, calendar and side menu belong to m_panel;
 * this window adds what fills and ticks the tree. pCarga fills the panel first, then the menu, the
 * grid, the date and the tree. The run gathers date, marked animals and ticked types into a
 * clsCapturaEnfermedades with three callbacks and hands it to a free function.
 */
#include "health/diseases/ui/frmCapEnfMasivas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "health/treatments/FicherosTratamiento.h"
#include "masters/AyudasGanado.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kRolClave = Qt::UserRole;
// The tick of a node is this number, kLibre or kMarcada, and the icon only shows it. Code that
// changes one must change the other, because fNodos reads the number alone.
constexpr int kRolImagen = Qt::UserRole + 1;
constexpr int kLibre = 5, kMarcada = 8;

// Field index, table, prefix and the message for an unknown code. Two fields may share a table: 2
// and 7 both use Causas, 5 and 13 Procedencias.
const clsCatalogoFiltro kCatalogos[] = {
    {2, "Causas", "", "Código de Causa no Existe"},
    {3, "Razas", "", "Código de Raza no Existe"},
    {4, "Lotes", "", "Código de Lote no Existe"},
    {5, "Procedencias", "", "Código de Procedencia no Existe"},
    {7, "Causas", "", "Código de Causa no Existe"},
    {8, "Claves", "", "Clave no Existe"},
    {13, "Procedencias", "", "Código de Procedencia no Existe"},
};

QIcon fImagenArbol(int n) { return fIconoRecurso(n == kMarcada ? S("CANCELA_16") : S("paste_16")); }

}  // namespace

frmCapEnfMasivas::frmCapEnfMasivas(QWidget* parent) : clsVentanaDatos(S("frmCapEnfMasivas"), parent) {
    setWindowTitle(S("Captura de enfermedades Masivas"));
    m_panel.pConstruye(*this, S("Fecha de Enfermedad"), mFecha);
    // the help button serves the lookups only (F1)
    pBotonAyudaOculto(*this);
    connect(m_panel.LISTA, &clsTaskPanel::ItemClick, this, [this](int g, int p) { m_panel.pAccion(g, p); });
    connect(m_panel.treLista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { pClickNodo(item); });
}

void frmCapEnfMasivas::pCarga() {
    m_panel.pCarga();
    pPreparaPanelTareas();
    m_panel.pPreparaGrid(false);
    // The date is read from the calendar here, so that a capture started without touching it still
    // has one.
    mFecha = m_panel.DatePicker1->selectedDate().toString(S("dd/MM/yyyy"));
    pCargaArbolEnfermedades();
    pMaximizaForm(this);
}

void frmCapEnfMasivas::pPreparaPanelTareas() {
    m_panel.pPonMenu({.muestra = [this] { pCargaGridAnimales(); },
                      .vacia = [this] { m_panel.pVaciaGrid(); },
                      .captura = [this] { pIniciaCapturaEnfermedades(); },
                      .recarga = [this] { pRecargaArbol(); },
                      .tablas = {{"Enfermedades", "TRATAMIENTO", 1225}, {"Veterinarios", "CLIENTES", 1124}}});
}

void frmCapEnfMasivas::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index == 7) clsVentanaDatos::LPBoton(7);
}

void frmCapEnfMasivas::LPTecla(int tecla) {
    if (fTeclaSalida(*this, tecla)) return;
    clsVentanaDatos::LPTecla(tecla);
}

// ---- the filters ----

bool frmCapEnfMasivas::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    const QString farm = fExplotacionActual();
    switch (Index) {
    case 0: return fPonAyuda(*this, fAyudaAnimalesCenso(farm), S("Ganado"), 3);
    case 1: return fPonAyuda(*this, fAyudaAbreviadosCenso(farm), S("Ganado"), 3);
    case 6: return fPonAyuda(*this, fAyudaGuiasAltaCenso(farm), S("Ganado"), 3);
    case 17: return fPonAyuda(*this, fAyudaSeriesCenso(), S("Ganado"), 3);
    default:
        // Both are emptied so that a lookup prepared earlier for an animal field does not linger
        // when the panel prepares a catalogue.
        SQLAyuda.clear();
        TablaAyuda.clear();
        return m_panel.fPonAyudaCatalogo(Index);
    }
}

void frmCapEnfMasivas::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    m_panel.pVerificaCampo(Tipo, Index, Ack, kCatalogos, S("Error en D.I.B"));
}

// ---- the grid ----

void frmCapEnfMasivas::pCargaGridAnimales() {
    m_panel.pCargaAnimales(m_panel.chkHistor->isChecked() ? FormaTratMasivos::Historico : FormaTratMasivos::Censo,
                           QString(), mHoy);
}

// ---- the tree ----

void frmCapEnfMasivas::pCargaArbolEnfermedades() {
    QTreeWidget* arbol = m_panel.treLista;
    arbol->clear();
    QVector<clsNodoEnfermedad> nodos;
    // a tree that could not be read says so: left empty it would read as a table without types
    if (QString error; !fLeeArbolEnfermedades(nodos, error))
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    // The first node read becomes the root and the later ones hang from it: of nodes A, B and C, A
    // is the root and B and C its children. The root gets no kRolImagen, since it cannot be
    // ticked. With no nodes the tree stays empty.
    QTreeWidgetItem* raiz = nullptr;
    for (const clsNodoEnfermedad& n : nodos) {
        auto* item = raiz ? new QTreeWidgetItem(raiz) : new QTreeWidgetItem(arbol);
        item->setText(0, n.texto);
        item->setData(0, kRolClave, n.clave);
        if (!raiz) {
            raiz = item;
            item->setIcon(0, fIconoRecurso(S("TRATAMIENTO")));
            continue;
        }
        item->setData(0, kRolImagen, kLibre);
        item->setIcon(0, fImagenArbol(kLibre));
    }
    if (raiz) raiz->setExpanded(true);
}

void frmCapEnfMasivas::pRecargaArbol() {
    // The ticks are kept as keys, not as item pointers, because the reload clears the tree and
    // deletes its items. With A and B ticked and B gone from the table, only A is ticked again.
    QStringList marcados;
    for (const clsNodoEnfermedad& n : fNodos())
        if (n.marcado) marcados << n.clave;
    pCargaArbolEnfermedades();
    for (const QString& clave : marcados)
        if (QTreeWidgetItem* n = fNodo(clave)) {
            n->setData(0, kRolImagen, kMarcada);
            n->setIcon(0, fImagenArbol(kMarcada));
        }
}

void frmCapEnfMasivas::pClickNodo(QTreeWidgetItem* item) {
    // The root has no parent, so a click on it changes nothing.
    if (!item || !item->parent()) return;
    const int imagen = item->data(0, kRolImagen).toInt() == kMarcada ? kLibre : kMarcada;
    item->setData(0, kRolImagen, imagen);
    item->setIcon(0, fImagenArbol(imagen));
}

QVector<clsNodoEnfermedad> frmCapEnfMasivas::fNodos() const {
    QVector<clsNodoEnfermedad> r;
    for (QTreeWidgetItemIterator it(m_panel.treLista); *it; ++it)
        if ((*it)->parent())
            r.append({(*it)->data(0, kRolClave).toString(), (*it)->text(0),
                      (*it)->data(0, kRolImagen).toInt() == kMarcada});
    return r;
}

QTreeWidgetItem* frmCapEnfMasivas::fNodo(const QString& clave) const {
    // The search includes the root and stops at the first match. The tree owns the item, so the
    // pointer holds only until the next reload.
    for (QTreeWidgetItemIterator it(m_panel.treLista); *it; ++it)
        if ((*it)->data(0, kRolClave).toString() == clave) return *it;
    return nullptr;
}

// ---- the run ----

void frmCapEnfMasivas::pIniciaCapturaEnfermedades() {
    clsCapturaEnfermedades c;
    c.fecha = mFecha;
    const QVector<clsAnimalCaptura> animales = m_panel.fAnimales();
    // filas counts the marked and unmarked rows alike, animales the marked ones: five rows with
    // two marked give 5 and two codes.
    c.filas = int(animales.size());
    for (const clsAnimalCaptura& a : animales)
        if (a.marcado) c.animales << a.codigo.trimmed();
    for (const clsNodoEnfermedad& n : fNodos())
        if (n.marcado) c.enfermedades << fEnfermedadDeClave(n.clave);
    c.alPedir = [this] { Campo[0]->setFocus(Qt::OtherFocusReason); };
    c.progreso = [this](int hechos, int total) { pAvanzaProgreso(m_panel.Progreso, hechos, total); };
    c.pAvisos = [](clsAvisos& avisos) { pMuestraAvisos(avisos); };
    // The leading :: picks the free function; without it the name would mean this method, which
    // takes no argument.
    pTerminaProgreso(m_panel.Progreso, ::pIniciaCapturaEnfermedades(c));
}
