/*
 * Costs a batch of census animals, derives its margins and minimum price, and numbers, stores,
 * reads back, deletes and prints the document that groups them. A tag reading is reduced by
 * pLeeCrotalMovimiento, pCargaDatosAnimal fills a line from the census, and the summed costs feed
 * fMargenesMovimiento, whose corrected weight is the divisor fPrecioMinimoMovimiento expects.
 * Animals are read through gConFiches, documents through gConDatos, breed names through gConTablas
 * and the table catalogue through gConEmpresas. Census and document statements are limited to the
 * farm that fExplo gives at that moment, so the configured farm decides which rows are seen.
 */
#include "movements/traslados/MovimientosAnimales.h"

#include <QDate>
#include <QFileInfo>
#include <QVariant>
#include <cmath>
#include <functional>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "economics/clsConsulGastos.h"
#include "feeding/clsPesos.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
void pError(clsAvisos& avisos, const QString& m) { avisos.pAnade(m, S("ERROR"), Icono::Error); }

// A null or unreadable date becomes an empty string, which is also how the structs express a
// missing date.
QString fTextoFecha(const QVariant& v) {
    const QDate d = fFechaDeValor(v);
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

// Reverse of fTextoFecha for saving: text that is no date is bound as a null of type QDate, so the
// column gets NULL and not an empty text.
QVariant fFechaBD(const QString& texto) {
    const QDate d = fFechaDeTexto(texto.trimmed());
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// Compares with '0' to '9' on purpose: QChar::isDigit would also accept digits of other scripts.
bool fEsDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Costs that could not be read: no sum, and the reason (never empty).
clsCostesMovimiento fCostesSinLeer(const QString& causa) {
    // The sums keep their initial 0 and the text in error is what tells this result apart from
    // animals that really cost nothing, so callers have to look at error before using the totals.
    clsCostesMovimiento c;
    c.error = S("No se han podido leer los gastos de los animales");
    if (!causa.trimmed().isEmpty()) c.error += S("\r") + causa.trimmed();
    return c;
}

}  // namespace

// Has to stay outside the unnamed namespace above, because Q_INIT_RESOURCE declares an external
// function and cannot be used inside a namespace.
void pIniciaRecursosTraslados() { Q_INIT_RESOURCE(traslados_facturas); }

// With signo = -1 the costs of o are taken away, as when an animal leaves a batch: 500 less 120
// leaves 380. Only the four sums change; o.error is not carried over.
void clsCostesMovimiento::pSuma(const clsCostesMovimiento& o, double signo) {
    compra += signo * o.compra;
    comunes += signo * o.comunes;
    variables += signo * o.variables;
    extra += signo * o.extra;
}

clsCostesMovimiento fCostesAnimalMovimiento(const QString& crotal, const QString& fechaMovimiento) {
    clsCostesMovimiento c;
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConFiches().fPrimeraFila(S("SELECT FechaAlt FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
                                   {crotal.trimmed(), fExplo()}, fila, hay))
        return fCostesSinLeer(gConFiches().fUltimaDescripcion());
    clsConsulGastos g;
    g.mCodigo = crotal.trimmed();
    // An animal with no census row is not an error here: the stay is then given an empty start
    // date.
    g.mFecIni = hay ? fTextoFecha(fila.value(0)) : QString();
    g.mFecFin = fechaMovimiento.trimmed();
    // each value function says its own failure: the first one that fails stops the sums
    const std::function<double()> lecturas[] = {[&] { return g.fValorCompra(); }, [&] { return g.fValorTransp(); },
                                                [&] { return g.fValorGastComun(); }, [&] { return g.fValorGastVari(); },
                                                [&] { return g.fValorGastExtra(); }};
    double v[5] = {};
    for (int i = 0; i < 5; ++i) {
        v[i] = lecturas[i]();
        // Checked after each reading because a failed one also returns a plain double, which would
        // otherwise pass for a real cost.
        if (!g.fUltimoError().isEmpty()) return fCostesSinLeer(g.fUltimoError());
    }
    c.compra = v[0] + v[1];
    c.comunes = v[2];
    c.variables = v[3];
    c.extra = v[4];
    return c;
}

// The figures of the whole list are loaded by one fLee, then each animal adds its own stay. The
// first failure returns fCostesSinLeer, so a partial sum never leaves this function.
clsCostesMovimiento fCostesLineasMovimiento(const QStringList& crotales, const QString& fechaMovimiento) {
    clsCostesMovimiento c;
    QStringList codigos;
    codigos.reserve(crotales.size());
    for (const QString& crotal : crotales) codigos << crotal.trimmed();
    clsCifrasAnimales cifras;
    QString error;
    if (!cifras.fLee(codigos, clsCifrasAnimales::Compra | clsCifrasAnimales::Comun | clsCifrasAnimales::Diarios |
                                  clsCifrasAnimales::Extra,
                     error))
        return fCostesSinLeer(error);
    const QString fin = fechaMovimiento.trimmed();
    // Walks the list as given, without removing repeats: a tag that comes twice is added twice.
    for (const QString& codigo : codigos) {
        // each animal's stay from its census entry date, as for one animal
        QVector<QVariant> fila;
        bool hay = false;
        if (!gConFiches().fPrimeraFila(S("SELECT FechaAlt FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {codigo, fExplo()},
                                       fila, hay))
            return fCostesSinLeer(gConFiches().fUltimaDescripcion());
        const clsCifrasAnimal a = cifras.fCifras(codigo, hay ? fTextoFecha(fila.value(0)) : QString(), fin, false);
        c.compra += a.compra + a.transporte;
        c.comunes += a.comun;
        c.variables += a.variable;
        c.extra += a.extra;
    }
    return c;
}

// With 10 lines, weight 5000, price 2 and costs 9000, and no weight correction, valor is 10000,
// margenTotal 1000 and margenUnitario 100. A value equal to the costs does not set bajoCostes,
// since the comparison is strict.
clsMargenesMovimiento fMargenesMovimiento(double peso, double precio, int lineas, double totalCostes,
                                          clsAvisos& avisos) {
    clsMargenesMovimiento m;
    // Keeps the division by lineas below from meeting a zero; an empty batch gets all figures at 0
    // and bajoCostes false.
    if (lineas <= 0) return m;
    m.precio = precio;
    m.pesoCorregido = fAjustaPesoMaximo(peso, lineas, avisos);
    m.valor = m.pesoCorregido * m.precio;
    m.bajoCostes = m.valor < totalCostes;
    m.margenTotal = m.valor - totalCostes;
    m.margenUnitario = m.margenTotal / lineas;
    return m;
}

double fPrecioMinimoMovimiento(double totalCostes, double pesoCorregido, int decimales) {
    if (pesoCorregido == 0) return 0;
    // pRedondea changes v in place. Costs of 1000 over a weight of 300 give 3.3333, and 3.33 with
    // two decimals.
    double v = totalCostes / pesoCorregido;
    pRedondea(v, decimales);
    return v;
}

// Decides by length first and by prefix second, on the trimmed upper-case text. The order of the
// tests matters: each one relies on the lengths and prefixes already returned above it.
QString pLeeCrotalMovimiento(const QString& lectura, bool& buscaConversion) {
    buscaConversion = false;
    const QString s = lectura.trimmed().toUpper();
    const int L = static_cast<int>(s.size());
    if (L == 0) return s;
    const QChar c = s.at(0);
    // Letters sort after '9', so this tells a reading that starts with a country prefix from one
    // that starts with a digit.
    const bool letra = c > QLatin1Char('9');
    if (L <= 11) return s;
    if (L <= 14 && (s.startsWith(S("ES")) || letra)) return s;
    // Twelve characters without a leading letter are taken as a tag lacking its prefix:
    // 372123456789 becomes IE372123456789.
    if (L == 12) return S("IE") + s;
    if (L <= 15) return s;
    // From here the reading has at least 16 characters and its last 14 are dropped: one of 28
    // characters starting with ES keeps the first 14.
    if (s.startsWith(S("ES")) || s.startsWith(S("IE"))) return s.left(L - 14);
    // Must come before the general letter case below, which would cut by total length; a reading
    // starting with FR always keeps its first 12 characters.
    if (s.startsWith(S("FR"))) return s.left(12);
    // No leading letter in a long reading: 24 digits lose the last 14, and the 10 left take the
    // prefix, giving a 12-character tag like the FR case above.
    if (c < QLatin1Char('A')) {
        buscaConversion = true;
        return S("FR") + s.left(L - 14);
    }
    if (c <= QLatin1Char('Z')) return s.left(L - 14);
    return s;
}

bool fHayConversionRazas() {
    return QFileInfo(fRutaEnCarpeta(fCarpetaPrograma(), S("RazaFra.Qen"))).isFile();
}

// A failed read and a code that is not there both give an empty name, so the name alone does not
// tell them apart.
QString fNombreRazaMovimiento(const QString& codigo, bool& existe) {
    existe = false;
    QVector<QVariant> fila;
    if (!gConTablas().fPrimeraFila(S("SELECT Nombre FROM Razas WHERE Codigo = ?"), {codigo.trimmed()}, fila, existe))
        return QString();
    return existe ? fila.value(0).toString().trimmed().toUpper() : QString();
}

// When the row cannot be read or does not exist, l is left untouched. When only a date is missing,
// the census fields are already filled and just edad keeps its former value.
DatosAnimalMovimiento pCargaDatosAnimal(const QString& crotal, const QString& fechaMovimiento,
                                             clsLineaMovimiento& l) {
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConFiches().fPrimeraFila(S("SELECT FechaNac, Raza, Macho, GuiaAlta FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
                                   {crotal.trimmed(), fExplo()}, fila, hay))
        return DatosAnimalMovimiento::SinHistorico;
    if (!hay) return DatosAnimalMovimiento::NoExiste;
    const QDate nac = fFechaDeValor(fila.value(0));
    const QDate doc = fFechaDeTexto(fechaMovimiento.trimmed());
    l.crotal = crotal.trimmed();
    l.fechaNac = nac.isValid() ? nac.toString(S("dd/MM/yyyy")) : QString();
    // Anything other than M, in either case, counts as HEMBRA, an empty field included;
    // fLeeMovimiento applies the same rule.
    l.sexo = fila.value(2).toString().trimmed().compare(S("M"), Qt::CaseInsensitive) == 0 ? S("MACHO") : S("HEMBRA");
    l.raza = fila.value(1).toString().trimmed();
    bool existe = false;
    l.nombreRaza = l.raza.isEmpty() ? QString() : fNombreRazaMovimiento(l.raza, existe);
    l.dsoa = fila.value(3).toString().trimmed();
    // Tested after the other fields are set, so the caller can still show the animal; the age
    // needs both dates.
    if (!nac.isValid() || !doc.isValid()) return DatosAnimalMovimiento::SinHistorico;
    l.edad = static_cast<int>(fMesesEntre(doc, nac));
    return DatosAnimalMovimiento::Bien;
}

// "12" becomes "000012", while "A12", "-5" and the seven digits "1234567" come back merely
// trimmed.
QString fFormatoMovimiento(const QString& texto) {
    const QString t = texto.trimmed();
    bool ok = !t.isEmpty() && t.size() <= 6;
    for (QChar c : t) ok = ok && fEsDigito(c);
    return ok ? t.rightJustified(6, QLatin1Char('0')) : t;
}

// Only a proposal: nothing is reserved, so another user can take the number before the save, which
// is why fGrabaMovimiento checks it again. A highest code of 41 gives "000042"; a failed read
// counts as 0 and proposes "000001".
QString fSiguienteMovimiento() {
    qint64 mayor = 0;
    if (!fMayorNumerico(gConDatos(), S("CabeSali"), S("Codigo"), S("IdExp = ?"), {fExplo()}, mayor)) mayor = 0;
    return QString::number(mayor + 1).rightJustified(6, QLatin1Char('0'));
}

// The code is trimmed but not padded, so a typed number should go through fFormatoMovimiento
// first.
bool fExisteMovimiento(const QString& codigo) {
    return gConDatos().fExiste(S("SELECT Codigo FROM CabeSali WHERE Codigo = ? AND IdExp = ?"),
                               {codigo.trimmed(), fExplo()});
}

QStringList fCodigosMovimientos() {
    QStringList codigos;
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConDatos().fDameMatriz(S("SELECT Codigo FROM CabeSali WHERE IdExp = ? ORDER BY Codigo"), {fExplo()}, m, n))
        return codigos;
    for (const auto& f : m) codigos << f.value(0).toString().trimmed();
    return codigos;
}

// The farm code is quoted into the text because the caller receives a finished query, with no
// values to bind.
QString fSqlAyudaCensoMovimiento() { return S("SELECT * FROM Ganado  Where IdExp = ") + fEntreComillas(fExplo()); }

bool fRegistraTablasMovimiento(clsAvisos& avisos) {
    clsConexionBD& e = gConEmpresas();
    if (e.fExiste(S("SELECT Nombre FROM Tablas WHERE Nombre = 'CabeSali'"))) return true;
    if (!e.fEjecuta(S("INSERT INTO Tablas (Nombre, Fichero, PK, CampoRapido, CamposIndice) VALUES "
                      "('CabeSali', 'C', 'Codigo;', 'Codigo', ';CODIGO')"))) {
        pError(avisos, S("Ocurrió un error al iniciar la Tabla de Cabeceras de Movimientos . Contacte con su Proveedor"));
        return false;
    }
    if (e.fExiste(S("SELECT Nombre FROM Tablas WHERE Nombre = 'LinSali'"))) return true;
    if (!e.fEjecuta(S("INSERT INTO Tablas (Nombre, Fichero, PK, CampoRapido, CamposIndice) VALUES "
                      "('LinSali', 'C', 'Codigo;NumCodigo', 'Codigo', ';CODIGO;NumCodigo')"))) {
        pError(avisos, S("Ocurrió un error al iniciar la Tabla de Líneas de Movimientos. Contacte con su Proveedor"));
        return false;
    }
    return true;
}

// d is emptied first, so a missing header leaves a blank document and no remains of the previous
// one. If the lines fail to read, the header fields are already filled although the result is
// false.
bool fLeeMovimiento(const QString& codigo, clsDocumentoMovimiento& d) {
    d = clsDocumentoMovimiento();
    QVector<QVector<QVariant>> m;
    long n = 0;
    clsConexionBD& con = gConDatos();
    if (!con.fDameMatriz(S("SELECT Codigo, Fecha, Motivo, Peso, Precio FROM CabeSali WHERE Codigo = ? AND IdExp = ?"),
                         {codigo.trimmed(), fExplo()}, m, n) ||
        m.isEmpty())
        return false;
    d.codigo = m[0].value(0).toString().trimmed();
    d.fecha = fTextoFecha(m[0].value(1));
    d.motivo = m[0].value(2).toString();
    d.peso = m[0].value(3).toDouble();
    d.precio = m[0].value(4).toDouble();
    m.clear();
    n = 0;
    // the lines in the order they were entered (the order they were written)
    const QString orden = con.fMotor() == MotorBD::SQLite ? S(" ORDER BY rowid") : S(" ORDER BY ctid");
    // A false result only counts as a failure when the connection also holds an error code;
    // otherwise the document is read as having no lines.
    if (!con.fDameMatriz(S("SELECT NumCodigo, FechaNac, Sexo, Raza, DSOA, Edad FROM LinSali WHERE Codigo = ? AND IdExp = ?") +
                             orden,
                         {d.codigo, fExplo()}, m, n) &&
        con.fUltimoError() != 0)
        return false;
    // Breed names already looked up, so a batch of 50 animals of one breed asks for the name once.
    // An empty name is kept too and not asked for again.
    QHash<QString, QString> razas;
    for (const auto& f : m) {
        clsLineaMovimiento l;
        l.crotal = f.value(0).toString().trimmed();
        l.fechaNac = fTextoFecha(f.value(1));
        l.sexo = f.value(2).toString().trimmed().compare(S("M"), Qt::CaseInsensitive) == 0 ? S("MACHO") : S("HEMBRA");
        l.raza = f.value(3).toString().trimmed();
        if (!l.raza.isEmpty()) {
            auto it = razas.constFind(l.raza);
            if (it == razas.constEnd()) {
                bool existe = false;
                it = razas.insert(l.raza, fNombreRazaMovimiento(l.raza, existe));
            }
            l.nombreRaza = *it;
        }
        l.dsoa = f.value(4).toString().trimmed();
        l.edad = f.value(5).toInt();
        d.lineas.append(l);
    }
    return true;
}

GrabaMovimiento fGrabaMovimiento(clsDocumentoMovimiento& d, bool nuevo, bool propuesto, clsAvisos& avisos) {
    clsConexionBD& con = gConDatos();
    // Taken once so that all the statements of the save use the same farm.
    const QString farm = fExplo();
    const QString falloCabecera = S("Error en la Actualización. La Actualización no se llevará a cabo.");
    // Declared before unidad because locals are destroyed in reverse order: the unit ends first
    // and the held messages come out afterwards. Swapping the two would release them with the unit
    // still open.
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        avisos.pAnadeErrorBD(
            clsErrorBD::fCon(con.fUltimoError() ? int(con.fUltimoError()) : ErrorBD::Bloqueado, con.fUltimaDescripcion()));
        return GrabaMovimiento::Fallo;
    }
    const clsMarcaTransaccion marca;
    if (nuevo) {
        // A free number is used as it is. A taken one is refused if the user typed it and replaced
        // if it was proposed; an empty one is always replaced.
        if (d.codigo.trimmed().isEmpty() || fExisteMovimiento(d.codigo)) {
            if (!propuesto && !d.codigo.trimmed().isEmpty()) {
                pError(avisos, S("Nº de Movimiento ya existe"));
                return GrabaMovimiento::Existe;
            }
            // the number proposed was taken meanwhile: the next one, drawn under the unit's lock
            qint64 numero = 0;
            if (!fSiguienteMayorNumerico(con, S("CabeSali"), S("Codigo"), S("IdExp = ?"), {farm}, numero)) {
                pError(avisos, falloCabecera);
                return GrabaMovimiento::Fallo;
            }
            // Written into the caller's document before the insert, so d.codigo keeps the new
            // number even when a later step fails.
            d.codigo = QString::number(numero).rightJustified(6, QLatin1Char('0'));
        }
        if (!con.fEjecuta(S("INSERT INTO CabeSali (Codigo, Fecha, Motivo, Peso, Precio, IdExp) VALUES (?, ?, ?, ?, ?, ?)"),
                          {d.codigo, fFechaBD(d.fecha), d.motivo, d.peso, d.precio, farm})) {
            pError(avisos, falloCabecera);
            return GrabaMovimiento::Fallo;
        }
    } else if (!con.fEjecuta(S("UPDATE CabeSali SET Fecha = ?, Motivo = ?, Peso = ?, Precio = ? WHERE Codigo = ? AND IdExp = ?"),
                             {fFechaBD(d.fecha), d.motivo, d.peso, d.precio, d.codigo, farm}) ||
               con.fFilasAfectadas() != 1) {
        // An update that runs but does not touch exactly one row also ends here, so lines are
        // never written for a header that is no longer stored.
        pError(avisos, falloCabecera);
        return GrabaMovimiento::Fallo;
    }
    // Runs for new documents as well, which clears lines left under that number. Rewriting them
    // all from d.lineas makes removed animals disappear and keeps the order of the list.
    if (!con.fEjecuta(S("DELETE FROM LinSali WHERE Codigo = ? AND IdExp = ?"), {d.codigo, farm})) {
        pError(avisos, falloCabecera);
        return GrabaMovimiento::Fallo;
    }
    const QString insercion = S("INSERT INTO LinSali (Codigo, NumCodigo, FechaNac, Sexo, Edad, DSOA, Raza, NumAbre, Lote, IdExp) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', ?)");
    for (const clsLineaMovimiento& l : d.lineas) {
        const QString crotal = l.crotal.trimmed();
        // The sex is stored as its first letter, M or H, which fLeeMovimiento expands again.
        // NumAbre takes the last four characters of the tag: ES012345678901 gives 8901.
        if (!con.fEjecuta(insercion, {d.codigo, crotal, fFechaBD(l.fechaNac), l.sexo.left(1), l.edad, l.dsoa, l.raza,
                                      crotal.right(4), farm})) {
            pError(avisos, S("Error al introducir el Código ") + crotal + S(". La Actualización no se llevará a cabo."));
            return GrabaMovimiento::Fallo;
        }
    }
    if (!unidad.fConfirma()) {
        pError(avisos, falloCabecera);
        return GrabaMovimiento::Fallo;
    }
    return GrabaMovimiento::Grabado;
}

