#include "maintenance/ui/Importar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "maintenance/importacion/ImportaInstalacion.h"
#include "maintenance/ui/SelectorFicheros.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
constexpr long kAlto = 6390, kAncho = 4950;
}  // namespace

Importar::Importar(QWidget* parent) : clsVentanaDatos(S("Importar"), parent) {
    setWindowTitle(S("Importación de Datos."));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(S("Imcorporación de Datos Externos"), this);
    titulo->setObjectName(S("Label1"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    raiz->addWidget(titulo);
    auto* pista = new QLabel(S("Seleccione Base de Datos a Importar"), this);
    pista->setObjectName(S("Label2"));
    raiz->addWidget(pista);
    Selector = new clsSelectorFicheros(this);
    raiz->addWidget(Selector, 1);
    Frame1 = new QFrame(this);
    Frame1->setObjectName(S("Frame1"));
    auto* marco = new QVBoxLayout(Frame1);
    lblProgre = new QLabel(S("Fichero"), Frame1);
    lblProgre->setObjectName(S("lblProgre"));
    Progreso = new QProgressBar(Frame1);
    Progreso->setObjectName(S("Progreso"));
    ProgreTablas = new QProgressBar(Frame1);
    ProgreTablas->setObjectName(S("ProgreTablas"));
    marco->addWidget(lblProgre);
    marco->addWidget(Progreso);
    marco->addWidget(ProgreTablas);
    raiz->addWidget(Frame1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    CmdImportar = new QPushButton(S("Importar"), this);
    CmdImportar->setObjectName(S("CmdImportar"));
    CmdSalir = new QPushButton(S("Salir"), this);
    CmdSalir->setObjectName(S("CmdSalir"));
    botones->addWidget(CmdImportar);
    botones->addWidget(CmdSalir);
    raiz->addLayout(botones);
    pCierraCampos();
    connect(CmdImportar, &QPushButton::clicked, this, [this] {
        if (!m_trabajando) pImporta(Selector->fCarpeta(), Selector->fFicheroElegido());
    });
    connect(CmdSalir, &QPushButton::clicked, this, [this] {
        if (!m_trabajando) pCierra();
    });
}

void Importar::pCarga() {
    setFixedSize(fPixeles(kAncho), fPixeles(kAlto));
    pCentraForm(this);
    ElUltimo->move(-100, -100);
    // an older installation's file or a rebuilt one's
    Selector->CampoTExto[1]->setText(S("Empresas.mdb;Empresas.db"));
    Selector->pPonPatron(S("Empresas.mdb;Empresas.db"));
}

void Importar::pCierra() {
    if (QWidget* m = fMarco()) m->close();
    else close();
}

void Importar::closeEvent(QCloseEvent* ev) {
    if (m_trabajando) {
        ev->ignore();
        return;
    }
    clsVentanaDatos::closeEvent(ev);
}

void Importar::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        if (!m_trabajando) pCierra();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

void Importar::pImporta(const QString& carpeta, const QString& fichero) {
    m_trabajando = true;
    tAvanceImportacion avance;
    const auto fRepinta = [this] {
        Frame1->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    avance.explotaciones = [this, fRepinta](int hechas, int total) {
        Progreso->setRange(0, qMax(1, total));
        Progreso->setValue(hechas);
        fRepinta();
    };
    avance.animales = [this, fRepinta](int hechos, int total) {
        ProgreTablas->setRange(0, total + 1);
        ProgreTablas->setValue(hechos >= total ? 0 : hechos);
        if (hechos % 50 == 0 || hechos >= total) fRepinta();
    };
    avance.etiqueta = [this, fRepinta](const QString& t) {
        lblProgre->setText(t);
        fRepinta();
    };
    const bool fin = fImportaInstalacion(carpeta, fichero, avance);
    m_trabajando = false;
    if (fin) pCierra();
}
