#include "breeding/PartosMadre.h"

#include <QtMath>
#include <cmath>

#include "book/LineaHistorico.h"
#include "book/ValoresHistorico.h"
#include "book/ServiciosLibro.h"
#include "breeding/CopiaMadres.h"
#include "breeding/clsMadres.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/DBAccess.h"
#include "common/Rutinas.h"
#include "common/modConexiones.h"
#include "feeding/clsPesadas.h"
#include "framework/RutinasForm.h"
#include "masters/Explotaciones.h"
#include "platform/DialectoSQL.h"
#include "platform/FilasPorBloques.h"
#include "platform/TiposBD.h"
#include "platform/clsFilaLeida.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "platform/TextoFuente.h"

namespace PartosMadre {

namespace {

QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }
QVariant fFecha(const QDate& d) { return fFechaBD(d); }

// A statement run row after row: kept prepared on the connection.
bool fHaz(clsConexionBD& con, const QString& sql, const QVariantList& valores) {
    return con.fSentencia(sql, valores) != nullptr;
}

constexpr int T = TipoBD::Texto, F = TipoBD::Fecha, E = TipoBD::Entero;

// The codes a query over a list of codes gives in its first column, as the back-end compares
// codes: `sql` has the list's condition on `columna` as %1, the list's value first in `valores`.
bool fClavesLeidas(clsConexionBD& con, const QString& sql, const QString& columna, const QVariantList& valores,
                   QSet<QString>& claves) {
    const MotorBD motor = con.fMotor();
    return con.fLeeFilas(sql.arg(fEnListaSQL(con, columna)), valores, [&](const clsFilaLeida& f) {
        claves.insert(fClaveCodigo(f.fTexto(0), motor));
        return true;
    });
}

// What the census step needs, read before the unit.
struct clsPlanCenso {
    bool hacer = false;
    QString granjaMadre, oficial, causa;
    QVector<bool> salida;        // the calf has an exit line in the dam's farm
    QVector<QString> destino;    // the farm that now holds a calf that left (empty: none joined)
};

bool fPlanCenso(const clsParto& p, clsPlanCenso& plan, clsGranjasUnidad& granjas, clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    const QString madre = p.campos.value(0).trimmed();
    QVector<QVariant> fila;
    bool hay = false;
    if (!con.fPrimeraFila(S("SELECT IdExp FROM HistGana WHERE Codigo = ? ORDER BY CASE WHEN FechaAlta IS NULL THEN 1 ELSE 0 END, "
                                   "FechaAlta DESC, NumRegis DESC"), {madre}, fila, hay)) {
        avisos.pAnadeErrorBD(fErrorConexion(con));
        return false;
    }
    // a dam without history: the calves stay out of the census
    if (!hay || fila.value(0).toString().trimmed().isEmpty()) return true;
    plan.hacer = true;
    plan.granjaMadre = fila.value(0).toString().trimmed();
    QVariant v;
    if (gConEmpresas().fDameValorV(S("SELECT Codigo_oficial FROM Explotaciones WHERE Id = ?"),
                                   {fIdExplotacion(plan.granjaMadre)}, v))
        plan.oficial = v.toString().trimmed();
    if (gConTablas().fDameValorV(S("SELECT Codigo FROM Causas WHERE UPPER(Nombre) LIKE '%NACIMIENTO%' ORDER BY Codigo"),
                                 {}, v))
        plan.causa = v.toString().trimmed();
    // the calves with an exit line in the dam's farm, read at once
    QStringList codigos;
    for (const clsCria& c : p.crias) codigos << c.codigo;
    QSet<QString> salidos;
    const MotorBD motor = con.fMotor();
    if (!fClavesLeidas(con, S("SELECT Codigo FROM HistGana WHERE %1 AND Alta_Baja = 'B' AND IdExp = ?"), S("Codigo"),
                       {fListaTextosJSON(codigos), plan.granjaMadre}, salidos)) {
        avisos.pAnadeErrorBD(fErrorConexion(con));
        return false;
    }
    for (const clsCria& c : p.crias) {
        const bool salio = salidos.contains(fClaveCodigo(c.codigo, motor));
        QString destino;
        if (salio && c.pesoDestete > 0) {
            // the farm that holds it now (its own message when none does); its file joins the
            // connection before the unit, or the calf is passed over
            QString error;
            const QString id = fBuscaExplotacionCrotal(c.codigo, true, error);
            if (!error.isEmpty()) avisos.pAnade(error, S("ERROR"), Icono::Error);
            const QString codigo = fCodigoFicheroExplotacion(id);
            if (!codigo.isEmpty() && granjas.fPrepara({codigo}, avisos)) destino = codigo;
        }
        plan.salida << salio;
        plan.destino << destino;
    }
    return true;
}

const char* kInsertaGanado =
    "INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, FechaAlt, NumAbre, GuiaAlta, PesoCompra, CodMadre, CodPadre, "
    "ExplotaOrigen, ExplotaNacimiento, IdExp, UltPeso, FechaBaj, FechaLote, FecCerti, CausaAlt, Provisional) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* kInsertaLinMadres =
    "INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza, PesoNac, FecDestete, Pureza, "
    "PesoDestete, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* kPrimeraPesada = "UPPER(Descripcion) LIKE '%PRIMERA%'";
const char* kInsertaPesadaDestete =
    "INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES (?, ?, ?, ?, ?, ?, ?)";
QVariantList fFilaPesadaDestete(const QString& explotacion, const QString& animal, const QDate& fecha, double kilos,
                                const QString& codigo) {
    return {explotacion, animal, fFecha(fecha), kilos, QStringLiteral("Primera Pesada (Destete)"), codigo,
            QStringLiteral("1Pes")};
}
QString fActualizaPesadaDestete() {
    return S("UPDATE Pesadas SET Fecha = ?, Kilos = ? WHERE CodAnimal = ? AND IdExp = ? AND ") + S(kPrimeraPesada);
}

// What the calving says of every calf.
struct clsDatosParto {
    QString madre, padre, raza, farm;
    QDate parto;
    int pureza = 0;
};

// A calf's line under its dam.
QVariantList fFilaLinMadres(const clsDatosParto& d, const clsCria& c) {
    return {d.madre, c.codigo.trimmed(), d.parto, c.sexo.left(1), QStringLiteral(""), c.dsoa.trimmed(), d.raza,
            c.pesoNac, fFecha(c.fecDestete), d.pureza, c.pesoDestete, d.farm};
}

// A calf's census row in the farm `g`.
QVariantList fFilaGanado(const clsDatosParto& d, const clsCria& c, const QString& g, const QString& oficial,
                         const QString& causa) {
    const QString crotal = c.codigo.trimmed();
    return {crotal, d.parto, c.sexo.left(1), d.raza, d.parto, crotal.right(4), c.dsoa.trimmed(), c.pesoDestete,
            d.madre, d.padre, oficial, oficial, g, c.pesoDestete, QVariant(), QVariant(), QVariant(), causa,
            QStringLiteral("A")};
}
// Its entry line in the book of `g`.
tLineaHistorico fLineaCria(const clsDatosParto& d, const clsCria& c, const QString& g, const QString& oficial,
                           const QString& causa) {
    tLineaHistorico l;
    l.Codigo = c.codigo.trimmed();
    l.FechaAlta = d.parto;
    l.CausaAlta = causa;
    l.Procedencia = oficial.left(4);
    l.GuiaAlta = c.dsoa.trimmed();
    l.FecNac = d.parto;
    l.Sexo = c.sexo.left(1);
    l.Raza = d.raza;
    l.AltaBaja = S("A");
    l.NumAbre = l.Codigo.right(4);
    l.PesoCompra = c.pesoDestete;
    l.CodMadre = d.madre;
    l.ExplotaOrigen = oficial;
    l.ExplotaNacimiento = oficial;
    l.IdExp = g;
    l.NumUltHoj = 0;
    return l;
}

// A calf already in the census of the farm `g`: its census row and its history lines take
// the calving's values.
bool fActualizaCriaCenso(clsConexionBD& con, const clsDatosParto& d, const clsCria& c, const QString& g) {
    const QVariantList v{c.sexo.left(1), d.raza, c.dsoa.trimmed(), c.pesoDestete, d.padre, c.codigo.trimmed(), g};
    return fHaz(con, S("UPDATE Ganado SET Macho = ?, Raza = ?, GuiaAlta = ?, PesoCompra = ?, CodPadre = ? "
                       "WHERE Codigo = ? AND IdExp = ?"),
                v) &&
           fHaz(con, S("UPDATE HistGana SET Sexo = ?, Raza = ?, GuiaAlta = ?, PesoCompra = ?, CodPadre = ? "
                       "WHERE Codigo = ? AND IdExp = ?"),
                v);
}

// Whether the calves may be written a statement a table: more than one, no code twice (a code
// named twice is written one calf at a time, each step seeing the one before).
bool fCriasEnBloque(const QVector<clsCria>& crias, MotorBD motor) {
    if (crias.size() < 2) return false;
    QSet<QString> vistos;
    for (const clsCria& c : crias) {
        const QString clave = fClaveCodigo(c.codigo.trimmed(), motor);
        if (vistos.contains(clave)) return false;
        vistos.insert(clave);
    }
    return true;
}

// The codes of the calves as a list value.
QString fListaCrias(const QVector<clsCria>& crias, bool recortados) {
    QStringList codigos;
    for (const clsCria& c : crias) codigos << (recortados ? c.codigo.trimmed() : c.codigo);
    return fListaTextosJSON(codigos);
}

// The calf lines of a calving in one statement, and every calf linked to its dam in the census
// and the history in one statement a table: what the calf-by-calf steps write. False at the
// first refusal (the caller's savepoint takes it back).
bool fLineasEnBloque(clsConexionBD& con, const clsDatosParto& d, const QVector<clsCria>& crias) {
    QVector<QVariantList> filas;
    for (const clsCria& c : crias) filas << fFilaLinMadres(d, c);
    if (!fInsertaFilasBloques(con, fCabeceraFilas(S(kInsertaLinMadres)), 12, filas)) return false;
    const QString lista = fListaCrias(crias, false), enLista = fEnListaSQL(con, S("Codigo"));
    return con.fEjecutaEnCache(S("UPDATE Ganado SET CodMadre = ? WHERE %1 AND IdExp = ?").arg(enLista), {d.madre, lista, d.farm}) &&
           con.fEjecutaEnCache(S("UPDATE HistGana SET CodMadre = ? WHERE %1 AND IdExp = ?").arg(enLista), {d.madre, lista, d.farm});
}

// The calves into the census of the farm `g` (none of them with an exit line there): those
// already in it updated, the others inserted in one statement with their book lines through
// one batch. False at the first refusal, `errorLibro` the line writer's (empty for the
// back-end's); the caller's savepoint takes it back.
bool fCensoEnBloque(clsConexionBD& con, const clsDatosParto& d, const QVector<clsCria>& crias, const QString& g,
                    const QString& oficial, const QString& causa, QString& errorLibro) {
    const MotorBD motor = con.fMotor();
    QSet<QString> enCenso;
    if (!fClavesLeidas(con, S("SELECT Codigo FROM Ganado WHERE %1 AND IdExp = ?"), S("Codigo"), {fListaCrias(crias, true), g},
                       enCenso))
        return false;
    QVector<QVariantList> nuevas;
    QVector<tLineaHistorico> lineas;
    for (const clsCria& c : crias) {
        const QString crotal = c.codigo.trimmed();
        if (enCenso.contains(fClaveCodigo(crotal, motor))) {
            if (!fActualizaCriaCenso(con, d, c, g)) return false;
            continue;
        }
        nuevas << fFilaGanado(d, c, g, oficial, causa);
        lineas << fLineaCria(d, c, g, oficial, causa);
    }
    if (!fInsertaFilasBloques(con, fCabeceraFilas(S(kInsertaGanado)), 19, nuevas)) return false;
    clsLoteHistorico libro;
    libro.pAgrupaEnServidor();
    bool ok = true;
    for (tLineaHistorico& l : lineas) {
        libro.pRellena(l, ok, errorLibro);
        if (!ok) return false;
    }
    return libro.fCierra(errorLibro);
}

// The weaning weighings of the calves with a weaning weight, in the farm `g`, as
// pGrabaPesadaDestete writes each: one read of the calves that have one already, those
// updated, the rest inserted in one statement. False at the first refusal (the caller's
// savepoint takes it back).
bool fPesadasEnBloque(clsConexionBD& con, const QString& g, const QString& codigo, const QVector<clsCria>& crias,
                      const QDate& fecha) {
    const MotorBD motor = con.fMotor();
    QVector<clsCria> conPeso;
    for (const clsCria& c : crias)
        if (c.pesoDestete > 0) conPeso << c;
    if (conPeso.isEmpty()) return true;
    QSet<QString> tienen;
    if (!fClavesLeidas(con, S("SELECT CodAnimal FROM Pesadas WHERE %1 AND IdExp = ? AND ") + S(kPrimeraPesada), S("CodAnimal"),
                       {fListaCrias(conPeso, true), g}, tienen))
        return false;
    QVector<QVariantList> nuevas;
    for (const clsCria& c : conPeso) {
        const QString crotal = c.codigo.trimmed();
        if (!tienen.contains(fClaveCodigo(crotal, motor)))
            nuevas << fFilaPesadaDestete(g, crotal, fecha, c.pesoDestete, codigo);
        else if (!fHaz(con, fActualizaPesadaDestete(), {fFecha(fecha), c.pesoDestete, crotal, g}))
            return false;
    }
    return fInsertaFilasBloques(con, fCabeceraFilas(S(kInsertaPesadaDestete)), 7, nuevas);
}

}  // namespace

