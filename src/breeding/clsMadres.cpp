#include "breeding/clsMadres.h"

#include <QFileInfo>
#include <optional>

#include "common/Globales.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {


QDate fFecha(const QString& texto) { return fFechaDeTexto(texto); }

QVariant fValorFecha(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

const QString kSalto = QStringLiteral("\n");

// The statements the operations run for every animal of a batch go through the connection's
// statement cache (prepared once per text): a statement run, a first date read, a row looked for.
bool fEjecutaPreparada(clsConexionBD& con, const QString& sql, const QVariantList& valores,
                       tSentenciaGuardada* guardada = nullptr) {
    return guardada ? con.fEjecutaEnCache(sql, valores, *guardada) : con.fEjecutaEnCache(sql, valores);
}

// The statement a batch keeps for the dam objects it drives (none without a batch).
tSentenciaGuardada* fGuardada(clsMadresConocidas* conocidas, tSentenciaGuardada clsMadresConocidas::clsSentencias::*cual) {
    return conocidas ? &(conocidas->sentencias.*cual) : nullptr;
}

// A unit of its own for work whose writes, each one statement, need undoing only one by one:
// always on the server, where a refused statement spoils the whole transaction, and when the
// caller has none; inside the caller's unit on the embedded files a refused statement leaves
// nothing behind and the caller's unit goes on, so no savepoint is taken; none either when the
// caller undoes its whole unit on a refusal (`sinPuntos`). False when the unit could not begin.
bool fUnidadSiHaceFalta(clsConexionBD& con, std::optional<UnidadTrabajo>& unidad, bool sinPuntos) {
    if (con.fEnTransaccion() && (sinPuntos || con.fMotor() != MotorBD::PostgreSQL)) return true;
    unidad.emplace(con);
    return unidad->fValida();
}

// The text of a statement in the dialect of `con`'s back-end, made by `hace` once per back-end
// (the statements a batch runs for every animal).
template <class F>
const QString& fTextoDelMotor(const clsConexionBD& con, QString (&textos)[2], F hace) {
    QString& texto = textos[con.fMotor() == MotorBD::PostgreSQL ? 1 : 0];
    if (texto.isEmpty()) texto = hace();
    return texto;
}

bool fPrimeraFecha(clsConexionBD& con, const QString& sql, const QVariantList& valores, QDate& fecha, bool& hay) {
    hay = false;
    fecha = QDate();
    return con.fLeeFilas(sql, valores, [&](const clsFilaLeida& fila) {
        hay = true;
        fecha = fila.fFecha(0);
        return false;
    });
}

bool fHayFila(clsConexionBD& con, const QString& sql, const QVariantList& valores, bool& hay) {
    hay = false;
    return con.fLeeFilas(sql, valores, [&](const clsFilaLeida&) {
        hay = true;
        return false;
    });
}

bool fPregunta(IPreguntas& preguntas, const QString& texto) {
    return preguntas.fPregunta({texto, S("ATENCIÓN"), Icono::Aviso, QString(), 1}) != Boton::No;
}

}  // namespace

QString clsMadres::fExplotacion() const {
    const QString propia = mIdExp.trimmed();
    return propia.isEmpty() ? gConfiguracion().Explotacion.trimmed() : propia;
}

// The working farm's connection, or a handle over the same connection on the file of the farm
// mIdExp (attached to it, so that the caller's unit covers it too).
clsConexionBD* clsMadres::fCon() {
    const QString codigo = fExplotacion();
    if (codigo == gConfiguracion().Explotacion.trimmed()) return &gConFiches();
    if (m_otra && m_codigoOtra == codigo) return m_otra.get();
    if (!fCodigoExplotacionValido(codigo)) return nullptr;
    const QString ruta = fRutaEnCarpeta(fCarpetaDatos(), QStringLiteral("Fiches") + codigo + fExtensionBD());
    if (!clsConexionBD::fEsRutaServidor(ruta) && !QFileInfo::exists(ruta)) return nullptr;
    auto otra = std::make_shared<clsConexionBD>();
    if (!otra->fAbreBDSobre(gConDatos(), ruta)) return nullptr;
    m_otra = otra;
    m_codigoOtra = codigo;
    return m_otra.get();
}

