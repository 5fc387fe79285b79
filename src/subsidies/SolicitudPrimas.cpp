/*
 * Saves the animals of a premium application, prints its papers and copies its file to another
 * folder. Saving turns the exit line of each chosen animal into a row of the history table of its
 * kind, within one unit of work. The band counts of the form and the register sheets are read back
 * from those rows, so an application has to be saved before its papers can show its animals. The
 * region code picks the templates and the sequence of papers. Slaughter and quality beef share
 * most of the code and differ through the clsTablasPrima they pass.
 */
#include "subsidies/SolicitudPrimas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QVariantList>

#include "book/ServiciosLibro.h"
#include "common/CarpetasPrimas.h"
#include "common/Globales.h"
#include "common/Avisos.h"
#include "common/Rutinas.h"
#include "masters/Explotaciones.h"
#include "platform/CacheSentencias.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "subsidies/PrimaCyL.h"
#include "subsidies/SeleccionPrimas.h"
#include "subsidies/TemporalesPrimas.h"
#include "platform/TextoFuente.h"

namespace {
QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }

// A value that is no valid date goes to the database as NULL.
QVariant fFechaONulo(const QVariant& v) {
    const QDate d = fFechaDeValor(v);
    return d.isValid() ? QVariant(d) : QVariant();
}

// The columns copied from the exit line, in the order of the insert below.
const char* const kColumnasLinea =
    "FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, FechaBaja, CausaBaja, Procedencia, "
    "NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, NumUltHoj, Machos, Hembras, ClavControl, "
    "GuiaAlta, GuiaBaja, NumAbre, NumHoja";
// Positions in kColumnasLinea, counted from 0, so they change whenever that list does. NumHoja
// must stay last: the copies below take the columns before it as they come, and position 25, right
// after it, is the HojaAlta of the subquery.
constexpr int kLineaFechaLote = 15, kLineaGuiaBaja = 22, kLineaNumHoja = 24, kLineaFecNac = 4, kLineaFechaBaja = 8;

// Gives false so that callers can return it directly, and puts 3146 where the connection has no
// number, so a failure never arrives with error 0.
bool fFalla(clsConexionBD& con, int& error, QString& descripcion) {
    error = con.fUltimoError() ? con.fUltimoError() : 3146;
    descripcion = con.fUltimaDescripcion();
    return false;
}

// The failure of a statement run straight on the embedded back-end's library.
bool fFallaSqlite(sqlite3_stmt* stmt, int& error, QString& descripcion) {
    // The code is taken straight from the statement's own connection, before another library call
    // on it can replace it.
    const clsErrorBD e = clsErrorBD::fDe(MotorBD::SQLite, fErrorDeSqlite(stmt, sqlite3_errcode(sqlite3_db_handle(stmt))));
    error = e.numero ? e.numero : 3146;
    descripcion = e.descripcion;
    return false;
}

// The row of a statement of the embedded back-end, read as the data layer's walks read theirs.
class clsFilaSqlite : public clsFilaLeida {
public:
    // The row can be read only until the statement is stepped again or reset.
    explicit clsFilaSqlite(sqlite3_stmt* stmt) { m_lectura = stmt; }
};

}  // namespace

