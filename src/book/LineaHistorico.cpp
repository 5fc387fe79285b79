#include "book/LineaHistorico.h"

#include <QVariantList>
#include <QVector>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "book/ValoresHistorico.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

void pError(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar, 0);
}

constexpr int kNumColumnas = 49;

QString fSentenciaInsercion() {
    QString marcas;
    for (int i = 0; i < kNumColumnas; ++i) marcas += i ? QStringLiteral(", ?") : QStringLiteral("?");
    return S("INSERT INTO HistGana (%1) VALUES (%2)").arg(fColumnasLibro(), marcas);
}

QVariantList fValoresFila(const tLineaHistorico& l, double hoja, double linea, double registro,
                          const QString& numeroExplotacion, const QString& idExp) {
    const bool salida = l.FechaBaja.isValid();
    const QVariant nulo = fFechaBD(QDate());
    return {hoja,
            fFechaBD(l.FechaAlta),
            fTextoLinea(l.CausaAlta, 4),
            fTextoLinea(l.Destino, 4),
            fTextoLinea(l.Codigo, 20),
            fFechaBD(l.FecNac),
            fTextoLinea(l.Sexo, 1),
            fTextoLinea(l.Raza, 4),
            fTextoLinea(l.AltaBaja, 1),
            salida ? fFechaBD(l.FechaBaja) : nulo,
            fTextoLinea(l.CausaBaja, 4),
            fTextoLinea(l.Procedencia, 4),
            linea,
            registro,
            numeroExplotacion,
            fTextoLinea(l.NumLote, 4),
            fFechaBD(l.FechaLote),
            fTextoLinea(l.Observa, 1000),
            l.NumUltHoj,
            salida ? fFechaBD(l.FechaBaja) : fFechaBD(l.FechaAlta),
            0.0,
            0.0,
            fTextoLinea(l.ClavControl, 10),
            fTextoLinea(l.GuiaAlta, 18),
            fTextoLinea(l.GuiaBaja, 18),
            fTextoLinea(l.NumAbre, 10),
            salida ? QStringLiteral("") : fTextoLinea(l.CausaCerti, 1),
            salida ? nulo : fFechaBD(fFechaDeTexto(fTextoLinea(l.FecCerti, 10))),
            salida ? QStringLiteral("") : fTextoLinea(l.NumReg, 5),
            fTextoLinea(l.seCertifica, 1),
            l.PesoCompra,
            l.PrecioCompra,
            l.TotalPeso,
            l.TotalImpor,
            fTextoLinea(l.CodMadre, 20),
            l.Transporte,
            fTextoLinea(l.NumLidia, 20),
            fTextoLinea(l.CodPadre, 20),
            fTextoLinea(l.CodAsoc1, 20),
            fTextoLinea(l.CodAsoc2, 20),
            l.Ganancia,
            l.PesoSalida,
            fTextoLinea(l.ExplotaOrigen, 20),
            fTextoLinea(l.ExplotaNacimiento, 20),
            idExp,
            fTextoLinea(l.SerieLote, 18),
            fTextoLinea(l.Granja, 4),
            fTextoLinea(l.RazaTrabajo, 4),
            fTextoLinea(l.TipoAnimal, 4)};
}

}  // namespace

QString fColumnasLibro() {
    return QStringLiteral(
        "NumHoja, FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, FechaBaja, "
        "CausaBaja, Procedencia, NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, "
        "NumUltHoj, Fecha, Machos, Hembras, ClavControl, GuiaAlta, GuiaBaja, NumAbre, CausaCerti, "
        "FecCerti, NumReg, seCertifica, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, CodMadre, "
        "Transporte, NumLidia, CodPadre, CodAsoc1, CodAsoc2, Ganancia, PesoSalida, ExplotaOrigen, "
        "ExplotaNacimiento, IdExp, SerieLote, Granja, RazaTrabajo, TipoAnimal");
}

