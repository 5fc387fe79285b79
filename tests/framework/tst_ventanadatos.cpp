// The data-window protocol on a real window over a fresh SQLite data folder: keys, the
// forward-only field check, the standard save, new, delete and navigation, the loading of
// every scalar column type, and the record windows opened from a lookup field.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "clsAnfitrionPrueba.h"
#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsVentanaPrueba.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/frmHelp.h"
#include "platform/TiposBD.h"
#include "common/Globales.h"

namespace {

QString fValor(clsConexionBD& con, const QString& sql) {
    QString v;
    con.fDameValor(sql, v);
    return v;
}

QString fCol(const char* n, int tipo, int tam = 0) {
    return fDefinicionColumna(MotorBD::SQLite, QString::fromLatin1(n), tipo, tam);
}

QLineEdit* fFoco() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

}  // namespace

class tst_ventanadatos : public QObject {
    Q_OBJECT

    std::unique_ptr<clsDatosPrueba> datos;
    std::unique_ptr<clsMensajesGuion> msg;
    QPointer<clsVentanaPrueba> ventana;

    // The three-field window: code, breed (lookup on Razas), quantity (numbers only).
    clsVentanaPrueba* fAbreVentana(const QString& elCodigo = QString()) {
        auto* v = new clsVentanaPrueba(QStringLiteral("frmPrueba"), gConFiches(), QStringLiteral("Prueba"),
                                       {QStringLiteral("Codigo"), QStringLiteral("Raza"), QStringLiteral("Cantidad")});
        v->mCampoAyuda = 1;
        v->mSQLAyuda = QStringLiteral("Razas");
        v->mTablaAyuda = QStringLiteral("Razas");
        v->mTipoHelp = 2;
        v->mCampoNumerico = 2;
        v->ElCodigo = elCodigo;
        v->pCarga();
        v->show();
        v->activateWindow();
        if (!QTest::qWaitForWindowActive(v)) qWarning("window not active");
        QTest::qWait(5);
        ventana = v;
        return v;
    }

    void pInserta(const QString& codigo, const QString& raza, double cantidad) {
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("INSERT INTO Prueba (Codigo, Raza, Cantidad) VALUES (?, ?, ?)"),
                                      {codigo, raza, cantidad}));
    }

    int fFilas(const QString& tabla) { return fValor(gConFiches(), QStringLiteral("SELECT count(*) FROM ") + tabla).toInt(); }

