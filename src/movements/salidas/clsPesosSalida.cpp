/*
 * Estimates when animals will reach their exit weight, lists them in mFilas and prints that list.
 * pMuestraEstimaciones starts a new list from entry weights and stored gains, and keeps each
 * farm's reading in m_lecturas. pMuestraPesadas then appends rows based on real weighings, reusing
 * a reading if the filter still gives the same key, and finally counts the batches. It does not
 * clear the list, so the estimates have to run first. For printing, pCreaTempPesoSalida copies the
 * rows to a session table that the report opened by pImprimePesosSalida names in its sort formula.
 */
#include "movements/salidas/clsPesosSalida.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "masters/Explotaciones.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/clsLectorFilas.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

QString fTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }
// Text joined with + in the census query: empty when a part is missing.
QString fUne(const QVariant& a, const QVariant& b) {
    // The names come from LEFT joins, so a code with no matching master row gives an empty text,
    // not the code alone.
    if (a.isNull() || b.isNull()) return QString();
    return a.toString().trimmed() + QLatin1Char(' ') + b.toString().trimmed();
}
// A number as the report engine's CStr writes it: plain, with the decimal comma.
QString fCStr(double v) { return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }
// 5 March 2024 gives 05/03/2024. An invalid day gives an empty text, which the callers test as "no
// date".
QString fFechaTexto(const QDate& d) {
    if (!d.isValid()) return QString();
    int a = 0, m = 0, dia = 0;
    d.getDate(&a, &m, &dia);
    if (a < 1 || a > 9999) return d.toString(S("dd/MM/yyyy"));
    // dd/mm/yyyy written by hand: the calendar's formatter costs more than the rest of a row
    const char16_t t[10] = {char16_t(u'0' + dia / 10), char16_t(u'0' + dia % 10), u'/', char16_t(u'0' + m / 10),
                            char16_t(u'0' + m % 10), u'/', char16_t(u'0' + a / 1000), char16_t(u'0' + a / 100 % 10),
                            char16_t(u'0' + a / 10 % 10), char16_t(u'0' + a % 10)};
    // The constructor copies the ten characters, so the local array may end with the function.
    return QString(reinterpret_cast<const QChar*>(t), 10);
}

// Columns of the census query.
enum Col {
    // The order has to match the SELECT list below, since rows are read by these positions. The
    // last entry also fixes the column count in fLeeExplotacion, so a new column goes at the end
    // of both, with that count moved to it.
    cGranja, cIdExp, cCodigo, cSerieLote, cFechaAlt, cPesoCompra, cMacho, cRazaTrabajo, cRazaTraNombre,
    cGuiaAlta, cGanancia, cPesoSalida, cNumLote, cLoteNombre, cRaza, cRazaNombre, cProcedencia,
    cProcedenciaNombre, cTipoCanalCodigo, cTipoCanalNombre, cRazaTraCodigo
};

// LEFT joins keep animals whose master rows are missing. The carcass type hangs from the work
// breed, so an animal without a work breed has neither. The text ends inside its WHERE so that
// criteria can be appended with AND.
const char* const kConsultaCenso =
    "SELECT Ganado.Granja, Ganado.IdExp, Ganado.Codigo, Ganado.SerieLote, Ganado.FechaAlt, Ganado.PesoCompra, "
    "Ganado.Macho, Ganado.RazaTrabajo, RazaTra.Nombre, Ganado.GuiaAlta, Ganado.Ganancia, Ganado.PesoSalida, "
    "Ganado.NumLote, Lotes.Nombre, Ganado.Raza, Razas.Nombre, Ganado.Procedencia, Procedencias.Nombre, "
    "TipoCanal.Codigo, TipoCanal.Nombre, RazaTra.Codigo "
    "FROM Ganado LEFT JOIN Razas ON Razas.Codigo = Ganado.Raza "
    "LEFT JOIN Procedencias ON Procedencias.Codigo = Ganado.Procedencia "
    "LEFT JOIN Lotes ON Lotes.Codigo = Ganado.NumLote "
    "LEFT JOIN RazaTra ON RazaTra.Codigo = Ganado.RazaTrabajo "
    "LEFT JOIN TipoCanal ON RazaTra.TipoCanal = TipoCanal.Codigo "
    "WHERE Ganado.Codigo <> ''";

double fRedondeoPar(double x) { return std::nearbyint(x); }  // the default rounding mode: halves to even

QDate fDiaEstimaSalida(const QDate& fecha, double peso, double objetivo, double ganancia) {
    if (!fecha.isValid()) return {};
    qint64 dias = 0;
    // From 100 to 300 at 1.5 a day: 133.33 + 0.5 = 133.83, so 134 days. A whole quotient lands on
    // a half and goes to the even number: 200 stays 200, 201 becomes 202. Without gain the days
    // stay 0 and the result is the starting date itself.
    if (ganancia != 0) dias = static_cast<qint64>(fRedondeoPar((objetivo - peso) / ganancia + 0.5));
    return fecha.addDays(dias);
}

