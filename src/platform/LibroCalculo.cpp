/*
 * Opens a workbook, loads one sheet at a time into a hash of cells and turns the values into typed
 * QVariants or display text. fAbre picks the reader from the file's signature, runs its fCarga to
 * list the sheets and load what cells depend on, then selects the first sheet. fSeleccionaHoja
 * empties the hash and calls the reader's fLeeHoja, which passes each value to pPonCelda; fCelda
 * and fTexto then read from memory. The .xlsx reader converts serial numbers to dates itself
 * through fFechaDeSerie, while the .xls reader parses the date texts that FreeXL supplies.
 */
#include "platform/LibroCalculo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

#include <freexl.h>
#include "platform/PaqueteXlsx.h"

namespace {

// Packs row and column into one hash key, with the column in the low 20 bits: row 2, column 3
// gives 2 * 1048576 + 3 = 2097155. Keys stay distinct as long as columns are below 1048576.
qint64 fClave(int fila, int columna) { return (qint64(fila) << 20) | qint64(columna); }

// ---------------------------------------------------------------- .xlsx

// Built-in number formats that show a date or a time.
bool fFormatoFechaPropio(int id, bool* hora, bool* soloHora) {
    *hora = false;
    *soloHora = false;
    // The result says whether the number is shown as a date or time at all, and the flags refine
    // it: id 14 leaves both false (a date alone), id 22 sets hora (date and time), id 18 sets both
    // (a time alone).
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    if (id == 22) {
        *hora = true;
        return true;
    }
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47)) {
        *hora = true;
        *soloHora = true;
        return true;
    }
    return false;
}

// A format code of the workbook's own shows a date when, leaving out quoted text, escaped
// characters and bracketed parts (colours, conditions, locales), it still holds a day,
// month or year code; a time when it holds an hour or second code.
bool fFormatoFechaCodigo(const QString& codigo, bool* hora, bool* soloHora) {
    *hora = false;
    *soloHora = false;
    // Just the section before the first semicolon decides, so "0.00;d" counts as a plain number.
    QString seccion = codigo.section(QLatin1Char(';'), 0, 0);
    if (seccion.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0)
        return false;
    bool fecha = false, tiempo = false;
    for (int i = 0; i < seccion.size(); ++i) {
        const QChar c = seccion.at(i).toLower();
        if (c == QLatin1Char('"')) {
            const int fin = seccion.indexOf(QLatin1Char('"'), i + 1);
            if (fin < 0)
                break;
            i = fin;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // These characters take the next one with them, so the d in "0\d" is a literal and not
            // a day code.
            ++i;
        } else if (c == QLatin1Char('[')) {
            const int fin = seccion.indexOf(QLatin1Char(']'), i + 1);
            if (fin < 0)
                break;
            // Brackets are otherwise ignored, but elapsed time is written inside them: in "[h]:mm"
            // the bracket is what marks the format as a time.
            const QString dentro = seccion.mid(i + 1, fin - i - 1).toLower();
            if (!dentro.isEmpty() && (dentro.at(0) == QLatin1Char('h') || dentro.at(0) == QLatin1Char('m') ||
                                      dentro.at(0) == QLatin1Char('s')))
                tiempo = true;
            i = fin;
        } else if (c == QLatin1Char('d') || c == QLatin1Char('y') || c == QLatin1Char('m')) {
            fecha = true;
        } else if (c == QLatin1Char('h') || c == QLatin1Char('s')) {
            tiempo = true;
        }
    }
    // "mm" beside an hour or second code is minutes, not a month.
    if (tiempo) {
        // The m found by the loop may have meant minutes, so the date is decided again by day and
        // year codes alone. "hh:mm" has neither and is a time alone; "dd/mm/yyyy hh:mm" has both
        // and is a date with a time.
        QString sinComillas = seccion.toLower();
        sinComillas.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.")));
        const bool diaOAnio = sinComillas.contains(QLatin1Char('d')) || sinComillas.contains(QLatin1Char('y'));
        fecha = diaOAnio;
        *hora = true;
        *soloHora = !diaOAnio;
        return true;
    }
    return fecha;
}

