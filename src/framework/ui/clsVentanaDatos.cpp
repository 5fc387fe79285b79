#include "framework/ui/clsVentanaDatos.h"
#include "framework/ui/PiezasFicha.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/Medidas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/ColoresCampo.h"
#include "framework/ui/IconosPrograma.h"
#include "framework/ui/RuedaControles.h"
#include "framework/ui/clsDialogoFiltro.h"
#include "platform/clsTablaBD.h"
#include "common/Mensajes.h"

namespace {
QPointer<clsVentanaDatos> gUltimaActiva;

// A bar button that shows a caption is as wide as its caption and picture: the buttons after it
// move right to make room, and the one kept at the bar's right end (`derecha`, the lookup
// button of the upper bar) keeps its margin there.
void pAjustaBotonesBarra(QWidget* barra, QAbstractButton* derecha) {
    if (!barra) return;
    QList<QAbstractButton*> botones;
    for (QAbstractButton* b : barra->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->isHidden() && b != derecha) botones << b;
    std::sort(botones.begin(), botones.end(), [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
    auto ancho = [](const QAbstractButton* b) {
        return b->text().isEmpty() ? b->width() : qMax(b->width(), b->sizeHint().width());
    };
    int libre = 0;  // where the next button may start
    for (QAbstractButton* b : botones) {
        const int x = qMax(b->x(), libre);
        b->setGeometry(x, b->y(), ancho(b), b->height());
        libre = x + b->width() + fPixeles(15);
    }
    if (derecha && !derecha->isHidden()) {
        const int a = ancho(derecha);
        derecha->setGeometry(qMax(libre, barra->width() - fPixeles(30) - a), fPixeles(30), a, derecha->height());
    }
}

struct BotonEstandar {
    const char* tip;
    const char* icono;
};
const BotonEstandar kBotones[8] = {
    {"Salir", "Salir"},       {"Nuevo", "Nuevo"},   {"Actualizar", "Grabar"}, {"Borrar", "Borrar"},
    {"Listar", "Listar"},     {"Ordenar", "Ordenar"}, {"Imprimir", "Imprimir"}, {"Ayuda", "Ayuda"}};
const BotonEstandar kNavegacion[7] = {
    {"Primer Registro", "Atras1"},  {"Registro Anterior", "Atras"}, {"Buscar Registros", "BuscarMov"},
    {"Filtro", "Filtro"},           {"Registro Siguiente", "Adelante"}, {"Ultimo Registro", "Adelante1"},
    {"Resumen de Registros", "Resumen"}};

// A raised bar of the window, `alto` twips high, its events seen by the window first.
QFrame* fBarraVentana(QWidget* ventana, const char* nombre, long alto) {
    auto* barra = new QFrame(ventana);
    barra->setObjectName(QString::fromUtf8(nombre));
    barra->setFrameShape(QFrame::Panel);
    barra->setFrameShadow(QFrame::Raised);
    barra->setFixedHeight(fPixeles(alto));
    barra->installEventFilter(ventana);
    return barra;
}

// A button of a bar, named `nombre`, that never takes the focus: its tooltip and icon from `e`.
QPushButton* fBotonBarra(QFrame* barra, const char* nombre, const BotonEstandar& e) {
    auto* b = new QPushButton(barra);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(QString::fromUtf8(e.tip));
    b->setIcon(fIconoPrograma(QStringLiteral("\\Iconos\\") + QString::fromUtf8(e.icono) + QStringLiteral(".Ico")));
    return b;
}
}  // namespace

clsVentanaDatos::clsVentanaDatos(const QString& nombre, QWidget* parent) : QWidget(parent) {
    setObjectName(nombre);
    setAttribute(Qt::WA_DeleteOnClose);
    Boton.fill(nullptr, 8);
    connect(qApp, &QApplication::focusChanged, this, &clsVentanaDatos::pCambioFoco);
    pInstalaRuedaControles();
}

clsVentanaDatos::~clsVentanaDatos() {
    // The base widget's destructor still moves the focus away from the fields: by then this
    // window's own part is gone, so it must no longer hear of it.
    disconnect(qApp, &QApplication::focusChanged, this, &clsVentanaDatos::pCambioFoco);
}

void clsVentanaDatos::LPIniciaTodo() {
    for (QLineEdit* c : Campo)
        if (c) c->clear();
    if (!Campo.isEmpty() && Campo[0]) Campo[0]->setEnabled(true);
}

void clsVentanaDatos::LPCargaDatos() {
    clsTablaBD* t = fTablaDatos();
    if (!t) return;
    sRutinas().pCargaCampos(this, t, fUltimoCampo());
    if (!Campo.isEmpty() && Campo[0]) Campo[0]->setEnabled(false);
}

void clsVentanaDatos::LPBoton(int Index) { sRutinas().pBotonEstandar(this, fTablaDatos(), Index, fUltimoCampo()); }

void clsVentanaDatos::LPVerifCampo(const QString&, int, bool&) {}

bool clsVentanaDatos::LPDataMov(int Index) {
    if (DataMov.isEmpty() || !fTablaDatos()) return false;
    sRutinas().pBotonesDatos(this, fTablaDatos(), Index);
    return true;
}

void clsVentanaDatos::LPTecla(int tecla) { sRutinas().pTeclaEstandar(this, tecla); }

bool clsVentanaDatos::fAyudaCampo(int) { return false; }

bool clsVentanaDatos::fPideFiltro(QString& condicion, QVariantList& valores) {
    QVector<clsCampoFiltro> campos;
    for (int i = 0; i < Campo.size(); ++i)
        campos.append({Label.value(i) ? Label[i]->text() : QString(), fDataField(i)});
    clsDialogoFiltro dialogo(this, campos, fTablaDatos());
    return dialogo.fPide(condicion, valores);
}

void clsVentanaDatos::pResumen() {
    clsTablaBD* t = fTablaDatos();
    if (!t) return;
    fMuestraMensaje(QStringLiteral("Número de registros: ") + QString::number(t->mNumRegistros()),
                    QStringLiteral("Resumen de Registros"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
}

QString clsVentanaDatos::fDataField(int i) const { return m_dataField.value(i); }

void clsVentanaDatos::pPonDataField(int i, const QString& columna) {
    if (i < 0) return;
    if (m_dataField.size() <= i) m_dataField.resize(i + 1);
    m_dataField[i] = columna;
}

QLineEdit* clsVentanaDatos::fAnadeCampo(const QString& dataField) {
    auto* c = new QLineEdit(Fondo ? Fondo : this);
    c->setObjectName(QStringLiteral("Campo"));
    c->installEventFilter(this);
    Campo.append(c);
    pPonDataField(static_cast<int>(Campo.size()) - 1, dataField);
    pColorCampo(c);
    return c;
}

void clsVentanaDatos::pCreaBarras(const QList<int>& botones, bool navegacion) {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    BarraSup = fBarraVentana(this, "BarraSup", 540);
    raiz->addWidget(BarraSup);
    for (int i : botones) {
        if (i < 0 || i > 7) continue;
        QPushButton* b = fBotonBarra(BarraSup, "Boton", kBotones[i]);
        connect(b, &QPushButton::clicked, this, [this, i] { LPBoton(i); });
        Boton[i] = b;
    }
    if (navegacion) {
        BarraInf = fBarraVentana(this, "BarraInf", 345);
        raiz->addWidget(BarraInf);
        DataMov.fill(nullptr, 7);
        for (int i = 0; i < 7; ++i) {
            QPushButton* b = fBotonBarra(BarraInf, "DataMov", kNavegacion[i]);
            connect(b, &QPushButton::clicked, this, [this, i] { LPDataMov(i); });
            DataMov[i] = b;
        }
        DataMov[3]->setText(QStringLiteral("&Filtro"));
    }
    Fondo = new QWidget(this);
    Fondo->setObjectName(QStringLiteral("Fondo"));
    raiz->addWidget(Fondo, 1);
    sRutinas().pDisponeBarraBotones(this);
}

void clsVentanaDatos::pOrdenCampos(const QVector<int>& campos) {
    m_ordenCampos = campos;
    for (int k = 0; k + 1 < campos.size(); ++k) setTabOrder(Campo[campos[k]], Campo[campos[k + 1]]);
    if (!campos.isEmpty() && ElUltimo) setTabOrder(Campo[campos.last()], ElUltimo);
}

int clsVentanaDatos::fPosicionTab(int i) const {
    if (m_ordenCampos.isEmpty()) return i;
    const int p = static_cast<int>(m_ordenCampos.indexOf(i));
    // a field left out of the order comes after it
    return p >= 0 ? p : static_cast<int>(m_ordenCampos.size()) + i;
}

void clsVentanaDatos::pCierraCampos() {
    if (!ElUltimo) {
        ElUltimo = new QLineEdit(Fondo ? Fondo : this);
        ElUltimo->setObjectName(QStringLiteral("ElUltimo"));
        ElUltimo->setFrame(false);
        ElUltimo->setFixedSize(1, 1);
        ElUltimo->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        ElUltimo->setFocusPolicy(Qt::TabFocus);
    }
    QWidget* anterior = nullptr;
    for (QLineEdit* c : Campo) {
        if (!c) continue;
        if (anterior) setTabOrder(anterior, c);
        anterior = c;
    }
    if (anterior) setTabOrder(anterior, ElUltimo);
}

int clsVentanaDatos::fIndiceCampo(const QWidget* w) const {
    if (!w) return -1;
    for (int i = 0; i < Campo.size(); ++i)
        if (Campo[i] == w) return i;
    return -1;
}

QString clsVentanaDatos::fT(int i) const { return fTextoCampo(Campo, i); }

void clsVentanaDatos::pPon(int i, const QString& t) { pPonCampo(Campo, i, t); }

QWidget* clsVentanaDatos::fMarco() {
    if (QMdiSubWindow* sub = fMarcoMdi(this)) return sub;
    return this;
}

void clsVentanaDatos::pColocaEnArea() {
    if (!parentWidget()) {
        // a window opened by another one lives in the same MDI area as its opener
        QMdiArea* area = nullptr;
        for (QWidget* w = fForm; w && !area; w = w->parentWidget()) area = qobject_cast<QMdiArea*>(w);
        if (!area) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                area = top->findChild<QMdiArea*>();
                if (area) break;
            }
        }
        if (area) area->addSubWindow(this);
    }
}

void clsVentanaDatos::pMuestra() {
    pColocaEnArea();
    fMarco()->show();
    pAjustaAlArea(fMarco());
    fMarco()->raise();
    fMarco()->activateWindow();
    show();
}

clsVentanaDatos::tRutinasEstandar& clsVentanaDatos::sRutinas() {
    static tRutinasEstandar rutinas;
    return rutinas;
}

clsVentanaDatos* clsVentanaDatos::fVentanaActiva() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* v = qobject_cast<clsVentanaDatos*>(w)) return v;
    return gUltimaActiva.data();
}

