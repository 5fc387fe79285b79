#include "platform/ui/clsTaskPanel.h"

#include <QFrame>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace {

// The spacing of the panel as it is drawn where its groups fit, and closed up where they would
// not: between groups and around them, and between the items of a group and around them.
struct clsEspaciado {
    int entreGrupos, margenPanel, entreItems, margenGrupo;
};
constexpr clsEspaciado kHolgado{8, 6, 6, 4};
constexpr clsEspaciado kJunto{2, 3, 0, 2};

// The layout's spacing and vertical margins set, its side margins kept.
void pPonEspacio(QBoxLayout* capa, int espacio, int margen) {
    const QMargins m = capa->contentsMargins();
    if (capa->spacing() != espacio) capa->setSpacing(espacio);
    if (m.top() != margen || m.bottom() != margen) capa->setContentsMargins(m.left(), margen, m.right(), margen);
}

// The groups scroll up and down inside the panel when the window has less height than they
// need: the panel asks for their whole height but can do with a few lines, and it is always
// as wide as its widest link (it never scrolls sideways). `alCambiar` runs when its height or
// what it holds changes.
class clsDesplazaGrupos : public QScrollArea {
public:
    std::function<void()> alCambiar;
    explicit clsDesplazaGrupos(QWidget* parent) : QScrollArea(parent) {
        setObjectName(QStringLiteral("GruposTaskPanel"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        const QSize s = widget()->sizeHint();
        return {s.width() + fBarra(), s.height()};
    }
    QSize minimumSizeHint() const override {
        if (!widget()) return QScrollArea::minimumSizeHint();
        return {widget()->minimumSizeHint().width() + fBarra(), qMin(widget()->minimumSizeHint().height(), 120)};
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // a group or link added or removed changes what the panel asks for
        if (o == widget() && e->type() == QEvent::LayoutRequest) {
            updateGeometry();
            if (alCambiar) alCambiar();
        }
        return QScrollArea::eventFilter(o, e);
    }
    void resizeEvent(QResizeEvent* e) override {
        if (alCambiar) alCambiar();
        QScrollArea::resizeEvent(e);
    }

private:
    int fBarra() const { return verticalScrollBar()->sizeHint().width(); }
};

}  // namespace

clsTaskPanel::clsTaskPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TaskPanel"));
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    auto* desplaza = new clsDesplazaGrupos(this);
    m_desplaza = desplaza;
    exterior->addWidget(desplaza);
    auto* contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("ContenidoTaskPanel"));
    m_capa = new QVBoxLayout(contenido);
    m_capa->setContentsMargins(6, kHolgado.margenPanel, 6, kHolgado.margenPanel);
    m_capa->setSpacing(kHolgado.entreGrupos);
    m_capa->addStretch(1);
    desplaza->setWidget(contenido);
    desplaza->alCambiar = [this] { pAjustaAlto(); };
    setAutoFillBackground(true);
}

namespace {
// The height of a link closed up: its picture or its lines of text, and a pixel to spare.
int fAltoJunto(const QToolButton* b) {
    const int lineas = int(b->text().count(QLatin1Char('\n'))) + 1;
    return qMin(b->sizeHint().height(), qMax(b->iconSize().height(), b->fontMetrics().height() * lineas) + 1);
}
}  // namespace

int clsTaskPanel::fAltoHolgado() const {
    // added up from what the groups hold, not read from their layouts (which may not have taken
    // the spacing just set yet): a link at its own height, the other items at their least
    int alto = 2 * kHolgado.margenPanel;
    int mostrados = 0;
    for (const Grupo& g : m_grupos) {
        if (g.oculto) continue;
        int grupo = 2 * kHolgado.margenGrupo + 2 * g.marco->frameWidth();
        int items = 0;
        for (int i = 0; i < g.capa->count(); ++i) {
            QLayoutItem* item = g.capa->itemAt(i);
            if (item->isEmpty()) continue;
            auto* enlace = qobject_cast<QToolButton*>(item->widget());
            grupo += enlace ? enlace->sizeHint().height() : item->minimumSize().height();
            ++items;
        }
        if (items > 1) grupo += (items - 1) * kHolgado.entreItems;
        alto += g.cabecera->minimumSizeHint().height() + grupo;
        mostrados += 2;
    }
    if (mostrados > 1) alto += (mostrados - 1) * kHolgado.entreGrupos;
    return alto;
}

