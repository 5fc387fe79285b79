// The stock window driven offscreen from its command on both back-ends: one batch with its
// entry, live and death counts, the death percentage, the estimates and the totals; a target
// exit weight of 0 in red; a daily gain of 0 listed and left as stored; the "FR" refusal; one
// batch in two farm units; every farm ("Todas", server only); and the print of the grid's
// batches (its reference page, the title, a holder with a quote, two sessions at once).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "herd/Existencias.h"
#include "herd/ui/VentanasConsultas.h"
#include "herd/ui/frmConsExistencias.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }
namespace C = CeldaExistencias;
const QDate kHoy = D("15/06/2024");

bool fInserta(const char* tabla, QVariantMap c, const QVariantMap& columnas) {
    for (auto it = columnas.begin(); it != columnas.end(); ++it) c[it.key()] = it.value();
    QStringList nombres, marcas;
    QVariantList valores;
    for (auto it = c.begin(); it != c.end(); ++it) {
        nombres << it.key();
        marcas << S("?");
        valores << it.value();
    }
    const bool ok = gConFiches().fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (") + nombres.join(S(", ")) +
                                              S(") VALUES (") + marcas.join(S(", ")) + S(")"),
                                          valores);
    if (!ok) qWarning("%s", qPrintable(gConFiches().fUltimaDescripcion()));
    return ok;
}

// A census animal of batch L1 of the working farm: unit G1, entered 01/02/2024 at 250 kg, male,
// working breed 01, gain 1.5, target 550.
bool fAnimal(const QString& codigo, const QVariantMap& columnas = {}) {
    return fInserta("Ganado",
                    {{S("Codigo"), codigo},
                     {S("NumAbre"), codigo.right(4)},
                     {S("IdExp"), gConfiguracion().Explotacion.trimmed()},
                     {S("Macho"), S("M")},
                     {S("Raza"), S("AA")},
                     {S("RazaTrabajo"), S("01")},
                     {S("FechaNac"), D("01/06/2023")},
                     {S("FechaAlt"), D("01/02/2024")},
                     {S("SerieLote"), S("L1")},
                     {S("Granja"), S("G1")},
                     {S("PesoCompra"), 250.0},
                     {S("Ganancia"), 1.5},
                     {S("PesoSalida"), 550.0},
                     {S("GuiaAlta"), S("GA1")}},
                    columnas);
}

// A register-book line of that batch: an entry, or an exit with cause `causa`.
int gRegistro = 0;
bool fLinea(const QString& codigo, bool alta, const QVariantMap& columnas = {}) {
    ++gRegistro;
    QVariantMap c = {{S("NumHoja"), 1},
                     {S("NumLinea"), gRegistro},
                     {S("NumRegis"), gRegistro},
                     {S("Codigo"), codigo},
                     {S("IdExp"), gConfiguracion().Explotacion.trimmed()},
                     {S("Alta_Baja"), alta ? S("A") : S("B")},
                     {S("FechaAlta"), D("01/02/2024")},
                     {S("Fecha"), alta ? D("01/02/2024") : D("01/04/2024")},
                     {S("SerieLote"), S("L1")},
                     {S("RazaTrabajo"), S("01")},
                     {S("Sexo"), S("M")},
                     {S("PesoCompra"), 250.0},
                     {S("Ganancia"), 1.5},
                     {S("Granja"), S("G1")},
                     {S("GuiaAlta"), S("GA1")}};
    if (!alta) {
        c[S("FechaBaja")] = D("01/04/2024");
        c[S("CausaBaja")] = S("C1");
    }
    return fInserta("HistGana", c, columnas);
}

// The child of the two sessions: its own TempExistencias with one batch "HIJO", held.
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("05"))) return 2;
    QVector<QVariant> lote(C::Total);
    lote[C::Lote] = S("HIJO");
    QString error;
    if (!fRellenaTempExistencias({lote}, error)) {
        qWarning("%s", qPrintable(error));
        return 3;
    }
    QTextStream salida(stdout);
    salida << "lleno\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}
}  // namespace

