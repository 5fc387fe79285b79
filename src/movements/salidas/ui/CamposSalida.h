#pragma once
// The pieces the exit windows share: the checks of the exit date and of the cause, destination
// and client codes with their names shown beside them, the operators combo and the
// certification mark of a grid row.

#include <QVector>

#include "framework/ui/ClasesQt.h"

class QString;
class clsVentanaDatos;

// The head of an exit window: the bold title over "Introduzca los Datos de la salida", then the
// window's fields 0 to n-1, each with its caption of `etiquetas` (kept in Label) as its buddy.
void pCabezaSalida(clsVentanaDatos& ventana, QVBoxLayout* columna, const QString& titulo, const char* const etiquetas[],
                   int n);
// Each of those fields beside its caption, one row each from `fila` down (captions in column 0).
void pRotulaCamposSalida(QGridLayout* rejilla, clsVentanaDatos& ventana, const QVector<int>& campos, int fila);
// The buttons of an exit window: 0 closes it, 7 opens the lookup of the field in focus. True
// for the save (2), once the fields `desde` to `hasta` passed their checks on the occasion `tipo`.
bool fBotonSalida(clsVentanaDatos& ventana, int Index, const QString& tipo, int desde, int hasta);
// The transport operator of that document chosen in the combo, its D.U.A., dispatch date and
// time in the three fields; nothing changes when the document has none.
void pMuestraOperadorGuia(const QString& numero, QComboBox* combo, QLineEdit* dua, QLineEdit* fecha, QLineEdit* hora);

// The provisional document printed (its data prepared by the core, whose messages are shown first).
bool fImprimeProvisionalConAvisos(const QString& numero, const QString& texto, const QString& observa, bool codigosBarras,
                                 const QString& rutaExporta);

// The exit date: empty, today; else completed by pValidaFecha and written back as dd/mm/yyyy.
// False (the text left as typed) with "Formato de Fecha Invalido".
bool fVerificaFechaSalida(QLineEdit* campo);
// A date typed: completed by pValidaFecha and written back; false (the text left as typed) with
// "Formato de Fecha Invalido".
bool fCompletaFechaSalida(QLineEdit* campo);

enum class CodigoSalida { Causa, Destino, Cliente };
// A code of Causas, Procedencias or Clientes: its name (upper case, at most 29 characters) into
// `nombre`, emptied when the code is not found. False with the table's message ("Código de
// Causa Incorrecta" …) when it is not found; an empty client is accepted.
bool fVerificaCodigoSalida(CodigoSalida tipo, QLineEdit* campo, QLabel* nombre);

// The transport operators into a combo: an empty first item, then "code | name" per operator,
// the first item selected; left empty when there are none or they cannot be read.
void pCargaComboOperadores(QComboBox* combo);
// "Modificar Certificación" on the focused row of an animal grid: after the question, the mark
// of that row turns from "N" to "S" and from anything else to "N".
void pCambiaCertificacionFila(QTableWidget* grid, int colCodigo, int colCerti);
