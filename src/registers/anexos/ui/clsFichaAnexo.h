#pragma once
// The record window of the annex sheets: one row of the sheet's table of the working farm,
// opened by its consultation on a blank entry or on a row; the fields and their rules, the
// kind options and the behaviour after a delete come from the sheet's description. The save
// and the delete are each one unit of work on the farm file; a new row's Id is drawn inside
// the save's unit.

#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "registers/anexos/HojasAnexo.h"
#include "registers/ui/clsFichaRegistro.h"

class clsFichaAnexo : public clsFichaRegistro {
    Q_OBJECT
public:
    explicit clsFichaAnexo(const clsDefHojaAnexo& hoja, QWidget* parent = nullptr);

    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int Index) override;
    bool fAyudaCampo(int Index) override;

    // The kind options (RadioButton1), each writing its value into the sheet's option field.
    QVector<QRadioButton*> RadioButton1;
    // The name labels beside the master codes (nullptr for the other fields), and the notes of
    // the fields of several lines.
    QVector<QLabel*> lblNombre;
    QVector<QPlainTextEdit*> txtNota;

protected:
    bool fGuardaFila(const QStringList& columnas, const QVariantList& valores, int& error,
                     QString& descripcion) override;

    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    void pBorraFila();
    void pCambioNota(QWidget* antes, QWidget* ahora);
    int fIndiceNota(const QWidget* w) const;
    void pMarcaOpcion();
    // Shows beside field Index the name of its master's code; false when the code names none
    // (`error`, when given, holds the reason of a read that failed).
    bool fNombreMaestro(int Index, const QString& codigo, QString* error = nullptr);
    const clsDefHojaAnexo& m_hoja;
};
