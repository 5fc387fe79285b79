// The prescription master grid (command 1125) and the prescription record form driven offscreen
// on both back-ends: the form's checks as a user meets them (the made number, the withdrawal
// date, the packs), its save and delete with the purchase in one unit, a refused purchase
// leaving everything as it was, two processes saving one number; the grid's filters, rows,
// totals and treatment rows, the cards it opens, its delete, its prints (golden pages of the
// prescriptions) and the average number of animals on the farm.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTratamientosPrueba.h"
#include "RutasPrueba.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "health/prescriptions/MaestroRecetas.h"
#include "health/prescriptions/Recetas.h"
#include "health/prescriptions/Rutinas.h"
#include "health/prescriptions/ui/VentanasRecetas.h"
#include "health/prescriptions/ui/frmConsRecetasIndv.h"
#include "health/prescriptions/ui/frmManRecetas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;
namespace C = CeldaReceta;

// The task panel's items.
enum { kNuevo = 1, kModificar = 2, kBorrar = 3, kImprimir = 4, kMostrar = 7, kImprimirRecetas = 8 };

// A stored prescription of the farm.
void pReceta(const QString& numero, const QDate& fecha, const QString& medicamento, double envases,
             const QString& farm = S("01"), const QString& documento = QString()) {
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, Dps, Observaciones, Colegiado, Excepcional, "
                                     "NumAnimales, IdExp, FecCompra, Medicamento, Fecha, Proveedor, Envases, Documento) "
                                     "VALUES (?, '1 ml', 'obs', 'V001', 'N', 0, ?, ?, ?, ?, 'P001', ?, ?)"),
                                   {numero, farm, QDate(2001, 1, 1), medicamento, fecha, envases, documento}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

void pCompra(int id, const QString& receta, const QString& farm = S("01")) {
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) "
                                     "VALUES (?, ?, ?, 'M001', ?)"),
                                   {id, QDate(2001, 1, 1), receta, farm}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

void pTratamiento(const QString& animal, const QDate& fecha, const QString& receta, const QString& farm = S("01")) {
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                     "Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, "
                                     "FechaFintrata, IdExp) VALUES (?, 'M001', ?, 10, 'N001', 'P001', 1, ?, ?, 9999999, "
                                     "9999999, ?, ?)"),
                                   {animal, fecha, receta, fecha.addDays(10), fecha, farm}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

// An exit line of the history.
void pSalida(const QString& animal, const QDate& alta, const QDate& baja, int registro) {
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, FechaBaja, "
                                     "IdExp) VALUES (1, ?, ?, 'B', ?, ?, '01')"),
                                   {registro, animal, alta, baja}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

QString fVolcado() {
    QStringList r;
    for (const char* t : {"SELECT NumReceta, Dps, Colegiado, Excepcional, NumAnimales, FecCompra, Medicamento, Fecha, "
                          "Proveedor, Envases, Documento, IdExp FROM Recetas ORDER BY NumReceta, IdExp",
                          "SELECT Id, Fecha, Receta, Medicamento, IdExp FROM ComprasMedica ORDER BY Id, IdExp"})
        for (const QStringList& f : fFilasTexto(gConFiches(), S(t))) r << f.join(QLatin1Char('|'));
    return r.join(QLatin1Char('\n'));
}

QString fFila(const QString& numero, const QString& columnas) {
    const auto f = fFilasTexto(gConFiches(), S("SELECT ") + columnas + S(" FROM Recetas WHERE NumReceta = ? AND IdExp = '01'"),
                               {numero});
    return f.isEmpty() ? S("<none>") : f[0].join(QLatin1Char('|'));
}

QStringList fNumerosGrid(const clsModeloReport* m) {
    QStringList r;
    for (int i = 0; i < m->fNumFilas(); ++i) r << m->fTexto(i, C::Numero);
    return r;
}

int fGuardaRetenida(const QString& numero, bool mata);

// The child of the two savers: saves prescription `numero` inside a unit it holds open until
// the parent writes a line, then commits; exit 0 when it was saved. With "mata" it rewrites the
// stored prescription and waits, its unit open, to be killed.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    const int r = fGuardaRetenida(a.value(3), a.value(4) == QLatin1String("mata"));
    pCierraSesionPrueba();
    return r;
}

int fGuardaRetenida(const QString& numero, bool mata) {
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 3;
    tReceta r;
    r.numero = numero;
    r.fecha = S("01/03/2010");
    r.medicamento = S("M001");
    r.proveedor = S("P001");
    r.colegiado = S("V001");
    r.envases = 1;
    int error = 0;
    QString descripcion;
    // `mata`: the stored prescription rewritten, and the child killed before its commit
    if (fGuardaReceta(r, !mata, error, descripcion) != GuardaReceta::Guardada) return 4;
    if (mata) return fRetieneHijo();
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    QTextStream entrada(stdin);
    entrada.readLine();
    // the other saver is under way by now
    QThread::msleep(400);
    return unidad.fConfirma() ? 0 : 5;
}

}  // namespace

