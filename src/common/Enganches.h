#pragma once
// Procedures of one subsystem that another calls. Each subsystem sets its entries when the
// program starts (the shell's pInstalaEnganchesBase the upgrade and the access prompts); an entry
// left empty means that part of the program is not installed, and the commands that need it are
// not offered. The entries use plain types only, so this header includes no subsystem.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class clsAvisos;
class clsConexionBD;
class clsGastosComunes;
class clsM90;
struct clsDialogo;
template <class T>
class clsColeccion;

// The carcass grading of one animal (its row of Romaneo), as the grading service reads and writes it.
struct clsDatosRomaneo {
    QString mCodigo, mFecha, mNumero, mCategoria, mGuiaBaja;
    double dPesoCanal = 0, dOreo = 0, dPesoSalida = 0, dRendimiento = 0;
};

struct clsEnganches {
    // Database structure upgrade of the working farm's files, and the prescription tables: what
    // they have to tell is added to the notices given, for the caller to show once they ended.
    std::function<void(clsAvisos& avisos)> pActualizaEstructura;
    std::function<void(clsAvisos& avisos)> pCreaTablasRecetas;
    // Access prompts.
    std::function<bool()> fPideClaveAcceso;
    std::function<bool()> fPideClaveAccesoFija;
    // History restructuring run by the window shown at shut-down.
    std::function<void()> pRestructuraHistoricos;
    // Initial choice of data folder, farm and user; the values come back through the arguments.
    std::function<void(QString& caminoDatos, QString& explotacion, QString& usuario)>
        fEligeEmpresaInicial;
    // Login window, shown modally after the main window; false when the user cancels. Without
    // one the program starts on the farm of the configuration record.
    std::function<bool()> fLogin;
    // A farm's row of Explotaciones was saved: the main window's caption shows the working
    // farm's name as it now stands.
    std::function<void()> pExplotacionGrabada;

    // Treatments and prescriptions (health). The batch dialog of one medicine and farm: the
    // medicine code, then the answers and inputs by reference in the order of its opener (the
    // quantity, prescription number, medicine description, veterinarian, dosage, observations,
    // exceptional flag, end date, treatment date, purchase date, supplier, prescription date,
    // packs, limit of the latest prescription, farm and document), and whether the number is
    // one the dialog made (a proposal that the save draws again under the write lock).
    std::function<void(const QString& medicamento, double& cantidad, QString& receta, const QString& desProduc,
                       QString& colegiado, QString& dps, QString& observ, QString& excep, QString& fecFinTrat,
                       const QString& fecha, QString& fecAdq, QString& codProv, QString& fecRece, double& envase,
                       const QString& primeraFechaAlta, const QString& explotacion, QString& docum,
                       bool& recetaPropuesta)>
        fCapCantiRecNew;
    // The disease batch dialog, modal: the symptoms, measures, veterinarian code and kind letter
    // written back (all four empty when it is cancelled); the disease name is its heading.
    std::function<void(QString& sintoma, QString& medida, const QString& nombreEnfermedad, QString& colegiado,
                       QString& infeccion)>
        pCapEnfer;
    // The treatments of an animal in withdrawal on its exit date, shown modally: one row per
    // treatment (treatment date, withdrawal date, medicine, nature, prescription number).
    std::function<void(const QVector<QStringList>& filas)> pMuesTratam;
    // The withdrawal check of an animal that is to leave on `fechaSalida` (dd/mm/yyyy); with
    // `mostrar` the treatments found are listed first.
    std::function<bool(const QString& numIden, const QString& fechaSalida, bool mostrar)> fTieneFechaSupresion;
    // The animal's treatment sheet that the animal cards open, modally (`fecFinal`: the
    // reference day of its withdrawal marks).
    std::function<void(const QString& numIden, const QString& fecFinal)> pMuesTratamiento;
    // The treatment record form for a new treatment of the animal (not modal); while it is
    // empty the sheet's "Añadir" is disabled.
    std::function<void(const QString& codigo, const QString& query)> pManTratamiento;

    // Costs and incomes (economics): the cost windows of one animal that the animal cards open.
    // Cost-structure statement of an animal over a period ("Balance Económico"; the economics
    // windows install it).
    std::function<void(const QString& codigo, const QString& fecIni, const QString& fecFin, const QString& guiaAlta)>
        pEstadoActualEstructuraGastos;
    // By-date costs of an animal; consulta: shown only (left empty: not installed yet).
    std::function<void(const QString& codigo, bool consulta)> frmConsGastExtra;
    // The sale amounts of exited animals (code and exit guide of each), modal (the exits
    // install it).
    std::function<void(const QVector<QPair<QString, QString>>& animales)> frmCapImpVenta;
    // Entry costs of an animal of a farm.
    std::function<void(const QString& codigo, const QString& idExp)> frmConsGastComunes;
    // The farm's per-day cost rates.
    std::function<void()> frmConsGastVariables;

