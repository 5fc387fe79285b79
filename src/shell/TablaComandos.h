#pragma once
// The commands of the main window: what each command id opens or does. The captions and the
// places of the commands in the menus and tool bars live in the layout file (frmMenuPrin.xcb);
// this table only says where each id leads.

#include <QString>

#include "common/clsRegistroVentanas.h"
#include <QVector>

enum class TipoComando {
    Ventana,     // opens a window of its subsystem
    Generico,    // opens a master table in the generic master-table window
    Propio       // does its own work (see Comandos.cpp)
};

enum class GuardaComando {
    Ninguna,
    PantallasAbiertas,  // refused while another window is open
    ClaveAcceso,        // the access prompt must answer True
    ClaveAccesoFija,    // the fixed access prompt must answer True
    Net                 // the companion program takes the task when it is installed
};

enum class ConexionComando { Ninguna, Tablas, Fiches, Empresas };

struct clsDestinoComando {
    long id = 0;
    TipoComando tipo = TipoComando::Propio;
    // Window commands: the class of the window and its title (empty when it has none).
    QString ventana;
    QString titulo;
    bool unicaInstancia = false;
    GuardaComando guarda = GuardaComando::Ninguna;
    // Generic master-table window: table, the columns listed ("*" all), whether only the rows
    // of the working farm are listed, one row per distinct value set, listing, connection.
    QString tabla;
    QString columnas = QStringLiteral("*");
    bool deLaExplotacion = false;
    bool distintas = false;
    QString listado;
    ConexionComando conexion = ConexionComando::Ninguna;
};

// Every command of the main window, in the order of the menus' subsystems.
const QVector<clsDestinoComando>& fTablaComandos();
// The row of a command, or nullptr for an id that no row lists.
const clsDestinoComando* fBuscaComando(long id);
// Query text of the rows that the generic window lists for a master-table command; the farm
// code is quoted (it is a two-digit code checked by the session, never typed text).
QString fCriterioGenerico(const clsDestinoComando& c, const QString& explotacion);
