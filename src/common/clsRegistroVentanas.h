#pragma once
// The windows that the menu commands open. Each subsystem registers a factory for each of its
// windows under the window's class name when the program starts; a command whose window has no
// factory is not offered in the command bars.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class clsConexionBD;

// What the opener hands to the window it creates.
struct clsPeticionVentana {
    long id = 0;          // command id
    QString ventana;      // class name
    QString titulo;
    // The generic master-table window's values.
    QString elCrite;
    QString LaTabla;
    QString NomListado;
    clsConexionBD* DBAux = nullptr;
    QString mTitulo;
    // Record selection of a card window (" WHERE CODIGO IS NULL" opens it on no row).
    QString ElCodigo;
    // A window that waits for the card it opens: the card disables it while open and enables
    // it again when it closes. Windows whose factory does not read them ignore both.
    bool leLlaman = false;
    QPointer<QObject> fForm;
    // The history card's stay selection (" And GuiaAlta = " + quoted guide, or GuiaBaja).
    QString GuiaAltaCons;
    // The calving window's dam and the service date (dd/mm/yyyy) of the service it opens on.
    QString laMadre;
    QString LaFecha;
};

// Class name under which the generic master-table window registers its factory.
inline QString fVentanaGenerica() { return QStringLiteral("frmGenerico"); }

using FabricaVentanaComando = std::function<QObject*(const clsPeticionVentana&)>;

class clsRegistroVentanas {
public:
    static void pRegistra(const QString& ventana, FabricaVentanaComando fabrica);
    static void pQuita(const QString& ventana);
    static bool fRegistrada(const QString& ventana);
    // The names registered, in lower case.
    static QStringList fVentanas();
    // A new instance, or nullptr when no factory is registered.
    static QObject* fCrea(const clsPeticionVentana& peticion);
};

// Registers under `nombre` the window that `crea` makes: every request makes a new one and loads
// it (pCarga), whatever the request carries.
template <class Crea>
void pRegistraConCarga(const QString& nombre, Crea crea) {
    clsRegistroVentanas::pRegistra(nombre, [crea](const clsPeticionVentana&) -> QObject* {
        auto* v = crea();
        v->pCarga();
        return v;
    });
}

// Registers a window class under its name: every request makes a new instance and loads it
// (pCarga), whatever the request carries.
template <class T>
void pRegistraConCarga(const char* nombre) {
    pRegistraConCarga(QString::fromLatin1(nombre), [] { return new T; });
}
