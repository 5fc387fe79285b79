// The master tables of the field registers, their record windows opened from the generic window
// of commands 1127, 1097, 1063, 1239 and 1240 on both back-ends: codes upper-cased and refused
// when they exist, a product's first free code (drawn again inside the save when another user
// took it), the additive's option and its authorisation, the centres' pool totals and postcodes,
// a farm's plots numbered from its own highest (two processes at once get two numbers), the
// untouched radio buttons, the delete of a product and of a fertiliser, and the printed lists
// compared page by page with their references.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QScopeGuard>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "GenericoPrueba.h"
#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Rutinas.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "registers/MaestrosRegistros.h"
#include "registers/ui/VentanasRegistros.h"
#include "registers/ui/frmMaestrosRegistros.h"
#include "platform/TextoFuente.h"

namespace {

// The child: saves a new plot of farm 99 once the parent writes a byte.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    QTextStream salida(stdout);
    salida << "listo\n";
    salida.flush();
    char c;
    if (std::fread(&c, 1, 1, stdin) != 1) return 4;
    qint64 numero = 0;
    int error = 0;
    QString descripcion;
    const bool ok = fGuardaTipoDisponibilidad(S(" Where NUMERO Is NULL  And IDEXP Is NULL "), true,
                                              {S("Numero"), S("Parcela")}, {QVariant(), S("P")}, numero, error,
                                              descripcion);
    salida << "grabado " << numero << "\n";
    salida.flush();
    pCierraSesionPrueba();
    return ok ? 0 : 1;
}
}  // namespace

class tst_maestrosregistros : public QObject {
    Q_OBJECT
public:
    explicit tst_maestrosregistros(MotorBD motor) : m_motor(motor) {}

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    QTemporaryDir m_salida;

    template <class T>
    T* fNueva(long comando, QPointer<frmGenerico>& g) {
        return qobject_cast<T*>(fNuevaFicha(comando, g));
    }
    // The record window of a new row, opened with "Nuevo" of the command's list.
    clsFichaCatalogo* fNuevaFicha(long comando, QPointer<frmGenerico>& g) {
        g = fAbreGenerico(m_anfitrion, comando);
        if (!g) return nullptr;
        usuario::pClic(g->mAcciones[1]);
        return fFichaAbierta<clsFichaCatalogo>();
    }
    // A new product's window whose code was left empty with Tab (it takes the first free one).
    frmProduCondi* fProductoNuevo(QPointer<frmGenerico>& g) {
        frmProduCondi* f = fNueva<frmProduCondi>(1063, g);
        if (f && usuario::fFoco() == f->Campo[0]) usuario::pTecla(Qt::Key_Tab);
        return f;
    }
    // The record window the list opened, once its first activation has put the focus in it.
    template <class T>
    static T* fFichaAbierta() {
        T* f = fVentanaAbierta<T>();
        for (int i = 0; f && f->PrimeraVez && i < 100; ++i) QTest::qWait(20);
        return f;
    }
    // The record window of a row of the command's list, opened with "Modificar".
    template <class T>
    T* fFichaDeComando(long comando, const QString& codigo, QPointer<frmGenerico>& g) {
        g = fAbreGenerico(m_anfitrion, comando);
        return g ? fFichaDeFila<T>(g, codigo) : nullptr;
    }
    // The record window of the list's row of that code, opened with "Modificar".
    template <class T>
    T* fFichaDeFila(frmGenerico* g, const QString& codigo) {
        if (!fEligeFilaGenerico(g, {codigo})) return nullptr;
        usuario::pClic(g->mAcciones[2]);
        return fFichaAbierta<T>();
    }

