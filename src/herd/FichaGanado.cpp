#include "herd/FichaGanado.h"

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <cmath>

#include "breeding/clsMadres.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsPeriodosConta.h"
#include "economics/RegistrosGastos.h"
#include "feeding/clsPesadas.h"
#include "herd/LibroCyL.h"
#include "book/LineaHistorico.h"
#include "book/ValoresHistorico.h"
#include "herd/clsCorrales.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

const char* const kColumnas[kCamposGanado] = {
    "Codigo",       "NumAbre",  "FechaNac",      "Raza",      "ClavControl", "FechaAlt",   "GuiaAlta",
    "CausaAlt",     "Procedencia", "FechaBaj",   "GuiaBaja",  "CausaBaj",    "Destino",    "NumLote",
    "FechaLote",    "Observa",  "Macho",         "NumHojCens", "Provisional", "seCertifica", "",
    "",             "PesoCompra", "PrecioCompra", "CodMadre", "Transporte",  "CodPadre",   "NumLidia",
    "CodAsoc1",     "CodAsoc2", "ExplotaOrigen", "PesoCompra", "Ganancia",   "PesoSalida", "",
    "",             "",         "ExplotaNacimiento", "",      "",            "Granja",     "IdExp",
    "SerieLote",    "",         "",              "RazaTrabajo", "TipoAnimal"};

