/*
 * Holds the common workings of a query window: it puts together the filter fields, the task panel
 * and the grid, checks fields as they are left, shows a load on the progress bar and reads the
 * ticked rows. The variants are chosen by mDiseno. A window calls fPonCuerpo early, because the
 * action groups and the row methods use TaskPanel and elGrid with no null check. Leaving a field
 * leads through pSalidaDeCampo to LPVerifCampo and then pTrasCampo, while showing and activation
 * both end in one deferred pActivacion.
 */
#include "framework/ui/clsVentanaConsultaBase.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColor>
#include <QDate>
#include <QGridLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/ActivacionSubventana.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "platform/ValoresBD.h"
#include "framework/ui/Formularios.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"

// The table is copied, but its tituloFalla is a bare pointer, so that text must live as long as
// the window, as a string literal does.
clsVentanaConsultaBase::clsVentanaConsultaBase(const QString& nombre, const clsDisenoConsulta& diseno, QWidget* parent)
    : clsVentanaDatos(nombre, parent), mDiseno(diseno) {}

void clsVentanaConsultaBase::LPTecla(int tecla) {
    if (mDiseno.preguntaSalir && fTeclaSalida(*this, tecla)) return;
    clsVentanaDatos::LPTecla(tecla);
}

QGridLayout* clsVentanaConsultaBase::fPonPanelFiltros(QVBoxLayout*& raiz, QWidget*& panel, std::span<const int> longitudes) {
    raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    QGridLayout* rejilla = fRejillaFiltros(this, panel);
    for (int largo : longitudes) fAnadeCampo()->setMaxLength(largo);
    return rejilla;
}

int clsVentanaConsultaBase::fNuevoGrupoAcciones() {
    TaskPanel->pBorra();
    return fAnadeGrupoAcciones(TaskPanel);
}

void clsVentanaConsultaBase::pPonGrupoDetalles(int g) {
    TaskPanel->fAnadeTexto(g, QStringLiteral("Detales del Listado:"));
    TaskPanel->fAnadeControl(g, panelDetalle);
}

void clsVentanaConsultaBase::pColoresPanel() {
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
}

clsCuerpoConsulta clsVentanaConsultaBase::fPonCuerpo(QBoxLayout* raiz, const QString& titulo) {
    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, titulo);
    TaskPanel = cuerpo.TaskPanel;
    captionTitle = cuerpo.captionTitle;
    elGrid = cuerpo.elGrid;
    return cuerpo;
}

void clsVentanaConsultaBase::pPonTotal(QWidget* padre, QBoxLayout* capa, int ancho) {
    lblTotal = fNombrado<QLabel>("lblTotal", QStringLiteral("Total 0"), padre);
    if (ancho > 0) lblTotal->setMinimumWidth(ancho);
    capa->addWidget(lblTotal);
}

// An Index with no field gives nullptr and still leaves Ack true, so a caller that returns at once
// on nullptr accepts the field.
QLineEdit* clsVentanaConsultaBase::fCampoVerificado(int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (c) c->setText(c->text().toUpper());
    return c;
}

bool clsVentanaConsultaBase::fFechaValida(QString& fecha, const char* mensaje, const char* titulo) {
    bool bien = false;
    pValidaFecha(fecha, bien);
    if (bien && fFechaDeTexto(fecha).isValid()) return true;
    fMuestraMensaje(QString::fromUtf8(mensaje), QString::fromUtf8(titulo), Icono::Aviso, QString(), QString(),
                    Boton::Aceptar);
    return false;
}

void clsVentanaConsultaBase::pFalla(const QString& mensaje, bool& Ack, const QString& segundo) {
    Ack = false;
    fMuestraMensaje(mensaje, QString::fromUtf8(mDiseno.tituloFalla), mDiseno.iconoFalla, segundo, QString(),
                    mDiseno.botonFalla);
}

// Ack is lowered here but not raised, so it must be true on entry, as fCampoVerificado leaves it.
void clsVentanaConsultaBase::pVerificaFechaDesde(QLineEdit* campo, bool& Ack) {
    if (!campo->text().isEmpty() && !fCompletaFechaCampo(campo))
        pFalla(QStringLiteral("Formato de Fecha no Válido"), Ack);
}

// Two empty fields are accepted as they are, unless desdeHoy puts today in the "from", which the
// "to" then copies. A "to" typed alone is completed before it is copied, so the "from" receives
// the full date and not the short form typed.
void clsVentanaConsultaBase::pVerificaFechaHasta(QLineEdit* desde, QLineEdit* campo, bool desdeHoy, bool& Ack,
                                                 bool desdeTomaHasta) {
    if (desdeHoy && desde->text().isEmpty())
        desde->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    if (campo->text().isEmpty()) {
        if (desde->text().isEmpty()) return;
        campo->setText(desde->text());
    }
    if (!fCompletaFechaCampo(campo)) {
        pFalla(QStringLiteral("Formato de Fecha no Válido"), Ack);
        return;
    }
    if (desde->text().isEmpty()) {
        if (!desdeTomaHasta) return;
        desde->setText(campo->text());
    }
    // Compared as dates because the texts do not sort by time: within one year 05/02 is later than
    // 10/01, yet its text comes first. Equal dates pass, so a range of one day is accepted.
    if (fFechaDeTexto(campo->text()) < fFechaDeTexto(desde->text()))
        pFalla(QStringLiteral("Fecha desde debe ser menor o igual que fecha hasta"), Ack);
}

