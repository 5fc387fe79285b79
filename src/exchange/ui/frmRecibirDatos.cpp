/*
 * Downloads the files left by the hand-helds, shows them as a tree of farms and kinds, and
 * processes the farms the user marks. pCarga settles the reception folder, asks about pending
 * files and builds the tree; each activation then reads the FTP settings that the download uses.
 * An empty m_carpeta means there is nothing to work on, and pActivacion closes the window. The
 * tree itself holds the state: keys and marks live in item data, and pProcesaMarcadas rebuilds
 * codes and kinds from the keys.
 */
#include "exchange/ui/frmRecibirDatos.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "masters/Explotaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/clsRegistroVentanas.h"
#include "exchange/AjustesFTP.h"
#include "exchange/RecepcionPDA.h"
#include "exchange/ui/AvisosFTP.h"
#include "exchange/ui/VentanaLector.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Item data roles: kClave holds the key that tells root, farm and kind apart, kMarca the mark of a
// farm node.
constexpr int kClave = Qt::UserRole;
constexpr int kMarca = Qt::UserRole + 1;

QIcon fIconoRaiz() { return fIconoRecurso(S("MDF_NDF_DBFILES")); }
QIcon fIconoGranja(bool marcada) { return fIconoRecurso(marcada ? S("CANCELA_16") : S("DOCCOMPRA_16")); }
QIcon fIconoClase() { return fIconoRecurso(S("VALIDAR_16")); }

}  // namespace

frmRecibirDatos::frmRecibirDatos(QWidget* parent) : clsVentanaDatos(S("frmRecibirDatos"), parent) { pConstruye(); }

void frmRecibirDatos::pConstruye() {
    setWindowTitle(S("RECIBIR DATOS"));
    QVBoxLayout* raiz = nullptr;
    auto* cuerpo = fCuerpoVentanaLector(this, S("Recibir Datos desde PDA"), S("Recepción de Datos"), raiz);

    auto* arriba = new QHBoxLayout;
    auto* fraComunica = new QGroupBox(S("Descarga de Ficheros"), Fondo);
    fraComunica->setObjectName(S("fraComunica"));
    auto* opciones = new QVBoxLayout(fraComunica);
    // The position is the meaning: 0 downloads by FTP, 1 does not. The download button tests only
    // option 0, so with "Sin descarga" a click does nothing.
    const char* textos[2] = {"Descarga por FTP", "Sin descarga"};
    for (int i = 0; i < 2; ++i) {
        optComunica[i] = new QRadioButton(S(textos[i]), fraComunica);
        optComunica[i]->setObjectName(S("optComunica_%1").arg(i));
        opciones->addWidget(optComunica[i]);
    }
    optComunica[0]->setChecked(true);
    arriba->addWidget(fraComunica, 1);
    BtnDescarga = new QPushButton(S("Descargar"), Fondo);
    BtnDescarga->setObjectName(S("BtnDescarga"));
    arriba->addWidget(BtnDescarga, 0, Qt::AlignBottom);
    cuerpo->addLayout(arriba);

    lblEstado = new QLabel(S("Estado"), Fondo);
    lblEstado->setObjectName(S("lblEstado"));
    lblEstado->setFrameShape(QFrame::Panel);
    lblEstado->setFrameShadow(QFrame::Sunken);
    cuerpo->addWidget(lblEstado);

    Lista = new QTreeWidget(Fondo);
    Lista->setObjectName(S("Lista"));
    Lista->setColumnCount(1);
    Lista->setHeaderHidden(true);
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    cuerpo->addWidget(Lista, 1);

    lblProceso = new QLabel(Fondo);
    lblProceso->setObjectName(S("lblProceso"));
    cuerpo->addWidget(lblProceso);
    Progreso = new QProgressBar(Fondo);
    Progreso->setObjectName(S("Progreso"));
    // The range 0 to 1 at value 0 shows an empty bar; Qt would draw a range of 0 to 0 as a moving
    // busy bar.
    Progreso->setRange(0, 1);
    Progreso->setValue(0);
    Progreso->setTextVisible(false);
    cuerpo->addWidget(Progreso);

    pFilaBotonesVentana(*this, raiz, {{2, "Procesar"}, {0, "Salir"}}, {2, 0});
    connect(BtnDescarga, &QPushButton::clicked, this, [this] {
        if (optComunica[0]->isChecked()) pRecibeFicherosPDA();
    });
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { pClicNodo(item); });
    pAlActivar(this, [this] { pActivacion(); });
}

