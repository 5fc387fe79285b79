#pragma once
// One service of a dam without its window: the service record's fields and the HistPartos
// columns they show, what the calving window reads (its calves, the names and codes its checks
// look up) and its save and delete.
//
// The save is one unit of work over the farm file, the shared counters and the files of the
// farms that now hold calves that left: the service row, the calves' lines rewritten, the dam
// linked in the calves' census and history rows, her last-calving date, and, when the calves go
// into the census, their census rows, their register-book entry lines, their weaning weighings
// and the copy of their breeding records to the farm that holds them. A weighing or a copy that
// fails undoes only itself and the save goes on; anything else undoes the whole save. The save
// and the delete show nothing: they give back their notices (clsAvisos) for the window to show
// once they have ended; the question whether the calves go into the census is the caller's,
// asked before.

#include <QDate>
#include <QString>
#include <optional>
#include <QStringList>
#include <QVector>
#include <QVariantList>

#include "breeding/FichaMadres.h"

class clsAvisos;
class clsConexionBD;
class clsTablaBD;

// The SELECT of the calving window: the service of the dam on that date in the farm's history of
// calvings (a new service: none).
QString fConsultaPartos(const QString& madre, const QDate& cubricion, bool nueva, const QString& idExp,
                        QVariantList& valores);
// That service's rows opened into `tabla` on the farm file; false with the record set's error
// (none when it was not made).
bool fAbrePartos(std::unique_ptr<clsTablaBD>& tabla, const QString& madre, const QDate& cubricion, bool nueva,
                 const QString& idExp, clsErrorBD& error);
// The record selection the dam card opens the calving window with: a new service, or the service
// of `madre` on `cubricion` (an invalid date selects the service with no date).
QString fSeleccionServicioNuevo();
QString fSeleccionServicio(const QString& madre, const QDate& cubricion);

namespace PartosMadre {

constexpr int NumCampos = 21;
// The fields of the service row (0 to 14) and the last field of the calf being typed.
constexpr int UltimoServicio = 14;
constexpr int UltimoCampo = 20;

// The fields as the dam card describes its own: tipo the Jet type code of the column (TipoBD),
// 0 for the calf fields, which have none.
using clsCampo = FichaMadres::clsCampo;
const QVector<clsCampo>& fCampos();

// One calf line as the grid holds it: sex "MACHO" or "HEMBRA".
struct clsCria {
    QString codigo, sexo, dsoa;
    double pesoNac = 0;
    QDate fecDestete;
    double pesoDestete = 0;
};

// ---- what the window reads ----

// The calves of the dam born on the calving date (LinMadres of the working farm).
bool fLeeCrias(const QString& madre, const QDate& parto, QVector<clsCria>& crias);
// Whether the dam already has a service on that date in the working farm.
bool fExisteServicio(const QString& madre, const QDate& cubricion);
// The description of a service type; false when the code is not in TipoCubricion.
bool fTipoCubricion(const QString& codigo, QString& descripcion);
// The name of a breed; false when the code is not in Razas.
bool fNombreRaza(const QString& codigo, QString& nombre);
// The dam of a calf line of the working farm whose calf is `codigo`; empty when there is none.
QString fMadreDeCria(const QString& codigo);
// The sex and entry guide of the calf's entry line in the working farm's history; `hay` false
// when it has none. False when the read failed.
bool fDatosCria(const QString& codigo, QString& sexo, QString& guia, bool& hay);

// ---- save and delete ----

struct clsParto {
    QStringList campos;     // the texts of fields 0 to 14 (more are ignored)
    bool nueva = false;     // a new service (the row is added)
    QDate partoGuardado;    // the calving date the stored service had (null: none, or a new one)
    QVector<clsCria> crias; // the calves grid, first to last
};
// Saves the service as said above; incluirCenso: the user said Yes to putting the calves into
// the census. False (its notices in `avisos`, every row as it was) when the save was undone;
// true with the notices of the steps let go. When no weighing code could be drawn, `codigoPesada`
// holds the reason (empty: every code is in use), told as the weighings tell it
// (clsPesadas::pAvisoCodPesada).
bool fGrabaParto(const clsParto& p, bool incluirCenso, clsAvisos& avisos, std::optional<QString>& codigoPesada);
// Deletes the service with its calves' lines (when conCrias: the dam's lines born on `parto`)
// and recomputes the dam's last-calving date, in one unit of work. The calves stay in the
// census and the history. False (its notice in `avisos`, nothing deleted) when a statement failed.
bool fBorraParto(const QString& madre, const QDate& cubricion, const QDate& parto, bool conCrias, clsAvisos& avisos);

// The weaning weighing of a calf in the farm `explotacion` on `con`: its first weighing there
// ("PRIMERA" in the description, any case) takes the date and the kilos, or a new one is
// written under `codigo`, described "Primera Pesada (Destete)", pen "1Pes". A unit of its own
// inside the caller's: false, with nothing of it written, when a statement failed.
bool pGrabaPesadaDestete(clsConexionBD& con, const QString& explotacion, const QString& codigo,
                         const QString& animal, const QDate& fecha, double kilos);

}  // namespace PartosMadre
