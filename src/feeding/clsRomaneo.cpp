#include "feeding/clsRomaneo.h"

#include <QDate>
#include <cmath>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

QString fFarm() { return gConfiguracion().Explotacion; }

void pAviso(const char* texto) {
    fMuestraMensaje(S(texto), S("ATENCIÓN"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

}  // namespace

void clsRomaneo::pDameRendimiento() {
    dRendimiento = 0;
    if (dPesoCanal == 0 || dPesoSalida == 0) return;
    double canal = dPesoCanal;
    if (dOreo != 0) canal = dPesoCanal / (1 + dOreo / 100);
    double r = canal / dPesoSalida * 100;
    if (!std::isfinite(r)) {
        pAviso("Ocurrió un error en el cálculo del rendimiento");
        return;
    }
    pRedondea(r, 2);
    dRendimiento = r;
}

bool clsRomaneo::pCargaRomaneo() {
    mFecha.clear();
    mNumero.clear();
    mCategoria.clear();
    dPesoCanal = dOreo = dPesoSalida = dRendimiento = 0;
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT Fecha, Numero, Peso, Oreo, Rendimiento, Categoria, PesoSali FROM Romaneo "
                                    "WHERE Codigo = ? AND IdExp = ?"),
                                  {mCodigo.trimmed(), fFarm()}, m, n)) {
        pAviso("Ocurrió un error en la carga del romaneo");
        return false;
    }
    if (m.isEmpty()) return true;
    const auto& f = m.first();
    const QDate fecha = fFechaDeValor(f.value(0));
    if (fecha.isValid()) mFecha = fecha.toString(S("dd/MM/yyyy"));
    if (!f.value(1).isNull()) mNumero = f.value(1).toString();
    if (!f.value(2).isNull()) dPesoCanal = f.value(2).toDouble();
    if (!f.value(3).isNull()) dOreo = f.value(3).toDouble();
    if (!f.value(5).isNull()) mCategoria = f.value(5).toString();
    if (!f.value(6).isNull()) dPesoSalida = f.value(6).toDouble();
    pDameRendimiento();
    return true;
}

void clsRomaneo::pDamePesoSalida() {
    dPesoSalida = 0;
    QVariant v;
    if (gConFiches().fDameValorV(S("SELECT PesoVivo FROM PesosSalida WHERE Codigo = ? AND IdExp = ?"),
                                 {mCodigo.trimmed(), fFarm()}, v) &&
        !v.isNull())
        dPesoSalida = v.toDouble();
}

bool clsRomaneo::pGrabaRomaneo() {
    clsConexionBD& con = gConFiches();
    const QString codigo = mCodigo.trimmed();
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        if (unidad.fValida() &&
            con.fEjecuta(S("DELETE FROM Romaneo WHERE Codigo = ? AND IdExp = ?"), {codigo, fFarm()})) {
            const QDate fecha = fFechaDeTexto(mFecha.trimmed());
            if (mFecha.trimmed().isEmpty() || dPesoCanal == 0) {
                ok = unidad.fConfirma();
            } else if (fecha.isValid()) {
                if (dPesoSalida == 0) pDamePesoSalida();
                pDameRendimiento();
                if (mGuiaBaja.isEmpty()) {
                    QString guia;
                    if (con.fDameValor(S("SELECT GuiaBaja FROM HistGana WHERE Codigo = ? AND FechaBaja = ? AND IdExp = ?"),
                                       {codigo, fecha, fFarm()}, guia))
                        mGuiaBaja = guia;
                }
                bool pasos = con.fEjecuta(S("UPDATE PesosSalida SET PesoCanal = ? WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                                          {dPesoCanal, codigo, mGuiaBaja, fFarm()});
                if (pasos && dPesoSalida == 0) {
                    QString vivo;
                    if (con.fDameValor(S("SELECT PesoVivo FROM PesosSalida WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                                       {codigo, mGuiaBaja, fFarm()}, vivo))
                        dPesoSalida = fValorNumero(vivo);
                }
                pasos = pasos && con.fEjecuta(S("INSERT INTO Romaneo (Codigo, Fecha, Numero, Peso, Oreo, Rendimiento, "
                                                "Categoria, PesoSali, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                              {codigo, fecha, mNumero, dPesoCanal, dOreo, dRendimiento, mCategoria,
                                               dPesoSalida, fFarm()});
                ok = pasos && unidad.fConfirma();
            }
        }
    }
    if (!ok) pAviso("Ocurrió un error al grabar el romaneo");
    return ok;
}

void clsRomaneo::pInstalaEnganches() {
    auto copia = [](clsDatosRomaneo& datos, const std::function<bool(clsRomaneo&)>& accion) {
        clsRomaneo r;
        static_cast<clsDatosRomaneo&>(r) = datos;
        const bool ok = accion(r);
        datos = r;
        return ok;
    };
    gEnganches().pCargaRomaneo = [copia](clsDatosRomaneo& d) {
        return copia(d, [](clsRomaneo& r) { return r.pCargaRomaneo(); });
    };
    gEnganches().pDameRendimiento = [copia](clsDatosRomaneo& d) {
        copia(d, [](clsRomaneo& r) {
            r.pDameRendimiento();
            return true;
        });
    };
    gEnganches().pGrabaRomaneo = [copia](clsDatosRomaneo& d) {
        return copia(d, [](clsRomaneo& r) { return r.pGrabaRomaneo(); });
    };
}
