/*
 * Two windows work on the farm's cost structure. The first draws it as a tree: pBoton leads to
 * pPonGrupos, which reads costs and then incomes, opens a group node whenever the group code
 * changes, and hangs subgroups and their concepts below. Its layout is done by hand in pColoca,
 * after loading, on resizing and after the tiling that follows an activation. The second lists the
 * other farms, takes the codes of the selected lines and passes them to fTraspasaEstructura, then
 * reports each farm that failed. The read-only check guards both its button and the copy itself.
 */
#include "economics/ui/frmConsEstructuraGastos.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/clsRegistroVentanas.h"
#include "economics/EstructuraGastos.h"
#include "economics/TraspasoEstructura.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/RotuloNegrita.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "platform/TextoFuente.h"

namespace {

// The name is tried as written and then in capitals, so cancela_16 also finds a resource stored as
// CANCELA_16. If neither exists the icon returned is null and the button keeps only its text.
QIcon fIcono(const QString& nombre) {
    QIcon i = fIconoRecurso(nombre);
    if (i.isNull()) i = fIconoRecurso(nombre.toUpper());
    return i;
}

// Role under which a node keeps its picture number, in column 0. pPonGrupos and pPonConceptos
// write it and fImagen reads it back, since a number cannot be recovered from the icon itself.
constexpr int kRolImagen = Qt::UserRole + 1;

// A user whose menu context is "R" may only read.
bool fSoloLectura() { return fContextoUsuario() == QLatin1String("R"); }
}  // namespace

// ---- the tree ----

frmConsEstructuraGastos::frmConsEstructuraGastos(QWidget* parent)
    : clsVentanaDatos(S("frmConsEstructuraGastos"), parent) {
    setWindowTitle(S("Estructura de Gastos"));
    xpMenuSupKlimo1 = fNombrado<xpMenuSupKlimo>("xpMenuSupKlimo1", this);
    tArbol = fNombrado<QTreeWidget>("tArbol", this);
    tArbol->setHeaderHidden(true);
    tArbol->setColumnCount(1);
    // tiled among many windows it keeps room for its bar and some of the tree
    setMinimumSize(fPixeles(3600), fPixeles(3000));
    // The last argument is the button's index, the one fBoton takes below and pBoton switches on;
    // the three places must change together.
    xpMenuSupKlimo1->pAnadeBoton(fIcono(S("CANCELA_16_2")), S("Salir"), 0);
    xpMenuSupKlimo1->pAnadeBoton(fIcono(S("cancela_16")), S("Eliminar Datos"), 1);
    xpMenuSupKlimo1->pAnadeBoton(fIcono(S("COMPUTER_16")), S("Mostrar Datos"), 2);
    // the tree stays empty until "Mostrar Datos": the buttons say what each does beside their picture
    for (int i = 0; i < 3; ++i) {
        QToolButton* b = xpMenuSupKlimo1->fBoton(i);
        b->setText(b->accessibleName());
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::PulsaBoton, this, &frmConsEstructuraGastos::pBoton);
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::EntraBoton, this,
            [](bool, QWidget* boton, const QString& texto) { pMuestraGlobo(boton, texto); });
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::SaleBoton, this, [] { gToolTip().Terminar(); });
}

// pColoca is called explicitly because Qt postpones the resize event of a window that is still
// hidden, and sends none when the size does not change.
void frmConsEstructuraGastos::pCarga() {
    resize(fPixeles(7000), fPixeles(7500));
    pColoca();
}

void frmConsEstructuraGastos::pBoton(int indice) {
    switch (indice) {
    case 0: fMarco()->close(); break;
    case 1: tArbol->clear(); break;
    case 2: pPonGrupos(); break;
    default: break;
    }
}

// Gives 0, which is outside the range of pictures, for a null node or one without a stored number.
int frmConsEstructuraGastos::fImagen(const QTreeWidgetItem* nodo) { return nodo ? nodo->data(0, kRolImagen).toInt() : 0; }

