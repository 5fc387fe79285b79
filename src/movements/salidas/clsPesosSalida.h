#pragma once
// Exit weights of the census: for each animal of the working farm (or of every farm) its
// current weight estimated from the purchase weight and the daily gain, and the date on which
// it reaches its exit weight or the lower bound of a weight band; for animals weighed on two
// dates, the gain measured between the first and the last weighing. The rows are what the
// exit weight query window shows and prints; nothing here writes farm data.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class clsConexionBD;

// The date a weight `peso`, known on `fecha`, reaches `objetivo` at `ganancia` kilos a day:
// (objetivo - peso) / ganancia + 0.5 days, halves to the even number; 0 days without gain.
// "dd/mm/yyyy"; empty when the date cannot be read.
QString fEstimaFechaSalida(const QDate& fecha, double peso, double objetivo, double ganancia);
QString fEstimaFechaSalida(const QString& fecha, double peso, double objetivo, double ganancia);
// The weight today of an animal that weighed `peso` on `fecha`: peso + ganancia x whole days
// since then (peso when fecha is today or later); 0 when the date cannot be read.
double fEstimaPesoActual(const QDate& fecha, double peso, double ganancia, const QDate& hoy = QDate::currentDate());

// The filter of the window.
struct clsFiltroPesosSalida {
    QString codigo, granja, guiaAlta, raza, procedencia, clave, corral, lote;
    QString fecNacDesde, fecNacHasta, fecAltaDesde, fecAltaHasta;  // dd/mm/yyyy
    QString razaTrabajo, tipoCanal;
    QString kilosDesde = QStringLiteral("0"), kilosHasta = QStringLiteral("9999");
    QString fechaSalida;  // E, dd/mm/yyyy or empty
    QString sexo;         // "M", "H" or empty (all)
    int anio = 0;         // entry year, 0 all
    int mes = 0;          // entry month, 0 all
    bool todas = false;   // every farm instead of the working farm
    QString agrupa = QStringLiteral("Lote");  // "Lote", "Fecha Alta", "Guia Alta", "Corral", "Raza Trabajo", "Tipo Canal"
};

// One row of the result: 20 columns, each with its value and its text.
struct clsFilaPesoSalida {
    enum Tipo { Banda = 0, BajoBanda = 1, Pesada = 2 };
    Tipo tipo = Banda;
    QVector<QVariant> valor = QVector<QVariant>(20);
    QStringList texto = QStringList(QVector<QString>(20).toList());
    QString idExp;  // the two-character farm code of the row
    void pPon(int columna, const QVariant& v, const QString& t) {
        valor[columna] = v;
        texto[columna] = t;
    }
    void pPon(int columna, const QString& t) { pPon(columna, t, t); }
};

class clsPesosSalida {
public:
    clsFiltroPesosSalida mFiltro;
    QDate mHoy = QDate::currentDate();
    int mDecimales = 2;  // decimals of the quantity format
    // Progress: (done, total); return nothing. Called between rows, so a window can stay responsive.
    std::function<void(int, int)> pProgreso;

    QVector<clsFilaPesoSalida> mFilas;
    QStringList mErrores;  // one text per farm whose run failed, for the window to show ("Error")

    // The estimate step: the rows are emptied, then each farm of the filter (farm "99" left
    // out) adds its band and below-band rows. Each farm's file is read through a handle of its
    // own, nothing of the session is repointed; a farm whose file is missing or does not open
    // is passed over without a message. False when the list of farms cannot be read.
    bool pMuestraEstimaciones();
    // The weighing step: each farm of the filter (farm "99" kept) adds its weighing rows; then
    // the batch counts. Both steps, when the list of farms cannot be read, put the reason last
    // in mErrores.
    bool pMuestraPesadas();
    // The band pass and then the below-band pass of one farm; false (the error added to
    // mErrores) when its rows cannot be read.
    bool pCargaEstimacionesExplotacion(clsConexionBD& con, const QString& codigo);
    // The weighing rows of one farm: its animals weighed on two dates.
    bool pCalculaPesadasExplotacion(clsConexionBD& con, const QString& codigo);

    // The estimate query with the filter conditions (no weight and no farm condition) and
    // their bound values.
    void pDameSQLPesosSalida(QString& texto, QVariantList& valores) const;
    // The conditions of the filter, each as " AND ...", with their bound values appended.
    QString fUneCriterios(QVariantList& valores) const;
    // Column 18 of each row of a batch group gets "n   " in front and column 19 the count n.
    void pCuentaPartidas();

