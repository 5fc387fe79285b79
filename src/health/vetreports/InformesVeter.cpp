/*
 * Generates the veterinary reports and prints them. fGeneraInformesVeter goes through the farms,
 * and for each one that certifies calls fGeneraInformeExplotacion, which opens the farm's database
 * and runs fGeneraEnUnidad in one unit of work: take a number, write the header, copy the animals
 * of the pending certificates and mark them. Only after the commit is the report printed, from
 * work tables filled out of the stored rows. Messages gather in a clsAvisos and are handed to the
 * caller's pAvisos between steps, not while the unit is open.
 */
#include "health/vetreports/InformesVeter.h"

#include <QVariant>

#include "certification/RutinasCertificacion.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "masters/Explotaciones.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

const QString kError = QStringLiteral("ERROR");
const QString kAtencion = QStringLiteral("ATENCIÓN");

// A database error kept until the unit has ended.
struct tErrorVeter {
    long numero = 0;
    QString descripcion;
    bool fHay() const { return numero != 0 || !descripcion.isEmpty(); }
    void pDe(const clsConexionBD& con) {
        // A failure without an error number gets Desconocido, so fHay stays true and the error is
        // not lost on the way to the user.
        numero = con.fUltimoError() ? con.fUltimoError() : ErrorBD::Desconocido;
        descripcion = con.fUltimaDescripcion();
    }
};

// The certificates of one kind a report takes.
struct tClaseCerti {
    const char* cabecera;
    const char* lineas;
    const char* altaBaja;
    // It goes into the SELECT as SQL text, not as a value: entries give the literal '' (an empty
    // string), exits the name of their own column.
    const char* certifica;  // the column copied into seCertifica
};
const tClaseCerti kEntradas{"CabeAltCerti", "LineAltCerti", "A", "''"};
const tClaseCerti kSalidas{"CabeBajCerti", "LineBajCerti", "B", "seCertifica"};

struct tCertificado {
    // Points at kEntradas or kSalidas, which live as long as the program; a temporary tClaseCerti
    // would leave it dangling.
    const tClaseCerti* clase;
    QVariant fecha;  // as stored: the copy and the mark select it exactly
    QString numReg;
};

// The unreported certificates of a kind: every one in the collective mode, else those whose
// header is dated in the range.
bool fPendientes(clsConexionBD& con, const tClaseCerti& c, const QString& farm, const tGeneracionVeter& g,
                 QVector<tCertificado>& r) {
    // The IS NULL part is needed because in SQL NULL <> 'S' is not true: certificates never marked
    // would otherwise be left out.
    QString sql = S("SELECT Fecha, NumReg FROM %1 WHERE (Veterinario <> 'S' OR Veterinario IS NULL) AND IdExp = ?")
                      .arg(S(c.cabecera));
    QVariantList valores{farm};
    if (!g.masiva) {
        sql += S(" AND Fecha >= ? AND Fecha < ?");
        // The upper limit is the day after, excluded. With `hasta` on the 31st the test is earlier
        // than the 1st at midnight, so certificates stored with a time on the 31st still enter.
        valores << g.desde << g.hasta.addDays(1);
    }
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!con.fDameMatriz(sql + S(" ORDER BY Fecha, NumReg"), valores, m, n) && con.fUltimoError() != 0) return false;
    for (const QVector<QVariant>& f : m) r.append({&c, f.value(0), f.value(1).toString()});
    return true;
}

