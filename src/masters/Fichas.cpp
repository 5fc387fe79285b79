/*
 * Runs the reads and saves behind the master-table record windows by building SQL text and handing
 * it to a connection. Saves check the table and column names first, then work inside one
 * UnidadTrabajo, so a failing statement rolls back what went before it. The catalogue functions
 * near the middle choose the connection: farm tables go to gConFiches with an IdExp condition,
 * shared tables to gConTablas. Postcode lookups pass through one reader that turns a failed read
 * into no rows. The INTERFAC.CAB functions stand apart and touch files instead of a database.
 */
#include "masters/Fichas.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlQuery>

#include "platform/Cp1252.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"

namespace {
// Names cannot be bound to a ? placeholder, so they go into the SQL text as they stand and have to
// match this pattern. A name with a space, an accent or a leading digit is refused, for example
// "2Lotes".
bool fEsIdentificador(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// The table and columns of a record window's row are plain names.
bool fColumnasValidas(const QString& tabla, const QStringList& columnas, const QVariantList& valores, int& error,
                      QString& descripcion) {
    // The outputs are reset here, so a caller that passes this check starts its save with error 0
    // and no text.
    error = 0;
    descripcion.clear();
    // Columns and values are paired by position, so their counts must match. An empty list is
    // refused too, as it would give an Insert or Update with no columns.
    if (!fEsIdentificador(tabla) || columnas.isEmpty() || columnas.size() != valores.size()) {
        error = 3265;
        descripcion = QStringLiteral("Columnas no válidas para ") + tabla;
        return false;
    }
    for (const QString& c : columnas)
        if (!fEsIdentificador(c)) {
            error = 3265;
            descripcion = QStringLiteral("Columna no válida ") + c;
            return false;
        }
    return true;
}

// Values are left as ? marks, one for each column, to be bound in the same order. "Lotes" with
// Codigo and Nombre gives "Insert into Lotes (Codigo,Nombre) values (?, ?)".
QString fInsercion(const QString& tabla, const QStringList& columnas) {
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    return QStringLiteral("Insert into ") + tabla + QStringLiteral(" (") + columnas.join(QLatin1Char(',')) +
           QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}
// A statement of the save failed: its error noted and the unit rolled back.
bool fFallaFicha(clsConexionBD& con, UnidadTrabajo& unidad, int& error, QString& descripcion) {
    // The connection's error is copied before the rollback, which works on the same connection. A
    // last error of 0 is replaced by 3146, so a failed save does not report 0 to the window.
    error = con.fUltimoError() ? con.fUltimoError() : 3146;
    descripcion = con.fUltimaDescripcion();
    unidad.pAnula();
    return false;
}
}  // namespace

bool fReemplazaFicha(clsConexionBD& con, const QString& tabla, const QString& elCodigo, const QStringList& columnas,
                     const QVariantList& valores, int& error, QString& descripcion) {
    if (!fColumnasValidas(tabla, columnas, valores, error, descripcion)) return false;
    UnidadTrabajo unidad(con);
    // The order matters, as || stops at the first step that fails: open the unit, delete, insert,
    // confirm. A blank elCodigo skips the delete, because a Delete without a Where would empty the
    // table; the row is then just inserted.
    if (!unidad.fValida() ||
        (!elCodigo.trimmed().isEmpty() && !con.fEjecuta(QStringLiteral("Delete from ") + tabla + QLatin1Char(' ') + elCodigo)) ||
        !con.fEjecuta(fInsercion(tabla, columnas), valores) || !unidad.fConfirma())
        return fFallaFicha(con, unidad, error, descripcion);
    return true;
}

bool fGuardaFicha(clsConexionBD& con, const QString& tabla, const QString& elCodigo, bool nuevo,
                  const QStringList& columnas, const QVariantList& valores, int& error,
                  QString& descripcion) {
    // Checked before the unit opens, so a refused name leaves nothing to roll back.
    if (!fColumnasValidas(tabla, columnas, valores, error, descripcion)) return false;
    UnidadTrabajo unidad(con);
    const auto falla = [&] { return fFallaFicha(con, unidad, error, descripcion); };
    if (!unidad.fValida()) return falla();
    // A blank selection forces an insert even when `nuevo` is false: an Update without a Where
    // would overwrite every row of the table.
    bool insertar = nuevo || elCodigo.trimmed().isEmpty();
    if (!insertar) {
        QStringList asignaciones;
        // The assignments keep the order of `columnas`, which lets `valores` be bound unchanged
        // both here and in the insert further down. Codigo and Nombre give "Set Codigo = ?, Nombre
        // = ?".
        for (const QString& c : columnas) asignaciones << c + QStringLiteral(" = ?");
        const QString sql = QStringLiteral("Update ") + tabla + QStringLiteral(" Set ") +
                            asignaciones.join(QStringLiteral(", ")) + QLatin1Char(' ') + elCodigo;
        if (!con.fEjecuta(sql, valores)) return falla();
        // the row was deleted by another user meanwhile: it is written again
        if (con.fFilasAfectadas() == 0) insertar = true;
    }
    // Reached for a new row and also after an Update that touched no row. Both statements belong
    // to the same unit, so they are confirmed or undone together.
    if (insertar && !con.fEjecuta(fInsercion(tabla, columnas), valores)) return falla();
    if (!unidad.fConfirma()) return falla();
    return true;
}

// Deletes and inserts instead of updating, so the values of columns the window does not show have
// to be read first and carried over. `columnas` must not hold IdExp: it is added here and would
// otherwise stand twice in the insert.
bool fGuardaFichaExplotacion(clsConexionBD& con, const QString& tabla, const QString& elCodigo, const QString& idExp,
                             const QStringList& columnas, const QVariantList& valores, int& error,
                             QString& descripcion) {
    if (!fColumnasValidas(tabla, columnas, valores, error, descripcion)) return false;
    // the columns the window does not name, read before the unit (which reads no catalogue)
    QStringList guardadas;
    for (const clsInfoCampo& c : con.fCampos(tabla)) {
        // IdExp is left out of the carried columns because it is written from `idExp`, not from
        // the old row.
        if (c.nombre.compare(QStringLiteral("IdExp"), Qt::CaseInsensitive) == 0) continue;
        bool nombrada = false;
        // Compared without regard to case, so a window that writes "nombre" for a column stored as
        // "Nombre" does not get it listed twice in the insert.
        for (const QString& n : columnas) nombrada = nombrada || n.compare(c.nombre, Qt::CaseInsensitive) == 0;
        if (!nombrada && fEsIdentificador(c.nombre)) guardadas << c.nombre;
    }
    // The farm condition joins the selection with And, so it needs a selection that already has
    // its Where: "Where Codigo = 5" becomes " Where Codigo = 5 And IdExp = ?". A blank selection
    // stays blank, which marks a new row and skips both the read and the delete.
    QString condicion = elCodigo.trimmed();
    if (!condicion.isEmpty()) condicion = QLatin1Char(' ') + condicion + QStringLiteral(" And IdExp = ?");
    UnidadTrabajo unidad(con);
    const auto falla = [&] { return fFallaFicha(con, unidad, error, descripcion); };
    if (!unidad.fValida()) return falla();
    // Starts as null values, one for each carried column. They stay null for a new row or when the
    // old row is no longer there.
    QVector<QVariant> anteriores(guardadas.size());
    if (!condicion.isEmpty()) {
        if (!guardadas.isEmpty()) {
            QVector<QVariant> fila;
            bool hay = false;
            // This read must come before the delete, since afterwards the old values are gone. It
            // runs inside the unit together with the delete and the insert.
            if (!con.fPrimeraFila(QStringLiteral("Select ") + guardadas.join(QLatin1Char(',')) + QStringLiteral(" From ") +
                                      tabla + condicion,
                                  {idExp}, fila, hay))
                return falla();
            if (hay) anteriores = fila;
        }
        if (!con.fEjecuta(QStringLiteral("Delete From ") + tabla + condicion, {idExp})) return falla();
    }
    QStringList todas = columnas;
    QVariantList todos = valores;
    todas << QStringLiteral("IdExp");
    todos << idExp;
    for (int i = 0; i < guardadas.size(); ++i) {
        todas << guardadas[i];
        todos << anteriores.value(i);
    }
    if (!con.fEjecuta(fInsercion(tabla, todas), todos)) return falla();
    if (!unidad.fConfirma()) return falla();
    return true;
}

// Looks at the first character alone. "" gives "0", "4" gives "5", "9" gives "A" and "B" gives
// "C"; "Z" is followed by "[", the next character code, and "z" ends the series.
QString fSiguienteSubCodigo(const QString& ultimo, bool& agotado) {
    agotado = false;
    if (ultimo.isEmpty()) return QStringLiteral("0");
    const QChar c = ultimo.at(0);
    if (c == QLatin1Char('z')) {
        agotado = true;
        return QString();
    }
    // The jump skips the punctuation that lies between 9 (code 57) and A (code 65).
    if (c == QLatin1Char('9')) return QStringLiteral("A");
    if (c.isDigit()) return QString(QChar(c.unicode() + 1));
    return QString(QChar(c.unicode() + 1));
}

// Exactly five values are written: missing ones become "" and extra ones are ignored. Quotes
// inside a value are not escaped, so values should pass fValorInterfacValido first.
QByteArray fLineaInterfac(const QStringList& valores) {
    QStringList partes;
    for (int i = 0; i < 5; ++i) partes << QLatin1Char('"') + valores.value(i) + QLatin1Char('"');
    return fACp1252(partes.join(QLatin1Char(','))) + QByteArray("\r\n");
}

// A quote switches `dentro` on or off and is not kept. Text outside quotes is dropped: "a,b",c,"d"
// reads as a,b then an empty value then d, filled up with two more empty values.
QStringList fLeeLineaInterfac(const QByteArray& linea) {
    const QString t = fDeCp1252(linea);
    QStringList valores;
    QString actual;
    bool dentro = false, hayValor = false;
    for (const QChar c : t) {
        if (c == QLatin1Char('"')) {
            dentro = !dentro;
            hayValor = true;
        } else if (c == QLatin1Char(',') && !dentro) {
            valores << actual;
            actual.clear();
            hayValor = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A line end outside quotes finishes the line; inside quotes it is skipped and reading
            // goes on.
            if (!dentro) break;
        } else if (dentro) {
            actual += c;
        }
    }
    // The last value has no comma after it to store it, so it is added here.
    if (hayValor || !valores.isEmpty()) valores << actual;
    while (valores.size() < 5) valores << QString();
    return valores.mid(0, 5);
}

// Quotes and line ends would break the one-line format, and a character outside Windows-1252 could
// not be written back as it was typed.
bool fValorInterfacValido(const QString& valor) {
    return !valor.contains(QLatin1Char('"')) && !valor.contains(QLatin1Char('\r')) &&
           !valor.contains(QLatin1Char('\n')) && fCabeEnCp1252(valor);
}

QString fRutaInterfac(const QString& carpeta) { return fRutaEnCarpeta(carpeta, QStringLiteral("INTERFAC.CAB")); }

QString fRutaInterfacDatos() {
    const QString datos = fCarpetaDatos();
    return fRutaInterfac(clsConexionBD::fEsRutaServidor(datos) ? fCarpetaPrograma() : datos);
}

bool fLeeInterfac(const QString& ruta, QStringList& valores, QString& error) {
    // Set before anything can fail, so the caller can index five values even when the file is
    // missing or cannot be opened.
    valores = QStringList{QString(), QString(), QString(), QString(), QString()};
    error.clear();
    QFile f(ruta);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return false;
    }
    valores = fLeeLineaInterfac(f.readLine());
    return true;
}

