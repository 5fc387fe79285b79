#include "certification/ui/clsConsultaCerti.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>

#include "certification/ui/CuerpoCertificados.h"
#include "framework/ui/Formularios.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"

void clsConsultaCerti::LPBoton(int Index) {
    switch (Index) {
    case 0: ssAddCerti->setVisible(false); return;
    case 2:
        if (mAcciones.anade) mAcciones.anade();
        return;
    default: pBotonEstandar(this, nullptr, Index, mAcciones.ultimoAnadir); return;
    }
}

bool clsConsultaCerti::fAyudaCampo(int Index) {
    if (Index != 0 || !mAcciones.ayudaCodigo) return false;
    SQLAyuda = mAcciones.ayudaCodigo();
    TablaAyuda = QStringLiteral("HistGana");
    TipoHelp = 3;
    return true;
}

void clsConsultaCerti::pAccion(int posicion) {
    const std::function<void()>* accion = nullptr;
    switch (posicion) {
    case 1: accion = &mAcciones.imprime; break;
    case 2: accion = &mAcciones.borra; break;
    case 3: pAbrePanelAnadir(); return;
    case 4: accion = &mAcciones.quita; break;
    case 5: accion = &mAcciones.propia; break;
    case 6:
        if (QWidget* m = fMarco()) m->close();
        return;
    default: return;
    }
    if (*accion) (*accion)();
}

QVBoxLayout* clsConsultaCerti::pMontaCuerpo(int anchoArbol, const QString& info) {
    const tCuerpoCerti cuerpo = fCuerpoCerti(this, anchoArbol, info);
    TaskPanel = cuerpo.panel;
    treLista = cuerpo.arbol;
    elGrid = cuerpo.grid;
    lblTotal = cuerpo.total;
    ssInfor = cuerpo.info;
    return cuerpo.derecha;
}

void clsConsultaCerti::pAbrePanelAnadir() {
    ssAddCerti->setVisible(true);
    for (QLineEdit* c : Campo) c->clear();
    Campo[0]->setFocus(Qt::OtherFocusReason);
}

bool clsConsultaCerti::fVerificaSalida(int i, bool alUltimo) {
    QLineEdit* campo = Campo[i];
    bool ack = true;
    QPointer<QLineEdit> vuelta(campo);
    LPVerifCampo(QStringLiteral("LostFocus"), i, ack);
    if (!vuelta) return false;
    if (!ack) {
        campo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!alUltimo) return false;
    campo->setFocus(Qt::OtherFocusReason);
    return true;
}

void clsConsultaCerti::pEmpiezaCarga() {
    ssInfor->setVisible(true);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void clsConsultaCerti::pAcabaCarga(int animales) {
    elGrid->pRedibuja();
    ssInfor->setVisible(false);
    lblTotal->setText(QStringLiteral("Total Animales ") + QString::number(animales));
}

QTreeWidgetItem* clsConsultaCerti::fNodo(const QString& clave) const { return fNodoCerti(treLista, clave); }

void clsConsultaCerti::pAbreAnimal(int fila) {
    const QString codigo = mAcciones.codigoFila ? mAcciones.codigoFila(fila) : QString();
    if (!codigo.isEmpty()) pAbreFichaCerti(this, codigo);
}

void clsConsultaCerti::pConectaCuerpo() {
    connect(treLista, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* nodo, QTreeWidgetItem*) {
        if (mAcciones.selecciona) mAcciones.selecciona(nodo);
    });
    const auto raiz = [this](QTreeWidgetItem* n, int icono) {
        if (n->data(0, Qt::UserRole).toString() == QLatin1String("ri")) n->setIcon(0, m_imagenes.value(icono));
        if (mAcciones.totalAlPlegar) lblTotal->setText(QStringLiteral("Total Animales"));
    };
    connect(treLista, &QTreeWidget::itemExpanded, this,
            [this, raiz](QTreeWidgetItem* n) { raiz(n, mAcciones.raizAbierta); });
    connect(treLista, &QTreeWidget::itemCollapsed, this,
            [this, raiz](QTreeWidgetItem* n) { raiz(n, mAcciones.raizCerrada); });
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreAnimal(fila); });
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) {
        if (grupo == 0) pAccion(posicion);
    });
}

void clsConsultaCerti::pPrimeraActivacion() {
    pMaximizaForm(this);
    treLista->setFocus(Qt::OtherFocusReason);
}
