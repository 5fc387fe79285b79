#pragma once
// The reader-file check of an entry grid "Comprobación de M90": the animals of the grid (the
// opener's collection) against the codes of one entry file of the farm's reader folder; the
// animals found are marked, the others listed with their place in the grid, and the file
// compared is handed back for the opener's own listing and filing.

#include <QDialog>

#include "common/clsColeccion.h"
#include "exchange/clsM90.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class xpMenuSupKlimo;

class frmCompM90 : public QDialog {
    Q_OBJECT
public:
    explicit frmCompM90(QWidget* parent = nullptr);

    // Shows the window modally over the entry files (names not beginning "M" or "G"). Without
    // any reader file it tells so and is not shown. On return the items of `mColec` carry
    // the marks of the last check and `mFic` is the file last compared (empty: none).
    void pPrepara(clsColeccion<clsM90>& mColec, QString& mFic);
    // The buttons of the bar: 0 "Salir", 1 "Comprobar Códigos".
    void LPBoton(int Index);
    // Shows the codes of a file of the list.
    void pMuestraFichero(const QString& nombre);
    // The check of the grid against the file selected.
    void pComprueba();

    xpMenuSupKlimo* xpMenuSupKlimo1 = nullptr;
    QTreeWidget* Lista = nullptr;
    QTreeWidget* lCodigos = nullptr;
    QTreeWidget* lComprueba = nullptr;
    QLabel* TotalFic = nullptr;

private:
    void pLlenaLista();

    clsColeccion<clsM90>* m_coleccion = nullptr;
    QString m_carpeta;
    QString m_fic;
};
