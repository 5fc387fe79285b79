// The generic master-table window on the real windows: every master-table command of the menu
// opens it on its table, criterion, listing, connection and title; a user's path through the
// breeds (open from the menu, add a breed, filter, print the listing to PDF); a table without
// a key in the catalogue opens no record window.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTableWidget>
#include <QComboBox>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "framework/ui/Formularios.h"
#include "masters/Generico.h"
#include "platform/report/clsDocumentoInforme.h"
#include "masters/ui/Frazas.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "shell/Comandos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "shell/IAnfitrionComandos.h"
#include "shell/Inicio.h"
#include "shell/TablaComandos.h"
#include "shell/ui/MPrincipal.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {


// A record window that only notes that it was loaded.
class clsFichaEspia : public clsVentanaDatos {
public:
    clsFichaEspia() : clsVentanaDatos(QStringLiteral("frmPesoMax")) {}
    // Counts the load and does not call the base class, so the spy needs no record to show.
    void pCarga() override { ++sCargas; }
    // Static because the window is built by the registered factory and the test holds no pointer
    // to it.
    static int sCargas;
};
int clsFichaEspia::sCargas = 0;

// Runs the external pdftotext, where "-" sends the text to standard output. If the program cannot
// start or takes over 30 seconds the result is empty, so callers should check for text that must
// be there before text that must not.
QString fTextoPdf(const QString& ruta) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A cell without an item gives an empty string, so the list keeps one entry per row and its
// positions match the grid's.
QStringList fColumna(QTableWidget* g, int c) {
    QStringList r;
    for (int f = 0; f < g->rowCount(); ++f) r << (g->item(f, c) ? g->item(f, c)->text() : QString());
    return r;
}

}  // namespace

class tst_ventanas : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here, and they share one set of data: the
    // breeds recorridoRazas stores are still in the table when desdeElMenuPrincipal opens it.
    void initTestCase();
    void cleanupTestCase();
    void comandosMaestros_data();
    void comandosMaestros();
    void recorridoRazas();
    void sinClaveNoAbreFicha();
    void desdeElMenuPrincipal();

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
};

void tst_ventanas::initTestCase() {
    QString error;
    m_datos = fCreaDatosMaestros(error);
    QVERIFY2(m_datos, qPrintable(error));
    gConfiguracion().NombreExplotacion = QStringLiteral("GRANJA SIETE");
    // Both tables start empty because later tests check exact row counts: one breed after the
    // first insert, two weights after theirs.
    for (const char* t : {"Razas", "PesoMaximo"}) QVERIFY(gConTablas().fEjecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t)));
    pInstalaAnfitrion(&m_anfitrion);
    pRegistraVentanasMaestros();
    gEnganches().fPideClaveAcceso = [] { return true; };
}

void tst_ventanas::cleanupTestCase() {
    pInstalaAnfitrion(nullptr);
    // Windows go before the data, since a list keeps a pointer to the connection it reads (DBAux).
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    m_datos.reset();
    pCierraSesionPrueba();
}

