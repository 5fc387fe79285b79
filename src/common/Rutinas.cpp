/*
 * Supplies shared conversions, checks and small queries: SQL fragments, a marked unit of work,
 * typed numbers and dates, tax and bar codes, free codes, disk space and resource files. Text
 * becomes a number mostly through fValorInicial, which takes a point as the decimal mark, so
 * fValorNumero swaps the Spanish marks before calling it. The date and tax checks write the
 * normalised text back into their argument and give the verdict in a bool; pValidaNif hands its
 * notices back in a list instead of showing them. The routines that query rely on the global
 * connections and configuration being ready.
 */
#include "common/Rutinas.h"
#include "common/NumeroGeneral.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QSaveFile>
#include <QStorageInfo>
#include <cmath>
#include <sys/statvfs.h>

#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTransaccionBD.h"
#include "common/Globales.h"
#include "common/Mensajes.h"

// A null value becomes the empty literal '' and not the word NULL. A quote inside the text is
// doubled so that it does not end the literal: D'Or gives 'D''Or'.
QString fEntreComillas(const QVariant& valor) {
    QString texto = valor.isNull() ? QString() : valor.toString();
    texto.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

QString fCondicionAltaBaja(const QString& columna, bool alta) {
    return columna + (alta ? QStringLiteral(" = 'A'") : QStringLiteral(" = 'B'"));
}

// With stays entered on 1 March and 1 June, 10 April picks the March line, because June is after
// the day; 1 February has no earlier entry and picks March too, the first one to come. Two lines
// with the same date do not exclude each other. Both arguments are pasted into the SQL as they
// are: linea must be the outer query's alias and fecha an expression already written for SQL.
QString fCondicionEstancia(const QString& linea, const QString& fecha) {
    // no other line of the animal and kind is a better stay for the day: one entered on or before
    // it and later than this one (or this one entered after the day, or undated), or, when this
    // one entered after the day, one entered after the day too but earlier
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM HistGana E WHERE E.Codigo = %1.Codigo AND E.IdExp = %1.IdExp "
                          "AND E.Alta_Baja = %1.Alta_Baja AND ((E.FechaAlta <= %2 AND (%1.FechaAlta IS NULL OR "
                          "%1.FechaAlta > %2 OR E.FechaAlta > %1.FechaAlta)) OR (%1.FechaAlta > %2 AND "
                          "E.FechaAlta > %2 AND E.FechaAlta < %1.FechaAlta)))")
        .arg(linea, fecha);
}

