#pragma once
// What the census and history query windows share: the filter fields checked as the focus
// moves forward through them (the grid reloaded after most of them), the bulk change started by
// Enter or Down in its value after a question (its lookup, checks and run), the options strip
// under the filters, the selection marks of every row, and the mean number of animals per day
// over a period.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaConsultaBase.h"

struct clsFiltroAnimal;

class clsVentanaConsulta : public clsVentanaConsultaBase {
    Q_OBJECT
public:
    // Esc asks "¿Desea Salir (S/N)?"; a refusal is shown under `tituloFalla` with `iconoFalla`.
    clsVentanaConsulta(const QString& nombre, QWidget* parent, const char* tituloFalla, int iconoFalla);

    // The lookup button (7) of the focused field.
    void LPBoton(int Index) override;

    // The mean number of animals per day over a period asked with the period prompt.
    void pMediaDia();
    // The same over the given period (what the prompt returned).
    void pMediaDia(const QString& desde, const QString& hasta);

    QLabel* Desc = nullptr;
    // the bulk change: the field, its value Campo(7) and "Iniciar"
    QWidget* panelModif = nullptr;
    QComboBox* cmdCambio = nullptr;
    QPushButton* Command1 = nullptr;
    // the options under the filters but the base's: keeping the rows, the bar codes
    QCheckBox* chkMantaner = nullptr;
    QCheckBox* chkCodBarras = nullptr;

protected:
    // Below the window's own panels: the status strip (Desc, the progress bar, the total), the
    // task panel with the grid under `titulo`, the listing-details and bulk-change panels the
    // task panel hosts, the lookup button and the sentinel; the grid's pop-up menu `menu`
    // prints the grid itself. `graficos`: "Listado con gráficos" ticked at opening.
    void pConstruyeCuerpo(QVBoxLayout* raiz, QWidget* padreDesc, const QString& titulo, const QString& menu,
                          bool graficos);
    // The options strip "ssBotones" under the filters: two rows, the sex options ("Todos" first)
    // opening the top one.
    struct clsFilasOpciones {
        QWidget* panel;
        QHBoxLayout* arriba;
        QHBoxLayout* abajo;
    };
    clsFilasOpciones fPanelOpciones();
    // "Mantener datos en la consulta" and "Listado con Códigos de Barras" on the top row, its
    // stretch, then the selection buttons on `filaBotones`.
    void pPonMarcas(const clsFilasOpciones& o, QHBoxLayout* filaBotones);
    // The strip closed: the mean per day at the end of the bottom row, the strip added to `raiz`.
    void pCierraPanelOpciones(QVBoxLayout* raiz, const clsFilasOpciones& o);
    // The bulk change run by `cambio` over `total` records, with the wait cursor and the progress
    // bar; its failure told ("Error en fichero de Ganado" first when the book's count failed).
    using fnCambio = std::function<bool(bool& cuentaFallida, QString& error, const std::function<void(int)>& hechos)>;
    bool fEjecutaCambio(int total, const fnCambio& cambio);
    // The numbers of the fields that hold the animal filters in a window's panel.
    struct clsCamposAnimal {
        int codigo, numAbre, causaAlta, raza, corral, procedencia, guiaAlta, clavControl;
        int nacDesde, nacHasta, altaDesde, altaHasta;
        int numLidia, codAsoc1, codAsoc2, explotaOrigen, serieLote, razaTrabajo, tipoAnimal, granja;
        int edadDesde, edadHasta, mesesDesde, mesesHasta;
    };
    // The animal filters as typed in those fields, the sex chosen, the entry year and month.
    void pLeeFiltroAnimal(const clsCamposAnimal& n, const QComboBox* anio, const QComboBox* mes,
                          clsFiltroAnimal& f) const;
    // A filter field as typed: its text, its date (none unless a date), its number (none when
    // empty or no number).
    QString fTextoFiltro(int i) const;
    QDate fFechaFiltro(int i) const;
    std::optional<double> fNumeroFiltro(int i) const;
    // The bulk change's value accepted as on accepting ("Actua") and a grid with rows to change.
    bool fCambioAceptado();
    // The listing's work table filled by `llena` (ok false on failure, told "Ocurrió un error en
    // la carga de Datos"), the progress bar over the grid's rows meanwhile.
    void pRellenaTemp(bool& ok, const std::function<void(bool& ok, QString& error)>& llena);
    // The listing printed by `imprime` with the listing details: bar codes, order, title, graphics;
    // its error shown once it has ended.
    using fnImprimeListado = bool (*)(bool codigosBarras, int orden, const QString& titulo, bool graficos,
                                      QString& error, const QString& rutaExporta);
    void pImprimeListado(fnImprimeListado imprime);
    // The query builders give nothing until the window has loaded.
    bool bListo = false;
    // The checks of LPVerifCampo both windows share: a number field (empty or a number), and
    // the bulk change's value through `valida` (written back as it returns it).
    void pVerificaNumero(const QString& texto, bool& Ack);
    void pVerificaCambio(bool (*valida)(int entrada, QString& valor, QString& mensaje), QLineEdit* campo, bool& Ack);
    // The task panel's group `g` closed: the listing details, the bulk change and "Salir".
    void pCierraPanelAcciones(int g);
    // The bulk change's fields and the listing's orders, the third order chosen.
    void pCargaListas(const QStringList& cambios, const QStringList& ordenes);
    // The lookup of the bulk change's value, from `ayuda` (its query and table for the chosen
    // field; none when empty).
    bool fAyudaCambio(QString (*ayuda)(int entrada, QString& tabla));
    // The tab order of the filter fields (m_ordenTab), the bulk change's value last.
    void pPonOrdenTab(const QVector<int>& orden);
    // Campo(7): the value of the bulk change.
    static constexpr int kCampoCambio = 7;
    // The filter fields in the order Tab goes through them.
    QVector<int> m_ordenTab;
    // The place of a field in m_ordenTab (-1 for none).
    int fOrdenTab(const QWidget* w) const;
    // Forward: to a field later in m_ordenTab; an accepted field then reloads the grid when
    // fRecargaTrasCampo says so.
    bool fAdelante(int i, QWidget* ahora) const override;
    void pTrasCampo(int i) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;
    // Whether an accepted field reloads the grid when the focus leaves it forward.
    virtual bool fRecargaTrasCampo(int i) const = 0;
    virtual void pRecargaGrid() = 0;
    // The bulk change of the ticked rows.
    virtual void pModificacionMasiva() = 0;
    // A field of `catalogos` (true; false for another field): filled, its code's name shown in
    // Desc after the caption (a breed's cut to 29 letters), or Desc emptied and the refusal told.
    bool fVerificaCatalogo(int Index, const QString& texto, std::span<const clsCatalogoFiltro> catalogos, bool& Ack);
};
