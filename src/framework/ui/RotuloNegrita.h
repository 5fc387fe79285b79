#pragma once
// A caption in bold: the heading of a window or of one of its parts.

#include <QString>

#include "framework/ui/ClasesQt.h"

// The label of `texto` in `padre`'s font made bold, named `nombre` when one is given.
QLabel* fRotuloNegrita(const QString& texto, QWidget* padre, const QString& nombre = QString());
