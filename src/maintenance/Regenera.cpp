#include "maintenance/Regenera.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <QVector>
#include <algorithm>

#include "common/Globales.h"
#include "herd/LibroExplotacion.h"
#include "masters/Explotaciones.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "schema/ColumnasAnimal.h"

namespace {

// The columns of a register-book line, as the schema declares them: read and written back whole.
const QStringList& fColumnas() {
    static const QStringList columnas = fColumnasDeclaradasAnimal(TablaAnimal::Historico);
    return columnas;
}

int fColumna(const char* nombre) { return int(fPosicionColumna(fColumnas(), S(nombre))); }

// The positions of the columns the renumbering works on, found at the first use (the schema's
// declarations are not to be read while the program's statics are still being made).
struct clsPosiciones {
    int hoja = fColumna("NumHoja"), codigo = fColumna("Codigo"), sexo = fColumna("Sexo"),
        altaBaja = fColumna("Alta_Baja"), linea = fColumna("NumLinea"), regis = fColumna("NumRegis"),
        ultHoj = fColumna("NumUltHoj"), machos = fColumna("Machos"), hembras = fColumna("Hembras"),
        guiaAlta = fColumna("GuiaAlta"), idExp = fColumna("IdExp");
};
const clsPosiciones& fPos() {
    static const clsPosiciones p;
    return p;
}

QString fListaColumnas() { return fColumnas().join(S(", ")); }

QString fClave(const QVariant& codigo, const QVariant& guia) {
    return codigo.toString().trimmed().toUpper() + QLatin1Char('\x1f') + guia.toString().trimmed().toUpper();
}

// One line of the work copy: the running totals after it (an entry adds its sex, any other line
// takes it away; another sex changes neither) and the working farm.
void pCopiaRegistroTempOrden(QVector<QVariant>& l, double& machos, double& hembras, const QString& farm) {
    const QString sexo = l[fPos().sexo].toString().trimmed().toUpper();
    const int signo = l[fPos().altaBaja].toString().trimmed().toUpper() == QLatin1String("A") ? 1 : -1;
    if (sexo == QLatin1String("M")) machos += signo;
    else if (sexo == QLatin1String("H")) hembras += signo;
    l[fPos().machos] = machos;
    l[fPos().hembras] = hembras;
    l[fPos().idExp] = farm;
}

// After the rebuilt lines are written: each exit line points at its entry's sheet (it keeps its
// own when there is none), each census animal entered on the rebuilt sheets at its entry sheet
// (an animal with two entry lines there takes the first). ok false (its message given) on an error.
void pRenumeraHojasCenso(QVector<QVector<QVariant>>& lineas, const QString& farm, double primera, bool& ok,
                         const std::function<void(const QString&)>& avisa) {
    clsConexionBD& fiches = gConFiches();
    // the entry sheet of each animal and entry guide: the rebuilt sheets in the book's order,
    // then the sheets before them, read for the animals of the exits whose entry is not on the
    // rebuilt sheets only (the printed book is not read whole: a rebuild of a few sheets costs
    // the same on a farm of any size)
    QHash<QString, double> hojaAlta;
    for (const QVector<QVariant>& l : lineas)
        if (l[fPos().altaBaja].toString().trimmed().toUpper() == QLatin1String("A")) {
            const QString k = fClave(l[fPos().codigo], l[fPos().guiaAlta]);
            if (!hojaAlta.contains(k)) hojaAlta.insert(k, l[fPos().hoja].toDouble());
        }
    // an exit line whose entry is not known yet
    const auto sinEntrada = [&](const QVector<QVariant>& l) {
        return l[fPos().altaBaja].toString().trimmed().toUpper() == QLatin1String("B") &&
               !hojaAlta.contains(fClave(l[fPos().codigo], l[fPos().guiaAlta]));
    };
    // the entry lines of the sheets before, in the book's order, that `condicion` ("" or " AND
    // ...") finds, each animal and guide at its first sheet
    const auto anteriores = [&](const QString& condicion, const QVariantList& valores) {
        QVector<QVector<QVariant>> filas;
        long n = 0;
        if (!fiches.fDameMatriz(S("SELECT Codigo, GuiaAlta, NumHoja FROM HistGana WHERE IdExp = ? AND Alta_Baja = 'A' AND "
                                  "NumHoja < ?") +
                                    condicion + S(" ORDER BY NumHoja, NumRegis"),
                                QVariantList{farm, primera} + valores, filas, n)) {
            avisa(S("Error en Fichero de Historico"));
            return false;
        }
        for (const auto& a : filas) {
            const QString k = fClave(a[0], a[1]);
            if (!hojaAlta.contains(k)) hojaAlta.insert(k, a[2].toDouble());
        }
        return true;
    };
    QStringList sinAlta;
    QSet<QString> vistos;
    for (const QVector<QVariant>& l : lineas) {
        if (!sinEntrada(l)) continue;
        const QString codigo = l[fPos().codigo].toString();
        for (const QString& c : {codigo, codigo.trimmed()})
            if (!vistos.contains(c)) {
                vistos.insert(c);
                sinAlta << c;
            }
    }
    if (!sinAlta.isEmpty() &&
        !anteriores(S(" AND ") + fEnListaSQL(fiches, S("Codigo")), {fListaTextosJSON(sinAlta)})) {
        ok = false;
        return;
    }
    // an exit whose entry was not found by its code as written (a stored code with blanks around
    // it, which the list does not match): the sheets before read whole for it, as the entries are
    // matched by their trimmed code
    if (std::any_of(lineas.cbegin(), lineas.cend(), sinEntrada) && !anteriores(QString(), {})) {
        ok = false;
        return;
    }
    const QString cambia = S("UPDATE HistGana SET NumUltHoj = ? WHERE IdExp = ? AND NumHoja = ? AND NumRegis = ? AND "
                             "Codigo = ? AND Alta_Baja = 'B'");
    for (QVector<QVariant>& l : lineas) {
        if (l[fPos().altaBaja].toString().trimmed().toUpper() != QLatin1String("B")) continue;
        const auto it = hojaAlta.constFind(fClave(l[fPos().codigo], l[fPos().guiaAlta]));
        if (it == hojaAlta.constEnd() || l[fPos().ultHoj].toDouble() == it.value()) continue;
        l[fPos().ultHoj] = it.value();
        if (!fiches.fSentencia(cambia, {it.value(), farm, l[fPos().hoja], l[fPos().regis], l[fPos().codigo]})) {
            avisa(S("Error al Regenerar el Histórico.\r") + fiches.fUltimaDescripcion());
            ok = false;
            return;
        }
    }
    if (!fAsignaHojaCenso(fiches, farm, primera)) {
        avisa(S("¡¡Error 2 Ejecuta.!!\r No se han podido modificar los Números de hoja \rdel censo actual. Vuelva a "
                "intentarlo"));
        ok = false;
    }
}

}  // namespace

