/*
 * Keeps the grading of each animal in Romaneo, copies its carcass weight to PesosSalida, and
 * imports gradings from a spreadsheet. A single save and the import both end in fGrabaConGuia,
 * which replaces the animal's row and relies on a unit opened by its caller to undo a half-done
 * replacement. The import reuses one object for row after row, so the fields hold the values of
 * the last row handled when it ends. pInstalaEnganches offers these operations as hooks that work
 * on plain clsDatosRomaneo data.
 */
#include "feeding/clsRomaneo.h"

#include <QDate>
#include <QHash>
#include <cmath>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "platform/LibroCalculo.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QString fFarm() { return gConfiguracion().Explotacion; }

void pAviso(clsAvisos& avisos, const char* texto) { avisos.pAnade(S(texto), S("ATENCIÓN"), Icono::Error); }

}  // namespace

// The three statements fGrabaConGuia repeats for each animal. They are created at its first run
// and kept by the object, so an import, which uses a single object, reuses them for all its rows.
struct clsSentenciasRomaneo {
    tSentenciaGuardada borra, canal, inserta;
};

// The yield is the carcass weight, with the dOreo percentage taken off, as a percentage of the
// exit weight. With 306 kg, dOreo 2 and 500 kg live: 306 / 1.02 = 300, and 300 / 500 gives 60. It
// stays 0 when either weight is missing.
void clsRomaneo::pDameRendimiento(clsAvisos& avisos) {
    dRendimiento = 0;
    if (dPesoCanal == 0 || dPesoSalida == 0) return;
    double canal = dPesoCanal;
    if (dOreo != 0) canal = dPesoCanal / (1 + dOreo / 100);
    double r = canal / dPesoSalida * 100;
    // A dOreo of -100 makes the divisor above zero and the result infinite; the yield then stays 0
    // and a notice is added.
    if (!std::isfinite(r)) {
        pAviso(avisos, "Ocurrió un error en el cálculo del rendimiento");
        return;
    }
    pRedondea(r, 2);
    dRendimiento = r;
}

// The grading fields are emptied before the read, so an animal without a grading answers true with
// blank values and never shows those of the animal loaded before.
bool clsRomaneo::pCargaRomaneo(clsAvisos& avisos) {
    mFecha.clear();
    mNumero.clear();
    mCategoria.clear();
    dPesoCanal = dOreo = dPesoSalida = dRendimiento = 0;
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT Fecha, Numero, Peso, Oreo, Rendimiento, Categoria, PesoSali FROM Romaneo "
                                    "WHERE Codigo = ? AND IdExp = ?"),
                                  {mCodigo.trimmed(), fFarm()}, m, n)) {
        pAviso(avisos, "Ocurrió un error en la carga del romaneo");
        return false;
    }
    if (m.isEmpty()) return true;
    const auto& f = m.first();
    const QDate fecha = fFechaDeValor(f.value(0));
    if (fecha.isValid()) mFecha = fecha.toString(S("dd/MM/yyyy"));
    if (!f.value(1).isNull()) mNumero = f.value(1).toString();
    if (!f.value(2).isNull()) dPesoCanal = f.value(2).toDouble();
    if (!f.value(3).isNull()) dOreo = f.value(3).toDouble();
    if (!f.value(5).isNull()) mCategoria = f.value(5).toString();
    if (!f.value(6).isNull()) dPesoSalida = f.value(6).toDouble();
    // The yield is worked out again from the weights just loaded, not taken from the stored
    // column.
    pDameRendimiento(avisos);
    return true;
}

// Looks by animal and farm, whatever the exit guide. A failed read, no row and a null weight all
// leave 0, with no notice.
void clsRomaneo::pDamePesoSalida() {
    dPesoSalida = 0;
    QVector<QVariant> fila;
    bool hay = false;
    if (gConFiches().fPrimeraFila(S("SELECT PesoVivo FROM PesosSalida WHERE Codigo = ? AND IdExp = ?"),
                                  {mCodigo.trimmed(), fFarm()}, fila, hay) &&
        hay && !fila.value(0).isNull())
        dPesoSalida = fila.value(0).toDouble();
}

