// Single steps of the upgrade on small fixtures: the farm code of every farm table and the
// calvings derived from calves, the farm columns, the exit work tables, the working breed.

#include <QDate>
#include <QTest>

#include "clsCarpetaPrueba.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaAnexos.h"
#include "schema/ActualizaAnimales.h"
#include "schema/ActualizaEstructura.h"
#include "schema/ActualizaMaestros.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TextoFuente.h"

namespace {

clsConexionBD& Con(char f) { return *fConexionFichero(f); }
QString Q(char f, const char* tabla) { return fTablaCalificada(Con(f), S(tabla)); }

bool fEj(char f, const QString& sql, const QVariantList& v = {}) {
    const bool ok = v.isEmpty() ? Con(f).fEjecuta(sql) : Con(f).fEjecuta(sql, v);
    if (!ok) qWarning() << sql << Con(f).fUltimaDescripcion();
    return ok;
}

QVariant fValor(char f, const QString& sql) {
    QVariant v;
    Con(f).fDameValorV(sql, {}, v);
    return v;
}

QDate fFecha(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), S("yyyy-MM-dd"));
}

QString fClave(char f, const char* tabla) {
    QStringList r;
    for (const QString& c : fCamposIndiceBD(Con(f), S(tabla), S("PrimaryKey"))) r << c.toLower();
    return r.join(S(";"));
}

void pCrea(char f, const QString& nombre, const QVector<clsColumnaDecl>& columnas, const QStringList& clave) {
    clsTablaDecl t;
    t.nombre = nombre;
    t.columnas = columnas;
    t.clave = clave;
    QVERIFY2(fCreaTabla(Con(f), t), qPrintable(Con(f).fUltimaDescripcion()));
}

const char F_ = Fichero::Explotacion;

// The statement that makes an index, as the engine keeps it (lower case, blanks and quotes out).
QString fDefinicionIndice(const QString& tabla, const QString& indice) {
    clsConexionBD& con = Con(F_);
    const QString fisico = fNombreIndiceFisico(tabla, indice);
    const QString esquema = fTablaCalificada(con, tabla).section(QLatin1Char('.'), 0, 0).remove(QLatin1Char('"'));
    QVariant v;
    if (con.fMotor() == MotorBD::PostgreSQL)
        con.fDameValorV(S("SELECT indexdef FROM pg_indexes WHERE lower(schemaname) = lower(?) AND lower(indexname) = lower(?)"),
                        {esquema, fisico}, v);
    else
        con.fDameValorV(S("SELECT sql FROM %1.sqlite_master WHERE type = 'index' AND lower(name) = lower(?)").arg(esquema),
                        {fisico}, v);
    return v.toString().toLower().remove(QLatin1Char(' ')).remove(QLatin1Char('"')).remove(QLatin1Char('(')).remove(
        QLatin1Char(')')).remove(S("::text")).remove(S("::citext"))
        .remove(S("::charactervarying"))
        .replace(S("trimbothfrom"), S("trim"));  // the server writes TRIM(x) as TRIM(BOTH FROM x)
}

}  // namespace

class tst_pasos : public QObject {
    Q_OBJECT
public:
    explicit tst_pasos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;

private slots:
    void codigoDeExplotacionEnCadaTabla();
    void partosDeLasCrias();
    void partosConLinMadresVacia();
    void partosDeGemelosYRegistrados();
    void columnasDeExplotaciones();
    void tablasDeTrabajoDeSalidas();
    void razaDeTrabajoSinTipoAnimal();
    void indicesDeLasFilasContadas_data();
    void indicesDeLasFilasContadas();
    void indicesDeLasGuiasDeSalida();
};

