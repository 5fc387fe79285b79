/*
 * Writes and reads the manifest of a backup, digests and copies its files, and finds the backup a
 * chosen folder names. fGrabaManifiesto and fLeeManifiesto mirror each other key by key: typed
 * values go out through fCodificaValor and come back through fDecodificaValor, so a change on one
 * side needs its twin on the other. fSha256Fichero and fCopiaConResumen both feed clsResumenSha256
 * in pieces, so their digests can be compared as text. fCopiaElegida tells a complete backup by
 * its dated name and the presence of the manifest.
 */
#include "maintenance/copias/ManifiestoCopia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <openssl/evp.h>

namespace {

// A value with its type: "-" nothing, "i:" whole number, "n:" number, "d:" date, "t:" text.
QString fCodificaValor(const QVariant& v) {
    // An invalid or null value becomes "-", which fDecodificaValor turns back into an invalid
    // QVariant, so nothing stays distinct from 0 and from an empty text ("t:").
    if (!v.isValid() || v.isNull()) return QStringLiteral("-");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return QStringLiteral("i:") + QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // 17 significant digits are enough for a double to read back as exactly the same number;
        // 0.1 is written as "n:0.10000000000000001".
        return QStringLiteral("n:") + QString::number(v.toDouble(), 'g', 17);
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("d:") + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::Bool:
        // True is written as -1, so a Bool comes back as the whole number -1 or 0 and no longer as
        // a Bool.
        return QStringLiteral("i:") + QString::number(v.toBool() ? -1 : 0);
    default:
        return QStringLiteral("t:") + v.toString();
    }
}

