#include "exchange/RecepcionPDA.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/modConexiones.h"
#include "masters/Fichas.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

const QString kCambioCorral = QStringLiteral("CAMBIOCORRAL");

QString fSubcarpeta(const QString& carpeta, const QString& codigo) { return fRutaEnCarpeta(carpeta, codigo); }

// The farm's file (or its schema on the server) is there.
bool fHayFicheroGranja(const QString& codigo) {
    const QString ruta = fRutaEnCarpeta(fCarpetaDatos(), S("Fiches") + codigo + fExtensionBD());
    if (!clsConexionBD::fEsRutaServidor(ruta)) return QFileInfo(ruta).isFile();
    return gConEmpresas().fExiste(S("SELECT nspname FROM pg_namespace WHERE nspname = ?"),
                                  {clsConexionBD::fEsquemaDeFichero(ruta)});
}

}  // namespace

const QVector<clsClasePDA>& fClasesPDA() {
    static const QVector<clsClasePDA> clases{
        {S("CABEENTRADA"), S("Cabecera de Entrada")},
        {S("LINEENTRADA"), S("Lineas de Entrada")},
        {S("CABESALIDA"), S("Cabecera de Salida")},
        {S("LINESALIDA"), S("Lineas de Salida")},
        {kCambioCorral, S("Cambio de Corral")},
        {S("CAMBIOEXPLOTA"), S("Cambio de Explotación")},
        {S("PESO"), S("Captura de Pesos")},
        {S("TRATA"), S("Captura de Tratamientos")},
        {S("LINEMADRES"), S("Captura de Partos")},
        {S("CABEALTAS"), S("Captura de Altas")},
        {S("CABEBAJAS"), S("Captura de Bajas")},
    };
    return clases;
}

QString fTextoClasePDA(const QString& clase) {
    for (const clsClasePDA& c : fClasesPDA())
        if (c.clase == clase) return c.texto;
    return QString();
}

QString fCarpetaRecepcionPDA(bool& hayInterfac) {
    const QString ruta = fRutaInterfacDatos();
    hayInterfac = QFileInfo(ruta).isFile();
    QStringList valores;
    QString error;
    if (!hayInterfac || !fLeeInterfac(ruta, valores, error)) return QString();
    return valores.value(0).trimmed();
}

QStringList fEntradasRecepcionPDA(const QString& carpeta) {
    if (carpeta.isEmpty()) return {};
    static const QRegularExpression dosCifras(S("^[0-9]{2}$"));
    QStringList r;
    const QStringList nombres =
        QDir(carpeta).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& n : nombres)
        if (dosCifras.match(n).hasMatch()) r << n;
    return r;
}

bool fHayFicherosPDA(const QString& carpeta, const QString& codigo) {
    if (carpeta.isEmpty()) return false;
    return !QDir(fSubcarpeta(carpeta, codigo)).entryList({S("*.PDA")}, QDir::Files).isEmpty();
}

QStringList fClasesRecibidasPDA(const QString& carpeta, const QString& codigo) {
    QStringList r;
    if (carpeta.isEmpty()) return r;
    const QDir sub(fSubcarpeta(carpeta, codigo));
    for (const clsClasePDA& c : fClasesPDA())
        if (!sub.entryList({c.clase + S("??.PDA")}, QDir::Files).isEmpty()) r << c.clase;
    return r;
}

QVector<clsGranjaPDA> fArbolRecepcionPDA(const QString& carpeta) {
    QVector<clsGranjaPDA> r;
    for (const QString& codigo : fEntradasRecepcionPDA(carpeta))
        if (fHayFicherosPDA(carpeta, codigo)) r.append({codigo, fClasesRecibidasPDA(carpeta, codigo)});
    return r;
}

bool pProcesaFicherosPDA(clsConexionBD& fiches, const QString& carpeta, const QString& codigo, const QString& clave,
                         QList<clsDialogo>& avisos, const tProgresoPDA& progreso) {
    const QString clase = clave.left(clave.size() - 2);
    if (clase != kCambioCorral) return true;
    const QString fichero = fRutaEnCarpeta(fSubcarpeta(carpeta, codigo), kCambioCorral + codigo + S(".PDA"));
    if (!QFileInfo(fichero).isFile()) return true;
    if (!gEnganches().pActualizaLotesPDA) return false;
    QList<clsDialogo> propios;
    const bool ok = gEnganches().pActualizaLotesPDA(fiches, codigo, fichero, propios, progreso);
    avisos += propios;
    return ok;
}

bool fProcesaGranjaPDA(const QString& carpeta, const QString& codigo, const QStringList& clases,
                       QList<clsDialogo>& avisos, const tProgresoPDA& progreso) {
    avisos.clear();
    if (!fCodigoExplotacionValido(codigo) || !fHayFicheroGranja(codigo)) return false;
    clsGranjasUnidad granjas;
    if (clsAvisos propios; !granjas.fPrepara({codigo}, propios)) {
        avisos += propios.fSuelta();
        return false;
    }
    clsConexionBD* fiches = granjas.fConexion(codigo);
    if (!fiches) return false;
    bool ok = true;
    for (const QString& clase : clases)
        ok = pProcesaFicherosPDA(*fiches, carpeta, codigo, clase + codigo, avisos, progreso) && ok;
    return ok;
}
