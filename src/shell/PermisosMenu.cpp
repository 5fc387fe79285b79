/*
 * Applies the menu rights of the user's group and asks for the access code of restricted commands.
 * pCargaPermisosMenu decides whether rights apply to the farm; pAplicaPermisosMenu then walks
 * table Menu downwards from a starting entry and shows or hides entries through an installed
 * callback. The prompts use a second callback, and ask when Parametro holds an access code. Both
 * callbacks need installing beforehand: without them the menu stays as it is and a prompt counts
 * as an empty answer.
 */
#include "shell/PermisosMenu.h"

#include <QRegularExpression>
#include <QSet>

#include "common/AjustesInstalacion.h"
#include "common/Avisos.h"
#include "common/ClavesUsuario.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"

namespace {
FnMenuClasico& fMenuClasico() {
    static FnMenuClasico fn;
    return fn;
}
FnPideClave& fPideClave() {
    static FnPideClave fn;
    return fn;
}

void pMenuClasico(const QString& nombre, bool visible) {
    if (fMenuClasico()) fMenuClasico()(nombre, visible);
}

// An empty result stands alike for a cancelled prompt, an empty answer and no prompt installed;
// both callers treat it as a wrong code.
QString fPreguntaClave() {
    QString texto;
    if (!fPideClave()) return QString();
    if (!fPideClave()(QStringLiteral("Introduzca clave de Acceso"),
                      QStringLiteral("Atención acceso restringido"), QStringLiteral("*************"),
                      texto))
        return QString();
    return texto;
}

void pClaveIncorrecta(clsAvisos& avisos) {
    avisos.pAnade(QStringLiteral("¡¡Clave de Acceso incorreccta!!"), QStringLiteral("Atención"), Icono::Aviso);
}

void pErrorClave(const clsConexionBD& con, const QString& texto, clsAvisos& avisos) {
    avisos.pAnade(con.fUltimaDescripcion(), QStringLiteral("Atención"), Icono::Error, texto);
}

// The read of the rights that failed, told without the connection's own text.
void pErrorMenu(const clsConexionBD& con, clsAvisos& avisos) {
    avisos.pAnadeErrorBD(clsErrorBD::fCon(con.fUltimoError(), QString()));
}

const QString kSqlAcceso = QStringLiteral("select Descripcion from Parametro Where Codigo = 'AllowedAccess'");

// Whether the companies file keeps an access code (`hay`); false after a failed read, shown under
// `contexto`.
bool fLeeHayClave(clsConexionBD& con, const QString& contexto, bool& hay, clsAvisos& avisos) {
    // The error number is what tells a failed read from a missing code, so an earlier one must be
    // cleared first.
    con.pLimpiaError();
    hay = con.fExiste(kSqlAcceso);
    if (con.fUltimoError() == 0) return true;
    pErrorClave(con, contexto, avisos);
    return false;
}

void pAplica(const QString& menuPadre, bool activar, QSet<QString>& visitados, clsAvisos& avisos) {
    // These two characters become the column's suffix: group "07" reads column Grupo07.
    const QString grupo = gGrupoUsuario().left(2);
    if (!fGrupoValido(grupo)) return;
    clsConexionBD& con = gConEmpresas();
    QVector<QVector<QVariant>> filas;
    long n = 0;
    // The column name is built only from the two validated digits.
    const QString sql = QStringLiteral("SELECT Grupo") + grupo +
                        QStringLiteral(", ElMenu, MenuAnte, ElMenu FROM Menu WHERE MenuAnte = ? AND Empresa = ?");
    if (!con.fDameMatriz(sql, {menuPadre, gConfiguracion().Explotacion.trimmed()}, filas, n)) {
        if (con.fUltimoError() != 0) pErrorMenu(con, avisos);
        return;
    }
    for (const auto& fila : filas) {
        if (fila.size() < 2) continue;
        const QString permiso = fila.at(0).toString().toUpper();
        const QString menu = fila.at(1).toString();
        // Any value but N, an empty one included, allows the entry and its children are walked. N
        // hides the entry and leaves the branch below it unread.
        if (permiso != QLatin1String("N")) {
            // The callback gets the stored name without its first character, while the walk goes
            // on with the full name, as MenuAnte holds it. With activar false, allowed entries are
            // left as they are and just the refused ones are hidden.
            if (activar) pMenuClasico(menu.mid(1), true);
            const QString hijo = menu.trimmed();
            // an entry listed under itself, or a loop of entries, is walked once
            if (visitados.contains(hijo.toLower())) continue;
            // Kept in lower case, so that a loop whose names differ in capitals ends too.
            visitados.insert(hijo.toLower());
            pAplica(hijo, activar, visitados, avisos);
        } else {
            pMenuClasico(menu.mid(1), false);
        }
    }
}
}  // namespace

void pInstalaMenuClasico(FnMenuClasico fn) { fMenuClasico() = std::move(fn); }
void pInstalaPideClave(FnPideClave fn) { fPideClave() = std::move(fn); }

