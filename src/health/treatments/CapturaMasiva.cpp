/*
 * Builds the animal query from the filter panel, reads its rows into the grid's model, loads the
 * medicine tree and writes the treatments of the marked animals. The path runs from
 * pDameSQLTratMasivos to fLeeAnimalesTratamiento for the grid, and from fLeeArbolMedicamentos to
 * fMedicamentosMarcados for the medicines. pIniciaCaptura then takes both lists and calls
 * fCapturaMedicamento per medicine, which calls fEscribeLoteTratamientos per batch. Notices raised
 * while a unit of work is open are collected in a clsAvisos and handed to the window after the
 * unit has ended, so no message waits on the user inside a transaction.
 */
#include "health/treatments/CapturaMasiva.h"

#include <algorithm>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/TextosRepetidos.h"
#include "health/prescriptions/Rutinas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// The notices so far handed to the run's window (no unit open), and forgotten.
void pEntrega(const clsCapturaMasiva& captura, clsAvisos& avisos) {
    // An empty list does not call the window. The list is emptied even when no callback is set, so
    // a later delivery does not repeat old notices.
    if (captura.pAvisos && !avisos.fVacio()) captura.pAvisos(avisos);
    avisos.fSuelta();
}

QString fCodigoNombre(const clsConexionBD& con, const char* codigo, const char* nombre) {
    return fConcatenaSQL(con, {S(codigo), S("' '"), S(nombre)});
}

}  // namespace

// ---- the animal query ----

void pCondicionesTratMasivos(const clsFiltroTratMasivos& f, clsCondicionesConsulta& c) {
    // Each call adds its text and its values together, so the order of the calls is also the order
    // of the bound values. The column names carry the HistGana prefix, which the query must offer
    // as a table or as an alias. The panel's history flag is not read here: the form passed to
    // pDameSQLTratMasivos decides which lines are read.
    const clsFiltroAnimalTrat& a = f.animal;
    c.pIgual(S("HistGana.Codigo"), a.codigo);
    c.pIgual(S("HistGana.NumAbre"), a.numAbre);
    c.pIgual(S("HistGana.CausaAlta"), a.causaAlta);
    c.pIgual(S("HistGana.Raza"), a.raza);
    c.pIgual(S("HistGana.NumLote"), a.lote);
    c.pIgual(S("HistGana.Procedencia"), a.procedencia);
    c.pIgual(S("HistGana.GuiaAlta"), a.guiaAlta);
    c.pIgual(S("HistGana.ClavControl"), a.clavControl);
    c.pEntreFechas(S("HistGana.FecNac"), a.nacDesde, a.nacHasta);
    c.pEntreFechas(S("HistGana.FechaAlta"), a.altaDesde, a.altaHasta);
    c.pIgual(S("HistGana.Destino"), a.destino);
    c.pIgual(S("HistGana.CausaBaja"), a.causaBaja);
    c.pEntreFechas(S("HistGana.FechaBaja"), a.bajaDesde, a.bajaHasta);
    c.pIgual(S("HistGana.GuiaBaja"), a.guiaBaja);
    c.pIgual(S("HistGana.SerieLote"), a.serieLote);
    if (!f.sexo.isEmpty()) c.pCondicion(S(" HistGana.Sexo = ? "), {f.sexo});
    c.pAnio(S("HistGana.FechaAlta"), f.anio);
    c.pMes(S("HistGana.FechaAlta"), f.mes);
    c.pAnio(S("HistGana.FechaBaja"), f.anioB);
    c.pMes(S("HistGana.FechaBaja"), f.mesB);
}

