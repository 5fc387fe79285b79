/*
 * Appends one text to the remarks of the animals that meet the criteria on screen and then lists
 * them. The accept button leads to pImprime, which refuses a blank text, calls
 * pInsertaObservaciones and goes on to the listing only if that ran to its end. Both steps work
 * from mCriterios, read from the fields once at the start of the insertion, so the listing uses
 * the same criteria as the change. The text box is no Campo, so the focus handling here fits it in
 * between the last criterion and the sentinel field ElUltimo.
 */
#include "herd/ui/frmAnota.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "herd/ListadosCriterios.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
constexpr long kAlto = 9225, kAncho = 5355;
constexpr int kTexto = 46;  // Campo(46): the text to add

// The screen rows from top to bottom.
const QVector<clsFilaCriterio> kFilas = {{0, "Raza.....................:"},  {5, "Procedencia.........:"},
                       {10, "Causa...................:"}, {15, "Lote......................:"},
                       {20, "Clave de Control....:"},     {36, "Edad.....................:"},
                       {41, "Guía de Alta..........:"},   {25, "Fecha Alta.............:"},
                       {28, "Fecha Nacimiento.:"},        {31, "Num. Abreviado....:"},
                       {34, "Sexo.....................:"}};
}  // namespace

// The window asks for one field more than kCamposAnotaciones. Campo[kTexto] has to exist even
// though it is hidden, because the constructor reaches it by index.
frmAnota::frmAnota(QWidget* parent)
    : clsVentanaCriterios(S("frmAnota"), fGruposAnotaciones(), kCamposAnotaciones + 1, parent) {
    setWindowTitle(S("Inserción Masivas de Observaciones."));
    QVBoxLayout* raiz = fCabecera(S("Anotaciones masivas en observaciones"), S("Seleccione los criterios "));
    QGridLayout* rejilla = fRejillaCriterios(raiz, kFilas);
    // Read after the criteria rows are laid out, so the text takes the first free row below them.
    const int fila = rejilla->rowCount();
    rejilla->addWidget(new QLabel(S("Observaciones"), this), fila, 0);
    // the text takes several lines: a text box of its own stands for the last field
    Campo[kTexto]->hide();
    txtObserva = fNombrado<QPlainTextEdit>("txtObserva", this);
    // Without this, Tab would write a tab character into the text and the focus would not reach
    // ElUltimo, which the handler below waits for.
    txtObserva->setTabChangesFocus(true);
    // Room for four lines plus 12 pixels: with a line spacing of 16 the box is 4 * 16 + 12 = 76
    // high.
    txtObserva->setFixedHeight(4 * txtObserva->fontMetrics().lineSpacing() + 12);
    rejilla->addWidget(txtObserva, fila, 1, 1, 6);
    pOrdenCriterios();
    QWidget::setTabOrder(Campo[35], txtObserva);
    QWidget::setTabOrder(txtObserva, ElUltimo);
    // leaving the text forward reaches the sentinel field, whose accept key asks to go on
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        // Only the step from the text to the sentinel counts. Giving the focus back to the text
        // raises this signal again, but then with ElUltimo as the field left, so the test ends it
        // there and it does not loop.
        if (antes != txtObserva || ahora != ElUltimo) return;
        txtObserva->setFocus(Qt::OtherFocusReason);
        pTeclaEstandar(this, gConfiguracion().Teclas(1));
    });
    raiz->addWidget(NomGen);
    raiz->addStretch(1);
    Progreso = fNombrado<QProgressBar>("Progreso", this);
    Progreso->setValue(0);
    raiz->addWidget(Progreso);
    pPieBotones(raiz, S("Aceptar"));
}

void frmAnota::pCarga() {
    pCargaFija(kAlto, kAncho);
}

// hecho is cleared first and set only on the last line, so each early return tells pImprime not to
// print.
void frmAnota::pInsertaObservaciones(bool& hecho) {
    hecho = false;
    pLeeCriterios();
    // The progress callback lets events run, and the window may be destroyed meanwhile. The
    // callback and the code after the call test yo before they touch a member.
    QPointer<frmAnota> yo(this);
    int anotados = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoAnotacion r = fInsertaAnotaciones(
        mCriterios, fTextoAnadir(), mHoy,
        [this, yo](int hechos, int total) {
            if (!yo) return;
            Progreso->setMaximum(total);
            Progreso->setValue(hechos);
            // Events run once in every 200 animals so that the bar repaints; user input is held
            // back, so the accept button cannot start a second run inside this one.
            if (hechos % 200 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        anotados, error);
    // Comes before the test of yo: the wait cursor belongs to the application and would stay on if
    // the window had gone.
    QApplication::restoreOverrideCursor();
    if (!yo) return;
    pTerminaProgreso(Progreso, r == ResultadoAnotacion::Hecha);
    if (r == ResultadoAnotacion::SinCoincidencias) {
        fMuestraMensaje(S("No se ha encontrado ninguna coincidencia"), S("ATENCIÓN"), Icono::Informacion, QString(),
                        QString(), Boton::Aceptar);
        return;
    }
    if (r == ResultadoAnotacion::Error) {
        fMuestraMensaje(S("Se produjo un error en la inserción de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    hecho = true;
}

void frmAnota::pImprime() {
    // Trimmed for this test only: spaces or line breaks alone are refused, but an accepted text
    // keeps its own leading and trailing blanks.
    if (fTextoAnadir().trimmed().isEmpty()) {
        fMuestraMensaje(S("Debe introducir algún texto en las observaciones"), S("ERROR"), Icono::Error, QString(),
                        QString(), Boton::Aceptar);
        txtObserva->setFocus(Qt::OtherFocusReason);
        return;
    }
    bool hecho = false;
    pInsertaObservaciones(hecho);
    if (!hecho) return;
    fSacaListado([&](QString& error) { return fImprimeAnotaciones(mCriterios, fTextoAnadir(), error, mRutaExporta); });
}

QString frmAnota::fTextoAnadir() const {
    // The text box gives its lines separated by a line feed alone, so "a\nb" becomes "a\r\nb".
    return txtObserva->toPlainText().replace(QLatin1Char('\n'), S("\r\n"));
}

void frmAnota::pSalidaDeCampo(int i, QWidget* ahora) {
    // the text box stands after the last field: going into it is going forward
    clsVentanaCriterios::pSalidaDeCampo(i, ahora == txtObserva ? ElUltimo : ahora);
}
