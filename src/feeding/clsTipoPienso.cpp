/*
 * Spreads one feed entry over its animals in memory first and touches the database afterwards.
 * fGrabaTipoPiensoExplotaciones has fCargaColeccionTipoPienso build the rows of each farm, then
 * hands the farms to fEscribeEnGranjas, where pEliminaTipoPiensos (first save only) runs before
 * pInsertaTipoPienso. That order matters, because the insert adds to a row it finds. The object's
 * dKilos carries the whole kilos from the caller to the purchase row, while dKilos in each
 * collected row is one animal's share.
 */
#include "feeding/clsTipoPienso.h"

#include <QSet>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/modConexiones.h"
#include "feeding/ModExplotaciones.h"
#include "masters/Explotaciones.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/UnidadTrabajo.h"  // fSiguienteMayor
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }
// A text that is no date gives a null value, which in a WHERE equality matches no row.
QVariant fDia(const QString& texto) {
    const QDate d = fFechaDeTexto(texto.trimmed());
    return d.isValid() ? QVariant(d) : QVariant();
}
// An empty text is stored as an empty text, never as a null.
QString T(const QString& texto) { return texto.isNull() ? S("") : texto.trimmed(); }
}  // namespace

// `partes` may exceed the rows given, when the entry covers animals of other farms: 1000 kilos
// with partes 4 and 3 dated rows here gives 250 a row, 750 in this farm.
bool clsTipoPienso::fCargaColeccionTipoPienso(const QVector<clsPiensos>& coleccion, double kilos, double importe,
                                             double portes, const QString& docu, const QString& fecDocu,
                                             const QString& tipo, const QString& proveedor,
                                             QVector<clsTipoPienso>& resultado, int& partes) {
    resultado.clear();
    // Counted only when the caller gives 0: three rows, one of them undated, make 2 parts, and 100
    // kilos become 50 each.
    if (partes == 0)
        for (const clsPiensos& e : coleccion)
            if (!e.mFecha.trimmed().isEmpty()) ++partes;
    dKilos = kilos;
    // Nothing dated, or a negative count, stops here, before the divisions below.
    if (partes <= 0) return false;
    QSet<QString> claves;
    for (const clsPiensos& e : coleccion) {
        if (e.mFecha.trimmed().isEmpty()) continue;
        // Case and outer spaces don't tell two animals apart: " a1" and "A1" of one farm are a
        // duplicate.
        const QString clave = e.mIdExp.trimmed().toUpper() + e.mCodAnimal.trimmed().toUpper();
        if (claves.contains(clave)) {
            // The rows already built are dropped, so a caller never gets half a collection.
            resultado.clear();
            return false;
        }
        claves.insert(clave);
        clsTipoPienso t;
        t.mIdExp = e.mIdExp.trimmed();
        t.mCodAnimal = e.mCodAnimal.trimmed();
        t.mFecha = e.mFecha.trimmed();
        t.mCorral = e.mCod.trimmed();
        t.dKilos = kilos / partes;
        t.dImpPienso = importe / partes;
        t.dImpPortes = portes / partes;
        t.mDocu = docu.trimmed();
        t.mFecDocu = fecDocu.trimmed();
        t.mTipo = tipo.trimmed();
        t.mProveedor = proveedor.trimmed();
        resultado << t;
    }
    return true;
}

// The pen is part of the key here and the feed type is not, whereas pInsertaTipoPienso looks its
// rows up by type and not by pen.
bool clsTipoPienso::pEliminaTipoPiensos(const QVector<clsTipoPienso>& coleccion) {
    clsConexionBD& con = gConFiches();
    for (const clsTipoPienso& t : coleccion)
        if (!con.fSentencia(S("DELETE FROM DatosTipoPienso WHERE idExp = ? AND CodAnimal = ? AND Fecha = ? AND Corral = ?"),
                            {t.mIdExp, t.mCodAnimal.trimmed(), fDia(t.mFecha), T(t.mCorral)}))
            return false;
    return true;
}

