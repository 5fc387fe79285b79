#pragma once
// The record window of a catalogue table of the shared-tables file: the fields of one row,
// the code with its free-code or required rule and its duplicate check, the required and
// upper-case fields, and the save in one transaction. Each catalogue window is this window
// with its own description and, where it needs them, its own checks and controls.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "masters/Fichas.h"
#include "platform/clsTablaBD.h"

class clsConexionBD;

struct clsDefCampo {
    QString columna;       // column of the table; empty for a field without one
    QString etiqueta;
    int max = 0;           // most characters accepted (0 no limit)
    bool obligatorio = false;
    bool mayusculas = false;
    bool oculto = false;
    bool soloLectura = false;
    bool ceroSiVacio = false;
    // a note of several lines: Enter and the arrow keys stay in its own text, Tab leaves it
    bool variasLineas = false;
    QString filtro;        // key filter "N" or "R"
    // lookup of the field
    QString sqlAyuda;
    QString tablaAyuda;
    int tipoHelp = 2;
    QList<int> indexAyu;
};

struct clsDefFicha {
    clsDefFicha() = default;
    // The names, captions and size of a window (its fields and rules follow).
    clsDefFicha(const QString& ventana_, const QString& caption_, const QString& titulo_, const QString& comentario_,
                const QString& tabla_, const QString& listado_, const QString& contexto_, long alto_, long ancho_)
        : ventana(ventana_), caption(caption_), titulo(titulo_), comentario(comentario_), tabla(tabla_),
          listado(listado_), contexto(contexto_), alto(alto_), ancho(ancho_) {}

    QString ventana;       // class name
    QString caption;
    QString titulo;        // the two headings
    QString comentario;
    QString tabla;
    QString select;        // the query of the rows; empty: every column of `tabla`
    QString listado;
    QString contexto;      // context of the database error reporter
    long alto = 3285;
    long ancho = 5250;
    QVector<clsDefCampo> campos;

    enum class CodigoVacio { Libre, Obligatorio, Propio };
    CodigoVacio codigoVacio = CodigoVacio::Libre;
    bool codigoSiempre = false;        // the duplicate check on every check, not only on leaving
    bool saltaDeshabilitados = false;  // disabled fields are accepted without a check
    bool focoAlFallar = false;         // a failed check on saving puts the focus in the field
    QString mensajeDuplicado = QStringLiteral("Este código ya existe");
    QString tituloError = QStringLiteral("ERROR");
    int camposClave = 1;               // fields 0.. that identify the row (disabled on a shown row)
    int campoDevuelto = 0;             // the field whose code a save hands back to the field that opened it (F5)
    bool conBorrar = true;
    bool conImprimir = false;          // the button "Imprimir" (6) after "Borrar"
    bool conDataMov = false;           // after a delete the window stays open for a new row
    bool reemplaza = false;            // the save deletes the shown row and inserts it whole
    bool cierraTrasBorrar = false;     // the window closes after the delete's question, whatever the answer
    QList<int> ordenTab;               // tab order when it is not the fields' order
    // A table of the farm file holding the rows of every farm: the window reads, checks, numbers,
    // deletes and stores the working farm's rows (IdExp) on the farm connection; a save deletes
    // the row it was opened on and inserts the edited one in one unit, and a window opened on a
    // new row stays open for the next one.
    bool deLaExplotacion = false;
    // A farm table's window opened on a new row closes after its save all the same.
    bool cierraTrasGuardar = false;
    // The first field of the address block (fCamposDomicilio), -1 without one: the window checks its
    // street type and its postcode, whose towns are looked up when the code was typed since the row
    // was shown; `campoPais` holds the postcode's country (-1, or left empty: "ES").
    int campoDomicilio = -1;
    int campoPais = -1;
};