bool fGuardaInterfac(const QString& ruta, const QStringList& valores, QString& error) {
    error.clear();
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    // The result of the write needs no check here: QSaveFile remembers a write error and commit()
    // then fails. Until commit() succeeds the earlier file stays in place.
    f.write(fLineaInterfac(valores));
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

QString fNombreMaestro(const QString& tabla, const QString& codigo, bool& encontrado) {
    static const QStringList tablas{QStringLiteral("Procedencias"), QStringLiteral("Causas"), QStringLiteral("Razas"),
                                    QStringLiteral("Lotes"),        QStringLiteral("Claves"), QStringLiteral("TipoAnimal"),
                                    QStringLiteral("RazaTra"),      QStringLiteral("Granjas")};
    encontrado = false;
    // The table name goes into the SQL text, so it has to be in the list above, in the same case:
    // "razas" finds nothing. `encontrado` turns true only when a row arrives, so a failed read
    // looks the same as an unknown code.
    if (!tablas.contains(tabla)) return QString();
    const QString columna = tabla == QLatin1String("Granjas") ? QStringLiteral("Descripcion") : QStringLiteral("Nombre");
    QString nombre;
    // kept prepared: the cards look names up at every load and every field left
    gConTablas().fLeeFilas(QStringLiteral("SELECT %1 FROM %2 WHERE Codigo = ?").arg(columna, tabla), {codigo.trimmed()},
                           [&](const clsFilaLeida& f) {
                               encontrado = true;
                               nombre = f.fTexto(0);
                               return false;
                           });
    return nombre;
}

// ---------------------------------------------------------------- the rows a catalogue window reads

QString fConsultaFicha(const QString& select, const QString& tabla, const QString& elCodigo, bool deLaExplotacion,
                       const QString& idExp) {
    // `elCodigo` is joined straight to a given `select`, with no space added, so one of the two
    // must bring it. For a farm table a condition follows, so neither may end in an Order By.
    QString sql = (select.isEmpty() ? QStringLiteral("SELECT * FROM ") + tabla + QLatin1Char(' ') : select) + elCodigo;
    if (deLaExplotacion) {
        // the farm code is checked when the session opens: two digits
        const QString farm = fEntreComillas(idExp);
        sql += elCodigo.trimmed().isEmpty() ? QStringLiteral(" Where IdExp = ") + farm : QStringLiteral(" And IdExp = ") + farm;
    }
    return sql;
}

// The values are bound, but `tabla` and `columna` become part of the text and must be names of the
// program's own.
bool fExisteEnFicha(clsConexionBD& con, const QString& tabla, const QString& columna, const QString& valor,
                    bool deLaExplotacion, const QString& idExp) {
    const QString sql = QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") + tabla + QStringLiteral(" WHERE ") +
                        columna + QStringLiteral(" = ?");
    if (deLaExplotacion) return con.fExiste(sql + QStringLiteral(" AND IdExp = ?"), {valor, idExp});
    return con.fExiste(sql, {valor});
}

namespace {
clsConexionBD& fConexionCatalogo(bool deLaExplotacion) { return deLaExplotacion ? gConFiches() : gConTablas(); }
QString fExplotacionCatalogo() { return gConfiguracion().Explotacion.trimmed(); }
}  // namespace

bool fAbreFichaCatalogo(std::unique_ptr<clsTablaBD>& registros, const QString& select, const QString& tabla,
                        const QString& elCodigo, bool deLaExplotacion, clsErrorBD& error) {
    const QString sql = fConsultaFicha(select, tabla, elCodigo, deLaExplotacion, fExplotacionCatalogo());
    clsConexionBD& con = fConexionCatalogo(deLaExplotacion);
    if (fAbreTablaBD(registros, con, gConEmpresas(), sql, tabla)) return true;
    // The opening can fail with or without a recordset in `registros`, so the error is taken from
    // the recordset when there is one and from the connection otherwise.
    error = registros ? clsErrorBD::fCon(registros->fUltimoError(), registros->fUltimaDescripcion()) : fErrorConexion(con);
    return false;
}

bool fExisteEnFichaCatalogo(const QString& tabla, const QString& columna, const QString& valor, bool deLaExplotacion) {
    return fExisteEnFicha(fConexionCatalogo(deLaExplotacion), tabla, columna, valor, deLaExplotacion,
                          fExplotacionCatalogo());
}

// For a farm table `reemplaza` and `nuevo` have no effect, since that save always deletes and
// inserts. For a shared table `reemplaza` wins over `nuevo`.
bool fGuardaFichaCatalogo(const QString& tabla, const QString& elCodigo, bool deLaExplotacion, bool reemplaza, bool nuevo,
                          const QStringList& columnas, const QVariantList& valores, int& error, QString& descripcion) {
    if (deLaExplotacion)
        return fGuardaFichaExplotacion(gConFiches(), tabla, elCodigo, fExplotacionCatalogo(), columnas, valores, error,
                                       descripcion);
    if (reemplaza) return fReemplazaFicha(gConTablas(), tabla, elCodigo, columnas, valores, error, descripcion);
    return fGuardaFicha(gConTablas(), tabla, elCodigo, nuevo, columnas, valores, error, descripcion);
}

// The start date must be equal, taken at midnight: a rate starting on 1 January is not found when
// asked for 2 January.
bool fExisteTipoImpuesto(const QString& codigo, const QDate& desde) {
    return gConTablas().fExiste(QStringLiteral("SELECT Codigo FROM TipoImp WHERE Codigo = ? AND FecIniVig = ?"),
                                {codigo, QDateTime(desde, QTime(0, 0))});
}

// ---------------------------------------------------------------- postcodes

namespace {
// Reads the postcode rows; a failed read gives none, its reason in `*error` when given.
void pLeeCodPos(const QString& sql, const QVariantList& valores, QVector<QVector<QVariant>>& filas, long& n,
                QString* error) {
    if (error) error->clear();
    if (gConTablas().fDameMatriz(sql, valores, filas, n)) return;
    filas.clear();
    n = 0;
    if (error) *error = fTextoErrorConexion(gConTablas());
}
}  // namespace

QVector<clsPoblacionCodPos> fPoblacionesCodPos(const QString& pais, const QString& codigo, long maximo, QString* error) {
    QVector<QVector<QVariant>> filas;
    long n = maximo;
    pLeeCodPos(QStringLiteral("SELECT Codigo, SubCodPos, Poblacion, Provincia FROM CodPos WHERE Pais = ? AND "
                              "Codigo = ? ORDER BY SubCodPos"),
               {pais, codigo}, filas, n, error);
    QVector<clsPoblacionCodPos> r;
    r.reserve(filas.size());
    for (const auto& f : filas)
        r.append({f.value(0).toString(), f.value(1).toString(), f.value(2).toString(), f.value(3).toString()});
    return r;
}

namespace {
// The query must select Poblacion and then Provincia, as they are read by position. Only those two
// fields of `p` are filled; callers set the codes beforehand, and they stay set when no town is
// found.
bool fPoblacionDe(const QString& sql, const QVariantList& valores, clsPoblacionCodPos& p, QString* error = nullptr) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    pLeeCodPos(sql, valores, filas, n, error);
    if (n <= 0 || filas.isEmpty()) return false;
    p.poblacion = filas[0].value(0).toString();
    p.provincia = filas[0].value(1).toString();
    return true;
}
}  // namespace