// Only the first two characters are read as the tag, so the text "i:5", stored as "t:i:5", comes
// back as text and not as the number 5. "-", a missing key (read as empty text) and an unknown tag
// give an invalid QVariant.
QVariant fDecodificaValor(const QString& t) {
    if (t.startsWith(QLatin1String("i:"))) return QVariant(t.mid(2).toLongLong());
    if (t.startsWith(QLatin1String("n:"))) return QVariant(t.mid(2).toDouble());
    if (t.startsWith(QLatin1String("d:")))
        return QVariant(QDateTime::fromString(t.mid(2), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (t.startsWith(QLatin1String("t:"))) return QVariant(t.mid(2));
    return QVariant();
}

// Matches a finished folder's name: eight digits, a dash, six digits and an optional number, as in
// "20240305-142530" or "20240305-142530-2". The anchors keep "20240305-142530.tmp" out.
const QRegularExpression& fPatronCarpeta() {
    static const QRegularExpression re(QStringLiteral("^[0-9]{8}-[0-9]{6}(-[0-9]+)?$"));
    return re;
}

}  // namespace

// Compares without case and returns a pointer into ficheros, which holds only while the manifest
// lives and that vector is not changed. Null when no file has the name.
const clsFicheroCopia* clsManifiestoCopia::fFichero(const QString& nombre) const {
    for (const clsFicheroCopia& f : ficheros)
        if (f.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

const clsContadoresExplotacion* clsManifiestoCopia::fContadores(const QString& codigo) const {
    for (const clsContadoresExplotacion& c : contadores)
        if (c.codigo == codigo) return &c;
    return nullptr;
}

// On the server the farms are read from the schema names ("f03" gives "03"); otherwise from the
// database files of the data folder ("Fiches03.db" gives "03"). The order is that of the stored
// list, and other schemas or files are passed over.
QStringList clsManifiestoCopia::fExplotaciones() const {
    QStringList r;
    if (motor == QLatin1String("PostgreSQL")) {
        static const QRegularExpression granja(QStringLiteral("^f([0-9]{2})$"));
        for (const QString& e : esquemas)
            if (const auto m = granja.match(e); m.hasMatch()) r << m.captured(1);
    } else {
        static const QRegularExpression granja(QStringLiteral("^fiches([0-9]{2})\\.db$"),
                                               QRegularExpression::CaseInsensitiveOption);
        for (const clsFicheroCopia& f : ficheros)
            if (const auto m = granja.match(f.nombre); m.hasMatch() && f.origen == QLatin1String("datos"))
                r << m.captured(1);
    }
    return r;
}

void pGrabaContadores(QSettings& s, const clsContadoresExplotacion& c) {
    s.setValue(QStringLiteral("Codigo"), c.codigo);
    s.setValue(QStringLiteral("UltimoNumeroPagina"), fCodificaValor(c.ultimoNumeroPagina));
    s.setValue(QStringLiteral("TotalMachos"), fCodificaValor(c.totalMachos));
    s.setValue(QStringLiteral("TotalHembras"), fCodificaValor(c.totalHembras));
    s.beginWriteArray(QStringLiteral("ContadorHojas"), int(c.contadorHojas.size()));
    for (int i = 0; i < c.contadorHojas.size(); ++i) {
        s.setArrayIndex(i);
        QStringList columnas;
        for (const auto& [columna, valor] : c.contadorHojas[i]) {
            columnas << columna;
            // The prefix keeps the key of a column apart from the Columnas key written below, even
            // for a column of that very name.
            s.setValue(QStringLiteral("v_") + columna, fCodificaValor(valor));
        }
        s.setValue(QStringLiteral("Columnas"), columnas.join(QLatin1Char(',')));
    }
    s.endArray();
}

clsContadoresExplotacion fLeeContadores(QSettings& s) {
    clsContadoresExplotacion c;
    c.codigo = s.value(QStringLiteral("Codigo")).toString();
    c.ultimoNumeroPagina = fDecodificaValor(s.value(QStringLiteral("UltimoNumeroPagina")).toString());
    c.totalMachos = fDecodificaValor(s.value(QStringLiteral("TotalMachos")).toString());
    c.totalHembras = fDecodificaValor(s.value(QStringLiteral("TotalHembras")).toString());
    const int filas = s.beginReadArray(QStringLiteral("ContadorHojas"));
    for (int i = 0; i < filas; ++i) {
        s.setArrayIndex(i);
        QVector<QPair<QString, QVariant>> fila;
        const QStringList columnas = s.value(QStringLiteral("Columnas")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& columna : columnas)
            fila.append({columna, fDecodificaValor(s.value(QStringLiteral("v_") + columna).toString())});
        c.contadorHojas.append(fila);
    }
    s.endArray();
    return c;
}

bool fGrabaManifiesto(const QString& ruta, const clsManifiestoCopia& m, QString& error) {
    // QSettings merges with what the file already holds, so an older manifest goes first;
    // otherwise its surplus Ficheros or Contadores entries would stay in the file.
    QFile::remove(ruta);
    {
        QSettings s(ruta, QSettings::IniFormat);
        s.beginGroup(QStringLiteral("Copia"));
        s.setValue(QStringLiteral("Fecha"), m.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        s.setValue(QStringLiteral("Hora"), m.fecha.toString(QStringLiteral("HH:mm:ss")));
        s.setValue(QStringLiteral("Usuario"), m.usuario);
        s.setValue(QStringLiteral("Explotacion"), m.explotacion.isEmpty() ? QStringLiteral("TODAS") : m.explotacion);
        s.setValue(QStringLiteral("Estructura"), m.estructura);
        s.setValue(QStringLiteral("Motor"), m.motor);
        s.setValue(QStringLiteral("Esquemas"), m.esquemas.join(QLatin1Char(',')));
        s.setValue(QStringLiteral("NumeroFicheros"), int(m.ficheros.size()));
        s.endGroup();
        s.beginWriteArray(QStringLiteral("Ficheros"), int(m.ficheros.size()));
        for (int i = 0; i < m.ficheros.size(); ++i) {
            s.setArrayIndex(i);
            s.setValue(QStringLiteral("Nombre"), m.ficheros[i].nombre);
            s.setValue(QStringLiteral("Origen"), m.ficheros[i].origen);
            s.setValue(QStringLiteral("Tamano"), m.ficheros[i].tamano);
            s.setValue(QStringLiteral("Sha256"), QString::fromLatin1(m.ficheros[i].sha256));
        }
        s.endArray();
        s.beginWriteArray(QStringLiteral("Contadores"), int(m.contadores.size()));
        for (int i = 0; i < m.contadores.size(); ++i) {
            s.setArrayIndex(i);
            pGrabaContadores(s, m.contadores[i]);
        }
        s.endArray();
        // QSettings defers its writing; without sync the status would be read before the file had
        // been written, and a failed write would go unnoticed.
        s.sync();
        if (s.status() != QSettings::NoError) {
            error = QStringLiteral("No se puede escribir el fichero ") + QDir::toNativeSeparators(ruta);
            return false;
        }
    }
    return true;
}

// Resets m first, so nothing of an earlier manifest survives. On false, m may be partly filled and
// must not be used; error has the reason.
bool fLeeManifiesto(const QString& ruta, clsManifiestoCopia& m, QString& error) {
    m = clsManifiestoCopia();
    const QString nombre = QDir::toNativeSeparators(ruta);
    // QSettings opens a missing file as an empty one without an error, so its existence is tested
    // apart.
    if (!QFileInfo(ruta).isFile()) {
        error = QStringLiteral("No existe el fichero ") + nombre;
        return false;
    }
    QSettings s(ruta, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) {
        error = QStringLiteral("No se puede leer el fichero ") + nombre;
        return false;
    }
    s.beginGroup(QStringLiteral("Copia"));
    const QDate dia = QDate::fromString(s.value(QStringLiteral("Fecha")).toString(), QStringLiteral("dd/MM/yyyy"));
    const QTime hora = QTime::fromString(s.value(QStringLiteral("Hora")).toString(), QStringLiteral("HH:mm:ss"));
    m.fecha = QDateTime(dia, hora);
    m.usuario = s.value(QStringLiteral("Usuario")).toString();
    const QString explotacion = s.value(QStringLiteral("Explotacion")).toString();
    m.explotacion = explotacion == QLatin1String("TODAS") ? QString() : explotacion;
    bool hayEstructura = false;
    m.estructura = s.value(QStringLiteral("Estructura")).toInt(&hayEstructura);
    m.motor = s.value(QStringLiteral("Motor")).toString();
    m.esquemas = s.value(QStringLiteral("Esquemas")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    bool hayNumero = false;
    const int numero = s.value(QStringLiteral("NumeroFicheros")).toInt(&hayNumero);
    s.endGroup();
    const int n = s.beginReadArray(QStringLiteral("Ficheros"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        clsFicheroCopia f;
        f.nombre = s.value(QStringLiteral("Nombre")).toString();
        f.origen = s.value(QStringLiteral("Origen")).toString();
        bool hayTamano = false;
        f.tamano = s.value(QStringLiteral("Tamano")).toLongLong(&hayTamano);
        f.sha256 = s.value(QStringLiteral("Sha256")).toString().toLatin1();
        // A SHA-256 of 32 bytes takes 64 hexadecimal characters. The name is joined to the backup
        // folder and later to a destination, so it must stay relative, and origen decides which
        // destination that is.
        if (!hayTamano || f.sha256.size() != 64 || !fNombreCopiaValido(f.nombre) ||
            (f.origen != QLatin1String("datos") && f.origen != QLatin1String("programa"))) {
            error = QStringLiteral("El fichero ") + nombre + QStringLiteral(" no describe la copia");
            return false;
        }
        m.ficheros.append(f);
    }
    s.endArray();
    const int c = s.beginReadArray(QStringLiteral("Contadores"));
    for (int i = 0; i < c; ++i) {
        s.setArrayIndex(i);
        m.contadores.append(fLeeContadores(s));
    }
    s.endArray();
    if (!m.fecha.isValid() || !hayEstructura || !hayNumero || numero != n ||
        (m.motor != QLatin1String("SQLite") && m.motor != QLatin1String("PostgreSQL"))) {
        error = QStringLiteral("El fichero ") + nombre + QStringLiteral(" no describe la copia");
        return false;
    }
    return true;
}

clsResumenSha256::clsResumenSha256() : m_contexto(EVP_MD_CTX_new()) {
    EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_contexto), EVP_sha256(), nullptr);
}

clsResumenSha256::~clsResumenSha256() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_contexto)); }

void clsResumenSha256::pAnade(const char* datos, qint64 bytes) {
    if (bytes > 0) EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_contexto), datos, size_t(bytes));
}

