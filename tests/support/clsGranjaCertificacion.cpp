#include "clsGranjaCertificacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsTablasSistema.h"
#include "common/Globales.h"
#include "reports/clsInformePreparado.h"
#include "platform/TextoFuente.h"

namespace {
const char* const kTablasGranja[] = {"Ganado", "HistGana", "CLineGan", "CabeAltCerti", "LineAltCerti",
                                     "CabeBajCerti", "LineBajCerti", "CabeCertiVald", "LineCertiVald",
                                     "CabeCertiMontaraz", "LineCertiMontaraz", "CabeAltCertiVeter",
                                     "LineAltCertiVeter"};
}  // namespace

clsGranjaCertificacion::clsGranjaCertificacion(MotorBD motor) : m_base(std::make_unique<clsGranjaGastos>(motor)) {
    if (!m_base->fValida()) {
        m_error = m_base->fError();
        return;
    }
    clsConexionBD& e = gConEmpresas();
    clsConexionBD& t = gConTablas();
    const bool ok = e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2')")) &&
                    e.fEjecuta(S("DELETE FROM Empresa WHERE Codigo IN ('01', '02')")) &&
                    fAnadeExplotacion(e, 1, S("UNO")) && fAnadeExplotacion(e, 2, S("DOS")) &&
                    e.fEjecuta(S("UPDATE Explotaciones SET CertificaSN = 'S', Localidad = 'VILLA' WHERE Id IN ('1', '2')")) &&
                    t.fEjecuta(S("DELETE FROM Parametros")) &&
                    t.fEjecuta(S("INSERT INTO Parametros (Codigo, Responsable, Titulo1, Titulo2, CIA, Revision, CEA) "
                                 "VALUES ('01', 'ANA RESPONSABLE  ', 'CERTIFICACION DE CARNE  ', 'PROGRAMA UNO', "
                                 "'CIA-1', 'REV 2', 'CEA-9'), ('02', 'LUIS', 'TITULO DOS', 'PROGRAMA DOS', 'CIA-2', "
                                 "'REV 1', 'CEA-2')")) &&
                    t.fEjecuta(S("DELETE FROM Procedencias WHERE Codigo IN ('P1', 'P2')")) &&
                    t.fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'FERIA DE SALAMANCA'), "
                                 "('P2', 'MATADERO CENTRAL')"));
    if (!ok) {
        m_error = S("farm rows: ") + e.fUltimaDescripcion() + t.fUltimaDescripcion();
        return;
    }
    m_valida = fVacia();
    if (!m_valida) m_error = S("empty tables");
}

clsGranjaCertificacion::~clsGranjaCertificacion() { m_otra.reset(); }

clsDatosPrueba& clsGranjaCertificacion::fDatos() { return m_base->fDatos(); }
bool clsGranjaCertificacion::fEsServidor() const { return m_base->fEsServidor(); }

clsConexionBD& clsGranjaCertificacion::fGranja(const QString& farm) {
    if (farm == QLatin1String("01")) return gConFiches();
    m_otra = std::make_unique<clsConexionBD>();
    m_otra->fAbreBDSobre(gConFiches(), fDatos().fRuta(S("Fiches") + farm + S(".db")));
    return *m_otra;
}

bool clsGranjaCertificacion::fVacia() {
    for (const QString& farm : {S("01"), S("02")}) {
        clsConexionBD& c = fGranja(farm);
        for (const char* t : kTablasGranja)
            if (!c.fEjecuta(S("DELETE FROM ") + S(t))) return false;
    }
    clsConexionBD& t = gConTablas();
    return t.fEjecuta(S("DELETE FROM ContaCerti")) &&
           t.fEjecuta(S("INSERT INTO ContaCerti (Explotacion, UltCerti, UltCerVeter) VALUES ('01', '00000', '00000'), "
                        "('02', '00000', '00000')"));
}

