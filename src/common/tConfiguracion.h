#pragma once
// The configuration record of the installation: record 1 (bytes 0 to 821) of COMCTF32.CAB
// in the program folder. Working farm, year, user, data folder, farm name, decimals,
// colours, lookup key, grid font and report options. The one process-wide instance lives
// in the session (gConfiguracion()); this file owns the record's layout on disk.

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>

#include "platform/RegistroFijo.h"

// An array of the record. Its elements are numbered from 1, as everywhere the record is
// used: `cfg.Teclas(1)` is the first element. The storage `e` is 0-based: element n is e[n - 1].
template <typename T, std::size_t N>
struct tMatrizBase1 {
    std::array<T, N> e{};
    T& operator()(int n) { return e.at(std::size_t(n - 1)); }
    const T& operator()(int n) const { return e.at(std::size_t(n - 1)); }
    static constexpr int fElementos() { return int(N); }
    bool operator==(const tMatrizBase1&) const = default;
};

// One member per field, in file order, under the field's own name. Texts are held without
// their padding; colours are Windows colour values (red in the low byte, or &H80000000 plus
// a system colour index) held as doubles, as on disk.
struct tConfiguracion {
    QString Explotacion;            // 0, text 2: working farm ("05"); blank = none chosen
    QString Ejercicio;              // 2, text 4: working year
    QString Reservado1;             // 6, text 2
    QString BotonesContorno;        // 8, text 1: "S"/"N"
    QString Reservado2;             // 9, text 1
    QString Reservado3;             // 10, text 1
    QString Reservado4;             // 11, text 1
    tMatrizBase1<QString, 5> Monedas;  // 12, 5 texts of 3: currency codes
    QString Reservado5;             // 27, text 1
    QString Reservado6;             // 28, text 1
    QString Reservado7;             // 29, text 2
    QString Reservado8;             // 31, text 2
    QString Reservado9;             // 33, text 2
    QString Reservado10;            // 35, text 1
    QString Reservado11;            // 36, text 1
    QString Reservado12;            // 37, text 3
    QString Reservado13;            // 40, text 2
    QString Reservado14;            // 42, text 1
    QString Reservado15;            // 43, text 1
    QString Reservado16;            // 44, text 3
    QString Reservado17;            // 47, text 3
    QString Reservado18;            // 50, text 9
    QString Reservado19;            // 59, text 1
    QString Usuario;                // 60, text 8: login of the current user
    QString Reservado20;            // 68, text 2
    QString TextoTurno1;            // 70, text 9
    QString TextoTurno2;            // 79, text 9
    QString TextoTurno3;            // 88, text 3
    qint16 PunteroNormal = 0;       // 91
    qint16 PunteroEspera = 0;       // 93
    qint16 SinBarras = 0;           // 95: 0 shows the windows' own top and bottom bars
    qint16 AnchoBisel = 0;          // 97
    qint16 EstiloPestanas = 0;      // 99
    qint16 DecimalesImporte = 0;    // 101
    qint16 DecimalesCantidad = 0;   // 103
    qint16 DecimalesPrecio = 0;     // 105
    qint16 NumeroTurno = 0;         // 107
    double Reservado21 = 0;         // 109
    double ColorFondo = 0;          // 117
    double ColorFondoCampo = 0;     // 125
    double ColorTextoCampo = 0;     // 133
    double ColorTextoEtiqueta = 0;  // 141
    double ColorResalte = 0;        // 149
    double Reservado22 = 0;         // 157
    double ColorBarraSup = 0;       // 165
    double ColorBarraInf = 0;       // 173
    double Reservado23 = 0;         // 181
    double Reservado24 = 0;         // 189
    double Reservado25 = 0;         // 197
    double ColorFondoFoco = 0;      // 205
    double ColorTextoFoco = 0;      // 213
    QString Reservado26;            // 221, text 1
    QString FuenteFija;             // 222, text 1: "S" = Courier New 8 bold in the fields
    tMatrizBase1<qint16, 10> LongitudCampos;  // 223, 10 int16: code lengths
    tMatrizBase1<QString, 10> MarcasTurno;    // 243, 10 texts of 1
    QString CaminoDatos;            // 253, text 40: data folder (see fCaminoDatosCompleto)
    QString Reservado27;            // 293, text 2
    QString Reservado28;            // 295, text 1
    QString Reservado29;            // 296, text 2
    QString Reservado30;            // 298, text 2
    QString Reservado31;            // 300, text 2
    QString Reservado32;            // 302, text 1
    tMatrizBase1<qint16, 4> Teclas;  // 303, 4 int16: Teclas(1) = key of the lookup list
    QString Reservado33;            // 311, text 1
    QString Reservado34;            // 312, text 5
    qint16 Reservado35 = 0;         // 317
    QString Reservado36;            // 319, text 2
    QString Reservado37;            // 321, text 8
    QString NombreExplotacion;      // 329, text 40: name of the working farm
    QString Reservado38;            // 369, text 60
    QString Reservado39;            // 429, text 40
    QString Reservado40;            // 469, text 100
    QString MarcaCamino;            // 569, text 1
    QString Reservado41;            // 570, text 2
    QString Reservado42;            // 572, text 2
    QString Reservado43;            // 574, text 2
    QString Reservado44;            // 576, text 2
    tMatrizBase1<QString, 5> Reservado45;  // 578, 5 texts of 1
    QString MarcaServidor;          // 583, text 2
    QString Reservado46;            // 585, text 200: holds the whole data folder when it is long
    QString BajasSinProvisionales;  // 785, text 1: "S"/"N"
    QString DisenoInformes;         // 786, text 1: "S"/"N"
    qint16 TamanoFuente = 0;        // 787: 0 keeps the controls' own font
    QString Fuente;                 // 789, text 30
    QString Cursiva;                // 819, text 1
    QString Negrita;                // 820, text 1
    QString FormatoAnterior;        // 821, text 1

