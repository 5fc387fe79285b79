#include "certification/ui/CuerpoCertificados.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QDate>
#include <QVBoxLayout>

#include "certification/ConsultaCertificados.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/clsVentanaDatos.h"
#include "masters/AyudasGanado.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

QTreeWidgetItem* fNodoCerti(QTreeWidget* arbol, const QString& clave) {
    for (QTreeWidgetItemIterator it(arbol); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == clave) return *it;
    return nullptr;
}

tCuerpoCerti fCuerpoCerti(clsVentanaDatos* w, int anchoArbol, const QString& info) {
    tCuerpoCerti c;
    auto* raiz = new QVBoxLayout(w);
    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);
    c.panel = new clsTaskPanel(w);
    c.panel->setObjectName(S("TaskPanel"));
    c.panel->setFixedWidth(fPixeles(3000));
    cuerpo->addWidget(c.panel);
    c.arbol = new QTreeWidget(w);
    c.arbol->setObjectName(S("treLista"));
    c.arbol->setHeaderHidden(true);
    c.arbol->setFixedWidth(fPixeles(anchoArbol));
    cuerpo->addWidget(c.arbol);
    c.derecha = new QVBoxLayout;
    cuerpo->addLayout(c.derecha, 1);
    c.grid = new clsReportControl(w);
    c.grid->setObjectName(S("elGrid"));
    c.grid->setContextMenuPolicy(Qt::CustomContextMenu);
    c.derecha->addWidget(c.grid, 1);
    c.total = new QLabel(S("Total Animales"), w);
    c.total->setObjectName(S("lblTotal"));
    c.derecha->addWidget(c.total);
    c.info = new QLabel(info, w);
    c.info->setObjectName(S("ssInfor"));
    c.derecha->addWidget(c.info);
    clsReportControl* grid = c.grid;
    QObject::connect(grid, &QWidget::customContextMenuRequested, w, [w, grid](const QPoint& p) {
        QMenu menu(S("Imprimir"), w);
        QAction* imprimir = menu.addAction(S("Imprimir Report"));
        if (menu.exec(grid->viewport()->mapToGlobal(p)) != imprimir) return;
        grid->mTitulo = w->windowTitle();
        grid->pVistaPrevia();
    });
    return c;
}

QGroupBox* fPanelAnadeCerti(clsVentanaDatos* w, const QStringList& etiquetas, int primera) {
    auto* panel = new QGroupBox(S("Añadir Crotal a Certificación"), w);
    panel->setObjectName(S("ssAddCerti"));
    auto* a = new QGridLayout(panel);
    const int n = int(etiquetas.size());
    for (int i = 0; i < n; ++i) {
        QLineEdit* c = w->fAnadeCampo();
        c->setParent(panel);
        c->setObjectName(S("Campo%1").arg(i));
        a->addWidget(new QLabel(etiquetas[i], panel), primera + i, 0);
        a->addWidget(c, primera + i, 1);
    }
    w->ElUltimo = new QLineEdit(panel);
    w->ElUltimo->setObjectName(S("ElUltimo"));
    w->ElUltimo->setFixedSize(1, 1);
    w->ElUltimo->setFrame(false);
    a->addWidget(w->ElUltimo, primera + n - 1, 2);
    auto* botones = new QHBoxLayout;
    const char* const textos[] = {"&Cancelar", nullptr, "&Aceptar"};
    if (w->Boton.size() < 8) w->Boton.resize(8);
    for (int i : {2, 0}) {
        auto* b = new QPushButton(S(textos[i]), panel);
        b->setObjectName(S("Boton%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        w->Boton[i] = b;
        botones->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, w, [w, i] { w->LPBoton(i); });
    }
    auto* ayuda = new QPushButton(S("..."), panel);
    ayuda->setObjectName(S("Boton7"));
    ayuda->setFocusPolicy(Qt::NoFocus);
    ayuda->setToolTip(S("Ayuda"));
    w->Boton[7] = ayuda;
    QObject::connect(ayuda, &QPushButton::clicked, w, [w] { w->LPBoton(7); });
    a->addWidget(ayuda, primera, 2);
    a->addLayout(botones, primera + n, 0, 1, 3);
    return panel;
}

void pAbreFichaCerti(clsVentanaDatos* w, const QString& codigo) {
    if (codigo.trimmed().isEmpty()) return;
    clsPeticionVentana p;
    p.leLlaman = true;
    p.fForm = w;
    if (fEnHistoricoCerti(QLatin1Char('B'), codigo.trimmed())) {
        p.ventana = S("frmHistor");
        p.ElCodigo = fSeleccionFichaHistoricoCodigo(codigo.trimmed());
    } else {
        p.ventana = S("fGanado");
        p.ElCodigo = fSeleccionFichaCensoCodigo(codigo.trimmed());
    }
    fAbreVentanaRegistrada(p);
}

bool fVerificaFechaGeneracion(clsVentanaDatos* w, int Index) {
    QLineEdit* c = w->Campo.value(Index);
    if (!c) return true;
    const auto falla = [](const char* mensaje) {
        fMuestraMensaje(S(mensaje), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return false;
    };
    QString t = c->text().trimmed();
    if (t.isEmpty()) t = QDate::currentDate().toString(S("dd/MM/yyyy"));
    bool bien = false;
    pValidaFecha(t, bien);
    c->setText(t);
    if (!bien || !fFechaDeTexto(t).isValid()) return falla("Formato de Fecha Inocorrecto");
    const QDate desde = fFechaDeTexto(w->Campo[0]->text());
    if (Index == 1 && desde.isValid() && desde > fFechaDeTexto(t))
        return falla("Fecha desde no debe ser mayor que fecha hasta");
    return true;
}

void pSalidaCampoGeneracion(clsVentanaDatos* w, int i, QWidget* ahora, int ultimo,
                            const std::function<void()>& genera) {
    if (!ahora || !w->isAncestorOf(ahora) || i < 0 || i > ultimo) return;
    QLineEdit* campo = w->Campo[i];
    pColorCampo(campo);
    if (!campo->isEnabled()) return;
    const int destino = w->fIndiceCampo(ahora);
    const bool alUltimo = ahora == w->ElUltimo;
    if (!alUltimo && !(destino >= 0 && destino > i)) return;
    bool ack = true;
    w->LPVerifCampo(S("LostFocus"), i, ack);
    if (!ack) {
        campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!alUltimo) return;
    campo->setFocus(Qt::OtherFocusReason);
    if (fMuestraMensaje(S("¿Conforme con los Datos (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) == Boton::Si)
        genera();
}
