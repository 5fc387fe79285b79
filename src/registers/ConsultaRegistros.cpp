#include "registers/ConsultaRegistros.h"

#include "common/DBAccess.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "platform/clsConexionBD.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

// The number or the day of a filter's text; false when it is neither.
bool fNumeroFiltro(const QString& texto, double& n) { return fNumeroTecleado(texto, n); }
bool fFechaFiltro(const QString& texto, QDate& d) {
    QString t = texto;
    bool correcto = false;
    pValidaFecha(t, correcto);
    d = correcto ? fFechaDeTexto(t) : QDate();
    return d.isValid();
}
}  // namespace

void pCondicionFiltroRegistro(clsCondicionesConsulta& c, const clsFiltroRegistro& f, const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return;
    const QString col = QString::fromLatin1(f.columna);
    switch (f.tipo) {
    case TipoFiltroRegistro::Texto:
        c.pIgual(col, t);
        return;
    case TipoFiltroRegistro::Numero: {
        double n = 0;
        if (fNumeroFiltro(t, n)) c.pIgual(col, n);
        else c.pCondicion(S(" 1 = 0 "));
        return;
    }
    case TipoFiltroRegistro::Fecha: {
        QDate d;
        if (fFechaFiltro(t, d)) {
            const QString dia = d.toString(S("dd/MM/yyyy"));
            c.pEntreFechas(col, dia, dia);
        } else {
            c.pCondicion(S(" 1 = 0 "));
        }
        return;
    }
    }
}

QString fFormulaEntreFechas(const QString& campo, const QDate& desde, const QDate& hasta) {
    return campo + S(" >= ") + fFechaCrystal(desde) + S(" And ") + campo + S(" < ") + fFechaCrystal(hasta.addDays(1));
}

QString fFormulaFiltroRegistro(const QString& tabla, const clsFiltroRegistro& f, const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QString();
    const QString campo = S("{") + tabla + S(".") + QString::fromLatin1(f.columna) + S("}");
    switch (f.tipo) {
    case TipoFiltroRegistro::Texto:
        return campo + S(" = ") + fEntreComillas(t);
    case TipoFiltroRegistro::Numero: {
        double n = 0;
        if (!fNumeroFiltro(t, n)) return S("1 = 0");
        return campo + S(" = ") + clsConexionBD::fNumeroSQL(n);
    }
    case TipoFiltroRegistro::Fecha: {
        QDate d;
        if (!fFechaFiltro(t, d)) return S("1 = 0");
        return fFormulaEntreFechas(campo, d, d);
    }
    }
    return QString();
}

void pUneCriteriosRegistro(const QStringList& criterios, QString& texto, bool formula, const QString& pruebaGranja) {
    texto = formula ? pruebaGranja : QString();
    for (const QString& c : criterios) {
        if (c.trimmed().isEmpty()) continue;
        texto += texto.isEmpty() ? c : S(" And ") + c;
    }
}
