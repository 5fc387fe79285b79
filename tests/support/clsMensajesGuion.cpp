/*
 * Takes the place of the installed message handler while the object lives, so that no dialog waits
 * for a user. Each dialog is recorded, then answered from the queue or, once that is empty, with
 * the standing answer if there is one; otherwise the test fails.
 */
#include "clsMensajesGuion.h"

#include <QTest>

#include "common/Avisos.h"
#include "platform/UnidadTrabajo.h"

// The previous handler is read before this one is installed. Nested objects must therefore be
// destroyed in reverse order to restore the right one.
clsMensajesGuion::clsMensajesGuion() : m_anterior(fMensajesInstalados()) { pInstalaMensajes(this); }

clsMensajesGuion::~clsMensajesGuion() { pInstalaMensajes(m_anterior); }

void clsMensajesGuion::pEncola(int respuesta) { m_cola.append(respuesta); }

void clsMensajesGuion::pEncolaVarias(int veces, int respuesta) {
    for (int i = 0; i < veces; ++i) m_cola.append(respuesta);
}

int clsMensajesGuion::fMuestra(const clsDialogo& d) {
    m_dialogos.append(d);
    // Called before the queue is read, so the callback can still queue the answer to this very
    // dialog.
    if (pAlMostrar) pAlMostrar(d);
    if (UnidadTrabajo::fHayUnidadAbierta()) {
        // a dialog waiting here would keep the files locked for every other user
        const QByteArray aviso = QStringLiteral("dialog shown while a unit of work is open: [%1] %2 / %3")
                                     .arg(d.titulo, d.mensaje, d.texto)
                                     .toUtf8();
        QTest::qFail(aviso.constData(), __FILE__, __LINE__);
    }
    if (!m_cola.isEmpty()) return m_cola.takeFirst();
    if (m_haySiempre) return m_siempre;
    const QByteArray aviso = QStringLiteral("unexpected dialog: [%1] %2 / %3")
                                 .arg(d.titulo, d.mensaje, d.texto)
                                 .toUtf8();
    // qFail records the failure but does not leave the function, so the calling code still gets an
    // answer, 0.
    QTest::qFail(aviso.constData(), __FILE__, __LINE__);
    return 0;
}

QStringList fTextosAvisos(const clsAvisos& avisos) { return clsMensajesGuion::textos(avisos.fAvisos()); }

QStringList clsMensajesGuion::textos() const { return textos(m_dialogos); }

QStringList clsMensajesGuion::textos(const QList<clsDialogo>& dialogos) {
    QStringList r;
    for (const auto& d : dialogos) r << d.mensaje;
    return r;
}
