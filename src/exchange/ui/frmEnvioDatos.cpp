/*
 * Gathers what the user chose and hands it to fEnviaPDA as one tEnvioPDA. pCarga reads the
 * interface list and fills the combo and the farm list in the same order; pActivacion then either
 * closes the window or refreshes the FTP settings. The position in the combo carries the meaning
 * that pEligeEmpresa, fExplotacionesElegidas and fEnvia share: 0 is all farms, 1 the selected
 * ones, and from 2 on a single farm. The send reports back through callbacks that write to the
 * label and the bar.
 */
#include "exchange/ui/frmEnvioDatos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/clsRegistroVentanas.h"
#include "exchange/EnvioPDA.h"
#include "exchange/ui/AvisosFTP.h"
#include "exchange/ui/VentanaLector.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "masters/Explotaciones.h"
#include "masters/Fichas.h"
#include "platform/TextoFuente.h"

namespace {
void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }
}  // namespace

frmEnvioDatos::frmEnvioDatos(QWidget* parent) : clsVentanaDatos(S("frmEnvioDatos"), parent) {
    setWindowTitle(S("ENVIO DE DATOS"));
    QVBoxLayout* raiz = nullptr;
    QVBoxLayout* cuerpo = fCuerpoVentanaLector(this, S("Envio de Datos para PDA"), QString(), raiz);
    cmbEmpre = fNombrado<QComboBox>("cmbEmpre", Fondo);
    cuerpo->addWidget(cmbEmpre);
    cuerpo->addWidget(new QLabel(S("Seleccione las explotaciones a enviar"), Fondo));
    LisTablas = fNombrado<QListWidget>("LisTablas", Fondo);
    LisTablas->setSelectionMode(QAbstractItemView::MultiSelection);
    cuerpo->addWidget(LisTablas, 1);
    chkFTP = fNombrado<QCheckBox>("chkFTP", S("Enviar vía FTP"), Fondo);
    cuerpo->addWidget(chkFTP);
    lblProceso = fNombrado<QLabel>("lblProceso", Fondo);
    cuerpo->addWidget(lblProceso);
    Progreso = fNombrado<QProgressBar>("Progreso", Fondo);
    Progreso->setTextVisible(false);
    cuerpo->addWidget(Progreso);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    // The number passed is both the index in cmbBoton and the one LPBoton receives; the order of
    // the calls sets the order on screen. Index 1 is not created, so cmbBoton[1] stays null.
    const auto boton = [&](int i, const char* texto) {
        cmbBoton[i] = new QPushButton(S(texto), Fondo);
        cmbBoton[i]->setObjectName(S("cmbBoton_%1").arg(i));
        botones->addWidget(cmbBoton[i]);
        connect(cmbBoton[i], &QPushButton::clicked, this, [this, i] { LPBoton(i); });
    };
    boton(2, "Enviar");
    boton(0, "Salir");
    cuerpo->addLayout(botones);
    connect(cmbEmpre, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmEnvioDatos::pEligeEmpresa);
    pAlActivar(this, [this] { pActivacion(); });
}

void frmEnvioDatos::pCarga() {
    fMarco()->resize(fPixeles(5700), fPixeles(4800));
    pCentraForm(this);
    const QString interfac = fRutaInterfacDatos();
    QString error;
    if (!QFileInfo::exists(interfac) || !fLeeInterfac(interfac, mInterfac, error)) {
        // Five empty items stand in for the list that could not be read. The blank second item is
        // what makes pActivacion close the window.
        mInterfac = QStringList{QString(), QString(), QString(), QString(), QString()};
        pError(S("No existen ficheros de datos para interfaces"));
    }
    bool ok = false;
    const auto farms = fExplotacionesEnvio(ok);
    // Filling the combo would otherwise call pEligeEmpresa for passing states. The signal stays
    // blocked up to the end of pCarga, which is why pEligeEmpresa is called by hand there.
    const QSignalBlocker bloqueo(cmbEmpre);
    cmbEmpre->clear();
    LisTablas->clear();
    if (!ok || farms.isEmpty()) {
        const QString resto = S("\rEste proceso se cerrará.\rContacte con su Proveedor");
        pError(S("Ha ocurrido un error al cargar las explotaciones") + resto);
        pError(S("Ha ocurrido un error al cargar las empresas") + resto);
    }
    // These two rows must come first, as the other methods test for indices 0 and 1. The first
    // farm therefore sits at index 2 of the combo but at row 0 of LisTablas.
    cmbEmpre->addItem(S("TODAS LAS EXPLOTACIONES"));
    cmbEmpre->addItem(S("ALGUNAS EXPLOTACIONES"));
    const QString actual = fCodigoFicheroExplotacion(gConfiguracion().Explotacion.trimmed());
    int elegida = 0;
    for (const auto& f : farms) {
        const QString texto = f.first + S(" ") + f.second;
        cmbEmpre->addItem(texto, f.first);
        auto* it = new QListWidgetItem(texto, LisTablas);
        it->setData(Qt::UserRole, f.first);
        // The row just added is the last one, so with three farms a match on the third gives index
        // 4. Without a match the choice stays at 0, all farms.
        if (f.first == actual) elegida = cmbEmpre->count() - 1;
    }
    cmbEmpre->setCurrentIndex(elegida);
    pEligeEmpresa(elegida);
}

