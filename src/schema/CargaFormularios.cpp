/*
 * Fills the Formulario table of the farms file from a fixed list of form codes and descriptions.
 * The load reads the stored codes first, then walks the list and inserts a row for each code not
 * found, with an XML type text and a no-permissions flag both derived from the code. Stored rows
 * are neither updated nor deleted, so a description changed in the list reaches new rows only.
 */
#include "schema/CargaFormularios.h"

#include <QSet>

#include "schema/OperacionesEsquema.h"
#include "common/Avisos.h"

namespace {

// Both members point to UTF-8 literals and are read with fromUtf8; another conversion would garble
// the accents of the descriptions.
struct Formulario {
    const char* codigo;
    const char* descripcion;
};

// The first entry is the one that gets the indented type text, so the order matters at the top of
// the list. Codes must differ by more than case, because the load does not add the codes it
// inserts to its set of known ones and would try a repeated code twice.
const Formulario kFormularios[] = {
        {"ConsEnfermedades", "Consulta de Enfermedades"},
        {"frmAbonos", "Abono"},
        {"frmAbonosOrg", "Abonos Orgánicos"},
        {"frmAbreviaturas", "Abreviaturas Postales"},
        {"frmAuxImportarDatos", "Seleccione una opción..."},
        {"frmBiocidas", "Biocidas"},
        {"frmCapCrotalManga", "Captura de Crotales leidos en manga y transformados a código legible."},
        {"frmCausas", "Mantenimiento de Causas"},
        {"frmCertDesinfeccion", "Certificado de limpieza y desinfección"},
        {"frmCertLimpieza", "Certificado de Limpieza"},
        {"frmCierreAperTratam", "Cierre y Apertura de Ejercicio Libro Tratamientos"},
        {"frmCierreApertura", "Cierre y Apertura de Ejercicio"},
        {"frmClaves", "Mantenimiento de Claves de Control"},
        {"frmClientes", "Mantenimiento de Clientes"},
        {"frmCodigoCentro", "Código del centro"},
        {"frmCodPos", "Códigos Postales"},
        {"frmComMedica", "Consulta de Compra de Medicamentos"},
        {"frmComPiensoMedica", "Consulta de Piensos Medicamentosos"},
        {"FrmCompras", "Consulta de Compras de Pienso"},
        {"frmConsAbonos", "Consulta de abonos"},
        {"frmConsBalance", "Consulta e Informe de Balances"},
        {"frmConsCensoActual", "Consulta de Censo Actual"},
        {"frmConsExcelCenso", "Dar de alta desde Excel"},
        {"frmConsExcelCensoBaja", "Dar de baja desde Excel"},
        {"frmConsFactura", "Consulta de facturas de venta"},
        {"frmConsHistCenso", "Consulta de Censo Histórico"},
        {"frmConsMovimientos", "Consulta e Impresión de Libro de Movimientos"},
        {"frmConsPesadas", "Consulta de Pesadas"},
        {"frmConsProforma", "Consulta de proformas de venta"},
        {"frmConsRecetas", "Maestro de Recetas"},
        {"frmConstMovTratamientos", "Consulta Movimientos sobre Tratamientos"},
        {"frmConsTratamientos", "Maestros de Tratamientos (Individual)"},
        {"frmControlCensoActual", "Control del Censo Actual"},
        {"frmControlCensoHist", "Control del Censo Histórico"},
        {"frmCorrales", "Mantenimiento de Corrales"},
        {"frmDestinatarios", "Destinatarios"},
        {"frmExplotaciones", "Maestro de Explotaciones"},
        {"frmFabricantes", "Fabricantes"},
        {"frmFactura", "Factura"},
        {"frmFechasAux", "Cálculo de periodos."},
        {"frmGestoresResi", "Gestores de Residuos"},
        {"frmGranjas", "Mantenimiento de Granjas"},
        {"frmGrupoMed", "Grupo de Medicamentos"},
        {"frmIncidencias", "Consulta de Incidencias"},
        {"frmInspecciones", "Consulta de Inspecciones"},
        {"frmLaboratorios", "Laboratorios"},
        {"frmLinSacri", "Líneas de Sacrificio"},
        {"frmManteComMedica", "Mantenimiento de Compras de Medicamentos"},
        {"frmManteCompPiensoMedica", "Mantenimiento de Pienso Medicamentoso"},
        {"frmManteCompras", "Mantenimiento de Compras de Pienso"},
        {"frmManteIncidencias", "Mantenimiento de Incidencias"},
        {"frmManteInspecciones", "Mantenimiento de Inspecciones"},
        {"frmMantEnferme", "Mantenimiento de Enfermedades"},
        {"frmMuestraCorrales", "Consulta de Corrales por Animal"},
        {"frmNaturaleza", "Naturaleza"},
        {"frmNaturalezaSali", "Naturalezas Salida de Productos no Destinados a Consumo Humano"},
        {"frmPaises", "Paises"},
        {"frmPeriodosConta", "Mantenimiento de Periodos Contables"},
        {"frmPeriodosTratamientos", "Mantenimiento de Periodos Tratamientos"},
        {"frmPlaguicida", "Plaguicidas"},
        {"frmPrimaCeboVacuno", "Consulta Gestión Prima Vacuno de Cebo"},
        {"frmPrimaVacaNodriza", "Consulta Gestión Prima Vaca Nodriza"},
        {"frmProcedencias", "Procedencias y Destinos"},
        {"frmProductos", "Productos"},
        {"frmProforma", "Proforma"},
        {"frmProveedores", "Proveedores"},
        {"frmProvin", "Provincias"},
        {"frmRazas", "Mantenimiento de Razas"},
        {"frmRazasTra", "Razas de Trabajo"},
        {"frmRecetas", "Mantenimiento de Recetas"},
        {"frmTabladeMedicamentos", "Medicamentos"},
        {"frmTipCubricion", "Mantenimiento de Cubriciones"},
        {"frmTipEnfermedades", "Tipo de Enfermedades"},
        {"frmTipoAnimal", "Tipos de Animales"},
        {"frmTipoCanal", "Mantenimiento Tipos de Canal"},
        {"frmTipoImp", "Tipos de Impuestos"},
        {"frmTipoPienso", "Tipos de Pienso"},
        {"frmTipoProd", "Tipo de Producción"},
        {"frmTipoProv", "Tipos de Proveedor"},
        {"frmTolvas", "Tolvas"},
        {"frmTramos", "Tramos verificación Atas/Bajas"},
        {"frmTransportistas", "Transportistas"},
        {"frmTratamientos", "Tratamientos"},
        {"frmTurno", "Elección de Explotación de Trabajo"},
        {"frmVeterinarios", "Veterinarios"},
        {"frmViasAdmin", "Vías de administración del medicamento"},
};

// The comparison is exact in case, unlike the one against the stored codes, so both names must be
// spelled here as they are in kFormularios.
bool fSinPermisos(const QString& codigo) {
    return codigo == QLatin1String("frmConsCensoActual") || codigo == QLatin1String("frmConsHistCenso");
}

}  // namespace

