/*
 * Checks and completes the seventeen texts of a dam's associated codes one field at a time, then
 * writes them as one CodAsoc row. fVerificaCampo changes the caller's list in place, and fColumna
 * turns a field number into the column that fGraba fills. fGraba applies none of the rules itself,
 * so a caller has to run fVerificaCampo on the fields and fTieneCodigoActual on the row before
 * saving. No state is kept between calls: the working farm comes from the global configuration and
 * the data from the global connections. The functions at the end build and open the window's own
 * selection of rows.
 */
#include "breeding/CodigosAsociados.h"

#include <QDate>
#include <QVariant>

#include "book/ServiciosLibro.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TextoFuente.h"

namespace CodigosAsociados {

namespace {

QString fExplotacion() { return gConfiguracion().Explotacion.trimmed(); }
QString fHoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

const QString kSinCodigoAsociado = S("Este campo no se puede rellenar sin haber digitado su código asociado");
const QString kFechaIncorrecta = S("Formato de Fecha Incorrecto");

// The main code of another row of the farm that holds `codigo` in one of its four code columns
// (the row of `salvo` left out when it is given) in `principal`, empty when none does; false when
// the rows could not be read (a read that fails is no proof that no dam carries the code).
bool fFilaQueLoTiene(const QString& codigo, const QString& salvo, QString& principal) {
    principal.clear();
    // Only the four associated columns are searched; a main Codigo equal to the text does not
    // count as a match here.
    QString sql = S("SELECT Codigo FROM CodAsoc WHERE IdExp = ? AND (Codigo01 = ? OR Codigo02 = ? OR Codigo03 = ? OR "
                    "Codigo04 = ?)");
    QVariantList valores{fExplotacion(), codigo, codigo, codigo, codigo};
    if (!salvo.isEmpty()) {
        sql += S(" AND Codigo <> ?");
        valores << salvo;
    }
    clsConexionBD& con = gConFiches();
    if (!con.fDameValor(sql, valores, principal)) {
        principal.clear();
        // No row and a failed read both end here, and only the connection's error number tells
        // them apart. With error 0 the result is true and `principal` is empty, which callers take
        // as "the code is free".
        return con.fUltimoError() == 0;
    }
    principal = principal.trimmed();
    return true;
}

// Whether some farm's census holds the ear tag, every farm searched (false, with the reason in
// `error`, when a farm's file cannot be read).
bool fEnAlgunCenso(const QString& codigo, QString& error) { return !fBuscaExplotacionCrotal(codigo, false, error).isEmpty(); }

// A date field completed in place; false when it is no date.
bool fCompletaFecha(QString& texto) {
    bool ok = true;
    pValidaFecha(texto, ok);
    return ok;
}

// Sets the message and yields the refusal in one expression, so that each check can leave with a
// single return.
Verificacion fFalla(QString& mensaje, const QString& texto) {
    mensaje = texto;
    return Verificacion::Rechazado;
}

}  // namespace

// Field 7, for example, is in group (7 + 3) / 4 = 2 at position (7 - 1) % 4 = 2, which gives
// Causa02. A number outside 0 to 16 gives an empty name.
QString fColumna(int campo) {
    if (campo == 0) return S("Codigo");
    if (campo < 1 || campo > UltimoCampo) return QString();
    const QString n = S("0") + QString::number(fGrupo(campo));
    switch ((campo - 1) % 4) {
    case 0: return S("Codigo") + n;
    case 1: return S("FechaCambio") + n;
    case 2: return S("Causa") + n;
    default: return S("Actual") + n;
    }
}

bool fRegistraTabla(QString& error) {
    error.clear();
    const clsTablaDecl* t = fTablaDeclarada(S("CodAsoc"));
    // An undeclared table, a declaration without a catalogue row and a failed insert all lead to
    // the same message.
    if (t && !t->catalogo.vacia() && fInsertaFilaCatalogo(t->catalogo)) return true;
    error = S("Ocurrió un error al iniciar la Tabla de Códigos Asociados. Contacte con su Proveedor");
    return false;
}

Verificacion fVerificaCampo(QStringList& campos, int campo, bool nueva, const QString& ocasion, QString& mensaje,
                            QString& errorLectura) {
    mensaje.clear();
    errorLectura.clear();
    while (campos.size() < NumCampos) campos << QString();
    if (campo < 0 || campo > UltimoCampo) return Verificacion::Aceptado;
    // Taken only after the list has been padded: the index must exist, and appending later could
    // move the elements and leave this reference dangling.
    QString& texto = campos[campo];
    const QString principal = campos[0].trimmed();

    if (campo == 0) {
        if (texto.trimmed().isEmpty()) return fFalla(mensaje, S("Este campo no puede ser vacio"));
        if (!nueva) return Verificacion::Aceptado;
        texto = texto.toUpper();
        const QString codigo = texto.trimmed();
        // An empty search result may also mean that a census could not be read; `errorLectura`
        // then carries the reason along with the refusal.
        if (!fEnAlgunCenso(codigo, errorLectura)) return fFalla(mensaje, S("Código no existe"));
        if (gConFiches().fExiste(S("SELECT Codigo FROM CodAsoc WHERE Codigo = ? AND IdExp = ?"), {codigo, fExplotacion()}))
            return fFalla(mensaje, S("Código ya dado de Alta."));
        // A false from fExiste does not prove that the code is new, so the error number is looked
        // at before accepting it.
        if (gConFiches().fUltimoError() != 0) return fFalla(mensaje, fTextoErrorConexion(gConFiches()));
        return Verificacion::Aceptado;
    }

    const int grupo = fGrupo(campo);
    const QString codigoGrupo = campos[fCampoCodigo(grupo)].trimmed();
    switch ((campo - 1) % 4) {
    case 0: {  // the code
        const QString codigo = texto.trimmed();
        if (grupo == 1) {
            if (codigo.isEmpty()) return fFalla(mensaje, S("Este Código es Obligatorio"));
            // On a stored row the first code only has to be filled; the search for other holders
            // is made for new rows.
            if (!nueva) return Verificacion::Aceptado;
            QString otro;
            if (!fFilaQueLoTiene(codigo, QString(), otro))
                return fFalla(mensaje, fTextoErrorConexion(gConFiches()));
            if (!otro.isEmpty()) return fFalla(mensaje, S("Codigo Asociado con Nº ") + otro.trimmed());
            return Verificacion::Aceptado;
        }
        if (codigo.isEmpty())
            return ocasion == QLatin1String("LostFocus") ? Verificacion::PideAceptar : Verificacion::Aceptado;
        for (int k = 1; k <= 3; ++k) {
            const int otro = fCampoCodigo(k);
            if (otro != campo && campos[otro].trimmed() == codigo) return fFalla(mensaje, S("Codigo ya introducido"));
        }
        QString otro;
        // A stored row is left out of the search by its main code, since its own saved codes would
        // otherwise be reported as taken.
        if (!fFilaQueLoTiene(codigo, nueva ? QString() : principal, otro))
            return fFalla(mensaje, fTextoErrorConexion(gConFiches()));
        if (!otro.isEmpty()) return fFalla(mensaje, S("Codigo Asociado con Nº ") + otro.trimmed());
        return Verificacion::Aceptado;
    }
    case 1: {  // the date of the change
        // Filled in before the checks below, so today's date passes through the same validation as
        // a typed one.
        if (texto.trimmed().isEmpty() && !codigoGrupo.isEmpty()) texto = fHoy();
        if (grupo > 1 && !texto.trimmed().isEmpty() && codigoGrupo.isEmpty())
            return fFalla(mensaje, kSinCodigoAsociado);
        if (!fCompletaFecha(texto)) return fFalla(mensaje, kFechaIncorrecta);
        return Verificacion::Aceptado;
    }
    case 2:  // the reason
        if (!texto.trimmed().isEmpty() && codigoGrupo.isEmpty())
            return fFalla(mensaje, S("Este campo no se puede rellenar sin haber digitado una codigo"));
        return Verificacion::Aceptado;
    default: {  // the mark of the code in use
        texto = texto.toUpper();
        const bool conFecha = !campos[fCampoFecha(grupo)].trimmed().isEmpty();
        const QString marca = texto.trimmed();
        // `marca` keeps what was typed while `valor` is read again after this fill. An empty mark
        // beside a date therefore becomes "N" and passes the S/N check, without counting as a mark
        // typed by the user.
        if (marca.isEmpty() && conFecha) texto = S("N");
        if (grupo > 1 && !marca.isEmpty() && !conFecha)
            return fFalla(mensaje, S("Este campo no se puede rellenar sin haber digitado una fecha"));
        const QString valor = texto.trimmed();
        if (!valor.isEmpty() && valor != QLatin1String("S") && valor != QLatin1String("N"))
            return fFalla(mensaje, S("Debe ser S -> Si ó N -> No"));
        if (valor == QLatin1String("S"))
            for (int k = 1; k < grupo; ++k)
                if (campos[fCampoActual(k)].trimmed().toUpper() == QLatin1String("S"))
                    return fFalla(mensaje, S("No puede tener dos códigos asociados activos."));
        return Verificacion::Aceptado;
    }
    }
}

bool fTieneCodigoActual(const QStringList& campos) {
    // value() returns an empty text past the end of the list, so a list shorter than seventeen
    // fields is simply read as having no mark there.
    for (int k = 1; k <= 4; ++k)
        if (campos.value(fCampoActual(k)).trimmed().toUpper() == QLatin1String("S") &&
            !campos.value(fCampoCodigo(k)).trimmed().isEmpty())
            return true;
    return false;
}

bool fGraba(const QStringList& campos, bool nueva, int& error, QString& descripcion) {
    error = 0;
    descripcion.clear();
    const QString principal = campos.value(0).trimmed();
    QStringList columnas;
    QVariantList valores;
    for (int campo = 1; campo <= UltimoCampo; ++campo) {
        const QString texto = campos.value(campo).trimmed();
        columnas << fColumna(campo);
        if ((campo - 1) % 4 == 1) {
            // Only a complete dd/MM/yyyy text becomes a date. An empty or different text is stored
            // as a null of date type, with no error raised, so short dates must have been
            // completed by fVerificaCampo first.
            const QDate fecha = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
            valores << (fecha.isValid() ? QVariant(fecha) : QVariant(QMetaType::fromType<QDate>()));
        } else {
            valores << texto;
        }
    }
    clsConexionBD& con = gConDatos();
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        // A stored row is replaced by deleting it and inserting it again. Both statements share
        // the unit of work, so a failed insert does not cost the old row.
        if (ok && !nueva)
            ok = con.fEjecuta(S("DELETE FROM CodAsoc WHERE Codigo = ? AND IdExp = ?"), {principal, fExplotacion()});
        if (ok) {
            QStringList marcas;
            // Sixteen field columns plus the main code and the farm make eighteen marks. The
            // values must keep the order of the INSERT: Codigo, fields 1 to 16, IdExp.
            for (int i = 0; i < columnas.size() + 2; ++i) marcas << S("?");
            QVariantList todos{principal};
            todos << valores << fExplotacion();
            ok = con.fEjecuta(S("INSERT INTO CodAsoc (Codigo, %1, IdExp) VALUES (%2)")
                                  .arg(columnas.join(S(", ")), marcas.join(S(", "))),
                              todos);
        }
        // The error of a failed statement is picked up here, while the unit is still open. The
        // second check below covers a commit that fails after the statements went well.
        if (!ok) {
            error = con.fUltimoError();
            descripcion = con.fUltimaDescripcion();
        }
        ok = ok && unidad.fConfirma();
        if (!ok && error == 0) {
            error = con.fUltimoError();
            descripcion = con.fUltimaDescripcion();
        }
    }
    return ok;
}

}  // namespace CodigosAsociados

