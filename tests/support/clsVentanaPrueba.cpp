/*
 * Builds a form over one table and lets a test steer its checks and lookups through public fields.
 * The constructor lays out the bars and one field per column; pCarga, called afterwards, opens the
 * table and starts the form. From then on the framework asks LPVerifCampo whether a field is valid
 * and fAyudaCampo what help it offers. The field settings default to -1, which matches no index,
 * so an untouched window only refuses an empty first field.
 */
#include "clsVentanaPrueba.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"

// columnas needs at least one name: the first is also the ORDER BY column, and an empty list would
// leave that clause without one.
clsVentanaPrueba::clsVentanaPrueba(const QString& nombre, clsConexionBD& conexion, const QString& tabla,
                                   const QStringList& columnas, bool navegacion)
    : clsVentanaDatos(nombre), m_con(conexion), m_tabla(tabla), m_orden(columnas.value(0)) {
    pCreaBarras({0, 1, 2, 3, 4, 6, 7}, navegacion);
    auto* formulario = new QFormLayout(Fondo);
    for (const QString& c : columnas) {
        // Labels and fields are added in the same pass, so index 1 in a setting such as
        // mCampoFalla means the second column.
        auto* etiqueta = new QLabel(c, Fondo);
        Label.append(etiqueta);
        formulario->addRow(etiqueta, fAnadeCampo(c));
    }
    pCierraCampos();
}

void clsVentanaPrueba::pCarga() {
    mAbierta = fAbreTablaBDModo2(rs, m_con, gConEmpresas(),
                                 QStringLiteral("SELECT * FROM ") + m_tabla + QStringLiteral(" ORDER BY ") + m_orden,
                                 m_tabla);
    // rs can be null when the table did not open; the form is started all the same, and mAbierta
    // tells the test which happened.
    if (rs) rs->pPrimero();
    pIniciaForm(this, 4000, 6000);
    // If starting the form leaves it in add mode, that mode is cancelled, so the test does not
    // begin on a new record.
    if (fTieneBit(Tag, EstadoTag::Alta)) pModoCancelar(this);
}

// Ack is only ever set to false; on a passing check it keeps the caller's value. Each failure
// returns at once, so one check shows at most one message, and an empty first field gets the
// empty-field message even when mCampoFalla is 0.
void clsVentanaPrueba::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    mVerificados << Tipo + QLatin1Char(':') + QString::number(Index);
    // Checks made while loading are recorded but cannot fail.
    if (Tipo == QLatin1String("Carga")) return;
    if (Index == 0 && Campo[0]->text().trimmed().isEmpty()) {
        Ack = false;
        fMuestraMensaje(QStringLiteral("Este campo no puede ser vacio"), QStringLiteral("ERROR"), Icono::Error,
                        QString(), QString(), Boton::Aceptar);
        return;
    }
    if (Index == mCampoFalla) {
        Ack = false;
        fMuestraMensaje(QStringLiteral("Dato incorrecto"), QStringLiteral("ERROR"), Icono::Error, QString(),
                        QString(), Boton::Aceptar);
        // The focus moves to the wrong field only in the save check, not in the others.
        if (Tipo == QLatin1String("Actua")) Campo[Index]->setFocus();
        return;
    }
    // Reached only by a field that passed, so a refused one does not set the pending message.
    if (Tipo == QLatin1String("Actua") && !mPendiente.isEmpty()) gMensajePendiente = mPendiente;
}

bool clsVentanaPrueba::fAyudaCampo(int Index) {
    // No return here: the filter can be combined with any of the helps below on the same field.
    if (Index == mCampoNumerico) mTipoFiltro = QStringLiteral("N");
    if (Index == mCampoOpciones) {
        TipoAyuda = QStringLiteral("ALPHA");
        // The parameter text repeats the help type in front of its data: options "AB" give
        // "ALPHAAB". The result is false because true is kept for the SQL lookup at the end.
        gParametrosAyuda = QStringLiteral("ALPHA") + mOpciones;
        return false;
    }
    if (Index == mCampoFecha) {
        TipoAyuda = QStringLiteral("CALENDAR");
        gParametrosAyuda = QStringLiteral("CALENDAR") + Campo[Index]->text();
        return false;
    }
    if (Index != mCampoAyuda) return false;
    SQLAyuda = mSQLAyuda;
    TablaAyuda = mTablaAyuda;
    TipoHelp = mTipoHelp;
    return true;
}
