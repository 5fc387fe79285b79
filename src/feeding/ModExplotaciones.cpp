/*
 * Finds the animals whose pen draws from a feed hopper at a date and turns them into feed
 * elements. fAnimalesTolva does the one database read; pDameAnimalesTolva and
 * pDameAnimalesTolvaFecha both start from it and differ in what they do with the rows. The first
 * dates matching elements of a collection the caller already has, through fMarcaAnimalesTolva,
 * while the second empties the collection and builds it from the rows.
 */
#include "feeding/ModExplotaciones.h"

#include <QSet>

#include "framework/RutinasForm.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

bool fAnimalesTolva(clsConexionBD& con, const QString& modo, const QDate& fecha, const QString& tolva,
                    const clsCriterioCaptura& criterio, const QString& farm, QVector<clsAnimalTolva>& animales,
                    QString& error) {
    animales.clear();
    // The values must stand in the order of the question marks: hopper, farm, then whatever the
    // two condition builders append along with their own SQL.
    QVariantList valores{tolva.trimmed(), farm.trimmed()};
    QString sql = S("SELECT DISTINCT H.IdExp, H.NumLote, H.Codigo, H.FechaAlta, H.GuiaAlta FROM HistGana H "
                    "INNER JOIN Lotes L ON L.Codigo = H.NumLote WHERE L.Tolva = ? AND H.IdExp = ?");
    sql += fCondicionModoFecha(modo, fecha, valores);
    sql += fCondicionCriterio(criterio, valores);
    clsLectorFilas q(con, sql + S(" ORDER BY 1, 2, 3"), valores);
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    while (q.fSiguiente()) {
        clsAnimalTolva a;
        a.idExp = q.fTexto(0).trimmed();
        a.corral = q.fTexto(1).trimmed();
        a.codigo = q.fTexto(2);
        a.fecAlta = q.fFecha(3);
        a.guiaAlta = q.fTexto(4);
        animales << a;
    }
    // fSiguiente ends the loop on a failed read as well as after the last row, so the error text
    // tells them apart; a partial list is dropped rather than passed on as complete.
    if (!q.fError().isEmpty()) {
        error = q.fError();
        animales.clear();
        return false;
    }
    return true;
}

int pDameAnimalesTolva(clsConexionBD& con, const QString& modo, const QString& fecha, const QString& tolva,
                       const clsCriterioCaptura& criterio, const QString& farm, QVector<clsPiensos>& coleccion) {
    QVector<clsAnimalTolva> animales;
    QString error;
    if (!fAnimalesTolva(con, modo, fFechaDeTexto(fecha.trimmed()), tolva, criterio, farm, animales, error)) return -1;
    return fMarcaAnimalesTolva(animales, fecha, farm, coleccion);
}

int fMarcaAnimalesTolva(const QVector<clsAnimalTolva>& animales, const QString& fecha, const QString& farm,
                        QVector<clsPiensos>& coleccion) {
    // Codes are compared trimmed and in upper case on both sides, so " es01" matches "ES01". Being
    // a set, it also folds an animal's several stays into one entry.
    QSet<QString> codigos;
    for (const clsAnimalTolva& a : animales) codigos.insert(a.codigo.trimmed().toUpper());
    int n = 0;
    for (clsPiensos& e : coleccion) {
        if (e.mIdExp.trimmed() != farm.trimmed() || !codigos.contains(e.mCodAnimal.trimmed().toUpper())) continue;
        e.mFecha = fecha.trimmed();
        ++n;
    }
    return n;
}

bool pDameAnimalesTolvaFecha(clsConexionBD& con, const QString& modo, const clsCriterioCaptura& criterio,
                             const QString& farm, int divisor, const QString& tolva, const QString& fecha,
                             QVector<clsPiensos>& coleccion, const QString& acumulado, const QString& pienso) {
    coleccion.clear();
    QVector<clsAnimalTolva> animales;
    QString error;
    if (!fAnimalesTolva(con, modo, fFechaDeTexto(fecha.trimmed()), tolva, criterio, farm, animales, error)) return false;
    // A zero divisor is accepted only when both kilos texts are blank, because then neither
    // division below is reached. With "120" and divisor 8 each element gets 15.
    if (divisor == 0 && (!acumulado.trimmed().isEmpty() || !pienso.trimmed().isEmpty())) return false;
    QSet<QString> claves;
    for (const clsAnimalTolva& a : animales) {
        const QString clave = farm.trimmed() + a.codigo.trimmed().toUpper();
        // The query is distinct by pen, entry date and guide too, so one animal with two stays
        // gives two rows and ends here.
        if (claves.contains(clave)) return false;  // one stay of the animal only
        claves.insert(clave);
        clsPiensos e;
        e.mIdExp = farm.trimmed();
        e.mCodAnimal = a.codigo;
        e.mCod = a.corral;
        e.mFecAlta = a.fecAlta.isValid() ? a.fecAlta.toString(S("dd/MM/yyyy")) : S("");
        e.mGuiaAlta = a.guiaAlta;
        e.mFecha = fecha.trimmed();
        if (!acumulado.trimmed().isEmpty()) e.dAcumulado = fNumeroDeTexto(acumulado) / divisor;
        if (!pienso.trimmed().isEmpty()) e.dPienso = fNumeroDeTexto(pienso) / divisor;
        coleccion << e;
    }
    return true;
}
