#include "feeding/ConsultaPesadas.h"

#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "platform/DialectoSQL.h"
#include "platform/clsConexionBD.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

// code, a blank and name, each part taken as empty when it is null
QString fCodigoNombre(const clsConexionBD& con, const char* codigo, const char* nombre) {
    return fConcatenaSQL(con, {S("COALESCE(%1, '')").arg(S(codigo)), S("' '"), S("COALESCE(%1, '')").arg(S(nombre))});
}

// A range of typed numbers, both filled: from and to, both included.
void pEntreNumeros(clsCondicionesConsulta& c, const QString& columna, const QString& desde, const QString& hasta) {
    if (desde.isEmpty() || hasta.isEmpty()) return;
    c.pCondicion(S(" ") + columna + S(" >= ? And ") + columna + S(" <= ? "), {fValorNumero(desde), fValorNumero(hasta)});
}

void pCondicionesMovimientos(const clsFiltroPesadas& f, clsCondicionesConsulta& c) {
    const bool pienso = f.vista == VistaPesadas::Piensos;
    c.pContiene(S("HistGana.Codigo"), f.fCampo(0));
    c.pIgual(S("HistGana.Raza"), f.fCampo(3));
    c.pIgual(S("HistGana.NumLote"), f.fCampo(4));
    c.pIgual(S("HistGana.Procedencia"), f.fCampo(5));
    c.pIgual(S("HistGana.GuiaAlta"), f.fCampo(6));
    c.pIgual(S("HistGana.ClavControl"), f.fCampo(8));
    c.pEntreFechas(S("HistGana.FecNac"), f.fCampo(9), f.fCampo(10));
    c.pEntreFechas(S("HistGana.FechaAlta"), f.fCampo(11), f.fCampo(12));
    c.pIgual(S("HistGana.SerieLote"), f.fCampo(19));
    if (f.sexo == QLatin1String("M") || f.sexo == QLatin1String("H")) c.pCondicion(S(" HistGana.Sexo = ? "), {f.sexo});
    c.pAnio(S("HistGana.FechaAlta"), f.anio);
    c.pMes(S("HistGana.FechaAlta"), f.mes);
    if (pienso) {
        pEntreNumeros(c, S("Piensos.Acumulado"), f.fCampo(17), f.fCampo(18));
        pEntreNumeros(c, S("Piensos.Pienso"), f.fCampo(15), f.fCampo(16));
        c.pEntreFechas(S("Piensos.Fecha"), f.fCampo(1), f.fCampo(2));
    } else {
        pEntreNumeros(c, S("Pesadas.Kilos"), f.fCampo(13), f.fCampo(14));
        c.pEntreFechas(S("Pesadas.Fecha"), f.fCampo(1), f.fCampo(2));
    }
}

void pCondicionesIndices(const clsFiltroPesadas& f, clsCondicionesConsulta& c) {
    c.pIgual(S("IndiceTransf.CodAnimal"), f.fCampo(0));
    c.pIgual(S("IndiceTransf.Lote"), f.fCampo(4));
    c.pAnio(S("IndiceTransf.Fecha"), f.anio);
    c.pMes(S("IndiceTransf.Fecha"), f.mes);
    if (f.fHayFechas())
        c.pCondicion(S(" ((IndiceTransf.Fecha >= ? And IndiceTransf.Fecha < ?) Or IndiceTransf.Fecha = ?) "),
                     {f.fDesde(), f.fHasta().addDays(1), fFechaResumen()});
    c.pIgual(S("HistGana.SerieLote"), f.fCampo(19));
}

}  // namespace

bool fEsVistaIndice(int vista) { return vista >= VistaPesadas::Indices && vista <= VistaPesadas::Lote; }

bool clsFiltroPesadas::fHayFechas() const { return fDesde().isValid() && fHasta().isValid(); }
QDate clsFiltroPesadas::fDesde() const { return fFechaDeTexto(fCampo(1)); }
QDate clsFiltroPesadas::fHasta() const { return fFechaDeTexto(fCampo(2)); }

QDate fFechaResumen() { return QDate(9999, 12, 12); }

void fUneCondiciones(const QStringList& condiciones, QString& texto) {
    texto = S(" ");
    for (const QString& c : condiciones) {
        if (c.trimmed().isEmpty()) break;
        texto += S(" And ") + c;
    }
}

QString fCondicionesPesadas(const clsFiltroPesadas& f, const clsConexionBD& con, QVariantList& valores) {
    clsCondicionesConsulta c(con);
    if (fEsVistaIndice(f.vista))
        pCondicionesIndices(f, c);
    else
        pCondicionesMovimientos(f, c);
    QString texto;
    fUneCondiciones(c.fCondiciones(), texto);
    valores += c.fValores();
    return texto;
}

