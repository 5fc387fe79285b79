#include "schema/DeclaracionGrupos.h"

#include "schema/TablasCadenaAlimentaria.h"
#include "schema/TablasCertificacion.h"
#include "schema/TablasCostes.h"
#include "schema/TablasDocumentos.h"
#include "schema/TablasMadres.h"
#include "schema/TablasOpciones.h"
#include "schema/TablasPesadas.h"
#include "schema/TablasPrimas.h"
#include "schema/TablasRegistros.h"
#include "schema/TablasTrabajo.h"
#include "schema/TablasTratamientos.h"

clsTablaDecl fTablaFila(const QString& nombre, char fichero, const QVector<clsColumnaDecl>& columnas,
                        const QStringList& clave, const QString& filaFichero, const QString& filaPK,
                        const QString& filaRapido, const QString& filaIndice) {
    clsTablaDecl t = fTabla(nombre, fichero, columnas, clave, QString());
    t.catalogo.nombre = nombre;
    t.catalogo.fichero = filaFichero;
    t.catalogo.pk = filaPK;
    t.catalogo.campoRapido = filaRapido;
    t.catalogo.camposIndice = filaIndice;
    return t;
}

void pDeclaraTablasGrupos(QVector<clsTablaDecl>& tablas) {
    pDeclaraTablasCertificacion(tablas);
    pDeclaraTablasTratamientos(tablas);
    pDeclaraTablasCostes(tablas);
    pDeclaraTablasMadres(tablas);
    pDeclaraTablasDocumentos(tablas);
    pDeclaraTablasRegistros(tablas);
    pDeclaraTablasPrimas(tablas);
    pDeclaraTablasOpciones(tablas);
    pDeclaraTablasCadenaAlimentaria(tablas);
    pDeclaraTablasPesadas(tablas);
    pDeclaraTablasTrabajo(tablas);
}
