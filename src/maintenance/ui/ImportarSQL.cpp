/*
 * Copies another installation into the server database once its folder is seen to hold an Empresas
 * file. pImportar closes the window when pImporta returns true; without that file the window stays
 * open for another folder.
 */
#include "maintenance/ui/ImportarSQL.h"

#include <QProgressBar>

#include "common/Mensajes.h"
#include "framework/ui/DialogosNucleo.h"
#include "maintenance/importacion/ImportaInstalacion.h"
#include "maintenance/importacion/ImportaServidor.h"
#include "maintenance/ui/SelectorFicheros.h"

ImportarSQL::ImportarSQL(QWidget* parent)
    : clsVentanaImportacion(QStringLiteral("ImportarSQL"), QStringLiteral("Importación de Datos Access a SQL"),
                            QStringLiteral("Incorporación de Datos Access a SQL"), parent) {}

void ImportarSQL::pImportar() {
    if (pImporta(Selector->fCarpeta())) {
        m_trabajando = false;
        pCierra();
    }
}

bool ImportarSQL::pImporta(const QString& carpeta) {
    // Checked before the copy starts, so a wrong folder ends here with nothing copied.
    if (clsOrigenInstalacion(carpeta).fFichero(QStringLiteral("Empresas")).isEmpty()) {
        fMuestraMensaje(QStringLiteral("No existe el fichero empresas.mdb") + QLatin1Char('\r') +
                            QStringLiteral("El proceso se abortará "),
                        QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return false;
    }
    tAvanceServidor avance;
    avance.tablas = [this](int hechas, int total) {
        Progreso->setRange(0, qMax(1, total));
        Progreso->setValue(hechas);
        pRepinta();
    };
    avance.partes = [this](int paso) {
        ProgreTablas->setRange(0, 100);
        // These calls bring a step without a total, so the bar runs to 100 and stays full: step
        // 137 shows as 100. QProgressBar ignores values outside its range.
        ProgreTablas->setValue(qMin(paso, 100));
    };
    // Notices are shown as the copy hands them over, not gathered for the end.
    avance.avisos = [](clsAvisos& avisos) { pMuestraAvisos(avisos); };
    fTraspasaExplot(carpeta, fPreguntasDialogo(), avance);
    return true;
}
