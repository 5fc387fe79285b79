// The hand-held receive window (command 1213) driven offscreen on both back-ends against an FTP
// server of the test on 127.0.0.1: the files fetched into the farms' subfolders and deleted on
// the server, the tree of farms and kinds, a click marking and unmarking a farm, the pen changes
// of the marked farms posted (the working farm and another farm's file), a wrong record refusing
// its file, the pending-files question, twelve farm folders, the settings missing, the second
// download option, and a statement refused midway leaving every table as it was.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "clsServidorFtpPrueba.h"
#include "common/Globales.h"
#include "exchange/AjustesFTP.h"
#include "exchange/ui/VentanasIntercambio.h"
#include "exchange/ui/frmRecibirDatos.h"
#include "framework/RutinasForm.h"
#include "herd/ui/VentanasRebano.h"
#include "masters/Fichas.h"
#include "platform/modConexionFTP.h"
#include "platform/TextoFuente.h"

using namespace usuario;

namespace {

QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

const QString kUsuario = QStringLiteral("granja");
const QString kClave = QStringLiteral("pa,ss");

QByteArray fRegistro(const QString& codigo, const QString& lote, const QString& fecha) {
    return codigo.leftJustified(20, QLatin1Char(' ')).toLatin1() + lote.leftJustified(4, QLatin1Char(' ')).toLatin1() +
           fecha.toLatin1() + "0000\r\n";
}

bool fEscribe(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

// The texts of a tree, one per node, indented by level.
QStringList fArbol(QTreeWidget* t) {
    QStringList r;
    std::function<void(QTreeWidgetItem*, int)> baja = [&](QTreeWidgetItem* i, int nivel) {
        r << QString(nivel * 2, QLatin1Char(' ')) + i->text(0);
        for (int k = 0; k < i->childCount(); ++k) baja(i->child(k), nivel + 1);
    };
    for (int i = 0; i < t->topLevelItemCount(); ++i) baja(t->topLevelItem(i), 0);
    return r;
}

QTreeWidgetItem* fGranja(QTreeWidget* t, const QString& texto) {
    QTreeWidgetItem* raiz = t->topLevelItem(0);
    for (int i = 0; raiz && i < raiz->childCount(); ++i)
        if (raiz->child(i)->text(0) == texto) return raiz->child(i);
    return nullptr;
}

bool fClicNodo(QTreeWidget* t, QTreeWidgetItem* item) { return item && fClicEn(t, t->indexFromItem(item)); }

// Every text a label shows while it is painted.
class clsTextosEtiqueta : public QObject {
public:
    explicit clsTextosEtiqueta(QLabel* l) : m_etiqueta(l) { l->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_etiqueta && e->type() == QEvent::Paint && (textos.isEmpty() || textos.last() != m_etiqueta->text()))
            textos << m_etiqueta->text();
        return false;
    }
    QStringList textos;

private:
    QLabel* m_etiqueta;
};

const char* const kTablas[] = {"Ganado", "HistGana", "Corrales"};

}  // namespace

class tst_recibirdatos : public QObject {
    Q_OBJECT
public:
    explicit tst_recibirdatos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    clsServidorFtpPrueba m_servidor;
    std::unique_ptr<QTemporaryDir> m_recepcion;

    clsConexionBD& F() { return gConFiches(); }
    QString fSub(const QString& nn) const { return m_recepcion->path() + S("/") + nn; }
    frmRecibirDatos* fAbre() { return fAbreComando<frmRecibirDatos>(m_anfitrion, 1213); }

    // INTERFAC.CAB with the reception folder as its first item.
    bool fInterfac(const QString& recepcion) {
        QString error;
        return fGuardaInterfac(fRutaInterfacDatos(), {recepcion, S("/tmp"), QString(), QString(), QString()},
                               error);
    }
    bool fURLFtp(const QByteArray& contenido) { return fEscribe(fRutaURLFtp(), contenido); }

