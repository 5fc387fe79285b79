/*
 * Edits five paths that are read from and written to one file through fLeeInterfac and
 * fGuardaInterfac. pCarga fills the fields, by way of pPonRuta as the browse buttons do, and
 * nothing is written until button 2 is pressed. Saving passes each field through VerifCampo first,
 * so one bad value stops the whole save.
 */
#include "masters/ui/ADatInte.h"
#include "platform/ui/DialogosFichero.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "masters/ui/PiezasFicha.h"
#include "framework/ui/Formularios.h"
#include "masters/Fichas.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"

ADatInte::ADatInte(QWidget* parent) : clsVentanaDatos(QStringLiteral("ADatInte"), parent) {
    setWindowTitle(QStringLiteral("Datos para Interfaces"));
    auto* raiz = new QVBoxLayout(this);
    Fondo = new QWidget(this);
    raiz->addWidget(Fondo);
    auto* l = new QVBoxLayout(Fondo);
    l->addWidget(new QLabel(QStringLiteral("Datos para Interface"), Fondo));
    l->addWidget(new QLabel(QStringLiteral("Indique los los distintos directorios para los ficheros"), Fondo));
    l->addWidget(new QLabel(QStringLiteral("Camino de Ficheros para"), Fondo));
    auto* rejilla = new QGridLayout;
    l->addLayout(rejilla);
    const char* etiquetas[5] = {"Recepción de Ficheros PDA's", "Envio de Ficheros PDA's ",
                                "Unidad para Generar fichero de Envío a Central",
                                "Unidad de Salida para Nuevas Aplicaciones", "Unidad de Entrada de Nuevas Aplicaciones"};
    // A 0 sets no limit of its own, so field 1 keeps the default of QLineEdit. The 3 leaves room
    // for a drive such as "C:\".
    const int maximos[5] = {100, 0, 3, 3, 3};
    for (int i = 0; i < 5; ++i) {
        QLineEdit* c = fAnadeCampo();
        if (maximos[i] > 0) c->setMaxLength(maximos[i]);
        auto* e = new QLabel(QString::fromUtf8(etiquetas[i]), Fondo);
        Label.append(e);
        auto* dir = new QPushButton(QStringLiteral("..."), Fondo);
        dir->setObjectName(QStringLiteral("cmdDir%1").arg(i));
        dir->setFocusPolicy(Qt::NoFocus);
        // The dialog opens in the folder of the path already in the field: with "C:\DATOS\F.TXT"
        // it starts in C:/DATOS, with a blank field it gets no folder. The index is captured by
        // value, so each button serves its own row. An empty answer leaves the field untouched.
        connect(dir, &QPushButton::clicked, this, [this, i] {
            const QString f = fPideFicheroAbrir(this, QStringLiteral("Intercambio"), Label[i]->text(), QString(),
                                                    Campo[i]->text().trimmed().isEmpty()
                                                        ? QString()
                                                        : QFileInfo(Campo[i]->text()).absolutePath());
            if (!f.isEmpty()) pPonRuta(i, QDir::toNativeSeparators(f));
        });
        rejilla->addWidget(e, i, 0);
        rejilla->addWidget(c, i, 1);
        rejilla->addWidget(dir, i, 2);
    }
    auto* botones = new QHBoxLayout;
    l->addLayout(botones);
    pBotonesFicha(this, botones, {{0, QStringLiteral("Salir")}, {2, QStringLiteral("Grabar")}});
    pCierraCampos();
}

void ADatInte::pCarga() {
    PrimeraVez = true;
    fMarco()->resize(fPixeles(8850), fPixeles(4290));
    pCentraForm(this);
    QStringList valores;
    QString error;
    if (!fLeeInterfac(fRutaInterfacDatos(), valores, error))
        pMensajeErrorBD(ErrorBD::NoSePuedeAbrir, QString(), error);
    // A failed read is reported but does not stop the window. value(i) gives an empty text for an
    // entry the list lacks, so a short list still fills five fields.
    for (int i = 0; i < 5; ++i) pPonRuta(i, valores.value(i));
    // The size is fixed at the larger of the requested one and what the layout needs, taken
    // separately for width and height, so large fonts do not cut the contents.
    fMarco()->setFixedSize(fMarco()->size().expandedTo(fMarco()->minimumSizeHint()));
}

// The limit of a field holds for what is typed; a path read from the file or chosen with the
// browse button is kept whole (the field widens its limit to it), never cut.
void ADatInte::pPonRuta(int Index, const QString& ruta) {
    QLineEdit* c = Campo[Index];
    // The limit must grow before setText, which would otherwise cut the text to the old one. A
    // path of 12 characters put in field 2 raises its limit from 3 to 12; a shorter path never
    // lowers it.
    if (ruta.size() > c->maxLength()) c->setMaxLength(int(ruta.size()));
    c->setText(ruta);
}

void ADatInte::VerifCampo(int Index, bool& ok) {
    ok = fValorInterfacValido(Campo[Index]->text());
    if (!ok)
        fMuestraMensaje(QStringLiteral("El camino no puede llevar comillas dobles (\")"), QStringLiteral("ERROR"),
                        Icono::Error, QString(), QString(), Boton::Aceptar);
}

void ADatInte::LPVerifCampo(const QString&, int Index, bool& Ack) { VerifCampo(Index, Ack); }

// Button 0 closes without checking or saving. Button 2 closes only once the file is written; after
// a failed write the window stays open with the texts as typed.
void ADatInte::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index != 2) return;
    QStringList valores;
    // All five are checked again here, in order, before anything is written. The first refused
    // value gets the focus and ends the save, so a partial list never reaches the file.
    for (int i = 0; i < 5; ++i) {
        bool ok = true;
        VerifCampo(i, ok);
        if (!ok) {
            Campo[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
        valores << Campo[i]->text();
    }
    QString error;
    if (!fGuardaInterfac(fRutaInterfacDatos(), valores, error)) {
        pMensajeErrorBD(ErrorBD::SoloLectura, QString(), error);
        return;
    }
    fMarco()->close();
}
