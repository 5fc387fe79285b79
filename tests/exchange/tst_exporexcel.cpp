// The census export to a workbook (command 1208) on both back-ends, driven through its window:
// the entry lines of census animals or every exit line, by sex and by the history criteria;
// the refusals of the criteria and of a blank path; the rows written (sex, breed or its code,
// country or the tag's letters, official farm code, weight) against a reference; appended after
// the old rows or after the old rows emptied in place; a heading of eight columns refused with
// the workbook unchanged; the process killed while the workbook is replaced leaves it whole.
//
// The program re-invokes itself: tst_exporexcel --exporta <folder> <workbook> (stops once the new
// workbook is written, before it replaces the old, until killed).
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the reference from the current output.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QtTest>

#include <xlsxwriter.h>

#include "LibrosPrueba.h"
#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "common/Globales.h"
#include "exchange/ExportaCenso.h"
#include "exchange/ui/VentanasIntercambio.h"
#include "exchange/ui/frmExporExcel.h"
#include "platform/TextoFuente.h"

namespace {

// The criteria typed: a field and its text.
using tCampos = QVector<QPair<int, QString>>;
QDate D(int d, int m) { return QDate(2010, m, d); }

QByteArray fBytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fReferencia(const QString& nombre, const QString& texto, bool escribe) {
    const QString ruta = fRutaPrueba(S("exchange/referencias/") + nombre + S(".txt"));
    if (escribe && qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS")) {
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(texto.toUtf8());
    }
    return QString::fromUtf8(fBytes(ruta));
}

// The child: exports every exit line into the workbook and stops before it replaces it.
int fExportador(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    tExportaCenso e;
    e.ruta = a.value(3);
    e.antesDeReemplazar = [] {
        QTextStream salida(stdout);
        salida << "escrito\n";
        salida.flush();
        QThread::msleep(60000);
    };
    return fExportaCenso(e) ? 0 : 3;
}

}  // namespace

