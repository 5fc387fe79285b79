#pragma once
// The entry and exit guides of the working farm as its register book holds them: the search by
// a range of dates or by one guide number (with the session's work table TempGuias for the list
// print), the animals of one guide, the reprint of its document (the purchase document of an
// entry guide, the exit document of an exit guide), and the profit report of its animals
// (work table TempBenef). Everything here reads; the work tables are the session's own.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// One node of the guide tree: a guide on one date.
struct tNodoGuia {
    QChar tipo;        // 'A' entry, 'B' exit
    QString guia;
    QDate fecha;
    QString causa;     // names (the codes when no name is found)
    QString desti;
    double machos = 0, hembras = 0;  // lines of the whole guide, whatever the date
    // The tree's key: "GA" / "GB", the guide, "|" and the date.
    QString fClave() const;
    // The node's text: the guide, " Fecha " and the date.
    QString fTexto() const;
};

// The guide and kind of a tree key ("GAguia|fecha"); false for a key that names no guide.
bool fGuiaDeClave(const QString& clave, QString& guia, QChar& tipo);

struct tBusquedaGuias {
    // In: the date range (dd/mm/yyyy; both empty: no dates) and the guide number (empty: none).
    QString desde, hasta, guia;
    // Out.
    QChar tipoGuia;          // the kind the guide was found as ('A', 'B'); null without a guide
    bool guiaNoExiste = false;
    QVector<tNodoGuia> altas, bajas;
    QStringList errores;     // messages of the guides that could not be listed
    // "Guias Totales n Altas a Bajas b".
    QString fResumen() const;
};

// Progress of a search: the kind ('A', 'B'), the guides done and their number.
using fnProgresoGuias = std::function<void(QChar tipo, int hechas, int total)>;

// Runs a search and writes its nodes into TempGuias (AltaBaja, Guia, Fecha, Causa, Desti,
// TotMachos, TotHembras). A guide number that is both an exit and an entry guide is taken
// as the exit guide. False when a query could not run (its text in errores).
bool fBuscaGuias(tBusquedaGuias& b, const fnProgresoGuias& progreso = {});

// One animal of a guide, as the grid shows it.
struct tAnimalGuia {
    QString codigo, fechaNac, sexo, raza;  // "HEMBRA"/"MACHO"/""; breed code, blank, name
};
// False, with the reason in `error` and no animal, when the guide's lines cannot be read.
bool fAnimalesGuia(const QString& guia, QChar tipo, QVector<tAnimalGuia>& animales, QString& error);
// True when the guide of that kind has a line of the animal (the history card opens on it).
bool fLineaDeGuia(const QString& codigo, const QString& guia, QChar tipo);

// The counts of a guide's lines: all, males, females.
struct tCuentaGuia {
    int total = 0, machos = 0, hembras = 0;
};
tCuentaGuia fCuentaGuia(const QString& guia, QChar tipo);

// The reprint of a guide's document; false when it could not be printed. `rutaExporta`
// (without extension) writes a PDF instead of showing it.
bool fReimprimeGuia(const QString& guia, QChar tipo, QString& error, const QString& rutaExporta = QString());

// The list print of the last search (LLisGuias over TempGuias).
bool fImprimeListaGuias(const QString& desde, const QString& hasta, QString& error,
                        const QString& rutaExporta = QString());

// One row of the profit report.
struct tBeneficio {
    QString codigo, raza, fechaAlta, fechaBaja, sexo;
    double costeInicial = 0, costeComun = 0, diasExplota = 0, costeVari = 0, costeExtra = 0, impVenta = 0,
           porcenBene = 0, totalBene = 0;
};
// The profit of every line of the guide; each animal's costs from its entry to its exit (to
// today while it has none). Rewrites the session's work table `tabla` with the rows; a read
// that fails gives no rows, leaves the table as it was and its text in `error`.
QVector<tBeneficio> pInformeBeneficios(const QString& tabla, const QString& guia, QChar tipo, QString& error);
// The profit report of a guide (TempBenef, then LLlisBenef); nothing is printed when the
// figures cannot be read or written (the reason in `error`).
bool fImprimeBeneficios(const QString& guia, QChar tipo, QString& error, const QString& rutaExporta = QString());

void pIniciaRecursosGuias();

// The part of the history card's selection that keeps the lines of guide `guia` of kind `tipo`
// ('A' the entry guide, else the exit guide).
QString fSeleccionGuiaHistorico(QChar tipo, const QString& guia);