// A day worked out for a row, with its text: the day is the one the text reads as (a year of
// other than four digits is written in a form that reads as no date).
struct clsDiaTexto {
    QString texto;
    QDate dia;
};
clsDiaTexto fDiaTexto(const QDate& d) {
    clsDiaTexto r{fFechaTexto(d), d};
    // Reading the text back keeps later comparisons and the stored day in step with what the row
    // shows.
    if (d.isValid() && (d.year() < 1000 || d.year() > 9999)) r.dia = fFechaDeTexto(r.texto);
    return r;
}
}  // namespace

QString fEstimaFechaSalida(const QDate& fecha, double peso, double objetivo, double ganancia) {
    return fFechaTexto(fDiaEstimaSalida(fecha, peso, objetivo, ganancia));
}

QString fEstimaFechaSalida(const QString& fecha, double peso, double objetivo, double ganancia) {
    // A text that is no date becomes an invalid day, and the result is then empty.
    return fEstimaFechaSalida(fFechaDeTexto(fecha.trimmed()), peso, objetivo, ganancia);
}

// An animal of 100 kilos that entered 10 days ago and gains 1.5 a day gives 115. An entry today or
// later leaves the weight as it is, while an invalid date gives 0 and not the weight.
double fEstimaPesoActual(const QDate& fecha, double peso, double ganancia, const QDate& hoy) {
    if (!fecha.isValid()) return 0;
    const qint64 span = fecha.daysTo(hoy);
    return span > 0 ? peso + ganancia * static_cast<double>(span) : peso;
}

QStringList clsPesosSalida::fOpcionesAgrupa() {
    // pAnadeFilaPesada compares these texts literally and writes the chosen one into the batch
    // text, where pRellenaTempPesoSalida looks for it again. A changed text must change there too;
    // "Lote" has no branch of its own and is the fallback.
    return {S("Lote"), S("Fecha Alta"), S("Guia Alta"), S("Corral"), S("Raza Trabajo"), S("Tipo Canal")};
}

QStringList clsPesosSalida::fOpcionesOrden() {
    // Positions match the field names in fCampoOrden one to one, so an entry added or moved here
    // has to be added or moved there.
    return {S("Granja"), S("IdExp"), S("Codigo"), S("Guia Alta"), S("Raza"), S("Procedencia"), S("Corral"), S("Sexo"),
            S("Lote"), S("Raza Trabajo"), S("Fecha Alta"), S("Peso Compra"), S("Peso Actual"), S("Peso Salida"),
            S("Desviacion"), S("Fecha Salida")};
}

QString clsPesosSalida::fCampoOrden(int posicion) {
    static const char* const campos[] = {"Granja", "IdExp", "Codigo", "GuiaAlta", "Raza", "Procedencia",
                                         "Corral", "Sexo", "Lote", "RazaTra", "FechaAlta", "PesoCompra",
                                         "PesoActual", "PesoSalida", "Desviacion", "FechaSalida"};
    // A position outside the 16 entries falls back to 8, which is "Lote".
    if (posicion < 0 || posicion >= 16) posicion = 8;
    return S(campos[posicion]);
}

template <class Escribe>
const QString& clsPesosSalida::clsTextosNumero::fTexto(double v, Escribe escribe) {
    // The bit pattern is the key, so a NaN finds its own entry again and 0 and -0 are kept apart.
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    const auto it = m_hechos.constFind(bits);
    if (it != m_hechos.constEnd()) return *it;
    // The cap bounds memory by starting over when the store is full. The returned reference points
    // into the store, so a caller has to use or copy it before asking for another number.
    if (m_hechos.size() >= 65536) m_hechos.clear();
    return *m_hechos.insert(bits, escribe(v));
}

const QString& clsPesosSalida::fNumero(double v) {
    // The text depends on the format as well as the number, which is why pOlvidaUniones empties
    // this store when the format changes. The fCStr store needs no such step, its format being
    // fixed.
    return m_numeros.fTexto(v, [this](double x) { return fFormatoNumero(x, m_formatoNumeros); });
}

const QString& clsPesosSalida::fCStrNumero(double v) { return m_cstr.fTexto(v, fCStr); }

