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
// The last two are one class, clsFichaMovimiento, made for its register.

#include "registers/RegistrosCampo.h"
#include "registers/ui/clsFichaRegistro.h"

class frmRegProBio : public clsFichaRegistro {
    Q_OBJECT
public:
    explicit frmRegProBio(QWidget* parent = nullptr);

    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    QLabel* lblProducto = nullptr;
};

// The shape of the origin and destination forms: date, order, the product (production type) code,
// the quantity and the codes after it, each code with its name beside it.
class clsFichaMovimiento : public clsFichaRegistro {
    Q_OBJECT
public:
    // A code field: its column and caption, its master (list, F5/F6) and the look-up of its name,
    // and the message of a code that is missing there.
    struct Codigo {
        QString columna, rotulo, tabla, busqueda, mensaje;
    };
    // The form of one register: codigos, the product's (type's) first, then those after the
    // quantity; filtraCantidad: the quantity takes numbers only.
    struct Forma {
        clsDefRegistro def;
        QList<Codigo> codigos;
        QString rotuloCantidad;
        bool filtraCantidad;
    };
    explicit clsFichaMovimiento(RegistroMovimiento r, QWidget* parent = nullptr);

    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

protected:
    int fIndiceCodigo(int Index) const;

    QList<Codigo> m_codigos;
    QList<QLabel*> m_etiquetas;
    bool m_filtraCantidad;

private:
    clsFichaMovimiento(const Forma& forma, QWidget* parent);
};