    // The farms each step visits (two-character codes): the estimate step leaves farm "99"
    // out, the weighing step keeps it.
    QStringList fExplotaciones(bool conDefecto, bool& ok) const;

    // ---- print ----
    // Makes the session's work table TempPesoSalida anew and fills it with the rows
    // (pRellenaTempPesoSalida). False with the error text.
    bool pCreaTempPesoSalida(QString& error) const;
    bool pRellenaTempPesoSalida(QString& error) const;
    static QString fTituloListado(const QString& titulo, const QString& kilosDesde, const QString& kilosHasta,
                                  const QString& fechaSalida);
    // Sort field of the order combo's position.
    static QString fCampoOrden(int posicion);
    static QStringList fOpcionesOrden();
    static QStringList fOpcionesAgrupa();
    // Prints the work table: detailed or summary. rutaExporta non-empty: a PDF there (no preview).
    static bool pImprimePesosSalida(bool detallado, const QString& titulo, bool lote, int orden, QString& error,
                                    const QString& rutaExporta);

private:
    // What one farm's run reads once: its census rows by the filter, the names of the farm
    // units and farms, and the first and last weighing of each animal.
    struct clsPesadasAnimal {
        QDate primera, ultima;
        double kilosPrimera = 0, kilosUltima = 0;
    };
    struct clsLecturaExplotacion {
        QVector<QVector<QVariant>> censo;
        QHash<QString, QString> granjas, empresas;
        QHash<QString, clsPesadasAnimal> pesadas;
    };
    bool fLeeExplotacion(clsConexionBD& con, const QString& codigo, clsLecturaExplotacion& l);
    // The key of a farm's read under the filter as it stands (its query, its values, the month).
    QString fClaveLectura(const QString& codigo) const;
    // What the estimate step read of each farm, by its code with the key it was read under: the
    // weighing step that follows takes it instead of reading the farm again, and the store is
    // emptied at the start of the one and at the end of the other.
    struct clsLecturaGuardada {
        QString clave;
        clsLecturaExplotacion lectura;
    };
    QHash<QString, clsLecturaGuardada> m_lecturas;
    // A weighing row of a census animal with its weighed gain and the date at the lower bound.
    void pAnadePesadaAnimal(const clsLecturaExplotacion& l, const QVector<QVariant>& animal, double ganancia,
                            const QString& fecha, const QDate& dia);
    // Adds one row of its kind for a census animal; diaSalida: the day fechaSalida reads as
    // (invalid when it is none).
    void pAnadeFilaPesada(const clsLecturaExplotacion& l, const QVector<QVariant>& animal, clsFilaPesoSalida::Tipo tipo,
                          double ganancia, const QString& fechaSalida, const QDate& diaSalida, double desviacion);
    // The list of farms could not be read: its reason into mErrores; false.
    bool fFallaExplotaciones();
    const QString& fNumero(double v);
    // The joined text of a code and its name (fUne) for column `columna` of the rows (0 to 4):
    // the rows of a farm repeat them, so the last one of each column is kept.
    const QString& fUneComun(int columna, const QVariant& a, const QVariant& b);
    struct clsUnion {
        bool hay = false;
        QVariant a, b;
        QString texto;
    };
    clsUnion m_uniones[7];
    // The same for the farm unit's (5) and the farm's (6) code and name.
    const QString& fNombreComun(int columna, const QVariant& codigo, const QHash<QString, QString>& nombres);
    // The kept texts forgotten (each farm's run begins so: its names are its own read), and the
    // quantity format of the session taken for the run's numbers.
    void pOlvidaUniones();
    // Texts of numbers by their bits, each written once: the weights and gains of a farm repeat.
    class clsTextosNumero {
    public:
        template <class Escribe>
        const QString& fTexto(double v, Escribe escribe);
        void pVacia() { m_hechos.clear(); }

    private:
        QHash<quint64, QString> m_hechos;
    };
    // the numbers fNumero has written, in the format m_formatoNumeros; those of the report's CStr
    clsTextosNumero m_numeros, m_cstr;
    QString m_formatoNumeros;
    // The text of a number as the report engine's CStr writes it.
    const QString& fCStrNumero(double v);
};
