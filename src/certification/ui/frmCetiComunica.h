#pragma once
// The automatic registration of communications (command 1194): a bar-code reading decoded into
// the six fields of a register row and appended to the register workbook chosen.

#include <QChar>
#include <QString>

#include "certification/RegistroComunicaciones.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmCetiComunica : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmCetiComunica(QWidget* parent = nullptr);

    void pCarga() override;
    // 0 closes, 2 appends the six fields as they stand.
    void LPBoton(int Index) override;
    // "Generar Contenido": decodes the reading and appends the row.
    void pGeneraContenido();
    // Appends the six fields to the register chosen.
    void pAnotaComunicacion(QChar tipo);
    // The register chosen ("" none).
    QString fLibro() const;

    QComboBox* cmbFicheros = nullptr;
    QLineEdit* Text1[6] = {};
    QPushButton* Command1 = nullptr;

protected:
    // The reading field's own focus colour; the six register fields' colours and keys.
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void pPrimeraActivacion() override;

private:
    tRegistroComunicacion fRegistro() const;
    bool m_sinLibros = false;
};
