#pragma once

#include "schema/TablasOpciones.h"  // fTextoBajaDefecto: the default declaration text

// The provisional exit document of the working farm: header CCabeGan and one CLineGan line per
// animal in the farm file, numbered from the farm's rows of ContadorBaja (shared-tables file),
// with the transport operator (DetOperador), the declaration text (TextoBaja, Texto.txt) and
// the exit marks of the animals' census rows. A save, a change and an annulment are each one
// unit of work over the farm file and the shared files.

#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/ErroresBD.h"

class UnidadTrabajo;
class clsAvisos;
class IPreguntas;

// One animal of the exit window's grid, as the grid shows it.
struct clsLineaSalida {
    QString codigo;
    QString fechaAlta;   // dd/mm/yyyy
    QString fechaNac;    // dd/mm/yyyy
    QString sexo;        // "MACHO" or "HEMBRA"
    QString raza;
    QString corral;
    QString edad;        // months
    QString certi;       // "S", "N" or empty
    QString peso;        // as shown (quantities format); empty is 0
};

// The document shown in the exit window.
struct clsSalidaProvisional {
    QString numero;
    QString fecha;       // dd/mm/yyyy
    QString causa, destino, cliente;
    QString observa;
    QString operador;    // the operator combo's item ("code | name"), empty for none
    QString dua, fechaExpedicion, hora;
    QVector<clsLineaSalida> lineas;  // in grid order (the first row first)
    bool reabierta = false;          // loaded from its number for a change
    bool propuesto = false;          // the number is the counter's proposal
};

// The 18-digit form of a document number ("000000000000000012").
QString fNumero18(qint64 numero);
// The farm's declaration text (TextoBaja), or the default text when it has none.
QString fTextoBaja();
// The head of a declaration: up to and including its first colon (all of it without one).
QString fCabezaTexto(const QString& texto);
// Record 1 of Texto.txt in the program folder: the head padded to 255 characters, Windows-1252.
bool fGuardaCabezaTexto(const QString& texto);
QString fLeeCabezaTexto();
// The head stored as the farm's TextoBaja row (one unit); false with the shared tables' error.
bool fGuardaTextoBaja(const QString& texto, clsErrorBD& error);

// The census observations with the document's observations merged after the marker "@-".
QString fMezclaObservaciones(const QString& censo, const QString& documento);

// The operator code of a combo item: the text before its first "|", trimmed.
QString fCodigoOperador(const QString& item);
// The operator detail of a guide: the combo index of its operator (position in Operador + 1),
// the customs number, the dispatch date (dd/mm/yyyy) and time. False, outputs untouched, when
// the guide has no detail or its operator is gone.
bool pCargaOperadorGuia(const QString& guia, int& indice, QString& dua, QString& fecha, QString& hora);

// The counters' table in the companies file's register of tables (added when missing, in a unit
// of its own: a failure leaves the register as it was).
void pRegistraTablaContadorBaja();
// The counter row of a farm saved in one unit on the shared tables: a new row, or the row of the
// year `anioAnterior` given its year and last number. On a failure, the error and its text.
struct tContadorBaja {
    QString explotacion, anio, ultGuiaBaj;
};
bool fGuardaContadorBaja(const tContadorBaja& c, bool nuevo, const QString& anioAnterior, int& error,
                         QString& descripcion);

// The census row of the working farm's animal `codigo` that an exit line takes: FechaNac, Macho,
// Raza, NumLote, FechaAlt, Provisional, GuiaAlta; false when it has none, or when it could not be
// read, and then `error` tells why (empty when the animal is simply not there).
bool fCensoLineaSalida(const QString& codigo, QVector<QVariant>& fila, QString& error);
// The provisional document already holding the working farm's animal `codigo` from its census
// entry guide: its number; false when none does, or when the lines could not be read, and then
// `error` tells why.
bool fSalidaProvisionalDelAnimal(const QString& codigo, QString& numProvi, QString& error);

// The header of the working farm's provisional document `numero` (Fecha, Causa, Destino, Cliente,
// Matadero, Observa) and its lines in code order (Codigo, FechaNac, Sexo, Raza, NumLote, Peso,
// seCertifica, FechaAlt), as the document's window shows them; false when none could be read.
bool fCabeceraSalidaProvisional(const QString& numero, QVector<QVariant>& fila);
bool fLineasSalidaProvisional(const QString& numero, QVector<QVector<QVariant>>& lineas);

