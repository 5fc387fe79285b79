/*
 * Keeps a process-wide table from lower-cased window name to factory, so names match in any case;
 * fCrea looks up the request's name and passes the whole request to the factory found.
 */
#include "common/clsRegistroVentanas.h"

#include <QHash>

namespace {
QHash<QString, FabricaVentanaComando>& fFabricas() {
    // Built on first use, so a registration made during static initialisation finds it ready.
    static QHash<QString, FabricaVentanaComando> h;
    return h;
}
}  // namespace

void clsRegistroVentanas::pRegistra(const QString& ventana, FabricaVentanaComando fabrica) {
    fFabricas().insert(ventana.toLower(), std::move(fabrica));
}

void clsRegistroVentanas::pQuita(const QString& ventana) { fFabricas().remove(ventana.toLower()); }

bool clsRegistroVentanas::fRegistrada(const QString& ventana) {
    return !ventana.isEmpty() && fFabricas().contains(ventana.toLower());
}

QStringList clsRegistroVentanas::fVentanas() { return fFabricas().keys(); }

QObject* clsRegistroVentanas::fCrea(const clsPeticionVentana& peticion) {
    const auto it = fFabricas().constFind(peticion.ventana.toLower());
    // An empty factory counts as none: calling it would throw.
    if (it == fFabricas().constEnd() || !*it) return nullptr;
    return (*it)(peticion);
}
