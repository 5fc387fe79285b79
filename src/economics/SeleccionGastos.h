#pragma once
// The selection of animals for the cost, income, weight and sale-amount captures: the criteria
// panel's fields as one bound SELECT over the working farm's history lines (H) with their
// breeds (R), origins (P) and entry causes (K), in census mode the entry lines of the animals
// present (a Ganado row of the farm), in history mode the exit lines; one record per animal by
// a fixed rule (census: the entry line of its present stay, the latest; history: its latest
// exit line), kept in the grid's model and, with what the collections take of it, in a hash by
// code.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "economics/CriteriosGastos.h"

class clsCondicionesConsulta;
class clsConexionBD;
class clsModeloReport;

// The criteria panel as the user left it.
struct clsFiltroGastos {
    clsFiltroAnimalGastos animal;  // the animal criteria, by name
    bool historico = false;  // "Datos del Histórico.:"
    QDate hoy = QDate::currentDate();  // the day ages are counted to
};

// The filled criteria's conditions, in the panel's order: code, short number, entry cause,
// breed, pen, origin, entry guide, control key, birth dates, entry dates, destination, exit
// cause, exit dates, exit guide, lot, sex, entry year, entry month, exit year, exit month.
// Every filled criterion applies.
void pCondicionesGastos(const clsFiltroGastos& f, clsCondicionesConsulta& c);
// The selection query of the working farm `farm` on `con` and its values. Columns: code, birth
// date, sex, breed code and name, entry date, origin code and name, entry cause code and name,
// entry guide, short number, exit date, exit guide, pen; the lines of one animal together, the
// one the rule takes first.
void pSQLSeleccionGastos(const clsFiltroGastos& f, const clsConexionBD& con, const QString& farm, QString& sql,
                         QVariantList& valores);

// The cells of a selection record (the grid's columns).
namespace CeldaGastos {
constexpr int Codigo = 0, FechaNac = 1, Sexo = 2, Raza = 3, FechaAlta = 4, Procedencia = 5, Causa = 6, GuiaAlta = 7,
              NumAbre = 8, Edad = 9, Marca = 10, Total = 11;
}

// What the collections take of an animal's line: both guides, the dates (dd/mm/yyyy, empty
// when Null) and the pen.
struct clsLineaGastos {
    QString guiaAlta, guiaBaja, fechaAlta, fechaBaja, corral;
};

// Fills the model (emptied first) with one record per animal of the filter, every record
// ticked, and `lineas` with each animal's line by its trimmed code. False with the error's
// text, the model then empty.
bool fLlenaSeleccionGastos(const clsFiltroGastos& f, clsModeloReport& modelo, QHash<QString, clsLineaGastos>& lineas,
                           QString& error, const std::function<void(int hecho, int total)>& progreso = {});

// The codes of the model's ticked records with a code, in the order shown.
QStringList fCodigosMarcados(const clsModeloReport& modelo);
