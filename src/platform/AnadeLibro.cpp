/*
 * Adds rows to the first sheet of an .xlsx workbook, or empties a named sheet under its heading,
 * without rebuilding the rest. The public functions check the file, find the sheet's part and file
 * the changes to make under the name of that part. fReescribe then copies the package entry by
 * entry into a temporary file, runs the changes on the parts that have them and replaces the
 * original at the end. clsHojaXml edits the sheet as text through stored positions, so edits that
 * move text must keep those positions right or be the last to use them.
 */
#include "platform/AnadeLibro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

#include <minizip/zip.h>

#include "platform/PaqueteXlsx.h"
#include "platform/ReemplazoArchivo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Limit handed to the reader for parts loaded into memory, 512 MiB. Entries copied as they are go
// through a small buffer and do not use it.
constexpr qint64 kMaximoParte = 512LL * 1024 * 1024;

QString fNombre(const QString& ruta) { return QFileInfo(ruta).fileName(); }

// Always returns false, so a caller can leave the message and fail in a single return. The error
// pointer may be null.
bool fFalla(QString* error, const QString& texto) {
    if (error) *error = texto;
    return false;
}

// Columns count from 1 and there is no digit for zero, hence the - 1 in both steps. For 28: 27 %
// 26 = 1 gives B, 27 / 26 = 1 gives A, so "AB". For 26 it gives "Z" and stops.
QString fLetrasColumna(int columna) {
    QString r;
    while (columna > 0) {
        const int resto = (columna - 1) % 26;
        r.prepend(QChar('A' + resto));
        columna = (columna - 1) / 26;
    }
    return r;
}

// For text between tags, where quotes may stay as they are. Characters that XML does not admit are
// dropped, since even one would make the sheet unreadable.
QString fEscapaXml(const QString& texto) {
    QString r;
    r.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        if (u == '&') r += QLatin1String("&amp;");
        else if (u == '<') r += QLatin1String("&lt;");
        else if (u == '>') r += QLatin1String("&gt;");
        else if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') continue;  // no XML character
        else if (u == 0xFFFE || u == 0xFFFF) continue;
        else r += c;
    }
    return r;
}

// One row of the sheet's data, as it stands in the part.
struct tFilaXml {
    int inicio = 0, fin = 0;  // [inicio, fin) in the part's text
    int numero = 0;
    // Set when the row holds a value, a formula or an inline text. A row with nothing but styled
    // cells counts as empty and may give way to new ones.
    bool conValor = false;
};

// The sheet part being changed: its text and the places of its data.
class clsHojaXml {
public:
    // Positions count the characters of this QString, not the bytes of the part.
    explicit clsHojaXml(const QByteArray& xml) : m_texto(QString::fromUtf8(xml)) {}

    // Finds the sheet data and lists its rows in document order; the other methods rely on it
    // having returned true. False means that a closing tag is missing or out of place.
    bool fAnaliza() {
        static const QRegularExpression apertura(S("<([A-Za-z_][\\w.-]*:)?sheetData(\\s[^>]*)?(/?)>"));
        const auto m = apertura.match(m_texto);
        if (!m.hasMatch()) return false;
        // Includes the colon, as in "x:", or is empty. All tags searched for or written carry it,
        // so a sheet with prefixed names stays consistent.
        m_prefijo = m.captured(1);
        if (!m.captured(3).isEmpty()) {
            // <sheetData/>: opened and closed here
            m_texto.replace(m.capturedStart(), m.capturedLength(),
                            S("<") + m_prefijo + S("sheetData>") + S("</") + m_prefijo + S("sheetData>"));
            // The second pass finds an opened element, so the call does not repeat again.
            return fAnaliza();
        }
        m_inicioDatos = int(m.capturedEnd());
        m_finDatos = int(m_texto.indexOf(S("</") + m_prefijo + S("sheetData>"), m_inicioDatos));
        if (m_finDatos < 0) return false;
        const QString abreFila = S("<") + m_prefijo + S("row");
        const QString cierraFila = S("</") + m_prefijo + S("row>");
        static const QRegularExpression numeroFila(S("\\sr\\s*=\\s*[\"'](\\d+)[\"']"));
        int i = m_inicioDatos, anterior = 0;
        m_filas.clear();
        while (true) {
            i = int(m_texto.indexOf(abreFila, i));
            if (i < 0 || i >= m_finDatos) break;
            // The next character tells a row from another element whose name merely begins the
            // same way.
            const QChar sigue = m_texto.at(i + abreFila.size());
            if (!sigue.isSpace() && sigue != QLatin1Char('>') && sigue != QLatin1Char('/')) {
                i += abreFila.size();
                continue;
            }
            const int finEtiqueta = int(m_texto.indexOf(QLatin1Char('>'), i));
            if (finEtiqueta < 0 || finEtiqueta > m_finDatos) return false;
            tFilaXml f;
            f.inicio = i;
            const QString etiqueta = m_texto.mid(i, finEtiqueta - i + 1);
            if (m_texto.at(finEtiqueta - 1) == QLatin1Char('/')) {
                f.fin = finEtiqueta + 1;
            } else {
                const int cierre = int(m_texto.indexOf(cierraFila, finEtiqueta));
                if (cierre < 0 || cierre > m_finDatos) return false;
                f.fin = cierre + cierraFila.size();
                const QString cuerpo = m_texto.mid(finEtiqueta + 1, cierre - finEtiqueta - 1);
                for (const char* e : {"v>", "v ", "is>", "is ", "f>", "f "})
                    if (cuerpo.contains(S("<") + m_prefijo + S(e))) f.conValor = true;
            }
            const auto n = numeroFila.match(etiqueta);
            // The row number is optional in the format: a row without one follows the previous,
            // and the first is 1.
            f.numero = n.hasMatch() ? n.captured(1).toInt() : anterior + 1;
            anterior = f.numero;
            m_filas << f;
            i = f.fin;
        }
        return true;
    }

