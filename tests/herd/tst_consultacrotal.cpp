// The ear-tag search across farms from its command and the ear-tag picker, driven offscreen on
// both back-ends: the blocks of the farms where a tag is or was, the options, farms without a
// file or with an unreadable one, the farm files untouched and the session never repointed;
// the picker's rows for an ending, its choice and its cancel, through the hook its caller uses.

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "herd/BuscaCrotal.h"
#include "herd/ui/VentanasConsultas.h"
#include "herd/ui/frmConsCrotal.h"
#include "herd/ui/frmEleccCrotal.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

int gRegistro = 0;

bool fCenso(const QString& codigo, const QDate& alta, const QString& guia, const QVariantMap& mas = {}) {
    QVariantMap c{{S("Codigo"), codigo},
                  {S("NumAbre"), codigo.right(4)},
                  {S("IdExp"), gConfiguracion().Explotacion.trimmed()},
                  {S("FechaAlt"), alta},
                  {S("GuiaAlta"), guia},
                  {S("Macho"), S("M")},
                  {S("Raza"), S("AA")},
                  {S("FechaNac"), D("15/05/2022")},
                  {S("Provisional"), S("A")}};
    for (auto it = mas.begin(); it != mas.end(); ++it) c[it.key()] = it.value();
    QStringList nombres, marcas;
    QVariantList valores;
    for (auto it = c.begin(); it != c.end(); ++it) {
        nombres << it.key();
        marcas << S("?");
        valores << it.value();
    }
    return gConFiches().fEjecuta(S("INSERT INTO Ganado (") + nombres.join(S(", ")) + S(") VALUES (") +
                                     marcas.join(S(", ")) + S(")"),
                                 valores);
}

bool fBaja(const QString& codigo, const QDate& alta, const QString& guiaAlta, const QDate& baja, const QString& guiaBaja) {
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, Fecha, GuiaAlta, "
          "FechaBaja, GuiaBaja, Sexo) VALUES (1, 1, ?, ?, ?, 'B', ?, ?, ?, ?, ?, 'M')"),
        {++gRegistro, codigo, gConfiguracion().Explotacion.trimmed(), alta, baja, guiaAlta, baja, guiaBaja});
}

// The SHA-256 of every farm file of the data folder (the embedded back-end's files).
QMap<QString, QByteArray> fHuellas() {
    QMap<QString, QByteArray> r;
    const QDir d(fCarpetaDatos());
    for (const QString& n : d.entryList({S("Fiches*")}, QDir::Files)) {
        QFile f(d.filePath(n));
        if (!f.open(QIODevice::ReadOnly)) continue;
        r[n] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return r;
}

// Runs `accion` on the modal window that opens next.
void pAlAbrirModal(std::function<void(QWidget*)> accion) {
    QTimer::singleShot(0, [accion] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        accion(QApplication::activeModalWidget());
    });
}

const QString kRN = S("\r\n");
}  // namespace

