#pragma once
// A slaughter-premium application turned into its rows and its papers: the save of the grid's
// animals into HistSacriGana under the file number (one unit of work), the print of the forms
// of the farm's region (cover, application form in two copies, annex list, register-book
// sheets) and the copy of the application's exchange file. No widgets: the window APrimSac
// hands in the grid, the answers it asked and the regional dialog.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class clsAvisos;

#include "subsidies/DatosSolicitud.h"
#include "subsidies/SeleccionPrimas.h"

// One animal of the grid: its ear tag and the weight cell's value (none when the cell is
// empty). `pesoCero` is set when the save wrote 0 for an empty weight (the grid then shows "0").
struct clsAnimalSolicitud {
    QString codigo;
    std::optional<double> peso;
    bool pesoCero = false;
};

// The exit dates of the application; `todas` with the selector "T": every exit line counts and
// FechaD and FechaH stay null.
struct clsPeriodoSolicitud {
    QDate desde;
    QDate hasta;
    bool todas = false;
};

// The rows of the animals not yet in the application, all in one unit of work on the farm file:
// on any failure none is written (error holds the Jet number, descripcion the back-end's text).
// `escritas` counts the rows written; `avance` is told after each animal (hechas, total).
bool fGuardaSolicitudPrima(const QString& expediente, const clsPeriodoSolicitud& periodo,
                           QVector<clsAnimalSolicitud>& animales, int& escritas, int& error, QString& descripcion,
                           const std::function<void(int, int)>& avance = {});

// The quality-beef twin: the rows go into HistSacriGanaCalidad with the six document flags
// ("S"/"N": BovinoSac, FotocLibro, CertiMata, CopiaCerti, CarneCalidad, IdentifIndiv) on every
// row; the exit line is the animal's first one whatever its date, FechaD and FechaH still the
// period typed; no operator.
bool fGuardaSolicitudCalidad(const QString& expediente, const clsPeriodoSolicitud& periodo, const QStringList& documentos,
                             QVector<clsAnimalSolicitud>& animales, int& escritas, int& error, QString& descripcion,
                             const std::function<void(int, int)>& avance = {});


// The rows of the application with that band code (farm file, this farm).
qint64 fCuentaGrupoSolicitud(const QString& expediente, const QString& grupo,
                             const clsTablasPrima& tablas = fPrimaSacrificio());

// The region whose papers print: "1" and "2" as they stand, anything else region "0".
QString fRegionSolicitud();

// What the print needs of the window.
struct clsImpresionSolicitud {
    QString expediente;       // the file number (trimmed here)
    QString desde, hasta;     // the texts of the exit-date fields
    QString titulo;
    bool terceros = false;    // "Prima de Terceros Paises" (region 0)
    bool porFecha = false;    // "Ordenar por Fecha"
    QString animales;         // the grid's count
    // The identification documents question, proposing the grid's count: false when cancelled.
    std::function<bool(const QString& propuesto, QString& respuesta)> pideDocumentos;
    // Region 2: the documentation annex dialog, shown before the forms.
    std::function<void()> anexoDocumentacion;
    // The print's notices as they arise, between its prints (no unit open): the window shows them.
    std::function<void(clsAvisos&)> pAvisos;
};
void pImprimeSolicitudPrima(const clsImpresionSolicitud& s);

// The pieces of the papers, shared with the reprint of the history windows. The form of the
// slaughter premium in `copias` copies (the documents question asked once, before the first);
// the quality-beef form in two copies with the six marks (25 to 30) as given; the annex list's
// parameters printed `copias` times; the quality annex for one copy. `anio` is the year printed.
// A print that fails hands its error to `avisa` (the papers of `s`: its pAvisos) as it fails.
void pImprimeSolicitudPortada(const QString& anio, const clsDatosGranjaPrima& g,
                              const std::function<void(clsAvisos&)>& avisa);
void pImprimeFormularioSolicitud(const clsImpresionSolicitud& s, const QString& plantilla, int copias,
                                 const QString& anio, const clsDatosGranjaPrima& g,
                                 const QVector<clsGrupoSolicitud>& grupos);
void pImprimeFormularioCalidad(const QString& expediente, const QString& plantilla, const QString& anio,
                               const QString& animales, const QStringList& marcas, const clsDatosGranjaPrima& g,
                               const QVector<clsGrupoSolicitud>& grupos, const std::function<void(clsAvisos&)>& avisa);
void pImprimeAnexoSolicitud(const clsImpresionSolicitud& s, const QString& plantilla, int copias, const QString& anio,
                            bool tramos, const clsDatosGranjaPrima& g, const QVector<clsGrupoSolicitud>& grupos);
void pImprimeAnexoCalidad(const clsImpresionSolicitud& s, const QString& plantilla, int copia, const QString& anio,
                          bool tramos, const clsDatosGranjaPrima& g, const QVector<clsGrupoSolicitud>& grupos);

// The register-book sheets of the application (LCenso or LCensoSin by the farm's AltaBajaSN).
void pImprimeHojasSolicitud(const QString& expediente, const std::function<void(clsAvisos&)>& avisa,
                            const clsTablasPrima& tablas = fPrimaSacrificio());
// The sheets of a selection formula (bracketed), the working farm's alone; the farm's sheets
// all when the formula is empty.
void pImprimeHojasFormula(QString formula, const std::function<void(clsAvisos&)>& avisa);
// The papers of a quality-beef application: the cover (region 0), two copies of the form
// (LSoliPrim2006 in region 0, LPrSacEx elsewhere) with the six boxes of `cajas` as "1"/"0"
// (BovSac, FotLibro, CertMata, CopiaCert, CarneCalidad, IdenIndiv), two annex copies each over
// TempSacriCalidad made anew (LSoliPrim2006Anexo in region 0, LPrSa1Ex elsewhere) and the sheets.
void pImprimeSolicitudCalidad(const clsImpresionSolicitud& s, const QVector<bool>& cajas);

enum class CopiaPrima { Correcto, SinExpediente, SinOrigen, SinDestino, Error };
// The exchange file "SacriExpte<number>.Asc" of the farm's PrimasSa folder copied into the first
// exchange folder (through a temporary name renamed into place). `error` holds the failure's text;
// `numero`, when given, its device-error number (76 no such folder, 75 access to the path or the
// file, 61 disk full, 57 any other input/output error).
CopiaPrima fCopiaFicheroPrima(const QString& expediente, const QString& carpetaDestino, QString& error,
                              int* numero = nullptr);
