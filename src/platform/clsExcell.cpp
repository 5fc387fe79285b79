/*
 * Keeps a workbook in memory as a list of sheets with sparse cells, and turns it into a file only
 * when it is saved or shown. A workbook must be created or opened first: the calls that set
 * values, formats and sizes work on the current sheet and silently do nothing without one. Saving
 * and showing share fEscribe, and once it succeeds they empty the state, so the next workbook
 * starts afresh. Failures pass through fFalla, which keeps the text and tells the installed
 * notice.
 */
#include "platform/clsExcell.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <xlsxwriter.h>

#include "platform/AnadeLibro.h"
#include "platform/LibroCalculo.h"
#include "platform/ReemplazoArchivo.h"
#include "platform/TextoFuente.h"

namespace {

// Row 3, column 2 gives 3 * 1048576 + 2 = 3145730. Columns must stay below 2^20 or they would run
// into the row; in a sorted map the cells then come out row by row.
qint64 fClave(int fila, int col) { return (qint64(fila) << 20) | qint64(col); }

// A colour number of the grids (blue high, red low) as libxlsxwriter's RGB; -1 none.
qint64 fColor(const QString& texto) {
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok || v < 0) return -1;
    // The low byte is red here and the high byte in the result: 255 becomes 0xFF0000. Bits above
    // the third byte are ignored.
    const qint64 r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

}  // namespace

// One notice for all objects of the class, created on first use.
std::function<void(const QString&)>& clsExcell::fAviso() {
    static std::function<void(const QString&)> aviso;
    return aviso;
}

void clsExcell::pInstalaAviso(std::function<void(const QString&)> aviso) { fAviso() = std::move(aviso); }

std::function<bool(const QString&)>& clsExcell::fVisor() {
    static std::function<bool(const QString&)> visor;
    return visor;
}

void clsExcell::pInstalaVisor(std::function<bool(const QString&)> visor) { fVisor() = std::move(visor); }

// The pointer leads into the kept copy of the shown sheet, and holds only until the next workbook
// is shown.
const clsExcell::tCelda* clsExcell::fCeldaMostrada(int iFila, int iCol) const {
    const auto it = m_mostrada.celdas.constFind(fClave(iFila, iCol));
    return it == m_mostrada.celdas.constEnd() ? nullptr : &*it;
}

void clsExcell::LPNombreHoja(const QString& nombre) {
    if (m_abierto) m_hojas[m_hoja].nombre = nombre;
}

void clsExcell::LPNuevaHoja(const QString& nombre) {
    if (!m_abierto) return;
    m_hojas << tHoja{nombre, {}, {}, {}};
    m_hoja = int(m_hojas.size()) - 1;
}

void clsExcell::pPonValorTipado(int iFila, int iCol, const QVariant& valor) {
    if (!m_abierto || iFila < 1 || iCol < 1) return;
    tCelda& c = fCelda(iFila, iCol);
    // Integers are stored as doubles, so fEscribe writes them as numeric cells. A boolean has no
    // branch of its own and becomes the text "true" or "false"; an invalid date ends as an empty
    // text.
    const int t = valor.typeId();
    if (t == QMetaType::QDate && valor.toDate().isValid())
        c.valor = valor.toDate();
    else if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::UInt)
        c.valor = valor.toDouble();
    else
        c.valor = valor.isNull() ? QString() : valor.toString();
}

// Always returns false, so a caller can report and leave in one statement. The text is kept even
// when mSinAviso silences the notice.
bool clsExcell::fFalla(const QString& texto) {
    m_error = texto;
    if (fAviso() && !mSinAviso) fAviso()(texto);
    return false;
}

// Also clears the last error, so a failure to be reported must go to fFalla after this call, not
// before. The copy of the workbook last shown is left alone.
void clsExcell::pCierra() {
    m_error.clear();
    m_hojas.clear();
    m_hoja = -1;
    m_abierto = false;
    m_soloLectura = false;
    m_fichero.clear();
}

bool clsExcell::LPNuevoLibro() {
    pCierra();
    m_hojas << tHoja{S("Hoja1"), {}, {}, {}};
    m_hoja = 0;
    m_abierto = true;
    return true;
}

