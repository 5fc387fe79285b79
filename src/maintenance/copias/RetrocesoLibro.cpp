/*
 * Rolls the working farm's book back to a date and, at another time, puts back a safety copy taken
 * before such a roll-back. The roll-back runs in one unit of work: it reads the farm's counters
 * with their rows locked, saves them as a small binary file, copies the farm's file or schema
 * beside it, undoes the later lines of the book and works the counters out again. The two safety
 * files share one name, the copy with an extension added, and the restore finds the counters by
 * cutting that extension off. The restore checks both before it hands them to the functions of
 * RestauraCopia. Embedded and server back-ends differ in the copy's format, its folder and the way
 * the counters are written back.
 */
#include "maintenance/copias/RetrocesoLibro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "maintenance/copias/CopiaEnLinea.h"
#include "maintenance/copias/HerramientasServidor.h"
#include "maintenance/copias/RestauraCopia.h"
#include "masters/Explotaciones.h"
#include "platform/DialectoSQL.h"
#include "schema/ColumnasAnimal.h"
#include "platform/ReemplazoArchivo.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QString fUnir(const QString& carpeta, const QString& nombre) { return carpeta + QLatin1Char('/') + nombre; }
bool fServidor() { return clsConexionBD::fEsRutaServidor(fCarpetaDatos()); }
QString fExtensionCopia() { return fServidor() ? S(".dump") : S(".db"); }

// Eight doubles of 8 bytes and a closing CR LF: 8 * 8 + 2 = 66.
constexpr int kTamanoRegistro = 66;

