#include "subsidies/SolicitudPrimas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QVariantList>

#include "book/ServiciosLibro.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "subsidies/PrimaCyL.h"
#include "subsidies/SeleccionPrimas.h"
#include "subsidies/TemporalesPrimas.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }

QVariant fFechaONulo(const QVariant& v) {
    const QDate d = fFechaDeValor(v);
    return d.isValid() ? QVariant(d) : QVariant();
}

// The columns copied from the exit line, in the order of the insert below.
const char* const kColumnasLinea =
    "FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, FechaBaja, CausaBaja, Procedencia, "
    "NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, NumUltHoj, Machos, Hembras, ClavControl, "
    "GuiaAlta, GuiaBaja, NumAbre, NumHoja";
constexpr int kLineaFechaLote = 15, kLineaGuiaBaja = 22, kLineaNumHoja = 24, kLineaFecNac = 4, kLineaFechaBaja = 8;

bool fFalla(clsConexionBD& con, int& error, QString& descripcion) {
    error = con.fUltimoError() ? con.fUltimoError() : 3146;
    descripcion = con.fUltimaDescripcion();
    return false;
}

void pImprime(const QString& plantilla, const QStringList& nombres, const QVariantList& valores,
              const QString& formula = QString()) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\") + plantilla;
    informe.mFormula = formula;
    informe.fnCRView(nombres, valores);
}
}  // namespace

bool fGuardaSolicitudPrima(const QString& expedienteCampo, const clsPeriodoSolicitud& periodo,
                           QVector<clsAnimalSolicitud>& animales, int& escritas, int& error, QString& descripcion,
                           const std::function<void(int, int)>& avance) {
    escritas = 0;
    error = 0;
    descripcion.clear();
    const QString expediente = expedienteCampo.trimmed();
    const QString granja = fGranja();
    clsConexionBD& f = gConFiches();
    // the farm's age bands, read once; each animal's band is looked for afresh among them
    QVector<QVector<QVariant>> bandas;
    long nb = 0;
    if (!gConTablas().fDameMatriz(S("SELECT Codigo, MesDesde, MesHasta FROM GrupoPrimaSacri WHERE Empresa = ?"),
                                  {granja}, bandas, nb) &&
        gConTablas().fUltimoError() != 0)
        return fFalla(gConTablas(), error, descripcion);

    UnidadTrabajo unidad(f);
    if (!unidad.fValida()) return fFalla(f, error, descripcion);
    // read inside the unit, so that nothing changes them before the rows are written: the
    // animals already in the application and the operator of each exit guide of the farm (the
    // first row of a guide; texts compared without regard to case, as the files compare them)
    QSet<QString> yaEscritos;
    QHash<QString, QString> operadores;
    const auto leeTextos = [&](const QString& sql, const QVariantList& v, const std::function<void(const QString&, const QString&)>& toma) {
        QVector<QVector<QVariant>> filas;
        long n = 0;
        if (!f.fDameMatriz(sql, v, filas, n) && f.fUltimoError() != 0) return false;
        for (const auto& x : filas) toma(x.value(0).toString().toUpper(), x.value(1).toString());
        return true;
    };
    if (!leeTextos(S("SELECT Codigo, Codigo FROM HistSacriGana WHERE Expediente = ? AND IdExp = ?"), {expediente, granja},
                   [&](const QString& c, const QString&) { yaEscritos.insert(c.trimmed()); }) ||
        !leeTextos(S("SELECT GuiaBaja, Codigo FROM DetOperador WHERE IdExp = ?"), {granja},
                   [&](const QString& g, const QString& c) {
                       if (!operadores.contains(g)) operadores.insert(g, c);
                   }))
        return fFalla(f, error, descripcion);
    QString linea = S("SELECT ") + S(kColumnasLinea) +
                    S(" FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'B' AND IdExp = ? AND FechaBaja IS NOT NULL");
    if (!periodo.todas) linea += S(" AND FechaBaja >= ? AND FechaBaja <= ?");
    linea += S(" ORDER BY NumHoja, NumLinea");
    const QString insercion =
        S("INSERT INTO HistSacriGana (") + S(kColumnasLinea) +
        S(", NumHojaBaja, Expediente, Fecha, Edad, Grupo, FechaD, FechaH, Peso, IdExp, Operador) VALUES (") +
        QString(S("?, ")).repeated(34) + S("?)");
    const QDate hoy = QDate::currentDate();
    for (int i = 0; i < animales.size(); ++i) {
        clsAnimalSolicitud& a = animales[i];
        const QString codigo = a.codigo.trimmed();
        QVector<QVariant> fila;
        bool hay = false;
        if (yaEscritos.contains(codigo.toUpper())) {
            if (avance) avance(i + 1, animales.size());
            continue;
        }
        if (!f.fPrimeraFila(S("SELECT NumHoja FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'A' AND IdExp = ? "
                              "ORDER BY NumHoja, NumLinea"),
                            {codigo, granja}, fila, hay))
            return fFalla(f, error, descripcion);
        const double hojaAlta = hay ? fila.value(0).toDouble() : 0.0;
        QVariantList v{codigo, granja};
        if (!periodo.todas) v << periodo.desde << periodo.hasta;
        QVector<QVariant> baja;
        if (!f.fPrimeraFila(linea, v, baja, hay)) return fFalla(f, error, descripcion);
        if (!hay) {
            if (avance) avance(i + 1, animales.size());
            continue;
        }
        const int edad = static_cast<int>(fMesesEntre(fFechaDeValor(baja[kLineaFechaBaja]), fFechaDeValor(baja[kLineaFecNac])));
        QString grupo;
        for (const auto& b : bandas)
            if (!b.value(1).isNull() && !b.value(2).isNull() && b.value(1).toInt() <= edad && b.value(2).toInt() >= edad) {
                grupo = b.value(0).toString();
                break;
            }
        if (a.peso.trimmed().isEmpty()) {
            a.peso = S("0");
            a.pesoCero = true;
        }
        const QString operador = operadores.value(baja[kLineaGuiaBaja].toString().toUpper());

        QVariantList valores;
        for (int c = 0; c < kLineaNumHoja; ++c) {
            const QVariant& x = baja[c];
            if (c == kLineaFechaLote || c == 0 || c == kLineaFecNac || c == kLineaFechaBaja)
                valores << fFechaONulo(x);
            else
                valores << x;
        }
        valores << hojaAlta << baja[kLineaNumHoja] << expediente << hoy << edad << grupo
                << (periodo.todas ? QVariant() : QVariant(periodo.desde))
                << (periodo.todas ? QVariant() : QVariant(periodo.hasta)) << fValorNumero(a.peso) << granja << operador;
        if (!f.fEjecutaEnCache(insercion, valores)) return fFalla(f, error, descripcion);
        ++escritas;
        yaEscritos.insert(codigo.toUpper());
        if (avance) avance(i + 1, animales.size());
    }
    if (!unidad.fConfirma()) {
        escritas = 0;
        return fFalla(f, error, descripcion);
    }
    return true;
}

