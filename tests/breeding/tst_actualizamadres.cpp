// The dam-calf update of command 1165 on both back-ends: the dams of the minimum age made from
// the census with the farm's sanitation and premium dates, the calves entered with their dams,
// the last-calving dates, a second run that adds nothing, the outcomes and their messages, and
// all-or-nothing per animal: a refused card, units committed along the way, a process killed.

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <QScopeGuard>
#include <QtTest>

#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "breeding/ActualizaMadres.h"
#include "breeding/clsMadres.h"
#include "breeding/ui/VentanasCria.h"
#include "breeding/ui/frmActualiz.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(S(t), S("dd/MM/yyyy")); }
QString T(const QDate& d) { return d.toString(S("dd/MM/yyyy")); }

const QString kConcluido = S("Proceso Concluido Correctamente.");
const QString kAbortado = S("Proceso Abortado. Existen errores en el fichero principal.");
const char* const kTablas[] = {"CabMadres", "LinMadres", "HistPartos", "LinPrima", "LinSanea", "ParamMadres",
                               "Ganado", "HistGana"};

// The birth date of an animal of that many whole months today.
QDate fNacida(int meses) { return QDate::currentDate().addMonths(-meses).addDays(-3); }

// A female of the census with her entry line.
bool fHembra(const QString& codigo, const QDate& nacimiento) {
    static int registro = 0;
    return gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, GuiaAlta, NumAbre, "
                                   "IdExp) VALUES (?, ?, 'H', '01', ?, 'G1', ?, '99')"),
                                 {codigo, nacimiento, nacimiento.addDays(10), codigo.right(4)}) &&
           gConFiches().fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, NumHoja, NumLinea, "
                                   "NumRegis, IdExp, Fecha) VALUES (?, 'A', ?, ?, 'H', 1, 1, ?, '99', ?)"),
                                 {codigo, nacimiento.addDays(10), nacimiento, ++registro, nacimiento.addDays(10)});
}

// A calf of the census that names its dam (dates null when invalid).
bool fCria(const QString& codigo, const QString& madre, const QDate& alta, const QDate& nacimiento) {
    auto v = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>()); };
    return gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, GuiaAlta, CodMadre, "
                                   "TotalPeso, NumAbre, IdExp) VALUES (?, ?, 'M', '01', ?, 'GC', ?, 40, '', '99')"),
                                 {codigo, v(nacimiento), v(alta), madre});
}

bool fParametros(int edad) {
    return gConFiches().fEjecuta(S("INSERT INTO ParamMadres (codigo, EdadMadre, FecSanea, FecPrima, EdadParto, IdExp) "
                                   "VALUES ('99', ?, ?, ?, 10, '99')"),
                                 {edad, D("01/01/2024"), D("01/02/2024")});
}

// Every row the update writes, as texts.
QStringList fVolcado() {
    QStringList r;
    const QPair<const char*, const char*> consultas[] = {
        {"CabMadres", "SELECT Codigo, FechaNac, FecAlta, SaneamientoSN, FecSane, PrimaSN, FecPrima, MadeSN, FecUltParto, "
                      "Raza, DSOA, NumAbre, Sexo, Procedencia, Lote, Observaciones, SerieLote, RazaTrabajo, TipoAnimal, "
                      "FechaBaja, IdExp FROM CabMadres ORDER BY Codigo"},
        {"LinSanea", "SELECT Codigo, NumAbre, FecSanea, IdExp FROM LinSanea ORDER BY Codigo"},
        {"LinPrima", "SELECT Codigo, NumAbre, FecPrima, IdExp FROM LinPrima ORDER BY Codigo"},
        {"LinMadres", "SELECT Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, Pureza, FecDestete, "
                      "PesoDestete, IdExp FROM LinMadres ORDER BY Codigo, CodHijo"},
        {"HistPartos", "SELECT NumMadre, FecCubricion, TipoCubricion, FecParto, Macho, FecControl, Estado, FecAborto, "
                       "Vivos, Muertos, Adoptados, Retirados, FecPrevParto, Raza, Pureza, IdExp FROM HistPartos "
                       "ORDER BY NumMadre, FecCubricion"}};
    for (const auto& [tabla, sql] : consultas)
        for (const QStringList& f : fFilasTexto(gConFiches(), S(sql))) r << S(tabla) + S(": ") + f.join(S("|"));
    return r;
}