namespace {
// The save of both kinds: the quality-beef row takes its exit line whatever its date, has no
// operator and carries the six document flags after the weight.
bool fGuardaFilas(const clsTablasPrima& tablas, const QString& expedienteCampo, const clsPeriodoSolicitud& periodo,
                  const QStringList& documentos, QVector<clsAnimalSolicitud>& animales, int& escritas, int& error,
                  QString& descripcion, const std::function<void(int, int)>& avance) {
    // The save reads the farm's age groups, opens the unit, reads what the application already
    // holds, and then does one read and at most one insert per animal. Rows count only once the
    // unit is confirmed at the end, so `escritas` has a meaning only with a true result.
    const bool calidad = tablas.calidad;
    escritas = 0;
    error = 0;
    descripcion.clear();
    const QString expediente = expedienteCampo.trimmed();
    const QString granja = fGranja();
    clsConexionBD& f = gConFiches();
    // the farm's age bands, read once; each animal's band is looked for afresh among them
    QVector<QVector<QVariant>> bandas;
    long nb = 0;
    // A farm without age groups is no failure: its animals are saved with an empty Grupo.
    if (!gConTablas().fDameMatriz(S("SELECT Codigo, MesDesde, MesHasta FROM GrupoPrimaSacri WHERE Empresa = ? "
                                    "ORDER BY Codigo"),
                                  {granja}, bandas, nb) &&
        gConTablas().fUltimoError() != 0)
        return fFalla(gConTablas(), error, descripcion);

    UnidadTrabajo unidad(f);
    if (!unidad.fValida()) return fFalla(f, error, descripcion);
    // read inside the unit, so that nothing changes them before the rows are written: the
    // animals already in the application and the operator of each exit guide of the farm (the
    // first row of a guide; texts compared without regard to case, as the files compare them)
    QSet<QString> yaEscritos;
    QHash<QString, QString> operadores;
    // Hands over two columns of each row, the first in upper case as the key. A query that needs
    // just one column names it twice to fit this shape.
    const auto leeTextos = [&](const QString& sql, const QVariantList& v, const std::function<void(const QString&, const QString&)>& toma) {
        QVector<QVector<QVariant>> filas;
        long n = 0;
        if (!f.fDameMatriz(sql, v, filas, n) && f.fUltimoError() != 0) return false;
        for (const auto& x : filas) toma(x.value(0).toString().toUpper(), x.value(1).toString());
        return true;
    };
    // Codes already saved under this number are skipped later on, so saving the same application
    // again adds only the new animals.
    if (!leeTextos(S("SELECT Codigo, Codigo FROM ") + tablas.historia + S(" WHERE Expediente = ? AND IdExp = ?"),
                   {expediente, granja}, [&](const QString& c, const QString&) { yaEscritos.insert(c.trimmed()); }) ||
        (!calidad && !leeTextos(S("SELECT GuiaBaja, Codigo FROM DetOperador WHERE IdExp = ?"), {granja},
                                [&](const QString& g, const QString& c) {
                                    if (!operadores.contains(g)) operadores.insert(g, c);
                                })))
        return fFalla(f, error, descripcion);
    // one read per animal: its exit line and, beside it, the sheet of its first entry line. The
    // entry line is found by the animal: on the server the farm's code is compared as a value, or
    // the index of the entry guides (its entry lines by guide and farm) would walk every entry
    // line of the farm for each animal
    const QString granjaEntrada = f.fMotor() == MotorBD::PostgreSQL ? S("COALESCE(a.IdExp, '')") : S("a.IdExp");
    // The placeholders are code, farm, code, farm, then the two dates when there is a range. As
    // the entry sheet comes from a subquery, an animal without an entry line still gives its row,
    // with HojaAlta NULL.
    QString linea = S("SELECT ") + S(kColumnasLinea) +
                    S(", (SELECT a.NumHoja FROM HistGana a WHERE a.Codigo = ? AND a.Alta_Baja = 'A' AND ") +
                    granjaEntrada +
                    S(" = ? ORDER BY a.NumHoja, a.NumLinea LIMIT 1) AS HojaAlta "
                      "FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'B' AND IdExp = ?");
    const bool conRango = !calidad && !periodo.todas;
    if (!calidad) linea += S(" AND FechaBaja IS NOT NULL");
    if (conRango) linea += S(" AND FechaBaja >= ? AND FechaBaja <= ?");
    linea += S(" ORDER BY NumHoja, NumLinea LIMIT 1");
    // The placeholders must add up to the columns: 25 copied and 8 of the application make 33;
    // quality beef adds six flags and IdExp for 40 (39 and the closing one), slaughter adds IdExp
    // and Operador for 35 (34 and one). In the history, NumHoja holds the entry sheet and
    // NumHojaBaja the exit sheet.
    const QString insercion =
        S("INSERT INTO ") + tablas.historia + S(" (") + S(kColumnasLinea) +
        S(", NumHojaBaja, Expediente, Fecha, Edad, Grupo, FechaD, FechaH, Peso") +
        (calidad ? S(", BovinoSac, FotocLibro, CertiMata, CopiaCerti, CarneCalidad, IdentifIndiv, IdExp) VALUES (") +
                       QString(S("?, ")).repeated(39) + S("?)")
                 : S(", IdExp, Operador) VALUES (") + QString(S("?, ")).repeated(34) + S("?)"));
    // the application's period: the exit dates typed (none with the selector "T")
    const auto fechaPeriodo = [&](const QDate& d) { return periodo.todas || !d.isValid() ? QVariant() : QVariant(d); };
    const QDate hoy = QDate::currentDate();
    // the application's own columns after the copied ones, from NumHoja of the entry line on
    const auto propias = [&](double hojaAlta, const QVariant& hojaBaja, const QDate& fechaBaja, const QDate& fecNac,
                             const QString& guiaBaja, double peso) {
        // The age is worked out from the exit line being saved, not taken from the window's list.
        const int edad = static_cast<int>(fMesesEntre(fechaBaja, fecNac));
        QString grupo;
        // A band with a NULL end is passed over, since toInt would read it as 0. With A from 1 to
        // 7 and B from 8 to 99, an age of 9 stores "B"; an age in no band stores an empty group.
        for (const auto& b : bandas)
            if (!b.value(1).isNull() && !b.value(2).isNull() && b.value(1).toInt() <= edad && b.value(2).toInt() >= edad) {
                grupo = b.value(0).toString();
                break;
            }
        // In the order of the insert's columns from NumHoja on; the embedded branch relies on the
        // two sheets being the first two values.
        QVariantList v{hojaAlta, hojaBaja, expediente, hoy, edad, grupo, fechaPeriodo(periodo.desde),
                       fechaPeriodo(periodo.hasta), peso};
        if (calidad) {
            for (int d = 0; d < 6; ++d) v << documentos.value(d, S("N"));
            v << granja;
        } else {
            // The guides were stored in upper case, hence the conversion. A guide without an
            // operator gives an empty text.
            v << granja << operadores.value(guiaBaja.toUpper());
        }
        return v;
    };
    // These columns pass through a date conversion on both back-ends; the other copied ones go on
    // as they were read.
    const auto esFecha = [](int c) { return c == kLineaFechaLote || c == 0 || c == kLineaFecNac || c == kLineaFechaBaja; };
    // on the embedded back-end the exit line's values go from the read to the insert as stored
    // (its dates as days), the two statements kept prepared for the whole run
    sqlite3_stmt* lee = nullptr;
    sqlite3_stmt* escribe = nullptr;
    quint64 generacionLee = 0, generacionEscribe = 0;
    const bool embebido = f.fMotor() == MotorBD::SQLite;
    for (int i = 0; i < animales.size(); ++i) {
        clsAnimalSolicitud& a = animales[i];
        const QString codigo = a.codigo.trimmed();
        // Animals passed over still count for the progress, so it reaches the total.
        if (yaEscritos.contains(codigo.toUpper())) {
            if (avance) avance(i + 1, animales.size());
            continue;
        }
        QVariantList v{codigo, granja, codigo, granja};
        if (conRango) v << periodo.desde << periodo.hasta;
        bool hay = false;
        if (embebido) {
            // A statement pointer is used again only while the connection's generation is the one
            // it was obtained under; otherwise the statement is asked for anew.
            if (!lee || generacionLee != f.fGeneracionSentencias()) lee = f.fSentenciaSqlite(linea, generacionLee);
            if (!escribe || generacionEscribe != f.fGeneracionSentencias())
                escribe = f.fSentenciaSqlite(insercion, generacionEscribe);
            if (!lee || !escribe) return fFalla(f, error, descripcion);
            // SQLite refuses to bind values to a statement that was stepped and not reset. As
            // local guards, these two are run on each way out of the turn, failures included.
            const ReinicioSqlite reinicioLee{lee}, reinicioEscribe{escribe};
            // SQLite numbers parameters from 1 and result columns from 0, hence the + 1 here and
            // in the copies below.
            for (int k = 0; k < v.size(); ++k)
                if (!fEnlazaComoSentencia(lee, k + 1, v[k])) return fFallaSqlite(lee, error, descripcion);
            const int rc = sqlite3_step(lee);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fFallaSqlite(lee, error, descripcion);
            hay = rc == SQLITE_ROW;
            if (hay) {
                // An animal without a weight is saved with 0 and marked, so the caller can tell
                // this 0 from one that was given. It happens only once an exit line has been
                // found.
                if (!a.peso) {
                    a.peso = 0.0;
                    a.pesoCero = true;
                }
                const clsFilaSqlite fila(lee);
                // The exit sheet goes in empty here because its stored value is bound directly
                // from the read statement below.
                const QVariantList extra = propias(fila.fNumero(kLineaNumHoja + 1), QVariant(), fila.fFecha(kLineaFechaBaja),
                                                   fila.fFecha(kLineaFecNac), fila.fTexto(kLineaGuiaBaja), *a.peso);
                bool bien = true;
                // Binding the column value itself keeps its stored type, so numbers and texts are
                // not converted on the way.
                for (int c = 0; bien && c < kLineaNumHoja; ++c)
                    bien = esFecha(c) ? fEnlazaComoSentencia(escribe, c + 1, QVariant(fila.fFecha(c)))
                                      : sqlite3_bind_value(escribe, c + 1, sqlite3_column_value(lee, c)) == SQLITE_OK;
                // NumHoja of the entry line, then NumHojaBaja: the exit line's sheet as stored
                bien = bien && fEnlazaComoSentencia(escribe, kLineaNumHoja + 1, extra[0]) &&
                       sqlite3_bind_value(escribe, kLineaNumHoja + 2, sqlite3_column_value(lee, kLineaNumHoja)) == SQLITE_OK;
                // The two sheets are already parameters 25 and 26, so extra[2], the file number,
                // goes to 24 + 1 + 2 = 27, and the rest follow.
                for (int k = 2; bien && k < extra.size(); ++k)
                    bien = fEnlazaComoSentencia(escribe, kLineaNumHoja + 1 + k, extra[k]);
                // An insert that worked ends in SQLITE_DONE. A bind that failed above also comes
                // out here, with the reason still on the connection.
                if (!bien || sqlite3_step(escribe) != SQLITE_DONE) return fFallaSqlite(escribe, error, descripcion);
            }
        } else {
            // The same row built as a list of values: the copied columns before NumHoja, then the
            // entry sheet, the exit sheet and the application's own data. A change in the order of
            // columns has to be made in both branches.
            QVector<QVariant> baja;
            if (!f.fPrimeraFila(linea, v, baja, hay)) return fFalla(f, error, descripcion);
            if (hay) {
                if (!a.peso) {
                    a.peso = 0.0;
                    a.pesoCero = true;
                }
                QVariantList valores;
                for (int c = 0; c < kLineaNumHoja; ++c) valores << (esFecha(c) ? fFechaONulo(baja[c]) : baja[c]);
                valores << propias(baja[kLineaNumHoja + 1].toDouble(), baja[kLineaNumHoja],
                                   fFechaDeValor(baja[kLineaFechaBaja]), fFechaDeValor(baja[kLineaFecNac]),
                                   baja[kLineaGuiaBaja].toString(), *a.peso);
                if (!f.fEjecutaEnCache(insercion, valores)) return fFalla(f, error, descripcion);
            }
        }
        // An animal with no exit line that fits is left out without an error, so `escritas` can be
        // lower than the number of animals. Noting the code here also keeps one listed twice from
        // being written twice.
        if (hay) {
            ++escritas;
            yaEscritos.insert(codigo.toUpper());
        }
        if (avance) avance(i + 1, animales.size());
    }
    // Without the confirmation no row is kept, so the count goes back to 0.
    if (!unidad.fConfirma()) {
        escritas = 0;
        return fFalla(f, error, descripcion);
    }
    return true;
}
}  // namespace

