#pragma once
// The field checks the exit windows share: the exit date, and the cause, destination and
// client codes with their names shown beside them.

class QLabel;
class QLineEdit;

// The exit date: empty, today; else completed by pValidaFecha and written back as dd/mm/yyyy.
// False (the text left as typed) with "Formato de Fecha Invalido".
bool fVerificaFechaSalida(QLineEdit* campo);

enum class CodigoSalida { Causa, Destino, Cliente };
// A code of Causas, Procedencias or Clientes: its name (upper case, at most 29 characters) into
// `nombre`, emptied when the code is not found. False with the table's message ("Código de
// Causa Incorrecta" …) when it is not found; an empty client is accepted.
bool fVerificaCodigoSalida(CodigoSalida tipo, QLineEdit* campo, QLabel* nombre);
