#include "framework/ui/xpKlimoToolTip.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "common/tConfiguracion.h"

namespace {
// The tip window: a frameless tooltip window, painted as a balloon or a rectangle.
class VentanaTip : public QWidget {
public:
    VentanaTip(bool globo) : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_globo(globo) {
        setObjectName(QStringLiteral("xpKlimoToolTip"));
        setAttribute(Qt::WA_TranslucentBackground, globo);
        setPalette(QToolTipPalette());
    }
    static QPalette QToolTipPalette() {
        QPalette p = QApplication::palette("QToolTip");
        return p;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath camino;
        if (m_globo) camino.addRoundedRect(r, 8, 8);
        else camino.addRect(r);
        p.fillPath(camino, palette().color(QPalette::ToolTipBase));
        p.setPen(palette().color(QPalette::ToolTipText));
        p.drawPath(camino);
    }

private:
    bool m_globo;
};

QColor fColorDe(long valor) { return QColor::fromRgb(fColorRGB(static_cast<double>(valor))); }
}  // namespace

xpKlimoToolTip::xpKlimoToolTip(QObject* parent) : QObject(parent) {
    m_espera = new QTimer(this);
    m_espera->setSingleShot(true);
    m_espera->setInterval(50);
    connect(m_espera, &QTimer::timeout, this, &xpKlimoToolTip::pMuestra);
    m_oculta = new QTimer(this);
    m_oculta->setSingleShot(true);
    connect(m_oculta, &QTimer::timeout, this, [this] {
        if (m_ventana) m_ventana->hide();
    });
}

xpKlimoToolTip::~xpKlimoToolTip() { Terminar(); }

QWidget* xpKlimoToolTip::fVentana() const { return m_ventana; }

void xpKlimoToolTip::Iniciar(QWidget* control) {
    Terminar();
    m_control = control;
    if (!control) return;
    m_globoActivo = m_estilo == 1;
    m_duracionActiva = static_cast<int>(m_duracion);
    auto* v = new VentanaTip(m_globoActivo);
    m_ventana = v;
    auto* raiz = new QVBoxLayout(v);
    raiz->setContentsMargins(8, 6, 8, 6);
    auto* cabecera = new QHBoxLayout;
    m_lblIcono = new QLabel(v);
    m_lblTitulo = new QLabel(v);
    QFont negrita = m_lblTitulo->font();
    negrita.setBold(true);
    m_lblTitulo->setFont(negrita);
    cabecera->addWidget(m_lblIcono);
    cabecera->addWidget(m_lblTitulo, 1);
    raiz->addLayout(cabecera);
    m_lblTexto = new QLabel(m_texto, v);
    m_lblTexto->setWordWrap(true);
    raiz->addWidget(m_lblTexto);
    m_lblIcono->hide();
    m_lblTitulo->hide();
    if (!m_titulo.isEmpty() || m_icono != 0) pPonTitulo();
    if (m_colorFuente != 0) pPonColor(false, m_colorFuente);
    if (m_colorFondo != 0) pPonColor(true, m_colorFondo);
    control->installEventFilter(this);
}

void xpKlimoToolTip::Terminar() {
    m_espera->stop();
    m_oculta->stop();
    if (m_control) m_control->removeEventFilter(this);
    if (m_ventana) delete m_ventana.data();
    m_ventana = nullptr;
    m_lblIcono = m_lblTitulo = m_lblTexto = nullptr;
}

void xpKlimoToolTip::pPonTitulo() {
    if (!m_ventana) return;
    m_lblTitulo->setText(m_titulo);
    m_lblTitulo->setVisible(!m_titulo.isEmpty());
    QStyle::StandardPixmap icono = QStyle::SP_MessageBoxInformation;
    switch (m_icono) {
    case 2: icono = QStyle::SP_MessageBoxWarning; break;
    case 3: icono = QStyle::SP_MessageBoxCritical; break;
    default: break;
    }
    if (m_icono >= 1 && m_icono <= 3) {
        m_lblIcono->setPixmap(m_ventana->style()->standardIcon(icono).pixmap(16, 16));
        m_lblIcono->show();
    } else {
        m_lblIcono->clear();
        m_lblIcono->hide();
    }
}

void xpKlimoToolTip::pPonColor(bool fondo, long valor) {
    if (!m_ventana) return;
    QPalette p = m_ventana->palette();
    const QColor c = fColorDe(valor);
    if (fondo) {
        p.setColor(QPalette::ToolTipBase, c);
        p.setColor(QPalette::Window, c);
    } else {
        p.setColor(QPalette::ToolTipText, c);
        p.setColor(QPalette::WindowText, c);
    }
    m_ventana->setPalette(p);
    m_ventana->update();
}

void xpKlimoToolTip::setIcono(long v) {
    m_icono = v;
    if (m_ventana && m_icono != 0 && !m_titulo.isEmpty()) pPonTitulo();
}

void xpKlimoToolTip::setTitulo(const QString& v) {
    m_titulo = v;
    if (m_ventana && m_icono != 0 && !m_titulo.isEmpty()) pPonTitulo();
}

void xpKlimoToolTip::setTexto(const QString& v) {
    m_texto = v;
    if (m_lblTexto) {
        m_lblTexto->setText(v);
        if (m_ventana) m_ventana->adjustSize();
    }
}

void xpKlimoToolTip::setColorFuente(long v) {
    m_colorFuente = v;
    pPonColor(false, v);
}

void xpKlimoToolTip::setColorFondo(long v) {
    m_colorFondo = v;
    pPonColor(true, v);
}

QString xpKlimoToolTip::fTituloMostrado() const {
    return m_lblTitulo && m_lblTitulo->isVisibleTo(m_ventana) ? m_lblTitulo->text() : QString();
}

QString xpKlimoToolTip::fTextoMostrado() const { return m_lblTexto ? m_lblTexto->text() : QString(); }

QColor xpKlimoToolTip::fColorFondoMostrado() const {
    return m_ventana ? m_ventana->palette().color(QPalette::ToolTipBase) : QColor();
}

QColor xpKlimoToolTip::fColorTextoMostrado() const {
    return m_ventana ? m_ventana->palette().color(QPalette::ToolTipText) : QColor();
}

void xpKlimoToolTip::pMuestra() {
    if (!m_ventana || !m_control) return;
    m_ventana->adjustSize();
    const QPoint donde = m_control->mapToGlobal(QPoint(m_control->width() / 2, m_control->height()));
    m_ventana->move(donde);
    m_ventana->show();
    m_oculta->start(m_duracionActiva);
}

bool xpKlimoToolTip::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == m_control) {
        switch (ev->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            if (!m_ventana || !m_ventana->isVisible()) m_espera->start();
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            m_espera->stop();
            if (m_ventana) m_ventana->hide();
            break;
        case QEvent::ToolTip:
            return true;  // this tip takes the place of the control's own
        default:
            break;
        }
    }
    return QObject::eventFilter(obj, ev);
}

xpKlimoToolTip& gToolTip() {
    static xpKlimoToolTip* tip = new xpKlimoToolTip(qApp);
    return *tip;
}
