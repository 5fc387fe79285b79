/*
 * Specialises the catalogue form for entering one temporary cost or income. The flag given to the
 * constructor picks both the texts of fDefinicion and the m_clase passed to the queries and to the
 * save. LPVerifCampo normalises and checks one field and fills the fields that depend on it.
 * pGuarda runs that check over the fields in order, then hands the row to fGuardaTemporal, so the
 * order of the fields is part of the logic.
 */
#include "economics/ui/frmMantGastoTemporal.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "economics/ConceptosGastos.h"
#include "economics/GastosTemporales.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "framework/ui/CuerpoConsulta.h"

namespace {
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }
// These values index Campo, so they must follow the order in which fDefinicion appends to
// d.campos.
enum { kCodigo, kFecha, kImporte, kGrupo, kSubGrupo, kNumReg };

QLabel* fNombre(const char* nombre) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(nombre));
    l->setMinimumWidth(120);
    return l;
}
}  // namespace

// m_clase is a reference to what fClaseTemporal returns, so that object must outlive the window.
frmMantGastoTemporal::frmMantGastoTemporal(bool ingresos, QWidget* parent)
    : clsFichaCatalogo(fDefinicion(ingresos), parent), m_clase(fClaseTemporal(ingresos)) {
    lblGasto = fNombre("lblGasto");
    lblGrupo = fNombre("lblGrupo");
    lblSubGrupo = fNombre("lblSubGrupo");
    pPonJunto(kCodigo, lblGasto);
    pPonJunto(kGrupo, lblGrupo);
    pPonJunto(kSubGrupo, lblSubGrupo);
}

// Static because its result is an argument of the base constructor, when no member of this class
// exists yet.
clsDefFicha frmMantGastoTemporal::fDefinicion(bool ingresos) {
    clsDefFicha d;
    d.ventana = ingresos ? S("frmMantIngresoTemporal") : S("frmMantGastoTemporal");
    d.caption = ingresos ? S("Imputación de Ingresos Temporales") : S("Imputación de Gastos Temporales");
    d.titulo = ingresos ? S("Mantenimiento de Ingresos Temporales") : S("Mantenimiento de Gastos Temporales");
    d.comentario = ingresos ? S("Introduzca los Datos de los Ingresos") : S("Introduzca los Datos de los Gastos ");
    d.tabla = fClaseTemporal(ingresos).tabla;
    d.contexto = d.caption;
    d.alto = 4050;
    d.ancho = 5400;
    d.deLaExplotacion = true;
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    d.focoAlFallar = true;
    clsDefCampo importe = fDefCampo(S("Importe"), S("Importe....:"), 0);
    importe.filtro = S("N");
    // Read-only because the save assigns the record number; nobody types it.
    clsDefCampo numReg = fDefCampo(S("NumReg"), S("Nº de Registro...:"), 0);
    numReg.soloLectura = true;
    d.campos << fDefCampo(S("Codigo"), S("Código...............:"), 4, false, true)
             << fDefCampo(S("Fecha"), S("Fecha................:"), 10) << importe
             << fDefCampo(S("Grupo"), ingresos ? S("Grupo Ingreso....:") : S("Grupo Gasto.......:"), 4, false, true)
             << fDefCampo(S("SubGrupo"), S("Sub Grupo.........:"), 4, false, true) << numReg;
    return d;
}

void frmMantGastoTemporal::pIniciaExtra() {
    Campo[kNumReg]->setEnabled(false);
    lblGasto->clear();
    lblGrupo->clear();
    lblSubGrupo->clear();
}

void frmMantGastoTemporal::pCargaExtra() { Campo[kNumReg]->setEnabled(false); }

// Returns false for the fields without a help list: date, amount and record number. The filter is
// set on every call, so the numeric one of the amount does not linger on the next field.
bool frmMantGastoTemporal::fAyudaCampo(int Index) {
    mTipoFiltro = Index == kImporte ? S("N") : QString();
    const QString farm = fFarm();
    switch (Index) {
    case kCodigo: return fPonAyuda(*this, fAyudaConceptosTemporales(m_clase, farm), m_clase.conceptos, 3);
    case kGrupo: return fPonAyuda(*this, fAyudaGruposTemporales(farm), S("GrupoGastos"), 3);
    case kSubGrupo: return fPonAyuda(*this, fAyudaSubgruposTemporales(farm), S("SubGrupoGastos"), 3);
    default: return false;
    }
}

