#pragma once
// The register of the certification programme's communications: a workbook whose first sheet
// holds one row per communication received (day, month, year, order number, official code and
// name of the sending farm, extract, remarks with the pages), the heading in its first row. A
// communication arrives as a bar-code reading "date farm-code number kind"; it is decoded into
// the register row, its pages counted from the lines of the registration on the sender's file,
// checked against the register's rows and appended.

#include <QChar>
#include <QString>
#include <QStringList>

// The folder of the register workbooks: the data folder on the embedded back-end, the program
// folder's XLS on the server (made when missing).
QString fCarpetaRegistros();
// The workbooks there (".xls" and ".xlsx"), by name.
QStringList fLibrosRegistro();

struct tRegistroComunicacion {
    QString fecha;          // "Fecha...:" dd/mm/yyyy
    QString orden;          // "Nº Orden...:" five digits
    QString procedencia;    // "Procedencia....:" the official farm code
    QString remitente;      // "Remitente........:" the farm's name
    QString extracto;       // "Extracto Conte.:"
    QString observaciones;  // "Observaciones:" pages + " PÁGINAS"
};

struct tLecturaComunicacion {
    QString fecha, codigoOficial, numReg;
    QChar tipo;  // 'A' entry, 'B' anything else
};
// The four parts of a reading; false (the reading refused) with fewer parts or a bad date.
bool fPartesLectura(const QString& lectura, tLecturaComunicacion& l);

// The pages of a registration of `lineas` lines (35 a page, at least one).
int fPaginasRegistro(long lineas);

enum class Decodificacion { Hecha, SinFilas, LecturaMala, SinExplotacion, Error };
// Decodes a reading against the register `ruta` (its next order number) and the sender's file
// (the pages). `aviso` carries a notice to show with a decoding that still goes on (the
// sender's file that cannot be opened: one page); lines that cannot be counted in an open file
// are an Error with the database's text.
Decodificacion fDecodificaLectura(const QString& lectura, const QString& ruta, tRegistroComunicacion& r,
                                  QString& error, QString& aviso);

enum class Anotacion { Anotada, CampoVacio, SinFilas, Duplicada, Error };
// Appends the row to the register, unless a row from the fifth data row on is the same
// communication (date, farm and kind): then `mensaje` names its order number. A register rows
// cannot be appended to (an .xls, read-only) is an Error before it is read.
Anotacion fAnotaComunicacion(const QString& ruta, const tRegistroComunicacion& r, QChar tipo, QString& mensaje);
