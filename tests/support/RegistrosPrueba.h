#pragma once
// What the tests of the field registers' windows do as a user: a consultation opened from its
// command (waiting for its first load), the task panel's items clicked, a grid row clicked, the
// record form it opens (once its first activation has put the focus in it), the grid's cells
// read back, and the period prompt of a register book answered.

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "ProcesoHijo.h"
#include "clsAnfitrionPrueba.h"
#include "clsDatosPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsLibroPrueba.h"
#include "common/Globales.h"
#include "framework/ui/clsVentanaDatos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "framework/ui/FFechas.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "registers/anexos/HojasAnexo.h"
#include "registers/ui/clsConsultaRegistro.h"

namespace registros {

// The data of a register test: Spanish formats, the data folder opened on `motor`, and farm 99
// named "GANADERÍA LOS ROBLES" with its official code and community. False with the error.
inline bool fAbreGranjaRegistros(MotorBD motor, std::unique_ptr<clsDatosPrueba>& datos, QString& error) {
    QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
    datos = fInstalacionAbierta(motor, error);
    if (!datos) return false;
    gConfiguracion().NombreExplotacion = QString::fromUtf8("GANADERÍA LOS ROBLES");
    if (!gConEmpresas().fEjecuta(QStringLiteral("UPDATE Explotaciones SET Codigo_oficial = 'ES240890000123', "
                                                "Comunidad = '7' WHERE Id = '99'"))) {
        error = gConEmpresas().fUltimaDescripcion();
        if (error.isEmpty()) error = QStringLiteral("farm 99 not updated");
        return false;
    }
    return true;
}
// The end of a register test: the host taken away, every window closed, the data and the
// session closed.
inline void pCierraGranjaRegistros(std::unique_ptr<clsDatosPrueba>& datos) {
    pInstalaAnfitrion(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    datos.reset();
    pCierraSesionPrueba();
}
// After each test: the data windows left open closed, and deleted.
inline void pCierraVentanasDatos() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<clsVentanaDatos*>(w)) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The consultation of a command; with `total` >= 0, once its grid lists that many lines
// (nullptr when it does not).
template <typename V>
V* fConsulta(clsAnfitrionPrueba& anfitrion, long comando, int total = -1) {
    V* v = fAbreComando<V>(anfitrion, comando);
    if (v) QTest::qWait(0);
    const QString texto = QStringLiteral("Total ") + QString::number(total);
    if (v && total >= 0 && !QTest::qWaitFor([&] { return v->lblTotal->text() == texto; })) return nullptr;
    return v;
}
// The record form a consultation opened.
template <typename F>
F* fFicha() {
    F* f = fVentanaAbierta<F>();
    for (int i = 0; f && f->PrimeraVez && i < 100; ++i) QTest::qWait(20);
    return f;
}
inline int fFilas(clsConsultaRegistro* v) { return v->elGrid->fModelo()->fNumFilas(); }
inline QStringList fColumna(clsConsultaRegistro* v, int c) {
    QStringList r;
    for (int f = 0; f < fFilas(v); ++f) r << v->elGrid->fModelo()->fTexto(f, c);
    return r;
}
// A click on the task panel's item of that position (1 "Nuevo" ... 8 "Salir").
inline void pAccion(clsConsultaRegistro* v, int posicion) {
    QTest::mouseClick(v->TaskPanel->fWidgetItem(0, posicion), Qt::LeftButton);
}
// A filter field typed over (emptied when `texto` is) and left forward.
inline void pFiltra(clsConsultaRegistro* v, int campo, const QString& texto) {
    usuario::pClic(v->Campo[campo]);
    v->Campo[campo]->selectAll();
    if (texto.isEmpty()) usuario::pTecla(Qt::Key_Delete);
    else usuario::pTeclea(texto);
    usuario::pTecla(Qt::Key_Tab);
}
inline bool fClicFila(clsConsultaRegistro* v, int fila) {
    return usuario::fClicEn(v->elGrid, v->elGrid->fModelo()->fIndiceDe(fila, 0));
}
// The record form of a new line, opened with "Nuevo".
template <typename F>
F* fFichaNueva(clsConsultaRegistro* v) {
    pAccion(v, 1);
    return fFicha<F>();
}
// The record form of a grid row, opened with "Modificar".
template <typename F>
F* fFichaDeFila(clsConsultaRegistro* v, int fila) {
    if (!fClicFila(v, fila)) return nullptr;
    pAccion(v, 2);
    return fFicha<F>();
}
// The period prompt of the next register book answered with these days, or closed.
inline void pPeriodo(const QString& desde, const QString& hasta, bool acepta = true) {
    QTimer::singleShot(0, [=] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<FFechas*>(w); d && d->isVisible()) {
                if (!acepta) {
                    d->reject();
                    return;
                }
                d->Campo[0]->setText(desde);
                d->Campo[1]->setText(hasta);
                d->Command1->click();
            }
    });
}
// The test's writer killed while its save of a sheet is open ("retiene", see ProcesoHijo): the
// rows `lee` reads are as they were, and the next row saved in `hoja` (those columns and values)
// takes the number `siguiente`, the one the killed save drew. The last check of a test.
template <typename L>
void pHojaTrasMatar(const QString& carpeta, L lee, const clsDefHojaAnexo& hoja, const QStringList& columnas,
                    const QVariantList& valores, qint64 siguiente) {
    const auto antes = lee();
    QVERIFY(fMataEscritorRetenido(carpeta, {QStringLiteral("retiene")}));
    {
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(lee(), antes);
    }
    qint64 id = 0;
    int error = 0;
    QString descripcion;
    QCOMPARE(fGuardaFilaHoja(hoja, true, QString(), columnas, valores, id, error, descripcion), GuardaHoja::Bien);
    QCOMPARE(id, siguiente);
}
// Listing `n` of those kept: one page, equal to the reference `referencia` (beside the tests);
// its text in `texto` when asked. False with what differs in `error`.
inline bool fListadoComo(const clsPresentacionPrueba& informes, int n, const QString& salida, const QString& referencia,
                         QString& error, QString* texto = nullptr) {
    int paginas = 0;
    const QString t = informes.fTexto(n, salida, &paginas);
    if (texto) *texto = t;
    if (!fComparaPaginas(fRutaPrueba(referencia), t, 1, error)) return false;
    error.clear();
    if (paginas != 1) {
        error = QStringLiteral("pages: %1").arg(paginas);
        return false;
    }
    return true;
}
// The annex of March 2010 printed from the consultation's panel, the period prompt answered, as
// listing `n` of those kept: its one page equal to the reference `referencia` (beside the tests),
// holding every text of `dentro` and none of `fuera`. False with what differs in `error`.
inline bool fAnexoMarzo(clsConsultaRegistro* v, const clsPresentacionPrueba& informes, int n, const QString& salida,
                        const QString& referencia, const QStringList& dentro, const QStringList& fuera,
                        QString& error) {
    pPeriodo(QStringLiteral("01/03/2010"), QStringLiteral("31/03/2010"), true);
    pAccion(v, 7);
    if (informes.informes.size() != n + 1) {
        error = QStringLiteral("listings kept: %1").arg(informes.informes.size());
        return false;
    }
    QString texto;
    if (!fListadoComo(informes, n, salida, referencia, error, &texto)) return false;
    for (const QString& d : dentro)
        if (!texto.contains(d)) error += QStringLiteral(" missing: ") + d;
    for (const QString& d : fuera)
        if (texto.contains(d)) error += QStringLiteral(" not wanted: ") + d;
    return error.isEmpty();
}

}  // namespace registros
