#pragma once
// The consultations of the biocide register (command 1100), of the origin of the means of
// production (1098) and of the destination of the production (1099), on the register
// consultation frame.
//  - frmConsRegProBio: registration number (equal, blanks too), commercial name (must be a
//    biocide's whole name; the grid takes the names containing it), purpose and composition
//    (contained); every activation reloads; the book prints the farm's whole register.
//  - frmConsOriMedPro and frmConsDesPro, twins (one class, clsConsultaMovimiento, made for its
//    register): the dates from and to, order, the product (type), quantity, the manufacturer,
//    the supplier (recipient) and its CIF, year and month; the grid stays as it is at
//    activation (empty after opening) until a filter left forward (not the from-date), a month
//    or a delete reloads it; the book prints a period; its record form is the register's
//    clsFichaMovimiento.

#include "registers/RegistrosCampo.h"
#include "registers/ui/clsConsultaRegistro.h"

class frmConsRegProBio : public clsConsultaRegistro {
    Q_OBJECT
public:
    explicit frmConsRegProBio(QWidget* parent = nullptr);

    clsFiltroRegistroCampo fFiltro() const;

protected:
    void pVerificaFiltro(const QString& Tipo, int Index, bool& Ack) override;
};

// What the two twin consultations differ in.
struct clsDefConsultaMovimiento {
    QString nombre, caption, titulo, accion;
    int campos = 0;
    QStringList rotulos;  // the labels of the fields after the dates
    // the lookups and checks of the code fields: the master's list, and the existence test
    struct Maestro {
        int campo;
        QString ayuda, tabla, columna, mensaje;  // columna: where the typed value must be found
    };
    QVector<Maestro> maestros;
    bool filtraTeclas = true;  // a typed point or comma goes through the key filter
    RegistroMovimiento registro = RegistroMovimiento::OriMed;
};
// The consultation of each register (its window's name is `nombre`).
const clsDefConsultaMovimiento& fDefConsultaMovimiento(RegistroMovimiento r);

class clsConsultaMovimiento : public clsConsultaRegistro {
    Q_OBJECT
public:
    explicit clsConsultaMovimiento(RegistroMovimiento r, QWidget* parent = nullptr);

    clsFiltroRegistroCampo fFiltro() const;

protected:
    void pVerificaFiltro(const QString& Tipo, int Index, bool& Ack) override;

    clsDefConsultaMovimiento m_def;

private:
    clsConsultaMovimiento(const clsDefConsultaMovimiento& def, QWidget* parent);
};
