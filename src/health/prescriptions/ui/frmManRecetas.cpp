/*
 * Edits one prescription: it loads or starts the record, checks each field as it is left, and
 * saves or deletes it. The number in mNumero decides the mode in pCarga, empty for a new one.
 * LPVerifCampo does most of the work, as its checks also fill in names, the supplier, the waiting
 * days, the suppression date and, on request, the prescription number. That number is made when
 * the veterinarian is checked, kept in m_propuesta and handed to the save, which may replace it.
 * m_enlace carries the texts between the record and the fields, while the packs are moved by hand.
 */
#include "health/prescriptions/ui/frmManRecetas.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "health/masters/MaestrosSanidad.h"
#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabeceraFicha.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "health/prescriptions/Recetas.h"
#include "health/prescriptions/Rutinas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/clsConexionBD.h"
#include "health/prescriptions/ConsultaRecetas.h"
#include "platform/TextoFuente.h"

namespace {
const QString kEntero = S("#,##0");
// Index of each field in Campo; the column names and lengths in the constructor follow this order.
// The order of the tab stops is given apart, with the packs before the remarks.
enum {
    kNumero, kFecha, kMedicamento, kDias, kSupresion, kProveedor, kDps, kColegiado, kObservaciones, kExcepcional,
    kEnvases, kCampos
};
// Stands in the number field while a made number is awaited. The check of kColegiado compares with
// this exact text and replaces it.
const QString kAut = S("AUT");
}  // namespace

frmManRecetas::frmManRecetas(QWidget* parent) : clsFichaSanidad(S("frmManRecetas"), parent) {
    setWindowTitle(S("Mantenimiento manual de Recetas"));
    QVBoxLayout* raiz = fCabeceraFicha(*this, S("Mantenimiento de Recetas"), S("Introduzca los datos de las Recetas"));

    // The waiting days and the suppression date have no column name: they are worked out from the
    // medicine and the date and are not part of what pGuarda reads.
    const char* const datos[kCampos] = {"NumReceta", "Fecha", "Medicamento", "", "", "Proveedor", "Dps", "Colegiado",
                                        "Observaciones", "Excepcional", "Envases"};
    const int largos[kCampos] = {50, 10, 4, 4, 10, 4, 75, 4, 250, 4, 14};
    pAnadeCamposFicha(*this, datos, largos);
    pPonAyudas({.medicamento = kMedicamento, .proveedor = kProveedor, .veterinario = kColegiado}, {kDias, kEnvases});
    pPonBotones([this] { pGuarda(); }, [this] { pBorra(); });
    Campo[kDias]->setAlignment(Qt::AlignRight);
    Campo[kEnvases]->setAlignment(Qt::AlignRight);
    lblProducto = fEtiquetaFicha(*this, "lblProducto");
    lblNaturaleza = fEtiquetaFicha(*this, "lblNaturaleza");
    lblViaAdmin = fEtiquetaFicha(*this, "lblViaAdmin");
    lblProveedor = fEtiquetaFicha(*this, "lblProveedor");
    lblVeter = fEtiquetaFicha(*this, "lblVeter");
    auto* rejilla = new QGridLayout;
    const int fila = fPonLineas(rejilla, 0,
                                {{"Nº. Receta.............:", Campo[kNumero]},
                                 {"Fecha.....................:", Campo[kFecha]},
                                 {"Medicamento.........:", Campo[kMedicamento], lblProducto},
                                 {"Naturaleza............:", lblNaturaleza},
                                 {"Administración........:", lblViaAdmin},
                                 {"Dias de Supresión..:", Campo[kDias]},
                                 {"Fecha Supresión....:", Campo[kSupresion]},
                                 {"Proveedor.............:", Campo[kProveedor], lblProveedor},
                                 {"Dosificación...........:", Campo[kDps]},
                                 {"Colegiado..............:", Campo[kColegiado], lblVeter},
                                 {"Nº de Envases.....:", Campo[kEnvases]},
                                 {"Obsrvaciones.........:", Campo[kObservaciones]}});
    // fila is what fPonLineas returned for the grid, so the exceptional box goes below the lines
    // just placed.
    fPonExcepcional(rejilla, fila);
    pCierraFicha(raiz, rejilla, kExcepcional,
                 {kNumero, kFecha, kMedicamento, kDias, kSupresion, kProveedor, kDps, kColegiado, kEnvases,
                  kObservaciones});
    // the box comes after the last stop and is used with the mouse
    chkExcep->setFocusPolicy(Qt::ClickFocus);
    // The box is only the face of the kExcepcional text, which is what m_enlace saves. The signal
    // clicked comes from the user and not from setChecked, so loading a record does not rewrite
    // the stored text.
    connect(chkExcep, &QCheckBox::clicked, this, [this](bool marcado) { Campo[kExcepcional]->setText(marcado ? S("S") : S("N")); });
    // The packs are left out of this list on purpose of format: LPCargaDatos and pGuarda convert
    // them themselves. A field added to tReceta must be tied here, or it is neither shown nor
    // saved.
    m_enlace.texto(&tReceta::numero, Campo[kNumero], true)
        .texto(&tReceta::fecha, Campo[kFecha], true)
        .texto(&tReceta::medicamento, Campo[kMedicamento], true)
        .texto(&tReceta::proveedor, Campo[kProveedor], true)
        .texto(&tReceta::dps, Campo[kDps])
        .texto(&tReceta::colegiado, Campo[kColegiado], true)
        .texto(&tReceta::observaciones, Campo[kObservaciones])
        .texto(&tReceta::excepcional, Campo[kExcepcional], true);
}

