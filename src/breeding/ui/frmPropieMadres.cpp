/*
 * Builds a four-field form by hand, loads the farm's stored parameters into it and writes them
 * back or deletes them on a button. The position of a field in Campo ties the code together: 0 and
 * 3 are numbers, 1 and 2 are dates, and the checks, the calendar and the record binding rely on
 * that order. Loading and saving share one binding, fEnlaceParametros. A save first runs
 * LPVerifCampo over the four fields, which also fills in defaults, and reads the form only when
 * they pass.
 */
#include "breeding/ui/frmPropieMadres.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "breeding/ParametrosMadres.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/GCalenda.h"
#include "framework/ui/TamanoFijo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Height and width in the units that fPixeles converts; pCarga passes both through it before use.
constexpr long kAlto = 4035, kAncho = 6390;

}  // namespace

frmPropieMadres::frmPropieMadres(QWidget* parent) : clsVentanaDatos(QStringLiteral("frmPropieMadres"), parent) {
    setWindowTitle(S("Parámetros de Madres."));
    auto* raiz = new QVBoxLayout(this);
    fTituloVentana(raiz, this, S("Parámetros para Madres"), S("Introduzca los datos a Definir"), S("lblTitulo"),
                   S("lblSubtitulo"));

    auto* rejilla = new QGridLayout;
    raiz->addLayout(rejilla);
    static const char* const etiquetas[] = {"Edad mínima para Madres..:", "Fecha de Saneamiento......:",
                                            "Fecha de Primas................:", "Edad mínima entre Partos.:"};
    // The loop index is the grid row as well as the field number, so a new parameter added in the
    // middle would shift the cases of LPVerifCampo and the binding.
    for (int i = 0; i < 4; ++i) {
        QLineEdit* c = fAnadeCampo();
        // Ten characters are just what a dd/mm/yyyy date takes.
        c->setMaxLength(10);
        auto* l = fNombrado<QLabel>("Label", S(etiquetas[i]), this);
        Label.append(l);
        rejilla->addWidget(l, i, 0);
        rejilla->addWidget(c, i, 1);
    }
    for (int i : {0, 3}) {
        auto* meses = new QLabel(S("(En Meses)"), this);
        rejilla->addWidget(meses, i, 2);
    }
    xpAyudaSanea = fNombrado<QPushButton>("xpAyudaSanea", S("..."), this);
    XpAyudaPrima = fNombrado<QPushButton>("XpAyudaPrima", S("..."), this);
    for (QPushButton* b : {xpAyudaSanea, XpAyudaPrima}) {
        // Without a focus policy, a click leaves the cursor in the field being typed.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(S("Calendario"));
    }
    rejilla->addWidget(xpAyudaSanea, 1, 2);
    rejilla->addWidget(XpAyudaPrima, 2, 2);
    cmbSanea = fNombrado<QComboBox>("cmbSanea", this);
    cmbPrima = fNombrado<QComboBox>("cmbPrima", this);
    for (QComboBox* c : {cmbSanea, cmbPrima}) {
        c->setEditable(false);
        c->setFocusPolicy(Qt::ClickFocus);
    }
    rejilla->addWidget(cmbSanea, 1, 3);
    rejilla->addWidget(cmbPrima, 2, 3);

    auto* botones = new QHBoxLayout;
    raiz->addStretch(1);
    raiz->addLayout(botones);
    // Slot 1 stays null, because the indexes are the command numbers of LPBoton (0, 2, 3); a loop
    // over cmbBoton has to test for null.
    cmbBoton.fill(nullptr, 4);
    const QPair<int, const char*> textos[] = {{0, "      Cancelar"}, {2, "      Aceptar"}, {3, "      Borrar"}};
    for (const auto& [i, texto] : textos) {
        auto* b = fNombrado<QPushButton>("cmbBoton", S(texto), this);
        b->setFocusPolicy(Qt::NoFocus);
        cmbBoton[i] = b;
        botones->addWidget(b);
        // The init capture copies the number: the structured binding is gone once the loop ends,
        // and the click comes later.
        connect(b, &QPushButton::clicked, this, [this, i = i] { LPBoton(i); });
    }
    pCierraCampos();
    connect(xpAyudaSanea, &QPushButton::clicked, this, [this] { pCalendario(1); });
    connect(XpAyudaPrima, &QPushButton::clicked, this, [this] { pCalendario(2); });
}

void frmPropieMadres::pCarga() {
    fMarco()->resize(fPixeles(kAncho), fPixeles(kAlto));
    pCentraForm(this);
    // The fixed size goes on the frame only when the form sits inside another widget; a form that
    // is its own frame keeps just the resize above.
    if (fMarco() != this) pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)));
    // 15000 units is far below the 4035 of the window height, which puts this control out of sight
    // while it still exists.
    ElUltimo->move(ElUltimo->x(), fPixeles(15000));
    pCargaParametrosMadres();
}

