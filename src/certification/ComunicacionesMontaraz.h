#pragma once
// The communications for the certifying firm: a numbered header in CabeCertiMontaraz and one
// line per animal in LineCertiMontaraz, for the farm's entries ('A'), its exits to destinations
// that are not certified ('B') or its exits as deaths ('M'); the animals' history lines keep
// the communication's date and number. Here: the criteria of the generation, the generation
// itself (header, lines and marks in one unit of work, the number drawn inside it), the
// communications and their animals as the query lists them, the delete of a communication or
// of one animal (each one unit), and the export of a communication to the firm's workbook,
// after which it is marked sent.

#include <QChar>
#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "masters/GruposHistorico.h"

// ---- the generation's criteria ----

// The criteria are the ten history groups (masters/GruposHistorico.h).
// The conditions of the criteria for the kind, as bound SQL (" AND (...)" each).
QString fCondicionesComunicacion(const clsCriteriosListado& c, QChar tipo, QVariantList& valores);

// ---- the generation ----

struct tGeneracionComunicacion {
    QChar tipo = QLatin1Char('A');  // 'A', 'B' or 'M'
    QString sexo;                   // "M", "H", or empty for both
    QString condiciones;            // fCondicionesComunicacion
    QVariantList valores;
    std::function<void(int hechas, int total)> progreso;
    // out: the number written and its lines
    QString numero;
    int lineas = 0;
    QString error;
};
enum class ResultadoComunicacion { Generada, SinDatos, Fallo };
// Selects, numbers and writes the communication of the working farm in one unit of work.
ResultadoComunicacion fGeneraComunicacion(tGeneracionComunicacion& g);

// ---- the query ----

struct tCabeceraComunicacion {
    QDate fecha;
    QString numero;
    QString enviado;  // "S" or "N"
    QChar tipo;
};
// The farm's communications of a kind, sent ("S"), pending ("N") or both (""), by date and number.
bool fCabecerasComunicacion(QChar tipo, const QString& enviado, QVector<tCabeceraComunicacion>& cabeceras,
                            QString* error = nullptr);

struct tLineaComunicacion {
    QDate fecha;
    QString numero, codigo, guia;
    QDate fecAlta;
    QString codExplota, sexo;
    QDate fechaNac;
    double pesoEnt = 0;
    QDate fechaSalida;
    double pesoSali = 0;
    QString motivo, raza, altaBaja, guiaBaja;
};
// The animals of a communication of the farm, by code.
bool fLineasComunicacion(const QString& numero, QVector<tLineaComunicacion>& lineas, QString* error = nullptr);

// Deletes the communication (header, lines) and clears the marks it left on its animals' history
// lines of its kind; one unit. False (nothing changed) on failure.
bool fBorraComunicacion(const QString& numero);
// Takes one animal out of the communication and clears its marks of that number; one unit. The
// header stays.
bool fQuitaCrotalComunicacion(const QString& numero, const QString& codigo);

// ---- the export ----

// The fourteen cells of each line of the communication, as the firm's workbook takes them.
bool fFilasExportacion(const QString& numero, QVector<QVector<QVariant>>& filas, QString& error);
enum class ResultadoExportacion { Exportada, SinLineas, Fallo };
// Appends the communication's rows to the workbook `ruta` (emptying its sheet "HOJA 1" first
// when `borra`), then marks the communication sent. A communication without lines leaves the
// workbook and the flag as they were.
ResultadoExportacion fExportaComunicacion(const QString& numero, const QString& ruta, bool borra, QString& error);
