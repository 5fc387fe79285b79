#include "health/diseases/ui/frmManEnfermedades.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabeceraFicha.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/ui/OpcionesTratamientos.h"
#include "platform/clsTablaBD.h"
#include "masters/AyudasGanado.h"
#include "platform/TextoFuente.h"

namespace {
// Campo(6) and Campo(7) are out of sight: the kind and the farm, stored with the record.
enum { kCodigo, kFecha, kSintomas, kTipo, kMedidas, kVeterinario, kClase, kExplotacion, kCampos };
constexpr long kAlto = 6015, kAncho = 6030;
}  // namespace

frmManEnfermedades::frmManEnfermedades(QWidget* parent) : clsFichaSanidad(S("frmManEnfermedades"), parent) {
    setWindowTitle(S("Mantenimiento manual de Enfermedades"));
    QVBoxLayout* raiz = fCabeceraFicha(*this, S("Mantenimiento de Enfermedades"),
                                       S("Introduzca los datos de las Enfermedades"), S("      "));

    const char* const datos[kCampos] = {"Codigo", "Fecha", "Sintomas", "TipEnfermedad", "Medidas", "Veterinario",
                                        "Infeciosa", "IdExp"};
    const int largos[kCampos] = {20, 10, 32767, 4, 32767, 4, 1, 3};
    pAnadeCamposFicha(*this, datos, largos);
    lblTipenfer = fEtiquetaFicha(*this, "lblTipenfer");
    lblVeter = fEtiquetaFicha(*this, "lblVeter");
    auto* rejilla = new QGridLayout;
    fPonLineas(rejilla, 0,
               {{"Nº. Identificativo.:", Campo[kCodigo]},
                {"Fecha....................:", Campo[kFecha]},
                {"Sintomatología......:", Campo[kSintomas]},
                {"Tipo de Enfermedad", Campo[kTipo], lblTipenfer},
                {"Medidas...................", Campo[kMedidas]},
                {"Colegiado..............:", Campo[kVeterinario], lblVeter}},
               true);
    pCierraLineas(raiz, rejilla);
    auto* grupo = new QGroupBox(S("  Enfermedad  "), Fondo);
    grupo->setObjectName(S("Frame1"));
    auto* capa = new QVBoxLayout(grupo);
    auto* botones = new QButtonGroup(this);
    for (const char* texto : {"Enfermedad infecciosa", "Enfermedad Parasitaria", "Otras"}) {
        auto* b = new QRadioButton(S(texto), grupo);
        b->setObjectName(S("lblEnferme") + QString::number(lblEnferme.size()));
        botones->addButton(b);
        capa->addWidget(b);
        lblEnferme << b;
    }
    raiz->addWidget(grupo);
    raiz->addStretch();
    pAjustaOpciones(this);
    Campo[kClase]->hide();
    Campo[kExplotacion]->hide();
    pCierraCampos();
    pOrdenCampos({kCodigo, kFecha, kSintomas, kTipo, kMedidas, kVeterinario, kClase, kExplotacion});
}

frmManEnfermedades::~frmManEnfermedades() {
    if (m_registros) m_registros->pCierra();
}

clsTablaBD* frmManEnfermedades::fTablaDatos() { return m_registros.get(); }

void frmManEnfermedades::pCarga() {
    ElCodigo = fSeleccionEnfermedad(mClave, fExplotacionActual());
    // the record read by its key, every value bound
    int error = 0;
    QString descripcion;
    if (!fAbreFichaEnfermedad(m_registros, mClave, fExplotacionActual(), error, descripcion)) {
        pMensajeErrorBD(error, S("Enfermedades (Form Load)"), descripcion);
    } else if (m_registros->fHayRegistros()) {
        m_registros->pPrimero();
    }
    mTabla = m_registros.get();
    PrimeraVez = true;
    setFixedSize(fPixeles(kAncho), fPixeles(kAlto));
    pIniciaForm(this, kAlto, kAncho);
}

void frmManEnfermedades::pEligeClase(const QString& letra) {
    for (QRadioButton* b : lblEnferme) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    const QString l = letra.trimmed().toUpper();
    if (l == QLatin1String("I")) lblEnferme[0]->setChecked(true);
    else if (l == QLatin1String("P")) lblEnferme[1]->setChecked(true);
    else if (l == QLatin1String("N")) lblEnferme[2]->setChecked(true);
}

void frmManEnfermedades::LPIniciaTodo() {
    pIniciaFicha({kCodigo, kFecha, kTipo}, {lblTipenfer, lblVeter});
    pEligeClase(S("N"));
}

void frmManEnfermedades::LPCargaDatos() {
    for (int i : {kCodigo, kFecha, kTipo}) Campo[i]->setEnabled(false);
    if (m_registros && m_registros->fHayRegistros()) pCargaCampos(this, m_registros.get(), kExplotacion);
    pEligeClase(Campo[kClase]->text());
}

