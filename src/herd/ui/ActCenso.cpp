/*
 * Generates the farm's register book, lists it and, on leaving, offers to make the census update
 * definitive. pCarga reads the book's header, pGenera writes and prints the book, and pSalir ends
 * with fActualizacionDefinitiva. They are linked by m_generado, which pGenera raises after the
 * listing and pCarga clears, and which decides whether pSalir asks anything. The signature in
 * m_firma lets changeEvent keep that mark only while the book is unchanged.
 */
#include "herd/ui/ActCenso.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "herd/LibroExplotacion.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

ActCenso::ActCenso(QWidget* parent) : QWidget(parent) {
    setWindowTitle(S("Generar Libro de la Explotación."));
    // Closing destroys the window, so whoever opened it must not use its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* titulo = new QLabel(S("Generar Libro de la Explotación."), this);
    pNegrita(titulo, 1.3);
    titulo->setAlignment(Qt::AlignCenter);
    m_nombre = new QLabel(QString(gConfiguracion().NombreExplotacion).trimmed(), this);
    m_nombre->setAlignment(Qt::AlignCenter);
    // Lets a drag that starts on the farm's name reach eventFilter.
    m_nombre->installEventFilter(this);
    auto* pista = new QLabel(S("Pulse generar para Inciar el proceso"), this);
    pista->setAlignment(Qt::AlignCenter);
    auto* rejilla = new QGridLayout;
    m_hojaEtiqueta = new QLabel(this);
    m_machos = new QLabel(this);
    m_hembras = new QLabel(this);
    rejilla->addWidget(new QLabel(S("Numero de Hoja......................................:"), this), 0, 0);
    rejilla->addWidget(m_hojaEtiqueta, 0, 1);
    rejilla->addWidget(new QLabel(S("Total Machos..........................................:"), this), 1, 0);
    rejilla->addWidget(m_machos, 1, 1);
    rejilla->addWidget(new QLabel(S("Total Hembras........................................:"), this), 2, 0);
    rejilla->addWidget(m_hembras, 2, 1);
    m_progreso = new QProgressBar(this);
    m_progreso->setVisible(false);
    m_estado = new QLabel(this);
    m_estado->setVisible(false);
    auto* botones = new QHBoxLayout;
    // The order matters: pBoton takes position 0 as generate and 1 as leave.
    Boton = {new QPushButton(S("&Generar"), this), new QPushButton(S("&Salir"), this)};
    for (int i = 0; i < Boton.size(); ++i) {
        botones->addWidget(Boton[i]);
        connect(Boton[i], &QPushButton::clicked, this, [this, i] { pBoton(i); });
    }
    auto* v = new QVBoxLayout(this);
    v->addWidget(titulo);
    v->addWidget(m_nombre);
    v->addWidget(pista);
    v->addLayout(rejilla);
    v->addWidget(m_progreso);
    v->addWidget(m_estado);
    v->addStretch();
    v->addLayout(botones);
    // 4875 x 4620 twips, held at that size
    setFixedSize(4875 / 15, 4620 / 15);
}

void ActCenso::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    pCarga();
}

void ActCenso::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // While pGenera works the window is disabled, so the activation changes caused by its dialogs
    // do not reload the header or clear the mark.
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !isEnabled()) return;
    // Back from its own dialogs or listing the generated mark stays; when the book changed
    // meanwhile it must be generated again.
    const bool generado = m_generado && fFirmaLibro(m_hoja) == m_firma;
    // This clears m_generado and may change m_hoja, which is why the mark was worked out before
    // the call and is put back after it.
    pCarga();
    m_generado = generado;
    // Without a readable header the window closes, but only once this event has been dealt with.
    if (!m_cargado) QTimer::singleShot(0, this, &QWidget::close);
}

// On failure the sheet and the labels keep their earlier values, and m_cargado stays false for
// changeEvent to act on.
void ActCenso::pCarga() {
    tCabeceraLibro c;
    QString error;
    m_cargado = fLeeCabeceraLibro(c, error);
    m_generado = false;
    if (!m_cargado) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar, 0);
        return;
    }
    m_hoja = c.hoja;
    m_hojaEtiqueta->setText(clsConexionBD::fNumeroSQL(c.hoja));
    m_machos->setText(clsConexionBD::fNumeroSQL(c.totalMachos));
    m_hembras->setText(clsConexionBD::fNumeroSQL(c.totalHembras));
}

