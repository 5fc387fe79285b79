#include "registers/ui/clsConsultaRegistro.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/Formularios.h"
#include "masters/Comprobaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "registers/ui/clsFichaRegistro.h"
#include "platform/TextoFuente.h"
#include "platform/ui/Medidas.h"

namespace {

clsDisenoConsulta fDisenoRegistro() {
    clsDisenoConsulta d;
    d.trasCampoPrimero = true;
    d.preguntaSalir = false;
    d.avisaActivacion = true;
    return d;
}
}  // namespace

clsConsultaRegistro::clsConsultaRegistro(const QString& nombre, const QString& caption, const QString& titulo,
                                         int campos, const QString& accion, QWidget* parent)
    : clsHistorialAnexo(nombre, parent, fDisenoRegistro()), m_accion(accion) {
    setWindowTitle(caption);
    // every typed character of a filter passes the key filter
    mFiltroTipoVacio = true;
    pConstruye(titulo, campos);
}

void clsConsultaRegistro::pConstruye(const QString& titulo, int campos) {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    SSPanel1 = new QWidget(this);
    SSPanel1->setObjectName(S("SSPanel1"));
    mRejillaFiltros = new QGridLayout(SSPanel1);
    mRejillaFiltros->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < campos; ++i) fAnadeCampo()->setParent(SSPanel1);
    raiz->addWidget(SSPanel1);
    auto* estado = new QHBoxLayout;
    pPonProgreso(this, estado, Progreso, 1);
    pPonTotal(this, estado);
    raiz->addLayout(estado);

    fPonCuerpo(raiz, titulo);
    panelDetalle = fPanelTitulo(this, txtTitulo);

    // the standard keys' buttons and the end of the fields, out of sight
    for (int i : {0, 7}) {
        auto* b = new QPushButton(this);
        b->setObjectName(S("Boton"));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(1, 1);
        b->setFlat(true);
        connect(b, &QPushButton::clicked, this, [this, i] { LPBoton(i); });
        Boton[i] = b;
        estado->addWidget(b);
    }
    Boton[7]->setEnabled(false);
    pCierraCampos();
    ElUltimo->setParent(this);
    estado->addWidget(ElUltimo);
    ElUltimo->setFixedSize(1, 1);

    connect(elGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        const int fila = elGrid->fModelo()->fFilaDe(i);
        if (fila >= 0) pAbreFicha(fila);
    });
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) { pAccion(posicion); });
}

void clsConsultaRegistro::pAnadeAniosMeses(int fila, int columna, const QString& rotuloAnio,
                                           const QString& rotuloMes) {
    CmbAnio = new QComboBox(SSPanel1);
    CmbAnio->setObjectName(S("CmbAnio"));
    CmbMes = new QComboBox(SSPanel1);
    CmbMes->setObjectName(S("CmbMes"));
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pPonFiltro(mRejillaFiltros, fila, columna, rotuloAnio, CmbAnio);
    pPonFiltro(mRejillaFiltros, fila + 1, columna, rotuloMes, CmbMes);
    // a month chosen reloads; a year takes effect at the next load
    connect(CmbMes, &QComboBox::currentIndexChanged, this, [this] {
        if (m_listo) pRefresca();
    });
}

void clsConsultaRegistro::pCarga() {
    pCreaPanelAcciones(TaskPanel, panelDetalle, m_accion);
    m_listo = true;
    pMaximizaForm(this);
}

void clsConsultaRegistro::pPrimeraActivacion() {
    PrimeraVez = false;
    if (!Campo.isEmpty()) Campo[0]->setFocus(Qt::OtherFocusReason);
}

void clsConsultaRegistro::pActivacion() {
    if (!m_listo) return;
    pMaximizaForm(this);
    if (mCargaAlActivar) pRefresca();
}

void clsConsultaRegistro::pVerificaExiste(int Index, const QString& tabla, const QString& columna, const QString& mensaje,
                                          bool& Ack) {
    const QString t = Campo[Index]->text().trimmed();
    if (t.isEmpty()) return;
    // a master that cannot be read refuses the field with its reason, not as a code it lacks
    bool hay = false;
    QString error;
    if (!fHayEnCatalogo(tabla, t, columna, hay, error)) pFalla(error, Ack);
    else if (!hay) pFalla(mensaje, Ack);
}

