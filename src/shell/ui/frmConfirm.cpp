#include "shell/ui/frmConfirm.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/ui/TeclasAcceso.h"
#include "shell/ui/Confirmar.h"

frmConfirm::frmConfirm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmConfirm"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    Picture1 = new QLabel(this);
    Image1 = new QLabel(this);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    arriba->addWidget(Picture1);
    arriba->addWidget(Image1);
    arriba->addWidget(Label1, 1);
    raiz->addLayout(arriba);
    Text1 = new QLineEdit(this);
    raiz->addWidget(Text1);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    const char* const textos[4] = {"Aceptar", "Omitir", "No", "Cancelar"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(textos[i]), this);
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, i] { pPulsa(i); });
        Command1.append(b);
        fila->addWidget(b);
    }
    raiz->addLayout(fila);
    connect(Text1, &QLineEdit::returnPressed, this, [this] { pPulsa(0); });
}

void frmConfirm::pPulsa(int i) {
    switch (i) {
    case 0: BotonPulsado = fSinTeclaAcceso(Command1[0]->text()) == QLatin1String("Aceptar") ? 1 : 6; break;
    case 1: BotonPulsado = 8; break;
    case 2: BotonPulsado = 7; break;
    default: BotonPulsado = 2; break;
    }
    done(QDialog::Accepted);
}

void frmConfirm::pPreparaConfirmacion(const QString& mensaje, int botones, const QString& titulo, bool conTexto) {
    if (botones > 511) botones %= 512;
    else if (botones > 255) botones %= 256;
    Text1->setVisible(conTexto);
    Text1->setEnabled(conTexto);
    QStyle::StandardPixmap icono = QStyle::SP_MessageBoxWarning;
    for (const auto& [valor, pix] : {QPair<int, QStyle::StandardPixmap>{64, QStyle::SP_MessageBoxInformation},
                                     {48, QStyle::SP_MessageBoxWarning}, {32, QStyle::SP_MessageBoxQuestion},
                                     {16, QStyle::SP_MessageBoxCritical}}) {
        if (botones >= valor && (botones - valor) < 16) {
            icono = pix;
            botones -= valor;
            break;
        }
    }
    Image1->setPixmap(style()->standardIcon(icono).pixmap(32, 32));
    Label1->setText(mensaje);
    bool marcado[4] = {true, false, false, false};
    Command1[0]->setText(QStringLiteral("Sí"));
    switch (botones) {
    case 4: marcado[2] = true; break;
    case 3: marcado[2] = marcado[3] = true; break;
    case 8: marcado[1] = marcado[2] = marcado[3] = true; break;
    case 1:
        marcado[3] = true;
        Command1[0]->setText(QStringLiteral("Aceptar"));
        break;
    default: Command1[0]->setText(QStringLiteral("Aceptar")); break;
    }
    for (int i = 0; i < 4; ++i) Command1[i]->setVisible(marcado[i]);
    setWindowTitle(titulo);
    adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void frmConfirm::ExtraerIcono(const QString& programa, int indice) {
    Q_UNUSED(indice);
    const QFileInfo f(programa);
    if (programa.isEmpty() || !f.exists()) {
        Picture1->hide();
        return;
    }
    const QIcon icono = QFileIconProvider().icon(f);
    if (icono.isNull()) {
        Picture1->hide();
        return;
    }
    Picture1->setPixmap(icono.pixmap(32, 32));
    Picture1->show();
}

void frmConfirm::keyPressEvent(QKeyEvent* ev) {
    auto* boton = qobject_cast<QPushButton*>(focusWidget());
    switch (ev->key()) {
    case Qt::Key_Escape:
        BotonPulsado = 2;
        done(QDialog::Rejected);
        return;
    case Qt::Key_Return: case Qt::Key_Enter:
        if (boton) boton->click();
        return;
    case Qt::Key_Left: case Qt::Key_Up:
        if (boton) focusNextChild();
        return;
    case Qt::Key_Right: case Qt::Key_Down:
        if (boton) focusPreviousChild();
        return;
    default:
        QDialog::keyPressEvent(ev);
    }
}

void frmConfirm::mousePressEvent(QMouseEvent* ev) {
    if (ev->button() == Qt::LeftButton) m_arrastre = ev->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(ev);
}

void frmConfirm::mouseMoveEvent(QMouseEvent* ev) {
    if (ev->buttons() & Qt::LeftButton) move(ev->globalPosition().toPoint() - m_arrastre);
    QDialog::mouseMoveEvent(ev);
}

int fConfirma(const QString& mensaje, int botones, const QString& titulo, const QString& ficheroIcono,
              int numeroIcono) {
    QApplication::beep();
    frmConfirm w(QApplication::activeWindow());
    w.ExtraerIcono(ficheroIcono, numeroIcono);
    w.pPreparaConfirmacion(mensaje, botones, titulo, false);
    w.BotonPulsado = 2;
    w.exec();
    const int r = w.BotonPulsado;
    QApplication::processEvents();
    return r;
}

QString fPideTexto(const QString& mensaje, QString& texto, int botones, const QString& titulo,
                   const QString& ficheroIcono, int numeroIcono) {
    frmConfirm w(QApplication::activeWindow());
    w.ExtraerIcono(ficheroIcono, numeroIcono);
    w.pPreparaConfirmacion(mensaje, botones, titulo, true);
    w.Text1->setText(texto);
    w.Text1->selectAll();
    w.BotonPulsado = 2;
    w.exec();
    texto = w.Text1->text();
    QApplication::processEvents();
    return texto;
}
