/*
 * Drives one opening of the reader-file dialog: pPrepara resets the state, fills the list and, for
 * a kind other than "Lotes", the date tree, then shows the window through pMuestra and copies the
 * results out. Both widgets feed pElementoActual, which turns the key of a row into a file name
 * for pLeeFichero. That method fills m_lineas and the code list and, last of all, sets m_leido.
 * pAgreagaColec takes the file and its codes from those two members, not from the selected row, so
 * they must change together.
 */
#include "exchange/ui/frmDatTerminal.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "exchange/FicherosLector.h"
#include "exchange/ui/VentanaLector.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "platform/TextoFuente.h"

namespace {

void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }

}  // namespace

QPixmap fExtraeIcono(const QString& nombre) {
    const QString ruta = S(":/iconos/") + nombre;
    return QFile::exists(ruta) ? QPixmap(ruta) : QPixmap();
}

QVector<QIcon> fCortaTira(const QPixmap& tira, int piezas) {
    QVector<QIcon> r;
    // A strip that could not be loaded, or a count of zero or less, gives an empty vector; the
    // test also keeps the division below from dividing by zero.
    if (tira.isNull() || piezas <= 0) return r;
    // Whole-number division: a strip 180 pixels wide cut into 11 gives pieces of 16, and the 4
    // pixels left over at the right edge go unused.
    const int ancho = tira.width() / piezas;
    for (int i = 0; i < piezas; ++i) r << QIcon(tira.copy(i * ancho, 0, ancho, tira.height()));
    return r;
}

frmDatTerminal::frmDatTerminal(QWidget* parent)
    : clsDialogoLector(parent, "frmDatTerminal", S("Ficheros de lectura del terminal...."),
                       fIconoLector(S("Validar_16"), QStyle::SP_DialogApplyButton), S("Incorporar fichero")) {
    auto* izq = new QVBoxLayout;
    mCuerpo->addLayout(izq, 2);
    izq->addWidget(Lista, 1);
    TreeV1 = new QTreeWidget(this);
    TreeV1->setObjectName(S("TreeV1"));
    TreeV1->setHeaderHidden(true);
    TreeV1->hide();
    izq->addWidget(TreeV1, 1);
    auto* der = fCodigosDialogoLector(this, lCodigos, TotalFic);
    mCuerpo->addLayout(der, 3);
    Progreso = new QProgressBar(this);
    Progreso->setObjectName(S("Progreso"));
    Progreso->setValue(0);
    der->addWidget(Progreso);
    // a file is read when its row becomes the current one, by a click or by the arrow keys
    connect(Lista, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { pElementoActual(item, false); });
    connect(TreeV1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { pElementoActual(item, true); });
}

void frmDatTerminal::pPrepara(clsColeccion<clsM90>& mColec, bool& bAck, const QString& m_QueEs, QString& mCodfic) {
    if (!fHayFicheros(S("No existen ficheros para incorporar"))) {
        bAck = false;
        return;
    }
    // State left by an earlier opening is dropped here, so that a file read then can be neither
    // incorporated nor returned now. Resetting m_historico makes the first file read load
    // m_terminaciones afresh.
    m_queEs = m_QueEs;
    m_ack = bAck;
    m_incorporado = false;
    m_codfic.clear();
    m_leido.clear();
    m_lineas.clear();
    m_historico = false;
    pLlenaLista();
    if (m_queEs != S("Lotes")) {
        TreeV1->show();
        pLlenaArbol();
    }
    pMuestra(mColec);
    bAck = m_ack;
    mCodfic = m_codfic;
}

void frmDatTerminal::pLlenaLista() { pLlenaFicheros(m_queEs == S("Tratam")); }

void frmDatTerminal::pLlenaArbol() {
    // Clearing and filling the tree would otherwise report changes of the current item and could
    // read a file before the user has chosen one.
    const QSignalBlocker bloqueo(TreeV1);
    TreeV1->clear();
    const QVector<QIcon> imagenes = fCortaTira(fExtraeIcono(S("Tolbarr2.bmp")), 11);
    // Picture numbers count from 1, so imagen(5) is the fifth piece, at index 4. When the strip is
    // missing the vector is empty and value() gives a null icon instead of failing.
    const auto imagen = [&](int id) { return imagenes.value(id - 1); };
    auto* raiz = new QTreeWidgetItem(TreeV1, {S("Ficheros de Tratamientos")});
    // The key kept in UserRole tells the nodes apart: "ri" for the root, "D" plus yymmdd for a
    // date, "F" plus the file name for a file. pElementoActual relies on the first letter.
    raiz->setData(0, Qt::UserRole, S("ri"));
    raiz->setIcon(0, imagen(5));
    // by treatment date (yymmdd), the files of one date in the folder's order
    QStringList orden;
    for (const QString& f : fFicherosPendientes(m_carpeta, true)) {
        QString yymmdd, fecha;
        // Each entry packs sort key, file name and date to show, split again at the tabs below. A
        // file whose name yields no treatment date is left out of the tree.
        if (fFechaFicheroTratamiento(f, yymmdd, fecha)) orden << yymmdd + QLatin1Char('\t') + f + QLatin1Char('\t') + fecha;
    }
    std::stable_sort(orden.begin(), orden.end(),
                     [](const QString& a, const QString& b) { return a.left(6) < b.left(6); });
    QMap<QString, QTreeWidgetItem*> fechas;
    for (const QString& e : orden) {
        const QStringList p = e.split(QLatin1Char('\t'));
        // The reference points into the map itself: operator[] inserts a null pointer for a new
        // date, the branch below fills it in place, and later files of that date find the node
        // already made.
        QTreeWidgetItem*& nodo = fechas[S("D") + p[0]];
        if (!nodo) {
            nodo = new QTreeWidgetItem(raiz, {S(" Fecha Tratamiento ") + p[2]});
            nodo->setData(0, Qt::UserRole, S("D") + p[0]);
            nodo->setIcon(0, imagen(2));
        }
        auto* hoja = new QTreeWidgetItem(nodo, {p[1]});
        hoja->setData(0, Qt::UserRole, S("F") + p[1]);
        hoja->setIcon(0, imagen(p[1].startsWith(QLatin1Char('M'), Qt::CaseInsensitive) ? 4 : 7));
    }
    TreeV1->expandAll();
    // With no current row at the start, a click on any file, even the first, counts as a change
    // and reads it.
    TreeV1->setCurrentItem(nullptr);
}