bool clsMadres::fEsMadre() {
    if (m_conocidas) return m_conocidas->tarjetas.contains(mCodMadre.trimmed());
    clsConexionBD* con = fCon();
    bool hay = false;
    return con &&
           fHayFila(*con, S("Select Codigo From CabMadres Where Codigo = ? And IdExp = ?"),
                    {mCodMadre.trimmed(), fExplotacion()}, hay) &&
           hay;
}

bool clsMadres::fYaTieneMadre() {
    clsConexionBD* con = fCon();
    if (!con) return true;
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!con->fDameMatriz(S("Select codigo From LinMadres Where CodHijo = ? And IdExp = ?"),
                          {mCodHijo.trimmed(), fExplotacion()}, filas, n))
        return true;
    if (filas.isEmpty()) return false;
    pError(S("Este crotal ya tiene asignada una madre "));
    return true;
}

bool clsMadres::fMiraSexo(IPreguntas& preguntas) {
    clsConexionBD* con = fCon();
    if (!con || !con->fExiste(S("Select Sexo From HistGana Where Codigo = ? And Sexo = 'M' And IdExp = ?"),
                              {mCodMadre.trimmed(), fExplotacion()}))
        return true;
    return fPregunta(preguntas, S("Este crotal no es HEMBRA ") + kSalto + S("¿Desea Continuar (S/N)?"));
}

bool clsMadres::fMiraTramos() {
    const QString error = S("Ocurrió un  error en la búsqueda de Parámetros de Madres") + kSalto + S("Código ") + mCodMadre;
    clsConexionBD* con = fCon();
    if (!con) {
        pError(error);
        return false;
    }
    const QString farm = fExplotacion();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!con->fDameMatriz(S("Select EdadMadre, EdadParto, FecSanea, Fecprima From ParamMadres Where codigo = ? And IdExp = ?"),
                          {farm, farm}, filas, n)) {
        pError(error);
        return false;
    }
    if (filas.isEmpty()) {
        pError(S("Debe definir los Parámetros de las madres"));
        return false;
    }
    const QVector<QVariant>& f = filas.first();
    m_edadMadre = f.value(0).toInt();
    m_edadParto = f.value(1).toInt();
    m_fecSanea = fFechaDeValor(f.value(2));
    m_fecPrima = fFechaDeValor(f.value(3));
    return true;
}

int clsMadres::fEdadMadre() {
    clsConexionBD* con = fCon();
    if (!con) return 0;
    QDate nac = m_nacimiento;
    bool hay = false;
    if (!m_nacimientoDado &&
        // the birth date of her latest line: an earlier stay's line may hold a date since corrected
        !fPrimeraFecha(*con, S("select FecNac from HistGana where Codigo = ? And IdExp = ? Order By NumRegis Desc"),
                       {mCodMadre.trimmed(), fExplotacion()}, nac, hay)) {
        pError(S("Error ") + QString::number(con->fUltimoError()) + kSalto +
               S("Error en la búsqueda de Fecha nacimiento del Código ") + mCodMadre);
        return 0;
    }
    const QDate ref = fFecha(mFecAlta);
    if (!nac.isValid() || !ref.isValid()) return 0;
    return static_cast<int>(fMesesEntre(ref, nac));
}

QString clsMadres::fFecultParto(int& meses) {
    clsConexionBD* con = fCon();
    if (!con) return {};
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!con->fDameMatriz(S("Select FecNac From LinMadres Where Codigo = ? And IdExp = ? Order by FecNac Desc"),
                          {mCodMadre.trimmed(), fExplotacion()}, filas, n)) {
        pError(S("Error ") + QString::number(con->fUltimoError()) + kSalto +
               S("Error en la búsqueda de Crías del Código ") + mCodMadre);
        return {};
    }
    const QDate ultimo = filas.isEmpty() ? QDate() : fFechaDeValor(filas.first().value(0));
    if (!ultimo.isValid()) {
        meses = fEdadMadre();
        return {};
    }
    const QDate ref = fFecha(mFecAlta);
    meses = ref.isValid() ? static_cast<int>(fMesesEntre(ref, ultimo)) : 0;
    return ultimo.toString(QStringLiteral("dd/MM/yyyy"));
}