QString fNumeroConPunto(double valor) {
    // Always written with a point, whatever the locale: 2.5 starts as "2.500" and ends as "2.5",
    // and 100 goes from "100.000" to "100". The loop below looks for the point first, so the zeros
    // of a whole number are never touched.
    QString s = QString::number(valor, 'f', 3);
    // drop the trailing zeros of the three decimals, and the point of a whole number
    while (s.contains(QLatin1Char('.')) && s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    // A tiny negative such as -0.0001 rounds to "-0.000" and reaches this line as "-0".
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

void pMarcaTransaccion(bool valor) {
    clsTransaccionBD marca;
    marca.mEnTransaccion(valor);
}

// Runs acciones inside its own unit of work, with the transaction mark on from the moment the unit
// is known to be valid until it is confirmed or cancelled. When the unit cannot be opened,
// acciones is not called and the result is false.
bool fEnUnidadMarcada(clsConexionBD& con, const std::function<bool(clsConexionBD&)>& acciones) {
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    pMarcaTransaccion(true);
    // When acciones returns false the confirmation is not tried; a confirmation that fails is
    // cancelled in the same way.
    const bool ok = acciones(con) && unidad.fConfirma();
    if (!ok) unidad.pAnula();
    pMarcaTransaccion(false);
    return ok;
}

// On while a unit of work is open (the data layer counts them) or while marked by hand.
bool fEnTransaccion() { return clsTransaccionBD::fMarcada(); }

clsErrorBD fErrorConexion(const clsConexionBD& con) { return clsErrorBD::fCon(con.fUltimoError(), con.fUltimaDescripcion()); }

QString fTextoErrorConexion(const clsConexionBD& con) {
    // The connection's own description wins; the sentence looked up by error number is used only
    // when there is none.
    return con.fUltimaDescripcion().isEmpty() ? fTextoErrorBD(con.fUltimoError()) : con.fUltimaDescripcion();
}

// ---- value helpers ----

namespace {

QString fCodigoExplotacion() { return QString(gConfiguracion().Explotacion).trimmed(); }
QString fEjercicio() { return QString(gConfiguracion().Ejercicio).trimmed(); }

// Numbers are typed with the marks of Spain: "." for thousands, "," for decimals.
const QLocale& fLocaleNumeros() {
    static const QLocale local(QLocale::Spanish, QLocale::Spain);
    return local;
}
// (the locale's group separator itself: Spanish leaves 1000 without one and groups from 10.000)
bool fMilesConPunto() { return fLocaleNumeros().groupSeparator() == QLatin1String("."); }

// The number at the start of the text, read with "." as decimal mark: blanks anywhere are
// ignored, reading stops at the first character that cannot continue the number, no number is 0.
double fValorInicial(const QString& texto) {
    // Blanks go before anything is read, so "1 234.5" is 1234.5 and not 1.
    QString s;
    for (const QChar c : texto)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            s += c;
    int i = 0;
    const int n = s.size();
    QString numero;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) numero += s[i++];
    bool hayCifras = false;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) { numero += s[i++]; hayCifras = true; }
    if (i < n && s[i] == QLatin1Char('.')) {
        numero += s[i++];
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) { numero += s[i++]; hayCifras = true; }
    }
    // A lone sign or point has no digits and counts as no number; ".5" and "5." are both accepted.
    if (!hayCifras) return 0.0;
    if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e') || s[i] == QLatin1Char('D') ||
                  s[i] == QLatin1Char('d'))) {
        int j = i + 1;
        QString exponente = QStringLiteral("e");
        if (j < n && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+'))) exponente += s[j++];
        bool cifrasExponente = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) { exponente += s[j++]; cifrasExponente = true; }
        if (cifrasExponente) numero += exponente;
    }
    bool ok = false;
    const double v = numero.toDouble(&ok);
    // An exponent too large for a double, as in "1e999", fails the conversion and gives 0.
    return ok ? v : 0.0;
}

