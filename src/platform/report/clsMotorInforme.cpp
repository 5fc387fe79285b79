/*
 * Lays a report template out into pages of drawing operations and spreadsheet rows. The fields its
 * formulas use become one SQL query; the rows are packed, sorted by group and order keys, then run
 * one by one through the bands, which place their objects and open pages as space runs out. The
 * state of a run lives in Impl, with a Nivel for the main report and others for subreports, and
 * the first error text stored there stops the work. One entry point keeps the pages; the other
 * counts them first and then lays the same rows out again on demand.
 */
#include "platform/report/clsMotorInforme.h"

#include "platform/report/CodigoBarras.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/clsConexionBD.h"

namespace {

// The rows of a listing, kept compact: every cell tagged in one byte buffer, an offset per
// row. A listing's memory then grows by the size of its values, not by a QVariant and a heap
// block per cell; a row is decoded only while it is laid out.
class clsFilasCompactas {
public:
    qsizetype size() const { return inicio.size(); }
    bool isEmpty() const { return inicio.isEmpty(); }

    // A new row; its cells follow through pAnadeCelda.
    void pEmpieza() { inicio.append(bytes.size()); }
    // Appends to the row last opened with pEmpieza, so that call must come first. A cell is a
    // one-byte tag followed by its payload: the int 7 takes 1 + 4 bytes, the text "Año" 1 + 4 + 3.
    // The number of cells is not stored; pLee stops where the next row starts.
    void pAnadeCelda(const QVariant& v) {
        const int tipo = v.typeId();
        if (v.isNull()) {
            // a null of its type (the drivers type their nulls), restored as it was read
            pEscribe(char(Nulo));
            // The type id is kept so that a null date comes back as a null date and not as an
            // untyped null.
            pEscribe(qint32(tipo));
            return;
        }
        switch (tipo) {
        case QMetaType::QString: {
            const QString t = v.toString();
            // A null text inside a variant that is not null goes to `otros`: written here with
            // length 0 it would come back as an empty text instead.
            if (t.isNull()) break;
            // Text whose characters all fit in Latin-1, as Spanish text mostly does, is stored
            // with one byte per character instead of two.
            bool latin1 = true;
            for (QChar c : t)
                if (c.unicode() > 0xff) { latin1 = false; break; }
            pEscribe(char(latin1 ? TextoLatin1 : TextoUtf16));
            pEscribe(qint32(t.size()));
            if (latin1) {
                const qsizetype desde = bytes.size();
                bytes.resize(desde + t.size());
                char* d = bytes.data() + desde;
                for (QChar c : t) *d++ = char(c.unicode());
            } else {
                // The stored length counts UTF-16 units while append takes bytes, hence the
                // product; pLee multiplies in the same way to step over the text.
                bytes.append(reinterpret_cast<const char*>(t.utf16()), t.size() * qsizetype(sizeof(char16_t)));
            }
            return;
        }
        // The width written here must be the one pLee reads for the same tag (8 bytes for
        // Entero64, 4 for Entero32). A mismatch would shift the reading of the rest of the row.
        case QMetaType::LongLong: pEscribe(char(Entero64)); pEscribe(v.toLongLong()); return;
        case QMetaType::Int: pEscribe(char(Entero32)); pEscribe(qint32(v.toInt())); return;
        case QMetaType::Double: pEscribe(char(Real)); pEscribe(v.toDouble()); return;
        case QMetaType::Bool: pEscribe(char(Logico)); pEscribe(char(v.toBool() ? 1 : 0)); return;
        case QMetaType::QDate: pEscribe(char(Fecha)); pEscribe(v.toDate().toJulianDay()); return;
        default: break;
        }
        // anything else (date-times, blobs, ...) is kept as it is
        pEscribe(char(Otro));
        // The cell holds only the position in `otros`, so entries there must keep their place as
        // long as the bytes refer to them.
        pEscribe(qint32(otros.size()));
        otros.append(v);
    }

    // Decodes row r into `fila`, replacing what it held. r must be a valid row: the offset is
    // taken without a check.
    void pLee(qsizetype r, QVector<QVariant>& fila) const {
        fila.clear();
        const char* p = bytes.constData() + inicio[r];
        // The last row has no following offset and ends with the buffer. A row without cells gives
        // p == fin and leaves `fila` empty.
        const char* fin = bytes.constData() + (r + 1 < inicio.size() ? inicio[r + 1] : bytes.size());
        while (p < fin) {
            const char tag = *p++;
            switch (tag) {
            case Nulo: fila.append(QVariant(QMetaType(fLee<qint32>(p)))); break;
            case TextoLatin1: {
                const qint32 n = fLee<qint32>(p);
                fila.append(QString::fromLatin1(p, n));
                p += n;
                break;
            }
            case TextoUtf16: {
                const qint32 n = fLee<qint32>(p);
                QString t(n, Qt::Uninitialized);
                // Cells follow one another without padding, so the text may start at an odd
                // address; it is copied rather than read in place as char16_t.
                std::memcpy(t.data(), p, size_t(n) * sizeof(char16_t));
                fila.append(t);
                p += qsizetype(n) * qsizetype(sizeof(char16_t));
                break;
            }
            case Entero64: fila.append(fLee<qlonglong>(p)); break;
            case Entero32: fila.append(int(fLee<qint32>(p))); break;
            case Real: fila.append(fLee<double>(p)); break;
            case Logico: fila.append(bool(*p++)); break;
            case Fecha: fila.append(QDate::fromJulianDay(fLee<qint64>(p))); break;
            default: fila.append(otros[fLee<qint32>(p)]); break;
            }
        }
    }

