#pragma once
// Files the tests keep beside their sources (reference texts of the official papers, sample
// workbooks), found from the tests' source folder whatever folder the build or the run is in.

#include <QString>

// The path of `relativa` under the tests' source folder ("herd/referencias/LCenso-1.txt").
QString fRutaPrueba(const QString& relativa);