void tst_pasos::codigoDeExplotacionEnCadaTabla() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // A farm table without the farm code, keyed on Codigo and FecNac, with a catalogue row;
    // another one with the code but a key without it; a third whose other index holds IdExp.
    pCrea(F_, S("PruebaA"), {cT("Codigo", 20), cF("FecNac"), cT("Dato", 5)}, {S("Codigo"), S("FecNac")});
    pCrea(F_, S("PruebaB"), {cT("Codigo", 20), cT("IdExp", 3)}, {S("Codigo")});
    pCrea(F_, S("PruebaC"), {cT("Codigo", 20), cT("IdExp", 3)}, {S("Codigo"), S("IdExp")});
    QVERIFY(fCreaIndice(Con(F_), S("PruebaC"), clsIndiceDecl{S("Otro"), {S("IdExp")}, false, false, {}}));
    QVERIFY(fInsertaFilaCatalogo(fFilaCatalogo(S("PruebaA"), F_, {S("Codigo"), S("FecNac")}, S("Codigo"))));
    QVERIFY(fEj(F_, S("INSERT INTO %1 (Codigo, FecNac, Dato) VALUES ('A', '2020-01-01 00:00:00', 'x')").arg(Q(F_, "PruebaA"))));
    QVERIFY(fEj(F_, S("INSERT INTO %1 (Codigo, IdExp) VALUES ('A', '05')").arg(Q(F_, "PruebaB"))));
    pAnadeIdExpTablas();
    QCOMPARE(fValor(F_, S("SELECT IdExp FROM %1").arg(Q(F_, "PruebaA"))).toString(), S("99"));
    QCOMPARE(fClave(F_, "PruebaA"), S("codigo;fecnac;idexp"));
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(Con(Fichero::Empresas)
                .fDameMatriz(S("SELECT PK, CamposIndice FROM %1 WHERE Nombre = 'PruebaA'").arg(Q(Fichero::Empresas, "Tablas")), m, n));
    QCOMPARE(m.value(0).value(0).toString().toLower(), S("codigo;fecnac;idexp"));
    QCOMPARE(m.value(0).value(1).toString().toLower(), S(";codigo;fecnac;idexp"));
    // the code a table had stays; only its key is extended
    QCOMPARE(fValor(F_, S("SELECT IdExp FROM %1").arg(Q(F_, "PruebaB"))).toString(), S("05"));
    QCOMPARE(fClave(F_, "PruebaB"), S("codigo;idexp"));
    QCOMPARE(fClave(F_, "PruebaC"), S("codigo;idexp"));
    QCOMPARE(fCamposIndiceBD(Con(F_), S("PruebaC"), S("Otro")).size(), 1);
    // a table without a catalogue row gets none
    QVERIFY(!Con(Fichero::Empresas).fExiste(S("SELECT 1 FROM %1 WHERE Nombre = 'PruebaB'").arg(Q(Fichero::Empresas, "Tablas"))));
}

namespace {

void pCreaTablasMadres() {
    // The new installation has them in their current layout; these are the older ones.
    for (const char* t : {"LinMadres", "HistPartos"})
        if (fExisteTablaBD(Con(F_), S(t))) QVERIFY(fBorraTablaBD(Con(F_), S(t)));
    pCrea(F_, S("LinMadres"), {cT("Codigo", 20), cF("FecNac"), cT("Raza", 4), cT("IdExp", 3)},
          {S("Codigo"), S("FecNac"), S("IdExp")});
    pCrea(F_, S("HistPartos"),
          {cT("NumMadre", 20), cF("FecCubricion"), cT("TipoCubricion", 2), cF("FecParto"), cT("Macho", 20),
           cF("FecControl"), cT("Estado", 1), cD("Vivos"), cD("Muertos"), cD("Adoptados"), cD("Retirados"),
           cF("FecAborto"), cT("Raza", 4), cD("Pureza"), cF("FecPrevParto"), cT("IdExp", 3)},
          {S("NumMadre"), S("FecParto"), S("IdExp")});
}

}  // namespace

void tst_pasos::partosDeLasCrias() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    pCreaTablasMadres();
    QVERIFY(fEj(F_, S("INSERT INTO %1 (Codigo, FecNac, Raza, IdExp) VALUES ('M1', ?, '0001', '99')").arg(Q(F_, "LinMadres")),
                {QDateTime(QDate(2010, 10, 1), QTime(0, 0))}));
    pAnadeIdExpTablas();
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(Con(F_).fDameMatriz(S("SELECT NumMadre, FecCubricion, FecControl, FecParto, FecPrevParto, TipoCubricion, "
                                  "Estado, Vivos, Pureza, FecAborto, Raza FROM %1")
                                    .arg(Q(F_, "HistPartos")),
                                m, n));
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0][0].toString(), S("M1"));
    QCOMPARE(fFecha(m[0][1]), QDate(2009, 12, 25));
    QCOMPARE(fFecha(m[0][2]), QDate(2010, 3, 15));
    QCOMPARE(fFecha(m[0][3]), QDate(2010, 10, 1));
    QCOMPARE(fFecha(m[0][4]), QDate(2010, 10, 1));
    QCOMPARE(m[0][5].toString(), S("01"));
    QCOMPARE(m[0][6].toString(), S("S"));
    QCOMPARE(m[0][7].toDouble(), 1.0);
    QCOMPARE(m[0][8].toDouble(), 100.0);
    QVERIFY(m[0][9].isNull());
    QCOMPARE(m[0][10].toString(), S("0001"));
    QVERIFY(fExisteIndiceBD(Con(F_), S("LinMadres"), S("FecNac")));
    // done once per farm file
    pAnadeIdExpTablas();
    QCOMPARE(fValor(F_, S("SELECT count(*) FROM %1").arg(Q(F_, "HistPartos"))).toInt(), 1);
}

