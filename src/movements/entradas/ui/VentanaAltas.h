#pragma once
// What the two entry windows share: the animal lines typed one by one into a grid (newest line
// first), their counters and their options, and the checks of a line's fields. A table says
// which field of the window holds each item of a line and the texts in which the windows differ;
// each window lays out its own header and keeps its own routines, which call these bodies.

#include <QVector>
#include <functional>
#include <memory>

#include "economics/RegistrosGastos.h"
#include "exchange/clsM90.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "movements/entradas/ComprobacionLector.h"
#include "movements/entradas/GrabaAltas.h"
#include "movements/entradas/ImprimeAltas.h"
#include "movements/entradas/ui/LineasAlta.h"

class QPagedPaintDevice;

// The window's fields of an animal line and of the header (-1: the window has no such field),
// and what else differs between the windows.
struct tCamposAlta {
    int ultimo;  // the window's last field
    int Codigo, FechaNac, Sexo, Raza, NumLote, NumAbre, ClavControl, Edad, CodMadre, ExplotaOrigen;
    int GuiaAlta = -1, IdExp = -1, TipoAnimal = -1, RazaTrabajo = -1;
    int Granja = -1, FechaAlt = -1, SerieLote = -1, Procedencia = -1, CausaAlt = -1;
    int Observa = -1;  // a text box when the window has one
    int PesoTotal = -1, Importe = -1, Transporte = -1;
    int GuiaCabecera = -1;  // the one guide of the entry (-1: each line has its own)
    const char* otro;            // the second line of "already in this entry"
    const char* loteIncorrecto;  // the message of a pen code not found
    bool razaObligatoria;
    bool edadUnaVez;  // an age the user accepted for the line is not asked about again
    // The grid cells of a line, column by column; the last (the reader-file mark) holds, as
    // value, the line's place in the list.
    QStringList (*celdas)(const tLineaAlta&);
};

// A field's lookup: the master table whose rows the list shows.
struct tAyudaAlta {
    int campo;
    const char* tabla;
};

// One caption over one field, at a row and column of the line fields' grid (and the columns
// after it, up to `columnas` in all).
struct tRotuloCampo {
    const char* rotulo;
    int campo, fila, columna;
    int columnas = 1;
};

class clsVentanaAltas : public clsVentanaDatos {
    Q_OBJECT
public:
    clsVentanaAltas(const QString& nombre, const tCamposAlta& campos, QWidget* parent = nullptr);

    void pCarga() override;

    // The lines, newest first, as the save takes them.
    const QVector<tLineaAlta>& fLineas() const { return m_lineas; }
    int fMachos() const { return m_machos; }
    int fHembras() const { return m_hembras; }
    QString fTexto(int i) const;
    void pPonTexto(int i, const QString& t);

    // The entry costs collected for the save.
    clsColeccion<clsGastosComunes> mGastos;
    // The reader items of the lines, made for each reader-file check.
    clsColeccion<clsM90> mLector;
    // The device the reader-file listing is printed on (the system printer unless replaced).
    std::function<QPagedPaintDevice*()> fImpresoraLector;
    tListadoLector mListadoLector;
    // Task panel: "Verificación Mediante Ficheros M90" (the picker of the data exchange, then
    // the check of the file chosen).
    void pVerificacionM90();
    // The check of the lines against that reader file of the farm's reader folder, the missing
    // lines marked; false when the file does not exist.
    bool pCompruebaFicheroM90(const QString& fichero);

    QCheckBox* SSCheckValidLin = nullptr;
    QCheckBox* chkHistor = nullptr;
    QCheckBox* chkDocCompra = nullptr;
    QCheckBox* chkPesada = nullptr;
    QRadioButton* optOrdena0 = nullptr;
    QRadioButton* optOrdena1 = nullptr;
    QRadioButton* optPesos0 = nullptr;
    QRadioButton* optPesos1 = nullptr;
    QPushButton* BotonDesel = nullptr;
    clsReportControl* Grid = nullptr;
    QLabel* Label3 = nullptr;
    // The name of the origin typed in the header (shown, printed, cleared with the lines).
    QLabel* CampoLabel3 = nullptr;
    QLabel* LabelMachos = nullptr;
    QLabel* LabelHembras = nullptr;
    QLabel* LabelTotal = nullptr;
    QProgressBar* Progreso = nullptr;
    QTextEdit* Observa = nullptr;

protected:
    // The lookup of that field when the table has it.
    bool fAyudaDeTabla(const QVector<tAyudaAlta>& ayudas, int Index);
    // The line fields under their captions, each as wide as its whole value (the ear tags, the
    // dates, the sex, the codes), the age computed; then the label of the names below them.
    void pCamposLinea(QVBoxLayout* fondo, const QVector<tRotuloCampo>& rotulos);
    // The hidden last field first, then the order the user goes through the fields.
    void pOrdenTab(const QVector<int>& orden);
    // The row of the options, beginning with "Validación de Líneas" (ticked).
    QHBoxLayout* fFilaOpciones();
    // The grid of the lines with its columns (captions, widths in pixels at 15 twips).
    void pCreaGrid(const QVector<const char*>& columnas, const QVector<int>& anchos);
    // The footer: the three counters under their captions, "Borrar", `otros`, the progress bar.
    void pCreaPie(QVBoxLayout* fondo, const char* const rotulos[3], const QList<QWidget*>& otros);

