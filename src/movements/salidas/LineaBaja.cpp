#include "movements/salidas/LineaBaja.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/clsConexionBD.h"

QDate clsFilaCenso::f(const char* n) const { return fFechaDeValor(c(n)); }

bool fLeeFilasCenso(clsConexionBD& con, const QString& sql, const QVariantList& valores, QVector<clsFilaCenso>& filas) {
    bool ok = false;
    QSqlQuery q = con.fConsulta(sql, valores, ok);
    if (!ok) return false;
    while (q.next()) {
        clsFilaCenso f;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) f.v.insert(r.fieldName(i).toLower(), r.value(i));
        filas << f;
    }
    return true;
}

tLineaHistorico fLineaBajaCenso(const clsFilaCenso& g) {
    tLineaHistorico l;
    l.Codigo = g.t("Codigo");
    l.FechaAlta = g.f("FechaAlt");
    l.CausaAlta = g.t("CausaAlt");
    l.Procedencia = g.t("Procedencia");
    l.GuiaAlta = g.t("GuiaAlta");
    l.Sexo = g.t("Macho");
    l.FecNac = g.f("FechaNac");
    l.Raza = g.t("Raza");
    l.AltaBaja = QStringLiteral("B");
    l.Observa = g.t("Observa").trimmed();
    l.NumUltHoj = g.d("NumHojCens");
    l.NumAbre = g.t("NumAbre").trimmed();
    l.ClavControl = g.t("ClavControl");
    l.NumLote = g.t("NumLote");
    l.seCertifica = QStringLiteral("N");
    l.FechaLote = g.f("FechaLote");
    l.PesoCompra = g.d("PesoCompra");
    l.PrecioCompra = g.d("PrecioCompra");
    l.TotalPeso = g.d("TotalPeso");
    l.TotalImpor = g.d("TotalImpor");
    l.Transporte = g.d("Transporte");
    l.Ganancia = g.d("Ganancia");
    l.PesoSalida = g.d("PesoSalida");
    l.CodMadre = g.t("CodMadre");
    l.CodPadre = g.t("CodPadre");
    l.NumLidia = g.t("NumLidia");
    l.CodAsoc1 = g.t("CodAsoc1");
    l.CodAsoc2 = g.t("CodAsoc2");
    l.ExplotaOrigen = g.t("ExplotaOrigen");
    l.ExplotaNacimiento = g.t("ExplotaNacimiento");
    l.SerieLote = g.t("SerieLote");
    l.IdExp = g.t("IdExp");
    l.Granja = g.t("Granja");
    l.RazaTrabajo = g.t("RazaTrabajo");
    l.TipoAnimal = g.t("TipoAnimal");
    return l;
}
