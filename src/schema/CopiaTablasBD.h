#pragma once
// Maintenance procedures of the database layer: copying the tables that a database lacks from
// another one, the farm code in every row of the farm file, and the renumbering work table.

#include <QString>
#include <QStringList>

// Copies into `destino` every table of `origen` that `destino` lacks (and that is not one of the
// shared tables the working farm reaches): its columns (type and
// size), its primary key and other indexes, and with `copiaFilas` its rows and a catalogue row
// (farm file). Only the source's own tables are copied, and only those whose table and column
// names are plain identifiers. Each table is copied in one transaction. Returns the names of the
// tables copied; `errores` gets those that could not be.
QStringList fCopiaTablasBD(const QString& origen, const QString& destino, bool copiaFilas,
                           QStringList* errores = nullptr);
void pCopiaTablasBD(const QString& origen, const QString& destino, bool copiaFilas);
// Merges the file Auxiliar of the data folder into the working farm's file.
void pIncorporaAuxiliar();
// "+Codigo;+IdExp" -> "Codigo;IdExp" ('-' signs kept).
void pQuitaSignosMas(QString& lista);
// The working farm's code in IdExp of every row of every table of the farm file. False when a
// table could not be changed, with "No se ha podido asignar la explotación en las tablas: " and
// their names in `error` (the window shows it titled "ERROR"; the end of a run that changed them
// all, "Proceso finalizado correctamente" titled "Atención"); false with no error when no farm
// file is open (nothing is done).
bool fAsignaIdExpTablas(QString& error);
// Drops and makes again the renumbering work table TempOrden (empty, current layout).
void pCreaTempOrden(bool marca);
