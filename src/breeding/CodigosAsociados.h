#pragma once
// The associated codes of a dam without their window: one CodAsoc row per main ear tag and
// farm, with up to four further codes, each with the date of the change, its reason and the
// mark of the one in use now. The fields are the window's seventeen texts: 0 the main code and,
// for group k (1 to 4), 4k-3 the code, 4k-2 the date (dd/mm/yyyy), 4k-1 the reason and 4k the
// mark "S" or "N". The checks fill and complete the fields as the user leaves them; the save
// writes the row of the working farm in one unit of work. Values are bound.

#include <QString>
#include <QStringList>

class clsTablaBD;

// The record selection of the window (" Where ...", as it was opened; a window opened without
// a row names a new one), and the SELECT of its rows in the farm.
QString fSeleccionCodAsoc(const QString& elCodigo);
QString fConsultaCodAsoc(const QString& elCodigo, const QString& idExp);
// The window's rows opened into `tabla` on the farm's data file.
bool fAbreCodAsoc(clsTablaBD& tabla, const QString& elCodigo, const QString& idExp);
// The look-up of the window's code: the females of a farm's census (the farm whose file the
// window has open).
QString fSqlAyudaHembras(const QString& idExp);

namespace CodigosAsociados {

constexpr int NumCampos = 17;
constexpr int UltimoCampo = NumCampos - 1;

// The fields of group k (1 to 4).
constexpr int fCampoCodigo(int grupo) { return 4 * grupo - 3; }
constexpr int fCampoFecha(int grupo) { return 4 * grupo - 2; }
constexpr int fCampoCausa(int grupo) { return 4 * grupo - 1; }
constexpr int fCampoActual(int grupo) { return 4 * grupo; }
// The group of field 1 to 16.
constexpr int fGrupo(int campo) { return (campo + 3) / 4; }

// The column of each field.
QString fColumna(int campo);

// The catalogue of tables knows CodAsoc: its row, as the schema declares it, is inserted when
// missing. False (with "Ocurrió un error al iniciar la Tabla de Códigos Asociados. Contacte
// con su Proveedor" in `error`, for the window to show titled "ERROR") when it cannot be.
bool fRegistraTabla(QString& error);

enum class Verificacion {
    Aceptado,
    Rechazado,
    // An empty code 2 to 4 left forward: the entry ends, the window asks to accept it.
    PideAceptar
};

// Checks field `campo` of the row on the occasion "LostFocus", "Actua" or "Carga" (`nueva`: a
// new row). It may fill the field (today's date, the mark "N") or complete it (a short date,
// upper case). A refusal comes back with its message; a new code looked for in every farm's
// census whose search could not read a farm's file comes back refused too, with the read's
// error in `errorLectura` (shown, titled "ERROR", before the refusal).
Verificacion fVerificaCampo(QStringList& campos, int campo, bool nueva, const QString& ocasion, QString& mensaje,
                            QString& errorLectura);

// The save's first rule: some group whose code is filled is marked "S".
bool fTieneCodigoActual(const QStringList& campos);
inline QString fMensajeSinActual() {
    return QStringLiteral("No ha creado ningún código asociado actual. Marque la casilla de actual en el código "
                          "correspondiente");
}

// Writes the row of the main code campos[0] and the working farm (a new row, or the stored one
// replaced) in one unit of work. False with the database error, nothing written.
bool fGraba(const QStringList& campos, bool nueva, int& error, QString& descripcion);

}  // namespace CodigosAsociados
