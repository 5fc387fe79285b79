/*
 * Lays out and runs a window for a backup task: a location field with its folder button, a farm
 * list, a progress bar and a cancel/action pair. A press of either button reaches LPBoton, which
 * passes it to pBotonTarea together with the work to run, pEjecuta. During a run m_trabajando is
 * the shared state: pHabilita sets it and greys the controls, and closeEvent consults it. A second
 * shared value, m_ultima, holds the last location dealt with, so pUnidadCambiada runs only for a
 * real change. The header, row and button builders are free functions that take the window they
 * build into.
 */
#include "maintenance/copias/ui/clsVentanaCopias.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/AjustesInstalacion.h"
#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "maintenance/copias/CopiaEnLinea.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "masters/Fichas.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/DialogosFichero.h"
#include "platform/TextoFuente.h"
#include "framework/ui/FilaBotones.h"

namespace {
}  // namespace

clsVentanaCopias::clsVentanaCopias(const QString& nombre, const QString& titulo, const QString& cabecera,
                                   const QString& textoUnidad, const QString& textoEmpresas, const QString& textoAccion,
                                   QWidget* parent)
    : clsVentanaDatos(nombre, parent) {
    setWindowTitle(titulo);
    auto* raiz = new QVBoxLayout(this);
    pCabeceraCopias(raiz, this, cabecera, S("Seleccione los criterios para comenzar"));

    auto* etiquetaUnidad = new QLabel(textoUnidad, this);
    etiquetaUnidad->setWordWrap(true);
    auto* fila = fFilaEleccion(this, raiz, etiquetaUnidad, S("Unidad"), Unidad, S("cmdUnidad"), cmdUnidad);
    cmdUnidad->setToolTip(S("Elegir la carpeta"));
    raiz->addLayout(fila);
    // A cancelled dialog gives an empty string and leaves the field alone. Text set from code
    // doesn't move the focus, so the field's exit routine is called by hand to have the new folder
    // noticed.
    connect(cmdUnidad, &QToolButton::clicked, this, [this, textoUnidad] {
        const QString elegida = fPideCarpeta(this, S("CopiaSeguridad"), textoUnidad, Unidad->text());
        if (elegida.isEmpty()) return;
        Unidad->setText(QDir::toNativeSeparators(elegida));
        pSalidaDeCampo(0, nullptr);
    });

    auto* etiquetaEmpresas = new QLabel(textoEmpresas, this);
    etiquetaEmpresas->setWordWrap(true);
    raiz->addWidget(etiquetaEmpresas);
    cmbEmpre = new QComboBox(this);
    cmbEmpre->setObjectName(S("cmbEmpre"));
    etiquetaEmpresas->setBuddy(cmbEmpre);
    raiz->addWidget(cmbEmpre);

    Progreso = new QProgressBar(this);
    Progreso->setObjectName(S("Progreso"));
    // A new bar stands below its minimum and shows no percentage; the 0 makes it start at 0 %.
    Progreso->setValue(0);
    raiz->addWidget(Progreso);
    raiz->addStretch();

    raiz->addLayout(fBotonesCopias(this, cmbBoton, textoAccion));
    setMinimumWidth(fPixeles(4890));
}

void pCabeceraCopias(QVBoxLayout* raiz, QWidget* padre, const QString& cabecera, const QString& pista) {
    QLabel* encabezado = fTituloVentana(raiz, padre, cabecera, pista);
    QFont f = encabezado->font();
    f.setPointSizeF(f.pointSizeF() + 2);
    encabezado->setFont(f);
}

// Adds the label to `raiz` but not the row: the caller must add the returned layout. `campo` and
// `boton` are outputs, set here.
QHBoxLayout* fFilaEleccion(clsVentanaDatos* v, QVBoxLayout* raiz, QLabel* etiqueta, const QString& nombreCampo,
                           QLineEdit*& campo, const QString& nombreBoton, QToolButton*& boton) {
    raiz->addWidget(etiqueta);
    auto* fila = new QHBoxLayout;
    campo = v->fAnadeCampo();
    campo->setObjectName(nombreCampo);
    etiqueta->setBuddy(campo);
    boton = new QToolButton(v);
    boton->setObjectName(nombreBoton);
    boton->setText(S("..."));
    fila->addWidget(campo, 1);
    fila->addWidget(boton);
    return fila;
}

