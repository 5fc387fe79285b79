#pragma once
// The copy of another installation into the server database (command 1196 on the server
// back-end): per part, as the user answers, its companies file, its shared-tables file and each
// farm file it has, every table of the source that the schema declares copied into the server
// table of the same name. Each table is one unit: the server's rows deleted (in a farm file,
// only the farm's rows) and the source's inserted with bound values through prepared
// statements (a farm table takes only the source rows of that farm). A table that cannot be
// copied is left as it was, named in a message, and the next one follows.

#include <QString>
#include <QStringList>
#include <functional>

#include "common/Avisos.h"

class IPreguntas;

class clsOrigenInstalacion;

struct tAvanceServidor {
    std::function<void(int hechas, int total)> tablas;  // tables of the file in work (Progreso)
    std::function<void(int paso)> partes;               // steps of the parts (ProgreTablas, 0 to 100)
    // The message of a table that failed, as it arises (between the tables' units), for the window
    // to show there and then; without it the messages stay in the result.
    std::function<void(clsAvisos& avisos)> avisos;
};

// What a copy did.
struct tResultadoServidor {
    QStringList copiadas;  // "NN.table" ("00" for the companies and shared tables)
    QStringList fallidas;
    long filas = 0;
    clsAvisos avisos;  // the messages not handed to tAvanceServidor::avisos
};

// Copies one source file's tables (base "Empresas", "Tablas" or "FichesNN"); the messages of the
// tables that fail are told (tAvanceServidor::avisos, else r.avisos).
void pCopiaFicheroServidor(clsOrigenInstalacion& origen, const QString& base, tResultadoServidor& r,
                           const tAvanceServidor& avance = {});

// The whole run of the window from that folder: the questions (put through `preguntas`, never
// while a table's unit is open), the parts, the farms.
tResultadoServidor fTraspasaExplot(const QString& carpeta, IPreguntas& preguntas, const tAvanceServidor& avance = {});
