#pragma once
// The dam windows' queries: the suckler-cow list of the maintenance window (the filter panel as
// one bound SELECT over the dam card and its premium, sanitation, calving and calf rows, the
// calves counted for the fertility index, the grid rows, the print's selection formula and
// sort fields), the mean number of dams present per day, the bulk sanitation date of the ticked
// dams (one unit of work), and the dam query (the tree of dams with their details, the months
// since the last calving, a dam's calves under the same filters, and the prints of the dams and
// of the dams without calving). Every typed value reaches SQL as a bound parameter; the report
// formulas quote their texts.

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>
#include <functional>

class clsCondicionesConsulta;

// The lookups of the dam query: every calf line (code, birth date, sex, premium, DSOA, breed),
// and the sires the farm's calvings name, each once.
QString fAyudaCriasMadres();
QString fAyudaMachosPartos(const QString& explotacion);
class clsModeloReport;

// ---- suckler-cow maintenance ----

// The print formulas' conditions joined: a blank, then " And " and each condition, up to the
// first empty one.
void pUneCondiciones(const QStringList& condiciones, QString& unidas);

// The filter panel of the maintenance window as the user left it.
// Texts as typed (a blank one adds nothing); a date range adds nothing unless both ends are dates.
struct clsFiltroNodrizas {
    QString codigo;  // the dam: held anywhere in her code (the print: her code)
    QString numAbre, raza, lote, procedencia, dsoa, tipoCubricion, codAsoc1, codAsoc2, serieLote, razaTrabajo,
        tipoAnimal;
    QString macho;  // the service's bull, held anywhere in its code
    QDate nacDesde, nacHasta, altaDesde, altaHasta;
    QDate cubricionDesde, cubricionHasta, abortoDesde, abortoHasta, controlDesde, controlHasta;
    QDate partoDesde, partoHasta;
    QString sexo;        // "M" Machos, "H" Hembra, "" Todos
    int anio = 0;        // entry year, 0 every year
    int mes = 0;         // entry month, 0 every month
    int crias = 2;       // 0 Sin Crias, 1 Con Crias, 2 Todas
    int partos = 4;      // 0 Vivos .. 3 Retirados, 4 Todos
    int cubri = 2;       // 0 Llena, 1 Vacía, 2 Todas
    int vida = 2;        // 0 En Vida, 1 Baja, 2 Todas
    int tipo = 3;        // 0 Novilla, 1 Novilla Gestante, 2 Vaca, 3 Todas
    bool soloCalculo = false;  // "Solo Calculo"
    QDate hoy = QDate::currentDate();
};

// True when "Solo Calculo" is ticked with both calving dates: the calving range then counts the
// calves of the period and the list keeps the dams present in it.
bool fPeriodoCalculo(const clsFiltroNodrizas& f);
// The conditions of the list, in the window's order (every filled filter applies).
void pCondicionesNodrizas(const clsFiltroNodrizas& f, clsCondicionesConsulta& c);
// The list query (one row per dam: code, birth date, sex, breed and its name, entry date,
// origin and its name, entry guide, short number, exit date, last calving, associated codes) and
// the calves query (how many calves of the matching calvings, of the period with "Solo Calculo").
void pDameSQLNodrizas(const clsFiltroNodrizas& f, QString& sqlMadres, QVariantList& valoresMadres, QString& sqlCrias,
                      QVariantList& valoresCrias);

// The cells of a grid row, by column.
namespace CeldaNodriza {
constexpr int Marca = 0, Codigo = 1, FechaNac = 2, Sexo = 3, Raza = 4, FechaAlta = 5, Procedencia = 6, Guia = 7,
              NumAbre = 8, Edad = 9, FechaBaja = 10, UltParto = 11, CodAsoc1 = 12, CodAsoc2 = 13, Total = 14;
}
// Reads the list query into the model (every row ticked) as one load. False with the error's
// text (the model then keeps what it had).
bool fLeeGridNodrizas(const QString& sql, const QVariantList& valores, const QDate& hoy, clsModeloReport& modelo,
                      QString& error, const std::function<void(int, int)>& progreso = {});
// The calves the calves query finds.
bool fCuentaCrias(const QString& sql, const QVariantList& valores, int& nacidos, QString& error);
// The fertility labels for `madres` dams and `nacidos` calves: "Indice de Fertilidad....: "
// and the index in the amount format (0 without dams), "Total Nacidos n", "Total Madres n".
void pTextosFertilidad(int madres, int nacidos, QString& indice, QString& textoNacidos, QString& textoMadres);

