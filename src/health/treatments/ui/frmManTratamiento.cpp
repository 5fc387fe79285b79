/*
 * Edits one treatment of one animal together with its prescription. pCarga either loads the record
 * that mClave names or starts a blank one, and two bindings carry the texts between the fields and
 * a tFichaTratamiento. LPVerifCampo checks a field and also fills others that depend on it, such
 * as the withdrawal date or a proposed prescription number. Saving verifies the form, gathers the
 * fields into a record with fFicha and closes the window if the record was stored. m_propuesta
 * links the number proposed on screen with the one finally saved.
 */
#include "health/treatments/ui/frmManTratamiento.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
#include "health/prescriptions/Rutinas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "health/treatments/ConsultasTratamientos.h"
#include "platform/TextoFuente.h"

namespace {
const QString kCantidad = QStringLiteral("###,##0.000");
const QString kDias = QStringLiteral("#,##0");
// These values index Campo and also the name and length tables in the constructor, so a new field
// needs its entry at the same position in all of them. kCampos comes last and is therefore the
// count, 16.
enum {
    kAnimal, kFecha, kProducto, kNaturaleza, kProveedor, kCantidadCampo, kReceta, kDiasCampo, kSupresion,
    kColegiado, kDps, kObservaciones, kExcepcional, kFin, kAdquisicion, kDocumento, kCampos
};
}  // namespace

frmManTratamiento::frmManTratamiento(QWidget* parent) : clsFichaSanidad(S("frmManTratamiento"), parent) {
    setWindowTitle(S("Mantenimiento manual de tratamientos."));
    QVBoxLayout* raiz =
        fCabeceraFicha(*this, S("Mantenimiento de Tratamientos"), S("Introduzca los datos de los Tratamientos"));

    const char* const datos[kCampos] = {"NumIden", "FechaTratamiento", "Medicamento", "Naturaleza", "Proveedor",
                                        "Cantidad", "NumReceta", "DiasSupresion", "FecSupresion", "", "", "", "",
                                        "FechaFintrata", "", ""};
    // Maximum lengths in enum order: position 6 is kReceta, with 60, and position 11 is
    // kObservaciones, with 250.
    const int largos[kCampos] = {20, 10, 4, 4, 4, 14, 60, 8, 10, 4, 75, 250, 1, 10, 10, 30};
    pAnadeCamposFicha(*this, datos, largos);
    // The animal is not among these lookups because fAyudaCampo answers for it with a query of its
    // own.
    pPonAyudas({.medicamento = kProducto, .naturaleza = kNaturaleza, .proveedor = kProveedor, .veterinario = kColegiado},
               {kCantidadCampo, kDiasCampo, kDps});
    pPonBotones([this] { pGuarda(); }, [this] { pBorra(); });
    Campo[kCantidadCampo]->setAlignment(Qt::AlignRight);
    Campo[kDiasCampo]->setAlignment(Qt::AlignRight);
    // Not typed by the user: the check of the days field works it out from the treatment date.
    Campo[kSupresion]->setReadOnly(true);
    lblProducto = fEtiquetaFicha(*this, "lblProducto");
    lblNaturaleza = fEtiquetaFicha(*this, "lblNaturaleza");
    lblProveedor = fEtiquetaFicha(*this, "lblProveedor");
    lblVeter = fEtiquetaFicha(*this, "lblVeter");
    auto* rejilla = new QGridLayout;
    int fila = fPonLineas(rejilla, 0,
                          {{"Nº. Identificativo.:", Campo[kAnimal]},
                           {"Fecha Tratamiento.:", Campo[kFecha]},
                           {"Producto...............:", Campo[kProducto], lblProducto},
                           {"Naturaleza............:", Campo[kNaturaleza], lblNaturaleza},
                           {"Proveedor.............:", Campo[kProveedor], lblProveedor},
                           {"Cantidad................:", Campo[kCantidadCampo]},
                           {"Nº Receta..............:", Campo[kReceta]},
                           {"Dias de Supresión..:", Campo[kDiasCampo]},
                           {"Fecha Supresión....:", Campo[kSupresion]},
                           {"Fecha Finalización.:", Campo[kFin]},
                           {"Colegiado..............:", Campo[kColegiado], lblVeter},
                           {"Dps.......................:", Campo[kDps]},
                           {"Obsrvaciones.........:", Campo[kObservaciones]}});
    fila = fPonExcepcional(rejilla, fila);
    fPonLineas(rejilla, fila, {{"Fecha Adquisición.:", Campo[kAdquisicion]}, {"Documento:", Campo[kDocumento]}});
    // This list follows the order on screen, not the enum: kFin comes right after kSupresion
    // although its index is higher.
    pCierraFicha(raiz, rejilla, kExcepcional,
                 {kAnimal, kFecha, kProducto, kNaturaleza, kProveedor, kCantidadCampo, kReceta, kDiasCampo, kSupresion,
                  kFin, kColegiado, kDps, kObservaciones, kExcepcional, kAdquisicion, kDocumento});
    // The binding reads the field and not the box, so the tick is mirrored as S or N. The signal
    // fires only when the state changes, which is why LPIniciaTodo writes the initial N itself.
    connect(chkExcep, &QCheckBox::toggled, this, [this](bool marcado) { Campo[kExcepcional]->setText(marcado ? S("S") : S("N")); });
    using F = tFichaTratamiento;
    m_enlaceTratamiento.texto(&F::numIden, Campo[kAnimal], true)
        .texto(&F::fecha, Campo[kFecha], true)
        .texto(&F::medicamento, Campo[kProducto], true)
        .texto(&F::naturaleza, Campo[kNaturaleza], true)
        .texto(&F::proveedor, Campo[kProveedor], true)
        .texto(&F::receta, Campo[kReceta], true)
        .texto(&F::fecFin, Campo[kFin], true);
    // Kept apart from the treatment's binding because these fields are filled only when a
    // prescription was read.
    m_enlaceReceta.texto(&F::colegiado, Campo[kColegiado], true)
        .texto(&F::dps, Campo[kDps])
        .texto(&F::observaciones, Campo[kObservaciones])
        .texto(&F::excepcional, Campo[kExcepcional], true)
        .texto(&F::fecAdquisicion, Campo[kAdquisicion], true)
        .texto(&F::documento, Campo[kDocumento]);
}

