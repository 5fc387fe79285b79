// The mass disease capture driven offscreen from its command on both back-ends: the batch
// dialog typed and clicked as a user does, the disease record's rows, the filter panel and its
// checks, the grid, the disease tree, and the run (two diseases, refused rows, a dialog left
// without a veterinarian), with all-or-nothing per disease under a trigger and a killed process.

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "ProcesoHijo.h"
#include "clsDisparadorPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsCapturaPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsMensajesGuion.h"
#include "clsTratamientosPrueba.h"
#include "UsuarioPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "health/diseases/CapturaEnfermedades.h"
#include "health/diseases/clsEnfermedades.h"
#include "health/diseases/ui/VentanasEnfermedades.h"
#include "health/diseases/ui/frmCapEnfMasivas.h"
#include "health/diseases/ui/frmCapEnfer.h"
#include "framework/ui/frmHelp.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;

// One answer typed into the batch dialog: symptoms, measures, the veterinarian typed into its
// list (empty: none), the kind clicked (-1 none); `esc` leaves it with Esc instead.
struct Respuesta {
    QString sintoma = S("Tos"), medida = S("Aislar"), colegiado = S("V001");
    int clase = -1;
    bool esc = false;
};

// Types `r` into the batch dialog as a user does and clicks "Aceptar" (or presses Esc).
void pResponde(frmCapEnfer* d, const Respuesta& r) {
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d)) qWarning("dialog not active");
    if (r.esc) {
        QTest::keyClick(d->Campo[0], Qt::Key_Escape);
        return;
    }
    d->Campo[0]->setFocus();
    QTest::keyClicks(d->Campo[0], r.sintoma);
    QTest::keyClick(d->Campo[0], Qt::Key_Tab);
    QTest::keyClicks(d->Campo[1], r.medida);
    QTest::keyClick(d->Campo[1], Qt::Key_Tab);
    if (!r.colegiado.isEmpty()) QTest::keyClicks(d->cmbColegiados, r.colegiado);
    // on the round mark, where the button takes the click
    if (r.clase >= 0) QTest::mouseClick(d->lblEnferme[r.clase], Qt::LeftButton, {}, QPoint(6, d->lblEnferme[r.clase]->height() / 2));
    QTest::mouseClick(d->Boton[2], Qt::LeftButton);
}

// The real dialog answered from a queue each time it opens; `alAbrir` sees it first.
struct clsRespuestas {
    QList<Respuesta> cola;
    QStringList cabeceras;  // Label3 of every opening
    std::function<void(frmCapEnfer*)> alAbrir;
    QTimer temporizador;
    QPointer<frmCapEnfer> ultimo;
    clsRespuestas() {
        temporizador.setInterval(10);
        QObject::connect(&temporizador, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmCapEnfer*>(w); d && d->isVisible() && d != ultimo) {
                    ultimo = d;
                    cabeceras << d->Label3->text();
                    if (alAbrir) alAbrir(d);
                    if (!ultimo || !ultimo->isVisible()) return;
                    pResponde(d, cola.isEmpty() ? Respuesta{QString(), QString(), QString(), -1, true} : cola.takeFirst());
                    return;
                }
        });
        temporizador.start();
    }
};

// An animal's history line; with `censo` its census row too.
struct Animal {
    explicit Animal(const QString& c, const QDate& a = QDate(2024, 1, 10), const QDate& n = QDate(2023, 1, 1))
        : codigo(c), alta(a), nacido(n) {}
    QString codigo;
    QDate alta, nacido;
    QString sexo = S("M"), raza = S("R1"), causa = S("C1"), lote = S("L1"), procedencia = S("P1"), guia = S("GA1"),
            clave = S("K1"), serie = S("S1"), numAbre;
    QString tipo = S("A");  // 'B': an exit line with the fields below
    QDate baja;
    QString destino = S("P1"), causaBaja = S("C1"), guiaBaja = S("GB1");
    bool censo = true;
};

void pAnimal(const Animal& a) {
    clsConexionBD& f = gConFiches();
    const int n = D::fCuenta(S("SELECT COUNT(*) FROM HistGana"));
    const auto fecha = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); };
    const QString abre = a.numAbre.isEmpty() ? a.codigo.right(4) : a.numAbre;
    const bool b = a.tipo == QLatin1String("B");
    QVERIFY2(f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, Raza, "
                          "CausaAlta, NumLote, Procedencia, GuiaAlta, ClavControl, SerieLote, NumAbre, FechaBaja, Destino, "
                          "CausaBaja, GuiaBaja, IdExp) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '01')"),
                        {n + 1, a.codigo, a.tipo, fecha(a.alta), fecha(a.nacido), a.sexo, a.raza, a.causa, a.lote,
                         a.procedencia, a.guia, a.clave, a.serie, abre, fecha(b ? a.baja : QDate()),
                         b ? QVariant(a.destino) : QVariant(), b ? QVariant(a.causaBaja) : QVariant(),
                         b ? QVariant(a.guiaBaja) : QVariant()}),
             qPrintable(f.fUltimaDescripcion()));
    if (b || !a.censo) return;
    QVERIFY2(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, GuiaAlta, FechaAlt, FechaNac, "
                          "Provisional, NumHojCens, SerieLote) VALUES (?, ?, '01', ?, ?, ?, ?, ?, 'A', 1, ?)"),
                        {a.codigo, abre, a.sexo, a.raza, a.guia, fecha(a.alta), fecha(a.nacido), a.serie}),
             qPrintable(f.fUltimaDescripcion()));
}

// The batch dialog's double: every disease answered the same, with `veterinario`.
void pDialogoFijo(const QString& veterinario, const QString& clase = S("N")) {
    gEnganches().pCapEnfer = [veterinario, clase](QString& s, QString& m, const QString&, QString& v, QString& i) {
        s = S("Tos d'ayer");
        m = S("Aislar");
        v = veterinario;
        i = clase;
    };
}

