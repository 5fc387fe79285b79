#include "breeding/clsMadres.h"

#include <QFileInfo>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

QDate fFecha(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

QVariant fValorFecha(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

const QString kSalto = QStringLiteral("\n");

void pMensajeError(const QString& texto) {
    fMuestraMensaje(texto, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

bool fPregunta(const QString& texto) {
    return fMuestraMensaje(texto, S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo, 1) != Boton::No;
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

void clsMadres::pMuestraErrores() {
    const QStringList errores = m_errores;
    m_errores.clear();
    for (const QString& e : errores) pMensajeError(e);
}

bool clsMadres::fEsMadre() {
    clsConexionBD* con = fCon();
    return con && con->fExiste(S("Select Codigo From CabMadres Where Codigo = ? And IdExp = ?"),
                               {mCodMadre.trimmed(), fExplotacion()});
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
    pMensajeError(S("Este crotal ya tiene asignada una madre "));
    return true;
}

bool clsMadres::fMiraSexo() {
    clsConexionBD* con = fCon();
    if (!con || !con->fExiste(S("Select Sexo From HistGana Where Codigo = ? And Sexo = 'M' And IdExp = ?"),
                              {mCodMadre.trimmed(), fExplotacion()}))
        return true;
    return fPregunta(S("Este crotal no es HEMBRA ") + kSalto + S("¿Desea Continuar (S/N)?"));
}

bool clsMadres::fMiraTramos() {
    const QString error = S("Ocurrió un  error en la búsqueda de Parámetros de Madres") + kSalto + S("Código ") + mCodMadre;
    clsConexionBD* con = fCon();
    if (!con) {
        pMensajeError(error);
        return false;
    }
    const QString farm = fExplotacion();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!con->fDameMatriz(S("Select EdadMadre, EdadParto, FecSanea, Fecprima From ParamMadres Where codigo = ? And IdExp = ?"),
                          {farm, farm}, filas, n)) {
        pMensajeError(error);
        return false;
    }
    if (filas.isEmpty()) {
        pMensajeError(S("Debe definir los Parámetros de las madres"));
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
    QVariant nacimiento;
    if (!con->fDameValorV(S("select FecNac from HistGana where Codigo = ? And IdExp = ?"),
                          {mCodMadre.trimmed(), fExplotacion()}, nacimiento)) {
        pMensajeError(S("Error ") + QString::number(con->fUltimoError()) + kSalto +
                      S("Error en la búsqueda de Fecha nacimiento del Código ") + mCodMadre);
        return 0;
    }
    const QDate nac = fFechaDeValor(nacimiento);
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
        pMensajeError(S("Error ") + QString::number(con->fUltimoError()) + kSalto +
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

bool clsMadres::fCompruebaMadre() {
    if (!fMiraSexo()) return false;
    if (!fMiraTramos()) return false;
    const int edad = fEdadMadre();
    if (edad < m_edadMadre &&
        !fPregunta(S("¡ATENCIÓN! CROTAL SIN EDAD SUFICIENTE PARA ASIGNARLE UNA CRÍA.") + kSalto + S("EDAD MÍNIMA ") +
                   QString::number(m_edadMadre) + S(", EDAD DE CROTAL Nº ") + mCodMadre + QLatin1Char(' ') +
                   QString::number(edad) + S(" MESES ") + kSalto + S("¿DESEA CONTINUAR (S/N)?")))
        return false;
    int meses = 0;
    if (fFecultParto(meses).isEmpty()) return true;
    if (meses >= m_edadParto) return true;
    return fPregunta(S("¡ATENCIÓN! EL CROTAL NO HA SOBREPASADO EL TIEMPO MÍNIMO DE PARTO.") + kSalto +
                     S("TIEMPO MÍNIMO ") + QString::number(m_edadParto) + S(", TIEMPO ACTUAL DE CROTAL Nº ") + mCodMadre +
                     QLatin1Char(' ') + QString::number(meses) + S(" MESES ") + kSalto + S("¿DESEA CONTINUAR (S/N)?"));
}

bool clsMadres::fAnadeMadres() {
    clsConexionBD* con = fCon();
    if (!con) {
        pMensajeError(S("Ocurrió un error en la creación del fichero de madres"));
        return false;
    }
    bool ok = false;
    {
        UnidadTrabajo unidad(*con);
        if (unidad.fValida()) {
            ok = fEsMadre() ? fActualizaFecUltParto() : fCreaMadre();
            ok = ok && fCreaPartoCria() && unidad.fConfirma();
        } else {
            pError(S("Ocurrió un error en la creación del fichero de Lineas de Madres"));
        }
    }
    pMuestraErrores();
    return ok;
}

bool clsMadres::fActualizaFecUltParto() {
    clsConexionBD& con = *fCon();
    if (con.fEjecuta(S("Update CabMadres set FecUltParto = ? Where codigo = ? And IdExp = ?"),
                     {fValorFecha(fFecha(mFecNac)), mCodMadre.trimmed(), fExplotacion()}))
        return true;
    pError(S("Ocurrió un error en la actualización de fecha último Parto"));
    return false;
}

// The card copied from the dam's census row; a dam outside the census gets none.
bool clsMadres::fCreaMadre() {
    clsConexionBD& con = *fCon();
    const QDate parto = fFecha(mFecNac);
    const QString sql =
        S("Insert into CabMadres (Codigo, FechaNac, SaneamientoSN, FecSane, Raza, PrimaSN, FecAlta, DSOA, "
          "Procedencia, Lote, NumAbre, Sexo, MadeSN, FecUltParto, Observaciones, IdExp, SerieLote, RazaTrabajo, "
          "TipoAnimal, FechaBaja) "
          "Select Codigo, FechaNac, 'N', Null, Raza, 'N', FechaAlt, GuiaAlta, Procedencia, NumLote, NumAbre, Macho, 'S', ") +
        (parto.isValid() ? con.fFechaSQL(parto) : S("Null")) +
        S(", Observa, IdExp, SerieLote, RazaTrabajo, TipoAnimal, FechaBaj From Ganado Where Codigo = ? And IdExp = ?");
    if (con.fEjecuta(sql, {mCodMadre.trimmed(), fExplotacion()})) return true;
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
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!con.fDameMatriz(S("Select NumMadre From HistPartos Where NumMadre = ? and FecCubricion = ? And IdExp = ?"),
                         {madre, fValorFecha(cubricion), farm}, filas, n))
        return falla();
    if (filas.isEmpty() &&
        !con.fEjecuta(S("Insert into HistPartos (NumMadre, FecCubricion, TipoCubricion, FecParto, Macho, FecControl, "
                        "Estado, FecAborto, Vivos, Muertos, Adoptados, Retirados, FecPrevParto, Raza, Pureza, IdExp) "
                        "Select CAST(? AS VARCHAR(20)), %1, '01', FechaNac, CodPadre, %2, 'S', Null, 1, 0, 0, 0, FechaNac, "
                        "Raza, 100, IdExp From Ganado Where codigo = ? And IdExp = ?")
                          .arg(con.fSumaDias(S("FechaNac"), -280), con.fSumaDias(S("FechaNac"), -200)),
                      {madre, hijo, farm}))
        return falla();
    n = 1;
    if (!con.fDameMatriz(S("Select Codigo From LinMadres Where Codigo = ? and CodHijo = ? And IdExp = ?"),
                         {madre, hijo, farm}, filas, n))
        return falla();
    if (filas.isEmpty() &&
        !con.fEjecuta(S("Insert into LinMadres (Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, Pureza, "
                        "FecDestete, PesoDestete, IdExp) "
                        "Select CAST(? AS VARCHAR(20)), Codigo, FechaNac, Macho, 'N', GuiaAlta, Raza, TotalPeso, 100, %1, "
                        "TotalPeso, IdExp From Ganado Where codigo = ? And IdExp = ?")
                          .arg(con.fSumaDias(S("FechaNac"), 150)),
                      {madre, hijo, farm}))
        return falla();
    return true;
}

void clsMadres::pUsaTramos(const clsMadres& otra) {
    m_edadMadre = otra.m_edadMadre;
    m_edadParto = otra.m_edadParto;
    m_fecSanea = otra.m_fecSanea;
    m_fecPrima = otra.m_fecPrima;
    m_tramosDados = true;
}

bool clsMadres::fInsertMadresTramos() {
    if (!m_tramosDados && !fMiraTramos()) return false;
    clsConexionBD* con = fCon();
    if (!con) return false;
    bool ok = false;
    {
        UnidadTrabajo unidad(*con);
        if (unidad.fValida()) {
            ok = true;
            if (fEdadMadre() >= m_edadMadre && !fEsMadre()) ok = fCreaMadre();
            if (ok) {
                pAnadeFechaSaneamiento();
                pAnadeFechaPrima();
                ok = unidad.fConfirma();
            }
        }
    }
    pMuestraErrores();
    return ok;
}

void clsMadres::pAnadeFechaSaneamiento() { pAnadeFechaLinea(false); }

void clsMadres::pAnadeFechaPrima() { pAnadeFechaLinea(true); }

// The parameters' sanitation (or premium) date on the dam's lines and card. Each runs in a
// savepoint of its own: a failure leaves the rest of the caller's work standing. A farm whose
// parameters hold no such date has nothing to record.
void clsMadres::pAnadeFechaLinea(bool prima) {
    if (!fEsMadre()) return;
    const QDate fecha = prima ? m_fecPrima : m_fecSanea;
    if (!fecha.isValid()) return;
    clsConexionBD& con = *fCon();
    const QString madre = mCodMadre.trimmed();
    const QString farm = fExplotacion();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return;
    const QString tabla = prima ? S("LinPrima") : S("LinSanea");
    const QString columna = prima ? S("FecPrima") : S("FecSanea");
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!con.fDameMatriz(S("Select %1 From %2 Where %1 = ? and Codigo = ? And IdExp = ?").arg(columna, tabla),
                         {fecha, madre, farm}, filas, n)) {
        pError(prima ? S("Error Comprobando fechas de Primas") : S("Error Comprobando fechas de Saneamiento"));
        return;
    }
    const bool estaba = !filas.isEmpty();
    if (!estaba && !con.fEjecuta(S("Insert Into %1 (Codigo, NumAbre, %2, IdExp) Values (?, ?, ?, ?)").arg(tabla, columna),
                                 {madre, madre.right(4), fecha, farm})) {
        pError(prima ? S("Error Inserción fechas de Primas") : S("Error Inserción fechas de Saneamiento"));
        return;
    }
    // a premium date already recorded leaves the card as it is
    if (prima && estaba) {
        unidad.fConfirma();
        return;
    }
    const QString sql = prima ? S("Update CabMadres set FecPrima = ?, PrimaSN = 'S' where codigo = ? And IdExp = ?")
                              : S("Update CabMadres Set FecSane = ?, SaneamientoSN = 'S' Where Codigo = ? And IdExp = ?");
    if (!con.fEjecuta(sql, {fecha, madre, farm})) {
        pError(prima ? S("Error Inserción fechas de Primas") : S("Error Modificación  fechas de Saneamiento Madres"));
        return;
    }
    unidad.fConfirma();
}

void clsMadres::pUtilFecUltParto() {
    clsConexionBD* con = fCon();
    if (!con) return;
    const QString madre = mCodMadre.trimmed();
    const QString farm = fExplotacion();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!con->fDameMatriz(S("Select FecNac From LinMadres Where Codigo = ? And IdExp = ?  Order by FecNac Desc"),
                          {madre, farm}, filas, n))
        return;
    UnidadTrabajo unidad(*con);
    if (!unidad.fValida()) return;
    const QDate ultimo = filas.isEmpty() ? QDate() : fFechaDeValor(filas.first().value(0));
    const bool ok = ultimo.isValid()
                        ? con->fEjecuta(S("Update CabMadres Set FecUltParto = ? Where Codigo = ? And IdExp = ?"),
                                        {ultimo, madre, farm})
                        : con->fEjecuta(S("Update CabMadres Set FecUltParto = FechaNac Where Codigo = ? And IdExp = ?"),
                                        {madre, farm});
    if (ok) unidad.fConfirma();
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
    if (!ok) pMensajeError(S("Ocurrió un Error en la Actualización de los datos de la Madre"));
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
    if (!ok) pMensajeError(error);
    return ok;
}
