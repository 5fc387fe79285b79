#pragma once
// The look-up record sets the dam windows (the dam card and the calvings history) keep while
// they are open: one on the shared tables, for the master-table look-ups (help kind 2), and one
// on the farm file, for the animals of the census; both with the companies file beside them.

#include <memory>

class clsTablaBD;

class clsAyudasMadres {
public:
    clsAyudasMadres();
    ~clsAyudasMadres();
    // The set the help of `tipoHelp` works on: the shared tables' for kind 2, else the farm file's.
    clsTablaBD* fDeTipo(int tipoHelp) const;

private:
    std::unique_ptr<clsTablaBD> m_tablas;
    std::unique_ptr<clsTablaBD> m_fiches;
};
