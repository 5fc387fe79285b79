#include "schema/ui/frmNuevasTablas.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

frmNuevasTablas::frmNuevasTablas(QWidget* padre) : QWidget(padre, Qt::Dialog) {
    setObjectName(QStringLiteral("frmNuevasTablas"));
    setWindowTitle(QStringLiteral("Creación de extructura nuevos datos"));
    setWindowModality(Qt::ApplicationModal);
    auto* capa = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Espere mientras se crean nuevos campos y tablas en la base de datos"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Animacion = new QProgressBar(this);
    Animacion->setObjectName(QStringLiteral("Animacion"));
    Animacion->setTextVisible(false);
    capa->addWidget(Label1);
    capa->addWidget(Animacion);
    setMinimumWidth(420);
}

frmNuevasTablas::~frmNuevasTablas() { pInstalaAvisoEstructura(nullptr); }

frmNuevasTablas* frmNuevasTablas::pInstala(QWidget* padre) {
    static frmNuevasTablas* ventana = nullptr;
    if (!ventana) ventana = new frmNuevasTablas(padre);
    pInstalaAvisoEstructura(ventana);
    return ventana;
}

void frmNuevasTablas::pRefresca() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmNuevasTablas::pMuestra() {
    if (isVisible()) return;
    show();
    raise();
    pRefresca();
}

void frmNuevasTablas::pAvanza(int paso, int total) {
    Animacion->setRange(0, total);
    Animacion->setValue(paso);
    if (isVisible()) pRefresca();
}

void frmNuevasTablas::pCierra() {
    if (isVisible()) hide();
}
