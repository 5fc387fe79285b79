// The medicine, group, nature, route, laboratory, category, disease-type and veterinarian
// record windows driven offscreen on both back-ends, from the generic master-table window and
// by F5: free codes, capitals, the field checks and their messages, the preventive option, the
// in-use refusals over the treatments and prescriptions of another farm, the group's grid
// (lines added, repeated, replaced, removed) and its save, the postal code and the
// veterinarian's fingerprint; and all-or-nothing of the group and medicine saves (a refused
// insert, a writer killed before its commit).

#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextStream>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "health/masters/MaestrosSanidad.h"
#include "health/masters/ui/VentanasMaestrosSanidad.h"
#include "health/masters/ui/clsEtiquetaHuella.h"
#include "health/masters/ui/frmCategoriaMedica.h"
#include "health/masters/ui/frmGrupoMedicamentos.h"
#include "health/masters/ui/frmLaboratorios.h"
#include "health/masters/ui/frmMedicamentos.h"
#include "health/masters/ui/frmNaturaleza.h"
#include "health/masters/ui/frmTipEnferme.h"
#include "health/masters/ui/frmVeterinarios.h"
#include "health/masters/ui/frmViaAdmin.h"
#include "masters/Fichas.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/TextoFuente.h"

namespace {
using D = clsDatosTratamientos;

QVector<QStringList> fFilas(const char* sql) { return fFilasTexto(gConTablas(), S(sql)); }

// The child of the all-or-nothing tests: a save held open before its commit.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    UnidadTrabajo unidad(gConTablas());
    if (!unidad.fValida()) return 4;
    int error = 0;
    QString descripcion;
    if (qEnvironmentVariable("PRADOMAR_PRUEBA_ESCRITOR") == QLatin1String("grupo")) {
        if (fGuardaGrupoMed(S("G1"), S("OTRO"), {S("M005")}, false, error, descripcion) != ResultadoGrupoMed::Correcto)
            return 5;
    } else if (!fReemplazaFicha(gConTablas(), S("Medicamentos"), S(" Where Codigo = 'M001'"),
                                {S("Codigo"), S("Descripcion")}, {S("M001"), S("CAMBIADO")}, error, descripcion)) {
        return 5;
    }
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}
}  // namespace

class tst_maestrossanidad : public QObject {
    Q_OBJECT
public:
    explicit tst_maestrossanidad(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void codigoLibre_data();
    void codigoLibre();
    void categoriaPorF5();
    void enUsoPorMedicamento_data();
    void enUsoPorMedicamento();
    void naturalezaDuplicadaSinSalir();
    void naturalezaSalir();
    void listados_data();
    void listados();
    void medicamentoNuevo();
    void medicamentoGuardado();
    void nombreLargoDesdeElPrincipio();
    void medicamentoEnOtraExplotacion();
    void grupoLineas();
    void grupoCodigoExistente();
    void grupoMiembrosGuardados();
    void grupoTodoONada();
    void grupoProcesoMatado();
    void medicamentoTodoONada();
    void veterinarioHuella();
    void veterinarioCodigoPostal();
    void veterinarioEnOtraExplotacion();

private:
    frmGenerico* fGenerico(long comando) {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(comando);
        return qobject_cast<frmGenerico*>(m_anfitrion.ventanas.value(0).data());
    }
    // The window the generic window opens for a new row, once its first activation has run.
    template <class T>
    T* fNueva(frmGenerico* g) {
        g->pAccion(1);
        T* f = fVentanaAbierta<T>();
        if (f) usuario::fFoco();
        return f;
    }
    // The generic window's row with that code picked and opened.
    template <class T>
    T* fAbreFila(frmGenerico* g, const QString& codigo) {
        for (int r = 0; r < g->elGrid->rowCount(); ++r)
            if (g->elGrid->item(r, 0) && g->elGrid->item(r, 0)->text().trimmed() == codigo) {
                g->elGrid->setCurrentCell(r, 0);
                g->pAccion(2);
                T* f = fVentanaAbierta<T>();
                if (f) usuario::fFoco();
                return f;
            }
        return nullptr;
    }
    MotorBD m_motor;
    std::unique_ptr<D> m_datos;
    clsAnfitrionPrueba m_anfitrion;
};

void tst_maestrossanidad::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
        QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
    m_datos = std::make_unique<D>(m_motor);
    QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
    if (!gConTablas().fExisteTabla(S("AbrePost")))
        QVERIFY(gConTablas().fEjecuta(S("CREATE TABLE AbrePost (Codigo VARCHAR(2) PRIMARY KEY, Descripcion VARCHAR(35))")));
    pInstalaAnfitrion(&m_anfitrion);
    pRegistraVentanasMaestros();
    pRegistraVentanasMaestrosSanidad();
    gEnganches().fPideClaveAcceso = [] { return true; };
}

