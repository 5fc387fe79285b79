#pragma once
// What the two modal reader-file dialogs (the entry check and the reader-file picker) are alike
// in: the bar with "Salir" and the dialog's own action, the list of the farm's pending reader
// files, the codes of the file chosen over their total, the reader folder made at opening and
// the opener's collection while the dialog is up.

#include <QDialog>
#include <QString>

#include "common/clsColeccion.h"
#include "exchange/clsM90.h"
#include "framework/ui/ClasesQt.h"

class xpMenuSupKlimo;

class clsDialogoLector : public QDialog {
    Q_OBJECT
public:
    // The buttons of the bar: 0 "Salir", 1 the dialog's own action.
    virtual void LPBoton(int Index) = 0;

    xpMenuSupKlimo* xpMenuSupKlimo1 = nullptr;
    QTreeWidget* Lista = nullptr;
    QTreeWidget* lCodigos = nullptr;
    QLabel* TotalFic = nullptr;

protected:
    // The frame named `nombre` and captioned `titulo`, its bar's action `accion` with `icono`, and
    // the list of files "Lista" made (for the dialog to place in mCuerpo).
    clsDialogoLector(QWidget* parent, const char* nombre, const QString& titulo, const QIcon& icono,
                     const QString& accion);
    // The farm's reader folder made (m_carpeta); false after the notice `sinFicheros` when it
    // holds no pending file.
    bool fHayFicheros(const QString& sinFicheros);
    // The list filled with the folder's pending files of one kind.
    void pLlenaFicheros(bool tratamientos);
    // The dialog shown modally over the opener's collection, the total at 0.
    void pMuestra(clsColeccion<clsM90>& coleccion);

    QHBoxLayout* mCuerpo = nullptr;  // the row of lists under the bar
    clsColeccion<clsM90>* m_coleccion = nullptr;
    QString m_carpeta;
};
