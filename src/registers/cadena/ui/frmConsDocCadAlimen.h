#pragma once
// The history of the food-chain documents "Historico Documentos Cadena Alimentaria" (command
// 1218): the working farm's documents in a grid, rebuilt at every activation, and the bar of
// actions that closes the window, prints, shows or deletes the focused document, or starts a
// new document that belongs to no exit ("C" + six digits, dated today).

#include <QString>

#include "framework/ui/ClasesQt.h"
#include "registers/ui/clsHistorialAnexo.h"

class xpMenuSupKlimo;

class frmConsDocCadAlimen : public clsHistorialAnexo {
    Q_OBJECT
public:
    explicit frmConsDocCadAlimen(QWidget* parent = nullptr);

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    // The five actions of the bar.
    void pPrepara();

    xpMenuSupKlimo* xpMenuSupKlimo1 = nullptr;
    clsReportControl* Lineas = nullptr;

    // The number and date (dd/mm/yyyy) of the document of the action under way.
    QString mNumero, mFecha;

protected:
    // The grid's margins in the window.
    void pAjustaControles() override;

private:
    void pCreaColumnas();
    // The focused document is still stored; otherwise the action's error, and the list again.
    bool fDocumentoGuardado(const char* palabra);
    bool fFilaElegida();
    void pVer();
    void pImprime();
    void pBorra();
    void pNuevo();
    // The document window on mNumero and mFecha, read by that condition.
    void pAbreDocumento(const QString& elCodigo);
};
