#include "feeding/clsPesos.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <cmath>

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "feeding/clsPesadas.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"
#include "platform/TextoFuente.h"

namespace {

QDate fFecha(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

void pError(clsAvisos& avisos, const QString& texto) { avisos.pAnade(texto, QStringLiteral("ERROR"), Icono::Error); }

QString fFarm() { return gConfiguracion().Explotacion; }

// The animal's weighing of that description brought to the kilos: the stored one keeps its
// date, code and pen; else a new one on `fecha` (none written without a date).
bool fAjustaPesada(clsConexionBD& con, const QString& animal, const QString& descripcion, double kilos,
                   const QString& fecha, const QString& corral) {
    // (kept prepared: an exit document runs them once per animal)
    bool fechada = false;  // the first such weighing has a date
    bool hay = false;
    if (!con.fLeeFilas(S("SELECT Fecha FROM Pesadas WHERE CodAnimal = ? AND IdExp = ? AND Descripcion = ?"),
                       {animal, fFarm(), descripcion}, [&](const clsFilaLeida& f) {
                           hay = true;
                           fechada = f.fFecha(0).isValid();
                           return false;
                       }))
        return false;
    if (hay && fechada)
        return con.fEjecutaEnCache(S("UPDATE Pesadas SET Kilos = ? WHERE CodAnimal = ? AND IdExp = ? AND Descripcion = ?"),
                            {kilos, animal, fFarm(), descripcion});
    const QDate dia = fFecha(fecha);
    if (!dia.isValid()) return true;
    QString codigo;
    if (!clsPesadas::fDameCodPesada(con, codigo)) return false;
    return con.fEjecutaEnCache(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {fFarm(), animal, dia, kilos, descripcion, codigo, corral.isNull() ? QStringLiteral("") : corral});
}

}  // namespace

double clsPesos::fReparte(double total, int n) {
    if (n <= 0) return 0;
    const double v = total / n * 1000.0;
    // halves to the even digit (the default rounding mode)
    return std::nearbyint(v) / 1000.0;
}

namespace {

const char* const kBorraPesos = "DELETE FROM PesosSalida WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?";
const char* const kInsertaPesos =
    "INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, PrecioKiloC, IdExp) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
const char* const kUltimaPesada = "Ultima Pesada";

}  // namespace

bool clsPesos::fAnadePesosVarios(const QStringList& codigos, const QString& guia, double vivo, double precio) {
    clsConexionBD& con = gConFiches();
    if (!con.fEnTransaccion()) return false;
    // what fAnadePesos writes of each: nothing without a live weight, no sale row without a guide
    if (vivo == 0) return true;
    const bool conGuia = !guia.trimmed().isEmpty();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    const QString farm = fFarm(), ultima = S(kUltimaPesada);
    // each animal's "Ultima Pesada": 1 every one dated, 0 none dated, -1 some of each
    QHash<QString, int> fechadas;
    constexpr int kBloque = 400;
    for (int i = 0; i < codigos.size(); i += kBloque) {
        const QStringList bloque = codigos.mid(i, kBloque);
        const QString marcas = QStringList(bloque.size(), QStringLiteral("?")).join(QLatin1Char(','));
        QVariantList borra{guia, farm}, lee{farm, ultima};
        for (const QString& c : bloque) borra << c, lee << c;
        if ((conGuia &&
             !con.fEjecuta(S("DELETE FROM PesosSalida WHERE GuiaBaja = ? AND IdExp = ? AND Codigo IN (%1)").arg(marcas), borra)) ||
            !con.fLeeFilas(S("SELECT CodAnimal, Fecha FROM Pesadas WHERE IdExp = ? AND Descripcion = ? AND CodAnimal IN (%1)")
                               .arg(marcas),
                           lee, [&](const clsFilaLeida& f) {
                               const int fechada = f.fFecha(1).isValid() ? 1 : 0;
                               auto it = fechadas.find(f.fTexto(0).toUpper());
                               if (it == fechadas.end()) fechadas.insert(f.fTexto(0).toUpper(), fechada);
                               else if (*it != fechada) *it = -1;
                               return true;
                           })) {
            unidad.pAnula();
            return false;
        }
    }
    for (const QString& c : codigos) {
        if (conGuia && !con.fEjecutaEnCache(S(kInsertaPesos), {c, guia, 0.0, vivo, precio, QStringLiteral(""), 0.0, farm})) {
            unidad.pAnula();
            return false;
        }
        const int fechada = fechadas.value(c.toUpper(), 0);
        // as fAjustaPesada: the stored one brought to the kilos when the first read is dated (no
        // exit date: no new one); an animal with dated and undated ones read as it reads them
        const bool ok = fechada == 0 ||
                        (fechada > 0 ? con.fEjecutaEnCache(S("UPDATE Pesadas SET Kilos = ? WHERE CodAnimal = ? AND IdExp = ? "
                                                             "AND Descripcion = ?"),
                                                           {vivo, c, farm, ultima})
                                     : fAjustaPesada(con, c, ultima, vivo, QString(), QString()));
        if (!ok) {
            unidad.pAnula();
            return false;
        }
    }
    return unidad.fConfirma();
}

bool clsPesos::fGrabaReparto(const QVector<clsPesos>& lote, clsAvisos& avisos) {
    UnidadTrabajo unidad(gConFiches());
    bool ok = unidad.fValida();
    for (const clsPesos& p : lote) {
        if (!ok) break;
        clsPesos pesos;
        pesos.mCodigo = p.mCodigo.trimmed();
        pesos.mGuiaA = p.mGuiaA.trimmed();
        pesos.mGuiaB = p.mGuiaB.trimmed();
        ok = pesos.fDamePesos(avisos);
        pesos.dPesoCanal = p.dPesoCanal;
        pesos.dPesoVivo = p.dPesoVivo;
        pesos.dPesoCompra = p.dPesoCompra;
        pesos.mFecha = p.mFecha;
        pesos.mFechaBaja = p.mFechaBaja;
        pesos.mCorral = p.mCorral;
        ok = ok && pesos.fAnadePesos(avisos);
    }
    return ok && unidad.fConfirma();
}

bool clsPesos::fAnadePesos(clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    QString mensaje;
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        if (ok && (dPesoCanal != 0 || dPesoVivo != 0) && !mGuiaB.trimmed().isEmpty()) {
            if (!con.fEjecutaEnCache(S(kBorraPesos), {mCodigo, mGuiaB, fFarm()})) {
                ok = false;
                mensaje = S("1º. Ocurrió un error en la insercion de pesos");
            } else if (!con.fEjecutaEnCache(S(kInsertaPesos),
                                     {mCodigo, mGuiaB, dPesoCanal, dPesoVivo, dPrecioK,
                                      mNumsacri.isNull() ? QStringLiteral("") : mNumsacri, dPrecioKC, fFarm()})) {
                ok = false;
                mensaje = S("2º. Ocurrió un error en la insercion de pesos");
            }
        }
        if (ok && dPesoCompra != 0) {
            if (!con.fEjecutaEnCache(S("UPDATE HistGana SET PesoCompra = ? WHERE Codigo = ? AND IdExp = ?"),
                              {dPesoCompra, mCodigo, fFarm()}) ||
                !con.fEjecutaEnCache(S("UPDATE Ganado SET PesoCompra = ? WHERE Codigo = ? AND IdExp = ?"),
                              {dPesoCompra, mCodigo, fFarm()})) {
                ok = false;
                mensaje = S("3º. Ocurrió un error en la Modificación Peso de Compra");
            }
            if (ok && !fAjustaPesada(con, mCodigo, S("Primera Pesada"), dPesoCompra, mFecha, mCorral)) {
                ok = false;
                mensaje = clsPesadas::fErrorCodPesada(con);
            }
        }
        if (ok && dPesoVivo != 0 && !fAjustaPesada(con, mCodigo, S(kUltimaPesada), dPesoVivo, mFechaBaja, mCorral)) {
            ok = false;
            mensaje = clsPesadas::fErrorCodPesada(con);
        }
        ok = ok && unidad.fConfirma();
    }
    if (!mensaje.isEmpty()) pError(avisos, mensaje);
    return ok;
}

