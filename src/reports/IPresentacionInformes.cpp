/*
 * Keeps one program-wide pointer to the presentation side, null until something is installed.
 */
#include "reports/IPresentacionInformes.h"

namespace {
IPresentacionInformes* gPresentacion = nullptr;
}

void pInstalaPresentacionInformes(IPresentacionInformes* impl) { gPresentacion = impl; }
IPresentacionInformes* fPresentacionInformes() { return gPresentacion; }
