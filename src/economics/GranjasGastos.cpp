/*
 * Turns a farm code into the connection its rows are written through. The first request for
 * another farm opens a handle over the working connection and keeps it by code for later requests.
 * The destructor detaches the joined files, unless a transaction is still open.
 */
#include "economics/GranjasGastos.h"

#include <QFileInfo>

#include "common/Globales.h"
#include "common/Avisos.h"
#include "economics/clsConsulGastos.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

QString fCodigoFichero(const QString& codigo) {
    bool numero = false;
    const int n = codigo.toInt(&numero);
    // "7" gives "07"; "12", a lone letter or an empty text come back unchanged.
    return numero && codigo.size() < 2 ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : codigo;
}

clsGranjasImputacion::~clsGranjasImputacion() {
    // leave the connection without the other farms once no unit needs them
    if (gConFiches().fEnTransaccion()) return;
    for (const QString& r : m_rutas) gConFiches().fSepara(r);
}

clsConexionBD* clsGranjasImputacion::fConexion(const QString& idExp, clsAvisos* avisos) {
    const QString codigo = idExp.trimmed();
    if (codigo.isEmpty() || codigo == fExplotacionGastos()) return &gConFiches();
    auto it = m_otras.find(codigo);
    if (it != m_otras.end()) return it->get();
    const QString fichero = fCodigoFichero(codigo);
    // a path is only ever built from a two-digit farm code
    const bool valido = fCodigoExplotacionValido(fichero);
    const QString ruta = valido ? fRutaEnCarpeta(fCarpetaDatos(), S("Fiches") + fichero + fExtensionBD()) : QString();
    const bool servidor = valido && clsConexionBD::fEsRutaServidor(ruta);
    auto con = std::make_shared<clsConexionBD>();
    // A server path is not a file on disk, so only local paths must exist before opening.
    const bool abierta = valido && (servidor || QFileInfo(ruta).isFile()) && con->fAbreBDSobre(gConFiches(), ruta);
    if (!abierta) {
        if (avisos)
            avisos->pAnade(S("No Existe la Explotacion: ") + codigo, S("No se encontro explotación"), Icono::Aviso,
                           S("La operacion será cancelada"));
        return nullptr;
    }
    if (!servidor) m_rutas.append(ruta);
    // The map keeps the handle alive, so callers must not use the pointer after this object is
    // gone. Failed openings are not stored and are tried again on the next request.
    m_otras.insert(codigo, con);
    return con.get();
}
