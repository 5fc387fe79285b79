/*
 * Writes the hand-helds' fixed-width .DAT files and, when asked, uploads each one after it is
 * committed. A tFicheroDat layout drives both ends: fConsultaDat builds the SELECT from its
 * fields, and the record is packed from the row in the same field order. fEnviaPDA connects,
 * writes the shared tables, then the selected farms with their animals, dams and calves, and
 * closes the connection. A file that fails is told through the window's callback and the run goes
 * on with the next. On PostgreSQL the farm queries also carry the farm's code as a condition.
 */
#include "exchange/EnvioPDA.h"

#include <QDate>
#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "masters/Explotaciones.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/RegistroFijo.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

using T = tCampoDat;

// `longitud` is the whole record: the sum of the field widths plus 2 for the line ending.
// LOTES.DAT has 4 + 35 + 12 + 2 = 53.
tFicheroDat fMaestro(const char* nombre, const char* tabla, int longitud, QVector<tCampoDat> campos, const char* error) {
    return tFicheroDat{S(nombre), S(tabla), longitud, std::move(campos), S(error)};
}

// A failure told to the window as it happens (between the FTP layer's own messages).
void pAvisa(const tEnvioPDA& e, const clsDialogo& d) {
    if (e.pAviso) e.pAviso(d);
}
void pError(const tEnvioPDA& e, const QString& m) {
    pAvisa(e, fDialogoMensaje(m, S("ERROR"), Icono::Error, QString(), Boton::Aceptar));
}

void pProceso(const tEnvioPDA& e, const QString& t) {
    if (e.pProceso) e.pProceso(t);
}

// The upload of one file just written, when the send goes by FTP.
void pEnviaFicheroFTP(const tEnvioPDA& e, const QString& local, const QString& nombre) {
    if (!e.ftp) return;
    const QString ruta = QDir::toNativeSeparators(local);
    // After a transport error has closed the connection, each later file of the send ends here
    // with its own message; its local copy is already written.
    if (!fConectadoFTP()) {
        pError(e, S("Imosible Enviar ") + ruta);
        return;
    }
    if (fSubeFicheroFTP(local, S("TPV/") + nombre, S("True"))) {
        pProceso(e, nombre + S(" .... Enviado"));
        return;
    }
    const tErrorFTP error = fUltimoErrorFTP();
    // A transport error ends the connection, while the refusal of a single file leaves it open for
    // the next one.
    if (error.transporte) {
        // the connection is gone: told once, and the later uploads of this send cannot be made
        pAvisa(e, fDialogoCaja(S("Error FTP.-") + error.descripcion, Icono::Error));
        pCierraFTP();
        return;
    }
    pError(e, S("Imosible Enviar ") + ruta);
}

// The values of a row read for a file's fields.
QVector<QVariant> fValores(const tFicheroDat& f, const clsFilaLeida& fila) {
    QVector<QVariant> v;
    v.reserve(f.campos.size());
    // Counts the columns read, apart from the fields: a LetraN field has no column in the SELECT,
    // so the two drift apart after one.
    int c = 0;
    for (const tCampoDat& campo : f.campos) {
        if (campo.tipo == T::LetraN) {
            // The empty value keeps the list aligned with the fields, because fRegistroDat looks
            // values up by field position.
            v << QVariant();
            continue;
        }
        if (fila.fNula(c)) v << QVariant();
        else if (campo.tipo == T::Fecha) v << QVariant(fila.fFecha(c));
        else if (campo.tipo == T::Milesimas) v << QVariant(fila.fTexto(c).toDouble());
        else v << QVariant(fila.fTexto(c));
        ++c;
    }
    return v;
}

// A date as dd/mm/yyyy into its field.
void pPonFecha(char* r, const QDate& d) {
    // Returning early leaves the blanks that the record was filled with.
    if (!d.isValid()) return;
    const int dia = d.day(), mes = d.month(), anio = d.year();
    if (anio < 0 || anio > 9999) return;
    r[0] = char('0' + dia / 10);
    r[1] = char('0' + dia % 10);
    r[2] = '/';
    r[3] = char('0' + mes / 10);
    r[4] = char('0' + mes % 10);
    r[5] = '/';
    // For 2024 the four lines give 2, then 20 % 10 = 0, then 202 % 10 = 2, then 4.
    r[6] = char('0' + anio / 1000);
    r[7] = char('0' + anio / 100 % 10);
    r[8] = char('0' + anio / 10 % 10);
    r[9] = char('0' + anio % 10);
}

