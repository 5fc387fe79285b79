#pragma once
// "RECIBIR DATOS" (command 1213): fetches the movement files that the farms' hand-helds left on
// the FTP server into the reception folder, lists per farm the kinds received, and posts the
// pen changes of the farms the user marks.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "platform/modConexionFTP.h"

class frmRecibirDatos : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmRecibirDatos(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;

    // The download (BtnDescarga), the tree built again, and the posting of the marked farms.
    void pRecibeFicherosPDA();
    void pLlenaArbol();
    void pProcesaMarcadas();
    // The reception folder in force ("" once the user declined the pending files).
    const QString& fCarpetaRecepcion() const { return m_carpeta; }
    // Whether a farm node is marked.
    static bool fMarcada(const QTreeWidgetItem* item);

    QRadioButton* optComunica[2] = {nullptr, nullptr};
    QPushButton* BtnDescarga = nullptr;
    QLabel* lblEstado = nullptr;
    QLabel* lblProceso = nullptr;
    QProgressBar* Progreso = nullptr;
    QTreeWidget* Lista = nullptr;

private:
    void pConstruye();
    void pPreguntaPendientes();
    void pClicNodo(QTreeWidgetItem* item);
    void pActivacion();
    void pEstado(const QString& texto);
    QString m_carpeta;
    tAjustesFTP m_ajustes;  // the FTP settings read at the last activation
    bool m_cerrando = false;
};

void pRegistraVentanaRecibirDatos();