class tst_recetas : public QObject {
    Q_OBJECT
public:
    explicit tst_recetas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<D> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QVector<clsPeticionVentana> m_tarjetas;

    frmConsRecetasIndv* fAbreGrid() { return fAbreComando<frmConsRecetasIndv>(m_anfitrion, 1125); }
    void pPulsa(frmConsRecetasIndv* w, int posicion) { usuario::pClic(w->TaskPanel->fWidgetItem(0, posicion)); }
    void pEscribe(QLineEdit* c, const QString& texto) {
        usuario::pClic(c);
        c->selectAll();
        if (texto.isEmpty()) usuario::pTecla(Qt::Key_Backspace);
        else usuario::pTeclea(texto);
    }
    frmManRecetas* fFormulario() { return fVentanaAbierta<frmManRecetas>(); }
    // The form opened as a user opens it from the grid: "Nuevo", active, the focus in field 0.
    frmManRecetas* fNuevaDesdeGrid(frmConsRecetasIndv* w) {
        pPulsa(w, kNuevo);
        frmManRecetas* f = fFormulario();
        if (!f) return nullptr;
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f)) return nullptr;
        f->Campo[0]->setFocus();
        return f;
    }
    // Tab out of the focused field `campo`: refused with `texto` (the focus stays), or passed.
    void pSale(clsMensajesGuion& guion, frmManRecetas* f, int campo, const QString& texto = QString(),
               int respuesta = Boton::Aceptar) {
        guion.pLimpia();
        if (!texto.isEmpty()) guion.pEncola(respuesta);
        QCOMPARE(usuario::fFoco(), f->Campo[campo]);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), texto.isEmpty() ? QStringList{} : QStringList{texto});
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        m_datos = std::make_unique<D>(m_motor);
        QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_oficial = 'ES470010000001', "
                                          "NombreResp = 'JUAN TITULAR', Direccion_1 = 'CALLE MAYOR 1', "
                                          "Localidad = 'TORDESILLAS', Especie = 'BOVINO' WHERE Id = '1'")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasRecetas();
        for (const char* v : {"frmHistor", "fGanado"})
            clsRegistroVentanas::pRegistra(S(v), [this](const clsPeticionVentana& p) -> QObject* {
                m_tarjetas << p;
                return nullptr;
            });
    }
    void init() {
        QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError()));
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM ViasAdmin")));
        QVERIFY(t.fEjecuta(S("INSERT INTO ViasAdmin (Codigo, Nombre) VALUES ('IM', 'Intramuscular')")));
        QVERIFY2(t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza, Via, "
                              "Miligramos) VALUES ('M021', 'Veintiun dias', 21, 'P002', 'N001', 'IM', 50)")),
                 qPrintable(t.fUltimaDescripcion()));
        QVERIFY(t.fEjecuta(S("UPDATE Medicamentos SET Miligramos = 12.5 WHERE Codigo = 'M001'")));
        m_tarjetas.clear();
    }
    void cleanup() {
        pCierraVentanas<frmManRecetas>(m_anfitrion);
        pCierraVentanas<frmConsRecetasIndv>(m_anfitrion);
    }
    void cleanupTestCase() {
        for (const char* v : {"frmHistor", "fGanado"}) clsRegistroVentanas::pQuita(S(v));
        pInstalaAnfitrion(nullptr);
        m_datos.reset();
        pCierraSesionPrueba();
    }

    // ---- the record form ----

    // A new prescription typed as a user does: an empty number answered Yes becomes the made
    // number once the veterinarian is known; 21 waiting days from 01/03/2010, then 30; empty
    // packs store 1; the box untouched stores an empty flag; the purchase numbered 1.
    void nuevaConNumeroHecho() {
        clsMensajesGuion guion;
        frmConsRecetasIndv* w = fAbreGrid();
        QVERIFY(w);
        frmManRecetas* f = fNuevaDesdeGrid(w);
        QVERIFY(f);
        QVERIFY(!w->isEnabled());
        QCOMPARE(f->windowTitle(), S("Mantenimiento manual de Recetas"));
        guion.pLimpia();
        guion.pEncola(Boton::No);
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), (QStringList{S("Este campo no puede ser vacio, o desea que el sistema la genere "
                                                "automáticamente (S/N)?"),
                                              S("Este campo no puede ser vacio")}));
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        pSale(guion, f, 0, S("Este campo no puede ser vacio, o desea que el sistema la genere automáticamente (S/N)?"),
              Boton::Si);
        QCOMPARE(f->Campo[0]->text(), S("AUT"));
        usuario::pTeclea(S("01032010"));
        pSale(guion, f, 1);
        QCOMPARE(f->Campo[1]->text(), S("01/03/2010"));
        usuario::pTeclea(S("M021"));
        pSale(guion, f, 2);
        QCOMPARE(f->lblProducto->text(), S("Veintiun dias"));
        QCOMPARE(f->lblNaturaleza->text(), S("N001"));
        QCOMPARE(f->lblViaAdmin->text(), S("Intramuscular"));
        QCOMPARE(f->Campo[3]->text(), S("21"));
        QCOMPARE(f->Campo[4]->text(), S("22/03/2010"));
        QCOMPARE(f->Campo[5]->text(), S("P002"));
        f->Campo[3]->selectAll();
        usuario::pTeclea(S("30"));
        pSale(guion, f, 3);
        QCOMPARE(f->Campo[4]->text(), S("31/03/2010"));
        pSale(guion, f, 4);
        // Enter moves on as Tab does, the field checked
        guion.pLimpia();
        QCOMPARE(usuario::fFoco(), f->Campo[5]);
        usuario::pTecla(Qt::Key_Return);
        QCOMPARE(usuario::fFoco(), f->Campo[6]);
        QCOMPARE(f->lblProveedor->text(), S("Cooperativa"));
        QCOMPARE(f->Campo[5]->text(), S("P002"));
        usuario::pTeclea(S("2 ml"));
        pSale(guion, f, 6);
        const QString esperado = fNuevoNumReceta(S("V001"), S("01/03/2010"));
        QCOMPARE(esperado, S("Va.1234.10.0001"));
        usuario::pTeclea(S("V001"));
        pSale(guion, f, 7);
        QCOMPARE(f->lblVeter->text(), S("Ana Vet"));
        QCOMPARE(f->Campo[0]->text(), esperado);
        // packs: 0 refused, empty stores one
        usuario::pTeclea(S("0"));
        pSale(guion, f, 10, S("debe ser un valor mayor que 0"));
        QCOMPARE(usuario::fFoco(), f->Campo[10]);
        f->Campo[10]->selectAll();
        usuario::pTecla(Qt::Key_Backspace);
        pSale(guion, f, 10);
        QCOMPARE(f->Campo[10]->text(), S("1"));
        QCOMPARE(usuario::fFoco(), f->Campo[8]);
        usuario::pTeclea(S("primera"));
        guion.pLimpia();
        usuario::pClic(f->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QCOMPARE(fFormulario(), nullptr);
        QVERIFY(w->isEnabled());
        QCOMPARE(fFila(esperado, S("Dps, Observaciones, Colegiado, Excepcional, NumAnimales, FecCompra, Medicamento, "
                                  "Fecha, Proveedor, Envases")),
                 S("2 ml|primera|V001||0|01/03/2010|M021|01/03/2010|P002|1"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Receta, Medicamento FROM ComprasMedica")),
                 (QVector<QStringList>{{S("1"), S("01/03/2010"), esperado, S("M021")}}));
        // the next made number follows it
        QCOMPARE(fNuevoNumReceta(S("V001"), S("01/03/2010")), S("Va.1234.10.0002"));
    }

    // A typed number the farm holds is refused at once; another farm's number is free; the
    // form's other refusals say why and keep the focus.
    void comprobaciones() {
        pReceta(S("R-07"), QDate(2010, 3, 1), S("M001"), 1);
        pReceta(S("R-OTRA"), QDate(2010, 3, 1), S("M001"), 1, S("02"));
        clsMensajesGuion guion;
        frmConsRecetasIndv* w = fAbreGrid();
        QVERIFY(w);
        frmManRecetas* f = fNuevaDesdeGrid(w);
        QVERIFY(f);
        usuario::pTeclea(S("r-07"));
        pSale(guion, f, 0, S("Nº de receta ya introducida"));
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        f->Campo[0]->selectAll();
        usuario::pTeclea(S("R-OTRA"));
        pSale(guion, f, 0);
        usuario::pTeclea(S("31/02/2010"));
        pSale(guion, f, 1, S("Formato de Fecha no válido"));
        f->Campo[1]->selectAll();
        usuario::pTecla(Qt::Key_Backspace);
        pSale(guion, f, 1);
        QCOMPARE(f->Campo[1]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
        pSale(guion, f, 2, S("Este dato es obligatorio"));
        usuario::pTeclea(S("MZZZ"));
        pSale(guion, f, 2, S("Este producto no existe"));
        f->Campo[2]->selectAll();
        usuario::pTeclea(S("M001"));
        pSale(guion, f, 2);
        // the days take digits only
        QCOMPARE(f->Campo[3]->text(), S("10"));
        f->Campo[3]->selectAll();
        usuario::pTeclea(S("x"));
        QCOMPARE(f->Campo[3]->text(), S("10"));
        f->Campo[3]->selectAll();
        usuario::pTeclea(S("5"));
        pSale(guion, f, 3);
        pSale(guion, f, 4);
        f->Campo[5]->selectAll();
        usuario::pTeclea(S("PZZZ"));
        pSale(guion, f, 5, S("Este codigo no existe"));
        QVERIFY(f->lblProveedor->text().isEmpty());
        f->Campo[5]->selectAll();
        usuario::pTeclea(S("P001"));
        pSale(guion, f, 5);
        pSale(guion, f, 6);
        pSale(guion, f, 7, S("El colegiado es un dato obligatorio"));
        usuario::pTeclea(S("VZZZ"));
        pSale(guion, f, 7, S("Este codigo no existe"));
        QVERIFY(f->lblVeter->text().isEmpty());
    }

    // A stored prescription of three treatments, opened by a double click and saved: its count
    // is 3, its document kept, its purchase date its date, its purchase the farm's next Id;
    // "Excepcional" ticked then unticked stores "N".
    // (its packs, stored with decimals by the treatment dialog, are kept)
    void guardaExistente() {
        pReceta(S("RX"), QDate(2010, 2, 1), S("M001"), 2.5, S("01"), S("DOC-9"));
        pReceta(S("RX"), QDate(2010, 2, 1), S("M001"), 2, S("02"));
        pCompra(5, S("RX"));
        pCompra(7, S("OTRA"));
        pCompra(40, S("RX"), S("02"));
        for (const char* a : {"ES01", "ES02", "ES03"}) pTratamiento(S(a), QDate(2010, 2, 3), S("RX"));
        pTratamiento(S("ES09"), QDate(2010, 2, 3), S("RX"), S("02"));
        clsMensajesGuion guion;
        frmConsRecetasIndv* w = fAbreGrid();
        QVERIFY(w);
        pPulsa(w, kMostrar);
        QCOMPARE(fNumerosGrid(w->elGrid->fModelo()), QStringList{S("RX")});
        // "Modificar" opens the focused row, as a double click does
        QVERIFY(usuario::fClicEn(w->elGrid, w->elGrid->fModelo()->fIndiceDe(0, C::Numero)));
        pPulsa(w, kModificar);
        QVERIFY(fFormulario());
        QCOMPARE(fFormulario()->Campo[0]->text(), S("RX"));
        pCierraVentanas<frmManRecetas>(m_anfitrion);
        QVERIFY(usuario::fDobleClicEn(w->elGrid, w->elGrid->fModelo()->fIndiceDe(0, C::Numero)));
        frmManRecetas* f = fFormulario();
        QVERIFY(f);
        QVERIFY(!f->Campo[0]->isEnabled());
        QCOMPARE(f->Campo[0]->text(), S("RX"));
        QCOMPARE(f->Campo[1]->text(), S("01/02/2010"));
        QCOMPARE(f->Campo[10]->text(), S("2,5"));
        QCOMPARE(f->lblProducto->text(), S("Antibiotico largo"));
        QCOMPARE(f->Campo[4]->text(), S("11/02/2010"));
        QCOMPARE(f->lblVeter->text(), S("Ana Vet"));
        usuario::pClic(f->chkExcep);
        QCOMPARE(f->Campo[9]->text(), S("S"));
        usuario::pClic(f->chkExcep);
        QCOMPARE(f->Campo[9]->text(), S("N"));
        pEscribe(f->Campo[6], S("3 ml"));
        usuario::pClic(f->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QCOMPARE(fFormulario(), nullptr);
        QCOMPARE(fFila(S("RX"), S("Dps, Excepcional, NumAnimales, FecCompra, Fecha, Documento, Envases")),
                 S("3 ml|N|3|01/02/2010|01/02/2010|DOC-9|2.5"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Receta, IdExp FROM ComprasMedica ORDER BY IdExp, Id")),
                 (QVector<QStringList>{{S("7"), S("01/01/2001"), S("OTRA"), S("01")},
                                       {S("8"), S("01/02/2010"), S("RX"), S("01")},
                                       {S("40"), S("01/01/2001"), S("RX"), S("02")}}));
        // the other farm's prescription of the same number is untouched
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Dps, Documento FROM Recetas WHERE IdExp = '02'")),
                 (QVector<QStringList>{{S("1 ml"), QString()}}));
    }

    // "Borrar" of the form: a used prescription is refused; an unused one goes with its purchase
    // rows after the question (No keeps it).
    void borraDesdeFormulario() {
        pReceta(S("RU"), QDate(2010, 2, 1), S("M001"), 1);
        pReceta(S("RL"), QDate(2010, 2, 2), S("M001"), 1);
        pCompra(1, S("RU"));
        pCompra(2, S("RL"));
        pCompra(3, S("RL"));
        pTratamiento(S("ES01"), QDate(2010, 2, 3), S("RU"));
        // a treatment of another farm does not make it used
        pTratamiento(S("ES01"), QDate(2010, 2, 3), S("RL"), S("02"));
        clsMensajesGuion guion;
        frmManRecetas* f = frmManRecetas::fAbre(nullptr, S("RU"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S("Receta Utilizada, imposible su borrado ")});
        QCOMPARE(fFormulario(), f);
        QCOMPARE(fFila(S("RU"), S("NumReceta")), S("RU"));
        pCierraVentanas<frmManRecetas>(m_anfitrion);
        f = frmManRecetas::fAbre(nullptr, S("RL"));
        guion.pLimpia();
        guion.pEncola(Boton::No);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S("¿Esta seguro de borrar esta receta (S/N)?")});
        QCOMPARE(fFila(S("RL"), S("NumReceta")), S("RL"));
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(fFormulario(), nullptr);
        QCOMPARE(fFila(S("RL"), S("NumReceta")), S("<none>"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Receta FROM ComprasMedica ORDER BY Id")),
                 (QVector<QStringList>{{S("1"), S("RU")}}));
    }

    // A save whose purchase insert is refused: its error shown, the form open, the
    // prescriptions and purchases as they were.
    void guardaTodoONada() {
        pReceta(S("RV"), QDate(2010, 2, 1), S("M001"), 1);
        pCompra(4, S("RV"));
        const QString antes = fVolcado();
        clsConexionBD& c = gConFiches();
        QVERIFY(fCreaRechazoPrueba(c, S("rechazacompra"), S("ComprasMedica")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        frmManRecetas* f = frmManRecetas::fAbre(nullptr, S("RV"));
        pEscribe(f->Campo[6], S("cambiada"));
        usuario::pClic(f->Boton[2]);
        QVERIFY(fQuitaRechazoPrueba(c, S("rechazacompra"), S("ComprasMedica")));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
        QCOMPARE(fFormulario(), f);
        QCOMPARE(fVolcado(), antes);
    }

    // Two processes saving one number, made on screen in the form: the one that commits first
    // keeps it, the form takes the farm's next number, says which, and leaves the other whole.
    void dosProcesos() {
        clsMensajesGuion guion;
        frmManRecetas* f = frmManRecetas::fAbre(nullptr, QString());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->Campo[0]->setFocus();
        guion.pEncola(Boton::Si);
        usuario::pTeclea(QString());
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("01/03/2010"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("M001"));
        for (int i = 0; i < 5; ++i) usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[7]);
        usuario::pTeclea(S("V001"));
        usuario::pTecla(Qt::Key_Tab);
        const QString numero = f->Campo[0]->text();
        QCOMPARE(numero, S("Va.1234.10.0001"));
        // another user saves the same number and holds his unit open
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(),
                {S("--escritor"), m_datos->fDatos().fCarpeta(), numero});
        QVERIFY(fEsperaLinea(&p, "retenido"));
        p.write("sigue\n");
        p.waitForBytesWritten(5000);
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // the made number was the other user's by then: the farm's next one, told after the save
        QCOMPARE(guion.textos(), QStringList{S("El Nº de receta Va.1234.10.0001 lo ha grabado otro usuario; la receta se "
                                               "ha grabado con el Nº Va.1234.10.0002")});
        QCOMPARE(fFormulario(), nullptr);
        QCOMPARE(fFila(numero, S("Medicamento, Colegiado, NumAnimales")), S("M001|V001|0"));
        QCOMPARE(fFila(S("Va.1234.10.0002"), S("Medicamento, Colegiado, Fecha")), S("M001|V001|01/03/2010"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Receta FROM ComprasMedica ORDER BY Id")),
                 (QVector<QStringList>{{S("1"), numero}, {S("2"), S("Va.1234.10.0002")}}));
    }

    // A save of a stored prescription killed before its commit: prescriptions and purchases as
    // they were.
    void guardaMatada() {
        pReceta(S("RK"), QDate(2010, 2, 1), S("M005"), 3);
        pCompra(6, S("RK"));
        pTratamiento(S("ES01"), QDate(2010, 2, 3), S("RK"));
        const QString antes = fVolcado();
        QVERIFY(fMataEscritorRetenido(m_datos->fDatos().fCarpeta(), {S("RK"), S("mata")}));
        QCOMPARE(fVolcado(), antes);
        // the farm's file is free again: a save goes through
        int error = 0;
        QString descripcion;
        tReceta r;
        clsErrorBD leida;
        QVERIFY(fLeeReceta(S("RK"), r, leida));
        QCOMPARE(fGuardaReceta(r, false, error, descripcion), GuardaReceta::Guardada);
        QCOMPARE(fFila(S("RK"), S("NumAnimales")), S("1"));
    }

    // ---- the grid ----

    // No filter: the farm's prescriptions by date and number (an unknown medicine listed too,
    // another farm's not); "07": every number holding 07; packs, milligrams and the footers.
    void rejilla() {
        pReceta(S("B-07"), QDate(2010, 3, 2), S("M021"), 2);
        pReceta(S("A-07"), QDate(2010, 3, 2), S("M001"), 4);
        pReceta(S("C-1"), QDate(2010, 3, 1), S("MNUL"), 3);
        pReceta(S("X-07"), QDate(2010, 3, 1), S("M021"), 2, S("02"));
        pReceta(S("D-707"), QDate(2010, 4, 1), S("M021"), 1);
        clsMensajesGuion guion;
        frmConsRecetasIndv* w = fAbreGrid();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Maestro de Recetas"));
        QCOMPARE(w->lblTotal->text(), S("Total 0"));
        pPulsa(w, kMostrar);
        const clsModeloReport* m = w->elGrid->fModelo();
        QCOMPARE(fNumerosGrid(m), (QStringList{S("C-1"), S("A-07"), S("B-07"), S("D-707")}));
        QCOMPARE(w->lblTotal->text(), S("Total..: 4"));
        QVERIFY(m->fValor(0, C::Marca).toBool());
        QCOMPARE(m->fTexto(0, C::Medicamento), QString());
        QCOMPARE(m->fTexto(0, C::Miligramos), S("0,000"));
        QCOMPARE(m->fTexto(2, C::Fecha), S("02/03/2010"));
        QCOMPARE(m->fTexto(2, C::Medicamento), S("Veintiun dias"));
        QCOMPARE(m->fTexto(2, C::Colegiado), S("Ana Vet"));
        QCOMPARE(m->fTexto(2, C::Proveedor), S("Farmacia Norte"));
        QCOMPARE(m->fTexto(2, C::Envases), S("2"));
        QCOMPARE(m->fTexto(2, C::Miligramos), S("50,000"));
        QCOMPARE(m->fTexto(2, C::TotalMg), S("100,000"));
        QCOMPARE(m->fTexto(1, C::TotalMg), S("50,000"));
        QCOMPARE(m->fPie(C::Envases), S("10"));
        QCOMPARE(m->fPie(C::TotalMg), S("200,000"));
        pEscribe(w->Campo[0], S("07"));
        pPulsa(w, kMostrar);
        QCOMPARE(fNumerosGrid(m), (QStringList{S("A-07"), S("B-07"), S("D-707")}));
        QCOMPARE(m->fPie(C::Envases), S("7"));
        // a date range needs both ends; "to" before "from" is refused
        pEscribe(w->Campo[0], QString());
        pEscribe(w->Campo[1], S("02/03/2010"));
        pPulsa(w, kMostrar);
        QCOMPARE(m->fNumFilas(), 4);
        pEscribe(w->Campo[2], S("02/03/2010"));
        pPulsa(w, kMostrar);
        QCOMPARE(fNumerosGrid(m), (QStringList{S("A-07"), S("B-07")}));
        pEscribe(w->Campo[2], S("01/03/2010"));
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kMostrar);
        QCOMPARE(guion.textos(), QStringList{S("Fecha desde debe ser menor o igual que fecha hasta")});
        // a code filter checked against its table
        pEscribe(w->Campo[1], QString());
        pEscribe(w->Campo[2], QString());
        pEscribe(w->Campo[3], S("mzzz"));
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kMostrar);
        QCOMPARE(guion.textos(), QStringList{S("Código de Medicamento no existe")});
        QCOMPARE(w->Campo[3]->text(), S("MZZZ"));
        pEscribe(w->Campo[3], S("m021"));
        pPulsa(w, kMostrar);
        QCOMPARE(fNumerosGrid(m), (QStringList{S("B-07"), S("D-707")}));
    }

    // "Mostrar Detalles": one row per treatment of the farm under its prescription; a double
    // click on one opens the history card of an animal that left, else its census card.
    void detalleYTarjetas() {
        pReceta(S("RT"), QDate(2010, 3, 1), S("M001"), 1);
        pTratamiento(S("ES01"), QDate(2010, 3, 2), S("RT"));
        pTratamiento(S("ES02"), QDate(2010, 3, 3), S("RT"));
        pTratamiento(S("ES03"), QDate(2010, 3, 4), S("RT"));
        pTratamiento(S("ES04"), QDate(2010, 3, 4), S("RT"), S("02"));
        pSalida(S("ES02"), QDate(2010, 1, 1), QDate(2010, 5, 1), 900);
        clsMensajesGuion guion;
        frmConsRecetasIndv* w = fAbreGrid();
        QVERIFY(w);
        usuario::pClic(w->chkDetalle);
        QVERIFY(w->chkDetalle->isChecked());
        pPulsa(w, kMostrar);
        const clsModeloReport* m = w->elGrid->fModelo();
        QCOMPARE(m->fNumFilas(), 1);
        QCOMPARE(m->fNumHijas(0), 3);
        QCOMPARE(m->fTextoHija(0, 1, C::Medicamento), S("ES02"));
        QCOMPARE(m->fTextoHija(0, 1, C::Dps), S("03/03/2010"));
        QCOMPARE(m->fTextoHija(0, 1, C::Colegiado), S("13/03/2010"));
        const QModelIndex padre = m->fIndiceDe(0, 0);
        QVERIFY(usuario::fDobleClicEn(w->elGrid, m->index(1, C::Medicamento, padre)));
        QVERIFY(usuario::fDobleClicEn(w->elGrid, m->index(0, C::Medicamento, padre)));
        QCOMPARE(m_tarjetas.size(), 2);
        QCOMPARE(m_tarjetas[0].ventana, S("frmHistor"));
        QCOMPARE(m_tarjetas[0].ElCodigo, S(" And codigo = 'ES02'"));
        QCOMPARE(m_tarjetas[1].ventana, S("fGanado"));
        QCOMPARE(m_tarjetas[1].ElCodigo, S(" Where codigo = 'ES01'"));
        QVERIFY(m_tarjetas[1].leLlaman);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fFormulario(), nullptr);
    }

    // "Borrar" right after "Mostrar Datos": the unused prescriptions go with their purchases, the
    // used stay, without a word but "Proceso Finalizado"; the grid is filled again.
    void borraMarcadas() {
        pReceta(S("R1"), QDate(2010, 3, 1), S("M001"), 1);
        pReceta(S("R2"), QDate(2010, 3, 2), S("M001"), 1);
        pReceta(S("R3"), QDate(2010, 3, 3), S("M001"), 1);
        pReceta(S("R2"), QDate(2010, 3, 2), S("M001"), 1, S("02"));
        pCompra(1, S("R1"));
        pCompra(2, S("R2"));
        pCompra(3, S("R3"));
        pCompra(1, S("R2"), S("02"));
        pTratamiento(S("ES01"), QDate(2010, 3, 2), S("R2"));
        clsMensajesGuion guion;
        frmConsRecetasIndv* w = fAbreGrid();
        QVERIFY(w);
        pPulsa(w, kMostrar);
        // R3 unticked stays
        QVERIFY(usuario::fClicCasilla(w->elGrid, w->elGrid->fModelo()->fIndiceDe(2, C::Marca)));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kBorrar);
        QCOMPARE(guion.textos(), (QStringList{S("¿  DESEA ELIMINAR LOS REGISTROS SELECCIONADOS (S/N)? "),
                                              S("Proceso Finalizado")}));
        QCOMPARE(fNumerosGrid(w->elGrid->fModelo()), (QStringList{S("R2"), S("R3")}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Receta, IdExp FROM ComprasMedica ORDER BY IdExp, Id")),
                 (QVector<QStringList>{{S("R2"), S("01")}, {S("R3"), S("01")}, {S("R2"), S("02")}}));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 3);
        // a delete refused midway: its error, not "Proceso Finalizado"; nothing deleted
        const QString antes = fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("ComprasMedica"), S("DELETE"), S("OLD.Receta = 'R3'")));
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kBorrar);
        pQuitaRechazo(gConFiches(), S("ComprasMedica"));
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));
        QCOMPARE(fVolcado(), antes);
    }

    // The average number of animals: 10 entries on 01/01/2010 and 4 exits on 11/01/2010 give 11
    // days and (10 x 10 + 6) / 11 = 9; without both dates the notice.
    void mediaAnimales() {
        for (int i = 0; i < 10; ++i)
            QVERIFY(fEntradaPrueba(S("ES%1").arg(100 + i), S("G-1"), QDate(2010, 1, 1), QDate(2009, 6, 1)));
        for (int i = 0; i < 4; ++i) pSalida(S("ES%1").arg(100 + i), QDate(2010, 1, 1), QDate(2010, 1, 11), 500 + i);
        clsMensajesGuion guion;
        frmConsRecetasIndv* w = fAbreGrid();
        QVERIFY(w);
        pEscribe(w->Campo[1], S("01/01/2010"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->btCalculo);
        QCOMPARE(guion.textos(), QStringList{S("Para esta opción se necesita un intervalo de fechas")});
        QCOMPARE(guion.dialogos()[0].texto, S("Introduzca fecha desde hasta"));
        QVERIFY(w->lblTotalExis->text().isEmpty());
        pEscribe(w->Campo[2], S("11012010"));
        usuario::pTecla(Qt::Key_Tab);
        guion.pLimpia();
        usuario::pClic(w->btCalculo);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QCOMPARE(w->lblTotalExis->text(), S("\n   Total días...............: 11\n   Total Media Animales: 9"));
        // an interval reaching past the movements counts only the days within them
        pEscribe(w->Campo[1], S("01/12/2009"));
        pEscribe(w->Campo[2], S("05/01/2010"));
        usuario::pClic(w->btCalculo);
        QCOMPARE(w->lblTotalExis->text(), S("\n   Total días...............: 5\n   Total Media Animales: 10"));
    }

    // "Imprimir Recetas": one page per ticked prescription (golden pages); "Imprimir": the
    // listing with the treatments under each prescription.
    void imprime() {
        pReceta(S("Va.1234.10.0001"), QDate(2010, 3, 1), S("M021"), 2);
        pReceta(S("Va.1234.10.0002"), QDate(2010, 3, 2), S("M001"), 1);
        pReceta(S("Va.1234.10.0003"), QDate(2010, 3, 3), S("M021"), 3);
        pReceta(S("NO-SALE"), QDate(2010, 3, 4), S("M021"), 3);
        pReceta(S("Va.1234.10.0002"), QDate(2010, 3, 2), S("M002"), 9, S("02"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Recetas SET Observaciones = 'Tratar tres dias', NumAnimales = 2 "
                                        "WHERE NumReceta = 'Va.1234.10.0002'")));
        pTratamiento(S("ES01"), QDate(2010, 3, 2), S("Va.1234.10.0002"));
        pTratamiento(S("ES02"), QDate(2010, 3, 3), S("Va.1234.10.0002"));
        clsMensajesGuion guion;
        frmConsRecetasIndv* w = fAbreGrid();
        QVERIFY(w);
        QTemporaryDir dir;
        w->mRutaRecetas = dir.filePath(S("recetas"));
        w->mRutaExporta = dir.filePath(S("listado"));
        w->mRutaGrid = dir.filePath(S("grid.pdf"));
        pPulsa(w, kMostrar);
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 4);
        QVERIFY(usuario::fClicCasilla(w->elGrid, w->elGrid->fModelo()->fIndiceDe(3, C::Marca)));
        pPulsa(w, kImprimirRecetas);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        const QString pdf = w->mRutaRecetas + S(".pdf");
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 3);
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("health/referencias/LRecetasNew.txt")), clsFicherosInforme::fTextoPdf(pdf),
                                 3, error),
                 qPrintable(error));
        // the listing with the treatments
        usuario::pClic(w->chkDetalle);
        pEscribe(w->txtTitulo, S("RECETAS DE MARZO"));
        pPulsa(w, kImprimir);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        const QString listado = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY2(listado.contains(S("RECETAS DE MARZO")), qPrintable(listado));
        for (const char* t : {"Va.1234.10.0001", "Va.1234.10.0003", "NO-SALE", "ES470010000001", "JUAN TITULAR", "ES01",
                              "ES02", "100,000"})
            QVERIFY2(listado.contains(S(t)), t);
        QVERIFY(!listado.contains(S("Vitamina")));
        // a number typed: the listing of the farm's treatments of that prescription
        pEscribe(w->Campo[0], S("Va.1234.10.0002"));
        pPulsa(w, kImprimir);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        const QString uno = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY2(uno.contains(S("Va.1234.10.0002")) && uno.contains(S("ES02")), qPrintable(uno));
        QVERIFY(!uno.contains(S("Va.1234.10.0001")) && !uno.contains(S("NO-SALE")) && !uno.contains(S("Vitamina")));
        // the grid's own print, titled
        w->pImprimeGrid();
        const QString grid = clsFicherosInforme::fTextoPdf(w->mRutaGrid);
        QVERIFY2(grid.contains(S("RECETAS DE MARZO")) && grid.contains(S("NO-SALE")), qPrintable(grid));
    }

    // Every box unticked: the prescriptions print from an empty work table.
    void imprimeSinMarcas() {
        pReceta(S("R1"), QDate(2010, 3, 1), S("M001"), 1);
        clsMensajesGuion guion;
        frmConsRecetasIndv* w = fAbreGrid();
        QVERIFY(w);
        pPulsa(w, kMostrar);
        QVERIFY(usuario::fClicCasilla(w->elGrid, w->elGrid->fModelo()->fIndiceDe(0, C::Marca)));
        QTemporaryDir dir;
        w->mRutaRecetas = dir.filePath(S("vacio"));
        pPulsa(w, kImprimirRecetas);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM TempRecetas")), 0);
        QVERIFY(!clsFicherosInforme::fTextoPdf(w->mRutaRecetas + S(".pdf")).contains(S("R1")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_recetas t(motor);
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_recetas.moc"
