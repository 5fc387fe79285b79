/*
 * Counts the animals that share a feed delivery, divides the kilos among them and saves the feed
 * rows, alone or with weighings. An element's mFecha carries the state between the hopper steps:
 * counting sets it, fRepartePiensoTolva gives kilos only to dated elements, and
 * fEscribePiensosTolva picks its farms from them. So the order is count, share, write. Reads over
 * several farms visit each farm's own file, while writes over several farms run inside
 * fEscribeEnGranjas as one unit.
 */
#include "feeding/PiensosCaptura.h"

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/modConexiones.h"
#include "platform/UnidadTrabajo.h"
#include "feeding/ModExplotaciones.h"
#include "masters/Comprobaciones.h"
#include "masters/Explotaciones.h"
#include "masters/Fichas.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

// Only the element's farm is trimmed here, so `farm` has to come already trimmed, as fFarm and
// fGranjasElementos give it. The elements keep their order.
QVector<clsPiensos> fDeGranja(const QVector<clsPiensos>& elementos, const QString& farm) {
    QVector<clsPiensos> r;
    for (const clsPiensos& e : elementos)
        if (e.mIdExp.trimmed() == farm) r << e;
    return r;
}

// The bulk insert of one farm's elements into its file (gConFiches pointed at it).
bool fInsertaGranja(const QVector<clsPiensos>& grupo, const QString& farm, bool borrar, bool importes, bool retro) {
    QString idExp = farm, error;  // (inside the caller's unit: the caller tells the failure)
    clsPiensos p;
    return p.pInsertaPiensosMasiva(grupo, borrar, importes, idExp, retro, error);
}
}  // namespace

bool fCuentaAnimalesCorral(const QString& modo, const QDate& fecha, const QString& corral,
                           const clsCriterioCaptura& criterio, int& numero, QString& error) {
    numero = 0;
    // The criteria are copied so that the pen condition added below does not reach the caller's
    // own.
    clsCriterioCaptura c = criterio;
    // The pen is added only when the criteria do not already have one set. Its SQL and its value
    // are appended together, keeping question marks and values in step.
    if (!c.corral) {
        c.sql += S(" AND H.NumLote = ?");
        c.valores << corral.trimmed();
    }
    QStringList codigos;
    if (!fAnimalesPresentes(modo, fecha, c, codigos, error)) return false;
    numero = static_cast<int>(codigos.size());
    return true;
}

// Dates every element, whether it had a date or not, unlike fRepartePiensoTolva. n is the caller's
// count, not the size of the list, and must not be 0: 250 kilos with n = 4 gives 62.5 to each
// element.
void pRepartePiensos(QVector<clsPiensos>& elementos, const QString& fecha, double acumulado, double pienso, int n) {
    for (clsPiensos& e : elementos) {
        e.mFecha = fecha;
        e.dAcumulado = acumulado / n;
        e.dPienso = pienso / n;
    }
}

bool fRepartePiensoTolva(QVector<clsPiensos>& elementos, const QString& fecha, double acumulado, double pienso, int n) {
    bool alguno = false;
    for (clsPiensos& e : elementos) {
        // No date means the count did not find the animal, so the element keeps its kilos as they
        // were. With three elements, two of them dated, 100 kilos and n = 2, the dated ones get 50
        // each and the third is left alone.
        if (e.mFecha.trimmed().isEmpty()) continue;
        e.mFecha = fecha;
        e.dAcumulado = acumulado / n;
        e.dPienso = pienso / n;
        alguno = true;
    }
    return alguno;
}

QStringList fGranjasElementos(const QVector<clsPiensos>& elementos) {
    QStringList r;
    for (const clsPiensos& e : elementos)
        if (!r.contains(e.mIdExp.trimmed())) r << e.mIdExp.trimmed();
    return r;
}

