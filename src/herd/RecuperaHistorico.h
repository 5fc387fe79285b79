#pragma once
// Maintenance routines of the register book: the missing lines rebuilt from the exit-document
// lines, and the book generation's work table made again.

// For each exit-document line (CLineGan) of the working farm's file whose animal lacks its
// entry line, adds it; else, when it lacks its exit line, adds that. The lines carry the
// placeholders that the next book generation renumbers (sheet 900, line 15, register numbers
// from 10000 on). Reports how many lines were added.
void pRecuperaHistoricoGuias();
// Makes the work table TempOrden again, empty, in the layout the book generation copies into.
void pCreaTablaTempOrden();
