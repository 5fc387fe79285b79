#pragma once
// The hand-held send: the master tables, the farms and, per farm chosen, its census, its dams
// and their calves written as fixed-length Windows-1252 records ending in CR LF (.DAT files)
// into the hand-held folder, each uploaded into the server's folder TPV right after it is
// written when the send goes by FTP. A file is written beside its place and put there only once
// whole: a file that fails keeps the one of the last send and is not uploaded.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "common/Mensajes.h"
#include "platform/modConexionFTP.h"

class clsConexionBD;

// One field of a record.
struct tCampoDat {
    enum Tipo { Texto, Fecha, Milesimas, LetraN };
    const char* columna;  // the column read (LetraN: none)
    int ancho;
    Tipo tipo = Texto;
};

// One kind of .DAT file: its name, the table, the record length (CR LF included), the fields in
// record order, and the message of a failure.
struct tFicheroDat {
    QString nombre;
    QString tabla;
    int longitud = 0;
    QVector<tCampoDat> campos;
    QString error;
};

// The ten master files, in the order they are sent.
const QVector<tFicheroDat>& fFicherosMaestros();
// EXPLOTA.DAT, GANADO<NN>.DAT, CMADRES<NN>.DAT and LMADRES<NN>.DAT (the name without NN).
const tFicheroDat& fFicheroExplota();
const tFicheroDat& fFicheroGanado();
const tFicheroDat& fFicheroCMadres();
const tFicheroDat& fFicheroLMadres();

// The record of a row whose values follow the file's fields (LetraN takes none): each value
// as text, left-aligned, blank-padded and cut to its field; a null gives blanks; dates
// dd/mm/yyyy; withdrawal days × 1000 in 11 zero-padded digits (null: eleven zeros).
QByteArray fRegistroDat(const tFicheroDat& f, const QVector<QVariant>& valores);

// The SELECT of a file's columns (in field order) from its table, rows with a null first
// column left out, ordered by its first two columns; `condicion` (" AND ...") added when given.
QString fConsultaDat(const tFicheroDat& f, const QString& condicion = QString());

// What a send does.
struct tEnvioPDA {
    QString carpeta;        // the hand-held folder (INTERFAC.CAB item 2)
    bool ftp = false;       // "Enviar vía FTP"
    tAjustesFTP servidor;   // URLFtp.Cab
    QStringList farms;      // the farms chosen, two-character codes
    // What the window shows: lblProceso's text, and the bar (its maximum, then its value).
    std::function<void(const QString&)> pProceso;
    std::function<void(int maximo, int valor)> pProgreso;
    // A file's failure, the dialog the window is to show as it happens (the FTP layer's own
    // messages come between, in their order).
    std::function<void(const clsDialogo&)> pAviso;
};

// The farms of Explotaciones (Id not null) as the choice lists show them: two-character code
// and name, in code order. ok false when they cannot be read.
QVector<QPair<QString, QString>> fExplotacionesEnvio(bool& ok);

// The whole send. False when it stopped before writing (no FTP connection); every file's
// failure is told through pAviso and the send goes on.
bool fEnviaPDA(const tEnvioPDA& envio);

// One file written whole from the rows of `sql` on `con` (values bound): false after its
// message when it could not be written; the records written in *registros.
bool fEscribeFicheroDat(clsConexionBD& con, const tFicheroDat& f, const QString& ruta, const QString& sql,
                        const QVariantList& valores, const tEnvioPDA& envio, long long* registros = nullptr);
