/*
 * Decides which exit lines of the farm's cattle history may enter a premium application and gives
 * that application its number. The bulk load and the check of a single added animal apply the same
 * two tests: the stay demanded by the retention band of the age at exit, and an age group of the
 * farm holding that age. Both take their bands from clsBandasPrima. Bands, breeds and counters are
 * read through gConTablas(), animals and saved applications through gConFiches(), and the
 * clsTablasPrima passed in selects the kind of application. Drawing a number commits the counter
 * on its own, apart from any saving of animals.
 */
#include "subsidies/SeleccionPrimas.h"

#include <QHash>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "framework/CriteriosListado.h"
#include "platform/TextoFuente.h"

namespace {

// Read from the configuration at each call, so a change of working farm is seen by the next query.
QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }

// A false from the read is a failure only with an error number beside it; without one the table
// counts as empty and the result is true with no bands. `conRetencion` must match the query: only
// with it is a fourth column read, otherwise the retention stays 0.
bool fLeeBandas(const QString& sql, const QVariantList& valores, bool conRetencion, QVector<clsBandaPrima>& bandas,
                QString& error) {
    bandas.clear();
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!gConTablas().fDameMatriz(sql, valores, filas, n) && gConTablas().fUltimoError() != 0) {
        error = gConTablas().fUltimaDescripcion();
        return false;
    }
    for (const auto& f : filas) {
        clsBandaPrima b;
        b.codigo = f.value(0).toString().trimmed();
        b.desde = f.value(1).toInt();
        b.hasta = f.value(2).toInt();
        if (conRetencion) b.retencion = f.value(3).toInt();
        bandas << b;
    }
    return true;
}

// The first match wins, and the queries order by Codigo, so where two bands overlap the earlier
// code decides: with 1 to 7 followed by 7 to 12, an age of 7 takes the first.
const clsBandaPrima* fBandaDe(const QVector<clsBandaPrima>& bandas, int edad) {
    for (const clsBandaPrima& b : bandas)
        if (b.desde <= edad && edad <= b.hasta) return &b;
    return nullptr;
}

// A false can also come from a read that failed, so the caller has to look at the connection's
// error before believing it.
bool fEnPrimas(const clsTablasPrima& tablas, const QString& codigo) {
    return gConFiches().fExiste(S("SELECT Codigo FROM ") + tablas.historia + S(" WHERE Codigo = ? AND IdExp = ?"),
                                {codigo, fGranja()});
}
}  // namespace

const clsTablasPrima& fPrimaSacrificio() {
    static const clsTablasPrima t{S("HistSacriGana"), S("ConExptesSacri"), false};
    return t;
}

// The `true` here is what makes the load fill seCertifica and the save write the document flags
// instead of the operator.
const clsTablasPrima& fPrimaCalidad() {
    static const clsTablasPrima t{S("HistSacriGanaCalidad"), S("ConExptesCarCal"), true};
    return t;
}

QVector<clsGrupoCriterio> fGruposPrima() {
    using G = clsGrupoCriterio;
    const QString opciones = fOpcionesTDA();
    // The three code groups differ only in first field, master table and refusal text. C++ wants
    // designated initialisers in the order clsGrupoCriterio declares its members, so a new one
    // goes in at its declared place.
    const auto codigos = [&](int k, const char* tabla, const char* noExiste) {
        return G{.k = k, .n = 4, .clase = G::TDA, .comprobacion = G::Maestro,
                 .consulta = S("SELECT Nombre FROM ") + S(tabla) + S(" WHERE Codigo = ?"), .noExiste = S(noExiste),
                 .longitud = 4, .ayuda = S("SELECT * FROM ") + S(tabla), .tablaAyuda = S(tabla), .tipoHelp = 2,
                 .opciones = opciones,
                 .mensajeHasta = S("El campo 'Hasta' debe ser mayor que el campo 'Desde'")};
    };
    QVector<G> g;
    // breed codes are numbers: the "to" is compared as one and not looked up
    G raza = codigos(CampoPrima::Raza, "Razas", "Código de Raza Incorrecta");
    raza.hastaLibre = true;
    raza.hastaNumerico = true;
    raza.mensajeHasta = S("El Campo Hasta debe ser mayor al desde");
    g << raza;
    g << codigos(CampoPrima::Destino, "Procedencias", "Código de Destino Incorrecto");
    g << codigos(CampoPrima::Causa, "Causas", "Código de Causa Incorrecto");
    g << G{.k = CampoPrima::Fecha, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .longitud = 10,
           .opciones = S("D|DESCRIPCION |D|DESDE|"), .hoySiVacio = true,
           .mensajeHasta = S("El Campo Hasta debe ser mayor al desde")};
    return g;
}