void tst_pasos::partosConLinMadresVacia() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    pCreaTablasMadres();
    pAnadeIdExpTablas();
    QVERIFY(fExisteIndiceBD(Con(F_), S("LinMadres"), S("FecNac")));
    QVERIFY(fEj(F_, S("INSERT INTO %1 (Codigo, FecNac, Raza, IdExp) VALUES ('M1', ?, '0001', '99')").arg(Q(F_, "LinMadres")),
                {QDateTime(QDate(2011, 1, 1), QTime(0, 0))}));
    pAnadeIdExpTablas();
    QCOMPARE(fValor(F_, S("SELECT count(*) FROM %1").arg(Q(F_, "HistPartos"))).toInt(), 0);
}

// Twins share one calving; a calving already recorded is kept and the others are still
// derived; a calf without a birth date gives none.
void tst_pasos::partosDeGemelosYRegistrados() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    for (const char* t : {"LinMadres", "HistPartos"})
        if (fExisteTablaBD(Con(F_), S(t))) QVERIFY(fBorraTablaBD(Con(F_), S(t)));
    pCrea(F_, S("LinMadres"), {cT("Codigo", 20), cT("CodHijo", 20), cF("FecNac"), cT("Raza", 4), cT("IdExp", 3)},
          {S("Codigo"), S("CodHijo"), S("IdExp")});
    QVERIFY(fAseguraTabla(S("HistPartos")));
    const QDateTime nac(QDate(2010, 10, 1), QTime(0, 0));
    const QString l = S("INSERT INTO %1 (Codigo, CodHijo, FecNac, Raza, IdExp) VALUES (?, ?, ?, '0001', '99')").arg(Q(F_, "LinMadres"));
    for (const char* cria : {"C1", "C2"}) QVERIFY(fEj(F_, l, {S("M1"), S(cria), nac}));
    QVERIFY(fEj(F_, l, {S("M2"), S("C3"), nac}));
    QVERIFY(fEj(F_, l, {S("M3"), S("C4"), nac}));
    QVERIFY(fEj(F_, l, {S("M4"), S("C5"), QVariant()}));
    // the calving of M2 was recorded by hand, with three calves
    QVERIFY(fEj(F_, S("INSERT INTO %1 (NumMadre, FecCubricion, FecParto, Vivos, IdExp) VALUES ('M2', ?, ?, 3, '99')")
                        .arg(Q(F_, "HistPartos")),
                {nac.addDays(-280), nac}));
    pAnadeIdExpTablas();
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(Con(F_).fDameMatriz(S("SELECT NumMadre, Vivos, FecParto FROM %1 ORDER BY NumMadre").arg(Q(F_, "HistPartos")), m, n));
    QCOMPARE(m.size(), 3);
    const QList<QPair<QString, double>> esperados = {{S("M1"), 1.0}, {S("M2"), 3.0}, {S("M3"), 1.0}};
    for (int i = 0; i < esperados.size(); ++i) {
        QCOMPARE(m[i][0].toString(), esperados[i].first);
        QCOMPARE(m[i][1].toDouble(), esperados[i].second);
        QCOMPARE(fFecha(m[i][2]), nac.date());
    }
    QVERIFY(fExisteIndiceBD(Con(F_), S("LinMadres"), S("FecNac")));
}

