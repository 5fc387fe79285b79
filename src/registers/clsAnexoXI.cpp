#include "registers/clsAnexoXI.h"

#include <QDate>

#include "common/Globales.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

bool clsAnexoXI::fActuBajaAnexo(QString& mNumGuia, QString& mFecGuia, QString& error) {
    clsConexionBD& con = gConFiches();
    const QString explo = gConfiguracion().Explotacion.trimmed();
    const QString guia = mNumGuia.trimmed();
    const QString numero = mNumAnexo.trimmed();
    const QDate desde = fFechaDeTexto(mFecAnexo.trimmed());
    const QDate hasta = fFechaDeTexto(mFecGuia.trimmed());
    bool ok = desde.isValid() && hasta.isValid();
    // The line tables keep the exit date as dd/mm/yyyy text, the header as a date.
    const QString textoDesde = desde.toString(S("dd/MM/yyyy")), textoHasta = hasta.toString(S("dd/MM/yyyy"));
    for (const char* tabla : {"HistTrataAnexoXI", "HistSustAnexoXI"}) {
        if (!ok) break;
        ok = con.fEjecuta(S("UPDATE ") + S(tabla) +
                              S(" SET NumProvi = ?, FechBaj = ? WHERE NumProvi = ? AND FechBaj = ? AND IdExp = ?"),
                          {guia, textoHasta, numero, textoDesde, explo});
    }
    if (ok)
        ok = con.fEjecuta(S("UPDATE HistAnexoXI SET NumProvi = ?, FechBaj = ? WHERE NumProvi = ? AND FechBaj = ? "
                            "AND IdExp = ?"),
                          {guia, hasta, numero, desde, explo});
    if (!ok) {
        error = S("Ocurrió un error en la actualización de los anexos\r\nEste no se actualizará");
        return false;
    }
    return true;
}
