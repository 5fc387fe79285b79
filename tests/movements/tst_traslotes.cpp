// The transfer between pens driven offscreen from its command on both back-ends: a transfer
// made through the keyboard and the mouse (typed tags; a whole pen), the list (a
// tag twice, a whole pen equal to the destination), the save (census rows, the current stay's
// lines only, pen periods, the transfer list), the feed captures it asks for, and a save whose
// second pen period is refused, which moves nothing.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "UsuarioPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "movements/traslados/TraspasoLotes.h"
#include "movements/traslados/ui/ATrasLot.h"
#include "movements/traslados/ui/VentanasGuias.h"
#include "platform/clsConexionBD.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// A census animal in a pen since a date, with an open pen period, the entry line of its
// current stay and the two lines of an earlier stay.
bool fAnimal(const QString& codigo, const QString& lote, const QDate& desde) {
    clsConexionBD& f = gConFiches();
    return f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, GuiaAlta, NumLote, "
                        "FechaLote, Provisional) VALUES (?, ?, '99', 'M', '01', ?, ?, 'G2', ?, ?, 'A')"),
                      {codigo, codigo.right(4), D("01/01/2022"), desde, lote, desde}) &&
           f.fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES (?, ?, ?, NULL, '99')"), {lote, codigo, desde}) &&
           f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, GuiaAlta, NumLote, "
                        "FechaLote) VALUES (2, ?, ?, '99', 'A', ?, 'G2', ?, ?)"),
                      {codigo.right(2).toInt() + 10, codigo, desde, lote, desde}) &&
           f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, GuiaAlta, "
                        "FechaBaja, GuiaBaja, NumLote) VALUES (1, ?, ?, '99', 'B', ?, 'G1', ?, 'B1', 'VIEJ')"),
                      {codigo.right(2).toInt(), codigo, D("01/01/2023"), D("01/02/2023")});
}

QString fVuelca(const QString& sql) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    gConFiches().fDameMatriz(sql, m, n);
    QStringList r;
    for (const auto& fila : m) {
        QStringList c;
        for (const QVariant& v : fila) c << (v.isNull() ? S("<null>") : v.toString());
        r << c.join(S("|"));
    }
    return r.join(S("\n"));
}

QString fEstado() {
    return fVuelca(S("SELECT Codigo, NumLote, FechaLote FROM Ganado ORDER BY Codigo")) + S("\n--\n") +
           fVuelca(S("SELECT Codigo, GuiaAlta, Alta_Baja, NumLote, FechaLote FROM HistGana ORDER BY Codigo, NumRegis")) +
           S("\n--\n") + fVuelca(S("SELECT Lote, Codigo, FecAlta, FecBaja FROM Corrales ORDER BY Codigo, FecAlta"));
}

}  // namespace

