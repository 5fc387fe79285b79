// The automatic registration of communications (command 1194) driven offscreen on both
// back-ends: a bar-code reading decoded and appended to the register workbook (the next order
// number, the sender's name, the extract, the pages from the registration's lines), the same
// communication refused the second time, the other kind of the same farm and date taken, an
// unknown farm and a bad reading refused with no row, an .xls register refused untouched.

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <xlsxwriter.h>

#include "LibrosPrueba.h"
#include "UsuarioPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "certification/RegistroComunicaciones.h"
#include "certification/ui/VentanasCertificacion.h"
#include "certification/ui/frmCetiComunica.h"
#include "common/Globales.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(int d, int m) { return QDate(2010, m, d); }

// The register: its heading and 41 communications, order numbers 00001 to 00041.
bool fCreaRegistro(const QString& ruta) {
    QFile::remove(ruta);
    lxw_workbook* libro = workbook_new(QFile::encodeName(ruta).constData());
    if (!libro) return false;
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Registro");
    const char* cabecera[] = {"DIA", "MES", "AÑO", "Nº ORDEN", "PROCEDENCIA", "REMITENTE", "", "EXTRACTO", "OBSERVACIONES"};
    for (int c = 0; c < 9; ++c) worksheet_write_string(hoja, 0, lxw_col_t(c), cabecera[c], nullptr);
    for (int f = 1; f <= 41; ++f) {
        worksheet_write_number(hoja, lxw_row_t(f), 0, 1 + f % 28, nullptr);
        worksheet_write_number(hoja, lxw_row_t(f), 1, 2, nullptr);
        worksheet_write_number(hoja, lxw_row_t(f), 2, 2010, nullptr);
        worksheet_write_string(hoja, lxw_row_t(f), 3, QStringLiteral("%1").arg(f, 5, 10, QLatin1Char('0')).toUtf8().constData(), nullptr);
        worksheet_write_string(hoja, lxw_row_t(f), 4, "ES999", nullptr);
        worksheet_write_string(hoja, lxw_row_t(f), 5, "OTRA", nullptr);
        worksheet_write_string(hoja, lxw_row_t(f), 7, "COMUNICACIÓN DE ALTA", nullptr);
        worksheet_write_string(hoja, lxw_row_t(f), 8, "1 PÁGINAS", nullptr);
    }
    return workbook_close(libro) == LXW_NO_ERROR;
}

QByteArray fHuella(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
}  // namespace

