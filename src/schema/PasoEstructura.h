#pragma once
// One numbered step of the upgrade of the farm's files: its number, its name in the log and what
// it does. Below the upgrade's step list (ActualizaEstructura) and the groups' steps (PasosGrupos).

struct clsPasoEstructura {
    int numero;
    const char* nombre;
    void (*accion)();
};
