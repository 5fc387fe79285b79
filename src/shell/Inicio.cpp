/*
 * Supplies start-up and the main window with the menu layout file, the screen and printer
 * warnings, the caption, number formats and status texts. fPreparaFicheroMenu registers the
 * embedded resources, reads the file's date through fFechaFichero, which relies on fDatosFichero,
 * and then decides whether to extract the layout. The farm's texts come from the farms connection,
 * one value per query, and turn into an empty string when nothing can be read. Warnings are added
 * to the caller's clsAvisos and the question goes through IPreguntas, so the functions here open
 * no window themselves.
 */
#include "shell/Inicio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

#include "platform/clsConexionBD.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Avisos.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"

QString fVersionPrograma() { return QStringLiteral(PRADOMAR_VERSION); }
// Takes the text after the last point, so "5.0.1" gives "1".
QString fRevisionPrograma() { return fVersionPrograma().section(QLatin1Char('.'), -1); }

clsDatosFichero fDatosFichero(const QString& ruta) {
    clsDatosFichero d;
    const QFileInfo fi(ruta);
    // The early return leaves the three times invalid, and fFechaFichero depends on that to give
    // an empty date for a missing file.
    if (!fi.exists()) {
        d.nombre = QStringLiteral("Error");
        return d;
    }
    d.nombre = fi.fileName();
    d.soloLectura = !fi.isWritable();
    d.oculto = fi.isHidden();
    d.carpeta = fi.isDir();
    // Stays invalid on a file system that keeps no creation time; converting to UTC does not
    // change that.
    d.creado = fi.birthTime().toUTC();
    d.accedido = fi.lastRead().toUTC();
    d.escrito = fi.lastModified().toUTC();
    d.tamano = fi.size();
    return d;
}

QString fFechaFichero(const QString& ruta) {
    const clsDatosFichero d = fDatosFichero(ruta);
    if (!d.escrito.isValid()) return QString();
    return d.escrito.date().toString(QStringLiteral("dd/MM/yyyy"));
}

// The resources of a static library are registered by a call from code that is linked in.
static void pIniciaRecursos() { Q_INIT_RESOURCE(shell); }

QString fRecursoMenu() {
    // The static initialiser runs the registration once, on the first call, however often the path
    // is asked for; the comma expression just supplies a value to keep.
    static const bool iniciados = (pIniciaRecursos(), true);
    Q_UNUSED(iniciados);
    return fPrefijoRecursos() + QStringLiteral("frmMenuPrin.xcb");
}

EstadoFicheroMenu fPreparaFicheroMenu(const QString& carpetaPrograma) {
    fRecursoMenu();  // registers the resources
    const QString nombre = QStringLiteral("frmMenuPrin.xcb");
    QDir().mkpath(carpetaPrograma);
    const QString ruta = fRutaEnCarpeta(carpetaPrograma, nombre);
    if (!QFileInfo::exists(ruta))
        return fExtraeRecursoSiFalta(carpetaPrograma, nombre) ? EstadoFicheroMenu::Escrito
                                                              : EstadoFicheroMenu::Error;
    // The date travels as text, so the time of day is dropped and the UTC day decides: a file last
    // written on 28/10/2008 is replaced, one of 29/10/2008 is kept. A date that cannot be read
    // also keeps the file.
    const QDate fecha = QDate::fromString(fFechaFichero(ruta), QStringLiteral("dd/MM/yyyy"));
    if (!fecha.isValid() || fecha >= fFechaMinimaMenu()) return EstadoFicheroMenu::Conservado;
    // The same file under other capitals is replaced, not doubled.
    if (QFileInfo(ruta).fileName() != nombre) QFile::remove(ruta);
    return fExtraeRecurso(carpetaPrograma, nombre) ? EstadoFicheroMenu::Reescrito
                                                   : EstadoFicheroMenu::Error;
}

// One short side is enough: 1280 x 720 counts as small, 1024 x 768 does not.
bool fPantallaPequena(int ancho, int alto) { return ancho < 1024 || alto < 768; }

QString fTextoAvisoPantalla() {
    return QStringLiteral("Para un correcto funcionamiento de la aplicación ") + QChar(13) +
           QStringLiteral("Deberá modificar la resolución de la pantalla a 1024X768");
}

bool fAvisaPantalla(int ancho, int alto, clsAvisos& avisos) {
    if (!fPantallaPequena(ancho, alto)) return false;
    avisos.pAnade(fTextoAvisoPantalla(), QStringLiteral("ATENCIÓN"), Icono::Informacion);
    return true;
}

bool fAvisaSinImpresora(bool hayImpresoras, clsAvisos& avisos) {
    if (hayImpresoras) return false;
    avisos.pAnade(QStringLiteral("No tiene ninguna impresora instalada."), QStringLiteral("ATENCIÓN"), Icono::Aviso);
    return true;
}

bool fDeseaRestructurar(IPreguntas& preguntas) {
    if (!gEnganches().pRestructuraHistoricos) return false;
    return preguntas.fPregunta({QStringLiteral("¿Desea restructurar los históricos (S/N)?"), QStringLiteral("Atención"),
                                Icono::Aviso, QStringLiteral("Regeneración de históricos"), Boton::No}) == Boton::Si;
}

QString fTituloPrincipal(const QString& textoGranja, const QString& nombreExplotacion,
                         const QString& codigoOficial) {
    // textoGranja goes in untouched because fDameTextoGranja already brings its own blanks, while
    // the name and the code are trimmed here.
    return QStringLiteral("Pradomar V.") + fVersionPrograma() + textoGranja +
           QStringLiteral(" Explotación: ") + nombreExplotacion.trimmed() + QStringLiteral("\"  ") +
           codigoOficial.trimmed();
}