    // The same rows in the order given (indexes into these rows).
    clsFilasCompactas fReordenadas(const QVector<int>& orden) const {
        // Copies each row's bytes as one block, decoding nothing. `otros` is taken over whole and
        // in its old order, because the copied cells still hold positions in it.
        clsFilasCompactas r;
        r.bytes.reserve(bytes.size());
        r.inicio.reserve(inicio.size());
        r.otros = otros;
        for (int i : orden) {
            const qsizetype desde = inicio[i], hasta = i + 1 < inicio.size() ? inicio[i + 1] : bytes.size();
            r.inicio.append(r.bytes.size());
            r.bytes.append(bytes.constData() + desde, hasta - desde);
        }
        return r;
    }

private:
    // These values exist in memory only, so they may be renumbered. A new tag needs its own case
    // in pLee, since the default branch there takes the cell for an index into `otros`.
    enum Etiqueta : char { Nulo, TextoLatin1, TextoUtf16, Entero64, Entero32, Real, Logico, Fecha, Otro };
    template <typename T>
    void pEscribe(T v) {
        // Writes the bytes of v exactly as its type T has them, which is why callers cast: the
        // type of the argument decides how much is written.
        bytes.append(reinterpret_cast<const char*>(&v), qsizetype(sizeof(T)));
    }
    // Reads a T at p and moves p past it. The memcpy is needed because p has no alignment.
    template <typename T>
    static T fLee(const char*& p) {
        T v;
        std::memcpy(&v, p, sizeof(T));
        p += sizeof(T);
        return v;
    }
    QByteArray bytes;
    // Where each row starts in `bytes`. Rows without cells share their offset with the next one
    // and still count in size().
    QVector<qsizetype> inicio;
    QVector<QVariant> otros;
};

// Column numbers in `indice` follow the order of the SELECT list built in fLeeDatosBD, which is
// also the order of the cells in a row.
struct Datos {
    clsFilasCompactas filas;
    QHash<QString, int> indice;  // "tabla.campo" in lower case -> column
};

// The rows a listing read, kept with its document so that laying its pages out again reads
// nothing twice: the main report's rows (sorted), and each subreport's by its link values.
struct DatosLeidos {
    // Tells a listing that was read and had no rows from one not read yet, which empty data alone
    // could not.
    bool hayPrincipal = false;
    Datos principal;
    QHash<QString, Datos> subinformes;
};

// Running figures of one total over one scope (report, page or group). A scope starts again by
// assigning a fresh Acumulador.
struct Acumulador {
    double suma = 0;
    long cuenta = 0;
    QVariant maximo, minimo;
    void pAnade(const QVariant& v) {
        ++cuenta;
        // A null leaves the sum and both extremes as they were, so a scope with nothing but nulls
        // has a null maximum and minimum, which print blank.
        if (v.isNull()) return;
        // Numbers stored as text are added by their value; text that is not a number adds 0.
        suma += clsFormulaInforme::fEsNumero(v) ? v.toDouble() : v.toString().toDouble();
        if (maximo.isNull() || clsFormulaInforme::fCompara(v, maximo) > 0) maximo = v;
        if (minimo.isNull() || clsFormulaInforme::fCompara(v, minimo) < 0) minimo = v;
    }
    // An average over no records gives 0 and avoids the division. A function name not listed here
    // falls through to the sum.
    QVariant fValor(const QString& funcion) const {
        if (funcion == QLatin1String("cuenta")) return double(cuenta);
        if (funcion == QLatin1String("media")) return cuenta ? suma / double(cuenta) : 0.0;
        if (funcion == QLatin1String("maximo")) return maximo;
        if (funcion == QLatin1String("minimo")) return minimo;
        return suma;
    }
};

// Checks the shape, not the calendar: "2024-02-30" passes. Callers that need a real day must test
// the result of fFechaISO.
bool fEsFechaISO(const QString& s) {
    // yyyy-MM-dd, optionally followed by " HH:mm[:ss[.zzz]]" or "T..."
    const int n = int(s.size());
    // The length is tested first, since the fixed positions read below exist only from ten
    // characters on.
    if (n < 10 || s[4] != QLatin1Char('-') || s[7] != QLatin1Char('-')) return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!s[i].isDigit()) return false;
    if (n == 10) return true;
    if (n < 16 || (s[10] != QLatin1Char(' ') && s[10] != QLatin1Char('T')) || s[13] != QLatin1Char(':')) return false;
    for (int i : {11, 12, 14, 15})
        if (!s[i].isDigit()) return false;
    // Lengths 17 and 18 are refused as cut-off seconds. From 19 on, what follows the seconds is
    // not looked at, so fractions of a second pass.
    return n == 16 || (n >= 19 && s[16] == QLatin1Char(':') && s[17].isDigit() && s[18].isDigit());
}

// Expects text that fEsFechaISO accepted, as it reads by position. A day outside the calendar
// gives an invalid date-time, and fractions of a second are dropped.
QDateTime fFechaISO(const QString& s) {
    auto num = [&](int desde, int largo) { return QStringView(s).mid(desde, largo).toInt(); };
    const QDate d(num(0, 4), num(5, 2), num(8, 2));
    const QTime t(s.size() >= 16 ? num(11, 2) : 0, s.size() >= 16 ? num(14, 2) : 0, s.size() >= 19 ? num(17, 2) : 0);
    return QDateTime(d, t);
}

// Spanish number text: "." between thousands, "," before the decimals.
QString fNumeroEs(double d, int decimales, bool miles) {
    // The digits are made from the absolute value, so the thousands loop has no sign to step
    // around.
    const QString t = QString::number(std::fabs(d), 'f', decimales);
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    const qsizetype entera = punto < 0 ? t.size() : punto;
    // A negative value that rounds to zero loses its sign: -0.004 with two decimals gives "0,00"
    // and not "-0,00".
    const bool menos = d < 0 && std::round(std::fabs(d) * std::pow(10.0, decimales)) != 0;
    QString r;
    r.reserve(t.size() + entera / 3 + 1);
    if (menos) r += QLatin1Char('-');
    for (qsizetype i = 0; i < entera; ++i) {
        // A point goes in where the digits still to come are a multiple of three: in 1234567 that
        // is before the 2 (six left) and before the 5 (three left), giving 1.234.567.
        if (miles && i > 0 && (entera - i) % 3 == 0) r += QLatin1Char('.');
        r += t[i];
    }
    if (decimales > 0 && punto >= 0 && punto + 1 < t.size()) {
        r += QLatin1Char(',');
        r += QStringView(t).mid(punto + 1);
    }
    return r;
}

// A day as dd/MM/yyyy writes it, for the years of four digits: no date-time made for it (the
// form of almost every date a listing prints).
bool fEsDiaCorto(const QDate& d) { return d.isValid() && d.year() >= 1000 && d.year() <= 9999; }
// The text has exactly ten places filled by position, so the day must have passed fEsDiaCorto; a
// year of another length would not fit the two pairs of digits.
QString fDiaCorto(const QDate& d) {
    QString r(10, Qt::Uninitialized);
    QChar* p = r.data();
    const auto dos = [&p](int n) {
        *p++ = QLatin1Char(char('0' + n / 10));
        *p++ = QLatin1Char(char('0' + n % 10));
    };
    dos(d.day());
    *p++ = QLatin1Char('/');
    dos(d.month());
    *p++ = QLatin1Char('/');
    // The year goes out as two pairs: 2024 gives 20 and 24.
    dos(d.year() / 100);
    dos(d.year() % 100);
    return r;
}

}  // namespace

