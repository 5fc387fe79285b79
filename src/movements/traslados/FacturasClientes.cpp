/*
 * Stores, reads, prints and queries customer invoices held as one CFactura header plus its
 * LFactura lines, joined by Anio and NroFactura. The same pair of values addresses a document on
 * loading, saving, deleting and printing, while the working farm's code goes into IdExp on saving
 * and limits the two query functions. Saving and deleting each run inside a UnidadTrabajo, so
 * header and lines change together, and messages collect in the caller's clsAvisos. Both query
 * functions build their WHERE clause through pUneCondiciones, which appends SQL and bound values
 * in step. Reads rely on the connection's last error number to tell a failed read from an empty
 * one.
 */
#include "movements/traslados/FacturasClientes.h"

#include <cmath>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "masters/Explotaciones.h"
#include "movements/traslados/MovimientosAnimales.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

// Read again from the configuration on each call, so nothing here holds on to a farm after the
// working one changes.
QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
void pError(clsAvisos& avisos, const QString& m) { avisos.pAnade(m, S("ERROR"), Icono::Error); }
// The connection's error told as the database's; a failure it gave no number for counted as `siNinguno`.
void pErrorBD(clsAvisos& avisos, const clsConexionBD& con, int siNinguno = ErrorBD::Ninguno) {
    avisos.pAnadeErrorBD(clsErrorBD::fCon(con.fUltimoError() ? int(con.fUltimoError()) : siNinguno, con.fUltimaDescripcion()));
}

// A value as a field showing it with that format gives it back.
double fComoMostrado(double v, const QString& formato) { return fNumeroDeTexto(fFormatoNumero(v, formato)); }

// Works on its own copy of the value because pRedondea changes its argument in place.
double fRedondeado(double v, int decimales) {
    pRedondea(v, decimales);
    return v;
}

