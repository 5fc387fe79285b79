#pragma once
// The import of another installation (command 1196 on the embedded back-end, outside region
// "2"): its farms (stage 1, marker Empresa.Q5s), its shared tables, new codes only (stage 2,
// marker Tablas.Q5s), and each farm's file built anew (stage 3, log Fiches.Q5s: TraspasaFiches).
//
// The source is a folder holding Empresas, Tablas and FichesNN files, either SQLite files of a
// rebuilt installation (.db) or Access files of an older one (.mdb, read through LectorAccess
// and staged by fConvierteOrigen into SQLite files of a private temporary folder). File names
// are matched without regard to case. Each source file is attached read-only with a bound path
// and read by the columns both sides have; each stage is one unit of work, so a failure leaves
// the destination as it was and writes no marker.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "maintenance/importacion/OrigenInstalacion.h"

class IPreguntas;
class clsAvisos;

// Writes a stage marker into the program folder: a double quote, the text, the date dd/mm/yyyy,
// a double quote, CR LF, in Windows-1252, replacing the file as a whole.
bool fEscribeMarcador(const QString& nombre, const QString& texto);

// What a stage met when it returned false: the message to show (empty when there is none).
struct tFalloImportacion {
    QString mensaje, texto;
};

// Stage 1: the farms of Explotaciones but "99" replaced by the source's, then every farm's
// AltaBajaSN 'S', CertificaSN 'N', Comunidad '00'; the marker Empresa.Q5s after the commit.
bool fCargaEmpresas(clsOrigenInstalacion& origen, tFalloImportacion& fallo);
// Stage 2: the 19 steps of the shared tables in one unit; the marker Tablas.Q5s after the commit.
bool fCargaTablas(clsOrigenInstalacion& origen, tFalloImportacion& fallo);

// The farms the destination holds, but "99", as NN (Id with the pattern "00"); `leidas` (when
// given) false when they cannot be read.
QStringList fExplotacionesDestino(bool* leidas = nullptr);

// Progress of a run: the farms done and in all (bar Progreso), the animals of the farm in work
// (ProgreTablas), the label.
struct tAvanceImportacion {
    std::function<void(int hechas, int total)> explotaciones;
    std::function<void(int hechos, int total)> animales;
    std::function<void(const QString& texto)> etiqueta;
};

// The whole run of the window: the confirmation, the chosen file's check, the three stages with
// their questions (put through `preguntas`, each before its stage's unit) and messages (in
// `avisos`, for the window to show once the run has ended), "Proceso Finalizado". True when it
// ran to its end.
bool fImportaInstalacion(const QString& carpeta, const QString& ficheroElegido, const tAvanceImportacion& avance,
                         IPreguntas& preguntas, clsAvisos& avisos);