bool clsMadres::fCompruebaMadre(IPreguntas& preguntas) {
    if (!fMiraSexo(preguntas)) return false;
    if (!fMiraTramos()) return false;
    const int leidos = m_errores.size();
    const int edad = fEdadMadre();
    // her age unread: no question on it
    if (m_errores.size() > leidos) return false;
    if (edad < m_edadMadre &&
        !fPregunta(preguntas, S("¡ATENCIÓN! CROTAL SIN EDAD SUFICIENTE PARA ASIGNARLE UNA CRÍA.") + kSalto + S("EDAD MÍNIMA ") +
                   QString::number(m_edadMadre) + S(", EDAD DE CROTAL Nº ") + mCodMadre + QLatin1Char(' ') +
                   QString::number(edad) + S(" MESES ") + kSalto + S("¿DESEA CONTINUAR (S/N)?")))
        return false;
    int meses = 0;
    if (fFecultParto(meses).isEmpty()) return true;
    if (meses >= m_edadParto) return true;
    return fPregunta(preguntas, S("¡ATENCIÓN! EL CROTAL NO HA SOBREPASADO EL TIEMPO MÍNIMO DE PARTO.") + kSalto +
                     S("TIEMPO MÍNIMO ") + QString::number(m_edadParto) + S(", TIEMPO ACTUAL DE CROTAL Nº ") + mCodMadre +
                     QLatin1Char(' ') + QString::number(meses) + S(" MESES ") + kSalto + S("¿DESEA CONTINUAR (S/N)?"));
}

bool clsMadres::fAnadeMadres() {
    clsConexionBD* con = fCon();
    if (!con) {
        pError(S("Ocurrió un error en la creación del fichero de madres"));
        return false;
    }
    // her rows all or none: in a savepoint of her own unless the batch undoes its whole unit
    std::optional<UnidadTrabajo> unidad;
    if (!fSinPuntos(*con)) unidad.emplace(*con);
    if (unidad && !unidad->fValida()) {
        pError(S("Ocurrió un error en la creación del fichero de Lineas de Madres"));
        return false;
    }
    // a dam with a card has its last calving moved; one without gets her card
    bool ok = fActualizaFecUltParto();
    if (ok && con->fFilasAfectadas() == 0) ok = fCreaMadre();
    return ok && fCreaPartoCria() && (!unidad || unidad->fConfirma());
}

bool clsMadres::fActualizaFecUltParto() {
    clsConexionBD& con = *fCon();
    if (fEjecutaPreparada(con, S("Update CabMadres set FecUltParto = ? Where codigo = ? And IdExp = ?"),
                          {fValorFecha(fFecha(mFecNac)), mCodMadre.trimmed(), fExplotacion()},
                          fGuardada(m_conocidas, &clsMadresConocidas::clsSentencias::ultimoParto)))
        return true;
    pError(S("Ocurrió un error en la actualización de fecha último Parto"));
    return false;
}

