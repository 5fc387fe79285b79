#include "maintenance/ui/frmRegFechasHist.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "maintenance/FechasHistorico.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "platform/TextoFuente.h"

namespace {
const QChar CR(QLatin1Char('\r'));
// The window: its name, caption and the size it keeps (twips), closed by Esc.
const clsDisenoTarea kDiseno{"frmRegFechasHist", "Regeneración de Fechas en Histórico", 3360, 4380, true};
QString fCuenta(long n) { return fFormatoNumero(double(n), S("###,##0")); }
}  // namespace

frmRegFechasHist::frmRegFechasHist(QWidget* parent) : clsVentanaTarea(kDiseno, parent) {
    fRotuloTarea(mRaiz, this, S("Label1"), S("Regeneración de Fechas"), true);
    fRotuloTarea(mRaiz, this, S("Label2"), S("Seleccione los criterios a Imprimir"), false);
    lblDescrip = new QLabel(this);
    lblDescrip->setObjectName(S("lblDescrip"));
    lblDescrip->setWordWrap(true);
    mRaiz->addWidget(lblDescrip, 1);
    mRaiz->addLayout(fBotonesAceptarCancelar(this, S("   Aceptar"), S("   Cancelar")));
    pCierraCampos();
}

void frmRegFechasHist::pCarga() {
    clsVentanaTarea::pCarga();
    lblDescrip->setText(S(" Esta utilidad recompondrá las fechas del histórico, (Fechas de alra y Baja del mismo). ") + CR +
                        S("Pulse Aceptar para iniciar "));
}

void frmRegFechasHist::LPBoton(int Index) {
    if (Index == 0) {
        pCierra();
    } else if (Index == 2) {
        pRegeneraFechas();
    }
}

void frmRegFechasHist::pRegeneraFechas() {
    long altas = 0, bajas = 0;
    QString error;
    // a count that cannot be read is said, not taken for a history without wrong dates
    if (!fCuentaFechasHistorico(altas, bajas, error)) {
        fMuestraMensaje(S("No se han podido contar las fechas del histórico.") + CR + error, S("ERROR"), Icono::Error,
                        QString(), QString(), Boton::Aceptar);
        return;
    }
    const QString a = fCuenta(altas), b = fCuenta(bajas);
    if (altas == 0 && bajas == 0) {
        fMuestraMensaje(S("No existen Fechas erróneas para regenerar"), S("ATENCIÓN"), Icono::Informacion, QString(),
                        QString(), Boton::Aceptar);
        return;
    }
    if (fMuestraMensaje(S("Se van a regenerar...:") + CR + S("Total Altas....: ") + a + CR + S("Total Bajas....: ") + b +
                            CR + S("¿Desea Continuar (S/N)?"),
                        S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    if (!fRegeneraFechasHistorico(error)) {
        fMuestraMensaje(S("No se han podido regenerar las fechas del histórico.") + CR + error, S("ERROR"), Icono::Error,
                        QString(), QString(), Boton::Aceptar);
        return;
    }
    fMuestraMensaje(S("Proceso finalizado Correctamente.") + CR +
                        S("Se recomienda regenerar el libro nuevamente desde la hoja Nº 1."),
                    S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
    lblDescrip->setText(S("Se ha corregido...:") + CR + S("Total Altas....: ") + a + CR + S("Total Bajas....: ") + b);
}
