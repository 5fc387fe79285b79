#pragma once
// The activation of a window inside the main window: there the sub-window that frames it is
// what the user activates, not the window itself.

#include <functional>

class QWidget;

// Links `alActivar` to the activation of the sub-window that frames `ventana` in the main
// window's area, for as long as `ventana` lives; false (nothing linked) when `ventana` is not
// framed there.
bool fEnlazaActivacionSubventana(QWidget* ventana, std::function<void()> alActivar);
