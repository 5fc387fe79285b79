// The calving window on both back-ends, opened from the dam card as the user opens it: the
// date rules of a service, the field checks of the calving and of each calf, the calf lines
// of the grid, the save (the service, the calves' lines, the calves into the census with their
// book lines and weaning weighings, a calf that left taken to the farm that holds it) and the
// delete, each all or nothing (a refused book line, a process killed before the commit), and
// two processes saving at once.
//
// The program re-invokes itself: tst_partos --escritor <folder> (a save held open until it is
// killed) and tst_partos --paralelo <folder> <dam> <first calf> (a save of three new calves).

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QThread>
#include <QScopeGuard>
#include <QtTest>
#include <cstdio>
#include <optional>

#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "breeding/PartosMadre.h"
#include "breeding/ui/VentanasCria.h"
#include "breeding/ui/frmMadres.h"
#include "breeding/ui/frmPartos.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "clsAnfitrionPrueba.h"
#include "framework/ui/frmHelp.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "feeding/clsPesadas.h"
#include "framework/ui/DialogosNucleo.h"
#include "common/clsRegistroVentanas.h"
#include "herd/ui/VentanasRebano.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

using namespace usuario;

namespace {

QDate D(const char* t) { return QDate::fromString(S(t), S("dd/MM/yyyy")); }

const QStringList kTablasGranja{S("Ganado"),   S("HistGana"),   S("CabMadres"), S("LinMadres"),
                                S("HistPartos"), S("Pesadas"),  S("ParamMadres")};

// A dam of farm 01: her card, her census row and her entry line.
bool fMadre(const QString& codigo) {
    clsConexionBD& c = gConFiches();
    return c.fEjecuta(S("INSERT INTO CabMadres (Codigo, FechaNac, Raza, FecAlta, NumAbre, Sexo, MadeSN, FecUltParto, "
                        "IdExp, SaneamientoSN, PrimaSN, Observaciones) VALUES (?, ?, '01', ?, ?, 'H', 'S', ?, '01', "
                        "'N', 'N', '')"),
                      {codigo, D("01/01/2015"), D("01/01/2016"), codigo.right(4), D("01/01/2015")}) &&
           c.fEjecuta(S("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, NumAbre, IdExp) "
                        "VALUES (?, ?, 'H', '01', ?, ?, '01')"),
                      {codigo, D("01/01/2015"), D("01/01/2016"), codigo.right(4)}) &&
           c.fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, Raza, NumHoja, NumLinea, "
                        "NumRegis, IdExp, Fecha) VALUES (?, 'A', ?, ?, 'H', '01', 1, 1, 1, '01', ?)"),
                      {codigo, D("01/01/2016"), D("01/01/2015"), D("01/01/2016")});
}

// A stored service of a dam with its calving (and the calves' lines, when given).
bool fServicio(const QString& madre, const QDate& cubricion, const QDate& parto, int vivos,
               const QVector<PartosMadre::clsCria>& crias = {}) {
    clsConexionBD& c = gConFiches();
    if (!c.fEjecuta(S("INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecPrevParto, FecParto, Estado, "
                      "Vivos, Muertos, Adoptados, Retirados, Raza, Pureza, IdExp) "
                      "VALUES (?, ?, '01', ?, ?, 'S', ?, 0, 0, 0, '01', 100, '01')"),
                    {madre, cubricion, cubricion.addDays(280), parto.isValid() ? QVariant(parto) : QVariant(), vivos}))
        return false;
    for (const PartosMadre::clsCria& k : crias)
        if (!c.fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, DSOA, Raza, PesoNac, Pureza, FecDestete, "
                          "PesoDestete, IdExp) VALUES (?, ?, ?, ?, ?, '01', ?, 100, ?, ?, '01')"),
                        {madre, k.codigo, parto, k.sexo.left(1), k.dsoa, k.pesoNac,
                         k.fecDestete.isValid() ? QVariant(k.fecDestete) : QVariant(), k.pesoDestete}))
            return false;
    return true;
}

PartosMadre::clsCria fCria(const QString& codigo, const QString& sexo, double destete, double nac = 30) {
    PartosMadre::clsCria c;
    c.codigo = codigo;
    c.sexo = sexo;
    c.dsoa = S("DS-") + codigo.right(2);
    c.pesoNac = nac;
    c.pesoDestete = destete;
    return c;
}

// A new service of the dam with a calving on 28/12/2020 and these calves, as the window hands it over.
PartosMadre::clsParto fParto(const QString& madre, const QVector<PartosMadre::clsCria>& crias) {
    PartosMadre::clsParto p;
    p.campos = QStringList{madre, S("22/03/2020"), S("TORO1"), S("01"), S("27/12/2020"), QString(), S("28/12/2020"),
                           QString::number(crias.size()), S("0"), S("0"), S("0"), S("01"), S("100"), QString(), S("S")};
    p.nueva = true;
    p.crias = crias;
    return p;
}

// The save and the delete as the window calls them: the core shows nothing while it runs (a
// dialog then fails the test), and its notices are shown afterwards as the window shows them.
bool fGraba(const PartosMadre::clsParto& p, bool incluirCenso) {
    clsAvisos avisos;
    std::optional<QString> codigoPesada;
    bool grabado = false;
    {
        clsMensajesGuion nada;
        grabado = PartosMadre::fGrabaParto(p, incluirCenso, avisos, codigoPesada);
        if (!nada.dialogos().isEmpty()) return false;
    }
    if (codigoPesada) clsPesadas::pAvisoCodPesada(*codigoPesada, avisos);
    pMuestraAvisos(avisos);
    return grabado;
}

bool fBorra(const QString& madre, const QDate& cubricion, const QDate& parto, bool conCrias) {
    clsAvisos avisos;
    bool borrado = false;
    {
        clsMensajesGuion nada;
        borrado = PartosMadre::fBorraParto(madre, cubricion, parto, conCrias, avisos);
        if (!nada.dialogos().isEmpty()) return false;
    }
    pMuestraAvisos(avisos);
    return borrado;
}

// The child of the killed save: a calving of two calves, one of them held by farm 02, saved
// inside a unit that stays open.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    clsAvisos avisos;
    std::optional<QString> codigoPesada;
    if (!PartosMadre::fGrabaParto(fParto(S("ES01"), {fCria(S("ES0101"), S("MACHO"), 150), fCria(S("ES0102"), S("HEMBRA"), 180)}),
                                  true, avisos, codigoPesada))
        return 5;
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}

// One of two savers at once: three calvings of the dam, a year apart, each with a new calf
// from the given number on.
int fParalelo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    const int desde = a.value(4).toInt();
    // both start together: each says it is ready and waits for the word
    QTextStream salida(stdout);
    salida << "listo\n";
    salida.flush();
    char c;
    if (std::fread(&c, 1, 1, stdin) != 1) return 3;
    for (int vez = 0; vez < 3; ++vez) {
        PartosMadre::clsParto p =
            fParto(a.value(3), {fCria(S("ES%1").arg(desde + vez, 4, 10, QLatin1Char('0')), S("MACHO"), 100 + vez)});
        p.campos[1] = D("22/03/2020").addYears(vez).toString(S("dd/MM/yyyy"));
        p.campos[6] = D("28/12/2020").addYears(vez).toString(S("dd/MM/yyyy"));
        clsAvisos avisos;
        std::optional<QString> codigoPesada;
        if (!PartosMadre::fGrabaParto(p, true, avisos, codigoPesada)) return 5;
    }
    pCierraSesionPrueba();
    return 0;
}

}  // namespace

class tst_partos : public QObject {
    Q_OBJECT
public:
    explicit tst_partos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    std::unique_ptr<clsConexionBD> m_f02;

