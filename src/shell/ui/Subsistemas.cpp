#include "shell/ui/Subsistemas.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "shell/ui/RegistroAcceso.h"
#include "common/Mensajes.h"
#include "platform/clsExcell.h"
#include "economics/ui/VentanasEconomia.h"
#include "masters/ui/VentanasExplotaciones.h"
#include "masters/ui/VentanasMaestros.h"
#include "herd/ui/VentanasConsultas.h"
#include "exchange/ui/VentanasIntercambio.h"
#include "herd/ui/VentanasRebano.h"
#include "movements/salidas/ui/frmListSalida.h"
#include "schema/ActualizaEstructura.h"
#include "schema/ui/frmNuevasTablas.h"
#include "shell/CambioExplotacion.h"
#include "shell/EnganchesBase.h"
#include "common/Enganches.h"
#include "shell/PermisosMenu.h"
#include "common/clsRegistroVentanas.h"
#include "reports/ui/clsPresentacionInformesQt.h"
#include "shell/ui/frmAcercaDe.h"
#include "health/diseases/ui/VentanasEnfermedades.h"
#include "health/treatments/ui/VentanasTratamientos.h"
#include "health/prescriptions/ui/VentanasRecetas.h"
#include "health/masters/ui/VentanasMaestrosSanidad.h"
#include "health/vetreports/ui/VentanasInformesVeter.h"
#include "breeding/BajasMadres.h"
#include "breeding/ui/VentanasCria.h"
#include "feeding/ui/frmPesoMax.h"
#include "maintenance/EnganchesMantenimiento.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "feeding/clsRomaneo.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "movements/salidas/ui/ABajas.h"
#include "movements/entradas/ui/VentanasEntradas.h"
#include "movements/traslados/ui/VentanasTraslados.h"
#include "movements/traslados/ui/VentanasGuias.h"
#include "movements/traslados/ui/VentanasFacturas.h"
#include "certification/ui/VentanasCertificacion.h"
#include "registers/anexoxi/ui/VentanasAnexoXI.h"
#include "registers/cadena/ui/VentanasCadena.h"
#include "registers/ui/VentanasRegistros.h"
#include "registers/anexos/ui/VentanasAnexos.h"
#include "registers/anexos/ui/frmResiduos.h"
#include "subsidies/ui/VentanasPrimas.h"

void pRegistraVentanasShell() {
    clsRegistroVentanas::pRegistra(QStringLiteral("frmAcercaDe"), [](const clsPeticionVentana&) {
        return static_cast<QObject*>(new frmAcercaDe);
    });
    // The access prompts ask for the code with its characters hidden.
    pInstalaPideClave([](const QString& mensaje, const QString& titulo, const QString& inicial,
                         QString& texto) {
        bool ok = false;
        texto = QInputDialog::getText(QApplication::activeWindow(), titulo, mensaje,
                                      QLineEdit::Password, inicial, &ok);
        return ok;
    });
}

void pInstalaAvisoExcell() {
    clsExcell::pInstalaAviso([](const QString& texto) {
        fMuestraMensaje(texto, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    });
}

void pRegistraSubsistemas() {
    pInstalaEnganchesBase();
    pInstalaAvisoExcell();
    pRegistraVentanasShell();
    // The progress window of the database structure: the first start's installation and the
    // upgrade at every start and change of farm report to it.
    frmNuevasTablas::pInstala();
    // The login, the access prompts, the farm switch and the users window.
    pRegistraAccesoUsuarios();
    // Preview and printing of the listings.
    pInstalaInformesQt();
    pRegistraVentanasMaestros();
    pRegistraVentanasExplotaciones();
    // Treatments: the batch dialog, the withdrawal list and the animal treatment sheet.
    pRegistraVentanasTratamientos();
    pRegistraVentanasRecetas();
    // Diseases: the mass capture (1226) and its batch dialog.
    pRegistraVentanasEnfermedades();
    // The medicine, disease-type and veterinarian tables' record windows.
    pRegistraVentanasMaestrosSanidad();
    // The pens window of the generic window and the lookups.
    pRegistraVentanasRebano();
    // The census queries, herd listings and statistics.
    pRegistraVentanasConsultas();
    // The reader-file picker, the entry grids' reader-file check, the terminal reception (command
    // 1177) and the recovery and deletion of reader files (command 1179).
    pRegistraVentanasIntercambio();
    // The cost windows that the animal cards open.
    pRegistraVentanasEconomia();
    // Breeding herd and weighings: the upgrade's dam exit dates, the maximum weight window
    // (command 1128 through the generic window) and the weights consultation.
    pInstalaEnganchesCria();
    // The dam card and the dam parameters (command 1157).
    pRegistraVentanasCria();
    pRegistraVentanasAlimentacion();
    // The register-book rebuild that the census card runs after a delete.
    pInstalaEnganchesMantenimiento();
    // Database maintenance: the backup, the restore, the repair and compaction (commands 1116,
    // 1198, 1117); the history repairs, and the restructuring offered when the main window or the
    // farm choice closes.
    pRegistraVentanasMantenimiento();
    // The carcass grading of the animal cards, and the menu commands their panels run.
    clsRomaneo::pInstalaEnganches();
    gEnganches().pCapturaPesosSalida = [](const QString& codigo, const QString& guiaBaja) {
        clsPesos p;
        p.mCodigo = codigo;
        p.mGuiaB = guiaBaja;
        QVector<clsPesos> coleccion{p};
        frmCapPesos::pPrepara(coleccion, false);
    };
    // Exits: the exit window (command 1079), its counters window and the weights dialog of the
    // definitive exit; its task panel opens master tables through the dispatcher.
    pRegistraVentanasSalidas();
    // Exit estimates and exit weights (commands 1234 and 1247).
    pRegistraVentanasEstimaSalida();
    // Entries: the entry by purchase.
    pRegistraVentanasEntradas();
    // Transfers and movement guides: the transfer between farms and the undoing of a guide.
    pRegistraVentanasTraslados();
    // Guides: the guide query and its reprints (command 1148); the transfer between pens (1136).
    pRegistraVentanasGuias();
    // Movement documents (the generic window of CabeSali, command 1174), customer documents and
    // the invoice query (command 1135).
    pRegistraVentanasFacturas();
    // Meat certification: the generation of the registrations, the entry and exit certificate
    // queries and the capture by batch (commands 1181, 1182, 1183, 1190).
    pRegistraVentanasCertificacion();
    // The veterinary reports made from the certificates: generation and query (1191, 1192).
    pRegistraVentanasInformesVeter();
    // Food-chain documents: the history (command 1218) and the exit window's document.
    pRegistraVentanasCadena();
    // Field registers: the fertilisation register (command 1101), the origin of the means of
    // production (1098), the destination of the production (1099), the biocides used (1100) and
    // the masters of the registers (1127, 1097, 1063, 1239, 1240 through the generic window).
    pRegistraVentanasRegistros();
    // Annex sheets of the farm book: incidents (command 1224), feed purchases (1222) and medicine
    // purchases (1223), each with its record window.
    pRegistraVentanasAnexos();
    // The medicine-waste (1229) and by-products (1232) sheets, and their masters (1230, 1231).
    pRegistraVentanasResiduos();
    // Annex XI declarations: the history (command 1133) and the declaration it opens.
    pRegistraVentanasAnexoXI();
    // Subsidy applications: the slaughter-premium and quality-beef selections (commands 1130,
    // 1142), their histories (1141, 1143) and the age groups and retention bands of the
    // generic window (1207, 1131).
    pRegistraVentanasPrimas();
}
