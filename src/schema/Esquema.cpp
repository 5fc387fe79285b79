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

clsColumnaDecl cT(const QString& nombre, int tamano) {
    clsColumnaDecl c;
    c.nombre = nombre;
    c.tipo = TipoCampo::Texto;
    c.tamano = tamano;
    c.valorInicial = QVariant(QStringLiteral(""));
    return c;
}

clsColumnaDecl cM(const QString& nombre) {
    clsColumnaDecl c = cT(nombre, 0);
    c.tipo = TipoCampo::Memo;
    return c;
}

static clsColumnaDecl fNumerica(const QString& nombre, int tipo, const QVariant& inicial) {
    clsColumnaDecl c;
    c.nombre = nombre;
    c.tipo = tipo;
    c.valorInicial = inicial;
    return c;
}

clsColumnaDecl cD(const QString& nombre) { return fNumerica(nombre, TipoCampo::Doble, 0.0); }
clsColumnaDecl cI(const QString& nombre) { return fNumerica(nombre, TipoCampo::Entero, 0); }
clsColumnaDecl cF(const QString& nombre) { return fNumerica(nombre, TipoCampo::Fecha, QVariant()); }
clsColumnaDecl cB(const QString& nombre) { return fNumerica(nombre, TipoCampo::Booleano, 0); }
clsColumnaDecl cL(const QString& nombre) { return fNumerica(nombre, TipoCampo::Contador, QVariant()); }
clsColumnaDecl cV(const QString& nombre) { return fNumerica(nombre, TipoCampo::Binario, QVariant()); }

const clsColumnaDecl* clsTablaDecl::fColumna(const QString& n) const {
    for (const clsColumnaDecl& c : columnas)
        if (c.nombre.compare(n, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

clsTablaDecl clsTablaDecl::fComoCreada() const {
    clsTablaDecl t = *this;
    t.columnas.clear();
    for (clsColumnaDecl c : columnas) {
        if (c.anadidaDespues) continue;
        if (c.tipoInicial) {
            c.tipo = c.tipoInicial;
            c.tamano = c.tamanoInicial;
        }
        t.columnas.append(c);
    }
    if (!claveInicial.isEmpty()) t.clave = claveInicial;
    t.indices.clear();
    for (const clsIndiceDecl& i : indices)
        if (!i.anadidoDespues) t.indices.append(i);
    return t;
}

clsFilaCatalogo fFilaCatalogo(const QString& nombre, char fichero, const QStringList& clave,
                              const QString& campoRapido) {
    clsFilaCatalogo f;
    f.nombre = nombre;
    f.fichero = QString(QLatin1Char(fichero));
    f.pk = clave.join(QLatin1Char(';'));
    f.campoRapido = campoRapido;
    for (const QString& c : clave) f.camposIndice += QLatin1Char(';') + c;
    return f;
}

clsTablaDecl fTabla(const QString& nombre, char fichero, const QVector<clsColumnaDecl>& columnas,
                    const QStringList& clave, const QString& campoRapido) {
    clsTablaDecl t;
    t.nombre = nombre;
    t.fichero = fichero;
    t.columnas = columnas;
    t.clave = clave;
    if (!campoRapido.isEmpty()) t.catalogo = fFilaCatalogo(nombre, fichero, clave, campoRapido);
    return t;
}

clsIndiceDecl fIndice(const QString& nombre, const QStringList& campos, bool despues) {
    clsIndiceDecl i;
    i.nombre = nombre;
    i.campos = campos;
    i.anadidoDespues = despues;
    return i;
}

namespace {

struct Registro {
    QVector<clsTablaDecl> tablas;
    QHash<QString, int> posicion;  // lower-case name -> index
};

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
        for (int i = 0; i < r.tablas.size(); ++i)
            r.posicion.insert(r.tablas[i].nombre.toLower(), i);
        return r;
    }();
    return registro;
}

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
    gFijadas = conexiones.fiches || conexiones.tablas || conexiones.empresas;
}

bool fConexionesEsquemaFijadas() { return gFijadas; }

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
    fConexionesEsquema();
    switch (fichero) {
    case Fichero::Explotacion: return gConexiones.fiches;
    case Fichero::Tablas: return gConexiones.tablas;
    case Fichero::Empresas: return gConexiones.empresas;
    case Fichero::Trabajo: return gConexiones.fiches2 ? gConexiones.fiches2 : gConexiones.fiches;
    default: return nullptr;
    }
}
