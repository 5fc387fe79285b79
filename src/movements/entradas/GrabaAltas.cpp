#include "common/Avisos.h"
#include "movements/entradas/GrabaAltas.h"

#include <QDate>
#include <QSet>

#include "breeding/clsMadres.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/modConexiones.h"
#include "feeding/clsPesadas.h"
#include "book/LineaHistorico.h"
#include "book/ServiciosLibro.h"
#include "herd/clsCorrales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "schema/ColumnasAnimal.h"

namespace {

// A save's errors as the window is to show them: the message under "ERROR", the smaller text under it.
auto fErrores(clsAvisos& avisos) {
    return [&avisos](const QString& mensaje, const QString& texto = QString()) {
        avisos.pAnade(mensaje, S("ERROR"), Icono::Error, texto);
    };
}

QDate fFecha(const QString& texto) { return QDate::fromString(texto.trimmed(), S("dd/MM/yyyy")); }
QVariant fFechaONulo(const QString& texto) {
    const QDate d = fFecha(texto);
    return d.isValid() ? QVariant(d) : QVariant();
}

// A new animal's census row: the entry's values bound in this order (its census sheet last, when
// the entry gives it), no exit, no certification, every other column empty (the birth farm as
// the table has it).
QString fSqlAltaCenso(bool conHoja) {
    clsCopiaAnimal c = clsCopiaAnimal::fVacia(TablaAnimal::Censo);
    c.fSin(S("ExplotaNacimiento")).fSin(S("NumHojCens"));
    for (const char* propia : {"Codigo", "FechaNac", "Macho", "Raza", "NumLote", "FechaLote", "NumAbre", "ClavControl",
                               "GuiaAlta", "FechaAlt", "CausaAlt", "Procedencia", "Observa", "Provisional", "PesoCompra",
                               "PrecioCompra", "TotalPeso", "TotalImpor", "Transporte", "CodMadre", "ExplotaOrigen",
                               "Ganancia", "PesoSalida", "IdExp", "TipoAnimal", "RazaTrabajo", "SerieLote", "Granja"})
        c.fPon(S(propia), S("?"));
    c.fPon(S("seCertifica"), S("'N'"));
    if (conHoja) c.fPon(S("NumHojCens"), S("?"));
    return S("INSERT INTO Ganado (%1) VALUES (%2)").arg(c.fDestino(), c.fValoresMarcados());
}
const QString& fInsertaGanado() {
    static const QString sql = fSqlAltaCenso(false);
    return sql;
}
// The same row with its census sheet.
const QString& fInsertaConHoja() {
    static const QString sql = fSqlAltaCenso(true);
    return sql;
}

tLineaHistorico fLineaHistorico(const tCabeceraAlta& c, const tLineaAlta& l, const tValoresAlta& v,
                                const QString& sexo, const QDate& fechaLote) {
    tLineaHistorico h;
    h.Codigo = l.Codigo.trimmed();
    h.FechaAlta = fFecha(c.FechaAlt);
    h.CausaAlta = c.CausaAlt.trimmed();
    h.Procedencia = c.Procedencia.trimmed();
    h.GuiaAlta = l.GuiaAlta.trimmed();
    h.Sexo = sexo;
    h.FecNac = fFecha(l.FechaNac);
    h.Raza = l.Raza.trimmed();
    h.AltaBaja = S("A");
    h.NumLote = l.NumLote.trimmed();
    h.FechaLote = fechaLote;
    h.Observa = c.Observa;
    h.NumUltHoj = 0;
    h.ClavControl = l.ClavControl.trimmed();
    h.NumAbre = l.NumAbre.trimmed();
    h.seCertifica = S("N");
    h.PesoCompra = v.PesoCompra;
    h.PrecioCompra = v.PrecioCompra;
    h.TotalPeso = v.TotalPeso;
    h.TotalImpor = v.TotalImpor;
    h.CodMadre = l.CodMadre;
    h.Transporte = v.Transporte;
    h.ExplotaOrigen = l.ExplotaOrigen;
    h.Ganancia = l.Ganancia;
    h.PesoSalida = l.PesoSalida;
    h.SerieLote = c.SerieLote.trimmed();
    h.IdExp = l.IdExp.trimmed();
    h.Granja = c.Granja.trimmed();
    h.RazaTrabajo = l.RazaTrabajo;
    h.TipoAnimal = l.TipoAnimal;
    return h;
}

}  // namespace