// A text that gives no valid date becomes a null QVariant that still carries the date type, so the
// Fecha parameter is bound as a null date and not as an empty text.
QVariant fFechaBD(const QString& texto) {
    const QDate d = fFechaDeTexto(texto.trimmed());
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// Accepts the characters 0 to 9 and nothing else: a sign, a decimal separator or an inner space
// makes it false, and so does an empty text. That is what lets fFormatoNumeroFactura convert the
// text without checking the result.
bool fSoloDigitos(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The filter conditions in their order, with their values.
void pUneCondiciones(const clsFiltroFacturas& f, QString& sql, QVariantList& valores) {
    // Each condition starts with " AND ", so the caller's SQL must already have a WHERE condition
    // and have CFactura and LFactura in scope at that point. The values go in the same order as
    // their question marks; a new condition must add both together. f.cliente is not looked at
    // here, since each caller handles the customer itself.
    clsConexionBD& con = gConFiches();
    const QDate desde = fFechaDeTexto(f.desde.trimmed()), hasta = fFechaDeTexto(f.hasta.trimmed());
    // The range is half open: 01/03/2024 to 31/03/2024 asks for Fecha from 1 March 00:00 up to,
    // but not including, 1 April 00:00, so a row stamped at any hour of the last day still counts.
    // With one date missing or invalid the whole range is dropped.
    if (desde.isValid() && hasta.isValid()) {
        sql += S(" AND CFactura.Fecha >= ? AND CFactura.Fecha < ?");
        valores << QDateTime(desde, QTime(0, 0)) << QDateTime(hasta.addDays(1), QTime(0, 0));
    }
    if (!f.concepto.trimmed().isEmpty()) {
        sql += S(" AND LFactura.Articulo = ?");
        valores << f.concepto.trimmed();
    }
    // Tests the year of the document's date, not the Anio column of its key. It adds to the range
    // and the day instead of replacing them, so filters that contradict each other find nothing.
    if (f.anio > 0) {
        sql += S(" AND ") + fAnioSQL(con, S("CFactura.Fecha")) + S(" = ?");
        valores << f.anio;
    }
    if (f.dia.isValid()) {
        sql += S(" AND CFactura.Fecha >= ? AND CFactura.Fecha < ?");
        valores << QDateTime(f.dia, QTime(0, 0)) << QDateTime(f.dia.addDays(1), QTime(0, 0));
    }
}

}  // namespace

// With bruto 1000, dto 10, iva 21, reten 2 and a two-decimal format, the base is 900 and the VAT
// 189. Withholding on the base is 18 and the total 1071; with sobreBase false it is taken on 1089,
// giving 21.78 and a total of 1067.22.
clsTotalesFactura fCalculaTotalesFactura(double bruto, double dto, double iva, double reten, bool sobreBase,
                                         const QString& formatoImporte) {
    clsTotalesFactura t;
    const double base = bruto - bruto * dto / 100;
    t.base = fComoMostrado(base, formatoImporte);
    t.importeIva = fComoMostrado(base * iva / 100, formatoImporte);
    const double conIva = base * (1 + iva / 100);
    t.importeReten = fComoMostrado((sobreBase ? t.base : conIva) * reten / 100, formatoImporte);
    // Starts from the unrounded amount with VAT and takes off the withholding as already shown.
    // The format is fixed here, so the total keeps two decimals whatever formatoImporte says.
    t.total = fComoMostrado(conIva - t.importeReten, S("###,###,###,##0.00"));
    return t;
}

// "123" becomes "0000123", "000000012" becomes "0000012" and "12345678" stays as it is, because
// padding never cuts. Texts with other characters, or with more than nine digits, come back
// trimmed and in upper case, with their leading zeros kept.
QString fFormatoNumeroFactura(const QString& texto) {
    const QString t = texto.trimmed().toUpper();
    if (!fSoloDigitos(t) || t.size() > 9) return t;
    const QString n = QString::number(t.toLongLong());
    return n.size() >= 7 ? n : n.rightJustified(7, QLatin1Char('0'));
}

// With 41 as the highest number the result is "0000042"; a failed search counts as 0 and gives
// "0000001". The number is not reserved: another user may store it first, which is why
// fGrabaFactura checks it again.
QString fSiguienteFactura() {
    qint64 mayor = 0;
    if (!fMayorNumerico(gConFiches(), S("CFactura"), S("NroFactura"), QString(), {}, mayor)) mayor = 0;
    return QString::number(mayor + 1).rightJustified(7, QLatin1Char('0'));
}

bool fExisteFactura(const QString& anio, const QString& numero) {
    return gConFiches().fExiste(S("SELECT NroFactura FROM CFactura WHERE Anio = ? AND NroFactura = ?"),
                                {anio.trimmed(), numero.trimmed()});
}

// Clears c before anything else, so a false result leaves empty labels and not those of the
// previous customer. An empty code, a failed read and an unknown code all give the same false.
// Null columns become empty texts, and the town is joined with its province as "Town(Province)".
bool fDatosCliente(const QString& codigo, clsDatosCliente& c) {
    c = clsDatosCliente();
    QVector<QVariant> f;
    bool hay = false;
    if (codigo.trimmed().isEmpty() ||
        !gConTablas().fPrimeraFila(S("SELECT Nombre, Direccion1, Poblacion, Provincia, Cif_Matadero, C_Postal "
                                     "FROM Clientes WHERE Codigo = ?"),
                                   {codigo.trimmed()}, f, hay) ||
        !hay)
        return false;
    auto t = [&](int i) { return f.value(i).isNull() ? QString() : f.value(i).toString().trimmed(); };
    c.nombre = t(0);
    c.direccion = t(1);
    c.poblacion = t(2) + S("(") + t(3) + S(")");
    c.nif = t(4);
    c.postal = t(5);
    return true;
}

bool fLeeFactura(const QString& anio, const QString& numero, clsFactura& f, clsErrorBD& error) {
    if (fLeeFactura(anio, numero, f)) return true;
    clsConexionBD& con = gConFiches();
    // The read gives false both for a database error and for a missing header; without an error
    // number it is reported as a deleted row.
    error = clsErrorBD::fCon(con.fUltimoError() ? con.fUltimoError() : ErrorBD::RegistroBorrado, con.fUltimaDescripcion());
    return false;
}

// Reads the header first and then the lines with the key as stored. A document without lines is
// still a success. On false, f may be empty or hold the header alone, so callers must not use it.
bool fLeeFactura(const QString& anio, const QString& numero, clsFactura& f) {
    f = clsFactura();
    clsConexionBD& con = gConFiches();
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!con.fDameMatriz(S("SELECT Anio, NroFactura, Cliente, Fecha, TotalFactura, IVA, TotalDto1, TotalDto3, TotalBase, "
                           "RetenBase FROM CFactura WHERE Anio = ? AND NroFactura = ?"),
                         {anio.trimmed(), numero.trimmed()}, m, n) ||
        m.isEmpty())
        return false;
    const auto& h = m[0];
    f.anio = h.value(0).toString().trimmed();
    f.numero = h.value(1).toString().trimmed();
    f.cliente = h.value(2).toString().trimmed();
    const QDate fecha = fFechaDeValor(h.value(3));
    f.fecha = fecha.isValid() ? fecha.toString(S("dd/MM/yyyy")) : QString();
    f.totalFactura = h.value(4).toDouble();
    f.iva = h.value(5).toDouble();
    f.dto = h.value(6).toDouble();
    f.reten = h.value(7).toDouble();
    f.totalBase = h.value(8).toDouble();
    // Only "N", in either case, turns this off; an empty or null column reads as withholding on
    // the base.
    f.retenBase = h.value(9).toString().trimmed().compare(S("N"), Qt::CaseInsensitive) != 0;
    // h refers to a row inside m, so it must not be used after this point; the values taken from
    // it are already copied into f.
    m.clear();
    n = 0;
    // every line, by line number
    if (!con.fDameMatriz(S("SELECT Articulo, PVP, Cantidad, Importe, Fecha FROM LFactura WHERE Anio = ? AND NroFactura = ? "
                           "ORDER BY NroLinea"),
                         {f.anio, f.numero}, m, n) &&
        con.fUltimoError() != 0)
        return false;
    // The stored line number is not kept in f: a line's position in the list takes its place, and
    // pGrabaLineas numbers the lines anew from it.
    for (const auto& r : m) {
        clsLineaFactura l;
        l.articulo = r.value(0).toString();
        l.pvp = r.value(1).toDouble();
        l.cantidad = r.value(2).toDouble();
        l.importe = r.value(3).toDouble();
        l.fecha = r.value(4).toDouble();
        f.lineas.append(l);
    }
    return true;
}

