#include "framework/CriteriosListado.h"

#include <QDate>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
// A date typed as dd/mm/yyyy (completed from its short forms) written back; false when it is
// no date.
bool fFechaValida(QString& texto) {
    bool bien = false;
    pValidaFecha(texto, bien);
    return bien && fFechaDeTexto(texto).isValid();
}

// The year, month and day of a dd/mm/yyyy text, compared in that order.
int fComparaFechas(const QString& a, const QString& b) {
    const QDate x = fFechaDeTexto(a), y = fFechaDeTexto(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}
}  // namespace

clsCriteriosListado::clsCriteriosListado(QVector<clsGrupoCriterio> grupos, int campos) : m_grupos(std::move(grupos)) {
    mCampo = QStringList(QVector<QString>(campos).toList());
    mActivo = QVector<bool>(campos, true);
    mLongitud = QVector<int>(campos, 0);
    mToolTip = QStringList(QVector<QString>(campos).toList());
    for (const clsGrupoCriterio& g : m_grupos) {
        if (g.k >= 0 && g.k < campos) mLongitud[g.k] = 1;
        for (int i = g.k + 1; i <= g.k + g.n && i < campos; ++i) {
            mActivo[i] = false;
            mLongitud[i] = g.longitud;
        }
    }
}

const clsGrupoCriterio* clsCriteriosListado::fGrupoDe(int i) const {
    for (const clsGrupoCriterio& g : m_grupos)
        if (i >= g.k && i <= g.k + g.n) return &g;
    return nullptr;
}

QString clsCriteriosListado::fModo(int k) const {
    const QString m = mCampo.value(k).trimmed();
    return m.isEmpty() ? S("T") : m;
}

// ---- mode checks ----

bool clsCriteriosListado::fVerificaModo(int k, int n, const QString& modos, const char* mensaje, QString& salida) {
    QString& modo = mCampo[k];
    if (modo.trimmed().isEmpty()) modo = S("T");
    modo = modo.trimmed().toUpper();
    const auto pon = [&](int i, bool activo) {
        if (i >= mCampo.size()) return;
        if (!activo) mCampo[i].clear();
        mActivo[i] = activo;
    };
    if (modo == S("T")) {
        for (int i = k + 1; i <= k + n; ++i) pon(i, false);
    } else if (modo == S("D") && modos.contains(QLatin1Char('D'))) {
        for (int i = k + 1; i <= k + n; ++i) pon(i, i <= k + 2);
    } else if (modo == S("A") && modos.contains(QLatin1Char('A'))) {
        for (int i = k + 1; i <= k + n; ++i) pon(i, true);
    } else {
        salida = S(mensaje);
        return false;
    }
    if (modo != S("T")) mFoco = k + 1;
    return true;
}

void clsCriteriosListado::pVerifModoTA(int k, int n, QString& mensaje, bool& ok) {
    ok = fVerificaModo(k, n, S("TA"), "El campo debe ser T = Todos, A = Algunos", mensaje);
}

void clsCriteriosListado::pVerifModoTD(int k, int n, QString& mensaje, bool& ok) {
    ok = fVerificaModo(k, n, S("TD"), "El campo debe ser T = Todos, D = Desde", mensaje);
}

void clsCriteriosListado::pVerifModoTDA(int k, int n, QString& mensaje, bool& ok) {
    ok = fVerificaModo(k, n, S("TDA"), "El campo debe ser T = Todos, D = Desde, A = Algunos", mensaje);
}

// ---- value checks ----

bool clsCriteriosListado::fCompruebaValor(const clsGrupoCriterio& g, int i, bool hasta, QString& mensaje) {
    QString& valor = mCampo[i];
    if (g.propia) return g.propia(valor, hasta, mNomGen, mensaje);
    switch (g.comprobacion) {
    case clsGrupoCriterio::Maestro:
    case clsGrupoCriterio::Censo: {
        if (hasta && g.hastaLibre) return true;
        clsConexionBD& con = g.enTablas ? gConTablas() : gConFiches();
        QVariant v;
        QVariantList valores{valor.trimmed()};
        if (g.conGranja) valores << gConfiguracion().Explotacion.trimmed();
        if (con.fDameValorV(g.consulta, valores, v) && !v.isNull()) {
            mNomGen = g.rotulo + (g.comprobacion == clsGrupoCriterio::Censo ? valor.trimmed() : v.toString().trimmed());
            return true;
        }
        mensaje = hasta && !g.noExisteHasta.isEmpty() ? g.noExisteHasta : g.noExiste;
        return false;
    }
    case clsGrupoCriterio::Fecha:
        if (!fFechaValida(valor)) {
            mensaje = S("Formato de Fecha Invalido");
            mFoco = i;
            return false;
        }
        return true;
    case clsGrupoCriterio::Sexo:
        if (valor.trimmed().isEmpty() || !S("MH").contains(valor.trimmed())) {
            mensaje = S("Solo puede se M --> Macho o H --> Hembra");
            return false;
        }
        mNomGen = valor.trimmed() == S("M") ? S("SEXO : MACHO") : S("SEXO : HEMBRA");
        return true;
    case clsGrupoCriterio::Numero: {
        double numero = 0;
        if (!fNumeroTecleado(valor.trimmed(), numero)) {
            mensaje = hasta ? S("¡Este campo debe ser numérico") : S("¡Este campo debe ser numérico!");
            return false;
        }
        return true;
    }
    case clsGrupoCriterio::Contiene:
        mNomGen = S("CONTIENE : ") + valor;
        return true;
    case clsGrupoCriterio::Ninguna:
        return true;
    }
    return true;
}

