#pragma once
// The farm list: every farm of the installation in a grid beside the panel of actions (new,
// modify, delete, print, close), and the way into the farm window.

#include <QString>
#include <QVector>

#include "framework/ui/clsVentanaConsultaBase.h"
#include "masters/ui/frmExplotacion.h"

// The list stands on the query base: its task panel, its grid and the PDF path of its print
// (mRutaExporta, ".pdf" added) are the base's.
class frmConsExplota : public clsVentanaConsultaBase {
    Q_OBJECT
public:
    explicit frmConsExplota(QWidget* parent = nullptr);

    void pCarga() override;
    void pActualizaGrid() override;
    // Panel actions: 1 "Nuevo", 2 "Modificar", 3 "Borrar", 4 "Imprimir", 7 "Salir".
    void pAccion(int posicion);
    void pImprimeExplotaciones();
    // The farm window opened last from this list (nullptr when none is open).
    frmExplotacion* fFicha() const { return m_ficha; }

protected:
    void pPrimeraActivacion() override;

private:
    void pConstruye();
    void pCreaColumnasGrid();
    void pCargaGridExplotaciones();
    void pAbreFicha(const QString& id);
    QPointer<frmExplotacion> m_ficha;
};
