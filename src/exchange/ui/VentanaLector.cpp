#include "exchange/ui/VentanaLector.h"

#include <QApplication>
#include <QTreeWidget>
#include <memory>

#include "exchange/FicherosLector.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "platform/ui/xpMenuSupKlimo.h"

QIcon fIconoLector(const QString& nombre, QStyle::StandardPixmap estandar) {
    QIcon i = fCargaIcono(nombre);
    if (i.isNull()) i = fIconoRecurso(nombre);
    if (i.isNull()) i = QApplication::style()->standardIcon(estandar);
    return i;
}

QTreeWidget* fListaLector(QWidget* padre, const char* nombre, const QStringList& columnas) {
    auto* l = new QTreeWidget(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setColumnCount(static_cast<int>(columnas.size()));
    l->setHeaderLabels(columnas);
    l->setRootIsDecorated(false);
    l->setSortingEnabled(false);
    return l;
}

void pLlenaListaLector(QTreeWidget* lista, const QString& carpeta, bool tratamientos) {
    const QSignalBlocker bloqueo(lista);
    lista->clear();
    const QIcon icono = fIconoLector(QStringLiteral("mdf_ndf_dbfiles"), QStyle::SP_FileIcon);
    int n = 0;
    for (const QString& f : fFicherosPendientes(carpeta, tratamientos)) {
        auto* it = new QTreeWidgetItem(lista, {QStringLiteral(" %1 %2").arg(++n).arg(f)});
        it->setData(0, Qt::UserRole, f);
        it->setIcon(0, icono);
    }
    lista->setCurrentItem(nullptr);
}

void pConectaBarraLector(xpMenuSupKlimo* barra, QWidget* ventana, const std::function<void(int)>& pulsa) {
    auto globo = std::make_shared<bool>(true);
    QObject::connect(barra, &xpMenuSupKlimo::PulsaBoton, ventana, [pulsa](int i) { pulsa(i); });
    QObject::connect(barra, &xpMenuSupKlimo::EntraBoton, ventana, [globo](bool, QWidget* boton, const QString& texto) {
        if (!*globo) return;
        *globo = false;
        pMuestraGlobo(boton, texto);
    });
    QObject::connect(barra, &xpMenuSupKlimo::SaleBoton, ventana, [globo] {
        *globo = true;
        gToolTip().Terminar();
    });
}
