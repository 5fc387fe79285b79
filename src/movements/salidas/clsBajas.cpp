/*
 * Closes a provisional exit document for good and then prints it. fBajaDefi takes the weights,
 * opens one unit of work and runs the steps in a fixed order: lines, header, register book with
 * the census, farm totals. The order matters because steps share member fields: the line step
 * leaves the exit weights in m_pesosLinea and the header step leaves the document's date in
 * m_fechaDocumento, and the book step reads both. A step that fails returns false, which ends the
 * chain before the commit. Several writes are tried as one group first and repeated animal by
 * animal when that is refused.
 */
#include "movements/salidas/clsBajas.h"

#include <QDate>
#include <QSqlRecord>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/RegistrosGastos.h"
#include "economics/clsConsulGastos.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPesos.h"
#include "book/LineaHistorico.h"
#include "herd/clsCorrales.h"
#include "movements/salidas/LineaBaja.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
QString fTexto(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }

bool fLeeCenso(const QString& numero, QVector<clsFilaCenso>& filas) {
    return fLeeFilasCenso(gConFiches(), S("SELECT * FROM Ganado WHERE GuiaBaja = ? AND IdExp = ? ORDER BY Codigo"),
                          {numero.trimmed(), fExplo()}, filas);
}

}  // namespace

// Returns a reference to one function object shared by every clsBajas, so a dialog is installed by
// assigning to the result. It starts empty, and fBajaDefi tests it first because calling an empty
// std::function throws.
fnPideDatosBaja& clsBajas::sPideDatos() {
    static fnPideDatosBaja f;
    return f;
}

QString& clsBajas::sRutaExporta() {
    static QString r;
    return r;
}

// Reads the lines before updating them, so m holds the weights from before the update. With dPeso
// 900, 3 lines and bPesoAnimal false, the UPDATE writes fReparte(900, 3) to the lines; with
// bPesoAnimal true or dPeso 0 they keep their own Peso, and a null one becomes 0.
bool clsBajas::pRellenaLineasBaja(QString& error, clsAvisosRetenidos& retenidos) {
    m_etiqueta = S("1.- Al rellenar las líneas ..: ");
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT Codigo, Peso, GuiaBaja, NumLote FROM CLineGan WHERE TRIM(NumProvi) = ? "
                                    "AND IdExp = ? ORDER BY Codigo"),
                                  {mNumBajas.trimmed(), fExplo()}, m, n = 0)) {
        error = S("Error al Abrir el fichero de Líneas");
        return false;
    }
    // A document without lines counts as one, which keeps the divisor given to fReparte from being
    // zero.
    const int lineas = m.isEmpty() ? 1 : m.size();
    m_pesosLinea.clear();
    // Every line of the document at once: its own weight, or the batch's share of the weight.
    const bool propios = bPesoAnimal || dPeso == 0;
    // Both UPDATE forms end with this text, so price, document and farm close both value lists;
    // the share of the weight goes in front because its ? stands earlier.
    const QString lineasBaja = S(" NumSacrif = '', PtsKilo = ?, Situacion = 'A', seCertifica = 'N' WHERE "
                                 "TRIM(NumProvi) = ? AND IdExp = ?");
    if (!(propios ? gConFiches().fEjecuta(S("UPDATE CLineGan SET Peso = COALESCE(Peso, 0),") + lineasBaja,
                                          {m_precio, mNumBajas.trimmed(), fExplo()})
                  : gConFiches().fEjecuta(S("UPDATE CLineGan SET Peso = ?,") + lineasBaja,
                                          {clsPesos::fReparte(dPeso, lineas), m_precio, mNumBajas.trimmed(), fExplo()}))) {
        error = gConFiches().fUltimaDescripcion() + S("\r") + m_etiqueta;
        return false;
    }
    QVector<clsPesos> pesos;
    pesos.reserve(m.size());
    for (const auto& l : m) {
        const double propio = l[1].toDouble();
        const double w = dPeso == 0 ? propio : clsPesos::fReparte(dPeso, lineas);
        // the weight each line now holds, for the book's pass (the code as the data layer compares it)
        const QString clave = l[0].toString().toUpper();
        // The first line with a given code wins, so a repeated code does not replace the weight
        // already noted. The capitals match the lookup in pRellenaHistoricoBaja.
        if (!m_pesosLinea.contains(clave)) m_pesosLinea.insert(clave, propios ? propio : clsPesos::fReparte(dPeso, lineas));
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
        pesos << p;
    }
    // the whole document's weights at once; else animal by animal, each refusal told and passed
    if (clsPesos::fAnadePesosDocumento(pesos)) return true;
    for (clsPesos& p : pesos) {
        clsAvisos avisos;
        p.fAnadePesos(avisos);
        retenidos.pAnade(avisos);
    }
    return true;
}