    // Gives 0 when no row has a value, so the rows added then start at 1.
    int fUltimaConValor() const {
        int u = 0;
        for (const tFilaXml& f : m_filas)
            if (f.conValor) u = qMax(u, f.numero);
        return u;
    }

    // The rows `nuevas` (their XML, numbered from `primera`) in place of any empty row of those
    // numbers, before the first later row.
    void pInserta(int primera, int cuantas, const QString& nuevas) {
        int donde = m_finDatos;
        // Rows to be replaced must go, or the sheet would have two rows with one number. Going
        // backwards, taking an entry out of the list does not disturb the indexes still to visit.
        for (int k = int(m_filas.size()) - 1; k >= 0; --k) {
            const tFilaXml& f = m_filas[k];
            if (f.numero >= primera && f.numero < primera + cuantas) {
                m_texto.remove(f.inicio, f.fin - f.inicio);
                donde -= f.fin - f.inicio;
                // Before the entry leaves the list, because k must still point at the removed row
                // for the shift to start at the one after it.
                pDesplaza(k, -(f.fin - f.inicio));
                m_filas.remove(k);
            }
        }
        // Rows must stay in ascending order. With first row 4 and two new ones, they go in front
        // of the first row numbered 6 or more, or at the end of the data if there is none.
        donde = m_finDatos;
        for (const tFilaXml& f : m_filas)
            if (f.numero >= primera + cuantas) {
                donde = f.inicio;
                break;
            }
        m_texto.insert(donde, nuevas);
        // The positions of the rows after the insertion are not updated. What the caller does
        // next, pDimension and fXml, does not use them.
        m_finDatos += int(nuevas.size());
    }

    // Every row after the first removed.
    void pVaciaBajoCabecera() {
        // From the last row to the first, so a removal does not move the rows still to be visited
        // and no shift is needed. The list itself keeps the old rows, so no other row edit may
        // follow.
        for (int k = int(m_filas.size()) - 1; k >= 0; --k) {
            const tFilaXml& f = m_filas[k];
            if (f.numero <= 1) continue;
            m_texto.remove(f.inicio, f.fin - f.inicio);
            m_finDatos -= f.fin - f.inicio;
        }
    }

