/*
 * Reads census rows by column name and turns them into what an exit writes: the register-book
 * line, the INSERT of the document's line and the weighing of the exit day. fLeeFilasCenso gives
 * rows that share one set of column positions, and fLineaBajaCenso and fPesadaBajaCenso then take
 * their values from such a row by name. fSqlLineaDocumentoCenso works apart from them: it leaves
 * the copying to the database.
 */
#include "movements/salidas/LineaBaja.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/clsConexionBD.h"

clsColumnasCenso::clsColumnasCenso(const QStringList& nombres) {
    for (int i = 0; i < nombres.size(); ++i) m_posiciones.insert(nombres[i].toLower(), i);
}

// The name is folded to lower case the first time it is asked for; a column that does not exist is
// remembered too, as -1.
int clsColumnasCenso::fPosicion(const char* nombre) const {
    const auto pedida = m_pedidas.constFind(nombre);
    if (pedida != m_pedidas.constEnd()) return *pedida;
    const int i = m_posiciones.value(QString::fromLatin1(nombre).toLower(), -1);
    m_pedidas.insert(nombre, i);
    return i;
}

QDate clsFilaCenso::f(const char* n) const { return fFechaDeValor(c(n)); }

// The rows are added after those already in `filas`, which is not emptied here. They hold their
// own values and share the names, so they can be used once the query has ended.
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

clsCopiaALinea::clsCopiaALinea(TablaAnimal de, const QStringList& fuera) {
    for (const clsColumnaAnimal& c : fColumnasAnimal()) {
        const char* origen = c.fNombre(de);
        // A column is passed over when the table lacks it (`origen` null), when the book lacks it,
        // or when the caller excluded it.
        if (!origen || !c.historico || fPosicionColumna(fuera, QString::fromLatin1(origen)) >= 0) continue;
        const clsCampoLinea campo = fCampoLinea(QString::fromLatin1(c.historico));
        if (campo.fHay()) m_pasos.append({origen, campo});
    }
}

QString clsCopiaALinea::fColumnas() const {
    QStringList l;
    for (const Paso& p : m_pasos) l << QString::fromLatin1(p.columna);
    return l.join(QStringLiteral(", "));
}

QString fSqlLineaDocumentoCenso(const QList<std::pair<QString, QString>>& propias) {
    clsCopiaAnimal c(TablaAnimal::Censo, TablaAnimal::Documento);
    c.fSin(QStringLiteral("CausaCerti")).fSin(QStringLiteral("FecCerti")).fSin(QStringLiteral("NumReg"));
    // These expressions land in the SELECT list, ahead of the WHERE, so their values are bound
    // before the code and the farm.
    for (const auto& [columna, expresion] : propias) c.fPon(columna, expresion);
    return QStringLiteral("INSERT INTO CLineGan (%1) SELECT %2 FROM Ganado WHERE Codigo = ? AND IdExp = ?")
        .arg(c.fDestino(), c.fOrigen());
}

tLineaHistorico fLineaBajaCenso(const clsFilaCenso& g) {
    // the exit's own date, cause, destination and guide are the caller's; the entry's
    // certification stays with the entry line
    static const clsCopiaALinea copia(TablaAnimal::Censo,
                                      {QStringLiteral("FechaBaj"), QStringLiteral("CausaBaj"), QStringLiteral("Destino"),
                                       QStringLiteral("GuiaBaja"), QStringLiteral("CausaCerti"), QStringLiteral("NumReg")});
    tLineaHistorico l;
    // The copy comes first, so that the fixed values and trimmed texts below replace what it
    // brought.
    copia.pCopia(g, l);
    l.AltaBaja = QStringLiteral("B");
    l.Observa = l.Observa.trimmed();
    l.NumUltHoj = g.d("NumHojCens");
    l.NumAbre = l.NumAbre.trimmed();
    l.seCertifica = QStringLiteral("N");
    return l;
}

clsPesadas fPesadaBajaCenso(const clsFilaCenso& g, double kilos) {
    const auto texto = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    clsPesadas e;
    e.mFecAlta = texto(g.f("FechaAlt"));
    e.mGuiaAlta = g.t("GuiaAlta");
    e.mIdExp = g.t("IdExp");
    e.mCodAnimal = g.t("Codigo").trimmed();
    // The census row must already carry its exit date; without one the weighing gets an empty
    // date.
    e.mFecha = texto(g.f("FechaBaj"));
    e.dKilos = kilos;
    e.mLote = g.t("NumLote");
    return e;
}