void GPRellenaHist(tLineaHistorico& linea, bool& ok) {
    ok = true;
    clsConexionBD& fiches = gConFiches();
    clsConexionBD& tablas = gConTablas();

    // The line's own farm: the one it names, else the working farm.
    QString codigo = fCodigoFicheroExplotacion(fTextoLinea(linea.IdExp, 3));
    if (codigo.isEmpty()) codigo = fCodigoFicheroExplotacion(gConfiguracion().Explotacion.trimmed());
    const QString numeroExplotacion = fIdExplotacion(codigo);

    auto falla = [&](const QString& mensaje) {
        pError(mensaje);
        ok = false;
    };
    auto fallaBD = [&](const clsConexionBD& con) {
        falla(S("Error al insertar el histórico") + QLatin1Char('\r') + con.fUltimaDescripcion());
    };

    // A unit of its own (a savepoint inside the caller's): a refusal below leaves nothing.
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(fiches);
    if (!unidad.fValida()) return fallaBD(fiches);

    // The highest register number of the whole file + 1 (through the index on NumRegis).
    // Writers of one file take their turn: on SQLite the unit's write lock holds the file; on
    // the server the history stays locked until the unit ends, so the number stays the highest
    // until the line is committed. The book first, then the farm's counters: two writers never
    // wait for each other in a circle.
    qint64 siguiente = 0;
    if (!fSiguienteMayor(fiches, S("HistGana"), S("NumRegis"), QString(), {}, siguiente)) {
        if (fiches.fUltimoError() == ErrorBD::Bloqueado) return fallaBD(fiches);
        return falla(S("No existen Datos de contadores de esta Empresa"));
    }
    const double registro = double(siguiente);

    // The farm's counters, locked until the unit ends.
    QVector<QVector<QVariant>> filas;
    if (codigo.isEmpty() ||
        !fLeeBloqueando(tablas, S("SELECT UltHoja, NumOrden, NumLinea FROM ContadorHojas WHERE Explotacion = ?"),
                        {codigo}, filas) ||
        filas.isEmpty()) {
        if (tablas.fUltimoError() == ErrorBD::Bloqueado) return fallaBD(tablas);
        return falla(S("No existen Datos de contadores de esta Empresa"));
    }
    const double ultimaHoja = filas[0].value(0).toDouble();
    const double ultimaLinea = filas[0].value(2).toDouble();

    // A full sheet (exactly 20 lines) sends the line to the next sheet.
    double hoja = ultimaHoja, numLinea = ultimaLinea + 1;
    if (ultimaLinea == kLineasPorHoja) {
        hoja = ultimaHoja + 1;
        numLinea = 1;
    }
    linea.NumHoja = hoja;

    // The counters first, then the line; both statements kept prepared on their connection
    // (a mass entry writes thousands of lines in one unit).
    if (!tablas.fSentencia(S("UPDATE ContadorHojas SET NumOrden = ?, UltHoja = ?, NumLinea = ? WHERE Explotacion = ?"),
                           {registro, hoja, numLinea, codigo}) ||
        tablas.fFilasAfectadas() < 1) {
        if (tablas.fUltimoError() == ErrorBD::Bloqueado) return fallaBD(tablas);
        const QString sentencia = S("UPDATE ContadorHojas SET NumOrden = %1, UltHoja = %2, NumLinea = %3 WHERE Explotacion = '%4'")
                                      .arg(clsConexionBD::fNumeroSQL(registro), clsConexionBD::fNumeroSQL(hoja),
                                           clsConexionBD::fNumeroSQL(numLinea), codigo);
        return falla(S("Error al modificar los contadores de hojas") + QLatin1Char('\r') + S("Módulo GPRellenaHist") +
                     QLatin1Char('\r') + sentencia);
    }
    if (!fiches.fSentencia(fSentenciaInsercion(), fValoresFila(linea, hoja, numLinea, registro, numeroExplotacion, codigo)))
        return fallaBD(fiches);
    if (!unidad.fConfirma()) return fallaBD(fiches);
}
