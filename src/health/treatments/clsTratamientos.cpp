#include "health/treatments/clsTratamientos.h"

#include <QDateTime>
#include <QHash>
#include <QVector>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "health/prescriptions/Rutinas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Marker of the rows not yet numbered in the treatment book.
constexpr double kSinLibro = 9999999;

QString fAnimalMedicamento(const clsTratamientos& t) {
    return S("\nCrotal...: ") + t.mNumIden + S("\nMedicamento...: ") + t.mcodProd;
}

}  // namespace

struct clsSentenciasTratamiento {
    // A run binds the same few dates to every row: each text is read and converted for the
    // back-end once (a date made for binding costs more than the insert it goes into).
    QHash<QString, QDate> dias;
    QHash<QString, QVariant> valores;
    QString supresionDe;
    double supresionDias = -1;
    QVariant supresion;
    QDate fDia(const QString& texto) {
        auto i = dias.constFind(texto);
        if (i == dias.constEnd()) i = dias.insert(texto, fFechaDeTexto(texto));
        return *i;
    }
    QVariant fFecha(const clsConexionBD& con, const QString& texto) {
        auto i = valores.constFind(texto);
        if (i != valores.constEnd()) return *i;
        const QDate d = fDia(texto);
        QVariant v;
        if (!d.isValid()) v = QVariant(QMetaType(QMetaType::QString));
        else if (con.fMotor() == MotorBD::SQLite) v = d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
        else v = QDateTime(d, QTime(0, 0));
        return *valores.insert(texto, v);
    }
    // the statements of a run, by their texts (made for the farm's tables they name and for the
    // count of animals of a block), each kept prepared for the next block
    struct clsSentencia {
        QString texto;
        tSentenciaGuardada guardada;
    };
    QHash<QString, clsSentencia> sentencias;
    tSentenciaGuardada medicamentoGuardada;
    clsSentencia& fSentencia(const QString& clave, const std::function<QString()>& texto) {
        auto i = sentencias.find(clave);
        if (i == sentencias.end()) i = sentencias.insert(clave, {texto(), {}});
        return *i;
    }
    // the rows of the farm's treatments already there for the medicine and day of a list of
    // animals (bound as one value)
    // (one animal, the single capture, bound as itself)
    clsSentencia& fMismos(const clsConexionBD& con, const QString& tratamientos, bool uno) {
        return fSentencia(S(uno ? "m1|" : "m|") + tratamientos, [&] {
            // each animal of the list looked up by the table's key
            return S("SELECT NumIden FROM %1 WHERE %2 AND Medicamento = ? AND FechaTratamiento = ? AND IdExp = ?")
                .arg(tratamientos, uno ? S("NumIden = ?") : fEnListaSQL(con, S("NumIden")));
        });
    }
    // the treatment rows of a list of animals by one insert, the values of every row bound once
    clsSentencia& fInsercion(const clsConexionBD& con, const QString& tratamientos, bool uno) {
        return fSentencia(S(uno ? "i1|" : "i|") + tratamientos, [&] {
            const QString columnas = S("INSERT INTO %1 (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, "
                                       "Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, "
                                       "IdExp) ")
                                         .arg(tratamientos);
            if (uno) return columnas + S("VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            const QString t = fMarcaTipada(con, TipoMarca::Texto), n = fMarcaTipada(con, TipoMarca::Numero),
                          f = fMarcaTipada(con, TipoMarca::Fecha);
            return columnas + S("SELECT L.c, %1 FROM (%2) AS L")
                                  .arg(QStringList{t, f, n, t, t, n, t, f, n, n, f, t}.join(S(", ")), fListaTextosSQL(con));
        });
    }
    // one animal: whether the farm has its treatment of the medicine that day, whether it has
    // the prescription's purchase row, and the medicine's own figures, by one read of one row
    clsSentencia& fUno(const QString& tratamientos, const QString& compras) {
        return fSentencia(S("u|") + tratamientos, [&] {
            return S("SELECT CASE WHEN EXISTS (SELECT 1 FROM %1 WHERE NumIden = ? AND Medicamento = ? AND "
                     "FechaTratamiento = ? AND IdExp = ?) THEN 1 ELSE 0 END, CASE WHEN EXISTS (SELECT 1 FROM %2 WHERE "
                     "Receta = ? AND IdExp = ?) THEN 1 ELSE 0 END, CASE WHEN m.Codigo IS NULL THEN 0 ELSE 1 END, "
                     "m.Naturaleza, m.Proveedor, m.DiasEspera FROM (SELECT 1 AS Uno) AS u LEFT JOIN Medicamentos m "
                     "ON m.Codigo = ?")
                .arg(tratamientos, compras);
        });
    }
    clsSentencia& fCompra(const QString& compras) {
        return fSentencia(S("c|") + compras, [&] { return S("SELECT 1 FROM %1 WHERE Receta = ? AND IdExp = ?").arg(compras); });
    }
};

namespace {
// The values of a read through the connection's kept statements, a text that is none as a null.
QVariantList fValoresLectura(QVariantList valores) {
    for (QVariant& v : valores)
        if (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull()) v = QVariant();
    return valores;
}
// Whether a query gives a row, read through those statements; false on an error.
bool fHayFila(clsConexionBD& con, const QString& sql, const QVariantList& valores, tSentenciaGuardada& guardada,
              bool& hay) {
    hay = false;
    return con.fLeeFilas(sql, fValoresLectura(valores), guardada, [&hay](const clsFilaLeida&) {
        hay = true;
        return false;
    });
}
}  // namespace

void clsTratamientos::pAnotaError(const QString& mensaje) { m_avisos.pAnade(mensaje, S("ERROR"), Icono::Error); }

bool clsTratamientos::fDameNatuProv() {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConTablas().fDameMatriz(S("SELECT Naturaleza, Proveedor FROM Medicamentos WHERE Codigo = ?"), {mcodProd},
                                  filas, n)) {
        pAnotaError(S("Ocurrió un error en fDameNatuprov"));
        return false;
    }
    if (filas.isEmpty()) {
        pAnotaError(S("Código de Producto no exite fDamenatuPro"));
        return false;
    }
    mcodNatu = filas[0][0].toString();
    mcodProv = filas[0][1].toString();
    return true;
}