QStringList fFilasEnfermedad(const QString& tipo = QString()) {
    QVector<QVector<QVariant>> filas;
    long n = 0;
    gConFiches().fDameMatriz(S("SELECT Codigo, TipEnfermedad, Sintomas, Medidas, Veterinario, Infeciosa FROM MantEnferme ") +
                                 (tipo.isEmpty() ? QString() : S("WHERE TipEnfermedad = ? ")) + S("ORDER BY Codigo, TipEnfermedad"),
                             tipo.isEmpty() ? QVariantList{} : QVariantList{tipo}, filas, n);
    QStringList r;
    for (const auto& f : filas) {
        QStringList c;
        for (const QVariant& v : f) c << v.toString();
        r << c.join(QLatin1Char('/'));
    }
    return r;
}

// The child process: captures diseases E001 and E002 for 50 animals and is held before the
// second disease's commit.
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    pDialogoFijo(S("V001"));
    clsCapturaEnfermedades c;
    c.fecha = S("01/03/2024");
    for (int i = 1; i <= 50; ++i) c.animales << S("ES%1").arg(i, 3, 10, QLatin1Char('0'));
    c.filas = 50;
    c.enfermedades = {S("E001"), S("E002")};
    c.progreso = [lote = 0](int hechos, int total) mutable {
        if (hechos == total && ++lote == 2) fRetieneHijo();
    };
    pIniciaCapturaEnfermedades(c);
    pCierraSesionPrueba();
    return 0;
}

}  // namespace

class tst_capenfmasivas : public QObject {
    Q_OBJECT
public:
    explicit tst_capenfmasivas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<D> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    bool fServidor() const { return m_motor == MotorBD::PostgreSQL; }

    frmCapEnfMasivas* fAbre() {
        pCierraVentanas<frmCapEnfMasivas>(m_anfitrion);
        return fAbreComando<frmCapEnfMasivas>(m_anfitrion, 1226);
    }
    static QStringList fCodigos(frmCapEnfMasivas* w) {
        QStringList r;
        const clsModeloReport* m = w->m_panel.elGrid->fModelo();
        for (int f = 0; f < m->fNumFilas(); ++f) r << m->fTexto(f, CeldaTrat::Codigo);
        return r;
    }
    static void pMenu(frmCapEnfMasivas* w, int grupo, int posicion) { w->m_panel.LISTA->pPulsa(grupo, posicion); }
    static void pMarcaNodo(frmCapEnfMasivas* w, const QString& clave) {
        QTreeWidgetItem* item = w->fNodo(clave);
        QVERIFY2(item, qPrintable(clave));
        const QRect r = w->m_panel.treLista->visualItemRect(item);
        QTest::mouseClick(w->m_panel.treLista->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Types `texto` into a filter and leaves it with Tab.
    static void pTeclea(frmCapEnfMasivas* w, int campo, const QString& texto) {
        w->Campo[campo]->setFocus();
        QTest::keyClicks(w->Campo[campo], texto);
        QTest::keyClick(w->Campo[campo], Qt::Key_Tab);
    }
    // Opens the real dialog for `nombre` through its hook, answered by `r`.
    static QStringList fDialogo(const Respuesta& r, const QString& nombre, QStringList previas = {},
                                std::function<void(frmCapEnfer*)> alAbrir = {}) {
        clsRespuestas respuestas;
        respuestas.cola << r;
        respuestas.alAbrir = std::move(alAbrir);
        while (previas.size() < 4) previas << S("antes");
        gEnganches().pCapEnfer(previas[0], previas[1], nombre, previas[2], previas[3]);
        return previas;
    }

private slots:
    void initTestCase() {
        if (fServidor() && !clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set: the server run is skipped");
        m_datos = std::make_unique<D>(m_motor);
        QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasEnfermedades();
        // the accept key, as the main window sets it at start
        gConfiguracion().Teclas(1) = 115;
    }
    void init() {
        QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError()));
        clsConexionBD& t = gConTablas();
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM MantEnferme")));
        QVERIFY(t.fEjecuta(S("DELETE FROM TipEnfermedades")));
        QVERIFY(t.fEjecuta(S("INSERT INTO TipEnfermedades (Codigo, Nombre) VALUES ('E001', 'Neumonía'), "
                             "('E002', 'Diarrea'), ('E003', 'Sarna')")));
        for (const char* tabla : {"Razas", "Causas", "Lotes", "Procedencias", "Claves"}) {
            QVERIFY(t.fEjecuta(S("DELETE FROM %1 WHERE Codigo IN (?, ?, ?, ?, ?)").arg(S(tabla)),
                               {S("R1"), S("R2"), S("C1"), S("C2"), S("L1")}));
            QVERIFY(t.fEjecuta(S("DELETE FROM %1 WHERE Codigo IN (?, ?, ?, ?, ?)").arg(S(tabla)),
                               {S("L2"), S("P1"), S("P2"), S("K1"), S("K2")}));
        }
        QVERIFY(t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('R1', 'Raza uno'), ('R2', 'Raza dos')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'Compra'), ('C2', 'Nacimiento')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('L1', 'Lote uno'), ('L2', 'Lote dos')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'Feria'), ('P2', 'Granja')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Claves (Codigo, Nombre) VALUES ('K1', 'Clave uno'), ('K2', 'Clave dos')")));
    }
    void cleanup() { pCierraVentanas<frmCapEnfMasivas>(m_anfitrion); }
    void cleanupTestCase() {
        pCierraVentanas<frmCapEnfMasivas>(m_anfitrion);
        m_datos.reset();
        pCierraSesionPrueba();
    }

