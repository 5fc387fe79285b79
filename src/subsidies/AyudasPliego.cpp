#include "subsidies/AyudasPliego.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QVariant>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "maintenance/importacion/ImportaInstalacion.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/clsExcell.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QString fDia(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
QString fError(clsConexionBD& con) {
    const QString d = con.fUltimaDescripcion();
    return d.isEmpty() ? fTextoErrorBD(con.fUltimoError()) : d;
}

// Runs `acciones` in one unit of the shared tables; false (rolled back) when any fails.
bool fEnUnidadTablas(const std::function<bool(clsConexionBD&)>& acciones) {
    return fEnUnidadMarcada(gConTablas(), acciones);
}

struct tCandidato {
    QString codigo, codRega, nif, numCerti;
    QDate fechaBaja;
};

QDateTime& gReloj() {
    static QDateTime momento;
    return momento;
}

tLectorAyudas& gLector() {
    static tLectorAyudas lector;
    return lector;
}

const char* const kColumnasLinea[] = {"NumReg", "Orden", "Codigo", "CodRega", "NIF", "FechaBaja", "NumCerti"};

}  // namespace

QDateTime fAhoraAyudas() { return gReloj().isValid() ? gReloj() : QDateTime::currentDateTime(); }
void pFijaRelojAyudas(const QDateTime& momento) { gReloj() = momento; }
void pPonLectorAyudas(const tLectorAyudas& lector) { gLector() = lector; }

// ---- the applicant ----

QString fNifPliego(const QString& tecleado) {
    QString nif = tecleado.trimmed().toUpper();
    pFormateaNif(nif);
    return nif;
}

bool fNifEnPliego(const QString& tecleado, const QString& propio, QString* error) {
    const QString nif = fNifPliego(tecleado);
    const QString suyo = propio.isEmpty() ? QString() : fNifPliego(propio);
    if (!suyo.isEmpty() && suyo == nif) return false;
    bool hay = false;
    if (!gConTablas().fLeeFilas(S("SELECT NIF FROM ParamPliego"), {}, [&](const clsFilaLeida& f) {
            if (fNifPliego(f.fTexto(0)) == nif) hay = true;
            return !hay;
        })) {
        if (error) *error = fError(gConTablas());
        return false;
    }
    return hay;
}

// ---- the generation ----

