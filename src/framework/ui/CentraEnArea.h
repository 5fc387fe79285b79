#pragma once
// A window that centres itself while it loads, before the dispatcher has put it into the main
// window's work area: the size and the centring it asked for are carried to its frame when it is
// first shown there (the area places a new frame where it likes and sizes it to its contents).

class clsVentanaDatos;

// pCentraForm now, and again on the frame once the window is shown inside the work area, with
// the size the window had set for itself given to its frame. A window already inside the area
// is only centred.
void pCentraFormEnArea(clsVentanaDatos* f);