bool fGrabaPiensoPesadas(const QVector<clsPiensos>& piensos, bool escribePiensos, bool bBorrar,
                         bool bBorraImportePienso, const QVector<clsPesadas>& pesadas, const QString& codigoPesada,
                         bool borrarPesadas, QString& error, QString& errorCodigo) {
    error.clear();
    errorCodigo.clear();
    clsConexionBD& con = gConFiches();
    // Feed and weighings share this unit, and only fConfirma at the end makes them final. Each
    // earlier return leaves it unconfirmed, so feed rows already inserted do not stay when the
    // weighings fail.
    UnidadTrabajo unidad(con);
    bool ok = unidad.fValida();
    if (ok && escribePiensos) {
        QString idExp, errorPiensos;  // (inside this unit: its error is the connection's)
        clsPiensos p;
        ok = p.pInsertaPiensosMasiva(piensos, bBorrar, bBorraImportePienso, idExp, false, errorPiensos);
    }
    bool hayPesadas = false;
    // One dated weighing is enough to call the weighing save. With none dated it is skipped
    // altogether, and the feed is saved alone.
    for (const clsPesadas& e : pesadas) hayPesadas = hayPesadas || !e.mFecha.trimmed().isEmpty();
    if (ok && hayPesadas) ok = clsPesadas::fGrabaPesadaMasiva(pesadas, codigoPesada, borrarPesadas, errorCodigo);
    if (!ok) {
        error = con.fUltimaDescripcion();
        return false;
    }
    if (!unidad.fConfirma()) {
        error = con.fUltimaDescripcion();
        return false;
    }
    return true;
}

bool fExistenPiensosGranjas(const QVector<clsPiensos>& elementos, bool& existe) {
    existe = false;
    for (const QString& farm : fGranjasElementos(elementos)) {
        // The visit lives for one turn of the loop, and `con` may refer to its connection, so
        // `con` must not be kept beyond that turn.
        clsVisitaExplotacion visita;
        const bool propia = farm == fFarm();
        if (!propia && (!fExisteBaseExplotacion(farm) || !visita.fAbre(farm))) continue;
        clsConexionBD& con = propia ? gConFiches() : visita.fConexion();
        for (const clsPiensos& e : elementos) {
            if (e.mIdExp.trimmed() != farm || e.mFecha.trimmed().isEmpty()) continue;
            QVector<QVariant> fila;
            bool hay = false;
            if (!con.fPrimeraFila(S("SELECT Cod FROM Piensos WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ?"),
                                  {farm, e.mCodAnimal.trimmed(), fFechaDeTexto(e.mFecha.trimmed())}, fila, hay))
                return false;
            // A stored row whose Cod is blank does not count as existing feed. The first row that
            // does count ends the search over all farms.
            if (hay && !fila.value(0).toString().trimmed().isEmpty()) {
                existe = true;
                return true;
            }
        }
    }
    return true;
}

bool fGrabaPesoPiensoIndiv(const QVector<clsPesadas>& pesadas, const QVector<double>& kilos, const QString& fecha,
                           const QVector<clsPiensos>& piensos, bool escribePiensos, bool bBorrar,
                           bool bBorraImportePienso, QString& error, clsAvisos& avisos) {
    error.clear();
    QStringList farms;
    // Only farms with something to write join the unit: those with a weight other than 0, then
    // those with feed. kilos.value(i) gives 0 past the end of the list, so a shorter `kilos` reads
    // as no weight. Weights 410 and 0 for farms 01 and 02, without feed, join 01 alone.
    for (int i = 0; i < pesadas.size(); ++i)
        if (kilos.value(i) != 0 && !farms.contains(pesadas[i].mIdExp.trimmed())) farms << pesadas[i].mIdExp.trimmed();
    const QStringList farmsPiensos = escribePiensos ? fGranjasElementos(piensos) : QStringList();
    for (const QString& f : farmsPiensos)
        if (!farms.contains(f)) farms << f;
    return fEscribeEnGranjas(
        farms,
        [&](clsGranjasUnidad& granjas, QString& e) {
            if (!fEscribePesadasIndividuales(granjas, pesadas, kilos, fecha, e)) return false;
            for (const QString& farm : farmsPiensos) {
                // fActiva has to come before fInsertaGranja, which writes through gConFiches and
                // expects it to point at this farm. The connection it returns is also the one
                // asked for the error text.
                clsConexionBD& con = granjas.fActiva(farm);
                if (!fInsertaGranja(fDeGranja(piensos, farm), farm, bBorrar, bBorraImportePienso, false)) {
                    e = con.fUltimaDescripcion();
                    return false;
                }
            }
            return true;
        },
        error, avisos);
}

