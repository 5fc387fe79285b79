/*
 * Makes the regional register book, either from its own window or for another window that prints a
 * range of sheets through pSacaHojasLibro. Both ways hand clsLibroCyL a set of callbacks built by
 * fVentanaLibroCyL, and the generation moves buttons, text and progress bar through them. The
 * window keeps one clsLibroCyL for its whole life, so generating and the later update work on the
 * same object, while pSacaHojasLibro makes a fresh one for each regional call. The figures on show
 * are read when the window appears, not taken from the generation.
 */
#include "herd/ui/frmLibroCyL.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "herd/LibroExplotacion.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

void pSacaHojasLibro(bool regional, double desde, double hasta, const QVector<QAbstractButton*>& botones,
                     QLabel* estado, QProgressBar* progreso, const QString& rutaExporta,
                     const std::function<bool(int tipo, QString& error)>& lista) {
    if (!regional) {
        const int tipo = fEligeTipoListado(
            S("Elija tipo de Informa a listar"), S("INFORME A LISTAR"), Icono::Aviso,
            S("La diferencia entre el listado original y el Informativo es que el primero no muestra el indicativo "
              "de hoja de alta."),
            Boton::Cerrar);
        // Only 100 and 101 lead to a listing; with another answer the call ends and nothing is
        // printed.
        if (tipo == 100 || tipo == 101) fSacaListado([&](QString& error) { return lista(tipo, error); });
        return;
    }
    clsLibroCyL libro;
    libro.iHojaIni = int(desde);
    libro.iHojaHasta = int(hasta);
    libro.bSoloTemporal = true;
    libro.mRutaExporta = rutaExporta;
    QVector<QPushButton*> pulsadores;
    // A button that is not a QPushButton becomes a null entry instead of being left out, so the
    // positions still match the indexes the generation uses: of three buttons with the second of
    // another class, index 2 is still the third. The pBoton callback skips the null.
    for (QAbstractButton* b : botones) pulsadores << qobject_cast<QPushButton*>(b);
    libro.pGeneraLibroCyL(int(desde), fVentanaLibroCyL(pulsadores, estado, progreso), int(hasta));
    // value(0) gives null for an empty list, so a caller without buttons is accepted.
    if (QAbstractButton* salir = botones.value(0)) salir->setEnabled(true);
}

tVentanaLibroCyL fVentanaLibroCyL(const QVector<QPushButton*>& botones, QLabel* estado, QProgressBar* progreso) {
    tVentanaLibroCyL v;
    // The callbacks hold guarded pointers by value: they stay valid after this function returns,
    // and a widget destroyed meanwhile reads as null instead of dangling.
    QVector<QPointer<QPushButton>> b(botones.begin(), botones.end());
    QPointer<QLabel> e(estado);
    QPointer<QProgressBar> p(progreso);
    v.pBoton = [b](int i, bool activo) {
        if (i >= 0 && i < b.size() && b[i]) b[i]->setEnabled(activo);
    };
    v.pEstado = [e](const QString& t) {
        if (!e) return;
        e->setText(t);
        e->setVisible(true);
        // The generation holds the interface thread, so the label is repainted from here. Clicks
        // and keys stay queued until later, which keeps a button from starting something else
        // halfway through.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    v.pProgreso = [p](int valor, int maximo) { pAvanzaProgreso(p, valor, maximo); };
    v.pAvisos = [](clsAvisos& avisos) { pMuestraAvisos(avisos); };
    return v;
}

frmLibroCyL::frmLibroCyL(QWidget* parent) : QWidget(parent), m_libro(std::make_unique<clsLibroCyL>()) {
    setWindowTitle(S("Generar Libro de la Explotación."));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* titulo = new QLabel(S("Generar Libro de la Explotación."), this);
    pNegrita(titulo);
    titulo->setAlignment(Qt::AlignCenter);
    auto* nombre = new QLabel(QString(gConfiguracion().NombreExplotacion).trimmed(), this);
    nombre->setAlignment(Qt::AlignCenter);
    auto* pista = new QLabel(S("Pulse generar para Inciar el proceso"), this);
    auto* r = new QGridLayout;
    m_hoja = new QLabel(S("0"), this);
    m_machos = new QLabel(S("0"), this);
    m_hembras = new QLabel(S("0"), this);
    m_total = new QLabel(S("0"), this);
    const char* const textos[] = {"Numero de Hoja......................................:",
                                  "Total Machos..........................................:",
                                  "Total Hembras........................................:",
                                  "Total de animales...................................:"};
    QLabel* valores[] = {m_hoja, m_machos, m_hembras, m_total};
    for (int i = 0; i < 4; ++i) {
        r->addWidget(new QLabel(S(textos[i]), this), i, 0);
        r->addWidget(valores[i], i, 1);
    }
    lblDescrip = new QLabel(this);
    Progreso = new QProgressBar(this);
    auto* botones = new QHBoxLayout;
    const char* const nombres[] = {"&Generar", "&Salir", "&Actualizar"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(S(nombres[i]), this);
        // The index is captured by value and is the case number in pBoton, so the order of nombres
        // and that switch must change together.
        connect(b, &QPushButton::clicked, this, [this, i] { pBoton(i); });
        botones->addWidget(b);
        Boton << b;
    }
    // the final update only after a completed generation
    Boton[2]->setEnabled(false);
    auto* v = new QVBoxLayout(this);
    v->addWidget(titulo);
    v->addWidget(pista);
    v->addWidget(nombre);
    v->addLayout(r);
    v->addWidget(lblDescrip);
    v->addWidget(Progreso);
    v->addStretch();
    v->addLayout(botones);
    // Gives a fixed window of 349 by 342 pixels.
    setFixedSize(5235 / 15, 5130 / 15);
}

frmLibroCyL::~frmLibroCyL() = default;

void frmLibroCyL::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Showing the window again does not reread the figures. After a failed read m_cargado stays
    // false, so the next show tries once more.
    if (m_cargado) return;
    tCabeceraLibro c;
    QString error;
    m_cargado = fLeeCabeceraLibro(c, error);
    if (!m_cargado) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar, 0);
        return;
    }
    m_hoja->setText(clsConexionBD::fNumeroSQL(c.hoja));
    m_machos->setText(clsConexionBD::fNumeroSQL(c.totalMachos));
    m_hembras->setText(clsConexionBD::fNumeroSQL(c.totalHembras));
    m_total->setText(clsConexionBD::fNumeroSQL(c.totalMachos + c.totalHembras));
}

tVentanaLibroCyL frmLibroCyL::fVentana() { return fVentanaLibroCyL(Boton, lblDescrip, Progreso); }

void frmLibroCyL::pBoton(int indice) {
    switch (indice) {
    case 0: {
        bool ok = false;
        const int hoja = m_libro->fDameHoja(ok);
        pMuestraAvisos(m_libro->fAvisos());
        // The last argument is 0 here, where pSacaHojasLibro passes its last sheet. The button is
        // disabled after the call, so that this has the last word over what the generation did to
        // it through the callbacks.
        m_libro->pGeneraLibroCyL(hoja, fVentana(), 0);
        // a generation runs once in this window
        Boton[0]->setEnabled(false);
        break;
    }
    case 1: pCierraVentana(this); break;
    case 2:
        // Reached through a button that the constructor disables and no code of this window
        // enables again; that is left to the generation, through the pBoton callback.
        m_libro->pActualiza(fVentana(), fPreguntasDialogo());
        pMuestraAvisos(m_libro->fAvisos());
        break;
    default: break;
    }
}
