/*
 * Answers lookups by code in the catalogue tables and writes the small pieces of SQL that lookup
 * lists and record windows use. Table and column names are joined into the text, while codes are
 * bound as values, except in the fSeleccion functions, whose result is plain text and so carries
 * the code quoted. Most lookups read the shared tables; a kind number picks another file where a
 * function takes one.
 */
#include "framework/ConsultasCatalogo.h"

#include <QVariant>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"

bool fExisteCodigo(clsConexionBD& con, const QString& tabla, const QString& codigo) {
    return con.fExiste(QStringLiteral("SELECT Codigo FROM ") + tabla + QStringLiteral(" WHERE Codigo = ?"), {codigo});
}

bool fExisteCatalogo(const QString& tabla, const QString& codigo) { return fExisteCodigo(gConTablas(), tabla, codigo); }

clsConexionBD& fConexionAyuda(int tipo) {
    switch (tipo) {
    case 1: return gConEmpresas();
    case 2: return gConTablas();
    case 4: return gConDatos();
    default: return gConFiches();
    }
}

bool fExisteCodigoDeAyuda(int tipo, const QString& tabla, const QString& codigo) {
    // Only kind 3 leaves the shared tables here: kinds 1 and 4 read them too, unlike in
    // fConexionAyuda.
    clsConexionBD& con = tipo == 3 ? gConFiches() : gConTablas();
    if (!con.fEstaAbierta()) return false;
    return fExisteCodigo(con, tabla, codigo);
}

bool fNombreCatalogo(const QString& tabla, const QString& codigo, QString& nombre) {
    QVariant v;
    if (!gConTablas().fDameValorV(QStringLiteral("SELECT Nombre FROM ") + tabla + QStringLiteral(" WHERE Codigo = ?"),
                                  {codigo}, v) ||
        v.isNull())
        return false;
    nombre = v.toString();
    return true;
}

bool fTextoCatalogo(const QString& tabla, const QString& columna, const QString& codigo, QString& texto) {
    return gConTablas().fDameValor(
        QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") + tabla + QStringLiteral(" WHERE Codigo = ?"), {codigo},
        texto);
}

bool fCampoRapido(const QString& tabla, QString& campo) {
    // The open check comes first, so a closed file gives false without running the query; a blank
    // column name also counts as none.
    return gConEmpresas().fEstaAbierta() &&
           gConEmpresas().fDameValor(QStringLiteral("SELECT CampoRapido FROM Tablas WHERE Nombre = ?"), {tabla}, campo) &&
           !campo.trimmed().isEmpty();
}

QString fConsultaAyuda(const QString& ayuda) {
    // Only the first six letters after trimming decide, in any case: "select Codigo From X" is
    // returned unchanged, "X" becomes "SELECT * FROM X".
    return ayuda.trimmed().left(6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0
               ? ayuda
               : QStringLiteral("SELECT * FROM ") + ayuda;
}

QString fSeleccionSinRegistro() { return QStringLiteral(" WHERE CODIGO IS NULL "); }

QString fSeleccionCodigo(const QString& tabla, const QString& codigo) {
    // For HistGana the text continues a WHERE already present, so it starts with And; for other
    // tables it opens the WHERE itself.
    return (tabla.compare(QLatin1String("HistGana"), Qt::CaseInsensitive) == 0 ? QStringLiteral(" And codigo=")
                                                                                 : QStringLiteral(" where codigo=")) +
           fEntreComillas(codigo);
}

QString fSeleccionDelCodigo(const QString& codigo) { return QStringLiteral(" Where Codigo = ") + fEntreComillas(codigo); }

bool fCodigosYNombres(const QString& tabla, QVector<QPair<QString, QString>>& filas) {
    return fCodigosYTextos(tabla, QStringLiteral("Nombre"), filas);
}

bool fCodigosYTextos(const QString& tabla, const QString& columna, QVector<QPair<QString, QString>>& filas) {
    // Emptied before the query, so a failed read leaves no rows of an earlier call behind.
    filas.clear();
    QVector<QVector<QVariant>> matriz;
    long n = 0;
    if (!gConTablas().fDameMatriz(QStringLiteral("Select Codigo, ") + columna + QStringLiteral(" From ") + tabla +
                                      QStringLiteral(" Order by Codigo"),
                                  {}, matriz, n))
        return false;
    // A null text becomes an empty string; its code stays in the list.
    for (const auto& f : matriz) filas.append({f.value(0).toString(), f.value(1).toString()});
    return true;
}
