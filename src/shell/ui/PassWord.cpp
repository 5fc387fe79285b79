#include "shell/ui/PassWord.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ClavesUsuario.h"
#include "common/Mensajes.h"
#include "framework/ui/DialogoCampos.h"

namespace {
// The masking character of one field.
class clsEstiloMascara : public QProxyStyle {
public:
    explicit clsEstiloMascara(QChar c) : m_c(c) {}
    int styleHint(StyleHint hint, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return m_c.unicode();
        return QProxyStyle::styleHint(hint, o, w, r);
    }

private:
    QChar m_c;
};
}  // namespace

PassWord::PassWord(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PassWord"));
    setWindowTitle(QStringLiteral("Introduzca la contraseña"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    Campo = new QLineEdit(this);
    Campo->setEchoMode(QLineEdit::Password);
    raiz->addWidget(Campo);
    raiz->addLayout(fBotonesDialogo(this, Boton0, Boton1, [this] { accept(); }));
    Boton0->setDefault(true);
}

void PassWord::pPreparaVentana(const QString& caracter, const QString& titulo) {
    const QChar mascara = caracter.isEmpty() ? QLatin1Char('*') : caracter.at(0);
    auto* estilo = new clsEstiloMascara(mascara);
    estilo->setParent(Campo);
    Campo->setStyle(estilo);
    if (!titulo.trimmed().isEmpty()) setWindowTitle(windowTitle() + QStringLiteral(" (") + titulo + QLatin1Char(')'));
}

void PassWord::pCompara(QString& clave, bool distinguir, bool& ack) {
    ack = false;
    if (result() != QDialog::Accepted) return;
    QString tecleado = Campo->text();
    if (!distinguir) {
        tecleado = tecleado.toUpper();
        clave = clave.toUpper();
    }
    if (!fIgualesTiempoConstante(tecleado.toUtf8(), clave.toUtf8())) {
        fMuestraMensaje(QStringLiteral("Clave incorrecta"), QStringLiteral("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    ack = true;
}

void PassWord::Prepara(QString& clave, bool distinguir, const QString& caracter, bool& ack, const QString& titulo,
                       QWidget* parent) {
    PassWord w(parent);
    w.pPreparaVentana(caracter, titulo);
    w.exec();
    w.pCompara(clave, distinguir, ack);
}