bool clsTratamientos::fDameDescripciones() {
    clsConexionBD& t = gConTablas();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!t.fDameMatriz(S("SELECT Descripcion FROM Medicamentos WHERE Codigo = ?"), {mcodProd}, filas, n)) return false;
    if (!filas.isEmpty()) m_desProduc = filas[0][0].toString();
    n = 1;
    if (!t.fDameMatriz(S("SELECT Descripcion FROM Naturaleza WHERE Codigo = ?"), {mcodNatu}, filas, n)) return false;
    if (!filas.isEmpty()) m_desNatu = filas[0][0].toString();
    n = 1;
    if (t.fDameMatriz(S("SELECT Nombre, AbrePostal, Direccion, Numero FROM Proveedor WHERE Codigo = ?"), {mcodProv},
                      filas, n) &&
        !filas.isEmpty()) {
        const auto& f = filas[0];
        m_desProv = f[0].toString() + S(". ") + f[1].toString() + QLatin1Char(' ') + f[2].toString() +
                    QLatin1Char(' ') + f[3].toString();
    }
    return true;
}

std::optional<bool> clsTratamientos::fEsta_en_Periodo_Supre(QString& fechaSupresion, double& diasEspera) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConTablas().fDameMatriz(S("SELECT DiasEspera FROM Medicamentos WHERE Codigo = ?"), {mcodProd}, filas, n) &&
        gConTablas().fUltimoError() != ErrorBD::Ninguno) {
        // no waiting days, no answer: a treatment is never taken as in or out of withdrawal blind
        pAnotaError(S("Ocurrió un error en la búsqueda de los días de supresión del medicamento ") + mcodProd);
        return std::nullopt;
    }
    if (!filas.isEmpty()) diasEspera = filas[0][0].toDouble();
    const QDate supresion = fFechaSupresion(fFechaDeTexto(mFecha), diasEspera);
    fechaSupresion = supresion.isValid() ? supresion.toString(S("dd/MM/yyyy")) : QString();
    const QDate fin = fFechaDeTexto(mFecFin);
    return fin.isValid() && supresion.isValid() && supresion >= fin;
}

bool clsTratamientos::fMismoTratam() {
    QString valor;
    clsConexionBD& f = gConFiches();
    if (f.fDameValor(S("SELECT 1 FROM Tratamientos WHERE NumIden = ? AND Medicamento = ? AND FechaTratamiento = ? "
                       "AND IdExp = ?"),
                     {mNumIden, mcodProd, fFechaParaBD(mFecha), fExplotacionActual()}, valor))
        return true;
    if (f.fUltimoError() != ErrorBD::Ninguno) pAnotaError(S("Ocurrió un error en la búsqueda mismo Tratam"));
    return false;
}

QString clsTratamientos::fExplotacionDeEstancia() {
    return fExplotacionesDeEstancia({mNumIden}, true).value(fClaveCodigo(mNumIden, MotorBD::PostgreSQL));
}

