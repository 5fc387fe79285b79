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

QString fTextoFecha(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The census rows a step walks, read once before its first unit.
struct tFilaCenso {
    QString codigo, madre;
    QDate fecha1, fecha2;
};

enum class Recorrido { Completo, Detenido, SinUnidad };

// Runs `paso` on the animals 0 to n - 1 in units of work of `porUnidad` animals each (the last
// one with the rest); `paso` false stops the walk there, the unit committed with the animals
// before. `alAbrir` runs first in every unit (false: the unit is given up). With `rehace`, an
// animal refused may have left part of her rows in the unit: the whole unit is undone and the
// animals before her are written again by `rehace` in a new one (each undone alone; the first
// it refuses ends the walk there), which is then committed.
Recorrido fPorUnidades(int n, int porUnidad, const std::function<bool()>& alAbrir,
                       const std::function<bool(int)>& paso, const std::function<bool(int)>& rehace = nullptr) {
    clsConexionBD& con = gConFiches();
    const int tamano = porUnidad > 0 ? porUnidad : 500;
    for (int i = 0; i < n;) {
        bool detenido = false;
        bool confirmada = false;
        {
            const int desde = i;
            UnidadTrabajo unidad(con);
            if (!unidad.fValida() || (alAbrir && !alAbrir())) return Recorrido::SinUnidad;
            for (int k = 0; k < tamano && i < n; ++k, ++i)
                if (!paso(i)) {
                    detenido = true;
                    break;
                }
            if (detenido && rehace) {
                unidad.pAnula();
                UnidadTrabajo otra(con);
                if (!otra.fValida() || (alAbrir && !alAbrir())) return Recorrido::SinUnidad;
                for (int k = desde; k < i; ++k)
                    if (!rehace(k)) break;
                confirmada = otra.fConfirma();
            } else {
                confirmada = unidad.fConfirma();
            }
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
    // each female's code and birth date, with the birth date the census book holds for her on
    // her latest line (what the dam's age is counted from)
    QVector<tFilaCenso> hembras;
    if (!gConFiches().fLeeFilas(S("Select g.Codigo, g.FechaNac, (Select h.FecNac From HistGana h Where h.Codigo = "
                                  "TRIM(g.Codigo) And h.IdExp = ? Order By h.NumRegis Desc LIMIT 1) From Ganado g "
                                  "Where g.Macho = 'H' And g.IdExp = ?"),
                                {fExplotacion(), fExplotacion()}, [&](const clsFilaLeida& f) {
                                    hembras.append({f.fTexto(0).trimmed(), QString(), f.fFecha(1), f.fFecha(2)});
                                    return true;
                                })) {
        pError(S("Ocurrió un error en la búsqueda de madres"));
        return false;
    }
    if (hembras.isEmpty()) return false;
    // the farm's parameters, once, before anything is written
    clsMadres tramos;
    tramos.mCodMadre = hembras.first().codigo;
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
        const tFilaCenso& f = hembras[i];
        codigo = f.codigo;
        clsMadres madre;
        madre.pUsaConocidas(&conocidas);
        madre.pUsaTramos(tramos);
        madre.mCodMadre = codigo;
        madre.mFecAlta = hoy;
        madre.mFecNac = fTextoFecha(f.fecha1);
        madre.pUsaNacimiento(f.fecha2);
        const bool ok = madre.fInsertMadresTramos();
        m_errores << madre.pSueltaErrores();
        return ok;
    });
}

bool clsActualizaMadres::fCreaCriasCenso() {
    // each calf's code, entry date, dam and birth date
    QVector<tFilaCenso> crias;
    if (!gConFiches().fLeeFilas(
            S("Select Codigo, FechaAlt, CodMadre, FechaNac From Ganado Where CodMadre <> '' And IdExp = ?"),
            {fExplotacion()}, [&](const clsFilaLeida& f) {
                crias.append({f.fTexto(0).trimmed(), f.fTexto(2).trimmed(), f.fFecha(1), f.fFecha(3)});
                return true;
            })) {
        pError(S("Ocurrió un error en la inserción de las crías"));
        return false;
    }
    clsMadresConocidas conocidas;
    const auto carga = [&] { return conocidas.fCargaCrias(gConFiches(), fExplotacion()); };
    // On the embedded files a calf takes no savepoint of her own: one refused has the unit undone
    // and the calves before her written again, each in her own.
    const bool deshace = gConFiches().fMotor() != MotorBD::PostgreSQL;
    const auto cria = [&](int i, QString& hijo, bool enSuUnidad) {
        conocidas.deshaceLaUnidad = !enSuUnidad;
        const tFilaCenso& f = crias[i];
        hijo = f.codigo;
        const QString alta = fTextoFecha(f.fecha1);
        const QString& madre = f.madre;
        const QString nacimiento = fTextoFecha(f.fecha2);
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
    };
    const auto paso = [&](int i, QString& hijo) { return cria(i, hijo, !deshace); };
    if (!deshace) return fRecorre(static_cast<int>(crias.size()), carga, paso);
    return fRecorre(static_cast<int>(crias.size()), carga, paso, [&](int i, QString& hijo) { return cria(i, hijo, true); });
}

bool clsActualizaMadres::fRecorre(int total, const std::function<bool()>& carga,
                                  const std::function<bool(int, QString&)>& paso,
                                  const std::function<bool(int, QString&)>& rehace) {
    pAvanza(0, total, QString());
    const auto otraVez = [&](int i) {
        QString codigo;
        return rehace(i, codigo);
    };
    const Recorrido r = fPorUnidades(
        total, mPorUnidad, carga,
        [&](int i) {
            QString codigo;
            if (!paso(i, codigo)) return false;
            pAvanza(i + 1, total, codigo);
            return true;
        },
        rehace ? std::function<bool(int)>(otraVez) : nullptr);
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
