#pragma once
// Exit weights of the census: for each animal of the working farm (or of every farm) its
// current weight estimated from the purchase weight and the daily gain, and the date on which
// it reaches its exit weight or the lower bound of a weight band; for animals weighed on two
// dates, the gain measured between the first and the last weighing. The rows are what the
// exit weight query window shows and prints; nothing here writes farm data.

#include <QDate>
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
    QStringList mErrores;  // one text per farm whose run failed

    // The estimate step and the weighing step over the farms of the filter, then the batch
    // counts. Each farm's file is read through a handle of its own; nothing of the session
    // is repointed. False when the list of farms cannot be read.
    bool fCalcula();

    // The conditions of the filter (" And ..." each) with their bound values, for the census
    // rows `Ganado` joined to the names.
    void pDameCondiciones(QString& sql, QVariantList& valores) const;
    // Column 18 of each row of a batch group gets "n   " in front and column 19 the count n.
    void pCuentaPartidas();

    // The farms each step visits (two-character codes): the estimate step leaves farm "99"
    // out, the weighing step keeps it.
    QStringList fExplotaciones(bool conDefecto, bool& ok) const;

    // ---- print ----
    // Fills the session's work table TempPesoSalida with the rows. False with the error text.
    bool pRellenaTempPesoSalida(QString& error) const;
    static QString fTituloListado(const QString& titulo, const QString& kilosDesde, const QString& kilosHasta,
                                  const QString& fechaSalida);
    // Sort field of the order combo's position.
    static QString fCampoOrden(int posicion);
    static QStringList fOpcionesOrden();
    static QStringList fOpcionesAgrupa();
    // Prints the work table: detailed or summary. rutaExporta non-empty: a PDF there (no preview).
    static bool fImprime(bool detallado, const QString& titulo, bool lote, int orden, const QString& rutaExporta);

private:
    bool fRecorreExplotacion(clsConexionBD& con, const QString& codigo, bool estima, bool pesadas);
    QString fNumero(double v) const;
};