class tst_consultacrotal : public QObject {
    Q_OBJECT
public:
    explicit tst_consultacrotal(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    frmConsCrotal* fAbre() {
        // the accept key as the program sets it at start (F4); a session opened resets it
        gConfiguracion().Teclas(1) = 115;
        frmConsCrotal* w = fAbreComando<frmConsCrotal>(m_anfitrion, 1149);
        if (w) {
            QApplication::setActiveWindow(w->window());
            if (!QTest::qWaitForWindowActive(w->window())) return nullptr;
        }
        return w;
    }
    // Types the code, Enter, answers Yes to the question (and OK to `avisos` messages after it).
    void pBusca(frmConsCrotal* w, clsMensajesGuion& guion, const QString& codigo, int opcion, int avisos = 0) {
        QTest::mouseClick(w->rdBusca[opcion], Qt::LeftButton);
        QLineEdit* c = w->Campo[0];
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        if (c->hasSelectedText()) QTest::keyClick(c, Qt::Key_Delete);
        QTest::keyClicks(c, codigo);
        guion.pEncola(Boton::Si);
        if (avisos > 0) guion.pEncolaVarias(avisos, Boton::Aceptar);
        QTest::keyClick(c, Qt::Key_Return);
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Razas WHERE Codigo = 'AA'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('AA', 'ASTURIANA')")));
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasConsultas();
        // farms 01, 02 and 05 to 13 with their files (more than the embedded back-end holds
        // attached at once), 03 without one
        QStringList granjas{S("01"), S("02")};
        for (int g = 5; g <= 13; ++g) granjas << QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0'));
        for (const QString& g : granjas) {
            QVERIFY(fCreaBaseSinAvisos(g));
            QVERIFY(m_datos->fAbreSesion(g));
            QVERIFY(fActualizaSinAvisos());
        }
        QVERIFY(m_datos->fAbreSesion(S("99")));
        for (const QString& g : granjas + QStringList{S("03")}) {
            const QString id = QString::number(g.toInt());
            QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = ?"), {id}));
            QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES (?, ?)"),
                                            {id, S("GRANJA ") + id}));
        }
    }
    void init() {
        for (const char* g : {"01", "02", "99"}) {
            QVERIFY(m_datos->fAbreSesion(S(g)));
            for (const char* t : {"Ganado", "HistGana"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        }
        gRegistro = 0;
        // farm 01: the exit of ES0100000123; farm 02: it in the census
        QVERIFY(m_datos->fAbreSesion(S("01")));
        QVERIFY(fBaja(S("ES0100000123"), D("01/02/2024"), S("G1"), D("10/03/2024"), S("GB1")));
        QVERIFY(m_datos->fAbreSesion(S("02")));
        QVERIFY(fCenso(S("ES0100000123"), D("12/03/2024"), S("G2")));
        QVERIFY(m_datos->fAbreSesion(S("99")));
    }
    void cleanup() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
        if (gConfiguracion().Explotacion.trimmed() != S("99")) QVERIFY(m_datos->fAbreSesion(S("99")));
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // "Ambas" and a part of the tag: the exit block of farm 01, then the census block of farm
    // 02, as the window shows them; "Altas" alone the census block; "Bajas" alone the exit.
    void ambasYOpciones() {
        clsMensajesGuion guion;
        QPointer<frmConsCrotal> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Consulta de Crotales"));
        // the heading in bold over the line that says what to do, each under its own name
        const auto* titulo = w->findChild<QLabel*>(S("Label1"));
        const auto* pista = w->findChild<QLabel*>(S("Label2"));
        QVERIFY(titulo && pista);
        QCOMPARE(titulo->text(), S("Consulta de Crotales"));
        QVERIFY(titulo->font().bold());
        QCOMPARE(pista->text(), S("Introduzca Código de Animal y pulse buscar"));
        QVERIFY(!pista->font().bold());
        QVERIFY(w->rdBusca[0]->isChecked());
        QVERIFY(w->lblDescrip->text().isEmpty());
        const QString salida = kRN + S("Crotal se dió de Baja en Explotación...: 01") + kRN +
                               S("Nº de Crotal .......: ES0100000123") + kRN + S("Con Fecha de Alta...: 01/02/2024") +
                               kRN + S("Guia de Alta .......: G1") + kRN + S("Fecha de Baja.......: 10/03/2024") + kRN +
                               S("Guia de Baja .......: GB1") + kRN + kRN;
        const QString censo = S("Crotal se encuentra en la Explotación...: 02") + kRN +
                              S("Nº de Crotal .......: ES0100000123") + kRN + S("Con Fecha de Alta...: 12/03/2024") +
                              kRN + S("Guia de Alta .......: G2") + kRN + kRN;
        pBusca(w, guion, S("0123"), BuscaCrotal::Ambas);
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QCOMPARE(w->lblDescrip->text(), salida + censo);
        guion.pLimpia();
        pBusca(w, guion, S("es01"), BuscaCrotal::Altas);
        QCOMPARE(w->lblDescrip->text(), censo);
        guion.pLimpia();
        QTest::mouseClick(w->rdBusca[BuscaCrotal::Bajas], Qt::LeftButton);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        QCOMPARE(w->lblDescrip->text(), salida);
        QVERIFY(guion.dialogos().isEmpty());
        // Esc closes at once
        QTest::keyClick(w->Campo[0], Qt::Key_Escape);
        QTRY_VERIFY(!w || !w->isVisible());
    }

    // "Altas" for a tag that only left: "Nº crotal no existe"; a LIKE wildcard typed matches
    // itself only; an empty code, the first animal of each farm with any.
    void noExisteYComodines() {
        QVERIFY(m_datos->fAbreSesion(S("01")));
        QVERIFY(fBaja(S("ES0100000999"), D("01/02/2024"), S("G1"), D("10/03/2024"), S("GB1")));
        QVERIFY(m_datos->fAbreSesion(S("99")));
        clsMensajesGuion guion;
        QPointer<frmConsCrotal> w = fAbre();
        QVERIFY(w);
        pBusca(w, guion, S("0999"), BuscaCrotal::Altas, 1);
        QCOMPARE(guion.textos(), (QStringList{S("¿Conforme con los datos (S/N)?"), S("Nº crotal no existe")}));
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QVERIFY(w->lblDescrip->text().isEmpty());

        clsBusquedaCrotal r;
        QString error;
        QVERIFY(fBuscaCrotalExplotaciones(S("ES01%"), BuscaCrotal::Ambas, r, error));
        QVERIFY(!r.hallado);
        QVERIFY(fBuscaCrotalExplotaciones(S("0100000_23"), BuscaCrotal::Ambas, r, error));
        QVERIFY(!r.hallado);
        QVERIFY(fBuscaCrotalExplotaciones(QString(), BuscaCrotal::Ambas, r, error));
        QCOMPARE(r.texto.count(S("Crotal se dió de Baja en Explotación...: 01")), 1);
        QCOMPARE(r.texto.count(S("Crotal se encuentra en la Explotación...: 02")), 1);
        QVERIFY(!r.texto.contains(S("Explotación...: 99")));
    }

    // A farm without file (03) is skipped silently; the twelfth farm file read as the first; a
    // farm file that cannot be read is named once after the search; no farm file changes; a query of the session during the search reads the
    // working farm.
    void granjasSinFicheroOIlegibles() {
        QVERIFY(m_datos->fAbreSesion(S("13")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado")));
        QVERIFY(fCenso(S("ES1300000123"), D("01/01/2024"), S("G13")));
        QVERIFY(m_datos->fAbreSesion(S("99")));
        QVERIFY(fCenso(S("ES9900000123"), D("01/01/2024"), S("G9")));
        QString vacio;
        if (m_motor == MotorBD::SQLite) {
            QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '4'")));
            QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('4', 'VACIA')")));
            vacio = fRutaEnCarpeta(fCarpetaDatos(), S("Fiches04") + fExtensionBD());
            QFile f(vacio);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const auto huellas = fHuellas();
        const QString farmAntes = gConfiguracion().Explotacion;
        clsMensajesGuion guion;
        QPointer<frmConsCrotal> w = fAbre();
        QVERIFY(w);
        pBusca(w, guion, S("0123"), BuscaCrotal::Ambas, 1);
        const QString texto = w->lblDescrip->text();
        QVERIFY(texto.contains(S("Explotación...: 01")) && texto.contains(S("Explotación...: 02")) &&
                texto.contains(S("Explotación...: 13")) && texto.contains(S("Explotación...: 99")));
        QVERIFY(!texto.contains(S("Explotación...: 03")));
        if (m_motor == MotorBD::SQLite) {
            QCOMPARE(guion.textos().size(), 2);
            QVERIFY2(guion.textos().last().endsWith(S(": 04")), qPrintable(guion.textos().last()));
            QCOMPARE(QFileInfo(vacio).size(), 0);
        } else {
            QCOMPARE(guion.textos().size(), 1);
        }
        QVERIFY(!QFileInfo::exists(fRutaEnCarpeta(fCarpetaDatos(), S("Fiches03") + fExtensionBD())));
        QCOMPARE(fHuellas(), huellas);

        // the session's own queries meanwhile read the working farm
        QStringList vistos;
        clsBusquedaCrotal r;
        QString error;
        QVERIFY(fBuscaCrotalExplotaciones(S("0123"), BuscaCrotal::Ambas, r, error, [&vistos](int, int) {
            QVariant v;
            gConFiches().fDameValorV(S("SELECT Codigo FROM Ganado WHERE IdExp = ?"),
                                     {gConfiguracion().Explotacion.trimmed()}, v);
            vistos << v.toString();
        }));
        QVERIFY(!vistos.isEmpty());
        for (const QString& v : vistos) QCOMPARE(v, S("ES9900000123"));
        QCOMPARE(gConfiguracion().Explotacion, farmAntes);
        if (m_motor == MotorBD::SQLite) {
            QFile::remove(vacio);
            QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '4'")));
        }
    }

    // The farms to visit cannot be read: the search fails, nothing found, with the farms file's
    // own reason for the window to show.
    void explotacionesIlegibles() {
        QVERIFY(fCenso(S("ES0000000123"), D("01/01/2024"), S("G1")));
        clsConexionBD& e = gConEmpresas();
        QVERIFY(e.fEjecuta(S("ALTER TABLE Explotaciones RENAME TO ExplotacionesFuera")));
        const auto vuelve = qScopeGuard([&e] { e.fEjecuta(S("ALTER TABLE ExplotacionesFuera RENAME TO Explotaciones")); });
        clsBusquedaCrotal r;
        QString error;
        QVERIFY(!fBuscaCrotalExplotaciones(S("0123"), BuscaCrotal::Ambas, r, error));
        QVERIFY(!r.hallado);
        QVERIFY2(error.contains(S("explotaciones"), Qt::CaseInsensitive), qPrintable(error));
    }

    // ---- the picker ----

    // The ending "1234": the two census animals with it, whatever their country, not the one
    // that left; "Aceptar" on the second row gives its tag; "Cancelar" gives nothing; an ending
    // no animal has gives an empty grid where "Aceptar" does nothing.
    void selector() {
        QVERIFY(fCenso(S("ES0000001234"), D("01/03/2024"), S("G1")));
        QVERIFY(fCenso(S("FR0000001234"), D("02/03/2024"), S("G1"), {{S("Macho"), S("H")}, {S("Raza"), QVariant()},
                                                                     {S("FechaNac"), QVariant()}}));
        QVERIFY(fCenso(S("ES0000005678"), D("03/03/2024"), S("G1")));
        QVERIFY(fBaja(S("ES1111111234"), D("01/02/2024"), S("G1"), D("10/03/2024"), S("GB1")));
        QVERIFY(gEnganches().frmEleccCrotal);
        clsMensajesGuion guion;
        QStringList filas;
        QString titulo;
        pAlAbrirModal([&](QWidget* m) {
            auto* d = qobject_cast<frmEleccCrotal*>(m);
            QVERIFY(d);
            titulo = d->lblTitulo->text();
            for (int f = 0; f < d->elGrid->rowCount(); ++f) {
                QStringList celdas;
                for (int c = 0; c < d->elGrid->columnCount(); ++c) celdas << d->elGrid->item(f, c)->text();
                filas << celdas.join(S("|"));
            }
            filas.sort();
            int fr = 0;
            while (fr < d->elGrid->rowCount() && d->elGrid->item(fr, 0)->text() != S("FR0000001234")) ++fr;
            QVERIFY(fr < d->elGrid->rowCount());
            const QRect celda = d->elGrid->visualItemRect(d->elGrid->item(fr, 1));
            QTest::mouseClick(d->elGrid->viewport(), Qt::LeftButton, {}, celda.center());
            QTest::mouseClick(d->Boton2, Qt::LeftButton);
        });
        QString crotal = S("SIN CAMBIO");
        bool aceptado = false;
        gEnganches().frmEleccCrotal(S("1234"), crotal, aceptado);
        QCOMPARE(titulo, S("Elección de Crotales (1234)"));
        const int edad = int(fMesesEntre(QDate::currentDate(), D("15/05/2022")));
        QCOMPARE(filas, (QStringList{S("ES0000001234|15/05/2022|MACHO|01/03/2024|AA ASTURIANA|") + QString::number(edad),
                                     S("FR0000001234||HEMBRA|02/03/2024||")}));
        QVERIFY(aceptado);
        QCOMPARE(crotal, S("FR0000001234"));

        // the same choice by the keys: the arrows down the list to the row, then Aceptar
        pAlAbrirModal([](QWidget* m) {
            auto* d = qobject_cast<frmEleccCrotal*>(m);
            QVERIFY(d);
            d->elGrid->setFocus();
            QTest::keyClick(d->elGrid, Qt::Key_Home, Qt::ControlModifier);
            for (int i = 0; i < d->elGrid->rowCount() && d->elGrid->item(d->elGrid->currentRow(), 0)->text() != S("FR0000001234"); ++i)
                QTest::keyClick(d->elGrid, Qt::Key_Down);
            QTest::mouseClick(d->Boton2, Qt::LeftButton);
        });
        crotal = S("SIN CAMBIO");
        aceptado = false;
        gEnganches().frmEleccCrotal(S("1234"), crotal, aceptado);
        QVERIFY(aceptado);
        QCOMPARE(crotal, S("FR0000001234"));

        pAlAbrirModal([](QWidget* m) {
            auto* d = qobject_cast<frmEleccCrotal*>(m);
            QVERIFY(d);
            QTest::mouseClick(d->Boton0, Qt::LeftButton);
        });
        crotal = S("SIN CAMBIO");
        gEnganches().frmEleccCrotal(S("1234"), crotal, aceptado);
        QVERIFY(!aceptado);
        QCOMPARE(crotal, S("SIN CAMBIO"));

        int vacias = -1;
        bool siguioAbierto = false;
        pAlAbrirModal([&](QWidget* m) {
            auto* d = qobject_cast<frmEleccCrotal*>(m);
            QVERIFY(d);
            vacias = d->elGrid->rowCount();
            QTest::mouseClick(d->Boton2, Qt::LeftButton);
            siguioAbierto = d->isVisible();
            QTest::mouseClick(d->Boton0, Qt::LeftButton);
        });
        gEnganches().frmEleccCrotal(S("9999"), crotal, aceptado);
        QCOMPARE(vacias, 0);
        QVERIFY(siguioAbierto);
        QVERIFY(!aceptado);
        QVERIFY(guion.dialogos().isEmpty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_consultacrotal>(argc, argv);
}

#include "tst_consultacrotal.moc"
