/*
 * Asks for a first and a last sheet of the register book, checks the boxes and prints that range
 * through pSacaHojasLibro. One constructor builds both windows: the regional flag adds the
 * "Actualizar" button, the progress widgets and a starting last sheet, and is handed on when
 * printing. LPVerifCampo keeps each box numeric and on a sheet that exists, and pImprime goes no
 * further unless fVerificaCamposConsulta accepts the window.
 */
#include "herd/ui/AConLiCe.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "herd/LibroCyL.h"
#include "herd/LibroExplotacion.h"
#include "herd/ui/frmLibroCyL.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
bool fNumero(const QString& t, double& v) {
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok;
}
}  // namespace

AConLiCe::AConLiCe(bool regional, QWidget* parent)
    : clsVentanaDatos(regional ? S("frmConLibCyL") : S("AConLiCe"), parent), m_regional(regional) {
    setWindowTitle(S("Histórico Hojas de Censo."));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    const QPair<int, const char*> botones[] = {{0, "Salir"}, {1, "Actualizar"}, {2, "Imprimir"}};
    // Button 1 is made for the regional window alone, hence the null tests on Boton[1] below and
    // in pImprime.
    for (const auto& [i, texto] : botones)
        if (i != 1 || regional) Boton[i] = fBotonVentana(*this, this, barra, i, S(texto));
    if (Boton[1]) Boton[1]->setEnabled(false);
    barra->addStretch();
    raiz->addLayout(barra);
    fTituloVentana(raiz, this, S("Listado Libro de Censo"),
                   S("Introduzca el Nº de Hoja desde y hasta que desa Imprimir"));
    Fondo = new QWidget(this);
    auto* h = new QHBoxLayout(Fondo);
    h->addWidget(new QLabel(S("Numero de hoja....:"), Fondo));
    for (int i = 0; i < 2; ++i) h->addWidget(fAnadeCampo());
    raiz->addWidget(Fondo);
    pCierraCampos();
    if (regional) {
        lblDescrip = new QLabel(this);
        Progreso = new QProgressBar(this);
        raiz->addWidget(lblDescrip);
        raiz->addWidget(Progreso);
    }
    Campo[0]->setText(S("1"));
    // The standard window leaves the last sheet empty; LPVerifCampo then fills it from the first.
    if (regional) Campo[1]->setText(S("1"));
}

void AConLiCe::pCarga() {
    fMarco()->resize(fPixeles(m_regional ? 6135 : 5640), fPixeles(3195));
    pCentraForm(this);
}

void AConLiCe::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    if (Tipo == QLatin1String("LostFocus")) QCoreApplication::processEvents();
    if (Index < 0 || Index > 1) return;
    QLineEdit* c = Campo[Index];
    auto falla = [&](const char* mensaje) {
        fMuestraMensaje(S(mensaje), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        Ack = false;
    };
    // An empty first sheet becomes "0" and must still pass the checks below. An empty last sheet
    // copies the first, so "12" and nothing means sheet 12 alone.
    if (c->text().trimmed().isEmpty()) c->setText(Index == 0 ? S("0") : Campo[0]->text());
    double valor = 0;
    if (!fNumero(c->text(), valor)) return falla("este dato debe ser numérico");
    c->setText(clsConexionBD::fNumeroSQL(valor));
    // The order is compared only when the last sheet is checked; a change to the first box is not
    // measured against the last until then.
    double desde = 0;
    if (Index == 1 && fNumero(Campo[0]->text(), desde) && desde > valor)
        return falla("La Hoja desde no puede ser mayor que la hoja Hasta");
    if (!fExisteHojaLibro(valor)) return falla("¡¡Error!!. Esta Hoja no Existe");
}

void AConLiCe::LPBoton(int Index) {
    if (Index == 0) fMarco()->close();
    else if (Index == 2) pImprime();
}

void AConLiCe::pImprime() {
    if (!fVerificaCamposConsulta(*this, 1)) return;
    double desde = 0, hasta = 0;
    fNumero(Campo[0]->text(), desde);
    // Without a readable last sheet, just the first one is printed.
    if (!fNumero(Campo[1]->text(), hasta)) hasta = desde;
    pSacaHojasLibro(m_regional, desde, hasta, Boton, lblDescrip, Progreso, mRutaExporta, [&](int tipo, QString& error) {
        return fImprimeHojasLibro(desde, hasta, tipo, error, mRutaExporta);
    });
    // "Actualizar" (the regional window's only) stays off
    if (Boton[1]) Boton[1]->setEnabled(false);
}
