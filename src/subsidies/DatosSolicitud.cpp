/*
 * Reads the working farm's row and age bands afresh on each call and works out the year its
 * premium papers carry. No error is passed on: the farm's row comes back with hay false both when
 * the read fails and when the row is missing.
 */
#include "subsidies/DatosSolicitud.h"

#include <QDate>
#include <QVariant>

#include "common/Globales.h"
#include "masters/Explotaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }
}  // namespace

clsDatosGranjaPrima fDatosGranjaPrima() {
    clsDatosGranjaPrima d;
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConEmpresas().fPrimeraFila(
            S("SELECT Id, Nombre, Localidad, Provincia, Direccion_1, Codigo_Oficial, CIF_Explotacion, NombreTitular, "
              "NombreResp, AltaBajaSN FROM Explotaciones WHERE Id = ?"),
            {fIdExplotacion(fGranja())}, fila, hay) ||
        !hay)
        return d;
    d.hay = true;
    // The order must match the columns of the SELECT: value 5 is Codigo_Oficial and lands in
    // codigoOficial. A new column changes both lists and the 10 of the loop.
    QString* campos[] = {&d.id, &d.nombre, &d.localidad, &d.provincia, &d.direccion, &d.codigoOficial,
                         &d.cifExplotacion, &d.nombreTitular, &d.nombreResp, &d.altaBajaSN};
    for (int i = 0; i < 10; ++i) *campos[i] = fila.value(i).toString();
    return d;
}

QVector<clsGrupoSolicitud> fGruposSolicitud() {
    QVector<clsGrupoSolicitud> r;
    QVector<QVector<QVariant>> filas;
    long n = 0;
    gConTablas().fDameMatriz(S("SELECT Codigo, Descripcion, Abreviatura FROM GrupoPrimaSacri WHERE Empresa = ? "
                               "ORDER BY Codigo"),
                             {fGranja()}, filas, n);
    for (const auto& f : filas) r.append({f.value(0).toString(), f.value(1).toString(), f.value(2).toString()});
    return r;
}

QString fAnioSolicitud(const QString& hasta) {
    // Only this format is read: "31/12/2010" gives 2010, while "" or "31-12-2010" gives the
    // current year.
    const QDate d = QDate::fromString(hasta.trimmed(), S("dd/MM/yyyy"));
    return QString::number(d.isValid() ? d.year() : QDate::currentDate().year());
}
