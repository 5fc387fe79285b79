/*
 * Treatment data is turned into what screens and reports show: rows with codes replaced by
 * descriptions, a printed medical sheet for one animal, and SQL text for searches over HistGana.
 * The loaders read through the gConFiches() connection, while the description lookups of the
 * withdrawal rows go through gConTablas(). The loaders and the print return false on a failed
 * read. The search helpers at the end run nothing: they return statements or conditions with their
 * values already quoted inside the text.
 */
#include "health/treatments/ConsultasTratamientos.h"

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

// The table name is put into the statement because a name can't be bound, so pass only fixed
// names, as fFilasSupresion does; the code is bound. A failed lookup gives an empty text.
QString fDescripcion(const QString& tabla, const QString& codigo) {
    QString valor;
    if (!gConTablas().fDameValor(S("SELECT Descripcion FROM %1 WHERE Codigo = ?").arg(tabla), {codigo}, valor))
        return QString();
    return valor.toUpper();
}
}  // namespace

// An animal without treatments gives true and an empty list; false means the query itself failed.
// numIden is compared as received, without trimming, so the caller must pass it as stored.
bool pCargaListaTratamientos(const QString& numIden, const QString& fecFinal, QVector<clsLineaTratamiento>& lineas) {
    lineas.clear();
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT IdExp, FechaTratamiento, Medicamento, Naturaleza, Proveedor, Cantidad, "
                                    "NumIden, NumReceta, FecSupresion FROM Tratamientos WHERE NumIden = ? "
                                    // the treatments of one farm and day by medicine, the rest of
                                    // their key: never in the order the rows happen to be read
                                    "ORDER BY IdExp, FechaTratamiento, Medicamento"),
                                  {numIden}, filas, n))
        return false;
    for (const auto& f : filas) {
        clsLineaTratamiento l;
        l.explotacion = f[0].toString() + S("    ");
        l.fecha = fTextoDeFechaBD(f[1]);
        l.producto = f[2].toString();
        l.naturaleza = f[3].toString();
        l.proveedor = f[4].toString();
        l.cantidad = fFormatoNumero(f[5].isNull() ? 0.0 : f[5].toDouble(), S("###,##0.000"));
        l.numIden = numIden;
        l.receta = f[7].toString();
        l.fecSupresion = fTextoDeFechaBD(f[8]);
        // The lookup object takes the codes while the line still holds them, since the
        // descriptions then overwrite those same fields. When the lookup returns false, the line
        // keeps its codes.
        clsTratamientos t;
        t.mcodProd = l.producto;
        t.mcodNatu = l.naturaleza;
        t.mcodProv = l.proveedor;
        t.mFecha = l.fecha;
        if (t.fDameDescripciones()) {
            // a description not found leaves its column empty
            l.producto = t.mDesProduc();
            l.naturaleza = t.mDesNatu();
            l.proveedor = t.mDesProv();
        }
        // in withdrawal while its stored withdrawal date reaches the reference day, as the exit
        // check holds it (a later change of the medicine's days does not move it)
        const QDate supresion = fFechaDeValor(f[8]);
        const QDate referencia = fFechaDeTexto(fecFinal.trimmed());
        // Image 2 marks a treatment in withdrawal, 1 any other. With a withdrawal date of 10 May,
        // a reference day of 10 May gives 2 and 11 May gives 1; a missing or unreadable date on
        // either side gives 1.
        l.imagen = supresion.isValid() && referencia.isValid() && supresion >= referencia ? 2 : 1;
        lineas.append(l);
    }
    return true;
}

QVector<QStringList> fFilasSupresion(const QVector<QStringList>& filas) {
    QVector<QStringList> r;
    // Each row is copied, so the caller's rows stay as they were. Short rows are padded to five
    // cells, which keeps the writes to cells 2 and 3 within range.
    for (QStringList f : filas) {
        while (f.size() < 5) f << QString();
        f[2] = fDescripcion(S("Medicamentos"), f[2]);
        f[3] = fDescripcion(S("Naturaleza"), f[3]);
        r.append(f);
    }
    return r;
}

bool pImprimeFichaMedica(const QString& numIden, QString& error) {
    error.clear();
    QString oficial, responsable;
    const QString explotacion = fExplotacionActual();
    // the sheet's treatments go with the animal's entry line: one that came back has one entry
    // line per stay, and each would print every treatment again; the latest stay's line heads it
    QVector<QVariant> linea;
    bool hay = false;
    clsConexionBD& con = gConFiches();
    if (!con.fPrimeraFila(S("SELECT NumHoja, NumRegis FROM HistGana WHERE Codigo = ? AND IdExp = ? AND Alta_Baja = 'A' "
                            "ORDER BY FechaAlta DESC, NumHoja DESC, NumRegis DESC"),
                          {numIden.trimmed(), explotacion}, linea, hay)) {
        error = fTextoErrorConexion(con);
        return false;
    }
    pOficialResponsable(oficial, responsable);
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("/LFicMedica.RPT");
    informe.bEsModal = true;
    informe.mFormula = (S("{Tratamientos.NumIden} = ") + fEntreComillas(numIden.trimmed()) +
                        S(" And {Tratamientos.IdExp} = ") + fEntreComillas(explotacion) +
                        S(" And {HistGana.Alta_Baja} = 'A'"))
                           .trimmed();
    // Without an entry line, or with a null in its key, the formula keeps only the animal, farm
    // and entry conditions. Sheet 12 and register 3 add "{HistGana.NumHoja} = 12 And
    // {HistGana.NumRegis} = 3"; the 'f', 0 format keeps large numbers out of exponent notation.
    if (hay && !linea.value(0).isNull() && !linea.value(1).isNull())
        informe.mFormula += S(" And {HistGana.NumHoja} = ") + QString::number(linea.value(0).toDouble(), 'f', 0) +
                            S(" And {HistGana.NumRegis} = ") + QString::number(linea.value(1).toDouble(), 'f', 0);
    return informe.fnCRView({S("Explotcion"), S("CodigoExp"), S("Responsable")},
                            {QString(gConfiguracion().NombreExplotacion).trimmed(), oficial, responsable}, error);
}

QString fAyudaAltasRazasTratamientos(const QString& explotacion) {
    return S("Select Codigo, FecNac, Sexo, Raza From HistGana Where Alta_Baja = 'A' And IdExp = ") +
           fEntreComillas(explotacion);
}

// No farm condition here, unlike fAyudaAltasRazasTratamientos: the entries of every farm are
// offered.
QString fAyudaAltasCodigosHistorico() {
    return S("Select Codigo,FechaAlta, FecNac ,Procedencia From HistGana Where Alta_Baja = 'A'");
}

QString fAyudaSeriesAltasHistorico() { return S("Select SerieLote From HistGana Where Alta_Baja = 'A' Group by SerieLote"); }

// The result starts with " And", so it must follow a condition already present in the caller's
// statement. An invalid exit date drops the FechaBaja test, and every stay of that code on the
// farm then matches.
QString fSeleccionFichaTratadoHistorico(const QString& codigo, const QDate& baja, const QString& explotacion) {
    QString condicion = S(" And Codigo = ") + fEntreComillas(codigo);
    if (baja.isValid()) condicion += S(" and FechaBaja = ") + gConFiches().fFechaSQL(baja);
    return condicion + S(" and IdExp = ") + fEntreComillas(explotacion);
}