void tst_ventanas::comandosMaestros_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("listado");
    // 'E' stands for gConEmpresas, 'F' for gConFiches and 'T' for gConTablas; comandosMaestros
    // turns the letter into the handle.
    QTest::addColumn<char>("conexion");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("filas");  // 0 all, 1 the working farm's, 2 some columns
    struct F {
        int id;
        const char *tabla, *listado;
        char conexion;
        const char* titulo;
        int filas;
    };
    const F filas[] = {
        {1042, "SACRIFICIO", "LLinSacr", 'T', "Lineas de Sacrificio", 0},
        {1043, "TipoImp", "LTipImp", 'T', "Tipo de Impuestos", 0},
        {1048, "Usuarios", "LUsuario", 'E', "Usuarios", 0},
        {1049, "Paises", "LPaises", 'T', "Paises", 0},
        {1050, "AbrePost", "LabrePos", 'T', "Abreviaturas Postales", 0},
        {1051, "Provin", "LProvin", 'T', "Provincias", 0},
        {1052, "CodPos", "LCodPos", 'T', "Codigos Postales", 0},
        {1054, "Clientes", "LCliente", 'T', "Clientes", 0},
        {1055, "Mataderos", "LMatader", 'T', "Mataderos", 0},
        {1056, "Razas", "LRazas", 'T', "Razas", 0},
        {1057, "Lotes", "LLotes", 'T', "Corrales", 0},
        {1058, "Claves", "LClaves", 'T', "Tipos de Claves", 0},
        {1059, "Causas", "LCausas", 'T', "Causas de Alta/Baja", 0},
        {1060, "Procedencias", "LProcede", 'T', "Procedencias/Destinos", 0},
        {1061, "Proveedor", "LProvee", 'T', "Proveedores", 0},
        {1062, "Fabricante", "LFabricante", 'T', "Fabricantes", 0},
        {1063, "producto", "LProduCondi", 'T', "Productos", 0},
        {1095, "Destinatario", "LDestinatario", 'T', "Destinatarios de la Produccion", 0},
        {1096, "TipoProd", "LTipoProd", 'T', "Tipos de Produccion", 0},
        {1097, "Biocida", "LBiocida", 'T', "Biocidas", 0},
        {1127, "AbOrganico", "LAbonoOrg", 'T', "Abonos Organicos", 0},
        {1067, "TramosAltBaja", "Ltramos", 'T', "Tramos de Verificacion", 0},
        {1128, "PesoMaximo", "", 'T', "Pesos Maximos", 0},
        {1131, "GrupoRetencion", "LGruRete", 'T', "Grupos Retencion de Sacrificio", 0},
        {1207, "GrupoPrimaSacri", "LGrupoSa", 'T', "Grupos Primas de Sacrificio", 2},
        {1084, "Medicamentos", "LMedica", 'T', "Medicamentos", 0},
        {1085, "naturaleza", "LNaturaleza", 'T', "Naturaleza de Medicamentos", 0},
        {1124, "Veterinarios", "LVeter", 'T', "Veterinarios", 0},
        {1159, "CodAsoc", "LCodAso", 'F', "Codigo Asociados", 0},
        {1169, "GastoComun", "LGastoComun", 'F', "Gastos de entrada", 1},
        {1170, "GastoVariable", "LGastoVariable", 'F', "Gastos Constantes Animal/Dia", 1},
        {1171, "GastoExtraordinario", "LGastoExtra", 'F', "Gastos por fecha", 1},
        {1174, "CabeSali", "", 'F', "Salidas de Animales", 0},
        {1184, "Parametros", "LParametros", 'T', "Parametros para certificacion", 0},
        {1187, "ParamPliego", "", 'T', "Parametros para Pliegos de certificacion", 0},
        {1225, "TipEnfermedades", "LTipEnferme", 'T', "Tipo de Enfermedades", 0},
        {1230, "GestorResi", "LGestor", 'T', "Gestor de Residuos / Punto de Recogida Autorizada", 0},
        {1231, "NaturalezaSalidas", "LNatuSali", 'T', "Naturaleza Salida de Subproductos no Destinados a Consumo Humano", 0},
        {1233, "Operador", "LOperador", 'T', "Operadores Exportadores", 0},
        {1239, "CentrosApli", "LCentros", 'T', "Centros de Aplicacion de Deyecciones Ganaderas", 2},
        {1240, "TiposDisponibilidad", "LAnexoIII", 'F', "Tipos de disponibilidad de superficie agricola", 1},
        {1245, "Tolvas", "LTolvas", 'T', "Tolvas", 0},
        {1248, "GrupoMed", "LGrupoMed", 'T', "Grupo de Medicamentos", 2},
        {1249, "Granjas", "LGranjas", 'T', "Granjas de Animales", 0},
        {1253, "TipoProv", "LTipoProv", 'T', "Tipo de Proveedores", 0},
        {1254, "RazaTra", "LRazasTra", 'T', "Razas de Trabajo", 0},
        {1255, "TipoAnimal", "LTipoAnimal", 'T', "Tipo de Animales", 0},
        {1257, "GrupoGastos", "LGrupoGasto", 'F', "Grupos de Gastos", 1},
        {1258, "SubGrupoGastos", "LSubGrupoGasto", 'F', "Subgrupo de Gastos/Ingresos", 1},
        {1259, "IngresosFecha", "LIngreso", 'F', "Ingresos por fecha", 1},
        {1261, "TipoPienso", "LTipPienso", 'T', "Tipo de Piensos", 0},
        {1263, "TipoCanal", "LTipoCanal", 'T', "Tipo de Canales", 0},
        {1280, "IngresoConstante", "LIngresoC", 'F', "Ingresos Constantes Animal/Dia", 1},
        {1284, "Laboratorios", "LLaboratorios", 'T', "Laboratorios", 0},
        {1285, "ViasAdmin", "LViasAdmin", 'T', "Vias de administración del medicamento", 0},
        {1295, "Monedas", "LMonedas", 'T', "Monedas", 0},
    };
    // The table name also names the test row, so one command can be run alone from the command
    // line. Titles go through fromUtf8 because some have accents ("administración"); table and
    // listing names are plain ASCII.
    for (const F& f : filas)
        QTest::newRow(f.tabla) << f.id << QString::fromLatin1(f.tabla) << QString::fromLatin1(f.listado) << f.conexion
                               << QString::fromUtf8(f.titulo) << f.filas;
}

