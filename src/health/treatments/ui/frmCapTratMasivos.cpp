/*
 * Captures treatments for many animals at once: the animals are gathered in the grid, the
 * medicines are marked in the tree, a date is chosen and the run is started. m_panel holds the
 * filters, the grid and the side menu, and several methods only forward to it; the medicine tree,
 * the reader file and the run are handled here. The picture number stored in a tree node doubles
 * as its mark, 8 meaning marked, and pCaptura collects the marks through fNodos. pCarga has to
 * come before use, since it prepares the grid, the menu and the tree.
 */
#include "health/treatments/ui/frmCapTratMasivos.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <QHash>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/LecturaCrotal.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaTerminal.h"
#include "health/treatments/FicherosTratamiento.h"
#include "masters/AyudasGanado.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "schema/ActualizaRecetas.h"
#include "platform/TextoFuente.h"

namespace {

// The key and the picture number are kept as item data because a number cannot be read back from
// an icon.
constexpr int kRolClave = Qt::UserRole;
constexpr int kRolImagen = Qt::UserRole + 1;

// The tree's pictures by number.
QIcon fImagenArbol(int n) {
    // 8 is the picture of a marked node; 1 and 5 are those to which an unmarked group and an
    // unmarked medicine return. An unknown number gives an empty icon.
    switch (n) {
    case 1: return fIconoRecurso(S("COMUNICACION"));
    case 2:
    case 3: return fIconoRecurso(S("TRATAMIENTO"));
    case 4: return fIconoRecurso(S("CLIENTES"));
    case 5: return fIconoRecurso(S("paste_16"));
    case 6: return fIconoRecurso(S("HISTORICOCROTAL"));
    case 7: return fIconoRecurso(S("FECHAS"));
    case 8: return fIconoRecurso(S("CANCELA_16"));
    default: return QIcon();
    }
}

}  // namespace

frmCapTratMasivos::frmCapTratMasivos(QWidget* parent) : clsVentanaDatos(S("frmCapTratMasivos"), parent) { pConstruye(); }

void frmCapTratMasivos::pConstruye() {
    setWindowTitle(S("Captura de tratamientos Masivos"));
    // The panel is built first, as SSPanel1, its grid layout and the widgets connected below do
    // not exist until then.
    m_panel.pConstruye(*this, S("Fecha de Tratamiento"), mFecha);
    QWidget* SSPanel1 = m_panel.SSPanel1;
    QGridLayout* rejilla = m_panel.rejilla;
    btnTerminal = new QPushButton(S("Terminal"), SSPanel1);
    btnTerminal->setObjectName(S("btnTerminal"));
    // A button without focus leaves the cursor in the filter field being edited when it is
    // clicked.
    btnTerminal->setFocusPolicy(Qt::NoFocus);
    rejilla->addWidget(btnTerminal, 5, 4);
    btMuestrFicTratam = new QPushButton(S("Ficheros de Tratamientos"), SSPanel1);
    btMuestrFicTratam->setObjectName(S("btMuestrFicTratam"));
    btMuestrFicTratam->setFocusPolicy(Qt::NoFocus);
    rejilla->addWidget(btMuestrFicTratam, 5, 5);
    ProTerminal = new QProgressBar(SSPanel1);
    ProTerminal->setObjectName(S("ProTerminal"));
    ProTerminal->setMaximumHeight(14);
    ProTerminal->setValue(0);
    rejilla->addWidget(ProTerminal, 5, 6, 1, 2);

    connect(m_panel.LISTA, &clsTaskPanel::ItemClick, this, [this](int g, int p) { m_panel.pAccion(g, p); });
    connect(m_panel.treLista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { pClickNodo(item); });
    connect(btnTerminal, &QPushButton::clicked, this, [this] { pCargaTerminal(); });
    connect(btMuestrFicTratam, &QPushButton::clicked, this, [] {});
}

