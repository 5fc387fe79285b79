#pragma once
// The common pieces of a window's body: its title in bold over the line that says what to type,
// the window's fields with their captions, the date a field is given, and the links of a side
// panel.

#include <QPair>
#include <QString>
#include <QVector>
#include <utility>

#include "framework/ui/ClasesQt.h"

class QTableView;
class clsVentanaDatos;

// A new control of class T made from `argumentos` (its text, its parent...), under the object
// name `nombre`.
template <class T, class... A>
T* fNombrado(const char* nombre, A&&... argumentos) {
    auto* control = new T(std::forward<A>(argumentos)...);
    control->setObjectName(QString::fromUtf8(nombre));
    return control;
}

// The bold title and the line under it, added to `columna`, each named when a name is given;
// returns the title.
QLabel* fTituloVentana(QVBoxLayout* columna, QWidget* padre, const QString& titulo, const QString& subtitulo,
                       const QString& nombreTitulo = QString(), const QString& nombreSubtitulo = QString());
// The text of `w` in bold, `escala` times its size.
void pNegrita(QWidget* w, double escala = 1.0);
// A grid of rows to read and pick: a whole row selected (only one with `unaFila`), no cell edited,
// no row numbers.
void pRejillaLectura(QTableView* rejilla, bool unaFila = true);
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