bool fCuentaTolvaGranja(clsConexionBD& con, const QString& farm, const clsEntregaTolva& entrega,
                        QVector<clsPiensos>& elementos, int& filas, int& contados) {
    filas = -1;
    contados = 0;
    // Without a mode the hopper is not queried: every element of the farm is dated and counted,
    // and filas stays at -1.
    if (entrega.modo.trimmed().isEmpty()) {
        for (clsPiensos& e : elementos)
            if (e.mIdExp.trimmed() == farm) {
                e.mFecha = entrega.fecha;
                ++contados;
            }
        return true;
    }
    QVector<clsAnimalTolva> animales;
    QString error;
    if (!fAnimalesTolva(con, entrega.modo, fFechaDeTexto(entrega.fecha), entrega.tolva, entrega.criterio, farm, animales,
                        error))
        return false;
    // filas counts stays and contados counts elements, so they can differ: an animal with two
    // stays and one element gives 2 and 1. When the query finds nothing, the elements are left as
    // they came.
    filas = static_cast<int>(animales.size());
    if (filas == 0) return true;
    contados = fMarcaAnimalesTolva(animales, entrega.fecha, farm, elementos);
    return true;
}

bool fCuentaTolvaPropia(const clsEntregaTolva& entrega, QVector<clsPiensos>& elementos, int& filas, int& contados) {
    return fCuentaTolvaGranja(gConFiches(), fFarm(), entrega, elementos, filas, contados);
}

int fCuentaTolvaTodas(QVector<clsPiensos>& elementos, const clsEntregaTolva& entrega, QStringList& sinAnimales,
                      clsErrorBD& error) {
    sinAnimales.clear();
    // Old dates are wiped first, so that afterwards a date means this delivery counted the animal.
    // Without this, animals dated by an earlier count would still receive kilos and be written.
    for (clsPiensos& e : elementos) e.mFecha.clear();
    int total = 0;
    for (const QString& farm : fGranjasElementos(elementos)) {
        clsVisitaExplotacion visita;
        const bool propia = farm == fFarm();
        // a farm without a file contributes no animals
        if (!propia && (!fExisteBaseExplotacion(farm) || !visita.fAbre(farm))) continue;
        clsConexionBD& con = propia ? gConFiches() : visita.fConexion();
        int filas = 0, contados = 0;
        if (!fCuentaTolvaGranja(con, farm, entrega, elementos, filas, contados)) {
            // (the number as the working farm's connection holds it, the text of the farm's own)
            error = clsErrorBD::fCon(gConFiches().fUltimoError(), con.fUltimaDescripcion());
            // The elements of farms handled before the failing one keep their new dates, so after
            // -1 the collection is only partly counted.
            return -1;
        }
        // Only a query that ran and found nothing lists the farm; the -1 of a delivery without a
        // mode does not.
        if (filas == 0) sinAnimales << farm;
        total += contados;
    }
    return total;
}

bool fEscribePiensosTolva(const QVector<clsPiensos>& elementos, bool escribePropia, bool borrarPropia,
                          bool bBorraImportePienso, bool esRetro, clsErrorBD& error, clsAvisos& avisos,
                          const std::function<void()>& antesDeConfirmar) {
    error = {};
    const QString actual = fFarm();
    QStringList farms;
    for (const clsPiensos& e : elementos) {
        const QString f = e.mIdExp.trimmed();
        // A farm joins at its first dated element, so one with no dated elements is never opened
        // for writing. The working farm is left out when escribePropia is false.
        if (e.mFecha.trimmed().isEmpty() || farms.contains(f) || (f == actual && !escribePropia)) continue;
        farms << f;
    }
    QString texto;
    const bool ok = fEscribeEnGranjas(
        farms,
        [&](clsGranjasUnidad& granjas, QString& e) {
            for (const QString& farm : farms) {
                clsConexionBD& con = granjas.fActiva(farm);
                // borrarPropia governs the working farm only; for the others replacement is fixed
                // to true.
                if (!fInsertaGranja(fDeGranja(elementos, farm), farm, farm == actual ? borrarPropia : true,
                                    bBorraImportePienso, esRetro)) {
                    e = con.fUltimaDescripcion();
                    return false;
                }
            }
            return true;
        },
        texto, avisos, antesDeConfirmar);
    // The number comes from the working connection and the text from the farm that failed, as in
    // fCuentaTolvaTodas.
    if (!ok) error = clsErrorBD::fCon(gConFiches().fUltimoError(), texto);
    return ok;
}

bool fParametroTickPieso() {
    return fExisteCodigo(gConEmpresas(), QStringLiteral("Parametro"), QStringLiteral("TickPieso"));
}

// A pen 12 named Norte gives "Corral: 12 | Norte"; an unknown pen keeps the separator with nothing
// after it.
QString fRotuloCorral(const QString& corral) {
    bool hay = false;
    const QString nombre = fNombreMaestro(QStringLiteral("Lotes"), corral, hay);
    return QStringLiteral("Corral: ") + corral.trimmed() + QStringLiteral(" | ") + (hay ? nombre.trimmed() : QString());
}