// The report formula of the filter panel (a blank, then " And " and each condition), for
// LNodrizas: the code as equality, without the pen and the presence condition.
QString fFormulaNodrizas(const clsFiltroNodrizas& f);
// The entries of "Orden del Listado" and the sort fields of one.
QStringList fOrdenesNodrizas();
QStringList fCamposOrdenNodrizas(int orden);
// A print's selection formula: the joined conditions with the farm's own behind them, the
// leading joiner cut off.
QString fFormulaConGranja(const QString& condiciones);
// Prints LNodrizas under the formula of fFormulaNodrizas; with rutaExporta a PDF there.
bool fImprimeNodrizas(const QString& condiciones, int orden, const QString& titulo, bool graficos, QString& error,
                      const QString& rutaExporta = QString());

// The mean number of dams present per day from `desde` to `hasta` (both included): every dam
// card of the farm file entered by that day and not left before it; a dam counts on her entry
// and on her exit day. 0 for an empty period. False with the error's text.
bool fMediaMadresDia(const QDate& desde, const QDate& hasta, double& media, QString& error,
                     const std::function<void(int, int)>& progreso = {});

// The bulk sanitation date: every dam of `madres` (code, short number) flagged sanitised and
// given a LinSanea row of `fecha` unless she has one, in one unit of work; her current
// sanitation date stays. False with the error's text, nothing written.
bool fGeneraSaneamientos(const QVector<QPair<QString, QString>>& madres, const QDate& fecha, QString& error);

// ---- dam query ----

// Texts as typed (a blank one adds nothing); a range adds nothing unless both ends are given.
struct clsFiltroMadres {
    QString codigo;  // the dam: held anywhere in her code
    QString numAbre, raza, dsoa, procedencia, serieLote, razaTrabajo, tipoAnimal;
    QString codHijo, razaCria, dsoaCria;
    QString finCodHijo;  // the last four characters of the calf's code
    QString tipoCubricion;
    QString macho;  // the service's bull, held anywhere in its code
    QDate nacDesde, nacHasta, altaDesde, altaHasta, saneaDesde, saneaHasta, primaDesde, primaHasta;
    QDate desteteDesde, desteteHasta;  // the calves' weaning (the prints: their birth)
    QDate cubricionDesde, cubricionHasta, controlDesde, controlHasta, partoDesde, partoHasta, abortoDesde, abortoHasta;
    std::optional<double> sinPartoDesde, sinPartoHasta;  // the months without calving
    int saneada = 2, prima = 2, crias = 2, sexo = 2, vida = 2, cubri = 2;  // the last choice: all
    int partos = 4;
    int tipo = 3;
    QDate hoy = QDate::currentDate();
};

// The conditions of the dam query (the months without calving make none).
void pCondicionesMadres(const clsFiltroMadres& f, clsCondicionesConsulta& c);
// The same as a report formula (the calf dates on the calves' birth dates).
QString fFormulaMadres(const clsFiltroMadres& f);
// The months without calving asked: both given.
bool fMesesSinParto(const clsFiltroMadres& f, double& desde, double& hasta);

// One dam of the tree.
struct clsMadreArbol {
    QString codigo, raza;
    QDate fechaNac, fechaAlta, ultParto;
    QString guia;
    bool enCenso = false;
};
// The tree's query: the dams the filter finds, each once, with her details, her census mark
// and, with the months without calving, her latest calf and her history's birth date.
void pDameSQLArbolMadres(const clsFiltroMadres& f, QString& sql, QVariantList& valores);
// The dams the filter finds, in code order, with their details; with the months without
// calving, those whose months from their latest calf (their age without calves) to `hoy` lie
// between them. False with the error's text.
bool fLeeArbolMadres(const clsFiltroMadres& f, QVector<clsMadreArbol>& madres, QString& error,
                     const std::function<void(int, int)>& progreso = {});
// One calf of a dam.
struct clsCriaMadre {
    QString codigo, sexo, guia, raza;
    QDate fechaNac, fechaDestete;
    double pesoNac = 0, pesoDestete = 0;
    bool enCenso = false;
};
// The calves of a dam under the same filter, newest first.
bool fLeeCriasMadre(const clsFiltroMadres& f, const QString& madre, QVector<clsCriaMadre>& crias, QString& error);
// Prints LMadres (tipo 1) or LPartos (tipo 2, with the months without calving, else 0 and 9999)
// under the formula of fFormulaMadres; with rutaExporta a PDF there.
bool fImprimeMadres(int tipo, const clsFiltroMadres& f, QString& error, const QString& rutaExporta = QString());