// Each condition and its values are added together, so the order of the question marks and of the
// list stays the same. Blank criteria add neither.
QString clsPesosSalida::fUneCriterios(QVariantList& valores) const {
    const clsFiltroPesosSalida& f = mFiltro;
    QString sql;
    const auto fIgual = [&](const QString& columna, const QString& valor) {
        if (valor.trimmed().isEmpty()) return;
        sql += S(" AND ") + columna + S(" = ?");
        valores << valor.trimmed();
    };
    fIgual(S("Ganado.Codigo"), f.codigo);
    fIgual(S("Ganado.Raza"), f.raza);
    fIgual(S("Ganado.NumLote"), f.corral);
    fIgual(S("Ganado.Procedencia"), f.procedencia);
    fIgual(S("Ganado.GuiaAlta"), f.guiaAlta);
    fIgual(S("Ganado.ClavControl"), f.clave);
    const auto fEntre = [&](const QString& columna, const QString& desde, const QString& hasta) {
        const QDate d = fFechaDeTexto(desde.trimmed()), h = fFechaDeTexto(hasta.trimmed());
        if (!d.isValid() || !h.isValid()) return;  // one bound alone adds no condition
        // The end is the day after the last one, exclusive, so a time of day on the last day still
        // counts: up to 31/03 becomes < 01/04.
        sql += S(" AND ") + columna + S(" >= ? AND ") + columna + S(" < ?");
        valores << d << h.addDays(1);
    };
    fEntre(S("Ganado.FechaNac"), f.fecNacDesde, f.fecNacHasta);
    fEntre(S("Ganado.FechaAlt"), f.fecAltaDesde, f.fecAltaHasta);
    fIgual(S("Ganado.SerieLote"), f.lote);
    fIgual(S("Ganado.Granja"), f.granja);
    fIgual(S("RazaTra.Codigo"), f.razaTrabajo);
    fIgual(S("TipoCanal.Codigo"), f.tipoCanal);
    // Any other value of the sex filter means both sexes and adds no condition.
    if (f.sexo == S("M") || f.sexo == S("H")) fIgual(S("Ganado.Macho"), f.sexo);
    if (f.anio > 0) {
        // Year 2024 becomes >= 01/01/2024 and < 01/01/2025. It applies on top of an entry date
        // range if both are given; the month is filtered after the read, in fLeeExplotacion.
        sql += S(" AND Ganado.FechaAlt >= ? AND Ganado.FechaAlt < ?");
        valores << QDate(f.anio, 1, 1) << QDate(f.anio + 1, 1, 1);
    }
    return sql;
}

// The text is replaced but the values are appended, so the caller has to pass an empty list.
void clsPesosSalida::pDameSQLPesosSalida(QString& texto, QVariantList& valores) const {
    texto = S(kConsultaCenso) + fUneCriterios(valores);
}

QStringList clsPesosSalida::fExplotaciones(bool conDefecto, bool& ok) const {
    return fExplotacionesRecorrido(mFiltro.todas, conDefecto, ok);
}

bool clsPesosSalida::fFallaExplotaciones() {
    QString e = S("No se han podido leer las explotaciones a consultar");
    const QString causa = gConEmpresas().fUltimaDescripcion().trimmed();
    if (!causa.isEmpty()) e += S("\r") + causa;
    mErrores << e;
    // The result is false in every case, so a caller can report and leave in one statement.
    return false;
}

bool clsPesosSalida::pMuestraEstimaciones() {
    mFilas.clear();
    mErrores.clear();
    bool ok = true;
    m_lecturas.clear();
    const QStringList explotaciones = fExplotaciones(false, ok);
    if (!ok) return fFallaExplotaciones();
    for (const QString& codigo : explotaciones) {
        clsVisitaExplotacion visita;
        // A farm that does not open is passed over, and one whose read fails leaves its text in
        // mErrores. Neither stops the others: true means that the list of farms could be read.
        if (visita.fAbre(codigo)) pCargaEstimacionesExplotacion(visita.fConexion(), codigo);
    }
    return true;
}

bool clsPesosSalida::pMuestraPesadas() {
    bool ok = true;
    const QStringList explotaciones = fExplotaciones(true, ok);
    if (!ok) {
        m_lecturas.clear();
        return fFallaExplotaciones();
    }
    for (const QString& codigo : explotaciones) {
        clsVisitaExplotacion visita;
        // A farm with no saved reading under the same key is read here on the spot.
        if (visita.fAbre(codigo)) pCalculaPesadasExplotacion(visita.fConexion(), codigo);
    }
    m_lecturas.clear();
    // Runs once, after the last farm, because it counts estimates and weighings together and
    // changes the batch texts it counts by.
    pCuentaPartidas();
    return true;
}