ResultadoAyudas fGeneraAyudas(tGeneracionAyudas& g) {
    g.numero.clear();
    g.lineas = 0;
    g.mensaje.clear();
    g.rechazadas.clear();
    const auto para = [&](const QString& mensaje) {
        g.mensaje = mensaje;
        return ResultadoAyudas::Parada;
    };

    // the farms, each checked before anything is read or written
    QVector<QVector<QVariant>> granjas;
    long n = 0;
    QString sql = S("SELECT Id, Codigo_Oficial, CIF_Titular FROM Explotaciones");
    QVariantList v;
    if (!g.todas) {
        sql += S(" WHERE Id = ?");
        v << QString::number(gConfiguracion().Explotacion.trimmed().toInt());
    }
    sql += S(" ORDER BY Id");
    if (!gConEmpresas().fDameMatriz(sql, v, granjas, n) && gConEmpresas().fUltimoError() != 0) {
        g.mensaje = fError(gConEmpresas());
        return ResultadoAyudas::Fallo;
    }
    if (granjas.isEmpty()) return para(S("No tiene ninguna explotación dada de alta "));
    struct tGranja {
        QString codigo, oficial, nif;
    };
    QVector<tGranja> visita;
    for (const auto& f : granjas) {
        if (f.value(0).isNull() || f.value(1).isNull() || f.value(2).isNull()) continue;
        tGranja t;
        t.codigo = QStringLiteral("%1").arg(f.value(0).toInt(), 2, 10, QLatin1Char('0'));
        t.oficial = f.value(1).toString().trimmed();
        t.nif = f.value(2).toString().trimmed();
        if (t.oficial.isEmpty()) return para(S("CODIGO DE EXPLOTACIÓN EN BALNCO\nDATO OBLIGATORIO"));
        if (t.nif.isEmpty()) return para(S("CIF DEL TITULAR EN BLANCO\nDATO OBLIGATORIO"));
        pFormateaNif(t.nif);
        visita << t;
    }

    // the applicant
    QVector<QVariant> aplicante;
    bool hayAplicante = false;
    if (!gConTablas().fPrimeraFila(S("SELECT NIF, Denominacion, Fax, Telefono, EMail FROM ParamPliego ORDER BY NIF"), {},
                                   aplicante, hayAplicante)) {
        g.mensaje = fError(gConTablas());
        return ResultadoAyudas::Fallo;
    }
    if (!hayAplicante) return para(S("Debe codificar los Parámetros del Pliego"));

    // every farm's candidates: its certified exits in the dates
    QVector<tCandidato> candidatos;
    const QString seleccion =
        S("SELECT HistGana.Codigo, HistGana.FechaBaja, HistGana.NumReg FROM HistGana WHERE HistGana.Alta_Baja = 'B' "
          "AND HistGana.NumReg IS NOT NULL AND HistGana.NumReg <> '' AND HistGana.FechaBaja >= ? AND "
          "HistGana.FechaBaja < ? AND HistGana.IdExp = ?") +
        g.condiciones + S(" ORDER BY HistGana.Codigo");
    for (int i = 0; i < visita.size(); ++i) {
        if (g.progresoGranjas) g.progresoGranjas(i, int(visita.size()));
        const tGranja& t = visita[i];
        clsVisitaExplotacion visitada;
        if (!visitada.fAbre(t.codigo)) {
            g.mensaje = S("No se puede abrir el fichero de la explotación ") + t.codigo;
            return ResultadoAyudas::Fallo;
        }
        QVariantList valores{g.desde, g.hasta.addDays(1), t.codigo};
        valores << g.valores;
        clsConexionBD& con = visitada.fConexion();
        const bool ok = con.fLeeFilas(seleccion, valores, [&](const clsFilaLeida& f) {
            if (f.fNula(0) || f.fNula(1) || f.fNula(2)) return true;
            tCandidato c;
            c.codigo = f.fTexto(0).trimmed();
            c.fechaBaja = f.fFecha(1);
            c.numCerti = f.fTexto(2).trimmed();
            c.codRega = t.oficial.left(14);
            c.nif = t.nif;
            if (!c.codigo.isEmpty()) candidatos << c;
            return true;
        });
        if (!ok) {
            g.mensaje = fError(con);
            return ResultadoAyudas::Fallo;
        }
        if (g.granjaHecha) g.granjaHecha(t.codigo);
    }
    if (g.progresoGranjas) g.progresoGranjas(int(visita.size()), int(visita.size()));
    if (candidatos.isEmpty()) return ResultadoAyudas::SinDatos;

    // header and lines in one unit
    clsConexionBD& con = gConTablas();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        g.mensaje = fTextoErrorBD(ErrorBD::Bloqueado, con.fUltimaDescripcion());
        return ResultadoAyudas::Fallo;
    }
    pMarcaTransaccion(true);
    const auto escribe = [&]() -> ResultadoAyudas {
        const auto falla = [&] {
            g.mensaje = fError(con);
            return ResultadoAyudas::Fallo;
        };
        // the number over both tables: lines left by an older run never join a new inscription
        qint64 cabecera = 0, linea = 0;
        if (!fSiguienteMayorNumerico(con, S("CabeAyuPAC"), S("NumReg"), QString(), {}, cabecera) ||
            !fSiguienteMayorNumerico(con, S("LineAyuPAC"), S("NumReg"), QString(), {}, linea))
            return falla();
        const QString numero = QStringLiteral("%1").arg(qMax(cabecera, linea), 5, 10, QLatin1Char('0'));
        // the tags already in an inscription, read under the unit's lock
        QSet<QString> tomados;
        if (!con.fLeeFilas(S("SELECT Codigo FROM LineAyuPAC"), {}, [&](const clsFilaLeida& f) {
                tomados.insert(f.fTexto(0).trimmed().toUpper());
                return true;
            }))
            return falla();
        const int total = int(candidatos.size());
        int orden = 0;
        for (int i = 0; i < total; ++i) {
            const tCandidato& c = candidatos[i];
            if (g.progreso) g.progreso(i, total, c.codigo);
            const QString clave = c.codigo.toUpper();
            if (tomados.contains(clave)) continue;
            UnidadTrabajo lineaUnidad(con);
            const bool ok = lineaUnidad.fValida() &&
                            con.fEjecutaEnCache(S("INSERT INTO LineAyuPAC (NumReg, Orden, Codigo, CodRega, NIF, "
                                                  "FechaBaja, NumCerti) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                                {numero, orden + 1, c.codigo, c.codRega, c.nif, c.fechaBaja,
                                                 c.numCerti}) &&
                            lineaUnidad.fConfirma();
            if (!ok) {
                // the line refused alone: the run goes on
                g.rechazadas << c.codigo + S(": ") + fError(con);
                lineaUnidad.pAnula();
                continue;
            }
            tomados.insert(clave);
            ++orden;
        }
        if (g.progreso) g.progreso(total, total, QString());
        if (orden == 0) return ResultadoAyudas::SinDatos;
        const QDateTime ahora = fAhoraAyudas();
        const auto texto = [&](int k) { return aplicante.value(k).isNull() ? QString() : aplicante.value(k).toString(); };
        if (!con.fEjecuta(S("INSERT INTO CabeAyuPAC (NumReg, Fecha, Hora, NIF, Denominacion, Fax, Telefono, EMail, "
                            "Enviado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'N')"),
                          {numero, ahora.date(), ahora.time().toString(S("HH:mm")), texto(0), texto(1), texto(2),
                           texto(3), texto(4)}))
            return falla();
        g.numero = numero;
        g.lineas = orden;
        return ResultadoAyudas::Generada;
    };
    ResultadoAyudas r = escribe();
    if (r == ResultadoAyudas::Generada && !unidad.fConfirma()) {
        g.mensaje = fError(con);
        r = ResultadoAyudas::Fallo;
    }
    if (r != ResultadoAyudas::Generada) {
        unidad.pAnula();
        g.numero.clear();
        g.lineas = 0;
    }
    pMarcaTransaccion(false);
    return r;
}

