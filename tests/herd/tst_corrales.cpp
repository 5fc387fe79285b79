// Pens: the pen periods of an animal on both back-ends (opening, closing, the same day written
// another way, refusals that change nothing), the pen window from the generic window's command
// (free code, checks, the delete-and-insert save and its refusal) and the pen history window.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "framework/ui/Formularios.h"
#include "herd/clsCorrales.h"
#include "herd/ui/FLotes.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/frmVerCorral.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "schema/CreaInstalacion.h"
#include "shell/Comandos.h"
#include "shell/IAnfitrionComandos.h"
#include "platform/TextoFuente.h"

namespace {

// One Corrales row as text: dates as dd/MM/yyyy, an empty baja for a period still open. The
// equality lets QCOMPARE check whole lists, order included.
struct Periodo {
    QString lote, alta, baja;
    bool operator==(const Periodo& o) const { return lote == o.lote && alta == o.alta && baja == o.baja; }
};
QDebug operator<<(QDebug d, const Periodo& p) { return d << p.lote << p.alta << p.baja; }

// The date may arrive as a QDateTime or as something convertible to text, so only the first ten
// characters of the text are parsed: "2024-01-10T00:00:00" gives "10/01/2024". A null or
// unreadable value gives an empty string, which the tests read as no date.
QString fTextoFecha(const QVariant& v) {
    QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date()
                                                 : QDate::fromString(v.toString().left(10), S("yyyy-MM-dd"));
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

// All the periods of an animal, whatever their farm, by start date and then pen code. Two periods
// of the same day therefore come in code order, which says nothing about which of them is open.
QList<Periodo> fPeriodos(const QString& codigo) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    gConFiches().fDameMatriz(S("SELECT Lote, FecAlta, FecBaja FROM Corrales WHERE Codigo = ? ORDER BY FecAlta, Lote"),
                             {codigo}, m, n);
    QList<Periodo> r;
    for (const auto& f : m) r.append({f[0].toString(), fTextoFecha(f[1]), fTextoFecha(f[2])});
    return r;
}

// Writes a period straight into the table, without clsCorrales, for farm 99, the one fCorrales()
// works with. A failed QVERIFY here marks the test as failed but returns only from this helper;
// the calling test goes on.
void pAbre(const QString& lote, const QString& codigo, const QString& alta, const QString& baja = QString()) {
    // An open period binds a null of type QDate rather than an empty text, so FecBaja is stored as
    // NULL and still has a date type for the driver.
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES (?, ?, ?, ?, '99')"),
                                  {lote, codigo, QDate::fromString(alta, S("dd/MM/yyyy")),
                                   baja.isEmpty() ? QVariant(QMetaType::fromType<QDate>())
                                                  : QVariant(QDate::fromString(baja, S("dd/MM/yyyy")))}));
}

// The expected refusal text: four lines parted by carriage returns, not line feeds. Only the last
// line differs between a refused opening and a refused closing; the pen and date are those of the
// period that could not be written.
QString fMensajePeriodo(const QString& codigo, const QString& lote, const QString& fecha, const char* final) {
    return S("El Crotal...........: ") + codigo + S("\rNum Lote ...........: ") + lote +
           S("\rCon Fecha de Alta...: ") + fecha + QLatin1Char('\r') + S(final);
}

}  // namespace

// ---- pen periods, on both back-ends ----
class tst_periodos : public QObject {
    Q_OBJECT
public:
    explicit tst_periodos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;