QString fSqlAyudaHembras(const QString& idExp) {
    return QStringLiteral("SELECT * FROM Ganado Where Macho = 'H' and idExp = ") + fEntreComillas(idExp);
}

QString fSeleccionCodAsoc(const QString& elCodigo) {
    // Any text without the word "where" is replaced, so the result always has a clause that
    // fConsultaCodAsoc can extend with And.
    if (!elCodigo.contains(QStringLiteral("where"), Qt::CaseInsensitive)) return QStringLiteral(" Where Codigo Is NULL ");
    return elCodigo;
}

QString fConsultaCodAsoc(const QString& elCodigo, const QString& idExp) {
    // `elCodigo` must already contain its Where, as fSeleccionCodAsoc ensures. And binds tighter
    // than Or, so a selection with alternatives needs parentheses for the farm condition to cover
    // all of them.
    return QStringLiteral("Select * From CodAsoc ") + elCodigo + QStringLiteral(" And IdExp = ") + fEntreComillas(idExp);
}

bool fAbreCodAsoc(clsTablaBD& tabla, const QString& elCodigo, const QString& idExp) {
    tabla.mBaseDatos = &gConDatos();
    tabla.mBaseDatosEmpresas = &gConEmpresas();
    tabla.mTabla = QStringLiteral("CodAsoc");
    tabla.mSQL = fConsultaCodAsoc(elCodigo, idExp);
    tabla.mModoApertura = 0;
    return tabla.fAbre();
}
