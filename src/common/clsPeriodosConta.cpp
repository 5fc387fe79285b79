/*
 * Hands a task to the companion program through a small text file. bExisteNet looks for the
 * program, replaces the hand-off file with the working farm's values as fContenidoTurno lays them
 * out, and then starts the program if asked. A step that fails skips the ones after it.
 */
#include "common/clsPeriodosConta.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include "common/Globales.h"
#include "common/tConfiguracion.h"
#include "platform/Cp1252.h"

QByteArray clsPeriodosConta::fContenidoTurno(const QString& explotacion, const QString& nombre,
                                             const QString& ejercicio, const QString& caminoDatos,
                                             const QString& usuario, bool sqlServer) {
    QByteArray r;
    // The order is the format: the lines carry no names, so a value is told by its position alone.
    const QStringList valores{explotacion.trimmed(), nombre.trimmed(), ejercicio.trimmed(),
                              caminoDatos.trimmed(), usuario.trimmed(),
                              sqlServer ? QStringLiteral("SqlServer") : QStringLiteral("OleDb")};
    for (const auto& v : valores) r += '"' + fACp1252(v) + "\"\r\n";
    return r;
}

bool clsPeriodosConta::bExisteNet(int& bEjecutaProgran, QString& error) {
    error.clear();
    const QString carpetaNet = fCarpetaPrograma() + QStringLiteral("/Net");
    const QString programa = fRutaEnCarpeta(carpetaNet, QStringLiteral("PradomarNet.exe"));
    // False with an empty error means not installed; false with a text means a step failed.
    if (!QFileInfo(programa).isFile()) return false;
    const auto& c = gConfiguracion();
    const QString turno = fRutaEnCarpeta(carpetaNet, QStringLiteral("Turno.Q5"));
    bool ok = true;
    // The old file goes first, so a write that fails leaves no earlier values behind.
    if (QFileInfo::exists(turno)) ok = QFile::remove(turno);
    if (ok) {
        QSaveFile f(turno);
        ok = f.open(QIODevice::WriteOnly) &&
             f.write(fContenidoTurno(c.Explotacion, c.NombreExplotacion, c.Ejercicio,
                                     // the whole folder: the record's own field holds its first 40 characters
                                     fCaminoDatosCompleto(c), c.Usuario, !gEsAccess())) >= 0 &&
             f.commit();
    }
    // Started after commit, which puts the complete file under its name.
    if (ok && bEjecutaProgran) ok = QDesktopServices::openUrl(QUrl::fromLocalFile(programa));
    if (!ok) {
        error = QStringLiteral("Se produjo un error en la busqueda del enlace Net");
        return false;
    }
    return true;
}