bool clsRomaneo::pGrabaRomaneo(clsAvisos& avisos) {
    const bool ok = fGraba(avisos);
    // Added once fGraba has returned, when its unit has already ended.
    if (!ok) pAviso(avisos, "Ocurrió un error al grabar el romaneo");
    return ok;
}

// Opens the unit for one animal and, when the caller gave no exit guide, looks it up by animal and
// exit date before storing.
bool clsRomaneo::fGraba(clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        // The guide is searched only when there is something to store; without a date or carcass
        // weight, fGrabaConGuia just deletes the old grading and needs none.
        if (mGuiaBaja.isEmpty() && !mFecha.trimmed().isEmpty() && dPesoCanal != 0) {
            QVector<QVariant> fila;
            bool hay = false;
            const QDate fecha = fFechaDeTexto(mFecha.trimmed());
            if (fecha.isValid() &&
                con.fPrimeraFila(S("SELECT GuiaBaja FROM HistGana WHERE Codigo = ? AND FechaBaja = ? AND IdExp = ?"),
                                 {mCodigo.trimmed(), fecha, fFarm()}, fila, hay) &&
                hay)
                mGuiaBaja = fila.value(0).toString();
        }
        // The order of the conditions is the order of the work: nothing is written without a valid
        // unit, and nothing is confirmed after a refusal.
        ok = unidad.fValida() && fGrabaConGuia(avisos) && unidad.fConfirma();
    }
    return ok;
}

