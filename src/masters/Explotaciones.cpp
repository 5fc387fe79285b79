#include "masters/Explotaciones.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "masters/Comprobaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsTablaBD.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/CarpetasPrimas.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "platform/TextoFuente.h"

const char* const kOpcionesSexoExplotacion = "M/H/A|SELECCIONE EL SEXO DE LA EXPLOTACION|M|MACHOS |H|HEMBRAS |A|AMBOS|";
const char* const kOpcionesCertificacion = "S/N|SELECCIONE CERTIFICACION|S|SI |N|NO |";

namespace {


void pError(clsAvisos& avisos, const QString& texto) { avisos.pAnade(texto, S("ERROR"), Icono::Error); }
// The connection's last error, as pMensajeErrorBD words it.
void pErrorBD(clsAvisos& avisos, const clsConexionBD& con) {
    avisos.pAnadeErrorBD({con.fUltimoError(), con.fUltimaDescripcion()});
}

bool fEsServidor() { return clsConexionBD::fEsRutaServidor(fCarpetaDatos()); }

QString fRutaFicheroExplotacion(const QString& codigo) {
    return fRutaDatos(fCarpetaDatos(), fNombreFicheroExplotacion(codigo));
}

// The farm's schema on the server back-end exists.
bool fExisteEsquemaServidor(const QString& codigo) {
    return gConEmpresas().fExiste(S("SELECT schema_name FROM information_schema.schemata WHERE schema_name = ?"),
                                  {clsConexionBD::fEsquemaDeFichero(fNombreFicheroExplotacion(codigo))});
}

// Removes a farm file that this program made a moment ago (never one that was there before).
void pQuitaFicheroNuevo(const QString& codigo) {
    if (fCodigoFicheroExplotacion(codigo) != codigo) return;
    if (fEsServidor()) {
        // the schema name comes from the validated two-digit code only
        gConEmpresas().fEjecuta(S("DROP SCHEMA IF EXISTS ") +
                                clsConexionBD::fEsquemaDeFichero(fNombreFicheroExplotacion(codigo)) +
                                S(" CASCADE"));
        return;
    }
    const QString ruta = fRutaFicheroExplotacion(codigo);
    QFile::remove(ruta);
    QFile::remove(ruta + S("-journal"));
}

}  // namespace

// ---- farm code ----