void clsCriteriosListado::pVerifValorCriterio(int k, int i, int n, QString& mensaje, bool& ok) {
    ok = false;
    const clsGrupoCriterio* g = fGrupoDe(k);
    if (!g || i <= k || i > k + n || i >= mCampo.size()) {
        ok = true;
        return;
    }
    if (g->hoySiVacio && mCampo[i].trimmed().isEmpty()) mCampo[i] = QDate::currentDate().toString(S("dd/MM/yyyy"));
    const QString valor = mCampo[i].trimmed();
    if (!valor.isEmpty())
        for (int j = k + 1; j < i; ++j)
            if (mCampo[j].trimmed() == valor) {
                mensaje = S("No puede digitar dos veces el mismo campo");
                return;
            }
    if (valor.isEmpty()) {
        if (i == k + 1) {
            mensaje = S("Debe digitar por lo menos un campo");
            return;
        }
        for (int j = i + 1; j <= k + n && j < mCampo.size(); ++j) {
            mCampo[j].clear();
            mActivo[j] = false;
        }
        ok = true;
        return;
    }
    ok = fCompruebaValor(*g, i, false, mensaje);
}

void clsCriteriosListado::pVerifHastaCriterio(int i, QString& mensaje, bool& ok) {
    ok = false;
    const clsGrupoCriterio* g = fGrupoDe(i);
    if (!g || i <= g->k + 1 || i >= mCampo.size()) {
        ok = true;
        return;
    }
    QString& hasta = mCampo[i];
    const QString& desde = mCampo[i - 1];
    if (hasta.trimmed().isEmpty() && g->hoySiVacio) hasta = QDate::currentDate().toString(S("dd/MM/yyyy"));
    if (hasta.trimmed().isEmpty()) {
        hasta = desde;
        if (hasta.trimmed().isEmpty()) hasta = QString(qMax(1, mLongitud.value(i)), QLatin1Char('z'));
    }
    const auto refusa = [&](const char* texto) { mensaje = g->mensajeHasta.isEmpty() ? S(texto) : g->mensajeHasta; };
    if (g->hastaNumerico) {
        // codes that are numbers ("2" before "10"), read as the user types them
        if (fValorNumero(desde.trimmed()) > fValorNumero(hasta.trimmed())) {
            refusa("El Campo Hasta debe ser mayor al desde");
            return;
        }
        ok = true;
        if (!(g->hastaLibre && (g->comprobacion == clsGrupoCriterio::Maestro || g->comprobacion == clsGrupoCriterio::Censo)))
            ok = fCompruebaValor(*g, i, true, mensaje);
        return;
    }
    if (!fCompruebaValor(*g, i, true, mensaje)) return;
    if (g->comprobacion == clsGrupoCriterio::Fecha) {
        if (fComparaFechas(desde, hasta) > 0) {
            refusa("La Fecha Hasta debe ser mayor al desde");
            return;
        }
    } else if (g->comprobacion == clsGrupoCriterio::Numero) {
        double a = 0, b = 0;
        fNumeroTecleado(desde.trimmed(), a);
        fNumeroTecleado(hasta.trimmed(), b);
        if (a > b) {
            refusa("El Campo Hasta debe ser mayor al desde");
            return;
        }
    } else if (desde.trimmed() > hasta.trimmed()) {
        refusa("El Campo Hasta debe ser mayor al desde");
        return;
    }
    ok = true;
}

// ---- conditions ----

