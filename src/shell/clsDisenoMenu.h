#pragma once
// The command-bar layout of the main window (file frmMenuPrin.xcb): the menu bar with its menus
// and submenus, the tool bars, and the commands that have a place but are not shown; each
// command with its id, caption and icon. The file is XML:
//
//   <frmMenuPrin version="1">
//     <menubar>
//       <menu caption="Escritorio">
//         <command id="1044" caption="Descargar Actualizaciones" icon="std:SP_ArrowDown"/>
//         <separator/>
//         <menu caption="Submenu"> ... </menu>
//       </menu>
//     </menubar>
//     <toolbar name="Estandar" caption="Estándar"> <command id="1075"/> ... </toolbar>
//     <hidden> <command id="1287" caption="..."/> </hidden>
//   </frmMenuPrin>
//
// A tool-bar command without a caption or icon takes those of its menu entry. Icons are Qt
// resource paths (":/...") or "std:" followed by the name of a standard style icon.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

struct clsElementoMenu {
    enum Tipo { Comando, Submenu, Separador };
    Tipo tipo = Comando;
    long id = 0;
    QString titulo;
    QString icono;
    QVector<clsElementoMenu> hijos;  // a submenu's entries
};

struct clsBarraMenu {
    QString nombre;  // object name, the key of the saved arrangement
    QString titulo;
    QVector<clsElementoMenu> elementos;
};

class clsDisenoMenu {
public:
    static constexpr int kVersion = 1;

    QVector<clsElementoMenu> menus;   // the menu bar's menus (Submenu entries)
    QVector<clsBarraMenu> barras;
    QVector<clsElementoMenu> ocultos;  // commands with a place but no menu entry

    bool fLee(const QString& ruta, QString* error = nullptr);
    bool fLeeDatos(const QByteArray& datos, QString* error = nullptr);
    QByteArray fDatos() const;
    bool fGraba(const QString& ruta) const;

    // Caption and icon of a command (its menu entry, else a hidden entry); empty when unknown.
    QString fTituloDe(long id) const;
    QString fIconoDe(long id) const;
    // Every command id that has a place, in the order met (menus, tool bars, hidden).
    QList<long> fComandos() const;
    // Menu path of a command ("Fichas > Fichas Comunes"), empty when it has no menu entry.
    QString fMenuDe(long id) const;
    // The entry of a command in the menus, or nullptr.
    const clsElementoMenu* fBuscaEnMenus(long id) const;
};
