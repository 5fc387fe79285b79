#pragma once
// The veterinary report query (command 1192): the working farm's reports in a tree, the animals
// of the chosen report in a grid (a double click opens the animal's card, the right button its
// own print), and the task panel's actions: reprint the report, delete it (its certificates
// become unreported again), Salir.

#include <QIcon>
#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaConsultaBase.h"
#include "health/vetreports/ConsultaInformesVeter.h"

class frmConsVeter : public clsVentanaConsultaBase {
    Q_OBJECT
public:
    explicit frmConsVeter(QWidget* parent = nullptr);

    void pCarga() override;
    // The task panel, one group "Acciones": "Imprimir", "Borrar Certificación", "Salir".
    void pCreaPanel(QWidget* elform = nullptr, const QString& mTituAux = QString());
    // Task panel items, 1 to 3.
    void pAccion(int posicion);
    void pCargaArbol();
    void pCargaLineas(const QString& numero);
    // Reprints a report of the working farm, previewed.
    void pReimprimeInformeVeter(const QString& numero, const QString& explotacion);
    // The tree node of a key ("ri" the root, "P" + number a report), nullptr when none.
    QTreeWidgetItem* fNodo(const QString& clave) const;

    QTreeWidget* treLista = nullptr;
    QLabel* ssInfor = nullptr;
    // The key of the node selected, and the animals shown.
    QString mClave;
    QVector<tLineaInformeVeter> mLineas;

protected:
    void pPrimeraActivacion() override;

private:
    void pConstruye();
    void pSeleccionaNodo(QTreeWidgetItem* nodo);
    void pBorraInforme();
    void pVacia();
    // The report number of the selected node, empty for the root or none.
    QString fNumeroSeleccionado() const;
    QVector<QIcon> m_imagenes;
};