QHash<QString, QString> clsTratamientos::fExplotacionesDeEstancia(const QStringList& animales, bool todas) {
    clsConexionBD& f = gConFiches();
    if (!m_explotacionesLeidas) {
        m_explotacionesLeidas = true;
        QVector<QVector<QVariant>> filas;
        long n = 0;
        if (gConEmpresas().fDameMatriz(S("SELECT Id FROM Explotaciones"), filas, n))
            for (const auto& fila : filas) {
                const QString codigo = QStringLiteral("%1").arg(fila[0].toString().trimmed().toInt(), 2, 10, QLatin1Char('0'));
                if (!fCodigoExplotacionValido(codigo) || m_explotaciones.contains(codigo)) continue;
                // only farms whose schema is there
                const QString esquema = clsConexionBD::fEsquemaDeFichero(S("Fiches") + codigo + fExtensionBD());
                if (f.fExiste(S("SELECT 1 FROM pg_namespace WHERE nspname = ?"), {esquema})) m_explotaciones << codigo;
            }
    }
    QHash<QString, QString> r;
    if (m_explotaciones.isEmpty() || animales.isEmpty()) return r;
    // an installation of one farm: the stay, if any, is in the working farm, where the rows go anyway
    if (!todas && m_explotaciones.size() == 1 && m_explotaciones.first() == fExplotacionActual().trimmed()) return r;
    // every entry line of the animal on or before the treatment date whose exit line (an
    // entry without one leaves on 31/12/2050) is on or after it; the latest entry wins, and of
    // two entered that day (one farm left for another) the stay that goes on past it
    QStringList partes;
    QVariantList valores;
    const QVariant fecha = fFechaParaBD(mFecha);
    const QString lista = fListaTextosJSON(animales);
    for (const QString& codigo : m_explotaciones) {
        const QString h = fTablaDeExplotacion(codigo, S("HistGana"));
        partes << S("SELECT a.Codigo AS Codigo, a.IdExp AS IdExp, a.FechaAlta AS FechaAlta, COALESCE(b.FechaBaja, "
                    "CAST('2050-12-31' AS timestamp)) AS Salida FROM %1 a LEFT JOIN %1 b ON b.Codigo = a.Codigo "
                    "AND b.FechaAlta = a.FechaAlta AND b.GuiaAlta = a.GuiaAlta AND b.Alta_Baja = 'B' "
                    "WHERE a.Alta_Baja = 'A' AND %2 AND a.FechaAlta <= ? "
                    "AND COALESCE(b.FechaBaja, CAST('2050-12-31' AS timestamp)) >= ?")
                      .arg(h, fEnListaSQL(f, S("a.Codigo")));
        valores << lista << fecha << fecha;
    }
    const QString sql = partes.join(S(" UNION ALL ")) + S(" ORDER BY Codigo, FechaAlta DESC, Salida DESC");
    f.fLeeFilas(sql, fValoresLectura(valores), [&r](const clsFilaLeida& fila) {
        const QString clave = fClaveCodigo(fila.fTexto(0), MotorBD::PostgreSQL);
        if (!r.contains(clave)) r.insert(clave, fila.fTexto(1).trimmed());
        return true;
    });
    return r;
}

bool clsTratamientos::fAnadeTratam(bool mismaExplotacion) {
    int hechos = 0;
    return fAnadeTratamientos({mNumIden}, mismaExplotacion, hechos) && !m_repetido;
}

bool clsTratamientos::fAnadeTratamientos(const QStringList& animales, bool mismaExplotacion, int& hechos,
                                         const std::function<void(int)>& avance) {
    if (!m_sentencias) m_sentencias = std::make_shared<clsSentenciasTratamiento>();
    hechos = 0;
    m_repetido = false;
    m_medicamentoLeido = false;
    m_comprasVistas.clear();
    const int total = int(animales.size());
    while (hechos < total) {
        const int hasta = qMin(total, hechos + kBloqueTratamientos);
        if (!fAnadeBloque(animales, hechos, hasta, mismaExplotacion, hechos)) return false;
        if (avance) avance(hechos);
    }
    return true;
}

bool clsTratamientos::fLeeMedicamento(clsAvisos& avisos) {
    if (m_medicamentoLeido) return true;
    clsSentenciasTratamiento& sql = *m_sentencias;
    bool hay = false;
    double dias = 0;
    if (!gConTablas().fLeeFilas(S("SELECT Naturaleza, Proveedor, DiasEspera FROM Medicamentos WHERE Codigo = ?"),
                                fValoresLectura({mcodProd}), sql.medicamentoGuardada, [&](const clsFilaLeida& m) {
                                    hay = true;
                                    mcodNatu = m.fTexto(0);
                                    mcodProv = m.fTexto(1);
                                    dias = m.fNumero(2);
                                    return false;
                                })) {
        avisos.pAnade(S("Ocurrió un error en fDameNatuprov"), S("ERROR"), Icono::Error);
        return false;
    }
    if (!hay) {
        avisos.pAnade(S("Código de Producto no exite fDamenatuPro"), S("ERROR"), Icono::Error);
        return false;
    }
    pPonMedicamento(mcodNatu, mcodProv, dias);
    return true;
}