QString clsCriteriosListado::fLiteral(const clsGrupoCriterio& g, const QString& valor) const {
    if (g.comprobacion == clsGrupoCriterio::Fecha) return fFechaCrystal(fFechaDeTexto(valor));
    if (g.comprobacion == clsGrupoCriterio::Numero) {
        double numero = 0;
        fNumeroTecleado(valor, numero);
        return clsConexionBD::fNumeroSQL(numero);
    }
    return fEntreComillas(valor);
}

QVariant clsCriteriosListado::fValorSQL(const clsGrupoCriterio& g, const QString& valor) const {
    if (g.comprobacion == clsGrupoCriterio::Fecha) return fFechaDeTexto(valor);
    if (g.comprobacion == clsGrupoCriterio::Numero) {
        double numero = 0;
        fNumeroTecleado(valor, numero);
        return numero;
    }
    return valor;
}

void clsCriteriosListado::pFormulaCriterio(int k, int n, const QString& campo, QString& condicion) const {
    condicion.clear();
    const clsGrupoCriterio* g = fGrupoDe(k);
    if (!g || campo.isEmpty()) return;
    const QString modo = fModo(k);
    if (modo == S("D")) {
        condicion = S(" AND (") + campo + S(">=") + fLiteral(*g, mCampo.value(k + 1).trimmed()) + S(" AND ") + campo +
                    S("<=") + fLiteral(*g, mCampo.value(k + 2).trimmed()) + S(")");
        return;
    }
    if (modo != S("A")) return;
    QString terminos;
    for (int i = k + 1; i <= k + n; ++i) {
        const QString v = mCampo.value(i).trimmed();
        if (v.isEmpty()) break;
        QString termino;
        if (g->comprobacion == clsGrupoCriterio::Contiene)
            termino = campo + S(" LIKE ") + fEntreComillas(S("*") + v + S("*"));
        else if (terminos.isEmpty() && g->comprobacion == clsGrupoCriterio::Numero)
            termino = campo + S("=") + fLiteral(*g, v);
        else
            termino = campo + S(" =") + fLiteral(*g, v);
        terminos += (terminos.isEmpty() ? S(" AND (") : S(" OR ")) + termino;
    }
    if (!terminos.isEmpty()) condicion = terminos + S(")");
}

QString clsCriteriosListado::fCondicionesGrupos(std::initializer_list<int> grupos, QVariantList& valores) const {
    QString condiciones;
    for (int k : grupos) {
        const clsGrupoCriterio* g = fGrupoDe(k);
        QString condicion;
        pCondicionCriterio(k, g->n, g->campo, condicion, valores);
        condiciones += condicion;
    }
    return condiciones;
}

void clsCriteriosListado::pCondicionCriterio(int k, int n, const QString& columna, QString& condicion,
                                             QVariantList& valores, const QVariantList& valoresColumna) const {
    condicion.clear();
    const clsGrupoCriterio* g = fGrupoDe(k);
    if (!g || columna.isEmpty()) return;
    const QString modo = fModo(k);
    if (modo == S("D")) {
        const QString desde = mCampo.value(k + 1).trimmed(), hasta = mCampo.value(k + 2).trimmed();
        valores << valoresColumna << fValorSQL(*g, desde) << valoresColumna;
        if (g->comprobacion == clsGrupoCriterio::Fecha) {
            // the whole of the last day, whatever the time stored
            valores << fFechaDeTexto(hasta).addDays(1);
            condicion = S(" AND (") + columna + S(" >= ? AND ") + columna + S(" < ?)");
        } else {
            valores << fValorSQL(*g, hasta);
            condicion = S(" AND (") + columna + S(" >= ? AND ") + columna + S(" <= ?)");
        }
        return;
    }
    if (modo != S("A")) return;
    QStringList terminos;
    for (int i = k + 1; i <= k + n; ++i) {
        const QString v = mCampo.value(i).trimmed();
        if (v.isEmpty()) break;
        valores << valoresColumna;
        if (g->comprobacion == clsGrupoCriterio::Contiene) {
            // without regard to case, as the report formula's Like
            terminos << S("LOWER(") + columna + S(") LIKE LOWER(?) ESCAPE '\\'");
            valores << fPatronContiene(v);
        } else {
            terminos << columna + S(" = ?");
            valores << fValorSQL(*g, v);
        }
    }
    if (!terminos.isEmpty()) condicion = S(" AND (") + terminos.join(S(" OR ")) + S(")");
}

void clsCriteriosListado::pAyudaOpciones(const QString& ocasion, int i, QString& mensaje, bool& ok) {
    ok = true;
    const clsGrupoCriterio* g = fGrupoDe(i);
    if (!g || g->k != i || g->opciones.isEmpty()) return;
    if (ocasion == S("Load")) {
        mToolTip[i] = fAyudaOpciones(g->opciones);
    } else if (ocasion == S("GotFocus")) {
        mTipoAyuda = S("ALPHA");
        gParametrosAyuda = S("ALPHA") + g->opciones;
    } else if (ocasion == S("Verif")) {
        ok = fCompruebaOpcion(g->opciones, mCampo.value(i), mensaje);
    }
}

