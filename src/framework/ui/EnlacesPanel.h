#pragma once
// The links of a task panel told as a table: one row a link, its text and the name of its icon
// among the program's pictures, in the order they show.

#include <initializer_list>

class clsTaskPanel;

struct clsEnlacePanel {
    const char* texto;
    const char* icono;
};

// The links added to the group `grupo` of `panel`, in their order.
void pPonEnlaces(clsTaskPanel* panel, int grupo, std::initializer_list<clsEnlacePanel> enlaces);
// A new group (its key and caption) with those links; returns the group.
int fPonGrupoEnlaces(clsTaskPanel* panel, const char* clave, const char* caption,
                     std::initializer_list<clsEnlacePanel> enlaces);
