#include "schema/ui/UtilBDIn.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "schema/Esquema.h"
#include "schema/UtilidadesBD.h"
#include "common/Mensajes.h"
#include "platform/TextoFuente.h"

UtilBDIn::UtilBDIn(QWidget* padre) : QDialog(padre) {
    setObjectName(S("UtilBDIn"));
    setWindowTitle(S("Utilidades de Bases de Datos....."));
    // 4560 x 2520 twips
    resize(304, 168);
    auto* capa = new QVBoxLayout(this);
    Label1 = new QLabel(S("Atención esta utilidad va a modificar la estructura la su base de datos. Solo podrá "
                          "utilizarse una vez. Si tiene alguna duda póngase en contacto con su proveedor."),
                        this);
    Label1->setWordWrap(true);
    capa->addWidget(Label1);
    Descripcion = new QLabel(this);
    capa->addWidget(Descripcion);
    Progreso = new QProgressBar(this);
    Progreso->hide();
    capa->addWidget(Progreso);

    SSPanel = new QFrame(this);
    SSPanel->setFrameShape(QFrame::Panel);
    auto* panel = new QVBoxLayout(SSPanel);
    Label3 = new QLabel(S("Proceso finalizado correctamente."), SSPanel);
    panel->addWidget(Label3);
    Boton[0] = new QPushButton(S("Aceptar"), SSPanel);
    panel->addWidget(Boton[0]);
    SSPanel->hide();
    capa->addWidget(SSPanel);

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    Boton[1] = new QPushButton(S("Cancelar"), this);
    Boton[2] = new QPushButton(S("Aceptar"), this);
    barra->addWidget(Boton[1]);
    barra->addWidget(Boton[2]);
    capa->addLayout(barra);

    connect(Boton[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(Boton[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(Boton[2], &QPushButton::clicked, this, [this] {
        const bool bien = fEjecuta();
        // With the closing panel the user closes the window; otherwise it closes now.
        if (!bien) accept();
    });
}

bool UtilBDIn::fEjecuta() {
    Progreso->show();
    Boton[1]->setEnabled(false);
    Boton[2]->setEnabled(false);
    clsAvisoUtilidad aviso;
    aviso.descripcion = [this](const QString& texto) {
        Descripcion->setText(texto);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    aviso.progreso = [this](int valor, int maximo) {
        Progreso->setMaximum(maximo);
        Progreso->setValue(valor);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    aviso.ocultaProgreso = [this] { Progreso->hide(); };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList errores;
    const bool bien = fConvierteBasesDatos(fConexionesEsquema().carpetaDatos, errores, aviso);
    QApplication::restoreOverrideCursor();
    for (const QString& error : errores)
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar, 0);
    if (bien) SSPanel->show();
    return bien;
}
