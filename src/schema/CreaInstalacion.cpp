/*
 * Creates database files, new farms and whole installations. fCreaInstalacion checks the folder,
 * makes the missing shared files and their base tables, has pCreaBaseExplotacion make farm "99",
 * then upgrades everything and checks that each base table is there. pCreaBaseExplotacion also
 * serves alone, to add a farm using the connections in force. Both work through the shared set
 * held by pFijaConexionesEsquema, which is replaced for a while by pointers to local connections;
 * it has to be given back before those are closed. Problems are told in `avisos`, and the outcome
 * travels in `ok`.
 */
#include "schema/CreaInstalacion.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/OperacionesEsquema.h"
#include "common/DBAccess.h"
#include "common/CarpetasPrimas.h"
#include "common/Globales.h"
#include "common/Avisos.h"
#include "platform/TextoFuente.h"

namespace {


void pError(clsAvisos& avisos, const QString& texto) { avisos.pAnade(texto, S("ERROR"), Icono::Error); }

// Accepts "01" to "99"; "7", "00" and "A1" are refused. The code becomes part of the farm's file
// name.
bool fCodigoValido(const QString& codigo) {
    return codigo.size() == 2 && codigo[0].isDigit() && codigo[1].isDigit() && codigo != QLatin1String("00");
}

// The file exists and can be read as a database.
bool fEsBaseDatos(const QString& ruta) {
    clsConexionBD prueba;
    if (!prueba.fAbreBD(ruta)) return false;
    QString v;
    // SQLite opens a file without reading it, so only a query shows whether it really holds a
    // database. For PostgreSQL the connection itself is proof enough.
    const bool ok = prueba.fMotor() == MotorBD::PostgreSQL || prueba.fDameValor(S("SELECT count(*) FROM sqlite_master"), v);
    prueba.pCierraBD();
    return ok;
}

// Creates missing parent folders too, and succeeds when the folder is already there.
bool fCreaCarpeta(const QString& ruta) { return QDir().mkpath(ruta); }

}  // namespace

QString fRutaDatos(const QString& carpetaDatos, const QString& fichero) {
    return fRutaEnCarpeta(carpetaDatos.trimmed(), fichero);
}

// Must give the same name that pCreaBaseDatos builds from "Fiches" and the code, for example
// "Fiches07.db": the farm file is created through one and opened through the other.
QString fNombreFicheroExplotacion(const QString& codigo) { return S("Fiches") + codigo + S(".db"); }

bool clsFicherosExplotacion::fAbre(const QString& carpeta, const QString& cod) {
    // Whatever was open is closed first, even when the new code then turns out to be invalid.
    pCierra();
    if (!fCodigoValido(cod)) return false;
    codigo = cod;
    carpetaDatos = carpeta.trimmed();
    clsConexionesExplotacion con;
    if (!fAbreConexionesExplotacion(carpetaDatos, codigo, con)) return false;
    fiches = con.fiches;
    fiches2 = con.fiches2;
    tablas = con.tablas;
    empresas = con.empresas;
    rutaFiches = con.rutaFiches;
    return true;
}

void clsFicherosExplotacion::pCierra() {
    for (auto* c : {&fiches2, &tablas, &empresas, &fiches}) {
        // Connections that were never opened are skipped, so closing twice does no harm.
        if (*c) (*c)->pCierraBD();
        c->reset();
    }
}

// Hands out plain pointers while this object keeps ownership. The result must not be used after
// pCierra, nor after the object is gone.
clsConexionesEsquema clsFicherosExplotacion::fConexiones() const {
    clsConexionesEsquema c;
    c.fiches = fiches.get();
    c.fiches2 = fiches2.get();
    c.tablas = tablas.get();
    c.empresas = empresas.get();
    c.codigoExplotacion = codigo;
    c.carpetaDatos = carpetaDatos;
    c.rutaFiches = rutaFiches;
    // True for every local file, whatever its format; false only for a server path.
    c.esAccess = !clsConexionBD::fEsRutaServidor(rutaFiches);
    return c;
}