// The card copied from the dam's census row; a dam outside the census gets none.
bool clsMadres::fCreaMadre(const QDate& sanea, const QDate& prima) {
    clsConexionBD& con = *fCon();
    const QDate parto = fFecha(mFecNac);
    static QString textos[2];
    const QString& sql = fTextoDelMotor(con, textos, [&] {
        return S("Insert into CabMadres (Codigo, FechaNac, SaneamientoSN, FecSane, Raza, PrimaSN, FecPrima, FecAlta, DSOA, "
                 "Procedencia, Lote, NumAbre, Sexo, MadeSN, FecUltParto, Observaciones, IdExp, SerieLote, RazaTrabajo, "
                 "TipoAnimal, FechaBaja) "
                 "Select Codigo, FechaNac, CAST(? AS VARCHAR(1)), %1, Raza, CAST(? AS VARCHAR(1)), %1, FechaAlt, GuiaAlta, "
                 "Procedencia, NumLote, NumAbre, Macho, 'S', %1, Observa, IdExp, SerieLote, RazaTrabajo, TipoAnimal, "
                 "FechaBaj From Ganado Where Codigo = ? And IdExp = ?")
            .arg(fMarcaTipada(con, TipoMarca::Fecha));
    });
    const auto marca = [](const QDate& d) { return d.isValid() ? S("S") : S("N"); };
    if (fEjecutaPreparada(con, sql,
                          {marca(sanea), fValorFecha(sanea), marca(prima), fValorFecha(prima), fValorFecha(parto),
                           mCodMadre.trimmed(), fExplotacion()},
                          fGuardada(m_conocidas, &clsMadresConocidas::clsSentencias::tarjeta))) {
        if (m_conocidas && con.fFilasAfectadas() > 0) m_conocidas->tarjetas.insert(mCodMadre.trimmed());
        return true;
    }
    pError(S("Ocurrió un error en la creación del fichero de madres"));
    return false;
}

// The service and calving, and the calf line, of a calf taken from the census. Twins share
// the calving row of the first.
bool clsMadres::fCreaPartoCria() {
    clsConexionBD& con = *fCon();
    const QString madre = mCodMadre.trimmed();
    const QString hijo = mCodHijo.trimmed();
    const QString farm = fExplotacion();
    const QDate nacimiento = fFecha(mFecNac);
    const QDate cubricion = nacimiento.isValid() ? nacimiento.addDays(-280) : QDate();
    const auto falla = [&] {
        pError(S("Ocurrió un error en la creación del fichero de Lineas de Madres"));
        return false;
    };
    // each row written unless it is there already
    const QString parto = clsMadresConocidas::fClave(madre, cubricion.toString(Qt::ISODate));
    const QString cria = clsMadresConocidas::fClave(madre, hijo);
    bool hay = false;
    if (m_conocidas) hay = m_conocidas->partos.contains(parto);
    else if (!fHayFila(con, S("Select NumMadre From HistPartos Where NumMadre = ? and FecCubricion = ? And IdExp = ?"),
                       {madre, fValorFecha(cubricion), farm}, hay))
        return falla();
    static QString textosParto[2], textosCria[2];
    if (!hay &&
        !fEjecutaPreparada(con, fTextoDelMotor(con, textosParto, [&] {
                               return S("Insert into HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, Macho, "
                                        "FecControl, Estado, FecAborto, Vivos, Muertos, Adoptados, Retirados, FecPrevParto, "
                                        "Raza, Pureza, IdExp) Select CAST(? AS VARCHAR(20)), %1, '01', FechaNac, CodPadre, "
                                        "%2, 'S', Null, 1, 0, 0, 0, FechaNac, Raza, 100, IdExp From Ganado Where codigo = ? "
                                        "And IdExp = ?")
                                   .arg(con.fSumaDias(S("FechaNac"), -280), con.fSumaDias(S("FechaNac"), -200));
                           }),
                           {madre, hijo, farm}, fGuardada(m_conocidas, &clsMadresConocidas::clsSentencias::parto)))
        return falla();
    if (!hay && m_conocidas && con.fFilasAfectadas() > 0) m_conocidas->partos.insert(parto);
    if (m_conocidas) hay = m_conocidas->crias.contains(cria);
    else if (!fHayFila(con, S("Select Codigo From LinMadres Where Codigo = ? and CodHijo = ? And IdExp = ?"),
                       {madre, hijo, farm}, hay))
        return falla();
    if (!hay &&
        !fEjecutaPreparada(con, fTextoDelMotor(con, textosCria, [&] {
                               return S("Insert into LinMadres (Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, "
                                        "Pureza, FecDestete, PesoDestete, IdExp) Select CAST(? AS VARCHAR(20)), Codigo, "
                                        "FechaNac, Macho, 'N', GuiaAlta, Raza, TotalPeso, 100, %1, TotalPeso, IdExp From "
                                        "Ganado Where codigo = ? And IdExp = ?")
                                   .arg(con.fSumaDias(S("FechaNac"), 150));
                           }),
                           {madre, hijo, farm}, fGuardada(m_conocidas, &clsMadresConocidas::clsSentencias::cria)))
        return falla();
    if (!hay && m_conocidas && con.fFilasAfectadas() > 0) m_conocidas->crias.insert(cria);
    return true;
}

