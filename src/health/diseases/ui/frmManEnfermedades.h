#pragma once
// "Mantenimiento manual de Enfermedades": one disease record (MantEnferme) of one animal of the
// working farm, recorded or corrected by hand. The opener gives the record's key (none for a
// new record), then the form loads and shows itself. The save stores the record in one unit of
// work; a store the database refuses is shown and leaves what was typed in place.

#include <QString>
#include <QVector>
#include <memory>

#include "health/diseases/ConsultaEnfermedades.h"
#include "health/ui/FichaSanidad.h"
#include "framework/ui/ClasesQt.h"

class frmManEnfermedades : public clsFichaSanidad {
    Q_OBJECT
public:
    explicit frmManEnfermedades(QWidget* parent = nullptr);
    ~frmManEnfermedades() override;

    tClaveEnfermedad mClave;  // the record to correct; not valid for a new one

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    // 0 closes, 1 starts a new record (cancelling one closes the form), 2 saves, 3 deletes,
    // 7 opens the lookup of the focused field.
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    clsTablaBD* fTablaDatos() override;
    int fUltimoCampo() const override { return 5; }

    // Opens the form on the record of that key (a new record when it is not valid), as a child
    // of `opener`, which it disables until it closes.
    static frmManEnfermedades* fAbre(QWidget* opener, const tClaveEnfermedad& clave);

    QLabel* lblTipenfer = nullptr;
    QVector<QRadioButton*> lblEnferme;  // "Enfermedad infecciosa", "Enfermedad Parasitaria", "Otras"

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pEligeClase(const QString& letra);
    std::unique_ptr<clsTablaBD> m_registros;
};
