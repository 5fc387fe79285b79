#pragma once
// One-time conversion of a data folder of an older layout: the guide and document columns of
// every farm file widened to 18 characters, the premium tables with their first rows, the book
// type of the farms, the application counters and the premium folders. Works on the embedded
// files of the data folder; the shared-tables and farms files through the connections of
// fConexionesEsquema.

#include <QString>
#include <QStringList>
#include <functional>

struct clsAvisoUtilidad {
    std::function<void(const QString&)> descripcion;   // file or folder being worked on
    std::function<void(int valor, int maximo)> progreso;
    std::function<void()> ocultaProgreso;              // after the fifth table step
};

// The farm files (FichesNN) of the data folder, matched without regard to case, by name.
QStringList fFicherosExplotacion(const QString& carpetaDatos);

// Runs the whole conversion. True when every table step and every first row went through
// (the closing panel is shown then). A group table's first row or a counter row that could not
// be written puts its message in `errores`, in the order they arose; the window shows each,
// titled "ERROR".
bool fConvierteBasesDatos(const QString& carpetaDatos, QStringList& errores, const clsAvisoUtilidad& aviso = {});

// Makes the premium folder `nombre` (PrimasMa, PrimasSa) and its copy under
// CopiaPri, each with one subfolder per farm code.
bool pCreaCarpetasPrimas(const QString& carpetaDatos, const QString& nombre, const QStringList& codigos);
