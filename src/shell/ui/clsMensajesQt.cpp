#include "shell/ui/clsMensajesQt.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

int clsMensajesQt::fMuestra(const clsDialogo& d) {
    if (!qApp) return 0;
    QMessageBox caja(QApplication::activeWindow());
    caja.setWindowTitle(d.titulo);
    caja.setText(QString(d.mensaje).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (!d.texto.isEmpty())
        caja.setInformativeText(QString(d.texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (d.icono) {
    case Icono::Aviso: caja.setIcon(QMessageBox::Warning); break;
    case Icono::Error: caja.setIcon(QMessageBox::Critical); break;
    case Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
    case Icono::Propio: caja.setIcon(QMessageBox::Question); break;
    default: caja.setIcon(QMessageBox::NoIcon); break;
    }

    QHash<QAbstractButton*, int> codigos;
    struct Comun {
        int codigo;
        QMessageBox::StandardButton boton;
    };
    static const Comun comunes[] = {{Boton::Aceptar, QMessageBox::Ok},
                                    {Boton::Si, QMessageBox::Yes},
                                    {Boton::No, QMessageBox::No},
                                    {Boton::Cancelar, QMessageBox::Cancel},
                                    {Boton::Reintentar, QMessageBox::Retry},
                                    {Boton::Cerrar, QMessageBox::Close}};
    const int botones = d.botones == 0 && d.botonesPropios.isEmpty() ? Boton::Aceptar : d.botones;
    QAbstractButton* escape = nullptr;
    for (const auto& c : comunes) {
        if (!(botones & c.codigo)) continue;
        QAbstractButton* b = caja.addButton(c.boton);
        codigos.insert(b, c.codigo);
        if (d.botonDefecto == c.codigo) caja.setDefaultButton(static_cast<QPushButton*>(b));
        if (c.codigo == Boton::Cancelar || c.codigo == Boton::No || c.codigo == Boton::Cerrar ||
            (!escape && c.codigo == Boton::Aceptar))
            escape = b;
    }
    for (const auto& p : d.botonesPropios) {
        QPushButton* b = caja.addButton(p.second, QMessageBox::AcceptRole);
        codigos.insert(b, p.first);
        if (d.botonDefecto == p.first) caja.setDefaultButton(b);
    }
    if (escape) caja.setEscapeButton(escape);
    caja.exec();
    return codigos.value(caja.clickedButton(), 0);
}