void clsVentanaConsultaBase::pProgreso(int hecho, int total) { pAvanzaProgreso(Progreso, hecho, total); }

// Override cursors stack in Qt, so the one set here needs its own restore. Unlike fLeeConProgreso,
// this does not call pTerminaProgreso: the bar stays as the last pProgreso left it.
bool clsVentanaConsultaBase::fCargaConProgreso(
    const std::function<bool(const std::function<void(int, int)>&)>& carga) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = carga([this](int hechas, int total) { pProgreso(hechas, total); });
    QApplication::restoreOverrideCursor();
    return ok;
}

bool clsVentanaConsultaBase::fLeeConProgreso(const std::function<bool(const std::function<void(int, int)>&)>& lee) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = lee([this](int hechas, int total) {
        // The maximum must not fall below the count, since QProgressBar ignores a value beyond it:
        // 50 rows read of a stated 40 give a maximum of 50 and a full bar.
        Progreso->setMaximum(qMax(total, hechas));
        Progreso->setValue(hechas);
        // Lets the bar repaint during the read, while clicks and keys wait in the queue and cannot
        // start another action halfway through the rows.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    pTerminaProgreso(Progreso, ok);
    return ok;
}

// A control that is not one of the window's fields, such as a button, has no index and does not
// count as forward; neither does going back from the third field to the first.
bool clsVentanaConsultaBase::fAdelante(int i, QWidget* ahora) const {
    const int destino = fIndiceCampo(ahora);
    return destino >= 0 && fPosicionTab(destino) > fPosicionTab(i);
}

void clsVentanaConsultaBase::pSalidaDeCampo(int i, QWidget* ahora) {
    if (!mDiseno.verificaAlAvanzar) {
        clsVentanaDatos::pSalidaDeCampo(i, ahora);
        return;
    }
    // only while this window is the active one
    if (!ahora || !isAncestorOf(ahora)) return;
    QLineEdit* campo = Campo.value(i, nullptr);
    if (!campo) return;
    pColorCampo(campo);
    // a field the window itself disabled was not left by the user
    if (!campo->isEnabled()) return;
    const bool alUltimo = ahora == ElUltimo;
    if (!alUltimo && !fAdelante(i, ahora)) return;
    bool ack = true;
    // The check may show a message, which runs events, and the window can be gone when it returns;
    // a null pointer here means that no member may be touched any more.
    QPointer<QLineEdit> vuelta(campo);
    LPVerifCampo(QStringLiteral("LostFocus"), i, ack);
    if (!vuelta) return;
    if (ack && mDiseno.trasCampoPrimero) pTrasCampo(i);
    if (!ack || alUltimo) campo->setFocus(Qt::OtherFocusReason);
    if (ack && !mDiseno.trasCampoPrimero) pTrasCampo(i);
}

void clsVentanaConsultaBase::showEvent(QShowEvent* ev) {
    clsVentanaDatos::showEvent(ev);
    if (!mDiseno.avisaActivacion) return;
    // The link is tried again at each showing until it succeeds, and then not repeated, so that an
    // activation is not announced twice.
    if (!m_enlazada) m_enlazada = fEnlazaActivacionSubventana(this, [this] { pPideActivacion(); });
    pPideActivacion();
}

void clsVentanaConsultaBase::changeEvent(QEvent* ev) {
    clsVentanaDatos::changeEvent(ev);
    if (mDiseno.avisaActivacion && ev->type() == QEvent::ActivationChange && isActiveWindow()) pPideActivacion();
}

void clsVentanaConsultaBase::pPideActivacion() {
    // A request made while one is queued falls into it, so a showing that also activates the
    // window runs pActivacion once.
    if (m_pendiente || mCerrando) return;
    m_pendiente = true;
    QPointer<clsVentanaConsultaBase> yo(this);
    QTimer::singleShot(0, this, [yo] {
        if (!yo) return;
        // Cleared before the call, so that a request made from within pActivacion queues a new run
        // and is not dropped.
        yo->m_pendiente = false;
        if (!yo->mCerrando) yo->pActivacion();
    });
}

void clsVentanaConsultaBase::pAbreVentana(const QString& ventana, const QString& elCodigo) {
    fAbreVentanaRegistrada(ventana, elCodigo, this);
}

QString clsVentanaConsultaBase::fSexoElegido() const {
    if (chkMacho && chkMacho->isChecked()) return QStringLiteral("M");
    if (chkHembras && chkHembras->isChecked()) return QStringLiteral("H");
    return QString();
}

void clsVentanaConsultaBase::pMarcaTodas(bool marca) {
    pMarcaFilas(elGrid, mDiseno.celdaMarca, mDiseno.celdaCodigo, marca);
}

QVector<int> clsVentanaConsultaBase::fFilasMarcadas() const {
    const clsModeloReport* m = elGrid->fModelo();
    QVector<int> r;
    // Rows whose code is blank are left out even when ticked; fCodigosMarcados walks this same
    // list, so place n in both results is the same row.
    for (int f = 0; f < m->fNumFilas(); ++f)
        if (!m->fTexto(f, mDiseno.celdaCodigo).trimmed().isEmpty() && m->fValor(f, mDiseno.celdaMarca).toBool()) r << f;
    return r;
}

QStringList clsVentanaConsultaBase::fCodigosMarcados() const {
    const clsModeloReport* m = elGrid->fModelo();
    QStringList r;
    for (int f : fFilasMarcadas()) r << m->fTexto(f, mDiseno.celdaCodigo).trimmed();
    return r;
}