clsDatosGranjaPrima fDatosGranjaPrima() {
    clsDatosGranjaPrima d;
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConEmpresas().fPrimeraFila(
            S("SELECT Id, Nombre, Localidad, Provincia, Direccion_1, Codigo_Oficial, CIF_Explotacion, NombreTitular, "
              "NombreResp, AltaBajaSN FROM Explotaciones WHERE Id = ?"),
            {fIdExplotacion(fGranja())}, fila, hay) ||
        !hay)
        return d;
    d.hay = true;
    QString* campos[] = {&d.id, &d.nombre, &d.localidad, &d.provincia, &d.direccion, &d.codigoOficial,
                         &d.cifExplotacion, &d.nombreTitular, &d.nombreResp, &d.altaBajaSN};
    for (int i = 0; i < 10; ++i) *campos[i] = fila.value(i).toString();
    return d;
}

QVector<clsGrupoSolicitud> fGruposSolicitud() {
    QVector<clsGrupoSolicitud> r;
    QVector<QVector<QVariant>> filas;
    long n = 0;
    gConTablas().fDameMatriz(S("SELECT Codigo, Descripcion, Abreviatura FROM GrupoPrimaSacri WHERE Empresa = ?"),
                             {fGranja()}, filas, n);
    for (const auto& f : filas) r.append({f.value(0).toString(), f.value(1).toString(), f.value(2).toString()});
    return r;
}