void frmDatTerminal::pElementoActual(QTreeWidgetItem* item, bool arbol) {
    // Qt reports a null item when there is no longer a current one, for instance after the widget
    // is cleared.
    if (!item) return;
    const QString clave = item->data(0, Qt::UserRole).toString();
    if (!arbol) {
        pLeeFichero(clave);
    } else if (clave.startsWith(QLatin1Char('F'))) {
        // The leading letter is cut off: the key "FM1.txt" reads the file "M1.txt". The root and
        // the date nodes read nothing.
        pLeeFichero(clave.mid(1));
    }
}

bool frmDatTerminal::fCargaHistorico() {
    // Loaded once per opening, at the first file read. After a failure the flag stays false, so
    // choosing another file tries again.
    if (m_historico) return true;
    if (QString error; !m_terminaciones.fCargaPropia(error)) {
        pError(error);
        return false;
    }
    m_historico = true;
    return true;
}

void frmDatTerminal::pLeeFichero(const QString& nombre) {
    if (nombre.isEmpty()) {
        TotalFic->setText(S("Total Animales 0"));
        return;
    }
    // Everything of the previous file goes before the new one is opened, so a failed read or a
    // failed history load leaves m_leido empty and nothing to incorporate.
    lCodigos->clear();
    m_lineas.clear();
    m_leido.clear();
    QStringList leidos;
    if (!fCodigosLector(QDir(m_carpeta).filePath(nombre), leidos)) {
        pError(S("No se puede leer el fichero ") + nombre);
        TotalFic->setText(S("Total Animales 0"));
        return;
    }
    if (!fCargaHistorico()) return;
    QStringList coleccion;
    if (m_coleccion)
        for (const clsM90& m : *m_coleccion) coleccion << m.mNumIden;
    Progreso->setMaximum(static_cast<int>(leidos.size()) + 1);
    Progreso->setValue(0);
    // The matcher calls this to let the user choose an animal code for the code read. Without the
    // hook installed it answers false, the same as a choice not accepted.
    const fEligeCrotal elige = [](const QString& leido, QString& elegido) {
        if (!gEnganches().frmEleccCrotal) return false;
        bool aceptado = false;
        gEnganches().frmEleccCrotal(leido, elegido, aceptado);
        return aceptado;
    };
    // Pending events are run only when the count is a multiple of 256, which keeps the window
    // painted at little cost. User input is held back, because a click on another row would enter
    // pLeeFichero again while this call is still running.
    m_lineas = fLineasTerminal(leidos, m_terminaciones, coleccion, elige, [this](int hechos) {
        Progreso->setValue(hechos);
        if (hechos % 256 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    const QIcon bien = fIconoLector(S("Term_M90"), QStyle::SP_DialogApplyButton);
    const QIcon mal = fIconoLector(S("warning"), QStyle::SP_MessageBoxWarning);
    for (const tLecturaTerminal& l : m_lineas) {
        auto* it = new QTreeWidgetItem(lCodigos, {l.leido, l.existe ? l.codigo : S("NO EXISTE")});
        it->setIcon(0, l.existe ? bien : mal);
    }
    // Set last, once m_lineas is complete: pAgreagaColec takes a non-empty m_leido as proof that
    // the codes shown belong to that file.
    m_leido = nombre;
    TotalFic->setText(S("Total Animales ") + QString::number(m_lineas.size()));
    pTerminaProgreso(Progreso, true);
}

void frmDatTerminal::LPBoton(int Index) {
    if (Index == 0) reject();
    else if (Index == 1) pAgreagaColec();
}

void frmDatTerminal::pAgreagaColec() {
    // The file incorporated is the one whose codes are shown, whether it was read from the list
    // or from the tree: the codes handed back and the file filed away are always one file's.
    // Until a file has been read there is nothing to incorporate.
    const QString fichero = m_leido;
    if (fichero.isEmpty()) return;
    m_codfic = fichero;
    // A file without a single code is neither incorporated nor archived, and the dialog stays open
    // for another choice.
    if (m_lineas.isEmpty()) {
        m_ack = false;
        return;
    }
    if (m_coleccion) {
        for (const tLecturaTerminal& l : m_lineas) {
            // Codes without a matching animal are shown in the list as "NO EXISTE" but are not
            // handed to the opener.
            if (!l.existe || l.codigo.isEmpty()) continue;
            clsM90 m;
            m.mCodigoLeido = l.leido;
            m.mNumIden = l.codigo;
            m_coleccion->fAnade(m, l.codigo);
        }
    }
    // By now the animals are in the opener's collection, so a failure to archive is reported and
    // the incorporation still counts as done.
    if (!fArchivaFicheroLector(m_carpeta, fichero, S("Fic") + m_queEs, fichero))
        pError(S("No se ha podido archivar el fichero ") + fichero);
    m_incorporado = true;
    m_ack = true;
    accept();
}
