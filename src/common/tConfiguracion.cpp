/*
 * Moves the installation's record between its 822 bytes on disk and a tConfiguracion, driven by
 * one table that ties each field's offset and width to its member. Reading takes the bytes,
 * unpacks them into values by field name, hands these to the members and then runs a repair pass
 * that puts unusable values back to defaults. Writing packs through the same table and carries
 * over what the file holds after the record. The data folder is spread over two fields, which the
 * functions that read and set it keep in step. The colour conversions at the end are plain
 * arithmetic and need no file.
 */
#include "common/tConfiguracion.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVariant>
#include <iterator>
#include <functional>
#include <type_traits>

#include <QRegularExpression>

#include "platform/Cp1252.h"
#include "platform/ClaveServidor.h"
#include "platform/clsConexionBD.h"
#include "common/ReparaConfiguracion.h"

namespace {

const QString kNombreFichero = QStringLiteral("COMCTF32.CAB");
const QString kMarcaCp1252 = QStringLiteral("PATH:");
const QString kMarcaUtf8 = QStringLiteral("UTF8:");
// Must stay equal to the width of Reservado46 in the table of fEnlaces(). Both marks above take 5
// characters, which leaves 195 for the folder.
constexpr int kAnchoReservado46 = 200;

// ---- The binding of each field of the layout to its member ----

template <typename T> struct tRasgos;
// Each specialisation says how one member type travels: its field type in the layout, its number
// of elements and its passage to and from the QVariant that packing works with. A member whose
// type has no specialisation does not compile.
template <> struct tRasgos<QString> {
    static constexpr tTipoCampoFijo tipo = tTipoCampoFijo::Texto;
    static constexpr int elementos = 1;
    static QVariant fAVariant(const QString& v) { return v; }
    static void pDeVariant(const QVariant& v, QString& m) { m = v.toString(); }
};
template <> struct tRasgos<qint16> {
    static constexpr tTipoCampoFijo tipo = tTipoCampoFijo::Entero16;
    static constexpr int elementos = 1;
    static QVariant fAVariant(qint16 v) { return int(v); }
    static void pDeVariant(const QVariant& v, qint16& m) { m = qint16(v.toInt()); }
};
template <> struct tRasgos<double> {
    static constexpr tTipoCampoFijo tipo = tTipoCampoFijo::Doble;
    static constexpr int elementos = 1;
    static QVariant fAVariant(double v) { return v; }
    static void pDeVariant(const QVariant& v, double& m) { m = v.toDouble(); }
};
// The type comes from the element, so the table gives the width of one element. Monedas, at 12
// with 5 elements of 3, fills bytes 12 to 26 and the next field starts at 27.
template <typename T, std::size_t N> struct tRasgos<tMatrizBase1<T, N>> {
    static constexpr tTipoCampoFijo tipo = tRasgos<T>::tipo;
    static constexpr int elementos = int(N);
    static QVariant fAVariant(const tMatrizBase1<T, N>& m) {
        QVariantList lista;
        for (const T& x : m.e) lista.append(tRasgos<T>::fAVariant(x));
        return lista;
    }
    static void pDeVariant(const QVariant& v, tMatrizBase1<T, N>& m) {
        const QVariantList lista = v.toList();
        // value() gives an invalid QVariant past the end of the list, so a short list leaves the
        // remaining elements empty or 0 instead of reading out of range.
        for (std::size_t i = 0; i < N; ++i) tRasgos<T>::pDeVariant(lista.value(qsizetype(i)), m.e[i]);
    }
};

// One row of the table: the field as the layout sees it, plus the two functions that read and set
// its member.
struct tEnlace {
    tCampoFijo campo;
    std::function<QVariant(const tConfiguracion&)> lee;
    std::function<void(tConfiguracion&, const QVariant&)> pon;
};

// The member pointer supplies M, so the type and element count of the layout cannot differ from
// the member's declaration. Offset and width are still given by hand.
template <typename M>
tEnlace fEnlace(const char* nombre, int desplazamiento, int ancho, M tConfiguracion::*miembro) {
    using R = tRasgos<M>;
    return {tCampoFijo{QString::fromLatin1(nombre), R::tipo, desplazamiento, ancho, R::elementos},
            [miembro](const tConfiguracion& c) { return R::fAVariant(c.*miembro); },
            [miembro](tConfiguracion& c, const QVariant& v) { R::pDeVariant(v, c.*miembro); }};
}

// Offset and width of one element, in file order.
#define CAMPO(nombre, desplazamiento, ancho) \
    fEnlace(#nombre, desplazamiento, ancho, &tConfiguracion::nombre)

// Built on the first call and constant afterwards. The rows leave no gaps: each offset is the
// previous one plus width times elements. LongitudCampos, at 223 with 10 elements of 2, is
// followed by MarcasTurno at 243, and the last row ends at 822. Changing one width therefore
// shifts all later offsets and breaks existing files.
const QList<tEnlace>& fEnlaces() {
    static const QList<tEnlace> enlaces = {
        CAMPO(Explotacion, 0, 2),        CAMPO(Ejercicio, 2, 4),
        CAMPO(Reservado1, 6, 2),         CAMPO(BotonesContorno, 8, 1),
        CAMPO(Reservado2, 9, 1),         CAMPO(Reservado3, 10, 1),
        CAMPO(Reservado4, 11, 1),        CAMPO(Monedas, 12, 3),
        CAMPO(Reservado5, 27, 1),        CAMPO(Reservado6, 28, 1),
        CAMPO(Reservado7, 29, 2),        CAMPO(Reservado8, 31, 2),
        CAMPO(Reservado9, 33, 2),        CAMPO(Reservado10, 35, 1),
        CAMPO(Reservado11, 36, 1),       CAMPO(Reservado12, 37, 3),
        CAMPO(Reservado13, 40, 2),       CAMPO(Reservado14, 42, 1),
        CAMPO(Reservado15, 43, 1),       CAMPO(Reservado16, 44, 3),
        CAMPO(Reservado17, 47, 3),       CAMPO(Reservado18, 50, 9),
        CAMPO(Reservado19, 59, 1),       CAMPO(Usuario, 60, 8),
        CAMPO(Reservado20, 68, 2),       CAMPO(TextoTurno1, 70, 9),
        CAMPO(TextoTurno2, 79, 9),       CAMPO(TextoTurno3, 88, 3),
        CAMPO(PunteroNormal, 91, 2),     CAMPO(PunteroEspera, 93, 2),
        CAMPO(SinBarras, 95, 2),         CAMPO(AnchoBisel, 97, 2),
        CAMPO(EstiloPestanas, 99, 2),    CAMPO(DecimalesImporte, 101, 2),
        CAMPO(DecimalesCantidad, 103, 2), CAMPO(DecimalesPrecio, 105, 2),
        CAMPO(NumeroTurno, 107, 2),      CAMPO(Reservado21, 109, 8),
        CAMPO(ColorFondo, 117, 8),       CAMPO(ColorFondoCampo, 125, 8),
        CAMPO(ColorTextoCampo, 133, 8),  CAMPO(ColorTextoEtiqueta, 141, 8),
        CAMPO(ColorResalte, 149, 8),     CAMPO(Reservado22, 157, 8),
        CAMPO(ColorBarraSup, 165, 8),    CAMPO(ColorBarraInf, 173, 8),
        CAMPO(Reservado23, 181, 8),      CAMPO(Reservado24, 189, 8),
        CAMPO(Reservado25, 197, 8),      CAMPO(ColorFondoFoco, 205, 8),
        CAMPO(ColorTextoFoco, 213, 8),   CAMPO(Reservado26, 221, 1),
        CAMPO(FuenteFija, 222, 1),       CAMPO(LongitudCampos, 223, 2),
        CAMPO(MarcasTurno, 243, 1),      CAMPO(CaminoDatos, 253, 40),
        CAMPO(Reservado27, 293, 2),      CAMPO(Reservado28, 295, 1),
        CAMPO(Reservado29, 296, 2),      CAMPO(Reservado30, 298, 2),
        CAMPO(Reservado31, 300, 2),      CAMPO(Reservado32, 302, 1),
        CAMPO(Teclas, 303, 2),           CAMPO(Reservado33, 311, 1),
        CAMPO(Reservado34, 312, 5),      CAMPO(Reservado35, 317, 2),
        CAMPO(Reservado36, 319, 2),      CAMPO(Reservado37, 321, 8),
        CAMPO(NombreExplotacion, 329, 40), CAMPO(Reservado38, 369, 60),
        CAMPO(Reservado39, 429, 40),     CAMPO(Reservado40, 469, 100),
        CAMPO(MarcaCamino, 569, 1),      CAMPO(Reservado41, 570, 2),
        CAMPO(Reservado42, 572, 2),      CAMPO(Reservado43, 574, 2),
        CAMPO(Reservado44, 576, 2),      CAMPO(Reservado45, 578, 1),
        CAMPO(MarcaServidor, 583, 2),    CAMPO(Reservado46, 585, 200),
        CAMPO(BajasSinProvisionales, 785, 1), CAMPO(DisenoInformes, 786, 1),
        CAMPO(TamanoFuente, 787, 2),     CAMPO(Fuente, 789, 30),
        CAMPO(Cursiva, 819, 1),          CAMPO(Negrita, 820, 1),
        CAMPO(FormatoAnterior, 821, 1),
    };
    return enlaces;
}

#undef CAMPO

// The values travel by field name, which must therefore be unique in the table.
// fGrabaConfiguracion also uses the result to see whether the record has changed.
QByteArray fEmpaqueta(const tConfiguracion& cfg) {
    QVariantMap valores;
    for (const tEnlace& e : fEnlaces()) valores.insert(e.campo.nombre, e.lee(cfg));
    return fEmpaquetaRegistro(fDisposicionConfiguracion(), valores, kLongitudConfiguracion);
}

// The record from the bytes read (fewer than 822 when the file is short).
tConfiguracion fDesempaqueta(const QByteArray& leidos) {
    const tConfiguracion blanco = fConfiguracionEnBlanco();
    // An empty array has 0 zeros in 0 bytes, so it passes this test too. Without it a zero-filled
    // record would be taken as real values, with black colours throughout.
    if (leidos.count('\0') == leidos.size()) return blanco;

    const QVariantMap valores = fDesempaquetaRegistro(fDisposicionConfiguracion(), leidos);
    const int n = int(leidos.size());
    tConfiguracion cfg;
    for (const tEnlace& e : fEnlaces()) {
        // Half a number would be a wrong number, while part of a text is still usable. With 75
        // bytes, TextoTurno1 (70 to 78) keeps its first 5; with 100 bytes, EstiloPestanas (99 and
        // 100) takes its blank value.
        const bool entero = e.campo.fFin() <= n;
        const bool textoCortado = e.campo.tipo == tTipoCampoFijo::Texto && e.campo.desplazamiento < n;
        e.pon(cfg, entero || textoCortado ? valores.value(e.campo.nombre) : e.lee(blanco));
    }
    return cfg;
}

// Drops trailing spaces and control characters, zero bytes included; leading ones stay.
QString fSinBlancosFinales(QString s) {
    while (!s.isEmpty() && s.back().unicode() <= 32) s.chop(1);
    return s;
}

// The stored form of a folder that CaminoDatos cannot hold whole; empty when it can.
QString fFormaLarga(const QString& carpeta) {
    if (fCabeEnCp1252(carpeta))
        return fACp1252(carpeta).size() <= kLongitudCaminoDatos ? QString() : kMarcaCp1252 + carpeta;
    // Each UTF-8 byte becomes one character here, so the length of the text is also its length in
    // bytes on disk. A Greek capital omega (CE A9) is held as two characters. A folder outside
    // Windows-1252 takes this form however short it is.
    return kMarcaUtf8 + fDeCp1252(carpeta.toUtf8());
}

bool fEsFormaLarga(const QString& r) { return r.startsWith(kMarcaCp1252) || r.startsWith(kMarcaUtf8); }

}  // namespace

// Derived from the binding table, so that packing and unpacking cannot disagree with it on order
// or offsets.
const tDisposicionFija& fDisposicionConfiguracion() {
    static const tDisposicionFija disposicion = [] {
        tDisposicionFija d;
        for (const tEnlace& e : fEnlaces()) d.append(e.campo);
        return d;
    }();
    return disposicion;
}

tConfiguracion fConfiguracionEnBlanco() {
    tConfiguracion c;
    // System colour index 18, which fColorRGB resolves to black.
    constexpr double kTextoBoton = 0x80000012;
    c.SinBarras = 0;
    c.BotonesContorno = QStringLiteral("N");
    c.Reservado3 = QStringLiteral("P");
    c.Reservado4 = QStringLiteral("N");
    c.PunteroNormal = 0;
    c.PunteroEspera = 10;
    c.ColorFondo = 0xC0C0C0;
    c.ColorFondoCampo = 0x80000005;
    c.ColorTextoCampo = kTextoBoton;
    c.ColorTextoEtiqueta = kTextoBoton;
    c.Reservado22 = kTextoBoton;
    c.ColorTextoFoco = kTextoBoton;
    c.ColorBarraSup = kTextoBoton;
    c.ColorBarraInf = kTextoBoton;
    c.Reservado23 = kTextoBoton;
    c.Reservado24 = kTextoBoton;
    // Red is in the low byte: 255 is pure red, and 0xFFFF00 below is cyan, not yellow.
    c.ColorResalte = 255;
    c.Reservado25 = 0xFFFF00;
    c.ColorFondoFoco = 0xFFFF00;
    c.Reservado26 = QStringLiteral("S");
    c.FuenteFija = QStringLiteral("N");
    c.AnchoBisel = 3;
    c.BajasSinProvisionales = QStringLiteral("N");
    return c;
}

namespace {

// Refuses control characters, including the range 0x80 to 0x9F, and U+FFFD, which stands for bytes
// that could not be decoded. An empty text passes.
bool fImprimible(const QString& t) {
    for (QChar c : t) {
        const ushort u = c.unicode();
        if (u < 32 || u == 127 || (u >= 0x80 && u < 0xA0) || u == 0xFFFD) return false;
    }
    return true;
}

bool fColorValido(double c) {
    // The negated comparison also catches NaN, which a plain c < 0 would let through. The second
    // test refuses fractions.
    if (!(c >= 0) || c != double(qint64(c))) return false;
    // Either a plain colour up to 0xFFFFFF or a system colour with index 0 to 24, the same 25
    // entries that fColorRGB has in its table.
    return c <= 0xFFFFFF || (c >= double(0x80000000u) && c <= double(0x80000000u + 0x18));
}

// A data folder as the record can hold it: blank, a server location, or a whole path.
bool fCaminoValido(const QString& camino) {
    const QString c = camino.trimmed();
    if (c.isEmpty()) return true;
    if (!fImprimible(c)) return false;
    if (clsConexionBD::fEsRutaServidor(c)) return true;
    // The separator after the colon is required: "C:\datos" passes, "C:datos" does not, as it
    // depends on the current folder of that drive.
    static const QRegularExpression unidad(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return c.startsWith(QLatin1Char('/')) || c.startsWith(QStringLiteral("\\\\")) || unidad.match(c).hasMatch();
}

}  // namespace

// Works field by field, so one damaged value does not cost the others. Only the fields named here
// are checked. Returns true when a value was put back to its default.
bool fReparaConfiguracion(tConfiguracion& cfg) {
    const tConfiguracion blanco = fConfiguracionEnBlanco();
    bool reparado = false;
    auto texto = [&](QString& campo, const QString& patron, const QString& defecto) {
        // Blank is a legitimate value and passes before the pattern is tried. A text that starts
        // with a control character such as code 1 also counts as blank, but trimming does not
        // remove it, so it goes on to the checks below. An empty pattern asks only for printable
        // characters.
        if (fTextoEnBlanco(campo) && fImprimible(campo.trimmed())) return;
        const bool bien = patron.isEmpty() ? fImprimible(campo)
                                           : QRegularExpression(patron).match(campo).hasMatch();
        if (!bien) {
            campo = defecto;
            reparado = true;
        }
    };
    texto(cfg.Explotacion, QStringLiteral("^\\s?[0-9]{1,2}\\s?$"), blanco.Explotacion);
    texto(cfg.Ejercicio, QStringLiteral("^[0-9]{4}$"), blanco.Ejercicio);
    texto(cfg.Usuario, QString(), blanco.Usuario);
    texto(cfg.NombreExplotacion, QString(), blanco.NombreExplotacion);
    texto(cfg.Fuente, QString(), blanco.Fuente);
    texto(cfg.MarcaCamino, QString(), blanco.MarcaCamino);
    texto(cfg.MarcaServidor, QString(), blanco.MarcaServidor);
    const std::pair<QString*, QString> marcas[] = {{&cfg.BotonesContorno, blanco.BotonesContorno},
                                                   {&cfg.FuenteFija, blanco.FuenteFija},
                                                   {&cfg.BajasSinProvisionales, blanco.BajasSinProvisionales},
                                                   {&cfg.DisenoInformes, blanco.DisenoInformes},
                                                   {&cfg.Cursiva, blanco.Cursiva},
                                                   {&cfg.Negrita, blanco.Negrita}};
    for (const auto& [marca, defecto] : marcas) texto(*marca, QStringLiteral("^[SsNn]$"), defecto);
    // The data folder: both its stored forms go back to blank together.
    const QString camino = fCaminoDatosCompleto(cfg);
    // CaminoDatos is tested by itself as well, because the whole folder may come from Reservado46
    // and the match between the two ignores trailing control characters.
    if (!fCaminoValido(camino) || !fImprimible(cfg.CaminoDatos.trimmed())) {
        cfg.CaminoDatos = blanco.CaminoDatos;
        cfg.Reservado46 = blanco.Reservado46;
        reparado = true;
    } else if (clsConexionBD::fEsRutaServidor(camino) && fSinClaveServidor(camino) != camino) {
        // a password never stays in the record
        pPonCaminoDatos(cfg, fSinClaveServidor(camino));
    }
    // Decimals run from 0 to 9; a value such as -1 or 12 becomes 0.
    for (qint16* d : {&cfg.DecimalesImporte, &cfg.DecimalesCantidad, &cfg.DecimalesPrecio})
        if (*d < 0 || *d > 9) {
            *d = 0;
            reparado = true;
        }
    // 0 is a valid setting of its own, so the range 6 to 72 applies only to other values.
    if (cfg.TamanoFuente != 0 && (cfg.TamanoFuente < 6 || cfg.TamanoFuente > 72)) {
        cfg.TamanoFuente = blanco.TamanoFuente;
        reparado = true;
    }
    // Each colour carries its own default, since these differ: a bad field background goes back to
    // the window colour, a bad highlight to red.
    const std::pair<double*, double> colores[] = {
        {&cfg.ColorFondo, blanco.ColorFondo},         {&cfg.ColorFondoCampo, blanco.ColorFondoCampo},
        {&cfg.ColorTextoCampo, blanco.ColorTextoCampo}, {&cfg.ColorTextoEtiqueta, blanco.ColorTextoEtiqueta},
        {&cfg.ColorResalte, blanco.ColorResalte},     {&cfg.ColorBarraSup, blanco.ColorBarraSup},
        {&cfg.ColorBarraInf, blanco.ColorBarraInf},   {&cfg.ColorFondoFoco, blanco.ColorFondoFoco},
        {&cfg.ColorTextoFoco, blanco.ColorTextoFoco}};
    for (const auto& [color, defecto] : colores)
        if (!fColorValido(*color)) {
            *color = defecto;
            reparado = true;
        }
    return reparado;
}

// For callers that do not need to know about repairs; cfg is repaired all the same.
bool fLeeConfiguracion(const QString& rutaFichero, tConfiguracion& cfg) {
    bool reparado = false;
    return fLeeConfiguracion(rutaFichero, cfg, reparado);
}

bool fLeeConfiguracion(const QString& rutaFichero, tConfiguracion& cfg, bool& reparado) {
    reparado = false;
    QFile f(rutaFichero);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
        cfg = fConfiguracionEnBlanco();
        return false;
    }
    // Takes at most one record, so whatever follows it in the file never reaches the unpacking.
    const QByteArray leidos = f.read(kLongitudConfiguracion);
    // A failed read also returns fewer bytes. Without this test it would pass for a cut file and
    // its values would be accepted.
    if (f.error() != QFileDevice::NoError) {
        cfg = fConfiguracionEnBlanco();
        return false;
    }
    cfg = fDesempaqueta(leidos);
    // Set before the length test, which can only raise the flag. An empty file thus gives the
    // blank record with reparado true and a return value of true, while a missing file gives false
    // for both.
    reparado = fReparaConfiguracion(cfg);
    // a record that is there but shorter than its layout (empty, or cut) has lost the values
    // of its missing bytes
    if (leidos.size() < kLongitudConfiguracion) reparado = true;
    return true;
}

bool fGrabaConfiguracion(const QString& rutaFichero, const tConfiguracion& cfg) {
    QByteArray cola;
    QFile actual(rutaFichero);
    if (actual.exists()) {
        if (!actual.open(QIODevice::ReadOnly)) return false;
        const QByteArray todo = actual.readAll();
        // Going on after a failed read would lose the bytes beyond the record, because the whole
        // file is replaced below.
        if (actual.error() != QFileDevice::NoError) return false;
        // Empty when the file is no longer than the record.
        cola = todo.mid(kLongitudConfiguracion);
        // Closed before the replacement, since Windows may refuse to replace a file that is still
        // open.
        actual.close();
        // an unchanged record is not written again
        if (todo.left(kLongitudConfiguracion) == fEmpaqueta(cfg)) return true;
        // a record that this user cannot write, or whose mode lets no one write it, is left
        // as it is (the same rule as the data files)
        if (!clsConexionBD::fSePuedeEscribir(rutaFichero)) return false;
    } else {
        // The result need not be tested: if the folder cannot be created, opening the file below
        // fails and gives false.
        QDir().mkpath(QFileInfo(rutaFichero).absolutePath());
    }
    QSaveFile f(rutaFichero);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray datos = fEmpaqueta(cfg) + cola;
    // A partial write counts as a failure; cancelling keeps the existing file in place.
    if (f.write(datos) != datos.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// The exact name wins. The search in another case matters on file systems that tell cases apart,
// where a second file would otherwise be created beside the existing one. Without any match the
// result is the path where the file will be created.
QString fRutaConfiguracion(const QString& carpetaPrograma) {
    const QDir carpeta(carpetaPrograma);
    if (!carpeta.exists(kNombreFichero)) {
        const QStringList ficheros = carpeta.entryList(QDir::Files | QDir::Hidden);
        for (const QString& nombre : ficheros)
            if (nombre.compare(kNombreFichero, Qt::CaseInsensitive) == 0) return carpeta.filePath(nombre);
    }
    return carpeta.filePath(kNombreFichero);
}

bool fTextoEnBlanco(const QString& texto) { return texto.isEmpty() || texto.at(0).unicode() <= 32; }

QString fCaminoDatosCompleto(const tConfiguracion& cfg) {
    const QString corto = cfg.CaminoDatos.trimmed();
    const QString& r = cfg.Reservado46;
    if (!fEsFormaLarga(r)) return corto;
    // Undoes fFormaLarga: for UTF-8 the characters go back to their bytes first and are decoded
    // afterwards.
    const QString carpeta = r.startsWith(kMarcaUtf8) ? QString::fromUtf8(fACp1252(r.mid(kMarcaUtf8.size())))
                                                     : r.mid(kMarcaCp1252.size());
    // Must cut exactly as pPonCaminoDatos does, or the long copy would never match. Trailing
    // blanks are left out of the comparison because texts lose their padding on disk, so a cut
    // that falls just after a space comes back one character shorter.
    const QString principio = fDeCp1252(fACp1252(carpeta).left(kLongitudCaminoDatos));
    if (fSinBlancosFinales(principio) != fSinBlancosFinales(cfg.CaminoDatos)) return corto;
    return carpeta.trimmed();
}

// The mark counts towards the 200, and a folder that CaminoDatos holds by itself has an empty long
// form and so fits.
bool fCaminoDatosCabe(const QString& carpeta) {
    return fFormaLarga(carpeta.trimmed()).size() <= kAnchoReservado46;
}

void pPonCaminoDatos(tConfiguracion& cfg, const QString& carpeta) {
    // a server password is never stored (the server library's own files or memory hold it)
    const QString c = fSinClaveServidor(carpeta.trimmed()).trimmed();
    const QString larga = fFormaLarga(c);
    // Tested before either field is touched, so a refused folder leaves both as they were.
    if (larga.size() > kAnchoReservado46) {
        // the folder is not printed: a server location may carry a log-on
        qWarning() << "Data folder too long for the configuration record:" << c.size() << "characters";
        return;
    }
    cfg.CaminoDatos = fDeCp1252(fACp1252(c).left(kLongitudCaminoDatos));
    // A short folder empties Reservado46 only if a long form was there; other content in that
    // field is kept.
    if (!larga.isEmpty() || fEsFormaLarga(cfg.Reservado46)) cfg.Reservado46 = larga;
}

quint32 fColorRGB(double colorWindows) {
    // Windows' standard system colours by index, as 0x00RRGGBB.
    static constexpr quint32 kSistema[] = {
        0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
        0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
        0xFFFFE1};
    // NaN, negative values and values from 2^32 up give black; converting them to quint32 would be
    // undefined.
    if (!(colorWindows >= 0) || colorWindows >= 4294967296.0) return 0;
    const quint32 v = quint32(colorWindows);
    if (v & 0x80000000u) {
        // The low 24 bits are the index: 0x80000005 gives entry 5, white. An index past the table
        // gives light grey.
        const quint32 indice = v & 0x00FFFFFFu;
        return indice < std::size(kSistema) ? kSistema[indice] : 0xF0F0F0;
    }
    // Swaps red and blue: 255 becomes 0xFF0000.
    const quint32 rojo = v & 0xFF, verde = (v >> 8) & 0xFF, azul = (v >> 16) & 0xFF;
    return (rojo << 16) | (verde << 8) | azul;
}

// Any alpha in the top byte is dropped, so 0xFFFF0000 gives 255. A system colour does not survive
// the round trip: 0x80000005 becomes white and returns as 0xFFFFFF.
double fColorWindows(quint32 rgb) {
    const quint32 rojo = (rgb >> 16) & 0xFF, verde = (rgb >> 8) & 0xFF, azul = rgb & 0xFF;
    return double(rojo | (verde << 8) | (azul << 16));
}
