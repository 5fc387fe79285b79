#pragma once
// The regional register book: a line per movement document (the entries of one day with one
// cause and one entry guide, or the exits of one day with one cause and one exit guide), 13
// lines a sheet, with the balance of animals before and after each line. The lines of a range of
// sheets are grouped into two work tables of the farm file (TempLibroCyL, TempLibroCyLHojas),
// numbered and printed. A generation (from the first open sheet, no upper sheet) also writes
// the sheet, line and balance into the history lines and the sheet counter, in one unit; a
// reprint (iHojaIni set) fills only the work tables.

#include <QString>
#include <functional>

#include "common/Avisos.h"

class IPreguntas;

// The parts of the calling window a generation drives; every call may be left empty.
struct tVentanaLibroCyL {
    std::function<void(int boton, bool activo)> pBoton;
    std::function<void(const QString& texto)> pEstado;
    std::function<void(int valor, int maximo)> pProgreso;
    // The generation's notices as they arise, once its unit has ended and before its listing.
    std::function<void(clsAvisos& avisos)> pAvisos;
};

class clsLibroCyL {
public:
    bool bEsPrima = false;       // leaves the window alone and still prints
    QString mFormula;            // a further condition on HistGana (h.), written by program code only
    bool bSoloRegenera = false;  // silent renumbering: no buttons, status or listing
    int iHojaFin = 0;            // after a numbering: the first sheet that is not full
    int iHojaIni = 0;            // first sheet of a reprint: the balance is read from the book
    double iHojaHasta = 0;       // last sheet of a reprint
    bool bSoloTemporal = false;  // a reprint or a past sheet: only the work tables are filled

    // When set, the listing is exported to this path (.pdf added) instead of shown.
    QString mRutaExporta;

    // Nothing here shows a dialog: every notice is kept in fAvisos, in order, for the caller to
    // show once the call has ended (a generation hands them to the window's pAvisos as well).
    clsAvisos& fAvisos() { return m_avisos; }

    // Groups, numbers and (unless silent) prints the farm's lines on sheets desde..hasta
    // (hasta 0: no limit). False when it stopped on an error (its notice kept), nothing written then.
    bool pGeneraLibroCyL(int desde, const tVentanaLibroCyL& ventana, double hasta);
    // Final update after the two questions (put through `preguntas`, before the unit opens):
    // iHojaFin becomes the first open sheet and the balance after line 13 of the sheet before it
    // the carried balance (0 when none).
    bool pActualiza(const tVentanaLibroCyL& ventana, IPreguntas& preguntas);
    // The balance carried into sheet iHojaIni: after line 13 of the sheet before (0 for sheet 1).
    int pDameBalance();
    // The farm's first open sheet (1 when none); bAck false after a read error.
    int fDameHoja(bool& bAck);

    // The listing of the work table (parameter CodExplotacion).
    bool pImprimeLibroCyL();

private:
    bool pCreaTempLibroCyL();
    bool pCreaTempLibroCyLHojas();
    bool pNumeraLibroCyL(int desde, double hasta, bool escribeLibro, bool& hayDatos);
    void pError(const QString& mensaje, const QString& titulo = QStringLiteral("ERROR"), const QString& texto = QString());
    const tVentanaLibroCyL* m_ventana = nullptr;
    clsAvisos m_avisos;
};
