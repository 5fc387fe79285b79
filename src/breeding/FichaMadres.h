#pragma once
// The dam card without its window: the card's fields and the CabMadres columns they show, what
// the card reads to show a dam (her services and calvings with their means, her premium and
// sanitation dates, the census data of a new dam, her picture), and its save and delete. The
// save writes the card, the breeding data of her census and history rows, her premium and
// sanitation flags and dates as one unit of work; the delete removes her calves' lines, her
// services, her dates and her card as one. Each shows its messages once its unit has ended.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/ErroresBD.h"

class clsModeloReport;
class clsTablaBD;

namespace FichaMadres {

constexpr int NumCampos = 21;
// The fields that the save checks (0 to 13) and the last field of the card.
constexpr int UltimoVerificado = 13;
constexpr int UltimoCampo = 20;
// The two entry boxes of a new sanitation date and a new premium date (no column).
constexpr int CampoSaneamiento = 9;
constexpr int CampoPrima = 10;

// tipo: the Jet type code of the column (TipoBD), 0 without column; largo: the longest text.
struct clsCampo {
    int indice;
    const char* etiqueta;
    const char* columna;
    int tipo;
    int largo;
};
const QVector<clsCampo>& fCampos();

// The SELECT of the card: the dam of the working farm, or every dam of the farm for a new one.
QString fConsulta(const QString& madre, QVariantList& valores);
// The card's rows (those of fConsulta) opened into `tabla` on the farm's data file; false with
// the record set's error (none when it was not made).
bool fAbreFichaMadres(std::unique_ptr<clsTablaBD>& tabla, const QString& madre, clsErrorBD& error);
// The look-up record sets of the dam windows: `tablas` on the shared tables, `fiches` on the farm
// file, both with the companies file beside them.
void pConectaAyudasMadres(clsTablaBD& tablas, clsTablaBD& fiches);
// The look-up of the card's code: the farm's census.
QString fSqlAyudaMadres(const QString& idExp);
// The holder's name and the official code of the farm, for the card's print ("" when not read).
void pTitularExplotacion(const QString& idExp, QString& titular, QString& oficial);

// ---- what the card shows ----

// The services of the dam in the working farm, the latest service first, appended to `rejilla`
// as records of the calvings grid (inside its bulk load, pInicia to pPuebla): ten cells each,
// with the value it sorts by and its text. False, with the reason in `error`, when the read
// failed; the records read until then stay.
bool fCargaServicios(const QString& madre, clsModeloReport& rejilla, QString& error);
// The footer of the four counts (columns 5 to 8): each the whole part of the column's total
// over the number of records, every record counting (also one whose count is empty).
QStringList fMediasPartos(const clsModeloReport& rejilla);
// The premium (prima) and sanitation dates of the dam, each list oldest first, as dd/mm/yyyy,
// read together.
void pFechas(const QString& madre, QStringList& primas, QStringList& saneamientos);
// The names of codes of the shared tables the card shows (Razas, Procedencias, Lotes, RazaTra,
// TipoAnimal), read together: each entry's `hay` tells whether its code is in its table. False
// when the read failed (or a table is none of those).
struct clsNombre {
    QString tabla, codigo, nombre;
    bool hay = false;
};
bool fLeeNombres(QVector<clsNombre>& nombres);
// Whether an animal stands in the census of the working farm, and whether it has a card.
bool fEnCenso(const QString& codigo);
bool fTieneFicha(const QString& codigo);
// The last calving date stored on the dam's card (a calving saved elsewhere moves it); false
// when the card was not read.
bool fFecUltPartoGuardada(const QString& codigo, QDate& fecha);

// The census row of a new dam, as the card shows it (dates dd/mm/yyyy, empty when null).
struct clsDatosCenso {
    QString fechaNac, raza, nombreRaza, fechaAlta, guiaAlta, numAbre, lote, nombreLote, procedencia,
        nombreProcedencia, sexo;
};
// False when the animal is not in the census of the working farm or the read failed.
bool fDatosCenso(const QString& codigo, clsDatosCenso& d);

// The picture of a dam: the file named after her ear tag with the extension ".jpg" in the folder
// "Imagenes" of the program folder, both found without regard to case. Empty when the code
// could name another file (a separator or "..") or there is no such file.
QString fRutaImagen(const QString& codigo);

// ---- save and delete ----

struct clsFicha {
    QStringList campos;        // the card's 21 texts as shown
    bool nueva = false;        // new-dam mode: the card is added
    QStringList primas;        // the premium list, in list order (dd/mm/yyyy)
    QStringList saneamientos;  // the sanitation list
};
// Saves the card in one unit of work: the card's row, her remarks and breeding codes in her
// census and history rows, the premium and sanitation flags, and both date lists written whole.
// False, every row as it was, when a step failed: with the message in `texto` (for the window to
// show titled "ERROR"), or, `texto` empty, the data error in `errorBD` (for pMensajeErrorBD).
bool fGraba(const clsFicha& f, QString& texto, clsErrorBD& errorBD);
// Deletes the dam of the working farm with her calves' lines, her services, her premium and
// sanitation dates and her card, in one unit of work. False (its message in `error`, for the
// window to show titled "ERROR"; nothing deleted) when a statement failed.
bool fBorra(const QString& madre, QString& error);

}  // namespace FichaMadres
