#include "breeding/ui/clsVentanaMadres.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
}  // namespace

QVector<QRadioButton*> fOpciones(QWidget* padre, QLayout* capa, const char* nombre, const QStringList& textos) {
    auto* caja = new QGroupBox(padre);
    auto* c = new QHBoxLayout(caja);
    c->setContentsMargins(4, 0, 4, 0);
    auto* grupo = new QButtonGroup(caja);
    QVector<QRadioButton*> r;
    for (const QString& t : textos) {
        auto* b = new QRadioButton(t, caja);
        b->setObjectName(S(nombre));
        grupo->addButton(b);
        c->addWidget(b);
        r << b;
    }
    r.last()->setChecked(true);
    capa->addWidget(caja);
    return r;
}

int fElegido(const QVector<QRadioButton*>& r) {
    for (int i = 0; i < r.size(); ++i)
        if (r[i]->isChecked()) return i;
    return int(r.size()) - 1;
}

void clsVentanaMadres::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        if (fMuestraMensaje(S("¿Desea Salir (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) ==
            Boton::Si)
            LPBoton(0);
        return;
    }
    pTeclaEstandar(this, tecla);
}

void clsVentanaMadres::pSalidaDeCampo(int i, QWidget* ahora) {
    if (!ahora || !isAncestorOf(ahora)) return;
    QLineEdit* campo = Campo[i];
    pColorCampo(campo);
    if (!campo->isEnabled()) return;
    const bool alUltimo = ahora == ElUltimo;
    const int destino = fIndiceCampo(ahora);
    if (!alUltimo && (destino < 0 || fPosicionTab(destino) <= fPosicionTab(i))) return;
    bool ack = true;
    QPointer<QLineEdit> vuelta(campo);
    LPVerifCampo(S("LostFocus"), i, ack);
    if (!vuelta) return;
    if (!ack || alUltimo) campo->setFocus(Qt::OtherFocusReason);
    if (ack) pTrasCampo(i);
}

void clsVentanaMadres::pFalla(const QString& mensaje, bool& Ack) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), m_botonFalla);
    Ack = false;
}