bool clsConsultaRegistro::fPidePeriodo(QDate& desde, QDate& hasta) {
    const QDate hoy = QDate::currentDate();
    QString d, h;
    FFechas prompt(this);
    prompt.DameFechas(QString::number(hoy.year()), QString::number(hoy.month()), d, h);
    if (d.isEmpty() || h.isEmpty()) return false;
    desde = fFechaDeTexto(d.replace(QLatin1Char('-'), QLatin1Char('/')));
    hasta = fFechaDeTexto(h.replace(QLatin1Char('-'), QLatin1Char('/')));
    return desde.isValid() && hasta.isValid();
}

void clsConsultaRegistro::pRefresca() {
    if (!mAcciones.carga) return;
    int n = 0;
    QString error;
    const bool ok = fCargaConProgreso([&](const std::function<void(int, int)>& progreso) {
        return mAcciones.carga(*elGrid->fModelo(), n, error, progreso);
    });
    pFinCarga(ok, n, error);
}

void clsConsultaRegistro::pFinCarga(bool ok, int n, const QString& error) {
    (void)error;
    // every load shows its own count, an empty one too: an earlier total beside an empty grid
    // would count rows no longer shown
    lblTotal->setText(S("Total ") + QString::number(ok ? n : 0));
    pTerminaProgreso(Progreso, ok);
    elGrid->pRedibuja();
    pCabenColumnas(elGrid);
}

int clsConsultaRegistro::fFilaFocal() const {
    if (elGrid->fModelo()->fNumFilas() == 0) return -1;
    return elGrid->fFilaActual();
}

void clsConsultaRegistro::pAccion(int posicion) {
    switch (posicion) {
    case 1:
        pAbreFicha(-1);
        break;
    case 2:
        if (const int fila = fFilaFocal(); fila >= 0) pAbreFicha(fila);
        break;
    case 3:
        if (mAcciones.borraFila) pBorra();
        else if (const int fila = fFilaFocal(); fila >= 0) pAbreFicha(fila);
        break;
    case 4:
        if (mAcciones.imprimeSeleccion) mAcciones.imprimeSeleccion();
        break;
    case 7:
        if (mAcciones.libroPeriodo) {
            QDate desde, hasta;
            // a prompt closed without a period prints nothing
            if (fPidePeriodo(desde, hasta)) mAcciones.libroPeriodo(desde, hasta);
        } else if (mAcciones.libro) {
            mAcciones.libro();
        }
        break;
    case 8:
        fMarco()->close();
        break;
    default:
        break;
    }
}

void clsConsultaRegistro::pAbreFicha(int fila) {
    if (fila >= elGrid->fModelo()->fNumFilas()) return;
    clsFichaRegistro* v = mAcciones.ficha();
    // reloaded with its filters once the form is gone (the close releases it)
    connect(v, &clsFichaRegistro::sCerrada, this, &clsConsultaRegistro::pRefresca, Qt::QueuedConnection);
    v->fForm = this;
    v->leLlaman = true;
    v->ElCodigo = fila < 0 ? mAcciones.elCodigoNuevo() : mAcciones.elCodigoFila(fila);
    v->pColocaEnArea();
    v->pCarga();
    v->pMuestra();
}

void clsConsultaRegistro::pBorra() {
    const int fila = fFilaFocal();
    if (fila < 0) return;
    const clsModeloReport* m = elGrid->fModelo();
    const QString pregunta = S("¿  DESEA ELIMINAR EL ANIMAL: ") + S("\r") + m->fTexto(fila, 0) + S(", ") +
                             m->fTexto(fila, 1) + S("  ?");
    if (fMuestraMensaje(pregunta, S("ATENCIÓN"), Icono::Aviso, S("¿Eliminar Animal?"), QString(), Boton::SiNo) !=
        Boton::Si)
        return;
    int error = 0;
    QString descripcion;
    if (!mAcciones.borraFila(fila, error, descripcion)) pMensajeErrorBD(error, windowTitle(), descripcion);
    pRefresca();
}

void clsConsultaRegistro::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    pBotonEstandar(this, nullptr, Index, fUltimoCampo());
}

bool clsConsultaRegistro::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro.clear();
    for (const clsAccionesRegistro::clsAyuda& a : mAcciones.ayudas)
        if (a.campo == Index) return fPonAyuda(*this, a.consulta, a.tabla, 2);
    return false;
}

void clsConsultaRegistro::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    c->setText(c->text().toUpper());
    pVerificaFiltro(Tipo, Index, Ack);
}

bool clsConsultaRegistro::fAdelante(int i, QWidget* ahora) const {
    return clsHistorialAnexo::fAdelante(i, ahora) || (CmbMes ? ahora == CmbMes : ahora == txtTitulo);
}

void clsConsultaRegistro::pTrasCampo(int i) {
    if (i != mAcciones.campoSinRecarga) pRefresca();
}
