#pragma once
// The invoice query "Consulta de Facturación": the customers with documents of the working
// farm under the filters (dates, customer, concept, year, a calendar day) as a tree, the lines
// of one customer's documents grouped by document, and the side menu that opens the document
// window for a new document or for the document of a listed line.

#include <QDate>
#include <QPair>
#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "movements/traslados/FacturasClientes.h"

class frmConsFactura : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsFactura(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    // The side menu's items 1 to 4.
    void pAccion(int item);
    // A click and a double click on a tree node.
    void pClickNodo(QTreeWidgetItem* nodo);
    void pDobleClickNodo(QTreeWidgetItem* nodo);
    void pBorra();
    // The day chosen in the calendar (a null date: none).
    void pEligeDia(const QDate& dia) { m_dia = dia; }

    QComboBox* Selec = nullptr;
    QCalendarWidget* DatePicker = nullptr;
    QTreeWidget* treLista = nullptr;
    clsReportControl* wndReportControl = nullptr;
    clsTaskPanel* XP_SideMenu1 = nullptr;
    QProgressBar* Progreso = nullptr;

private:
    void pConstruye();
    void pCargaImagenes();
    void pCreaMenuLateral();
    void pPreparaLista();
    void pColocaControles();
    // The customers as nodes under the tree's root.
    void pCargaArbol(const QVector<QPair<QString, QString>>& clientes);
    bool fFiltro(clsFiltroFacturas& f);
    void pBuscaClientes();
    void pCargaFacturasCliente(const QString& cliente);
    void pAbreDocumento(const QString& anio, const QString& numero);
    QDate m_dia;
    int m_grupo = 0;
};

