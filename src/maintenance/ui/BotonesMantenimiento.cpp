/*
 * Builds the shared parts of the one-task windows and gives them a common base. The constructor of
 * clsVentanaTarea names the window and creates mRaiz, to which derived constructors add captions,
 * progress and buttons; pCarga then fixes the size. Button clicks come back through the window's
 * LPBoton. A derived window raises m_trabajando while it works, and closeEvent refuses to close
 * until it is lowered.
 */
#include "maintenance/ui/BotonesMantenimiento.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/clsVentanaDatos.h"
#include "framework/ui/CabezaVentana.h"

QHBoxLayout* fBotonesAceptarCancelar(clsVentanaDatos* w, const QString& aceptar, const QString& cancelar) {
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    auto* a = new QPushButton(aceptar, w);
    auto* c = new QPushButton(cancelar, w);
    a->setObjectName(QStringLiteral("Boton2"));
    c->setObjectName(QStringLiteral("Boton0"));
    botones->addWidget(a);
    botones->addWidget(c);
    // Only slots 0 and 2 are filled, and the same numbers reach LPBoton, so a window tells the
    // buttons apart by them.
    w->Boton[0] = c;
    w->Boton[2] = a;
    QObject::connect(c, &QPushButton::clicked, w, [w] { w->LPBoton(0); });
    QObject::connect(a, &QPushButton::clicked, w, [w] { w->LPBoton(2); });
    return botones;
}

QLabel* fRotuloTarea(QVBoxLayout* raiz, QWidget* padre, const QString& nombre, const QString& texto, bool negrita,
                     bool ajusta) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setWordWrap(ajusta);
    if (negrita) pNegrita(l);
    raiz->addWidget(l);
    return l;
}

QLabel* fAvisoTarea(QVBoxLayout* raiz, QWidget* padre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QStringLiteral("Label1"));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The stretch of 1 gives this label the spare height over widgets added without a stretch.
    raiz->addWidget(l, 1);
    return l;
}

// Both pointers are references to the window's own members, which its progress callbacks use
// later, so this has to run before the task starts.
void pPonAvanceTarea(QVBoxLayout* capa, QWidget* padre, QLabel*& descripcion, QProgressBar*& progreso) {
    descripcion = new QLabel(padre);
    descripcion->setObjectName(QStringLiteral("Descripcion"));
    capa->addWidget(descripcion);
    progreso = new QProgressBar(padre);
    progreso->setObjectName(QStringLiteral("Progreso"));
    progreso->setValue(0);
    capa->addWidget(progreso);
}

void pFijaVentanaTarea(clsVentanaDatos* w, long alto, long ancho) {
    // The height comes first in the parameters but setFixedSize wants the width first, hence the
    // swap.
    w->setFixedSize(fPixeles(ancho), fPixeles(alto));
    pCentraForm(w);
    // Moved outside the visible area rather than hidden, since a hidden widget cannot take the
    // focus.
    w->ElUltimo->move(-100, -100);
}

bool fCierreRehusado(QCloseEvent* ev, bool trabajando) {
    if (trabajando) ev->ignore();
    return trabajando;
}

clsVentanaTarea::clsVentanaTarea(const clsDisenoTarea& diseno, QWidget* parent)
    : clsVentanaDatos(QString::fromUtf8(diseno.nombre), parent), m_diseno(diseno) {
    setWindowTitle(QString::fromUtf8(diseno.titulo));
    mRaiz = new QVBoxLayout(this);
}

void clsVentanaTarea::pCarga() { pFijaVentanaTarea(this, m_diseno.alto, m_diseno.ancho); }

void clsVentanaTarea::LPTecla(int tecla) {
    // Esc closes only when the table says so; escCierra is false by default, and the key then goes
    // on to the base like the others.
    if (tecla == Tecla::Esc && m_diseno.escCierra) pCierra();
    else clsVentanaDatos::LPTecla(tecla);
}

void clsVentanaTarea::pCierra() {
    if (QWidget* m = fMarco()) m->close();
}

void clsVentanaTarea::closeEvent(QCloseEvent* ev) {
    if (!fCierreRehusado(ev, m_trabajando)) clsVentanaDatos::closeEvent(ev);
}
