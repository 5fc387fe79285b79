#pragma once
// The program's workbook folder: XLS under the program folder, where the certification windows
// keep their workbook registers; the mail window attaches its workbooks and the workbook viewer
// lists them.

#include <QString>
#include <QStringList>

// The folder's path; `crea`: made when it is missing.
QString fCarpetaLibros(bool crea = false);
// The workbooks of the folder (names ending ".xls" or ".xlsx" without regard to case), their
// file names in the order of the listing (by name); empty when the folder is missing.
QStringList fLibrosCarpeta();
