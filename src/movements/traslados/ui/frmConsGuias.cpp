/*
 * Searches guides by dates or number, shows them in a tree and lists the animals of the selected
 * guide. The search has no button: it starts when the focus moves from a field to one of two
 * one-pixel end stops, and the focus then returns to that field. Each tree node carries a key from
 * which guide and kind are recovered when the node is selected, an animal is opened or a report is
 * printed. mAnimales keeps the animals in the order they were added to the grid, so that a record
 * index leads back to its animal. pCarga comes before the first search, as it loads the icons.
 */
#include "movements/traslados/ui/frmConsGuias.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "framework/RutinasForm.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "masters/AyudasGanado.h"
#include "movements/traslados/ConsultaGuias.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
// Role under which a node keeps its key: "ri" for the root, "A" and "B" for the two groups, and
// fClave() for a guide.
constexpr int kClave = Qt::UserRole;
}  // namespace

frmConsGuias::frmConsGuias(QWidget* parent)
    : clsVentanaConsultaBase(S("frmConsGuias"), {.verificaAlAvanzar = false, .preguntaSalir = false}, parent) {
    NomListado = S("LLisGuias");
    pConstruye();
}

void frmConsGuias::pConstruye() {
    setWindowTitle(S("Consultas de Guias"));
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    auto* campos = new QGroupBox(this);
    auto* rejilla = new QGridLayout(campos);
    for (int i = 0; i < 3; ++i) fAnadeCampo();
    // Ten characters are just enough for a full date such as 31/12/2024.
    Campo[0]->setMaxLength(10);
    Campo[1]->setMaxLength(10);
    Campo[2]->setMaxLength(20);
    rejilla->addWidget(new QLabel(S("Fecha D/H...:"), campos), 0, 0);
    rejilla->addWidget(Campo[0], 0, 1);
    rejilla->addWidget(Campo[1], 0, 2);
    ElUltimo = fNombrado<QLineEdit>("ElUltimo", campos);
    // One pixel in size but still able to take the focus, which is all this stop is for:
    // pSalidaDeCampo recognises it and runs the search.
    ElUltimo->setFixedSize(1, 1);
    rejilla->addWidget(ElUltimo, 0, 3);
    rejilla->addWidget(new QLabel(S("Guia.............:"), campos), 1, 0);
    rejilla->addWidget(Campo[2], 1, 1, 1, 2);
    elUltimo1 = fNombrado<QLineEdit>("elUltimo1", campos);
    elUltimo1->setFixedSize(1, 1);
    rejilla->addWidget(elUltimo1, 1, 3);
    chkalta[0] = new QRadioButton(S("Guia de Alta"), campos);
    chkalta[1] = new QRadioButton(S("Guia de Baja"), campos);
    chkalta[0]->setObjectName(S("chkalta0"));
    chkalta[1]->setObjectName(S("chkalta1"));
    rejilla->addWidget(chkalta[0], 2, 1);
    rejilla->addWidget(chkalta[1], 2, 2);
    // Puts an end stop after the second date and another after the guide number, so Tab from
    // either field starts a search. Changing this order would change when searches run.
    setTabOrder(Campo[0], Campo[1]);
    setTabOrder(Campo[1], ElUltimo);
    setTabOrder(ElUltimo, Campo[2]);
    setTabOrder(Campo[2], elUltimo1);
    arriba->addWidget(campos);
    auto* cuentas = new QGroupBox(this);
    auto* c = new QGridLayout(cuentas);
    lblGuias = fNombrado<QLabel>("lblGuias", S("Guias Totales"), cuentas);
    lblTotal = fNombrado<QLabel>("lblTotal", S("Total Animales"), cuentas);
    Progreso = new QProgressBar(cuentas);
    Progreso1 = new QProgressBar(cuentas);
    Progreso->setObjectName(S("Progreso"));
    Progreso1->setObjectName(S("Progreso1"));
    Progreso->setValue(0);
    Progreso1->setValue(0);
    c->addWidget(lblGuias, 0, 0, 1, 2);
    c->addWidget(lblTotal, 1, 0, 1, 2);
    c->addWidget(new QLabel(S("Altas"), cuentas), 2, 0);
    c->addWidget(Progreso, 2, 1);
    c->addWidget(new QLabel(S("Bajas"), cuentas), 3, 0);
    c->addWidget(Progreso1, 3, 1);
    arriba->addWidget(cuentas, 1);

    auto* abajo = new QHBoxLayout;
    raiz->addLayout(abajo, 1);
    TaskPanel = fNombrado<clsTaskPanel>("TaskPanel", this);
    TaskPanel->setMinimumWidth(fPixeles(3000));
    abajo->addWidget(TaskPanel);
    treLista = fNombrado<QTreeWidget>("treLista", this);
    treLista->setHeaderHidden(true);
    treLista->setFixedWidth(fPixeles(4000));
    abajo->addWidget(treLista);
    elGrid = fNombrado<clsReportControl>("elGrid", this);
    abajo->addWidget(elGrid, 1);

    // the radio buttons count only while a guide is typed
    connect(Campo[2], &QLineEdit::textChanged, this, [this](const QString& t) {
        const bool hay = !t.trimmed().isEmpty();
        chkalta[0]->setEnabled(hay);
        chkalta[1]->setEnabled(hay);
    });
    // Follows the current item rather than the click, so moving through the tree with the keyboard
    // loads the animals too.
    connect(treLista, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nodo, QTreeWidgetItem*) { pSeleccionaNodo(nodo); });
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreAnimal(fila); });
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) {
        if (grupo == 0) pAccion(posicion);
    });
}