// Rows are written first, and the farms that really received one are gathered on the way; the
// purchases then follow that list, so a farm whose rows were all skipped gets none.
bool clsTipoPienso::pInsertaTipoPienso(const QVector<clsTipoPienso>& coleccion, const QString& idExp, bool& sinContador) {
    sinContador = false;
    clsConexionBD& con = gConFiches();
    const QString farm = idExp.trimmed();
    QStringList farms;
    for (const clsTipoPienso& t : coleccion) {
        if ((!farm.isEmpty() && t.mIdExp.trimmed() != farm) || t.mFecha.trimmed().isEmpty()) continue;
        // The values follow the order of the WHERE in both the SELECT and the UPDATE; the UPDATE
        // puts its three amounts in front of them.
        const QVariantList clave{t.mIdExp, t.mCodAnimal.trimmed(), fDia(t.mFecha), T(t.mTipo)};
        bool hay = false;
        QVector<QVariant> fila;
        if (!con.fPrimeraFila(S("SELECT Kilos FROM DatosTipoPienso WHERE idExp = ? AND CodAnimal = ? AND Fecha = ? AND "
                                "TipoPienso = ?"),
                              clave, fila, hay))
            return false;
        // A row holding 50 kilos that receives a share of 25 ends with 75. Its pen, supplier and
        // document stay those of the earlier row, since only the three amounts are updated.
        const bool ok =
            hay ? con.fSentencia(S("UPDATE DatosTipoPienso SET Kilos = Kilos + ?, CosteKilos = CosteKilos + ?, "
                                   "CostePortes = CostePortes + ? WHERE idExp = ? AND CodAnimal = ? AND Fecha = ? AND "
                                   "TipoPienso = ?"),
                                 QVariantList{t.dKilos, t.dImpPienso, t.dImpPortes} + clave)
                : con.fSentencia(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, Corral, TipoPienso, Proveedor, "
                                   "Kilos, CosteKilos, CostePortes, Documento, FechaDocu) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?)"),
                                 {t.mIdExp, t.mCodAnimal.trimmed(), fDia(t.mFecha), T(t.mCorral), T(t.mTipo),
                                  T(t.mProveedor), t.dKilos, t.dImpPienso, t.dImpPortes, T(t.mDocu), fDia(t.mFecDocu)});
        if (!ok) return false;
        if (!farms.contains(t.mIdExp.trimmed())) farms << t.mIdExp.trimmed();
    }
    if (farms.isEmpty()) return true;
    // The first row speaks for the whole collection in document, type, supplier and date, which
    // fCargaColeccionTipoPienso fills alike in all its rows except for the feed date. It exists,
    // as some farm was written.
    const clsTipoPienso& primera = coleccion.first();
    if (primera.mDocu.trimmed().isEmpty()) return true;
    bool hay = false;
    QVector<QVariant> fila;
    if (!gConTablas().fPrimeraFila(S("SELECT Tipo FROM TipoPienso WHERE Codigo = ?"), {T(primera.mTipo)}, fila, hay))
        return false;
    // A type that isn't in the table counts as one that needs a purchase.
    if (hay && fila.value(0).toString().trimmed().toUpper() == QLatin1String("S")) return true;
    const QString fecha = primera.mFecDocu.trimmed().isEmpty() ? primera.mFecha : primera.mFecDocu;
    for (const QString& f : farms) {
        qint64 id = 0;
        // Drawn inside the loop because the numbering is separate for each farm. The flag is
        // raised only here, so other failures leave it false.
        if (!fSiguienteMayor(con, S("Compras"), S("Id"), S("IdExp = ?"), {f}, id)) {
            sinContador = true;
            return false;
        }
        if (!con.fSentencia(S("INSERT INTO Compras (Id, Fecha, Producto, Cantidad, Documento, Proveedor, IdExp) VALUES "
                              "(?, ?, ?, ?, ?, ?, ?)"),
                            {double(id), fDia(fecha), T(primera.mTipo), dKilos, T(primera.mDocu), T(primera.mProveedor), f}))
            return false;
    }
    return true;
}

namespace {
// The rows of one farm, held until the writing unit starts.
struct clsFilasGranja {
    QString farm;
    QVector<clsTipoPienso> filas;
};
}  // namespace