void tst_maestrossanidad::init() {
    QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError()));
    for (const char* t : {"Laboratorios", "ViasAdmin", "CategoriaMed", "TipEnfermedades", "GrupoMed", "CodPos", "AbrePost"})
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(t)));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Laboratorios (Codigo, Nombre) VALUES ('L01', 'Laboratorio uno')")));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ViasAdmin (Codigo, Nombre) VALUES ('V01', 'Oral')")));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO CategoriaMed (Codigo, Descripcion) VALUES ('C1', 'Antiparasitario')")));
    QVERIFY(gConTablas().fEjecuta(S("UPDATE Medicamentos SET Laboratorio = 'L01', Via = 'V01' WHERE Codigo = 'M001'")));
}

void tst_maestrossanidad::cleanup() {
    clsFichaCatalogo::fEligeRegistro = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pQuitaRechazo(gConTablas(), S("GrupoMed"));
    pQuitaRechazo(gConTablas(), S("Medicamentos"));
}

void tst_maestrossanidad::cleanupTestCase() {
    pInstalaAnfitrion(nullptr);
    m_datos.reset();
    pCierraSesionPrueba();
}

void tst_maestrossanidad::codigoLibre_data() {
    QTest::addColumn<int>("comando");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("codigo");  // "" the free code is expected
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("vía") << 1285 << "ViasAdmin" << "" << "001" << QStringList{"Intramuscular"} << "001|Intramuscular";
    QTest::newRow("vía abc") << 1285 << "ViasAdmin" << "abc" << "ABC" << QStringList{"Nasal"} << "ABC|Nasal";
    QTest::newRow("laboratorio") << 1284 << "Laboratorios" << "" << "001" << QStringList{"Lab Norte"} << "001|Lab Norte";
    QTest::newRow("naturaleza") << 1085 << "Naturaleza" << "" << "0001" << QStringList{"Hormonas"} << "0001|HORMONAS";
    QTest::newRow("naturaleza abc") << 1085 << "Naturaleza" << "abc" << "ABC" << QStringList{"vacuna"} << "ABC|VACUNA";
    QTest::newRow("tipo de enfermedad") << 1225 << "TipEnfermedades" << "" << "0001"
                                        << QStringList{"Respiratoria", "RESP"} << "0001|Respiratoria|RESP";
}

// A new row from the generic window: the code left blank takes the lowest free one (three
// digits for routes and laboratories, four for natures and disease types), a typed code goes
// to capitals, a nature's description is stored in capitals; the list shows the new row.
void tst_maestrossanidad::codigoLibre() {
    QFETCH(int, comando);
    QFETCH(QString, tabla);
    QFETCH(QString, codigo);
    QFETCH(QString, esperado);
    QFETCH(QStringList, textos);
    QFETCH(QString, guardado);
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + tabla));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(comando);
    QVERIFY(g);
    QPointer<clsFichaCatalogo> f = fNueva<clsFichaCatalogo>(g);
    QVERIFY(f);
    f->Campo[0]->setFocus();
    usuario::pTeclea(codigo);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[0]->text(), esperado);
    for (const QString& t : textos) {
        usuario::pTeclea(t);
        usuario::pTecla(Qt::Key_Tab);
    }
    usuario::pClic(f->Boton[2]);
    QTRY_VERIFY(!f);
    QVector<QStringList> filas = fFilasTexto(gConTablas(), S("SELECT * FROM ") + tabla);
    QCOMPARE(filas.size(), 1);
    QCOMPARE(filas[0].join(S("|")), guardado);
    QTRY_COMPARE(g->elGrid->rowCount(), 1);
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    g->close();
}

// The category window opens by F5 in the medicine window's category field; its code is
// required.
void tst_maestrossanidad::categoriaPorF5() {
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1084);
    QVERIFY(g);
    QPointer<frmMedicamentos> m = fNueva<frmMedicamentos>(g);
    QVERIFY(m);
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    m->Campo[10]->setFocus();
    QTRY_VERIFY(m->Boton[7]->isEnabled());
    usuario::pTecla(Qt::Key_F5);
    QPointer<frmCategoriaMedica> c = fVentanaAbierta<frmCategoriaMedica>();
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), S("Categorías Medicamento"));
    c->Campo[0]->setFocus();
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos(), QStringList{S("Este campo no puede ser vacio")});
    QCOMPARE(usuario::fFoco(), c->Campo[0]);
    usuario::pTeclea(S("c2"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("Vacunas"));
    usuario::pClic(c->Boton[2]);
    QTRY_VERIFY(!c);
    QCOMPARE(fFilas("SELECT Codigo, Descripcion FROM CategoriaMed WHERE Codigo = 'C2'"),
             (QVector<QStringList>{{"C2", "Vacunas"}}));
    // the code saved goes back to the medicine's field
    QTRY_COMPARE(m->Campo[10]->text(), S("C2"));
}

