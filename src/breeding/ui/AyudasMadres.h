#pragma once
// What the dam windows (the dam card and the calvings history) keep and do alike: the look-up
// record sets they hold while open, one on the shared tables for the master-table look-ups (help
// kind 2) and one on the farm file for the animals of the census (the window's own kind), both
// with the companies file beside them; and their toolbar.

#include <functional>
#include <memory>

class clsTablaBD;
class clsVentanaDatos;

class clsAyudasMadres {
public:
    // tipoFiches: the help kind of the window's look-ups on the farm file
    explicit clsAyudasMadres(int tipoFiches);
    ~clsAyudasMadres();
    // The set the help of `tipoHelp` works on; nullptr for a kind the window has not.
    clsTablaBD* fDeTipo(int tipoHelp) const;

private:
    int m_tipoFiches;
    std::unique_ptr<clsTablaBD> m_tablas;
    std::unique_ptr<clsTablaBD> m_fiches;
};

// The toolbar of a dam window: close (0), save (2), delete (3), print (6, on a window that has
// one), the help (7) on the look-up set of the focused field's kind; any other button the
// standard one on the window's record set.
struct clsBarraMadres {
    std::function<void()> graba, borra, imprime;
    clsTablaBD* tabla = nullptr;
    int ultimo = 0;  // the window's last field
};
// `ayudas` nullptr: the window has not opened its look-up sets yet (the help then has none).
void pBotonMadres(clsVentanaDatos* v, const clsAyudasMadres* ayudas, int Index, const clsBarraMadres& barra);
