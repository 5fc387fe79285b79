#pragma once
// The report engine: reads a template's rows through the data layer, sorts and groups them,
// and lays the bands out on pages. The same template, data and settings always give the
// same pages: bands have fixed heights, a band moves whole to the next page when it does
// not fit (only a band taller than a page is cut, between its objects), and a group may
// start a new page.

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/report/clsDocumentoInforme.h"
#include "platform/report/clsPlantillaInforme.h"

class clsConexionBD;

class clsMotorInforme {
public:
    std::shared_ptr<clsPlantillaInforme> plantilla;

    // Values of the parameters, by name without braces (compared without regard to case).
    // A parameter of the template not given here takes the template's default.
    QHash<QString, QVariant> parametros;

    // The main report's selection formula takes the place of the template's own when set.
    bool bSustituyeSeleccion = false;
    QString mSeleccion;
    // Extra selection formula of a subreport (by name), joined to its own with And.
    QHash<QString, QString> mSeleccionSubinforme;
    // Extra SQL condition appended to the main query's WHERE, beginning with its own
    // connector (" And ..."). Built by the program, never from typed text.
    QString mCondicionSQL;
    // Sort fields in place of the template's (groups still sort first) when set.
    bool bSustituyeOrden = false;
    QVector<clsOrdenInforme> mOrden;

    // The connection that holds a table of the template. Returns nullptr with error set.
    std::function<clsConexionBD*(const clsTablaInforme& tabla, QString& error)> fConexion;
    // Folder against which relative picture files are resolved.
    QString mCarpetaImagenes;
    // Called every so many records while the listing is laid out (keeps windows alive).
    std::function<void()> pProgreso;

    // Lays the listing out and keeps every page in `doc`. False with a Spanish description.
    bool fGenera(clsDocumentoInforme& doc, QString& error);
    // Reads the listing's rows and counts its pages in a pass that keeps none; `doc` then lays
    // its pages out again from those rows whenever they are painted, printed, saved or shown,
    // one page at a time, so its memory does not grow with the listing. Same pages as fGenera.
    bool fPrepara(clsDocumentoInforme& doc, QString& error);

    // Value text as a listing shows it ("#,##0.00" style numbers, Qt date formats).
    static QString fFormatea(const QVariant& v, const QString& formato);

private:
    struct Impl;
};