void tst_pasos::columnasDeExplotaciones() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    const char E_ = Fichero::Empresas;
    // A farms table of the layout before the book format, the location and the contact.
    const clsTablaDecl* d = fTablaDeclarada(S("Explotaciones"));
    QVector<clsColumnaDecl> antiguas;
    for (const clsColumnaDecl& c : d->columnas)
        if (!QStringList{S("FormatoLibro"), S("UbicacionA"), S("UbicacionB"), S("CoordX"), S("CoordY"), S("TelfEmpre"),
                         S("NombreResp"), S("Clasifica"), S("TipoExplota"), S("Especie"), S("Plazas"), S("Excretas"),
                         S("Almacenamiento"), S("CapacidadUni"), S("CapacidadTotal")}
                 .contains(c.nombre))
            antiguas << c;
    QVERIFY(fBorraTablaBD(Con(E_), S("Explotaciones")));
    pCrea(E_, S("Explotaciones"), antiguas, {S("Id")});
    QVERIFY(fEj(E_, S("INSERT INTO %1 (Id, Nombre, Telefono_1, NombreTitular) VALUES ('3', 'TRES', '924000000', 'TITULAR')")
                        .arg(Q(E_, "Explotaciones"))));
    clsAvisos avisos;
    pAnadeCamposVarios(avisos);
    QVERIFY(avisos.fVacio());
    pActualizaEstructuraAnexos();
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(Con(E_).fDameMatriz(S("SELECT FormatoLibro, TelfEmpre, NombreResp, UbicacionA, Clasifica, TipoExplota, Especie, "
                                  "Plazas, Almacenamiento FROM %1")
                                    .arg(Q(E_, "Explotaciones")),
                                m, n));
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0][0].toString(), S("O"));
    QCOMPARE(m[0][1].toString(), S("924000000"));
    QCOMPARE(m[0][2].toString(), S("TITULAR"));
    QCOMPARE(m[0][3].toString(), QString());
    QCOMPARE(m[0][4].toString(), S("00 Otros"));
    QCOMPARE(m[0][5].toString(), S("00 Otros"));
    QCOMPARE(m[0][6].toString(), S("01 Bovino"));
    QCOMPARE(m[0][7].toDouble(), 0.0);
    QCOMPARE(m[0][8].toString(), QString());
    // values typed later are never written over
    QVERIFY(fEj(E_, S("UPDATE %1 SET Clasifica = '05 Cebadero', FormatoLibro = 'R'").arg(Q(E_, "Explotaciones"))));
    QVERIFY(fActualizaSinAvisos());
    QCOMPARE(fValor(E_, S("SELECT Clasifica FROM %1 WHERE Id = '3'").arg(Q(E_, "Explotaciones"))).toString(), S("05 Cebadero"));
    QCOMPARE(fValor(E_, S("SELECT FormatoLibro FROM %1 WHERE Id = '3'").arg(Q(E_, "Explotaciones"))).toString(), S("R"));
}

void tst_pasos::tablasDeTrabajoDeSalidas() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // LinGanTemp of 18 is dropped with LinGanTemp1; a LinGanTemp1 alone is widened with its rows.
    pCrea(F_, S("LinGanTemp"), {cT("NumProvi", 18), cT("Codigo", 20)}, {S("NumProvi"), S("Codigo")});
    pCrea(F_, S("LinGanTemp1"), {cT("NumProvi", 18), cT("Codigo", 20)}, {S("NumProvi"), S("Codigo")});
    QVERIFY(fActualizaSinAvisos());
    QVERIFY(!fExisteTablaBD(Con(F_), S("LinGanTemp")));
    QVERIFY(!fExisteTablaBD(Con(F_), S("LinGanTemp1")));
    pCrea(F_, S("LinGanTemp1"), {cT("NumProvi", 18), cT("Codigo", 20)}, {S("NumProvi"), S("Codigo")});
    QVERIFY(fEj(F_, S("INSERT INTO %1 (NumProvi, Codigo) VALUES ('123456789012345678', 'A')").arg(Q(F_, "LinGanTemp1"))));
    QVERIFY(fActualizaSinAvisos());
    int tipo = 0, tamano = 0;
    QVERIFY(fTipoColumnaBD(Con(F_), S("LinGanTemp1"), S("NumProvi"), tipo, tamano));
    QCOMPARE(tamano, 20);
    QCOMPARE(fValor(F_, S("SELECT NumProvi FROM %1").arg(Q(F_, "LinGanTemp1"))).toString(), S("123456789012345678"));
    QCOMPARE(fClave(F_, "LinGanTemp1"), S("numprovi;codigo;idexp"));
    QVERIFY(fEj(F_, S("INSERT INTO %1 (NumProvi, Codigo) VALUES ('12345678901234567890', 'B')").arg(Q(F_, "LinGanTemp1"))));
}

void tst_pasos::razaDeTrabajoSinTipoAnimal() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // A census that has TipoAnimal but lacks RazaTrabajo still gets RazaTrabajo.
    QVector<clsColumnaDecl> columnas;
    for (const clsColumnaDecl& c : fTablaDeclarada(S("Ganado"))->columnas)
        if (c.nombre != QLatin1String("RazaTrabajo")) columnas << c;
    QVERIFY(fBorraTablaBD(Con(F_), S("Ganado")));
    pCrea(F_, S("Ganado"), columnas, {S("Codigo"), S("NumAbre"), S("IdExp")});
    QVERIFY(fEj(F_, S("INSERT INTO %1 (Codigo, NumAbre, IdExp, TipoAnimal) VALUES ('A', '1', '99', 'T1')").arg(Q(F_, "Ganado"))));
    pCreaRazaTra();
    QCOMPARE(fValor(F_, S("SELECT RazaTrabajo FROM %1").arg(Q(F_, "Ganado"))).toString(), QString());
    QVERIFY(!fValor(F_, S("SELECT RazaTrabajo FROM %1").arg(Q(F_, "Ganado"))).isNull());
    QCOMPARE(fValor(F_, S("SELECT TipoAnimal FROM %1").arg(Q(F_, "Ganado"))).toString(), S("T1"));
}

