#pragma once
// A slaughter-premium application turned into its rows and its papers: the save of the grid's
// animals into HistSacriGana under the file number (one unit of work), the print of the forms
// of the farm's region (cover, application form in two copies, annex list, register-book
// sheets) and the copy of the application's exchange file. No widgets: the window APrimSac
// hands in the grid, the answers it asked and the regional dialog.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// One animal of the grid: its ear tag and the weight cell's text. `pesoCero` is set when the
// save wrote 0 for an empty weight (the grid then shows "0").
struct clsAnimalSolicitud {
    QString codigo;
    QString peso;
    bool pesoCero = false;
};

// The exit dates of the application; `todas` with the selector "T": every exit line counts and
// FechaD and FechaH stay null.
struct clsPeriodoSolicitud {
    QDate desde;
    QDate hasta;
    bool todas = false;
};

// The rows of the animals not yet in the application, all in one unit of work on the farm file:
// on any failure none is written (error holds the Jet number, descripcion the back-end's text).
// `escritas` counts the rows written; `avance` is told after each animal (hechas, total).
bool fGuardaSolicitudPrima(const QString& expediente, const clsPeriodoSolicitud& periodo,
                           QVector<clsAnimalSolicitud>& animales, int& escritas, int& error, QString& descripcion,
                           const std::function<void(int, int)>& avance = {});

// The farm's row of Explotaciones (empty texts when it is missing).
struct clsDatosGranjaPrima {
    bool hay = false;
    QString id, nombre, localidad, provincia, direccion, codigoOficial, cifExplotacion, nombreTitular, nombreResp,
        altaBajaSN;
};
clsDatosGranjaPrima fDatosGranjaPrima();

// The farm's age bands in the order the table gives them.
struct clsGrupoSolicitud {
    QString codigo, descripcion, abreviatura;
};
QVector<clsGrupoSolicitud> fGruposSolicitud();
// The rows of the application with that band code (farm file, this farm).
qint64 fCuentaGrupoSolicitud(const QString& expediente, const QString& grupo);

// The region whose papers print: "1" and "2" as they stand, anything else region "0".
QString fRegionSolicitud();

// What the print needs of the window.
struct clsImpresionSolicitud {
    QString expediente;       // the file number (trimmed here)
    QString desde, hasta;     // the texts of the exit-date fields
    QString titulo;
    bool terceros = false;    // "Prima de Terceros Paises" (region 0)
    bool porFecha = false;    // "Ordenar por Fecha"
    QString animales;         // the grid's count
    // The identification documents question, proposing the grid's count: false when cancelled.
    std::function<bool(const QString& propuesto, QString& respuesta)> pideDocumentos;
    // Region 2: the documentation annex dialog, shown before the forms.
    std::function<void()> anexoDocumentacion;
};
// The year the papers carry: that of the end date, the current year without one.
QString fAnioSolicitud(const QString& hasta);
void pImprimeSolicitudPrima(const clsImpresionSolicitud& s);

// The register-book sheets of the application (LCenso or LCensoSin by the farm's AltaBajaSN).
void pImprimeHojasSolicitud(const QString& expediente);

enum class CopiaPrima { Correcto, SinExpediente, SinOrigen, SinDestino, Error };
// The exchange file "SacriExpte<number>.Asc" of the farm's PrimasSa folder copied into the first
// exchange folder (through a temporary name renamed into place). `error` holds the failure's text.
CopiaPrima fCopiaFicheroPrima(const QString& expediente, const QString& carpetaDestino, QString& error);