// Builds the key that tells whether a saved reading still fits. The month is part of it because it
// filters rows outside the SQL. Weight limits, exit date and grouping are left out since they do
// not affect what is read, so changing them still reuses the reading. The separator keeps the
// values 1, 23 distinct from 12, 3.
QString clsPesosSalida::fClaveLectura(const QString& codigo) const {
    QString sql;
    QVariantList valores;
    pDameSQLPesosSalida(sql, valores);
    sql += QChar(1) + codigo + QChar(1) + QString::number(mFiltro.mes);
    for (const QVariant& v : valores)
        sql += QChar(1) + (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
    return sql;
}

bool clsPesosSalida::fLeeExplotacion(clsConexionBD& con, const QString& codigo, clsLecturaExplotacion& l) {
    const clsFiltroPesosSalida& f = mFiltro;
    QString sql;
    QVariantList valores;
    pDameSQLPesosSalida(sql, valores);
    // The farm's question mark comes last in the text, so its value has to follow those of the
    // criteria.
    sql += S(" AND Ganado.IdExp = ? ORDER BY Ganado.Codigo");
    valores << codigo;
    const auto fFalla = [&](const QString& e) {
        mErrores << e;
        return false;
    };
    {
        // the census read once, straight from the reader: the numbers as numbers, the texts that
        // repeat down the rows shared
        clsLectorFilas c(con, sql, valores);
        if (!c.fValida()) return fFalla(c.fError());
        constexpr int kColumnas = cRazaTraCodigo + 1;
        while (c.fSiguiente()) {
            QVector<QVariant> r(kColumnas);
            // A null column stays a null QVariant, which the later isNull tests rely on. The
            // animal code differs from row to row, so it is read as a plain value and not through
            // the shared texts.
            for (int i = 0; i < kColumnas; ++i) {
                if (i == cFechaAlt)
                    r[i] = c.fNulo(i) ? QVariant() : QVariant(c.fFecha(i));  // the day, read once
                else if (i == cPesoCompra || i == cGanancia || i == cPesoSalida || i == cCodigo)
                    r[i] = c.fValor(i);
                else if (!c.fNulo(i)) r[i] = c.fTextoComun(i);
            }
            l.censo.append(std::move(r));
        }
        // A failure midway ends the loop just as the last row does; without this test a partial
        // census would pass as complete.
        if (!c.fError().isEmpty()) return fFalla(c.fError());
    }
    // entry year and month of the filter
    if (f.mes > 0) {
        // Only the month is compared, so without a year filter 3 keeps March of every year. An
        // animal without an entry date has month 0 and drops out.
        QVector<QVector<QVariant>> quedan;
        for (const auto& r : l.censo)
            if (fFechaDeValor(r.at(cFechaAlt)).month() == f.mes) quedan << r;
        l.censo = quedan;
    }
    // Names of the farm units and farms, read once.
    // (each read asks for all its rows: the count is also the most rows wanted)
    QVector<QVector<QVariant>> g;
    long k = 0;
    // Keys are in upper case to match the lookup in fNombreComun. If this read fails the rows are
    // still made, with the code and no name.
    if (gConTablas().fDameMatriz(S("SELECT Codigo, Descripcion FROM Granjas"), {}, g, k))
        for (const auto& r : g) l.granjas.insert(fTexto(r.at(0)).toUpper(), fTexto(r.at(1)));
    // Reset because the previous read left its own count here, which would limit this one.
    k = 0;
    if (gConEmpresas().fDameMatriz(S("SELECT Codigo, Nombre FROM Empresa"), {}, g, k))
        for (const auto& r : g) l.empresas.insert(fTexto(r.at(0)).toUpper(), fTexto(r.at(1)));
    // Weighings of the farm: earliest and latest of each animal.
    clsLectorFilas p(con, S("SELECT CodAnimal, Fecha, Kilos FROM Pesadas WHERE IdExp = ? ORDER BY CodAnimal, Fecha"),
                     {codigo});
    if (!p.fValida()) return fFalla(p.fError());
    // an animal's weighings follow one another: its code is made and found once for them
    QByteArray ultimo;
    bool hayUltimo = false;
    QHash<QString, clsPesadasAnimal>::iterator it;
    while (p.fSiguiente()) {
        const QDate d = p.fFecha(1);
        // A weighing without a date cannot be placed in time and is ignored.
        if (!d.isValid()) continue;
        const double kilos = p.fNumero(2);
        const QByteArrayView codigo = p.fUtf8(0);
        if (!hayUltimo || codigo != QByteArrayView(ultimo)) {
            // The view owns no bytes, so a copy is kept to compare with the next row.
            ultimo = codigo.toByteArray();
            hayUltimo = true;
            const QString animal = QString::fromUtf8(ultimo).trimmed().toUpper();
            // The runs are told apart by raw bytes, but the map by trimmed upper case, so codes
            // written differently can meet in one entry. The iterator is set again at each change
            // of code, hence after every insertion.
            it = l.pesadas.find(animal);
            if (it == l.pesadas.end()) {
                // The first weighing stands as both earliest and latest; equal dates later mean
                // that no gain can be measured.
                it = l.pesadas.insert(animal, {d, d, kilos, kilos});
                continue;
            }
        }
        // Rows come in date order, so a later day replaces the latest. Of several weighings on
        // that same day the first one read stays.
        if (d > it->ultima) {
            it->ultima = d;
            it->kilosUltima = kilos;
        }
    }
    if (!p.fError().isEmpty()) return fFalla(p.fError());
    return true;
}

// Remembers the last pair of each slot, so consecutive rows with equal values share one text.
// Slots 0 to 4 are used through here and 5 and 6 through fNombreComun; two columns on one slot
// would keep displacing each other.
const QString& clsPesosSalida::fUneComun(int columna, const QVariant& a, const QVariant& b) {
    clsUnion& u = m_uniones[columna];
    if (!u.hay || u.a != a || u.b != b) {
        u.hay = true;
        u.a = a;
        u.b = b;
        u.texto = fUne(a, b);
    }
    return u.texto;
}

const QString& clsPesosSalida::fNombreComun(int columna, const QVariant& codigo, const QHash<QString, QString>& nombres) {
    clsUnion& u = m_uniones[columna];
    // Only the code is compared, not the table of names, so pOlvidaUniones has to run before rows
    // of another reading are made.
    if (!u.hay || u.a != codigo) {
        u.hay = true;
        u.a = codigo;
        const QString c = fTexto(codigo);
        u.texto = c + QLatin1Char(' ') + nombres.value(c.toUpper());
    }
    return u.texto;
}

void clsPesosSalida::pOlvidaUniones() {
    // Dropping the flag is enough to force each slot to be built again at its next use.
    for (clsUnion& u : m_uniones) u.hay = false;
    QString formato = gSesion().formatoCantidad.trimmed();
    if (formato.isEmpty()) formato = S("#,##0.00");
    // Number texts stay good from farm to farm, so they are dropped only when the session's format
    // has changed.
    if (formato != m_formatoNumeros) {
        m_numeros.pVacia();
        m_formatoNumeros = formato;
    }
}

// Turns one census row into a list row. Positions 0 to 17 follow the order of
// kCamposTempPesoSalida, because the print step copies them by index; 18 is the batch text and 19
// its count.
void clsPesosSalida::pAnadeFilaPesada(const clsLecturaExplotacion& l, const QVector<QVariant>& r,
                                      clsFilaPesoSalida::Tipo tipo, double ganancia, const QString& fechaSalida,
                                      const QDate& diaSalida, double desviacion) {
    clsFilaPesoSalida fila;
    fila.tipo = tipo;
    fila.idExp = fTexto(r.at(cIdExp));
    fila.pPon(0, fNombreComun(5, r.at(cGranja), l.granjas));
    fila.pPon(1, fNombreComun(6, r.at(cIdExp), l.empresas));
    fila.pPon(2, fTexto(r.at(cCodigo)));
    fila.pPon(3, fTexto(r.at(cSerieLote)));
    const QDate alta = fFechaDeValor(r.at(cFechaAlt));
    fila.pPon(4, alta, fFechaTexto(alta));
    const double compra = r.at(cPesoCompra).toDouble();
    fila.pPon(5, compra, fNumero(compra));
    fila.pPon(6, fTexto(r.at(cMacho)));
    fila.pPon(7, fUneComun(0, r.at(cRazaTrabajo), r.at(cRazaTraNombre)));
    fila.pPon(8, fTexto(r.at(cGuiaAlta)));
    if (tipo == clsFilaPesoSalida::Banda)
        fila.pPon(9, ganancia, fCStrNumero(ganancia));
    else
        fila.pPon(9, ganancia, fNumero(ganancia));
    // The gain passed in is the one projected, so a weighing row uses its measured gain and the
    // others the stored one. The result is rounded before it is kept, so value and text agree.
    double actual = fEstimaPesoActual(alta, compra, ganancia, mHoy);
    pRedondea(actual, mDecimales);
    fila.pPon(10, actual, fNumero(actual));
    // Kept as a date when there is one, otherwise as the text; pRellenaTempPesoSalida handles both
    // forms.
    fila.pPon(11, diaSalida.isValid() ? QVariant(diaSalida) : QVariant(fechaSalida), fechaSalida);
    const double salida = r.at(cPesoSalida).toDouble();
    fila.pPon(12, salida, fNumero(salida));
    fila.pPon(13, desviacion, fNumero(desviacion));
    fila.pPon(14, fUneComun(1, r.at(cNumLote), r.at(cLoteNombre)));
    fila.pPon(15, fUneComun(2, r.at(cRaza), r.at(cRazaNombre)));
    fila.pPon(16, fUneComun(3, r.at(cProcedencia), r.at(cProcedenciaNombre)));
    fila.pPon(17, fUneComun(4, r.at(cTipoCanalCodigo), r.at(cTipoCanalNombre)));
    // the batch text
    const QString& agrupa = mFiltro.agrupa;
    QVariant valorGrupo;
    if (agrupa == QStringLiteral("Fecha Alta"))
        valorGrupo = r.at(cFechaAlt).isNull() ? QVariant() : QVariant(fFechaTexto(alta));
    else if (agrupa == QStringLiteral("Guia Alta"))
        valorGrupo = r.at(cGuiaAlta);
    else if (agrupa == QStringLiteral("Corral"))
        valorGrupo = r.at(cLoteNombre);
    else if (agrupa == QStringLiteral("Raza Trabajo"))
        valorGrupo = r.at(cRazaTraNombre);
    else if (agrupa == QStringLiteral("Tipo Canal"))
        valorGrupo = r.at(cTipoCanalNombre);
    else
        valorGrupo = r.at(cSerieLote);
    // the batch text written into one buffer
    QString partida;
    partida.reserve(160);
    // With no group value the text starts directly at the entry date, without group name or label.
    // Otherwise it reads like "Corral Norte   Fecha Alta: 05/03/2024   Peso Compra: 120,5" and so
    // on.
    if (!valorGrupo.isNull()) {
        partida.append(agrupa).append(QLatin1Char(' ')).append(valorGrupo.toString().trimmed());
        partida.append(QLatin1String("   Fecha Alta: "));
    }
    partida.append(fila.texto.at(4)).append(QLatin1String("   Peso Compra: ")).append(fCStrNumero(compra));
    // This text is also the key of the batch count: two animals fall in one batch only if dates,
    // weights and gain read the same. Weighing rows use the gain as formatted for its column, the
    // others its plain form.
    partida.append(QLatin1String("   Ganancia: "))
        .append(tipo == clsFilaPesoSalida::Pesada ? fila.texto.at(9) : fCStrNumero(ganancia));
    partida.append(QLatin1String("   Peso Actual: ")).append(fila.texto.at(10));
    partida.append(QLatin1String("   Fecha Salida: ")).append(fechaSalida);
    partida.append(QLatin1String("   Peso Salida: ")).append(fila.texto.at(12));
    fila.pPon(18, partida);
    // A placeholder until pCuentaPartidas knows how many rows share the batch.
    fila.pPon(19, QString());
    mFilas.append(std::move(fila));
}

bool clsPesosSalida::pCargaEstimacionesExplotacion(clsConexionBD& con, const QString& codigo) {
    clsLecturaGuardada& g = m_lecturas[codigo];
    // Starts from an empty reading, so nothing left under this farm can mix with the new rows.
    g = clsLecturaGuardada();
    if (!fLeeExplotacion(con, codigo, g.lectura)) {
        // A half-read farm must not stay for the weighings step to reuse. The reference g is dead
        // after this, hence the immediate return.
        m_lecturas.remove(codigo);
        return false;
    }
    g.clave = fClaveLectura(codigo);
    const clsLecturaExplotacion& l = g.lectura;
    pOlvidaUniones();
    const clsFiltroPesosSalida& f = mFiltro;
    // Blank limits open the band: 0 below and 9999 above.
    const double D = fValorNumero(f.kilosDesde.trimmed().isEmpty() ? S("0") : f.kilosDesde);
    const double H = fValorNumero(f.kilosHasta.trimmed().isEmpty() ? S("9999") : f.kilosHasta);
    const QDate E = fFechaDeTexto(f.fechaSalida.trimmed());
    mFilas.reserve(mFilas.size() + l.censo.size());  // one row at most per animal
    // band pass, then the pass below the band
    for (int pasada = 0; pasada < 2; ++pasada) {
        // Restarts with each pass, so the progress runs up to the census size twice.
        int hechas = 0;
        for (const auto& r : l.censo) {
            if (pProgreso) pProgreso(++hechas, l.censo.size());
            if (r.at(cPesoCompra).isNull()) continue;
            const double compra = r.at(cPesoCompra).toDouble();
            const double salida = r.at(cPesoSalida).toDouble();
            const double ganancia = r.at(cGanancia).toDouble();
            const QDate alta = fFechaDeValor(r.at(cFechaAlt));
            if (pasada == 0) {
                // Both ends belong to the band. With 100 to 200, entry weights of 100 and 200
                // stay, 99 is left for the second pass and 201 gets no row in either.
                if (compra < D || compra > H) continue;
                const clsDiaTexto fecha = fDiaTexto(fDiaEstimaSalida(alta, compra, salida, ganancia));
                // An animal without an entry date has no estimate and so no band row.
                if (fecha.texto.isEmpty()) continue;
                // With an exit date given, animals expected after that day are left out.
                if (E.isValid() && fecha.dia > E) continue;
                pAnadeFilaPesada(l, r, clsFilaPesoSalida::Banda, ganancia, fecha.texto, fecha.dia, 0);
            } else {
                if (compra >= D) continue;
                if (r.at(cPesoSalida).isNull() || salida == 0) continue;
                const auto it = l.pesadas.constFind(fTexto(r.at(cCodigo)).toUpper());
                // Two weighings on different days give a measured gain, so such an animal is left
                // to pCalculaPesadasExplotacion. With none, or all on one day, it stays here.
                if (it != l.pesadas.constEnd() && it->primera != it->ultima) continue;
                clsDiaTexto fecha;
                if (E.isValid()) {
                    if (!alta.isValid()) continue;
                    // Projects the weight to the exit date: 80 kilos + 1.5 x 30 days = 125, which
                    // stays with a lower limit of 120 and drops out with 130. The date shown is
                    // still the one for the animal's own exit weight.
                    const double enE = compra + ganancia * static_cast<double>(alta.daysTo(E));
                    if (enE < D) continue;
                    fecha = fDiaTexto(fDiaEstimaSalida(alta, compra, salida, ganancia));
                } else if (ganancia > 0 && alta.isValid()) {
                    // the gain added day by day while the weight is at most D
                    const qint64 veces = static_cast<qint64>(std::floor((D - compra) / ganancia + 1e-9)) + 1;
                    // From 80 to a limit of 100 at 2 a day, the quotient is 10 and the result 11
                    // days, the first with a weight above the limit (102). The small addition
                    // keeps a quotient just short of 10 through rounding from counting as 9.
                    fecha = fDiaTexto(alta.addDays(veces));
                }
                // without gain the weight never passes D: the row keeps an empty date
                if (fecha.texto.isEmpty()) fecha = {f.fechaSalida.trimmed(), fFechaDeTexto(f.fechaSalida.trimmed())};
                // The deviation is 0 because an estimate has no measured gain to set against the
                // stored one.
                pAnadeFilaPesada(l, r, clsFilaPesoSalida::BajoBanda, ganancia, fecha.texto, fecha.dia, 0);
            }
        }
    }
    return true;
}

void clsPesosSalida::pAnadePesadaAnimal(const clsLecturaExplotacion& l, const QVector<QVariant>& r, double ganancia,
                                        const QString& fecha, const QDate& dia) {
    double g = ganancia;
    pRedondea(g, mDecimales);
    // The row gets the rounded gain, but the deviation comes from the unrounded one: measured
    // 1.2345 against a stored 1.1 gives 0.1345, while the gain shows as 1.23 with two decimals.
    pAnadeFilaPesada(l, r, clsFilaPesoSalida::Pesada, g, fecha, dia, ganancia - r.at(cGanancia).toDouble());
}

bool clsPesosSalida::pCalculaPesadasExplotacion(clsConexionBD& con, const QString& codigo) {
    clsLecturaExplotacion l;
    // the farm as the estimate step has just read it under the same filter, else read now
    const auto guardada = m_lecturas.find(codigo);
    if (guardada != m_lecturas.end() && guardada->clave == fClaveLectura(codigo)) {
        // Moved out and erased, so a saved reading serves once and the rows are not copied.
        l = std::move(guardada->lectura);
        m_lecturas.erase(guardada);
    } else if (!fLeeExplotacion(con, codigo, l)) {
        return false;
    }
    pOlvidaUniones();
    const clsFiltroPesosSalida& f = mFiltro;
    const double D = fValorNumero(f.kilosDesde.trimmed().isEmpty() ? S("0") : f.kilosDesde);
    const QDate E = fFechaDeTexto(f.fechaSalida.trimmed());
    mFilas.reserve(mFilas.size() + l.censo.size());
    int hechas = 0;
    for (const auto& r : l.censo) {
        if (pProgreso) pProgreso(++hechas, l.censo.size());
        // Only animals with both a work breed and a carcass type take part in this step.
        if (r.at(cRazaTraCodigo).isNull() || r.at(cTipoCanalCodigo).isNull()) continue;
        // The same side of the lower limit as the second estimate pass; the upper limit plays no
        // part here.
        if (r.at(cPesoCompra).isNull() || r.at(cPesoCompra).toDouble() >= D) continue;
        const auto it = l.pesadas.constFind(fTexto(r.at(cCodigo)).toUpper());
        // Besides needing two different days to measure a gain, this keeps the day count in the
        // next division from being 0.
        if (it == l.pesadas.constEnd() || it->primera == it->ultima) continue;
        // 100 kilos on 1 March and 130 on 31 March give 30 / 30 = 1 a day. Weighings in between do
        // not count.
        const double G = (it->kilosUltima - it->kilosPrimera) / static_cast<double>(it->primera.daysTo(it->ultima));
        if (E.isValid()) {
            // Projected from the latest weighing: 130 + 1 x 20 days = 150 on 20 April.
            const double proyectado = it->kilosUltima + G * static_cast<double>(it->ultima.daysTo(E));
            if (proyectado < D) continue;
        }
        // Counted from the first weighing to the lower limit, not to the animal's exit weight.
        // With a limit of 150: 50 + 0.5 rounds to 50 days, so 20 April.
        const clsDiaTexto fecha = fDiaTexto(fDiaEstimaSalida(it->primera, it->kilosPrimera, D, G));
        pAnadePesadaAnimal(l, r, G, fecha.texto, fecha.dia);
    }
    return true;
}

namespace {
// The batch of a row: its farm unit, its farm and its batch text (the row's own texts, shared).
struct clsClavePartida {
    QString granja, explotacion, partida;
    bool operator==(const clsClavePartida& o) const {
        // Equality and the hash below have to use the same three texts, or equal batches could be
        // counted apart.
        return granja == o.granja && explotacion == o.explotacion && partida == o.partida;
    }
};
struct clsHashPartida {
    size_t operator()(const clsClavePartida& k) const { return qHashMulti(0, k.granja, k.explotacion, k.partida); }
};
}  // namespace

void clsPesosSalida::pCuentaPartidas() {
    // each row's place in the count found once
    QVector<int*> cuentaDe;
    cuentaDe.reserve(mFilas.size());
    std::unordered_map<clsClavePartida, int, clsHashPartida> cuenta;
    for (const auto& f : mFilas) {
        // A new key starts at 0. References to the elements of std::unordered_map survive its
        // growth, which is what allows their addresses to be kept; a container that moves its
        // elements would break this.
        int& n = cuenta[clsClavePartida{f.texto.at(0), f.texto.at(1), f.texto.at(18)}];
        ++n;
        cuentaDe.append(&n);
    }
    QHash<int, QString> numeros;  // the text of each count, made once
    for (qsizetype i = 0; i < mFilas.size(); ++i) {
        clsFilaPesoSalida& f = mFilas[i];
        const int n = *cuentaDe.at(i);
        auto t = numeros.find(n);
        if (t == numeros.end()) t = numeros.insert(n, QString::number(n));
        // Done in a second loop, once all the counts are final: "Corral Norte ..." shared by 12
        // rows becomes "12   Corral Norte ...". Running this again on the same rows would put
        // another number in front.
        f.pPon(18, *t + QStringLiteral("   ") + f.texto.at(18));
        f.pPon(19, n, *t);
    }
}

// ---- print ----

QString clsPesosSalida::fTituloListado(const QString& titulo, const QString& kilosDesde, const QString& kilosHasta,
                                       const QString& fechaSalida) {
    // A title given by the caller wins. Otherwise limits 100 and 200 without a date give "Kilos
    // entre 100 y 200, Sin Fecha Determinada".
    if (!titulo.isEmpty()) return titulo;
    QString t = S("Kilos entre ") + kilosDesde + S(" y ") + kilosHasta;
    t += fechaSalida.isEmpty() ? S(", Sin Fecha Determinada") : S(", Con Fecha: ") + fechaSalida;
    return t;
}

namespace {
// The order is that of the row positions, with the row type as the last field. Inserts go by
// position, so a change here also needs one in pAnadeFilaPesada and pRellenaTempPesoSalida.
const clsCampoTrabajo kCamposTempPesoSalida[] = {
    {"Granja", TipoJet::Texto, 50},      {"IdExp", TipoJet::Texto, 50},       {"Codigo", TipoJet::Texto, 20},
    {"Lote", TipoJet::Texto, 100},       {"FechaAlta", TipoJet::Fecha, 0},    {"PesoCompra", TipoJet::Doble, 0},
    {"Sexo", TipoJet::Texto, 1},         {"RazaTra", TipoJet::Texto, 100},    {"GuiaAlta", TipoJet::Texto, 18},
    {"Ganancia", TipoJet::Doble, 0},     {"PesoActual", TipoJet::Doble, 0},   {"FechaSalida", TipoJet::Fecha, 0},
    {"PesoSalida", TipoJet::Doble, 0},   {"Desviacion", TipoJet::Doble, 0},   {"Corral", TipoJet::Texto, 100},
    {"Raza", TipoJet::Texto, 100},       {"Procedencia", TipoJet::Texto, 100}, {"TipoCanal", TipoJet::Texto, 100},
    {"Agrupado", TipoJet::Texto, 255},   {"NumAnimales", TipoJet::Doble, 0},  {"Teorico", TipoJet::Texto, 1}};
// Has to equal the number of entries above and the size of the row built in
// pRellenaTempPesoSalida.
constexpr int kNumCamposTempPesoSalida = 21;
}  // namespace

bool clsPesosSalida::pCreaTempPesoSalida(QString& error) const {
    // The table has to exist before it is filled; if creating it fails, the filling is not tried
    // and that error stays.
    return fCreaTablaSesion(S("TempPesoSalida"), kCamposTempPesoSalida, kNumCamposTempPesoSalida, error) &&
           pRellenaTempPesoSalida(error);
}

bool clsPesosSalida::pRellenaTempPesoSalida(QString& error) const {
    QVector<QVector<QVariant>> filas;
    filas.reserve(mFilas.size());
    for (const auto& f : mFilas) {
        QVector<QVariant> v(21);
        for (int c = 0; c < 18; ++c) {
            const QVariant& x = f.valor.at(c);
            // Only texts are trimmed; numbers and dates keep their type for the typed columns.
            v[c] = x.typeId() == QMetaType::QString ? QVariant(x.toString().trimmed()) : x;
        }
        // The column holds dates, so a text that reads as a date is converted and one that does
        // not is stored as null.
        if (!f.valor.at(11).isNull() && f.valor.at(11).typeId() == QMetaType::QString)
            v[11] = fFechaDeTexto(f.valor.at(11).toString().trimmed()).isValid()
                        ? QVariant(fFechaDeTexto(f.valor.at(11).toString().trimmed()))
                        : QVariant();
        const QString texto = f.texto.at(18);
        const int desde = texto.indexOf(mFiltro.agrupa);
        // Cuts off the count put in front by pCuentaPartidas: "12   Lote A ..." is stored from
        // "Lote" on. If the grouping name does not appear, the whole text is stored.
        v[18] = (desde >= 0 ? texto.mid(desde) : texto).trimmed();
        v[19] = f.valor.at(19).toDouble();
        // Band rows are marked "N"; rows below the band and weighing rows "S".
        v[20] = f.tipo == clsFilaPesoSalida::Banda ? S("N") : S("S");
        filas << v;
    }
    return fInsertaTablaSesion(S("TempPesoSalida"), kCamposTempPesoSalida, kNumCamposTempPesoSalida, filas, error);
}

// Opens the listing without filling its table, so pCreaTempPesoSalida has to have run for the
// current rows.
bool clsPesosSalida::pImprimePesosSalida(bool detallado, const QString& titulo, bool lote, int orden, QString& error,
                                         const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LPesosSalida.RPT");
    informe.mFormula.clear();
    informe.pExportaPDF(rutaExporta);
    // The chosen order goes to the listing's first sort formula (largest first), then IdExp
    // and Codigo (the work table is the session's own).
    return informe.fnCRView({S("Detallado"), S("Titulo"), S("Lote")}, {detallado, titulo, lote}, error, {}, {}, {},
                            {S("Orden1")}, {S("{TempPesoSalida.") + fCampoOrden(orden) + S("}")});
}
