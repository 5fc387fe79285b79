#pragma once
// The reception of a reader terminal's reads: the terminal's transfer file split into one
// pending reader file per document, and the download file of an Opticom reader turned into one
// pending reader file. Both write into the reader folder of the farm chosen as destination.

#include <QString>

// What a reception has to tell the user: nothing when the text is empty.
struct clsAvisoRecepcion {
    QString mensaje;
    QString titulo;
    int icono = 0;  // 1 notice, 2 error (the icon codes of fMuestraMensaje)
};

// The path of the file `nombre` in `carpeta`, the name matched without regard to case; the
// path under that very name when the folder holds no such file.
QString fFicheroSinMayusculas(const QString& carpeta, const QString& nombre);

// Splits the transfer file (21-byte records in Windows-1252; record 1 is the transfer's header)
// into the pending reader files of farm `explotacion` (its first two characters name the
// reader folder): a kind "1" record opens the document of its name (bytes 2-19, or 2-18 when
// byte 19 is a control character), whose file is made empty when missing or continued when a
// pending file of that name is there; a kind "2" record's code (bytes 2-17) is appended to the
// current document; other kinds are skipped. The whole file is read and checked before
// anything is written, and each reader file is written whole, so a refused or failed split
// leaves the reader files as they were. True when at least one code was written; otherwise
// `aviso` holds the message ("No hay registros para procesar el fichero recepcionado", or the
// error).
bool pDivideFicheroLector(const QString& transferencia, const QString& explotacion, clsAvisoRecepcion& aviso,
                          int* codigosEscritos = nullptr);

// What an Opticom download came to.
enum class ResultadoOpticom {
    Descargado,  // the Data file written, DATA.TXT deleted
    Vacio,       // DATA.TXT had no line: an empty Data file written, DATA.TXT kept
    SinFichero,  // no DATA.TXT in the download folder: nothing done, nothing told
    Error        // `aviso` says why; nothing written, DATA.TXT kept
};

// Turns the Opticom reader's DATA.TXT into the pending reader file "Data" + yymmddhhnnss +
// ".M90" of farm `explotacion` (`ahora` the time stamp). The download folder is the trimmed
// `Valor` of the row "UnidadOpticom" of `Parametro` (farms file), DATA.TXT found there without
// regard to case; each line's text before its first blank is one code. The target is written
// only once every line has been read.
ResultadoOpticom pDescargaOpticom(const QString& explotacion, const QDateTime& ahora, clsAvisoRecepcion& aviso,
                                  QString* ficheroEscrito = nullptr);

// ---- the terminal's transfer program ----
// The folder the transfer program runs in and leaves Pedidos.dat: Kermit under the program folder.
QString fCarpetaKermit();
// The transfer file in that folder (Pedidos.dat, matched without regard to case).
QString fFicheroTransferencia();
// Gets the transfer program ready: the folder made, the script ("Kermit.ksc", or "Pedidos.ksc"
// for the new incorporation process) written from the program's resources with mode 0600 when
// missing, the script and the port checked (the script a regular file of the user that neither
// group nor others may write, the port a character device) and the `kermit` program found on
// PATH. Fills the program and its arguments; false, with the message, when anything is amiss.
bool fPreparaKermit(bool nuevoProceso, const QString& puerto, int velocidad, QString& programa,
                    QStringList& argumentos, QString& error);