// The record of a row read, packed straight from the row (fRegistroDat's rules).
void pRegistroFila(const tFicheroDat& f, const clsFilaLeida& fila, QByteArray& r) {
    // Sets the length and blanks the whole buffer. The caller reuses it from row to row, so
    // without this a null or short field would show the previous row's text.
    r.fill(' ', f.longitud);
    int desplazamiento = 0, c = 0;
    for (const tCampoDat& campo : f.campos) {
        if (campo.tipo == T::LetraN) {
            r[desplazamiento] = 'N';
        } else {
            if (campo.tipo == T::Fecha) {
                // pPonFecha writes exactly 10 bytes, so a field of another width must not reach
                // it.
                if (!fila.fNula(c) && campo.ancho == 10) pPonFecha(r.data() + desplazamiento, fila.fFecha(c));
            } else if (campo.tipo == T::Milesimas) {
                // Formats the number through a record of one field. That record needs 2 extra
                // bytes because fRegistroDat ends it with a line ending: a field of 11 makes 13
                // bytes, and only the first 11 are copied. A null comes out as zeros.
                const QByteArray v = fRegistroDat(tFicheroDat{QString(), QString(), campo.ancho + 2, {campo}, QString()},
                                                  {fila.fNula(c) ? QVariant() : QVariant(fila.fTexto(c).toDouble())});
                std::memcpy(r.data() + desplazamiento, v.constData(), size_t(campo.ancho));
            } else if (!fila.fNula(c)) {
                const QString t = fila.fTexto(c);
                // Text longer than its field is cut. Only the characters that fit are tested for
                // ASCII, and those are copied byte by byte; anything else goes through
                // pPonTextoFijo.
                const int n = std::min(int(t.size()), campo.ancho);
                bool ascii = true;
                for (int i = 0; i < n && ascii; ++i) ascii = t.at(i).unicode() < 0x80;
                if (ascii) {
                    char* destino = r.data() + desplazamiento;
                    for (int i = 0; i < n; ++i) destino[i] = char(t.at(i).unicode());
                } else {
                    pPonTextoFijo(r, desplazamiento, campo.ancho, t);
                }
            }
            ++c;
        }
        // Advances for null fields too, so each field keeps its fixed position.
        desplazamiento += campo.ancho;
    }
    r[f.longitud - 2] = '\r';
    r[f.longitud - 1] = '\n';
}

// Goes together with fValoresFarm: this adds a placeholder on PostgreSQL and that one supplies its
// value. On the other engines both are empty, so the statement and its values still match.
QString fCondicionFarm(clsConexionBD& con, const QString& columna = S("IdExp")) {
    // the server's farm tables are told apart by IdExp; a farm file holds its own farm only
    return con.fMotor() == MotorBD::PostgreSQL ? S(" AND ") + columna + S(" = ?") : QString();
}
// `veces` must equal the number of farm placeholders in the statement.
QVariantList fValoresFarm(clsConexionBD& con, const QString& codigo, int veces = 1) {
    QVariantList v;
    if (con.fMotor() == MotorBD::PostgreSQL)
        for (int i = 0; i < veces; ++i) v << codigo;
    return v;
}

