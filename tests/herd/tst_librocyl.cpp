// The regional register book on both back-ends: a line per day, cause and guide, 13 lines a
// sheet, the balance before and after each line, the history lines of each group, the final
// update; a reprint that fills only the work tables; a refused write that leaves the book as it
// was; and its listing, a page per sheet, equal to the reference beside this test.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "clsPreguntasPrueba.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "herd/LibroCyL.h"
#include "platform/TextoFuente.h"

namespace {

tLineaPrueba fMov(const QString& codigo, const QDate& d, const char* ab, const QString& guia, double registro) {
    tLineaPrueba l;
    l.codigo = codigo;
    l.fecha = d;
    l.ab = S(ab);
    if (l.ab == QLatin1String("A")) l.guiaAlta = guia;
    else {
        l.guiaAlta = S("GE");
        l.guiaBaja = guia;
    }
    l.hoja = 1 + (registro - 1) / 20;
    l.linea = 1;
    l.registro = registro;
    return l;
}

struct tFilaCyL {
    double hoja, linea, registro, animales, docs, antes, balance;
    QString ab, guia;
};
QVector<tFilaCyL> fHojas() {
    QVector<tFilaCyL> r;
    for (const auto& f : fFilasPrueba(gConFiches(), S("SELECT NumHoja, NumLinea, NumReg, NumAnimales, TotDocum, BalAnte, "
                                                      "Balance, Alta_Baja, GuiaAlta, GuiaBaja FROM TempLibroCyLHojas "
                                                      "ORDER BY NumReg")))
        r.append({f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble(),
                  f[6].toDouble(), f[7].toString(), f[7].toString() == QLatin1String("A") ? f[8].toString() : f[9].toString()});
    return r;
}

}  // namespace