const QVector<clsCampo>& fCampos() {
    static const QVector<clsCampo> campos = {
        {0, "Codigo Madre...:", "NumMadre", T, 20},
        {1, "Fecha Cubricion:", "FecCubricion", F, 10},
        {2, "Macho.:", "Macho", T, 20},
        {3, "Tipo Cubricion:", "TipoCubricion", T, 3},
        {4, "Fecha Prevista de Parto...:", "FecPrevParto", F, 10},
        {5, "Fecha de Control..:", "FecControl", F, 10},
        {6, "Fecha Parto", "FecParto", F, 10},
        {7, "Vivos", "Vivos", E, 5},
        {8, "Muertos", "Muertos", E, 5},
        {9, "Adoptados", "Adoptados", E, 5},
        {10, "Retirados", "Retirados", E, 5},
        {11, "Raza...:", "Raza", T, 4},
        {12, "Pureza.....:", "Pureza", E, 5},
        {13, "Fecha Aborto:", "FecAborto", F, 10},
        {14, "", "Estado", T, 1},
        {15, "Crotal", "", 0, 20},
        {16, "Sexo", "", 0, 6},
        {17, "D.S.O.A.", "", 0, 18},
        {18, "Peso Nac.", "", 0, 12},
        {19, "Fec. Destete", "", 0, 10},
        {20, "Peso Destete", "", 0, 12},
    };
    return campos;
}