// mClave, mCodigo and mCodRece must be set before this call, as the key decides between correcting
// and adding. The proposed animal is written after LPIniciaTodo so that the reset cannot overwrite
// it.
void frmManTratamiento::pCarga() {
    pPonTamano(6030, 6525);
    if (mClave.fValida()) {
        LPCargaDatos();
    } else {
        LPIniciaTodo();
        Campo[kAnimal]->setText(mCodigo);
    }
}

void frmManTratamiento::LPIniciaTodo() {
    pIniciaFicha({kAnimal, kFecha, kProducto}, {lblProducto, lblNaturaleza, lblProveedor, lblVeter});
    Campo[kExcepcional]->setText(S("N"));
    Tag = EstadoTag::Alta;
}

// Loads the treatment first and stops there if it cannot be read. The prescription is optional:
// with a blank mCodRece, or when its read fails, the treatment stays on screen without those
// fields.
void frmManTratamiento::LPCargaDatos() {
    Tag = 0;
    tFichaTratamiento f;
    const auto lee = [this](tFichaTratamiento& x, clsErrorBD& error) { return fLeeFichaTratamiento(mClave, x, error); };
    if (!fCargaFicha<tFichaTratamiento>({kAnimal, kFecha, kProducto}, f, lee, m_enlaceTratamiento)) return;
    // These three are outside the bindings: the numbers need their own formats and the withdrawal
    // date is placed as stored.
    Campo[kCantidadCampo]->setText(fFormatoCampo(f.cantidad, kCantidad));
    Campo[kDiasCampo]->setText(fFormatoNumero(f.diasSupresion, kDias));
    Campo[kSupresion]->setText(f.fecSupresion);
    pVerificaCarga(true);
    // The same record f is reused, so the prescription's data join those of the treatment already
    // read.
    if (!mCodRece.trimmed().isEmpty() && fLeeRecetaFicha(mCodRece, f)) {
        m_enlaceReceta.pPonEnVentana(f);
        bool ok = true;
        // Run for its side effect of showing the veterinarian's name; the result in ok is not
        // used.
        LPVerifCampo(S("Carga"), kColegiado, ok);
        chkExcep->setChecked(f.excepcional.trimmed().toUpper() == QLatin1String("S"));
    }
}

// The flag chooses the side of the treatment date that is refused: false for an end date before
// it, true for a purchase date after it.
bool frmManTratamiento::fCompruebaFecha(int Index, bool posterior, const QString& mensaje) {
    return fFechaTratamiento(Campo[Index], Campo[kFecha]->text(), posterior, mensaje);
}

