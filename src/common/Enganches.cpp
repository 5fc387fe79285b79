/*
 * Holds the program's one table of entries, built empty on the first call.
 */
#include "common/Enganches.h"

clsEnganches& gEnganches() {
    static clsEnganches e;
    return e;
}