void frmRecibirDatos::pCarga() {
    pIniciaForm(this, 6375, 6525);
    pFijaTamanoForm(this, 6375, 6525);
    lblEstado->setText(S("Estado... DESCONECTADO"));
    bool hayInterfac = false;
    m_carpeta = fCarpetaRecepcionPDA(hayInterfac);
    if (!hayInterfac)
        fMuestraMensaje(S("No existen ficheros de datos para interfaces"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
    // Asked before the tree is built, since a "No" empties m_carpeta and the tree is read from
    // that folder.
    pPreguntaPendientes();
    pLlenaArbol();
    lblProceso->clear();
}

// A farm whose subfolder still holds files of the last reception: the next download would
// replace them.
void frmRecibirDatos::pPreguntaPendientes() {
    QVector<QVector<QVariant>> filas;
    if (m_carpeta.isEmpty() || !fLeeExplotaciones(filas)) return;
    const QChar cr(QLatin1Char('\r'));
    for (const QVector<QVariant>& fila : filas) {
        if (fila.value(0).isNull()) continue;
        // Codes are brought to at least two digits, so "7" becomes "07", the form used to look for
        // the farm's files.
        const QString codigo = fila.value(0).toString().trimmed().rightJustified(2, QLatin1Char('0'));
        if (!fCodigoExplotacionValido(codigo) || !fHayFicherosPDA(m_carpeta, codigo)) continue;
        const int r = fMuestraMensaje(S("Existen ficheros de pendientes de generar de la Explotación ") + codigo + cr +
                                          S("Si no los incluye en los nuevos documento se sobreescribirán estos") + cr +
                                          S("¿Desea continuar con la descarga (S/N)?"),
                                      S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo);
        if (r == Boton::No) {
            // One "No" is enough: the remaining farms are not asked about, and the empty folder
            // makes pActivacion close the window.
            m_carpeta.clear();
            return;
        }
    }
}

bool frmRecibirDatos::fMarcada(const QTreeWidgetItem* item) { return item && item->data(0, kMarca).toBool(); }

// Keys are "ri" for the root, "E" plus the code for a farm, and "P" plus kind plus code for a
// kind, so farm 07 has "E07". pClicNodo and pProcesaMarcadas depend on this layout. Marks are lost
// on each rebuild, as every farm starts unmarked.
void frmRecibirDatos::pLlenaArbol() {
    Lista->clear();
    auto* raizArbol = new QTreeWidgetItem(Lista, {S("Ficheros recibidos...")});
    raizArbol->setData(0, kClave, S("ri"));
    raizArbol->setIcon(0, fIconoRaiz());
    for (const clsGranjaPDA& g : fArbolRecepcionPDA(m_carpeta)) {
        auto* granja = new QTreeWidgetItem(raizArbol, {S("Explotación ") + g.codigo});
        granja->setData(0, kClave, S("E") + g.codigo);
        granja->setData(0, kMarca, false);
        granja->setIcon(0, fIconoGranja(false));
        for (const QString& clase : g.clases) {
            auto* nodo = new QTreeWidgetItem(granja, {fTextoClasePDA(clase)});
            nodo->setData(0, kClave, S("P") + clase + g.codigo);
            nodo->setIcon(0, fIconoClase());
        }
    }
    raizArbol->setExpanded(true);
}

void frmRecibirDatos::pClicNodo(QTreeWidgetItem* item) {
    // Only farm nodes can be marked; a click on the root or on a kind is ignored.
    if (!item || !item->data(0, kClave).toString().startsWith(QLatin1Char('E'))) return;
    const bool marcada = !fMarcada(item);
    item->setData(0, kMarca, marcada);
    item->setIcon(0, fIconoGranja(marcada));
}

// Keeps the label current while a long task holds the event loop. User input is excluded, so a
// click cannot start a second download or close the window in the middle of the first.
void frmRecibirDatos::pEstado(const QString& texto) {
    lblEstado->setText(texto);
    lblEstado->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmRecibirDatos::pRecibeFicherosPDA() {
    pEstado(S("Capturando Ficheros"));
    pDescargaFicherosPDA(m_carpeta, m_ajustes, [this](const QString& texto) { pEstado(texto); });
    pLlenaArbol();
}

void frmRecibirDatos::pProcesaMarcadas() {
    QTreeWidgetItem* raizArbol = Lista->topLevelItem(0);
    if (!raizArbol) return;
    // the farms marked now: the tree is built again once they are posted
    QVector<clsGranjaPDA> marcadas;
    for (int i = 0; i < raizArbol->childCount(); ++i) {
        QTreeWidgetItem* granja = raizArbol->child(i);
        if (!fMarcada(granja)) continue;
        clsGranjaPDA g;
        g.codigo = granja->data(0, kClave).toString().mid(1);
        for (int k = 0; k < granja->childCount(); ++k) {
            const QString clave = granja->child(k)->data(0, kClave).toString().mid(1);
            // Undoes the key built in pLlenaArbol: once the "P" is gone, the last two characters
            // are the farm code and the rest is the kind. This holds only while farm codes have
            // exactly two characters.
            g.clases << clave.left(clave.size() - 2);
        }
        marcadas << g;
    }
    // Events are processed during the work and notices are shown after it, so the window may be
    // destroyed meanwhile. The guarded pointer is tested before any member is touched again, both
    // in the callback and after the notices.
    const QPointer<frmRecibirDatos> yo(this);
    for (const clsGranjaPDA& g : marcadas) {
        QList<clsDialogo> avisos;
        fProcesaGranjaPDA(m_carpeta, g.codigo, g.clases, avisos, [yo](int hechos, int total, const QString& codigo) {
            if (!yo) return;
            // The range is set on every call because each farm brings its own total.
            yo->Progreso->setRange(0, total);
            yo->Progreso->setValue(hechos);
            yo->lblProceso->setText(S("Procesando Cambio de Lote: ") + codigo);
            yo->repaint();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        pMuestraAvisos(avisos);
        if (!yo) return;
    }
    pLlenaArbol();
}

void frmRecibirDatos::LPBoton(int Index) { pBotonTarea(*this, Index, false, 2, [this] { pProcesaMarcadas(); }); }

void frmRecibirDatos::pActivacion() {
    if (m_cerrando) return;
    if (m_carpeta.isEmpty()) {
        // Set before the close is queued, so that another activation arriving in between does not
        // queue a second one.
        m_cerrando = true;
        QPointer<QWidget> marco(fMarco());
        // The close waits for the next turn of the event loop, so the frame is not closed from
        // inside its own activation. The pointer is guarded because the frame may be gone by then.
        QTimer::singleShot(0, this, [marco] {
            if (marco) marco->close();
        });
        return;
    }
    // Back to defaults first, so that no value from an earlier activation survives a setting that
    // is not read this time.
    m_ajustes = tAjustesFTP();
    fLeeAjustesFTPVentana(m_ajustes);
}

void pRegistraVentanaRecibirDatos() { pRegistraConCarga<frmRecibirDatos>("frmRecibirDatos"); }
