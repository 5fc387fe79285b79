/*
 * Turns typed or scanned readings into ear-tag codes, and takes birth date, sex and breed from the
 * scans that carry them. The main reader first cleans the text, then tries its rules from top to
 * bottom; the first that fits decides, so moving a rule changes which readings it receives. Purely
 * numeric tags get their country letters from a separate table of prefixes and lengths, which the
 * comparison with a terminal's reading also uses. Foreign breeds are looked up in a file that is
 * read afresh for each conversion.
 */
#include "common/LecturaCrotal.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include "common/Globales.h"
#include "platform/RegistroFijo.h"
#include "platform/TextoFuente.h"

namespace {


constexpr int kRegistroRaza = 9;

// Goes by character code: accented letters count, and so do signs above "@" such as "_".
bool fEsLetra(QChar c) { return c.unicode() > 64; }

// The conversion file's records as (foreign code without blanks, breed code as stored); false
// when the file is not in the program folder, its message in `aviso`.
bool fLeeConversiones(QList<QPair<QString, QString>>& registros, QString& aviso) {
    // Emptied first, so a failed read leaves no records. The order of the file is kept, and it
    // matters to the callers when a foreign code is repeated.
    registros.clear();
    const QString ruta = fRutaEnCarpeta(fCarpetaPrograma(), S("RazaFra.Qen"));
    QFile f(ruta);
    if (!QFileInfo(ruta).isFile() || !f.open(QIODevice::ReadOnly)) {
        aviso = S("No se ha encontrado el fichero de Conversiones.") + QLatin1Char('\r') +
                S("No se prodrán realizar la conversión de Raza.");
        return false;
    }
    const QByteArray datos = f.readAll();
    for (qsizetype i = 0; i < datos.size(); i += kRegistroRaza) {
        const QByteArray r = datos.mid(i, kRegistroRaza);
        QString extranjero = fLeeTextoFijo(r, 0, 3);
        extranjero.remove(QLatin1Char(' '));
        registros.append({extranjero, fLeeTextoFijo(r, 3, 4)});
    }
    return true;
}

// ddmmyyyy as dd/mm/yyyy.
QString fConBarras(const QString& t) { return t.mid(0, 2) + QLatin1Char('/') + t.mid(2, 2) + QLatin1Char('/') + t.mid(4); }

// The national number of a Spanish code from its numeric form: the country prefix dropped,
// the last digit in front, zeros before it up to 12.
QString fNumeroEspanol(const QString& t) {
    // "08412345678907" loses "084", its final 7 moves to the front (71234567890) and one zero
    // fills it up to 071234567890. A longer number is not cut.
    QString s = t.mid(3);
    if (!s.isEmpty()) s = s.right(1) + s.left(s.size() - 1);
    return s.rightJustified(12, QLatin1Char('0'));
}

bool fEmpiezaPor(const QString& t, std::initializer_list<const char*> prefijos) {
    for (const char* p : prefijos)
        if (t.startsWith(QLatin1String(p))) return true;
    return false;
}

}  // namespace