void clsTratamientos::pPonMedicamento(const QString& naturaleza, const QString& proveedor, double dias) {
    clsSentenciasTratamiento& sql = *m_sentencias;
    mcodNatu = naturaleza;
    mcodProv = proveedor;
    m_diasEspera = dias;
    // the withdrawal date, by the rule
    if (sql.supresionDe != mFecha || sql.supresionDias != dias) {
        const QDate supresion = fFechaSupresion(sql.fDia(mFecha), dias);
        sql.supresionDe = mFecha;
        sql.supresionDias = dias;
        sql.supresion = sql.fFecha(gConFiches(), supresion.isValid() ? supresion.toString(S("dd/MM/yyyy")) : QString());
    }
    m_medicamentoLeido = true;
}

QVariantList clsTratamientos::fValoresFila(const QString& farm, const QVariant& fecha, const QVariant& fin) const {
    return {mcodProd, fecha, m_diasEspera, mcodNatu, mcodProv, dCanti, mReceta, m_sentencias->supresion,
            kSinLibro, kSinLibro, fin, farm};
}

std::optional<bool> clsTratamientos::fAnadeUno(const QString& farm, const QString& tratamientos, const QString& compras) {
    clsSentenciasTratamiento& sql = *m_sentencias;
    clsConexionBD& f = gConFiches();
    // A unit of its own when the caller has none, and always on the server, where a refused
    // statement spoils the whole transaction. Inside the caller's unit on the embedded files a
    // refused statement leaves nothing behind and the caller's unit goes on: one write needs no
    // savepoint, the treatment row and its purchase row take one (below).
    std::optional<UnidadTrabajo> unidad;
    if (f.fMotor() == MotorBD::PostgreSQL || !f.fEnTransaccion()) {
        unidad.emplace(f);
        if (!unidad->fValida()) return std::nullopt;
    }
    const QVariant fecha = sql.fFecha(f, mFecha);
    clsSentenciasTratamiento::clsSentencia& lectura = sql.fUno(tratamientos, compras);
    bool leida = false, tratado = false, comprada = false, medicamento = false;
    QString naturaleza, proveedor;
    double dias = 0;
    const bool ok = f.fLeeFilas(lectura.texto, fValoresLectura({mNumIden, mcodProd, fecha, farm, mReceta, farm, mcodProd}),
                                lectura.guardada, [&](const clsFilaLeida& fila) {
                                    leida = true;
                                    tratado = fila.fEntero(0) != 0;
                                    comprada = fila.fEntero(1) != 0;
                                    medicamento = fila.fEntero(2) != 0;
                                    naturaleza = fila.fTexto(3);
                                    proveedor = fila.fTexto(4);
                                    dias = fila.fNumero(5);
                                    return false;
                                });
    // not read: the general way reads each part apart and says which one failed
    if (!ok || !leida) return std::nullopt;
    // the same animal, medicine and date in that farm: nothing is written
    if (tratado) {
        m_repetido = true;
        return true;
    }
    if (!medicamento) {
        pAnotaError(S("Código de Producto no exite fDamenatuPro"));
        return false;
    }
    pPonMedicamento(naturaleza, proveedor, dias);
    const QString compra = mReceta + QLatin1Char('|') + farm;
    if (!comprada && !unidad) unidad.emplace(f);
    const auto falla = [&](const clsErrorBD* error) {
        if (error) m_avisos.pAnadeErrorBD(*error);
        else pAnotaError(S("No se pudo incluir el registro ") + fAnimalMedicamento(*this));
        if (unidad) unidad->pAnula();
        return false;
    };
    // another farm's rows wait for that farm's writers (its book's generation) like its own
    if ((unidad && !unidad->fValida()) || !fBloqueaFichero(f, tratamientos)) return falla(nullptr);
    QVariantList valores = fValoresFila(farm, fecha, sql.fFecha(f, mFecFinTrat));
    valores.prepend(mNumIden);
    clsSentenciasTratamiento::clsSentencia& insercion = sql.fInsercion(f, tratamientos, true);
    if (!f.fEjecutaEnCache(insercion.texto, valores, insercion.guardada)) return falla(nullptr);
    // the first animal of the prescription in the farm makes its purchase row, numbered after
    // the farm's greatest under the unit's lock
    if (!comprada && !fNuevaCompraReceta(f, mReceta, fFechaParaBD(mFecAdq), mcodProd, farm, compras)) {
        const clsErrorBD error = fErrorConexion(f);
        return falla(&error);
    }
    if (unidad && !unidad->fConfirma()) {
        const clsErrorBD error = fErrorConexion(f);
        m_avisos.pAnadeErrorBD(error);
        return false;
    }
    m_comprasVistas.insert(compra);
    return true;
}