// The animals of a certificate copied into the report, and the certificate marked.
bool fTomaCertificado(clsConexionBD& con, const tCertificado& k, const QString& numero, const QDate& hoy,
                      const QString& farm) {
    const tClaseCerti& c = *k.clase;
    // The four %n take only fixed names and expressions, and the values go through the ? marks in
    // order: today's date and the report number for the new row, then the certificate's date, farm
    // and number for the WHERE. The certificate's own number and date are kept in RegCerti and
    // FecCerti.
    const QString copia =
        S("INSERT INTO LineAltCertiVeter (Fecha, NumReg, AltaBaja, Codigo, Guia, FecAltaBaj, DestiProce, Meses, "
          "FecCrea, RegCerti, FecCerti, seCertifica, IdExp) SELECT ?, ?, '%1', Codigo, Guia, %2, DestiProce, Meses, "
          "FecCrea, NumReg, Fecha, %3, IdExp FROM %4 WHERE Fecha = ? AND IdExp = ? AND NumReg = ?")
            .arg(S(c.altaBaja), fFechaTextoSQL(con, S("FecAltaBaj")), S(c.certifica), S(c.lineas));
    if (!con.fSentencia(copia, {hoy, numero, k.fecha, farm, k.numReg})) return false;
    // The mark uses the same date, farm and number as the copy, so the certificate marked is the
    // one whose animals were taken. Both belong to the caller's unit: if the mark fails, the copy
    // is undone with it.
    return con.fSentencia(S("UPDATE %1 SET Veterinario = 'S', NumRegVeter = ?, FecRegVeter = ? "
                            "WHERE Fecha = ? AND IdExp = ? AND NumReg = ?")
                              .arg(S(c.cabecera)),
                          {numero, hoy, k.fecha, farm, k.numReg}) != nullptr;
}

ResultadoVeter fGeneraEnUnidad(clsConexionBD& con, const QString& farm, const tGeneracionVeter& g, QString& numero,
                               clsAvisos& avisos, tErrorVeter& error) {
    // The counter first: a second run for the farm waits here, then finds this one's marks.
    bool correcto = false;
    fDameContadorVeter(numero, correcto, farm, avisos);
    // fDameContadorVeter has already added its message, so `error` stays empty and the caller adds
    // no second one.
    if (!correcto) return ResultadoVeter::SinContador;
    const QDate hoy = QDate::currentDate();
    const auto fallo = [&] {
        error.pDe(con);
        return ResultadoVeter::Fallo;
    };
    // The header is written before knowing whether there is anything to report. When there is not,
    // SinDatos makes the caller roll the unit back, and the header goes with it.
    if (!con.fSentencia(S("INSERT INTO CabeAltCertiVeter (Fecha, NumReg, FecCrea, IdExp) VALUES (?, ?, ?, ?)"),
                        {hoy, numero, hoy, farm}))
        return fallo();
    QVector<tCertificado> pendientes;
    // Entries are appended before exits to the same list, so the progress runs over both kinds
    // with a single total.
    if (!fPendientes(con, kEntradas, farm, g, pendientes) || !fPendientes(con, kSalidas, farm, g, pendientes))
        return fallo();
    const int total = int(pendientes.size());
    if (total == 0) {
        avisos.pAnade(S("No existen registros a Procesar en la Explotación..: ") + farm, kAtencion, Icono::Aviso);
        return ResultadoVeter::SinDatos;
    }
    for (int i = 0; i < total; ++i) {
        // Reported before each certificate: with three, the calls are 0, 1 and 2 of 3, and the one
        // after the loop gives 3 of 3.
        if (g.progreso) g.progreso(i, total);
        if (!fTomaCertificado(con, pendientes[i], numero, hoy, farm)) return fallo();
    }
    if (g.progreso) g.progreso(total, total);
    return ResultadoVeter::Hecho;
}

// Whether the farm takes part in the certification.
bool fCertifica(const QString& farm) {
    bool numero = false;
    // The farm code is text with leading zeros and Id is looked up without them: "01" becomes 1
    // and is sought as "1". A code that is not a number counts as not certifying, without a query.
    const int id = farm.trimmed().toInt(&numero);
    return numero && gConEmpresas().fExiste(S("SELECT CertificaSN FROM Explotaciones WHERE CertificaSN = 'S' AND Id = ?"),
                                            {QString::number(id)});
}