void clsTaskPanel::pAjustaAlto() {
    // decided on the height the groups take with their full spacing, whatever the spacing now:
    // the same height always gives the same look
    const bool junto = fAltoHolgado() > m_desplaza->height();
    if (junto == m_junto) return;
    m_junto = junto;
    const clsEspaciado& e = junto ? kJunto : kHolgado;
    pPonEspacio(m_capa, e.entreGrupos, e.margenPanel);
    for (Grupo& g : m_grupos) {
        pPonEspacio(g.capa, e.entreItems, e.margenGrupo);
        for (Item& i : g.items)
            if (i.tipo == Enlace) pAltoEnlace(i.widget);
    }
}

void clsTaskPanel::pAltoEnlace(QWidget* enlace) const {
    auto* b = qobject_cast<QToolButton*>(enlace);
    if (!b) return;
    const int alto = m_junto ? fAltoJunto(b) : QWIDGETSIZE_MAX;
    if (b->maximumHeight() != alto) b->setMaximumHeight(alto);
}

bool clsTaskPanel::event(QEvent* e) {
    // the groups' needs change with what they hold (a layout request) and with the font and
    // style the panel is shown with
    if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show || e->type() == QEvent::Polish ||
        e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        pAnchoMinimo();
    return QWidget::event(e);
}

void clsTaskPanel::pAnchoMinimo() {
    const int necesita = m_desplaza->minimumSizeHint().width();
    if (minimumWidth() < necesita) setMinimumWidth(necesita);
}

int clsTaskPanel::fAnadeGrupo(const QString& clave, const QString& caption) {
    Grupo g;
    g.clave = clave;
    QWidget* contenido = m_capa->parentWidget();
    g.cabecera = new QLabel(caption, contenido);
    QFont negrita = g.cabecera->font();
    negrita.setBold(true);
    g.cabecera->setFont(negrita);
    g.marco = new QFrame(contenido);
    g.marco->setFrameShape(QFrame::StyledPanel);
    g.marco->setAutoFillBackground(true);
    g.capa = new QVBoxLayout(g.marco);
    const clsEspaciado& e = m_junto ? kJunto : kHolgado;
    g.capa->setContentsMargins(6, e.margenGrupo, 6, e.margenGrupo);
    g.capa->setSpacing(e.entreItems);
    m_capa->insertWidget(m_capa->count() - 1, g.cabecera);
    m_capa->insertWidget(m_capa->count() - 1, g.marco);
    m_grupos.append(g);
    pColores(m_colorFondo, m_colorGrupo, m_colorTexto);
    return static_cast<int>(m_grupos.size()) - 1;
}

namespace {
// A long caption shown on lines of at most `maximo` characters, broken between words, so that
// the panel keeps its width.
QString fEnLineas(const QString& texto, int maximo = 60) {
    if (texto.size() <= maximo) return texto;
    QStringList lineas;
    QString linea;
    for (const QString& palabra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!linea.isEmpty() && linea.size() + 1 + palabra.size() > maximo) {
            lineas << linea;
            linea.clear();
        }
        linea += (linea.isEmpty() ? QString() : QStringLiteral(" ")) + palabra;
    }
    if (!linea.isEmpty()) lineas << linea;
    return lineas.join(QLatin1Char('\n'));
}
}  // namespace

int clsTaskPanel::fAnadeEnlace(int grupo, const QString& texto, const QIcon& icono) {
    if (grupo < 0 || grupo >= m_grupos.size()) return -1;
    Grupo& g = m_grupos[grupo];
    auto* b = new QToolButton(g.marco);
    b->setText(fEnLineas(texto));
    b->setIcon(icono);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setCursor(Qt::PointingHandCursor);
    const int posicion = static_cast<int>(g.items.size()) + 1;
    connect(b, &QToolButton::clicked, this, [this, grupo, posicion] { emit ItemClick(grupo, posicion); });
    g.capa->addWidget(b);
    g.items.append({Enlace, texto, b});
    pAltoEnlace(b);
    return posicion;
}

int clsTaskPanel::fAnadeTexto(int grupo, const QString& texto) {
    if (grupo < 0 || grupo >= m_grupos.size()) return -1;
    Grupo& g = m_grupos[grupo];
    auto* l = new QLabel(texto, g.marco);
    g.capa->addWidget(l);
    g.items.append({Texto, texto, l});
    return static_cast<int>(g.items.size());
}