bool clsTratamientos::fAnadeBloque(const QStringList& animales, int desde, int hasta, bool mismaExplotacion,
                                   int& hechos) {
    clsSentenciasTratamiento& sql = *m_sentencias;
    clsConexionBD& f = gConFiches();
    const int n = hasta - desde;
    const MotorBD motor = f.fMotor();
    // the farm of each row: the working farm, or on the server the farm where the animal stood
    const QString actual = fExplotacionActual();
    QHash<QString, QString> estancias;
    if (f.fMotor() == MotorBD::PostgreSQL && !mismaExplotacion)
        estancias = fExplotacionesDeEstancia(animales.mid(desde, n), false);
    struct clsGranja {
        QString codigo, tratamientos, compras;
        QSet<QString> tratados;  // the animals the farm has with this medicine that day
        bool leida = true;
        QVector<int> cola;       // the rows to write, by their place in `animales`
    };
    QVector<clsGranja> granjas;
    QVector<int> granjaDe(n);
    for (int i = 0; i < n; ++i) {
        QString farm = estancias.value(fClaveCodigo(animales[desde + i], motor));
        if (farm.isEmpty()) farm = actual;
        int g = 0;
        while (g < granjas.size() && granjas[g].codigo != farm) ++g;
        if (g == granjas.size()) {
            clsGranja nueva;
            nueva.codigo = farm;
            nueva.tratamientos = fTablaDeExplotacion(farm, S("Tratamientos"));
            nueva.compras = fTablaDeExplotacion(farm, S("ComprasMedica"));
            granjas.append(nueva);
        }
        granjaDe[i] = g;
    }
    // one animal: its checks and its row by the fewest statements
    if (n == 1 && !granjas.first().tratamientos.isEmpty()) {
        const clsGranja& granja = granjas.first();
        mNumIden = animales[desde];
        m_repetido = false;
        if (const std::optional<bool> hecho = fAnadeUno(granja.codigo, granja.tratamientos, granja.compras)) {
            hechos = *hecho ? hasta : desde;
            return *hecho;
        }
        m_repetido = false;
    }
    const QVariant fecha = sql.fFecha(f, mFecha);
    // the same animal, medicine and date in that farm: nothing is written
    for (int g = 0; g < granjas.size(); ++g) {
        clsGranja& granja = granjas[g];
        if (granja.tratamientos.isEmpty()) continue;
        QStringList suyos;
        for (int i = 0; i < n; ++i)
            if (granjaDe[i] == g) suyos << animales[desde + i];
        const bool uno = suyos.size() == 1;
        clsSentenciasTratamiento::clsSentencia& mismos = sql.fMismos(f, granja.tratamientos, uno);
        granja.leida = f.fLeeFilas(mismos.texto,
                                   fValoresLectura({uno ? QVariant(suyos.first()) : QVariant(fListaTextosJSON(suyos)), mcodProd,
                                                    fecha, granja.codigo}),
                                   mismos.guardada, [&granja, motor](const clsFilaLeida& fila) {
                                       granja.tratados.insert(fClaveCodigo(fila.fTexto(0), motor));
                                       return true;
                                   });
    }
    // the walk in the animals' order: the checks of each row, the rows kept to be written
    clsAvisos avisos;
    int parada = -1;  // the first animal refused
    bool hayFilas = false;
    for (int i = 0; i < n; ++i) {
        clsGranja& granja = granjas[granjaDe[i]];
        mNumIden = animales[desde + i];
        m_repetido = false;
        const QString clave = fClaveCodigo(mNumIden, motor);
        if (!granja.tratamientos.isEmpty()) {
            if (!granja.leida)
                avisos.pAnade(S("Ocurrió un error en la búsqueda mismo Tratam"), S("ERROR"), Icono::Error);
            else if (granja.tratados.contains(clave)) {
                m_repetido = true;
                continue;
            }
        }
        // the medicine's own nature, supplier and waiting days
        if (!fLeeMedicamento(avisos)) {
            parada = i;
            break;
        }
        if (granja.tratamientos.isEmpty()) {
            avisos.pAnade(S("No se pudo incluir el registro ") + fAnimalMedicamento(*this), S("ERROR"), Icono::Error);
            parada = i;
            break;
        }
        // an animal twice in one run: its second row is already there
        granja.tratados.insert(clave);
        granja.cola << desde + i;
        hayFilas = true;
    }
    // the rows kept, by farm: one insert each, and the farm's purchase row for the prescription
    clsAvisos fallos;
    bool escritas = true;
    QStringList comprasNuevas;
    if (hayFilas) {
        UnidadTrabajo unidad(f);
        const QVariant fin = sql.fFecha(f, mFecFinTrat);
        for (int g = 0; escritas && g < granjas.size(); ++g) {
            const clsGranja& granja = granjas[g];
            if (granja.cola.isEmpty()) continue;
            mNumIden = animales[granja.cola.first()];
            // another farm's rows wait for that farm's writers (its book's generation) like its own
            if (!unidad.fValida() || !fBloqueaFichero(f, granja.tratamientos)) {
                fallos.pAnade(S("No se pudo incluir el registro ") + fAnimalMedicamento(*this), S("ERROR"), Icono::Error);
                escritas = false;
                break;
            }
            QStringList filas;
            filas.reserve(granja.cola.size());
            for (const int i : granja.cola) filas << animales[i];
            const bool uno = filas.size() == 1;
            QVariantList valores = fValoresFila(granja.codigo, fecha, fin);
            if (uno) valores.prepend(filas.first());
            else valores << fListaTextosJSON(filas);
            clsSentenciasTratamiento::clsSentencia& insercion = sql.fInsercion(f, granja.tratamientos, uno);
            if (!f.fEjecutaEnCache(insercion.texto, valores, insercion.guardada)) {
                fallos.pAnade(S("No se pudo incluir el registro ") + fAnimalMedicamento(*this), S("ERROR"), Icono::Error);
                escritas = false;
                break;
            }
            // at most one purchase row per prescription and farm: the first animal makes it
            const QString compra = mReceta + QLatin1Char('|') + granja.codigo;
            if (m_comprasVistas.contains(compra)) continue;
            bool hay = false;
            clsSentenciasTratamiento::clsSentencia& vista = sql.fCompra(granja.compras);
            if (!fHayFila(f, vista.texto, {mReceta, granja.codigo}, vista.guardada, hay)) {
                fallos.pAnadeErrorBD(fErrorConexion(f));
                escritas = false;
                break;
            }
            // the purchase number: the farm's greatest plus one, drawn under the unit's lock
            if (!hay && !fNuevaCompraReceta(f, mReceta, fFechaParaBD(mFecAdq), mcodProd, granja.codigo, granja.compras)) {
                fallos.pAnadeErrorBD(fErrorConexion(f));
                escritas = false;
                break;
            }
            comprasNuevas << compra;
        }
        if (escritas && !unidad.fConfirma()) {
            fallos.pAnadeErrorBD(fErrorConexion(f));
            escritas = false;
        }
        if (!escritas) unidad.pAnula();
    }
    if (escritas) {
        m_avisos.pAnade(avisos);
        for (const QString& c : comprasNuevas) m_comprasVistas.insert(c);
        hechos = parada < 0 ? hasta : desde + parada;
        return parada < 0;
    }
    if (n == 1) {
        m_avisos.pAnade(avisos);
        m_avisos.pAnade(fallos);
        hechos = desde;
        return false;
    }
    // a row of the block refused: the block again animal by animal, which stops at that row
    // with the notices it gives
    const int ultimo = parada < 0 ? hasta : desde + parada + 1;
    for (int i = desde; i < ultimo; ++i)
        if (!fAnadeBloque(animales, i, i + 1, mismaExplotacion, hechos)) return false;
    hechos = ultimo;
    return parada < 0;
}

