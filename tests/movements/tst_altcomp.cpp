// The older entry window, opened by its command, driven offscreen with scripted messages on
// both back-ends: an entry typed through the keyboard and saved with the mouse; the header before the ear tag, the ear-tag checks, what a new line takes
// from the one before, the line checks, and a save through the entry save (weights of a guide
// weighed at 0, lines without a pen, no prints asked for).

#include <QProgressBar>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "UsuarioPrueba.h"
#include "clsTablasSistema.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "movements/entradas/ui/AAltComp.h"
#include "platform/ui/clsReportControl.h"
#include "movements/entradas/ui/VentanasEntradas.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

class tst_altcomp : public QObject {
    Q_OBJECT
public:
    explicit tst_altcomp(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    std::unique_ptr<clsMensajesGuion> m_guion;
    QPointer<AAltComp> w;

    AAltComp* fAbre() { return fAbreComando<AAltComp>(m_anfitrion, 1077); }
    // Types the text into field i and moves forward to field `siguiente`, which runs its check.
    void pEscribe(int i, const QString& texto, int siguiente) {
        w->Campo[i]->setFocus();
        w->Campo[i]->setText(texto);
        w->Campo[siguiente]->setFocus();
        QApplication::processEvents();
    }
    void pCabecera(const QString& guia = S("GUIA9")) {
        pEscribe(0, guia, 1);
        pEscribe(1, S("05/03/2024"), 2);
        pEscribe(2, S("C1"), 3);
        pEscribe(3, S("P1"), 13);
    }
    // An ear tag typed with the line fields given, and left.
    void pLinea(const QString& codigo, const QString& nacimiento, const QString& sexo, const QString& raza = S("01")) {
        w->Campo[4]->setFocus();
        QApplication::processEvents();
        w->Campo[5]->setText(nacimiento);
        w->Campo[6]->setText(sexo);
        w->Campo[7]->setText(raza);
        pEscribe(4, codigo, 5);
    }

    // The real weights prompt for one test, the window active; the prompt goes with the guard.
    [[nodiscard]] auto fConPesosReales() {
        pRegistraVentanasPesos();
        w->activateWindow();
        return qScopeGuard([] { gEnganches().pCapMasivaPesos = nullptr; });
    }

private slots:
    void initTestCase() {
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        clsConexionBD& e = gConEmpresas();
        e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2')"));
        QVERIFY(fAnadeExplotacion(e, 1, S("GRANJA UNO")));
        QVERIFY(fAnadeExplotacion(e, 2, S("GRANJA DOS")));
        clsConexionBD& t = gConTablas();
        t.fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = '01'"));
        QVERIFY(t.fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, NumOrdenProvi, "
                             "NumMachos, NumHembras) VALUES ('01', '2024', 1, 0, 0, 0, 0, 0)")));
        for (const char* sql : {"DELETE FROM Razas", "DELETE FROM Procedencias", "DELETE FROM Causas", "DELETE FROM Lotes",
                                "DELETE FROM Claves", "DELETE FROM TramosAltBaja",
                                "INSERT INTO Razas (Codigo, Nombre, GananciaM, GananciaH, PesoSalidaM, PesoSalidaH) "
                                "VALUES ('01', 'FRISONA', 1.2, 0.9, 550, 450)",
                                "INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'Mercado')",
                                "INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'Compra')",
                                "INSERT INTO Lotes (Codigo, Nombre) VALUES ('L1', 'Nave 1')",
                                "INSERT INTO Claves (Codigo, Nombre) VALUES ('K1', 'Clave')"})
            QVERIFY2(t.fEjecuta(S(sql)), sql);
        gConfiguracion().NombreExplotacion = S("GRANJA UNO");
        gSesion().formatoCantidad = S("###,###,##0.000");
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasEntradas();
        gEnganches().pCapMasivaPesos = nullptr;
        m_guion = std::make_unique<clsMensajesGuion>();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* v : QApplication::topLevelWidgets()) v->close();
        m_guion.reset();
        pCierraSesionPrueba();
        m_granja.reset();
    }
    void init() {
        QVERIFY(m_granja->fVacia());
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Corrales")));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0")));
        m_guion->pLimpia();
        w = fAbre();
        QVERIFY(w);
    }
    void cleanup() {
        if (w) w->close();
        QTRY_VERIFY(!w);
        QCOMPARE(m_guion->pendientes(), 0);
    }

    // The names of the cause and the origin take the room left to them: the typed fields keep
    // their widths however long a name is, and the name's beginning is seen.
    void nombresNoEstrechanCampos() {
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P9', 'MERCADO GANADERO TORRELAVEGA')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C9', 'COMPRA EN SUBASTA PUBLICA')")));
        const auto borra = qScopeGuard([] {
            gConTablas().fEjecuta(S("DELETE FROM Procedencias WHERE Codigo = 'P9'"));
            gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = 'C9'"));
        });
        w->fMarco()->resize(1024, 700);
        pEscribe(0, S("GUIA9"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        const auto fAnchos = [this] {
            QVector<int> r;
            for (int i : {0, 1, 2, 3, 14, 15, 16, 17}) r << w->Campo[i]->width();
            return r;
        };
        const QVector<int> antes = fAnchos();
        pEscribe(2, S("C9"), 3);
        pEscribe(3, S("P9"), 13);
        QCOMPARE(w->CampoLabel3->text().left(7), S("MERCADO"));
        QCOMPARE(fAnchos(), antes);
        for (QLabel* nombre : {w->CampoLabel2, w->CampoLabel3})
            QVERIFY(nombre->width() >= nombre->fontMetrics().horizontalAdvance(nombre->text().left(7)));
    }


    void guiaVacia() {
        QCOMPARE(w->windowTitle(), S("Entrada por Compras."));
        // the rest of the header is right; the focus never left the guide
        w->Campo[1]->setText(S("05/03/2024"));
        w->Campo[2]->setText(S("C1"));
        w->Campo[3]->setText(S("P1"));
        w->Campo[4]->setText(S("ES0000000001"));
        m_guion->pEncola(Boton::Aceptar);
        bool ack = true;
        w->LPVerifCampo(S("LostFocus"), 4, ack);
        QVERIFY(!ack);
        QCOMPARE(m_guion->textos(), QStringList{S("Este campo no puede ser vacio")});
        QVERIFY(w->fLineas().isEmpty());
    }

    void crotalRepetido() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES0000000099', '0099', '01')")));
        pCabecera();
        pLinea(S("ES0000000001"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(w->fLineas().size(), 1);
        m_guion->pEncola(Boton::Aceptar);
        pLinea(S("ES0000000001"), S("01/01/2024"), S("MACHO"));
        m_guion->pEncola(Boton::Aceptar);
        pLinea(S("ES0000000099"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(m_guion->textos(), (QStringList{S("¡¡Codigo ya Introducido en la compra!!.\rInserte otro denuevo."),
                                                 S("¡¡Error!!. Codigo ya Existe")}));
        QCOMPARE(w->fLineas().size(), 1);
    }

    // A second ear tag without a birth date takes the one before's birth date, sex and breed,
    // and always its pen, control key and farm of origin; the carried-over birth date is offered
    // selected and the line joins the grid only when its last field is left.
    void segundoHereda() {
        pCabecera();
        w->Campo[4]->setFocus();
        w->Campo[8]->setText(S("L1"));
        w->Campo[10]->setText(S("K1"));
        w->SSCheckValidLin->setChecked(false);
        pEscribe(4, S("ES0000000001"), 5);
        pEscribe(5, S("01/06/2023"), 6);
        pEscribe(6, S("H"), 7);
        pEscribe(7, S("01"), 8);
        pEscribe(8, S("L1"), 9);
        pEscribe(9, QString(), 10);
        pEscribe(10, S("K1"), 12);
        pEscribe(12, QString(), 18);
        w->Campo[18]->setText(S("es0001"));
        w->Campo[4]->setFocus();  // leaving the last line field adds the line
        QApplication::processEvents();
        bool ack = true;
        w->LPVerifCampo(S("LostFocus"), 18, ack);
        QCOMPARE(w->fLineas().size(), 1);
        QCOMPARE(w->fLineas().first().Ganancia, 0.9);
        w->SSCheckValidLin->setChecked(true);
        pEscribe(4, S("ES0000000002"), 5);
        QCOMPARE(w->fLineas().size(), 1);
        QCOMPARE(w->Campo[5]->selectedText(), S("01/06/2023"));
        w->LPVerifCampo(S("LostFocus"), 18, ack);
        QCOMPARE(w->fLineas().size(), 2);
        const tLineaAlta& l = w->fLineas().first();
        QCOMPARE(l.Codigo, S("ES0000000002"));
        QCOMPARE(l.FechaNac, S("01/06/2023"));
        QCOMPARE(l.Sexo, S("HEMBRA"));
        QCOMPARE(l.Raza, S("01"));
        QCOMPARE(l.NumLote, S("L1"));
        QCOMPARE(l.ClavControl, S("K1"));
        QCOMPARE(l.ExplotaOrigen, S("ES0001"));
        QCOMPARE(l.NumAbre, S("0002"));
        QCOMPARE(w->LabelHembras->text(), S("2"));
    }

    void comprobacionesLinea_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensaje");  // "" accepted
        QTest::newRow("lote") << 8 << "ZZ" << "Código de Lote Incorrecta";
        QTest::newRow("vaca") << 6 << "VACA" << "Sexo Incorrecto";
        QTest::newRow("raza vacía") << 7 << "" << "";
        QTest::newRow("raza") << 7 << "99" << "Código de Raza Incorrecta";
        QTest::newRow("madre fuera del censo") << 12 << "ES9999999999" << "";
    }
    void comprobacionesLinea() {
        QFETCH(int, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensaje);
        pCabecera();
        w->Campo[campo]->setText(valor);
        if (!mensaje.isEmpty()) m_guion->pEncola(Boton::Aceptar);
        bool ack = true;
        w->LPVerifCampo(S("LostFocus"), campo, ack);
        QCOMPARE(ack, mensaje.isEmpty());
        QCOMPARE(m_guion->textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    }

    // The farm's maximum age at entry: 11 months passes, 12 asks, and No leaves the line out.
    void limiteEdad_data() {
        QTest::addColumn<QString>("alta");
        QTest::addColumn<bool>("pregunta");
        QTest::newRow("11 meses") << "14/01/2024" << false;
        QTest::newRow("12 meses") << "15/01/2024" << true;
    }
    void limiteEdad() {
        QFETCH(QString, alta);
        QFETCH(bool, pregunta);
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TramosAltBaja (Explotacion, ContaAlta, ContaBaja, ContaReten, "
                                        "ContaCerti, MesesMinAlta, MesesMinBaja) VALUES ('01', '12', '22', '2', '3', '0', '0')")));
        pEscribe(0, S("GUIA9"), 1);
        pEscribe(1, alta, 2);
        pEscribe(2, S("C1"), 3);
        pEscribe(3, S("P1"), 13);
        if (pregunta) m_guion->pEncola(Boton::No);
        pLinea(S("ES0000000051"), S("15/01/2023"), S("MACHO"));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM TramosAltBaja")));
        QCOMPARE(m_guion->textos(),
                 pregunta ? QStringList{S("Atención Crotal con edad igual o superior a 12 meses. ¿Desea Continuar (S/N)?")}
                          : QStringList());
        QCOMPARE(w->fLineas().size(), pregunta ? 0 : 1);
    }

    // An entry as a user types it: the header with Tab, the first line to its last field (it
    // joins the grid; its origin farm code, a whole official code, kept as typed), a second ear
    // tag that takes the rest from the first, the history box and "Aceptar" clicked.
    void entradaConTeclado() {
        auto foco = [&](int campo) { return usuario::fFoco() == w->Campo[campo]; };
        QTRY_VERIFY(foco(0));
        const QList<QPair<int, QString>> tecleado = {
            {0, S("GUIA7")}, {1, S("05/03/2024")}, {2, S("C1")}, {3, S("P1")}, {13, QString()}, {14, S("800")},
            {15, S("2")},    {17, QString()},      {4, S("ES0000000001")},      {5, S("01/01/2024")},
            {6, S("H")},     {7, S("01")},         {8, S("L1")}, {9, QString()}, {10, QString()},
            {12, QString()}, {18, S("ES060020000002")}};
        for (const auto& [campo, texto] : tecleado) {
            QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
            usuario::pTeclea(texto);
            usuario::pTecla(Qt::Key_Tab);
        }
        QCOMPARE(w->fLineas().size(), 1);
        // the breed's gain and final weight, and the age, as numbers in the decimal comma
        const clsModeloReport* m = w->Grid->fModelo();
        QCOMPARE((QStringList{m->fTexto(0, 7), m->fTexto(0, 10), m->fTexto(0, 11)}),
                 (QStringList{S("2"), S("0,9"), S("450")}));
        QVERIFY(foco(4));
        usuario::pTeclea(S("ES0000000002"));
        usuario::pTecla(Qt::Key_Return);
        // the first one's data offered, the birth date selected: Return keeps each of them
        QVERIFY(foco(5));
        QCOMPARE(w->Campo[5]->selectedText(), S("01/01/2024"));
        for (int campo : {5, 6, 7, 8, 9, 10, 12, 18}) {
            QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
            usuario::pTecla(Qt::Key_Return);
        }
        QCOMPARE(w->fLineas().size(), 2);
        QVERIFY(foco(4));
        QCOMPARE(w->LabelTotal->text(), S("2"));
        QVERIFY(m_guion->dialogos().isEmpty());
        usuario::pClic(w->chkHistor);
        m_guion->pEncolaVarias(2, Boton::Si);
        m_guion->pEncola(Boton::No);  // no listing
        usuario::pClic(w->Boton[2]);
        QCOMPARE(m_guion->textos().value(0), S("Va a incorporar en el Censo 2 Animales"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado WHERE Provisional = 'A' AND GuiaAlta = 'GUIA7' AND Macho = 'H' "
                                              "AND NumLote = 'L1' AND PesoCompra = 400 AND PrecioCompra = 800 "
                                              "AND ExplotaOrigen = 'ES060020000002'")),
                 2);
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistGana WHERE GuiaAlta = 'GUIA7' AND ExplotaOrigen = 'ES060020000002'")), 2);
        QVERIFY(w->fLineas().isEmpty());
    }

    // With "Mostrar Pantalla Pesos" the weights prompt opens as the line is added from its last
    // field; once it is accepted the keys go to the emptied ear tag, the only field painted as
    // focused, and a second animal typed over the carried-over birth date keeps the date typed.
    void pesosYFoco() {
        const auto quita = fConPesosReales();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto foco = [&](int campo) { return usuario::fFoco() == w->Campo[campo]; };
        const QColor fondoFoco = QColor::fromRgb(fColorRGB(gConfiguracion().ColorFondoFoco));
        auto pintados = [&] {
            QList<int> r;
            for (int i = 0; i < w->Campo.size(); ++i)
                if (w->Campo[i]->palette().color(QPalette::Base) == fondoFoco) r << i;
            return r;
        };
        QVERIFY(fondoFoco != QColor::fromRgb(fColorRGB(gConfiguracion().ColorFondoCampo)));
        QTRY_VERIFY(foco(0));
        for (const auto& [campo, texto] : QList<QPair<int, QString>>{{0, S("GUIA8")}, {1, S("05/03/2024")}, {2, S("C1")},
                                                                    {3, S("P1")}, {13, QString()}, {14, QString()},
                                                                    {15, QString()}, {17, QString()}}) {
            QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
            usuario::pTeclea(texto);
            usuario::pTecla(Qt::Key_Tab);
        }
        QVERIFY(w->optPesos0->isChecked());  // "Mostrar Pantalla Pesos", as the window opens
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            usuario::pClic(w->Campo[4]);
            QTRY_VERIFY(foco(4));
            usuario::pTeclea(vuelta == 0 ? S("ES0000000001") : S("ES0000000002"));
            usuario::pTecla(Qt::Key_Tab);
            QVERIFY(foco(5));
            usuario::pTeclea(vuelta == 0 ? S("01/01/2024") : S("15/02/2024"));
            usuario::pTecla(Qt::Key_Tab);
            for (const char* t : {"H", "01"}) {
                usuario::pTeclea(S(t));
                usuario::pTecla(Qt::Key_Tab);
            }
            while (!foco(18)) {
                QVERIFY(usuario::fFoco() && w->isAncestorOf(usuario::fFoco()));
                usuario::pTecla(Qt::Key_Tab);
            }
            bool vistos = false;
            {
                const auto responde = fRespondeModal<frmCapMasivaPesos>(
                    [](frmCapMasivaPesos* pesos) {
                        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(pesos->Campo[0]));
                        usuario::pClic(pesos->Boton[2]);
                    },
                    &vistos);
                usuario::pTecla(Qt::Key_Tab);
            }
            QVERIFY(vistos);
            QCOMPARE(w->fLineas().size(), vuelta + 1);
            QTRY_VERIFY(foco(4));
            QTRY_COMPARE(pintados(), QList<int>{4});
        }
        QCOMPARE(w->fLineas().first().FechaNac, S("15/02/2024"));
        QCOMPARE(w->fLineas().last().FechaNac, S("01/01/2024"));
        // the keys typed now go into the ear tag
        usuario::pTeclea(S("ES3"));
        QCOMPARE(w->Campo[4]->text(), S("ES3"));
        QVERIFY(w->Campo[5]->text().isEmpty());
        w->Campo[4]->clear();
    }

    // Every field of a line typed through the keyboard, with the breed's weights prompt shown and
    // accepted, lands in its own column of the census row and of the register-book line.
    void cadaCampoEnSuColumna() {
        const auto quita = fConPesosReales();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto foco = [&](int campo) { return usuario::fFoco() == w->Campo[campo]; };
        QTRY_VERIFY(foco(0));
        const QList<QPair<int, QString>> tecleado = {
            {0, S("GUIA6")}, {1, S("05/03/2024")}, {2, S("C1")}, {3, S("P1")}, {13, S("LOTE DE MARZO")}, {14, QString()},
            {15, QString()}, {17, QString()},      {4, S("ES0000000001")},    {5, S("15/01/2024")},
            {6, S("H")},     {7, S("01")},         {8, S("L1")},              {9, S("7777")},
            {10, S("K1")},   {12, S("ES0000000099")}};
        for (const auto& [campo, texto] : tecleado) {
            QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
            if (campo == 9) usuario::pTecla(Qt::Key_A, Qt::ControlModifier);  // over the short number offered
            usuario::pTeclea(texto);
            usuario::pTecla(Qt::Key_Tab);
        }
        QVERIFY(foco(18));
        bool vistos = false;
        {
            const auto responde =
                fRespondeModal<frmCapMasivaPesos>([](frmCapMasivaPesos* pesos) { usuario::pClic(pesos->Boton[2]); },
                                                  &vistos);
            usuario::pTeclea(S("ES060020000002"));
            usuario::pTecla(Qt::Key_Tab);
        }
        QVERIFY(vistos);
        QCOMPARE(w->fLineas().size(), 1);
        usuario::pClic(w->chkHistor);
        m_guion->pEncolaVarias(2, Boton::Si);
        m_guion->pEncola(Boton::No);  // no listing
        usuario::pClic(w->Boton[2]);
        const QString columnas = S("Codigo, FechaNac, Macho, Raza, NumLote, NumAbre, ClavControl, %1, ExplotaOrigen, "
                                   "Ganancia, PesoSalida, GuiaAlta, FechaAlt, CausaAlt%2, Procedencia, Observa, IdExp");
        const QStringList esperado{S("ES0000000001"), S("15/01/2024"), S("H"),   S("01"),        S("L1"),
                                   S("7777"),         S("K1"),         S("ES0000000099"),         S("ES060020000002"),
                                   S("0.9"),          S("450"),        S("GUIA6"), S("05/03/2024"), S("C1"),
                                   S("P1"),           S("LOTE DE MARZO"), S("01")};
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT ") + columnas.arg(S("codMadre"), QString()) + S(" FROM Ganado")),
                 QVector<QStringList>{esperado});
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT ") + columnas.arg(S("CodMadre"), S("a")).replace(S("Macho"), S("Sexo"))
                                               .replace(S("FechaNac"), S("FecNac")).replace(S("FechaAlt, "), S("FechaAlta, ")) +
                                               S(" FROM HistGana")),
                 QVector<QStringList>{esperado});
    }

    // The register book takes the lines in the order the window shows them: by ear tag, or by
    // short number, whatever the order they were typed in.
    void ordenDelLibro_data() {
        QTest::addColumn<bool>("porAbreviado");
        QTest::addColumn<QStringList>("libro");
        QTest::newRow("Ordenar por Código") << false
                                            << QStringList{S("ES0000000009"), S("ES1000000002"), S("ES5000000001")};
        QTest::newRow("Ordenar por Num. Abreviado")
            << true << QStringList{S("ES5000000001"), S("ES1000000002"), S("ES0000000009")};
    }
    void ordenDelLibro() {
        QFETCH(bool, porAbreviado);
        QFETCH(QStringList, libro);
        pCabecera(S("GUIA5"));
        for (const char* c : {"ES1000000002", "ES5000000001", "ES0000000009"}) pLinea(S(c), S("01/01/2024"), S("MACHO"));
        QCOMPARE(w->fLineas().size(), 3);
        usuario::pClic(porAbreviado ? w->optOrdena1 : w->optOrdena0);
        usuario::pClic(w->chkHistor);
        QVERIFY(w->chkHistor->isChecked());
        m_guion->pEncolaVarias(2, Boton::Si);
        m_guion->pEncola(Boton::No);  // no listing
        usuario::pClic(w->Boton[2]);
        QStringList lineas;
        for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT Codigo FROM HistGana WHERE GuiaAlta = 'GUIA5' "
                                                                "ORDER BY NumHoja, NumLinea")))
            lineas << f.value(0);
        QCOMPARE(lineas, libro);
    }

    // The entry costs need the guide; the grid sorts by ear tag or by short number.
    void gastosYOrden() {
        m_guion->pEncola(Boton::Aceptar);
        w->pGastosEntrada();
        QCOMPARE(m_guion->textos(), QStringList{S("Debe Digitar Guia de Alta")});
        QCOMPARE(m_guion->dialogos().at(0).titulo, S("ERROR"));
        m_guion->pLimpia();
        pCabecera();
        pLinea(S("ES1000000019"), S("01/01/2024"), S("MACHO"));
        pLinea(S("ES0000000028"), S("01/01/2024"), S("MACHO"));
        pLinea(S("ES0500000011"), S("01/01/2024"), S("MACHO"));
        auto columna = [&] {
            QStringList r;
            for (int i = 0; i < w->Grid->fModelo()->fNumFilas(); ++i) r << w->Grid->fModelo()->fTexto(i, 0);
            return r;
        };
        QCOMPARE(columna(), (QStringList{S("ES0000000028"), S("ES0500000011"), S("ES1000000019")}));
        w->optOrdena1->click();
        QCOMPARE(columna(), (QStringList{S("ES0500000011"), S("ES1000000019"), S("ES0000000028")}));
    }

    // Definitive, total weight 0 with a first weighing asked: 0 weights and amounts, no
    // weighing; lines without a pen have no pen date and no period; no print asked for,
    // and the window is empty again.
    void guardaSinPesoNiImpresos() {
        pCabecera();
        pEscribe(14, S("0"), 15);
        pEscribe(15, S("2"), 17);
        pLinea(S("ES0000000001"), S("01/01/2024"), S("MACHO"));
        pLinea(S("ES0000000002"), S("01/01/2024"), S("HEMBRA"));
        QCOMPARE(w->fLineas().size(), 2);
        w->chkHistor->setChecked(true);
        w->chkPesada->setChecked(true);
        m_guion->pEncolaVarias(2, Boton::Si);
        m_guion->pEncola(Boton::No);  // no listing
        // behind the question of the listing, the bar shows the save's end
        QString barra;
        m_guion->pAlMostrar = [&](const clsDialogo& d) {
            if (d.mensaje == S("¿Desea ver listado de altas?"))
                barra = S("%1 de %2").arg(w->Progreso->value()).arg(w->Progreso->maximum());
        };
        usuario::pClic(w->Boton[2]);
        m_guion->pAlMostrar = nullptr;
        QCOMPARE(barra, S("2 de 2"));
        QCOMPARE(m_guion->textos(), (QStringList{S("Va a incorporar en el Censo 2 Animales"),
                                                 S("Está Seguro de la Incorporación"), S("¿Desea ver listado de altas?")}));
        clsConexionBD& f = gConFiches();
        QCOMPARE(fCuentaFilas(f, S("Ganado WHERE Provisional = 'A' AND GuiaAlta = 'GUIA9' AND PesoCompra = 0 AND "
                                   "PrecioCompra = 0 AND TotalPeso = 0 AND TotalImpor = 0")),
                 2);
        QCOMPARE(fCuentaFilas(f, S("Pesadas")), 0);
        QCOMPARE(fCuentaFilas(f, S("HistGana WHERE GuiaAlta = 'GUIA9'")), 2);
        QCOMPARE(fCuentaFilas(f, S("Corrales")), 0);
        QCOMPARE(fCuentaFilas(f, S("Ganado WHERE FechaLote IS NULL")), 2);
        QVERIFY(w->fLineas().isEmpty());
        QCOMPARE(w->fTexto(0), QString());
        QCOMPARE(w->LabelTotal->text(), S("0"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_altcomp>(argc, argv);
}
#include "tst_altcomp.moc"
