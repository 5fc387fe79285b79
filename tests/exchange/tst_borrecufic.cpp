// The recovery and deletion of reader files driven offscreen from command 1179 on both
// back-ends: a filed exit file brought back (over a pending file of that name), nothing
// selected, the sort by name and by date, a deletion answered No and Yes, the kind buttons in
// the deletion mode, several files selected, a file removed meanwhile, and Escape.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "exchange/FicherosLector.h"
#include "exchange/ui/VentanasIntercambio.h"
#include "exchange/ui/frmBorRecuFic.h"
#include "platform/TextoFuente.h"

using namespace usuario;

namespace {

QString fCarpeta() {
    QString base;
    return fCreaCarpetasLector(S("99"), base);
}

// A reader file with the given content, last written on that day (noon, universal time).
bool fFichero(const QString& ruta, const QByteArray& datos, const QDate& dia = QDate(2024, 5, 10)) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(datos) != datos.size() || !f.flush())
        return false;
    return f.setFileTime(QDateTime(dia, QTime(12, 0), Qt::UTC), QFileDevice::FileModificationTime);
}

QByteArray fLee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

QStringList fNombres(QTreeWidget* t) {
    QStringList r;
    for (int i = 0; i < t->topLevelItemCount(); ++i) r << t->topLevelItem(i)->text(0);
    return r;
}

// A click on a column heading, as the mouse makes it.
void pClicCabecera(QTreeWidget* t, int columna) {
    QHeaderView* h = t->header();
    const QPoint p(h->sectionViewportPosition(columna) + h->sectionSize(columna) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

bool fClicFichero(QTreeWidget* t, const QString& nombre) {
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->topLevelItem(i)->text(0) == nombre) return fClicEn(t, t->model()->index(i, 0));
    return false;
}

// A click with Ctrl held on a row: the row added to the selection, or taken out of it.
void pCtrlClic(QTreeWidget* t, int fila) {
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::ControlModifier, t->visualItemRect(t->topLevelItem(fila)).center());
}

}  // namespace

class tst_borrecufic : public QObject {
    Q_OBJECT
public:
    explicit tst_borrecufic(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QString m_carpeta;

    frmBorRecuFic* fAbre() { return fAbreComando<frmBorRecuFic>(m_anfitrion, 1179); }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasIntercambio();
        m_carpeta = fCarpeta();
        QVERIFY(!m_carpeta.isEmpty());
    }
    void cleanupTestCase() {
        pCierraVentanas<frmBorRecuFic>(m_anfitrion);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        QDir(m_carpeta).removeRecursively();
        m_carpeta = fCarpeta();
    }
    void cleanup() { pCierraVentanas<frmBorRecuFic>(m_anfitrion); }

