#pragma once
// The exits listing over every farm ("Listado de Bajas"): the criteria of the exit lines, the
// death choice, the detail and graphs options; the farms read in turn into TempMuertes and the
// listing LMuertes with its criteria in words.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaCriterios.h"
#include "herd/ListadoMuertes.h"

class frmLisMuertes : public clsVentanaCriterios {
    Q_OBJECT
public:
    explicit frmLisMuertes(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    MuertesListado fMuertes() const;
    // Makes and fills TempMuertes from every farm; false after its message.
    void pCreaTempMuertes(bool& ok);
    // The title question and the listing.
    void pImprimeMuertes();

    QRadioButton* rdoMuertes[3] = {};
    QCheckBox* chkGraficos = nullptr;
    QRadioButton* Ordenacion[2] = {};
    QLabel* lblExplota = nullptr;
    QProgressBar* ProgreEmpre = nullptr;
    QProgressBar* Prog = nullptr;
    // Told of each farm as it is read (tests look at the session meanwhile).
    std::function<void(const QString&)> mAlLeerGranja;

protected:
    void pImprime() override;
    // The sentinel's accept key asks, as every data window.
    QString fPreguntaImprimir() const override { return QString(); }
};