bool fLeeCrias(const QString& madre, const QDate& parto, QVector<clsCria>& crias) {
    crias.clear();
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT CodHijo, Sexo, DSOA, PesoNac, FecDestete, PesoDestete FROM LinMadres "
                                    "WHERE Codigo = ? AND FecNac = ? AND IdExp = ? ORDER BY CodHijo"),
                                  {madre.trimmed(), fFecha(parto), fFarm()}, filas, n))
        return false;
    for (const auto& f : filas) {
        clsCria c;
        c.codigo = f.value(0).toString().trimmed();
        const QString sexo = f.value(1).toString().trimmed();
        c.sexo = sexo.isEmpty() ? QString() : (sexo.toUpper() == S("M") ? S("MACHO") : S("HEMBRA"));
        c.dsoa = f.value(2).toString().trimmed();
        c.pesoNac = f.value(3).toDouble();
        const QDate destete = fFechaDeValor(f.value(4));
        // a date before 1921 stands for none
        c.fecDestete = destete.isValid() && destete.year() > 1920 ? destete : QDate();
        c.pesoDestete = f.value(5).toDouble();
        crias << c;
    }
    return true;
}

bool fExisteServicio(const QString& madre, const QDate& cubricion) {
    return gConFiches().fExiste(S("SELECT NumMadre FROM HistPartos WHERE NumMadre = ? AND FecCubricion = ? AND IdExp = ?"),
                                {madre.trimmed(), fFecha(cubricion), fFarm()});
}