bool fGuardaSolicitudPrima(const QString& expediente, const clsPeriodoSolicitud& periodo,
                           QVector<clsAnimalSolicitud>& animales, int& escritas, int& error, QString& descripcion,
                           const std::function<void(int, int)>& avance) {
    return fGuardaFilas(fPrimaSacrificio(), expediente, periodo, {}, animales, escritas, error, descripcion, avance);
}

// `documentos` goes by position to BovinoSac, FotocLibro, CertiMata, CopiaCerti, CarneCalidad and
// IdentifIndiv; a missing one is stored as "N".
bool fGuardaSolicitudCalidad(const QString& expediente, const clsPeriodoSolicitud& periodo, const QStringList& documentos,
                             QVector<clsAnimalSolicitud>& animales, int& escritas, int& error, QString& descripcion,
                             const std::function<void(int, int)>& avance) {
    return fGuardaFilas(fPrimaCalidad(), expediente, periodo, documentos, animales, escritas, error, descripcion, avance);
}

// Counts by the group code stored when the animal was saved, so redefining a band's ages later
// does not move saved animals. A read that fails counts as 0.
qint64 fCuentaGrupoSolicitud(const QString& expediente, const QString& grupo, const clsTablasPrima& tablas) {
    QString v;
    if (!gConFiches().fDameValor(S("SELECT COUNT(*) FROM ") + tablas.historia + S(" WHERE Expediente = ? AND IdExp = ? AND Grupo = ?"),
                                 {expediente.trimmed(), fGranja(), grupo}, v))
        return 0;
    return v.toLongLong();
}