void frmCapTratMasivos::pCarga() {
    // the reader folder of treated animals: the only thing written into the program folder (the
    // pictures come from the program's resources)
    const QString programa = fCarpetaPrograma().trimmed();
    if (!programa.isEmpty()) QDir(programa).mkpath(S("FicTratam"));
    m_panel.pCarga();
    // Copied after the panel has loaded, which is when today's date is chosen on the calendar.
    mFecha = m_panel.DatePicker1->selectedDate().toString(S("dd/MM/yyyy"));
    pPreparaMenuLateral();
    m_panel.pPreparaGrid(true);
    pCargaArbolMedicamentos();
    {
        clsAvisos avisos;
        pCreaTablasRecetas(avisos);
        pMuestraAvisos(avisos);
    }
    // The button appears only if the window it belongs to is registered.
    btMuestrFicTratam->setVisible(fExisteFormulario(S("frmConsFicTratam")));
    // Reading needs a terminal hook; with none assigned the button stays disabled.
    btnTerminal->setEnabled(static_cast<bool>(gEnganches().frmDatTerminal));
    pMaximizaForm(this);
}

void frmCapTratMasivos::pPreparaMenuLateral() {
    // The functions capture this window, which holds because the panel that keeps them is one of
    // its members.
    m_panel.pPonMenu({.muestra = [this] { pMuestraDatos(); },
                      .vacia = [this] { pEliminaTodo(); },
                      .captura = [this] { pCaptura(); },
                      .recarga = [this] { pRecargaArbol(); },
                      .tablas = {{"Medicamentos", "TRATAMIENTO", 1084},
                                 {"Naturaleza", "Causas", 1085},
                                 {"Proveedores", "Procedencias", 1061}}});
}

// ---- the filters ----

bool frmCapTratMasivos::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    const QString farm = fExplotacionActual();
    if (Index == 0) {
        SQLAyuda = fAyudaAltasCodigosExplotacion(farm);
        TablaAyuda = S("HistGana");
        TipoHelp = 3;
        return true;
    }
    // The series offered follow the history box: those of the history when it is ticked, those of
    // the census otherwise.
    if (Index == 17) {
        SQLAyuda = m_panel.chkHistor->isChecked() ? fAyudaSeriesBajasHistorico(farm) : fAyudaSeriesCenso();
        TablaAyuda = m_panel.chkHistor->isChecked() ? S("HistGana") : S("Ganado");
        TipoHelp = 3;
        return true;
    }
    return m_panel.fPonAyudaCatalogo(Index);
}

void frmCapTratMasivos::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    m_panel.pVerificaCampo(Tipo, Index, Ack, fCatalogosCaptura(), S("ERROR"));
}

clsFiltroTratMasivos frmCapTratMasivos::fFiltro() const { return m_panel.fFiltro(); }

// ---- the grid ----

void frmCapTratMasivos::pMuestraDatos() {
    pCargaAnimales(m_panel.chkHistor->isChecked() ? FormaTratMasivos::Historico : FormaTratMasivos::Censo);
}

void frmCapTratMasivos::pCargaAnimales(FormaTratMasivos forma, const QString& explotacion) {
    m_panel.pCargaAnimales(forma, explotacion, mHoy);
}

void frmCapTratMasivos::pBorraLin() { m_panel.pBorraLin(); }

// The marks are removed together with the animals, so the next capture starts with neither.
void frmCapTratMasivos::pEliminaTodo() {
    m_panel.pVaciaGrid();
    pDesmarcaArbol();
}

void frmCapTratMasivos::pCambiaMarca(int fila) { m_panel.pCambiaMarca(fila); }

void frmCapTratMasivos::pIrFicha() { m_panel.pIrFicha(); }

QVector<clsAnimalCaptura> frmCapTratMasivos::fAnimales() const { return m_panel.fAnimales(); }

// ---- the reader file ----

void frmCapTratMasivos::pFechaDesdeFichero(const QString& codigoFichero) {
    // No file code means that there is no date to take, so the current one stays without a
    // message.
    if (codigoFichero.isEmpty()) return;
    const QString fecha = fFechaDeCodigoFichero(codigoFichero);
    // A code that yields no date leaves mFecha as it was and asks the user to mark the day on the
    // calendar.
    if (fecha.isEmpty()) {
        fMuestraMensaje(S("No se pudo cumplimentar el dato fecha de tratamiento"), S("Atención"), Icono::Aviso,
                        S("Marque la fecha de la misma"), QString(), Boton::Aceptar);
        return;
    }
    mFecha = fecha;
    m_panel.DatePicker1->setSelectedDate(fFechaDeTexto(fecha));
    m_panel.DatePicker1->setCurrentPage(fFechaDeTexto(fecha).year(), fFechaDeTexto(fecha).month());
    // The panel writes mFecha when the day on the calendar changes, so it is assigned again to end
    // as the date taken from the file.
    mFecha = fecha;
}

