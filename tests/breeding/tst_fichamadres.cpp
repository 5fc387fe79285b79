// The dam card through its window on both back-ends, opened through the window registry as the
// dam windows open it: a new dam from the census, the field checks, the calvings grid with its
// means, the date lists, the days of stay, the picture, the print, the save and the delete as
// one unit of work (a refused write, a process killed before the commit), and the calving
// window's place in it.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include "ProcesoHijo.h"
#include "clsAnfitrionPrueba.h"
#include "breeding/FichaMadres.h"
#include "breeding/ui/VentanasCria.h"
#include "breeding/ui/frmMadres.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/frmHistor.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(S(t), S("dd/MM/yyyy")); }
const QVariant kSinFecha = QVariant(QMetaType::fromType<QDate>());

const char* const kTablasMadre[] = {"CabMadres", "LinMadres", "HistPartos", "LinPrima",
                                    "LinSanea",  "ParamMadres", "Ganado",   "HistGana"};

// Every row of the tables a card save writes, in a fixed order, as texts.
QStringList fVolcado() {
    QStringList r;
    for (const char* t : {"CabMadres", "Ganado", "HistGana", "LinPrima", "LinSanea"})
        for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT * FROM %1 ORDER BY Codigo").arg(S(t))))
            r << S(t) + S(": ") + f.join(S("|"));
    return r;
}

// A dam card of farm 99.
void pFicha(const QString& codigo, const QVariant& nacimiento = D("01/01/2015"), const QVariant& alta = D("01/01/2020"),
            const QVariant& baja = kSinFecha) {
    QVERIFY(gConFiches().fEjecuta(
        S("INSERT INTO CabMadres (Codigo, FechaNac, Raza, FecAlta, DSOA, Procedencia, Lote, NumAbre, Sexo, MadeSN, "
          "FecUltParto, IdExp, RazaTrabajo, TipoAnimal, FechaBaja, SaneamientoSN, PrimaSN, Observaciones) "
          "VALUES (?, ?, '01', ?, 'G1', 'P1', 'L1', '0001', 'H', 'S', ?, '99', 'RT', 'TA', ?, 'N', 'N', '')"),
        {codigo, nacimiento, alta, nacimiento, baja}));
}

// A service of a dam (counts empty when null).
void pServicio(const QString& madre, const QDate& cubricion, const QString& tipo, const QString& estado,
               const QVariant& vivos, const QVariant& parto = kSinFecha) {
    QVERIFY(gConFiches().fEjecuta(
        S("INSERT INTO HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, FecControl, Estado, Vivos, "
          "Muertos, Adoptados, Retirados, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0, '99')"),
        {madre, cubricion, tipo, parto, cubricion.addDays(80), estado.isNull() ? QVariant() : QVariant(estado),
         vivos}));
}

// An animal of the census with its entry line.
void pCenso(const QString& codigo, const QString& sexo) {
    QVERIFY(gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, GuiaAlta, NumAbre, NumLote, Procedencia, "
          "IdExp, Observa) VALUES (?, ?, ?, '01', ?, 'GA7', '7777', 'L1', 'P1', '99', '')"),
        {codigo, D("01/01/2015"), sexo, D("01/03/2019")}));
    QVERIFY(gConFiches().fEjecuta(
        S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, Raza, NumHoja, NumLinea, NumRegis, "
          "IdExp, Fecha, Observa) VALUES (?, 'A', ?, ?, ?, '01', 1, 1, 1, '99', ?, '')"),
        {codigo, D("01/03/2019"), D("01/01/2015"), sexo, D("01/03/2019")}));
}

void pParametros() {
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ParamMadres (codigo, EdadMadre, FecSanea, FecPrima, EdadParto, IdExp) "
                                    "VALUES ('99', 24, ?, ?, 10, '99')"),
                                  {D("01/01/2024"), D("01/02/2024")}));
}

QString fTexto(const QString& sql, const QVariantList& v = {}) {
    QString r;
    gConFiches().fDameValor(sql, v, r);
    return r;
}

// The child process of the killed save: the card saved inside a unit that stays open.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    FichaMadres::clsFicha f;
    for (int i = 0; i < FichaMadres::NumCampos; ++i) f.campos << QString();
    f.campos[0] = S("ES01");
    f.campos[1] = S("01/01/2015");
    f.campos[3] = S("01");
    f.campos[4] = S("01/01/2020");
    f.campos[12] = S("S");
    f.campos[14] = S("CAMBIADA");
    f.primas = {S("01/02/2005")};
    f.saneamientos = {S("03/04/2006")};
    QString error;
    clsErrorBD errorBD;
    if (!FichaMadres::fGraba(f, error, errorBD)) return 5;
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}

// A calving window stand-in, registered by a test: it records the request and waits for the
// card as the calving window does.
struct clsPeticionRecibida {
    clsPeticionVentana peticion;
    QPointer<QWidget> ventana;
};
clsPeticionRecibida& fRecibida() {
    static clsPeticionRecibida r;
    return r;
}

}  // namespace

