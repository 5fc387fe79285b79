#pragma once
// The criteria of the listing windows. A criterion group is one mode field Campo(k) of one
// character followed by its n value fields Campo(k+1) ... Campo(k+n): "T" (Todos) puts no
// condition, "D" (Desde) takes the rows whose field lies between the first value and the
// second, both included, "A" (Algunos) the rows whose field equals one of the values typed.
// Three kinds of group exist: T/D/A (four values), T/D (two) and T/A (one or two).
//
// Each window describes its groups in a table of clsGrupoCriterio (fields, report field or
// column, the check of a value, its lookup, the NomGen text and the messages) and keeps the
// texts of its fields in a clsCriteriosListado, whose procedures check the fields as the user
// leaves them and turn the groups into the report's selection formula or into bound SQL.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <initializer_list>

struct clsGrupoCriterio {
    enum Clase { TDA, TD, TA };
    // The check of a value: a code of a master table or a value found in the census (both
    // through `consulta`), a date, the sex "M" or "H", a number, a text that the field must
    // contain (remarks), or none.
    enum Comprobacion { Ninguna, Maestro, Censo, Fecha, Sexo, Numero, Contiene };
    // Every member has its default, so a window's table names only what its groups need
    // ({.k = 0, .n = 4, .campo = ...}).

    int k = 0;                 // the mode field
    int n = 0;                 // value fields Campo(k+1) ... Campo(k+n)
    Clase clase = TDA;
    Comprobacion comprobacion = Ninguna;
    QString campo{};           // report field of the formula ("{Ganado.Raza}", "{@Edad}"); "" none
    QString consulta{};        // Maestro, Censo: SELECT of one column for the value bound to its '?'
    bool enTablas = true;      // the consulta runs on the shared tables (else the farm file)
    bool conGranja = false;    // the consulta's second mark takes the working farm's code
    QString rotulo{};          // NomGen: rotulo + the name found (Maestro) or the value (Censo)
    QString noExiste{};        // the refusal of a value the consulta does not find
    QString noExisteHasta{};   // the same refusal of a "to" value, when it is worded apart
    bool hastaLibre = false;   // a "to" value passes unchecked
    int longitud = 0;          // maximum length of the value fields
    QString ayuda{};           // lookup list of the value fields (SQLAyuda), "" none
    QString tablaAyuda{};      // its table (TablaAyuda)
    int tipoHelp = 2;          // its connection (TipoHelp: 2 shared tables, 3 farm file)
    QString opciones{};        // fixed option list of the mode field ("T/A/D|DESCRIPCION|T|TODOS |..."), "" none
    bool hoySiVacio = false;   // Fecha: an empty "from" or "to" takes today's date
    bool hastaNumerico = false;  // the "to" is compared with the "from" as numbers (codes that are numbers)
    QString mensajeHasta{};    // the refusal of a "to" below its "from", when it is worded apart
    // A check of the group's own, run in place of `comprobacion` on a value or on a "to" value
    // (`hasta`): it may rewrite the value (a code replaced by the one it stands for) and leaves
    // the NomGen text; false with the refusal. The value enters the formula as a text.
    std::function<bool(QString& valor, bool hasta, QString& nomGen, QString& mensaje)> propia{};
};

// A T/D/A group of four values on `columna` whose values are codes of the shared master table
// `tabla` (its Nombre shown after `rotulo`, `noExiste` when missing; the table's lookup list).
clsGrupoCriterio fGrupoMaestro(int k, const QString& columna, const QString& tabla, const QString& rotulo,
                               const QString& noExiste);
clsGrupoCriterio fGrupoMaestro(int k, const char* columna, const char* tabla, const char* rotulo, const char* noExiste);
// A group on `columna` of the farm file's `tabla` whose values must stand in the working farm's
// rows (narrowed by `condicion`: "" or "Alta_Baja = 'B' AND "), the value shown after `rotulo`.
clsGrupoCriterio fGrupoFichero(int k, int n, clsGrupoCriterio::Clase clase, const char* tabla, const char* columna,
                               const char* condicion, const char* rotulo, const char* noExiste, int longitud,
                               const char* noExisteHasta = "");
// The fixed option list of a T/D/A mode field.
QString fOpcionesTDA();