void frmCapTratMasivos::pCargaTerminal() {
    QStringList crotales;
    bool aceptado = false;
    QString fichero;
    // A false result leaves the window untouched. A true one still needs `aceptado` before
    // anything is replaced.
    if (!fPideTerminal(*this, S("Tratam"), crotales, aceptado, fichero)) return;
    if (aceptado) {
        // An accepted reading starts over: the grid is emptied and reloading the tree drops the
        // marks made so far.
        m_panel.pVaciaGrid();
        pCargaArbolMedicamentos();
        // One more than the number of codes, so the loop alone does not fill the bar: with 20
        // codes it stops at 20 of 21.
        ProTerminal->setMaximum(int(crotales.size()) + 1);
        // The date has to be known before the loop, because fExplotacionLector looks for each
        // animal's farm with it.
        pFechaDesdeFichero(fichero);
        int hechos = 0;
        for (const QString& codigo : crotales) {
            // The code travels in filter field 0, since the call below passes only the statement
            // form and the farm. The field is cleared once the reading ends.
            Campo[0]->setText(codigo);
            pCargaAnimales(FormaTratMasivos::Lector, fExplotacionLector(codigo, mFecha));
            ProTerminal->setValue(++hechos);
        }
        if (!crotales.isEmpty()) {
            // This toggles marks, so it relies on the tree having been reloaded above: a medicine
            // the user had marked before would otherwise be unmarked.
            pMarcaNodoFichero(fichero);
            pFechaDesdeFichero(fichero);
        }
    }
    pTerminaProgreso(ProTerminal, aceptado);
    Campo[0]->clear();
}

// ---- the medicine tree ----

QString frmCapTratMasivos::fClave(const QTreeWidgetItem* item) { return item ? item->data(0, kRolClave).toString() : QString(); }

int frmCapTratMasivos::fImagen(const QTreeWidgetItem* item) { return item ? item->data(0, kRolImagen).toInt() : 0; }

// Number and icon are changed together here, so that what is seen always matches what fImagen
// returns.
void frmCapTratMasivos::pPonImagen(QTreeWidgetItem* item, int imagen) {
    item->setData(0, kRolImagen, imagen);
    item->setIcon(0, fImagenArbol(imagen));
}

void frmCapTratMasivos::pCargaArbolMedicamentos() {
    m_panel.treLista->clear();
    QVector<clsNodoMedicamento> nodos;
    QString error;
    // After a failed read the message is shown and the tree is built from whatever nodes were
    // obtained, perhaps none.
    if (!fLeeArbolMedicamentos(nodos, error))
        fMuestraMensaje(error, S("Atención"), Icono::Aviso, QString(), QString(), Boton::Aceptar);
    QHash<QString, QTreeWidgetItem*> porClave;
    for (const clsNodoMedicamento& n : nodos) {
        // A parent has to come before its children in the list. A node whose parent has not been
        // seen yet goes to the top level.
        QTreeWidgetItem* padre = n.padre.isEmpty() ? nullptr : porClave.value(n.padre);
        auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(m_panel.treLista);
        item->setText(0, n.texto);
        item->setData(0, kRolClave, n.clave);
        pPonImagen(item, n.imagen);
        // With a repeated key the first node stays the parent for later children; the repeated one
        // is still shown.
        if (!porClave.contains(n.clave)) porClave.insert(n.clave, item);
        if (n.padre.isEmpty()) item->setExpanded(true);
    }
}

void frmCapTratMasivos::pRecargaArbol() {
    // The marks live in the items that reloading destroys, so their keys are noted first and
    // marked again afterwards. A key no longer in the tree is simply dropped.
    QStringList marcados;
    for (QTreeWidgetItemIterator it(m_panel.treLista); *it; ++it)
        if (fImagen(*it) == 8) marcados << fClave(*it);
    pCargaArbolMedicamentos();
    for (const QString& clave : marcados)
        if (QTreeWidgetItem* n = fNodo(clave)) pPonImagen(n, 8);
}

