/*
 * Builds SQL text that makes the database generate a whole population by itself: a recursive
 * series n(i) gives one number per animal, and codes, guides, sex and exits are all expressions
 * over that number. Since every INSERT repeats the same expressions, the rows of one animal agree
 * across tables without being read back. The writes share one unit of work, confirmed only after
 * the last statement has gone well. The removal relies on the code prefix that the growth gives,
 * so the two must change together.
 */
#include "GranjaCrecida.h"

#include <QDate>
#include <QVariantList>

#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

// With no animals asked for, it succeeds without opening a unit. This has to come first, because
// the series below yields its row 0 whatever the limit is.
bool fCreceGranjaPrueba(clsConexionBD& f, const QString& idExp, const clsGranjaCrecida& g) {
    if (g.animales <= 0) return true;
    // Joining a number to an empty text turns it into text, with the joining written by
    // fConcatenaSQL for the connection's engine.
    const auto texto = [&](const QString& e) { return fConcatenaSQL(f, {QStringLiteral("''"), e}); };
    // Adding i to 1000000000000 keeps the number at 13 digits without padding: animal 7 is
    // "FA1000000000007".
    const QString codigo = fConcatenaSQL(f, {QStringLiteral("'FA'"), QStringLiteral("(1000000000000 + n.i)")});
    // Prefix of each INSERT, counting from 0 to animales - 1: with 3 animals, i = 2 is the last,
    // as 2 + 1 < 3 is false.
    const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ")
                              .arg(g.animales);
    // A zero or negative size falls back to 100, which keeps the division below valid. The
    // division is between integers, so at 100 a guide animals 0 to 99 share "GF0" and animal 100
    // opens "GF1".
    const int porGuia = g.porGuia > 0 ? g.porGuia : 100;
    const QString guiaAlta = fConcatenaSQL(f, {QStringLiteral("'GF'"), QStringLiteral("(n.i / %1)").arg(porGuia)});
    const QString guiaBaja = fConcatenaSQL(f, {QStringLiteral("'GS'"), QStringLiteral("(n.i / %1)").arg(porGuia)});
    const QString sexo = QStringLiteral("CASE WHEN n.i % 2 = 0 THEN 'M' ELSE 'H' END");
    // The condition for having left, reused in WHERE, NOT (...) and CASE so that the tables agree
    // on who is gone. With cadaBaja = 10 it picks animals 0, 10, 20 and so on; "1 = 0" picks
    // nobody and keeps the statements valid.
    const QString fuera = g.cadaBaja > 0 ? QStringLiteral("n.i % %1 = 0").arg(g.cadaBaja) : QStringLiteral("1 = 0");
    const QVariant alta = fValorParaBD(f.fMotor(), QDate(2015, 1, 1)), baja = fValorParaBD(f.fMotor(), QDate(2015, 6, 1));
    UnidadTrabajo unidad(f);
    if (!unidad.fValida()) return false;
    const QString columnasLinea =
        QStringLiteral("NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, Sexo, Raza, Procedencia, CausaAlta, CausaBaja, "
                       "Destino, Fecha, FechaAlta, FechaBaja, FecNac, GuiaAlta, GuiaBaja, NumLote, NumAbre, IdExp, "
                       "Explotacion, Machos, Hembras");
    // the entry lines, then the exit lines numbered after them
    const bool bien =
        f.fEjecuta(serie + QStringLiteral("INSERT INTO HistGana (") + columnasLinea +
                       QStringLiteral(") SELECT 1 + n.i / 20, 1 + n.i % 20, ? + n.i, ") + codigo + QStringLiteral(", 'A', ") +
                       sexo + QStringLiteral(", '01', '01', '01', '', '', ?, ?, NULL, ?, ") + guiaAlta +
                       QStringLiteral(", CASE WHEN ") + fuera + QStringLiteral(" THEN ") + guiaBaja +
                       QStringLiteral(" ELSE '' END, 'L1', ") + texto(QStringLiteral("(n.i % 1000000)")) +
                       QStringLiteral(", ?, ?, 0, 0 FROM n"),
                   {g.primerRegistro, alta, alta, alta, idExp, idExp}) &&
        f.fEjecuta(serie + QStringLiteral("INSERT INTO HistGana (") + columnasLinea +
                       QStringLiteral(") SELECT 1 + n.i / 20, 1 + n.i % 20, ? + n.i, ") + codigo + QStringLiteral(", 'B', ") +
                       sexo + QStringLiteral(", '01', '01', '', '01', '01', ?, ?, ?, ?, ") + guiaAlta + QStringLiteral(", ") +
                       guiaBaja + QStringLiteral(", 'L1', ") + texto(QStringLiteral("(n.i % 1000000)")) +
                       QStringLiteral(", ?, ?, 0, 0 FROM n WHERE ") + fuera,
                   {g.primerRegistro + g.animales, baja, alta, baja, alta, idExp, idExp}) &&
        f.fEjecuta(serie + QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, Procedencia, CausaAlt, "
                                          "FechaNac, FechaAlt, GuiaAlta, GuiaBaja, Provisional, NumLote, FechaLote, "
                                          "NumHojCens) SELECT ") +
                       codigo + QStringLiteral(", ") + texto(QStringLiteral("(n.i % 1000000)")) + QStringLiteral(", ?, ") +
                       sexo + QStringLiteral(", '01', '01', '01', ?, ?, ") + guiaAlta +
                       QStringLiteral(", '', 'A', 'L1', ?, 1 + n.i / 20 FROM n WHERE NOT (") + fuera + QStringLiteral(")"),
                   {idExp, alta, alta, alta}) &&
        // each exit's line of its exit document (numbered as its guide)
        f.fEjecuta(serie + QStringLiteral("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja, GuiaAlta, Sexo, "
                                          "Raza, FechaNac, FechaAlt, FechaBaj, NumLote, Situacion, Peso) SELECT ") +
                       guiaBaja + QStringLiteral(", '2015', ") + codigo + QStringLiteral(", ?, ") + guiaBaja +
                       QStringLiteral(", ") + guiaAlta + QStringLiteral(", ") + sexo +
                       QStringLiteral(", '01', ?, ?, ?, 'L1', 'A', 450 FROM n WHERE ") + fuera,
                   {idExp, alta, alta, baja});
    // A failed statement stops the && chain and leaves here with false and the unit unconfirmed.
    // Without annexes the unit is confirmed at this point.
    if (!bien || !g.anexos) return bien && unidad.fConfirma();
    // Lies between the entry on 1 January and the exit on 1 June, so costs, treatments and
    // diseases fall within the stay of those that left too.
    const QVariant dia = fValorParaBD(f.fMotor(), QDate(2015, 2, 1));
    // Runs in the still open unit, so a failure here also leaves the census and register rows
    // unconfirmed. Pen periods need two inserts: animals still present get no FecBaja, the others
    // end on the exit day.
    const bool anexos =
        // the pen period of an animal that left ends on its exit
        f.fEjecuta(serie + QStringLiteral("INSERT INTO Corrales (Codigo, Lote, FecAlta, IdExp) SELECT ") + codigo +
                       QStringLiteral(", 'L1', ?, ? FROM n WHERE NOT (") + fuera + QStringLiteral(")"),
                   {alta, idExp}) &&
        f.fEjecuta(serie + QStringLiteral("INSERT INTO Corrales (Codigo, Lote, FecAlta, FecBaja, IdExp) SELECT ") + codigo +
                       QStringLiteral(", 'L1', ?, ?, ? FROM n WHERE ") + fuera,
                   {alta, baja, idExp}) &&
        f.fEjecuta(serie + QStringLiteral("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                          "SELECT ?, ") +
                       codigo + QStringLiteral(", ?, 250, 'Entrada', '0000', 'L1' FROM n"),
                   {idExp, alta}) &&
        f.fEjecuta(serie + QStringLiteral("INSERT INTO ImpGastExtra (NumIden, codigo, Importe, Fecha, IdExp) SELECT ") +
                       codigo + QStringLiteral(", 'G1', 1, ?, ? FROM n"),
                   {dia, idExp}) &&
        f.fEjecuta(serie + QStringLiteral("INSERT INTO ImpGastComun (NumIden, codigo, Importe, IdExp) SELECT ") + codigo +
                       QStringLiteral(", 'G1', 10, ? FROM n"),
                   {idExp}) &&
        f.fEjecuta(serie + QStringLiteral("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                          "Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, "
                                          "FechaFintrata, IdExp) SELECT ") +
                       codigo + QStringLiteral(", '0009', ?, 0, 'N001', 'P001', 1, 'RF', ?, 1 + n.i, 1 + n.i / 20, ?, ? "
                                               "FROM n"),
                   {dia, dia, dia, idExp}) &&
        f.fEjecuta(serie + QStringLiteral("INSERT INTO MantEnferme (Codigo, Fecha, Sintomas, TipEnfermedad, Medidas, "
                                          "Veterinario, Infeciosa, IdExp) SELECT ") +
                       codigo + QStringLiteral(", ?, '', 'E009', '', 'V001', 'N', ? FROM n"),
                   {dia, idExp});
    return anexos && unidad.fConfirma();
}