void pSoloAlfanumerico(QString& texto) {
    static const QString validos = S("1234567890abcdefghijklmnñopqrstuvwxyzABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        if (validos.contains(c)) r += c;
    texto = r;
}

// The order decides: 372 is taken at any length, and the 056 and 620 prefixes come before the
// general rule for 12 characters, which gives IE. A text that does not begin with a digit is
// returned as given, blanks included. Fewer than 9 characters, or 13, give an empty code unless
// they start with 372.
void pCrotalPaisLetras(const QString& numero, QString& codigo) {
    const QString t = numero.trimmed();
    const int n = t.size();
    if (n > 0 && !t.at(0).isDigit()) codigo = numero;
    else if (t.startsWith(QLatin1String("372"))) codigo = S("IE") + t.mid(3);
    else if (n == 12 && t.startsWith(QLatin1String("056"))) codigo = S("BE") + t.mid(3);
    else if (n == 12 && t.startsWith(QLatin1String("620"))) codigo = S("PT") + t.mid(3);
    else if (n == 12) codigo = S("IE") + t;
    else if (n >= 9 && n <= 11) codigo = S("PT") + t.mid(1);
    else if (n == 14 && t.startsWith(QLatin1String("084"))) codigo = S("ES") + fNumeroEspanol(t);
    else if (n == 14) codigo = S("FR") + t.right(10);
    else if (n >= 15 && t.startsWith(QLatin1String("025"))) codigo = S("FR") + t.right(10);
    else if (n >= 15) codigo = S("ES") + fNumeroEspanol(t);
    else codigo = QString();
}

bool fLeeCrotalLector(QString& lectura, QString& codigo, QString& fechaNac, QString& sexo, QString& raza,
                      bool sinSuprimir, QString& resto, QString& aviso) {
    aviso.clear();
    // 1-3: the reading cleaned.
    QString r = lectura;
    r.remove(QLatin1Char('/'));
    int letras = 0;
    for (int i = 0; i < r.size(); ++i) {
        // Two letters are allowed for the country; the third begins the trailing data.
        // "ES071234567890F12" is cut to "ES071234567890" and leaves "F12" in resto.
        if (!fEsLetra(r.at(i)) || ++letras < 3) continue;
        if (i < r.size() - 1) resto = r.mid(i);
        r.truncate(i);
        break;
    }
    if (!sinSuprimir) pSoloAlfanumerico(r);
    lectura = r;

    // 4: the code.
    const int l = r.size();
    const QString t = r.trimmed();
    // The field's earlier text is kept because it settles some readings without country letters:
    // it is consulted for 12-character readings and for those longer than 15.
    const QString o = codigo;
    const QChar o0 = o.isEmpty() ? QChar() : o.at(0);
    // Reads the tail of a scan: 8 characters of date, 2 of sex and, with conRaza, 4 of breed. The
    // code is what precedes the tail, or the first deCodigo characters. "ES0712345678900503201901"
    // with a tail of 10 gives 05/03/2019, sex "01" and code ES071234567890.
    auto cola = [&](int largo, bool conRaza, int deCodigo = -1) {
        const QString c = r.right(largo);
        fechaNac = fConBarras(c.left(8));
        sexo = c.mid(8, 2);
        if (conRaza) raza = c.mid(10, 4);
        codigo = deCodigo < 0 ? r.left(l - largo) : r.left(deCodigo);
        return true;
    };

    // Drops the five leading digits and the last character: "276001234567890" becomes DE123456789.
    // The qMin covers a reading with nothing after the prefix, as chopped must not remove more
    // than there is.
    if (r.startsWith(QLatin1String("27600"))) { codigo = S("DE") + r.mid(5).chopped(qMin<qsizetype>(1, r.size() - 5)); return true; }
    if (r.startsWith(QLatin1String("620"))) { codigo = S("PT") + r.mid(3); return true; }
    if (r.startsWith(QLatin1String("ES")) && l >= 10 && l <= 14) { codigo = r; return true; }
    // Also takes the empty reading, so r.at(0) further down always has a character to look at.
    if (l <= 11) { codigo = r; return true; }
    // The code keeps its numeric form here: a reading of 25 gives its first 15 characters as the
    // code and the other 10 as date and sex.
    if (t.startsWith(QLatin1String("372"))) {
        if (t.size() >= 21 && t.size() <= 25) return cola(10, false);
        if (t.size() >= 26) return cola(14, true);
        if (t.size() < 20) { codigo = r; return true; }
    }
    if (t.startsWith(QLatin1String("084")) && l == 14) { pCrotalPaisLetras(r, codigo); return true; }
    if (r.at(0) > QLatin1Char('9') && l >= 12 && l <= 14) { codigo = r; return true; }
    // Twelve characters are read as Irish unless the field already began with one of these
    // countries; the next rule then takes them unchanged.
    if (l == 12 && !fEmpiezaPor(o, {"DE", "FI", "FR", "LU", "SE", "UK"})) { codigo = S("IE") + r; return true; }
    if (!fEmpiezaPor(r, {"ES", "FR", "IE"}) && l >= 12 && l <= 14) { codigo = r; return true; }
    if (fEmpiezaPor(r, {"PT", "IE", "FR", "ES", "DE"}) && l >= 16 && l <= 24) return cola(10, false);
    if (fEmpiezaPor(r, {"ES", "IE"}) && l > 15) return cola(14, true);
    // A French code is FR and ten digits, so it is cut at 12 characters whatever stands between it
    // and the tail.
    if (r.startsWith(QLatin1String("FR")) && l > 15) return cola(14, true, 12);
    // With an empty field, "012345678910000791503190" splits into 0123456789 and the tail
    // 10000791503190: sex "01", foreign breed "79", date 15/03/2019, code FR0123456789.
    if ((o.isEmpty() || o0 < QLatin1Char('A')) && l > 15) {
        // French numeric scan: sex, foreign breed and ddmmyy in the last 14 characters.
        const QString c = r.right(14);
        sexo = QLatin1Char('0') + c.at(0);
        const QString extranjera = c.mid(5, 2);
        const QString aa = c.mid(11, 2);
        // A two-digit year later than the current one belongs to the last century: in 2030, 29
        // gives 2029 and 31 gives 1931.
        const int siglo = aa.toInt() <= QDate::currentDate().year() % 100 ? 20 : 19;
        fechaNac = c.mid(7, 2) + QLatin1Char('/') + c.mid(9, 2) + QLatin1Char('/') + QString::number(siglo) + aa;
        // The foreign code stays as the breed when the file is missing or has no match; the
        // reading still counts as solved. The first matching record wins.
        raza = extranjera;
        QList<QPair<QString, QString>> registros;
        if (fLeeConversiones(registros, aviso))
            for (const auto& reg : registros)
                if (reg.first == extranjera.trimmed()) {
                    raza = reg.second;
                    break;
                }
        codigo = S("FR") + r.left(l - 14);
        return true;
    }
    // The one case that returns false: codigo is untouched, but lectura and perhaps resto have
    // already been rewritten.
    if (o0 >= QLatin1Char('A') && o0 <= QLatin1Char('Z') && l > 15) return false;
    return cola(14, true);
}

void pDesglosaFechaSexoRaza(const QString& lectura, QString& fechaNac, QString& sexo, QString& raza,
                            bool& correcto, QString& aviso) {
    aviso.clear();
    // Date and sex are set before the file is opened, so they hold even when correcto comes back
    // false. "15032019MABC" gives "15032019", "M" and a search for ABC.
    fechaNac = lectura.left(8);
    sexo = lectura.mid(8, 1);
    QList<QPair<QString, QString>> registros;
    correcto = fLeeConversiones(registros, aviso);
    if (!correcto) return;
    // The search is in capitals, so only records stored in capitals can match. Without a match
    // raza keeps the caller's value.
    const QString buscado = lectura.mid(9).trimmed().toUpper();
    for (const auto& reg : registros)
        if (reg.first == buscado) raza = reg.second;
}

bool fLecturaDeCrotal(const QString& leido, const QString& crotal) {
    const QString r = leido.trimmed(), e = crotal.trimmed();
    if (r.isEmpty() || e.isEmpty()) return false;  // a blank record stands for no animal
    QString t;
    pCrotalPaisLetras(r, t);
    // The ending is compared only when no country rule applied: "567890" fits ES071234567890, but
    // the nine digits "234567890" become PT34567890 and do not.
    if (t.isEmpty() && e.right(r.size()) == r) t = e;
    return t.trimmed().toUpper() == e.toUpper();
}