// Fetches the document's date before writing, because pRellenaHistoricoBaja passes it on when it
// imputes the daily costs of the stay. A header that cannot be read or has no date stops the exit
// here.
bool clsBajas::pRellenaCabeceraBaja(QString& error) {
    m_etiqueta = S("2.- Al rellenar las cabeceras ..: ");
    QVariant fecha;
    if (!gConFiches().fDameValorV(S("SELECT Fecha FROM CCabeGan WHERE TRIM(NumProvi) = ? AND IdExp = ?"),
                                  {mNumBajas.trimmed(), fExplo()}, fecha) ||
        !fecha.isValid()) {
        error = S("Error al Abrir el fichero de Cabecera");
        return false;
    }
    m_fechaDocumento = fTexto(fFechaDeValor(fecha));
    // the definitive exit takes no tax type, so it charges no tax
    const double base = dPeso * m_precio;
    const double iva = 0;
    if (!gConFiches().fEjecuta(S("UPDATE CCabeGan SET Situacion = 'A', TipoImp = '', TotalBase = ?, TotalIva = ?, "
                                 "TotalFac = ?, TotPeso = ?, PtaKilo = ? WHERE TRIM(NumProvi) = ? AND IdExp = ?"),
                               {base, iva, base + iva, dPeso, m_precio, mNumBajas.trimmed(), fExplo()})) {
        error = gConFiches().fUltimaDescripcion() + S("\r") + m_etiqueta;
        return false;
    }
    return true;
}

// Works from rows already in memory, since the census rows are deleted before the book is closed.
// A refused weighing, imputation, book line or deletion returns false and leaves the undoing to
// the caller's unit; a refused pen period adds its notices and the loop goes on.
bool clsBajas::pRellenaHistoricoBaja(const QVector<clsFilaCenso>& filas, QString& error, clsAvisosRetenidos& retenidos) {
    m_etiqueta = S("3.- Al rellenar el histórico ..: ");
    clsConexionBD& f = gConFiches();
    if (filas.isEmpty()) {
        error = S("Error al Abrir el fichero de Ganado");
        return false;
    }
    const QString hoy = fTexto(QDate::currentDate());
    clsLoteHistorico libro;  // the book's counters taken once for the document
    libro.pAgrupaEnServidor();  // (no line is read back before fCierra)
    clsTasasRetenidas tasas;  // the per-day rates read once for the stays
    QStringList codigos;
    // exit kilos: the line's own weight, else the batch share
    const auto fKilos = [&](const QString& codigo) {
        // A code absent from m_pesosLinea gets an equal part of the batch: 900 kilos with iNumAni
        // 3 give 300. A count of zero or less gives 0 and avoids the division.
        const auto peso = m_pesosLinea.constFind(codigo.toUpper());
        return peso != m_pesosLinea.constEnd() ? *peso : iNumAni > 0 ? dPeso / iNumAni : 0;
    };
    const auto fPesada = [&](const clsFilaCenso& g) { return fPesadaBajaCenso(g, fKilos(g.t("Codigo").trimmed())); };
    // every animal's last weighing at once; else animal by animal below, the first refusal told
    QVector<clsPesadas> pesadas;
    pesadas.reserve(filas.size());
    for (const clsFilaCenso& g : filas) pesadas << fPesada(g);
    clsCodigosPesada codigosPesada;
    const bool pesadasJuntas = clsPesadas::fPesadasDocumento(pesadas, S("Ultima Pesada"), codigosPesada);
    // and every pen period closed today at once; else animal by animal below, each refusal told
    QVector<clsCorrales::tPeriodo> periodos;
    for (const clsFilaCenso& g : filas)
        if (g.f("FechaLote").isValid()) periodos.push_back({g.t("NumLote"), g.t("Codigo").trimmed(), fTexto(g.f("FechaLote"))});
    clsCorrales corrales;
    corrales.mExplo(fExplo());
    const bool periodosJuntos = corrales.fCierraPeriodos(periodos, hoy, f);
    for (const clsFilaCenso& g : filas) {
        const QString codigo = g.t("Codigo").trimmed();
        tLineaHistorico l = fLineaBajaCenso(g);
        l.FechaBaja = g.f("FechaBaj");
        l.Destino = g.t("Destino");
        l.GuiaBaja = mNumBajas.trimmed();
        l.CausaBaja = g.t("CausaBaj");
        // (the statements of the loop stay prepared on the connection, animal after animal)
        if (!pesadasJuntas) {
            clsPesadas pesada = fPesada(g);
            QString lote = pesada.mLote;
            // With the grouped write refused, this lookup decides between changing the weighing
            // already stored for the exit date and inserting a new one, so that a second is not
            // added.
            const bool hay = clsPesadas::fExistePesada(f, codigo, g.f("FechaBaj"), g.t("IdExp"), lote);
            clsAvisos avisosPesada;
            const bool pesadaOk =
                hay ? pesada.pModificaPesada(pesada.mIdExp, codigo, pesada.mFecha, pesada.dKilos, S("Ultima Pesada"), lote)
                    : pesada.pInsertaPesada(pesada.mIdExp, codigo, pesada.mFecha, pesada.dKilos, S("Ultima Pesada"), lote,
                                            avisosPesada);
            retenidos.pAnade(avisosPesada);
            if (!pesadaOk) {
                error = f.fUltimaDescripcion();
                return false;
            }
        }
        const QDate fechaLote = g.f("FechaLote");
        if (!periodosJuntos && fechaLote.isValid()) {
            clsCorrales corral;
            corral.mCodigo(codigo);
            corral.mLote(g.t("NumLote"));
            corral.mExplo(fExplo());
            corral.mFecAlta(fTexto(fechaLote));
            clsAvisos avisos;
            corral.pBorraCorral(g.t("NumLote"), codigo, fTexto(fechaLote), hoy, f, avisos);
            retenidos.pAnade(avisos);
        }
        // the per-day rates of the stay are frozen into the animal's rows
        if (clsAvisos avisos; !fImputaDiariosEstancia(codigo, fTexto(g.f("FechaAlt")), m_fechaDocumento, avisos)) {
            retenidos.pAnade(avisos);
            error = S("Error al imputar los gastos e ingresos diarios de ") + codigo;
            return false;
        }
        bool ok = false;
        QString errorLibro;
        libro.pRellena(l, ok, errorLibro);
        if (!ok) {
            error = errorLibro;
            return false;
        }
        codigos << codigo;
    }
    // the census rows leave together
    QString fallido;
    // With todas false, a code that has no census row left is not an error; a refused delete is.
    if (!fBorraCensoCodigos(f, fExplo(), codigos, false, fallido)) {
        error = S("Error al actualizar maestro de Ganado");
        return false;
    }
    // Closing the book comes last because lines grouped in libro may still be pending, and its
    // result becomes that of the whole method.
    return libro.fCierra(error);
}

