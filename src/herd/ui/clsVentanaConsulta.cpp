#include "herd/ui/clsVentanaConsulta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/Formularios.h"
#include "herd/ConsultaCenso.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
// The cells of a row both grids share: the selection mark and the code.
constexpr int kCeldaMarca = 0, kCeldaCodigo = 1;
}  // namespace

int clsVentanaConsulta::fOrdenTab(const QWidget* w) const {
    const int i = fIndiceCampo(w);
    return i < 0 ? -1 : int(m_ordenTab.indexOf(i));
}

void clsVentanaConsulta::pSalidaDeCampo(int i, QWidget* ahora) {
    if (!ahora || !isAncestorOf(ahora)) return;
    QLineEdit* campo = Campo[i];
    pColorCampo(campo);
    if (!campo->isEnabled()) return;
    const bool alUltimo = ahora == ElUltimo;
    const int destino = fOrdenTab(ahora);
    if (!alUltimo && (destino < 0 || destino <= fOrdenTab(campo))) return;
    bool ack = true;
    QPointer<QLineEdit> vuelta(campo);
    LPVerifCampo(S("LostFocus"), i, ack);
    if (!vuelta) return;
    if (!ack || alUltimo) campo->setFocus(Qt::OtherFocusReason);
    if (ack && fRecargaTrasCampo(i)) pRecargaGrid();
}

bool clsVentanaConsulta::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == Campo.value(kCampoCambio) && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const bool sinModificador = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        if (sinModificador && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down)) {
            if (Campo[kCampoCambio]->text().isEmpty()) return true;
            if (fMuestraMensaje(S("CONFORME CON LOS DATOS (S/N)?"), S("ATENCIÓN"), Icono::Informacion, QString(),
                                QString(), Boton::SiNo) != Boton::Si)
                return true;
            bool ack = true;
            LPVerifCampo(S("LostFocus"), kCampoCambio, ack);
            if (ack) pModificacionMasiva();
            else Campo[kCampoCambio]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return clsVentanaDatos::eventFilter(obj, ev);
}

void clsVentanaConsulta::pMarcaTodas(bool marca) {
    clsModeloReport* m = elGrid->fModelo();
    for (int f = 0; f < m->fNumFilas(); ++f) {
        if (m->fTexto(f, kCeldaCodigo).trimmed().isEmpty()) continue;
        m->pPonValor(f, kCeldaMarca, marca, marca ? S("1") : S("0"));
    }
    elGrid->viewport()->update();
}

void clsVentanaConsulta::pMediaDia() {
    lblDias->setText(S("0,00"));
    const QDate hoy = QDate::currentDate();
    QString desde, hasta;
    FFechas prompt(this);
    prompt.DameFechas(QString::number(hoy.year()), QString::number(hoy.month()), desde, hasta);
    // closed without accepting: the month proposed
    if (desde.isEmpty() || hasta.isEmpty())
        pPeriodoMes(QString::number(hoy.year()), QString::number(hoy.month()), desde, hasta);
    pMediaDia(desde, hasta);
}

void clsVentanaConsulta::pMediaDia(const QString& desde, const QString& hasta) {
    lblDias->setText(S("0,00"));
    const auto fDia = [](QString t) { return fFechaDeTexto(t.replace(QLatin1Char('-'), QLatin1Char('/'))); };
    double media = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fMediaAnimalesDia(fDia(desde), fDia(hasta), media, error, [this](int hechos, int total) {
        Progreso->setMaximum(qMax(1, total));
        Progreso->setValue(hechos);
        if (hechos % 30 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    Progreso->setValue(0);
    if (!ok) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    lblDias->setText(fFormatoNumero(media, S("###,##0.00")));
}
