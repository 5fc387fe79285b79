/*
 * Turns a bar-code reading into a row of a register workbook and appends that row. Decoding splits
 * the reading, takes the next order number from the workbook's last row, finds the sender by
 * official code in Explotaciones and counts the registration's lines in the sender's own file.
 * Appending is a separate call that opens the workbook again, so the order number is the one fixed
 * at decoding. Nothing is kept in memory between the two calls; the caller carries the row from
 * one to the other.
 */
#include "certification/RegistroComunicaciones.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariant>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/AnadeLibro.h"
#include "platform/LibroCalculo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

QString fCarpetaRegistros() {
    if (!clsConexionBD::fEsRutaServidor(fCarpetaDatos())) return fCarpetaDatos();
    const QString carpeta = QDir(fCarpetaPrograma()).filePath(S("XLS"));
    // mkpath also succeeds when the folder already exists, so this can run on each call.
    QDir().mkpath(carpeta);
    return carpeta;
}

QStringList fLibrosRegistro() {
    QDir d(fCarpetaRegistros());
    // These are bare file names, to be joined to fCarpetaRegistros() before a workbook is opened.
    return d.entryList({S("*.xls"), S("*.xlsx")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// The result is reset first, so a refused reading leaves it empty. A valid date followed by "es12
// 77 alta" gives code "ES12", number "77" and kind 'A'; parts after the fourth are ignored.
bool fPartesLectura(const QString& lectura, tLecturaComunicacion& l) {
    l = tLecturaComunicacion();
    const QStringList partes = lectura.trimmed().split(QRegularExpression(S("\\s+")), Qt::SkipEmptyParts);
    if (partes.size() < 4) return false;
    QString fecha = partes[0];
    bool ok = false;
    pValidaFecha(fecha, ok);
    // The text has to parse as well, because the line count and the workbook row turn it into a
    // date again.
    if (!ok || !fFechaDeTexto(fecha).isValid()) return false;
    l.fecha = fecha;
    l.codigoOficial = partes[1].toUpper();
    l.numReg = partes[2];
    l.tipo = partes[3].toUpper().startsWith(QLatin1Char('A')) ? QLatin1Char('A') : QLatin1Char('B');
    return true;
}

// 0 lines give 1 page, 35 give 1 and 36 give 2; a negative count is taken as 0.
int fPaginasRegistro(long lineas) {
    if (lineas < 0) lineas = 0;
    const long paginas = lineas / 35 + (lineas % 35 ? 1 : 0);
    return int(paginas == 0 ? 1 : paginas);
}

namespace {
// The order number of the register's last row, 0 without data rows; false when it cannot be read.
bool fUltimoOrden(const QString& ruta, int& filas, double& orden, QString& error) {
    auto libro = clsLibroCalculo::fAbre(ruta, &error);
    if (!libro) return false;
    filas = libro->fFilas();
    // Row 1 is the heading, so data exists only from two rows up. Text that is not a number reads
    // as 0, and the next order is then 1.
    orden = filas > 1 ? libro->fTexto(filas, 4).trimmed().toDouble() : 0;
    return true;
}
}  // namespace

// The caller's row stays untouched until the reading and the register have both been accepted; a
// later refusal can leave it partly filled.
Decodificacion fDecodificaLectura(const QString& lectura, const QString& ruta, tRegistroComunicacion& r,
                                  QString& error, QString& aviso) {
    aviso.clear();
    tLecturaComunicacion l;
    if (!fPartesLectura(lectura, l)) return Decodificacion::LecturaMala;
    int filas = 0;
    double ultimo = 0;
    if (!fUltimoOrden(ruta, filas, ultimo, error)) return Decodificacion::Error;
    if (filas <= 1) return Decodificacion::SinFilas;
    r = tRegistroComunicacion();
    r.fecha = l.fecha;
    // A last order of 41 gives "00042".
    r.orden = QStringLiteral("%1").arg(qint64(ultimo) + 1, 5, 10, QLatin1Char('0'));
    r.procedencia = l.codigoOficial;
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConEmpresas().fPrimeraFila(S("SELECT Nombre, Id FROM Explotaciones WHERE Codigo_oficial = ?"),
                                     {l.codigoOficial}, fila, hay) ||
        !hay)
        return Decodificacion::SinExplotacion;
    bool esNumero = false;
    const int numero = fila.value(1).toString().trimmed().toInt(&esNumero);
    // The number becomes the two-digit code that opens the sender's file, 7 as "07", hence the
    // range 1 to 99.
    if (!esNumero || numero <= 0 || numero > 99) return Decodificacion::SinExplotacion;
    r.remitente = fila.value(0).toString().trimmed();
    const QString farm = QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
    const bool alta = l.tipo == QLatin1Char('A');
    // fAnotaComunicacion looks for ALTA or BAJA inside this text to recognise a duplicate, so the
    // words must stay in it.
    r.extracto = alta ? S("COMUNICACIÓN DE ALTA") : S("COMUNICACIÓN DE BAJA");
    long lineas = 0;
    clsVisitaExplotacion visita;
    // A file that does not open leaves the count at 0, and the decoding still ends as Hecha with
    // one page and the notice.
    if (!visita.fAbre(farm)) {
        aviso = S("Ocurrió unn error en la apertura de la conexión ");
    } else {
        QVariant v;
        // lines that cannot be counted give no page count: the row would go with one page
        if (!visita.fConexion().fDameValorV(S("SELECT COUNT(*) FROM ") + (alta ? S("LineAltCerti") : S("LineBajCerti")) +
                                                S(" WHERE Fecha = ? AND NumReg = ? AND IdExp = ?"),
                                            {fFechaDeTexto(l.fecha), l.numReg, farm}, v)) {
            error = visita.fConexion().fUltimaDescripcion();
            return Decodificacion::Error;
        }
        lineas = v.toLongLong();
    }
    r.observaciones = QString::number(fPaginasRegistro(lineas)) + S(" PÁGINAS");
    return Decodificacion::Hecha;
}

Anotacion fAnotaComunicacion(const QString& ruta, const tRegistroComunicacion& r, QChar tipo, QString& mensaje) {
    mensaje.clear();
    for (const QString& c : {r.fecha, r.orden, r.procedencia, r.remitente, r.extracto, r.observaciones})
        if (c.trimmed().isEmpty()) return Anotacion::CampoVacio;
    // an .xls register could be read but not written: told before anything is looked at
    if (!fLibroAdmiteFilas(ruta, &mensaje)) return Anotacion::Error;
    auto libro = clsLibroCalculo::fAbre(ruta, &mensaje);
    if (!libro) return Anotacion::Error;
    const int filas = libro->fFilas();
    // A register holding only its heading is refused here just as in decoding.
    if (filas <= 1) return Anotacion::SinFilas;
    const QString clase = tipo == QLatin1Char('A') ? S("ALTA") : S("BAJA");
    // the first four data rows are not looked at
    for (int f = 6; f <= filas; ++f) {
        // The date is rebuilt from three numeric cells with zero padding, day 5 and month 3 as
        // "05/03/", to compare as text with the row's dd/mm/yyyy.
        const QString dia = QStringLiteral("%1/%2/%3")
                                .arg(qint64(libro->fTexto(f, 1).toDouble()), 2, 10, QLatin1Char('0'))
                                .arg(qint64(libro->fTexto(f, 2).toDouble()), 2, 10, QLatin1Char('0'))
                                .arg(qint64(libro->fTexto(f, 3).toDouble()), 4, 10, QLatin1Char('0'));
        if (dia == r.fecha.trimmed() && libro->fTexto(f, 5).trimmed() == r.procedencia.trimmed() &&
            libro->fTexto(f, 8).contains(clase)) {
            mensaje = S("Comunicación ya introducida con Nº de Orden..: ") + libro->fTexto(f, 4).trimmed();
            return Anotacion::Duplicada;
        }
    }
    // The reader is released before the same file is opened for writing.
    libro.reset();
    const QDate d = fFechaDeTexto(r.fecha.trimmed());
    // The cells follow the sheet's column order, which the duplicate check reads by position; the
    // empty QVariant keeps column 7 blank so that the extract falls in column 8.
    const QVector<QVector<QVariant>> fila{{double(d.day()), double(d.month()), double(d.year()), r.orden.trimmed(),
                                           r.procedencia.trimmed(), r.remitente.trimmed(), QVariant(),
                                           r.extracto.trimmed(), r.observaciones.trimmed()}};
    if (!fAnadeFilasLibro(ruta, fila, &mensaje)) return Anotacion::Error;
    return Anotacion::Anotada;
}