// CMADRES<NN>.DAT and LMADRES<NN>.DAT together: each dam still in the census, then her calves.
void pGeneraFicherosMadres(clsConexionBD& con, const QString& codigo, const tEnvioPDA& e) {
    const tFicheroDat& fc = fFicheroCMadres();
    const tFicheroDat& fl = fFicheroLMadres();
    const QString nc = S("CMADRES") + codigo + S(".DAT"), nl = S("LMADRES") + codigo + S(".DAT");
    const QDir carpeta(e.carpeta);
    QSaveFile cab(carpeta.filePath(nc)), lin(carpeta.filePath(nl));
    const bool pg = con.fMotor() == MotorBD::PostgreSQL;
    // On PostgreSQL the farm appears twice, inside the subquery and in the outer condition, hence
    // the 2 passed to fValoresFarm below.
    const QString enCenso = S(" AND Codigo IN (SELECT Codigo FROM Ganado WHERE Codigo IS NOT NULL") +
                            (pg ? S(" AND IdExp = ?") : QString()) + S(")") + fCondicionFarm(con);
    bool ok = cab.open(QIODevice::WriteOnly) && lin.open(QIODevice::WriteOnly);
    // The dams are all held in memory before the first query for calves, so those queries do not
    // run inside the reading of the dams.
    QVector<QVector<QVariant>> madres;
    if (ok)
        ok = con.fLeeFilas(fConsultaDat(fc, enCenso), fValoresFarm(con, codigo, 2), [&](const clsFilaLeida& fila) {
            madres << fValores(fc, fila);
            return true;
        });
    const QString sqlHijos = fConsultaDat(fl, S(" AND Codigo = ?") + fCondicionFarm(con));
    if (e.pProgreso) e.pProgreso(int(madres.size()) + 1, 0);
    for (int i = 0; ok && i < madres.size(); ++i) {
        const QByteArray r = fRegistroDat(fc, madres[i]);
        ok = cab.write(r) == r.size();
        // The order of the values follows the placeholders of sqlHijos: the dam's code first, then
        // the farm.
        QVariantList v{madres[i].value(0).toString().trimmed()};
        v << fValoresFarm(con, codigo);
        if (ok)
            ok = con.fLeeFilas(sqlHijos, v, [&](const clsFilaLeida& fila) {
                const QByteArray h = fRegistroDat(fl, fValores(fl, fila));
                return lin.write(h) == h.size();
            }) && lin.error() == QFileDevice::NoError;
        if (e.pProgreso) e.pProgreso(int(madres.size()) + 1, i + 1);
    }
    if (!ok || !cab.commit() || !lin.commit()) {
        cab.cancelWriting();
        lin.cancelWriting();
        cab.commit();
        lin.commit();
        pError(e, fc.error);
        return;
    }
    pEnviaFicheroFTP(e, carpeta.filePath(nc), nc);
    pEnviaFicheroFTP(e, carpeta.filePath(nl), nl);
}

void pGeneraFicherosTablas(const tEnvioPDA& e) {
    // With this connection closed no master file is written; the farms' part of the send still
    // runs.
    clsConexionBD& con = gConTablas();
    if (!con.fEstaAbierta()) return;
    pProceso(e, S("Procesando Tablas"));
    for (const tFicheroDat& f : fFicherosMaestros()) {
        const QString ruta = QDir(e.carpeta).filePath(f.nombre);
        // The upload depends on the commit, so a file that could not be written is never sent.
        if (fEscribeFicheroDat(con, f, ruta, fConsultaDat(f), {}, e)) pEnviaFicheroFTP(e, ruta, f.nombre);
    }
}

