#pragma once
// Rules of the record windows of the master tables that need no widgets: the name of a code,
// storing the edited row in one transaction, the sub-code of a new town of a postcode, and the exchange-folders
// file INTERFAC.CAB.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <memory>

#include "platform/ErroresBD.h"

class clsConexionBD;
class clsTablaBD;

// The name of a code in one of the master tables the cards and lines show (Procedencias,
// Causas, Razas, Lotes, Claves, TipoAnimal, RazaTra, Granjas); "" with encontrado false when
// the table holds no such code.
QString fNombreMaestro(const QString& tabla, const QString& codigo, bool& encontrado);

// Stores a record window's row in one transaction on `con`: the row the window was opened on
// (`elCodigo`, a record selection " Where ...") has the window's columns updated, so columns
// the window does not show keep their values; a new row (or one that is no longer there) is
// inserted. False with the Jet error number and the back-end's text; nothing is changed then.
bool fGuardaFicha(clsConexionBD& con, const QString& tabla, const QString& elCodigo, bool nuevo,
                  const QStringList& columnas, const QVariantList& valores, int& error,
                  QString& descripcion);

// Replaces a record window's row in one transaction on `con`: the row the window was opened on
// (`elCodigo`, a record selection " Where ...") is deleted and the window's row inserted whole.
// False with the Jet error number and the back-end's text; nothing is changed then.
bool fReemplazaFicha(clsConexionBD& con, const QString& tabla, const QString& elCodigo, const QStringList& columnas,
                     const QVariantList& valores, int& error, QString& descripcion);

// Stores a record window's row of a farm table (rows of every farm, told apart by IdExp) in one
// unit of work on `con`: the rows that `elCodigo` names for the farm `idExp` are deleted and the
// row inserted with IdExp = `idExp`. Columns of the table the window does not name keep the
// values of the row deleted (a new row leaves them empty). False with the Jet error number and
// the back-end's text; nothing is changed then.
bool fGuardaFichaExplotacion(clsConexionBD& con, const QString& tabla, const QString& elCodigo, const QString& idExp,
                             const QStringList& columnas, const QVariantList& valores, int& error,
                             QString& descripcion);

// ---- the rows a catalogue window reads ----
// The query a catalogue window opens its rows with: `select` (every column of `tabla` when
// empty) and the record selection `elCodigo` (" Where ..."); for a farm table (`deLaExplotacion`),
// the rows of the farm `idExp` only.
QString fConsultaFicha(const QString& select, const QString& tabla, const QString& elCodigo, bool deLaExplotacion,
                       const QString& idExp);
// True when a row of `tabla` on `con` holds `valor` in `columna` (of the farm `idExp` for a farm table).
bool fExisteEnFicha(clsConexionBD& con, const QString& tabla, const QString& columna, const QString& valor,
                    bool deLaExplotacion, const QString& idExp);
// The same three for a catalogue window of a table of the shared tables' file, or of the farm
// file (`deLaExplotacion`: the rows of the working farm): its rows (those of fConsultaFicha)
// opened into `registros`, false with the error; whether a row holds `valor` in `columna`; and
// the save of its row (a farm table's by fGuardaFichaExplotacion, else by fReemplazaFicha when
// `reemplaza`, else by fGuardaFicha).
bool fAbreFichaCatalogo(std::unique_ptr<clsTablaBD>& registros, const QString& select, const QString& tabla,
                        const QString& elCodigo, bool deLaExplotacion, clsErrorBD& error);
bool fExisteEnFichaCatalogo(const QString& tabla, const QString& columna, const QString& valor, bool deLaExplotacion);
bool fGuardaFichaCatalogo(const QString& tabla, const QString& elCodigo, bool deLaExplotacion, bool reemplaza, bool nuevo,
                          const QStringList& columnas, const QVariantList& valores, int& error, QString& descripcion);
// A type of tax (TipoImp) with that code already in force from that day.
bool fExisteTipoImpuesto(const QString& codigo, const QDate& desde);

// ---- postcodes (CodPos of the shared tables) ----
struct clsPoblacionCodPos {
    QString codigo, subCodigo, poblacion, provincia;
};
// The towns of a country's postcode in the order of their sub-codes; at most `maximo` (0 all).
// When the postcodes could not be read, none, with the reason in `*error` when given.
QVector<clsPoblacionCodPos> fPoblacionesCodPos(const QString& pais, const QString& codigo, long maximo = 0,
                                               QString* error = nullptr);
// The town of a postcode with that sub-code; false when there is none, or when the postcodes
// could not be read (the reason then in `*error` when given).
bool fPoblacionCodPos(const QString& pais, const QString& codigo, const QString& subCodigo, clsPoblacionCodPos& p,
                      QString* error = nullptr);
// The first town the file holds for a postcode of any country; false when there is none.
bool fPoblacionDeCodigo(const QString& codigo, clsPoblacionCodPos& p);
// The first town the file holds for a postcode, whatever its sub-code; false when there is none.
bool fPrimeraPoblacionCodPos(const QString& pais, const QString& codigo, clsPoblacionCodPos& p);
// A medicine whose supplier is `proveedor` (its description in `medicamento`): `hay` tells whether
// there is one; false, with the back-end's text in `error`, when the medicines could not be read.
bool fMedicamentoDeProveedor(const QString& proveedor, bool& hay, QString& medicamento, QString& error);
// Sets the daily gain and the exit weight of the animals of the breed `codigo` (`columnaAnimal`
// of Ganado and HistGana), males and females apart, in one unit of work on the farm file; with
// `soloSinPeso` only those that have neither. False with the Jet error number and the back-end's
// text; nothing is changed then.
bool fActualizaPesosRaza(const QString& columnaAnimal, const QString& codigo, double gananciaM, double pesoM,
                         double gananciaH, double pesoH, bool soloSinPeso, int& error, QString& descripcion);
// The lookup list of the postcodes of a country (a code of the program's own).
QString fConsultaAyudaCodPos(const QString& pais);
// Another town of that name for the country and postcode (the one of `subCodigo` does not count).
bool fOtraPoblacionIgual(const QString& pais, const QString& codigo, const QString& poblacion,
                         const QString& subCodigo);

// The sub-code that follows the highest one stored for a postcode: "0" to "9", then "A", "B"
// and onward by character code. agotado is true (and the result empty) after "z".
QString fSiguienteSubCodigo(const QString& ultimo, bool& agotado);

// INTERFAC.CAB: one Windows-1252 line of five values in double quotes separated by commas,
// ended by CR LF.
QByteArray fLineaInterfac(const QStringList& valores);
// Reads the five values of the line; a comma inside quotes belongs to the value. Missing
// values are empty.
QStringList fLeeLineaInterfac(const QByteArray& linea);
// True when the value can be written (no double quote, every character in Windows-1252).
bool fValorInterfacValido(const QString& valor);
// Path of INTERFAC.CAB in a folder.
QString fRutaInterfac(const QString& carpeta);
// INTERFAC.CAB of the installation: in the data folder; with the data on the server (no data
// folder on disk) in the program folder.
QString fRutaInterfacDatos();
// Reads the file (five empty values when it is missing); false when it cannot be read.
bool fLeeInterfac(const QString& ruta, QStringList& valores, QString& error);
// Writes the file whole (a half-written file never replaces the old one).
bool fGuardaInterfac(const QString& ruta, const QStringList& valores, QString& error);