// The name of a safety copy: farm, day, time (optional), extension.
const QRegularExpression& fPatronCopia() {
    // For example "fiches0315062024103000.db" gives farm 03, day 15/06/2024 and time 10:30:00. The
    // anchors and the compulsory extension leave out both the counters file of the same name and a
    // copy still under its ".tmp" name.
    static const QRegularExpression re(S("^fiches([0-9]{2})([0-9]{8})([0-9]{6})?\\.(db|dump)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The copy a file name names, when it is one of this back-end's; false otherwise.
bool fLeeNombreCopia(const QString& fichero, clsCopiaLibro& c) {
    const QRegularExpressionMatch m = fPatronCopia().match(fichero);
    if (!m.hasMatch()) return false;
    // A dump is of no use to the embedded back-end, nor a farm file to the server, so a copy of
    // the other kind counts as no copy at all.
    if (QLatin1Char('.') + m.captured(4).toLower() != fExtensionCopia()) return false;
    const QDate dia = QDate::fromString(m.captured(2), S("ddMMyyyy"));
    // The pattern checks digits only; a name with day 31022024 gets this far and is dropped here.
    if (!dia.isValid()) return false;
    QTime hora(0, 0);
    c.conHora = !m.captured(3).isEmpty();
    if (c.conHora) {
        hora = QTime::fromString(m.captured(3), S("HHmmss"));
        if (!hora.isValid()) return false;
    }
    c.fichero = fichero;
    c.codigo = m.captured(1);
    // Without a time the moment is midnight, so in a list with the newest first such a copy comes
    // after the timed ones of its day.
    c.momento = QDateTime(dia, hora);
    // The first 8 characters are "fiches" and the two digits of the farm, as in "fiches03".
    c.texto = S("Fichero..: ") + fichero.left(8) + S(" Fecha ") + dia.toString(S("dd/MM/yyyy"));
    if (c.conHora) c.texto += QLatin1Char(' ') + hora.toString(S("HH:mm:ss"));
    // The fields are already filled when this is false, so a caller must not use `c` without
    // looking at the result.
    return fCodigoExplotacionValido(c.codigo);
}

// A null counter counts as 0.
double fNumero(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

// The farm's counters read in the caller's unit, their rows locked until it ends.
bool fLeeContadoresEnUnidad(const QString& codigo, clsContadoresRetroceso& c, bool& hay, QString& error) {
    // Two answers are kept apart: false is a failed read, with `error` filled; true with `hay`
    // false means that the farm lacks its row in Explotaciones or in ContadorHojas.
    hay = false;
    QVector<QVector<QVariant>> e, t;
    clsConexionBD& empresas = gConEmpresas();
    clsConexionBD& tablas = gConTablas();
    if (!fLeeBloqueando(empresas, S("SELECT UltimoNumeroPagina, TotalMachos, TotalHembras FROM Explotaciones WHERE Id = ?"),
                        {fIdExplotacion(codigo)}, e)) {
        error = empresas.fUltimaDescripcion();
        return false;
    }
    if (!fLeeBloqueando(tablas, S("SELECT UltHoja, NumLinea, NumOrden, NumMachos, NumHembras FROM ContadorHojas "
                                  "WHERE Explotacion = ? ORDER BY Anio"),
                        {codigo}, t)) {
        error = tablas.fUltimaDescripcion();
        return false;
    }
    if (e.isEmpty() || t.isEmpty()) return true;
    hay = true;
    c.ultimoNumeroPagina = fNumero(e[0].value(0));
    c.totalMachos = fNumero(e[0].value(1));
    c.totalHembras = fNumero(e[0].value(2));
    // When the farm has rows for several years, the one with the lowest Anio gives the counters.
    c.ultHoja = fNumero(t[0].value(0));
    c.numLinea = fNumero(t[0].value(1));
    c.numOrden = fNumero(t[0].value(2));
    c.numMachos = fNumero(t[0].value(3));
    c.numHembras = fNumero(t[0].value(4));
    return true;
}

// The farm's file, or on the server its schema, copied to `destino`: written whole under a
// temporary name, flushed to the disk and only then renamed, so that the restore panel never
// lists a copy cut short; nothing is left of a failed copy. The caller's unit holds the farm, so
// no other roll-back of it writes meanwhile: what a killed copy of this farm left goes first.
bool fCopiaExplotacion(const QString& codigo, const QString& destino, QString& error) {
    const QString datos = fCarpetaDatos();
    // The temporary name is in the same folder as the final one, so the last step is a rename
    // within one volume and not a second copy.
    const QString parcial = destino + S(".tmp");
    const QString carpeta = QFileInfo(destino).absolutePath();
    for (const QString& resto :
         QDir(carpeta).entryList({S("fiches") + codigo + S("*.tmp"), S("fiches") + codigo + S("*.tmp-journal")}, QDir::Files))
        QFile::remove(fUnir(carpeta, resto));
    // Shared by both back-ends, and reached only once the whole copy has been written under the
    // temporary name.
    const auto pone = [&]() {
        if (fReemplazaArchivo(parcial, destino, {})) return true;
        error = S("No se puede escribir el fichero ") + QDir::toNativeSeparators(destino);
        return false;
    };
    bool ok = false;
    if (fServidor()) {
        const QString esquema = QLatin1Char('f') + codigo;
        // The name becomes an argument of pg_dump, where a schema is given as a pattern, so
        // anything but a plain valid name is refused.
        if (!fEsquemaValido(esquema)) {
            error = S("Nombre de esquema no válido: ") + esquema;
            return false;
        }
        ok = fEjecutaHerramienta(S("pg_dump"),
                                 {S("--format=custom"), S("--file=") + parcial, S("--schema=") + esquema,
                                  S("--dbname=") + fConexionHerramientas(datos)},
                                 error) &&
             pone();
    } else {
        // the file's bytes under its read lock, written whole and flushed to the disk
        const QString origen = fRutaEnCarpeta(datos, S("Fiches") + codigo + fExtensionBD());
        clsErrorCopia e;
        ok = fCopiaAparte(origen, parcial, e);
        // The copy's own reason is taken before the rename is tried; when the rename fails, `pone`
        // writes its reason instead.
        if (!ok) error = e.descripcion;
        ok = ok && pone();
    }
    if (!ok) {
        // A failure in either step ends here, so neither the partial file nor a journal beside it
        // stays in the folder.
        QFile::remove(parcial);
        QFile::remove(parcial + S("-journal"));
    }
    return ok;
}

}  // namespace

QByteArray fRegistroContadores(const clsContadoresRetroceso& c) {
    QByteArray r;
    r.reserve(kTamanoRegistro);
    // This order is the file's format. fLeeRegistroContadores takes the values back by position,
    // so a change here without the same change there would swap counters without any error.
    for (double v : {c.ultimoNumeroPagina, c.totalMachos, c.totalHembras, c.ultHoja, c.numLinea, c.numOrden, c.numMachos,
                     c.numHembras}) {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        char bytes[8];
        // The byte order is fixed so that the file reads the same on any machine: 1.0 is always
        // stored as 00 00 00 00 00 00 F0 3F.
        qToLittleEndian(bits, bytes);
        r.append(bytes, 8);
    }
    r.append("\r\n", 2);
    return r;
}

bool fLeeRegistroContadores(const QByteArray& registro, clsContadoresRetroceso& c) {
    // The exact length and the closing CR LF are the only marks of the format, so a file cut short
    // or with bytes added is refused here.
    if (registro.size() != kTamanoRegistro || registro.right(2) != QByteArray("\r\n")) return false;
    double v[8];
    for (int i = 0; i < 8; ++i) {
        const quint64 bits = qFromLittleEndian<quint64>(registro.constData() + 8 * i);
        std::memcpy(&v[i], &bits, sizeof bits);
        // Any 64 bits make some double; infinities and NaN are refused because these values end up
        // in the counters' rows.
        if (!std::isfinite(v[i])) return false;
    }
    // `c` is touched only here, after all eight values have passed, so a refused record leaves the
    // caller's counters as they were.
    c = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
    return true;
}

QString fCarpetaCopiasLibro() {
    // On the server the data folder setting is a server route and not a folder on disk, so the
    // copies go under the program's folder.
    return fRutaEnCarpeta(fServidor() ? fCarpetaPrograma() : fCarpetaDatos(), fNombreCarpetaLibro());
}

QString fNombreCopiaLibro(const QString& codigo, const QDateTime& momento) {
    // The layout must stay in step with fPatronCopia: day, month, year, hours, minutes and seconds
    // with no separators, or the copies would no longer be listed.
    return S("fiches") + codigo + momento.toString(S("ddMMyyyyHHmmss"));
}

// The clock is returned by reference so that a caller can put another in its place and get a known
// name for the copy.
std::function<QDateTime()>& gRelojRetroceso() {
    static std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };
    return reloj;
}

// The same counters as fLeeContadoresEnUnidad, but read without locking and with one answer for
// both cases: false for a failed query and also for a farm without its rows.
bool fLeeContadoresRetroceso(const QString& codigo, clsContadoresRetroceso& c) {
    QVector<QVariant> e, t;
    bool hayE = false, hayT = false;
    if (!gConEmpresas().fPrimeraFila(S("SELECT UltimoNumeroPagina, TotalMachos, TotalHembras FROM Explotaciones WHERE Id = ?"),
                                     {fIdExplotacion(codigo)}, e, hayE) ||
        !gConTablas().fPrimeraFila(S("SELECT UltHoja, NumLinea, NumOrden, NumMachos, NumHembras FROM ContadorHojas "
                                     "WHERE Explotacion = ? ORDER BY Anio"),
                                   {codigo}, t, hayT) ||
        !hayE || !hayT)
        return false;
    c = {fNumero(e.value(0)), fNumero(e.value(1)), fNumero(e.value(2)), fNumero(t.value(0)),
         fNumero(t.value(1)), fNumero(t.value(2)), fNumero(t.value(3)), fNumero(t.value(4))};
    return true;
}

bool pGuardaContadores(const QString& nombre, const clsContadoresRetroceso& c, QString& error) {
    const QString carpeta = fCarpetaCopiasLibro();
    if (!QDir().mkpath(carpeta)) {
        error = S("No se puede crear la carpeta ") + QDir::toNativeSeparators(carpeta);
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves no half record under the final name.
    QSaveFile f(fUnir(carpeta, nombre));
    const QByteArray registro = fRegistroContadores(c);
    if (!f.open(QIODevice::WriteOnly) || f.write(registro) != registro.size() || !f.commit()) {
        error = S("No se puede escribir el fichero ") + QDir::toNativeSeparators(fUnir(carpeta, nombre));
        return false;
    }
    return true;
}

// A null date column marks LinSali, whose rows are dated only through their header in CabeSali. It
// must stay before CabeSali, because its rows are found by the codes of the headers still there.
// pBorraPosteriores has one fixed statement for a null column, so no other table can be entered
// that way.
const QVector<clsTablaFechada>& fTablasFechadas() {
    // IndiceTransf, a work table of the feed indices, lives in the session here and is not
    // among them.
    static const QVector<clsTablaFechada> tablas = {
        {"CabeAltCerti", "Fecha"},        {"CabeAltCertiVeter", "Fecha"},   {"CabeBajCerti", "Fecha"},
        {"CabeCertiMontaraz", "Fecha"},   {"LinSali", nullptr},             {"CabeSali", "Fecha"},
        {"CadAlimentaria", "Fecha"},      {"CFactura", "Fecha"},            {"Compras", "Fecha"},
        {"ComprasMedica", "Fecha"},       {"DatosTipoPienso", "Fecha"},     {"GastosFecha", "Fecha"},
        {"HistFecPrimasMad", "Fecha"},    {"HistFecSaneamientos", "Fecha"}, {"HistPartos", "FecCubricion"},
        {"HistPrimaGana", "Fecha"},       {"HistSacriGana", "Fecha"},       {"HistSacriGanaCalidad", "Fecha"},
        {"ImpGastExtra", "Fecha"},        {"ImporteIngresosFecha", "Fecha"}, {"Incidencias", "Fecha"},
        {"LibroEnfermedad", "Fecha"},     {"LineAltCerti", "Fecha"},        {"LineAltCertiVeter", "Fecha"},
        {"LineBajCerti", "Fecha"},        {"LineCertiMontaraz", "Fecha"},   {"LinMadres", "FecNac"},
        {"LinPrima", "FecPrima"},         {"LinSanea", "FecSanea"},         {"MantEnferme", "Fecha"},
        {"OriMed", "Fecha"},              {"Pesadas", "Fecha"},             {"Piensos", "Fecha"},
        {"ResiMedico", "Fecha"},          {"Romaneo", "Fecha"},             {"SaliSubProd", "Fecha"},
        {"Tratamientos", "FechaTratamiento"},
    };
    return tablas;
}

// The result tells how far it got: SinContadores and SinCopia come back before any row of the farm
// is changed, Abortado after the undoing has begun. Each of those returns leaves the unit without
// fConfirma.
ResultadoRetroceso fRetrocedeExplotacion(clsRetroceso& r) {
    r.copia.clear();
    r.error.clear();
    r.lineas = 0;
    const QString codigo = gConfiguracion().Explotacion.trimmed();
    if (!fCodigoExplotacionValido(codigo)) return ResultadoRetroceso::SinContadores;
    clsConexionBD& con = gConFiches();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        r.error = con.fUltimaDescripcion();
        return ResultadoRetroceso::SinCopia;
    }
    clsMarcaTransaccion marca;
    // The safety copy, inside the unit: no other save reaches the farm's files or counters
    // between the copy and the roll-back.
    clsContadoresRetroceso contadores;
    bool hay = false;
    if (!fLeeContadoresEnUnidad(codigo, contadores, hay, r.error)) return ResultadoRetroceso::SinCopia;
    if (!hay) return ResultadoRetroceso::SinContadores;
    const QString nombre = fNombreCopiaLibro(codigo, gRelojRetroceso()());
    if (!pGuardaContadores(nombre, contadores, r.error)) return ResultadoRetroceso::SinCopia;
    // The path has no extension: it is that of the counters file just written, and the farm's copy
    // adds its extension to it.
    r.copia = fUnir(fCarpetaCopiasLibro(), nombre);
    if (!fCopiaExplotacion(codigo, r.copia + fExtensionCopia(), r.error)) return ResultadoRetroceso::SinCopia;
    // Abortado can come with an empty `r.error`: no statement failed, but pRecalculaContadores
    // found no line to count from.
    if (!pBorraPosteriores(r)) return ResultadoRetroceso::Abortado;
    if (!unidad.fConfirma()) {
        r.error = con.fUltimaDescripcion();
        return ResultadoRetroceso::Abortado;
    }
    return ResultadoRetroceso::Hecho;
}

// Needs the caller's unit of work, since it changes farm, counter and company tables in many
// statements and returns at the first failure without undoing the earlier ones.
bool pBorraPosteriores(clsRetroceso& r) {
    clsConexionBD& f = gConFiches();
    clsConexionBD& t = gConTablas();
    clsConexionBD& e = gConEmpresas();
    const QString nn = gConfiguracion().Explotacion.trimmed();
    const QString id = fIdExplotacion(nn);
    const QDate d = r.fecha;
    // Gives the connection's own description or, when that is empty, the text for its error code;
    // it returns false so that a failure can be noted and returned in one statement.
    const auto falla = [&r](const clsConexionBD& c) {
        r.error = c.fUltimaDescripcion();
        if (r.error.isEmpty()) r.error = fTextoErrorBD(c.fUltimoError());
        return false;
    };
    // the farm's lines after the date, newest first
    QVector<QVector<QVariant>> lineas;
    long n = 0;
    // Lines dated on the day itself stay; only later ones are undone. NumRegis settles the order
    // of lines of the same day, on which both passes below depend.
    if (!f.fDameMatriz(S("SELECT Codigo, Alta_Baja, GuiaBaja, GuiaAlta, Sexo, NumHoja, NumLinea FROM HistGana "
                         "WHERE Fecha > ? AND IdExp = ? ORDER BY Fecha DESC, NumRegis DESC"),
                       {d, nn}, lineas, n))
        return falla(f);
    // The lines are undone newest first: an exit's animal goes back into the census from its
    // newest entry line of the guide, an entry's animal leaves the census with its entry costs.
    // What that leaves is worked out here, line by line, and then written a set of animals at
    // a time: an exit's document line goes, an entry's animal leaves the census, and an exit's
    // animal is back in it when no entry of the animal older than the exit is undone after it.
    QStringList guias;                           // the exit documents of the exits undone
    QMap<QString, QStringList> lineasDoc;        // by exit document, the animals of its lines undone
    QStringList entradas;                        // the animals of the entries undone, once each
    QMap<QString, QStringList> vuelven;          // by entry guide, the animals back into the census
    QSet<QString> conEntrada;                    // animals with an entry undone, seen from the oldest line
    QSet<QString> vistos;                        // "<guide>|<animal>" of vuelven
    // The extra step stands for all the writing after the lines, so the progress reaches its total
    // only when the registers have been dealt with.
    const int total = int(lineas.size()) + 1;
    if (r.progreso) r.progreso(0, total);
    double machos = 0, hembras = 0, hoja = 0, linea = 0;
    // This pass runs from the oldest line to the newest. Rolling back to 1 May, an entry on 3 May
    // and an exit on 5 May leave the animal out: its entry is already in `conEntrada` when the
    // exit is met. With the exit on 3 May and a new entry on 5 May, the exit is met first and the
    // animal goes back into the census.
    for (int i = int(lineas.size()) - 1; i >= 0; --i) {
        const auto& l = lineas[i];
        const QString c = l.value(0).toString().trimmed();
        if (l.value(1).toString().trimmed().toUpper() != QLatin1String("B")) {
            conEntrada.insert(c);
            continue;
        }
        const QString alta = l.value(3).toString().trimmed();
        // Several exits of an animal under the same entry guide must give one census row, not one
        // for each exit.
        if (!conEntrada.contains(c) && !vistos.contains(alta + QLatin1Char('|') + c)) {
            vistos.insert(alta + QLatin1Char('|') + c);
            vuelven[alta] << c;
        }
    }
    for (int i = 0; i < lineas.size(); ++i) {
        const auto& l = lineas[i];
        const QString c = l.value(0).toString().trimmed();
        const QString sexo = l.value(4).toString().trimmed().toUpper();
        // Undoing an exit adds an animal to the totals, undoing an entry takes one away. Any value
        // other than "B" is treated as an entry, as in the pass above.
        const double paso = l.value(1).toString().trimmed().toUpper() == QLatin1String("B") ? 1 : -1;
        if (paso > 0) {
            const QString g = l.value(2).toString().trimmed();
            if (!guias.contains(g)) guias << g;
            lineasDoc[g] << c;
        } else if (conEntrada.remove(c)) {
            // `remove` is true only the first time, so an animal with several entries undone is
            // listed once. This empties the set, which is why the pass that reads it has to run
            // before.
            entradas << c;
        }
        if (sexo == QLatin1String("M")) machos += paso;
        else if (sexo == QLatin1String("H")) hembras += paso;
        // the counters step back to the line before this one (line 20 of the sheet before
        // for a first line)
        hoja = l.value(5).toDouble();
        linea = l.value(6).toDouble() - 1;
        if (linea == 0) {
            hoja -= 1;
            linea = 20;
        }
        r.lineas = i + 1;
        if (r.progreso) r.progreso(i + 1, total);
    }
    // `sql` with its %1 replaced by the markers of a block of `animales`, run block by block
    // after the values `antes`
    const auto porBloques = [&](const QString& sql, const QVariantList& antes, const QStringList& animales,
                                const QVariantList& despues = {}) {
        // Limits the number of markers in a statement: 1200 animals run as blocks of 500, 500 and
        // 200. An empty list runs nothing and succeeds.
        constexpr qsizetype kBloque = 500;
        for (qsizetype k = 0; k < animales.size(); k += kBloque) {
            const QStringList bloque = animales.mid(k, kBloque);
            // The values are bound by position, so `antes`, the animals and `despues` must follow
            // the order of the markers in the statement's text.
            QVariantList valores = antes;
            for (const QString& c : bloque) valores << c;
            valores << despues;
            if (!f.fSentencia(sql.arg(fMarcasSql(bloque.size())), valores)) return falla(f);
        }
        return true;
    };
    for (const QString& g : guias)
        if (!porBloques(S("DELETE FROM CLineGan WHERE GuiaBaja = ? AND IdExp = ? AND Codigo IN (%1)"), {g, nn}, lineasDoc[g]))
            return false;
    // This must come before the census insert below. An animal that left and came in again after
    // the date still has the census row of its new entry, which has to go before the row of its
    // earlier entry is put back.
    for (const char* sql : {"DELETE FROM ImpGastComun WHERE IdExp = ? AND NumIden IN (%1)",
                            "DELETE FROM ImpGastExtra WHERE IdExp = ? AND NumIden IN (%1)",
                            "DELETE FROM Ganado WHERE IdExp = ? AND Codigo IN (%1)"})
        if (!porBloques(S(sql), {nn}, entradas)) return false;
    // each animal from its newest entry line of the guide, found by the animal: the guide's
    // index would walk every entry of the guide
    const QString guia = fFueraDeIndiceSQL(f, S("H.GuiaAlta")), guiaNueva = fFueraDeIndiceSQL(f, S("N.GuiaAlta"));
    // The NOT EXISTS keeps, of the animal's entry lines with this guide, the one with the highest
    // NumRegis, so each animal gives at most one row. An animal with no such line adds no row and
    // raises no error.
    const QString vuelveAlCenso =
        S("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, Procedencia, CausaAlt, FechaBaj, "
          "Destino, CausaBaj, ClavControl, Observa, NumHojCens, NumLote, FechaLote, NumAbre, Provisional, "
          "GuiaAlta, GuiaBaja, CausaCerti, FecCerti, NumReg, seCertifica, IdExp) "
          "SELECT H.Codigo, H.FecNac, H.Sexo, H.Raza, H.FechaAlta, H.Procedencia, H.CausaAlta, H.FechaBaja, H.Destino, "
          "H.CausaBaja, H.ClavControl, H.Observa, H.NumHoja, H.NumLote, H.FechaLote, H.NumAbre, 'A', H.GuiaAlta, "
          "H.GuiaBaja, '', NULL, '', 'N', ? FROM HistGana H WHERE H.Codigo IN (%1) AND H.Alta_Baja = 'A' AND ") +
        guia + S(" = ? AND H.IdExp = ? AND NOT EXISTS (SELECT 1 FROM HistGana N WHERE N.Codigo = H.Codigo AND "
                 "N.Alta_Baja = 'A' AND ") + guiaNueva + S(" = H.GuiaAlta AND N.IdExp = H.IdExp AND N.NumRegis > H.NumRegis)");
    // One run for each entry guide, because the guide is a single value of the statement while the
    // animals go in blocks.
    for (auto v = vuelven.cbegin(); v != vuelven.cend(); ++v)
        if (!porBloques(vuelveAlCenso, {nn}, v.value(), {v.key(), nn})) return false;
    // each exit document goes with its last line
    for (const QString& g : guias)
        if (!f.fSentencia(S("DELETE FROM CCabeGan WHERE NumProvi = ? AND IdExp = ? AND NOT EXISTS "
                            "(SELECT 1 FROM CLineGan WHERE GuiaBaja = ? AND IdExp = ?)"),
                          {g, nn, g, nn}))
            return falla(f);
    // what the lines changed in the farm's totals and counters, written once
    if (!lineas.isEmpty()) {
        // The totals move by the net difference: two exits and one entry of males undone add 1 to
        // TotalMachos.
        if (!e.fEjecuta(S("UPDATE Explotaciones SET TotalMachos = TotalMachos + ?, TotalHembras = TotalHembras + ? WHERE Id = ?"),
                        {machos, hembras, id}))
            return falla(e);
        // NumOrden goes back by one for each line undone, so 120 with 5 lines undone becomes 115.
        // UltHoja is written again by pRecalculaContadores; NumLinea keeps the value set here.
        if (!t.fEjecuta(S("UPDATE ContadorHojas SET UltHoja = ?, NumLinea = ?, NumOrden = NumOrden - ? WHERE Explotacion = ?"),
                        {hoja, linea, double(lineas.size()), nn}))
            return falla(t);
    }
    // the registers' rows after the date
    for (const clsTablaFechada& tabla : fTablasFechadas()) {
        // A row with a null date is not later than any date and stays. Table and column names
        // cannot be bound as values, so they are put into the text, from the fixed list only.
        const bool hecho =
            tabla.fecha ? f.fEjecuta(S("DELETE FROM %1 WHERE %2 > ? AND IdExp = ?").arg(S(tabla.tabla), S(tabla.fecha)), {d, nn})
                        : f.fEjecuta(S("DELETE FROM LinSali WHERE IdExp = ? AND Codigo IN "
                                       "(SELECT Codigo FROM CabeSali WHERE Fecha > ? AND IdExp = ?)"),
                                     {nn, d, nn});
        if (!hecho) return falla(f);
    }
    if (r.progreso) r.progreso(total, total);
    bool correcto = true;
    if (!pRecalculaContadores(d, correcto, r.error) || !correcto) return false;
    if (!f.fEjecuta(S("DELETE FROM HistGana WHERE Fecha > ? AND IdExp = ?"), {d, nn})) return falla(f);
    return true;
}

// False means that a statement failed. True with `correcto` false means that the book gives
// nothing to count from and no counter was written. `correcto` is never set to true here, so the
// caller must do that first.
bool pRecalculaContadores(const QDate& fecha, bool& correcto, QString& error) {
    clsConexionBD& f = gConFiches();
    const QString nn = gConfiguracion().Explotacion.trimmed();
    const auto falla = [&](const clsConexionBD& c) {
        error = c.fUltimaDescripcion();
        if (error.isEmpty()) error = fTextoErrorBD(c.fUltimoError());
        correcto = false;
        return false;
    };
    QVector<QVariant> fila;
    bool hay = false;
    // the newest line kept: its day first, through the book's index of days (a read of every
    // line up to the date sorted would grow with the farm), then the day's newest line
    if (!f.fPrimeraFila(S("SELECT NumHoja, NumLinea, NumRegis FROM HistGana WHERE IdExp = ? AND Fecha = "
                          "(SELECT MAX(Fecha) FROM HistGana WHERE Fecha <= ? AND IdExp = ?) ORDER BY NumRegis DESC LIMIT 1"),
                        {nn, fecha, nn}, fila, hay))
        return falla(f);
    // `fila` is used again for the sheet before, so the number is kept apart here. A null sheet
    // reads as 0 and is refused with the others below 1.
    const double p = hay ? fila.value(0).toDouble() : 0;
    // no line kept, or the newest on a placeholder sheet of a repair: nothing to count from
    if (!hay || p < 1 || p >= 9000) {
        correcto = false;
        return true;
    }
    // NumMachos and NumHembras hold the totals with which the current sheet begins, that is, those
    // on the last line of the sheet before. With the newest line kept on sheet 7, and 12 males and
    // 340 females on the last line of sheet 6, they become 12 and 340. Sheet 1 begins at zero.
    double machos = 0, hembras = 0;
    if (p > 1) {
        if (!f.fPrimeraFila(S("SELECT Machos, Hembras, NumLinea, NumRegis FROM HistGana WHERE NumHoja = ? AND IdExp = ? "
                              "ORDER BY Fecha DESC, NumRegis DESC LIMIT 1"),
                            {p - 1, nn}, fila, hay))
            return falla(f);
        // Without the sheet before, the opening totals are unknown; zeros would pass for real
        // counts, so the caller is told instead.
        if (!hay) {
            correcto = false;
            return true;
        }
        machos = fNumero(fila.value(0));
        hembras = fNumero(fila.value(1));
    }
    clsConexionBD& t = gConTablas();
    if (!t.fEjecuta(S("UPDATE ContadorHojas SET NumMachos = ?, NumHembras = ?, UltHoja = ? WHERE Explotacion = ?"),
                    {machos, hembras, p, nn}))
        return falla(t);
    clsConexionBD& e = gConEmpresas();
    if (!e.fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = ? WHERE Id = ?"), {p, fIdExplotacion(nn)})) return falla(e);
    return true;
}

QVector<clsCopiaLibro> pCargaCopiasLibro() {
    QVector<clsCopiaLibro> r;
    const QString carpeta = fCarpetaCopiasLibro();
    // Made when absent, so that a first visit finds an empty folder and gives an empty list.
    QDir().mkpath(carpeta);
    for (const QString& nombre : QDir(carpeta).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        clsCopiaLibro c;
        if (!fLeeNombreCopia(nombre, c)) continue;
        // Copies of farms that no longer have a row in Explotaciones are not offered.
        if (!gConEmpresas().fExiste(S("SELECT Id FROM Explotaciones WHERE Id = ?"), {fIdExplotacion(c.codigo)})) continue;
        r << c;
    }
    // Newest first; copies of the same moment are ordered by file name, so the list does not
    // depend on how the folder was read.
    std::stable_sort(r.begin(), r.end(), [](const clsCopiaLibro& a, const clsCopiaLibro& b) {
        if (a.momento != b.momento) return a.momento > b.momento;
        return a.fichero > b.fichero;
    });
    return r;
}

// Builds text and not bound statements, because on the server the counters are written by the same
// script that replaces the schema. Numbers go through fNumeroSQL and the farm through
// fEntreComillas for that reason.
QString pRestauraContadores(const QString& codigo, const clsContadoresRetroceso& c) {
    const auto n = [](double v) { return clsConexionBD::fNumeroSQL(v); };
    // PostgreSQL takes a lock_timeout of 0 as no limit, so the wait is kept at 1 ms or more;
    // otherwise the script could wait for ever on a row held by another session.
    return S("SET lock_timeout = %1;\n").arg(qMax(1, clsConexionBD::sEsperaBloqueoMs)) +
           S("UPDATE empresas.explotaciones SET ultimonumeropagina = %1, totalhembras = %2, totalmachos = %3 WHERE id = %4;\n")
               .arg(n(c.ultimoNumeroPagina), n(c.totalHembras), n(c.totalMachos), fEntreComillas(fIdExplotacion(codigo))) +
           S("UPDATE tablas.contadorhojas SET ulthoja = %1, numlinea = %2, numorden = %3, numhembras = %4, nummachos = %5 "
             "WHERE explotacion = %6;\n")
               .arg(n(c.ultHoja), n(c.numLinea), n(c.numOrden), n(c.numHembras), n(c.numMachos), fEntreComillas(codigo));
}

ResultadoRestauracionLibro pRestauraCopiaLibro(clsRestauracionLibro& r) {
    r.error.clear();
    r.sinContadores = false;
    const QString carpeta = fCarpetaCopiasLibro();
    clsCopiaLibro copia;
    // The name must match the whole pattern, which has no room for a folder separator, so the path
    // made from it stays inside the copies' folder.
    if (!fLeeNombreCopia(r.fichero, copia)) {
        r.error = fTextoCopiaNoValida(carpeta, r.fichero);
        return ResultadoRestauracionLibro::NoValida;
    }
    const QString ruta = fUnir(carpeta, copia.fichero);
    // the copy checked before anything is replaced
    QString resultado;
    const bool valida = fServidor() ? QFileInfo(ruta).isFile() && fVolcadoTieneEsquemas(ruta, {QLatin1Char('f') + copia.codigo})
                                    : fVerificaFicheroExplotacion(ruta, resultado);
    if (!valida) {
        r.error = fTextoCopiaNoValida(carpeta, copia.fichero);
        return ResultadoRestauracionLibro::NoValida;
    }
    // Cuts the extension and its dot: "fiches0315062024103000.db" leads to the counters file
    // "fiches0315062024103000".
    const QString rutaContadores = ruta.left(ruta.size() - QFileInfo(ruta).suffix().size() - 1);
    clsContadoresRetroceso c;
    // A missing counters file does not stop the restore: the farm's data go back, the counters
    // stay as they are and `sinContadores` says so. A file that is there but cannot be read does
    // stop it.
    if (QFileInfo::exists(rutaContadores)) {
        QFile fc(rutaContadores);
        // One byte more than a record is asked for, so that a file that is too long fails the size
        // check and does not pass by its first 66 bytes.
        if (!fc.open(QIODevice::ReadOnly) || !fLeeRegistroContadores(fc.read(kTamanoRegistro + 1), c)) {
            r.error = fTextoCopiaNoValida(carpeta, QFileInfo(rutaContadores).fileName());
            return ResultadoRestauracionLibro::NoValida;
        }
    } else {
        r.sinContadores = true;
    }
    clsErrorCopia error;
    bool hecho = false;
    if (fServidor()) {
        // The counters go in the same transaction as the schema, so neither can be put back
        // without the other. An empty text restores the schema alone.
        hecho = fRestauraVolcadoCon(ruta, {QLatin1Char('f') + copia.codigo},
                                    r.sinContadores ? QString() : pRestauraContadores(copia.codigo, c), error);
        // the session on the schema put back
        if (hecho && gEnganches().fReabreExplotacion) gEnganches().fReabreExplotacion();
    } else {
        fEscribeContadoresRestauracion escribe;
        // Without counters the function stays empty, which tells the restore to leave them alone.
        // The values are captured by copy, so it does not depend on these local variables.
        if (!r.sinContadores)
            escribe = [c, codigo = copia.codigo](clsConexionBD& con, const QString& tablas, const QString& empresas) {
                // The second update runs only if the first succeeds, and a false result stops the
                // restore with the farm's tables unchanged. The schema names come from the caller
                // because the statements run on the unit's connection.
                return con.fEjecuta(S("UPDATE %1.Explotaciones SET UltimoNumeroPagina = ?, TotalHembras = ?, TotalMachos = ? "
                                      "WHERE Id = ?")
                                        .arg(empresas),
                                    {c.ultimoNumeroPagina, c.totalHembras, c.totalMachos, fIdExplotacion(codigo)}) &&
                       con.fEjecuta(S("UPDATE %1.ContadorHojas SET UltHoja = ?, NumLinea = ?, NumOrden = ?, NumHembras = ?, "
                                      "NumMachos = ? WHERE Explotacion = ?")
                                        .arg(tablas),
                                    {c.ultHoja, c.numLinea, c.numOrden, c.numHembras, c.numMachos, codigo});
            };
        hecho = fRestauraExplotacionCon(ruta, copia.codigo, escribe, r.avance, error, r.avisos);
    }
    if (!hecho) {
        r.error = error.descripcion;
        return ResultadoRestauracionLibro::Fallida;
    }
    return ResultadoRestauracionLibro::Hecho;
}