void frmManEnfermedades::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = fCampoFicha(Tipo, Index);
    // the animal of a stored record is not checked again
    if (!c || (!c->isEnabled() && Index == kCodigo)) return;
    const QString t = c->text().trimmed();
    const auto falla = [&](const QString& m) {
        pRechazo(m);
        Ack = false;
        if (Tipo == QLatin1String("Actua") && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
    };
    switch (Index) {
    case kCodigo:
        if (t.isEmpty()) return falla(S("Este campo no puede ser vacio"));
        if (!fExisteEnFicheros({.valor = t, .idExp = fExplotacionActual()}))
            falla(S("Este codigo no existe"));
        return;
    case kFecha:
        if (!fFechaFicha(c)) falla(S("Formato de Fecha no válido"));
        return;
    case kTipo:
        if (t.isEmpty()) return falla(S("Este dato es obligatorio"));
        if (!fNombreFicha(S("TipEnfermedades"), S("Nombre"), t, lblTipenfer, true))
            falla(S("Este Tipo de Enfermedad no existe"));
        return;
    case kVeterinario:
        if (t.isEmpty()) {
            lblVeter->clear();
            return;
        }
        if (!fNombreFicha(S("Veterinarios"), S("Nombre"), t, lblVeter, true)) falla(S("Este codigo no existe"));
        return;
    default:
        return;
    }
}

bool frmManEnfermedades::fAyudaCampo(int Index) {
    mTipoFiltro.clear();
    TipoAyuda.clear();
    switch (Index) {
    case kCodigo:
        return fPonAyuda(*this,
                         fAyudaAltasHistoricoExplotacion(fExplotacionActual()),
                         S("HistGana"), 3);
    case kTipo:
        return fPonAyuda(*this, S("TipEnfermedades"), S("TipEnfermedades"), 2);
    case kVeterinario:
        return fPonAyuda(*this, S("Veterinarios"), S("Veterinarios"), 2);
    default:
        return false;
    }
}

void frmManEnfermedades::LPBoton(int Index) {
    switch (Index) {
    case 0: pCierra(); return;
    case 1:
        // one record and no navigation: a new record cancelled leaves nothing to show
        if (fTieneBit(Tag, EstadoTag::Alta)) {
            pCierra();
            return;
        }
        pBotonEstandar(this, m_registros.get(), 1, 5);
        return;
    case 2: {
        for (int i = 0; i <= 5; ++i) {
            bool ok = true;
            LPVerifCampo(S("Actua"), i, ok);
            if (!ok) return;
        }
        if (!m_registros || !m_registros->fEstaAbierta()) return;
        Campo[kExplotacion]->setText(fExplotacionActual());
        Campo[kClase]->setText(lblEnferme[0]->isChecked() ? S("I") : lblEnferme[1]->isChecked() ? S("P") : S("N"));
        int error = 0;
        QString descripcion;
        bool guardado = false;
        {
            clsMensajesRetenidos retenidos;  // the save's notices shown after the commit or rollback
            guardado = fGrabaFichaEnfermedad(
                [this] {
                    mCodigoGrabado.clear();
                    pBotonEstandar(this, m_registros.get(), 2, kExplotacion);
                    // the standard save names the stored row's code; a refused store shows its error
                    return !mCodigoGrabado.isEmpty();
                },
                error, descripcion);
        }
        if (!guardado && error) pMensajeErrorBD(error, S("Mantenimiento Enfermedades"), descripcion);
        if (guardado) pCierra();
        return;
    }
    case 3: {
        if (fTieneBit(Tag, EstadoTag::Alta) || !m_registros || !m_registros->fHayRegistros()) return;
        if (fMuestraMensaje(S("¿Desea Borrar esta Ficha (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                            Boton::SiNo) != Boton::Si)
            return;
        int error = 0;
        QString descripcion;
        bool borrado = false;
        {
            clsMensajesRetenidos retenidos;  // the delete's notices shown after the commit or rollback
            borrado = fBorraFichaEnfermedad(*m_registros, error, descripcion);
        }
        if (!borrado) pMensajeErrorBD(error, S("Mantenimiento Enfermedades"), descripcion);
        if (borrado) pCierra();
        return;
    }
    default:
        pBotonEstandar(this, m_registros.get(), Index, 5);
        return;
    }
}

bool frmManEnfermedades::eventFilter(QObject* obj, QEvent* ev) {
    // the symptoms and the measures keep Enter and the arrows for themselves
    if (ev->type() == QEvent::KeyPress && (obj == Campo.value(kSintomas) || obj == Campo.value(kMedidas))) {
        const int k = static_cast<QKeyEvent*>(ev)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Up || k == Qt::Key_Down) return false;
    }
    return clsVentanaDatos::eventFilter(obj, ev);
}

frmManEnfermedades* frmManEnfermedades::fAbre(QWidget* opener, const tClaveEnfermedad& clave) {
    return fAbreFicha<frmManEnfermedades>(opener, [&](frmManEnfermedades& v) {
        v.bEsIni = true;
        v.mClave = clave;
    });
}
