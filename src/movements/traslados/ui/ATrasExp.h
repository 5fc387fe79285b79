#pragma once
// The transfer between farms (command 1137): the user picks a provisional exit document of
// the working farm, completes the exit and entry data, and runs the transfer; the exit
// document is previewed afterwards. Without provisional documents the window says so and
// closes.

#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class ATrasExp : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit ATrasExp(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    QComboBox* CombGuia = nullptr;
    QVector<QLabel*> Label2;      // names beside the coded fields
    QVector<QLabel*> lblTotNum;   // male and female lines of the document
    QProgressBar* Progreso = nullptr;
    bool fHayDocumentos() const { return m_hayDocumentos; }
    // Where the exit document goes after a run (tests export it); empty: the preview.
    static QString& sRutaExporta();

protected:
    void pPrimeraActivacion() override;

private:
    void pEligeDocumento(const QString& texto);
    void pVaciaCampos();
    bool fDocumentoElegido() const { return !m_documento.isEmpty(); }
    bool m_hayDocumentos = false;
    QString m_documento;
    int m_machos = 0, m_hembras = 0;
};