// Reader for .xlsx. The shared texts, the styles and the epoch are loaded once by fCarga and serve
// all sheets; a sheet's own XML is unpacked when that sheet is selected.
class clsLibroXlsx final : public clsLibroCalculo {
public:
    clsLibroXlsx(const QString& ruta, const Limites& limites) : clsLibroCalculo(ruta, limites), m_zip(ruta) {}

    // Has to succeed before any sheet is read, because cells refer to the shared texts and styles
    // by index. Each failure fills *error, if given, and returns false.
    bool fCarga(QString* error) {
        if (!m_zip.fAbierto())
            return fFalla(error, QStringLiteral(" está dañado o incompleto"));
        QList<tHojaXlsx> hojas;
        const QString libro = fParteLibroXlsx(m_zip, m_limites.bytesParte);
        QByteArray datos;
        int estado = m_zip.fLee(libro, m_limites.bytesParte, &datos);
        if (estado != 0)
            return fFallaParte(error, estado);
        QByteArray rels;
        // The relationships of a part lie in a _rels folder beside it: for xl/workbook.xml the
        // name is xl/_rels/workbook.xml.rels.
        const QString nombreRels = fCarpetaParte(libro) + QStringLiteral("_rels/") + libro.section(QLatin1Char('/'), -1) +
                                   QStringLiteral(".rels");
        estado = m_zip.fLee(nombreRels, m_limites.bytesParte, &rels);
        if (estado != 0)
            return fFallaParte(error, estado);
        const auto relaciones = fRelacionesXlsx(rels, libro);
        if (!fHojasXlsx(m_zip, m_limites.bytesParte, hojas, &m_1904))
            return fFalla(error, QStringLiteral(" está dañado o incompleto"));
        // The two lists run in parallel: the index of a name in m_hojas is also the index of its
        // part in m_partesHoja, which fLeeHoja relies on.
        for (const tHojaXlsx& h : hojas) {
            m_hojas << h.nombre;
            m_partesHoja << h.parte;
        }
        if (m_hojas.isEmpty())
            return fFalla(error, QStringLiteral(" no tiene ninguna hoja"));

        // Both parts are optional: a workbook without them loads, and then a cell that refers to a
        // shared text fails while a styled number stays a number. A part that is listed must be
        // readable; XML that does not parse is reported as state 2, that is, damaged.
        for (const tRelacionXlsx& r : relaciones) {
            if (r.tipo.endsWith(QLatin1String("/sharedStrings"))) {
                estado = m_zip.fLee(r.destino, m_limites.bytesParte, &datos);
                if (estado != 0 || !fLeeTextos(datos))
                    return fFallaParte(error, estado == 0 ? 2 : estado);
            } else if (r.tipo.endsWith(QLatin1String("/styles"))) {
                estado = m_zip.fLee(r.destino, m_limites.bytesParte, &datos);
                if (estado != 0 || !fLeeEstilos(datos))
                    return fFallaParte(error, estado == 0 ? 2 : estado);
            }
        }
        return true;
    }

protected:
    // Walks the sheet's XML as a stream, keeping the current row and the next free column for rows
    // and cells that carry no reference. Cells are stored as they are met, so a failure can leave
    // some behind; fSeleccionaHoja clears them.
    bool fLeeHoja(int indice, QString* error) override {
        QByteArray datos;
        const int estado = m_zip.fLee(m_partesHoja.at(indice), m_limites.bytesParte, &datos);
        if (estado != 0)
            return fFallaParte(error, estado);
        QXmlStreamReader lector(datos);
        int fila = 0;
        int columnaSiguiente = 1;
        bool fin = false;
        while (!fin && !lector.atEnd()) {
            lector.readNext();
            if (!lector.isStartElement())
                continue;
            if (lector.name() == QLatin1String("row")) {
                const auto r = lector.attributes().value(QLatin1String("r"));
                // A row without a number follows the previous one. A number that does not parse
                // gives 0 and is refused just below.
                fila = r.isEmpty() ? fila + 1 : r.toInt();
                columnaSiguiente = 1;
                if (fila <= 0)
                    return fFalla(error, QStringLiteral(" está dañado o incompleto"));
                if (fila > m_limites.filas)
                    fin = true;
            } else if (lector.name() == QLatin1String("c")) {
                const auto a = lector.attributes();
                // A cell without a reference takes the position after the last one: after C5 comes
                // column 4 of the current row. With a reference, the cell's own row and column win
                // over the row element's.
                int f = fila, c = columnaSiguiente;
                const QString ref = a.value(QLatin1String("r")).toString();
                if (!ref.isEmpty() && !fReferencia(ref, &f, &c))
                    return fFalla(error, QStringLiteral(" está dañado o incompleto"));
                columnaSiguiente = c + 1;
                if (f > m_limites.filas) {
                    // Setting fin as well as leaving the loop matters: it tells the check at the
                    // end that the XML was left unfinished on purpose.
                    fin = true;
                    break;
                }
                const QString tipo = a.value(QLatin1String("t")).toString();
                // A cell without a style attribute gets 0, so it uses the first entry of
                // m_estilos.
                const int estilo = a.value(QLatin1String("s")).toInt();
                QString valor, enLinea;
                bool hayValor = false;
                // Each branch has to consume its child element to its end tag; otherwise the loop
                // would lose its place and not stop at the end of the cell. Formulas and other
                // children are skipped, so just the stored result counts.
                while (lector.readNextStartElement()) {
                    if (lector.name() == QLatin1String("v")) {
                        valor = lector.readElementText();
                        hayValor = true;
                    } else if (lector.name() == QLatin1String("is")) {
                        enLinea = fTextoRico(lector);
                        hayValor = true;
                    } else {
                        lector.skipCurrentElement();
                    }
                }
                if (!hayValor || c > m_limites.columnas)
                    continue;
                QVariant v;
                if (!fValor(tipo, estilo, valor, enLinea, &v))
                    return fFalla(error, QStringLiteral(" está dañado o incompleto"));
                if (v.isValid())
                    pPonCelda(f, c, v);
            }
        }
        // Truncated or malformed XML ends the loop through atEnd, and only hasError tells that
        // from a complete sheet.
        if (!fin && lector.hasError())
            return fFalla(error, QStringLiteral(" está dañado o incompleto"));
        return true;
    }

private:
    bool fFalla(QString* error, const QString& causa) {
        if (error)
            *error = fErrorFichero(causa);
        return false;
    }
    // Maps the state returned by the zip reader to a message: 3 is too large, 1 is not a workbook,
    // and the rest counts as damaged.
    bool fFallaParte(QString* error, int estado) {
        return fFalla(error, estado == 3 ? QStringLiteral(" es demasiado grande para leerlo")
                      : estado == 1      ? QStringLiteral(" no es un libro de cálculo")
                                         : QStringLiteral(" está dañado o incompleto"));
    }

