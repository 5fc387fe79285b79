#pragma once
// The history windows of the documents that go with an exit to slaughter: a list of the
// farm's documents, filled again at every activation of the window (inside the main window,
// the activation of its sub-window), and closed with "No existen registros para consultar"
// when the farm has none.

#include <QIcon>
#include <QPair>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaConsultaBase.h"

class clsHistorialAnexo : public clsVentanaConsultaBase {
    Q_OBJECT
public:
    // Without `diseno`: the fields left and Esc as in every data window, every activation asked.
    clsHistorialAnexo(const QString& nombre, QWidget* parent = nullptr, const clsDisenoConsulta& diseno = fDiseno());

    // What an activation does, asked once the events have run: unless the window is closing, it
    // takes the work area, places its controls and fills the list again.
    void pActivacion() override;
    // No document: the message, and the window closes once the events have run.
    void pSinRegistros();
    // A picture of the button bar: the program's icon folder first, else its own resources.
    static QIcon fIconoBarra(const QString& nombre);

protected:
    // Places the window's controls in it (at every activation).
    virtual void pAjustaControles() {}
    // The list of documents: each row's values and texts. None: the message, the window closes
    // and false.
    bool fLlenaDocumentos(clsReportControl* lista, const QVector<QPair<QVariantList, QStringList>>& filas);
    // The history card of the animal of the list's selected (else current) item, whose first
    // column is its ear tag; nothing without an item.
    void pAbreFichaHistorico(QTreeWidget* lista);

private:
    static clsDisenoConsulta fDiseno();
};