bool clsGranjaCertificacion::fEntrada(const QString& codigo, const QDate& alta, const QString& guia,
                                      const QString& procedencia, bool enCenso, const QString& farm,
                                      const QString& sexo) {
    clsConexionBD& c = fGranja(farm);
    ++m_linea;
    if (!c.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, GuiaAlta, "
                      "Procedencia, CausaAlta, Sexo) VALUES (1, ?, ?, ?, 'A', ?, ?, ?, ?, 'C1', ?)"),
                    {m_linea, codigo, farm, alta, alta, guia, procedencia, sexo}))
        return false;
    if (!enCenso || c.fExiste(S("SELECT Codigo FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {codigo, farm})) return true;
    return c.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, Macho, CausaAlt, GuiaAlta) "
                        "VALUES (?, ?, ?, ?, ?, 'C1', ?)"),
                      {codigo, codigo.right(4), farm, alta, sexo, guia});
}

bool clsGranjaCertificacion::fSalida(const QString& codigo, const QDate& alta, const QDate& baja, const QString& guia,
                                     const QVariant& seCertifica, const QString& destino, const QString& causaBaja,
                                     const QString& farm, const QString& sexo) {
    ++m_linea;
    return fGranja(farm).fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, GuiaAlta, FechaBaja, "
          "GuiaBaja, Destino, CausaAlta, CausaBaja, seCertifica, Sexo) VALUES (1, ?, ?, ?, 'B', ?, ?, 'GA', ?, ?, ?, "
          "'C1', ?, ?, ?)"),
        {m_linea, codigo, farm, baja, alta, baja, guia, destino, causaBaja, seCertifica, sexo});
}

bool clsGranjaCertificacion::fRegistro(QChar tipo, const QDate& fecha, const QString& numero, const QStringList& codigos,
                                       const QString& farm) {
    clsConexionBD& c = fGranja(farm);
    const bool baja = tipo == QLatin1Char('B');
    const QString cab = baja ? S("CabeBajCerti") : S("CabeAltCerti"), lin = baja ? S("LineBajCerti") : S("LineAltCerti");
    if (!c.fEjecuta(S("INSERT INTO %1 (Fecha, NumReg, FecCrea, IdExp) VALUES (?, ?, ?, ?)").arg(cab),
                    {fecha, numero, fecha, farm}))
        return false;
    for (const QString& codigo : codigos)
        if (!c.fEjecuta(S("INSERT INTO %1 (Fecha, NumReg, Codigo, Guia, FecAltaBaj, DestiProce, Meses, FecCrea, "
                          "seCertifica, IdExp) VALUES (?, ?, ?, 'G-%2', ?, ?, 0, ?, 'N', ?)")
                            .arg(lin, numero),
                        {fecha, numero, codigo, fecha, baja ? S("P2") : S("P1"), fecha, farm}) ||
            !c.fEjecuta(S("UPDATE HistGana SET CausaCerti = ?, FecCerti = ?, NumReg = ? WHERE Codigo = ? AND "
                          "Alta_Baja = ? AND IdExp = ?"),
                        {QString(tipo), fecha, numero, codigo, QString(tipo), farm}))
            return false;
    return true;
}

QString clsGranjaCertificacion::fValor(const QString& sql, const QVariantList& valores, const QString& farm) {
    return fFilasTexto(fGranja(farm), sql, valores).value(0).value(0);
}

QStringList clsGranjaCertificacion::fVolcado() {
    QStringList r;
    const auto vuelca = [&](clsConexionBD& con, const QString& nombre, const QString& tabla) {
        QStringList filas;
        for (const QStringList& f : fFilasTexto(con, S("SELECT * FROM ") + tabla)) filas << f.join(S("|"));
        filas.sort();
        r << nombre + S(".") + tabla + S(": ") + filas.join(S("\n"));
    };
    for (const QString& farm : {S("01"), S("02")})
        for (const char* t : kTablasGranja) vuelca(fGranja(farm), farm, S(t));
    vuelca(gConTablas(), S("tablas"), S("ContaCerti"));
    return r;
}