QString fCodigoFicheroExplotacion(const QString& id) {
    static const QRegularExpression numero(S("^[0-9]{1,2}$"));
    const QString t = id.trimmed();
    if (!numero.match(t).hasMatch()) return QString();
    const int n = t.toInt();
    if (n < 1 || n > 99) return QString();
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

QString fIdExplotacion(const QString& codigo) {
    const QString c = fCodigoFicheroExplotacion(codigo);
    return c.isEmpty() ? QString() : QString::number(c.toInt());
}

// ---- farm files ----

bool fExisteBaseExplotacion(const QString& codigo) {
    const QString c = codigo.trimmed();
    if (fCodigoFicheroExplotacion(c) != c) return false;  // only a two-character farm code names a file
    if (fEsServidor()) return fExisteEsquemaServidor(c);
    return QFileInfo(fRutaFicheroExplotacion(c)).isFile();
}

bool fExistenBasesExplotacion(const QStringList& valores, clsAvisos& avisos) {
    QString faltan;
    QString anterior;
    bool primero = true;
    for (const QString& v : valores) {
        if (!primero && v == anterior) continue;
        primero = false;
        anterior = v;
        if (!fExisteBaseExplotacion(v)) faltan += v.trimmed() + S(", ");
    }
    if (faltan.isEmpty()) return true;
    faltan = faltan.trimmed();
    faltan.chop(1);
    avisos.pAnade(S("Las siguientes explotaciones no se encuentran: ") + faltan, S("No se encontro explotación"),
                  Icono::Aviso, S("La operacion será cancelada"));
    return false;
}

bool fExistenBasesExplotacion(const QAbstractItemModel& grid, int columna, clsAvisos& avisos) {
    QStringList valores;
    for (int f = 0; f < grid.rowCount(); ++f) valores << grid.index(f, columna).data().toString();
    return fExistenBasesExplotacion(valores, avisos);
}

// ---- saving ----

bool fCreaExplotacion(const FilaExplotacion& fila, const QString& codigo, double ultimaPagina, double machos,
                      double hembras, clsAvisos& avisos) {
    if (fCodigoFicheroExplotacion(codigo) != codigo) {
        pError(avisos, S("Código de explotación incorrecto"));
        return false;
    }
    clsConexionBD& empresas = gConEmpresas();
    clsConexionBD& tablas = gConTablas();
    if (!empresas.fEstaAbierta() || !tablas.fEstaAbierta()) {
        pError(avisos, S("No hay ninguna explotación de trabajo abierta"));
        return false;
    }
    const bool servidor = fEsServidor();
    const bool habiaFichero = servidor ? fExisteEsquemaServidor(codigo) : QFileInfo::exists(fRutaFicheroExplotacion(codigo));
    const QDir datos(fBaseCarpetasPrimas(fCarpetaDatos()));
    QStringList carpetasNuevas;  // the folders this save makes, to take them away on a failure
    for (const QString& c : fCarpetasPrimas(codigo))
        if (!QFileInfo(datos.filePath(c)).isDir()) carpetasNuevas << c;

    // The farm row, its counter rows and its limits row go in one transaction: a failure
    // leaves none of them.
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(empresas);
    if (!unidad.fValida()) {
        pErrorBD(avisos, empresas);
        return false;
    }
    bool ok = true;
    bool ficheroHecho = false;
    {
        QStringList columnas, marcas;
        QVariantList valores;
        for (const auto& c : fila) {
            columnas << c.first;
            marcas << S("?");
            valores << c.second;
        }
        if (!empresas.fEjecuta(S("INSERT INTO Explotaciones (") + columnas.join(S(", ")) + S(") VALUES (") +
                                   marcas.join(S(", ")) + S(")"),
                               valores)) {
            pErrorBD(avisos, empresas);
            ok = false;
        }
    }
    if (ok) {
        // The file with its core tables, the folders and the counters, on the session's shared
        // files; the working farm's upgrade runs once everything is in place.
        const clsConexionesEsquema previas =
            fConexionesEsquemaFijadas() ? fConexionesEsquema() : clsConexionesEsquema();
        clsConexionesEsquema c;
        c.tablas = &tablas;
        c.empresas = &empresas;
        c.carpetaDatos = fCarpetaDatos();
        c.codigoExplotacion = QString(gConfiguracion().Explotacion).trimmed();
        c.esAccess = !servidor;
        pFijaConexionesEsquema(c);
        pCreaBaseExplotacion(codigo, ok, avisos, ultimaPagina, machos, hembras);
        pFijaConexionesEsquema(previas);
        ficheroHecho = !habiaFichero && (servidor ? fExisteEsquemaServidor(codigo)
                                                  : QFileInfo::exists(fRutaFicheroExplotacion(codigo)));
        if (ok && !ficheroHecho) ok = false;
    }
    if (ok) {
        for (const QString& c : fCarpetasPrimas(codigo)) {
            if (QFileInfo(datos.filePath(c)).isDir()) continue;
            pError(avisos, S("No se ha podido crear la carpeta ") + QDir::toNativeSeparators(datos.filePath(c)));
            ok = false;
            break;
        }
    }
    if (ok && !tablas.fEjecuta(S("INSERT INTO TramosAltBaja (Explotacion, ContaAlta, ContaBaja, ContaReten, ContaCerti) "
                                 "VALUES (?, '12', '22', '2', '3')"),
                               {codigo})) {
        pErrorBD(avisos, tablas);
        ok = false;
    }
    if (ok && !unidad.fConfirma()) {
        pErrorBD(avisos, empresas);
        ok = false;
    }
    if (!ok) {
        unidad.pAnula();
        // the file is looked for again outside the transaction (a server refuses every
        // statement of a transaction that failed)
        if (!habiaFichero && (ficheroHecho || fExisteBaseExplotacion(codigo))) pQuitaFicheroNuevo(codigo);
        for (int i = carpetasNuevas.size() - 1; i >= 0; --i) datos.rmdir(carpetasNuevas[i]);
        return false;
    }
    if (gEnganches().pActualizaEstructura)
        gEnganches().pActualizaEstructura(avisos);
    else
        pActualizaEstructura(avisos);
    return true;
}

bool fModificaExplotacion(const QString& id, const FilaExplotacion& fila, const QString& granja, clsAvisos& avisos) {
    clsConexionBD& empresas = gConEmpresas();
    clsConexionBD& fiches = gConFiches();
    const QString codigo = fCodigoFicheroExplotacion(id);
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(empresas);
    if (!unidad.fValida()) {
        pErrorBD(avisos, empresas);
        return false;
    }
    QStringList asignaciones;
    QVariantList valores;
    for (const auto& c : fila) {
        if (c.first.compare(S("Id"), Qt::CaseInsensitive) == 0) continue;  // the code of a farm never changes
        asignaciones << c.first + S(" = ?");
        valores << c.second;
    }
    valores << id;
    clsConexionBD* falla = nullptr;
    if (!empresas.fEjecuta(S("UPDATE Explotaciones SET ") + asignaciones.join(S(", ")) + S(" WHERE Id = ?"), valores))
        falla = &empresas;
    // The farm unit of the farm's census animals and dams, on the working farm's file.
    for (const char* t : {"Ganado", "CabMadres"}) {
        if (falla || !fiches.fEstaAbierta() || !fiches.fExisteTabla(S(t))) continue;
        if (!fiches.fEjecuta(S("UPDATE ") + S(t) + S(" SET Granja = ? WHERE IdExp = ? OR IdExp = ?"),
                             {granja, codigo, fIdExplotacion(codigo)}))
            falla = &fiches;
    }
    if (!falla && !unidad.fConfirma()) falla = &empresas;
    if (falla) {
        const int numero = falla->fUltimoError();
        const QString descripcion = falla->fUltimaDescripcion();
        unidad.pAnula();
        avisos.pAnadeErrorBD({numero, descripcion});
        return false;
    }
    // the working farm's new name shows at once in the caption and the listings
    tConfiguracion& cfg = gConfiguracion();
    if (!codigo.isEmpty() && fCodigoFicheroExplotacion(cfg.Explotacion) == codigo) {
        for (const auto& c : fila)
            if (c.first.compare(S("Nombre"), Qt::CaseInsensitive) == 0) cfg.NombreExplotacion = c.second.toString().trimmed();
        if (gEnganches().pSesionCambiada) gEnganches().pSesionCambiada();
    }
    return true;
}

// ---- deletion ----

bool pBorraCarpeta(const QString& relativa) {
    const QString r = QDir::fromNativeSeparators(relativa);
    // only a path below the premium folders' base
    if (r.isEmpty() || QDir::isAbsolutePath(r) || r.split(QLatin1Char('/')).contains(S(".."))) return false;
    const QDir carpeta(QDir(fBaseCarpetasPrimas(fCarpetaDatos())).filePath(r));
    if (!carpeta.exists()) return true;
    bool ok = true;
    for (const QString& f : carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!QFile::remove(carpeta.filePath(f))) ok = false;
    return QDir().rmdir(carpeta.absolutePath()) && ok;
}

bool pBorraExplotacion(const QString& id, const QString& codigoOficial, IPreguntas& preguntas, clsAvisos& avisos) {
    const QString codigo = fCodigoFicheroExplotacion(id);
    if (preguntas.fPregunta({.mensaje = S("¿  DESEA ELIMINAR LA EXPLOTACION: ") + S("\r") + id.trimmed() + S(", ") +
                                        codigoOficial.trimmed() + S("  ?"),
                             .titulo = S("ATENCIÓN"),
                             .texto = S("¿Eliminar Explotacion?")}) != Boton::Si)
        return false;
    if (codigo.isEmpty()) {
        pError(avisos, S("Código de explotación incorrecto"));
        return false;
    }
    if (codigo == fCodigoFicheroExplotacion(QString(gConfiguracion().Explotacion).trimmed())) {
        pError(avisos, S("No se puede borrar la Base de Datos Fiches") + codigo + S(" por ser la Empresa Activa."));
        return false;
    }
    if (preguntas.fPregunta({.mensaje = S("Desea realmente Borrar la Explotación ") + codigo +
                                        S(". Recuerde que al Borrar la Explotación Borra también  el Censo de la Explotación."),
                             .titulo = S("ATENCIÓN")}) != Boton::Si)
        return false;

    // The farm row and its counter rows in one transaction.
    clsConexionBD& empresas = gConEmpresas();
    clsConexionBD& tablas = gConTablas();
    bool fallo = false;
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(empresas);
    if (!unidad.fValida()) {
        pErrorBD(avisos, empresas);
        return false;
    }
    if (!empresas.fEjecuta(S("DELETE FROM Explotaciones WHERE Id = ?"), {id.trimmed()})) {
        pErrorBD(avisos, empresas);
        fallo = true;
    }
    struct Contador {
        const char* tabla;
        const char* mensaje;
    };
    const Contador contadores[] = {
        {"ContadorBaja", "Error al actualizar Contador de Bajas"},
        {"ContadorHojas", "Error en tabla de contadores de Hojas"},
        {"ConExptesSacri", "Error en Tabla de Contadores de Expedientes de Sacrificio"},
        {"ConExptesMa", "Error en Tabla de Contadores de Expedientes de Bovinos Machos"},
        {"TramosAltBaja", "Error en Tabla de Contadores de TRANMOS"},
        {"ContaCerti", "Error en Tabla de Contadores de Certificados"},
    };
    for (const Contador& c : contadores) {
        if (fallo) break;
        if (!tablas.fEjecuta(S("DELETE FROM ") + S(c.tabla) + S(" WHERE Explotacion = ?"), {codigo})) {
            pError(avisos, S(c.mensaje));
            fallo = true;
        }
    }
    if (!fallo && !unidad.fConfirma()) {
        pErrorBD(avisos, empresas);
        fallo = true;
    }
    if (fallo) {
        unidad.pAnula();
        pError(avisos, S("Error al Borrar la Base de Datos Fiches") + codigo);
        return false;
    }

    // Then its folders and its file.
    for (const char* c : {"PrimasMa/", "PrimasSa/", "CopiaPri/PrimasMa/", "CopiaPri/PrimasSa/"})
        if (!pBorraCarpeta(S(c) + codigo)) fallo = true;
    if (!fEsServidor()) {
        bool borrado = true;
        const QString ruta = fRutaFicheroExplotacion(codigo);
        pBorraFicheroDatos(ruta, borrado);
        if (!borrado || QFileInfo::exists(ruta)) fallo = true;
        QFile::remove(ruta + S("-journal"));
    }
    if (fallo) pError(avisos, S("Error al Borrar la Base de Datos Fiches") + codigo);
    return true;
}

bool fLeeExplotaciones(QVector<QVector<QVariant>>& filas) {
    long n = 0;
    return gConEmpresas().fDameMatriz(QStringLiteral("SELECT Id, Nombre FROM Explotaciones ORDER BY Id"), {}, filas, n);
}

// ---------------------------------------------------------------- the farm rows the windows read

QString fSqlListaExplotaciones() {
    return QStringLiteral("Select ID,Codigo_oficial, Nombre, Direccion_1, Localidad, Provincia, Telefono_1 From Explotaciones");
}

bool fLeeListaExplotaciones(QVector<QVector<QVariant>>& filas) {
    long n = 0;
    return gConEmpresas().fDameMatriz(fSqlListaExplotaciones(), filas, n);
}

bool fAbreFichaExplotacion(clsTablaBD& tabla, const QString& id) {
    tabla.mBaseDatos = &gConEmpresas();
    tabla.mBaseDatosEmpresas = &gConEmpresas();
    tabla.mTabla = QStringLiteral("Explotaciones");
    tabla.mSQL = QStringLiteral("SELECT * FROM Explotaciones WHERE Id = ?");
    tabla.mParametros = {id};
    tabla.mModoApertura = 2;
    return tabla.fAbre();
}

bool fExisteIdExplotacion(const QString& id, const QString& codigo) {
    return gConEmpresas().fExiste(QStringLiteral("SELECT Id FROM Explotaciones WHERE Id = ? OR Id = ?"), {id, codigo});
}

bool fExisteCodigoOficial(const QString& codigoOficial) {
    return gConEmpresas().fExiste(QStringLiteral("SELECT Id FROM Explotaciones WHERE Codigo_oficial = ?"), {codigoOficial});
}

bool fNombreYCodigoOficial(int id, QString& nombre, QString& codigoOficial) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    gConEmpresas().fDameMatriz(QStringLiteral("SELECT Nombre, Codigo_oficial FROM Explotaciones WHERE ID = ?"), {id},
                               filas, n);
    if (n <= 0 || filas.isEmpty()) return false;
    nombre = filas[0].value(0).toString();
    codigoOficial = filas[0].value(1).toString();
    return true;
}