void tst_maestrossanidad::enUsoPorMedicamento_data() {
    QTest::addColumn<int>("comando");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("laboratorio") << 1284 << "L01"
                                 << "Laboratorio se encuentra dado de alta en ficha del medicamento Antibiotico largo, "
                                    "Cambie este dato en la ficha del mismo y vuelva a intentarlo";
    QTest::newRow("vía") << 1285 << "V01"
                         << "Vía de Administración se encuentra dado de alta en ficha del medicamento Antibiotico largo, "
                            "Cambie este dato en la ficha del mismo y vuelva a intentarlo";
    QTest::newRow("naturaleza") << 1085 << "N002"
                                << "Código de naturaleza se encuentra dado de alta en ficha del medicamento Vitamina, "
                                   "Cambie este dato en la ficha del mismo y vuelva a intentarlo";
}

// A laboratory, route or nature that a medicine names is not deleted; once no medicine names
// it, the delete asks and deletes on Yes.
void tst_maestrossanidad::enUsoPorMedicamento() {
    QFETCH(int, comando);
    QFETCH(QString, codigo);
    QFETCH(QString, mensaje);
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(comando);
    QVERIFY(g);
    QPointer<clsFichaCatalogo> f = fAbreFila<clsFichaCatalogo>(g, codigo);
    QVERIFY(f);
    QVERIFY(!f->Campo[0]->isEnabled());
    guion.pEncola(Boton::Aceptar);
    f->LPBoton(3);
    QCOMPARE(guion.textos(), QStringList{mensaje});
    QCOMPARE(guion.dialogos().last().titulo, S("Atención"));
    QVERIFY(f);
    const QString tabla = f->fDef().tabla;
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ") + tabla + S(" WHERE Codigo = ?"), {codigo}), 1);
    QVERIFY(gConTablas().fEjecuta(S("UPDATE Medicamentos SET Laboratorio = '', Via = '', Naturaleza = 'N001'")));
    guion.pEncola(Boton::Si);
    f->LPBoton(3);
    QCOMPARE(guion.textos().last(), S("¿Desea Borrar esta Ficha (S/N)?"));
    QTRY_VERIFY(!f);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ") + tabla + S(" WHERE Codigo = ?"), {codigo}), 0);
    g->close();
}

// A nature typed with a stored code and saved without leaving the code field: the table's key
// refuses it ("Clave ya existe") and nothing changes.
void tst_maestrossanidad::naturalezaDuplicadaSinSalir() {
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1085);
    QVERIFY(g);
    QPointer<frmNaturaleza> f = fNueva<frmNaturaleza>(g);
    QVERIFY(f);
    f->Campo[0]->setFocus();
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("otra"));
    f->Campo[0]->setText(S("N001"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->Boton[2]);
    QCOMPARE(guion.textos(), QStringList{S("Clave ya existe")});
    QVERIFY(f);
    QCOMPARE(fFilas("SELECT Codigo, Descripcion FROM Naturaleza ORDER BY Codigo"),
             (QVector<QStringList>{{"N001", "Antibiótico"}, {"N002", "Vitaminas"}}));
    // leaving the field forward finds it at once
    f->Campo[0]->setFocus();
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos().last(), S("Este codigo ya existe"));
    g->close();
}

// Esc in a new nature asks to leave the window (the window never marks a new entry), and
// leaves on Yes.
void tst_maestrossanidad::naturalezaSalir() {
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1085);
    QVERIFY(g);
    QPointer<frmNaturaleza> f = fNueva<frmNaturaleza>(g);
    QVERIFY(f);
    QCOMPARE(usuario::fFoco(), f->Campo[0]);
    guion.pEncola(Boton::No);
    usuario::pTecla(Qt::Key_Escape);
    QCOMPARE(guion.textos(), QStringList{S("¿Desea Salir (S/N)?")});
    QVERIFY(f);
    guion.pEncola(Boton::Si);
    usuario::pTecla(Qt::Key_Escape);
    QTRY_VERIFY(!f);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Naturaleza")), 2);
    g->close();
}

void tst_maestrossanidad::listados_data() {
    QTest::addColumn<int>("comando");
    QTest::addColumn<QString>("listado");
    QTest::addColumn<QStringList>("textos");
    QTest::newRow("naturalezas") << 1085 << "LNaturaleza"
                                 << QStringList{"LISTADO DE NATURALEZAS DE MEDICAMENTOS", "N001", "Antibiótico", "Vitaminas"};
    QTest::newRow("laboratorios") << 1284 << "LLaboratorios"
                                  << QStringList{"LISTADO DE LABORATORIOS", "L01", "Laboratorio uno"};
    QTest::newRow("vías") << 1285 << "LViasAdmin" << QStringList{"LISTADO DE VÍAS DE ADMINISTRACIÓN", "V01", "Oral"};
}