// Compared as text after trimming: "2 " gives "2", while "7", "02" and an empty code give "0".
QString fRegionSolicitud() {
    const QString r = fDameComunidad().trimmed();
    return r == QLatin1String("1") || r == QLatin1String("2") ? r : S("0");
}


namespace {
// The band counts of the form: "0" for a band the farm does not have, none past four bands.
QStringList fCuentasFormulario(const QString& expediente, const QVector<clsGrupoSolicitud>& grupos,
                               const clsTablasPrima& tablas) {
    // Four entries in each case, because the form's parameters index them without a check. With
    // two bands the result is their counts and two "0"; with none, or more than four, the four
    // texts stay empty.
    QStringList cuentas(4);
    if (!grupos.isEmpty() && grupos.size() <= 4)
        for (int b = 0; b < 4; ++b)
            cuentas[b] = b < grupos.size() ? QString::number(fCuentaGrupoSolicitud(expediente, grupos[b].codigo, tablas))
                                           : S("0");
    return cuentas;
}

// Parameters 1 to 23 of the application form (both kinds); "Cantidad6" as given.
void pParametrosFormulario(QStringList& n, QVariantList& v, int copia, const QString& anio, const QString& animales,
                           const QString& documentos, const QStringList& cuentas, const clsDatosGranjaPrima& g,
                           const QVector<clsGrupoSolicitud>& grupos) {
    // Names and values are two parallel lists, so each name added needs its value at the same
    // place. The 23 are 5 here, 8 lines, the number of animals and 9 more quantities.
    n << S("Ejemplar") << S("Año") << S("Poblacion") << S("Titular") << S("Nif");
    v << QString::number(copia) << anio << g.localidad << g.nombreTitular << g.cifExplotacion;
    for (int b = 0; b < 8; ++b) {
        n << S("Linea") + QString::number(b + 1);
        // The bands go round twice: Linea1 to Linea4 carry their descriptions, Linea5 to Linea8
        // their abbreviations. With b = 5, k is 1, so Linea6 is the abbreviation of the second
        // band; a band the farm lacks leaves its line empty.
        const int k = b % 4;
        v << (k < grupos.size() ? (b < 4 ? grupos[k].descripcion : grupos[k].abreviatura) : QString());
    }
    n << S("Cantidad1");
    v << animales;
    for (int c = 2; c <= 10; ++c) {
        n << S("Cantidad") + QString::number(c);
        // Cantidad2 to Cantidad5 take counts 0 to 3 and Cantidad7 to Cantidad10 the same four
        // again; for example c = 8 gives index 1, as c = 3 does.
        v << (c == 6 ? documentos : cuentas[c < 6 ? c - 2 : c - 7]);
    }
}
}  // namespace

