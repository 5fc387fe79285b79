// The import of a slaughterhouse grading workbook, on both back-ends: through the window of
// command 1256 (its file button, the chilling loss typed, "Aceptar") and through the exit
// window's hook with a guide. The workbooks are made here with libxlsxwriter. The whole sheet is one unit: a refused row and a process killed before the
// commit leave Romaneo and PesosSalida as they were.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <variant>

#include <xlsxwriter.h>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsCapturaPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "feeding/clsRomaneo.h"
#include "feeding/ui/frmCapRomaneo.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {


const QStringList kTablas = {S("HistGana"), S("Ganado"), S("Romaneo"), S("PesosSalida")};

using tCelda = std::variant<QString, double, QDate>;
struct clsCelda {
    int fila, columna;  // from 1, as the sheet shows them
    tCelda valor;
};

// A grading workbook at `ruta` with those cells on its first sheet.
bool fLibro(const QString& ruta, const QVector<clsCelda>& celdas) {
    QFile::remove(ruta);
    const QByteArray nombre = QFile::encodeName(ruta);
    lxw_workbook* libro = workbook_new(nombre.constData());
    if (!libro) return false;
    lxw_format* fecha = workbook_add_format(libro);
    format_set_num_format(fecha, "dd/mm/yyyy");
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Romaneo");
    for (const clsCelda& c : celdas) {
        const lxw_row_t f = lxw_row_t(c.fila - 1);
        const lxw_col_t col = lxw_col_t(c.columna - 1);
        if (const auto* t = std::get_if<QString>(&c.valor))
            worksheet_write_string(hoja, f, col, t->toUtf8().constData(), nullptr);
        else if (const auto* n = std::get_if<double>(&c.valor))
            worksheet_write_number(hoja, f, col, *n, nullptr);
        else {
            const QDate d = std::get<QDate>(c.valor);
            lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
            worksheet_write_datetime(hoja, f, col, &dt, fecha);
        }
    }
    return workbook_close(libro) == LXW_NO_ERROR;
}

// Rows 13 on: animal Rnn with carcass number Nnn, carcass 280 + n, category "U2", no F.
QVector<clsCelda> fFilas(int n, const QDate& fecha = QDate(2010, 3, 15)) {
    QVector<clsCelda> c;
    for (int i = 0; i < n; ++i) {
        const int f = 13 + i;
        const QString codigo = QStringLiteral("R%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        c << clsCelda{f, 1, fecha} << clsCelda{f, 2, S("N") + codigo.mid(1)} << clsCelda{f, 3, codigo}
          << clsCelda{f, 4, 280.0 + i} << clsCelda{f, 5, S("U2")};
    }
    return c;
}

// An animal that left on `baja` with guide `guia`, and its sale-weight row.
bool fSalida(const QString& codigo, const QDate& baja, const QString& guia, double vivo) {
    clsConexionBD& c = gConFiches();
    return c.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, FechaBaja, "
                        "GuiaBaja) VALUES (1, 1, ?, '01', 'B', ?, ?, ?, ?)"),
                      {codigo, baja, QDate(2010, 1, 1), baja, guia}) &&
           c.fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoVivo, PesoCanal, IdExp) VALUES (?, ?, ?, 0, '01')"),
                      {codigo, guia, vivo});
}

QStringList fRomaneo() {
    QStringList r;
    for (const QStringList& f :
         fFilasTexto(gConFiches(), S("SELECT Codigo, Fecha, Numero, Peso, Oreo, Rendimiento, Categoria, PesoSali "
                                     "FROM Romaneo WHERE IdExp = '01' ORDER BY Codigo")))
        r << f.join(QLatin1Char('|'));
    return r;
}

double fValor(const QString& sql, const QVariantList& valores = {}) {
    const auto f = fFilasTexto(gConFiches(), sql, valores);
    return f.isEmpty() ? -1 : f.first().value(0).toDouble();
}

QString fLibroHijo(const QString& carpeta) { return QDir(carpeta).filePath(S("romaneo.xlsx")); }

// The child: the import of the data folder's workbook held open before its commit.
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    clsRomaneo r;
    clsAvisos avisos;
    r.pInserta_Fichero_Romaneo(fLibroHijo(a.value(2)), 0, avisos, [] { fRetieneHijo(); });
    return 3;
}

}  // namespace