class tst_librocyl : public QObject {
    Q_OBJECT
public:
    explicit tst_librocyl(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    QTemporaryDir m_salida;  // the listings go there as PDF

    // n one-animal movements on n days; every third an exit.
    void pMovimientos(int n, double registro = 1) {
        for (int i = 0; i < n; ++i)
            QVERIFY(fInsertaLinea(fMov(S("ES%1").arg(i, 6, 10, QLatin1Char('0')), QDate(2024, 1, 1).addDays(i),
                                       i % 3 == 2 ? "B" : "A", S("G%1").arg(i), registro + i)));
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'Compra'), ('V', 'Venta')")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '2', Codigo_oficial = 'ES990000099' "
                                          "WHERE Id = '99'")));
    }
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        for (const char* t : {"HistGana", "Ganado"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(fLibroExplotacion(1));
        QVERIFY(fContadoresLibro(1, 0, 0, 0));
    }
    void cleanup() { pQuitaRechazo(gConFiches(), S("HistGana")); }

    // Three animals of one day, cause and guide: one line; another guide: another line. A
    // balance of 40 carried, 3 in, 5 out: 40/43 and 43/38, and the history lines hold them.
    void lineasYBalance() {
        clsMensajesGuion mensajes;
        QVERIFY(fContadoresLibro(1, 0, 40, 0));
        const QDate d(2024, 5, 2);
        for (int i = 0; i < 3; ++i) QVERIFY(fInsertaLinea(fMov(S("A%1").arg(i), d, "A", S("G1"), 1 + i)));
        for (int i = 0; i < 2; ++i) QVERIFY(fInsertaLinea(fMov(S("B%1").arg(i), d, "A", S("G2"), 4 + i)));
        for (int i = 0; i < 7; ++i) QVERIFY(fInsertaLinea(fMov(S("A%1").arg(i), d.addDays(1), "B", S("S1"), 6 + i)));
        // another farm's line of the same day, cause and guide is not touched
        QVERIFY(fInsertaLinea(fMov(S("OT"), d, "A", S("G1"), 50), S("07")));
        clsLibroCyL libro;
        libro.mRutaExporta = QDir(m_salida.path()).filePath(S("libro"));
        QVERIFY(libro.pGeneraLibroCyL(1, {}, 0));
        const QVector<tFilaCyL> h = fHojas();
        QCOMPARE(h.size(), 3);
        QCOMPARE(h[0].guia, S("G1"));
        QCOMPARE(h[0].animales, 3.0);
        QCOMPARE(h[0].antes, 40.0);
        QCOMPARE(h[0].balance, 43.0);
        QCOMPARE(h[1].guia, S("G2"));
        QCOMPARE(h[1].balance, 45.0);
        QCOMPARE(h[2].ab, S("B"));
        QCOMPARE(h[2].animales, 7.0);
        QCOMPARE(h[2].antes, 45.0);
        QCOMPARE(h[2].balance, 38.0);
        for (int i = 0; i < 3; ++i) QCOMPARE(h[i].linea, i + 1.0);
        const auto lineas = fFilasPrueba(gConFiches(), S("SELECT Codigo, Alta_Baja, NumHoja, NumLinea, Machos FROM HistGana "
                                                         "WHERE IdExp = '99' ORDER BY NumRegis"));
        QCOMPARE(lineas.size(), 12);
        for (int i = 0; i < 12; ++i) {
            const double linea = i < 3 ? 1 : i < 5 ? 2 : 3;
            QCOMPARE(lineas[i][3].toDouble(), linea);
            QCOMPARE(lineas[i][4].toDouble(), i < 3 ? 43.0 : i < 5 ? 45.0 : 38.0);
        }
        QCOMPARE(fFilasPrueba(gConFiches(), S("SELECT Machos FROM HistGana WHERE IdExp = '07'"))[0][0].toDouble(), 0.0);
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // Thirteen lines a sheet: the fourteenth opens the next one, which becomes the first open.
    void treceLineas() {
        clsMensajesGuion mensajes;
        pMovimientos(14);
        clsLibroCyL libro;
        libro.mRutaExporta = QDir(m_salida.path()).filePath(S("libro"));
        QVERIFY(libro.pGeneraLibroCyL(1, {}, 0));
        const QVector<tFilaCyL> h = fHojas();
        QCOMPARE(h.size(), 14);
        QCOMPARE(h[12].hoja, 1.0);
        QCOMPARE(h[12].linea, 13.0);
        QCOMPARE(h[13].hoja, 2.0);
        QCOMPARE(h[13].linea, 1.0);
        QCOMPARE(libro.iHojaFin, 2);
        QCOMPARE(fFilasPrueba(gConTablas(), S("SELECT UltHoja FROM ContadorHojas WHERE Explotacion = '99'"))[0][0].toDouble(),
                 2.0);
        // the final update: sheet 2 open, the balance after line 13 of sheet 1 carried; its two
        // questions put through the asking interface, none by the core itself
        clsPreguntasPrueba preguntas;
        preguntas.respuestas = {Boton::Si, Boton::Si};
        QVERIFY(libro.pActualiza({}, preguntas));
        QCOMPARE(preguntas.textos(),
                 (QStringList{S("Desea Actualizar el Censo definitivamente (S/N)?"),
                              S("Está seguro de la actulización definitiva. Recuerde que una vez actualizado no se puede cambiar")}));
        QCOMPARE(preguntas.puestas.value(0).titulo, S("ATENCIÓN"));
        QCOMPARE(preguntas.puestas.value(1).titulo, S("¡¡¡¡ ATENCIÓN !!!!"));
        QCOMPARE(preguntas.puestas.value(1).icono, Icono::Aviso);
        QVERIFY(mensajes.dialogos().isEmpty());
        QVERIFY(libro.fAvisos().fVacio());
        QCOMPARE(fFilasPrueba(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = '99'"))[0][0].toDouble(),
                 2.0);
        QCOMPARE(fFilasPrueba(gConTablas(), S("SELECT NumMachos FROM ContadorHojas WHERE Explotacion = '99'"))[0][0].toDouble(),
                 h[12].balance);
    }

    // A book that has not filled its first sheet: the final update carries 0.
    void actualizaPrimeraHoja() {
        clsMensajesGuion mensajes;
        QVERIFY(fContadoresLibro(1, 0, 9, 0));
        pMovimientos(5);
        clsLibroCyL libro;
        libro.mRutaExporta = QDir(m_salida.path()).filePath(S("libro"));
        QVERIFY(libro.pGeneraLibroCyL(1, {}, 0));
        clsPreguntasPrueba preguntas;
        preguntas.respuestas = {Boton::Si, Boton::Si};
        QVERIFY(libro.pActualiza({}, preguntas));
        QCOMPARE(fFilasPrueba(gConTablas(), S("SELECT NumMachos FROM ContadorHojas WHERE Explotacion = '99'"))[0][0].toDouble(),
                 0.0);
        QCOMPARE(preguntas.puestas.size(), 2);
        // a No to the second question changes nothing
        preguntas.puestas.clear();
        preguntas.respuestas = {Boton::Si, Boton::No};
        const QString antes = fVolcadoLibro();
        QVERIFY(!libro.pActualiza({}, preguntas));
        QCOMPARE(preguntas.puestas.size(), 2);
        QCOMPARE(fVolcadoLibro(), antes);
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // A reprint from sheet 4 starts from the balance after line 13 of sheet 3 and changes
    // neither the book nor its counters.
    void reimpresion() {
        clsMensajesGuion mensajes;
        QVERIFY(fContadoresLibro(1, 0, 20, 0));
        pMovimientos(60);
        {
            clsLibroCyL libro;
            libro.mRutaExporta = QDir(m_salida.path()).filePath(S("libro"));
            QVERIFY(libro.pGeneraLibroCyL(1, {}, 0));
        }
        const double balance3 =
            fFilasPrueba(gConFiches(), S("SELECT Balance FROM TempLibroCyLHojas WHERE NumHoja = 3 AND NumLinea = 13"))[0][0]
                .toDouble();
        const QString antes = fVolcadoLibro();
        clsLibroCyL libro;
        libro.mRutaExporta = QDir(m_salida.path()).filePath(S("libro"));
        libro.iHojaIni = 4;
        libro.iHojaHasta = 4;
        libro.bSoloTemporal = true;
        QVERIFY(libro.pGeneraLibroCyL(4, {}, 4));
        const QVector<tFilaCyL> h = fHojas();
        QCOMPARE(h.size(), 13);
        QCOMPARE(h[0].hoja, 4.0);
        QCOMPARE(h[0].antes, balance3);
        QCOMPARE(fVolcadoLibro(), antes);
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // A history line that cannot be written: the message, and the book as it was.
    void escrituraRechazada() {
        clsMensajesGuion mensajes;
        pMovimientos(20);
        const QString antes = fVolcadoLibro();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("UPDATE"), S("NEW.NumLinea = 5")));
        clsLibroCyL libro;
        libro.mRutaExporta = QDir(m_salida.path()).filePath(S("libro"));
        // the window is handed the notice once the unit has ended, before the listing
        QList<clsDialogo> dados;
        bool unidadAbierta = true;
        tVentanaLibroCyL ventana;
        ventana.pAvisos = [&](clsAvisos& a) {
            unidadAbierta = gConFiches().fEnTransaccion();
            dados += a.fSuelta();
        };
        QVERIFY(!libro.pGeneraLibroCyL(1, ventana, 0));
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(dados.size(), 1);
        QVERIFY(dados[0].mensaje.startsWith(S("Ha ocurrido un error al General el Libro.")));
        QCOMPARE(dados[0].titulo, S("ERROR"));
        QCOMPARE(dados[0].texto, S("pGeneraLibroCyL"));
        QVERIFY(!unidadAbierta);
        QCOMPARE(fVolcadoLibro(), antes);
    }

    // The listing: 15 lines, two pages.
    void listado() {
        clsMensajesGuion mensajes;
        QVERIFY(fContadoresLibro(1, 0, 12, 0));
        pMovimientos(15);
        clsLibroCyL libro;
        QTemporaryDir salida;
        libro.mRutaExporta = QDir(salida.path()).filePath(S("cyl"));
        QVERIFY(libro.pGeneraLibroCyL(1, {}, 0));
        QVERIFY(mensajes.dialogos().isEmpty());
        const QString texto = clsFicherosInforme::fTextoPdf(libro.mRutaExporta + S(".pdf"));
        const QString ruta = fRutaPrueba(S("herd/referencias/LLibroAltas_BajasCyL.txt"));
        QString error;
        QVERIFY2(fComparaPaginas(ruta, texto, 2, error), qPrintable(error));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_librocyl>(argc, argv);
}

#include "tst_librocyl.moc"
