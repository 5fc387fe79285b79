#include "exchange/FicherosLector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QDirIterator>

#include <cerrno>
#include <atomic>
#include <fcntl.h>
#include <thread>
#include <vector>
#include <unistd.h>
#include <cstdio>
#include <cstring>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/Cp1252.h"

QString fCreaCarpetasLector(const QString& explotacion, QString& carpetaBase) {
    const QString codigo = explotacion.trimmed().left(2);
    // the farm's folder name comes from the code: only a farm's two digits make a folder
    if (codigo.size() != 2 || !codigo[0].isDigit() || !codigo[1].isDigit()) return QString();
    if (carpetaBase.trimmed().isEmpty()) carpetaBase = fCarpetaPrograma();
    const QString carpeta = QDir(carpetaBase).filePath(QStringLiteral("Lector/") + codigo);
    QDir d;
    for (const char* sub : {"FicBajas", "FicAltas", "FicTratam", "FicLotes"})
        d.mkpath(QDir(carpeta).filePath(QString::fromLatin1(sub)));
    return carpeta;
}

QStringList fFicherosLector(const QString& carpeta, const QString& patron) {
    QDir d(carpeta);
    d.setNameFilters({patron});
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Unsorted);
    // name filters of QDir match without regard to case unless told otherwise
    return d.entryList();
}

bool fCodigosLector(const QString& ruta, QStringList& codigos) {
    codigos.clear();
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    for (qsizetype i = 0; i < datos.size(); i += 18)
        codigos << fDeCp1252(datos.mid(i, 16)).trimmed();
    return true;
}

QDate fFechaFicheroLector(const QString& ruta) {
    const QFileInfo fi(ruta);
    if (!fi.exists()) return {};
    return fi.lastModified().toUTC().date();
}

QStringList fFicherosPendientes(const QString& carpeta, bool tratamientos, bool* hayFicheros) {
    const QStringList todos = fFicherosLector(carpeta);
    if (hayFicheros) *hayFicheros = !todos.isEmpty();
    QStringList r;
    for (const QString& n : todos) {
        const bool esTratamiento = n.startsWith(QLatin1Char('M')) || n.startsWith(QLatin1Char('G'));
        if (esTratamiento == tratamientos) r << n;
    }
    return r;
}

namespace {
// One reader record: the code cut or padded to 16 characters, then CR LF.
QByteArray fRegistroLector(const QString& codigo) {
    QByteArray registro = fACp1252(codigo.trimmed()).left(16);
    registro.append(QByteArray(16 - registro.size(), ' '));
    registro.append("\r\n");
    return registro;
}
}  // namespace

bool fAnadeCodigosLector(const QString& ruta, const QStringList& codigos, QString* error) {
    return fAnadeCodigosLectores({{ruta, codigos}}, nullptr, error);
}

void pAnadeRegistroLector(QByteArray& registros, const char* codigo, qsizetype bytes) {
    // the blanks a text of these bytes loses when trimmed: the space and the no-break space
    const auto blanco = [](char c) { return c == ' ' || static_cast<unsigned char>(c) == 0xA0; };
    qsizetype desde = 0, hasta = bytes;
    while (desde < hasta && blanco(codigo[desde])) ++desde;
    while (hasta > desde && blanco(codigo[hasta - 1])) --hasta;
    const qsizetype n = qMin<qsizetype>(16, hasta - desde);
    registros.append(codigo + desde, n);
    registros.append(16 - n, ' ');
    registros.append("\r\n", 2);
}

namespace {
// The file's records with the new records after them; false, with the reason, when it cannot be read.
bool fContenidoLector(const QString& ruta, const QByteArray& nuevos, QByteArray& datos, QString* error) {
    datos.clear();
    // only a file takes the new contents' place (a folder of that name would refuse the rename)
    if (const QFileInfo info(ruta); info.exists() && !info.isFile()) {
        if (error) *error = QStringLiteral("no es un fichero");
        return false;
    }
    QFile actual(ruta);
    if (actual.exists()) {
        if (!actual.open(QIODevice::ReadOnly) || (datos = actual.readAll(), actual.error() != QFileDevice::NoError)) {
            if (error) *error = actual.errorString();
            return false;
        }
    }
    // a short last record is filled out with blanks, so the file stays a text of whole records
    const qint64 registros = (datos.size() + 17) / 18;
    datos.append(QByteArray(registros * 18 - datos.size(), ' '));
    datos.append(nuevos);
    return true;
}
}  // namespace

