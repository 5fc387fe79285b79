/*
 * Joins a grid of documents with a list of the animals of the chosen one. A choice in Lineas runs
 * the callback given to pEnlazaListas, which is expected to fill lLista through pLlenaAnimales; a
 * double click there opens the animal's history card.
 */
#include "registers/ui/clsHistorialAnimales.h"

#include <QResizeEvent>
#include <QTreeWidget>

#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/xpMenuSupKlimo.h"

clsHistorialAnimales::clsHistorialAnimales(const QString& nombre, QWidget* parent) : clsHistorialAnexo(nombre, parent) {
    xpMenuSupKlimo1 = new xpMenuSupKlimo(this);
    Lineas = fNombrado<clsReportControl>("Lineas", this);
    lLista = fNombrado<QTreeWidget>("lLista", this);
    lLista->setRootIsDecorated(false);
    lLista->setSelectionMode(QAbstractItemView::SingleSelection);
    lLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void clsHistorialAnimales::pEnlazaListas(const std::function<void()>& alElegir) {
    // Both signals are needed: pressed also answers a click on the row already current, and
    // currentRowChanged follows the keyboard. A click on another row raises both, so alElegir must
    // bear being run twice.
    connect(Lineas, &QAbstractItemView::pressed, this, [alElegir](const QModelIndex&) { alElegir(); });
    connect(Lineas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [alElegir](const QModelIndex&, const QModelIndex&) { alElegir(); });
    connect(lLista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) { pAbreFichaHistorico(lLista); });
}

void clsHistorialAnimales::LPVerifCampo(const QString&, int, bool& Ack) { Ack = true; }

void clsHistorialAnimales::resizeEvent(QResizeEvent* ev) {
    clsHistorialAnexo::resizeEvent(ev);
    pAjustaControles();
}

void clsHistorialAnimales::pLlenaDocumentos(const QVector<QPair<QVariantList, QStringList>>& filas) {
    // With no documents the window is already closing, so there is nothing to redraw.
    if (fLlenaDocumentos(Lineas, filas)) Lineas->pRedibuja();
}

void clsHistorialAnimales::pVaciaDocumentos() { Lineas->pBorraFilas(); }

int clsHistorialAnimales::fFilaDocumento() const { return Lineas->fFilaActual(); }

void clsHistorialAnimales::pLlenaAnimales(const QVector<QStringList>& filas) {
    const QIcon icono = fIconoRecurso(QStringLiteral("VALIDAR_16"));
    QList<QTreeWidgetItem*> items;
    items.reserve(filas.size());
    for (const QStringList& celdas : filas) {
        auto* item = new QTreeWidgetItem(celdas);
        item->setIcon(0, icono);
        items << item;
    }
    // The items are added after those already in lLista, which then owns them; the caller empties
    // the list before loading another document's animals.
    lLista->addTopLevelItems(items);
}
