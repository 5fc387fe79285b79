/*
 * Turns the choice in the farm list into a backup: a plan is made, the free space is checked
 * against it, and only then are the files written. A step that fails shows its own message and
 * skips the later ones, and both outcomes meet again at the end, where the buttons are enabled.
 * The list is filled on load and read back as text at the run, so the two-digit code written at
 * the start of each farm's entry is what picks the farm.
 */
#include "maintenance/copias/ui/frmCopia.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>

#include "framework/ui/CuerpoConsulta.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "maintenance/copias/CopiaSeguridad.h"
#include "masters/Explotaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
const QChar CR(QLatin1Char('\r'));
}  // namespace

frmCopia::frmCopia(QWidget* parent)
    : clsVentanaCopias(S("frmCopia"), S("Generar Copia de Seguridad."), S("Copia de Seguridad"),
                       S("Elija la unidad donde generar la copia de seguridad"),
                       S("Si desea generar la copia de una empresa específica elija la misma en el menú desplegable, de lo "
                         "contrario se copiarám todas."),
                       S("Generar"), parent) {}

void frmCopia::pCarga() {
    resize(fPixeles(4890), fPixeles(4800));
    pCentraForm(this);
    pPonUnidad(fUbicacionInicial());
    // By now fCargaExplotaciones has shown its own message, so a false only has to be stored here
    // for the base to act on.
    m_cargada = fCargaExplotaciones();
    Progreso->setValue(0);
}

bool frmCopia::fCargaExplotaciones() {
    cmbEmpre->clear();
    QVector<QVector<QVariant>> filas;
    clsErrorBD e;
    if (!fIdsYNombresExplotaciones(filas, e)) {
        QString texto = S("Ha ocurrido un error al cargar las empresas") + CR + S("Este proceso se cerrará.") + CR +
                        S("Contacte con su Proveedor");
        // The number goes in front only when there is one: with 12 the text starts "Error 12 Ha
        // ocurrido", with 0 it starts at "Ha ocurrido".
        if (e.numero) texto = S("Error ") + QString::number(e.numero) + QLatin1Char(' ') + texto;
        fMuestraMensaje(texto, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return false;
    }
    // Has to stay the first entry: pGeneraCopia knows it by its index 0, not by its text.
    cmbEmpre->addItem(S("TODAS LAS EXPLOTACIONES"));
    for (const auto& f : filas) {
        // A null code would turn into 0 and be listed as a farm "00".
        if (f.value(0).isNull()) continue;
        // Padded to two digits because the run takes the first two characters as the code: 3 gives
        // "03 " and the name, read back as "03"; unpadded it would be read as "3 ".
        cmbEmpre->addItem(QStringLiteral("%1").arg(f.value(0).toString().trimmed().toInt(), 2, 10, QLatin1Char('0')) +
                          QLatin1Char(' ') + f.value(1).toString());
    }
    cmbEmpre->setCurrentIndex(0);
    return true;
}

void frmCopia::pGeneraCopia() {
    if (fTrabajando()) return;
    pHabilita(false);
    Progreso->setValue(0);
    // Index 0, or -1 with nothing selected, gives an empty code, which asks the plan for every
    // farm.
    const QString explotacion = cmbEmpre->currentIndex() <= 0 ? QString() : cmbEmpre->currentText().left(2);
    clsPlanCopia plan;
    clsErrorCopia error;
    bool hecha = false;
    if (!fPlanCopia(Unidad->text(), explotacion, plan, error)) {
        fMuestraMensaje(fTextoError(error), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    } else if (!fHayEspacioCopia(plan)) {
        fMuestraMensaje(S("No hay suficiente Espacio libre en el soporte especificado: ") + CR +
                            S("o no se encuentra la ruta de generación de la copia. Contacte con su proveedor de Informatica "),
                        S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Aceptar);
    } else {
        fMuestraMensaje(S("Generando Copia de Seguridad"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
        // At least 1, since a bar whose minimum and maximum are both 0 shows a busy animation
        // instead of progress.
        Progreso->setMaximum(qMax(1, int(plan.piezas.size())));
        clsResultadoCopia resultado;
        hecha = fGeneraCopia(plan, gConfiguracion().Usuario, [this](int hechos, int total) { pAvance(hechos, total); },
                             resultado, error);
        m_carpeta = resultado.carpeta;
        pTerminaProgreso(Progreso, hecha);
        if (hecha)
            fMuestraMensaje(S("Copia generada"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
        else
            fMuestraMensaje(fTextoError(error), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    }
    pHabilita(true);
    // After a success the bar stays as pTerminaProgreso left it; a refused plan, a lack of space
    // or a failed copy puts it back to 0.
    if (!hecha) Progreso->setValue(0);
}