// Goes through the annex tables too, whether or not they were filled, since a DELETE that finds no
// rows still succeeds. Any animal of the farm whose code starts with "FA" goes with them, so a
// test's own animals need another prefix.
bool fQuitaCrecidaPrueba(clsConexionBD& f, const QString& idExp) {
    UnidadTrabajo unidad(f);
    if (!unidad.fValida()) return false;
    // the grown codes sort between "FA" and "FB"
    const std::pair<const char*, const char*> tablas[] = {
        {"Ganado", "Codigo"},        {"HistGana", "Codigo"},     {"CLineGan", "Codigo"},      {"Corrales", "Codigo"},
        {"Pesadas", "CodAnimal"},    {"ImpGastExtra", "NumIden"}, {"ImpGastComun", "NumIden"}, {"Tratamientos", "NumIden"},
        {"MantEnferme", "Codigo"}};
    // Table and column names cannot be bound as parameters, so they are joined in from the fixed
    // list above; the farm is bound. A failure returns before fConfirma.
    for (const auto& [tabla, columna] : tablas) {
        const QString c = QString::fromLatin1(columna);
        if (!f.fEjecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabla) + QStringLiteral(" WHERE IdExp = ? AND ") +
                            c + QStringLiteral(" >= 'FA' AND ") + c + QStringLiteral(" < 'FB'"),
                        {idExp}))
            return false;
    }
    return unidad.fConfirma();
}