bool clsExcell::LPAbrirLibro(const QString& mRuta, const QString& mArchivo, const QString& mHoja) {
    // Whatever was open is dropped without being saved, even if the opening then fails.
    pCierra();
    const QString hoja = mHoja.isEmpty() ? S("Hoja1") : mHoja;
    QString ruta = mRuta;
    if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
    QString archivo = mArchivo;
    const QString fin = archivo.toLower();
    if (!fin.endsWith(S(".xlsx")) && !fin.endsWith(S(".xls"))) archivo += S(".xlsx");
    const QString fichero = ruta + archivo;
    QString error;
    std::unique_ptr<clsLibroCalculo> libro = clsLibroCalculo::fAbre(fichero, &error);
    if (!libro) return fFalla(error.isEmpty() ? S("No se puede abrir el fichero ") + fichero : error + S(" (") + fichero + S(")"));
    int elegida = -1;
    for (int h = 0; h < libro->fHojas().size(); ++h) {
        // The reader's sizes and cells refer to its selected sheet, so each sheet is selected
        // before it is copied.
        if (!libro->fSeleccionaHoja(h, &error)) return fFalla(error + S(" (") + fichero + S(")"));
        tHoja t;
        t.nombre = libro->fHojas()[h];
        for (int f = 1; f <= libro->fFilas(); ++f)
            for (int c = 1; c <= libro->fColumnas(); ++c) {
                const QVariant v = libro->fCelda(f, c);
                // Cells without a value are not stored, which keeps the map sparse.
                if (v.isValid()) t.celdas[fClave(f, c)].valor = v;
            }
        // Sheet names are compared without regard to case, and the first match wins.
        if (elegida < 0 && t.nombre.compare(hoja, Qt::CaseInsensitive) == 0) elegida = h;
        m_hojas << t;
    }
    if (elegida < 0) {
        m_hojas.clear();
        return fFalla(S("No existe la hoja ") + hoja + S(" en el fichero ") + fichero);
    }
    QFile f(fichero);
    // The content decides, not the extension: a file that begins with these eight bytes is
    // read-only whatever its name.
    m_soloLectura = f.open(QIODevice::ReadOnly) && f.read(8) == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    m_hoja = elegida;
    m_fichero = fichero;
    // Set last, so a failed opening leaves the object closed.
    m_abierto = true;
    return true;
}

bool clsExcell::LPCierraLibro() {
    // A workbook from LPNuevoLibro has no file yet and is refused here; it has to be saved with
    // pGrabaLibro.
    if (!m_abierto || m_fichero.isEmpty()) return fFalla(S("No hay ningún libro abierto"));
    if (m_soloLectura) return fFalla(fAvisoLibroXls(m_fichero));
    QString error;
    // a workbook not written stays open, so that nothing typed into it is lost
    if (!fEscribe(m_fichero, &error)) return fFalla(error);
    pCierra();
    return true;
}

bool clsExcell::pGrabaLibro(const QString& mfichero) {
    if (!m_abierto) return fFalla(S("No hay ningún libro abierto"));
    QString destino = mfichero;
    // Only the target's name is tested, so values read from a read-only workbook can be saved
    // under another name. No extension is added.
    if (destino.toLower().endsWith(S(".xls")))
        return fFalla(fAvisoLibroXls(destino));
    QString error;
    if (!fEscribe(destino, &error)) return fFalla(error);
    pCierra();
    return true;
}

bool clsExcell::LPMuestraLibro() {
    if (!m_abierto) return fFalla(S("No hay ningún libro abierto"));
    QTemporaryFile t(QDir::temp().filePath(S("Pradomar-XXXXXX.xlsx")));
    // The file must outlive this call, because the viewer opens it afterwards.
    t.setAutoRemove(false);
    if (!t.open()) return fFalla(S("No se puede escribir en la carpeta ") + QDir::tempPath());
    const QString ruta = t.fileName();
    t.close();
    QString error;
    if (!fEscribe(ruta, &error)) return fFalla(error);
    // what was shown stays readable (its first sheet) once the workbook is closed here
    m_mostrada = m_hojas.value(0);
    m_rutaMostrada = ruta;
    // Closed before the viewer is called: if that fails, the workbook is no longer open here, but
    // its file and the kept copy remain.
    pCierra();
    const bool abierto = fVisor() ? fVisor()(ruta) : QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
    if (!abierto) return fFalla(S("No se pudo abrir el libro ") + ruta);
    return true;
}

// Creates the cell when it is missing, so setting a format alone is enough to make one. Callers
// check m_abierto first, since m_hoja is -1 with nothing open.
clsExcell::tCelda& clsExcell::fCelda(int fila, int col) { return m_hojas[m_hoja].celdas[fClave(fila, col)]; }