// The retention bands carry no farm filter; only the age groups belong to the working farm. The &&
// stops at the first failure, which keeps its text in `error` and leaves `grupos` untouched.
bool clsBandasPrima::fLee(QString& error) {
    return fLeeBandas(S("SELECT Codigo, MesDesde, MesHasta, Retencion FROM GrupoRetencion ORDER BY Codigo"), {}, true,
                      retencion, error) &&
           fLeeBandas(S("SELECT Codigo, MesDesde, MesHasta FROM GrupoPrimaSacri WHERE Empresa = ? ORDER BY Codigo"),
                      {fGranja()}, false, grupos, error);
}

const clsBandaPrima* clsBandasPrima::fRetencion(int edad) const { return fBandaDe(retencion, edad); }
const clsBandaPrima* clsBandasPrima::fGrupo(int edad) const { return fBandaDe(grupos, edad); }

int fMesesPrima(const QDate& fin, const QDate& inicio) { return static_cast<int>(fMesesEntre(fin, inicio)); }

namespace {

// SQL narrows the exit lines by criteria and by history; the age and stay tests are made here row
// by row, because they need whole months and the band tables. Errors and a missing band empty the
// list, so a caller never gets part of a load, except the part it asked for with a limit.
CargaPrima fCargaTexto(const clsTablasPrima& tablas, const clsCriteriosListado& criterios, const clsFiltroPrima& filtro,
                       QVector<clsAnimalPrima>& animales, QString& error, const std::function<void(int, int)>& avance) {
    animales.clear();
    clsBandasPrima bandas;
    if (!bandas.fLee(error)) return CargaPrima::Error;
    QHash<QString, QString> razas;
    {
        QVector<QVector<QVariant>> filas;
        long n = 0;
        // breeds that cannot be read stop the load with the reason: the names are not left blank
        if (!gConTablas().fDameMatriz(S("SELECT Codigo, Nombre FROM Razas"), {}, filas, n)) {
            error = fTextoErrorConexion(gConTablas());
            return CargaPrima::Error;
        }
        // Keyed by the trimmed, upper-case code, the same form used for the lookup below, so
        // spaces or case do not lose a breed's name.
        for (const auto& f : filas) razas.insert(f.value(0).toString().trimmed().toUpper(), f.value(1).toString().toUpper());
    }

    // The reader takes these columns by position, 0 for Codigo to 7 for seCertifica; a new one
    // belongs at the end.
    QString sql = S("SELECT Codigo, NumAbre, Raza, FechaBaja, Sexo, FecNac, FechaAlta, seCertifica FROM HistGana "
                    "WHERE IdExp = ?");
    // Values must follow the order of the placeholders in the text: the farm, the criteria, the
    // farm again for the subquery, then seCertifica.
    QVariantList valores{fGranja()};
    const struct {
        int k;
        const char* columna;
    } filasCriterio[] = {{CampoPrima::Raza, "Raza"},
                         {CampoPrima::Destino, "Destino"},
                         {CampoPrima::Causa, "CausaBaja"},
                         {CampoPrima::Fecha, "FechaBaja"}};
    for (const auto& f : filasCriterio) {
        const clsGrupoCriterio* g = criterios.fGrupoDe(f.k);
        QString condicion;
        criterios.pCondicionCriterio(f.k, g ? g->n : 0, S(f.columna), condicion, valores);
        sql += condicion;
    }
    // Only the history of this kind is excluded: an animal in a saved slaughter application can
    // still be listed for quality beef.
    sql += S(" AND Codigo NOT IN (SELECT Codigo FROM ") + tablas.historia + S(" WHERE IdExp = ?) AND Alta_Baja = 'B'");
    valores << fGranja();
    if (!filtro.seCertifica.isEmpty()) {
        sql += S(" AND seCertifica = ?");
        valores << filtro.seCertifica;
    }
    sql += S(" ORDER BY Codigo");

    clsLectorFilas lector(gConFiches(), sql, valores);
    if (!lector.fValida()) {
        error = lector.fError();
        return CargaPrima::Error;
    }
    const int total = lector.fTotal();
    int hechas = 0;
    bool hayFilas = false;
    while (lector.fSiguiente()) {
        hayFilas = true;
        ++hechas;
        const QDate baja = lector.fFecha(3), nacimiento = lector.fFecha(5), alta = lector.fFecha(6);
        const int edad = fMesesPrima(baja, nacimiento);
        // One age outside the retention bands stops the whole load. With bands 1 to 7 and 9 to 99,
        // an animal that left at 8 months discards those already accepted.
        const clsBandaPrima* banda = bandas.fRetencion(edad);
        if (!banda) {
            animales.clear();
            return CargaPrima::SinBanda;
        }
        // Reaching the retention exactly is enough. With a band 8 to 30 that asks 2 months, an
        // animal leaving at 12 months after 1 month of stay is passed over; after 2 it is listed,
        // provided an age group also holds 12.
        if (fMesesPrima(baja, alta) >= banda->retencion && bandas.fGrupo(edad)) {
            clsAnimalPrima a;
            a.codigo = lector.fTexto(0);
            a.numAbre = lector.fTexto(1);
            a.raza = lector.fTextoComun(2);
            a.nombreRaza = razas.value(a.raza.trimmed().toUpper());
            a.edad = edad;
            a.sexo = lector.fTextoComun(4);
            a.fecNac = nacimiento;
            if (tablas.calidad) a.seCertifica = lector.fTextoComun(7).toUpper();
            animales << a;
            // The limit counts animals listed, not rows examined.
            if (filtro.limite > 0 && animales.size() >= filtro.limite) break;
        }
        if (avance && (hechas % 500 == 0)) avance(hechas, total);
    }
    // The loop also ends when a read breaks off, so the error is checked before the list is taken
    // as complete.
    if (!lector.fError().isEmpty()) {
        error = lector.fError();
        animales.clear();
        return CargaPrima::Error;
    }
    // The last call repeats the count as the total, so progress ends full even when the limit cut
    // the reading short: 1200 rows report at 500, 1000 and 1200.
    if (avance) avance(hechas, hechas);
    if (!hayFilas) return CargaPrima::SinFilas;
    return animales.isEmpty() ? CargaPrima::NingunApto : CargaPrima::Listados;
}

}  // namespace