// Ack starts as true and is handed to pFalla on a refusal; pGuarda stops at the first field that
// comes back false. Tipo is "Actua" when the call comes from the save.
void frmMantGastoTemporal::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const QString farm = fFarm();
    switch (Index) {
    case kCodigo: {
        c->setText(c->text().toUpper());
        QString nombre, grupo;
        if (!fConceptoConGrupo(m_clase.conceptos, c->text().trimmed(), farm, nombre, grupo)) {
            lblGasto->clear();
            pFalla(Tipo, Index, S("Codigo no existe"), Ack);
            return;
        }
        lblGasto->setText(nombre.trimmed().toUpper());
        // Despite its name, `grupo` holds the concept's subgroup. The chain runs from concept to
        // subgroup to group: the subgroup goes into its field, and the lookup by it gives the
        // group. This also runs on saving, so the concept's subgroup replaces one chosen by hand.
        // When the lookup finds nothing, the group field and both labels keep what they had.
        pPonTexto(kSubGrupo, grupo.trimmed());
        // the subgroup's group, among the farm's rows
        tSubgrupoGasto sub;
        if (fSubgrupoConGrupo(fTexto(kSubGrupo), farm, sub)) {
            lblSubGrupo->setText(sub.descripcion.trimmed());
            lblGrupo->setText(sub.descripcionGrupo.trimmed());
            pPonTexto(kGrupo, sub.grupo.trimmed());
        }
        return;
    }
    case kFecha: {
        if (c->text().trimmed().isEmpty()) c->setText(QDate::currentDate().toString(S("dd/MM/yyyy")));
        QString t = c->text();
        bool bien = false;
        pValidaFecha(t, bien);
        // Two tests: the text must pass pValidaFecha, and it must also convert with fFechaDeTexto,
        // the function pGuarda uses to obtain the stored date.
        if (!bien || !fFechaDeTexto(t).isValid()) {
            pFalla(Tipo, Index, S("Formato de fecha inválido"), Ack);
            return;
        }
        c->setText(t);
        return;
    }
    case kImporte:
        // an amount that is none is refused before anything is saved
        if (Tipo == QLatin1String("Actua")) {
            // The parsed value is dropped here; pGuarda parses the same text again. On any other
            // Tipo the amount is not checked.
            double v = 0;
            if (!fNumeroTecleado(c->text(), v)) pFalla(Tipo, Index, S("Dato no numérico"), Ack);
        }
        return;
    case kGrupo:
    case kSubGrupo: {
        QLabel* nombre = Index == kGrupo ? lblGrupo : lblSubGrupo;
        const QString t = c->text().trimmed().toUpper();
        c->setText(t);
        // An empty group or subgroup is accepted without a lookup.
        if (t.isEmpty()) return;
        QVariant v;
        const bool hay = Index == kGrupo ? fDescripcionGrupoGastos(t, farm, v) : fDescripcionSubGrupoGastos(t, farm, v);
        if (!hay) {
            pFalla(Tipo, Index, S("Subgrupo de gastos no existe"), Ack);
            return;
        }
        nombre->setText(v.toString().trimmed());
        return;
    }
    default:
        return;
    }
}

void frmMantGastoTemporal::LPBoton(int Index) {
    if (Index == 2) {
        pGuarda();
        return;
    }
    // The base handler may close and destroy the window. The guarded pointer becomes null in that
    // case, so the test after the call does not touch a deleted object.
    QPointer<frmMantGastoTemporal> yo(this);
    clsFichaCatalogo::LPBoton(Index);
    // after "Borrar" the window closes, whatever the answer
    if (Index == 3 && yo && yo->isVisible()) yo->fMarco()->close();
}

void frmMantGastoTemporal::pGuarda() {
    // The order matters: the concept goes first because it fills the subgroup and group that later
    // passes check, and an empty date becomes today before it is converted below. The first
    // refusal ends the save with nothing stored.
    for (int i = 0; i <= kNumReg; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return;
    }
    clsFilaTemporal fila;
    fila.codigo = fTexto(kCodigo).trimmed();
    fila.fecha = fFechaDeTexto(fTexto(kFecha));
    // The result needs no test: the amount has just passed the same parser in LPVerifCampo.
    fNumeroTecleado(fTexto(kImporte), fila.importe);
    fila.grupo = fTexto(kGrupo).trimmed();
    fila.subgrupo = fTexto(kSubGrupo).trimmed();
    // the row the window shows, unless the new-record key cleared it
    const bool edicion = !fTieneBit(Tag, EstadoTag::Alta);
    qint64 numero = 0;
    bool sinNumero = false;
    int error = 0;
    QString descripcion;
    // ElCodigo identifies the row being edited. sinNumero separates the failure to obtain a record
    // number from a database error, which has its own message. Either way the window stays open
    // with the data typed.
    if (!fGuardaTemporal(m_clase, fila, edicion, ElCodigo, numero, sinNumero, error, descripcion)) {
        if (sinNumero)
            fMuestraMensaje(S("No se pudo obtener acceso a Gastos por fechas"), S("Error"), Icono::Aviso, QString(),
                            QString(), Boton::Aceptar);
        else
            pMensajeErrorBD(error, m_def.contexto, descripcion);
        return;
    }
    // A window opened for new rows is cleared and goes back to the code for the next entry; one
    // opened on an existing row closes.
    if (fAbiertaEnNuevo()) {
        LPIniciaTodo();
        Campo[kCodigo]->setFocus(Qt::OtherFocusReason);
        return;
    }
    fMarco()->close();
}