void tst_ventanas::comandosMaestros() {
    QFETCH(int, id);
    QFETCH(QString, tabla);
    QFETCH(QString, listado);
    QFETCH(char, conexion);
    QFETCH(QString, titulo);
    QFETCH(int, filas);
    QVERIFY(fComandoDisponible(id));
    // Emptied for each row, so the count of 1 below speaks of this command alone and first() is
    // its window.
    m_anfitrion.ventanas.clear();
    pEjecutaOpcion(id);
    QCOMPARE(m_anfitrion.ventanas.size(), 1);
    // The cast gives null when the command opened another kind of window, which the next check
    // reports.
    auto* g = qobject_cast<frmGenerico*>(m_anfitrion.ventanas.first().data());
    QVERIFY(g);
    QCOMPARE(g->LaTabla, tabla);
    QCOMPARE(g->NomListado, listado);
    QCOMPARE(g->mTitulo, titulo);
    QCOMPARE(g->windowTitle(), titulo);
    QCOMPARE(g->LabelTitulo->text(), QStringLiteral("Mantenimiento de ") + titulo);
    clsConexionBD* esperada = conexion == 'E' ? &gConEmpresas() : conexion == 'F' ? &gConFiches() : &gConTablas();
    // Compares addresses: the window must use the shared handle itself, not another connection
    // open on the same file.
    QCOMPARE(g->DBAux, esperada);
    // Kind 0 ignores case, kind 1 must match to the letter: GastoComun expects "Select * from
    // GastoComun where IdExp = '...'" with the test farm's code. Kind 2 only asks that the table
    // is named and that the columns are listed instead of "*".
    if (filas == 0) QCOMPARE(g->elCrite.toLower(), (QStringLiteral("select * from ") + tabla).toLower());
    if (filas == 1) QCOMPARE(g->elCrite, QStringLiteral("Select * from ") + tabla + QStringLiteral(" where IdExp = '") + QString::fromLatin1(kExplotacionPrueba) + QLatin1Char('\''));
    if (filas == 2) QVERIFY(g->elCrite.contains(tabla) && !g->elCrite.contains(QLatin1Char('*')));
    g->close();
}