QString fReferenciaCerti(const QString& nombre, const QString& texto, bool escribe) {
    return fReferenciaPrueba(S("certification/referencias/") + nombre + S(".txt"), texto, escribe);
}

QString fReferenciaPrueba(const QString& relativa, const QString& texto, bool escribe) {
    const QString ruta = fRutaPrueba(relativa);
    if (escribe && qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS")) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(texto.toUtf8());
    }
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

clsPresentacionPrueba::clsPresentacionPrueba() { pInstalaPresentacionInformes(this); }
clsPresentacionPrueba::~clsPresentacionPrueba() { pInstalaPresentacionInformes(nullptr); }

bool clsPresentacionPrueba::fImprime(const clsDocumentoInforme&, const QString&, int, QString&) {
    ++impresos;
    return true;
}

bool clsPresentacionPrueba::fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString&, bool) {
    informes << informe;
    return true;
}

QString clsPresentacionPrueba::fTexto(int i, const QString& carpeta, int* paginas) const {
    if (i < 0 || i >= informes.size()) return QString();
    const QString pdf = QDir(carpeta).filePath(QStringLiteral("informe%1.pdf").arg(i));
    QString error;
    if (!informes[i]->documento.fGuardaPdf(pdf, error)) return QString();
    if (paginas) *paginas = clsFicherosInforme::fPaginasPdf(pdf);
    return clsFicherosInforme::fTextoPdf(pdf);
}

QString clsEntornoCerti::fInicia(MotorBD motor) {
    granja = std::make_unique<clsGranjaCertificacion>(motor);
    if (!granja->fValida()) return granja->fError();
    pInstalaAnfitrion(&anfitrion);
    guion = std::make_unique<clsMensajesGuion>();
    presentacion = std::make_unique<clsPresentacionPrueba>();
    return QString();
}

bool clsEntornoCerti::fPrepara() {
    guion->pLimpia();
    presentacion->informes.clear();
    return granja->fVacia();
}

int clsEntornoCerti::fCierraVentanas() {
    for (auto& v : anfitrion.ventanas)
        if (auto* w = qobject_cast<QWidget*>(v.data())) {
            w->close();
            delete w;
        }
    anfitrion.ventanas.clear();
    return guion->pendientes();
}

void clsEntornoCerti::pCapturaFichas() {
    for (const char* v : {"frmHistor", "fGanado"})
        clsRegistroVentanas::pRegistra(S(v), [this](const clsPeticionVentana& p) -> QObject* {
            fichas << p;
            auto* w = new QWidget;
            m_fichasAbiertas << w;
            return w;
        });
}

void clsEntornoCerti::pOlvidaFichas() {
    qDeleteAll(m_fichasAbiertas);
    m_fichasAbiertas.clear();
    fichas.clear();
}

void clsEntornoCerti::pQuitaFichas() {
    pOlvidaFichas();
    clsRegistroVentanas::pQuita(S("frmHistor"));
    clsRegistroVentanas::pQuita(S("fGanado"));
}

void clsEntornoCerti::pTermina() {
    pInstalaAnfitrion(nullptr);
    presentacion.reset();
    guion.reset();
    pCierraSesionPrueba();
    granja.reset();
}

QProcess* clsEntornoCerti::fHijo(QObject* padre, const QStringList& argumentos) {
    auto* p = new QProcess(padre);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), argumentos);
    return p;
}

void clsEntornoCerti::pMataAntesDelCommit(const QStringList& argumentos, const char* linea) {
    const QStringList antes = granja->fVolcado();
    QObject padre;
    QProcess* p = fHijo(&padre, argumentos);
    QVERIFY2(fEsperaLinea(p, linea), "the child did not reach the point before its commit");
    p->kill();
    p->waitForFinished(10000);
    QCOMPARE(p->exitStatus(), QProcess::CrashExit);
    pCierraSesionPrueba();
    QVERIFY(granja->fDatos().fAbreSesion(S("01")));
    QCOMPARE(granja->fVolcado(), antes);
}
