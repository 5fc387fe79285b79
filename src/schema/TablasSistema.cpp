// System tables of the farms file (forms catalogue, parameters, saved grid layouts) and the
// accounting periods of a farm file.

#include "schema/TablasSistema.h"

// Appends the accounting periods, which go to the farm file, and then the system tables, which go
// to the farms file. Parameter values are spread over several tables whose keys differ in reach:
// Parametro by code alone, ParametroEmpresa by code and company, ParametroUsuario by code and
// login, and ParamEmpUsu by all three. They are tied together by Codigo, which is 20 characters
// wide in each, so its width should change in all of them at once.
void pDeclaraTablasSistema(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    // IdExp is two characters wide here, unlike the other farm tables.
    tablas.append(fTabla(QStringLiteral("PeriodosConta"), Explotacion,
                         {cT("Ejercicio", 4), cF("FecApertura"), cF("FecCierre"),
                          cD("TotalMachosAper"), cD("TotalHembrasAper"), cD("TotalMachosCie"),
                          cD("TotalHembrasCie"), cT("IdExp", 2), cF("FecUltMod"), cF("FecCreacion")},
                         {"Ejercicio", "IdExp"}, QStringLiteral("Ejercicio")));
    // Codigo is the key and takes up to 250 characters, far more than the codes of the other
    // tables here.
    tablas.append(fTabla(QStringLiteral("Formulario"), Empresas,
                         {cT("Codigo", 250), cT("Descripcion", 250), cM("VbType"),
                          cB("SinPermisos")},
                         {"Codigo"}, QStringLiteral("Codigo")));
    tablas.append(fTabla(QStringLiteral("ParamEmpUsu"), Empresas,
                         {cT("Codigo", 20), cT("Empresa", 3), cT("Login", 8), cT("Activo", 1),
                          cM("Valor")},
                         {"Codigo", "Empresa", "Login"}, QStringLiteral("Codigo")));
    {
        // Only this table brings a first row, so it is completed in a local variable before the
        // append.
        clsTablaDecl t = fTabla(QStringLiteral("Parametro"), Empresas,
                                {cT("Codigo", 20), cM("Descripcion"), cT("TipoValor", 2),
                                 cT("ModoCalculo", 2), cT("Global", 1), cT("Activo", 1), cM("Valor"),
                                 cM("Observaciones")},
                                {"Codigo"}, QStringLiteral("Codigo"));
        // Names the columns that the first row fills. Observaciones is left out, and the row below
        // must give its seven values in exactly this order.
        t.columnasSemilla = QStringList{"Codigo", "Descripcion", "TipoValor", "ModoCalculo",
                                        "Global", "Activo", "Valor"};
        // Read against the list above, TipoValor is 5, ModoCalculo is 0, Global and Activo are S,
        // and Valor is the text True, not a boolean.
        t.semillas = {{"FormParametros",
                       QStringLiteral("Indica si se mostrará el formulario de parámetros en tablas "
                                      "y maestros-Sistema"),
                       "5", "0", "S", "S", "True"}};
        tablas.append(t);
    }
    tablas.append(fTabla(QStringLiteral("ParametroEmpresa"), Empresas,
                         {cT("Codigo", 20), cT("Empresa", 3), cT("Activo", 1), cM("Valor")},
                         {"Codigo", "Empresa"}, QStringLiteral("Codigo")));
    // Item is part of the key, so one parameter code can have several rows, each pointing to its
    // own form, collection and field.
    tablas.append(fTabla(QStringLiteral("ParametroForm"), Empresas,
                         {cT("Codigo", 20), cT("Item", 3), cT("Formulario", 50),
                          cT("Coleccion", 50), cT("Campo", 50), cT("UltimoEditado", 1)},
                         {"Codigo", "Item"}, QStringLiteral("Codigo")));
    tablas.append(fTabla(QStringLiteral("ParametroUsuario"), Empresas,
                         {cT("Codigo", 20), cT("Login", 20), cT("Activo", 1), cM("Valor")},
                         {"Codigo", "Login"}, QStringLiteral("Codigo")));
    // Form, grid, view and user are outside the key, so one user can keep several layouts of the
    // same grid, told apart by Codigo.
    tablas.append(fTabla(QStringLiteral("GridLayouts"), Empresas,
                         {cL("Codigo"), cT("Aplicacion", 50), cT("Formulario", 30),
                          cT("Grid", 30), cT("Vista", 30), cT("AliasSistema", 50),
                          cB("Estandar"), cT("Usuario", 8), cT("AliasUsuario", 50),
                          cV("Layout"), cB("Sistema")},
                         {"Codigo"}, QStringLiteral("Codigo")));
}