qint64 fCuentaGrupoSolicitud(const QString& expediente, const QString& grupo) {
    QString v;
    if (!gConFiches().fDameValor(S("SELECT COUNT(*) FROM HistSacriGana WHERE Expediente = ? AND IdExp = ? AND Grupo = ?"),
                                 {expediente.trimmed(), fGranja(), grupo}, v))
        return 0;
    return v.toLongLong();
}

QString fRegionSolicitud() {
    const QString r = fDameComunidad().trimmed();
    return r == QLatin1String("1") || r == QLatin1String("2") ? r : S("0");
}

QString fAnioSolicitud(const QString& hasta) {
    const QDate d = QDate::fromString(hasta.trimmed(), S("dd/MM/yyyy"));
    return QString::number(d.isValid() ? d.year() : QDate::currentDate().year());
}

namespace {
// The application form of regions 0 and 1, both copies.
void pImprimeFormulario(const clsImpresionSolicitud& s, const QString& plantilla, const clsDatosGranjaPrima& g,
                        const QVector<clsGrupoSolicitud>& grupos) {
    const QString expediente = s.expediente.trimmed();
    QString documentos;
    const bool conGrupos = !grupos.isEmpty();
    if (conGrupos && s.pideDocumentos && !s.pideDocumentos(s.animales, documentos)) documentos.clear();
    QStringList cuentas(4);
    if (conGrupos && grupos.size() <= 4)
        for (int b = 0; b < 4; ++b)
            cuentas[b] = b < grupos.size() ? QString::number(fCuentaGrupoSolicitud(expediente, grupos[b].codigo)) : S("0");
    for (int copia = 0; copia < 2; ++copia) {
        QStringList n;
        QVariantList v;
        n << S("Ejemplar") << S("Año") << S("Poblacion") << S("Titular") << S("Nif");
        v << QString::number(copia) << fAnioSolicitud(s.hasta) << g.localidad << g.nombreTitular << g.cifExplotacion;
        for (int b = 0; b < 4; ++b) {
            n << S("Linea") + QString::number(b + 1);
            v << (b < grupos.size() ? grupos[b].descripcion : QString());
        }
        for (int b = 0; b < 4; ++b) {
            n << S("Linea") + QString::number(b + 5);
            v << (b < grupos.size() ? grupos[b].abreviatura : QString());
        }
        n << S("Cantidad1");
        v << s.animales;
        for (int b = 0; b < 4; ++b) {
            n << S("Cantidad") + QString::number(b + 2);
            v << cuentas[b];
        }
        n << S("Cantidad6");
        v << documentos;
        for (int b = 0; b < 4; ++b) {
            n << S("Cantidad") + QString::number(b + 7);
            v << cuentas[b];
        }
        n << S("Explotacion") << S("Domicilio");
        v << g.nombre
          << (s.terceros && g.hay ? g.direccion + S(" ") + g.localidad + S(" ( ") + g.provincia.toUpper() + S(" ) ")
                                  : QString());
        pImprime(plantilla, n, v);
    }
}

void pImprimeAnexo(const clsImpresionSolicitud& s, const QString& plantilla, bool tramos, const clsDatosGranjaPrima& g,
                   const QVector<clsGrupoSolicitud>& grupos) {
    QStringList n{S("Explotacion"), S("Codigo"), S("FechaDesde"), S("FechaHasta"), S("CIF"), S("Expediente"),
                  S("Procedencia"), S("Titulo"), S("Año"), S("Titular"), S("Poblacion")};
    QVariantList v{g.hay ? g.id + S("  ") + g.nombre : QString(), g.codigoOficial, s.desde, s.hasta,
                   g.cifExplotacion, g.hay ? s.expediente.trimmed() : QString(), QString(), s.titulo.trimmed(),
                   fAnioSolicitud(s.hasta), g.nombreTitular, g.localidad};
    if (tramos)
        for (int b = 0; b < 3; ++b) {
            n << S("Tramo") + QString::number(b + 1);
            v << (b < grupos.size() ? grupos[b].descripcion : QString());
        }
    pImprime(plantilla, n, v);
}
}  // namespace

void pImprimeHojasSolicitud(const QString& expedienteCampo) {
    const QString expediente = expedienteCampo.trimmed();
    const clsDatosGranjaPrima g = fDatosGranjaPrima();
    const QString plantilla = g.altaBajaSN.trimmed() == QLatin1String("S") ? S("LCenso.RPT") : S("LCensoSin.RPT");
    QString formula;
    pFormulaHojasExpediente(fPrimaSacrificio(), formula, expediente);
    const QString granja = fEntreComillas(fGranja());
    formula = formula.isEmpty() ? S("{HistGana.IdExp} = ") + granja : formula + S(" And {HistGana.IdExp} = ") + granja;
    pImprime(plantilla, {S("Comunidad"), S("Tipo")}, {fDameComunidad(), fDameFormatoLibro()}, formula);
}