// Disabling the window itself, besides its buttons, is what changeEvent relies on to stand aside.
void ActCenso::pHabilita(bool si) {
    for (QPushButton* b : Boton) b->setEnabled(si);
    setEnabled(si);
}

void ActCenso::pBoton(int indice) {
    if (indice == 0) pGenera();
    else if (indice == 1) pSalir();
}

void ActCenso::pGenera() {
    pHabilita(false);
    clsGeneraLibro generacion(m_hoja, [this](int valor, int maximo, const QString& estado) {
        // An empty state keeps the text already shown.
        if (!estado.isEmpty()) {
            m_estado->setText(estado);
            m_estado->setVisible(true);
        }
        // A maximum of 0 would turn the bar into a busy indicator, so it is raised to 1. The value
        // is capped because Qt ignores one out of range: 12 of 10 is shown as 10.
        m_progreso->setMaximum(qMax(1, maximo));
        m_progreso->setValue(qMin(valor, qMax(1, maximo)));
        // The bar hides itself on completion: visible at 9 of 10, hidden at 10 of 10.
        m_progreso->setVisible(valor < maximo);
        // the windows repaint; none takes input while the farm's book is being written
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    const auto resultado = generacion.fGenera();
    // The notices are shown whatever the result, before the early return below.
    pMuestraAvisos(generacion.fAvisos());
    m_progreso->setVisible(false);
    m_estado->setVisible(false);
    if (resultado != clsGeneraLibro::Resultado::Generado) {
        pHabilita(true);
        return;
    }
    const int tipo = fEligeTipoListado(
        S("Elija tipo de Informa a listar"), S("INFORME A LISTAR"), Icono::Aviso,
        S("La diferencia entre el listado original y el Informativo es que el primero no muestra el indicativo de "
          "hoja de alta."),
        Boton::Cerrar);
    // Only 100 and 101 lead to a listing. Any other answer leaves before the mark is set, so this
    // run does not open the way to the definitive update.
    if (tipo != 100 && tipo != 101) {
        pHabilita(true);
        return;
    }
    fSacaListado([&](QString& error) { return fImprimeLibro(m_hoja, tipo, error, mRutaExporta); });
    m_generado = true;
    // Taken once the book is written, as the state that later activations compare with. The window
    // is still disabled here, so no activation can clear the mark before both values are set.
    m_firma = fFirmaLibro(m_hoja);
    pHabilita(true);
}

// Without a generated book, or with a no to the first question, the window closes and nothing is
// updated. A no to the second question keeps it open with the mark intact, so the user can try
// again.
void ActCenso::pSalir() {
    if (!m_generado) {
        pCierraVentana(this);
        return;
    }
    if (fMuestraMensaje(S("Desea Actualizar el Censo definitivamente. (s/n)?"), S("ATENCIÓN"), Icono::Aviso,
                        QString(), QString(), Boton::SiNo) != Boton::Si) {
        pCierraVentana(this);
        return;
    }
    if (fMuestraMensaje(S("Está seguro de la actulización definitiva. Recuerde que una vez actualizado no se puede "
                          "cambiar. (s/n)?"),
                        S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si) {
        Boton[1]->setEnabled(true);
        return;
    }
    QList<clsDialogo> avisos;
    fActualizacionDefinitiva(avisos);
    // The notices gathered by the update are shown before the window goes.
    pMuestraAvisos(avisos);
    pCierraVentana(this);
}

// Dragging the background or the farm's name moves the window.
void ActCenso::mousePressEvent(QMouseEvent* e) {
    // Keeps the distance from the window's corner to the cursor: pressed at (500, 300) with the
    // window at (400, 250), it is (100, 50), and moving the cursor to (520, 310) puts the window
    // at (420, 260).
    if (e->button() == Qt::LeftButton) m_arrastre = e->globalPosition().toPoint() - window()->pos();
    QWidget::mousePressEvent(e);
}
void ActCenso::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) window()->move(e->globalPosition().toPoint() - m_arrastre);
    QWidget::mouseMoveEvent(e);
}
bool ActCenso::eventFilter(QObject* o, QEvent* e) {
    // The label's events can go to the window's own handlers unconverted, because these work with
    // global positions.
    if (o == m_nombre && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove)) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (e->type() == QEvent::MouseButtonPress) mousePressEvent(m);
        else mouseMoveEvent(m);
        // The event ends here, so the label does not handle it too.
        return true;
    }
    return QWidget::eventFilter(o, e);
}