    // The cells of columns 1 ... n of every row after the first as empty texts, each keeping
    // its style; the cells of later columns as they were.
    void pBlanqueaBajoCabecera(int n) {
        const QString p = m_prefijo;
        const QString abreCelda = S("<") + p + S("c");
        const QString cierraCelda = S("</") + p + S("c>");
        static const QRegularExpression referencia(S("\\sr\\s*=\\s*[\"']([A-Za-z]+)\\d*[\"']"));
        static const QRegularExpression estilo(S("\\ss\\s*=\\s*[\"'](\\d+)[\"']"));
        static const QRegularExpression tramos(S("\\sspans\\s*=\\s*[\"'][^\"']*[\"']"));
        for (int k = int(m_filas.size()) - 1; k >= 0; --k) {
            // A copy, because the entry in the list is updated below while the original limits are
            // still needed.
            const tFilaXml f = m_filas[k];
            if (f.numero <= 1) continue;
            QString fila = m_texto.mid(f.inicio, f.fin - f.inicio);
            int finEtiqueta = int(fila.indexOf(QLatin1Char('>')));
            QString etiqueta = fila.left(finEtiqueta + 1);
            QString cuerpo;
            // A row closed in its own tag has no body, and its tag is opened so that cells can go
            // inside.
            if (etiqueta.endsWith(S("/>"))) etiqueta = etiqueta.left(etiqueta.size() - 2) + S(">");
            else cuerpo = fila.mid(finEtiqueta + 1, fila.size() - finEtiqueta - 1 - (S("</") + p + S("row>")).size());
            // The spans attribute is an optional hint about the columns in use; it could be wrong
            // once columns 1 to n are all written.
            etiqueta.remove(tramos);
            // One slot per column for its style number; it stays empty for a column that had no
            // cell or no style.
            QStringList estilos(n);
            QString resto;
            int i = 0, columna = 0;
            while (i < cuerpo.size()) {
                const int c = int(cuerpo.indexOf(abreCelda, i));
                const QChar sigue = c >= 0 && c + abreCelda.size() < cuerpo.size() ? cuerpo.at(c + abreCelda.size()) : QChar();
                if (c < 0 || !(sigue.isSpace() || sigue == QLatin1Char('>') || sigue == QLatin1Char('/'))) {
                    // Everything that is not a cell to blank is gathered in its order. Without
                    // another cell, the whole remainder is taken and the loop ends.
                    resto += cuerpo.mid(i, c < 0 ? -1 : c + abreCelda.size() - i);
                    if (c < 0) break;
                    i = c + int(abreCelda.size());
                    continue;
                }
                resto += cuerpo.mid(i, c - i);
                const int fin = int(cuerpo.indexOf(QLatin1Char('>'), c));
                if (fin < 0) return;
                const QString abre = cuerpo.mid(c, fin - c + 1);
                int final = fin + 1;
                if (!abre.endsWith(S("/>"))) {
                    const int cierre = int(cuerpo.indexOf(cierraCelda, fin));
                    if (cierre < 0) return;
                    final = cierre + int(cierraCelda.size());
                }
                const auto r = referencia.match(abre);
                if (r.hasMatch()) {
                    columna = 0;
                    // Letters to number in base 26 with A as 1: "AB" gives 1 * 26 + 2 = 28. A cell
                    // without a reference takes the column after the previous one.
                    for (const QChar l : r.captured(1).toUpper()) columna = columna * 26 + (l.unicode() - 'A' + 1);
                } else {
                    ++columna;
                }
                if (columna >= 1 && columna <= n) {
                    const auto e = estilo.match(abre);
                    if (e.hasMatch()) estilos[columna - 1] = e.captured(1);
                } else {
                    resto += cuerpo.mid(c, final - c);
                }
                i = final;
            }
            QString vacias;
            // All n cells are written, even those the row did not have. In row 3 with n = 2 they
            // are A3 and B3, each with an empty inline text and its old style.
            for (int col = 1; col <= n; ++col)
                vacias += S("<") + p + S("c r=\"") + fLetrasColumna(col) + QString::number(f.numero) + S("\"") +
                          (estilos[col - 1].isEmpty() ? QString() : S(" s=\"") + estilos[col - 1] + S("\"")) +
                          S(" t=\"inlineStr\"><") + p + S("is><") + p + S("t></") + p + S("t></") + p + S("is></") + p +
                          S("c>");
            // The new cells go before the rest, which keeps the columns in order because the cells
            // kept are beyond n.
            const QString nueva = etiqueta + vacias + resto + S("</") + p + S("row>");
            m_texto.replace(f.inicio, f.fin - f.inicio, nueva);
            const int cuanto = int(nueva.size()) - (f.fin - f.inicio);
            m_filas[k].fin += cuanto;
            // Blanked rows count as used, so rows added later go below them: with rows 2 to 5
            // blanked, the next one is 6.
            m_filas[k].conValor = true;
            // The row's own end was corrected above; this moves the later rows and the end of the
            // data.
            pDesplaza(k, cuanto);
        }
    }