void fDameCriterioPesadas(const clsFiltroPesadas& f, const clsConexionBD& con, const QString& farm, QString& sql,
                          QVariantList& valores) {
    valores.clear();
    const int v = f.vista;
    if (!fEsVistaIndice(v)) {
        const bool pienso = v == VistaPesadas::Piensos;
        const QString t = pienso ? S("Piensos") : S("Pesadas");
        const QString medidas = pienso ? S("Piensos.Acumulado, Piensos.Pienso") : S("Pesadas.Kilos, Pesadas.Descripcion");
        const QString corral = pienso ? S("Piensos.Cod") : S("Pesadas.Lote");
        valores << farm;
        const QString condiciones = fCondicionesPesadas(f, con, valores);
        valores << f.fAltaBaja();
        sql = S("SELECT HistGana.Codigo, ") + t + S(".Fecha, ") + medidas + S(", HistGana.Sexo, ") +
              fCodigoNombre(con, "HistGana.Raza", "Razas.Nombre") + S(", ") +
              fCodigoNombre(con, "HistGana.Procedencia", "Procedencias.Nombre") + S(", ") +
              fCodigoNombre(con, "HistGana.CausaAlta", "Causas.Nombre") + S(", HistGana.GuiaAlta, ") + corral +
              S(", HistGana.SerieLote FROM HistGana LEFT JOIN Razas ON Razas.Codigo = HistGana.Raza"
                " LEFT JOIN Procedencias ON Procedencias.Codigo = HistGana.Procedencia"
                " LEFT JOIN Causas ON Causas.Codigo = HistGana.CausaAlta INNER JOIN ") +
              t + S(" ON ") + t + S(".CodAnimal = HistGana.Codigo AND ") + t +
              S(".IdExp = HistGana.IdExp WHERE HistGana.IdExp = ?") + condiciones +
              S(" And HistGana.Alta_Baja = ? ORDER BY ") + corral + S(", ") + t + S(".Fecha, HistGana.Codigo");
        return;
    }
    // the treatments of the medicine (within the dates when both are filled) join first
    QString tratamientos;
    const QString medicamento = f.fCampo(20);
    const bool conMedicamento = !medicamento.isEmpty();
    if (conMedicamento) {
        tratamientos = S(" INNER JOIN Tratamientos ON Tratamientos.NumIden = IndiceTransf.CodAnimal"
                         " AND Tratamientos.Medicamento = ?");
        valores << medicamento;
        if (f.fHayFechas()) {
            tratamientos += S(" AND Tratamientos.FechaTratamiento >= ? AND Tratamientos.FechaFinTrata < ?");
            valores << f.fDesde() << f.fHasta().addDays(1);
        }
    }
    valores << f.fAltaBaja();
    const QString condiciones = fCondicionesPesadas(f, con, valores);
    const QString desde = S(" FROM IndiceTransf INNER JOIN HistGana ON HistGana.Codigo = IndiceTransf.CodAnimal"
                            " AND HistGana.IdExp = IndiceTransf.IdExp") +
                          tratamientos + S(" WHERE IndiceTransf.CodAnimal <> '' And HistGana.Alta_Baja = ?") + condiciones;
    const QString medidas = S("IndiceTransf.Peso, IndiceTransf.NumAnimales, IndiceTransf.Pienso, "
                              "IndiceTransf.Acumulado, IndiceTransf.Evolucion, IndiceTransf.PesoMedio");
    if (v == VistaPesadas::Indices) {
        sql = S("SELECT IndiceTransf.Fecha, ") + medidas +
              S(", IndiceTransf.Lote, IndiceTransf.Fecha AS Fecha2, IndiceTransf.CodAnimal, IndiceTransf.Resumen, ") +
              (conMedicamento ? S("Tratamientos.Medicamento, ") : QString()) + S("HistGana.SerieLote") + desde +
              S(" ORDER BY IndiceTransf.Lote, IndiceTransf.CodAnimal, IndiceTransf.Fecha, IndiceTransf.Resumen");
        return;
    }
    if (v == VistaPesadas::Fecha) {
        sql = S("SELECT IndiceTransf.CodAnimal, ") + medidas +
              S(", IndiceTransf.Lote, IndiceTransf.Fecha, IndiceTransf.Fecha AS Fecha2, IndiceTransf.Resumen, "
                "HistGana.SerieLote") +
              desde + S(" ORDER BY IndiceTransf.Lote, IndiceTransf.Fecha, IndiceTransf.CodAnimal, IndiceTransf.Resumen");
        return;
    }
    const QString animales = S("NULLIF(SUM(IndiceTransf.NumAnimales), 0)");
    const QString sumas = S("IndiceTransf.Fecha, SUM(IndiceTransf.Peso) / ") + animales +
                          S(", SUM(IndiceTransf.NumAnimales), SUM(IndiceTransf.Pienso) / ") + animales +
                          S(", MAX(IndiceTransf.Acumulado), SUM(IndiceTransf.Evolucion) / ") + animales +
                          S(", SUM(IndiceTransf.Peso) / ") + animales + S(", ");
    if (v == VistaPesadas::Agrupado) {
        sql = S("SELECT ") + sumas + S("IndiceTransf.Lote, IndiceTransf.Fecha AS Fecha2, HistGana.SerieLote") + desde +
              S(" GROUP BY IndiceTransf.Lote, IndiceTransf.Fecha, HistGana.SerieLote"
                " ORDER BY IndiceTransf.Lote, IndiceTransf.Fecha, HistGana.SerieLote");
        return;
    }
    sql = S("SELECT ") + sumas + (conMedicamento ? S("HistGana.SerieLote AS SerieLote1") : S("'' AS SerieLote1")) +
          S(", IndiceTransf.Fecha AS Fecha2, HistGana.SerieLote") + desde +
          S(" And HistGana.SerieLote <> '' GROUP BY HistGana.SerieLote, IndiceTransf.Fecha, IndiceTransf.Descripcion"
            " ORDER BY HistGana.SerieLote, IndiceTransf.Fecha, COALESCE(IndiceTransf.Descripcion, '') DESC");
}
