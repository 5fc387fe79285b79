/*
 * Lists reader files and, on accepting, deletes or restores one. Mode and kind have no fields of
 * their own: they are the texts of lblQueEs and lblAltaBaja, from which fCarpetaListada works out
 * the folder, so a button handler sets its label before it calls pLlenaLista. pAcepta reads the
 * same mode label to choose between deleting and copying. pCarga has to set m_carpeta first, since
 * the list stays empty without it.
 */
#include "exchange/ui/frmBorRecuFic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "exchange/FicherosLector.h"
#include "exchange/RecepcionTerminal.h"
#include "exchange/ui/VentanaLector.h"
#include "framework/RutinasForm.h"
#include "framework/ui/ActivacionSubventana.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "platform/TextoFuente.h"

namespace {

// These texts are compared as well as shown: lblQueEs holding exactly kBorrado is what makes the
// mode deletion, and any other text means recovery.
const QString kBorrado = QStringLiteral("Opción Borrado");
const QString kRecuperar = QStringLiteral("Opción Recuperar");

void pAviso(const QString& m) { fMuestraMensaje(m, S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Aceptar); }
void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }

// The kind folder of a kind label.
QString fSubcarpeta(const QString& clase) {
    if (clase == QLatin1String("Altas")) return S("FicAltas");
    if (clase == QLatin1String("Bajas")) return S("FicBajas");
    if (clase == QLatin1String("Lotes")) return S("FicLotes");
    // The fallback also serves treatments: the button passes "Tratam", which matches none of the
    // labels above. A new kind needs its own line here or it will list this folder.
    return S("FicTratam");
}

// The list's width in a mode: at most that many twips, narrower where the window's room and the
// kind buttons beside it leave less.
void pAnchoListaEn(QTreeWidget* lista, long twips) {
    // With no minimum the layout may shrink the list below its contents; the maximum alone sets
    // the mode's width.
    lista->setMinimumWidth(0);
    lista->setMaximumWidth(fPixeles(twips));
}

}  // namespace

frmBorRecuFic::frmBorRecuFic(QWidget* parent) : clsVentanaDatos(S("frmBorRecuFic"), parent) { pConstruye(); }

void frmBorRecuFic::pConstruye() {
    setWindowTitle(S("Recuperación/Borrado de ficheros"));
    QVBoxLayout* raiz = nullptr;
    QFont negrita;
    auto* cuerpo = fCuerpoVentanaLector(this, S("Recuperación y borrado ficheros de terminal"),
                                        S("Elija opción  (Recuperar o Borrar) y pulse Iniciar."), raiz, &negrita);

    // Fills the member passed by reference and also returns the button, so that it can be created
    // inside the addWidget call.
    auto boton = [this](QPushButton*& b, const char* nombre, const char* texto) {
        b = new QPushButton(S(texto), Fondo);
        b->setObjectName(S(nombre));
        return b;
    };
    auto* modos = new QHBoxLayout;
    modos->addWidget(boton(xpRecuperar, "xpRecuperar", "Recuperar"));
    modos->addWidget(boton(xpBorrar, "xpBorrar", "Borrar"));
    lblQueEs = new QLabel(kBorrado, Fondo);
    lblQueEs->setObjectName(S("lblQueEs"));
    lblQueEs->setFont(negrita);
    modos->addWidget(lblQueEs, 1);
    cuerpo->addLayout(modos);

    auto* medio = new QHBoxLayout;
    Ficheros = new QTreeWidget(Fondo);
    Ficheros->setObjectName(S("Ficheros"));
    Ficheros->setColumnCount(3);
    Ficheros->setHeaderLabels({S("Nombre"), S("Fecha"), S("Fechammmm")});
    Ficheros->setRootIsDecorated(false);
    Ficheros->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Ficheros->setSortingEnabled(false);
    Ficheros->header()->setSectionsClickable(true);
    Ficheros->header()->setStretchLastSection(false);
    Ficheros->setColumnWidth(0, fPixeles(1635));
    Ficheros->setColumnWidth(1, fPixeles(1000));
    Ficheros->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // This column exists only as a sort key for pOrdena; its heading is never seen.
    Ficheros->setColumnHidden(2, true);
    connect(Ficheros->header(), &QHeaderView::sectionClicked, this, [this](int c) { pOrdena(c); });
    medio->addWidget(Ficheros, 1);
    auto* clases = new QVBoxLayout;
    lblAltaBaja = new QLabel(S("Altas"), Fondo);
    lblAltaBaja->setObjectName(S("lblAltaBaja"));
    lblAltaBaja->setFont(negrita);
    clases->addWidget(lblAltaBaja);
    clases->addWidget(boton(xpAltas, "xpAltas", "Altas"));
    clases->addWidget(boton(xpBajas, "xpBajas", "Bajas"));
    clases->addWidget(boton(xpLotes, "xpLotes", "Lotes"));
    // A local is enough: the button belongs to Fondo, and it is needed here only to place and
    // connect it.
    QPushButton* xpTratam = nullptr;
    clases->addWidget(boton(xpTratam, "xpTratam", "Tratamientos"));
    clases->addStretch(1);
    medio->addLayout(clases);
    medio->addStretch(1);
    cuerpo->addLayout(medio, 1);

    pFilaBotonesVentana(*this, raiz, {{0, "      Cancelar"}, {2, "      Aceptar"}}, {2, 0});
    connect(xpBorrar, &QPushButton::clicked, this, [this] { pModoBorrar(); });
    connect(xpRecuperar, &QPushButton::clicked, this, [this] { pModoRecuperar(); });
    connect(xpAltas, &QPushButton::clicked, this, [this] { pClase(S("Altas")); });
    connect(xpBajas, &QPushButton::clicked, this, [this] { pClase(S("Bajas")); });
    connect(xpLotes, &QPushButton::clicked, this, [this] { pClase(S("Lotes")); });
    connect(xpTratam, &QPushButton::clicked, this, [this] { pClase(S("Tratam")); });
}