void clsMadres::pUsaTramos(const clsMadres& otra) {
    m_edadMadre = otra.m_edadMadre;
    m_edadParto = otra.m_edadParto;
    m_fecSanea = otra.m_fecSanea;
    m_fecPrima = otra.m_fecPrima;
    m_tramosDados = true;
}

// Whether the batch's known rows hold the lines of the date the operation records.
bool clsMadres::fSinPuntos(const clsConexionBD& con) const {
    return m_conocidas && m_conocidas->deshaceLaUnidad && con.fEnTransaccion();
}

bool clsMadres::fConocidaFecha(bool prima) const {
    if (!m_conocidas) return false;
    const QDate& fecha = prima ? m_fecPrima : m_fecSanea;
    return fecha.isValid() && fecha == (prima ? m_conocidas->fecPrima : m_conocidas->fecSanea);
}

void clsMadres::pUsaNacimiento(const QDate& nacimiento) {
    m_nacimiento = nacimiento;
    m_nacimientoDado = true;
}

bool clsMadres::fInsertMadresTramos() {
    if (!m_tramosDados && !fMiraTramos()) return false;
    clsConexionBD* con = fCon();
    if (!con) return false;
    // Her one write that can answer no is the new card, written first: a card refused leaves
    // nothing of hers. Her lines and the dates on them take units of their own.
    std::optional<UnidadTrabajo> unidad;
    if (!fUnidadSiHaceFalta(*con, unidad, fSinPuntos(*con))) return false;
    bool ok = true;
    const bool edad = fEdadMadre() >= m_edadMadre;
    const bool esMadre = fEsMadre();
    if (edad && !esMadre) {
        ok = fCreaMadreConFechas();
    } else if (esMadre) {
        // the dates of a female with a card
        pAnadeFechaLinea(false);
        pAnadeFechaLinea(true);
    }
    return ok && (!unidad || unidad->fConfirma());
}

void clsMadres::pAnadeFechaSaneamiento() {
    if (fEsMadre()) pAnadeFechaLinea(false);
}

void clsMadres::pAnadeFechaPrima() {
    if (fEsMadre()) pAnadeFechaLinea(true);
}

// Whether the dam's line of the parameters' sanitation (or premium) date is there already;
// false, told, when that cannot be known.
bool clsMadres::fLineaFecha(bool prima, bool& estaba) {
    const QString tabla = prima ? S("LinPrima") : S("LinSanea");
    const QString columna = prima ? S("FecPrima") : S("FecSanea");
    if (fConocidaFecha(prima)) {
        estaba = (prima ? m_conocidas->primas : m_conocidas->saneas).contains(mCodMadre.trimmed());
        return true;
    }
    if (fHayFila(*fCon(), S("Select %1 From %2 Where %1 = ? and Codigo = ? And IdExp = ?").arg(columna, tabla),
                 {prima ? m_fecPrima : m_fecSanea, mCodMadre.trimmed(), fExplotacion()}, estaba))
        return true;
    pError(prima ? S("Error Comprobando fechas de Primas") : S("Error Comprobando fechas de Saneamiento"));
    return false;
}

bool clsMadres::fEscribeLineaFecha(bool prima) {
    const QString tabla = prima ? S("LinPrima") : S("LinSanea");
    const QString columna = prima ? S("FecPrima") : S("FecSanea");
    const QString madre = mCodMadre.trimmed();
    if (fEjecutaPreparada(*fCon(), S("Insert Into %1 (Codigo, NumAbre, %2, IdExp) Values (?, ?, ?, ?)").arg(tabla, columna),
                          {madre, madre.right(4), prima ? m_fecPrima : m_fecSanea, fExplotacion()},
                          fGuardada(m_conocidas, prima ? &clsMadresConocidas::clsSentencias::prima
                                                       : &clsMadresConocidas::clsSentencias::sanea))) {
        if (fConocidaFecha(prima))
            (prima ? m_conocidas->primas : m_conocidas->saneas).insert(madre);
        return true;
    }
    pError(prima ? S("Error Inserción fechas de Primas") : S("Error Inserción fechas de Saneamiento"));
    return false;
}