    // The used range's reference brought to `filas` rows and `columnas` columns at least
    // (`exacto`: to that many rows whatever it said).
    void pDimension(int filas, int columnas, bool exacto) {
        static const QRegularExpression dimension(S("<([A-Za-z_][\\w.-]*:)?dimension\\s+ref\\s*=\\s*\"([^\"]*)\""));
        const auto m = dimension.match(m_texto);
        // The element is optional, so a sheet without it needs no change.
        if (!m.hasMatch()) return;
        const QString ref = m.captured(2);
        const QString inicio = ref.section(QLatin1Char(':'), 0, 0);
        // For a single cell such as "A1" there is no colon, and both sections give that cell.
        const QString fin = ref.section(QLatin1Char(':'), -1);
        static const QRegularExpression celda(S("^([A-Z]+)(\\d+)$"));
        const auto mf = celda.match(fin.toUpper());
        int filaFin = 1, columnaFin = 1;
        if (mf.hasMatch()) {
            filaFin = mf.captured(2).toInt();
            columnaFin = 0;
            for (const QChar c : mf.captured(1)) columnaFin = columnaFin * 26 + (c.unicode() - 'A' + 1);
        }
        // "A1:C10" with 12 rows and 5 columns becomes "A1:E12". With the exact mode and 1 row it
        // becomes "A1:C1": the rows may shrink, the columns do not.
        filaFin = exacto ? qMax(1, filas) : qMax(filaFin, filas);
        columnaFin = qMax(columnaFin, columnas);
        QString inicioFinal = inicio.isEmpty() ? S("A1") : inicio;
        const QString nuevo = inicioFinal + S(":") + fLetrasColumna(columnaFin) + QString::number(filaFin);
        m_texto.replace(m.capturedStart(2), m.capturedLength(2), nuevo);
    }

    QString fPrefijo() const { return m_prefijo; }
    QByteArray fXml() const { return m_texto.toUtf8(); }

private:
    // Moves the rows after the given index and the end of the data by the same amount, negative
    // for a removal. It relies on the list being in document order; the row at the index is left
    // to the caller.
    void pDesplaza(int desde, int cuanto) {
        for (int k = desde + 1; k < m_filas.size(); ++k) {
            m_filas[k].inicio += cuanto;
            m_filas[k].fin += cuanto;
        }
        m_finDatos += cuanto;
    }

    QString m_texto;
    QString m_prefijo;
    int m_inicioDatos = 0, m_finDatos = 0;
    QVector<tFilaXml> m_filas;
};

// Writes the rows as XML numbered from the first one given, and returns in columnas the highest
// column that got a cell. A row without values is still written, so the numbering matches the
// caller's rows.
QString fFilasXml(const QString& p, int primera, const QVector<QVector<QVariant>>& filas, int* columnas) {
    QString r;
    *columnas = 0;
    for (int k = 0; k < filas.size(); ++k) {
        const QString numero = QString::number(primera + k);
        r += S("<") + p + S("row r=\"") + numero + S("\">");
        const QVector<QVariant>& fila = filas[k];
        for (int c = 0; c < fila.size(); ++c) {
            const QVariant& v = fila[c];
            // No cell is written for a null, but its column is still counted: a value after it
            // keeps its place.
            if (!v.isValid() || v.isNull()) continue;
            const QString ref = fLetrasColumna(c + 1) + numero;
            const int tipo = v.typeId();
            if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong ||
                tipo == QMetaType::UInt || tipo == QMetaType::ULongLong || tipo == QMetaType::Float) {
                const double d = v.toDouble();
                // A cell cannot hold an infinity or a NaN as a number, so it is left out.
                if (!std::isfinite(d)) continue;
                r += S("<") + p + S("c r=\"") + ref + S("\"><") + p + S("v>") +
                     QString::number(d, 'g', QLocale::FloatingPointShortest) + S("</") + p + S("v></") + p + S("c>");
            } else {
                const QString texto = v.toString();
                if (texto.isEmpty()) continue;
                // Without this mark, programs that read the sheet may drop blanks at the start or
                // end of the text.
                const bool guarda = texto.front().isSpace() || texto.back().isSpace();
                // The text goes inside the cell itself, so the workbook's table of shared strings
                // does not have to change.
                r += S("<") + p + S("c r=\"") + ref + S("\" t=\"inlineStr\"><") + p + S("is><") + p + S("t") +
                     (guarda ? S(" xml:space=\"preserve\"") : QString()) + S(">") + fEscapaXml(texto) + S("</") + p +
                     S("t></") + p + S("is></") + p + S("c>");
            }
            *columnas = qMax(*columnas, c + 1);
        }
        r += S("</") + p + S("row>");
    }
    return r;
}

}  // namespace

