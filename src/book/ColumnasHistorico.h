#pragma once
// The columns of an exit line of the register book (HistGana) as the listings' work tables
// hold them: those the schema declares for HistGana, named and typed as there. The remark is
// kept whole (the register book's remark is a memo; a long one must not cost the listing).

#include <QVector>

#include "masters/clsVisitaExplotacion.h"

// The work table's columns: the number `primera` first (the listing names it) in place of the
// line's sheet, then the line's own; the work breed a text of `largoRazaTrabajo`. The names
// stay valid for the whole run.
QVector<clsCampoTrabajo> fColumnasLineaHistorico(const char* primera, int largoRazaTrabajo);
