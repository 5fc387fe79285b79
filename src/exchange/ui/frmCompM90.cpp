/*
 * Compares the animals of the opener's collection with the codes of one reader file. pPrepara runs
 * the whole visit: it checks that there are files, fills Lista, shows the dialog and, once that
 * closes, hands back the name in m_fic. While it is open, choosing a row runs pMuestraFichero,
 * which only displays codes, and the bar's action runs pComprueba, which does the comparison.
 */
#include "exchange/ui/frmCompM90.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "exchange/FicherosLector.h"
#include "exchange/ui/VentanaLector.h"
#include "exchange/SelectorLector.h"
#include "framework/ui/Formularios.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "platform/TextoFuente.h"

namespace {

void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }

}  // namespace

frmCompM90::frmCompM90(QWidget* parent)
    : clsDialogoLector(parent, "frmCompM90", S("Comprobación de M90"),
                       fIconoLector(S("Primas"), QStyle::SP_DialogApplyButton), S("Comprobar Códigos")) {
    mCuerpo->addWidget(Lista, 2);
    mCuerpo->addLayout(fCodigosDialogoLector(this, lCodigos, TotalFic), 3);
    lComprueba = fListaLector(this, "lComprueba", {S("Crotal"), S("Línea")});
    mCuerpo->addWidget(lComprueba, 3);
    // a file is shown when its row becomes the current one, by a click or by the arrow keys
    connect(Lista, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The item is null when the list is left without a current row; there is no file to show
        // then.
        if (item) pMuestraFichero(item->data(0, Qt::UserRole).toString());
    });
}

void frmCompM90::pPrepara(clsColeccion<clsM90>& mColec, QString& mFic) {
    // Cleared before anything else, so that the early return below also leaves the caller with "no
    // file compared".
    mFic.clear();
    if (!fHayFicheros(S("No existen ficheros para contrastar"))) return;
    // The dialog object can be shown again, and a name from an earlier visit must not be returned.
    m_fic.clear();
    pLlenaLista();
    pMuestra(mColec);
    mFic = m_fic;
}

void frmCompM90::pLlenaLista() { pLlenaFicheros(false); }

void frmCompM90::pMuestraFichero(const QString& nombre) {
    if (Lista->topLevelItemCount() == 0) {
        TotalFic->setText(S("Total Animales 0"));
        return;
    }
    if (nombre.isEmpty()) return;
    // Emptied before reading: after a failed read no codes remain, and pComprueba refuses to run
    // on an empty code list.
    lCodigos->clear();
    QStringList leidos;
    if (!fCodigosLector(QDir(m_carpeta).filePath(nombre), leidos)) {
        pError(S("No se puede leer el fichero ") + nombre);
        return;
    }
    const QIcon icono = fIconoLector(S("Term_M90"), QStyle::SP_FileIcon);
    // Stands in for the opener's collection when the dialog is not up and m_coleccion is null.
    const clsColeccion<clsM90> vacia;
    for (const QString& r : leidos) {
        auto* it = new QTreeWidgetItem(lCodigos, {r, fConversionComprobacion(r, m_coleccion ? *m_coleccion : vacia)});
        it->setIcon(0, icono);
    }
    TotalFic->setText(S("Total Animales ") + QString::number(leidos.size()));
}

void frmCompM90::LPBoton(int Index) {
    if (Index == 0) reject();
    else if (Index == 1) pComprueba();
}

void frmCompM90::pComprueba() {
    if (Lista->topLevelItemCount() == 0 || lCodigos->topLevelItemCount() == 0 || !m_coleccion) return;
    const QTreeWidgetItem* actual = Lista->currentItem();
    if (!actual) return;
    const QString nombre = actual->data(0, Qt::UserRole).toString();
    lComprueba->clear();
    const QString ruta = QDir(m_carpeta).filePath(nombre);
    // The file may have gone since the list was filled, so it is looked for again; the refill then
    // drops its row.
    if (!QFileInfo(ruta).isFile()) {
        pError(S("El fichero ") + nombre + S(" no existe"));
        m_fic = nombre;
        pLlenaLista();
        return;
    }
    QStringList leidos;
    // The file is read afresh instead of taking the codes on display, so the check uses its
    // present contents.
    if (!fCodigosLector(ruta, leidos)) {
        pError(S("No se puede leer el fichero ") + nombre);
        return;
    }
    const QVector<int> faltan = fCompruebaColeccion(leidos, *m_coleccion);
    if (!faltan.isEmpty()) {
        const QIcon aviso = fIconoLector(S("warning"), QStyle::SP_MessageBoxWarning);
        for (int i : faltan) {
            // `faltan` holds positions counted from 1, as the grid's lines are: position 3 reads
            // element at(2) and shows "3" under "Línea".
            auto* it = new QTreeWidgetItem(lComprueba, {m_coleccion->at(i - 1).mNumIden, QString::number(i)});
            it->setIcon(0, aviso);
        }
        fMuestraMensaje(S("COMPROBACIÓN DE ALTAS CON ERRORES"), S("ATENCION"), Icono::Aviso, QString(), QString(),
                        Boton::Aceptar);
    } else {
        auto* it = new QTreeWidgetItem(lComprueba, {S("COMPROBACIÓN OK!!!")});
        it->setIcon(0, fIconoLector(S("Entrar32png"), QStyle::SP_DialogApplyButton));
    }
    // Recorded whether or not animals were missing; with several checks in one visit, the last
    // name is the one pPrepara returns.
    m_fic = nombre;
    // The refill leaves no current row, so the user must pick a file again before another check;
    // lComprueba keeps the result on view.
    pLlenaLista();
}