// The parameters' sanitation (or premium) date on the lines and card of a dam that has a card.
// Each runs in a savepoint of its own: a failure leaves the rest of the caller's work standing.
// A farm whose parameters hold no such date has nothing to record.
void clsMadres::pAnadeFechaLinea(bool prima) {
    const QDate fecha = prima ? m_fecPrima : m_fecSanea;
    if (!fecha.isValid()) return;
    clsConexionBD& con = *fCon();
    std::optional<UnidadTrabajo> unidad;
    if (!fSinPuntos(con)) {
        unidad.emplace(con);
        if (!unidad->fValida()) return;
    }
    bool estaba = false;
    if (!fLineaFecha(prima, estaba)) return;
    if (!estaba && !fEscribeLineaFecha(prima)) return;
    // a premium date already recorded leaves the card as it is
    if (prima && estaba) {
        if (unidad) unidad->fConfirma();
        return;
    }
    const QString sql = prima ? S("Update CabMadres set FecPrima = ?, PrimaSN = 'S' where codigo = ? And IdExp = ?")
                              : S("Update CabMadres Set FecSane = ?, SaneamientoSN = 'S' Where Codigo = ? And IdExp = ?");
    if (!fEjecutaPreparada(con, sql, {fecha, mCodMadre.trimmed(), fExplotacion()})) {
        pError(prima ? S("Error Inserción fechas de Primas") : S("Error Modificación  fechas de Saneamiento Madres"));
        return;
    }
    if (unidad) unidad->fConfirma();
}

// A new card with the parameters' dates as pAnadeFechaLinea would leave them, written with the
// card: a date whose line is there already or is written now (a premium only when its line is
// new). A line that cannot be written takes its date off the card again, in its own savepoint.
// A female outside the census gets no card and no line.
bool clsMadres::fCreaMadreConFechas() {
    clsConexionBD& con = *fCon();
    bool escribe[2] = {false, false};
    QDate toma[2];
    for (int k = 0; k < 2; ++k) {
        const bool prima = k == 1;
        const QDate fecha = prima ? m_fecPrima : m_fecSanea;
        bool estaba = false;
        if (!fecha.isValid() || !fLineaFecha(prima, estaba)) continue;
        escribe[k] = !estaba;
        if (!prima || !estaba) toma[k] = fecha;
    }
    if (!fCreaMadre(toma[0], toma[1])) return false;
    if (con.fFilasAfectadas() == 0) return true;
    for (int k = 0; k < 2; ++k) {
        if (!escribe[k]) continue;
        bool escrita = false;
        {
            std::optional<UnidadTrabajo> unidad;
            escrita = fUnidadSiHaceFalta(con, unidad, fSinPuntos(con)) && fEscribeLineaFecha(k == 1) &&
                      (!unidad || unidad->fConfirma());
        }
        if (!escrita)
            fEjecutaPreparada(con,
                              k == 1 ? S("Update CabMadres set FecPrima = Null, PrimaSN = 'N' where codigo = ? And IdExp = ?")
                                     : S("Update CabMadres Set FecSane = Null, SaneamientoSN = 'N' Where Codigo = ? And "
                                         "IdExp = ?"),
                              {mCodMadre.trimmed(), fExplotacion()});
    }
    return true;
}

