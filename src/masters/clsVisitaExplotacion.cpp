/*
 * Goes through the data files of the farms and fills session work tables. fExplotacionesRecorrido
 * gives the sorted file codes, and clsVisitaExplotacion opens one file at a time, letting go of
 * the former at each fAbre. The table functions create a table on gConFiches2 from an array of
 * field descriptors and fill it from rows or from a SELECT. Creation and filling must be given the
 * same array, since it sets both the columns and their order.
 */
#include "masters/clsVisitaExplotacion.h"

#include <QFileInfo>
#include <algorithm>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "masters/Explotaciones.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
// True when the embedded back-end's connection already holds the file attached.
bool fAdjuntado(const QString& ruta) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConDatos().fDameMatriz(S("PRAGMA database_list"), {}, m, n)) return true;  // unknown: left attached
    const QString buscada = QFileInfo(ruta).absoluteFilePath();
    // Column 2 of database_list is the path of the file. Both paths are made absolute so that a
    // relative and a full spelling of one file match.
    for (const auto& f : m)
        if (QFileInfo(f.value(2).toString()).absoluteFilePath().compare(buscada, Qt::CaseInsensitive) == 0) return true;
    return false;
}
}  // namespace

QStringList fExplotacionesRecorrido(bool todas, bool conDefecto, bool& ok) {
    ok = true;
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConEmpresas().fDameMatriz(S("SELECT Id FROM Explotaciones"), {}, m, n)) {
        ok = false;
        return {};
    }
    const QString actual = fCodigoFicheroExplotacion(gConfiguracion().Explotacion.trimmed());
    QStringList r;
    for (const auto& fila : m) {
        const QString codigo = fCodigoFicheroExplotacion(fila.value(0).toString().trimmed());
        // Two Ids that lead to the same file code give one visit, not two.
        if (codigo.isEmpty() || r.contains(codigo)) continue;
        // This test comes before the one for the current farm, so a session on farm 99 without
        // `conDefecto` gets an empty list with `ok` still true.
        if (codigo == S("99") && !conDefecto) continue;
        if (!todas && codigo != actual) continue;
        r << codigo;
    }
    std::sort(r.begin(), r.end());
    return r;
}

bool fExplotacionesRecorrido(bool todas, bool conDefecto, QStringList& explotaciones, QString& error) {
    bool ok = true;
    explotaciones = fExplotacionesRecorrido(todas, conDefecto, ok);
    if (!ok) error = gConEmpresas().fUltimaDescripcion();
    return ok;
}

clsVisitaExplotacion::~clsVisitaExplotacion() { pSuelta(); }

void clsVisitaExplotacion::pSuelta() {
    // The pointer may lead into m_propia, so it is cleared first; the own connection is then
    // closed before its file is detached.
    m_con = nullptr;
    m_propia.reset();
    // not inside a unit of work (the file may hold its writes until the commit)
    if (!m_separar.isEmpty() && !gConDatos().fEnTransaccion()) gConDatos().fSepara(m_separar);
    m_separar.clear();
}

bool clsVisitaExplotacion::fAbre(const QString& codigo) {
    pSuelta();
    if (fCodigoFicheroExplotacion(codigo) != codigo) return false;
    // The current farm's connection is borrowed from the session: m_propia stays empty, so pSuelta
    // only forgets the pointer and leaves the connection open.
    if (codigo == fCodigoFicheroExplotacion(gConfiguracion().Explotacion.trimmed()) && gConFiches().fEstaAbierta()) {
        m_con = &gConFiches();
        return true;
    }
    if (!fExisteBaseExplotacion(codigo)) return false;
    const QString ruta = fRutaEnCarpeta(fCarpetaDatos(), S("Fiches") + codigo + fExtensionBD());
    // Asked before opening, because afterwards the file could show as attached by this very visit.
    // Only a file that was not attached before is detached later; engines other than SQLite count
    // as attached, which leaves nothing to detach.
    const bool yaAdjunto = gConDatos().fMotor() != MotorBD::SQLite || fAdjuntado(ruta);
    auto propia = std::make_unique<clsConexionBD>();
    if (!propia->fAbreBDSobre(gConDatos(), ruta)) return false;
    if (!yaAdjunto) m_separar = ruta;
    m_propia = std::move(propia);
    m_con = m_propia.get();
    return true;
}

bool fCreaTablaSesion(const QString& tabla, const clsCampoTrabajo* campos, int n, QString& error) {
    clsConexionBD& con = gConFiches2();
    QStringList columnas;
    for (int i = 0; i < n; ++i)
        columnas << fDefinicionColumna(con.fMotor(), S(campos[i].nombre), campos[i].tipo, campos[i].tamano, false, true);
    if (!con.fCreaTablaSesion(tabla, columnas)) {
        error = con.fUltimaDescripcion();
        return false;
    }
    return true;
}

bool fInsertaTablaSesion(const QString& tabla, const clsCampoTrabajo* campos, int n,
                         const QVector<QVector<QVariant>>& filas, QString& error) {
    QStringList nombres;
    for (int i = 0; i < n; ++i) nombres << S(campos[i].nombre);
    int numero = 0;
    return fLlenaTablaSesion(gConFiches2(), tabla, nombres, filas, numero, error);
}

bool fLlenaTablaTrabajo(const QString& tabla, const clsCampoTrabajo* campos, int n,
                        const QVector<QVector<QVariant>>& filas, QString& error) {
    // The rows are inserted only when the table was created, and `error` comes from the step that
    // failed.
    return fCreaTablaSesion(tabla, campos, n, error) && fInsertaTablaSesion(tabla, campos, n, filas, error);
}

// `seleccion` has to return its columns in the order of `campos`, as the target columns are listed
// from that array.
bool fInsertaTablaSesionConsulta(const QString& tabla, const clsCampoTrabajo* campos, int n, const QString& seleccion,
                                 const QVariantList& valores, QString& error) {
    QStringList nombres;
    for (int i = 0; i < n; ++i) nombres << S(campos[i].nombre);
    int numero = 0;
    return fLlenaTablaSesionConsulta(gConFiches2(), tabla, nombres, seleccion, valores, numero, error);
}

bool fLlenaTablaTrabajoConsulta(const QString& tabla, const clsCampoTrabajo* campos, int n, const QString& seleccion,
                                const QVariantList& valores, QString& error) {
    return fCreaTablaSesion(tabla, campos, n, error) &&
           fInsertaTablaSesionConsulta(tabla, campos, n, seleccion, valores, error);
}