    QStringList fVolcado(clsConexionBD& con) {
        QStringList r;
        for (const char* t : kTablas)
            for (const QStringList& f : fFilasTexto(con, S("SELECT * FROM %1").arg(S(t))))
                r << S(t) + S(": ") + f.join(S("|"));
        r.sort();
        return r;
    }

    bool fAnimal(clsConexionBD& con, const QString& idExp, const QString& codigo) {
        return con.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, NumLote, FechaLote, Provisional) VALUES "
                              "(?, '1', ?, '0003', ?, 'A')"),
                            {codigo, idExp, D("01/01/2010")}) &&
               con.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, NumLote, FechaLote) "
                              "VALUES (1, 1, ?, ?, 'A', '0003', ?)"),
                            {codigo, idExp, D("01/01/2010")}) &&
               con.fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES ('0003', ?, ?, NULL, ?)"),
                            {codigo, D("01/01/2010"), idExp});
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Lotes")));
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('0003', 'CORRAL TRES'), ('0007', 'CORRAL SIETE')")));
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones")));
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('1', 'UNO'), ('2', 'DOS')")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasIntercambio();
        pRegistraVentanasRebano();
        QVERIFY2(m_servidor.fArranca(kUsuario, kClave), qPrintable(m_servidor.fError()));
        // the password asked as the shell's prompt asks it, once per session
        pOlvidaClavesFTP();
        pInstalaPideClaveFTP([](const QString&, QString& clave) {
            clave = kClave;
            return true;
        });
    }
    void cleanupTestCase() {
        pCierraVentanas<frmRecibirDatos>(m_anfitrion);
        m_servidor.pPara();
        m_granja.reset();
        pCierraSesionPrueba();
    }
    void init() {
        m_recepcion = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_recepcion->path()).mkdir(S("01")));
        QVERIFY(QDir(m_recepcion->path()).mkdir(S("02")));
        QVERIFY(fInterfac(m_recepcion->path()));
        QVERIFY(fURLFtp(S("\"%1\",\"%2\"\r\n").arg(m_servidor.fServidor(), kUsuario).toLatin1()));
        m_servidor.pVaciaTPV();
        clsConexionBD otra;
        QVERIFY(otra.fAbreBDSobre(F(), m_granja->fDatos().fRuta(S("Fiches02.db"))));
        for (clsConexionBD* c : {&F(), &otra})
            for (const char* t : kTablas) QVERIFY(c->fEjecuta(S("DELETE FROM ") + S(t)));
    }
    void cleanup() { pCierraVentanas<frmRecibirDatos>(m_anfitrion); }

    // The whole road: two files of farm 01 and one of farm 02 fetched and deleted on the server,
    // the tree, farm 01 marked (and 02 marked twice, so not), the pen change posted.
    void recibeYProcesa() {
        QVERIFY(fAnimal(F(), S("01"), S("ES0123456789")));
        QVERIFY(m_servidor.fPon(S("TPV/CAMBIOCORRAL01.PDA"), fRegistro(S("ES0123456789"), S("0007"), S("15/03/2010"))));
        QVERIFY(m_servidor.fPon(S("TPV/PESO01.PDA"), "cualquier cosa\r\n"));
        QVERIFY(m_servidor.fPon(S("TPV/CAMBIOCORRAL02.PDA"), fRegistro(S("ES0123456789"), S("0007"), S("15/03/2010"))));
        // a local file of a kind is replaced by the one fetched
        QVERIFY(fEscribe(fSub(S("02")) + S("/cambiocorral02.pda"), "viejo"));
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Si);  // the pending file of farm 02
        frmRecibirDatos* v = fAbre();
        QVERIFY(v);
        QCOMPARE(mensajes.textos(),
                 QStringList{S("Existen ficheros de pendientes de generar de la Explotación 02\rSi no los incluye en los "
                               "nuevos documento se sobreescribirán estos\r¿Desea continuar con la descarga (S/N)?")});
        QCOMPARE(mensajes.dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(v->windowTitle(), S("RECIBIR DATOS"));
        QCOMPARE(v->fMarco()->size(), QSize(fPixeles(6525), fPixeles(6375)));
        QCOMPARE(v->lblEstado->text(), S("Estado... DESCONECTADO"));
        QVERIFY(v->optComunica[0]->isChecked());
        QCOMPARE(fArbol(v->Lista), (QStringList{S("Ficheros recibidos..."), S("  Explotación 02"), S("    Cambio de Corral")}));
        clsTextosEtiqueta estados(v->lblEstado);
        pClic(v->BtnDescarga);
        QCOMPARE(estados.textos,
                 (QStringList{S("Capturando Ficheros"), S("Inicializando FTP"), S("Conectando con servidor"),
                              S("Estado conectado"), S("CAMBIOCORRAL01.PDA Recibido"), S("PESO01.PDA Recibido"),
                              S("Desconectando servidor"), S("CAMBIOCORRAL02.PDA Recibido"), S("Desconectando servidor"),
                              S("Estado... DESCONECTADO")}));
        QVERIFY(mensajes.pendientes() == 0);
        QCOMPARE(m_servidor.fFicheros(), QStringList{});
        QCOMPARE(QDir(fSub(S("01"))).entryList(QDir::Files), (QStringList{S("CAMBIOCORRAL01.PDA"), S("PESO01.PDA")}));
        QCOMPARE(QDir(fSub(S("02"))).entryList(QDir::Files), QStringList{S("cambiocorral02.pda")});
        QCOMPARE(QFile(fSub(S("02")) + S("/cambiocorral02.pda")).size(), 40);
        QCOMPARE(fArbol(v->Lista), (QStringList{S("Ficheros recibidos..."), S("  Explotación 01"), S("    Cambio de Corral"),
                                                S("    Captura de Pesos"), S("  Explotación 02"),
                                                S("    Cambio de Corral")}));
        QVERIFY(v->Lista->topLevelItem(0)->isExpanded());

        // farm 02 marked and unmarked again; farm 01 marked: its picture changes
        QTreeWidgetItem* uno = fGranja(v->Lista, S("Explotación 01"));
        QTreeWidgetItem* dos = fGranja(v->Lista, S("Explotación 02"));
        const qint64 sinMarca = uno->icon(0).cacheKey();
        QVERIFY(fClicNodo(v->Lista, dos));
        QVERIFY(frmRecibirDatos::fMarcada(dos));
        QVERIFY(fClicNodo(v->Lista, dos));
        QVERIFY(!frmRecibirDatos::fMarcada(dos));
        QVERIFY(fClicNodo(v->Lista, uno));
        QVERIFY(frmRecibirDatos::fMarcada(uno));
        QVERIFY(uno->icon(0).cacheKey() != sinMarca);
        // a click on a kind marks nothing
        QVERIFY(fClicNodo(v->Lista, dos->child(0)));
        QVERIFY(!frmRecibirDatos::fMarcada(dos));

        pClic(v->Boton[2]);
        QCOMPARE(mensajes.textos().size(), 1);
        QCOMPARE(fFilasTexto(F(), S("SELECT NumLote, FechaLote FROM Ganado")), (QVector<QStringList>{{"0007", "15/03/2010"}}));
        QCOMPARE(fFilasTexto(F(), S("SELECT NumLote, FechaLote FROM HistGana")), (QVector<QStringList>{{"0007", "15/03/2010"}}));
        QCOMPARE(fFilasTexto(F(), S("SELECT Lote, FecAlta, FecBaja FROM Corrales ORDER BY FecAlta")),
                 (QVector<QStringList>{{"0003", "01/01/2010", "15/03/2010"}, {"0007", "15/03/2010", ""}}));
        QCOMPARE(v->lblProceso->text(), S("Procesando Cambio de Lote: ES0123456789"));
        QCOMPARE(v->Progreso->value(), 1);
        QCOMPARE(v->Progreso->maximum(), 1);
        QCOMPARE(QDir(fSub(S("01"))).entryList(QDir::Files), QStringList{S("PESO01.PDA")});
        QCOMPARE(QDir(fSub(S("02"))).entryList(QDir::Files), QStringList{S("cambiocorral02.pda")});
        QCOMPARE(fArbol(v->Lista), (QStringList{S("Ficheros recibidos..."), S("  Explotación 01"), S("    Captura de Pesos"),
                                                S("  Explotación 02"), S("    Cambio de Corral")}));
        // farm 01 again: only kinds that are not posted, nothing changes
        const QStringList antes = fVolcado(F());
        QVERIFY(fClicNodo(v->Lista, fGranja(v->Lista, S("Explotación 01"))));
        pClic(v->Boton[2]);
        QCOMPARE(fVolcado(F()), antes);
        QCOMPARE(QDir(fSub(S("01"))).entryList(QDir::Files), QStringList{S("PESO01.PDA")});
    }

    // Another farm's pen changes through its own file; the working farm untouched.
    void otraGranja() {
        clsConexionBD otra;
        QVERIFY(otra.fAbreBDSobre(F(), m_granja->fDatos().fRuta(S("Fiches02.db"))));
        QVERIFY(fAnimal(otra, S("02"), S("ES2")));
        QVERIFY(fAnimal(F(), S("01"), S("ES2")));
        const QStringList propia = fVolcado(F());
        QVERIFY(fEscribe(fSub(S("02")) + S("/CAMBIOCORRAL02.PDA"), fRegistro(S("ES2"), S("0007"), S("15/03/2010"))));
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Si);
        frmRecibirDatos* v = fAbre();
        QVERIFY(v);
        QVERIFY(fClicNodo(v->Lista, fGranja(v->Lista, S("Explotación 02"))));
        pClic(v->Boton[2]);
        clsConexionBD despues;
        QVERIFY(despues.fAbreBDSobre(F(), m_granja->fDatos().fRuta(S("Fiches02.db"))));
        QCOMPARE(fFilasTexto(despues, S("SELECT NumLote, FechaLote, IdExp FROM Ganado")),
                 (QVector<QStringList>{{"0007", "15/03/2010", "02"}}));
        QCOMPARE(fCuentaFilas(despues, S("Corrales")), 2);
        QCOMPARE(fVolcado(F()), propia);
        QCOMPARE(fArbol(v->Lista), QStringList{S("Ficheros recibidos...")});
    }

    // A record with a pen that is not in Lotes: the file refused, nothing posted, the file kept.
    void corralDesconocido() {
        QVERIFY(fAnimal(F(), S("01"), S("ES1")));
        QVERIFY(fAnimal(F(), S("01"), S("ES2")));
        const QStringList antes = fVolcado(F());
        QVERIFY(fEscribe(fSub(S("01")) + S("/CAMBIOCORRAL01.PDA"),
                         fRegistro(S("ES1"), S("0007"), S("15/03/2010")) + fRegistro(S("ES2"), S("0099"), S("15/03/2010"))));
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Si);
        frmRecibirDatos* v = fAbre();
        QVERIFY(v);
        QVERIFY(fClicNodo(v->Lista, fGranja(v->Lista, S("Explotación 01"))));
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->Boton[2]);
        QCOMPARE(mensajes.textos().last(), S("Registro 2 de CAMBIOCORRAL01.PDA incorrecto"));
        QCOMPARE(fVolcado(F()), antes);
        QVERIFY(QFile::exists(fSub(S("01")) + S("/CAMBIOCORRAL01.PDA")));
    }

    // The second history update refused: the message, every table as it was, the file kept.
    void rechazoAMitad() {
        QVERIFY(fAnimal(F(), S("01"), S("ES1")));
        QVERIFY(fAnimal(F(), S("01"), S("ES2")));
        const QStringList antes = fVolcado(F());
        QVERIFY(fEscribe(fSub(S("01")) + S("/CAMBIOCORRAL01.PDA"),
                         fRegistro(S("ES1"), S("0007"), S("15/03/2010")) + fRegistro(S("ES2"), S("0007"), S("15/03/2010"))));
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Si);
        frmRecibirDatos* v = fAbre();
        QVERIFY(v);
        QVERIFY(fClicNodo(v->Lista, fGranja(v->Lista, S("Explotación 01"))));
        QVERIFY(fRechazaEscrituras(F(), S("HistGana"), S("UPDATE"), S("NEW.Codigo = 'ES2'")));
        mensajes.pEncola(Boton::Aceptar);
        pClic(v->Boton[2]);
        pQuitaRechazo(F(), S("HistGana"));
        QCOMPARE(mensajes.textos().last(), S("Ocurrió un al Generar Cambio de Lotes"));
        QCOMPARE(fVolcado(F()), antes);
        QVERIFY(QFile::exists(fSub(S("01")) + S("/CAMBIOCORRAL01.PDA")));
    }

    // Answering No to the pending files: no other farm is asked and the window closes.
    void pendientesNo() {
        QVERIFY(fEscribe(fSub(S("01")) + S("/PESO01.PDA"), "x"));
        QVERIFY(fEscribe(fSub(S("02")) + S("/PESO02.PDA"), "x"));
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::No);
        QPointer<frmRecibirDatos> v(fAbre());
        QVERIFY(v);
        QCOMPARE(mensajes.dialogos().size(), 1);
        QVERIFY(mensajes.textos().first().startsWith(S("Existen ficheros de pendientes de generar de la Explotación 01\r")));
        QCOMPARE(mensajes.dialogos().first().botones, Boton::SiNo);
        QTRY_VERIFY(!v || !v->isVisible());
        QVERIFY(QFile::exists(fSub(S("01")) + S("/PESO01.PDA")));
    }

    // Twelve farm folders (and a file and a folder of another name beside them): every one fetched.
    void doceGranjas() {
        for (int i = 3; i <= 12; ++i) QVERIFY(QDir(m_recepcion->path()).mkdir(S("%1").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(QDir(m_recepcion->path()).mkdir(S("Documents")));
        QVERIFY(fEscribe(m_recepcion->path() + S("/NOTAS.TXT"), "x"));
        // each farm one of the eleven kinds, the twelfth two
        const QList<QPair<QString, QString>> clases{
            {S("CABEENTRADA"), S("Cabecera de Entrada")},   {S("LINEENTRADA"), S("Lineas de Entrada")},
            {S("CABESALIDA"), S("Cabecera de Salida")},     {S("LINESALIDA"), S("Lineas de Salida")},
            {S("CAMBIOCORRAL"), S("Cambio de Corral")},     {S("CAMBIOEXPLOTA"), S("Cambio de Explotación")},
            {S("PESO"), S("Captura de Pesos")},             {S("TRATA"), S("Captura de Tratamientos")},
            {S("LINEMADRES"), S("Captura de Partos")},      {S("CABEALTAS"), S("Captura de Altas")},
            {S("CABEBAJAS"), S("Captura de Bajas")}};
        QStringList esperado{S("Ficheros recibidos...")};
        for (int i = 1; i <= 12; ++i) {
            const QString nn = S("%1").arg(i, 2, 10, QLatin1Char('0'));
            esperado << S("  Explotación ") + nn;
            // the twelfth farm's two kinds put on the server in the other order: listed in the kinds' order
            for (int k : i == 12 ? QList<int>{10, 0} : QList<int>{i - 1})
                QVERIFY(m_servidor.fPon(S("TPV/") + clases[k].first + nn + S(".PDA"), "t\r\n"));
            for (int k : i == 12 ? QList<int>{0, 10} : QList<int>{i - 1}) esperado << S("    ") + clases[k].second;
        }
        QVERIFY(m_servidor.fPon(S("TPV/TRATA13.PDA"), "t\r\n"));
        clsMensajesGuion mensajes;
        frmRecibirDatos* v = fAbre();
        QVERIFY(v);
        pClic(v->BtnDescarga);
        QCOMPARE(fArbol(v->Lista), esperado);
        QCOMPARE(m_servidor.fFicheros(), QStringList{S("TRATA13.PDA")});
        QVERIFY(mensajes.textos().isEmpty());
        // farm 05 (its pen changes received) has no farm file: marked and posted, it is skipped
        QVERIFY(fClicNodo(v->Lista, fGranja(v->Lista, S("Explotación 05"))));
        pClic(v->Boton[2]);
        QVERIFY(mensajes.textos().isEmpty());
        QVERIFY(QFile::exists(fSub(S("05")) + S("/CAMBIOCORRAL05.PDA")));
    }

    // An empty pen-change file of a marked farm: nothing posted, the file stays.
    void ficheroVacio() {
        QVERIFY(fAnimal(F(), S("01"), S("ES1")));
        const QStringList antes = fVolcado(F());
        QVERIFY(fEscribe(fSub(S("01")) + S("/CAMBIOCORRAL01.PDA"), QByteArray()));
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Si);
        frmRecibirDatos* v = fAbre();
        QVERIFY(v);
        QVERIFY(fClicNodo(v->Lista, fGranja(v->Lista, S("Explotación 01"))));
        pClic(v->Boton[2]);
        QCOMPARE(mensajes.dialogos().size(), 1);
        QCOMPARE(fVolcado(F()), antes);
        QVERIFY(QFile::exists(fSub(S("01")) + S("/CAMBIOCORRAL01.PDA")));
        QCOMPARE(fArbol(v->Lista), (QStringList{S("Ficheros recibidos..."), S("  Explotación 01"), S("    Cambio de Corral")}));
    }

    // The second option: the download button fetches nothing.
    void sinDescarga() {
        QVERIFY(m_servidor.fPon(S("TPV/PESO01.PDA"), "p\r\n"));
        clsMensajesGuion mensajes;
        frmRecibirDatos* v = fAbre();
        QVERIFY(v);
        // a click on the option's circle
        QTest::mouseClick(v->optComunica[1], Qt::LeftButton, Qt::NoModifier, QPoint(8, v->optComunica[1]->height() / 2));
        QVERIFY(v->optComunica[1]->isChecked());
        pClic(v->BtnDescarga);
        QCOMPARE(m_servidor.fFicheros(), QStringList{S("PESO01.PDA")});
        QCOMPARE(v->lblEstado->text(), S("Estado... DESCONECTADO"));
    }

    // A reception folder that does not exist: an empty tree, and a download that fetches nothing.
    void carpetaInexistente() {
        QVERIFY(fInterfac(m_recepcion->path() + S("/no-existe")));
        QVERIFY(m_servidor.fPon(S("TPV/PESO01.PDA"), "p\r\n"));
        clsMensajesGuion mensajes;
        frmRecibirDatos* v = fAbre();
        QVERIFY(v);
        QCOMPARE(fArbol(v->Lista), QStringList{S("Ficheros recibidos...")});
        clsTextosEtiqueta estados(v->lblEstado);
        pClic(v->BtnDescarga);
        QVERIFY(estados.textos.contains(S("Estado conectado")));
        QCOMPARE(m_servidor.fFicheros(), QStringList{S("PESO01.PDA")});
        QCOMPARE(fArbol(v->Lista), QStringList{S("Ficheros recibidos...")});
    }

    // Without INTERFAC.CAB: the message, and the window closes; an empty FTP address: its message.
    void ajustesQueFaltan() {
        QFile::remove(fRutaInterfacDatos());
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Aceptar);
        QPointer<frmRecibirDatos> v(fAbre());
        QVERIFY(v);
        QCOMPARE(mensajes.textos(), QStringList{S("No existen ficheros de datos para interfaces")});
        QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
        QTRY_VERIFY(!v || !v->isVisible());

        QVERIFY(fInterfac(m_recepcion->path()));
        QVERIFY(fURLFtp("\"\",\"granja\"\r\n"));
        mensajes.pLimpia();
        mensajes.pEncola(Boton::Aceptar);
        v = fAbre();
        QVERIFY(v);
        QTRY_COMPARE(mensajes.textos(), QStringList{S("Debe Definir la dirección Ftp//")});
        QVERIFY(v->isVisible());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_recibirdatos>(argc, argv);
}

#include "tst_recibirdatos.moc"