class tst_romaneo : public QObject {
    Q_OBJECT
public:
    explicit tst_romaneo(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fechaYPesoDefecto();
    void pesoTotalEnTexto();
    void hojaVacia();
    void limiteDeFilas();
    void borraYReemplaza();
    void guiasPropias();
    void errorDeja();
    void rendimientoSinNumero();
    void celdaRechazada_data();
    void celdaRechazada();
    void cuentaLoGuardado();
    void noEsLibro();
    void ventana();
    void enganche();
    void todoONada();
    void procesoMatado();

private:
    QString fRuta(const char* nombre) const { return m_dir.filePath(S(nombre)); }
    // The import as the window runs it: the import itself shows nothing, its notice (or error) is
    // shown after it and answered.
    static bool fImporta(clsMensajesGuion& guion, const QString& ruta, double oreo = 0) {
        guion.pEncola(Boton::Aceptar);
        clsRomaneo r;
        clsAvisos avisos;
        const qsizetype antes = guion.dialogos().size();
        const bool ok = r.pInserta_Fichero_Romaneo(ruta, oreo, avisos);
        [&] { QCOMPARE(guion.dialogos().size(), antes); }();
        pMuestraAvisos(avisos.fSuelta());
        return ok;
    }
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    QTemporaryDir m_dir;
};

void tst_romaneo::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    const QString error = fSesionCaptura(m_granja, m_motor, m_anfitrion);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    clsRomaneo::pInstalaEnganches();
}

void tst_romaneo::init() { QVERIFY(fVaciaGranjas(*m_granja, kTablas)); }

void tst_romaneo::cleanup() { pCierraVentanas<frmCapRomaneo>(m_anfitrion); }

void tst_romaneo::fechaYPesoDefecto() {
    // B2 empty: the first row's date for the whole sheet; B7 5000 over 10 rows without F
    QVector<clsCelda> c = fFilas(10);
    c[5].valor = QDate(2010, 3, 16);  // A14
    c << clsCelda{7, 2, 5000.0};
    QVERIFY(fLibro(fRuta("a.xlsx"), c));
    clsMensajesGuion guion;
    QVERIFY(fImporta(guion, fRuta("a.xlsx"), 2));
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos()[0].mensaje, S("Se han inctroducido 10 registros, en la captura de romaneo."));
    QCOMPARE(guion.dialogos()[0].titulo, S("Atención"));
    QCOMPARE(guion.dialogos()[0].texto, S("Proceso finalizado correctamente"));
    const QStringList r = fRomaneo();
    QCOMPARE(r.size(), 10);
    QVERIFY2(r[0].startsWith(S("R01|15/03/2010")), qPrintable(r[0]));
    QVERIFY2(r[1].startsWith(S("R02|15/03/2010")), qPrintable(r[1]));
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo WHERE PesoSali = 500 AND Oreo = 2")), 10.0);
    // yield of R01: 280 / 1.02 / 500 * 100
    QCOMPARE(fValor(S("SELECT Rendimiento FROM Romaneo WHERE Codigo = 'R01'")), 54.9);
}

// A chilling loss of -100 % leaves a yield that is no number: each row's error and the count of
// the rows stored (without a yield) are told once the import's unit has ended, none while it holds
// the file.
void tst_romaneo::rendimientoSinNumero() {
    QVector<clsCelda> c = fFilas(2);
    c << clsCelda{7, 2, 1000.0};
    QVERIFY(fLibro(fRuta("r.xlsx"), c));
    clsMensajesGuion guion;
    guion.pEncolaVarias(2, Boton::Aceptar);
    QVERIFY(fImporta(guion, fRuta("r.xlsx"), -100));
    const QString error = S("Ocurrió un error en el cálculo del rendimiento");
    QCOMPARE(guion.textos(), (QStringList{error, error, S("Se han inctroducido 2 registros, en la captura de romaneo.")}));
    QCOMPARE(guion.dialogos()[0].titulo, S("ATENCIÓN"));
    QCOMPARE(guion.pendientes(), 0);
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo WHERE Rendimiento = 0 AND PesoSali = 500")), 2.0);
}

void tst_romaneo::pesoTotalEnTexto() {
    QVector<clsCelda> c = fFilas(10);
    c << clsCelda{7, 2, S("5.000")} << clsCelda{2, 2, S("20/03/2010")};
    QVERIFY(fLibro(fRuta("b.xlsx"), c));
    clsMensajesGuion guion;
    QVERIFY(fImporta(guion, fRuta("b.xlsx")));
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo WHERE PesoSali = 500")), 10.0);
    // B2 serves every row
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo WHERE Fecha = ?"), {QDate(2010, 3, 20)}), 10.0);
}

