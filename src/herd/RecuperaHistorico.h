#pragma once
// Maintenance routines of the register book: the missing lines rebuilt from the exit-document
// lines, and the book generation's work table made again.

class clsAvisos;

// For each exit-document line (CLineGan) of the working farm's file whose animal lacks its
// entry line, adds it; else, when it lacks its exit line, adds that. The lines carry the
// placeholders that the next book generation renumbers (sheet 900, line 15, register numbers
// from 10000 on). Hands back, in the order they arose, the lines the file refused and how many
// lines were added (false with the error when the work could not begin or be kept).
bool pRecuperaHistoricoGuias(clsAvisos& avisos);
// Makes the work table TempOrden again, empty, in the layout the book generation copies into.
void pCreaTablaTempOrden();
