// The save of an entry by purchase on both back-ends: what a definitive and a provisional
// entry store, lines of two farms each in its own file and book, the entry costs once, the
// refusals before the save, all or nothing when a later line fails (also when the saving
// process is killed), and two processes saving at once.
//
// The program re-invokes itself as a saving process: tst_grabaaltas --guardador <mode> <folder> <n>.

#include <QDate>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>
#include <cstdio>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "movements/entradas/GrabaAltas.h"
#include "platform/TextoFuente.h"

namespace {

tCabeceraAlta fCabecera(bool definitiva) {
    tCabeceraAlta c;
    c.Granja = S("G001");
    c.FechaAlt = S("05/03/2024");
    c.SerieLote = S("G001/05-03-24/0001");
    c.Procedencia = S("P1");
    c.CausaAlt = S("C1");
    c.Observa = S("compra");
    c.Definitiva = definitiva;
    return c;
}

tLineaAlta fLinea(const QString& codigo, const QString& granja, const QString& lote = QString(),
                  const QString& sexo = S("MACHO")) {
    tLineaAlta l;
    l.Codigo = codigo;
    l.FechaNac = S("01/01/2024");
    l.Sexo = sexo;
    l.Raza = S("01");
    l.NumLote = lote;
    l.NumAbre = codigo.right(4);
    l.GuiaAlta = S("GUIA1");
    l.IdExp = granja;
    return l;
}

QVector<tLineaAlta> fLineas(int n01, int n02, const QString& prefijo = S("ES0000")) {
    QVector<tLineaAlta> v;
    for (int i = 0; i < n01; ++i) v << fLinea(prefijo + S("1%1").arg(i, 6, 10, QLatin1Char('0')), S("01"), S("L1"));
    for (int i = 0; i < n02; ++i) v << fLinea(prefijo + S("2%1").arg(i, 6, 10, QLatin1Char('0')), S("02"), S("L1"),
                                              i % 2 ? S("HEMBRA") : S("MACHO"));
    return v;
}

// The cost GC1 of 50 for the whole entry, one item per line in its own farm.
clsColeccion<clsGastosComunes> fGastosGC1(const QVector<tLineaAlta>& v) {
    clsColeccion<clsGastosComunes> gastos;
    for (const tLineaAlta& l : v) {
        clsGastosComunes g;
        g.mNumIden = l.Codigo;
        g.mCodigo = S("GC1");
        g.dImpor = 50;
        g.mIdExp = l.IdExp;
        gastos.fAnade(g, l.Codigo + g.mCodigo);
    }
    return gastos;
}

// The rows of the tables a save writes, in every file, as sorted texts.
QStringList fVolcado(clsConexionBD& f01, clsConexionBD& f02) {
    QStringList r;
    auto vuelca = [&](clsConexionBD& con, const QString& nombre, const QString& tabla) {
        QSqlQuery q(con.fBaseQt());
        q.exec(con.fCalifica(S("SELECT * FROM ") + tabla));  // (the statement qualified: a joined file's own table)
        QStringList filas;
        while (q.next()) {
            QStringList celdas;
            for (int i = 0; i < q.record().count(); ++i) celdas << q.value(i).toString();
            filas << nombre + S(":") + celdas.join(S("|"));
        }
        filas.sort();
        r << filas;
    };
    for (const char* t : {"Ganado", "HistGana", "Corrales", "Pesadas", "CabMadres", "LinMadres", "ImpGastComun"}) {
        vuelca(f01, S("01"), S(t));
        vuelca(f02, S("02"), S(t));
    }
    vuelca(gConTablas(), S("tablas"), S("ContadorHojas"));
    vuelca(gConEmpresas(), S("empresas"), S("Explotaciones"));
    return r;
}

// The saving process: opens the session on farm 01 and saves n lines of 01 and n of 02.

int fGuardador(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    const QString modo = a.value(2), carpeta = a.value(3);
    const int n = a.value(4).toInt();
    if (!fAbreSesionHijo(carpeta, S("01"))) return 2;
    QTextStream salida(stdout);
    const QString prefijo = S("P%1-").arg(QCoreApplication::applicationPid());
    if (modo == QLatin1String("dos")) {
        salida << "listo\n";
        salida.flush();
        char c;
        if (std::fread(&c, 1, 1, stdin) != 1) return 3;
        int hechas = 0;
        for (int i = 0; i < n; ++i) {
            QVector<tLineaAlta> v{fLinea(prefijo + QString::number(i), S("01"))};
            clsAvisos avisos;
            if (pGrabaAltas(fCabecera(true), v, 1, {}, avisos)) ++hechas;
        }
        salida << "hechas " << hechas << "\n";
        salida.flush();
        pCierraSesionPrueba();
        return hechas == n ? 0 : 1;
    }
    // "mata": stops after reporting its 500th line, until it is killed
    const QVector<tLineaAlta> lineas = fLineas(n, n, prefijo);
    clsAvisos avisos;
    pGrabaAltas(fCabecera(true), lineas, lineas.size(), {}, avisos, [&](int hechas) {
        if (hechas == 500) {
            salida << "linea 500\n";
            salida.flush();
            QThread::msleep(60000);
        }
    });
    return 4;
}

}  // namespace