QString fDameTextoGranja(const QString& explotacion) {
    bool esNumero = false;
    // The whole text must be a number: "07" is looked up as 7, whereas "07 Norte" ends here
    // without a query.
    const int id = explotacion.trimmed().toInt(&esNumero);
    if (!esNumero) return QString();
    QString valor;
    // The left join still returns a row for a farm that has no unit; a missing description then
    // adds nothing to the caption, just as a blank one does.
    if (!gConEmpresas().fDameValor(
            QStringLiteral("Select Granjas.Descripcion from Explotaciones left outer join Granjas "
                           "on Explotaciones.Granja = Granjas.Codigo where Explotaciones.Id = ?"),
            {QString::number(id)}, valor))
        return QString();
    if (valor.trimmed().isEmpty()) return QString();
    return QStringLiteral(" Granja.: ") + valor + QStringLiteral(" ");
}

namespace {
// A column of the farm's row of Explotaciones (farms connection), "" when there is none.
QString fColumnaExplotacion(const char* columna, const QString& explotacion) {
    bool esNumero = false;
    const int id = explotacion.trimmed().toInt(&esNumero);
    if (!esNumero) return QString();
    QString valor;
    // A placeholder cannot stand for a column name, so that part is put into the text; it comes
    // from the fixed literals of the two callers below, and the id is bound.
    if (!gConEmpresas().fDameValor(
            QStringLiteral("Select %1 from Explotaciones where Id = ?").arg(QLatin1String(columna)),
            {QString::number(id)}, valor))
        return QString();
    return valor;
}
}  // namespace

QString fCodigoOficial(const QString& explotacion) { return fColumnaExplotacion("Codigo_Oficial", explotacion); }

QString fNombreExplotacion(const QString& explotacion) { return fColumnaExplotacion("Nombre", explotacion); }

// Decimals 2, 0 and 3 give "##,###,##0.00", "###,###,##0" and "###,##0.000". A count of zero or
// less leaves the pattern without a point.
clsFormatosNumero fFormatosNumero(int decimalesPrecio, int decimalesImporte, int decimalesCantidad) {
    auto con = [](QString f, int d) {
        if (d > 0) f += QLatin1Char('.') + QString(d, QLatin1Char('0'));
        return f;
    };
    return {con(QStringLiteral("##,###,##0"), decimalesPrecio),
            con(QStringLiteral("###,###,##0"), decimalesImporte),
            con(QStringLiteral("###,##0"), decimalesCantidad)};
}

QString fAplicaFormato(double valor, const QString& formato) {
    const int punto = formato.indexOf(QLatin1Char('.'));
    // Nothing but the length after the point is read from the pattern: "##,###,##0.00" has 13
    // characters with the point at index 10, so 13 - 10 - 1 = 2 decimals.
    const int decimales = punto < 0 ? 0 : int(formato.size()) - punto - 1;
    // Thousands marked with "." and the decimals after ",", as the Spanish settings write them
    // (the toolkit's own Spanish form leaves four-digit groups unmarked).
    QString texto = QString::number(valor, 'f', decimales);
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    // The sign comes off before grouping, which counts characters from the right; with it in place
    // -123 would become "-.123".
    if (negativo) texto.remove(0, 1);
    const int coma = texto.indexOf(QLatin1Char('.'));
    QString entera = coma < 0 ? texto : texto.left(coma);
    const QString fraccion = coma < 0 ? QString() : texto.mid(coma + 1);
    // Working from the right keeps the positions still to come unshifted: 1234567 gets a mark at
    // 4, then at 1, and ends as 1.234.567.
    for (int i = int(entera.size()) - 3; i > 0; i -= 3) entera.insert(i, QLatin1Char('.'));
    QString r = entera;
    if (!fraccion.isEmpty()) r += QLatin1Char(',') + fraccion;
    // A negative value that rounds to zero loses its sign: -0.004 with two decimals gives "0,00",
    // as nothing but zeros remains once the marks are removed.
    const bool esCero = QString(r).remove(QLatin1Char('.')).remove(QLatin1Char(',')).count(QLatin1Char('0')) ==
                        QString(r).remove(QLatin1Char('.')).remove(QLatin1Char(',')).size();
    return negativo && !esCero ? QLatin1Char('-') + r : r;
}

QString fTextoCamino(const QString& caminoDatos) {
    // the folder as it is on disk: on this system a path in other capitals is another path
    return QStringLiteral("Camino...: ") + caminoDatos.trimmed();
}

// The region is compared exactly as given, without trimming. An unknown one gives an empty text
// and icon 0, and icono may be null when just the text is wanted.
QString fTextoComunidad(const QString& region, int* icono) {
    int i = 0;
    QString texto;
    if (region == QLatin1String("0")) {
        texto = QStringLiteral("Castilla la Mancha");
        i = 102;
    } else if (region == QLatin1String("1")) {
        texto = QStringLiteral("Extremadura");
        i = 103;
    } else if (region == QLatin1String("2")) {
        texto = QStringLiteral("Castilla y León");
        i = 101;
    }
    if (icono) *icono = i;
    return texto;
}

QIcon fIconoAplicacion() {
    fRecursoMenu();  // registers the resources
    return QIcon(QStringLiteral(":/iconos/Pradomar.png"));
}
