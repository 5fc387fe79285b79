#pragma once
// The child processes of the tests that prove all-or-nothing and two writers at once: the test
// program started again with arguments of its own (a writer, a process killed in the middle of
// a save), its dialogs written to standard error, and the wait for a line it prints.

#include <QProcess>
#include <QString>
#include <functional>

#include "common/Mensajes.h"

// The child's dialogs: written to standard error and answered "Aceptar".
class clsMensajesSilencio : public IMensajes {
public:
    int fMuestra(const clsDialogo& d) override;
};

// Opens, in the child, the session of farm `explotacion` of the data folder `carpeta` from a
// blank configuration; false when it did not open.
bool fAbreSesionHijo(const QString& carpeta, const QString& explotacion);

// The progress of a child's save: with `parada` < 0 each step waits 20 ms (two writers overlap);
// else at step `parada` it prints "<rotulo> <parada>" and waits to be killed before its commit.
std::function<void(int hechas)> fPasoHijo(int parada, const char* rotulo);

// Waits until the child has printed `linea` (true) or has ended without printing it (false).
bool fEsperaLinea(QProcess* p, const char* linea);

// The child's save held open: prints "retenido" and waits to be killed.
int fRetieneHijo();

// Two or more writers at once: this test program started as `--escritor carpeta <modo>` once per
// mode; when every one has printed "listo" a byte on their input lets them all go, and each must
// end with code 0. False when one never got ready or failed (`error` says which).
// `salidas`, when given, receives what each child printed after "listo".
bool fEscritoresALaVez(const QString& carpeta, const QStringList& modos, QString& error, QStringList* salidas = nullptr);
// The writer's side: prints "listo" and waits for the byte (false when its input closed first).
bool fEsperaSalidaHijo();

// Starts this test program again as `--escritor carpeta` (then `mas`), waits until it prints
// "retenido" (its save held open before the commit) and kills it; false when it never got there
// or did not end.
bool fMataEscritorRetenido(const QString& carpeta, const QStringList& mas = {});

// The child's save held open until told: prints "retenido" and waits for a byte on its input
// (false when the input closed first).
bool fRetieneHastaSenal();

// Another user's save while a rewrite is held half-way. `reescritura` is a child that printed
// "retenido" inside its unit (fRetieneHastaSenal); this test program is started again with
// `argumentos` (a save of the same farm, let go at once if it waits for a byte on its input as
// fEsperaSalidaHijo does) and, once that one waits for a write lock (on the server: seen in the
// lock table of the database `servidor` is on; embedded: once it has printed "espera" as it
// begins its unit, the rewrite's write lock keeping it out), the rewrite goes on. Both must end
// with code 0; false with `error` saying which did not, or that the save did not wait.
bool fAltaDuranteReescritura(QProcess& reescritura, const QStringList& argumentos, class clsConexionBD& servidor,
                             QString& error);
// The saver's side of fAltaDuranteReescritura: prints "espera" as it is about to begin its unit.
void pDiceEspera();
// Waits until `cuantos` lock requests of the database the server connection `servidor` is on
// wait (of kind `tipo`, "advisory" say; empty: any kind); false with `error` when `hijo` ended
// first.
bool fEsperaBloqueos(class clsConexionBD& servidor, const QString& tipo, int cuantos, QProcess& hijo, QString& error);

// The races run their short fixed counts in the suite; an outside tester asks for a run of
// some seconds with PRADOMAR_CARRERA_SEGUNDOS=<s>, and each child then repeats its round until
// that time is up. True while round `ronda` (from 0) is to run: the first always, the others
// only in a run of some seconds and while it lasts (its clock starts at the first call).
bool fOtraRondaCarrera(int ronda);
// What a child printed on a line "<rotulo> <n>": n (0 when it printed none).
int fNumeroImpreso(const QString& salida, const QString& rotulo);
