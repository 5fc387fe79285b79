#pragma once
// The annex sheets of the farm book: dated rows of the working farm in a table of the farm file
// (Id, Fecha, IdExp the key; Id numbered per farm), each sheet told by one description that the
// consultation and the record windows read: its table and columns, its filter fields with the
// conditions they add to the grid's bound query and to the listing's selection formula, its
// kind options, its grid columns, its listing orders, its templates and captions, and its
// record fields with their rules. Here: the grid's load, the formulas and the prints, the
// record selections, and the save and the delete of a row, each one unit of work on the farm
// connection with the new row's Id drawn inside it.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <utility>

class clsModeloReport;

// How a filter field's text selects rows.
enum class CondicionHoja {
    Contiene,     // grid: the column contains the text (bound LIKE); formula: Like '*text*'
    Igual,        // the column equals the text
    IgualLetra,   // the column equals the text without regard to case (a kind letter)
};

struct clsCondicionHoja {
    int campo;          // the filter field; -1: the dates (fields 0 and 1)
    QString columna;
    CondicionHoja tipo = CondicionHoja::Igual;
};

// A code of a master table that a filter or a record field must name: its lookup list (query,
// table and connection kind of the help), the name read for it (`sqlNombre`, one '?' the code,
// on the shared tables), the message when it is not there, and the prefix of the name the
// consultation shows in its Desc (the record window shows it in its field's `etiquetaNombre`).
struct clsMaestroHoja {
    QString sqlAyuda, tablaAyuda;
    int tipoHelp = 3;
    QString sqlNombre;
    QString mensaje;
    QString prefijo;

    clsMaestroHoja() = default;
    clsMaestroHoja(QString ayuda, QString tabla, int help, QString nombre, QString noEsta, QString antes = {})
        : sqlAyuda(std::move(ayuda)), tablaAyuda(std::move(tabla)), tipoHelp(help), sqlNombre(std::move(nombre)),
          mensaje(std::move(noEsta)), prefijo(std::move(antes)) {}
};

// A filter field of the consultation (fields 0 and 1 are always the dates).
enum class FiltroHoja { Fecha, Texto, CodigoAlta, Maestro };
struct clsFiltroHojaDef {
    QString etiqueta;   // "" for the date to (beside the date from)
    int largo = 20;
    FiltroHoja tipo = FiltroHoja::Texto;
    clsMaestroHoja maestro;  // of a Maestro field

    clsFiltroHojaDef() = default;
    clsFiltroHojaDef(QString e, int l, FiltroHoja t, clsMaestroHoja m = {})
        : etiqueta(std::move(e)), largo(l), tipo(t), maestro(std::move(m)) {}
};

// A kind option of the consultation: its caption and the value its column must have ("" adds
// nothing).
struct clsOpcionHoja {
    QString caption;
    QString valor;
};

// A grid column: what its cells show and sort by.
// Cantidad: a quantity shown with "#,###,##0.000", right-aligned, sorted by its value.
enum class CeldaHoja { Texto, Fecha, Entero, Clase, Cantidad };
struct clsColumnaHoja {
    QString caption;
    int ancho = 100;  // in the original grid's units
    CeldaHoja tipo = CeldaHoja::Texto;
};

// A listing order: its caption in the list and its sort fields ({Tabla.Columna}).
struct clsOrdenHoja {
    QString caption;
    QStringList campos;
};

// A record field of the record window.
// Maestro: a code upper-cased that must be in its master table (an empty one fails too), its
// name shown in the label `etiquetaNombre` beside it.
enum class ReglaCampoHoja { Ninguna, Fecha, Numero, Obligatorio, CodigoHistorico, Maestro };
struct clsCampoHoja {
    QString columna;
    QString etiqueta;   // "" out of sight
    int largo = 0;
    ReglaCampoHoja regla = ReglaCampoHoja::Ninguna;
    clsMaestroHoja maestro;   // of a Maestro field
    QString etiquetaNombre;   // the name label's object name
    bool variasLineas = false;  // a note: Enter and the arrows edit inside it

    clsCampoHoja() = default;
    clsCampoHoja(QString c, QString e, int l, ReglaCampoHoja r, clsMaestroHoja m = {}, QString nombre = {})
        : columna(std::move(c)), etiqueta(std::move(e)), largo(l), regla(r), maestro(std::move(m)),
          etiquetaNombre(std::move(nombre)) {}
};

// What the record window does after a delete answered yes (CierraSiempre: it closes after
// the delete whatever the answer, a new row's too).
enum class TrasBorrarHoja { NuevaEntrada, Cierra, CierraSiempre };

