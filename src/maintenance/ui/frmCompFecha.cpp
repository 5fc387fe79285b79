#include "maintenance/ui/frmCompFecha.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "maintenance/FechasHistorico.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "platform/TextoFuente.h"

namespace {
// The window: its name, caption and the size it keeps (twips).
const clsDisenoTarea kDiseno{"frmCompFecha", "Comprobación de HistGana", 6120, 5130};
}  // namespace

frmCompFecha::frmCompFecha(QWidget* parent) : clsVentanaTarea(kDiseno, parent) {
    fRotuloTarea(mRaiz, this, S("Label1"), S("Animales con fecha de alta mayor que de baja"), false);
    Texto = new QTextEdit(this);
    Texto->setObjectName(S("Texto"));
    Texto->setReadOnly(true);
    Texto->setLineWrapMode(QTextEdit::NoWrap);
    mRaiz->addWidget(Texto, 1);
    auto* l2 = new QLabel(S("Pulse imprimir para listar por imporesora"), this);
    l2->setObjectName(S("Label2"));
    mRaiz->addWidget(l2);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const char* const textos[2] = {"Cancelar", "Aceptar"};
    for (int i : {1, 0}) {
        cmbBoton[i] = new QPushButton(S(textos[i]), this);
        cmbBoton[i]->setObjectName(S("cmbBoton%1").arg(i));
        botones->addWidget(cmbBoton[i]);
    }
    mRaiz->addLayout(botones);
    pCierraCampos();
    connect(cmbBoton[0], &QPushButton::clicked, this, [this] {
        pCierra();
    });
    connect(cmbBoton[1], &QPushButton::clicked, this, &frmCompFecha::pImprime);
}

void frmCompFecha::pCarga() {
    clsVentanaTarea::pCarga();
    pCompruebaFechas();
}

void frmCompFecha::pCompruebaFechas() {
    Texto->clear();
    QTextCursor c(Texto->document());
    QTextBlockFormat centrado;
    centrado.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centrado);
    bool primera = true;
    auto linea = [&](const QString& texto, const QColor& color, qreal puntos = 0) {
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        f.setForeground(color);
        if (puntos > 0) f.setFontPointSize(puntos);
        else f.setFontPointSize(8);
        if (!primera) c.insertBlock(centrado);
        primera = false;
        c.insertText(texto, f);
    };
    const QString regla(75, QLatin1Char('-'));
    const QColor azul(0, 0, 128);
    QVector<clsFechaErronea> filas;
    QString error;
    // a history that cannot be read is said in the list, never passed as "Fichero OK "
    if (!fFechasAltaMayorBaja(filas, error)) {
        linea(S("No se ha podido leer el histórico."), QColor(192, 0, 0));
        if (!error.isEmpty()) linea(error, QColor(192, 0, 0));
        return;
    }
    if (filas.isEmpty()) {
        linea(S("Fichero OK "), azul);
        linea(regla, azul);
        return;
    }
    linea(S("Listado de Crotales con F. Alta mayor a F. Baja "), QColor(128, 128, 0), 10);
    linea(QString(), QColor(128, 128, 0), 10);
    linea(S("Relacción de Crotales "), azul, 8);
    linea(regla, azul);
    linea(S(" Codigo                            F. Alta                     F. Baja"), QColor(128, 128, 128));
    linea(regla, azul);
    for (const clsFechaErronea& f : filas)
        linea((f.codigo.leftJustified(30, QLatin1Char(' ')) + f.fechaAlta).leftJustified(55, QLatin1Char(' ')) +
                  f.fechaBaja,
              QColor(192, 0, 0));
}

void frmCompFecha::pImprime() {
    QPrinter impresora;
    QPrintDialog dialogo(&impresora, this);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialogo.exec() != QDialog::Accepted) return;
    Texto->document()->print(&impresora);
}