bool fEsCifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool fEsMayuscula(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// The company of the working farm asks to be warned about wrong tax identifiers and go on.
bool fSoloAvisaNif() {
    return gConEmpresas().fExiste(
        QStringLiteral("SELECT Codigo FROM Empresa WHERE Codigo = ? AND ProcesOpci15 = ?"),
        {fCodigoExplotacion(), QStringLiteral("A6")});
}

// Personal identifier (digits, or "X" and digits, then the control letter). nif is already in
// capitals, without leading zeros and padded to 10; it is cut after the control character.
bool fNifPersonalCorrecto(QString& nif, int longitudOriginal, QList<clsDialogo>& avisos) {
    static const QString letras = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");
    const int inicio = nif.startsWith(QLatin1Char('X')) ? 1 : 0;
    int posControl = -1;
    for (int i = inicio; i < 10 && i < nif.size(); ++i) {
        const QChar c = nif[i];
        // The blanks used as padding also end here: digits with no letter after them reach a blank
        // and fail.
        if (!fEsCifra(c) && !fEsMayuscula(c) && c != QLatin1Char('*')) return false;
        if (fEsMayuscula(c) || c == QLatin1Char('*')) {
            nif = nif.left(i + 1);
            posControl = i;
            break;
        }
    }
    // After the cut the text must be as long as the one pValidaNif measured, so anything typed
    // after the control character makes it fail.
    if (nif.size() != longitudOriginal) return false;
    if (posControl < 0) return false;  // no control character
    const QString cifras = nif.mid(inicio, posControl - inicio);
    const qint64 valor = cifras.isEmpty() ? 0 : cifras.toLongLong();
    // The remainder by 23 picks the letter: 12345678 leaves 14, and position 14, counting from 0,
    // is Z.
    const QChar letra = letras[int(valor % 23)];
    const QChar control = nif[posControl];
    if (control == letra) return true;
    // An asterisk in place of the letter asks which letter belongs there: the answer is added to
    // the notices, but the identifier itself still does not pass.
    if (control == QLatin1Char('*'))
        avisos << fDialogoCaja(QStringLiteral("Letra de control ") + letra, Icono::Informacion, Boton::Aceptar,
                               QStringLiteral("Atención : "));
    return false;
}

// Company identifier: a letter, seven digits and the control (letter A-J or digit).
bool fNifEmpresaCorrecto(QString& nif) {
    for (int i = 1; i <= 7; ++i)
        if (i >= nif.size() || !fEsCifra(nif[i])) return false;
    // Removes the padding after the control, which sits at position 8.
    nif = nif.left(9);
    if (nif.size() < 9) return false;
    // Adds the two figures of a doubled digit: 14 gives 1 + 4 = 5, the same as 14 - 9.
    auto g = [](int x) { return x >= 10 ? x - 9 : x; };
    auto d = [&](int k) { return nif[k].digitValue(); };  // k-th digit, 1 to 7, at position k
    const int suma = d(2) + d(4) + d(6) + g(2 * d(1)) + g(2 * d(3)) + g(2 * d(5)) + g(2 * d(7));
    // c runs from 1 to 10. Digits 1234567 add up to 12 + 14 = 26, so c is 4 and the control may be
    // D or 4. A sum ending in 0 gives 10, which is the letter J or, through c % 10 below, the
    // digit 0.
    const int c = 10 - (suma % 10);
    const QChar control = nif[8];
    if (fEsMayuscula(control)) return control == QLatin1Char(char('A' + c - 1));
    if (fEsCifra(control)) return control.digitValue() == c % 10;
    return false;
}

}  // namespace

// Completes a date typed in short form to dd/MM/yyyy. An empty text is correct, and texto is
// replaced only when the whole date is valid, so a wrong entry stays as the user typed it.
void pValidaFecha(QString& texto, bool& correcto) {
    if (texto.isEmpty()) {
        correcto = true;
        return;
    }
    correcto = false;
    QString copia = texto;
    while (copia.endsWith(QLatin1Char('.')) || copia.endsWith(QLatin1Char(' '))) copia.chop(1);
    // Two-digit years take the century of today's date: with the clock in 2024, 95 becomes 2095.
    const QString siglo = QString::number(QDate::currentDate().year()).left(2);
    switch (copia.size()) {
    // The length alone tells how the date was typed. Six characters are ddMMyy: 150324 becomes
    // 15/03/2024.
    case 6:
        copia = copia.left(2) + QLatin1Char('/') + copia.mid(2, 2) + QLatin1Char('/') + siglo + copia.right(2);
        break;
    // A one-digit day with a short year: 5/03/24 becomes 05/03/2024.
    case 7:
        copia = QLatin1Char('0') + copia.left(5) + siglo + copia.right(2);
        break;
    case 8:
        // Eight characters are either 15/03/24 or 15032024; the third one, separator or digit,
        // tells them apart.
        if (!fEsCifra(copia[2]))
            copia = copia.left(6) + siglo + copia.right(2);
        else
            copia = copia.left(2) + QLatin1Char('/') + copia.mid(2, 2) + QLatin1Char('/') + copia.right(4);
        break;
    case 9:
        copia = QLatin1Char('0') + copia;
        break;
    case 10:
        break;
    default:
        return;
    }
    const double mes = fValorInicial(copia.mid(3, 2));
    if (mes < 1 || mes > 12) return;
    // Refuses days the month does not have, such as 31/02, and separators other than the slash,
    // since the pattern asks for them literally.
    if (!QDate::fromString(copia, QStringLiteral("dd/MM/yyyy")).isValid()) return;
    correcto = true;
    texto = copia;
}

