#pragma once
// One numbered step of the upgrade of the farm's files: its number, its name in the log and what
// it does. Below the upgrade's step list (ActualizaEstructura) and the groups' steps (PasosGrupos).
// A step that has something to tell the user (a table it could not make) adds it to the run's
// notices, which the start-up shows once the run has ended.

class clsAvisos;

struct clsPasoEstructura {
    int numero = 0;
    const char* nombre = nullptr;
    void (*accion)() = nullptr;
    void (*accionAvisos)(clsAvisos&) = nullptr;

    clsPasoEstructura() = default;
    clsPasoEstructura(int n, const char* nom, void (*a)()) : numero(n), nombre(nom), accion(a) {}
    clsPasoEstructura(int n, const char* nom, void (*a)(clsAvisos&)) : numero(n), nombre(nom), accionAvisos(a) {}

    void pEjecuta(clsAvisos& avisos) const {
        if (accion)
            accion();
        else if (accionAvisos)
            accionAvisos(avisos);
    }
};
