/*
 * Checks how a tConfiguracion goes to and from its fixed-length binary record on disk, down to
 * offsets, padding and byte order. Most tests set fields or write raw bytes, pass them through
 * fGrabaConfiguracion and fLeeConfiguracion, and compare the file or the struct that comes back.
 * The field table from fDisposicionConfiguracion serves both to build synthetic records and to
 * work out what must survive. The tests share one temporary folder and mostly one file name, so
 * each puts the file in the state it needs first. Further cases cover damaged files, the data
 * folder with its overflow copy, colour conversion and passwords.
 */
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstring>

#include "platform/Cp1252.h"
#include "common/ReparaConfiguracion.h"
#include "common/tConfiguracion.h"

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// contents or sizes to tell a failed write.
QByteArray fLeeBytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from this helper alone: after a failure the test is marked as
// failed, but its body carries on.
void pEscribeBytes(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Low byte first, whatever the machine: 0x1234 gives the bytes 34 12, and -4 gives FC FF.
QByteArray fEntero16(qint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The bits are copied into an integer before ordering, so the eight bytes are the double's exact
// representation, low byte first, with no rounding or text conversion.
QByteArray fDoble(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    return b;
}

// A record as another writer could have left it: every text filled to its width with
// printable bytes (any of the code page), every number set; the fields the program checks
// hold values they can hold (farm and year digits, a whole data folder, decimals, font size,
// colours, the "S"/"N" flags).
QByteArray fRegistroAjeno(quint32 semilla) {
    // A fixed seed gives the same record each time, so a failure can be repeated and a test can
    // build the expected bytes anew.
    QRandomGenerator azar(semilla);
    QByteArray r(kLongitudConfiguracion, '\0');
    auto imprimible = [&]() {
        // The range is 0x21 to 0xDE. Values below 0x7F stay as they are and the others move up by
        // 0x21, so 0x7F becomes 0xA0 and 0xDE becomes 0xFF. This skips 0x7F to 0x9F, where code
        // page 1252 has control and undefined codes that might not survive a conversion. The plain
        // space is left out too, so no text looks padded.
        const int b = azar.bounded(0x21, 0x7F + 0x60);
        return char(b < 0x7F ? b : b - 0x7F + 0xA0);
    };
    for (const tCampoFijo& c : fDisposicionConfiguracion()) {
        for (int i = 0; i < c.elementos; ++i) {
            char* p = r.data() + c.desplazamiento + i * c.ancho;
            switch (c.tipo) {
            case tTipoCampoFijo::Texto:
                for (int k = 0; k < c.ancho; ++k) p[k] = imprimible();
                break;
            case tTipoCampoFijo::Entero16:
                // The upper bound is exclusive, so this covers the whole signed 16-bit range,
                // negative values included.
                std::memcpy(p, fEntero16(qint16(azar.bounded(-32768, 32768))).constData(), 2);
                break;
            case tTipoCampoFijo::Doble:
                std::memcpy(p, fDoble(azar.generateDouble() * 1e7).constData(), 8);
                break;
            }
        }
    }
    // Overwrites the start of a field, and just as many bytes as given: "/" for CaminoDatos
    // changes its first byte and leaves the random rest. A name that is not in the table changes
    // nothing and gives no warning.
    auto pon = [&](const char* nombre, const QByteArray& bytes) {
        for (const tCampoFijo& c : fDisposicionConfiguracion())
            if (c.nombre == QLatin1String(nombre)) std::memcpy(r.data() + c.desplazamiento, bytes.constData(), bytes.size());
    };
    // Four digits with no leading zero; the farm takes the first two, so 4821 gives farm "48" and
    // year "4821".
    const QByteArray digitos = QByteArray::number(azar.bounded(1000, 10000));
    pon("Explotacion", digitos.left(2));
    pon("Ejercicio", digitos);
    pon("CaminoDatos", "/");
    for (const char* d : {"DecimalesImporte", "DecimalesCantidad", "DecimalesPrecio"})
        pon(d, fEntero16(qint16(azar.bounded(0, 10))));
    // Gives 6 to 72, the same limits that ficheroDanado demands of a font size other than 0.
    pon("TamanoFuente", fEntero16(qint16(azar.bounded(6, 73))));
    for (const char* c : {"ColorFondo", "ColorFondoCampo", "ColorTextoCampo", "ColorTextoEtiqueta", "ColorResalte",
                          "ColorBarraSup", "ColorBarraInf", "ColorFondoFoco", "ColorTextoFoco"})
        pon(c, fDoble(double(azar.bounded(0, 0x1000000))));
    for (const char* f : {"BotonesContorno", "FuenteFija", "BajasSinProvisionales", "DisenoInformes", "Cursiva", "Negrita"})
        pon(f, azar.bounded(2) ? "S" : "N");
    return r;
}

// Looks a field up by its exact name, so that tests need not repeat its offset.
const tCampoFijo& fCampo(const QString& nombre) {
    for (const tCampoFijo& c : fDisposicionConfiguracion())
        if (c.nombre == nombre) return c;
    // Ends the program at once, so a misspelt name cannot lead to a test on the wrong bytes.
    qFatal("unknown field");
}

}  // namespace

// Qt Test runs the slots in the order declared here, and a slot ending in _data supplies the rows
// for the one it is named after. The order matters: posiciones wants a file of exactly one record,
// while registroEnBlanco and ficheroLargoConservaLaCola leave longer ones whose tail a later write
// would keep.
class tst_configuracion : public QObject {
    Q_OBJECT
private slots:
    void disposicionContigua();
    void posiciones_data();
    void posiciones();
    void idaYVuelta();
    void registroAjenoIntacto();
    void registroEnBlanco_data();
    void registroEnBlanco();
    void coloresNegrosSeConservan();
    void ficheroCorto_data();
    void ficheroCorto();
    void ficheroLargoConservaLaCola();
    void grabacionFallidaSeDice();
    void caminoDatos_data();
    void caminoDatos();
    void caminoDatosCambiadoPorOtroPrograma();
    void caminoDatosDemasiadoLargo();
    void rutaSinDistinguirMayusculas();
    void colores_data();
    void colores();
    void ficheroDanado_data();
    void ficheroDanado();
    void registroIntactoNoSeReescribe();
    void claveNuncaSeGuarda();

private:
    // One folder for the whole run, deleted with the object. Files left by one test or row are
    // still there for the next.
    QTemporaryDir m_dir;
    QString fRuta(const QString& nombre = QStringLiteral("COMCTF32.CAB")) const { return m_dir.filePath(nombre); }
};

void tst_configuracion::disposicionContigua() {
    const tDisposicionFija& d = fDisposicionConfiguracion();
    // An array field counts as one entry, however many elements it has.
    QCOMPARE(d.size(), 87);
    QVERIFY(fDisposicionValida(d, kLongitudConfiguracion));
    int fin = 0;
    for (const tCampoFijo& c : d) {
        // Each field must begin where the one before ended, so a gap, an overlap or an entry out
        // of order fails under the name of the field.
        QVERIFY2(c.desplazamiento == fin, qPrintable(c.nombre));
        fin = c.fFin();
    }
    QCOMPARE(fin, kLongitudConfiguracion);
}

// Each row gives a zero-based offset in the file and the bytes expected there. They pin the format
// independently of the field table: changing one means that existing files would be read
// differently.
void tst_configuracion::posiciones_data() {
    QTest::addColumn<int>("desplazamiento");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Explotacion") << 0 << QByteArray("05");
    QTest::newRow("Ejercicio") << 2 << QByteArray("2024");
    QTest::newRow("BotonesContorno") << 8 << QByteArray("S");
    // Two three-byte elements side by side; the two-letter value is filled out with a space on the
    // right.
    QTest::newRow("Monedas(1), Monedas(2) corta") << 12 << QByteArray("EURUS ");
    QTest::newRow("Usuario relleno") << 60 << QByteArray("ana     ");
    QTest::newRow("TextoTurno3") << 88 << QByteArray("T3 ");
    QTest::newRow("PunteroEspera") << 93 << fEntero16(10);
    QTest::newRow("DecimalesPrecio") << 105 << fEntero16(-4);
    QTest::newRow("NumeroTurno") << 107 << fEntero16(0x1234);
    QTest::newRow("ColorFondo") << 117 << fDoble(14215660);
    QTest::newRow("ColorTextoFoco") << 213 << fDoble(double(0x80000012u));
    QTest::newRow("FuenteFija") << 222 << QByteArray("S");
    QTest::newRow("LongitudCampos(1)") << 223 << fEntero16(13);
    // Array indices start at 1 and each element takes two bytes, so the tenth lies at 223 + 9 * 2
    // = 241.
    QTest::newRow("LongitudCampos(10)") << 241 << fEntero16(7);
    QTest::newRow("MarcasTurno(10)") << 252 << QByteArray("Z");
    // The six bytes of the folder and 34 spaces fill the 40 bytes of the field.
    QTest::newRow("CaminoDatos") << 253 << QByteArray("/datos").append(34, ' ');
    QTest::newRow("Teclas(1)") << 303 << fEntero16(115);
    QTest::newRow("Reservado35") << 317 << fEntero16(-1);
    // The 40 bytes expected end at "de", though the name set in posiciones goes on. The literal is
    // split after \xF1 because the "a" that follows is a hexadecimal digit and would be read as
    // part of the escape.
    QTest::newRow("NombreExplotacion cortado") << 329
        << QByteArray("Granja de la Pe\xF1" "a Ma\xF1" "ana, explotaci\xF3n de");
    QTest::newRow("MarcaCamino") << 569 << QByteArray("L");
    QTest::newRow("Reservado45(3)") << 580 << QByteArray("c");
    // A text that posiciones does not set: it must reach the disk as spaces, not as zero bytes.
    QTest::newRow("MarcaServidor") << 583 << QByteArray("  ");
    QTest::newRow("BajasSinProvisionales") << 785 << QByteArray("S");
    QTest::newRow("TamanoFuente") << 787 << fEntero16(9);
    QTest::newRow("Fuente") << 789 << QByteArray("Tahoma").append(24, ' ');
    QTest::newRow("Cursiva, Negrita, FormatoAnterior") << 819 << QByteArray("SNN");
}

// Every row writes the same full record and looks at its own slice, so a field that spills over a
// neighbour shows up in the neighbour's row.
void tst_configuracion::posiciones() {
    QFETCH(int, desplazamiento);
    QFETCH(QByteArray, bytes);
    tConfiguracion c = fConfiguracionEnBlanco();
    c.Explotacion = "05";
    c.Ejercicio = "2024";
    c.BotonesContorno = "S";
    c.Monedas(1) = "EUR";
    c.Monedas(2) = "US";
    c.Usuario = "ana";
    c.TextoTurno3 = "T3";
    c.DecimalesPrecio = -4;
    c.NumeroTurno = 0x1234;
    c.ColorFondo = 14215660;
    c.FuenteFija = "S";
    c.LongitudCampos(1) = 13;
    c.LongitudCampos(10) = 7;
    c.MarcasTurno(10) = "Z";
    pPonCaminoDatos(c, "/datos");
    c.Teclas(1) = 115;
    c.Reservado35 = -1;
    c.NombreExplotacion = QStringLiteral("Granja de la Peña Mañana, explotación de vacuno");
    c.MarcaCamino = "L";
    c.Reservado45(3) = "c";
    c.BajasSinProvisionales = "S";
    c.TamanoFuente = 9;
    c.Fuente = "Tahoma";
    c.Cursiva = "S";
    c.Negrita = "N";
    c.FormatoAnterior = "N";
    QVERIFY(fGrabaConfiguracion(fRuta(), c));
    const QByteArray registro = fLeeBytes(fRuta());
    // fGrabaConfiguracion keeps what lies beyond the record, so this holds only if no earlier test
    // has left a longer file under this name.
    QCOMPARE(registro.size(), kLongitudConfiguracion);
    QCOMPARE(registro.mid(desplazamiento, bytes.size()), bytes);
}

void tst_configuracion::idaYVuelta() {
    tConfiguracion c = fConfiguracionEnBlanco();
    c.Explotacion = "12";
    c.Usuario = "JOSÉ";
    // The dash and the euro sign exist in code page 1252 but not in Latin-1, so a conversion
    // through Latin-1 would lose them.
    c.NombreExplotacion = QStringLiteral("Cebadero Nº 3 – Año €");
    c.Monedas(5) = "PTA";
    c.Teclas(4) = -7;
    c.ColorResalte = 0x123456;
    // An exact binary fraction, so the comparison below needs no tolerance.
    c.Reservado21 = -0.125;
    // Longer than the 40 bytes of CaminoDatos, so the round trip also goes through the long copy
    // in Reservado46.
    pPonCaminoDatos(c, QStringLiteral("/srv/pradomar/datos de la explotación número doce/base"));
    QVERIFY(fGrabaConfiguracion(fRuta(), c));
    const QByteArray primera = fLeeBytes(fRuta());

    tConfiguracion leida;
    QVERIFY(fLeeConfiguracion(fRuta(), leida));
    QVERIFY(leida == c);
    QVERIFY(fGrabaConfiguracion(fRuta(), leida));
    QCOMPARE(fLeeBytes(fRuta()), primera);
}

// Reading and writing back a record full of arbitrary values must not change a byte, including in
// fields that no other test sets.
void tst_configuracion::registroAjenoIntacto() {
    const QByteArray ajeno = fRegistroAjeno(1102);
    pEscribeBytes(fRuta(), ajeno);
    tConfiguracion c;
    QVERIFY(fLeeConfiguracion(fRuta(), c));
    QVERIFY(fGrabaConfiguracion(fRuta(), c));
    QCOMPARE(fLeeBytes(fRuta()), ajeno);
}

void tst_configuracion::registroEnBlanco_data() {
    QTest::addColumn<bool>("hayFichero");
    QTest::addColumn<QByteArray>("contenido");
    // Every row must give the blank record. A missing file differs from the others just in the
    // value returned by the read.
    QTest::newRow("sin fichero") << false << QByteArray();
    QTest::newRow("vacío") << true << QByteArray();
    QTest::newRow("ceros") << true << QByteArray(kLongitudConfiguracion, '\0');
    QTest::newRow("ceros, corto") << true << QByteArray(300, '\0');
    QTest::newRow("ceros, con más registros") << true << QByteArray(3 * kLongitudConfiguracion, '\0');
}

void tst_configuracion::registroEnBlanco() {
    QFETCH(bool, hayFichero);
    QFETCH(QByteArray, contenido);
    QFile::remove(fRuta());
    if (hayFichero) pEscribeBytes(fRuta(), contenido);

    tConfiguracion c;
    // A value to be wiped: the read must replace the whole struct, even when it returns false
    // because there is no file.
    c.Explotacion = "07";
    QCOMPARE(fLeeConfiguracion(fRuta(), c), hayFichero);
    QVERIFY(c == fConfiguracionEnBlanco());
    QVERIFY(fTextoEnBlanco(c.Explotacion));
    QVERIFY(fCaminoDatosCompleto(c).isEmpty());
    // The blank record is readable: dark text on light fields, not black on black.
    QCOMPARE(fColorRGB(c.ColorFondoCampo), 0xFFFFFFu);
    QCOMPARE(fColorRGB(c.ColorTextoCampo), 0x000000u);
    QCOMPARE(fColorRGB(c.ColorFondoFoco), 0x00FFFFu);
    QCOMPARE(c.ColorTextoFoco, double(0x80000012u));
    QCOMPARE(c.PunteroEspera, qint16(10));
    QCOMPARE(c.AnchoBisel, qint16(3));
    QCOMPARE(c.FuenteFija, QStringLiteral("N"));
    QCOMPARE(c.BajasSinProvisionales, QStringLiteral("N"));
}

// In a record that names a farm, zero colours, a zero bezel and an empty flag are real choices.
// They must come back as set and not as the defaults that a file of zeros receives.
void tst_configuracion::coloresNegrosSeConservan() {
    tConfiguracion c = fConfiguracionEnBlanco();
    c.Explotacion = "03";
    c.ColorFondoCampo = 0;
    c.ColorTextoCampo = 0;
    c.AnchoBisel = 0;
    c.FuenteFija = "";
    QVERIFY(fGrabaConfiguracion(fRuta(), c));
    tConfiguracion leida;
    QVERIFY(fLeeConfiguracion(fRuta(), leida));
    QVERIFY(leida == c);
}

// The lengths cut the record inside texts, numbers and arrays, and also exactly between two
// fields.
void tst_configuracion::ficheroCorto_data() {
    QTest::addColumn<int>("longitud");
    QTest::newRow("dentro de Explotacion") << 1;
    QTest::newRow("dentro de ColorTextoCampo") << 137;
    QTest::newRow("justo tras ColorTextoFoco") << 221;
    QTest::newRow("dentro de LongitudCampos") << 230;
    QTest::newRow("dentro de CaminoDatos") << 263;
    QTest::newRow("dentro de Reservado46") << 600;
    QTest::newRow("falta FormatoAnterior") << 821;
}

void tst_configuracion::ficheroCorto() {
    QFETCH(int, longitud);
    const QByteArray ajeno = fRegistroAjeno(7);
    pEscribeBytes(fRuta(), ajeno.left(longitud));
    tConfiguracion c;
    QVERIFY(fLeeConfiguracion(fRuta(), c));
    QVERIFY(fGrabaConfiguracion(fRuta(), c));
    const QByteArray escrito = fLeeBytes(fRuta());
    QCOMPARE(escrito.size(), kLongitudConfiguracion);

    // A blank record written by the same function supplies the default bytes for the fields that
    // the cut loses.
    QVERIFY(fGrabaConfiguracion(fRuta(QStringLiteral("blanco.cab")), fConfiguracionEnBlanco()));
    const QByteArray blanco = fLeeBytes(fRuta(QStringLiteral("blanco.cab")));

    for (const tCampoFijo& campo : fDisposicionConfiguracion()) {
        const QByteArray obtenido = escrito.mid(campo.desplazamiento, campo.fBytes());
        QByteArray esperado;
        // A field that lies wholly before the cut keeps its bytes. A text that is cut keeps what
        // is left, padded with spaces: at length 263 CaminoDatos keeps its first ten bytes.
        // Anything else takes its default, and an array of numbers does so as a whole: at length
        // 230 LongitudCampos loses even the three elements that were complete.
        if (campo.fFin() <= longitud)
            esperado = ajeno.mid(campo.desplazamiento, campo.fBytes());
        else if (campo.tipo == tTipoCampoFijo::Texto && campo.desplazamiento < longitud)
            esperado = ajeno.mid(campo.desplazamiento, longitud - campo.desplazamiento)
                           .leftJustified(campo.fBytes(), ' ');
        else
            esperado = blanco.mid(campo.desplazamiento, campo.fBytes());
        QVERIFY2(obtenido == esperado, qPrintable(campo.nombre));
    }
    // Compares with literal values, because the loop above would not notice a wrong default that
    // the blank record shares.
    if (longitud < fCampo("ColorFondoFoco").desplazamiento) {
        QCOMPARE(c.ColorFondoFoco, double(0xFFFF00));
        QCOMPARE(c.ColorTextoFoco, double(0x80000012u));
    }
}

void tst_configuracion::ficheroLargoConservaLaCola() {
    QByteArray cola;
    // The step of 7 wraps modulo 256 and passes through every byte value, so a shifted tail or one
    // converted as text would not match.
    for (int i = 0; i < 1000; ++i) cola.append(char(i * 7));
    pEscribeBytes(fRuta(), fRegistroAjeno(3) + cola);

    tConfiguracion c;
    QVERIFY(fLeeConfiguracion(fRuta(), c));
    // The record has to differ from the stored one, or the write would leave the file untouched
    // and prove nothing about the tail.
    c.Usuario = "pepe";
    QVERIFY(fGrabaConfiguracion(fRuta(), c));
    const QByteArray escrito = fLeeBytes(fRuta());
    QCOMPARE(escrito.size(), kLongitudConfiguracion + cola.size());
    QCOMPARE(escrito.mid(kLongitudConfiguracion), cola);
    QCOMPARE(escrito.mid(60, 8), QByteArray("pepe    "));

    tConfiguracion leida;
    QVERIFY(fLeeConfiguracion(fRuta(), leida));
    QVERIFY(leida == c);
}

void tst_configuracion::grabacionFallidaSeDice() {
    // A plain file where the path needs a folder, so the folder cannot be created.
    pEscribeBytes(fRuta(QStringLiteral("fichero")), "x");
    QVERIFY(!fGrabaConfiguracion(fRuta(QStringLiteral("fichero/COMCTF32.CAB")), fConfiguracionEnBlanco()));
    // A folder in the way of the file.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("carpeta/COMCTF32.CAB")));
    QVERIFY(!fGrabaConfiguracion(fRuta(QStringLiteral("carpeta/COMCTF32.CAB")), fConfiguracionEnBlanco()));
    // A record that no one may write (the same rule for root): refused, the file left as it was.
    QVERIFY(fGrabaConfiguracion(fRuta(QStringLiteral("lectura.cab")), fConfiguracionEnBlanco()));
    const QByteArray antes = fLeeBytes(fRuta(QStringLiteral("lectura.cab")));
    QVERIFY(QFile::setPermissions(fRuta(QStringLiteral("lectura.cab")), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Must differ from the stored record: writing an identical one succeeds without touching the
    // file, as registroIntactoNoSeReescribe shows.
    tConfiguracion otro = fConfiguracionEnBlanco();
    otro.Explotacion = QStringLiteral("07");
    QVERIFY(!fGrabaConfiguracion(fRuta(QStringLiteral("lectura.cab")), otro));
    QCOMPARE(fLeeBytes(fRuta(QStringLiteral("lectura.cab"))), antes);
    // A missing program folder is created.
    QVERIFY(fGrabaConfiguracion(fRuta(QStringLiteral("nueva/COMCTF32.CAB")), fConfiguracionEnBlanco()));
    QCOMPARE(QFileInfo(fRuta(QStringLiteral("nueva/COMCTF32.CAB"))).size(), qint64(kLongitudConfiguracion));
}

// The column marca is empty when the folder fits in CaminoDatos and no second copy is needed.
// Otherwise it holds the start of that copy, PATH: for text within the code page and UTF8: for
// text outside it.
void tst_configuracion::caminoDatos_data() {
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<QByteArray>("marca");  // start of Reservado46 on disk
    const QString largo = QStringLiteral("/home/usuario/Documentos/Pradomar/Explotación de Peñalba/datos");
    QTest::newRow("corto") << QStringLiteral("/var/lib/pradomar/BDatos") << QByteArray();
    QTest::newRow("40 bytes justos") << QString(40, QChar('d')).replace(0, 1, "/") << QByteArray();
    // One byte more than the field holds, which is enough to call for the long copy.
    QTest::newRow("41 bytes") << QString(41, QChar('d')).replace(0, 1, "/") << QByteArray("PATH:/");
    QTest::newRow("largo con acentos") << largo << QByteArray("PATH:/home");
    // Short, but the omega is not in code page 1252, so CaminoDatos alone could not give the
    // folder back.
    QTest::newRow("corto, fuera del código") << QStringLiteral("/datos/Ωmega") << QByteArray("UTF8:/datos/\xCE\xA9");
    QTest::newRow("largo, fuera del código") << largo + QStringLiteral("/牛") << QByteArray("UTF8:/home");
    // 195 bytes of path and the five of the mark fill the 200 bytes of Reservado46 exactly.
    QTest::newRow("el más largo que cabe") << "/" + QString(194, QChar('x')) << QByteArray("PATH:/xx");
}

void tst_configuracion::caminoDatos() {
    QFETCH(QString, carpeta);
    QFETCH(QByteArray, marca);
    QVERIFY(fCaminoDatosCabe(carpeta));
    tConfiguracion c = fConfiguracionEnBlanco();
    c.Explotacion = "01";
    pPonCaminoDatos(c, carpeta);
    QCOMPARE(fCaminoDatosCompleto(c), carpeta);
    QVERIFY(fGrabaConfiguracion(fRuta(), c));

    const QByteArray registro = fLeeBytes(fRuta());
    // CaminoDatos holds the first 40 bytes in the code page even when the full folder is stored
    // elsewhere.
    QCOMPARE(registro.mid(253, 40), fACp1252(carpeta).left(40).leftJustified(40, ' '));
    if (marca.isEmpty())
        QCOMPARE(registro.mid(585, 200), QByteArray(200, ' '));
    else
        QCOMPARE(registro.mid(585, marca.size()), marca);

    tConfiguracion leida;
    QVERIFY(fLeeConfiguracion(fRuta(), leida));
    QCOMPARE(fCaminoDatosCompleto(leida), carpeta);

    // Back to a short folder: the long copy goes.
    pPonCaminoDatos(leida, QStringLiteral("/datos"));
    QCOMPARE(fCaminoDatosCompleto(leida), QStringLiteral("/datos"));
    QVERIFY(leida.Reservado46.isEmpty());
}

void tst_configuracion::caminoDatosCambiadoPorOtroPrograma() {
    tConfiguracion c = fConfiguracionEnBlanco();
    pPonCaminoDatos(c, "/" + QString(80, QChar('a')));
    // Only the short field changes, as when another program rewrites it. The long copy left in
    // Reservado46 no longer belongs to it, so the short field must win, without its trailing
    // spaces.
    c.CaminoDatos = QStringLiteral("C:\\Pradomar\\BDatos  ");
    QCOMPARE(fCaminoDatosCompleto(c), QStringLiteral("C:\\Pradomar\\BDatos"));
    // Something that is not our mark is not a folder.
    c.Reservado46 = QStringLiteral("otra cosa");
    QCOMPARE(fCaminoDatosCompleto(c), QStringLiteral("C:\\Pradomar\\BDatos"));
}

void tst_configuracion::caminoDatosDemasiadoLargo() {
    // 196 characters and the five of the mark make 201 bytes, one more than fits.
    const QString demasiado = "/" + QString(195, QChar('x'));
    QVERIFY(!fCaminoDatosCabe(demasiado));
    QVERIFY(!fCaminoDatosCabe("/" + QString(100, QChar(0x03A9))));  // 200 bytes of UTF-8 + mark
    tConfiguracion c = fConfiguracionEnBlanco();
    pPonCaminoDatos(c, QStringLiteral("/datos/antes"));
    const tConfiguracion antes = c;
    // Has to come before the call. It also makes the warning compulsory, since the test fails if
    // the message does not arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("too long"));
    pPonCaminoDatos(c, demasiado);
    // A folder that does not fit is refused whole: the old one stays and nothing is truncated.
    QVERIFY(c == antes);
}

// Any mix of case is found, the exact upper-case name wins when both exist, and that name is also
// the answer when there is no file. Having both files side by side takes a case-sensitive file
// system.
void tst_configuracion::rutaSinDistinguirMayusculas() {
    QTemporaryDir dir;
    QCOMPARE(fRutaConfiguracion(dir.path()), dir.filePath("COMCTF32.CAB"));
    pEscribeBytes(dir.filePath("comctf32.Cab"), "x");
    QCOMPARE(fRutaConfiguracion(dir.path()), dir.filePath("comctf32.Cab"));
    pEscribeBytes(dir.filePath("COMCTF32.CAB"), "x");
    QCOMPARE(fRutaConfiguracion(dir.path()), dir.filePath("COMCTF32.CAB"));
}

void tst_configuracion::colores_data() {
    QTest::addColumn<double>("windows");
    QTest::addColumn<quint32>("rgb");
    QTest::newRow("fondo de ventana") << double(0x80000005u) << 0xFFFFFFu;
    QTest::newRow("cara de botón") << double(0x8000000Fu) << 0xF0F0F0u;
    QTest::newRow("texto de botón") << double(0x80000012u) << 0x000000u;
    QTest::newRow("rojo") << 255.0 << 0xFF0000u;
    QTest::newRow("&HFFFF00 (rojo 0)") << double(0xFFFF00) << 0x00FFFFu;
    // The stored number has red in its low byte: 14215660 is 0xD8E9EC, that is blue D8, green E9
    // and red EC, which gives ECE9D8 as RGB.
    QTest::newRow("&HD8E9EC") << 14215660.0 << 0xECE9D8u;
    QTest::newRow("campo con ayuda RGB(255,221,166)") << 255.0 + 221 * 256 + 166 * 65536.0 << 0xFFDDA6u;
}

void tst_configuracion::colores() {
    QFETCH(double, windows);
    QFETCH(quint32, rgb);
    QCOMPARE(fColorRGB(windows), rgb);
    // From 0x80000000 up the value names a system colour. Its RGB does not tell which one it was,
    // so the way back is checked for plain colours only.
    if (windows < double(0x80000000u)) QCOMPARE(fColorWindows(rgb), windows);
}

// Runs without a GUI application. The tests defined further down are run as well, because moc
// works from the declarations in the class.
QTEST_GUILESS_MAIN(tst_configuracion)
#include "tst_configuracion.moc"

// A record read from a damaged or odd file: no crash, every checked field sane; the damage is
// told once (reparado) and a second check finds nothing more to mend.
void tst_configuracion::ficheroDanado_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<bool>("danado");
    QRandomGenerator azar(1515);
    auto aleatorio = [&](int n) {
        QByteArray b(n, '\0');
        for (char& c : b) c = char(azar.bounded(256));
        return b;
    };
    QTest::newRow("no existe") << QByteArray() << false << false;
    // Here an empty file counts as damage, while a missing one does not.
    QTest::newRow("0 bytes") << QByteArray() << true << true;
    QTest::newRow("100 bytes") << aleatorio(100) << true << true;
    QTest::newRow("5000 bytes al azar") << aleatorio(5000) << true << true;
    QTest::newRow("10 MB") << aleatorio(10 * 1024 * 1024) << true << true;
    // a sound record cut short: every field that is there is valid, the rest is lost
    QTest::newRow("la mitad de un registro") << fRegistroAjeno(7).left(kLongitudConfiguracion / 2) << true << true;
    QTest::newRow("sin su último byte") << fRegistroAjeno(7).left(kLongitudConfiguracion - 1) << true << true;
    // The control row: a whole synthetic record passes every check, so the damage in the two rows
    // before it comes from the cut alone.
    QTest::newRow("registro entero") << fRegistroAjeno(7) << true << false;
}

void tst_configuracion::ficheroDanado() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, existe);
    QFETCH(bool, danado);
    const QString ruta = fRuta(QStringLiteral("danado.cab"));
    QFile::remove(ruta);
    if (existe) pEscribeBytes(ruta, bytes);
    tConfiguracion c;
    bool reparado = false;
    QCOMPARE(fLeeConfiguracion(ruta, c, reparado), existe);
    QCOMPARE(reparado, danado);
    // The check runs again on a copy: it must report nothing and change nothing, or each start
    // would mend the same record once more.
    tConfiguracion otra = c;
    QVERIFY(!fReparaConfiguracion(otra));
    QVERIFY(otra == c);
    QVERIFY(c.DecimalesImporte >= 0 && c.DecimalesImporte <= 9);
    // Zero is accepted beside the range from 6 to 72.
    QVERIFY(c.TamanoFuente == 0 || (c.TamanoFuente >= 6 && c.TamanoFuente <= 72));
    const QString camino = fCaminoDatosCompleto(c);
    QVERIFY2(camino.isEmpty() || camino.startsWith(QLatin1Char('/')), qPrintable(camino));
    QVERIFY(fTextoEnBlanco(c.Explotacion) || c.Explotacion.trimmed().toInt() > 0 || c.Explotacion.trimmed() == "00");
    // written back whole, the tail of a long file kept
    QVERIFY(fGrabaConfiguracion(ruta, c));
    // A short or missing file grows to a full record, while one of 5000 bytes keeps its size.
    QCOMPARE(QFileInfo(ruta).size(), qMax(qint64(kLongitudConfiguracion), qint64(bytes.size())));
    tConfiguracion leida;
    // After a damaged row reparado still holds true, so the read has to set it back to false
    // itself.
    QVERIFY(fLeeConfiguracion(ruta, leida, reparado));
    QVERIFY(!reparado);
    QVERIFY(leida == c);
}

