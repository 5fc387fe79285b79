#pragma once
// What the windows that write into a workbook the user chooses share: the row of the path
// ("Camino del fichero a Exportar......", the field txtDatos and the browse button "..."), the
// browse itself, the refusal of a blank path, and the closing notice of the run.

#include <QString>

#include "framework/ui/ClasesQt.h"

// The label and the row of the path into `raiz`.
void pFilaLibroDestino(QWidget* padre, QBoxLayout* raiz, QLineEdit*& txtDatos, QPushButton*& Directorio);
// The file dialog from the program folder (.xlsx and .xls offered): the path chosen into
// `txtDatos`; none chosen: "Debe elegir un fichero Excel" and false.
bool fEligeLibroDestino(QWidget* padre, const QString& clase, const QString& titulo, QLineEdit* txtDatos);
// A blank path: "Debe elegir el fichero destino" and false.
bool fHayLibroDestino(const QLineEdit* txtDatos);
// "Proceso finalizado correctamente", or "Proceso finalizado con errores" with the error's text.
void pAvisaFinProceso(bool correcto, const QString& error);
