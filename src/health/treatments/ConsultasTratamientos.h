#pragma once
// What the treatment windows show: the treatments of one animal with their descriptions and
// withdrawal marks, the rows of the list of treatments in withdrawal, and the animal's
// medication sheet.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// One line of the animal's treatment sheet.
struct clsLineaTratamiento {
    QString explotacion, fecha, fecSupresion, producto, naturaleza, proveedor, cantidad, numIden, receta;
    int imagen = 1;  // 1 treatment, 2 still in withdrawal on the reference day
};

// Every treatment of the animal kept in the farm database (all its farms), by farm and date:
// the descriptions in place of the codes, 2 as the picture of a treatment whose stored
// withdrawal date reaches `fecFinal`. A database error ends the list with
// the lines read so far (false).
bool pCargaListaTratamientos(const QString& numIden, const QString& fecFinal, QVector<clsLineaTratamiento>& lineas);

// The rows of the list of treatments in withdrawal (treatment date, withdrawal date, medicine,
// nature, prescription): the descriptions of the medicine and the nature in capitals in place
// of the codes (empty when not found).
QVector<QStringList> fFilasSupresion(const QVector<QStringList>& filas);

// Previews the medication sheet of the animal (LFicMedica) modally: its treatments in the
// working farm, once each under its latest entry line. False after an error of the print, shown
// titled "ERROR"; or, with `error`, when the animal's entry line could not be read (not shown).
bool pImprimeFichaMedica(const QString& numIden, QString& error);

// The lookup lists over the history lines that the treatment windows offer: the farm's entry
// lines (code, birth date, sex, breed); every entry line (code, entry date, birth date, origin);
// the batches of the entry lines, grouped; the farm's exit lines with their dates and origin.
QString fAyudaAltasRazasTratamientos(const QString& explotacion);
QString fAyudaAltasCodigosHistorico();
QString fAyudaSeriesAltasHistorico();
// The history card of a treated animal: its lines of the farm, only the exit of `baja` when the
// date is given.
QString fSeleccionFichaTratadoHistorico(const QString& codigo, const QDate& baja, const QString& explotacion);