// Sets `ok` to false on failure but never to true, so the caller has to start it at true. The new
// database is left closed and without tables.
void pCreaBaseDatos(const QString& nombre, bool& ok, clsAvisos& avisos) {
    QString fichero = nombre;
    // The extension is added only when the name has none: "Copia" becomes "Copia.db", "Copia.dat"
    // stays.
    if (QFileInfo(fichero).suffix().isEmpty()) fichero += S(".db");
    const QString ruta = fRutaDatos(fConexionesEsquema().carpetaDatos, fichero);
    clsConexionBD nueva;
    // Existence is checked here only for local files; with a server path it is left to fCreaBD.
    if (!clsConexionBD::fEsRutaServidor(ruta) && QFileInfo::exists(ruta)) {
        pError(avisos, S("La base de datos ") + ruta + S(" ya existe."));
        ok = false;
        return;
    }
    if (!nueva.fCreaBD(ruta)) {
        pError(avisos, nueva.fUltimaDescripcion().isEmpty() ? S("No se ha podido crear la base de datos ") + ruta
                                                    : nueva.fUltimaDescripcion());
        ok = false;
        return;
    }
    nueva.pCierraBD();
}

void pBorraFicheroDatos(const QString& ruta, bool& ok) {
    // `ok` changes only when there is no such file; otherwise it keeps the value the caller gave
    // it.
    if (!QFileInfo::exists(ruta)) {
        ok = false;
        return;
    }
    QFile::remove(ruta);
}

// `campos` and `valores` bring their own parentheses, as in "(Codigo,Peso)" and "('A',3)".
QString fSqlInsert(const QString& tabla, const QString& campos, const QString& valores) {
    return S("INSERT INTO ") + tabla + S(" ") + campos + S(" VALUES ") + valores;
}

// Takes the same parenthesised lists as fSqlInsert and pairs them by position: T, "(Codigo,Peso)"
// and "('A',3)" give "UPDATE T SET Codigo = 'A' , Peso = 3 ". Lists are cut at every comma, so a
// value must not contain one. There is no WHERE; the caller appends it, and the space left at the
// end separates it.
QString fSqlUpdate(const QString& tabla, const QString& campos, const QString& valores) {
    QString sql = S("UPDATE ") + tabla + S(" SET ");
    QString restoCampos = campos.mid(1);
    QString restoValores = valores.mid(1);
    while (!restoCampos.trimmed().isEmpty()) {
        int coma = restoCampos.indexOf(QLatin1Char(','));
        // The last field has no comma after it and ends at the closing parenthesis. If that is
        // missing as well, the result is an empty string.
        if (coma < 0) coma = restoCampos.indexOf(QLatin1Char(')'));
        if (coma < 0) return QString();
        sql += restoCampos.left(coma);
        restoCampos = restoCampos.mid(coma + 1);
        const int comaValor = restoValores.indexOf(QLatin1Char(','));
        QString valor;
        if (comaValor < 0) {
            // The last value runs to the end of the text, less its closing parenthesis.
            valor = restoValores.left(restoValores.size() - 1);
            restoValores.clear();
        } else {
            valor = restoValores.left(comaValor);
            restoValores = restoValores.mid(comaValor + 1);
        }
        sql += S(" = ") + valor + S(" , ");
    }
    // Cuts the comma and space left after the last pair.
    return sql.left(sql.size() - 2);
}

namespace {
// One table of a new farm file with its key, on that file's connection.
bool fCreaTablaExplotacion(clsConexionBD& con, const char* tabla, clsAvisos& avisos) {
    const clsTablaDecl* d = fTablaDeclarada(S(tabla));
    // A table that is not declared and one that cannot be created end in the same message; in the
    // first case the connection may have no description to add.
    if (d && fCreaTabla(con, d->fComoCreada())) return true;
    pError(avisos, S("Error al crear la tabla ") + S(tabla) + S(": ") + con.fUltimaDescripcion());
    return false;
}
}  // namespace