// Writes EXPLOTA.DAT with one record per selected farm and, inside the same loop, each farm's own
// files. EXPLOTA.DAT is committed and sent last, after the files of the farms it lists.
void pGeneraFicheroExplotaciones(const tEnvioPDA& e) {
    const tFicheroDat& fe = fFicheroExplota();
    QVector<QVector<QVariant>> filas;
    bool ok = true;
    if (!gConEmpresas().fLeeFilas(S("SELECT Id, Codigo_oficial, Nombre FROM Explotaciones WHERE Id IS NOT NULL"), {},
                                  [&](const clsFilaLeida& fila) {
                                      const QString codigo = fCodigoFicheroExplotacion(fila.fTexto(0).trimmed());
                                      // Each entry starts with the farm's file code, an extra
                                      // value used for sorting and for file names. A farm without
                                      // such a code, or not among those selected, is left out.
                                      if (!codigo.isEmpty() && e.farms.contains(codigo))
                                          filas << QVector<QVariant>{codigo, fila.fTexto(0),
                                                                     fila.fNula(1) ? QVariant() : QVariant(fila.fTexto(1)),
                                                                     fila.fNula(2) ? QVariant() : QVariant(fila.fTexto(2))};
                                      return true;
                                  }))
        ok = false;
    // Sorts by code as text; farms with an equal code keep the order in which they were read.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const QVector<QVariant>& a, const QVector<QVariant>& b) { return a[0].toString() < b[0].toString(); });
    const QString ruta = QDir(e.carpeta).filePath(fe.nombre);
    QSaveFile explota(ruta);
    if (!ok || !explota.open(QIODevice::WriteOnly)) {
        pError(e, fe.error);
        return;
    }
    for (const QVector<QVariant>& fila : std::as_const(filas)) {
        // mid(1) drops the leading file code, leaving the three values that match the layout's Id,
        // Codigo_oficial and Nombre.
        const QByteArray r = fRegistroDat(fe, fila.mid(1));
        // A failed write spoils EXPLOTA.DAT only; the loop goes on with the farms' files.
        if (explota.write(r) != r.size()) ok = false;
        const QString codigo = fila[0].toString();
        clsVisitaExplotacion visita;
        if (!visita.fAbre(codigo)) continue;  // a farm without its file: its record only
        clsConexionBD& con = visita.fConexion();
        pProceso(e, S("Procesando Explotación ") + codigo);
        const tFicheroDat& fg = fFicheroGanado();
        const QString nombre = S("GANADO") + codigo + S(".DAT");
        const QString rg = QDir(e.carpeta).filePath(nombre);
        if (fEscribeFicheroDat(con, fg, rg, fConsultaDat(fg, fCondicionFarm(con)), fValoresFarm(con, codigo), e))
            pEnviaFicheroFTP(e, rg, nombre);
        pGeneraFicherosMadres(con, codigo, e);
    }
    if (!ok || !explota.commit()) {
        explota.cancelWriting();
        explota.commit();
        pError(e, fe.error);
        return;
    }
    pEnviaFicheroFTP(e, ruta, fe.nombre);
}

}  // namespace

// Built once, on the first call. The order of the fields matters beyond the record: fConsultaDat
// filters on the first column and sorts by the first two.
const QVector<tFicheroDat>& fFicherosMaestros() {
    static const QVector<tFicheroDat> f = [] {
        const QVector<tCampoDat> cna{{"Codigo", 4}, {"Nombre", 35}, {"Abreviatura", 12}};
        const QVector<tCampoDat> cn50{{"Codigo", 4}, {"Nombre", 50}};
        return QVector<tFicheroDat>{
            fMaestro("LOTES.DAT", "Lotes", 53, cna, "Ocurrió un error en Envio de Lotes"),
            fMaestro("CAUSAS.DAT", "Causas", 53, cna, "Ocurrió un error en Envio de Causas"),
            fMaestro("PROCEDENCIAS.DAT", "Procedencias", 54,
                     {{"Codigo", 4}, {"Nombre", 35}, {"Abreviatura", 12}, {"seCertifica", 1}},
                     "Ocurrió un error en Envio de Procedencias"),
            fMaestro("RAZAS.DAT", "Razas", 53, cna, "Ocurrió un error en Envio de Razas"),
            fMaestro("CLAVES.DAT", "Claves", 53, cna, "Ocurrió un error en Envio de Claves"),
            fMaestro("MEDICAMENTOS.DAT", "Medicamentos", 75,
                     {{"Codigo", 4}, {"Descripcion", 50}, {"DiasEspera", 11, T::Milesimas}, {"Naturaleza", 4},
                      {"Proveedor", 4}},
                     "Ocurrió un error en Envio de Medicamentos"),
            fMaestro("NATURALEZA.DAT", "Naturaleza", 56, {{"Codigo", 4}, {"Descripcion", 50}},
                     "Ocurrió un error en Envio de Naturaleza"),
            fMaestro("PROVEEDOR.DAT", "Proveedor", 56, cn50, "Ocurrió un error en Envio de Proveedores"),
            fMaestro("CLIENTES.DAT", "Clientes", 56, cn50, "Ocurrió un error en Envio de Clientes"),
            fMaestro("TRAMOS.DAT", "TramosAltBaja", 34,
                     {{"Explotacion", 2}, {"ContaAlta", 5}, {"ContaBaja", 5}, {"ContaReten", 5}, {"ContaCerti", 5},
                      {"MesesMinBaja", 5}, {"MesesMinAlta", 5}},
                     "Ocurrió un error en Envio de Tramos"),
        };
    }();
    return f;
}

const tFicheroDat& fFicheroExplota() {
    static const tFicheroDat f =
        fMaestro("EXPLOTA.DAT", "Explotaciones", 77, {{"Id", 5}, {"Codigo_oficial", 20}, {"Nombre", 50}},
                 "Ocurrió un error en Envio de Ganado");
    return f;
}