void pImprimeSolicitudPortada(const QString& anio, const clsDatosGranjaPrima& g,
                              const std::function<void(clsAvisos&)>& avisa) {
    pImprimePapelPrima(S("LSoliUnifPortada.RPT"), {S("Ejercicio"), S("Poblacion"), S("Titular")},
                       {anio, g.localidad, g.nombreTitular}, avisa);
}

void pImprimeFormularioSolicitud(const clsImpresionSolicitud& s, const QString& plantilla, int copias,
                                 const QString& anio, const clsDatosGranjaPrima& g,
                                 const QVector<clsGrupoSolicitud>& grupos) {
    const QString expediente = s.expediente.trimmed();
    QString documentos;
    const bool conGrupos = !grupos.isEmpty();
    // Asked once, before the copies, so that they all carry the same answer, and only when the
    // farm has age groups. A question answered with false leaves the quantity empty.
    if (conGrupos && s.pideDocumentos && !s.pideDocumentos(s.animales, documentos)) documentos.clear();
    const QStringList cuentas = fCuentasFormulario(expediente, grupos, fPrimaSacrificio());
    for (int copia = 0; copia < copias; ++copia) {
        QStringList n;
        QVariantList v;
        pParametrosFormulario(n, v, copia, anio, s.animales, documentos, cuentas, g, grupos);
        n << S("Explotacion") << S("Domicilio");
        // The address is filled only for a third-party application whose farm data were found;
        // otherwise the parameter still goes out, but empty.
        v << g.nombre
          << (s.terceros && g.hay ? g.direccion + S(" ") + g.localidad + S(" ( ") + g.provincia.toUpper() + S(" ) ")
                                  : QString());
        pImprimePapelPrima(plantilla, n, v, s.pAvisos);
    }
}

// The quality-beef form counts the bands in its own history, leaves Cantidad6 empty and adds the
// six document marks, the same for its two copies.
void pImprimeFormularioCalidad(const QString& expedienteCampo, const QString& plantilla, const QString& anio,
                               const QString& animales, const QStringList& marcas, const clsDatosGranjaPrima& g,
                               const QVector<clsGrupoSolicitud>& grupos, const std::function<void(clsAvisos&)>& avisa) {
    const QString expediente = expedienteCampo.trimmed();
    const QStringList cuentas = fCuentasFormulario(expediente, grupos, fPrimaCalidad());
    // These are the form's parameter names, which differ from the history's column names but
    // follow the same order, so mark d and flag d speak of the same document.
    const char* const nombres[6] = {"BovSac", "FotLibro", "CertMata", "CopiaCert", "CarneCalidad", "IdenIndiv"};
    for (int copia = 0; copia < 2; ++copia) {
        QStringList n;
        QVariantList v;
        pParametrosFormulario(n, v, copia, anio, animales, QString(), cuentas, g, grupos);
        n << S("Explotacion");
        v << g.nombre;
        for (int d = 0; d < 6; ++d) {
            n << S(nombres[d]);
            v << marcas.value(d);
        }
        pImprimePapelPrima(plantilla, n, v, avisa);
    }
}