int clsTaskPanel::fAnadeControl(int grupo, QWidget* control) {
    if (grupo < 0 || grupo >= m_grupos.size() || !control) return -1;
    Grupo& g = m_grupos[grupo];
    control->setParent(g.marco);
    control->setAutoFillBackground(true);
    QPalette p = control->palette();
    p.setColor(QPalette::Window, m_colorGrupo);
    control->setPalette(p);
    g.capa->addWidget(control);
    control->show();
    g.items.append({Control, QString(), control});
    return static_cast<int>(g.items.size());
}

void clsTaskPanel::pBorra() {
    for (Grupo& g : m_grupos) {
        delete g.cabecera;
        delete g.marco;
    }
    m_grupos.clear();
}

int clsTaskPanel::fNumItems(int grupo) const {
    return grupo >= 0 && grupo < m_grupos.size() ? static_cast<int>(m_grupos[grupo].items.size()) : 0;
}

clsTaskPanel::TipoItem clsTaskPanel::fTipo(int grupo, int posicion) const {
    return m_grupos.value(grupo).items.value(posicion - 1, Item{Texto, QString(), nullptr}).tipo;
}

QString clsTaskPanel::fTexto(int grupo, int posicion) const {
    return m_grupos.value(grupo).items.value(posicion - 1, Item{Texto, QString(), nullptr}).texto;
}

QString clsTaskPanel::fCaptionGrupo(int grupo) const {
    return grupo >= 0 && grupo < m_grupos.size() ? m_grupos[grupo].cabecera->text() : QString();
}

QWidget* clsTaskPanel::fWidgetItem(int grupo, int posicion) const {
    return m_grupos.value(grupo).items.value(posicion - 1, Item{Texto, QString(), nullptr}).widget;
}

void clsTaskPanel::pColores(const QColor& fondo, const QColor& grupo, const QColor& texto) {
    m_colorFondo = fondo;
    m_colorGrupo = grupo;
    m_colorTexto = texto;
    if (fondo.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, fondo);
        setPalette(p);
    }
    for (Grupo& g : m_grupos) {
        QPalette pm = g.marco->palette();
        if (grupo.isValid()) pm.setColor(QPalette::Window, grupo);
        if (texto.isValid()) {
            pm.setColor(QPalette::WindowText, texto);
            pm.setColor(QPalette::ButtonText, texto);
        }
        g.marco->setPalette(pm);
        if (texto.isValid()) {
            QPalette pc = g.cabecera->palette();
            pc.setColor(QPalette::WindowText, texto);
            g.cabecera->setPalette(pc);
        }
        for (Item& i : g.items) {
            if (i.tipo != Control || !grupo.isValid()) continue;
            QPalette pi = i.widget->palette();
            pi.setColor(QPalette::Window, grupo);
            i.widget->setPalette(pi);
        }
    }
}

void clsTaskPanel::pPulsa(int grupo, int posicion) {
    if (fTipo(grupo, posicion) != Enlace || !fGrupoVisible(grupo)) return;
    if (auto* b = qobject_cast<QToolButton*>(fWidgetItem(grupo, posicion))) b->click();
}

void clsTaskPanel::pMuestraGrupo(int grupo, bool visible) {
    if (grupo < 0 || grupo >= m_grupos.size()) return;
    Grupo& g = m_grupos[grupo];
    g.oculto = !visible;
    g.cabecera->setVisible(visible);
    g.marco->setVisible(visible);
}

bool clsTaskPanel::fGrupoVisible(int grupo) const {
    return grupo >= 0 && grupo < m_grupos.size() && !m_grupos[grupo].oculto;
}

void clsTaskPanel::pHabilitaEnlace(int grupo, int posicion, bool habilitado) {
    if (fTipo(grupo, posicion) != Enlace) return;
    if (QWidget* w = fWidgetItem(grupo, posicion)) w->setEnabled(habilitado);
}

bool clsTaskPanel::fEnlaceHabilitado(int grupo, int posicion) const {
    if (fTipo(grupo, posicion) != Enlace) return false;
    QWidget* w = fWidgetItem(grupo, posicion);
    return w && w->isEnabled();
}
