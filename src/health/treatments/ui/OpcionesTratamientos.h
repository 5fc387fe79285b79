#pragma once
// Pieces the treatment and disease query windows share: the groups of options (the kind of
// medication among them), the options sized to their text, the total and progress bar of a
// search, and the label that names the code checked.

#include <initializer_list>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/GrupoOpciones.h"

// A group of options (its title and object name may be empty), one option a text, each named
// `nombre` and its number and put in `opciones` in order.
QGroupBox* fGrupoOpciones(QWidget* padre, const char* titulo, const char* objeto, std::initializer_list<const char*> textos,
                          QRadioButton** opciones, const char* nombre);
// The group " Tipo de medicación " with "Preventiva ", "Curativo" and "Todos" (rdoMedicacion0..2).
QGroupBox* fGrupoMedicacion(QWidget* padre, QRadioButton* (&rdoMedicacion)[3]);
// Every check box and option button of the window as wide as its text: a click beside the text
// is no click on it.
void pAjustaOpciones(QWidget* ventana);
// The label "Desc" that names the code checked, at a cell of the filter grid two columns wide.
QLabel* fPonDesc(QGridLayout* rejilla, int fila, int columna);
// "Total 0" (lblTotal) and the progress bar (Progreso) at its right, at a row of the filter grid.
void pPonTotalProgreso(QWidget* padre, QGridLayout* rejilla, int fila, int columna, int anchoProgreso,
                       QLabel*& lblTotal, QProgressBar*& Progreso);
// The years and months of entry and exit of a filter of the animals' history lines, as chosen
// in their lists.
template <class F>
void pPonAniosMeses(F& f, const QComboBox* anioAlta, const QComboBox* mesAlta, const QComboBox* anioBaja,
                    const QComboBox* mesBaja) {
    f.anioAlta = fAnioElegido(anioAlta);
    f.mesAlta = fMesElegido(mesAlta);
    f.anioBaja = fAnioElegido(anioBaja);
    f.mesBaja = fMesElegido(mesBaja);
}
