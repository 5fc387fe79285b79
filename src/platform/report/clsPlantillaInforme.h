#pragma once
// A listing template: page set-up, data source, parameters, formula fields, sort fields,
// groups, bands with their objects, and subreports. Read from the XML format described in
// docs/report-templates.md. Positions and sizes are in millimetres, fonts in points.

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/report/clsFormulaInforme.h"

struct clsObjetoInforme {
    enum Tipo { Texto, Campo, Total, Pagina, Linea, Caja, Imagen, Subinforme, CodigoBarras };
    Tipo tipo = Texto;
    QString nombre;          // object name ("Logotipo" is the farm's logo placeholder)
    double x = 0, y = 0, ancho = 0, alto = 0;
    QString texto;           // Texto: literal text ({?Parametro} marks are replaced); Pagina: format
    QString ref;             // Campo/Total: the value, any formula ({Tabla.Campo}, {@Formula}, {?Param})
    PNodoFormula expr;
    QString funcion;         // Total: suma, cuenta, media, maximo, minimo
    int grupo = 0;           // Total: 0 the whole report, n the group level n
    bool porPagina = false;  // Total: over the page
    QString formato;         // number or date format
    QString fuente;
    double tamano = 0;       // 0: the template's default size
    bool negrita = false, cursiva = false, subrayado = false;
    int alineacion = 0;      // 0 left, 1 centre, 2 right
    QColor color = Qt::black;
    QColor relleno;          // invalid: none
    double grosor = 0.2;     // line width, mm
    QString fichero;         // Imagen: picture file or resource
    QString subinforme;      // Subinforme: its name
};

struct clsBandaInforme {
    enum Tipo { CabeceraInforme, CabeceraPagina, CabeceraGrupo, Detalle, PieGrupo, PiePagina, PieInforme };
    Tipo tipo = Detalle;
    int grupo = 0;           // group level (1 = outermost) of group headers and footers
    double alto = 0;
    QString oculta;          // formula: the band is left out of a record when it is true
    PNodoFormula ocultaExpr;
    QVector<clsObjetoInforme> objetos;
};

struct clsTablaInforme {
    QString nombre;          // name used in formulas ({Nombre.Campo})
    QString origen;          // table in the database (empty: nombre, less "ZZZ" + 1 character)
    QString fichero;         // database file the listing names: TEMPORAL.MDB, TABLAS.MDB, FICHES, EMPRESA
    QString union_;          // joins after the first table: "interna" or "izquierda"
    QString enlace;          // join condition (formula)
    PNodoFormula enlaceExpr;
    QString fOrigen() const;
};

struct clsOrdenInforme {
    QString ref;             // {Tabla.Campo} or {@Formula}
    PNodoFormula expr;
    bool ascendente = true;
};

struct clsGrupoInforme {
    QString ref;
    PNodoFormula expr;
    bool ascendente = true;
    bool nuevaPagina = false;
};

struct clsParametroInforme {
    QString nombre;          // without braces
    QString tipo;            // texto, numero, fecha
    QVariant defecto;
};

struct clsFormulaCampoInforme {
    QString nombre;          // without braces
    QString texto;
    PNodoFormula nodo;
};

struct clsEnlaceSubinforme {
    QString campo;           // field of the subreport, {Tabla.Campo}
    QString con;             // value of the main report's record, any formula
    PNodoFormula conExpr;
};

class clsPlantillaInforme {
public:
    QString nombre;
    // Page set-up.
    QString papel = QStringLiteral("A4");
    bool apaisado = false;
    double margenIzq = 10, margenSup = 10, margenDer = 10, margenInf = 10;
    QString fuente = QStringLiteral("DejaVu Sans");
    double tamano = 9;

    QVector<clsTablaInforme> tablas;
    QString seleccion;                 // the template's own selection formula
    PNodoFormula seleccionExpr;
    QVector<clsParametroInforme> parametros;
    QVector<clsFormulaCampoInforme> formulas;
    QVector<clsOrdenInforme> orden;
    QVector<clsGrupoInforme> grupos;
    QVector<clsBandaInforme> bandas;
    QVector<clsEnlaceSubinforme> enlaces;  // subreports: links to the main report's record
    QVector<std::shared_ptr<clsPlantillaInforme>> subinformes;

    QString mXml;                      // the text the template was read from

    // Reads a template; false with a Spanish description (line and column) on a fault.
    bool fCarga(const QString& xml, QString& error);
    bool fCargaFichero(const QString& ruta, QString& error);

    clsFormulaCampoInforme* fFormula(const QString& nombre, bool exacto = false);
    const clsParametroInforme* fParametro(const QString& nombre) const;
    std::shared_ptr<clsPlantillaInforme> fSubinforme(const QString& nombre) const;
    const clsTablaInforme* fTabla(const QString& nombre) const;
    // Page size in millimetres, orientation applied.
    QSizeF fTamanoPagina() const;
    // Re-parses a formula field's text (after an override); false with error on a fault.
    bool fCambiaFormula(clsFormulaCampoInforme& f, const QString& texto, QString& error);
    // The first object named exactly `nombre`: band index and object index, -1 when none.
    bool fBuscaObjeto(const QString& nombre, int& banda, int& objeto) const;

    // A new template with one page header and one detail band (new reports of the designer).
    static QString fXmlNuevo(const QString& nombre);
};
