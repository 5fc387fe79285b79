/*
 * Defines the edit window for one farm's month limits, where the definition, the field checks and
 * the save share one field order: the farm at index 0 and six month counts after it. The base
 * class builds the window from that definition and handles the buttons other than the save. The
 * checks turn the farm code into its file form and show the farm's name beside it. The save reads
 * the fields again, normalises the farm code once more and closes the window only when the write
 * succeeds.
 */
#include "movements/entradas/ui/frmTramos.h"

#include <QLabel>
#include <QLineEdit>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "herd/TramosAltBaja.h"
#include "masters/Comprobaciones.h"
#include "masters/Explotaciones.h"
#include "platform/TextoFuente.h"

namespace {

// The order is a contract: the entry at i + 1 is paired with label i when the fields are defined,
// and the save sends its values by the same positions. Moving a name here without its label would
// show one limit under another's caption.
const char* const kColumnas[] = {"Explotacion", "ContaAlta", "ContaBaja", "ContaReten",
                                 "ContaCerti", "MesesMinAlta", "MesesMinBaja"};

// The farm code typed, upper-cased and as two digits when it is a farm number.
QString fCodigo(const QString& texto) {
    const QString t = texto.trimmed().toUpper();
    const QString codigo = fCodigoFicheroExplotacion(t);
    // Text that gives no farm code is kept as typed, so the farm check can reject it and the user
    // still sees what was entered.
    return codigo.isEmpty() ? t : codigo;
}

}  // namespace

frmTramos::frmTramos(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    lblExplota = fNombrado<QLabel>("lblExplota", this);
    lblExplota->setMinimumWidth(160);
    pPonJunto(0, lblExplota);
}

clsDefFicha frmTramos::fDefinicion() {
    clsDefFicha d(S("frmTramos"), S("Tramos Verificación Altas/Bajas"), S("Mantenimiento de Tramos Verificación"),
                  S("Introduzca los datos de los tramos"), S("TramosAltBaja"), S("LTramos"), S("Tramos (Form Load)"),
                  4710, 5250);
    d.campos << fConAyuda(fDefCampo(S("Explotacion"), S("Explotación..................................:"), 2, false, true),
                          "Explotaciones", "Explotaciones");
    const char* const etiquetas[] = {"Meses Maximo para Altas.......:", "Meses Maximo para Bajas......:",
                                     "Meses Retencion Sacrificio....:", "Meses Retencion Certificadora",
                                     "Meses Minimo para Altas.......:", "Meses Minimo para Bajas.......:"};
    for (int i = 0; i < 6; ++i) d.campos << fDefCampo(S(kColumnas[i + 1]), S(etiquetas[i]), 5);
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    d.focoAlFallar = true;
    return d;
}

void frmTramos::pIniciaExtra() {
    if (lblExplota) lblExplota->clear();
}

// Index 0 is the farm and higher indexes are month counts, which only have to be filled and
// numeric. The name label is cleared on a farm failure, so it can't show the name of a farm
// checked earlier.
void frmTramos::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const QString texto = c->text().trimmed();
    if (texto.isEmpty()) {
        if (Index == 0) lblExplota->clear();
        pFalla(Tipo, Index, S("Este campo no puede ser vacio"), Ack);
        return;
    }
    if (Index > 0) {
        if (!fEsNumero(texto)) pFalla(Tipo, Index, S("El valor en meses debe de ser numérico"), Ack);
        return;
    }
    const QString codigo = fCodigo(texto);
    // The duplicate test runs just when focus leaves an enabled farm field. Other kinds of check
    // skip it and go straight to whether the farm exists.
    if (Tipo == QLatin1String("LostFocus") && c->isEnabled()) {
        c->setText(codigo);
        if (fExisteEnCatalogo(S("TramosAltBaja"), codigo, S("Explotacion"))) {
            lblExplota->clear();
            pFalla(Tipo, Index, S("Este código ya existe"), Ack);
            return;
        }
    }
    const QString id = fIdExplotacion(codigo);
    QString nombre;
    if (id.isEmpty() || fCodigoFicheroExplotacion(codigo).isEmpty() ||
        !fNombreDeIdExplotacion(id, nombre)) {
        lblExplota->clear();
        pFalla(Tipo, Index, S("Explotación no codificado"), Ack);
        return;
    }
    lblExplota->setText(nombre.trimmed());
}

// Save: the shown row is deleted and the typed one inserted, in one unit on the shared tables.
void frmTramos::LPBoton(int Index) {
    if (Index != 2) {
        clsFichaCatalogo::LPBoton(Index);
        return;
    }
    // Seven fields are checked: the farm and the six counts.
    if (!fVerificaCamposConsulta(*this, 7)) return;
    QVariantList valores{fCodigo(fTexto(0))};
    for (int i = 1; i <= 6; ++i) valores << fTexto(i).trimmed();
    int error = 0;
    QString descripcion;
    // An existing row is identified by ElCodigo, the code it was opened with, not by the text now
    // in the field. A new record passes an empty code instead.
    const bool existente = !fTieneBit(Tag, EstadoTag::Alta) && !ElCodigo.trimmed().isEmpty();
    if (!fGuardaTramosAltBaja(existente ? ElCodigo : QString(), valores, error, descripcion)) {
        // A failure that brings no error number is reported as unknown, and the window stays open
        // with the typed values.
        pMensajeErrorBD(error ? error : ErrorBD::Desconocido, S("Mantenimiento TramosAltBaja"), descripcion);
        return;
    }
    fMarco()->close();
}
