#pragma once
// The associated codes of one dam (a row of CodAsoc of the working farm), opened by the generic
// master-table window on a row or on a new one: the main ear tag and four further codes, each
// with the date of its change, its reason and the mark of the one in use. The farm list chooses
// whose census females the main code's lookup list shows, read through a handle of the window's
// own on that farm's file; the session's farm connection stays where it is.

#include <memory>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "masters/clsVisitaExplotacion.h"

class clsTablaBD;

class frmCodAsoc : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmCodAsoc(QWidget* parent = nullptr);
    ~frmCodAsoc() override;

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int) override { return false; }
    bool fAyudaCampo(int Index) override;
    clsConexionBD* fConexionAyuda() override;
    clsTablaBD* fTablaDatos() override { return m_tabla.get(); }
    int fUltimoCampo() const override { return 16; }

    // The farm chosen in LISTA (row of the list): the lookup farm becomes its code when its
    // file opens ("No Existe la Explotacion: " + code otherwise, nothing changed).
    void pEligeExplotacion(int fila);
    // The farm whose females the main code's lookup lists.
    QString fExplotacionAyuda() const { return m_ayuda; }

    QListWidget* LISTA = nullptr;

protected:
    void pPrimeraActivacion() override;

private:
    void pGraba();
    QStringList fCampos() const;

    std::unique_ptr<clsTablaBD> m_tabla;
    clsVisitaExplotacion m_visita;
    bool m_visitaAbierta = false;
    QString m_ayuda;
    int m_filaAyuda = -1;
};

// Registers the record window of CodAsoc with the generic master-table window.
void pRegistraCodAsoc();
