#pragma once
// The menu command dispatcher and the small tasks that the menu runs itself.

#include <QByteArray>
#include <QString>

class IAnfitrionComandos;
class IPreguntas;
class clsAvisos;
class clsConexionBD;
class QObject;

// The main window that hosts the windows the commands open (not owned).
void pInstalaAnfitrion(IAnfitrionComandos* anfitrion);
IAnfitrionComandos* fAnfitrion();

// Set by the command that downloads the updates: the shut-down then asks nothing.
extern bool gSalirParaActualizar;

// Runs the command with this id; an id that no row of the command table lists does nothing.
// What the command has to tell the user the main window shows once it has ended.
void pEjecutaOpcion(long id);
// True when what the command needs is installed (its window, the prompt or the report class),
// so that the command bars offer it.
bool fComandoDisponible(long id);

// Installation settings of the menu: the download address (command 1044), the regional web
// site (1244), the calculator and the editor programs (1114, 1115).
QString fAjusteMenu(const QString& clave);
void pPonAjusteMenu(const QString& clave, const QString& valor);

// Breed import from RAZAS.PRN in the program folder (command 1195): the question put through
// `preguntas`, what the import has to tell in `avisos`.
void pActualizaRazas(IPreguntas& preguntas, clsAvisos& avisos);
// Imports the records of a breed file into Razas on the connection; each record that cannot be
// written is told in `avisos`. Returns the number of records written.
int fImportaRazas(clsConexionBD& con, const QByteArray& datos, clsAvisos& avisos);

// Prints or previews the report of the region (commands 1236 and 1237); why it could not is told
// in `avisos`.
void pImprimeListadoComunidad(const QString& listado, clsAvisos& avisos);
// Opens a form of the companion program; why it could not is told in `avisos`.
void pAbreFormularioNet(const QString& ensamblado, const QString& tipo, QObject* objeto, clsAvisos& avisos);
