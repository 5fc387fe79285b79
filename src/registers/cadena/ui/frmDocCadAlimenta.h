#pragma once
// The food-chain information document "Documento para Transmisión de Información de la Cadena
// Alimentaria" of one exit document of the working farm (its provisional number and exit date),
// or of a document started from the history ("C" + six digits): its four pages of questions,
// the yes/no answers with the fields they open, the control programmes, the analysis results
// and the save, delete and print. A new document is pre-filled from the farm, its latest
// document and the exit's animals. Opened by the exit window (not modal) and by the history.

#include <QHash>
#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "registers/ui/clsVentanaDeclaracion.h"
#include "registers/cadena/DocCadAlimentaria.h"

class QTabWidget;
class clsParSiNo;
class clsRejillaLineas;

class frmDocCadAlimenta : public clsVentanaDeclaracion {
    Q_OBJECT
public:
    // The fields (Campo), in the order of the pages; the answers' hidden fields follow.
    enum Campos : int {
        cDocumento, cTitular, cDNIRespon, cCargoRespon, cTlfRespon, cDocTraslado, cDeclaracion, cEdadAprox,
        cNumAnimales,
        cEspecAnomalias, cObsTratam, cObsTratam90, cEspecSalud, cEspecTransp,
        cCalificacion, cEspecAlteracion, cEspecDiagnostico, cSustancia, cResultado, cEspecOtros, cEspecMatadero,
        cNombreVeter, cDirecVeter,
        cFechaSali, cFechaRecep,
        cNumRegistro, cFecha,
        cPerExplotacion, cInformacion, cRevision, cTratamientos, cSupresion, cTratamientos90, cSupresion90,
        cSaludCorrecta, cCondTransp, cAlteracion, cEnfermedades, cZoonosis, cResiduos, cOtros, cMatadero,
        cIndenIndividual, cIndenLotes, cRelaCrotales, cArti33, cExtensivo, cEspecie, cControl, cIdExp,
        cNumCampos
    };

    explicit frmDocCadAlimenta(QWidget* parent = nullptr);

    // Set by the opener before pCarga.
    QString mNumProvi;    // the document number
    QString mFechaBaja;   // the exit date, dd/mm/yyyy
    QString numAnimales;  // the number of animals in words (the exit window only)
    int edadMedia = 0;    // the mean age (the exit window only)

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    // The substances grid, empty.
    void pPrepara();
    // Prints the stored document with that number of the working farm.
    bool pImprime(const QString& numero);
    // Prints the stored document of that number and date; a refusal shown.
    static bool fImprimeDocumento(const QString& numero, const QString& fecha);
    // The pre-fill of a new document.
    void pCargaDatosSalida();
    void pCargaSustancias();
    // Control from the nine boxes; the boxes from Control.
    void pComponeProgramas();
    void pMarcaProgramas();
    // cmdBorrarResiduos: the focused substance line, after the question.
    void pBorraResiduo();

    bool fNuevo() const { return m_nuevo; }
    // Where the prints go (tests export them); empty: the preview.
    static QString& sRutaExporta();

    QTabWidget* TabControl = nullptr;
    QComboBox* cmbEspecie = nullptr;
    QVector<QCheckBox*> chkControl;
    QCheckBox* chkOtros = nullptr;
    QPlainTextEdit* txtObservaciones = nullptr;
    clsParSiNo *optPerExplotacion = nullptr, *optTratamientos = nullptr, *optSupresion = nullptr,
               *optTratamientos90 = nullptr, *optSupresion90 = nullptr, *optSaludCorrecta = nullptr,
               *optCondTransp = nullptr, *optZoonosis = nullptr, *optMatadero = nullptr,
               *optIndenIndividual = nullptr, *optIndenLotes = nullptr, *optRelaCrotales = nullptr,
               *optArti33 = nullptr, *optExtensivo = nullptr, *optExtensivoPag3 = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    void pConstruye();
    void pOrdenFoco();
    void pConstruyePagina1(QWidget* pagina);
    void pConstruyePagina2(QWidget* pagina);
    void pConstruyePagina3(QWidget* pagina);
    void pConstruyePagina4(QWidget* pagina);
    // A question over its answer; with its detail field beside the answer (after etiqueta, when given).
    clsParSiNo* fPregunta(QVBoxLayout* v, const QString& pregunta, int campo, QWidget* padre);
    // A question in column 0 of a row of the grid, its answer in column 1.
    clsParSiNo* fParEnFila(QGridLayout* rejilla, int fila, const QString& pregunta, int campo, QWidget* padre);
    clsParSiNo* fPreguntaConCampo(QVBoxLayout* v, const QString& pregunta, int campo, int detalle, QWidget* padre,
                                  const QString& etiqueta = QString());
    // The rule of an answer: the fields it opens or closes (foco: the opened one takes the focus).
    void pRegla(clsParSiNo* par, bool foco) override;
    void pReglaOtros(bool foco);
    void pAbre(int campo, bool abrir, bool foco);
    void pPonPares();
    void pFocoPagina(int pagina);
    void pSalta(int pagina, int campo);
    bool fAnadePendiente();
    bool fGraba();
    clsDocCadAlimentaria fDocumento() const;

    // The answers whose SI opens a field, and that field.
    QHash<clsParSiNo*, int> m_abreCampo;
    clsDocCadAlimentaria m_doc;
    bool m_nuevo = true;
    bool m_saltando = false;
};