// Ack starts as true and turns false when the value is refused. The checks lean on one another:
// the date needs the animal, the product needs both, and the days need the date.
void frmManTratamiento::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = fCampoFicha(Tipo, Index);
    if (!c) return;
    const QString t = c->text().trimmed();
    const QString farm = fExplotacionActual();
    // Shows the message and refuses the field in one step. It returns nothing, so the cases can
    // leave with "return falla(...)".
    const auto falla = [&](const QString& m) {
        pRechazo(m);
        Ack = false;
    };
    switch (Index) {
    case kAnimal:
        if (!c->isEnabled()) return;
        if (t.isEmpty()) return falla(S("Este campo no puede ser vacio"));
        if (!fExisteEnFicheros({.valor = t, .idExp = farm}))
            falla(S("Este codigo no existe"));
        return;
    case kFecha: {
        if (!fFechaFicha(c)) return falla(S("Formato de Fecha no válido"));
        // Read again instead of using t, which was taken before fFechaFicha had the chance to
        // rewrite the field.
        const QString texto = c->text();
        QVariant nacido;
        if (!fNacimientoEntrada(Campo[kAnimal]->text().trimmed(), farm, nacido)) {
            fMuestraMensaje(S("No se pudo obtener la ficha del animal por no encontrar los datos en esta explotación"),
                            S("Atención"), Icono::Aviso, S("Compruebe la ficha del mismo o cantacte con su poroveedor"),
                            QString(), Boton::Aceptar);
            Ack = false;
            return;
        }
        const QDate nacimiento = fFechaPuesta(nacido.toDate());
        // Without a valid birth date there is nothing to compare, and the treatment date is
        // accepted. An animal born on 10 March may be treated that same day, but 9 March is
        // refused.
        if (nacimiento.isValid() && nacimiento > fFechaDeTexto(texto))
            falla(S("Fecha de nacimiento mayor que la fecha de tratamiento"));
        return;
    }
    // An accepted medicine supplies the nature, the supplier and the waiting days, replacing what
    // those fields held. The withdrawal date follows when the days field is checked.
    case kProducto: {
        tDatosMedicamento med;
        QString mensaje;
        if (!fMedicamentoFicha(t, med, mensaje)) return falla(mensaje);
        Campo[kNaturaleza]->setText(med.naturaleza.trimmed());
        Campo[kProveedor]->setText(med.proveedor.trimmed());
        Campo[kDiasCampo]->setText(fFormatoNumero(med.diasEspera, kDias));
        // Animal, date, product and farm identify a treatment, so a duplicate can be looked for
        // only once the product is known. A disabled product field skips the search.
        if (c->isEnabled() && fExisteTratamiento(Campo[kAnimal]->text().trimmed(), Campo[kFecha]->text(), t, farm))
            falla(S("Este Registro ya existe"));
        return;
    }
    case kNaturaleza:
        if (t.isEmpty()) return falla(S("Este dato es obligatorio"));
        if (!fNombreFicha(S("Naturaleza"), S("Descripcion"), t, lblNaturaleza, false))
            falla(S("Este codigo no existe"));
        return;
    case kProveedor:
        if (t.isEmpty()) return falla(S("Este dato es obligatorio"));
        if (!fNombreFicha(S("Proveedor"), S("Nombre"), t, lblProveedor, false))
            falla(S("Este codigo no existe"));
        return;
    case kCantidadCampo: {
        double v = 0;
        if (!fNumeroFicha(c, S("0"), kCantidad, v)) falla(S("Este dato debe ser numérico"));
        return;
    }
    case kReceta:
        // The number is demanded only on the "Actua" pass. In other passes it may stay blank,
        // since the veterinarian's check can still propose one.
        if (t.isEmpty() && Tipo == QLatin1String("Actua")) falla(S("Debe rellenar el Nº de Receta"));
        return;
    case kDiasCampo: {
        double v = 0;
        if (!fNumeroFicha(c, S("0"), kDias, v)) return falla(S("este dato debe ser numérico"));
        Campo[kSupresion]->setText(fFechaSupresionFicha(Campo[kFecha]->text(), v));
        return;
    }
    case kColegiado:
        if (t.isEmpty()) return;
        if (!fNombreFicha(S("Veterinarios"), S("Nombre"), t, lblVeter, false))
            return falla(S("Este codigo no existe"));
        // A number is proposed only into an empty field, so one typed or loaded is kept. If none
        // can be made the user is told, and both the field and m_propuesta stay empty.
        if (Campo[kReceta]->text().trimmed().isEmpty()) {
            m_propuesta = fNuevoNumReceta(t, Campo[kFecha]->text().trimmed());
            if (m_propuesta.isEmpty()) pMuestraSinNumReceta();
            Campo[kReceta]->setText(m_propuesta);
        }
        return;
    case kFin:
        if (!fCompruebaFecha(Index, false, S("Fecha finalización inferior a la fecha de tratamiento"))) Ack = false;
        return;
    case kAdquisicion:
        if (!fCompruebaFecha(Index, true, S("Fecha adquisición superior a la fecha de tratamiento"))) Ack = false;
        return;
    default:
        return;
    }
}

