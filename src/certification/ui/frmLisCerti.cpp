#include "certification/ui/frmLisCerti.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

constexpr long kAlto = 8940, kAncho = 7725;

const QVector<clsFilaCriterio> kFilas = {
    {0, "Raza"},           {5, "Procedencia"},       {10, "Causa Alta"},        {15, "Destino"},
    {20, "Causa Baja"},    {25, "Nro. Reg. Comuni."}, {30, "Edad"},             {35, "Guía de Alta"},
    {40, "Guía de Baja"},  {45, "Fecha Alta"},        {48, "Fecha Nacimiento"}, {51, "Num. Abreviado"},
    {54, "Fecha Baja"},    {57, "Fecha Comunica"},    {60, "Sexo"},             {62, "Certificado"}};
}  // namespace

frmLisCerti::frmLisCerti(QWidget* parent)
    : clsVentanaCriterios(S("frmLisCerti"), fGruposLisCerti(), kCamposLisCerti, parent) {
    setWindowTitle(S("Listado Selectivo de Certificaciones"));
    QVBoxLayout* raiz = fCabeceraCriterios(S("Listado Selectivo de Certificaciones"),
                                           S("Seleccione los criterios a Imprimir"), kFilas);
    chkTodas = new QCheckBox(S("Todas las Explotaciones"), this);
    chkTodas->setObjectName(S("chkTodas"));
    chkTodas->setFocusPolicy(Qt::ClickFocus);
    raiz->addWidget(chkTodas);
    pPieBotones(raiz, S("Aceptar"));
}

void frmLisCerti::pCarga() {
    pCargaFija(kAlto, kAncho);
    if (fMarco() != this) pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)));
}

void frmLisCerti::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    if (Index == 63) {
        // the certified value: "S" or "N"
        Ack = true;
        QLineEdit* c = Campo[Index];
        if (!c->isEnabled()) return;
        c->setText(c->text().toUpper());
        QString mensaje, nombre;
        if (c->text().trimmed().isEmpty()) {
            // an empty value ends the list as in any group in mode "A"
            clsVentanaCriterios::LPVerifCampo(Tipo, Index, Ack);
            return;
        }
        Ack = fCompruebaCertificado(c->text(), mensaje, nombre);
        if (!Ack) {
            fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
            return;
        }
        NomGen->setText(nombre);
        return;
    }
    clsVentanaCriterios::LPVerifCampo(Tipo, Index, Ack);
}

void frmLisCerti::pCreaTempLisCert(bool& ok) {
    ok = false;
    pLeeCriterios();
    QString error;
    if (!fCreaTempLisCert(error)) {
        fMuestraMensaje(S("Ocurrio un error en la inserción del temporal"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    if (mAlCrearTabla) mAlCrearTabla();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoLisCerti r = fRellenaTempLisCert(mCriterios, chkTodas->isChecked(), error, [](const QString&) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    if (r == ResultadoLisCerti::SinParametros) {
        // the listing then prints on the empty table
        fMuestraMensaje(S("No tiene ninguna explotación dada de alta en los parámetros"), S("ERROR"), Icono::Error,
                        QString(), QString(), Boton::Aceptar);
        ok = true;
        return;
    }
    if (r == ResultadoLisCerti::FueraDePrograma) {
        // the farms are left out by their own setting: say which and where it is set
        fMuestraMensaje(S("Ninguna explotación del listado está acogida a la certificación"), S("ATENCIÓN"),
                        Icono::Aviso,
                        S("Marque \"Certifica(S/N)..:\" en la explotación ") + error +
                            S(" en el Maestro de Explotaciones."),
                        QString(), Boton::Aceptar);
        ok = true;
        return;
    }
    if (r == ResultadoLisCerti::Error) {
        fMuestraMensaje(S("Ocurrio un error en la inserción del temporal"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    ok = true;
}

void frmLisCerti::pImprime() {
    bool ok = false;
    pCreaTempLisCert(ok);
    if (ok) fSacaListado([&](QString& error) { return fImprimeLisCerti(mCriterios, error, mRutaExporta); });
}
