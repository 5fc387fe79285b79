// The associated codes of a dam through the generic window of command 1159, on both back-ends:
// a new row typed as a user does, a stored row with gaps, the save's rule of one code in use,
// every field check and its message, the farm list of the lookup (another farm's census read
// through a handle of the window's own), the catalogue row, and the listing LCodAso to PDF.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include "UsuarioPrueba.h"
#include "breeding/ui/VentanasCria.h"
#include "breeding/ui/frmCodAsoc.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "framework/ui/frmHelp.h"
#include "herd/ui/VentanasRebano.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(S(t), S("dd/MM/yyyy")); }
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

// An animal of the census of the farm the session is on.
bool fCenso(const QString& codigo, const QString& sexo) {
    return gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, Macho, IdExp, FechaNac, FechaAlt, NumAbre) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                                 {codigo, sexo, gConfiguracion().Explotacion.trimmed(), D("01/01/2018"),
                                  D("01/02/2018"), codigo.right(4)});
}

// A stored row of farm 07: codes by group (empty: none), one date and mark per group.
bool fFila(const QString& principal, const QStringList& codigos, const QVariantList& fechas = {},
           const QStringList& marcas = {}) {
    QVariantList v{principal};
    for (int k = 0; k < 4; ++k) {
        v << codigos.value(k) << fechas.value(k, QVariant(QMetaType::fromType<QDate>())) << QString()
          << marcas.value(k);
    }
    return gConFiches().fEjecuta(
        S("INSERT INTO CodAsoc (Codigo, Codigo01, FechaCambio01, Causa01, Actual01, Codigo02, FechaCambio02, Causa02, "
          "Actual02, Codigo03, FechaCambio03, Causa03, Actual03, Codigo04, FechaCambio04, Causa04, Actual04, IdExp) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '07')"),
        v);
}

const char* const kColumnas = "SELECT Codigo, Codigo01, FechaCambio01, Causa01, Actual01, Codigo02, FechaCambio02, "
                              "Actual02, Codigo03, Actual03, IdExp FROM CodAsoc ORDER BY Codigo";

}  // namespace