CargaPrima fCargaPrima(const clsTablasPrima& tablas, const clsCriteriosListado& criterios, const clsFiltroPrima& filtro,
                       QVector<clsAnimalPrima>& animales, clsErrorBD& error,
                       const std::function<void(int, int)>& avance) {
    QString texto;
    const CargaPrima r = fCargaTexto(tablas, criterios, filtro, animales, texto, avance);
    // The other outcomes leave `error` as the caller had it.
    if (r == CargaPrima::Error) error = clsErrorBD::fCon(gConFiches().fUltimoError(), texto);
    return r;
}

// An animal may have left more than once: the latest exit date is taken, and the highest NumRegis
// within that date. A false covers both no such line and a failed read, told apart by the
// connection's error; `linea` is then unchanged.
bool fLineaBajaPrima(const QString& codigo, clsLineaBajaPrima& linea) {
    QVector<QVariant> f;
    bool hay = false;
    if (!gConFiches().fPrimeraFila(S("SELECT Codigo, NumAbre, Raza, FechaBaja, Sexo, FecNac, FechaAlta, CausaAlta, "
                                     "Procedencia, GuiaAlta, CausaBaja, Destino, GuiaBaja, seCertifica FROM HistGana "
                                     "WHERE Codigo = ? AND IdExp = ? AND Alta_Baja = 'B' AND FechaBaja IS NOT NULL "
                                     "ORDER BY FechaBaja DESC, NumRegis DESC"),
                                   {codigo.trimmed(), fGranja()}, f, hay) ||
        !hay)
        return false;
    const auto t = [&](int i) { return f.value(i).isNull() ? QString() : f.value(i).toString().trimmed(); };
    linea.codigo = f.value(0).toString();
    linea.numAbre = t(1);
    linea.raza = t(2);
    linea.fechaBaja = fFechaDeValor(f.value(3));
    linea.sexo = t(4);
    linea.fecNac = fFechaDeValor(f.value(5));
    linea.fechaAlta = fFechaDeValor(f.value(6));
    linea.causaAlta = t(7);
    linea.procedencia = t(8);
    linea.guiaAlta = t(9);
    linea.causaBaja = t(10);
    linea.destino = t(11);
    linea.guiaBaja = t(12);
    linea.seCertifica = t(13).toUpper();
    linea.edad = fMesesPrima(linea.fechaBaja, linea.fecNac);
    linea.estancia = fMesesPrima(linea.fechaBaja, linea.fechaAlta);
    return true;
}