    // The text of an <si> or <is> element: its runs, without the phonetic guides.
    static QString fTextoRico(QXmlStreamReader& lector) {
        QString texto;
        // The caller stands on the opening tag, so the depth starts at 1 and reaches 0 at its
        // closing tag. For si, r, t it goes 1, 2, 3, back to 2 once the text is read, then 1 and
        // 0.
        int profundidad = 1, enFonetica = 0;
        while (profundidad > 0 && !lector.atEnd()) {
            lector.readNext();
            if (lector.isStartElement()) {
                ++profundidad;
                if (lector.name() == QLatin1String("rPh"))
                    ++enFonetica;
                else if (lector.name() == QLatin1String("t") && enFonetica == 0) {
                    texto += lector.readElementText();
                    // readElementText has already consumed the closing tag of the t, so the depth
                    // is lowered here by hand.
                    --profundidad;
                }
            } else if (lector.isEndElement()) {
                --profundidad;
                if (lector.name() == QLatin1String("rPh"))
                    --enFonetica;
            }
        }
        return texto;
    }

    // Adds one entry for each si, even an empty one, because cells refer to these texts by
    // position and a gap would shift all that follow.
    bool fLeeTextos(const QByteArray& xml) {
        QXmlStreamReader lector(xml);
        while (!lector.atEnd()) {
            lector.readNext();
            if (lector.isStartElement() && lector.name() == QLatin1String("si"))
                m_textos << fTextoRico(lector);
        }
        return !lector.hasError();
    }