// The parameters do not depend on the copy, so they are built once and printed `copias` times.
// Without farm data the farm and the file number go out empty. With `tramos` just three bands are
// named; a fourth would not appear.
void pImprimeAnexoSolicitud(const clsImpresionSolicitud& s, const QString& plantilla, int copias, const QString& anio,
                            bool tramos, const clsDatosGranjaPrima& g, const QVector<clsGrupoSolicitud>& grupos) {
    QStringList n{S("Explotacion"), S("Codigo"), S("FechaDesde"), S("FechaHasta"), S("CIF"), S("Expediente"),
                  S("Procedencia"), S("Titulo"), S("Año"), S("Titular"), S("Poblacion")};
    QVariantList v{g.hay ? g.id + S("  ") + g.nombre : QString(), g.codigoOficial, s.desde, s.hasta,
                   g.cifExplotacion, g.hay ? s.expediente.trimmed() : QString(), QString(), s.titulo.trimmed(),
                   anio, g.nombreTitular, g.localidad};
    if (tramos)
        for (int b = 0; b < 3; ++b) {
            n << S("Tramo") + QString::number(b + 1);
            v << (b < grupos.size() ? grupos[b].descripcion : QString());
        }
    for (int copia = 0; copia < copias; ++copia) pImprimePapelPrima(plantilla, n, v, s.pAvisos);
}

// Prints a single copy and takes its number, because the caller makes the work table anew before
// each one. With `tramos` and no groups the three Tramo parameters are still passed, empty.
void pImprimeAnexoCalidad(const clsImpresionSolicitud& s, const QString& plantilla, int copia, const QString& anio,
                          bool tramos, const clsDatosGranjaPrima& g, const QVector<clsGrupoSolicitud>& grupos) {
    QStringList n{S("Ejemplar"), S("Año"), S("Titular"), S("Numero"), S("Explotacion"), S("Codigo"),
                  S("Procedencia"), S("FechaDesde"), S("FechaHasta"), S("Expediente"), S("Titulo"),
                  S("Poblacion"), S("CIF")};
    QVariantList v{QString::number(copia), anio, g.nombreTitular, g.nombreTitular, g.nombre, g.codigoOficial,
                   QString(), s.desde, s.hasta, g.hay ? s.expediente.trimmed() : QString(), s.titulo.trimmed(),
                   g.localidad, g.cifExplotacion};
    if (tramos)
        for (int b = 0; b < 3; ++b) {
            n << S("Tramo") + QString::number(b + 1);
            v << (b < grupos.size() ? grupos[b].descripcion : QString());
        }
    pImprimePapelPrima(plantilla, n, v, s.pAvisos);
}

// An application without saved animals leaves the formula empty, and the print is then limited by
// the farm alone.
void pImprimeHojasSolicitud(const QString& expedienteCampo, const std::function<void(clsAvisos&)>& avisa,
                            const clsTablasPrima& tablas) {
    QString formula;
    pFormulaHojasExpediente(tablas, formula, expedienteCampo.trimmed());
    pImprimeHojasFormula(formula, avisa);
}

void pImprimeHojasFormula(QString formula, const std::function<void(clsAvisos&)>& avisa) {
    const clsDatosGranjaPrima g = fDatosGranjaPrima();
    const QString plantilla = g.altaBajaSN.trimmed() == QLatin1String("S") ? S("LCenso.RPT") : S("LCensoSin.RPT");
    const QString granja = fEntreComillas(fGranja());
    // A sheet number says nothing about the farm, so the farm's condition is always joined. The
    // sheets arrive within one pair of brackets; without them the "And" would bind only to the
    // last sheet of the OR.
    formula = formula.isEmpty() ? S("{HistGana.IdExp} = ") + granja : formula + S(" And {HistGana.IdExp} = ") + granja;
    pImprimePapelPrima(plantilla, {S("Comunidad"), S("Tipo")}, {fDameComunidad(), fDameFormatoLibro()}, avisa, formula);
}

namespace {
// The annex listing that could not be made, after the fill's own notices.
void pListadoNoGenerado(clsAvisos& avisos, const QString& titulo, int icono) {
    avisos.pAnade(S("No se ha podido generar el Listado de Solicitud de ayudas al Scrificio de Bovinos"), titulo, icono);
}
// The print's notices, handed to the window at once.
void pAvisaSolicitud(const clsImpresionSolicitud& s, clsAvisos& avisos) {
    // Nothing is handed over without notices, and the callback itself may be absent.
    if (s.pAvisos && !avisos.fVacio()) s.pAvisos(avisos);
}
}  // namespace