class tst_fichaMadres : public QObject {
    Q_OBJECT
public:
    explicit tst_fichaMadres(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;

    // The card as the dam windows open it: on a dam (empty: new dams), waited for by `opener`.
    frmMadres* fAbre(const QString& codigo, QWidget* opener = nullptr) {
        clsPeticionVentana p;
        p.ventana = S("frmMadres");
        p.ElCodigo = codigo;
        p.leLlaman = opener != nullptr;
        p.fForm = opener;
        auto* f = qobject_cast<frmMadres*>(clsRegistroVentanas::fCrea(p));
        if (f) f->pMuestra();
        return f;
    }
    void pVerifica(frmMadres* f, int campo, const QString& texto, const QString& mensaje,
                   const QString& tipo = S("LostFocus")) {
        clsMensajesGuion guion;
        if (!mensaje.isEmpty()) guion.pEncola(Boton::Aceptar);
        f->Campo[campo]->setText(texto);
        bool ack = true;
        f->LPVerifCampo(tipo, campo, ack);
        QCOMPARE(ack, mensaje.isEmpty());
        QCOMPARE(guion.textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    }
    static QStringList fItems(QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        QString error;
        m_datos = fCreaDatosMaestros(error, m_motor);
        QVERIFY2(m_datos, qPrintable(error));
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        gConfiguracion().Teclas(1) = 115;  // F4, the accept key the program sets at start
        pRegistraVentanasCria();
        pRegistraVentanasRebano();
        for (const char* t : {"Razas", "Procedencias", "Lotes", "RazaTra", "TipoAnimal"})
            QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre, Abreviatura) VALUES ('01', 'Retinta', 'RT')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre, Abreviatura) VALUES ('P1', 'Feria', 'F')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre, Abreviatura) VALUES ('L1', 'Nave', 'N')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO RazaTra (Codigo, Nombre, Abreviatura) VALUES "
                                        "('RT', 'Cruce de carne con nombre muy largo', 'CR')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TipoAnimal (Codigo, Nombre, Abreviatura) VALUES ('TA', 'Nodriza', 'N')")));
    }
    void cleanupTestCase() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QLocale::setDefault(QLocale::c());
        m_datos.reset();
        pCierraSesionPrueba();
    }
    void init() {
        for (const char* t : kTablasMadre) QVERIFY2(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)), t);
    }
    void cleanup() {
        for (const char* t : {"LinSanea", "CabMadres", "LinPrima"}) pQuitaRechazo(gConFiches(), S(t));
        clsRegistroVentanas::pQuita(S("frmPartos"));
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }

    // A new card: new-record mode, the last-calving date locked until its button.
    void fichaNueva() {
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(QString());
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Maestro de Madres."));
        QCOMPARE(f->Tag, 128);
        QCOMPARE(f->Campo.size(), 21);
        QVERIFY(f->Campo[0]->isEnabled());
        QVERIFY(!f->Campo[13]->isEnabled());
        QTest::mouseClick(f->XpButton1, Qt::LeftButton);
        QVERIFY(f->Campo[13]->isEnabled());
        QVERIFY(f->fDesbloqueado());
        // a new card holds no stored dam: delete asks nothing and removes nothing
        pFicha(S("ES09"));
        f->LPBoton(3);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CabMadres")), 1);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The main path: a census animal typed as a new dam, its history saying male, the question
    // answered Yes; the card fills from the census, dates are typed, and tabbing past the last
    // field saves the card with its dates, census and history copies.
    void nuevaDesdeCenso() {
        pCenso(S("ES0001"), S("M"));
        pParametros();
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(QString());
        QVERIFY(f);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTRY_COMPARE(QApplication::focusWidget(), f->Campo[0]);
        guion.pEncola(Boton::Si);
        QTest::keyClicks(QApplication::focusWidget(), S("es0001"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Este crotal no es HEMBRA \n¿Desea Continuar (S/N)?")});
        // the core's question as the message dialog puts it
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(guion.dialogos().first().icono, Icono::Aviso);
        QCOMPARE(guion.dialogos().first().botones, Boton::SiNo);
        QCOMPARE(guion.dialogos().first().botonDefecto, 1);
        QCOMPARE(f->Campo[0]->text(), S("ES0001"));
        QCOMPARE(QApplication::focusWidget(), f->Campo[1]);
        QCOMPARE(f->Campo[1]->text(), S("01/01/2015"));
        QCOMPARE(f->Campo[3]->text(), S("01"));
        QCOMPARE(f->lblRaza->text(), S("Retinta"));
        QCOMPARE(f->Campo[4]->text(), S("01/03/2019"));
        QCOMPARE(f->Campo[5]->text(), S("GA7"));
        QCOMPARE(f->Campo[2]->text(), S("7777"));
        QCOMPARE(f->Campo[7]->text(), S("L1"));
        QCOMPARE(f->lblLote->text(), S("Nave"));
        QCOMPARE(f->lblProce->text(), S("Feria"));
        QCOMPARE(f->Campo[11]->text(), S("M"));
        QVERIFY(f->Label5->isVisible());
        QCOMPARE(f->Label5->text(), S("MACHO"));
        // to the sanitation entry box, a short date, then the premium box
        for (int i = 1; i < FichaMadres::CampoSaneamiento; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->Campo[FichaMadres::CampoSaneamiento]);
        QTest::keyClicks(QApplication::focusWidget(), S("150320"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(fItems(f->cmbSanea), QStringList{S("15/03/2020")});
        QVERIFY(f->Campo[FichaMadres::CampoSaneamiento]->text().isEmpty());
        QTest::keyClicks(QApplication::focusWidget(), S("010205"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(fItems(f->cmbPrimas), QStringList{S("01/02/2005")});
        QCOMPARE(f->cmbPrimas->currentIndex(), 0);
        QVERIFY(f->Campo[FichaMadres::CampoPrima]->text().isEmpty());
        // sex, dam flag (empty: "S"), the locked date skipped, the remarks
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f->Campo[12]->text(), S("S"));
        QCOMPARE(QApplication::focusWidget(), f->Campo[14]);
        QTest::keyClicks(QApplication::focusWidget(), S("BUENA MADRE"));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Si);
        while (QApplication::focusWidget() != f->ElUltimo && QApplication::focusWidget() != f->Campo[0])
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(guion.textos(), (QStringList{S("Este crotal no es HEMBRA \n¿Desea Continuar (S/N)?"),
                                              S("¿Conforme con los datos (S/N)?"),
                                              S("Este crotal no es HEMBRA \n¿Desea Continuar (S/N)?")}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, FechaNac, Raza, FecAlta, DSOA, Procedencia, Lote, NumAbre, "
                                             "Sexo, MadeSN, PrimaSN, SaneamientoSN, Observaciones, IdExp FROM CabMadres")),
                 (QVector<QStringList>{{S("ES0001"), S("01/01/2015"), S("01"), S("01/03/2019"), S("GA7"), S("P1"), S("L1"),
                                        S("7777"), S("M"), S("S"), S("S"), S("S"), S("BUENA MADRE"), S("99")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, NumAbre, FecPrima, IdExp FROM LinPrima")),
                 (QVector<QStringList>{{S("ES0001"), S("7777"), S("01/02/2005"), S("99")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FecSanea FROM LinSanea")), (QVector<QStringList>{{S("15/03/2020")}}));
        QCOMPARE(fTexto(S("SELECT Observa FROM Ganado")), S("BUENA MADRE"));
        QCOMPARE(fTexto(S("SELECT Observa FROM HistGana")), S("BUENA MADRE"));
        // the card is emptied for the next dam
        QCOMPARE(f->Tag, 128);
        QVERIFY(f->Campo[0]->text().isEmpty());
        QVERIFY(f->Campo[0]->isEnabled());
        QCOMPARE(f->cmbPrimas->count(), 0);
        QCOMPARE(QApplication::focusWidget(), f->Campo[0]);
    }

    // The code of a new dam: empty, in the census with a card, without parameters, outside the census.
    void codigoNuevo_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("censo");
        QTest::addColumn<bool>("ficha");
        QTest::addColumn<bool>("parametros");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("vacío") << S(" ") << false << false << true << S("Este campo no puede ser vacio");
        QTest::newRow("con ficha") << S("ES0002") << true << true << true << S("Código ya existe");
        QTest::newRow("sin parámetros") << S("ES0002") << true << false << false
                                        << S("Debe definir los Parámetros de las madres");
        QTest::newRow("fuera del censo") << S("ES0003") << false << false << false << QString();
    }
    void codigoNuevo() {
        QFETCH(QString, codigo);
        QFETCH(bool, censo);
        QFETCH(bool, ficha);
        QFETCH(bool, parametros);
        QFETCH(QString, mensaje);
        if (censo) pCenso(codigo, S("H"));
        if (ficha) pFicha(codigo);
        if (parametros) pParametros();
        QPointer<frmMadres> f = fAbre(QString());
        QVERIFY(f);
        pVerifica(f, 0, codigo, mensaje);
        if (mensaje.isEmpty()) QVERIFY(f->Campo[1]->text().isEmpty());
    }

    // The grid: one row per service, latest first; the means under the counts (whole part of
    // the total over the rows read); the state and the service type as shown.
    void rejilla_data() {
        QTest::addColumn<QVariantList>("vivos");
        QTest::addColumn<QString>("media");
        QTest::newRow("1, 1, 2") << QVariantList{1, 1, 2} << S("1");
        QTest::newRow("1 y vacío") << QVariantList{1, QVariant()} << S("0");
        QTest::newRow("3 y 4") << QVariantList{3, 4} << S("3");
    }
    void rejilla() {
        QFETCH(QVariantList, vivos);
        QFETCH(QString, media);
        pFicha(S("ES01"));
        const char* estados[] = {"S", "N", nullptr};
        for (int i = 0; i < vivos.size(); ++i)
            pServicio(S("ES01"), D("01/01/2020").addYears(i), i == 0 ? S("09") : S("01"),
                      estados[i] ? S(estados[i]) : QString(), vivos[i], D("01/10/2020").addYears(i));
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(S("ES01"));
        QVERIFY(f);
        clsModeloReport* m = f->elGrid->fModelo();
        QCOMPARE(m->fNumFilas(), vivos.size());
        QCOMPARE(m->fColumnas().size(), 10);
        QCOMPARE(m->fColumnas()[1].caption, S("Tipo Cubrición"));
        const int ultima = static_cast<int>(vivos.size()) - 1;
        // the latest service first
        QCOMPARE(m->fTexto(0, 0), D("01/01/2020").addYears(ultima).toString(S("dd/MM/yyyy")));
        QCOMPARE(m->fTexto(ultima, 1), S("09"));
        QCOMPARE(m->fTexto(ultima, 3), S("Llena"));
        if (vivos.size() > 2) {
            QCOMPARE(m->fTexto(1, 1), S("MONTA NATURAL"));
            QCOMPARE(m->fTexto(1, 3), S("Vacía"));
            QCOMPARE(m->fTexto(0, 3), QString());
        }
        QVERIFY(m->fHayPie());
        QCOMPARE(m->fPie(1), S("Medias de partos"));
        QCOMPARE(m->fPie(5), media);
        QCOMPARE(m->fPie(6), S("0"));
        QCOMPARE(m->fAlineacionPie(5) & Qt::AlignRight, Qt::AlignRight);
        // the footer's caption shows whole under its column, in the grid's bold face
        QFont negrita = f->elGrid->font();
        negrita.setBold(true);
        QVERIFY(f->elGrid->columnWidth(1) > QFontMetrics(negrita).horizontalAdvance(S("Medias de partos")));
        // the footer stays last whatever the order
        m->pOrdena(0, Qt::AscendingOrder);
        QCOMPARE(m->index(m->rowCount() - 1, 1).data().toString(), S("Medias de partos"));
        QCOMPARE(m->fFilaDe(m->index(m->rowCount() - 1, 0)), -1);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The services cannot be read: the reason is said and no half grid is left.
    void rejillaSinLectura() {
        pFicha(S("ES01"));
        pServicio(S("ES01"), D("01/01/2020"), S("01"), S("S"), 1, D("01/10/2020"));
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(S("ES01"));
        QVERIFY(f);
        QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 1);
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("ALTER TABLE HistPartos RENAME TO HistPartosFuera")));
        const auto vuelve = qScopeGuard([&c] { c.fEjecuta(S("ALTER TABLE HistPartosFuera RENAME TO HistPartos")); });
        guion.pEncola(Boton::Aceptar);
        f->pActualizaGrid();
        QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 0);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(guion.dialogos().first().mensaje, S("Ocurrió un error en la carga de Datos"));
    }

    // The dam flag against the services; the load, the origin name and the days of stay.
    void comprobaciones() {
        pFicha(S("ES01"), D("01/01/2015"), D("01/01/2020"), D("31/01/2020"));
        pFicha(S("ES02"), D("01/01/2015"), D("01/01/2020"));
        pServicio(S("ES01"), D("01/01/2021"), S("01"), S("S"), 1);
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(S("ES01"));
        QVERIFY(f);
        QVERIFY(!f->Campo[0]->isEnabled());
        QCOMPARE(f->Tag, 0);
        QCOMPARE(f->lblDiasEstancia->text(), S("30 días de estancia en al explotación "));
        QCOMPARE(f->lblRaza->text(), S("RETINTA"));
        QCOMPARE(f->lblLote->text(), S("NAVE"));
        QCOMPARE(f->lblRazaTra->text(), S("CRUCE DE CARNE CON NOMBRE MUY"));
        QCOMPARE(f->lblTipoAinimal->text(), S("NODRIZA"));
        QVERIFY(f->lblProce->text().isEmpty());
        QVERIFY(!f->Label5->isVisible());
        QVERIFY(guion.dialogos().isEmpty());
        pVerifica(f, 6, S("P1"), QString());
        QCOMPARE(f->lblProce->text(), S("FERIA"));
        pVerifica(f, 12, S("n"), S("No puede asignar a esta ficha el calificativo de No madre porque tiene crías introducidas"));
        pVerifica(f, 12, S("X"), S("Debe ser S -> Si ó N -> No"));
        pVerifica(f, 12, QString(), QString());
        QCOMPARE(f->Campo[12]->text(), S("S"));
        pVerifica(f, 3, QString(), S("Campo raza obligatorio"));
        pVerifica(f, 3, S("99"), QString());
        QVERIFY(f->lblRaza->text().isEmpty());
        pVerifica(f, 19, S("zz"), S("Raza de Trabajo no Existe"));
        pVerifica(f, 20, S("zz"), S("Tipo de Animal no Existe"));
        pVerifica(f, 13, S("31/02/2020"), S("Formato de Fecha Incorrecto"));
        pVerifica(f, 1, S("150115"), QString());
        QCOMPARE(f->Campo[1]->text(), S("15/01/2015"));
        pVerifica(f, 11, S("M"), QString());
        QVERIFY(f->Label5->isVisible());
        f->close();
        // without services "N" is taken; without an exit the stay runs to today
        QPointer<frmMadres> g = fAbre(S("ES02"));
        QVERIFY(g);
        pVerifica(g, 12, S("N"), QString());
        QCOMPARE(g->lblDiasEstancia->text(),
                 QString::number(D("01/01/2020").daysTo(QDate::currentDate())) + S(" días de estancia en al explotación "));
        // the unlock of the fields
        g->Campo[5]->setEnabled(false);
        QTest::mouseClick(g->XpButton2, Qt::LeftButton);
        for (int i = 1; i <= 13; ++i) QVERIFY(g->Campo[i]->isEnabled());
    }

    // Dates never written hold the date columns' first value (01/01/1900): the card's save leaves
    // the exit date out, and a calving may have no abortion date. Reopened, the card shows no
    // exit date and counts the stay to today; the calving's abortion cell is empty; each date
    // column of the grid is wide enough for a whole date.
    void fechasNoEscritas() {
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(QString());
        QVERIFY(f);
        for (const auto& [campo, texto] : {std::pair{0, "ES05"}, {1, "01/01/2015"}, {3, "01"}, {4, "01/01/2020"}, {12, "S"}})
            f->Campo[campo]->setText(S(texto));
        f->LPBoton(2);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QVariant baja;
        QVERIFY(gConFiches().fDameValorV(S("SELECT FechaBaja FROM CabMadres WHERE Codigo = ?"), {S("ES05")}, baja));
        QCOMPARE(fFechaDeValor(baja), QDate(1900, 1, 1));
        pServicio(S("ES05"), D("01/01/2021"), S("01"), S("S"), 1, D("01/10/2021"));
        f->close();
        QPointer<frmMadres> g = fAbre(S("ES05"));
        QVERIFY(g);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(g->Campo[15]->text(), QString());
        QCOMPARE(g->lblDiasEstancia->text(),
                 QString::number(D("01/01/2020").daysTo(QDate::currentDate())) + S(" días de estancia en al explotación "));
        clsModeloReport* m = g->elGrid->fModelo();
        QCOMPARE(m->fNumFilas(), 1);
        QCOMPARE(m->fTexto(0, 4), S("01/10/2021"));
        QCOMPARE(m->fTexto(0, 9), QString());
        const int fecha = g->elGrid->fontMetrics().horizontalAdvance(S("28/08/2020"));
        for (int c : {0, 2, 4, 9}) QVERIFY2(g->elGrid->columnWidth(c) > fecha, qPrintable(m->fColumnas()[c].caption));
    }

    // A card without birth or entry date: the load says so, and the save refuses it.
    void fechasVacias() {
        pFicha(S("ES01"), kSinFecha, kSinFecha);
        const QStringList antes = fVolcado();
        clsMensajesGuion guion;
        guion.pEncolaVarias(2, Boton::Aceptar);
        QPointer<frmMadres> f = fAbre(S("ES01"));
        QVERIFY(f);
        QCOMPARE(guion.textos(), (QStringList{S("Formato de Fecha Incorrecto"), S("Formato de Fecha Incorrecto")}));
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        f->Campo[14]->setText(S("NUEVA"));
        f->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Formato de Fecha Incorrecto")});
        QCOMPARE(f->focusWidget(), f->Campo[1]);
        QCOMPARE(fVolcado(), antes);
    }

    // The date lists: removing a date asks; the next save writes the lists whole; an empty premium
    // list leaves the flag "N"; one date twice refuses the whole save.
    void listasFechas() {
        pFicha(S("ES01"));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinPrima (Codigo, NumAbre, FecPrima, IdExp) VALUES "
                                        "('ES01', '0001', ?, '99'), ('ES01', '0001', ?, '99')"),
                                      {D("01/02/2005"), D("01/02/2004")}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES "
                                        "('ES01', '0001', ?, '99')"),
                                      {D("03/04/2006")}));
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(S("ES01"));
        QVERIFY(f);
        QCOMPARE(fItems(f->cmbPrimas), (QStringList{S("01/02/2004"), S("01/02/2005")}));
        QCOMPARE(f->cmbPrimas->currentIndex(), 1);
        guion.pEncola(Boton::No);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Desea elimar la fecha seleccionada (S/N)?")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(f->cmbPrimas->count(), 2);
        guion.pEncola(Boton::Si);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(fItems(f->cmbPrimas), QStringList{S("01/02/2004")});
        QCOMPARE(f->cmbPrimas->currentIndex(), 0);
        guion.pEncola(Boton::Si);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(f->cmbPrimas->count(), 0);
        QCOMPARE(f->cmbPrimas->currentIndex(), -1);
        // an empty list asks nothing
        guion.pLimpia();
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QVERIFY(guion.dialogos().isEmpty());
        f->LPBoton(2);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fCuentaFilas(gConFiches(), S("LinPrima")), 0);
        QCOMPARE(fTexto(S("SELECT PrimaSN FROM CabMadres")), S("N"));
        QCOMPARE(fTexto(S("SELECT SaneamientoSN FROM CabMadres")), S("S"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("LinSanea")), 1);
        // one date twice
        pVerifica(f, FichaMadres::CampoPrima, S("010205"), QString());
        pVerifica(f, FichaMadres::CampoPrima, S("01/02/2005"), QString());
        f->Campo[14]->setText(S("NO SE GUARDA"));
        const QStringList antes = fVolcado();
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.textos(),
                 QStringList{S("Error al introducir La fecha de Prima 01/02/2005. La Actualización no se llevará a cabo.")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fVolcado(), antes);
    }

    // A refused sanitation insert, a refused card write: every row as it was, the message shown.
    void todoONada_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("LinSanea") << S("LinSanea") << S("INSERT")
                                  << S("Error al introducir La fecha de Saneamiento 03/04/2006. La Actualización no se "
                                       "llevará a cabo.");
        QTest::newRow("CabMadres") << S("CabMadres") << S("UPDATE") << QString();
    }
    void todoONada() {
        QFETCH(QString, tabla);
        QFETCH(QString, evento);
        QFETCH(QString, mensaje);
        pCenso(S("ES01"), S("H"));
        pFicha(S("ES01"));
        QPointer<frmMadres> f = fAbre(S("ES01"));
        QVERIFY(f);
        f->Campo[14]->setText(S("CAMBIADA"));
        f->Campo[16]->setText(S("A1"));
        pVerifica(f, FichaMadres::CampoPrima, S("010205"), QString());
        pVerifica(f, FichaMadres::CampoSaneamiento, S("030406"), QString());
        const QStringList antes = fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), tabla, evento));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        if (!mensaje.isEmpty()) QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(fVolcado(), antes);
        // once the refusal goes the same save stores all of it
        pQuitaRechazo(gConFiches(), tabla);
        f->LPBoton(2);
        QCOMPARE(fTexto(S("SELECT Observaciones FROM CabMadres")), S("CAMBIADA"));
        QCOMPARE(fTexto(S("SELECT CodAsoc1 FROM Ganado")), S("A1"));
        QCOMPARE(fTexto(S("SELECT CodAsoc1 FROM HistGana")), S("A1"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("LinSanea")), 1);
        QCOMPARE(fCuentaFilas(gConFiches(), S("LinPrima")), 1);
    }

    // A process killed in the middle of a card save leaves every row as it was.
    void procesoMatado() {
        pCenso(S("ES01"), S("H"));
        pFicha(S("ES01"));
        const QStringList antes = fVolcado();
        QVERIFY(fMataEscritorRetenido(m_datos->fCarpeta()));
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(), antes);
    }

    // The delete: No changes nothing; Yes removes the calves' lines, services, dates and card,
    // closes the card and enables the opener again.
    void borra() {
        pFicha(S("ES01"));
        pFicha(S("ES02"));
        pServicio(S("ES01"), D("01/01/2021"), S("01"), S("S"), 1);
        pServicio(S("ES02"), D("01/01/2021"), S("01"), S("S"), 1);
        for (const char* m : {"ES01", "ES02"}) {
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, IdExp) VALUES (?, ?, ?, '99')"),
                                          {S(m), S(m) + S("H"), D("01/10/2021")}));
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinPrima (Codigo, NumAbre, FecPrima, IdExp) VALUES (?, '1', ?, '99')"),
                                          {S(m), D("01/02/2005")}));
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES (?, '1', ?, '99')"),
                                          {S(m), D("01/02/2005")}));
        }
        QWidget opener;
        opener.show();
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(S("ES01"), &opener);
        QVERIFY(f);
        QVERIFY(!opener.isEnabled());
        guion.pEncola(Boton::No);
        f->LPBoton(3);
        QCOMPARE(guion.textos(), QStringList{S(" ¿Desea Borrar esta Ficha ? ")});
        QCOMPARE(fCuentaFilas(gConFiches(), S("CabMadres")), 2);
        guion.pEncola(Boton::Si);
        f->LPBoton(3);
        QTRY_VERIFY(!f);
        QVERIFY(opener.isEnabled());
        for (const auto& [tabla, columna] : {QPair<const char*, const char*>{"LinMadres", "Codigo"},
                                             {"HistPartos", "NumMadre"}, {"LinPrima", "Codigo"},
                                             {"LinSanea", "Codigo"}, {"CabMadres", "Codigo"}}) {
            QCOMPARE(fCuentaFilas(gConFiches(), S("%1 WHERE %2 = 'ES01'").arg(S(tabla), S(columna))), 0);
            QCOMPARE(fCuentaFilas(gConFiches(), S("%1 WHERE %2 = 'ES02'").arg(S(tabla), S(columna))), 1);
        }
        // a refused delete leaves the card and its rows
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LinSanea"), S("DELETE")));
        QPointer<frmMadres> g = fAbre(S("ES02"));
        QVERIFY(g);
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        g->LPBoton(3);
        QCOMPARE(guion.textos().last(),
                 S("Se ha producido un error al borrar la ficha de la madre. La actualización no se llevará a cabo"));
        QVERIFY(g && g->isVisible());
        QCOMPARE(fCuentaFilas(gConFiches(), S("LinMadres WHERE Codigo = 'ES02'")), 1);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CabMadres")), 1);
    }

    // A quote in a dam's code is a value like any other: loaded, saved and deleted.
    void comilla() {
        const QString codigo = S("ES'01");
        pFicha(codigo);
        pServicio(codigo, D("01/01/2021"), S("01"), S("S"), 2);
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(codigo);
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), codigo);
        QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 1);
        f->Campo[14]->setText(S("O'NEILL"));
        f->LPBoton(2);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fTexto(S("SELECT Observaciones FROM CabMadres WHERE Codigo = ?"), {codigo}), S("O'NEILL"));
        guion.pEncola(Boton::Si);
        f->LPBoton(3);
        QTRY_VERIFY(!f);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CabMadres")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistPartos")), 0);
    }

    // The picture of the dam: shown scaled to the box; none without its file; a code that could
    // name another file reads none.
    void imagen() {
        QDir programa(fCarpetaPrograma());
        QVERIFY(programa.mkpath(S("IMAGENES")));
        QImage foto(400, 200, QImage::Format_RGB32);
        foto.fill(Qt::darkGreen);
        QVERIFY(foto.save(programa.filePath(S("IMAGENES/es01.JPG")), "JPG"));
        QVERIFY(foto.save(programa.filePath(S("x.jpg")), "JPG"));
        pFicha(S("ES01"));
        pFicha(S("ES02"));
        pFicha(S("../x"));
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(S("ES01"));
        QVERIFY(f);
        QVERIFY(!f->Imagen->pixmap().isNull());
        const int ancho = f->Imagen->width();
        QCOMPARE(f->Imagen->pixmap().width(), 400 * (ancho * 100 / 400) / 100);
        QCOMPARE(f->PicImagen->height(), f->Imagen->pixmap().height());
        QCOMPARE(f->Imagen->pixmap().height(), 200 * (ancho * 100 / 400) / 100);
        for (const char* codigo : {"ES02", "../x"}) {
            QPointer<frmMadres> g = fAbre(S(codigo));
            QVERIFY(g);
            QVERIFY(g->Imagen->pixmap().isNull());
        }
        QVERIFY(FichaMadres::fRutaImagen(S("..\\x")).isEmpty());
        QVERIFY(guion.dialogos().isEmpty());
        QDir(programa.filePath(S("IMAGENES"))).removeRecursively();
        QFile::remove(programa.filePath(S("x.jpg")));
    }

    // The card's print: the card, her services and her sanitation dates on one page, with the
    // holder's data of the farm.
    void impresion() {
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET NombreTitular = 'ANA TITULAR', Codigo_oficial = "
                                          "'ES990001' WHERE Id = '99'")));
        gConfiguracion().NombreExplotacion = S("GRANJA NOVENTA");
        pFicha(S("ES01"));
        pFicha(S("ES02"));
        pServicio(S("ES01"), D("01/01/2021"), S("01"), S("S"), 2, D("01/10/2021"));
        pServicio(S("ES02"), D("05/05/2019"), S("01"), S("S"), 1);
        for (const char* fecha : {"03/04/2006", "04/05/2007"})
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES ('ES01', '1', ?, '99')"),
                                          {D(fecha)}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES ('ES02', '1', ?, '99')"),
                                      {D("09/09/2009")}));
        clsMensajesGuion guion;
        QTemporaryDir salida;
        QPointer<frmMadres> f = fAbre(S("ES01"));
        QVERIFY(f);
        f->mRutaExporta = QDir(salida.path()).filePath(S("ficha"));
        f->LPBoton(6);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        const QString pdf = f->mRutaExporta + S(".pdf");
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 1);
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        for (const char* t : {"FICHA DE MADRE", "GRANJA NOVENTA", "ES990001", "ANA TITULAR", "ES01", "Retinta",
                              "01/01/2021", "01/10/2021", "Llena", "FECHAS DE SANEAMIENTO", "03/04/2006", "04/05/2007"})
            QVERIFY2(texto.contains(S(t)), qPrintable(S(t) + S(" in:\n") + texto));
        for (const char* t : {"ES02", "05/05/2019", "09/09/2009"}) QVERIFY2(!texto.contains(S(t)), t);
    }

    // "Ir Ficha de Censo" opens the history card on the dam; the card waits for it.
    void fichaCenso() {
        pFicha(S("ES01"));
        pCenso(S("ES01"), S("H"));
        clsMensajesGuion guion;
        QPointer<frmMadres> f = fAbre(S("ES01"));
        QVERIFY(f);
        QVERIFY(f->TaskPanel->fEnlaceHabilitado(0, 1));
        QCOMPARE(f->TaskPanel->fTexto(0, 1), S("Ir Ficha de Censo"));
        // the history card's own checks of this bare history line (entry cause, origin)
        guion.pEncolaVarias(2, Boton::Aceptar);
        f->TaskPanel->pPulsa(0, 1);
        frmHistor* h = fVentanaAbierta<frmHistor>();
        QVERIFY(h);
        QCOMPARE(h->Campo[0]->text(), S("ES01"));
        QVERIFY(!f->isEnabled());
        h->close();
        QTRY_VERIFY(f->isEnabled());
    }

    // The calving window is offered once it is installed: a new service, the focused row or a
    // double-clicked row open it on the dam, and closing it reloads the grid.
    void ventanaPartos() {
        pFicha(S("ES01"));
        pServicio(S("ES01"), D("01/01/2021"), S("01"), S("S"), 1);
        clsMensajesGuion guion;
        // without the calving window the links wait for it
        clsRegistroVentanas::pQuita(S("frmPartos"));
        QPointer<frmMadres> sin = fAbre(S("ES01"));
        QVERIFY(sin);
        for (int i = 1; i <= 3; ++i) QVERIFY(!sin->TaskPanel->fEnlaceHabilitado(1, i));
        QCOMPARE(sin->TaskPanel->fTexto(1, 1), S("Nueva Fecundación "));
        sin->close();
        clsRegistroVentanas::pRegistra(S("frmPartos"), [](const clsPeticionVentana& p) -> QObject* {
            fRecibida().peticion = p;
            auto* w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            if (auto* opener = qobject_cast<QWidget*>(p.fForm.data())) {
                opener->setEnabled(false);
                QObject::connect(w, &QObject::destroyed, opener, [opener] { opener->setEnabled(true); });
            }
            fRecibida().ventana = w;
            return w;
        });
        QPointer<frmMadres> f = fAbre(S("ES01"));
        QVERIFY(f);
        for (int i = 1; i <= 3; ++i) QVERIFY(f->TaskPanel->fEnlaceHabilitado(1, i));
        f->TaskPanel->pPulsa(1, 1);
        QCOMPARE(fRecibida().peticion.ElCodigo, S(" Where NumMadre IS NULL"));
        QCOMPARE(fRecibida().peticion.laMadre, S("ES01"));
        QVERIFY(fRecibida().peticion.leLlaman);
        QCOMPARE(fRecibida().peticion.fForm.data(), f.data());
        QVERIFY(!f->isEnabled());
        // the service saved there shows when it closes
        pServicio(S("ES01"), D("01/01/2022"), S("02"), S("N"), 0);
        fRecibida().ventana->close();
        QTRY_COMPARE(f->elGrid->fModelo()->fNumFilas(), 2);
        QVERIFY(f->isEnabled());
        // a double-click on a row opens it on that service
        const QModelIndex fila = f->elGrid->fModelo()->fIndiceDe(1, 0);
        f->elGrid->scrollTo(fila);
        const QRect r = f->elGrid->visualRect(fila);
        QTest::mouseClick(f->elGrid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(f->elGrid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QCOMPARE(fRecibida().peticion.LaFecha, S("01/01/2021"));
        QCOMPARE(fRecibida().peticion.ElCodigo, S(" Where NumMadre = 'ES01' and FecCubricion = ") +
                                                    gConFiches().fFechaSQL(D("01/01/2021")));
        fRecibida().ventana->close();
        QTRY_VERIFY(f->isEnabled());
        // "Modificar Fecundación" opens the focused row
        f->elGrid->pSeleccionaFila(0);
        f->TaskPanel->pPulsa(1, 2);
        QCOMPARE(fRecibida().peticion.LaFecha, S("01/01/2022"));
        fRecibida().ventana->close();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_fichaMadres>(argc, argv);
}

#include "tst_fichamadres.moc"
