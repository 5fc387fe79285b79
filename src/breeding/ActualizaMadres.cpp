#include "breeding/ActualizaMadres.h"

#include <QDate>
#include <QList>
#include <QVariant>
#include <QVector>

#include "breeding/BajasMadres.h"
#include "breeding/clsMadres.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QString fExplotacion() { return gConfiguracion().Explotacion.trimmed(); }

QString fTextoFecha(const QVariant& v) {
    const QDate d = fFechaDeValor(v);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

enum class Recorrido { Completo, Detenido, SinUnidad };

// Runs `paso` on the animals 0 to n - 1 in units of work of `porUnidad` animals each (the last
// one with the rest); `paso` false stops the walk there, the unit committed with the animals
// before. `alAbrir` runs first in every unit (false: the unit is given up).
Recorrido fPorUnidades(int n, int porUnidad, const std::function<bool()>& alAbrir,
                       const std::function<bool(int)>& paso) {
    clsConexionBD& con = gConFiches();
    const int tamano = porUnidad > 0 ? porUnidad : 500;
    for (int i = 0; i < n;) {
        bool detenido = false;
        bool confirmada = false;
        {
            UnidadTrabajo unidad(con);
            if (!unidad.fValida() || (alAbrir && !alAbrir())) return Recorrido::SinUnidad;
            for (int k = 0; k < tamano && i < n; ++k, ++i)
                if (!paso(i)) {
                    detenido = true;
                    break;
                }
            confirmada = unidad.fConfirma();
        }
        if (!confirmada) return Recorrido::SinUnidad;
        if (detenido) return Recorrido::Detenido;
    }
    return Recorrido::Completo;
}

}  // namespace

bool clsActualizaMadres::fEjecuta() {
    bool resultado = fCreaMadresCenso();
    if (!resultado) return false;
    if (mIncluirCrias) resultado = fCreaCriasCenso();
    if (mRegeneraPartos) fRegeneraUltimosPartos();
    if (mRegeneraBajas) fRegeneraBajas();
    return resultado;
}

bool clsActualizaMadres::fCreaMadresCenso() {
    QVector<QVector<QVariant>> hembras;
    long n = 0;
    // with the birth date the census book holds for each, on her latest line (what the dam's
    // age is counted from)
    if (!gConFiches().fDameMatriz(S("Select g.Codigo, g.FechaNac, (Select h.FecNac From HistGana h Where h.Codigo = "
                                    "TRIM(g.Codigo) And h.IdExp = ? Order By h.NumRegis Desc LIMIT 1) From Ganado g "
                                    "Where g.Macho = 'H' And g.IdExp = ?"),
                                  {fExplotacion(), fExplotacion()}, hembras, n)) {
        pError(S("Ocurrió un error en la búsqueda de madres"));
        return false;
    }
    if (hembras.isEmpty()) return false;
    // the farm's parameters, once, before anything is written
    clsMadres tramos;
    tramos.mCodMadre = hembras.first().value(0).toString().trimmed();
    if (!tramos.fMiraTramos()) {
        m_errores << tramos.pSueltaErrores();
        return false;
    }
    const int total = static_cast<int>(hembras.size());
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    clsMadresConocidas conocidas;
    const auto carga = [&] {
        return conocidas.fCargaMadres(gConFiches(), fExplotacion(), tramos.fFechaSaneamiento(), tramos.fFechaPrima());
    };
    return fRecorre(total, carga, [&](int i, QString& codigo) {
        codigo = hembras[i].value(0).toString().trimmed();
        clsMadres madre;
        madre.pUsaConocidas(&conocidas);
        madre.pUsaTramos(tramos);
        madre.mCodMadre = codigo;
        madre.mFecAlta = hoy;
        madre.mFecNac = fTextoFecha(hembras[i].value(1));
        madre.pUsaNacimiento(fFechaDeValor(hembras[i].value(2)));
        const bool ok = madre.fInsertMadresTramos();
        m_errores << madre.pSueltaErrores();
        return ok;
    });
}

bool clsActualizaMadres::fCreaCriasCenso() {
    QVector<QVector<QVariant>> crias;
    long n = 0;
    if (!gConFiches().fDameMatriz(
            S("Select Codigo, FechaAlt, CodMadre, FechaNac From Ganado Where CodMadre <> '' And IdExp = ?"),
            {fExplotacion()}, crias, n)) {
        pError(S("Ocurrió un error en la inserción de las crías"));
        return false;
    }
    clsMadresConocidas conocidas;
    const auto carga = [&] { return conocidas.fCargaCrias(gConFiches(), fExplotacion()); };
    return fRecorre(static_cast<int>(crias.size()), carga, [&](int i, QString& hijo) {
        const QVector<QVariant>& f = crias[i];
        hijo = f.value(0).toString().trimmed();
        const QString alta = fTextoFecha(f.value(1));
        const QString madre = f.value(2).toString().trimmed();
        const QString nacimiento = fTextoFecha(f.value(3));
        if (!hijo.isEmpty() && !alta.isEmpty() && !madre.isEmpty() && !nacimiento.isEmpty()) {
            clsMadres m;
            m.pUsaConocidas(&conocidas);
            m.mCodMadre = madre;
            m.mCodHijo = hijo;
            m.mFecAlta = alta;
            m.mFecNac = nacimiento;
            const bool ok = m.fAnadeMadres();
            m_errores << m.pSueltaErrores();
            if (!ok) return false;
        }
        return true;
    });
}

bool clsActualizaMadres::fRecorre(int total, const std::function<bool()>& carga,
                                  const std::function<bool(int, QString&)>& paso) {
    pAvanza(0, total, QString());
    const Recorrido r = fPorUnidades(total, mPorUnidad, carga, [&](int i) {
        QString codigo;
        if (!paso(i, codigo)) return false;
        pAvanza(i + 1, total, codigo);
        return true;
    });
    if (r == Recorrido::SinUnidad) pError(S("Ocurrió un error en la asignación de Crotales"));
    if (r != Recorrido::Completo) return false;
    pAvanza(0, total, QString());
    return true;
}

bool clsActualizaMadres::fRegeneraUltimosPartos() {
    QVector<QVector<QVariant>> madres;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("Select Codigo From CabMadres where IdExp = ?"), {fExplotacion()}, madres, n)) {
        pError(S("Proceso finalizado con errores"));
        return false;
    }
    const int total = static_cast<int>(madres.size());
    pAvanza(0, total, QString());
    // every dam is tried; one whose date could not be written makes the step end with errors
    bool todas = true;
    const Recorrido r = fPorUnidades(total, mPorUnidad, nullptr, [&](int i) {
        clsMadres m;
        m.mCodMadre = madres[i].value(0).toString().trimmed();
        todas = m.pUtilFecUltParto() && todas;
        pAvanza(i + 1, total, m.mCodMadre);
        return true;
    });
    pAvanza(0, total, QString());
    if (r != Recorrido::Completo || !todas) {
        pError(S("Proceso finalizado con errores"));
        return false;
    }
    return true;
}

bool clsActualizaMadres::fRegeneraBajas() { return pActualizaBajasMadres(); }
