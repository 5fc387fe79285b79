// The one-time database utility window: an older farm file is widened with its rows kept, the
// premium tables, counters and folders are made, rows already there are not written again, and
// a farm file that cannot be opened stops the table steps and the closing panel.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "schema/UtilidadesBD.h"
#include "schema/ui/UtilBDIn.h"
#include "platform/TextoFuente.h"

namespace {

clsConexionBD& Con(char f) { return *fConexionFichero(f); }
QString Q(char f, const QString& t) { return fTablaCalificada(Con(f), t); }

QVariant fValor(char f, const QString& sql, const QVariantList& v = {}) {
    QVariant r;
    Con(f).fDameValorV(sql, v, r);
    return r;
}

}  // namespace

class tst_utilidadbd : public QObject {
    Q_OBJECT
private slots:
    void convierteCarpetaAntigua();
    void ficheroQueNoSeAbre();
    void explotacionesQueNoSeLeen();
};

void tst_utilidadbd::convierteCarpetaAntigua() {
    clsMensajesGuion mensajes;
    clsDatosPrueba datos;
    QVERIFY(datos.fValida());
    QVERIFY(datos.fInstala());
    clsFicherosExplotacion ficheros;
    QVERIFY(ficheros.fAbre(datos.fCarpeta(), S("99")));
    pFijaConexionesEsquema(ficheros.fConexiones());
    clsConexionBD& f = Con(Fichero::Explotacion);
    // an older census: guides of 10 characters, no Provisional column (nor the index over it)
    QVERIFY(fCambiaTipoColumna(f, S("Ganado"), S("GuiaAlta"), TipoCampo::Texto, 10));
    QVERIFY(fBorraIndice(f, S("Ganado"), S("Censados")));
    QVERIFY(fEjecutaEsquema(f, S("ALTER TABLE %1 DROP COLUMN Provisional").arg(Q(Fichero::Explotacion, S("Ganado")))));
    QVERIFY(fEjecutaEsquema(f, S("INSERT INTO %1 (Codigo, NumAbre, IdExp, GuiaAlta) VALUES ('ES0123456789', '1', '99', 'G-1')")
                                   .arg(Q(Fichero::Explotacion, S("Ganado")))));
    const QString macho = Q(Fichero::Tablas, S("GrupoPrimaMacho"));
    QVERIFY(fEjecutaEsquema(Con(Fichero::Tablas), S("UPDATE %1 SET Descripcion = 'propia' WHERE Codigo = '01'").arg(macho)));
    QVERIFY(fEjecutaEsquema(Con(Fichero::Tablas), S("DELETE FROM %1 WHERE Codigo = '03'").arg(macho)));

    UtilBDIn ventana;
    ventana.show();
    QCOMPARE(ventana.windowTitle(), S("Utilidades de Bases de Datos....."));
    QVERIFY(!ventana.Progreso->isVisible());
    QVERIFY(!ventana.SSPanel->isVisible());
    ventana.Boton[2]->click();
    QVERIFY(ventana.SSPanel->isVisible());
    QCOMPARE(ventana.Label3->text(), S("Proceso finalizado correctamente."));
    QVERIFY(!ventana.Boton[2]->isEnabled());

    int tipo = 0, tamano = 0;
    QVERIFY(fTipoColumnaBD(f, S("Ganado"), S("GuiaAlta"), tipo, tamano));
    QCOMPARE(tamano, 18);
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT GuiaAlta FROM %1").arg(Q(Fichero::Explotacion, S("Ganado")))).toString(), S("G-1"));
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Provisional FROM %1").arg(Q(Fichero::Explotacion, S("Ganado")))).toString(), S("A"));
    // group rows: the edited one kept, the missing one written again
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT Descripcion FROM %1 WHERE Codigo = '01'").arg(macho)).toString(), S("propia"));
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT MesDesde FROM %1 WHERE Codigo = '03'").arg(macho)).toInt(), 20);
    // counters of the year and folders of each farm
    const QString anio = QString::number(QDate::currentDate().year());
    for (const char* t : {"ConExptesSacri", "ConExptesMa"})
        QCOMPARE(fValor(Fichero::Tablas, S("SELECT UltExpediente FROM %1 WHERE Explotacion = '99' AND Anio = ?").arg(Q(Fichero::Tablas, S(t))),
                        {anio})
                     .toString(),
                 QString(18, QLatin1Char('0')));
    for (const char* c : {"PrimasMa/99", "PrimasSa/99", "CopiaPri/PrimasMa/99", "CopiaPri/PrimasSa/99"})
        QVERIFY2(QDir(datos.fCarpeta()).exists(S(c)), c);
    QCOMPARE(fValor(Fichero::Empresas, S("SELECT TipoLibro FROM %1 WHERE Id = '99'").arg(Q(Fichero::Empresas, S("Explotaciones")))).toString(),
             S("A"));
    QVERIFY(mensajes.dialogos().isEmpty());
    pFijaConexionesEsquema(clsConexionesEsquema());
    ficheros.pCierra();
}