    // `texto` typed into `campo` and the field left while the shared table `tabla` cannot be
    // read: the field is refused with the reason, not with `incorrecto`, and keeps the focus.
    static void pSinTabla(clsMensajesGuion& guion, QLineEdit* campo, const QString& tabla, const QString& texto,
                          const QString& incorrecto) {
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE ") + tabla + S(" RENAME TO ") + tabla + S("Fuera")));
        const auto vuelve = qScopeGuard(
            [&tabla] { gConTablas().fEjecuta(S("ALTER TABLE ") + tabla + S("Fuera RENAME TO ") + tabla); });
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        campo->selectAll();
        usuario::pTeclea(texto);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos().size(), 1);
        QVERIFY(!guion.textos().first().trimmed().isEmpty());
        QVERIFY2(guion.textos().first() != incorrecto, qPrintable(guion.textos().first()));
        QCOMPARE(usuario::fFoco(), campo);
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        gConfiguracion().NombreExplotacion = S("GANADERÍA LOS ROBLES");
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasRegistros();
        gEnganches().fPideClaveAcceso = [] { return true; };
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM CodPos")));
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO CodPos (Pais, Codigo, SubCodPos, Poblacion, Provincia) VALUES "
              "('ES', '24001', '0', 'LEÓN', 'LEÓN'), ('ES', '24198', '0', 'VILLAOBISPO', 'LEÓN'), "
              "('ES', '24198', '1', 'ARMUNIA', 'LEÓN'), ('ES', '38001', '0', 'SANTA CRUZ DE TENERIFE', 'SANTA CRUZ DE TENERIFE')")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM AbrePost")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO AbrePost (Codigo, Descripcion) VALUES ('CL', 'CALLE')")));
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        m_datos.reset();
        pCierraSesionPrueba();
    }
    void init() {
        for (const char* t : {"Producto", "Biocida", "CentrosApli"})
            QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM TiposDisponibilidad")));
        clsFichaCatalogo::fEligeRegistro = [](const QString&, const QStringList&) { return 1; };
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<clsVentanaDatos*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "eb" is upper-cased and refused: the seeded row holds it; a new code is stored.
    void abonoOrganico() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmAbOrganico> f = fNueva<frmAbOrganico>(1127, g);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Abonos Orgánicos"));
        f->Campo[0]->setFocus();
        usuario::pTeclea(S("eb"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[0]->text(), S("EB"));
        QCOMPARE(guion.textos(), QStringList{S("Este código ya existe")});
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        f->Campo[0]->selectAll();
        usuario::pTecleaCampos({S("ov"), S("Estiercol de ovino joven")});
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Descripcion FROM AbOrganico WHERE Codigo = 'OV'")),
                 (QVector<QStringList>{{S("OV"), S("Estiercol de ovino joven")}}));
        // the delete of a fertiliser closes its window
        f = fFichaDeFila<frmAbOrganico>(g, S("OV"));
        QVERIFY(f);
        QVERIFY(!f->Campo[0]->isEnabled());
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QTRY_VERIFY(!f || !f->isVisible());
        QCOMPARE(fCuentaFilas(gConTablas(), S("AbOrganico WHERE Codigo = 'OV'")), 0);
        g->close();
    }

    void codigoLibre_data() {
        QTest::addColumn<QStringList>("existentes");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("none") << QStringList{} << S("0001");
        QTest::newRow("two") << QStringList{S("0001"), S("0002")} << S("0003");
    }
    // An empty product code takes the first free one; the additive "s" unlocks its authorisation.
    void codigoLibre() {
        QFETCH(QStringList, existentes);
        QFETCH(QString, esperado);
        for (const QString& c : existentes)
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Producto (Codigo, Descripcion, Aditivo) VALUES (?, 'P', 'N')"),
                                          {c}));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmProduCondi> f = fProductoNuevo(g);
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), esperado);
        usuario::pTecleaCampos({S("Pienso corrector")});
        usuario::pTeclea(S("s"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[2]->text(), S("S"));
        QVERIFY(f->Campo[3]->isEnabled());
        QCOMPARE(usuario::fFoco(), f->Campo[3]);
        // the authorisation is required
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos(), QStringList{S("Este campo no puede ser vacio")});
        QCOMPARE(usuario::fFoco(), f->Campo[3]);
        // typed past its column's 30 characters, the number stops at them and is stored
        usuario::pTecleaCampos({S("AUT-77-") + QString(30, QLatin1Char('X'))});
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Descripcion, Aditivo, NumAutorizacion FROM Producto "
                                             "WHERE Descripcion <> 'P'")),
                 (QVector<QStringList>{{esperado, S("Pienso corrector"), S("S"), S("AUT-77-") + QString(23, QLatin1Char('X'))}}));
        g->close();
    }

    // "X" is no additive value; an empty one is "N" and locks and empties the authorisation.
    void aditivo() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmProduCondi> f = fNueva<frmProduCondi>(1063, g);
        QVERIFY(f);
        f->Campo[2]->setFocus();
        usuario::pTeclea(S("X"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Debe ser : S=SI  ó N=NO ")});
        QCOMPARE(usuario::fFoco(), f->Campo[2]);
        f->Campo[3]->setText(S("ALGO"));
        f->Campo[2]->clear();
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[2]->text(), S("N"));
        QVERIFY(!f->Campo[3]->isEnabled());
        QCOMPARE(f->Campo[3]->text(), QString());
        g->close();
    }

    void codigos_data() {
        QTest::addColumn<long>("comando");
        QTest::addColumn<QString>("existente");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("biocide taken") << 1097L << S("INSERT INTO Biocida (Codigo, Descripcion) VALUES ('ES/RP-7', 'X')")
                                       << S("es/rp-7") << S("Este código ya existe");
        QTest::newRow("centre taken") << 1239L << S("INSERT INTO CentrosApli (Codigo, Nombre, CIF) VALUES ('C1', 'X', 'B1')")
                                      << S("c1") << S("Este código ya existe");
        QTest::newRow("fertiliser empty") << 1127L << QString() << QString() << S("Este campo no puede ser vacio");
        QTest::newRow("biocide empty") << 1097L << QString() << QString() << S("Este campo no puede ser vacio");
        QTest::newRow("centre empty") << 1239L << QString() << QString() << S("Este campo no puede ser vacio");
    }
    // A code that exists (typed in lower case) or an empty one is refused and keeps the focus;
    // nothing is stored.
    void codigos() {
        QFETCH(long, comando);
        QFETCH(QString, existente);
        QFETCH(QString, tecleado);
        QFETCH(QString, mensaje);
        if (!existente.isEmpty()) QVERIFY(gConTablas().fEjecuta(existente));
        const QString tabla = comando == 1127 ? S("AbOrganico") : comando == 1097 ? S("Biocida") : S("CentrosApli");
        const int antes = fCuentaFilas(gConTablas(), tabla);
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<clsFichaCatalogo> f = fNuevaFicha(comando, g);
        QVERIFY(f);
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        usuario::pTeclea(tecleado);
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(f->Campo[0]->text(), tecleado.toUpper());
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        QCOMPARE(fCuentaFilas(gConTablas(), tabla), antes);
        f->close();
        g->close();
    }

    // Leaving the centre's empty code for the second page is refused and brings the first page
    // back; with a code the second page opens at the pools.
    void centroSinCodigo() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmCentros> f = fNueva<frmCentros>(1239, g);
        QVERIFY(f);
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        QTabBar* pestanas = f->TabControl->tabBar();
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(pestanas, Qt::LeftButton, Qt::NoModifier, pestanas->tabRect(1).center());
        QCOMPARE(guion.textos(), QStringList{S("Este campo no puede ser vacio")});
        QCOMPARE(f->TabControl->currentIndex(), 0);
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        usuario::pTeclea(S("c9"));
        QTest::mouseClick(pestanas, Qt::LeftButton, Qt::NoModifier, pestanas->tabRect(1).center());
        QCOMPARE(f->TabControl->currentIndex(), 1);
        QCOMPARE(usuario::fFoco(), f->Campo[22]);
        QCOMPARE(f->Campo[0]->text(), S("C9"));
        QCOMPARE(guion.dialogos().size(), 1);
        f->close();
        g->close();
    }

    void borraCierra_data() {
        QTest::addColumn<long>("comando");
        QTest::addColumn<QString>("fila");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("fertiliser") << 1127L << S("INSERT INTO AbOrganico (Codigo, Descripcion) VALUES ('ZZ', 'ZETA')")
                                    << S("ZZ");
        QTest::newRow("biocide") << 1097L << S("INSERT INTO Biocida (Codigo, Descripcion) VALUES ('ES/B-1', 'BIO')")
                                 << S("ES/B-1");
        QTest::newRow("centre") << 1239L << S("INSERT INTO CentrosApli (Codigo, Nombre, CIF) VALUES ('C7', 'SIETE', 'B7')")
                                << S("C7");
        QTest::newRow("plot") << 1240L
                              << S("INSERT INTO TiposDisponibilidad (Numero, Parcela, IdExp) VALUES (7, 'P7', '99')")
                              << S("7");
    }
    // "Borrar" in a record window: No keeps the row and the window; Yes deletes the row and
    // closes the window, and the list no longer shows it.
    void borraCierra() {
        QFETCH(long, comando);
        QFETCH(QString, fila);
        QFETCH(QString, codigo);
        clsConexionBD& con = comando == 1240 ? gConFiches() : gConTablas();
        QVERIFY(con.fEjecuta(fila));
        const QString tabla = fila.section(QLatin1Char(' '), 2, 2);
        const QString clave = comando == 1240 ? S("Numero = 7") : S("Codigo = ") + fEntreComillas(codigo);
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<clsFichaCatalogo> f = fFichaDeComando<clsFichaCatalogo>(comando, codigo, g);
        QVERIFY(f);
        guion.pEncola(Boton::No);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QVERIFY(f && f->isVisible());
        QCOMPARE(fCuentaFilas(con, tabla + S(" WHERE ") + clave), 1);
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QTRY_VERIFY(!f || !f->isVisible());
        QCOMPARE(fCuentaFilas(con, tabla + S(" WHERE ") + clave), 0);
        QVERIFY(!fEligeFilaGenerico(g, {codigo}));
        g->close();
    }

    void codigoProducto_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("lower case") << S("ab") << QString() << S("AB");
        QTest::newRow("taken") << S("0005") << S("Este código ya existe") << QString();
    }
    // A code typed and saved with F4 without leaving the field is upper-cased and refused when
    // it exists, as on leaving it.
    void codigoProducto() {
        QFETCH(QString, tecleado);
        QFETCH(QString, mensaje);
        QFETCH(QString, guardado);
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Producto (Codigo, Descripcion, Aditivo) VALUES ('0005', 'CINCO', 'N')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmProduCondi> f = fNueva<frmProduCondi>(1063, g);
        QVERIFY(f);
        f->Campo[1]->setFocus();
        usuario::pTecleaCampos({S("NUEVO"), S("N")});
        f->Campo[0]->setFocus();
        usuario::pTeclea(tecleado);
        guion.pEncola(Boton::Si);
        if (!mensaje.isEmpty()) guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_F4);
        QStringList esperados{S("¿Conforme con los datos (S/N)?")};
        if (!mensaje.isEmpty()) esperados << mensaje;
        QCOMPARE(guion.textos(), esperados);
        if (guardado.isEmpty()) {
            QVERIFY(f);
            QCOMPARE(usuario::fFoco(), f->Campo[0]);
            QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Descripcion FROM Producto")),
                     (QVector<QStringList>{{S("0005"), S("CINCO")}}));
            f->close();
        } else {
            QTRY_VERIFY(!f);
            QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Descripcion FROM Producto ORDER BY Descripcion")),
                     (QVector<QStringList>{{S("0005"), S("CINCO")}, {guardado, S("NUEVO")}}));
        }
        g->close();
    }

    // With every code from 1 to 9999 taken an empty code is refused: no product without a code.
    void sinCodigoLibre() {
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO Producto (Codigo, Descripcion, Aditivo) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
              "SELECT i + 1 FROM n WHERE i < 9999) SELECT CAST(i AS VARCHAR(4)), 'P', 'N' FROM n")));
        QCOMPARE(fCuentaFilas(gConTablas(), S("Producto")), 9999);
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmProduCondi> f = fNueva<frmProduCondi>(1063, g);
        QVERIFY(f);
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Este campo no puede ser vacio")});
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        f->Campo[1]->setText(S("SIN CODIGO"));
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos(), QStringList{S("Este campo no puede ser vacio")});
        QVERIFY(f);
        QCOMPARE(fCuentaFilas(gConTablas(), S("Producto")), 9999);
        f->close();
        g->close();
    }

    // A proposed code that another user took meanwhile is proposed again inside the save.
    void codigoTomadoEntretanto() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmProduCondi> f = fProductoNuevo(g);
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), S("0001"));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Producto (Codigo, Descripcion, Aditivo) VALUES ('0001', 'OTRO', 'N')")));
        usuario::pTecleaCampos({S("MIO")});
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Descripcion FROM Producto ORDER BY Codigo")),
                 (QVector<QStringList>{{S("0001"), S("OTRO")}, {S("0002"), S("MIO")}}));
        QVERIFY(guion.dialogos().isEmpty());
        g->close();
    }

    // Deleting a product leaves an empty new row in its window.
    void borraProducto() {
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Producto (Codigo, Descripcion, Aditivo) VALUES ('0005', 'CINCO', 'N')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmProduCondi> f = fFichaDeComando<frmProduCondi>(1063, S("0005"), g);
        QVERIFY(f);
        QCOMPARE(f->Campo[1]->text(), S("CINCO"));
        guion.pRespondeSiempre(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(fCuentaFilas(gConTablas(), S("Producto")), 0);
        QVERIFY(f && f->isVisible());
        QVERIFY(fTieneBit(f->Tag, EstadoTag::Alta));
        QCOMPARE(f->Campo[1]->text(), QString());
        QVERIFY(f->Campo[0]->isEnabled());
        f->close();
        g->close();
    }

    // After a delete the window's new row names no stored row: a product another user gave the
    // deleted code meanwhile stays when the new one is saved.
    void borraProductoYOtroNuevo() {
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Producto (Codigo, Descripcion, Aditivo) VALUES ('0005', 'CINCO', 'N')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmProduCondi> f = fFichaDeComando<frmProduCondi>(1063, S("0005"), g);
        QVERIFY(f);
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QVERIFY(f && fTieneBit(f->Tag, EstadoTag::Alta));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Producto (Codigo, Descripcion, Aditivo) VALUES ('0005', 'AJENO', 'N')")));
        usuario::pClic(f->Campo[0]);
        usuario::pTecleaCampos({S(""), S("MIO"), S("N")});
        QCOMPARE(f->Campo[0]->text(), S("0001"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Descripcion FROM Producto ORDER BY Codigo")),
                 (QVector<QStringList>{{S("0001"), S("MIO")}, {S("0005"), S("AJENO")}}));
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        g->close();
    }

    // The list of plots is the working farm's: another farm's plot (which the record window
    // could not open) is not offered.
    void parcelasDeLaExplotacion() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO TiposDisponibilidad (Numero, Parcela, IdExp) VALUES (40, 'AJENA', "
                                        "'05'), (3, 'MIA', '99')")));
        QPointer<frmGenerico> g = fAbreGenerico(m_anfitrion, 1240);
        QVERIFY(g);
        QCOMPARE(g->elGrid->rowCount(), 1);
        QVERIFY(!fEligeFilaGenerico(g, {S("40")}));
        QVERIFY(fEligeFilaGenerico(g, {S("3")}));
        g->close();
    }

    // The pool total, a postcode of two towns, an unknown one, a wrong street type and the boxes.
    void centro() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmCentros> f = fNueva<frmCentros>(1239, g);
        QVERIFY(f);
        f->Campo[0]->setFocus();
        usuario::pTecleaCampos({S("c1"), S("Centro uno")});
        usuario::pTeclea(S("zz"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Abreviatura postal incorrecta")});
        // abbreviations that cannot be read are said as such, not as a wrong abbreviation
        pSinTabla(guion, f->Campo[2], S("AbrePost"), S("cl"), S("Abreviatura postal incorrecta"));
        if (QTest::currentTestFailed()) return;
        f->Campo[2]->selectAll();
        // the street stops at its column's 50 characters
        usuario::pTecleaCampos({S("cl"), S("Mayor ") + QString(54, QLatin1Char('M')), S("3")});
        QCOMPARE(usuario::fFoco(), f->Campo[5]);
        usuario::pTeclea(S("99999"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos().last(), S("Código postal incorrecto"));
        // nor postcodes that cannot be read as a wrong postcode (the town stays empty)
        pSinTabla(guion, f->Campo[5], S("CodPos"), S("24001"), S("Código postal incorrecto"));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(f->Campo[6]->text(), QString());
        f->Campo[5]->selectAll();
        QStringList ofrecidas;
        clsFichaCatalogo::fEligeRegistro = [&ofrecidas](const QString&, const QStringList& filas) {
            ofrecidas = filas;
            return 1;
        };
        usuario::pTeclea(S("24198"));
        usuario::pTecla(Qt::Key_Tab);
        // the two towns of the postcode are offered; the second chosen
        QCOMPARE(ofrecidas.size(), 2);
        QVERIFY2(ofrecidas[0].contains(S("VILLAOBISPO")) && ofrecidas[1].contains(S("ARMUNIA")),
                 qPrintable(ofrecidas.join(S(" | "))));
        QCOMPARE(f->Campo[6]->text(), S("ARMUNIA"));
        QCOMPARE(f->Campo[7]->text(), S("1"));
        QCOMPARE(f->Campo[8]->text(), S("LEÓN"));
        // the town and province of the location are stored whole, however long
        usuario::pClic(f->Campo[18]);
        usuario::pTeclea(S("38001"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[20]->text(), S("SANTA CRUZ DE TENERIFE"));
        QCOMPARE(f->Campo[21]->text(), S("SANTA CRUZ DE TENERIFE"));
        usuario::pClic(f->Campo[9]);
        usuario::pTecleaCampos({S("987000000"), S("B24000000"), S("ANA")});
        // Enter in the e-mail goes on to the second page, at the pools
        usuario::pTeclea(S("ana@example.org"));
        usuario::pTecla(Qt::Key_Return);
        QCOMPARE(f->TabControl->currentIndex(), 1);
        QCOMPARE(usuario::fFoco(), f->Campo[22]);
        // Up in the pools goes back to the e-mail on the first page
        usuario::pTecla(Qt::Key_Up);
        QCOMPARE(f->TabControl->currentIndex(), 0);
        QCOMPARE(usuario::fFoco(), f->Campo[12]);
        usuario::pTecla(Qt::Key_Down);
        QCOMPARE(usuario::fFoco(), f->Campo[22]);
        usuario::pTecleaCampos({S("2"), S("1500"), S("2000")});
        QCOMPARE(f->Campo[23]->text(), S("1.500"));
        QCOMPARE(f->Campo[28]->text(), S("3.500"));
        usuario::pClic(f->chkBandas);
        QCOMPARE(f->Campo[14]->text(), S("S"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, AbrePostal, Direccion, CodPos, SubCodPos, Localidad, BN1, BN2, "
                                             "Bandas, MunicipiUbi, ProvinciaUbi FROM CentrosApli")),
                 (QVector<QStringList>{{S("C1"), S("CL"), S("Mayor ") + QString(44, QLatin1Char('M')), S("24198"), S("1"),
                                        S("ARMUNIA"), S("1500"), S("2000"), S("S"), S("SANTA CRUZ DE TENERIFE"),
                                        S("SANTA CRUZ DE TENERIFE")}}));
        g->close();
    }

    // The first plot of the farm takes 1, the next the farm's highest + 1 whatever other farms
    // hold; radio buttons never clicked store nothing.
    void parcelas() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO TiposDisponibilidad (Numero, Parcela, IdExp) VALUES (40, 'X', '05')")));
        clsMensajesGuion guion;
        for (int vez = 1; vez <= 2; ++vez) {
            QPointer<frmGenerico> g;
            QPointer<frmTiposDisponibilidad> f = fNueva<frmTiposDisponibilidad>(1240, g);
            QVERIFY(f);
            f->Campo[1]->setFocus();
            usuario::pTecleaCampos({S("12"), S("4")});
            QCOMPARE(usuario::fFoco(), f->Campo[2]);
            usuario::pTeclea(S("24001"));
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(f->Campo[3]->text(), S("LEÓN"));
            f->Campo[6]->setFocus();
            usuario::pTecleaCampos({S("12345")});
            QCOMPARE(f->Campo[6]->text(), S("12.345"));
            if (vez == 2) {
                usuario::pClic(f->rdoTipo[1]);
                usuario::pClic(f->rdoPropia[0]);
            }
            usuario::pClic(f->Boton[2]);
            QTRY_VERIFY(!f);
            g->close();
        }
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Numero, Parcela, Poligono, Municipio, SAU, Tipo, PropiaCedi FROM "
                                             "TiposDisponibilidad WHERE IdExp = '99' ORDER BY Numero")),
                 (QVector<QStringList>{{S("1"), S("12"), S("4"), S("LEÓN"), S("12345"), QString(), QString()},
                                       {S("2"), S("12"), S("4"), S("LEÓN"), S("12345"), S("R"), S("P")}}));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A plot changed keeps its number and its radio buttons' letters; the farm keeps one row.
    void modificaParcela() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO TiposDisponibilidad (Numero, Parcela, Poligono, SAU, Tipo, "
                                        "PropiaCedi, IdExp) VALUES (3, '12', '4', 35, 'S', 'C', '99')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmTiposDisponibilidad> f = fFichaDeComando<frmTiposDisponibilidad>(1240, S("3"), g);
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), S("3"));
        QCOMPARE(f->Campo[6]->text(), S("35"));
        QVERIFY(f->rdoTipo[0]->isChecked() && f->rdoPropia[1]->isChecked());
        usuario::pClic(f->Campo[1]);
        f->Campo[1]->selectAll();
        usuario::pTeclea(S("13"));
        usuario::pClic(f->rdoPropia[0]);
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Numero, Parcela, Poligono, SAU, Tipo, PropiaCedi FROM "
                                             "TiposDisponibilidad WHERE IdExp = '99'")),
                 (QVector<QStringList>{{S("3"), S("13"), S("4"), S("35"), S("S"), S("P")}}));
        QVERIFY(guion.dialogos().isEmpty());
        g->close();
    }

    // Two processes saving a new plot at once get 1 and 2.
    void dosProcesosParcela() {
        QObject padre;
        QList<QProcess*> hijos;
        for (int i = 0; i < 2; ++i) {
            auto* p = new QProcess(&padre);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(), {S("--escritor"), m_datos->fCarpeta()});
            hijos << p;
        }
        for (QProcess* p : hijos) QVERIFY(fEsperaLinea(p, "listo"));
        for (QProcess* p : hijos) p->write("x");
        for (QProcess* p : hijos) {
            p->closeWriteChannel();
            QVERIFY(p->waitForFinished(300000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     qPrintable(QString::number(p->exitCode())));
        }
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Numero FROM TiposDisponibilidad WHERE IdExp = '99' ORDER BY Numero")),
                 (QVector<QStringList>{{S("1")}, {S("2")}}));
    }

    void listados_data() {
        QTest::addColumn<long>("comando");
        QTest::addColumn<QString>("listado");
        QTest::newRow("fertilisers") << 1127L << S("LAbonoOrg");
        QTest::newRow("biocides") << 1097L << S("LBiocida");
        QTest::newRow("products") << 1063L << S("LProduCondi");
        QTest::newRow("plots") << 1240L << S("LAnexoIII");
    }
    // The lists of the generic window, page by page.
    void listados() {
        QFETCH(long, comando);
        QFETCH(QString, listado);
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Biocida (Codigo, Descripcion) VALUES ('ES/RP-2020-18', 'RATICIDA "
                                        "PLUS'), ('ES/MR-2019-02', 'INSECTICIDA O''BRIEN')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Producto (Codigo, Descripcion, Aditivo, NumAutorizacion, "
                                        "Observaciones) VALUES ('0001', 'CORRECTOR MINERAL', 'S', 'E-123', 'Bolsas "
                                        "de 25 kg'), ('0002', 'PAJA', 'N', '', '')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO TiposDisponibilidad (Numero, Parcela, Poligono, Municipio, Provincia, "
                                        "SAU, Tipo, PropiaCedi, IdExp) VALUES (1, '12', '4', 'LEÓN', 'LEÓN', 35, 'S', "
                                        "'P', '99'), (2, '77', '9', 'ARMUNIA', 'LEÓN', 120, 'R', 'C', '99')")));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::No);
        QPointer<frmGenerico> g = fAbreGenerico(m_anfitrion, comando);
        QVERIFY(g);
        g->mRutaExporta = QDir(m_salida.path()).filePath(listado);
        usuario::pClic(g->mAcciones[4]);
        const QString pdf = g->mRutaExporta + S(".pdf");
        QVERIFY2(QFile::exists(pdf), qPrintable(guion.textos().join(S(" | "))));
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("registers/impresos/") + listado + S(".txt")),
                                 clsFicherosInforme::fTextoPdf(pdf), 1, error),
                 qPrintable(error));
        g->close();
    }

    // The centre's annex, printed from its window.
    void anexoCentro() {
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO CentrosApli (Codigo, Nombre, AbrePostal, Direccion, Numero, CodPos, SubCodPos, Localidad, "
              "Provincia, Telefono, CIF, Responsable, Email, Parcela, Poligono, CodPosUbi, SubCodPosUbi, MunicipiUbi, "
              "ProvinciaUbi, NumBalsas, BN1, BN2, BN3, BN4, BN5, NumDepo, DN1, DN2, DN3, DN4, DN5, Clasico, Bandas, "
              "Inyeccion) VALUES ('C1', 'CENTRO UNO', 'CL', 'MAYOR', '3', '24001', '0', 'LEÓN', 'LEÓN', '987000000', "
              "'B24000000', 'ANA PÉREZ', 'ana@example.org', '120', '7', '24198', '1', 'ARMUNIA', 'LEÓN', 2, 1500, 2000, "
              "0, 0, 0, 1, 300, 0, 0, 0, 0, 'S', 'N', 'S')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmCentros> f = fFichaDeComando<frmCentros>(1239, S("C1"), g);
        QVERIFY(f);
        QCOMPARE(f->Campo[28]->text(), S("3.500"));
        QVERIFY(f->chkClasico->isChecked() && !f->chkBandas->isChecked() && f->chkInyecc->isChecked());
        f->mRutaExporta = QDir(m_salida.path()).filePath(S("LAnexoIC"));
        usuario::pClic(f->Boton[6]);
        const QString pdf = f->mRutaExporta + S(".pdf");
        QVERIFY2(QFile::exists(pdf), qPrintable(guion.textos().join(S(" | "))));
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("registers/impresos/LAnexoIC.txt")), clsFicherosInforme::fTextoPdf(pdf), 1,
                                 error),
                 qPrintable(error));
        f->close();
        g->close();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_maestrosregistros>(argc, argv);
}

#include "tst_maestrosregistros.moc"
