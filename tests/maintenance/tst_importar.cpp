// The import of another installation on the embedded back-end (command 1196 outside region
// "2"): a source installation made here by the real schema creation (farms 01, 03 and 99), its
// farms, shared tables and farm files brought in through the window as a user does, with the
// clock fixed: the markers and the log byte-equal to references, farm 99 kept, the masters
// already there kept, the counters and limits of each farm, its bands, the register book
// restarted from the census with its pen periods and counters. Then the refusals (a chosen file
// that is not Empresas, the log present, a destination farm file that exists), all-or-nothing
// (a refused insert in stage 1, a child killed in a farm's transfer), and the older
// installation's path: a stand-in for its Access files staged and imported gives the rows of the
// equal rebuilt source, undeclared names left out, and files the reader cannot read refused.

#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>

#include "common/Avisos.h"
#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "VolcadoBD.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "framework/ui/DialogosNucleo.h"
#include "clsOrigenPrueba.h"
#include "common/Globales.h"
#include "maintenance/importacion/ImportaInstalacion.h"
#include "maintenance/importacion/TraspasaFiches.h"
#include "maintenance/ui/Importar.h"
#include "maintenance/ui/SelectorFicheros.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "masters/Explotaciones.h"
#include "platform/Cp1252.h"
#include "platform/LectorAccess.h"
#include "schema/ConvierteOrigen.h"
#include "platform/TextoFuente.h"

namespace {

const QChar CR(QLatin1Char('\r'));
const QDateTime kAhora(QDate(2025, 2, 14), QTime(9, 30, 5));
const QString kConfirma = S("¡¡¡¡ ATENCIÓN !!!!!\rESTA UTILIAD BORRARÁ TODOS LOS DATOS QUE TENGA INTRODUCIDOS EN ESTA NUEVA "
                            "APLICACIÓN\rNO AFECTA A LOS DATOS DE LA ANTIGUO PROGRAMA \r¿ESTA VD SEGURO DE CONTINUAR?");

QByteArray fLeeBytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The child: stages 1 and 2 done by the parent; farm 03's transfer held at its 20th animal.
int fTraspasoRetenido(const QString& carpeta, const QString& origen) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    clsOrigenInstalacion o(origen);
    pTraspasaFiches(o, S("03"), [](int hechos, int) {
        if (hechos == 20) {
            std::printf("retenido\n");
            std::fflush(stdout);
            QThread::msleep(60000);
        }
    });
    return 0;
}

}  // namespace

class tst_importar : public QObject {
    Q_OBJECT

    std::unique_ptr<clsDatosPrueba> m_origen;  // the other installation
    std::unique_ptr<clsDatosPrueba> m_datos;   // this one
    clsAnfitrionPrueba m_anfitrion;

