// The register-book check over every farm on both back-ends, farms 01, 02 and 03 each in a file
// of its own beside the working farm 99: the question (No closes and reads nothing), the four
// checks (check 3 passing over an earlier stay, check 4's two headings), the message of each farm
// in error, the listing file against its reference byte for byte, the printed listing against
// its text reference, the closing list; a farm is checked in its own file only; and a run with
// every book correct prints nothing and leaves the listing file alone.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "RutasPrueba.h"
#include "common/Globales.h"
#include "common/Idioma.h"
#include "maintenance/CompruebaLibro.h"
#include "maintenance/ui/LibroCOK.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "masters/clsVisitaExplotacion.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "platform/TextoFuente.h"

namespace {
QVariant D(int d, int m, int a) { return QDate(a, m, d).toString(QStringLiteral("yyyy-MM-dd 00:00:00")); }
const QString CR = QStringLiteral("\r");
const QString T1 = S("Tiene animales en el Histórico con Número de Hoja de Baja y no tiene el de Alta.");
const QString T2 = S("Tiene animales en la Ficha de Ganado Vivos que no aparecen en el Histórico.");
const QString T3 = S("Tiene animales vivos en la Ficha de Ganado y muertos en el Histórico.");
const QString T4 = S("Tiene animales en CCabeGan y CLineGan con Situación A y no está en Histórico de Ganado.");
}  // namespace