// The name has no code or extension because there is one file per farm:
// pGeneraFicheroExplotaciones forms GANADO, the farm's code and .DAT. The widths add up to 120,
// plus 2 for the line ending.
const tFicheroDat& fFicheroGanado() {
    static const tFicheroDat f = fMaestro(
        "GANADO", "Ganado", 122,
        {{"Codigo", 20}, {"NumAbre", 10}, {"FechaNac", 10, T::Fecha}, {"Macho", 1}, {"Raza", 4}, {"ClavControl", 4},
         {"FechaAlt", 10, T::Fecha}, {"CausaAlt", 4}, {"Procedencia", 4}, {"NumLote", 4}, {"FechaLote", 10, T::Fecha},
         {"GuiaAlta", 18}, {"Provisional", 1}, {"CodMadre", 20}},
        "Ocurrió un error en Envio de Ganado");
    return f;
}

const tFicheroDat& fFicheroCMadres() {
    static const tFicheroDat f =
        fMaestro("CMADRES", "CabMadres", 53,
                 {{"Codigo", 20}, {"FechaNac", 10, T::Fecha}, {"SaneamientoSN", 1}, {"FecSane", 10, T::Fecha},
                  {"FecUltParto", 10, T::Fecha}},
                 "Ocurrió un error en Envio de CabMadres");
    return f;
}

// The last field has no column, so its null name must never be read: it is a fixed N at offset 74,
// just before the line ending at 75 and 76.
const tFicheroDat& fFicheroLMadres() {
    static const tFicheroDat f = fMaestro("LMADRES", "LinMadres", 77,
                                          {{"Codigo", 20}, {"CodHijo", 20}, {"FecNac", 10, T::Fecha}, {"Sexo", 1},
                                           {"PrimaSN", 1}, {"DSOA", 18}, {"Raza", 4}, {nullptr, 1, T::LetraN}},
                                          "Ocurrió un error en Envio de CabMadres");
    return f;
}

// Packs values into a record by field position. pRegistroFila must give the same bytes for the
// same row, so a change of format here has to be made there too.
QByteArray fRegistroDat(const tFicheroDat& f, const QVector<QVariant>& valores) {
    QByteArray r(f.longitud, ' ');
    int desplazamiento = 0;
    for (int i = 0; i < f.campos.size(); ++i) {
        const tCampoDat& c = f.campos[i];
        // A list shorter than the fields gives null values, which leave text and dates blank.
        const QVariant& v = valores.value(i);
        QString texto;
        switch (c.tipo) {
        case T::LetraN:
            texto = S("N");
            break;
        case T::Fecha:
            if (!v.isNull()) texto = v.toDate().toString(S("dd/MM/yyyy"));
            break;
        case T::Milesimas: {
            // Thousandths as a whole number filled with zeros on the left. In a width of 11, 2.5
            // becomes 2500 and then 00000002500; -2.5 becomes a minus sign and 0000002500. Null
            // counts as 0, so this kind of field is never blank.
            const qint64 milesimas = v.isNull() ? 0 : qint64(std::llround(v.toDouble() * 1000.0));
            texto = milesimas < 0 ? S("-") + QString::number(-milesimas).rightJustified(c.ancho - 1, QLatin1Char('0'))
                                  : QString::number(milesimas).rightJustified(c.ancho, QLatin1Char('0'));
            break;
        }
        case T::Texto:
            if (!v.isNull()) texto = v.toString();
            break;
        }
        pPonTextoFijo(r, desplazamiento, c.ancho, texto);
        desplazamiento += c.ancho;
    }
    r[f.longitud - 2] = '\r';
    r[f.longitud - 1] = '\n';
    return r;
}

// For LOTES.DAT it gives SELECT Codigo, Nombre, Abreviatura FROM Lotes WHERE Codigo IS NOT NULL
// ORDER BY Codigo, Nombre. A condition is pasted after IS NOT NULL, so it must start with " AND ".
// The layout needs at least one field with a column.
QString fConsultaDat(const tFicheroDat& f, const QString& condicion) {
    QStringList columnas;
    for (const tCampoDat& c : f.campos)
        if (c.tipo != T::LetraN) columnas << S(c.columna);
    return S("SELECT ") + columnas.join(S(", ")) + S(" FROM ") + f.tabla + S(" WHERE ") + columnas.first() +
           S(" IS NOT NULL") + condicion + S(" ORDER BY ") + columnas.mid(0, 2).join(S(", "));
}

