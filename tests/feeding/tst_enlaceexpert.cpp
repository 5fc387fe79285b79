// The file for the breeding advisor driven offscreen from command 1282, on both back-ends: the
// period typed and checked, the save dialog, each field of a line (dates, quotes, marks, the
// death, the empty weights and feed, Windows-1252) against the text expected byte for byte, and a
// file that cannot be written: its error, nothing left behind.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsCapturaPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "feeding/EnlaceAsesor.h"
#include "feeding/ui/frmEnlaceExpert.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Checks the text file of animal exits sent to the breeding advisor, both through the functions
// that select and write the rows and through the window that asks for the period. Tests insert
// exits, weights and feed for farm 01, then compare the file, the messages, the focus and whether
// the window stays open. The save dialog is replaced by a function that returns a chosen path, and
// other dialogs are answered from a queue filled beforehand. The farm tables are emptied before
// each test, while the causes of exit are set up once per engine.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// Emptied by init before each test; sinSalidas relies on this to have no exits at all.
const QStringList kTablas = {S("HistGana"), S("Ganado"), S("PesosSalida"), S("Piensos")};

// The defaults describe an ordinary sale, so a test gives the code and changes just the fields it
// is about. Dates are dd/MM/yyyy text, converted when the row is inserted.
struct clsSalida {
    const char* codigo;
    const char* raza = "01";
    const char* sexo = "M";
    double compra = 250.5;
    const char* causa = "V1";
    const char* baja = "20/12/2023";
};

// The exit date is bound both as Fecha and as FechaBaja. Sheet number, birth date and entry date
// are fixed, and callers number the rows of a test with registro.
bool fSalida(const clsSalida& s, int registro) {
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FecNac, Raza, Sexo, FechaAlta, "
          "PesoCompra, FechaBaja, GuiaBaja, CausaBaja) VALUES (1, ?, ?, '01', 'B', ?, ?, ?, ?, ?, ?, ?, 'GB1', ?)"),
        {registro, S(s.codigo), D(s.baja), D("01/02/2023"), S(s.raza), S(s.sexo), D("15/03/2023"), s.compra, D(s.baja),
         S(s.causa)});
}

// Uses the same document GB1 and farm as fSalida, so the weights belong to that exit.
bool fPesos(const QString& codigo, double vivo, double canal) {
    return gConFiches().fEjecuta(
        S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoVivo, PesoCanal, IdExp) VALUES (?, 'GB1', ?, ?, '01')"),
        {codigo, vivo, canal});
}

// The kilos go into Pienso, while Acumulado stays 0; the file is expected to show the sum of
// Pienso.
bool fPienso(const QString& codigo, const QDate& fecha, double kilos) {
    return gConFiches().fEjecuta(
        S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES ('01', ?, ?, 0, ?, '0001')"),
        {codigo, fecha, kilos});
}

// A file that can't be opened gives a text of its own, so it isn't mistaken for an empty one and
// is plain to see in a failed comparison.
QByteArray fLee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

}  // namespace

class tst_enlaceexpert : public QObject {
    Q_OBJECT
public:
    explicit tst_enlaceexpert(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lineas();
    void ventanaPeriodo();
    void fechasCruzadas();
    void sinSalidas();
    void escrituraFallida();

private:
    frmEnlaceExpert* fAbre() { return fAbreComando<frmEnlaceExpert>(m_anfitrion, 1282); }
    // The save dialog answering `ruta` (the name and folder it was offered kept).
    void pDialogo(const QString& ruta) {
        // Has to be set before the button or the last Tab asks for a file. An empty path acts as a
        // cancelled dialog.
        frmEnlaceExpert::sEligeFichero() = [this, ruta](QWidget*, const QString& nombre, const QString& carpeta) {
            m_nombre = nombre;
            m_carpeta = carpeta;
            return ruta;
        };
    }
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    QTemporaryDir m_dir;
    QString m_nombre, m_carpeta;
};

void tst_enlaceexpert::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    const QString error = fSesionCaptura(m_granja, m_motor, m_anfitrion);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    gSesion().formatoImporte = S("###,###,##0.00");
    clsConexionBD& t = gConTablas();
    // EsMuerte separates the two causes: the exit date of a V1 goes in the seventh field of the
    // line, and that of an M1 in the eighth, for deaths.
    QVERIFY(t.fEjecuta(S("DELETE FROM Causas WHERE Codigo IN ('V1', 'M1')")));
    QVERIFY(t.fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('V1', 'VENTA', 'N'), "
                         "('M1', 'MUERTE', 'S')")));
}

void tst_enlaceexpert::init() { QVERIFY(fVaciaGranjas(*m_granja, kTablas)); }