QStringList fCodigos(const char* sql) {
    QStringList r;
    for (const QStringList& f : fFilasTexto(gConFiches(), S(sql))) r << f.value(0);
    return r;
}

// The child of the killed run: the update over the census, held inside its second unit after
// the 700th female.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    clsActualizaMadres trabajo;
    trabajo.mPorUnidad = 500;
    trabajo.pProgreso = [](int valor, int, const QString&) {
        if (valor != 700) return;
        QTextStream salida(stdout);
        salida << "retenido\n";
        salida.flush();
        QThread::msleep(60000);
    };
    return trabajo.fEjecuta() ? 0 : 3;
}

}  // namespace

class tst_actualizaMadres : public QObject {
    Q_OBJECT
public:
    explicit tst_actualizaMadres(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    // Command 1165, the options ticked by clicks, "Actualizar" clicked; the outcome answered.
    QStringList fEjecutaVentana(bool crias, bool partos, bool bajas, int avisos = 0) {
        clsMensajesGuion guion;
        QPointer<frmActualiz> w = fAbreComando<frmActualiz>(m_anfitrion, 1165);
        if (!w) return {S("sin ventana")};
        if (w->windowTitle() != S("Actualización Madres-Crias")) return {S("título ") + w->windowTitle()};
        const QPair<QCheckBox*, bool> opciones[] = {{w->chkCria, crias}, {w->chkRegenera, partos}, {w->chkFecBajas, bajas}};
        for (const auto& [c, marcar] : opciones) {
            if (c->isChecked()) return {S("marcada al abrir ") + c->text()};
            if (marcar) usuario::pClic(c);
            if (c->isChecked() != marcar) return {S("no marcada ") + c->text()};
        }
        guion.pEncolaVarias(avisos + 1, Boton::Aceptar);
        // behind the closing notice the bar shows the run's end
        QString barra;
        guion.pAlMostrar = [&](const clsDialogo& d) {
            if (d.mensaje == kConcluido && w && w->Progreso->value() != w->Progreso->maximum())
                barra = S("barra en %1 de %2").arg(w->Progreso->value()).arg(w->Progreso->maximum());
        };
        usuario::pClic(w->ssBoton[1]);
        if (!barra.isEmpty()) return {barra};
        QApplication::processEvents();
        if (w && w->isVisible()) return {S("sigue abierta")};
        return guion.textos();
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasCria();
    }
    void init() {
        for (const char* t : kTablas) QVERIFY2(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)), t);
    }
    void cleanup() {
        for (const char* t : {"CabMadres", "LinMadres", "LinSanea"}) pQuitaRechazo(gConFiches(), S(t));
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Every row of a census with the awkward cases: a female without calves, one carded already
    // (her card without dates), twins of one dam born the same day, a young female made a dam by
    // her calf, a calf naming a dam outside the census, a dam with calves of two calvings, and a
    // calf without birth date. The update writes what the dam operations write when each animal
    // is driven alone in a unit of its own, reading the file.
    void todasLasFilas() {
        QVERIFY(fParametros(24));
        const QDate parto1 = D("10/05/2025"), parto2 = D("20/03/2024");
        for (const char* c : {"ES01", "ES02", "ES03", "ES05"}) QVERIFY(fHembra(S(c), fNacida(40)));
        QVERIFY(fHembra(S("ES04"), fNacida(12)));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabMadres (Codigo, FechaNac, SaneamientoSN, PrimaSN, MadeSN, "
                                        "FecUltParto, IdExp) VALUES ('ES02', ?, 'N', 'N', 'S', ?, '99')"),
                                      {fNacida(40), fNacida(40)}));
        QVERIFY(fCria(S("C31"), S("ES03"), parto1, parto1));
        QVERIFY(fCria(S("C32"), S("ES03"), parto1, parto1));
        QVERIFY(fCria(S("C41"), S("ES04"), parto1, parto1));
        QVERIFY(fCria(S("C51"), S("XX99"), parto1, parto1));
        QVERIFY(fCria(S("C52"), S("ES05"), parto2, parto2));
        QVERIFY(fCria(S("C53"), S("ES05"), parto1, parto1));
        QVERIFY(fCria(S("C54"), S("ES05"), parto1, QDate()));
        const QStringList antes = fVolcado();
        clsMensajesGuion guion;
        clsActualizaMadres trabajo;
        trabajo.mIncluirCrias = true;
        trabajo.mPorUnidad = 2;
        QVERIFY(trabajo.fEjecuta());
        QCOMPARE(trabajo.pSueltaErrores(), QStringList());
        const QStringList lote = fVolcado();
        // the cases as they stand: twins on one calving, the dam outside the census without a
        // card but with her calving and calf line, the young dam carded without dates
        QCOMPARE(fCodigos("SELECT Codigo FROM CabMadres ORDER BY Codigo"),
                 (QStringList{S("ES01"), S("ES02"), S("ES03"), S("ES04"), S("ES05")}));
        QCOMPARE(fCodigos("SELECT NumMadre FROM HistPartos ORDER BY NumMadre"),
                 (QStringList{S("ES03"), S("ES04"), S("ES05"), S("ES05"), S("XX99")}));
        QCOMPARE(fCodigos("SELECT CodHijo FROM LinMadres ORDER BY CodHijo"),
                 (QStringList{S("C31"), S("C32"), S("C41"), S("C51"), S("C52"), S("C53")}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, SaneamientoSN, PrimaSN, FecUltParto FROM CabMadres "
                                             "ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("S"), S("S"), T(fNacida(40))},
                                       {S("ES02"), S("S"), S("S"), T(fNacida(40))},
                                       {S("ES03"), S("S"), S("S"), T(parto1)},
                                       {S("ES04"), S("N"), S("N"), T(parto1)},
                                       {S("ES05"), S("S"), S("S"), T(parto1)}}));
        // the same animals one by one through the dam operations
        for (const char* t : {"CabMadres", "LinMadres", "HistPartos", "LinPrima", "LinSanea"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabMadres (Codigo, FechaNac, SaneamientoSN, PrimaSN, MadeSN, "
                                        "FecUltParto, IdExp) VALUES ('ES02', ?, 'N', 'N', 'S', ?, '99')"),
                                      {fNacida(40), fNacida(40)}));
        QCOMPARE(fVolcado(), antes);
        for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT Codigo, FechaNac FROM Ganado WHERE Macho = 'H' "
                                                                "ORDER BY Codigo"))) {
            clsMadres m;
            m.mCodMadre = f.value(0);
            m.mFecAlta = T(QDate::currentDate());
            m.mFecNac = f.value(1);
            QVERIFY2(m.fInsertMadresTramos(), qPrintable(f.value(0)));
        }
        for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT Codigo, CodMadre, FechaAlt, FechaNac FROM Ganado "
                                                                "WHERE CodMadre <> '' AND FechaNac IS NOT NULL ORDER BY "
                                                                "Codigo"))) {
            clsMadres m;
            m.mCodHijo = f.value(0);
            m.mCodMadre = f.value(1);
            m.mFecAlta = f.value(2);
            m.mFecNac = f.value(3);
            QVERIFY2(m.fAnadeMadres(), qPrintable(f.value(0)));
        }
        QCOMPARE(lote, fVolcado());
        QVERIFY(guion.dialogos().isEmpty());
    }

    // No option: only the female of the minimum age gets a card, with the farm's dates; the
    // window closes after the outcome.
    void soloMadres() {
        QVERIFY(fParametros(24));
        QVERIFY(fHembra(S("ES30"), fNacida(30)));
        QVERIFY(fHembra(S("ES12"), fNacida(12)));
        QVERIFY(fHembra(S("ES'Q"), fNacida(24)));
        QCOMPARE(fEjecutaVentana(false, false, false), QStringList{kConcluido});
        QCOMPARE(fCodigos("SELECT Codigo FROM CabMadres ORDER BY Codigo"), (QStringList{S("ES'Q"), S("ES30")}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FechaNac, SaneamientoSN, FecSane, PrimaSN, FecPrima, MadeSN, "
                                             "FecUltParto, IdExp FROM CabMadres WHERE Codigo = 'ES30'")),
                 (QVector<QStringList>{{T(fNacida(30)), S("S"), S("01/01/2024"), S("S"), S("01/02/2024"), S("S"),
                                        T(fNacida(30)), S("99")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, NumAbre, FecSanea FROM LinSanea ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES'Q"), S("ES'Q"), S("01/01/2024")}, {S("ES30"), S("ES30"), S("01/01/2024")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, FecPrima FROM LinPrima ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES'Q"), S("01/02/2024")}, {S("ES30"), S("01/02/2024")}}));
        // a second run adds nothing
        const QStringList antes = fVolcado();
        QCOMPARE(fEjecutaVentana(false, false, false), QStringList{kConcluido});
        QCOMPARE(fVolcado(), antes);
    }

    // A female's age is that of her latest history line: a line of an earlier stay stored first
    // with an older birth date does not make a young female a dam.
    void edadDeLaUltimaLinea() {
        QVERIFY(fParametros(24));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, NumHoja, "
                                        "NumLinea, NumRegis, IdExp, Fecha) VALUES ('ES40', 'A', ?, ?, 'H', 1, 1, 0, "
                                        "'99', ?)"),
                                      {fNacida(30), fNacida(30), fNacida(30)}));
        QVERIFY(fHembra(S("ES40"), fNacida(12)));
        QCOMPARE(fEjecutaVentana(false, false, false), QStringList{kConcluido});
        QCOMPARE(fCodigos("SELECT Codigo FROM CabMadres ORDER BY Codigo"), QStringList());
    }

    // A female's book line that writes her code in other capitals is hers all the same, as codes
    // are compared everywhere: her age is counted from it on both back-ends.
    void edadConCodigoEnOtraCaja() {
        QVERIFY(fParametros(24));
        QVERIFY(fHembra(S("ES41"), fNacida(30)));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET Codigo = 'es41'")));
        QCOMPARE(fEjecutaVentana(false, false, false), QStringList{kConcluido});
        QCOMPARE(fCodigos("SELECT Codigo FROM CabMadres ORDER BY Codigo"), QStringList{S("ES41")});
    }

    // A new card takes the dates its lines get: a premium whose line was there already stays off
    // the card, and a line refused leaves its date off the card with the error told.
    void lineasPrevias() {
        QVERIFY(fParametros(24));
        QVERIFY(fHembra(S("ES05"), fNacida(30)));
        QVERIFY(fHembra(S("ES06"), fNacida(30)));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinPrima (Codigo, NumAbre, FecPrima, IdExp) VALUES ('ES05', 'ES05', ?, "
                                        "'99')"),
                                      {D("01/02/2024")}));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LinSanea"), S("INSERT"), S("NEW.Codigo = 'ES06'")));
        clsMensajesGuion guion;
        clsActualizaMadres trabajo;
        QVERIFY(trabajo.fEjecuta());
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(trabajo.pSueltaErrores(), QStringList{S("Error Inserción fechas de Saneamiento")});
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, SaneamientoSN, FecSane, PrimaSN, FecPrima FROM CabMadres "
                                             "ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES05"), S("S"), S("01/01/2024"), S("N"), QString()},
                                       {S("ES06"), S("N"), QString(), S("S"), S("01/02/2024")}}));
        QCOMPARE(fCodigos("SELECT Codigo FROM LinSanea ORDER BY Codigo"), QStringList{S("ES05")});
        QCOMPARE(fCodigos("SELECT Codigo FROM LinPrima ORDER BY Codigo"), (QStringList{S("ES05"), S("ES06")}));
    }

    // A dam with a card whose sanitation line is refused: the error told once, her premium
    // recorded all the same and her sanitation left as it was; the females around her whole.
    void lineaDeTarjetaRechazada() {
        QVERIFY(fParametros(24));
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fHembra(S(c), fNacida(30)));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabMadres (Codigo, FechaNac, SaneamientoSN, FecSane, PrimaSN, MadeSN, "
                                        "IdExp) VALUES ('ES02', ?, 'N', ?, 'N', 'S', '99')"),
                                      {fNacida(30), D("01/01/2000")}));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LinSanea"), S("INSERT"), S("NEW.Codigo = 'ES02'")));
        clsMensajesGuion guion;
        clsActualizaMadres trabajo;
        QVERIFY(trabajo.fEjecuta());
        QCOMPARE(trabajo.pSueltaErrores(), QStringList{S("Error Inserción fechas de Saneamiento")});
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, SaneamientoSN, FecSane, PrimaSN, FecPrima FROM CabMadres "
                                             "ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("S"), S("01/01/2024"), S("S"), S("01/02/2024")},
                                       {S("ES02"), S("N"), S("01/01/2000"), S("S"), S("01/02/2024")},
                                       {S("ES03"), S("S"), S("01/01/2024"), S("S"), S("01/02/2024")}}));
        QCOMPARE(fCodigos("SELECT Codigo FROM LinSanea ORDER BY Codigo"), (QStringList{S("ES01"), S("ES03")}));
        QCOMPARE(fCodigos("SELECT Codigo FROM LinPrima ORDER BY Codigo"), (QStringList{S("ES01"), S("ES02"), S("ES03")}));
    }

    // "Incluir Crias": a calf naming the young female makes her card without the age test; twins
    // share one calving; a calf without entry or birth date is passed over, and every row moves
    // the bar. A second run adds no calf again.
    void crias() {
        QVERIFY(fParametros(24));
        QVERIFY(fHembra(S("ES30"), fNacida(30)));
        QVERIFY(fHembra(S("ES12"), fNacida(12)));
        const QDate nacimiento = D("10/05/2025");
        QVERIFY(fCria(S("C1"), S("ES12"), nacimiento.addDays(1), nacimiento));
        QVERIFY(fCria(S("C4"), S("ES12"), nacimiento.addDays(1), nacimiento));
        QVERIFY(fCria(S("C2"), S("ES30"), QDate(), nacimiento));
        QVERIFY(fCria(S("C3"), S("ES30"), nacimiento, QDate()));
        QCOMPARE(fEjecutaVentana(true, false, false), QStringList{kConcluido});
        QCOMPARE(fCodigos("SELECT Codigo FROM CabMadres ORDER BY Codigo"), (QStringList{S("ES12"), S("ES30")}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FecUltParto FROM CabMadres WHERE Codigo = 'ES12'")),
                 (QVector<QStringList>{{T(nacimiento)}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, CodHijo, FecNac FROM LinMadres ORDER BY CodHijo")),
                 (QVector<QStringList>{{S("ES12"), S("C1"), T(nacimiento)}, {S("ES12"), S("C4"), T(nacimiento)}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumMadre, FecCubricion, FecParto FROM HistPartos")),
                 (QVector<QStringList>{{S("ES12"), T(nacimiento.addDays(-280)), T(nacimiento)}}));
        // again: the calves are there already (the young dam, now with a card, gets the farm's
        // dates, as any dam with a card does)
        const QStringList crias = fCodigos("SELECT Codigo || CodHijo FROM LinMadres ORDER BY CodHijo");
        QCOMPARE(fEjecutaVentana(true, false, false), QStringList{kConcluido});
        QCOMPARE(fCodigos("SELECT Codigo || CodHijo FROM LinMadres ORDER BY CodHijo"), crias);
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistPartos")), 1);
        QCOMPARE(fCodigos("SELECT Codigo FROM LinSanea ORDER BY Codigo"), (QStringList{S("ES12"), S("ES30")}));
        // the bar of the calves step, through the job itself
        QVector<QPair<int, int>> pasos;
        clsActualizaMadres trabajo;
        trabajo.pProgreso = [&](int valor, int maximo, const QString&) { pasos << qMakePair(valor, maximo); };
        QVERIFY(trabajo.fCreaCriasCenso());
        QCOMPARE(pasos, (QVector<QPair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {0, 4}}));
    }

    // "Regenerar Fechas Ultimos Partos": a dam without calves takes her own birth date, one with
    // calves her newest calf's; it runs even when the calves step fails, whose outcome is the run's;
    // a date that cannot be written is said.
    void ultimosPartos() {
        QVERIFY(fParametros(24));
        QVERIFY(fHembra(S("ES30"), fNacida(30)));
        QVERIFY(fHembra(S("ES40"), fNacida(40)));
        QCOMPARE(fEjecutaVentana(false, false, false), QStringList{kConcluido});
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabMadres SET FecUltParto = ?"), {D("01/01/2000")}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, IdExp) VALUES "
                                        "('ES40', 'V1', ?, '99')"),
                                      {D("07/07/2025")}));
        QCOMPARE(fEjecutaVentana(false, true, true), QStringList{kConcluido});
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, FecUltParto FROM CabMadres ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES30"), T(fNacida(30))}, {S("ES40"), S("07/07/2025")}}));
        // a calf refused: the run is aborted, the dates are recomputed all the same
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabMadres SET FecUltParto = ?"), {D("01/01/2000")}));
        QVERIFY(fCria(S("C9"), S("ES30"), D("02/02/2025"), D("01/02/2025")));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LinMadres"), S("INSERT")));
        QCOMPARE(fEjecutaVentana(true, true, false, 1),
                 (QStringList{S("Ocurrió un error en la creación del fichero de Lineas de Madres"), kAbortado}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, FecUltParto FROM CabMadres ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES30"), T(fNacida(30))}, {S("ES40"), S("07/07/2025")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistPartos")), 0);
        // without the option the calves are not looked at: the dams step decides alone
        QCOMPARE(fEjecutaVentana(false, false, false), QStringList{kConcluido});
        pQuitaRechazo(gConFiches(), S("LinMadres"));  // one refusal at a time
        // a last-calving date that cannot be written is said, the other dam's written all the same
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabMadres SET FecUltParto = ?"), {D("01/01/2000")}));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CabMadres"), S("UPDATE"), S("NEW.Codigo = 'ES30'")));
        clsMensajesGuion guion;
        clsActualizaMadres trabajo;
        QVERIFY(!trabajo.fRegeneraUltimosPartos());
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(trabajo.pSueltaErrores(), QStringList{S("Proceso finalizado con errores")});
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, FecUltParto FROM CabMadres ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES30"), S("01/01/2000")}, {S("ES40"), S("07/07/2025")}}));
    }

    // A census without females, and a farm without dam parameters: aborted, nothing written.
    void abortados() {
        QVERIFY(fParametros(24));
        QCOMPARE(fEjecutaVentana(true, true, true), QStringList{kAbortado});
        init();
        QVERIFY(fHembra(S("ES30"), fNacida(30)));
        QVERIFY(fCria(S("C1"), S("ES30"), D("02/02/2025"), D("01/02/2025")));
        QCOMPARE(fEjecutaVentana(true, true, true, 1),
                 (QStringList{S("Debe definir los Parámetros de las madres"), kAbortado}));
        QVERIFY(fVolcado().isEmpty());
    }

    // The third female's card refused: the two before are whole, nothing of her or after, and
    // the refusal's message comes once the unit has ended; in units of two the same.
    void tarjetaRechazada_data() {
        QTest::addColumn<int>("porUnidad");
        QTest::newRow("una unidad") << 500;
        QTest::newRow("unidades de dos") << 2;
    }
    void tarjetaRechazada() {
        QFETCH(int, porUnidad);
        QVERIFY(fParametros(24));
        for (const char* c : {"ES01", "ES02", "ES03", "ES04", "ES05"}) QVERIFY(fHembra(S(c), fNacida(30)));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CabMadres"), S("INSERT"), S("NEW.Codigo = 'ES03'")));
        clsMensajesGuion guion;
        clsActualizaMadres trabajo;
        trabajo.mPorUnidad = porUnidad;
        bool dentro = false;
        trabajo.pProgreso = [&](int, int, const QString&) { dentro = dentro || gConFiches().fEnTransaccion(); };
        QVERIFY(!trabajo.fEjecuta());
        QVERIFY(dentro);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(trabajo.pSueltaErrores(), QStringList{S("Ocurrió un error en la creación del fichero de madres")});
        QCOMPARE(fCodigos("SELECT Codigo FROM CabMadres ORDER BY Codigo"), (QStringList{S("ES01"), S("ES02")}));
        QCOMPARE(fCodigos("SELECT Codigo FROM LinSanea ORDER BY Codigo"), (QStringList{S("ES01"), S("ES02")}));
        QCOMPARE(fCodigos("SELECT Codigo FROM LinPrima ORDER BY Codigo"), (QStringList{S("ES01"), S("ES02")}));
        QVERIFY(!gConFiches().fEnTransaccion());
    }

    // The third calf's line refused: the two calves before are whole, nothing of her (her calving,
    // her dam's last calving, the card her calf would have made) nor of the calves after, and
    // the refusal is told once; in units of two the same.
    void criaRechazada_data() { tarjetaRechazada_data(); }
    void criaRechazada() {
        QFETCH(int, porUnidad);
        QVERIFY(fParametros(24));
        QVERIFY(fHembra(S("ES01"), fNacida(30)));
        QVERIFY(fHembra(S("ES02"), fNacida(12)));
        QVERIFY(fHembra(S("ES03"), fNacida(12)));
        const QDate nacimiento = D("10/05/2025");
        const char* const crias[][2] = {{"C1", "ES01"}, {"C2", "ES01"}, {"C3", "ES02"}, {"C4", "ES03"}};
        for (const auto& [hijo, madre] : crias) QVERIFY(fCria(S(hijo), S(madre), nacimiento, nacimiento.addDays(-1)));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LinMadres"), S("INSERT"), S("NEW.CodHijo = 'C3'")));
        clsMensajesGuion guion;
        clsActualizaMadres trabajo;
        trabajo.mIncluirCrias = true;
        trabajo.mPorUnidad = porUnidad;
        QVERIFY(!trabajo.fEjecuta());
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(trabajo.pSueltaErrores(), QStringList{S("Ocurrió un error en la creación del fichero de Lineas de Madres")});
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, FecUltParto FROM CabMadres ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), T(nacimiento.addDays(-1))}}));
        QCOMPARE(fCodigos("SELECT Codigo || CodHijo FROM LinMadres ORDER BY CodHijo"), (QStringList{S("ES01C1"), S("ES01C2")}));
        QCOMPARE(fCodigos("SELECT NumMadre FROM HistPartos ORDER BY NumMadre"), QStringList{S("ES01")});
        QVERIFY(!gConFiches().fEnTransaccion());
        pQuitaRechazo(gConFiches(), S("LinMadres"));
    }

    // A process killed in the middle of the run: the units it committed stay, each female whole.
    void procesoMatado() {
        QVERIFY(fParametros(24));
        {
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            for (int i = 0; i < 1200; ++i) QVERIFY(fHembra(S("ES%1").arg(i, 5, 10, QLatin1Char('0')), fNacida(30)));
            QVERIFY(unidad.fConfirma());
        }
        QVERIFY(fMataEscritorRetenido(m_datos->fCarpeta()));
        const int tarjetas = fCuentaFilas(gConFiches(), S("CabMadres"));
        QCOMPARE(tarjetas, 500);
        QCOMPARE(fCuentaFilas(gConFiches(), S("LinSanea")), tarjetas);
        QCOMPARE(fCuentaFilas(gConFiches(), S("LinPrima")), tarjetas);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CabMadres WHERE SaneamientoSN = 'S' AND PrimaSN = 'S'")), tarjetas);
        // the run again completes the rest
        clsMensajesGuion guion;
        clsActualizaMadres trabajo;
        QVERIFY(trabajo.fEjecuta());
        QCOMPARE(fCuentaFilas(gConFiches(), S("CabMadres")), 1200);
        QCOMPARE(fCuentaFilas(gConFiches(), S("LinPrima")), 1200);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_actualizaMadres>(argc, argv);
}

#include "tst_actualizamadres.moc"