class clsFichaCatalogo : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit clsFichaCatalogo(const clsDefFicha& def, QWidget* parent = nullptr);
    ~clsFichaCatalogo() override;

    const clsDefFicha& fDef() const { return m_def; }

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int Index) override;
    bool fAyudaCampo(int Index) override;
    clsTablaBD* fTablaDatos() override { return m_registros.get(); }

    QString fTexto(int i) const { return fT(i); }
    void pPonTexto(int i, const QString& texto) { pPon(i, texto); }

    // The choice among several rows (the towns of a postcode): the index chosen, -1 for none.
    // The program asks the user in a list; tests put their own choice here.
    static std::function<int(const QString& titulo, const QStringList& filas)> fEligeRegistro;

    // The prints of the window go to that PDF (without ".pdf") instead of the viewer when set.
    QString mRutaExporta;

protected:
    // Checks of a window beyond the family's, run when the family's pass.
    virtual void pVerificaPropio(const QString& Tipo, int Index, bool& Ack);
    // Columns the window stores besides its fields (check boxes, options).
    virtual void pColumnasExtra(QStringList& columnas, QVariantList& valores);
    // Before the row is written (false stops the save); after it was written.
    virtual bool fAntesDeGuardar() { return true; }
    virtual void pDespuesDeGuardar() {}
    // Writes the row (one unit of work): by default the family's save for the window's kind of
    // table. False with the Jet error number and the back-end's text.
    virtual bool fGuardaFila(const QStringList& columnas, const QVariantList& valores, bool nuevo, int& error,
                             QString& descripcion);
    // Before the row is deleted (false keeps it).
    virtual bool fAntesDeBorrar() { return true; }
    // The member's own controls for a new row, and from a shown row.
    virtual void pIniciaExtra() {}
    virtual void pCargaExtra() {}

    // Shows a failed check's message, sets Ack False and, when the window does so, puts the
    // focus back in the field.
    void pFalla(const QString& Tipo, int Index, const QString& mensaje, bool& Ack);
    // Puts the focus back on a field after a refusal, with the focus colours on it alone.
    void pVuelveAlCampo(QLineEdit* c);
    // Puts a control beside a field, or below the fields.
    void pPonJunto(int Index, QWidget* control);
    // A read-only box outside the focus order put beside a field (the name of the code typed).
    QLineEdit* fCajaJunto(int Index, const char* nombre);
    void pAnadeDebajo(QWidget* control);
    // True when a row with that value in the column exists in the window's table (of the
    // working farm for a farm table).
    bool fExisteEnTabla(const QString& columna, const QString& valor) const;
    // True when the window was opened on a new row (its selection names none).
    bool fAbiertaEnNuevo() const { return ElCodigo.contains(QLatin1String("NULL"), Qt::CaseInsensitive); }
    // Prints the template `listado` (its name, without ".RPT") on the rows of `formula`; an
    // error of the report is shown ("ERROR").
    void pImprimeFicha(const QString& listado, const QString& formula);
    // The postcode of a party: empties the town and province fields and, for a given code,
    // fills them from the CodPos row of the country; when the code changed and the country has
    // several towns for it, the user picks one (its sub-code goes to `subCodigo`).
    void pVerificaCodigoPostal(const QString& Tipo, int Index, int localidad, int subCodigo, int provincia,
                               const QString& pais, bool buscar, bool& Ack);
    // The postal abbreviation of a party's address (field Index): empty or a row of AbrePost,
    // else refused ("Abreviatura postal incorrecta").
    void pVerificaAbrePostal(const QString& Tipo, int Index, bool& Ack);

    clsDefFicha m_def;
    std::unique_ptr<clsTablaBD> m_registros;

private:
    void pConstruye();
    void pNotaDeCampo(int i, QLineEdit* c);
    // The checks of the address block's fields; false when Index is none of them.
    bool fVerificaDomicilio(const QString& Tipo, int Index, bool& Ack);
    bool m_codPosTecleado = false;
    QGridLayout* m_rejilla = nullptr;
    QVBoxLayout* m_debajo = nullptr;
};

