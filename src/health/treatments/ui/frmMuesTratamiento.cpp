/*
 * Lists an animal's treatments in a modal window, with a print button and a way to add another.
 * The animal code and the reference day are plain members that must be set before the window is
 * shown, because the first showing loads the list from them. Printing and adding read the same
 * code at the moment of the click. Adding closes this window first and then calls the hook that
 * opens the record form.
 */
#include "health/treatments/ui/frmMuesTratamiento.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/RotuloNegrita.h"
#include "health/treatments/ConsultasTratamientos.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

// Q_INIT_RESOURCE declares an external function, so it has to be used outside any namespace; that
// is why this is a plain static function.
static void pIniciaRecursosTratamientos() { Q_INIT_RESOURCE(health); }

namespace {
}  // namespace

frmMuesTratamiento::frmMuesTratamiento(QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()) {
    pIniciaRecursosTratamientos();
    setObjectName(S("frmMuesTratamiento"));
    setWindowTitle(S("Consulta de Tratamiento"));
    auto* raiz = new QVBoxLayout(this);
    Label1 = fRotuloNegrita(QString(), this, S("Label1"));
    raiz->addWidget(Label1);
    // The order counts: pCarga finds the icon by its position in this list.
    ImageList1 = {fIconoRecurso(S("Tratamiento")), fIconoRecurso(S("PeriodoSupre"))};
    lLista = new QTreeWidget(this);
    lLista->setObjectName(S("lLista"));
    lLista->setRootIsDecorated(false);
    lLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lLista->setHeaderLabels({S("Explotación"), S("Fecha Tratamiento"), S("Fecha Supresión"), S("Producto"),
                             S("Naturaleza"), S("Proveedor"), S("Cantidad"), S("Nº Crotal"), S("Nº Receta")});
    // The widths add up to 13870, more than the 9525 units the window is given below; showEvent
    // then stretches the window over the screen's width.
    const int anchos[9] = {1200, 1200, 1200, 2000, 2000, 2500, 500, 1635, 1635};
    for (int c = 0; c < 9; ++c) lLista->setColumnWidth(c, fPixeles(anchos[c]));
    // Column 6 is the quantity. The header and the items are aligned separately, so pCarga repeats
    // this for each row.
    lLista->headerItem()->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    raiz->addWidget(lLista, 1);
    Label2 = new QLabel(S("Para Añadir un nuevo tratamiento pulse al botón Añadir."), this);
    Label2->setObjectName(S("Label2"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(Label2, 1);
    const char* textos[3] = {"Salir", "Imprimir", "Añadir"};
    for (int i = 0; i < 3; ++i) {
        Boton[i] = new QPushButton(S(textos[i]), this);
        // The three buttons share one object name, so a search by name can't tell them apart; use
        // the index in Boton.
        Boton[i]->setObjectName(S("Boton"));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them.
        Boton[i]->setAutoDefault(false);
    }
    // The order on screen is 1, 2, 0, while the indexes keep their meaning: 0 leaves, 1 prints, 2
    // adds.
    barra->addWidget(Boton[1]);
    barra->addWidget(Boton[2]);
    barra->addWidget(Boton[0]);
    raiz->addLayout(barra);
    connect(Boton[0], &QPushButton::clicked, this, &QDialog::reject);
    connect(Boton[1], &QPushButton::clicked, this,
            [this] { fSacaListado([&](QString& error) { return pImprimeFichaMedica(mNumIden, error); }); });
    connect(Boton[2], &QPushButton::clicked, this, &frmMuesTratamiento::pAnadir);
    // the treatment record form, when it is installed
    Boton[2]->setEnabled(static_cast<bool>(gEnganches().pManTratamiento));
    resize(fPixeles(9525), fPixeles(4980));
}

// Both members are set before exec, since showEvent loads the list from them.
void frmMuesTratamiento::pMuestra(const QString& numIden, const QString& fecFinal) {
    frmMuesTratamiento w;
    w.mNumIden = numIden;
    w.mFecFinal = fecFinal;
    w.exec();
}

void frmMuesTratamiento::pCarga() {
    // Tells showEvent that the list is loaded, so a call made before showing isn't repeated. A
    // later direct call still reloads, as the list is cleared first.
    m_cargada = true;
    Label1->setText(S("Consulta de Tratamiento Nº Crotal...: ") + mNumIden);
    lLista->clear();
    QVector<clsLineaTratamiento> lineas;
    pCargaListaTratamientos(mNumIden, mFecFinal, lineas);
    for (const clsLineaTratamiento& l : lineas) {
        // Building the item with the list as its parent appends it and hands over its ownership.
        // The texts must follow the order of the header labels.
        auto* item = new QTreeWidgetItem(lLista, QStringList{l.explotacion, l.fecha, l.fecSupresion, l.producto,
                                                             l.naturaleza, l.proveedor, l.cantidad, l.numIden, l.receta});
        // The picture number counts from 1: 1 gives position 0, "Tratamiento", and 2 gives
        // position 1, "PeriodoSupre". Any other number gives an empty icon, not a failure.
        item->setIcon(0, ImageList1.value(l.imagen - 1));
        // The number is kept beside the icon because an icon can't be read back as a number.
        item->setData(0, Qt::UserRole, l.imagen);
        item->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Only the margins are set here, 50 units on each side making up the 100; the layout does the
// stretching.
void frmMuesTratamiento::pAcomoda() {
    // the list fills the inner width less 100 twips; the buttons keep to the right edge
    const int margen = fPixeles(50);
    if (layout()) layout()->setContentsMargins(margen, margen, margen, margen);
}

void frmMuesTratamiento::showEvent(QShowEvent* ev) {
    if (!m_cargada) pCarga();
    // On the first showing the window goes to the top left of the usable screen and takes its full
    // width, keeping its height. Later showings leave the size and place as they are.
    if (m_primeraVez) {
        m_primeraVez = false;
        if (QScreen* p = screen()) {
            const QRect r = p->availableGeometry();
            setGeometry(r.left(), r.top(), r.width(), height());
        }
    }
    QDialog::showEvent(ev);
    pAcomoda();
}

void frmMuesTratamiento::resizeEvent(QResizeEvent* ev) {
    QDialog::resizeEvent(ev);
    if (!isMinimized()) pAcomoda();
}

void frmMuesTratamiento::pAnadir() {
    // The hook and the code are copied to locals before accept, so nothing is read from the window
    // once it has been closed. When pMuestra opened it, exec returns after this slot ends, hence
    // after the hook returns.
    const auto abre = gEnganches().pManTratamiento;
    if (!abre) return;
    const QString codigo = mNumIden;
    accept();
    abre(codigo, QString());
}
