#pragma once
// The record form of one line of the fertilisation register (RegFerti): the plot's SIGPAC
// reference, crop, dry or irrigated land, area and sowing date, and the organic and mineral
// fertiliser applied at sowing and at top-dressing, each a type with its dose and date.

#include "registers/ui/clsFichaRegistro.h"

class frmRegFerti : public clsFichaRegistro {
    Q_OBJECT
public:
    explicit frmRegFerti(QWidget* parent = nullptr);

    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    QLabel* lblSecano = nullptr;
};