namespace {
// The document's lines rewritten: the stored ones deleted, one row per grid line. False after
// the message of the statement that failed in `avisos`.
bool pGrabaLineas(clsConexionBD& con, const QString& anio, const clsFactura& f, const QString& farm, clsAvisos& avisos) {
    // Must run inside the caller's unit of work: the old lines are gone from here on, and a failed
    // insert further down relies on the unit not being confirmed to get them back.
    if (!con.fEjecuta(S("DELETE FROM LFactura WHERE Anio = ? AND NroFactura = ?"), {anio, f.numero.trimmed()})) {
        pErrorBD(avisos, con);
        return false;
    }
    const QString insercion = S("INSERT INTO LFactura (Anio, NroFactura, Articulo, NroLinea, PVP, Cantidad, Importe, Fecha, "
                                "IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Numbers come from the position, so the twelfth line is stored as "012" and gaps close on
    // every save. Price is rounded to three decimals, quantity and amount to two, and the line's
    // fecha loses its fraction.
    for (int i = 0; i < f.lineas.size(); ++i) {
        const clsLineaFactura& l = f.lineas[i];
        if (!con.fEjecuta(insercion, {anio, f.numero.trimmed(), l.articulo,
                                      QString::number(i + 1).rightJustified(3, QLatin1Char('0')),
                                      fRedondeado(l.pvp, 3), fRedondeado(l.cantidad, 2), fRedondeado(l.importe, 2),
                                      std::trunc(l.fecha), farm})) {
            pError(avisos, S("Error al insertar el el fichero de Lineas.") + S("\r\n") + S("Anio......: ") + anio +
                               S("\r\n") + S("Factura...: ") + f.numero.trimmed() + S("\r\n") + S("Artículo..: ") +
                               l.articulo + S("\r\n") + S("Consulte con su proveedor o vuelva a introducir esta linea"));
            return false;
        }
    }
    return true;
}

// The document's lines deleted.
bool pBorraLineas(clsConexionBD& con, const QString& anio, const QString& numero) {
    return con.fEjecuta(S("DELETE FROM LFactura WHERE Anio = ? AND NroFactura = ?"), {anio.trimmed(), numero.trimmed()});
}

}  // namespace

GrabaFactura fGrabaFactura(clsFactura& f, bool nuevo, bool propuesto, clsAvisos& avisos) {
    // Checked before the unit opens, so there is nothing to undo. The line numbers are written as
    // three-character texts; a "1000" would sort as text between "100" and "101" and upset the
    // reading order.
    if (f.lineas.size() > kMaxLineasFactura) {
        pError(avisos, S("Un documento no puede tener más de 999 líneas."));
        return GrabaFactura::Fallo;
    }
    clsConexionBD& con = gConFiches();
    const QString farm = fExplo();
    const QString anio = f.anio.trimmed();
    // Declared before unidad on purpose: C++ destroys locals in reverse order, so on every return
    // the unit ends first and the held messages are released afterwards. Swapping the two would
    // release them with the transaction still open.
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        pErrorBD(avisos, con, ErrorBD::Bloqueado);
        return GrabaFactura::Fallo;
    }
    const clsMarcaTransaccion marca;
    // the header's key first: nothing is written over another document
    if (nuevo) {
        // A number that is taken is refused only when the user typed it; a proposed or empty one
        // is replaced. The check looks at one year, while the replacement is drawn over the whole
        // CFactura table.
        if (f.numero.trimmed().isEmpty() || fExisteFactura(anio, f.numero)) {
            if (!propuesto && !f.numero.trimmed().isEmpty()) {
                pError(avisos, S("Este Albarán ya existe"));
                return GrabaFactura::Existe;
            }
            qint64 numero = 0;
            if (!fSiguienteMayorNumerico(con, S("CFactura"), S("NroFactura"), QString(), {}, numero)) {
                pErrorBD(avisos, con, ErrorBD::Desconocido);
                return GrabaFactura::Fallo;
            }
            // Written back into f because the header, the lines and the caller all take the number
            // from there.
            f.numero = QString::number(numero).rightJustified(7, QLatin1Char('0'));
        }
    }
    // Shared by both statements below, which list these nine columns in the same order and leave
    // Anio and NroFactura to the end, where they are appended. A column added to one must be added
    // to the other and to this list.
    const QVariantList cabecera{f.cliente.trimmed(), fFechaBD(f.fecha), f.totalFactura, f.iva, f.dto, f.reten,
                                f.totalBase, f.retenBase ? S("S") : S("N"), farm};
    bool ok = false;
    if (nuevo) {
        ok = con.fEjecuta(S("INSERT INTO CFactura (Cliente, Fecha, TotalFactura, IVA, TotalDto1, TotalDto3, TotalBase, "
                            "RetenBase, IdExp, Anio, NroFactura) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          cabecera + QVariantList{anio, f.numero.trimmed()});
    } else {
        // An UPDATE that matches no row is no database error, so the affected rows are counted
        // too: zero means the document has gone, and it is reported as a deleted row before any
        // line is written.
        ok = con.fEjecuta(S("UPDATE CFactura SET Cliente = ?, Fecha = ?, TotalFactura = ?, IVA = ?, TotalDto1 = ?, "
                            "TotalDto3 = ?, TotalBase = ?, RetenBase = ?, IdExp = ? WHERE Anio = ? AND NroFactura = ?"),
                          cabecera + QVariantList{anio, f.numero.trimmed()}) &&
             con.fFilasAfectadas() >= 1;
    }
    if (!ok) {
        pErrorBD(avisos, con, ErrorBD::RegistroBorrado);
        return GrabaFactura::Fallo;
    }
    if (!pGrabaLineas(con, anio, f, farm, avisos)) return GrabaFactura::Fallo;
    if (!unidad.fConfirma()) {
        pErrorBD(avisos, con, ErrorBD::Desconocido);
        return GrabaFactura::Fallo;
    }
    return GrabaFactura::Grabada;
}

bool fBorraFactura(const QString& anio, const QString& numero, clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    // The inner block makes the unit end, and then the held messages come out, before the error is
    // added to avisos. The steps are chained with &&, so the first failure skips the rest,
    // including the confirmation; lines go before their header.
    bool ok = false;
    {
        clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
        UnidadTrabajo unidad(con);
        const clsMarcaTransaccion marca;
        ok = unidad.fValida() &&
             pBorraLineas(con, anio, numero) &&
             con.fEjecuta(S("DELETE FROM CFactura WHERE Anio = ? AND NroFactura = ?"), {anio.trimmed(), numero.trimmed()}) &&
             unidad.fConfirma();
    }
    if (!ok) pErrorBD(avisos, con, ErrorBD::Desconocido);
    return ok;
}

bool fImprimeFactura(const QString& anio, const QString& numero, bool logo, QString& error,
                     const QString& rutaExporta) {
    pIniciaRecursosTraslados();
    // Stays as seven empty texts when the farm has no id or its row cannot be read; the document
    // is then printed without those details. The order follows the SELECT's columns.
    QString valores[7];
    QVector<QVector<QVariant>> m;
    long n = 0;
    const QString id = fIdExplotacion(fExplo());
    if (!id.isEmpty() &&
        gConEmpresas().fDameMatriz(S("SELECT Direccion_1, CodigoPostal, Localidad, Provincia, Telefono_1, Fax, Cif_Explotacion "
                                     "FROM Explotaciones WHERE Id = ?"),
                                   {id}, m, n) &&
        !m.isEmpty())
        for (int i = 0; i < 7; ++i) valores[i] = m[0].value(i).isNull() ? QString() : m[0].value(i).toString().trimmed();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LFactura.Rpt");
    informe.mFormula = S("{CFactura.Anio} = ") + fEntreComillas(anio.trimmed()) + S(" And {CFactura.NroFactura} = ") +
                       fEntreComillas(numero.trimmed());
    informe.pExportaPDF(rutaExporta);
    // The two lists pair up by position, nine names with nine values, so they must be changed
    // together. "Mostrar" carries the logo choice as "S" or "N".
    return informe.fnCRView({S("Empresa"), S("Direc"), S("CodPos"), S("Localidad"), S("Provincia"), S("Telef"),
                             S("Fax"), S("Cif"), S("Mostrar")},
                            {gConfiguracion().NombreExplotacion.trimmed(), valores[0], valores[1], valores[2],
                             valores[3], valores[4], valores[5], valores[6], logo ? S("S") : S("N")},
                            error);
}

bool fClientesConFacturas(const clsFiltroFacturas& f, QVector<QPair<QString, QString>>& clientes, QString& error) {
    if (fClientesConFacturas(f, clientes)) return true;
    error = gConFiches().fUltimaDescripcion();
    return false;
}

// The inner query finds the customer codes and the outer one gives each matching customer row
// once, however many documents or lines it has. The join with LFactura leaves out documents
// without lines.
bool fClientesConFacturas(const clsFiltroFacturas& f, QVector<QPair<QString, QString>>& clientes) {
    clientes.clear();
    QString sql = S("SELECT Clientes.Codigo, Clientes.Nombre AS Nombre FROM Clientes WHERE Clientes.Codigo IN "
                    "(SELECT CFactura.Cliente FROM CFactura, LFactura WHERE CFactura.Anio = LFactura.Anio "
                    "AND CFactura.NroFactura = LFactura.NroFactura AND CFactura.IdExp = ?");
    QVariantList valores{fExplo()};
    // Has to be called while the subquery is still open, since CFactura and LFactura exist only
    // inside it. The customer condition comes after the closing bracket, and its value after the
    // filter's, to match the order of the question marks.
    pUneCondiciones(f, sql, valores);
    sql += S(")");
    if (!f.cliente.trimmed().isEmpty()) {
        sql += S(" AND Clientes.Codigo = ?");
        valores << f.cliente.trimmed();
    }
    sql += S(" ORDER BY Clientes.Codigo, Clientes.Nombre");
    QVector<QVector<QVariant>> m;
    long n = 0;
    // A false read without an error number means no rows, so the answer is true with an empty
    // list.
    if (!gConFiches().fDameMatriz(sql, valores, m, n)) return gConFiches().fUltimoError() == 0;
    for (const auto& r : m) clientes.append({r.value(0).toString().trimmed(), r.value(1).toString().trimmed()});
    return true;
}

// Takes the customer from its own parameter; f.cliente plays no part. Rows come newest date first,
// then by document and line number, which keeps the lines of a document together for a list
// grouped under fCabeceraDocumento.
bool fLineasFacturasCliente(const clsFiltroFacturas& f, const QString& cliente, QVector<QVector<QVariant>>& filas) {
    filas.clear();
    clsConexionBD& con = gConFiches();
    QString sql = S("SELECT ") + fConcatenaSQL(con, {S("LFactura.Anio"), S("LFactura.NroFactura")}) +
                  S(" AS Documento, LFactura.Anio, LFactura.NroFactura, LFactura.Articulo, LFactura.Cantidad, LFactura.PVP, "
                    "LFactura.Importe, Clientes.Nombre, CFactura.Fecha FROM CFactura, LFactura, Clientes "
                    "WHERE Clientes.Codigo = CFactura.Cliente AND CFactura.Anio = LFactura.Anio "
                    "AND CFactura.NroFactura = LFactura.NroFactura AND CFactura.IdExp = LFactura.IdExp AND CFactura.IdExp = ?");
    QVariantList valores{fExplo()};
    pUneCondiciones(f, sql, valores);
    sql += S(" AND CFactura.Cliente = ? ORDER BY CFactura.Fecha DESC, CFactura.Anio, CFactura.NroFactura, LFactura.NroLinea");
    valores << cliente.trimmed();
    long n = 0;
    if (!con.fDameMatriz(sql, valores, filas, n)) return con.fUltimoError() == 0;
    return true;
}

// Gives, for example, "Factura..: 2024/0000012 Cliente....: X  Fecha..: 05/03/2024"; an invalid
// date leaves the end blank.
QString fCabeceraDocumento(const QString& anio, const QString& numero, const QString& nombre, const QDate& fecha) {
    return S("Factura..: ") + anio.trimmed() + S("/") + numero.trimmed() + S(" Cliente....: ") + nombre.trimmed() +
           S("  Fecha..: ") + (fecha.isValid() ? fecha.toString(S("dd/MM/yyyy")) : QString());
}

QString fSqlAyudaClientes() { return QStringLiteral("SELECT Codigo, Nombre  FROM Clientes"); }

QString fSeleccionFacturaCliente(const QString& anio, const QString& numero) {
    return anio.isEmpty() && numero.isEmpty() ? S("IS NULL") : S(" Where Anio = ") + fEntreComillas(anio);
}