class tst_traslotes : public QObject {
    Q_OBJECT
public:
    explicit tst_traslotes(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QTemporaryDir m_salida;

    ATrasLot* fAbre() { return fAbreComando<ATrasLot>(m_anfitrion, 1136, false); }
    static bool fCampo(ATrasLot* w, int i, const QString& texto) {
        w->Campo[i]->setText(texto);
        bool ack = true;
        w->LPVerifCampo(S("LostFocus"), i, ack);
        return ack;
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Lotes WHERE Codigo IN ('A', 'B', 'DEST', 'VACI')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('A', 'Corral a'), ('B', 'Corral b'), "
                                        "('DEST', 'Nave de cebo numero uno'), ('VACI', 'Vacio')")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasGuias();
    }
    void init() {
        for (const char* t : {"Ganado", "HistGana", "Corrales"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(fAnimal(S("ES0000000001"), S("A"), D("01/03/2024")));
        QVERIFY(fAnimal(S("ES0000000002"), S("B"), D("05/03/2024")));
        QVERIFY(fAnimal(S("ES0000000003"), S("A"), D("01/03/2024")));
        gEnganches().pPiensosTraspaso = nullptr;
    }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("Corrales"));
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Opening: the feed capture and the reader files wait for their subsystems.
    void apertura() {
        clsMensajesGuion guion;
        QPointer<ATrasLot> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Traspaso Entre Corrales"));
        QVERIFY(!w->chkPiensos->isEnabled());
        QVERIFY(!w->btnTerminal->isEnabled());
        QVERIFY(!w->BotonDesel->isEnabled());
        QVERIFY(!w->Campo[7]->isEnabled());
        guion.pEncola(Boton::Aceptar);
        QVERIFY(!fCampo(w, 0, S("NOES")));
        QCOMPARE(guion.textos().last(), S("Nº de lote Incorrecto."));
        QVERIFY(fCampo(w, 0, S("DEST")));
        QCOMPARE(w->Label2[0]->text(), S("NAVE DE CEBO NUMERO "));
    }

    // A transfer as a user makes it: destination and date typed, then either two tags typed
    // (Tab and Return add each) and the save button, or "Corral Completo" clicked and the origin
    // pen typed, whose Tab past the last field offers the save.
    void traspasoConTeclado_data() {
        QTest::addColumn<bool>("completo");
        QTest::newRow("crotales") << false;
        QTest::newRow("corral completo") << true;
    }
    void traspasoConTeclado() {
        QFETCH(bool, completo);
        clsMensajesGuion guion;
        usuario::clsTeclaFinal teclaFinal;
        QPointer<ATrasLot> w = fAbreComando<ATrasLot>(m_anfitrion, 1136);
        QVERIFY(w);
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("LTrasLotTeclado"));
        auto foco = [&](int campo) { return usuario::fFoco() == w->Campo[campo]; };
        QTRY_VERIFY(foco(0));
        usuario::pTeclea(S("DEST"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Label2[0]->text(), S("NAVE DE CEBO NUMERO "));
        QVERIFY(foco(1));
        usuario::pTeclea(S("10/04/2024"));
        if (completo) {
            usuario::pClic(w->CheckLote);
            QVERIFY(w->CheckLote->isChecked());
            usuario::pClic(w->Campo[7]);
            QVERIFY(foco(7));
            usuario::pTeclea(S("A"));
            guion.pEncola(Boton::Si);      // "¿Conforme con los datos (S/N)?"
            guion.pEncola(Boton::Aceptar);  // "Traspaso realizado."
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(guion.textos(), (QStringList{S("¿Conforme con los datos (S/N)?"), S("Traspaso realizado.")}));
        } else {
            usuario::pTecla(Qt::Key_Tab);
            QVERIFY(foco(2));
            usuario::pTeclea(S("es0000000001"));
            usuario::pTecla(Qt::Key_Tab);
            QVERIFY(foco(2));
            usuario::pTeclea(S("ES0000000003"));
            usuario::pTecla(Qt::Key_Return);
            QVERIFY(foco(2));
            QCOMPARE(w->Grid->rowCount(), 2);
            QCOMPARE(w->Grid->item(0, 0)->text(), S("ES0000000003"));
            QCOMPARE(guion.dialogos().size(), 0);
            guion.pEncola(Boton::Aceptar);
            usuario::pClic(w->Boton[2]);
            QCOMPARE(guion.textos(), QStringList{S("Traspaso realizado.")});
        }
        QCOMPARE(fVuelca(S("SELECT Codigo, NumLote FROM Ganado ORDER BY Codigo")),
                 S("ES0000000001|DEST\nES0000000002|B\nES0000000003|DEST"));
        QVariant fecha;
        QVERIFY(gConFiches().fDameValorV(S("SELECT FechaLote FROM Ganado WHERE Codigo = 'ES0000000003'"), {}, fecha));
        QCOMPARE(fFechaDeValor(fecha), D("10/04/2024"));
    }

    // A tag read twice is refused the second time; the list keeps one row of it.
    void duplicado() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<ATrasLot> w = fAbre();
        QVERIFY(w);
        QVERIFY(fCampo(w, 2, S("es0000000001")));
        QCOMPARE(w->Grid->rowCount(), 1);
        QCOMPARE(w->Grid->item(0, 0)->text(), S("ES0000000001"));
        QCOMPARE(w->Grid->item(0, 2)->text(), S("MACHO"));
        QCOMPARE(w->Grid->item(0, 4)->text(), S("A"));
        QVERIFY(w->Campo[2]->text().isEmpty());
        QVERIFY(guion.dialogos().isEmpty());
        QVERIFY(!fCampo(w, 2, S("ES0000000001")));
        QCOMPARE(guion.textos().last(), S("Número ya introducido..: ES0000000001\rEste línea no se incorporará."));
        QCOMPARE(guion.dialogos().last().titulo, S("Error"));
        QCOMPARE(w->Grid->rowCount(), 1);
        QVERIFY(!fCampo(w, 2, S("ES0000000009")));
        QVERIFY(guion.textos().last().startsWith(S("¡¡Error!!. Codigo no Existe.- ES0000000009")));
        {
            // a census that cannot be read is said as such, not as an animal that is not there
            QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE Ganado RENAME TO GanadoFuera")));
            const auto vuelve = qScopeGuard([] { gConFiches().fEjecuta(S("ALTER TABLE GanadoFuera RENAME TO Ganado")); });
            QVERIFY(!fCampo(w, 2, S("ES0000000002")));
            QVERIFY(!guion.textos().last().trimmed().isEmpty());
            QVERIFY(!guion.textos().last().startsWith(S("¡¡Error!!. Codigo no Existe.")));
            QCOMPARE(w->Grid->rowCount(), 1);
        }
        QVERIFY(fCampo(w, 2, S("ES0000000002")));
        QCOMPARE(w->Grid->rowCount(), 2);
    }