bool fAnadeCodigosLectores(const QVector<QPair<QString, QStringList>>& ficheros, QString* fallido, QString* error) {
    QVector<QPair<QString, QByteArray>> registros;
    registros.reserve(ficheros.size());
    for (const auto& [ruta, codigos] : ficheros) {
        QByteArray r;
        r.reserve(codigos.size() * 18);
        for (const QString& c : codigos) r.append(fRegistroLector(c));
        registros.append({ruta, r});
    }
    return fAnadeRegistrosLectores(registros, fallido, error);
}

bool fAnadeRegistrosLectores(const QVector<QPair<QString, QByteArray>>& ficheros, QString* fallido, QString* error) {
    QStringList temporales;
    const auto falla = [&](const QString& ruta, const QString& motivo) {
        for (const QString& t : std::as_const(temporales)) QFile::remove(t);
        if (fallido) *fallido = ruta;
        if (error) *error = motivo;
        return false;
    };
    // each file's new contents beside it
    for (const auto& [ruta, nuevos] : ficheros) {
        QByteArray datos;
        QString motivo;
        if (!fContenidoLector(ruta, nuevos, datos, &motivo)) return falla(ruta, motivo);
        const QString temporal = ruta + QStringLiteral(".tmp");
        QFile t(temporal);
        if (!t.open(QIODevice::WriteOnly | QIODevice::Truncate)) return falla(ruta, t.errorString());
        temporales << temporal;
        if (t.write(datos) != datos.size() || !t.flush()) return falla(ruta, t.errorString());
    }
    // the new contents on the disk before any of them takes a file's place: the files synced side
    // by side, so the file system joins their syncs into few journal commits
    std::atomic<int> siguiente{0}, fallo{-1}, numeroError{0};
    const auto sincroniza = [&] {
        for (int i; (i = siguiente++) < temporales.size();) {
            const int fd = ::open(QFile::encodeName(temporales[i]).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::fdatasync(fd) != 0) {
                numeroError = errno;
                fallo = i;
            }
            if (fd >= 0) ::close(fd);
        }
    };
    {
        const int hilos = int(qMin<qsizetype>(16, temporales.size()));
        std::vector<std::thread> trabajo;
        for (int h = 1; h < hilos; ++h) trabajo.emplace_back(sincroniza);
        sincroniza();
        for (std::thread& t : trabajo) t.join();
    }
    if (fallo >= 0) return falla(ficheros[fallo].first, QString::fromLocal8Bit(std::strerror(numeroError)));
    // rename(2) puts each new file in the place of the old one in one step
    for (int i = 0; i < temporales.size(); ++i) {
        const QString& ruta = ficheros[i].first;
        if (::rename(QFile::encodeName(temporales[i]).constData(), QFile::encodeName(ruta).constData()) != 0) {
            const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
            temporales = temporales.mid(i);
            return falla(ruta, motivo);
        }
    }
    return true;
}

bool fAnadeCodigoLector(const QString& ruta, const QString& codigo) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite)) return false;
    // the records already there, a short last one counted as a record
    const qint64 registros = (f.size() + 17) / 18;
    const QByteArray registro = fRegistroLector(codigo);
    // a short last record is filled out with blanks, so the file stays a text of whole records
    const qint64 hueco = registros * 18 - f.size();
    if (hueco > 0 && (!f.seek(f.size()) || f.write(QByteArray(hueco, ' ')) != hueco)) return false;
    return f.seek(registros * 18) && f.write(registro) == 18 && f.flush();
}

bool fCopiaFicheroLector(const QString& origen, const QString& destino, QString* error) {
    const QString temporal = destino + QStringLiteral(".tmp");
    QFile::remove(temporal);
    QFile f(origen);
    if (!f.copy(temporal) || QFileInfo(temporal).size() != QFileInfo(origen).size()) {
        if (error) *error = f.error() != QFileDevice::NoError ? f.errorString() : QStringLiteral("copia incompleta");
        QFile::remove(temporal);
        return false;
    }
    // rename(2) puts the copy in the place of a file of that name in one step
    if (::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(destino).constData()) != 0) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporal);
        return false;
    }
    return true;
}

bool fArchivaFicheroLector(const QString& carpeta, const QString& fichero, const QString& subcarpeta,
                           const QString& nombre) {
    if (!fEsNombreFicheroSimple(fichero) || !fEsNombreFicheroSimple(nombre) || !fEsNombreFicheroSimple(subcarpeta))
        return false;
    const QString origen = QDir(carpeta).filePath(fichero);
    const QString destino = QDir(carpeta).filePath(subcarpeta + QLatin1Char('/') + nombre);
    if (!fCopiaFicheroLector(origen, destino)) return false;
    return QFile::remove(origen);
}