bool clsPesos::fDamePesos(clsAvisos& avisos) {
    dPesoCanal = dPesoVivo = dPrecioK = dPrecioKC = 0;
    mNumsacri.clear();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT PesoCanal, PesoVivo, PrecioKilo, NumSacri, PrecioKiloC FROM PesosSalida "
                                    "WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                                  {mCodigo, mGuiaB, fFarm()}, filas, n)) {
        pError(avisos, S("Ocurrió un error en la bísqueda de Pesos"));
        return false;
    }
    if (filas.isEmpty()) return true;
    const QVector<QVariant>& f = filas.first();
    dPesoCanal = f.value(0).toDouble();
    dPesoVivo = f.value(1).toDouble();
    dPrecioK = f.value(2).toDouble();
    mNumsacri = f.value(3).toString();
    dPrecioKC = f.value(4).toDouble();
    return true;
}

bool clsPesos::fPesosInicio(clsAvisos& avisos) {
    dPesoCompra = 0;
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT PesoCompra FROM HistGana WHERE codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                                  {mCodigo, mGuiaB, fFarm()}, filas, n)) {
        pError(avisos, S("Ocurrió un error en la búsqueda de Pesos de compra"));
        return false;
    }
    if (!filas.isEmpty()) dPesoCompra = filas.first().value(0).toDouble();
    return true;
}