bool clsMadres::pUtilFecUltParto() {
    clsConexionBD* con = fCon();
    if (!con) return false;
    const QString madre = mCodMadre.trimmed();
    const QString farm = fExplotacion();
    QDate ultimo;
    bool hay = false;
    if (!fPrimeraFecha(*con, S("Select FecNac From LinMadres Where Codigo = ? And IdExp = ?  Order by FecNac Desc"),
                       {madre, farm}, ultimo, hay))
        return false;
    UnidadTrabajo unidad(*con);
    if (!unidad.fValida()) return false;
    const bool ok =
        ultimo.isValid()
            ? fEjecutaPreparada(*con, S("Update CabMadres Set FecUltParto = ? Where Codigo = ? And IdExp = ?"),
                                {ultimo, madre, farm})
            : fEjecutaPreparada(*con, S("Update CabMadres Set FecUltParto = FechaNac Where Codigo = ? And IdExp = ?"),
                                {madre, farm});
    return ok && unidad.fConfirma();
}

bool clsMadres::fActualizaMadre() {
    clsConexionBD* con = fCon();
    bool ok = false;
    if (con) {
        UnidadTrabajo unidad(*con);
        ok = unidad.fValida() &&
             con->fEjecuta(S("Update CabMadres set CodAsoc1 = ?, CodAsoc2 = ?, SerieLote = ?, RazaTrabajo = ?, "
                             "TipoAnimal = ? Where codigo = ? And IdExp = ?"),
                           {mCodAsoc1, mCodAsoc2, mSerieLote, mRazaTrabajo, mTipoAnimal, mCodHijo.trimmed(),
                            fExplotacion()}) &&
             unidad.fConfirma();
    }
    if (!ok) pError(S("Ocurrió un Error en la Actualización de los datos de la Madre"));
    return ok;
}

bool clsMadres::fDesAsignaMadre() {
    clsConexionBD* con = fCon();
    QString error = S("Ocurrió al desasignar la madre en Ganado");
    bool ok = false;
    if (con) {
        UnidadTrabajo unidad(*con);
        ok = unidad.fValida();
        for (const char* tabla : {"Ganado", "HistGana", "CLineGan"}) {
            if (!ok) break;
            error = S("Ocurrió al desasignar la madre en ") + QString::fromLatin1(tabla);
            ok = con->fEjecuta(S("Update %1 Set CodMadre = '' Where Codigo = ? And IdExp = ?").arg(QString::fromLatin1(tabla)),
                               {mCodHijo.trimmed(), fExplotacion()});
        }
        ok = ok && unidad.fConfirma();
    }
    if (!ok) pError(error);
    return ok;
}

void clsMadresConocidas::pVacia() {
    tarjetas.clear();
    saneas.clear();
    primas.clear();
    partos.clear();
    crias.clear();
}

bool clsMadresConocidas::fCargaMadres(clsConexionBD& con, const QString& explotacion, const QDate& sanea,
                                      const QDate& prima) {
    pVacia();
    fecSanea = sanea;
    fecPrima = prima;
    const auto codigos = [&](const QString& sql, const QVariantList& valores, QSet<QString>& destino) {
        return con.fLeeFilas(sql, valores, [&](const clsFilaLeida& f) {
            destino.insert(f.fTexto(0).trimmed());
            return true;
        });
    };
    return codigos(S("Select Codigo From CabMadres Where IdExp = ?"), {explotacion}, tarjetas) &&
           (!sanea.isValid() ||
            codigos(S("Select Codigo From LinSanea Where FecSanea = ? And IdExp = ?"), {sanea, explotacion}, saneas)) &&
           (!prima.isValid() ||
            codigos(S("Select Codigo From LinPrima Where FecPrima = ? And IdExp = ?"), {prima, explotacion}, primas));
}

bool clsMadresConocidas::fCargaCrias(clsConexionBD& con, const QString& explotacion) {
    pVacia();
    fecSanea = fecPrima = QDate();
    const auto pares = [&](const QString& sql, bool fecha, QSet<QString>& destino) {
        return con.fLeeFilas(sql, {explotacion}, [&](const clsFilaLeida& f) {
            destino.insert(fClave(f.fTexto(0).trimmed(), fecha ? f.fFecha(1).toString(Qt::ISODate) : f.fTexto(1).trimmed()));
            return true;
        });
    };
    return pares(S("Select NumMadre, FecCubricion From HistPartos Where IdExp = ?"), true, partos) &&
           pares(S("Select Codigo, CodHijo From LinMadres Where IdExp = ?"), false, crias);
}
