/*
 * Shows which farms the backup at the chosen location holds and puts back all of them or one. The
 * folder found is kept in m_copia: it is looked up again together with the list whenever the
 * location changes, and the run reads it, so the farm chosen and the folder belong to the same
 * backup. The run passes the check of the files, the free space and the user's consent, in that
 * order, before fRestauraCopia is called.
 */
#include "maintenance/copias/ui/frmRestau.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>

#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "maintenance/copias/CopiaSeguridad.h"
#include "maintenance/copias/ManifiestoCopia.h"
#include "maintenance/copias/RestauraCopia.h"
#include "masters/Explotaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
const QChar CR(QLatin1Char('\r'));
const char* const kTodas = "**TODAS LAS EXPLOTACIONES**";
}  // namespace

frmRestau::frmRestau(QWidget* parent)
    : clsVentanaCopias(S("frmRestau"), S("Restauración de Copias de Seguridad"), S("Restaurar Copia de Seguridad"),
                       S("Elija la unidad origen de la Copia de Seguridad"), S("Elija Explotaciones a Retaurar"),
                       S("Restaurar"), parent) {}

void frmRestau::pCarga() {
    resize(fPixeles(4890), fPixeles(4800));
    pCentraForm(this);
    pPonUnidad(fUbicacionInicial());
    // Called directly because pPonUnidad does not count as a change, so pUnidadCambiada does not
    // fill the list; it needs the location already set.
    pCargaExplotacionesCopia();
}

void frmRestau::pCargaExplotacionesCopia() {
    cmbEmpre->clear();
    // With no backup found, m_copia and the list both stay empty, and pRestauraCopia then returns
    // at its first line.
    m_copia = fCopiaElegida(QDir::fromNativeSeparators(Unidad->text().trimmed()));
    if (m_copia.isEmpty()) return;
    clsManifiestoCopia m;
    QString error;
    QStringList granjas;
    // Stays true when the manifest cannot be read, so the whole backup is still offered; a
    // manifest that names a farm sets it to false, and only that backup's farms are listed.
    bool todas = true;
    if (fLeeManifiesto(m_copia + QLatin1Char('/') + fNombreManifiesto(), m, error)) {
        granjas = m.fExplotaciones();
        todas = m.explotacion.isEmpty();
    } else {
        // no manifest: what the folder seems to hold, so that its check can say what is wrong
        granjas = fExplotacionesFicheros(QDir(m_copia).entryList({S("Fiches*.db")}, QDir::Files));
        // Only a folder without a single file is given up. With other files but no farm among them
        // the list gets just the entry for all, enough for the run to reach the check and its
        // message.
        if (granjas.isEmpty() && QDir(m_copia).entryList(QDir::Files).isEmpty()) return;
    }
    if (todas) cmbEmpre->addItem(S(kTodas));
    for (const QString& codigo : granjas) {
        QString nombre;
        // A farm unknown to this installation is left out. If it is the only one of a single-farm
        // backup the list stays empty and the run does nothing.
        if (!fNombreExplotacion(codigo, nombre))
            continue;
        if (!nombre.trimmed().isEmpty()) cmbEmpre->addItem(codigo + QLatin1Char(' ') + nombre.trimmed().toUpper());
    }
    if (cmbEmpre->count() > 0) cmbEmpre->setCurrentIndex(0);
}

void frmRestau::pRestauraCopia() {
    if (fTrabajando() || cmbEmpre->currentText().trimmed().isEmpty()) return;
    pHabilita(false);
    Progreso->setValue(0);
    // The entry for all is known by its text, since a single-farm backup has a farm at index 0.
    // From "05 NORTE" the code taken is "05".
    const QString explotacion = cmbEmpre->currentText() == S(kTodas) ? QString() : cmbEmpre->currentText().left(2);
    // For the exits before the restore starts: without it the buttons would stay disabled.
    const auto fin = [this] {
        pHabilita(true);
        Progreso->setValue(0);
    };
    clsManifiestoCopia m;
    QString malo;
    // The manifest `m` obtained here serves the rest of the run: the space check, the date in the
    // question and the restore itself.
    if (!fVerificaCopia(m_copia, explotacion, m, malo)) {
        fMuestraMensaje(fTextoCopiaNoValida(m_copia, malo), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return fin();
    }
    if (!fHayEspacioRestauracion(m_copia, m, explotacion)) {
        fMuestraMensaje(S("No hay suficiente Espacio libre en el soporte especificado: ") + CR +
                            S("o no se encuentra la ruta de generación de la copia. Contacte con su proveedor de Informatica "),
                        S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return fin();
    }
    if (fMuestraMensaje(S("Se sustituirán los datos actuales por los de la copia del ") +
                            m.fecha.toString(S("dd/MM/yyyy HH:mm")) + S(". ¿Desea continuar (S/N)?"),
                        S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo, Boton::No) != Boton::Si)
        return fin();
    fMuestraMensaje(S("Restaurando Copia de Seguridad"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
    clsErrorCopia error;
    clsAvisos avisos;
    const bool hecha = fRestauraCopia(
        m_copia, m, explotacion, [this](int hechos, int total) { pAvance(hechos, total); }, error, avisos);
    pTerminaProgreso(Progreso, hecha);
    // Shown whether the restore succeeded or not, and ahead of the final message.
    pMuestraAvisos(avisos);
    if (hecha)
        fMuestraMensaje(S("Copia Restaurada"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
    else
        fMuestraMensaje(fTextoError(error), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    // `fin` is not used here, so the bar keeps the state pTerminaProgreso gave it.
    pHabilita(true);
}