bool clsTratamientos::fPideCantiRece(const QString& explotacion) {
    fDameDescripciones();
    const auto& dialogo = gEnganches().fCapCantiRecNew;
    if (!dialogo) return false;
    bRecetaPropuesta = false;
    dialogo(mcodProd, dCanti, mReceta, m_desProduc, mColegiado, mDps, mObserv, mExcep, mFecFinTrat, mFecha, mFecAdq,
            mcodProv, mFecRece, dEnvase, mPrimeraFechaAlta, explotacion, mDocum, bRecetaPropuesta);
    mFecRece = fDameFecCompra(mReceta, explotacion);
    if (mFecRece.isEmpty()) mFecRece = mFecAdq;
    return !mReceta.isEmpty() && dCanti != 0;
}

bool clsTratamientos::fTieneFechaSupresion(const QString& fechaSalida, bool mostrar) {
    clsConexionBD& f = gConFiches();
    QVector<QVector<QVariant>> leidas;
    long n = 0;
    // the stored withdrawal date, as the queries and the book read it; a row of an older file
    // that has none yet is judged by the rule from its own date and days
    const QString sql = S("SELECT FechaTratamiento, FecSupresion, Medicamento, Naturaleza, NumReceta, DiasSupresion "
                          "FROM Tratamientos WHERE NumIden = ? AND (%1 >= %2 OR FecSupresion IS NULL) "
                          "ORDER BY FechaTratamiento, Medicamento")
                            .arg(fDiaColumna(f, S("FecSupresion")), fDiaSQL(f));
    const QVariant salida = fFechaParaBD(fechaSalida);
    if (!f.fDameMatriz(sql, {mNumIden, salida}, leidas, n) && f.fUltimoError() != ErrorBD::Ninguno) {
        pAnotaError(S("Ocurrió un error en las busqueda de fechas de supresión"));
        return false;
    }
    const QDate dia = salida.toDate();
    QVector<QVector<QVariant>> filas;
    for (auto& fila : leidas) {
        if (fila[1].isNull()) {
            const QDate supresion = fFechaSupresion(fFechaDeValor(fila[0]), fila[5].toDouble());
            if (!supresion.isValid() || !dia.isValid() || supresion < dia) continue;
            fila[1] = supresion;
        }
        filas.append(fila);
    }
    if (filas.isEmpty()) return false;
    if (mostrar && !filas[0][0].isNull() && gEnganches().pMuesTratam) {
        QVector<QStringList> lista;
        for (const auto& fila : filas)
            lista.append({fTextoDeFechaBD(fila[0]), fTextoDeFechaBD(fila[1]), fila[2].toString(), fila[3].toString(),
                          fila[4].toString()});
        gEnganches().pMuesTratam(lista);
    }
    return true;
}