void frmBorRecuFic::pCarga() {
    pIniciaForm(this, 6750, 6120);
    pFijaTamanoForm(this, 6750, 6120);
    QString base;
    // Must come before pLlenaLista, which lists this folder or one of its subfolders.
    m_carpeta = fCreaCarpetasLector(gConfiguracion().Explotacion.trimmed(), base);
    lblQueEs->setText(kBorrado);
    pLlenaLista();
    pAnchoListaEn(Ficheros, 5505);
}

QString frmBorRecuFic::fCarpetaListada() const {
    // Deletion works on the pending files in the reader folder itself and ignores the kind. In
    // recovery with "Bajas" shown, the result is the subfolder FicBajas of m_carpeta.
    if (lblQueEs->text() == kBorrado) return m_carpeta;
    return QDir(m_carpeta).filePath(fSubcarpeta(lblAltaBaja->text()));
}

void frmBorRecuFic::pLlenaLista() {
    Ficheros->clear();
    // Without a reader folder the list is left empty, and pAcepta then returns at once.
    if (m_carpeta.isEmpty()) return;
    const QString carpeta = fCarpetaListada();
    const QIcon icono = fIconoRecurso(S("term_M90"));
    for (const QString& nombre : fFicherosLector(carpeta)) {
        const QDate fecha = fFechaFicheroLector(QDir(carpeta).filePath(nombre));
        auto* item = new QTreeWidgetItem(
            Ficheros, {nombre, fecha.toString(S("dd/MM/yyyy")), fecha.toString(S("yyyyMMdd"))});
        item->setIcon(0, icono);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // pAcepta takes the name from here, not from the text of the column.
        item->setData(0, Qt::UserRole, nombre);
    }
}

void frmBorRecuFic::pModoBorrar() {
    pAnchoListaEn(Ficheros, 5205);
    // The label has to change before the refill, or the list would still show the folder of the
    // previous mode.
    lblQueEs->setText(kBorrado);
    pLlenaLista();
}

void frmBorRecuFic::pModoRecuperar() {
    lblQueEs->setText(kRecuperar);
    pAnchoListaEn(Ficheros, 3825);
    // Recovery always starts at "Altas", whatever kind was shown before; the label must be set
    // before the list is filled from it.
    lblAltaBaja->setText(S("Altas"));
    xpAltas->setFocus();
    pLlenaLista();
}

void frmBorRecuFic::pClase(const QString& clase) {
    // In deletion mode the label changes too, but the refill reads the same pending folder.
    lblAltaBaja->setText(clase);
    pLlenaLista();
}

