/*
 * Reads a purchase workbook into memory and answers the database lookups that go with it.
 * fLeeLibroAltas opens the book under fixed limits, takes the header cells, then walks the animal
 * rows. The cell helpers convert numbers and dates and report failure by their return value, from
 * which the reader builds a message naming the cell. The lookups are independent of the reader:
 * they query the shared tables, the companies or the census connection, and nothing here writes to
 * a database.
 */
#include "movements/entradas/ImportaAltas.h"

#include <QDate>
#include <QDateTime>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/LibroCalculo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// One letter only, so the column must lie in 1 to 26, the limit the book is opened with; row 14,
// column 5 gives "E14".
QString fNombreCelda(int fila, int columna) {
    return QString(QChar(u'A' + columna - 1)) + QString::number(fila);
}

QString fMotivoCelda(const clsLibroCalculo& libro, int fila, int columna) {
    return S("Celda ") + fNombreCelda(fila, columna) + S(": ") + libro.fTexto(fila, columna);
}

// An empty or blank cell counts as 0 and succeeds; a cell of another type, such as a date, is
// refused. Text is tried as it stands and then with commas turned into points, so "12,5" gives
// 12.5 but "1.234,5" becomes "1.234.5" and fails.
bool fNumeroCelda(const clsLibroCalculo& libro, int fila, int columna, double& valor) {
    const QVariant v = libro.fCelda(fila, columna);
    valor = 0;
    if (!v.isValid()) return true;
    if (v.typeId() == QMetaType::Double) {
        valor = v.toDouble();
        return true;
    }
    if (v.typeId() != QMetaType::QString) return false;
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return true;
    bool ok = false;
    valor = t.toDouble(&ok);
    if (!ok) valor = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

// A birth date: a date cell, or a text that is a real day (dd/mm/yyyy, d/m/yyyy or yyyy-mm-dd).
bool fFechaCelda(const clsLibroCalculo& libro, int fila, int columna, QString& fecha) {
    const QVariant v = libro.fCelda(fila, columna);
    fecha.clear();
    // An empty cell is accepted with an empty date, so a true result does not promise that there
    // is one.
    if (!v.isValid()) return true;
    QDate d;
    if (v.typeId() == QMetaType::QDate) d = v.toDate();
    else if (v.typeId() == QMetaType::QDateTime) d = v.toDateTime().date();
    else if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return true;
        for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
            d = QDate::fromString(t, S(formato));
            if (d.isValid()) break;
        }
    }
    if (!d.isValid()) return false;
    fecha = d.toString(S("dd/MM/yyyy"));
    return true;
}

}  // namespace

// On false, the header and the rows read before the bad cell stay in the output arguments; use
// them only after true.
bool fLeeLibroAltas(const QString& ruta, tCabeceraLibroAltas& c, QVector<tFilaLibroAltas>& filas, QString& motivo) {
    filas.clear();
    c = {};
    clsLibroCalculo::Limites limites;
    limites.filas = kUltimaFilaAltas;
    limites.columnas = 26;
    limites.bytesParte = 64LL * 1024 * 1024;
    auto libro = clsLibroCalculo::fAbre(ruta, &motivo, limites);
    if (!libro) return false;
    const clsLibroCalculo& l = *libro;
    c.Guia = l.fTexto(7, 2).trimmed();
    c.TipoAnimal = l.fTexto(8, 2).trimmed();
    c.RazaTrabajo = l.fTexto(9, 2).trimmed();
    c.Lote = l.fTexto(12, 2).trimmed();
    if (!fNumeroCelda(l, 10, 2, c.Precio)) {
        motivo = fMotivoCelda(l, 10, 2);
        return false;
    }
    if (!fNumeroCelda(l, 11, 2, c.PesoTotal)) {
        motivo = fMotivoCelda(l, 11, 2);
        return false;
    }
    for (int f = kPrimeraFilaAltas; f <= kUltimaFilaAltas; ++f) {
        const QString codigo = l.fTexto(f, 1).trimmed();
        // The first blank ear tag ends the list, so rows below a gap are not read.
        if (codigo.isEmpty()) break;
        tFilaLibroAltas r;
        r.Fila = f;
        r.Codigo = codigo;
        r.CodMadre = l.fTexto(f, 4).trimmed();
        r.Sexo = l.fTexto(f, 5).trimmed().toUpper();
        // VACA passes here, although tLineaAlta names only MACHO and HEMBRA.
        if (r.Sexo != QLatin1String("MACHO") && r.Sexo != QLatin1String("HEMBRA") && r.Sexo != QLatin1String("VACA")) {
            motivo = fMotivoCelda(l, f, 5);
            return false;
        }
        r.NombreRaza = l.fTexto(f, 6).trimmed();
        if (!fFechaCelda(l, f, 7, r.FechaNac)) {
            motivo = fMotivoCelda(l, f, 7);
            return false;
        }
        r.ExplotaOrigen = l.fTexto(f, 9).trimmed();
        r.CodigoOficial = l.fTexto(f, 11).trimmed();
        r.Guia = l.fTexto(f, 12).trimmed();
        filas << r;
    }
    return true;
}

// An empty result with ok true means that no breed has the name; with ok false, the query failed.
QString fCodigoRazaPorNombre(const QString& nombre, bool& ok) {
    QVector<QVector<QVariant>> m;
    long n = 1;
    ok = gConTablas().fDameMatriz(S("SELECT Codigo FROM Razas WHERE Nombre = ?"), {nombre}, m, n);
    return ok && !m.isEmpty() ? m[0].value(0).toString().trimmed() : QString();
}

bool fExisteRaza(const QString& codigo) {
    return gConTablas().fExiste(S("SELECT Codigo FROM Razas WHERE Codigo = ?"), {codigo.trimmed()});
}

// This text is only for display; the search itself binds the code as a value.
QString fErrorExplotacionPorCodigoOficial(const QString& codigoOficial) {
    return S("Error en la búsquda de explotación") + QLatin1Char('\r') +
           S("Select Id From Explotaciones Where Codigo_Oficial = ") + fEntreComillas(codigoOficial);
}

QString fExplotacionPorCodigoOficial(const QString& codigoOficial) {
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!gConEmpresas().fDameMatriz(S("SELECT Id FROM Explotaciones WHERE Codigo_Oficial = ?"), {codigoOficial}, m, n) ||
        m.isEmpty())
        return QString();
    bool numero = false;
    const int id = m[0].value(0).toString().trimmed().toInt(&numero);
    // Two digits is a minimum width: 7 gives "07" and 123 stays "123". An Id that is not a number
    // gives "".
    return numero ? QStringLiteral("%1").arg(id, 2, 10, QLatin1Char('0')) : QString();
}

bool fCrotalEnCenso(const QString& codigo) {
    return gConFiches().fExiste(S("SELECT Codigo FROM Ganado WHERE Codigo = ?"), {codigo.trimmed()});
}

QString fAyudaExplotacionesGranja(const QString& granja) {
    return S("Select * From Explotaciones where Granja=") + fEntreComillas(granja);
}
