/*
 * Gives the animal query windows their shared body: option rows, grid, listing details and the
 * mass-change panel. A window takes its option rows from fPanelOpciones, adds to them, ends them
 * with pCierraPanelOpciones, and has pConstruyeCuerpo lay out the rest and wire the buttons.
 * Leaving a field may reload the grid through pTrasCampo, and pLeeFiltroAnimal turns the fields
 * into a clsFiltroAnimal. A change entered from the keyboard is confirmed and checked before
 * pModificacionMasiva, while fEjecutaCambio runs the work behind a change with progress and
 * messages. These steps share Campo, Progreso and Desc.
 */
#include "herd/ui/clsVentanaConsulta.h"

#include <QApplication>
#include <QColor>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/Formularios.h"
#include "herd/ConsultaCenso.h"
#include "herd/FiltroAnimal.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
// Built in a function so that the constructor can hand the base a finished design from its
// initializer list; what is not set here keeps the struct's defaults.
clsDisenoConsulta fDisenoConsulta(const char* tituloFalla, int iconoFalla) {
    clsDisenoConsulta d;
    d.tituloFalla = tituloFalla;
    d.iconoFalla = iconoFalla;
    return d;
}
}  // namespace

clsVentanaConsulta::clsVentanaConsulta(const QString& nombre, QWidget* parent, const char* tituloFalla, int iconoFalla)
    : clsVentanaConsultaBase(nombre, fDisenoConsulta(tituloFalla, iconoFalla), parent) {}

// Button 7 alone is answered; another index does nothing and is not passed on to the base class.
void clsVentanaConsulta::LPBoton(int Index) {
    if (Index == 7) pBotonEstandar(this, nullptr, 7, 9);
}

void clsVentanaConsulta::pConstruyeCuerpo(QVBoxLayout* raiz, QWidget* padreDesc, const QString& titulo,
                                          const QString& menu, bool graficos) {
    auto* estado = new QHBoxLayout;
    Desc = fNombrado<QLabel>("Desc", padreDesc);
    estado->addWidget(Desc, 1);
    pPonProgreso(this, estado, Progreso, 1);
    pPonTotal(this, estado, 90);
    raiz->addLayout(estado);

    fPonCuerpo(raiz, titulo);

    panelDetalle = fNombrado<QWidget>("panelDetalle", this);
    auto* pd = new QVBoxLayout(panelDetalle);
    pd->setContentsMargins(2, 2, 2, 2);
    pPonDetallesListado(panelDetalle, pd, txtTitulo, cmbOrden, chkGraficos);
    chkGraficos->setChecked(graficos);

    panelModif = fNombrado<QGroupBox>("panelModif", S("Modificación Masiva"), this);
    auto* pm = new QVBoxLayout(panelModif);
    pm->setContentsMargins(2, 2, 2, 2);
    cmdCambio = fNombrado<QComboBox>("cmdCambio", panelModif);
    pm->addWidget(cmdCambio);
    // the new value and its button on one line: the panel shows them whole at 768 pixels high
    auto* valor = new QHBoxLayout;
    valor->setSpacing(4);
    // The field is taken from Campo, not created here, so the window must have filled Campo up to
    // kCampoCambio before this runs.
    Campo[kCampoCambio]->setParent(panelModif);
    valor->addWidget(Campo[kCampoCambio], 1);
    Command1 = fNombrado<QPushButton>("Command1", S("Iniciar"), panelModif);
    // Without focus of its own, the button can be clicked while the focus stays in the field.
    Command1->setFocusPolicy(Qt::NoFocus);
    valor->addWidget(Command1);
    pm->addLayout(valor);

    // the lookup button (F1 reaches it) and the last stop of the tab order, both out of sight
    pCierraCamposConAyuda(*this, estado);

    pMenuImprimeGrid(this, elGrid, menu, txtTitulo);
    // The buttons wired from here on come from pPonMarcas, pCierraPanelOpciones and
    // fPanelOpciones, so those must have run already: Qt makes no connection from a null sender,
    // and the button would stay dead.
    connect(cmdTodos, &QPushButton::clicked, this, [this] { pMarcaTodas(true); });
    connect(cmdDesSelec, &QPushButton::clicked, this, [this] { pMarcaTodas(false); });
    connect(XpGraphicalPButton1, &QPushButton::clicked, this, [this] { pMediaDia(); });
    // clicked comes from the user and not from setChecked, so choosing a sex from code does not
    // reload the grid.
    for (QRadioButton* b : {chkTodos, chkMacho, chkHembras})
        connect(b, &QRadioButton::clicked, this, [this] { pRecargaGrid(); });
    connect(Command1, &QPushButton::clicked, this, [this] { pModificacionMasiva(); });
    // activated fires on the user's choice, even of the entry already shown, and not when
    // pCargaListas fills the list, so loading the window does not pull the focus here.
    connect(cmdCambio, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        Campo[kCampoCambio]->setFocus(Qt::OtherFocusReason);
        // again once an open list has closed: closing gives the focus back to the list
        QTimer::singleShot(0, this, [this] { Campo[kCampoCambio]->setFocus(Qt::OtherFocusReason); });
    });
}

