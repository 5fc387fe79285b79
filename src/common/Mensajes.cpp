/*
 * Sends the program's messages through one installed displayer and keeps the button that was
 * answered. Building a dialog is separate from showing it, so code in the middle of a database
 * unit can collect dialogs and have them shown afterwards. A retaining object can take the
 * displayer's place for a while: it holds back plain notices, passes real questions on, and shows
 * what it held when it is released. Database error numbers are turned into Spanish texts here as
 * well.
 */
#include "common/Mensajes.h"

#include "common/Globales.h"
#include "platform/ErroresBD.h"

// The button of the last dialog sent through fMuestraDialogo; notices shown on release by a
// retaining object do not change it.
int gBotonDialogo = 0;

namespace {
// Not owned: whoever installs a displayer must keep it alive until another replaces it.
IMensajes* gMensajes = nullptr;
}

void pInstalaMensajes(IMensajes* impl) { gMensajes = impl; }
IMensajes* fMensajesInstalados() { return gMensajes; }

// The earlier displayer is noted before this one takes its place. Nested objects must be released
// in reverse order, since each puts back the one it found.
clsMensajesRetenidos::clsMensajesRetenidos() : m_anterior(fMensajesInstalados()) { pInstalaMensajes(this); }
clsMensajesRetenidos::~clsMensajesRetenidos() { pSuelta(); }

// A single button is a single bit: 4 & 3 is 0, while 6 & 5 is 4 and so offers a choice. A held
// notice is answered at once with its only button. A question goes straight on and can therefore
// appear before notices held earlier.
int clsMensajesRetenidos::fMuestra(const clsDialogo& d) {
    // a notice: one button, nothing to choose
    const bool unBoton = d.botones != 0 && (d.botones & (d.botones - 1)) == 0;
    if (unBoton && d.botonesPropios.isEmpty()) {
        m_retenidos << d;
        return d.botones;
    }
    return m_anterior ? m_anterior->fMuestra(d) : 0;
}

void clsMensajesRetenidos::pSuelta() {
    if (!m_instalado) return;
    // Marks the release as done, so the destructor does nothing after an explicit call. The
    // earlier displayer is put back before anything is shown, so a message raised meanwhile goes
    // to it and is not held again. With no earlier displayer the held notices are dropped.
    m_instalado = false;
    pInstalaMensajes(m_anterior);
    const QList<clsDialogo> retenidos = m_retenidos;
    m_retenidos.clear();
    for (const clsDialogo& d : retenidos)
        if (m_anterior) m_anterior->fMuestra(d);
}

static int fMuestraDialogo(const clsDialogo& d) {
    // Without a displayer the answer is 0 and gBotonDialogo keeps its former value.
    if (!gMensajes) return 0;
    gBotonDialogo = gMensajes->fMuestra(d);
    return gBotonDialogo;
}

clsDialogo fDialogoMensaje(const QString& mensaje, const QString& titulo, int icono, const QString& texto,
                           int botones, int botonDefecto) {
    return clsDialogo{.mensaje = mensaje, .titulo = titulo, .texto = texto, .icono = icono, .botones = botones,
                      .botonDefecto = botonDefecto};
}

int fMuestraMensaje(const QString& mensaje, const QString& titulo, int icono, const QString& texto,
                    const QString& /*textoExtra*/, int botones, int botonDefecto) {
    return fMuestraDialogo(fDialogoMensaje(mensaje, titulo, icono, texto, botones, botonDefecto));
}

// The caller's icon is not used. The two own buttons answer 100 and 101, and having them keeps a
// retaining object from holding this question back, even with a single standard button.
int fEligeTipoListado(const QString& mensaje, const QString& titulo, int /*icono*/,
                      const QString& texto, int botones) {
    clsDialogo d = fDialogoMensaje(mensaje, titulo, Icono::Propio, texto, botones, botones ? 100 : 0);
    d.botonesPropios = {{100, QStringLiteral("Listado Original")},
                        {101, QStringLiteral("Listado Informativo")}};
    return fMuestraDialogo(d);
}

// Shown in list order; the answers are not returned, though gBotonDialogo ends with the last one.
void pMuestraAvisos(const QList<clsDialogo>& avisos) {
    for (const clsDialogo& d : avisos) fMuestraDialogo(d);
}

// An empty title becomes the program's name.
clsDialogo fDialogoCaja(const QString& mensaje, int icono, int botones, const QString& titulo) {
    return clsDialogo{.mensaje = mensaje, .titulo = titulo.isEmpty() ? fTituloPrograma() : titulo, .pie = QString(),
                      .icono = icono, .botones = botones, .cajaSimple = true};
}

int fCajaMensaje(const QString& mensaje, int icono, int botones, const QString& titulo) {
    return fMuestraDialogo(fDialogoCaja(mensaje, icono, botones, titulo));
}

// Known numbers give a fixed text and ignore the description; the rest show both, so the result is
// never empty. Number 3022 gives "Clave ya existe".
QString fTextoErrorBD(long numero, const QString& descripcion) {
    switch (numero) {
    case 524: return QStringLiteral("Existe un campo que vulnera la base de datos");
    case 3011: return QStringLiteral("Nombre de Base o Tabla Erroneo");
    case 3015: return QStringLiteral("Nombre de Indice Erroneo");
    case 3022: return QStringLiteral("Clave ya existe");
    case 3058: return QStringLiteral("Un índice o clave principal no puede contener un valor nulo");
    case 3164: return QStringLiteral("No se puede actualizar el registro");
    case 3265: return QStringLiteral("Campo no definido en la Base de Datos");
    case 3314: return QStringLiteral("Campo Sin Permiso de Longitud Cero");
    case 3426: return QStringLiteral("Ya tiene un registro para rellenar");
    case 20545: return QStringLiteral("Operación cancelada por el usuario");
    default: {
        // VB's Str() puts a blank before a positive number
        const QString numeroTexto = numero >= 0 ? QStringLiteral(" ") + QString::number(numero)
                                                : QString::number(numero);
        return QStringLiteral("Se ha producido un error no interceptable: ") + numeroTexto + QStringLiteral(" ") + descripcion;
    }
    }
}

// The context is accepted but not shown.
void pMensajeErrorBD(long numero, const QString& /*contexto*/, const QString& descripcion) {
    fMuestraMensaje(fTextoErrorBD(numero, descripcion), QStringLiteral("ERROR"), Icono::Error,
                    QString(), QString(), Boton::No, 0);
}

// The same dialog that pMensajeErrorBD shows, only built, for a caller that must finish its unit
// before showing it.
clsDialogo fDialogoErrorBD(const clsErrorBD& error) {
    return fDialogoMensaje(fTextoErrorBD(error.numero, error.descripcion), QStringLiteral("ERROR"), Icono::Error,
                           QString(), Boton::No, 0);
}

void pMensajeErrorBD(const clsErrorBD& error, const QString& contexto) {
    pMensajeErrorBD(error.numero, contexto, error.descripcion);
}