// The animal is looked up among those of the working farm, and the filter and help type are
// emptied first so that an earlier lookup leaves nothing behind. Other fields go to the base
// class.
bool frmManTratamiento::fAyudaCampo(int Index) {
    if (Index != kAnimal) return clsFichaSanidad::fAyudaCampo(Index);
    mTipoFiltro.clear();
    TipoAyuda.clear();
    return fPonAyuda(*this,
                     fAyudaAltasRazasTratamientos(fExplotacionActual()),
                     S("HistGana"), 3);
}

// Both bindings write into the same record, and the quantity and days are then parsed from their
// formatted text.
tFichaTratamiento frmManTratamiento::fFicha() const {
    tFichaTratamiento f;
    m_enlaceTratamiento.pLeeDeVentana(f);
    m_enlaceReceta.pLeeDeVentana(f);
    fNumeroTecleado(Campo[kCantidadCampo]->text(), f.cantidad);
    fNumeroTecleado(Campo[kDiasCampo]->text(), f.diasSupresion);
    // Counts as proposed only while the field still holds the number made on screen: with 15
    // proposed, 15 gives true and an edited 16 gives false.
    f.recetaPropuesta = !m_propuesta.isEmpty() && f.receta == m_propuesta;
    return f;
}

// The window closes only after a successful save; on failure it stays open with the data typed. A
// new record goes with an empty key and no previous prescription, a correction with the key and
// prescription it was opened on.
void frmManTratamiento::pGuarda() {
    if (!fVerificaFicha()) return;
    int error = 0;
    QString descripcion, guardada;
    const tFichaTratamiento ficha = fFicha();
    if (!fGuardaFichaTratamiento(ficha, m_nueva ? tClaveTratamiento{} : mClave, m_nueva ? QString() : mCodRece,
                                 error, descripcion, &guardada)) {
        // A failure without a database error has its own meaning here, so it must be told apart
        // before the general error message. Clearing the proposal makes the next number typed
        // count as the user's own.
        if (error == ErrorBD::Ninguno) {
            // the number made on screen could not be drawn again: the user types one
            pMuestraSinNumReceta();
            m_propuesta.clear();
            Campo[kReceta]->clear();
            Campo[kReceta]->setFocus(Qt::OtherFocusReason);
            return;
        }
        pMensajeErrorBD(error, S("Mantenimiento Tratamientos"), descripcion);
        return;
    }
    pCierra();
    // A proposed number may be stored as another one: if 15 was on screen and 16 was saved, the
    // user is told both.
    if (ficha.recetaPropuesta && guardada != ficha.receta) pMuestraRecetaRenumerada(ficha.receta, guardada);
}

// The deletion itself is passed as a function for pBorraFicha to run, and it uses mClave, the key
// the form was opened with, not the text in the fields.
void frmManTratamiento::pBorra() {
    pBorraFicha(S("¿Desea Borrar esta Ficha (S/N)?"), S("ATENCIÓN"), S("Mantenimiento Tratamientos"),
                [this](int& error, QString& descripcion) { return fBorraFichaTratamiento(mClave, error, descripcion); });
}

// mClave is left at its default, so pCarga takes the branch for a new treatment. The animal has to
// be set before that call, and the window is created without a parent.
void frmManTratamiento::pNuevoTratamiento(const QString& codigo) {
    auto* v = new frmManTratamiento;
    v->mCodigo = codigo;
    v->pCarga();
    v->pMuestra();
}

frmManTratamiento* frmManTratamiento::fAbre(QWidget* opener, const tClaveTratamiento& clave, const QString& receta) {
    // The function passed in gives the window its key and prescription, which pCarga needs in
    // order to load the record instead of starting a blank one.
    return fAbreFicha<frmManTratamiento>(opener, [&](frmManTratamiento& v) {
        v.mClave = clave;
        v.mCodRece = receta;
    });
}