bool fPoblacionCodPos(const QString& pais, const QString& codigo, const QString& subCodigo, clsPoblacionCodPos& p,
                      QString* error) {
    p = {codigo, subCodigo, {}, {}};
    return fPoblacionDe(
        QStringLiteral("SELECT Poblacion, Provincia FROM CodPos WHERE Pais = ? AND Codigo = ? AND SubCodPos = ?"),
        {pais, codigo, subCodigo}, p, error);
}

// Without an `error` argument, a failed read and a postcode with no town both come back as false.
bool fPoblacionDeCodigo(const QString& codigo, clsPoblacionCodPos& p) {
    p = {codigo, {}, {}, {}};
    return fPoblacionDe(QStringLiteral("Select Poblacion, Provincia From CodPos Where Codigo = ?"), {codigo}, p);
}

bool fPrimeraPoblacionCodPos(const QString& pais, const QString& codigo, clsPoblacionCodPos& p) {
    p = {codigo, {}, {}, {}};
    return fPoblacionDe(QStringLiteral("SELECT Poblacion, Provincia FROM CodPos WHERE Pais = ? AND Codigo = ?"),
                        {pais, codigo}, p);
}

// Returns plain SQL text with no bound values, so the country is put in as a quoted literal.
QString fConsultaAyudaCodPos(const QString& pais) {
    return QStringLiteral("Select * FROM CodPos WHERE Pais = ") + fEntreComillas(pais);
}

