#pragma once
// What the menu dispatcher needs of the main window: the windows it holds, showing a new one,
// the shell, the shut-down, and the messages and questions of its commands. The main window implements it; tests use a recording one.

#include <QObject>
#include <QString>
#include <QUrl>

class IPreguntas;
class clsAvisos;

class IAnfitrionComandos {
public:
    virtual ~IAnfitrionComandos() = default;
    // Windows of the program that are visible and enabled, the main window included.
    virtual int fVentanasActivas() const = 0;
    // Shows a window as a child of the main window without waiting; entregaBarras: hand its
    // handle to the command bars (the window joins the main window's window list).
    virtual void pMuestraVentana(QObject* ventana, bool entregaBarras) = 0;
    virtual void pMuestraModal(QObject* ventana) = 0;
    // Brings an open single-instance window to the front.
    virtual void pActivaVentana(QObject* ventana) = 0;
    // Opens a document, address or program through the desktop.
    virtual bool fAbreEnShell(const QUrl& destino) = 0;
    virtual bool fEjecutaPrograma(const QString& programa) = 0;
    // Unloads the main window (the program ends).
    virtual void pDescargaPrincipal() = 0;
    // What a command had to tell the user, shown once it has ended, and the questions it puts.
    virtual void pAvisosDelComando(clsAvisos& avisos) = 0;
    virtual IPreguntas& fPreguntas() = 0;
};