void tst_enlaceexpert::cleanup() { pCierraVentanas<frmEnlaceExpert>(m_anfitrion); }

void tst_enlaceexpert::lineas() {
    int r = 0;
    // The code is stored with spaces around it in all three tables, and must come out trimmed with
    // its weights and feed still found.
    QVERIFY(fSalida({" ES0123 "}, ++r));
    QVERIFY(fPesos(S(" ES0123 "), 520, 300));
    QVERIFY(fPienso(S(" ES0123 "), D("01/06/2023"), 1000));
    QVERIFY(fPienso(S(" ES0123 "), D("01/07/2023"), 234.5));
    clsSalida muerte{"ES0200"};
    // This animal tests the empty fields: the purchase weight of 0 is left blank, as are the exit
    // weights it has no row for. Sex H is written as 2, where M gives 1.
    muerte.causa = "M1";
    muerte.compra = 0;
    muerte.sexo = "H";
    QVERIFY(fSalida(muerte, ++r));
    // A feed row of 0 kg still counts as feed: the line ends in 0,00 and the year. ES0300 has no
    // feed row, so both fields stay empty.
    QVERIFY(fPienso(S("ES0200"), D("01/06/2023"), 0));
    clsSalida enie{"ES0300"};
    enie.raza = "Ñ1";
    QVERIFY(fSalida(enie, ++r));
    QVector<tFilaEnlace> filas;
    QString error;
    QVERIFY2(fSeleccionaEnlace(D("01/01/2023"), D("31/12/2023"), filas, error), qPrintable(error));
    QCOMPARE(filas.size(), 3);
    // Sorted here so that the expected text doesn't depend on the order in which the rows were
    // selected.
    std::sort(filas.begin(), filas.end(),
              [](const tFilaEnlace& a, const tFilaEnlace& b) { return a[0].toString().trimmed() < b[0].toString().trimmed(); });
    const QString ruta = m_dir.filePath(S("enlace.cvs"));
    // The 2 is the index of the last row to write, not a count, and 2023 is the year that closes
    // the lines with feed.
    QVERIFY2(Variant_a_Csv(ruta, filas, 2, 2023, error), qPrintable(error));
    // The feed of the first line is 1000 + 234.5, written 1.234,50. Ñ must be the single byte D1;
    // the literal is split after it because the following 1 would otherwise be read as part of the
    // hex escape.
    QByteArray esperado = "\"ES0123\";01/02/2023;\"01\";\"1\";15/03/2023;250,50;20/12/2023;;520,00;300,00;1.234,50;2023\r\n"
                          "\"ES0200\";01/02/2023;\"01\";\"2\";15/03/2023;;;20/12/2023;;;0,00;2023\r\n"
                          "\"ES0300\";01/02/2023;\"\xD1"
                          "1\";\"1\";15/03/2023;250,50;20/12/2023;;;;;\r\n";
    QCOMPARE(fLee(ruta), esperado);
    // only the rows up to the last index are written
    QVERIFY(Variant_a_Csv(ruta, filas, 0, 2023, error));
    QCOMPARE(fLee(ruta).count("\r\n"), 1);
}

void tst_enlaceexpert::ventanaPeriodo() {
    QVERIFY(fSalida({"ES0123"}, 1));
    // an exit more than two years ago is outside the default period
    clsSalida vieja{"ES0999"};
    vieja.baja = "01/01/2001";
    QVERIFY(fSalida(vieja, 2));
    // The default exit date is fixed and would drop out of a period counted back from today, so
    // this exit is moved to ten days ago.
    QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET Fecha = ?, FechaBaja = ? WHERE Codigo = 'ES0123'"),
                                  {QDate::currentDate().addDays(-10), QDate::currentDate().addDays(-10)}));
    clsMensajesGuion guion;
    QPointer<frmEnlaceExpert> f = fAbre();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Enlace con Partonova"));
    // The keys go to the focused field, so the test waits until the window has put the focus on
    // the first one.
    QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(f->Campo[0]));
    const QString ruta = m_dir.filePath(S("periodo.cvs"));
    pDialogo(ruta);
    // both dates left empty with Tab: today - 730 to today, then the question on the last stop
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[0]->text(), QDate::currentDate().addDays(-730).toString(S("dd/MM/yyyy")));
    // Both answers are queued before a single Tab, in the order they are used: Yes to the
    // question, then the closing message once the file is written.
    guion.pEncola(Boton::Si);
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[1]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
    QCOMPARE(guion.dialogos().size(), 2);
    QCOMPARE(guion.dialogos()[0].mensaje, S("¿Conforme con los Datos (S/N)?"));
    QCOMPARE(guion.dialogos()[1].mensaje, S("Proceso Finalizado"));
    QCOMPARE(guion.dialogos()[1].titulo, S("Atención"));
    // The name offered is made of the farm and today's date, without separators between day, month
    // and year.
    QCOMPARE(m_nombre, S("Explotacion_01_") + QDate::currentDate().toString(S("ddMMyyyy")));
    QVERIFY(m_carpeta.endsWith(S("/CVS")));
    QVERIFY(QFileInfo(m_carpeta).isDir());
    const QByteArray texto = fLee(ruta);
    QVERIFY2(texto.startsWith("\"ES0123\";"), texto.constData());
    QVERIFY(!texto.contains("ES0999"));
    // The window may be destroyed or just hidden, and not at once, so the check is repeated and
    // accepts a null pointer.
    QTRY_VERIFY(!f || !f->isVisible());
}