// Replaces the grading of mCodigo by a delete and an insert, and needs an open unit around it: a
// false after the delete counts on that unit to bring the old row back.
bool clsRomaneo::fGrabaConGuia(clsAvisos& avisos) {
    // the statements run animal after animal in an import: each kept prepared by the connection
    if (!m_sentencias) m_sentencias = std::make_shared<clsSentenciasRomaneo>();
    clsSentenciasRomaneo& sql = *m_sentencias;
    clsConexionBD& con = gConFiches();
    const QString codigo = mCodigo.trimmed();
    if (!con.fEjecutaEnCache(S("DELETE FROM Romaneo WHERE Codigo = ? AND IdExp = ?"), {codigo, fFarm()}, sql.borra))
        return false;
    // The delete has already run, so saving with no date or with a carcass weight of 0 is how a
    // grading is removed, and that counts as success.
    if (mFecha.trimmed().isEmpty() || dPesoCanal == 0) return true;
    const QDate fecha = fFechaDeTexto(mFecha.trimmed());
    if (!fecha.isValid()) return false;
    // An exit weight given by the caller or the sheet is kept; only a 0 is looked up. It must be
    // known before the yield is computed.
    if (dPesoSalida == 0) pDamePesoSalida();
    pDameRendimiento(avisos);
    // The carcass weight is also held in the animal's exit row, found by its guide, so that both
    // tables show the same figure.
    if (!con.fEjecutaEnCache(S("UPDATE PesosSalida SET PesoCanal = ? WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                             {dPesoCanal, codigo, mGuiaBaja, fFarm()}, sql.canal))
        return false;
    if (dPesoSalida == 0) {
        QVector<QVariant> fila;
        bool hay = false;
        if (!con.fPrimeraFila(S("SELECT PesoVivo FROM PesosSalida WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                              {codigo, mGuiaBaja, fFarm()}, fila, hay))
            return false;
        if (hay) dPesoSalida = fila.value(0).toDouble();
    }
    return con.fEjecutaEnCache(S("INSERT INTO Romaneo (Codigo, Fecha, Numero, Peso, Oreo, Rendimiento, Categoria, "
                                 "PesoSali, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               {codigo, fecha, mNumero, dPesoCanal, dOreo, dRendimiento, mCategoria, dPesoSalida, fFarm()},
                               sql.inserta);
}

namespace {

// The animals start in row 13 of the sheet, below its heading cells, and no row after 1000 is
// read.
constexpr int kPrimeraFila = 13, kUltimaFila = 1000;

// A cell's number: a number as it is, a text by the program's marks ("5.000" is 5000), an empty
// cell 0. False for a text that is no number, or a value of another kind.
bool fNumeroCelda(const QVariant& v, double& numero) {
    // Set first, so the number is 0 for an empty cell and for every refusal.
    numero = 0;
    if (!v.isValid() || v.isNull()) return true;
    if (v.typeId() == QMetaType::Double) {
        numero = v.toDouble();
        return true;
    }
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return true;
        bool bien = false;
        const double n = fNumeroDeTexto(t, &bien);
        if (!bien || !std::isfinite(n)) return false;
        numero = n;
        return true;
    }
    return false;
}

// A cell's date as dd/mm/yyyy: a date as it is, a text as typed (completed); empty for an empty
// cell and for what is no date.
QString fFechaCelda(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(S("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date().toString(S("dd/MM/yyyy"));
    // A plain number is taken as a spreadsheet day count from 30/12/1899, its fraction (the time)
    // dropped: 45000 gives 15/03/2023.
    if (v.typeId() == QMetaType::Double) return QDate(1899, 12, 30).addDays(qint64(v.toDouble())).toString(S("dd/MM/yyyy"));
    QString t = clsLibroCalculo::fTextoDe(v).trimmed();
    if (t.isEmpty()) return t;
    bool bien = false;
    // pValidaFecha may complete the typed text in place, so the value returned is the completed
    // one.
    pValidaFecha(t, bien);
    return bien && fFechaDeTexto(t).isValid() ? t : QString();
}

// A cell holding only blanks counts as empty, which also ends the list of animals in the import.
bool fVacia(const QVariant& v) { return !v.isValid() || v.isNull() || clsLibroCalculo::fTextoDe(v).trimmed().isEmpty(); }

// The name of a cell as the sheet shows it ("D15").
QString fNombreCelda(int fila, int columna) { return QChar(QLatin1Char('A' + columna - 1)) + QString::number(fila); }

QString fContenido(const QVariant& v) { return clsLibroCalculo::fTextoDe(v).trimmed(); }

// Why a cell was refused: its row (for the animals' rows), its name and what it holds.
QString fCeldaNoNumerica(int fila, int columna, const QVariant& v) {
    // A refused cell in the animals' rows reads "Fila 15, celda D15", one in the heading just
    // "Celda B7".
    const QString donde = fila >= kPrimeraFila ? S("Fila ") + QString::number(fila) + S(", celda ") : S("Celda ");
    return donde + fNombreCelda(fila, columna) + S(": \"") + fContenido(v) + S("\" no es un número");
}
QString fCeldaSinFecha(int fila, int columna, const QVariant& v) {
    const QString donde = fila >= kPrimeraFila ? S("Fila ") + QString::number(fila) + S(", celda ") : S("Celda ");
    return donde + fNombreCelda(fila, columna) + S(": \"") + fContenido(v) + S("\" no es una fecha");
}

}  // namespace

// Reads the heading cells and the number of rows first, then stores all the rows in one unit: a
// cell that cannot be read or a refused statement undoes the whole import, while rows without an
// ear tag or carcass weight are only listed in the closing notice.
bool clsRomaneo::pInserta_Fichero_Romaneo(const QString& mfichero, double dIndice, clsAvisos& avisos,
                                          const std::function<void()>& antesDeConfirmar) {
    // No file chosen is not an error: nothing is done and no notice is added.
    if (mfichero.trimmed().isEmpty()) return true;
    // Adds the failure notice and returns false so that callers can return it directly. It names
    // mCodigo, which during the rows is the animal where the import stopped.
    const auto fError = [this, &avisos](const QString& causa) {
        QString texto = S("Ocurrió un error en la captura de romaneo") + QChar(13) + S("Crotal..: ") + mCodigo;
        if (!causa.isEmpty()) texto += QChar(13) + causa;
        avisos.pAnade(texto, S("ERROR"), Icono::Error, S("Consulte con su proveedor"));
        return false;
    };
    QString error;
    clsLibroCalculo::Limites limites;
    limites.filas = kUltimaFila;
    limites.columnas = 6;
    std::unique_ptr<clsLibroCalculo> libro = clsLibroCalculo::fAbre(mfichero, &error, limites);
    if (!libro) return fError(error);

    // the default live weight: B7 over the rows of the sheet
    double pesoDefecto = 0, total = 0;
    if (!fNumeroCelda(libro->fCelda(7, 2), total)) return fError(fCeldaNoNumerica(7, 2, libro->fCelda(7, 2)));
    // fin ends one past the last row whose column A is filled. With B7 = 5000 and rows 13 to 22
    // filled, fin is 23 and the default weight is 5000 / 10 = 500.
    int fin = kPrimeraFila;
    while (fin <= kUltimaFila && !fVacia(libro->fCelda(fin, 1))) ++fin;
    if (total != 0 && fin > kPrimeraFila) pesoDefecto = total / (fin - kPrimeraFila);

    // A date in B2 serves the whole sheet. With B2 empty, a date already in mFecha is kept, else
    // the first row with an ear tag gives it from its column A.
    if (!fVacia(libro->fCelda(2, 2))) {
        mFecha = fFechaCelda(libro->fCelda(2, 2));
        if (mFecha.isEmpty()) return fError(fCeldaSinFecha(2, 2, libro->fCelda(2, 2)));
    }
    // The caller's guide is set aside because the loop overwrites mGuiaBaja at each row.
    const QString guia = mGuiaBaja;
    clsConexionBD& con = gConFiches();
    bool ok = false;
    int guardadas = 0;  // the rows whose grading was stored
    QStringList omitidas;  // the rows that stored none, and why
    // Stays empty when a statement fails, and the notice then carries no cause line.
    QString causa;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        // the exit guides of the sheet's date, read once (an animal that left on it finds its own)
        QHash<QString, QString> guias;
        // With a guide from the caller this starts as true, and the exits are not read at all.
        bool guiasLeidas = !guia.isEmpty();
        for (int r = kPrimeraFila; ok && r < fin; ++r) {
            mNumero = clsLibroCalculo::fTextoDe(libro->fCelda(r, 2)).trimmed();
            mCodigo = clsLibroCalculo::fTextoDe(libro->fCelda(r, 3)).trimmed();
            mCategoria = clsLibroCalculo::fTextoDe(libro->fCelda(r, 5)).trimmed();
            // a row without an ear tag grades no animal: nothing of it is stored
            if (mCodigo.isEmpty()) {
                omitidas << S("Fila %1: sin crotal, no se ha grabado").arg(r);
                continue;
            }
            if (mFecha.trimmed().isEmpty()) {
                mFecha = fFechaCelda(libro->fCelda(r, 1));
                if (mFecha.isEmpty()) {
                    causa = fCeldaSinFecha(r, 1, libro->fCelda(r, 1));
                    ok = false;
                    break;
                }
            }
            if (!guiasLeidas) {
                guiasLeidas = true;
                ok = con.fLeeFilas(S("SELECT Codigo, GuiaBaja FROM HistGana WHERE FechaBaja = ? AND IdExp = ?"),
                                   {fFechaDeTexto(mFecha.trimmed()), fFarm()}, [&guias](const clsFilaLeida& f) {
                                       const QString c = f.fTexto(0).trimmed();
                                       // When an animal has several exits on that date, the first
                                       // one read gives the guide.
                                       if (!guias.contains(c)) guias.insert(c, f.fTexto(1));
                                       return true;
                                   });
                if (!ok) break;
            }
            dOreo = dIndice;
            // each row with its own exit weight and, unless the caller gave one, its own guide
            mGuiaBaja = guia.isEmpty() ? guias.value(mCodigo) : guia;
            // Column D is the carcass weight and F the exit weight. The break below leaves only
            // this inner loop, so ok is tested again after it.
            for (const int columna : {4, 6}) {
                if (fNumeroCelda(libro->fCelda(r, columna), columna == 4 ? dPesoCanal : dPesoSalida)) continue;
                causa = fCeldaNoNumerica(r, columna, libro->fCelda(r, columna));
                ok = false;
                break;
            }
            if (!ok) break;
            // The sheet's average stands in for a missing exit weight; if that is 0 too,
            // fGrabaConGuia looks for the stored one.
            if (dPesoSalida == 0) dPesoSalida = pesoDefecto;
            ok = fGrabaConGuia(avisos);
            // The date is always filled by now, so a carcass weight of 0 is the one case where
            // fGrabaConGuia succeeds without inserting.
            if (ok && dPesoCanal != 0) ++guardadas;
            else if (ok) omitidas << S("Fila %1, crotal %2: sin peso de canal, no se ha grabado").arg(r).arg(mCodigo);
        }
        // Runs after every row is written and before the confirmation, and only if none failed.
        if (ok && antesDeConfirmar) antesDeConfirmar();
        ok = ok && unidad.fConfirma();
    }
    // Told only here, after the block has closed the unit.
    if (!ok) return fError(causa);
    // the rows left out are named under the notice, the first twenty of them
    QString detalle = S("Proceso finalizado correctamente");
    if (!omitidas.isEmpty()) {
        constexpr int kNombradas = 20;
        // With 23 rows left out, twenty are named and the last line says "y 3 filas más".
        detalle += QChar(13) + omitidas.mid(0, kNombradas).join(QChar(13));
        if (omitidas.size() > kNombradas) detalle += QChar(13) + S("y %1 filas más").arg(omitidas.size() - kNombradas);
    }
    avisos.pAnade(S("Se han inctroducido ") + QString::number(guardadas) + S(" registros, en la captura de romaneo."),
                  S("Atención"), Icono::Informacion, detalle);
    return true;
}

void clsRomaneo::pInstalaEnganches() {
    // Each hook works on a new clsRomaneo: the caller's data is copied into its base part, the
    // action runs, and the data is copied back even when the action fails, so the caller sees what
    // changed.
    auto copia = [](clsDatosRomaneo& datos, const std::function<bool(clsRomaneo&)>& accion) {
        clsRomaneo r;
        static_cast<clsDatosRomaneo&>(r) = datos;
        const bool ok = accion(r);
        datos = r;
        return ok;
    };
    gEnganches().pCargaRomaneo = [copia](clsDatosRomaneo& d, clsAvisos& avisos) {
        return copia(d, [&avisos](clsRomaneo& r) { return r.pCargaRomaneo(avisos); });
    };
    gEnganches().pDameRendimiento = [copia](clsDatosRomaneo& d, clsAvisos& avisos) {
        copia(d, [&avisos](clsRomaneo& r) {
            r.pDameRendimiento(avisos);
            return true;
        });
    };
    gEnganches().pGrabaRomaneo = [copia](clsDatosRomaneo& d, clsAvisos& avisos) {
        return copia(d, [&avisos](clsRomaneo& r) { return r.pGrabaRomaneo(avisos); });
    };
    // the exit window's import, for the guide of the exit just made definitive
    gEnganches().pInserta_Fichero_Romaneo = [](const QString& guiaBaja, const QString& libro, int& indice,
                                               clsAvisos& avisos) {
        clsRomaneo r;
        r.mGuiaBaja = guiaBaja;
        r.pInserta_Fichero_Romaneo(libro, indice, avisos);
    };
}
