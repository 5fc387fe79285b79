/*
 * Moves the session's farm handle, gConFichesPtr, between farm files opened over the working
 * connection gConDatos. fConectaExplotacion goes to one farm and pReconectaExplotacion comes back,
 * both closing the caller's record set first. clsGranjasUnidad instead opens several farms at
 * once, switches among them with fActiva and restores the first handle when destroyed. Joined
 * files are separated only when no transaction is open.
 */
#include "common/modConexiones.h"

#include <QFileInfo>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Avisos.h"

namespace {

bool fAbreRegistros(const QString& codigo, const QString& tabla, std::unique_ptr<clsTablaBD>& registros) {
    return fAbreTablaBDModo2(registros, gConFiches(), gConEmpresas(),
                             QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" Where IdExp = ?"), tabla,
                             {codigo});
}

// The notice of a farm whose file is not there or does not open.
void pNoExisteExplotacion(clsAvisos& avisos, const QString& codigo) {
    avisos.pAnade(QStringLiteral("No Existe la Explotacion: ") + codigo, QStringLiteral("No se encontro explotación"),
                  Icono::Aviso, QStringLiteral("La operacion será cancelada"));
}

}  // namespace

// On failure the result and correcto are false, yet registros may hold rows: those of the working
// farm, opened by the return at the end.
bool fConectaExplotacion(const QString& codigoDado, const QString& tabla, bool& correcto,
                         std::unique_ptr<clsTablaBD>& registros, clsAvisos& avisos) {
    const QString codigo = codigoDado.trimmed();
    correcto = false;
    if (registros) {
        registros->pCierra();
        registros.reset();
    }
    const QString ruta = fRutaEnCarpeta(fCarpetaDatos(), QStringLiteral("Fiches") + codigo + fExtensionBD());
    const bool servidor = clsConexionBD::fEsRutaServidor(ruta);
    // The code is checked before the disk is asked; a server path has no file to look for, so
    // there opening it is the test.
    const bool existe = fCodigoExplotacionValido(codigo) && (servidor || QFileInfo::exists(ruta));
    // The other farm's file joins the working connection, so its work shares the transaction.
    auto otra = std::make_shared<clsConexionBD>();
    const bool abierta = existe && otra->fAbreBDSobre(gConDatos(), ruta);
    if (!existe || (servidor && !abierta)) {
        pNoExisteExplotacion(avisos, codigo);
    } else if (abierta) {
        gConFichesPtr() = otra;
        correcto = true;
        if (fAbreRegistros(codigo, tabla, registros)) return true;
        correcto = false;
    }
    // A farm that cannot be opened is not worked on: back to the working farm.
    bool vuelta = false;
    pReconectaExplotacion(tabla, vuelta, registros, avisos);
    return false;
}

void pReconectaExplotacion(const QString& tabla, bool& correcto, std::unique_ptr<clsTablaBD>& registros,
                           clsAvisos& avisos) {
    const auto pErrorConexion = [&] {
        avisos.pAnade(QStringLiteral("Se produjo un error al conectar con la Conexion Predeterminada. "),
                      QStringLiteral("Error Conexion"), Icono::Aviso,
                      QStringLiteral("Recomendamos: Salga del Programa y vuelva a Entrar"));
    };
    if (registros) {
        registros->pCierra();
        registros.reset();
    }
    correcto = false;
    // Read before the handle is replaced below: afterwards gConFiches no longer names the other
    // farm's file.
    const QString otraRuta = gConFiches().fEstaAbierta() && !gConFiches().fEsPrincipal() ? gConFiches().mBaseDatos()
                                                                                           : QString();
    auto propia = std::make_shared<clsConexionBD>();
    // If this fails the handle stays where it was, registros is empty and correcto is false.
    if (!gConDatos().fEstaAbierta() || !propia->fAbreBDSobre(gConDatos(), gRutaFiches())) {
        pErrorConexion();
        return;
    }
    gConFichesPtr() = propia;
    // leave the connection without the other farm once no transaction needs it
    if (!otraRuta.isEmpty() && !propia->fEnTransaccion()) propia->fSepara(otraRuta);
    correcto = true;
    // Without a table the connection alone is wanted: correcto is true and registros stays empty.
    if (tabla.isEmpty()) return;
    if (!fAbreRegistros(gConfiguracion().Explotacion.trimmed(), tabla, registros)) {
        correcto = false;
        pErrorConexion();
    }
}

// Create it while the handle is on the working farm: the current handle is taken for that farm's
// and paired with the configured code.
clsGranjasUnidad::clsGranjasUnidad() : m_propia(gConFichesPtr()), m_trabajo(gConfiguracion().Explotacion.trimmed()) {}

clsGranjasUnidad::~clsGranjasUnidad() {
    gConFichesPtr() = m_propia;
    if (!m_propia || m_propia->fEnTransaccion()) return;
    for (const QString& r : m_rutas) m_propia->fSepara(r);
}

// Stops at the first farm that fails; those joined before it stay listed and are left to the
// destructor.
bool clsGranjasUnidad::fPrepara(const QStringList& codigos, clsAvisos& avisos) {
    for (const QString& codigo : codigos) {
        // Skips the working farm and repeats: 03 given twice joins one file. Codes are compared as
        // given, untrimmed.
        if (fConexion(codigo)) continue;
        const QString ruta = fRutaEnCarpeta(fCarpetaDatos(), QStringLiteral("Fiches") + codigo + fExtensionBD());
        const bool servidor = clsConexionBD::fEsRutaServidor(ruta);
        auto con = std::make_shared<clsConexionBD>();
        if (!fCodigoExplotacionValido(codigo) || (!servidor && !QFileInfo(ruta).isFile()) ||
            !con->fAbreBDSobre(gConDatos(), ruta)) {
            pNoExisteExplotacion(avisos, codigo);
            return false;
        }
        // Server farms are left out of m_rutas, so the destructor separates file paths only.
        if (!servidor) m_rutas.append(ruta);
        m_otras.append({codigo, con});
    }
    return true;
}

clsConexionBD* clsGranjasUnidad::fConexion(const QString& codigo) {
    if (codigo == m_trabajo) return m_propia.get();
    for (const auto& o : m_otras)
        if (o.first == codigo) return o.second.get();
    return nullptr;
}

clsConexionBD& clsGranjasUnidad::fActiva(const QString& codigo) {
    std::shared_ptr<clsConexionBD> elegida = m_propia;
    for (const auto& o : m_otras)
        if (o.first == codigo) elegida = o.second;
    gConFichesPtr() = elegida;
    return gConFiches();
}
