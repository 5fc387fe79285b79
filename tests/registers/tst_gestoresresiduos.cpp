// The waste managers and collection points (command 1230) and the natures of by-product exits
// (command 1231) on both back-ends, their record windows opened from the generic window as a
// user opens them: the first free code, a code that exists, a postcode of two towns and an
// unknown one, the street type, the required tax id, the street held to its column's width, the
// radio pair and the boxes that store nothing until clicked, the manager's annex page; the
// natures' required texts, a stored code saved without leaving its field, an edit that replaces
// its row, and all-or-nothing: a refused insert and a process killed before its commit leave
// the table as it was.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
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
#include "common/Enganches.h"
#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "masters/Fichas.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "platform/UnidadTrabajo.h"
#include "registers/anexos/ui/frmResiduos.h"
#include "registers/ui/frmMaestrosResiduos.h"
#include "platform/TextoFuente.h"

namespace {

enum {
    kCodigo, kNombre, kAbrePostal, kDireccion, kNumero, kCodPos, kLocalidad, kSubCodPos, kProvincia, kTelefono,
    kCIF, kResponsable, kEMail, kClasico, kBandas, kInyeccion
};

QVector<QStringList> fNaturalezas() {
    return fFilasTexto(gConTablas(), S("SELECT Codigo, Nombre, Abreviatura FROM NaturalezaSalidas ORDER BY Codigo"));
}
QVector<QStringList> fGestores() {
    return fFilasTexto(gConTablas(), S("SELECT Codigo, Nombre, AbrePostal, Direccion, Numero, CodPos, SubCodPos, "
                                       "Localidad, Provincia, Telefono, GestorPunto, CIF, Responsable, Email, Clasico, "
                                       "Bandas, Inyeccion FROM GestorResi ORDER BY Codigo"));
}

// The child: "--escritor carpeta": an edit of nature 0003 held open inside an outer unit (its
// delete done, its insert done) until killed.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    UnidadTrabajo unidad(gConTablas());
    if (!unidad.fValida()) return 5;
    int error = 0;
    QString descripcion;
    if (!fReemplazaFicha(gConTablas(), S("NaturalezaSalidas"), S(" WHERE Codigo = '0003'"),
                         {S("Codigo"), S("Nombre"), S("Abreviatura")}, {S("0003"), S("CAMBIADA"), S("CAM")}, error,
                         descripcion))
        return 6;
    return fRetieneHijo();
}
}  // namespace

class tst_gestoresresiduos : public QObject {
    Q_OBJECT
public:
    explicit tst_gestoresresiduos(MotorBD motor) : m_motor(motor) {}

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    QTemporaryDir m_salida;