    // The whole origin pen: equal to the destination adds nothing; an empty pen says so; a
    // good one lists its animals.
    void loteCompleto() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<ATrasLot> w = fAbre();
        QVERIFY(w);
        QVERIFY(fCampo(w, 2, S("ES0000000002")));
        w->CheckLote->setChecked(true);
        QCOMPARE(w->Grid->rowCount(), 0);
        QVERIFY(w->Campo[7]->isEnabled());
        QVERIFY(!w->Campo[2]->isEnabled());
        QVERIFY(fCampo(w, 0, S("A")));
        QVERIFY(!fCampo(w, 7, S("A")));
        QCOMPARE(guion.textos().last(), S("Nº de lote Origen igual al Destino."));
        QCOMPARE(w->Grid->rowCount(), 0);
        QVERIFY(!fCampo(w, 7, S("VACI")));
        QCOMPARE(guion.textos().last(), S("No existen ningun Crotal en este Lote."));
        {
            // a census that cannot be read is said as such, not as an empty pen
            QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE Ganado RENAME TO GanadoFuera")));
            const auto vuelve = qScopeGuard([] { gConFiches().fEjecuta(S("ALTER TABLE GanadoFuera RENAME TO Ganado")); });
            QVERIFY(fCampo(w, 0, S("DEST")));
            QVERIFY(!fCampo(w, 7, S("A")));
            QVERIFY(!guion.textos().last().isEmpty());
            QVERIFY(guion.textos().last() != S("No existen ningun Crotal en este Lote."));
            QCOMPARE(w->Grid->rowCount(), 0);
        }
        QVERIFY(fCampo(w, 0, S("DEST")));
        QVERIFY(fCampo(w, 7, S("A")));
        QCOMPARE(w->Grid->rowCount(), 2);
        QCOMPARE(w->Label2[1]->text(), S("CORRAL A"));
        w->CheckLote->setChecked(false);
        QCOMPARE(w->Grid->rowCount(), 2);
        QVERIFY(!w->Campo[7]->isEnabled());
    }

    // The save: census rows and the current stay's lines take the pen and date, the earlier
    // stay keeps its own, the periods are opened and closed on the date, an unticked row stays,
    // and the transfer list shows the moved animals.
    void graba() {
        clsMensajesGuion guion;
        QPointer<ATrasLot> w = fAbre();
        QVERIFY(w);
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("LTrasLot"));
        QVERIFY(fCampo(w, 0, S("DEST")));
        QVERIFY(fCampo(w, 1, S("10/04/2024")));
        QVERIFY(fCampo(w, 2, S("ES0000000001")));
        QVERIFY(fCampo(w, 2, S("ES0000000002")));
        QVERIFY(fCampo(w, 2, S("ES0000000003")));
        // ES0000000001 (the last row) unticked
        w->Grid->item(2, 5)->setCheckState(Qt::Unchecked);
        guion.pEncola(Boton::Aceptar);
        w->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Traspaso realizado.")});
        QCOMPARE(w->Grid->rowCount(), 0);
        QVERIFY(w->Campo[0]->text().isEmpty());
        const QString estado = fVuelca(S("SELECT Codigo, NumLote FROM Ganado ORDER BY Codigo"));
        QCOMPARE(estado, S("ES0000000001|A\nES0000000002|DEST\nES0000000003|DEST"));
        QCOMPARE(fVuelca(S("SELECT NumLote FROM HistGana WHERE Codigo = 'ES0000000002' ORDER BY NumRegis")),
                 S("VIEJ\nDEST"));
        QVector<QVector<QVariant>> m;
        long n = 0;
        QVERIFY(gConFiches().fDameMatriz(S("SELECT Lote, FecAlta, FecBaja FROM Corrales WHERE Codigo = 'ES0000000002' "
                                           "ORDER BY FecAlta"),
                                         m, n));
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[0][0].toString(), S("B"));
        QCOMPARE(fFechaDeValor(m[0][2]), D("10/04/2024"));
        QCOMPARE(m[1][0].toString(), S("DEST"));
        QCOMPARE(fFechaDeValor(m[1][1]), D("10/04/2024"));
        QVERIFY(m[1][2].isNull());
        QCOMPARE(fVuelca(S("SELECT COUNT(*) FROM Corrales WHERE Codigo = 'ES0000000001'")), S("1"));
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(S("Corral Destino: NAVE DE CEBO NUMERO")), qPrintable(texto));
        QVERIFY(texto.contains(S("Fecha: 10/04/2024")));
        QVERIFY(texto.contains(S("ES0000000002")) && texto.contains(S("ES0000000003")));
        QVERIFY(!texto.contains(S("ES0000000001")));
    }

    // A reader file: once the reader subsystem offers one, its tags are looked up and listed
    // in file order, an unknown one refused with the tag message.
    void terminal() {
        gEnganches().frmDatTerminal = [](QStringList& crotales, bool& ok, const QString& tipo, QString& fichero) {
            QCOMPARE(tipo, S("Lotes"));
            crotales = {S("ES0000000002"), S("ES0000000099"), S("ES0000000003")};
            fichero = S("F1");
            ok = true;
        };
        clsMensajesGuion guion;
        QPointer<ATrasLot> w = fAbre();
        QVERIFY(w);
        QVERIFY(w->btnTerminal->isEnabled());
        QVERIFY(fCampo(w, 0, S("DEST")));
        guion.pEncola(Boton::Aceptar);
        w->btnTerminal->click();
        gEnganches().frmDatTerminal = nullptr;
        QCOMPARE(w->Grid->rowCount(), 2);
        QCOMPARE(w->Grid->item(0, 0)->text(), S("ES0000000003"));
        QCOMPARE(w->Grid->item(1, 0)->text(), S("ES0000000002"));
        QVERIFY(guion.textos().last().startsWith(S("¡¡Error!!. Codigo no Existe.- ES0000000099")));
        QCOMPARE(w->Campo[1]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
    }

    // A save without a destination pen (never left forward) moves no animal out of its pen.
    void sinDestino() {
        clsMensajesGuion guion;
        QPointer<ATrasLot> w = fAbre();
        QVERIFY(w);
        QVERIFY(fCampo(w, 2, S("ES0000000001")));
        const QString antes = fEstado();
        guion.pEncola(Boton::Aceptar);
        w->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Nº de lote Incorrecto.")});
        QCOMPARE(fEstado(), antes);
        QCOMPARE(w->Grid->rowCount(), 1);
    }

    // The feed capture: pens A then B (as the list shows them) give A to no pen, then B to the
    // destination, each with every ticked animal, after the user is told.
    void piensos() {
        QList<tLlamadaPiensos> llamadas;
        gEnganches().pPiensosTraspaso = [&](const QString& viejo, const QString& nuevo, const QDate& fecha, int n) {
            QCOMPARE(fecha, D("10/04/2024"));
            llamadas.append({viejo, nuevo, n});
        };
        clsMensajesGuion guion;
        QPointer<ATrasLot> w = fAbre();
        QVERIFY(w);
        QVERIFY(w->chkPiensos->isEnabled());
        w->chkPiensos->setChecked(true);
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("LTrasLotPiensos"));
        QVERIFY(fCampo(w, 0, S("DEST")));
        QVERIFY(fCampo(w, 1, S("10/04/2024")));
        QVERIFY(fCampo(w, 2, S("ES0000000002")));  // pen B
        QVERIFY(fCampo(w, 2, S("ES0000000001")));  // pen A, shown first
        QVERIFY(fCampo(w, 2, S("ES0000000003")));  // pen A
        w->Grid->item(0, 5)->setCheckState(Qt::Unchecked);
        guion.pEncolaVarias(2, Boton::Aceptar);
        w->LPBoton(2);
        QCOMPARE(guion.textos(), (QStringList{S("Primero Cambiaremos los Piensos de los Corrales de Origen"),
                                              S("Traspaso realizado.")}));
        QCOMPARE(llamadas.size(), 2);
        QCOMPARE(llamadas[0].loteViejo, S("A"));
        QCOMPARE(llamadas[0].loteNuevo, QString());
        QCOMPARE(llamadas[0].animales, 2);
        QCOMPARE(llamadas[1].loteViejo, S("B"));
        QCOMPARE(llamadas[1].loteNuevo, S("DEST"));
        QCOMPARE(llamadas[1].animales, 2);
        // a whole pen: one call from its pen to the destination
        bool aviso = true;
        const QVector<tLlamadaPiensos> una =
            fLlamadasPiensos({{S("X1"), {}, {}, {}, S("A"), true}, {S("X2"), {}, {}, {}, S("A"), false}}, true, S("DEST"), aviso);
        QVERIFY(!aviso);
        QCOMPARE(una.size(), 1);
        QCOMPARE(una[0].loteViejo, S("A"));
        QCOMPARE(una[0].loteNuevo, S("DEST"));
        QCOMPARE(una[0].animales, 1);
    }

    // The second animal's pen period is refused: nothing of the transfer is written, the list
    // stays for another try, and the same save then moves all of it.
    void todoONada() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<ATrasLot> w = fAbre();
        QVERIFY(w);
        w->mRutaExporta = QDir(m_salida.path()).filePath(S("LTrasLotFallo"));
        QVERIFY(fCampo(w, 0, S("DEST")));
        QVERIFY(fCampo(w, 1, S("10/04/2024")));
        QVERIFY(fCampo(w, 2, S("ES0000000003")));
        QVERIFY(fCampo(w, 2, S("ES0000000002")));
        QVERIFY(fCampo(w, 2, S("ES0000000001")));
        const QString antes = fEstado();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("Corrales"), S("INSERT"), S("NEW.Codigo = 'ES0000000002'")));
        guion.pLimpia();
        w->LPBoton(2);
        QCOMPARE(fEstado(), antes);
        QVERIFY(!guion.textos().contains(S("Traspaso realizado.")));
        QVERIFY(!guion.dialogos().isEmpty());
        QCOMPARE(w->Grid->rowCount(), 3);
        pQuitaRechazo(gConFiches(), S("Corrales"));
        guion.pLimpia();
        w->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Traspaso realizado.")});
        QCOMPARE(fVuelca(S("SELECT DISTINCT NumLote FROM Ganado")), S("DEST"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_traslotes>(argc, argv);
}

#include "tst_traslotes.moc"
