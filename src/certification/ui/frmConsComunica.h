#pragma once
// The communications query (command 1216): the farm's communications for the certifying firm
// by kind and sent state in a tree, the animals of the chosen one in a grid (a double click
// opens the animal's card), and the task panel's actions: print it, delete it, add an ear tag
// to an entry registration (the add panel), take an animal out, send it to the firm's workbook.

#include <QIcon>
#include <QString>
#include <QVector>

#include "certification/ComunicacionesMontaraz.h"
#include "framework/ui/clsVentanaDatos.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsReportControl;
class clsTaskPanel;

class frmConsComunica : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsComunica(QWidget* parent = nullptr);

    void pCarga() override;
    // 0 hides the add panel, 2 adds the ear tag; the others are the standard ones (7 the lookup).
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    // Task panel items, 1 to 6: "Imprimir", "Borrar Certificación", "Añadir Crotal",
    // "Quitar Crotal", "Enviar a Fichero", "Salir".
    void pAccion(int posicion);
    void pCargaArbol();
    void pCargaLineas(const QString& numero);
    void pAbreAnimal(int fila);
    // The kind and the sent state chosen in "Datos a Mostrar".
    QChar fTipo() const;
    QString fEnviado() const;
    // The tree node of a key, nullptr when none.
    QTreeWidgetItem* fNodo(const QString& clave) const;

    QTreeWidget* treLista = nullptr;
    clsReportControl* elGrid = nullptr;
    clsTaskPanel* TaskPanel = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* ssInfor = nullptr;
    QGroupBox* ssAddCerti = nullptr;
    QRadioButton* optAltasBajas[3] = {};
    QRadioButton* optSituacion[3] = {};
    // The communication of the node last chosen (empty for none) and its animals.
    QString mNumero;
    QVector<tLineaComunicacion> mLineas;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void pPrimeraActivacion() override;

private:
    void pSeleccionaNodo(QTreeWidgetItem* nodo);
    void pAnadeCrotal();
    void pBorraComunicacion();
    void pQuitaCrotal();
    void pEnviaFichero();
    void pVacia();
    QVector<QIcon> m_imagenes;
};