// Chains the fields in the given order and ends at ElUltimo: {4, 1, 7} links 4 to 1, 1 to 7 and 7
// to ElUltimo. The list must not be empty, since last() needs an element, and ElUltimo must exist
// by then. The order is kept because fOrdenTab measures positions in it.
void clsVentanaConsulta::pPonOrdenTab(const QVector<int>& orden) {
    m_ordenTab = orden;
    for (int i = 0; i + 1 < m_ordenTab.size(); ++i) setTabOrder(Campo[m_ordenTab[i]], Campo[m_ordenTab[i + 1]]);
    setTabOrder(Campo[m_ordenTab.last()], ElUltimo);
}

// Gives the position in the tab order, not the index in Campo: with {4, 1, 7}, Campo[7] gives 2. A
// widget that is no field, or a field left out of the order, gives -1.
int clsVentanaConsulta::fOrdenTab(const QWidget* w) const {
    const int i = fIndiceCampo(w);
    return i < 0 ? -1 : int(m_ordenTab.indexOf(i));
}

// True when the focus moved from field i to one later in the tab order. A destination outside the
// order is never forward; if field i itself is outside, its -1 makes any ordered destination count
// as forward.
bool clsVentanaConsulta::fAdelante(int i, QWidget* ahora) const {
    const int destino = fOrdenTab(ahora);
    return destino >= 0 && destino > fOrdenTab(Campo[i]);
}

void clsVentanaConsulta::pTrasCampo(int i) {
    if (fRecargaTrasCampo(i)) pRecargaGrid();
}