    // Builds m_estilos in the order of the xf entries inside cellXfs, which is what a cell's s
    // attribute indexes. The xf entries elsewhere, such as those of cellStyleXfs, must not be
    // counted or the indexes would shift. The numFmt elements come earlier in the part, so the
    // workbook's own codes are known by then and take precedence over the built-in ids.
    bool fLeeEstilos(const QByteArray& xml) {
        QHash<int, QString> formatos;
        QXmlStreamReader lector(xml);
        bool enCeldas = false;
        while (!lector.atEnd()) {
            lector.readNext();
            if (lector.isEndElement() && lector.name() == QLatin1String("cellXfs"))
                enCeldas = false;
            if (!lector.isStartElement())
                continue;
            const auto a = lector.attributes();
            if (lector.name() == QLatin1String("numFmt")) {
                formatos.insert(a.value(QLatin1String("numFmtId")).toInt(),
                                a.value(QLatin1String("formatCode")).toString());
            } else if (lector.name() == QLatin1String("cellXfs")) {
                enCeldas = true;
            } else if (enCeldas && lector.name() == QLatin1String("xf")) {
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                Estilo e;
                if (formatos.contains(id))
                    e.fecha = fFormatoFechaCodigo(formatos.value(id), &e.hora, &e.soloHora);
                else
                    e.fecha = fFormatoFechaPropio(id, &e.hora, &e.soloHora);
                m_estilos << e;
            }
        }
        return !lector.hasError();
    }

    // Converts a cell's raw text according to its type attribute. False means that the content
    // contradicts the type, such as a shared text index out of range, and makes the whole sheet
    // fail; an error value or an empty number gives true with an invalid variant, which the caller
    // does not store.
    bool fValor(const QString& tipo, int estilo, const QString& valor, const QString& enLinea, QVariant* v) const {
        if (tipo == QLatin1String("s")) {
            bool ok = false;
            const int i = valor.trimmed().toInt(&ok);
            if (!ok || i < 0 || i >= m_textos.size())
                return false;
            *v = m_textos.at(i);
        } else if (tipo == QLatin1String("inlineStr")) {
            *v = enLinea;
        } else if (tipo == QLatin1String("str")) {
            *v = valor;
        } else if (tipo == QLatin1String("b")) {
            *v = valor.trimmed() == QLatin1String("1");
        } else if (tipo == QLatin1String("e")) {
            *v = QVariant();
        } else if (tipo == QLatin1String("d")) {
            // Midnight is taken as no time of day: 2024-03-05T00:00:00 becomes a QDate,
            // 2024-03-05T14:30:00 a QDateTime.
            const QDateTime dt = QDateTime::fromString(valor.trimmed(), Qt::ISODate);
            if (!dt.isValid()) {
                const QDate d = QDate::fromString(valor.trimmed(), Qt::ISODate);
                if (!d.isValid())
                    return false;
                *v = d;
            } else {
                *v = dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
            }
        } else {
            if (valor.trimmed().isEmpty()) {
                *v = QVariant();
                return true;
            }
            bool ok = false;
            const double d = valor.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(d))
                return false;
            // A style index outside the list falls back to no date format, so the cell keeps its
            // plain number.
            const Estilo e = estilo >= 0 && estilo < m_estilos.size() ? m_estilos.at(estilo) : Estilo{};
            *v = e.fecha ? fFechaDeSerie(d, m_1904, e.hora, e.soloHora) : QVariant(d);
        }
        return true;
    }

    // What one cell format means for a number. The two time flags matter only when fecha is true,
    // which here covers times alone too.
    struct Estilo {
        bool fecha = false;
        bool hora = false;
        bool soloHora = false;
    };

    clsZipLectura m_zip;
    QStringList m_partesHoja;
    QStringList m_textos;
    QVector<Estilo> m_estilos;
    bool m_1904 = false;
};