ResultadoRegenera pRegeneraLibro(const std::function<void(int, int)>& progreso, QList<clsMensajeRegenera>& mensajes) {
    auto avisa = [&](const QString& m, const QString& t = QString()) { mensajes.append({m, t}); };
    auto paso = [&](int valor, int maximo) {
        if (progreso) progreso(valor, maximo);
    };
    const QString farm = gConfiguracion().Explotacion;
    const QString id = fIdExplotacion(farm);
    clsConexionBD& fiches = gConFiches();

    // 1-2. the first open sheet and the book's sex
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!gConEmpresas().fDameMatriz(S("SELECT UltimoNumeroPagina, TipoLibro FROM Explotaciones WHERE Id = ?"), {id}, m,
                                    n) ||
        m.isEmpty()) {
        avisa(S("Error en fichero de Explotaciones"));
        return ResultadoRegenera::SinCambios;
    }
    const double primera = m[0][0].toDouble();
    if (m[0][1].isNull()) {
        avisa(S("Debe Definir el Sexo de la Explotación en su ficha correspondiente."), S("ELECCIÓN TIPO EXPLOTACIÓN"));
        return ResultadoRegenera::SinCambios;
    }
    const QString tipoLibro = m[0][1].toString().trimmed().toUpper();

    UnidadTrabajo unidad(fiches);
    if (!unidad.fValida()) {
        avisa(S("Error al Regenerar el Histórico.\r") + fiches.fUltimaDescripcion());
        return ResultadoRegenera::Fallo;
    }
    auto falla = [&](const QString& descripcion) {
        unidad.pAnula();
        avisa(S("Error al Regenerar el Histórico.\r") + descripcion);
        return ResultadoRegenera::Fallo;
    };

    // 3. a one-sex book that holds a line of the other sex
    if (tipoLibro == QLatin1String("M") || tipoLibro == QLatin1String("H")) {
        // the whole book, by its nature: any line of the other sex, printed or not
        if (fiches.fExiste(S("SELECT Codigo FROM HistGana WHERE UPPER(COALESCE(Sexo, '')) <> ? AND IdExp = ?"),
                           {tipoLibro, farm}))
            avisa(S(tipoLibro == QLatin1String("M") ? "El libro contiene algún Código distinto a Machos"
                                                    : "El libro contiene algún Código distinto a Hembras") +
                      S("\rTenga en cuenta que este libro es erróneo."),
                  S("LIBRO ERRÓNEO"));
    }

    // 4. the order number of the first line of the first sheet
    QVariant primerOrden;
    m.clear();
    n = 1;
    if (!fiches.fDameMatriz(S("SELECT NumRegis FROM HistGana WHERE IdExp = ? AND NumHoja >= ? ORDER BY NumHoja, NumRegis"),
                            {farm, primera}, m, n))
        return falla(fiches.fUltimaDescripcion());
    if (m.isEmpty()) {
        avisa(S("Error en Fichero de Histórico de Ganado\rHoja ") + QString::number(primera, 'g', 15) + S(" sin Datos."));
        return ResultadoRegenera::SinCambios;
    }
    double orden = m[0][0].toDouble();

    // 6. the lines of the open sheets in the book's order
    QVector<QVector<QVariant>> lineas;
    long todas = 0;
    if (!fiches.fDameMatriz(S("SELECT ") + fListaColumnas() +
                                S(" FROM HistGana WHERE IdExp = ? AND NumHoja >= ? ORDER BY ") +
                                // read by the open sheets' range and sorted, not walked in date
                                // order through the whole book's date index
                                fFueraDeIndiceSQL(fiches, S("Fecha")) +
                                S(", Alta_Baja, COALESCE(GuiaAlta, ''), COALESCE(GuiaBaja, ''), Codigo"),
                            {farm, primera}, lineas, todas))
        return falla(fiches.fUltimaDescripcion());

    // 9. the totals carried into the first sheet (0 and 0 without a counter row)
    double machos = 0, hembras = 0;
    m.clear();
    n = 1;
    if (gConTablas().fDameMatriz(S("SELECT NumMachos, NumHembras FROM ContadorHojas WHERE Explotacion = ?"), {farm}, m,
                                 n) &&
        !m.isEmpty()) {
        machos = m[0][0].toDouble();
        hembras = m[0][1].toDouble();
    }

    // 10. new numbers and running totals
    const int maximo = static_cast<int>(lineas.size() / 20);
    paso(0, maximo);
    int linea = 0;
    double hoja = primera;
    for (QVector<QVariant>& l : lineas) {
        ++linea;
        l[fPos().regis] = orden;
        l[fPos().linea] = linea;
        l[fPos().hoja] = hoja;
        pCopiaRegistroTempOrden(l, machos, hembras, farm);
        if (linea == 20) {
            linea = 0;
            hoja += 1;
            paso(static_cast<int>(hoja - primera), maximo);
        }
        orden += 1;
    }

    // 11. the old lines out, the renumbered ones in
    if (!fiches.fEjecuta(S("DELETE FROM HistGana WHERE IdExp = ? AND NumHoja >= ?"), {farm, primera})) {
        unidad.pAnula();
        avisa(S("Error en Fichero de Histórico de Ganado"));
        return ResultadoRegenera::Fallo;
    }
    const QString insercion = fInsercionSql(S("HistGana"), fColumnas());
    int hechas = 0;
    for (const QVector<QVariant>& l : lineas) {
        if (!fiches.fSentencia(insercion, QVariantList(l.cbegin(), l.cend())))
            return falla(fiches.fUltimaDescripcion());
        if (++hechas % 20 == 0) paso(hechas / 20, maximo);
    }

    // the entry sheets of the exit lines and of the census animals
    bool ok = true;
    pRenumeraHojasCenso(lineas, farm, primera, ok, avisa);
    if (!ok) {
        unidad.pAnula();
        return ResultadoRegenera::Fallo;
    }
    if (!unidad.fConfirma()) {
        avisa(S("Error al Regenerar el Histórico.\r") + fiches.fUltimaDescripcion());
        return ResultadoRegenera::Fallo;
    }
    paso(0, 0);
    return ResultadoRegenera::Hecho;
}
