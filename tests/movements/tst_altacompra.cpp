// The entry by purchase window, opened by its command, driven offscreen with scripted
// messages on both back-ends: the line checks, adding lines, the confirmations and the save,
// the work table and the two prints (their text against the references beside this test),
// and the import of purchase workbooks made by a spreadsheet program.

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "movements/entradas/EntradaCompra.h"
#include "movements/entradas/ImportaAltas.h"
#include "movements/entradas/ImprimeAltas.h"
#include "movements/entradas/ui/VentanasEntradas.h"
#include "movements/entradas/ui/frmAltaGranja.h"
#include "platform/ui/clsReportControl.h"
#include "reports/clsCrystal11.h"
#include "shell/Comandos.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

QString fReferencia(const QString& nombre) {
    QFile f(fRutaPrueba(S("movements/altas/") + nombre));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

}  // namespace

class tst_altacompra : public QObject {
    Q_OBJECT
public:
    explicit tst_altacompra(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    std::unique_ptr<clsMensajesGuion> m_guion;
    QPointer<frmAltaGranja> w;

    frmAltaGranja* fAbre() {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1250);
        auto* v = m_anfitrion.ventanas.isEmpty() ? nullptr : qobject_cast<frmAltaGranja*>(m_anfitrion.ventanas.first());
        if (!v) return nullptr;
        v->activateWindow();
        if (!QTest::qWaitForWindowActive(v)) qWarning("window not active");
        return v;
    }
    // Types the text into field i and moves forward to field `siguiente`, which runs its check.
    void pEscribe(int i, const QString& texto, int siguiente) {
        w->Campo[i]->setFocus();
        w->Campo[i]->setText(texto);
        w->Campo[siguiente]->setFocus();
    }
    void pCabecera() {
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        pEscribe(3, S("P1"), 4);
        pEscribe(4, S("C1"), 6);
        pEscribe(20, S("GUIA1"), 22);
        pEscribe(22, S("1"), 10);
    }
    // A scan with birth date, sex and breed in the ear-tag field, and the field left.
    void pLinea(const QString& codigo, const QString& nacimiento, const QString& sexo) {
        w->Campo[10]->setFocus();
        QApplication::processEvents();
        w->Campo[11]->setText(nacimiento);
        w->Campo[12]->setText(sexo);
        w->Campo[13]->setText(S("01"));
        pEscribe(10, codigo, 11);
        QApplication::processEvents();
    }
    int fCuenta(const QString& sql, const QVariantList& v = {}) {
        QVariant r;
        gConFiches().fDameValorV(sql, v, r);
        return r.toInt();
    }

private slots:
    void initTestCase() {
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        clsConexionBD& e = gConEmpresas();
        e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2', '3')"));
        QVERIFY(fAnadeExplotacion(e, 1, S("GRANJA UNO")));
        QVERIFY(fAnadeExplotacion(e, 2, S("GRANJA DOS")));
        QVERIFY(fAnadeExplotacion(e, 3, S("OTRA")));
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET Granja = 'G001' WHERE Id IN ('1', '2')")));
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET Granja = 'G002' WHERE Id = '3'")));
        clsConexionBD& t = gConTablas();
        for (const char* g : {"01", "02"}) {
            t.fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = ?"), {S(g)});
            QVERIFY(t.fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, "
                                 "NumOrdenProvi, NumMachos, NumHembras) VALUES (?, '2024', 1, 0, 0, 0, 0, 0)"),
                               {S(g)}));
        }
        for (const char* sql : {"DELETE FROM Granjas", "DELETE FROM Razas", "DELETE FROM Procedencias",
                                "DELETE FROM Causas", "INSERT INTO Granjas (Codigo, Descripcion) VALUES ('G001', 'CEBO')",
                                "INSERT INTO Razas (Codigo, Nombre, GananciaM, GananciaH, PesoSalidaM, PesoSalidaH) "
                                "VALUES ('01', 'FRISONA', 1.2, 0.9, 550, 450), ('02', 'LIMUSINA', 1.5, 1.1, 600, 500)",
                                "INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'Mercado')",
                                "INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'Compra')"})
            QVERIFY2(t.fEjecuta(S(sql)), sql);
        {
            bool hay = false;
            fNombreMaestro(S("Granjas"), S("G001"), hay);
            QVERIFY2(hay, qPrintable(gConTablas().fUltimaDescripcion()));
        }
        gConfiguracion().NombreExplotacion = S("GRANJA UNO");
        gSesion().formatoCantidad = S("###,###,##0.000");
        gSesion().formatoPrecio = S("###,###,##0.00");
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasEntradas();
        gEnganches().pCapMasivaPesos = nullptr;
        m_guion = std::make_unique<clsMensajesGuion>();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* v : QApplication::topLevelWidgets()) v->close();
        pCierraSesionPrueba();
        m_granja.reset();
        m_guion.reset();
    }
    void init() {
        QVERIFY(m_granja->fVacia());
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0")));
        m_guion->pLimpia();
        w = fAbre();
        QVERIFY(w);
    }
    void cleanup() {
        if (w) w->fMarco()->close();
        delete w.data();
        QCOMPARE(m_guion->pendientes(), 0);
    }

    // A new window per command; the batch series is proposed from the farm unit and the date.
    void serieYGranja() {
        QPointer<frmAltaGranja> primera = w;
        frmAltaGranja* segunda = fAbre();
        QVERIFY(segunda && segunda != primera);
        segunda->fMarco()->close();
        delete segunda;
        w = primera;
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        QCOMPARE(w->fTexto(2), S("G001/05-03-24/0001"));
        m_guion->pEncola(Boton::Aceptar);
        pEscribe(22, S("7"), 23);  // a farm not in the farms file
        QCOMPARE(w->fTexto(22), S("07"));
        QCOMPARE(m_guion->textos(), QStringList{S("Explotacion Incorrecta")});
        m_guion->pLimpia();
        m_guion->pEncola(Boton::Aceptar);
        pEscribe(22, S("3"), 23);
        QCOMPARE(w->fTexto(22), S("03"));
        QCOMPARE(m_guion->textos(), QStringList{S("Explotación no pertenece a esta granja")});
    }

    void lineasYComprobaciones() {
        pCabecera();
        QCOMPARE(m_guion->dialogos().size(), 0);
        // a tag in the census of the line's farm
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES000000000099', '0099', '01')")));
        m_guion->pEncola(Boton::Aceptar);
        pLinea(S("ES000000000099"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(m_guion->textos(), QStringList{S("¡¡Error!!. Codigo ya Existe")});
        QCOMPARE(w->fLineas().size(), 0);
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(w->fLineas().size(), 1);  // added at once
        QCOMPARE(w->fMachos(), 1);
        QCOMPARE(w->fLineas().first().Ganancia, 1.2);
        QCOMPARE(w->Campo[10]->text(), QString());
        // the same tag again
        m_guion->pEncola(Boton::Aceptar);
        pLinea(S("ES000000000001"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(m_guion->textos().last(),
                 S("¡¡Codigo ya Introducido en la compra!!.") + QLatin1Char('\r') + S("Inserte otro Nuevo."));
        QCOMPARE(w->fLineas().size(), 1);
        // FR and 7 digits
        m_guion->pEncola(Boton::Aceptar);
        pLinea(S("FR1234567"), S("01/01/2024"), S("MACHO"));
        QCOMPARE(m_guion->textos().last(), S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"));
        // a second line takes the farm and guide of the first; a female counts as one
        pLinea(S("ES000000000002"), S("01/02/2024"), S("HEMBRA"));
        QCOMPARE(w->fLineas().size(), 2);
        QCOMPARE(w->fLineas().first().Codigo, S("ES000000000002"));  // newest first
        QCOMPARE(w->fLineas().first().IdExp, S("01"));
        QCOMPARE(w->fLineas().first().GuiaAlta, S("GUIA1"));
        QCOMPARE(w->fHembras(), 1);
        QCOMPARE(w->LabelTotal->text(), S("2"));
        QVERIFY(w->BotonDesel->isEnabled());
    }

    void noALasPreguntasNoCambiaNada_data() {
        QTest::addColumn<int>("primera");
        QTest::newRow("no a la primera") << int(Boton::No);
        QTest::newRow("no a la segunda") << int(Boton::Si);
    }
    void noALasPreguntasNoCambiaNada() {
        QFETCH(int, primera);
        pCabecera();
        for (const char* c : {"ES000000000001", "ES000000000002", "ES0000000003"}) pLinea(S(c), S("01/01/2024"), S("MACHO"));
        QCOMPARE(w->fLineas().size(), 3);
        m_guion->pEncola(primera);
        if (primera == Boton::Si) m_guion->pEncola(Boton::No);
        w->LPBoton(2);
        QCOMPARE(m_guion->textos().first(), S("Va a incorporar en el Censo 3 Animales"));
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM Ganado")), 0);
        QCOMPARE(w->fLineas().size(), 3);
    }

    void guardaYEmpieza() {
        pCabecera();
        pEscribe(6, S("900"), 7);
        for (const char* c : {"ES000000000001", "ES000000000002", "ES0000000003"}) pLinea(S(c), S("01/01/2024"), S("MACHO"));
        pEscribe(7, S("2"), 8);
        w->chkHistor->setChecked(true);
        m_guion->pEncolaVarias(2, Boton::Si);
        m_guion->pEncola(Boton::No);  // no listing
        w->LPBoton(2);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM Ganado WHERE Provisional = 'A' AND PesoCompra = 300 AND "
                           "PrecioCompra = 600 AND TotalImpor = 1800")),
                 3);
        QCOMPARE(fCuenta(S("SELECT COUNT(*) FROM HistGana WHERE SerieLote = 'G001/05-03-24/0001'")), 3);
        QCOMPARE(w->fLineas().size(), 0);
        QCOMPARE(w->LabelTotal->text(), S("0"));
        QCOMPARE(w->fTexto(0), QString());
        QVERIFY(!w->fTexto(6).isEmpty());  // the total weight stays for the next entry
        // the next batch series of that day
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        QCOMPARE(w->fTexto(2), S("G001/05-03-24/0002"));
    }

    // Five animals: three rows, the last with no second animal; both prints against their references.
    void impresos() {
        QVector<tLineaAlta> lineas;
        for (int i = 1; i <= 5; ++i) {
            tLineaAlta l;
            l.Codigo = S("ES000000000%1").arg(i);
            l.FechaNac = S("01/0%1/2023").arg(i);
            l.Sexo = i % 2 ? S("MACHO") : S("HEMBRA");
            l.Raza = S("01");
            l.NumAbre = l.Codigo.right(4);
            l.GuiaAlta = S("GUIA1");
            l.IdExp = S("01");
            lineas << l;
        }
        QCOMPARE(fLlenaLinGanTemp1(lineas, S("GUIA1"), S("05/03/2024")), 5);
        clsConexionBD& t = gConFiches2();
        QVariant n;
        QVERIFY(t.fDameValorV(S("SELECT COUNT(*) FROM LinGanTemp1"), {}, n));
        QCOMPARE(n.toInt(), 3);
        QVector<QVector<QVariant>> m;
        long filas = 0;
        QVERIFY(t.fDameMatriz(S("SELECT Codigo2, Edad2, Sexo2, Edad1 FROM LinGanTemp1 WHERE Codigo1 = 'ES0000000005'"), {},
                              m, filas));
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0][0].toString(), QString());
        QCOMPARE(m[0][1].toDouble(), 0.0);
        QCOMPARE(m[0][2].toString(), QString());
        QCOMPARE(m[0][3].toDouble(), 10.0);

        tCabeceraAlta c;
        c.Granja = S("G001");
        c.FechaAlt = S("05/03/2024");
        c.SerieLote = S("G001/05-03-24/0001");
        c.PesoTotal = 1500;
        c.Importe = 3000;
        c.Definitiva = true;
        QVERIFY(pGrabaAltas(c, lineas, 5, {}));
        tImpresoAlta d;
        d.Total = 5;
        d.Machos = S("3");
        d.Hembras = S("2");
        d.Guia = S("GUIA1");
        d.FechaAlt = S("05/03/2024");
        d.NombreCausa = S("COMPRA");
        d.NombreProcedencia = S("MERCADO");
        d.Observa = S("Entrada de prueba");
        d.SerieLote = c.SerieLote;
        d.PesoReal = 1500;
        QTemporaryDir dir;
        for (const char* nombre : {"LAltaComp", "LDocuComp"}) {
            clsCrystal11 informe;
            informe.bExporta = true;
            informe.iFormato = 0;
            informe.mRuta = dir.filePath(S(nombre));
            const bool ok = QLatin1String(nombre) == QLatin1String("LAltaComp") ? fImprimeListadoAltas(informe, d)
                                                                                : fImprimeDocumentoCompra(informe, d);
            QVERIFY2(ok, nombre);
            const QString pdf = informe.mRuta + S(".pdf");
            QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 1);
            const QString texto = clsFicherosInforme::fTextoPdf(pdf);
            const QString referencia = fReferencia(S(nombre) + S(".txt"));
            if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS")) {
                QFile f(fRutaPrueba(S("movements/altas")) + S("/") + S(nombre) + S(".txt"));
                f.open(QIODevice::WriteOnly);
                f.write(texto.toUtf8());
            }
            QCOMPARE(texto, referencia);
        }
    }

    void importacion_data() {
        QTest::addColumn<QString>("fichero");
        QTest::newRow("xlsx") << S("compra.xlsx");
        QTest::newRow("xls") << S("compra.xls");
    }
    // compra.csv made into compra.xlsx and compra.xls by a spreadsheet program: rows 14-17, a
    // guide from row 15, a cow, one tag already in the census.
    void importacion() {
        QFETCH(QString, fichero);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp) VALUES ('ES0000000016', '0016', '01')")));
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        pEscribe(3, S("P1"), 4);
        pEscribe(4, S("C1"), 6);
        pEscribe(20, S("GUIAW"), 22);
        m_guion->pEncola(Boton::Si);       // skip the tag in the census
        m_guion->pEncola(Boton::Aceptar);  // "Proceso finalizado"
        w->pImportaExcelAltas(fRutaPrueba(S("movements/altas/") + fichero));
        QCOMPARE(m_guion->textos().first(), S("Nº de crotal ES0000000016 ya existe en la explotación") +
                                                QLatin1Char('\r') + S("El Código no se incluirá"));
        QCOMPARE(m_guion->textos().last(), S("Proceso finalizado"));
        const QVector<tLineaAlta>& l = w->fLineas();
        QCOMPARE(l.size(), 3);
        // newest first: rows 17, 15, 14
        QCOMPARE(l[2].Codigo, S("ES0000000014"));
        QCOMPARE(l[2].GuiaAlta, S("GUIAB7"));
        QCOMPARE(l[1].GuiaAlta, S("GUIAL15"));
        QCOMPARE(l[0].GuiaAlta, S("GUIAL15"));
        QCOMPARE(l[0].Sexo, S("HEMBRA"));  // VACA
        QCOMPARE(l[0].Ganancia, 1.1);      // the female gain of LIMUSINA
        QCOMPARE(l[2].FechaNac, S("15/06/2023"));
        QCOMPARE(l[2].IdExp, S("02"));
        QCOMPARE(l[2].Raza, S("01"));
        QCOMPARE(l[2].NumLote, S("L9"));
        QCOMPARE(w->fTexto(6).isEmpty(), false);
    }

    void importacionRechazada_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("nombre");
        QFile x(fRutaPrueba(S("movements/altas/compra.xlsx")));
        QVERIFY(x.open(QIODevice::ReadOnly));
        const QByteArray xlsx = x.readAll();
        QFile s(fRutaPrueba(S("movements/altas/compra.xls")));
        QVERIFY(s.open(QIODevice::ReadOnly));
        QByteArray xls = s.readAll();
        for (int i = 600; i < xls.size(); ++i) xls[i] = char(i * 7);
        QFile b(fRutaPrueba(S("movements/altas/fecha-mala.xlsx")));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QTest::newRow("texto") << QByteArray("no soy un libro\r\n") << S("texto.xlsx");
        QTest::newRow("cortado") << xlsx.left(xlsx.size() / 2) << S("cortado.xlsx");
        QTest::newRow("xls dañado") << xls << S("danado.xls");
        QTest::newRow("31/02/2020") << b.readAll() << S("fecha.xlsx");
    }
    void importacionRechazada() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, nombre);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(nombre);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();
        pEscribe(0, S("G001"), 1);
        pEscribe(1, S("05/03/2024"), 2);
        m_guion->pEncola(Boton::Aceptar);
        w->pImportaExcelAltas(ruta);
        QCOMPARE(m_guion->dialogos().size(), 1);
        QCOMPARE(m_guion->dialogos().first().mensaje, S("Ocurrió un error en la captura de ficheros"));
        QCOMPARE(m_guion->dialogos().first().titulo, S("Atención"));
        QVERIFY(!m_guion->dialogos().first().texto.isEmpty());
        QCOMPARE(w->fLineas().size(), 0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_altacompra>(argc, argv);
}
#include "tst_altacompra.moc"