// ---- the window's check and focus ----

bool clsCriteriosListado::fVerificaCampo(int i, QString& mensaje) {
    mensaje.clear();
    mFoco = -1;
    if (i < 0 || i >= mCampo.size() || !mActivo[i]) return true;
    mCampo[i] = mCampo[i].toUpper();
    const clsGrupoCriterio* g = fGrupoDe(i);
    if (!g) return true;
    bool ok = true;
    if (i == g->k) {
        if (g->clase == clsGrupoCriterio::TDA) pVerifModoTDA(g->k, g->n, mensaje, ok);
        else if (g->clase == clsGrupoCriterio::TD) pVerifModoTD(g->k, g->n, mensaje, ok);
        else pVerifModoTA(g->k, g->n, mensaje, ok);
    } else if (i == g->k + 2 && fModo(g->k) == S("D")) {
        pVerifHastaCriterio(i, mensaje, ok);
    } else {
        pVerifValorCriterio(g->k, i, g->n, mensaje, ok);
    }
    return ok;
}

void clsCriteriosListado::pEntraCampo(int i) {
    const clsGrupoCriterio* g = fGrupoDe(i);
    if (!g || i == g->k || fModo(g->k) != S("A")) return;
    if (i + 1 <= g->k + g->n && i + 1 < mActivo.size()) mActivo[i + 1] = true;
}

QString clsCriteriosListado::fUneFormulaPar(const QString& primero, const QString& segundo) {
    if (segundo.isEmpty()) return primero;
    if (primero.isEmpty()) return segundo;
    QString a = primero;
    if (a.endsWith(QLatin1Char(')'))) a.chop(1);
    QString b = segundo;
    if (b.startsWith(S(" AND ("))) b = b.mid(6);
    return a + S(" OR ") + b;
}

QString clsCriteriosListado::fFormulaFinal(const QString& condiciones) {
    QString f = condiciones;
    while (!f.isEmpty() && f.back().isSpace()) f.chop(1);
    if (f.endsWith(S("And"), Qt::CaseInsensitive)) f.chop(3);
    f = f.mid(5);
    return f.trimmed();
}

clsGrupoCriterio fGrupoMaestro(int k, const QString& columna, const QString& tabla, const QString& rotulo,
                               const QString& noExiste) {
    using G = clsGrupoCriterio;
    return G{.k = k, .n = 4, .clase = G::TDA, .comprobacion = G::Maestro, .campo = columna,
             .consulta = QStringLiteral("SELECT Nombre FROM ") + tabla + QStringLiteral(" WHERE Codigo = ?"),
             .rotulo = rotulo, .noExiste = noExiste, .longitud = 4, .ayuda = QStringLiteral("Select * From ") + tabla,
             .tablaAyuda = tabla, .tipoHelp = 2};
}

clsGrupoCriterio fGrupoMaestro(int k, const char* columna, const char* tabla, const char* rotulo, const char* noExiste) {
    return fGrupoMaestro(k, QString::fromUtf8(columna), QString::fromUtf8(tabla), QString::fromUtf8(rotulo),
                         QString::fromUtf8(noExiste));
}

clsGrupoCriterio fGrupoFichero(int k, int n, clsGrupoCriterio::Clase clase, const char* tabla, const char* columna,
                               const char* condicion, const char* rotulo, const char* noExiste, int longitud,
                               const char* noExisteHasta) {
    using G = clsGrupoCriterio;
    const QString c = QString::fromUtf8(columna), t = QString::fromUtf8(tabla);
    return G{.k = k, .n = n, .clase = clase, .comprobacion = G::Censo, .campo = t + QStringLiteral(".") + c,
             .consulta = QStringLiteral("SELECT ") + c + QStringLiteral(" FROM ") + t + QStringLiteral(" WHERE ") + c +
                         QStringLiteral(" = ? AND ") + QString::fromUtf8(condicion) + QStringLiteral("IdExp = ?"),
             .enTablas = false, .conGranja = true, .rotulo = QString::fromUtf8(rotulo),
             .noExiste = QString::fromUtf8(noExiste), .noExisteHasta = QString::fromUtf8(noExisteHasta),
             .longitud = longitud};
}

QString fOpcionesTDA() { return QStringLiteral("T/A/D|DESCRIPCION|T|TODOS |A|ALGUNOS |D|DESDE|"); }
