/*
 * Reads a census workbook whole, then writes its animals and reports the result farm by farm. The
 * button checks the path given by Selector and passes it to pImporta. Nothing is written when the
 * reading fails. After the import come the general notices, those of each farm and one closing
 * message, and the window closes itself only if no farm failed.
 */
#include "maintenance/ui/ImportarCyL.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "maintenance/ImportaCensoCyL.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "maintenance/ui/SelectorFicheros.h"
#include "platform/TextoFuente.h"

namespace {
const QChar CR(QLatin1Char('\r'));
// The window keeps this size (twips).
constexpr long kAlto = 6105, kAncho = 4950;
}  // namespace

ImportarCyL::ImportarCyL(QWidget* parent) : clsVentanaOcupada(S("ImportarCyL"), parent) {
    setWindowTitle(S("Importación de Datos Tabla Excell"));
    auto* raiz = new QVBoxLayout(this);
    pPonCabecera(raiz, S("Imcorporación de Datos Externos"));
    Progreso = new QProgressBar(this);
    Progreso->setObjectName(S("Progreso"));
    raiz->addWidget(Progreso);
    pPonBotones(raiz);
    pCierraCampos();
    connect(CmdImportar, &QPushButton::clicked, this, [this] {
        if (m_trabajando) return;
        const QString ruta = Selector->fRutaElegida();
        // fRutaElegida gives an empty path while the name field still holds the "*.Xls" put there
        // by pCarga, so pressing the button without choosing a file ends in this message.
        if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) {
            pMensajeErrorBD(53, S("Traspaso de Ficheros"),
                            S("No se encuentra el fichero ") + QFileInfo(ruta).fileName());
            return;
        }
        pImporta(ruta);
    });
}

void ImportarCyL::pCarga() {
    pFijaVentanaTarea(this, kAlto, kAncho);
    Selector->CampoTExto[0]->setText(S("*.Xls"));
    // Setting the pattern field also filters the file list, through the selector's textChanged
    // connection.
    Selector->pPonPatron(S("*.xls"));
    Progreso->setVisible(false);
}

void ImportarCyL::pImporta(const QString& ruta) {
    tLibroCyL libro;
    tErrorCyL error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor is restored before the result is tested, so the error message does not appear
    // under a wait cursor.
    const bool leido = fLeeLibroCyL(ruta, libro, error);
    QApplication::restoreOverrideCursor();
    if (!leido) {
        fMuestraMensaje(error.mensaje, error.titulo, Icono::Error, error.texto, QString(), Boton::Aceptar);
        return;
    }
    m_trabajando = true;
    // At least 1, so a workbook without rows does not turn the bar into a busy indicator.
    Progreso->setRange(0, qMax(1, int(libro.filas.size())));
    Progreso->setValue(0);
    Progreso->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const tResultadoCyL r = fImportaLibroCyL(libro, [this](const QString&, int hechas, int) {
        // A negative count leaves the bar where it is and only lets the window repaint.
        if (hechas >= 0) Progreso->setValue(hechas);
        // Clicks and keys are held back until the import is over, so the user cannot act on the
        // window halfway through; returning true lets the import go on.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    });
    QApplication::restoreOverrideCursor();
    pTerminaProgreso(Progreso, r.fallidas.isEmpty());
    m_trabajando = false;
    pMuestraAvisos(r.avisos.fAvisos());
    // what each farm met, in the order they were written
    for (const QString& nn : libro.explotaciones) {
        // The two tests are independent, so one farm can give both messages.
        if (r.sinContadores.contains(nn))
            fMuestraMensaje(S("No existen Datos de contadores de esta Empresa"), S("ERROR"), Icono::Error,
                            S("Explotación ") + nn + S(": los animales se han incluido en el censo, no en el libro"),
                            QString(), Boton::Aceptar);
        // The position of the farm in fallidas also picks its text in errores, so the two lists
        // must keep the same order.
        const int i = int(r.fallidas.indexOf(nn));
        if (i >= 0)
            fMuestraMensaje(S("No se ha podido importar la explotación ") + nn + S(". No se ha modificado."),
                            S("ERROR"), Icono::Error, r.errores.value(i), QString(), Boton::Aceptar);
    }
    // Stays empty when no row was left out; otherwise it is added to either closing message. Rows
    // 4 and 9 give a new line ending in "4, 9".
    QString sinRaza;
    if (!libro.sinRaza.isEmpty()) {
        QStringList filas;
        for (int f : libro.sinRaza) filas << QString::number(f);
        sinRaza = CR + S("Código de raza no existe: no se han importado las filas ") + filas.join(S(", "));
    }
    if (!r.fallidas.isEmpty()) {
        fMuestraMensaje(S("Proceso finalizado con errores") + CR +
                            S("Vuelva a importar el libro para completar las explotaciones no importadas") + sinRaza,
                        S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        // Leaves the window open, so the same workbook can be imported again for the farms that
        // failed.
        return;
    }
    fMuestraMensaje(S("Proceso finalizado correctamente") + CR +
                        S("Ahora debe regenerar contadores para reorganizar registros") + sinRaza,
                    S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
    Progreso->setVisible(false);
    pCierra();
}