namespace {
// The upgrade over the new farm's file alone (its own connection) and the caller's shared files.
// False, with the reason told, when the file does not open or a declared table of a farm's file is
// still missing after it.
bool fActualizaNuevaExplotacion(const clsConexionesEsquema& antes, const QString& codigo, const QString& ruta,
                                 clsAvisos& avisos) {
    // Without both shared files the upgrade cannot run; it is skipped and counts as success.
    if (!antes.tablas || !antes.empresas) return true;
    clsConexionBD nueva;
    if (!nueva.fAbreBD(ruta)) {
        pError(avisos, nueva.fUltimaDescripcion());
        return false;
    }
    // the connections in use before, given back as they were (the session's when none were fixed)
    const clsConexionesEsquema previas = fConexionesEsquemaFijadas() ? fConexionesEsquema() : clsConexionesEsquema();
    clsConexionesEsquema c = antes;
    // Both farm pointers lead to the new file, so the upgrade's farm steps go there and not to the
    // working farm.
    c.fiches = &nueva;
    c.fiches2 = &nueva;
    c.codigoExplotacion = codigo;
    c.rutaFiches = ruta;
    pFijaConexionesEsquema(c);
    pActualizaEstructura(avisos);
    QStringList faltan;
    for (const clsTablaDecl& t : fTablasDeclaradas())
        if (t.base && t.fichero == Fichero::Explotacion && !fExisteTablaBD(nueva, t.nombre)) faltan << t.nombre;
    // Given back before `nueva` closes and on both outcomes, since the set in force points to that
    // local connection.
    pFijaConexionesEsquema(previas);
    nueva.pCierraBD();
    if (faltan.isEmpty()) return true;
    pError(avisos, S("Error al crear la tabla ") + faltan.join(S(", ")) + S(" de la explotación ") + codigo);
    return false;
}
}  // namespace

void pCreaBaseExplotacion(const QString& codigo, bool& ok, clsAvisos& avisos, double ultimaPagina, double machos,
                          double hembras) {
    ok = true;
    if (!fCodigoValido(codigo)) {
        ok = false;
        return;
    }
    // Kept as a copy, because the upgrade of the new farm changes the set in force while the
    // caller's pointers are still needed.
    const clsConexionesEsquema antes = fConexionesEsquema();
    // 1. The file.
    pCreaBaseDatos(S("Fiches") + codigo, ok, avisos);
    // Stops before any removal below: the failure may be that the farm's file already exists, and
    // that one must stay.
    if (!ok) return;
    const QString ruta = fRutaDatos(antes.carpetaDatos, fNombreFicheroExplotacion(codigo));
    // 2 to 7. Its six tables, each with its key, on a connection of its own.
    {
        clsConexionBD nueva;
        if (!nueva.fAbreBD(ruta)) {
            pError(avisos, nueva.fUltimaDescripcion());
            ok = false;
            return;
        }
        // each table is tried even when one before failed, so every error is told
        for (const char* tabla : {"Ganado", "CCabeGan", "CLineGan", "HistGana", "HistPrimaGana", "HistSacriGana"})
            if (!fCreaTablaExplotacion(nueva, tabla, avisos)) ok = false;
        // Closed before the possible removal, so the file is not deleted while in use.
        nueva.pCierraBD();
        if (!ok) {
            // Never a half-made farm file: it is removed again.
            QFile::remove(ruta);
            return;
        }
    }
    fCreaCarpetasPrimas(antes.carpetaDatos, codigo);
    // 9, 10. Counter rows of the farm in the shared-tables file.
    clsConexionBD* t = antes.tablas;
    // From here on a failure leaves the new farm file on disk; fCreaInstalacion removes it itself
    // when `ok` comes back false.
    if (!t) {
        ok = false;
        return;
    }
    const QDate hoy = QDate::currentDate();
    const QString anio = hoy.toString(S("yyyy"));
    // Zero or a negative page means none was given, and numbering starts at 1.
    const double pagina = ultimaPagina > 0 ? ultimaPagina : 1;
    // One first row for a counter table. `columnas` and `valores` must match in number and order,
    // as the values are bound by position.
    struct Contador {
        const char* tabla;
        QString columnas;
        QVariantList valores;
        const char* mensaje;
        bool soloSiFalta;
    };
    // The first three rows are inserted without looking; the two marked true only when the farm
    // has no row for this year. Text counters start as zeros at full width, for instance nine for
    // UltGuiaBaj.
    const Contador contadores[] = {
        {"ContadorBaja", S("Explotacion, Anio, UltGuiaBaj"), {codigo, anio, S("000000000")},
         "Error en tabla de contadores de Baja", false},
        {"ContadorHojas", S("Explotacion, Anio, UltHoja, NumLinea, NumOrden, NumOrdenProvi, NumMachos, NumHembras"),
         {codigo, anio, pagina, 0.0, 0.0, 0.0, machos, hembras}, "Error en tabla de contadores de Hojas", false},
        {"ContaCerti", S("Explotacion, UltCerti"), {codigo, S("00000")},
         "Error en tabla de contadores de Certificación", false},
        {"ConExptesSacri", S("Explotacion, Anio, UltExpediente"), {codigo, anio, QString(18, QLatin1Char('0'))},
         "Error en Tabla de Contadores de Expedientes de Sacrificio", true},
        {"ConExptesMa", S("Explotacion, Anio, UltExpediente"), {codigo, anio, QString(18, QLatin1Char('0'))},
         "Error en Tabla de Contadores de Expedientes de Bovinos Machos", true},
    };
    for (const Contador& c : contadores) {
        const QString q = fTablaCalificada(*t, S(c.tabla));
        if (c.soloSiFalta && t->fExiste(S("SELECT Explotacion FROM %1 WHERE Explotacion = ? AND Anio = ?").arg(q),
                                        {codigo, anio}))
            continue;
        QStringList marcas;
        for (int i = 0; i < c.valores.size(); ++i) marcas << S("?");
        if (!fEjecutaEsquema(*t, S("INSERT INTO %1 (%2) VALUES (%3)").arg(q, c.columnas, marcas.join(S(", "))),
                             c.valores)) {
            // A failed counter does not stop the rest, so each one that fails is told.
            pError(avisos, S(c.mensaje));
            ok = false;
        }
    }
    // The new file at the current layout from the start, as its first opening would leave it: the
    // upgrade runs on it with the shared files of the caller (inside the caller's unit; on a current
    // installation their steps change nothing). Every reader of all farms' files then finds every
    // table in a farm that was never opened.
    if (ok) ok = fActualizaNuevaExplotacion(antes, codigo, ruta, avisos);
    // 11. The upgrade of the working farm.
    if (antes.fCompletas()) pActualizaEstructura(avisos);
}