class tst_librocok : public QObject {
    Q_OBJECT
public:
    explicit tst_librocok(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    int m_regis = 0;

    // Runs `sql` on farm `farm`'s own file.
    bool fEn(const QString& farm, const QString& sql, const QVariantList& v) {
        clsVisitaExplotacion visita;
        if (!visita.fAbre(farm)) return false;
        const bool ok = visita.fConexion().fEjecuta(sql, v);
        if (!ok) qWarning() << visita.fConexion().fUltimaDescripcion();
        return ok;
    }
    bool fLinea(const QString& farm, const QString& codigo, const QString& ab, const QVariant& alta,
                const QString& idExp = QString()) {
        return fEn(farm, S("INSERT INTO HistGana (NumHoja, NumRegis, NumLinea, Codigo, IdExp, Alta_Baja, Fecha, "
                           "FechaAlta) VALUES (1, ?, 1, ?, ?, ?, ?, ?)"),
                   {++m_regis, codigo, idExp.isEmpty() ? farm : idExp, ab, alta, alta});
    }
    bool fFicha(const QString& farm, const QString& codigo, const QVariant& alta, const QString& provisional = S("A")) {
        return fEn(farm, S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Provisional, FechaAlt) VALUES (?, ?, ?, ?, ?)"),
                   {codigo, codigo.right(4), farm, provisional, alta});
    }
    bool fDocumento(const QString& farm, const QString& numProvi, const QString& anio, const QString& situacion,
                    const QStringList& codigos) {
        if (!fEn(farm, S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, Situacion, IdExp) VALUES (?, ?, ?, ?, ?)"),
                 {numProvi, anio, S("ES0000") + farm, situacion, farm}))
            return false;
        for (const QString& c : codigos)
            if (!fEn(farm, S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp) VALUES (?, ?, ?, ?)"),
                     {numProvi, anio, c, farm}))
                return false;
        return true;
    }
    bool fVacia() {
        for (const QString& farm : {S("01"), S("02"), S("03"), S("99")})
            for (const char* t : {"HistGana", "Ganado", "CLineGan", "CCabeGan"})
                if (!fEn(farm, S("DELETE FROM ") + S(t), {})) return false;
        return true;
    }
    // Books that agree: an animal present and one gone with its confirmed document.
    bool fLibroCorrecto(const QString& farm) {
        return fLinea(farm, farm + S("VIVO"), S("A"), D(1, 1, 2010)) && fFicha(farm, farm + S("VIVO"), D(1, 1, 2010)) &&
               fLinea(farm, farm + S("IDO"), S("A"), D(2, 1, 2010)) && fLinea(farm, farm + S("IDO"), S("B"), D(2, 1, 2010)) &&
               fDocumento(farm, S("D") + farm, S("2010"), S("A"), {farm + S("IDO")});
    }
    // Farm 01: an exit line without its entry line (check 1), a live card without a line (check 2).
    // Farm 03: a live card whose stay has its exit line (check 3), one whose exit line belongs to
    // an earlier stay (not listed); a confirmed document's animal without lines and one with its
    // entry line only (check 4); a provisional document and a provisional card add nothing.
    // The working farm's file holds farm 02's rows of an error, which its own file does not have.
    bool fLibrosErroneos() {
        return fLibroCorrecto(S("01")) && fLibroCorrecto(S("02")) && fLibroCorrecto(S("03")) &&
               fLinea(S("01"), S("ES01B"), S("B"), D(3, 3, 2011)) && fFicha(S("01"), S("ES01G"), D(4, 4, 2011)) &&
               fFicha(S("01"), S("ES01P"), D(4, 4, 2011), S("P")) &&
               fLinea(S("03"), S("ES03V"), S("A"), D(1, 3, 2011)) && fLinea(S("03"), S("ES03V"), S("B"), D(1, 3, 2011)) &&
               fFicha(S("03"), S("ES03V"), D(1, 3, 2011)) &&
               fLinea(S("03"), S("ES03E"), S("A"), D(1, 1, 2010)) && fLinea(S("03"), S("ES03E"), S("B"), D(1, 1, 2010)) &&
               fLinea(S("03"), S("ES03E"), S("A"), D(1, 1, 2012)) && fFicha(S("03"), S("ES03E"), D(1, 1, 2012)) &&
               fDocumento(S("03"), S("P1"), S("2011"), S("A"), {S("ES03S"), S("ES03N")}) &&
               fLinea(S("03"), S("ES03S"), S("A"), D(5, 5, 2011)) &&
               fDocumento(S("03"), S("P2"), S("2011"), S("P"), {S("ES03Q")}) &&
               fLinea(S("99"), S("ES02X"), S("B"), D(3, 3, 2011), S("02"));
    }
    LibroCOK* fAbre() { return fAbreComando<LibroCOK>(m_anfitrion, 1205); }
    QString fRutaListado() const { return QDir(m_datos->fCarpetaPrograma()).filePath(S("ErrorExplota.txt")); }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        for (const QString& farm : {S("03"), S("01"), S("02")}) {
            QVERIFY(fCreaBaseSinAvisos(farm));
            QVERIFY(m_datos->fAbreSesion(farm));
            QVERIFY(fActualizaSinAvisos());
            QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = ?"), {QString::number(farm.toInt())}));
            QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES (?, ?)"),
                                            {QString::number(farm.toInt()), S("GRANJA ") + farm}));
        }
        QVERIFY(m_datos->fAbreSesion(S("99")));
        pIdiomaEspanol();
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMantenimiento();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        QVERIFY(fVacia());
        QFile::remove(fRutaListado());
    }
    void cleanup() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) delete w;
        m_anfitrion.ventanas.clear();
    }

    // Each check on its own, straight on a farm's file.
    void comprobaciones() {
        QVERIFY(fLibrosErroneos());
        clsVisitaExplotacion v;
        QVERIFY(v.fAbre(S("03")));
        QList<int> avance;
        const tRevisionExplotacion r3 =
            fRevisaExplotacion(v.fConexion(), S("03"), [&](int linea, int lineas) { avance << linea << lineas; });
        QCOMPARE(r3.problema, T3 + CR + S("ES03V") + CR + T4 + CR + S("ES03N") + CR + T4 + S(" ") + CR + S("ES03S") + CR);
        // the lines of the confirmed documents: D03 and P1
        QCOMPARE(avance, (QList<int>{0, 3, 1, 3, 2, 3, 3, 3}));
        QVERIFY(v.fAbre(S("02")));
        QVERIFY(!fRevisaExplotacion(v.fConexion(), S("02")).fErronea());
        QVERIFY(v.fAbre(S("01")));
        QCOMPARE(fRevisaExplotacion(v.fConexion(), S("01")).problema,
                 T1 + CR + S("ES01B") + CR + T2 + CR + S("ES01G") + CR);
        // a farm whose checks cannot read its exit documents is not taken for a correct one (a
        // copy of farm 02's file without them)
        if (m_motor == MotorBD::SQLite) {
            QTemporaryDir dir;
            const QString copia = dir.filePath(S("Fiches02.db"));
            QVERIFY(QFile::copy(m_datos->fRuta(S("Fiches02.db")), copia));
            clsConexionBD c;
            QVERIFY(c.fAbreBD(copia));
            QVERIFY(c.fEjecuta(S("DROP TABLE CLineGan")));
            const tRevisionExplotacion r = fRevisaExplotacion(c, S("02"));
            QVERIFY(r.fErronea());
            QVERIFY2(r.problema.startsWith(T4 + CR + S("No se ha podido comprobar: ")), qPrintable(r.problema));
        }
    }

    // A document number and year used by two headers of the farm (one for each destination farm):
    // each of its lines is checked and listed once.
    void documentoDeDosCabeceras() {
        QVERIFY(fLibroCorrecto(S("02")));
        QVERIFY(fDocumento(S("02"), S("P7"), S("2011"), S("A"), {S("ES02N")}));
        QVERIFY(fLinea(S("02"), S("ES02N"), S("A"), D(5, 5, 2011)));
        QVERIFY(fEn(S("02"), S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, Situacion, IdExp) VALUES (?, ?, ?, ?, ?)"),
                    {S("P7"), S("2011"), S("ES0000OTRA"), S("A"), S("02")}));
        clsVisitaExplotacion v;
        QVERIFY(v.fAbre(S("02")));
        int lineas = -1;
        const tRevisionExplotacion r = fRevisaExplotacion(v.fConexion(), S("02"), [&](int, int n) { lineas = n; });
        QCOMPARE(r.problema, T4 + S(" ") + CR + S("ES02N") + CR);
        QCOMPARE(lineas, 2);  // D02's line and P7's
    }

    // The user's run: question, a message per farm in error, the printed and filed listing, the
    // closing messages, and the window gone.
    void farmsErroneas() {
        QVERIFY(fLibrosErroneos());
        clsMensajesGuion guion;
        LibroCOK* w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Comprobación de la Corrección del Libro."));
        QTemporaryDir dir;
        int pedidas = 0;
        std::unique_ptr<QPdfWriter> pdf;
        w->fImpresora = [&]() -> QPagedPaintDevice* {
            ++pedidas;
            pdf = std::make_unique<QPdfWriter>(dir.filePath(S("errores.pdf")));
            pdf->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            return pdf.get();
        };
        guion.pEncola(Boton::Si);
        guion.pEncolaVarias(4, Boton::Aceptar);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        const QString p1 = T1 + CR + S("ES01B") + CR + T2 + CR + S("ES01G") + CR;
        const QString p3 = T3 + CR + S("ES03V") + CR + T4 + CR + S("ES03N") + CR + T4 + S(" ") + CR + S("ES03S") + CR;
        QCOMPARE(guion.textos(),
                 (QStringList{S("Este Proceso puede durar varios minutos. No es peligroso para la B.D.\r\n¿Quiere Continuar?"),
                              S("Error en la Explotación 01") + CR + p1, S("Error en la Explotación 03") + CR + p3,
                              S("Se han registrado FALLOS en las Explotaciones.\r\n"
                                "El Listado aparecerá por la Impresora Predeterminada"),
                              S("¡Debe Regenerar los Históricos de las Explotaciones! :     01  ") + p1 +
                                  S("\r\n     03  ") + p3 + S("\r\n")}));
        const QList<clsDialogo>& d = guion.dialogos();
        QCOMPARE(d[0].titulo, S("ATENCIÓN"));
        QCOMPARE(d[0].botones, Boton::SiNo);
        QCOMPARE(d[0].botonDefecto, Boton::No);
        for (int i = 1; i < 5; ++i) {
            QCOMPARE(d[i].titulo, S("ERROR"));
            QCOMPARE(d[i].icono, Icono::Error);
        }
        QCOMPARE(d[4].texto, S("Apunte el Nº de las Explotaciones erróneas para Regenerarlas el Histórico"));
        QTRY_VERIFY(!w->isVisible());

        // the listing file: heading, two blank lines, lines 5 and 6 cut at 78 characters
        QFile listado(fRutaListado());
        QVERIFY(listado.open(QIODevice::ReadOnly));
        const QByteArray bytes = listado.readAll();
        QFile ref(fRutaPrueba(S("maintenance/referencias/ErrorExplota.txt")));
        QVERIFY(ref.open(QIODevice::ReadOnly));
        QCOMPARE(bytes.size(), 6 * 80);
        QCOMPARE(bytes, ref.readAll());

        // printed once, whole, on one page
        QCOMPARE(pedidas, 1);
        pdf.reset();
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("maintenance/referencias/LibroCOK.txt")),
                                 clsFicherosInforme::fTextoPdf(dir.filePath(S("errores.pdf"))), 1, error),
                 qPrintable(error));
    }

    // Every book correct: one notice, nothing printed, the listing of an earlier run left alone.
    void todasCorrectas() {
        for (const QString& farm : {S("01"), S("02"), S("03")}) QVERIFY(fLibroCorrecto(farm));
        QFile anterior(fRutaListado());
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior");
        anterior.close();
        clsMensajesGuion guion;
        LibroCOK* w = fAbre();
        QVERIFY(w);
        int pedidas = 0;
        w->fImpresora = [&]() -> QPagedPaintDevice* {
            ++pedidas;
            return nullptr;
        };
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(guion.textos().value(1), S("Los Históricos están correctos. No debe regenerar ninguno."));
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos()[1].titulo, S("ATENCIÓN"));
        QCOMPARE(guion.dialogos()[1].icono, Icono::Informacion);
        QCOMPARE(pedidas, 0);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(anterior.open(QIODevice::ReadOnly));
        QCOMPARE(anterior.readAll(), QByteArray("anterior"));
    }

    // No to the question closes the window without a look at the farms; Cancelar closes it.
    void noYCancelar() {
        QVERIFY(fLibrosErroneos());
        clsMensajesGuion guion;
        LibroCOK* w = fAbre();
        QVERIFY(w);
        w->fImpresora = []() -> QPagedPaintDevice* { return nullptr; };
        guion.pEncola(Boton::No);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(guion.dialogos().size(), 1);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(!QFile::exists(fRutaListado()));
        cleanup();
        w = fAbre();
        QVERIFY(w);
        QTest::mouseClick(w->Boton[0], Qt::LeftButton);
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(guion.dialogos().size(), 1);
    }

    // A second run of one window goes on numbering its listing lines; a new window starts again.
    void listadoPorVentana() {
        clsListadoErrores l(fRutaListado());
        QVERIFY(l.pEscribeListadoErrores(S("01  uno")));
        QVERIFY(l.pEscribeListadoErrores(S("03  tres")));
        QCOMPARE(QFileInfo(fRutaListado()).size(), 6 * 80);
        clsListadoErrores otra(fRutaListado());
        QVERIFY(otra.pEscribeListadoErrores(S("02  dos")));
        QFile f(fRutaListado());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QCOMPARE(b.size(), 5 * 80);
        QCOMPARE(b.mid(4 * 80), QByteArray("02  dos").leftJustified(78, ' ') + "\r\n");
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_librocok>(argc, argv);
}

#include "tst_librocok.moc"