// For 1000 codes paso runs three times, with 400, 400 and 200 codes, and marcas has as many
// question marks as the block has codes. An empty list runs nothing and returns true. When a block
// fails, the earlier ones stay done for the caller to undo.
bool fPorBloquesCodigos(const QStringList& codigos,
                        const std::function<bool(const QStringList& bloque, const QString& marcas)>& paso) {
    constexpr int kBloque = 400;
    for (int i = 0; i < codigos.size(); i += kBloque) {
        const QStringList bloque = codigos.mid(i, kBloque);
        if (!paso(bloque, QStringList(bloque.size(), S("?")).join(QLatin1Char(',')))) return false;
    }
    return true;
}

// With todas, a code given twice counts as a failure: the IN list takes one row for two entries,
// the row count differs from the block size, and in the walk one by one the second entry removes
// nothing and ends in fallido.
bool fBorraCensoCodigos(clsConexionBD& con, const QString& idExp, const QStringList& codigos, bool todas,
                        QString& fallido) {
    fallido.clear();
    return fPorBloquesCodigos(codigos, [&](const QStringList& bloque, const QString& marcas) {
        QVariantList valores{idExp};
        for (const QString& c : bloque) valores << c;
        {
            UnidadTrabajo bloqueUnidad(con);  // a savepoint: a refused block is undone and walked one by one
            if (bloqueUnidad.fValida() &&
                con.fEjecuta(S("DELETE FROM Ganado WHERE IdExp = ? AND Codigo IN (%1)").arg(marcas), valores) &&
                (!todas || con.fFilasAfectadas() == bloque.size()) && bloqueUnidad.fConfirma())
                return true;
        }
        // bloqueUnidad has gone out of scope by now, so the walk starts from the rows as they were
        // before the block. Deletes made ahead of the failing code stay in the caller's unit.
        for (const QString& c : bloque)
            if (!con.fEjecutaEnCache(S("DELETE FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {c, idExp}) ||
                (todas && con.fFilasAfectadas() < 1)) {
                fallido = c;
                return false;
            }
        return true;
    });
}

// The same statement runs with M and then H, so an animal whose Macho is neither enters neither
// total. A null Provisional also leaves the row out, because the comparison is then not true. Run
// it after the census rows are removed, or the animals leaving are still counted.
int pActualizaTotalesExplotacion(QString& error, QString& etiqueta) {
    const QString explo = gConfiguracion().Explotacion.trimmed();
    // every row counts (the key's Codigo is never null): the entries of the census index of the
    // animals counted are counted, no row read
    const QString sql = S("SELECT COUNT(*) FROM Ganado WHERE Macho = ? AND Provisional <> 'P' AND IdExp = ?");
    etiqueta = S("6.- Al recuperar el Total de Machos ..: ") + sql;
    QVariant machos, hembras;
    if (!gConFiches().fDameValorV(sql, {S("M"), explo}, machos) || !machos.isValid()) {
        error = S("Error en fichero de Ganado");
        return 1;
    }
    etiqueta = S("7.- Al recuperar el Total de Hembras ..: ") + sql;
    if (!gConFiches().fDameValorV(sql, {S("H"), explo}, hembras) || !hembras.isValid()) return 0;
    // the farms file keys a farm by its number without leading zeros ("05" is 5)
    if (!gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = ?, TotalHembras = ? WHERE Id = ?"),
                                 {machos.toDouble(), hembras.toDouble(), QString::number(explo.toInt())})) {
        error = gConEmpresas().fUltimaDescripcion() + S("\r") + etiqueta;
        return 2;
    }
    return 0;
}

// Closes the unit before printing, so a failed print cannot undo the exit: it adds a notice and
// the result stays true. Without a dialog dPeso is unchanged, while the prices and the carcass
// weight become 0.
bool clsBajas::fBajaDefi(clsAvisos& avisos) {
    // The dialog comes first: no dialog is open while the unit holds the write lock.
    double peso = dPeso, precio = 0, canal = 0, precioCanal = 0;
    bool ultima = false;
    if (sPideDatos()) sPideDatos()(peso, precio, canal, precioCanal, ultima);
    dPeso = peso;
    m_precio = precio;
    m_canal = canal;
    m_precioCanal = precioCanal;
    clsAvisosRetenidos retenidos(avisos);  // the notices of the steps below, in turn with its own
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
            // The chain relies on short-circuit evaluation: a step runs after the previous one
            // succeeded, hecho turns true when the commit does, and the connection's error is
            // taken here when the commit itself is refused.
            if (!fLeeCenso(mNumBajas, filas) || filas.isEmpty()) error = S("Error al Abrir el fichero de Ganado");
            else if (pRellenaLineasBaja(error, retenidos) && pRellenaCabeceraBaja(error) && pRellenaHistoricoBaja(filas, error, retenidos) &&
                     pActualizaTotalesExplotacion(error, m_etiqueta) == 0 &&
                     !(hecho = unidad.fConfirma()))
                error = gConFiches().fUltimaDescripcion();
            pMarcaTransaccion(false);
        }
    }
    if (!hecho) {
        if (!error.isEmpty()) retenidos.pAnade(error, S("ERROR"), Icono::Error);
        return false;
    }
    if (!pImprimeSalidaDefinitiva(mNumBajas, error, sRutaExporta())) retenidos.pAnade(fAvisoListado(error));
    return true;
}