    // A filed file brought back from its kind folder over the pending file of that name (older
    // and different; its name perhaps in another case): that file replaced, the filed copy kept.
    void recupera_data() {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("archivado");
        QTest::addColumn<QString>("pendiente");
        QTest::newRow("Bajas") << S("Bajas") << S("240510000000000001.M90") << S("240510000000000001.M90");
        QTest::newRow("Lotes, pendiente en minúsculas") << S("Lotes") << S("L1.M90") << S("l1.m90");
    }
    void recupera() {
        QFETCH(QString, clase);
        QFETCH(QString, archivado);
        QFETCH(QString, pendiente);
        const QByteArray datos = "0123456789      \r\n0123456789      \r\n";
        const QString carpeta = m_carpeta + S("/Fic") + clase;
        QVERIFY(fFichero(carpeta + S("/") + archivado, datos));
        QVERIFY(fFichero(m_carpeta + S("/FicAltas/GA1.M90"), "ES1             \r\n"));
        QVERIFY(fFichero(m_carpeta + S("/") + pendiente, "ES9             \r\n", QDate(2024, 5, 1)));
        clsMensajesGuion mensajes;
        frmBorRecuFic* v = fAbre();
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), S("Recuperación/Borrado de ficheros"));
        QCOMPARE(fFoco(), v->xpBorrar);
        QCOMPARE(v->lblQueEs->text(), S("Opción Borrado"));
        QCOMPARE(fNombres(v->Ficheros), QStringList{pendiente});
        pClic(v->xpRecuperar);
        QCOMPARE(v->lblQueEs->text(), S("Opción Recuperar"));
        QCOMPARE(v->lblAltaBaja->text(), S("Altas"));
        QCOMPARE(fNombres(v->Ficheros), QStringList{S("GA1.M90")});
        pClic(clase == S("Bajas") ? v->xpBajas : v->xpLotes);
        QCOMPARE(v->lblAltaBaja->text(), clase);
        QCOMPARE(fNombres(v->Ficheros), QStringList{archivado});
        QCOMPARE(v->Ficheros->topLevelItem(0)->text(1), S("10/05/2024"));
        QVERIFY(!v->Ficheros->topLevelItem(0)->icon(0).isNull());
        QVERIFY(fClicFichero(v->Ficheros, archivado));
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->Boton[2]);
        QCOMPARE(mensajes.textos(), QStringList{S("Proceso Finalizado")});
        QCOMPARE(fLee(m_carpeta + S("/") + pendiente), datos);
        QCOMPARE(fLee(carpeta + S("/") + archivado), datos);
        QCOMPARE(QDir(m_carpeta).entryList(QDir::Files), QStringList{pendiente});
        // the list of the filed files is filled again: the copy stays there
        QCOMPARE(fNombres(v->Ficheros), QStringList{archivado});
    }

    void sinSeleccion() {
        clsMensajesGuion mensajes;
        frmBorRecuFic* v = fAbre();
        QVERIFY(v);
        // an empty list: nothing happens
        pClic(v->Boton[2]);
        QVERIFY(mensajes.textos().isEmpty());
        v->close();
        QVERIFY(fFichero(m_carpeta + S("/A1.M90"), {}));
        v = fAbre();
        QVERIFY(v);
        // the one row clicked, then taken out of the selection again
        QVERIFY(fClicFichero(v->Ficheros, S("A1.M90")));
        pCtrlClic(v->Ficheros, 0);
        QVERIFY(v->Ficheros->selectedItems().isEmpty());
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->Boton[2]);
        QCOMPARE(mensajes.textos(), QStringList{S("Debe seleccionar un fichero")});
        QVERIFY(QFile::exists(m_carpeta + S("/A1.M90")));
    }

    void ordena() {
        QVERIFY(fFichero(m_carpeta + S("/B.M90"), {}, QDate(2023, 12, 31)));
        QVERIFY(fFichero(m_carpeta + S("/A.M90"), {}, QDate(2024, 2, 1)));
        QVERIFY(fFichero(m_carpeta + S("/C.M90"), {}, QDate(2024, 1, 15)));
        frmBorRecuFic* v = fAbre();
        QVERIFY(v);
        // the days sort in calendar order, not as their dd/mm/yyyy texts would
        pClicCabecera(v->Ficheros, 1);
        QCOMPARE(fNombres(v->Ficheros), (QStringList{S("A.M90"), S("C.M90"), S("B.M90")}));
        pClicCabecera(v->Ficheros, 1);
        QCOMPARE(fNombres(v->Ficheros), (QStringList{S("B.M90"), S("C.M90"), S("A.M90")}));
        pClicCabecera(v->Ficheros, 0);
        QCOMPARE(fNombres(v->Ficheros), (QStringList{S("C.M90"), S("B.M90"), S("A.M90")}));
        pClicCabecera(v->Ficheros, 0);
        QCOMPARE(fNombres(v->Ficheros), (QStringList{S("A.M90"), S("B.M90"), S("C.M90")}));
    }

    void borra() {
        QVERIFY(fFichero(m_carpeta + S("/B1.M90"), "ES1             \r\n"));
        QVERIFY(fFichero(m_carpeta + S("/FicBajas/B1.M90"), "ES1             \r\n"));
        QVERIFY(fFichero(m_carpeta + S("/FicLotes/B1.M90"), "ES1             \r\n"));
        clsMensajesGuion mensajes;
        frmBorRecuFic* v = fAbre();
        QVERIFY(v);
        // the kind buttons change nothing in the deletion mode
        pClic(v->xpLotes);
        QCOMPARE(v->lblAltaBaja->text(), S("Lotes"));
        QCOMPARE(v->lblQueEs->text(), S("Opción Borrado"));
        QCOMPARE(fNombres(v->Ficheros), QStringList{S("B1.M90")});
        QVERIFY(fClicFichero(v->Ficheros, S("B1.M90")));
        mensajes.pEncola(Boton::No);
        pClic(v->Boton[2]);
        QCOMPARE(mensajes.textos(), QStringList{S("¿Desea borrar el fichero B1.M90 (S/N)?")});
        QCOMPARE(mensajes.dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(mensajes.dialogos().first().botonDefecto, Boton::No);
        QVERIFY(QFile::exists(m_carpeta + S("/B1.M90")));
        mensajes.pLimpia();
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->Boton[2]);
        QCOMPARE(mensajes.textos(), (QStringList{S("¿Desea borrar el fichero B1.M90 (S/N)?"), S("Proceso Finalizado")}));
        QVERIFY(!QFile::exists(m_carpeta + S("/B1.M90")));
        QVERIFY(QFile::exists(m_carpeta + S("/FicBajas/B1.M90")));
        QVERIFY(QFile::exists(m_carpeta + S("/FicLotes/B1.M90")));
        QVERIFY(fNombres(v->Ficheros).isEmpty());
    }

    void variosSeleccionados() {
        for (const char* n : {"A.M90", "B.M90", "C.M90"}) QVERIFY(fFichero(m_carpeta + S("/") + S(n), {}));
        clsMensajesGuion mensajes;
        frmBorRecuFic* v = fAbre();
        QVERIFY(v);
        pClicCabecera(v->Ficheros, 0);  // C, B, A
        // A clicked, then B added with Ctrl: B comes first in the list
        QVERIFY(fClicFichero(v->Ficheros, S("A.M90")));
        pCtrlClic(v->Ficheros, 1);
        QCOMPARE(v->Ficheros->selectedItems().size(), 2);
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->Boton[2]);
        QCOMPARE(mensajes.textos().value(0), S("¿Desea borrar el fichero B.M90 (S/N)?"));
        QVERIFY(!QFile::exists(m_carpeta + S("/B.M90")));
        QVERIFY(QFile::exists(m_carpeta + S("/A.M90")));
    }

    void desaparecido() {
        QVERIFY(fFichero(m_carpeta + S("/FicAltas/GA1.M90"), "ES1             \r\n"));
        QVERIFY(fFichero(m_carpeta + S("/GA1.M90"), "ES9             \r\n"));
        clsMensajesGuion mensajes;
        frmBorRecuFic* v = fAbre();
        QVERIFY(v);
        pClic(v->xpRecuperar);
        QVERIFY(fClicFichero(v->Ficheros, S("GA1.M90")));
        QVERIFY(QFile::remove(m_carpeta + S("/FicAltas/GA1.M90")));
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->Boton[2]);
        QCOMPARE(mensajes.dialogos().size(), 1);
        QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
        QVERIFY(mensajes.textos().first().startsWith(S("GA1.M90: ")));
        // the pending file as it was, no half copy, the list not filled again
        QCOMPARE(fLee(m_carpeta + S("/GA1.M90")), QByteArray("ES9             \r\n"));
        QCOMPARE(QDir(m_carpeta).entryList(QDir::Files), QStringList{S("GA1.M90")});
        QCOMPARE(fNombres(v->Ficheros), QStringList{S("GA1.M90")});
        // the same in the deletion mode
        pClic(v->xpBorrar);
        QVERIFY(fClicFichero(v->Ficheros, S("GA1.M90")));
        QVERIFY(QFile::remove(m_carpeta + S("/GA1.M90")));
        mensajes.pLimpia();
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->Boton[2]);
        QCOMPARE(mensajes.dialogos().size(), 2);
        QCOMPARE(mensajes.dialogos().last().titulo, S("ERROR"));
        QCOMPARE(fNombres(v->Ficheros), QStringList{S("GA1.M90")});
    }

    // Each activation puts the focus on "Borrar", whatever had it before.
    void focoAlActivar() {
        frmBorRecuFic* v = fAbre();
        QVERIFY(v);
        pClic(v->xpRecuperar);
        QCOMPARE(fFoco(), v->xpAltas);
        QWidget otra;
        otra.show();
        otra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otra));
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QCOMPARE(fFoco(), v->xpBorrar);
    }

    void escape() {
        clsMensajesGuion mensajes;
        QPointer<frmBorRecuFic> v(fAbre());
        QVERIFY(v);
        pTecla(Qt::Key_Escape);
        QTRY_VERIFY(!v || !v->isVisible());
        QVERIFY(mensajes.textos().isEmpty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_borrecufic>(argc, argv);
}

#include "tst_borrecufic.moc"
