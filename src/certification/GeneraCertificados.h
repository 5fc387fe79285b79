#pragma once
// The generation of the registration certificates of a farm: every entry and exit of its
// history not yet registered is grouped by date into numbered registrations (entries in
// CabeAltCerti/LineAltCerti, exits in CabeBajCerti/LineBajCerti) and its history rows take the
// registration's marks. A farm starts with its initial registration (the census animals, all
// older history closed as "INI"); after it, only ordinary runs. Also the run over every farm of
// the certification programme, the rebuild of the history marks from the lines, and the print
// of the new certificates.
//
// Each farm's run is one unit of work over its file and its counter row of ContaCerti (shared
// file): the numbers are drawn inside it, so a run that rolls back uses none and two users
// never draw one number. The runs show nothing: their notices (clsAvisos) go to the window,
// which shows them after the unit has ended; prints follow a commit.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "certification/RutinasCertificacion.h"

enum class ModoGeneracion {
    Inicial,    // the farm's initial registration
    Ordinaria,  // open entries, and open exits between the two dates
    Colectiva   // the ordinary run without a date bound, messages of the collective run
};

enum class ResultadoGeneracion {
    Generado,      // committed, at least one registration written
    SinDatos,      // nothing open: rolled back, nothing used
    SinIniciales,  // an ordinary run on a farm without its initial registration
    YaIniciales,   // an initial registration on a farm that has one
    Fallo          // a counter, header or line failed: rolled back
};

// Progress of a walk: rows done of the rows to do.
using ProgresoCerti = std::function<void(int hechas, int total)>;

struct tGeneracionCerti {
    QString farm;  // the farm processed; gConFiches addresses its file
    ModoGeneracion modo = ModoGeneracion::Ordinaria;
    QDate desde, hasta;  // the exits of an ordinary run, both days included
    ProgresoCerti progreso;
    // The lines of a registration written together, by one insert and one update of their
    // history rows; 1 writes each line by statements of its own. A block refused is written
    // again line by line in a new unit, so that the notice names the line.
    int lineasPorBloque = 500;
    // The numbers of the registrations written, in order.
    QStringList altas, bajas;
};

// Runs the farm's generation in one unit; its messages (not the success) in `avisos`.
ResultadoGeneracion fGeneraExplotacion(tGeneracionCerti& g, clsAvisos& avisos);

// Steps of a run, inside its unit, on the farm `farm`; their messages kept in `avisos`.
// The next registration number of the farm, "00000" form, drawn from ContaCerti.
void fDameContadorCerti(QString& numero, bool& ok, const QString& farm, clsAvisos& avisos);
// A header into CabeAltCerti or CabeBajCerti.
void pInsertaCabeceraCerti(const QDate& fecha, const QString& numero, const QString& tabla, bool& ok,
                           const QString& farm, clsAvisos& avisos);
// A line and the marks of the animal's history rows (kind "A" or "B").
void pGeneraLineasCerti(const tLineaCerti& linea, bool& ok, const QString& farm, clsAvisos& avisos);

// The selection formula of the new registrations of a table of headers for a farm:
// "({T.NumReg} = 'n1' Or {T.NumReg} = 'n2') And {T.IdExp} = 'farm'"; empty without numbers.
QString fFormulaGenerados(const QString& cabecera, const QStringList& numeros, const QString& farm);
// Prints the new certificates of a run, entries then exits, with the headings of its farm,
// previewed or to the printer; the errors of the prints that could not be made, in order.
QStringList fImprimeGeneracion(const tGeneracionCerti& g, bool impresora);

// The run over every farm of Parametros in the programme (CertificaSN 'S'): a check pass (each
// farm has its initial registration), then each farm in its own unit with its file joined to the
// working connection, its certificates printed after its commit. False when it stopped before
// the last farm. Its notices go to `pAvisos` as they arise, between farms (no unit open): the
// window shows them there.
struct tColectivaCerti {
    bool impresora = false;
    std::function<void(clsAvisos&)> pAvisos;
    ProgresoCerti progresoExplotaciones;
    ProgresoCerti progreso;
    // Set by the run: farms generated, and whether the last farm processed had open rows.
    QStringList generadas;
    bool ultimaConDatos = false;
};
bool fGeneracionColectiva(tColectivaCerti& c);

// The rebuild of the working farm's history marks, in one unit: every mark cleared, the rows
// dated up to `fecha` closed as "INI", and the rows of animals with lines marked "A" from their
// latest line (latest Fecha, then highest NumReg). Its outcome (the error, or the success) in
// `avisos`.
bool fRegeneraCertificaciones(const QDate& fecha, clsAvisos& avisos, const ProgresoCerti& progreso = {});