QVector<clsNodoMedicamento> frmCapTratMasivos::fNodos() const {
    QVector<clsNodoMedicamento> r;
    // Walks each branch from the parent down, so a parent comes before its children, as
    // pCargaArbolMedicamentos also needs. A top node gets an empty parent key, because fClave
    // accepts null.
    std::function<void(QTreeWidgetItem*)> recorre = [&](QTreeWidgetItem* item) {
        r.append({fClave(item), item->text(0), fClave(item->parent()), fImagen(item)});
        for (int i = 0; i < item->childCount(); ++i) recorre(item->child(i));
    };
    for (int i = 0; i < m_panel.treLista->topLevelItemCount(); ++i) recorre(m_panel.treLista->topLevelItem(i));
    return r;
}

QTreeWidgetItem* frmCapTratMasivos::fNodo(const QString& clave) const {
    QTreeWidgetItemIterator it(m_panel.treLista);
    for (; *it; ++it)
        if (fClave(*it) == clave) return *it;
    return nullptr;
}

void frmCapTratMasivos::pClickNodo(QTreeWidgetItem* item) {
    if (!item) return;
    const QString clave = fClave(item);
    const int imagen = fImagen(item);
    // A click switches the mark on and off: a group goes from 1 to 8 and back to 1. A medicine
    // does so between 5 and 8, and only directly under the node "ri". Clicks on other nodes change
    // nothing.
    if (clave.startsWith(QLatin1Char('G'))) pPonImagen(item, imagen == 8 ? 1 : 8);
    else if (clave.startsWith(QLatin1Char('M')) && fClave(item->parent()) == QLatin1String("ri"))
        pPonImagen(item, imagen == 8 ? 5 : 8);
}

void frmCapTratMasivos::pDesmarcaArbol() {
    QTreeWidgetItemIterator it(m_panel.treLista);
    for (; *it; ++it) {
        if (fImagen(*it) != 8) continue;
        // The picture before the mark is not stored, so it is worked out from the key: 1 for a
        // group, 5 for the rest.
        pPonImagen(*it, fClave(*it).startsWith(QLatin1Char('G')) ? 1 : 5);
        (*it)->setExpanded(false);
    }
}

void frmCapTratMasivos::pMarcaNodoFichero(const QString& codigoFichero) {
    // At least five characters are needed, as the node is looked for by the first five of the
    // file's code.
    if (m_panel.treLista->topLevelItemCount() == 0 || codigoFichero.size() < 5) return;
    const QString inicio = codigoFichero.left(5);
    const bool grupo = codigoFichero.startsWith(QLatin1Char('G'));
    QTreeWidgetItemIterator it(m_panel.treLista);
    for (; *it; ++it) {
        // The comparison is by prefix and the loop does not stop at a match, so every node whose
        // key begins with those five characters is switched.
        if (!fClave(*it).startsWith(inicio)) continue;
        const int imagen = fImagen(*it);
        if (grupo) pPonImagen(*it, imagen == 8 ? 1 : 8);
        else pPonImagen(*it, imagen == 8 ? 5 : 8);
        (*it)->setExpanded(true);
        // The branches above are opened too, or the mark could stay hidden inside a closed one.
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) p->setExpanded(true);
    }
}

// ---- the run ----

void frmCapTratMasivos::pCaptura() {
    // Gathers everything the run needs from the window, so the run itself only sees this structure
    // and reports back through the three functions set in it.
    clsCapturaMasiva c;
    c.fecha = mFecha;
    c.animales = fAnimales();
    // The medicines are read from the tree at this moment, so marks changed later do not affect
    // the run.
    c.medicamentos = fMedicamentosMarcados(fNodos());
    c.historico = m_panel.chkHistor->isChecked();
    c.alCapturar = [this] { Campo[0]->setFocus(Qt::OtherFocusReason); };
    c.progreso = [this](int hechos, int total) { pAvanzaProgreso(m_panel.Progreso, hechos, total); };
    c.pAvisos = [](clsAvisos& avisos) { pMuestraAvisos(avisos); };
    bool ok = true;
    clsAvisos avisos;
    // The birth dates are checked before anything is captured. Notices are shown in either case,
    // and a false `ok` stops here with the grid and the marks intact.
    fCompruebaFechasNacimiento(c, ok, avisos);
    pMuestraAvisos(avisos);
    if (!ok) return;
    // The run takes place while this argument is evaluated, so the progress bar is finished only
    // afterwards, with the run's result.
    pTerminaProgreso(m_panel.Progreso, pIniciaCaptura(c));
}