void tst_pasos::indicesDeLasFilasContadas_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("indice");
    QTest::addColumn<QString>("condicion");  // how the index's definition ends: its condition or expression
    QTest::addColumn<QString>("columna");  // widened: the table is made again on the embedded back-end
    QTest::newRow("census totals") << S("Ganado") << S("Censados") << S("whereprovisional<>'p'") << S("GuiaAlta");
    QTest::newRow("guide entry lines") << S("HistGana") << S("GuiaEntrada") << S("wherealta_baja='a'") << S("GuiaBaja");
    QTest::newRow("exit document lines") << S("CLineGan") << S("Documento") << S("trimnumprovi,idexp,codigo") << S("GuiaBaja");
}

// The indices of the rows one count or update reads hold those rows alone (or the rows of one
// value of an expression), from a new folder on, and keep their condition and expression when
// their table is made again.
void tst_pasos::indicesDeLasFilasContadas() {
    QFETCH(QString, tabla);
    QFETCH(QString, indice);
    QFETCH(QString, condicion);
    QFETCH(QString, columna);
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    QVERIFY(fExisteIndiceBD(Con(F_), tabla, indice));
    QVERIFY2(fDefinicionIndice(tabla, indice).endsWith(condicion), qPrintable(fDefinicionIndice(tabla, indice)));
    QVERIFY(fCambiaTipoColumna(Con(F_), tabla, columna, TipoCampo::Texto, 30));
    QVERIFY(fExisteIndiceBD(Con(F_), tabla, indice));
    QVERIFY2(fDefinicionIndice(tabla, indice).endsWith(condicion), qPrintable(fDefinicionIndice(tabla, indice)));
}

// A guide's animals and lines are found through an index of the guide (then the animal), and an
// exit document's lines through one of its number as the statements compare it, from a new folder
// on and in an older file that the upgrade brings up, its rows kept.
void tst_pasos::indicesDeLasGuiasDeSalida() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    const struct {
        const char *tabla, *indice, *columnas;
    } indices[] = {{"Ganado", "GuiaSalida", "guiabaja,idexp,codigo"},
                   {"HistGana", "GuiaSalida", "guiabaja,idexp,codigo"},
                   {"CLineGan", "GuiaSalida", "guiabaja,idexp,codigo"},
                   {"Ganado", "GuiaEntrada", "guiaalta,idexp,codigo"},
                   {"CLineGan", "Documento", "trimnumprovi,idexp,codigo"}};
    for (const auto& i : indices) {
        QVERIFY2(fExisteIndiceBD(Con(F_), S(i.tabla), S(i.indice)), i.tabla);
        QVERIFY2(fDefinicionIndice(S(i.tabla), S(i.indice)).endsWith(S(i.columnas)),
                 qPrintable(fDefinicionIndice(S(i.tabla), S(i.indice))));
        QVERIFY(fBorraIndice(Con(F_), S(i.tabla), S(i.indice)));
        QVERIFY(!fExisteIndiceBD(Con(F_), S(i.tabla), S(i.indice)));
    }
    QVERIFY(fEj(F_, S("INSERT INTO %1 (Codigo, NumAbre, IdExp, GuiaBaja) VALUES ('ES1', '1', '99', 'G7')").arg(Q(F_, "Ganado"))));
    QVERIFY(fActualizaSinAvisos());
    for (const auto& i : indices) QVERIFY2(fExisteIndiceBD(Con(F_), S(i.tabla), S(i.indice)), i.tabla);
    QCOMPARE(fValor(F_, S("SELECT Codigo FROM %1 WHERE GuiaBaja = 'G7' AND IdExp = '99'").arg(Q(F_, "Ganado"))).toString(),
             S("ES1"));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tst_pasos embebido(MotorBD::SQLite);
    int r = QTest::qExec(&embebido, argc, argv);
    if (clsDatosPrueba::fHayServidor()) {
        tst_pasos servidor(MotorBD::PostgreSQL);
        r |= QTest::qExec(&servidor, argc, argv);
    } else {
        qInfo("PostgreSQL: no test server (PRADOMAR_TEST_PG not set), the server run is skipped");
    }
    return r;
}

#include "tst_pasos.moc"
