#pragma once
// The exit estimate of the census: for each animal selected by the criteria of the listing
// window, the date on which it reaches its target weight at its daily gain, counted from its
// entry, the days from that date to today, its current weight and the animals that entered
// with it; or, for the integrations, one row per batch. The rows go to the session's work
// tables tempEstimaSalida and TempSalidaIntegra, which the listings print.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class clsConexionBD;

// One criteria group of the window: its selector field, its value fields and what it selects.
struct clsGrupoCriterioSalida {
    int selector;
    int primero, ultimo;      // value fields
    const char* modos;        // "TDA", "TD", "TA"
    const char* columna;      // census column ("" none)
    const char* titulo;       // wording of the report title ("" none)
    int longitud;             // length of a value field
    enum Tipo { Codigo, Fecha, Censo, Sexo, Numero, Texto, Contiene } tipo;
    const char* consulta;     // look-up of a value (Codigo, Censo), one bound value
    const char* rotulo;       // caption of a value found
    const char* noExiste;     // message of a value not found
    bool enTablas;            // look-up on the shared tables (else the farm file)
};

class clsCriteriosSalida {
public:
    static constexpr int kCampos = 66;
    static constexpr int kFechaDesde = 49, kFechaHasta = 50;
    QStringList mCampo = QStringList(QVector<QString>(kCampos).toList());
    QVector<bool> mActivo = QVector<bool>(kCampos, false);
    QDate mHoy = QDate::currentDate();

    clsCriteriosSalida();
    static const QVector<clsGrupoCriterioSalida>& fGrupos();
    // The group a field belongs to (selector or value), or nullptr (date range, age marker).
    static const clsGrupoCriterioSalida* fGrupoDe(int indice);
    // The tool tip of the selectors: "T=TODOS  / A=ALGUNOS  / D=DESDE".
    static QString pListaCodigosSelector();

    // Checks field `indice` as the window does when the focus leaves it forward: upper case,
    // the selector's codes, the values' look-ups, the bounds; enables and disables the group's
    // value fields. False with the message (title "ERROR"); nomGen: the caption of a value
    // found; foco: the field that takes the focus next (-1 none). A disabled field passes.
    bool fVerificaCampo(int indice, QString& mensaje, QString& nomGen, int& foco);

    // The criteria as a condition on Ganado with its bound values ("" when none), and the title.
    void pDameCriteriosSalida(QString& criterio, QVariantList& valores, QString& titulo) const;
    // The condition of one group (" AND (...)"), its values appended.
    QString pDameCondicionGrupo(const clsGrupoCriterioSalida& g, QVariantList& valores) const;
    QDate fDesde() const;
    QDate fHasta() const;

private:
    // The selector of a group with its codes: empty becomes "T"; the value fields enabled as
    // the code asks. False with the message of the group's codes.
    bool pVerificaSelectorTDA(const clsGrupoCriterioSalida& g, QString& mensaje, int& foco);
    bool pVerificaSelectorTD(const clsGrupoCriterioSalida& g, QString& mensaje, int& foco);
    bool pVerificaSelectorTA(const clsGrupoCriterioSalida& g, QString& mensaje, int& foco);
    bool fAplicaSelector(const clsGrupoCriterioSalida& g, const QString& error, QString& mensaje, int& foco);
    // A value of a group in "A", or the first one of a group in "D"; the upper bound of a group in "D".
    bool pVerificaValorGrupo(const clsGrupoCriterioSalida& g, int indice, QString& mensaje, QString& nomGen,
                             int& foco);
    bool pVerificaHastaGrupo(const clsGrupoCriterioSalida& g, QString& mensaje, QString& nomGen, int& foco);
    bool fCompruebaValor(const clsGrupoCriterioSalida& g, QString& campo, bool hasta, QString& mensaje,
                         QString& nomGen, int& foco) const;
};

// Days from the entry to the exit of one animal: (t - p) / g rounded towards minus infinity.
qint64 fDiasEstimaSalida(double pesoCompra, double pesoSalida, double ganancia);
// Age in months: whole days since birth / 30, halves to even.
int fEdadMeses(const QDate& nacimiento, const QDate& hoy);

class clsEstimaSalida {
public:
    clsCriteriosSalida mCriterios;
    bool mTodas = false;
    // The grouping of the entry count: "Guia", "Lote", "FAlta", "Edad", "FNac"; "" without a
    // grouping ("Sin Grupo" gives 0); "*" none chosen (the count without a further condition).
    QString mGrupo = QStringLiteral("*");
    std::function<void(int, int)> pProgreso;
    int mFilas = 0;           // rows written
    QStringList mOmitidas;    // rows left out for errors (integrations)

    // The session's work tables made anew and empty. False with the error.
    bool pCreaTempEstimaSalida(QString& error);
    bool pCreaTempSalidaIntegra(QString& error);
    // Fills tempEstimaSalida (one row per animal) or TempSalidaIntegra (one row per batch), made
    // before. False with the error (the listing is then not printed).
    bool pPreparaListadoEstima(QString& error);
    bool pPreparaListadoIntegra(QString& error);

    // Sort fields of the order buttons 0 to 7.
    static QStringList fOrdenEstima(int boton);
    // Prints: with rutaExporta a PDF there.
    bool fImprimeEstima(int orden, bool soloTotales, QString& error, const QString& rutaExporta) const;
    bool fImprimeIntegra(QString& error, const QString& rutaExporta) const;

private:
    // Per farm: its code, its connection and its query with the values to bind. False with the
    // error stops.
    using FnExplotacion =
        std::function<bool(const QString&, clsConexionBD&, const QString&, const QVariantList&, QString&)>;
    struct clsLoteIntegracion {
        QString provincia, localidad, titular;
        QHash<QString, int> altas;  // entry lines by batch
    };
    // The farm loop: the farms of the all-farms box that have their file, each queried with the
    // criteria (`consulta` ends with the farm's condition; `agrupacion` follows the criteria).
    bool pEstimaSalidaExplotaciones(const QString& consulta, const QString& agrupacion,
                                    const FnExplotacion& porExplotacion, QString& error);
    // The rows of one farm's animals whose estimated exit falls within the dates, each with the
    // count of the animals that entered with it (from the farm's entry lines).
    bool fEstimaSalidaExplotacion(clsConexionBD& con, const QString& farm, const QString& nombreExplotacion,
                                  const QString& sql, const QVariantList& valores,
                                  QVector<QVector<QVariant>>& filas, QString& error) const;
    // One batch of the grouped query: a new row, or its living animals added to the batch's row.
    // False when the row is left out (a value missing, the exit outside the dates).
    bool pAgrupaIntegracion(const QVector<QVariant>& fila, const clsLoteIntegracion& lote,
                            QHash<QString, int>& posicion, QVector<QVector<QVariant>>& filas) const;
    static QString fClaveAltaIntegra(const QString& raza, const QString& lote, const QDate& fecha,
                                     const QString& sexo, double ganancia, double salida);
};
