#include "common/AjustesInstalacion.h"

#include <QSettings>
#include <memory>

#include "common/ClavesUsuario.h"
#include "common/Globales.h"

namespace {
const QString kClaveFijaDefecto = QStringLiteral("PUERTA72#");
const QString kClaveFija = QStringLiteral("Acceso/ClaveFija");
const QString kRol = QStringLiteral("Servidor/RolUsuarios");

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
