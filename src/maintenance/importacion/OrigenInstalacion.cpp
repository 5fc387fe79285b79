/*
 * Finds, checks and reads the files of a source installation for the import code.
 * clsOrigenInstalacion turns a base name into the path of a readable SQLite file, converting an
 * Access file into a temporary folder when needed and remembering the result. A clsAdjuntoLectura
 * then attaches that path to a connection for its own lifetime, and the column functions compare
 * both sides through the alias it obtained. The paths of converted files hold only while the
 * clsOrigenInstalacion lives and keeps its folder.
 */
#include "maintenance/importacion/OrigenInstalacion.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "platform/LectorAccess.h"
#include "platform/clsConexionBD.h"
#include "schema/ConvierteOrigen.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TextoFuente.h"

namespace {
// Invalid by default, which means the real clock; pFijaRelojImportacion with an invalid moment
// goes back to it.
QDateTime gRelojFijo;

// A file of a folder matched without regard to case.
QString fEnCarpeta(const QString& carpeta, const QString& nombre) {
    // An empty path has to be stopped here, because QDir takes it as the current directory and
    // would search there.
    if (carpeta.isEmpty()) return QString();
    const QDir d(carpeta);
    for (const QString& f : d.entryList(QDir::Files | QDir::Hidden))
        if (f.compare(nombre, Qt::CaseInsensitive) == 0) return d.filePath(f);
    return QString();
}
}  // namespace

QDateTime fAhoraImportacion() { return gRelojFijo.isValid() ? gRelojFijo : QDateTime::currentDateTime(); }
void pFijaRelojImportacion(const QDateTime& momento) { gRelojFijo = momento; }

// Gives "" when the file is absent, which the callers use as their test for a marker.
QString fFicheroPrograma(const QString& nombre) { return fEnCarpeta(fCarpetaPrograma(), nombre); }

// ---- the source ----

clsOrigenInstalacion::clsOrigenInstalacion(const QString& carpeta) : m_carpeta(carpeta) {}

void clsOrigenInstalacion::pPonCarpeta(const QString& carpeta) {
    m_carpeta = carpeta;
    // The remembered paths are keyed by base name alone, so "EMPRESAS" of the former folder would
    // otherwise be served for the new one. Dropping the temporary folder deletes the converted
    // files, so none of them may still be attached at this point.
    m_preparados.clear();
    m_preparacion.reset();
}

QString clsOrigenInstalacion::fFichero(const QString& base) const {
    // With both present the .db wins, and the .mdb is not converted.
    const QString db = fEnCarpeta(m_carpeta, base + QStringLiteral(".db"));
    return db.isEmpty() ? fEnCarpeta(m_carpeta, base + QStringLiteral(".mdb")) : db;
}

bool clsOrigenInstalacion::fPrepara(const QString& base, QString& ruta, QString& error) {
    // Upper case makes "Tablas" and "TABLAS" one entry. Only successes are stored, so a file that
    // failed is tried again at the next call.
    const QString clave = base.toUpper();
    if (m_preparados.contains(clave)) {
        ruta = m_preparados.value(clave);
        return true;
    }
    const QString fichero = fFichero(base);
    if (fichero.isEmpty()) {
        error = S("No existe el fichero ") + base;
        return false;
    }
    if (fichero.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive)) {
        std::unique_ptr<clsOrigenTablas> lector;
        // A reader supplied through m_lector takes the place of LectorAccess; either way a null
        // reader means failure, with the reason in `error`.
        if (m_lector) {
            lector = m_lector(fichero, error);
        } else {
            auto access = std::make_unique<LectorAccess>();
            if (access->fAbre(fichero)) lector = std::move(access);
            else error = access->fError();
        }
        if (!lector) return false;
        // Created at the first Access file and shared by the later ones, each converted file being
        // named after its base.
        if (!m_preparacion) m_preparacion = std::make_unique<QTemporaryDir>();
        if (!m_preparacion->isValid()) {
            error = LectorAccess::fMensajeIlegible(fichero);
            return false;
        }
        const QString destino = m_preparacion->filePath(base + QStringLiteral(".db"));
        tConversionOrigen c;
        if (!fConvierteOrigen(*lector, destino, c)) {
            error = LectorAccess::fMensajeIlegible(fichero);
            return false;
        }
        ruta = destino;
    } else {
        // a rebuilt installation's file: it must be a database
        clsConexionBD prueba;
        // The size is tested because SQLite opens a zero-byte file as a valid empty database.
        // Opening alone proves little either, as SQLite reads the header only at the first query;
        // hence the count on sqlite_master.
        bool ok = QFileInfo(fichero).size() > 0 && prueba.fAbreBD(fichero);
        if (ok) {
            QVector<QVector<QVariant>> filas;
            long n = 1;
            ok = prueba.fDameMatriz(QStringLiteral("SELECT count(*) FROM sqlite_master"), filas, n);
        }
        // Closed on both outcomes, so that the file is free when it is attached later by its path.
        prueba.pCierraBD();
        if (!ok) {
            error = LectorAccess::fMensajeIlegible(fichero);
            return false;
        }
        ruta = fichero;
    }
    m_preparados.insert(clave, ruta);
    return true;
}

QStringList clsOrigenInstalacion::fExplotaciones() const {
    QSet<QString> vistos;
    const QDir d(m_carpeta);
    for (const QString& f : d.entryList(QDir::Files)) {
        const QString b = QFileInfo(f).completeBaseName();
        const QString ext = QFileInfo(f).suffix().toLower();
        // Eight characters are "Fiches" and two digits: "Fiches03.mdb" and "fiches03.db" together
        // give one "03", while "Fiches3.db" and "Fiches03.old.db" are left out.
        if ((ext == QLatin1String("db") || ext == QLatin1String("mdb")) && b.size() == 8 &&
            b.startsWith(QLatin1String("Fiches"), Qt::CaseInsensitive) && b.at(6).isDigit() && b.at(7).isDigit())
            vistos.insert(b.right(2));
    }
    QStringList r(vistos.begin(), vistos.end());
    // A QSet has no order of its own; sorting makes the farms come up by number.
    r.sort();
    return r;
}

// ---- reading an attached source ----

clsAdjuntoLectura::clsAdjuntoLectura(clsConexionBD& con, const QString& ruta) : m_con(con), m_ruta(ruta) {
    if (!con.fAdjuntaSoloLectura(ruta, &m_alias)) {
        m_error = con.fUltimaDescripcion();
        // An empty alias marks the failed attachment, and the destructor then detaches nothing.
        m_alias.clear();
    }
}

clsAdjuntoLectura::~clsAdjuntoLectura() {
    if (!m_alias.isEmpty()) m_con.fSepara(m_ruta);
}

QStringList fColumnasTabla(clsConexionBD& con, const QString& esquema, const QString& tabla) {
    QStringList r;
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (con.fDameMatriz(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {tabla, esquema}, filas, n))
        for (const auto& f : filas) r << f.value(0).toString();
    return r;
}

QStringList fColumnasComunes(clsConexionBD& con, const QString& esquema, const QString& alias, const QString& tabla) {
    const QStringList origen = fColumnasTabla(con, alias, tabla);
    QStringList r;
    // Names are compared raw and treated with fIdentificador only on the way out, in the
    // destination's order and spelling; the result goes into SQL as it is.
    for (const QString& c : fColumnasTabla(con, esquema, tabla))
        if (origen.contains(c, Qt::CaseInsensitive)) r << fIdentificador(c);
    return r;
}