    // Breeding herd and weighings (breeding, feeding).
    // The exit dates of the dam cards of one farm's file recomputed from its history and census
    // (the upgrade runs it right after it adds the column CabMadres.FechaBaja).
    std::function<void(clsConexionBD& fiches, const QString& idExp)> pActualizaBajasMadres;
    // The weights consultation of one animal, shown modally: purchase, carcass and live kilos
    // and the days on the farm.
    std::function<void(double compra, double canal, double vivo, double dias)> pMuestraConsultaPesos;
    // Carcass grading of an animal: load, yield and save of its row, and the import of the
    // slaughterhouse workbook of an exit guide. What they have to tell (an error, the import's
    // count) is added to `avisos`, for the caller to show once they ended (and its unit with them).
    std::function<bool(clsDatosRomaneo& romaneo, clsAvisos& avisos)> pCargaRomaneo;
    std::function<void(clsDatosRomaneo& romaneo, clsAvisos& avisos)> pDameRendimiento;
    std::function<bool(clsDatosRomaneo& romaneo, clsAvisos& avisos)> pGrabaRomaneo;
    std::function<void(const QString& guiaBaja, const QString& libro, int& indice, clsAvisos& avisos)>
        pInserta_Fichero_Romaneo;
    // Feed capture on a change of pen (old pen, new pen, date, animals moved), modal. Not
    // installed yet.
    std::function<void(const QString& loteViejo, const QString& loteNuevo, const QDate& fecha, int animales)>
        pPiensosTraspaso;
    // Register book (herd, maintenance). The rebuild of the working farm's standard book from its
    // first open sheet, inside the caller's unit: 0 rebuilt, 1 stopped before writing anything,
    // 2 failed (the caller undoes its unit); the messages (text, second text) are shown by the
    // caller once its unit has ended.
    std::function<int(const std::function<void(int valor, int maximo)>& progreso,
                      QList<QPair<QString, QString>>& mensajes)>
        pRegeneraLibro;
    // The menu dispatcher: runs a menu command as its button would (the shell installs it).
    std::function<void(long comando)> pEjecutaOpcion;
    // Tells the main window that the working farm's data shown by the session (its name)
    // changed, so that its caption shows them at once (the shell installs it).
    std::function<void()> pSesionCambiada;

    // The capture of the exit weights and prices of one animal and exit guide, modal.
    std::function<void(const QString& codigo, const QString& guiaBaja)> pCapturaPesosSalida;


    // Food-chain documents (registers). The food-chain information document of an exit, not
    // modal: the document number, the exit date (dd/mm/yyyy), the number of animals in words,
    // the mean age in months and the selection (registers installs it).
    std::function<void(const QString& numProvi, const QString& fechaBaja, const QString& numAnimales, int edadMedia,
                       const QString& elCodigo)>
        frmDocCadAlimenta;
    // The weights prompt of a bulk entry: the final weight and daily gain for the user to
    // confirm (ok false when left without saving).
    std::function<void(double& peso, double& ganancia, bool& ok)> pCapMasivaPesos;

    // The entry-cost grid of an entry's animals, modal: the collection comes with one item per
    // animal (ear tag and farm) and, after "Guardar", holds one item per animal and concept
    // with the entry's total amount; the grid imputes nothing (the entry's save does, in its
    // own unit). `idExp` is the farm of the concepts, `guia` the caption's guide, `clase` the
    // entry's classification. False when the grid was left without saving.
    std::function<bool(clsColeccion<clsGastosComunes>& coleccion, const QString& idExp, const QString& guia, int clase)>
        fPreparaGastosEntrada;
    // The reader-file picker of an entry grid (data exchange), modal: marks the items of the
    // collection read in the file chosen and gives back that file's name (empty when none).
    // While it is empty the entry windows' reader-file check is not offered.
    std::function<void(clsColeccion<clsM90>& coleccion, QString& fichero)> frmCompM90;
    // The reader-file picker of the pen transfer ("Lotes") and the mass treatment ("Tratam"),
    // modal: `crotales` brings the caller's tags (a short read may stand for one of them) and,
    // once a file is incorporated, holds the animals matched to its reads, in list order, each
    // once; ok true then, and the file's name in `codigoFichero` (filed into FicLotes or
    // FicTratam). The data exchange installs it.
    std::function<void(QStringList& crotales, bool& ok, const QString& tipo, QString& codigoFichero)> frmDatTerminal;
    // The ear-tag picker (census queries), modal: the census animals of the working farm whose
    // tag ends with `terminacion`; the tag chosen in `crotal`, `aceptado` true when one was.
    std::function<void(const QString& terminacion, QString& crotal, bool& aceptado)> frmEleccCrotal;

    // Hand-held pen changes (herd). Posts the pen-change file `fichero` of farm `idExp` on that
    // farm's handle: every record checked first, then all of them in one unit, the file deleted
    // after the commit; its messages are handed back in `avisos` for the window to show. `progreso`
    // hears each record posted (its number, the count and the ear tag). True when the file was
    // posted (or held no record).
    std::function<bool(clsConexionBD& fiches, const QString& idExp, const QString& fichero, QList<clsDialogo>& avisos,
                       const std::function<void(int hechos, int total, const QString& codigo)>& progreso)>
        pActualizaLotesPDA;

    // Backups (maintenance). At start, before any file of the data folder is opened: a restore of every
    // farm that did not end (its marker in the data folder's Restauracion) is undone, the replaced files
    // written back, and the user told; the folders of backups that did not end go (both back-ends).
    // What the user is to be told is added to `avisos`.
    std::function<void(const QString& carpetaDatos, clsAvisos& avisos)> pRecuperaRestauracion;
    // The working farm opened again as a change of farm opens it (the shell's windows install it,
    // and show why it did not): after a restore. False when it did not open; the connections in
    // force stay then.
    std::function<bool()> fReabreExplotacion;
};


clsEnganches& gEnganches();