bool frmPropieMadres::fAyudaCampo(int Index) {
    // the ages take digits and the decimal mark only
    if (Index == 0 || Index == 3) mTipoFiltro = S("N");
    return false;
}

// Built anew at each call from the current Campo pointers. One mapping serves both directions, so
// a parameter added here is both shown and saved.
clsEnlaceRegistro<clsParametrosMadres> frmPropieMadres::fEnlaceParametros() const {
    using P = clsParametrosMadres;
    clsEnlaceRegistro<P> e;
    e.texto(&P::edadMadre, Campo[0], true)
        .texto(&P::fecSanea, Campo[1], true)
        .texto(&P::fecPrima, Campo[2], true)
        .texto(&P::edadParto, Campo[3], true);
    return e;
}

void frmPropieMadres::pCargaParametrosMadres() {
    clsParametrosMadres p;
    // When the read fails the fields keep what they had and no message is shown; the two history
    // lists are filled either way.
    if (fCargaParametrosMadres(p)) {
        fEnlaceParametros().pPonEnVentana(p);
    }
    for (QComboBox* c : {cmbSanea, cmbPrima}) {
        c->clear();
        // The flag picks the history: false for the sanitation dates, true for the premium dates.
        c->addItems(fHistorialParametros(c == cmbPrima));
        if (c->count() > 0) c->setCurrentIndex(0);
    }
}

void frmPropieMadres::pCalendario(int campo) { pAbreCalendario(this, Campo[campo]); }

// Ack ends false only together with a message. The check also rewrites the field: upper case, then
// a default for an empty one, 24 in field 0, 10 in field 3 and today's date in fields 1 and 2.
void frmPropieMadres::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Q_UNUSED(Tipo);
    Ack = true;
    QLineEdit* c = Campo.value(Index);
    // A missing or disabled field passes unchecked, with Ack already true.
    if (!c || !c->isEnabled()) return;
    c->setText(c->text().toUpper());
    QString mensaje;
    switch (Index) {
    case 0:
    case 3: {
        if (c->text().trimmed().isEmpty()) c->setText(Index == 0 ? S("24") : S("10"));
        double v = 0;
        if (!fNumeroTecleado(c->text().trimmed(), v)) mensaje = S("Este dato debe ser Numérico");
        break;
    }
    case 1:
    case 2: {
        // The work is done on a copy, so a refused date stays in the field as it was typed; the
        // text goes back only after both date checks pass.
        QString t = c->text().trimmed();
        if (t.isEmpty()) t = QDate::currentDate().toString(S("dd/MM/yyyy"));
        bool ok = true;
        pValidaFecha(t, ok);
        const QDate fecha = fFechaDeTexto(t);
        if (!ok || !fecha.isValid()) {
            mensaje = S("Formato de Fecha Incorrecto");
            break;
        }
        c->setText(t);
        // A date found in the history of its own kind is refused. This holds for the default too:
        // an empty field stands for today and fails if today is already there.
        if (fFechaEnHistorial(Index == 2, fecha))
            mensaje = S("Esta fecha de saneamiento ya ha sido introducida con anterioridad");
        break;
    }
    default:
        break;
    }
    if (mensaje.isEmpty()) return;
    Ack = false;
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

void frmPropieMadres::LPBoton(int Index) {
    switch (Index) {
    case 0:
        fMarco()->close();
        return;
    case 2:
        pGrabaParametrosMadres();
        fMarco()->close();
        return;
    case 3:
        // The window stays open after a delete and the fields keep their text, since nothing is
        // reloaded here.
        pBorraParametrosMadres();
        return;
    default:
        return;
    }
}

void frmPropieMadres::pGrabaParametrosMadres() {
    // The buttons take no focus, so the field last typed may not have been left, nor checked, when
    // Aceptar is clicked. The first failure stops the save; LPVerifCampo has then already told the
    // user.
    for (int i = 0; i < 4; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return;
    }
    clsParametrosMadres p;
    fEnlaceParametros().pLeeDeVentana(p);
    QString error;
    if (!fGrabaParametrosMadres(p, error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    fMuestraMensaje(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
}

void frmPropieMadres::pBorraParametrosMadres() {
    // Any answer other than Si leaves the parameters untouched.
    if (fMuestraMensaje(S("¿Está Vd. seguro de borrar esta fichas de propiedades (S/N)?"), S("ATENCIÓN"), Icono::Aviso,
                        QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    QString error;
    if (!fBorraParametrosMadres(error))
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}
