// The rules of the data windows that need no widgets: key filter, centring, lookup texts,
// fixed options, periods and dates, field texts of stored values, the master-table map and
// the ordering of grid rows.

#include <QLocale>
#include <QTest>

#include "framework/RutinasForm.h"

// Checks rules written as plain functions: each slot passes values in and compares what comes
// back, with no widget or database. The slots with a _data partner run once for each of its rows.
// The state they share is the default QLocale, which decides the decimal and thousands marks, so a
// check that needs Spanish marks sets it first and cleanup() puts it back. Several functions
// answer through a variable passed to them as well as, or instead of, a return value.
class tst_rutinasform : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this after each slot and each data row, also after a failure. Without it the
    // Spanish locale would leak into textosDeValores(), which expects 1,234.00 and not 1.234,00.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // "N": digits and marks; "R": also the sign; other types: everything.
    void filtraTecla_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QChar>("tecla");
        QTest::addColumn<int>("resultado");
        const QString es = QStringLiteral("es_ES"), c = QStringLiteral("C");
        // In an N field either mark becomes the decimal mark of the locale: the point turns into a
        // comma under es_ES, and the comma into a point under C.
        QTest::newRow("N punto vacio, coma") << es << "N" << "" << QChar('.') << int(',');
        QTest::newRow("N coma, punto") << c << "N" << "" << QChar(',') << int('.');
        QTest::newRow("N letra") << es << "N" << "" << QChar('a') << 0;
        QTest::newRow("N signo") << es << "N" << "" << QChar('-') << 0;
        QTest::newRow("N digito") << es << "N" << "" << QChar('7') << int('7');
        // Unlike N, an R field leaves a point alone while the text is empty; after 12 the point
        // becomes the comma.
        QTest::newRow("R punto vacio") << es << "R" << "" << QChar('.') << int('.');
        QTest::newRow("R punto tras 12") << es << "R" << "12" << QChar('.') << int(',');
        QTest::newRow("R signo") << es << "R" << "" << QChar('-') << int('-');
        QTest::newRow("R letra") << es << "R" << "12" << QChar('a') << 0;
        QTest::newRow("C letra") << es << "C" << "" << QChar('a') << int('a');
        // For type C the text already typed decides: after 1 the point becomes a comma, after 1/2,
        // which is not a number, it stays a point.
        QTest::newRow("C punto en numero") << es << "C" << "1" << QChar('.') << int(',');
        QTest::newRow("C punto en texto") << es << "C" << "1/2" << QChar('.') << int('.');
    }
    void filtraTecla() {
        QFETCH(QString, locale);
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        QFETCH(QChar, tecla);
        QFETCH(int, resultado);
        // The filter takes no locale argument, so the default has to be set before the call.
        QLocale::setDefault(QLocale(locale));
        // The key goes in and comes back through k, where 0 means that it was refused.
        int k = tecla.unicode();
        pFiltraTecla(tipo, k, true, texto);
        QCOMPARE(k, resultado);
    }

    void centrado() {
        // (alto - h - 1500) / 2 when (alto - h - 120) / 2 is positive; never below 0
        QCOMPARE(fArribaCentrada(9000, 3000, 1500, 120), 2250);
        // (4000 - 3000 - 120) / 2 = 440 is positive, but (4000 - 3000 - 1500) / 2 = -250, so the
        // result is held at 0.
        QCOMPARE(fArribaCentrada(4000, 3000, 1500, 120), 0);
        QCOMPARE(fArribaCentrada(3000, 3000, 1500, 120), 0);
        // Across, a single margin counts: (12000 - 6000 - 180) / 2 = 2910. With equal widths the
        // sum gives -90, which is held at 0.
        QCOMPARE(fIzquierdaCentrada(12000, 6000, 180), 2910);
        QCOMPARE(fIzquierdaCentrada(6000, 6000, 180), 0);
    }

    void tituloAyuda_data() {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("titulo");
        // The title takes the name after FROM in capitals. Where more of the query follows that
        // name, as here and in the GROUP BY row, the title ends in a space.
        QTest::newRow("where") << "Select * FROM CodPos WHERE Pais = 'ES'" << "AYUDA DE ........... CODPOS ";
        QTest::newRow("tabla") << "SELECT * FROM Razas" << "AYUDA DE ........... RAZAS";
        QTest::newRow("group") << "select Codigo from Lotes group by Codigo" << "AYUDA DE ........... LOTES ";
        // With no FROM, the whole text is taken as the table name.
        QTest::newRow("sin from") << "Razas" << "AYUDA DE ........... RAZAS";
    }
    void tituloAyuda() {
        QFETCH(QString, consulta);
        QFETCH(QString, titulo);
        QCOMPARE(fTituloAyuda(consulta), titulo);
    }

    // The search condition is a bound parameter, kept before ORDER BY.
    void consultaConBusqueda_data() {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("patron");
        // The comparison is exact, so the closing space counts, and the doubled backslash is a
        // single one in the SQL.
        const QString cond = QStringLiteral("LOWER(Nombre) LIKE LOWER(?) ESCAPE '\\' ");
        QTest::newRow("where") << "Select * FROM CodPos WHERE Pais = 'ES'" << "ba"
                               << "Select * FROM CodPos WHERE Pais = 'ES' AND " + cond << "%ba%";
        // The two spaces before WHERE are the one that stood before ORDER BY and the one that
        // comes with the added condition.
        QTest::newRow("order") << "SELECT * FROM Razas ORDER BY Nombre" << "x"
                               << "SELECT * FROM Razas  WHERE " + cond + "ORDER BY Nombre" << "%x%";
        // A query that already has a WHERE is extended with AND, and a lowercase order by is found
        // too.
        QTest::newRow("where y order") << "SELECT * FROM Razas WHERE a=1 order by Nombre" << "x"
                                       << "SELECT * FROM Razas WHERE a=1  AND " + cond + "order by Nombre" << "%x%";
        QTest::newRow("comodines") << "SELECT * FROM Razas" << "50%_a\\"
                                   << "SELECT * FROM Razas WHERE " + cond << "%50\\%\\_a\\\\%";
        // The quote is not doubled, because the text travels as a bound value and never becomes
        // part of the SQL.
        QTest::newRow("comillas") << "SELECT * FROM Razas" << "O'Brien"
                                  << "SELECT * FROM Razas WHERE " + cond << "%O'Brien%";
        QTest::newRow("Ordenes no es ORDER BY") << "SELECT * FROM Ordenes" << "x"
                                                << "SELECT * FROM Ordenes WHERE " + cond << "%x%";
    }
    void consultaConBusqueda() {
        QFETCH(QString, consulta);
        QFETCH(QString, texto);
        QFETCH(QString, sql);
        QFETCH(QString, patron);
        QVariantList valores;
        QCOMPARE(fConsultaConBusqueda(consulta, QStringLiteral("Nombre"), texto, valores), sql);
        // The list has one value for the single ? in the text; a second one would no longer match
        // the placeholders.
        QCOMPARE(valores, QVariantList{patron});
    }

    void columnasAyuda() {
        // The longer of caption and field size counts: Codigo has 6 letters against a size of 4,
        // which gives 760.
        QCOMPARE(fAnchoColumnaAyuda(QStringLiteral("Codigo"), 4), 6 * 110 + 100);
        // A size of 80 is cut to 30 characters, which gives 3400.
        QCOMPARE(fAnchoColumnaAyuda(QStringLiteral("N"), 80), 30 * 110 + 100);
        // The grid width is the column width plus 400, kept between 5025 and 7935: 6000 gives
        // 6400, while 100 is raised and 20000 lowered to the limits.
        QCOMPARE(fAnchoRejillaAyuda(100), 5025);
        QCOMPARE(fAnchoRejillaAyuda(6000), 6400);
        QCOMPARE(fAnchoRejillaAyuda(20000), 7935);
        // The result depends on the query and on the calling window: the same HistGana query gives
        // 4 from fGanado and 0 from frmConsHist.
        QCOMPARE(fDesplazamientoAyuda(QStringLiteral("SELECT * FROM HistGana"), QStringLiteral("fGanado")), 4);
        QCOMPARE(fDesplazamientoAyuda(QStringLiteral("SELECT * FROM HistGana"), QStringLiteral("frmConsHist")), 0);
        QCOMPARE(fDesplazamientoAyuda(QStringLiteral("SELECT * FROM CodPos"), QStringLiteral("fGanado")), 1);
    }

    void opciones() {
        // The letters ALPHA are dropped and the rest is read in pairs split by |: S/N with Desc, S
        // with Si, N with No. The first pair is the heading, so two options make three rows.
        QString p = QStringLiteral("ALPHAS/N|Desc|S|Si|N|No|");
        const auto filas = fLeeOpcionesAyuda(p);
        QCOMPARE(filas.size(), 3);
        QCOMPARE(filas[0], qMakePair(QStringLiteral("S/N"), QStringLiteral("Desc")));
        QCOMPARE(filas[2], qMakePair(QStringLiteral("N"), QStringLiteral("No")));
        // The text is used up as it is read, which is why each call gets a variable of its own.
        QVERIFY(p.isEmpty());
        QString tres = QStringLiteral("ALPHAT/A/D|DESCRIPCION|T|TODOS |A|ALGUNOS |D|DESDE|");
        QCOMPARE(fLeeOpcionesAyuda(tres).size(), 4);
        QString nada = QStringLiteral("ALPHA");
        QVERIFY(fLeeOpcionesAyuda(nada).isEmpty());
    }

    void fechas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("fecha");
        // The day comes first, so 1/2/2024 is the first of February.
        QTest::newRow("corta") << "1/2/2024" << QDate(2024, 2, 1);
        QTest::newRow("guiones") << "01-02-2024" << QDate(2024, 2, 1);
        QTest::newRow("dos cifras") << "5/3/09" << QDate(2009, 3, 5);
        // Eight digits without separators are read as two for the day, two for the month and four
        // for the year.
        QTest::newRow("junta") << "29022024" << QDate(2024, 2, 29);
        // A missing year is taken from today, so the expected date is worked out at run time.
        QTest::newRow("sin anio") << "3/4" << QDate(QDate::currentDate().year(), 4, 3);
        // An invalid QDate in this column stands for a text that must be refused; the numbers here
        // are well formed, but February has no day 31.
        QTest::newRow("no dia") << "31/02/2024" << QDate();
        QTest::newRow("texto") << "ayer" << QDate();
    }
    void fechas() {
        QFETCH(QString, texto);
        QFETCH(QDate, fecha);
        QDate d;
        QCOMPARE(fCompletaFecha(texto, d), fecha.isValid());
        if (fecha.isValid()) QCOMPARE(d, fecha);
    }

    // Stored values as field texts and back.
    void textosDeValores_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("entero con formato") << 3 << QVariant(1234) << "1,234.00";
        // The format asks for two decimals, yet the third is kept; otherwise reading the text back
        // would give another number than the stored one.
        QTest::newRow("doble con mas decimales") << 7 << QVariant(1.455) << "1.455";
        // Type 4 ignores the format, although the check passes the same one for every row.
        QTest::newRow("largo sin formato") << 4 << QVariant(1234567) << "1234567";
        QTest::newRow("si") << 1 << QVariant(-1) << "S";
        QTest::newRow("no") << 1 << QVariant(0) << "N";
        // A time of midnight is left out of the text; the next row shows that any other time is
        // written after the date.
        QTest::newRow("fecha") << 8 << QVariant(QDateTime(QDate(2009, 3, 5), QTime(0, 0))) << "05/03/2009";
        QTest::newRow("fecha y hora") << 8 << QVariant(QDateTime(QDate(2009, 3, 5), QTime(10, 30))) << "05/03/2009 10:30:00";
        QTest::newRow("texto") << 10 << QVariant(QStringLiteral(" A ")) << "A";
    }
    void textosDeValores() {
        QFETCH(int, tipo);
        QFETCH(QVariant, valor);
        QFETCH(QString, texto);
        QCOMPARE(fTextoDeValor(tipo, valor, QStringLiteral("#,##0.00")), texto);
        bool ok = false;
        const QVariant vuelta = fValorDeTexto(tipo, texto, &ok);
        QVERIFY(ok);
        // The way back is compared by type, since not every value returns as it was: -1 comes back
        // as true, and a text comes back trimmed, so it is held against texto and not valor.
        if (tipo == 1) QCOMPARE(vuelta.toBool(), valor.toInt() != 0);
        else if (tipo == 10) QCOMPARE(vuelta.toString(), texto);
        else if (tipo == 8) QCOMPARE(vuelta.toDateTime(), valor.toDateTime());
        else QCOMPARE(vuelta.toDouble(), valor.toDouble());
    }

    void valoresRechazados() {
        // Starting from true shows that the call itself clears the flag.
        bool ok = true;
        fValorDeTexto(7, QStringLiteral("doce"), &ok);
        QVERIFY(!ok);
        fValorDeTexto(4, QStringLiteral("1.5"), &ok);
        QVERIFY(!ok);
        fValorDeTexto(8, QStringLiteral("31/02/2024"), &ok);
        QVERIFY(!ok);
        fValorDeTexto(1, QStringLiteral("quizá"), &ok);
        QVERIFY(!ok);
        // An empty text is a valid entry that gives a null value, and ok, left false by the call
        // before, has to turn true.
        QVERIFY(fValorDeTexto(7, QString(), &ok).isNull());
        QVERIFY(ok);
    }

    void numerosConFormato() {
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        // Here the format does limit the decimals: 12345.678 is rounded to 12.345,68.
        QCOMPARE(fFormatoNumero(12345.678, QStringLiteral("#,##0.00")), QStringLiteral("12.345,68"));
        QCOMPARE(fFormatoNumero(1.5, QStringLiteral("0.000")), QStringLiteral("1,500"));
        // thousands are grouped from four digits on, as the format asks
        QCOMPARE(fFormatoNumero(1234, QStringLiteral("###,##0")), QStringLiteral("1.234"));
        QCOMPARE(fFormatoNumero(-1234.5, QStringLiteral("###,##0.00")), QStringLiteral("-1.234,50"));
        QCOMPARE(fFormatoNumero(1234567, QStringLiteral("###,##0")), QStringLiteral("1.234.567"));
        QCOMPARE(fFormatoNumero(999, QStringLiteral("###,##0")), QStringLiteral("999"));
        QCOMPARE(fFormatoNumero(1234, QStringLiteral("0")), QStringLiteral("1234"));
        // Under Spanish marks the point in 1.234 separates thousands and gives 1234, while the one
        // in 1.5 is read as a decimal mark.
        QCOMPARE(fNumeroDeTexto(QStringLiteral("1.234")), 1234.0);
        QCOMPARE(fNumeroDeTexto(QStringLiteral("-1.234,50")), -1234.5);
        QCOMPARE(fNumeroDeTexto(QStringLiteral("12.345,68")), 12345.68);
        QCOMPARE(fNumeroDeTexto(QStringLiteral("1.5")), 1.5);
    }

    void mapaMantenimiento_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("teclas");
        // teclas is the window expected when the second argument of fVentanaDeTabla is true,
        // generico the one when it is false; an empty name means that the table has no window
        // there.
        QTest::addColumn<QString>("generico");
        QTest::newRow("razas") << "RAZAS" << "Frazas" << "Frazas";
        QTest::newRow("monedas") << "Monedas" << "frmMonedas" << "";
        QTest::newRow("ingreso constante") << "IngresoConstante" << "" << "frmIngresosConst";
        // Table names match whatever their case: histgana here, RAZAS above.
        QTest::newRow("historico") << "histgana" << "frmHistor" << "";
        QTest::newRow("codpos") << "CodPos" << "fCodPos" << "fCodPos";
        QTest::newRow("ninguna") << "Inventada" << "" << "";
    }
    void mapaMantenimiento() {
        QFETCH(QString, tabla);
        QFETCH(QString, teclas);
        QFETCH(QString, generico);
        QCOMPARE(fVentanaDeTabla(tabla, true), teclas);
        QCOMPARE(fVentanaDeTabla(tabla, false), generico);
    }

    // Rows in ascending order of two columns, numbers as numbers.
    void ordenaFilas() {
        QVector<QStringList> filas = {{"C", "02"}, {"A", "01"}, {"B", "02"}};
        pOrdenaFilas(filas, 1, 0);
        QCOMPARE(filas, (QVector<QStringList>{{"A", "01"}, {"B", "02"}, {"C", "02"}}));
        // As text these would sort 10, 100, 9.
        QVector<QStringList> numeros = {{"10"}, {"9"}, {"100"}};
        pOrdenaFilas(numeros, 0, 0);
        QCOMPARE(numeros, (QVector<QStringList>{{"9"}, {"10"}, {"100"}}));
        QVector<QStringList> texto = {{"10"}, {"9"}, {"x"}};
        pOrdenaFilas(texto, 0, 0);  // one text value: the column compares as text
        QCOMPARE(texto, (QVector<QStringList>{{"10"}, {"9"}, {"x"}}));
        // With one row or none there is nothing to compare, and the list must keep its size.
        QVector<QStringList> una = {{"a", "b"}};
        pOrdenaFilas(una, 0, 1);
        QCOMPARE(una.size(), 1);
        QVector<QStringList> vacia;
        pOrdenaFilas(vacia, 0, 1);
        QVERIFY(vacia.isEmpty());
    }

    void bitsDelTag() {
        // 132 is 128 + 4, the Alta bit and the Filtro bit together.
        QVERIFY(fTieneBit(132, EstadoTag::Alta));
        QVERIFY(fTieneBit(132, EstadoTag::Filtro));
        QCOMPARE(fConBit(4, EstadoTag::Alta), 132);
        // Setting a bit that is already set changes nothing; adding 128 again would give 260.
        QCOMPARE(fConBit(132, EstadoTag::Alta), 132);
        QCOMPARE(fSinBit(132, EstadoTag::Filtro), 128);
    }
};

QTEST_MAIN(tst_rutinasform)
#include "tst_rutinasform.moc"