    QString fOrigen(const char* f) const { return m_origen->fRuta(S(f)); }
    QString fDestino(const QString& f) const { return m_datos->fRuta(f); }
    QString fPrograma(const char* f) const { return QDir(fCarpetaPrograma()).filePath(S(f)); }
    // The farm's file of this installation, opened over the session's connection.
    QStringList fFilas(const QString& farm, const QString& sql) {
        clsConexionBD c;
        if (!c.fAbreBDSobre(gConFiches(), fDestino(S("Fiches") + farm + S(".db")))) return {S("ERROR")};
        QStringList r;
        for (const QStringList& f : fFilasTexto(c, sql)) r << f.join(QLatin1Char('|'));
        return r;
    }
    QStringList fFilasSesion(clsConexionBD& c, const QString& sql) {
        QStringList r;
        for (const QStringList& f : fFilasTexto(c, sql)) r << f.join(QLatin1Char('|'));
        return r;
    }
    // The farm's counters: UltHoja, NumLinea, NumOrden, NumMachos, NumHembras | the farm's page, totals.
    QStringList fContadores(const QString& farm) {
        return fFilasSesion(gConTablas(), S("SELECT UltHoja, NumLinea, NumOrden, NumMachos, NumHembras FROM ContadorHojas "
                                            "WHERE Explotacion = '") + farm + S("'")) +
               fFilasSesion(gConEmpresas(), S("SELECT UltimoNumeroPagina, TotalMachos, TotalHembras FROM Explotaciones "
                                              "WHERE Id = '") + QString::number(farm.toInt()) + S("'"));
    }
    QString fReferencia(const char* nombre) { return fRutaPrueba(S("maintenance/referencias/") + S(nombre)); }
    // Stages 1 and 2 run straight.
    void pEtapas(clsOrigenInstalacion& o) {
        tFalloImportacion f;
        QVERIFY2(fCargaEmpresas(o, f), qPrintable(f.mensaje + S(" ") + f.texto));
        QVERIFY2(fCargaTablas(o, f), qPrintable(f.mensaje + S(" ") + f.texto));
    }

private slots:
    void initTestCase() {
        QString error;
        pFijaRelojImportacion(kAhora);
        // The other installation: farms 01 (no census) and 03 (41 animals), its masters.
        m_origen = fInstalacionAbierta(MotorBD::SQLite, error);
        QVERIFY2(m_origen, qPrintable(error));
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::Aceptar);
        for (const char* farm : {"01", "03"}) {
            const QString id = QString::number(QString::fromLatin1(farm).toInt());
            const FilaExplotacion fila = {{S("Id"), id}, {S("Codigo_oficial"), S("ES00") + S(farm)},
                                          {S("Nombre"), S("GRANJA D'ORIGEN ") + S(farm)}, {S("UltimoNumeroPagina"), 7.0},
                                          {S("TotalMachos"), 5.0}, {S("TotalHembras"), 6.0}, {S("Comunidad"), S("1")}};
            clsAvisos avisos;
            QVERIFY(fCreaExplotacion(fila, S(farm), 7, 0, 0, avisos));
        }
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET AltaBajaSN = 'N', CertificaSN = 'S', Nombre = 'OTRA 99' "
                                          "WHERE Id = '99'")));
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, Abreviatura) VALUES ('Z1', 'ORIGEN Z1', 'O1'), "
                             "('Z2', 'ORIGEN Z2', 'O2')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre, Abreviatura, seCertifica) VALUES "
                             "('Q1', 'PROCEDENCIA Q1', 'PQ', 'S')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM GrupoPrimaSacri WHERE Empresa <> '99'")));
        QVERIFY(t.fEjecuta(S("INSERT INTO GrupoPrimaSacri (Codigo, MesDesde, MesHasta, Descripcion, Abreviatura, Empresa) "
                             "VALUES ('01', 0, 8, 'BANDA 01', 'B1', '01'), ('02', 0, 9, 'BANDA 03 X', 'BX', '03'), "
                             "('03', 9, 20, 'BANDA 03 Y', 'BY', '03')")));
        QVERIFY(t.fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 9, NumLinea = 9, NumOrden = 99 WHERE Explotacion = '03'")));
        {
            clsConexionBD c;
            QVERIFY(c.fAbreBDSobre(gConFiches(), fOrigen("Fiches03.db")));
            for (int i = 0; i < 41; ++i)
                QVERIFY2(c.fEjecuta(S("INSERT INTO Ganado (Codigo, IdExp, Macho, Provisional, FechaAlt, CausaAlt, Procedencia, "
                                      "NumLote, FechaNac, Raza, NumAbre, PesoCompra, CodMadre, Observa) VALUES "
                                      "(?, '03', ?, 'A', ?, 'C', 'P1', ?, ?, '0100', ?, 250, 'MADRE', ?)"),
                                    {S("ES03%1").arg(i, 10, 10, QLatin1Char('0')), i % 2 ? S("H") : S("M"),
                                     QDateTime(QDate(2024, 1, 1 + i % 28), QTime(0, 0)), i < 20 ? S("L1") : S("L2"),
                                     QDateTime(QDate(2023, 5, 1), QTime(0, 0)), S("%1").arg(i, 4, 10, QLatin1Char('0')),
                                     S("l'observación %1").arg(i)}),
                         qPrintable(c.fUltimaDescripcion()));
            QVERIFY(c.fEjecuta(S("INSERT INTO HistPrimaGana (Expediente, Codigo, IdExp) VALUES ('E1', 'ES030000000000', '03'), "
                                 "('E1', 'ES030000000001', '03')")));
            QVERIFY(c.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja) VALUES "
                                 "(5, 77, '03', 'ES030000000000', 'A')")));
        }
        pCierraSesionPrueba();
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMantenimiento();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
        m_origen.reset();
        pFijaRelojImportacion(QDateTime());
    }
    // A fresh installation each time, with a master code the source has too.
    void init() {
        QString error;
        m_datos = fInstalacionAbierta(MotorBD::SQLite, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, Abreviatura) VALUES ('Z1', 'DESTINO Z1', 'D1')")));
    }
    void cleanup() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) delete w;
        m_anfitrion.ventanas.clear();
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // The whole run through the window: Empresas.db clicked in the list, the confirmation, the
    // three stages, the end message; what each stage wrote.
    void importacion() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        Importar* w = fAbreComando<Importar>(m_anfitrion, 1196);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Importación de Datos."));
        QCOMPARE(w->lblProgre->text(), S("Fichero"));
        clsSelectorFicheros* s = w->Selector;
        s->pPonCarpeta(m_origen->fCarpeta());
        auto* ficheros = qobject_cast<QFileSystemModel*>(s->Ficheros->model());
        QTRY_COMPARE(ficheros->rowCount(s->Ficheros->rootIndex()), 1);
        const QModelIndex empresas = ficheros->index(0, 0, s->Ficheros->rootIndex());
        QCOMPARE(ficheros->fileName(empresas), S("Empresas.db"));
        QVERIFY(usuario::fClicEn(s->Ficheros, empresas));
        QCOMPARE(s->CampoTExto[0]->text(), S("Empresas.db"));
        QPointer<Importar> vigia(w);
        guion.pEncola(Boton::Si);
        usuario::pClic(w->CmdImportar);
        QCOMPARE(guion.textos(), (QStringList{kConfirma, S("Proceso Finalizado")}));
        QTRY_VERIFY(!vigia || !vigia->isVisible());

        // the markers and the log, byte for byte
        QCOMPARE(fLeeBytes(fPrograma("Empresa.Q5s")), fLeeBytes(fReferencia("Empresa.Q5s")));
        QCOMPARE(fLeeBytes(fPrograma("Tablas.Q5s")), fLeeBytes(fReferencia("Tablas.Q5s")));
        QCOMPARE(fLeeBytes(fPrograma("Fiches.Q5s")), fLeeBytes(fReferencia("Fiches.Q5s")));

        // stage 1: farm 99 kept (its own name), every farm's flags
        QCOMPARE(fFilasSesion(gConEmpresas(), S("SELECT Id, Nombre, AltaBajaSN, CertificaSN, Comunidad FROM Explotaciones "
                                                "ORDER BY Id")),
                 (QStringList{S("1|GRANJA D'ORIGEN 01|S|N|00"), S("3|GRANJA D'ORIGEN 03|S|N|00"),
                              S("99|") + fFilasSesion(gConEmpresas(), S("SELECT Nombre FROM Explotaciones WHERE Id = '99'"))
                                             .value(0) + S("|S|N|00")}));
        QVERIFY(!fFilasSesion(gConEmpresas(), S("SELECT Nombre FROM Explotaciones WHERE Id = '99'")).contains(S("OTRA 99")));
        // stage 2: the code on both sides keeps the destination's row; the new one arrives
        QCOMPARE(fFilasSesion(gConTablas(), S("SELECT Codigo, Nombre FROM Causas WHERE Codigo LIKE 'Z%' ORDER BY Codigo")),
                 (QStringList{S("Z1|DESTINO Z1"), S("Z2|ORIGEN Z2")}));
        QCOMPARE(fFilasSesion(gConTablas(), S("SELECT Codigo, Nombre, Abreviatura, seCertifica FROM Procedencias "
                                              "WHERE Codigo = 'Q1'")),
                 QStringList{S("Q1|PROCEDENCIA Q1|PQ|N")});
        for (const char* farm : {"01", "03"}) {
            QCOMPARE(fFilasSesion(gConTablas(), S("SELECT ContaAlta, ContaBaja, ContaReten, ContaCerti, MesesMinBaja, "
                                                  "MesesMinAlta FROM TramosAltBaja WHERE Explotacion = '") + S(farm) + S("'")),
                     QStringList{S("12|22|2|3|0|0")});
            QCOMPARE(fFilasSesion(gConTablas(), S("SELECT UltCerti, UltCerVeter FROM ContaCerti WHERE Explotacion = '") +
                                                    S(farm) + S("'")),
                     QStringList{S("00000|00000")});
        }
        QCOMPARE(fFilasSesion(gConTablas(), S("SELECT Empresa, Codigo, Descripcion FROM GrupoPrimaSacri WHERE Empresa <> '99' "
                                              "ORDER BY Empresa, Codigo")),
                 (QStringList{S("01|01|BANDA 01"), S("03|02|BANDA 03 X"), S("03|03|BANDA 03 Y")}));

        // stage 3: farm 03's book from its census, its pen periods, its counters
        const QStringList lineas = fFilas(S("03"), S("SELECT NumHoja, NumLinea, NumRegis, IdExp, Explotacion, Alta_Baja, Codigo, "
                                                     "Sexo, FechaAlta, Fecha, NumLote, Machos, NumUltHoj FROM HistGana "
                                                     "ORDER BY NumRegis"));
        QCOMPARE(lineas.size(), 41);
        for (int i = 0; i < 41; ++i) {
            const QString alta = QDate(2024, 1, 1 + i % 28).toString(S("dd/MM/yyyy"));
            QCOMPARE(lineas[i], S("1|0|%1|03|3|A|ES03%2|%3|%4|%4|%5|0|0")
                                    .arg(i + 1)
                                    .arg(i, 10, 10, QLatin1Char('0'))
                                    .arg(i % 2 ? S("H") : S("M"), alta, i < 20 ? S("L1") : S("L2")));
        }
        QCOMPARE(fFilas(S("03"), S("SELECT count(*), count(DISTINCT Codigo) FROM Corrales WHERE IdExp = '03' AND "
                                   "FecBaja IS NULL")),
                 QStringList{S("41|41")});
        QCOMPARE(fFilas(S("03"), S("SELECT Lote, FecAlta FROM Corrales WHERE Codigo = 'ES030000000025'")),
                 QStringList{S("L2|26/01/2024")});
        // the census copied and cleared; the premium rows copied
        QCOMPARE(fFilas(S("03"), S("SELECT count(*), sum(PesoCompra), max(CodMadre), max(seCertifica) FROM Ganado")),
                 QStringList{S("41|0||N")});
        QCOMPARE(fFilas(S("03"), S("SELECT Observa FROM Ganado WHERE Codigo = 'ES030000000007'")),
                 QStringList{S("l'observación 7")});
        QCOMPARE(fFilas(S("03"), S("SELECT count(*) FROM HistPrimaGana")), QStringList{S("2")});
        QCOMPARE(fContadores(S("03")), (QStringList{S("3|1|41|0|0"), S("1|21|20")}));
        // farm 01: a file without lines
        QCOMPARE(fFilas(S("01"), S("SELECT count(*) FROM HistGana")), QStringList{S("0")});
        QCOMPARE(fContadores(S("01")), (QStringList{S("0|20|0|0|0"), S("1|0|0")}));
        QVERIFY(!QFileInfo::exists(fDestino(S("Fiches03.db.importando"))));
    }

    // Another run: the markers offered again (No to both), stage 3 refused while the log is
    // there; with the log gone, a farm whose file exists adds one record and keeps its file.
    void segundaVuelta() {
        clsOrigenInstalacion o(m_origen->fCarpeta());
        pEtapas(o);
        clsMensajesGuion guion;
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::No);
        guion.pEncola(Boton::No);
        guion.pRespondeSiempre(Boton::Aceptar);
        QVERIFY(QFile(fPrograma("Fiches.Q5s")).open(QIODevice::WriteOnly));
        clsAvisos avisos;
        QVERIFY(!fImportaInstalacion(m_origen->fCarpeta(), S("empresas.DB"), {}, fPreguntasDialogo(), avisos));
        // the questions put, the refusal given back
        QCOMPARE(guion.textos(),
                 (QStringList{kConfirma,
                              S("Ya tiene generado el traspaso del fichero de explotaciones\r¿Desea vover a procesarlo (S/N)?"),
                              S("Ya tiene generado el traspaso del fichero de Tablas\r¿Desea vover a procesarlo (S/N)?")}));
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("Ya han sido traspasdo los ficheros de Censo\rPara Volver a traspasarlos "
                                                "deberá borrar los mismos")});
        QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
        QVERIFY(!QFileInfo::exists(fDestino(S("Fiches03.db"))));
        // the farm file there: untouched, one record
        QVERIFY(QFile::remove(fPrograma("Fiches.Q5s")));
        QVERIFY(QFile::copy(fOrigen("Fiches01.db"), fDestino(S("Fiches03.db"))));
        const QByteArray antes = fLeeBytes(fDestino(S("Fiches03.db")));
        guion.pLimpia();
        const tResultadoFiches r = pTraspasaFiches(o, S("03"));
        QVERIFY(!r.traspasada);
        // handed back for the caller to show, nothing shown
        QVERIFY(guion.textos().isEmpty());
        QCOMPARE(r.avisos.fAvisos().size(), 1);
        QCOMPARE(r.avisos.fAvisos()[0].mensaje, S("Ya existe la base de datos Fiches03.\rEsta base de datos no se traspasará"));
        QCOMPARE(r.avisos.fAvisos()[0].titulo, S("ERROR"));
        QCOMPARE(r.avisos.fAvisos()[0].icono, Icono::Error);
        QCOMPARE(fLeeBytes(fDestino(S("Fiches03.db"))), antes);
        const QByteArray log = fLeeBytes(fPrograma("Fiches.Q5s"));
        QCOMPARE(log.size(), 149);
        QCOMPARE(log.left(47), QByteArray("03000410002100020000020000014/02/202509:30:05  "));
        QCOMPARE(log.mid(47, 100).trimmed(), QByteArray("Ya existe la base de datos Fiches03. Esta base de datos no se traspasar\xe1"));
        QVERIFY(log.endsWith("\r\n"));
    }

    // The chosen file must be Empresas; No to the confirmation does nothing.
    void eleccion() {
        clsMensajesGuion guion;
        guion.pEncola(Boton::No);
        clsAvisos avisos;
        QVERIFY(!fImportaInstalacion(m_origen->fCarpeta(), S("Empresas.db"), {}, fPreguntasDialogo(), avisos));
        QVERIFY(avisos.fVacio());
        guion.pEncola(Boton::Si);
        QVERIFY(!fImportaInstalacion(m_origen->fCarpeta(), S("Tablas.db"), {}, fPreguntasDialogo(), avisos));
        QCOMPARE(guion.textos(), (QStringList{kConfirma, kConfirma}));
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("Debe seleccionar el fichero Empresas.mdb")});
        QCOMPARE(fCuentaFilas(gConEmpresas(), S("Explotaciones")), 1);
        QVERIFY(fFicheroPrograma(S("Empresa.Q5s")).isEmpty());
    }

    // Stage 1's insert refused for farm 3: the farms as they were, no marker.
    void etapaRechazada() {
        clsAvisos avisos;
        QVERIFY(fCreaExplotacion({{S("Id"), S("5")}, {S("Nombre"), S("PROPIA")}}, S("05"), 1, 0, 0, avisos));
        const QString antes = fVolcadoConexion(gConEmpresas(), S("Explotaciones"));
        const QStringList filas = fFilasSesion(gConEmpresas(), S("SELECT * FROM Explotaciones ORDER BY Id"));
        QVERIFY(fRechazaEscrituras(gConEmpresas(), S("Explotaciones"), S("INSERT"), S("NEW.Id = '3'")));
        clsOrigenInstalacion o(m_origen->fCarpeta());
        tFalloImportacion f;
        QVERIFY(!fCargaEmpresas(o, f));
        QCOMPARE(f.mensaje, S("Ocurrió un error en al inserción de datos de empresa"));
        QCOMPARE(fFilasSesion(gConEmpresas(), S("SELECT * FROM Explotaciones ORDER BY Id")), filas);
        QCOMPARE(fVolcadoConexion(gConEmpresas(), S("Explotaciones")), antes);
        QVERIFY(fFicheroPrograma(S("Empresa.Q5s")).isEmpty());
        pQuitaRechazo(gConEmpresas(), S("Explotaciones"));
    }

    // The transfer killed at its 20th animal: no farm file, the counters as they were; a new
    // run transfers the farm.
    void traspasoMatado() {
        clsOrigenInstalacion o(m_origen->fCarpeta());
        pEtapas(o);
        const QStringList contadores = fContadores(S("03"));
        QCOMPARE(contadores.value(0).section(QLatin1Char('|'), 0, 2), S("9|9|99"));
        pCierraSesionPrueba();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--traspaso"), m_datos->fCarpeta(), m_origen->fCarpeta()});
        QVERIFY(fEsperaLinea(&p, "retenido"));
        p.kill();
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(m_datos->fAbreSesion(S("99")));
        QVERIFY(!QFileInfo::exists(fDestino(S("Fiches03.db"))));
        QCOMPARE(fContadores(S("03")), contadores);
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        const tResultadoFiches r = pTraspasaFiches(o, S("03"));
        QVERIFY2(r.traspasada, qPrintable(r.error));
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(r.lineas, 41L);
        QCOMPARE(fContadores(S("03")), (QStringList{S("3|1|41|0|0"), S("1|21|20")}));
        QVERIFY(!QFileInfo::exists(fDestino(S("Fiches03.db.importando"))));
    }

    // The farms cannot be read when the farm files' turn comes: the run ends on the database's
    // message, not on "Proceso Finalizado", and no farm file is made.
    void explotacionesIlegibles() {
        clsOrigenInstalacion o(m_origen->fCarpeta());
        pEtapas(o);
        QFile::remove(fPrograma("Fiches.Q5s"));
        const QString e = gConEmpresas().mEsquema();
        QVERIFY2(gConEmpresas().fEjecuta(S("ALTER TABLE %1.Explotaciones RENAME TO ExplotacionesAparte").arg(e)),
                 qPrintable(gConEmpresas().fUltimaDescripcion()));
        clsMensajesGuion guion;
        for (int r : {Boton::Si, Boton::No, Boton::No}) guion.pEncola(r);
        guion.pRespondeSiempre(Boton::Aceptar);
        clsAvisos avisos;
        const bool hecho = fImportaInstalacion(m_origen->fCarpeta(), S("Empresas.db"), {}, fPreguntasDialogo(), avisos);
        QVERIFY(gConEmpresas().fEjecuta(S("ALTER TABLE %1.ExplotacionesAparte RENAME TO Explotaciones").arg(e)));
        QVERIFY(!hecho);
        // the three questions put, the database's message given back
        QCOMPARE(guion.textos().size(), 3);
        const QStringList textos = fTextosAvisos(avisos);
        QCOMPARE(textos.size(), 1);
        QVERIFY2(textos.last() != S("Proceso Finalizado"), qPrintable(textos.last()));
        QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
        QVERIFY(!QFileInfo::exists(fDestino(S("Fiches03.db"))));
        QVERIFY(fFicheroPrograma(S("Fiches.Q5s")).isEmpty());
    }

    // The farm's counters refused: the file is in place, the counters as they were, the log
    // says so, and the messages wait until the counters' unit has ended.
    void contadoresRechazados() {
        clsOrigenInstalacion o(m_origen->fCarpeta());
        pEtapas(o);
        const QStringList contadores = fContadores(S("03"));
        QVERIFY(fRechazaEscrituras(gConEmpresas(), S("Explotaciones"), S("UPDATE")));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        const tResultadoFiches r = pTraspasaFiches(o, S("03"));
        pQuitaRechazo(gConEmpresas(), S("Explotaciones"));
        QVERIFY2(r.traspasada, qPrintable(r.error));
        const QString aviso = S("Error en fichero de Ganado Fichero 03") + CR + S("Deberá regenerar los contadores manualmente");
        QVERIFY(guion.textos().isEmpty());
        QStringList avisos;
        for (const clsDialogo& d : r.avisos.fAvisos()) avisos << d.mensaje;
        QCOMPARE(avisos, (QStringList{aviso, aviso}));
        QCOMPARE(fContadores(S("03")), contadores);
        QCOMPARE(fFilas(S("03"), S("SELECT count(*) FROM HistGana")), QStringList{S("41")});
        const QByteArray log = fLeeBytes(fPrograma("Fiches.Q5s"));
        QCOMPARE(log.size() % 149, 0);
        QCOMPARE(log.right(149).mid(47, 100).trimmed(), fACp1252(S("Updateando contadores Nº de Hoja, Fiches03")));
    }

    // One ear tag twice in the source's census, in two spellings: the second's pen period is
    // refused in the new file's unit (the periods' key does not tell case), the file is not made,
    // and the refusal is handed back with the rest, nothing shown while the unit was open.
    void periodoRechazado() {
        clsOrigenInstalacion o(m_origen->fCarpeta());
        pEtapas(o);
        const auto fCenso = [this](const QString& sql) {
            clsConexionBD c;
            return c.fAbreBDSobre(gConFiches(), fOrigen("Fiches03.db")) && c.fEjecuta(sql);
        };
        QVERIFY(fCenso(S("INSERT INTO Ganado (Codigo, IdExp, Macho, Provisional, FechaAlt, CausaAlt, Procedencia, NumLote, "
                         "Raza, NumAbre) VALUES ('ES03DOBLE', '03', 'M', 'A', '2024-01-05 00:00:00', 'C', 'P1', 'L3', "
                         "'0100', '9998'), ('es03doble', '03', 'M', 'A', '2024-01-05 00:00:00', 'C', 'P1', 'L3', '0100', "
                         "'9999')")));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        const tResultadoFiches r = pTraspasaFiches(o, S("03"));
        QVERIFY(fCenso(S("DELETE FROM Ganado WHERE NumAbre IN ('9998', '9999')")));
        QVERIFY(!r.traspasada);
        QVERIFY(guion.textos().isEmpty());
        QCOMPARE(fTextosAvisos(r.avisos),
                 QStringList{S("El Crotal...........: es03doble") + CR + S("Num Lote ...........: L3") + CR +
                             S("Con Fecha de Alta...: 05/01/2024") + CR + S("No se ha podido incluir en Dicho lote")});
        QCOMPARE(r.avisos.fAvisos().first().titulo, S("ERROR"));
        QCOMPARE(r.avisos.fAvisos().first().icono, Icono::Error);
        QVERIFY2(r.error.contains(S("Abriendo Corrales")), qPrintable(r.error));
        QVERIFY(!QFileInfo::exists(fDestino(S("Fiches03.db"))));
        QVERIFY(!QFileInfo::exists(fDestino(S("Fiches03.db.importando"))));
    }

    // The older installation's path: the stand-in's tables (with names the schema does not
    // declare) staged and imported give what the equal rebuilt source gives.
    void origenAccess() {
        const auto fLector = [this](const QString& ruta, QString& error) -> std::unique_ptr<clsOrigenTablas> {
            auto o = std::make_unique<clsOrigenPrueba>();
            const QString base = QFileInfo(ruta).completeBaseName();
            if (!o->fLeeFichero(m_origen->fRuta(base + S(".db")))) {
                error = LectorAccess::fMensajeIlegible(ruta);
                return nullptr;
            }
            o->tablas.append({S("MSysObjetos"), {{S("Id"), 4, 4}}, {{qint64(1)}}});
            o->tablas.append({S("Tabla con blanco"), {{S("Codigo"), 10, 4}}, {{S("X")}}});
            if (auto* g = o->fTabla(S("Ganado"))) {
                g->columnas.append({S("Columna vieja"), 10, 10});
                for (auto& f : g->filas) f << QVariant(S("VIEJO"));
            }
            return o;
        };
        QTemporaryDir antigua;
        for (const char* f : {"Empresas.mdb", "TABLAS.MDB", "Fiches01.mdb", "Fiches03.mdb"}) {
            QFile m(antigua.filePath(S(f)));
            QVERIFY(m.open(QIODevice::WriteOnly));
        }
        clsOrigenInstalacion o(antigua.path());
        o.pPonLector(fLector);
        QCOMPARE(o.fExplotaciones(), (QStringList{S("01"), S("03")}));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        pEtapas(o);
        for (const QString& nn : fExplotacionesDestino()) {
            const tResultadoFiches r = pTraspasaFiches(o, nn);
            QVERIFY2(r.traspasada, qPrintable(r.error));
        }
        const QStringList granjas = fFilasSesion(gConEmpresas(), S("SELECT * FROM Explotaciones ORDER BY Id"));
        const QStringList causas = fFilasSesion(gConTablas(), S("SELECT * FROM Causas ORDER BY Codigo"));
        const QStringList bandas = fFilasSesion(gConTablas(), S("SELECT * FROM GrupoPrimaSacri ORDER BY Empresa, Codigo"));
        const QStringList contadores = fFilasSesion(gConTablas(), S("SELECT * FROM ContadorHojas ORDER BY Explotacion, Anio"));
        const QString sqlCenso = S("SELECT * FROM Ganado ORDER BY Codigo");
        const QString sqlLibro = S("SELECT * FROM HistGana ORDER BY NumRegis");
        const QStringList censo = fFilas(S("03"), sqlCenso), libro = fFilas(S("03"), sqlLibro);
        QCOMPARE(censo.size(), 41);

        // the same from the rebuilt installation's files, on a fresh destination
        cleanup();
        init();
        clsOrigenInstalacion db(m_origen->fCarpeta());
        pEtapas(db);
        for (const QString& nn : fExplotacionesDestino()) QVERIFY(pTraspasaFiches(db, nn).traspasada);
        QCOMPARE(fFilasSesion(gConEmpresas(), S("SELECT * FROM Explotaciones ORDER BY Id")), granjas);
        QCOMPARE(fFilasSesion(gConTablas(), S("SELECT * FROM Causas ORDER BY Codigo")), causas);
        QCOMPARE(fFilasSesion(gConTablas(), S("SELECT * FROM GrupoPrimaSacri ORDER BY Empresa, Codigo")), bandas);
        QCOMPARE(fFilasSesion(gConTablas(), S("SELECT * FROM ContadorHojas ORDER BY Explotacion, Anio")), contadores);
        QCOMPARE(fFilas(S("03"), sqlCenso), censo);
        QCOMPARE(fFilas(S("03"), sqlLibro), libro);
    }

    // The staging itself: Jet types written as declared, undeclared names left out.
    void conversion() {
        clsOrigenPrueba o;
        o.tablas.append({S("causas"),
                         {{S("CODIGO"), 10, 4}, {S("Nombre"), 10, 50}, {S("Campo raro"), 10, 5}},
                         {{S("C1"), S("Niño d'Àvila"), S("x")}, {S("C2"), QVariant(), S("y")}}});
        o.tablas.append({S("Ganado"),
                         {{S("Codigo"), 10, 20}, {S("Observa"), 12, 0}, {S("FechaAlt"), 8, 8}, {S("PesoCompra"), 5, 8},
                          {S("NumHojCens"), 4, 4}, {S("TotalPeso"), 7, 8}, {S("Macho"), 10, 1}},
                         {{S("ES1"), QString(300, QLatin1Char('m')),
                           QDateTime(QDate(2024, 2, 29), QTime(0, 0)), 12.5, qint64(3), 1.25, S("M")},
                          {S("ES2"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}}});
        o.tablas.append({S("Tabla Vieja"), {{S("Codigo"), 10, 4}}, {{S("V")}}});
        o.tablas.append({S("Formulario"), {{S("SinPermisos"), 1, 1}, {S("Codigo"), 10, 8}}, {{-1, S("ANA")}, {0, S("LUIS")}}});
        QTemporaryDir d;
        const QString ruta = d.filePath(S("staged.db"));
        tConversionOrigen r;
        QVERIFY2(fConvierteOrigen(o, ruta, r), qPrintable(r.error));
        QCOMPARE(r.tablas, (QStringList{S("Causas"), S("Ganado"), S("Formulario")}));
        QCOMPARE(r.tablasOmitidas, QStringList{S("Tabla Vieja")});
        QCOMPARE(r.columnasOmitidas, QStringList{S("causas.Campo raro")});
        QCOMPARE(r.filas, 6L);
        clsConexionBD c;
        QVERIFY(c.fAbreBD(ruta));
        QCOMPARE(fFilasSesion(c, S("SELECT Codigo, Nombre FROM Causas ORDER BY Codigo")),
                 (QStringList{S("C1|Niño d'Àvila"), S("C2|")}));
        QCOMPARE(fFilasSesion(c, S("SELECT Codigo, length(Observa), FechaAlt, PesoCompra, NumHojCens, TotalPeso, Macho "
                                   "FROM Ganado ORDER BY Codigo")),
                 (QStringList{S("ES1|300|29/02/2024|12.5|3|1.25|M"), S("ES2||||||")}));
        QCOMPARE(fFilasSesion(c, S("SELECT count(*) FROM Ganado WHERE FechaAlt IS NULL")), QStringList{S("1")});
        QCOMPARE(fFilasSesion(c, S("SELECT Codigo, SinPermisos FROM Formulario ORDER BY Codigo")),
                 (QStringList{S("ANA|-1"), S("LUIS|0")}));
        c.pCierraBD();
        // a text too long for its declared size: refused, nothing staged
        o.tablas[0].filas.append({S("C3"), QString(260, QLatin1Char('n')), S("z")});
        const QString otra = d.filePath(S("larga.db"));
        QVERIFY(!fConvierteOrigen(o, otra, r));
        QVERIFY(!QFileInfo::exists(otra));
    }

    // Files the reader cannot read: refused with the message, nothing staged or imported.
    void ilegibles_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::newRow("text file") << QByteArray("Codigo;Nombre\r\n01;GRANJA\r\n");
        QTest::newRow("empty file") << QByteArray();
        QByteArray cabecera(2048, '\0');
        cabecera.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
        QTest::newRow("cut header") << cabecera;
    }
    void ilegibles() {
        QFETCH(QByteArray, contenido);
        QTemporaryDir d;
        QFile f(d.filePath(S("Empresas.mdb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();
        LectorAccess lector;
        QVERIFY(!lector.fAbre(f.fileName()));
        QCOMPARE(lector.fError(), S("El fichero Empresas.mdb no se puede leer como base de datos"));
        clsOrigenInstalacion o(d.path());
        tFalloImportacion fallo;
        const QStringList antes = fFilasSesion(gConEmpresas(), S("SELECT * FROM Explotaciones ORDER BY Id"));
        QVERIFY(!fCargaEmpresas(o, fallo));
        QCOMPARE(fallo.mensaje, S("El fichero Empresas.mdb no se puede leer como base de datos"));
        QCOMPARE(fFilasSesion(gConEmpresas(), S("SELECT * FROM Explotaciones ORDER BY Id")), antes);
        QVERIFY(fFicheroPrograma(S("Empresa.Q5s")).isEmpty());
        // a rebuilt installation's file that is no database: the same
        QVERIFY(QFile::rename(f.fileName(), d.filePath(S("Empresas.db"))));
        o.pPonCarpeta(d.path());
        QVERIFY(!fCargaEmpresas(o, fallo));
        QCOMPARE(fallo.mensaje, S("El fichero Empresas.db no se puede leer como base de datos"));
    }

    // Real Access files, when a folder of them is named (PRADOMAR_TEST_MDB): each one read whole.
    void ficherosMdb() {
        const QString carpeta = qEnvironmentVariable("PRADOMAR_TEST_MDB");
        if (carpeta.isEmpty()) QSKIP("PRADOMAR_TEST_MDB names no folder of .mdb files");
        const QStringList mdb = QDir(carpeta).entryList({S("*.mdb")}, QDir::Files);
        QVERIFY(!mdb.isEmpty());
        QTemporaryDir d;
        for (const QString& f : mdb) {
            LectorAccess lector;
            QVERIFY2(lector.fAbre(QDir(carpeta).filePath(f)), qPrintable(lector.fError()));
            tConversionOrigen r;
            QVERIFY2(fConvierteOrigen(lector, d.filePath(f + S(".db")), r), qPrintable(f + S(": ") + r.error));
            qInfo() << f << r.tablas.size() << "tables staged," << r.filas << "rows";
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--traspaso")) {
        pFijaRelojImportacion(kAhora);
        return fTraspasoRetenido(app.arguments().value(2), app.arguments().value(3));
    }
    tst_importar t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importar.moc"