struct clsDefHojaAnexo {
    // the table and the grid's query
    QString tabla;
    QStringList columnasGrid;   // read in this order: Id, Fecha, then the sheet's; "a || ' ' || b"
                                // joins texts in the back-end's way (Null when one is Null)
    QString uniones;            // the joined master tables after the FROM table ("" none)
    QString ordenGrid;          // " Order By Fecha, Incidencia "
    // the consultation
    QString ventanaConsulta, captionConsulta, tituloConsulta, accionAnexo;
    QVector<clsFiltroHojaDef> filtros;
    QVector<clsCondicionHoja> condiciones;   // the grid's, in this order
    QVector<clsCondicionHoja> formula;       // the listing's, in this order
    QString columnaOpcion;                   // the kind options' column
    QString tituloOpciones;
    QVector<clsOpcionHoja> opciones;
    QVector<clsColumnaHoja> columnas;        // one per column read but IdExp
    QVector<QPair<QString, QString>> clases; // kind value and its text
    QString claseOtra;                       // the text of any other kind
    QVector<clsOrdenHoja> ordenes;
    QString listado, anexo;                  // template names ("LSelIncidencias")
    QString reparacion;                      // run on opening ("" none)
    QString prefijoCodigo, mensajeCodigoFiltro;
    // the record window
    QString ventanaFicha, captionFicha, tituloFicha, subtituloFicha;
    long alto = 4500, ancho = 8160;
    QVector<clsCampoHoja> campos;            // Campo(0) Id, Campo(1) Fecha, ...
    int campoOpcion = -1;                    // the field the record's options write
    QVector<clsOpcionHoja> opcionesFicha;
    QString mensajeCodigoFicha;
    bool preguntaBorrar = true;
    TrasBorrarHoja trasBorrar = TrasBorrarHoja::Cierra;
    // The cancel button (1, and F3 or Esc: a new entry or its interruption) closes the record
    // window after its action.
    bool cancelarCierra = false;
    QVector<int> ordenTab;                   // the record fields' tab order when not theirs
};

// What the consultation's filters hold: the texts of its fields, and the kind option chosen
// (-1 none).
struct clsFiltroHoja {
    QStringList campos;
    int opcion = -1;
};

// The grid's columns (caption, width, alignment; column 0 the hidden Id).
void pPonColumnasHoja(const clsDefHojaAnexo& d, clsModeloReport& m);
// The grid's query of the working farm's rows that meet the filters; every value bound.
void pMontaSQL(const clsDefHojaAnexo& d, const clsFiltroHoja& f, QString& sql, QVariantList& valores);
// Empties the model and fills it with the rows of the filters; n the rows read. False with the
// Jet error number and the back-end's text, the model left empty.
bool fCargaHoja(const clsDefHojaAnexo& d, clsModeloReport& m, const clsFiltroHoja& f, int& n, int& error,
                QString& descripcion, const std::function<void(int hechas, int total)>& progreso = {});
// The listing's selection formula: the report conditions of the filled fields, then the farm.
QString pMontaFormula(const clsDefHojaAnexo& d, const clsFiltroHoja& f);
// The annex's selection formula: the farm and the period, both days included.
QString fFormulaAnexoHoja(const clsDefHojaAnexo& d, const QDate& desde, const QDate& hasta);
// The record selection of a grid row: " Where Id = n and  Fecha = <date>" (the record window
// adds the farm); of a new row " Where Id IS NULL".
QString fElCodigoFilaHoja(const clsModeloReport& m, int fila);
QString fElCodigoNuevoHoja();

// The listing of the filters in the order `orden` (an index of d.ordenes) titled `titulo`;
// rutaExporta (without ".pdf") writes a PDF instead of the preview. False after an error (shown).
bool fImprimeListadoHoja(const clsDefHojaAnexo& d, const clsFiltroHoja& f, int orden, const QString& titulo,
                         QString& error, const QString& rutaExporta = QString());
// The official annex sheet of a period: the farm's official code and region as parameters.
bool fImprimeAnexoHoja(const clsDefHojaAnexo& d, const QDate& desde, const QDate& hasta, QString& error,
                       const QString& rutaExporta = QString());

// How a save ended.
enum class GuardaHoja { Bien, Contador, Error };
// Stores a row of the working farm in one unit of work on the farm connection: a new one
// (nuevo) gets as Id the farm's highest + 1 (1 for its first), drawn inside the unit, and
// given back in `id`; an existing one replaces the row `elCodigo` selects. Contador: the draw
// failed; Error: the store refused (Jet number and text); nothing is changed then.
GuardaHoja fGuardaFilaHoja(const clsDefHojaAnexo& d, bool nuevo, const QString& elCodigo, const QStringList& columnas,
                           const QVariantList& valores, qint64& id, int& error, QString& descripcion);
// Deletes the working farm's row `elCodigo` selects in one unit of work.
bool fBorraFilaHoja(const clsDefHojaAnexo& d, const QString& elCodigo, int& error, QString& descripcion);
// Runs the sheet's repair on opening (nothing without one); false when it fails.
bool fReparaHoja(const clsDefHojaAnexo& d, int& error, QString& descripcion);
// The name of a master code (false when the table has no such code, or when it could not be
// read: `error`, when given, then holds the database's reason).
bool fNombreMaestroHoja(const clsMaestroHoja& m, const QString& codigo, QString& nombre, QString* error = nullptr);
// Whether the farm's history has a line of the code (entradas: an entry line only).
bool fCodigoEnHistorico(const QString& codigo, bool entradas);
// The lookup list of the farm's animals with an entry line (columnas: the columns listed).
QString fConsultaCodigosHistorico(const QString& columnas);
