#pragma once
// The main window: every working window of the program opens as one of its child windows.
// Its load reads the configuration record, opens the working farm's databases, upgrades them
// and prepares the command bars; its unload is the orderly shut-down.

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include "framework/ui/ClasesQt.h"
#include "shell/IAnfitrionComandos.h"
#include "shell/clsDisenoMenu.h"

class QAction;
class QMdiArea;
#include "shell/ui/frmBack.h"

class MPrincipal : public QMainWindow, public IAnfitrionComandos {
    Q_OBJECT
public:
    explicit MPrincipal(QWidget* parent = nullptr);
    ~MPrincipal() override;

    // False until the load has opened the working farm; the login sets it False on cancel.
    bool BootOK = false;

    // The load (in the order of the start-up). Sets BootOK.
    void pCarga();
    // Lets pending events run, then shows the window without waiting.
    void Display();
    // Closes the window without the shut-down question (the program could not start).
    void pDescargaSinPreguntar();

    // The status-bar pane with this id (100, 0, 1, 2), or nullptr.
    QLabel* fDameIcono(long idPanel) const;
    // Caption, region pane, background and fonts of the session in force.
    void pMuestraSesion();
    // Shows the region of the working farm in pane 2.
    void pMuestraComunidad(const QString& region);
    // Caption: the program, the farm's unit, the working farm's current name and official code.
    void pPonTitulo();

    QMdiArea* fAreaHijas() const { return m_area; }
    // The command bars' action of a command id, or nullptr.
    QAction* fAccion(long id) const;
    const clsDisenoMenu& fDiseno() const { return m_diseno; }
    frmBack* fFondo() const { return m_fondo; }
    void pMuestraFondo();

    // IAnfitrionComandos
    int fVentanasActivas() const override;
    void pMuestraVentana(QObject* ventana, bool entregaBarras) override;
    void pMuestraModal(QObject* ventana) override;
    void pActivaVentana(QObject* ventana) override;
    bool fAbreEnShell(const QUrl& destino) override;
    bool fEjecutaPrograma(const QString& programa) override;
    void pDescargaPrincipal() override;
    void pAvisosDelComando(clsAvisos& avisos) override;
    IPreguntas& fPreguntas() override;

signals:
    // The unload has ended: the program ends with it.
    void descargada();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pAjustaMenusAEsquinas();
    void pPreparaMenu();
    void pConstruyeBarras();
    void pConstruyeEstado();
    void pAplicaFuente();
    void pCalculaAreaTrabajo();
    void pCargaFondo();
    void pEligeExplotacionInicial(bool& abierta, bool& seguir);
    QIcon fIcono(const QString& nombre) const;

    QMdiArea* m_area = nullptr;
    QPointer<frmBack> m_fondo;
    clsDisenoMenu m_diseno;
    QHash<long, QAction*> m_acciones;
    QHash<long, QLabel*> m_paneles;
    bool booPrimeraVez = false;
    bool m_maximizada = false;  // shown maximised by Display
    QFont m_fuenteBarras;       // the bars' font when the record chooses none
    bool m_sinPreguntar = false;
    bool m_menusEstrechos = false;  // the bar's items narrowed beside a maximised window's buttons
    bool m_ajustePendiente = false;
    bool m_descargada = false;
};