bool fEsFecha(const QString& c) {
    for (const char* f : {"FechaNac", "FechaAlt", "FechaBaj", "FechaLote", "FecCerti"})
        if (c.compare(S(f), Qt::CaseInsensitive) == 0) return true;
    return false;
}
bool fEsNumero(const QString& c) {
    for (const char* f : {"NumHojCens", "PesoCompra", "PrecioCompra", "TotalPeso", "TotalImpor", "Transporte",
                          "Ganancia", "PesoSalida"})
        if (c.compare(S(f), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A message kept until the unit has ended.
struct Aviso {
    QString mensaje, titulo, texto;
    int icono = Icono::Error;
};
void pMuestra(const QList<Aviso>& avisos) {
    for (const Aviso& a : avisos) fMuestraMensaje(a.mensaje, a.titulo, a.icono, a.texto, QString(), Boton::Aceptar);
}
Aviso fError(const QString& m, const QString& texto = QString()) { return {m, S("ERROR"), texto, Icono::Error}; }
Aviso fErrorBD(clsConexionBD& con) {
    return fError(fTextoErrorBD(con.fUltimoError(), con.fUltimaDescripcion()));
}

QString fFarm() { return gConfiguracion().Explotacion; }
QString fNoNulo(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }
QString fIdFarm() { return fIdExplotacion(fFarm()); }

QVariant fFecha(const QString& t) { return fFechaBD(fFechaDeTexto(t.trimmed())); }
double fNum(const QString& t) { return t.trimmed().isEmpty() ? 0.0 : fValorNumero(t.trimmed()); }

// A census column's value from a field's text.
QVariant fValorColumna(const QString& columna, const QString& texto) {
    const QString t = texto.trimmed();
    if (fEsFecha(columna)) return fFecha(t);
    if (fEsNumero(columna)) return t.isEmpty() ? QVariant() : QVariant(fValorNumero(t));
    return t;
}

class Grabacion {
public:
    Grabacion(const clsFichaGanado& f, clsResultadoGanado& r) : f(f), r(r), con(gConFiches()) {}
    bool fEjecuta();
    QList<Aviso> avisos;

private:
    const clsFichaGanado& f;
    clsResultadoGanado& r;
    clsConexionBD& con;
    // a text column takes '' for an empty field, never NULL
    QString c(int i) const { return fNoNulo(f.campo.value(i).trimmed()); }
    bool fFalla(const Aviso& a) {
        avisos << a;
        return false;
    }
    bool fHistor(const QString& altaBaja);
    bool pGeneraDocumentoSalida();
    bool pActualizaLineaSalida();
    bool pActualizaHistoricoAlta();
    bool fGuardaCenso();
    bool fPrimeraPesada();
};

bool Grabacion::fHistor(const QString& altaBaja) {
    const bool baja = altaBaja == QLatin1String("B");
    tLineaHistorico l;
    l.Codigo = c(0);
    l.FechaAlta = fFechaDeTexto(c(5));
    l.CausaAlta = c(7);
    l.Procedencia = c(8);
    l.GuiaAlta = c(6);
    l.Sexo = c(16);
    l.FecNac = fFechaDeTexto(c(2));
    l.Raza = c(3);
    l.AltaBaja = altaBaja;
    l.Destino = c(12);
    l.GuiaBaja = c(10);
    if (baja) l.FechaBaja = fFechaDeTexto(c(9));
    l.CausaBaja = c(11);
    l.NumLote = c(13);
    if (!c(20).isEmpty() && !c(21).isEmpty()) {
        l.CausaCerti = S("A");
        l.FecCerti = fTextoFecha(fFechaDeTexto(c(21)));
        l.NumReg = c(20);
    }
    l.ClavControl = c(4);
    l.NumAbre = c(1);
    l.Observa = c(15);
    l.seCertifica = c(19);
    l.FechaLote = fFechaDeTexto(c(14));
    l.PesoCompra = l.TotalPeso = fNum(c(22));
    l.PrecioCompra = l.TotalImpor = fNum(c(23));
    l.CodMadre = c(24);
    l.Transporte = fNum(c(25));
    l.CodPadre = c(26);
    l.NumLidia = c(27);
    l.CodAsoc1 = c(28);
    l.CodAsoc2 = c(29);
    l.ExplotaOrigen = c(30);
    l.ExplotaNacimiento = c(37);
    l.Ganancia = fNum(c(32));
    l.PesoSalida = fNum(c(33));
    l.SerieLote = c(42);
    l.IdExp = c(41);
    l.Granja = c(40);
    l.RazaTrabajo = c(45);
    l.TipoAnimal = c(46);

    if (baja) {
        // the per-day costs and incomes of the stay are frozen before the animal leaves
        clsGastoVariable gastos;
        gastos.mNumIden = c(0);
        gastos.mFecIni = c(5);
        gastos.mFecFin = c(9);
        gastos.fImputaGVari();
        clsIngresoConst ingresos;
        ingresos.mNumIden = c(0);
        ingresos.mFecIni = c(5);
        ingresos.mFecFin = c(9);
        ingresos.fImputaIConst();
        if (gastos.bError || ingresos.bError)
            return fFalla(fError(S("Error el Módulo Histor\r") + con.fUltimaDescripcion()));
    }
    bool ok = false;
    GPRellenaHist(l, ok);
    if (!ok) return false;  // the writer has shown why
    r.hojaCenso = l.NumHoja;
    if (baja) {
        if (!con.fEjecuta(S("DELETE FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {c(0), fFarm()}))
            return fFalla(fError(S("Error al actualizar maestro de Ganado")));
        r.bBajaDirecta = true;
    }
    return true;
}

bool Grabacion::pGeneraDocumentoSalida() {
    if (con.fExiste(S("SELECT NumProvi FROM CCabeGan WHERE NumProvi = ? AND IdExp = ?"), {c(10), fFarm()})) return true;
    QString oficial;
    gConEmpresas().fDameValor(S("SELECT Codigo_oficial FROM Explotaciones WHERE Id = ?"), {fIdFarm()}, oficial);
    QVector<QVector<QVariant>> m;
    long n = 1;
    QString titular, cif;
    if (gConEmpresas().fDameMatriz(S("SELECT NombreTitular, CIF_Titular FROM Explotaciones WHERE Id = ?"), {fIdFarm()}, m,
                                   n) &&
        !m.isEmpty()) {
        titular = m[0][0].toString().trimmed();
        cif = m[0][1].toString().trimmed();
    }
    if (!con.fEjecuta(S("INSERT INTO CCabeGan (Matadero, NumProvi, Anio, Explotacion, Fecha, LineaSacrif, NomTitular, "
                        "CIF_Titular, Situacion, TotalBase, TotalIva, TotalFac, Causa, Destino, IdExp) VALUES "
                        "('', ?, ?, ?, ?, '', ?, ?, 'P', 0, 0, 0, ?, ?, ?)"),
                      {c(10), c(9).right(4).trimmed(), fNoNulo(oficial.trimmed()), fFecha(c(9)), fNoNulo(titular),
                       fNoNulo(cif), c(11), c(12),
                       fFarm()}))
        return fFalla(fErrorBD(con));
    return true;
}

bool Grabacion::pActualizaLineaSalida() {
    const QString sexo = f.sexoCombo.trimmed().toUpper() == QLatin1String("MACHO") ? S("M") : S("H");
    const QVariantList v = {c(10),        c(9).right(4), c(0),         sexo,          c(3),
                            fFecha(c(2)), fFecha(c(5)),  c(8),         c(7),          c(6),
                            fFecha(c(9)), c(12),         c(11),        c(4),          c(15),
                            f.dNumHojCensAnt, c(13),     fFecha(c(14)), c(1),         c(19),
                            fNum(c(22)),  fNum(c(23)),   fNum(c(22)),  fNum(c(23)),   c(24),
                            fNum(c(25)),  c(26),         c(27),        c(28),         c(29),
                            c(30),        c(37),         fNum(c(32)),  fNum(c(33)),   fFarm(),
                            c(42),        c(40),         c(45),        c(46),         c(10)};
    if (!con.fEjecuta(S("INSERT INTO CLineGan (Matadero, NumProvi, Anio, Codigo, Peso, NumSacrif, PtsKilo, Sexo, Raza, "
                        "FechaNac, FechaAlt, Procedencia, CausaAlt, GuiaAlta, FechaBaj, Destino, CausaBaj, ClavControl, "
                        "Observa, NumHojCens, NumLote, FechaLote, NumAbre, Situacion, seCertifica, PesoCompra, "
                        "PrecioCompra, TotalPeso, TotalImpor, CodMadre, Transporte, CodPadre, NumLidia, CodAsoc1, "
                        "CodAsoc2, ExplotaOrigen, ExplotaNacimiento, Ganancia, PesoSalida, IdExp, SerieLote, Granja, "
                        "RazaTrabajo, TipoAnimal, GuiaBaja) VALUES ('', ?, ?, ?, 0, '', 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, 'P', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      v))
        return fFalla(fErrorBD(con));
    return true;
}

bool Grabacion::pActualizaHistoricoAlta() {
    const QString sexo = f.sexoCombo.trimmed().toUpper() == QLatin1String("MACHO") ? S("M") : S("H");
    if (!con.fEjecuta(S("UPDATE HistGana SET FechaAlta = ?, ClavControl = ?, Fecha = ?, CausaAlta = ?, Destino = '', "
                        "GuiaAlta = ?, FecNac = ?, Sexo = ?, Raza = ?, FechaBaja = NULL, CausaBaja = '', "
                        "Procedencia = ?, GuiaBaja = '', NumLote = ?, FechaLote = ?, Observa = ?, PesoCompra = ?, "
                        "TotalPeso = ?, PrecioCompra = ?, TotalImpor = ?, CodMadre = ?, Transporte = ?, CodPadre = ?, "
                        "NumLidia = ?, CodAsoc1 = ?, CodAsoc2 = ?, ExplotaOrigen = ?, ExplotaNacimiento = ?, "
                        "Ganancia = ?, PesoSalida = ?, IdExp = ?, SerieLote = ?, Granja = ?, RazaTrabajo = ?, "
                        "TipoAnimal = ? WHERE Codigo = ? AND Alta_Baja = 'A' AND IdExp = ?"),
                      {fFecha(c(5)), c(4),        fFecha(c(5)), c(7),         c(6),         fFecha(c(2)),
                       sexo,         c(3),        c(8),         c(13),        fFecha(c(14)), c(15),
                       fNum(c(22)),  fNum(c(22)), fNum(c(23)),  fNum(c(23)),  c(24),        fNum(c(25)),
                       c(26),        c(27),       c(28),        c(29),        c(30),        c(37),
                       fNum(c(32)),  fNum(c(33)), fFarm(),      c(42),        c(40),        c(45),
                       c(46),        c(0),        fFarm()}))
        return fFalla(fErrorBD(con));
    // the animal's own dam card keeps the remarks
    if (!con.fEjecuta(S("UPDATE CabMadres SET Observaciones = ? WHERE Codigo = ? AND IdExp = ?"), {c(15), c(0), fFarm()}))
        return fFalla(fErrorBD(con));
    return true;
}

bool Grabacion::fGuardaCenso() {
    QStringList columnas;
    QVariantList valores;
    auto pon = [&](const QString& col, const QVariant& v) {
        const int i = columnas.indexOf(col);
        if (i >= 0) {
            valores[i] = v;
        } else {
            columnas << col;
            valores << v;
        }
    };
    // certification marks
    if (!f.bNuevo && !f.mNumRegAnt.trimmed().isEmpty()) {
        pon(S("CausaCerti"), S("A"));
        pon(S("NumReg"), c(20));
        pon(S("FecCerti"), fFecha(c(21)));
    } else {
        pon(S("CausaCerti"), QString());
        pon(S("NumReg"), QString());
        pon(S("FecCerti"), QVariant());
    }
    pon(S("TotalPeso"), fNum(c(22)));
    pon(S("TotalImpor"), fNum(c(23)));
    // every field with its column, in index order: the purchase weight of field 31 wins
    for (int i = 0; i < kCamposGanado; ++i) {
        const QString col = fColumnaGanado(i);
        if (col.isEmpty()) continue;
        pon(col, fValorColumna(col, f.campo.value(i)));
    }
    pon(S("PesoCompra"), fNum(c(31).isEmpty() ? c(22) : c(31)));
    for (int i : {22, 23, 25}) pon(fColumnaGanado(i), fNum(c(i)));
    pon(S("IdExp"), c(41).isEmpty() ? fFarm() : c(41));
    if (f.bNuevo) {
        // an empty number keeps the column's first value
        QStringList cols;
        QVariantList vals;
        for (int i = 0; i < columnas.size(); ++i) {
            if (!valores[i].isValid() || valores[i].isNull()) continue;
            cols << columnas[i];
            vals << valores[i];
        }
        QStringList marcas;
        for (int i = 0; i < cols.size(); ++i) marcas << S("?");
        if (!con.fEjecuta(S("INSERT INTO Ganado (") + cols.join(S(", ")) + S(") VALUES (") + marcas.join(S(", ")) + S(")"),
                          vals))
            return fFalla(fErrorBD(con));
        return true;
    }
    QStringList sets;
    for (const QString& col : columnas) sets << col + S(" = ?");
    valores << c(0) << fFarm();
    if (!con.fEjecuta(S("UPDATE Ganado SET ") + sets.join(S(", ")) + S(" WHERE Codigo = ? AND IdExp = ?"), valores))
        return fFalla(fErrorBD(con));
    return true;
}

bool Grabacion::fPrimeraPesada() {
    if (!f.bHayPesadas) return true;
    if (f.bPrimeraPesada) {
        QString codigo;
        if (!clsPesadas::fDameCodPesada(con, codigo))
            return fFalla({con.fUltimaDescripcion(), S("Error"), QString(), Icono::Error});
        const QString lote = c(13).isEmpty() ? S("1Pes") : c(13);
        if (!con.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                            "(?, ?, ?, ?, ?, ?, ?)"),
                          {f.pesIdExp.trimmed(), f.pesCodigo.trimmed(), fFecha(f.pesFecha), fNum(f.pesKilos),
                           f.pesDescripcion, codigo, lote}))
            return fFalla(fErrorBD(con));
        return true;
    }
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!con.fDameMatriz(S("SELECT Kilos FROM Pesadas WHERE IdExp = ? AND CodAnimal = ? AND UPPER(Descripcion) LIKE "
                           "'%PRIMERA%'"),
                         {f.pesIdExp.trimmed(), f.pesCodigo.trimmed()}, m, n))
        return fFalla(fErrorBD(con));
    if (m.isEmpty() || m[0][0].toDouble() == fNum(c(22))) return true;
    if (!con.fEjecuta(S("UPDATE Pesadas SET Kilos = ? WHERE IdExp = ? AND CodAnimal = ? AND UPPER(Descripcion) LIKE "
                        "'%PRIMERA%'"),
                      {fNum(c(22)), fFarm(), c(0)}))
        return fFalla(fErrorBD(con));
    r.bRecargaPesadas = true;
    return true;
}

bool Grabacion::fEjecuta() {
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return fFalla(fErrorBD(con));
    const QString farm = fFarm();
    // a new animal passed straight to the history gets its entry line
    if (f.bNuevo && f.bPasaHistorico && !fHistor(S("A"))) return false;
    // an exit typed on the card
    const QString documento = c(10);
    if (f.bSalidaTecleada) {
        if (fEsBajaDirecta(documento)) {
            if (!fHistor(S("B"))) return false;
        } else if (!pGeneraDocumentoSalida()) {
            return false;
        }
        if (!pActualizaLineaSalida()) return false;
    }
    if (!documento.isEmpty() &&
        !con.fEjecuta(S("UPDATE CLineGan SET seCertifica = ? WHERE Codigo = ? AND IdExp = ?"), {c(19), c(0), farm}))
        return fFalla(fErrorBD(con));
    // an animal already in the history: its entry lines follow the card
    if (!f.bNuevo && c(18) != QLatin1String("P")) {
        if (!con.fExiste(S("SELECT NumHoja FROM HistGana WHERE Codigo = ? AND IdExp = ?"), {c(0), farm}))
            return fFalla({S("El Crotal que desea modificar, no se encuentra en el fichero de Histórico."),
                           S("ATENCIÓN"), QString(), Icono::Aviso});
        if (!gConEmpresas().fExiste(S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = ?"), {fIdFarm()}))
            return fFalla(fError(S("Error en fichero de Explotaciones."), S("Póngase en contacto con su proveedor.")));
        if (!pActualizaHistoricoAlta()) return false;
    }
    // the pen period
    clsCorrales corrales;
    corrales.mCodigo(c(0));
    corrales.mLote(c(13));
    corrales.mFecAlta(c(14));
    corrales.mExplo(farm);
    if (!corrales.fActuLote(c(13), c(0), c(14), con)) return false;
    // the census row (a death or self-consumption has left the census)
    if (!r.bBajaDirecta && !fGuardaCenso()) return false;
    // the dam
    const bool madreCambiada = c(24) != f.mCodMadreAnt.trimmed();
    clsMadres madres;
    madres.mCodMadre = c(24);
    madres.mCodHijo = c(0);
    madres.mFecAlta = c(5);
    madres.mFecNac = c(2);
    madres.mCodAsoc1 = c(28);
    madres.mCodAsoc2 = c(29);
    madres.mSerieLote = c(42);
    madres.mRazaTrabajo = c(45);
    madres.mTipoAnimal = c(46);
    if (!c(24).isEmpty() && (madreCambiada || f.bNuevo) && !madres.fAnadeMadres()) return false;
    if (!madres.fActualizaMadre()) return false;
    // the new animal's sheet
    if (f.bNuevo && f.bPasaHistorico &&
        !con.fEjecuta(S("UPDATE Ganado SET NumHojCens = ? WHERE Codigo = ? AND Provisional <> 'P' AND IdExp = ?"),
                      {r.hojaCenso, c(0), farm}))
        return fFalla(fError(S("error en adaptación de Num. Hoja de censo")));
    QString mensaje;
    if (!fRecuentaTotalesGanado(mensaje)) return fFalla(fError(mensaje));
    if (!fPrimeraPesada()) return false;
    if (!unidad.fConfirma()) return fFalla(fErrorBD(con));
    // the feed capture for a change of pen, after the commit
    if (f.bPiensos && c(13) != f.mNumLoteAnt.trimmed()) {
        r.loteNuevo = c(13);
        r.loteViejo = f.mNumLoteAnt.trimmed();
    }
    return true;
}

}  // namespace

QString fColumnaGanado(int i) {
    if (i < 0 || i >= kCamposGanado) return QString();
    return S(kColumnas[i]);
}

bool fEsBajaDirecta(const QString& documento) {
    const QString d = documento.trimmed().toUpper();
    return d == QLatin1String("=MUERTE") || d == QLatin1String("=AUTOCONS");
}

QString fAvisoSexoGanado(const clsFichaGanado& f) {
    if (f.bNuevo || f.campo.value(16).trimmed() == f.mMachoAnt.trimmed()) return QString();
    QString ultima;
    if (!gConEmpresas().fDameValor(S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = ?"), {fIdFarm()}, ultima))
        return QString();
    if (fNum(f.campo.value(17)) >= fValorNumero(ultima)) return QString();
    return S("Debe abrir el libro en la página ") + f.campo.value(17) +
           S(", ya que está modificando el sexo de un animal que se encuantra en una hoja ya actualizada.");
}

bool fGrabaGanado(const clsFichaGanado& f, clsResultadoGanado& r) {
    r = clsResultadoGanado();
    Grabacion g(f, r);
    const bool ok = g.fEjecuta();
    pMuestra(g.avisos);
    if (!ok) r = clsResultadoGanado();
    return ok;
}

bool fRecuentaTotalesGanado(QString& mensaje) {
    clsConexionBD& con = gConFiches();
    QVariant machos, hembras;
    if (!con.fDameValorV(S("SELECT COUNT(Codigo) FROM Ganado WHERE Macho = 'M' AND Provisional <> 'P' AND IdExp = ?"),
                         {fFarm()}, machos)) {
        mensaje = S("Error en fichero de Ganado");
        return false;
    }
    if (!con.fDameValorV(S("SELECT COUNT(Codigo) FROM Ganado WHERE Macho = 'H' AND Provisional <> 'P' AND IdExp = ?"),
                         {fFarm()}, hembras)) {
        mensaje = fTextoErrorBD(con.fUltimoError(), con.fUltimaDescripcion());
        return false;
    }
    if (!gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = ?, TotalHembras = ? WHERE Id = ?"),
                                 {machos.toDouble(), hembras.toDouble(), fIdFarm()})) {
        mensaje = fTextoErrorBD(gConEmpresas().fUltimoError(), gConEmpresas().fUltimaDescripcion());
        return false;
    }
    return true;
}

namespace {

class Borrado {
public:
    Borrado(const clsFichaGanado& f, const std::function<void(int, int)>& progreso)
        : f(f), progreso(progreso), con(gConFiches()), tablas(gConTablas()) {}
    clsResultadoBorrado fEjecuta();
    QList<Aviso> avisos;

private:
    const clsFichaGanado& f;
    const std::function<void(int, int)>& progreso;
    clsConexionBD& con;
    clsConexionBD& tablas;
    QString c(int i) const { return f.campo.value(i).trimmed(); }
    // 4. the book wound back by the animal's line; false when the delete ends here
    bool fRetrocedeLibro(clsResultadoBorrado& r, bool& soloCenso);
    bool fReconstruyeLibro(bool net, clsResultadoBorrado& r);
};

bool Borrado::fRetrocedeLibro(clsResultadoBorrado& r, bool& soloCenso) {
    const QString farm = fFarm();
    QVector<QVector<QVariant>> lineas;
    long n = 0;
    if (!con.fDameMatriz(S("SELECT NumHoja FROM HistGana WHERE Codigo = ? AND IdExp = ? ORDER BY NumHoja"), {c(0), farm},
                         lineas, n)) {
        avisos << fErrorBD(con);
        return false;
    }
    if (lineas.isEmpty()) {
        avisos << Aviso{S("El Crotal que desea borrar, no se encuentra en el fichero de Histórico.\rSe procederá a su "
                          "borrado sin decremento del balance."),
                        S("ATENCIÓN"), QString(), Icono::Aviso};
        soloCenso = true;
        return true;
    }
    const double s = lineas.first()[0].toDouble();
    QVector<QVector<QVariant>> m;
    n = 1;
    if (!fLeeBloqueando(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = ?"), {fIdFarm()}, m) ||
        m.isEmpty()) {
        avisos << fError(S("Error en fichero de Explotaciones."), S("Póngase en contacto con su proveedor."));
        r.estado = ResultadoBorrado::Rechazado;
        return false;
    }
    const double u = m[0][0].toDouble();
    // an exit on the card leaves the counters alone
    if (fEsBajaDirecta(c(10)) || f.bSalidaTecleada) return true;
    if (s < u) {
        avisos << fError(S("El registro que quiere borrar, se encuentra en una página ya actualizada.\rImposible poder "
                           "realizar algún cambio sobre este registro."),
                         S("Póngase en contacto con su proveedor"));
        r.estado = ResultadoBorrado::Rechazado;
        return false;
    }
    double p = u;
    r.estado = ResultadoBorrado::RechazadoCierra;
    m.clear();
    if (!fLeeBloqueando(tablas, S("SELECT NumLinea, NumOrden, UltHoja FROM ContadorHojas WHERE Explotacion = ?"), {farm},
                        m) ||
        m.isEmpty()) {
        avisos << fError(S("Error 1-. No exsisten datos de contadores en esta Explotación "));
        return false;
    }
    if (m[0][0].isNull() || m[0][1].isNull()) {
        avisos << fError(S("Error 3.- Error en tabla de contadores"), S("Póngase en contacto con su proveedor"));
        return false;
    }
    double l = m[0][0].toDouble(), o = m[0][1].toDouble(), h = m[0][2].toDouble();
    if (l == 1) {
        // the book's last line opened its sheet: back to the end of the previous sheet, with the
        // totals carried into it
        l = kLineasPorHoja;
        h = h - 1;
        p = u - 1;
        if (p <= 0) p = 1;
        QVector<QVector<QVariant>> primera;
        long una = 1;
        if (con.fDameMatriz(S("SELECT Machos, Hembras, Sexo, Alta_Baja FROM HistGana WHERE NumHoja >= ? AND IdExp = ? "
                              "ORDER BY NumRegis"),
                            {p, farm}, primera, una) &&
            !primera.isEmpty() && !primera[0][2].isNull() && !primera[0][3].isNull()) {
            double machos = primera[0][0].toDouble(), hembras = primera[0][1].toDouble();
            const QString sexo = primera[0][2].toString().trimmed().toUpper();
            const QString ab = primera[0][3].toString().trimmed().toUpper();
            const int signo = ab == QLatin1String("A") ? -1 : ab == QLatin1String("B") ? 1 : 0;
            if (sexo == QLatin1String("M")) machos += signo;
            else if (sexo == QLatin1String("H")) hembras += signo;
            if (!tablas.fEjecuta(S("UPDATE ContadorHojas SET NumMachos = ?, NumHembras = ? WHERE Explotacion = ?"),
                                 {machos, hembras, farm})) {
                avisos << fError(S("Error 7.- No se ha podido actualizar total machos y hembras"));
                return false;
            }
        }
    } else {
        l = l - 1;
        if (p < 1) p = 1;
    }
    if (o == 1) {
        l = 0;
        o = 0;
        h = 1;
        p = 1;
    } else {
        o = o - 1;
    }
    if (!tablas.fEjecuta(S("UPDATE ContadorHojas SET NumLinea = ?, NumOrden = ?, UltHoja = ? WHERE Explotacion = ?"),
                         {l, o, h, farm})) {
        avisos << fError(S("Error 2.- No se han podido modificar el nº de linea y de Orden"),
                         S("Póngase en contacto con su proveedor"));
        return false;
    }
    if (!gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = ? WHERE Id = ?"), {p, fIdFarm()})) {
        avisos << fError(S("Error en fichero de Explotaciones."), S("Póngase en contacto con su proveedor"));
        return false;
    }
    // the sheet of one of the animal's lines, its lines out, and the register number of the
    // sheet's first line given to another animal's line left there
    const double t = lineas.first()[0].toDouble();
    if (!con.fEjecuta(S("DELETE FROM HistGana WHERE Codigo = ? AND IdExp = ?"), {c(0), farm})) {
        avisos << fErrorBD(con);
        return false;
    }
    QVector<QVector<QVariant>> otra;
    long una = 1;
    if (con.fDameMatriz(S("SELECT Codigo FROM HistGana WHERE NumHoja = ? AND IdExp = ? ORDER BY NumRegis"), {t, farm}, otra,
                        una) &&
        !otra.isEmpty()) {
        UnidadTrabajo paso(con);
        if (paso.fValida() &&
            con.fEjecuta(S("UPDATE HistGana SET NumRegis = ? WHERE Codigo = ? AND IdExp = ?"),
                         {t * kLineasPorHoja - 19, otra[0][0], farm}) &&
            paso.fConfirma()) {
        } else {
            paso.pAnula();
            avisos << fError(S("Error 5.- No se ha podido actualizar el nº de registro \rdel histórico."),
                             S("Póngase en contacto con su proveedor"));
        }
    }
    return true;
}

bool Borrado::fReconstruyeLibro(bool net, clsResultadoBorrado& r) {
    const QString region = fDameComunidad();
    if (region == QLatin1String("0") || region == QLatin1String("1")) {
        if (net) {
            if (!con.fEjecuta(S("DELETE FROM HistGana WHERE Codigo = ? AND IdExp = ?"), {c(0), fFarm()})) {
                avisos << fErrorBD(con);
                return false;
            }
            r.bPreguntaNet = true;
            return true;
        }
        if (!gEnganches().pRegeneraLibro) return true;
        QList<QPair<QString, QString>> mensajes;
        const int resultado = gEnganches().pRegeneraLibro(progreso, mensajes);
        for (const auto& m : mensajes) avisos << fError(m.first, m.second);
        return resultado != 2;
    }
    if (region == QLatin1String("2")) {
        // the regional book renumbered from its first open sheet, silently
        clsLibroCyL libro;
        libro.bSoloRegenera = true;
        bool ack = true;
        const int hoja = libro.fDameHoja(ack);
        if (!ack) return false;
        return libro.pGeneraLibroCyL(hoja, {}, 0);
    }
    return true;
}

clsResultadoBorrado Borrado::fEjecuta() {
    clsResultadoBorrado r;
    const QString farm = fFarm();
    int noEjecuta = 0;
    const bool net = clsPeriodosConta().bExisteNet(noEjecuta);
    // the identifiers' table is not in every farm file
    const bool hayIdentificadores = con.fExisteTabla(S("NumIden"));
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        avisos << fErrorBD(con);
        return r;
    }
    bool soloCenso = false;
    if (c(18) != QLatin1String("P") && !net && !fRetrocedeLibro(r, soloCenso)) return r;
    if (!con.fEjecuta(S("DELETE FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {c(0), farm})) {
        avisos << fErrorBD(con);
        return r;
    }
    if (soloCenso) {
        if (!unidad.fConfirma()) {
            avisos << fErrorBD(con);
            return r;
        }
        r.estado = ResultadoBorrado::SoloCenso;
        return r;
    }
    r.estado = ResultadoBorrado::Rechazado;
    if (!fReconstruyeLibro(net, r)) return r;
    for (const char* sql : {"DELETE FROM CLineGan WHERE Codigo = ? AND IdExp = ?",
                            "DELETE FROM Corrales WHERE Codigo = ? AND IdExp = ?",
                            "DELETE FROM ImpGastComun WHERE NumIden = ? AND IdExp = ?",
                            "DELETE FROM NumIden WHERE NumIden = ? AND IdExp = ?"}) {
        if (!hayIdentificadores && QByteArray(sql).contains("FROM NumIden")) continue;
        if (!con.fEjecuta(S(sql), {c(0), farm})) {
            avisos << fErrorBD(con);
            return r;
        }
    }
    QString mensaje;
    if (!fRecuentaTotalesGanado(mensaje)) {
        avisos << fError(mensaje);
        return r;
    }
    if (!unidad.fConfirma()) {
        avisos << fErrorBD(con);
        return r;
    }
    r.estado = ResultadoBorrado::Borrado;
    return r;
}

}  // namespace

clsResultadoBorrado fBorraGanado(const clsFichaGanado& f, const std::function<void(int, int)>& progreso) {
    Borrado b(f, progreso);
    clsResultadoBorrado r = b.fEjecuta();
    pMuestra(b.avisos);
    return r;
}

QString fSeleccionGanadoNuevo() { return QStringLiteral(" WHERE CODIGO IS NULL"); }

bool fLeeFilaGanado(const QString& elCodigo, QVector<QVariant>& fila, QStringList& columnas) {
    bool ok = false;
    QSqlQuery q = gConFiches().fConsulta(QStringLiteral("SELECT * FROM Ganado ") + elCodigo, {}, ok);
    if (!ok || !q.next()) return false;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        columnas << r.fieldName(i).toLower();
        fila << r.value(i);
    }
    return true;
}

bool fNumeroBajaUsado(const QString& numero, const QString& idExp) {
    return gConFiches().fExiste(
        QStringLiteral("SELECT NumProvi FROM CCabeGan WHERE NumProvi = ? AND Situacion = 'A' AND IdExp = ?"), {numero, idExp});
}

bool fPesadasFicha(const QString& codigo, const QString& idExp, QVector<QVector<QVariant>>& filas) {
    long n = 0;
    return gConFiches().fDameMatriz(
        QStringLiteral("SELECT IdExp, CodAnimal, Fecha, Kilos, Descripcion FROM Pesadas WHERE CodAnimal = ? AND IdExp = ?"),
        {codigo, idExp}, filas, n);
}

bool fPiensosFicha(const QString& codigo, const QString& idExp, QVector<QVector<QVariant>>& filas) {
    long n = 0;
    return gConFiches().fDameMatriz(
        QStringLiteral("SELECT IdExp, Cod, CodAnimal, Fecha, Acumulado, Pienso FROM Piensos WHERE CodAnimal = ? AND IdExp = ?"),
        {codigo, idExp}, filas, n);
}