void frmEnvioDatos::pEligeEmpresa(int indice) {
    // Rows can be selected only under "ALGUNAS EXPLOTACIONES". Any other choice clears them, so an
    // old selection does not come back when the user returns to that row.
    LisTablas->setEnabled(indice == 1);
    if (indice != 1) LisTablas->clearSelection();
}

void frmEnvioDatos::pActivacion() {
    // Item 1 is the folder that fEnvia writes to, so without it the window has no use.
    if (mInterfac.value(1).trimmed().isEmpty()) {
        QPointer<QWidget> marco(fMarco());
        // Closing waits for the next turn of the event loop, so the window is not closed in the
        // middle of its own activation. The QPointer covers a frame destroyed before then.
        QTimer::singleShot(0, this, [marco] {
            if (marco) marco->close();
        });
        return;
    }
    fLeeAjustesFTPVentana(mFtp);
}

QStringList frmEnvioDatos::fExplotacionesElegidas() const {
    QStringList r;
    const int i = cmbEmpre->currentIndex();
    // For all farms the codes come from the list rows, whether selected or not; the combo's first
    // two rows carry no farm code.
    if (i == 0) {
        for (int k = 0; k < LisTablas->count(); ++k) r << LisTablas->item(k)->data(Qt::UserRole).toString();
    } else if (i == 1) {
        for (int k = 0; k < LisTablas->count(); ++k)
            if (LisTablas->item(k)->isSelected()) r << LisTablas->item(k)->data(Qt::UserRole).toString();
    } else {
        r << cmbEmpre->currentData().toString();
    }
    return r;
}

bool frmEnvioDatos::fEnvia() {
    const QStringList farms = fExplotacionesElegidas();
    // Only the second row can leave the user with nothing selected, so only there is an empty
    // result refused with this message.
    if (cmbEmpre->currentIndex() == 1 && farms.isEmpty()) {
        pError(S("Debe seleccionar alguna explotación"));
        return false;
    }
    tEnvioPDA e;
    e.carpeta = mInterfac.value(1).trimmed();
    e.ftp = chkFTP->isChecked();
    e.servidor = mFtp;
    e.farms = farms;
    // repaint() draws the text at once instead of waiting for the event loop, which does not get
    // its turn while the send keeps this thread busy.
    e.pProceso = [this](const QString& t) {
        lblProceso->setText(t);
        lblProceso->repaint();
    };
    // The callback receives the maximum first and the value second, while pAvanzaProgreso takes
    // them the other way round.
    e.pProgreso = [this](int maximo, int valor) { pAvanzaProgreso(Progreso, valor, maximo); };
    e.pAviso = [](const clsDialogo& d) { pMuestraAvisos(QList<clsDialogo>{d}); };
    // Override cursors are stacked, so each set needs exactly one restore; a return added between
    // the two would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool r = fEnviaPDA(e);
    QApplication::restoreOverrideCursor();
    // a send that ran to its end leaves the bar full beside "Proceso Terminado"
    pTerminaProgreso(Progreso, r);
    return r;
}

void frmEnvioDatos::LPBoton(int Index) {
    // It is the frame that gets closed, not just this widget inside it.
    if (Index == 0) fMarco()->close();
    else if (Index == 2) fEnvia();
}

void pRegistraVentanaEnvioDatos() { pRegistraConCarga<frmEnvioDatos>("frmEnvioDatos"); }