void frmConsGuias::pCreaPanel() {
    // The order matters. The panel indexes this list from 0, while the tree goes through a helper
    // that counts from 1, so position 3 here is picture 4 there.
    static const char* const iconos[] = {"Paste_16", "situacion", "Claves",     "mdf_ndf_dbfiles", "PRINT_16",
                                         "CANCELA_16", "GuiaBaja", "PRINT_16_2", "HISTORICOCROTAL"};
    QVector<QIcon>& imagenes = m_imagenes;
    for (const char* n : iconos) imagenes << fIconoRecurso(S(n));
    const int g = TaskPanel->fAnadeGrupo(S("Acciones"), S("Acciones a realizar"));
    // The order of the links gives the positions 1 to 4 handled in pAccion.
    TaskPanel->fAnadeEnlace(g, S("Imprimir"), imagenes[4]);
    TaskPanel->fAnadeEnlace(g, S("Imprimir Guía"), imagenes[7]);
    TaskPanel->fAnadeEnlace(g, S("Imforme Beneficios"), imagenes[8]);
    TaskPanel->fAnadeEnlace(g, S("Salir"), imagenes[5]);
    pColoresPanel();
}

// Meant to run once per window: a second call would add the panel group, the icons and the four
// columns again.
void frmConsGuias::pCarga() {
    pCreaPanel();
    elGrid->fAnadeColumna(S("Codigo"), 100 * 15);
    elGrid->fAnadeColumna(S("F. Nac"), 80 * 15);
    elGrid->fAnadeColumna(S("Sexo"), 80 * 15);
    elGrid->fAnadeColumna(S("Raza"), 200 * 15);
    pFormateaGrid(elGrid);
    elGrid->fAnadeFila({QString(), QString(), QString(), QString()});
    // No guide number has been typed yet; the textChanged handler enables the pair later.
    chkalta[0]->setEnabled(false);
    chkalta[1]->setEnabled(false);
    lblTotal->setText(S("Total Animales"));
    // the tree keeps its root until the first search
    treLista->clear();
    auto* root = new QTreeWidgetItem(treLista, {S("Consultas de Guias")});
    root->setData(0, kClave, S("ri"));
    root->setIcon(0, fIconoRecurso(S("Paste_16")));
    root->setExpanded(true);
    fMarco()->resize(fPixeles(15000), fPixeles(8500));
}

