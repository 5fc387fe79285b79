#include "movements/salidas/clsBajas.h"

#include <QDate>
#include <QSqlRecord>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "economics/RegistrosGastos.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPesos.h"
#include "herd/LineaHistorico.h"
#include "herd/clsCorrales.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }
QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
QString fTexto(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }

// One census row of the document, by column name.
struct clsFilaCenso {
    QHash<QString, QVariant> v;
    QString t(const char* c) const { return v.value(QString::fromLatin1(c).toLower()).toString(); }
    double d(const char* c) const { return v.value(QString::fromLatin1(c).toLower()).toDouble(); }
    QDate f(const char* c) const { return fFechaDeValor(v.value(QString::fromLatin1(c).toLower())); }
};

bool fLeeCenso(const QString& numero, QVector<clsFilaCenso>& filas) {
    bool ok = false;
    QSqlQuery q = gConFiches().fConsulta(S("SELECT * FROM Ganado WHERE GuiaBaja = ? AND IdExp = ? ORDER BY Codigo"),
                                         {numero.trimmed(), fExplo()}, ok);
    if (!ok) return false;
    while (q.next()) {
        clsFilaCenso f;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) f.v.insert(r.fieldName(i).toLower(), r.value(i));
        filas << f;
    }
    return true;
}

}  // namespace

fnPideDatosBaja& clsBajas::sPideDatos() {
    static fnPideDatosBaja f;
    return f;
}

QString& clsBajas::sRutaExporta() {
    static QString r;
    return r;
}

bool clsBajas::fLineas(QString& error) {
    m_etiqueta = S("1.- Al rellenar las líneas ..: ");
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT Codigo, Peso, GuiaBaja, NumLote FROM CLineGan WHERE TRIM(NumProvi) = ? "
                                    "AND IdExp = ? ORDER BY Codigo"),
                                  {mNumBajas.trimmed(), fExplo()}, m, n = 0)) {
        error = S("Error al Abrir el fichero de Líneas");
        return false;
    }
    const int lineas = m.isEmpty() ? 1 : m.size();
    for (const auto& l : m) {
        const double propio = l[1].toDouble();
        const double w = dPeso == 0 ? propio : clsPesos::fReparte(dPeso, lineas);
        if (!gConFiches().fEjecuta(S("UPDATE CLineGan SET Peso = ?, NumSacrif = '', PtsKilo = ?, Situacion = 'A', "
                                     "seCertifica = 'N' WHERE Codigo = ? AND TRIM(NumProvi) = ? AND IdExp = ?"),
                                   {bPesoAnimal ? propio : w, m_precio, l[0], mNumBajas.trimmed(), fExplo()})) {
            error = gConFiches().fUltimaDescripcion() + S("\r") + m_etiqueta;
            return false;
        }
        clsPesos p;
        p.mCodigo = l[0].toString().trimmed();
        p.mGuiaB = l[2].toString();
        p.mNumsacri.clear();
        p.dPesoCanal = clsPesos::fReparte(m_canal, lineas);
        p.dPesoVivo = w;
        p.dPrecioK = m_precio;
        p.dPrecioKC = m_precioCanal;
        p.mFechaBaja = mFecBaja;
        p.mCorral = l[3].toString();
        p.fAnadePesos();
    }
    return true;
}

bool clsBajas::fCabecera(QString& error) {
    m_etiqueta = S("2.- Al rellenar las cabeceras ..: ");
    QVariant fecha;
    if (!gConFiches().fDameValorV(S("SELECT Fecha FROM CCabeGan WHERE TRIM(NumProvi) = ? AND IdExp = ?"),
                                  {mNumBajas.trimmed(), fExplo()}, fecha) ||
        !fecha.isValid()) {
        error = S("Error al Abrir el fichero de Cabecera");
        return false;
    }
    m_fechaDocumento = fTexto(fFechaDeValor(fecha));
    const double base = dPeso * m_precio;
    const double iva = base * 1 / 100;
    if (!gConFiches().fEjecuta(S("UPDATE CCabeGan SET Situacion = 'A', TipoImp = '', TotalBase = ?, TotalIva = ?, "
                                 "TotalFac = ?, TotPeso = ?, PtaKilo = ? WHERE TRIM(NumProvi) = ? AND IdExp = ?"),
                               {base, iva, base + iva, dPeso, m_precio, mNumBajas.trimmed(), fExplo()})) {
        error = gConFiches().fUltimaDescripcion() + S("\r") + m_etiqueta;
        return false;
    }
    return true;
}

