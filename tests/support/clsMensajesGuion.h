#pragma once
// Scripted message dialogs for tests: every dialog is recorded and answered from a queue.
// A dialog that finds the queue empty fails the running test, and so does one shown while a unit
// of work is open on any connection (it must be gathered and shown after the commit or rollback).

#include <functional>

#include <QList>
#include <QStringList>

#include "common/Mensajes.h"

class clsAvisos;

class clsMensajesGuion : public IMensajes {
public:
    clsMensajesGuion();   // installs itself
    ~clsMensajesGuion() override;  // restores the previous implementation

    // Next answer (a button code). pEncolaVarias(n, code) answers n dialogs the same way.
    void pEncola(int respuesta);
    void pEncolaVarias(int veces, int respuesta);
    // Answer every dialog with this code instead of failing on an empty queue.
    void pRespondeSiempre(int respuesta) { m_siempre = respuesta; m_haySiempre = true; }

    int fMuestra(const clsDialogo& d) override;

    const QList<clsDialogo>& dialogos() const { return m_dialogos; }
    QStringList textos() const;   // the main texts, in order
    // The main texts of dialogs a routine handed back, in order.
    static QStringList textos(const QList<clsDialogo>& dialogos);
    int pendientes() const { return m_cola.size(); }
    void pLimpia() { m_dialogos.clear(); m_cola.clear(); }
    // Called as each dialog shows, before it is answered: what the window shows behind it.
    std::function<void(const clsDialogo&)> pAlMostrar;

private:
    IMensajes* m_anterior;
    QList<int> m_cola;
    QList<clsDialogo> m_dialogos;
    int m_siempre = 0;
    bool m_haySiempre = false;
};

// The main texts of the notices a core routine gave back, in order.
QStringList fTextosAvisos(const clsAvisos& avisos);
