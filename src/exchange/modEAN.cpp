/*
 * Gives out the next unused EAN-13 code by raising a counter kept in the company's row. Reading
 * the counter and writing it back happen inside one unit of work on the companies connection,
 * while candidates are looked up among the articles on another. The outcome is noted inside the
 * unit and turned into a message after it has ended.
 */
#include "exchange/modEAN.h"

#include "common/Globales.h"
#include "common/Avisos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/report/CodigoBarras.h"
#include "platform/TextoFuente.h"

namespace {


// The numeric value of the counter's leading digits (0 when it begins with none).
qint64 fValorContador(const QString& t) {
    qint64 v = 0;
    for (const QChar c : t) {
        // Stops at the first character that is no digit: "84A1" gives 84.
        if (c.unicode() < '0' || c.unicode() > '9') break;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

enum class Resultado { Correcto, SinEmpresa, NoActualizado };

}  // namespace

QString fSiguienteEAN(bool& ok, clsAvisos& avisos) {
    const auto pAviso = [&avisos](const QString& m) { avisos.pAnade(m, S("ATENCIÓN"), Icono::Error); };
    ok = false;
    const QString granja = gConfiguracion().Explotacion.trimmed();
    QString candidato;
    // The starting value covers each failure that does not set its own result: the unit, the read,
    // the lookup, the update or the confirmation.
    Resultado r = Resultado::NoActualizado;
    {
        clsConexionBD& e = gConEmpresas();
        UnidadTrabajo unidad(e);
        QVector<QVector<QVariant>> filas;
        if (unidad.fValida() &&
            fLeeBloqueando(e, S("SELECT CaminoFic FROM Empresa WHERE Codigo = ?"), {granja}, filas)) {
            if (filas.isEmpty()) {
                r = Resultado::SinEmpresa;
            } else {
                QString contador = filas[0].value(0).toString().trimmed().left(12);
                if (contador.isEmpty()) contador = S("84") + granja + S("00") + S("000000");
                qint64 valor = fValorContador(contador);
                bool fallo = false;
                for (;;) {
                    // Raised before the test because the stored value is the last one given. For
                    // farm "12" an empty counter starts at 841200000000, so 841200000001 is tried
                    // first and, with check digit 0, gives 8412000000010.
                    ++valor;
                    contador = QString::number(valor).rightJustified(10, QLatin1Char('0'));
                    candidato = contador + QString::number(fDigitoControlEAN13(contador));
                    const bool usado =
                        gConTablas().fExiste(S("SELECT CodBarras FROM Articulos WHERE CodBarras = ?"), {candidato});
                    // "Not found" is also what a failed query answers; without this test a failed
                    // lookup would pass for a free code.
                    if (!usado && gConTablas().fUltimoError() != 0) {
                        fallo = true;
                        break;
                    }
                    if (!usado) break;
                }
                // The order counts: the unit is confirmed only after the update has changed a row.
                if (!fallo && e.fEjecuta(S("UPDATE Empresa SET CaminoFic = ? WHERE Codigo = ?"), {contador, granja}) &&
                    e.fFilasAfectadas() > 0 && unidad.fConfirma())
                    r = Resultado::Correcto;
            }
        }
    }
    // given back once the unit has ended
    switch (r) {
        case Resultado::Correcto: ok = true; break;
        case Resultado::SinEmpresa: pAviso(S("No se encuentra la empresa en turno")); return QString();
        // Falls through to return the candidate, so callers must go by `ok`, not by whether the
        // text is empty.
        case Resultado::NoActualizado: pAviso(S("No se Pudo actualizar contador de Ean ")); break;
    }
    return candidato;
}
