#pragma once
// The windowing side of the report class: installed printers (QPrinterInfo), printing
// without a dialog, the viewer window frmCRViwer and the template file choice.

#include "reports/IPresentacionInformes.h"

class clsPresentacionInformesQt : public IPresentacionInformes {
public:
    QStringList fImpresoras() override;
    QString fImpresoraActual() override;
    void pPonImpresoraActual(const QString& nombre) override;
    QString fPapelActual() override;
    bool fImprime(const clsDocumentoInforme& doc, const QString& impresora, int copias, QString& error) override;
    bool fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString& plantilla, bool modal) override;
    QString fPideFicheroListado() override;

private:
    QString m_actual;
    bool m_actualFijada = false;
};

// Installs one process-wide instance (the program calls it at start-up).
void pInstalaInformesQt();
