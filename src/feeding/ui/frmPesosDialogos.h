#pragma once
// The weights dialogs: the batch weights capture (frmCapPesos), the weights consultation of one
// animal (frmConsPesos) and the prompt of the bulk entry (frmCapMasivaPesos). The two captures
// are modal data windows of numeric fields; each is shown by its pPrepara.

#include <QDialog>
#include <QVector>
#include <initializer_list>
#include <utility>

#include "feeding/clsPesos.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/clsVentanaDatos.h"

// The numeric fields of a weights capture: captions, headings, the check "Dato no numérico",
// Enter and the arrows between fields, and the accept key from the last one.
class clsCapturaPesos : public clsVentanaDatos {
    Q_OBJECT
public:
    clsCapturaPesos(const QString& nombre, const QString& comentario, const QStringList& etiquetas, long alto,
                    long ancho);
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    void LPTecla(int tecla) override;
    // Shows the window modally; returns when it has closed.
    void pMuestraModal();
    // The number of a field's text (0 when empty).
    double fValor(int i) const;
    // The format a field shows its number in: weights and gains in the quantity format.
    virtual QString fFormatoDe(int Index) const;

protected:
    // The toolbar of a capture: 0 closes the window; 2 goes on (true) once fields 0 .. ultimo pass
    // their checks; any other button does nothing.
    bool fAceptaCaptura(int Index, int ultimo);
    // The note that what is typed replaces what was there before, over the toolbar.
    void pPonNotaSustituye();
    // The bold heading over the comment ("Imputación de Pesos" until a capture gives its own).
    void pPonTitulo(const QString& titulo);
    long m_alto, m_ancho;

private:
    QLabel* m_titulo = nullptr;
};

class frmCapPesos : public clsCapturaPesos {
    Q_OBJECT
public:
    frmCapPesos();
    // The batch of the caller's collection, shown modally; the items receive their shares.
    static void pPrepara(QVector<clsPesos>& mColet, bool bAlta);
    void pInicia(QVector<clsPesos>* coleccion, bool alta);
    void LPIniciaTodo() override;
    void LPBoton(int Index) override;

private:
    QVector<clsPesos>* m_coleccion = nullptr;
    bool m_alta = false;
};

class frmCapMasivaPesos : public clsCapturaPesos {
    Q_OBJECT
public:
    frmCapMasivaPesos();
    // The estimated final weight and the daily gain for the user to confirm; ok false when the
    // user left without saving.
    static void pPrepara(double& peso, double& ganancia, bool& ok);
    void pInicia(double peso, double ganancia);
    void LPIniciaTodo() override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;

    double mPeso = 0, mGanancia = 0;
    bool mAceptado = false;
};

class frmConsPesos : public QDialog {
    Q_OBJECT
public:
    explicit frmConsPesos(QWidget* parent = nullptr);
    double dPCompra = 0, dVentaCanal = 0, dVentaVivo = 0, dDiasExp = 0;
    // Fills the figures from the four values.
    void pCarga();
    QLabel *lblCompra, *lblPCanal, *lblPvivo, *lblDias, *lblEvoCanal, *lblPorcenCanal, *lblEvovivo, *lblPorcenVivo;
};

// A heading of the weighing dialogs (bold for the first one).
QLabel* fRotuloDialogo(const QString& texto, QWidget* padre, bool negrita);

// A weighing or feed dialog: its caption, closed for good when it closes, its bar with those
// buttons; returns the layout of its field panel.
QVBoxLayout* fDialogoCaptura(clsVentanaDatos* v, const QString& titulo, const QList<int>& botones);
// A dialog of its bar's buttons: its caption, the bar with the buttons (place and tip), in their
// order; returns the layout of its field panel.
QVBoxLayout* fDialogoBarras(clsVentanaDatos* v, const QString& titulo,
                            std::initializer_list<std::pair<int, const char*>> botones);
// The title (bold) and the hint below it added to `raiz`, then the grid of the fields; returns the
// grid (and the title in `rotulo` when asked).
QGridLayout* fCabezaDialogo(clsVentanaDatos* v, QVBoxLayout* raiz, const QString& titulo, const QString& pista,
                            QLabel** rotulo = nullptr);
// The head of a weighing or feed dialog in its field panel: the title (bold) and the hint below
// it, then the fields one a row, each after its caption and at its length; returns the fields'
// grid (a third column is free for names).
struct clsCampoDialogo {
    const char* etiqueta;
    int longitud;
};
QGridLayout* fCamposDialogo(clsVentanaDatos* v, QVBoxLayout* raiz, const QString& titulo, const QString& pista,
                            std::initializer_list<clsCampoDialogo> campos);

// The fields of the weighing and feed dialogs: a date completed (today when empty; false when it
// is no date), an amount in the amount format (0 when empty; false when it is no number).
bool fFechaCampo(QLineEdit* c);
bool fImporteCampo(QLineEdit* c);
// The feed dialogs' fields: 0 and 3 are dates, the others numbers.
QString fFiltroCampoPiensos(int Index);
// The field a feed dialog checks: none when it is missing or disabled; when the check comes from
// leaving it, the pending events run first.
QLineEdit* fCampoPiensos(clsVentanaDatos* v, const QString& Tipo, int Index);
// The start of a window's check: `Ack` true, the field checked (nullptr when `Index` has none);
// when the check comes from leaving it, the pending events run first.
QLineEdit* fCampoEnVerificacion(clsVentanaDatos* v, const QString& Tipo, int Index, bool& Ack);
// A feed dialog's refusal: the message titled "Error", and Ack false.
void pFallaPiensos(const char* mensaje, bool& Ack);
// The error a feed save of the core gave back, as the feed saves tell it: titled "Error", "Consulte
// con su Proveedor" below.
void pErrorPiensos(const QString& texto);
// Checks the window's fields desde .. hasta with "Actua"; false at the first refusal, its field
// focused.
bool fVerificaCampos(clsVentanaDatos* v, int desde, int hasta);
// The toolbar of a capture dialog: close (0) and the save (2), which goes on (true) once fields
// desde .. hasta pass their checks; any other button the standard one.
bool fBotonGrabaDialogo(clsVentanaDatos* v, int Index, int desde, int hasta);
// Shows a dialog at its size in twips (never smaller than its controls need), centred, and keeps
// it at that size.
void pMuestraFijo(clsVentanaDatos* v, long alto, long ancho);

// Installs the dialog the core weights class opens.
void pRegistraVentanasPesos();