// Enter or Down in the change field asks for confirmation, runs the field's check and then starts
// the mass change. The key is consumed on each of these paths, even when the field is empty or the
// answer is no, so the base filter does not also act on it.
bool clsVentanaConsulta::eventFilter(QObject* obj, QEvent* ev) {
    // value() gives null while Campo is still too short, so events that arrive during construction
    // do not match.
    if (obj == Campo.value(kCampoCambio) && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // The keypad modifier is not among those tested, so Enter on the numeric keypad works too.
        const bool sinModificador = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        if (sinModificador && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down)) {
            if (Campo[kCampoCambio]->text().isEmpty()) return true;
            if (fMuestraMensaje(S("CONFORME CON LOS DATOS (S/N)?"), S("ATENCIÓN"), Icono::Informacion, QString(),
                                QString(), Boton::SiNo) != Boton::Si)
                return true;
            // LPVerifCampo can only refuse by clearing ack, so it starts true; after a refusal the
            // focus returns to the field and nothing is changed.
            bool ack = true;
            LPVerifCampo(S("LostFocus"), kCampoCambio, ack);
            if (ack) pModificacionMasiva();
            else Campo[kCampoCambio]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return clsVentanaConsultaBase::eventFilter(obj, ev);
}

// Returns the panel with its two rows still open, so that the window can add its own fields. The
// panel enters the window's layout only in pCierraPanelOpciones.
clsVentanaConsulta::clsFilasOpciones clsVentanaConsulta::fPanelOpciones() {
    clsFilasOpciones o;
    o.panel = fNombrado<QWidget>("ssBotones", this);
    auto* botones = new QVBoxLayout(o.panel);
    botones->setContentsMargins(2, 0, 2, 0);
    botones->setSpacing(2);
    o.arriba = new QHBoxLayout;
    o.abajo = new QHBoxLayout;
    botones->addLayout(o.arriba);
    botones->addLayout(o.abajo);
    o.arriba->addWidget(fGrupoSexo(o.panel, chkMacho, chkHembras, chkTodos, true));
    return o;
}

void clsVentanaConsulta::pPonMarcas(const clsFilasOpciones& o, QHBoxLayout* filaBotones) {
    chkMantaner = fNombrado<QCheckBox>("chkMantaner", S("Mantener datos en la consulta"), o.panel);
    o.arriba->addWidget(chkMantaner);
    chkCodBarras = fNombrado<QCheckBox>("chkCodBarras", S("Listado con Códigos de Barras"), o.panel);
    o.arriba->addWidget(chkCodBarras);
    o.arriba->addStretch(1);
    pBotonesMarca(o.panel, filaBotones, cmdTodos, cmdDesSelec);
}

void clsVentanaConsulta::pCierraPanelOpciones(QVBoxLayout* raiz, const clsFilasOpciones& o) {
    // The stretch goes in before the daily-average controls, which pushes them to the right end of
    // the row.
    o.abajo->addStretch(1);
    fPonMediaDia(o.panel, o.abajo, XpGraphicalPButton1, lblDias);
    raiz->addWidget(o.panel);
}

// Runs cambio under the wait cursor and returns whether it succeeded. The callback it receives
// takes the number of animals done so far.
bool clsVentanaConsulta::fEjecutaCambio(int total, const fnCambio& cambio) {
    bool cuentaFallida = false;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // At least 1, because a Qt progress bar with a range of 0 to 0 shows a busy animation instead
    // of progress.
    Progreso->setMaximum(qMax(1, total));
    const bool ok = cambio(cuentaFallida, error, [this](int hechos) {
        // Repaints once in 200 steps: with 450 reported one by one, the bar moves at 200 and 400.
        // User input is held back so that no click or key can start something else halfway through
        // the change.
        if (hechos % 200 == 0) {
            Progreso->setValue(hechos);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    });
    pTerminaProgreso(Progreso, ok);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        // When cuentaFallida is set two messages follow each other, and the second leaves out the
        // error text.
        if (cuentaFallida)
            fMuestraMensaje(S("Error en fichero de Ganado"), S("ATENCIÓN"), Icono::Error, QString(), QString(),
                            Boton::Aceptar);
        fMuestraMensaje(S("La Actualización no ha sido posible"), S("ATENCIÓN"), Icono::Error,
                        cuentaFallida ? QString() : error, QString(), Boton::Aceptar);
    }
    return ok;
}

QString clsVentanaConsulta::fTextoFiltro(int i) const { return Campo[i]->text(); }

QDate clsVentanaConsulta::fFechaFiltro(int i) const { return fFechaDeTexto(Campo[i]->text().trimmed()); }

// The :: is needed to reach the free function, which this member of the same name hides.
std::optional<double> clsVentanaConsulta::fNumeroFiltro(int i) const { return ::fNumeroFiltro(Campo[i]->text()); }

// Each table pairs a member of the filter with the index of its field, one table per type because
// each type is read differently. A new criterion needs a pair in the table of its type; without
// one, f keeps whatever it held.
void clsVentanaConsulta::pLeeFiltroAnimal(const clsCamposAnimal& n, const QComboBox* anio, const QComboBox* mes,
                                          clsFiltroAnimal& f) const {
    const std::pair<QString clsFiltroAnimal::*, int> textos[] = {
        {&clsFiltroAnimal::codigo, n.codigo},           {&clsFiltroAnimal::numAbre, n.numAbre},
        {&clsFiltroAnimal::causaAlta, n.causaAlta},     {&clsFiltroAnimal::raza, n.raza},
        {&clsFiltroAnimal::corral, n.corral},           {&clsFiltroAnimal::procedencia, n.procedencia},
        {&clsFiltroAnimal::guiaAlta, n.guiaAlta},       {&clsFiltroAnimal::clavControl, n.clavControl},
        {&clsFiltroAnimal::numLidia, n.numLidia},       {&clsFiltroAnimal::codAsoc1, n.codAsoc1},
        {&clsFiltroAnimal::codAsoc2, n.codAsoc2},       {&clsFiltroAnimal::explotaOrigen, n.explotaOrigen},
        {&clsFiltroAnimal::serieLote, n.serieLote},     {&clsFiltroAnimal::razaTrabajo, n.razaTrabajo},
        {&clsFiltroAnimal::tipoAnimal, n.tipoAnimal},   {&clsFiltroAnimal::granja, n.granja}};
    for (const auto& [campo, i] : textos) f.*campo = fTextoFiltro(i);
    const std::pair<QDate clsFiltroAnimal::*, int> fechas[] = {
        {&clsFiltroAnimal::nacDesde, n.nacDesde},   {&clsFiltroAnimal::nacHasta, n.nacHasta},
        {&clsFiltroAnimal::altaDesde, n.altaDesde}, {&clsFiltroAnimal::altaHasta, n.altaHasta}};
    for (const auto& [campo, i] : fechas) f.*campo = fFechaFiltro(i);
    const std::pair<std::optional<double> clsFiltroAnimal::*, int> numeros[] = {
        {&clsFiltroAnimal::edadDesde, n.edadDesde},   {&clsFiltroAnimal::edadHasta, n.edadHasta},
        {&clsFiltroAnimal::mesesDesde, n.mesesDesde}, {&clsFiltroAnimal::mesesHasta, n.mesesHasta}};
    for (const auto& [campo, i] : numeros) f.*campo = fNumeroFiltro(i);
    f.sexo = fSexoElegido();
    f.anio = fAnioElegido(anio);
    f.mes = fMesElegido(mes);
}

// The change may go ahead when its value passes the "Actua" check and the grid has rows. An empty
// grid gives false without a message from here.
bool clsVentanaConsulta::fCambioAceptado() {
    bool ack = true;
    LPVerifCampo(S("Actua"), kCampoCambio, ack);
    return ack && elGrid->fModelo()->fNumFilas() > 0;
}

// llena reports through ok and error; the bar is closed in both cases, before the message, and the
// caller reads the result in ok.
void clsVentanaConsulta::pRellenaTemp(bool& ok, const std::function<void(bool& ok, QString& error)>& llena) {
    Progreso->setMaximum(qMax(1, elGrid->fModelo()->fNumFilas()));
    QString error;
    llena(ok, error);
    pTerminaProgreso(Progreso, ok);
    if (!ok)
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("Atención"), Icono::Error, error, QString(),
                        Boton::Aceptar);
}