    // The disease types that cannot be read: the window says so, its tree holds the root alone.
    void arbolIlegible() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE TipEnfermedades RENAME COLUMN Nombre TO NombreAparte")));
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE TipEnfermedades RENAME COLUMN NombreAparte TO Nombre")));
        QVERIFY(w);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(!guion.textos().first().trimmed().isEmpty());
        QCOMPARE(w->fNodos().size(), 0);
        // opened again once the table answers
        QPointer<frmCapEnfMasivas> otra = fAbre();
        QVERIFY(otra);
        QCOMPARE(otra->fNodos().size(), 3);
        QCOMPARE(guion.dialogos().size(), 1);
    }

    // ---- the batch dialog ----

    // "Enfermedades" of "Tablas Asociadas": a disease type made in the table it opens is in the
    // tree once that table closes, and what was ticked stays ticked.
    void tablaEnfermedades() {
        clsMensajesGuion guion;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        pMarcaNodo(w, S("ME002"));
        QVERIFY(!w->fNodo(S("ME004")));
        QList<long> comandos;
        QPointer<clsVentanaDatos> tabla = fVentanaDeComando([&] { pMenu(w, 1, 1); }, comandos);
        QCOMPARE(comandos, QList<long>{1225});
        QVERIFY(tabla);
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TipEnfermedades (Codigo, Nombre) VALUES ('E004', 'Tos')")));
        tabla->close();
        QTRY_VERIFY(w->fNodo(S("ME004")));
        QStringList marcadas;
        for (const clsNodoEnfermedad& n : w->fNodos())
            if (n.marcado) marcadas << n.clave;
        QCOMPARE(marcadas, QStringList{S("ME002")});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The kind clicked gives its letter; none chosen and "Otras" give "N"; the heading names
    // the disease in capitals, an unknown one nothing between the dashes.
    void dialogoClase_data() {
        QTest::addColumn<int>("clase");
        QTest::addColumn<QString>("letra");
        QTest::newRow("ninguna") << -1 << S("N");
        QTest::newRow("infecciosa") << 0 << S("I");
        QTest::newRow("parasitaria") << 1 << S("P");
        QTest::newRow("otras") << 2 << S("N");
    }
    void dialogoClase() {
        QFETCH(int, clase);
        QFETCH(QString, letra);
        clsMensajesGuion guion;
        Respuesta r;
        r.clase = clase;
        r.sintoma = S("Tos d'ayer");
        QString cabecera;
        const QStringList res = fDialogo(r, S("Neumonía"), {}, [&cabecera](frmCapEnfer* d) {
            cabecera = d->Label3->text();
            QVERIFY(d->Campo[0]->text().isEmpty());
            QCOMPARE(d->cmbColegiados->currentIndex(), 0);
            QCOMPARE(d->cmbColegiados->itemText(1), S("V001 | Ana Vet"));
            for (QRadioButton* b : d->lblEnferme) QVERIFY(!b->isChecked());
        });
        QCOMPARE(res, (QStringList{S("Tos d'ayer"), S("Aislar"), S("V001"), letra}));
        QCOMPARE(cabecera, S("--- Enfermedad NEUMONÍA ---"));
        QVERIFY(guion.dialogos().isEmpty());
        fDialogo(r, QString(), {}, [&cabecera](frmCapEnfer* d) { cabecera = d->Label3->text(); });
        QCOMPARE(cabecera, S("--- Enfermedad  ---"));
    }

    // Refusals keep the dialog open: empty symptoms; a veterinarian removed from the table after
    // the list was read. Esc then gives four empty answers, whatever the opening before gave.
    void dialogoRechazos() {
        clsMensajesGuion guion;
        guion.pEncolaVarias(2, Boton::Aceptar);
        QStringList mensajes;
        const QStringList res = fDialogo(Respuesta{}, S("Diarrea"), {}, [&](frmCapEnfer* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            QTest::mouseClick(d->Boton[2], Qt::LeftButton);
            mensajes = guion.textos();
            QVERIFY(d->isVisible());
            d->Campo[0]->setFocus();
            QTest::keyClicks(d->Campo[0], S("Tos"));
            QTest::keyClick(d->Campo[0], Qt::Key_Tab);
            QTest::keyClicks(d->Campo[1], S("Aislar"));
            QTest::keyClick(d->Campo[1], Qt::Key_Tab);
            QTest::keyClicks(d->cmbColegiados, S("V002"));
            QCOMPARE(d->Campo[2]->text(), S("V002"));
            QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Veterinarios WHERE Codigo = 'V002'")));
            QTest::mouseClick(d->Boton[2], Qt::LeftButton);
            mensajes = guion.textos();
            QVERIFY(d->isVisible());
            QTest::keyClick(d->cmbColegiados, Qt::Key_Escape);
        });
        QCOMPARE(mensajes, (QStringList{S("este dato debe ser obligatorio"), S("Colegiado no exite en la tabla")}));
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        // the queued answer was never typed: Esc left first
        QCOMPARE(res, (QStringList{QString(), QString(), QString(), QString()}));
        // an accepted opening, then Esc
        QCOMPARE(fDialogo(Respuesta{}, S("Diarrea")), (QStringList{S("Tos"), S("Aislar"), S("V001"), S("N")}));
        Respuesta esc;
        esc.esc = true;
        QCOMPARE(fDialogo(esc, S("Diarrea"), {S("Tos"), S("Aislar"), S("V001"), S("N")}),
                 (QStringList{QString(), QString(), QString(), QString()}));
    }

    // Tab from the last control reaches the end: the accept key's question, and Yes accepts.
    void dialogoTeclaFinal() {
        clsMensajesGuion guion;
        guion.pEncola(Boton::Si);
        const QStringList res = fDialogo(Respuesta{}, S("Sarna"), {}, [](frmCapEnfer* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            d->Campo[0]->setFocus();
            QTest::keyClicks(d->Campo[0], S("Picor"));
            QTest::keyClick(d->Campo[0], Qt::Key_Return);
            QTest::keyClicks(d->Campo[1], S("Banos"));
            QTest::keyClick(d->Campo[1], Qt::Key_Tab);
            QTest::keyClicks(d->cmbColegiados, S("V003"));
            for (int i = 0; i < 6 && d->isVisible(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        });
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QCOMPARE(res, (QStringList{S("Picor"), S("Banos"), S("V003"), S("N")}));
    }

    // Esc in the window asks before it closes.
    void teclaSalida() {
        clsMensajesGuion guion;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        w->Campo[0]->setFocus();
        guion.pEncola(Boton::No);
        QTest::keyClick(w->Campo[0], Qt::Key_Escape);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Salir (S/N)?")});
        QVERIFY(w->isVisible());
        guion.pEncola(Boton::Si);
        QTest::keyClick(w->Campo[0], Qt::Key_Escape);
        QTRY_VERIFY(!w || !w->isVisible());
    }

    // ---- the disease record ----

    // The same animal, type and date twice: the second writes and shows nothing; a second type
    // that day is refused by the key with its message; an apostrophe stored as typed; no
    // veterinarian: nothing asked further.
    void registro() {
        clsMensajesGuion guion;
        pDialogoFijo(S("V001"), S("P"));
        clsEnfermedades e;
        e.mCodEnf = S("E001");
        e.mFecha = S("01/03/2024");
        QVERIFY(e.fPideSintomaMedida());
        QCOMPARE(e.fNombreEnfermedad(), S("Neumonía"));
        e.mNumIden = S("ES01");
        QVERIFY(!e.fMismoEnfermedad());
        QVERIFY(e.fAnadeEnfermedad());
        QVERIFY(e.fMismoEnfermedad());
        QVERIFY(!e.fAnadeEnfermedad());
        QVERIFY(!e.fRechazada());
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fFilasEnfermedad(), QStringList{S("ES01/E001/Tos d'ayer/Aislar/V001/P")});
        QVERIFY(e.pSueltaErrores().isEmpty());
        e.mCodEnf = S("E002");
        QVERIFY(!e.fAnadeEnfermedad());
        QVERIFY(e.fRechazada());
        QCOMPARE(e.pSueltaErrores(), QStringList{S("No se pudo incluir el registro Crotal...: ES01Enfermedad...: E002")});
        QVERIFY(e.pSueltaErrores().isEmpty());
        QVERIFY(guion.dialogos().isEmpty());
        QVERIFY(!gConFiches().fEnTransaccion());
        pDialogoFijo(QString());
        clsEnfermedades sinVeterinario;
        sinVeterinario.mCodEnf = S("E003");
        QVERIFY(!sinVeterinario.fPideSintomaMedida());
        pRegistraVentanasEnfermedades();
        QCOMPARE(fFilasEnfermedad().size(), 1);
    }

    // ---- the filters ----

    // The checks typed and left with Tab: "fr12" in capitals and refused under its own title;
    // the abbreviated number from the code; the pen; a to-date before its from-date.
    void filtros() {
        pAnimal(Animal(S("ES0123456789")));
        clsMensajesGuion guion;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 0, S("fr12"));
        QCOMPARE(w->Campo[0]->text(), S("FR12"));
        QCOMPARE(guion.textos(), QStringList{S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar")});
        QCOMPARE(guion.dialogos().first().titulo, S("Error en D.I.B"));
        QTRY_VERIFY(w->Campo[0]->hasFocus());
        guion.pLimpia();
        w->Campo[0]->clear();
        QTest::keyClicks(w->Campo[0], S("es0123456789"));
        QTest::keyClick(w->Campo[0], Qt::Key_Tab);
        QTest::keyClick(w->Campo[1], Qt::Key_Tab);
        QCOMPARE(w->Campo[1]->text(), S("6789"));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES0123456789")});
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 4, S("LX"));
        QCOMPARE(guion.textos(), QStringList{S("Código de Lote no Existe")});
        guion.pLimpia();
        w->Campo[4]->clear();
        pTeclea(w, 11, S("10032024"));
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 12, S("01032024"));
        QCOMPARE(guion.textos(), QStringList{S("Fecha desde debe ser menor o igual que fecha hasta")});
        QTRY_VERIFY(w->Campo[12]->hasFocus());
    }

    // The entry-guide lookup: the farm's guides newest first, and the guides of one day always
    // in the same order (by number), however the rows were stored: 24 guides of two days,
    // stored out of order, one animal each.
    void ayudaGuias() {
        QStringList esperadas[2];
        for (int k = 0; k < 24; ++k) {
            const int i = k * 7 % 24;
            Animal animal(S("ES%1").arg(i, 2, 10, QLatin1Char('0')), i % 2 ? QDate(2024, 3, 5) : QDate(2024, 2, 1));
            animal.guia = S("GA%1").arg(i, 2, 10, QLatin1Char('0'));
            pAnimal(animal);
        }
        for (int i = 0; i < 24; ++i) esperadas[i % 2 ? 0 : 1] << S("GA%1").arg(i, 2, 10, QLatin1Char('0'));
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        w->Campo[6]->setFocus();
        QTest::keyClick(w->Campo[6], Qt::Key_F1);
        frmHelp* h = nullptr;
        for (QWidget* v : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<frmHelp*>(v); a && a->isVisible()) h = a;
        QVERIFY(h);
        QStringList guias;
        for (int i = 0; i < h->linAyu->model()->rowCount(); ++i) guias << h->linAyu->model()->index(i, 0).data().toString();
        h->close();
        QCOMPARE(guias, esperadas[0] + esperadas[1]);
    }

    // One bound of a range adds nothing; exit fields filled and the switch cleared still filter
    // the census; the March entry filters month 3; quotes and LIKE marks match as typed.
    void condiciones() {
        pAnimal(Animal(S("ES01"), QDate(2024, 3, 5)));
        pAnimal(Animal(S("ES02"), QDate(2024, 4, 5)));
        Animal comilla(S("ES'1")), porcentaje(S("ES%1")), subrayado(S("ES_1")), otro(S("ESX1"));
        comilla.numAbre = S("Q1");
        porcentaje.numAbre = S("Q2");
        subrayado.numAbre = S("Q3");
        otro.numAbre = S("Q4");
        for (const Animal& a : {comilla, porcentaje, subrayado, otro}) pAnimal(a);
        clsMensajesGuion guion;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        clsPanelCapturaAnimales& p = w->m_panel;
        w->Campo[9]->setText(S("01/01/2030"));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w).size(), 6);
        pMenu(w, 0, 2);
        w->Campo[9]->clear();
        p.CmbMes->setCurrentIndex(2);
        QVERIFY(p.CmbMes->currentText().startsWith(S("03| ")));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES01")});
        pMenu(w, 0, 2);
        p.CmbMes->setCurrentIndex(p.CmbMes->count() - 1);
        QTest::mouseClick(p.chkHistor, Qt::LeftButton, {}, QPoint(p.chkHistor->width() - 8, p.chkHistor->height() / 2));
        QVERIFY(p.chkHistor->isChecked());
        pTeclea(w, 14, S("01012024"));
        pTeclea(w, 15, S("31122024"));
        QTest::mouseClick(p.chkHistor, Qt::LeftButton, {}, QPoint(p.chkHistor->width() - 8, p.chkHistor->height() / 2));
        QVERIFY(!p.chkHistor->isChecked());
        QVERIFY(!w->Campo[14]->isEnabled());
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{});
        w->Campo[14]->clear();
        w->Campo[15]->clear();
        for (const char* codigo : {"ES'1", "ES%1", "ES_1"}) {
            pMenu(w, 0, 2);
            w->Campo[0]->setText(S(codigo));
            pMenu(w, 0, 1);
            QCOMPARE(fCodigos(w), QStringList{S(codigo)});
        }
        QVERIFY(guion.dialogos().isEmpty());
    }

    // All twenty filters at once over the history: the animal that matches each is listed; the
    // same filters with any one of them taken from the other animal list nothing.
    void veinteFiltros_data() {
        QTest::addColumn<int>("distinto");  // -1 none; 0-17 a field, 18 sex, 19-22 the lists
        QTest::newRow("todos") << -1;
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 16, 17, 18, 19, 20, 21, 22})
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void veinteFiltros() {
        QFETCH(int, distinto);
        Animal a(S("ES0000000001"), QDate(2023, 5, 10), QDate(2022, 5, 1));
        a.sexo = S("H");
        a.numAbre = S("0001");
        a.tipo = S("B");
        a.baja = QDate(2024, 6, 15);
        Animal b(S("ES0000000002"), QDate(2021, 2, 10), QDate(2020, 5, 1));
        b.raza = S("R2");
        b.causa = b.causaBaja = S("C2");
        b.lote = S("L2");
        b.procedencia = b.destino = S("P2");
        b.guia = S("GA2");
        b.clave = S("K2");
        b.serie = S("S2");
        b.numAbre = S("0002");
        b.tipo = S("B");
        b.baja = QDate(2022, 8, 15);
        b.guiaBaja = S("GB2");
        pAnimal(a);
        pAnimal(b);
        const auto textos = [](const Animal& x) {
            const QString nac = x.nacido.toString(S("dd/MM/yyyy")), alta = x.alta.toString(S("dd/MM/yyyy")),
                          baja = x.baja.toString(S("dd/MM/yyyy"));
            return QStringList{x.codigo, x.numAbre, x.causa, x.raza, x.lote, x.procedencia, x.guia, x.causaBaja, x.clave,
                               nac, nac, alta, alta, x.destino, baja, baja, x.guiaBaja, x.serie};
        };
        const QStringList ta = textos(a), tb = textos(b);
        clsMensajesGuion guion;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        clsPanelCapturaAnimales& p = w->m_panel;
        p.chkHistor->setChecked(true);
        for (int i = 0; i < 18; ++i) {
            const bool otro = distinto == i || (distinto == 9 && i == 10) || (distinto == 11 && i == 12) ||
                              (distinto == 14 && i == 15);
            w->Campo[i]->setText((otro ? tb : ta)[i]);
        }
        (distinto == 18 ? p.optMachos : p.optHembras)->setChecked(true);
        const auto elige = [](QComboBox* c, const QString& texto) { c->setCurrentIndex(c->findText(texto, Qt::MatchStartsWith)); };
        elige(p.CmbAnio, distinto == 19 ? S("2021") : S("2023"));
        elige(p.CmbMes, distinto == 20 ? S("02|") : S("05|"));
        elige(p.cmbAnioB, distinto == 21 ? S("2022") : S("2024"));
        elige(p.cmbMesB, distinto == 22 ? S("08|") : S("06|"));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), distinto < 0 ? QStringList{a.codigo} : QStringList{});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // ---- the window ----

    // As it opens: the tree of the disease types, today's date, the exit fields disabled; the
    // grid filled twice without repeats, the ages (none without a birth or an entry date);
    // "Borrar Línea" and "Ir Ficha Crotal" with no focused row do nothing; "Eliminar Todo".
    void rejilla() {
        const QDate hoy = QDate::currentDate();
        pAnimal(Animal(S("ES01"), hoy.addMonths(-2), hoy.addMonths(-14)));
        pAnimal(Animal(S("ES02"), hoy.addMonths(-2), QDate()));
        pAnimal(Animal(S("ES03"), QDate(), hoy.addMonths(-14)));
        clsMensajesGuion guion;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        clsPanelCapturaAnimales& p = w->m_panel;
        QCOMPARE(w->windowTitle(), S("Captura de enfermedades Masivas"));
        QCOMPARE(w->mFecha, hoy.toString(S("dd/MM/yyyy")));
        QCOMPARE(p.lblTotal->text(), S("Total 0"));
        for (int i : {7, 13, 14, 15, 16}) QVERIFY(!w->Campo[i]->isEnabled());
        QCOMPARE(p.treLista->topLevelItem(0)->text(0), S("Relacción de Enfermedades"));
        QCOMPARE(w->fNodos().size(), 3);
        QCOMPARE(w->fNodos().first().clave, S("ME001"));
        QCOMPARE(w->fNodos().first().texto, S("E001 Neumonía"));
        QCOMPARE(p.elGrid->fModelo()->columnCount(), 11);
        QCOMPARE(p.LISTA->fTexto(1, 1), S("Enfermedades"));
        pMenu(w, 0, 1);
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), (QStringList{S("ES01"), S("ES02"), S("ES03")}));
        QCOMPARE(p.lblTotal->text(), S("Total 3"));
        const clsModeloReport* m = p.elGrid->fModelo();
        QCOMPARE(m->fTexto(0, CeldaTrat::Edad), S("14"));
        QCOMPARE(m->fTexto(1, CeldaTrat::Edad), S("0"));
        QCOMPARE(m->fTexto(2, CeldaTrat::Edad), S("0"));
        QCOMPARE(m->fTexto(0, CeldaTrat::Marca), S("."));
        bool abierta = false;
        clsRegistroVentanas::pRegistra(S("frmHistor"), [&abierta](const clsPeticionVentana&) -> QObject* {
            abierta = true;
            return nullptr;
        });
        p.elGrid->setCurrentIndex(QModelIndex());
        pMenu(w, 0, 4);
        pMenu(w, 1, 3);
        QCOMPARE(p.lblTotal->text(), S("Total 3"));
        QVERIFY(!abierta);
        const QRect r = p.elGrid->visualRect(m->fIndiceDe(1, 0));
        QTest::mouseClick(p.elGrid->viewport(), Qt::LeftButton, {}, r.center());
        pMenu(w, 1, 3);
        QVERIFY(abierta);
        QTest::mouseDClick(p.elGrid->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(m->fTexto(1, CeldaTrat::Marca), S(".."));
        pMenu(w, 0, 4);
        QCOMPARE(fCodigos(w), (QStringList{S("ES01"), S("ES03")}));
        QCOMPARE(p.lblTotal->text(), S("Total 2"));
        pMenu(w, 0, 2);
        QCOMPARE(p.lblTotal->text(), S("Total 0"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // An animal that came back: the grid keeps its latest stay's line, and its age runs to that
    // stay's exit (gone again) or to today (present), never to the exit of its earlier stay.
    void vueltaAlaGranja_data() {
        QTest::addColumn<bool>("historico");
        QTest::newRow("present again, census") << false;
        QTest::newRow("gone again, history") << true;
    }
    void vueltaAlaGranja() {
        QFETCH(bool, historico);
        const QDate hoy = QDate::currentDate();
        const QDate nacido(hoy.year() - 3, hoy.month(), 1);
        Animal primera(S("ES01"), nacido.addMonths(2), nacido);
        primera.censo = false;
        pAnimal(primera);
        primera.tipo = S("B");
        primera.baja = nacido.addMonths(10).addDays(14);
        pAnimal(primera);
        Animal segunda(S("ES01"), nacido.addMonths(20), nacido);
        segunda.guia = S("GA2");
        segunda.censo = !historico;
        pAnimal(segunda);
        if (historico) {
            segunda.tipo = S("B");
            segunda.baja = nacido.addMonths(30).addDays(14);
            segunda.guiaBaja = S("GB2");
            pAnimal(segunda);
        }
        clsMensajesGuion guion;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        w->m_panel.chkHistor->setChecked(historico);
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES01")});
        const clsModeloReport* m = w->m_panel.elGrid->fModelo();
        QCOMPARE(m->fTexto(0, CeldaTrat::GuiaAlta), S("GA2"));
        QCOMPARE(m->fTexto(0, CeldaTrat::Edad), historico ? S("30") : S("36"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // "Iniciar Captura": an empty grid does nothing; no date and no disease are told.
    void capturaAvisos() {
        pAnimal(Animal(S("ES01")));
        clsMensajesGuion guion;
        clsRespuestas respuestas;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        pMarcaNodo(w, S("ME001"));
        pMenu(w, 0, 3);
        QVERIFY(guion.dialogos().isEmpty());
        QVERIFY(respuestas.cabeceras.isEmpty());
        pMenu(w, 0, 1);
        pMarcaNodo(w, S("ME001"));
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(guion.textos(), QStringList{S("Debe marcar una Enfermedad")});
        guion.pLimpia();
        w->mFecha.clear();
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(guion.textos(), QStringList{S("Debe elegir una Fecha de ENFERMEDAD")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QVERIFY(respuestas.cabeceras.isEmpty());
        QCOMPARE(fFilasEnfermedad().size(), 0);
    }

    // Two diseases: two dialogs in tree order; every animal's second row refused by the key
    // with its own message; an unmarked animal left out; the run ends "con errores". Then the
    // second dialog without a veterinarian: the first disease recorded, nothing more said.
    void capturaDosEnfermedades() {
        pAnimal(Animal(S("ES01")));
        pAnimal(Animal(S("ES02")));
        pAnimal(Animal(S("ES03")));
        clsMensajesGuion guion;
        clsRespuestas respuestas;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        clsPanelCapturaAnimales& p = w->m_panel;
        pMenu(w, 0, 1);
        p.pCambiaMarca(2);
        p.DatePicker1->setSelectedDate(QDate(2024, 3, 1));
        pMarcaNodo(w, S("ME002"));
        pMarcaNodo(w, S("ME001"));
        Respuesta primera, segunda;
        primera.clase = 0;
        segunda.sintoma = S("Heces");
        respuestas.cola << primera << segunda;
        guion.pEncolaVarias(3, Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(respuestas.cabeceras, (QStringList{S("--- Enfermedad NEUMONÍA ---"), S("--- Enfermedad DIARREA ---")}));
        QCOMPARE(guion.textos(), (QStringList{S("No se pudo incluir el registro Crotal...: ES01Enfermedad...: E002"),
                                              S("No se pudo incluir el registro Crotal...: ES02Enfermedad...: E002"),
                                              S("Proceso finalizado con errores")}));
        QCOMPARE(guion.dialogos().last().titulo, S("ATENCIÓN"));
        QCOMPARE(fFilasEnfermedad(), (QStringList{S("ES01/E001/Tos/Aislar/V001/I"), S("ES02/E001/Tos/Aislar/V001/I")}));
        QCOMPARE(D::fValor(S("SELECT Fecha FROM MantEnferme WHERE Codigo = 'ES01'")).left(10), S("2024-03-01"));
        // another day: the second dialog left without a veterinarian
        guion.pLimpia();
        p.DatePicker1->setSelectedDate(QDate(2024, 3, 2));
        segunda.colegiado.clear();
        respuestas.cola << primera << segunda;
        pMenu(w, 0, 3);
        QCOMPARE(respuestas.cabeceras.size(), 4);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fFilasEnfermedad(S("E001")).size(), 4);
        QCOMPARE(fFilasEnfermedad(S("E002")).size(), 0);
        // a clean run
        p.DatePicker1->setSelectedDate(QDate(2024, 3, 3));
        pMarcaNodo(w, S("ME001"));
        respuestas.cola << segunda;
        respuestas.cola.last().colegiado = S("V001");
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(fFilasEnfermedad(S("E002")).size(), 2);
    }

    // The bar under the grid after "Iniciar Captura" is clicked: at its end once the capture has
    // gone through every disease (a refused row too), back at 0 after a dialog left without a
    // veterinarian, with no disease marked or without a date.
    void barraAlTerminar() {
        for (int i = 1; i <= 3; ++i) pAnimal(Animal(S("ES%1").arg(i, 2, 10, QLatin1Char('0'))));
        clsMensajesGuion guion;
        clsRespuestas respuestas;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        clsPanelCapturaAnimales& p = w->m_panel;
        QWidget* iniciar = p.LISTA->fWidgetItem(0, 3);
        QVERIFY(iniciar);
        usuario::pClic(p.LISTA->fWidgetItem(0, 1));
        QCOMPARE(fCodigos(w).size(), 3);
        const auto barra = [&] { return S("%1 of %2").arg(p.Progreso->value()).arg(p.Progreso->maximum()); };
        const QString alFinal = S("3 of 3"), aCero = S("0 of 3");
        const auto captura = [&](const QDate& fecha, QList<Respuesta> dialogos, const QString& final) {
            p.DatePicker1->setSelectedDate(fecha);
            respuestas.cola = std::move(dialogos);
            guion.pLimpia();
            if (!final.isEmpty()) guion.pEncola(Boton::Aceptar);
            usuario::pClic(iniciar);
            QCOMPARE(guion.textos(), final.isEmpty() ? QStringList() : QStringList{final});
        };
        pMarcaNodo(w, S("ME001"));
        captura(QDate(2024, 3, 1), {Respuesta{}}, S("Proceso finalizado correctamente"));
        QCOMPARE(barra(), alFinal);
        // the second disease's dialog left without a veterinarian: the first disease stays
        pMarcaNodo(w, S("ME002"));
        Respuesta sinVeterinario;
        sinVeterinario.colegiado.clear();
        captura(QDate(2024, 3, 2), {Respuesta{}, sinVeterinario}, QString());
        QCOMPARE(fFilasEnfermedad(S("E001")).size(), 6);
        QCOMPARE(barra(), aCero);
        // the second disease alone on the first day: every row refused by the key, told at the end
        pMarcaNodo(w, S("ME001"));
        guion.pLimpia();
        guion.pEncolaVarias(4, Boton::Aceptar);
        p.DatePicker1->setSelectedDate(QDate(2024, 3, 1));
        respuestas.cola = {Respuesta{}};
        usuario::pClic(iniciar);
        QCOMPARE(guion.textos().size(), 4);
        QCOMPARE(guion.textos().last(), S("Proceso finalizado con errores"));
        QCOMPARE(barra(), alFinal);
        // nothing marked
        pMarcaNodo(w, S("ME002"));
        captura(QDate(2024, 3, 3), {}, S("Debe marcar una Enfermedad"));
        QCOMPARE(barra(), aCero);
        QCOMPARE(respuestas.cabeceras.size(), 4);
    }

    // ---- all or nothing ----

    // A row refused by a trigger: only that animal missing, the run told of errors.
    void filaRechazada() {
        for (int i = 1; i <= 5; ++i) pAnimal(Animal(S("ES%1").arg(i, 3, 10, QLatin1Char('0'))));
        clsConexionBD& f = gConFiches();
        clsDisparadorRechazo disparador(S("fallo_enfermedad"), S("MantEnferme"), S("NEW.Codigo = 'ES003'"));
        QVERIFY2(disparador.fValido(), qPrintable(disparador.fError()));
        clsMensajesGuion guion;
        clsRespuestas respuestas;
        QPointer<frmCapEnfMasivas> w = fAbre();
        QVERIFY(w);
        pMenu(w, 0, 1);
        pMarcaNodo(w, S("ME001"));
        respuestas.cola << Respuesta{};
        guion.pEncolaVarias(2, Boton::Aceptar);
        pMenu(w, 0, 3);
        QVERIFY(disparador.fQuita());
        QCOMPARE(guion.textos(), (QStringList{S("No se pudo incluir el registro Crotal...: ES003Enfermedad...: E001"),
                                              S("Proceso finalizado con errores")}));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM MantEnferme")), 4);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM MantEnferme WHERE Codigo = 'ES003'")), 0);
        QVERIFY(!f.fEnTransaccion());
    }

    // A disease of many animals written by blocks leaves the same rows and error texts as the
    // same animals written one at a time through fAnadeEnfermedad: an animal with that disease
    // that day (passed over), one with another disease that day (refused without an insert),
    // one twice in the list (in one block and across blocks, in other letters), one with a
    // disease the day before (written), and a row refused by the file in the middle (undone
    // alone, the rest written).
    void bloquesComoUnoAUno_data() {
        QTest::addColumn<int>("rechazado");  // the animal a trigger refuses (-1: none)
        QTest::newRow("sin rechazo") << -1;
        QTest::newRow("rechazo en el segundo bloque") << 700;
    }
    void bloquesComoUnoAUno() {
        QFETCH(int, rechazado);
        clsConexionBD& f = gConFiches();
        const QDate dia(2024, 3, 5);
        const auto codigo = [](int i) { return S("ES%1").arg(i, 6, 10, QLatin1Char('0')); };
        QStringList lista;
        for (int i = 0; i < 1100; ++i) lista << codigo(i);
        lista[21] = lista[20];
        lista[900] = lista[10].toLower();
        QVERIFY(f.fEjecuta(S("INSERT INTO MantEnferme (Codigo, TipEnfermedad, Fecha, IdExp) VALUES (?, 'E001', ?, '01'), "
                             "(?, 'E002', ?, '01'), (?, 'E002', ?, '01')"),
                           {codigo(3), dia, codigo(4), dia, codigo(5), dia.addDays(-1)}));
        std::unique_ptr<clsDisparadorRechazo> disparador;
        if (rechazado >= 0) {
            disparador = std::make_unique<clsDisparadorRechazo>(S("rechazo_bloques"), S("MantEnferme"),
                                                                S("NEW.Codigo = '%1'").arg(codigo(rechazado)));
            QVERIFY2(disparador->fValido(), qPrintable(disparador->fError()));
        }
        struct Rastro {
            QStringList filas, errores;
            int rechazadas = 0;
        };
        // each way inside a unit of its own, rolled back after its rows are read
        const auto corre = [&](bool porBloques) {
            Rastro r;
            UnidadTrabajo unidad(f);
            if (!unidad.fValida()) return r;
            clsEnfermedades e = fEnfermedadPrueba(S("E001"), S("05/03/2024"), S("I"));
            if (porBloques) {
                r.rechazadas = e.fAnadeEnfermedades(lista);
            } else {
                for (const QString& a : lista) {
                    e.mNumIden = a;
                    if (!e.fAnadeEnfermedad() && e.fRechazada()) ++r.rechazadas;
                }
            }
            r.filas = fVolcadoTablas(f, {S("MantEnferme")});
            r.errores = e.pSueltaErrores();
            return r;
        };
        const Rastro bloques = corre(true), uno = corre(false);
        if (disparador) QVERIFY(disparador->fQuita());
        QCOMPARE(bloques.filas, uno.filas);
        QCOMPARE(bloques.errores, uno.errores);
        QCOMPARE(bloques.rechazadas, uno.rechazadas);
        QStringList errores{S("No se pudo incluir el registro Crotal...: ES000004Enfermedad...: E001")};
        if (rechazado >= 0) errores << S("No se pudo incluir el registro Crotal...: %1Enfermedad...: E001").arg(codigo(rechazado));
        QCOMPARE(bloques.errores, errores);
        QCOMPARE(bloques.rechazadas, int(errores.size()));
        // the three rows before, and one a distinct animal but 3, 4 and the refused one
        QCOMPARE(int(bloques.filas.size()), 3 + 1098 - 2 - (rechazado >= 0 ? 1 : 0));
        QCOMPARE(bloques.filas.filter(S("MantEnferme: ") + codigo(5) + QLatin1Char('|')).size(), 2);
        QCOMPARE(bloques.filas.filter(S("MantEnferme: ") + codigo(20) + QLatin1Char('|')).size(), 1);
        QCOMPARE(bloques.filas.filter(S("MantEnferme: ") + codigo(10) + QLatin1Char('|'), Qt::CaseInsensitive).size(), 1);
        if (rechazado >= 0) {
            QCOMPARE(bloques.filas.filter(S("MantEnferme: ") + codigo(rechazado) + QLatin1Char('|')).size(), 0);
            QCOMPARE(bloques.filas.filter(S("MantEnferme: ") + codigo(rechazado + 1) + QLatin1Char('|')).size(), 1);
        }
    }

    // A process killed while the second disease's rows are written (a trigger refuses the
    // first disease for half the animals, so the second has rows of its own): the first
    // disease's rows stay, none of the second's.
    void procesoMatado() {
        clsConexionBD& f = gConFiches();
        clsDisparadorRechazo disparador(S("fallo_primera"), S("MantEnferme"),
                                        S("NEW.TipEnfermedad = 'E001' AND NEW.Codigo > 'ES025'"));
        QVERIFY2(disparador.fValido(), qPrintable(disparador.fError()));
        const bool matado = fMataEscritorRetenido(m_datos->fDatos().fCarpeta());
        {
            // the killed writer's files recovered before the trigger goes
            UnidadTrabajo unidad(f);
            QVERIFY(unidad.fValida());
            QVERIFY(disparador.fQuita());
            QVERIFY(unidad.fConfirma());
        }
        QVERIFY(matado);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM MantEnferme WHERE TipEnfermedad = 'E001'")), 25);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM MantEnferme WHERE TipEnfermedad = 'E002'")), 0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fHijo(args);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_capenfmasivas t(motor);
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_capenfmasivas.moc"
