// The sale completion window driven offscreen from command 1134: a document chosen in the list
// by a click, by the keys and by its typed number, and a slaughter sale completed through the
// keyboard and the mouse from the choice to the save; opening without documents,
// a document without lines, the field checks and their messages, the exit guide (blank, used,
// valid with rows), the weights per animal in a slaughter and a live sale, the last price, the
// save from the window; the document's cost labels; and the sale amounts dialog (its checks,
// Esc and exit, success).

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QtTest>

#include "ImportesPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "UsuarioPrueba.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/clsColeccion.h"
#include "economics/clsConsulGastos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/ui/AActuBaj.h"
#include "movements/salidas/ui/ABajas.h"
#include "movements/salidas/ui/frmCapImpVenta.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

bool fAnimal(const QString& codigo, const QString& sexo = S("M")) {
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, CausaAlt, "
          "GuiaAlta, Provisional, NumHojCens) VALUES (?, ?, '99', ?, '01', ?, ?, '01', '01', 'GA1', 'A', 1)"),
        {codigo, codigo.right(4), sexo, QDate(2022, 1, 15), QDate(2023, 6, 1)});
}

QString fProvisional(const QStringList& codigos) {
    clsAvisos avisos;
    QString numero;
    bool propuesto = false;
    if (fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos) != ResultadoNumero::Nueva) return QString();
    clsSalidaProvisional d;
    d.numero = numero;
    d.fecha = S("10/05/2024");
    d.causa = S("01");
    d.destino = S("01");
    d.cliente = S("C1");
    d.propuesto = propuesto;
    for (const QString& c : codigos) {
        clsLineaSalida l;
        l.codigo = c;
        l.sexo = S("MACHO");
        l.raza = S("01");
        l.edad = S("20");
        l.certi = S("N");
        d.lineas << l;
    }
    int edad = 0;
    return fGrabaSalidaProvisional(d, edad, avisos) ? d.numero : QString();
}

}  // namespace