// Assembles one SELECT whose column positions fLeeAnimalesTratamiento reads by number, from 0 for
// the code to 11 for the exit of the line's own stay. A column added or moved here has to be moved
// there too. The three forms share the columns and the joins and differ in the table, the WHERE
// and the order.
void pDameSQLTratMasivos(const clsFiltroTratMasivos& filtro, FormaTratMasivos forma, const QString& explotacion,
                         QString& sql, QVariantList& valores) {
    const clsConexionBD& con = gConFiches();
    clsCondicionesConsulta c(con);
    pCondicionesTratMasivos(filtro, c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    const QString farm = explotacion.trimmed().isEmpty() ? fExplotacionActual() : explotacion.trimmed();
    QString tabla = S("HistGana"), tablaBaja = S("HistGana");
    // For a reader file the history may be in another farm's table. In the main FROM that table
    // takes the alias HistGana, so the conditions and columns written with that name still
    // resolve. The inner query for the exit date has its own alias B and needs the bare table
    // name, hence the two variables.
    if (forma == FormaTratMasivos::Lector) {
        const QString otra = fTablaDeExplotacion(farm, S("HistGana"));
        if (!otra.isEmpty() && otra != tabla) {
            tabla = otra + S(" HistGana");
            tablaBaja = otra;
        }
    }
    sql = S(forma == FormaTratMasivos::Lector ? "SELECT DISTINCT " : "SELECT ") +
          S("HistGana.Codigo, HistGana.FecNac, HistGana.Sexo, ") + fCodigoNombre(con, "HistGana.Raza", "Razas.Nombre") +
          S(", HistGana.FechaAlta, ") + fCodigoNombre(con, "HistGana.Procedencia", "Procedencias.Nombre") + S(", ") +
          fCodigoNombre(con, "HistGana.CausaAlta", "Causas.Nombre") +
          S(", HistGana.GuiaAlta, HistGana.NumAbre, HistGana.FechaBaja, HistGana.IdExp, "
            // the exit of the line's own stay, the age's end (an animal that came back also has the
            // exit lines of its earlier stays): an exit line's own date; for an entry line its
            // stay's exit line, none for an animal present, whose age runs to today
            "CASE WHEN HistGana.Alta_Baja = 'B' THEN HistGana.FechaBaja ELSE (SELECT MAX(B.FechaBaja) FROM ") +
          tablaBaja +
          S(" B WHERE B.Codigo = HistGana.Codigo AND B.IdExp = HistGana.IdExp AND B.Alta_Baja = 'B'"
            " AND B.FechaAlta = HistGana.FechaAlta) END"
            " FROM ") +
          tabla +
          S(" LEFT JOIN Razas ON Razas.Codigo = HistGana.Raza"
            " LEFT JOIN Procedencias ON Procedencias.Codigo = HistGana.Procedencia"
            " LEFT JOIN Causas ON Causas.Codigo = HistGana.CausaAlta WHERE ");
    switch (forma) {
    // The entry guide is compared as well as the code and farm. An animal that left and came back
    // under another guide has an entry line per stay, and the guide picks the line that belongs to
    // its present record in Ganado.
    case FormaTratMasivos::Censo:
        sql += S("HistGana.Alta_Baja = 'A' AND HistGana.Codigo <> '' AND EXISTS (SELECT 1 FROM Ganado WHERE "
                 "Ganado.Codigo = HistGana.Codigo AND Ganado.IdExp = HistGana.IdExp AND Ganado.GuiaAlta = "
                 "HistGana.GuiaAlta) AND HistGana.IdExp = ?");
        break;
    case FormaTratMasivos::Historico:
        sql += S("HistGana.Alta_Baja = 'B' AND HistGana.Codigo <> '' AND HistGana.IdExp = ?");
        break;
    // Ganado is not asked here, so an animal of the file that has since left the farm is still
    // found through its entry line.
    case FormaTratMasivos::Lector:
        sql += S("HistGana.Alta_Baja = 'A' AND HistGana.IdExp = ?");
        break;
    }
    // an animal's lines together, the one the grid keeps first: its latest stay's (the reader
    // file's distinct rows are ordered by the columns they show)
    sql += condiciones + S(" ORDER BY HistGana.Codigo, ");
    // A SELECT DISTINCT can be sorted just by selected expressions on PostgreSQL, so the reader
    // form stops at the entry date. In the other two forms the IS NULL test comes first to place
    // undated lines after the dated ones on either back-end, and the sheet and line numbers settle
    // stays with the same date.
    sql += forma == FormaTratMasivos::Lector
               ? S("HistGana.FechaAlta DESC")
               : S("(HistGana.FechaAlta IS NULL), HistGana.FechaAlta DESC, HistGana.NumHoja DESC, HistGana.NumRegis DESC");
    // The farm goes first because its placeholder closes the WHERE of each form, just before the
    // filter conditions are appended.
    valores = QVariantList{farm} + c.fValores();
}

QString fExplotacionLector(const QString& codigo, const QString& fechaTratamiento) {
    // Without PostgreSQL the working farm is returned at once, with no query. On the server the
    // code and the date are put in a treatment object so that its own stay lookup answers, the
    // same class that writes the rows later.
    if (gConFiches().fMotor() != MotorBD::PostgreSQL) return fExplotacionActual();
    clsTratamientos t;
    t.mNumIden = codigo.trimmed();
    t.mFecha = fechaTratamiento;
    const QString otra = t.fExplotacionDeEstancia();
    return otra.isEmpty() ? fExplotacionActual() : otra;
}

// The rows are added between pInicia and pPuebla, and pDescarta drops them if the read breaks off,
// so the grid does not show half a result. The caller's set of codes lasts across calls, which is
// how animals from several queries or reader codes gather without repeats.
bool fLeeAnimalesTratamiento(const QString& sql, const QVariantList& valores, const QDate& hoy, clsModeloReport& modelo,
                             QSet<QString>& codigos, int& anadidas, long& numeroError, QString& error,
                             const std::function<void(int, int)>& progreso) {
    anadidas = 0;
    numeroError = 0;
    clsConexionBD& con = gConFiches();
    clsLectorFilas q(con, sql, valores);
    if (!q.fValida()) {
        error = q.fError();
        numeroError = con.fUltimoError();
        return false;
    }
    // A negative row count is taken as 0, to keep the progress total from going below 1.
    const int total = qMax(0, q.fTotal());
    const QString macho = S("MACHO"), hembra = S("HEMBRA"), marca = fMarcado();
    clsTextosRepetidos textos;
    modelo.pInicia();
    int leidas = 0;
    while (q.fSiguiente()) {
        ++leidas;
        // Small results move the bar at each row, larger ones every 500. The total is one more
        // than the rows, leaving the last step for filling the model: 1200 rows report 500 and
        // 1000 of 1201, and 1201 of 1201 after pPuebla.
        if (progreso && (leidas % 500 == 0 || total < 500)) progreso(leidas, total + 1);
        const QString codigo = q.fTexto(0).trimmed();
        // The first line of a code wins and the rest are passed over. This relies on the query's
        // order, which brings the latest stay first.
        if (codigo.isEmpty() || codigos.contains(codigo)) continue;
        codigos.insert(codigo);
        ++anadidas;
        const clsModeloReport::Celdas fila = modelo.fNuevaFila(CeldaTrat::Total);
        const auto texto = [&fila](int celda, const QString& s) { fila.pValor(celda, s); };
        texto(CeldaTrat::Codigo, q.fTexto(0));
        const QDate nacido = textos.fPonDia(fila, CeldaTrat::FechaNac, q.fFecha(1));
        // A null sex stays blank; H is shown as female and any other value as male.
        texto(CeldaTrat::Sexo,
              q.fNulo(2) ? QString() : (q.fTextoComun(2).trimmed() == QLatin1String("H") ? hembra : macho));
        texto(CeldaTrat::Raza, q.fTextoComun(3));
        const QDate alta = textos.fPonDia(fila, CeldaTrat::FechaAlta, q.fFecha(4));
        texto(CeldaTrat::Procedencia, q.fTextoComun(5));
        texto(CeldaTrat::Causa, q.fTextoComun(6));
        texto(CeldaTrat::GuiaAlta, q.fTextoComun(7));
        texto(CeldaTrat::NumAbre, q.fTextoComun(8));
        // the age in whole months: to the exit when the animal has left, else to today
        const QDate baja = q.fFecha(11);
        // An animal born 10/01/2023 whose stay ended 10/03/2024 gets 14 months, whatever today is.
        // With no exit the count runs to hoy, but just for a line that has an entry date. Without
        // a valid birth date the age stays 0.
        int edad = 0;
        if (!q.fNulo(11) && nacido.isValid() && baja.isValid()) edad = int(fMesesEntre(baja, nacido));
        else if (nacido.isValid() && alta.isValid()) edad = int(fMesesEntre(hoy, nacido));
        textos.pPonEntero(fila, CeldaTrat::Edad, edad);
        texto(CeldaTrat::Marca, marca);
        texto(CeldaTrat::IdExp, q.fTextoComun(10).trimmed());
    }
    // The loop ends in the same way after the last row and after a failed fetch, so the error text
    // has to be looked at here before the rows are accepted.
    if (!q.fError().isEmpty()) {
        modelo.pDescarta();
        error = q.fError();
        numeroError = con.fUltimoError();
        anadidas = 0;
        return false;
    }
    modelo.pPuebla();
    if (progreso) progreso(total + 1, total + 1);
    return true;
}

QString fFechaDeCodigoFichero(const QString& codigoFichero) {
    // Positions count from 0, so this takes the sixth to eleventh characters. A code such as
    // ABCDE240315 gives 240315, rearranged to 15/03/24 and then checked as a date. A code with
    // fewer than eleven characters gives an empty text.
    const QString f = codigoFichero.mid(5, 6);
    if (f.size() < 6) return QString();
    QString fecha = f.mid(4, 2) + QLatin1Char('/') + f.mid(2, 2) + QLatin1Char('/') + f.left(2);
    bool ok = false;
    pValidaFecha(fecha, ok);
    return ok && !fecha.isEmpty() ? fecha : QString();
}

// ---- the medicine tree ----

bool fLeeArbolMedicamentos(QVector<clsNodoMedicamento>& nodos, QString& error) {
    nodos.clear();
    error.clear();
    clsConexionBD& t = gConTablas();
    // Up to 15 significant digits without trailing zeros: 30 is written 30 and 2.5 stays 2.5. A
    // null number of days is written 0.
    const auto fDias = [](const QVariant& v) { return QString::number(v.toDouble(), 'g', 15); };
    // the nature, supplier and withdrawal-days nodes of a member or medicine
    const auto fDetalle = [&nodos, &fDias](const QString& padre, const QString& prefijo, int fila, const QString& natu,
                                           const QString& prov, const QVariant& dias) {
        // The first letter of a key tells the kind of node: N nature, P supplier, D days, T group
        // member, M plain medicine, G group. fMedicamentosMarcados and fMedicamentoDeClave depend
        // on these letters.
        nodos.append({S("N") + prefijo + natu, S("Naturaleza..: ") + natu, padre, 6});
        nodos.append({S("P") + prefijo + prov, S("Proveedor..: ") + prov, padre, 4});
        nodos.append({S("D") + prefijo + QString::number(fila) + fDias(dias), S("Dias de supresión..: ") + fDias(dias),
                      padre, 7});
    };
    const auto falla = [&t, &error] {
        error = t.fUltimaDescripcion();
        return false;
    };
    QVector<QVector<QVariant>> filas;
    // the rows of a query; no rows is no error
    const auto lee = [&t, &filas](const QString& sql) {
        // Both queries fill this same matrix, so the loop over the groups has to finish before the
        // second read.
        filas.clear();
        long n = 0;
        return t.fDameMatriz(sql, filas, n) || t.fUltimoError() == ErrorBD::Ninguno;
    };
    nodos.append({S("ti"), S(" Grupo Medicamentos"), QString(), 3});
    if (!lee(S("SELECT GrupoMed.Codigo, GrupoMed.Descripcion, Medicamentos.Codigo, Medicamentos.Descripcion, "
             "Naturaleza.Descripcion, Medicamentos.DiasEspera, Proveedor.Nombre FROM Medicamentos "
             "INNER JOIN Naturaleza ON Medicamentos.Naturaleza = Naturaleza.Codigo "
             "INNER JOIN Proveedor ON Medicamentos.Proveedor = Proveedor.Codigo "
             "INNER JOIN GrupoMed ON GrupoMed.CodMed = Medicamentos.Codigo ORDER BY GrupoMed.Codigo, Medicamentos.Codigo")))
        return falla();
    QString grupo, claveGrupo;
    for (int i = 0; i < filas.size(); ++i) {
        const auto& f = filas[i];
        const QString g = f[0].toString(), med = f[2].toString();
        // A group node is opened when the code changes, which gives one node per group because the
        // rows come sorted by group code. The test on the first row opens a group even if its code
        // is empty, since grupo also starts empty.
        if (i == 0 || g != grupo) {
            grupo = g;
            claveGrupo = S("G") + g + QLatin1Char(' ') + f[1].toString();
            nodos.append({claveGrupo, g + QLatin1Char(' ') + f[1].toString(), S("ti"), 1});
        }
        // the medicine in its four places, so that a shorter code is read back without the group's
        const QString miembro = S("T") + med.leftJustified(4, QLatin1Char(' ')) + g;
        // Medicine 12 of group 7 has the key T12, two blanks and 7. The four characters after the
        // letter are then 12 and two blanks, which trim back to 12; without the padding the 7
        // would be read as part of the code.
        nodos.append({miembro, med + QLatin1Char(' ') + f[3].toString(), claveGrupo, 5});
        fDetalle(miembro, g + med, i, f[4].toString(), f[6].toString(), f[5]);
    }
    nodos.append({S("ri"), S("Relacción de Medicamentos"), QString(), 3});
    if (!lee(S("SELECT Medicamentos.Codigo, Medicamentos.Descripcion, Naturaleza.Descripcion, "
             "Medicamentos.DiasEspera, Proveedor.Nombre FROM Medicamentos "
             "INNER JOIN Naturaleza ON Medicamentos.Naturaleza = Naturaleza.Codigo "
             "INNER JOIN Proveedor ON Medicamentos.Proveedor = Proveedor.Codigo "
             "ORDER BY Medicamentos.Descripcion, Medicamentos.Codigo")))
        return falla();
    for (int i = 0; i < filas.size(); ++i) {
        const auto& f = filas[i];
        const QString med = f[0].toString();
        const QString clave = S("M") + med;
        // No padding is needed in this list, as nothing follows the medicine's code in the key.
        nodos.append({clave, med + QLatin1Char(' ') + f[1].toString(), S("ri"), 5});
        fDetalle(clave, med, i, f[2].toString(), f[4].toString(), f[3]);
    }
    return true;
}

QStringList fMedicamentosMarcados(const QVector<clsNodoMedicamento>& nodos) {
    QStringList r;
    for (int i = 0; i < nodos.size(); ++i) {
        const clsNodoMedicamento& n = nodos[i];
        if (n.imagen != 8) continue;
        if (n.clave.startsWith(QLatin1Char('G'))) {
            // A ticked group takes the T nodes after it up to the next group or the root of the
            // plain list, stepping over the detail nodes between them. The scan depends on the
            // vector keeping tree order. A member's own tick is not looked at, and a medicine
            // reached twice is listed twice.
            for (int j = i + 1; j < nodos.size() && !nodos[j].clave.startsWith(QLatin1Char('G')) &&
                                nodos[j].clave != QLatin1String("ri");
                 ++j)
                if (nodos[j].clave.startsWith(QLatin1Char('T'))) r << fMedicamentoDeClave(nodos[j].clave);
        } else if (n.clave.startsWith(QLatin1Char('M'))) {
            r << fMedicamentoDeClave(n.clave);
        }
    }
    return r;
}

// ---- the capture run ----

bool fCompruebaFechasNacimiento(const clsCapturaMasiva& captura, bool& ok, clsAvisos& avisos) {
    ok = true;
    // ok is still true on this path, with the notice added; pIniciaCaptura makes its own test of
    // the date and ends the run there.
    if (captura.fecha.trimmed().isEmpty()) {
        avisos.pAnade(S("Debe elegir una Fecha de tratamiento"), S("ERROR"), Icono::Error);
        return ok;
    }
    const QDate fecha = fFechaDeTexto(captura.fecha);
    for (const clsAnimalCaptura& a : captura.animales) {
        // Unmarked animals and blank birth dates are skipped. A date that cannot be parsed does
        // not stop the run either, because both dates must be valid to be compared. Birth on the
        // very day of treatment passes.
        if (!a.marcado || a.fechaNac.trimmed().isEmpty()) continue;
        const QDate nacido = fFechaDeTexto(a.fechaNac);
        if (nacido.isValid() && fecha.isValid() && nacido > fecha) {
            avisos.pAnade(S("Existen fechas de nacimiento superiores a las fechas de medicación"), S("Atención"),
                          Icono::Aviso,
                          S("El proceso se abortará ") + QChar(13) +
                              S("Cambie la fecha de captura o desmarque los animales afectados"));
            ok = false;
            return ok;
        }
    }
    return ok;
}

// Runs one chain of steps in which ok carries the first failure forward: open the unit, reserve
// the prescription number, write the rows, write the prescription, run the extra step, commit.
// Each later step is skipped once ok is false, and the single pAnula at the end undoes whatever
// was written.
bool fEscribeLoteTratamientos(clsTratamientos& t, const QStringList& animales, const QString& explotacion,
                              bool mismaExplotacion, clsAvisos& avisos, const std::function<void(int, int)>& progreso,
                              const std::function<bool()>& ademas) {
    clsConexionBD& con = gConFiches();
    // Kept before the reservation, which may put another number in t.mReceta; the comparison after
    // the commit tells whether the user must be informed.
    const QString propuesta = t.mReceta;
    bool ok = true;
    {
        UnidadTrabajo unidad(con);
        if (!unidad.fValida()) {
            avisos.pAnadeErrorBD(fErrorConexion(con));
            ok = false;
        }
        if (ok && !t.fReservaReceta(explotacion)) {
            // A refusal without a database error means that no number could be had, which has its
            // own notice.
            if (con.fUltimoError() != ErrorBD::Ninguno)
                avisos.pAnadeErrorBD(fErrorConexion(con));
            else
                pAvisoSinNumReceta(avisos);
            ok = false;
        }
        const int total = int(animales.size());
        if (ok) {
            // the bar moves at every 200 rows written
            int hechos = 0, contados = 0;
            // Rows may be reported in larger steps than 200, so the loop catches up one mark at a
            // time. With 450 animals the marks are 200 and 400. With exactly 400 the second mark
            // is left out, as the call with the full total follows once the batch is written.
            ok = t.fAnadeTratamientos(animales, mismaExplotacion, hechos, [&](int escritos) {
                for (; progreso && contados + 200 <= escritos && contados + 200 < total; contados += 200)
                    progreso(contados + 200, total);
            });
            avisos.pAnade(t.pSueltaAvisos());
        }
        if (ok && !t.pAnadeReceta(explotacion)) ok = false;
        // Taken whether or not the prescription was written, so that its refusal reaches the
        // caller after the notices of the rows.
        avisos.pAnade(t.pSueltaAvisos());
        if (ok && ademas && !ademas()) {
            avisos.pAnadeErrorBD(fErrorConexion(con));
            ok = false;
        }
        // the whole batch written, its commit next
        if (progreso && ok) progreso(total, total);
        if (ok && !unidad.fConfirma()) {
            avisos.pAnadeErrorBD(fErrorConexion(con));
            ok = false;
        }
        // The connection's error has already been copied into avisos at this point, before the
        // rollback can change it.
        if (!ok) unidad.pAnula();
    }
    if (ok && t.mReceta != propuesta) pAvisoRecetaRenumerada(avisos, propuesta, t.mReceta);
    return ok;
}

// A false result with fallo false is a cancelled dialog; with fallo true it is a batch that was
// undone. empezada is set before the dialog opens, so it tells that the list held at least one
// medicine, not that something was written.
bool fCapturaMedicamento(const clsCapturaMasiva& captura, const QString& medicamento, bool& empezada, bool& fallo) {
    fallo = false;
    empezada = true;
    clsTratamientos t;
    t.mcodProd = medicamento;
    t.mFecha = captura.fecha;
    t.mPrimeraFechaAlta = captura.fecha;
    if (captura.alCapturar) captura.alCapturar();
    if (gConFiches().fMotor() != MotorBD::PostgreSQL) {
        const QString farm = fExplotacionActual();
        if (!t.fPideCantiRece(farm)) return false;
        QStringList animales;
        for (const clsAnimalCaptura& a : captura.animales)
            if (a.marcado) animales << a.codigo.trimmed();
        clsAvisos avisos;
        const bool escrito = fEscribeLoteTratamientos(t, animales, farm, captura.historico, avisos, captura.progreso);
        pEntrega(captura, avisos);
        fallo = !escrito;
        return escrito;
    }
    // several farms: the marked animals by farm in ascending order, a batch per farm
    QVector<clsAnimalCaptura> copia;
    for (const clsAnimalCaptura& a : captura.animales)
        if (a.marcado) copia << a;
    // The stable sort keeps the grid's order among the animals of one farm. Grouping needs the
    // sort, since the loop below closes a batch as soon as the farm changes.
    std::stable_sort(copia.begin(), copia.end(), [](const clsAnimalCaptura& a, const clsAnimalCaptura& b) {
        return a.explotacion.trimmed() < b.explotacion.trimmed();
    });
    for (int i = 0; i < copia.size();) {
        const QString farm = copia[i].explotacion.trimmed();
        QStringList animales;
        // The inner loop moves i past the farm's animals, so the outer one has no step of its own.
        // Farms 1, 1, 2 give a batch of two animals and a batch of one. Batches already committed
        // stay when a later farm's dialog is cancelled or its batch fails.
        for (; i < copia.size() && copia[i].explotacion.trimmed() == farm; ++i) animales << copia[i].codigo.trimmed();
        if (!t.fPideCantiRece(farm)) return false;
        clsAvisos avisos;
        const bool escrito = fEscribeLoteTratamientos(t, animales, farm, captura.historico, avisos, captura.progreso);
        pEntrega(captura, avisos);
        if (!escrito) {
            fallo = true;
            return false;
        }
    }
    return true;
}

bool pIniciaCaptura(const clsCapturaMasiva& captura) {
    clsAvisos avisos;
    const auto fin = [&](const QString& mensaje, const QString& titulo, int icono, const QString& texto, bool hecha) {
        avisos.pAnade(mensaje, titulo, icono, texto);
        pEntrega(captura, avisos);
        return hecha;
    };
    if (captura.fecha.trimmed().isEmpty())
        return fin(S("Debe elegir una Fecha de tratamiento"), S("ERROR"), Icono::Error, QString(), false);
    if (captura.animales.isEmpty()) return false;
    bool empezada = false;
    for (const QString& medicamento : captura.medicamentos) {
        bool fallo = false;
        // The notices of a failed batch were delivered inside the call, and a cancelled dialog
        // needs none, so the run ends here without a closing message.
        if (!fCapturaMedicamento(captura, medicamento, empezada, fallo)) return false;
    }
    if (!empezada) return fin(S("Debe marcar un Medicamento"), S("ERROR"), Icono::Error, QString(), false);
    return fin(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, S(" "), true);
}