class tst_grabaaltas : public QObject {
    Q_OBJECT
public:
    explicit tst_grabaaltas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    std::unique_ptr<clsMensajesGuion> m_guion;
    clsAvisos m_avisos;  // what the last save gave back
    std::unique_ptr<clsConexionBD> m_f02;

    clsConexionBD& f02() {
        // joined again each time: a save leaves the connection without the other farms' files
        m_f02 = std::make_unique<clsConexionBD>();
        m_f02->fAbreBDSobre(gConFiches(), m_granja->fDatos().fRuta(S("Fiches02.db")));
        return *m_f02;
    }
    QVariant fValor(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) {
        QVariant r;
        con.fDameValorV(sql, v, r);
        return r;
    }
    int fCuenta(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) { return fValor(con, sql, v).toInt(); }
    double fLineaContador(const QString& farm) {
        return fValor(gConTablas(), S("SELECT NumLinea FROM ContadorHojas WHERE Explotacion = ?"), {farm}).toDouble();
    }
    // A test trigger: an insert into `tabla` of that file whose Codigo is `codigo` fails.
    bool fRechazaCodigo(clsConexionBD& con, const QString& tabla, const QString& codigo) {
        QSqlQuery q(con.fBaseQt());
        if (m_motor == MotorBD::SQLite)
            return q.exec(S("CREATE TRIGGER %1.tr_rechazo BEFORE INSERT ON %2 WHEN NEW.Codigo = '%3' BEGIN "
                            "SELECT RAISE(ABORT, 'rechazado'); END")
                              .arg(con.mEsquema(), tabla, codigo));
        return q.exec(S("CREATE OR REPLACE FUNCTION public.pradomar_rechazo() RETURNS trigger LANGUAGE plpgsql AS "
                        "$$BEGIN IF NEW.Codigo = '%1' THEN RAISE EXCEPTION 'rechazado'; END IF; RETURN NEW; END$$")
                          .arg(codigo)) &&
               q.exec(S("CREATE TRIGGER tr_rechazo BEFORE INSERT ON %1.%2 FOR EACH ROW EXECUTE FUNCTION "
                        "public.pradomar_rechazo()")
                          .arg(con.mEsquema(), tabla));
    }
    QProcess* fLanza(const QString& modo, int n, QObject* padre) {
        auto* p = new QProcess(padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {S("--guardador"), modo, m_granja->fDatos().fCarpeta(), QString::number(n)});
        return p;
    }

private slots:
    void initTestCase() {
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        clsConexionBD& e = gConEmpresas();
        e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2')"));
        QVERIFY(fAnadeExplotacion(e, 1, S("UNO")));
        QVERIFY(fAnadeExplotacion(e, 2, S("DOS")));
        for (const char* g : {"01", "02"}) {
            gConTablas().fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = ?"), {S(g)});
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, "
                                            "NumOrdenProvi, NumMachos, NumHembras) VALUES (?, '2024', 1, 0, 0, 0, 0, 0)"),
                                          {S(g)}));
        }
        m_guion = std::make_unique<clsMensajesGuion>();
    }
    void cleanupTestCase() {
        m_guion.reset();
        m_f02.reset();
        pCierraSesionPrueba();
        m_granja.reset();
    }
    void init() {
        QVERIFY(m_granja->fVacia());
        for (clsConexionBD* c : {&gConFiches(), &f02()})
            for (const char* t : {"Ganado", "HistGana", "Corrales", "Pesadas", "CabMadres", "LinMadres", "HistPartos",
                                  "ImpGastComun"})
                QVERIFY2(c->fEjecuta(S("DELETE FROM ") + S(t)), t);
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 0, TotalHembras = 0")));
        m_guion->pLimpia();
        m_avisos.fSuelta();
    }
    void cleanup() {
        for (clsConexionBD* c : {&gConFiches(), &f02()})
            for (const char* t : {"HistGana", "CabMadres", "LinMadres"}) pQuitaRechazo(*c, S(t));
        QCOMPARE(m_guion->pendientes(), 0);
    }

    void definitiva() {
        tCabeceraAlta c = fCabecera(true);
        c.PesoTotal = 900;
        c.Importe = 1800;
        QVector<tLineaAlta> v{fLinea(S("ES0000000003"), S("01"), S("L1")), fLinea(S("ES0000000002"), S("01")),
                              fLinea(S("ES0000000001"), S("01"), S("L1"), S("HEMBRA"))};
        QVERIFY(pGrabaAltas(c, v, 3, {}, m_avisos));
        clsConexionBD& f = gConFiches();
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado WHERE Provisional = 'A' AND IdExp = '01' AND PesoCompra = 300 "
                              "AND PrecioCompra = 600 AND TotalPeso = 900 AND TotalImpor = 1800")),
                 3);
        // history lines numbered in list order, newest line first
        QCOMPARE(fValor(f, S("SELECT Codigo FROM HistGana WHERE NumRegis = 1")).toString(), S("ES0000000003"));
        QCOMPARE(fValor(f, S("SELECT Codigo FROM HistGana WHERE NumRegis = 3")).toString(), S("ES0000000001"));
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM HistGana WHERE TotalPeso = 900 AND TotalImpor = 1800 "
                              "AND Alta_Baja = 'A'")),
                 3);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado WHERE NumHojCens = 1")), 3);
        // the pen's day is the save's; no pen, no date and no period
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado WHERE FechaLote = ?"), {QDate::currentDate()}), 2);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado WHERE FechaLote IS NULL AND Codigo = 'ES0000000002'")), 1);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Corrales")), 2);
        QCOMPARE(fLineaContador(S("01")), 3.0);
        QCOMPARE(fValor(gConEmpresas(), S("SELECT TotalMachos FROM Explotaciones WHERE Id = '1'")).toInt(), 2);
        QCOMPARE(fValor(gConEmpresas(), S("SELECT TotalHembras FROM Explotaciones WHERE Id = '1'")).toInt(), 1);
    }

    // Every row a definitive guide writes, over the cases where each animal's steps differ: an
    // animal that enters again (its period in the file closed), one whose period in the file is
    // still open, one with no pen, one with a dam, lines of a second farm, first weighings after
    // a four-digit largest code in one file and after a code of another shape in the other. The
    // rows are those of the stored dump of the same save (today's date written as HOY);
    // PRADOMAR_ESCRIBE_FILAS=1 writes that dump again.
    void filasDeUnaGuiaComoLasGuardadas() {
        clsConexionBD& f = gConFiches();
        QVERIFY(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Provisional, FechaNac) "
                             "VALUES ('ESMADRE00001', '0001', '01', 'H', 'A', ?)"),
                           {QDate(2018, 1, 1)}));
        QVERIFY(f.fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES "
                             "('L9', 'ESREENTRA001', ?, ?, '01'), ('L8', 'ESABIERTO001', ?, NULL, '01')"),
                           {QDate(2023, 1, 1), QDate(2023, 6, 1), QDate(2023, 2, 1)}));
        const QString pesada = S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                 "VALUES (?, 'ESVIEJO', ?, 250, 'Control', ?, 'NO')");
        QVERIFY(f.fEjecuta(pesada, {S("01"), QDate(2023, 1, 1), S("0041")}));
        QVERIFY(f02().fEjecuta(pesada, {S("02"), QDate(2023, 1, 1), S("7")}));
        tCabeceraAlta c = fCabecera(true);
        c.PesoTotal = 1200;
        c.Importe = 2400;
        c.Transporte = 60;
        c.PrimeraPesada = true;
        tLineaAlta hija = fLinea(S("ES0000000011"), S("01"), S("L1"), S("HEMBRA"));
        hija.CodMadre = S("ESMADRE00001");
        const QVector<tLineaAlta> v{fLinea(S("ESREENTRA001"), S("01"), S("L1")), fLinea(S("ESABIERTO001"), S("01"), S("L1")),
                                    fLinea(S("ES0000000010"), S("01")), hija, fLinea(S("ES0000000020"), S("02"), S("L1")),
                                    fLinea(S("ES0000000021"), S("02"), S("L2"), S("HEMBRA"))};
        QVERIFY(pGrabaAltas(c, v, int(v.size()), {}, m_avisos));
        const QString hoy = QDate::currentDate().toString(Qt::ISODate);
        const QString filas = fVolcado(f, f02()).join(QLatin1Char('\n')).replace(hoy, S("HOY")) + QLatin1Char('\n');
        const QString diferencia = fDiferenciaFilasGuardadas(
            filas, S("movements/altas/filas-guia-%1.txt").arg(m_motor == MotorBD::SQLite ? S("sqlite") : S("servidor")));
        QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
    }

    void provisionalConMadreYPesada() {
        // the dam stands in the census
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Provisional, FechaNac) "
                                        "VALUES ('ESMADRE00001', '0001', '01', 'H', 'A', ?)"),
                                      {QDate(2018, 1, 1)}));
        tCabeceraAlta c = fCabecera(false);
        c.PesoTotal = 400;
        c.PrimeraPesada = true;
        QVector<tLineaAlta> v{fLinea(S("ES0000000011"), S("01")), fLinea(S("ES0000000012"), S("01"), S("L1"))};
        v[0].CodMadre = S("ESMADRE00001");
        QVERIFY(pGrabaAltas(c, v, 2, {}, m_avisos));
        clsConexionBD& f = gConFiches();
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado WHERE Provisional = 'P'")), 2);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM HistGana")), 0);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Corrales")), 0);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM LinMadres WHERE CodHijo = 'ES0000000011'")), 1);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Pesadas WHERE Kilos = 200")), 2);
        QCOMPARE(fLineaContador(S("01")), 0.0);
        // provisional animals are not counted in the farm's totals
        QCOMPARE(fValor(gConEmpresas(), S("SELECT TotalMachos FROM Explotaciones WHERE Id = '1'")).toInt(), 0);
    }

    void pesoCeroAnulaImportes() {
        tCabeceraAlta c = fCabecera(true);
        c.Importe = 1800;
        c.PrimeraPesada = true;
        QVERIFY(pGrabaAltas(c, {fLinea(S("ES0000000021"), S("01"))}, 1, {}, m_avisos));
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE PesoCompra = 0 AND PrecioCompra = 0 "
                                         "AND TotalPeso = 0 AND TotalImpor = 0")),
                 1);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Pesadas")), 0);
    }

    void dosGranjasYGastos() {
        QVERIFY(m_granja->fGastoComun(S("GC1"), S("TRANSPORTE")));
        const QVector<tLineaAlta> v = fLineas(3, 2);
        const clsColeccion<clsGastosComunes> gastos = fGastosGC1(v);
        QVERIFY(pGrabaAltas(fCabecera(true), v, 5, gastos, m_avisos));
        QVERIFY(gConFiches().fEsPrincipal());  // back on the working farm
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE IdExp = '01'")), 3);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE IdExp = '02'")), 0);
        QCOMPARE(fCuenta(f02(), S("SELECT COUNT(*) FROM Ganado WHERE IdExp = '02'")), 2);
        QCOMPARE(fCuenta(f02(), S("SELECT COUNT(*) FROM HistGana WHERE IdExp = '02'")), 2);
        QCOMPARE(fLineaContador(S("01")), 3.0);
        QCOMPARE(fLineaContador(S("02")), 2.0);
        QCOMPARE(fValor(gConEmpresas(), S("SELECT TotalMachos FROM Explotaciones WHERE Id = '2'")).toInt(), 1);
        QCOMPARE(fValor(gConEmpresas(), S("SELECT TotalHembras FROM Explotaciones WHERE Id = '2'")).toInt(), 1);
        QCOMPARE(fValor(gConEmpresas(), S("SELECT TotalMachos FROM Explotaciones WHERE Id = '1'")).toInt(), 3);
        // each animal's share of the cost (50 / 5) in its own farm
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM ImpGastComun WHERE Importe = 10 AND IdExp = '01'")), 3);
        QCOMPARE(fCuenta(f02(), S("SELECT COUNT(*) FROM ImpGastComun WHERE Importe = 10 AND IdExp = '02'")), 2);
    }

    void refusadasAntes_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin nacimiento") << "FechaNac" << "" << "La Fecha de Nacimiento es un campo Obligatorio";
        QTest::newRow("vaca") << "Sexo" << "VACA" << "Sexo Incorrecto";
        QTest::newRow("sin sexo") << "Sexo" << "" << "Sexo Incorrecto";
    }
    void refusadasAntes() {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensaje);
        QVector<tLineaAlta> v = fLineas(3, 0);
        if (campo == QLatin1String("FechaNac")) v[2].FechaNac = valor;
        else v[2].Sexo = valor;
        QVERIFY(!pGrabaAltas(fCabecera(true), v, 3, {}, m_avisos));
        QVERIFY(m_guion->dialogos().isEmpty());  // the window shows it
        QCOMPARE(m_avisos.fAvisos().size(), 1);
        QCOMPARE(m_avisos.fAvisos().at(0).mensaje, mensaje);
        QCOMPARE(m_avisos.fAvisos().at(0).titulo, S("ERROR"));
        QCOMPARE(m_avisos.fAvisos().at(0).icono, Icono::Error);
        QCOMPARE(m_avisos.fAvisos().at(0).texto, v[2].Codigo);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado")), 0);
    }

    void madreFallidaNoDejaNada() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Provisional) "
                                        "VALUES ('ESMADRE00001', '0001', '01', 'H', 'A')")));
        const QStringList antes = fVolcado(gConFiches(), f02());
        QVector<tLineaAlta> v = fLineas(5, 0);
        v[4].CodMadre = S("ESMADRE00001");
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LinMadres"), S("INSERT")));
        m_guion->pRespondeSiempre(Boton::Aceptar);
        QVERIFY(!pGrabaAltas(fCabecera(true), v, 5, {}, m_avisos));
        pQuitaRechazo(gConFiches(), S("LinMadres"));
        QCOMPARE(fVolcado(gConFiches(), f02()), antes);
    }

    void ultimaLineaFallidaEnOtraGranja() {
        QVERIFY(m_granja->fGastoComun(S("GC1"), S("TRANSPORTE")));
        const QVector<tLineaAlta> v = fLineas(3, 2);
        const clsColeccion<clsGastosComunes> gastos = fGastosGC1(v);
        const QStringList antes = fVolcado(gConFiches(), f02());
        QVERIFY(fRechazaCodigo(f02(), S("HistGana"), v.last().Codigo));
        m_guion->pRespondeSiempre(Boton::Aceptar);
        QVERIFY(!pGrabaAltas(fCabecera(true), v, 5, gastos, m_avisos));
        QVERIFY(!m_avisos.fVacio());
        pQuitaRechazo(f02(), S("HistGana"));
        QCOMPARE(fVolcado(gConFiches(), f02()), antes);
        QVERIFY(gConFiches().fEsPrincipal());  // back on the working farm
    }

    // The entry costs are imputed last, inside the save's unit: when the last cost row (in the
    // other farm) is refused, no line, counter, total or cost of either farm is left.
    void gastoFallidoNoDejaNada() {
        QVERIFY(m_granja->fGastoComun(S("GC1"), S("TRANSPORTE")));
        const QVector<tLineaAlta> v = fLineas(3, 2);
        const clsColeccion<clsGastosComunes> gastos = fGastosGC1(v);
        const QStringList antes = fVolcado(gConFiches(), f02());
        QVERIFY(fRechazaEscrituras(f02(), S("ImpGastComun"), S("INSERT")));
        m_guion->pRespondeSiempre(Boton::Aceptar);
        QVERIFY(!pGrabaAltas(fCabecera(true), v, 5, gastos, m_avisos));
        pQuitaRechazo(f02(), S("ImpGastComun"));
        QCOMPARE(fVolcado(gConFiches(), f02()), antes);
        QVERIFY(gConFiches().fEsPrincipal());
    }

    // The older window's save: a second batch of a guide whose first went into the book adds
    // its totals, and every census row and entry line of the guide carries the combined ones;
    // a refused last line of a batch stores none of it.
    void sumaGuiaAnterior() {
        tCabeceraAlta c = fCabecera(true);
        c.Granja.clear();
        c.SerieLote.clear();
        c.SumaGuia = true;
        c.MensajeHojaCenso = S("error en adaptación de NUm. Hoja de censo");
        c.PesoTotal = 600;
        c.Importe = 1200;
        c.Transporte = 100;
        QVERIFY(pGrabaAltas(c, {fLinea(S("ES0000000041"), S("01")), fLinea(S("ES0000000042"), S("01"))}, 2, {}, m_avisos));
        c.PesoTotal = 300;
        c.Importe = 900;
        c.Transporte = 30;
        const QVector<tLineaAlta> segunda{fLinea(S("ES0000000043"), S("01")), fLinea(S("ES0000000044"), S("01"))};
        const QStringList antes = fVolcado(gConFiches(), f02());
        QVERIFY(fRechazaCodigo(gConFiches(), S("HistGana"), S("ES0000000044")));
        m_guion->pRespondeSiempre(Boton::Aceptar);
        QVERIFY(!pGrabaAltas(c, segunda, 2, {}, m_avisos));
        pQuitaRechazo(gConFiches(), S("HistGana"));
        QCOMPARE(fVolcado(gConFiches(), f02()), antes);
        QVERIFY(pGrabaAltas(c, segunda, 2, {}, m_avisos));
        clsConexionBD& f = gConFiches();
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado WHERE TotalPeso = 900 AND TotalImpor = 2100")), 4);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM HistGana WHERE Alta_Baja = 'A' AND TotalPeso = 900 AND "
                              "TotalImpor = 2100")),
                 4);
        // the second batch: its own weight per head, the transport per head with the first's added
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado WHERE PesoCompra = 150 AND transporte = 65")), 2);
        // the book line leaves the farm unit and the batch series empty
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM HistGana WHERE Granja = '' AND SerieLote = ''")), 4);
    }

    // A file holds weighings under 9,999 four-digit codes. With 9 left (five above the largest,
    // four under it), a guide of 10 first weighings in that farm is refused before anything is
    // written, with the limit named; one of 9 (and 2 in the other farm) takes every code left,
    // and the next line is refused alike.
    void limiteDeCodigosDePesada() {
        const QString llena =
            m_motor == MotorBD::SQLite
                ? S("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9994) "
                    "INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                    "SELECT '01', 'ESVIEJO' || i, ?, 250, '', substr('0000' || i, -4), 'NO' FROM n "
                    "WHERE i NOT BETWEEN 5 AND 8")
                : S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                    "SELECT '01', 'ESVIEJO' || i, ?, 250, '', lpad(i::text, 4, '0'), 'NO' "
                    "FROM generate_series(1, 9994) AS i WHERE i NOT BETWEEN 5 AND 8");
        QVERIFY2(gConFiches().fEjecuta(llena, {QDate(2023, 1, 1)}), qPrintable(gConFiches().fUltimaDescripcion()));
        tCabeceraAlta c = fCabecera(true);
        c.PrimeraPesada = true;
        const auto fPesa = [&](int lineas) { c.PesoTotal = 300.0 * lineas; };
        const auto fRechazo = [&](const QVector<tLineaAlta>& v, const QString& texto) {
            const QStringList antes = fVolcado(gConFiches(), f02());
            m_guion->pLimpia();
            m_avisos.fSuelta();
            QVERIFY(!pGrabaAltas(c, v, int(v.size()), {}, m_avisos));
            QVERIFY(m_guion->dialogos().isEmpty());  // given back to the window
            QCOMPARE(fTextosAvisos(m_avisos), QStringList{S("La explotación ha llegado al límite de 9.999 pesadas")});
            QCOMPARE(m_avisos.fAvisos().first().titulo, S("ERROR"));
            QCOMPARE(m_avisos.fAvisos().first().texto, texto);
            QCOMPARE(fVolcado(gConFiches(), f02()), antes);
        };
        fPesa(10);
        fRechazo(fLineas(10, 0), S("El código de pesada tiene cuatro cifras. Quedan 9 códigos libres y se necesitan "
                                   "10. No se ha grabado nada."));
        if (QTest::currentTestFailed()) return;
        fPesa(11);
        QVERIFY(pGrabaAltas(c, fLineas(9, 2), 11, {}, m_avisos));
        clsConexionBD& f = gConFiches();
        QCOMPARE(fCuenta(f, S("SELECT COUNT(DISTINCT Cod) FROM Pesadas WHERE Descripcion = 'Primera Pesada'")), 9);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(DISTINCT Cod) FROM Pesadas")), 9999);
        QCOMPARE(fCuenta(f02(), S("SELECT COUNT(*) FROM Pesadas")), 2);
        fPesa(1);
        fRechazo(fLineas(1, 0, S("ES0001")), S("El código de pesada tiene cuatro cifras. Quedan 0 códigos libres y se "
                                               "necesitan 1. No se ha grabado nada."));
    }

    void procesoMuertoNoDejaNada() {
        const QStringList antes = fVolcado(gConFiches(), f02());
        m_f02.reset();
        QObject padre;
        QProcess* p = fLanza(S("mata"), 500, &padre);
        QVERIFY2(fEsperaLinea(p, "linea 500"), "the saving process did not reach its 500th line");
        p->kill();
        p->waitForFinished(10000);
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
        // the session's own connection sees what the killed process left: nothing
        pCierraSesionPrueba();
        QVERIFY(m_granja->fDatos().fAbreSesion(S("01")));
        QCOMPARE(fVolcado(gConFiches(), f02()), antes);
    }

    void dosProcesosNumeranSinHuecos() {
        m_f02.reset();
        QObject padre;
        QProcess* a = fLanza(S("dos"), 40, &padre);
        QProcess* b = fLanza(S("dos"), 40, &padre);
        QVERIFY(fEsperaLinea(a, "listo"));
        QVERIFY(fEsperaLinea(b, "listo"));
        a->write("x");
        b->write("x");
        for (QProcess* p : {a, b}) {
            QVERIFY(p->waitForFinished(240000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, p->readAll().constData());
        }
        clsConexionBD& f = gConFiches();
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM HistGana")), 80);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(DISTINCT NumRegis) FROM HistGana")), 80);
        QCOMPARE(fCuenta(f, S("SELECT MAX(NumRegis) FROM HistGana")), 80);
        QCOMPARE(fLineaContador(S("01")), 20.0);  // 80 lines: four full sheets
        QCOMPARE(fValor(gConTablas(), S("SELECT UltHoja FROM ContadorHojas WHERE Explotacion = '01'")).toInt(), 4);
        QCOMPARE(fValor(gConEmpresas(), S("SELECT TotalMachos FROM Explotaciones WHERE Id = '1'")).toInt(), 80);
    }

private:
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--guardador")) return fGuardador(a);
    return fEjecutaEnMotores<tst_grabaaltas>(argc, argv);
}
#include "tst_grabaaltas.moc"