// The position in `textos` is the index LPBoton receives: 0 cancels, 1 is the action. `cmbBoton`
// is appended to, so it must come in empty for its positions to match. The caller places the
// returned layout.
QHBoxLayout* fBotonesCopias(clsVentanaDatos* v, QVector<QPushButton*>& cmbBoton, const QString& accion) {
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const QString textos[] = {S("Cancelar"), accion};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(textos[i], v);
        b->setObjectName(S("cmbBoton_%1").arg(i));
        cmbBoton << b;
        botones->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, v, [v, i] { v->LPBoton(i); });
    }
    return botones;
}

QString clsVentanaCopias::fUbicacionInicial() {
    // where the last backup went; before the first, a folder "Copias" beside the data (beside
    // the program's folder on the server, whose data folder is a database)
    const QString ultima = fUltimaUbicacionCopias();
    if (!ultima.isEmpty()) return ultima;
    const QString datos = fCarpetaDatos();
    const QString junto = clsConexionBD::fEsRutaServidor(datos) ? fCarpetaPrograma() : datos;
    // cleanPath drops a trailing slash; with it, absolutePath would give the folder itself and
    // Copias would land inside it. So C:/Granja/Datos/ gives C:\Granja\Copias on Windows.
    return QDir::toNativeSeparators(QFileInfo(QDir::cleanPath(junto)).absolutePath() + S("/Copias"));
}

// The hint depends on the number; for one with no hint `pista` stays empty and the message keeps a
// blank line before the description.
QString clsVentanaCopias::fTextoError(const clsErrorCopia& error) {
    const QChar CR(QLatin1Char('\r'));
    QString pista;
    if (error.numero == 52 || error.numero == ErrorCopia::Ruta)
        pista = S("Compruebe que tiene insertado el soporte de la copia de seguridad") + CR +
                S("o no se encuentra la ruta de generación de la copia.");
    else if (error.numero == 71)
        pista = S("Compruebe que el disco está listo");
    return QString::number(error.numero) + S(" Error al generar la copia de seguridad") + CR + pista + CR + error.descripcion;
}

void clsVentanaCopias::LPBoton(int Index) { pBotonTarea(*this, Index, m_trabajando, 1, [this] { pEjecuta(); }); }

// Sets m_ultima along with the text, so leaving the field afterwards counts as no change and
// pUnidadCambiada is not called.
void clsVentanaCopias::pPonUnidad(const QString& ubicacion) {
    Unidad->setText(ubicacion);
    m_ultima = ubicacion;
}

// Each pHabilita(false) needs a later pHabilita(true) on every way out, failures included, or the
// buttons stay dead and m_trabajando stays set.
void clsVentanaCopias::pHabilita(bool si) {
    m_trabajando = !si;
    for (QPushButton* b : cmbBoton) b->setEnabled(si);
    Unidad->setEnabled(si);
    cmdUnidad->setEnabled(si);
    cmbEmpre->setEnabled(si);
}

void clsVentanaCopias::pAvance(int hechos, int total) {
    // The maximum goes first because QProgressBar ignores a value outside its range: with a
    // maximum of 100, a 250 of 400 would be lost. A total of 0 becomes 1, since a range of 0 to 0
    // turns the bar into a busy indicator.
    Progreso->setMaximum(qMax(1, total));
    Progreso->setValue(hechos);
    // the window is painted again; what the user does waits until the run ends
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// pAvance handles events in the middle of a run, so a close can arrive while pEjecuta is still
// working; the base class sees it only when it is not refused.
void clsVentanaCopias::closeEvent(QCloseEvent* ev) {
    if (!fCierreRehusado(ev, m_trabajando)) clsVentanaDatos::closeEvent(ev);
}

void clsVentanaCopias::pSalidaDeCampo(int i, QWidget* ahora) {
    Q_UNUSED(ahora);
    if (i != 0) return;
    pColorCampo(Unidad);
    if (Unidad->text() == m_ultima) return;
    // Stored before the call, so that a second exit from the field during pUnidadCambiada finds
    // nothing changed.
    m_ultima = Unidad->text();
    pUnidadCambiada();
}

void clsVentanaCopias::pPrimeraActivacion() {
    if (!m_cargada) {
        // The close waits for the event loop, so the window isn't closed from within its own
        // activation. The base class's first activation is skipped, and the timer dies with the
        // window.
        QTimer::singleShot(0, this, [this] {
            if (QWidget* m = fMarco()) m->close();
        });
        return;
    }
    clsVentanaDatos::pPrimeraActivacion();
}
