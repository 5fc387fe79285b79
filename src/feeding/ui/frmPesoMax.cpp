#include "feeding/ui/frmPesoMax.h"

#include <QLineEdit>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/ui/FichasPiensos.h"
#include "common/clsRegistroVentanas.h"
#include "feeding/ui/frmCapPesadas.h"
#include "feeding/ui/frmCapRomaneo.h"
#include "feeding/ui/frmConsTipoPienso.h"
#include "feeding/ui/frmEnlaceExpert.h"
#include "feeding/ui/frmConsPesadas.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "feeding/ui/frmPiensosTolva.h"
#include "feeding/ui/frmPiensosTraspaso.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "masters/Explotaciones.h"
#include "feeding/clsPesos.h"
#include "masters/Comprobaciones.h"
#include "platform/TextoFuente.h"

namespace {

// The farm code typed, as its two-character code (the text itself when it is no farm number).
QString fCodigo(const QString& texto) {
    const QString t = texto.trimmed().toUpper();
    const QString codigo = fCodigoFicheroExplotacion(t);
    return codigo.isEmpty() ? t : codigo;
}

}  // namespace

frmPesoMax::frmPesoMax(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmPesoMax::fDefinicion() {
    clsDefFicha d(S("frmPesoMax"), S("Peso Máximo Admitido"), S("Peso Máximo Admitido"),
                  S("Introduzca los datos del peso"), S("PesoMaximo"), QString(), S("Pesos Máximos(Form Load)"), 2835,
                  5250);
    d.campos << fConAyuda(fDefCampo(S("Explotacion"), S("Explotación..:"), 2), "Explotaciones",
                          "Explotaciones");
    clsDefCampo nombre = fDefCampo(QString(), QString(), 40);
    nombre.soloLectura = true;
    d.campos << nombre;
    clsDefCampo peso = fDefCampo(S("PesoMax"), S("Peso Max....:"), 0);
    peso.filtro = S("N");
    d.campos << peso;
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    d.focoAlFallar = true;
    return d;
}

void frmPesoMax::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    if (Index == 0) {
        if (c->text().trimmed().isEmpty()) {
            pFalla(Tipo, Index, S("Este campo no puede ser vacio"), Ack);
            return;
        }
        const QString codigo = fCodigo(c->text());
        c->setText(c->text().toUpper());
        if (Tipo == QLatin1String("LostFocus") && c->isEnabled() &&
            fExistePesoMaximo(codigo, fIdExplotacion(codigo))) {
            pPonTexto(1, QString());
            pFalla(Tipo, Index, S("Este código ya existe"), Ack);
            return;
        }
        const QString id = fIdExplotacion(codigo);
        QString nombre;
        if (id.isEmpty() || !fNombreDeIdExplotacion(id.toInt(), nombre)) {
            pPonTexto(1, QString());
            pFalla(Tipo, Index, S("Este código no existe"), Ack);
            return;
        }
        pPonTexto(1, nombre.toUpper());
        if (c->isEnabled()) c->setText(codigo);
        return;
    }
    if (Index == 2) {
        const QString formato = gSesion().formatoCantidad.isEmpty() ? S("###,###,##0.00") : gSesion().formatoCantidad;
        const QString texto = c->text().trimmed();
        if (texto.isEmpty()) {
            c->setText(fFormatoNumero(0, formato));
            return;
        }
        bool ok = false;
        const double v = fNumeroDeTexto(texto, &ok);
        if (!ok || !fEsNumero(texto)) {
            pFalla(Tipo, Index, S("El dato debe ser numérico"), Ack);
            return;
        }
        c->setText(fFormatoNumero(v, formato));
    }
}

// Save: a shown row (with any row of the same farm under its other form) is replaced by the
// typed one, in one unit; a new row meets the key of an existing one.
void frmPesoMax::LPBoton(int Index) {
    if (Index != 2) {
        clsFichaCatalogo::LPBoton(Index);
        return;
    }
    for (int i = 0; i <= 2; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return;
    }
    const QString codigo = fCodigo(fTexto(0));
    int error = 0;
    QString descripcion;
    const bool existente = !fTieneBit(Tag, EstadoTag::Alta) && !ElCodigo.trimmed().isEmpty();
    if (!fGuardaPesoMaximo(existente ? ElCodigo : QString(), codigo, fIdExplotacion(codigo), fNumeroDeTexto(fTexto(2)),
                           error, descripcion)) {
        pMensajeErrorBD(error ? error : ErrorBD::Desconocido, S("Mantenimiento PesoMaximo"), descripcion);
        return;
    }
    fMarco()->close();
}

void pRegistraVentanasAlimentacion() {
    pRegistraVentana(S("frmPesoMax"), [] { return static_cast<clsVentanaDatos*>(new frmPesoMax); });
    pRegistraVentanasPesos();
    pRegistraFichasPiensos();
    pRegistraVentanasCaptura();
    pRegistraConsultaPesadas();
    pInstalaPiensosTraspaso();
    pRegistraVentanasPiensos();
    // the feed-type cost consultation, the grading import and the breeding advisor's file
    pRegistraConCarga<frmConsTipoPienso>("frmConsTipoPienso");
    pRegistraConCarga<frmCapRomaneo>("frmCapRomaneo");
    pRegistraConCarga<frmEnlaceExpert>("frmEnlaceExpert");
}
