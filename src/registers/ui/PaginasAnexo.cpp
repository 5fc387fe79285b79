#include "registers/ui/PaginasAnexo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/ui/Formularios.h"
#include "framework/ui/clsVentanaDatos.h"

QWidget* fPaginaAnexo(QTabWidget* tab, const QString& titulo, QWidget*& contenido) {
    auto* area = new QScrollArea(tab);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    // the pages are laid out to the window's width and scroll down only
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contenido = new QWidget(area);
    area->setWidget(contenido);
    tab->addTab(area, titulo);
    return area;
}

QLabel* fEtiquetaAnexo(const QString& texto, QWidget* padre, bool negrita) {
    auto* l = new QLabel(texto, padre);
    l->setWordWrap(true);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QVBoxLayout* fColumnaAnexo(QWidget* pagina, const QString& titulo) {
    auto* v = new QVBoxLayout(pagina);
    v->addWidget(fEtiquetaAnexo(titulo, pagina, true));
    return v;
}

namespace {
int fPosicion(const QWidget* ventana, const QWidget* w) {
    int n = 0;
    QWidget* raiz = const_cast<QWidget*>(ventana);
    for (QWidget* x = raiz->nextInFocusChain(); x && x != raiz; x = x->nextInFocusChain(), ++n)
        if (x == w) return n;
    return -1;
}
}  // namespace

bool fAdelanteEnCadena(const QWidget* ventana, const QWidget* desde, const QWidget* hacia) {
    return fPosicion(ventana, hacia) >= fPosicion(ventana, desde);
}

QHBoxLayout* fBotonesAnexo(clsVentanaDatos* ventana, const QList<QPair<int, QString>>& textos) {
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (const auto& [i, texto] : textos) {
        auto* b = new QPushButton(texto, ventana);
        b->setObjectName(QStringLiteral("Boton"));
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QPushButton::clicked, ventana, [ventana, i = i] { ventana->LPBoton(i); });
        ventana->Boton[i] = b;
        botones->addWidget(b);
    }
    return botones;
}

QWidget* fPrimerControlPagina(QTabWidget* tab, int pagina) {
    QWidget* pag = tab->widget(pagina);
    for (QWidget* x = pag ? pag->nextInFocusChain() : nullptr; x && x != pag; x = x->nextInFocusChain())
        if (pag->isAncestorOf(x) && x->isVisible() && x->isEnabled() && (x->focusPolicy() & Qt::TabFocus)) return x;
    return nullptr;
}

void pSalidaCampoAnexo(clsVentanaDatos* ventana, int i, QWidget* ahora, bool soloColor) {
    QLineEdit* campo = ventana->Campo[i];
    if (soloColor || !ahora || !ventana->isAncestorOf(ahora) || ventana->fIndiceCampo(ahora) >= 0 ||
        ahora == ventana->ElUltimo) {
        if (soloColor) pColorCampo(campo);
        else pSalidaCampo(ventana, i, ahora);
        return;
    }
    pColorCampo(campo);
    if (!campo->isEnabled() || !fAdelanteEnCadena(ventana, campo, ahora)) return;
    bool ack = true;
    QPointer<QLineEdit> vuelta(campo);
    ventana->LPVerifCampo(QStringLiteral("LostFocus"), i, ack);
    if (vuelta && !ack) campo->setFocus(Qt::OtherFocusReason);
}