// ---- the query ----

bool fInscripcionesAyuda(QVector<tInscripcionAyuda>& inscripciones, clsErrorBD& error) {
    inscripciones.clear();
    const bool ok = gConTablas().fLeeFilas(
        S("SELECT NumReg, Fecha, Hora, NIF, Denominacion, Enviado FROM CabeAyuPAC ORDER BY NumReg"), {},
        [&](const clsFilaLeida& f) {
            inscripciones << tInscripcionAyuda{f.fTexto(0).trimmed(), f.fFecha(1),           f.fTexto(2).trimmed(),
                                               f.fTexto(3),           f.fTexto(4).trimmed(), f.fTexto(5).trimmed()};
            return true;
        });
    if (!ok) error = fErrorConexion(gConTablas());
    return ok;
}

bool fLineasAyuda(const QString& numero, QVector<tLineaAyuda>& lineas, clsErrorBD& error) {
    lineas.clear();
    QString anterior, nombre;
    const bool ok = gConTablas().fLeeFilas(
        S("SELECT Orden, Codigo, CodRega, NIF, FechaBaja, NumCerti FROM LineAyuPAC WHERE NumReg = ? ORDER BY CodRega, "
          "Codigo"),
        {numero}, [&](const clsFilaLeida& f) {
            tLineaAyuda l;
            l.orden = f.fTexto(0).toInt();
            l.codigo = f.fTexto(1).trimmed();
            l.codRega = f.fTexto(2).trimmed();
            l.nif = f.fTexto(3);
            l.fechaBaja = f.fFecha(4);
            l.numCerti = f.fTexto(5).trimmed();
            if (lineas.isEmpty() || l.codRega != anterior) {
                anterior = l.codRega;
                // a code no farm has is a group of its own, under the code
                nombre = l.codRega;
                QString hallado;
                if (gConEmpresas().fDameValor(S("SELECT Nombre FROM Explotaciones WHERE Codigo_oficial = ?"),
                                              {l.codRega}, hallado) &&
                    !hallado.trimmed().isEmpty())
                    nombre = hallado.trimmed();
            }
            l.granja = nombre;
            lineas << l;
            return true;
        });
    if (!ok) error = fErrorConexion(gConTablas());
    return ok;
}

bool fBorraInscripcion(const QString& numero) {
    return fEnUnidadTablas([&](clsConexionBD& con) {
        return con.fEjecuta(S("DELETE FROM CabeAyuPAC WHERE NumReg = ?"), {numero}) &&
               con.fEjecuta(S("DELETE FROM LineAyuPAC WHERE NumReg = ?"), {numero});
    });
}

bool fQuitaLineaAyuda(const QString& numero, const QString& codigo) {
    return fEnUnidadTablas([&](clsConexionBD& con) {
        return con.fEjecuta(S("DELETE FROM LineAyuPAC WHERE NumReg = ? AND Codigo = ?"), {numero, codigo}) &&
               con.fFilasAfectadas() == 1;
    });
}

// ---- the import ----

bool fEsFicheroTablas(const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName().toUpper();
    return nombre == S("TABLAS.MDB") || nombre == S("TABLAS.DB");
}