class tst_exporexcel : public QObject {
    Q_OBJECT
public:
    explicit tst_exporexcel(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    clsEntornoCerti m_e;

    clsGranjaCertificacion& g() { return *m_e.granja; }
    frmExporExcel* fAbre() { return fAbreComando<frmExporExcel>(m_e.anfitrion, 1208); }
    static void pClic(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    bool fDatos(const QString& codigo, const QString& raza, double peso = 0) {
        return gConFiches().fEjecuta(S("UPDATE HistGana SET Raza = ?, FecNac = ?, PesoCompra = ? WHERE Codigo = ?"),
                                     {raza, D(1, 1).addYears(-1), peso, codigo});
    }
    QString fLibro(const char* nombre, int filas = 0) {
        const QString ruta = QDir(m_e.salida.path()).filePath(S(nombre));
        return fCreaLibroPrueba(ruta, S("HOJA 1"), filas) ? ruta : QString();
    }
    // Types the criteria: pairs of a field and the text typed there, each left with Tab.
    static void pTeclea(frmExporExcel* w, const tCampos& campos) {
        for (const auto& [i, texto] : campos) {
            QLineEdit* c = w->Campo[i];
            QTest::mouseClick(c, Qt::LeftButton);
            c->selectAll();
            QTest::keyClicks(c, texto);
            QTest::keyClick(c, Qt::Key_Tab);
        }
    }
    // Exports through the window: kind, sex, append mark, path typed, "Aceptar"; the dialogs.
    QStringList fExporta(frmExporExcel* w, const QString& ruta, int tipo, int sexo, bool anadir = false,
                         const tCampos& campos = {}) {
        m_e.guion->pLimpia();
        pClic(w->optAltasBajas[tipo]);
        pClic(w->optSexo[sexo]);
        if (w->chkAnadir->isChecked() != anadir) pClic(w->chkAnadir);
        QTest::mouseClick(w->txtDatos, Qt::LeftButton);
        w->txtDatos->selectAll();
        QTest::keyClicks(w->txtDatos, ruta);
        pTeclea(w, campos);
        m_e.guion->pEncola(Boton::Aceptar);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        return m_e.guion->textos();
    }
    // The codes written (column A under the heading), in row order.
    static QStringList fCodigos(const QString& ruta) {
        QStringList r;
        for (const QString& l : fVolcadoCeldas(ruta))
            if (l.startsWith(S("HOJA 1!A")) && !l.startsWith(S("HOJA 1!A1|"))) r << l.section(QLatin1Char('|'), 2);
        return r;
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QStandardPaths::setTestModeEnabled(true);
        const QString error = m_e.fInicia(m_motor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        pRegistraVentanasIntercambio();
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM Razas WHERE Codigo IN ('01', '02', '03', 'ZZ')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'ASTURIANA'), ('02', 'AVILEÑA'), "
                             "('03', 'RUBIA')")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_oficial = 'ES123456789012' WHERE Id = '1'")));
    }
    void init() {
        QVERIFY(m_e.fPrepara());
        // ES01 male 01, ES02 female 02, ES03 female 02 gone from the census, XX06 of no sex and
        // an unknown breed: entries; ES04 female 03, ES05 male 01: exits; ES07 an entry of farm 02
        QVERIFY(g().fEntrada(S("ES01"), D(1, 2), S("GA-1"), S("P1"), true, S("01"), S("M")));
        QVERIFY(g().fEntrada(S("ES02"), D(2, 2), S("GA-1"), S("P1"), true, S("01"), S("H")));
        QVERIFY(g().fEntrada(S("ES03"), D(3, 2), S("GA-2"), S("P1"), false, S("01"), S("H")));
        QVERIFY(g().fEntrada(S("XX06"), D(4, 2), S("GA-2"), S("P1"), true, S("01"), S("")));
        QVERIFY(g().fSalida(S("ES04"), D(1, 1), D(5, 3), S("GB-1"), QVariant(), S("P2"), S("V01"), S("01"), S("H")));
        QVERIFY(g().fSalida(S("ES05"), D(1, 1), D(6, 3), S("GB-2"), QVariant(), S("P2"), S("V01"), S("01"), S("M")));
        QVERIFY(g().fEntrada(S("ES07"), D(1, 2), S("GA-9"), S("P1"), true, S("02"), S("H")));
        QVERIFY(fDatos(S("ES01"), S("01"), 250.5) && fDatos(S("ES02"), S("02"), 1250) && fDatos(S("ES03"), S("02")) &&
                fDatos(S("XX06"), S("ZZ")) && fDatos(S("ES04"), S("03")) && fDatos(S("ES05"), S("01")));
    }
    void cleanup() { QCOMPARE(m_e.fCierraVentanas(), 0); }
    void cleanupTestCase() { m_e.pTermina(); }

    // Which lines go: the kind, the sex and the criteria typed as a user does.
    void seleccion_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("sexo");
        QTest::addColumn<tCampos>("campos");
        QTest::addColumn<QStringList>("codigos");
        using C = tCampos;
        QTest::newRow("bajas todas, hembras") << 1 << 1 << C{} << QStringList{S("ES04")};
        QTest::newRow("bajas todas, todos") << 1 << 2 << C{} << QStringList{S("ES04"), S("ES05")};
        QTest::newRow("altas del censo, hembras") << 0 << 1 << C{} << QStringList{S("ES02")};
        QTest::newRow("altas del censo, todos") << 0 << 2 << C{} << QStringList{S("ES01"), S("ES02"), S("XX06")};
        QTest::newRow("altas, machos: sin sexo no es macho") << 0 << 0 << C{} << QStringList{S("ES01")};
        QTest::newRow("raza D 02 a nada") << 0 << 2 << C{{0, S("D")}, {1, S("02")}, {2, S("")}} << QStringList{S("ES02")};
        QTest::newRow("raza A 01 03") << 1 << 2 << C{{0, S("A")}, {1, S("01")}, {2, S("03")}}
                                      << QStringList{S("ES04"), S("ES05")};
        QTest::newRow("raza A 01 solo") << 0 << 2 << C{{0, S("A")}, {1, S("01")}, {2, S("")}} << QStringList{S("ES01")};
        QTest::newRow("fecha de alta D") << 0 << 2 << C{{30, S("D")}, {31, S("02/02/2010")}, {32, S("04/02/2010")}}
                                         << QStringList{S("ES02"), S("XX06")};
    }
    void seleccion() {
        QFETCH(int, tipo);
        QFETCH(int, sexo);
        QFETCH(tCampos, campos);
        QFETCH(QStringList, codigos);
        const QString ruta = fLibro("seleccion.xlsx");
        frmExporExcel* w = fAbre();
        QVERIFY(w);
        QVERIFY(w->optSexo[1]->isChecked());
        QCOMPARE(fExporta(w, ruta, tipo, sexo, false, campos), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(fCodigos(ruta), codigos);
    }

    // The refusals: a breed typed twice, dates the wrong way round, a blank path; nothing written.
    void rechazos_data() {
        QTest::addColumn<bool>("conRuta");
        QTest::addColumn<tCampos>("campos");
        QTest::addColumn<QStringList>("mensajes");
        using C = tCampos;
        QTest::newRow("raza dos veces") << true << C{{0, S("A")}, {1, S("01")}, {2, S("01")}}
                                        << QStringList(2, S("No puede digitar dos veces el mismo campo"));
        QTest::newRow("fechas al revés") << true << C{{30, S("D")}, {31, S("31/12/2010")}, {32, S("01/01/2010")}}
                                         << QStringList(2, S("La Fecha Hasta debe ser mayor al desde"));
        QTest::newRow("sin fichero") << false << C{} << QStringList{S("Debe elegir el fichero destino")};
    }
    void rechazos() {
        QFETCH(bool, conRuta);
        QFETCH(tCampos, campos);
        QFETCH(QStringList, mensajes);
        const QString ruta = fLibro("rechazo.xlsx");
        const QByteArray antes = fBytes(ruta);
        frmExporExcel* w = fAbre();
        QVERIFY(w);
        m_e.guion->pLimpia();
        for (int i = 0; i < mensajes.size(); ++i) m_e.guion->pEncola(Boton::Aceptar);
        pTeclea(w, campos);
        if (conRuta) QTest::keyClicks(w->txtDatos, ruta);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        // typed, the field refuses it as it is left; "Aceptar" checks it again
        QCOMPARE(m_e.guion->textos(), mensajes);
        QCOMPARE(fBytes(ruta), antes);
    }

    // Enter in the last field checks it and asks "Desea Imprimir ? ": No writes nothing, Yes
    // exports (the exit dates 01/03 to 05/03: ES04 only).
    void ultimoCampo() {
        const QString ruta = fLibro("ultimo.xlsx");
        const QByteArray antes = fBytes(ruta);
        frmExporExcel* w = fAbre();
        QVERIFY(w);
        pClic(w->optAltasBajas[1]);
        pClic(w->optSexo[2]);
        QTest::mouseClick(w->txtDatos, Qt::LeftButton);
        QTest::keyClicks(w->txtDatos, ruta);
        pTeclea(w, {{36, S("D")}, {37, S("01/03/2010")}});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[38]));
        QTest::keyClicks(w->Campo[38], S("05/03/2010"));
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::No);
        QTest::keyClick(w->Campo[38], Qt::Key_Return);
        QCOMPARE(m_e.guion->textos(), QStringList{S("Desea Imprimir ? ")});
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(fBytes(ruta), antes);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Si);
        m_e.guion->pEncola(Boton::Aceptar);
        QTest::keyClick(w->Campo[38], Qt::Key_Return);
        QCOMPARE(m_e.guion->textos(), (QStringList{S("Desea Imprimir ? "), S("Proceso finalizado correctamente")}));
        QCOMPARE(fCodigos(ruta), QStringList{S("ES04")});
    }

    // The rows' texts against the reference: the old rows emptied in place (their later columns
    // and the other sheet kept), one empty row, the new; a second export with the mark after
    // them; without it the rows of both emptied.
    void filasEscritas() {
        const QString ruta = fLibro("censo.xlsx", 2);
        frmExporExcel* w = fAbre();
        QVERIFY(w);
        QCOMPARE(fExporta(w, ruta, 0, 2), QStringList{S("Proceso finalizado correctamente")});
        const QStringList volcado = fVolcadoCeldas(ruta);
        QCOMPARE(volcado, fReferencia(S("exportacion"), volcado.join(S("\n")) + S("\n"), m_motor == MotorBD::SQLite)
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        QCOMPARE(fExporta(w, ruta, 1, 2, true),
                 QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(fCodigos(ruta), (QStringList{S(""), S(""), S("ES01"), S("ES02"), S("XX06"), S("ES04"), S("ES05")}));
        // after row 7, one empty row 8
        QCOMPARE(fVolcadoCeldas(ruta).filter(QRegularExpression(S("^HOJA 1![A-Z]8\\|"))), QStringList{});
        QCOMPARE(fVolcadoCeldas(ruta).filter(S("HOJA 1!A10|")), QStringList{S("HOJA 1!A10|t|ES05")});
        QCOMPARE(fExporta(w, ruta, 1, 1), QStringList{S("Proceso finalizado correctamente")});
        // rows 2 to 10 emptied (the empty ones too), row 11 empty, then the line
        QCOMPARE(fCodigos(ruta), QStringList(9, S("")) << S("ES04"));
        QCOMPARE(fVolcadoCeldas(ruta).filter(S("HOJA 1!A12|")), QStringList{S("HOJA 1!A12|t|ES04")});
        QVERIFY(fVolcadoCeldas(ruta).contains(S("Otra!A1|t|NO TOCAR")));
    }

    // A heading of eight columns and an .xls: "con errores", the workbook as it was.
    void libroInadecuado() {
        const QString ocho = QDir(m_e.salida.path()).filePath(S("ocho.xlsx"));
        {
            lxw_workbook* libro = workbook_new(QFile::encodeName(ocho).constData());
            lxw_worksheet* hoja = workbook_add_worksheet(libro, "HOJA 1");
            for (int c = 0; c < 8; ++c) worksheet_write_string(hoja, 0, lxw_col_t(c), "COL", nullptr);
            worksheet_write_string(hoja, 1, 0, "VIEJA", nullptr);
            QCOMPARE(workbook_close(libro), LXW_NO_ERROR);
        }
        const QString xls = QDir(m_e.salida.path()).filePath(S("vieja.xls"));
        {
            QFile f(xls);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
        }
        frmExporExcel* w = fAbre();
        QVERIFY(w);
        for (const QString& ruta : {ocho, xls}) {
            const QByteArray antes = fBytes(ruta);
            QCOMPARE(fExporta(w, ruta, 1, 2), QStringList{S("Proceso finalizado con errores")});
            QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
            QCOMPARE(fBytes(ruta), antes);
        }
        QCOMPARE(w->mUltima.error, S("El fichero vieja.xls es un libro .xls: guárdelo como .xlsx para poder añadirle filas"));
    }

    // The process killed once the new workbook is written, before it replaces the old: the old
    // one stays as it was, whole.
    void muerteAlEscribir() {
        const QString ruta = fLibro("muerte.xlsx", 2);
        const QByteArray antes = fBytes(ruta);
        QObject padre;
        QProcess* p = clsEntornoCerti::fHijo(&padre, {S("--exporta"), g().fDatos().fCarpeta(), ruta});
        QVERIFY2(fEsperaLinea(p, "escrito"), "the child did not write the workbook");
        p->kill();
        p->waitForFinished(10000);
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
        QCOMPARE(fBytes(ruta), antes);
        QCOMPARE(fCodigos(ruta), (QStringList{S("ES0001"), S("ES0002")}));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--exporta")) return fExportador(a);
    return fEjecutaEnMotores<tst_exporexcel>(argc, argv);
}

#include "tst_exporexcel.moc"