bool fGrupoValido(const QString& grupo) {
    // Exactly two digits pass: "07" does, "7" and "007" do not.
    static const QRegularExpression dos(QStringLiteral("^[0-9]{2}$"));
    return dos.match(grupo).hasMatch();
}

void pCargaPermisosMenu(bool activar, clsAvisos& avisos) {
    const QString g = gGrupoUsuario();
    // Compared as text, which for two digits is also the numeric order. Group "00" leaves here
    // with the menu untouched; a value such as "1a" lies within the range and is stopped by the
    // next test.
    if (g < QLatin1String("01") || g > QLatin1String("25")) return;
    if (!fGrupoValido(g.left(2))) return;
    if (fTextoEnBlanco(gConfiguracion().Explotacion)) {
        avisos.pAnade(QStringLiteral("Los datos del inicio de sesión son incorrectos. Elija empresa, "
                                     "cierre la aplicación y vuelva a intentarlo"),
                      QStringLiteral("ERROR"), Icono::Error);
        // "00" lies outside the range tested above, so a later load returns at once.
        gGrupoUsuario() = QStringLiteral("00");
        return;
    }
    clsConexionBD& con = gConEmpresas();
    con.pLimpiaError();
    const bool conPermisos = con.fExiste(
        QStringLiteral("SELECT  Codigo FROM Empresa WHERE Codigo = ? AND ProcesOpci17 = 'A1'"),
        {gConfiguracion().Explotacion.trimmed()});
    if (con.fUltimoError() != 0) {
        pErrorMenu(con, avisos);
        return;
    }
    // The rights are used for a farm whose ProcesOpci17 is 'A1'; for another farm the group
    // becomes "00" and no entry is changed.
    if (conPermisos)
        pAplicaPermisosMenu(QStringLiteral("Seed"), activar, avisos);
    else
        gGrupoUsuario() = QStringLiteral("00");
}

void pAplicaPermisosMenu(const QString& menuPadre, bool activar, clsAvisos& avisos) {
    // The starting entry counts as visited from the outset, in the trimmed lower-case form that
    // pAplica compares, so an entry leading back to it is not walked again.
    QSet<QString> visitados{menuPadre.trimmed().toLower()};
    pAplica(menuPadre, activar, visitados, avisos);
}

bool fPideClaveAccesoFija(clsAvisos& avisos) {
    clsConexionBD& con = gConEmpresas();
    bool hay = false;
    if (!fLeeHayClave(con, QStringLiteral("ExisAllowedAccess"), hay, avisos)) return false;
    // With no code kept, access is given without asking. A kept code just switches the prompt on
    // here: the answer is checked by fEsClaveAccesoFija, not against the stored value.
    if (!hay) return true;
    const QString texto = fPreguntaClave();
    if (!texto.isEmpty() && fEsClaveAccesoFija(texto)) return true;
    pClaveIncorrecta(avisos);
    return false;
}

bool fPideClaveAcceso(clsAvisos& avisos) {
    clsConexionBD& con = gConEmpresas();
    bool hay = false;
    if (!fLeeHayClave(con, QStringLiteral("AllowedAccess"), hay, avisos)) return false;
    if (!hay) return true;
    QString guardada;
    // A failed read ends here, before the user is asked for a code that could not be compared.
    if (!con.fDameValor(kSqlAcceso, guardada) && con.fUltimoError() != 0) {
        pErrorClave(con, QStringLiteral("AllowedAccess"), avisos);
        return false;
    }
    const QString texto = fPreguntaClave();
    bool correcta = false;
    if (!texto.isEmpty()) {
        // The form of the stored value picks the comparison: a digest is verified as one, other
        // non-empty text is compared directly.
        if (fEsResumenClave(guardada)) {
            correcta = fVerificaClave(texto, guardada);
        } else if (!guardada.isEmpty()) {
            // a code kept as typed by an older installation: checked, then kept as a digest
            correcta = fIgualesTiempoConstante(texto.toUtf8(), guardada.toUtf8());
            // After this write the next prompt takes the digest branch. Its result can be ignored:
            // when the write fails the stored text is unchanged and the same step is tried at the
            // next correct answer.
            if (correcta) pGrabaClaveAcceso(texto);
        }
    }
    if (correcta) return true;
    pClaveIncorrecta(avisos);
    return false;
}

bool pGrabaClaveAcceso(const QString& codigo) {
    // An empty code is refused because fPideClaveAcceso accepts no empty answer, so once stored it
    // could not be entered.
    if (codigo.isEmpty()) return false;
    clsConexionBD& con = gConEmpresas();
    const QString resumen = fResumenClave(codigo);
    // Updates the row when there is one and inserts it otherwise, so that saving a code again does
    // not add a second row.
    if (con.fExiste(kSqlAcceso))
        return con.fEjecuta(QStringLiteral("UPDATE Parametro SET Descripcion = ? WHERE Codigo = 'AllowedAccess'"),
                            {resumen});
    return con.fEjecuta(QStringLiteral("INSERT INTO Parametro (Codigo, Descripcion) VALUES ('AllowedAccess', ?)"),
                        {resumen});
}