class tst_existencias : public QObject {
    Q_OBJECT
public:
    explicit tst_existencias(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QTemporaryDir m_salida;

    frmConsExistencias* fAbre() { return fAbreComando<frmConsExistencias>(m_anfitrion, 1270); }
    static clsModeloReport* fModelo(frmConsExistencias* w) { return w->elGrid->fModelo(); }
    // The batch records of the grid (not the farm headers), in the grid's order.
    static QVector<int> fLotes(frmConsExistencias* w) {
        QVector<int> r;
        for (int f = 0; f < fModelo(w)->fNumFilas(); ++f)
            if (fModelo(w)->fTexto(f, C::TotalGranja) != S(".")) r << f;
        return r;
    }
    void pMostrar(frmConsExistencias* w) { QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 2), Qt::LeftButton); }
    QString fImprime(frmConsExistencias* w, const char* nombre) {
        w->mRutaExporta = QDir(m_salida.path()).filePath(S(nombre));
        QFile::remove(w->mRutaExporta + S(".pdf"));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 4), Qt::LeftButton);
        const QString pdf = w->mRutaExporta + S(".pdf");
        return QFile::exists(pdf) ? clsFicherosInforme::fTextoPdf(pdf) : QString();
    }
    static double fGanancia(const char* tabla, const QString& codigo) {
        QVariant v;
        gConFiches().fDameValorV(S("SELECT Ganancia FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {codigo}, v);
        return v.toDouble();
    }
    // A record of the print: a farm header or a batch of a farm.
    static clsFilaExistencias fRegistro(bool cabecera, const QString& titular, const QString& lote, int vivos) {
        clsFilaExistencias f;
        f.cabecera = cabecera;
        f.provincia = S("ASTURIAS");
        const auto pon = [&](int c, const QVariant& v) {
            f.valores[c] = v;
            f.textos[c] = v.toString();
        };
        pon(C::Provincia, S("ASTURIAS"));
        pon(C::Localidad, S("LLANES"));
        pon(C::Explotacion, titular);
        pon(C::TotalGranja, cabecera ? S(".") : S("ASTURIAS"));
        if (cabecera) return f;
        pon(C::Lote, lote);
        pon(C::FechaAlta, D("01/02/2024"));
        pon(C::Altas, 10);
        pon(C::PorcenBajas, 10.0);
        pon(C::Bajas, 1);
        pon(C::PesoEntrada, 250.0);
        pon(C::Sexo, S("M"));
        pon(C::RazaTrabajo, S("CRUCE"));
        pon(C::Vivos, vivos);
        pon(C::GMD, 1.5);
        pon(C::PesoActu, 452.5);
        pon(C::FechaSalida, D("19/08/2024"));
        pon(C::PesoSalida, 550.0);
        return f;
    }
    QVector<clsFilaExistencias> fTresGranjas() {
        QVector<clsFilaExistencias> filas;
        int n = 0;
        for (const char* titular : {"GANADOS DEL NORTE", "O'DONNELL E HIJOS", "PRADOS ALTOS"}) {
            filas << fRegistro(true, S(titular), QString(), 0);
            const int lotes = n == 0 ? 4 : 3;
            for (int i = 0; i < lotes; ++i)
                filas << fRegistro(false, S(titular), S("L%1").arg(n * 10 + i, 2, 10, QLatin1Char('0')), i + 1);
            ++n;
        }
        pPonTotales(filas);
        return filas;
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        for (const char* g : {"05", "06"}) {
            QVERIFY(fCreaBaseSinAvisos(S(g)));
            QVERIFY(m_datos->fAbreSesion(S(g)));
            QVERIFY(fActualizaSinAvisos());
        }
        QVERIFY(m_datos->fAbreSesion(S("99")));
        for (const auto& [id, titular] : QVector<QPair<const char*, const char*>>{{"5", "GANADOS DEL NORTE"},
                                                                                 {"6", "O'DONNELL E HIJOS"}}) {
            QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = ?"), {S(id)}));
            QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre, NombreTitular, Provincia, "
                                              "Localidad) VALUES (?, ?, ?, 'ASTURIAS', 'LLANES')"),
                                            {S(id), S("GRANJA ") + S(id), S(titular)}));
        }
        for (const char* t : {"RazaTra", "Causas"}) QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO RazaTra (Codigo, Nombre) VALUES ('01', 'CRUCE')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('C1', 'MUERTE', 'S')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('C2', 'VENTA', 'N')")));
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasConsultas();
    }
    void init() {
        for (const char* g : {"06", "05"}) {
            QVERIFY(m_datos->fAbreSesion(S(g)));
            for (const char* t : {"Ganado", "HistGana"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        }
        gRegistro = 0;
    }
    void cleanup() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Two census animals, three entry lines and one death of batch L1: one batch row with its
    // counts, its estimates, its farm header and the zone and farm totals; the load of the first
    // activation counts today, a later one the window's day.
    void partida() {
        QVERIFY(fAnimal(S("ES0000000001")));
        QVERIFY(fAnimal(S("ES0000000002")));
        for (const char* c : {"ES0000000001", "ES0000000002", "ES0000000003"}) QVERIFY(fLinea(S(c), true));
        QVERIFY(fLinea(S("ES0000000003"), false));
        // an exit for another reason is no death
        QVERIFY(fLinea(S("ES0000000004"), false, {{S("CausaBaja"), S("C2")}}));
        clsMensajesGuion guion;
        QPointer<frmConsExistencias> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Existencias por granjas"));
        QCOMPARE(w->Label3->text(),
                 S("Los registros coloreados de color rojo son aquellos que no se han introducido la ganancia media "
                   "diaria"));
        QCOMPARE(w->GroupBox2->isVisibleTo(w), m_motor == MotorBD::PostgreSQL);
        clsModeloReport* m = fModelo(w);
        QCOMPARE(m->fNumFilas(), 2);
        QCOMPARE(m->fColumnas().size(), qsizetype(C::Total));
        QCOMPARE(m->fColumnas()[C::Altas].caption, S("Nº "));
        QCOMPARE(m->fTexto(0, C::TotalGranja), S("."));
        const int l = 1;
        QCOMPARE(m->fTexto(l, C::Lote), S("L1"));
        QCOMPARE(m->fTexto(l, C::FechaAlta), S("01/02/2024"));
        QCOMPARE(m->fTexto(l, C::Altas), S("3"));
        QCOMPARE(m->fTexto(l, C::Bajas), S("1"));
        QCOMPARE(m->fTexto(l, C::PorcenBajas), S("33,33"));
        QCOMPARE(m->fTexto(l, C::Vivos), S("2"));
        QCOMPARE(m->fTexto(l, C::Sexo), S("M"));
        QCOMPARE(m->fTexto(l, C::RazaTrabajo), S("CRUCE"));
        QCOMPARE(m->fTexto(l, C::FechaSalida), S("19/08/2024"));
        const double dias = D("01/02/2024").daysTo(QDate::currentDate());
        QCOMPARE(m->fValor(l, C::PesoActu).toDouble(), 250 + 1.5 * dias);
        const QString zona = S("CEBADEROS DE ASTURIAS                       TOTAL ANIMALES ZONA 2");
        QCOMPARE(m->fTexto(0, C::Provincia), zona);
        QCOMPARE(m->fTexto(l, C::Provincia), zona);
        QCOMPARE(m->fTexto(0, C::Granja), S("   GANADOS DEL NORTE Nº DE ANIMALES     2"));
        QVERIFY2(m->fPrevia(0).startsWith(S("ASTURIAS") + QString(33, QLatin1Char(' ')) + S("LLANES")),
                 qPrintable(m->fPrevia(0)));
        QVERIFY(m->fPrevia(0).endsWith(S("                           Nº DE ANIMALES   2")));
        QCOMPARE(m->fNumGrupos(), 1);
        QCOMPARE(w->lblTotal->text(), S("Total 3 "));
        QVERIFY(m->fFila(l).texto != QColor(255, 0, 0));
        // the window's day
        w->mHoy = kHoy;
        pMostrar(w);
        QCOMPARE(fModelo(w)->fTexto(1, C::PesoActu), S("452,5"));
        QCOMPARE(w->lblTotal->text(), S("Total 2 "));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("\n"))));
    }

    // A target exit weight of 0 draws the batch in red; a gain of 0 is listed, shown 0, estimated
    // with 0.001 a day, and stays 0 in the census and the register book; no entries give 0 %.
    void gananciaYPesoCero() {
        QVERIFY(fAnimal(S("ES01"), {{S("SerieLote"), S("ROJO")}, {S("PesoSalida"), 0.0}}));
        QVERIFY(fAnimal(S("ES02"), {{S("SerieLote"), S("CERO")}, {S("Ganancia"), 0.0}}));
        QVERIFY(fLinea(S("ES02"), true, {{S("SerieLote"), S("CERO")}, {S("Ganancia"), 0.0}}));
        clsMensajesGuion guion;
        QPointer<frmConsExistencias> w = fAbre();
        QVERIFY(w);
        w->mHoy = kHoy;
        pMostrar(w);
        clsModeloReport* m = fModelo(w);
        const QVector<int> lotes = fLotes(w);
        QCOMPARE(lotes.size(), 2);
        // "Nº de Lote" order: CERO before ROJO
        const int cero = lotes[0], rojo = lotes[1];
        QCOMPARE(m->fTexto(cero, C::Lote), S("CERO"));
        QCOMPARE(m->fTexto(cero, C::GMD), S("0"));
        QCOMPARE(m->fTexto(cero, C::Altas), S("1"));
        // 250 kg and 0.001 kg a day for 135 days, to two decimals
        QVERIFY(qAbs(m->fValor(cero, C::PesoActu).toDouble() - (250 + 0.001 * 135)) < 0.006);
        QCOMPARE(m->fValor(cero, C::FechaSalida).toDate(), D("01/02/2024").addDays(300000));
        QCOMPARE(m->fTexto(rojo, C::Lote), S("ROJO"));
        QCOMPARE(m->fTexto(rojo, C::Altas), S("0"));
        QCOMPARE(m->fTexto(rojo, C::PorcenBajas), S("0"));
        QCOMPARE(m->fFila(rojo).texto, QColor(255, 0, 0));
        QVERIFY(m->fFila(cero).texto != QColor(255, 0, 0));
        QVERIFY(m->fValor(rojo, C::FechaSalida).toDate() < D("01/02/2024"));
        QCOMPARE(fGanancia("Ganado", S("ES02")), 0.0);
        QCOMPARE(fGanancia("HistGana", S("ES02")), 0.0);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // One batch in two farm units: two rows with the same entries, each unit's own live animals
    // and deaths.
    void dosGranjas() {
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02"), {{S("Granja"), S("G2")}}));
        QVERIFY(fAnimal(S("ES03"), {{S("Granja"), S("G2")}}));
        for (const char* c : {"ES01", "ES02", "ES03", "ES04"}) QVERIFY(fLinea(S(c), true));
        QVERIFY(fLinea(S("ES04"), false, {{S("Granja"), S("G2")}}));
        clsMensajesGuion guion;
        QPointer<frmConsExistencias> w = fAbre();
        QVERIFY(w);
        clsModeloReport* m = fModelo(w);
        const QVector<int> lotes = fLotes(w);
        QCOMPARE(lotes.size(), 2);
        QStringList vistos;
        for (int f : lotes) vistos << m->fTexto(f, C::Altas) + S("/") + m->fTexto(f, C::Vivos) + S("/") + m->fTexto(f, C::Bajas);
        vistos.sort();
        QCOMPARE(vistos, (QStringList{S("4/1/0"), S("4/2/1")}));
        // the farm header once, the farm's total of both units
        QCOMPARE(m->fNumFilas(), 3);
        QVERIFY(m->fTexto(0, C::Granja).endsWith(S("Nº DE ANIMALES     3")));
    }

    // The filters: a code beginning "FR" shorter than 12 is refused at once; one of 12 is
    // looked for in the register book; the entry dates and the order list narrow and order.
    void filtros() {
        QVERIFY(fAnimal(S("ES01"), {{S("SerieLote"), S("B2")}, {S("PesoCompra"), 200.0}}));
        QVERIFY(fAnimal(S("ES02"), {{S("SerieLote"), S("A1")}, {S("FechaAlt"), D("01/03/2024")}}));
        clsMensajesGuion guion;
        QPointer<frmConsExistencias> w = fAbre();
        QVERIFY(w);
        QLineEdit* c = w->Campo[0];
        QTest::mouseClick(c, Qt::LeftButton);
        guion.pEncola(Boton::Aceptar);
        QTest::keyClicks(c, S("fr123456789"));
        QTest::keyClick(c, Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Crotal Incorrecto")});
        QCOMPARE(guion.dialogos().first().titulo, S("Error en D.I.B"));
        QCOMPARE(guion.dialogos().first().texto, S("Compruebe el D.I.B. antes de continuar"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c));
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        QTest::keyClicks(c, S("0"));
        QTest::keyClick(c, Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Código no exite")});
        QCOMPARE(guion.dialogos().first().titulo, S("Error"));
        c->clear();
        QTest::keyClick(c, Qt::Key_Tab);
        // the order list: "Peso de Entrada" puts B2 (200) first, "Fecha de Entrada" A1 last
        QVERIFY(usuario::fEligeConRaton(w->cmbOrden, 2));
        QCOMPARE(fModelo(w)->fTexto(fLotes(w).first(), C::Lote), S("B2"));
        QVERIFY(usuario::fEligeConRaton(w->cmbOrden, 0));
        QCOMPARE(fModelo(w)->fTexto(fLotes(w).first(), C::Lote), S("A1"));
        // entry dates from 01/03/2024 (the "to" takes the "from")
        guion.pLimpia();
        w->Campo[8]->setText(S("010324"));
        bool ack = true;
        for (int i : {8, 9}) {
            w->LPVerifCampo(S("Actua"), i, ack);
            QVERIFY(ack);
        }
        QCOMPARE(w->Campo[9]->text(), S("01/03/2024"));
        pMostrar(w);
        QCOMPARE(fLotes(w).size(), 1);
        QCOMPARE(fModelo(w)->fTexto(fLotes(w).first(), C::Lote), S("A1"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Each filter field reaches its own column: of two batches the one its value names.
    void filtroPorCampo_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("valor");
        QTest::newRow("código") << 0 << S("Codigo") << S("ES02");
        QTest::newRow("guía") << 1 << S("GuiaAlta") << S("G2");
        QTest::newRow("raza") << 2 << S("Raza") << S("R2");
        QTest::newRow("procedencia") << 3 << S("Procedencia") << S("P2");
        QTest::newRow("clave") << 4 << S("ClavControl") << S("K2");
        QTest::newRow("corral") << 5 << S("NumLote") << S("L2");
        QTest::newRow("nacimiento") << 6 << S("FechaNac") << S("01/05/2022");
        QTest::newRow("alta") << 8 << S("FechaAlt") << S("01/05/2024");
        QTest::newRow("raza de trabajo") << 10 << S("RazaTrabajo") << S("T2");
        QTest::newRow("tipo de animal") << 11 << S("TipoAnimal") << S("A2");
        // the carcass type is the working breed's (the census row has none of its own)
        QTest::newRow("tipo de canal") << 12 << S("TipoCanal") << S("C2");
        QTest::newRow("serie") << 13 << S("SerieLote") << S("A1");
        QTest::newRow("granja") << 15 << S("Granja") << S("U2");
    }
    void filtroPorCampo() {
        QFETCH(int, campo);
        QFETCH(QString, columna);
        QFETCH(QString, valor);
        const bool fecha = columna.startsWith(S("Fecha"));
        QVERIFY(fAnimal(S("ES01"), {{S("SerieLote"), S("B2")}}));
        if (columna == S("TipoCanal")) {
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO RazaTra (Codigo, Nombre, TipoCanal) VALUES ('T2', 'TRABAJO', ?)"), {valor}));
            QVERIFY(fAnimal(S("ES02"), {{S("SerieLote"), S("A1")}, {S("RazaTrabajo"), S("T2")}}));
        } else {
            const QVariant v = fecha ? QVariant(QDate::fromString(valor, S("dd/MM/yyyy"))) : QVariant(valor);
            QVERIFY(fAnimal(S("ES02"), {{S("SerieLote"), S("A1")}, {columna, v}}));
        }
        clsMensajesGuion guion;
        QPointer<frmConsExistencias> w = fAbre();
        QVERIFY(w);
        pMostrar(w);
        QCOMPARE(fLotes(w).size(), 2);
        // typed as a user does: a click into the field, then the keys
        for (int i : fecha ? QList<int>{campo, campo + 1} : QList<int>{campo}) {
            QTest::mouseClick(w->Campo[i], Qt::LeftButton);
            QTest::keyClicks(w->Campo[i], valor);
        }
        pMostrar(w);
        QCOMPARE(fLotes(w).size(), 1);
        QCOMPARE(fModelo(w)->fTexto(fLotes(w).first(), C::Lote), S("A1"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // "Todas" (the server only): the batches of every farm, each counted in its own farm.
    void todas() {
        if (m_motor != MotorBD::PostgreSQL) QSKIP("the server back-end only");
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fLinea(S("ES01"), true));
        QVERIFY(m_datos->fAbreSesion(S("06")));
        QVERIFY(fAnimal(S("ES06")));
        for (const char* c : {"ES06", "ES07"}) QVERIFY(fLinea(S(c), true));
        QVERIFY(fLinea(S("ES07"), false));
        QVERIFY(m_datos->fAbreSesion(S("05")));
        clsMensajesGuion guion;
        QPointer<frmConsExistencias> w = fAbre();
        QVERIFY(w);
        QCOMPARE(fLotes(w).size(), 1);
        QTest::mouseClick(w->optExp[1], Qt::LeftButton, {}, QPoint(8, w->optExp[1]->height() / 2));
        pMostrar(w);
        clsModeloReport* m = fModelo(w);
        QStringList vistos;
        for (int f : fLotes(w))
            vistos << m->fTexto(f, C::Explotacion) + S(" ") + m->fTexto(f, C::Altas) + S("/") + m->fTexto(f, C::Vivos) +
                          S("/") + m->fTexto(f, C::Bajas);
        QCOMPARE(vistos, (QStringList{S("GANADOS DEL NORTE 1/1/0"), S("O'DONNELL E HIJOS 2/1/1")}));
        QCOMPARE(m->fNumFilas(), 4);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The print: three farm headers and ten batches write ten rows; the title trimmed; a holder
    // with a quote prints; the reference page; another session's rows are its own.
    void imprime() {
        QObject padre;
        auto* p = new QProcess(&padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {S("--hijo"), m_datos->fCarpeta()});
        QVERIFY(fEsperaLinea(p, "lleno"));
        clsMensajesGuion guion;
        QPointer<frmConsExistencias> w = fAbre();
        QVERIFY(w);
        w->pPonFilas(fTresGranjas());
        QCOMPARE(fModelo(w)->fNumFilas(), 13);
        w->txtTitulo->setText(S("   EXISTENCIAS DE JUNIO  "));
        const QString texto = fImprime(w, "existencias");
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("\n"))));
        QVariant n;
        QVERIFY(gConFiches2().fDameValorV(S("SELECT COUNT(*) FROM TempExistencias"), {}, n));
        QCOMPARE(n.toInt(), 10);
        QVERIFY(!gConFiches2().fExiste(S("SELECT NumLote FROM TempExistencias WHERE NumLote = 'HIJO'")));
        QVERIFY(texto.contains(S("O'DONNELL E HIJOS")));
        QVERIFY(texto.contains(S("EXISTENCIAS DE JUNIO")));
        QVERIFY(!texto.contains(S("HIJO\n")));
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        QString error;
        if (m_motor == MotorBD::SQLite || !qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS"))
            QVERIFY2(fComparaPaginas(fRutaPrueba(S("herd/referencias/LExistencias.txt")), texto, 1, error),
                     qPrintable(error));
        // an empty grid empties the table and prints an empty listing
        fModelo(w)->pBorraFilas();
        const QString vacio = fImprime(w, "vacio");
        QVERIFY(vacio.contains(S("EXISTENCIAS POR GRANJAS")));
        QVERIFY(gConFiches2().fDameValorV(S("SELECT COUNT(*) FROM TempExistencias"), {}, n));
        QCOMPARE(n.toInt(), 0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--hijo")) return fHijo(args);
    return fEjecutaEnMotores<tst_existencias>(argc, argv);
}

#include "tst_existencias.moc"