// Leaving out `subCodigo` lets a town be saved again under its own name: with "0" edited, a row
// "0" of the same name does not count but a row "1" does.
bool fOtraPoblacionIgual(const QString& pais, const QString& codigo, const QString& poblacion,
                         const QString& subCodigo) {
    return gConTablas().fExiste(QStringLiteral("SELECT Codigo FROM CodPos WHERE Pais = ? AND Codigo = ? AND "
                                               "Poblacion = ? AND SubCodPos <> ?"),
                                {pais, codigo, poblacion, subCodigo});
}

// The return value tells whether the read worked and `hay` whether a row was found, so check them
// in that order. `medicamento` is written only when `hay` is true.
bool fMedicamentoDeProveedor(const QString& proveedor, bool& hay, QString& medicamento, QString& error) {
    hay = false;
    bool ok = false;
    QSqlQuery q = gConTablas().fConsulta(QStringLiteral("Select Descripcion From Medicamentos Where Proveedor = ?"),
                                         {proveedor}, ok);
    if (!ok) {
        error = gConTablas().fUltimaDescripcion();
        return false;
    }
    hay = q.next();
    if (hay) medicamento = q.value(0).toString();
    return true;
}

bool fActualizaPesosRaza(const QString& columnaAnimal, const QString& codigo, double gananciaM, double pesoM,
                         double gananciaH, double pesoH, bool soloSinPeso, int& error, QString& descripcion) {
    clsConexionBD& con = gConFiches();
    // Both figures must be 0 for an animal to be changed; one with a gain of 0 and an exit weight
    // of 500 keeps its values.
    const QString sinPeso = soloSinPeso ? QStringLiteral(" and Ganancia=0 and PesoSalida=0") : QString();
    const QString raza = QStringLiteral(" and ") + columnaAnimal + QStringLiteral("=?");
    struct Paso {
        const char* tabla;
        const char* sexo;
        const char* valor;
        double ganancia, peso;
    };
    // Two tables by two sexes make four updates. The sex is held in the column Macho in Ganado and
    // in Sexo in HistGana, while `columnaAnimal` must exist under the same name in both.
    const Paso pasos[] = {{"Ganado", "Macho", "M", gananciaM, pesoM},
                          {"HistGana", "Sexo", "M", gananciaM, pesoM},
                          {"Ganado", "Macho", "H", gananciaH, pesoH},
                          {"HistGana", "Sexo", "H", gananciaH, pesoH}};
    const auto falla = [&] {
        error = con.fUltimoError();
        descripcion = con.fUltimaDescripcion();
        return false;
    };
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return falla();
    for (const Paso& p : pasos) {
        // The breed condition comes last to match the binding order of gain, weight, code. The sex
        // is a fixed text from the table of steps, so it is written into the statement.
        const QString sql = QStringLiteral("Update ") + QString::fromLatin1(p.tabla) +
                            QStringLiteral(" Set Ganancia=?, PesoSalida=? where ") + QString::fromLatin1(p.sexo) +
                            QStringLiteral("='") + QString::fromLatin1(p.valor) + QLatin1Char('\'') + sinPeso + raza;
        if (!con.fEjecuta(sql, {p.ganancia, p.peso, codigo})) {
            // The error is noted before the rollback, and the rollback also undoes the updates of
            // earlier steps.
            falla();
            unidad.pAnula();
            return false;
        }
    }
    if (!unidad.fConfirma()) return falla();
    return true;
}
