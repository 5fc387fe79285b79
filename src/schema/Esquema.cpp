/*
 * Holds two pieces of state for the schema code: the list of declared tables, built once on first
 * use and constant from then on, and the set of connections to work on. That set is either the one
 * given by pFijaConexionesEsquema or a copy of the session's, taken afresh at each request.
 */
#include "schema/Esquema.h"

#include <QHash>

#include "schema/DeclaracionGrupos.h"
#include "schema/TablasAnexos.h"
#include "schema/TablasBase.h"
#include "schema/TablasExplotacion.h"
#include "schema/TablasGastos.h"
#include "schema/TablasMaestros.h"
#include "schema/TablasSistema.h"
#include "schema/TablasVarias.h"
#include "common/Globales.h"

namespace {

// Positions are stored rather than pointers, since the vector may move its elements while it
// grows.
struct Registro {
    QVector<clsTablaDecl> tablas;
    QHash<QString, int> posicion;  // lower-case name -> index
};

// The declaring functions must not ask for the registry themselves, because re-entering the
// initialisation of a local static is undefined. The groups come last, as they complete tables
// declared before them.
const Registro& fRegistro() {
    static const Registro registro = [] {
        Registro r;
        pDeclaraTablasBase(r.tablas);
        pDeclaraTablasExplotacion(r.tablas);
        pDeclaraTablasMaestros(r.tablas);
        pDeclaraTablasSistema(r.tablas);
        pDeclaraTablasGastos(r.tablas);
        pDeclaraTablasVarias(r.tablas);
        pDeclaraTablasAnexos(r.tablas);
        pDeclaraTablasGrupos(r.tablas);
        // If two declarations share a name, both stay in the list but the lookup finds the later
        // one.
        for (int i = 0; i < r.tablas.size(); ++i)
            r.posicion.insert(r.tablas[i].nombre.toLower(), i);
        return r;
    }();
    return registro;
}

// The pointers held here own nothing: whoever gives a set must keep its connections open until it
// is replaced.
clsConexionesEsquema gConexiones;
bool gFijadas = false;

}  // namespace

const QVector<clsTablaDecl>& fTablasDeclaradas() { return fRegistro().tablas; }

const clsTablaDecl* fTablaDeclarada(const QString& nombre) {
    const Registro& r = fRegistro();
    const auto it = r.posicion.constFind(nombre.toLower());
    return it == r.posicion.cend() ? nullptr : &r.tablas[it.value()];
}

void pFijaConexionesEsquema(const clsConexionesEsquema& conexiones) {
    gConexiones = conexiones;
    // A set holding only fiches2 counts as empty, so the session's connections are used again.
    gFijadas = conexiones.fiches || conexiones.tablas || conexiones.empresas;
}

bool fConexionesEsquemaFijadas() { return gFijadas; }

// The reference is to the shared object, whose contents can change with the next call or the next
// set given.
const clsConexionesEsquema& fConexionesEsquema() {
    if (!gFijadas) {
        // The working farm's connections of the session.
        const clsConexionesExplotacion& s = gSesion().con;
        gConexiones.fiches = s.fiches.get();
        gConexiones.fiches2 = s.fiches2 ? s.fiches2.get() : s.fiches.get();
        gConexiones.tablas = s.tablas.get();
        gConexiones.empresas = s.empresas.get();
        gConexiones.codigoExplotacion = gConfiguracion().Explotacion.trimmed();
        gConexiones.carpetaDatos = fCarpetaDatos();
        gConexiones.rutaFiches = s.rutaFiches;
        gConexiones.esAccess = gEsAccess();
    }
    return gConexiones;
}

clsConexionBD* fConexionFichero(char fichero) {
    // Called for its effect: without a given set it refreshes gConexiones, which could otherwise
    // still point to connections the session has since replaced.
    fConexionesEsquema();
    switch (fichero) {
    case Fichero::Explotacion: return gConexiones.fiches;
    case Fichero::Tablas: return gConexiones.tablas;
    case Fichero::Empresas: return gConexiones.empresas;
    // A given set may lack fiches2, and then the work tables go through the farm file's main
    // connection.
    case Fichero::Trabajo: return gConexiones.fiches2 ? gConexiones.fiches2 : gConexiones.fiches;
    default: return nullptr;
    }
}
