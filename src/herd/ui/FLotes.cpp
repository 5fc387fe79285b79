/*
 * Sets up the shared catalogue record window for pens and replaces its save step. fDefinicion
 * supplies four fields, the last a hopper code with a lookup on Tolvas, which pVerificaPropio
 * checks when the field loses focus. LPBoton handles button 2 itself through fGuardaLote and
 * leaves the other buttons to the base class. A failed check or save keeps the window open.
 */
#include "herd/ui/FLotes.h"

#include <QLineEdit>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/ConsultasCatalogo.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "herd/Lotes.h"

FLotes::FLotes(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha FLotes::fDefinicion() {
    clsDefFicha d(QStringLiteral("FLotes"), QStringLiteral("Tabla de Corrales"),
                  QStringLiteral("Mantenimiento de Corrales"), QStringLiteral("Introduzca los datos de los Corrales"),
                  QStringLiteral("Lotes"), QStringLiteral("LLotes"), QStringLiteral("Mantenimiento Corrales"), 3285,
                  5250);
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...............:"), 4)
             << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre..............:"), 40, true)
             << fDefCampo(QStringLiteral("Abreviatura"), QStringLiteral("Abreviatura........:"), 15, true)
             << fConAyuda(fDefCampo(QStringLiteral("Tolva"), QStringLiteral("Tolva..:"), 4, false, true),
                          "Tolvas", "Tolvas");
    return d;
}

void FLotes::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    // The hopper may be empty; one typed must exist.
    if (Index != 3 || Tipo != QLatin1String("LostFocus")) return;
    // The code is trimmed and upper-cased in the field itself, so the value looked up here is also
    // the one saved later: "t1 " becomes "T1".
    const QString tolva = fTexto(3).trimmed().toUpper();
    pPonTexto(3, tolva);
    if (tolva.isEmpty()) return;
    if (!fExisteCatalogo(QStringLiteral("Tolvas"), tolva))
        pFalla(Tipo, Index, QStringLiteral("Este código NO existe"), Ack);
}

void FLotes::LPBoton(int Index) {
    if (Index != 2) {
        clsFichaCatalogo::LPBoton(Index);
        return;
    }
    if (!fVerificaCamposConsulta(*this, fUltimoCampo() + 1)) return;
    // The pen the window was opened on is replaced by the fields, both in one unit.
    int error = 0;
    QString descripcion;
    // ElCodigo and fTexto(0) are passed separately because the code itself can be edited, and the
    // old one is needed to find the record.
    if (!fGuardaLote(ElCodigo, fTexto(0), fTexto(1), fTexto(2), fTexto(3), error, descripcion)) {
        pMensajeErrorBD(error, m_def.contexto, descripcion);
        return;
    }
    pRegistroGrabado(fTexto(0));
    fMarco()->close();
}
