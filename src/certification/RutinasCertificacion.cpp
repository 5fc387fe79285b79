/*
 * Writes the animals of a registration into its line table, marks their history rows in HistGana,
 * and prints the certificates with the farm's headings. Single lines and lists go through the same
 * batch routine, which reads what is already held, inserts what is new and then marks only those
 * animals. The writes use gConFiches and open no transaction themselves, so the caller must
 * already hold one and undo it on failure. Printing gathers the headings from two other databases
 * before it starts the report.
 */
#include "certification/RutinasCertificacion.h"

#include <QSet>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "platform/DialectoSQL.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

const QChar CR(QLatin1Char('\r'));

QString fTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// The line's own statements. The tables are one of the four names of fTablasCerti.
bool fEsTablaLineas(const QString& tabla) {
    // The table name is pasted into the SQL text, where it cannot be a bound value, so only these
    // two names pass, in upper or lower case.
    return tabla.compare(S("LineAltCerti"), Qt::CaseInsensitive) == 0 ||
           tabla.compare(S("LineBajCerti"), Qt::CaseInsensitive) == 0;
}

QString fLineaEnFallo(const tLineaCerti& l) {
    return S("Error en la Inserción del Registro..: ") + l.tabla + CR + S("Fecha.........: ") +
           l.fecha.toString(S("dd/MM/yyyy")) + CR + S("Nº Registro...: ") + l.numReg + CR +
           S("codigo........: ") + l.codigo + CR + S("Este Proceso se Abortará.");
}

}  // namespace

// Only a capital 'B' selects the exit tables; other values fall to the entry ones.
tTablasCerti fTablasCerti(QChar tipo) {
    if (tipo == QLatin1Char('B')) return {S("CabeBajCerti"), S("LineBajCerti"), QLatin1Char('B')};
    return {S("CabeAltCerti"), S("LineAltCerti"), QLatin1Char('A')};
}

