#pragma once
// The standard farm register book: generating the open sheets (the lines from the first open
// sheet on, put in date order, renumbered, with running totals, entry sheets of exit lines and
// the census sheet numbers), the recount of the sheet counter, and the final update that closes
// the printed sheets. Everything a generation writes is one unit of work that holds the farm's
// write lock until it commits: a failure anywhere leaves the book, the work table, the census
// and the counters as they were.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

#include "common/Mensajes.h"

class clsConexionBD;
class QSqlQuery;
class clsFilaCopia;

// The farm's book counters shown by the generation window.
struct tCabeceraLibro {
    double hoja = 0;          // Explotaciones.UltimoNumeroPagina: first open sheet
    double totalMachos = 0;   // Explotaciones.TotalMachos
    double totalHembras = 0;  // Explotaciones.TotalHembras
};

// Reads the working farm's counters; false (with "Error en fichero de Explotaciones" in `error`,
// for the window to show titled "ERROR") when its row cannot be read.
bool fLeeCabeceraLibro(tCabeceraLibro& cabecera, QString& error);

// Progress of a long walk: value, maximum, status text (an empty text leaves it).
using tProgresoLibro = std::function<void(int valor, int maximo, const QString& estado)>;

// One generation of the working farm's book from sheet S0 on.
class clsGeneraLibro {
public:
    enum class Resultado { Generado, SinTipoLibro, SinDatos, Fallo };

    clsGeneraLibro(double hojaInicial, tProgresoLibro progreso = {});

    // The whole generation: the book-sex check, then in one unit the numbering (a walk over the
    // lines on the embedded files, one set-based pass on the server), the replacement of the
    // open sheets, the entry sheets, the census sheet numbers and the recount. Every message the
    // user must see is in fAvisos when it returns, in order, for the window to show.
    Resultado fGenera();
    const QList<clsDialogo>& fAvisos() const { return m_avisos; }

    // Copies the current line of the walk into the work table with the running totals and
    // gives the census rows of its code the line's sheet; false when anything fails.
    void RellenaTemp(bool& ok);
    // Gives exit lines the sheet of their entry line and census animals the sheet of theirs.
    void pAsignaHojaEntrada(bool& ok);

private:
    bool fNumeraRecorriendo();
    bool GeneraLibroCCMSQL();
    bool fReemplazaHojas();
    bool fRecuentaHojas();

    double m_s0;
    tProgresoLibro m_progreso;
    QString m_idExp;      // farm code as the configuration record holds it
    double m_r0 = 0;
    double m_machos = 0, m_hembras = 0;
    // the line of the walk, on its way to the work table, and the numbering it receives
    clsFilaCopia* m_fila = nullptr;
    double m_hoja = 0, m_linea = 0, m_registro = 0;
    QList<clsDialogo> m_avisos;
};

// Each census animal that entered on a sheet from `primeraHoja` on gets, as its census sheet,
// the first sheet of its entry line on that guide. False when the statement fails.
bool fAsignaHojaCenso(clsConexionBD& fiches, const QString& idExp, double primeraHoja);

// Recounts the farm's last sheet (ContadorHojas.UltHoja) from its lines: the lowest sheet other
// than 0 less 1 (1 when none), plus the whole sheets of 20 the lines fill. For regions other
// than "2". Inside the caller's unit when it has one.
bool fRecuentaUltimaHoja(const QString& idExp);

// Closes the generated sheets: the first open sheet becomes the sheet after the last one when
// it is full (line 20), else the last one; the totals after line 20 of the sheet before it are
// carried; the counters point at the book's last line. One unit; false when nothing could be
// updated, its message in `avisos` for the window to show once the unit has ended.
bool fActualizacionDefinitiva(QList<clsDialogo>& avisos);

// Listing of the generated sheets: 100 "Listado Original", anything else the informative one
// (entry sheets of exit lines shown); the pair by Explotaciones.AltaBajaSN ("S": separate entry
// and exit columns). Printed or previewed, or exported to `rutaExporta` (.pdf added) when given.
// False when the listing could not be made.
bool fImprimeLibro(double hojaInicial, int tipoListado, QString& error, const QString& rutaExporta = QString());
// The same listing of the sheets desde..hasta (desde 0: the whole book).
bool fImprimeHojasLibro(double desde, double hasta, int tipoListado, QString& error,
                        const QString& rutaExporta = QString());
// The same listing of one sheet.
bool fImprimeHojaLibro(double hoja, int tipoListado, QString& error, const QString& rutaExporta = QString());
// The template of that listing for the working farm.
QString fPlantillaLibro(int tipoListado);
// What a later change of the farm's book alters: its lines from the first open sheet on (their
// count and highest register number) and the first open sheet.
QString fFirmaLibro(double hojaInicial);
// True when the working farm's book has a line on that sheet.
bool fExisteHojaLibro(double hoja);
// The census on a day: the totals after the farm's last line of that day's year on or before it,
// and its sheet. False when that year has no line up to the day.
bool fCensoAFecha(const QDate& fecha, double& hoja, double& machos, double& hembras);
// Makes the book listings' templates reachable (once).
void pIniciaRecursosLibro();