// Tries the kinds in order: null prints blank, text shaped as an ISO date becomes a date, then
// come dates, logical values, numbers and plain text. The date test must go before the number
// format is read, because a date under a number format still prints as a day.
QString clsMotorInforme::fFormatea(const QVariant& v, const QString& formato) {
    if (v.isNull()) return QString();
    const bool fmtFecha = formato.contains(QLatin1Char('d')) || formato.contains(QLatin1Char('y'));
    // True also when the format is not a date format, because dates then print as dd/MM/yyyy as
    // well.
    const bool diaCorto = !fmtFecha || formato == QLatin1String("dd/MM/yyyy");
    QVariant x = v;
    if (x.typeId() == QMetaType::QString && fEsFechaISO(x.toString())) {
        const QString t = x.toString();
        const auto dia = [&t] { return t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4); };
        if (!fmtFecha) return dia();  // dd/MM/yyyy straight from the stored text
        // and so when that is the format, for a day that is one
        if (diaCorto) {
            const auto num = [&t](int desde, int largo) { return QStringView(t).mid(desde, largo).toInt(); };
            // Text that fails this test goes on to fFechaISO. If it is no real day it stays text
            // and is returned unchanged further down, since it does not read as a number either.
            if (num(0, 4) >= 1000 && QDate::isValid(num(0, 4), num(5, 2), num(8, 2))) return dia();
        }
        const QDateTime d = fFechaISO(t);
        if (d.isValid()) x = d;
    }
    if (clsFormulaInforme::fEsFecha(x)) {
        if (diaCorto) {
            const QDate dia = x.typeId() == QMetaType::QDate ? x.toDate() : x.toDateTime().date();
            if (fEsDiaCorto(dia)) return fDiaCorto(dia);
        }
        const QDateTime d = x.typeId() == QMetaType::QDate ? QDateTime(x.toDate(), QTime(0, 0)) : x.toDateTime();
        if (fmtFecha) return d.toString(formato);
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    if (x.typeId() == QMetaType::Bool) return x.toBool() ? QStringLiteral("Sí") : QStringLiteral("No");
    const bool numero = clsFormulaInforme::fEsNumero(x);
    if (formato.isEmpty()) {
        if (!numero) return x.toString();
        const double d = x.toDouble();
        // Without a format, whole numbers print plain and others with marks and two decimals: 1234
        // gives "1234", 1234.5 gives "1.234,50". The 1e15 limit keeps the conversion to qint64 in
        // range.
        if (d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return fNumeroEs(d, 2, true);
    }
    // Text holding a number takes the format too: "12.5" with "0.00" prints "12,50". Other text
    // ignores the format.
    if (!numero) {
        bool ok = false;
        const double d = x.toString().trimmed().toDouble(&ok);
        if (!ok) return x.toString();
        x = d;
    }
    // "#,##0.00": thousands marks when there is a comma, decimals after the point,
    // leading zeros for the 0s before it.
    const int punto = formato.indexOf(QLatin1Char('.'));
    const QString entera = punto < 0 ? formato : formato.left(punto);
    int decimales = 0;
    if (punto >= 0)
        for (int i = punto + 1; i < formato.size() && (formato[i] == QLatin1Char('0') || formato[i] == QLatin1Char('#')); ++i)
            ++decimales;
    // The zeros before the point give the least number of integer digits: "000" turns 7 into
    // "007".
    const int ceros = int(entera.count(QLatin1Char('0')));
    const double d = x.toDouble();
    QString t = fNumeroEs(d, decimales, entera.contains(QLatin1Char(',')));
    const bool negativo = t.startsWith(QLatin1Char('-'));
    // The sign is taken off while the zeros are added and put back afterwards, so -5 with "000"
    // gives "-005" and not "0-5".
    if (negativo) t.remove(0, 1);
    const int largoEntero = int(t.indexOf(QLatin1Char(','))) < 0 ? int(t.size()) : int(t.indexOf(QLatin1Char(',')));
    if (largoEntero < ceros) t.prepend(QString(ceros - largoEntero, QLatin1Char('0')));
    if (negativo) t.prepend(QLatin1Char('-'));
    return t;
}

// One layout pass over one document. Its page state, totals and caches are not reset for a second
// run, so each pass builds a new Impl.
struct clsMotorInforme::Impl {
    clsMotorInforme& m;
    clsDocumentoInforme& doc;
    QString error;

    // Page state.
    const clsPlantillaInforme* principal = nullptr;
    // The body of a page runs from yCuerpo, below the page headers, to limite, where the page
    // footers begin; y is where the next band goes.
    double yCuerpo = 0, limite = 0, y = 0;
    // Set once a body band has been placed on this page. It keeps a forced page break from leaving
    // a page with no body.
    bool hayCuerpo = false;
    bool paginaAbierta = false;
    // Places of the texts with {pagina} and {paginas}, which can be filled in only when the total
    // is known.
    QVector<std::pair<int, int>> opsNumeroPagina;  // page, op
    // The page being laid out, and how many have been opened.
    clsPaginaInforme pagina;
    int numPagina = 0;
    // Handed each page as it closes (nothing kept); stop when it answers false.
    const std::function<bool(int, clsPaginaInforme&)>* sumidero = nullptr;
    // Stops the run without an error: bands are no longer placed and fGenera still returns true.
    bool parar = false;
    bool conFilas = true;      // spreadsheet rows wanted
    int totalPaginas = -1;     // known beforehand: page numbers written as each page closes
    // Only the pages are counted: the bands are placed (their heights are fixed) and nothing is
    // drawn; a field is still evaluated, so that a fault of its formula shows in the count.
    bool contando = false;
    // Rows shared between passes; null in a single run, which then reads the database directly.
    std::shared_ptr<DatosLeidos> leidos;
    // Images by the name the template gives. Those that failed to load are kept too, so a missing
    // file is tried once per pass.
    QHash<QString, QImage> imagenes;

    // Current record of the main report (page headers and footers read it).
    struct Nivel;
    // Points at the Nivel that fGenera owns. Besides feeding page headers and footers, its address
    // tells fLeeDatos the main report from a subreport.
    Nivel* nivelPrincipal = nullptr;

    // A report being run, main or sub: its rows, current record and totals. The functions in `ctx`
    // hold its address, so once pPreparaContexto has run it must not be copied or moved.
    struct Nivel {
        clsPlantillaInforme* p = nullptr;
        Datos datos;
        // The current record, or null when there is none; it points at one of the two slots of
        // filaDecodificada.
        const QVector<QVariant>* fila = nullptr;
        // Row r, for `fila`. Two rows are kept: the record and the one before it (a group
        // footer reads the previous record while `fila` still points at the current one). A row
        // is decoded when a field of it is first read (fCelda): a pass that reads none of its
        // fields, as the page count's, decodes nothing.
        const QVector<QVariant>* fFila(qsizetype r) {
            for (int k = 0; k < 2; ++k)
                if (decodificada[k] == r) return &filaDecodificada[k];
            // The slot `fila` does not point at is the one reused, so the current record survives.
            // With row 4 in slot 0 and current, row 5 takes slot 1; going back to row 4 for a
            // footer and again to row 5 then finds both still there.
            const int k = fila == &filaDecodificada[0] ? 1 : 0;
            decodificada[k] = r;
            hecha[k] = false;
            return &filaDecodificada[k];
        }
        // Column i of the row `fila` points at.
        QVariant fCelda(int i) {
            // Needs `fila` set: when it is not slot 0 it is taken to be slot 1. The field reader
            // in `ctx` tests for null before it calls this.
            const int k = fila == &filaDecodificada[0] ? 0 : 1;
            if (!hecha[k]) {
                datos.filas.pLee(decodificada[k], filaDecodificada[k]);
                hecha[k] = true;
            }
            return filaDecodificada[k].value(i);
        }
        // The column of a field a formula names ("tabla.campo" in `datos.indice`), found once
        // for each name: a formula's field is looked up on every record, and the names a
        // template's formulas hold are few.
        struct tColumna {
            QString tabla, campo;
            int i;
        };
        QVector<tColumna> columnas;
        int fColumna(const QString& tabla, const QString& campo) {
            for (const tColumna& c : columnas)
                if (c.campo == campo && c.tabla == tabla) return c.i;
            // Names in another case miss the list above and are found here through the lower-case
            // key. A field that was not read gives -1, which is remembered as well.
            const int i = datos.indice.value((tabla + QLatin1Char('.') + campo).toLower(), -1);
            // The limit keeps the linear search short; names beyond it are simply looked up in the
            // hash each time.
            if (columnas.size() < 64) columnas.append({tabla, campo, i});
            return i;
        }
        // After `datos` changed: nothing decoded is valid any more, nor any column found.
        void pOlvidaFilas() {
            columnas.clear();
            decodificada[0] = decodificada[1] = -1;
            fila = nullptr;
        }
        QVector<QVariant> filaDecodificada[2];
        qsizetype decodificada[2] = {-1, -1};
        bool hecha[2] = {false, false};  // filaDecodificada[k] holds row decodificada[k]
        clsContextoFormula ctx;
        QVector<const clsObjetoInforme*> totales;
        QVector<int> nivelTotal;  // group level each total reads (0 report, -1 page)
        // Both run parallel to `totales`: position i is the same total in each of them and in the
        // inner vectors of accGrupo.
        QVector<Acumulador> accInforme, accPagina;
        QVector<QVector<Acumulador>> accGrupo;  // [level-1][total]
        // Keyed by the address of the object inside the template, so the template's bands must not
        // be changed or reallocated during a run.
        QHash<const clsObjetoInforme*, int> posTotal;
        double x0 = 0;
    };

    Impl(clsMotorInforme& mm, clsDocumentoInforme& d) : m(mm), doc(d) {}

    // Keeps the first error, since later ones tend to be its consequences, and returns false so
    // that callers can return its result.
    bool fFalla(const QString& e) {
        if (error.isEmpty()) error = e;
        return false;
    }

    // Looks first among the values given to the engine, then at the default in the report's own
    // template and last at the one in the main report, so a subreport can use a parameter it does
    // not declare.
    QVariant fParametro(const clsPlantillaInforme& p, const QString& nombre, bool& ok) {
        // A scan instead of a lookup, because the keys keep their own case and must match without
        // regard to it.
        for (auto it = m.parametros.constBegin(); it != m.parametros.constEnd(); ++it)
            if (it.key().compare(nombre, Qt::CaseInsensitive) == 0) { ok = true; return it.value(); }
        const clsParametroInforme* par = p.fParametro(nombre);
        if (!par && principal && principal != &p) par = principal->fParametro(nombre);
        ok = par != nullptr;
        return par ? par->defecto : QVariant();
    }

    void pPreparaContexto(Nivel& n) {
        clsPlantillaInforme* p = n.p;
        n.ctx.tablas.clear();
        for (const auto& t : p->tablas) n.ctx.tablas << t.nombre;
        n.ctx.formula = [p](const QString& nombre) -> PNodoFormula {
            auto* f = p->fFormula(nombre);
            return f ? f->nodo : nullptr;
        };
        n.ctx.parametro = [this, p](const QString& nombre, bool& ok) { return fParametro(*p, nombre, ok); };
        Nivel* pn = &n;
        n.ctx.campo = [pn](const QString& tabla, const QString& campo) -> QVariant {
            // With no current record, as in the page header of an empty listing, a field reads as
            // null and is no error.
            if (!pn->fila) return {};
            const int i = pn->fColumna(tabla, campo);
            return i < 0 ? QVariant() : pn->fCelda(i);
        };
    }

    // ---- data ----

    bool fLeeDatos(Nivel& n, const PNodoFormula& seleccion, const QString& condicionSQL,
                   const QVector<std::pair<QString, QVariant>>& enlaces, const QVector<clsOrdenInforme>& orden) {
        n.pOlvidaFilas();
        if (!leidos) return fLeeDatosBD(n, seleccion, condicionSQL, enlaces, orden);
        const bool esPrincipal = &n == nivelPrincipal;
        QString clave;
        // The key joins the subreport's name with the type and text of each link value. The type
        // keeps the number 1 and the text "1" apart, as they may match different rows.
        if (!esPrincipal) {
            clave = n.p->nombre;
            for (const auto& e : enlaces)
                clave += QLatin1Char('\x1f') + QString::number(e.second.typeId()) + QLatin1Char(':') + e.second.toString();
        }
        if (esPrincipal ? leidos->hayPrincipal : leidos->subinformes.contains(clave)) {
            // The Qt containers inside share their storage until one copy is changed, so handing
            // the rows over does not duplicate them.
            n.datos = esPrincipal ? leidos->principal : leidos->subinformes.value(clave);
            return true;
        }
        if (!fLeeDatosBD(n, seleccion, condicionSQL, enlaces, orden)) return false;
        if (esPrincipal) {
            leidos->principal = n.datos;
            leidos->hayPrincipal = true;
        } else {
            leidos->subinformes.insert(clave, n.datos);
        }
        return true;
    }

    // Reads the columns that the formulas use, in one query over the joined tables, and leaves the
    // rows sorted. Bound values must be appended in the order their marks appear in the SQL: first
    // the joins, then the selection, then the links.
    bool fLeeDatosBD(Nivel& n, const PNodoFormula& seleccion, const QString& condicionSQL,
                     const QVector<std::pair<QString, QVariant>>& enlaces, const QVector<clsOrdenInforme>& orden) {
        clsPlantillaInforme& p = *n.p;
        QStringList campos;
        auto usa = [&](const PNodoFormula& e) { clsFormulaInforme::pCamposUsados(e, n.ctx, campos); };
        for (const auto& b : p.bandas) {
            usa(b.ocultaExpr);
            for (const auto& o : b.objetos) usa(o.expr);
        }
        for (const auto& g : p.grupos) usa(g.expr);
        for (const auto& o : orden) usa(o.expr);
        // A subreport's link values are computed from this report's record, so the fields they
        // read have to be among the columns here.
        for (const auto& s : p.subinformes)
            for (const auto& e : s->enlaces) usa(e.conExpr);
        // A template without tables runs as if it had one record, so its detail bands print once.
        if (p.tablas.isEmpty()) {
            n.datos.filas.pEmpieza();  // one row with no cells
            return true;
        }
        QVector<QString> columnas;
        for (const QString& c : campos) {
            const int punto = int(c.indexOf(QLatin1Char('.')));
            const clsTablaInforme* t = p.fTabla(c.left(punto));
            if (!t) return fFalla(QStringLiteral("La tabla %1 no pertenece al listado %2").arg(c.left(punto), p.nombre));
            static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
            // Field names are written into the SQL text and cannot be bound as values, so only
            // plain identifiers are let through.
            if (!re.match(c.mid(punto + 1)).hasMatch())
                return fFalla(QStringLiteral("Nombre de campo no válido: %1").arg(c));
            n.datos.indice.insert(c.toLower(), columnas.size());
            columnas << t->nombre + QLatin1Char('.') + c.mid(punto + 1);
        }
        // The first table decides the connection, and the joined tables are read through that same
        // one.
        clsConexionBD* con = m.fConexion ? m.fConexion(p.tablas.first(), error) : nullptr;
        if (!con) return fFalla(error.isEmpty() ? QStringLiteral("No hay conexión para el listado %1").arg(p.nombre) : error);

        static const QRegularExpression nombreSQL(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        QString desde;
        QVariantList valores;
        for (int i = 0; i < p.tablas.size(); ++i) {
            const clsTablaInforme& t = p.tablas[i];
            if (!nombreSQL.match(t.nombre).hasMatch() || !nombreSQL.match(t.fOrigen()).hasMatch())
                return fFalla(QStringLiteral("Nombre de tabla no válido: %1").arg(t.nombre));
            QString ref = t.fOrigen();
            // Formulas use the table's name in the template. When the source is called otherwise,
            // the alias makes those names valid in the query.
            if (t.fOrigen().compare(t.nombre, Qt::CaseSensitive) != 0) ref += QStringLiteral(" AS ") + t.nombre;
            if (i == 0) {
                desde = ref;
                continue;
            }
            if (!t.enlaceExpr) {
                // A table without a link expression is combined with every row so far: 10 rows and
                // a table of 3 give 30.
                desde += QStringLiteral(" CROSS JOIN ") + ref;
                continue;
            }
            QString on;
            if (!clsFormulaInforme::fCompilaSQL(t.enlaceExpr, con->fMotor(), n.ctx, on, valores, error))
                return fFalla(QStringLiteral("Enlace de la tabla %1: %2").arg(t.nombre, error));
            desde += (t.union_ == QLatin1String("izquierda") ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" INNER JOIN ")) +
                     ref + QStringLiteral(" ON ") + on;
        }
        QStringList donde;
        if (seleccion) {
            QString w;
            if (!clsFormulaInforme::fCompilaSQL(seleccion, con->fMotor(), n.ctx, w, valores, error))
                return fFalla(QStringLiteral("Fórmula de selección del listado %1: %2").arg(p.nombre, error));
            donde << w;
        }
        for (const auto& e : enlaces) {
            QString w;
            QString err;
            PNodoFormula campo = clsFormulaInforme::fAnaliza(e.first, err);
            if (!campo || campo->tipo != NodoFormula::Campo)
                return fFalla(QStringLiteral("Enlace del subinforme %1 no válido: %2").arg(p.nombre, e.first));
            QVariantList vs;
            // Only whether this compiles matters here: the text and values it produces are
            // dropped, and the condition is built from the bare column.
            if (!clsFormulaInforme::fCompilaSQL(campo, con->fMotor(), n.ctx, w, vs, error))
                return fFalla(error);
            // w is "(T.C <> 0)" for a lone field: take the field itself.
            const QString columna = campo->tabla + QLatin1Char('.') + campo->campo;
            // In SQL a comparison with NULL using = does not match, so a null link value needs its
            // own test to find the rows whose column is null.
            if (e.second.isNull()) {
                donde << columna + QStringLiteral(" IS NULL");
            } else {
                donde << columna + QStringLiteral(" = ?");
                valores << fValorParaBD(con->fMotor(), e.second);
            }
        }
        // When no field is used the query still selects a constant, so that each record gives a
        // row and its fixed texts print.
        QString sql = QStringLiteral("SELECT ") + (columnas.isEmpty() ? QStringLiteral("1") : columnas.join(QStringLiteral(", "))) +
                      QStringLiteral(" FROM ") + desde;
        if (!donde.isEmpty() || !condicionSQL.trimmed().isEmpty()) {
            // condicionSQL is added as it comes and must begin with its own AND or OR; "1 = 1"
            // gives it something to join when there is no other condition.
            sql += QStringLiteral(" WHERE ") + (donde.isEmpty() ? QStringLiteral("1 = 1") : donde.join(QStringLiteral(" AND ")));
            if (!condicionSQL.trimmed().isEmpty()) sql += QLatin1Char(' ') + condicionSQL.trimmed();
        }
        if (!columnas.isEmpty()) {
            // Ordering by every column position gives rows that tie on the listing's own keys a
            // settled order, which the stable sort afterwards preserves.
            QStringList ordenSQL;
            for (int i = 1; i <= columnas.size(); ++i) ordenSQL << QString::number(i);
            sql += QStringLiteral(" ORDER BY ") + ordenSQL.join(QStringLiteral(", "));
        }
        bool ok = false;
        QSqlQuery q = con->fConsulta(sql, valores, ok);
        if (!ok) {
            return fFalla(QStringLiteral("No se pueden leer los datos del listado %1: %2")
                              .arg(p.nombre, con->fUltimaDescripcion()));
        }
        const int nc = int(columnas.size());
        while (q.next()) {
            n.datos.filas.pEmpieza();
            for (int i = 0; i < nc; ++i) n.datos.filas.pAnadeCelda(q.value(i));
        }
        return pOrdena(n, orden);
    }

    // Sorts by the group expressions first and by the order keys after them. Groups have to lead:
    // pRecorre sees a group end when its value changes, so rows of one group must be together.
    bool pOrdena(Nivel& n, const QVector<clsOrdenInforme>& orden) {
        QVector<PNodoFormula> claves;
        QVector<bool> asc;
        for (const auto& g : n.p->grupos) { claves << g.expr; asc << g.ascendente; }
        for (const auto& o : orden) { claves << o.expr; asc << o.ascendente; }
        if (claves.isEmpty()) return true;
        const int nf = int(n.datos.filas.size());
        QVector<QVector<QVariant>> valores(nf);
        for (int i = 0; i < nf; ++i) {
            // The keys are formulas that read fields through the current record, so it is set
            // before they are evaluated. They are computed once per row and not at each
            // comparison.
            n.fila = n.fFila(i);
            valores[i].reserve(claves.size());
            for (const auto& c : claves) {
                valores[i] << clsFormulaInforme::fEvalua(c, n.ctx, error);
                if (!error.isEmpty()) return false;
            }
        }
        n.fila = nullptr;
        QVector<int> idx(nf);
        for (int i = 0; i < nf; ++i) idx[i] = i;
        // The first key that differs decides, turned round when descending. Equal rows give false
        // both ways, as the sort algorithms require.
        const auto antes = [&](int a, int b) {
            for (int k = 0; k < claves.size(); ++k) {
                const int c = clsFormulaInforme::fCompara(valores[a][k], valores[b][k]);
                if (c != 0) return asc[k] ? c < 0 : c > 0;
            }
            return false;
        };
        // rows that come in order already (the query sorts by the same columns, most often)
        // stay as they are: a stable sort would not move one of them
        if (std::is_sorted(idx.cbegin(), idx.cend(), antes)) {
            n.pOlvidaFilas();
            return true;
        }
        std::stable_sort(idx.begin(), idx.end(), antes);
        // The keys are freed before the reordered copy is built, so that the two are not held in
        // memory together.
        valores = {};
        n.datos.filas = n.datos.filas.fReordenadas(idx);
        n.pOlvidaFilas();
        return true;
    }

    // ---- pages ----

    QSizeF fPagina() const { return doc.tamanoPagina; }

    // Bands that may turn out hidden count too, so the room kept for page footers is the same on
    // each page.
    double fAltoBandas(const clsPlantillaInforme& p, clsBandaInforme::Tipo tipo) const {
        double a = 0;
        for (const auto& b : p.bandas)
            if (b.tipo == tipo) a += b.alto;
        return a;
    }

    void pAbrePagina() {
        pagina = clsPaginaInforme();
        ++numPagina;
        paginaAbierta = true;
        hayCuerpo = false;
        y = principal->margenSup;
        // With a height of 297, a lower margin of 10 and footers adding up to 12, the body ends at
        // 275.
        limite = fPagina().height() - principal->margenInf - fAltoBandas(*principal, clsBandaInforme::PiePagina);
        // Page totals start again before the headers are drawn, so a page total placed in a page
        // header shows an empty scope.
        for (auto& a : nivelPrincipal->accPagina) a = Acumulador();
        // Drawing moves y down by the height of each header shown, and the body starts where it
        // stops. Only the first page's headers go to the spreadsheet, or they would repeat among
        // the rows.
        for (const auto& b : principal->bandas)
            if (b.tipo == clsBandaInforme::CabeceraPagina) pDibujaBanda(*nivelPrincipal, b, principal->margenIzq, y, numPagina == 1);
        yCuerpo = y;
    }

    void pCierraPagina() {
        if (!paginaAbierta) return;
        // Footers start at the fixed limit wherever the body ended. They are drawn at closing
        // time, when the page totals hold the records of this page.
        double yp = limite;
        for (const auto& b : principal->bandas)
            if (b.tipo == clsBandaInforme::PiePagina) pDibujaBanda(*nivelPrincipal, b, principal->margenIzq, yp, false);
        paginaAbierta = false;
        if (sumidero) {
            // The page goes now: its numbers are written if the count is known already.
            if (totalPaginas >= 0)
                for (const auto& [pg, i] : opsNumeroPagina) pNumera(pagina.ops[i].texto, pg, totalPaginas);
            // The entries refer to operations of a page that is about to be handed over, so they
            // must not reach the next one.
            opsNumeroPagina.clear();
        }
        if (!sumidero) {
            // Kept pages still have their number marks here; fGenera fills them in when the last
            // page has closed.
            doc.paginas.append(std::move(pagina));
        } else if (!parar && !(*sumidero)(numPagina - 1, pagina)) {
            parar = true;
        }
        pagina = clsPaginaInforme();
    }

    // pg counts from 0 and the printed number from 1.
    static void pNumera(QString& t, int pg, int total) {
        t.replace(QStringLiteral("{pagina}"), QString::number(pg + 1));
        t.replace(QStringLiteral("{paginas}"), QString::number(total));
    }

    void pNuevaPagina() {
        pCierraPagina();
        pAbrePagina();
    }

    bool fOculta(Nivel& n, const clsBandaInforme& b) {
        if (!b.ocultaExpr) return false;
        return clsFormulaInforme::fEsVerdad(clsFormulaInforme::fEvalua(b.ocultaExpr, n.ctx, error));
    }

    // Places a body band of level n: moves to a new page when it does not fit.
    void pColoca(Nivel& n, const clsBandaInforme& b) {
        // After an error or a stop this does nothing, so callers can go on through their bands
        // without checking each time.
        if (!error.isEmpty() || parar || fOculta(n, b)) return;
        const double disponible = limite - yCuerpo;
        // The small tolerance absorbs rounding in sums of heights, so a band that fits exactly
        // does not move to a new page.
        if (b.alto <= disponible + 1e-9) {
            if (y + b.alto > limite + 1e-9) pNuevaPagina();
            pDibujaBanda(n, b, n.x0 + principal->margenIzq, y, true);
            hayCuerpo = true;
        } else {
            // Taller than a page: it starts on a page of its own and is cut between objects.
            if (hayCuerpo) pNuevaPagina();
            // Each turn draws a slice as tall as the body. A band of 600 with 250 free gives
            // slices from 0, 250 and 500 on three pages, and `desde` ends at 750.
            double desde = 0;
            while (desde < b.alto - 1e-9) {
                pDibujaTrozo(n, b, n.x0 + principal->margenIzq, y, desde, desde + disponible);
                desde += disponible;
                hayCuerpo = true;
                if (desde < b.alto - 1e-9) pNuevaPagina();
            }
            // Puts y below what the last slice used: in the case of 600 over 250 that is 600 -
            // (750 - 250) = 100 under the top of the body.
            y = yCuerpo + (b.alto - (desde - disponible));
        }
        // Subreports run once the whole band is placed, so they start at the y it left and may
        // open further pages.
        for (const auto& o : b.objetos)
            if (o.tipo == clsObjetoInforme::Subinforme) pSubinforme(n, o);
    }

    void pDibujaBanda(Nivel& n, const clsBandaInforme& b, double x0, double& yb, bool exporta) {
        if (b.tipo == clsBandaInforme::CabeceraPagina || b.tipo == clsBandaInforme::PiePagina) {
            // Page headers and footers do not pass through pColoca, so their hiding condition is
            // tested here. A hidden one returns before yb moves and takes no height.
            if (fOculta(n, b)) return;
        }
        exporta = exporta && conFilas;
        clsFilaInforme fila;
        fila.detalle = b.tipo == clsBandaInforme::Detalle;
        for (const auto& o : b.objetos) pDibujaObjeto(n, b, o, x0, yb, exporta ? &fila : nullptr);
        // A band that gives no cells, such as one of lines and boxes, adds no row to the
        // spreadsheet.
        if (exporta && !fila.celdas.isEmpty()) pAnadeFila(std::move(fila));
        yb += b.alto;
    }

    void pDibujaTrozo(Nivel& n, const clsBandaInforme& b, double x0, double yb, double desde, double hasta) {
        clsFilaInforme fila;
        fila.detalle = b.tipo == clsBandaInforme::Detalle;
        // An object belongs to the slice that holds its top edge and is not split. Subtracting
        // `desde` moves it up: at 260 in the slice from 250 it lands 10 below the top.
        for (const auto& o : b.objetos)
            if (o.y >= desde - 1e-9 && o.y < hasta - 1e-9) pDibujaObjeto(n, b, o, x0, yb - desde, conFilas ? &fila : nullptr);
        if (!fila.celdas.isEmpty()) pAnadeFila(std::move(fila));
    }

    void pAnadeFila(clsFilaInforme&& fila) {
        // When pages are handed over one by one their rows travel with them, since the document
        // keeps neither.
        if (sumidero) pagina.filas.append(std::move(fila));
        else doc.filas.append(std::move(fila));
    }

    // Replaces each {?Nombre} with the parameter's value in default form. An unknown name stays as
    // written, and inserted values are not searched again for marks.
    QString fTextoConParametros(Nivel& n, const QString& t) {
        if (!t.contains(QStringLiteral("{?"))) return t;
        static const QRegularExpression re(QStringLiteral("\\{\\?([^}]+)\\}"));
        QString r;
        int ultimo = 0;
        auto it = re.globalMatch(t);
        while (it.hasNext()) {
            const auto mt = it.next();
            r += t.mid(ultimo, mt.capturedStart() - ultimo);
            bool ok = false;
            const QVariant v = n.ctx.parametro(mt.captured(1).trimmed(), ok);
            r += ok ? fFormatea(v, QString()) : mt.captured(0);
            ultimo = int(mt.capturedEnd());
        }
        return r + t.mid(ultimo);
    }

    QImage fImagen(const QString& fichero) {
        if (imagenes.contains(fichero)) return imagenes.value(fichero);
        QString ruta = fichero;
        // Names that start with ":" are Qt resources and absolute paths stand as they are; other
        // names are taken from the image folder when there is one.
        if (!ruta.startsWith(QLatin1Char(':')) && QFileInfo(ruta).isRelative() && !m.mCarpetaImagenes.isEmpty())
            ruta = QDir(m.mCarpetaImagenes).filePath(ruta);
        QImage img(ruta);
        imagenes.insert(fichero, img);
        return img;
    }

    void pDibujaObjeto(Nivel& n, const clsBandaInforme& b, const clsObjetoInforme& o, double x0, double yb,
                       clsFilaInforme* fila) {
        if (!error.isEmpty()) return;
        if (contando) {
            // (a lone field cannot fail: it reads its column, or nothing)
            if (o.tipo == clsObjetoInforme::Campo && !(o.expr && o.expr->tipo == NodoFormula::Campo))
                clsFormulaInforme::fEvalua(o.expr, n.ctx, error);
            return;
        }
        clsPaginaInforme& pag = pagina;
        clsOpDibujo op;
        op.r = QRectF(x0 + o.x, yb + o.y, o.ancho, o.alto);
        // A font name or size the object leaves unset comes from the template of its own level, so
        // a subreport keeps its own defaults.
        op.fuente = o.fuente.isEmpty() ? n.p->fuente : o.fuente;
        op.tamano = o.tamano > 0 ? o.tamano : n.p->tamano;
        op.negrita = o.negrita;
        op.cursiva = o.cursiva;
        op.subrayado = o.subrayado;
        op.alineacion = o.alineacion;
        op.color = o.color;
        op.relleno = o.relleno;
        op.grosor = o.grosor;
        switch (o.tipo) {
        case clsObjetoInforme::Texto:
            op.texto = fTextoConParametros(n, o.texto);
            if (fila) fila->celdas.append({x0 + o.x, op.texto, {}, o.y});
            break;
        case clsObjetoInforme::Campo: {
            const QVariant v = clsFormulaInforme::fEvalua(o.expr, n.ctx, error);
            op.texto = fFormatea(v, o.formato);
            if (fila) {
                QVariant x = v;
                // The spreadsheet gets the value and not the printed text, and dates stored as
                // text become real date-times so that they can be handled as dates there.
                if (x.typeId() == QMetaType::QString && fEsFechaISO(x.toString())) x = fFechaISO(x.toString());
                fila->celdas.append({x0 + o.x, x, fFormatoExcel(o.formato), o.y});
            }
            break;
        }
        case clsObjetoInforme::Total: {
            const int i = n.posTotal.value(&o, -1);
            QVariant v;
            if (i >= 0) {
                const int nivel = n.nivelTotal[i];
                // Level -1 reads the page scope, 0 the whole report, and k from 1 on reads
                // accGrupo[k - 1].
                v = nivel < 0 ? n.accPagina[i].fValor(o.funcion)
                              : nivel == 0 ? n.accInforme[i].fValor(o.funcion) : n.accGrupo[nivel - 1][i].fValor(o.funcion);
            }
            op.texto = fFormatea(v, o.formato);
            if (fila) fila->celdas.append({x0 + o.x, v, fFormatoExcel(o.formato), o.y});
            break;
        }
        case clsObjetoInforme::Pagina:
            op.texto = o.texto;
            // The operation is appended at the end of this method, so the present size is the
            // index it will have. Nothing may be appended in between.
            opsNumeroPagina.append({numPagina - 1, int(pag.ops.size())});
            break;
        case clsObjetoInforme::Linea:
            op.tipo = clsOpDibujo::Linea;
            break;
        case clsObjetoInforme::Caja:
            op.tipo = clsOpDibujo::Caja;
            break;
        case clsObjetoInforme::Imagen:
            op.tipo = clsOpDibujo::Imagen;
            op.imagen = fImagen(o.fichero);
            // An image that could not be loaded draws nothing and does not make the listing fail.
            if (op.imagen.isNull()) return;
            break;
        case clsObjetoInforme::Subinforme:
            return;
        case clsObjetoInforme::CodigoBarras: {
            // the bars are filled boxes; the spreadsheet export keeps the text
            const QString texto = fTextoCodigo39(fFormatea(clsFormulaInforme::fEvalua(o.expr, n.ctx, error), o.formato));
            if (fila) fila->celdas.append({x0 + o.x, texto, {}, o.y});
            for (const QRectF& r : fRectangulosCodigo39(texto, op.r)) {
                // Each bar copies the prepared operation to inherit its settings and changes what
                // makes it a filled box. The prepared one is not appended itself, hence the return
                // after the loop.
                clsOpDibujo barra = op;
                barra.tipo = clsOpDibujo::Caja;
                barra.r = r;
                barra.relleno = op.color.isValid() ? op.color : QColor(Qt::black);
                barra.grosor = 0;
                pag.ops.append(std::move(barra));
            }
            return;
        }
        }
        Q_UNUSED(b);
        pag.ops.append(std::move(op));
    }

    // Date formats are held back from the spreadsheet cell, while number formats such as
    // "#,##0.00" pass unchanged.
    static QString fFormatoExcel(const QString& f) {
        if (f.isEmpty() || f.contains(QLatin1Char('d')) || f.contains(QLatin1Char('y'))) return QString();
        return f;
    }

    // ---- records ----

    void pPreparaTotales(Nivel& n) {
        for (const auto& b : n.p->bandas)
            for (const auto& o : b.objetos)
                if (o.tipo == clsObjetoInforme::Total) {
                    n.posTotal.insert(&o, n.totales.size());
                    n.totales << &o;
                    // A total set to 0 inside a group header or footer reads that band's own
                    // group, and a level beyond the last group is lowered to it. With two groups,
                    // 0 in the footer of group 2 reads level 2, and so does 5.
                    int nivel = o.grupo;
                    if (o.porPagina) nivel = -1;
                    else if (nivel == 0 && (b.tipo == clsBandaInforme::CabeceraGrupo || b.tipo == clsBandaInforme::PieGrupo))
                        nivel = b.grupo;
                    if (nivel > n.p->grupos.size()) nivel = int(n.p->grupos.size());
                    n.nivelTotal << nivel;
                }
        n.accInforme.fill(Acumulador(), n.totales.size());
        n.accPagina.fill(Acumulador(), n.totales.size());
        n.accGrupo.fill(QVector<Acumulador>(n.totales.size()), n.p->grupos.size());
    }

    // Adds the current record to every scope of each total; drawing later picks the one it needs.
    // It must run once per record, before the detail is drawn, so that a running total there
    // includes the record.
    void pAcumula(Nivel& n) {
        for (int i = 0; i < n.totales.size(); ++i) {
            // Evaluated even for a count, which does not use the value, so that a fault in its
            // formula still shows.
            const QVariant v = n.totales[i]->expr ? clsFormulaInforme::fEvalua(n.totales[i]->expr, n.ctx, error) : QVariant(1);
            if (n.totales[i]->funcion == QLatin1String("cuenta")) {
                // a count gives the number of records only: nothing else of them is kept
                ++n.accInforme[i].cuenta;
                ++n.accPagina[i].cuenta;
                for (auto& g : n.accGrupo) ++g[i].cuenta;
                continue;
            }
            n.accInforme[i].pAnade(v);
            n.accPagina[i].pAnade(v);
            for (auto& g : n.accGrupo) g[i].pAnade(v);
        }
    }

    void pBandas(Nivel& n, clsBandaInforme::Tipo tipo, int grupo = 0) {
        for (const auto& b : n.p->bandas)
            if (b.tipo == tipo && (grupo == 0 || b.grupo == grupo)) pColoca(n, b);
    }

    // Runs the records of a level through its bands.
    void pRecorre(Nivel& n, bool esPrincipal) {
        // For each record this closes the groups that ended, opens the new ones, settles the page,
        // adds to the totals and places the detail. That order decides which group and page a
        // record counts in.
        const int ng = int(n.p->grupos.size());
        QVector<QVariant> anteriores(ng);
        pBandas(n, clsBandaInforme::CabeceraInforme);
        const qsizetype nf = n.datos.filas.size();
        for (qsizetype r = 0; r < nf && error.isEmpty() && !parar; ++r) {
            n.fila = n.fFila(r);
            // Reports progress at records 200, 400 and so on, not at each one.
            if (m.pProgreso && (r % 200) == 199) m.pProgreso();
            QVector<QVariant> valores(ng);
            for (int g = 0; g < ng; ++g) valores[g] = clsFormulaInforme::fEvalua(n.p->grupos[g].expr, n.ctx, error);
            int cambia = ng;  // first level that changes
            // The first record opens all groups, from the outermost inwards.
            if (r == 0) cambia = 0;
            else
                for (int g = 0; g < ng; ++g)
                    if (clsFormulaInforme::fCompara(valores[g], anteriores[g]) != 0 ||
                        valores[g].isNull() != anteriores[g].isNull()) { cambia = g; break; }
            if (r > 0 && cambia < ng) {
                // Footers belong to the group that ended, so they print with the previous record
                // current, innermost first. If the second of three groups changes, footers 3 and 2
                // print, then headers 2 and 3.
                n.fila = n.fFila(r - 1);
                for (int g = ng - 1; g >= cambia; --g) pBandas(n, clsBandaInforme::PieGrupo, g + 1);
                n.fila = n.fFila(r);
            }
            if (cambia < ng) {
                for (int g = cambia; g < ng; ++g) {
                    // Cleared after the old footers have printed and before the new header, so
                    // neither mixes two groups.
                    n.accGrupo[g].fill(Acumulador());
                    if (esPrincipal && n.p->grupos[g].nuevaPagina && hayCuerpo) pNuevaPagina();
                    pBandas(n, clsBandaInforme::CabeceraGrupo, g + 1);
                }
            }
            anteriores = valores;
            // The record counts on the page where its detail goes: place a new page first.
            double altoDetalle = 0;
            for (const auto& b : n.p->bandas)
                if (b.tipo == clsBandaInforme::Detalle && !fOculta(n, b)) altoDetalle += b.alto;
            // The break is made before pAcumula, so the record adds to the page that shows it.
            // With limite 275, y 270 and a first detail of 8, 278 does not fit and the new page
            // gets both record and amount.
            if (esPrincipal && altoDetalle > 0 && altoDetalle <= limite - yCuerpo + 1e-9 && y + fPrimerDetalle(n) > limite + 1e-9)
                pNuevaPagina();
            pAcumula(n);
            pBandas(n, clsBandaInforme::Detalle);
        }
        // The last groups see no change of value, so they are closed here with the last record
        // current. Without records there are no groups to close.
        if (nf > 0 && error.isEmpty() && !parar) {
            n.fila = n.fFila(nf - 1);
            for (int g = ng - 1; g >= 0; --g) pBandas(n, clsBandaInforme::PieGrupo, g + 1);
        }
        pBandas(n, clsBandaInforme::PieInforme);
    }

    // Height of the first detail band that shows for the current record. It alone decides the
    // break, as later bands can move to another page by themselves.
    double fPrimerDetalle(Nivel& n) {
        for (const auto& b : n.p->bandas)
            if (b.tipo == clsBandaInforme::Detalle && !fOculta(n, b)) return b.alto;
        return 0;
    }

    // Subreport placed after the band that holds it, at the object's left.
    QHash<const clsPlantillaInforme*, std::shared_ptr<Nivel>> cacheSub;

    void pSubinforme(Nivel& padre, const clsObjetoInforme& o) {
        if (!error.isEmpty()) return;
        std::shared_ptr<clsPlantillaInforme> sp = padre.p->fSubinforme(o.subinforme);
        if (!sp) { fFalla(QStringLiteral("El subinforme %1 no existe").arg(o.subinforme)); return; }
        std::shared_ptr<Nivel> n;
        // Without links the rows are the same at each appearance, so the level is reused with its
        // data. Report and page totals start again here; group totals are cleared in pRecorre.
        if (sp->enlaces.isEmpty() && cacheSub.contains(sp.get())) {
            n = cacheSub.value(sp.get());
            n->accInforme.fill(Acumulador());
            n->accPagina.fill(Acumulador());
            n->fila = nullptr;
        } else {
            n = std::make_shared<Nivel>();
            n->p = sp.get();
            pPreparaContexto(*n);
            pPreparaTotales(*n);
            QVector<std::pair<QString, QVariant>> enlaces;
            for (const auto& e : sp->enlaces) {
                // Evaluated in the parent's context, with the parent's current record: this is
                // what ties the subreport to the row it appears under.
                QVariant v = clsFormulaInforme::fEvalua(e.conExpr, padre.ctx, error);
                enlaces.append({e.campo, v});
            }
            PNodoFormula sel = sp->seleccionExpr;
            const QString extra = m.mSeleccionSubinforme.value(sp->nombre.toLower());
            if (!extra.trimmed().isEmpty()) {
                const QString texto = sp->seleccion.trimmed().isEmpty() ? extra : sp->seleccion + QStringLiteral(" And ") + extra;
                QString e;
                sel = clsFormulaInforme::fAnaliza(texto, e);
                if (!e.isEmpty()) { fFalla(QStringLiteral("Fórmula del subinforme %1: %2").arg(sp->nombre, e)); return; }
            }
            if (!fLeeDatos(*n, sel, QString(), enlaces, sp->orden)) return;
            // Stored only after a successful read, and only without links, because linked rows
            // depend on the parent record.
            if (sp->enlaces.isEmpty()) cacheSub.insert(sp.get(), n);
        }
        // Offsets add up through nested subreports; the page margin is added later, in pColoca.
        n->x0 = padre.x0 + o.x;
        pRecorre(*n, false);
        n->fila = nullptr;
    }

    bool fGenera() {
        clsPlantillaInforme& p = *m.plantilla;
        principal = &p;
        doc.titulo = p.nombre;
        doc.tamanoPagina = p.fTamanoPagina();
        doc.apaisado = p.apaisado;
        doc.paginas.clear();
        doc.filas.clear();
        // A body with no height would keep the slicing loop in pColoca from advancing, so
        // templates whose margins and page bands leave less than 5 are refused before anything is
        // read.
        const double alto = doc.tamanoPagina.height() - p.margenSup - p.margenInf -
                            fAltoBandas(p, clsBandaInforme::CabeceraPagina) - fAltoBandas(p, clsBandaInforme::PiePagina);
        if (alto < 5) return fFalla(QStringLiteral("Las cabeceras y pies de página del listado %1 no dejan sitio al cuerpo").arg(p.nombre));

        auto n = std::make_shared<Nivel>();
        n->p = &p;
        nivelPrincipal = n.get();
        pPreparaContexto(*n);
        pPreparaTotales(*n);
        PNodoFormula sel = p.seleccionExpr;
        if (m.bSustituyeSeleccion) {
            // The replacement takes the place of the template's selection and is not added to it;
            // a blank text gives no tree and so no selection condition.
            QString e;
            sel = clsFormulaInforme::fAnaliza(m.mSeleccion, e);
            if (!e.isEmpty()) return fFalla(e);
        }
        // Checked before reading, so that a condition for a subreport that does not exist fails at
        // once and is not silently ignored.
        for (auto it = m.mSeleccionSubinforme.constBegin(); it != m.mSeleccionSubinforme.constEnd(); ++it)
            if (!p.fSubinforme(it.key())) return fFalla(QStringLiteral("El subinforme %1 no existe en el listado %2").arg(it.key(), p.nombre));
        if (!fLeeDatos(*n, sel, m.mCondicionSQL, {}, m.bSustituyeOrden ? m.mOrden : p.orden)) return false;
        // The first page's header is drawn before pRecorre starts, so the first record is made
        // current for it here.
        n->fila = n->datos.filas.isEmpty() ? nullptr : n->fFila(0);
        pAbrePagina();
        pRecorre(*n, true);
        pCierraPagina();
        if (!error.isEmpty()) return false;
        // Page numbers of the kept pages, now that the count is known.
        if (!sumidero)
            for (const auto& [pg, i] : opsNumeroPagina) pNumera(doc.paginas[pg].ops[i].texto, pg, int(doc.paginas.size()));
        return true;
    }
};

// A document starts with no font chosen and the error cleared; without a template it cannot.
static bool fEmpiezaDocumento(const clsMotorInforme& motor, clsDocumentoInforme& doc, QString& error) {
    error.clear();
    // Done before anything can fail, so a document used again does not keep what a previous
    // fPrepara set up in it.
    doc.pPonFuente(nullptr, 0);
    if (motor.plantilla) return true;
    error = QStringLiteral("No hay plantilla de listado");
    return false;
}

// Lays out once and keeps pages and rows in `doc`. On failure both are emptied, so no half-made
// listing is left.
bool clsMotorInforme::fGenera(clsDocumentoInforme& doc, QString& error) {
    if (!fEmpiezaDocumento(*this, doc, error)) return false;
    Impl impl(*this, doc);
    const bool ok = impl.fGenera();
    if (!ok) {
        error = impl.error;
        doc.paginas.clear();
        doc.filas.clear();
    }
    return ok;
}

// Leaves in `doc` the title, the page size, the number of pages and a function that produces the
// pages when asked, instead of the pages themselves.
bool clsMotorInforme::fPrepara(clsDocumentoInforme& doc, QString& error) {
    if (!fEmpiezaDocumento(*this, doc, error)) return false;
    // The counting pass: every page laid out and let go at once; the rows read are kept.
    auto leidos = std::make_shared<DatosLeidos>();
    int paginas = 0;
    // Held in a named variable because Impl keeps only its address, which must stay valid during
    // the pass. It answers true each time so that the count runs to the end.
    const std::function<bool(int, clsPaginaInforme&)> cuenta = [&paginas](int, clsPaginaInforme&) {
        ++paginas;
        return true;
    };
    // One pass over the rows read once: the pages laid out into `destino` go to `sumidero`;
    // `totalPaginas` (-1 while they are counted) numbers them as each one closes.
    const auto pasada = [](clsMotorInforme& motor, clsDocumentoInforme& destino,
                           const std::shared_ptr<DatosLeidos>& leidos,
                           const std::function<bool(int, clsPaginaInforme&)>& sumidero, bool conFilas, bool contando,
                           int totalPaginas, QString& e) {
        // A fresh Impl for each pass: page numbers and totals start at zero, and only the rows in
        // `leidos` carry over.
        Impl impl(motor, destino);
        impl.leidos = leidos;
        impl.sumidero = &sumidero;
        impl.conFilas = conFilas;
        impl.contando = contando;
        impl.totalPaginas = totalPaginas;
        if (impl.fGenera()) return true;
        e = impl.error;
        return false;
    };
    clsDocumentoInforme trabajo;
    // Subreports run in this pass too, so their rows are stored along with the main ones. The page
    // total is right later only if drawing and counting place bands alike: whatever changes a
    // height or hides a band must act the same in both.
    if (!pasada(*this, trabajo, leidos, cuenta, false, true, -1, error)) return false;
    doc.titulo = trabajo.titulo;
    doc.tamanoPagina = trabajo.tamanoPagina;
    doc.apaisado = trabajo.apaisado;
    // Later passes lay the same rows out again; they keep no window alive meanwhile (a paint
    // may be under way).
    auto motor = std::make_shared<clsMotorInforme>(*this);
    motor->pProgreso = nullptr;
    // The function shares ownership of the engine copy and the rows, so it can still run after the
    // caller's engine has gone, and changes made to that engine later do not reach it.
    doc.pPonFuente(
        [motor, leidos, paginas, pasada](bool conFilas, const std::function<bool(int, clsPaginaInforme&)>& pagina,
                                         QString& e) {
            // A scratch document takes the title and size that fGenera writes; the pages
            // themselves go to the caller's function.
            clsDocumentoInforme otro;
            return pasada(*motor, otro, leidos, pagina, conFilas, false, paginas, e);
        },
        paginas);
    return true;
}