bool fTipoCubricion(const QString& codigo, QString& descripcion) {
    descripcion.clear();
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConTablas().fPrimeraFila(S("SELECT Descripcion FROM TipoCubricion WHERE Codigo = ?"), {codigo.trimmed()}, fila,
                                   hay) ||
        !hay)
        return false;
    descripcion = fila.value(0).toString().trimmed();
    return true;
}

bool fNombreRaza(const QString& codigo, QString& nombre) {
    nombre.clear();
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConTablas().fPrimeraFila(S("SELECT Nombre FROM Razas WHERE Codigo = ?"), {codigo.trimmed()}, fila, hay) || !hay)
        return false;
    nombre = fila.value(0).toString().trimmed();
    return true;
}

QString fMadreDeCria(const QString& codigo) {
    QVariant v;
    if (!gConFiches().fDameValorV(S("SELECT Codigo FROM LinMadres WHERE CodHijo = ? AND IdExp = ?"),
                                  {codigo.trimmed(), fFarm()}, v))
        return QString();
    return v.toString().trimmed();
}

bool fDatosCria(const QString& codigo, QString& sexo, QString& guia, bool& hay) {
    QVector<QVariant> fila;
    hay = false;
    if (!gConFiches().fPrimeraFila(S("SELECT Sexo, GuiaAlta FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'A' AND IdExp = ?"),
                                   {codigo.trimmed(), fFarm()}, fila, hay))
        return false;
    if (!hay) return true;
    sexo = fila.value(0).toString().trimmed();
    guia = fila.value(1).toString().trimmed();
    return true;
}

