#include "movements/salidas/LineaBaja.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/clsConexionBD.h"

clsColumnasCenso::clsColumnasCenso(const QStringList& nombres) {
    for (int i = 0; i < nombres.size(); ++i) m_posiciones.insert(nombres[i].toLower(), i);
}

int clsColumnasCenso::fPosicion(const char* nombre) const {
    const auto pedida = m_pedidas.constFind(nombre);
    if (pedida != m_pedidas.constEnd()) return *pedida;
    const int i = m_posiciones.value(QString::fromLatin1(nombre).toLower(), -1);
    m_pedidas.insert(nombre, i);
    return i;
}

QDate clsFilaCenso::f(const char* n) const { return fFechaDeValor(c(n)); }

bool fLeeFilasCenso(clsConexionBD& con, const QString& sql, const QVariantList& valores, QVector<clsFilaCenso>& filas) {
    bool ok = false;
    QSqlQuery q = con.fConsulta(sql, valores, ok);
    if (!ok) return false;
    // the names once for the read's rows
    const QSqlRecord r = q.record();
    QStringList nombres;
    for (int i = 0; i < r.count(); ++i) nombres << r.fieldName(i);
    const auto columnas = std::make_shared<const clsColumnasCenso>(nombres);
    while (q.next()) {
        clsFilaCenso f;
        f.columnas = columnas;
        f.valores.resize(nombres.size());
        for (int i = 0; i < nombres.size(); ++i) f.valores[i] = q.value(i);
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