// ---------------------------------------------------------------- .xls

class clsLibroXls final : public clsLibroCalculo {
public:
    clsLibroXls(const QString& ruta, const Limites& limites) : clsLibroCalculo(ruta, limites) {}
    ~clsLibroXls() override {
        if (m_libro)
            freexl_close(m_libro);
    }

    // Opens the file through FreeXL and lists its sheets. The handle stays open for fLeeHoja until
    // the destructor closes it.
    bool fCarga(QString* error) {
        if (freexl_open(QFile::encodeName(m_ruta).constData(), &m_libro) != FREEXL_OK) {
            // A handle left by a failed open is released here and then nulled, so that the
            // destructor does not close it again.
            if (m_libro)
                freexl_close(m_libro);
            m_libro = nullptr;
            return fFalla(error, QStringLiteral(" está dañado o incompleto"));
        }
        unsigned int cuantas = 0;
        if (freexl_get_info(m_libro, FREEXL_BIFF_SHEET_COUNT, &cuantas) != FREEXL_OK)
            return fFalla(error, QStringLiteral(" está dañado o incompleto"));
        // FreeXL takes the sheet index as an unsigned short, so the count is capped to keep the
        // cast below from wrapping.
        for (unsigned int i = 0; i < cuantas && i < 65535; ++i) {
            const char* nombre = nullptr;
            if (freexl_get_worksheet_name(m_libro, static_cast<unsigned short>(i), &nombre) != FREEXL_OK)
                return fFalla(error, QStringLiteral(" está dañado o incompleto"));
            m_hojas << QString::fromUtf8(nombre ? nombre : "");
        }
        if (m_hojas.isEmpty())
            return fFalla(error, QStringLiteral(" no tiene ninguna hoja"));
        return true;
    }

protected:
    // The sheet has to be made active first, because the dimensions and cell values that follow
    // refer to FreeXL's active sheet.
    bool fLeeHoja(int indice, QString* error) override {
        if (freexl_select_active_worksheet(m_libro, static_cast<unsigned short>(indice)) != FREEXL_OK)
            return fFalla(error, QStringLiteral(" está dañado o incompleto"));
        unsigned int filas = 0;
        unsigned short columnas = 0;
        if (freexl_worksheet_dimensions(m_libro, &filas, &columnas) != FREEXL_OK)
            return fFalla(error, QStringLiteral(" está dañado o incompleto"));
        // The smaller of the sheet's size and the limit is used: 70 columns with a limit of 50
        // reads 50.
        const unsigned int maxFilas = qMin<unsigned int>(filas, unsigned(m_limites.filas));
        const unsigned int maxColumnas = qMin<unsigned int>(columnas, unsigned(m_limites.columnas));
        for (unsigned int f = 0; f < maxFilas; ++f) {
            for (unsigned int c = 0; c < maxColumnas; ++c) {
                FreeXL_CellValue celda;
                if (freexl_get_cell_value(m_libro, f, static_cast<unsigned short>(c), &celda) != FREEXL_OK)
                    return fFalla(error, QStringLiteral(" está dañado o incompleto"));
                QVariant v;
                // Integers are widened to double so that numbers have one type in both readers.
                // Empty cells and types not listed leave v invalid and are not stored.
                switch (celda.type) {
                case FREEXL_CELL_INT:
                    v = double(celda.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    v = celda.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    v = QString::fromUtf8(celda.value.text_value);
                    break;
                case FREEXL_CELL_DATE:
                    v = QDate::fromString(QString::fromLatin1(celda.value.text_value), QStringLiteral("yyyy-MM-dd"));
                    break;
                case FREEXL_CELL_DATETIME: {
                    const QDateTime dt = QDateTime::fromString(QString::fromLatin1(celda.value.text_value),
                                                               QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    v = dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
                    break;
                }
                case FREEXL_CELL_TIME:
                    v = QTime::fromString(QString::fromLatin1(celda.value.text_value), QStringLiteral("HH:mm:ss"));
                    break;
                default:
                    break;
                }
                // Empty texts are dropped so that they do not stretch the used range. FreeXL
                // counts rows and columns from 0, hence the added 1.
                if (v.isValid() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                    pPonCelda(int(f) + 1, int(c) + 1, v);
            }
        }
        return true;
    }

private:
    bool fFalla(QString* error, const QString& causa) {
        if (error)
            *error = fErrorFichero(causa);
        return false;
    }
    const void* m_libro = nullptr;
};

}  // namespace

clsLibroCalculo::~clsLibroCalculo() = default;

std::unique_ptr<clsLibroCalculo> clsLibroCalculo::fAbre(const QString& ruta, QString* error) {
    return fAbre(ruta, error, Limites{});
}

// Returns a workbook only when its first sheet has been read as well; otherwise null, with the
// reason in *error if the caller gave one.
std::unique_ptr<clsLibroCalculo> clsLibroCalculo::fAbre(const QString& ruta, QString* error,
                                                       const Limites& limites) {
    const QString nombre = QDir::toNativeSeparators(ruta);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = (QFileInfo::exists(ruta) ? QStringLiteral("No se puede leer el fichero ")
                                              : QStringLiteral("No se encuentra el fichero ")) + nombre;
        return nullptr;
    }
    // Eight bytes are enough for both signatures: the zip one needs four, the OLE one all eight. A
    // shorter or empty file matches neither and ends in the last branch.
    const QByteArray cabecera = f.read(8);
    const qint64 tamano = f.size();
    f.close();
    std::unique_ptr<clsLibroCalculo> libro;
    bool ok = false;
    if (cabecera.startsWith("PK\x03\x04")) {
        // fCarga belongs to the concrete class, so it is called before the pointer is moved into
        // the base type. Its result is checked once for both formats below.
        auto x = std::make_unique<clsLibroXlsx>(ruta, limites);
        ok = x->fCarga(error);
        libro = std::move(x);
    } else if (cabecera == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        // An .xls has no separate parts to measure, so the limit applies to the size of the whole
        // file.
        if (tamano > limites.bytesParte) {
            if (error)
                *error = QStringLiteral("El fichero ") + nombre + QStringLiteral(" es demasiado grande para leerlo");
            return nullptr;
        }
        auto x = std::make_unique<clsLibroXls>(ruta, limites);
        ok = x->fCarga(error);
        libro = std::move(x);
    } else {
        if (error)
            *error = QStringLiteral("El fichero ") + nombre +
                     (tamano == 0 ? QStringLiteral(" está vacío") : QStringLiteral(" no es un libro de cálculo"));
        return nullptr;
    }
    // The order counts: the sheet is selected only after fCarga succeeded, which also guarantees
    // that sheet 0 exists.
    if (!ok || !libro->fSeleccionaHoja(0, error))
        return nullptr;
    return libro;
}

// An index out of range leaves the current sheet as it was. Once reading has begun the old cells
// are gone, so a failure there leaves no active sheet (-1) and no cells. The message counts sheets
// from 1, so index 3 is reported as sheet 4.
bool clsLibroCalculo::fSeleccionaHoja(int indice, QString* error) {
    if (indice < 0 || indice >= m_hojas.size()) {
        if (error)
            *error = fErrorFichero(QStringLiteral(" no tiene la hoja ") + QString::number(indice + 1));
        return false;
    }
    m_celdas.clear();
    m_filas = m_columnas = 0;
    m_hojaActiva = -1;
    if (!fLeeHoja(indice, error)) {
        m_celdas.clear();
        m_filas = m_columnas = 0;
        return false;
    }
    m_hojaActiva = indice;
    return true;
}

// The one way into m_celdas, so the limits and the used range are kept here for both readers.
// Positions outside the limits are ignored without an error.
void clsLibroCalculo::pPonCelda(int fila, int columna, const QVariant& valor) {
    if (fila < 1 || columna < 1 || fila > m_limites.filas || columna > m_limites.columnas)
        return;
    // A second value for the same position replaces the first.
    m_celdas.insert(fClave(fila, columna), valor);
    m_filas = qMax(m_filas, fila);
    m_columnas = qMax(m_columnas, columna);
}

// A position without a value gives an invalid QVariant, the same as one beyond the used range.
QVariant clsLibroCalculo::fCelda(int fila, int columna) const {
    if (fila < 1 || columna < 1)
        return {};
    return m_celdas.value(fClave(fila, columna));
}

QString clsLibroCalculo::fTexto(int fila, int columna) const { return fTextoDe(fCelda(fila, columna)); }

QString clsLibroCalculo::fTextoDe(const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::Double: {
        const double d = valor.toDouble();
        // Below 1e15 a whole double fits qint64 exactly and is printed without an exponent: 1234.0
        // gives "1234". Other numbers keep 15 digits, which hides binary noise:
        // 0.30000000000000004 gives "0.3".
        if (std::fabs(d) < 1e15 && d == std::floor(d))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("VERDADERO") : QStringLiteral("FALSO");
    default:
        return valor.toString();
    }
}

// Letters are read as a number in base 26 with A = 1 and no zero, so "AA1" gives 1 * 26 + 1 = 27.
// Case and outer spaces do not matter; "$B$10", "B" and "10" are refused. The outputs are written
// only on success.
bool clsLibroCalculo::fReferencia(const QString& referencia, int* fila, int* columna) {
    int i = 0, c = 0, f = 0;
    const QString r = referencia.trimmed().toUpper();
    while (i < r.size() && r.at(i) >= QLatin1Char('A') && r.at(i) <= QLatin1Char('Z')) {
        c = c * 26 + (r.at(i).unicode() - 'A' + 1);
        // Stops long runs of letters before the int can overflow. It is not the sheet's width:
        // larger columns may pass here and are dropped by the limits of the callers.
        if (c > 16384 * 26)
            return false;
        ++i;
    }
    if (i == 0 || i == r.size())
        return false;
    for (; i < r.size(); ++i) {
        if (!r.at(i).isDigit())
            return false;
        f = f * 10 + r.at(i).digitValue();
        // Checked after each digit: at most 100000000 goes into the next step, which gives no more
        // than 1000000009 and still fits an int.
        if (f > 100000000)
            return false;
    }
    if (f < 1)
        return false;
    *fila = f;
    *columna = c;
    return true;
}

QString clsLibroCalculo::fErrorFichero(const QString& causa) const {
    return QStringLiteral("El fichero ") + QDir::toNativeSeparators(m_ruta) + causa;
}

// Gives a QDate, QDateTime or QTime as the flags ask. A number that is negative, not finite or
// past the last day of the year 9999 in the 1900 count comes back unchanged as a double.
QVariant fFechaDeSerie(double serie, bool fecha1904, bool conHora, bool soloHora) {
    if (!std::isfinite(serie) || serie < 0 || serie > 2958465.99999)
        return serie;
    double dias = std::floor(serie);
    // The fraction becomes milliseconds of the day: 45000.5 gives 43200000, which is 12:00.
    qint64 ms = qRound64((serie - dias) * 86400000.0);
    // Rounding can reach a full day, which QTime cannot hold: 1.9999999999 rounds to 86400000 ms,
    // so it becomes day 2 at 00:00.
    if (ms >= 86400000) {
        ms -= 86400000;
        dias += 1;
    }
    const QTime hora = QTime::fromMSecsSinceStartOfDay(int(ms));
    if (soloHora)
        return hora;
    QDate fecha;
    // Day 0 is 1 January 1904 in one system. In the other, day 61 is 1 March 1900 and day 45000 is
    // 15 March 2023, while days 59 and 60 both give 28 February 1900.
    if (fecha1904)
        fecha = QDate(1904, 1, 1).addDays(qint64(dias));
    else if (dias >= 61)
        fecha = QDate(1899, 12, 30).addDays(qint64(dias));
    else
        // Before March 1900 the spreadsheet counts a 29 February that never was.
        fecha = QDate(1899, 12, 31).addDays(qint64(qMax(0.0, dias == 60 ? 59 : dias)));
    // Without conHora the fraction is dropped, so 45000.5 under a date format is just 15 March
    // 2023.
    if (conHora)
        return QDateTime(fecha, hora);
    return fecha;
}