    clsConexionBD& f02() {
        m_f02 = std::make_unique<clsConexionBD>();
        m_f02->fAbreBDSobre(gConFiches(), m_granja->fDatos().fRuta(S("Fiches02.db")));
        return *m_f02;
    }
    QString fValor(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) {
        return fFilasTexto(con, sql, v).value(0).value(0);
    }
    QString fValor(const QString& sql, const QVariantList& v = {}) { return fValor(gConFiches(), sql, v); }
    // Every row the save writes, in both farms, and the book counters.
    QStringList fVolcado() {
        QStringList r;
        auto vuelca = [&](clsConexionBD& con, const QString& nombre, const QString& tabla) {
            QStringList filas;
            for (const QStringList& f : fFilasTexto(con, S("SELECT * FROM ") + tabla)) filas << f.join(S("|"));
            filas.sort();
            r << nombre + S(".") + tabla + S(": ") + filas.join(S("\n"));
        };
        for (const QString& t : kTablasGranja) vuelca(gConFiches(), S("01"), t);
        clsConexionBD& otra = f02();
        for (const QString& t : kTablasGranja) vuelca(otra, S("02"), t);
        vuelca(gConTablas(), S("tablas"), S("ContadorHojas"));
        return r;
    }

    // The dam card of the dam, as the dam windows open it.
    frmMadres* fCard(const QString& madre) {
        clsPeticionVentana p;
        p.ventana = S("frmMadres");
        p.ElCodigo = madre;
        auto* f = qobject_cast<frmMadres*>(clsRegistroVentanas::fCrea(p));
        if (f) f->pMuestra();
        return f;
    }
    static frmPartos* fVentanaPartos() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<frmPartos*>(w); p && p->isVisible()) return p;
        return nullptr;
    }
    // The calving window from the card: a new service, or the row of the stored service.
    frmPartos* fAbre(frmMadres* card, const QDate& servicio = QDate()) {
        if (!servicio.isValid()) {
            card->TaskPanel->pPulsa(1, 1);
        } else {
            clsModeloReport* m = card->elGrid->fModelo();
            for (int f = 0; f < m->fNumFilas(); ++f)
                if (fFechaDeValor(m->fValor(f, 0)) == servicio) card->pAbrePartos(f);
        }
        frmPartos* p = fVentanaPartos();
        if (p) {
            p->activateWindow();
            (void)QTest::qWaitForWindowActive(p);
        }
        return p;
    }
    // A check of one field with its expected message (none: accepted).
    void pVerifica(frmPartos* f, int campo, const QString& texto, const QString& mensaje, bool aceptado = false) {
        clsMensajesGuion guion;
        if (!mensaje.isEmpty()) guion.pEncola(Boton::Aceptar);
        f->Campo[campo]->setText(texto);
        bool ack = true;
        f->LPVerifCampo(S("Actua"), campo, ack);
        QCOMPARE(ack, mensaje.isEmpty() || aceptado);
        QCOMPARE(guion.textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    }
    // A calf typed into its fields and passed into the grid.
    void pCriaTecleada(frmPartos* f, const QString& codigo, const QString& sexo, const QString& destete = QString(),
                       const QString& peso = QString()) {
        clsMensajesGuion guion;
        const QStringList textos{codigo, sexo, S("DS"), S("30"), destete, peso};
        for (int i = 0; i < 6; ++i) {
            if (!f->Campo[15 + i]->isEnabled()) continue;
            f->Campo[15 + i]->setText(textos[i]);
            bool ack = true;
            f->LPVerifCampo(S("Actua"), 15 + i, ack);
            QVERIFY2(ack, qPrintable(guion.textos().join(S(" | "))));
        }
        f->pPasaCriaGrid();
    }

private slots:
    void initTestCase() {
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        gConfiguracion().Teclas(1) = 115;
        pRegistraVentanasCria();
        pRegistraVentanasRebano();
        clsConexionBD& e = gConEmpresas();
        e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2')"));
        e.fEjecuta(S("DELETE FROM Empresa WHERE Codigo IN ('01', '02')"));
        QVERIFY(fAnadeExplotacion(e, 1, S("UNO")));
        QVERIFY(fAnadeExplotacion(e, 2, S("DOS")));
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM Razas")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre, Abreviatura) VALUES ('01', 'Retinta', 'RT')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Causas")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('01', 'COMPRA'), ('07', 'Por nacimiento')")));
    }
    void cleanupTestCase() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QLocale::setDefault(QLocale::c());
        m_f02.reset();
        pCierraSesionPrueba();
        m_granja.reset();
    }
    void init() {
        for (clsConexionBD* c : {&gConFiches(), &f02()})
            for (const QString& t : kTablasGranja) QVERIFY2(c->fEjecuta(S("DELETE FROM ") + t), qPrintable(t));
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion IN ('01', '02')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, NumOrdenProvi, "
                             "NumMachos, NumHembras) VALUES ('01', '2020', 3, 5, 0, 0, 0, 0), "
                             "('02', '2020', 1, 0, 0, 0, 0, 0)")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'A'")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ParamMadres (codigo, EdadMadre, EdadParto, IdExp) "
                                        "VALUES ('01', 24, 10, '01')")));
        QVERIFY(fMadre(S("ES01")));
        QVERIFY(fMadre(S("ES02")));
    }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("HistGana"));
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }

    // The main path, typed as a user types it: from the card's "Nueva Fecundación ", the
    // service date proposes the calving, a calving with one calf typed into the grid, saved
    // with Yes to the census: the service, the calf's line, its census row, its book line on
    // the farm's sheet and its weaning weighing; the card shows the service.
    void servicioNuevo() {
        clsMensajesGuion guion;
        QPointer<frmMadres> card = fCard(S("ES01"));
        QVERIFY(card);
        QPointer<frmPartos> f = fAbre(card);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Historico Partos"));
        QCOMPARE(f->Tag, 128);
        QCOMPARE(f->Campo[0]->text(), S("ES01"));
        QVERIFY(!f->Campo[0]->isEnabled());
        QVERIFY(!card->isEnabled());
        QTRY_COMPARE(fFoco(), f->Campo[1]);
        pTeclea(S("010320"));
        pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[1]->text(), S("01/03/2020"));
        QCOMPARE(f->Campo[4]->text(), S("06/12/2020"));
        QCOMPARE(fFoco(), f->Campo[2]);
        pTeclea(S("toro1"));
        pTecla(Qt::Key_Tab);
        pTeclea(S("01"));
        pTecla(Qt::Key_Return);
        QCOMPARE(f->LabelTipo->text(), S("MONTA NATURAL"));
        pTecla(Qt::Key_Tab);
        pTecla(Qt::Key_Tab);
        QCOMPARE(fFoco(), f->Campo[6]);
        pTeclea(S("281220"));
        pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[6]->text(), S("28/12/2020"));
        QCOMPARE(fFoco(), f->Campo[7]);
        pTeclea(S("1"));
        for (int i = 0; i < 4; ++i) pTecla(Qt::Key_Tab);
        QCOMPARE(fFoco(), f->Campo[11]);
        pTeclea(S("01"));
        pTecla(Qt::Key_Tab);
        QCOMPARE(f->lblRaza->text(), S("Retinta"));
        pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[12]->text(), S("100"));
        QVERIFY(!f->Campo[13]->isEnabled());
        QCOMPARE(fFoco(), f->Campo[15]);
        pTeclea(S("es0101"));
        pTecla(Qt::Key_Tab);
        pTeclea(S("m"));
        pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[16]->text(), S("MACHO"));
        pTeclea(S("DS-1"));
        pTecla(Qt::Key_Tab);
        pTeclea(S("35"));
        pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[18]->text(), S("35,000"));
        pTeclea(S("20/05/2021"));
        pTecla(Qt::Key_Tab);
        pTeclea(S("180"));
        pTecla(Qt::Key_Tab);
        QCOMPARE(f->Grid->fModelo()->fNumFilas(), 1);
        QCOMPARE(f->Grid->fModelo()->fTexto(0, 0), S("ES0101"));
        QCOMPARE(f->Grid->fModelo()->fTexto(0, 5), S("180,000"));
        // the grid's columns headed as the calf's fields are
        QStringList titulos;
        for (int c = 0; c < 6; ++c) titulos << f->Grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, (QStringList{S("Crotal"), S("Sexo"), S("D.S.O.A."), f->Label[18]->text(), S("Fec. Destete"),
                                       S("Peso Destete")}));
        QVERIFY(!f->Grid->header()->isHidden());
        QVERIFY(f->Campo[15]->text().isEmpty());
        QCOMPARE(fFoco(), f->Campo[15]);
        QVERIFY(guion.textos().isEmpty());
        guion.pEncola(Boton::Si);
        pClic(f->Boton[2]);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Incluir estas crias en el Censo Actual?")});
        QCOMPARE(guion.dialogos().first().titulo, S("Incluir Censo"));
        QCOMPARE(guion.dialogos().first().texto, S("Esta acción rellenara automaticamente los datos en el censo actual"));
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumMadre, FecCubricion, Macho, TipoCubricion, FecPrevParto, FecParto, "
                                             "Vivos, Muertos, Raza, Pureza, Estado, IdExp FROM HistPartos")),
                 (QVector<QStringList>{{S("ES01"), S("01/03/2020"), S("TORO1"), S("01"), S("06/12/2020"), S("28/12/2020"),
                                        S("1"), S("0"), S("01"), S("100"), QString(), S("01")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, CodHijo, FecNac, Sexo, DSOA, Raza, PesoNac, Pureza, FecDestete, "
                                             "PesoDestete FROM LinMadres")),
                 (QVector<QStringList>{{S("ES01"), S("ES0101"), S("28/12/2020"), S("M"), S("DS-1"), S("01"), S("35"),
                                        S("100"), S("20/05/2021"), S("180")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FechaNac, FechaAlt, Macho, Raza, NumAbre, GuiaAlta, PesoCompra, UltPeso, "
                                             "CodMadre, CodPadre, ExplotaOrigen, ExplotaNacimiento, IdExp, CausaAlt, "
                                             "Provisional FROM Ganado WHERE Codigo = 'ES0101'")),
                 (QVector<QStringList>{{S("28/12/2020"), S("28/12/2020"), S("M"), S("01"), S("0101"), S("DS-1"), S("180"),
                                        S("180"), S("ES01"), S("TORO1"), S("ES001"), S("ES001"), S("01"), S("07"),
                                        S("A")}}));
        // an entry line numbered on the farm's current sheet, after its fifth line
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Alta_Baja, FechaAlta, CausaAlta, Procedencia, FecNac, Sexo, NumAbre, "
                                             "PesoCompra, CodMadre, NumHoja, NumLinea, IdExp FROM HistGana WHERE Codigo = "
                                             "'ES0101'")),
                 (QVector<QStringList>{{S("A"), S("28/12/2020"), S("07"), S("ES00"), S("28/12/2020"), S("M"), S("0101"),
                                        S("180"), S("ES01"), S("3"), S("6"), S("01")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas")),
                 (QVector<QStringList>{{S("01"), S("ES0101"), S("28/12/2020"), S("180"), S("Primera Pesada (Destete)"),
                                        S("0001"), S("1Pes")}}));
        QCOMPARE(fValor(S("SELECT FecUltParto FROM CabMadres WHERE Codigo = 'ES01'")), S("28/12/2020"));
        QTRY_VERIFY(card->isEnabled());
        QCOMPARE(card->elGrid->fModelo()->fNumFilas(), 1);
        // the card shows the stored last calving, and its next save keeps it
        QCOMPARE(card->Campo[13]->text(), S("28/12/2020"));
        guion.pLimpia();
        pClic(card->Boton[2]);
        QCOMPARE(fValor(S("SELECT FecUltParto FROM CabMadres WHERE Codigo = 'ES01'")), S("28/12/2020"));
    }

    // A new service saved without its type: the message, and the focus in the service type,
    // whose F1 lists the service types of the shared tables; the type picked, the save closes
    // the window and the dam card, not the window behind it, is in front and active again.
    void servicioSinTipo() {
        clsMensajesGuion guion;
        QPointer<frmMadres> card = fCard(S("ES01"));
        QVERIFY(card);
        QWidget detras;  // a window shown after the card (the dam list, in the program)
        detras.show();
        QPointer<frmPartos> f = fAbre(card);
        QVERIFY(f);
        QTRY_COMPARE(fFoco(), f->Campo[1]);
        pTeclea(S("010320"));
        pTecla(Qt::Key_Tab);
        pTeclea(S("toro1"));
        pTecla(Qt::Key_Tab);
        QCOMPARE(fFoco(), f->Campo[3]);
        pClic(f->Campo[1]);  // back, where nothing is checked
        guion.pEncola(Boton::Aceptar);
        pClic(f->Boton[2]);
        QCOMPARE(guion.textos(), QStringList{S("Este campo no puede ser vacio")});
        QVERIFY(f);
        QTRY_COMPARE(fFoco(), f->Campo[3]);
        pTecla(Qt::Key_F1);
        QPointer<frmHelp> h = fVentanaAbierta<frmHelp>();
        QVERIFY(h);
        QVERIFY2(h->stQuery.contains(S("TipoCubricion")), qPrintable(h->stQuery));
        QCOMPARE(h->fFilas(), 2);
        h->close();
        delete h.data();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->Campo[3]->setFocus();
        pTeclea(S("02"));
        pTecla(Qt::Key_Tab);
        QCOMPARE(f->LabelTipo->text(), S("INSEMINACIÓN ARTIFICIAL"));
        pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fValor(S("SELECT TipoCubricion FROM HistPartos WHERE NumMadre = 'ES01'")), S("02"));
        QTRY_VERIFY(card->isEnabled());
        QTRY_VERIFY(card->isActiveWindow());
        QCOMPARE(guion.textos().size(), 1);
    }

    // The date rules in whole days, and the refusals of the dates.
    void fechas_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("servicio");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("cubricion");
        QTest::addColumn<QString>("prevista");
        QTest::newRow("servicio") << 1 << QString() << S("01/03/2020") << QString() << S("01/03/2020") << S("06/12/2020");
        QTest::newRow("parto sin servicio") << 6 << QString() << S("10/12/2020") << QString() << S("05/03/2020")
                                            << S("10/12/2020");
        QTest::newRow("aborto sin servicio") << 13 << QString() << S("10/12/2020") << QString() << S("05/03/2020")
                                             << S("10/12/2020");
        QTest::newRow("control antes") << 5 << S("01/03/2020") << S("28/02/2020")
                                       << S("Fecha de Control Inferior a Fecha de Cubrición") << S("01/03/2020")
                                       << QString();
        QTest::newRow("parto antes") << 6 << S("01/03/2020") << S("28/02/2020")
                                     << S("La Fecha de Parto no puede ser anterior a la de Cubricion") << S("01/03/2020")
                                     << QString();
        QTest::newRow("aborto antes") << 13 << S("01/03/2020") << S("28/02/2020")
                                      << S("La Fecha de Aborto no puede ser anterior a la de Cubricion") << S("01/03/2020")
                                      << QString();
        QTest::newRow("servicio repetido") << 1 << QString() << S("01/01/2019")
                                           << S("Este código y fecha de Cubricion ya existe") << S("01/01/2019") << QString();
        QTest::newRow("fecha mala") << 6 << QString() << S("31/02/2020") << S("Formato de Fecha no Válido") << QString()
                                    << QString();
    }
    void fechas() {
        QFETCH(int, campo);
        QFETCH(QString, servicio);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QFETCH(QString, cubricion);
        QFETCH(QString, prevista);
        QVERIFY(fServicio(S("ES01"), D("01/01/2019"), D("08/10/2019"), 1));
        QPointer<frmMadres> card = fCard(S("ES01"));
        QPointer<frmPartos> f = fAbre(card);
        QVERIFY(f);
        f->Campo[1]->setText(servicio);
        if (campo == 13) {
            // typed and left forward, as the user does: the focus goes on to the calf
            clsMensajesGuion guion;
            if (!mensaje.isEmpty()) guion.pEncola(Boton::Aceptar);
            f->Campo[13]->setFocus();
            QTRY_COMPARE(fFoco(), f->Campo[13]);
            pTeclea(texto);
            pTecla(Qt::Key_Tab);
            if (mensaje.isEmpty()) QCOMPARE(fFoco(), f->Campo[15]);
            QCOMPARE(guion.textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        } else {
            pVerifica(f, campo, texto, mensaje);
        }
        QCOMPARE(f->Campo[1]->text(), cubricion);
        if (!prevista.isEmpty()) QCOMPARE(f->Campo[4]->text(), prevista);
    }

    // The weaning date: 25 days after the calving asks, 26 do not; No goes back to it.
    void destete() {
        QPointer<frmMadres> card = fCard(S("ES01"));
        QPointer<frmPartos> f = fAbre(card);
        QVERIFY(f);
        f->Campo[1]->setText(S("01/03/2020"));
        f->Campo[6]->setText(S("01/12/2020"));
        f->pHabilitaCamposParto();
        f->Campo[7]->setText(S("1"));
        {
            clsMensajesGuion guion;
            guion.pEncola(Boton::Si);
            f->Campo[19]->setText(S("261220"));
            bool ack = true;
            f->LPVerifCampo(S("Actua"), 19, ack);
            QVERIFY(ack);
            QCOMPARE(guion.textos(), QStringList{S("La fecha de destete es inferior a 25 dias.")});
            QCOMPARE(guion.dialogos().first().titulo, S("¿Continuar?"));
            QCOMPARE(f->Campo[19]->text(), S("26/12/2020"));
        }
        pVerifica(f, 19, S("27/12/2020"), QString());
        pVerifica(f, 19, S("30/11/2020"), S("La Fecha de Destete no puede ser anterior a la de Parto"));
    }

    // The checks of the calving and of the calf fields, the counts, the state options and a
    // picked row changed.
    void comprobaciones() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, IdExp) VALUES "
                                        "('ES02', 'ES0999', ?, '01')"),
                                      {D("01/01/2019")}));
        QPointer<frmMadres> card = fCard(S("ES01"));
        QPointer<frmPartos> f = fAbre(card);
        QVERIFY(f);
        f->Campo[1]->setText(S("01/03/2020"));
        // no calving: an empty breed passes, the purity "0" and locked
        f->Campo[12]->setText(S("55"));
        pVerifica(f, 11, QString(), QString());
        QCOMPARE(f->Campo[12]->text(), S("0"));
        QVERIFY(!f->Campo[12]->isEnabled());
        // a calving needs its breed
        f->Campo[6]->setText(S("28/12/2020"));
        f->pHabilitaCamposParto();
        QVERIFY(f->Campo[12]->isEnabled());
        QVERIFY(!f->Campo[13]->isEnabled());
        pVerifica(f, 11, QString(), S("Raza incorrecta"));
        pVerifica(f, 11, S("99"), S("Raza incorrecta"));
        pVerifica(f, 11, S("01"), QString());
        QCOMPARE(f->lblRaza->text(), S("Retinta"));
        // the four counts 0: the calving wants an animal, and the focus goes back to it
        f->Campo[12]->clear();
        {
            clsMensajesGuion guion;
            guion.pEncola(Boton::Aceptar);
            f->Campo[12]->setFocus();
            QTRY_COMPARE(fFoco(), f->Campo[12]);
            pTecla(Qt::Key_Tab);
            QCOMPARE(guion.textos(), QStringList{S("Si existe una fecha de Parto, ha de haber algun animal:")});
            QCOMPARE(guion.dialogos().first().texto, S("Vivo,Muerto,Adoptado o Retirado"));
            QCOMPARE(fFoco(), f->Campo[6]);
            QCOMPARE(f->Campo[12]->text(), S("100"));
            for (int i = 7; i <= 10; ++i) QCOMPARE(f->Campo[i]->text(), S("0"));
        }
        pVerifica(f, 12, S("abc"), S("Este dato debe ser numérico"));
        f->Campo[7]->setText(S("1"));
        pVerifica(f, 12, S("150"), QString());
        // dead or removed calves only: no weaning date
        f->Campo[7]->setText(S("0"));
        f->Campo[8]->setText(S("1"));
        f->Campo[19]->setText(S("01/05/2021"));
        f->pCompruebaAnimalesParto();
        QVERIFY(f->Campo[19]->text().isEmpty());
        QVERIFY(!f->Campo[19]->isEnabled());
        f->Campo[7]->setText(S("2"));
        f->pCompruebaAnimalesParto();
        QVERIFY(f->Campo[19]->isEnabled());
        // the calf's sex
        pVerifica(f, 16, S("m"), QString());
        QCOMPARE(f->Campo[16]->text(), S("MACHO"));
        pVerifica(f, 16, S("h"), QString());
        QCOMPARE(f->Campo[16]->text(), S("HEMBRA"));
        pVerifica(f, 16, S("X"), S("Sexo Incorrecto"));
        pVerifica(f, 16, QString(), S("Sexo Incorrecto"));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'M'")));
        pVerifica(f, 16, S("H"), S("Esta explotación está diseñada solo para Machos\rCambie el Sexo del Animal o Introduzca "
                                   "otro Crotal."));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'A'")));
        pVerifica(f, 18, S("abc"), S("Este dato debe ser numérico"));
        pVerifica(f, 20, S("1234,5"), QString());
        QCOMPARE(f->Campo[20]->text(), S("1.234,500"));
        // the calves' ear tags: empty, twice in the grid, another dam's calf
        pVerifica(f, 15, QString(), S("Debe digitar un Nº de Crotal"));
        pCriaTecleada(f, S("ES0101"), S("M"), S("01/05/2021"), S("150"));
        pCriaTecleada(f, S("ES0102"), S("H"));
        QCOMPARE(f->Grid->fModelo()->fNumFilas(), 2);
        pVerifica(f, 15, S("es0101"), S("Nº de Crotal ya introducido en la línea nº 1"));
        pVerifica(f, 15, S("ES0999"), S("Nº de Crotal dado de alta con la madre ES02"));
        // a calf of the census brings its sex and entry document
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, Sexo, GuiaAlta, IdExp, NumHoja, NumLinea, "
                                        "NumRegis) VALUES ('ES0103', 'A', '', 'G-9', '01', 1, 2, 2)")));
        pVerifica(f, 15, S("ES0103"), QString());
        QCOMPARE(f->Campo[16]->text(), S("HEMBRA"));
        QCOMPARE(f->Campo[17]->text(), S("G-9"));
        for (int i = 15; i <= 20; ++i) f->Campo[i]->clear();
        // a row picked by a double click, changed and passed again, stays one row
        const QModelIndex segunda = f->Grid->fModelo()->fIndiceDe(1, 0);
        QVERIFY(fDobleClicEn(f->Grid, segunda));
        QVERIFY(f->fEditandoFila());
        QCOMPARE(f->Campo[15]->text(), S("ES0102"));
        pVerifica(f, 15, S("ES0102"), QString());
        f->Campo[20]->setText(S("99"));
        f->pPasaCriaGrid();
        QCOMPARE(f->Grid->fModelo()->fNumFilas(), 2);
        QCOMPARE(f->Grid->fModelo()->fTexto(1, 5), S("99"));
        QVERIFY(!f->fEditandoFila());
        // the empty state clears the calving, its counts and calves
        QTest::mouseClick(f->optEstado[0], Qt::LeftButton, Qt::NoModifier, QPoint(6, f->optEstado[0]->height() / 2));
        QCOMPARE(f->Campo[14]->text(), S("N"));
        for (int i : {6, 7, 8, 11, 12, 13, 15}) {
            QVERIFY2(f->Campo[i]->text().isEmpty(), qPrintable(QString::number(i)));
            QVERIFY(!f->Campo[i]->isEnabled());
        }
        QCOMPARE(f->Grid->fModelo()->fNumFilas(), 0);
        QTest::mouseClick(f->optEstado[1], Qt::LeftButton, Qt::NoModifier, QPoint(6, f->optEstado[1]->height() / 2));
        QCOMPARE(f->Campo[14]->text(), S("S"));
        QVERIFY(f->Campo[6]->isEnabled());
    }

    // A stored calving of two calves, opened from its row and saved with No to the census:
    // both lines written again as they were, the dam linked in the census and the history,
    // nothing entered in the census.
    void guardaExistente() {
        PartosMadre::clsCria a = fCria(S("ES0101"), S("MACHO"), 150.5, 31.25), b = fCria(S("ES0102"), S("HEMBRA"), 140, 29);
        a.fecDestete = D("01/05/2021");
        QVERIFY(fServicio(S("ES01"), D("22/03/2020"), D("28/12/2020"), 2, {a, b}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, CodMadre) VALUES ('ES0102', '0102', '01', '')")));
        const QVector<QStringList> antes =
            fFilasTexto(gConFiches(), S("SELECT * FROM LinMadres ORDER BY CodHijo"));
        QPointer<frmMadres> card = fCard(S("ES01"));
        QPointer<frmPartos> f = fAbre(card, D("22/03/2020"));
        QVERIFY(f);
        QCOMPARE(f->Tag, 0);
        QVERIFY(!f->Campo[1]->isEnabled());
        QVERIFY(f->optEstado[1]->isChecked());
        QCOMPARE(f->Campo[6]->text(), S("28/12/2020"));
        QCOMPARE(f->Grid->fModelo()->fNumFilas(), 2);
        QCOMPARE(f->Grid->fModelo()->fTexto(0, 1), S("MACHO"));
        QCOMPARE(f->Grid->fModelo()->fTexto(0, 4), S("01/05/2021"));
        // the detail of a calf row: its history card, the calving window still enabled
        f->Grid->pSeleccionaFila(1);
        pClic(f->cmdDetalle);
        clsVentanaDatos* historia = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmHistor") && w->isVisible()) historia = qobject_cast<clsVentanaDatos*>(w);
        QVERIFY(historia);
        QCOMPARE(historia->ElCodigo, S(" and Codigo = 'ES0102'"));
        QVERIFY(f->isEnabled());
        historia->close();
        clsMensajesGuion guion;
        guion.pEncola(Boton::No);
        f->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Incluir estas crias en el Censo Actual?")});
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT * FROM LinMadres ORDER BY CodHijo")), antes);
        QCOMPARE(fValor(S("SELECT CodMadre FROM Ganado WHERE Codigo = 'ES0102'")), S("ES01"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM Ganado")), S("3"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistGana")), S("2"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM Pesadas")), S("0"));
    }

    // A service without a calving date touches no calf; a corrected calving date moves them.
    void fechaParto() {
        QVERIFY(fServicio(S("ES01"), D("22/03/2020"), D("28/12/2020"), 1, {fCria(S("ES0101"), S("MACHO"), 0)}));
        QVERIFY(fServicio(S("ES01"), D("22/03/2022"), QDate(), 0));
        {
            QPointer<frmMadres> card = fCard(S("ES01"));
            QPointer<frmPartos> f = fAbre(card, D("22/03/2022"));
            QVERIFY(f);
            QVERIFY(!f->Campo[7]->isEnabled());
            QCOMPARE(f->Campo[12]->text(), S("0"));
            f->Campo[5]->setText(S("01/06/2022"));
            clsMensajesGuion guion;
            f->LPBoton(2);
            QVERIFY(guion.dialogos().isEmpty());
            QTRY_VERIFY(!f);
            QCOMPARE(fValor(S("SELECT FecControl FROM HistPartos WHERE FecCubricion = ?"), {D("22/03/2022")}),
                     S("01/06/2022"));
            QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodHijo, FecNac FROM LinMadres")),
                     (QVector<QStringList>{{S("ES0101"), S("28/12/2020")}}));
            card->close();
        }
        QPointer<frmMadres> card = fCard(S("ES01"));
        QPointer<frmPartos> f = fAbre(card, D("22/03/2020"));
        QVERIFY(f);
        f->Campo[6]->setText(S("30/12/2020"));
        clsMensajesGuion guion;
        guion.pEncola(Boton::No);
        f->LPBoton(2);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodHijo, FecNac FROM LinMadres")),
                 (QVector<QStringList>{{S("ES0101"), S("30/12/2020")}}));
        QCOMPARE(fValor(S("SELECT FecUltParto FROM CabMadres WHERE Codigo = 'ES01'")), S("30/12/2020"));
    }

    // A service kept without its state, or empty, with an abortion date: reopened, the date is
    // shown and its field open; saved again, every stored date is kept.
    void abortoGuardado_data() {
        QTest::addColumn<QVariant>("estado");
        QTest::newRow("sin estado") << QVariant();
        QTest::newRow("vacia") << QVariant(S("N"));
    }
    void abortoGuardado() {
        QFETCH(QVariant, estado);
        QVERIFY(fServicio(S("ES01"), D("22/03/2020"), QDate(), 0));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistPartos SET Estado = ?, FecAborto = ?, FecControl = ?"),
                                      {estado, D("10/09/2020"), D("01/06/2020")}));
        const QString fechas = S("SELECT FecCubricion, FecPrevParto, FecControl, FecParto, FecAborto FROM HistPartos");
        const QVector<QStringList> antes = fFilasTexto(gConFiches(), fechas);
        QPointer<frmMadres> card = fCard(S("ES01"));
        QPointer<frmPartos> f = fAbre(card, D("22/03/2020"));
        QVERIFY(f);
        QVERIFY(f->optEstado[0]->isChecked());
        QCOMPARE(f->Campo[13]->text(), S("10/09/2020"));
        QVERIFY(f->Campo[13]->isEnabled());
        QCOMPARE(f->Campo[5]->text(), S("01/06/2020"));
        clsMensajesGuion guion;
        pClic(f->Boton[2]);
        QVERIFY(guion.dialogos().isEmpty());
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), fechas), antes);
        QCOMPARE(fValor(S("SELECT Estado FROM HistPartos")), S("N"));
    }

    // The weaning weighings: one first weighing per calf and farm however often it is saved,
    // the calves of one save under one code, the next code after the highest.
    void pesadas_data() {
        QTest::addColumn<QString>("mayor");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("vacía") << QString() << S("0001");
        QTest::newRow("tras 41") << S("0041") << S("0042");
    }
    void pesadas() {
        QFETCH(QString, mayor);
        QFETCH(QString, codigo);
        if (!mayor.isEmpty())
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                            "VALUES ('01', 'OTRO', ?, 300, '', ?, 'L1')"),
                                          {D("01/01/2020"), mayor}));
        clsMensajesGuion guion;
        const auto p = fParto(S("ES01"), {fCria(S("ES0101"), S("MACHO"), 150), fCria(S("ES0102"), S("HEMBRA"), 140),
                                          fCria(S("ES0103"), S("HEMBRA"), 0)});
        QVERIFY(fGraba(p, true));
        auto again = p;
        again.nueva = false;
        again.partoGuardado = D("28/12/2020");
        again.crias[0].pesoDestete = 155;
        QVERIFY(fGraba(again, true));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, Kilos, Cod, Descripcion FROM Pesadas WHERE CodAnimal <> "
                                             "'OTRO' ORDER BY CodAnimal")),
                 (QVector<QStringList>{{S("ES0101"), S("155"), codigo, S("Primera Pesada (Destete)")},
                                       {S("ES0102"), S("140"), codigo, S("Primera Pesada (Destete)")}}));
        // a calf of weight 0 enters the census without a weighing; every calf gets one book line
        QCOMPARE(fValor(S("SELECT PesoCompra FROM Ganado WHERE Codigo = 'ES0103'")), S("0"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistGana WHERE Codigo LIKE 'ES010%'")), S("3"));
        QCOMPARE(fValor(S("SELECT PesoCompra FROM Ganado WHERE Codigo = 'ES0101'")), S("155"));
    }

    // A calf already in the census gets its sex, breed, guide, weight and sire replaced in the
    // census and in every history line, and no new line.
    void criaEnCenso() {
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, Macho, Raza, GuiaAlta, PesoCompra, CodPadre, IdExp) "
                             "VALUES ('ES0101', '0101', 'H', 'XX', 'G-OLD', 10, 'OLD', '01')")));
        for (int i = 0; i < 2; ++i)
            QVERIFY(c.fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, Sexo, Raza, GuiaAlta, PesoCompra, CodPadre, "
                                 "IdExp, NumHoja, NumLinea, NumRegis) VALUES ('ES0101', 'A', 'H', 'XX', 'G-OLD', 10, 'OLD', "
                                 "'01', 1, ?, ?)"),
                               {i + 2, i + 2}));
        QVERIFY(fGraba(fParto(S("ES01"), {fCria(S("ES0101"), S("MACHO"), 175)}), true));
        QCOMPARE(fFilasTexto(c, S("SELECT Macho, Raza, GuiaAlta, PesoCompra, CodPadre, CodMadre FROM Ganado WHERE Codigo = "
                                  "'ES0101'")),
                 (QVector<QStringList>{{S("M"), S("01"), S("DS-01"), S("175"), S("TORO1"), S("ES01")}}));
        QCOMPARE(fFilasTexto(c, S("SELECT Sexo, Raza, GuiaAlta, PesoCompra, CodPadre, CodMadre FROM HistGana WHERE Codigo = "
                                  "'ES0101'")),
                 (QVector<QStringList>{{S("M"), S("01"), S("DS-01"), S("175"), S("TORO1"), S("ES01")},
                                       {S("M"), S("01"), S("DS-01"), S("175"), S("TORO1"), S("ES01")}}));
        QCOMPARE(fValor(S("SELECT Kilos FROM Pesadas WHERE CodAnimal = 'ES0101'")), S("175"));
        QCOMPARE(fValor(gConTablas(), S("SELECT NumLinea FROM ContadorHojas WHERE Explotacion = '01'")), S("5"));
    }

    // A calving of several calves, none gone from the farm (one already in the census with a
    // first weighing, one without a weaning weight): every row as the calf-by-calf steps write
    // them; a refused calf line, book line or weighing gives the same notice at the same calf
    // and keeps or undoes what the steps do one by one.
    void variasCrias_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("condicion");
        QTest::addColumn<bool>("grabado");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("todo") << QString() << QString() << true << QString() << QString();
        QTest::newRow("linea") << S("LinMadres") << S("NEW.CodHijo = 'ES0102'") << false
                               << S("Error al introducir el Código del Hijo ES0102.") << S("Error Codigo");
        QTest::newRow("libro") << S("HistGana") << S("NEW.Codigo = 'ES0103'") << false << S("Error al insertar el histórico")
                               << S("ERROR");
        QTest::newRow("pesada") << S("Pesadas") << S("NEW.CodAnimal = 'ES0101'") << true
                                << S("Ocurrió un error en la captura de pesos ") << S("Error");
    }
    void variasCrias() {
        QFETCH(QString, tabla);
        QFETCH(QString, condicion);
        QFETCH(bool, grabado);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, Macho, Raza, GuiaAlta, PesoCompra, CodPadre, IdExp) "
                             "VALUES ('ES0102', '0102', 'M', 'XX', 'G-OLD', 10, 'OLD', '01')")));
        QVERIFY(c.fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, Sexo, Raza, GuiaAlta, PesoCompra, CodPadre, IdExp, "
                             "NumHoja, NumLinea, NumRegis) VALUES ('ES0102', 'A', 'M', 'XX', 'G-OLD', 10, 'OLD', '01', 1, 2, 2)")));
        QVERIFY(c.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                             "('01', 'ES0102', ?, 40, 'Primera Pesada (Destete)', '0009', '1Pes')"),
                           {D("01/06/2020")}));
        const QStringList antes = fVolcado();
        if (!tabla.isEmpty()) QVERIFY(fRechazaEscrituras(c, tabla, S("INSERT"), condicion));
        const auto quita = qScopeGuard([&] {
            if (!tabla.isEmpty()) pQuitaRechazo(gConFiches(), tabla);
        });
        clsMensajesGuion guion;
        if (!mensaje.isEmpty()) guion.pEncola(Boton::Aceptar);
        QCOMPARE(fGraba(fParto(S("ES01"), {fCria(S("ES0101"), S("MACHO"), 150), fCria(S("ES0102"), S("HEMBRA"), 180),
                                          fCria(S("ES0103"), S("MACHO"), 0)}),
                        true),
                 grabado);
        QCOMPARE(guion.dialogos().size(), mensaje.isEmpty() ? 0 : 1);
        if (!mensaje.isEmpty()) {
            QVERIFY2(guion.textos().first().startsWith(mensaje), qPrintable(guion.textos().first()));
            QCOMPARE(guion.dialogos().first().titulo, titulo);
        }
        if (!grabado) {
            QCOMPARE(fVolcado(), antes);
            return;
        }
        QCOMPARE(fFilasTexto(c, S("SELECT Codigo, CodHijo, Sexo, PesoDestete FROM LinMadres ORDER BY CodHijo")),
                 (QVector<QStringList>{{S("ES01"), S("ES0101"), S("M"), S("150")},
                                       {S("ES01"), S("ES0102"), S("H"), S("180")},
                                       {S("ES01"), S("ES0103"), S("M"), S("0")}}));
        QCOMPARE(fFilasTexto(c, S("SELECT Codigo, Macho, Raza, NumAbre, GuiaAlta, PesoCompra, UltPeso, CodMadre, CodPadre, "
                                  "CausaAlt, Provisional FROM Ganado WHERE Codigo LIKE 'ES010%' ORDER BY Codigo")),
                 (QVector<QStringList>{
                     {S("ES0101"), S("M"), S("01"), S("0101"), S("DS-01"), S("150"), S("150"), S("ES01"), S("TORO1"), S("07"), S("A")},
                     {S("ES0102"), S("H"), S("01"), S("0102"), S("DS-02"), S("180"), S("0"), S("ES01"), S("TORO1"), QString(),
                      QString()},
                     {S("ES0103"), S("M"), S("01"), S("0103"), S("DS-03"), S("0"), S("0"), S("ES01"), S("TORO1"), S("07"), S("A")}}));
        QCOMPARE(fFilasTexto(c, S("SELECT Codigo, Alta_Baja, Sexo, PesoCompra, CodMadre, NumHoja, NumLinea, NumRegis FROM "
                                  "HistGana WHERE Codigo LIKE 'ES010%' ORDER BY NumRegis")),
                 (QVector<QStringList>{{S("ES0102"), S("A"), S("H"), S("180"), S("ES01"), S("1"), S("2"), S("2")},
                                       {S("ES0101"), S("A"), S("M"), S("150"), S("ES01"), S("3"), S("6"), S("3")},
                                       {S("ES0103"), S("A"), S("M"), S("0"), S("ES01"), S("3"), S("7"), S("4")}}));
        QCOMPARE(fFilasTexto(c, S("SELECT CodAnimal, Fecha, Kilos, Descripcion, Cod FROM Pesadas ORDER BY CodAnimal")),
                 tabla == S("Pesadas")
                     ? (QVector<QStringList>{{S("ES0102"), S("28/12/2020"), S("180"), S("Primera Pesada (Destete)"), S("0009")}})
                     : (QVector<QStringList>{{S("ES0101"), S("28/12/2020"), S("150"), S("Primera Pesada (Destete)"), S("0010")},
                                             {S("ES0102"), S("28/12/2020"), S("180"), S("Primera Pesada (Destete)"), S("0009")}}));
        QCOMPARE(fValor(gConTablas(), S("SELECT NumLinea FROM ContadorHojas WHERE Explotacion = '01'")), S("7"));
    }

    // A calf that left for farm 02 with a weaning weight: its weighing and the breeding rows
    // it lacks go to 02's file (its old calf line there replaced); with weight 0 nothing.
    void criaEnOtraGranja() {
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, IdExp, NumHoja, NumLinea, NumRegis) VALUES "
                             "('ES0101', 'B', '01', 1, 2, 2), ('ES0102', 'B', '01', 1, 3, 3)")));
        clsConexionBD& otra = f02();
        QVERIFY(otra.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES0101', '0101', '02'), ('ES0102', '0102', '02')")));
        QVERIFY(otra.fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, IdExp) VALUES ('VIEJA', 'ES0101', ?, '02')"),
                              {D("01/01/2019")}));
        clsMensajesGuion guion;
        QVERIFY(fGraba(
            fParto(S("ES01"), {fCria(S("ES0101"), S("MACHO"), 180), fCria(S("ES0102"), S("HEMBRA"), 0)}), true));
        QVERIFY(guion.dialogos().isEmpty());
        clsConexionBD& dos = f02();
        QCOMPARE(fFilasTexto(dos, S("SELECT IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas")),
                 (QVector<QStringList>{{S("02"), S("ES0101"), S("28/12/2020"), S("180"), S("Primera Pesada (Destete)"),
                                        S("0001"), S("1Pes")}}));
        QCOMPARE(fFilasTexto(dos, S("SELECT Codigo, CodHijo, FecNac, PesoDestete, IdExp FROM LinMadres")),
                 (QVector<QStringList>{{S("ES01"), S("ES0101"), S("28/12/2020"), S("180"), S("02")}}));
        // nothing of them in the census of 01, no weighing in 01
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM Ganado WHERE Codigo LIKE 'ES010%'")), S("0"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM Pesadas")), S("0"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LinMadres")), S("2"));
    }

    // The dam's farm is that of her latest entry; a history line without an entry date does
    // not outrank it.
    void granjaDeLaMadre() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, IdExp, NumHoja, NumLinea, "
                                        "NumRegis) VALUES ('ES01', 'B', NULL, '02', 1, 9, 9)")));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistGana WHERE Codigo = 'ES01' AND FechaAlta IS NULL")), S("1"));
        clsMensajesGuion guion;
        QVERIFY(fGraba(fParto(S("ES01"), {fCria(S("ES0101"), S("MACHO"), 0)}), true));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT IdExp FROM HistGana WHERE Codigo = 'ES0101'")),
                 (QVector<QStringList>{{S("01")}}));
        QCOMPARE(fValor(S("SELECT IdExp FROM Ganado WHERE Codigo = 'ES0101'")), S("01"));
    }

    // Of two stays that began the same day (she came in through farm 02 and was moved to 01 that
    // very day), the later line names her farm.
    void granjaDelMismoDia() {
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("DELETE FROM HistGana WHERE Codigo = 'ES01'")));
        const QPair<const char*, const char*> lineas[] = {{"A", "02"}, {"B", "02"}, {"A", "01"}};
        int n = 0;
        for (const auto& [ab, granja] : lineas) {
            ++n;
            QVERIFY(c.fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, IdExp, NumHoja, NumLinea, NumRegis) "
                                 "VALUES ('ES01', ?, ?, ?, 1, ?, ?)"),
                               {S(ab), D("01/01/2016"), S(granja), n, n}));
        }
        clsMensajesGuion guion;
        QVERIFY(fGraba(fParto(S("ES01"), {fCria(S("ES0101"), S("MACHO"), 0)}), true));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fFilasTexto(c, S("SELECT IdExp FROM HistGana WHERE Codigo = 'ES0101'")), (QVector<QStringList>{{S("01")}}));
        QCOMPARE(fValor(S("SELECT IdExp FROM Ganado WHERE Codigo = 'ES0101'")), S("01"));
    }

    // The delete: No changes nothing; Yes removes the service and its calves' lines, the
    // calves stay in the census, the dam's last calving goes back.
    void borra() {
        QVERIFY(fServicio(S("ES01"), D("22/03/2020"), D("28/12/2020"), 1, {fCria(S("ES0101"), S("MACHO"), 0)}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, CodMadre) VALUES ('ES0101', '0101', '01', 'ES01')")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabMadres SET FecUltParto = ? WHERE Codigo = 'ES01'"), {D("28/12/2020")}));
        QPointer<frmMadres> card = fCard(S("ES01"));
        QPointer<frmPartos> f = fAbre(card, D("22/03/2020"));
        QVERIFY(f);
        clsMensajesGuion guion;
        guion.pEncola(Boton::No);
        f->LPBoton(3);
        QVERIFY(f);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha?")});
        QCOMPARE(guion.dialogos().first().titulo, S("¿Eliminar?"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistPartos")), S("1"));
        guion.pEncola(Boton::Si);
        f->LPBoton(3);
        QTRY_VERIFY(!f);
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistPartos")), S("0"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LinMadres")), S("0"));
        QCOMPARE(fValor(S("SELECT CodMadre FROM Ganado WHERE Codigo = 'ES0101'")), S("ES01"));
        QCOMPARE(fValor(S("SELECT FecUltParto FROM CabMadres WHERE Codigo = 'ES01'")), S("01/01/2015"));
        QTRY_COMPARE(card->elGrid->fModelo()->fNumFilas(), 0);
    }

    // The second calf's book line refused: every row of both farms and the counters as they
    // were, the window open with what was typed; once the refusal goes the same save stores it.
    void todoONada() {
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, IdExp, NumHoja, NumLinea, NumRegis) VALUES "
                             "('ES0103', 'B', '01', 1, 2, 2)")));
        QVERIFY(f02().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES0103', '0103', '02')")));
        QPointer<frmMadres> card = fCard(S("ES01"));
        QPointer<frmPartos> f = fAbre(card);
        QVERIFY(f);
        f->Campo[1]->setText(S("22/03/2020"));
        f->Campo[3]->setText(S("01"));
        f->Campo[6]->setText(S("28/12/2020"));
        f->pHabilitaCamposParto();
        f->Campo[7]->setText(S("3"));
        f->Campo[11]->setText(S("01"));
        f->Campo[12]->setText(S("100"));
        pCriaTecleada(f, S("ES0103"), S("M"), QString(), S("170"));
        pCriaTecleada(f, S("ES0101"), S("M"), QString(), S("150"));
        pCriaTecleada(f, S("ES0102"), S("H"), QString(), S("140"));
        QCOMPARE(f->Grid->fModelo()->fNumFilas(), 3);
        const QStringList antes = fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("INSERT"), S("NEW.Codigo = 'ES0102'")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QVERIFY(guion.textos().last().startsWith(S("Error al insertar el histórico")));
        QCOMPARE(fVolcado(), antes);
        QVERIFY(f);
        QCOMPARE(f->Grid->fModelo()->fNumFilas(), 3);
        QCOMPARE(f->Campo[6]->text(), S("28/12/2020"));
        pQuitaRechazo(gConFiches(), S("HistGana"));
        guion.pEncola(Boton::Si);
        f->LPBoton(2);
        QTRY_VERIFY(!f);
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM Ganado WHERE Codigo IN ('ES0101', 'ES0102')")), S("2"));
        QCOMPARE(fValor(f02(), S("SELECT Kilos FROM Pesadas WHERE CodAnimal = 'ES0103'")), S("170"));
    }

    // The dam's last-calving date that cannot be written undoes the whole save, with its
    // message: no service and no calf line stored beside an old date; so does a delete.
    void ultimoPartoNoGrabado() {
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CabMadres"), S("UPDATE")));
        const auto quita = qScopeGuard([] { pQuitaRechazo(gConFiches(), S("CabMadres")); });
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        const PartosMadre::clsParto parto = fParto(S("ES01"), {fCria(S("ES0101"), S("MACHO"), 150)});
        QVERIFY(!fGraba(parto, false));
        QCOMPARE(guion.textos(), QStringList{S("Ocurrió un error en la actualización de fecha último Parto")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistPartos")), S("0"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LinMadres")), S("0"));
        // stored, then a delete whose date cannot be written keeps the service and its calf
        pQuitaRechazo(gConFiches(), S("CabMadres"));
        QVERIFY(fGraba(parto, false));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("CabMadres"), S("UPDATE")));
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        QVERIFY(!fBorra(S("ES01"), D("22/03/2020"), D("28/12/2020"), true));
        QCOMPARE(guion.textos(), QStringList{S("Se ha producido un error al borrar la ficha de la madre. La actualización "
                                               "no se llevará a cabo")});
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistPartos")), S("1"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM LinMadres")), S("1"));
    }

    // A weighing or a copy that fails undoes only itself: its message once the save is
    // committed, everything else stored.
    void pasosQueSiguen_data() {
        QTest::addColumn<bool>("copia");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("pesada") << false << S("Ocurrió un error en la captura de pesos ") << S("Error");
        QTest::newRow("copia") << true
                               << S("Ocurrió un error en la inserción del histórico de partos del Crotal ES0103\nDeberá "
                                    "introducir estos en la Explotación Destino")
                               << S("ERROR");
    }
    void pasosQueSiguen() {
        QFETCH(bool, copia);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, IdExp, NumHoja, NumLinea, NumRegis) "
                                        "VALUES ('ES0103', 'B', '01', 1, 2, 2)")));
        QVERIFY(f02().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES0103', '0103', '02')")));
        if (copia) QVERIFY(fRechazaEscrituras(f02(), S("LinMadres"), S("INSERT")));
        else QVERIFY(fRechazaEscrituras(gConFiches(), S("Pesadas"), S("INSERT"), S("NEW.CodAnimal = 'ES0101'")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        const bool grabado = fGraba(
            fParto(S("ES01"), {fCria(S("ES0101"), S("MACHO"), 150), fCria(S("ES0103"), S("MACHO"), 160)}), true);
        pQuitaRechazo(f02(), S("LinMadres"));
        pQuitaRechazo(gConFiches(), S("Pesadas"));
        QVERIFY(grabado);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(guion.dialogos().first().titulo, titulo);
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistPartos")), S("1"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistGana WHERE Codigo = 'ES0101'")), S("1"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM Pesadas WHERE CodAnimal = 'ES0101'")), copia ? S("1") : S("0"));
        QCOMPARE(fValor(f02(), S("SELECT COUNT(*) FROM Pesadas WHERE CodAnimal = 'ES0103'")), S("1"));
        QCOMPARE(fValor(f02(), S("SELECT COUNT(*) FROM LinMadres")), copia ? S("0") : S("1"));
    }

    // A refused delete of the calving's calf lines: the error shown, every row as it was, the
    // window open.
    void borradoRechazado() {
        QVERIFY(fServicio(S("ES01"), D("22/03/2020"), D("28/12/2020"), 1, {fCria(S("ES0101"), S("MACHO"), 0)}));
        QPointer<frmMadres> card = fCard(S("ES01"));
        QPointer<frmPartos> f = fAbre(card, D("22/03/2020"));
        QVERIFY(f);
        f->Campo[5]->setText(S("01/06/2020"));
        const QStringList antes = fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LinMadres"), S("DELETE")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::No);
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        pQuitaRechazo(gConFiches(), S("LinMadres"));
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QCOMPARE(fVolcado(), antes);
        QVERIFY(f);
    }

    // A process killed in the middle of a save leaves every row of both farms as it was.
    void procesoMatado() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (Codigo, Alta_Baja, IdExp, NumHoja, NumLinea, NumRegis) "
                                        "VALUES ('ES0102', 'B', '01', 1, 2, 2)")));
        QVERIFY(f02().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES0102', '0102', '02')")));
        const QStringList antes = fVolcado();
        QVERIFY(fMataEscritorRetenido(m_granja->fDatos().fCarpeta()));
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(), antes);
    }

    // Two processes saving calvings at once never share a weighing code or a book line.
    void dosProcesos() {
        QProcess a, b;
        for (QProcess* p : {&a, &b}) p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        a.start(QCoreApplication::applicationFilePath(), {S("--paralelo"), m_granja->fDatos().fCarpeta(), S("ES01"), S("100")});
        b.start(QCoreApplication::applicationFilePath(), {S("--paralelo"), m_granja->fDatos().fCarpeta(), S("ES02"), S("200")});
        for (QProcess* p : {&a, &b}) QVERIFY(fEsperaLinea(p, "listo"));
        for (QProcess* p : {&a, &b}) {
            p->write("y");
            p->closeWriteChannel();
        }
        for (QProcess* p : {&a, &b}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
        }
        const QVector<QStringList> codigos =
            fFilasTexto(gConFiches(), S("SELECT DISTINCT Cod FROM Pesadas ORDER BY Cod"));
        QCOMPARE(codigos.size(), 6);
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM Pesadas")), S("6"));
        QCOMPARE(fValor(S("SELECT COUNT(DISTINCT Cod) FROM Pesadas WHERE CodAnimal LIKE 'ES01%'")), S("3"));
        QCOMPARE(fValor(S("SELECT COUNT(*) FROM HistGana WHERE Codigo LIKE 'ES0_0_'")), S("6"));
        QCOMPARE(fValor(S("SELECT COUNT(DISTINCT NumLinea) FROM HistGana WHERE Codigo LIKE 'ES0_0_'")), S("6"));
        QCOMPARE(fValor(S("SELECT COUNT(DISTINCT NumRegis) FROM HistGana WHERE Codigo LIKE 'ES0_0_'")), S("6"));
        QCOMPARE(fValor(gConTablas(), S("SELECT NumLinea FROM ContadorHojas WHERE Explotacion = '01'")), S("11"));
    }

    // A quote in a calf's ear tag is a value like any other.
    void comilla() {
        QVERIFY(fGraba(fParto(S("ES01"), {fCria(S("ES'01"), S("MACHO"), 100)}), true));
        QCOMPARE(fValor(S("SELECT Codigo FROM Ganado WHERE CodMadre = 'ES01'")), S("ES'01"));
        QCOMPARE(fValor(S("SELECT CodHijo FROM LinMadres")), S("ES'01"));
        QCOMPARE(PartosMadre::fMadreDeCria(S("ES'01")), S("ES01"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    if (args.value(1) == QLatin1String("--paralelo")) return fParalelo(args);
    return fEjecutaEnMotores<tst_partos>(argc, argv);
}

#include "tst_partos.moc"