// Clearing first makes the call repeatable: pressing the button twice rebuilds the tree and does
// not double it. The root is added before anything is read, so it is there even when both reads
// bring nothing.
void frmConsEstructuraGastos::pPonGrupos() {
    tArbol->clear();
    const auto fNodo = [this](QTreeWidgetItem* padre, const QString& texto, int imagen) {
        auto* n = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(tArbol);
        n->setText(0, texto);
        n->setData(0, kRolImagen, imagen);
        static const QStyle::StandardPixmap dibujos[] = {QStyle::SP_FileIcon, QStyle::SP_DriveHDIcon,
                                                        QStyle::SP_ArrowDown, QStyle::SP_ArrowUp,
                                                        QStyle::SP_DirIcon};
        // Pictures count from 1 and the array from 0, so 5 takes the folder at position 4. The
        // clamp keeps the index inside the array for any other number, while the role above stores
        // the number unclamped.
        n->setIcon(0, style()->standardIcon(dibujos[qBound(1, imagen, 5) - 1]));
        return n;
    };
    QTreeWidgetItem* raiz = fNodo(nullptr, S("ESTRUCTURA DE COSTES"), 2);
    for (const char* tipo : {"G", "I"}) {
        const clsEstructuraLeida e = fLeeEstructura(S(tipo));
        // A class that cannot be read or has no groups gets no branch, without a message, and the
        // loop goes on to the other class.
        if (!e.ok || !e.hayGrupos) continue;
        const bool gastos = tipo[0] == 'G';
        QTreeWidgetItem* clase = fNodo(raiz, gastos ? S("GASTOS") : S("INGRESOS"), gastos ? 3 : 4);
        QString ultimo;
        QTreeWidgetItem* grupo = nullptr;
        for (const clsFilaEstructura& f : e.filas) {
            // Only a change from the previous row opens a group, so the rows must arrive with each
            // group together: 01, 01, 02 gives two nodes, but 01, 02, 01 would give three. Testing
            // grupo as well covers the first row, whose code could be empty and equal to the
            // initial ultimo.
            if (!grupo || f.grupo != ultimo) {
                grupo = fNodo(clase, f.grupo + S(")  ") + f.descGrupo, gastos ? 3 : 4);
                ultimo = f.grupo;
            }
            QTreeWidgetItem* sub = fNodo(grupo, f.subGrupo + S(".  ") + f.descSubGrupo, 5);
            pPonConceptos(sub, f.subGrupo);
        }
    }
    tArbol->expandAll();
}

// The error text is not shown: whatever concepts were delivered before a failure are still added,
// and the caller carries on with the next subgroup.
void frmConsEstructuraGastos::pPonConceptos(QTreeWidgetItem* subGrupo, const QString& codigo) {
    QVector<clsConceptoEstructura> conceptos;
    QString error;
    fConceptosSubgrupo(codigo, conceptos, error);  // an error ends the subgroup's concepts
    for (const clsConceptoEstructura& c : conceptos) {
        auto* n = new QTreeWidgetItem(subGrupo);
        n->setText(0, c.codigo + S("   ") + c.nombre);
        n->setData(0, kRolImagen, 1);
        n->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    }
}

// The activation is hooked up here and not in the constructor, because the window only has an MDI
// frame to follow once it has been placed in one.
void frmConsEstructuraGastos::showEvent(QShowEvent* ev) {
    clsVentanaDatos::showEvent(ev);
    pSigueActivacion(this, m_marco, [this] { pActivada(); });
}

void frmConsEstructuraGastos::pActivada() {
    // Activations that come while a tiling is pending are dropped, so several in a row cause one
    // tiling. The flag is cleared last, after the tiling and the layout, which keeps activations
    // raised by the tiling itself from queuing another.
    if (m_ordenando) return;
    m_ordenando = true;
    QPointer<frmConsEstructuraGastos> yo(this);
    QTimer::singleShot(0, this, [yo] {
        if (!yo) return;
        if (yo->m_marco) pMosaicoHorizontal(yo->m_marco->mdiArea());
        yo->pColoca();
        yo->m_ordenando = false;
    });
}

void frmConsEstructuraGastos::resizeEvent(QResizeEvent* ev) {
    clsVentanaDatos::resizeEvent(ev);
    pColoca();
}

void frmConsEstructuraGastos::pColoca() {
    const int barra = xpMenuSupKlimo1->sizeHint().height();
    xpMenuSupKlimo1->setGeometry(0, 0, width(), barra);
    // The tree starts 5 pixels below the bar. In a very small window the subtractions go below
    // zero, and qMax turns that into an empty tree area.
    tArbol->setGeometry(0, barra + 5, qMax(0, width() - fPixeles(200)), qMax(0, height() - barra - fPixeles(400)));
}

// ---- the copy ----

