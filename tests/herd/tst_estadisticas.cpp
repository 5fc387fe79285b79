// The comparative statistics driven offscreen from their command on both back-ends: the month
// rows, group totals and grand total of two years by breed, the title, an empty month range,
// the years' spinners, the criteria's refusals, a refused query, and the reference page.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "herd/Estadisticas.h"
#include "herd/ui/ALisEsta.h"
#include "herd/ui/VentanasConsultas.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// Numbers the register-book lines and serves as both NumLinea and NumRegis. init() sets it back to
// 0 along with emptying the table, so each test has the same numbers.
int gRegistro = 0;
// A register-book line of the working farm: an entry on `fecha`, or an exit on `fecha`.
bool fLinea(const char* codigo, bool alta, const QDate& fecha, const char* raza) {
    ++gRegistro;
    // Fecha holds the date of the movement in both kinds of line. An entry has no exit date and an
    // empty destination; an exit gets a fixed entry date, 05/01/2024, and destination P2. Origin
    // P1 and sex M are the same for all lines.
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, Fecha, "
          "Raza, Sexo, Procedencia, Destino, CausaAlta, CausaBaja) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'M', 'P1', ?, "
          "'C1', ?)"),
        {gRegistro, gRegistro, S(codigo), gConfiguracion().Explotacion.trimmed(), alta ? S("A") : S("B"),
         alta ? fecha : D("05/01/2024"), alta ? QVariant() : QVariant(fecha), fecha, S(raza), alta ? S("") : S("P2"),
         alta ? S("") : S("C2")});
}

// The rows of TempEsta, one line each: group, names, detail, year and the months with lines.
QStringList fTempEsta() {
    QStringList r;
    QString columnas = S("Grupo, DescripcionG, Detalle, DescripcionD, Anio");
    // Adds AltasActu01 to AltasActu12 and then BajasActu01 to BajasActu12, so the row has 5 + 24 =
    // 29 columns: entries at 5 to 16, exits at 17 to 28.
    for (const char* k : {"AltasActu", "BajasActu"})
        for (int m = 1; m <= 12; ++m) columnas += S(", ") + S(k) + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    QVector<QVector<QVariant>> filas;
    long n = 0;
    // COALESCE makes a null group sort as an empty one, so the order doesn't hang on where each
    // back-end puts nulls. Within a group the later year comes first.
    gConFiches2().fDameMatriz(S("SELECT ") + columnas + S(" FROM TempEsta ORDER BY COALESCE(Grupo, ''), Anio DESC"), {}, filas, n);
    for (const auto& f : filas) {
        QStringList t;
        for (int c = 0; c < 5; ++c) t << f.value(c).toString();
        // Turns a column back into a letter and month, leaving out zeros: column 5 is A1, 16 is
        // A12, 17 is B1, and 19 gives (19 - 5) % 12 + 1 = 3, that is B3.
        for (int c = 5; c < 29; ++c)
            if (f.value(c).toDouble() != 0)
                t << (c < 17 ? S("A") : S("B")) + QString::number((c - 5) % 12 + 1) + S("=") +
                         QString::number(f.value(c).toDouble());
        r << t.join(S("|"));
    }
    return r;
}
}  // namespace

class tst_estadisticas : public QObject {
    Q_OBJECT
public:
    explicit tst_estadisticas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    // Holds the printed PDFs and is removed with the test object.
    QTemporaryDir m_salida;