void tst_romaneo::hojaVacia() {
    QVERIFY(fLibro(fRuta("c.xlsx"), {{7, 2, 5000.0}, {14, 1, QDate(2010, 3, 15)}}));
    clsMensajesGuion guion;
    QVERIFY(fImporta(guion, fRuta("c.xlsx")));
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos()[0].mensaje, S("Se han inctroducido 0 registros, en la captura de romaneo."));
    QVERIFY(fRomaneo().isEmpty());
}

void tst_romaneo::limiteDeFilas() {
    QVector<clsCelda> c;
    for (int f = 13; f <= 1001; ++f)
        c << clsCelda{f, 1, QDate(2010, 3, 15)} << clsCelda{f, 3, QStringLiteral("X%1").arg(f)}
          << clsCelda{f, 4, 300.0};
    QVERIFY(fLibro(fRuta("d.xlsx"), c));
    clsMensajesGuion guion;
    QVERIFY(fImporta(guion, fRuta("d.xlsx")));
    QCOMPARE(guion.dialogos().last().mensaje, S("Se han inctroducido 988 registros, en la captura de romaneo."));
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo")), 988.0);
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo WHERE Codigo = 'X1001'")), 0.0);
}

void tst_romaneo::borraYReemplaza() {
    QVERIFY(fLibro(fRuta("e.xlsx"), fFilas(3)));
    clsMensajesGuion guion;
    QVERIFY(fImporta(guion, fRuta("e.xlsx")));
    QCOMPARE(fRomaneo().size(), 3);
    // a second sheet: R01 graded again, R02 with an empty D (its grading goes)
    QVector<clsCelda> c = fFilas(3);
    c[3] = clsCelda{13, 4, 310.0};
    c.removeAt(8);  // D14
    QVERIFY(fLibro(fRuta("e.xlsx"), c));
    QVERIFY(fImporta(guion, fRuta("e.xlsx")));
    QCOMPARE(fValor(S("SELECT Peso FROM Romaneo WHERE Codigo = 'R01'")), 310.0);
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo WHERE Codigo = 'R02'")), 0.0);
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo")), 2.0);
}

void tst_romaneo::guiasPropias() {
    // two animals that left by two guides on the grading date: each its own sale weight
    QVERIFY(fSalida(S("R01"), QDate(2010, 3, 15), S("GA"), 500));
    QVERIFY(fSalida(S("R02"), QDate(2010, 3, 15), S("GB"), 450.5));
    QVERIFY(fLibro(fRuta("f.xlsx"), fFilas(2)));
    clsMensajesGuion guion;
    QVERIFY(fImporta(guion, fRuta("f.xlsx")));
    QCOMPARE(fValor(S("SELECT PesoCanal FROM PesosSalida WHERE Codigo = 'R01' AND GuiaBaja = 'GA'")), 280.0);
    QCOMPARE(fValor(S("SELECT PesoCanal FROM PesosSalida WHERE Codigo = 'R02' AND GuiaBaja = 'GB'")), 281.0);
    // each its own live weight for the yield, to the decimal
    QCOMPARE(fValor(S("SELECT PesoSali FROM Romaneo WHERE Codigo = 'R02'")), 450.5);
    QCOMPARE(fValor(S("SELECT Rendimiento FROM Romaneo WHERE Codigo = 'R02'")), 62.38);
}

void tst_romaneo::errorDeja() {
    QVERIFY(fLibro(fRuta("g.xlsx"), fFilas(2)));
    clsMensajesGuion guion;
    QVERIFY(fImporta(guion, fRuta("g.xlsx")));
    const QStringList antes = fVolcadoTablas(gConFiches(), kTablas);
    // "abc" in D of the third row: the error names that animal, no grading of the sheet changed
    QVector<clsCelda> c = fFilas(4);
    c[3] = clsCelda{13, 4, 999.0};
    c[13] = clsCelda{15, 4, S("abc")};
    QVERIFY(fLibro(fRuta("g.xlsx"), c));
    guion.pLimpia();
    QVERIFY(!fImporta(guion, fRuta("g.xlsx")));
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos()[0].mensaje, S("Ocurrió un error en la captura de romaneo") + QChar(13) + S("Crotal..: R03") +
                                              QChar(13) + S("Fila 15, celda D15: \"abc\" no es un número"));
    QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
    QCOMPARE(guion.dialogos()[0].texto, S("Consulte con su proveedor"));
    QCOMPARE(fVolcadoTablas(gConFiches(), kTablas), antes);
}