void frmBorRecuFic::pOrdena(int columna) {
    // "Fecha" sorts by its hidden yyyymmdd twin, so that dates sort in calendar order
    const int clave = columna == 1 ? 2 : columna;
    // m_ordenDescendente remembers the column last sorted descending. Starting from -1, a first
    // click on column 1 sorts descending and stores 1; a second sorts ascending and stores -1; a
    // third is descending again. Clicking a different column starts with descending.
    if (columna != m_ordenDescendente) {
        Ficheros->sortItems(clave, Qt::DescendingOrder);
        m_ordenDescendente = columna;
    } else {
        Ficheros->sortItems(clave, Qt::AscendingOrder);
        m_ordenDescendente = -1;
    }
}

// Index 2 is the accept button, whose work is pAcepta; 0 is the cancel button, which LPTecla also
// uses for Escape.
void frmBorRecuFic::LPBoton(int Index) { pBotonTarea(*this, Index, false, 2, [this] { pAcepta(); }); }

void frmBorRecuFic::LPTecla(int tecla) {
    // Escape closes the window at once, without a question
    if (tecla == Tecla::Esc) LPBoton(0);
}

void frmBorRecuFic::pAcepta() {
    if (Ficheros->topLevelItemCount() == 0) return;
    QTreeWidgetItem* elegido = nullptr;
    // The list allows several rows to be selected, but one run handles one file: the first
    // selected in the order displayed.
    for (int i = 0; i < Ficheros->topLevelItemCount() && !elegido; ++i)
        if (Ficheros->topLevelItem(i)->isSelected()) elegido = Ficheros->topLevelItem(i);
    if (!elegido) {
        pAviso(S("Debe seleccionar un fichero"));
        return;
    }
    const QString nombre = elegido->data(0, Qt::UserRole).toString();
    // The name becomes part of paths that are deleted or written below, so one that is not a plain
    // file name stops here, before any path is built.
    if (!fEsNombreFicheroSimple(nombre)) {
        pError(S("Nombre de fichero incorrecto: ") + nombre);
        return;
    }
    // a pending file of that name, whatever its case, is the one deleted or replaced
    const QString pendiente = fFicheroSinMayusculas(m_carpeta, nombre);
    if (lblQueEs->text() == kBorrado) {
        // a pending file has no filed copy: it goes only when the user says so
        if (fMuestraMensaje(S("¿Desea borrar el fichero ") + nombre + S(" (S/N)?"), S("ATENCIÓN"), Icono::Aviso,
                            QString(), QString(), Boton::SiNo, Boton::No) != Boton::Si)
            return;
        QFile f(pendiente);
        if (!f.remove()) {
            pError(nombre + S(": ") + f.errorString());
            return;
        }
    } else {
        // a failed copy leaves the pending file as it was and no half copy
        QString error;
        // In this branch fCarpetaListada gives the folder of the kind shown, so the copy goes from
        // there to the pending folder. No question is asked first, unlike deletion.
        if (!fCopiaFicheroLector(QDir(fCarpetaListada()).filePath(nombre), pendiente, &error)) {
            pError(nombre + S(": ") + error);
            return;
        }
    }
    // Refilled before the notice, so that the list behind the message already shows the result.
    pLlenaLista();
    pAviso(S("Proceso Finalizado"));
}

void frmBorRecuFic::showEvent(QShowEvent* ev) {
    clsVentanaDatos::showEvent(ev);
    // Retried at each show until the link succeeds; m_enlazada then keeps a second one from being
    // made, which would call pActivacion twice.
    if (!m_enlazada) m_enlazada = fEnlazaActivacionSubventana(this, [this] { pActivacion(); });
    pActivacion();
}

void frmBorRecuFic::changeEvent(QEvent* ev) {
    clsVentanaDatos::changeEvent(ev);
    if (ev->type() == QEvent::ActivationChange && isActiveWindow()) pActivacion();
}

// Puts the focus on the delete button at each activation. It waits for the event loop because Qt
// may still be restoring the focus while the show or activation event is handled, and would
// override an immediate setFocus. The QPointer covers a button deleted in the meantime.
void frmBorRecuFic::pActivacion() {
    QPointer<QPushButton> b(xpBorrar);
    QTimer::singleShot(0, this, [b] {
        if (b) b->setFocus();
    });
}

void pRegistraVentanaBorRecuFic() { pRegistraConCarga<frmBorRecuFic>("frmBorRecuFic"); }
