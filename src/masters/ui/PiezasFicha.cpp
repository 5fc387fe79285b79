/*
 * Builds the shared parts of record windows and wires them to the window's own members.
 * fFondoConTitulos has to run before pBotonesFicha, unless the window made its Fondo itself,
 * because the buttons are created as children of it.
 */
#include "masters/ui/PiezasFicha.h"

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "framework/ui/CabezaVentana.h"
#include "framework/ui/clsVentanaDatos.h"

QVBoxLayout* fFondoConTitulos(clsVentanaDatos* v, const QString& titulo, const QString& comentario) {
    auto* raiz = new QVBoxLayout(v);
    v->Fondo = new QWidget(v);
    v->Fondo->setObjectName(QStringLiteral("Fondo"));
    raiz->addWidget(v->Fondo);
    auto* fondo = new QVBoxLayout(v->Fondo);
    auto* t = fNombrado<QLabel>("lblTitulo", titulo, v->Fondo);
    pNegrita(t);
    fondo->addWidget(t);
    auto* c = fNombrado<QLabel>("lblComentario", comentario, v->Fondo);
    fondo->addWidget(c);
    return fondo;
}

void pBotonesFicha(clsVentanaDatos* v, QBoxLayout* capa, const QList<QPair<int, QString>>& botones) {
    for (const auto& [i, texto] : botones) {
        auto* p = fNombrado<QPushButton>("Boton", texto, v->Fondo);
        p->setProperty("Index", i);
        // Without focus of its own, a clicked button leaves the focus in the field being edited.
        p->setFocusPolicy(Qt::NoFocus);
        QObject::connect(p, &QPushButton::clicked, v, [v, i = i] { v->LPBoton(i); });
        v->Boton[i] = p;
        capa->addWidget(p);
    }
    // The slot is tested first because a window need not list button 7.
    if (v->Boton[7]) v->Boton[7]->setEnabled(false);
}

QPlainTextEdit* fNotaDeCampo(QLineEdit* c, QWidget* padre, const QString& nombre) {
    auto* nota = new QPlainTextEdit(padre);
    nota->setObjectName(nombre);
    nota->setTabChangesFocus(true);
    nota->setFixedHeight(nota->fontMetrics().lineSpacing() * 4 + 10);
    c->setVisible(false);
    c->setFocusProxy(nota);
    // Each side writes to the other only when the texts differ, which ends the echo: typing in the
    // note sets the field, whose signal finds the note already equal. Without the test,
    // setPlainText would send the cursor to the start while typing.
    QObject::connect(nota, &QPlainTextEdit::textChanged, c, [c, nota] {
        const QString t = nota->toPlainText();
        if (c->text() != t) c->setText(t);
    });
    QObject::connect(c, &QLineEdit::textChanged, nota, [nota](const QString& t) {
        if (nota->toPlainText() != t) nota->setPlainText(t);
    });
    return nota;
}
