#pragma once
// The consultation of the fertilisation register (command 1101): the filters by plot
// reference, crop, land, area, sowing dates, year and month, and the organic and mineral
// fertilisers; the grid of the farm's lines; the record form frmRegFerti for a new or the
// focused line; the selection listing LSelFerti and the register book LFerti of a period.

#include "registers/RegistroFertilizacion.h"
#include "registers/ui/clsConsultaRegistro.h"

class frmConsRegFerti : public clsConsultaRegistro {
    Q_OBJECT
public:
    explicit frmConsRegFerti(QWidget* parent = nullptr);

    clsFiltroRegFerti fFiltro() const;

protected:
    void pVerificaFiltro(const QString& Tipo, int Index, bool& Ack) override;
};
