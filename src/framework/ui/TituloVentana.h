#pragma once
// The head of a window's body: its title in bold over the line that says what to type.

class QLabel;
class QString;
class QVBoxLayout;
class QWidget;

// The bold title and the line under it, added to `columna`; returns the title.
QLabel* fTituloVentana(QVBoxLayout* columna, QWidget* padre, const QString& titulo, const QString& subtitulo);
