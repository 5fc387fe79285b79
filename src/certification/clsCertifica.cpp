#include "certification/clsCertifica.h"

#include <QVariant>
#include <QVector>

#include "certification/RutinasCertificacion.h"
#include "common/Globales.h"
#include "framework/NumeroLlano.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// The number as the user's settings render it: no trailing ",0" for a whole value, the locale's
// decimal mark, so that the field it is put into reads back the same number ("250.125" with a
// point was read as 250125 there).
QString fTextoNumero(const QVariant& v) {
    if (v.isNull()) return QString();
    const int tipo = v.typeId();
    if (tipo != QMetaType::Double && tipo != QMetaType::Float && tipo != QMetaType::Int &&
        tipo != QMetaType::LongLong)
        return v.toString().trimmed();
    return fNumeroLlano(v.toDouble());
}

}  // namespace

void clsCertifica::pErrorConsulta(const char* contexto, const QString& descripcion) {
    m_errores << S(contexto) + QLatin1Char('\r') + descripcion;
}

bool clsCertifica::fHayCertVald() {
    clsConexionBD& con = gConFiches();
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!con.fDameMatriz(S("SELECT NumLote FROM LineCertiVald WHERE NumIden = ? AND IdExp = ?"),
                         {mCodigo, gConfiguracion().Explotacion}, m, n)) {
        pErrorConsulta("Buscando Certificación ", con.fUltimaDescripcion());
        return false;
    }
    return !m.isEmpty();
}

QString clsCertifica::fValor(const QString& columna, const char* contexto, bool avisaSinFila) {
    clsConexionBD& con = gConFiches();
    QVector<QVector<QVariant>> m;
    long n = 1;
    // the column name is one of this class's own, never outside input
    if (!con.fDameMatriz(S("SELECT %1 FROM LineCertiVald WHERE NumIden = ? AND IdExp = ?").arg(columna),
                         {mCodigo, gConfiguracion().Explotacion}, m, n)) {
        pErrorConsulta(contexto, con.fUltimaDescripcion());
        return QString();
    }
    if (m.isEmpty()) {
        if (avisaSinFila) pErrorConsulta(contexto, QString());
        return QString();
    }
    return fTextoNumero(m[0][0]);
}

QString clsCertifica::fDameNumTramel() { return fValor(S("NumTramel"), "Buscando Número Tramel", true); }

QString clsCertifica::fDameProcedencia() { return fValor(S("Procedencia"), "Buscando Procedencia", false); }

QString clsCertifica::fDamePesoMedio() { return fValor(S("PesoMedio"), "Buscando Peso", false); }

QString clsCertifica::fDamePesoCanal() { return fValor(S("PesoCanal"), "Buscando Peso", false); }

QString clsCertifica::fFecha(bool conCausa, const char* contexto) {
    clsConexionBD& con = gConFiches();
    const QString farm = gConfiguracion().Explotacion;
    const QString causa = conCausa ? S("COALESCE(L.CausaBaja, '') <> ''") : S("COALESCE(L.CausaBaja, '') = ''");
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!con.fDameMatriz(S("SELECT C.Fecha FROM LineCertiVald L INNER JOIN CabeCertiVald C ON C.NumLote = L.NumLote "
                           "WHERE C.IdExp = ? AND L.IdExp = ? AND L.NumIden = ? AND ") + causa,
                         {farm, farm, mCodigo}, m, n)) {
        pErrorConsulta(contexto, con.fUltimaDescripcion());
        return QString();
    }
    return m.isEmpty() ? QString() : fTextoFechaCerti(m[0][0]);
}

QString clsCertifica::fDameFechaAlta() { return fFecha(false, "Buscando Fecha de alta Certi"); }

QString clsCertifica::fDameFechaBaja() { return fFecha(true, "Buscando Fecha de Baja Certi"); }