void tst_utilidadbd::ficheroQueNoSeAbre() {
    clsMensajesGuion mensajes;
    clsDatosPrueba datos;
    QVERIFY(datos.fValida());
    QVERIFY(datos.fInstala());
    clsFicherosExplotacion ficheros;
    QVERIFY(ficheros.fAbre(datos.fCarpeta(), S("99")));
    pFijaConexionesEsquema(ficheros.fConexiones());
    // a farm file that is not a database
    QFile malo(QDir(datos.fCarpeta()).filePath(S("Fiches05.db")));
    QVERIFY(malo.open(QIODevice::WriteOnly));
    malo.write(QByteArray(4096, 'x'));
    malo.close();
    QCOMPARE(fFicherosExplotacion(datos.fCarpeta()), (QStringList{S("Fiches05.db"), S("Fiches99.db")}));
    UtilBDIn ventana;
    QVERIFY(!ventana.fEjecuta());
    QVERIFY(!ventana.SSPanel->isVisibleTo(&ventana));
    // the run steps after the table steps still happen
    const QString anio = QString::number(QDate::currentDate().year());
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT count(*) FROM %1 WHERE Anio = ?").arg(Q(Fichero::Tablas, S("ConExptesSacri"))), {anio})
                 .toInt(),
             2);
    QVERIFY(!QDir(datos.fCarpeta()).exists(S("PrimasSa/05")));
    pFijaConexionesEsquema(clsConexionesEsquema());
    ficheros.pCierra();
}

// Farms that cannot be read get no bands of the slaughter premium: the run says so and the
// closing panel is not shown.
void tst_utilidadbd::explotacionesQueNoSeLeen() {
    clsMensajesGuion mensajes;
    clsDatosPrueba datos;
    QVERIFY(datos.fValida());
    QVERIFY(datos.fInstala());
    clsFicherosExplotacion ficheros;
    QVERIFY(ficheros.fAbre(datos.fCarpeta(), S("99")));
    pFijaConexionesEsquema(ficheros.fConexiones());
    const QString bandas = Q(Fichero::Tablas, S("GrupoPrimaSacri"));
    QVERIFY(fEjecutaEsquema(Con(Fichero::Tablas), S("DELETE FROM %1").arg(bandas)));
    QVERIFY(fEjecutaEsquema(Con(Fichero::Empresas), S("ALTER TABLE %1 RENAME COLUMN Id TO IdIlegible")
                                                        .arg(Q(Fichero::Empresas, S("Explotaciones")))));
    Con(Fichero::Empresas).pOlvidaEstructura();
    // the conversion gives the error back and shows nothing itself
    QStringList errores;
    QVERIFY(!fConvierteBasesDatos(datos.fCarpeta(), errores));
    QCOMPARE(errores, QStringList{S("Error en Tabla de Grupos de Primas de Sacrificio")});
    QVERIFY(mensajes.dialogos().isEmpty());
    // the window shows it
    mensajes.pEncola(Boton::Aceptar);
    UtilBDIn ventana;
    QVERIFY(!ventana.fEjecuta());
    QVERIFY(!ventana.SSPanel->isVisibleTo(&ventana));
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT count(*) FROM %1").arg(bandas)).toInt(), 0);
    QCOMPARE(mensajes.textos(), QStringList{S("Error en Tabla de Grupos de Primas de Sacrificio")});
    QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
    QCOMPARE(mensajes.dialogos().first().icono, Icono::Error);
    pFijaConexionesEsquema(clsConexionesEsquema());
    ficheros.pCierra();
}

QTEST_MAIN(tst_utilidadbd)
#include "tst_utilidadbd.moc"
