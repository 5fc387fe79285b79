#pragma once
// The work tables of the premium applications' annex lists: TempSacri (the animals of a
// slaughter-premium application by the farm's first three age bands; in region 0 the bands side
// by side, elsewhere one after the other) and TempSacriCalidad (the animals of a quality-beef
// application, each once). Both are the session's own tables, made anew at every call and filled
// whole in one unit, or left empty.

#include <QString>

class clsAvisos;

// `orden` "1" lists each band by exit date, anything else by ear tag. `ok` becomes true when the
// table was filled, false with the failed step's notice added to `avisos` (for the caller to show);
// when no counted band holds an animal of the application the table stays empty and `ok` keeps
// the caller's value.
void pGeneraTempSacri(const QString& expediente, const QString& orden, bool& ok, clsAvisos& avisos);
// TempSacri over the rows of another application table (the quality-beef one, for the annex
// template of regions 1 and 2, which lists TempSacri).
void pGeneraTempSacri(const QString& expediente, const QString& orden, bool& ok, clsAvisos& avisos,
                      const QString& historia);
void pGeneraTempSacriCalidad(const QString& expediente, const QString& orden, bool& ok, clsAvisos& avisos);