class tst_codAsoc : public QObject {
    Q_OBJECT
public:
    explicit tst_codAsoc(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    frmGenerico* fGenerico() {
        gConfiguracion().Teclas(1) = 115;  // F4, as the program sets it at start
        return fAbreComando<frmGenerico>(m_anfitrion, 1159);
    }
    // The generic window's "Nuevo" (no code) or "Modificar" on the row of a main code: the record
    // window it opens.
    frmCodAsoc* fAbreFicha(frmGenerico* g, const QString& codigo = QString()) {
        if (!g) return nullptr;
        if (!codigo.isEmpty()) {
            int fila = -1;
            for (int r = 0; r < g->elGrid->rowCount(); ++r)
                if (g->elGrid->item(r, 0) && g->elGrid->item(r, 0)->text().trimmed() == codigo) fila = r;
            if (fila < 0) return nullptr;
            g->elGrid->setCurrentCell(fila, 0);
            usuario::pClic(g->mAcciones.value(2));
        } else {
            usuario::pClic(g->mAcciones.value(1));
        }
        frmCodAsoc* f = fVentanaAbierta<frmCodAsoc>();
        if (f) {
            f->activateWindow();
            if (!QTest::qWaitForWindowActive(f)) qWarning("window not active");
        }
        return f;
    }
    void pVerifica(frmCodAsoc* f, int campo, const QString& texto, const QString& mensaje, const QString& queda) {
        clsMensajesGuion guion;
        if (!mensaje.isEmpty()) guion.pEncola(Boton::Aceptar);
        f->Campo[campo]->setText(texto);
        bool ack = true;
        f->LPVerifCampo(S("LostFocus"), campo, ack);
        QCOMPARE(guion.textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QCOMPARE(ack, mensaje.isEmpty());
        if (!queda.isNull()) QCOMPARE(f->Campo[campo]->text(), queda);
        if (!mensaje.isEmpty()) QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasRebano();
        pRegistraVentanasCria();
        // farms 02 and 07 with their files, 03 without one; the session on 07
        for (const char* g : {"02", "07"}) {
            QVERIFY(fCreaBaseSinAvisos(S(g)));
            QVERIFY(m_datos->fAbreSesion(S(g)));
            QVERIFY(fActualizaSinAvisos());
        }
        QVERIFY(m_datos->fAbreSesion(S("07")));
        const QPair<const char*, const char*> granjas[] = {{"2", "GRANJA DOS"}, {"3", "GRANJA TRES"}, {"7", "GRANJA SIETE"}};
        for (const auto& [id, nombre] : granjas) {
            QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = ?"), {S(id)}));
            QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES (?, ?)"), {S(id), S(nombre)}));
        }
    }
    void init() {
        for (const char* g : {"02", "07"}) {
            QVERIFY(m_datos->fAbreSesion(S(g)));
            for (const char* t : {"Ganado", "CodAsoc", "CabMadres"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        }
        QVERIFY(m_datos->fAbreSesion(S("02")));
        QVERIFY(fCenso(S("ES02"), S("H")));
        QVERIFY(fCenso(S("ES22"), S("H")));
        QVERIFY(fCenso(S("ES23"), S("M")));
        QVERIFY(m_datos->fAbreSesion(S("07")));
        for (const char* c : {"ES01", "ES05", "ES'9"}) QVERIFY(fCenso(S(c), S("H")));
        QVERIFY(fCenso(S("ES07"), S("M")));
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        pCierraVentanas<frmGenerico>(m_anfitrion);
    }
    void cleanupTestCase() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QLocale::setDefault(QLocale::c());
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // The main path: "Nuevo" in the generic window, a female of the census typed, her first
    // associated code with its reason and the mark "S"; leaving the empty second code asks to
    // accept and saves the row of the working farm with today's date.
    void filaNueva() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fGenerico();
        QVERIFY(g);
        QPointer<frmCodAsoc> f = fAbreFicha(g);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Códigos Asociados."));
        QCOMPARE(f->Tag, 128);
        QCOMPARE(f->Campo.size(), 17);
        QCOMPARE(f->NomListado, S("LCodAso"));
        QVERIFY(!g->isEnabled());
        QCOMPARE(f->LISTA->currentItem()->text(), S("07 GRANJA SIETE"));
        QCOMPARE(f->fExplotacionAyuda(), S("07"));
        QTRY_COMPARE(usuario::fFoco(), f->Campo[0]);
        usuario::pTeclea(S("es01"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[0]->text(), S("ES01"));
        QCOMPARE(usuario::fFoco(), f->Campo[1]);
        usuario::pTeclea(S("ES99"));
        usuario::pTecla(Qt::Key_Return);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[2]->text(), fHoy());
        usuario::pTeclea(S("CAMBIO DE CROTAL"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("s"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[4]->text(), S("S"));
        QCOMPARE(usuario::fFoco(), f->Campo[5]);
        QVERIFY(guion.dialogos().isEmpty());
        guion.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QCOMPARE(fFilasTexto(gConFiches(), S(kColumnas)),
                 (QVector<QStringList>{{S("ES01"), S("ES99"), fHoy(), S("CAMBIO DE CROTAL"), S("S"), QString(),
                                        QString(), QString(), QString(), QString(), S("07")}}));
        // emptied for the next dam
        QCOMPARE(f->Tag, 128);
        QVERIFY(f->Campo[0]->text().isEmpty());
        QVERIFY(f->Campo[0]->isEnabled());
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        // the generic window lists the row once the record window has closed
        usuario::pClic(f->Boton[0]);
        QTRY_VERIFY(!f);
        QVERIFY(g->isEnabled());
        QCOMPARE(g->elGrid->rowCount(), 1);
    }

    // Answering No to the question of the empty second code keeps the entry where it was.
    void codigoVacioSinAceptar() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fGenerico();
        QPointer<frmCodAsoc> f = fAbreFicha(g);
        QVERIFY(f);
        QTRY_COMPARE(usuario::fFoco(), f->Campo[0]);
        usuario::pTeclea(S("ES05"));
        for (const char* t : {"A1", "", "", "S"}) {
            usuario::pTecla(Qt::Key_Tab);
            usuario::pTeclea(S(t));
        }
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[5]);
        guion.pEncola(Boton::No);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QCOMPARE(usuario::fFoco(), f->Campo[5]);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CodAsoc")), 0);
    }

    // A stored row whose first code has no date and whose second date has no mark: loading it
    // shows today's date and "N" without a message and without changing the row; a save stores them.
    void filaConHuecos() {
        QVERIFY(fFila(S("ES01"), {S("A1"), S("A2")}, {QVariant(QMetaType::fromType<QDate>()), D("05/06/2024")},
                      {S("S"), QString()}));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fGenerico();
        QCOMPARE(g->elGrid->rowCount(), 1);
        QPointer<frmCodAsoc> f = fAbreFicha(g, S("ES01"));
        QVERIFY(f);
        QCOMPARE(f->Tag, 0);
        QVERIFY(!f->Campo[0]->isEnabled());
        QCOMPARE(f->Campo[0]->text(), S("ES01"));
        QCOMPARE(f->Campo[2]->text(), fHoy());
        QCOMPARE(f->Campo[6]->text(), S("05/06/2024"));
        QCOMPARE(f->Campo[8]->text(), S("N"));
        QVERIFY(guion.dialogos().isEmpty());
        const QVector<QStringList> guardada{{S("ES01"), S("A1"), QString(), QString(), S("S"), S("A2"), S("05/06/2024"),
                                             QString(), QString(), QString(), S("07")}};
        QCOMPARE(fFilasTexto(gConFiches(), S(kColumnas)), guardada);
        usuario::pClic(f->Boton[2]);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fFilasTexto(gConFiches(), S(kColumnas)),
                 (QVector<QStringList>{{S("ES01"), S("A1"), fHoy(), QString(), S("S"), S("A2"), S("05/06/2024"), S("N"),
                                        QString(), QString(), S("07")}}));
        QCOMPARE(f->Tag, 0);
        QCOMPARE(f->Campo[0]->text(), S("ES01"));
    }

    // The save wants one code in use on a filled code row, and only one.
    void unCodigoActual() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fGenerico();
        QPointer<frmCodAsoc> f = fAbreFicha(g);
        QVERIFY(f);
        f->Campo[0]->setText(S("ES01"));
        f->Campo[1]->setText(S("A1"));
        f->Campo[2]->setText(S("01/01/2024"));
        f->Campo[4]->setText(S("N"));
        f->Campo[8]->setText(S("S"));  // "S" beside an empty code
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos(), QStringList{S("No ha creado ningún código asociado actual. Marque la casilla de actual "
                                               "en el código correspondiente")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        guion.pLimpia();
        f->Campo[8]->clear();
        f->Campo[4]->setText(S("S"));
        f->Campo[9]->setText(S("A3"));
        f->Campo[10]->setText(S("01/02/2024"));
        f->Campo[12]->setText(S("S"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos(), QStringList{S("No puede tener dos códigos asociados activos.")});
        QCOMPARE(QApplication::focusWidget(), f->Campo[12]);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CodAsoc")), 0);
        // with the second mark taken off, both codes are stored
        guion.pLimpia();
        f->Campo[12]->setText(S("N"));
        usuario::pClic(f->Boton[2]);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo01, Actual01, Codigo03, FechaCambio03, Actual03 FROM CodAsoc")),
                 (QVector<QStringList>{{S("A1"), S("S"), S("A3"), S("01/02/2024"), S("N")}}));
    }

    // The main code of a new row: a female of any farm's census, not yet with a row.
    void codigoPrincipal_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("queda");
        QTest::newRow("vacío") << S("  ") << S("Este campo no puede ser vacio") << S("  ");
        QTest::newRow("en ningún censo") << S("es77") << S("Código no existe") << S("ES77");
        QTest::newRow("censo de la 02") << S("es22") << QString() << S("ES22");
        QTest::newRow("censo propio") << S("ES01") << QString() << S("ES01");
        QTest::newRow("con fila") << S("ES05") << S("Código ya dado de Alta.") << S("ES05");
        QTest::newRow("comilla") << S("es'9") << QString() << S("ES'9");
        QTest::newRow("comilla fuera") << S("ES'1") << S("Código no existe") << S("ES'1");
    }
    void codigoPrincipal() {
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        QFETCH(QString, queda);
        QVERIFY(fFila(S("ES05"), {S("B1")}, {D("01/01/2024")}, {S("S")}));
        QPointer<frmGenerico> g = fGenerico();
        QPointer<frmCodAsoc> f = fAbreFicha(g);
        QVERIFY(f);
        pVerifica(f, 0, codigo, mensaje, queda);
        // a stored row's main code is only required
        f->Tag = 0;
        pVerifica(f, 0, S("ES77"), QString(), S("ES77"));
    }

    // A new main code whose search meets a farm of the list with a file that cannot be read: the
    // read's error first, then the refusal; the farm's file then gone, the code is just unknown.
    void codigoPrincipalIlegible() {
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('8', 'OCHO')")));
        auto quita = qScopeGuard([] { gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '8'")); });
        QVERIFY(fFicheroGranjaIlegible(m_motor, *m_datos, S("08")));
        QPointer<frmGenerico> g = fGenerico();
        QPointer<frmCodAsoc> f = fAbreFicha(g);
        QVERIFY(f);
        {
            clsMensajesGuion guion;
            guion.pEncola(Boton::Aceptar);
            guion.pEncola(Boton::Aceptar);
            f->Campo[0]->setText(S("ES77"));
            bool ack = true;
            f->LPVerifCampo(S("LostFocus"), 0, ack);
            QVERIFY(!ack);
            QCOMPARE(guion.dialogos().size(), 2);
            QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
            QCOMPARE(guion.dialogos()[0].icono, Icono::Error);
            QVERIFY(!guion.textos()[0].trimmed().isEmpty());
            QVERIFY(guion.textos()[0] != S("Código no existe"));
            QCOMPARE(guion.textos()[1], S("Código no existe"));
            QCOMPARE(guion.dialogos()[1].icono, Icono::Aviso);
        }
        QVERIFY(fQuitaFicheroGranja(m_motor, *m_datos, S("08")));
        pVerifica(f, 0, S("ES77"), S("Código no existe"), S("ES77"));
    }

    // The associated codes: the first required, none carried by another dam, none twice.
    void codigosAsociados_data() {
        QTest::addColumn<bool>("nueva");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("primero vacío") << true << 1 << S(" ") << S("Este Código es Obligatorio");
        QTest::newRow("primero de otra") << true << 1 << S("X3") << S("Codigo Asociado con Nº ES05");
        QTest::newRow("primero de otra, guardada") << false << 1 << S("X3") << QString();
        QTest::newRow("segundo de otra") << true << 5 << S("x3") << S("Codigo Asociado con Nº ES05");
        QTest::newRow("cuarto de otra, comilla") << false << 13 << S("O'1") << S("Codigo Asociado con Nº ES05");
        QTest::newRow("segundo igual al primero") << true << 5 << S("A1") << S("Codigo ya introducido");
        QTest::newRow("cuarto igual al tercero") << false << 13 << S("A3") << S("Codigo ya introducido");
        QTest::newRow("tercero de la propia fila") << false << 9 << S("M3") << QString();
        QTest::newRow("tercero libre") << true << 9 << S("Z9") << QString();
    }
    void codigosAsociados() {
        QFETCH(bool, nueva);
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QVERIFY(fFila(S("ES05"), {S("B1"), S("O'1"), S("X3")}, {D("01/01/2024")}, {S("S")}));
        QVERIFY(fFila(S("ES01"), {S("A1"), QString(), S("M3")}, {D("01/01/2024")}, {S("S")}));
        QPointer<frmGenerico> g = fGenerico();
        QPointer<frmCodAsoc> f = fAbreFicha(g, nueva ? QString() : S("ES01"));
        QVERIFY(f);
        QCOMPARE(f->Tag, nueva ? 128 : 0);
        if (nueva) f->Campo[0]->setText(S("ES22"));
        QCOMPARE(f->Campo[0]->text(), S(nueva ? "ES22" : "ES01"));
        f->Campo[1]->setText(S("A1"));
        f->Campo[9]->setText(S("A3"));
        pVerifica(f, campo, texto, mensaje, QString());
    }

    // Associated codes that cannot be read refuse the field with the reason: a read that fails
    // is no proof that no other dam carries the code, nor that the main code has no row yet.
    void lecturaFallida_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("principal") << 0 << S("ES22");
        QTest::newRow("primero") << 1 << S("Z1");
        QTest::newRow("segundo") << 5 << S("Z2");
    }
    void lecturaFallida() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QPointer<frmGenerico> g = fGenerico();
        QPointer<frmCodAsoc> f = fAbreFicha(g);
        QVERIFY(f);
        if (campo != 0) f->Campo[0]->setText(S("ES22"));
        f->Campo[1]->setText(S("A1"));
        QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE CodAsoc RENAME TO CodAsocFuera")));
        auto vuelve = qScopeGuard([] { gConFiches().fEjecuta(S("ALTER TABLE CodAsocFuera RENAME TO CodAsoc")); });
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        f->Campo[campo]->setText(texto);
        bool ack = true;
        f->LPVerifCampo(S("LostFocus"), campo, ack);
        QVERIFY(!ack);
        QCOMPARE(guion.textos().size(), 1);
        QVERIFY(!guion.textos().first().trimmed().isEmpty());
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        vuelve.dismiss();
        QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE CodAsocFuera RENAME TO CodAsoc")));
        // readable again, the same value passes
        pVerifica(f, campo, texto, QString(), QString());
    }

    // The date, reason and mark of a group, beside its code.
    void grupos_data() {
        QTest::addColumn<QString>("codigo");  // code of group 2
        QTest::addColumn<QString>("fecha");   // its date
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("queda");
        const QString hoy = fHoy();
        QTest::newRow("motivo sin código") << QString() << QString() << 7 << S("ROTO")
                                           << S("Este campo no se puede rellenar sin haber digitado una codigo") << S("ROTO");
        QTest::newRow("motivo con código") << S("A2") << QString() << 7 << S("ROTO") << QString() << S("ROTO");
        QTest::newRow("fecha sin código") << QString() << QString() << 6 << S("010124")
                                          << S("Este campo no se puede rellenar sin haber digitado su código asociado")
                                          << S("010124");
        QTest::newRow("fecha vacía") << S("A2") << QString() << 6 << QString() << QString() << hoy;
        QTest::newRow("fecha corta") << S("A2") << QString() << 6 << S("010124") << QString() << S("01/01/2024");
        QTest::newRow("fecha mala") << S("A2") << QString() << 6 << S("311324") << S("Formato de Fecha Incorrecto")
                                    << QString();
        QTest::newRow("marca sin fecha") << S("A2") << QString() << 8 << S("N")
                                         << S("Este campo no se puede rellenar sin haber digitado una fecha") << S("N");
        QTest::newRow("marca vacía") << S("A2") << S("01/01/2024") << 8 << QString() << QString() << S("N");
        QTest::newRow("marca X") << S("A2") << S("01/01/2024") << 8 << S("x") << S("Debe ser S -> Si ó N -> No") << S("X");
        QTest::newRow("segunda S") << S("A2") << S("01/01/2024") << 8 << S("s")
                                   << S("No puede tener dos códigos asociados activos.") << S("S");
        QTest::newRow("primera S") << S("A2") << S("01/01/2024") << 4 << S("s") << QString() << S("S");
        QTest::newRow("primera fecha vacía") << QString() << QString() << 2 << QString() << QString() << hoy;
    }
    void grupos() {
        QFETCH(QString, codigo);
        QFETCH(QString, fecha);
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QFETCH(QString, queda);
        QPointer<frmGenerico> g = fGenerico();
        QPointer<frmCodAsoc> f = fAbreFicha(g);
        QVERIFY(f);
        f->Campo[0]->setText(S("ES01"));
        f->Campo[1]->setText(S("A1"));
        f->Campo[2]->setText(S("01/01/2023"));
        f->Campo[4]->setText(campo == 4 ? QString() : S("S"));
        f->Campo[5]->setText(codigo);
        f->Campo[6]->setText(fecha);
        pVerifica(f, campo, texto, mensaje, queda);
    }

    // The farm list: the lookup of the main code lists the chosen farm's females, read from
    // that farm's file; a farm without a file leaves the lookup where it was.
    void listaExplotaciones() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fGenerico();
        QPointer<frmCodAsoc> f = fAbreFicha(g);
        QVERIFY(f);
        QStringList entradas;
        for (int i = 0; i < f->LISTA->count(); ++i) entradas << f->LISTA->item(i)->text();
        QVERIFY2(entradas.contains(S("02 GRANJA DOS")) && entradas.contains(S("03 GRANJA TRES")), qPrintable(entradas.join(S(","))));
        const int fila02 = static_cast<int>(entradas.indexOf(S("02 GRANJA DOS")));
        const int fila03 = static_cast<int>(entradas.indexOf(S("03 GRANJA TRES")));
        QVERIFY(usuario::fClicEn(f->LISTA, f->LISTA->model()->index(fila02, 0)));
        QCOMPARE(f->fExplotacionAyuda(), S("02"));
        QTRY_COMPARE(usuario::fFoco(), f->Campo[0]);
        QVERIFY(f->Boton[7]->isEnabled());
        usuario::pTecla(Qt::Key_F1);
        QPointer<frmHelp> ayuda = fVentanaAbierta<frmHelp>();
        QTRY_VERIFY(ayuda = fVentanaAbierta<frmHelp>());
        QCOMPARE(ayuda->fFilas(), 2);
        QStringList codigos;
        const QAbstractItemModel* m = ayuda->linAyu->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->index(r, c).data().toString().startsWith(S("ES"))) {
                    codigos << m->index(r, c).data().toString();
                    break;
                }
        codigos.sort();
        QCOMPARE(codigos, (QStringList{S("ES02"), S("ES22")}));
        ayuda->close();
        // the session's farm connection still reads farm 07
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado")), 4);
        // farm 03 has no file
        guion.pEncola(Boton::Aceptar);
        QVERIFY(usuario::fClicEn(f->LISTA, f->LISTA->model()->index(fila03, 0)));
        QCOMPARE(guion.textos(), QStringList{S("No Existe la Explotacion: 03")});
        QCOMPARE(f->fExplotacionAyuda(), S("02"));
        QCOMPARE(f->LISTA->currentRow(), fila02);
        QVERIFY(f->fConexionAyuda());
        QVERIFY(f->fConexionAyuda()->fExiste(S("SELECT Codigo FROM Ganado WHERE Codigo = 'ES22'")));
    }

    // The catalogue row of CodAsoc, when missing, is put back as the schema declares it.
    void filaCatalogo() {
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Tablas WHERE Nombre = 'CodAsoc'")));
        QPointer<frmGenerico> g = fGenerico();
        QVERIFY(g);
        QPointer<frmCodAsoc> f = fAbreFicha(g);
        QVERIFY(f);
        QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT Nombre, Fichero, PK FROM Tablas WHERE Nombre = 'CodAsoc'")),
                 (QVector<QStringList>{{S("CodAsoc"), S("F"), S("codigo;IdExp")}}));
        QCOMPARE(f->Tag, 128);
    }

    // The listing of the generic window: every dam's codes with the dam card's data, page by page.
    void listado() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabMadres (Codigo, NumAbre, FechaNac, IdExp) VALUES "
                                        "('ES01', '0001', ?, '07')"),
                                      {D("03/04/2015")}));
        QVERIFY(fFila(S("ES01"), {S("A1"), S("A2")}, {D("01/01/2024"), D("02/02/2024")}, {S("N"), S("S")}));
        for (int i = 10; i < 22; ++i)
            QVERIFY(fFila(S("ES%1").arg(i), {S("C%1").arg(i)}, {D("01/03/2024")}, {S("S")}));
        QPointer<frmGenerico> g = fGenerico();
        QVERIFY(g);
        QTemporaryDir dir;
        g->mRutaExporta = dir.filePath(S("LCodAso"));
        usuario::pClic(g->mAcciones.value(4));
        const QString pdf = g->mRutaExporta + S(".pdf");
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        QVERIFY2(texto.contains(S("LISTADO DE CÓDIGOS ASOCIADOS")), qPrintable(texto));
        QVERIFY(texto.contains(S("ES01")));
        QVERIFY(texto.contains(S("0001")));
        QVERIFY(texto.contains(S("03/04/2015")));
        QVERIFY(texto.contains(S("02/02/2024")));
        QVERIFY(texto.contains(S("C21")));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 2);
        QVERIFY(texto.contains(S("Página 2 de 2")));
        QVERIFY(texto.contains(S("Total madres:")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_codAsoc>(argc, argv);
}

#include "tst_codasoc.moc"
