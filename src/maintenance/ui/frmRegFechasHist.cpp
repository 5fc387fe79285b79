#include "maintenance/ui/frmRegFechasHist.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "maintenance/FechasHistorico.h"
#include "maintenance/ui/BotonesMantenimiento.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
const QChar CR(QLatin1Char('\r'));
// The window keeps this size (twips).
constexpr long kAlto = 3360, kAncho = 4380;
QString fCuenta(long n) { return fFormatoNumero(double(n), S("###,##0")); }
}  // namespace

frmRegFechasHist::frmRegFechasHist(QWidget* parent) : clsVentanaDatos(S("frmRegFechasHist"), parent) {
    setWindowTitle(S("Regeneración de Fechas en Histórico"));
    auto* raiz = new QVBoxLayout(this);
    fRotuloTarea(raiz, this, S("Label1"), S("Regeneración de Fechas"), true);
    fRotuloTarea(raiz, this, S("Label2"), S("Seleccione los criterios a Imprimir"), false);
    lblDescrip = new QLabel(this);
    lblDescrip->setObjectName(S("lblDescrip"));
    lblDescrip->setWordWrap(true);
    raiz->addWidget(lblDescrip, 1);
    raiz->addLayout(fBotonesAceptarCancelar(this, S("   Aceptar"), S("   Cancelar")));
    pCierraCampos();
}

void frmRegFechasHist::pCarga() {
    pFijaVentanaTarea(this, kAlto, kAncho);
    lblDescrip->setText(S(" Esta utilidad recompondrá las fechas del histórico, (Fechas de alra y Baja del mismo). ") + CR +
                        S("Pulse Aceptar para iniciar "));
}

void frmRegFechasHist::LPBoton(int Index) {
    if (Index == 0) {
        if (QWidget* m = fMarco()) m->close();
    } else if (Index == 2) {
        pRegeneraFechas();
    }
}

void frmRegFechasHist::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) LPBoton(0);
    else clsVentanaDatos::LPTecla(tecla);
}

void frmRegFechasHist::pRegeneraFechas() {
    long altas = 0, bajas = 0;
    fCuentaFechasHistorico(altas, bajas);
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
    QString error;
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
