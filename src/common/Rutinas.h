#pragma once
// General procedures of the program: SQL text helpers, the transaction flag, the database
// error reporter and the value helpers.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "common/Mensajes.h"

class QObject;
class clsConexionBD;
struct clsErrorBD;
struct clsDialogo;

// SQL text literal: the value between single quotes, inner quotes doubled.
QString fEntreComillas(const QVariant& valor);
// The condition that the register-book kind `columna` is an entry ('A', `alta`) or an exit ('B'),
// the kind written in the text: a statement kept prepared needs no new plan at each run, which a
// bound kind would (the index of a guide's entry lines holds entries only).
QString fCondicionAltaBaja(const QString& columna, bool alta);
// Of an animal's history lines of one kind (`linea`, the name the query gives HistGana), the one
// of the stay that a row dated `fecha` (an SQL expression) belongs to: the latest entered on or
// before that day, or the first of all when the row is older than every entry. An animal that
// came back to the farm has a line per stay; joined through it, each row is read once.
QString fCondicionEstancia(const QString& linea, const QString& fecha);
// Number text with "." as decimal mark, up to three decimals, no thousands marks.
QString fNumeroConPunto(double valor);

// The process-wide transaction flag.
void pMarcaTransaccion(bool valor);
bool fEnTransaccion();
// The flag marked while one lives (when `marca`): from a save's unit opening to its end, however
// it returns. A unit inside another one's leaves the marking to the outer one.
class clsMarcaTransaccion {
public:
    explicit clsMarcaTransaccion(bool marca = true) : m_marca(marca) {
        if (m_marca) pMarcaTransaccion(true);
    }
    ~clsMarcaTransaccion() {
        if (m_marca) pMarcaTransaccion(false);
    }
    Q_DISABLE_COPY(clsMarcaTransaccion)

private:
    const bool m_marca;
};
// Runs `acciones` in one unit of work on `con` with the flag marked: committed when they all
// hold, rolled back (false) when any fails or the unit cannot begin.
bool fEnUnidadMarcada(clsConexionBD& con, const std::function<bool(clsConexionBD&)>& acciones);

// The error of the last call that failed on `con` (its number and text), for a core routine to give back.
clsErrorBD fErrorConexion(const clsConexionBD& con);
// The text of the connection's last error: its description, else the text of its number; never
// empty, so that a read that failed is told as such and not as a value that is not there.
QString fTextoErrorConexion(const clsConexionBD& con);

// ---- value helpers ----
// Dates typed in short forms (ddmmyy, d/mm/yy, dd/mm/yy, ddmmyyyy, d/mm/yyyy) are completed to
// dd/mm/yyyy in place; correcto tells whether the result is a valid date. An empty text is valid.
void pValidaFecha(QString& texto, bool& correcto);
// Four-digit year: empty is the working year, below 99 is 20xx, otherwise padded to four digits.
// The result is also stored in the argument.
QString fAnioCompleto(QString& anio);
// Whole months from inicio to fin (0 when fin is earlier).
double fMesesEntre(const QDate& fin, const QDate& inicio);
// The number typed with the program's thousands and decimal marks ("1.234,5" is 1234.5).
double fValorNumero(const QString& texto);
// The number the text begins with ("12abc" is 12, "-3" is -3, "abc" and "" are 0), "." as the
// decimal mark and blanks ignored: how a field read by its leading digits is read.
double fValorInicioTexto(const QString& texto);
// A number as the user types it (thousands and decimal marks as the installation writes
// them) and nothing more: false for "12a", "abc" or a blank text.
bool fNumeroTecleado(const QString& texto, double& numero);
// The text without thousands marks.
QString fQuitaMiles(const QString& texto);
// Rounds in place to that many decimals, halves away from zero.
void pRedondea(double& valor, int decimales);
// Checks and normalises a Spanish tax identifier (NIF, NIE with "X", CIF). Other countries pass.
// What the user is to be told ("Letra de control …" for a "*" control, "Nif incorrecto") is
// added to `avisos`, for the window to show.
void pValidaNif(const QString& pais, QString& nif, bool& correcto, QList<clsDialogo>& avisos);
// Letters and digits only, right-aligned in 10 characters (blanks before a letter, zeros before a digit).
void pFormateaNif(QString& nif);
// EAN-13 check digit test.
void pCompruebaEAN13(const QString& codigo, bool& correcto);
// First unused numeric code of a master table, zero-padded to longitud; per farm on the farm file,
// otherwise on the shared-tables file. Empty when every code to 9999 is used or the table is unknown.
QString fPrimerCodigoLibre(const QString& tabla, int longitud, bool porExplotacion);
// Keeps only the last word of the text (empty when it has a single word).
void pUltimaPalabra(QString& texto);
// A name that names a file in a folder and nothing else (no separators, no "." or "..").
bool fEsNombreFicheroSimple(const QString& nombre);
// Free bytes on the volume that holds the path (0 when no volume can be found).
qint64 fEspacioLibre(const QString& ruta);
// Mount point of the first mounted optical drive, ending in "/", or an empty text.
QString fUnidadCdRom();
// Qt resource folder of the support files the program writes out on demand.
inline QString fPrefijoRecursos() { return QStringLiteral(":/temas/"); }
// Writes the support file `nombre` from the program's resources into carpeta, replacing it.
bool fExtraeRecurso(const QString& carpeta, const QString& nombre);
// The same, only when the file is missing.
bool fExtraeRecursoSiFalta(const QString& carpeta, const QString& nombre);
// Region code of the working farm ("0" Castilla la Mancha, "1" Extremadura, "2" Castilla y León),
// "0" when unknown.
QString fDameComunidad();
// True when the data live on the database server.
bool fEsSqlServer();

// One optional field of the company: whether it is used and its caption.
struct clsOpcionEmpresa {
    bool visible = false;
    QString nombre;
};
// The six optional fields of a group ("Clie", "Prov" or "Arti") of the working farm's company.
// False when the group is unknown or the company has no row.
bool fDameOpcionesEmpresa(const QString& tipo, QList<clsOpcionEmpresa>& opciones);
// Shows the used optional fields of the group on a form: etiquetas[primeraEtiqueta + k] becomes
// visible with the caption, campos[primerCampo + k] visible.
void pMuestraOpcionesEmpresa(const QString& tipo, const QList<QObject*>& etiquetas,
                             const QList<QObject*>& campos, int primeraEtiqueta, int primerCampo);
// True when the form catalogue holds that code.
bool fExisteFormulario(const QString& codigo);
// First activation of the main window: nothing to do.
void pPrimeraActivacion();
