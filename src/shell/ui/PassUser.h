#pragma once
// The login window: data folder, farm, working year, user and password, checked against the
// users of the farms file. Shown modally once at start-up; rejected when the user cancels.
// On an installation without users it first asks for the first user.

#include <QDialog>
#include <QVector>
#include <memory>

#include "framework/ui/ClasesQt.h"

class clsConexionBD;

class PassUser : public QDialog {
    Q_OBJECT
public:
    explicit PassUser(QWidget* parent = nullptr);
    ~PassUser() override;

    QVector<QLineEdit*> txtDatos;  // 0 folder, 1 unused, 2 year, 3 user, 4 password
    QComboBox* cmbEmpresa = nullptr;
    QPushButton* Command1 = nullptr;    // chooses the data folder
    QPushButton* SSCommand1 = nullptr;  // accept
    QPushButton* SSCommand2 = nullptr;  // cancel

    void pValidaCampoLogin(int index, bool& ok);
    void pCargaExplotacionesLogin();
    // The folder button after its file dialog: `carpeta` is the folder of the chosen file.
    void pEligeCarpeta(const QString& carpeta);
    // Accept; true when the user is in (the window is then accepted).
    bool fAcepta();
    // First activation (run once, after the window shows).
    void pPrimeraActivacion();

    // The first-user prompt; the program's is frmUsuarioInicial. Tests replace it.
    std::function<bool(clsConexionBD&)> fPideUsuarioInicial;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

private:
    void pCambioFoco(QWidget* antes, QWidget* ahora);
    void pCompruebaExplotacion();
    bool fConexionAbierta() const;
    bool fAseguraUsuarios();
    // Opens the farms file of the data folder or server location typed or chosen, which the
    // farm list, the first user and the login then use; a server database without an
    // installation is offered one. False (with the reason shown) when it does not open.
    bool fAbreUbicacion(const QString& ubicacion);
    void pAvisaSinConexion(const QString& error);

    std::shared_ptr<clsConexionBD> m_empresas;
    QString m_ubicacion;       // the data folder or server location m_empresas belongs to
    QString m_errorUbicacion;  // why the configured one did not open
    bool m_activado = false;
    bool m_validando = false;
    bool m_llenando = false;
    QVector<QWidget*> m_orden;  // tab order
};
