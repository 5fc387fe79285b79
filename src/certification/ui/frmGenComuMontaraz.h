#pragma once
// The generation of a communication for the certifying firm (command 1215): the kind (entries,
// exits, deaths), the sex and ten criteria over the farm's history; the communication written
// in one unit of work.

#include "certification/ComunicacionesMontaraz.h"
#include "masters/ui/clsVentanaHistorico.h"

class frmGenComuMontaraz : public clsVentanaHistorico {
    Q_OBJECT
public:
    explicit frmGenComuMontaraz(QWidget* parent = nullptr);

    // The kind chosen: 'A', 'B' or 'M'.
    QChar fTipo() const;
    // Writes the communication; false on any error (its message shown by the caller).
    void pGeneraComunicacion(bool& correcto);

    // The last generation (its number, lines and error).
    tGeneracionComunicacion mUltima;

protected:
    void pImprime() override;
};