// A start that finds the record as it would write it leaves the file alone.
void tst_configuracion::registroIntactoNoSeReescribe() {
    tConfiguracion c = fConfiguracionEnBlanco();
    c.Explotacion = "07";
    pPonCaminoDatos(c, QStringLiteral("/srv/datos"));
    QVERIFY(fGrabaConfiguracion(fRuta(), c));
    const QDateTime antes = QFileInfo(fRuta()).lastModified();
    QFile::setPermissions(fRuta(), QFileDevice::ReadOwner);  // any write would now fail
    // Lets the clock move on, so that a rewrite would leave a different modification time.
    QTest::qWait(20);
    tConfiguracion leida;
    QVERIFY(fLeeConfiguracion(fRuta(), leida));
    QVERIFY(fGrabaConfiguracion(fRuta(), leida));
    QCOMPARE(QFileInfo(fRuta()).lastModified(), antes);
    // Write permission comes back for the changed record below, which shows that a real change is
    // still written, and for the next test, which uses the same file.
    QFile::setPermissions(fRuta(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    leida.Explotacion = "08";
    QVERIFY(fGrabaConfiguracion(fRuta(), leida));
    QVERIFY(fLeeConfiguracion(fRuta(), c));
    QCOMPARE(c.Explotacion, QStringLiteral("08"));
}

// A server folder with a password: the password never reaches the record, and one found in a
// stored record goes at the next write.
void tst_configuracion::claveNuncaSeGuarda() {
    const QString clave = QStringLiteral("Secreto-8731");
    tConfiguracion c = fConfiguracionEnBlanco();
    pPonCaminoDatos(c, QStringLiteral("pgsql:host=db1 port=5432 password=") + clave + QStringLiteral(" dbname=granja user=ana"));
    // The password is dropped as the folder is set, before any write; the other parameters keep
    // their order. What remains is longer than 40 bytes, so the search of the whole file below
    // covers the long copy too.
    QCOMPARE(fCaminoDatosCompleto(c), QStringLiteral("pgsql:host=db1 port=5432 dbname=granja user=ana"));
    QVERIFY(fGrabaConfiguracion(fRuta(), c));
    QVERIFY(!fLeeBytes(fRuta()).contains(clave.toLatin1()));
    // a record written by an older program, with the password in the folder
    QByteArray viejo = fLeeBytes(fRuta());
    const QByteArray camino = QByteArray("pgsql:host=db1 password=") + clave.toLatin1() + " dbname=g";
    // The text is longer than 40 bytes and leftJustified does not shorten it, so memcpy takes just
    // the width of the field. The password ends at byte 36 and therefore goes in whole.
    std::memcpy(viejo.data() + fCampo("CaminoDatos").desplazamiento, camino.leftJustified(40, ' ').constData(), 40);
    pEscribeBytes(fRuta(), viejo);
    tConfiguracion leida;
    bool reparado = false;
    QVERIFY(fLeeConfiguracion(fRuta(), leida, reparado));
    // The password must already be gone from the folder that the read hands over, not just from
    // the next write.
    QVERIFY(!fCaminoDatosCompleto(leida).contains(clave));
    QVERIFY(fGrabaConfiguracion(fRuta(), leida));
    QVERIFY(!fLeeBytes(fRuta()).contains(clave.toLatin1()));
}
