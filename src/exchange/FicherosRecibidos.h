#pragma once
// The received reader files of the working farm: the codes of a pending file beside the ear
// tags they convert into, the check of those tags against the farm's census, and the three
// listings (the check listing with the codes not found, drawn on a paged device; the file as a
// document, LDocumento; the census animals the file names, LCenActuM90), the last two through
// the session's work table LinDoc.

#include <QPagedPaintDevice>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QVector>

class clsAvisos;

// One record of a reader file: the code as read and its ear tag (empty when no rule converts it).
struct tCodigoLeido {
    QString leido;
    QString conversion;
};

// The codes of the reader file, in file order, each with its conversion. False when the file
// cannot be read.
bool fLeeFicheroRecibido(const QString& ruta, QVector<tCodigoLeido>& filas);

// The positions of the rows whose conversion has no census row of the working farm (an empty
// conversion never has one). False, with the error text, when the census cannot be read.
bool fCodigosSinCenso(const QVector<tCodigoLeido>& filas, QVector<int>& faltan, QString& error);

// A piece of the check's report in the information panel: its text (lines end in CR LF), colour
// and weight.
struct tTrozoInforme {
    QString texto;
    QRgb color = 0;
    bool negrita = true;
};
// The check's report of the file: the error heading and one line per code not found, or the
// satisfactory text when every code was found.
QVector<tTrozoInforme> fInformeComprobacion(const QString& fichero, const QVector<tCodigoLeido>& filas,
                                            const QVector<int>& faltan);

// The session's work table LinDoc: one row per distinct code as read (empty codes left out),
// with its conversion and whether the census has it; with `soloCenso` only the codes found.
// All or nothing; false with the error text.
bool fLlenaLinDoc(const QVector<tCodigoLeido>& filas, bool soloCenso, QString& error);

// The check listing of the codes not found: 60 lines a page, heading on each page, "Pág.- n"
// at the foot, the pages in one job on the device. Nothing is drawn when no code is missing.
// False when the device cannot be painted on.
bool fImprimeComprobacionLector(const QString& fichero, const QVector<tCodigoLeido>& filas, const QVector<int>& faltan,
                                QPagedPaintDevice* dispositivo);

// The order options of the census listing ("Por Lote" 0 … "Por Nº Abreviado" 5): the sort
// fields of the chosen one (all on Ganado, ascending); none for any other value.
QStringList fOrdenCensoLector(int opcion);

// The document listing (LDocumento) and the census listing (LCenActuM90, ordered by the
// option) of the file; `rutaExporta` not empty: written as a PDF there instead of shown.
// LinDoc is built first; when that fails, no print and "Ocurrió un error al procesar el listado"
// in `avisos`, for the window to show.
bool fImprimeDocumentoLector(const QString& fichero, const QVector<tCodigoLeido>& filas, clsAvisos& avisos,
                             const QString& rutaExporta = QString());
bool fImprimeCensoLector(const QVector<tCodigoLeido>& filas, int opcion, clsAvisos& avisos,
                         const QString& rutaExporta = QString());

// Makes the listings' templates known (the resources of this subsystem).
void pIniciaRecursosIntercambio();
