// The census query window driven offscreen from its command on both back-ends: the opening
// grid, the filter fields as they are typed and left (completions, refusals, quotes and LIKE
// wildcards, every condition at once, ages and months on the farm), the provisional-exit
// marker, the bulk modification of the ticked animals (each kind of field, its refusals, all or
// nothing under a refused statement and a killed process, another user's entry meanwhile), the
// print of the ticked animals (both listings as their reference pages), the count by sex and
// breed and the mean number of animals per day.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "ProcesoHijo.h"
#include "platform/UnidadTrabajo.h"
#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/FFechas.h"
#include "herd/ConsultaCenso.h"
#include "platform/clsFilaLeida.h"
#include "herd/FiltroAnimal.h"
#include "framework/CondicionesConsulta.h"
#include "herd/ui/VentanasConsultas.h"
#include "herd/ui/frmConsCenso.h"
#include "herd/ui/frmConsultaCenso.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/report/clsFormulaInforme.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }
const QDate kHoy = D("15/06/2024");

int gRegistro = 0;
// The last request the animal card's factory was given.
clsPeticionVentana gFicha;
int gFichas = 0;

// A census animal of the working farm with the entry line of its current stay; `columnas`
// replaces the defaults (and adds columns).
bool fAnimal(const QString& codigo, const QVariantMap& columnas = {}) {
    QVariantMap c{{S("Codigo"), codigo},
                  {S("NumAbre"), codigo.right(4)},
                  {S("IdExp"), gConfiguracion().Explotacion.trimmed()},
                  {S("Macho"), S("M")},
                  {S("Raza"), S("AA")},
                  {S("FechaNac"), D("15/05/2022")},
                  {S("FechaAlt"), D("10/03/2024")},
                  {S("Provisional"), S("A")},
                  {S("NumLote"), S("LA")},
                  {S("CausaAlt"), S("C1")},
                  {S("Procedencia"), S("P1")},
                  {S("GuiaAlta"), S("GA1")},
                  {S("GuiaBaja"), S("")},
                  {S("NumHojCens"), 1}};
    for (auto it = columnas.begin(); it != columnas.end(); ++it) c[it.key()] = it.value();
    QStringList nombres, marcas;
    QVariantList valores;
    for (auto it = c.begin(); it != c.end(); ++it) {
        nombres << it.key();
        marcas << S("?");
        valores << it.value();
    }
    clsConexionBD& f = gConFiches();
    return f.fEjecuta(S("INSERT INTO Ganado (") + nombres.join(S(", ")) + S(") VALUES (") + marcas.join(S(", ")) + S(")"),
                      valores) &&
           f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, Fecha, "
                        "GuiaAlta, NumLote, CausaAlta, Sexo, Raza) VALUES (1, 1, ?, ?, ?, 'A', ?, ?, ?, ?, ?, ?, ?)"),
                      {++gRegistro, codigo, c[S("IdExp")], c[S("FechaAlt")], c[S("FechaAlt")], c[S("GuiaAlta")],
                       c[S("NumLote")], c[S("CausaAlt")], c[S("Macho")], c[S("Raza")]});
}

// The two lines of an earlier stay of the animal.
bool fEstanciaAnterior(const QString& codigo) {
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, Fecha, GuiaAlta, "
          "FechaBaja, NumLote, CausaAlta, Sexo, Raza) VALUES (1, 1, ?, ?, ?, ?, ?, ?, 'VIEJA', ?, 'VIEJ', 'C9', 'M', 'AB')"),
        {++gRegistro, codigo, gConfiguracion().Explotacion.trimmed(), S("A"), D("01/01/2023"), D("01/01/2023"),
         D("01/02/2023")}) &&
           gConFiches().fEjecuta(
               S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, Fecha, GuiaAlta, "
                 "FechaBaja, NumLote, CausaAlta, Sexo, Raza) VALUES (1, 2, ?, ?, ?, ?, ?, ?, 'VIEJA', ?, 'VIEJ', 'C9', 'M', "
                 "'AB')"),
               {++gRegistro, codigo, gConfiguracion().Explotacion.trimmed(), S("B"), D("01/01/2023"), D("01/02/2023"),
                D("01/02/2023")});
}

bool fMadre(const QString& codigo) {
    return gConFiches().fEjecuta(S("INSERT INTO CabMadres (Codigo, IdExp, Raza, Lote, Sexo, FecAlta, Procedencia) "
                                   "VALUES (?, ?, 'AA', 'LA', 'H', ?, 'P1')"),
                                 {codigo, gConfiguracion().Explotacion.trimmed(), D("10/03/2024")});
}

// The rows of a query, a line each, their values joined by "|" (dates dd/mm/yyyy).
QString fVuelca(const QString& sql, clsConexionBD& con = gConFiches()) {
    QStringList r;
    for (const QStringList& fila : fFilasTexto(con, sql)) r << fila.join(S("|"));
    return r.join(S("\n"));
}

// What the bulk modification may write.
QString fEstado() {
    return fVuelca(S("SELECT Codigo, Macho, Raza, NumLote, CausaAlt, FechaAlt, FechaLote FROM Ganado ORDER BY Codigo")) +
           S("\n--\n") +
           fVuelca(S("SELECT Codigo, Alta_Baja, FechaAlta, Fecha, NumLote, CausaAlta, Sexo, Raza FROM HistGana "
                     "ORDER BY Codigo, NumRegis")) +
           S("\n--\n") + fVuelca(S("SELECT Codigo, Lote, Raza, Sexo, FecAlta FROM CabMadres ORDER BY Codigo")) +
           S("\n--\n") +
           fVuelca(S("SELECT Id, TotalMachos, TotalHembras FROM Explotaciones ORDER BY Id"), gConEmpresas());
}

QStringList fCodigosGrid(frmConsCenso* w) {
    const clsModeloReport* m = w->elGrid->fModelo();
    QStringList r;
    for (int f = 0; f < m->fNumFilas(); ++f)
        if (!m->fTexto(f, CeldaCenso::Codigo).isEmpty()) r << m->fTexto(f, CeldaCenso::Codigo);
    std::sort(r.begin(), r.end());
    return r;
}

int fFilaDe(frmConsCenso* w, const QString& codigo) {
    const clsModeloReport* m = w->elGrid->fModelo();
    for (int f = 0; f < m->fNumFilas(); ++f)
        if (m->fTexto(f, CeldaCenso::Codigo) == codigo) return f;
    return -1;
}

// A click on the selection box of a record, where the grid draws it.
void pPulsaMarca(frmConsCenso* w, const QString& codigo) {
    clsReportControl* g = w->elGrid;
    const QModelIndex i = g->fModelo()->fIndiceDe(fFilaDe(w, codigo), CeldaCenso::Marca);
    QVERIFY(i.isValid());
    g->scrollTo(i);
    QStyleOptionViewItem opt;
    opt.initFrom(g->viewport());
    opt.rect = g->visualRect(i);
    opt.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect caja = g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, g);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, caja.center());
}

