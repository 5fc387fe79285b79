#pragma once
// The pens of the shared table `Lotes`: the save of the pen window.

#include <QString>

// Replaces the pen the window was opened on (`elCodigo`, a WHERE clause; empty for a new pen)
// by the row given, in one unit of work on the shared-tables file: the old row is deleted and
// the new one inserted, or nothing changes. False with the error's number and text when
// either statement is refused.
bool fGuardaLote(const QString& elCodigo, const QString& codigo, const QString& nombre, const QString& abreviatura,
                 const QString& tolva, int& error, QString& descripcion);
