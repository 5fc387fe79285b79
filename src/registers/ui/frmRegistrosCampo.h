#pragma once
// The record forms of the biocide, origin-of-means and destination-of-production registers, on
// the shape of the register record forms: one line of RegProBio, OriMed or DestinoPro.
//  - frmRegProBio: registration number (locked on a line; its commercial name beside it, looked
//    up even while loading the locked code), purpose and composition, required as typed.
//  - frmOriMed: date (empty: today), order, product (the three locked on a line, so a loaded
//    line shows no product description), quantity (numbers only), manufacturer and supplier
//    with their names; it deletes its line (button 3).
//  - frmDestiPro: date, order (locked on a line), production type (editable: the save replaces
//    the line named with the old type), total production and recipient with their names; it
//    deletes its line (button 3).

#include "registers/ui/clsFichaRegistro.h"

class frmRegProBio : public clsFichaRegistro {
    Q_OBJECT
public:
    explicit frmRegProBio(QWidget* parent = nullptr);

    void LPIniciaTodo() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    QLabel* lblProducto = nullptr;
};

class frmOriMed : public clsFichaRegistro {
    Q_OBJECT
public:
    explicit frmOriMed(QWidget* parent = nullptr);

    void LPIniciaTodo() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    QLabel* lblProducto = nullptr;
    QLabel* lblFabricante = nullptr;
    QLabel* lblProveedor = nullptr;
};

class frmDestiPro : public clsFichaRegistro {
    Q_OBJECT
public:
    explicit frmDestiPro(QWidget* parent = nullptr);

    void LPIniciaTodo() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    QLabel* lblProducto = nullptr;
    QLabel* lblDestinatario = nullptr;
};