void tst_enlaceexpert::fechasCruzadas() {
    QVERIFY(fSalida({"ES0123"}, 1));
    clsMensajesGuion guion;
    QPointer<frmEnlaceExpert> f = fAbre();
    QVERIFY(f);
    QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(f->Campo[0]));
    // Six digits for 31 February, a date that doesn't exist; the focus stays on the field for
    // another try.
    usuario::pTeclea(S("310213"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().last().mensaje, S("Formato de Fecha Inocorrecto"));
    QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(f->Campo[0]));
    f->Campo[0]->selectAll();
    usuario::pTeclea(S("02/01/2024"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("01/01/2024"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().last().mensaje, S("Fecha desde no debe ser mayor que fecha hasta"));
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    // the button too: the dialog, then the refusal, and no file
    const QString ruta = m_dir.filePath(S("cruzadas.cvs"));
    // The button asks for the file before it compares the dates, so a path must be ready even
    // though nothing is written.
    pDialogo(ruta);
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->Boton[2]);
    QCOMPARE(guion.dialogos().last().mensaje, S("Fecha desde no debe ser mayor que fecha hasta"));
    QVERIFY(!QFile::exists(ruta));
    QVERIFY(f->isVisible());
    // Esc asks, No keeps it
    guion.pEncola(Boton::No);
    usuario::pTecla(Qt::Key_Escape);
    QCOMPARE(guion.dialogos().last().mensaje, S("¿Desea Salir (S/N)?"));
    QVERIFY(f->isVisible());
}

void tst_enlaceexpert::sinSalidas() {
    clsMensajesGuion guion;
    QPointer<frmEnlaceExpert> f = fAbre();
    QVERIFY(f);
    // Set directly, with no keys or Tab, so the button is the first thing to act on these dates.
    f->Campo[0]->setText(S("01/01/2023"));
    f->Campo[1]->setText(S("31/12/2023"));
    // the dialog cancelled: nothing, the window stays
    pDialogo(QString());
    usuario::pClic(f->Boton[2]);
    QVERIFY(f->isVisible());
    // no exits: no file, no message, the window closes
    const QString ruta = m_dir.filePath(S("vacio.cvs"));
    pDialogo(ruta);
    usuario::pClic(f->Boton[2]);
    // Covers both clicks: neither the cancelled dialog nor the empty period brings up a message.
    QVERIFY(guion.dialogos().isEmpty());
    QVERIFY(!QFile::exists(ruta));
    QTRY_VERIFY(!f || !f->isVisible());
}

void tst_enlaceexpert::escrituraFallida() {
    QVERIFY(fSalida({"ES0123"}, 1));
    QVector<tFilaEnlace> filas;
    QString error;
    QVERIFY(fSeleccionaEnlace(D("01/01/2023"), D("31/12/2023"), filas, error));
    // a file that cannot be made: the error, nothing left behind
    const QString ruta = m_dir.filePath(S("no/existe/enlace.cvs"));
    QVERIFY(!Variant_a_Csv(ruta, filas, 0, 2023, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(ruta));
    QVERIFY(!QDir(m_dir.filePath(S("no"))).exists());
    // the window shows the error and stays open
    clsMensajesGuion guion;
    QPointer<frmEnlaceExpert> f = fAbre();
    QVERIFY(f);
    f->Campo[0]->setText(S("01/01/2023"));
    f->Campo[1]->setText(S("31/12/2023"));
    pDialogo(ruta);
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->Boton[2]);
    // Exactly one dialog, so the message that the process has finished doesn't follow the error.
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos()[0].titulo, S("Atención"));
    QVERIFY(f->isVisible());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Runs the class on the database engines, handing each one to the constructor.
    return fEjecutaEnMotores<tst_enlaceexpert>(argc, argv);
}

#include "tst_enlaceexpert.moc"