// Changes its argument as well as returning it. A blank year takes the configured Ejercicio, "5"
// becomes 2005 and "1998" stays.
QString fAnioCompleto(QString& anio) {
    if (anio.trimmed().isEmpty()) {
        anio = fEjercicio();
        return anio;
    }
    const qint64 valor = qRound64(fValorInicial(anio));
    if (valor < 99)
        anio = QStringLiteral("20") + QString::number(valor).rightJustified(2, QLatin1Char('0'));
    else
        anio = QString::number(valor).rightJustified(4, QLatin1Char('0'));
    return anio;
}

// Takes the end date first, the reverse of fMeses.
double fMesesEntre(const QDate& fin, const QDate& inicio) { return fMeses(inicio, fin); }

double fValorInicioTexto(const QString& texto) { return fValorInicial(texto); }

double fValorNumero(const QString& texto) {
    QString s = texto;
    if (!fMilesConPunto()) {
        s.remove(QLatin1Char(','));
    } else {
        // The thousands points must go before the comma becomes a point, or the decimal mark would
        // be removed with them: "1.234,5" becomes "1234.5".
        s.remove(QLatin1Char('.'));
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return fValorInicial(s);
}

QString fNumeroGeneral(double valor) {
    const QString t = QString::number(valor, 'g', 15);
    return fMilesConPunto() ? QString(t).replace(QLatin1Char('.'), QLatin1Char(',')) : t;
}

// Stricter than fValorNumero: the whole text must be a number, so "12 kg" is refused here where
// fValorNumero gives 12. numero is always assigned, 0 on failure.
bool fNumeroTecleado(const QString& texto, double& numero) {
    QString s = texto.trimmed();
    if (!fMilesConPunto()) {
        s.remove(QLatin1Char(','));
    } else {
        s.remove(QLatin1Char('.'));
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    // The conversion can also accept words such as "inf" and "nan", hence the finite checks that
    // follow.
    numero = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(numero)) numero = 0;
    return ok && std::isfinite(numero);
}

// Keeps the decimal mark as typed and drops it only when nothing follows it: "1.234,5" gives
// "1234,5" and "1.234," gives "1234".
QString fQuitaMiles(const QString& texto) {
    QString s = texto;
    if (!fMilesConPunto()) {
        s.remove(QLatin1Char(','));
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    } else {
        s.remove(QLatin1Char('.'));
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s;
}

void pRedondea(double& valor, int decimales) {
    const double factor = decimales > 0 ? std::pow(10.0, decimales) : 1.0;
    // Rounding the absolute value and restoring the sign sends halves away from zero on both
    // sides: 2.5 gives 3 and -2.5 gives -3, where floor on the negative itself would give -2. Zero
    // or negative decimales rounds to a whole number.
    const double redondeado = std::floor(std::fabs(valor) * factor + 0.5) / factor;
    valor = valor < 0 ? -redondeado : redondeado;
}

void pValidaNif(const QString& pais, QString& nif, bool& correcto, QList<clsDialogo>& avisos) {
    const clsDialogo incorrecto =
        fDialogoCaja(QStringLiteral("Nif incorrecto"), Icono::Informacion, Boton::Aceptar, QStringLiteral("Atención"));
    // Only the first hyphen is removed, as in 12345678-Z; a second one stays and is checked like
    // any other character.
    if (!nif.trimmed().isEmpty() && nif.contains(QLatin1Char('-')))
        nif.remove(nif.indexOf(QLatin1Char('-')), 1);
    // An empty identifier is accepted, though with the notice.
    if (nif.isEmpty()) {
        correcto = true;
        avisos << incorrecto;
        return;
    }
    // Identifiers of other countries are accepted unchecked, and keep their case and blanks.
    if (pais != QLatin1String("ES")) {
        correcto = true;
        return;
    }
    // Measured after the hyphen is gone but before leading blanks and zeros are dropped;
    // fNifPersonalCorrecto compares its result with this length.
    const int longitud = nif.size();
    QString s = nif.toUpper();
    int i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
    while (i < s.size() && s[i] == QLatin1Char('0')) ++i;
    s = s.mid(i);
    // The padding also guarantees that s[0] exists when nothing is left after the zeros.
    if (s.size() < 10) s = s.leftJustified(10, QLatin1Char(' '));

    bool bien = false;
    const QChar primero = s[0];
    if (primero == QLatin1Char('*') || fEsCifra(primero) || primero == QLatin1Char('X'))
        bien = fNifPersonalCorrecto(s, longitud, avisos);
    else if (fEsMayuscula(primero))
        bien = fNifEmpresaCorrecto(s);
    // The caller gets the capitalised and trimmed form back even when the check failed.
    nif = s;
    if (bien) {
        correcto = true;
        return;
    }
    // The company's setting is queried only after a failed check. With it the identifier passes
    // with a notice; without it only correcto tells the caller.
    if (fSoloAvisaNif()) {
        correcto = true;
        avisos << incorrecto;
    } else {
        correcto = false;
    }
}

// Keeps only unaccented letters and digits and fits them to ten characters, filling with zeros
// before a digit and blanks before a letter: 12345678-Z gives "012345678Z" and B-12345678 gives "
// B12345678". Longer text loses its beginning.
void pFormateaNif(QString& nif) {
    QString limpio;
    for (const QChar c : nif) {
        const ushort u = c.unicode();
        if ((u >= 48 && u <= 57) || (u >= 65 && u <= 90) || (u >= 97 && u <= 122)) limpio += c;
    }
    // Nothing to show: ten blanks.
    const QString relleno = (limpio.isEmpty() || !fEsCifra(limpio[0])) ? QStringLiteral("          ")
                                                                       : QStringLiteral("0000000000");
    nif = (relleno + limpio).right(10);
}

void pCompruebaEAN13(const QString& codigo, bool& correcto) {
    // A shorter code is filled with zeros on the left so that the last digit falls on the control
    // position and the weights line up.
    const QString s = codigo.left(13).rightJustified(13, QLatin1Char('0'));
    int suma = 0;
    for (int i = 0; i < 12; ++i) {
        const int cifra = fEsCifra(s[i]) ? s[i].digitValue() : 0;
        suma += (i % 2 == 0) ? cifra : 3 * cifra;
    }
    // For 1234567890128 the sum is 26 + 3 * 22 = 92, which gives 8. The outer remainder turns 10
    // into 0 when the sum ends in 0.
    const int control = (10 - suma % 10) % 10;
    correcto = !codigo.isEmpty() && codigo.back() == QLatin1Char(char('0' + control));
}

// Finds the lowest unused number from 1 to 9999: with 001, 002 and 004 taken and longitud 3 it
// gives "003". Nothing is reserved, so the code is free only until someone stores it. An empty
// text means an unknown table, a failed query or no number left.
QString fPrimerCodigoLibre(const QString& tabla, int longitud, bool porExplotacion) {
    clsConexionBD& con = porExplotacion ? gConFiches() : gConTablas();
    // The table name becomes part of the statement: only a table of that file.
    if (!con.fExisteTabla(tabla)) return QString();
    const QString campo = tabla.toUpper() == QLatin1String("SUBGRUPOGASTOS") ? QStringLiteral("Subcodigo")
                                                                           : QStringLiteral("codigo");
    QString sql = QStringLiteral("Select ") + campo + QStringLiteral(" from ") + con.fNombreTabla(tabla);
    QVariantList valores;
    if (porExplotacion) {
        sql += QStringLiteral(" Where IdExp = ?");
        valores << fCodigoExplotacion();
    }
    auto formatea = [longitud](int n) {
        // Filling never cuts: 1234 with longitud 3 stays "1234".
        return QString::number(n).rightJustified(qMax(longitud, 0), QLatin1Char('0'));
    };
    QVector<QVector<QVariant>> filas;
    long cuantas = 0;
    if (!con.fDameMatriz(sql, valores, filas, cuantas)) return QString();
    if (cuantas <= 0) return formatea(1);
    // One slot more than the highest code, so that the code itself is the index; slot 0 is not
    // used.
    QVector<bool> usado(10000, false);
    for (long f = 0; f < cuantas && f < filas.size(); ++f) {
        if (filas[f].isEmpty()) continue;
        const double v = fValorInicial(filas[f][0].toString());
        // codes that are not whole numbers from 1 to 9999 take no number
        if (v >= 1 && v <= 9999 && v == std::floor(v)) usado[int(v)] = true;
    }
    for (int n = 1; n <= 9999; ++n)
        if (!usado[n]) return formatea(n);
    return QString();
}

// A text of a single word has no last word apart from the first and gives an empty text: "calle
// mayor" becomes "mayor", but "mayor" becomes "".
void pUltimaPalabra(QString& texto) {
    auto recorta = [](const QString& s) {
        int a = 0, b = s.size();
        while (a < b && s[a] == QLatin1Char(' ')) ++a;
        while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
        return s.mid(a, b - a);
    };
    const QString t = recorta(texto);
    const int blanco = t.lastIndexOf(QLatin1Char(' '));
    texto = blanco < 0 ? QString() : recorta(t.mid(blanco + 1));
}

qint64 fEspacioLibre(const QString& ruta) {
    // A folder still to be made counts on the volume of its nearest existing parent.
    QFileInfo info(ruta.isEmpty() ? QDir::currentPath() : ruta);
    QString camino = info.absoluteFilePath();
    while (!QFileInfo::exists(camino)) {
        const QString padre = QFileInfo(camino).absolutePath();
        // The root is its own parent; without this stop the climb would never end if even the root
        // could not be seen.
        if (padre == camino) break;
        camino = padre;
    }
    const QStorageInfo volumen(camino);
    if (volumen.isValid() && volumen.isReady()) return qMax<qint64>(volumen.bytesAvailable(), 0);
    // Without a mount table (a bare chroot) the volume is unknown: ask the file system itself.
    struct statvfs sv;
    if (::statvfs(QFile::encodeName(camino).constData(), &sv) != 0) return 0;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize; the casts come
    // first so that the product is made in 64 bits.
    return qint64(sv.f_bavail) * qint64(sv.f_frsize);
}

QString fUnidadCdRom() {
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString dispositivo = QString::fromLocal8Bit(v.device());
        const QByteArray tipo = v.fileSystemType().toLower();
        // The file system type also catches a disc whose device has another name, and a mounted
        // disc image.
        const bool optico = dispositivo.startsWith(QLatin1String("/dev/sr")) ||
                            dispositivo.startsWith(QLatin1String("/dev/scd")) ||
                            dispositivo.startsWith(QLatin1String("/dev/cdrom")) || tipo == "iso9660";
        if (optico && v.isValid()) {
            QString raiz = v.rootPath();
            if (!raiz.endsWith(QLatin1Char('/'))) raiz += QLatin1Char('/');
            return raiz;
        }
    }
    return QString();
}

bool fExtraeRecurso(const QString& carpeta, const QString& nombre) {
    // A plain file name: the resource folder and the destination folder stay what they are.
    if (nombre.isEmpty() || nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) ||
        nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return false;
    QFile recurso(fPrefijoRecursos() + nombre);
    if (!recurso.open(QIODevice::ReadOnly)) return false;
    const QByteArray datos = recurso.readAll();
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure halfway
    // leaves an existing file of that name as it was.
    QSaveFile destino(QDir(carpeta).filePath(nombre));
    if (!destino.open(QIODevice::WriteOnly)) return false;
    if (destino.write(datos) != datos.size()) {
        destino.cancelWriting();
        return false;
    }
    return destino.commit();
}

// False also means that the file was already there, so it cannot be read as a failure.
bool fExtraeRecursoSiFalta(const QString& carpeta, const QString& nombre) {
    if (QFileInfo::exists(QDir(carpeta).filePath(nombre))) return false;
    return fExtraeRecurso(carpeta, nombre);
}

// Gives "0" both when the farm is not found and when its Comunidad does not begin with a number.
QString fDameComunidad() {
    // Explotaciones.Id holds the farm number without leading zeros.
    const QString numero = QString::number(qRound64(fValorInicial(fCodigoExplotacion())));
    QString valor;
    if (!gConEmpresas().fDameValor(QStringLiteral("Select Comunidad FROM Explotaciones WHERE id = ?"),
                                   {numero}, valor))
        return QStringLiteral("0");
    return QString::number(qRound64(fValorInicial(valor)));
}

bool fEsSqlServer() { return clsConexionBD::fEsRutaServidor(gRutaTablas()); }

bool fDameOpcionesEmpresa(const QString& tipo, QList<clsOpcionEmpresa>& opciones) {
    opciones.clear();
    // Each kind owns six consecutive pairs of columns: 1 to 6, 7 to 12 and 13 to 18. The
    // comparison is case-sensitive, and another kind returns false with the list already emptied.
    int base = 0;
    if (tipo == QLatin1String("Clie")) base = 1;
    else if (tipo == QLatin1String("Prov")) base = 7;
    else if (tipo == QLatin1String("Arti")) base = 13;
    else return false;
    QStringList columnas;
    for (int n = base; n <= base + 5; ++n)
        columnas << QStringLiteral("DeseaOpci%1, NombreOpci%1").arg(n);
    const QString sql = QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM Empresa WHERE Codigo = ?");
    QVector<QVector<QVariant>> filas;
    long cuantas = 1;
    if (!gConEmpresas().fDameMatriz(sql, {fCodigoExplotacion()}, filas, cuantas)) return false;
    if (cuantas <= 0 || filas.isEmpty() || filas[0].size() < 12) return false;
    for (int k = 0; k < 6; ++k) {
        clsOpcionEmpresa o;
        // Columns come in pairs, flag then caption: option k is at 2k and 2k + 1, which is why the
        // row needs twelve values.
        o.visible = filas[0][2 * k].toString().trimmed() == QLatin1String("S");
        o.nombre = filas[0][2 * k + 1].toString();
        opciones << o;
    }
    return true;
}

void pMuestraOpcionesEmpresa(const QString& tipo, const QList<QObject*>& etiquetas,
                             const QList<QObject*>& campos, int primeraEtiqueta, int primerCampo) {
    QList<clsOpcionEmpresa> opciones;
    if (!fDameOpcionesEmpresa(tipo, opciones)) return;
    // Option k goes with the label and the field k places after the given first positions;
    // positions outside the lists and null entries are skipped. Controls are only ever made
    // visible here, so the form must start with them hidden.
    for (int k = 0; k < opciones.size(); ++k) {
        if (!opciones[k].visible) continue;
        const int e = primeraEtiqueta + k, c = primerCampo + k;
        if (e >= 0 && e < etiquetas.size() && etiquetas[e]) {
            etiquetas[e]->setProperty("text", opciones[k].nombre);
            etiquetas[e]->setProperty("visible", true);
        }
        if (c >= 0 && c < campos.size() && campos[c]) campos[c]->setProperty("visible", true);
    }
}

bool fExisteFormulario(const QString& codigo) {
    return gConEmpresas().fExiste(QStringLiteral("select Codigo from Formulario where Codigo = ?"),
                                  {codigo});
}

void pPrimeraActivacion() {}

bool fEsNombreFicheroSimple(const QString& nombre) {
    if (nombre.trimmed().isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..")) return false;
    for (const QChar c : nombre)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32) return false;
    return true;
}
