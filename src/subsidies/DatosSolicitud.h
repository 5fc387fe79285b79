#pragma once
// What a premium application's papers read of the farm: its row of Explotaciones, its age bands
// and the year the papers carry. Below the application's papers and the regional papers.

#include <QString>
#include <QVector>

// The farm's row of Explotaciones (empty texts when it is missing).
struct clsDatosGranjaPrima {
    bool hay = false;
    QString id, nombre, localidad, provincia, direccion, codigoOficial, cifExplotacion, nombreTitular, nombreResp,
        altaBajaSN;
};
clsDatosGranjaPrima fDatosGranjaPrima();

// The farm's age bands in the order of their codes (the table's key): the form, the annex work
// tables and the save all number the bands alike on either back-end.
struct clsGrupoSolicitud {
    QString codigo, descripcion, abreviatura;
};
QVector<clsGrupoSolicitud> fGruposSolicitud();

// The year the papers carry: that of the end date, the current year without one.
QString fAnioSolicitud(const QString& hasta);
