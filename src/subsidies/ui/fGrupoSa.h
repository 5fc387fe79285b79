#pragma once
// The age groups of a farm's slaughter premiums (GrupoPrimaSacri): the farm, the group's code,
// the months of age from and to, its name and abbreviation. A group code is unique within its
// farm; the group "02" is the one whose animals take a carcass weight.

#include "masters/ui/clsFichaCatalogo.h"

class fGrupoSa : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit fGrupoSa(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
};

// The months "to" of a group or band against its months "from": true when greater.
bool fMesHastaMayor(const QString& desde, const QString& hasta);
// Its refusal.
QString fMensajeMesHasta();
