#include "shell/ui/clsMensajesQt.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "common/Globales.h"
#include "framework/ui/TeclasAcceso.h"

namespace {

struct clsBotonComun {
    int codigo;
    QMessageBox::StandardButton estandar;
    const char* texto;
};

const clsBotonComun kBotones[] = {
    {Boton::Aceptar, QMessageBox::Ok, "Aceptar"},
    {Boton::Si, QMessageBox::Yes, "Sí"},
    {Boton::No, QMessageBox::No, "No"},
    {Boton::Cancelar, QMessageBox::Cancel, "Cancelar"},
    {Boton::Reintentar, QMessageBox::Retry, "Reintentar"},
    {Boton::Cerrar, QMessageBox::Close, "Cerrar"},
};

// A file of the program folder's Iconos folder, names matched without regard to case.
QString fRutaIcono(const QString& fichero) {
    const QString carpeta = fRutaEnCarpeta(fCarpetaPrograma(), QStringLiteral("Iconos"));
    if (carpeta.isEmpty()) return QString();
    const QString ruta = fRutaEnCarpeta(carpeta, fichero);
    return QFileInfo::exists(ruta) ? ruta : QString();
}

QPixmap fIconoPropio() {
    const QString ruta = fRutaIcono(QStringLiteral("Icoapli.ICO"));
    QIcon icono = ruta.isEmpty() ? QApplication::windowIcon() : QIcon(ruta);
    if (icono.isNull()) return QPixmap();
    return icono.pixmap(32, 32);
}

void pPoneIcono(QMessageBox& caja, int icono) {
    switch (icono) {
    case Icono::Aviso: caja.setIcon(QMessageBox::Warning); break;
    case Icono::Error: caja.setIcon(QMessageBox::Critical); break;
    case Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
    case Icono::Propio: {
        const QPixmap p = fIconoPropio();
        if (!p.isNull()) caja.setIconPixmap(p);
        break;
    }
    default: caja.setIcon(QMessageBox::NoIcon); break;
    }
}

// The footer goes in a row of its own under the buttons, small, with the firm's icon when the
// program folder has it.
void pPonePie(QMessageBox& caja, const QString& pie) {
    auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
    if (!rejilla) return;
    auto* fila = new QWidget(&caja);
    auto* disposicion = new QHBoxLayout(fila);
    disposicion->setContentsMargins(0, 6, 0, 0);
    const QString rutaIcono = fRutaIcono(QStringLiteral("IconoKlimo32.ico"));
    if (!rutaIcono.isEmpty()) {
        const QPixmap p = QIcon(rutaIcono).pixmap(16, 16);
        if (!p.isNull()) {
            auto* icono = new QLabel(fila);
            icono->setObjectName(QLatin1String(clsMensajesQt::sNombreIconoPie));
            icono->setPixmap(p);
            disposicion->addWidget(icono);
        }
    }
    auto* texto = new QLabel(pie, fila);
    texto->setObjectName(QLatin1String(clsMensajesQt::sNombrePie));
    QFont letra = texto->font();
    letra.setPointSizeF(letra.pointSizeF() > 0 ? letra.pointSizeF() * 0.85 : 8);
    texto->setFont(letra);
    texto->setEnabled(false);  // the muted colour of secondary text
    disposicion->addWidget(texto);
    disposicion->addStretch();
    rejilla->addWidget(fila, rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

// The box is at least as wide as its title needs beside the window manager's icon and buttons,
// so that the title is never shortened ("ATE… IÓN"): Qt sizes it to its texts only.
void pAnchoDelTitulo(QMessageBox& caja) {
    auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
    if (!rejilla || caja.windowTitle().isEmpty()) return;
    QFont letra = QApplication::font("QMdiSubWindowTitleBar");
    letra.setBold(true);
    constexpr int kDecoracion = 150;  // the frame's icon, its three buttons and their margins
    const int ancho = QFontMetrics(letra).horizontalAdvance(caja.windowTitle()) + kDecoracion;
    rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), rejilla->rowCount(), 0, 1,
                     rejilla->columnCount());
}

}  // namespace

int clsMensajesQt::fMuestra(const clsDialogo& d) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;

    QMessageBox caja(QApplication::activeWindow());
    caja.setWindowTitle(d.titulo);
    caja.setText(d.mensaje);
    if (!d.texto.isEmpty()) caja.setInformativeText(d.texto);
    pPoneIcono(caja, d.icono);

    QHash<QAbstractButton*, int> codigos;
    QHash<int, QAbstractButton*> botones;
    int comunes = d.botones;
    if (comunes == 0 && d.botonesPropios.isEmpty()) comunes = Boton::Aceptar;
    for (const clsBotonComun& b : kBotones) {
        if (!(comunes & b.codigo)) continue;
        QPushButton* boton = caja.addButton(b.estandar);
        boton->setText(QString::fromUtf8(b.texto));
        boton->setProperty(sPropiedadCodigo, b.codigo);
        codigos.insert(boton, b.codigo);
        botones.insert(b.codigo, boton);
    }
    for (const auto& propio : d.botonesPropios) {
        QPushButton* boton = caja.addButton(propio.second, QMessageBox::ActionRole);
        boton->setProperty(sPropiedadCodigo, propio.first);
        codigos.insert(boton, propio.first);
        botones.insert(propio.first, boton);
    }
    // every button shows its letter (Sí S, No N, Aceptar A, Cancelar C ...), none twice: the
    // letter alone answers, as Alt and the letter does
    const QList<QAbstractButton*> orden = caja.buttons();
    QStringList textos;
    for (QAbstractButton* b : orden) textos << b->text();
    const QStringList conTecla = fConTeclasAcceso(textos);
    for (int i = 0; i < orden.size(); ++i) orden[i]->setText(conTecla[i]);
    if (d.botonDefecto && botones.contains(d.botonDefecto))
        caja.setDefaultButton(qobject_cast<QPushButton*>(botones.value(d.botonDefecto)));

    for (int codigo : {Boton::Cancelar, Boton::Cerrar, Boton::No, Boton::Aceptar}) {
        if (botones.contains(codigo)) {
            caja.setEscapeButton(botones.value(codigo));
            break;
        }
    }
    if (!d.pie.isEmpty()) pPonePie(caja, d.pie);
    pAnchoDelTitulo(caja);

    caja.exec();
    return codigos.value(caja.clickedButton(), 0);
}