    ALisEsta* fAbre() { return fAbreComando<ALisEsta>(m_anfitrion, 1152); }
    QString fImprime(ALisEsta* w, const char* nombre) {
        // The path is given without extension; the printed file is looked for with ".pdf" added.
        // Any earlier file of that name is deleted first, so finding one proves that this click
        // printed it. An empty result means that nothing was printed.
        w->mRutaExporta = QDir(m_salida.path()).filePath(S(nombre));
        QFile::remove(w->mRutaExporta + S(".pdf"));
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        const QString pdf = w->mRutaExporta + S(".pdf");
        return QFile::exists(pdf) ? clsFicherosInforme::fTextoPdf(pdf) : QString();
    }
    // 2024 and 2023 compared from January to December, by breed without detail.
    void pPrepara(ALisEsta* w) {
        // Only the first year is set: the second follows it to 2023, as apertura checks.
        w->UDEjercicio[0]->setValue(2024);
        QVERIFY(usuario::fEligeConRaton(w->CbMes[0], 0));
        // The window opens with the current month as the last one, so December has to be chosen or
        // the results would depend on the day of the run.
        QVERIFY(usuario::fEligeConRaton(w->CbMes[1], 11));
        QVERIFY(usuario::fEligeConRaton(w->CbGrupo, 0));
        QVERIFY(usuario::fEligeConRaton(w->cbDetalle, 4));
        QCOMPARE(w->cbDetalle->currentText(), S("Sin Grupo"));
    }
    // Types into Campo(i) as a user does and leaves it with Tab.
    static void pTeclea(ALisEsta* w, int i, const char* texto) {
        // Typing over the selection replaces what the field had. Leaving with Tab matters, since
        // the check of a field and its message come when it loses the focus.
        QLineEdit* c = w->Campo[i];
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        QTest::keyClicks(c, S(texto));
        QTest::keyClick(c, Qt::Key_Tab);
    }

private slots:
    void initTestCase() {
        // Skipping here skips the whole class for this back-end, before any data are created.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // The working farm is 05: its database is created, the session is opened on it and its
        // structure is brought up to date, in that order, before anything is written.
        QVERIFY(fCreaBaseSinAvisos(S("05")));
        QVERIFY(m_datos->fAbreSesion(S("05")));
        QVERIFY(fActualizaSinAvisos());
        // Deleted before being inserted, so the names are the ones expected below whether or not
        // the installation already had these codes.
        for (const auto& [c, n] : QVector<QPair<const char*, const char*>>{
                 {"01", "ASTURIANA"}, {"02", "LIMUSINA"}, {"05", "FRISONA"}}) {
            QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Razas WHERE Codigo = ?"), {S(c)}));
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES (?, ?)"), {S(c), S(n)}));
        }
        // The default locale is shared by the whole process, so cleanupTestCase puts the C locale
        // back before the next back-end runs.
        QLocale::setDefault(QLocale(S("es_ES")));
        gConfiguracion().NombreExplotacion = S("GRANJA CINCO");
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasConsultas();
    }
    void init() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana")));
        gRegistro = 0;
        QVERIFY(fLinea("ES01", true, D("10/01/2024"), "01"));
        QVERIFY(fLinea("ES02", true, D("20/01/2024"), "01"));
        QVERIFY(fLinea("ES03", true, D("05/02/2024"), "02"));
        // The fixed entry date of this exit is in January 2024, yet the reports expect two January
        // entries for breed 01 and not three: an exit line counts only as an exit, in March.
        QVERIFY(fLinea("ES01", false, D("10/03/2024"), "01"));
        QVERIFY(fLinea("ES09", true, D("15/01/2023"), "01"));
    }
    void cleanup() {
        // Windows are deleted at once and not left to the event loop, so none lives on into the
        // next test. The cast gives null for one already gone, which is skipped.
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        // The host is a member of this object, so it is taken out of use before the object is
        // destroyed.
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Opening: this year and the one before, "Enero" to this month, "Raza" with "Destino".
    void apertura() {
        clsMensajesGuion guion;
        QPointer<ALisEsta> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Estadisticas Comparativas."));
        const int anio = QDate::currentDate().year();
        QCOMPARE(w->Campo[27]->text(), QString::number(anio));
        QCOMPARE(w->Campo[28]->text(), QString::number(anio - 1));
        QVERIFY(!w->Campo[27]->isEnabled() && !w->Campo[28]->isEnabled());
        QCOMPARE(w->CbMes[0]->currentText(), S("Enero"));
        // The list counts from 0 and QDate's months from 1.
        QCOMPARE(w->CbMes[1]->currentIndex(), QDate::currentDate().month() - 1);
        QCOMPARE(w->CbGrupo->currentText(), S("Raza"));
        QCOMPARE(w->cbDetalle->currentText(), S("Destino"));
        QCOMPARE(w->Campo[0]->toolTip(), S("T=TODOS  / A=ALGUNOS  / D=DESDE"));
        QVERIFY(w->Campo[15]->toolTip().isEmpty());
        // the first year drives the second
        w->UDEjercicio[0]->setValue(2015);
        QCOMPARE(w->Campo[27]->text(), S("2015"));
        QCOMPARE(w->Campo[28]->text(), S("2014"));
        // The second year can't reach the first: with 2015 chosen its maximum is 2014. The 2020
        // set next is cut to 2014 by the spinner, while 2010 is below the limit and stays.
        QCOMPARE(w->UDEjercicio[1]->maximum(), 2014);
        w->UDEjercicio[1]->setValue(2020);
        QCOMPARE(w->Campo[28]->text(), S("2014"));
        w->UDEjercicio[1]->setValue(2010);
        QCOMPARE(w->Campo[28]->text(), S("2010"));
        // the detail list follows the grouping
        QVERIFY(usuario::fEligeConRaton(w->CbGrupo, 5));
        QCOMPARE(w->cbDetalle->count(), 6);
        QCOMPARE(w->cbDetalle->currentText(), S("Procedencia"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // By breed without detail, 2024 against 2023 over the whole year: the three kinds of rows,
    // the title and the reference page.
    void porRaza() {
        clsMensajesGuion guion;
        QPointer<ALisEsta> w = fAbre();
        QVERIFY(w);
        pPrepara(w);
        const QString texto = fImprime(w, "raza");
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("\n"))));
        // Plain codes hold the months. "ZZ" plus the breed holds the year's sums in month 1: for
        // 01 in 2024, A1=2 and B3=1 become A1=2 and B1=1. "ZZZ" is the grand total, with 2023 in
        // month 2 (one entry) and 2024 in month 3 (2 + 1 = 3 entries, one exit). Breed 02 has no
        // line in 2023 and so no row for it.
        QCOMPARE(fTempEsta(), (QStringList{
                                  S("01|ASTURIANA||Sin Detalle|2024|A1=2|B3=1"),
                                  S("01|ASTURIANA||Sin Detalle|2023|A1=1"),
                                  S("02|LIMUSINA||Sin Detalle|2024|A2=1"),
                                  S("ZZ01|ASTURIANA||Sin Detalle|2024|A1=2|B1=1"),
                                  S("ZZ01|ASTURIANA||Sin Detalle|2023|A1=1"),
                                  S("ZZ02|LIMUSINA||Sin Detalle|2024|A1=1"),
                                  S("ZZZ||||2024|A2=1|A3=3|B3=1"),
                              }));
        const QString titulo =
            S("Agrupado por Raza sin Detalle. Años comparados  2023 contra 2024 y meses desde Enero a Diciembre");
        QCOMPARE(fTituloEstadistica(w->fPeriodo()), titulo);
        // Both texts have their white space reduced, as a long title may be broken over lines on
        // the page.
        QVERIFY2(texto.simplified().contains(titulo.simplified()), qPrintable(texto));
        QString error;
        // With the variable set to a non-zero number only the SQLite run reaches the comparison;
        // otherwise both back-ends are held to the same reference page.
        if (m_motor == MotorBD::SQLite || !qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS"))
            QVERIFY2(fComparaPaginas(fRutaPrueba(S("herd/referencias/LEstadis.txt")), texto, 1, error),
                     qPrintable(error));
    }

    // The titles of the four choices; both "Sin Grupo": empty codes with their names; the
    // criteria restrict the entries as well as the exits.
    void titulosYCriterios() {
        // anio1 is the later year, yet the title names the earlier one first: "2023 contra 2024".
        // The months count from 1 here, unlike the positions in the window's lists.
        clsPeriodoEstadistica p{.anio1 = 2024, .anio2 = 2023, .mesDesde = 2, .mesHasta = 3, .agrupacion = 0,
                                .detalle = S("Destino")};
        QCOMPARE(fTituloEstadistica(p), S("Agrupado por Raza y detallado por Destino. Años comparados  2023 contra 2024 "
                                          "y meses desde Febrero a Marzo"));
        p.agrupacion = 5;
        QCOMPARE(fTituloEstadistica(p),
                 S("Sin Grupo y detallado por Destino. Años comparados  2023 contra 2024 y meses desde Febrero a Marzo"));
        p.detalle = S("Sin Grupo");
        QCOMPARE(fTituloEstadistica(p), S("Sin Grupo. Años comparados  2023 contra 2024 y meses desde Febrero a Marzo"));
        clsMensajesGuion guion;
        QPointer<ALisEsta> w = fAbre();
        QVERIFY(w);
        pPrepara(w);
        QVERIFY(usuario::fEligeConRaton(w->CbGrupo, 5));
        // "Sin Grupo" is entry 5 of this list, where pPrepara found it at 4 under "Raza".
        QVERIFY(usuario::fEligeConRaton(w->cbDetalle, 5));
        QVERIFY(!fImprime(w, "singrupo").isEmpty());
        // The breeds merge into one group with an empty code: January has the two of breed 01,
        // February the one of 02, and the year's total is 2 + 1 = 3. The grand total is the same
        // as by breed.
        QCOMPARE(fTempEsta(), (QStringList{S("|Sin Grupo||Sin Detalle|2024|A1=2|A2=1|B3=1"),
                                           S("|Sin Grupo||Sin Detalle|2023|A1=1"),
                                           S("ZZ|Sin Grupo||Sin Detalle|2024|A1=3|B1=1"),
                                           S("ZZ|Sin Grupo||Sin Detalle|2023|A1=1"), S("ZZZ||||2024|A2=1|A3=3|B3=1")}));
        // the destination "P2" of the exit keeps only the exit
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Procedencias WHERE Codigo = 'P2'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P2', 'MERCADO')")));
        // "A" chooses single codes, typed in the fields that follow. The name found for P2 is
        // shown in NomGen, which is why it was put in Procedencias first.
        pTeclea(w, 15, "A");
        pTeclea(w, 16, "P2");
        QCOMPARE(w->NomGen->text(), S("PROCEDENCIA/DESTINO : MERCADO"));
        QVERIFY(!fImprime(w, "destino").isEmpty());
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("\n"))));
        // Only the exit line has P2, so the entries go from the months and from both totals. 2023
        // had nothing but an entry and loses its rows.
        QCOMPARE(fTempEsta(), (QStringList{S("|Sin Grupo||Sin Detalle|2024|B3=1"), S("ZZ|Sin Grupo||Sin Detalle|2024|B1=1"),
                                           S("ZZZ||||2024|B3=1")}));
    }

    // "Mes Desde" after "Mes Hasta": the grand total alone, zeros, still printed.
    void mesesAlReves() {
        clsMensajesGuion guion;
        QPointer<ALisEsta> w = fAbre();
        QVERIFY(w);
        pPrepara(w);
        // The positions count from 0, so this asks for June to March.
        QVERIFY(usuario::fEligeConRaton(w->CbMes[0], 5));
        QVERIFY(usuario::fEligeConRaton(w->CbMes[1], 2));
        const QString texto = fImprime(w, "alreves");
        QVERIFY(texto.contains(S("ESTADÍSTICAS COMPARATIVAS")));
        // No month lies in the range, so there are no group rows or group totals. The grand total
        // is written all the same, and its lack of figures here means that all 24 are zero.
        QCOMPARE(fTempEsta(), QStringList{S("ZZZ||||2024")});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The criteria's refusals: a breed typed twice, a range downwards, a sex other than M or H.
    void rechazos() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<ALisEsta> w = fAbre();
        QVERIFY(w);
        pTeclea(w, 0, "A");
        pTeclea(w, 1, "01");
        QCOMPARE(w->NomGen->text(), S("RAZA : ASTURIANA"));
        pTeclea(w, 2, "01");
        QCOMPARE(guion.textos(), QStringList{S("No puede digitar dos veces el mismo campo")});
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        // The refused field keeps the focus, so the user stays on the value to be corrected.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[2]));
        // Forgets the earlier messages, so each comparison sees only those of its own step.
        guion.pLimpia();
        pTeclea(w, 0, "D");
        pTeclea(w, 1, "05");
        pTeclea(w, 2, "01");
        QCOMPARE(guion.textos(), QStringList{S("El Campo Hasta debe ser mayor al desde")});
        guion.pLimpia();
        // The same code at both ends is accepted, though the message asks for a greater one: only
        // a range that goes down, such as 05 to 01, is refused. The rule against repeated values
        // holds for single codes and not for a range.
        pTeclea(w, 2, "05");
        QVERIFY(guion.textos().isEmpty());
        pTeclea(w, 25, "A");
        pTeclea(w, 26, "X");
        QCOMPARE(guion.textos(), QStringList{S("Solo puede se M --> Macho o H --> Hembra")});
        // printing checks every field again: nothing printed
        QCOMPARE(fImprime(w, "rechazo"), QString());
    }

    // A query refused (a temporary view stands in for the register book): the message, nothing
    // printed.
    void consultaRechazada() {
        clsMensajesGuion guion;
        QPointer<ALisEsta> w = fAbre();
        QVERIFY(w);
        pPrepara(w);
        // Both back-ends look among temporary objects first for a name without schema, so the
        // report's query finds this view, lacks its columns and fails. The real register book
        // isn't touched.
        QVERIFY(gConFiches().fEjecuta(S("CREATE TEMP VIEW HistGana AS SELECT 1 AS Nada")));
        guion.pEncola(Boton::Aceptar);
        const QString texto = fImprime(w, "rechazada");
        // Dropped before the checks, since a failed one would end the test and leave the view in
        // the way of the DELETE in the next init(). The schema is named so that only the temporary
        // view can be meant.
        QVERIFY(gConFiches().fEjecuta(S("DROP VIEW IF EXISTS ") +
                                      (m_motor == MotorBD::SQLite ? S("temp.HistGana") : S("pg_temp.HistGana"))));
        QCOMPARE(texto, QString());
        QCOMPARE(guion.textos(), QStringList{S("Se produjo un error en las inserciones del temporal")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_estadisticas>(argc, argv);
}

#include "tst_estadisticas.moc"