frmTrasEstruc::frmTrasEstruc(QWidget* parent) : clsVentanaDatos(S("frmTrasEstruc"), parent) {
    setWindowTitle(S("Traspaso de Estructuras de Costes."));
    auto* v = new QVBoxLayout(this);
    v->addWidget(fRotuloNegrita(S("Asistente Traspaspo Estructuras de coste"), this));
    auto* instruccion = new QLabel(S("Seleccione las diferentes explotaciones a traspasar la estructura"), this);
    instruccion->setWordWrap(true);
    v->addWidget(instruccion);
    LisTablas = fNombrado<QListWidget>("LisTablas", this);
    // Each click toggles one farm without releasing the others, so several can be chosen without a
    // modifier key.
    LisTablas->setSelectionMode(QAbstractItemView::MultiSelection);
    v->addWidget(LisTablas, 1);
    auto* seleccion = new QHBoxLayout;
    PushButton1[0] = new QPushButton(S("Seleccionar todos"), this);
    PushButton1[1] = new QPushButton(S("deseleccionar todos"), this);
    for (int i = 0; i < 2; ++i) {
        PushButton1[i]->setObjectName(QStringLiteral("PushButton1_%1").arg(i));
        PushButton1[i]->setAutoDefault(false);
        seleccion->addWidget(PushButton1[i]);
    }
    seleccion->addStretch();
    v->addLayout(seleccion);
    v->addLayout(fFilaBotones(
        this, {{&BotonCancelar, S("Cancelar"), S("Boton0")}, {&BotonAceptar, S("Aceptar"), S("Boton2")}}, true));
    connect(PushButton1[0], &QPushButton::clicked, LisTablas, &QListWidget::selectAll);
    connect(PushButton1[1], &QPushButton::clicked, LisTablas, &QListWidget::clearSelection);
    connect(BotonCancelar, &QPushButton::clicked, this, [this] { fMarco()->close(); });
    connect(BotonAceptar, &QPushButton::clicked, this, &frmTrasEstruc::pTraspasaEstructura);
}

// Lines are appended without clearing the list, so a second call would repeat the farms. Those
// returned along with a failure are added too; the caller decides what to do with the false.
bool frmTrasEstruc::pCargaListaExplotaciones() {
    bool ok = false;
    LisTablas->addItems(fExplotacionesTraspaso(ok));
    return ok;
}

void frmTrasEstruc::pCarga() {
    const bool ok = pCargaListaExplotaciones();
    // a user who may only read copies nothing
    BotonAceptar->setEnabled(!fSoloLectura());
    // 3600 twips high, 6360 wide
    pFijaTamanoForm(this, 3600, 6360);
    pCentraForm(this);
    if (!ok) {
        fMuestraMensaje(S("Ha ocurrido un error al cargar las empresas") + QLatin1Char('\n') + S("Este proceso se cerrará."),
                        S("ATENCIÓN"), Icono::Aviso, S("Consulte con su Proveedor"), QString(), Boton::Aceptar);
        // The close waits for the next turn of the event loop, so pCarga returns to its caller
        // before the frame goes away. The guarded pointer covers the window being destroyed in the
        // meantime.
        QPointer<frmTrasEstruc> yo(this);
        QTimer::singleShot(0, this, [yo] {
            if (yo) yo->fMarco()->close();
        });
    }
}

// The fixed size is applied again after a resize, so a frame that is tiled or stretched does not
// leave the form at another size.
void frmTrasEstruc::resizeEvent(QResizeEvent* ev) {
    clsVentanaDatos::resizeEvent(ev);
    pFijaTamanoForm(this, 3600, 6360);
}

void frmTrasEstruc::pTraspasaEstructura() {
    // Repeated here although pCarga disables the button, because this method is public and can be
    // called without it.
    if (fSoloLectura()) return;
    QStringList destinos;
    for (int i = 0; i < LisTablas->count(); ++i)
        if (LisTablas->item(i)->isSelected()) destinos << LisTablas->item(i)->text().left(2);
    QStringList fallidas;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool todas = fTraspasaEstructura(destinos, fallidas);
    // The cursor is restored before the messages, otherwise they would appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    // Failures are reported farm by farm, each message waiting for its answer; the success message
    // depends on the overall result and not on this list being empty.
    for (const QString& farm : fallidas)
        fMuestraMensaje(S("Se produjo un error en el traspaso de Estructuras, Esplotación..: ") + farm, S("Error"),
                        Icono::Error, S("Esta explotación deberá revisarla manualmente"), QString(), Boton::Aceptar);
    if (todas)
        fMuestraMensaje(S("Proceso finalizado correctamente"), S("Atención"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
}

// Each name must match the one its constructor passes to clsVentanaDatos.
void pRegistraVentanasEstructura() {
    pRegistraConCarga<frmConsEstructuraGastos>("frmConsEstructuraGastos");
    pRegistraConCarga<frmTrasEstruc>("frmTrasEstruc");
}
