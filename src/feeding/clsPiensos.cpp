#include "feeding/clsPiensos.h"

#include <QDate>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "feeding/TraspasoFilas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

QDate fFecha(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

QVariant fValorFecha(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

void pErrorPiensos(const QString& texto) {
    fMuestraMensaje(texto, QStringLiteral("Error"), Icono::Aviso, S("Consulte con su Proveedor"), QString(),
                    Boton::Aceptar);
}

const char* const kErrorProceso = "Ocurrió un error en el Proceso de Piensos";

}  // namespace

// The animal had not left the farm before the feed date: no exit line of the same stay dated
// earlier. A failed lookup counts as present.
bool clsPiensos::fAnimalPresente(const QString& animal, const QString& fecha, const QString& fecAlta,
                                 const QString& idExp) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'B' AND FechaAlta = ? "
                                    "AND FechaBaja < ? AND IdExp = ?"),
                                  {animal, fValorFecha(fFecha(fecAlta)), fValorFecha(fFecha(fecha)), idExp.trimmed()},
                                  filas, n))
        return true;
    return filas.isEmpty();
}

bool clsPiensos::pInsertaPiensosMasiva(const QVector<clsPiensos>& coleccion, bool bBorrar, bool bBorraImportePienso,
                                       QString& idExp, bool esRetro) {
    clsConexionBD& con = gConFiches();
    // inside a caller's unit the caller tells the error, once its unit is undone
    const bool propia = !con.fEnTransaccion();
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        for (const clsPiensos& e : coleccion) {
            if (!ok) break;
            if (idExp.isEmpty()) idExp = e.mIdExp;
            if (e.mFecha.trimmed().isEmpty()) continue;
            const QString animal = e.mCodAnimal.trimmed();
            const QVariant fecha = fValorFecha(fFecha(e.mFecha));
            if (bBorrar) {
                ok = con.fEjecuta(S("DELETE FROM Piensos WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ?"),
                                  {idExp, animal, fecha}) &&
                     (!bBorraImportePienso ||
                      con.fEjecuta(S("DELETE FROM DatosTipoPienso WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ?"),
                                   {idExp, animal, fecha}));
                if (!ok) break;
            }
            const QDate alta = fFecha(e.mFecAlta);
            const bool escribe = esRetro || (e.mIdExp == idExp && alta.isValid() && alta <= fFecha(e.mFecha) &&
                                             fAnimalPresente(animal, e.mFecha, e.mFecAlta, e.mIdExp));
            if (escribe)
                ok = con.fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                                  {e.mIdExp, animal, fecha, e.dAcumulado, e.dPienso,
                                   e.mCod.isNull() ? QStringLiteral("") : e.mCod});
        }
        ok = ok && unidad.fConfirma();
    }
    if (!ok && propia) pErrorPiensos(S(kErrorProceso));
    return ok;
}

bool clsPiensos::fPiensos(const QVector<clsPiensos>& coleccion) {
    for (const clsPiensos& e : coleccion) {
        mIdExp = e.mIdExp;
        mCodAnimal = e.mCodAnimal;
        mFecha = e.mFecha;
        dAcumulado = e.dAcumulado;
        dPienso = e.dPienso;
        mCod = e.mCod;
    }
    return true;
}

bool clsPiensos::pModificaPiensosMasiva(const QVector<clsPiensos>& coleccion) {
    clsConexionBD& con = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        for (const clsPiensos& e : coleccion) {
            if (!ok) break;
            if (e.mFecha.trimmed().isEmpty()) continue;
            const QVariant fecha = fValorFecha(fFecha(e.mFecha));
            ok = con.fEjecuta(S("UPDATE Piensos SET Acumulado = ?, Pienso = ? WHERE CodAnimal = ? AND Fecha = ? AND Cod = ? "
                                "AND IdExp = ?"),
                              {e.dAcumulado, e.dPienso, e.mCodAnimal, fecha, e.mCod, e.mIdExp});
            QVector<QVector<QVariant>> docs;
            long n = 1;
            ok = ok && con.fDameMatriz(S("SELECT Documento, FechaDocu FROM DatosTipoPienso WHERE Corral = ? AND Fecha = ? "
                                         "AND idExp = ?"),
                                       {e.mCod, fecha, farm}, docs, n);
            if (ok && !docs.isEmpty())
                ok = con.fEjecuta(S("DELETE FROM Compras WHERE Documento = ? AND Fecha = ? AND idExp = ?"),
                                  {docs.first().value(0).toString(), fValorFecha(fFechaDeValor(docs.first().value(1))),
                                   farm});
            ok = ok && con.fEjecuta(S("DELETE FROM DatosTipoPienso WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ?"),
                                    {e.mIdExp, e.mCodAnimal.trimmed(), fecha});
        }
        ok = ok && unidad.fConfirma();
    }
    if (!ok) pErrorPiensos(S(kErrorProceso));
    return ok;
}

bool clsPiensos::pExistePiensos(const QVector<clsPiensos>& coleccion) {
    for (const clsPiensos& e : coleccion) {
        if (e.mFecha.trimmed().isEmpty()) continue;
        QVector<QVector<QVariant>> filas;
        long n = 1;
        if (!gConFiches().fDameMatriz(S("SELECT Cod FROM Piensos WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ?"),
                                      {e.mIdExp, e.mCodAnimal.trimmed(), fValorFecha(fFecha(e.mFecha))}, filas, n)) {
            pErrorPiensos(S(kErrorProceso));
            return false;
        }
        if (!filas.isEmpty() && !filas.first().value(0).toString().isEmpty()) return true;
    }
    return false;
}

bool clsPiensos::pTraspasaPiensosExp(clsConexionBD& mConexOr, clsConexionBD& mConexDestino, const QString& mIdExpDestino) {
    const bool ok = fTraspasaFilasAnimal(mConexOr, mConexDestino, S("Piensos"),
                                         {S("IdExp"), S("CodAnimal"), S("Fecha"), S("Acumulado"), S("Pienso"), S("Cod")},
                                         S("TTFDDT"), {0, 1, 2}, mIdExp, mCodAnimal, mIdExpDestino);
    if (!ok) pErrorPiensos(S("Ocurrió un error en el traspaso de Pesadas de una explotación a Otra"));
    return ok;
}