bool fBorraMovimiento(const QString& codigo, clsAvisos& avisos) {
    clsConexionBD& con = gConDatos();
    const QString farm = fExplo();
    bool ok = false;
    {
        clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
        UnidadTrabajo unidad(con);
        const clsMarcaTransaccion marca;
        // The chain stops at the first failure, so the commit is reached only after both deletes
        // have succeeded. Affected rows are not counted here, unlike in the header update of
        // fGrabaMovimiento.
        ok = unidad.fValida() && con.fEjecuta(S("DELETE FROM LinSali WHERE Codigo = ? AND IdExp = ?"), {codigo, farm}) &&
             con.fEjecuta(S("DELETE FROM CabeSali WHERE Codigo = ? AND IdExp = ?"), {codigo, farm}) &&
             unidad.fConfirma();
    }
    if (!ok) pError(avisos, S("No se ha podido borrar el movimiento. No se ha modificado nada."));
    return ok;
}

// The report selects the stored rows by number and farm, but the ten figures come from the caller
// and are not recalculated, so they must belong to the document as saved.
bool fImprimeMovimiento(const QString& codigo, bool codigosBarras, const clsCifrasMovimiento& c, QString& error,
                        const QString& rutaExporta) {
    pIniciaRecursosTraslados();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + (codigosBarras ? S("\\LSalidaCodBar.RPT") : S("\\LSalida.RPT"));
    informe.mFormula = S("{CabeSali.Codigo} = ") + fEntreComillas(codigo) + S(" And {CabeSali.IdExp} = ") +
                       fEntreComillas(fExplo());
    informe.pExportaPDF(rutaExporta);
    // Names and values are paired by position: a parameter added or moved in the first list needs
    // the same change in the second.
    return informe.fnCRView({S("GastoCompras"), S("GastoConsumo"), S("TotalGastos"), S("PesoTotal"), S("PrecioKilo"),
                             S("TotalCalculo"), S("MargenUni"), S("TotalMargen"), S("GastoVari"), S("GastoExtra")},
                            {c.gastoCompras, c.gastoConsumo, c.totalGastos, c.pesoTotal, c.precioKilo, c.totalCalculo,
                             c.margenUni, c.totalMargen, c.gastoVari, c.gastoExtra},
                            error);
}

// Starts with a space so that it can be appended directly after the table name of a query.
QString fSeleccionFichaCensoSalida(const QString& crotal, const QString& explotacion) {
    return S(" Where Codigo = ") + fEntreComillas(crotal) + S(" And IdExp = ") + fEntreComillas(explotacion);
}
