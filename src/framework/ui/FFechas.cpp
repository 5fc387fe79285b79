#include "framework/ui/FFechas.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/ColoresCampo.h"
#include "common/Globales.h"
#include "common/Mensajes.h"

FFechas::FFechas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FFechas"));
    setWindowTitle(QStringLiteral("Cálculo por periodos."));
    auto* marco = new QGroupBox(QStringLiteral("Periodo a Imprimir :"), this);
    auto* formulario = new QFormLayout(marco);
    for (const QString& rotulo : {QStringLiteral("Fecha desde :"), QStringLiteral("Fecha Hasta :")}) {
        auto* c = fNombrado<QLineEdit>("Campo", marco);
        c->installEventFilter(this);
        pColorCampo(c);
        formulario->addRow(rotulo, c);
        Campo.append(c);
    }
    Command1 = fNombrado<QPushButton>("Command1", QStringLiteral("Aceptar"), this);
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &FFechas::pAcepta);
    ElUltimo = fNombrado<QLineEdit>("ElUltimo", this);
    ElUltimo->setFixedSize(1, 1);
    ElUltimo->setFrame(false);
    ElUltimo->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(marco);
    raiz->addWidget(Command1, 0, Qt::AlignRight);
    raiz->addWidget(ElUltimo);
    setTabOrder(Campo[0], Campo[1]);
    setTabOrder(Campo[1], ElUltimo);
    setTabOrder(ElUltimo, Command1);
    connect(qApp, &QApplication::focusChanged, this, &FFechas::pCambioFoco);
}

void FFechas::pPrepara(const QString& anio, const QString& mes) {
    mFecha1.clear();
    mFecha2.clear();
    QString desde, hasta;
    pPeriodoMes(anio, mes, desde, hasta);
    Campo[0]->setText(desde);
    Campo[1]->setText(hasta);
    long alto = gSesion().altoPrincipal, ancho = gSesion().anchoPrincipal;
    if (alto > 0 && ancho > 0) {
        adjustSize();
        move(fPixeles(fIzquierdaCentrada(ancho, fTwips(width()), 120)),
             fPixeles(fArribaCentrada(alto, fTwips(height()), 400, 40)));
    }
}

void FFechas::DameFechas(const QString& anio, const QString& mes, QString& fecha1, QString& fecha2) {
    pPrepara(anio, mes);
    exec();
    fecha1 = mFecha1;
    fecha2 = mFecha2;
}

void FFechas::LPVerifCampo(const QString&, int Index, bool& Ack) {
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    QString mensaje;
    if (c->text().trimmed().isEmpty()) {
        mensaje = QStringLiteral("El campo fecha no puede ser vacío");
    } else {
        QDate fecha;
        bool completada = false;
        if (fCompletaFecha(c->text(), fecha, &completada)) c->setText(fecha.toString(QStringLiteral("dd-MM-yyyy")));
        else if (!completada) mensaje = QStringLiteral("Fecha incorrecta");
        else mensaje = QStringLiteral("Este campo es una fecha");
    }
    if (!mensaje.isEmpty()) {
        Ack = false;
        fMuestraMensaje(mensaje, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    }
}

void FFechas::pAcepta() {
    for (int i = 0; i < 2; ++i) {
        bool ack = true;
        LPVerifCampo(QStringLiteral("Actua"), i, ack);
        if (!ack) {
            Campo[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    mFecha1 = Campo[0]->text();
    mFecha2 = Campo[1]->text();
    accept();
}

void FFechas::pCambioFoco(QWidget* antes, QWidget* ahora) {
    const int i = Campo.indexOf(qobject_cast<QLineEdit*>(antes));
    if (i < 0 || !ahora || !isAncestorOf(ahora)) return;
    pColorCampo(Campo[i]);
    const int destino = Campo.indexOf(qobject_cast<QLineEdit*>(ahora));
    const bool alUltimo = ahora == ElUltimo;
    if (!(destino >= i || alUltimo)) return;
    bool ack = true;
    LPVerifCampo(QStringLiteral("LostFocus"), i, ack);
    if (!ack) {
        Campo[i]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (alUltimo) {
        Campo[i]->setFocus(Qt::OtherFocusReason);
        pAcepta();
    }
}

bool FFechas::eventFilter(QObject* obj, QEvent* ev) {
    auto* c = qobject_cast<QLineEdit*>(obj);
    const int i = Campo.indexOf(c);
    if (i < 0) return QDialog::eventFilter(obj, ev);
    if (ev->type() == QEvent::FocusIn) {
        pColorFoco(c);
        c->selectAll();
    } else if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(c, &tab);
            return true;
        }
        if (k->key() == Qt::Key_Up) {
            if (i == 1) Campo[0]->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        if (k->text().size() == 1 && k->text()[0].isPrint()) {
            int codigo = k->text()[0].unicode();
            const int original = codigo;
            pFiltraTecla(QStringLiteral("C"), codigo, true, c->text());
            if (codigo == 0) return true;
            if (codigo != original) {
                c->insert(QString(QChar(codigo)));
                return true;
            }
        }
    }
    return QDialog::eventFilter(obj, ev);
}
