/*
 * Shows the workbooks of a folder as a one-level tree and hands the chosen one to the desktop.
 * pLlenaLista stores a key in each node, and fAbre, reached by activating a node or by the open
 * button, turns that key back into a path.
 */
#include "exchange/ui/frmOpenExcel.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "common/clsRegistroVentanas.h"
#include "exchange/CarpetaLibros.h"
#include "exchange/ui/VentanaLector.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "platform/TextoFuente.h"

namespace {
// Height first, then width: the order in which pCarga passes them to pFijaTamanoForm.
constexpr long kAlto = 4020, kAncho = 6345;
}  // namespace

frmOpenExcel::frmOpenExcel(QWidget* parent) : clsVentanaDatos(S("frmOpenExcel"), parent) {
    setWindowTitle(S("Apertura de Ficheros Excel"));
    QVBoxLayout* raiz = nullptr;
    QVBoxLayout* cuerpo =
        fCuerpoVentanaLector(this, S("Apertura Ficheros Excel"), S("Seleccione el fichero y pulse abrir"), raiz);
    Lista = new QTreeWidget(Fondo);
    Lista->setObjectName(S("Lista"));
    Lista->setColumnCount(1);
    Lista->header()->hide();
    cuerpo->addWidget(Lista, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    pBotonesPie(this, botones, cmbBoton, S("Cancelar"), S("Abrir"));
    cuerpo->addLayout(botones);
    connect(Lista, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* n) { fAbre(n); });
}

void frmOpenExcel::pCarga() {
    pLlenaLista();
    pFijaTamanoForm(this, kAlto, kAncho);
    pCentraForm(this);
}

// The root's key is "ri" and a workbook's is "P" plus its file name, so fAbre can tell them apart.
// With no workbooks the root stays alone and carries the notice as its text.
void frmOpenExcel::pLlenaLista() {
    Lista->clear();
    const QStringList libros = fLibrosCarpeta();
    auto* raiz = new QTreeWidgetItem(Lista);
    raiz->setData(0, Qt::UserRole, S("ri"));
    if (libros.isEmpty()) {
        raiz->setText(0, S("No Existen Modelos de Certificación"));
        return;
    }
    raiz->setText(0, S("Modelos de Certificación"));
    raiz->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    for (const QString& n : libros) {
        auto* hijo = new QTreeWidgetItem(raiz);
        hijo->setText(0, n);
        hijo->setData(0, Qt::UserRole, S("P") + n);
        hijo->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    }
    raiz->setExpanded(true);
}

bool frmOpenExcel::fAbre(QTreeWidgetItem* nodo) {
    if (!nodo) return false;
    const QString clave = nodo->data(0, Qt::UserRole).toString();
    if (!clave.startsWith(QLatin1Char('P'))) return false;
    // The key "Pmodelo.xls" gives "modelo.xls". The path is built now, from the folder as it
    // stands at this moment, not when the tree was filled.
    const QString ruta = QDir(fCarpetaLibros()).filePath(clave.mid(1));
    // a file gone since it was listed opens nothing
    if (!QFileInfo(ruta).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

void frmOpenExcel::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    // With no current node fAbre gets null and returns false. The window stays open whether or not
    // a file was opened.
    if (Index == 1) fAbre(Lista->currentItem());
}

void pRegistraVentanaOpenExcel() { pRegistraConCarga<frmOpenExcel>("frmOpenExcel"); }