QString fAvisoLibroXls(const QString& ruta) {
    return S("El fichero ") + fNombre(ruta) + S(" es un libro .xls: guárdelo como .xlsx para poder añadirle filas");
}

namespace {

// The workbook must be an .xlsx this user may replace.
bool fCompruebaLibro(const QString& ruta, QString* error) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return fFalla(error, (QFileInfo::exists(ruta) ? S("No se puede leer el fichero ") : S("No se encuentra el fichero ")) +
                                 fNombre(ruta));
    const QByteArray cabecera = f.read(8);
    f.close();
    // Checked before the ZIP signature so that an old .xls gets advice on how to convert it
    // instead of the general message.
    if (cabecera == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return fFalla(error, fAvisoLibroXls(ruta));
    if (!cabecera.startsWith("PK\x03\x04"))
        return fFalla(error, S("El fichero ") + fNombre(ruta) + S(" no es un libro de cálculo"));
    // Asked now, so that a workbook that cannot be written is refused before any part is read or
    // copied.
    if (!clsConexionBD::fSePuedeEscribir(ruta))
        return fFalla(error, S("No se puede escribir el fichero ") + fNombre(ruta));
    return true;
}

// The package copied into a new file beside it, the part `parte` changed by `cambia`, then
// renamed over it.
using CambioParte = std::function<bool(QByteArray&, QString*)>;

// Walks the package once. The original stays as it is until the last step, and a failure along the
// way removes the temporary file and leaves the workbook untouched.
bool fReescribe(const QString& ruta, const QHash<QString, QVector<CambioParte>>& cambios, QString* error,
                const tOpcionesAnadeLibro& opciones) {
    const QString danado = S("El fichero ") + fNombre(ruta) + S(" está dañado o incompleto");
    clsZipLectura origen(ruta);
    if (!origen.fAbierto()) return fFalla(error, danado);
    QString temporal;
    {
        // In the workbook's own folder, so the replacement does not have to cross volumes. The
        // object just reserves the name: automatic removal is off and the block closes it before
        // minizip opens the file by that name.
        QTemporaryFile t(QFileInfo(ruta).absolutePath() + S("/.~") + fNombre(ruta) + S(".XXXXXX"));
        t.setAutoRemove(false);
        if (!t.open()) return fFalla(error, S("No se puede escribir en la carpeta de ") + fNombre(ruta));
        temporal = t.fileName();
    }
    bool ok = true;
    QString fallo;
    zipFile destino = zipOpen64(QFile::encodeName(temporal).constData(), APPEND_STATUS_CREATE);
    if (!destino) {
        QFile::remove(temporal);
        return fFalla(error, S("No se puede escribir en la carpeta de ") + fNombre(ruta));
    }
    int cambiadas = 0;
    unzFile uz = origen.fZip();
    unz_global_info64 global;
    QByteArray comentarioGlobal;
    if (unzGetGlobalInfo64(uz, &global) == UNZ_OK && global.size_comment > 0) {
        // One byte more than the comment, for the terminator that minizip adds; the array is then
        // cut to the real length.
        comentarioGlobal.resize(int(global.size_comment) + 1);
        const int n = unzGetGlobalComment(uz, comentarioGlobal.data(), uLong(comentarioGlobal.size()));
        comentarioGlobal.resize(n > 0 ? n : 0);
    }
    for (int r = unzGoToFirstFile(uz); ok && r == UNZ_OK; r = unzGoToNextFile(uz)) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(uz, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            ok = false;
            break;
        }
        // The first call gave the lengths, the second fills the buffers. The extra byte in name
        // and comment is for the terminator and is cut off afterwards.
        QByteArray nombre(int(info.size_filename) + 1, '\0'), extra(int(info.size_file_extra), '\0'),
            comentario(int(info.size_file_comment) + 1, '\0');
        if (unzGetCurrentFileInfo64(uz, &info, nombre.data(), uLong(nombre.size()), extra.data(), uLong(extra.size()),
                                    comentario.data(), uLong(comentario.size())) != UNZ_OK) {
            ok = false;
            break;
        }
        nombre.resize(int(info.size_filename));
        comentario.resize(int(info.size_file_comment));
        zip_fileinfo zi{};
        zi.dosDate = info.dosDate;
        zi.internal_fa = info.internal_fa;
        zi.external_fa = info.external_fa;
        const QString nombreParte = QString::fromUtf8(nombre);
        const char* textoComentario = comentario.isEmpty() ? nullptr : comentario.constData();
        if (cambios.contains(nombreParte)) {
            QByteArray datos;
            if (origen.fLee(nombreParte, kMaximoParte, &datos) != 0) {
                ok = false;
                break;
            }
            // Changes to one part run in the order they were added, each on the result of the one
            // before. Emptying and then adding rows on the same sheet depends on this.
            for (const CambioParte& cambia : cambios.value(nombreParte))
                if (ok && !cambia(datos, &fallo)) ok = false;
            if (!ok) break;
            ++cambiadas;
            const int zip64 = datos.size() >= 0xffffffffLL ? 1 : 0;
            ok = zipOpenNewFileInZip64(destino, nombre.constData(), &zi, nullptr, 0, extra.isEmpty() ? nullptr : extra.constData(),
                                       uInt(extra.size()), textoComentario, Z_DEFLATED, Z_DEFAULT_COMPRESSION,
                                       zip64) == ZIP_OK &&
                 zipWriteInFileInZip(destino, datos.constData(), unsigned(datos.size())) == ZIP_OK &&
                 zipCloseFileInZip(destino) == ZIP_OK;
            // fLee moved the reader: back to this entry for the walk to go on
            if (ok && unzLocateFile(uz, nombre.constData(), 1) != UNZ_OK) ok = false;
        } else {
            int metodo = 0, nivel = 0;
            // The last argument asks for the raw data: the entry is copied compressed, with its
            // method, so the parts not changed keep their exact contents.
            if (unzOpenCurrentFile2(uz, &metodo, &nivel, 1) != UNZ_OK) {
                ok = false;
                break;
            }
            const int zip64 = info.uncompressed_size >= 0xffffffffULL ? 1 : 0;
            ok = zipOpenNewFileInZip2_64(destino, nombre.constData(), &zi, nullptr, 0,
                                         extra.isEmpty() ? nullptr : extra.constData(), uInt(extra.size()), textoComentario,
                                         metodo, nivel, 1, zip64) == ZIP_OK;
            char trozo[65536];
            int leidos = 0;
            while (ok && (leidos = unzReadCurrentFile(uz, trozo, sizeof trozo)) > 0)
                ok = zipWriteInFileInZip(destino, trozo, unsigned(leidos)) == ZIP_OK;
            if (leidos < 0) ok = false;
            unzCloseCurrentFile(uz);
            // In raw mode minizip does not see the plain data, so the original size and checksum
            // have to be handed over.
            if (ok) ok = zipCloseFileInZipRaw64(destino, info.uncompressed_size, info.crc) == ZIP_OK;
        }
    }
    // Closed even after a failure, to release the file before it is removed.
    const bool cerrado =
        zipClose(destino, comentarioGlobal.isEmpty() ? nullptr : comentarioGlobal.constData()) == ZIP_OK;
    // Each part with changes must have turned up in the walk; otherwise the file would be replaced
    // without what was asked for.
    const bool cambiada = cambiadas == cambios.size();
    ok = ok && cerrado && cambiada;
    if (ok) ok = fReemplazaArchivo(temporal, ruta, opciones.antesDeReemplazar);
    if (!ok) {
        QFile::remove(temporal);
        // The message of the change itself comes first. Otherwise, if all parts were changed the
        // failure lies in the writing, and if not the workbook is taken as damaged.
        return fFalla(error, !fallo.isEmpty() ? fallo
                             : cambiada      ? S("No se puede escribir el fichero ") + fNombre(ruta)
                                             : danado);
    }
    return true;
}

}  // namespace

