#pragma once
// The slaughter-premium papers of the farms of region 2 (Castilla y León): the work table
// TempSacriCyL of the application's animals exported live to third countries, the regional
// application form LAnexo2PS0 (one copy per call) and the regional animal listing LAnexo2PS2.
// The documentation annex dialog that goes before them is subsidies/ui/frmCDPS.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class clsAvisos;

// Fills the session's TempSacriCyL for the file number: `orden` "1" by exit date, anything else
// by ear tag. `ok` false after a failure (its notice added to `avisos`); left as the caller set it
// when the application has no exported animal in the farm's age range (the table then stays empty).
void pGeneraTempCyL(const QString& expediente, const QString& orden, bool& ok, clsAvisos& avisos);
// One copy of the regional application form; the year is that of `fecha` (dd/mm/yyyy), the
// current year without one. `orden` and `ok` are not used. A print that fails hands its error
// to `avisa` as it fails.
void pImprimeAnexo2PS0(const QString& expediente, const QString& orden, bool& ok, int copia, const QString& fecha,
                       const std::function<void(clsAvisos&)>& avisa);
// The regional listing of TempSacriCyL; `expediente`, `orden` and `ok` are not used.
void pImprimeAnexo2PS2(const QString& expediente, const QString& orden, bool& ok, int copia, const QString& fecha,
                       const std::function<void(clsAvisos&)>& avisa);

// A premium paper: the template of the program folder with its parameters and formula; its
// error, when it fails, handed to `avisa` (when there is one) as the notice the windows show.
void pImprimePapelPrima(const QString& plantilla, const QStringList& nombres, const QVariantList& valores,
                        const std::function<void(clsAvisos&)>& avisa, const QString& formula = QString());
