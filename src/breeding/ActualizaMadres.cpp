#include "breeding/ActualizaMadres.h"

#include <algorithm>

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
// before. `alAbrir` runs first in every unit (false: the unit is given up). With `rapido`, each
// unit's animals are first done without savepoints of their own (paso(i, true)); the first one
// refused has the whole unit undone, `alDeshacer` run, and the unit done again in a new one,
// each animal in savepoints of her own (paso(i, false)) as without `rapido`.
Recorrido fPorUnidades(int n, int porUnidad, const std::function<bool()>& alAbrir,
                       const std::function<bool(int, bool)>& paso, bool rapido = false,
                       const std::function<void()>& alDeshacer = nullptr) {
    clsConexionBD& con = gConFiches();
    const int tamano = porUnidad > 0 ? porUnidad : 500;
    for (int i = 0; i < n;) {
        const int desde = i, hasta = std::min(n, i + tamano);
        bool detenido = false;
        bool confirmada = false;
        const auto recorre = [&](UnidadTrabajo& unidad, bool sinPuntos) {
            if (!unidad.fValida() || (alAbrir && !alAbrir())) return false;
            for (i = desde; i < hasta; ++i)
                if (!paso(i, sinPuntos)) {
                    detenido = true;
                    break;
                }
            return true;
        };
        {
            UnidadTrabajo unidad(con);
            if (!recorre(unidad, rapido)) return Recorrido::SinUnidad;
            if (detenido && rapido) {
                unidad.pAnula();
                if (alDeshacer) alDeshacer();
                detenido = false;
                UnidadTrabajo otra(con);
                if (!recorre(otra, false)) return Recorrido::SinUnidad;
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
    // her latest line (what the dam's age is counted from); her code compared with the book's as
    // the code columns compare, without regard to case (on the server as their own type, so that
    // the book's index on the code serves each female)
    QVector<tFilaCenso> hembras;
    const QString codigo = gConFiches().fMotor() == MotorBD::PostgreSQL ? S("CAST(TRIM(g.Codigo) AS citext)")
                                                                        : S("TRIM(g.Codigo)");
    if (!gConFiches().fLeeFilas(S("Select g.Codigo, g.FechaNac, (Select h.FecNac From HistGana h Where h.Codigo = %1 "
                                  "And h.IdExp = ? Order By h.NumRegis Desc LIMIT 1) From Ganado g Where g.Macho = 'H' "
                                  "And g.IdExp = ?")
                                    .arg(codigo),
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
    return fRecorre(total, carga, [&](int i, QString& codigo, bool sinPuntos) {
        conocidas.deshaceLaUnidad = sinPuntos;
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
    return fRecorre(static_cast<int>(crias.size()), carga, [&](int i, QString& hijo, bool sinPuntos) {
        conocidas.deshaceLaUnidad = sinPuntos;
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
    });
}

bool clsActualizaMadres::fRecorre(int total, const std::function<bool()>& carga,
                                  const std::function<bool(int, QString&, bool)>& paso) {
    pAvanza(0, total, QString());
    // the error texts before the unit, the bar's furthest animal
    qsizetype errores = 0;
    int avanzado = 0;
    const Recorrido r = fPorUnidades(
        total, mPorUnidad,
        [&] {
            errores = m_errores.size();
            return carga();
        },
        [&](int i, bool sinPuntos) {
            QString codigo;
            const qsizetype antes = m_errores.size();
            // without savepoints an animal that told an error is one refused: the unit is done again
            if (!paso(i, codigo, sinPuntos) || (sinPuntos && m_errores.size() > antes)) return false;
            if (i + 1 > avanzado) pAvanza(avanzado = i + 1, total, codigo);
            return true;
        },
        true, [&] { m_errores.resize(errores); });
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
    const Recorrido r = fPorUnidades(total, mPorUnidad, nullptr, [&](int i, bool) {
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