double clsPesos::fDiasExplotacion(clsAvisos& avisos) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    const bool salida = !mGuiaB.trimmed().isEmpty();
    const bool ok = salida ? gConFiches().fDameMatriz(S("SELECT FechaAlta, FechaBaja FROM HistGana WHERE Codigo = ? AND "
                                                        "GuiaBaja = ? AND Alta_Baja = 'B' AND IdExp = ?"),
                                                      {mCodigo, mGuiaB, fFarm()}, filas, n)
                           : gConFiches().fDameMatriz(S("SELECT FechaAlt FROM ganado WHERE Codigo = ? AND IdExp = ?"),
                                                      {mCodigo, fFarm()}, filas, n);
    if (!ok) {
        pError(avisos, S("Ocurrió un error en la búsqueda de días en Explotación"));
        return 0;
    }
    if (filas.isEmpty()) return 0;
    const QDate alta = fFechaDeValor(filas.first().value(0));
    const QDate baja = salida ? fFechaDeValor(filas.first().value(1)) : QDate::currentDate();
    if (!alta.isValid() || !baja.isValid()) return 0;
    return std::abs(static_cast<double>(alta.daysTo(baja)));
}

bool clsPesos::fMuestraEstado(clsAvisos& avisos) {
    const bool pesos = fDamePesos(avisos);
    const bool inicio = fPesosInicio(avisos);
    if (!pesos || !inicio) return false;
    dDiasExplo = fDiasExplotacion(avisos);
    if (gEnganches().pMuestraConsultaPesos) gEnganches().pMuestraConsultaPesos(dPesoCompra, dPesoCanal, dPesoVivo, dDiasExplo);
    return true;
}

double fAjustaPesoMaximo(double peso, int cabezas, clsAvisos& avisos) {
    const QString farm = gConfiguracion().Explotacion.trimmed();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    // the farm as its two-character code; a row stored as the farm's number counts too
    if (!gConTablas().fDameMatriz(S("SELECT PesoMax FROM PesoMaximo WHERE Explotacion = ? OR Explotacion = ? "
                                    "ORDER BY Explotacion"),
                                  {fCodigoFicheroExplotacion(farm).isEmpty() ? farm : fCodigoFicheroExplotacion(farm),
                                   fIdExplotacion(farm)},
                                  filas, n)) {
        avisos.pAnadeErrorBD(fErrorConexion(gConTablas()));
        return peso;
    }
    if (filas.isEmpty()) return peso;
    const double maximo = filas.first().value(0).toDouble();
    if (maximo == 0 || cabezas == 0) return peso;
    const double media = peso / cabezas;
    if (media - maximo > 0) return (media - (media - maximo) / 2) * cabezas;
    return peso;
}

bool fExistePesoMaximo(const QString& codigo, const QString& id) {
    return gConTablas().fExiste(QStringLiteral("SELECT Explotacion FROM PesoMaximo WHERE Explotacion = ? OR Explotacion = ?"),
                                {codigo, id});
}

bool fGuardaPesoMaximo(const QString& elCodigo, const QString& codigo, const QString& id, double peso, int& error,
                       QString& descripcion) {
    clsConexionBD& con = gConTablas();
    error = 0;
    descripcion.clear();
    UnidadTrabajo unidad(con);
    bool ok = unidad.fValida();
    if (ok && !elCodigo.trimmed().isEmpty())
        ok = con.fEjecuta(QStringLiteral("DELETE FROM PesoMaximo ") + elCodigo) &&
             con.fEjecuta(QStringLiteral("DELETE FROM PesoMaximo WHERE Explotacion = ? OR Explotacion = ?"), {codigo, id});
    ok = ok && con.fEjecuta(QStringLiteral("INSERT INTO PesoMaximo (Explotacion, PesoMax) VALUES (?, ?)"), {codigo, peso});
    if (!ok) {
        error = con.fUltimoError();
        descripcion = con.fUltimaDescripcion();
    }
    return ok && unidad.fConfirma();
}