    template <class T>
    static T* fFichaAbierta() {
        T* f = fVentanaAbierta<T>();
        for (int i = 0; f && f->PrimeraVez && i < 100; ++i) QTest::qWait(20);
        return f;
    }
    // The record window of a new row, from "Nuevo" of the command's list.
    template <class T>
    T* fNueva(long comando, QPointer<frmGenerico>& g) {
        g = fAbreGenerico(m_anfitrion, comando);
        if (!g) return nullptr;
        usuario::pClic(g->mAcciones[1]);
        return fFichaAbierta<T>();
    }
    // The record window of the list's row of that code, from "Modificar".
    template <class T>
    T* fDeFila(long comando, const QString& codigo, QPointer<frmGenerico>& g) {
        g = fAbreGenerico(m_anfitrion, comando);
        if (!g || !fEligeFilaGenerico(g, {codigo})) return nullptr;
        usuario::pClic(g->mAcciones[2]);
        return fFichaAbierta<T>();
    }
    static bool fNaturaleza(const char* codigo, const char* nombre, const char* abreviatura) {
        return gConTablas().fEjecuta(S("INSERT INTO NaturalezaSalidas (Codigo, Nombre, Abreviatura) VALUES (?, ?, ?)"),
                                     {S(codigo), S(nombre), S(abreviatura)});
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
        pRegistraVentanasResiduos();
        gEnganches().fPideClaveAcceso = [] { return true; };
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM CodPos")));
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO CodPos (Pais, Codigo, SubCodPos, Poblacion, Provincia) VALUES "
              "('ES', '24001', '0', 'LEÓN', 'LEÓN'), ('ES', '24198', '0', 'VILLAOBISPO', 'LEÓN'), "
              "('ES', '24198', '1', 'ARMUNIA', 'LEÓN'), ('FR', '24002', '0', 'PÉRIGUEUX', 'DORDOGNE')")));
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
        clsFichaCatalogo::fEligeRegistro = [](const QString&, const QStringList&) { return 1; };
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM GestorResi")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM NaturalezaSalidas")));
    }
    void cleanup() {
        pQuitaRechazo(gConTablas(), S("NaturalezaSalidas"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<clsVentanaDatos*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new manager typed as a user does: the first free code for an empty code, the fields in
    // their order, a wrong street type, a street of 60 characters held at 50, an unknown
    // postcode, one of two towns chosen, the boxes and the radio pair left as they open.
    void gestorNuevo() {
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GestorResi (Codigo, Nombre, CIF) VALUES ('0001', 'UNO', 'B1')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmGestorPunto> f = fNueva<frmGestorPunto>(1230, g);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Tabla de Gestores de Residuos/Punto de Recogida Autorizada"));
        QCOMPARE(usuario::fFoco(), f->Campo[kCodigo]);
        QVERIFY(f->RadioButton1[0]->isChecked());
        for (QCheckBox* c : {f->chkClasico, f->chkBandas, f->chkInyecc}) QVERIFY(!c->isChecked());
        QCOMPARE(f->chkInyecc->text(), S(" Inyección"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[kCodigo]->text(), S("0002"));
        // name, person responsible, tax id, then the street type
        usuario::pTecleaCampos({S("Recogidas del Norte"), S("Ana Perez"), S("B24000001")});
        QCOMPARE(usuario::fFoco(), f->Campo[kAbrePostal]);
        usuario::pTeclea(S("zz"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Abreviatura postal incorrecta")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(usuario::fFoco(), f->Campo[kAbrePostal]);
        f->Campo[kAbrePostal]->selectAll();
        usuario::pTecleaCampos({S("cl")});
        QCOMPARE(f->Campo[kAbrePostal]->text(), S("CL"));
        const QString calle = QString(S("Avenida de la Estacion del Ferrocarril ")).repeated(2).left(60);
        QCOMPARE(calle.size(), 60);
        usuario::pTeclea(calle);
        QCOMPARE(f->Campo[kDireccion]->text(), calle.left(50));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTecleaCampos({S("12")});
        QCOMPARE(usuario::fFoco(), f->Campo[kCodPos]);
        // an unknown postcode, and one of another country
        for (const char* codigo : {"99999", "24002"}) {
            f->Campo[kCodPos]->selectAll();
            usuario::pTeclea(S(codigo));
            guion.pEncola(Boton::Aceptar);
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(guion.textos().last(), S("Código postal incorrecto"));
            QCOMPARE(usuario::fFoco(), f->Campo[kCodPos]);
            QCOMPARE(f->Campo[kLocalidad]->text(), QString());
        }
        // two towns: the user's choice fills the sub-code, the town and the province
        QStringList ofrecidas;
        clsFichaCatalogo::fEligeRegistro = [&ofrecidas](const QString&, const QStringList& filas) {
            ofrecidas = filas;
            return 1;
        };
        f->Campo[kCodPos]->selectAll();
        usuario::pTeclea(S("24198"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(ofrecidas.size(), 2);
        QVERIFY2(ofrecidas[0].contains(S("VILLAOBISPO")) && ofrecidas[1].contains(S("ARMUNIA")),
                 qPrintable(ofrecidas.join(S(" | "))));
        QCOMPARE(f->Campo[kLocalidad]->text(), S("ARMUNIA"));
        QCOMPARE(f->Campo[kSubCodPos]->text(), S("1"));
        QCOMPARE(f->Campo[kProvincia]->text(), S("LEÓN"));
        // the province (read only), then the telephone and the e-mail, the town last
        QCOMPARE(usuario::fFoco(), f->Campo[kProvincia]);
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTecleaCampos({S("987000001"), S("norte@example.org")});
        QCOMPARE(usuario::fFoco(), f->Campo[kLocalidad]);
        QCOMPARE(guion.dialogos().size(), 3);
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fGestores().value(1),
                 (QStringList{S("0002"), S("Recogidas del Norte"), S("CL"), calle.left(50), S("12"), S("24198"), S("1"),
                              S("ARMUNIA"), S("LEÓN"), S("987000001"), S("S"), S("B24000001"), S("Ana Perez"),
                              S("norte@example.org"), QString(), QString(), QString()}));
        QCOMPARE(guion.dialogos().size(), 3);
        g->close();
    }

    // A code that exists typed on a new row; an empty tax id at the save, the focus put back.
    void gestorRechazos() {
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GestorResi (Codigo, Nombre, CIF) VALUES ('0007', 'SIETE', 'B7')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmGestorPunto> f = fNueva<frmGestorPunto>(1230, g);
        QVERIFY(f);
        usuario::pTeclea(S("0007"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Este código ya existe")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(usuario::fFoco(), f->Campo[kCodigo]);
        f->Campo[kCodigo]->selectAll();
        usuario::pTecleaCampos({S("a1"), S("Punto Sur")});
        QCOMPARE(f->Campo[kCodigo]->text(), S("A1"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos().last(), S("Este campo no puede ser vacio"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(usuario::fFoco(), f->Campo[kCIF]);
        QCOMPARE(fGestores().size(), 1);
        // a collection point with its boxes: one ticked, one ticked and cleared
        usuario::pTeclea(S("B9"));
        usuario::pClic(f->RadioButton1[1]);
        usuario::pClic(f->chkBandas);
        usuario::pClic(f->chkInyecc);
        usuario::pClic(f->chkInyecc);
        QCOMPARE(f->Campo[kBandas]->text(), S("S"));
        QCOMPARE(f->Campo[kInyeccion]->text(), S("N"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        const QStringList fila = fGestores().value(1);
        QCOMPARE(fila.value(0), S("A1"));
        QCOMPARE(fila.mid(10, 2), (QStringList{S("N"), S("B9")}));
        QCOMPARE(fila.mid(14), (QStringList{QString(), S("S"), S("N")}));
        QCOMPARE(guion.dialogos().size(), 2);
        g->close();
    }

    // A stored manager shown: its code locked, the radio pair and the boxes from its letters
    // (empty shows unticked); an edit keeps the code and the columns not touched.
    void gestorModifica() {
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO GestorResi (Codigo, Nombre, CodPos, SubCodPos, Localidad, Provincia, GestorPunto, CIF, "
              "Clasico, Bandas, Inyeccion) VALUES ('0003', 'TRES', '24198', '1', 'ARMUNIA', 'LEÓN', 'N', 'B3', 'S', "
              "'', 'N')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmGestorPunto> f = fDeFila<frmGestorPunto>(1230, S("0003"), g);
        QVERIFY(f);
        QVERIFY(!f->Campo[kCodigo]->isEnabled());
        QCOMPARE(f->Campo[kLocalidad]->text(), S("ARMUNIA"));
        QVERIFY(f->RadioButton1[1]->isChecked());
        QVERIFY(f->chkClasico->isChecked() && !f->chkBandas->isChecked() && !f->chkInyecc->isChecked());
        usuario::pClic(f->Campo[kNombre]);
        f->Campo[kNombre]->selectAll();
        usuario::pTeclea(S("TRES BIS"));
        usuario::pClic(f->RadioButton1[0]);
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Nombre, SubCodPos, Localidad, GestorPunto, Clasico, Bandas, "
                                             "Inyeccion FROM GestorResi")),
                 (QVector<QStringList>{{S("0003"), S("TRES BIS"), S("1"), S("ARMUNIA"), S("S"), S("S"), QString(),
                                        S("N")}}));
        QVERIFY(guion.dialogos().isEmpty());
        g->close();
    }

    // "Imprimir" on a stored manager: its annex page, compared with its reference.
    void anexoGestor() {
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO GestorResi (Codigo, Nombre, AbrePostal, Direccion, Numero, CodPos, SubCodPos, Localidad, "
              "Provincia, Telefono, GestorPunto, CIF, Responsable, Email, Clasico, Bandas, Inyeccion) VALUES ('0001', "
              "'RECOGIDAS DEL NORTE', 'CL', 'MAYOR', '3', '24001', '0', 'LEÓN', 'LEÓN', '987000001', 'S', "
              "'B24000001', 'ANA PÉREZ', 'norte@example.org', 'S', 'N', ''), ('0002', 'PUNTO SUR', 'CL', 'REAL', "
              "'9', '24198', '1', 'ARMUNIA', 'LEÓN', '987000002', 'N', 'B24000002', 'LUIS GÓMEZ', "
              "'sur@example.org', 'N', 'S', 'S')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmGestorPunto> f = fDeFila<frmGestorPunto>(1230, S("0002"), g);
        QVERIFY(f);
        f->mRutaExporta = QDir(m_salida.path()).filePath(S("LAnexoIB"));
        usuario::pClic(f->Boton[6]);
        const QString pdf = f->mRutaExporta + S(".pdf");
        QVERIFY2(QFile::exists(pdf), qPrintable(guion.textos().join(S(" | "))));
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("registers/impresos/LAnexoIB.txt")), clsFicherosInforme::fTextoPdf(pdf),
                                 1, error),
                 qPrintable(error));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 1);
        QVERIFY(guion.dialogos().isEmpty());
        f->close();
        g->close();
    }

    // In an empty table the code left empty is 0001; "Imprimir" on the unsaved row prints a
    // selection that no stored manager meets.
    void gestorPrimero() {
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GestorResi (Codigo, Nombre, CIF) VALUES ('X1', 'OTRO', 'B1')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmGestorPunto> f = fNueva<frmGestorPunto>(1230, g);
        QVERIFY(f);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[kCodigo]->text(), S("0001"));
        f->mRutaExporta = QDir(m_salida.path()).filePath(S("nuevo"));
        usuario::pClic(f->Boton[6]);
        const QString pdf = f->mRutaExporta + S(".pdf");
        QVERIFY2(QFile::exists(pdf), qPrintable(guion.textos().join(S(" | "))));
        QVERIFY(!clsFicherosInforme::fTextoPdf(pdf).contains(S("OTRO")));
        QVERIFY(guion.dialogos().isEmpty());
        f->close();
        g->close();
    }

    // "Borrar" on a manager: no keeps it and the window; yes deletes it and the window closes.
    void gestorBorra() {
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GestorResi (Codigo, Nombre, CIF) VALUES ('0003', 'TRES', 'B3'), "
                                        "('0004', 'CUATRO', 'B4')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmGestorPunto> f = fDeFila<frmGestorPunto>(1230, S("0003"), g);
        QVERIFY(f);
        guion.pEncola(Boton::No);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QVERIFY(f && f->isVisible());
        QCOMPARE(fGestores().size(), 2);
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QTRY_VERIFY(!f || !f->isVisible());
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo FROM GestorResi")), QVector<QStringList>{{S("0004")}});
        if (g) g->close();
    }

    // A new nature: the empty code takes the first free one; the window closes on its save.
    void naturalezaNueva() {
        QVERIFY(fNaturaleza("0001", "PURINES", "PUR"));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmNaturalezaSali> f = fNueva<frmNaturalezaSali>(1231, g);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Naturaleza Salidas de Productos no Destinados a Cosumo Humano"));
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[0]->text(), S("0002"));
        usuario::pTeclea(S("Pieles y cueros"));
        usuario::pTecla(Qt::Key_Return);
        usuario::pTeclea(S("PIELES"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fNaturalezas(), (QVector<QStringList>{{S("0001"), S("PURINES"), S("PUR")},
                                                       {S("0002"), S("Pieles y cueros"), S("PIELES")}}));
        QVERIFY(guion.dialogos().isEmpty());
        g->close();
        // in an empty table the first is 0001
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM NaturalezaSalidas")));
        f = fNueva<frmNaturalezaSali>(1231, g);
        QVERIFY(f);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[0]->text(), S("0001"));
        f->close();
        g->close();
    }

    void naturalezaVacios_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("abreviatura");
        QTest::newRow("no name") << QString() << S("ABR");
        QTest::newRow("no abbreviation") << S("NOMBRE") << QString();
    }
    // An empty name or abbreviation stops the save ("Error"); nothing stored, the window open.
    void naturalezaVacios() {
        QFETCH(QString, nombre);
        QFETCH(QString, abreviatura);
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmNaturalezaSali> f = fNueva<frmNaturalezaSali>(1231, g);
        QVERIFY(f);
        usuario::pTecla(Qt::Key_Tab);
        f->Campo[1]->setText(nombre);
        f->Campo[2]->setText(abreviatura);
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos(), QStringList{S("Este campo no puede ser vacio")});
        QCOMPARE(guion.dialogos().first().titulo, S("Error"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(fNaturalezas().size(), 0);
        f->close();
        g->close();
    }

    // A stored code: typed and left, "Este código ya existe"; typed and saved without leaving
    // the field, the insert refused ("Clave ya existe"), nothing changed, the window open.
    void naturalezaDuplicada() {
        QVERIFY(fNaturaleza("0005", "HARINAS", "HAR"));
        const QVector<QStringList> antes = fNaturalezas();
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmNaturalezaSali> f = fNueva<frmNaturalezaSali>(1231, g);
        QVERIFY(f);
        usuario::pTeclea(S("0005"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Este código ya existe")});
        QCOMPARE(guion.dialogos().first().titulo, S("Error"));
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        // the code emptied and left (the first free one proposed), the texts typed, then back to
        // the code (backwards: no check) and saved from there
        f->Campo[0]->selectAll();
        usuario::pTecla(Qt::Key_Delete);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[0]->text(), S("0001"));
        usuario::pTecleaCampos({S("OTRA")});
        usuario::pTeclea(S("OTR"));
        usuario::pClic(f->Campo[0]);
        f->Campo[0]->selectAll();
        usuario::pTeclea(S("0005"));
        QCOMPARE(guion.dialogos().size(), 1);
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 2);
        QVERIFY2(guion.textos().last().contains(S("Clave ya existe")), qPrintable(guion.textos().last()));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[1]->text(), S("OTRA"));
        QCOMPARE(fNaturalezas(), antes);
        f->close();
        g->close();
    }

    // An edit replaces its row: one row of that code with the new texts.
    void naturalezaModifica() {
        QVERIFY(fNaturaleza("0003", "PIELES", "PIE"));
        QVERIFY(fNaturaleza("0004", "HUESOS", "HUE"));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmNaturalezaSali> f = fDeFila<frmNaturalezaSali>(1231, S("0003"), g);
        QVERIFY(f);
        QVERIFY(!f->Campo[0]->isEnabled());
        QCOMPARE(f->Campo[1]->text(), S("PIELES"));
        usuario::pClic(f->Campo[1]);
        f->Campo[1]->selectAll();
        usuario::pTecleaCampos({S("PIELES Y CUEROS")});
        f->Campo[2]->selectAll();
        usuario::pTeclea(S("CUE"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fNaturalezas(), (QVector<QStringList>{{S("0003"), S("PIELES Y CUEROS"), S("CUE")},
                                                       {S("0004"), S("HUESOS"), S("HUE")}}));
        QVERIFY(guion.dialogos().isEmpty());
        g->close();
    }

    // An edit whose insert the database refuses after its delete: the table as it was (the old
    // row kept), the message, the window open with the typing.
    void naturalezaRechazada() {
        QVERIFY(fNaturaleza("0003", "PIELES", "PIE"));
        const QVector<QStringList> antes = fNaturalezas();
        clsMensajesGuion guion;
        QPointer<frmGenerico> g;
        QPointer<frmNaturalezaSali> f = fDeFila<frmNaturalezaSali>(1231, S("0003"), g);
        QVERIFY(f);
        QVERIFY(fRechazaEscrituras(gConTablas(), S("NaturalezaSalidas"), S("INSERT")));
        usuario::pClic(f->Campo[1]);
        f->Campo[1]->selectAll();
        usuario::pTeclea(S("CAMBIADA"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[1]->text(), S("CAMBIADA"));
        QCOMPARE(fNaturalezas(), antes);
        pQuitaRechazo(gConTablas(), S("NaturalezaSalidas"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fNaturalezas(), (QVector<QStringList>{{S("0003"), S("CAMBIADA"), S("PIE")}}));
        g->close();
    }

    // A process killed while its edit is open (its delete and insert done) leaves the table as
    // it was.
    void naturalezaProcesoMatado() {
        QVERIFY(fNaturaleza("0003", "PIELES", "PIE"));
        QVERIFY(fNaturaleza("0004", "HUESOS", "HUE"));
        const QVector<QStringList> antes = fNaturalezas();
        QVERIFY(fMataEscritorRetenido(m_datos->fCarpeta()));
        UnidadTrabajo unidad(gConTablas());
        QVERIFY(unidad.fValida());
        QCOMPARE(fNaturalezas(), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_gestoresresiduos>(argc, argv);
}

#include "tst_gestoresresiduos.moc"
