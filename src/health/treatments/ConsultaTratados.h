#pragma once
// The treatment queries of the working farm: the treated animals of the treatment query
// (command 1144) with the treatments of one of them and its prints (register sheets,
// treatment-book sheets, the listing LLisTratam over TempTratam), and the treated (or not
// treated) animals query (command 1281) with its listings and the capture of one treatment for
// the ticked animals. Every filled filter applies, every value is bound; "contains" takes the
// typed '%', '_' and '\' literally. A treatment is in withdrawal on a day while its stored
// withdrawal date (FecSupresion) is on or after that day, as the exit check holds it.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

#include "health/treatments/CapturaMasiva.h"

class clsCondicionesConsulta;
class clsAvisos;
class clsConexionBD;

// ---- the treatment query ----

// The filter panel as the user left it.
struct tFiltroConsTratam {
    clsFiltroAnimalTrat animal;  // the animal's filters, those of the mass capture
    // the treatment's: a text filled matches exactly, the dates when both are dates
    QString medicamento, naturaleza, proveedor, numReceta;
    QDate tratadoDesde, tratadoHasta;
    QString sexo;               // "M", "H", "" every one
    int supresion = 0;          // 0 every one, 1 "En fecha Supresión", 2 "Fin Supresión"
    int medicacion = 2;         // 0 "Preventiva ", 1 "Curativo", 2 "Todos"
    int anioAlta = 0, mesAlta = 0, anioBaja = 0, mesBaja = 0;  // 0 every one
    bool historico = false;     // chkHistor: the exit lines; else the entry lines of the census
    QDate hoy = QDate::currentDate();
};

// The conditions on the treatments (dates, prescription, medicine, nature, supplier, kind of
// medication, withdrawal state), for the aliases T (Tratamientos) and M (Medicamentos).
void pCondicionesTratamiento(const tFiltroConsTratam& f, clsCondicionesConsulta& c);
// The animal query: one row per animal line with at least one matching treatment of a known
// medicine: code, birth date, sex, breed text, entry date, origin, entry cause, entry guide,
// short number, exit date, exit sheet, entry sheet, first exit date of the animal; by code.
void pMontaCriterioTratamientos(const tFiltroConsTratam& f, QString& sql, QVariantList& valores);

// One row of the animal grid.
struct tAnimalTratado {
    QString codigo, sexo, raza;
    QDate fecNac, fechaAlta;
    int edad = 0;
    QVariant hojaAlta, hojaBaja;  // register sheets (the exit one in history mode only)
};
// Reads the animals of the filter. False with the error's text (the rows read so far kept).
bool fCargaAnimalesTratados(const tFiltroConsTratam& f, QVector<tAnimalTratado>& animales, QString& error,
                            const std::function<void(int, int)>& progreso = {});

// One row of the treatment grid.
struct tTratamientoAnimal {
    QDate fecha;
    QString medicamento, producto, naturaleza, receta;
    double cantidad = 0;
    QVariant hoja;
    bool enSupresion = false;  // its withdrawal date on or after the filter's today
};
// The treatments of the animal that pass the treatment filters (any farm), by date.
bool fCargaTratamientosAnimal(const QString& codigo, const tFiltroConsTratam& f, QVector<tTratamientoAnimal>& filas,
                              QString& error);

// ---- its prints ----

// The register sheets of one animal ("{HistGana.NumHoja}= n", or'ed with its exit sheet), and of
// every animal given, in one pair of parentheses.
QString fFormulaHojasAnimal(const QVariant& hojaAlta, const QVariant& hojaBaja);
QString fHojasExplotacionGrid(const QVector<tAnimalTratado>& animales);
// The treatment-book sheets of the treatments of the animals that pass the treatment filters.
QVector<double> fHojasMedicacionTotales(const tFiltroConsTratam& f, const QStringList& codigos);
// The register sheets of the formula (LCenso with entries and exits when the farm's AltaBajaSN
// is "S", else LCensoSin), the working farm's lines only; nothing for a farm of region 2. False
// when nothing was printed.
bool pImprimeHojasExplotacion(const QString& formula, QString& error, const QString& rutaExporta = QString());
// The treatment-book sheets listed (sheets of 20 lines with b20, per animal with bRegAni); an
// empty list prints nothing (false). A print that could not gather its lines leaves its notice
// in `avisos`.
bool pImprimeHojasTratamiento(const QVector<double>& hojas, bool b20, bool bRegAni, clsAvisos& avisos);
// The listing orders of cmbOrden and the TempTratam column each sorts by.
QStringList fOrdenesListaTratamientos();
// The listing LLisTratam: the animals given, in the chosen order, with their treatments that pass
// the treatment filters (the kind of medication aside). TempTratam, the session's work table, is
// made anew with them. False after an error (shown by the report class, or in `error`).
bool pImprimeListaTratamientos(const tFiltroConsTratam& f, const QVector<tAnimalTratado>& animales, int orden,
                               QString& error, const QString& rutaExporta = QString());
