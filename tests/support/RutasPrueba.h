#pragma once
// Files the tests keep beside their sources (reference texts of the official papers, sample
// workbooks), found from the tests' source folder whatever folder the build or the run is in.

#include <QString>

// The path of `relativa` under the tests' source folder ("herd/referencias/LCenso-1.txt").
QString fRutaPrueba(const QString& relativa);

// The rows a save wrote (`filas`, one a line) beside their stored copy `relativa` (a path for
// fRutaPrueba): empty when they are the same, else the first line that differs. With
// PRADOMAR_ESCRIBE_FILAS set the stored copy is written again from `filas` (empty unless that fails).
QString fDiferenciaFilasGuardadas(const QString& filas, const QString& relativa);