// A text in any number or date cell refuses the sheet: the message names the cell (and its
// row and animal for the animals' rows), and no grading changes.
void tst_romaneo::celdaRechazada_data() {
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("columna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("crotal");
    QTest::addColumn<QString>("causa");
    QTest::newRow("date B2") << 2 << 2 << S("ayer") << QString() << S("Celda B2: \"ayer\" no es una fecha");
    QTest::newRow("total B7") << 7 << 2 << S("mucho") << QString() << S("Celda B7: \"mucho\" no es un número");
    QTest::newRow("date A13") << 13 << 1 << S("sin fecha") << S("R01")
                              << S("Fila 13, celda A13: \"sin fecha\" no es una fecha");
    QTest::newRow("carcass D14") << 14 << 4 << S("280 kg") << S("R02") << S("Fila 14, celda D14: \"280 kg\" no es un número");
    QTest::newRow("carcass D14 nan") << 14 << 4 << S("nan") << S("R02") << S("Fila 14, celda D14: \"nan\" no es un número");
    QTest::newRow("live F14") << 14 << 6 << S("quinientos") << S("R02")
                              << S("Fila 14, celda F14: \"quinientos\" no es un número");
}

void tst_romaneo::celdaRechazada() {
    QFETCH(int, fila);
    QFETCH(int, columna);
    QFETCH(QString, texto);
    QFETCH(QString, crotal);
    QFETCH(QString, causa);
    clsMensajesGuion guion;
    QVERIFY(fLibro(fRuta("k.xlsx"), fFilas(1)));
    QVERIFY(fImporta(guion, fRuta("k.xlsx")));
    const QStringList antes = fVolcadoTablas(gConFiches(), kTablas);
    QVector<clsCelda> c = fFilas(3);
    c << clsCelda{fila, columna, texto};
    QVERIFY(fLibro(fRuta("k.xlsx"), c));
    guion.pLimpia();
    QVERIFY(!fImporta(guion, fRuta("k.xlsx")));
    QCOMPARE(guion.textos(), QStringList{S("Ocurrió un error en la captura de romaneo") + QChar(13) + S("Crotal..: ") +
                                         crotal + QChar(13) + causa});
    QCOMPARE(fVolcadoTablas(gConFiches(), kTablas), antes);
}

// The notice counts the gradings stored and names each row that stored none: a carcass cell
// of blanks, a row without ear tag (which stores no grading under an empty code).
void tst_romaneo::cuentaLoGuardado() {
    QVector<clsCelda> c = fFilas(4);
    c[8] = clsCelda{14, 4, S("  ")};  // D14
    c[12] = clsCelda{15, 3, S(" ")};  // C15
    QVERIFY(fLibro(fRuta("m.xlsx"), c));
    clsMensajesGuion guion;
    QVERIFY(fImporta(guion, fRuta("m.xlsx")));
    QCOMPARE(guion.textos(), QStringList{S("Se han inctroducido 2 registros, en la captura de romaneo.")});
    QCOMPARE(guion.dialogos()[0].texto, S("Proceso finalizado correctamente\rFila 14, crotal R02: sin peso de canal, no "
                                          "se ha grabado\rFila 15: sin crotal, no se ha grabado"));
    QCOMPARE(fRomaneo().size(), 2);
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo WHERE Codigo = 'R02'")), 0.0);
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo WHERE Codigo = ''")), 0.0);
}

void tst_romaneo::noEsLibro() {
    QFile f(fRuta("texto.xlsx"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("esto no es un libro\n");
    f.close();
    clsMensajesGuion guion;
    QVERIFY(!fImporta(guion, fRuta("texto.xlsx")));
    QCOMPARE(guion.dialogos().size(), 1);
    QVERIFY(guion.dialogos()[0].mensaje.startsWith(S("Ocurrió un error en la captura de romaneo") + QChar(13) +
                                                   S("Crotal..: ")));
    QVERIFY2(guion.dialogos()[0].mensaje.contains(S("texto.xlsx")), qPrintable(guion.dialogos()[0].mensaje));
    // an empty name does nothing
    guion.pLimpia();
    QVERIFY(fImporta(guion, QString()));
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_romaneo::ventana() {
    QVERIFY(fLibro(fRuta("v.xlsx"), fFilas(2)));
    clsMensajesGuion guion;
    QPointer<frmCapRomaneo> f = fAbreComando<frmCapRomaneo>(m_anfitrion, 1256);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Captura automática de romaneo"));
    QVERIFY(f->Campo2->text().isEmpty());
    const auto antes = frmCapRomaneo::sEligeLibro();
    QString ruta = fRuta("v.xlsx");
    frmCapRomaneo::sEligeLibro() = [&ruta](QWidget*) { return ruta; };
    usuario::pClic(f->PushButton1);
    QCOMPARE(f->Campo2->text(), ruta);
    // the chilling loss: letters refused as typed, "," the decimal mark
    usuario::pClic(f->FlatEdit1);
    usuario::pTeclea(S("2x,5"));
    QCOMPARE(f->FlatEdit1->text(), S("2,5"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->Boton[1]);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos()[0].mensaje, S("Se han inctroducido 2 registros, en la captura de romaneo."));
    QCOMPARE(fValor(S("SELECT COUNT(*) FROM Romaneo WHERE Oreo = 2.5")), 2.0);
    QVERIFY(f->isVisible());  // the window stays open
    // a loss that is no number: the message, no import
    f->FlatEdit1->setText(S("x"));
    QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Romaneo")));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->Boton[1]);
    QCOMPARE(guion.dialogos().last().mensaje, S("El valor del Oreo debe ser numérico"));
    QCOMPARE(guion.dialogos().last().titulo, S("Atención"));
    QVERIFY(fRomaneo().isEmpty());
    // the dialog cancelled: no file kept, nothing imported
    ruta.clear();
    usuario::pClic(f->PushButton1);
    QVERIFY(f->Campo2->text().isEmpty());
    f->FlatEdit1->clear();
    const int n = guion.dialogos().size();
    usuario::pClic(f->Boton[1]);
    QCOMPARE(guion.dialogos().size(), n);
    frmCapRomaneo::sEligeLibro() = antes;
    usuario::pClic(f->Boton[0]);
    QTRY_VERIFY(!f || !f->isVisible());
}

void tst_romaneo::enganche() {
    // the exit window's call: every animal with the exit's guide
    QVERIFY(fSalida(S("R01"), QDate(2010, 3, 1), S("GX"), 500));
    QVERIFY(fLibro(fRuta("h.xlsx"), fFilas(1)));
    QVERIFY(gEnganches().pInserta_Fichero_Romaneo);
    clsMensajesGuion guion;
    int indice = 0;
    clsAvisos avisos;
    gEnganches().pInserta_Fichero_Romaneo(S("GX"), fRuta("h.xlsx"), indice, avisos);
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(fTextosAvisos(avisos), QStringList{S("Se han inctroducido 1 registros, en la captura de romaneo.")});
    QCOMPARE(fValor(S("SELECT PesoCanal FROM PesosSalida WHERE Codigo = 'R01' AND GuiaBaja = 'GX'")), 280.0);
    QCOMPARE(fValor(S("SELECT Rendimiento FROM Romaneo WHERE Codigo = 'R01'")), 56.0);
}

void tst_romaneo::todoONada() {
    QVERIFY(fSalida(S("R05"), QDate(2010, 3, 15), S("G5"), 500));
    QVERIFY(fLibro(fRuta("t.xlsx"), fFilas(8)));
    QVERIFY(m_granja->fDisparadorFallo(S("NEW.Codigo = 'R05'"), S("Romaneo")));
    const QStringList antes = fVolcadoTablas(gConFiches(), kTablas);
    clsMensajesGuion guion;
    QVERIFY(!fImporta(guion, fRuta("t.xlsx")));
    QCOMPARE(guion.dialogos().last().mensaje, S("Ocurrió un error en la captura de romaneo") + QChar(13) + S("Crotal..: R05"));
    QVERIFY(m_granja->fQuitaDisparador(S("Romaneo")));
    QCOMPARE(fVolcadoTablas(gConFiches(), kTablas), antes);
}

void tst_romaneo::procesoMatado() {
    QVERIFY(fSalida(S("R01"), QDate(2010, 3, 15), S("G1"), 500));
    QVERIFY(QDir().mkpath(m_granja->fDatos().fCarpeta()));
    QVERIFY2(fLibro(fLibroHijo(m_granja->fDatos().fCarpeta()), fFilas(5)), qPrintable(m_granja->fDatos().fCarpeta()));
    const QStringList antes = fVolcadoTablas(gConFiches(), kTablas);
    QVERIFY(fMataEscritorRetenido(m_granja->fDatos().fCarpeta()));
    UnidadTrabajo unidad(gConFiches());
    QVERIFY(unidad.fValida());
    QCOMPARE(fVolcadoTablas(gConFiches(), kTablas), antes);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fHijo(args);
    return fEjecutaEnMotores<tst_romaneo>(argc, argv);
}

#include "tst_romaneo.moc"