class tst_ventanaactubaj : public QObject {
    Q_OBJECT
public:
    explicit tst_ventanaactubaj(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QTemporaryDir m_salida;

    AActuBaj* fAbre() { return fAbreComando<AActuBaj>(m_anfitrion, 1134, false); }
    // The window on a document of these animals.
    AActuBaj* fAbreDocumento(const QStringList& codigos, QString* numero = nullptr) {
        for (const QString& c : codigos)
            if (!fAnimal(c)) return nullptr;
        const QString n = fProvisional(codigos);
        if (n.isEmpty()) return nullptr;
        if (numero) *numero = n;
        AActuBaj* v = fAbre();
        if (!v) return nullptr;
        v->pEligeDocumento(n);
        return v;
    }
    // Command 1134 on a document of ES01 and ES02 chosen in the list by the mouse; the focus
    // in the exit date (v stays null when a step fails).
    void pAbrePorRaton(QPointer<AActuBaj>& v) {
        for (const char* c : {"ES01", "ES02"}) QVERIFY(fAnimal(S(c)));
        QVERIFY(!fProvisional({S("ES01"), S("ES02")}).isEmpty());
        QPointer<AActuBaj> w = fAbreComando<AActuBaj>(m_anfitrion, 1134);
        QVERIFY(w);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->CombGuia));
        QVERIFY(usuario::fEligeConRaton(w->CombGuia, 0));
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[1]));
        v = w;
    }
    static void pVerifica(AActuBaj* v, int campo, const QString& texto, bool& ack) {
        v->Campo[campo]->setText(texto);
        v->LPVerifCampo(S("LostFocus"), campo, ack);
    }
    // The first row sold per animal: ticked, 400 kilos, 410 live, 3 a kilo.
    static void pVendeFila(AActuBaj* v, bool& ack) {
        v->CheckPeso->setChecked(false);
        v->pClickPeso();
        v->Grid->item(0, 0)->setCheckState(Qt::Checked);
        pVerifica(v, 9, S("400"), ack);
        v->Campo[14]->setText(S("410"));
        pVerifica(v, 11, S("3"), ack);
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        gConfiguracion().Explotacion = S("99");
        gConfiguracion().DecimalesCantidad = 2;
        gSesion().formatoCantidad = S("###,###,##0.00");
        gSesion().formatoImporte = S("###,###,##0.00");
        gSesion().formatoPrecio = S("###,###,##0.000");
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasSalidas();
        AActuBaj::sRutaExporta() = QDir(m_salida.path()).filePath(S("venta"));
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM Causas WHERE Codigo = '01'")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('01', 'venta')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Procedencias WHERE Codigo = '01'")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('01', 'matadero')")));
        for (const char* tabla : {"Clientes", "Mataderos", "Sacrificio", "TipoImp"})
            QVERIFY(t.fEjecuta(S("DELETE FROM ") + S(tabla)));
        QVERIFY(t.fEjecuta(S("INSERT INTO Clientes (Codigo, Nombre) VALUES ('C1', 'carnes')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Mataderos (Codigo, Nombre) VALUES ('M1', 'norte')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Sacrificio (Codigo, Nombre) VALUES ('L1', 'linea')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO TipoImp (Codigo, Descripcion, Tipo) VALUES ('10', 'iva', 10)")));
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        for (const char* t : {"Ganado", "CCabeGan", "CLineGan", "HistGana", "DetOperador", "PesosSalida", "Pesadas"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorBaja")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES "
                                        "('99', '2024', '000000000')")));
    }
    void cleanup() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
    }

    void sinDocumentos() {
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Aceptar);
        QPointer<AActuBaj> v = fAbre();
        QVERIFY(v);
        QCOMPARE(mensajes.textos(), QStringList{S("No existen Documentos de Actualización")});
        QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
        QTRY_VERIFY(!v || !v->isVisible());
    }

    void documentoSinLineas() {
        clsMensajesGuion mensajes;
        QVERIFY(fAnimal(S("ES01")));
        const QString numero = fProvisional({S("ES01")});
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM CLineGan")));
        QPointer<AActuBaj> v = fAbre();
        QVERIFY(v);
        QCOMPARE(v->CombGuia->count(), 1);
        v->pEligeDocumento(numero);
        QCOMPARE(v->Grid->rowCount(), 0);
        QCOMPARE(v->lblPrecMin->text(), S("0,00"));
        QCOMPARE(v->Campo[1]->text(), S("10/05/2024"));
        QCOMPARE(v->lblCausa->text(), S("VENTA"));
        QCOMPARE(v->lblclien->text(), S("CARNES"));
        // a click on "Peso total." does nothing without rows
        v->CheckPeso->setEnabled(true);
        v->CheckPeso->click();
        QVERIFY(!v->CheckPeso->isChecked());
        QCOMPARE(v->lblMarTotal->text(), S("0"));
        QCOMPARE(mensajes.dialogos().size(), 0);
    }

    void comprobaciones_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("fecha") << 1 << S("31/02/2024") << S("Formato de Fecha Invalido");
        QTest::newRow("causa") << 2 << S("99") << S("Código de Causa Incorrecta");
        QTest::newRow("destino") << 3 << S("") << S("Código de Procedencia Incorrecta");
        QTest::newRow("cliente") << 4 << S("ZZ") << S("Código de Cliente Incorrecto");
        QTest::newRow("matadero") << 5 << S("ZZ") << S("Código de Matadoer Incorrecto");
        QTest::newRow("línea") << 6 << S("ZZ") << S("Codigo Erróneo");
        QTest::newRow("impuesto") << 7 << S("ZZ") << S("Código de Impuesto Incorrecto");
        QTest::newRow("peso") << 9 << S("12a") << S("Este campo debe ser numérico");
        QTest::newRow("peso vivo") << 14 << S("x") << S("Este campo debe ser numérico");
    }
    void comprobaciones() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        clsMensajesGuion mensajes;
        QPointer<AActuBaj> v = fAbreDocumento({S("ES01")});
        QVERIFY(v);
        mensajes.pEncola(Boton::Aceptar);
        bool ack = true;
        pVerifica(v, campo, texto, ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos(), QStringList{mensaje});
    }

    // A blank tax type disables the discount; one not found leaves it as it was.
    void tipoImpuesto() {
        clsMensajesGuion mensajes;
        QPointer<AActuBaj> v = fAbreDocumento({S("ES01")});
        QVERIFY(v);
        bool ack = true;
        pVerifica(v, 7, S("10"), ack);
        QVERIFY(ack);
        QVERIFY(v->Campo[12]->isEnabled());
        QCOMPARE(v->lblTipoImp->text(), S("IVA"));
        mensajes.pEncola(Boton::Aceptar);
        pVerifica(v, 7, S("ZZ"), ack);
        QVERIFY(!ack);
        QVERIFY(v->Campo[12]->isEnabled());
        pVerifica(v, 7, QString(), ack);
        QVERIFY(ack);
        QVERIFY(!v->Campo[12]->isEnabled());
    }

    void guia() {
        clsMensajesGuion mensajes;
        QPointer<AActuBaj> v = fAbreDocumento({S("ES01"), S("ES02")});
        QVERIFY(v);
        bool ack = true;
        mensajes.pEncola(Boton::Aceptar);
        pVerifica(v, 8, S("  "), ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos().last(), S("La guía de baja no puede ser vacío"));
        QVERIFY(!v->Grid->isEnabled());
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumRegis, Codigo, IdExp, Alta_Baja, GuiaBaja) VALUES "
                                        "(90, 'OTRO', '99', 'B', 'USADA')")));
        mensajes.pEncola(Boton::Aceptar);
        pVerifica(v, 8, S("USADA"), ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos().last(), S("Guía de Baja ya ha sido utilizado anteriormente."));
        QCOMPARE(mensajes.dialogos().last().texto, S("Utilice Otro....."));
        // a valid guide with rows: total-weight mode
        pVerifica(v, 8, S("G-1"), ack);
        QVERIFY(ack);
        QVERIFY(v->CheckPeso->isChecked());
        QVERIFY(v->CheckPeso->isEnabled());
        for (int k : {9, 11, 14}) QCOMPARE(v->Campo[k]->text(), S("0"));
        QVERIFY(!v->Grid->isEnabled());
    }

    // Slaughter sale, 2 quantity decimals: 500 → 490,00 into the row; ticked again → 500.
    // Live sale: 500 stays. The first ticked row without a price offers "0".
    void pesosPorAnimal_data() {
        QTest::addColumn<QString>("matadero");
        QTest::addColumn<QString>("dos");
        QTest::addColumn<QString>("columna");
        QTest::newRow("sacrificio") << S("M1") << S("490,00") << S("490,00");
        QTest::newRow("vivo") << QString() << S("500,00") << S("500,00");
    }
    void pesosPorAnimal() {
        QFETCH(QString, matadero);
        QFETCH(QString, dos);
        QFETCH(QString, columna);
        clsMensajesGuion mensajes;
        QPointer<AActuBaj> v = fAbreDocumento({S("ES01"), S("ES02")});
        QVERIFY(v);
        bool ack = true;
        pVerifica(v, 5, matadero, ack);
        QVERIFY(ack);
        v->Grid->item(0, 0)->setCheckState(Qt::Checked);
        QCOMPARE(v->fFilaEditada(), 0);
        QCOMPARE(v->lblIden->text(), S("ES01"));
        QCOMPARE(v->Campo[11]->text(), S("0"));
        pVerifica(v, 9, S("500"), ack);
        QVERIFY(ack);
        QCOMPARE(v->lbl2Por->text(), dos);
        v->Campo[10]->setText(S("77"));
        v->Campo[14]->setText(S("520"));
        pVerifica(v, 11, S("2,5"), ack);
        QVERIFY(ack);
        QCOMPARE(v->Grid->item(0, 6)->text(), columna);
        QCOMPARE(v->Grid->item(0, 7)->text(), S("77"));
        QCOMPARE(v->Grid->item(0, 8)->text(), S("2,500"));
        v->Grid->item(0, 0)->setCheckState(Qt::Unchecked);
        v->Grid->item(0, 0)->setCheckState(Qt::Checked);
        QCOMPARE(v->Campo[9]->text(), S("500"));
        // the weight brought back reads as the same weight when the field is left again
        v->LPVerifCampo(S("LostFocus"), 9, ack);
        QVERIFY(ack);
        QCOMPARE(v->lbl2Por->text(), dos);
        // the next row offers the last price
        v->Grid->item(0, 0)->setCheckState(Qt::Unchecked);
        v->Grid->item(1, 0)->setCheckState(Qt::Checked);
        QCOMPARE(v->Campo[11]->text(), S("2,500"));
        // a live sale's price that is not a number is refused
        mensajes.pEncola(Boton::Aceptar);
        pVerifica(v, 11, S("abc"), ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos(), QStringList{S("Este campo debe ser numérico")});
        QCOMPARE(v->Grid->item(1, 8)->text(), QString());
    }

    // Removing rows: the counters follow, the costs panel stays, the button goes with the last
    // row; the certification mark toggles after its question.
    void filasYCertificacion() {
        clsMensajesGuion mensajes;
        QPointer<AActuBaj> v = fAbreDocumento({S("ES01"), S("ES02")});
        QVERIFY(v);
        QCOMPARE(v->Label3[2]->text(), S("2"));
        v->Grid->setCurrentCell(1, 1);
        mensajes.pEncola(Boton::Si);
        v->pCambiaCertificacion();
        QCOMPARE(mensajes.textos().last(), S("Desea realmente Modificar la Certifiación de Código ES02"));
        QCOMPARE(v->Grid->item(1, 10)->text(), S("S"));
        const QString costes = v->lblTotal->text();
        mensajes.pEncola(Boton::No);
        v->pBorraFila();
        QCOMPARE(v->Grid->rowCount(), 2);
        mensajes.pEncolaVarias(2, Boton::Si);
        v->pBorraFila();
        v->pBorraFila();
        QCOMPARE(mensajes.textos().last(), S("Desea realmente anular codigo ES01"));
        QCOMPARE(v->Grid->rowCount(), 0);
        QCOMPARE(v->Label3[0]->text(), S("0"));
        QCOMPARE(v->Label3[2]->text(), S("0"));
        QVERIFY(!v->BotonDesel->isEnabled());
        QCOMPARE(v->lblTotal->text(), costes);
    }

    // The save from the window: the document leaves the list, the animals the census.
    void grabaDesdeVentana() {
        clsMensajesGuion mensajes;
        QString numero;
        QPointer<AActuBaj> v = fAbreDocumento({S("ES01")}, &numero);
        QVERIFY(v);
        bool ack = true;
        pVerifica(v, 8, S("G-7"), ack);
        QVERIFY(ack);
        pVendeFila(v, ack);
        v->LPBoton(2);
        QCOMPARE(mensajes.dialogos().size(), 0);
        QCOMPARE(v->CombGuia->count(), 0);
        QCOMPARE(v->Grid->rowCount(), 0);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Situacion, NumProvi, TotalBase FROM CCabeGan")),
                 (QVector<QStringList>{{S("A"), S("G-7"), S("1200")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado")), 0);
    }

    // The header's fields as typed in the window reach what the save writes: the exit date, the
    // tax and the discount in the invoice amounts, the observation, the operator's detail.
    void cabeceraDesdeVentana() {
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM Operador")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Operador (Codigo, Nombre) VALUES ('OP1', 'TRANSPORTES')")));
        clsMensajesGuion mensajes;
        QPointer<AActuBaj> v = fAbreDocumento({S("ES01")});
        QVERIFY(v);
        bool ack = true;
        pVerifica(v, 1, S("14/05/2024"), ack);
        pVerifica(v, 7, S("10"), ack);
        pVerifica(v, 12, S("15"), ack);
        pVerifica(v, 8, S("G-8"), ack);
        QVERIFY(ack);
        v->Campo[13]->setText(S("nota"));
        pVendeFila(v, ack);
        QVERIFY(usuario::fEligeConRaton(v->cmbOperador, v->cmbOperador->findText(S("OP1"), Qt::MatchStartsWith)));
        pVerifica(v, 15, S("13/05/2024"), ack);
        pVerifica(v, 16, S("DUA7"), ack);
        pVerifica(v, 17, S("08:45"), ack);
        QVERIFY(ack);
        v->LPBoton(2);
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" | "))));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Fecha, Cliente, TipoImp, TotalBase, TotalIva, TotalFac FROM CCabeGan")),
                 (QVector<QStringList>{{S("14/05/2024"), S("C1"), S("10"), S("1185"), S("118.5"), S("1303.5")}}));
        QVERIFY(fFilasTexto(gConFiches(), S("SELECT Observa FROM CCabeGan")).value(0).value(0).endsWith(S("#-nota")));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, FechaBaja, CausaBaja, Destino FROM HistGana WHERE Alta_Baja = 'B'")),
                 (QVector<QStringList>{{S("ES01"), S("14/05/2024"), S("01"), S("01")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, GuiaBaja, NumDocum, Fecha, Hora FROM DetOperador")),
                 (QVector<QStringList>{{S("OP1"), S("G-8"), S("DUA7"), S("13/05/2024"), S("08:45")}}));
    }

    // Total-weight live sale typed in the window: the panels follow the typed weight and price,
    // and the save spreads the panel's weight over the heads.
    void pesoTotalDesdeVentana() {
        clsMensajesGuion mensajes;
        QPointer<AActuBaj> v = fAbreDocumento({S("ES01"), S("ES02"), S("ES03")});
        QVERIFY(v);
        bool ack = true;
        pVerifica(v, 8, S("G-9"), ack);
        QVERIFY(v->CheckPeso->isChecked());
        pVerifica(v, 9, S("1000"), ack);
        QVERIFY(ack);
        QCOMPARE(v->lbl2Por->text(), S("1.000,00"));
        pVerifica(v, 14, S("900"), ack);
        pVerifica(v, 11, S("2"), ack);
        QCOMPARE(v->lblPeso->text(), S("1.000,00"));
        QCOMPARE(v->lblTotMargen->text(), S("2.000,00"));
        v->LPBoton(2);
        QCOMPARE(mensajes.dialogos().size(), 0);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT TotalBase, TotPeso, PtaKilo FROM CCabeGan")),
                 (QVector<QStringList>{{S("2000"), S("1000"), S("2")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT DISTINCT Peso, PtsKilo FROM CLineGan")),
                 (QVector<QStringList>{{QString::number(1000.0 / 3), S("2")}}));
    }

    // ---- through the keyboard and the mouse ----

    // The second of two documents chosen as a user does: it loads, the list keeps both, the
    // focus goes to the exit date.
    // The document's cost labels: every figure of its animals added up, as the calculator gives
    // each animal's (purchase and transport of the stay, entry, per-day at the current rates,
    // by-date, feed); an animal outside the document adds nothing.
    void costesDelDocumento() {
        clsConexionBD& c = gConFiches();
        for (const char* t : {"ImpGastComun", "ImpGastExtra", "DatosTipoPienso", "GastoVariable"})
            QVERIFY(c.fEjecuta(S("DELETE FROM ") + S(t)));
        const QStringList codigos = {S("ES11"), S("ES12")};
        int n = 0;
        for (const QString& a : codigos + QStringList{S("ES13")}) {
            ++n;
            QVERIFY(c.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                                 "PrecioCompra, Transporte) VALUES (?, 1, ?, '99', 'A', ?, ?, ?)"),
                               {700 + n, a, QDate(2023, 6, 1), 400.0 / 3 + n, 12.5 * n}));
            QVERIFY(c.fEjecuta(S("INSERT INTO ImpGastComun (NumIden, Codigo, Importe, IdExp) VALUES (?, '0001', ?, '99'), "
                                 "(?, '0002', ?, '99')"),
                               {a, 10.0 / 3, a, 0.7 * n}));
            QVERIFY(c.fEjecuta(S("INSERT INTO ImpGastExtra (NumIden, Codigo, Importe, Fecha, IdExp) VALUES (?, '0003', ?, ?, '99')"),
                               {a, 5.1 * n, QDate(2024, 1, 5)}));
            QVERIFY(c.fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, TipoPienso, Kilos, CosteKilos, "
                                 "CostePortes) VALUES ('99', ?, ?, 'P1', 100, ?, ?)"),
                               {a, QDate(2024, 2, 1), 30.3 * n, 1.1 * n}));
        }
        QVERIFY(c.fEjecuta(S("INSERT INTO GastoVariable (Codigo, Nombre, Importe, IdExp, Liquidacion) VALUES "
                             "('0005', 'DIA', 0.35, '99', 'S'), ('0006', 'OTRO', 9, '99', 'N')")));
        clsMensajesGuion mensajes;
        QPointer<AActuBaj> v = fAbreDocumento(codigos);
        QVERIFY(v);
        QCOMPARE(v->Grid->rowCount(), 2);
        double esperado[6] = {};
        for (const QString& a : codigos) {
            clsConsulGastos g;
            g.mCodigo = a;
            g.mFecIni = S("01/06/2023");
            g.mFecFin = v->Campo[1]->text();
            esperado[0] += g.fValorCompra() + g.fValorTransp();
            esperado[1] += g.fValorGastComun();
            esperado[2] += g.fValorGastVari();
            esperado[3] += g.fValorGastExtra();
            esperado[4] += g.fValorPienso() + g.fValorTranspPienso();
        }
        esperado[5] = esperado[0] + esperado[1] + esperado[2] + esperado[3] + esperado[4];
        QLabel* l[] = {v->lblIniciales, v->lblComunes, v->lblVariables, v->lblExtra, v->lblPienso, v->lblTotal};
        for (int i = 0; i < 6; ++i) {
            QVERIFY(esperado[i] != 0);
            QCOMPARE(l[i]->text(), fFormatoNumero(esperado[i], gSesion().formatoImporte));
        }
        for (const char* t : {"ImpGastComun", "ImpGastExtra", "DatosTipoPienso", "GastoVariable"})
            QVERIFY(c.fEjecuta(S("DELETE FROM ") + S(t)));
    }

    void eligeDocumento_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("clic en la lista") << S("raton");
        QTest::newRow("teclas") << S("teclas");
        QTest::newRow("número tecleado") << S("numero");
    }
    void eligeDocumento() {
        QFETCH(QString, como);
        clsMensajesGuion mensajes;
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fAnimal(S(c)));
        QVERIFY(!fProvisional({S("ES01")}).isEmpty());
        const QString segundo = fProvisional({S("ES02"), S("ES03")});
        QVERIFY(!segundo.isEmpty());
        QPointer<AActuBaj> v = fAbreComando<AActuBaj>(m_anfitrion, 1134);
        QVERIFY(v);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(v->CombGuia));
        QCOMPARE(v->CombGuia->count(), 2);
        if (como == S("raton")) {
            QVERIFY(usuario::fEligeConRaton(v->CombGuia, 1));
        } else if (como == S("teclas")) {
            QVERIFY(usuario::fEligeConTeclas(v->CombGuia, 1));
        } else {
            usuario::pTeclea(segundo);
            QCOMPARE(v->CombGuia->currentText(), segundo);
            usuario::pTecla(Qt::Key_Return);
        }
        QTRY_COMPARE(v->Campo[0]->text(), segundo);
        QCOMPARE(v->Grid->rowCount(), 2);
        QCOMPARE(v->Grid->item(1, 1)->text(), S("ES03"));
        QCOMPARE(v->CombGuia->count(), 2);
        QCOMPARE(v->CombGuia->currentText(), segundo);
        QCOMPARE(v->Campo[1]->text(), S("10/05/2024"));
        QCOMPARE(v->lblCausa->text(), S("VENTA"));
        QCOMPARE(v->Label3[2]->text(), S("2"));
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(v->Campo[1]));
        // the date shown is selected, as in any field entered: a date typed replaces it
        usuario::pTeclea(S("12/05/2024"));
        QCOMPARE(v->Campo[1]->text(), S("12/05/2024"));
        QCOMPARE(mensajes.dialogos().size(), 0);
        // typing into the list again empties the document shown and keeps what is typed
        v->CombGuia->setFocus();
        v->CombGuia->lineEdit()->selectAll();
        usuario::pTeclea(S("00"));
        QCOMPARE(v->CombGuia->lineEdit()->text().left(2), S("00"));
        QCOMPARE(v->Grid->rowCount(), 0);
        QVERIFY(v->Campo[0]->text().isEmpty());
        QCOMPARE(v->CombGuia->count(), 2);
    }

    // A slaughter sale from the choice to the save, through the widgets only: the header fields
    // by Tab, the guide (a slaughter sale stays per animal, "Peso total." closed), each animal ticked in
    // the grid and its weight, slaughter number, live weight and price typed, then "Actualizar".
    void ventaConTecladoYRaton() {
        clsMensajesGuion mensajes;
        usuario::clsTeclaFinal teclaFinal;
        QPointer<AActuBaj> v;
        pAbrePorRaton(v);
        QVERIFY(v);
        auto foco = [&](int campo) { return usuario::fFoco() == v->Campo[campo]; };
        // date, cause, destination and customer as the document has them
        for (int campo : {1, 2, 3, 4}) {
            QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
            usuario::pTecla(Qt::Key_Tab);
        }
        QVERIFY(foco(5));
        usuario::pTeclea(S("M1"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->lblMatadero->text(), S("NORTE"));
        QVERIFY(foco(6));
        usuario::pTeclea(S("L1"));
        usuario::pTecla(Qt::Key_Return);
        QVERIFY(foco(7));
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(foco(8));
        usuario::pTeclea(S("G-5"));
        usuario::pTecla(Qt::Key_Tab);
        // a slaughter sale stays per animal: "Peso total." neither ticked nor open to a click
        QVERIFY(foco(13));
        QVERIFY(!v->CheckPeso->isChecked());
        QVERIFY(!v->CheckPeso->isEnabled());
        usuario::pClic(v->CheckPeso);
        QVERIFY(!v->CheckPeso->isChecked());
        QVERIFY(v->Grid->isEnabled());
        const struct {
            const char *peso, *sacrificio, *vivo, *precio;
        } animales[] = {{"500", "77", "520", "2,5"}, {"400", "78", "410", "3"}};
        for (int fila = 0; fila < 2; ++fila) {
            QVERIFY(usuario::fClicCasilla(v->Grid, fila, 0));
            QCOMPARE(v->fFilaEditada(), fila);
            QCOMPARE(v->lblIden->text(), v->Grid->item(fila, 1)->text());
            QTRY_VERIFY(foco(9));
            usuario::pTeclea(S(animales[fila].peso));
            usuario::pTecla(Qt::Key_Tab);
            QVERIFY(foco(10));
            usuario::pTeclea(S(animales[fila].sacrificio));
            usuario::pTecla(Qt::Key_Tab);
            QVERIFY(foco(14));
            usuario::pTeclea(S(animales[fila].vivo));
            usuario::pTecla(Qt::Key_Tab);
            QVERIFY(foco(11));
            usuario::pTeclea(S(animales[fila].precio));
            // past the last field the window offers the save; the user goes on with the next row
            mensajes.pEncola(Boton::No);
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(mensajes.textos().value(fila), S("¿Conforme con los datos (S/N)?"));
            QVERIFY(v->Campo[9]->text().isEmpty());
        }
        QCOMPARE(v->Grid->item(0, 6)->text(), S("490,00"));
        QCOMPARE(v->Grid->item(1, 6)->text(), S("392,00"));
        QCOMPARE(v->Grid->item(1, 8)->text(), S("3,000"));
        QCOMPARE(v->lblPeso->text(), S("882,00"));
        QCOMPARE(mensajes.dialogos().size(), 2);
        usuario::pClic(v->Boton[2]);
        QCOMPARE(mensajes.dialogos().size(), 2);
        QCOMPARE(v->CombGuia->count(), 0);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Situacion, NumProvi, Matadero, LineaSacrif FROM CCabeGan")),
                 (QVector<QStringList>{{S("A"), S("G-5"), S("M1"), S("L1")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Peso, NumSacrif, PtsKilo FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("490"), S("77"), S("2.5")}, {S("ES02"), S("392"), S("78"), S("3")}}));
        // the book's exit lines and the exit weights name the guide typed, not the provisional number
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, GuiaBaja FROM HistGana WHERE Alta_Baja = 'B' ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("G-5")}, {S("ES02"), S("G-5")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT DISTINCT GuiaBaja FROM PesosSalida")), (QVector<QStringList>{{S("G-5")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado")), 0);
    }

    // A slaughter sale typed in a window of the main window's width: no control moves sideways
    // nor changes its width as names, weights, prices and panel figures appear and grow, the
    // design fits 1024 pixels, and after the save every figure of the sale is gone (minimum
    // price, rectified weight) and the focus waits in the document list.
    void anchoEstable() {
        clsMensajesGuion mensajes;
        usuario::clsTeclaFinal teclaFinal;
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Mataderos (Codigo, Nombre) VALUES "
                                        "('M9', 'mataderos reunidos del norte y del sur')")));
        QPointer<AActuBaj> v;
        pAbrePorRaton(v);
        QVERIFY(v);
        v->resize(1000, 720);
        QList<QWidget*> vigilados{v->Grid, v->lblIden, v->lbl2Por, v->lblRecti, v->lblMatadero, v->lblPrecMin,
                                  v->lblTotMargen, v->lblTotal, v->Label3[2], v->CombGuia, v->cmbOperador};
        for (int k : {1, 5, 8, 9, 10, 11, 14}) vigilados << v->Campo[k];
        auto geometrias = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
            QStringList g;
            for (QWidget* w : vigilados) {
                const QRect r(w->mapTo(v, QPoint(0, 0)), w->size());
                g << S("%1: x %2 w %3").arg(w->objectName()).arg(r.x()).arg(r.width());
            }
            return g;
        };
        const QStringList antes = geometrias();
        // every control inside the window's 1000 pixels
        for (QWidget* w : vigilados)
            QVERIFY2(w->mapTo(v, QPoint(w->width(), 0)).x() <= v->width(), qPrintable(w->objectName()));
        auto foco = [&](int campo) { return usuario::fFoco() == v->Campo[campo]; };
        usuario::pClic(v->Campo[5]);
        QTRY_VERIFY(foco(5));
        usuario::pTeclea(S("M9"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->lblMatadero->text(), S("MATADEROS REUNIDOS DEL NORTE Y DEL SUR"));
        QCOMPARE(geometrias(), antes);
        usuario::pClic(v->Campo[8]);
        QTRY_VERIFY(foco(8));
        usuario::pTeclea(S("G-11"));
        usuario::pTecla(Qt::Key_Tab);
        const char* valores[] = {"123456,789", "98765", "654321,25", "999,999"};
        for (int fila = 0; fila < 2; ++fila) {
            QVERIFY(usuario::fClicCasilla(v->Grid, fila, 0));
            QTRY_VERIFY(foco(9));
            QCOMPARE(geometrias(), antes);
            for (int i = 0; i < 3; ++i) {
                usuario::pTeclea(S(valores[i]));
                usuario::pTecla(Qt::Key_Tab);
                QCOMPARE(geometrias(), antes);
            }
            usuario::pTeclea(S(valores[3]));
            mensajes.pEncola(Boton::No);
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(geometrias(), antes);
        }
        QVERIFY(v->lblPrecMin->text() != S("0"));
        QVERIFY(!v->lblRecti->text().isEmpty());
        usuario::pClic(v->Boton[2]);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Situacion, NumProvi FROM CCabeGan")),
                 (QVector<QStringList>{{S("A"), S("G-11")}}));
        for (QLabel* l : {v->lblPeso, v->lblPrecio, v->lblTotMargen, v->lblPrecMin, v->lblUni, v->lblMarTotal})
            QCOMPARE(l->text(), S("0"));
        for (QLabel* l : {v->lblRecti, v->lbl2Por, v->lblIden, v->lblMatadero}) QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        QVERIFY(!v->BotonDesel->isEnabled());
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(v->CombGuia));
        for (QLineEdit* c : v->Campo)
            QCOMPARE(c->palette().color(QPalette::Base), v->Campo[0]->palette().color(QPalette::Base));
        QCOMPARE(geometrias(), antes);
    }

    // A live sale's weight typed for an animal goes to the file as typed and comes back on the
    // exit document written after the save, in its two decimals.
    void pesoTecleado_data() { importes::pTablaImportes(2); }
    void pesoTecleado() {
        clsMensajesGuion mensajes;
        usuario::clsTeclaFinal teclaFinal;
        QPointer<AActuBaj> v;
        importes::tVueltaImporte vuelta;
        vuelta.pAbre = [&] {
            v = fAbreDocumento({S("ES01")});
            QVERIFY(v);
            v->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(v));
            // the exit guide, then the weights animal by animal
            bool ack = true;
            pVerifica(v, 8, S("G-7"), ack);
            QVERIFY(ack);
            v->CheckPeso->setChecked(false);
            v->pClickPeso();
            QVERIFY(usuario::fClicCasilla(v->Grid, 0, 0));
            QTRY_COMPARE(usuario::fFoco(), v->Campo[9]);
        };
        vuelta.pGuarda = [&] {
            QCOMPARE(usuario::fFoco(), v->Campo[10]);
            usuario::pTecleaCampos({S("77"), S("520")});
            QCOMPARE(usuario::fFoco(), v->Campo[11]);
            usuario::pTeclea(S("3"));
            mensajes.pEncola(Boton::No);  // past the last field: the save is offered, the row moves
            usuario::pTecla(Qt::Key_Tab);
            usuario::pClic(v->Boton[2]);
            QCOMPARE(mensajes.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        };
        vuelta.fGuardado = [] {
            return importes::fNumeroGuardado(gConFiches(), S("SELECT Peso FROM CLineGan WHERE Codigo = 'ES01'"));
        };
        vuelta.fMostrado = [&] {
            const QString pdf = AActuBaj::sRutaExporta() + S(".pdf");
            const QStringList lineas = clsFicherosInforme::fTextoPdf(pdf).split(QLatin1Char('\n'));
            QFile::remove(pdf);
            for (const QString& l : lineas)
                if (l.trimmed().startsWith(S("ES01"))) {
                    const QStringList t = l.simplified().split(QLatin1Char(' '));
                    return t.value(t.size() - 2);  // the weight, before the price per kilo
                }
            return S("<no line printed>");
        };
        importes::pCompruebaVuelta(vuelta);
    }

    // A slaughter sale with a slaughter line saved with an animal's slaughter number missing:
    // the message names the animal, its row comes back into the animal fields, every one of
    // them reached by Tab as when the row is ticked, and the values typed there are saved.
    void faltaNumeroSacrificio() {
        clsMensajesGuion mensajes;
        usuario::clsTeclaFinal teclaFinal;
        QPointer<AActuBaj> v;
        pAbrePorRaton(v);
        QVERIFY(v);
        auto foco = [&](int campo) { return usuario::fFoco() == v->Campo[campo]; };
        auto campo = [&](int k, const char* texto) {
            usuario::pClic(v->Campo[k]);
            QTRY_VERIFY(foco(k));
            usuario::pTeclea(S(texto));
        };
        campo(5, "M1");
        campo(6, "L1");
        campo(8, "G-3");
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(foco(13));
        // the first animal complete, the second with weight and price but no slaughter number
        const struct {
            const char *peso, *sacrificio, *vivo, *precio;
        } animales[] = {{"500", "77", "520", "2,5"}, {"400", "", "410", "3"}};
        for (int fila = 0; fila < 2; ++fila) {
            QVERIFY(usuario::fClicCasilla(v->Grid, fila, 0));
            QTRY_VERIFY(foco(9));
            for (const char* t : {animales[fila].peso, animales[fila].sacrificio, animales[fila].vivo}) {
                usuario::pTeclea(S(t));
                usuario::pTecla(Qt::Key_Tab);
            }
            QVERIFY(foco(11));
            usuario::pTeclea(S(animales[fila].precio));
            // the first row: No, the user goes on; the second: Yes, and the save's message
            mensajes.pEncola(fila == 0 ? Boton::No : Boton::Si);
            if (fila == 1) mensajes.pEncola(Boton::Aceptar);
            usuario::pTecla(Qt::Key_Tab);
        }
        QCOMPARE(mensajes.textos(), (QStringList{S("¿Conforme con los datos (S/N)?"), S("¿Conforme con los datos (S/N)?"),
                                                 S("Quedan datos por rellenar")}));
        QCOMPARE(mensajes.dialogos().last().texto, S("Falta el Nº. Sacrificio del animal ES02"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Situacion FROM CCabeGan")), (QVector<QStringList>{{S("P")}}));
        // the row comes back with what was typed, and the keyboard goes through all four fields
        QCOMPARE(v->lblIden->text(), S("ES02"));
        QTRY_VERIFY(foco(9));
        QCOMPARE(v->Campo[9]->text(), S("400"));
        for (int k : {9, 10, 14, 11}) QVERIFY2(v->Campo[k]->isEnabled(), qPrintable(QString::number(k)));
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(foco(10));
        usuario::pTeclea(S("78"));
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(foco(14));
        QCOMPARE(v->Campo[14]->text(), S("410,00"));
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(foco(11));
        QCOMPARE(v->Campo[11]->text(), S("3,000"));
        mensajes.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(mensajes.textos().size(), 4);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Peso, NumSacrif, PtsKilo FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES01"), S("490"), S("77"), S("2.5")}, {S("ES02"), S("392"), S("78"), S("3")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Situacion, NumProvi FROM CCabeGan")),
                 (QVector<QStringList>{{S("A"), S("G-3")}}));
    }

    // ---- the sale amounts dialog ----

    void dialogoImportes() {
        clsMensajesGuion mensajes;
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, IdExp) "
                                        "VALUES ('ES01', 'G-1', 0, 500, '99')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (Codigo, GuiaBaja, NumProvi, Anio, Peso, PtsKilo, IdExp) "
                                        "VALUES ('ES01', 'G-1', 'G-1', '2024', 7, 7, '99')")));
        const auto antes = fFilasTexto(gConFiches(), S("SELECT Peso, PtsKilo FROM CLineGan"));
        clsColeccion<clsImpVenta> c;
        clsImpVenta i;
        i.mCodigo = S("ES01");
        i.mGuiaB = S("G-1");
        QVERIFY(c.fAnade(i, S("ES01G-1")));
        {
            // the exit button and Esc write nothing
            frmCapImpVenta f;
            f.pInicia(&c);
            f.Campo[0]->setText(S("1000"));
            f.LPBoton(0);
            frmCapImpVenta g;
            g.pInicia(&c);
            g.Campo[0]->setText(S("1000"));
            g.LPTecla(Tecla::Esc);
        }
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Peso, PtsKilo FROM CLineGan")), antes);
        QCOMPARE(mensajes.dialogos().size(), 0);
        frmCapImpVenta f;
        f.pInicia(&c);
        // its own heading in place of the weights capture's
        QStringList rotulos;
        for (const QLabel* l : f.findChildren<QLabel*>()) rotulos << l->text();
        QVERIFY(rotulos.contains(S("Imputación de Importe de Venta")));
        QVERIFY(!rotulos.contains(S("Imputación de Pesos")));
        bool ack = true;
        mensajes.pEncola(Boton::Aceptar);
        f.Campo[0]->setText(S("mil"));
        f.LPVerifCampo(S("LostFocus"), 0, ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos(), QStringList{S("Dato no numérico")});
        f.Campo[0]->setText(S("1000"));
        f.Campo[1]->clear();
        mensajes.pEncola(Boton::Aceptar);
        f.LPBoton(2);
        QCOMPARE(mensajes.textos().last(), S("Proceso finalizado correctamente"));
        QCOMPARE(mensajes.dialogos().last().titulo, S("ATENCIÓN"));
        QCOMPARE(f.Campo[1]->text(), S("0,00"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Peso, PtsKilo FROM CLineGan")),
                 (QVector<QStringList>{{S("500"), S("2")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PrecioKilo, PrecioKiloC FROM PesosSalida")),
                 (QVector<QStringList>{{S("1000"), S("0")}}));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_ventanaactubaj>(argc, argv);
}

#include "tst_ventanaactubaj.moc"
