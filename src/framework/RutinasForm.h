#pragma once
// Rules of the data windows that need no widgets: the state word of a window, the key filter
// of numeric fields, the centring formulas, the text of the lookup lists, the fixed-option
// lists, the period prompt, the conversion between record values and field texts, the
// table-to-window map of the master tables and the ordering of grid rows.

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "platform/TiposBD.h"

class clsConexionBD;
class clsTablaBD;

// Windows virtual-key codes that the key handlers receive.
namespace Tecla {
constexpr int Retroceso = 8;
constexpr int Tab = 9;
constexpr int Intro = 13;
constexpr int Esc = 27;
constexpr int Arriba = 38;
constexpr int Abajo = 40;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F4 = 115;
constexpr int F5 = 116;
constexpr int F6 = 117;
}  // namespace Tecla
// The Windows key code of a Qt key (0 for keys the handlers do not know).
int fCodigoTecla(int teclaQt);

// Bits of a window's Tag.
namespace EstadoTag {
constexpr int Ayuda = 2;     // a lookup opened from the consultation mode is showing
constexpr int Filtro = 4;    // a filter is applied to the record set
constexpr int Alta = 128;    // a new record is being entered
}  // namespace EstadoTag

inline bool fTieneBit(int tag, int bit) { return (tag & bit) != 0; }
inline int fConBit(int tag, int bit) { return fTieneBit(tag, bit) ? tag : tag + bit; }
inline int fSinBit(int tag, int bit) { return fTieneBit(tag, bit) ? tag - bit : tag; }

// Lookup globals shared by the data windows and the pickers.
extern QString gParametrosAyuda;   // "ALPHA" + pairs ended by "|", or "CALENDAR" + a date
extern QString gValorAyuda;        // value picked in GAyudaI2 or GCalenda
extern QString gCodigoAyuda;       // code picked in GAyudaIn
extern int gCampoAyuda;            // field whose text opens GAyudaIn
extern int gEstadoAyuda;           // 0 while a picker is open, 2 after a pick
extern QString gMensajePendiente;  // message a save leaves for the standard save to show

// Decimal mark of the user's regional settings.
QChar fMarcaDecimal();
// Key filter of typed characters. tecla: character code, 0 when refused, or the decimal mark.
// enCampo: the key goes to a data field; textoCampo: that field's current text.
void pFiltraTecla(const QString& tipo, int& tecla, bool enCampo = true,
                  const QString& textoCampo = QString());
// True when the text reads as a number (with the locale's marks or with a point).
bool fEsNumero(const QString& texto);
// The number that a text shows (locale marks, or a point); 0 when it is not a number.
double fNumeroDeTexto(const QString& texto, bool* ok = nullptr);

// Centring inside the main window, all values in twips.
// top = (alto - h - restaArriba) / 2 when (alto - h - pruebaArriba) / 2 > 0, else 0 (never below 0);
// left = (ancho - w - restaIzquierda) / 2 when positive, else 0.
int fArribaCentrada(long alto, long h, int restaArriba, int pruebaArriba);
int fIzquierdaCentrada(long ancho, long w, int restaIzquierda);
// Twips and pixels (15 twips a pixel).
inline int fPixeles(long twips) { return static_cast<int>(twips / 15); }
inline long fTwips(int pixeles) { return static_cast<long>(pixeles) * 15; }

// ---- lookup lists ----
// The table a lookup lists: the text after "FROM " cut before "WHERE" and "GROUP"; the whole
// query when it has no FROM.
QString fTablaDeConsulta(const QString& consulta);
// Caption of the lookup list.
QString fTituloAyuda(const QString& consulta);
// A number typed in a filter's field (as fNumeroTecleado reads it, the text trimmed): none when
// the field is blank or holds no number.
std::optional<double> fNumeroFiltro(const QString& texto);
// A typed text as the pattern of a LIKE ... ESCAPE '\' search for "contains".
QString fPatronContiene(const QString& texto);
// The query with the search condition on `columna` (a bound parameter, appended to `valores`)
// inserted before ORDER BY, or appended, after WHERE with " AND ", else with " WHERE ".
QString fConsultaConBusqueda(const QString& consulta, const QString& columna, const QString& texto,
                             QVariantList& valores);