// Only these records ticked: "Deseleccionar Todas", then a click on each box.
void pMarcaSolo(frmConsCenso* w, const QStringList& codigos) {
    QTest::mouseClick(w->cmdDesSelec, Qt::LeftButton);
    for (const QString& c : codigos) pPulsaMarca(w, c);
    QCOMPARE(w->fCodigosMarcados().size(), codigos.size());
}

// Types into a field as a user does (click, select all, type) and leaves it with Tab.
void pTeclea(frmConsCenso* w, int campo, const QString& texto) {
    QLineEdit* c = w->Campo[campo];
    QTest::mouseClick(c, Qt::LeftButton);
    c->selectAll();
    if (c->hasSelectedText()) QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClicks(c, texto);
    QTest::keyClick(c, Qt::Key_Tab);
}

// Runs `accion` on the modal window that opens next.
void pAlAbrirModal(std::function<void(QWidget*)> accion) {
    QTimer::singleShot(0, [accion] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        accion(QApplication::activeModalWidget());
    });
}

QString fTituloPdf(const QString& ruta) {
    QProcess p;
    p.start(S("pdfinfo"), {ruta});
    if (!p.waitForFinished(30000)) return QString();
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(S("Title:"))) return l.mid(6).trimmed();
    return QString();
}

// The child of the killed bulk modification: the change of sex of the farm's census, held open
// after the last animal until the process is killed.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    const QStringList codigos = a.value(3).split(QLatin1Char(','));
    bool cuentaFallida = false;
    QString error;
    fModificaCenso(8, S("H"), codigos, cuentaFallida, error, [&codigos](int hechos) {
        if (hechos < codigos.size()) return;
        QTextStream salida(stdout);
        salida << "retenido\n";
        salida.flush();
        QThread::msleep(60000);
    });
    return 3;
}
// The change of sex of `codigos` to "H" held after the first animal until told to go on.
int fCambioRetenido(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    bool cuentaFallida = false, retenido = false;
    QString error;
    const bool ok = fModificaCenso(8, S("H"), a.value(3).split(QLatin1Char(',')), cuentaFallida, error,
                                   [&retenido](int hechos) {
                                       if (hechos == 1) retenido = fRetieneHastaSenal();
                                   });
    pCierraSesionPrueba();
    return ok && retenido ? 0 : 3;
}

// Another user's entry of a male: its card, its entry line and the farm's male total, one save.
int fEntradaHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    gRegistro = 1000;
    clsConexionBD::sEsperaBloqueoMs = 120000;
    pDiceEspera();
    UnidadTrabajo unidad(gConFiches());
    const bool ok = unidad.fValida() && fAnimal(a.value(3)) &&
                    gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = TotalMachos + 1 WHERE Id = '99'")) &&
                    unidad.fConfirma();
    pCierraSesionPrueba();
    return ok ? 0 : 3;
}
}  // namespace

