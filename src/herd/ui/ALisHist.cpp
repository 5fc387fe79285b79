/*
 * Prints the history listing in two stages: pCreaTempGana fills TempGana with the lines that meet
 * the criteria and the choice of deaths, then pImprime asks for a title and prints them in the
 * chosen order. A failed fill ends the run before the title is asked. The window keeps a fixed
 * size, so an event filter on its frame undoes any maximising.
 */
#include "herd/ui/ALisHist.h"
#include "herd/ui/CajaMuertes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/frmTitulo.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
// Used by pCarga and by eventFilter, so that a window brought back from maximised gets the size it
// was loaded with.
constexpr long kAlto = 8940, kAncho = 7725;

// The screen rows from top to bottom.
const QVector<clsFilaCriterio> kFilas = {{0, "Raza.....................:"},   {5, "Procedencia.........:"},
                       {10, "Causa Alta............:"},    {57, "Destino.................:"},
                       {62, "Causa Baja...........:"},     {15, "Lote......................:"},
                       {20, "Clave de Control....:"},      {36, "Edad.....................:"},
                       {41, "Guía de Alta..........:"},    {49, "Guía de Baja.........:"},
                       {25, "Fecha Alta.............:"},   {28, "Fecha Nacimiento.:"},
                       {31, "Num. Abreviado....:"},        {54, "Fecha Baja............:"},
                       {34, "Sexo.....................:"}, {46, "Observaciones.....:"}};
}  // namespace

ALisHist::ALisHist(QWidget* parent)
    : clsVentanaCriterios(S("ALisHist"), fGruposListadoHistorico(), kCamposListadoHistorico, parent) {
    setWindowTitle(S("Listados Varios de Histórico de Ganado"));
    QVBoxLayout* raiz =
        fCabeceraCriterios(S("Listados Varios Histórico de Ganado"), S("Seleccione los criterios a Imprimir"), kFilas);

    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    opciones->addWidget(fCajaOrdenes(fOrdenesListadoHistorico(), Option1, 2));
    auto* derecha = new QVBoxLayout;
    opciones->addLayout(derecha);
    derecha->addWidget(fCajaMuertes(this, rdoMuertes));
    chkGraficos = new QCheckBox(S("Imprimir Gráficos"), this);
    derecha->addWidget(chkGraficos);
    derecha->addStretch(1);
    pPieBotones(raiz, S("Aceptar"));
}

void ALisHist::pCarga() {
    pCargaFija(kAlto, kAncho);
    // State changes are delivered to the window that fMarco() returns, so the filter is placed
    // there. Loading again does not double it, as Qt keeps a filter once per object.
    fMarco()->installEventFilter(this);
}

int ALisHist::fOrden() const { return fOpcionElegida(Option1, 8, 2); }

MuertesHistorico ALisHist::fMuertes() const { return fMuertesElegidas<MuertesHistorico>(rdoMuertes); }

void ALisHist::pCreaTempGana(const QString& /*tabla*/, bool& ok) {
    bool creada = false;
    QString error;
    ok = fLlenaTempGana(mCriterios, fMuertes(), creada, error);
    if (ok) return;
    // The flag creada tells which stage failed: still false, the table could not be made; true,
    // the table exists but its lines could not be inserted.
    fMuestraMensaje(creada ? S("Ocurrio un error en la inserción del temporal")
                           : S("Se produjo un error al crear el temporal. Contacte con su proveedor"),
                    S("ERROR"), Icono::Error, error, QString(), Boton::Aceptar);
}

void ALisHist::pImprime() {
    bool ok = false;
    pCreaTempGana(S("TempGana"), ok);
    if (!ok) return;
    // mTitulo is a member, so the text of the previous print is still there when the title is
    // asked again. It is trimmed only on its way to the listing.
    frmTitulo::fPideTitulo(this, mTitulo);
    fSacaListado([&](QString& error) {
        return fImprimeListadoHistorico(mCriterios, fOrden(), mTitulo.trimmed(), chkGraficos->isChecked(), error,
                                        mRutaExporta);
    });
}

// A maximised window goes back to its fixed size.
bool ALisHist::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == fMarco() && ev->type() == QEvent::WindowStateChange) {
        // showNormal raises another state change, but by then the window is not maximised, so the
        // filter does not repeat itself.
        if (fMarco()->isMaximized())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    fMarco()->showNormal();
                    pFijaTamanoForm(this, kAlto, kAncho);
                },
                Qt::QueuedConnection);
        // Returning false lets the frame handle its own state change as well. The resizing is
        // queued, so it runs after that handling has ended, and Qt drops it if this window is
        // destroyed meanwhile.
        return false;
    }
    return clsVentanaCriterios::eventFilter(obj, ev);
}