void frmManRecetas::pCarga() {
    pPonTamano(6030, 6225);
    ElCodigo = fSeleccionReceta(mNumero.trimmed());
    // A number of blanks counts as empty and starts a new record. Tag is set before the fields are
    // prepared or loaded.
    if (mNumero.trimmed().isEmpty()) {
        Tag = EstadoTag::Alta;
        LPIniciaTodo();
    } else {
        Tag = 0;
        LPCargaDatos();
    }
}

void frmManRecetas::LPIniciaTodo() {
    pIniciaFicha({kNumero}, {lblProducto, lblNaturaleza, lblProveedor});
}

void frmManRecetas::LPCargaDatos() {
    tReceta r;
    // A record that cannot be read ends the load here, with no packs written and no checks run.
    if (!fCargaFicha<tReceta>({kNumero}, r, [this](tReceta& x, clsErrorBD& error) { return fLeeReceta(mNumero, x, error); }, m_enlace)) return;
    // Written before the checks, because the check of an empty kEnvases would put 1 there in place
    // of the stored packs.
    Campo[kEnvases]->setText(fFormatoCampo(r.envases, kEntero));
    pVerificaCarga(false);
    // A stored s or S ticks the box; any other text, the empty one included, leaves it clear.
    chkExcep->setChecked(r.excepcional.toUpper() == QLatin1String("S"));
}

void frmManRecetas::pFechaSupresion(double dias) {
    // Called by the medicine and the waiting days. Without a valid result, the date already in the
    // field stays as it was.
    const QDate d = fFechaSupresion(fFechaDeTexto(Campo[kFecha]->text().trimmed()), dias);
    if (d.isValid()) Campo[kSupresion]->setText(d.toString(S("dd/MM/yyyy")));
}