void tst_ventanas::recorridoRazas() {
    clsMensajesGuion mensajes;
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Razas (Codigo, Nombre, Abreviatura, GananciaM, GananciaH, "
                                                 "PesoSalidaM, PesoSalidaH) VALUES ('01', 'Retinta', 'RET', 1, 1, 500, 450)")));
    m_anfitrion.ventanas.clear();
    pEjecutaOpcion(1056);
    QCOMPARE(m_anfitrion.ventanas.size(), 1);
    QPointer<frmGenerico> g = qobject_cast<frmGenerico*>(m_anfitrion.ventanas.first().data());
    QVERIFY(g);
    QCOMPARE(g->elGrid->rowCount(), 1);

    // "Nuevo" opens the breed window on a new row
    g->pAccion(1);
    QPointer<Frazas> f = fVentanaAbierta<Frazas>();
    QVERIFY(f);
    // Tag tells the two ways of opening apart: 128 for a new record here, 0 for an existing one
    // further down. The criterion on a null code goes with the new record.
    QCOMPARE(f->Tag, 128);
    QVERIFY(f->ElCodigo.contains(QLatin1String("Is NULL")));
    // The list stays disabled while its record window is open and is enabled again once that
    // closes, as checked after the save.
    QVERIFY(!g->isEnabled());
    // The texts follow the order of Campo: code first, name second. "1,25" is typed with a decimal
    // comma and must be stored as the number 1.25, which is read back below.
    const QStringList textos = {"09", "Nueva Raza", "NUE", "1,25", "550", "1", "480"};
    for (int i = 0; i < textos.size(); ++i) f->Campo[i]->setText(textos[i]);
    // The answer has to be queued before LPBoton, because the question comes up inside that call.
    // The list compared next holds one text, so an unexpected extra message would fail too.
    mensajes.pEncola(Boton::No);  // no update of the animals
    f->LPBoton(2);
    QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("¿Desea actualizar los pesos a los animales?")});
    // Waits for the record window to be deleted; the state of the list is looked at only after
    // that.
    QTRY_VERIFY(!f);
    QVERIFY(g->isEnabled());
    QString nombre;
    QVERIFY(gConTablas().fDameValor(QStringLiteral("Select Nombre from Razas where Codigo = '09'"), {}, nombre));
    QCOMPARE(nombre, QStringLiteral("Nueva Raza"));
    QVariant ganancia;
    QVERIFY(gConTablas().fDameValorV(QStringLiteral("Select GananciaM from Razas where Codigo = '09'"), {}, ganancia));
    QCOMPARE(ganancia.toDouble(), 1.25);
    QCOMPARE(g->elGrid->rowCount(), 2);  // the list was read again on closing

    // the filter
    g->cmbCampos->setCurrentText(QStringLiteral("Nombre"));
    g->cmbPremisa->setCurrentIndex(1);
    // Typed in small letters on purpose: it must still find "Nueva Raza", so the filter ignores
    // case.
    g->CampoValor->setText(QStringLiteral("nueva"));
    QTest::keyClick(g->CampoValor, Qt::Key_Return);  // Enter adds the condition with "Y"
    QCOMPARE(g->GridSelect->rowCount(), 1);
    // The first condition shows "." in column 0, with the typed value in column 3. The field is
    // then left empty, which makes the next Enter apply the filter instead of adding to it.
    QCOMPARE(g->GridSelect->item(0, 0)->text(), QStringLiteral("."));
    QCOMPARE(g->GridSelect->item(0, 3)->text(), QStringLiteral("nueva"));
    QVERIFY(g->CampoValor->text().isEmpty());
    QTest::keyClick(g->CampoValor, Qt::Key_Return);  // with no field nor operator, Enter applies
    QCOMPARE(fColumna(g->elGrid, 1), QStringList{"Nueva Raza"});
    // Applying through the button after Enter already did so must leave the same single row.
    g->pBoton(0);
    QCOMPARE(fColumna(g->elGrid, 1), QStringList{"Nueva Raza"});
    // isHidden() tells whether the label itself was hidden, whether or not the window around it is
    // on screen.
    QVERIFY(!g->lblFiltro->isHidden());
    QCOMPARE(g->fFormula(), QStringLiteral("{Razas.Nombre} LIKE '*nueva*'"));

    // the listing, with the filter, to PDF
    QTemporaryDir dir;
    // The path carries no extension; the export adds ".pdf", which is why the text is read from
    // that name.
    g->mRutaExporta = dir.filePath(QStringLiteral("LRazas"));
    g->txtTitulo->setText(QStringLiteral("RAZAS NUEVAS"));
    mensajes.pEncola(Boton::Si);  // ordered by name
    g->pAccion(4);
    // Only the last text is compared, since the script still holds the question asked when the
    // breed was saved.
    QCOMPARE(mensajes.textos().last(),
             QStringLiteral("Si desa ordenar el listado por descripción pulse SI de lo contrario pulse NO"));
    const QString texto = fTextoPdf(g->mRutaExporta + QStringLiteral(".pdf"));
    QVERIFY2(texto.contains(QStringLiteral("Nueva Raza")), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("RAZAS NUEVAS")));
    QVERIFY(texto.contains(QStringLiteral("GRANJA SIETE")));
    // Retinta is in the table but not in the filtered list, so its absence shows that the listing
    // obeys the filter. The checks above come first because an empty text would pass this one.
    QVERIFY(!texto.contains(QStringLiteral("Retinta")));

    // the grid's own print shows its rows under the listing's title
    clsDocumentoInforme rejilla;
    // This document is built from the grid and its pages are read in memory, with no file or
    // pdftotext involved.
    QVERIFY(g->fDocumentoGrid(rejilla));
    const QString paginas = rejilla.fTextoPaginas().join(QLatin1Char('\n'));
    QVERIFY(paginas.contains(QStringLiteral("RAZAS NUEVAS")));
    QVERIFY(paginas.contains(QStringLiteral("Nueva Raza")));
    QVERIFY(!paginas.contains(QStringLiteral("Retinta")));

    // "Modificar" opens the chosen row; the code cannot change
    g->elGrid->setCurrentCell(0, 0);
    // The filter is still on, so row 0 is "Nueva Raza" and not the first breed of the table.
    g->pAccion(2);
    f = fVentanaAbierta<Frazas>();
    QVERIFY(f);
    QCOMPARE(f->Tag, 0);
    QCOMPARE(f->Campo[1]->text(), QStringLiteral("Nueva Raza"));
    // The code identifies the row being changed, so its field is closed in this mode, unlike in a
    // new record.
    QVERIFY(!f->Campo[0]->isEnabled());
    f->close();
    QTRY_VERIFY(!f);

    // removing the conditions shows every row again
    g->pBoton(1);
    // Back to both breeds, 01 and 09; the label and the formula must be cleared together with the
    // conditions.
    QCOMPARE(g->elGrid->rowCount(), 2);
    QVERIFY(g->lblFiltro->isHidden());
    QVERIFY(g->fFormula().isEmpty());
    g->close();
}