// The rows reach the work table without column names, so the order here must be that of the header
// SELECT in pImprimeInformeVeter. A column added or moved in one has to change in the other.
const clsCampoTrabajo kCamposCabecera[] = {
    {"Fecha", TipoJet::Fecha, 0}, {"NumReg", TipoJet::Texto, 5}, {"FecCrea", TipoJet::Fecha, 0},
    {"IdExp", TipoJet::Texto, 3}};
// Tied in the same way to the SELECT of the lines in pImprimeInformeVeter, column by column.
const clsCampoTrabajo kCamposLineas[] = {
    {"Fecha", TipoJet::Fecha, 0},       {"NumReg", TipoJet::Texto, 5},     {"AltaBaja", TipoJet::Texto, 1},
    {"Codigo", TipoJet::Texto, 20},     {"Guia", TipoJet::Texto, 18},      {"FecAltaBaj", TipoJet::Texto, 10},
    {"DestiProce", TipoJet::Texto, 4},  {"Meses", TipoJet::Doble, 0},      {"FecCrea", TipoJet::Fecha, 0},
    {"RegCerti", TipoJet::Texto, 5},    {"FecCerti", TipoJet::Fecha, 0},   {"seCertifica", TipoJet::Texto, 1},
    {"IdExp", TipoJet::Texto, 3}};
constexpr int kNumCabecera = int(sizeof(kCamposCabecera) / sizeof(kCamposCabecera[0]));
constexpr int kNumLineas = int(sizeof(kCamposLineas) / sizeof(kCamposLineas[0]));

}  // namespace

void fDameContadorVeter(QString& numero, bool& correcto, const QString& explotacion, clsAvisos& avisos) {
    numero.clear();
    correcto = false;
    clsConexionBD& t = gConTablas();
    const auto falla = [&](const QString& texto) { avisos.pAnade(texto, kError, Icono::Error); };
    QVector<QVector<QVariant>> filas;
    // The row is read with a lock before it is changed, so that two users asking for the same
    // farm's number do not both work from the same value.
    if (!fLeeBloqueando(t, S("SELECT UltCerVeter FROM ContaCerti WHERE Explotacion = ?"), {explotacion}, filas))
        return falla(S("Contadores. ") + t.fUltimaDescripcion());
    // A farm without a row in ContaCerti is refused; the row is not created here.
    if (filas.isEmpty()) return falla(S("Contadores. Error al Asignar el Nº de Contador."));
    // an empty counter is the farm's first report, and keeps the five digits from then on
    if (filas.first().value(0).toString().trimmed().isEmpty() &&
        !t.fEjecuta(S("UPDATE ContaCerti SET UltCerVeter = '00000' WHERE Explotacion = ?"), {explotacion}))
        return falla(S("Contadores. ") + t.fUltimaDescripcion());
    qint64 n = 0;
    // Numbers have five digits, so 99999 is the last one accepted; 100000 would not fit the NumReg
    // column of the work tables.
    if (!fSiguienteNumero(t, S("ContaCerti"), S("UltCerVeter"), S("Explotacion = ?"), {explotacion}, n) || n > 99999)
        return falla(S("Contadores. Error al Asignar el Nº de Contador."));
    // Padded with zeros to five digits: 42 becomes "00042", which also makes the text order of
    // NumReg the numeric one.
    numero = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
    correcto = true;
}

