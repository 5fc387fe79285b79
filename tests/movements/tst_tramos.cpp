// A farm's age and retention limits on both back-ends: the record window that command 1067's
// generic window opens (the farm code and its name, the checks of the seven fields, the save
// that replaces the row), and the one reader of the limits (a maximum reached, a minimum of 0
// or empty, a farm without a row, a limit with decimals after a point or a comma) through the
// entry questions.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsPreguntasPrueba.h"
#include "clsTablasSistema.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "herd/TramosAltBaja.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "movements/entradas/ui/VentanasEntradas.h"
#include "movements/entradas/ui/frmTramos.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

class tst_tramos : public QObject {
    Q_OBJECT
public:
    explicit tst_tramos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QPointer<frmGenerico> g;

    frmTramos* fAbre(int accion) {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1067);
        g = m_anfitrion.ventanas.isEmpty() ? nullptr : qobject_cast<frmGenerico*>(m_anfitrion.ventanas.first().data());
        if (!g) return nullptr;
        if (accion == 2) g->elGrid->setCurrentCell(0, 0);
        g->pAccion(accion);
        return fVentanaAbierta<frmTramos>();
    }
    bool fFila(const char* farm, const char* alta, const char* minAlta) {
        return gConTablas().fEjecuta(S("INSERT INTO TramosAltBaja (Explotacion, ContaAlta, ContaBaja, ContaReten, ContaCerti, "
                                       "MesesMinAlta, MesesMinBaja) VALUES (?, ?, '22', '2', '3', ?, '0')"),
                                     {S(farm), S(alta), S(minAlta)});
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fCreaDatosMaestros(error, m_motor);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Tablas SET PK = 'Explotacion' WHERE Nombre = 'TramosAltBaja'")));
        gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '5'"));
        QVERIFY(fAnadeExplotacion(gConEmpresas(), 5, S("GRANJA CINCO")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasEntradas();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        m_datos.reset();
        pCierraSesionPrueba();
    }
    void init() { QVERIFY(gConTablas().fEjecuta(S("DELETE FROM TramosAltBaja"))); }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
    }

    // A new row: "5" becomes "05" with the farm's name; a farm that is not coded; the month
    // fields' checks; the row stored; a second row for the farm is refused.
    void nuevaFila() {
        clsMensajesGuion mensajes;
        QPointer<frmTramos> f = fAbre(1);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Tramos Verificación Altas/Bajas"));
        bool ack = true;
        f->Campo[0]->setText(S("8"));
        mensajes.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), 0, ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos().last(), S("Explotación no codificado"));
        QCOMPARE(f->lblExplota->text(), QString());
        f->Campo[0]->setText(S("5"));
        f->LPVerifCampo(S("LostFocus"), 0, ack = true);
        QVERIFY(ack);
        QCOMPARE(f->Campo[0]->text(), S("05"));
        QCOMPARE(f->lblExplota->text(), S("GRANJA CINCO"));
        // every month field: empty, then a text, the exits' minimum among them
        for (int i = 1; i <= 6; ++i) f->Campo[i]->setText(S("3"));
        for (int i : {1, 6}) {
            f->Campo[i]->clear();
            mensajes.pEncola(Boton::Aceptar);
            f->LPBoton(2);
            QVERIFY(f);
            QCOMPARE(mensajes.textos().last(), S("Este campo no puede ser vacio"));
            f->Campo[i]->setText(S("doce"));
            mensajes.pEncola(Boton::Aceptar);
            f->LPBoton(2);
            QVERIFY(f);
            QCOMPARE(mensajes.textos().last(), S("El valor en meses debe de ser numérico"));
            f->Campo[i]->setText(S("3"));
        }
        QCOMPARE(fCuentaFilas(gConTablas(), S("TramosAltBaja")), 0);
        f->Campo[1]->setText(S("12"));
        f->LPBoton(2);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Explotacion, ContaAlta, ContaBaja, MesesMinBaja FROM TramosAltBaja")),
                 (QVector<QStringList>{{S("05"), S("12"), S("3"), S("3")}}));
        if (g) g->close();
        // the same farm again
        f = fAbre(1);
        QVERIFY(f);
        f->Campo[0]->setText(S("5"));
        mensajes.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), 0, ack = true);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos().last(), S("Este código ya existe"));
        QCOMPARE(mensajes.pendientes(), 0);
    }

    // Saving a shown row replaces it; its farm field stays closed.
    void reemplazaFila() {
        QVERIFY(fFila("05", "12", "0"));
        clsMensajesGuion mensajes;
        QPointer<frmTramos> f = fAbre(2);
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), S("05"));
        QVERIFY(!f->Campo[0]->isEnabled());
        f->Campo[1]->setText(S("14"));
        f->LPBoton(2);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Explotacion, ContaAlta, ContaBaja FROM TramosAltBaja")),
                 (QVector<QStringList>{{S("05"), S("14"), S("22")}}));
        QCOMPARE(mensajes.textos(), QStringList());
    }

    // The entry questions of one animal against the farm's row.
    void limitesAlta_data() {
        QTest::addColumn<QString>("conta");    // ContaAlta; "-" no row at all
        QTest::addColumn<QString>("minimo");   // MesesMinAlta
        QTest::addColumn<QString>("alta");     // entry date of an animal born 15/01/2023
        QTest::addColumn<QStringList>("preguntas");
        const QString maximo = S("Atención Crotal con edad igual o superior a 12 meses. ¿Desea Continuar (S/N)?");
        QTest::newRow("11 meses") << "12" << "0" << "14/01/2024" << QStringList();
        QTest::newRow("12 meses") << "12" << "0" << "15/01/2024" << QStringList{maximo};
        QTest::newRow("sin fila") << "-" << "" << "15/01/2025" << QStringList();
        QTest::newRow("mínimo vacío") << "99" << "" << "15/02/2023" << QStringList();
        QTest::newRow("mínimo 6")
            << "99" << "6" << "15/02/2023"
            << QStringList{S("Atención crotral con edad inferior a la establecida para Altas 6 meses. ¿Desea Continuar (S/N)?")};
        // a limit with decimals, after a point (older rows) or a comma (as typed): 2 months
        // reach a maximum of a month and a half, 10 months are not under a minimum of 2.5
        QTest::newRow("máximo 1.5") << "1.5" << "0" << "15/03/2023"
                                    << QStringList{S("Atención Crotal con edad igual o superior a 1.5 meses. ¿Desea Continuar (S/N)?")};
        QTest::newRow("máximo 1,5") << "1,5" << "0" << "15/03/2023"
                                    << QStringList{S("Atención Crotal con edad igual o superior a 1,5 meses. ¿Desea Continuar (S/N)?")};
        QTest::newRow("mínimo 2.5") << "99" << "2.5" << "15/11/2023" << QStringList();
        QTest::newRow("mínimo 2,5 a 2 meses")
            << "99" << "2,5" << "15/03/2023"
            << QStringList{S("Atención crotral con edad inferior a la establecida para Altas 2,5 meses. ¿Desea Continuar (S/N)?")};
    }
    void limitesAlta() {
        QFETCH(QString, conta);
        QFETCH(QString, minimo);
        QFETCH(QString, alta);
        QFETCH(QStringList, preguntas);
        if (conta != QLatin1String("-")) QVERIFY(fFila("05", conta.toUtf8().constData(), minimo.toUtf8().constData()));
        clsMensajesGuion mensajes;
        clsPreguntasPrueba preguntador;
        for (int i = 0; i < preguntas.size(); ++i) preguntador.respuestas << Boton::Si;
        const double edad = fMesesEntre(QDate::fromString(alta, S("dd/MM/yyyy")), QDate(2023, 1, 15));
        QVERIFY(fConfirmaLimitesAlta(S("05"), edad, preguntador));
        QCOMPARE(preguntador.textos(), preguntas);
        for (const clsPregunta& p : preguntador.puestas) {
            QCOMPARE(p.titulo, S("ATENCIÓN"));
            QCOMPARE(p.icono, Icono::Aviso);
        }
        // the core puts no dialog itself
        QVERIFY(mensajes.dialogos().isEmpty());
        // No stops the line
        if (!preguntas.isEmpty()) {
            preguntador.puestas.clear();
            preguntador.respuestas = {Boton::No};
            QVERIFY(!fConfirmaLimitesAlta(S("05"), edad, preguntador));
            QCOMPARE(preguntador.puestas.size(), 1);
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_tramos>(argc, argv);
}
#include "tst_tramos.moc"