// Writes one file from a query and returns true only once it is committed. A query without rows
// gives an empty file, not a failure.
bool fEscribeFicheroDat(clsConexionBD& con, const tFicheroDat& f, const QString& ruta, const QString& sql,
                        const QVariantList& valores, const tEnvioPDA& e, long long* registros) {
    long long n = 0;
    if (registros) *registros = 0;
    QString total;
    // The count reuses the statement from FROM up to the last ORDER BY. The same values serve
    // both, which holds as long as the column list has no placeholders.
    const int desde = int(sql.indexOf(S(" FROM "))), hasta = int(sql.lastIndexOf(S(" ORDER BY ")));
    if (e.pProgreso && desde > 0 && hasta > desde) {
        con.fDameValor(S("SELECT COUNT(*)") + sql.mid(desde, hasta - desde), valores, total);
        e.pProgreso(total.toInt() + 1, 0);
    }
    QSaveFile fichero(ruta);
    bool ok = fichero.open(QIODevice::WriteOnly);
    if (ok) {
        QByteArray lote, registro;
        ok = con.fLeeFilas(sql, valores, [&](const clsFilaLeida& fila) {
            pRegistroFila(f, fila, registro);
            lote += registro;
            ++n;
            // Records are written in batches of at least 64 KiB: with records of 53 bytes the
            // first write comes at record 1237, with 65561 bytes.
            if (lote.size() >= (1 << 16)) {
                if (fichero.write(lote) != lote.size()) return false;
                lote.clear();
            }
            if (e.pProgreso && n % 512 == 0) e.pProgreso(total.toInt() + 1, int(n));
            return true;
        });
        // Writes what is left of the last batch. A write that failed inside the callback shows in
        // the file's error state, which is tested besides the result of the read.
        ok = ok && fichero.error() == QFileDevice::NoError && fichero.write(lote) == lote.size();
    }
    if (!ok || !fichero.commit()) {
        // After cancelWriting the commit discards the temporary file instead of replacing the
        // target, so an earlier file of that name stays as it was.
        fichero.cancelWriting();
        fichero.commit();
        pError(e, f.error);
        return false;
    }
    if (e.pProgreso) e.pProgreso(total.toInt() + 1, int(n));
    // Set only after the commit; on a failure the caller keeps the 0 stored at the start.
    if (registros) *registros = n;
    return true;
}

// `ok` tells whether the read succeeded; the list holds the rows read in either case. Farms
// without a file code are dropped, as in pGeneraFicheroExplotaciones, so the codes listed here are
// the ones its selection is compared with.
QVector<QPair<QString, QString>> fExplotacionesEnvio(bool& ok) {
    QVector<QPair<QString, QString>> r;
    ok = gConEmpresas().fLeeFilas(S("SELECT Id, Nombre FROM Explotaciones WHERE Id IS NOT NULL"), {},
                                  [&](const clsFilaLeida& fila) {
                                      const QString codigo = fCodigoFicheroExplotacion(fila.fTexto(0).trimmed());
                                      if (!codigo.isEmpty()) r << qMakePair(codigo, fila.fNula(1) ? QString() : fila.fTexto(1));
                                      return true;
                                  });
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return r;
}

// False means only that the FTP connection could not be made, and then no file has been written.
// True means that the run reached its end: files that failed on the way were told one by one
// through pAviso.
bool fEnviaPDA(const tEnvioPDA& e) {
    if (e.ftp) {
        if (!fAbreInternet()) return false;
        // The session opened just before has to be closed when the connection fails, since the
        // closing call at the end is not reached.
        if (!fConectaFTP(e.servidor.direccion, e.servidor.usuario, QString())) {
            pCierraFTP();
            return false;
        }
    }
    pGeneraFicherosTablas(e);
    pGeneraFicheroExplotaciones(e);
    pProceso(e, S("Proceso Terminado"));
    if (e.ftp) pCierraFTP();
    return true;
}