ResultadoVeter fGeneraInformeExplotacion(const QString& farm, const tGeneracionVeter& g, QString& numero,
                                         clsAvisos& avisos) {
    numero.clear();
    tErrorVeter error;
    // Starts as Fallo, so the paths that never reach fGeneraEnUnidad (the farm's file or the unit
    // could not be opened) already carry the right result.
    ResultadoVeter r = ResultadoVeter::Fallo;
    {
        clsVisitaExplotacion visita;
        if (!visita.fAbre(farm)) {
            error.numero = ErrorBD::NoSePuedeAbrir;
            error.descripcion = S("No se puede abrir el fichero de la explotación ") + farm;
        } else {
            clsConexionBD& con = visita.fConexion();
            UnidadTrabajo unidad(con);
            if (!unidad.fValida()) {
                error.pDe(con);
                // A unit that could not start while the connection reports no error is taken as a
                // lock, replacing the Desconocido that pDe has just set.
                if (!con.fUltimoError()) error.numero = ErrorBD::Bloqueado;
            } else {
                pMarcaTransaccion(true);
                r = fGeneraEnUnidad(con, farm, g, numero, avisos, error);
                // Only Hecho is committed, and a commit that fails turns into Fallo. Its error is
                // copied at once, before the rollback can change what the connection reports.
                if (r == ResultadoVeter::Hecho && !unidad.fConfirma()) {
                    error.pDe(con);
                    r = ResultadoVeter::Fallo;
                }
                // Covers SinDatos and SinContador as well as Fallo: whatever the unit wrote for a
                // report that was not finished is undone.
                if (r != ResultadoVeter::Hecho) unidad.pAnula();
                pMarcaTransaccion(false);
            }
        }
    }
    // The number may have been assigned before the run failed or found no data; it is emptied so
    // the caller cannot take it for a stored report.
    if (r != ResultadoVeter::Hecho) numero.clear();
    // Added only here, once the unit and the farm's connection are closed, from the copy in
    // `error`. SinDatos and SinContador leave that copy empty and add nothing.
    if (error.fHay()) avisos.pAnadeErrorBD(clsErrorBD::fCon(error.numero, error.descripcion));
    return r;
}

bool fGeneraInformesVeter(tGeneracionVeter& g) {
    g.hechos.clear();
    const auto pasa = [&](clsAvisos& avisos) {
        if (g.pAvisos && !avisos.fVacio()) g.pAvisos(avisos);
    };
    const auto avisa = [&](const QString& texto, const QString& titulo, int icono) {
        clsAvisos avisos;
        avisos.pAnade(texto, titulo, icono);
        pasa(avisos);
    };
    clsConexionBD& t = gConTablas();
    QVector<QVector<QVariant>> m;
    long n = 0;
    // The collective mode takes every farm in Parametros; otherwise only the configured one, and
    // it too must have its row there.
    const bool leido = g.masiva ? t.fDameMatriz(S("SELECT Codigo FROM Parametros ORDER BY Codigo"), {}, m, n)
                                : t.fDameMatriz(S("SELECT Codigo FROM Parametros WHERE Codigo = ?"),
                                                {gConfiguracion().Explotacion.trimmed()}, m, n);
    if (!leido && t.fUltimoError() != 0) {
        clsAvisos avisos;
        avisos.pAnadeErrorBD(fErrorConexion(t));
        pasa(avisos);
        return false;
    }
    if (m.isEmpty()) {
        avisa(S("No tiene ninguna explotación dada de alta en los parámetros"), kError, Icono::Error);
        return false;
    }
    const int total = int(m.size());
    if (g.progresoExplotaciones) g.progresoExplotaciones(0, total);
    for (int i = 0; i < total; ++i) {
        // the farm code as its file and its rows name it ("1" is farm "01")
        const QString farm = fCodigoFicheroExplotacion(m[i].value(0).toString());
        // A farm skipped here still counts in the progress below, so the bar reaches the total.
        if (!farm.isEmpty() && fCertifica(farm)) {
            QString numero;
            clsAvisos avisos;
            const ResultadoVeter r = fGeneraInformeExplotacion(farm, g, numero, avisos);
            pasa(avisos);
            // A database failure ends the whole run: the farms after it are not tried and the
            // closing message is not shown, but the reports already committed stay stored and
            // listed in `hechos`. SinDatos and SinContador only move on to the next farm.
            if (r == ResultadoVeter::Fallo) return false;
            if (r == ResultadoVeter::Hecho) {
                // Listed before printing because the report is already committed: a listing that
                // fails gives its message but does not undo the report or stop the run.
                g.hechos.append({farm, numero});
                pImprimeInformeVeter(numero, farm, g.impresora, avisos);
                pasa(avisos);
            }
        }
        if (g.progresoExplotaciones) g.progresoExplotaciones(i + 1, total);
    }
    if (!g.hechos.isEmpty()) avisa(S("Proceso finalizado "), kAtencion, Icono::Informacion);
    return true;
}

