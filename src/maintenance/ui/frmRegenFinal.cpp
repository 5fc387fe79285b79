#include "maintenance/ui/frmRegenFinal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "maintenance/RegeneraHistorico.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "maintenance/ui/MensajesHistorico.h"
#include "platform/TextoFuente.h"

namespace {
// The window keeps this size (twips).
constexpr long kAlto = 2445, kAncho = 4785;
const char kTick[] = "ACEPT.bmp";
QString fCarpetaIconos() { return QDir(fCarpetaPrograma()).filePath(S("Iconos")); }
}  // namespace

frmRegenFinal::frmRegenFinal(QWidget* parent) : QDialog(parent) {
    setObjectName(S("frmRegenFinal"));
    setWindowTitle(S("Regeneranción de Histórico"));
    setFixedSize(fPixeles(kAncho), fPixeles(kAlto));
    auto* raiz = new QVBoxLayout(this);
    auto* Label1 = new QLabel(S("Espere mientras se reestructuran los registros de históricos"), this);
    Label1->setObjectName(S("Label1"));
    Label1->setWordWrap(true);
    raiz->addWidget(Label1);
    auto* pases = new QGridLayout;
    const char* const textos[3] = {"Datos de Históricos", "Censo Actual", "Registro de Entradas no Establecidas"};
    for (int i = 0; i < 3; ++i) {
        Image2[i] = new QLabel(this);
        Image2[i]->setObjectName(S("Image2_%1").arg(i));
        Image2[i]->setFixedSize(18, 18);
        auto* Label2 = new QLabel(S(textos[i]), this);
        Label2->setObjectName(S("Label2_%1").arg(i));
        pases->addWidget(Image2[i], i, 0);
        pases->addWidget(Label2, i, 1);
    }
    pases->setColumnStretch(1, 1);
    raiz->addLayout(pases);
    Progreso = new QProgressBar(this);
    Progreso->setObjectName(S("Progreso"));
    Progreso->setTextVisible(false);
    raiz->addWidget(Progreso);
    // the tick of the passes, written into the program folder when missing
    QDir().mkpath(fCarpetaIconos());
    fExtraeRecursoSiFalta(fCarpetaIconos(), S(kTick));
}

void frmRegenFinal::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (m_activada) return;
    m_activada = true;
    QTimer::singleShot(0, this, &frmRegenFinal::pRegenera);
}

void frmRegenFinal::closeEvent(QCloseEvent* ev) {
    if (!fCierreRehusado(ev, m_trabajando)) QDialog::closeEvent(ev);
}

void frmRegenFinal::pRegenera() {
    clsPasesHistorico pases;
    pases.entradas = false;
    pases.cuentaFichas = false;
    const QPixmap tick(QDir(fCarpetaIconos()).filePath(S(kTick)));
    m_trabajando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const clsResultadoHistorico r = fRegeneraHistorico(pases, [&](const clsAvanceHistorico& a) {
        if (a.finPase) {
            Progreso->setValue(0);
            if (a.pase >= 1 && a.pase <= 3) Image2[a.pase - 1]->setPixmap(tick);
        } else if (a.fila == 0 && a.codigo.isEmpty()) {
            Progreso->setRange(0, a.filas + 1);
            Progreso->setValue(0);
        } else {
            Progreso->setValue(a.fila);
        }
        QCoreApplication::processEvents();
        return true;
    });
    QApplication::restoreOverrideCursor();
    m_trabajando = false;
    if (r.error) pMuestraErrorHistorico(r.descripcion);
    else pMuestraRechazosHistorico(r.rechazados);
    accept();
}
