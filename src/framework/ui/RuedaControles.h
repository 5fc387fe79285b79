#pragma once
// The mouse wheel over a list, a spin box or a date field that has not the focus scrolls the
// panel or window it stands in instead of changing its value: a user scrolling a task panel
// changes nothing the pointer passes over. A control with the focus takes the wheel as before.
// Installed once for the whole program by the first data window made.

void pInstalaRuedaControles();