class clsCriteriosListado {
public:
    // campos: the number of fields of the window (Campo(0) ... Campo(campos - 1)). Every value
    // field starts empty and disabled, every mode field empty and enabled; a field of no group
    // is enabled.
    clsCriteriosListado(QVector<clsGrupoCriterio> grupos, int campos);

    QStringList mCampo;        // the texts of the fields
    QVector<bool> mActivo;     // enabled fields
    QVector<int> mLongitud;    // maximum length of each field (0 none)
    QString mNomGen;           // the text the last good value leaves for the label NomGen
    int mFoco = -1;            // the field that takes the focus after the last check (-1 none)
    QStringList mToolTip;      // the tooltips pAyudaOpciones "Load" leaves
    QString mTipoAyuda;        // the help kind pAyudaOpciones "GotFocus" leaves ("ALPHA")

    const QVector<clsGrupoCriterio>& fGrupos() const { return m_grupos; }
    // The group a field belongs to (its mode field or one of its values); nullptr for none.
    const clsGrupoCriterio* fGrupoDe(int i) const;
    // The mode of the group at Campo(k) ("T" when empty).
    QString fModo(int k) const;

    // ---- the family's procedures ----
    // The mode check of Campo(k) of a group of n values, for each kind of group.
    void pVerifModoTA(int k, int n, QString& mensaje, bool& ok);
    void pVerifModoTD(int k, int n, QString& mensaje, bool& ok);
    void pVerifModoTDA(int k, int n, QString& mensaje, bool& ok);
    // The check of the value field Campo(i) of the group at Campo(k) with n values.
    void pVerifValorCriterio(int k, int i, int n, QString& mensaje, bool& ok);
    // The check of the "to" field Campo(i) of a group in mode "D"; its "from" is Campo(i - 1).
    void pVerifHastaCriterio(int i, QString& mensaje, bool& ok);
    // The formula condition of the group at Campo(k) on the report field `campo`
    // (" AND (...)"); empty when the group puts none. Texts quoted with their quotes doubled,
    // dates as report dates, numbers as number literals.
    void pFormulaCriterio(int k, int n, const QString& campo, QString& condicion) const;
    // The same condition as SQL on `columna`, every value bound: its marks go to `valores`
    // (the values of a column expression that has marks of its own, `valoresColumna`, before
    // those of each of its uses).
    void pCondicionCriterio(int k, int n, const QString& columna, QString& condicion, QVariantList& valores,
                            const QVariantList& valoresColumna = {}) const;
    // The SQL conditions of the groups at `grupos`, in that order, each on its own report
    // field (clsGrupoCriterio::campo), joined; their marks go to `valores`.
    QString fCondicionesGrupos(std::initializer_list<int> grupos, QVariantList& valores) const;
    // The fixed option list of Campo(i) on an occasion: "Load" leaves its tooltip in mToolTip,
    // "GotFocus" makes the help the list (mTipoAyuda "ALPHA", gParametrosAyuda), "Verif"
    // checks the text against its codes.
    void pAyudaOpciones(const QString& ocasion, int i, QString& mensaje, bool& ok);

    // The check of Campo(i) as the window's LPVerifCampo asks it: a disabled field passes; the
    // text is upper-cased, then checked by its place in its group (mode, first value, second
    // value as a value in mode "A" or as the "to" in mode "D", further values). False with the
    // message to show (title "ERROR").
    bool fVerificaCampo(int i, QString& mensaje);
    // Entering Campo(i): in a group in mode "A" the next value field is enabled as well, so
    // that one more value can be typed.
    void pEntraCampo(int i);

    // The conditions of two fields of one criterion (origin and destination) in one pair of
    // brackets: the second's terms joined to the first's by " OR ".
    static QString fUneFormulaPar(const QString& primero, const QString& segundo);
    // The joined conditions of a window as its selection formula: trimmed on the right, a
    // trailing "And" dropped, the leading " AND " dropped, trimmed.
    static QString fFormulaFinal(const QString& condiciones);

private:
    bool fVerificaModo(int k, int n, const QString& modos, const char* mensaje, QString& salida);
    bool fCompruebaValor(const clsGrupoCriterio& g, int i, bool hasta, QString& mensaje);
    QString fLiteral(const clsGrupoCriterio& g, const QString& valor) const;
    QVariant fValorSQL(const clsGrupoCriterio& g, const QString& valor) const;

    QVector<clsGrupoCriterio> m_grupos;
};
