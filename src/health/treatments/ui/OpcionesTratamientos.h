#pragma once
// Pieces the two treatment query windows share: the kind of medication, the options sized to
// their text, and the total and progress bar of a search.

class QGridLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QWidget;

// The group " Tipo de medicación " with "Preventiva ", "Curativo" and "Todos" (rdoMedicacion0..2).
QGroupBox* fGrupoMedicacion(QWidget* padre, QRadioButton* (&rdoMedicacion)[3]);
// Every check box and option button of the window as wide as its text: a click beside the text
// is no click on it.
void pAjustaOpciones(QWidget* ventana);
// "Total 0" (lblTotal) and the progress bar (Progreso) at a row of the filter grid.
void pPonTotalProgreso(QWidget* padre, QGridLayout* rejilla, int fila, int columna, int anchoProgreso,
                       QLabel*& lblTotal, QProgressBar*& Progreso);
