#pragma once
// The entry certificate query (command 1182): the farm's entry registrations in a tree, the
// animals of the chosen registration in a grid (a double click opens the animal's card), and
// the actions of the task panel: print the certificate, delete the registration, add an animal
// (the add panel), remove an animal, change the certify flag (the change panel), Salir.
// frmConsCertBaj (command 1183) is the same window over the exit registrations.

#include <QIcon>
#include <QString>
#include <QVector>

#include "certification/ConsultaCertificados.h"
#include "certification/ui/clsConsultaCerti.h"
#include "framework/ui/ClasesQt.h"

class frmConsCertAlt : public clsConsultaCerti {
    Q_OBJECT
public:
    explicit frmConsCertAlt(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    void pCargaArbol();
    void pCargaLineas(const tRegistroCerti& r);
    // The change panel's accept and cancel.
    void pBotonCer(int Index);
    // The grid's own print ("Imprimir Report").
    void pImprimeReport();

    QChar fTipo() const { return m_tipo; }
    // The fields of the change panel: code, number, flag.
    int fCampoCodigoCambio() const { return m_cambio; }

    QGroupBox* ssCerti = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* BotonCer[3] = {nullptr, nullptr, nullptr};  // 0 cancel, 2 accept
    QLineEdit* ElUltimo1 = nullptr;
    // The selected registration (invalid for the root) and the animals shown.
    tRegistroCerti mRegistro;
    QVector<tLineaConsultaCerti> mLineas;

protected:
    // The exit window.
    frmConsCertAlt(QChar tipo, QWidget* parent);
    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    void pConstruye();
    // The chosen registration's certificate.
    void pImprimeRegistro();
    void pCreaPanel();
    void pSeleccionaNodo(QTreeWidgetItem* nodo);
    void pAnadeCertificado();
    void pBorraCertificado();
    void pQuitaCrotal();
    void pCambioCertificacion();
    void pCambiaSoloSeleccionados(bool marcada);
    void pVacia(bool tambienArbol);
    int fUltimoAnadir() const { return m_cambio - 1; }
    QChar m_tipo;
    int m_cambio = 3;  // first field of the change panel
};

class frmConsCertBaj : public frmConsCertAlt {
    Q_OBJECT
public:
    explicit frmConsCertBaj(QWidget* parent = nullptr);
};
