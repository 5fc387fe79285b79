#include "shell/Arranque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/ModosPrivados.h"
#include "common/DBAccess.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/ReparaConfiguracion.h"
#include "common/Rutinas.h"
#include "common/tConfiguracion.h"
#include "schema/CreaInstalacion.h"
#include "shell/AperturaInstalacion.h"
#include "shell/CambioExplotacion.h"
#include "shell/Inicio.h"

namespace {

QString fRutaRegistro() { return fRutaConfiguracion(fCarpetaPrograma()); }
void pGrabaRegistro() { fGrabaConfiguracion(fRutaRegistro(), gConfiguracion()); }

// None of the farms file, the shared tables and a farm file is in the data folder.
bool fSinFicheros(const QString& datos) {
    const QDir d(datos);
    return !QFileInfo::exists(fRutaEnCarpeta(datos, QStringLiteral("Empresas") + fExtensionBD())) &&
           !QFileInfo::exists(fRutaEnCarpeta(datos, QStringLiteral("Tablas") + fExtensionBD())) &&
           d.entryList({QStringLiteral("Fiches*") + fExtensionBD()}, QDir::Files | QDir::Hidden).isEmpty();
}

}  // namespace

bool fLeeRegistroArranque(bool& escrito) {
    const QString carpeta = fCarpetaPrograma();
    pModosPrivados();  // what this start makes is the user's alone
    QDir().mkpath(carpeta);
    const QString marca = fRutaEnCarpeta(carpeta, QStringLiteral("primeravez"));
    if (!QFileInfo::exists(fRutaRegistro()) && !QFileInfo::exists(marca)) {
        QFile f(carpeta + QStringLiteral("/primeravez"));
        if (f.open(QIODevice::WriteOnly)) f.close();
    }
    auto& cfg = gConfiguracion();
    bool reparado = false;
    fLeeConfiguracion(fRutaRegistro(), cfg, reparado);
    escrito = !reparado || fGrabaConfiguracion(fRutaRegistro(), cfg);
    cfg.ColorFondo = double(0x8000000F);
    cfg.ColorBarraSup = double(0xC0C0C0);
    cfg.ColorBarraInf = double(0xC0C0C0);
    cfg.Teclas(1) = 115;
    return reparado;
}

void pPreparaDatosArranque(clsAvisos& avisos) {
    const QString carpeta = fCarpetaPrograma();
    auto& cfg = gConfiguracion();
    // 4. First start.
    const QString marcaActual = fRutaEnCarpeta(carpeta, QStringLiteral("primeravez"));
    const bool primeraVez = QFileInfo::exists(marcaActual);
    if (primeraVez) {
        pPonCaminoDatos(cfg, carpeta + QStringLiteral("/BDatos"));
        cfg.Explotacion = QStringLiteral("99");
        QFile::remove(marcaActual);
    }
    // Only a data folder with none of the farms file, the shared tables and a farm file (a server
    // database with none of their schemas) gets a new installation (the default farm "99"): a
    // file that is there, damaged or not, is never made again. A folder that is not there is made only at the first start (the default
    // folder); one the record names is never made from it.
    const QString datos = fCaminoDatosCompleto(cfg);
    const bool servidor = clsConexionBD::fEsRutaServidor(datos);
    // The program's files are its user's alone: made so from here on, and those of an older
    // installation narrowed.
    pProtegeInstalacion(carpeta, datos);
    // A restore of the backups that did not end is undone before any file is opened, and an
    // unfinished backup's folder removed.
    if (!datos.isEmpty() && gEnganches().pRecuperaRestauracion) gEnganches().pRecuperaRestauracion(datos, avisos);
    if (!datos.isEmpty() &&
        (servidor ? fServidorSinInstalacion(datos) : (primeraVez || QFileInfo(datos).isDir()) && fSinFicheros(datos)) &&
        fCreaInstalacion(datos, avisos) && fTextoEnBlanco(cfg.Explotacion))
        cfg.Explotacion = QStringLiteral("99");
    // 5.
    pGrabaRegistro();
}

bool fAbreExplotacionArranque(clsAvisos& avisos) {
    bool ok = false;
    const QString explotacion = gConfiguracion().Explotacion.trimmed();
    if (!fCodigoExplotacionValido(explotacion)) return false;
    fAbreBasesDatos(explotacion, ok, avisos);
    return ok;
}

void pGuardaEleccionArranque(const QString& camino, const QString& explotacion, const QString& usuario) {
    if (fTextoEnBlanco(explotacion)) return;
    auto& cfg = gConfiguracion();
    pPonCaminoDatos(cfg, camino);
    cfg.Explotacion = explotacion;
    cfg.Usuario = usuario;
    pGrabaRegistro();
}

bool fCompletaArranque(clsAvisos& avisos) {
    auto& cfg = gConfiguracion();
    // 8. Default data folder.
    if (fTextoEnBlanco(cfg.CaminoDatos)) {
        cfg.MarcaCamino = QStringLiteral("L");
        pPonCaminoDatos(cfg, fCarpetaPrograma() + QStringLiteral("/BDatos"));
        pGrabaRegistro();
    }
    // 9. Number formats.
    pFormatosNumericos(cfg);
    // 11. The connections again; the upgrade only on a complete set of connections.
    const bool ok = fAbreExplotacionArranque(avisos);
    if (ok) {
        if (gEnganches().pActualizaEstructura) gEnganches().pActualizaEstructura(avisos);
        if (gEnganches().pCreaTablasRecetas) gEnganches().pCreaTablasRecetas(avisos);
    }
    return ok;
}

void pTerminaArranque() {
    const QString carpeta = fCarpetaPrograma();
    auto& cfg = gConfiguracion();
    // 13. The farm's logo for the report headers.
    const QString logo = fRutaEnCarpeta(carpeta + QStringLiteral("/Logotipo"),
                                        cfg.Explotacion.trimmed() + QStringLiteral(".JPG"));
    if (!fTextoEnBlanco(cfg.Explotacion) && QFileInfo(logo).isFile()) {
        QFile::remove(carpeta + QStringLiteral("/Empresa.jpg"));
        QFile::copy(logo, carpeta + QStringLiteral("/Empresa.jpg"));
    }
    // 15.
    cfg.ColorFondo = 14215660;
    // 16. Embedded files or server (the shared tables are attached by the connections).
    gEsAccess() = !gRutaFiches().isEmpty() && !clsConexionBD::fEsRutaServidor(gRutaFiches());
}