QVariant clsExcell::fValor(int iFila, int iCol) const {
    if (m_hoja < 0) return {};
    // Looks the cell up without creating it; a missing one gives an invalid QVariant.
    return m_hojas[m_hoja].celdas.value(fClave(iFila, iCol)).valor;
}

namespace {
// A text the spreadsheet takes for a date in the user's locale: day, month and year joined by
// "/" or "-" (the same mark twice), the day and month of one or two digits, the year of two
// (00-29 this century, 30-99 the last) or four.
QDate fFechaCelda(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})([/-])(\\d{1,2})\\2(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = re.match(texto);
    if (!m.hasMatch()) return {};
    int anio = m.captured(4).toInt();
    if (m.captured(4).size() == 2) anio += anio < 30 ? 2000 : 1900;
    // Day first: "5/3/24" is 5 March 2024 and "5-3-85" is 5 March 1985. An impossible day such as
    // 31/2/2024 gives an invalid date, and the caller keeps the text.
    return QDate(anio, m.captured(3).toInt(), m.captured(1).toInt());
}
}  // namespace

void clsExcell::LPPonValor(int iFila, int iCol, const QString& mValor) {
    if (!m_abierto || iFila < 1 || iCol < 1) return;
    QString v = mValor;
    if (v.contains(QLatin1Char('%'))) v.replace(QLatin1Char(','), QLatin1Char('.'));
    tCelda& c = fCelda(iFila, iCol);
    bool numero = false;
    double d = 0;
    if (fLeeNumero) numero = !v.trimmed().isEmpty() && fLeeNumero(v, d);
    else d = QLocale().toDouble(v.trimmed(), &numero);
    const QDate fecha = fFechaCelda(v.trimmed());
    // A number wins over a date. Infinite and NaN results are not taken as numbers, and fall
    // through to the date or the text.
    if (numero && std::isfinite(d)) c.valor = d;
    else if (fecha.isValid()) c.valor = fecha;
    else c.valor = v;  // a "%" text with its commas already turned into points
    c.ajusta = true;
}

void clsExcell::LPFormatoTexto(int iFila, int iCol, const QString& mColor, bool bBold, int iAlineado) {
    if (!m_abierto) return;
    tCelda& c = fCelda(iFila, iCol);
    c.negrita = bBold;
    // "-1" keeps the colour the cell had, while any other text that is no valid number removes it.
    if (mColor.trimmed() != S("-1")) c.colorTexto = fColor(mColor);
    // The caller's codes differ from the stored ones: -1 is centre (2), 0 is left (1) and anything
    // else is right (3).
    c.alineado = iAlineado == -1 ? 2 : iAlineado != 0 ? 3 : 1;
}

void clsExcell::LPFormatoCelda(int iFila, int iCol, const QString& mColor) {
    // Tested before fCelda, so "-1" neither changes a cell nor creates one.
    if (!m_abierto || mColor.trimmed() == S("-1")) return;
    fCelda(iFila, iCol).colorFondo = fColor(mColor);
}

void clsExcell::LPTamanoAnchoCelda(int iCol, int iTamano) {
    // Rounded to a whole width: 100 / 6 = 16.67 gives 17.
    if (m_abierto) m_hojas[m_hoja].anchos[iCol] = std::nearbyint(iTamano / 6.0);
}

void clsExcell::LPTamanoAltoCelda(int iFila, int iTamano) {
    if (m_abierto) m_hojas[m_hoja].altos[iFila] = iTamano * 10.0;
}

void clsExcell::LPTamanoAnchoCeldaPorPalabra(int iCol, int iTamano) {
    if (m_abierto) m_hojas[m_hoja].anchos[iCol] = iTamano * 2.0;
}