// The listings of the generic window of natures, laboratories and routes.
void tst_maestrossanidad::listados() {
    QFETCH(int, comando);
    QFETCH(QString, listado);
    QFETCH(QStringList, textos);
    gConfiguracion().NombreExplotacion = S("GRANJA UNO");
    clsMensajesGuion guion;
    guion.pRespondeSiempre(Boton::No);
    QPointer<frmGenerico> g = fGenerico(comando);
    QVERIFY(g);
    QTemporaryDir dir;
    g->mRutaExporta = dir.filePath(listado);
    g->pAccion(4);
    const QString texto = clsFicherosInforme::fTextoPdf(g->mRutaExporta + S(".pdf"));
    for (const QString& t : textos) QVERIFY2(texto.contains(t), qPrintable(texto));
    QVERIFY(texto.contains(S("Total registros:")));
    QCOMPARE(clsFicherosInforme::fPaginasPdf(g->mRutaExporta + S(".pdf")), 1);
    g->close();
}

// A laboratory's name longer than its box beside the code is seen from its first letter.
void tst_maestrossanidad::nombreLargoDesdeElPrincipio() {
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Laboratorios (Codigo, Nombre) VALUES ('L09', "
                                    "'Laboratorios del Norte Peninsular y Cantabrico')")));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1084);
    QVERIFY(g);
    QPointer<frmMedicamentos> f = fNueva<frmMedicamentos>(g);
    QVERIFY(f);
    QVERIFY(QTest::qWaitForWindowExposed(f->window()));
    f->Campo[8]->setFocus();
    usuario::pTeclea(S("L09"));
    usuario::pTecla(Qt::Key_Tab);
    QLineEdit* nombre = f->lblLaboratorio;
    QCOMPARE(nombre->text(), S("LABORATORIOS DEL NORTE PENINSULAR Y CANTABRICO"));
    QVERIFY(nombre->fontMetrics().horizontalAdvance(nombre->text()) > nombre->width());
    // the letter at the box's left edge, as it is drawn, is the name's first
    nombre->grab();
    QCOMPARE(nombre->cursorPositionAt(QPoint(nombre->contentsRect().left() + 4, nombre->height() / 2)), 0);
    f->close();
}

// A new medicine typed field by field: the first free code, the required laboratory and
// route, an empty category accepted, blank days stored as 0, a text refused as days, and
// "Curativo" stored as 'N'.
void tst_maestrossanidad::medicamentoNuevo() {
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Medicamentos")));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1084);
    QVERIFY(g);
    QPointer<frmMedicamentos> f = fNueva<frmMedicamentos>(g);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Tabla de medicamentos"));
    QVERIFY(f->optOpcion[0]->isChecked());
    f->Campo[0]->setFocus();
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[0]->text(), S("0001"));
    usuario::pTeclea(S("Desparasitante"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("x"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos(), QStringList{S("Este dato debe ser numérico")});
    QCOMPARE(usuario::fFoco(), f->Campo[2]);
    f->Campo[2]->clear();
    usuario::pTecla(Qt::Key_Tab);
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos().last(), S("Este dato es obligatorio"));
    usuario::pTeclea(S("P009"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos().last(), S("Proveedor no existe"));
    f->Campo[3]->selectAll();
    usuario::pTeclea(S("P002"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->lblProvee->text(), S("COOPERATIVA"));
    usuario::pTeclea(S("N002"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->lblNaturaleza->text(), S("VITAMINAS"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(usuario::fFoco(), f->Campo[8]);
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos().last(), S("Laboratorio no existe"));
    usuario::pTeclea(S("L01"));
    usuario::pTecla(Qt::Key_Tab);
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos().last(), S("Vía de administración no existe"));
    usuario::pTeclea(S("V01"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->lblAdminstracion->text(), S("ORAL"));
    // the category left empty
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(usuario::fFoco(), f->Campo[11]);
    usuario::pClic(f->optOpcion[1]);
    const int antes = static_cast<int>(guion.dialogos().size());
    usuario::pClic(f->Boton[2]);
    QTRY_VERIFY(!f);
    QCOMPARE(guion.dialogos().size(), antes);
    QCOMPARE(fFilas("SELECT Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza, Preventivo, Laboratorio, Via, "
                    "Categoria FROM Medicamentos"),
             (QVector<QStringList>{{"0001", "Desparasitante", "0", "P002", "N002", "N", "L01", "V01", ""}}));
    g->close();
}

// A stored medicine: an empty Preventivo loads as preventive, an empty laboratory and route
// show their messages as the fields load, a change saved leaves one row.
void tst_maestrossanidad::medicamentoGuardado() {
    QVERIFY(gConTablas().fEjecuta(S("UPDATE Medicamentos SET Preventivo = '', Categoria = 'C1' WHERE Codigo = 'M001'")));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1084);
    QVERIFY(g);
    QPointer<frmMedicamentos> f = fAbreFila<frmMedicamentos>(g, S("M001"));
    QVERIFY(f);
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    QVERIFY(!f->Campo[0]->isEnabled());
    QVERIFY(f->optOpcion[0]->isChecked());
    QCOMPARE(f->Campo[7]->text(), S("S"));
    QCOMPARE(f->lblCategoria->text(), S("ANTIPARASITARIO"));
    f->Campo[1]->setFocus();
    f->Campo[1]->selectAll();
    usuario::pTeclea(S("Antibiotico corto"));
    f->Campo[2]->setText(S("3"));
    usuario::pClic(f->Boton[2]);
    QTRY_VERIFY(!f);
    QCOMPARE(fFilas("SELECT Codigo, Descripcion, DiasEspera, Preventivo, Categoria, Administrar FROM Medicamentos "
                    "WHERE Codigo = 'M001'"),
             (QVector<QStringList>{{"M001", "Antibiotico corto", "3", "S", "C1", "2.5"}}));
    // one without laboratory and route
    guion.pEncolaVarias(2, Boton::Aceptar);
    QPointer<frmMedicamentos> h = fAbreFila<frmMedicamentos>(g, S("M005"));
    QVERIFY(h);
    QCOMPARE(guion.textos().mid(0),
             (QStringList{S("Laboratorio no existe"), S("Vía de administración no existe")}));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(h->Boton[2]);
    QCOMPARE(guion.textos().last(), S("Laboratorio no existe"));
    QVERIFY(h);
    g->close();
}

// Working in farm 01, a medicine that a treatment of farm 02 names is not deleted; one that
// none names is deleted after the question.
void tst_maestrossanidad::medicamentoEnOtraExplotacion() {
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ") + D::fTabla02(S("Tratamientos")) +
                                      S(" (NumIden, Medicamento, FechaTratamiento, IdExp) VALUES ('ES02', 'M001', ?, '02')"),
                                  {QDate(2024, 3, 1)}));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1084);
    QVERIFY(g);
    QPointer<frmMedicamentos> f = fAbreFila<frmMedicamentos>(g, S("M001"));
    QVERIFY(f);
    guion.pEncola(Boton::Aceptar);
    f->LPBoton(3);
    QCOMPARE(guion.textos(),
             QStringList{S("Medicamento se encuentra en un movimiento de tratamientos, imposible su borrado")});
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Medicamentos WHERE Codigo = 'M001'")), 1);
    f->close();
    QString error;
    QCOMPARE(fMedicamentoEnTratamientos(S("M002"), error), UsoMaestro::Libre);
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, IdExp) "
                                    "VALUES ('ES01', 'M002', ?, '01')"),
                                  {QDate(2024, 3, 1)}));
    QCOMPARE(fMedicamentoEnTratamientos(S("M002"), error), UsoMaestro::EnUso);
    guion.pLimpia();
    guion.pEncolaVarias(2, Boton::Aceptar);
    QPointer<frmMedicamentos> h = fAbreFila<frmMedicamentos>(g, S("M005"));
    QVERIFY(h);
    guion.pEncola(Boton::Si);
    h->LPBoton(3);
    QCOMPARE(guion.textos().last(), S("¿Desea Borrar esta Ficha (S/N)?"));
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Medicamentos WHERE Codigo = 'M005'")), 0);
    g->close();
}