bool pGrabaPesadaDestete(clsConexionBD& con, const QString& explotacion, const QString& codigo,
                         const QString& animal, const QDate& fecha, double kilos) {
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    QVector<QVariant> fila;
    bool hay = false;
    if (!con.fPrimeraFila(S("SELECT CodAnimal FROM Pesadas WHERE CodAnimal = ? AND IdExp = ? AND %1").arg(S(kPrimeraPesada)),
                          {animal, explotacion}, fila, hay))
        return false;
    const bool ok = hay ? fHaz(con, fActualizaPesadaDestete(), {fFecha(fecha), kilos, animal, explotacion})
                        : fHaz(con, S(kInsertaPesadaDestete), fFilaPesadaDestete(explotacion, animal, fecha, kilos, codigo));
    return ok && unidad.fConfirma();
}

bool fGrabaParto(const clsParto& p, bool incluirCenso, clsAvisos& avisos, std::optional<QString>& codigoPesada) {
    clsConexionBD& con = gConFiches();
    const QString farm = fFarm();
    const QString madre = p.campos.value(0).trimmed();
    const QDate cubricion = fFechaDeTexto(p.campos.value(1));
    const QDate parto = fFechaDeTexto(p.campos.value(6));
    const QString raza = p.campos.value(11).trimmed();
    const QString padre = p.campos.value(2).trimmed();

    // the service row, its values typed
    QStringList columnas;
    QVariantList valores;
    for (int i = 0; i <= UltimoServicio; ++i) {
        const clsCampo& c = fCampos()[i];
        const QString texto = p.campos.value(i).trimmed();
        QVariant v;
        if (c.tipo == E) {
            // counts and purity as whole numbers (halves to the even one)
            v = texto.isEmpty() ? QVariant() : QVariant(int(std::nearbyint(fValorNumero(texto))));
        } else {
            bool correcto = true;
            v = i == 0 ? QVariant(madre) : fValorDeTexto(c.tipo, texto, &correcto);
            if (!correcto) {
                avisos.pAnade(S("Valor no válido para el campo ") + S(c.columna), S("ERROR"), Icono::Error);
                return false;
            }
            if (c.tipo == F && v.isNull()) v = fFecha(QDate());
        }
        columnas << S(c.columna);
        valores << v;
    }

    // before the unit: what the census step needs, and the files of the farms that now hold
    // calves that left joined to the connection (clsGranjasUnidad lives longer than the unit)
    clsGranjasUnidad granjas;
    clsPlanCenso plan;
    if (incluirCenso && !p.crias.isEmpty() && parto.isValid() && !fPlanCenso(p, plan, granjas, avisos)) return false;

    enum class Fallo { Ninguno, BaseDatos, Cria, Codigo, Historico, UltimoParto } fallo = Fallo::Ninguno;
    int error = 0;
    QString descripcion, criaFallida;
    // the steps that failed and were let go: told after the unit
    clsAvisos dejados;
    const auto avisoPesos = [&] { dejados.pAnade(S("Ocurrió un error en la captura de pesos "), S("Error"), Icono::Error); };
    QString errorLibro;
    clsMensajesRetenidos aplazados;
    {
        UnidadTrabajo unidad(con);
        auto falla = [&](clsConexionBD& c, Fallo f = Fallo::BaseDatos) {
            fallo = f;
            error = c.fUltimoError();
            descripcion = c.fUltimaDescripcion();
            return false;
        };
        bool ok = unidad.fValida() || falla(con);
        // 3. the calves of the calving go, to be written again from the grid (also those of the
        // stored calving date, so that a corrected date moves them)
        if (ok && parto.isValid()) {
            ok = con.fEjecuta(S("DELETE FROM LinMadres WHERE Codigo = ? AND FecNac = ? AND IdExp = ?"), {madre, parto, farm}) ||
                 falla(con);
            if (ok && p.partoGuardado.isValid() && p.partoGuardado != parto)
                ok = con.fEjecuta(S("DELETE FROM LinMadres WHERE Codigo = ? AND FecNac = ? AND IdExp = ?"),
                                  {madre, p.partoGuardado, farm}) ||
                     falla(con);
        }
        // 4.1 the service row
        if (ok && p.nueva) {
            QStringList marcas;
            for (int i = 0; i <= columnas.size(); ++i) marcas << S("?");
            ok = con.fEjecuta(S("INSERT INTO HistPartos (%1, IdExp) VALUES (%2)").arg(columnas.join(S(", ")), marcas.join(S(", "))),
                              valores + QVariantList{farm}) ||
                 falla(con);
        } else if (ok) {
            QStringList pares;
            for (const QString& c : columnas) pares << c + S(" = ?");
            ok = con.fEjecuta(S("UPDATE HistPartos SET %1 WHERE NumMadre = ? AND FecCubricion = ? AND IdExp = ?")
                                  .arg(pares.join(S(", "))),
                              valores + QVariantList{madre, fFecha(cubricion), farm}) ||
                 falla(con);
        }
        // 4.2-4.4 the calf lines, each calf linked to its dam in the census and the history:
        // several calves a statement a table in a savepoint; refused, taken back and written
        // calf by calf, which stops at the same calf with the same notice
        const clsDatosParto d{madre, padre, raza, farm, parto, int(std::nearbyint(fValorNumero(p.campos.value(12))))};
        const bool enBloque = fCriasEnBloque(p.crias, con.fMotor());
        bool lineasHechas = false;
        if (ok && parto.isValid() && enBloque) {
            UnidadTrabajo bloque(con);
            lineasHechas = bloque.fValida() && fLineasEnBloque(con, d, p.crias) && bloque.fConfirma();
        }
        for (int i = 0; ok && !lineasHechas && parto.isValid() && i < p.crias.size(); ++i) {
            const clsCria& c = p.crias[i];
            if (!fHaz(con, S(kInsertaLinMadres), fFilaLinMadres(d, c))) {
                criaFallida = c.codigo.trimmed();
                ok = falla(con, Fallo::Cria);
                break;
            }
            ok = (fHaz(con, S("UPDATE Ganado SET CodMadre = ? WHERE Codigo = ? AND IdExp = ?"), {madre, c.codigo, farm}) &&
                  fHaz(con, S("UPDATE HistGana SET CodMadre = ? WHERE Codigo = ? AND IdExp = ?"), {madre, c.codigo, farm})) ||
                 falla(con);
        }
        // 4.5 her last-calving date (not stored: nothing of the save is)
        if (ok) {
            clsMadres m;
            m.mCodMadre = madre;
            ok = m.pUtilFecUltParto() || falla(con, Fallo::UltimoParto);
        }
        // 5. the calves into the census
        if (ok && plan.hacer) {
            const QString g = plan.granjaMadre;
            QString codigo;
            bool conPeso = false;
            for (const clsCria& c : p.crias) conPeso = conPeso || c.pesoDestete > 0;
            if (conPeso && !clsPesadas::fDameCodPesada(con, codigo)) {
                descripcion = con.fUltimaDescripcion();
                fallo = Fallo::Codigo;
                ok = false;
            }
            // several calves, none gone from the farm: the census a statement a table and the
            // weighings together, each in a savepoint (refused: taken back and written calf by
            // calf, as below)
            bool censoHecho = false;
            if (ok && enBloque && !plan.salida.contains(true)) {
                {
                    UnidadTrabajo bloque(con);
                    QString errorBloque;
                    censoHecho = bloque.fValida() &&
                                 fCensoEnBloque(con, d, p.crias, g, plan.oficial, plan.causa, errorBloque) &&
                                 bloque.fConfirma();
                }
                bool pesosHechos = false;
                if (censoHecho) {
                    UnidadTrabajo bloque(con);
                    pesosHechos = bloque.fValida() && fPesadasEnBloque(con, g, codigo, p.crias, parto) && bloque.fConfirma();
                }
                for (int i = 0; censoHecho && !pesosHechos && i < p.crias.size(); ++i) {
                    const clsCria& c = p.crias[i];
                    if (c.pesoDestete > 0 && !pGrabaPesadaDestete(con, g, codigo, c.codigo.trimmed(), parto, c.pesoDestete))
                        avisoPesos();
                }
            }
            for (int i = 0; ok && !censoHecho && i < p.crias.size(); ++i) {
                const clsCria& c = p.crias[i];
                const QString crotal = c.codigo.trimmed();
                if (plan.salida.value(i)) {
                    // it left the farm: its weighing and its dam's records go to the farm that holds it
                    const QString destino = plan.destino.value(i);
                    clsConexionBD* otra = destino.isEmpty() ? nullptr : granjas.fConexion(destino);
                    if (!otra || c.pesoDestete <= 0) continue;
                    if (!pGrabaPesadaDestete(*otra, destino, codigo, crotal, parto, c.pesoDestete)) avisoPesos();
                    QString errorCopia;
                    if (destino != farm && !fCopiaMadreExplotacion(con, *otra, crotal, farm, destino, errorCopia))
                        dejados.pAnade(S("Ocurrió un error en la inserción del histórico de partos del Crotal ") + crotal +
                                           S("\nDeberá introducir estos en la Explotación Destino"),
                                       S("ERROR"), Icono::Error);
                    continue;
                }
                QVector<QVariant> fila;
                bool enCenso = false;
                ok = con.fPrimeraFila(S("SELECT Codigo FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {crotal, g}, fila, enCenso) ||
                     falla(con);
                if (!ok) break;
                if (enCenso) {
                    ok = fActualizaCriaCenso(con, d, c, g) || falla(con);
                } else {
                    ok = fHaz(con, S(kInsertaGanado), fFilaGanado(d, c, g, plan.oficial, plan.causa)) || falla(con);
                    if (!ok) break;
                    tLineaHistorico l = fLineaCria(d, c, g, plan.oficial, plan.causa);
                    GPRellenaHist(l, ok, errorLibro);
                    if (!ok) {
                        fallo = Fallo::Historico;
                        break;
                    }
                }
                if (ok && c.pesoDestete > 0 && !pGrabaPesadaDestete(con, g, codigo, crotal, parto, c.pesoDestete))
                    avisoPesos();
            }
        }
        // 6. all of it, or nothing
        if (ok && !unidad.fConfirma()) falla(con);
    }
    // the messages held while the unit was open, then the save's own
    aplazados.pSuelta();
    switch (fallo) {
    case Fallo::Ninguno:
        avisos.pAnade(dejados);
        return true;
    case Fallo::BaseDatos:
        avisos.pAnadeErrorBD(clsErrorBD::fCon(error, descripcion));
        return false;
    case Fallo::Cria:
        avisos.pAnade(S("Error al introducir el Código del Hijo ") + criaFallida + S("."), S("Error Codigo"), Icono::Error,
                      S("La Actualización no se llevará a cabo."));
        return false;
    case Fallo::Codigo:
        codigoPesada = descripcion;
        return false;
    case Fallo::Historico:
        // the line writer's refusal
        avisos.pAnade(errorLibro, S("ERROR"), Icono::Error);
        return false;
    case Fallo::UltimoParto:
        avisos.pAnade(S("Ocurrió un error en la actualización de fecha último Parto"), S("ERROR"), Icono::Error, descripcion);
        return false;
    }
    return false;
}

bool fBorraParto(const QString& madre, const QDate& cubricion, const QDate& parto, bool conCrias, clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    const QString farm = fFarm();
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        if (ok && conCrias && parto.isValid())
            ok = con.fEjecuta(S("DELETE FROM LinMadres WHERE Codigo = ? AND FecNac = ? AND IdExp = ?"),
                              {madre.trimmed(), parto, farm});
        ok = ok && con.fEjecuta(S("DELETE FROM HistPartos WHERE NumMadre = ? AND FecCubricion = ? AND IdExp = ?"),
                                {madre.trimmed(), fFecha(cubricion), farm});
        if (ok) {
            clsMadres m;
            m.mCodMadre = madre.trimmed();
            ok = m.pUtilFecUltParto();
        }
        ok = ok && unidad.fConfirma();
    }
    if (!ok)
        avisos.pAnade(S("Se ha producido un error al borrar la ficha de la madre. La actualización no se llevará a cabo"),
                      S("ERROR"), Icono::Error);
    return ok;
}

}  // namespace PartosMadre

