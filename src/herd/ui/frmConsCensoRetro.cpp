/*
 * Takes one date and reports the census as it stood then, either as a message with sheet number
 * and totals by sex or as the listing of that sheet. LPVerifCampo completes or refuses the typed
 * date, LPBoton sends "Consultar" on to pCensoAFecha, and that method looks up sheet and totals in
 * one call. The first radio button decides which output follows. No result is kept in the window,
 * so each query starts again from the text of Campo[0].
 */
#include "herd/ui/frmConsCensoRetro.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "herd/LibroCyL.h"
#include "herd/LibroExplotacion.h"
#include "herd/ui/frmLibroCyL.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
QString fEntero(double v) { return fFormatoNumero(v, QStringLiteral("###,##0")); }
}  // namespace

frmConsCensoRetro::frmConsCensoRetro(QWidget* parent) : clsVentanaDatos(S("frmConsCensoRetro"), parent) {
    setWindowTitle(S("Consulta de Censo Retroactivo."));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    const QPair<int, const char*> botones[] = {{0, "Salir"}, {1, "Actualizar"}, {2, "Consultar"}};
    // The number is both the slot in Boton and the Index that LPBoton receives, so the two must be
    // changed together.
    for (const auto& [i, texto] : botones) Boton[i] = fBotonVentana(*this, this, barra, i, S(texto));
    Boton[1]->setEnabled(false);
    barra->addStretch();
    raiz->addLayout(barra);
    auto* titulo = new QLabel(S("Consulta de Censo Retroactivo."), this);
    pNegrita(titulo);
    raiz->addWidget(titulo);
    auto* texto = new QLabel(S("Esta Consulta muestra el Censo Retroactivo a una fecha en concreto. Si no existiese en "
                               "dicha fecha coge la más proxima con anterioridad. Para que dicha consulta surja efecto,  "
                               "debe tener el libro correctamente actualizado"),
                             this);
    texto->setWordWrap(true);
    raiz->addWidget(texto);
    Fondo = new QWidget(this);
    auto* h = new QHBoxLayout(Fondo);
    h->addWidget(new QLabel(S("Fecha...:"), Fondo));
    h->addWidget(fAnadeCampo());
    raiz->addWidget(Fondo);
    pCierraCampos();
    chkMuestra << new QRadioButton(S("Mostrar Solo el Censo"), this) << new QRadioButton(S("Mostrar Hojas del Censo"), this);
    chkMuestra[0]->setChecked(true);
    for (QRadioButton* r : chkMuestra) {
        // The options never hold the focus: a click hands it straight back to the date.
        r->setFocusPolicy(Qt::NoFocus);
        connect(r, &QRadioButton::clicked, this, [this] { Campo[0]->setFocus(); });
        raiz->addWidget(r);
    }
    lblDescrip = new QLabel(this);
    raiz->addWidget(lblDescrip);
}

void frmConsCensoRetro::pCarga() {
    fMarco()->resize(fPixeles(4920), fPixeles(4395));
    pCentraForm(this);
}

void frmConsCensoRetro::LPVerifCampo(const QString&, int Index, bool& Ack) {
    if (Index != 0) return;
    QString t = Campo[0]->text().trimmed();
    // An empty date means today. The work is done on the copy t, so a refused date stays in the
    // field as typed for the user to correct.
    if (t.isEmpty()) t = QDate::currentDate().toString(S("dd/MM/yyyy"));
    bool correcto = false;
    pValidaFecha(t, correcto);
    if (!correcto) {
        // Boton::Aceptar is the message constant, not the Boton member: C++ ignores variables when
        // it looks up a name before "::".
        fMuestraMensaje(S("Formato de Fecha Inocorrecto"), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        Ack = false;
        return;
    }
    // pCensoAFecha parses this text as dd/MM/yyyy, so the field has to hold that form from here
    // on.
    Campo[0]->setText(t);
}

void frmConsCensoRetro::LPBoton(int Index) {
    if (Index == 0) fMarco()->close();
    else if (Index == 2) pCensoAFecha();
}

void frmConsCensoRetro::pCensoAFecha() {
    // Has to come before the parse below: text that is not dd/MM/yyyy would give an invalid QDate.
    if (!fVerificaCamposConsulta(*this, 1)) return;
    const QDate d = QDate::fromString(Campo[0]->text(), S("dd/MM/yyyy"));
    double hoja = 0, machos = 0, hembras = 0;
    // Sheet and totals come back together through the three references; when the lookup returns
    // false the query ends here with neither message nor listing.
    if (!fCensoAFecha(d, hoja, machos, hembras)) return;
    if (chkMuestra[0]->isChecked()) {
        fMuestraMensaje(S("Censo Actual a Fecha ") + Campo[0]->text() + S("\rNº de Hoja....: ") + fEntero(hoja) +
                            S("\rTotal Machos..: ") + fEntero(machos) + S("\rTotal Hembras.: ") + fEntero(hembras),
                        S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
        return;
    }
    // The lambda prints the sheet just found, not one chosen by the user, and takes the output
    // type from its caller.
    pSacaHojasLibro(fDameComunidad() == QLatin1String("2"), hoja, hoja, Boton, lblDescrip, nullptr, mRutaExporta,
                    [&](int tipo, QString& error) { return fImprimeHojaLibro(hoja, tipo, error, mRutaExporta); });
}