// A group's lines: a medicine typed and left is a line; again, or unknown, is refused; a picked
// line is replaced by the next medicine and the one after is a new line; a removed line goes on
// the save; saving twice leaves one row per line; an empty grid deletes the group.
void tst_maestrossanidad::grupoLineas() {
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1248);
    QVERIFY(g);
    QPointer<frmGrupoMedicamentos> f = fNueva<frmGrupoMedicamentos>(g);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Grupo de Medicamentos"));
    f->Campo[0]->setFocus();
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[0]->text(), S("0001"));
    usuario::pTeclea(S("Entrada"));
    usuario::pTecla(Qt::Key_Tab);
    for (const char* m : {"M001", "M002"}) {
        usuario::pTeclea(S(m));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[2]);
        QVERIFY(f->Campo[2]->text().isEmpty());
    }
    QCOMPARE(f->fCodigosGrid(), (QStringList{S("M001"), S("M002")}));
    QCOMPARE(f->elGrid->fModelo()->fTexto(0, 2), S("N001 | Antibiótico"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTeclea(S("M001"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos(), QStringList{S("Este código ya se ha introducido")});
    QCOMPARE(guion.dialogos().last().titulo, S("Error"));
    f->Campo[2]->selectAll();
    guion.pEncola(Boton::Aceptar);
    usuario::pTeclea(S("ZZ"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos().last(), S("Medicamento NO Existe"));
    QCOMPARE(f->fCodigosGrid().size(), 2);
    usuario::pClic(f->Boton[2]);
    usuario::pClic(f->Boton[2]);
    QVERIFY(f);
    QCOMPARE(fFilas("SELECT Codigo, Descripcion, CodMed FROM GrupoMed ORDER BY CodMed"),
             (QVector<QStringList>{{"0001", "Entrada", "M001"}, {"0001", "Entrada", "M002"}}));
    QVERIFY(!f->Campo[0]->isEnabled());
    // the second line picked and replaced; the next medicine is a new line
    QVERIFY(usuario::fDobleClicEn(f->elGrid, f->elGrid->model()->index(1, 0)));
    QCOMPARE(usuario::fFoco(), f->Campo[2]);
    QCOMPARE(f->Campo[2]->text(), S("M002"));
    f->Campo[2]->selectAll();
    usuario::pTeclea(S("M005"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->fCodigosGrid(), (QStringList{S("M001"), S("M005")}));
    usuario::pTeclea(S("M002"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->fCodigosGrid(), (QStringList{S("M001"), S("M005"), S("M002")}));
    // a picked line may not take another line's medicine; its own is kept
    QVERIFY(usuario::fDobleClicEn(f->elGrid, f->elGrid->model()->index(1, 0)));
    f->Campo[2]->selectAll();
    guion.pEncola(Boton::Aceptar);
    usuario::pTeclea(S("M001"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos().last(), S("Este código ya se ha introducido"));
    QCOMPARE(f->fCodigosGrid(), (QStringList{S("M001"), S("M005"), S("M002")}));
    f->Campo[2]->selectAll();
    usuario::pTeclea(S("M005"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->fCodigosGrid(), (QStringList{S("M001"), S("M005"), S("M002")}));
    // the first line removed after the question
    QVERIFY(usuario::fClicEn(f->elGrid, f->elGrid->model()->index(0, 0)));
    guion.pEncola(Boton::Si);
    usuario::pClic(f->BotLinea);
    QCOMPARE(guion.textos().last(), S("¿Desea Eliminar esta Linea?"));
    QCOMPARE(guion.dialogos().last().texto, S("M001"));
    QCOMPARE(f->fCodigosGrid(), (QStringList{S("M005"), S("M002")}));
    usuario::pClic(f->Boton[2]);
    QCOMPARE(fFilas("SELECT CodMed FROM GrupoMed ORDER BY CodMed"), (QVector<QStringList>{{"M002"}, {"M005"}}));
    f->close();
    // opened again from the list: its lines; emptied and saved, the group is gone
    QTRY_COMPARE(g->elGrid->rowCount(), 1);
    QPointer<frmGrupoMedicamentos> h = fAbreFila<frmGrupoMedicamentos>(g, S("0001"));
    QVERIFY(h);
    QCOMPARE(h->Campo[1]->text(), S("Entrada"));
    QCOMPARE(h->fCodigosGrid(), (QStringList{S("M002"), S("M005")}));
    guion.pEncolaVarias(2, Boton::Si);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(usuario::fClicEn(h->elGrid, h->elGrid->model()->index(0, 0)));
        usuario::pClic(h->BotLinea);
    }
    usuario::pClic(h->Boton[2]);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM GrupoMed")), 0);
    g->close();
}

// A new group typed with a stored code is refused on save, without leaving the field; the
// stored group keeps its rows. Delete takes every row of a group at once.
void tst_maestrossanidad::grupoCodigoExistente() {
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoMed (Codigo, Descripcion, CodMed) VALUES ('G1', 'UNO', 'M001'), "
                                    "('G1', 'UNO', 'M002')")));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1248);
    QVERIFY(g);
    QPointer<frmGrupoMedicamentos> f = fNueva<frmGrupoMedicamentos>(g);
    QVERIFY(f);
    f->Campo[2]->setFocus();
    usuario::pTeclea(S("M005"));
    usuario::pTecla(Qt::Key_Tab);
    // the stored code typed and saved without leaving the field
    f->Campo[0]->setText(S("G1"));
    f->Campo[1]->setText(S("OTRO"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->Boton[2]);
    QCOMPARE(guion.textos(), QStringList{S("Este código ya existe")});
    QCOMPARE(fFilas("SELECT Codigo, Descripcion, CodMed FROM GrupoMed ORDER BY CodMed"),
             (QVector<QStringList>{{"G1", "UNO", "M001"}, {"G1", "UNO", "M002"}}));
    f->close();
    QPointer<frmGrupoMedicamentos> h = fAbreFila<frmGrupoMedicamentos>(g, S("G1"));
    QVERIFY(h);
    h->LPBoton(3);
    QTRY_VERIFY(!h);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM GrupoMed")), 0);
    g->close();
}

// A stored group's save keeps every member: one whose nature is gone, and one whose medicine
// is gone, stay lines of the grid and rows of the group. Lines that cannot be read are told, and
// the save (which would write the group from an empty grid) is not offered.
void tst_maestrossanidad::grupoMiembrosGuardados() {
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Naturaleza) VALUES "
                                    "('M901', 'SIN NATURALEZA', 3, 'NNNN')")));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoMed (Codigo, Descripcion, CodMed) VALUES ('G1', 'UNO', 'M001'), "
                                    "('G1', 'UNO', 'M901'), ('G1', 'UNO', 'M999')")));
    const auto antes = fFilas("SELECT Codigo, CodMed FROM GrupoMed ORDER BY CodMed");
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1248);
    QVERIFY(g);
    QPointer<frmGrupoMedicamentos> f = fAbreFila<frmGrupoMedicamentos>(g, S("G1"));
    QVERIFY(f);
    QCOMPARE(f->fCodigosGrid(), (QStringList{S("M001"), S("M901"), S("M999")}));
    f->Campo[1]->setText(S("CAMBIADO"));
    usuario::pClic(f->Boton[2]);
    QCOMPARE(fFilas("SELECT Codigo, CodMed FROM GrupoMed ORDER BY CodMed"), antes);
    QCOMPARE(fFilas("SELECT DISTINCT Descripcion FROM GrupoMed"), (QVector<QStringList>{{"CAMBIADO"}}));
    f->close();
    QVERIFY(guion.dialogos().isEmpty());
    // the lines unreadable: the error, and no save
    QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE Naturaleza RENAME TO NaturalezaAparte")));
    guion.pEncola(Boton::Aceptar);
    QPointer<frmGrupoMedicamentos> h = fAbreFila<frmGrupoMedicamentos>(g, S("G1"));
    QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE NaturalezaAparte RENAME TO Naturaleza")));
    QVERIFY(h);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
    QVERIFY(!h->Boton[2]->isEnabled());
    h->LPBoton(2);
    QCOMPARE(fFilas("SELECT Codigo, CodMed FROM GrupoMed ORDER BY CodMed"), antes);
    h->close();
    g->close();
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Medicamentos WHERE Codigo = 'M901'")));
}

