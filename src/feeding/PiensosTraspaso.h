#pragma once
// The feed capture at a change of pen: the census counts of the pens involved, the test of an
// existing feed entry of a pen and date, and the save of both pens' entries and of the
// weighings of the joined pen in one unit of work, all on the working farm's rows.

#include <QDate>
#include <QString>

// The census animals of the working farm in the pen. False when the count fails, with the
// reason in `error` (never empty).
bool fCuentaCensoCorral(const QString& corral, int& numero, QString& error);
// Whether the working farm holds a feed entry of the pen on the date (a Piensos row with that
// pen code and date). False when the read fails, with the reason in `error` (never empty).
bool fExisteEntradaPiensos(const QString& corral, const QDate& fecha, bool& existe, QString& error);

// One pen's feed entry: the kilos typed for it, shared among the census animals now in it.
struct clsEntradaPiensos {
    QString corral;      // empty: no entry
    QDate fecha;
    double acumulado = 0;
    double pienso = 0;
    int divisor = 1;     // the pen's count (1 when it was 0)
    bool borrar = false; // the pen's stored rows of that date go first
};

struct clsGrabacionTraspaso {
    clsEntradaPiensos origen;
    clsEntradaPiensos destino;
    // The weighings of the joined pen: every census animal in it, on `fechaCambio`, with
    // (pesoMovidos + pesoDestino) / destino.divisor kilos; none when both weights are 0.
    QDate fechaCambio;
    double pesoMovidos = 0;
    double pesoDestino = 0;
};

enum class ResultadoTraspaso { Correcto, FallanPiensos, FallanPesadas };
// Writes the entries (each animal of the pen one row with its share; an animal that already
// holds a feed row on that date gets no second one) and the weighings ("Pesada Cambio Corral",
// one new weighing code), all or nothing. The error's text of a failure.
ResultadoTraspaso fGrabaPiensosTraspaso(const clsGrabacionTraspaso& g, QString& error);
