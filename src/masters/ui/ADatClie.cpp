/*
 * Keeps the holder's data in one static list shared by all instances, which lasts until the
 * program ends and is written nowhere else here. pCarga copies the list into the fields and
 * LPBoton copies the fields back, so cancelling leaves the list as it was. Field 0 shows the
 * caller's Titu and has no place in the list, which shifts the rest by one: the postcode is
 * Campo[3] but entry 2.
 */
#include "masters/ui/ADatClie.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ui/Formularios.h"
#include "framework/RutinasForm.h"
#include "masters/ui/PiezasFicha.h"

// Returned by reference, so a caller's change is seen by the next window opened. The list must
// keep its five entries, because LPBoton assigns by index and does not append.
QStringList& ADatClie::fDatosTitular() {
    static QStringList datos{QString(), QString(), QString(), QString(), QString()};
    return datos;
}

ADatClie::ADatClie(QWidget* parent) : clsVentanaDatos(QStringLiteral("ADatClie"), parent) {
    setWindowTitle(QStringLiteral("Datos del Titular"));
    auto* raiz = new QVBoxLayout(this);
    Fondo = new QWidget(this);
    raiz->addWidget(Fondo);
    auto* l = new QVBoxLayout(Fondo);
    l->addWidget(new QLabel(QStringLiteral("Datos del titular"), Fondo));
    l->addWidget(new QLabel(QStringLiteral("Introduzca los datos del Titular de la Expltoación"), Fondo));
    auto* rejilla = new QGridLayout;
    l->addLayout(rejilla);
    const char* etiquetas[6] = {"Nombre................:", "C.I.F..Titular.........:", "Dirección..............:",
                                "Código Postal.......:", "Localidad.............:", "Provincia..............:"};
    const int maximos[6] = {50, 20, 50, 5, 50, 50};
    for (int i = 0; i < 6; ++i) {
        QLineEdit* c = fAnadeCampo();
        c->setMaxLength(maximos[i]);
        auto* e = new QLabel(QString::fromUtf8(etiquetas[i]), Fondo);
        Label.append(e);
        rejilla->addWidget(e, i, 0);
        rejilla->addWidget(c, i, 1);
    }
    auto* botones = new QHBoxLayout;
    l->addLayout(botones);
    pBotonesFicha(this, botones, {{0, QStringLiteral("Cancelar")}, {2, QStringLiteral("Aceptar")}});
    pCierraCampos();
}

// Titu has to be set before this runs, since the name is copied here once and its field is then
// disabled.
void ADatClie::pCarga() {
    PrimeraVez = true;
    fMarco()->resize(fPixeles(6600), fPixeles(4425));
    pCentraForm(this);
    for (QLineEdit* c : Campo) c->clear();
    Campo[0]->setText(Titu);
    for (int i = 1; i <= 5; ++i) Campo[i]->setText(fDatosTitular().value(i - 1));
    Campo[0]->setEnabled(false);
}

// No value is refused; the check only turns the text into capitals.
void ADatClie::LPVerifCampo(const QString&, int Index, bool& Ack) {
    Ack = true;
    if (Index >= 0 && Index < Campo.size()) Campo[Index]->setText(Campo[Index]->text().toUpper());
}

void ADatClie::LPBoton(int Index) {
    if (Index == 2) {
        QStringList& datos = fDatosTitular();
        for (int i = 1; i <= 5; ++i) datos[i - 1] = Campo[i]->text();
        fMarco()->close();
        return;
    }
    if (Index == 0) fMarco()->close();
}
