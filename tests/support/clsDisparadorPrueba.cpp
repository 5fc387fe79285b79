#include "clsDisparadorPrueba.h"

#include "common/Globales.h"
#include "platform/clsConexionBD.h"

namespace {
bool fServidor() { return gConFiches().fMotor() == MotorBD::PostgreSQL; }
}  // namespace

clsDisparadorRechazo::clsDisparadorRechazo(const QString& nombre, const QString& tabla, const QString& condicion,
                                           bool borrado)
    : m_nombre(nombre), m_tabla(tabla) {
    clsConexionBD& f = gConFiches();
    const QString evento = borrado ? QStringLiteral("DELETE") : QStringLiteral("INSERT");
    if (fServidor())
        m_valido = f.fEjecuta(QStringLiteral("CREATE OR REPLACE FUNCTION f01.%1() RETURNS trigger AS $$ BEGIN IF %2 THEN "
                                             "RAISE EXCEPTION 'rechazada'; END IF; RETURN %3; END $$ LANGUAGE plpgsql")
                                  .arg(nombre, condicion, borrado ? QStringLiteral("OLD") : QStringLiteral("NEW"))) &&
                   f.fEjecuta(QStringLiteral("CREATE TRIGGER %1 BEFORE %3 ON f01.%2 FOR EACH ROW EXECUTE FUNCTION f01.%1()")
                                  .arg(nombre, tabla, evento));
    else
        m_valido = f.fEjecuta(QStringLiteral("CREATE TRIGGER %1 BEFORE %4 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, "
                                             "'rechazada'); END")
                                  .arg(nombre, tabla, condicion, evento));
    if (!m_valido) m_error = f.fUltimaDescripcion();
}

bool clsDisparadorRechazo::fQuita() {
    if (!m_valido) return true;
    m_valido = false;
    clsConexionBD& f = gConFiches();
    if (fServidor())
        return f.fEjecuta(QStringLiteral("DROP TRIGGER %1 ON f01.%2").arg(m_nombre, m_tabla)) &&
               f.fEjecuta(QStringLiteral("DROP FUNCTION f01.%1()").arg(m_nombre));
    return f.fEjecuta(QStringLiteral("DROP TRIGGER %1").arg(m_nombre));
}

clsDisparadorRechazo::~clsDisparadorRechazo() { fQuita(); }