// A null or unreadable date gives an empty text.
QString fTextoFechaCerti(const QVariant& valor) {
    const QDate d = fFechaDeValor(valor);
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

QDate fFechaCerti(const QString& texto) { return fFechaDeTexto(texto.trimmed()); }

QString fFormulaNumero(const QString& cabecera, const QString& numero) {
    return S("{") + cabecera + S(".NumReg} = ") + fEntreComillas(numero);
}

// The text begins with " And ", so it has to follow another condition, such as the one from
// fFormulaNumero.
QString fFormulaExplotacion(const QString& cabecera, const QString& farm) {
    return S(" And {") + cabecera + S(".IdExp} = ") + fEntreComillas(farm);
}

EscrituraLinea fEscribeLineaCerti(const tLineaCerti& l, const QString& farm) { return fEscribeLineasCerti({l}, farm); }

// The insert runs before the marks. When the marks fail, the new lines are already in the table,
// and only the caller's rollback removes them.
EscrituraLinea fEscribeLineasCerti(const QVector<tLineaCerti>& lineas, const QString& farm) {
    if (lineas.isEmpty()) return EscrituraLinea::Existente;
    const tLineaCerti& p = lineas.first();
    if (!fEsTablaLineas(p.tabla) || !p.fecha.isValid()) return EscrituraLinea::Error;
    // One insert and one update serve the whole list, with table, date, number and kind taken from
    // the first line, so a mixed list is refused before anything is written. Table names are
    // compared exactly here, case included.
    for (const tLineaCerti& l : lineas)
        if (l.tabla != p.tabla || l.fecha != p.fecha || l.numReg != p.numReg || l.tipo != p.tipo)
            return EscrituraLinea::Error;
    clsConexionBD& con = gConFiches();
    // With n = 3 and "(?)" this gives "(?), (?), (?)". It returns one group even for 0, so the
    // insert is reached only with at least one new line.
    const auto fMarcas = [](qsizetype n, const QString& una) {
        QString r = una;
        for (qsizetype i = 1; i < n; ++i) r += S(", ") + una;
        return r;
    };
    // the animals the registration already holds (the table name is one of the two line
    // tables, never outside input)
    const MotorBD motor = con.fMotor();
    QSet<QString> tiene;
    QStringList codigos;
    for (const tLineaCerti& l : lineas) codigos << l.codigo;
    // The codes travel as one JSON parameter, so the statement has the same four parameters
    // whatever the length of the list.
    if (!con.fLeeFilas(S("SELECT Codigo FROM %1 WHERE %2 AND Fecha = ? AND NumReg = ? AND IdExp = ?")
                           .arg(p.tabla, fEnListaSQL(con, S("Codigo"))),
                       {fListaTextosJSON(codigos), p.fecha, p.numReg, farm}, [&tiene, motor](const clsFilaLeida& fila) {
                           // Stored and incoming codes are reduced by the same fClaveCodigo, with
                           // the connection's engine, so that both sides compare alike.
                           tiene.insert(fClaveCodigo(fila.fTexto(0), motor));
                           return true;
                       }))
        return EscrituraLinea::Error;
    const QDate hoy = QDate::currentDate();
    QVariantList filas;
    QStringList marcadas;
    int nuevas = 0;
    for (const tLineaCerti& l : lineas) {
        const QString clave = fClaveCodigo(l.codigo, motor);
        if (tiene.contains(clave)) continue;
        // Adding the key at once makes a repeat later in the list count as held. With B2 already
        // registered, the list A1, A1, B2 writes one line.
        tiene.insert(clave);
        // Ten values per line, in the order of the INSERT's columns; a new column has to be added
        // here, in that column list and in the group of marks. An invalid entry or exit date is
        // stored as null.
        filas << l.fecha << l.numReg << l.codigo << l.guia
              << (l.fechaAltaBaja.isValid() ? QVariant(l.fechaAltaBaja) : QVariant()) << l.destiProce << l.meses << hoy
              << l.seCertifica << farm;
        // Animals passed over are not collected, so their history marks stay as they were.
        marcadas << l.codigo.trimmed();
        ++nuevas;
    }
    if (nuevas == 0) return EscrituraLinea::Existente;
    // All the new lines go in one statement, so one refused line refuses them all. It binds ten
    // values per line, 500 for 50 lines, which the engine's parameter limit must allow.
    if (!con.fEjecutaEnCache(S("INSERT INTO %1 (Fecha, NumReg, Codigo, Guia, FecAltaBaj, DestiProce, Meses, FecCrea, "
                               "seCertifica, IdExp) VALUES %2")
                                 .arg(p.tabla, fMarcas(nuevas, S("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))),
                             filas))
        return EscrituraLinea::Rechazada;
    // Every entry (or exit) row of the animals takes the latest registration. A mark that is
    // not written would leave the rows open for another line: it fails the lines.
    if (!con.fEjecutaEnCache(S("UPDATE HistGana SET CausaCerti = ?, FecCerti = ?, NumReg = ? WHERE %1 AND ")
                                     .arg(fEnListaSQL(con, S("Codigo"))) +
                                 fSinIndiceParcialSQL(con, fCondicionAltaBaja(S("Alta_Baja"), p.tipo == QLatin1Char('A'))) +
                                 S(" AND IdExp = ?"),
                             {QString(p.tipo), p.fecha, p.numReg, fListaTextosJSON(marcadas), farm}))
        return EscrituraLinea::Error;
    return EscrituraLinea::Escrita;
}

// `ok` is only ever set to false here, so the caller must start it as true and can share it over
// several calls. `tabla` and `tipo` come separately and have to name the same kind.
void pInsertaLineaCerti(const QString& tabla, const QString& fechaCabecera, const QString& fechaAltaBaja,
                        const QString& numReg, const QString& codigo, const QString& guia,
                        const QString& destiProce, double meses, const QString& tipo, const QString& seCertifica,
                        bool& ok, clsAvisos& avisos) {
    tLineaCerti l;
    l.tabla = tabla;
    // An unreadable header date ends in Error, while an unreadable entry or exit date is written
    // as null.
    l.fecha = fFechaCerti(fechaCabecera);
    l.fechaAltaBaja = fFechaCerti(fechaAltaBaja);
    l.numReg = numReg;
    l.codigo = codigo;
    l.guia = guia;
    l.destiProce = destiProce;
    l.meses = meses;
    // "A" or "a", with or without spaces, is an entry; any other text is an exit.
    l.tipo = tipo.trimmed().compare(S("A"), Qt::CaseInsensitive) == 0 ? QLatin1Char('A') : QLatin1Char('B');
    l.seCertifica = seCertifica;
    switch (fEscribeLineaCerti(l, gConfiguracion().Explotacion.trimmed())) {
    case EscrituraLinea::Existente:
    case EscrituraLinea::Escrita: return;
    case EscrituraLinea::Rechazada:
        ok = false;
        avisos.pAnadeCaja(fLineaEnFallo(l));
        return;
    case EscrituraLinea::Error:
        ok = false;
        avisos.pAnade(tabla + S(" Error en el Proceso de Inserción de Lineas de Regsitros."), S("ERROR"), Icono::Error);
        return;
    }
}

// The caller's headings are assigned only after both rows have been found, so a failure leaves
// them unchanged.
bool fEncabezadosCerti(const QString& farm, tEncabezadosCerti& e, QString& error) {
    const auto falla = [&](const char* texto) {
        error = S(texto);
        return false;
    };
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!gConTablas().fDameMatriz(S("SELECT Titulo1, Titulo2, CIA, Responsable, Revision, CEA FROM Parametros "
                                    "WHERE Codigo = ?"),
                                  {farm}, m, n) ||
        m.isEmpty())
        return falla("Error en el fichero de Parámetros");
    const QVector<QVariant> p = m.first();
    // Emptied so that the isEmpty() test below speaks of the second query alone.
    m.clear();
    n = 1;
    bool numero = false;
    // Parametros is searched with the code as text and Explotaciones with its number: "07" is
    // looked up as "7".
    const int id = farm.trimmed().toInt(&numero);
    if (!numero ||
        !gConEmpresas().fDameMatriz(S("SELECT Nombre, Localidad, Codigo_Oficial FROM Explotaciones WHERE Id = ?"),
                                    {QString::number(id)}, m, n) ||
        m.isEmpty())
        return falla("Error en el fichero de Explotaciones");
    const QVector<QVariant> x = m.first();
    // The values must follow the declaration order of tEncabezadosCerti. The official code alone
    // keeps its surrounding spaces.
    e = tEncabezadosCerti{fTexto(p.value(0)), fTexto(p.value(1)), fTexto(p.value(2)),
                          fTexto(p.value(3)), fTexto(p.value(4)), fTexto(p.value(5)),
                          fTexto(x.value(0)), fTexto(x.value(1)),
                          x.value(2).isNull() ? QString() : x.value(2).toString()};
    return true;
}

bool fImprimeCertificadoDe(const QString& formula, const QString& tipo, const QString& farm, bool impresora,
                           QString& error) {
    tEncabezadosCerti e;
    if (!fEncabezadosCerti(farm, e, error)) return false;
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() +
                       (tipo.trimmed().compare(S("A"), Qt::CaseInsensitive) == 0 ? S("\\LCeritificaAlta.RPT")
                                                                                 : S("\\LCeritificaBaja.RPT"));
    informe.mFormula = formula.trimmed();
    informe.bImpresora = impresora;
    // Names and values are paired by position, nine of each, and their order differs from the
    // structure's: Repre takes the person responsible in seventh place.
    return informe.fnCRView(
        {S("Titulo1"), S("Titulo2"), S("CIA"), S("Rev"), S("NomExplo"), S("LocaliExplo"), S("Repre"), S("CEA"),
         S("CodExplota")},
        {e.titulo1, e.titulo2, e.cia, e.revision, e.nombre, e.localidad, e.responsable, e.cea, e.codigoOficial}, error);
}

// The result is dropped, so the caller learns of missing headings only through `error`.
void pImprimeCertificado(const QString& formula, const QString& tipo, QString& error) {
    fImprimeCertificadoDe(formula, tipo, gConfiguracion().Explotacion.trimmed(), false, error);
}