// The listing's selection formula of the treatment filters.
QString fFormulaListaTratamientos(const tFiltroConsTratam& f);

// ---- the treated animals query ----

// The filter panel as the user left it. The animal's filters are those of the history query: a
// text filled matches its column (the code, associated codes, farm of origin and lot contain
// it), a date range applies when both ends are dates, the ages when both are numbers.
struct tFiltroTratados {
    QString codigo, numAbre, causaAlta, raza;
    QString corral;  // the pen ("Corral")
    QString procedencia, guiaAlta, clavControl;
    QDate bajaDesde, bajaHasta;
    QString guiaBaja, causaBaja, destino;
    QDate altaDesde, altaHasta, nacDesde, nacHasta;
    QString numLidia, codAsoc1, codAsoc2, explotaOrigen;
    QString serieLote;  // the lot ("Lote")
    std::optional<double> edadDesde, edadHasta;  // the age in months, as typed
    QString granja, razaTrabajo, tipoAnimal;
    // the treatment's: the medicine, the treatment dates
    QString medicamento;
    QDate tratadoDesde, tratadoHasta;
    QChar tipo = QLatin1Char('T');  // "A" entry lines of the census, "B" exit lines, "T" every entry line
    QString sexo;
    int medicacion = 2;
    bool no = false;  // "Not": the animals without such treatments
    int anioAlta = 0, mesAlta = 0, anioBaja = 0, mesBaja = 0;
    QDate hoy = QDate::currentDate();
};
// The statement of the filter; a condition on the exit turns the kind to "B" (true then).
bool pMontaCriterioTratados(tFiltroTratados& f, QString& sql, QVariantList& valores);

struct tTratamientoTratado {
    QString medicamento, receta;
    QDate fecha;
};
struct tAnimalConsulta {
    QString codigo, sexo, raza, numAbre;
    QDate fecNac, fechaAlta, fechaBaja;
    int edad = 0;
    QVector<tTratamientoTratado> tratamientos;  // read in the detailed mode
};
// Reads the animals of the filter, with their treatments (by date, then description) when
// `detallada`. False with the error's text.
bool fCargaTratados(tFiltroTratados& f, bool detallada, QVector<tAnimalConsulta>& animales, QString& error);

// The listing of the ticked codes: "Resumida" (LCenActu_C over TempCensoGana, titled `titulo` +
// " (Resumido)") or " Detallada" (LLisAnimalesTratados over TempTratamientosCons). False, with
// the notice "Ocurrió un error en la carga de Datos" (under "Atención") in `avisos` when the codes
// could not be loaded, or the listing's own error when it could not be made.
bool pImprimeTratados(bool detallada, const QStringList& codigos, const QString& titulo, clsAvisos& avisos,
                      const QString& rutaExporta = QString());

// ---- the capture for the ticked animals ----
struct tAnimalCaptura {
    QString codigo;
    QDate fecNac, fechaBaja;
    bool marcado = false;
};
// The date and the medicine filled, no ticked animal born after the date nor gone before it
// (its message kept in `avisos` otherwise).
bool pValidaCaptura(const QString& fecha, const QString& medicamento, const QVector<tAnimalCaptura>& animales,
                    clsAvisos& avisos);
// One treatment per ticked animal, each asked its batch through the batch dialog and saved on
// its own with its prescription row (one unit, as a batch of the mass capture: a number made on
// screen and taken meanwhile by another user is replaced by the next, told after the save); a
// prescription the run made counts every animal the run puts under it. A cancelled dialog ends
// the run with the animals saved so far kept. True when every ticked animal was handled. The
// run's notices go to `pAvisos` as they arise, after each animal's unit and at the end.
bool fCapturaTratamientos(const QString& fecha, const QString& medicamento, const QVector<tAnimalCaptura>& animales,
                          const std::function<void(clsAvisos&)>& pAvisos = {});