bool fCodigoOficialExplotacion(clsConexionBD& empresas, const QString& id, QString& codigoOficial) {
    return empresas.fDameValor(QStringLiteral("SELECT Codigo_Oficial FROM Explotaciones WHERE Id = ?"), {id},
                               codigoOficial);
}

bool fColumnasExplotacion(clsConexionBD& empresas, const QString& id, const QStringList& columnas, QVector<QVariant>& fila) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!empresas.fDameMatriz(QStringLiteral("Select %1 From Explotaciones Where Id = ?").arg(columnas.join(", ")), {id},
                              filas, n) ||
        filas.isEmpty())
        return false;
    fila = filas[0];
    return true;
}

bool fExisteExplotacionEn(clsConexionBD& empresas, const QString& id) {
    clsErrorBD error;
    return fExisteExplotacionEn(empresas, id, error);
}

bool fExisteExplotacionEn(clsConexionBD& empresas, const QString& id, clsErrorBD& error) {
    error = clsErrorBD{};
    if (empresas.fExiste(QStringLiteral("Select Id From Explotaciones Where Id = ?"), {id})) return true;
    error = fErrorConexion(empresas);
    return false;
}

bool fNombreExplotacion(const QString& codigo, QString& nombre) {
    return gConEmpresas().fDameValor(S("Select Nombre From Explotaciones Where id = ?"), {fIdExplotacion(codigo)}, nombre);
}

bool fNombreDeIdExplotacion(const QVariant& id, QString& nombre) {
    return fValorDeCodigo(gConEmpresas(), S("Explotaciones"), S("Nombre"), id, nombre, S("Id"));
}

bool fCodigoOficialExplotacion(const QString& id, QString& codigoOficial) {
    return fCodigoOficialExplotacion(gConEmpresas(), id, codigoOficial);
}

bool fColumnasExplotacion(const QString& id, const QStringList& columnas, QVector<QVariant>& fila) {
    return fColumnasExplotacion(gConEmpresas(), id, columnas, fila);
}

bool fIdsYNombresExplotaciones(QVector<QVector<QVariant>>& filas, clsErrorBD& error) {
    long n = 0;
    if (gConEmpresas().fDameMatriz(S("select id, Nombre From Explotaciones"), filas, n)) return true;
    error = fErrorConexion(gConEmpresas());
    return false;
}
