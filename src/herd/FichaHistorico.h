#pragma once
// The history animal card without its window: the card's fields and the HistGana columns they
// show, the query of the line it opens, the real and expected gains, and the save and delete of
// an animal's stay. A save writes the shown line, the animal's entry line, its exit document
// line, the dam card's remark, the grading and the dam link as one unit of work; a delete removes
// the entry line, the shown line and the exit document line as one. Neither renumbers the book.

#include "herd/GananciasAnimal.h"
#include "platform/ErroresBD.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "common/Enganches.h"

class clsAvisos;
class clsConexionBD;
class clsTablaBD;

namespace FichaHistor {

constexpr int NumCampos = 53;
constexpr int UltimoGrabado = 40;

// Tipo: the Jet type code of the column (TipoBD), 0 without column.
struct clsCampo {
    int indice;
    const char* etiqueta;
    const char* columna;
    int tipo;
    int pagina;  // -1 main area, 0..4 the pages
};
const QVector<clsCampo>& fCampos();
QStringList fPaginas();

// The SELECT of the card and its values: a condition holding "WHERE" stands on its own, else the
// exit lines of the farm, or the entry lines when the animal has no exit line; the latest first
// (by date, then by the line's register number).
QString fConsulta(const QString& elCodigo, const QString& guiaAltaCons);
// The card's rows (those of fConsulta) opened into `tabla` on the farm file; false with the
// record set's error (none when it was not made).
bool fAbreFichaHistorico(std::unique_ptr<clsTablaBD>& tabla, const QString& elCodigo, const QString& guiaAltaCons,
                         clsErrorBD& error);
// Opens the breeds table the card keeps at hand while it is open (as fAbreTablaBDModo2).
bool fAbreRazas(std::unique_ptr<clsTablaBD>& razas);


// The line shown as it was read: its key and the values a save compares.
struct clsLineaLeida {
    bool nueva = false;  // new-record mode: the save adds the line
    QVariant numHoja, numRegis, idExp, codigo;
    QString alta_Baja;
    QString guiaBaja;  // exit guide as stored
    QString codMadre;  // dam as stored
    QVariant fechaAlta;  // entry date as stored: the stay the line belongs to
};

struct clsGrabacion {
    QStringList campos;  // the card's 53 texts
    clsLineaLeida linea;
    clsDatosRomaneo romaneo;  // the grading the card holds
    // The card's fields checked again just before the line is written ("Actua"): false when one
    // is refused (its message held with the save's notices), and the save then writes nothing.
    std::function<bool()> fVerificaActua;
};

// Rechazado: a step refused with its own message (the grading, the dam link, the fields' check).
enum class Resultado { Grabado, Rechazado, Error };

// Steps of the save, in one unit of work. Error: `error` holds the description. What the steps
// have to tell (the grading's error, the dam link's errors, the fields' refusals) is added to
// `avisos` in the order it arose, for the window to show once the unit has ended, before the
// save's own error.
Resultado fGraba(clsGrabacion& g, QString& error, clsAvisos& avisos);
// The delete of the stay, in one unit of work.
bool fBorra(const clsLineaLeida& linea, QString& error);

// Every history line of the animal (field 0) in the farm other than its entry lines takes the
// card's entry, exit, batch, parentage, gain and work data (sexo: the sex combo's text), in one
// unit of work; hecho false when a line is not stored (then none is).
void pActualizaHistoricoBaja(const QStringList& campos, const QString& sexo, bool& hecho);

// The stored weighings of the animal in the farm: farm, ear tag, date dd/mm/yyyy, kilos, description.
QVector<QStringList> fPesadas(const QString& codigo);
// After a save: the proposed first weighing stored (first row of the grid; a code that cannot be
// drawn adds its error to `avisos`), or the stored first weighing brought to the purchase weight
// (true when it changed, so the grid reloads).
void pGrabaPrimeraPesada(const QStringList& fila, const QString& lote, clsAvisos& avisos);
bool fAlineaPrimeraPesada(const QString& codigo, const QString& pesoCompra);

}  // namespace FichaHistor