void pImprimeSolicitudPrima(const clsImpresionSolicitud& s) {
    const QString region = fRegionSolicitud();
    const QString expediente = s.expediente.trimmed();
    const QString orden = s.porFecha ? S("1") : QString();
    const clsDatosGranjaPrima g = fDatosGranjaPrima();
    const QVector<clsGrupoSolicitud> grupos = fGruposSolicitud();
    if (region == QLatin1String("2")) {
        if (s.anexoDocumentacion) s.anexoDocumentacion();
        for (int copia = 0; copia < 2; ++copia) {
            bool ok = true;
            pImprimeAnexo2PS0(expediente, QString(), ok, copia, s.hasta);
        }
        bool ok = true;
        pGeneraTempCyL(expediente, orden, ok);
        if (!ok) {
            fMuestraMensaje(S("No se ha podido generar el Listado de Solicitud de ayudas al Scrificio de Bovinos"),
                            S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
            return;
        }
        pImprimeAnexo2PS2(expediente, orden, ok, 2, s.hasta);
        return;
    }
    const bool region0 = region == QLatin1String("0");
    const bool terceros = region0 && s.terceros;
    if (region0)
        pImprime(S("LSoliUnifPortada.RPT"), {S("Ejercicio"), S("Poblacion"), S("Titular")},
                 {fAnioSolicitud(s.hasta), g.localidad, g.nombreTitular});
    clsImpresionSolicitud datos = s;
    datos.terceros = terceros;
    pImprimeFormulario(datos, region0 ? (terceros ? S("LSoliUni2010.RPT") : S("LisOfi03.RPT")) : S("LPrSacEx.RPT"), g,
                       grupos);
    bool ok = false;
    pGeneraTempSacri(expediente, orden, ok);
    if (ok)
        pImprimeAnexo(datos, region0 ? (terceros ? S("LPrimSac2010.RPT") : S("LPrimSac1.RPT")) : S("LPrSa1Ex.RPT"),
                      region0, g, grupos);
    else
        fMuestraMensaje(S("No se ha podido generar el Listado de Solicitud de ayudas al Scrificio de Bovinos"),
                        S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    pImprimeHojasSolicitud(expediente);
}

CopiaPrima fCopiaFicheroPrima(const QString& expedienteCampo, const QString& carpetaDestino, QString& error) {
    const QString expediente = expedienteCampo.trimmed();
    if (expediente.isEmpty()) return CopiaPrima::SinExpediente;
    const QString granja = fGranja();
    static const QRegularExpression kGranja(S("^[0-9]{2}$")), kNumero(S("^[0-9]{18}$"));
    if (!kGranja.match(granja).hasMatch() || !kNumero.match(expediente).hasMatch()) return CopiaPrima::SinOrigen;
    const QString nombre = S("SacriExpte") + expediente + S(".Asc");
    const QString origen = QDir(fCarpetaPrograma().trimmed()).filePath(S("PrimasSa/") + granja + S("/") + nombre);
    if (!QFileInfo(origen).isFile()) return CopiaPrima::SinOrigen;
    QString carpeta = carpetaDestino.trimmed();
    carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) return CopiaPrima::SinDestino;
    const QString destino = QDir(carpeta).filePath(nombre);
    const QString temporal = destino + S(".tmp");
    QFile::remove(temporal);
    if (!QFile::copy(origen, temporal)) {
        error = S("No se puede escribir ") + temporal;
        return CopiaPrima::Error;
    }
    // rename() does not replace: the old file goes only once the new one is complete
    if (QFileInfo::exists(destino) && !QFile::remove(destino)) {
        QFile::remove(temporal);
        error = S("No se puede reemplazar ") + destino;
        return CopiaPrima::Error;
    }
    if (!QFile::rename(temporal, destino)) {
        QFile::remove(temporal);
        error = S("No se puede escribir ") + destino;
        return CopiaPrima::Error;
    }
    return CopiaPrima::Correcto;
}