ResultadoTipoPienso fGrabaTipoPiensoExplotaciones(const clsGrabacionTipoPienso& g, QString& error, int& sinCargar,
                                                  clsAvisos& avisos, const std::function<void()>& antesDeConfirmar) {
    error.clear();
    sinCargar = 0;
    const QString actual = fFarm();
    clsTipoPienso corredor;
    QVector<clsFilasGranja> granjas;
    // the working farm's rows, from the entry
    {
        // A copy, since the call writes its own count back when it receives 0.
        int partes = g.animales;
        clsFilasGranja propia;
        propia.farm = actual;
        // A failure in the working farm ends the save, while one in another farm only adds to
        // sinCargar.
        if (!corredor.fCargaColeccionTipoPienso(g.coleccion, g.kilos, g.importe, g.portes, g.docu, g.fecDocu, g.tipo,
                                                g.proveedor, propia.filas, partes))
            return ResultadoTipoPienso::FallaColeccion;
        granjas << propia;
    }
    if (g.todas) {
        QStringList farms;
        if (!fExplotacionesRecorrido(true, true, farms, error)) return ResultadoTipoPienso::FallaGrabacion;
        for (const QString& farm : farms) {
            // The working farm already has its rows from the entry; taking it again would add its
            // shares twice.
            if (farm == actual || !fExisteBaseExplotacion(farm)) continue;
            clsVisitaExplotacion visita;
            if (!visita.fAbre(farm)) continue;
            QVector<clsPiensos> animales;
            // Without a selection mode there is no lookup to fail, and the animals come from the
            // entry below.
            const bool leidos =
                g.modo.trimmed().isEmpty()
                    ? true
                    : pDameAnimalesTolvaFecha(visita.fConexion(), g.modo, g.criterio, farm, 0, g.tolva, g.fecha,
                                              animales, QString(), QString());
            if (g.modo.trimmed().isEmpty())
                // the caller's selection taken as it is: that farm's dated elements
                for (const clsPiensos& e : g.coleccion)
                    if (e.mIdExp.trimmed() == farm && !e.mFecha.trimmed().isEmpty()) animales << e;
            clsFilasGranja otra;
            otra.farm = farm;
            int partes = g.animales;
            clsTipoPienso c;
            if (!leidos || !c.fCargaColeccionTipoPienso(animales, g.kilos, g.importe, g.portes, g.docu, g.fecDocu, g.tipo,
                                                        g.proveedor, otra.filas, partes)) {
                ++sinCargar;
                continue;
            }
            // A farm without animals is no error when g.animales is set; it simply stays out of
            // the unit.
            if (!otra.filas.isEmpty()) granjas << otra;
        }
    }
    QStringList codigos;
    for (const clsFilasGranja& f : granjas) codigos << f.farm;
    bool sinContador = false;
    const bool ok = fEscribeEnGranjas(
        codigos,
        [&](clsGranjasUnidad& unidad, QString& e) {
            for (const clsFilasGranja& f : granjas) {
                // The delete and insert methods take no connection and use gConFiches(), so the
                // farm must be made active before they run. `con` serves here for the error text.
                clsConexionBD& con = unidad.fActiva(f.farm);
                clsTipoPienso escritor;
                // This object is new and built no collection, so it needs the whole kilos for the
                // purchase row.
                escritor.dKilos = g.kilos;
                // On later saves the delete is skipped and the shares pile up on the rows of the
                // earlier ones.
                if ((g.primera && !escritor.pEliminaTipoPiensos(f.filas)) ||
                    !escritor.pInsertaTipoPienso(f.filas, f.farm, sinContador)) {
                    e = con.fUltimaDescripcion();
                    return false;
                }
            }
            return true;
        },
        error, avisos, antesDeConfirmar);
    if (ok) return ResultadoTipoPienso::Correcto;
    // The loop stops at the first failure, so sinContador still belongs to the farm that failed.
    return sinContador ? ResultadoTipoPienso::FallaContador : ResultadoTipoPienso::FallaGrabacion;
}

// Only the farm and animal codes of this object are used; the copy itself is done by clsPiensos.
bool clsTipoPienso::pTraspasaPiensosExp(clsConexionBD& mConexOr, clsConexionBD& mConexDestino,
                                        const QString& mIdExpDestino, QString& error) {
    clsPiensos p;
    p.mIdExp = mIdExp;
    p.mCodAnimal = mCodAnimal;
    return p.pTraspasaPiensosExp(mConexOr, mConexDestino, mIdExpDestino, error);
}
