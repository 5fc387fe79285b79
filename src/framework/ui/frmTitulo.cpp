#include "framework/ui/frmTitulo.h"

#include <QLineEdit>
#include <QTimer>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"

bool frmTitulo::fPideTitulo(QWidget* parent, QString& titulo) {
    if (fMuestraMensaje(QStringLiteral("Desea incluir un título en el listado (S/N)?"), QStringLiteral("ATENCIÓN"),
                        Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
        return false;
    frmTitulo t(parent);
    titulo = t.pInicia();
    return true;
}

frmTitulo::frmTitulo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTitulo"));
    setWindowTitle(QStringLiteral("Titulo"));
    txtTitulo = fNombrado<QLineEdit>("txtTitulo", this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // the window grows to its final size
        QSize s = size();
        if (s.height() < m_final.height()) s.setHeight(qMin(m_final.height(), s.height() + fPixeles(300)));
        if (s.width() < m_final.width()) s.setWidth(qMin(m_final.width(), s.width() + fPixeles(300)));
        resize(s);
        if (s == m_final) Timer1->setInterval(10000);
    });
}

void frmTitulo::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (!m_primera) return;
    m_primera = false;
    txtTitulo->setGeometry(0, 0, fPixeles(7415), fPixeles(1720));
    m_final = QSize(fPixeles(7405), fPixeles(1730));
    resize(fPixeles(50), fPixeles(50));
    move(x(), fPixeles(2000));
    txtTitulo->setFocus(Qt::OtherFocusReason);
    Timer1->start();
}

QString frmTitulo::pInicia() {
    exec();
    Timer1->stop();
    return txtTitulo->text();
}