// A text folded as that search compares it, so that a list read once can be narrowed in memory
// with QString::contains and keep the rows the query would keep: SQLite's LOWER folds only
// A-Z; the server's folds every letter unless its character type is "C" (fPliegaSoloAscii asks
// it once).
QString fPliegaBusqueda(const QString& texto, bool soloAscii);
bool fPliegaSoloAscii(clsConexionBD& con);
// Column width of the lookup grid for a field (twips), and the grid width for a sum of widths.
int fAnchoColumnaAyuda(const QString& nombre, int tamano);
int fAnchoRejillaAyuda(int sumaColumnas);
// Columns that a pick moves right from the first one for a query and the asking window.
int fDesplazamientoAyuda(const QString& consulta, const QString& ventana);

// ---- fixed-option lists ----
// Reads "ALPHA" + pairs ended by "|" (the first pair the headings) and consumes the text.
QVector<QPair<QString, QString>> fLeeOpcionesAyuda(QString& parametros);
// The codes and names of a field's option list ("M/H/A|TITLE|M|MACHOS |...": a kind, a
// title, then code and name in turn, each part closed by "|").
QVector<QPair<QString, QString>> fOpcionesCampo(const QString& lista);
// True when the value is one of the codes; else the message "Debe ser : M=MACHOS ó ...".
bool fCompruebaOpcion(const QString& lista, const QString& valor, QString& mensaje);
// "M=MACHOS  / H=HEMBRAS ..." for the field's tooltip.
QString fAyudaOpciones(const QString& lista);

// ---- period prompt and dates ----
// The whole month as "dd/mm/yyyy" texts; both empty for a month outside "1" to "12".
void pPeriodoMes(const QString& anio, const QString& mes, QString& desde, QString& hasta);
// Completes a short date typed by the user (d/m, d/m/yy, ddmmyy, ddmmyyyy, with "/", "-" or ".").
// completada (when given) tells a text that reads as a date but names no day (31/02/2024).
bool fCompletaFecha(const QString& texto, QDate& fecha, bool* completada = nullptr);

// ---- record values and field texts ----
// Jet type codes of the data layer: the column types, a Yes/No also named Booleano.
namespace TipoBD {
using namespace TipoJet;
constexpr int Booleano = TipoJet::SiNo;
}  // namespace TipoBD
// A number shown with a format such as "#,##0.00" (the locale's marks).
QString fFormatoNumero(double valor, const QString& formato);
// A number a field shows for a value the user typed, proposed or stored: the format's text,
// with more decimals (up to six) when the value has them, so the field never shows less than
// it holds and its text reads back as the value (1,45 in "###,##0" shows "1,45", 2 shows "2").
QString fFormatoCampo(double valor, const QString& formato);
// The text a field shows for a stored value: numbers in `formatoCantidad` (Integer, Single,
// Double, Currency; never with fewer decimals than the value has) or whole (Byte, Long), dates as dd/mm/yyyy, texts trimmed, Yes/No as S/N.
QString fTextoDeValor(int tipo, const QVariant& valor, const QString& formatoCantidad);
// The value to store for a field's text; an empty text is a null value. ok false when the
// text does not fit the column's type.
QVariant fValorDeTexto(int tipo, const QString& texto, bool* ok = nullptr);
// The type of `columna` in the record set `tabla`; `porDefecto` without a set or such a column.
int fTipoColumna(clsTablaBD* tabla, const QString& columna, int porDefecto = TipoBD::Texto);

// ---- master tables ----
// Record window of a master table (compared without regard to case); empty when none.
// paraTeclas: the map of F5/F6, else the map of the generic window.
QString fVentanaDeTabla(const QString& tabla, bool paraTeclas);
// The lookup's master tables with their windows, in the map's order.
QVector<QPair<QString, QString>> fMapaMantenimiento(bool paraTeclas);

// ---- grid rows ----
// Orders rows by two columns (numbers when every value of the column is numeric, else text
// by character code), as the entry window's lines are grouped.
void pOrdenaFilas(QVector<QStringList>& filas, int primera, int segunda);