// Each check relies on those before it, starting with the one that needs no database. `linea` is
// already filled when the band, stay and group tests run, so a refusal by them leaves data in it;
// only Correcto makes it usable.
AnadePrima fCompruebaAnadirPrima(const clsTablasPrima& tablas, const QString& crotal, const QStringList& elegidos,
                                 clsLineaBajaPrima& linea, QString& mensaje) {
    const QString codigo = crotal.trimmed();
    for (const QString& e : elegidos)
        if (e.trimmed() == codigo) {
            mensaje = S("El Animal a Añadir se encuentra entre los elegidos.");
            return AnadePrima::YaElegido;
        }
    // a read that fails refuses the animal with its reason: never as an animal that is not in the
    // history, nor (worse) as one that was never applied for
    clsConexionBD& f = gConFiches();
    const auto fallo = [&] {
        mensaje = fTextoErrorConexion(f);
        return AnadePrima::Error;
    };
    if (!f.fExiste(S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND IdExp = ?"), {crotal, fGranja()})) {
        if (f.fUltimoError() != 0) return fallo();
        mensaje = S("Este animal no se encuentra en el Histórico de Ganado.");
        return AnadePrima::NoEnHistorico;
    }
    if (fEnPrimas(tablas, codigo)) {
        mensaje = S("Este animal se encuentra en el Histórico de Primas por Sacrificio.");
        return AnadePrima::EnPrimas;
    }
    if (f.fUltimoError() != 0) return fallo();
    if (!fLineaBajaPrima(codigo, linea)) {
        if (f.fUltimoError() != 0) return fallo();
        mensaje = S("Este Animal no tiene Fecha de Baja en el Histórico de Ganado.");
        return AnadePrima::SinBaja;
    }
    // Read again for each animal added, so a band changed in the meantime counts at once.
    clsBandasPrima bandas;
    QString error;
    if (!bandas.fLee(error)) {
        mensaje = error;
        return AnadePrima::Error;
    }
    const clsBandaPrima* banda = bandas.fRetencion(linea.edad);
    if (!banda) {
        mensaje = S("Debe rellenar correctamente la Tabla de Grupos de Retención");
        return AnadePrima::SinBanda;
    }
    // The same threshold as the load: with a retention of 2, a stay of 1 month is refused and one
    // of 2 passes.
    if (linea.estancia < banda->retencion) {
        mensaje = S("Este Animal no ha permanecido en la explotación \r el periodo mínimo requerido. ¡ No Puede "
                    "Añadirlo!");
        return AnadePrima::Estancia;
    }
    if (!bandas.fGrupo(linea.edad)) {
        mensaje = S("La Edad de Animal no está englobada en ninguno de los Grupos creados para la Prima por "
                    "Sacrificio.");
        return AnadePrima::SinGrupo;
    }
    mensaje.clear();
    return AnadePrima::Correcto;
}

// A typed number is only checked and leaves the counter alone; an empty field draws one and moves
// the counter. `expediente` is rewritten only on Correcto.
ExpedientePrima fVerificaExpedientePrima(const clsTablasPrima& tablas, QString& expediente, int& error,
                                         QString& descripcion) {
    error = 0;
    descripcion.clear();
    const QString usado = S("SELECT Expediente FROM ") + tablas.historia + S(" WHERE Expediente = ? AND IdExp = ?");
    const QString typed = expediente.trimmed();
    if (!typed.isEmpty()) {
        // the number becomes part of the application's file names: digits only, 18 of them
        for (QChar c : typed)
            if (!c.isDigit() || c.unicode() > 127) return ExpedientePrima::NoNumerico;
        if (typed.size() > 18) return ExpedientePrima::NoNumerico;
        // "1234" becomes 14 zeros followed by 1234. Drawn numbers are stored in this form, so an
        // unpadded one would not match them in the comparison.
        const QString numero = typed.rightJustified(18, QLatin1Char('0'));
        clsConexionBD& f = gConFiches();
        if (f.fExiste(usado, {numero, fGranja()})) return ExpedientePrima::Usado;
        // a history that cannot be read never lets a number pass as unused
        if (f.fUltimoError() != 0) {
            error = f.fUltimoError();
            descripcion = fTextoErrorConexion(f);
            return ExpedientePrima::Error;
        }
        expediente = numero;
        return ExpedientePrima::Correcto;
    }
    clsConexionBD& t = gConTablas();
    const QString anio = QString::number(QDate::currentDate().year());
    UnidadTrabajo unidad(t);
    // The number and text are taken before the unit is undone on the connection, so that undoing
    // it cannot replace them.
    const auto falla = [&](clsConexionBD& con) {
        error = con.fUltimoError() ? con.fUltimoError() : 3260;
        descripcion = con.fUltimaDescripcion();
        unidad.pAnula();
        return ExpedientePrima::Error;
    };
    if (!unidad.fValida()) return falla(t);
    QVector<QVector<QVariant>> filas;
    // The counter row stays locked until the unit ends, which keeps two sessions from drawing the
    // same number.
    if (!fLeeBloqueando(t, S("SELECT UltExpediente FROM ") + tablas.contador + S(" WHERE Explotacion = ? AND Anio = ?"),
                        {fGranja(), anio}, filas))
        return falla(t);
    // No counter row is created here: the caller learns that the farm has none for this year.
    if (filas.isEmpty()) {
        unidad.pAnula();
        return ExpedientePrima::SinContador;
    }
    // Read as decimal despite its leading zeros; a blank or unreadable counter gives 0, so the
    // first candidate is 1. From 41 the candidate is 42, and if 42 and 43 are in saved
    // applications, 44 is taken.
    qint64 candidato = filas[0].value(0).toString().trimmed().toLongLong() + 1;
    QString numero;
    for (;;) {
        numero = QString::number(candidato).rightJustified(18, QLatin1Char('0'));
        QVariant v;
        const bool hay = gConFiches().fDameValorV(usado, {numero, fGranja()}, v);
        if (!hay && gConFiches().fUltimoError() != 0) return falla(gConFiches());
        if (!hay) break;
        ++candidato;
    }
    // The number finally taken is stored, skipped ones included, so the next draw starts after it.
    if (!t.fEjecuta(S("UPDATE ") + tablas.contador + S(" SET UltExpediente = ? WHERE Explotacion = ? AND Anio = ?"),
                    {numero, fGranja(), anio}))
        return falla(t);
    if (!unidad.fConfirma()) return falla(t);
    expediente = numero;
    return ExpedientePrima::Correcto;
}

void pFormulaHojasExpediente(const clsTablasPrima& tablas, QString& formula, const QString& expediente) {
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT NumHoja, NumHojaBaja FROM ") + tablas.historia +
                                      S(" WHERE Expediente = ? AND IdExp = ?"),
                                  {expediente.trimmed(), fGranja()}, filas, n) ||
        filas.isEmpty())
        return;
    const auto hoja = [](const QVariant& v) { return QString::number(static_cast<qint64>(v.toDouble())); };
    // every sheet inside the one pair of brackets, so that a condition the caller joins with
    // "And" holds for all of them
    QStringList hojas;
    for (const auto& f : filas)
        for (int c = 0; c < 2; ++c) {
            const QString h = hoja(f.value(c));
            if (!hojas.contains(h)) hojas << h;
        }
    // Animals with sheets 3 and 7, and 3 and 8, give ({HistGana.NumHoja}=3 OR {HistGana.NumHoja}=7
    // OR {HistGana.NumHoja}=8).
    formula = S("({HistGana.NumHoja}=") + hojas.join(S(" OR {HistGana.NumHoja}=")) + S(")");
}

bool fExisteGrupoPrimaSacri(const QString& codigo, const QString& empresa) {
    return gConTablas().fExiste(QStringLiteral("SELECT Codigo FROM GrupoPrimaSacri WHERE Codigo = ? And Empresa = ?"),
                                {codigo, empresa});
}
