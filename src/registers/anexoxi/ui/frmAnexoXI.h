#pragma once
// "ANEXO XI": the declaration of the cattle of one exit document of the working farm sent to
// the slaughterhouse, on three tabs (administrative and shipment data, the animals sent, the
// farm of origin), with its seven yes/no answers, the animals of the exit, the treated animals
// and the analysed substances. It opens on the exit's number and date: what the farm and the
// exit give, then the stored declaration over it. Its save replaces the stored declaration as a
// whole; it deletes and prints it. Opened from the declaration history.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "framework/ui/ClasesQt.h"
#include "registers/ui/clsVentanaDeclaracion.h"
#include "registers/LineasAnexo.h"

class QTabWidget;
class clsParSiNo;
class clsRejillaLineas;
class clsTablaBD;

class frmAnexoXI : public clsVentanaDeclaracion {
    Q_OBJECT
public:
    explicit frmAnexoXI(QWidget* parent = nullptr);
    ~frmAnexoXI() override;

    // Set by the opener before pCarga.
    QString mNumProvi;   // the exit document's number
    QString mFechaBaja;  // its exit date, dd/mm/yyyy
    // Set while the window opens.
    QString mAnio;       // the year of mFechaBaja
    QString mCriteAux;   // the declaration's condition, as the windows hand it on

    // Load: the stale treatment lines, the gathered data, the stored header.
    void pCarga() override;
    void pCargaDatosAnexoXI();
    void LPIniciaTodo() override {}
    void LPCargaDatos() override;
    // Appends the stored lines to the two line grids (a stored line equal to a gathered one
    // is shown once).
    void CargaHistoricos();
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int Index) override;
    bool fAyudaCampo(int Index) override;
    int fUltimoCampo() const override { return cIdExp; }
    clsTablaBD* fTablaDatos() override { return m_tabla.get(); }
    // Prints the working farm's declarations of that number.
    bool pImprime(const QString& numero);
    // Clears both buttons of the seven answers.
    void pLimpiaOpciones();

    bool fGuardada() const;
    // Where the prints go (tests export them); empty: the preview.
    static QString& sRutaExporta();
    // The moment the recent treatments are counted from (tests set it); empty: now.
    static std::function<QDateTime()>& sAhora();

    // The fields (Campo): the index is the field's number.
    enum Campos : int {
        cNomEmp, cCifEmp, cDomEmp, cTlfExpl, cNomExpl, cCEAExpl, cDomExpl, cTlfEmp, cRespExp, cDNIRespExp,
        cCargoRespExp, cTlfRespExp, cDocuTrasl, cNumDocu, cFechExp, cObservDatosEnv, cAnomalias, cAnimal,
        cMedicamento, cSustPrincipal, cFechaUltAdm, cFechaSupresion, cObservAniEnv, cCalifExpl,
        cTipoAlteraciones, cEnfermedades, cSustancia, cResultado, cPermanUlt30Expl, cInfoPropeAnt, cRevi48Ant,
        cLimpiezaPrevia, cAlteraciones, cEnfermInocuCarne, cInvestResid, cNumProvi, cFechBaj, cAnio, cIdExp,
        cNumCampos
    };

    QTabWidget* SSTab = nullptr;
    QLabel* lblAnimales = nullptr;
    clsRejillaLineas* elGridEnviados = nullptr;
    clsRejillaLineas* elGridResiduos = nullptr;
    QPushButton* cmdBorrarEnviados = nullptr;
    clsParSiNo *optExplotacion = nullptr, *optLimpieza = nullptr;
    // The editors of the multi-line fields 15, 16 and 22 (their Campo holds the text).
    QHash<int, QPlainTextEdit*> txtMultilinea;
    // The captions that the answers enable with their fields (16, 24, 25) and item 7's.
    QHash<int, QLabel*> lblCampo;
    QList<QLabel*> lblResiduos;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void pPrimeraActivacion() override;

private:
    void pConstruye();
    void pConstruyeDatos(QWidget* pagina);
    void pConstruyeEnviados(QWidget* pagina);
    void pConstruyeProcedencia(QWidget* pagina);
    void pOrdenFoco();
    QPlainTextEdit* fMultilinea(int campo, QWidget* padre);
    // A question over its answer (named `nombre`); a field's caption kept in lblCampo (the field
    // under it when given).
    clsParSiNo* fPregunta(QVBoxLayout* v, const char* nombre, const QString& pregunta, int campo, QWidget* padre);
    void pRotuloCampo(QVBoxLayout* v, int campo, const QString& rotulo, QWidget* padre, QWidget* debajo = nullptr);
    // The foot of a page: "OBSERVACIONES:" over the multi-line field, then the room left.
    void pPieObservaciones(QVBoxLayout* v, int campo, QWidget* padre);
    // The answer's effect (its dependent fields); foco: the opened field takes the focus.
    void pRegla(clsParSiNo* par, bool foco) override;
    void pAbre(int campo, bool abrir, bool foco);
    void pPonAnimales();
    void pFocoPestana(int pestana);
    bool fAnadeTratamiento(bool saliendo);
    bool fAnadeTratamientoPendiente();
    // A date field: empty takes today, completed as typed; false after the message.
    bool fFechaCampo(int Index, const QString& mensaje);
    bool fAnadeSustancia(bool saliendo);
    bool fGraba();
    void pBorra();
    // A load error, shown once per opening.
    void pErrorCarga(const clsErrorAnexo& error);
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    // The page jump of the last field of a page (15 and 22), as leaving it forwards.
    void pSaltaPagina(int campo);
    QWidget* fEditor(int campo) const;
    QDate fHoy() const;

    // The answers whose SI opens a field, and that field.
    QHash<clsParSiNo*, int> m_abreCampo;
    std::unique_ptr<clsTablaBD> m_tabla;
    bool m_errorCarga = false;
    bool m_saltando = false;
};