// Codes in list order, read from the list and not from the table, so the result does not depend on
// whether the load has run.
QStringList fCodigosFormularios() {
    QStringList r;
    for (const Formulario& f : kFormularios) r << QString::fromUtf8(f.codigo);
    return r;
}

// The code is put into the XML unescaped, which holds while codes are plain letters as in the
// list. For frmPaises the name element ends in .frmPaises.
QString fVbTypeFormulario(const QString& codigo, bool sangrado) {
    // Only the two inner elements take the margin; the declaration and the outer element start at
    // the first column in either form.
    const QString margen = sangrado ? QStringLiteral("  ") : QString();
    // The space before the line break is part of the stored text. The closing line gets neither.
    const QString fin = QStringLiteral(" \r\n");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>") + fin +
           QStringLiteral("<Q5Type xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">") + fin +
           margen + QStringLiteral("<assemblyName>Q5Pradomar</assemblyName>") + fin +
           margen + QStringLiteral("<name>Klimo.ZQ.Q5Pradomar.") + codigo + QStringLiteral("</name>") + fin +
           QStringLiteral("</Q5Type>");
}

void pCargaFormularios(clsAvisos& avisos) {
    clsConexionBD* e = fConexionFichero(Fichero::Empresas);
    // Nothing is reported when the table is absent. The inserts also name the SinPermisos column,
    // which pActualizaEmpresas sees to, so this load belongs after it; without the column each
    // insert would fail with its own notice.
    if (!e || !fExisteTablaBD(*e, QStringLiteral("Formulario"))) return;
    const QString q = fTablaCalificada(*e, QStringLiteral("Formulario"));
    // The codes already there (compared as the key compares them, without regard to case).
    QSet<QString> presentes;
    QVector<QVector<QVariant>> filas;
    long n = 0;
    // A failed read leaves the set empty: the loop then tries every entry, and it is left to the
    // table's key to refuse duplicates.
    if (e->fDameMatriz(QStringLiteral("SELECT Codigo FROM %1").arg(q), filas, n))
        for (const auto& f : filas) presentes.insert(f.value(0).toString().toLower());
    bool primero = true;
    for (const Formulario& f : kFormularios) {
        const QString codigo = QString::fromUtf8(f.codigo);
        // The flag is taken and cleared before the skip below, so the indent belongs to the first
        // entry of the list, not to the first row inserted. If ConsEnfermedades is stored and
        // frmAbonos is not, frmAbonos is still written without indent.
        const bool sangrado = primero;
        primero = false;
        // Both sides are in lower case, so a stored FRMCOMPRAS counts as FrmCompras and no second
        // row is tried.
        if (presentes.contains(codigo.toLower())) continue;
        // A failure gives one notice and the loop goes on. The code is still absent from the table
        // at the next call, which tries it again.
        if (!fEjecutaEsquema(*e, QStringLiteral("INSERT INTO %1 (Codigo, Descripcion, VbType, SinPermisos) "
                                                "VALUES (?, ?, ?, ?)").arg(q),
                             {codigo, QString::fromUtf8(f.descripcion), fVbTypeFormulario(codigo, sangrado),
                              fSinPermisos(codigo)}))
            avisos.pAnade(e->fUltimaDescripcion(), QStringLiteral("Atención"), Icono::Error);
    }
}
