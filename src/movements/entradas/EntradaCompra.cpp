/*
 * Answers the look-ups of an entry by purchase over three connections: batch series and census
 * through gConFiches, the farm unit through gConEmpresas, and gain with final weight through
 * gConTablas. The functions do not depend on one another and change no data.
 */
#include "movements/entradas/EntradaCompra.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>

#include "common/Globales.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
// Turns 007 into 7 to match Explotaciones.Id; text that is not a number is just trimmed.
QString fIdNumerico(const QString& explotacion) {
    bool ok = false;
    const int n = explotacion.trimmed().toInt(&ok);
    return ok ? QString::number(n) : explotacion.trimmed();
}
}  // namespace

QString fSiguienteSerieLote(const QString& granja, const QString& fechaAlta) {
    const QDate d = QDate::fromString(fechaAlta.trimmed(), S("dd/MM/yyyy"));
    const QString prefijo = granja.trimmed() + S("/") + d.toString(S("dd-MM-yy"));
    int mayor = 0;
    bool ok = false;
    // The prefix length is bound along with the prefix, so the comparison covers unit and date
    // together. A highest series ending in 0007 gives 0008, and no match gives 0001.
    QSqlQuery q = gConFiches().fConsulta(S("SELECT SerieLote FROM HistGana WHERE SUBSTR(SerieLote, 1, ?) = ?"),
                                         {int(prefijo.size()), prefijo}, ok);
    while (ok && q.next()) mayor = qMax(mayor, q.value(0).toString().trimmed().right(4).toInt());
    return prefijo + S("/") + QStringLiteral("%1").arg(mayor + 1, 4, 10, QLatin1Char('0'));
}

bool fGranjaDeExplotacion(const QString& explotacion, QString& granja) {
    QVector<QVector<QVariant>> m;
    long n = 1;
    granja.clear();
    if (!gConEmpresas().fDameMatriz(S("SELECT Granja FROM Explotaciones WHERE Id = ?"), {fIdNumerico(explotacion)}, m, n) ||
        m.isEmpty())
        return false;
    granja = m[0].value(0).toString().trimmed();
    return true;
}

bool fCrotalEnCensoDe(const QString& codigo, const QString& explotacion) {
    // IdExp is compared as given, without the zero stripping used for Explotaciones.
    return gConFiches().fExiste(S("SELECT Codigo FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
                                {codigo.trimmed(), explotacion.trimmed()});
}

bool fGananciaRaza(const QString& sexo, const QString& razaTrabajo, const QString& raza, double& ganancia,
                   double& pesoFinal) {
    ganancia = pesoFinal = 0;
    const QString s = sexo.trimmed().toUpper();
    QString g, p;
    // VACA reads the female columns, as HEMBRA does. The column names come from these literals,
    // while the codes are bound.
    if (s == QLatin1String("MACHO")) {
        g = S("GananciaM");
        p = S("PesoSalidaM");
    } else if (s == QLatin1String("HEMBRA") || s == QLatin1String("VACA")) {
        g = S("GananciaH");
        p = S("PesoSalidaH");
    } else {
        return false;
    }
    QVector<QVector<QVariant>> m;
    long n = 1;
    clsConexionBD& t = gConTablas();
    // A working breed whose gain is 0 yields no row here, and the breed decides.
    if (t.fDameMatriz(S("SELECT ") + g + S(", ") + p + S(" FROM RazaTra WHERE Codigo = ? AND ") + g + S(" <> 0"),
                      {razaTrabajo.trimmed()}, m, n) &&
        !m.isEmpty()) {
        ganancia = m[0].value(0).toDouble();
        pesoFinal = m[0].value(1).toDouble();
        return true;
    }
    m.clear();
    n = 1;
    // No such condition here: a breed with gain 0 still answers true.
    if (!t.fDameMatriz(S("SELECT ") + g + S(", ") + p + S(" FROM Razas WHERE Codigo = ?"), {raza.trimmed()}, m, n) ||
        m.isEmpty())
        return false;
    ganancia = m[0].value(0).toDouble();
    pesoFinal = m[0].value(1).toDouble();
    return true;
}

