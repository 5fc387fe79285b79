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
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabeceraFicha.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/ui/OpcionesTratamientos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
// Campo(6) and Campo(7) are out of sight: the kind and the farm, stored with the record.
enum { kCodigo, kFecha, kSintomas, kTipo, kMedidas, kVeterinario, kClase, kExplotacion, kCampos };
constexpr long kAlto = 6015, kAncho = 6030;
}  // namespace

frmManEnfermedades::frmManEnfermedades(QWidget* parent) : clsVentanaDatos(S("frmManEnfermedades"), parent) {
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
    int fila = 0;
    const auto linea = [&](const char* rotulo, int campo, QLabel* descripcion = nullptr) {
        auto* r = new QLabel(S(rotulo), Fondo);
        r->setBuddy(Campo[campo]);
        rejilla->addWidget(r, fila, 0);
        if (descripcion) {
            rejilla->addWidget(Campo[campo], fila, 1);
            rejilla->addWidget(descripcion, fila, 2);
        } else {
            rejilla->addWidget(Campo[campo], fila, 1, 1, 2);
        }
        ++fila;
    };
    linea("Nº. Identificativo.:", kCodigo);
    linea("Fecha....................:", kFecha);
    linea("Sintomatología......:", kSintomas);
    linea("Tipo de Enfermedad", kTipo, lblTipenfer);
    linea("Medidas...................", kMedidas);
    linea("Colegiado..............:", kVeterinario, lblVeter);
    rejilla->setColumnStretch(2, 1);
    raiz->addLayout(rejilla);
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
    QVariantList valores;
    const QString sql = fConsultaEnfermedad(mClave, fExplotacionActual(), valores);
    if (!fAbreTablaBD(m_registros, gConFiches(), gConEmpresas(), sql, S("MantEnferme"), valores)) {
        pMensajeErrorBD(m_registros ? m_registros->fUltimoError() : gConFiches().fUltimoError(),
                        S("Enfermedades (Form Load)"),
                        m_registros ? m_registros->fUltimaDescripcion() : gConFiches().fUltimaDescripcion());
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
    for (int i : {kCodigo, kFecha, kTipo}) Campo[i]->setEnabled(true);
    for (QLineEdit* c : Campo) c->clear();
    lblTipenfer->clear();
    lblVeter->clear();
    pEligeClase(S("N"));
}

void frmManEnfermedades::LPCargaDatos() {
    for (int i : {kCodigo, kFecha, kTipo}) Campo[i]->setEnabled(false);
    if (m_registros && m_registros->fHayRegistros()) pCargaCampos(this, m_registros.get(), kExplotacion);
    pEligeClase(Campo[kClase]->text());
}

void frmManEnfermedades::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const bool carga = Tipo == QLatin1String("Carga");
    if (!c->isEnabled() && (!carga || Index == kCodigo)) return;
    const QString t = c->text().trimmed();
    const auto falla = [&](const QString& m) {
        fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        Ack = false;
        if (Tipo == QLatin1String("Actua") && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
    };
    const auto nombre = [](const char* tabla, const QString& codigo, QString& valor) {
        QVariant v;
        if (!fValorDeCodigo(gConTablas(), S(tabla), S("Nombre"), codigo, v)) return false;
        valor = v.toString().trimmed();
        return true;
    };
    switch (Index) {
    case kCodigo:
        if (t.isEmpty()) return falla(S("Este campo no puede ser vacio"));
        if (!fExisteEnFicheros({.valor = t, .idExp = fExplotacionActual()}))
            falla(S("Este codigo no existe"));
        return;
    case kFecha: {
        QString texto = t.isEmpty() ? QDate::currentDate().toString(S("dd/MM/yyyy")) : t;
        bool correcto = false;
        pValidaFecha(texto, correcto);
        if (!correcto || !fFechaDeTexto(texto).isValid()) return falla(S("Formato de Fecha no válido"));
        c->setText(texto);
        return;
    }
    case kTipo: {
        if (t.isEmpty()) return falla(S("Este dato es obligatorio"));
        QString valor;
        if (!nombre("TipEnfermedades", t, valor)) {
            lblTipenfer->clear();
            return falla(S("Este Tipo de Enfermedad no existe"));
        }
        lblTipenfer->setText(valor);
        return;
    }
    case kVeterinario: {
        if (t.isEmpty()) {
            lblVeter->clear();
            return;
        }
        QString valor;
        if (!nombre("Veterinarios", t, valor)) {
            lblVeter->clear();
            return falla(S("Este codigo no existe"));
        }
        lblVeter->setText(valor);
        return;
    }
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
                         S("Select * From HistGana Where Alta_Baja = 'A' And HistGana.IdExp = ") +
                             fEntreComillas(fExplotacionActual()),
                         S("HistGana"), 3);
    case kTipo:
        return fPonAyuda(*this, S("Select * From TipEnfermedades"), S("TipEnfermedades"), 2);
    case kVeterinario:
        return fPonAyuda(*this, S("Select * From Veterinarios"), S("Veterinarios"), 2);
    default:
        return false;
    }
}

void frmManEnfermedades::LPBoton(int Index) {
    switch (Index) {
    case 0:
        if (QWidget* m = fMarco()) m->close();
        return;
    case 1:
        // one record and no navigation: a new record cancelled leaves nothing to show
        if (fTieneBit(Tag, EstadoTag::Alta)) {
            if (QWidget* m = fMarco()) m->close();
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
        clsConexionBD& f = gConFiches();
        bool guardado = false;
        {
            clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
            UnidadTrabajo unidad(f);
            if (!unidad.fValida()) {
                pMensajeErrorBD(f.fUltimoError(), S("Mantenimiento Enfermedades"), f.fUltimaDescripcion());
                return;
            }
            mCodigoGrabado.clear();
            pBotonEstandar(this, m_registros.get(), 2, kExplotacion);
            // the standard save names the stored row's code; a refused store shows its error
            guardado = !mCodigoGrabado.isEmpty() && unidad.fConfirma();
            if (!guardado && !mCodigoGrabado.isEmpty())
                pMensajeErrorBD(f.fUltimoError(), S("Mantenimiento Enfermedades"), f.fUltimaDescripcion());
        }
        if (guardado) {
            if (QWidget* m = fMarco()) m->close();
        }
        return;
    }
    case 3: {
        if (fTieneBit(Tag, EstadoTag::Alta) || !m_registros || !m_registros->fHayRegistros()) return;
        if (fMuestraMensaje(S("¿Desea Borrar esta Ficha (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                            Boton::SiNo) != Boton::Si)
            return;
        clsConexionBD& f = gConFiches();
        bool borrado = false;
        {
            clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
            UnidadTrabajo unidad(f);
            borrado = unidad.fValida() && m_registros->fBorra() && unidad.fConfirma();
            if (!borrado)
                pMensajeErrorBD(m_registros->fUltimoError() ? m_registros->fUltimoError() : f.fUltimoError(),
                                S("Mantenimiento Enfermedades"),
                                m_registros->fUltimoError() ? m_registros->fUltimaDescripcion() : f.fUltimaDescripcion());
        }
        if (borrado) {
            if (QWidget* m = fMarco()) m->close();
        }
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