QString fMensajeNoTablas() { return S("DEBE ELEJIR TABLAS.MDB"); }
QString fMensajeNoAbre(const QString& ruta) { return S("Ocurrió un error al abrir el Fichero ") + ruta; }

namespace {

// The source's shared-tables file attached read-only to a connection of its own (an older
// installation's .mdb staged first), its path bound, never written into SQL.
class clsOrigenAyudas {
public:
    bool fAbre(const QString& ruta, QString& error) {
        error = fMensajeNoAbre(ruta);
        if (!fEsFicheroTablas(ruta) || !QFileInfo(ruta).isFile()) return false;
        m_origen.pPonCarpeta(QFileInfo(ruta).absolutePath());
        if (gLector()) m_origen.pPonLector(gLector());
        QString sqlite, motivo;
        if (!m_origen.fPrepara(S("Tablas"), sqlite, motivo)) return false;
        if (!m_trabajo.isValid() || !m_con.fCreaBD(m_trabajo.filePath(S("lectura.db")))) return false;
        if (!m_con.fAdjuntaSoloLectura(sqlite, &m_alias)) return false;
        const QStringList columnas = fColumnasTabla(m_con, m_alias, S("LineAyuPAC"));
        for (const char* c : kColumnasLinea)
            if (!columnas.contains(S(c), Qt::CaseInsensitive)) return false;
        error.clear();
        return true;
    }
    QString fTabla() const { return m_alias + S(".LineAyuPAC"); }
    clsConexionBD& fConexion() { return m_con; }

private:
    clsOrigenInstalacion m_origen;
    QTemporaryDir m_trabajo;
    clsConexionBD m_con;
    QString m_alias;
};

}  // namespace

bool fNumerosOrigenAyudas(const QString& ruta, QStringList& numeros, QString& error) {
    numeros.clear();
    clsOrigenAyudas origen;
    if (!origen.fAbre(ruta, error)) return false;
    const bool ok = origen.fConexion().fLeeFilas(
        S("SELECT DISTINCT NumReg FROM ") + origen.fTabla() + S(" WHERE NumReg IS NOT NULL ORDER BY NumReg"), {},
        [&](const clsFilaLeida& f) {
            numeros << f.fTexto(0).trimmed();
            return true;
        });
    if (!ok) error = fMensajeNoAbre(ruta);
    return ok;
}

bool fImportaAyudas(tImportacionAyudas& im) {
    im.copiadas = im.saltadas = 0;
    clsOrigenAyudas origen;
    if (!origen.fAbre(im.ruta, im.error)) return false;
    QVector<tCandidato> lineas;
    bool cabe = true;
    const bool leido = origen.fConexion().fLeeFilas(
        S("SELECT Codigo, CodRega, NIF, FechaBaja, NumCerti FROM ") + origen.fTabla() +
            S(" WHERE NumReg = ? ORDER BY Orden"),
        {im.origen}, [&](const clsFilaLeida& f) {
            tCandidato c;
            c.codigo = f.fTexto(0).trimmed();
            c.codRega = f.fTexto(1).trimmed();
            c.nif = f.fTexto(2);
            c.fechaBaja = f.fFecha(3);
            c.numCerti = f.fTexto(4).trimmed();
            // checked against our columns before anything is written
            if (c.codigo.isEmpty() || c.codigo.size() > 14 || c.codRega.size() > 14 || c.nif.size() > 10 ||
                c.numCerti.size() > 5)
                cabe = false;
            lineas << c;
            return cabe;
        });
    if (!leido || !cabe) {
        im.error = fMensajeNoAbre(im.ruta);
        return false;
    }
    const bool ok = fEnUnidadTablas([&](clsConexionBD& con) {
        QVector<QVector<QVariant>> filas;
        if (!fLeeBloqueando(con, S("SELECT Codigo, Orden FROM LineAyuPAC WHERE NumReg = ?"), {im.destino}, filas))
            return false;
        QSet<QString> tiene;
        int orden = 0;
        for (const auto& f : filas) {
            tiene.insert(f.value(0).toString().trimmed().toUpper());
            orden = qMax(orden, f.value(1).toInt());
        }
        const int total = int(lineas.size());
        for (int i = 0; i < total; ++i) {
            if (im.progreso) im.progreso(i, total);
            const tCandidato& c = lineas[i];
            if (tiene.contains(c.codigo.toUpper())) {
                ++im.saltadas;
                continue;
            }
            if (!con.fEjecutaEnCache(S("INSERT INTO LineAyuPAC (NumReg, Orden, Codigo, CodRega, NIF, FechaBaja, "
                                       "NumCerti) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                     {im.destino, ++orden, c.codigo, c.codRega, c.nif,
                                      c.fechaBaja.isValid() ? QVariant(c.fechaBaja) : QVariant(), c.numCerti}))
                return false;
            tiene.insert(c.codigo.toUpper());
            ++im.copiadas;
        }
        if (im.progreso) im.progreso(total, total);
        return true;
    });
    if (!ok) {
        im.error = fError(gConTablas());
        im.copiadas = im.saltadas = 0;
    }
    return ok;
}

