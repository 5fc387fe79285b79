/*
 * Moves the running session to another farm in three stages: check and open, write the record,
 * then replace the session's state. The checks work on local connections and on a copy of the
 * record, so a refusal leaves the session as it was. Once the record is written, no later step
 * makes the switch return false. The upgrade function, installed beforehand, runs on the new
 * connections after the switch.
 */
#include "shell/CambioExplotacion.h"

#include <QFileInfo>

#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "shell/Inicio.h"
#include "shell/Login.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "shell/PermisosMenu.h"

namespace {
// A function-local static, built at the first call, so the upgrade module can install its function
// however early it runs. It starts empty.
FnActualizaEstructura& fActualiza() {
    static FnActualizaEstructura fn;
    return fn;
}

}  // namespace

void pInstalaActualizaEstructura(FnActualizaEstructura fn) { fActualiza() = std::move(fn); }

void pFormatosNumericos(const tConfiguracion& cfg) {
    clsSesion& s = gSesion();
    const clsFormatosNumero f = fFormatosNumero(cfg.DecimalesPrecio, cfg.DecimalesImporte, cfg.DecimalesCantidad);
    s.formatoPrecio = f.precio;
    s.formatoImporte = f.importe;
    s.formatoCantidad = f.cantidad;
}

// Compares plain text after trimming, case included: another spelling of the same folder counts as
// another installation.
bool fEsOtraInstalacion(const QString& carpeta) { return carpeta.trimmed() != fCarpetaDatos(); }

bool fCambiaExplotacion(const QString& carpetaDada, const QString& codigoDado, tConfiguracion cfg,
                        const QString& nombreExplotacion, clsAvisos& avisos, const clsEntradaInstalacion* entrada) {
    // toInt gives 0 for text that is no number, so the range test refuses that too. " 7 " and
    // "007" both give 7 and then the code "07"; "100" is refused.
    const int numero = codigoDado.trimmed().toInt();
    if (numero <= 0 || numero > 99) {
        avisos.pAnadeCaja(QStringLiteral("Código de Empresa no valido"), 0);
        return false;
    }
    const QString codigo = QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
    const QString carpeta = carpetaDada.trimmed();
    if (!fCaminoDatosCabe(carpeta)) {
        avisos.pAnadeCaja(QStringLiteral("No se encuentran los ficheros de la empresa seleccionada."), 0);
        return false;
    }
    // A server location has no file to look for; in a folder, farm 7 needs a file named Fiches07
    // plus the database extension.
    if (!clsConexionBD::fEsRutaServidor(carpeta) &&
        !QFileInfo(fRutaEnCarpeta(carpeta, QStringLiteral("Fiches") + codigo + fExtensionBD())).isFile()) {
        avisos.pAnadeCaja(QStringLiteral("No se encuentran los ficheros de la empresa seleccionada."), 0);
        return false;
    }

    // 1. The new farm, opened completely beside the one in force.
    clsConexionesExplotacion nuevas;
    QString error;
    if (!fAbreConexionesExplotacion(carpeta, codigo, nuevas, &error)) {
        avisos.pAnade(QStringLiteral("No se pudo asignar la empresa seleccionada"), QStringLiteral("ATENCIÓN"),
                      Icono::Error, error);
        return false;
    }
    // Another installation: nobody comes in without being one of its users.
    const bool otra = fEsOtraInstalacion(carpeta);
    QString nivel;
    if (otra) {
        clsConexionBD& empresas = *nuevas.empresas;
        // Without `entrada` the answer is NoExiste, so past this block `entrada` is known not to
        // be null. `nivel` is kept until the switch, where it becomes the menu group.
        const ResultadoUsuario r = entrada ? fCompruebaUsuario(empresas, entrada->usuario, entrada->clave, nivel)
                                           : ResultadoUsuario::NoExiste;
        if (r != ResultadoUsuario::Correcto) {
            if (r == ResultadoUsuario::Error)
                avisos.pAnadeErrorBD(fErrorConexion(empresas));
            else
                avisos.pAnade(r == ResultadoUsuario::NoExiste ? QStringLiteral("No existe Login de usuario")
                                                              : QStringLiteral("Password incorrecto"),
                              QStringLiteral("ATENCIÓN"), Icono::Error);
            return false;
        }
        cfg.Usuario = entrada->usuario;
    }

    QString id;
    if (!nuevas.empresas->fDameValor(QStringLiteral("SELECT Id FROM Explotaciones WHERE Id = ?"),
                                     {QString::number(numero)}, id)) {
        // No value has two causes: a non-zero error number means the query failed, zero that the
        // farm has no row.
        if (nuevas.empresas->fUltimoError() != 0)
            avisos.pAnade(QStringLiteral("No se pudo asignar la empresa seleccionada"), QStringLiteral("ATENCIÓN"),
                          Icono::Error, nuevas.empresas->fUltimaDescripcion());
        else
            avisos.pAnade(QStringLiteral("No existe Código de Empresa"), QStringLiteral("ERROR"), Icono::Error);
        return false;
    }

    // 2. The record of the new farm, written before anything of the old one is replaced.
    pPonCaminoDatos(cfg, carpeta);
    cfg.Explotacion = QStringLiteral("%1").arg(id.trimmed().toInt(), 2, 10, QLatin1Char('0'));
    cfg.NombreExplotacion = nombreExplotacion;
    if (!fGrabaConfiguracion(fRutaConfiguracion(fCarpetaPrograma()), cfg)) {
        avisos.pAnade(QStringLiteral("No se pudo asignar la empresa seleccionada"), QStringLiteral("ATENCIÓN"),
                      Icono::Error, QStringLiteral("Al asignar el turno"));
        return false;
    }

    // 3. The switch.
    clsSesion& s = gSesion();
    s.configuracion = cfg;
    s.otraExplotacion.reset();
    // The move gives up `nuevas`, so nothing below may use it; later steps go through the session.
    pPonConexionesSesion(std::move(nuevas));
    pFormatosNumericos(cfg);
    if (otra) {
        gGrupoUsuario() = nivel;
        pCargaPermisosMenu(true, avisos);
    }
    // Calling an empty std::function would throw, hence the test.
    if (fActualiza()) fActualiza()(avisos);
    if (s.esAccess) pVinculaExplotacion();
    pCopiaLogotipo(cfg.Explotacion);
    pAvisaSesionCambiada();
    return true;
}