    bool operator==(const tConfiguracion&) const = default;
};

inline constexpr int kLongitudConfiguracion = 822;
inline constexpr int kLongitudCaminoDatos = 40;

// The layout of the record on disk, in file order.
const tDisposicionFija& fDisposicionConfiguracion();

// A blank record with the installation's defaults: "N" outline buttons, pointers 0 and 10,
// bevel 3, the default colours, "S" reserve flag, "N" fixed font and "N" exits without
// provisionals; every other text blank and every other number 0.
tConfiguracion fConfiguracionEnBlanco();

// Reads record 1 of the file into cfg.
// - Missing or unreadable file: cfg is the blank record; returns false.
// - Every byte read is zero (an empty file, a zero-filled record): the blank record.
// - A file shorter than the record: the fields that lie wholly in the file are read; a text
//   cut by the end keeps its part; every other field takes its blank-record value.
// - A longer file: only the first 822 bytes are the record.
// A colour 0 (black) in a record that is not blank is kept as read.
bool fLeeConfiguracion(const QString& rutaFichero, tConfiguracion& cfg);

// Writes cfg as record 1 (bytes 0 to 821). Bytes of an existing file beyond the record are
// kept. The file is written whole to a temporary copy that then replaces it, so a failure
// never leaves half a record. Returns false when the file could not be read or written.
bool fGrabaConfiguracion(const QString& rutaFichero, const tConfiguracion& cfg);

// carpetaPrograma + "/COMCTF32.CAB", or the existing file of that name in another case.
QString fRutaConfiguracion(const QString& carpetaPrograma);

// True when a text field's value counts as blank: empty or its first character code <= 32.
bool fTextoEnBlanco(const QString& texto);

// The data folder. CaminoDatos has 40 bytes; a longer folder (or one with characters that
// Windows-1252 cannot hold) is kept whole in Reservado46, as "PATH:" + the folder in
// Windows-1252 or "UTF8:" + the folder in UTF-8, while CaminoDatos holds its first 40 bytes.
// fCaminoDatosCompleto gives the whole folder, trimmed; the copy in Reservado46 counts only
// while CaminoDatos still matches its beginning (a program that writes only CaminoDatos wins).
QString fCaminoDatosCompleto(const tConfiguracion& cfg);
// True when the folder can be kept whole (at most 195 bytes in its stored form).
bool fCaminoDatosCabe(const QString& carpeta);
// Sets the data folder. A folder that does not fit (fCaminoDatosCabe false) is not stored
// at all and the record is left unchanged: callers check first and tell the user.
void pPonCaminoDatos(tConfiguracion& cfg, const QString& carpeta);

// Colours. The RGB value of a Windows colour held in the record, as 0x00RRGGBB (the form
// QColor::fromRgb(quint32) takes); system colours (&H80000000 + index) resolve to the usual
// Windows values: window background white, button face light grey, button text black.
quint32 fColorRGB(double colorWindows);
// The other way: a 0x00RRGGBB value as a Windows colour for the record.
double fColorWindows(quint32 rgb);
