#include "herd/RecuperaHistorico.h"

#include <QVector>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "book/ValoresHistorico.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/CopiaTablasBD.h"
#include "platform/TextoFuente.h"

namespace {


constexpr double kHojaProvisional = 900;
constexpr double kLineaProvisional = 15;
constexpr double kPrimerRegistroProvisional = 10000;

}  // namespace

void pRecuperaHistoricoGuias() {
    clsConexionBD& f = gConFiches();
    const QString codigo = fCodigoFicheroExplotacion(gConfiguracion().Explotacion);
    const QString numero = fIdExplotacion(codigo);

    QVector<QVector<QVariant>> lineas;
    long n = 0;
    if (!f.fDameMatriz(S("SELECT Codigo, FechaAlt, CausaAlt, Destino, FechaNac, Sexo, Raza, FechaBaj, CausaBaj, "
                         "Procedencia, NumLote, FechaLote, GuiaAlta, GuiaBaja FROM CLineGan"),
                       lineas, n) ||
        !f.fExiste(S("SELECT count(*) FROM HistGana")))
        return;

    // the refusals of single lines are told once the unit has ended, before the total
    clsMensajesRetenidos retenidos;
    UnidadTrabajo unidad(f);
    if (!unidad.fValida()) {
        pMensajeErrorBD(f.fUltimoError(), S("pRecuperaHistoricoGuias"), f.fUltimaDescripcion());
        return;
    }
    // Register numbers go on after the placeholders already in the book: every added line
    // keeps a key of its own, also an animal's second line.
    QVariant maximo;
    f.fDameValorV(S("SELECT max(NumRegis) FROM HistGana WHERE NumHoja = ? AND NumRegis >= ?"),
                  {kHojaProvisional, kPrimerRegistroProvisional}, maximo);
    double registro = maximo.isNull() ? kPrimerRegistroProvisional : maximo.toDouble() + 1;

    int total = 0;
    for (const QVector<QVariant>& l : lineas) {
        const QString crotal = l.value(0).toString().trimmed();
        auto tiene = [&](bool entrada) {
            return f.fExiste(S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND ") + fCondicionAltaBaja(S("Alta_Baja"), entrada),
                             {crotal});
        };
        QString tipo;
        if (!tiene(true)) tipo = S("A");
        else if (!tiene(false)) tipo = S("B");
        else continue;
        const QDate alta = fFechaDeValor(l.value(1)), baja = fFechaDeValor(l.value(7));
        UnidadTrabajo fila(f);
        const bool ok =
            fila.fValida() &&
            f.fEjecuta(S("INSERT INTO HistGana (NumHoja, FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, "
                         "Alta_Baja, FechaBaja, CausaBaja, Procedencia, NumLinea, NumRegis, Explotacion, NumLote, "
                         "FechaLote, NumUltHoj, Fecha, Machos, Hembras, GuiaAlta, GuiaBaja, IdExp) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {kHojaProvisional, fFechaBD(alta), l.value(2).toString().trimmed(),
                        l.value(3).toString().trimmed(), crotal, fFechaBD(fFechaDeValor(l.value(4))),
                        l.value(5).toString().trimmed(), l.value(6).toString().trimmed(), tipo, fFechaBD(baja),
                        l.value(8).toString().trimmed(), l.value(9).toString().trimmed(), kLineaProvisional,
                        registro, numero, l.value(10).toString().trimmed(), fFechaBD(fFechaDeValor(l.value(11))),
                        1.0, fFechaBD(tipo == QLatin1String("A") ? alta : baja), 1.0, 1.0,
                        l.value(12).toString().trimmed(), l.value(13).toString().trimmed(), codigo}) &&
            fila.fConfirma();
        if (ok) {
            ++total;
            registro += 1;
        } else {
            fMuestraMensaje(S("No se ha podido actualizar el crotal...: ") + crotal, S("ERROR"), Icono::Error,
                            QString(), QString(), Boton::Aceptar, 0);
        }
    }
    if (!unidad.fConfirma()) {
        pMensajeErrorBD(f.fUltimoError(), S("pRecuperaHistoricoGuias"), f.fUltimaDescripcion());
        return;
    }
    retenidos.pSuelta();
    fMuestraMensaje(S("Se han incuido un total de ") + QString::number(total) + S(" crotales en el historico."),
                    S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar, 0);
}

void pCreaTablaTempOrden() { pCreaTempOrden(false); }
