/*
 * Holds what the modal reader-file dialogs have in common. The derived constructor places Lista in
 * mCuerpo and creates TotalFic, which pMuestra writes to. At each opening fHayFicheros comes
 * first, since it sets the m_carpeta that pLlenaFicheros lists; pMuestra comes last and blocks in
 * exec().
 */
#include "exchange/ui/DialogoLector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "exchange/FicherosLector.h"
#include "exchange/ui/VentanaLector.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

clsDialogoLector::clsDialogoLector(QWidget* parent, const char* nombre, const QString& titulo, const QIcon& icono,
                                   const QString& accion)
    : QDialog(parent) {
    // LPBoton is pure virtual here, so it may be reached only by a later click, once the derived
    // dialog is complete.
    mCuerpo = fMarcoDialogoLector(this, nombre, titulo, xpMenuSupKlimo1, icono, accion, [this](int i) { LPBoton(i); });
    Lista = fListaLector(this, "Lista", {S("Ficheros")});
}

bool clsDialogoLector::fHayFicheros(const QString& sinFicheros) {
    QString base;
    m_carpeta = fCreaCarpetasLector(gConfiguracion().Explotacion.trimmed(), base);
    bool hay = false;
    if (!m_carpeta.isEmpty()) fFicherosPendientes(m_carpeta, false, &hay);
    if (!hay) fMuestraMensaje(sinFicheros, S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Aceptar);
    return hay;
}

void clsDialogoLector::pLlenaFicheros(bool tratamientos) { pLlenaListaLector(Lista, m_carpeta, tratamientos); }

void clsDialogoLector::pMuestra(clsColeccion<clsM90>& coleccion) {
    m_coleccion = &coleccion;
    TotalFic->setText(S("Total Animales 0"));
    exec();
    m_coleccion = nullptr;
}
