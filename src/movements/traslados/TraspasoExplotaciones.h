#pragma once
// The transfer of a provisional exit document of the working farm to another farm of the
// installation: the document becomes definitive under the exit guide, and every animal of it
// leaves the working farm (exit line, pen period closed, per-day costs and incomes frozen,
// census row removed) and enters the destination farm (census row, pen period, entry line
// under the exit guide as entry guide, dam, calf and calving records, weighings and feed), the
// totals of both farms recounted. One run is one unit of work over both farm files and the
// shared files; the destination farm's file joins the working connection for the time of the
// run. The exit document prints after the commit.

#include <QString>
#include <QStringList>
#include <functional>

class clsAvisos;

// The values of the transfer window's fields.
struct tTraspaso {
    QString NumProvi;     // the provisional document
    QString CausaBaja;    // exit cause
    QString GuiaBaja;     // exit guide: the definitive number and the destination's entry guide
    QString Destino;      // exit destination (origins table)
    QString Explotacion;  // destination farm, two digits
    QString CausaAlta;    // entry cause in the destination
    QString Corral;       // destination pen, may be empty
    QString Procedencia;  // origin recorded on the entry
    double PesoTotal = 0; // live kilos of the whole document
    double PrecioKilo = 0;
    QString TipoImp;      // tax type, may be empty
};

// The numbers of the working farm's provisional exit documents.
QStringList fDocumentosTraspaso();
// The cause and destination of a provisional document and its male and female lines; false
// when it is not a provisional document of the working farm.
bool fLeeDocumentoTraspaso(const QString& numero, QString& causa, QString& destino, int& machos, int& hembras);
// The destination farm field: the code as typed becomes two digits (5 gives 05); empty text
// when it passes, else the message (and its second line) of the refusal. `nombre` receives
// the farm's official code and name.
QString fCompruebaDestinoTraspaso(QString& codigo, const QString& origen, int machos, int hembras, QString& nombre,
                                  QString& segundo);

// Runs the transfer. True when everything was committed; false with nothing changed in any
// file, the message of the step that failed (naming the farm or the animal) last in `avisos`.
// Its notices, those of the steps below it included, come back in `avisos` in the order they
// arose, for the window to show; it shows none itself. `progreso` is told each animal moved
// (done, total).
bool fTraspasaExplotacion(const tTraspaso& datos, clsAvisos& avisos, const std::function<void(int, int)>& progreso = {});

// The print of the transfer's exit document; `ruta` exports it instead (tests).
bool fImprimeTraspaso(const QString& guia, QString& error, const QString& ruta = QString());
