#include "maintenance/ui/VentanaImportacion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "maintenance/ui/SelectorFicheros.h"
#include "platform/TextoFuente.h"

namespace {
constexpr long kAlto = 6390, kAncho = 4950;
// a rebuilt installation's file or an older one's
const char* const kPatron = "Empresas.mdb;Empresas.db";
}  // namespace

clsVentanaImportacion::clsVentanaImportacion(const QString& nombre, const QString& titulo, const QString& cabecera,
                                             QWidget* parent)
    : clsVentanaOcupada(nombre, parent) {
    setWindowTitle(titulo);
    auto* raiz = new QVBoxLayout(this);
    pPonCabecera(raiz, cabecera);
    Frame1 = fNombrado<QFrame>("Frame1", this);
    auto* marco = new QVBoxLayout(Frame1);
    lblProgre = fNombrado<QLabel>("lblProgre", S("Fichero"), Frame1);
    Progreso = fNombrado<QProgressBar>("Progreso", Frame1);
    ProgreTablas = fNombrado<QProgressBar>("ProgreTablas", Frame1);
    marco->addWidget(lblProgre);
    marco->addWidget(Progreso);
    marco->addWidget(ProgreTablas);
    raiz->addWidget(Frame1);
    pPonBotones(raiz);
    pCierraCampos();
    connect(CmdImportar, &QPushButton::clicked, this, [this] {
        if (m_trabajando) return;
        m_trabajando = true;
        pImportar();
        m_trabajando = false;
    });
}

void clsVentanaOcupada::pPonCabecera(QVBoxLayout* raiz, const QString& cabecera) {
    fRotuloTarea(raiz, this, S("Label1"), cabecera, true);
    fRotuloTarea(raiz, this, S("Label2"), S("Seleccione Base de Datos a Importar"), false);
    Selector = new clsSelectorFicheros(this);
    raiz->addWidget(Selector, 1);
}

void clsVentanaOcupada::pPonBotones(QVBoxLayout* raiz) {
    raiz->addLayout(fFilaBotones(
        this, {{&CmdImportar, S("Importar"), S("CmdImportar")}, {&CmdSalir, S("Salir"), S("CmdSalir")}}, false));
    connect(CmdSalir, &QPushButton::clicked, this, [this] {
        if (!m_trabajando) pCierra();
    });
}

void clsVentanaImportacion::pCarga() {
    pFijaVentanaTarea(this, kAlto, kAncho);
    Selector->CampoTExto[1]->setText(S(kPatron));
    Selector->pPonPatron(S(kPatron));
}

void clsVentanaOcupada::pCierra() {
    if (QWidget* m = fMarco()) m->close();
    else close();
}

void clsVentanaImportacion::pRepinta() {
    Frame1->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void clsVentanaOcupada::closeEvent(QCloseEvent* ev) {
    if (!fCierreRehusado(ev, m_trabajando)) clsVentanaDatos::closeEvent(ev);
}

void clsVentanaOcupada::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        if (!m_trabajando) pCierra();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}
