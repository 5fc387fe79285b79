#pragma once
// What the certificate and communication queries are alike in: the body of task panel, tree
// and grid with its total and its "loading" label (CuerpoCertificados), the add panel of an ear
// tag, the check of a field left forwards, and the grid's load with the label shown meanwhile.

#include <QIcon>
#include <QString>
#include <QVector>
#include <functional>

#include "certification/ui/CuerpoCertificados.h"
#include "framework/ui/clsVentanaDatos.h"

class clsConsultaCerti : public clsVentanaDatos {
    Q_OBJECT
public:
    using clsVentanaDatos::clsVentanaDatos;

    // 0 hides the add panel, 2 adds the line; the others are the standard ones (7 the lookup).
    void LPBoton(int Index) override;
    // The lookup of the add panel's ear tag (field 0) over the herd history, by mAcciones.ayudaCodigo.
    bool fAyudaCampo(int Index) override;
    // Task panel items, 1 to 6: print, delete, "Añadir Crotal", "Quitar Crotal", the window's
    // own action, "Salir".
    void pAccion(int posicion);
    // The tree node of a key, nullptr when none.
    QTreeWidgetItem* fNodo(const QString& clave) const;
    // The double click on a grid row: the card of its animal.
    void pAbreAnimal(int fila);

    QTreeWidget* treLista = nullptr;
    clsReportControl* elGrid = nullptr;
    clsTaskPanel* TaskPanel = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* ssInfor = nullptr;
    QGroupBox* ssAddCerti = nullptr;

protected:
    // What the window does at items 1, 2, 4 and 5 of its task panel and at the add panel's
    // accept; the add panel's last field (the standard buttons' last field).
    // The tree: what choosing a node does, the root's pictures (in m_imagenes) open and folded,
    // and whether folding or opening it puts the total back to "Total Animales"; the animal of a
    // grid row ("" for none).
    struct tAccionesCerti {
        std::function<void()> imprime, borra, quita, propia, anade;
        int ultimoAnadir = 0;
        std::function<void(QTreeWidgetItem*)> selecciona;
        int raizAbierta = 0, raizCerrada = 0;
        bool totalAlPlegar = false;
        std::function<QString(int fila)> codigoFila;
        std::function<QString()> ayudaCodigo;  // the SQL of the ear tag's lookup
    };
    tAccionesCerti mAcciones;
    // The body in the window's new layout, the tree `anchoArbol` twips wide; returns the grid's
    // column, for the panels under it.
    QVBoxLayout* pMontaCuerpo(int anchoArbol, const QString& info);
    // The tree, the grid and the task panel wired as mAcciones says.
    void pConectaCuerpo();
    // Maximised, the focus in the tree.
    void pPrimeraActivacion() override;
    // The task panel's "Añadir Crotal": the add panel shown, every field empty, the first focused.
    void pAbrePanelAnadir();
    // Field i left forwards (or for the sentinel: alUltimo) is checked (LPVerifCampo
    // "LostFocus"); a refused field keeps the focus. True when the field passed on its way to the
    // sentinel (the field takes the focus back, for the panel's accept that follows).
    bool fVerificaSalida(int i, bool alUltimo);
    // The grid's load: the "loading" label while the rows go in; the total of animals after.
    void pEmpiezaCarga();
    void pAcabaCarga(int animales);

    QVector<QIcon> m_imagenes;  // the pictures of the task panel and of the tree
};
