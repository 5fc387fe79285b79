#pragma once
// The common pieces of a window's body: its title in bold over the line that says what to type,
// the window's fields with their captions, the date a field is given, and the links of a side
// panel.

#include <QPair>
#include <QVector>

class QLabel;
class QPushButton;
class QLineEdit;
class QString;
class QVBoxLayout;
class QWidget;
class clsVentanaDatos;

// The bold title and the line under it, added to `columna`; returns the title.
QLabel* fTituloVentana(QVBoxLayout* columna, QWidget* padre, const QString& titulo, const QString& subtitulo);
// The window's fields 0 to n-1, each with its caption of `etiquetas` (kept in Label) as its
// buddy; the first of them bound to the record's `columnas` (nColumnas of them).
void pCamposRotulados(clsVentanaDatos& ventana, const char* const etiquetas[], int n,
                      const char* const columnas[] = nullptr, int nColumnas = 0);
// A date field: empty, today; else completed by pValidaFecha and written back as dd/mm/yyyy.
// False (the text left as typed) when it is refused.
bool fFechaOHoy(QLineEdit* campo);
// A link of a side panel: a flat button named "tarea_" and its text, added to `lado`.
QPushButton* fEnlacePanel(QVBoxLayout* lado, QWidget* padre, const QString& texto);
// The links that open those commands of the menu (when the menu is there to run them).
void pEnlacesComandos(QVBoxLayout* lado, QWidget* padre, const QVector<QPair<const char*, long>>& comandos);