// Region 2 has its own papers and returns early. The others print the form, the annex and the
// register sheets, with a cover before them in region 0 only. The annex lists a work table, so
// that table has to be filled just before it is printed.
void pImprimeSolicitudPrima(const clsImpresionSolicitud& s) {
    const QString region = fRegionSolicitud();
    const QString expediente = s.expediente.trimmed();
    const QString orden = s.porFecha ? S("1") : QString();
    const clsDatosGranjaPrima g = fDatosGranjaPrima();
    const QVector<clsGrupoSolicitud> grupos = fGruposSolicitud();
    if (region == QLatin1String("2")) {
        if (s.anexoDocumentacion) s.anexoDocumentacion();
        for (int copia = 0; copia < 2; ++copia) {
            bool ok = true;
            pImprimeAnexo2PS0(expediente, QString(), ok, copia, s.hasta, s.pAvisos);
        }
        // Starts as true because pGeneraTempCyL leaves it alone when the application has no
        // exported animal in range; the listing is then printed from an empty table rather than
        // reported as a failure.
        bool ok = true;
        clsAvisos avisos;
        pGeneraTempCyL(expediente, orden, ok, avisos);
        if (!ok) {
            pListadoNoGenerado(avisos, S("ERROR"), Icono::Error);
            pAvisaSolicitud(s, avisos);
            return;
        }
        pImprimeAnexo2PS2(expediente, orden, ok, 2, s.hasta, s.pAvisos);
        return;
    }
    const bool region0 = region == QLatin1String("0");
    // The third-party option counts only in region 0. The copy `datos` carries the corrected flag,
    // so the form of region 1 does not print the address even when the option was ticked.
    const bool terceros = region0 && s.terceros;
    if (region0) pImprimeSolicitudPortada(fAnioSolicitud(s.hasta), g, s.pAvisos);
    clsImpresionSolicitud datos = s;
    datos.terceros = terceros;
    pImprimeFormularioSolicitud(datos, region0 ? (terceros ? S("LSoliUni2010.RPT") : S("LisOfi03.RPT")) : S("LPrSacEx.RPT"),
                                2, fAnioSolicitud(s.hasta), g, grupos);
    bool ok = false;
    clsAvisos avisos;
    pGeneraTempSacri(expediente, orden, ok, avisos);
    if (!ok) pListadoNoGenerado(avisos, S("ERROR"), Icono::Error);
    // Handed over even after a good fill, which may have left notices of its own.
    pAvisaSolicitud(s, avisos);
    if (ok)
        pImprimeAnexoSolicitud(datos, region0 ? (terceros ? S("LPrimSac2010.RPT") : S("LPrimSac1.RPT")) : S("LPrSa1Ex.RPT"),
                               1, fAnioSolicitud(s.hasta), region0, g, grupos);
    // Does not depend on the annex: the register sheets are printed even when the work table could
    // not be filled.
    pImprimeHojasSolicitud(expediente, s.pAvisos);
}

// The same sequence of cover, form, annex and sheets for quality beef, with no branch of its own
// for region 2, which here takes the templates of region 1.
void pImprimeSolicitudCalidad(const clsImpresionSolicitud& s, const QVector<bool>& cajas) {
    const QString region = fRegionSolicitud();
    const bool region0 = region == QLatin1String("0");
    const QString expediente = s.expediente.trimmed();
    const QString orden = s.porFecha ? S("1") : QString();
    const QString anio = fAnioSolicitud(s.hasta);
    const clsDatosGranjaPrima g = fDatosGranjaPrima();
    const QVector<clsGrupoSolicitud> grupos = fGruposSolicitud();
    if (region0) pImprimeSolicitudPortada(anio, g, s.pAvisos);
    // the form: the band counts of the quality rows, no documents question, the six boxes
    QStringList marcas;
    // Boxes missing from `cajas` count as not ticked, so six marks always go to the form.
    for (int d = 0; d < 6; ++d) marcas << (cajas.value(d) ? S("1") : S("0"));
    pImprimeFormularioCalidad(expediente, region0 ? S("LSoliPrim2006.RPT") : S("LPrSacEx.RPT"), anio,
                              grupos.isEmpty() ? QString() : s.animales, marcas, g, grupos, s.pAvisos);
    // two annex copies, the work table made anew before each; the bands are not named on it
    for (int copia = 0; copia < 2; ++copia) {
        bool ok = true;
        clsAvisos avisos;
        pGeneraTempSacriCalidad(expediente, orden, ok, avisos);
        // the annex of the other regions is the slaughter-premium one, which lists TempSacri: it
        // gets this application's animals, not those of the last slaughter-premium print
        if (ok && !region0) pGeneraTempSacri(expediente, orden, ok, avisos, fPrimaCalidad().historia);
        // A failed fill loses only this copy of the annex: the loop goes on to the next one, and
        // the sheets are printed afterwards in any case.
        if (!ok) {
            pListadoNoGenerado(avisos, S("ATENCIÓN"), Icono::Aviso);
            pAvisaSolicitud(s, avisos);
            continue;
        }
        pImprimeAnexoCalidad(s, region0 ? S("LSoliPrim2006Anexo.RPT") : S("LPrSa1Ex.RPT"), copia, anio, region0, g, {});
    }
    pImprimeHojasSolicitud(expediente, s.pAvisos, fPrimaCalidad());
}

