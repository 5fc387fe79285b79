#pragma once
// Movement documents: a batch of census animals of the working farm costed before it leaves
// (header CabeSali, one LinSali line per animal). The costs of each animal up to the movement
// date, the batch value at a total weight and price, the margins and the minimum sale price.
// A document changes no census row; its save and its delete are each one unit of work on the
// farm connection.

#include <QString>
#include <QStringList>
#include <QVector>

class clsAvisos;

// One animal of a document, as the window's list shows it.
struct clsLineaMovimiento {
    QString crotal;
    QString fechaNac;    // dd/mm/yyyy, empty without one
    QString sexo;        // "MACHO" or "HEMBRA"
    QString raza;
    QString nombreRaza;
    QString dsoa;        // the animal's entry guide
    int edad = 0;        // whole months at the movement date
};

struct clsDocumentoMovimiento {
    QString codigo;      // six digits
    QString fecha;       // dd/mm/yyyy
    QString motivo;
    double peso = 0;
    double precio = 0;
    QVector<clsLineaMovimiento> lineas;
};

// The four cost sums of a set of animals.
struct clsCostesMovimiento {
    double compra = 0;     // purchase price + entry transport
    double comunes = 0;    // entry costs
    double variables = 0;  // per-day costs over the stay up to the movement date
    double extra = 0;      // by-date costs
    // the reason when the figures could not be read: the sums are then 0, not the animals' costs
    QString error;
    double fTotal() const { return compra + comunes + variables + extra; }
    void pSuma(const clsCostesMovimiento& o, double signo = 1);
};

// The costs of one census animal from its entry date up to the movement date (dd/mm/yyyy).
clsCostesMovimiento fCostesAnimalMovimiento(const QString& crotal, const QString& fechaMovimiento);
// The same summed over the animals of a document's lines, their figures read in one pass.
clsCostesMovimiento fCostesLineasMovimiento(const QStringList& crotales, const QString& fechaMovimiento);

// The batch at a total weight and price per kilo over n lines.
struct clsMargenesMovimiento {
    double pesoCorregido = 0;   // the weight corrected by the farm's maximum weight per head
    double precio = 0;
    double valor = 0;           // corrected weight x price
    double margenTotal = 0;     // value - costs
    double margenUnitario = 0;  // margin / lines
    bool bajoCostes = false;    // value below the costs (shown in red)
};
// A failed read of the farm's maximum weight adds its error to `avisos` (the weight left uncapped).
clsMargenesMovimiento fMargenesMovimiento(double peso, double precio, int lineas, double totalCostes,
                                          clsAvisos& avisos);
// Costs / corrected weight rounded to `decimales`; 0 when the weight is 0.
double fPrecioMinimoMovimiento(double totalCostes, double pesoCorregido, int decimales);

// The tag that a typed or scanned reading names: the data a bar code carries behind the tag
// are dropped. buscaConversion is set for a French numeric reading (the foreign breed file
// is looked for, its result not used).
QString pLeeCrotalMovimiento(const QString& lectura, bool& buscaConversion);
// True when the program folder holds the foreign breed conversion file.
bool fHayConversionRazas();

// The census data of a line. NoExiste: the animal is not in the working farm's census;
// SinHistorico: its row cannot be read, it has no birth date or the movement date is empty.
enum class DatosAnimalMovimiento { Bien, NoExiste, SinHistorico };
DatosAnimalMovimiento pCargaDatosAnimal(const QString& crotal, const QString& fechaMovimiento,
                                             clsLineaMovimiento& linea);
// The upper-cased name of a breed; existe false when the code is not in Razas.
QString fNombreRazaMovimiento(const QString& codigo, bool& existe);

// Numbering: a number as six digits (a text that is no number stays as typed), the next
// number of the working farm (its highest numeric code + 1, "000001" first) and whether a
// document of the farm has a number.
QString fFormatoMovimiento(const QString& texto);
QString fSiguienteMovimiento();
bool fExisteMovimiento(const QString& codigo);
// The numbers of the working farm's documents in order, as the window walks them; none when
// they could not be read.
QStringList fCodigosMovimientos();
// The query of the lookup list of the working farm's census animals.
QString fSqlAyudaCensoMovimiento();

// The catalogue rows of the two tables: inserted when missing; false with its message in `avisos`.
bool fRegistraTablasMovimiento(clsAvisos& avisos);

// Reads a stored document of the working farm with its lines in stored order.
bool fLeeMovimiento(const QString& codigo, clsDocumentoMovimiento& d);

// Saves a document in one unit of work: the header (new or stored), its lines deleted and
// written again. A new document with a proposed number that another user took meanwhile gets
// the next one (written back into d.codigo); a typed number that exists is refused. Its
// messages go to `avisos`, for the window to show once the unit has ended; false when nothing
// was stored.
enum class GrabaMovimiento { Grabado, Existe, Fallo };
GrabaMovimiento fGrabaMovimiento(clsDocumentoMovimiento& d, bool nuevo, bool propuesto, clsAvisos& avisos);

// Deletes a document's lines and header in one unit of work; false with its message in `avisos`.
bool fBorraMovimiento(const QString& codigo, clsAvisos& avisos);

// The ten figures the prints receive, in the order of the report's parameters.
struct clsCifrasMovimiento {
    double gastoCompras = 0, gastoConsumo = 0, totalGastos = 0, pesoTotal = 0, precioKilo = 0, totalCalculo = 0,
           margenUni = 0, totalMargen = 0, gastoVari = 0, gastoExtra = 0;
};
// LSalida (or LSalidaCodBar with bar codes) of a stored document; rutaExporta non-empty
// writes a PDF there (without extension) instead of the preview.
bool fImprimeMovimiento(const QString& codigo, bool codigosBarras, const clsCifrasMovimiento& c, QString& error,
                        const QString& rutaExporta = QString());

// The report templates of this file's documents and invoices.
void pIniciaRecursosTraslados();

// The record selection of the census card of ear tag `crotal` in the farm, as the exit document
// window opens it.
QString fSeleccionFichaCensoSalida(const QString& crotal, const QString& explotacion);
