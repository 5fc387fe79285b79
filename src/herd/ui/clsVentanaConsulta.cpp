#include "herd/ui/clsVentanaConsulta.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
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

void clsVentanaConsulta::LPBoton(int Index) {
    if (Index == 7) pBotonEstandar(this, nullptr, 7, 9);
}

void clsVentanaConsulta::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        if (fMuestraMensaje(S("¿Desea Salir (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) ==
            Boton::Si)
            fMarco()->close();
        return;
    }
    pTeclaEstandar(this, tecla);
}

void clsVentanaConsulta::pConstruyeCuerpo(QVBoxLayout* raiz, QWidget* padreDesc, const QString& titulo,
                                          const QString& menu, bool graficos) {
    auto* estado = new QHBoxLayout;
    Desc = new QLabel(padreDesc);
    Desc->setObjectName(S("Desc"));
    estado->addWidget(Desc, 1);
    Progreso = new QProgressBar(this);
    Progreso->setObjectName(S("Progreso"));
    Progreso->setValue(0);
    Progreso->setMaximumHeight(14);
    estado->addWidget(Progreso, 1);
    lblTotal = new QLabel(S("Total 0"), this);
    lblTotal->setObjectName(S("lblTotal"));
    lblTotal->setMinimumWidth(90);
    estado->addWidget(lblTotal);
    raiz->addLayout(estado);

    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, titulo);
    TaskPanel = cuerpo.TaskPanel;
    captionTitle = cuerpo.captionTitle;
    elGrid = cuerpo.elGrid;
    elGrid->setContextMenuPolicy(Qt::CustomContextMenu);

    panelDetalle = new QWidget(this);
    panelDetalle->setObjectName(S("panelDetalle"));
    auto* pd = new QVBoxLayout(panelDetalle);
    pd->setContentsMargins(2, 2, 2, 2);
    pd->addWidget(new QLabel(S("Título del Listado"), panelDetalle));
    txtTitulo = new QLineEdit(panelDetalle);
    txtTitulo->setObjectName(S("txtTitulo"));
    pd->addWidget(txtTitulo);
    pd->addWidget(new QLabel(S("Orden del Listado"), panelDetalle));
    cmbOrden = new QComboBox(panelDetalle);
    cmbOrden->setObjectName(S("cmbOrden"));
    pd->addWidget(cmbOrden);
    chkGraficos = new QCheckBox(S("Listado con gráficos"), panelDetalle);
    chkGraficos->setObjectName(S("chkGraficos"));
    chkGraficos->setChecked(graficos);
    pd->addWidget(chkGraficos);

    panelModif = new QGroupBox(S("Modificación Masiva"), this);
    panelModif->setObjectName(S("panelModif"));
    auto* pm = new QVBoxLayout(panelModif);
    pm->setContentsMargins(2, 2, 2, 2);
    cmdCambio = new QComboBox(panelModif);
    cmdCambio->setObjectName(S("cmdCambio"));
    pm->addWidget(cmdCambio);
    Campo[kCampoCambio]->setParent(panelModif);
    pm->addWidget(Campo[kCampoCambio]);
    Command1 = new QPushButton(S("Iniciar"), panelModif);
    Command1->setObjectName(S("Command1"));
    Command1->setFocusPolicy(Qt::NoFocus);
    pm->addWidget(Command1);

    // the lookup button (F1 reaches it) and the last stop of the tab order, both out of sight
    auto* ayuda = new QPushButton(this);
    ayuda->setObjectName(S("Boton"));
    ayuda->setFocusPolicy(Qt::NoFocus);
    ayuda->setFixedSize(1, 1);
    ayuda->setFlat(true);
    ayuda->setEnabled(false);
    connect(ayuda, &QPushButton::clicked, this, [this] { LPBoton(7); });
    Boton[7] = ayuda;
    estado->addWidget(ayuda);
    pCierraCampos();
    ElUltimo->setParent(this);
    estado->addWidget(ElUltimo);

    connect(elGrid, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& p) {
        QMenu m(menu, this);
        QAction* imprimir = m.addAction(S("Imprimir Report"));
        if (m.exec(elGrid->viewport()->mapToGlobal(p)) == imprimir) {
            elGrid->mTitulo = txtTitulo->text();
            elGrid->pVistaPrevia();
        }
    });
    connect(Command1, &QPushButton::clicked, this, [this] { pModificacionMasiva(); });
    connect(cmdCambio, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        Campo[kCampoCambio]->setFocus(Qt::OtherFocusReason);
        // again once an open list has closed: closing gives the focus back to the list
        QTimer::singleShot(0, this, [this] { Campo[kCampoCambio]->setFocus(Qt::OtherFocusReason); });
    });
}

void clsVentanaConsulta::pPonOrdenTab(const QVector<int>& orden) {
    m_ordenTab = orden;
    for (int i = 0; i + 1 < m_ordenTab.size(); ++i) setTabOrder(Campo[m_ordenTab[i]], Campo[m_ordenTab[i + 1]]);
    setTabOrder(Campo[m_ordenTab.last()], ElUltimo);
}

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

bool clsVentanaConsulta::fVerificaCatalogo(int Index, const QString& texto, std::span<const clsCatalogoFiltro> catalogos,
                                           bool& Ack) {
    const clsCatalogoFiltro* k = fCatalogoFiltro(Index, catalogos);
    if (!k) return false;
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty()) return true;
    QString nombre;
    if (fNombreCatalogo(QString::fromUtf8(k->tabla), codigo, nombre)) {
        nombre = nombre.toUpper();
        if (Index == 3) nombre = nombre.left(29);
        Desc->setText(QString::fromUtf8(k->prefijo) + nombre);
    } else {
        Desc->clear();
        pFalla(QString::fromUtf8(k->mensaje), Ack);
    }
    return true;
}
