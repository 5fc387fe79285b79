#include "registers/ui/MarcoDeclaracion.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/ui/Formularios.h"
#include "framework/ui/clsVentanaDatos.h"
#include "framework/RutinasForm.h"
#include "registers/ui/PaginasAnexo.h"
#include "registers/ui/clsRejillaLineas.h"

QHBoxLayout* fCabeceraDeclaracion(QWidget* padre, const QString& texto, QLineEdit* numero, QLineEdit* fecha) {
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(fEtiquetaAnexo(texto, padre));
    cabecera->addWidget(numero);
    cabecera->addWidget(fEtiquetaAnexo(QStringLiteral("Con Fecha:"), padre));
    cabecera->addWidget(fecha);
    fecha->setFixedWidth(fPixeles(1400));
    return cabecera;
}

QLabel* fPistaDeclaracion(QWidget* padre) {
    QLabel* pista = fEtiquetaAnexo(QStringLiteral("Rellene todos los datos para su posterior impresion"), padre);
    pista->setStyleSheet(QStringLiteral("color: #800000;"));
    return pista;
}

QTabWidget* fPestanasDeclaracion(clsVentanaDatos* ventana, QVBoxLayout* raiz, const clsDefMarcoDeclaracion& def) {
    auto* tab = new QTabWidget(ventana);
    tab->setObjectName(def.nombre);
    tab->setUsesScrollButtons(false);
    raiz->addWidget(tab, 1);
    for (const clsPaginaDeclaracion& pagina : def.paginas) {
        QWidget* contenido = nullptr;
        fPaginaAnexo(tab, pagina.titulo, contenido);
        pagina.construye(contenido);
    }
    raiz->addLayout(fBotonesAnexo(ventana, def.botones));
    QObject::connect(tab, &QTabWidget::currentChanged, ventana,
                     [ventana, saltando = def.saltando, foco = def.focoPagina](int p) {
                         if (!ventana->PrimeraVez && !(saltando && *saltando) && foco) foco(p);
                     });
    return tab;
}

clsRejillaLineas* fRejillaDeclaracion(QWidget* padre, const QString& nombre, const QStringList& columnas,
                                      const QVector<int>& anchos, int altoTwips) {
    auto* grid = new clsRejillaLineas(padre);
    grid->setObjectName(nombre);
    grid->pColumnas(columnas, anchos);
    grid->setFixedHeight(fPixeles(altoTwips));
    grid->setFocusPolicy(Qt::ClickFocus);
    return grid;
}

QPushButton* fBotonBorrarLinea(QWidget* padre, const QString& nombre) {
    auto* b = new QPushButton(fIconoRecurso(QStringLiteral("Borrar_16")), QString(), padre);
    b->setObjectName(nombre);
    b->setToolTip(QStringLiteral("Borrar"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QHBoxLayout* fFirmasDeclaracion(QWidget* padre, const QStringList& textos) {
    auto* firmas = new QHBoxLayout;
    for (const QString& t : textos) {
        auto* caja = new QLabel(t, padre);
        caja->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caja->setWordWrap(true);
        caja->setFrameShape(QFrame::Box);
        caja->setMinimumHeight(fPixeles(1200));
        firmas->addWidget(caja);
    }
    return firmas;
}

void pVerifSustancia(QLineEdit* sustancia, QLineEdit* resultado, bool saliendo) {
    if (!sustancia->text().trimmed().isEmpty()) {
        resultado->setEnabled(true);
        resultado->clear();
        if (saliendo) resultado->setFocus(Qt::OtherFocusReason);
    } else {
        resultado->clear();
        resultado->setEnabled(false);
    }
}