private slots:
    void init() {
        datos = std::make_unique<clsDatosPrueba>();
        QVERIFY(datos->fValida());
        QVERIFY(datos->fCreaFicheros({QStringLiteral("99")}));
        QVERIFY(datos->fAbreSesion(QStringLiteral("99")));
        tConfiguracion& cfg = gConfiguracion();
        cfg.Teclas(1) = 115;
        cfg.ColorFondoCampo = 0xFFFFFF;
        cfg.ColorTextoCampo = 0;
        cfg.ColorFondoFoco = 0xFFFF00;  // cyan: red in the low byte
        cfg.ColorTextoFoco = 0;
        gGrupoUsuario() = QStringLiteral("01A");
        gSesion().formatoCantidad = QStringLiteral("#,##0.00");
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("CREATE TABLE Prueba (%1 NOT NULL, %2, %3, PRIMARY KEY (Codigo))")
                                          .arg(fCol("Codigo", 10, 4), fCol("Raza", 10, 4), fCol("Cantidad", 7))));
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("CREATE TABLE Razas (%1 NOT NULL, %2, PRIMARY KEY (Codigo))")
                                          .arg(fCol("Codigo", 10, 4), fCol("Nombre", 10, 30))));
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Razas VALUES ('R1', 'Retinta'), ('R2', 'Avileña')")));
        msg = std::make_unique<clsMensajesGuion>();
    }

    void cleanup() {
        QList<QPointer<QWidget>> ventanas;
        for (QWidget* w : QApplication::topLevelWidgets()) ventanas << w;
        for (const auto& w : ventanas) delete w.data();
        msg.reset();
        datos.reset();
        gEstadoAyuda = 0;
        gMensajePendiente.clear();
    }

    // Moving forward out of a field checks it; moving back never does.
    void avanceVerifica_data() {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificador");
        QTest::addColumn<int>("destino");
        QTest::addColumn<bool>("verifica");
        QTest::newRow("Tab") << 0 << int(Qt::Key_Tab) << 0 << 1 << true;
        QTest::newRow("Intro") << 0 << int(Qt::Key_Return) << 0 << 1 << true;
        QTest::newRow("Abajo") << 1 << int(Qt::Key_Down) << 0 << 2 << true;
        QTest::newRow("Mayus+Tab") << 2 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 1 << false;
        QTest::newRow("Arriba") << 2 << int(Qt::Key_Up) << 0 << 1 << false;
        QTest::newRow("Arriba en el primero") << 0 << int(Qt::Key_Up) << 0 << 0 << false;
    }
    void avanceVerifica() {
        QFETCH(int, desde);
        QFETCH(int, tecla);
        QFETCH(int, modificador);
        QFETCH(int, destino);
        QFETCH(bool, verifica);
        pInserta(QStringLiteral("A1"), QStringLiteral("R1"), 3);
        clsVentanaPrueba* v = fAbreVentana();
        v->Campo[0]->setEnabled(true);
        v->Campo[desde]->setFocus();
        QCOMPARE(fFoco(), v->Campo[desde]);
        v->mVerificados.clear();
        QTest::keyClick(v->Campo[desde], Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
        QCOMPARE(fFoco(), v->Campo[destino]);
        QCOMPARE(v->mVerificados.contains(QStringLiteral("LostFocus:%1").arg(desde)), verifica);
        if (!verifica) QVERIFY(v->mVerificados.isEmpty());
        // the field left takes the colours of a field without focus again
        if (destino != desde) QCOMPARE(v->Campo[desde]->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(v->Campo[destino]->palette().color(QPalette::Base),
                 destino == 1 ? QColor(255, 221, 166) : QColor(0, 0xFF, 0xFF));
    }

    // A failing field keeps the focus; passing the last field asks to save (F4).
    void campoFallaYUltimo() {
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral(" WHERE CODIGO IS NULL "));
        QCOMPARE(v->Tag, 128);
        QCOMPARE(fFoco(), v->Campo[0]);
        msg->pEncola(Boton::Aceptar);
        QTest::keyClick(v->Campo[0], Qt::Key_Tab);  // empty code
        QCOMPARE(msg->textos(), QStringList{QStringLiteral("Este campo no puede ser vacio")});
        QCOMPARE(fFoco(), v->Campo[0]);
        QTest::keyClicks(v->Campo[0], QStringLiteral("A1"));
        QTest::keyClick(v->Campo[0], Qt::Key_Tab);
        QTest::keyClick(v->Campo[1], Qt::Key_Tab);
        QTest::keyClicks(v->Campo[2], QStringLiteral("7"));
        msg->pLimpia();
        msg->pEncola(Boton::No);
        QTest::keyClick(v->Campo[2], Qt::Key_Tab);  // into ElUltimo
        QCOMPARE(msg->textos(), QStringList{QStringLiteral("¿Conforme con los datos (S/N)?")});
        QCOMPARE(fFoco(), v->Campo[2]);
        QCOMPARE(fFilas(QStringLiteral("Prueba")), 0);
        msg->pEncola(Boton::Si);
        QTest::keyClick(v->Campo[2], Qt::Key_Tab);
        QCOMPARE(fFilas(QStringLiteral("Prueba")), 1);
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT Cantidad FROM Prueba")).toDouble(), 7.0);
        // new-record mode goes on: empty fields, focus on the code
        QCOMPARE(v->Tag, 128);
        QVERIFY(v->Campo[0]->text().isEmpty());
        QCOMPARE(fFoco(), v->Campo[0]);
    }

    // The key filter of a number field: the decimal mark and a refused letter.
    void filtroNumerico() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral(" WHERE CODIGO IS NULL "));
        v->Campo[0]->setText(QStringLiteral("A1"));
        v->Campo[2]->setFocus();
        QTest::keyClicks(v->Campo[2], QStringLiteral("1a.5"));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(v->Campo[2]->text(), QStringLiteral("1,5"));
    }

    // Esc, F3 and F4 of the standard key map.
    void teclasEstandar() {
        pInserta(QStringLiteral("A1"), QStringLiteral("R1"), 3);
        clsVentanaPrueba* v = fAbreVentana();
        QCOMPARE(v->Tag, 0);
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("A1"));
        QCOMPARE(v->Campo[2]->text(), QStringLiteral("3.00"));
        v->Campo[1]->setFocus();
        // F3: new record
        QTest::keyClick(v->Campo[1], Qt::Key_F3);
        QCOMPARE(v->Tag, 128);
        QVERIFY(v->Campo[0]->text().isEmpty());
        QCOMPARE(v->Boton[1]->text(), QStringLiteral("&Cancelar"));
        QVERIFY(!v->Boton[3]->isEnabled());
        // F3 again does nothing in new-record mode
        QTest::keyClick(fFoco(), Qt::Key_F3);
        QCOMPARE(v->Tag, 128);
        // Esc in new-record mode: No keeps it, Yes goes back to the first record
        msg->pEncola(Boton::No);
        QTest::keyClick(fFoco(), Qt::Key_Escape);
        QCOMPARE(msg->textos().last(), QStringLiteral("¿Desea Interrumpir el Alta (S/N)?"));
        QCOMPARE(v->Tag, 128);
        msg->pEncola(Boton::Si);
        QTest::keyClick(fFoco(), Qt::Key_Escape);
        QCOMPARE(v->Tag, 0);
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("A1"));
        QVERIFY(v->Boton[3]->isEnabled());
        // F4 in browse mode updates the record after the question
        v->Campo[2]->setFocus();
        v->Campo[2]->setText(QStringLiteral("4.5"));
        msg->pEncola(Boton::Si);
        QTest::keyClick(v->Campo[2], Qt::Key_F4);
        QCOMPARE(msg->textos().last(), QStringLiteral("¿Conforme con los datos (S/N)?"));
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT Cantidad FROM Prueba")).toDouble(), 4.5);
        // a read-only user has neither F3 nor F4
        gGrupoUsuario() = QStringLiteral("01R");
        QTest::keyClick(v->Campo[2], Qt::Key_F3);
        QTest::keyClick(v->Campo[2], Qt::Key_F4);
        QCOMPARE(v->Tag, 0);
        // Esc in browse mode closes the window on Yes
        msg->pEncola(Boton::Si);
        QTest::keyClick(v->Campo[2], Qt::Key_Escape);
        QCOMPARE(msg->textos().last(), QStringLiteral("¿Desea Salir (S/N)?"));
        QTRY_VERIFY(ventana.isNull());
    }

    // The standard save: a failing field stores nothing and keeps the mode; a row the store
    // refuses keeps the fields and shows the error; a pending message is shown once.
    void guardar() {
        pInserta(QStringLiteral("A1"), QStringLiteral("R1"), 3);
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral(" WHERE CODIGO IS NULL "));
        v->mCampoFalla = 2;
        v->Campo[0]->setText(QStringLiteral("B2"));
        v->Campo[1]->setText(QStringLiteral("R2"));
        v->Campo[2]->setText(QStringLiteral("8"));
        v->mVerificados.clear();
        msg->pEncola(Boton::Aceptar);
        v->LPBoton(2);
        QCOMPARE(msg->textos(), QStringList{QStringLiteral("Dato incorrecto")});
        // (the window putting the focus on the failing field checks the field it leaves)
        QCOMPARE(v->mVerificados.mid(0, 3), (QStringList{QStringLiteral("Actua:0"), QStringLiteral("Actua:1"), QStringLiteral("Actua:2")}));
        QCOMPARE(fFilas(QStringLiteral("Prueba")), 1);
        QCOMPARE(v->Tag, 128);
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("B2"));

        // a code that exists: the store refuses it
        v->mCampoFalla = -1;
        v->Campo[0]->setText(QStringLiteral("A1"));
        msg->pLimpia();
        msg->pEncola(Boton::Aceptar);
        v->LPBoton(2);
        QCOMPARE(msg->textos(), QStringList{QStringLiteral("Clave ya existe")});
        QCOMPARE(msg->dialogos().first().titulo, QStringLiteral("ERROR"));
        QCOMPARE(v->Tag, 128);
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("A1"));
        QCOMPARE(v->Campo[2]->text(), QStringLiteral("8"));
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT Cantidad FROM Prueba WHERE Codigo = 'A1'")).toDouble(), 3.0);

        // stored, with the pending message once; the window stays for the next record
        v->Campo[0]->setText(QStringLiteral("B2"));
        v->mPendiente = QStringLiteral("Recuerde revisar el lote");
        msg->pLimpia();
        msg->pEncola(Boton::Aceptar);
        v->LPBoton(2);
        QCOMPARE(msg->textos(), QStringList{QStringLiteral("Recuerde revisar el lote")});
        QCOMPARE(msg->dialogos().first().titulo, QStringLiteral("ATENCIÓN"));
        QVERIFY(gMensajePendiente.isEmpty());
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT Raza FROM Prueba WHERE Codigo = 'B2'")), QStringLiteral("R2"));
        QCOMPARE(v->Tag, 128);
        QVERIFY(v->Campo[0]->text().isEmpty());
        // a second record
        v->mPendiente.clear();
        v->Campo[0]->setText(QStringLiteral("C3"));
        v->LPBoton(2);
        QCOMPARE(fFilas(QStringLiteral("Prueba")), 3);
        // a number the column cannot hold is refused before the store
        v->Campo[0]->setText(QStringLiteral("D4"));
        v->Campo[2]->setText(QStringLiteral("doce"));
        msg->pEncola(Boton::Aceptar);
        v->LPBoton(2);
        QCOMPARE(fFilas(QStringLiteral("Prueba")), 3);
        QCOMPARE(v->Campo[2]->text(), QStringLiteral("doce"));
    }

    // Button 1 in new-record mode on an empty table; delete and navigation.
    void nuevoBorrarNavegar() {
        clsVentanaPrueba* v = fAbreVentana();
        QCOMPARE(v->Tag, 0);
        msg->pEncola(Boton::Aceptar);
        v->LPDataMov(0);  // an empty set turns to new-record mode
        QCOMPARE(v->Tag, 128);
        v->LPBoton(1);
        QCOMPARE(msg->textos(), QStringList{QStringLiteral(" No existen registros en la Tabla consultada.\r Debe dar alguno de Alta.")});
        QCOMPARE(msg->dialogos().first().titulo, QStringLiteral("ERROR"));
        QCOMPARE(v->Tag, 128);
        delete v;

        pInserta(QStringLiteral("A1"), QStringLiteral("R1"), 1);
        pInserta(QStringLiteral("B2"), QStringLiteral("R2"), 2);
        v = fAbreVentana();
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("A1"));
        v->LPDataMov(1);  // before the first: stays on it
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("A1"));
        v->LPDataMov(4);
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("B2"));
        v->LPDataMov(4);  // past the last: stays on it
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("B2"));
        msg->pLimpia();
        msg->pEncola(Boton::No);
        v->LPBoton(3);
        QCOMPARE(msg->textos(), QStringList{QStringLiteral("¿Desea Borrar esta Ficha (S/N)?")});
        QCOMPARE(fFilas(QStringLiteral("Prueba")), 2);
        msg->pEncola(Boton::Si);
        v->LPBoton(3);
        QCOMPARE(fFilas(QStringLiteral("Prueba")), 1);
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("A1"));
        msg->pEncola(Boton::Si);
        v->LPBoton(3);  // the last row: new-record mode
        QCOMPARE(fFilas(QStringLiteral("Prueba")), 0);
        QCOMPARE(v->Tag, 128);
    }

    // Every scalar column type loads into its field, and saving unchanged fields keeps the values.
    void cargaTipos_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Si/No") << 1 << QVariant(true) << QStringLiteral("S");
        QTest::newRow("Si/No falso") << 1 << QVariant(false) << QStringLiteral("N");
        QTest::newRow("Byte") << 2 << QVariant(200) << QStringLiteral("200");
        QTest::newRow("Integer") << 3 << QVariant(1234) << QStringLiteral("1,234.00");
        QTest::newRow("Long") << 4 << QVariant(123456) << QStringLiteral("123456");
        QTest::newRow("Currency") << 5 << QVariant(12.5) << QStringLiteral("12.50");
        QTest::newRow("Single") << 6 << QVariant(0.25) << QStringLiteral("0.25");
        QTest::newRow("Double") << 7 << QVariant(-3.75) << QStringLiteral("-3.75");
        QTest::newRow("Fecha") << 8 << QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0))) << QStringLiteral("29/02/2024");
        QTest::newRow("Texto") << 10 << QVariant(QStringLiteral("  Retinta  ")) << QStringLiteral("Retinta");
        QTest::newRow("Memo") << 12 << QVariant(QStringLiteral("largo\n")) << QStringLiteral("largo");
        QTest::newRow("nulo") << 7 << QVariant() << QString();
    }
    void cargaTipos() {
        QFETCH(int, tipo);
        QFETCH(QVariant, valor);
        QFETCH(QString, texto);
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("CREATE TABLE Tipos (%1 NOT NULL, %2, PRIMARY KEY (Codigo))")
                                          .arg(fCol("Codigo", 10, 4), fDefinicionColumna(MotorBD::SQLite, QStringLiteral("Valor"), tipo, 20, false, false))));
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("INSERT INTO Tipos (Codigo, Valor) VALUES ('A', ?)"), {valor}));
        QString antes = fValor(gConFiches(), QStringLiteral("SELECT Valor FROM Tipos"));
        auto* v = new clsVentanaPrueba(QStringLiteral("frmTipos"), gConFiches(), QStringLiteral("Tipos"),
                                       {QStringLiteral("Codigo"), QStringLiteral("Valor")});
        v->pCarga();
        QCOMPARE(v->Campo[1]->text(), texto);
        QVERIFY(v->mVerificados.contains(QStringLiteral("Carga:1")));
        v->LPBoton(2);
        QCOMPARE(msg->dialogos().size(), 0);
        if (tipo == 10 || tipo == 12) antes = antes.trimmed();  // fields show texts trimmed
        QCOMPARE(fValor(gConFiches(), QStringLiteral("SELECT Valor FROM Tipos")), antes);
        delete v;
    }

    // F1 on the lookup field, and the record windows of F5 and F6.
    void ayudaYMantenimiento() {
        int abiertas = 0;
        QPointer<clsVentanaDatos> abierta;
        pRegistraVentana(QStringLiteral("Frazas"), [&] {
            auto* r = new clsVentanaPrueba(QStringLiteral("Frazas"), gConTablas(), QStringLiteral("Razas"),
                                           {QStringLiteral("Codigo"), QStringLiteral("Nombre")}, false);
            ++abiertas;
            abierta = r;
            return r;
        });
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral(" WHERE CODIGO IS NULL "));
        v->Campo[0]->setText(QStringLiteral("N1"));
        v->Campo[1]->setFocus();
        QVERIFY(v->Boton[7]->isEnabled());
        QCOMPARE(v->Campo[1]->toolTip(), QStringLiteral("F1 Ayuda, F5 Nuevo, F6 Abrir"));
        // F1 opens the lookup list over the table
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        frmHelp* ayuda = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<frmHelp*>(w); h && h->isVisible()) ayuda = h;
        QVERIFY(ayuda);
        QCOMPARE(ayuda->stQuery, QStringLiteral("SELECT * FROM Razas"));
        QCOMPARE(ayuda->windowTitle(), QStringLiteral("AYUDA DE ........... RAZAS"));
        QCOMPARE(ayuda->fFilas(), 2);
        // a second F1 while it is open does nothing
        v->LPBoton(7);
        int listas = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) listas += qobject_cast<frmHelp*>(w) && w->isVisible();
        QCOMPARE(listas, 1);
        ayuda->close();
        QTest::qWait(5);

        // F5: the record window of the field's table on a new record, the caller disabled
        v->activateWindow();
        v->Campo[1]->setFocus();
        QTest::keyClick(v->Campo[1], Qt::Key_F5);
        QCOMPARE(abiertas, 1);
        QVERIFY(abierta);
        QCOMPARE(abierta->ElCodigo, QStringLiteral(" WHERE CODIGO IS NULL "));
        QCOMPARE(abierta->Tag, 128);
        QVERIFY(abierta->leLlaman);
        QVERIFY(!v->isEnabled());
        abierta->close();
        QTRY_VERIFY(v->isEnabled());

        // F6 on an existing code opens it; on a missing one it offers a new record
        v->activateWindow();
        v->Campo[1]->setFocus();
        v->Campo[1]->setText(QStringLiteral("R2"));
        QTest::keyClick(v->Campo[1], Qt::Key_F6);
        QCOMPARE(abiertas, 2);
        QCOMPARE(abierta->ElCodigo, QStringLiteral(" where codigo='R2'"));
        QCOMPARE(abierta->Campo[0]->text(), QStringLiteral("R2"));
        abierta->close();
        QTRY_VERIFY(v->isEnabled());
        v->activateWindow();
        v->Campo[1]->setFocus();
        v->Campo[1]->setText(QStringLiteral("Z'9"));
        msg->pEncola(Boton::Si);
        QTest::keyClick(v->Campo[1], Qt::Key_F6);
        QCOMPARE(msg->textos().last(), QStringLiteral("El código no existe. ¿Desea crear uno nuevo?"));
        QCOMPARE(abiertas, 3);
        QCOMPARE(abierta->Tag, 128);
        QCOMPARE(abierta->Campo[0]->text(), QStringLiteral("Z'9"));
        abierta->close();

        // a field without lookup switches the help off: F1, F5 and F6 do nothing
        v->activateWindow();
        v->Campo[2]->setFocus();
        QVERIFY(!v->Boton[7]->isEnabled());
        QTest::keyClick(v->Campo[2], Qt::Key_F5);
        QCOMPARE(abiertas, 3);
    }

    // The filter of the navigation bar, and a delete that empties the filtered set.
    void filtro() {
        pInserta(QStringLiteral("A1"), QStringLiteral("R1"), 1);
        pInserta(QStringLiteral("B2"), QStringLiteral("R2"), 2);
        clsVentanaPrueba* v = fAbreVentana();
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* d = QApplication::activeModalWidget();
            auto* campos = d->findChild<QComboBox*>();
            campos->setCurrentIndex(campos->findData(QStringLiteral("Raza")));
            QTest::keyClicks(d->findChild<QLineEdit*>(), QStringLiteral("r2"));
            QTest::keyClick(d, Qt::Key_Return);
        });
        v->LPDataMov(3);
        QCOMPARE(v->Tag, 4);
        QCOMPARE(v->DataMov[3]->text(), QStringLiteral("Todo"));
        QCOMPARE(v->rs->mNumRegistros(), 1L);
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("B2"));
        msg->pEncola(Boton::Si);
        msg->pEncola(Boton::Aceptar);
        v->LPBoton(3);
        QCOMPARE(fFilas(QStringLiteral("Prueba")), 1);
        QCOMPARE(v->DataMov[3]->text(), QStringLiteral("&Filtro"));
        QCOMPARE(v->Tag, 128);  // no bit 4 left; new-record mode
        // the filter off again shows every row
        v->Tag = 4;
        v->LPDataMov(3);
        QCOMPARE(v->Tag, 0);
        QCOMPARE(v->rs->mNumRegistros(), 1L);
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("A1"));
        // the summary
        msg->pEncola(Boton::Aceptar);
        v->LPDataMov(6);
        QCOMPARE(msg->textos().last(), QStringLiteral("Número de registros: 1"));
    }

    // Windows without bars: F1 only on FLotes and on windows named with a lowercase "f".
    void sinBarras_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("abre");
        QTest::newRow("FCausas") << QStringLiteral("FCausas") << false;
        QTest::newRow("FLotes") << QStringLiteral("FLotes") << true;
        QTest::newRow("fCodPos") << QStringLiteral("fCodPos") << true;
    }
    void sinBarras() {
        QFETCH(QString, nombre);
        QFETCH(bool, abre);
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral(" WHERE CODIGO IS NULL "));
        v->setObjectName(nombre);
        v->Campo[0]->setText(QStringLiteral("N1"));
        v->Campo[1]->setFocus();
        gConfiguracion().SinBarras = 1;
        v->Boton[7]->setEnabled(true);
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        gConfiguracion().SinBarras = 0;
        bool abierta = false;
        for (QWidget* w : QApplication::topLevelWidgets()) abierta |= qobject_cast<frmHelp*>(w) && w->isVisible();
        QCOMPARE(abierta, abre);
    }

    // Inside the main window: a record window opened from another lives in the same MDI area,
    // disables its opener and gives it back on closing (reloading the generic window's list).
    void ventanasMdi() {
        struct Generico : clsVentanaPrueba {
            using clsVentanaPrueba::clsVentanaPrueba;
            int recargas = 0;
            void pActualizaGrid() override { ++recargas; }
        };
        clsPrincipalConArea principal;
        QMdiArea* area = principal.area;
        gSesion().altoPrincipal = 9000;
        gSesion().anchoPrincipal = 12000;
        auto* generico = new Generico(QStringLiteral("frmGenerico"), gConTablas(), QStringLiteral("Razas"),
                                      {QStringLiteral("Codigo"), QStringLiteral("Nombre")});
        area->addSubWindow(generico);
        generico->pCarga();
        generico->show();
        pRegistraVentana(QStringLiteral("Frazas"), [] {
            return new clsVentanaPrueba(QStringLiteral("Frazas"), gConTablas(), QStringLiteral("Razas"),
                                        {QStringLiteral("Codigo"), QStringLiteral("Nombre")}, false);
        });
        QString condicion = QStringLiteral(" where codigo='R1'");
        pAbreMantenimiento(QStringLiteral("Razas"), condicion, generico, QStringLiteral("R1"));
        QCOMPARE(area->subWindowList().size(), 2);
        auto* ficha = qobject_cast<clsVentanaDatos*>(area->subWindowList().last()->widget());
        QVERIFY(ficha);
        QCOMPARE(ficha->objectName(), QStringLiteral("Frazas"));
        QVERIFY(!generico->isEnabled());
        // centred in the main window: (9000 - H - 1500) / 2 twips from the top
        const int h = ficha->fMarco()->frameGeometry().height() * 15;
        QCOMPARE(ficha->fMarco()->y(), (9000 - h - 1500) / 2 / 15);
        QCOMPARE(ficha->Campo[0]->text(), QStringLiteral("R1"));
        ficha->LPBoton(0);
        QTRY_COMPARE(area->subWindowList().size(), 1);
        QVERIFY(generico->isEnabled());
        QCOMPARE(generico->recargas, 1);
        // the lookup list of an MDI child is a child of the same area; a pick closes only it
        generico->mCampoAyuda = 1;
        generico->mSQLAyuda = QStringLiteral("Razas");
        generico->Campo[0]->setEnabled(true);
        generico->Campo[0]->setText(QStringLiteral("R9"));
        generico->SQLAyuda = QStringLiteral("Razas");
        generico->TipoHelp = 2;
        generico->IndexAyu = {1};
        generico->LPBoton(7);
        QTRY_COMPARE(area->subWindowList().size(), 2);
        auto* ayuda = qobject_cast<frmHelp*>(area->subWindowList().last()->widget());
        QVERIFY(ayuda);
        ayuda->pElige();
        QTRY_COMPARE(area->subWindowList().size(), 1);
        QVERIFY(principal.principal.isVisible());
        QCOMPARE(generico->Campo[1]->text(), QStringLiteral("R1"));
        gSesion().altoPrincipal = gSesion().anchoPrincipal = 0;
    }

    // F5 in a lookup field of an MDI child: the record window comes in front of its disabled
    // opener; a row saved there closes it and its code lands in the field, which has the focus
    // again; Esc gives a new row up the same way, leaving the field as it was.
    void f5VuelveAlCampo() {
        clsPrincipalConArea principal;
        QMdiArea* area = principal.area;
        QVERIFY(QTest::qWaitForWindowActive(&principal.principal));
        pRegistraVentana(QStringLiteral("Frazas"), [] {
            return new clsVentanaPrueba(QStringLiteral("Frazas"), gConTablas(), QStringLiteral("Razas"),
                                        {QStringLiteral("Codigo"), QStringLiteral("Nombre")}, false);
        });
        auto* v = new clsVentanaPrueba(QStringLiteral("frmPrueba"), gConFiches(), QStringLiteral("Prueba"),
                                       {QStringLiteral("Codigo"), QStringLiteral("Raza"), QStringLiteral("Cantidad")});
        v->mCampoAyuda = 1;
        v->mSQLAyuda = QStringLiteral("Razas");
        v->mTablaAyuda = QStringLiteral("Razas");
        v->ElCodigo = QStringLiteral(" WHERE CODIGO IS NULL ");
        QMdiSubWindow* marco = area->addSubWindow(v);
        v->pCarga();
        v->show();
        area->setActiveSubWindow(marco);
        QTest::keyClicks(v->Campo[0], QStringLiteral("N1"));
        QTest::keyClick(v->Campo[0], Qt::Key_Tab);
        QTRY_COMPARE(fFoco(), v->Campo[1]);

        auto fFicha = [&]() -> clsVentanaDatos* {
            for (QMdiSubWindow* s : area->subWindowList())
                if (auto* d = qobject_cast<clsVentanaDatos*>(s->widget()); d && d->objectName() == QLatin1String("Frazas"))
                    return d;
            return nullptr;
        };
        QTest::keyClick(v->Campo[1], Qt::Key_F5);
        QPointer<clsVentanaDatos> ficha = fFicha();
        QVERIFY(ficha);
        QVERIFY(!v->isEnabled());
        QTRY_COMPARE(area->activeSubWindow(), ficha->fMarco());
        QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).last(), ficha->fMarco());
        QTRY_COMPARE(fFoco(), ficha->Campo[0]);
        QTest::keyClicks(ficha->Campo[0], QStringLiteral("R7"));
        QTest::keyClick(ficha->Campo[0], Qt::Key_Tab);
        QTest::keyClicks(ficha->Campo[1], QStringLiteral("Rubia"));
        msg->pEncola(Boton::Si);
        QTest::keyClick(ficha->Campo[1], Qt::Key_F4);
        QTRY_VERIFY(!ficha);
        QCOMPARE(fValor(gConTablas(), QStringLiteral("SELECT Nombre FROM Razas WHERE Codigo = 'R7'")), QStringLiteral("Rubia"));
        QVERIFY(v->isEnabled());
        QTRY_COMPARE(area->activeSubWindow(), marco);
        QTRY_COMPARE(v->Campo[1]->text(), QStringLiteral("R7"));
        QTRY_COMPARE(fFoco(), v->Campo[1]);
        QCOMPARE(v->Campo[0]->text(), QStringLiteral("N1"));

        // Esc on the new row: asked, then back to the field, which keeps its text
        QTest::keyClick(v->Campo[1], Qt::Key_F5);
        ficha = fFicha();
        QVERIFY(ficha);
        QTRY_COMPARE(fFoco(), ficha->Campo[0]);
        QTest::keyClicks(ficha->Campo[0], QStringLiteral("R8"));
        msg->pLimpia();
        msg->pEncola(Boton::Si);
        QTest::keyClick(ficha->Campo[0], Qt::Key_Escape);
        QCOMPARE(msg->textos(), QStringList{QStringLiteral("¿Desea Interrumpir el Alta (S/N)?")});
        QTRY_VERIFY(!ficha);
        QCOMPARE(fFilas(QStringLiteral("Razas")), 3);
        QTRY_COMPARE(fFoco(), v->Campo[1]);
        QCOMPARE(v->Campo[1]->text(), QStringLiteral("R7"));
        QCOMPARE(area->subWindowList().size(), 1);
    }

    // A lookup over a table with no rows: no list, a message that names the table and the offer
    // of its record window; No leaves the focus in the field, Yes opens the window.
    void ayudaSobreTablaVacia() {
        int abiertas = 0;
        pRegistraVentana(QStringLiteral("Frazas"), [&abiertas] {
            ++abiertas;
            return new clsVentanaPrueba(QStringLiteral("Frazas"), gConTablas(), QStringLiteral("Razas"),
                                        {QStringLiteral("Codigo"), QStringLiteral("Nombre")}, false);
        });
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("DELETE FROM Razas")));
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral(" WHERE CODIGO IS NULL "));
        v->Campo[0]->setText(QStringLiteral("N1"));
        v->Campo[1]->setFocus();
        msg->pEncola(Boton::No);
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        QCOMPARE(msg->textos(), QStringList{QStringLiteral(" No existen registros en la Tabla Razas.")});
        QCOMPARE(msg->dialogos().first().texto, QStringLiteral("¿Desea dar alguno de Alta ahora (S/N)?"));
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!(qobject_cast<frmHelp*>(w) && w->isVisible()));
        QCOMPARE(abiertas, 0);
        QTRY_COMPARE(fFoco(), v->Campo[1]);
        msg->pEncola(Boton::Si);
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        QCOMPARE(abiertas, 1);
        QVERIFY(!v->isEnabled());
    }

    // Styling from the configuration record.
    void estilo() {
        clsVentanaPrueba* v = fAbreVentana();
        gConfiguracion().FuenteFija = QStringLiteral("S");
        gConfiguracion().ColorFondo = 0xD8E9EC;
        gConfiguracion().ColorTextoEtiqueta = 0x0000FF;  // red
        pEstiloMantenimiento(v, 2, 2, 6000);
        QCOMPARE(v->Campo[1]->font().family(), QStringLiteral("Courier New"));
        QVERIFY(v->Campo[1]->font().bold());
        QCOMPARE(v->Fondo->palette().color(QPalette::Window), QColor(0xEC, 0xE9, 0xD8));
        QCOMPARE(v->Label[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!v->Fondo->isEnabled());  // enabled when the user starts working
        QVERIFY(v->BarraSup->isVisible());
        gConfiguracion().SinBarras = 1;
        pEstiloMantenimiento(v, 2, 2, 6000);
        QVERIFY(!v->BarraSup->isVisible());
        QVERIFY(!v->BarraInf->isVisible());
        gConfiguracion().SinBarras = 0;
        gConfiguracion().FuenteFija = QStringLiteral("N");
        // button 1 enables the fields again
        v->LPBoton(1);
        QVERIFY(v->Fondo->isEnabled());
    }

    // Leaving a field for another window changes nothing; a sex combo after a field counts as
    // moving forward; without bars a lookup field keeps the help button and its colour.
    void bordesDeCampo() {
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral(" WHERE CODIGO IS NULL "));
        auto* sexo = new QComboBox(v->Fondo);
        sexo->setObjectName(QStringLiteral("CmbSexo"));
        sexo->show();
        v->Campo[0]->setText(QStringLiteral("A1"));
        v->Campo[2]->setFocus();
        v->mVerificados.clear();
        sexo->setFocus();
        QCOMPARE(v->mVerificados, QStringList{QStringLiteral("LostFocus:2")});

        v->Campo[1]->setFocus();
        const QColor ayuda = v->Campo[1]->palette().color(QPalette::Base);
        QCOMPARE(ayuda, QColor(255, 221, 166));
        QWidget otra;
        auto* editor = new QLineEdit(&otra);
        otra.show();
        otra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otra));
        v->mVerificados.clear();
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        QVERIFY(v->mVerificados.isEmpty());
        QCOMPARE(v->Campo[1]->palette().color(QPalette::Base), ayuda);
        // meanwhile the window sends its keys to another of its fields (a step after a message):
        // once it is active again, the field left while the keys were away is painted as left
        v->Campo[2]->setFocus();
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QTRY_COMPARE(QApplication::focusWidget(), v->Campo[2]);
        QCOMPARE(v->Campo[1]->palette().color(QPalette::Base),
                 QColor::fromRgb(fColorRGB(gConfiguracion().ColorFondoCampo)));
        editor->setFocus();
        otra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otra));

        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        v->Campo[2]->setFocus();  // help off
        QVERIFY(!v->Boton[7]->isEnabled());
        gConfiguracion().SinBarras = 1;
        v->Campo[1]->setFocus();
        gConfiguracion().SinBarras = 0;
        QVERIFY(!v->Boton[7]->isEnabled());
        QCOMPARE(v->Campo[1]->palette().color(QPalette::Base), QColor(0, 0xFF, 0xFF));  // the focus colour only
    }

    void primerCampoYTamano() {
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral(" WHERE CODIGO IS NULL "));
        v->PrimeraVez = true;
        for (QLineEdit* c : v->Campo) c->setEnabled(false);
        pFocoPrimerCampo(v, 2);
        QVERIFY(!v->PrimeraVez);
        v->showMaximized();
        QTRY_VERIFY(v->isMaximized());
        pFijaTamanoForm(v, 3000, 4500);
        QTRY_VERIFY(!v->isMaximized());
        pFijaTamanoForm(v, 3000, 4500);
        QCOMPARE(v->size(), QSize(300, 200));
    }

    // The master tables that F5/F6 open and those they do not.
    void abreMantenimiento() {
        int abiertas = 0;
        pRegistraVentana(QStringLiteral("frmHistor"), [&] {
            ++abiertas;
            return new clsVentanaPrueba(QStringLiteral("frmHistor"), gConTablas(), QStringLiteral("Razas"),
                                        {QStringLiteral("Codigo")}, false);
        });
        QString condicion;
        pAbreMantenimiento(QStringLiteral("HistGana"), condicion, nullptr, QString());
        QCOMPARE(abiertas, 0);  // the history card never opens on a new row
        pAbreMantenimiento(QStringLiteral("NoEsTabla"), condicion, nullptr, QString());
        QCOMPARE(abiertas, 0);
        condicion = QStringLiteral(" And codigo='R1'");
        pAbreMantenimiento(QStringLiteral("histgana"), condicion, nullptr, QStringLiteral("R1"));
        QCOMPARE(abiertas, 1);
        QVERIFY(!pEligeFormularioTabla(QStringLiteral("HistGana")));  // not listed by the generic window
    }
};

QTEST_MAIN(tst_ventanadatos)
#include "tst_ventanadatos.moc"