    double fNumero(int i) const;
    void pPonNumero(int i, double v, const QString& formato);
    void pFalla(const QString& mensaje, bool& Ack);
    void pCuentas();
    void pRellenaGrid();
    // The place in the list of the line of the grid's current row; -1 when none.
    int fLineaActual() const;

    // A master code of the line or the header: its name in `etiqueta`, or the message.
    void pVerificaMaestro(const char* tabla, const QString& texto, QLabel* etiqueta, const char* mensaje,
                          bool obligatorio, bool& Ack);
    // A number of the header, shown in `formato`: empty becomes 0 in `formatoVacio`; false when
    // it is not a number.
    bool fVerificaNumero(int i, const QString& formato, const QString& formatoVacio, bool& Ack);
    // The entry date: empty becomes today, else completed; false when it is refused.
    bool fVerificaFechaAlta(bool& Ack);
    // A birth date after the entry date fails; otherwise the age and the farm's entry limits.
    void pVerificaNacimiento(const QString& granja, bool& Ack);
    // The sex field: "M" and "H" in full, then the farm book's sex.
    void pVerificaSexo(bool& Ack);
    // The checks of the header's cause and origin (their names shown in `causa` and
    // `procedencia`) and of the line's sex, breed, pen, short number, control key, animal type and
    // working breed; false when the field is none of them.
    bool fVerificaComun(int Index, QLabel* causa, QLabel* procedencia, bool& Ack);
    // The buttons: 0 closes the window, 7 opens the lookup of the field in focus; true for the
    // save (2).
    bool fBotonAltas(int Index);
    // A dam of the census of that farm, checked against the entry date; false when refused.
    bool fCompruebaMadre(const QString& madre, const QString& granja);
    // Age at the entry date and the farm's entry limits; false when the user stops.
    bool fEdadYLimites(const QString& granja);
    // The ear tag as read already in a line of this entry (but `exceptuada`): the message.
    bool fRepetidaEnCompra(int exceptuada, bool& Ack);
    // What the new line takes from the line added last: the empty sex and breed, the rest always.
    void pCopiaLineaAnterior(const QString& crotal);
    // The text of a field, trimmed; empty for a field the window has not (-1).
    QString fTextoLimpio(int campo) const;
    // The entry's header as its fields hold it, with the options of the save.
    tCabeceraAlta fCabeceraDeCampos() const;
    // The line as its fields hold it.
    tLineaAlta fLineaDeCampos() const;
    // The weights prompt (when the breed gave a row and it is asked for), then the line at the
    // head of the list; false when the prompt was not accepted.
    bool fAnadeLinea(tLineaAlta l, bool hayGanancia, bool preguntaPesos);
    // The focused line removed (asks first); false when nothing was removed.
    bool fBorraLinea();
    // The header checks of a save, the grid in the chosen order and the two questions; false
    // when the save does not go on.
    bool fListoParaGrabar(const QVector<int>& cabecera);
    // The prints after a save: the counts, the date and the observations of the entry added to `d`.
    void pImprimeAltas(tImpresoAlta d, const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas);
    // The lines, counters and options as a new entry starts.
    void pVaciaLineas();

    tCamposAlta m_campos;
    QVector<tLineaAlta> m_lineas;
    QVector<int> m_orden;  // the place in the list of each row of the grid
    int m_machos = 0, m_hembras = 0;
    QString m_edadAceptada;  // the line (tag, birth date, farm, entry date) whose age was accepted
    clsCamposNumero m_numeros;  // number fields: text shown and its value
    std::unique_ptr<QPagedPaintDevice> m_impresora;
};

// The column of an entry window beside its task panel, with the heading and the subheading.
QVBoxLayout* fColumnaAltas(QHBoxLayout* raiz, QWidget* padre);
// The heading and the subheading of the entry windows.
void pTituloAltas(QVBoxLayout* fondo, QWidget* padre);
// Each field beside its caption, one row each, from the top of the columns `columna` and the next.
void pRotulaCampos(QGridLayout* cab, QWidget* padre, const QVector<const char*>& rotulos,
                   const QVector<QLineEdit*>& campos, int columna);
// The three counters (males, females, total) under their captions into `pie`.
void pCuentasAltas(QHBoxLayout* pie, QWidget* padre, const char* const rotulos[3], QLabel*& machos, QLabel*& hembras,
                   QLabel*& total);
// The label of a name the header's look-up shows beside its code.
QLabel* fNombreCabecera(QWidget* padre);
// The header's width shared out: each column of `campos` twice the column of the names.
void pRepartoCabecera(QGridLayout* cab, int nombres, const QVector<int>& campos);
// The header of one guide's entry: guide, date, cause, origin and observations under their
// captions (`campos` in that order), the names of the cause and the origin beside them.
void pCabeceraGuiaAlta(QGridLayout* cab, QWidget* padre, const QVector<QLineEdit*>& campos, QLabel*& causa,
                       QLabel*& procedencia);