class tst_cetcomunica : public QObject {
    Q_OBJECT
public:
    explicit tst_cetcomunica(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    clsEntornoCerti m_e;
    QString m_registro, m_xls;

    clsGranjaCertificacion& g() { return *m_e.granja; }
    frmCetiComunica* fAbre() { return fAbreComando<frmCetiComunica>(m_e.anfitrion, 1194); }
    // The register chosen in the list by its arrow keys, the reading typed and Enter.
    QStringList fLee(frmCetiComunica* w, const QString& libro, const QString& lectura) {
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        w->cmbFicheros->setFocus(Qt::OtherFocusReason);
        if (!usuario::fEligeConTeclas(w->cmbFicheros, w->cmbFicheros->findText(libro))) return {S("no list")};
        if (usuario::fFoco() != w->Campo[0]) return {S("no reading field")};
        w->Campo[0]->selectAll();
        usuario::pTeclea(lectura);
        usuario::pTecla(Qt::Key_Return);
        return m_e.guion->textos();
    }
    QStringList fUltimaFila() {
        QStringList r;
        const QStringList v = fVolcadoCeldas(m_registro);
        const QString ultima = v.last().section(QLatin1Char('|'), 0, 0).section(QLatin1Char('!'), 1).mid(1);
        for (const QString& c : v)
            if (c.section(QLatin1Char('|'), 0, 0).section(QLatin1Char('!'), 1).mid(1) == ultima)
                r << c.section(QLatin1Char('|'), 2);
        return r;
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        const QString error = m_e.fInicia(m_motor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        pRegistraVentanasCertificacion();
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_oficial = 'ES123456789012' WHERE Id = '1'")));
        m_registro = QDir(fCarpetaRegistros()).filePath(S("registro.xlsx"));
        m_xls = QDir(fCarpetaRegistros()).filePath(S("antiguo.xls"));
    }
    void init() {
        QVERIFY(m_e.fPrepara());
        QVERIFY(fCreaRegistro(m_registro));
    }
    void cleanup() { QCOMPARE(m_e.fCierraVentanas(), 0); }
    void cleanupTestCase() {
        QFile::remove(m_registro);
        QFile::remove(m_xls);
        m_e.pTermina();
    }

    void paginas_data() {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<int>("paginas");
        QTest::newRow("ninguna") << 0 << 1;
        QTest::newRow("35") << 35 << 1;
        QTest::newRow("36") << 36 << 2;
        QTest::newRow("70") << 70 << 2;
        QTest::newRow("71") << 71 << 3;
    }
    void paginas() {
        QFETCH(int, lineas);
        QFETCH(int, paginas);
        QCOMPARE(fPaginasRegistro(lineas), paginas);
    }

    // 36 lines: 10, 3, 2010, "00042" after "00041", the farm's name, an entry, 2 pages; the same
    // reading again is refused with its order number; the exit reading is a new row.
    void anota() {
        QStringList codigos;
        for (int i = 1; i <= 36; ++i) codigos << S("ES%1").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(10, 3), S("00042"), codigos));
        QVERIFY(g().fRegistro(QLatin1Char('B'), D(10, 3), S("00042"), codigos.mid(0, 35)));
        frmCetiComunica* w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("INSCRIPCIONES AUTOMATICAS"));
        QCOMPARE(fLee(w, S("registro.xlsx"), S("10/03/2010 es123456789012 00042 A")),
                 QStringList{S("Proceso Finalizaco correctamente")});
        QCOMPARE(fUltimaFila(), (QStringList{S("10"), S("3"), S("2010"), S("00042"), S("ES123456789012"), S("UNO"),
                                             S("COMUNICACIÓN DE ALTA"), S("2 PÁGINAS")}));
        QCOMPARE(w->Text1[1]->text(), S("00042"));
        QCOMPARE(w->Text1[3]->text(), S("UNO"));
        QVERIFY(w->Campo[0]->text().isEmpty());
        QCOMPARE(fLee(w, S("registro.xlsx"), S("10/03/2010 ES123456789012 00042 A")),
                 QStringList{S("Comunicación ya introducida con Nº de Orden..: 00042")});
        QCOMPARE(fLee(w, S("registro.xlsx"), S("10/03/2010 ES123456789012 00042 BAJA")),
                 QStringList{S("Proceso Finalizaco correctamente")});
        QCOMPARE(fUltimaFila(), (QStringList{S("10"), S("3"), S("2010"), S("00043"), S("ES123456789012"), S("UNO"),
                                             S("COMUNICACIÓN DE BAJA"), S("1 PÁGINAS")}));
    }

    // An unknown farm, a short reading, a reading whose first part is no date and lines that cannot
    // be counted: refused, no row.
    void rechazos() {
        frmCetiComunica* w = fAbre();
        QVERIFY(w);
        const QByteArray h = fHuella(m_registro);
        QCOMPARE(fLee(w, S("registro.xlsx"), S("10/03/2010 ES000 00042 A")),
                 QStringList{S("Ocurrió un error en la búsqueda de la Explotación")});
        QCOMPARE(fLee(w, S("registro.xlsx"), S("10/03/2010 ES123456789012")),
                 QStringList{S("Debe introducir el código de barras en este campo")});
        QCOMPARE(fLee(w, S("registro.xlsx"), S("99/99/2010 ES123456789012 00042 A")),
                 QStringList{S("Debe introducir el código de barras en este campo")});
        // the registration's lines cannot be counted on the sender's file: its error, no page count
        QVERIFY(g().fGranja(S("01")).fEjecuta(S("ALTER TABLE LineAltCerti RENAME COLUMN NumReg TO NumRegAparte")));
        const QStringList dichos = fLee(w, S("registro.xlsx"), S("10/03/2010 ES123456789012 00042 A"));
        QVERIFY(g().fGranja(S("01")).fEjecuta(S("ALTER TABLE LineAltCerti RENAME COLUMN NumRegAparte TO NumReg")));
        QCOMPARE(dichos.size(), 1);
        QVERIFY2(dichos[0].contains(S("NumReg"), Qt::CaseInsensitive), qPrintable(dichos[0]));
        QCOMPARE(m_e.guion->dialogos()[0].titulo, S("ERROR"));
        QCOMPARE(fHuella(m_registro), h);
        // no workbook chosen: the list takes the focus
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        w->cmbFicheros->setCurrentIndex(-1);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(m_e.guion->textos(), QStringList{S("Debe elegir fichero a modificar")});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cmbFicheros));
    }

    // The reading field's colour while it has the focus; Enter and Down move down the six register
    // fields, Up back up, never above the first.
    void teclas() {
        frmCetiComunica* w = fAbre();
        QVERIFY(w);
        w->Campo[0]->setFocus(Qt::OtherFocusReason);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[0]));
        QCOMPARE(w->Campo[0]->palette().color(QPalette::Base), QColor(250, 248, 209));
        w->Text1[1]->setFocus(Qt::OtherFocusReason);
        QVERIFY(w->Campo[0]->palette().color(QPalette::Base) != QColor(250, 248, 209));
        usuario::pTecla(Qt::Key_Return);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Text1[2]));
        usuario::pTecla(Qt::Key_Down);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Text1[3]));
        usuario::pTecla(Qt::Key_Up);
        usuario::pTecla(Qt::Key_Up);
        usuario::pTecla(Qt::Key_Up);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Text1[0]));
        usuario::pTecla(Qt::Key_Up);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Text1[0]));
    }

    // An .xls register: refused with its notice, the file as it was.
    void registroXls() {
        {
            QVERIFY(fCreaRegistro(m_registro));
            QFile f(m_xls);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
        }
        const QByteArray h = fHuella(m_xls);
        tRegistroComunicacion r{S("10/03/2010"), S("00042"), S("ES1"), S("UNO"), S("COMUNICACIÓN DE ALTA"), S("1 PÁGINAS")};
        QString mensaje;
        const Anotacion a = fAnotaComunicacion(m_xls, r, QLatin1Char('A'), mensaje);
        QVERIFY(a == Anotacion::Error);
        QCOMPARE(mensaje, S("El fichero ") + QFileInfo(m_xls).fileName() +
                              S(" es un libro .xls: guárdelo como .xlsx para poder añadirle filas"));
        QCOMPARE(fHuella(m_xls), h);
        QFile::remove(m_xls);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_cetcomunica>(argc, argv);
}

#include "tst_cetcomunica.moc"