QString fConsultaPartos(const QString& madre, const QDate& cubricion, bool nueva, const QString& idExp,
                        QVariantList& valores) {
    valores = {madre.trimmed(), nueva ? fFechaBD(QDate()) : fFechaBD(cubricion), idExp};
    return QStringLiteral("SELECT * FROM HistPartos WHERE NumMadre = ? AND FecCubricion = ? AND IdExp = ?");
}

bool fAbrePartos(std::unique_ptr<clsTablaBD>& tabla, const QString& madre, const QDate& cubricion, bool nueva,
                 const QString& idExp, clsErrorBD& error) {
    QVariantList valores;
    const QString sql = fConsultaPartos(madre, cubricion, nueva, idExp, valores);
    if (fAbreTablaBD(tabla, gConFiches(), gConEmpresas(), sql, QStringLiteral("HistPartos"), valores)) return true;
    error = tabla ? clsErrorBD::fCon(tabla->fUltimoError(), tabla->fUltimaDescripcion()) : clsErrorBD{};
    return false;
}

QString fSeleccionServicioNuevo() { return QStringLiteral(" Where NumMadre IS NULL"); }

QString fSeleccionServicio(const QString& madre, const QDate& cubricion) {
    return QStringLiteral(" Where NumMadre = ") + fEntreComillas(madre) + QStringLiteral(" and FecCubricion = ") +
           (cubricion.isValid() ? gConFiches().fFechaSQL(cubricion) : QStringLiteral("Null"));
}