QString clsBajas::fFormulaSalidaDefinitiva(const QString& numero) {
    return S("({CCAbeGan.NumProvi} = ") + fEntreComillas(numero.trimmed()) + S(") And {CCAbeGan.IdExp} = ") +
           fEntreComillas(fExplo());
}

bool clsBajas::pImprimeSalidaDefinitiva(const QString& numero, QString& error, const QString& rutaExporta) {
    return fImprimeLSaliAct(fFormulaSalidaDefinitiva(numero), S("0"), error, rutaExporta);
}

bool fImprimeLSaliAct(const QString& formula, const QString& descuento, QString& error, const QString& rutaExporta) {
    pIniciaRecursosSalidas();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LSaliAct.RPT");
    informe.mFormula = formula;
    informe.pExportaPDF(rutaExporta);
    return informe.fnCRView({S("Descuento")}, {descuento}, error);
}

// This text goes out complete, with no bound values, so the farm is quoted into it.
QString fAyudaPresentesBaja(const QString& explotacion) {
    return QStringLiteral("Select * From Ganado Where FechaBaj Is Null  And IdExp = ") + fEntreComillas(explotacion) +
           QStringLiteral(" order by Codigo");
}

QString fSeleccionContadorBaja(const QString& explotacion) {
    return QStringLiteral(" Where Explotacion =") + fEntreComillas(explotacion);
}