void tst_ventanas::sinClaveNoAbreFicha() {
    clsMensajesGuion mensajes;
    // With the spy under this name, a record window opened by the list for PesoMaximo would raise
    // sCargas. The cast gives the lambda the base pointer as its return type.
    pRegistraVentana(QStringLiteral("frmPesoMax"), [] { return static_cast<clsVentanaDatos*>(new clsFichaEspia); });
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO PesoMaximo (Explotacion, PesoMax) VALUES ('01', 700), ('02', 650)")));
    // a table whose catalogue row names no key
    QVERIFY(gConEmpresas().fEjecuta(QStringLiteral("UPDATE Tablas SET PK = '' WHERE Nombre = 'PesoMaximo'")));
    m_anfitrion.ventanas.clear();
    pEjecutaOpcion(1128);
    // value(0) gives a null pointer when no window was opened, so the check fails cleanly where
    // first() would read past an empty list.
    QPointer<frmGenerico> g = qobject_cast<frmGenerico*>(m_anfitrion.ventanas.value(0).data());
    QVERIFY(g);
    QCOMPARE(g->elGrid->rowCount(), 2);
    // A row is chosen so that the refusal comes from the missing key and not from a missing
    // selection.
    g->elGrid->setCurrentCell(1, 0);
    // Both ways into a record are tried, modify (2) and new (1). Each turn queues its own answer,
    // as each shows the message once.
    for (int accion : {2, 1}) {
        mensajes.pEncola(Boton::Aceptar);
        g->pAccion(accion);
        QCOMPARE(mensajes.textos().last(), fMensajeSinClave(QStringLiteral("PesoMaximo")));
    }
    QCOMPARE(clsFichaEspia::sCargas, 0);
    // A refusal must not leave the list disabled, as it would be with a record window open.
    QVERIFY(g->isEnabled());
    g->close();
}

