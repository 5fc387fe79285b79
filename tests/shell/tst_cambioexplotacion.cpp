// The change of working farm: the new farm opened completely before anything is replaced; a
// refused change leaves the old farm, its record and its connections working.

#include <QFile>
#include <QTest>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "shell/CambioExplotacion.h"
#include "shell/Globales.h"
#include "shell/Login.h"

class tst_cambioexplotacion : public QObject {
    Q_OBJECT

    std::unique_ptr<clsDatosPrueba> m_datos;
    int m_avisos = 0, m_actualizaciones = 0;

    QString fRutaCab() const { return fRutaConfiguracion(fCarpetaPrograma()); }
    static bool fTieneNota(const QString& ruta, const QString& nota) {
        clsConexionBD f;
        return f.fAbreBD(ruta) && f.fExiste("SELECT Nota FROM Notas WHERE Nota = ?", {nota});
    }

private slots:
    void init() {
        m_datos = std::make_unique<clsDatosPrueba>();
        QVERIFY(m_datos->fCreaFicheros({"01", "02", "06"}));
        {
            clsConexionBD e;
            QVERIFY(e.fAbreBD(m_datos->fRuta("Empresas.db")));
            QVERIFY(fCreaTablasSistema(e));
            for (int id : {1, 2, 3, 5}) QVERIFY(fAnadeExplotacion(e, id, QString("GRANJA %1").arg(id)));
        }
        for (const char* f : {"Fiches01.db", "Fiches02.db"}) {
            clsConexionBD c;
            QVERIFY(c.fAbreBD(m_datos->fRuta(f)));
            QVERIFY(c.fEjecuta("CREATE TABLE Notas (Nota VARCHAR(20))"));
        }
        QFile basura(m_datos->fCarpeta() + "/Fiches05.db");
        QVERIFY(basura.open(QIODevice::WriteOnly));
        basura.write(QByteArray(4096, 'x'));
        basura.close();
        QVERIFY(m_datos->fAbreSesion("01"));
        gConfiguracion().NombreExplotacion = "GRANJA 1";
        QVERIFY(fGrabaConfiguracion(fRutaCab(), gConfiguracion()));
        m_avisos = m_actualizaciones = 0;
        pInstalaSesionCambiada([this] { ++m_avisos; });
        pInstalaActualizaEstructura([this] { ++m_actualizaciones; });
    }
    void cleanup() {
        pInstalaSesionCambiada({});
        pInstalaActualizaEstructura({});
        m_datos.reset();
    }

    void cambioRechazado_data() {
        QTest::addColumn<QString>("carpeta");  // "" the test folder
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("missing farm file") << "" << "3" << "No se encuentran los ficheros de la empresa seleccionada.";
        QTest::newRow("unreadable farm file") << "" << "5" << "No se pudo asignar la empresa seleccionada";
        QTest::newRow("farm not in the farms file") << "" << "6" << "No existe Código de Empresa";
        QTest::newRow("code not a number") << "" << "AB" << "Código de Empresa no valido";
        QTest::newRow("folder that does not exist") << "/nonexistent/pradomar" << "2"
                                                    << "No se encuentran los ficheros de la empresa seleccionada.";
    }
    void cambioRechazado() {
        QFETCH(QString, carpeta);
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        const tConfiguracion antes = gConfiguracion();
        const QString rutaFiches = gRutaFiches();
        QFile cab(fRutaCab());
        QVERIFY(cab.open(QIODevice::ReadOnly));
        const QByteArray bytesAntes = cab.readAll();
        cab.close();

        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        tConfiguracion nueva = gConfiguracion();
        nueva.DecimalesPrecio = 3;
        QVERIFY(!fCambiaExplotacion(carpeta.isEmpty() ? m_datos->fCarpeta() : carpeta, codigo, nueva, "OTRA"));
        QCOMPARE(guion.textos(), QStringList{mensaje});

        QVERIFY(gConfiguracion() == antes);
        QCOMPARE(gRutaFiches(), rutaFiches);
        QVERIFY(cab.open(QIODevice::ReadOnly));
        QCOMPARE(cab.readAll(), bytesAntes);
        QCOMPARE(m_avisos, 0);
        QCOMPARE(m_actualizaciones, 0);
        // the old farm goes on working: a row written now lands in its file
        QVERIFY(gConFiches().fEjecuta("INSERT INTO Notas (Nota) VALUES (?)", {"despues"}));
        QVERIFY(fTieneNota(m_datos->fRuta("Fiches01.db"), "despues"));
        QVERIFY(gConEmpresas().fExiste("SELECT Id FROM Explotaciones WHERE Id = '1'"));
    }

    void cambioCorrecto() {
        clsMensajesGuion guion;
        tConfiguracion nueva = gConfiguracion();
        nueva.DecimalesPrecio = 3;
        nueva.DecimalesImporte = 0;
        nueva.Fuente = "DejaVu Sans";
        QVERIFY(fCambiaExplotacion(m_datos->fCarpeta(), "2", nueva, "GRANJA 2"));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(gConfiguracion().Explotacion, QString("02"));
        QVERIFY(gRutaFiches().endsWith("Fiches02.db"));
        QCOMPARE(gSesion().formatoPrecio, QString("##,###,##0.000"));
        QCOMPARE(gSesion().formatoImporte, QString("###,###,##0"));
        QCOMPARE(m_avisos, 1);
        QCOMPARE(m_actualizaciones, 1);
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(leida.Explotacion, QString("02"));
        QCOMPARE(leida.NombreExplotacion, QString("GRANJA 2"));
        QCOMPARE(leida.Fuente, QString("DejaVu Sans"));
        QCOMPARE(fCaminoDatosCompleto(leida), m_datos->fCarpeta());
        QVERIFY(gConFiches().fEjecuta("INSERT INTO Notas (Nota) VALUES (?)", {"nueva"}));
        QVERIFY(fTieneNota(m_datos->fRuta("Fiches02.db"), "nueva"));
        QVERIFY(!fTieneNota(m_datos->fRuta("Fiches01.db"), "nueva"));
    }
};

QTEST_GUILESS_MAIN(tst_cambioexplotacion)
#include "tst_cambioexplotacion.moc"