class tst_consultacenso : public QObject {
    Q_OBJECT
public:
    explicit tst_consultacenso(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QTemporaryDir m_salida;

    frmConsCenso* fAbre() {
        auto* w = fAbreComando<frmConsCenso>(m_anfitrion, 1146);
        if (w) w->mHoy = kHoy;
        return w;
    }
    // Opens the window and loads the whole census ("Todos").
    frmConsCenso* fAbreConCenso() {
        frmConsCenso* w = fAbre();
        if (!w) return nullptr;
        QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        return w;
    }
    // Chooses an entry of the bulk modification with a click on it in the open list.
    static void pEligeCambio(frmConsCenso* w, const QString& entrada) {
        QComboBox* c = w->cmdCambio;
        const int i = c->findText(entrada);
        QVERIFY(i >= 0);
        c->showPopup();
        QAbstractItemView* lista = c->view();
        QTRY_VERIFY(lista->isVisible());
        const QModelIndex indice = lista->model()->index(i, 0);
        lista->scrollTo(indice);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(indice).center());
        QTRY_VERIFY(!lista->isVisible());
        QCOMPARE(c->currentText(), entrada);
    }
    // Types the value and Enter, answers the question with `respuesta`.
    static void pCambia(frmConsCenso* w, const QString& valor) {
        QLineEdit* c = w->Campo[7];
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        if (c->hasSelectedText()) QTest::keyClick(c, Qt::Key_Delete);
        QTest::keyClicks(c, valor);
        QTest::keyClick(c, Qt::Key_Return);
    }
    QString fRuta(const char* nombre) const { return QDir(m_salida.path()).filePath(S(nombre)); }
    void pImprime(frmConsCenso* w, const char* nombre) {
        w->mRutaExporta = fRuta(nombre);
        QFile::remove(w->mRutaExporta + S(".pdf"));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 4), Qt::LeftButton);
    }
    // The pages of a listing against its reference (written only from the embedded back-end).
    void pComparaConReferencia(const QString& pdf, const char* referencia, int paginas) {
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        QVERIFY(!texto.isEmpty());
        const QString ruta = fRutaPrueba(S("herd/referencias/") + S(referencia));
        QString error;
        if (m_motor == MotorBD::SQLite || !qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS"))
            QVERIFY2(fComparaPaginas(ruta, texto, paginas, error), qPrintable(error));
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        const QVector<QPair<const char*, QStringList>> maestros = {
            {"Causas", {S("C1"), S("C2")}},     {"Razas", {S("AA"), S("AB")}},    {"Lotes", {S("LA"), S("LB")}},
            {"Procedencias", {S("P1"), S("P2")}}, {"Claves", {S("K1"), S("K2")}}, {"TipoAnimal", {S("T1"), S("T2")}},
            {"RazaTra", {S("RT1"), S("RT2")}}};
        for (const auto& [tabla, codigos] : maestros)
            for (const QString& c : codigos) {
                QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {c}));
                QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"),
                                              {c, S(tabla).toUpper() + S(" ") + c}));
            }
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Razas SET Nombre = 'ASTURIANA DE LOS VALLES' WHERE Codigo = 'AA'")));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Razas SET Nombre = 'AVILEÑA' WHERE Codigo = 'AB'")));
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasConsultas();
        clsRegistroVentanas::pRegistra(S("fGanado"), [](const clsPeticionVentana& p) -> QObject* {
            gFicha = p;
            ++gFichas;
            return nullptr;
        });
    }
    void init() {
        for (const char* t : {"Ganado", "HistGana", "CabMadres", "LinMadres"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 0, TotalHembras = 0")));
        gRegistro = 0;
    }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("CabMadres"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmConsultaCenso*>(w)) w->close();
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
        clsFormulaInforme::pFijaHoy(QDate());
        if (gConfiguracion().Explotacion.trimmed() != S("99")) QVERIFY(m_datos->fAbreSesion(S("99")));
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Opening: one blank row and "Total 0"; "Todos" loads the working farm's census, ticked.
    void apertura() {
        QVERIFY(fAnimal(S("ES0000000001")));
        QVERIFY(fAnimal(S("ES0000000002"), {{S("IdExp"), S("98")}}));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Consultas de Censo Actual."));
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 1);
        QCOMPARE(fCodigosGrid(w), QStringList());
        QCOMPARE(w->lblTotal->text(), S("Total 0"));
        QCOMPARE(w->cmbOrden->currentText(), S("Codigo"));
        QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES0000000001")});
        QCOMPARE(w->lblTotal->text(), S("Total 1"));
        QCOMPARE(w->fCodigosMarcados(), QStringList{S("ES0000000001")});
        const clsModeloReport* m = w->elGrid->fModelo();
        QCOMPARE(m->fTexto(0, CeldaCenso::Sexo), S("MACHO"));
        QCOMPARE(m->fTexto(0, CeldaCenso::Raza), S("AA ASTURIANA DE LOS VALLES"));
        QCOMPARE(m->fTexto(0, CeldaCenso::Edad), S("25"));
        QCOMPARE(m->fTexto(0, CeldaCenso::Corral), S("LA LOTES LA"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Every cell of an animal's row under its heading, each showing the census column it stands
    // for: a value of its own in each column, read back cell by cell.
    // The filtered attributes of the animal's line go by their names on the census or on the
    // history, equal or held as the line says, in its order; one without a text, or that the table
    // does not carry, adds nothing.
    void filtroDeAtributosDeLaLinea() {
        const QVector<clsColumnaAnimal> linea = {
            {"ObsSegunda", "ObsHist", nullptr, TipoCampo::Texto, 30, nullptr, 0, "Obs..:", FiltroAnimalColumna::Contiene},
            {"Marca", nullptr, "MarcaD", TipoCampo::Texto, 4, nullptr, 0, "Marca..:", FiltroAnimalColumna::Igual},
            {"Vacia", "VaciaH", "VaciaD", TipoCampo::Texto, 4, nullptr, 0, "Vacía..:", FiltroAnimalColumna::Igual},
            {"Color", "ColorH", nullptr, TipoCampo::Texto, 4, nullptr, 0, "Color..:", FiltroAnimalColumna::Igual}};
        clsFiltroAnimal f;
        f.columnas = {{S("ObsSegunda"), S("50%_'x")}, {S("Marca"), S(" 7 ")}, {S("Color"), S("AZ")}};
        const auto condiciones = [&](const clsColumnasAnimal& col, QVariantList& valores) {
            clsCondicionesConsulta c(gConFiches());
            pCondicionesLineaAnimal(f, col, c, linea);
            QString texto;
            c.pUneCondiciones(texto);
            valores = c.fValores();
            return texto;
        };
        QVariantList censo, historico;
        const QString enCenso = condiciones(kColumnasCenso, censo), enHistorico = condiciones(kColumnasHistorico, historico);
        for (const char* c : {"Ganado.ObsSegunda", "Ganado.Marca", "Ganado.Color"})
            QVERIFY2(enCenso.contains(S(c)), qPrintable(enCenso));
        QVERIFY2(enCenso.contains(S("LOWER(Ganado.ObsSegunda) LIKE")), qPrintable(enCenso));
        QVERIFY2(enCenso.contains(S("Ganado.Marca = ?")), qPrintable(enCenso));
        QVERIFY(!enCenso.contains(S("Vacia")));
        QCOMPARE(censo.size(), 3);
        QCOMPARE(censo[1].toString(), S("7"));
        QCOMPARE(censo[2].toString(), S("AZ"));
        // the book carries no Marca: its condition is left out there
        QVERIFY2(enHistorico.contains(S("LOWER(HistGana.ObsHist) LIKE")), qPrintable(enHistorico));
        QVERIFY2(enHistorico.contains(S("HistGana.ColorH = ?")), qPrintable(enHistorico));
        QVERIFY(!enHistorico.contains(S("Marca")));
        QCOMPARE(historico.size(), 2);
        QCOMPARE(historico[0], censo[0]);
        QCOMPARE(historico[1].toString(), S("AZ"));
        // held in the column: the typed marks match themselves
        clsFiltroAnimal solo;
        solo.columnas = {{S("Observa"), S("50%_'x")}};
        QVERIFY(fAnimal(S("ES0000000001"), {{S("Observa"), S("50%_'x sí")}}));
        QVERIFY(fAnimal(S("ES0000000002"), {{S("Observa"), S("500_'x")}}));
        const QVector<clsColumnaAnimal> observa = {
            {"Observa", "Observa", "Observa", TipoCampo::Memo, 0, nullptr, 0, "Obs..:", FiltroAnimalColumna::Contiene}};
        QVariantList valores;
        const QString donde = fUneCondicionesGanado(
            [&](clsCondicionesConsulta& c) { pCondicionesLineaAnimal(solo, kColumnasCenso, c, observa); }, valores);
        QStringList codigos;
        QVERIFY(gConFiches().fLeeFilas(S("SELECT Codigo FROM Ganado WHERE IdExp = ?") + donde, valores,
                                       [&](const clsFilaLeida& q) {
                                           codigos << q.fTexto(0).trimmed();
                                           return true;
                                       }));
        QCOMPARE(codigos, QStringList{S("ES0000000001")});
    }

    void celdasDeLaFila() {
        QVERIFY(fAnimal(S("ES0000000007"), {{S("Macho"), S("H")},         {S("GuiaAlta"), S("GA7")},
                                             {S("CodAsoc1"), S("AS1")},    {S("CodAsoc2"), S("AS2")},
                                             {S("NumHojCens"), 12},        {S("ExplotaOrigen"), S("ORIG7")},
                                             {S("SerieLote"), S("SL7")},   {S("GuiaBaja"), S("GB7")}}));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbre();
        QVERIFY(w);
        QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES0000000007")});
        const clsModeloReport* m = w->elGrid->fModelo();
        const struct {
            const char* titulo;
            const char* texto;
        } esperadas[] = {{"Codigo", "ES0000000007"},
                         {"F. Nac", "15/05/2022"},
                         {"Sexo", "HEMBRA"},
                         {"Raza", "AA ASTURIANA DE LOS VALLES"},
                         {"F.Alta", "10/03/2024"},
                         {"Guia Alta", "GA7"},
                         {"N. Abre", "0007"},
                         {"Cod As.1", "AS1"},
                         {"Cod As.2", "AS2"},
                         {"Edad", "25"},
                         {"Hoja", "12"},
                         {"Explot. Origen", "ORIG7"},
                         {"Lote", "SL7"},
                         {"Corral", "LA LOTES LA"}};
        for (const auto& e : esperadas) {
            int celda = -1;
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == S(e.titulo)) celda = c;
            QVERIFY2(celda >= 0, e.titulo);
            QVERIFY2(m->fTexto(0, celda) == S(e.texto), qPrintable(S(e.titulo) + S(": ") + m->fTexto(0, celda)));
        }
        // the last cell, without a heading, marks the animal of a provisional exit
        QCOMPARE(m->fTexto(0, m->columnCount() - 1), S("."));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The fields as they are left: the short number from the code, the dates completed (the
    // "from" date alone does not reload), a "to" date before the "from" date refused with the
    // focus kept, one date alone that day; unknown codes refused.
    void campos() {
        QVERIFY(fAnimal(S("ES0123456789")));
        QVERIFY(fAnimal(S("ES0123450000")));
        QVERIFY(fAnimal(S("ES0000000003"), {{S("FechaAlt"), D("01/03/2024")}}));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        pTeclea(w, 0, S("ES0123456789"));
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES0123456789")}));
        pTeclea(w, 1, QString());
        QCOMPARE(w->Campo[1]->text(), S("6789"));
        pTeclea(w, 0, QString());
        pTeclea(w, 1, QString());
        QCOMPARE(fCodigosGrid(w).size(), 3);

        // entering the field checks the one left (and reloads); leaving it does not reload
        QTest::mouseClick(w->Campo[11], Qt::LeftButton);
        QVERIFY(fAnimal(S("ES0000000004")));
        pTeclea(w, 11, S("010324"));
        QCOMPARE(w->Campo[11]->text(), S("01/03/2024"));
        QCOMPARE(fCodigosGrid(w).size(), 3);  // not reloaded
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 12, S("150224"));
        QCOMPARE(guion.textos(), QStringList{S("Fecha desde debe ser menor o igual que fecha hasta")});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[12]));
        pTeclea(w, 12, QString());
        QCOMPARE(w->Campo[12]->text(), S("01/03/2024"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES0000000003")});

        guion.pLimpia();
        guion.pEncolaVarias(2, Boton::Aceptar);
        w->Desc->setText(S("algo"));
        pTeclea(w, 3, S("zz"));
        QCOMPARE(w->Campo[3]->text(), S("ZZ"));
        QCOMPARE(w->Desc->text(), QString());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[3]));
        w->Campo[3]->clear();
        pTeclea(w, 17, S("NOLOTE"));
        QCOMPARE(guion.textos(), (QStringList{S("Código de Raza no Existe"), S("Lote NO Existe")}));
        w->Campo[17]->clear();
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 20, S("diez"));
        QCOMPARE(guion.textos().last(), S("¡Este campo debe ser numérico!"));
    }

    // Kept rows pile up over two reloads; a double click opens the card of that animal, "Nuevo"
    // a new one, a blank row none; Esc asks, and No keeps the window.
    void filasYFicha() {
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02"), {{S("Raza"), S("AB")}}));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbre();
        QVERIFY(w);
        // the opening's blank row opens nothing
        gFichas = 0;
        const auto fDobleClic = [&w](int fila) {
            const QPoint p = w->elGrid->visualRect(w->elGrid->fModelo()->fIndiceDe(fila, CeldaCenso::Codigo)).center();
            QTest::mouseClick(w->elGrid->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(w->elGrid->viewport(), Qt::LeftButton, {}, p);
        };
        fDobleClic(0);
        QCOMPARE(gFichas, 0);
        QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        QTest::mouseClick(w->chkMantaner, Qt::LeftButton);
        pTeclea(w, 3, S("AB"));
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES01"), S("ES02"), S("ES02")}));
        QCOMPARE(w->lblTotal->text(), S("Total 3"));

        fDobleClic(fFilaDe(w, S("ES01")));
        QCOMPARE(gFichas, 1);
        QCOMPARE(gFicha.ventana, S("fGanado"));
        QCOMPARE(gFicha.ElCodigo, S(" Where Codigo = 'ES01' And FechaAlt = ") + gConFiches().fFechaSQL(D("10/03/2024")));
        QVERIFY(gFicha.leLlaman);
        QCOMPARE(gFicha.fForm.data(), static_cast<QObject*>(w.data()));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 1), Qt::LeftButton);
        QCOMPARE(gFicha.ElCodigo, S(" WHERE CODIGO IS NULL"));

        guion.pEncola(Boton::No);
        QTest::keyClick(w->Campo[0], Qt::Key_Escape);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Salir (S/N)?")});
        QVERIFY(w && w->isVisible());
        guion.pEncola(Boton::Si);
        QTest::keyClick(w->Campo[0], Qt::Key_Escape);
        QTRY_VERIFY(!w || !w->isVisible());
    }

    // Quotes and LIKE wildcards typed in a "contains" filter match themselves.
    void comodines() {
        for (const char* c : {"ES'01", "ES%02", "ES_03", "ESX03", "ESXX04"}) QVERIFY(fAnimal(S(c)));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        pTeclea(w, 0, S("'"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES'01")});
        pTeclea(w, 0, S("%"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES%02")});
        pTeclea(w, 0, S("S_0"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES_03")});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Every filter at once: only the animal meeting all of them; each other animal misses one.
    void todasLasCondiciones() {
        const QVariantMap base{{S("NumAbre"), S("7700")},     {S("ClavControl"), S("K1")},
                               {S("NumLidia"), S("L9")},      {S("CodAsoc1"), S("X1Y")},
                               {S("CodAsoc2"), S("Z2W")},     {S("ExplotaOrigen"), S("ES123")},
                               {S("SerieLote"), S("S1")},     {S("RazaTrabajo"), S("RT1")},
                               {S("TipoAnimal"), S("T1")},    {S("Granja"), S("G1")},
                               {S("Observa"), S("NOTA UNO")}, {S("GuiaAlta"), S("GA1")}};
        const QVector<QPair<const char*, QVariant>> fallos = {
            {"Codigo", S("FR7700000001")}, {"NumAbre", S("7701")},          {"CausaAlt", S("C2")},
            {"Raza", S("AB")},             {"NumLote", S("LB")},            {"Procedencia", S("P2")},
            {"GuiaAlta", S("GA2")},        {"ClavControl", S("K2")},        {"FechaNac", D("15/01/2022")},
            {"FechaNac", D("15/07/2022")}, {"FechaAlt", D("25/03/2024")},   {"Destete", D("01/08/2023")},
            {"NumLidia", S("L8")},         {"CodAsoc1", S("XXY")},          {"CodAsoc2", S("ZZW")},
            {"ExplotaOrigen", S("ES999")}, {"SerieLote", S("S2")},          {"TipoAnimal", S("T2")},
            {"RazaTrabajo", S("RT2")},     {"Granja", S("G2")},             {"Observa", S("NOTA DOS")},
            {"Macho", S("H")}};
        const auto fCon = [&](const QString& codigo, const char* columna, const QVariant& valor) {
            QVariantMap c = base;
            QDate destete = D("01/05/2023");
            if (QByteArray(columna) == "Destete") destete = valor.toDate();
            else if (*columna && QByteArray(columna) != "Codigo") c[S(columna)] = valor;
            return fAnimal(codigo, c) &&
                   gConFiches().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, Sexo, IdExp, FecDestete) "
                                           "VALUES ('ESMADRE', ?, 'M', '99', ?)"),
                                         {codigo, destete});
        };
        QVERIFY(fCon(S("ES7700000000"), "", QVariant()));
        for (int i = 0; i < fallos.size(); ++i) {
            const QString codigo = QByteArray(fallos[i].first) == "Codigo" ? fallos[i].second.toString()
                                                                            : QStringLiteral("ES77000000%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            QVERIFY2(fCon(codigo, fallos[i].first, fallos[i].second), fallos[i].first);
        }
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        QCOMPARE(fCodigosGrid(w).size(), fallos.size() + 1);
        const QVector<QPair<int, const char*>> filtro = {
            {0, "ES77"},    {1, "7700"},     {2, "C1"},       {3, "AA"},     {4, "LA"},       {5, "P1"},
            {6, "GA1"},     {8, "K1"},       {9, "010522"},   {10, "310722"}, {11, "010324"}, {12, "150324"},
            {13, "L9"},     {14, "1"},       {15, "2"},       {16, "123"},   {17, "S1"},      {18, "T1"},
            {19, "RT1"},    {20, "24"},      {21, "30"},      {22, "G1"},    {23, "010423"},  {24, "310523"},
            {25, "UNO"},    {26, "2"},       {27, "3"}};
        for (const auto& [campo, texto] : filtro) pTeclea(w, campo, S(texto));
        QTest::mouseClick(w->chkMacho, Qt::LeftButton);
        QTest::keyClicks(w->CmbAnio, S("2024"));
        QCOMPARE(w->CmbAnio->currentText(), S("2024"));
        QTest::mouseClick(w->CmbMes->lineEdit(), Qt::LeftButton);
        w->CmbMes->lineEdit()->selectAll();
        QTest::keyClicks(w->CmbMes->lineEdit(), S("03"));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("; "))));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES7700000000")});
        QCOMPARE(w->lblTotal->text(), S("Total 1"));
        // another month: nobody
        w->CmbMes->lineEdit()->selectAll();
        QTest::keyClicks(w->CmbMes->lineEdit(), S("04"));
        QCOMPARE(fCodigosGrid(w), QStringList());
    }

    // A calf standing under two dams is one animal of the census: shown once, counted once
    // in the total and in the count by sex and breed, when either line's weaning date is in
    // the range.
    void desteteDosMadres() {
        const QVector<QPair<const char*, QVector<const char*>>> crias = {
            {"ES01", {"10/05/2023", "20/05/2023"}},  // both lines in the range
            {"ES02", {"10/05/2023", "10/09/2023"}},  // one in, one out
            {"ES03", {"10/09/2023"}},                // out
        };
        for (const auto& [codigo, destetes] : crias) {
            QVERIFY(fAnimal(S(codigo)));
            int madre = 0;
            for (const char* d : destetes)
                QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, Sexo, IdExp, FecDestete) "
                                                "VALUES (?, ?, 'M', '99', ?)"),
                                              {S("ESMADRE%1").arg(++madre), S(codigo), D(d)}));
        }
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        pTeclea(w, 23, S("010523"));
        pTeclea(w, 24, S("310523"));
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES01"), S("ES02")}));
        QCOMPARE(w->lblTotal->text(), S("Total 2"));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 5), Qt::LeftButton);
        QPointer<frmConsultaCenso> c = fVentanaAbierta<frmConsultaCenso>();
        QVERIFY(c);
        const clsModeloReport* m = c->elGrid->fModelo();
        QCOMPARE(m->fNumGrupos(), 1);
        QCOMPARE(m->fCaptionGrupo(0), S("MACHOS   2"));
        QCOMPARE(m->fTexto(0, 2), S("2"));
        QTest::keyClick(c, Qt::Key_Escape);
        QTRY_VERIFY(!c || !c->isVisible());
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("; "))));
    }

    // Ages and months on the farm select by whole months to the day of the query, as the
    // grid's age shows them.
    void edadesYMeses() {
        const char* nacidos[] = {"16/06/2023", "15/06/2023", "15/12/2022", "14/12/2022", "31/12/2022", "29/02/2024"};
        int i = 0;
        for (const char* n : nacidos)
            QVERIFY(fAnimal(QStringLiteral("ES00000000%1").arg(++i, 2, 10, QLatin1Char('0')),
                            {{S("FechaNac"), D(n)}, {S("FechaAlt"), D(n).addMonths(1)}}));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        const clsModeloReport* m = w->elGrid->fModelo();
        QStringList esperados, esperadosMeses;
        for (int f = 0; f < m->fNumFilas(); ++f) {
            const int meses = fMesesEntre(kHoy, m->fValor(f, CeldaCenso::FechaNac).toDate());
            QCOMPARE(m->fTexto(f, CeldaCenso::Edad), QString::number(meses));
            if (meses >= 12 && meses <= 18) esperados << m->fTexto(f, CeldaCenso::Codigo);
            const int enGranja = fMesesEntre(kHoy, m->fValor(f, CeldaCenso::FechaAlta).toDate());
            if (enGranja >= 5 && enGranja <= 11) esperadosMeses << m->fTexto(f, CeldaCenso::Codigo);
        }
        std::sort(esperados.begin(), esperados.end());
        std::sort(esperadosMeses.begin(), esperadosMeses.end());
        QCOMPARE(esperados.size(), 4);
        pTeclea(w, 20, S("12"));
        pTeclea(w, 21, S("18"));
        QCOMPARE(fCodigosGrid(w), esperados);
        pTeclea(w, 20, QString());
        pTeclea(w, 21, QString());
        pTeclea(w, 26, S("5"));
        pTeclea(w, 27, S("11"));
        QCOMPARE(fCodigosGrid(w), esperadosMeses);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // An animal in a provisional exit shows the marker with its tooltip; the click on a label
    // with the farm-code fix-up runs it.
    void marcaYEtiqueta() {
        QVERIFY(fAnimal(S("ES0000000001"), {{S("GuiaBaja"), S("000000000000000007")}}));
        QVERIFY(fAnimal(S("ES0000000002")));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        const clsModeloReport* m = w->elGrid->fModelo();
        QCOMPARE(CeldaCenso::fBajaProvisional(), m->columnCount() - 1);
        const QModelIndex con = m->fIndiceDe(fFilaDe(w, S("ES0000000001")), CeldaCenso::fBajaProvisional());
        const QModelIndex sin = m->fIndiceDe(fFilaDe(w, S("ES0000000002")), CeldaCenso::fBajaProvisional());
        QCOMPARE(con.data(Qt::ToolTipRole).toString(), S("Incluido en Baja Provisional"));
        QVERIFY(!con.data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(sin.data(Qt::ToolTipRole).isNull());
        QVERIFY(!w->imagen->pixmap().isNull());

        QLabel* lote = nullptr;
        for (QLabel* l : w->Label2)
            if (l->text() == S("Lote..:")) lote = l;
        QVERIFY(lote);
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(lote, Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(guion.dialogos().first().titulo, S("Atención"));
    }

    // ---- bulk modification ----

    // "Corral" on three of four: the census, the current stay's lines (not an earlier stay's)
    // and the dam cards; "CausaAlt" leaves the dam cards alone.
    void cambioCorral() {
        for (const char* c : {"ES01", "ES02", "ES03", "ES04"}) QVERIFY(fAnimal(S(c)));
        QVERIFY(fEstanciaAnterior(S("ES01")));
        QVERIFY(fMadre(S("ES01")));
        QVERIFY(fMadre(S("ES04")));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        pMarcaSolo(w, {S("ES01"), S("ES02"), S("ES03")});
        // the entry typed on the list
        QTest::keyClicks(w->cmdCambio, S("Corral"));
        QCOMPARE(w->cmdCambio->currentText(), S("Corral"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[7]));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pCambia(w, S("lb"));
        QCOMPARE(guion.textos(), (QStringList{S("CONFORME CON LOS DATOS (S/N)?"), S("Proceso Finalizado Correctamente")}));
        QCOMPARE(guion.dialogos().last().titulo, S("INFORMACION"));
        QCOMPARE(fVuelca(S("SELECT Codigo, NumLote FROM Ganado ORDER BY Codigo")), S("ES01|LB\nES02|LB\nES03|LB\nES04|LA"));
        QCOMPARE(fVuelca(S("SELECT Codigo, Alta_Baja, GuiaAlta, NumLote FROM HistGana ORDER BY Codigo, NumRegis")),
                 S("ES01|A|GA1|LB\nES01|A|VIEJA|VIEJ\nES01|B|VIEJA|VIEJ\nES02|A|GA1|LB\nES03|A|GA1|LB\nES04|A|GA1|LA"));
        QCOMPARE(fVuelca(S("SELECT Codigo, Lote FROM CabMadres ORDER BY Codigo")), S("ES01|LB\nES04|LA"));

        guion.pLimpia();
        const QString madres = fVuelca(S("SELECT * FROM CabMadres ORDER BY Codigo"));
        w->cmdCambio->setFocus();
        pEligeCambio(w, S("CausaAlt"));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pCambia(w, S("C2"));
        QCOMPARE(guion.textos().last(), S("Proceso Finalizado Correctamente"));
        QCOMPARE(fVuelca(S("SELECT Codigo, CausaAlt FROM Ganado ORDER BY Codigo")), S("ES01|C2\nES02|C2\nES03|C2\nES04|C1"));
        QCOMPARE(fVuelca(S("SELECT CausaAlta FROM HistGana WHERE Codigo = 'ES01' ORDER BY NumRegis")), S("C2\nC9\nC9"));
        QCOMPARE(fVuelca(S("SELECT * FROM CabMadres ORDER BY Codigo")), madres);
    }

    // "FechaAlt": the census, the entry line's date and entry date, the dam card, then the
    // reminder to regenerate the book; left empty the value is today; a wrong sex code is
    // refused; nothing ticked changes nothing and succeeds.
    void cambioFechaYSexo() {
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fEstanciaAnterior(S("ES01")));
        QVERIFY(fMadre(S("ES01")));
        QVERIFY(fAnimal(S("ES02")));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        pMarcaSolo(w, {S("ES01")});
        pEligeCambio(w, S("FechaAlt"));
        guion.pEncola(Boton::Si);
        guion.pEncolaVarias(2, Boton::Aceptar);
        pCambia(w, S("050324"));
        QCOMPARE(guion.textos(),
                 (QStringList{S("CONFORME CON LOS DATOS (S/N)?"), S("Proceso Finalizado Correctamente"),
                              S("Recuerde que para que estos cambios surjan efectos,\rdeberá abrir y volver a regenerar el libro.")}));
        QCOMPARE(fVuelca(S("SELECT Codigo, FechaAlt FROM Ganado ORDER BY Codigo")), S("ES01|05/03/2024\nES02|10/03/2024"));
        QCOMPARE(fVuelca(S("SELECT Alta_Baja, FechaAlta, Fecha FROM HistGana WHERE Codigo = 'ES01' ORDER BY NumRegis")),
                 S("A|05/03/2024|05/03/2024\nA|01/01/2023|01/01/2023\nB|01/01/2023|01/02/2023"));
        QCOMPARE(fVuelca(S("SELECT FecAlta FROM CabMadres")), S("05/03/2024"));

        // left empty: today
        w->Campo[7]->clear();
        QTest::mouseClick(w->Campo[7], Qt::LeftButton);
        QTest::keyClick(w->Campo[7], Qt::Key_Tab);
        QCOMPARE(w->Campo[7]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));

        guion.pLimpia();
        w->cmdCambio->setFocus();
        pEligeCambio(w, S("Sexo"));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        const QString antes = fEstado();
        pCambia(w, S("x"));
        QCOMPARE(guion.textos(), (QStringList{S("CONFORME CON LOS DATOS (S/N)?"), S("Codigo Incorrecto")}));
        QCOMPARE(fEstado(), antes);

        guion.pLimpia();
        QTest::mouseClick(w->cmdDesSelec, Qt::LeftButton);
        pEligeCambio(w, S("Corral"));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pCambia(w, S("LB"));
        QCOMPARE(guion.textos().last(), S("Proceso Finalizado Correctamente"));
        QCOMPARE(fEstado(), antes);
    }

    // "Sexo" on farm 07: the farm's totals in its row (Id 7) from its non-provisional census.
    void cambioSexoOtraGranja() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QVERIFY(fCreaBaseSinAvisos(S("07")));
        QVERIFY(m_datos->fAbreSesion(S("07")));
        QVERIFY(fActualizaSinAvisos());
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '7'")));
        QVERIFY(gConEmpresas().fEjecuta(
            S("INSERT INTO Explotaciones (Id, Nombre, TotalMachos, TotalHembras) VALUES ('7', 'SIETE', 0, 0)")));
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02")));
        QVERIFY(fAnimal(S("ES03"), {{S("Macho"), S("H")}}));
        QVERIFY(fAnimal(S("ES04"), {{S("Provisional"), S("P")}}));
        {
            QPointer<frmConsCenso> w = fAbreConCenso();
            QVERIFY(w);
            pMarcaSolo(w, {S("ES01")});
            pEligeCambio(w, S("Sexo"));
            guion.pLimpia();
            guion.pEncola(Boton::Si);
            guion.pEncolaVarias(2, Boton::Aceptar);
            pCambia(w, S("h"));
            QCOMPARE(guion.textos().mid(0, 2), (QStringList{S("CONFORME CON LOS DATOS (S/N)?"), S("Proceso Finalizado Correctamente")}));
            QCOMPARE(fVuelca(S("SELECT Codigo, Macho FROM Ganado WHERE IdExp = '07' ORDER BY Codigo")),
                     S("ES01|H\nES02|M\nES03|H\nES04|M"));
            QCOMPARE(fVuelca(S("SELECT TotalMachos, TotalHembras FROM Explotaciones WHERE Id = '7'"), gConEmpresas()),
                     S("1|2"));
        }
    }

    // All or nothing: a refused dam-card update (the third of five), a farm row that is not
    // there and a process killed before the commit leave the four tables as they were.
    void todoONada() {
        QStringList codigos;
        for (int i = 1; i <= 5; ++i) {
            codigos << QStringLiteral("ES0%1").arg(i);
            QVERIFY(fAnimal(codigos.last()));
            QVERIFY(fMadre(codigos.last()));
        }
        const QString antes = fEstado();
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        QStringList marcados = w->fCodigosMarcados();
        std::sort(marcados.begin(), marcados.end());
        QCOMPARE(marcados, codigos);
        pEligeCambio(w, S("Sexo"));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CabMadres"), S("UPDATE"), S("NEW.Codigo = 'ES03'")));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pCambia(w, S("H"));
        QCOMPARE(guion.textos(), (QStringList{S("CONFORME CON LOS DATOS (S/N)?"), S("La Actualización no ha sido posible")}));
        QVERIFY2(guion.dialogos().last().texto.contains(S("rechazado")), qPrintable(guion.dialogos().last().texto));
        QCOMPARE(fEstado(), antes);
        pQuitaRechazo(gConFiches(), S("CabMadres"));

        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Id = 'X99' WHERE Id = '99'")));
        const QString sinGranja = fEstado();
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pCambia(w, S("H"));
        QCOMPARE(guion.textos().last(), S("La Actualización no ha sido posible"));
        QCOMPARE(fEstado(), sinGranja);
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Id = '99' WHERE Id = 'X99'")));

        QObject padre;
        auto* p = new QProcess(&padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {S("--escritor"), m_datos->fCarpeta(), codigos.join(S(","))});
        QVERIFY(fEsperaLinea(p, "retenido"));
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(fEstado(), antes);
    }

    // An entry saved by another user while a change of sex is half-way: the entry waits;
    // afterwards its animal is there once, as it was saved, and the farm's totals are those of
    // the census.
    void entradaDuranteCambio() {
        QStringList codigos;
        for (int i = 1; i <= 3; ++i) {
            codigos << QStringLiteral("ES0%1").arg(i);
            QVERIFY(fAnimal(codigos.last()));
        }
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 3, TotalHembras = 0 WHERE Id = '99'")));
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--retiene"), m_datos->fCarpeta(), codigos.join(S(","))});
        QString error;
        QVERIFY2(fAltaDuranteReescritura(p, {S("--entrada"), m_datos->fCarpeta(), S("ES09")}, gConFiches(), error),
                 qPrintable(error));
        QCOMPARE(fVuelca(S("SELECT Codigo, Macho FROM Ganado ORDER BY Codigo")), S("ES01|H\nES02|H\nES03|H\nES09|M"));
        QCOMPARE(fVuelca(S("SELECT Codigo, Sexo FROM HistGana ORDER BY Codigo")), S("ES01|H\nES02|H\nES03|H\nES09|M"));
        QCOMPARE(fVuelca(S("SELECT TotalMachos, TotalHembras FROM Explotaciones WHERE Id = '99'"), gConEmpresas()), S("1|3"));
    }

    // ---- printing ----

    // The ticked rows and only they, printed again with another selection; nothing ticked an
    // empty listing; the bar-code box picks the bar-code listing; another session's work table
    // is its own.
    void impresion() {
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fAnimal(S(c)));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        pMarcaSolo(w, {S("ES01"), S("ES03")});
        pImprime(w, "dos");
        QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY(texto.contains(S("ES01")) && texto.contains(S("ES03")) && !texto.contains(S("ES02")));
        QCOMPARE(fTituloPdf(w->mRutaExporta + S(".pdf")), S("LCenActu_C"));
        QCOMPARE(fVuelca(S("SELECT Codigo FROM TempCensoGana ORDER BY Codigo"), gConFiches2()), S("ES01\nES03"));

        // another session with a work table of the same name
        clsConexionBD otra;
        QVERIFY(otra.fAbreBD(gSesion().con.rutaFiches));
        QVERIFY(otra.fEjecuta(S("CREATE TEMP TABLE TempCensoGana (Codigo VARCHAR(20))")));
        QVERIFY(otra.fEjecuta(S("INSERT INTO TempCensoGana (Codigo) VALUES ('ES01'), ('ES02'), ('ES03')")));

        pMarcaSolo(w, {S("ES02")});
        QTest::mouseClick(w->chkCodBarras, Qt::LeftButton);
        pImprime(w, "uno");
        texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY(texto.contains(S("ES02")) && !texto.contains(S("ES01")) && !texto.contains(S("ES03")));
        QCOMPARE(fTituloPdf(w->mRutaExporta + S(".pdf")), S("LCenActuCodB_C"));
        QCOMPARE(fVuelca(S("SELECT COUNT(*) FROM TempCensoGana"), otra), S("3"));
        otra.pCierraBD();

        QTest::mouseClick(w->cmdDesSelec, Qt::LeftButton);
        pImprime(w, "ninguno");
        texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY(texto.contains(S("CENSO ACTUAL DE GANADO")));
        QVERIFY(!texto.contains(S("ES0")));
        QCOMPARE(fVuelca(S("SELECT COUNT(*) FROM TempCensoGana"), gConFiches2()), S("0"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Both listings of 25 animals as their reference pages; the order "Edad" sorts by the
    // listing's age, then by code, both descending.
    void listados() {
        clsFormulaInforme::pFijaHoy(kHoy);
        const QString nombre = gConfiguracion().NombreExplotacion;
        gConfiguracion().NombreExplotacion = S("GRANJA DE PRUEBA   ");
        for (int i = 1; i <= 25; ++i)
            QVERIFY(fAnimal(QStringLiteral("ES10000000%1").arg(i, 2, 10, QLatin1Char('0')),
                            {{S("FechaNac"), D("15/05/2022").addDays(-40 * (i % 7))},
                             {S("Macho"), i % 3 ? S("M") : S("H")},
                             {S("Raza"), i % 4 ? S("AA") : S("AB")},
                             {S("GuiaAlta"), QStringLiteral("GA%1").arg(i % 2 + 1)},
                             {S("NumLote"), i % 5 ? S("LA") : S("LB")}}));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        QTest::mouseClick(w->txtTitulo, Qt::LeftButton);
        QTest::keyClicks(w->txtTitulo, S("Animales de la prueba"));
        pImprime(w, "LCenActu_C");
        pComparaConReferencia(w->mRutaExporta + S(".pdf"), "LCenActu_C.txt", 1);
        QTest::mouseClick(w->chkCodBarras, Qt::LeftButton);
        pImprime(w, "LCenActuCodB_C");
        pComparaConReferencia(w->mRutaExporta + S(".pdf"), "LCenActuCodB_C.txt", 2);

        QTest::mouseClick(w->chkCodBarras, Qt::LeftButton);
        QTest::keyClicks(w->cmbOrden, S("Edad"));
        QCOMPARE(w->cmbOrden->currentIndex(), 4);
        pImprime(w, "edad");
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        // ages 25 (i % 7 = 0) down to 33 (i % 7 = 6) months, codes descending within an age
        QStringList esperado;
        for (int resto = 6; resto >= 0; --resto)
            for (int i = 25; i >= 1; --i)
                if (i % 7 == resto) esperado << QStringLiteral("ES10000000%1").arg(i, 2, 10, QLatin1Char('0'));
        QStringList leido;
        for (const QString& l : texto.split(QLatin1Char('\n')))
            if (l.trimmed().startsWith(S("ES10"))) leido << l.trimmed().section(QLatin1Char(' '), 0, 0);
        QCOMPARE(leido, esperado);
        gConfiguracion().NombreExplotacion = nombre;
        QVERIFY(guion.dialogos().isEmpty());
    }

    // ---- summaries ----

    // The count by sex and breed: a group per sex with its total; one sex chosen, only its
    // group; a breed missing from Razas counts; "Mostrar Datos" repeats the counts of the filter
    // the window was opened with; the census window waits disabled.
    void cuentaSexoRaza() {
        QVERIFY(fAnimal(S("ES01")));
        QVERIFY(fAnimal(S("ES02"), {{S("Raza"), S("ZZ")}}));
        QVERIFY(fAnimal(S("ES03"), {{S("Macho"), S("H")}}));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbreConCenso();
        QVERIFY(w);
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 5), Qt::LeftButton);
        QPointer<frmConsultaCenso> c = fVentanaAbierta<frmConsultaCenso>();
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), S("Consulta de Censo por Sexo y Raza"));
        QVERIFY(!w->isEnabled());
        clsModeloReport* m = c->elGrid->fModelo();
        const auto fGrupos = [&m] {
            QStringList r;
            for (int g = 0; g < m->fNumGrupos(); ++g) r << m->fCaptionGrupo(g);
            return r;
        };
        const auto fFilas = [&m] {
            QStringList r;
            for (int f = 0; f < m->fNumFilas(); ++f)
                r << m->fTexto(f, 0) + S("|") + m->fTexto(f, 1) + S("|") + m->fTexto(f, 2);
            return r;
        };
        QCOMPARE(fGrupos(), (QStringList{S("HEMBRAS   1"), S("MACHOS   2")}));  // groups in the order of their captions
        QCOMPARE(fFilas(), (QStringList{S("MACHOS   2|AA ASTURIANA DE LOS VALLES|1"), S("MACHOS   2|ZZ|1"),
                                        S("HEMBRAS   1|AA ASTURIANA DE LOS VALLES|1")}));
        // the census filter changes; the counts stay those of the opening
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET Raza = 'AB' WHERE Codigo = 'ES01'")));
        w->setEnabled(true);
        pTeclea(w, 3, S("AB"));
        w->setEnabled(false);
        QTest::mouseClick(qobject_cast<QPushButton*>(c->Boton[2]), Qt::LeftButton);
        QCOMPARE(fGrupos(), (QStringList{S("HEMBRAS   1"), S("MACHOS   2")}));  // groups in the order of their captions
        QCOMPARE(fFilas().first(), S("MACHOS   2|AB AVILEÑA|1"));
        QTest::mouseClick(qobject_cast<QPushButton*>(c->Boton[0]), Qt::LeftButton);
        QTRY_VERIFY(!c || !c->isVisible());
        QVERIFY(w->isEnabled());

        pTeclea(w, 3, QString());
        QTest::mouseClick(w->chkHembras, Qt::LeftButton);
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 5), Qt::LeftButton);
        c = fVentanaAbierta<frmConsultaCenso>();
        QVERIFY(c);
        m = c->elGrid->fModelo();
        QCOMPARE(fGrupos(), QStringList{S("HEMBRAS   1")});
        QTest::keyClick(c, Qt::Key_Escape);
        QTRY_VERIFY(!c || !c->isVisible());
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The mean number of animals per day over the period typed in the prompt: two census
    // animals entered on the 1st and the 2nd, one that stayed until the 2nd.
    void mediaPorDia() {
        QVERIFY(fAnimal(S("ESA"), {{S("FechaAlt"), D("01/03/2024")}}));
        QVERIFY(fAnimal(S("ESB"), {{S("FechaAlt"), D("02/03/2024")}}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, "
                                        "FechaAlta, Fecha, FechaBaja) VALUES (1, 9, 90, 'ESC', '99', 'B', ?, ?, ?)"),
                                      {D("01/02/2024"), D("02/03/2024"), D("02/03/2024")}));
        clsMensajesGuion guion;
        QPointer<frmConsCenso> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->lblDias->text(), S("0,00"));
        pAlAbrirModal([](QWidget* m) {
            auto* f = qobject_cast<FFechas*>(m);
            QVERIFY(f);
            for (int i = 0; i < 2; ++i) {
                f->Campo[i]->selectAll();
                QTest::keyClicks(f->Campo[i], i == 0 ? S("01/03/2024") : S("03/03/2024"));
            }
            QTest::mouseClick(f->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(w->XpGraphicalPButton1, Qt::LeftButton);
        QCOMPARE(w->lblDias->text(), S("2,33"));
        // a day alone: the animals present that day
        double media = 0;
        QString error;
        QVERIFY(fMediaAnimalesDia(D("02/03/2024"), D("02/03/2024"), media, error));
        QCOMPARE(media, 3.0);
        QVERIFY(guion.dialogos().isEmpty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    if (args.value(1) == QLatin1String("--retiene")) return fCambioRetenido(args);
    if (args.value(1) == QLatin1String("--entrada")) return fEntradaHijo(args);
    return fEjecutaEnMotores<tst_consultacenso>(argc, argv);
}

#include "tst_consultacenso.moc"
