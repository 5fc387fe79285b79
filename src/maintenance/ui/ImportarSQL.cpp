#include "maintenance/ui/ImportarSQL.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "maintenance/importacion/ImportaInstalacion.h"
#include "maintenance/importacion/ImportaServidor.h"
#include "maintenance/ui/SelectorFicheros.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
constexpr long kAlto = 6390, kAncho = 4950;
}  // namespace

ImportarSQL::ImportarSQL(QWidget* parent) : clsVentanaDatos(S("ImportarSQL"), parent) {
    setWindowTitle(S("Importación de Datos Access a SQL"));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(S("Incorporación de Datos Access a SQL"), this);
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
        if (!m_trabajando) pImporta(Selector->fCarpeta());
    });
    connect(CmdSalir, &QPushButton::clicked, this, [this] {
        if (!m_trabajando) pCierra();
    });
}

void ImportarSQL::pCarga() {
    setFixedSize(fPixeles(kAncho), fPixeles(kAlto));
    pCentraForm(this);
    ElUltimo->move(-100, -100);
    Selector->CampoTExto[1]->setText(S("Empresas.mdb;Empresas.db"));
    Selector->pPonPatron(S("Empresas.mdb;Empresas.db"));
}

void ImportarSQL::pCierra() {
    if (QWidget* m = fMarco()) m->close();
    else close();
}

void ImportarSQL::closeEvent(QCloseEvent* ev) {
    if (m_trabajando) {
        ev->ignore();
        return;
    }
    clsVentanaDatos::closeEvent(ev);
}

void ImportarSQL::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        if (!m_trabajando) pCierra();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

void ImportarSQL::pImporta(const QString& carpeta) {
    if (clsOrigenInstalacion(carpeta).fFichero(S("Empresas")).isEmpty()) {
        fMuestraMensaje(S("No existe el fichero empresas.mdb") + QLatin1Char('\r') + S("El proceso se abortará "), S("ERROR"),
                        Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    m_trabajando = true;
    tAvanceServidor avance;
    avance.tablas = [this](int hechas, int total) {
        Progreso->setRange(0, qMax(1, total));
        Progreso->setValue(hechas);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    avance.partes = [this](int paso) {
        ProgreTablas->setRange(0, 100);
        ProgreTablas->setValue(qMin(paso, 100));
    };
    fTraspasaExplot(carpeta, avance);
    m_trabajando = false;
    pCierra();
}