// The breeds from the main window's own command, as a user opens them.
void tst_ventanas::desdeElMenuPrincipal() {
    QTemporaryDir programa;
    // The main window takes its folder from the environment, so this and the files written below
    // must be in place before it is created.
    qputenv("PRADOMAR_HOME", programa.path().toUtf8());
    fPreparaFicheroMenu(programa.path());
    tConfiguracion cfg = fConfiguracionEnBlanco();
    cfg.Explotacion = QString::fromLatin1(kExplotacionPrueba);
    cfg.NombreExplotacion = QStringLiteral("GRANJA SIETE");
    // The configuration points at the folder of this test's data, so the main window works on the
    // same breeds as the other tests.
    pPonCaminoDatos(cfg, m_datos->fCarpeta());
    QVERIFY(fGrabaConfiguracion(fRutaConfiguracion(programa.path()), cfg));
    // The hook for the structure update is replaced by one that does nothing, so loading the main
    // window leaves the test data's tables as they are.
    gEnganches().pActualizaEstructura = [](clsAvisos&) {};
    clsMensajesGuion mensajes;
    // A standing answer instead of a queue: the number of questions during start-up and saving
    // does not matter here.
    mensajes.pRespondeSiempre(Boton::No);
    auto* w = new MPrincipal;
    w->pCarga();
    QVERIFY(w->BootOK);
    w->show();
    QAction* razas = w->fAccion(1056);
    QVERIFY(razas);
    QVERIFY(razas->isEnabled());
    // Triggers the menu's own action, so the path from the menu to the window is covered too; the
    // other tests call pEjecutaOpcion directly.
    razas->trigger();
    frmGenerico* g = nullptr;
    // The windows now open inside the main window, so they are looked for among its child windows
    // and not in m_anfitrion.ventanas.
    for (QMdiSubWindow* s : w->fAreaHijas()->subWindowList())
        if (auto* v = qobject_cast<frmGenerico*>(s->widget())) g = v;
    QVERIFY(g);
    QCOMPARE(g->LaTabla, QStringLiteral("Razas"));
    // Counted rather than fixed, because the number of breeds depends on which tests ran before;
    // only the growth by one is checked.
    const int antes = g->elGrid->rowCount();
    g->pAccion(1);
    Frazas* f = nullptr;
    for (QMdiSubWindow* s : w->fAreaHijas()->subWindowList())
        if (auto* v = qobject_cast<Frazas*>(s->widget())) f = v;
    QVERIFY2(f, "the breed window opens in the main window");
    const QStringList textos = {"77", "Raza del menu", "RDM", "1", "500", "1", "450"};
    for (int i = 0; i < textos.size(); ++i) f->Campo[i]->setText(textos[i]);
    f->LPBoton(2);  // "No" to the animals' update
    // Retries while the event loop runs, since the list is read again only when the breed window
    // closes.
    QTRY_COMPARE(g->elGrid->rowCount(), antes + 1);
    QVERIFY(fColumna(g->elGrid, 1).contains(QStringLiteral("Raza del menu")));
    // Unloads without the closing question before the delete; the window was made with new and has
    // no parent to free it.
    w->pDescargaSinPreguntar();
    delete w;
    // The main window served as host in this test; the test's own host is put back once it is
    // gone.
    pInstalaAnfitrion(&m_anfitrion);
}

QTEST_MAIN(tst_ventanas)
#include "tst_ventanas.moc"
