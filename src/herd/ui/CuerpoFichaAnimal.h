#pragma once
// The body both animal cards share, the census card (fGanado) and the history card (frmHistor):
// the weighing grid and its buttons, the purchase weight offered as the first weighing, the real
// and the estimated gains, the breed's expected figures, the sex combo, the days of stay and the
// task panel with its links. Each card tells the body where its fields stand and how it writes
// its numbers (clsFormaFicha); the card's own routines keep their names and call the body.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <initializer_list>

#include "framework/ui/ClasesQt.h"

class QLabel;
class QObject;

// The price per kilo of the purchase written in `rotulo` (" Euros/Kilo..: "): the amount over the
// weight capped by the farm's maximum per head (a failed read of the maximum shown first); the
// label is left as it is when the capped weight is 0.
void pPonEurosKilo(QLabel* rotulo, double importe, double peso);

// Where one card keeps what the body reads and writes. Both cards hold the ear tag in field 0,
// the entry date in 5, its document in 6, the exit date in 9 and its document in 10, the pen in
// 13 and the sex code in 16.
struct clsFormaFicha {
    int pesoCopia;      // its copy beside the gains
    int ganancia;       // the expected daily gain
    int pesoSalida;     // the expected exit weight
    int fechaEstimada;  // the estimated exit date
    int gananciaReal;   // the real daily gain from the weighings
    int desviacion;     // the real gain less the expected one
    int razaTrabajo;    // the working breed
    int explotacion;    // the farm the entry costs are asked for
    QString (*fNumero)(double);      // a breed's figures as the card writes them
    QString (*fDesviacion)(double);  // the deviation as the card writes it
    // the task panel
    const char* grupoOpciones[2];  // the first group's two texts, in the card's order
    int tablasAsociadas;           // links of the master tables' group (8, or 10 with the working breeds and types)
    bool bGrupoPesos;              // a fourth group: the exit weights
    bool bHabilitaEnganches;       // links to windows not installed are disabled
    bool bFinEsBaja;               // the cost statement ends at the exit date (else today)
    bool bCorralDialogo;           // the pen history opens as a dialog of its own
};

class clsCuerpoFicha {
public:
    clsCuerpoFicha(const QVector<QLineEdit*>& campos, const clsFormaFicha& forma) : m_campos(campos), m_forma(forma) {}

    QString fT(int i) const;
    void pPon(int i, const QString& t) const;

    // The weighing grid's columns: farm and ear tag hidden, date, kilos, description.
    static void pColumnasPesadas(clsReportControl* grid);
    // A grid's columns from a table of captions and widths (twips; 0 hidden).
    struct clsColumna {
        const char* titulo;
        int ancho;
    };
    static void pColumnas(clsReportControl* grid, std::initializer_list<clsColumna> columnas);
    // Appends the rows read to the grid, each cell's text (its value too) from `texto` (column
    // and value read), then redraws it.
    static void pAnadeFilas(clsReportControl* grid, const QVector<QVector<QVariant>>& filas,
                            const std::function<QString(int, const QVariant&)>& texto);
    // The selected row of the grid once the user said Yes to `pregunta` (its date and kilos as the
    // second text); -1 without a selection or on No.
    static int fConfirmaLinea(clsReportControl* grid, const QString& pregunta, const QString& titulo);
    // "Eliminar Linea": the selected weighing leaves the grid (the stored ones stay).
    static void pEliminaLinea(clsReportControl* grid);
    // The purchase weight `kilos` offered as the first weighing at the entry date; true when the
    // user took it. A grid whose first row is an undescribed weighing after the entry date is
    // emptied first and `recarga` appends the stored weighings after the new one. When the card
    // has already taken the purchase weight (`tomada`) and it still heads the grid, a corrected
    // weight replaces its kilos without asking again, so that the first weighing stored is the
    // purchase weight saved.
    bool fPropuestaPrimeraPesada(clsReportControl* grid, const QString& kilos, const std::function<void()>& recarga,
                                 bool tomada) const;

    // The real daily gain and its deviation from the expected gain (nothing without two dates).
    void pGananciaReal() const;
    // The estimated exit date from the purchase weight, the expected gain and exit weight.
    void pFechaEstimada() const;
    // The expected gain and exit weight of the working breed when it has a gain, else of the
    // breed, for the sex code `sexo`, then the estimated exit date; false when there are none.
    bool fPonGananciaRaza(const QString& sexo) const;

    // "N de días de estancia en al explotación ": from the entry date to `fin`.
    static QString fTextoEstancia(const QDate& alta, const QDate& fin);

    // Each field bound (`columna`) to a text column of the declared table `tabla` takes at most
    // that column's width, so that what is typed can be stored; the fields in `libres` (those
    // that take a reader's whole string to split it, or show another file's number) keep none.
    static void pAnchosDeColumnas(const QVector<QLineEdit*>& campos, const std::function<QString(int)>& columna,
                                  const QString& tabla, std::initializer_list<int> libres);
    // A free field's text (trimmed) checked against the width of its text column `columna` of
    // `tabla`: the refusal "Este dato no puede tener más de N caracteres" when it does not fit,
    // empty when it fits or the column has no width.
    static QString fExcedeAncho(const QString& tabla, const QString& columna, const QString& texto);

    // The sex combo ("MACHO", "HEMBRA", none chosen), its keys seen by `filtro`.
    static QComboBox* fComboSexo(QWidget* padre, QObject* filtro);
    // The sex code of a combo text: "H" for HEMBRA, "M" for MACHO, else empty.
    static QString fCodigoSexo(const QString& combo);
    // The combo's text on Enter, upper-cased in place; false (after the message) when it is
    // neither MACHO nor HEMBRA.
    static bool fSexoDigitado(QComboBox* combo);
    // The combo follows the sex code "M" or "H"; another code leaves it as it is.
    static void pMuestraSexo(QComboBox* combo, const QString& codigo);

    // The task panel: options, master tables, the cost statement and, on the history card, the
    // exit weights.
    void pPreparaPanel(clsTaskPanel* panel) const;
    // A link of the panel (group and item counted from 1); `ventana` owns what it opens.
    void pAccionPanel(QWidget* ventana, int grupo, int item) const;

private:
    const QVector<QLineEdit*>& m_campos;
    const clsFormaFicha& m_forma;
};