bool clsVentanaDatos::eventFilter(QObject* obj, QEvent* ev) {
    if (obj && (obj == BarraSup || obj == BarraInf)) {
        // a resize of the bar, a caption set on one of its buttons (which asks its bar for a new
        // layout) or the bar shown
        if (ev->type() == QEvent::Resize || ev->type() == QEvent::LayoutRequest || ev->type() == QEvent::Show)
            pAjustaBotonesBarra(static_cast<QWidget*>(obj), obj == BarraSup ? Boton.value(7) : nullptr);
        return false;
    }
    auto* campo = qobject_cast<QLineEdit*>(obj);
    const int i = fIndiceCampo(campo);
    if (i < 0) return QWidget::eventFilter(obj, ev);
    if (ev->type() == QEvent::FocusIn) {
        pEntradaCampo(i);
        return false;
    }
    if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const int clave = k->key();
        const bool sinModificador = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        if ((clave == Qt::Key_Return || clave == Qt::Key_Enter || clave == Qt::Key_Down) && sinModificador) {
            // next control, as a Tab would
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(campo, &tab);
            return true;
        }
        if (clave == Qt::Key_Up && sinModificador) {
            if (i > 0) {
                QKeyEvent atras(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
                QApplication::sendEvent(campo, &atras);
            }
            return true;
        }
        if ((!mTipoFiltro.isEmpty() || mFiltroTipoVacio) && k->text().size() == 1 && k->text()[0].isPrint() &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QString actual = campo->text();
            int codigo = k->text()[0].unicode();
            const int original = codigo;
            pFiltraTecla(mTipoFiltro, codigo, true, actual);
            if (codigo == 0) return true;
            if (codigo != original) {
                campo->insert(QString(QChar(codigo)));
                return true;
            }
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void clsVentanaDatos::keyPressEvent(QKeyEvent* ev) {
    const int vk = fCodigoTecla(ev->key());
    switch (vk) {
    case Tecla::Esc:
    case Tecla::F1:
    case Tecla::F2:
    case Tecla::F3:
    case Tecla::F4:
    case Tecla::F5:
    case Tecla::F6:
        LPTecla(vk);
        ev->accept();
        return;
    default:
        QWidget::keyPressEvent(ev);
    }
}

void clsVentanaDatos::closeEvent(QCloseEvent* ev) {
    if (!m_cerrando) {
        m_cerrando = true;
        sRutinas().pCierraForm(this);
        emit cerrada();
    }
    QWidget::closeEvent(ev);
}

void clsVentanaDatos::showEvent(QShowEvent* ev) {
    if (!ev->spontaneous()) {
        // its short fields are decided where it shows; a window of its own, sized as it loaded
        // with them widened, is fitted to its screen again with the widths they keep
        pCabenCamposCortos(this);
        if (isWindow()) {
            if (layout()) layout()->activate();
            pAjustaAlArea(this);
        }
    }
    QWidget::showEvent(ev);
    gUltimaActiva = this;
    if (PrimeraVez) {
        QPointer<clsVentanaDatos> yo(this);
        QTimer::singleShot(0, this, [yo] {
            if (yo) yo->pPrimeraActivacion();
        });
    }
}

void clsVentanaDatos::pPrimeraActivacion() { sRutinas().pFocoPrimerCampo(this, fUltimoCampo()); }

void clsVentanaDatos::pCambioFoco(QWidget* antes, QWidget* ahora) {
    if (ahora && isAncestorOf(ahora)) {
        gUltimaActiva = this;
        // The keys come back from another window (a message, a lookup) to another control than
        // a field and than the field they left: the window sent them there meanwhile, and that
        // field, left while they were away, is painted as left.
        if (m_campoEnUso && m_campoEnUso != ahora && !(antes && isAncestorOf(antes))) {
            pColorCampo(m_campoEnUso);
            m_campoEnUso = nullptr;
        }
    }
    const int i = fIndiceCampo(antes);
    if (i < 0) return;
    // The field entered was selected before the check of the field left ran; a text that check
    // put into it (a proposal, a value carried over) is selected again, so typing replaces it.
    const int j = fIndiceCampo(ahora);
    QPointer<QLineEdit> entrado(j >= 0 ? Campo[j] : nullptr);
    const QString textoEntrada = entrado ? entrado->text() : QString();
    pSalidaDeCampo(i, ahora);
    if (entrado && entrado->hasFocus() && entrado->text() != textoEntrada && !fCaretAlFinal(j)) entrado->selectAll();
}

void clsVentanaDatos::pSalidaDeCampo(int i, QWidget* ahora) { sRutinas().pSalidaCampo(this, i, ahora); }

void clsVentanaDatos::pEntradaCampo(int i) {
    gUltimaActiva = this;
    // one field at a time is painted as the one in use (the keys may have come back from
    // another window to this field, sent here while they were away)
    if (m_campoEnUso && m_campoEnUso != Campo[i]) pColorCampo(m_campoEnUso);
    m_campoEnUso = Campo[i];
    IndexAyu = {i};
    TipoAyuda.clear();
    SQLAyuda.clear();
    TablaAyuda.clear();
    mTipoFiltro.clear();
    const bool conAyuda = fAyudaCampo(i);
    pColorFoco(Campo[i]);
    if (fCaretAlFinal(i)) {
        // after the line edit's own entry, which selects on a Tab
        QTimer::singleShot(0, Campo[i], [c = Campo[i]] { c->end(false); });
    } else {
        Campo[i]->selectAll();
    }
    if (conAyuda) {
        sRutinas().pCampoConAyuda();
    } else if (!TipoAyuda.isEmpty()) {
        if (Boton.value(7)) Boton[7]->setEnabled(true);
    } else {
        sRutinas().pCampoSinAyuda();
    }
}