// Lets a caller find out beforehand whether the workbook would be refused, without changing it.
bool fLibroAdmiteFilas(const QString& ruta, QString* error) { return fCompruebaLibro(ruta, error); }

namespace {

// A workbook without sheets counts as damaged, so after a true result the callers can take the
// first one.
bool fLeeHojas(const QString& ruta, QList<tHojaXlsx>& hojas, QString* error) {
    clsZipLectura zip(ruta);
    if (!zip.fAbierto() || !fHojasXlsx(zip, kMaximoParte, hojas) || hojas.isEmpty())
        return fFalla(error, S("El fichero ") + fNombre(ruta) + S(" está dañado o incompleto"));
    return true;
}

// The change that empties a sheet under its heading, on the part of the sheet so named.
bool fCambioVaciar(const QString& ruta, const QList<tHojaXlsx>& hojas, const QString& nombreHoja,
                   QHash<QString, QVector<CambioParte>>& cambios, QString* error) {
    // The name is compared without regard to case or outer blanks, and the first match wins.
    QString parte;
    for (const tHojaXlsx& h : hojas)
        if (h.nombre.trimmed().compare(nombreHoja.trimmed(), Qt::CaseInsensitive) == 0) {
            parte = h.parte;
            break;
        }
    if (parte.isEmpty()) return fFalla(error, S("El fichero ") + fNombre(ruta) + S(" no tiene la hoja ") + nombreHoja);
    const QString danado = S("El fichero ") + fNombre(ruta) + S(" está dañado o incompleto");
    // The message is captured by value because the change runs later, in fReescribe, when this
    // function's variables are gone.
    cambios[parte] << [danado](QByteArray& xml, QString* fallo) {
        clsHojaXml hoja(xml);
        if (!hoja.fAnaliza()) return fFalla(fallo, danado);
        hoja.pVaciaBajoCabecera();
        // One row and no minimum of columns: the used range shrinks to the heading and keeps its
        // width.
        hoja.pDimension(1, 0, true);
        xml = hoja.fXml();
        return true;
    };
    return true;
}

}  // namespace