void clsVentanaConsulta::pImprimeListado(fnImprimeListado imprime) {
    fSacaListado([&](QString& error) {
        return imprime(chkCodBarras->isChecked(), cmbOrden->currentIndex(), txtTitulo->text(), chkGraficos->isChecked(),
                       error, mRutaExporta);
    });
}

// An empty field passes, as no criterion. The parsed number is dropped: only whether the text can
// be read as one matters.
void clsVentanaConsulta::pVerificaNumero(const QString& texto, bool& Ack) {
    double numero = 0;
    if (!texto.trimmed().isEmpty() && !fNumeroTecleado(texto.trimmed(), numero))
        pFalla(S("¡Este campo debe ser numérico!"), Ack);
}

void clsVentanaConsulta::pVerificaCambio(bool (*valida)(int entrada, QString& valor, QString& mensaje),
                                         QLineEdit* campo, bool& Ack) {
    QString valor = campo->text(), mensaje;
    const bool bien = valida(cmdCambio->currentIndex(), valor, mensaje);
    // Written back before the result is looked at, so the field shows what valida made of the text
    // even when it is refused.
    campo->setText(valor);
    if (!bien) pFalla(mensaje, Ack);
}

void clsVentanaConsulta::pCierraPanelAcciones(int g) {
    pPonGrupoDetalles(g);
    TaskPanel->fAnadeTexto(g, S("Modificaciones Masivas:"));
    TaskPanel->fAnadeControl(g, panelModif);
    TaskPanel->fAnadeEnlace(g, S("Salir"), fIconoRecurso(S("CANCELA_16")));
    pColoresPanel();
}