// A field of a catalogue window.
inline clsDefCampo fDefCampo(const QString& columna, const QString& etiqueta, int max, bool obligatorio = false,
                             bool mayusculas = false) {
    return clsDefCampo{columna, etiqueta, max, obligatorio, mayusculas};
}

// The same field with a lookup list on the shared-tables file.
inline clsDefCampo fConAyuda(clsDefCampo c, const QString& sql, const QString& tabla, const QList<int>& indices = {}) {
    c.sqlAyuda = sql;
    c.tablaAyuda = tabla;
    c.tipoHelp = 2;
    c.indexAyu = indices;
    return c;
}
inline clsDefCampo fConAyuda(clsDefCampo c, const char* sql, const char* tabla, const QList<int>& indices = {}) {
    return fConAyuda(std::move(c), QString::fromLatin1(sql), QString::fromLatin1(tabla), indices);
}
// The same field with the lookup list of the farms (farms file), by `sql`.
inline clsDefCampo fConAyudaExplotaciones(clsDefCampo c, const QString& sql) {
    c.sqlAyuda = sql;
    c.tablaAyuda = QStringLiteral("Explotaciones");
    c.tipoHelp = 1;
    return c;
}
// The lookup list of every row of the shared table `tabla`.
inline clsDefCampo fConAyudaTabla(clsDefCampo c, const QString& tabla, const QList<int>& indices = {}) {
    return fConAyuda(std::move(c), tabla, tabla, indices);
}

// The fields that open a party window: code, name, the address block, telephone and tax code.
inline QList<clsDefCampo> fCamposTercero(int nombre, int calle, int numero, int subcodigo, int telefono, int cif,
                                         const QList<int>& indicesCodPos = {});

// The address block of a party window: street type, street, number, postal code (with its
// lookup), and the town, hidden sub-code and province the postal code fills in.
inline QList<clsDefCampo> fCamposDomicilio(int calle, int numero, int subcodigo,
                                           const QList<int>& indicesCodPos = {}) {
    clsDefCampo localidad = fDefCampo(QStringLiteral("Localidad"), QStringLiteral("Localidad..................:"), 50);
    localidad.soloLectura = true;
    clsDefCampo sub = fDefCampo(QStringLiteral("SubCodPos"), QString(), subcodigo);
    sub.oculto = true;
    clsDefCampo provincia = fDefCampo(QStringLiteral("Provincia"), QStringLiteral("Provincia.....................:"), 50);
    provincia.soloLectura = true;
    return {fConAyudaTabla(fDefCampo(QStringLiteral("AbrePostal"), QStringLiteral("Dirección....................:"), 2, false, true),
                           QStringLiteral("AbrePost")),
            fDefCampo(QStringLiteral("Direccion"), QStringLiteral("Calle..........................:"), calle),
            fDefCampo(QStringLiteral("Numero"), QStringLiteral("Número.......................:"), numero),
            fConAyuda(fDefCampo(QStringLiteral("CodPos"), QStringLiteral("Código Postal.............:"), 12),
                      fConsultaAyudaCodPos(QStringLiteral("ES")), QStringLiteral("CodPos"), indicesCodPos),
            localidad,
            sub,
            provincia};
}

inline QList<clsDefCampo> fCamposTercero(int nombre, int calle, int numero, int subcodigo, int telefono, int cif,
                                         const QList<int>& indicesCodPos) {
    return QList<clsDefCampo>{fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código........................:"), 4),
                              fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.......................:"), nombre)}
           << fCamposDomicilio(calle, numero, subcodigo, indicesCodPos)
           << fDefCampo(QStringLiteral("Telefono"), QStringLiteral("Teléfono......................:"), telefono)
           << fDefCampo(QStringLiteral("CIF"), QStringLiteral("CIF/NIF.......................:"), cif, true);
}