bool fAnadeFilasLibro(const QString& ruta, const QVector<QVector<QVariant>>& filas, QString* error,
                      const tOpcionesAnadeLibro& opciones) {
    if (!fCompruebaLibro(ruta, error)) return false;
    QList<tHojaXlsx> hojas;
    if (!fLeeHojas(ruta, hojas, error)) return false;
    QHash<QString, QVector<CambioParte>> cambios;
    // Filed before the change that adds rows. If both fall on the first sheet, it is emptied first
    // and the new rows start under the heading.
    if (!opciones.vaciaAntes.isEmpty() && !fCambioVaciar(ruta, hojas, opciones.vaciaAntes, cambios, error)) return false;
    const QString danado = S("El fichero ") + fNombre(ruta) + S(" está dañado o incompleto");
    // Capturing by reference is enough here, since fReescribe runs the change before this function
    // returns.
    cambios[hojas.first().parte] << [&](QByteArray& xml, QString* fallo) {
        clsHojaXml hoja(xml);
        if (!hoja.fAnaliza()) return fFalla(fallo, danado);
        // Must come before the last used row is looked for, because blanked rows count as used.
        if (opciones.blanqueaColumnas > 0) hoja.pBlanqueaBajoCabecera(opciones.blanqueaColumnas);
        const int primera = hoja.fUltimaConValor() + 1;
        int columnas = 0;
        const QString nuevas = fFilasXml(hoja.fPrefijo(), primera, filas, &columnas);
        hoja.pInserta(primera, int(filas.size()), nuevas);
        // With the last value in row 5 and three new rows, the first is 6 and the range reaches at
        // least 6 + 3 - 1 = 8. With no rows to add it stays at 5 or more.
        hoja.pDimension(primera + int(filas.size()) - 1, columnas, false);
        xml = hoja.fXml();
        return true;
    };
    return fReescribe(ruta, cambios, error, opciones);
}

bool fVaciaHojaLibro(const QString& ruta, const QString& nombreHoja, QString* error,
                     const tOpcionesAnadeLibro& opciones) {
    if (!fCompruebaLibro(ruta, error)) return false;
    QList<tHojaXlsx> hojas;
    if (!fLeeHojas(ruta, hojas, error)) return false;
    QHash<QString, QVector<CambioParte>> cambios;
    if (!fCambioVaciar(ruta, hojas, nombreHoja, cambios, error)) return false;
    // With the single change filed for that sheet, the other parts are copied without being
    // unpacked.
    return fReescribe(ruta, cambios, error, opciones);
}