void frmManRecetas::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // Accepted unless a check says otherwise. A text that does not belong to a field of this form
    // ends just below, still accepted.
    Ack = true;
    QLineEdit* c = fCampoFicha(Tipo, Index);
    if (!c) return;
    const bool carga = Tipo == QLatin1String("Carga");
    const QString t = c->text().trimmed();
    // a stored row is shown as it is: its checks fill the boxes, their refusals are not told
    const auto falla = [&](const QString& m) {
        if (!carga) pRechazo(m);
        Ack = false;
    };
    switch (Index) {
    case kNumero:
        // A number that is locked or comes from a stored record is not looked up, since it would
        // be found as already existing and refused.
        if (!c->isEnabled() || carga) return;
        if (!t.isEmpty()) {
            // a number the form made is not the user's: taken meanwhile, the save takes the next
            if (!m_propuesta.isEmpty() && t == m_propuesta) return;
            clsErrorBD error;
            // The answer is read before the error: a found number is refused as taken, while a
            // failed query is refused with the database message, as nothing is known about the
            // number.
            if (fExisteReceta(t, error)) return falla(S("Nº de receta ya introducida"));
            if (error.fHay()) {
                Ack = false;
                pMensajeErrorBD(error, S("Mantenimiento Recetas"));
            }
            return;
        }
        if (fMuestraMensaje(S("Este campo no puede ser vacio, o desea que el sistema la genere automáticamente (S/N)?"),
                            S("Atención"), Icono::Aviso, QString(), QString(), Boton::SiNo) == Boton::Si) {
            // The number is not made yet: it needs the veterinarian and the date, which come later
            // in the form. The marker is accepted so that the user can move on.
            c->setText(kAut);
            return;
        }
        return falla(S("Este campo no puede ser vacio"));
    case kFecha:
        if (!fFechaFicha(c)) falla(S("Formato de Fecha no válido"));
        return;
    case kMedicamento: {
        tDatosMedicamento med;
        QString mensaje;
        if (!fMedicamentoFicha(t, med, mensaje)) return falla(mensaje);
        lblNaturaleza->setText(med.naturaleza.trimmed());
        // Only an empty supplier is filled from the medicine, so one already typed or stored is
        // kept. The waiting days below follow the same rule.
        if (Campo[kProveedor]->text().trimmed().isEmpty()) Campo[kProveedor]->setText(med.proveedor.trimmed());
        const double espera = med.diasEspera;
        if (Campo[kDias]->text().trimmed().isEmpty()) Campo[kDias]->setText(fFormatoNumero(espera, kEntero));
        if (!med.via.isNull() && !med.via.toString().trimmed().isEmpty()) lblViaAdmin->setText(med.via.toString().trimmed());
        pFechaSupresion(espera);
        return;
    }
    case kDias: {
        double v = 0;
        if (!fNumeroFicha(c, S("0"), kEntero, v)) return falla(S("este dato debe ser numérico"));
        // Days typed by hand move the suppression date, replacing the one worked out from the
        // medicine.
        pFechaSupresion(v);
        return;
    }
    case kProveedor:
        if (t.isEmpty()) return falla(S("Este dato es obligatorio"));
        if (!fNombreFicha(S("Proveedor"), S("Nombre"), t, lblProveedor, true))
            return falla(S("Este codigo no existe"));
        return;
    case kColegiado: {
        if (t.isEmpty()) return falla(S("El colegiado es un dato obligatorio"));
        // The result is kept and told later, because the number has to be made in between when the
        // marker is waiting.
        const bool existe = fNombreFicha(S("Veterinarios"), S("Nombre"), t, lblVeter, true);
        // Only the marker triggers this. Once replaced by a number, leaving the field again does
        // not draw another one.
        if (!carga && Campo[kNumero]->text() == kAut) {
            m_propuesta = fNuevoNumReceta(t, Campo[kFecha]->text().trimmed());
            if (m_propuesta.isEmpty()) pMuestraSinNumReceta();
            Campo[kNumero]->setText(m_propuesta);
            // the number made is checked as a typed one would be
            if (!existe) return falla(S("Este codigo no existe"));
            // No number could be made: the field is now blank and the check fails, so the record
            // cannot pass as complete.
            if (Campo[kNumero]->text().trimmed().isEmpty()) Ack = false;
            return;
        }
        if (!existe) falla(S("Este codigo no existe"));
        return;
    }
    case kEnvases: {
        // An empty field means one pack.
        if (t.isEmpty()) c->setText(S("1"));
        double v = 0;
        if (!fNumeroTecleado(c->text(), v)) return falla(S("este dato debe ser numérico"));
        // packs typed are whole; packs stored with decimals (the treatment dialog takes three)
        // keep them while the field is not typed over, so that saving the prescription again
        // does not change them
        c->setText(c->isModified() ? fFormatoNumero(v, kEntero) : fFormatoCampo(v, kEntero));
        // Read back from the text just formatted and not from v: a typed 0.3 becomes 0 in the
        // whole format and is refused as well.
        if (fValorNumero(c->text()) == 0) return falla(S("debe ser un valor mayor que 0"));
        return;
    }
    default:
        return;
    }
}