    // Each call gives a new object that remembers nothing of earlier periods. The farm has to
    // match the IdExp written by pAbre, or the object would be working on another farm's rows.
    clsCorrales fCorrales() {
        clsCorrales c;
        c.mExplo(S("99"));
        return c;
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
    }
    // The session is closed before the data it was opened on are released.
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }
    // Runs before each data row too, so every case starts with no periods at all.
    void init() { QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Corrales"))); }
    // Runs even when a check has ended the test early, so a refusal set up by one test can't make
    // the next one's writes fail.
    void cleanup() { pQuitaRechazo(gConFiches(), S("Corrales")); }

    // Each row gives the periods before, the pen and date passed to fActuLote, and the periods
    // expected after. No row starts with more than one period, so the last of "antes" is also the
    // latest.
    void actualiza_data() {
        QTest::addColumn<QList<Periodo>>("antes");
        QTest::addColumn<QString>("lote");
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QList<Periodo>>("despues");
        using L = QList<Periodo>;
        // With nothing open there is nothing to close: one insert and no update.
        QTest::newRow("sin periodo") << L{} << S("05") << S("01/02/2024") << L{{"05", "01/02/2024", ""}};
        // The old period ends on the very day the new one starts, 01/02/2024, with no day between
        // them.
        QTest::newRow("cambio de corral") << L{{"03", "10/01/2024", ""}} << S("05") << S("01/02/2024")
                                          << L{{"03", "10/01/2024", "01/02/2024"}, {"05", "01/02/2024", ""}};
        QTest::newRow("mismo corral y fecha") << L{{"03", "10/01/2024", ""}} << S("03") << S("10/01/2024")
                                              << L{{"03", "10/01/2024", ""}};
        // another spelling of the same day is the same day
        QTest::newRow("mismo día escrito de otra forma") << L{{"03", "10/01/2024", ""}} << S("03") << S("10/1/2024")
                                                         << L{{"03", "10/01/2024", ""}};
        // The pen alone doesn't decide: 03 again with a later date ends the stay of the 10th on
        // the 15th and opens a second one in the same pen.
        QTest::newRow("mismo corral, otra fecha") << L{{"03", "10/01/2024", ""}} << S("03") << S("15/01/2024")
                                                  << L{{"03", "10/01/2024", "15/01/2024"}, {"03", "15/01/2024", ""}};
        // Repeating the pen and start of a period already closed neither reopens it nor adds
        // another.
        QTest::newRow("cerrado, lo mismo otra vez") << L{{"03", "10/01/2024", "20/01/2024"}} << S("03")
                                                    << S("10/01/2024") << L{{"03", "10/01/2024", "20/01/2024"}};
        // The earlier end is kept: 20/01/2024 isn't moved to 01/02/2024 when the next pen is
        // opened.
        QTest::newRow("cerrado, otro corral") << L{{"03", "10/01/2024", "20/01/2024"}} << S("05") << S("01/02/2024")
                                              << L{{"03", "10/01/2024", "20/01/2024"}, {"05", "01/02/2024", ""}};
        // An empty pen counts as a change when a period is open: 03 is closed and a period with an
        // empty pen code is opened. With no earlier period, as in the last row, an empty pen
        // writes nothing.
        QTest::newRow("corral vacío con uno abierto") << L{{"03", "10/01/2024", ""}} << S("") << S("01/02/2024")
                                                      << L{{"03", "10/01/2024", "01/02/2024"}, {"", "01/02/2024", ""}};
        QTest::newRow("nada y vacío") << L{} << S("") << S("01/02/2024") << L{};
    }
    void actualiza() {
        QFETCH(QList<Periodo>, antes);
        QFETCH(QString, lote);
        QFETCH(QString, fecha);
        QFETCH(QList<Periodo>, despues);
        clsMensajesGuion mensajes;
        for (const Periodo& p : antes) pAbre(p.lote, S("ES01"), p.alta, p.baja);
        clsCorrales c = fCorrales();
        clsAvisos avisos;
        // fActuLote returns its messages in avisos instead of showing them, so a success has to
        // leave avisos empty and the script without dialogs.
        QVERIFY(c.fActuLote(lote, S("ES01"), fecha, gConFiches(), avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(fPeriodos(S("ES01")), despues);
        // the object keeps the previous latest period
        QCOMPARE(c.mLote(), antes.isEmpty() ? QString() : antes.last().lote);
        QCOMPARE(c.mFecAlta(), antes.isEmpty() ? QString() : antes.last().alta);
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // A refused opening: false, the four-line message given back (nothing shown), and the open
    // period stays open.
    void aperturaRechazada() {
        clsMensajesGuion mensajes;
        pAbre(S("03"), S("ES01"), S("10/01/2024"));
        // Only inserts are refused. A closing would still go through, so the unchanged period
        // checked below shows that none is left behind when the opening fails.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("Corrales"), S("INSERT")));
        clsCorrales c = fCorrales();
        clsAvisos avisos;
        QVERIFY(!c.fActuLote(S("05"), S("ES01"), S("01/02/2024"), gConFiches(), avisos));
        QVERIFY(mensajes.dialogos().isEmpty());
        // The text names the period that was being opened, pen 05 from 01/02/2024, not the open
        // one in 03.
        QCOMPARE(fTextosAvisos(avisos),
                 QStringList{fMensajePeriodo(S("ES01"), S("05"), S("01/02/2024"), "No se ha podido incluir en Dicho lote")});
        const clsDialogo& d = avisos.fAvisos().first();
        QCOMPARE(d.titulo, S("ERROR"));
        QCOMPARE(d.icono, int(Icono::Error));
        QCOMPARE(d.botones, int(Boton::Aceptar));
        QCOMPARE(fPeriodos(S("ES01")), (QList<Periodo>{{"03", "10/01/2024", ""}}));
        // the first period of an animal with none, refused alike
        clsAvisos primero;
        QVERIFY(!c.fActuLote(S("05"), S("ES02"), S("01/02/2024"), gConFiches(), primero));
        QCOMPARE(fTextosAvisos(primero),
                 QStringList{fMensajePeriodo(S("ES02"), S("05"), S("01/02/2024"), "No se ha podido incluir en Dicho lote")});
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // A refused closing undoes the opening too.
    void cierreRechazado() {
        clsMensajesGuion mensajes;
        pAbre(S("03"), S("ES01"), S("10/01/2024"));
        // Here inserts work and only updates fail, so the new period can be written before the
        // closing of the old one is refused.
        QVERIFY(fRechazaEscrituras(gConFiches(), S("Corrales"), S("UPDATE")));
        clsCorrales c = fCorrales();
        clsAvisos avisos;
        QVERIFY(!c.fActuLote(S("05"), S("ES01"), S("01/02/2024"), gConFiches(), avisos));
        QVERIFY(mensajes.dialogos().isEmpty());
        // This time the text carries the old period, pen 03 with its own start 10/01/2024, since
        // that is the row that could not be closed.
        QCOMPARE(fTextosAvisos(avisos),
                 QStringList{fMensajePeriodo(S("ES01"), S("03"), S("10/01/2024"), "No se ha podido modificar")});
        // No row for pen 05 may remain: fActuLote undoes its own insert, as the test opens no
        // transaction around it.
        QCOMPARE(fPeriodos(S("ES01")), (QList<Periodo>{{"03", "10/01/2024", ""}}));
    }

    // Uses the two single steps directly. Both answer true when there is nothing to do, so true
    // means "no failure" and not "a row was changed"; the rows have to be read to tell the two
    // apart.
    void altaYBaja() {
        clsMensajesGuion mensajes;
        clsCorrales c = fCorrales();
        clsAvisos avisos;
        // closing a period that does not exist, or without a start: true, nothing
        QVERIFY(c.pBorraCorral(S("03"), S("ES01"), S("10/01/2024"), S("01/02/2024"), gConFiches(), avisos));
        QVERIFY(c.pBorraCorral(S("03"), S("ES01"), QString(), S("01/02/2024"), gConFiches(), avisos));
        QVERIFY(c.pAnadeCorral(S("03"), S("ES01"), S("10/01/2024"), gConFiches(), avisos));
        QVERIFY(c.pAnadeCorral(S("03"), S("ES01"), S("10/01/2024"), gConFiches(), avisos));  // exists: nothing added
        QCOMPARE(fPeriodos(S("ES01")).size(), 1);
        QVERIFY(c.pBorraCorral(S("03"), S("ES01"), S("10/01/2024"), S("01/02/2024"), gConFiches(), avisos));
        QCOMPARE(fPeriodos(S("ES01")), (QList<Periodo>{{"03", "10/01/2024", "01/02/2024"}}));
        // The end comes from the latest period, just closed on 01/02/2024, and is given back as
        // dd/MM/yyyy text.
        QCOMPARE(c.fDameFinAnt(S("ES01"), gConFiches()), S("01/02/2024"));
        QVERIFY(avisos.fVacio());
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // The periods of a document closed at once are closed as one pBorraCorral after another
    // closes them: open and closed ones, one of another farm, one that does not exist, one with no
    // start; nothing changes when the end or a start is not a date, or the statement is refused.
    void cierreDocumento_data() {
        QTest::addColumn<QString>("fin");
        QTest::addColumn<bool>("rechazo");
        QTest::addColumn<bool>("hecho");
        // The three cases part on "hecho": only the first changes rows. In the second the end date
        // can't be read; in the third the data are good but the update is refused.
        QTest::newRow("cerrados") << S("01/03/2024") << false << true;
        QTest::newRow("fin que no es fecha") << S("31/02/2024x") << false << false;
        QTest::newRow("rechazado") << S("01/03/2024") << true << false;
    }
    void cierreDocumento() {
        QFETCH(QString, fin);
        QFETCH(bool, rechazo);
        QFETCH(bool, hecho);
        clsMensajesGuion mensajes;
        pAbre(S("03"), S("ES01"), S("10/01/2024"));
        pAbre(S("03"), S("ES02"), S("10/01/2024"), S("20/01/2024"));
        pAbre(S("05"), S("ES03"), S("12/01/2024"));
        // ES03 has a second open period, in pen 03, that the document doesn't list. It must stay
        // open when the one in 05 is closed, so the animal's code alone is not enough to choose
        // the row.
        pAbre(S("03"), S("ES03"), S("10/01/2024"));
        pAbre(S("03"), S("ES04"), S("10/01/2024"));
        // Moves ES04 to farm 98 after pAbre wrote it as 99. The document still names it, but the
        // object works for farm 99.
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Corrales SET IdExp = '98' WHERE Codigo = 'ES04'")));
        // The last two entries have no row to close: ES05 was never written and ES06 has no start.
        // Neither may turn the whole closing into a failure.
        const QVector<clsCorrales::tPeriodo> periodos{{S("03"), S("ES01"), S("10/01/2024")},
                                                      {S("03"), S("ES02"), S("10/01/2024")},
                                                      {S("05"), S("ES03"), S("12/01/2024")},
                                                      {S("03"), S("ES04"), S("10/01/2024")},
                                                      {S("07"), S("ES05"), S("10/01/2024")},
                                                      {S("03"), S("ES06"), QString()}};
        // Dumps the four animals that have rows, in a fixed order, so two states can be compared
        // as one list.
        const auto vuelca = [] {
            QList<Periodo> r;
            for (const char* c : {"ES01", "ES02", "ES03", "ES04"}) r += fPeriodos(S(c));
            return r;
        };
        const QList<Periodo> antes = vuelca();
        clsCorrales c = fCorrales();
        QList<Periodo> unoAUno = antes;
        // The reference result is made by closing the periods one by one inside a transaction that
        // is then undone, so the joint closing starts from exactly the same rows. When a failure
        // is expected the reference is simply the starting state.
        if (hecho) {
            QVERIFY(gConFiches().fIniciaTransaccion());
            clsAvisos avisos;
            for (const clsCorrales::tPeriodo& p : periodos)
                QVERIFY(c.pBorraCorral(p.lote, p.codigo, p.fecAlta, fin, gConFiches(), avisos));
            unoAUno = vuelca();
            QVERIFY(gConFiches().fAnulaTransaccion());
        }
        // Set up after the reference run, which needs its updates to work, and before the unit in
        // which the joint closing is tried.
        if (rechazo) QVERIFY(fRechazaEscrituras(gConFiches(), S("Corrales"), S("UPDATE")));
        // fCierraPeriodos doesn't open a unit itself; the caller must have one open, as the last
        // call of this test shows by expecting false without it.
        QVERIFY(gConFiches().fIniciaTransaccion());
        QCOMPARE(c.fCierraPeriodos(periodos, fin, gConFiches()), hecho);
        // Read inside the unit that is still open, so after a refusal the connection has to be
        // able to answer queries as well as show the old rows.
        QCOMPARE(vuelca(), hecho ? unoAUno : antes);
        QVERIFY(gConFiches().fAnulaTransaccion());
        // Keeps the comparison from passing for nothing: the reference run must really have closed
        // something.
        if (hecho) QVERIFY(unoAUno != antes);
        QVERIFY(!c.fCierraPeriodos(periodos, fin, gConFiches()));  // no unit open
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // A change of pen on the day the animal entered its pen leaves two periods of that day: the
    // open one is the latest, so the next change closes it (entered 05, moved to 03 the same
    // day, so that the lower pen code is the closed one, then to 07: one pen open, 07).
    void cambiosElMismoDia_data() {
        QTest::addColumn<QStringList>("lotes");
        // The order of the codes matters, as fPeriodos and similar queries sort by code within a
        // day. In this row the second pen of the day, 03, sorts before the first, 05.
        QTest::newRow("al corral de código menor") << QStringList{S("05"), S("03"), S("07")};
        QTest::newRow("al de código mayor") << QStringList{S("03"), S("05"), S("07")};
        QTest::newRow("tres el mismo día") << QStringList{S("03"), S("05"), S("04"), S("07")};
    }
    void cambiosElMismoDia() {
        QFETCH(QStringList, lotes);
        clsMensajesGuion mensajes;
        const QString dia = S("10/01/2024"), despues = S("01/02/2024");
        // Each change uses a new object, so the previous pen can only come from the table. All but
        // the last pen are entered on 10/01/2024: for 05, 03, 07 the first two share that day and
        // 07 starts on 01/02/2024.
        for (int i = 0; i < lotes.size(); ++i) {
            clsCorrales c = fCorrales();
            clsAvisos avisos;
            QVERIFY(c.fActuLote(lotes[i], S("ES01"), i + 1 < lotes.size() ? dia : despues, gConFiches(), avisos));
            QVERIFY(avisos.fVacio());
            // The pen just entered must be the one reported: after 05 and then 03 on the same day
            // the answer is 03, though 05 has the higher code.
            QCOMPARE(c.fDameLoteAnt(S("ES01"), gConFiches()), lotes[i]);
        }
        int abiertos = 0;
        // Open periods are found by their empty end and not by position, because fPeriodos orders
        // a day's stays by pen code.
        for (const Periodo& p : fPeriodos(S("ES01"))) {
            if (!p.baja.isEmpty()) continue;
            ++abiertos;
            QCOMPARE(p.lote, lotes.last());
        }
        QCOMPARE(abiertos, 1);
        // the follow-up lists the day's stays in the order they were left, the open one last
        QVector<tPeriodoCorral> seguidos;
        QVERIFY(fPeriodosCorral(S("ES01"), S("99"), seguidos, gConFiches()));
        QCOMPARE(seguidos.size(), lotes.size());
        QCOMPARE(seguidos.last().lote, lotes.last());
        // The next to last stay is the one the last change closed. For 03, 05, 04, 07 it has to be
        // 04, so neither the lowest nor the highest code of the day would do.
        QCOMPARE(seguidos[seguidos.size() - 2].lote, lotes[lotes.size() - 2]);
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // Periods in two farms of one file: the pen from the latest of any farm, the dates from mExplo's.
    void dosExplotaciones() {
        pAbre(S("03"), S("ES01"), S("10/01/2024"));
        // The second period belongs to farm 07 and starts later, on 01/03/2024. It gives no
        // FecBaja, so it is open.
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, IdExp) VALUES ('07', 'ES01', ?, '07')"),
                                      {QDate(2024, 3, 1)}));
        clsCorrales c = fCorrales();
        QCOMPARE(c.fDameLoteAnt(S("ES01"), gConFiches()), S("07"));
        // Pen and dates come from different rows here: the pen is 07, from the later period, while
        // the start is that of farm 99's period. Its end is empty because that period is open.
        QCOMPARE(c.fDameFecAnt(S("ES01"), gConFiches()), S("10/01/2024"));
        QCOMPARE(c.fDameFinAnt(S("ES01"), gConFiches()), QString());
        QCOMPARE(c.fDameLoteAnt(S("OTRO"), gConFiches()), QString());
    }
};

// ---- the windows ----
class tst_ventanasCorrales : public QObject {
    Q_OBJECT
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Collects the windows that the commands open, which is how the tests get hold of them.
    clsAnfitrionPrueba m_anfitrion;

    // Opens the pen window the way a user does: the command opens the generic window, whose action
    // 1 opens an empty FLotes. Gives nullptr if the command didn't open exactly one generic
    // window. The unused parameter makes the caller have its message script ready before any
    // window appears.
    FLotes* fNuevo(clsMensajesGuion&) {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1057);
        if (m_anfitrion.ventanas.size() != 1) return nullptr;
        m_generico = qobject_cast<frmGenerico*>(m_anfitrion.ventanas.first().data());
        if (!m_generico) return nullptr;
        m_generico->pAccion(1);
        return fVentanaAbierta<FLotes>();
    }
    QPointer<frmGenerico> m_generico;
    QString fNombre(const QString& codigo) {
        QString v;
        gConTablas().fDameValor(S("SELECT Nombre FROM Lotes WHERE Codigo = ?"), {codigo}, v);
        return v;
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fCreaDatosMaestros(error);
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasRebano();
        // The access password hook answers true without asking, so no test has to deal with it.
        gEnganches().fPideClaveAcceso = [] { return true; };
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        m_datos.reset();
        pCierraSesionPrueba();
    }
    // Codes 1, 2 and 4 leave 3 as the lowest gap, which nuevoCorral relies on; edicionYRechazo
    // relies on there being three rows.
    void init() {
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Lotes")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Tolvas")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre, Abreviatura) VALUES ('1', 'Uno', 'U'), "
                                        "('2', 'Dos', 'D'), ('4', 'Cuatro', 'C')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Tolvas (Codigo, Descripcion) VALUES ('T1', 'Tolva uno')")));
    }
    void cleanup() {
        pQuitaRechazo(gConTablas(), S("Lotes"));
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }

    void nuevoCorral() {
        clsMensajesGuion mensajes;
        QPointer<FLotes> f = fNuevo(mensajes);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Tabla de Corrales"));
        // an existing code, and a hopper that does not exist
        f->Campo[0]->setText(S("2"));
        // Starts as true, so the false checked after the call must have been set by the check. The
        // answer is queued first because the message is shown, and answered, inside the call.
        bool ack = true;
        mensajes.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), 0, ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos().last(), S("Este código ya existe"));
        f->Campo[3]->setText(S("zz"));
        mensajes.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), 3, ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos().last(), S("Este código NO existe"));
        f->Campo[3]->setText(S("t1"));
        // Here ack comes in as false from the refused code, so an accepted one must set it to
        // true. The text is also replaced by the code as stored: "t1" becomes "T1".
        f->LPVerifCampo(S("LostFocus"), 3, ack);
        QVERIFY(ack);
        QCOMPARE(f->Campo[3]->text(), S("T1"));
        // an empty code takes the lowest free one
        f->Campo[0]->clear();
        f->Campo[1]->setText(S("Tres"));
        f->Campo[2]->setText(S("T"));
        f->LPBoton(2);
        // The window closes and is destroyed on its own after a good save, perhaps not at once;
        // the QPointer turning null is the sign that it has gone.
        QTRY_VERIFY(!f);
        // With 1, 2 and 4 taken the free number is 3, written with four digits. The stored codes
        // have no leading zeros, so they count as numbers and not as text when the gap is sought.
        QCOMPARE(fNombre(S("0003")), S("Tres"));
        QString tolva;
        QVERIFY(gConTablas().fDameValor(S("SELECT Tolva FROM Lotes WHERE Codigo = '0003'"), {}, tolva));
        QCOMPARE(tolva, S("T1"));
        // Only the two refused fields spoke; the save itself showed nothing.
        QCOMPARE(mensajes.dialogos().size(), 2);
    }

    // Quotes in the code and the name must reach the table as typed. Put unescaped into the text
    // of a statement they would end its literals early.
    void codigoConComilla() {
        clsMensajesGuion mensajes;
        QPointer<FLotes> f = fNuevo(mensajes);
        QVERIFY(f);
        f->Campo[0]->setText(S("O'1"));
        f->Campo[1]->setText(S("Con 'comillas'"));
        f->Campo[2]->setText(S("Q"));
        f->LPBoton(2);
        QTRY_VERIFY(!f);
        QCOMPARE(fNombre(S("O'1")), S("Con 'comillas'"));
    }

    // An edited pen replaced by delete and insert; a refused insert keeps the row and the window.
    void edicionYRechazo() {
        clsMensajesGuion mensajes;
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1057);
        // value(0) gives a null pointer when no window was opened, so the check below fails
        // cleanly instead of reading past the end of the list.
        QPointer<frmGenerico> g = qobject_cast<frmGenerico*>(m_anfitrion.ventanas.value(0).data());
        QVERIFY(g);
        // The second row, which has to be pen 2; the code field confirms it once the window is
        // open.
        g->elGrid->setCurrentCell(1, 0);
        g->pAccion(2);
        QPointer<FLotes> f = fVentanaAbierta<FLotes>();
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), S("2"));
        // The code is the key that the save deletes and inserts again, so it can't be changed
        // while editing.
        QVERIFY(!f->Campo[0]->isEnabled());
        f->Campo[1]->setText(S("Dos bis"));
        // The delete is still allowed and only the insert fails. Finding "Dos" afterwards
        // therefore proves that the delete was undone.
        QVERIFY(fRechazaEscrituras(gConTablas(), S("Lotes"), S("INSERT")));
        mensajes.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(mensajes.dialogos().size(), 1);
        QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(fNombre(S("2")), S("Dos"));
        pQuitaRechazo(gConTablas(), S("Lotes"));
        // The same window saves again with what was typed before the refusal, now that inserts are
        // allowed.
        f->LPBoton(2);
        QTRY_VERIFY(!f);
        QCOMPARE(fNombre(S("2")), S("Dos bis"));
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(gConTablas().fDameMatriz(S("SELECT Codigo FROM Lotes ORDER BY Codigo"), m, n));
        // Still three pens: the edited row took the place of the old one instead of being added to
        // it.
        QCOMPARE(m.size(), 3);
    }

    void historialDeCorrales() {
        clsMensajesGuion mensajes;
        // This class's init() clears only pens and hoppers, so the periods and register lines have
        // to be emptied here.
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Corrales")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre, Abreviatura) VALUES ('03', 'Nave tres', 'N3'), "
                                        "('05', 'Nave cinco', 'N5')")));
        pAbre(S("03"), S("ES01"), S("10/01/2024"), S("01/02/2024"));
        pAbre(S("05"), S("ES01"), S("01/02/2024"), S("01/03/2024"));
        pAbre(S("03"), S("ES01"), S("01/03/2024"));

        // without a register-book line the window stays as it was
        frmVerCorral w;
        w.pTomaCrie(S("ES01"), S("03"));
        QCOMPARE(w.windowTitle(), S("Seguimiento de Corral"));
        QCOMPARE(w.fRejilla()->rowCount(), 0);

        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja) "
                                        "VALUES (1, 1, '99', 'ES01', 'A')")));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Made too low to show the three rows at once, as the scrolling checked at the end needs a
        // grid that overflows.
        w.resize(500, 140);
        QApplication::processEvents();
        w.pTomaCrie(S("ES01"), S("03"));
        QCOMPARE(w.windowTitle(), S("Seguimiento de Corrales del Crotal :   ES01"));
        QTableWidget* g = w.fRejilla();
        QCOMPARE(g->rowCount(), 3);
        QCOMPARE(g->horizontalHeaderItem(0)->text(), S("Num Lote"));
        QCOMPARE(g->horizontalHeaderItem(3)->text(), S("F. Baja"));
        const QStringList fila0 = {g->item(0, 0)->text(), g->item(0, 1)->text(), g->item(0, 2)->text(), g->item(0, 3)->text()};
        QCOMPARE(fila0, (QStringList{"03", "Nave tres", "10/01/2024", "01/02/2024"}));
        QCOMPARE(g->item(2, 3)->text(), QString());
        const QColor rojo(255, 0, 0);
        // Rows of the pen passed to pTomaCrie are written in red: 0 and 2 are stays in 03, row 1
        // is in 05. The grey background goes by row and not by pen, which is why it is checked
        // apart.
        QCOMPARE(g->item(0, 0)->foreground().color(), rojo);
        QVERIFY(g->item(1, 0)->foreground().color() != rojo);
        QCOMPARE(g->item(2, 0)->foreground().color(), rojo);
        QCOMPARE(g->item(1, 0)->background().color(), QColor(235, 240, 240));
        QVERIFY(g->item(0, 0)->background().color() != QColor(235, 240, 240));
        // Rows 0 and 2 both match pen 03; the last match is the one brought up, here the stay
        // still open.
        QCOMPARE(w.fFilaArriba(), 2);
        // scrolled to the third row (the bar counts rows), or as far towards it as the grid goes
        QScrollBar* barra = g->verticalScrollBar();
        // Without anything to scroll both sides of the comparison below could be 0 and it would
        // prove nothing.
        QVERIFY(barra->maximum() > 0);
        // The bar counts rows in one mode and pixels in the other. In pixels the row's position is
        // relative to what is visible, so the present scroll is added: a row seen at 30 with the
        // bar at 30 lies at 60.
        if (g->verticalScrollMode() == QAbstractItemView::ScrollPerItem)
            QTRY_COMPARE(barra->value(), qMin(2, barra->maximum()));
        else
            QTRY_COMPARE(barra->value(), qMin(g->rowViewportPosition(2) + barra->value(), barra->maximum()));
        QVERIFY(mensajes.dialogos().isEmpty());
    }
};

// The window tests run once, after the period tests have gone through the back-ends. The results
// are joined with OR, so a failure in either makes the exit code non-zero.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int r = fEjecutaEnMotores<tst_periodos>(argc, argv);
    tst_ventanasCorrales ventanas;
    r |= QTest::qExec(&ventanas, argc, argv);
    return r;
}

#include "tst_corrales.moc"