int clsTratamientos::fDameNumAni(const QString& explotacion) {
    const QString tabla = fTablaDeExplotacion(explotacion, S("Tratamientos"));
    if (tabla.isEmpty()) return 0;
    QString valor;
    if (!gConFiches().fDameValor(S("SELECT COUNT(*) FROM %1 WHERE NumReceta = ? AND IdExp = ?").arg(tabla),
                                 {mReceta, explotacion.trimmed()}, valor))
        return 0;
    return valor.toInt();
}

bool clsTratamientos::fReservaReceta(const QString& explotacion) {
    if (!bRecetaPropuesta || mReceta.trimmed().isEmpty()) return true;
    const QString recetas = fTablaDeExplotacion(explotacion, S("Recetas"));
    QString numero;
    if (recetas.isEmpty() || !fNumRecetaEnUnidad(gConFiches(), recetas, explotacion.trimmed(), mReceta.trimmed(), numero))
        return false;
    mReceta = numero;
    return true;
}

bool clsTratamientos::pAnadeReceta(const QString& explotacion) {
    m_recetaNueva = false;
    if (mColegiado.trimmed().isEmpty()) return true;
    const int animales = fDameNumAni(explotacion);
    if (animales == 0) return true;
    clsConexionBD& f = gConFiches();
    const QString recetas = fTablaDeExplotacion(explotacion, S("Recetas"));
    const QString farm = explotacion.trimmed();
    UnidadTrabajo unidad(f);
    auto falla = [&] {
        pAnotaError(f.fUltimaDescripcion() + S("\nInserción de Recetas"));
        return false;
    };
    if (recetas.isEmpty() || !unidad.fValida() || !fBloqueaFichero(f, recetas)) return falla();
    QString valor;
    if (f.fDameValor(S("SELECT 1 FROM %1 WHERE NumReceta = ? AND IdExp = ?").arg(recetas), {mReceta, farm}, valor)) {
        if (!f.fEjecuta(S("UPDATE %1 SET FecCompra = ?, Documento = ? WHERE NumReceta = ? AND IdExp = ?").arg(recetas),
                        {fFechaParaBD(mFecAdq), mDocum, mReceta, farm}))
            return falla();
    } else {
        if (f.fUltimoError() != ErrorBD::Ninguno) return falla();
        if (!f.fEjecuta(S("INSERT INTO %1 (NumReceta, Dps, Observaciones, Colegiado, NumAnimales, FecCompra, IdExp, "
                          "Fecha, Proveedor, Medicamento, Excepcional, Documento, Envases) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(recetas),
                        {mReceta, mDps, mObserv, mColegiado, animales, fFechaParaBD(mFecAdq), farm,
                         fFechaParaBD(mFecRece), mcodProv, mcodProd, mExcep, mDocum, dEnvase})) {
            pAnotaError(S("No se pudo incluir el registro de Recetas") + fAnimalMedicamento(*this));
            return false;
        }
        m_recetaNueva = true;
    }
    if (!unidad.fConfirma()) return falla();
    return true;
}

bool clsTratamientos::fCuentaAnimalesReceta(const QString& explotacion) {
    const QString recetas = fTablaDeExplotacion(explotacion, S("Recetas"));
    return !recetas.isEmpty() &&
           gConFiches().fEjecuta(S("UPDATE %1 SET NumAnimales = ? WHERE NumReceta = ? AND IdExp = ?").arg(recetas),
                                 {fDameNumAni(explotacion), mReceta, explotacion.trimmed()});
}

void clsTratamientos::pDamePoducFecTrat(bool& encontrado) {
    mcodProd.clear();
    mFecha.clear();
    encontrado = false;
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT Medicamento, FechaTratamiento FROM Tratamientos WHERE NumReceta = ? "
                                    "AND IdExp = ?"),
                                  {mReceta, fExplotacionActual()}, filas, n) ||
        filas.isEmpty())
        return;
    mcodProd = filas[0][0].toString();
    mFecha = fTextoDeFechaBD(filas[0][1]);
    encontrado = true;
}