// The position in cambios is the entrada that pVerificaCambio and fAyudaCambio pass on, so the
// list must keep the order their functions expect.
void clsVentanaConsulta::pCargaListas(const QStringList& cambios, const QStringList& ordenes) {
    cmdCambio->clear();
    cmdCambio->addItems(cambios);
    cmbOrden->clear();
    cmbOrden->addItems(ordenes);
    // Selects the third order. With fewer than three entries Qt would leave nothing selected, and
    // pImprimeListado would pass -1 as the order.
    cmbOrden->setCurrentIndex(2);
}

// An empty query means that the chosen change has no lookup; the result is then false and no help
// opens.
bool clsVentanaConsulta::fAyudaCambio(QString (*ayuda)(int entrada, QString& tabla)) {
    QString tabla;
    const QString consulta = ayuda(cmdCambio->currentIndex(), tabla);
    return !consulta.isEmpty() && fPonAyuda(*this, consulta, tabla, 2);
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
    // Takes the text by value because replace() alters it; dashes become slashes before the date
    // is read.
    const auto fDia = [](QString t) { return fFechaDeTexto(t.replace(QLatin1Char('-'), QLatin1Char('/'))); };
    double media = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fMediaAnimalesDia(fDia(desde), fDia(hasta), media, error, [this](int hechos, int total) {
        Progreso->setMaximum(qMax(1, total));
        Progreso->setValue(hechos);
        // The bar's value is set at each step, but pending events are handled only once in 30,
        // which keeps the window painted at little cost.
        if (hechos % 30 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    pTerminaProgreso(Progreso, ok);
    if (!ok) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    lblDias->setText(fFormatoNumero(media, S("###,##0.00")));
}

// True means that the field belongs to one of the catalogues, not that its code is good: a refusal
// travels in Ack. On false the caller still has the field to check.
bool clsVentanaConsulta::fVerificaCatalogo(int Index, const QString& texto, std::span<const clsCatalogoFiltro> catalogos,
                                           bool& Ack) {
    const clsCatalogoFiltro* k = fCatalogoFiltro(Index, catalogos);
    if (!k) return false;
    const QString codigo = texto.trimmed();
    // An empty code is accepted without a search, and Desc keeps its earlier text.
    if (codigo.isEmpty()) return true;
    QString nombre;
    if (fNombreCatalogo(QString::fromUtf8(k->tabla), codigo, nombre)) {
        nombre = nombre.toUpper();
        // The cut leaves the prefix out of the count: a name of 35 characters in field 3 shows its
        // first 29 after the prefix.
        if (Index == 3) nombre = nombre.left(29);
        Desc->setText(QString::fromUtf8(k->prefijo) + nombre);
    } else {
        // Cleared so that the name of an earlier code does not stay beside one that was not found.
        Desc->clear();
        pFalla(QString::fromUtf8(k->mensaje), Ack);
    }
    return true;
}