// ---- the administration's file ----

QString fRutaFicheroAdministracion() {
    return QDir(fCarpetaPrograma()).filePath(S("BDatos/Access2003_Listado_animales_pliegos_vacuno_2006.xlsx"));
}

ResultadoFichero fGeneraFicheroAdministracion(const QString& numero, const QString& ruta, const QDateTime& momento,
                                              QString& mensaje) {
    mensaje.clear();
    QVector<QVariant> c;
    bool hay = false;
    if (!gConTablas().fPrimeraFila(S("SELECT NIF, Denominacion, Fax, Telefono, EMail, Enviado, Fecha FROM CabeAyuPAC "
                                     "WHERE NumReg = ?"),
                                   {numero}, c, hay) ||
        !hay) {
        mensaje = S("No se puede abrir el fichero de cabeceras de envio");
        return ResultadoFichero::SinCabecera;
    }
    // a sent flag that is not 'N' counts as sent
    if (c.value(5).isNull() || c.value(5).toString().trimmed().toUpper() == S("S")) {
        mensaje = S("La inscripcion ") + numero + S(" ya ha sido enviada con fecha ") + fDia(fFechaDeValor(c.value(6)));
        return ResultadoFichero::YaEnviada;
    }
    const auto texto = [&](int k) { return c.value(k).isNull() ? QString() : c.value(k).toString(); };
    // the two tables as two sheets, row 1 their column names
    clsExcell libro;
    libro.mSinAviso = true;  // the failure is told with the inscription's own message
    libro.LPNuevoLibro();
    libro.LPNombreHoja(S("IDENTIFICACION PLIEGO"));
    const QVariantList cabecera{S("FECHA_ENVIO"), S("HORA"), S("NIF_CIF_P"), S("DENOMINACIÓN_P"), S("FAX_P"),
                                S("TELEFONO_P"), S("EMAIL_P")};
    const QVariantList datos{momento.date(), momento.time().toString(S("HH:mm")), texto(0), texto(1), texto(2),
                             texto(3), texto(4)};
    for (int k = 0; k < cabecera.size(); ++k) {
        libro.pPonValorTipado(1, k + 1, cabecera[k]);
        libro.pPonValorTipado(2, k + 1, datos[k]);
    }
    libro.LPNuevaHoja(S("DATOS ANIMALES"));
    int fila = 1;
    for (const char* t : {"NUMERO_ORDEN", "COD_CROTAL", "COD_REGA", "NIF_CIF_T"}) libro.pPonValorTipado(1, fila++, S(t));
    fila = 1;
    if (!gConTablas().fLeeFilas(S("SELECT Orden, Codigo, CodRega, NIF FROM LineAyuPAC WHERE NumReg = ? ORDER BY Orden"),
                                {numero}, [&](const clsFilaLeida& f) {
                                    ++fila;
                                    libro.pPonValorTipado(fila, 1, f.fTexto(0).toInt());
                                    for (int k = 1; k <= 3; ++k) libro.pPonValorTipado(fila, k + 1, f.fTexto(k));
                                    return true;
                                })) {
        mensaje = fError(gConTablas());
        return ResultadoFichero::Fallo;
    }
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    if (!libro.pGrabaLibro(ruta)) {
        mensaje = fMensajeNoAbre(ruta);
        return ResultadoFichero::Fallo;
    }
    // sent only once the file holds the whole inscription
    if (!fEnUnidadTablas([&](clsConexionBD& con) {
            return con.fEjecuta(S("UPDATE CabeAyuPAC SET Fecha = ?, Hora = ?, Enviado = 'S' WHERE NumReg = ?"),
                                {momento.date(), momento.time().toString(S("HH:mm")), numero});
        })) {
        mensaje = fError(gConTablas());
        return ResultadoFichero::Fallo;
    }
    return ResultadoFichero::Generado;
}