bool fCreaInstalacion(const QString& carpetaDatos, clsAvisos& avisos) {
    const QString carpeta = carpetaDatos.trimmed();
    // On a server there is no folder to create or test for writing; the databases themselves are
    // checked further down.
    const bool servidor = clsConexionBD::fEsRutaServidor(carpeta);
    if (carpeta.isEmpty()) {
        pError(avisos, S("Debe indicar la carpeta de datos"));
        return false;
    }
    if (!servidor) {
        if (!fCreaCarpeta(carpeta)) {
            pError(avisos, S("No se puede crear la carpeta de datos ") + QDir::toNativeSeparators(carpeta));
            return false;
        }
        // Opening a temporary file proves the folder can be written to. It deletes itself when the
        // block ends.
        QTemporaryFile prueba(QDir(carpeta).filePath(S("pradomar_XXXXXX")));
        if (!prueba.open()) {
            pError(avisos, S("No se puede escribir en la carpeta de datos ") + QDir::toNativeSeparators(carpeta));
            return false;
        }
    }
    const QString codigo = S("99");
    // The farm's file has to stay last: the loop below recognises it by its position.
    const QStringList ficheros = {S("Empresas.db"), S("Tablas.db"), fNombreFicheroExplotacion(codigo)};
    QStringList creados;
    bool existeExplotacion = false;
    // Every file that is there must be a database before anything is created.
    QStringList faltan;
    for (const QString& f : ficheros) {
        const QString ruta = fRutaDatos(carpeta, f);
        // On a server the only test is whether the database opens, so one that cannot be opened
        // counts as missing. A local file is looked up first, and is then required to be a
        // database.
        const bool existe = servidor ? fEsBaseDatos(ruta) : QFileInfo::exists(ruta);
        if (existe && !servidor && !fEsBaseDatos(ruta)) {
            pError(avisos, S("El fichero ") + QDir::toNativeSeparators(ruta) + S(" no es una base de datos válida"));
            return false;
        }
        if (f == ficheros.last())
            existeExplotacion = existe;  // the farm file is made by pCreaBaseExplotacion
        else if (!existe)
            faltan << ruta;
    }
    for (const QString& ruta : faltan) {
        clsConexionBD nueva;
        if (!nueva.fCreaBD(ruta)) {
            pError(avisos, S("No se ha podido crear la base de datos ") + QDir::toNativeSeparators(ruta) + S("\n") +
                   nueva.fUltimaDescripcion());
            // `creados` holds only files made in this run, so undoing never touches one that was
            // there before.
            for (const QString& c : creados) QFile::remove(c);
            return false;
        }
        nueva.pCierraBD();
        creados << ruta;
    }
    const auto fDeshace = [&creados]() {
        for (const QString& c : creados) QFile::remove(c);
    };
    // The connections in use before, given back at the end (the session's when none were given).
    const clsConexionesEsquema previas =
        fConexionesEsquemaFijadas() ? fConexionesEsquema() : clsConexionesEsquema();
    bool ok = true;
    {
        // The base tables of the farms file and the shared-tables file, then the farm "99".
        clsConexionBD tablas, empresas;
        // If the first file fails to open, the second is not tried.
        ok = empresas.fAbreBD(fRutaDatos(carpeta, S("Empresas.db"))) && tablas.fAbreBD(fRutaDatos(carpeta, S("Tablas.db")));
        if (ok) {
            // This set carries no farm connection, because the farm's file may not exist yet.
            clsConexionesEsquema c;
            c.tablas = &tablas;
            c.empresas = &empresas;
            c.carpetaDatos = carpeta;
            c.codigoExplotacion = codigo;
            pFijaConexionesEsquema(c);
            // The loop goes on after a failure, so the remaining tables are still attempted.
            for (const clsTablaDecl& t : fTablasDeclaradas())
                if (t.base && t.fichero != Fichero::Explotacion && !fAseguraTabla(t.nombre)) ok = false;
            // A farm file already present is not remade; it only goes through the upgrade below.
            if (ok && !existeExplotacion) {
                pCreaBaseExplotacion(codigo, ok, avisos);
                if (!ok) QFile::remove(fRutaDatos(carpeta, fNombreFicheroExplotacion(codigo)));
            }
        }
        tablas.pCierraBD();
        empresas.pCierraBD();
    }
    if (ok) {
        // Second stage: the files are opened again as a complete working farm, which gives the
        // upgrade all four connections.
        clsFicherosExplotacion trabajo;
        ok = trabajo.fAbre(carpeta, codigo);
        if (ok) {
            pFijaConexionesEsquema(trabajo.fConexiones());
            pActualizaEstructura(avisos);
            // Every declared base table must be there now.
            for (const clsTablaDecl& t : fTablasDeclaradas()) {
                // fConexionFichero answers from the set just fixed, so this check has to run
                // before that set is given back.
                clsConexionBD* con = fConexionFichero(t.fichero);
                if (t.base && (!con || !fExisteTablaBD(*con, t.nombre))) ok = false;
            }
        }
        // Before pCierra, so that the set in force never points to connections already closed.
        pFijaConexionesEsquema(previas);
        trabajo.pCierra();
    }
    // Repeated for the path where `ok` was already false and the block above was skipped: the set
    // would otherwise keep pointing to `tablas` and `empresas`, which no longer exist.
    pFijaConexionesEsquema(previas);
    if (!ok) {
        // The farm file is not in `creados`, so it is removed separately, and only when it was
        // absent at the start.
        if (!existeExplotacion) QFile::remove(fRutaDatos(carpeta, fNombreFicheroExplotacion(codigo)));
        fDeshace();
        pError(avisos, S("No se ha podido crear la instalación en la carpeta ") + QDir::toNativeSeparators(carpeta));
    }
    return ok;
}
