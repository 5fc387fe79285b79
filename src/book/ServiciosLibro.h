#pragma once
// Services about the working farm's register book and census that the animal cards, the
// entry windows, the book generation and other subsystems call: the sex check against the
// farm's book type, the book format in words, an animal's exit date in the history, the farm
// whose census holds an ear tag, the check digits of a Spanish bank account code, the counts
// of an entry batch, the wording of a listing's criterion group and the recount of a farm's
// male and female totals.

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

// True in `correcto` when the working farm's book (Explotaciones.TipoLibro: 'M' males only,
// 'H' females only, anything else both) admits `sexo`; otherwise `mensaje` holds the refusal.
void pCompruebaSexoLibro(const QString& sexo, bool& correcto, QString& mensaje);
// The working farm's book format in words ('R' "REPRODCTOR", 'N' "NO REPRODCTOR", 'C' "CEBO",
// 'O' ""; any other value as stored; "" when the farm cannot be read).
QString fDameFormatoLibro();
// The animal's exit date from its exit line in the farm file (any farm). False, and `fecha`
// untouched, when it has none or the read fails.
bool fDameFechaBajaHist(const QString& codigo, QDate& fecha);
// The farm (Explotaciones.Id, as stored) whose census holds the ear tag, looked for farm by
// farm in the farm list's order; "" when none does (`error` then "Nº crotal no existe" when
// `conMensaje`, else empty) and "" with the reason in `error` when a farm's file cannot be read
// (the tag may be in that farm). The caller shows `error`, titled "ERROR". The values are bound.
QString fBuscaExplotacionCrotal(const QString& crotal, bool conMensaje, QString& error);
// Checks the two check digits of a bank account code (bank 4, branch 4, account 10 digits):
// `calculado` the computed digits; `resultado` the same, or "**" when they differ from
// `digitos`, with `aviso` then the notice to show (titled "ATENCIÓN"; empty otherwise).
void pDigitoControlCCC(const QString& banco, const QString& sucursal, const QString& cuenta,
                       const QString& digitos, QString& resultado, QString& calculado, QString& aviso);

// The counts of one entry batch (the animals that entered together with the same batch
// series, entry date, farm, working breed, sex, daily gain, purchase weight compared rounded
// to 2 decimals, and farm unit): entry lines in the history (the farm unit is not used), census
// animals, and exit lines whose exit cause is a death; 0 when the count cannot be read.
int fCuentaAltasPartida(const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                        const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                        const QString& granja);
int fCuentaCensoPartida(const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                        const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                        const QString& granja);
int fCuentaMuertesPartida(const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                          const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                          const QString& granja);
// The same counts on a farm's own handle (a farm read through its visit); ok false, and 0, when
// the count cannot be read.
class clsConexionBD;
int fCuentaAltasPartida(clsConexionBD& con, const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                        const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                        const QString& granja, bool& ok);
int fCuentaCensoPartida(clsConexionBD& con, const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                        const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                        const QString& granja, bool& ok);
int fCuentaMuertesPartida(clsConexionBD& con, const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                          const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                          const QString& granja, bool& ok);

// The wording of a listing window's criterion group for a report title: campos[primero]
// holds the mode ("T" all, "A" a list of values, "D" a range), campos[primero + 1 ..
// ultimo] the values. `texto` comes in as the criterion's name ("Raza ") and leaves as the
// wording (unchanged for "T" or an unknown mode, which give "").
QString fDescribeCriterio(const QStringList& campos, int primero, int ultimo, QString& texto);

// The codes of `codigos` that rows of `tabla` (an ear tag in its column Codigo) on `con` hold,
// in upper case, read in blocks of codes; `idExp` empty: the rows of every farm of the file.
// A row whose code is none of the list in upper case (a case the engine folds otherwise) puts
// the whole block in. False when a read failed.
bool fCodigosPresentes(clsConexionBD& con, const QString& tabla, const QString& idExp, const QStringList& codigos,
                       QSet<QString>& presentes);
// The same over the column `columna` of `tabla` (a code of an animal: the dam's, the calf's).
bool fCodigosPresentes(clsConexionBD& con, const QString& tabla, const QString& columna, const QString& idExp,
                       const QStringList& codigos, QSet<QString>& presentes);

// The farm's census animals that are not provisional, males ('M') and females ('H'), counted
// on `con` in one statement; false when the count could not be read.
bool fCuentaCenso(clsConexionBD& con, const QString& granja, double& machos, double& hembras);

// Counts the farm's census animals that are not provisional, males and females, on `con` and
// writes them into its Explotaciones row (Id as fIdExplotacion gives it; no row changed is a
// failure); inside the caller's unit. False with the message and its second text to show
// ("Error en fichero de Ganado" when a count cannot be read).
bool fRecuentaExplotacion(clsConexionBD& con, const QString& granja, QString& mensaje, QString& texto);