void frmManRecetas::pGuarda() {
    // Nothing is read from the window or sent to the database until the whole form is accepted.
    if (!fVerificaFicha()) return;
    tReceta r;
    m_enlace.pLeeDeVentana(r);
    // The packs are not tied in m_enlace, so they are converted here; without this line the record
    // would go without the typed value.
    r.envases = fValorNumero(Campo[kEnvases]->text());
    // True only for a new prescription whose number is still the made one. If the user types
    // another over it, the texts differ and the number is treated as the user's.
    r.propuesta = m_nueva && !m_propuesta.isEmpty() && r.numero == m_propuesta;
    // Kept apart because the save can change r.numero. If the proposal was taken meanwhile, the
    // two differ after the save and the user is told both.
    const QString propuesto = r.numero;
    int error = 0;
    QString descripcion;
    switch (fGuardaReceta(r, m_nueva, error, descripcion)) {
    case GuardaReceta::Guardada:
        pCierra();
        if (r.numero != propuesto) pMuestraRecetaRenumerada(propuesto, r.numero);
        return;
    case GuardaReceta::SinNumero:
        pMuestraSinNumReceta();
        // The old proposal is forgotten so that a number typed next is looked up; while it stayed,
        // the same text would skip that check.
        m_propuesta.clear();
        Campo[kNumero]->clear();
        Campo[kNumero]->setFocus(Qt::OtherFocusReason);
        return;
    case GuardaReceta::YaExiste:
        // saved by another user meanwhile, or a made number the farm already held
        pRechazo(S("Nº de receta ya introducida"));
        // The window stays open with its data, and only the number has to be changed before saving
        // again.
        Campo[kNumero]->setFocus(Qt::OtherFocusReason);
        return;
    case GuardaReceta::Error:
        pMensajeErrorBD(error, S("Mantenimiento Recetas"), descripcion);
        return;
    }
}

void frmManRecetas::pBorra() {
    const QString numero = Campo[kNumero]->text().trimmed();
    bool usada = false;
    // A failed query stops the delete, since usada would then say nothing about the treatments.
    if (clsErrorBD error; !fRecetaUsada(numero, usada, error)) {
        fMuestraMensaje(error.descripcion, S("Atención"), Icono::Aviso, S("ExisteMov"), QString(),
                        Boton::Aceptar);
        return;
    }
    if (usada) {
        fMuestraMensaje(S("Receta Utilizada, imposible su borrado "), S("Atención"), Icono::Aviso, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    // Reached only with the use of the prescription ruled out. The delete itself is passed as a
    // callback, with the number read at the start.
    pBorraFicha(S("¿Esta seguro de borrar esta receta (S/N)?"), S("Atención"), S("Mantenimiento Recetas"),
                [&](int& error, QString& descripcion) { return fBorraReceta(numero, error, descripcion); });
}

frmManRecetas* frmManRecetas::fAbre(QWidget* opener, const QString& numero) {
    // The number is put in the window through this callback because pCarga reads it to choose
    // between a new record and a stored one.
    return fAbreFicha<frmManRecetas>(opener, [&](frmManRecetas& v) { v.mNumero = numero.trimmed(); });
}
