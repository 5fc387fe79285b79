// The upgrade's progress window: shown while a run changes the layout, closed at its end,
// never shown on a current database.

#include <QLabel>
#include <QTest>

#include "clsCarpetaPrueba.h"
#include "schema/ActualizaEstructura.h"
#include "schema/OperacionesEsquema.h"
#include "schema/ui/frmNuevasTablas.h"

namespace {

// Counts the times a widget is shown.
class clsContadorMuestras : public QObject {
public:
    int veces = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) ++veces;
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

class tst_frmNuevasTablas : public QObject {
    Q_OBJECT
private slots:
    void ventana();
    void actualizacionConCambios();
    void actualizacionSinCambios();
};

void tst_frmNuevasTablas::ventana() {
    frmNuevasTablas v;
    QCOMPARE(v.windowTitle(), QStringLiteral("Creación de extructura nuevos datos"));
    QCOMPARE(v.Label1->text(), QStringLiteral("Espere mientras se crean nuevos campos y tablas en la base de datos"));
    QVERIFY(!v.isVisible());
    v.pCierra();  // closing a window that is not open does nothing
    QVERIFY(!v.isVisible());
}

void tst_frmNuevasTablas::actualizacionConCambios() {
    clsCarpetaPrueba carpeta;
    QVERIFY(carpeta.fValida());
    // A remark column of the old width: the run retypes it.
    pInstalaAvisoEstructura(nullptr);
    QVERIFY(fCambiaTipoColumna(*fConexionFichero(Fichero::Explotacion), QStringLiteral("Ganado"), QStringLiteral("Observa"),
                               TipoCampo::Texto, 255));
    frmNuevasTablas* v = frmNuevasTablas::pInstala();
    clsContadorMuestras contador;
    v->installEventFilter(&contador);
    QVERIFY(fActualizaSinAvisos());
    QCOMPARE(contador.veces, 1);
    QVERIFY(!v->isVisible());
    v->removeEventFilter(&contador);
}

void tst_frmNuevasTablas::actualizacionSinCambios() {
    clsCarpetaPrueba carpeta;
    QVERIFY(carpeta.fValida());
    frmNuevasTablas* v = frmNuevasTablas::pInstala();
    clsContadorMuestras contador;
    v->installEventFilter(&contador);
    QVERIFY(fActualizaSinAvisos());
    QCOMPARE(contador.veces, 0);
    v->removeEventFilter(&contador);
}

QTEST_MAIN(tst_frmNuevasTablas)
#include "tst_frmNuevasTablas.moc"
