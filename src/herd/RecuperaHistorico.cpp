/*
 * Rebuilds missing entry and exit lines of the register book from the exit-document lines.
 * pRecuperaHistoricoGuias reads the document lines first, then opens one outer unit and decides
 * for each line whether the animal lacks its entry, its exit or neither. Each added line has an
 * inner unit, so one refusal does not lose the rest. Nothing is kept until the outer unit is
 * confirmed. The order of kCopiadas ties together the columns read, the columns written and the
 * positions used to pick values.
 */
#include "herd/RecuperaHistorico.h"

#include <QVector>

#include "common/Globales.h"
#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "book/ValoresHistorico.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/ColumnasAnimal.h"
#include "schema/CopiaTablasBD.h"
#include "platform/TextoFuente.h"

namespace {

constexpr double kHojaProvisional = 900;
constexpr double kLineaProvisional = 15;
constexpr double kPrimerRegistroProvisional = 10000;

// The attributes a recovered line takes from its exit-document line, by the document's names;
// the book's other columns of the animal stay empty.
constexpr const char* kCopiadas[] = {"Codigo",   "FechaAlt", "CausaAlt",    "Destino", "FechaNac",  "Sexo",     "Raza",
                                     "FechaBaj", "CausaBaj", "Procedencia", "NumLote", "FechaLote", "GuiaAlta", "GuiaBaja"};
// Positions in kCopiadas and so in each row read, because the SELECT lists its columns in that
// order. Moving a name in the list means changing these too.
constexpr int kCodigo = 0, kAlta = 1, kBaja = 7;

// The book's columns of the copied attributes, in the same order.
QStringList fColumnasCopiadas() {
    QStringList l;
    for (const char* c : kCopiadas) l << fColumnaAnimalEn(TablaAnimal::Documento, S(c), TablaAnimal::Historico);
    return l;
}

}  // namespace

bool pRecuperaHistoricoGuias(clsAvisos& avisos) {
    clsConexionBD& f = gConFiches();
    const QString codigo = fCodigoFicheroExplotacion(gConfiguracion().Explotacion);
    const QString numero = fIdExplotacion(codigo);

    QStringList leidas;
    for (const char* c : kCopiadas) leidas << S(c);
    QVector<QVector<QVariant>> lineas;
    long n = 0;
    // A count gives one row even for an empty table, so an empty book passes and the query only
    // proves that HistGana can be read.
    if (!f.fDameMatriz(S("SELECT ") + leidas.join(S(", ")) + S(" FROM CLineGan"), lineas, n) ||
        !f.fExiste(S("SELECT count(*) FROM HistGana")))
        return false;

    const clsMensajesRetenidos retenidos;  // notices from below shown once the unit has ended
    UnidadTrabajo unidad(f);
    if (!unidad.fValida()) {
        avisos.pAnadeErrorBD(fErrorConexion(f));
        return false;
    }
    // Register numbers go on after the placeholders already in the book: every added line
    // keeps a key of its own, also an animal's second line.
    QVariant maximo;
    f.fDameValorV(S("SELECT max(NumRegis) FROM HistGana WHERE NumHoja = ? AND NumRegis >= ?"),
                  {kHojaProvisional, kPrimerRegistroProvisional}, maximo);
    // With 10004 as the highest placeholder the next line gets 10005; with none in the book the
    // first gets 10000.
    double registro = maximo.isNull() ? kPrimerRegistroProvisional : maximo.toDouble() + 1;

    const QStringList copiadas = fColumnasCopiadas();
    QVector<bool> fechas;
    for (const QString& c : copiadas) fechas << (fTipoColumnaAnimal(TablaAnimal::Historico, c) == TipoJet::Fecha);
    const QStringList propias = {S("NumHoja"), S("Alta_Baja"), S("NumLinea"), S("NumRegis"), S("Explotacion"),
                                 S("NumUltHoj"), S("Fecha"), S("Machos"), S("Hembras"), S("IdExp")};
    const QString insercion = fInsercionSql(S("HistGana"), copiadas + propias);

    int total = 0;
    for (const QVector<QVariant>& l : lineas) {
        const QString crotal = l.value(kCodigo).toString().trimmed();
        // Asked anew for each document line, so lines added earlier in this run count. An animal
        // with three document lines and nothing in the book gets its entry from the first and its
        // exit from the second, and the third is skipped.
        auto tiene = [&](bool entrada) {
            return f.fExiste(S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND ") + fCondicionAltaBaja(S("Alta_Baja"), entrada),
                             {crotal});
        };
        QString tipo;
        if (!tiene(true)) tipo = S("A");
        else if (!tiene(false)) tipo = S("B");
        else continue;
        const QDate alta = fFechaDeValor(l.value(kAlta)), baja = fFechaDeValor(l.value(kBaja));
        QVariantList valores;
        // The values must follow the column order of the INSERT: the copied attributes first, then
        // the ten of propias. Date columns are converted to dates and the others go in as trimmed
        // text.
        for (int i = 0; i < copiadas.size(); ++i)
            valores << (fechas[i] ? fFechaBD(fFechaDeValor(l.value(i))) : QVariant(l.value(i).toString().trimmed()));
        valores << kHojaProvisional << tipo << kLineaProvisional << registro << numero << 1.0
                << fFechaBD(tipo == QLatin1String("A") ? alta : baja) << 1.0 << 1.0 << codigo;
        // A unit inside the outer one, so a refused line can be given up while those already added
        // stay.
        UnidadTrabajo fila(f);
        const bool ok = fila.fValida() && f.fEjecuta(insercion, valores) && fila.fConfirma();
        if (ok) {
            ++total;
            // Advances only after a line went in, so the number of a refused line passes to the
            // next one.
            registro += 1;
        } else {
            avisos.pAnade(S("No se ha podido actualizar el crotal...: ") + crotal, S("ERROR"), Icono::Error);
        }
    }
    if (!unidad.fConfirma()) {
        avisos.pAnadeErrorBD(fErrorConexion(f));
        return false;
    }
    avisos.pAnade(S("Se han incuido un total de ") + QString::number(total) + S(" crotales en el historico."),
                  S("ATENCIÓN"), Icono::Informacion);
    return true;
}

void pCreaTablaTempOrden() { pCreaTempOrden(false); }