// The third insert of a group's save refused: the error is shown and the group is as it was.
void tst_maestrossanidad::grupoTodoONada() {
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoMed (Codigo, Descripcion, CodMed) VALUES ('G1', 'UNO', 'M001')")));
    const auto antes = fFilas("SELECT Codigo, Descripcion, CodMed FROM GrupoMed ORDER BY CodMed");
    QVERIFY(fRechazaEscrituras(gConTablas(), S("GrupoMed"), S("INSERT"), S("NEW.CodMed = 'M005'")));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1248);
    QVERIFY(g);
    QPointer<frmGrupoMedicamentos> f = fAbreFila<frmGrupoMedicamentos>(g, S("G1"));
    QVERIFY(f);
    f->Campo[1]->setText(S("CAMBIADO"));
    f->Campo[2]->setFocus();
    for (const char* m : {"M002", "M005"}) {
        usuario::pTeclea(S(m));
        usuario::pTecla(Qt::Key_Tab);
    }
    QCOMPARE(f->fCodigosGrid(), (QStringList{S("M001"), S("M002"), S("M005")}));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->Boton[2]);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    QCOMPARE(fFilas("SELECT Codigo, Descripcion, CodMed FROM GrupoMed ORDER BY CodMed"), antes);
    g->close();
}

void tst_maestrossanidad::grupoProcesoMatado() {
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoMed (Codigo, Descripcion, CodMed) VALUES ('G1', 'UNO', 'M001'), "
                                    "('G1', 'UNO', 'M002')")));
    const auto filas = fFilas("SELECT * FROM GrupoMed ORDER BY CodMed");
    qputenv("PRADOMAR_PRUEBA_ESCRITOR", "grupo");
    QVERIFY(fMataEscritorRetenido(m_datos->fDatos().fCarpeta()));
    UnidadTrabajo unidad(gConTablas());
    QVERIFY(unidad.fValida());
    QCOMPARE(fFilas("SELECT * FROM GrupoMed ORDER BY CodMed"), filas);
}