// Inside a unit: the farm's counter rows locked until the unit ends, and the highest value
// (-1 without a row).
qint64 fContadorBajaBloqueado(bool& ok);
// The counter held in a unit just begun: false with its message in `avisos` (the unit undone) when
// the unit did not begin or the farm has no counter row ("Debe Iniciar contadores de Baja").
bool fContadorEnUnidad(UnidadTrabajo& unidad, qint64& contador, const QString& contexto, clsAvisos& avisos);
// A proposed number another user's document took meanwhile: the first free number above it
// and the counter (18 digits), and the notice that tells the user.
QString fRenumeraPropuesta(const QString& numero, qint64 contador, QString& aviso);
// Inside the unit that holds the counter: the farm's counter moved to that number, or the
// message "Error al Incrementar contadores de Bajas" in `error`.
void pSubeContadorBaja(const QString& numero, QString& error);
// The notices of the animals a save passed over because another document already had them.
void pAvisaOmitidos(const QStringList& codigos, clsAvisos& avisos);
// Whether the farm has a document of that number (provisional or definitive).
bool fNumeroProvisionalUsado(const QString& numero);

// The check of the number field. numero is rewritten as the field should show it. An empty
// field proposes the next number not in use (propuesto), always a new document: only a typed
// number of a provisional document reopens it (Reabre). lector: the reader-file exit window's
// wording (a number already made definitive told as a notice, the question about a typed
// number with its second text). The question goes through `preguntas`; a refusal's message is
// in `avisos`.
enum class ResultadoNumero { Falla, Nueva, Reabre };
ResultadoNumero fCompruebaNumeroProvisional(QString& numero, bool& propuesto, IPreguntas& preguntas, clsAvisos& avisos,
                                            bool lector = false);

// Loads a stored provisional document into doc (lines in stored order, ages from the exit
// date). False with "Error al buscar en fichero de Cabecera de Ganado" in `avisos` when not found.
bool pCargaSalidaProvisional(const QString& numero, clsSalidaProvisional& doc, clsAvisos& avisos);

// Writes the document (a reopened one replaces its stored self) in one unit: lines with the
// census marks, header, counter and operator detail; all or nothing. An empty grid of a
// reopened document deletes it. numero comes back as written; edadMedia is the mean age
// (halves to the even number). False with nothing written. Its error, or the notices of the
// animals passed over and of a new number, in `avisos` for the window to show.
bool fGrabaSalidaProvisional(clsSalidaProvisional& doc, int& edadMedia, clsAvisos& avisos);

// Deletes the provisional document, releases its animals in the census and deletes the
// food-chain rows of the number and exit date, in one unit; the operator detail stays. False with
// the error in `avisos`.
bool fAnulaDocumentoSalida(const QString& numero, const QString& fecha, clsAvisos& avisos);

// The numbers of the farm's pending provisional documents, in order (trimmed unless told not to).
QStringList fSalidasPendientes(bool recortados = true);

// The print's work table LinGanTemp (the session's own): made or emptied, then filled from the
// document's lines in one unit, with its counts. lleno false: the fill was refused and undone
// (error, textoError).
struct clsTotalesSalida {
    int total = 0, machos = 0, hembras = 0;
    bool lleno = false;
    int error = 0;
    QString textoError;
    QString titular;  // the farm's holder, for the print's text
};
void pCreaTablaLinGanTemp(const QString& numero);
clsTotalesSalida pRellenaLinGanTemp(const QString& numero);
// The selection formula of the provisional print.
QString fFormulaSalidaProvisional(const QString& numero);
// The provisional print's data: the work table filled and counted, and the farm's holder. Its
// errors in `avisos`: a refused fill (lleno false: nothing is printed), a holder that cannot be
// read ("Error al Buscar Nombre de Empresa": the print goes on without it).
clsTotalesSalida fPreparaSalidaProvisional(const QString& numero, clsAvisos& avisos);
// Prints the provisional document (LSaliPro, or LSaliProCBarra with bar codes) from its prepared data.
bool fImprimeSalidaProvisional(const QString& numero, const clsTotalesSalida& datos, const QString& texto,
                               const QString& observa, bool codigosBarras, QString& error,
                               const QString& rutaExporta = QString());
// Makes the exit documents' templates known (the resources of this subsystem).
void pIniciaRecursosSalidas();
// Mean age in months, halves to the even number.
int fEdadMedia(const QVector<int>& edades);