void clsTratamientos::pBorraTratam(bool& hecho) {
    hecho = false;
    clsConexionBD& f = gConFiches();
    const QString explotacion = fExplotacionActual();
    UnidadTrabajo unidad(f);
    if (!unidad.fValida()) return;
    if (!f.fEjecuta(S("DELETE FROM Tratamientos WHERE NumIden = ? AND Medicamento = ? AND NumReceta = ? AND IdExp = ?"),
                    {mNumIden, mcodProd, mReceta, explotacion}))
        return;
    const int quedan = fDameNumAni(explotacion);
    const bool ok = quedan > 0
                        ? f.fEjecuta(S("UPDATE Recetas SET NumAnimales = ? WHERE NumReceta = ? AND IdExp = ?"),
                                     {quedan, mReceta, explotacion})
                        : f.fEjecuta(S("DELETE FROM Recetas WHERE NumReceta = ? AND IdExp = ?"), {mReceta, explotacion});
    if (ok) hecho = unidad.fConfirma();
}

QString clsTratamientos::fDameReceta(const QString& medicamento, const QString& fecha, const QString& explotacion,
                                     IPreguntas& preguntas) {
    clsConexionBD& f = gConFiches();
    const QString recetas = fTablaDeExplotacion(explotacion, S("Recetas"));
    const QDate limite = fFechaDeTexto(fecha);
    QVector<QVector<QVariant>> filas;
    long n = 1;
    // on or before the day: before the next one, whatever the time stored; of one day's, the
    // greatest number, the last the sequence gave
    const bool ok = !recetas.isEmpty() &&
                    f.fDameMatriz(S("SELECT NumReceta FROM %1 WHERE Medicamento = ? AND Fecha < ? AND IdExp = ? "
                                    "ORDER BY Fecha DESC, NumReceta DESC")
                                      .arg(recetas),
                                  {medicamento, limite.isValid() ? QVariant(limite.addDays(1)) : QVariant(), explotacion.trimmed()},
                                  filas, n);
    if (!ok) {
        m_avisos.pAnade(recetas.isEmpty() ? S("No se encuentra la explotación ") + explotacion : f.fUltimaDescripcion(),
                        S("Atención"), Icono::Aviso, S("fDameReceta"));
        return QString();
    }
    if (!filas.isEmpty()) return filas[0][0].toString();
    clsPregunta p;
    p.mensaje = S("Debe introducir el Nº de receta, ya que no tiene ninguan dada de alta, o desea que el "
                  "sistema la genere automáticamente (S/N)?");
    p.titulo = S("Atención");
    p.icono = Icono::Aviso;
    return preguntas.fPregunta(p) == Boton::Si ? S("AUT") : QString();
}

QString clsTratamientos::fDameFecCompra(const QString& receta, const QString& explotacion) {
    if (receta.isEmpty()) return QString();
    const QString recetas = fTablaDeExplotacion(explotacion, S("Recetas"));
    if (recetas.isEmpty()) return QString();
    QVariant valor;
    if (!gConFiches().fDameValorV(S("SELECT FecCompra FROM %1 WHERE NumReceta = ? AND IdExp = ?").arg(recetas),
                                  {receta, explotacion.trimmed()}, valor))
        return QString();
    return fTextoDeFechaBD(valor);
}
