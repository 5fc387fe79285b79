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
bool fEscritoresALaVez(const QString& carpeta, const QStringList& modos, QString& error);
// The writer's side: prints "listo" and waits for the byte (false when its input closed first).
bool fEsperaSalidaHijo();

// Starts this test program again as `--escritor carpeta` (then `mas`), waits until it prints
// "retenido" (its save held open before the commit) and kills it; false when it never got there
// or did not end.
bool fMataEscritorRetenido(const QString& carpeta, const QStringList& mas = {});

// The child's save held open until told: prints "retenido" and waits for a byte on its input
// (false when the input closed first).
bool fRetieneHastaSenal();

// Another user's save while a rewrite is held half-way, on the server. `reescritura` is a child
// that printed "retenido" inside its unit (fRetieneHastaSenal); this test program is started
// again with `argumentos` (a save of the same farm, let go at once if it waits for a byte on its
// input as fEsperaSalidaHijo does) and, once that one waits for a write lock
// of the database `servidor` is on, the rewrite goes on. Both must end with code 0; false with
// `error` saying which did not, or that the save ended without waiting (the rewrite killed).
bool fAltaDuranteReescritura(QProcess& reescritura, const QStringList& argumentos, class clsConexionBD& servidor,
                             QString& error);
