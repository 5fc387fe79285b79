#pragma once
// The communications query (command 1216): the farm's communications for the certifying firm
// by kind and sent state in a tree, the animals of the chosen one in a grid (a double click
// opens the animal's card), and the task panel's actions: print it, delete it, add an ear tag
// to an entry registration (the add panel), take an animal out, send it to the firm's workbook.

#include <QIcon>
#include <QString>
#include <QVector>

#include "certification/ComunicacionesMontaraz.h"
#include "certification/ui/clsConsultaCerti.h"
#include "framework/ui/ClasesQt.h"

class frmConsComunica : public clsConsultaCerti {
    Q_OBJECT
public:
    explicit frmConsComunica(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    void pCargaArbol();
    void pCargaLineas(const QString& numero);
    // The kind and the sent state chosen in "Datos a Mostrar".
    QChar fTipo() const;
    QString fEnviado() const;

    QRadioButton* optAltasBajas[3] = {};
    QRadioButton* optSituacion[3] = {};
    // The communication of the node last chosen (empty for none) and its animals.
    QString mNumero;
    QVector<tLineaComunicacion> mLineas;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    void pSeleccionaNodo(QTreeWidgetItem* nodo);
    // The chosen communication's paper.
    void pImprimeComunicacion();
    void pAnadeCrotal();
    void pBorraComunicacion();
    void pQuitaCrotal();
    void pEnviaFichero();
    void pVacia();
};
