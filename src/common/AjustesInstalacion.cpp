#include "common/AjustesInstalacion.h"

#include <QCryptographicHash>
#include <QSettings>
#include <memory>

#include "common/ClavesUsuario.h"
#include "common/Globales.h"

namespace {
const QString kClaveFijaDefecto = QStringLiteral("PUERTA72#");
const QString kClaveFija = QStringLiteral("Acceso/ClaveFija");
const QString kRol = QStringLiteral("Servidor/RolUsuarios");
const QString kCopias = QStringLiteral("CarpetasCopias");
const QString kUltimaCopia = QStringLiteral("Copias/UltimaUbicacion");

QSettings& fAjustes(std::unique_ptr<QSettings>& s) {
    s = std::make_unique<QSettings>(fRutaAjustesInstalacion(), QSettings::IniFormat);
    return *s;
}
}  // namespace

QString fRutaAjustesInstalacion() { return fCarpetaPrograma() + QStringLiteral("/Pradomar.ini"); }

bool fEsClaveAccesoFija(const QString& codigo) {
    std::unique_ptr<QSettings> s;
    const QString guardada = fAjustes(s).value(kClaveFija).toString();
    if (guardada.isEmpty())
        return fIgualesTiempoConstante(codigo.toUtf8(), kClaveFijaDefecto.toUtf8());
    return fVerificaClave(codigo, guardada);
}

bool pPonClaveAccesoFija(const QString& codigo) {
    if (codigo.isEmpty()) return false;
    std::unique_ptr<QSettings> s;
    QSettings& a = fAjustes(s);
    a.setValue(kClaveFija, fResumenClave(codigo));
    a.sync();
    return a.status() == QSettings::NoError;
}

QString fRolUsuariosServidor() {
    std::unique_ptr<QSettings> s;
    return fAjustes(s).value(kRol).toString().trimmed();
}

void pPonRolUsuariosServidor(const QString& rol) {
    std::unique_ptr<QSettings> s;
    QSettings& a = fAjustes(s);
    a.setValue(kRol, rol.trimmed());
    a.sync();
}

QStringList fCarpetasCopias() {
    std::unique_ptr<QSettings> s;
    QSettings& a = fAjustes(s);
    a.beginGroup(kCopias);
    QStringList r;
    for (const QString& clave : a.childKeys()) r << a.value(clave).toString();
    r.sort();
    return r;
}

void pAnotaCarpetaCopias(const QString& carpeta) {
    if (carpeta.isEmpty()) return;
    // one key per folder: two processes noting two folders at once both keep theirs
    const QString clave =
        QString::fromLatin1(QCryptographicHash::hash(carpeta.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    std::unique_ptr<QSettings> s;
    QSettings& a = fAjustes(s);
    a.beginGroup(kCopias);
    if (a.value(clave).toString() == carpeta) return;
    a.setValue(clave, carpeta);
    a.sync();
}

QString fUltimaUbicacionCopias() {
    std::unique_ptr<QSettings> s;
    return fAjustes(s).value(kUltimaCopia).toString();
}

void pAnotaUltimaUbicacionCopias(const QString& ubicacion) {
    if (ubicacion.trimmed().isEmpty()) return;
    std::unique_ptr<QSettings> s;
    QSettings& a = fAjustes(s);
    a.setValue(kUltimaCopia, ubicacion.trimmed());
    a.sync();
}
