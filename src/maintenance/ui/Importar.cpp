/*
 * Imports another installation from the chosen folder and Empresas file, turning the import's
 * progress calls into two bars and a label. pImportar closes the window only when pImporta reports
 * a complete run.
 */
#include "maintenance/ui/Importar.h"

#include <QLabel>
#include <QProgressBar>

#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "maintenance/importacion/ImportaInstalacion.h"
#include "maintenance/ui/SelectorFicheros.h"

Importar::Importar(QWidget* parent)
    : clsVentanaImportacion(QStringLiteral("Importar"), QStringLiteral("Importación de Datos."),
                            QStringLiteral("Imcorporación de Datos Externos"), parent) {}

void Importar::pImportar() {
    if (pImporta(Selector->fCarpeta(), Selector->fFicheroElegido())) {
        // Lowered before closing; after a false result the window stays open.
        m_trabajando = false;
        pCierra();
    }
}

bool Importar::pImporta(const QString& carpeta, const QString& fichero) {
    tAvanceImportacion avance;
    avance.explotaciones = [this](int hechas, int total) {
        Progreso->setRange(0, qMax(1, total));
        Progreso->setValue(hechas);
        pRepinta();
    };
    avance.animales = [this](int hechos, int total) {
        // One step more than the total keeps the range above zero. With 120 animals it is 0 to
        // 121, repainted at 0, 50, 100 and 120, and at 120 the bar drops back to 0.
        ProgreTablas->setRange(0, total + 1);
        ProgreTablas->setValue(hechos >= total ? 0 : hechos);
        if (hechos % 50 == 0 || hechos >= total) pRepinta();
    };
    avance.etiqueta = [this](const QString& t) {
        lblProgre->setText(t);
        pRepinta();
    };
    clsAvisos avisos;
    const bool hecho = fImportaInstalacion(carpeta, fichero, avance, fPreguntasDialogo(), avisos);
    // Shown whether or not the import reached its end.
    pMuestraAvisos(avisos);
    return hecho;
}
