#pragma once
// The registration certificates that every certification window shares: one animal added to a
// registration with the marks of its history rows (pInsertaLineaCerti), and the print of the
// entry or exit certificates of a selection of registrations (pImprimeCertificado).
//
// A registration is a header (CabeAltCerti for entries, CabeBajCerti for exits: Fecha, NumReg,
// FecCrea, the farm in IdExp) and one line per animal (LineAltCerti, LineBajCerti). The history
// rows it registers carry its kind, date and number in CausaCerti, FecCerti and NumReg.
//
// The steps that run inside the caller's unit of work keep their messages (clsAvisos); the
// window shows them once the routine has ended, so that no dialog waits under the write lock.

#include <QChar>
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include "common/Avisos.h"

// The tables of a kind of registration: 'A' entries, 'B' exits.
struct tTablasCerti {
    QString cabecera;
    QString lineas;
    QChar tipo;
};
tTablasCerti fTablasCerti(QChar tipo);

// One line of a registration and the marks it leaves on the animal's history rows.
struct tLineaCerti {
    QString tabla;        // LineAltCerti or LineBajCerti
    QDate fecha;          // the header's date
    QDate fechaAltaBaja;  // the entry or exit date
    QString numReg;
    QString codigo;
    QString guia;
    QString destiProce;   // origin or destination code
    double meses = 0;
    QChar tipo;           // 'A' or 'B': the history rows marked
    QString seCertifica;  // "S" or "N"
};

enum class EscrituraLinea {
    Existente,  // the registration already had the animal: nothing written
    Escrita,    // line written and the history rows marked
    Rechazada,  // the line's insert was refused
    Error       // a read or the marks failed
};
// Writes the line of `farm` on gConFiches (inside the caller's unit) unless the registration
// already holds the animal, then marks every history row of the animal of the line's kind.
EscrituraLinea fEscribeLineaCerti(const tLineaCerti& linea, const QString& farm);
// The lines of one registration (one table, date, number and kind) written as
// fEscribeLineaCerti writes each, in order, by a few statements: the animals the registration
// holds read at once, the new lines by one insert and their history rows marked by one update.
// A line whose animal came earlier in the list is passed over like one the registration holds.
// Escrita when a line was written, Existente when none was; Rechazada or Error as for one line,
// without telling which line of several it was (the caller writes them again one by one).
EscrituraLinea fEscribeLineasCerti(const QVector<tLineaCerti>& lineas, const QString& farm);

// The line of the working farm. Dates as dd/mm/yyyy. `ok` comes back false (with its message
// kept in `avisos`) when the line could not be written; an animal the registration already
// holds is success with nothing written. The caller owns the unit of work.
void pInsertaLineaCerti(const QString& tabla, const QString& fechaCabecera, const QString& fechaAltaBaja,
                        const QString& numReg, const QString& codigo, const QString& guia,
                        const QString& destiProce, double meses, const QString& tipo, const QString& seCertifica,
                        bool& ok, clsAvisos& avisos);

// The print headings of a farm's papers: its Parametros row and its Explotaciones row (looked
// up by the numeric value of the code), each text trimmed.
struct tEncabezadosCerti {
    QString titulo1, titulo2, cia, responsable, revision, cea;
    QString nombre, localidad, codigoOficial;
};
// False, nothing read, with "Error en el fichero de Parámetros" or "Error en el fichero de
// Explotaciones" in `error` (the window shows it, title "ERROR").
bool fEncabezadosCerti(const QString& farm, tEncabezadosCerti& e, QString& error);

// Previews the entry ("A") or exit certificates of the working farm that the selection formula
// names; `error` set when the headings could not be read.
void pImprimeCertificado(const QString& formula, const QString& tipo, QString& error);
// The same for a farm, previewed or straight to the printer; false when nothing was printed
// (`error` set when the headings or the farm row are missing).
bool fImprimeCertificadoDe(const QString& formula, const QString& tipo, const QString& farm, bool impresora,
                           QString& error);

// Report-formula text selecting registrations: "{<cabecera>.NumReg} = '<n>'" for one number.
QString fFormulaNumero(const QString& cabecera, const QString& numero);
// " And {<cabecera>.IdExp} = '<farm>'".
QString fFormulaExplotacion(const QString& cabecera, const QString& farm);

// Dates of the certificate tables: dd/mm/yyyy of a stored value, and a text as a date.
QString fTextoFechaCerti(const QVariant& valor);
QDate fFechaCerti(const QString& texto);
