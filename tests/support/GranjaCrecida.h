#pragma once
// A farm grown beside what a test or a benchmark puts in it: `animales` older animals (codes
// "FA" + 13 digits), each with its census row and its entry line of the register book, in
// guides of `porGuia` animals ("GF<n>"), entered years before (2015); every `cadaBaja`-th also left
// (an exit line under guide "GS<n>" and its line of the exit document "GS<n>", no census row).
// Written by one INSERT … SELECT a table, in one unit: a farm of 100,000 animals in a second or
// two, on both back-ends. No planner statistics are gathered (as in the users' embedded files).
// With `anexos`, each animal also has its pen period (lot "L1"), an entry weighing (code "0000"),
// a by-date and a common cost ("G1"), a treatment (medicine "0009") and a disease record ("E009"),
// all dated 2015.

#include <QString>

class clsConexionBD;

struct clsGranjaCrecida {
    int animales = 0;
    int porGuia = 100;
    int cadaBaja = 10;      // 0: none left
    double primerRegistro = 1;  // NumRegis of the first line (lines numbered in a row)
    bool anexos = false;
};

// Adds the animals to the farm `idExp` of `f` (its census and history tables); false with the
// connection's error.
bool fCreceGranjaPrueba(clsConexionBD& f, const QString& idExp, const clsGranjaCrecida& g);

// Takes the grown animals ("FA…") and all their rows off the farm `idExp` again, in one unit.
bool fQuitaCrecidaPrueba(clsConexionBD& f, const QString& idExp);