// A medicine's save refused on its insert leaves the old row; a writer killed before its
// commit leaves the table as it was.
void tst_maestrossanidad::medicamentoTodoONada() {
    const auto antes = fFilas("SELECT * FROM Medicamentos ORDER BY Codigo");
    QVERIFY(fRechazaEscrituras(gConTablas(), S("Medicamentos"), S("INSERT")));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1084);
    QVERIFY(g);
    QPointer<frmMedicamentos> f = fAbreFila<frmMedicamentos>(g, S("M001"));
    QVERIFY(f);
    f->Campo[1]->setText(S("CAMBIADO"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->Boton[2]);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    QVERIFY(f);
    QCOMPARE(fFilas("SELECT * FROM Medicamentos ORDER BY Codigo"), antes);
    g->close();
    pQuitaRechazo(gConTablas(), S("Medicamentos"));
    qputenv("PRADOMAR_PRUEBA_ESCRITOR", "medicamento");
    QVERIFY(fMataEscritorRetenido(m_datos->fDatos().fCarpeta()));
    UnidadTrabajo unidad(gConTablas());
    QVERIFY(unidad.fValida());
    QCOMPARE(fFilas("SELECT * FROM Medicamentos ORDER BY Codigo"), antes);
}

// The fingerprint from the button: code "0001" and collegiate number "1234" give the Code 128
// text of "49G7C2389HFCEXTE477N8VC52R", shown as bars and stored with the save; an empty
// collegiate number blocks the button and the save.
void tst_maestrossanidad::veterinarioHuella() {
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1124);
    QVERIFY(g);
    QPointer<frmVeterinarios> f = fNueva<frmVeterinarios>(g);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Tabla de Veterinarios"));
    f->Campo[0]->setFocus();
    usuario::pTeclea(S("0001"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("Luis Vet"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->PushButton1);
    QCOMPARE(guion.textos(), QStringList{S("No puede tener el código o el Nº de Colegiado en blanco")});
    QCOMPARE(guion.dialogos().last().texto, S("Rellene los diferentes campos"));
    QVERIFY(f->Campo[12]->text().isEmpty());
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->Boton[2]);
    QCOMPARE(guion.textos().last(), S("Este campo no puede ser vacio"));
    QCOMPARE(usuario::fFoco(), f->Campo[10]);
    usuario::pTeclea(S(" 1234 "));
    usuario::pClic(f->PushButton1);
    QString esperado = QString(QChar(209)) + S("49G7C2389HFCEXTE477N8VC52R") + QChar(37) + QChar(211);
    QCOMPARE(f->Campo[12]->text(), esperado);
    QCOMPARE(f->lblHuella->text(), esperado);
    usuario::pClic(f->Boton[2]);
    QTRY_VERIFY(!f);
    QCOMPARE(fFilas("SELECT Codigo, NumColeg, Huella FROM Veterinarios WHERE Codigo = '0001'"),
             (QVector<QStringList>{{"0001", " 1234 ", esperado}}));
    QCOMPARE(guion.dialogos().size(), 2);
    // opened again it shows the stored fingerprint
    QTRY_VERIFY(g->elGrid->rowCount() > 0);
    QPointer<frmVeterinarios> h = fAbreFila<frmVeterinarios>(g, S("0001"));
    QVERIFY(h);
    QCOMPARE(h->lblHuella->text(), esperado);
    g->close();
}