bool clsBajas::fHistorico(QString& error) {
    m_etiqueta = S("3.- Al rellenar el histórico ..: ");
    clsConexionBD& f = gConFiches();
    QVector<clsFilaCenso> filas;
    if (!fLeeCenso(mNumBajas, filas) || filas.isEmpty()) {
        error = S("Error al Abrir el fichero de Ganado");
        return false;
    }
    const QString hoy = fTexto(QDate::currentDate());
    for (const clsFilaCenso& g : filas) {
        const QString codigo = g.t("Codigo").trimmed();
        tLineaHistorico l;
        l.Codigo = g.t("Codigo");
        l.FechaAlta = g.f("FechaAlt");
        l.CausaAlta = g.t("CausaAlt");
        l.Procedencia = g.t("Procedencia");
        l.GuiaAlta = g.t("GuiaAlta");
        l.Sexo = g.t("Macho");
        l.FecNac = g.f("FechaNac");
        l.Raza = g.t("Raza");
        l.AltaBaja = S("B");
        l.FechaBaja = g.f("FechaBaj");
        l.Observa = g.t("Observa").trimmed();
        l.Destino = g.t("Destino");
        l.GuiaBaja = mNumBajas.trimmed();
        l.CausaBaja = g.t("CausaBaj");
        l.NumUltHoj = g.d("NumHojCens");
        // exit kilos: the line's own weight, else the batch share
        double kilos = iNumAni > 0 ? dPeso / iNumAni : 0;
        QVariant peso;
        if (f.fDameValorV(S("SELECT Peso FROM CLineGan WHERE Codigo = ? AND TRIM(NumProvi) = ? AND IdExp = ?"),
                          {codigo, mNumBajas.trimmed(), fExplo()}, peso) &&
            peso.isValid() && !peso.isNull())
            kilos = peso.toDouble();
        clsPesadas pesada;
        pesada.mFecAlta = fTexto(g.f("FechaAlt"));
        pesada.mGuiaAlta = g.t("GuiaAlta");
        const QString fechaBaja = fTexto(g.f("FechaBaj"));
        QString lote = g.t("NumLote");
        const bool hay = f.fExiste(S("SELECT CodAnimal FROM Pesadas WHERE CodAnimal = ? AND Fecha = ? AND IdExp = ? "
                                     "AND Lote = ?"),
                                   {codigo, g.f("FechaBaj"), g.t("IdExp"), lote});
        const bool pesadaOk = hay ? pesada.pModificaPesada(g.t("IdExp"), codigo, fechaBaja, kilos, S("Ultima Pesada"), lote)
                                  : pesada.pInsertaPesada(g.t("IdExp"), codigo, fechaBaja, kilos, S("Ultima Pesada"), lote);
        if (!pesadaOk) {
            error = f.fUltimaDescripcion();
            return false;
        }
        const QDate fechaLote = g.f("FechaLote");
        if (fechaLote.isValid()) {
            clsCorrales corral;
            corral.mCodigo(codigo);
            corral.mLote(g.t("NumLote"));
            corral.mExplo(fExplo());
            corral.mFecAlta(fTexto(fechaLote));
            corral.pBorraCorral(g.t("NumLote"), codigo, fTexto(fechaLote), hoy, f);
        }
        l.NumAbre = g.t("NumAbre").trimmed();
        l.ClavControl = g.t("ClavControl");
        l.NumLote = g.t("NumLote");
        l.seCertifica = S("N");
        l.FechaLote = fechaLote;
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
        // the per-day rates of the stay are frozen into the animal's rows
        clsGastoVariable gasto;
        gasto.mNumIden = codigo;
        gasto.mFecIni = fTexto(g.f("FechaAlt"));
        gasto.mFecFin = m_fechaDocumento;
        gasto.fImputaGVari();
        clsIngresoConst ingreso;
        ingreso.mNumIden = codigo;
        ingreso.mFecIni = gasto.mFecIni;
        ingreso.mFecFin = m_fechaDocumento;
        ingreso.fImputaIConst();
        if (gasto.bError || ingreso.bError) {
            error = S("Error al imputar los gastos e ingresos diarios de ") + codigo;
            return false;
        }
        bool ok = false;
        GPRellenaHist(l, ok);
        if (!ok) return false;  // its own message
        if (!f.fEjecuta(S("DELETE FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {codigo, fExplo()})) {
            error = S("Error al actualizar maestro de Ganado");
            return false;
        }
    }
    return true;
}

bool clsBajas::fTotales(QString& error) {
    const QString sql = S("SELECT COUNT(Codigo) FROM Ganado WHERE Macho = ? AND Provisional <> 'P' AND IdExp = ?");
    m_etiqueta = S("6.- Al recuperar el Total de Machos ..: ") + sql;
    QVariant machos, hembras;
    if (!gConFiches().fDameValorV(sql, {S("M"), fExplo()}, machos) || !machos.isValid()) {
        error = S("Error en fichero de Ganado");
        return false;
    }
    m_etiqueta = S("7.- Al recuperar el Total de Hembras ..: ") + sql;
    if (!gConFiches().fDameValorV(sql, {S("H"), fExplo()}, hembras) || !hembras.isValid()) return true;
    if (!gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = ?, TotalHembras = ? WHERE Id = ?"),
                                 {machos.toDouble(), hembras.toDouble(), QString::number(fExplo().toInt())})) {
        error = gConEmpresas().fUltimaDescripcion() + S("\r") + m_etiqueta;
        return false;
    }
    return true;
}

bool clsBajas::fBajaDefi() {
    // The dialog comes first: no dialog is open while the unit holds the write lock.
    double peso = dPeso, precio = 0, canal = 0, precioCanal = 0;
    bool ultima = false;
    if (sPideDatos()) sPideDatos()(peso, precio, canal, precioCanal, ultima);
    dPeso = peso;
    m_precio = precio;
    m_canal = canal;
    m_precioCanal = precioCanal;
    QString error;
    bool hecho = false;
    {
        UnidadTrabajo unidad(gConFiches());
        if (!unidad.fValida()) {
            error = gConFiches().fUltimaDescripcion();
        } else {
            pMarcaTransaccion(true);
            // the census rows first: a document whose animals cannot be read changes nothing
            QVector<clsFilaCenso> filas;
            if (!fLeeCenso(mNumBajas, filas) || filas.isEmpty()) error = S("Error al Abrir el fichero de Ganado");
            else if (fLineas(error) && fCabecera(error) && fHistorico(error) && fTotales(error) &&
                     !(hecho = unidad.fConfirma()))
                error = gConFiches().fUltimaDescripcion();
            pMarcaTransaccion(false);
        }
    }
    if (!hecho) {
        if (!error.isEmpty()) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return false;
    }
    fImprimeSalidaDefinitiva(mNumBajas, sRutaExporta());
    return true;
}

QString clsBajas::fFormulaSalidaDefinitiva(const QString& numero) {
    return S("({CCAbeGan.NumProvi} = ") + fEntreComillas(numero.trimmed()) + S(") And {CCAbeGan.IdExp} = ") +
           fEntreComillas(fExplo());
}

bool clsBajas::fImprimeSalidaDefinitiva(const QString& numero, const QString& rutaExporta) {
    pIniciaRecursosSalidas();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LSaliAct.RPT");
    informe.mFormula = fFormulaSalidaDefinitiva(numero);
    if (!rutaExporta.isEmpty()) {
        informe.bExporta = true;
        informe.iFormato = 0;
        informe.mRuta = rutaExporta;
    }
    return informe.fnCRView({S("Descuento")}, {S("0")});
}