QByteArray clsResumenSha256::fHex() {
    unsigned char resumen[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    auto* c = static_cast<EVP_MD_CTX*>(m_contexto);
    EVP_DigestFinal_ex(c, resumen, &n);
    // Finalising ends the context's use, so it is initialised again: the next pAnade starts a new
    // digest.
    EVP_DigestInit_ex(c, EVP_sha256(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(resumen), int(n)).toHex();
}

namespace {
constexpr qint64 kTrozoCopia = 1 << 20;
}

QByteArray fSha256Fichero(const QString& ruta) {
    QFile f(ruta);
    // Empty means failure only: a file of zero bytes still gives the 64 characters of a digest of
    // nothing.
    if (!f.open(QIODevice::ReadOnly)) return {};
    clsResumenSha256 h;
    QByteArray trozo(kTrozoCopia, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(trozo.data(), trozo.size());
        if (n < 0) return {};
        if (n == 0) break;
        h.pAnade(trozo.constData(), n);
    }
    return h.fHex();
}

// Digest and copy take the same buffer, so the result describes the bytes read from origen and
// handed to destino, without a second reading. sha256 is filled only at the very end; on false it
// is empty and destino may hold part of the file.
bool fCopiaConResumen(const QString& origen, const QString& destino, QByteArray& sha256) {
    sha256.clear();
    QFile o(origen), d(destino);
    if (!o.open(QIODevice::ReadOnly) || !d.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    clsResumenSha256 h;
    QByteArray trozo(kTrozoCopia, Qt::Uninitialized);
    for (;;) {
        const qint64 n = o.read(trozo.data(), trozo.size());
        if (n < 0) return false;
        if (n == 0) break;
        h.pAnade(trozo.constData(), n);
        if (d.write(trozo.constData(), n) != n) return false;
    }
    if (!d.flush()) return false;
    sha256 = h.fHex();
    return true;
}

// Accepts "Lector/03/A.M90"; refuses "/A.M90", "C:A.M90", "Lector//A.M90", "Lector/" and
// "../A.M90", so that an accepted name points below the folder it is joined to.
bool fNombreCopiaValido(const QString& nombre) {
    if (nombre.isEmpty() || nombre.startsWith(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) ||
        nombre.contains(QLatin1Char(':')))
        return false;
    const QStringList partes = nombre.split(QLatin1Char('/'));
    for (const QString& p : partes)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..")) return false;
    return true;
}

QString fNombreCarpetaCopia(const QDateTime& momento) { return momento.toString(QStringLiteral("yyyyMMdd-HHmmss")); }

bool fEsCarpetaSinTerminar(const QString& nombre) {
    // The four characters of ".tmp" are cut off and the rest must be a dated name, so "otra.tmp"
    // is not taken for a backup.
    return nombre.endsWith(QLatin1String(".tmp")) && fPatronCarpeta().match(nombre.chopped(4)).hasMatch();
}

QString fCopiaElegida(const QString& ruta) {
    if (ruta.trimmed().isEmpty()) return {};
    const QDir elegida(ruta);
    // a dated folder is the backup chosen, whole or not (its check says which)
    if (QFileInfo(elegida.filePath(fNombreManifiesto())).isFile() || fPatronCarpeta().match(elegida.dirName()).hasMatch())
        return elegida.absolutePath();
    QDir carpeta = elegida;
    // When the chosen folder is not CopiaSegVacuno itself, one is looked for directly below it,
    // comparing names without case and keeping the spelling found on disk. Deeper levels are not
    // searched.
    if (elegida.dirName().compare(fNombreCarpetaCopias(), Qt::CaseInsensitive) != 0) {
        bool hallada = false;
        for (const QString& d : elegida.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (d.compare(fNombreCarpetaCopias(), Qt::CaseInsensitive) == 0) {
                carpeta = QDir(elegida.filePath(d));
                hallada = true;
            }
        if (!hallada) return {};
    }
    QStringList completas;
    for (const QString& d : carpeta.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (fPatronCarpeta().match(d).hasMatch() && QFileInfo(carpeta.filePath(d + QLatin1Char('/') + fNombreManifiesto())).isFile())
            completas << d;
    if (completas.isEmpty()) return {};
    // the names sort as their moments do
    std::sort(completas.begin(), completas.end(), [](const QString& a, const QString& b) {
        // The first 15 characters are date and time, and the number starts at position 16. A name
        // without one counts as 0, "-2" as 2 and "-10" as 10; compared as text, "-10" would come
        // before "-2".
        const QString x = a.left(15), y = b.left(15);
        return x != y ? x < y : a.mid(16).toInt() < b.mid(16).toInt();
    });
    return QDir(carpeta.filePath(completas.last())).absolutePath();
}
