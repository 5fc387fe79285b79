#include "shell/ui/frmBack.h"

#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/clsConexionBD.h"
#include "shell/Comandos.h"
#include "shell/DatosTurno.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "shell/IAnfitrionComandos.h"
#include "framework/ui/CabezaVentana.h"

frmBack::frmBack(QWidget* area) : QWidget(area), m_areaCubierta(area) {
    setObjectName(QStringLiteral("frmBack"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    area->installEventFilter(this);
    pAcomoda();
    lower();
}

QString frmBack::fFicheroFondo(const QString& region) {
    if (region == QLatin1String("0")) return QStringLiteral("FondoCLM.JPG");
    if (region == QLatin1String("1")) return QStringLiteral("FondoNada.JPG");
    if (region == QLatin1String("2")) return QStringLiteral("FondoCyL.JPG");
    return QString();
}

void frmBack::pCarga(const QString& region) {
    // The farm's logo becomes the picture that report headers print.
    const QString explotacion = gConfiguracion().Explotacion.trimmed();
    const QString logo = fRutaEnCarpeta(fCarpetaPrograma() + QStringLiteral("/Logotipo"),
                                        explotacion + QStringLiteral(".JPG"));
    if (!explotacion.isEmpty() && QFileInfo(logo).isFile()) {
        const QString empresa = fCarpetaPrograma() + QStringLiteral("/Empresa.jpg");
        QFile::remove(empresa);
        QFile::copy(logo, empresa);
    }
    m_imagen = QPixmap();
    const QString fichero = fFicheroFondo(region);
    if (!fichero.isEmpty()) {
        const QString ruta = fRutaEnCarpeta(fCarpetaPrograma(), fichero);
        if (QFileInfo(ruta).isFile()) m_imagen.load(ruta);
    }
    update();
}

void frmBack::pAcomoda() {
    if (m_areaCubierta) setGeometry(m_areaCubierta->rect());
}

bool frmBack::eventFilter(QObject* o, QEvent* e) {
    if (o == m_areaCubierta && e->type() == QEvent::Resize) {
        pAcomoda();
        lower();
    }
    return QWidget::eventFilter(o, e);
}

void frmBack::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!m_imagen.isNull())
        p.drawPixmap(rect(), m_imagen.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QPixmap frmBack::LoadBitmap(const QString& ruta) {
    QPixmap px;
    px.load(fCarpetaPrograma() + QStringLiteral("/") + ruta);
    return px;
}

QDate frmBack::fUltimaCopia() {
    QString valor;
    if (!fFechaUltimaCopia(valor)) return QDate();
    valor = valor.trimmed();
    if (valor.isEmpty()) return QDate();
    QDate d = QDate::fromString(valor.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(valor.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDateTime::fromString(valor, Qt::ISODate).date();
    return d;
}

bool frmBack::pMuestraAviso() {
    const QDate ultima = fUltimaCopia();
    if (!ultima.isValid()) return false;
    if (m_aviso) m_aviso->deleteLater();
    // The notice lives on the main window, above every child window, so its link can be used
    // while the background itself stays disabled.
    QWidget* anfitrion = m_areaCubierta ? m_areaCubierta->window() : parentWidget();
    auto* aviso = new QFrame(anfitrion);
    m_aviso = aviso;
    aviso->setObjectName(QStringLiteral("AvisoCopia"));
    aviso->setFrameShape(QFrame::StyledPanel);
    aviso->setAutoFillBackground(true);
    QPalette pal = aviso->palette();
    pal.setColor(QPalette::Window, QColor(235, 242, 252));
    aviso->setPalette(pal);
    auto* v = new QVBoxLayout(aviso);
    auto* cabecera = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Estelar Klimo, S.L."), aviso);
    pNegrita(titulo);
    auto* cerrar = new QPushButton(QStringLiteral("×"), aviso);
    cerrar->setObjectName(QStringLiteral("CerrarAviso"));
    cerrar->setFlat(true);
    cerrar->setFixedSize(20, 20);
    cabecera->addWidget(titulo);
    cabecera->addStretch();
    cabecera->addWidget(cerrar);
    v->addLayout(cabecera);
    auto* texto = new QLabel(QStringLiteral("Ultima copia generada ") +
                                 ultima.toString(QStringLiteral("dd/MM/yyyy")),
                             aviso);
    texto->setObjectName(QStringLiteral("TextoAviso"));
    v->addWidget(texto);
    auto* enlace = new QLabel(QStringLiteral("<a href=\"copia\" style=\"color:#003db2\">Ir a copia de seguridad</a>"),
                              aviso);
    enlace->setObjectName(QStringLiteral("EnlaceAviso"));
    v->addWidget(enlace);
    connect(cerrar, &QPushButton::clicked, this, &frmBack::pCierraAviso);
    connect(enlace, &QLabel::linkActivated, this, [this] {
        pCierraAviso();
        if (IAnfitrionComandos* a = fAnfitrion()) {
            static QPointer<QObject> copia;
            if (copia) {
                a->pActivaVentana(copia);
            } else {
                clsPeticionVentana p;
                p.ventana = QStringLiteral("frmCopia");
                copia = clsRegistroVentanas::fCrea(p);
                if (copia) a->pMuestraVentana(copia, true);
            }
        }
    });
    enlace->setEnabled(clsRegistroVentanas::fRegistrada(QStringLiteral("frmCopia")));
    aviso->adjustSize();
    aviso->resize(qMax(aviso->width(), 240), aviso->height());
    const QRect r = anfitrion->rect();
    aviso->move(r.right() - aviso->width() - 12, r.bottom() - aviso->height() - 40);
    auto* opacidad = new QGraphicsOpacityEffect(aviso);
    aviso->setGraphicsEffect(opacidad);
    auto* animacion = new QPropertyAnimation(opacidad, "opacity", aviso);
    animacion->setDuration(500);
    animacion->setStartValue(0.0);
    animacion->setEndValue(1.0);
    aviso->show();
    aviso->raise();
    animacion->start();
    QTimer::singleShot(500 + 10000, aviso, [this] { pCierraAviso(); });
    return true;
}

void frmBack::pCierraAviso() {
    if (m_aviso) {
        m_aviso->hide();
        m_aviso->deleteLater();
    }
}