QString fCodigoGranjaAlta(const QString& texto) {
    const QString t = texto.trimmed();
    bool numero = false;
    const int n = t.toInt(&numero);
    if (!numero || t.isEmpty() || t.size() > 2 || n < 0) return QString();
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

tValoresAlta fValoresAlta(const tCabeceraAlta& c, int animales) {
    tValoresAlta v;
    if (c.PesoTotal != 0 && animales != 0) {
        v.PesoCompra = c.PesoTotal / animales;
        v.PrecioCompra = c.Importe / animales;
        v.TotalPeso = c.PesoTotal;
        v.TotalImpor = c.Importe;
    }
    if (c.Transporte != 0 && animales != 0) v.Transporte = c.Transporte / animales;
    return v;
}

bool fCompruebaLineasAlta(const QVector<tLineaAlta>& lineas, clsAvisos& avisos) {
    const auto pError = fErrores(avisos);
    for (const tLineaAlta& l : lineas) {
        const QString codigo = l.Codigo.trimmed();
        if (!fFecha(l.FechaNac).isValid()) {
            pError(S("La Fecha de Nacimiento es un campo Obligatorio"), codigo);
            return false;
        }
        const QString sexo = l.Sexo.trimmed().toUpper();
        if (sexo != QLatin1String("MACHO") && sexo != QLatin1String("HEMBRA")) {
            pError(S("Sexo Incorrecto"), codigo);
            return false;
        }
        if (fCodigoGranjaAlta(l.IdExp).isEmpty()) {
            pError(S("Explotacion Incorrecta"), codigo);
            return false;
        }
    }
    return true;
}

bool pGrabaAltas(const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas, int animales,
                 const clsColeccion<clsGastosComunes>& gastos, clsAvisos& avisos,
                 const std::function<void(int)>& progreso) {
    const auto pError = fErrores(avisos);
    if (lineas.isEmpty() || !fCompruebaLineasAlta(lineas, avisos)) return false;

    // The farms of the lines, in list order, each once.
    QStringList granjas;
    for (const tLineaAlta& l : lineas) {
        const QString g = fCodigoGranjaAlta(l.IdExp);
        if (!granjas.contains(g)) granjas << g;
    }
    clsGranjasUnidad farms;
    if (!farms.fPrepara(granjas, avisos)) return false;
    // Every line takes a weighing code of its farm's file: a save the codes left cannot cover
    // is refused before it starts.
    const bool pesadas = c.PrimeraPesada && c.PesoTotal != 0;
    if (pesadas)
        for (const QString& g : granjas) {
            int necesarios = 0, libres = 0;
            for (const tLineaAlta& l : lineas) necesarios += fCodigoGranjaAlta(l.IdExp) == g ? 1 : 0;
            clsConexionBD* con = farms.fConexion(g);
            clsConexionBD& leida = con ? *con : farms.fPropia();
            if (clsPesadas::fQuedanCodigos(leida, necesarios, libres)) continue;
            if (libres < 0) pError(leida.fUltimaDescripcion(), S("Se Produjo un error en la Insercion de Pesadas"));
            else clsPesadas::pAvisoSinCodigos(libres, necesarios, avisos);
            return false;
        }

    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(farms.fPropia());
    if (!unidad.fValida()) {
        pError(farms.fPropia().fUltimaDescripcion());
        return false;
    }
    auto fallaBD = [&](const clsConexionBD& con, const QString& texto = QString()) {
        const QString descripcion = con.fUltimaDescripcion();
        unidad.pAnula();
        pError(descripcion.isEmpty() ? texto : descripcion, descripcion.isEmpty() ? QString() : texto);
        return false;
    };
    auto falla = [&](const QString& mensaje = QString(), const QString& texto = QString()) {
        unidad.pAnula();
        if (!mensaje.isEmpty()) pError(mensaje, texto);
        return false;
    };

    tValoresAlta v = fValoresAlta(c, animales);
    if (c.SumaGuia) {
        // the totals of the guide's batches already in the book
        QVector<QVariant> previa;
        bool hay = false;
        if (!farms.fPropia().fPrimeraFila(S("SELECT TotalPeso, TotalImpor, transporte FROM HistGana WHERE Alta_Baja = 'A' "
                                            "AND GuiaAlta = ? AND IdExp = ? ORDER BY NumRegis"),
                                          {lineas.first().GuiaAlta.trimmed(), granjas.first()}, previa, hay))
            return fallaBD(farms.fPropia());
        if (hay) {
            v.TotalPeso += previa.value(0).toDouble();
            v.TotalImpor += previa.value(1).toDouble();
            v.Transporte += previa.value(2).toDouble();
        }
    }
    const QDate hoy = QDate::currentDate();
    const QVariant fechaAlta = fFechaONulo(c.FechaAlt);
    const QString provisional = c.Definitiva ? S("A") : S("P");
    QList<QPair<QString, QString>> guias;  // guide and farm of the definitive lines
    clsLoteHistorico libro;                 // the book's counters taken once for the guide
    clsCodigosPesada codigosPesada;         // each farm's weighing code read once, then numbered

    // The animals no row of their farm's file names yet (no census row, pen period or book line,
    // and once in the save): their rows are written as they end, the book line first for the
    // census sheet, with no look-up and nothing corrected afterwards. The others as one by one.
    QSet<QString> conFilas;
    for (const QString& g : granjas) {
        QStringList codigos;
        for (const tLineaAlta& l : lineas)
            if (fCodigoGranjaAlta(l.IdExp) == g) codigos << l.Codigo.trimmed();
        clsConexionBD& con = farms.fActiva(g);
        if (!fCodigosPresentes(con, S("Ganado"), g, codigos, conFilas) ||
            !fCodigosPresentes(con, S("Corrales"), QString(), codigos, conFilas) ||
            !fCodigosPresentes(con, S("HistGana"), g, codigos, conFilas))
            return fallaBD(con);
    }

    for (int i = 0; i < lineas.size(); ++i) {
        const tLineaAlta& l = lineas[i];
        const QString granja = fCodigoGranjaAlta(l.IdExp);
        clsConexionBD& con = farms.fActiva(granja);
        const QString codigo = l.Codigo.trimmed();
        const QString sexo = l.Sexo.trimmed().toUpper() == QLatin1String("MACHO") ? S("M") : S("H");
        const QString lote = l.NumLote.trimmed();
        const QDate fechaLote = lote.isEmpty() ? QDate() : hoy;
        const bool nuevo = !conFilas.contains(codigo.toUpper());
        conFilas.insert(codigo.toUpper());
        const double kilosPesada = c.PesoTotal / lineas.size();

        // the pen period and the book line (a new animal's before its census row)
        tLineaHistorico h;
        auto libroYCorral = [&]() {
            h = fLineaHistorico(c, l, v, sexo, fechaLote);
            if (!lote.isEmpty()) {
                clsCorrales corral;
                corral.mCodigo(codigo);
                corral.mLote(lote);
                corral.mFecAlta(fechaLote.toString(S("dd/MM/yyyy")));
                corral.mExplo(granja);
                const QString desde = fechaLote.toString(S("dd/MM/yyyy"));
                clsAvisos avisos;
                const bool abierto = nuevo ? corral.fAbrePrimerLote(lote, codigo, desde, con, avisos)
                                           : corral.fActuLote(lote, codigo, desde, con, avisos);
                for (const clsDialogo& d : avisos.fSuelta()) retenidos.fMuestra(d);  // held with the save's own notices
                if (!abierto) return false;
            }
            bool ok = false;
            QString errorLibro;
            libro.pRellena(h, ok, errorLibro);
            if (!ok) {
                pError(errorLibro);
                return false;
            }
            const QPair<QString, QString> guia{l.GuiaAlta.trimmed(), granja};
            if (!guias.contains(guia)) guias << guia;
            return true;
        };
        const bool hojaEnFila = nuevo && c.Definitiva;
        if (hojaEnFila && !libroYCorral()) return falla();

        // a new animal's census row with its first weighing's purchase weight and its sheet
        QVariantList fila{codigo, fFechaONulo(l.FechaNac), sexo, l.Raza.trimmed(), lote,
                          fechaLote.isValid() ? QVariant(fechaLote) : QVariant(), l.NumAbre.trimmed(),
                          l.ClavControl.trimmed(), l.GuiaAlta.trimmed(), fechaAlta, c.CausaAlt.trimmed(),
                          c.Procedencia.trimmed(), c.Observa, provisional,
                          nuevo && pesadas ? kilosPesada : v.PesoCompra, v.PrecioCompra, v.TotalPeso, v.TotalImpor,
                          v.Transporte, l.CodMadre, l.ExplotaOrigen, l.Ganancia, l.PesoSalida, granja, l.TipoAnimal,
                          l.RazaTrabajo, c.SerieLote.trimmed(), c.Granja.trimmed()};
        if (hojaEnFila) fila << h.NumHoja;
        // (the statements stay prepared on the farm's connection, line after line)
        if (!con.fEjecutaEnCache(hojaEnFila ? fInsertaConHoja() : fInsertaGanado(), fila) ||
            con.fFilasAfectadas() != 1) {
            const QString d = con.fUltimaDescripcion();
            return falla(d.isEmpty() ? S("No se ha podido añadir el animal al censo") : d, codigo);
        }

        if (!l.CodMadre.trimmed().isEmpty()) {
            clsMadres madre;
            madre.mCodMadre = l.CodMadre;
            madre.mCodHijo = codigo;
            madre.mFecAlta = c.FechaAlt.trimmed();
            madre.mFecNac = l.FechaNac.trimmed();
            madre.mIdExp = granja;
            if (!madre.fAnadeMadres()) {
                for (const QString& e : madre.pSueltaErrores()) pError(e);
                return falla();
            }
        }

        if (pesadas) {
            clsPesadas pesada;
            pesada.mFecAlta = c.FechaAlt.trimmed();
            pesada.mGuiaAlta = l.GuiaAlta.trimmed();
            pesada.mIdExp = granja;
            QString lotePesada = lote;
            if (!pesada.pInsertaPesadaEnLote(codigosPesada, granja, codigo, c.FechaAlt.trimmed(), kilosPesada,
                                             S("Primera Pesada"), lotePesada, !nuevo)) {
                const QString d = con.fUltimaDescripcion();
                const QString texto = S("Se Produjo un error en la Insercion de Pesadas");
                if (!d.isEmpty()) return falla(d, texto);
                // no statement failed: another user took the codes left since the count
                int libres = 0;
                if (!clsPesadas::fQuedanCodigos(con, 1, libres) && libres == 0) {
                    unidad.pAnula();
                    clsPesadas::pAvisoSinCodigos(0, int(lineas.size()) - i, avisos);
                    return false;
                }
                return falla(texto);
            }
        }

        if (c.Definitiva && !hojaEnFila) {
            if (!libroYCorral()) return falla();
            if (!con.fEjecutaEnCache(S("UPDATE Ganado SET NumHojCens = ? WHERE Codigo = ? AND IdExp = ?"),
                                     {h.NumHoja, codigo, granja}) ||
                con.fFilasAfectadas() < 1)
                return falla(c.MensajeHojaCenso, codigo);
        }
        if (progreso) progreso(i + 1);
    }
    QString errorLibro;
    if (!libro.fCierra(errorLibro)) {
        pError(errorLibro);
        return falla();
    }

    // Every census row of the guide carries the combined totals.
    if (c.SumaGuia) {
        clsConexionBD& con = farms.fActiva(granjas.first());
        if (!con.fEjecuta(S("UPDATE Ganado SET TotalPeso = ?, TotalImpor = ? WHERE GuiaAlta = ? AND IdExp = ?"),
                          {v.TotalPeso, v.TotalImpor, lineas.first().GuiaAlta.trimmed(), granjas.first()}))
            return fallaBD(con);
    }
    // Every entry line of each guide and farm carries this save's totals.
    for (const auto& g : guias) {
        clsConexionBD& con = farms.fActiva(g.second);
        if (!con.fEjecuta(S("UPDATE HistGana SET TotalPeso = ?, TotalImpor = ? WHERE Alta_Baja = 'A' AND GuiaAlta = ? "
                            "AND IdExp = ?"),
                          {v.TotalPeso, v.TotalImpor, g.first, g.second}))
            return fallaBD(con);
    }

    // The totals of each farm of the lines, counted once.
    for (const QString& granja : granjas) {
        QString mensaje, texto;
        if (!fRecuentaExplotacion(farms.fActiva(granja), granja, mensaje, texto)) return falla(mensaje, texto);
    }

    // The entry costs, once for the N animals, each record into its own farm.
    farms.fActiva(gConfiguracion().Explotacion.trimmed());
    clsGastosComunes imputador;
    imputador.iTotAni = qint32(animales);
    if (!imputador.fImputaGastos(gastos)) {
        avisos.pAnade(imputador.fAvisos());  // before the save's own refusal
        return falla(imputador.fDescripcionError().isEmpty() ? QString() : imputador.fDescripcionError());
    }

    if (!unidad.fConfirma()) {
        pError(farms.fPropia().fUltimaDescripcion());
        return false;
    }
    return true;
}