bool pImprimeInformeVeter(const QString& numero, const QString& explotacion, bool impresora, clsAvisos& avisos) {
    tEncabezadosCerti e;
    QString errorEncabezados;
    // The headings come first, so a farm whose headings cannot be read is refused before its file
    // is opened or any work table is touched.
    if (!fEncabezadosCerti(explotacion, e, errorEncabezados)) {
        avisos.pAnade(errorEncabezados, kError, Icono::Error);
        return false;
    }
    // The report's rows, read through the farm's own handle, into the session's work tables
    // that the listing reads.
    QVector<QVector<QVariant>> cabecera, lineas;
    QString error;
    {
        // The inner block closes the farm's connection as soon as the rows are in memory; the work
        // tables and the listing no longer need it.
        clsVisitaExplotacion visita;
        if (!visita.fAbre(explotacion)) {
            avisos.pAnadeErrorBD(clsErrorBD::fCon(ErrorBD::NoSePuedeAbrir,
                                                  S("No se puede abrir el fichero de la explotación ") + explotacion));
            return false;
        }
        clsConexionBD& con = visita.fConexion();
        long n = 0, m = 0;  // every row of each
        if ((!con.fDameMatriz(S("SELECT Fecha, NumReg, FecCrea, IdExp FROM CabeAltCertiVeter WHERE NumReg = ? AND "
                                "IdExp = ?"),
                              {numero, explotacion}, cabecera, n) &&
             con.fUltimoError() != 0) ||
            (!con.fDameMatriz(S("SELECT Fecha, NumReg, AltaBaja, Codigo, Guia, FecAltaBaj, DestiProce, Meses, FecCrea, "
                                "RegCerti, FecCerti, seCertifica, IdExp FROM LineAltCertiVeter WHERE NumReg = ? AND "
                                "IdExp = ?"),
                              {numero, explotacion}, lineas, m) &&
             con.fUltimoError() != 0)) {
            avisos.pAnadeErrorBD(fErrorConexion(con));
            return false;
        }
    }
    // The || stops at the first table that cannot be filled, so `error` holds that table's
    // message.
    if (!fLlenaTablaTrabajo(S("TempCabeInfVeter"), kCamposCabecera, kNumCabecera, cabecera, error) ||
        !fLlenaTablaTrabajo(S("TempLineInfVeter"), kCamposLineas, kNumLineas, lineas, error)) {
        avisos.pAnade(error, kError, Icono::Error);
        return false;
    }
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LInfVeter.RPT");
    // The selection compares number and farm as quoted text: number 00042 is sent as a string,
    // leading zeros included.
    informe.mFormula = S("{CabeAltCertiVeter.NumReg}=") + fEntreComillas(numero) + S(" AND {CabeAltCertiVeter.IdExp}=") +
                       fEntreComillas(explotacion);
    informe.bImpresora = impresora;
    // The two lists pair by position: the first name, CIA, takes e.cia, and the last, CEA, takes
    // e.cea. A field added to one needs its partner at the same place in the other.
    if (informe.fnCRView({S("CIA"), S("Explotacion"), S("LocaliExplo"), S("Repre"), S("CEA")},
                         {e.cia, e.nombre, e.localidad, e.responsable, e.cea}, error))
        return true;
    avisos.pAnade(fAvisoListado(error));
    return false;
}