// Writes all sheets to a temporary file and replaces the target only if every step went well.
// error must not be null.
bool clsExcell::fEscribe(const QString& destino, QString* error) const {
    const QFileInfo info(destino);
    QString temporal;
    {
        // Placed in the target's own folder so that the replacement does not have to cross file
        // systems. The object only reserves a unique name, and the file stays after the block.
        QTemporaryFile t(info.absolutePath() + S("/.~") + info.fileName() + S(".XXXXXX"));
        t.setAutoRemove(false);
        if (!t.open()) {
            *error = S("No se puede escribir el fichero ") + destino;
            return false;
        }
        temporal = t.fileName();
    }
    lxw_workbook_options opciones{};
    opciones.tmpdir = nullptr;
    lxw_workbook* libro = workbook_new_opt(QFile::encodeName(temporal).constData(), &opciones);
    if (!libro) {
        QFile::remove(temporal);
        *error = S("No se puede escribir el fichero ") + destino;
        return false;
    }
    QHash<QString, lxw_format*> formatos;
    const auto formato = [&](const tCelda& c, bool fecha, bool arriba) -> lxw_format* {
        // Cells that look the same share one format. Every property that affects the look must be
        // part of this key: one left out would give a cell the format of another.
        const QString clave = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                  .arg(c.negrita).arg(c.ajusta).arg(c.alineado).arg(c.colorTexto).arg(c.colorFondo)
                                  .arg(fecha).arg(arriba);
        if (lxw_format* f = formatos.value(clave)) return f;
        lxw_format* f = workbook_add_format(libro);
        if (c.negrita) format_set_bold(f);
        if (c.ajusta) format_set_text_wrap(f);
        if (c.alineado == 1) format_set_align(f, LXW_ALIGN_LEFT);
        if (c.alineado == 2) format_set_align(f, LXW_ALIGN_CENTER);
        if (c.alineado == 3) format_set_align(f, LXW_ALIGN_RIGHT);
        if (arriba) format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (c.colorTexto >= 0) format_set_font_color(f, lxw_color_t(c.colorTexto));
        if (c.colorFondo >= 0) {
            // The background colour shows only with a fill pattern set.
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, lxw_color_t(c.colorFondo));
        }
        // A spreadsheet stores a date as a serial number, and without this format it would be
        // shown as one.
        if (fecha) format_set_num_format(f, "dd/mm/yyyy");
        formatos.insert(clave, f);
        return f;
    };
    bool ok = true;
    for (const tHoja& h : m_hojas) {
        lxw_worksheet* hoja = workbook_add_worksheet(libro, h.nombre.toUtf8().constData());
        // libxlsxwriter refuses a sheet name that is repeated, too long or holds forbidden
        // characters.
        if (!hoja) {
            ok = false;
            break;
        }
        for (auto it = h.anchos.cbegin(); it != h.anchos.cend(); ++it)
            worksheet_set_column(hoja, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1), it.value(), nullptr);
        for (auto it = h.altos.cbegin(); it != h.altos.cend(); ++it) {
            tCelda vacia;
            // The library counts from 0, hence the - 1. The row's top alignment reaches only cells
            // without a format of their own, so the written cells get it again through arriba.
            worksheet_set_row(hoja, lxw_row_t(it.key() - 1), it.value(), formato(vacia, false, true));
        }
        for (auto it = h.celdas.cbegin(); ok && it != h.celdas.cend(); ++it) {
            // Undoes fClave and shifts to base 0: 3145730 gives row 2 and column 1.
            const lxw_row_t fila = lxw_row_t((it.key() >> 20) - 1);
            const lxw_col_t col = lxw_col_t((it.key() & 0xFFFFF) - 1);
            const tCelda& c = it.value();
            const bool arriba = h.altos.contains(int(fila) + 1);
            const int tipo = c.valor.typeId();
            lxw_error e = LXW_NO_ERROR;
            if (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime) {
                const QDateTime dt = c.valor.toDateTime();
                lxw_datetime x{dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                               dt.time().minute(), double(dt.time().second())};
                e = worksheet_write_datetime(hoja, fila, col, &x, formato(c, true, arriba));
            } else if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
                e = worksheet_write_number(hoja, fila, col, c.valor.toDouble(), formato(c, false, arriba));
            } else if (tipo == QMetaType::Bool) {
                e = worksheet_write_boolean(hoja, fila, col, c.valor.toBool(), formato(c, false, arriba));
            } else if (c.valor.isValid() && !c.valor.toString().isEmpty()) {
                e = worksheet_write_string(hoja, fila, col, c.valor.toString().toUtf8().constData(),
                                           formato(c, false, arriba));
            } else {
                // A cell without content is still written, so that its colour and alignment are
                // kept.
                e = worksheet_write_blank(hoja, fila, col, formato(c, false, arriba));
            }
            ok = e == LXW_NO_ERROR;
        }
    }
    // Called even after a failure, because it frees the workbook and its formats. It is also the
    // step that produces the file, so its result counts.
    const bool cerrado = workbook_close(libro) == LXW_NO_ERROR;
    ok = ok && cerrado;
    if (ok) ok = fReemplazaArchivo(temporal, destino, antesDeReemplazar);
    if (!ok) {
        QFile::remove(temporal);
        *error = S("No se puede escribir el fichero ") + destino;
        return false;
    }
    return true;
}