namespace {
// The file copied to `temporal` by hand, so that the failure is known: the device-error number
// (61 disk full, 75 access to the path or the file, 57 any other input/output error).
int fCopiaConError(const QString& origen, const QString& temporal, QString& error) {
    // Each failure from the copying loop on removes the partial output, so no half-written
    // temporary stays behind; `error` keeps the system's text.
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly)) {
        error = entrada.errorString();
        return entrada.error() == QFileDevice::PermissionsError ? 75 : 57;
    }
    QFile salida(temporal);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = salida.errorString();
        return 75;
    }
    while (!entrada.atEnd()) {
        // Blocks of 65536 bytes. An empty result does not say whether the read failed, so the
        // file's error state is asked after each block.
        const QByteArray trozo = entrada.read(1 << 16);
        if (entrada.error() != QFileDevice::NoError) {
            error = entrada.errorString();
            salida.remove();
            return 57;
        }
        // Fewer bytes written than read is a failure, even without an exception or a negative
        // result.
        if (salida.write(trozo) != trozo.size()) {
            error = salida.errorString();
            const int n = salida.error() == QFileDevice::ResourceError ? 61 : 57;
            salida.remove();
            return n;
        }
    }
    // QFile buffers its writes, so a full disk may show only when the buffer is emptied. Doing it
    // before close() lets the failure be reported.
    if (!salida.flush()) {
        error = salida.errorString();
        const int n = salida.error() == QFileDevice::ResourceError ? 61 : 57;
        salida.remove();
        return n;
    }
    salida.close();
    return 0;
}
}  // namespace

// The file is written whole under a temporary name and only then takes its final one. The checks
// run from the number to the source and then to the folder, so the result names the first that
// fails; only SinDestino and Error carry a device number.
CopiaPrima fCopiaFicheroPrima(const QString& expedienteCampo, const QString& carpetaDestino, QString& error,
                              int* numero) {
    int sinNumero = 0;
    // A caller that does not want the number passes none; the code below writes through `n` either
    // way.
    int& n = numero ? *numero : sinNumero;
    n = 0;
    const QString expediente = expedienteCampo.trimmed();
    if (expediente.isEmpty()) return CopiaPrima::SinExpediente;
    const QString granja = fGranja();
    static const QRegularExpression kGranja(S("^[0-9]{2}$")), kNumero(S("^[0-9]{18}$"));
    // Both texts become part of a path, so only the exact shapes go on: two digits for the farm
    // and the 18 that fVerificaExpedientePrima produces. A number typed without its padding ends
    // as SinOrigen.
    if (!kGranja.match(granja).hasMatch() || !kNumero.match(expediente).hasMatch()) return CopiaPrima::SinOrigen;
    const QString nombre = S("SacriExpte") + expediente + S(".Asc");
    const QString origen = QDir(fCarpetaPrimaExplotacion(fCarpetaDatos(), S("PrimasSa"), granja)).filePath(nombre);
    if (!QFileInfo(origen).isFile()) return CopiaPrima::SinOrigen;
    QString carpeta = carpetaDestino.trimmed();
    // Qt works with forward slashes, so a folder written with backslashes is converted before it
    // is looked for.
    carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) {
        n = 76;
        return CopiaPrima::SinDestino;
    }
    const QString destino = QDir(carpeta).filePath(nombre);
    // a read-only file of that name is not replaced (a rename would go past its protection)
    const QFileInfo anterior(destino);
    // Counts as read-only when none of the three write permissions is present; one of them is
    // enough to go on.
    if (anterior.isFile() &&
        !(anterior.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther))) {
        n = 75;
        error = S("El fichero ") + destino + S(" es de solo lectura");
        return CopiaPrima::Error;
    }
    // Kept in the destination folder, so the final step is a rename within one folder and not a
    // second copy. A temporary left by an earlier run is removed first.
    const QString temporal = destino + S(".tmp");
    QFile::remove(temporal);
    // The assignment inside the condition is intended: it hands the device number to the caller
    // and tests it at once.
    if ((n = fCopiaConError(origen, temporal, error)) != 0) {
        error = S("No se puede escribir ") + temporal + S(": ") + error;
        return CopiaPrima::Error;
    }
    // rename() does not replace: the old file goes only once the new one is complete
    if (QFileInfo::exists(destino) && !QFile::remove(destino)) {
        QFile::remove(temporal);
        n = 75;
        error = S("No se puede reemplazar ") + destino;
        return CopiaPrima::Error;
    }
    if (!QFile::rename(temporal, destino)) {
        QFile::remove(temporal);
        n = 75;
        error = S("No se puede escribir ") + destino;
        return CopiaPrima::Error;
    }
    return CopiaPrima::Correcto;
}
