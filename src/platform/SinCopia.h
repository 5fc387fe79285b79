#pragma once
// The base of a class whose objects are never copied: the copy and the assignment are deleted
// here once, not in each class (and with them the move a class would otherwise be given).

class clsSinCopia {
public:
    clsSinCopia(const clsSinCopia&) = delete;
    clsSinCopia& operator=(const clsSinCopia&) = delete;

protected:
    clsSinCopia() = default;
    ~clsSinCopia() = default;
};