void frmConsGuias::pPrimeraActivacion() {
    pMaximizaForm(this);
    clsVentanaDatos::pPrimeraActivacion();
}

void frmConsGuias::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // The result starts as accepted, so the caller's earlier value doesn't count. Indexes outside
    // the three fields are accepted as well.
    Ack = true;
    if (Index < 0 || Index > 2) return;
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents();
    QLineEdit* c = Campo[Index];
    c->setText(c->text().toUpper());
    const auto falla = [&](const char* mensaje) {
        fMuestraMensaje(S(mensaje), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        Ack = false;
    };
    switch (Index) {
    case 0:
        // An empty start date becomes today.
        if (c->text().trimmed().isEmpty()) c->setText(QDate::currentDate().toString(S("dd/MM/yyyy")));
        if (!fCompletaFechaCampo(c)) falla("Formato de Fecha no Válido");
        break;
    case 1:
        // An empty end date copies the start date, so 05/03/2024 alone searches that single day.
        // If both are empty the field is accepted and no range is set.
        if (c->text().trimmed().isEmpty() && !Campo[0]->text().trimmed().isEmpty()) c->setText(Campo[0]->text());
        if (c->text().trimmed().isEmpty()) return;
        // Leaves at once, because a malformed date can't be compared in the next step.
        if (!fCompletaFechaCampo(c)) return falla("Formato de Fecha no Válido");
        if (fFechaDeTexto(c->text()) < fFechaDeTexto(Campo[0]->text()))
            falla("Fecha desde debe ser menor o igual que fecha hasta");
        break;
    default:
        break;
    }
}

