#pragma once
// The disease query of the working farm ("Consulta de Enfermedades"): the filters on the disease
// records and on their animals' history lines as bound SQL, the grid's rows (one per disease
// record whose animal has a history line), the delete of the ticked records and the mass change
// of one column, each one unit of work, and the listing LLisEnferAni over the session's work
// table tmpEnfermedades filled from the same query.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class clsModeloReport;
class clsTablaBD;

// The key of one disease record of the working farm.
struct tClaveEnfermedad {
    QString codigo;
    QDate fecha;
    QString tipo;  // TipEnfermedad
    bool fValida() const { return !codigo.trimmed().isEmpty() && fecha.isValid(); }
};

// The record window of one disease record: its record selection (" Where ...", as the window
// keeps it), and the SELECT that reads it by its key with its values bound (a new record: none).
QString fSeleccionEnfermedad(const tClaveEnfermedad& clave, const QString& idExp);
QString fConsultaEnfermedad(const tClaveEnfermedad& clave, const QString& idExp, QVariantList& valores);
// That record opened into `registros` on the farm's file (no row for a new one). False with the
// back-end's error number and text.
bool fAbreFichaEnfermedad(std::unique_ptr<clsTablaBD>& registros, const tClaveEnfermedad& clave, const QString& idExp,
                          int& error, QString& descripcion);
// The record window's save: `graba` (the window's fields stored into its record set; false when
// it stored nothing, its refusal already told) run in one unit of work. False with nothing kept:
// `error` 0 when `graba` refused, else the back-end's error (the unit could not begin, or the
// commit was refused).
bool fGrabaFichaEnfermedad(const std::function<bool()>& graba, int& error, QString& descripcion);
// The record window's delete: the current row of `registros` deleted in one unit. False with the
// back-end's error, nothing deleted then.
bool fBorraFichaEnfermedad(clsTablaBD& registros, int& error, QString& descripcion);

// The filter panel as the user left it. A text blank adds nothing; a range adds nothing unless
// both ends are given.
struct tFiltroEnfermedades {
    // the disease record
    QString codigo;  // the animal's code, held anywhere in it
    QDate fechaDesde, fechaHasta;
    QString sintomas, medidas;  // held anywhere in the text
    QString tipo;               // TipEnfermedad
    QString veterinario;
    // the animal's history line
    QString granja, raza, clavControl, procedencia, causaAlta, corral, numAbre, guiaAlta;
    QString causaBaja, destino, guiaBaja, numLidia, razaTrabajo, tipoAnimal;
    QString explotaOrigen, serieLote, codAsoc1, codAsoc2;  // held anywhere in the text
    QDate nacDesde, nacHasta, altaDesde, altaHasta, bajaDesde, bajaHasta;
    std::optional<double> edadDesde, edadHasta;          // whole months of age at the exit
    std::optional<double> estanciaDesde, estanciaHasta;  // whole months on the farm at the exit
    QString infeciosa;        // "I", "P", "N", "" every kind (also none)
    QString sexo;             // "M", "H", "" every one
    QString muerte;           // "S" deaths, "N" no deaths, "" every one
    bool notFecBaja = false;  // the exit-date range negated
    int anioAlta = 0, mesAlta = 0, anioBaja = 0, mesBaja = 0;  // 0 every one
};

// The grid's cells.
namespace CeldaEnfermedad {
enum { Marca, Codigo, Sexo, FechaAlta, FechaBaja, Raza, Fecha, Sintomas, Enfermedad, Medidas, Veterinario, Total };
}

// The columns the mass change writes, in the order of its list (an empty item last).
enum class CambioEnfermedad { TipEnfermedad, Fecha, Veterinario, Medidas, Sintomas, Ninguno };
QStringList fTextosCambioEnfermedad();

// The query of the filter (pMontaCriterioEnfermedades): the rows of the grid, ordered by
// disease date and animal; its values bound.
void pMontaCriterioEnfermedades(const tFiltroEnfermedades& f, QString& sql, QVariantList& valores);

// The grid's columns set up in the model.
void pColumnasEnfermedades(clsModeloReport& m);
// Fills the model from the query; `n` rows. False with the back-end's text in `error`.
bool fCargaEnfermedades(clsModeloReport& m, const tFiltroEnfermedades& f, int& n, QString& error,
                        const std::function<void(int hechas, int previstas)>& progreso = {});
// The keys of the ticked rows, in grid order.
QVector<tClaveEnfermedad> fEnfermedadesMarcadas(const clsModeloReport& m);
// The key of one row of the grid.
tClaveEnfermedad fClaveFila(const clsModeloReport& m, int fila);

// Deletes the records in one unit; `paso` is told after each row (before the commit). False
// with the back-end's error; nothing is deleted then.
bool fBorraEnfermedades(const QVector<tClaveEnfermedad>& filas, int& error, QString& descripcion,
                        const std::function<void(int hechas)>& paso = {});
// Writes `valor` (already checked: a disease code, a date dd/mm/yyyy, a veterinarian, a text)
// into the column of every record, in one unit, as the column holds it. False with the
// back-end's error (the empty item: no column); nothing is changed then.
bool fCambioMasivoEnfermedades(CambioEnfermedad columna, const QString& valor, const QVector<tClaveEnfermedad>& filas,
                               int& error, QString& descripcion, const std::function<void(int hechas)>& paso = {});

// The listing LLisEnferAni of the filter: tmpEnfermedades made anew and filled from the query,
// then printed (exported to `rutaExporta`.pdf when it is given) with the farm's name, official
// code, holder and `titulo`. False after an error (its text in `error`, or shown by the report
// class).
bool fImprimeListadoEnfermedades(const tFiltroEnfermedades& f, const QString& titulo, QString& error,
                                 const QString& rutaExporta = QString());

// The census card of an animal of the farm.
QString fSeleccionFichaCensoEnfermedades(const QString& codigo, const QString& explotacion);
