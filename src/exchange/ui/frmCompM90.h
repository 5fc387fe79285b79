#pragma once
// The reader-file check of an entry grid "Comprobación de M90": the animals of the grid (the
// opener's collection) against the codes of one entry file of the farm's reader folder; the
// animals found are marked, the others listed with their place in the grid, and the file
// compared is handed back for the opener's own listing and filing.

#include "exchange/ui/DialogoLector.h"

class frmCompM90 : public clsDialogoLector {
    Q_OBJECT
public:
    explicit frmCompM90(QWidget* parent = nullptr);

    // Shows the window modally over the entry files (names not beginning "M" or "G"). Without
    // any reader file it tells so and is not shown. On return the items of `mColec` carry
    // the marks of the last check and `mFic` is the file last compared (empty: none).
    void pPrepara(clsColeccion<clsM90>& mColec, QString& mFic);
    // The buttons of the bar: 0 "Salir", 1 "Comprobar Códigos".
    void LPBoton(int Index) override;
    // Shows the codes of a file of the list.
    void pMuestraFichero(const QString& nombre);
    // The check of the grid against the file selected.
    void pComprueba();

    QTreeWidget* lComprueba = nullptr;

private:
    void pLlenaLista();

    QString m_fic;
};