void frmConsGuias::pSalidaDeCampo(int i, QWidget* ahora) {
    // Nothing is checked when the focus goes nowhere or outside this window, for instance to
    // another application.
    if (!ahora || !isAncestorOf(ahora) || i < 0 || i > 2) return;
    QLineEdit* campo = Campo[i];
    pColorCampo(campo);
    const int destino = fIndiceCampo(ahora);
    const bool alUltimo = ahora == ElUltimo || ahora == elUltimo1;
    // Fields are checked when moving forward or to an end stop. From field 0 to 2 the check runs;
    // from 1 back to 0 it doesn't, so the user can go back and correct an earlier value.
    if (!(alUltimo || (destino >= 0 && destino >= i))) return;
    bool ack = true;
    LPVerifCampo(S("LostFocus"), i, ack);
    if (!ack) {
        // A refused value takes the focus back, and the search below is not reached.
        campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (alUltimo) {
        pRellenaTempGuias();
        // Takes the focus off the end stop, so that the next Tab from the field reaches it again
        // and repeats the search.
        campo->setFocus(Qt::OtherFocusReason);
    }
}

void frmConsGuias::LPBoton(int Index) {
    if (Index == 0) {
        if (QWidget* m = fMarco()) m->close();
        return;
    }
    // The print button does the same as "Imprimir" in the panel.
    if (Index == 6) pAccion(1);
}

// Counts the root and the groups as well: a root, one group and three guides make 5.
int frmConsGuias::fNumNodos() const {
    int n = 0;
    for (QTreeWidgetItemIterator it(treLista); *it; ++it) ++n;
    return n;
}

QTreeWidgetItem* frmConsGuias::fNodo(const QString& clave) const {
    for (QTreeWidgetItemIterator it(treLista); *it; ++it)
        if ((*it)->data(0, kClave).toString() == clave) return *it;
    return nullptr;
}

void frmConsGuias::pRellenaTempGuias() {
    const QVector<QIcon>& imagenes = m_imagenes;
    // Picture numbers count from 1, so 4 reads entry 3. A number past the end gives an empty icon,
    // which also covers a list not yet loaded.
    const auto imagen = [&](int i) { return i - 1 < imagenes.size() ? imagenes[i - 1] : QIcon(); };
    // Clearing the tree changes its current item; with signals on, that would call pSeleccionaNodo
    // in the middle of the rebuild.
    treLista->blockSignals(true);
    treLista->clear();
    auto* root = new QTreeWidgetItem(treLista, {S("Consultas de Guias")});
    root->setData(0, kClave, S("ri"));
    root->setIcon(0, imagen(1));
    treLista->blockSignals(false);
    // Starts from a fresh object, so neither results nor errors of the previous search remain.
    mBusqueda = tBusquedaGuias();
    mBusqueda.guia = Campo[2]->text().trimmed();
    // The range counts when both dates are present; with one missing, neither is passed on.
    if (!Campo[0]->text().trimmed().isEmpty() && !Campo[1]->text().trimmed().isEmpty()) {
        mBusqueda.desde = Campo[0]->text().trimmed();
        mBusqueda.hasta = Campo[1]->text().trimmed();
    }
    const auto progreso = [this](QChar tipo, int hechas, int total) {
        // Entry guides move the "Altas" bar, the rest the "Bajas" bar.
        pAvanzaProgreso(tipo == QLatin1Char('A') ? Progreso : Progreso1, hechas, total);
    };
    fBuscaGuias(mBusqueda, progreso);
    if (mBusqueda.guiaNoExiste) {
        // They stay disabled until the text of the guide field changes again.
        chkalta[0]->setEnabled(false);
        chkalta[1]->setEnabled(false);
        fMuestraMensaje(S("No Existe ninguna Guía con este Dato"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
    } else if (!mBusqueda.tipoGuia.isNull()) {
        // Marks the kind the search found for the typed guide. The two buttons exclude each other,
        // and fGuiaElegida later reads the kind from them.
        chkalta[mBusqueda.tipoGuia == QLatin1Char('A') ? 0 : 1]->setChecked(true);
    }
    const auto grupo = [&](const QVector<tNodoGuia>& nodos, const char* clave, const char* texto, int img) {
        // A kind without guides gets no group: two entry guides and no exit guide give four nodes,
        // the root, "A" and its two guides.
        if (nodos.isEmpty()) return;
        auto* g = new QTreeWidgetItem(root, {S(texto)});
        g->setData(0, kClave, S(clave));
        g->setIcon(0, imagen(img));
        for (const tNodoGuia& n : nodos) {
            auto* h = new QTreeWidgetItem(g, {n.fTexto()});
            h->setData(0, kClave, n.fClave());
            h->setIcon(0, imagen(4));
        }
        g->setExpanded(true);
    };
    grupo(mBusqueda.altas, "A", "Guias de Alta", 2);
    grupo(mBusqueda.bajas, "B", "Guias de Baja", 3);
    root->setExpanded(true);
    // Shown after the tree is filled, so whatever was found is visible behind the messages.
    for (const QString& e : mBusqueda.errores)
        fMuestraMensaje(e, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    lblGuias->setText(mBusqueda.fResumen());
    pTerminaProgreso(Progreso, true);
    pTerminaProgreso(Progreso1, true);
}

void frmConsGuias::pSeleccionaNodo(QTreeWidgetItem* nodo) {
    // Emptied before anything else, so the animals of the previous guide never stand under a node
    // that has none or whose read fails.
    elGrid->pBorraFilas();
    mAnimales.clear();
    QString guia;
    QChar tipo;
    if (!nodo || !fGuiaDeClave(nodo->data(0, kClave).toString(), guia, tipo)) {
        elGrid->pRedibuja();
        lblTotal->setText(S("Total Animales"));
        return;
    }
    QString error;
    if (!fAnimalesGuia(guia, tipo, mAnimales, error)) {
        // a read that failed counts nothing: the reason is said and the total stays blank
        elGrid->pRedibuja();
        lblTotal->setText(S("Total Animales"));
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    // One row per animal in the order of mAnimales; pAbreAnimal relies on that to turn a record
    // index into a code.
    for (const tAnimalGuia& a : mAnimales) elGrid->fAnadeFila({a.codigo, a.fechaNac, a.sexo, a.raza});
    elGrid->pRedibuja();
    lblTotal->setText(S("Total Animales ") + QString::number(mAnimales.size()));
    // Set after a successful read, so it belongs to the animals in the grid.
    m_tipo = tipo;
}

void frmConsGuias::pAbreAnimal(int fila) {
    // Also rejects the blank row that pCarga puts in the grid, since mAnimales is empty then.
    if (fila < 0 || fila >= mAnimales.size()) return;
    const QString codigo = mAnimales.at(fila).codigo.trimmed();
    QTreeWidgetItem* nodo = treLista->currentItem();
    QString guia;
    QChar tipo;
    if (codigo.isEmpty()) return;
    const bool enNodo = nodo && fGuiaDeClave(nodo->data(0, kClave).toString(), guia, tipo);
    clsPeticionVentana p;
    // The history card opens when the animal has a line in the selected guide, and it is given
    // that guide along with the code. In any other case the census card opens with the code alone.
    if (enNodo && fLineaDeGuia(codigo, guia, m_tipo)) {
        p.ventana = S("frmHistor");
        p.ElCodigo = fSeleccionFichaHistoricoCodigo(codigo);
        p.GuiaAltaCons = fSeleccionGuiaHistorico(m_tipo, guia.trimmed());
    } else {
        p.ventana = S("fGanado");
        p.ElCodigo = fSeleccionFichaCensoCodigo(codigo);
    }
    fAbreVentanaRegistrada(p);
}

bool frmConsGuias::fGuiaElegida(QString& guia, QChar& tipo) const {
    // Fewer than two nodes means at most the bare root: no search has been made, or it found
    // nothing.
    if (fNumNodos() < 2) return false;
    // A typed number wins over the selected node. With "123" typed and "Guia de Baja" marked the
    // result is 123 and B, whatever node is current; with neither button marked there is no guide.
    if (!Campo[2]->text().trimmed().isEmpty()) {
        guia = Campo[2]->text().trimmed();
        if (chkalta[0]->isChecked()) tipo = QLatin1Char('A');
        else if (chkalta[1]->isChecked()) tipo = QLatin1Char('B');
        else return false;
        return true;
    }
    QTreeWidgetItem* nodo = treLista->currentItem();
    return nodo && fGuiaDeClave(nodo->data(0, kClave).toString(), guia, tipo);
}

void frmConsGuias::pReimprimeGuia() {
    QString guia;
    QChar tipo;
    // Without a guide the action ends with no message; pInformeBeneficios does likewise.
    if (!fGuiaElegida(guia, tipo)) return;
    fSacaListado([&](QString& error) { return fReimprimeGuia(guia, tipo, error, mRutaExporta); });
}

void frmConsGuias::pInformeBeneficios() {
    QString guia;
    QChar tipo;
    if (!fGuiaElegida(guia, tipo)) return;
    fSacaListado([&](QString& error) { return fImprimeBeneficios(guia, tipo, error, mRutaExporta); });
}

void frmConsGuias::pAccion(int posicion) {
    switch (posicion) {
    case 1:
        // Prints with the dates as they stand in the fields now, not those kept in mBusqueda, so
        // the list can differ from the tree if they were edited since.
        fSacaListado([&](QString& error) {
            return fImprimeListaGuias(Campo[0]->text().trimmed(), Campo[1]->text().trimmed(), error, mRutaExporta);
        });
        break;
    case 2: pReimprimeGuia(); break;
    case 3: pInformeBeneficios(); break;
    case 4: LPBoton(0); break;
    default: break;
    }
}
