#pragma once
// A window of fixed size inside its frame: a maximise of the frame (and a minimise, when it is
// refused too) is undone at once and the size put back.

#include <QSize>
#include <QWidget>

void pFijaTamano(QWidget* marco, const QSize& tamano, Qt::WindowStates prohibidos = Qt::WindowMaximized);
