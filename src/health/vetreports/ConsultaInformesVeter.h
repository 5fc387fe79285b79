#pragma once
// What the veterinary report query reads and changes for the working farm: its reports, the
// animals of one report, and the deletion of a report, which gives its certificates back to
// the unreported ones (the farm's report counter stays as it is).

#include <QDate>
#include <QString>
#include <QVector>

struct tInformeVeter {
    QDate fecha;
    QString numReg;
    // The tree node: key "P" + number, text dd/mm/yyyy + "-" + number.
    QString fClave() const;
    QString fTexto() const;
};

struct tLineaInformeVeter {
    QString altaBaja;     // "A" from an entry certificate, "B" from an exit
    QDate fecCrea;
    QString regCerti;     // the certificate the animal comes from
    QString codigo, guia;
    QDate fecAltaBaja;
    QString procedencia;  // the origin's (or destination's) name, the code when it has none
    double meses = 0;
    QString seCertifica;
};

// The working farm's reports, by date and number. False on a read error.
bool fInformesVeter(QVector<tInformeVeter>& informes);
// The animals of a report of the working farm, entries first, each kind by creation date.
bool fLineasInformeVeter(const QString& numero, QVector<tLineaInformeVeter>& lineas);
// Deletes the report (header, lines) and clears the marks of its certificates, in one unit;
// false, everything as it was, with "Error en el borrado de certificados" in `error`.
bool fBorraInformeVeter(const QString& numero, QString& error);