// The postal code: a code of two towns lets the user pick one; an unknown code, or one with a
// quote in it, is refused.
void tst_maestrossanidad::veterinarioCodigoPostal() {
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO CodPos (Pais, Codigo, SubCodPos, Poblacion, Provincia) VALUES "
                                    "('ES', '47100', '0', 'TORDESILLAS', 'VALLADOLID'), "
                                    "('ES', '47100', '1', 'VELILLA', 'VALLADOLID'), "
                                    "('ES', '47001', '0', 'VALLADOLID', 'VALLADOLID')")));
    QStringList ofrecidas;
    clsFichaCatalogo::fEligeRegistro = [&](const QString&, const QStringList& filas) {
        ofrecidas = filas;
        return 1;
    };
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1124);
    QVERIFY(g);
    QPointer<frmVeterinarios> f = fNueva<frmVeterinarios>(g);
    QVERIFY(f);
    f->Campo[0]->setFocus();
    usuario::pTeclea(S("v9"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[0]->text(), S("V9"));
    f->Campo[5]->setFocus();
    usuario::pTeclea(S("47100"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(ofrecidas.size(), 2);
    QCOMPARE(f->Campo[7]->text(), S("1"));
    QCOMPARE(f->Campo[6]->text(), S("VELILLA"));
    QCOMPARE(f->Campo[8]->text(), S("VALLADOLID"));
    for (const char* codigo : {"99999", "47'01"}) {
        f->Campo[5]->setFocus();
        f->Campo[5]->selectAll();
        usuario::pTeclea(S(codigo));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos().last(), S("Código postal incorrecto"));
        QVERIFY(f->Campo[6]->text().isEmpty());
    }
    QCOMPARE(guion.dialogos().size(), 2);
    g->close();
}

// Working in farm 01, a veterinarian that a prescription of farm 02 names is not deleted.
void tst_maestrossanidad::veterinarioEnOtraExplotacion() {
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ") + D::fTabla02(S("Recetas")) +
                                  S(" (NumReceta, Colegiado, IdExp) VALUES ('R1', 'V001', '02')")));
    clsMensajesGuion guion;
    QPointer<frmGenerico> g = fGenerico(1124);
    QVERIFY(g);
    QPointer<frmVeterinarios> f = fAbreFila<frmVeterinarios>(g, S("V001"));
    QVERIFY(f);
    guion.pEncola(Boton::Aceptar);
    f->LPBoton(3);
    QCOMPARE(guion.textos(), QStringList{S("Código de Veterinario se encuentra registrado en movimientos de recetas, "
                                           "Imposible su borrado")});
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Veterinarios WHERE Codigo = 'V001'")), 1);
    QVERIFY(f);
    f->close();
    QPointer<frmVeterinarios> h = fAbreFila<frmVeterinarios>(g, S("V002"));
    QVERIFY(h);
    guion.pEncola(Boton::No);
    h->LPBoton(3);
    // the window closes whatever the answer
    QTRY_VERIFY(!h);
    QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Veterinarios WHERE Codigo = 'V002'")), 1);
    g->close();
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_maestrossanidad>(argc, argv);
}

#include "tst_maestrossanidad.moc"
